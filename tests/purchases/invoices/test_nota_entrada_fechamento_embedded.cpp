// Closing and reopening demo invoices from the purchase-invoice browser's detail window, on the
// embedded demo database, with the e-document components scripted: SEFAZ's situation of the key
// and the recipient's confirmation, the divergence evaluation, the checks that forbid a reopen
// and the restore of a save that fails.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/ConsultaSefaz.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <functional>
#include <utility>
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
        RespondeConsulta(sefaz, QStringLiteral("ConsultarNF"), TDocumentoSefaz::dsNFe, kChave, cStat, xMotivo, QStringLiteral("135260000000001"));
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

// SEFAZ's status codes: the cancelling ones (101, 135, 151, 653) refuse the close and mark the
// key cancelled in the store; every other code, a denial's or an unknown key's included, counts
// as authorised and closes.
TEST_F(FechamentoNota, CancellingStatusesRefuseAndEveryOtherCodeCountsAsAuthorised)
{
    const struct {
        const char* cStat;
        bool fecha;
    } casos[] = {{"101", false}, {"135", false}, {"151", false}, {"653", false}, {"100", true},
                 {"150", true},  {"110", true},  {"301", true},  {"302", true},  {"217", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = NULL WHERE ID_MDECONSULTARETORNO = 304"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        f->btnLocalizaClick(f->btnLocaliza);
        Consulta(QLatin1String(c.cStat), QStringLiteral("NF-e nao consta na base de dados da SEFAZ"));
        NaNota(7101, [&](Janela& d) {
            const int antes = sefaz.Contagem(QStringLiteral("ConsultarNF"));
            if (!c.fecha) dialogs.Expect(NaoFecha(QStringLiteral("CANCELADA")));
            d.b_conferir_nota->Click();
            EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarNF")), antes + 1);
            EXPECT_EQ(Mde(), c.fecha ? QStringLiteral("-") : QStringLiteral("CANCELADA"));
            EXPECT_EQ(Situacao(7101), c.fecha ? QStringLiteral("F") : QStringLiteral("A"));
        });
    }
    // The demo's key holds its confirmation already: none was sent.
    EXPECT_EQ(sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario")), 0);
}

// A confirmation SEFAZ rejects stops the close with SEFAZ's reason and records nothing.
TEST_F(FechamentoNota, ARejectedConfirmationStopsTheClose)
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
    });
}

// The confirmation is the SEFAZ check's own step: it goes out before the other checks (a close
// they refuse has confirmed the operation all the same), and a close the save starts sends it
// without a question.
TEST_F(FechamentoNota, TheConfirmationGoesOutWithTheSefazCheckAndASaveSendsItUnasked)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1' AND EVENTO = '1'").arg(kChave));
    Consulta(QStringLiteral("100"));
    Manifestacao(QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado a NF-e"));
    NaNota(7101, [&](Janela& d) {
        d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).Clear();
        dialogs.Expect(QStringLiteral("Data de Emissão deve ser preenchida! "));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
        EXPECT_EQ(Confirmacoes(), 1);
    });
    demo.Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1' AND EVENTO = '1'").arg(kChave));
    f->btnLocalizaClick(f->btnLocaliza);
    NaNota(7101, [&](Janela& d) {
        const int enviadas = sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario"));
        d.B_Grava->Click();
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario")), enviadas + 1);
        EXPECT_EQ(Confirmacoes(), 1);
        EXPECT_EQ(Situacao(7101), QStringLiteral("F"));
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
        // Nothing of the close is held open while the user reads the divergences.
        EXPECT_FALSE(c.Q_Compra.Database().InTransaction());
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
    // A mandatory row without a situation is not counted (only a situation other than 'R' is).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO) "
                                "VALUES (9704, 7101, 'DIVERGENCIA 9704', 'O')"));
    NaNota(7101, [&](Janela& d) {
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("V"));
        EXPECT_EQ(mostrado, 1);
        EXPECT_EQ(linhas, QStringList({QStringLiteral("DIVERGENCIA 9702"), QStringLiteral("DIVERGENCIA 9704")}));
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

// The import closes unseen: divergences are recorded for the import instead of shown.
TEST_F(FechamentoNota, TheImportRecordsDivergencesInsteadOfShowingThem)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                                "VALUES (9711, 7101, 'PRECO DIVERGENTE', 'A', 'P')"));
    NaNota(7101, [&](Janela& d) {
        ImportandoNota = true;
        d.encontrouDivergencia = false;
        d.SequenceNotaEntradaImportacao = 7101;
        d.b_conferir_notaClick(d.b_conferir_nota);
        ImportandoNota = false;
        EXPECT_TRUE(d.encontrouDivergencia);
        EXPECT_EQ(Situacao(7101), QStringLiteral("V"));
        EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo")), 0);
    });
}

// Bad input stops the close with its own message: no issue date (before the record is saved),
// an invoice the system generated (after it, as the close saves the record first), a document of
// the accounting API; an access key with a letter is no bad input of the close's own.
TEST_F(FechamentoNota, BadInputIsRefusedWithItsOwnMessage)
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
        // The record was saved as typed before the refusal; the invoice stays open.
        EXPECT_EQ(Db(QStringLiteral("SELECT SITUACAO || ORIGEM FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringLiteral("AA"));
        d.MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString(QStringLiteral("M"));
        // A document the accounting API imported is kept by its own maintenance.
        d.MainTable->FieldByName(QStringLiteral("IMPORTACAO_VANTOREL_API")).AsFloat(1);
        dialogs.Expect(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
                                      "Manutenção Nota Entrada! "));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("A"));
        d.MainTable->FieldByName(QStringLiteral("IMPORTACAO_VANTOREL_API")).Clear();
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"));
        // A key with a letter is asked of SEFAZ like any other; its refusal of the key is no
        // cancelling status, so the invoice closes.
        const QString torta = QStringLiteral("3526121122233300018155001000004101100004101X");
        d.MainTable->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).AsString(torta);
        RespondeConsulta(sefaz, QStringLiteral("ConsultarNF"), TDocumentoSefaz::dsNFe, torta, QStringLiteral("236"),
                         QStringLiteral("Rejeicao: Chave de Acesso com digito verificador invalido"), QString());
        d.b_conferir_nota->Click();
        const TChamadaEdoc* c = sefaz.Ultima(QStringLiteral("TspdNFe.ConsultarNF"));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Argumento(QStringLiteral("aNotaID")), torta);
        EXPECT_EQ(Situacao(7101), QStringLiteral("F"));
    });
}

namespace {

// Invoice 7106: closed, of company 1, entered 14 days ago with category 71, number 4106 series 1.
class ReaberturaNota : public FechamentoNota {
protected:
    void SetUp() override
    {
        FechamentoNota::SetUp();
        for (const char* sql : {
                 "UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0",
                 "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                 "QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (99701, 7106, 1, 1, 10, 25, 250)",
                 "INSERT INTO NORVA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_BASE_INVENTARIO) VALUES (1, 0)",
                 // A return batch of the invoice's bulletin, finished when the invoice closed, and its reception.
                 "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, ESPECIE, SEQUENCIAL_PEDIDO) "
                 "VALUES (99702, 1, 88001, 1, 'NFE', 99703)",
                 "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99704, 99703, 7106)",
                 "INSERT INTO NORVA_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, ID_BOLETIM_OCORRENCIA_DEV, DATA_FIM_PROCESSO, USUARIO_FIM_PROCESSO) "
                 "VALUES (99705, 99704, TRUNC(SYSDATE) - 14, 'COMPRAS')",
                 "INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, DATA_FIM_PROCESSO, "
                 "USUARIO_FIM_PROCESSO) VALUES (99706, 1, 4106, '1', TRUNC(SYSDATE) - 14, 'COMPRAS')",
                 // Another company's reception of the same number is not this invoice's.
                 "INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, DATA_FIM_PROCESSO, "
                 "USUARIO_FIM_PROCESSO) VALUES (99707, 2, 4106, '1', TRUNC(SYSDATE) - 14, 'COMPRAS')"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // What a reopen would undo: the invoice's situation, its batch's end and its receptions' end.
    QString Estado()
    {
        return Db(QStringLiteral("SELECT N.SITUACAO || '|' || NVL(L.USUARIO_FIM_PROCESSO, '-') || '|' || NVL(R.USUARIO_FIM_PROCESSO, '-') || '|' || "
                                 "NVL(O.USUARIO_FIM_PROCESSO, '-') FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.LOTE_DEVOLUCAO L, NORVA_VEN.RECEPCAO_PRODUTO R, "
                                 "NORVA_VEN.RECEPCAO_PRODUTO O WHERE N.SEQUENCIAL_NOTA_ENTRADA = 7106 AND L.ID_LOTE_DEVOLUCAO = 99705 "
                                 "AND R.ID_RECEPCAO_PRODUTO = 99706 AND O.ID_RECEPCAO_PRODUTO = 99707"));
    }
    void Inventario(int situacao, const QString& criacao, const QString& fimContagem, const QString& baseEstoque)
    {
        demo.Executa(QStringLiteral("DELETE FROM NORVA_PCP.INVENTARIO"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_PCP.INVENTARIO_PRODUTO"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, SITUACAO, DATA_CRIACAO, DATA_FIM_CONTAGEM, "
                                    "DATA_BASE_ESTOQUE) VALUES (31, 1, %1, %2, %3, %4)")
                         .arg(situacao)
                         .arg(criacao, fimContagem, baseEstoque));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.INVENTARIO_PRODUTO (ID_INVENTARIO, SEQUENCIAL_PRODUTO) VALUES (31, 1)"));
    }
};

} // namespace

// Every check of the reopen runs before its first write: each obstacle refuses with its own
// message and leaves the invoice, its batch and its reception as they were; without them the
// invoice opens again, its batch and this company's reception of it with it.
TEST_F(ReaberturaNota, EachObstacleRefusesTheReopenBeforeAnythingIsWrittenAndWithoutThemItReopens)
{
    const QString fechada = QStringLiteral("F|COMPRAS|COMPRAS|COMPRAS");
    NaNota(7106, [&](Janela& d) {
        ASSERT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota"));
        ASSERT_EQ(Estado(), fechada);
        // A finished inventory after the entry.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        Inventario(2, QStringLiteral("TRUNC(SYSDATE) - 12"), QStringLiteral("TRUNC(SYSDATE) - 10"), QStringLiteral("TRUNC(SYSDATE) - 10"));
        dialogs.Expect(QStringLiteral("Atenção! Não é possível Reabrir a Nota pois existe o Inventário 31 finalizado com data posterior a data de Entrada da Nota."));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), fechada);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_PCP.INVENTARIO"));
        // The ICMS/IPI ledger of the entry's month closed, then both.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.V_NOTA_ENTRADA_ICMS (ID_ITEM_NOTA) VALUES (99701)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.V_NOTA_ENTRADA_PIS_COFINS (ID_ITEM_NOTA) VALUES (99701)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.APURACAO_ICMS (CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO) "
                                    "VALUES (1, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE), TRUNC(SYSDATE))"));
        dialogs.Expect(QStringLiteral("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a apuração "
                                      "para prosseguir com a reabertura da Nota!"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), fechada);
        // Another company's closed ledger is not this invoice's.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.APURACAO_PIS_COFINS (CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO) "
                                    "VALUES (2, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE), TRUNC(SYSDATE))"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.APURACAO_PIS_COFINS (CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO) "
                                    "VALUES (1, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE), TRUNC(SYSDATE))"));
        dialogs.Expect(QStringLiteral("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por favor, "
                                      "reabra as apurações para prosseguir com a reabertura da Nota!"));
        d.b_conferir_nota->Click();
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.APURACAO_ICMS"));
        dialogs.Expect(QStringLiteral("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a apuração "
                                      "para prosseguir com a reabertura da Nota!"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), fechada);
        // A still closed ledger does not cover the entry.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.APURACAO_PIS_COFINS SET DATA_INICIAL = TRUNC(SYSDATE) - 5"));
        // A linked return invoice whose NF-e stands.
        for (const char* sql : {"INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (99711, 1, 'A')",
                                "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, ID_NOTA_FISCAL) VALUES (99712, 1, 88002, 1, 99711)",
                                "INSERT INTO NORVA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (99713, 99712)",
                                "INSERT INTO NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) VALUES (99713, 99712, 7106)"})
            demo.Executa(QString::fromUtf8(sql));
        dialogs.Expect(QStringLiteral("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \r\nPor favor, verifique!"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), fechada);
        // Approved payable titles under the financial approval.
        demo.Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 99711"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET APROVACAO_PAGAMENTO = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, "
                                    "SEQUENCIAL_ESPECIE_TITULO, SITUACAO_APROVACAO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99714, 1, '4106-1', 250, 'M', 11, 'A', 7106)"));
        const QString aprovados = QStringLiteral("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento "
                                                 "da aprovação para depois reabrir a nota!");
        dialogs.Expect(aprovados);
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), fechada);
        // Approval at the close: nothing is refused.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, APROVA_TITULO_FECHAMENTO_NOTA, PERMITE_APROVACAO_CRIADOR) VALUES (1, 0, 1)"));
        // The creator may approve, the species needs approval, and the user approves in its hierarchy.
        for (const char* sql : {"UPDATE NORVA_FIN.ESPECIE_TITULO SET NECESSITA_APROVACAO = 1, ID_TIPO_ALCADA = 5 WHERE SEQUENCIAL_ESPECIE_TITULO = 11",
                                "INSERT INTO NORVA_GER.TIPO_ALCADA (ID_TIPO_ALCADA) VALUES (5)",
                                "INSERT INTO NORVA_GER.ALCADA (ID_ALCADA, ID_TIPO_ALCADA) VALUES (6, 5)"})
            demo.Executa(QString::fromUtf8(sql));
        dialogs.Expect(aprovados);
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), fechada) << "the user is not in the hierarchy";
        demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.ALCADA_HIERARQUIA (ID_ALCADA, CODIGO_FUNCIONARIO, TIPO) VALUES (6, 1, 'A')"));
        // Reopened: open, its batch and this company's reception open again, the import mark gone
        // with the cancelled return.
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), QStringLiteral("A|-|-|COMPRAS"));
        EXPECT_EQ(Db(QStringLiteral("SELECT NVL(IMPORTADA, 0) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7106")), QStringLiteral("0"));
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
        // Closed again: the batch's process ends with the user who closed it.
        d.b_conferir_nota->Click();
        EXPECT_EQ(Estado(), QStringLiteral("F|NORVA|-|COMPRAS"));
    });
}

// Reopening reads the company's financial parameters for the entry date also without the
// financial approval of titles.
TEST_F(ReaberturaNota, TheReopenReadsTheFinancialParametersOfTheEntryDate)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET APROVACAO_PAGAMENTO = 0"));
    NaNota(7106, [&](Janela& d) {
        ASSERT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir Nota"));
        d.Q_ParametrosFinanceiro.Close();
        d.b_conferir_nota->Click();
        ASSERT_EQ(Db(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7106")), QStringLiteral("A"));
        EXPECT_TRUE(d.Q_ParametrosFinanceiro.Active());
        EXPECT_EQ(d.Q_ParametrosFinanceiro.ParamByName(QStringLiteral("data_entrada")).AsDateTime(), d.MainTable->FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime());
    });
}

// The inventory check by command and by whether the company counts from the stock base date;
// an inventory not finished, or a category that moves stock at entry, never refuses.
TEST_F(ReaberturaNota, AFinishedInventoryAfterTheEntryRefusesByCommandAndCountingDate)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    const struct {
        int base;  // UTILIZA_DATA_BASE_INVENTARIO
        int situacao;
        const char* criacao;
        const char* fim;
        const char* estoque;
        bool fechar, reabrir;
    } casos[] = {
        // Counting from the stock base date: closing needs it after the entry day, reopening on it.
        {1, 2, "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 10", true, true},
        {1, 2, "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 14", false, true},
        {1, 2, "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 15", false, false},
        // Counting from the end of the count: after the entry day; reopening also an inventory
        // created on the entry day and counted by then.
        {0, 2, "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 10", "TRUNC(SYSDATE) - 30", true, true},
        {0, 2, "TRUNC(SYSDATE) - 14 + 0.25", "TRUNC(SYSDATE) - 14 + 0.5", "TRUNC(SYSDATE) - 30", false, true},
        {0, 2, "TRUNC(SYSDATE) - 14 + 0.75", "TRUNC(SYSDATE) - 14 + 0.5", "TRUNC(SYSDATE) - 30", false, false},
        {0, 2, "TRUNC(SYSDATE) - 30", "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 30", false, false},
        // Not finished.
        {0, 1, "TRUNC(SYSDATE) - 20", "TRUNC(SYSDATE) - 10", "TRUNC(SYSDATE) - 10", false, false},
    };
    NaNota(7106, [&](Janela& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1/%2 %3 %4 %5").arg(c.base).arg(c.situacao).arg(QLatin1String(c.criacao), QLatin1String(c.fim), QLatin1String(c.estoque)).toStdString());
            demo.Executa(QStringLiteral("UPDATE NORVA_PCP.PARAMETROS SET UTILIZA_DATA_BASE_INVENTARIO = %1").arg(c.base));
            Inventario(c.situacao, QLatin1String(c.criacao), QLatin1String(c.fim), QLatin1String(c.estoque));
            for (const auto& [comando, recusa] : {std::pair{"Fechar", c.fechar}, std::pair{"Reabrir", c.reabrir}}) {
                if (recusa)
                    dialogs.Expect(QStringLiteral("Atenção! Não é possível ") + QLatin1String(comando) +
                                   QStringLiteral(" a Nota pois existe o Inventário 31 finalizado com data posterior a data de Entrada da Nota."));
                EXPECT_EQ(d.ExisteInventarioPosterior(QLatin1String(comando)), recusa) << comando;
            }
        }
        // A category that moves stock at entry is not held by inventories.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'S' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        Inventario(2, QStringLiteral("TRUNC(SYSDATE) - 20"), QStringLiteral("TRUNC(SYSDATE) - 10"), QStringLiteral("TRUNC(SYSDATE) - 10"));
        EXPECT_FALSE(d.ExisteInventarioPosterior(QStringLiteral("Reabrir")));
    });
}

// Every statement of the close and reopen prepares on the stand-in.
TEST_F(FechamentoNota, TheStatementsPrepare)
{
    namespace S = NotaEntradaDetalheSQL;
    for (const QString& s : {S::ConsultaSituacaoChave(), S::CancelaConsultaRetorno(), S::ManifestoConfirmado(), S::CnpjEmpresaNota(), S::BoletimQuebraPeso(), S::DiferencaRecepcaoFisica(), S::NotaDevolucaoVinculada(), S::LotesDevolucao(),
                             S::FinalizaLotesDevolucao(), S::ReabreLotesDevolucao(), S::ReabreRecepcaoFisica(), S::ApagaItensObsTitulo(),
                             S::ConcatenaItensObsTitulo(), S::ContagemDivergencias(), S::InventarioPosterior(), S::ApuracoesFechadas(),
                             S::TitulosAprovacao(), S::UsuarioNaAlcada(), S::ValidarNota()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
}

// A return with a bulletin whose reason breaks weight, in a company with a weight-loss limit:
// a reception that weighed differently from the invoice stops the close until it is settled; the
// import records it and goes on.
TEST_F(FechamentoNota, ABulletinsWeightDifferenceStopsTheCloseAndTheImportRecordsIt)
{
    for (const char* sql : {
             "UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0",
             "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 72",
             "UPDATE NORVA_VEN.PARAMETROS SET LIMITE_QUEBRA_PESO = 0.5 WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO) VALUES (991, 'QUEBRA DE PESO', 1)",
             "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE, "
             "QUANTIDADE_CONFERIDA, UNIDADE_ENTRADA, VALOR_UNITARIO, VALOR_TOTAL) VALUES (99801, 7110, 1, 1, 100, 98, 'KG', 25, 2500)"})
        demo.Executa(QString::fromUtf8(sql));
    NaNota(7110, [&](Janela& d) {
        ASSERT_TRUE(d.GroupBox6->Visible());
        // The bulletin comes after the window showed, as the bulletin group adds it.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, "
                                    "CODIGO_MOTIVO_DEVOLUCAO_VENDA, GERA_RECEPCAO_FISICA) VALUES (99802, 7110, 991, 0)"));
        dialogs.Expect(QStringLiteral("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7110), QStringLiteral("A"));
        ImportandoNota = true;
        d.encontrouDivergencia = false;
        d.SequenceNotaEntradaImportacao = 7110;
        d.b_conferir_notaClick(d.b_conferir_nota);
        ImportandoNota = false;
        EXPECT_TRUE(d.encontrouDivergencia);
        EXPECT_EQ(Situacao(7110), QStringLiteral("F")) << "the import goes on";
    });
    // Weighed as invoiced: nothing to settle.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 7110"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET QUANTIDADE_CONFERIDA = 100 WHERE SEQUENCIAL_ITEM_ENTRADA = 99801"));
    f->btnLocalizaClick(f->btnLocaliza);
    NaNota(7110, [&](Janela& d) {
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7110), QStringLiteral("F"));
    });
}

// A CT-e is asked of SEFAZ through the CT-e component, and an authorised one closes without a
// recipient's confirmation (that event is the NF-e's).
TEST_F(FechamentoNota, ACteIsConsultedAsACteAndClosesWithoutAConfirmation)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = '%1'").arg(kChave));
    RespondeConsulta(sefaz, QStringLiteral("TspdCTe.ConsultarCT"), TDocumentoSefaz::dsCTe, kChave, QStringLiteral("101"),
                     QStringLiteral("Cancelamento de CT-e homologado"));
    NaNota(7101, [&](Janela& d) {
        d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("ESPECIE")).AsString(QStringLiteral("cte"));
        dialogs.Expect(NaoFecha(QStringLiteral("CANCELADA")));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Mde(), QStringLiteral("CANCELADA"));
        // The same reply authorised this time (its reason text left as it was).
        RespondeConsulta(sefaz, QStringLiteral("TspdCTe.ConsultarCT"), TDocumentoSefaz::dsCTe, kChave, QStringLiteral("100"),
                         QStringLiteral("Cancelamento de CT-e homologado"));
        d.b_conferir_nota->Click();
        EXPECT_EQ(Situacao(7101), QStringLiteral("F"));
        const TChamadaEdoc* c = sefaz.Ultima(QStringLiteral("TspdCTe.ConsultarCT"));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->Configuracao.contains(QStringLiteral("UF=SP"))) << c->Configuracao.toStdString();
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarNF")), 0);
        EXPECT_EQ(sefaz.Contagem(QStringLiteral("EnviarManifestacaoDestinatario")), 0);
    });
}

// An imported invoice opened for change keeps what its document brought: the rural property,
// the cost object and the energy connection are locked with the transport, reception and
// volume panels.
TEST_F(FechamentoNota, AnImportedInvoiceLocksItsPropertyCostObjectAndEnergyPanels)
{
    NaNota(7101, [&](Janela& d) {
        ASSERT_EQ(d.MainTable->FieldByName(QStringLiteral("IMPORTADA")).AsFloat(), 1);
        for (TControl* c : std::initializer_list<TControl*>{d.DBEdit32, d.b_propriedade, d.b_empenho, d.b_objeto_custo,
                                                           d.cmbTipoLigacao, d.cmbGrupoTensao})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        // The access key, the carrier and the volumes came with the document too; no item is added.
        for (TDBEdit* e : {d.DBEdit_ChaveAcessoNFe, d.DBEdit13, d.DBEdit12}) EXPECT_TRUE(e->ReadOnly()) << e->Name().toStdString();
        EXPECT_FALSE(d.b_add_item->Enabled());
        EXPECT_TRUE(d.DBEdit27->Enabled() && !d.DBEdit27->ReadOnly()) << "the IPI value of an open imported invoice is typed";
    });
}

// What each showing sets afresh: the SEFAZ icons of the last invoice gone, the unified chart of
// accounts naming the distribution's commitment as the account (its own columns hidden), the
// total read "IVA" in a company of country 5860, the offset receivables listed where the company
// offsets; and on the items tab the remittance column only for a category that asks for it.
TEST_F(FechamentoNota, EachShowingSetsTheSefazIconsTheChartTheCountryAndTheOffsetsAfresh)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VALIDA_SITUACAO_NE_FECHAMENTO = 0"));
    const auto coluna = [](TDBGrid* g, const char* campo) -> TColumn* {
        for (int i = 0; i < g->Columns.Count(); ++i)
            if (g->Columns[i]->FieldName() == QLatin1String(campo)) return g->Columns[i];
        return nullptr;
    };
    NaNota(7101, [&](Janela& d) {
        EXPECT_EQ(d.view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("DESCRICAO_EMPENHO"))->Caption(), QStringLiteral("Empenho"));
        EXPECT_TRUE(d.view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("CONTA"))->Visible());
        EXPECT_EQ(coluna(d.grd_ItensEntrada, "VALOR_TOTAL")->Title.Caption, QStringLiteral("Valor Total"));
        EXPECT_FALSE(d.Q_Titulo_Compensacao.Active());
        d.PageControl1->ActivePage(d.TabSheetItens);
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_FALSE(coluna(d.grd_ItensEntrada, "NOTA_REMESSA")->Visible());
        // What a consultation of this invoice's key would have left.
        d.SBResultadoSefazOk->Visible(true);
        d.SBConsultaSEFAZ->Enabled(true);
        d.SBSinconizaSEFAZ->Enabled(true);
    });
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET PLANO_CONTAS_UNIFICADO = 1, CODIGO_PAIS_EMPRESA = 5860"));
    // A cost object the invoice's commitment (none) does not give.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CODIGO_EMPENHO = NULL, CODIGO_OBJETO_CUSTO = 94 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    f->btnLocalizaClick(f->btnLocaliza);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_COMPENSACAO_FINANCEIRA) VALUES (1, 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
                                "(SELECT SEQUENCIAL_CATEGORIA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101)"));
    f->Q_ConfigNorva.Close();
    f->Q_ConfigNorva.Open();
    NaNota(7101, [&](Janela& d) {
        EXPECT_TRUE(d.MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull()) << "the account rule ran on the commitment";
        EXPECT_FALSE(d.SBResultadoSefazOk->Visible());
        EXPECT_FALSE(d.SBConsultaSEFAZ->Enabled());
        EXPECT_FALSE(d.SBSinconizaSEFAZ->Enabled());
        EXPECT_EQ(d.view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("DESCRICAO_EMPENHO"))->Caption(), QStringLiteral("Conta Contábil"));
        EXPECT_FALSE(d.view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("CONTA"))->Visible());
        EXPECT_FALSE(d.view_DistribuicaoCusto->GetColumnByFieldName(QStringLiteral("DESCRICAO_CONTA_CONTABIL"))->Visible());
        EXPECT_EQ(coluna(d.grd_ItensEntrada, "VALOR_TOTAL")->Title.Caption, QStringLiteral("IVA"));
        ASSERT_TRUE(d.tbsTituloReceber->TabVisible());
        EXPECT_TRUE(d.Q_Titulo_Compensacao.Active());
        d.PageControl1->ActivePage(d.TabSheetItens);
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_TRUE(coluna(d.grd_ItensEntrada, "NOTA_REMESSA")->Visible());
        // Entering the financial tab lists the offset receivables again.
        d.Q_Titulo_Compensacao.Close();
        d.PageControl1->ActivePage(d.TabSheetCusto);
        d.PageControl1->OnChange(d.PageControl1);
        EXPECT_TRUE(d.Q_Titulo_Compensacao.Active());
    });
}
