// The billing road of a new user on the demo, through the module's exports as the host
// calls them: the host's own demo set-up (database, printer ports, NF-e), the module's
// start-up, DBSync and the modal billing screen, every question answered by script.
// 1 the screen opens; 2 the load list apt to bill is ticked; 3 "Faturar" (the load list's
// reclassified goods posted to the demo's webhook receiver over HTTPS and logged); 4 "eDoc",
// "Envia" (both invoices authorised by the SEFAZ homologation stand-in over HTTPS) and
// "Imprime" (the DANFE in the preview); 5 "Duplicatas" and "Boletos" in the preview.
#include "billing/faturamento/U_Faturamento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "host/HostSession.h"
#include "module/U_Library.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/db/Db.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/os/Printers.h"
#include "platform/print/PortService.h"
#include "platform/print/RDprint.h"
#include "platform/report/Report.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/U_DataModule_Library.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "tests/support/ModuloNoDemo.h"
#include "tests/support/SalvaTela.h"
#include "tests/support/SefazDemoTeste.h"
#include "tests/support/WebhookDemoTeste.h"
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// An environment variable set for the test and put back after it.
class VariavelDoTeste {
public:
    VariavelDoTeste(const char* nome, const QByteArray& valor) : nome_(nome), antes_(qgetenv(nome))
    {
        if (valor.isNull()) qunsetenv(nome);
        else qputenv(nome, valor);
    }
    ~VariavelDoTeste()
    {
        if (antes_.isNull()) qunsetenv(nome_);
        else qputenv(nome_, antes_);
    }

private:
    const char* nome_;
    QByteArray antes_;
};

QStringList ValoresNoBanco(const QString& sql, double romaneio)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(sql);
    q.ParamByName(QStringLiteral("R")).AsFloat(romaneio);
    q.Open();
    QStringList v;
    for (q.First(); !q.Eof(); q.Next()) v << q.Fields[0].AsString();
    return v;
}

// The billing tab with today's load lists of every kind, the load list ticked for eDoc.
void MarcaRomaneio(TF_Faturamento& f, double romaneio, TDateTime hoje)
{
    f.ComboPeriodo->ItemIndex(6);
    f.DataInicial->Date(hoje - 1);
    f.DataFinal->Date(hoje);
    f.cbFaturados->Checked(true);
    f.cbAutorizados->Checked(true);
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio))) << romaneio;
    f.Q_Romaneio.Edit();
    f.Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
    f.Q_Romaneio.Post();
    ASSERT_EQ(f.QtdRomaneiosSelecionados(), 1);
}

// The range window of "Duplicatas" and "Boletos" answered with one load list.
void FaixaDoRomaneio(ModalScript& modal, double romaneio, TDateTime hoje, double primeiroBoleto = 0)
{
    modal.On(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [=](TForm& t) {
        auto& p = static_cast<TF_Faturamento_Impressao_Parametros&>(t);
        p.Romaneio_Inicial->Value(romaneio);
        p.Romaneio_Final->Value(romaneio);
        p.Metodo_Impressao = QStringLiteral("M");
        p.CurrencyEdit1->Value(0);
        p.boleto_1->Value(primeiroBoleto);
        p.AdrockDateTimeEdit1->Date(hoje);
        return mrOk;
    });
}

} // namespace

TEST(DemoRoad, TheFiveStepsOfTheBillingRoadThroughTheModulesExports)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SefazDemoTeste sefaz(dir.path());
    if (!sefaz.erro.isEmpty()) GTEST_SKIP() << sefaz.erro.toStdString();
    VariavelDoTeste portas("NF_PRINT_PORTS", QByteArray());
    VariavelDoTeste nfe("NF_DEMO_NFE", QFile::encodeName(sefaz.Configuracao));
    WebhookDemoTeste webhook(dir.path());
    if (!webhook.erro.isEmpty()) GTEST_SKIP() << webhook.erro.toStdString();
    VariavelDoTeste ganchos("NF_DEMO_WEBHOOK", QFile::encodeName(webhook.Configuracao));
    VariavelDoTeste autoridades("NORVA_INTEGRACOES_CAFILE", QByteArray());
    VariavelDoTeste config("NF_EDOC_CONFIG_DIR", QByteArray());
    TPortService::Instance().SetConfigFile(QString());
    // A workstation without printers; the clocks at today 10:30 on the server, noon here
    // (the demo data's dates are relative to today).
    ScopedPrinterService impressoras;
    const TDateTime hoje(std::floor(TDateTime::FromQDateTime(QDateTime::currentDateTime()).value));
    ScopedClock relogio(std::make_shared<FakeClock>(TDateTime(hoje.value + 0.5)));
    EmbeddedSql::Session().sysdate = [t = hoje.value + 10.5 / 24] { return t; };

    // The host: the demo database with its printer ports and NF-e set-up, the hand-over;
    // the module: its main block, DBSync, then the billing screen shown modally.
    CarregaModuloNoDemo(dir.filePath(QStringLiteral("norva-demo.sqlite")));
    // Qt's own pickers speak the program's Portuguese from its start.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));

    std::vector<QString> danfes;
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        r.Prepare();
        if (danfes.empty()) EXPECT_TRUE(SalvaTela(r.PageImage(1, 60), QStringLiteral("demo_road_danfe.png")));
        danfes.push_back(r.ReportTitle);
    });
    QStringList formularios;
    TRDprint::SetDefaultPreviewHook([&](TRDprint&, const TPrintJob& job) {
        QStringList linhas;
        for (const TPrintPage& p : job.paginas)
            for (int l = 1; l <= p.linhas; ++l) linhas << p.LinhaTexto(l);
        formularios << linhas.join('\n');
    });
    struct Restaura {
        ~Restaura()
        {
            TRpReport::SetPreviewHook(nullptr);
            TRDprint::SetDefaultPreviewHook(nullptr);
            EmbeddedSql::Session().sysdate = nullptr;
        }
    } restaura;

    DialogScript dialogs;
    ModalScript modal;
    const double romaneio = 1001;
    QString logEnvio;
    bool abriu = false;
    modal.On(QStringLiteral("TF_Faturamento"), [&](TForm& tela) {
        abriu = true;
        auto& f = static_cast<TF_Faturamento&>(tela);
        // 2: the load list apt to bill, ticked.
        MarcaRomaneio(f, romaneio, hoje);
        EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("A"));
        // 3: "Faturar".
        dialogs.Expect(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
        dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
        f.b_faturar->Click();
        EXPECT_EQ(ValoresNoBanco(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"), romaneio),
                  QStringList{"2"});
        // The webhook got the load list's reclassification once, and the call is logged.
        const auto& recebidas = webhook.receptor->Recebidas();
        EXPECT_EQ(recebidas.size(), 1);
        if (!recebidas.isEmpty()) {
            EXPECT_EQ(recebidas[0].metodo, QByteArray("POST"));
            EXPECT_EQ(recebidas[0].caminho, QByteArray("/webhooks/reclassificacao"));
            const QJsonObject m = QJsonDocument::fromJson(recebidas[0].corpo).object();
            EXPECT_EQ(m.value(QStringLiteral("operacao")).toString(), QStringLiteral("insert"));
            EXPECT_EQ(m.value(QStringLiteral("id_integracao")).toDouble(), 1001.0);
            const QJsonObject dados = m.value(QStringLiteral("dados")).toObject();
            EXPECT_EQ(dados.value(QStringLiteral("documento")).toString(), QStringLiteral("ROM1001"));
            const QJsonArray itens = dados.value(QStringLiteral("itens")).toArray();
            EXPECT_EQ(itens.size(), 1) << recebidas[0].corpo.toStdString();
            const QJsonObject item = itens.at(0).toObject();
            EXPECT_EQ(item.value(QStringLiteral("codigo_produto_origem")).toString(), QStringLiteral("10500"));
            EXPECT_EQ(item.value(QStringLiteral("codigo_produto_destino")).toString(), QStringLiteral("10010"));
            EXPECT_EQ(item.value(QStringLiteral("quantidade")).toDouble(), 12.0);
            EXPECT_EQ(item.value(QStringLiteral("peso")).toDouble(), 120.0);
        }
        EXPECT_EQ(ValoresNoBanco(QStringLiteral("SELECT L.IDENTIFICADOR || '|' || L.SITUACAO || '|' || R.ULTIMA_MENSAGEM "
                                                "FROM NORVA_MAT.INTEGRACAO_LOG L, NORVA_MAT.INTEGRACAO_RECURSO R "
                                                "WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO AND L.CHAVE = TO_CHAR(:R)"),
                                 romaneio),
                  QStringList{QStringLiteral("INCLUSÃO|Integração Concluida|Integração OK")});

        // 4: "eDoc" on the billed load list; "Envia", then "Imprime".
        MarcaRomaneio(f, romaneio, hoje);
        modal.On(QStringLiteral("TF_eDoc_Nativo"), [&](TForm&) {
            TF_eDoc_Nativo& n = *F_eDoc_Nativo;
            EXPECT_EQ(n.Q_Romaneio->RecordCount(), 2);
            n.FIntervaloConsultaSefaz = 0;
            n.b_SelecionarTodosClick(n.b_SelecionarTodos);
            n.btnEnvia->Click();
            logEnvio = n.RichProgresso->Lines().Text();
            dialogs.Expect(QStringLiteral("Documentos impressos na impressora padrão!"));
            n.b_SelecionarTodosClick(n.b_SelecionarTodos);
            n.btnImprime->Click();
            return mrCancel;
        });
        f.b_eDoc->Click();
        // Authorised, the invoices are printed ('I') and the load list counts as authorised.
        EXPECT_EQ(ValoresNoBanco(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R ORDER BY NOTA_SAIDA"),
                                 romaneio),
                  (QStringList{"I", "I"}));
        MarcaRomaneio(f, romaneio, hoje);
        EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("I"));

        // 5: "Duplicatas" and "Boletos" of the load list.
        FaixaDoRomaneio(modal, romaneio, hoje);
        f.b_imprime_duplicata->Click();
        // The boleto form's printer set-up window, confirmed as shown.
        f.RDprint->SetupHook = [](TRDprint&) { return true; };
        FaixaDoRomaneio(modal, romaneio, hoje, 700);
        f.b_imprime_boleto->Click();
        return mrCancel;
    });
    executa_faturamento(nullptr, 1);
    ASSERT_TRUE(abriu);

    // Both invoices authorised with their protocols, nothing refused on the way.
    EXPECT_TRUE(sefaz.sefaz->Problemas().isEmpty()) << sefaz.sefaz->Problemas().join('\n').toStdString();
    const QStringList situacoes = ValoresNoBanco(QStringLiteral("SELECT NF.SITUACAO || ' ' || NF.NUMERO_PROTOCOLO FROM NORVA_NFE.NOTA_FISCAL NF, "
                                                                "NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL "
                                                                "AND NS.SEQUENCIAL_ROMANEIO = :R ORDER BY NF.NUMERO_DOCUMENTO"),
                                                 romaneio);
    ASSERT_EQ(situacoes.size(), 2) << logEnvio.toStdString();
    for (const QString& s : situacoes) EXPECT_TRUE(s.startsWith(QStringLiteral("A ")) && s.size() == 17) << s.toStdString() << "\n" << logEnvio.toStdString();
    // The DANFE of each in the preview, none on a printer.
    ASSERT_EQ(danfes.size(), 2u);
    for (const QString& d : danfes) EXPECT_TRUE(d.startsWith(QStringLiteral("DANFE 35"))) << d.toStdString();
    EXPECT_TRUE(impressoras->Jobs.empty());
    // The duplicatas and the boletos of the load list in the preview, one job each.
    ASSERT_EQ(formularios.size(), 2) << formularios.join("\n----\n").toStdString();
    for (const char* titulo : {"1501-1", "1502-1"})
        for (const QString& f : formularios) EXPECT_TRUE(f.contains(QLatin1String(titulo))) << titulo << "\n" << f.toStdString();
    EXPECT_TRUE(formularios[0].contains(QStringLiteral("SETE MIL QUINHENTOS E QUARENTA E OITO REAIS"))) << formularios[0].toStdString();
    EXPECT_TRUE(formularios[1].contains(QStringLiteral("Apos o vencimento pagar somente no Banco do Brasil."))) << formularios[1].toStdString();
    EXPECT_EQ(ValoresNoBanco(QStringLiteral("SELECT T.NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, "
                                            "NORVA_MAT.NOTA_SAIDA NS WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                                            "AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = :R "
                                            "ORDER BY T.NUMERO_TITULO"),
                             romaneio),
              (QStringList{"700", "701"}));

    LibExit();
    Application->DestroyComponents();
    F_Faturamento = nullptr;
    Application->OnException = nullptr;
}
