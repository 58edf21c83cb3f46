// The billing screen's e-document and load-list actions on the embedded stand-in
// database with its demo data (not the scripted one): the billed demo load list goes
// under key 14 to the screen the dispatcher gives for the demo company, "&Gerar MDFe"
// runs the stand-in's MDF-e package, the demo invoice's XML is exported, and the
// grouping, distribution and monitoring statements run there.
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/os/Files.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Agrupar_Romaneios.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "shipping/U_Faturamento_Detalhe.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace teste_faturamento_edoc_embedded {

class EmbeddedFaturamentoEdoc : public ::testing::Test {
protected:
    void TearDown() override
    {
        tela_.reset();
        if (F_eDoc) FreeAndNil(F_eDoc);
    }
    TF_Faturamento& Tela()
    {
        if (!tela_) tela_ = std::make_unique<TF_Faturamento>(Application);
        return *tela_;
    }
    void Executa(const QString& sql) { demo_.Executa(sql); }
    QStringList Valores(const QString& sql) { return demo_.Valores(sql); }
    // The Faturamento tab with billed and authorized load lists, the demo load list selected.
    void SelecionaRomaneioDemo(TF_Faturamento& f, double romaneio = 1000)
    {
        // Yesterday's and today's load lists (the personalised period).
        f.ComboPeriodo->ItemIndex(6);
        f.DataInicial->Date(agora_.DatePart() - 1);
        f.DataFinal->Date(agora_.DatePart());
        f.cbFaturados->Checked(true);
        f.cbAutorizados->Checked(true);
        f.cbAptosFaturar->Checked(true);
        f.b_executaClick(nullptr);
        ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio)));
        f.Q_Romaneio.Edit();
        f.Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
        f.Q_Romaneio.Post();
        ASSERT_EQ(f.QtdRomaneiosSelecionados(), 1);
    }

    DemoEmbutido demo_;
    const TDateTime agora_ = demo_.Agora;
    std::unique_ptr<TF_Faturamento> tela_;
};

// The statements the actions keep in their queries, prepared without running.
TEST_F(EmbeddedFaturamentoEdoc, TheActionsQueriesPrepareOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    TF_Faturamento_Detalhe detalhe(&f);
    QStringList problemas;
    for (const auto& [nome, sql] : {std::pair{"Q_RomaneioMestre", f.Q_RomaneioMestre.SQL.Text()},
                                    std::pair{"Q_MDFe", f.Q_MDFe.SQL.Text()}, std::pair{"Q_Romaneio", f.Q_Romaneio.SQL.Text()},
                                    std::pair{"TF_Faturamento_Detalhe.Q_Pedido", detalhe.Q_Pedido.SQL.Text()}})
        for (const QString& p : demo_.Conexao->Check(sql)) problemas << QStringLiteral("%1: %2").arg(QLatin1String(nome), p);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// The main road's step: the billed demo load list to the e-document screen the
// dispatcher gives for the demo company (here set to the manager screen).
TEST_F(EmbeddedFaturamentoEdoc, TheBilledDemoLoadListOpensTheEdocScreenUnderKey14)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = 1"));
    TF_Faturamento& f = Tela();
    f.Show();
    SelecionaRomaneioDemo(f);
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("I"));
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    bool mostrou = false;
    modal.On(QStringLiteral("TF_eDoc"), [&](TForm&) {
        mostrou = true;
        EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")), QStringList({QStringLiteral("1000")}));
        EXPECT_EQ(F_eDoc->Q_Romaneio->RecordCount(), 1);
        EXPECT_EQ(F_eDoc->Q_Romaneio->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), 7000.0);
        EXPECT_EQ(F_eDoc->vDataFaturamento, DateToStr(agora_.DatePart()));   // the demo company controls its billing date
        return mrCancel;
    });
    f.b_eDoc->Click();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")).isEmpty());
    EXPECT_EQ(f.exibindoNotasPaineis, 0);
    EXPECT_TRUE(f.Q_Romaneio.Active());
}

// The demo company's messenger is not the manager's: "&eDoc" opens the native screen on
// its Romaneio tab with the billed demo invoice, and key 14 is emptied after it.
TEST_F(EmbeddedFaturamentoEdoc, TheBilledDemoLoadListOpensTheNativeScreenFromTheButton)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    SelecionaRomaneioDemo(f);
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital."));
    bool mostrou = false;
    modal.On(QStringLiteral("TF_eDoc_Nativo"), [&](TForm&) {
        mostrou = true;
        TF_eDoc_Nativo& n = *F_eDoc_Nativo;
        EXPECT_TRUE(n.TabSheetRomaneio->TabVisible());
        EXPECT_EQ(n.Q_Romaneio->RecordCount(), 1);
        EXPECT_EQ(n.Q_Romaneio->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), 7000.0);
        return mrCancel;
    });
    f.b_eDoc->Click();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14")).isEmpty());
    if (F_eDoc_Nativo) FreeAndNil(F_eDoc_Nativo);
}

// "&Gerar MDFe" for the demo load list, whose carrier issues no transport documents: the
// company's own carrier is found and the stand-in's package opens the MDF-e.
TEST_F(EmbeddedFaturamentoEdoc, GenerateMdfeRunsTheStandInsPackage)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    f.comboPeriodoMDfe->ItemIndex(6);
    f.DataIniMDFe->Date(agora_.DatePart() - 1);
    f.DataFimMDFe->Date(agora_.DatePart());
    f.cbSemMDFe->Checked(true);
    f.cbMDFeAbertos->Checked(true);
    f.pgcPrincipal->SelectTab(f.tbsMDFe);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(f.Q_MDFe.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0)));
    EXPECT_TRUE(f.Q_MDFe.FieldByName(QStringLiteral("ID_MDFE")).IsNull());
    EXPECT_EQ(f.Q_MDFe.FieldByName(QStringLiteral("NOME_TRANSPORTADORA")).AsString(), QStringLiteral("TRANSPORTES RODOFRIO LTDA"));
    f.Q_MDFe.Edit();
    f.Q_MDFe.FieldByName(QStringLiteral("SELECAO")).AsInteger(1);
    f.Q_MDFe.Post();
    ASSERT_EQ(f.QtdMDFeSelecionados(), 1);
    dialogs.Expect(QStringLiteral("Operação concluída."));
    f.btnGerarMDFe->Click();
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO_MDFE FROM NORVA_FIS.V_MDFE WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList({QStringLiteral("D")}));
    ASSERT_TRUE(f.Q_MDFe.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0)));
    EXPECT_FALSE(f.Q_MDFe.FieldByName(QStringLiteral("ID_MDFE")).IsNull());   // searched again
    // The manifest's postal codes are its first and last (CEP_INICIAL, CEP_FINAL).
    Executa(QStringLiteral("UPDATE NORVA_FIS.V_MDFE SET CEP_INICIAL = '14160-000', CEP_FINAL = '21012-000' WHERE SEQUENCIAL_ROMANEIO = 1000"));
    f.b_executaClick(nullptr);
    ASSERT_TRUE(f.Q_MDFe.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0)));
    EXPECT_EQ(f.Q_MDFe.FieldByName(QStringLiteral("CEP_INICIAL")).AsString(), QStringLiteral("14160-000"));
    EXPECT_EQ(f.Q_MDFe.FieldByName(QStringLiteral("CEP_FINAL")).AsString(), QStringLiteral("21012-000"));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("faturamento_mdfe_gerado.png")));
}

// The demo invoice's authorised XML, written under its access key.
TEST_F(EmbeddedFaturamentoEdoc, TheDemoInvoicesXmlIsExportedUnderItsAccessKey)
{
    DialogScript dialogs;
    ModalScript modal;
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = '<nfeProc versao=\"4.00\"/>' WHERE ID_NOTA_FISCAL = 7000"));
    TF_Faturamento& f = Tela();
    f.Show();
    f.dtInicialConsulta->Date(agora_.DatePart() - 7);
    f.dtFinalConsulta->Date(agora_.DatePart());
    f.cbAutorizadasConsulta->Checked(true);
    f.pgcPrincipal->SelectTab(f.tbsConsulta);
    ASSERT_TRUE(f.Q_ConsultaNFe.Locate(QStringLiteral("NOTA_SAIDA"), Variant(1500.0)));
    f.Q_ConsultaNFe.Edit();
    f.Q_ConsultaNFe.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
    f.Q_ConsultaNFe.Post();
    dialogs.ExpectFolder(pasta.path());
    dialogs.Expect(QStringLiteral("XML(s) exportado(s) com sucesso!"));
    f.btnXMLConsulta->Click();
    const QString chave = QStringLiteral("35261211444777000161550010000015001100015003");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList({chave + QStringLiteral(".xml")}));
    EXPECT_EQ(ReadFileBytes(pasta.filePath(chave + QStringLiteral(".xml"))), QByteArray("<nfeProc versao=\"4.00\"/>"));
}

// The grouping screen's save on the stand-in: the orders of the other load list move
// into the lowest-numbered one after the target's own, and so do its invoices.
TEST_F(EmbeddedFaturamentoEdoc, GroupingMovesTheOrdersAndInvoicesIntoTheLowestLoadList)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    SelecionaRomaneioDemo(f);
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 4 WHERE SEQUENCIAL_ROMANEIO = 1000"));
    const QStringList pedidos1001 = Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1"));
    ASSERT_FALSE(pedidos1001.isEmpty());
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1001)"));
    Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    f.Q_AgruparRomaneios.Close();
    f.Q_AgruparRomaneios.CopyStructure(f.Q_Romaneio);
    f.Q_AgruparRomaneios.CreateDataSet();
    f.Q_AgruparRomaneios.AppendFrom(f.Q_Romaneio);
    TF_Faturamento_Agrupar_Romaneios agrupar(&f);
    dialogs.Expect(QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito."), mrYes);
    agrupar.Grava();
    EXPECT_FALSE(demo_.Conexao->InTransaction());
    EXPECT_TRUE(Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1001")).isEmpty());
    EXPECT_EQ(Valores(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO_ANTERIOR FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO_ANTERIOR IS NOT NULL")),
              QStringList(pedidos1001.size(), QStringLiteral("1001")));
    const QStringList ordens = Valores(QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO_ANTERIOR = 1001 ORDER BY 1"));
    // The target's own orders are billed, the moved ones are not: they count from 1.
    EXPECT_EQ(ordens, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001")).isEmpty());
}

// The mark for distribution and the restart of monitoring write the load list on the stand-in.
TEST_F(EmbeddedFaturamentoEdoc, DistributionMarkAndMonitoringRestartWriteTheLoadList)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T' WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P' WHERE SEQUENCIAL_ROMANEIO = 1000"));
    TF_Faturamento& f = Tela();
    f.Show();
    SelecionaRomaneioDemo(f);
    f.DistribuirClick(nullptr);
    EXPECT_EQ(Valores(QStringLiteral("SELECT DISTRIBUIR FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList({QStringLiteral("C")}));

    SelecionaRomaneioDemo(f);
    modal.On(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm&) {
        EXPECT_EQ(Valores(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")),
                  QStringList({QStringLiteral("0")}));
        return mrOk;
    });
    f.b_Monitoramento->Click();
}

// The main road of trip monitoring: for a company of layout "P" the billing screen opens
// the monitoring screen for the demo load list, and "Envia" logs in at PathFind, confirms
// the loading and asks for the release, leaving the load list at state 2.
TEST_F(EmbeddedFaturamentoEdoc, MonitoringSendsTheDemoLoadListToPathFind)
{
    DialogScript dialogs;
    ModalScript modal;
    HttpTestServer pathfind;
    ASSERT_TRUE(pathfind.Listen());
    pathfind.Handler = [](const HttpTestRequest& r) {
        HttpTestResponse resposta;
        if (r.target == "/api/auth") resposta.body = R"({"token":"tk-demo"})";
        if (r.target == "/api/routes/777/release") resposta.status = 202;
        return resposta;
    };
    Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'P', UTILIZA_MONITORAMENTO_VIAGEM = 1, ID_API_CARGA_PATHFIND = 50 "
                           "WHERE CODIGO_EMPRESA = 1"));
    Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO) "
                           "VALUES (50, 'PathFind', '%1/api', 'frigo', 'uuid-demo', 'OP1')")
                .arg(pathfind.BaseUrl()));
    int id = 500;
    for (const auto& [recurso, caminho] : {std::pair{"Authenticate", "/auth"}, std::pair{"confirmarCarregamento", "/loading"},
                                           std::pair{"consultarliberacaoViagem", "/routes/:idRoute/release"}})
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) "
                               "VALUES (%1, 50, '%2', '%3')")
                    .arg(id++)
                    .arg(QString::fromLatin1(recurso), QString::fromLatin1(caminho)));
    Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 777, ROTA_MONITORAMENTO_POI = 'DOCA-2' WHERE SEQUENCIAL_PEDIDO = 2000"));
    TF_Faturamento& f = Tela();
    f.Show();
    SelecionaRomaneioDemo(f);
    modal.On(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& tela) {
        auto& m = static_cast<TF_IntegracaoMonitoramentoViagens&>(tela);
        EXPECT_EQ(m.Caption(), QStringLiteral("Integração Monioramento de Viagem - PathFind"));
        m.btn_Envia->Click();
        // The release was asked for; only a Trafegus trip creation marks the trip as created.
        EXPECT_TRUE(m.memoRetorno->Lines().Text().contains(QStringLiteral("Liberação de Viagem enviada"))) << m.memoRetorno->Lines().Text().toStdString();
        EXPECT_FALSE(m.vViagemFaturada);
        EXPECT_TRUE(SalvaTela(m.Widget()->grab().toImage(), QStringLiteral("monitoramento_faturamento.png")));
        return mrOk;
    });
    f.b_Monitoramento->Click();
    ASSERT_EQ(pathfind.Requests.size(), 3);
    EXPECT_EQ(pathfind.Requests[1].body, QByteArray(R"([{"idRoute":"777","pois":["DOCA-2"]}])"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("3")});
}

} // namespace teste_faturamento_edoc_embedded
