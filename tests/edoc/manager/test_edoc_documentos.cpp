// The load's documents on the manager screen, over the embedded stand-in and its demo
// invoice (7000: outgoing invoice 5000 paid by a card species, so a duplicata; a second
// outgoing invoice 5001 of the same NF-e paid by boleto): the route by the account's
// remittance kind, the duplicata layout's branches, settled titles, the return voucher,
// the certificate form, the undo of a load list's billing invoice by invoice with the
// webhook inside each transaction, and every new statement prepared on the stand-in.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_PlugBoletoCarga.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "services/integrations/U_Reclassificacao.h"
#include "shell/editions/EditionRegistry.h"
#include "support/SalvaTela.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "tests/edoc/TelasEdocTeste.h"
#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace {

QString gDuplicataClausula;
QString gDuplicataSql;
int gDuplicataChamadas = 0;

void DuplicataDocumentosDeTeste(TF_Nota_Faturada*& form)
{
    ++gDuplicataChamadas;
    gDuplicataClausula = form->clausula_in;
    gDuplicataSql = form->sql_impressao_duplicata;
}

class DocumentosEDoc : public EdocStandInTest {
protected:
    void SetUp() override
    {
        EdocStandInTest::SetUp();
        RegistraNotaFaturadaDocumentosCarga();
        RegistraCertificadoInspecaoDocumentosCarga();
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
        Executa(QStringLiteral("INSERT INTO NF_VW_NFE2 (ID_NOTA_FISCAL, VISUALIZAR) VALUES (7000, 1)"));
        // The boleto half of the demo invoice: its own outgoing invoice, title 8001 (settled).
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO,"
                               " CODIGO_CLIENTE, ID_NOTA_FISCAL, ID_ESPECIE_COBRANCA) VALUES (5001, 1501, 1, 1, 1000, 101, 7000, 2)"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR,"
                               " ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, DATA_BAIXA) VALUES (8001, 1, 101, '1501-1', 100, 2, 1, 1,"
                               " TO_DATE('15/12/2026', 'DD/MM/YYYY'))"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (8001, 5001)"));
        Duplicata(QString());
    }
    static void Duplicata(const QString& layout)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_DUPLICATA = :L"));
        q.ParamByName(QStringLiteral("L")).AsString(layout);
        q.ExecSQL();
    }
    // The screen on its NF-e tab, standing on the demo invoice.
    std::unique_ptr<TF_eDoc> Tela()
    {
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        f->TabSheetNFe->TabVisible(true);
        f->PageControl1->ActivePage(f->TabSheetNFe);
        f->Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(7000);
        f->Q_NFe->ParamByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsFloat(0);
        f->Q_NFe->Open();
        EXPECT_FALSE(f->Q_NFe->IsEmpty());
        return f;
    }
    static int Chaves(int chave) { return Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = %1").arg(chave)).toInt(); }

    DialogScript dialogs_;
    ModalScript modal_;
};

const QString kAvisoBaixados =
    QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a Receber.");

} // namespace

// An account registered at PlugBoleto is 'PG' whatever its own kind; no kind, or no
// account at all, is "SM"; and the kind decides what "Documentos" does.
TEST_F(DocumentosEDoc, TheAccountsRemittanceKindAndItsRoute)
{
    struct Caso {
        const char* plugboleto;
        const char* tipo;
        Variant conta;
        const char* esperado;
        TRotaRemessaDocumentos rota;
    } casos[] = {
        {"PB-1", "SM", Variant(1.0), "PG", TRotaRemessaDocumentos::PlugBoleto},
        {nullptr, nullptr, Variant(1.0), "SM", TRotaRemessaDocumentos::Impressao},
        {nullptr, "PA", Variant(1.0), "PA", TRotaRemessaDocumentos::PlugBoleto},
        {nullptr, "CO", Variant(1.0), "CO", TRotaRemessaDocumentos::Nenhuma},
        {nullptr, "PA", Variant(99.0), "SM", TRotaRemessaDocumentos::Impressao},
        {nullptr, "PA", Variant(Null), "SM", TRotaRemessaDocumentos::Impressao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = :P, TIPO_REMESSA = :T WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
        q.ParamByName(QStringLiteral("P")).Value(c.plugboleto ? Variant(QString::fromLatin1(c.plugboleto)) : Variant(Null));
        q.ParamByName(QStringLiteral("T")).Value(c.tipo ? Variant(QString::fromLatin1(c.tipo)) : Variant(Null));
        q.ExecSQL();
        const QString tipo = TipoRemessaContaCorrenteDocumentos(c.conta);
        EXPECT_EQ(tipo, QString::fromLatin1(c.esperado));
        EXPECT_EQ(RotaRemessaDocumentos(tipo), c.rota);
    }
}

// The screen's kind comes from the first open boleto title of the NF-e tab's invoice:
// with the boleto title open on a 'PG' account the run goes to PlugBoleto (here not
// configured, which the client says) and prints nothing; on a 'CO' account nothing at
// all happens; with the title settled no account is found and the documents print.
TEST_F(DocumentosEDoc, DocumentsFollowTheRemittanceKindFirst)
{
    Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8001"));
    Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = 'PB-1' WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
    {
        auto f = Tela();
        QString tipo;
        f->tipoRemessaContaCorrente(tipo);
        EXPECT_EQ(tipo, QStringLiteral("PG"));
        QString falha;
        try {
            f->btnDocumentosClick(f->btnDocumentos);
        } catch (const Exception& e) {
            falha = e.Message();
        }
        EXPECT_TRUE(falha.contains(QStringLiteral("plugboleto/CnpjSH"))) << falha.toStdString();
        EXPECT_TRUE(f->RichProgresso->Text().contains(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...")));
        EXPECT_EQ(Chaves(7), 0);  // the documents were not gathered
        // A failure inside the client leaves the run's titles under key 10 as they were.
        EXPECT_GT(Chaves(10), 0);
    }
    Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET ID_CONTA_PLUGBOLETO = NULL, TIPO_REMESSA = 'CO' WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
    {
        auto f = Tela();
        f->btnDocumentosClick(f->btnDocumentos);  // no dialog, no preview
        EXPECT_EQ(Chaves(7), 0);
        EXPECT_TRUE(f->RichProgresso->Text().trimmed().isEmpty());
    }
    Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('15/12/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_TITULO_RECEBER = 8001"));
    {
        auto f = Tela();
        dialogs_.Expect(kAvisoBaixados);
        f->btnDocumentosClick(f->btnDocumentos);
        dialogs_.VerifyAllUsed();
        EXPECT_TRUE(f->btnEnvia->Enabled());  // unlocked again
        for (int chave : {7, 8, 9}) EXPECT_EQ(Chaves(chave), 0) << chave;
    }
}

// The duplicata layout of the configuration, in capitals: none prints nothing and the
// boletos follow; "PADRAO" previews the standard duplicata; a name of the module's
// billed-invoice editions (written in any case) gets the billed-invoice form with the
// invoice of key 8; a name the module lacks is an error box and the boletos follow; any
// other name stops before the boletos.
TEST_F(DocumentosEDoc, TheDuplicataLayoutBranches)
{
    struct Caso {
        const char* layout;
        const char* dialogo;
        bool preview, edicao, boletos;
    } casos[] = {
        {"", nullptr, false, false, true},
        {"padrao", nullptr, true, false, true},
        {"ex_impressao_duplicata_gramolt", nullptr, false, true, true},
        {"EX_EDOC_IMPRESSAO_DUPLICATA_RUDELVA", "Não foi possível executar a impressão da(s) duplicata(s)!", false, false, true},
        {"ex_impressao_duplicata_lisquena",
         "Layout de Duplicata (EX_IMPRESSAO_DUPLICATA_LISQUENA) não homologado para o eDoc! Verifique os parametros de configuração do sistema.",
         false, false, false},
    };
    EditionRegistry::Bind<EditionKind::BilledInvoiceForm>("ImpressaoDuplicataGramolt", &DuplicataDocumentosDeTeste);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        Duplicata(QString::fromLatin1(c.layout));
        gDuplicataChamadas = 0;
        gDuplicataClausula.clear();
        auto f = Tela();
        int previews = 0;
        if (c.preview) modal_.On(QStringLiteral("TF_Preview"), [&previews](TForm&) {
            ++previews;
            return mrOk;
        });
        if (c.dialogo) dialogs_.Expect(QString::fromUtf8(c.dialogo));
        if (c.boletos) dialogs_.Expect(kAvisoBaixados);
        if (c.boletos)
            f->btnDocumentosClick(f->btnDocumentos);
        else
            EXPECT_THROW(f->btnDocumentosClick(f->btnDocumentos), EAbort);
        dialogs_.VerifyAllUsed();
        EXPECT_EQ(previews, c.preview ? 1 : 0);
        EXPECT_EQ(gDuplicataChamadas, c.edicao ? 1 : 0);
        if (c.edicao) {
            EXPECT_EQ(gDuplicataClausula, QStringLiteral("5000"));
            EXPECT_FALSE(gDuplicataSql.trimmed().isEmpty());
        }
        EXPECT_TRUE(f->btnEnvia->Enabled());
    }
    EditionRegistry::Unbind("ImpressaoDuplicataGramolt");
    F_Nota_Faturada = nullptr;
}

// An unused return voucher of the invoice's order is previewed (its picture is kept);
// once the incoming invoice used it, nothing is shown. A typed invoice in normal
// emission refuses the documents after its duplicatas.
TEST_F(DocumentosEDoc, TheReturnVoucherAndTheAuthorisationCheck)
{
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, VALOR_TOTAL, VOUCHER_UTILIZADO)"
                           " VALUES (880, 321, '1', 250.5, 0)"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPCAO_DEVOLUCAO,"
                           " SEQUENCIAL_NOTA_ENTRADA) VALUES (61, 2000, 'C', 880)"));
    {
        auto f = Tela();
        int vouchers = 0;
        modal_.On(QStringLiteral("TF_Preview"), [&](TForm& p) {
            ++vouchers;
            EXPECT_EQ(f->QVoucher->RecordCount(), 1);
            EXPECT_EQ(f->QVoucher->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger(), 321);
            EXPECT_TRUE(SalvaTela(p.Widget()->grab().toImage(), QStringLiteral("edoc_documentos_voucher.png")));
            return mrOk;
        });
        dialogs_.Expect(kAvisoBaixados);
        f->btnDocumentosClick(f->btnDocumentos);
        EXPECT_EQ(vouchers, 1);
    }
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET VOUCHER_UTILIZADO = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 880"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 7000"));
    {
        auto f = Tela();
        const QString recusa = QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 1500 pois somente é permitido a impressão de "
                                              "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ");
        dialogs_.Expect(recusa);
        dialogs_.Expect(recusa);
        EXPECT_THROW(f->btnDocumentosClick(f->btnDocumentos), EAbort);
        EXPECT_THROW(f->BtnCertificadosClick(f->BtnCertificados), EAbort);
        dialogs_.VerifyAllUsed();
        EXPECT_TRUE(f->btnEnvia->Enabled());
    }
}

// "Certificados": one form per selected invoice, handed that invoice's row. On the demo
// configuration (the Dremoca certificate, the Helvarde guide) the user previews both: the
// print buttons without a document type ask for one, then each document is previewed
// through its edition with the invoice's products.
TEST_F(DocumentosEDoc, CertificatesOpenTheirFormPerInvoiceAndPreviewBothDocuments)
{
    Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ESPECIE_VOLUME = 'CAIXA'"));
    auto f = Tela();
    int formularios = 0;
    std::vector<TPrintJob> previas;
    modal_.On(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), [&](TForm& form) {
        ++formularios;
        auto& c = static_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(form);
        EXPECT_EQ(&c, F_Rel_Nota_Avulsa_Certificado_Inspecao.get());
        EXPECT_EQ(c.Caption(), QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
        EXPECT_EQ(c.NotaEmImpressao.sequencialNotaSaida, 5000.0);
        EXPECT_EQ(c.NotaEmImpressao.notaSaida, 1500.0);
        EXPECT_EQ(c.NotaEmImpressao.nomeEmpresa, QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
        EXPECT_EQ(c.NotaEmImpressao.cidade, QStringLiteral("RIBEIRAO PRETO - SP"));
        EXPECT_EQ(c.edSerie->Text(), QStringLiteral("1"));
        EXPECT_EQ(c.EdtSif->Text(), QStringLiteral("2245"));
        c.RDprint1.PreviewHook = [&](TRDprint&, const TPrintJob& job) { previas.push_back(job); };
        c.B_Visualiza->Click();
        c.edNumeroLacre->Text(QStringLiteral("LAC-7781"));
        c.edMeioTransporte->Text(QStringLiteral("CAMINHAO BAU"));
        c.Memo1->Lines().Text(QStringLiteral("CARGA RESFRIADA A -18 GRAUS\r\nLACRE CONFERIDO NA EXPEDICAO"));
        c.rgTipoDocumento->ItemIndex(1);
        EXPECT_TRUE(SalvaTela(c.Widget()->grab().toImage(), QStringLiteral("edoc_certificado_parametros.png")));
        c.B_Visualiza->Click();
        c.rgTipoDocumento->ItemIndex(0);
        c.B_Visualiza->Click();
        return mrCancel;
    });
    dialogs_.Expect(QStringLiteral("Informe o tipo de Documento para imprimir!"));
    f->BtnCertificados->Click();
    dialogs_.VerifyAllUsed();
    EXPECT_EQ(formularios, 1);
    EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao.get(), nullptr);
    ASSERT_EQ(previas.size(), 2u);
    // The Dremoca certificate: the products from line 12, the block with the invoice.
    const TPrintPage& certificado = previas[0].paginas.at(0);
    EXPECT_EQ(certificado.linhas, 44);
    EXPECT_EQ(certificado.Texto(12, 15, 32), QStringLiteral("CARNE BOVINA CONGELADA - COSTELA"));
    EXPECT_EQ(certificado.Texto(23, 32, 4), QStringLiteral("1500"));
    EXPECT_EQ(certificado.Texto(15, 15, 27), QStringLiteral("CARGA RESFRIADA A -18 GRAUS"));
    // The Helvarde guide: 51 lines, three columns to the left, dated by the invoice.
    const TPrintPage& guia = previas[1].paginas.at(0);
    EXPECT_EQ(guia.linhas, 51);
    EXPECT_EQ(guia.Texto(14, 5, 32), QStringLiteral("CARNE BOVINA CONGELADA - COSTELA"));
    EXPECT_EQ(guia.Texto(24, 25, 4), QStringLiteral("1500"));
}

// The undo of a load list's row runs in its own transaction: the webhook is told first,
// while the invoice is still billed; when it fails nothing of the row is undone; once it
// answers, the same row is unbilled and its control rows are gone.
TEST_F(DocumentosEDoc, AFailingWebhookRollsItsInvoicesUndoBack)
{
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5001"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
                           " VALUES (88001, 880, 55, 100)"));
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,"
                           " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (9001, 5000, 880, 55, 30, 70)"));
    TQuery linha(QStringLiteral("Data_Base"));
    linha.SQL.Add(QStringLiteral("SELECT NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_NOTA_SAIDA, 'Não' REENTREGA"
                                 "  FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = 5000"));
    linha.Open();
    TQuery controle(QStringLiteral("Data_Base"));
    controle.SQL.Assign(SqlVerificaControleIcmsSt());
    QStringList avisados;
    auto falha = [&avisados](const QString& romaneio, const QString& operacao) {
        avisados << romaneio + QLatin1Char(' ') + operacao;
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks \rrecusado"));
    };
    EXPECT_THROW(DesfazerFaturamentoLinhaRomaneio(linha, controle, falha), Exception);
    EXPECT_EQ(avisados, QStringList{QStringLiteral("1000 D")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT UNIDADES_DISPONIVEIS FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE ID_CONTROLE_ICMSST_RETIDO = 9001")).toDouble(), 70.0);

    int notasAoAvisar = -1;
    auto responde = [&](const QString& romaneio, const QString& operacao) {
        avisados << romaneio + QLatin1Char(' ') + operacao;
        notasAoAvisar = Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).toInt();
    };
    DesfazerFaturamentoLinhaRomaneio(linha, controle, responde);
    EXPECT_EQ(avisados.size(), 2);
    EXPECT_EQ(notasAoAvisar, 1);  // told before the package removed the invoice
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).toInt(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).toInt(), 0);
}

// The undo's check on the manager: a redelivery row and an order billed in advance are
// exempt whatever their situation; any other row must be typed.
TEST_F(DocumentosEDoc, TheUndoExemptsRedeliveriesAndRefusesOtherSentRows)
{
    const char* recusa = "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!";
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = 77 WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    struct Caso {
        const char* linhas;  // the rows: invoice, situation, redelivery
        const char* aviso;
    } casos[] = {
        {"SELECT 7999 ID_NOTA_FISCAL, 'D' SITUACAO, 'Sim' REENTREGA FROM DUAL", nullptr},
        {"SELECT 7999 ID_NOTA_FISCAL, 'A' SITUACAO, 'Sim' REENTREGA FROM DUAL", nullptr},
        {"SELECT 7999 ID_NOTA_FISCAL, 'D' SITUACAO, 'Não' REENTREGA FROM DUAL"
         " UNION ALL SELECT 7998, 'A', 'Não' FROM DUAL", recusa},
        {"SELECT 7000 ID_NOTA_FISCAL, 'A' SITUACAO, 'Não' REENTREGA FROM DUAL", nullptr},
        {"SELECT 7999 ID_NOTA_FISCAL, 'D' SITUACAO, 'Não' REENTREGA FROM DUAL WHERE 1 = 0", "Selecione uma nota para prosseguir!"},
    };
    auto f = Tela();
    f->PageControl1->ActivePage(f->TabSheetRomaneio);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QString::fromLatin1(c.linhas));
        q.Open();
        ConfereSelecaoFaturamento(*f, q, c.aviso, dialogs_);
    }
}

// Every statement of the documents, the boletos after sending and the PlugBoleto run
// prepares on the stand-in.
TEST_F(DocumentosEDoc, EveryNewStatementPreparesOnTheStandIn)
{
    auto f = Tela();
    QStringList problemas = ProblemasDasConsultas({f->Q_Documentos_Financeiros, f->Q_TitulosBoleto, f->QVoucher, f->Q_Relatorio,
                                                   f->Q_ValePallet, f->Q_VerificaControle, f->Q_NotasPlugBoleto, f->Q_NotaSaidaPlugBoleto,
                                                   f->Q_PlugBoleto, f->Q_SolicitaPlugBoleto, f->Q_Obs_Bancos});
    for (const QStringList& sql : {SqlTipoRemessaContaDocumentos(), SqlVerificaControleIcmsSt()})
        for (const QString& p : conn_->Check(sql.join(QLatin1Char('\n')))) problemas << p;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// On the CT-e tab "Documentos" opens the transport-documents form modally with the
// screen as its opener, then books the freight letters' incoming invoices; a selection
// that cannot be read leaves key 16 empty and the form still opens.
TEST_F(DocumentosEDoc, TheCTeTabOpensTheTransportDocumentsForm)
{
    Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8001"));
    auto f = Tela();
    f->TabSheetCTe->TabVisible(true);
    f->TabSheetNFe->TabVisible(false);
    f->PageControl1->ActivePage(f->TabSheetCTe);
    TComponent* dono = nullptr;
    modal_.On(QStringLiteral("TF_eDocImpressaoDocumentos"), [&dono](TForm& form) {
        dono = form.Owner();
        return mrCancel;
    });
    f->btnDocumentosClick(f->btnDocumentos);
    EXPECT_EQ(modal_.Shown().count(QStringLiteral("TF_eDocImpressaoDocumentos")), 1);
    EXPECT_EQ(dono, f.get());
    EXPECT_EQ(Chaves(16), 0);
    EXPECT_EQ(Chaves(7), 0);  // no invoice documents on this tab
}

// The logos of the return voucher, the pending stubs and the pallet voucher: the report's
// event puts the company's logo in its image once; a company without a logo leaves the
// image empty, and an image hidden in the layout is left alone.
TEST_F(DocumentosEDoc, TheLoadReportsShowTheCompanysLogoOnlyWhenItHasOne)
{
    QImage marca(6, 4, QImage::Format_RGB32);
    marca.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    marca.save(&buffer, "PNG");
    struct Relatorio {
        const char* nome;
        std::unique_ptr<TppReport> (*monta)(TQuery&);
        void (*evento)(TppReport&);
        const char* imagem;
    };
    const Relatorio relatorios[] = {{"ppVoucher", MontaVoucherDocumentos, ppVoucherBeforePrint, "ppImage7"},
                                    {"ppRelatorio", MontaCanhotosPendentesDocumentos, ppRelatorioBeforePrint, "ppImage3"},
                                    {"ValePallet", MontaValePalletDocumentos, ValePalletBeforePrint, "ppImage9"}};
    for (const bool temLogo : {true, false}) {
        if (temLogo) {
            TQuery logo(QStringLiteral("Data_Base"));
            logo.SQL.Add(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET LOGOTIPO = :L"));
            logo.ParamByName(QStringLiteral("L")).AsBlob(png);
            logo.ExecSQL();
        } else {
            Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET LOGOTIPO = NULL"));
        }
        for (const Relatorio& rel : relatorios) {
            SCOPED_TRACE(std::string(rel.nome) + (temLogo ? " with a logo" : " without a logo"));
            TQuery dados(QStringLiteral("Data_Base"));
            std::unique_ptr<TppReport> r = rel.monta(dados);
            EXPECT_EQ(r->Name(), QString::fromLatin1(rel.nome));
            TRpImage* imagem = LogoRelatorioDocumentosCarga(*r);
            ASSERT_NE(imagem, nullptr);
            EXPECT_EQ(imagem->Name, QString::fromLatin1(rel.imagem));
            ASSERT_TRUE(r->BeforePrint);
            bool imprime = true;
            r->BeforePrint(r.get(), imprime);
            EXPECT_EQ(imagem->Picture.isNull(), !temLogo);
            if (temLogo) EXPECT_EQ(imagem->Picture.size(), marca.size());
            // Loaded once for the life of the report: a second print reads nothing again.
            EXPECT_EQ(imagem->Tag, 1);
            imagem->Picture = QImage();
            rel.evento(*r);
            EXPECT_TRUE(imagem->Picture.isNull());
            // A hidden image is never loaded.
            std::unique_ptr<TppReport> oculto = rel.monta(dados);
            TRpImage* outra = LogoRelatorioDocumentosCarga(*oculto);
            outra->Enabled = false;
            rel.evento(*oculto);
            EXPECT_TRUE(outra->Picture.isNull());
            EXPECT_EQ(outra->Tag, 0);
        }
    }
}

// The DFe tab's purchase document is read for a company the user may see
// (NORVA.PERMISSAO_EMPRESA), by the invoice's id.
TEST_F(DocumentosEDoc, TheImportedPurchaseDocumentIsReadByItsInvoice)
{
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) "
                           "VALUES (9901, 4410, 1, 7000)"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) "
                           "VALUES (9902, 4411, 1, 7001)"));
    auto f = Tela();
    f->Q_NotasDestinadas->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(7000);
    f->Q_NotasDestinadas->Open();
    ASSERT_EQ(f->Q_NotasDestinadas->RecordCount(), 1);
    EXPECT_EQ(f->Q_NotasDestinadas->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger(), 4410);
}
