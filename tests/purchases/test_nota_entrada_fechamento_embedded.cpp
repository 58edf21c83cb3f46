// Closing and reopening demo invoices from the purchase-invoice browser's detail window, on the
// embedded demo database, with the e-document components scripted: SEFAZ's situation of the key
// and the recipient's confirmation, the divergence evaluation, the checks that forbid a reopen
// and the restore of a save that fails.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/NotaEntradaDemo.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Janela = TF_Nota_Entrada_Detalhe_Novo;

// Invoice 7101: open, imported, an NF-e of SP whose key the company's store holds (row 304).
const QString kChave = QStringLiteral("35261211222333000181550010000041011000041014");

class FechamentoNota : public NotaEntradaDemo {
protected:
    ScopedEdocFake sefaz;

    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"));
        f->Show();
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocalizaClick(f->btnLocaliza);
    }
    void TearDown() override
    {
        ImportandoNota = false;
        NotaEntradaDemo::TearDown();
    }
    // The detail window of invoice `chave` opened from the browser, `passos` run in it.
    void NaNota(double chave, const std::function<void(Janela&)>& passos)
    {
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(chave), {}));
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<Janela&>(tela));
            return mrCancel;
        });
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s)"), mrYes);
        // The demo's generated tax rows name a CFOP the demo does not register.
        dialogs.Allow(QStringLiteral("CFOP inexistente !"));
        f->B_AlteraClick(f->B_Altera);
    }
    QString Db(const QString& sql) { return demo.Valores(sql).join(QLatin1Char(',')); }
    QString Situacao(double chave)
    {
        return Db(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(chave));
    }
    QString Mde() { return Db(QStringLiteral("SELECT NVL(SITUACAO_NFE, '-') FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 304")); }
    int Confirmacoes()
    {
        return Db(QStringLiteral("SELECT COUNT(*) FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1' AND EVENTO = '1'").arg(kChave)).toInt();
    }
    void Consulta(const QString& cStat, const QString& xMotivo = QStringLiteral("Autorizado o uso da NF-e"))
    {
        TProtocoloSefaz p;
        p.chave = kChave;
        p.cStat = cStat;
        p.xMotivo = xMotivo;
        p.nProt = QStringLiteral("135260000000001");
        sefaz.Responde(QStringLiteral("ConsultarNF"), RespostaConsulta(TDocumentoSefaz::dsNFe, p));
    }
    void Manifestacao(const QString& cStat, const QString& xMotivo)
    {
        sefaz.Responde(QStringLiteral("EnviarManifestacaoDestinatario"),
                       RespostaEvento(TDocumentoSefaz::dsNFe, kChave, QStringLiteral("135260000000009"), QStringLiteral("2026-12-17T11:00:00-03:00"),
                                      QStringLiteral("210200"), cStat, xMotivo));
    }
    static QString NaoFecha(const QString& situacao)
    {
        return QStringLiteral("Nota de Entrada 4101, Chave de Acesso ") + kChave +
               QStringLiteral(" não pode ser fechada, pois encontra-se com a situação na sefaz de: ") + situacao + QStringLiteral("!");
    }
};

} // namespace

// The main road: an open demo invoice closed from the browser's detail window after SEFAZ
// authorised it and took its confirmation once, then reopened.
TEST_F(FechamentoNota, AnAuthorisedInvoiceClosesWithOneConfirmationAndReopens)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1' AND EVENTO = '1'").arg(kChave));
    Consulta(QStringLiteral("100"));
    Manifestacao(QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado a NF-e"));
    NaNota(7101, [&](Janela& d) {
        ASSERT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("F"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota"));
        EXPECT_EQ(d.FecharNota1->Caption(), QStringLiteral("Reabrir Nota"));
        EXPECT_FALSE(d.b_baixar->Enabled());
        // The consultation went to the issuer's state with the issuer's CNPJ.
        const TChamadaEdoc* c = sefaz.Ultima(QStringLiteral("TspdNFe.ConsultarNF"));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Argumento(QStringLiteral("aNotaID")), kChave);
        EXPECT_TRUE(c->Configuracao.contains(QStringLiteral("CNPJ=11222333000181"))) << c->Configuracao.toStdString();
        EXPECT_TRUE(c->Configuracao.contains(QStringLiteral("UF=SP"))) << c->Configuracao.toStdString();
        const TChamadaEdoc* m = sefaz.Ultima(QStringLiteral("TspdNFe.EnviarManifestacaoDestinatario"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Argumento(QStringLiteral("aTpEvento")), QStringLiteral("1"));
        EXPECT_EQ(m->Argumento(QStringLiteral("aCNPJCPF")), QStringLiteral("11444777000161"));
        EXPECT_EQ(m->Argumento(QStringLiteral("aJustificativa")), QStringLiteral("Confirmação Manifesto"));
        EXPECT_EQ(m->Argumento(QStringLiteral("aCOrgao")), QStringLiteral("91"));
        EXPECT_EQ(m->Argumento(QStringLiteral("aFusoHorario")).isEmpty(), false);
        EXPECT_EQ(Confirmacoes(), 1);
        EXPECT_EQ(Db(QStringLiteral("SELECT USUARIO || '|' || NVL(JUSTIFICATIVA, '-') FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1' AND EVENTO = '1'")
                         .arg(kChave)),
                  QStringLiteral("NORVA|-"));
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_fechada.png")));
        // Reopened: open again, the warnings' clearing gone, no refund.
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        EXPECT_EQ(Db(QStringLiteral("SELECT NVL(VALOR_RESSARCIMENTO, -1) || '|' || NVL(USUARIO_BAIXA_DIVERGENCIA, '-') FROM NORVA_MAT.NOTA_ENTRADA "
                                    "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
                  QStringLiteral("0|-"));
    });
}

// SEFAZ's status codes: only 100 and 150 authorise; cancelled and denied documents are refused
// and marked cancelled in the store; a code that says nothing of the document is refused
// without marking anything.
TEST_F(FechamentoNota, TheStatusTableDecidesAndOnlyARealSituationMarksTheStore)
{
    const struct {
        const char* cStat;
        const char* situacao;  // the refusal's situation; empty: closes
        const char* mde;       // the store's row afterwards
    } casos[] = {{"101", "CANCELADA", "CANCELADA"}, {"135", "CANCELADA", "CANCELADA"}, {"151", "CANCELADA", "CANCELADA"},
                 {"653", "CANCELADA", "CANCELADA"}, {"110", "DENEGADA", "CANCELADA"},  {"301", "DENEGADA", "CANCELADA"},
                 {"302", "DENEGADA", "CANCELADA"},  {"217", "DESCONHECIDA (217 - NF-e nao consta na base de dados da SEFAZ)", "-"},
                 {"150", "", "-"}};
    NaNota(7101, [&](Janela& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.cStat);
            demo.Executa(QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = NULL WHERE ID_MDECONSULTARETORNO = 304"));
            Consulta(QLatin1String(c.cStat), QStringLiteral("NF-e nao consta na base de dados da SEFAZ"));
            const int antes = sefaz.Contagem(QStringLiteral("ConsultarNF"));
            if (*c.situacao) dialogs.Expect(NaoFecha(QLatin1String(c.situacao)));
            d.b_conferir_nota->Click();
            EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarNF")), antes + 1);
            EXPECT_EQ(Mde(), QLatin1String(c.mde));
            EXPECT_EQ(Situacao(7101), *c.situacao ? QStringLiteral("A") : QStringLiteral("F"));
        }
        // The demo's key holds its confirmation already: none was sent.
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario")), 0);
    });
}

// A confirmation SEFAZ rejects stops the close with SEFAZ's reason and records nothing; a close
// the save started asks first, and declining it leaves the invoice open.
TEST_F(FechamentoNota, ARejectedConfirmationStopsTheCloseAndASaveAsksBeforeSending)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1' AND EVENTO = '1'").arg(kChave));
    Consulta(QStringLiteral("100"));
    Manifestacao(QStringLiteral("573"), QStringLiteral("Rejeicao: Duplicidade de evento"));
    NaNota(7101, [&](Janela& d) {
        dialogs.Expect(QStringLiteral("Nota de Entrada 4101, Chave de Acesso ") + kChave +
                       QStringLiteral(" não pode ser manifestada pelo seguinte motivo: Rejeicao: Duplicidade de evento!"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
        EXPECT_EQ(Confirmacoes(), 0);
        // The save closes through the button: it asks, and a No sends nothing and closes nothing.
        const int enviadas = sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario"));
        dialogs.Expect(QStringLiteral("Confirma o envio da Confirmação da Operação (manifestação do destinatário) da Nota de Entrada 4101, Chave de Acesso ") +
                           kChave + QStringLiteral(", à SEFAZ?"),
                       mrNo);
        d.B_Grava->Click();
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario")), enviadas);
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
        EXPECT_EQ(Confirmacoes(), 0);
    });
}

// The XML import closes without consulting SEFAZ: an NF-e whose situation was never read is not
// closed, the import hears why, and the store is left as it was.
TEST_F(FechamentoNota, TheImportRaisesForAnUnreadSituationAndMarksNothing)
{
    NaNota(7101, [&](Janela& d) {
        ImportandoNota = true;
        d.SequenceNotaEntradaImportacao = 7101;
        try {
            d.b_conferir_notaClick(d.b_conferir_nota);
            ADD_FAILURE() << "the import's close went through";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), NaoFecha(QStringLiteral("NÃO CONSULTADA")));
        }
        ImportandoNota = false;
        EXPECT_EQ(sefaz.Chamadas().size(), 0u);
        EXPECT_EQ(Mde(), QStringLiteral("AUTORIZADA")) << "as the demo holds it";
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
    });
}

// The evaluation: unresolved mandatory divergences give D, warnings alone V (resolved mandatory
// rows do not count), both with the divergence dialog; nothing gives F.
TEST_F(FechamentoNota, TheEvaluationGivesDVOrFAndShowsTheDivergences)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0"));
    int mostrado = 0;
    QStringList linhas;
    modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [&](TForm& tela) {
        auto& c = static_cast<TF_Consulta_Divergencia_Detalhe_Novo&>(tela);
        ++mostrado;
        linhas.clear();
        for (c.Q_Compra.First(); !c.Q_Compra.Eof(); c.Q_Compra.Next()) linhas << c.Q_Compra.FieldByName(QStringLiteral("OCORRENCIA")).AsString();
        return mrOk;
    });
    const auto insere = [&](int id, const char* tipo, const char* situacao) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                                    "VALUES (%1, 7101, 'DIVERGENCIA %1', '%2', '%3')")
                         .arg(id)
                         .arg(QLatin1String(tipo), QLatin1String(situacao)));
    };
    insere(9701, "O", "R");
    insere(9702, "A", "P");
    NaNota(7101, [&](Janela& d) {
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("V"));
        EXPECT_EQ(mostrado, 1);
        EXPECT_EQ(linhas, QStringList({QStringLiteral("DIVERGENCIA 9702")}));
        EXPECT_TRUE(d.b_baixar->Enabled());
        EXPECT_TRUE(d.BaixarDivergncias1->Enabled());
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        insere(9703, "O", "P");
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("D"));
        EXPECT_EQ(mostrado, 2);
        EXPECT_FALSE(d.BaixarDivergncias1->Enabled());
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("F"));
        EXPECT_EQ(mostrado, 2) << "a closed invoice shows no divergences";
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota"));
    });
}

// Bad input stops the close with its own message and writes nothing: no issue date, an invoice
// the system generated, an access key with a letter.
TEST_F(FechamentoNota, BadInputIsRefusedBeforeAnythingIsWritten)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0"));
    NaNota(7101, [&](Janela& d) {
        d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).Clear();
        dialogs.Expect(QStringLiteral("Data de Emissão deve ser preenchida! "));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
        d.MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(demo.Hoje());
        d.MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("A"));
        dialogs.Expect(QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Db(QStringLiteral("SELECT SITUACAO || ORIGEM FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("AM"));
        d.MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("M"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"));
        d.MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString(QStringLiteral("3526121122233300018155001000004101100004101X"));
        dialogs.Expect(QStringLiteral("Chave de Acesso inválida: informe os 44 dígitos da chave."));
        d.b_conferir_nota->Click();
        EXPECT_EQ(sefaz.Chamadas().size(), 0u) << "nothing went to SEFAZ";
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
    });
}
