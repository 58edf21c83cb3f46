// Sending NF-e on the embedded stand-in with its demo data: every statement of the
// sending prepares there, the demo invoice builds its text, and the load-list screen
// sends it to a fake manager (or refuses while the demo's manager does not answer).
#include "edoc/common/IImplementsEdoc.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocObservacao.h"
#include "platform/ui/DBCtrls.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/CxGrid.h"
#include "support/SalvaTela.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/SoapTestSupport.h"
#include "tests/support/TestCerts.h"
#include "tests/edoc/EdocStandInFixture.h"
#include <QtCore/QTemporaryDir>

using namespace envio_nfe_teste;

namespace {

const QString kChaveDemoEnvio = QStringLiteral("35261211444777000161550010000015001100015003");

class EnvioEmbedded : public EdocStandInTest {
protected:
    static Variant Valor(const QString& sql)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Open();
        return q.Fields[0].AsVariant();
    }
    // The screen reads the load list handed over and its manager settings.
    static void LeDemo(TF_eDoc& f)
    {
        f.Q_Romaneio->Open();
        f.setarParametrosEDoc();
    }
    // The manager of the demo company (its certificate valid, the normal mode) authorises
    // the demo invoice in whichever of the first three lots it goes; the authorised XML.
    static QString AutorizaODemo(FakeManagerNFe& manager)
    {
        manager.cookie = "ManagerAPIWeb=cnpj=11444777000161&grupo=DEMO&usuario=demo&senha=demo;";
        manager.Responde("GET", "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=DEMO&CNPJ=11444777000161", "31/12/2030 23:59:59");
        manager.Responde("GET", "/ManagerAPIWeb/nfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/></NFe></nfeProc>").arg(kChaveDemoEnvio);
        for (int lote = 1; lote <= 3; ++lote)
            manager.Responde("GET", kCamposLote + QString::number(lote),
                             LinhaManager(kChaveDemoEnvio, "AUTORIZADA", "Autorizado o uso da NF-e", xml).replace("|1|135260000088888", "|1|"));
        return xml;
    }
    // The demo invoice back in typing, under the e-document manager, handed over by the
    // billing screen under key 14.
    static void DemoParaEnvio(const QString& host, int porta)
    {
        Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL WHERE ID_NOTA_FISCAL = 7000"));
        Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET MENSAGEIRO = 'M', EDOC_HOST = '%1', EDOC_PORTA = '%2' WHERE CODIGO_EMPRESA = 1")
                    .arg(host)
                    .arg(porta));
        Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = 1"));
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    }
};

} // namespace

TEST_F(EnvioEmbedded, EveryQueryOfTheSendingPreparesOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    QStringList problemas;
    int consultas = 0;
    for (int i = 0; i < f.ComponentCount(); ++i) {
        auto* q = dynamic_cast<TQuery*>(f.Components(i));
        if (!q) continue;
        ++consultas;
        for (const QString& p : conn_->Check(q->SQL.Text())) problemas << q->Name() + QStringLiteral(": ") + p;
    }
    EXPECT_GE(consultas, 40);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// The demo invoice's text is built from the stand-in's rows and stored in the invoice.
TEST_F(EnvioEmbedded, TheDemoInvoiceBuildsItsText)
{
    DialogScript dialogs;
    ModalScript modal;
    DemoParaEnvio(QStringLiteral("127.0.0.1"), 9);
    TF_eDoc f(Application);
    LeDemo(f);
    TNFe nfe;
    nfe.id_nota = 7000;
    f.gerarTX2NFe(nfe);
    EXPECT_EQ(nfe.chave_acesso, kChaveDemoEnvio);
    EXPECT_EQ(nfe.NFe.first(), "INCLUIR");
    EXPECT_EQ(nfe.NFe.last(), "SALVAR");
    EXPECT_TRUE(nfe.NFe.contains("ID_A03=NFe" + kChaveDemoEnvio));
    // Field names as the database delivers unquoted aliases: in capitals.
    EXPECT_TRUE(nfe.NFe.contains("NATOP_B04=5101 VENDA DE PRODUCAO DO ESTABELECIMENTO")) << nfe.NFe.join("\n").toStdString();
    EXPECT_TRUE(nfe.NFe.contains("CNPJ_C02=11444777000161"));
    EXPECT_TRUE(nfe.NFe.contains("VPROD_W07=3145.00"));
    EXPECT_TRUE(nfe.NFe.contains("XPROD_I04=PICANHA BOVINA RESFRIADA"));
    EXPECT_TRUE(nfe.NFe.contains("NDUP_Y08=001"));  // the demo title as its instalment
    EXPECT_EQ(nfe.NFe.count("INCLUIRITEM"), 1) << nfe.NFe.join("\n").toStdString();
    EXPECT_FALSE(nfe.NFe.join("\n").contains("ZD08"));  // no CSRT in the demo
    EXPECT_EQ(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              nfe.NFe.join("\r\n"));
}

// Host-like walk: the billing screen's hand-over opens the load-list tab, "Envia" sends the
// demo invoice to the fake manager, which authorises it.
TEST_F(EnvioEmbedded, TheDemoLoadListIsSentAndAuthorised)
{
    DialogScript dialogs;
    ModalScript modal;
    FakeManagerNFe manager;
    const QString xml = AutorizaODemo(manager);
    DemoParaEnvio(QStringLiteral("127.0.0.1"), manager.server.Port());
    // The order is under pallet control with three: the voucher follows the send.
    Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_PALLET (SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) VALUES (2000, 3)"));
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(1, tela, 1);
    ASSERT_NE(F_eDoc.get(), nullptr);
    TF_eDoc& f = *F_eDoc;
    int vales = 0;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        ++vales;
        EXPECT_EQ(f.Q_ValePallet->RecordCount(), 4) << "the voucher's four copies";
        return mrOk;
    });
    bool mostrou = false;
    modal.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        EXPECT_FALSE(f.FSemControle) << f.MemoMensagemFalhaComunicacao->Text().toStdString();
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
        EXPECT_NO_THROW(f.btnEnviaClick(f.btnEnvia));
        EXPECT_TRUE(f.btnEnvia->Enabled());
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("edoc_envio_demo_autorizada.png")));
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    ASSERT_TRUE(mostrou);
    EXPECT_EQ(vales, 1);
    const auto envios = manager.Pedidos("POST", "/ManagerAPIWeb/nfe/envia");
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = LinhasArquivo(envios[0].body);
    EXPECT_EQ(lote.mid(0, 3), QStringList({"NumLote=1", "Formato=tx2", "INCLUIR"}));
    EXPECT_TRUE(lote.contains("ID_A03=NFe" + kChaveDemoEnvio));
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), "A");
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              "135260000099999");
    EXPECT_EQ(Valor(QStringLiteral("SELECT ARQUIVO_NFE FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), xml);
    EXPECT_EQ(Valor(QStringLiteral("SELECT USUARIO_TRANSMISSAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), "NORVA");
    EXPECT_EQ(Valor(QStringLiteral("SELECT TO_CHAR(DATA_AUTORIZACAO, 'dd/mm/yyyy hh24:mi:ss') FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000"))
                  .ToString(),
              "17/12/2026 09:58:12");
    FreeAndNil(F_eDoc);
}

// With the demo's manager (127.0.0.1:9, nobody there) "Envia" refuses and changes nothing.
TEST_F(EnvioEmbedded, WithTheUnreachableManagerSendingRefusesAndChangesNothing)
{
    DialogScript dialogs;
    ModalScript modal;
    DemoParaEnvio(QStringLiteral("127.0.0.1"), 9);
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    dialogs.Expect(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(1, tela, 1);
    TF_eDoc& f = *F_eDoc;
    modal.On("TF_eDoc", [&](TForm&) {
        EXPECT_TRUE(f.FSemControle);
        EXPECT_THROW(f.btnEnviaClick(f.btnEnvia), EAbort);
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    dialogs.VerifyAllUsed();
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), "D");
    EXPECT_TRUE(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).IsNullOrEmpty());
    FreeAndNil(F_eDoc);
}

// "Desfazer Faturamento" on the load-list tab, as the user reaches it: the ticked typed
// invoice of the demo load list is unbilled by the package over the tab's own rows (its
// load list, order and redelivery columns), and the screen says it is done.
TEST_F(EnvioEmbedded, UndoingTheLoadListsBillingRunsOverTheTabsRows)
{
    DialogScript dialogs;
    ModalScript modal;
    DemoParaEnvio(QStringLiteral("127.0.0.1"), 9);
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    dialogs.Expect(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"));
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(1, tela, 1);
    TF_eDoc& f = *F_eDoc;
    modal.On("TF_eDoc", [&](TForm&) {
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("REENTREGA")).AsString(), QStringLiteral("Não"));
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger(), 0);
        EXPECT_NO_THROW(f.btnDesfazerFaturamento->Click());
        EXPECT_TRUE(f.btnEnvia->Enabled());
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    dialogs.VerifyAllUsed();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).ToInt(), 0);
    FreeAndNil(F_eDoc);
}

// The statements the walk above does not reach run on the stand-in too: denial,
// cancellation, typing and form steps, the incoming invoice's category check, the
// technician's hash look-ups and the remarks writes.
TEST_F(EnvioEmbedded, TheOtherStepsRunOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    DemoParaEnvio(QStringLiteral("127.0.0.1"), 9);
    TF_eDoc f(Application);
    LeDemo(f);
    auto situacao = [] { return Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(); };
    f.setarSituacaoNFeDenegada(7000);
    EXPECT_EQ(situacao(), "G");
    f.setarSituacaoNFeCancelada(7000, kChaveDemoEnvio, QStringLiteral("135260000077777"), QStringLiteral("17/12/2026 11:00:00"));
    EXPECT_EQ(situacao(), "C");
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUMERO_PROTOCOLO_CANCELAMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(),
              "135260000077777");
    f.setarSituacaoNFeDigitacao(7000);
    EXPECT_EQ(situacao(), "D");
    f.setarFormaEmissao(7000, 5, QStringLiteral("Falha de comunicação com a SEFAZ"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT FORMA_EMISSAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToInt(), 5);
    EXPECT_THROW(f.validarRegraTransportadora(424242), Exception);  // no such invoice

    // An incoming invoice of origin "ES" whose category does not move the stock.
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATUALIZA_ESTOQUE_ENTRADA)"
                           " VALUES (4, 'DEVOLUCAO', 'N')"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'ES', CATEGORIA = 4"
                           " WHERE ID_NOTA_FISCAL = 7000"));
    TNFe nfe;
    nfe.id_nota = 7000;
    EXPECT_THROW(f.gerarTX2NFe(nfe), Exception);

    // The technician's flag with a CSRT: the key and the note's date are read (the demo
    // records no date, so no hash goes).
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1, ORIGEM = NULL WHERE ID_NOTA_FISCAL = 7000"));
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1"));
    f.setarParametrosEDoc();
    f.Q_Parametros->Close();
    qputenv("NORVA_EDOC_CSRT", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    TNFe comHash;
    comHash.id_nota = 7000;
    EXPECT_NO_THROW(f.gerarTX2NFe(comHash));
    qunsetenv("NORVA_EDOC_CSRT");
    EXPECT_FALSE(comHash.NFe.join("\n").contains("ZD09"));

    // The remarks of the selected invoice.
    Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 7000)"));
    f.Q_NFeSelecionada->Close();
    f.Q_NFeSelecionada->Open();
    ASSERT_EQ(f.Q_NFeSelecionada->RecordCount(), 1);
    f.Q_Observacoes->Close();
    f.Q_Observacoes->ParamByName("id_nota_fiscal").AsFloat(7000);
    f.Q_Observacoes->Open();
    ASSERT_EQ(f.Q_Observacoes->FieldByName("TIPO").AsString(), "ns");
    TF_eDocObservacao o(&f);
    o.prc_set_database(&f.Q_Observacoes->Database());
    o.prc_set_dsObservacoes(f.DS_Observacoes);
    o.prc_set_tipoObservacao(QStringLiteral("ns"));
    o.prc_set_telaEdoc(&f);
    o.DBMemo1->Text(QStringLiteral("Entregar na doca 3"));
    o.gravarObservacaoSaida(f.Q_NFeSelecionada);
    EXPECT_EQ(Valor(QStringLiteral("SELECT OBSERVACOES_CORPO FROM NORVA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = 7000")).ToString(), "Entregar na doca 3");
    o.gravarObservacaoEntrada(f.Q_NFeSelecionada);  // no incoming row: nothing changes, no error
}

// On the load-list tab the send is followed out: the Supplier Pay customer's invoice is
// checked before and billed after the lot, and the load list, its invoices issued, goes
// to the trip-monitoring service of layout 'R'.
TEST_F(EnvioEmbedded, TheLoadListsSendBillsSupplierPayAndSendsTheTripToMonitoring)
{
    DialogScript dialogs;
    ModalScript modal;
    FakeManagerNFe manager;
    AutorizaODemo(manager);
    // The fleet-tracking service over HTTPS, trusted through the integrations' authority file.
    QTemporaryDir certificados;
    ASSERT_TRUE(certificados.isValid());
    ASSERT_TRUE(TestCerts::MakeSelfSigned(certificados.path(), "rvx").isEmpty());
    SoapLoopback monitoramento;
    ASSERT_TRUE(monitoramento.ListenTls(certificados.filePath(QStringLiteral("rvx.crt")), certificados.filePath(QStringLiteral("rvx.key"))));
    qputenv("NORVA_INTEGRACOES_CAFILE", certificados.filePath(QStringLiteral("rvx.crt")).toUtf8());
    const QString endereco = monitoramento.Url(QStringLiteral("/sivirafull/Service.asmx"));
    monitoramento.Expect.action = endereco + QStringLiteral("/ImportarViagem");
    monitoramento.Answer.body = Envelope11("<ImportarViagemResponse xmlns=\"" + endereco.toUtf8()
                                           + "\"><ImportarViagemResult><Id>9001</Id><Mensagem>Viagem recebida</Mensagem>"
                                             "</ImportarViagemResult></ImportarViagemResponse>");
    DemoParaEnvio(QStringLiteral("127.0.0.1"), manager.server.Port());
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', WEB_SERVICE_URL = '%1',"
                           " WEB_SERVICE_USUARIO = 'demo', WEB_SERVICE_SENHA = 'demo' WHERE CODIGO_EMPRESA = 1")
                .arg(endereco));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('14078-000', 'RODOVIA SP 330', 2, 'DISTRITO')"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1"));
    Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 1000"));
    Executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA) VALUES (1, 'SUPPLIER', 0)"));
    Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2, ID_TIPO_ANALISE_CREDITO = 1"
                           " WHERE CODIGO_CLIENTE IN (SELECT NS.CODIGO_CLIENTE FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = 7000)"));
    IImplementsEdoc* tela = nullptr;
    obterGerenciadorEdoc(1, tela, 1);
    ASSERT_NE(F_eDoc.get(), nullptr);
    TF_eDoc& f = *F_eDoc;
    QString log;
    modal.On("TF_eDoc", [&](TForm&) {
        EXPECT_TRUE(f.utilizaSistemaMonitoramento);
        EXPECT_NO_THROW(f.btnEnviaClick(f.btnEnvia));
        log = f.RichProgresso->Lines().Text();
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7000")).ToString(), "A");
    const int validacao = log.indexOf(QStringLiteral("Supplier Pay - Validando Pré-Autorizações..."));
    const int lote = log.indexOf(QStringLiteral("Montando lote de envio NFe..."));
    const int faturamento = log.indexOf(QStringLiteral("Supplier Pay - Faturamento OK"));
    EXPECT_TRUE(validacao >= 0 && validacao < lote && lote < faturamento) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Supplier Pay - Boletos Ok")));
    EXPECT_TRUE(log.contains(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 1000"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Envio do XML Concluído!")));
    qunsetenv("NORVA_INTEGRACOES_CAFILE");
    EXPECT_TRUE(monitoramento.Problems.isEmpty()) << monitoramento.Problems.join('\n').toStdString();
    ASSERT_EQ(monitoramento.Requests().size(), 1);
    EXPECT_TRUE(monitoramento.Requests()[0].body.contains(">1000</Identificador>")) << monitoramento.Requests()[0].body.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT STATUS_MONITORAMENTO || '/' || PROTOCOLO_ENVIO_MONI FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000"))
                  .ToString(),
              "A/9001");
    FreeAndNil(F_eDoc);
}
