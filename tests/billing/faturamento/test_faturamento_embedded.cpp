// The billing screen's main road on the embedded stand-in database with its demo data
// (not the scripted database): start-up, search, billing of the demo load list, and
// what the stand-in's billing package left behind. Every statement the screen runs is
// recorded; a statement the embedded database cannot run (its own error,
// EUnsupportedStatement) fails the test with the list of them.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/ui/CxGrid.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/db/Db.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/testing/GTest.h"
#include "support/BancoEmbutido.h"
#include "tests/billing/FaturamentoDemoTeste.h"
#include "tests/support/SalvaTela.h"
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The embedded connection with a log of every statement and how it ended.
class RecordingConnection : public IDbConnection {
public:
    struct Entry {
        QString sql;
        QString error;
        bool adapter = false; // failed with the embedded database's own error
    };
    explicit RecordingConnection(std::shared_ptr<TEmbeddedConnection> inner) : inner_(std::move(inner)) {}

    QString DriverName() const override { return inner_->DriverName(); }
    bool Connected() const override { return inner_->Connected(); }
    void Connect(const TConnectParams& p) override { inner_->Connect(p); }
    void Disconnect() override { inner_->Disconnect(); }
    TExecResult Execute(const TStatement& s) override
    {
        try {
            TExecResult r = inner_->Execute(s);
            log.push_back({s.SQL, {}, false});
            return r;
        } catch (const EUnsupportedStatement& e) {
            log.push_back({s.SQL, e.Message(), true});
            throw;
        } catch (const EDatabaseError& e) {
            log.push_back({s.SQL, e.Message(), false});
            throw;
        }
    }
    void StartTransaction(TTransIsolation i) override { inner_->StartTransaction(i); }
    void Commit() override { inner_->Commit(); }
    void Rollback() override { inner_->Rollback(); }
    bool InTransaction() const override { return inner_->InTransaction(); }
    QString UserName() const override { return inner_->UserName(); }

    TEmbeddedConnection& Inner() { return *inner_; }
    // The statements that failed with the adapter's error, one text each.
    QStringList AdapterFailures() const
    {
        QStringList out;
        for (const Entry& e : log)
            if (e.adapter) out << e.error + QStringLiteral("\n    ") + e.sql.simplified().left(400);
        return out;
    }
    std::vector<Entry> log;

private:
    std::shared_ptr<TEmbeddedConnection> inner_;
};

QString Lines(const QStringList& l) { return l.isEmpty() ? QStringLiteral("(none)") : l.join(QLatin1String("\n  ")); }

class EmbeddedBilling : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        agora_ = TDateTime(std::floor(TDateTime::FromQDateTime(QDateTime::currentDateTime()).value) + 10.5 / 24);
        relogio_ = std::make_shared<FakeClock>(agora_);
        escopo_ = std::make_unique<ScopedClock>(relogio_);
        EmbeddedSql::Session().sysdate = [t = agora_.value] { return t; };
        auto inner = AbreDemoEmbutido(dir_.filePath(QStringLiteral("demo.sqlite")));
        conn_ = std::make_shared<RecordingConnection>(inner);
        db_ = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        db_->Handle(conn_);
    }
    void TearDown() override
    {
        tela_.reset();
        db_.reset();
        conn_.reset();
        EmbeddedSql::Session().sysdate = nullptr;
    }
    TF_Faturamento& Tela()
    {
        if (!tela_) tela_ = std::make_unique<TF_Faturamento>(Application);
        return *tela_;
    }
    double Numero(const QString& sql, double chave)
    {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.Params[0].AsFloat(chave);
        q.Open();
        return q.Fields[0].AsFloat();
    }
    void ExpectNoAdapterFailure()
    {
        const QStringList falhas = conn_->AdapterFailures();
        std::cout << "Statements the embedded database could not run:\n  " << Lines(falhas).toStdString() << "\n";
        EXPECT_TRUE(falhas.isEmpty()) << Lines(falhas).toStdString();
    }
    // Goes to a load list of the grid; false when it is not listed.
    bool VaiPara(double romaneio)
    {
        TF_Faturamento& f = Tela();
        return f.Q_Romaneio.Active() && f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneio));
    }
    // The screen shown and searched for the load lists apt to bill; whether the demo's load
    // list 1001 is among them, made the current one.
    bool BuscaAptosEVaiPara1001(TF_Faturamento& f)
    {
        f.Show();
        f.cbAptosFaturar->Checked(true);
        f.b_executaClick(nullptr);
        return VaiPara(1001);
    }

    QTemporaryDir dir_;
    TDateTime agora_;
    std::shared_ptr<FakeClock> relogio_;
    std::unique_ptr<ScopedClock> escopo_;
    std::shared_ptr<RecordingConnection> conn_;
    std::unique_ptr<TDatabase> db_;
    std::unique_ptr<TF_Faturamento> tela_;
};

// Every query of the screen as it stands after creation, checked without being run.
TEST_F(EmbeddedBilling, EveryQueryOfTheScreenRunsOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    const std::pair<const char*, TQuery*> consultas[] = {
        {"Q_Empresa", &f.Q_Empresa}, {"Q_Parametros", &f.Q_Parametros}, {"Q_Romaneio", &f.Q_Romaneio},
        {"Q_ObservacaoFaturamento", &f.Q_ObservacaoFaturamento}, {"Q_MDFe", &f.Q_MDFe}, {"Q_ConsultaNFe", &f.Q_ConsultaNFe},
        {"Q_Painel", &f.Q_Painel}, {"Q_ControleDataFaturamento", &f.Q_ControleDataFaturamento},
        {"Q_ParametrosNFe", &f.Q_ParametrosNFe}, {"Q_Impressao_Boleto", &f.Q_Impressao_Boleto},
        {"Q_Impressao_Boleto_Laser", &f.Q_Impressao_Boleto_Laser}, {"Q_Imp_Boletos_Laser_Marchant", &f.Q_Imp_Boletos_Laser_Marchant},
        {"Q_DadosCedente", &f.Q_DadosCedente}, {"Q_AgenciaBoleto", &f.Q_AgenciaBoleto}, {"Q_Observacao_Banco", &f.Q_Observacao_Banco},
        {"Q_ParametrosFinanceiro", &f.Q_ParametrosFinanceiro}, {"Q_Pedido", &f.Q_Pedido}, {"Q_Item_Pedido", &f.Q_Item_Pedido},
        {"Q_PedidosExpedidos", &f.Q_PedidosExpedidos}, {"Q_ModalidadePadrao", &f.Q_ModalidadePadrao}, {"Q_UF", &f.Q_UF},
        {"Q_RomaneiosNaoFaturados", &f.Q_RomaneiosNaoFaturados}, {"Q_BuscaRomaneio", &f.Q_BuscaRomaneio},
        {"Q_BuscaPedidosRomaneio", &f.Q_BuscaPedidosRomaneio}, {"Q_AtualizaRomaneio", &f.Q_AtualizaRomaneio},
        {"Q_Inverte_Ordem", &f.Q_Inverte_Ordem}, {"Q_VerificaPermissao", &f.Q_VerificaPermissao},
        {"Q_Ordem_Carregamento", &f.Q_Ordem_Carregamento}, {"Q_Pesagem", &f.Q_Pesagem}, {"Q_PesoRomaneios", &f.Q_PesoRomaneios},
        {"Q_PesoTipoFrota", &f.Q_PesoTipoFrota}, {"Q_ValidaRomaneio", &f.Q_ValidaRomaneio},
        {"Q_Romaneio_Pendente", &f.Q_Romaneio_Pendente}, {"Q_ContaTipoParametroCR", &f.Q_ContaTipoParametroCR},
        {"Q_Distribuicao", &f.Q_Distribuicao}, {"Q_Atualiza_Nr_Titulo", &f.Q_Atualiza_Nr_Titulo},
        {"Q_Atualiza_Nr_Titulo_Marchant", &f.Q_Atualiza_Nr_Titulo_Marchant}, {"Q_ItemPedidoExportacao", &f.Q_ItemPedidoExportacao},
        {"Q_ValidaPedidoSemLeitor", &f.Q_ValidaPedidoSemLeitor}, {"Q_Documentos_Financeiros", &f.Q_Documentos_Financeiros},
        {"Q_Notas", &f.Q_Notas}, {"Q_Log_Norva", &f.Q_Log_Norva}, {"Q_RomaneioMestre", &f.Q_RomaneioMestre},
    };
    QStringList problemas;
    int verificadas = 0;
    for (const auto& [nome, q] : consultas) {
        const QString sql = q->SQL.Text();
        if (sql.trimmed().isEmpty()) continue;
        ++verificadas;
        for (const QString& p : conn_->Inner().Check(sql)) problemas << QStringLiteral("%1: %2").arg(QLatin1String(nome), p);
    }
    std::cout << verificadas << " queries checked; what the embedded database cannot run:\n  " << Lines(problemas).toStdString() << "\n";
    EXPECT_GT(verificadas, 0);
    EXPECT_TRUE(problemas.isEmpty()) << Lines(problemas).toStdString();
}

// Start-up and search list the demo load lists of today: the pending one by default,
// the one apt to bill when asked for.
TEST_F(EmbeddedBilling, StartUpListsTheDemoLoadLists)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    EXPECT_EQ(f.EmpresaSelecionada(), 1.0);
    EXPECT_EQ(f.vRamoAtividade.toUpper(), QStringLiteral("FRIG"));
    EXPECT_EQ(f.parametroControleDataFaturamento, 1);
    EXPECT_EQ(f.AdrockDateTimeEdit3_new->Date(), agora_.DatePart());
    ASSERT_TRUE(f.Q_Romaneio.Active());
    ASSERT_TRUE(VaiPara(1002));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("P"));
    EXPECT_STREQ(f.Q_Romaneio.FieldByName(QStringLiteral("DATA_ROMANEIO")).ClassName(), "TDateTimeField"); // TRUNC(R.DATA)
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("DATA_ROMANEIO")).AsDateTime(), agora_.DatePart());
    EXPECT_FALSE(VaiPara(1001)); // apt to bill is not asked for at start-up
    EXPECT_EQ(f.Q_ControleDataFaturamento.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("A"));

    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("PEDIDOS")).AsInteger(), 2);
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("NOTAS_FISCAIS")).AsInteger(), 0);
    EXPECT_FALSE(VaiPara(1101)); // the second company's load list
    ExpectNoAdapterFailure();
}

// The main road: search, select the demo load list, bill it, and find what the
// stand-in's billing package wrote; after the reopen the load list is billed.
TEST_F(EmbeddedBilling, BillsTheDemoLoadListIntoInvoicesAndTitles)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    ASSERT_TRUE(BuscaAptosEVaiPara1001(f));
    f.Q_Romaneio.Edit();
    f.Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
    f.Q_Romaneio.Post();
    ASSERT_EQ(f.QtdRomaneiosSelecionados(), 1);

    dialogs.Expect(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    // The demo orders are charged by boleto; billing checks its accounts before the worker
    // runs, which checks no homologation of its own for billing.
    dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
    f.b_faturar->Click();

    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R AND ORIGEM = 'A' AND SITUACAO = 'G'"), 1001), 2);
    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF "
                                    "WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND LENGTH(NF.CHAVE_ACESSO) = 44 AND NS.SEQUENCIAL_ROMANEIO = :R"), 1001), 2);
    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_MAT.NOTA_SAIDA NS "
                                    "WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA "
                                    "AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND T.VALOR = NS.VALOR_TOTAL AND NS.SEQUENCIAL_ROMANEIO = :R"), 1001), 2);
    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SITUACAO = 'F' AND SEQUENCIAL_ROMANEIO = :R"), 1001), 2);
    EXPECT_EQ(Numero(QStringLiteral("SELECT SUM(VALOR_TOTAL) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"), 1001), 7548.00 + 4389.60);
    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER_BOLETO B, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, "
                                    "NORVA_MAT.NOTA_SAIDA NS WHERE RT.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER "
                                    "AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = :R"), 1001), 2)
        << "one stored boleto per title";
    EXPECT_FALSE(conn_->InTransaction()); // the billing run committed its transaction

    // Reopened: the load list is billed, with its two invoices not yet authorised.
    f.cbFaturados->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(VaiPara(1001));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("TIPO_ROMANEIO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("NOTAS_FISCAIS")).AsInteger(), 2);
    EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("NOTAS_IMPRESSAS")).AsInteger(), 0);
    ExpectNoAdapterFailure();
}

// Only the load lists not cancelled are listed: "SITUACAO <> 'C'" leaves out a load
// list without a situation as well.
TEST_F(EmbeddedBilling, TheSearchListsOnlyLoadListsWithASituationOtherThanCancelled)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    ASSERT_TRUE(VaiPara(1002));
    struct Caso {
        const char* situacao; // null: no situation
        bool listado;
    };
    for (const Caso& c : {Caso{"C", false}, Caso{nullptr, false}, Caso{"A", true}}) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET SITUACAO = :S WHERE SEQUENCIAL_ROMANEIO = 1002"));
        if (c.situacao) q.ParamByName(QStringLiteral("S")).AsString(QString::fromLatin1(c.situacao));
        else {
            q.ParamByName(QStringLiteral("S")).DataType(ftString);
            q.ParamByName(QStringLiteral("S")).Clear();
        }
        q.ExecSQL();
        f.b_executaClick(nullptr);
        EXPECT_EQ(VaiPara(1002), c.listado) << (c.situacao ? c.situacao : "null");
    }
    ExpectNoAdapterFailure();
}

// A butcher order is one whose own agent is its client's entity with a commission of
// composition 'R': a client that is only some other order's butcher agent does not count.
TEST_F(EmbeddedBilling, AButcherLoadListCountsOrdersWhoseOwnAgentIsTheClient)
{
    DialogScript dialogs;
    ModalScript modal;
    const auto executa = SqlTeste::Executa;
    executa(QStringLiteral("INSERT INTO NORVA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (9, 'REVENDA', 'R')"));
    // Client 102's entity is agent 30, a butcher.
    executa(QStringLiteral("INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO) "
                           "VALUES (30, 'PRIMOR', 'ACOUGUE PRIMOR EIRELI', 102, 9)"));
    struct Caso {
        int agenteDoPedido;
        int marchant;
    };
    TF_Faturamento& f = Tela();
    ASSERT_TRUE(BuscaAptosEVaiPara1001(f));
    for (const Caso& c : {Caso{20, 0}, Caso{30, 1}}) {
        executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = %1 WHERE SEQUENCIAL_PEDIDO = 2002").arg(c.agenteDoPedido));
        f.b_executaClick(nullptr);
        ASSERT_TRUE(VaiPara(1001)) << c.agenteDoPedido;
        EXPECT_EQ(f.Q_Romaneio.FieldByName(QStringLiteral("MARCHANT")).AsInteger(), c.marchant) << c.agenteDoPedido;
    }
    ExpectNoAdapterFailure();
}

// After billing: the invoices handed to the boleto step are all the load list's
// invoices, and the title numbers skip only the invoices in situation "I" (an invoice
// without a situation is never taken, as "SITUACAO <> 'I'" reads it).
TEST_F(EmbeddedBilling, FollowUpStatementsReadTheBilledInvoicesAsWritten)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    ASSERT_TRUE(BuscaAptosEVaiPara1001(f));
    FaturaRomaneioCorrenteDemo(f, dialogs);
    ASSERT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"), 1001), 2);

    const auto executa = SqlTeste::Executa;
    const double primeira = Numero(QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"), 1001);
    const double segunda = Numero(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"), 1001);
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL, SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(primeira));
    f.Q_Notas.Close();
    f.Q_Notas.ParamByName(QStringLiteral("sequencial_romaneio")).AsFloat(1001);
    f.Q_Notas.Open();
    EXPECT_EQ(f.Q_Notas.RecordCount(), 2); // also the invoice without an e-document

    const QString titulos = QStringLiteral(
        "SELECT MIN(T.NUMERO_TITULO) FROM NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT "
        "WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND RT.SEQUENCIAL_NOTA_SAIDA = :N");
    executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'X-1' WHERE SEQUENCIAL_TITULO_RECEBER IN "
                           "(SELECT SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (%1, %2))")
                .arg(primeira)
                .arg(segunda));
    f.Q_Atualiza_Nr_Titulo.ParamByName(QStringLiteral("ROMANEIO")).AsFloat(1001);
    f.Q_Atualiza_Nr_Titulo.ExecSQL();
    auto numero = [&](double nota) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(titulos);
        q.ParamByName(QStringLiteral("N")).AsFloat(nota);
        q.Open();
        return q.Fields[0].AsString();
    };
    const QString notaSegunda = QString::number(Numero(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), segunda));
    EXPECT_EQ(numero(primeira), QStringLiteral("X-1"));
    EXPECT_EQ(numero(segunda), notaSegunda + QStringLiteral("-1"));
    ExpectNoAdapterFailure();
}

// The other search tabs open on the stand-in: the authorised invoice of yesterday's
// load list is in the consultation of issued invoices.
// Choosing the second company (simplified manual shipping, no billing-date control) shows
// its shipping page while the tabs, the date panels and the dashboard keep what the show
// set for the first company: the shipping tab stays hidden (no tab selected) and the
// dashboard is not counted again; choosing the first again searches it, and the search
// counts the dashboard.
TEST_F(EmbeddedBilling, ChangingTheCompanyKeepsTheTabsAndDashboardTheShowSet)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    ASSERT_EQ(f.EmpresaSelecionada(), 1.0);
    ASSERT_FALSE(f.tbsExpedicao->TabVisible());
    ASSERT_TRUE(f.pnl_DataFaturamento->Visible());
    ASSERT_TRUE(f.Q_Painel.Active());
    ASSERT_EQ(f.Q_Painel.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1.0);
    const auto escolhe = [&](double codigo) {
        for (int linha = 0; linha < 5 && f.EmpresaSelecionada() != codigo; ++linha) f.combo_empresas->SelectRow(linha);
        return f.EmpresaSelecionada() == codigo;
    };
    ASSERT_TRUE(escolhe(2));
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
    EXPECT_FALSE(f.tbsExpedicao->TabVisible());
    EXPECT_FALSE(f.tbsRomaneio->TabVisible());
    EXPECT_EQ(f.tbsExpedicao->TabIndex(), -1);
    // The page shown is the shipping page, and no visible tab is selected.
    QTabWidget* abas = f.pgcPrincipal->Tabs();
    EXPECT_EQ(abas->currentWidget(), f.tbsExpedicao->Widget());
    EXPECT_TRUE(f.tbsExpedicao->Widget()->isVisible());
    EXPECT_FALSE(f.tbsFaturamento->Widget()->isVisible());
    EXPECT_FALSE(abas->isTabVisible(abas->currentIndex()));
    EXPECT_TRUE(f.edtPedidoExpedicao->Focused());
    EXPECT_TRUE(f.pnl_DataFaturamento->Visible());
    EXPECT_FALSE(f.pnl_dataFaturamentoOriginal->Visible());
    EXPECT_EQ(f.pnlTopoPrincipalFaturamento->Height(), 130);
    EXPECT_EQ(f.Q_Painel.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1.0);
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("faturamento_empresa_02.png")));

    ASSERT_TRUE(escolhe(1));
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
    EXPECT_EQ(abas->tabText(abas->currentIndex()), f.tbsFaturamento->Caption());
    EXPECT_TRUE(abas->isTabVisible(abas->currentIndex()));
    EXPECT_TRUE(f.Q_Romaneio.Active());
    ASSERT_TRUE(f.Q_Painel.Active());
    EXPECT_EQ(f.Q_Painel.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 1.0);
    ExpectNoAdapterFailure();
}

TEST_F(EmbeddedBilling, MdfeAndConsultationTabsSearchTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    f.pgcPrincipal->SelectTab(f.tbsMDFe);
    EXPECT_TRUE(f.Q_MDFe.Active());
    f.dtInicialConsulta->Date(agora_.DatePart() - 7);
    f.dtFinalConsulta->Date(agora_.DatePart());
    f.cbAutorizadasConsulta->Checked(true);
    f.pgcPrincipal->SelectTab(f.tbsConsulta);
    ASSERT_TRUE(f.Q_ConsultaNFe.Active());
    EXPECT_TRUE(f.Q_ConsultaNFe.Locate(QStringLiteral("NOTA_SAIDA"), Variant(1500.0)));
    ExpectNoAdapterFailure();
}

// The model and species columns of the billed invoices' grids: "Espécie" and "Modelo" of
// the consultation tab, "Mod" and "Esp" of "Documentos Inconsistentes", each as the grid
// shows it, for the seeded authorised invoice and for the two the billing package writes.
TEST_F(EmbeddedBilling, TheGridsShowTheModelAndSpeciesOfTheBilledInvoices)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    ASSERT_TRUE(BuscaAptosEVaiPara1001(f));
    f.Q_Romaneio.Edit();
    f.Q_Romaneio.FieldByName(QStringLiteral("SELECAO_EDOC")).AsInteger(1);
    f.Q_Romaneio.Post();
    dialogs.Expect(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
    f.b_faturar->Click();
    auto texto = [](TcxGridDBTableView& v, int linha, const char* campo) {
        TcxGridColumn* c = v.GetColumnByFieldName(QString::fromLatin1(campo));
        return c ? v.ViewData.Rows(linha)->DisplayTexts(c->Index()) : QStringLiteral("<sem coluna>");
    };

    f.dtInicialConsulta->Date(agora_.DatePart() - 7);
    f.dtFinalConsulta->Date(agora_.DatePart());
    f.cbAutorizadasConsulta->Checked(true);
    f.pgcPrincipal->SelectTab(f.tbsConsulta);
    TcxGridDBTableView& consulta = *f.cxDBTConsulta;
    ASSERT_GT(consulta.ViewData.RowCount(), 0);
    for (int i = 0; i < consulta.ViewData.RowCount(); ++i) {
        EXPECT_EQ(texto(consulta, i, "ESPECIE"), QStringLiteral("NFe")) << texto(consulta, i, "NOTA_SAIDA").toStdString();
        EXPECT_EQ(texto(consulta, i, "MODELO_DOCUMENTO"), QStringLiteral("55")) << texto(consulta, i, "NOTA_SAIDA").toStdString();
    }

    TF_DocumentosInconsistentes d;
    TQuery& q = *d.Q_DocumentosInconsistentes;
    HabilitaTrechosSQL(q, TF_DocumentosInconsistentes::Criterios(), false);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    q.Open();
    TcxGridDBTableView& v = *d.cxGrid1DBTableView1;
    QStringList notas;
    for (int i = 0; i < v.ViewData.RowCount(); ++i) {
        notas << texto(v, i, "numero_documento");
        EXPECT_EQ(texto(v, i, "modelo"), QStringLiteral("55")) << notas.last().toStdString();
        EXPECT_EQ(texto(v, i, "ESPECIE"), QStringLiteral("NFe")) << notas.last().toStdString();
    }
    EXPECT_EQ(notas, (QStringList{"1500", "1501", "1502"}));
    ExpectNoAdapterFailure();
}

} // namespace
