// The module's start-up, host exports and exception dialog, linked into the test
// with the scripted database behind "Data_Base".
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "edoc/common/ICuponsEdoc.h"
#include "edoc/common/U_TransferenciaExpedicaoCancelamento.h"
#include "edoc/manager/U_eDoc_CuponsNativo.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "billing/faturamento/U_Faturamento.h"
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/Db.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrids.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include "platform/ui/Languages.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/U_DataModule_Library.h"
#include "shell/U_Erro.h"
#include "module/U_Library.h"
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/ui/CxGrid.h"
#include "support/ScriptedDatabase.h"
#include "tests/billing/FaturamentoScript.h"
#include <gtest/gtest.h>

namespace {

// Loads the module's objects for one test and frees them after, as a host would.
class Module : public ::testing::Test {
protected:
    // The library is initialised first because the tests use DataModule_Library and the forms it
    // creates straight away; the scripted database then has to be in place before a test calls
    // Sync.
    void SetUp() override
    {
        InicializaBiblioteca();
        db_ = std::make_unique<ScopedScriptedDatabase>();
        // DBSync's look-up of the company's time zone: a state without one leaves the clock.
        Db().OnContaining(kFusoDaEmpresa).ReturnsNothing({"FUSO_HORARIO"});
    }
    // Undoes what outlives a test in the process. The time zone is reset because DBSync changes it
    // for the whole program. LibExit runs only while the data module exists, since one test has
    // already called it by then. DestroyComponents then frees what Application still owns, such as
    // the report look-up that LibExit leaves, and the global pointers are cleared so that the next
    // test doesn't find freed objects.
    void TearDown() override
    {
        SetProgramTimeZone(QTimeZone());
        db_.reset();
        if (DataModule_Library) LibExit();
        Application->DestroyComponents();
        F_PesquisaGlobal5Report = nullptr;
        F_Faturamento = nullptr;
        Application->OnException = nullptr;
    }
    ScriptedDatabase& Db() { return db_->db(); }
    // Adds one hand-over row. The order number goes into n_value, which decides the position of
    // the parameter, not the order of insertion.
    void Session(const QString& name, const Variant& value, double order)
    {
        Db().Table(QStringLiteral("NORVA.NORVA_SESSION"))
            .Insert({{QStringLiteral("name"), Variant(name)}, {QStringLiteral("c_value"), value}, {QStringLiteral("n_value"), Variant(order)}});
    }
    // Calls the export as a host does, passing the address of its own session handle; the module
    // works on that session.
    void Sync()
    {
        TDbHandle handle = db_->Handle();
        DBSync(nullptr, &handle, nullptr);
    }
    std::unique_ptr<ScopedScriptedDatabase> db_;
    // A fragment of the time-zone statement, shared so that a test can replace the empty answer
    // given in SetUp.
    static inline const QString kFusoDaEmpresa = QStringLiteral("FROM NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES");
};

// DBSync sets the workstation's clock to the zone of the session company's state, whatever
// the machine's: the company handed over is the one asked for.
TEST_F(Module, DBSyncSetsTheClockToTheCompanysStateZone)
{
    Session(QStringLiteral("*BDE*DEFAULT COMPANY"), Variant(QStringLiteral("5")), 1);
    // The answer is tied to company 5, so the expected offset appears only if the company in the
    // hand-over row reached the statement as a number.
    Db().OnContaining(kFusoDaEmpresa).WhenParam(QStringLiteral("empresa"), Variant(5.0)).Returns({"FUSO_HORARIO"}, {{Variant(QStringLiteral("-04:00"))}});
    Sync();
    EXPECT_EQ(ProgramUtcOffset(), QStringLiteral("-04:00"));
    EXPECT_EQ(ProgramNow().offsetFromUtc(), -4 * 3600);
}

TEST_F(Module, DBSyncTurnsTheHandOverRowsIntoParametersAndDeletesThemWithoutCommitting)
{
    // The rows go in out of order, with a Null and a repeated name. The parameters must come out
    // sorted by n_value, without the *BDE* prefix, the Null as an empty value and both LANGUAGE
    // lines kept.
    Session(QStringLiteral("*BDE*USER NAME"), Variant(QStringLiteral("JOAO")), 2);
    Session(QStringLiteral("*BDE*SERVER NAME"), Variant(Null), 1);
    Session(QStringLiteral("*BDE*LANGUAGE"), Variant(QStringLiteral("2")), 3);
    Session(QStringLiteral("*BDE*LANGUAGE"), Variant(QStringLiteral("3")), 4);
    Session(QStringLiteral("OUTRA_SESSAO"), Variant(QStringLiteral("fica")), 5);
    Db().StartTransaction(tiReadCommitted); // the host's own transaction: the module must not commit it
    Sync();
    EXPECT_EQ(DataModule_Library->Database1->Params.Lines(),
              (QStringList{QStringLiteral("SERVER NAME="), QStringLiteral("USER NAME=JOAO"), QStringLiteral("LANGUAGE=2"),
                           QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2); // the first LANGUAGE line
    // The delete is limited to the *BDE* names, which is why OUTRA_SESSAO is still in the table
    // below.
    ASSERT_NE(Db().Find(QStringLiteral("delete norva.norva_session where name like '*bde*%'")), nullptr);
    EXPECT_FALSE(Db().TransactionLog().contains(QStringLiteral("COMMIT")));
    EXPECT_TRUE(Db().InTransaction());
    ASSERT_EQ(Db().Table(QStringLiteral("NORVA.NORVA_SESSION")).Count(), 1);
    EXPECT_EQ(Db().Table(QStringLiteral("NORVA.NORVA_SESSION")).Value(0, QStringLiteral("name")).ToString(), QStringLiteral("OUTRA_SESSAO"));
    // Ends the transaction opened above in the host's place; the module has left it open.
    Db().Rollback();
}

TEST_F(Module, LanguageParameterChoosesTheDispatchersLanguage)
{
    // Only 1, 2 and 3 are expected to select themselves. Text that is no number, a number out of
    // range and a missing row all lead to language 1.
    const std::pair<Variant, int> cases[] = {{Variant(QStringLiteral("2")), 2}, {Variant(QStringLiteral("3")), 3},
                                             {Variant(QStringLiteral("1")), 1}, {Variant(QStringLiteral("x")), 1},
                                             {Variant(QStringLiteral("9")), 1}, {Variant(), 1}};
    for (const auto& [value, expected] : cases) {
        Db().Table(QStringLiteral("NORVA.NORVA_SESSION")).Clear();
        if (!value.IsEmpty()) Session(QStringLiteral("*BDE*LANGUAGE"), value, 1);
        // Starts each case from language 3, so that a 1 or a 2 can't be left over from the case
        // before.
        DataModule_Library->siLangDispatcher_Main->ActiveLanguage(3);
        Sync();
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), expected) << value.ToString().toStdString();
    }
    EXPECT_TRUE(DataModule_Library->Database1->Params.Lines().isEmpty()); // no rows: an empty parameter list
}

TEST_F(Module, ModalBillingScreenChecksTheServerClockExactlyToAnEighthOfADay)
{
    Sync();
    // The screen's own start-up statements are answered by the billing fixture, which
    // takes "Data_Base" over from here on.
    FaturamentoScript s(TDateTime(46372.5));
    // One second as a fraction of a day. The limit of 0.125 is three hours, or 10800 seconds:
    // exactly that much opens the screen, and 10801 seconds in either direction refuses it.
    const double second = 1.0 / 86400.0;
    struct Case {
        double offset;
        bool opens;
    };
    const Case cases[] = {{0.125, true}, {-0.125, true}, {0.125 + second, false}, {-0.125 - second, false}, {0, true}};
    for (const Case& c : cases) {
        // Moves only the server's clock; the workstation's stays at 46372.5, so the offset is
        // exactly the difference the screen measures.
        s.db->SetSysdate(TDateTime(46372.5 + c.offset));
        DialogScript dialogs;
        ModalScript modal;
        // Each case scripts just one outcome, the form or the message, so the wrong one turns up
        // as something unexpected.
        if (c.opens) modal.On(QStringLiteral("TF_Faturamento"), [](TForm&) { return mrOk; });
        else dialogs.Expect(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        executa_faturamento(nullptr, 1);
        EXPECT_EQ(F_Faturamento, nullptr) << c.offset; // freed after the modal showing in both cases
        EXPECT_EQ(modal.Shown().size(), c.opens ? 1 : 0) << c.offset;
    }
}

TEST_F(Module, NonModalBillingScreenNeverRefusesAndStaysAlive)
{
    Sync();
    FaturamentoScript s(TDateTime(46372.5));
    // 46380.0 - 46372.5 is 7.5 days, far beyond the limit at which the modal call refuses.
    s.db->SetSysdate(TDateTime(46380.0)); // days apart
    DialogScript dialogs;                 // no dialog may appear
    executa_faturamento(nullptr, 0);
    ASSERT_NE(F_Faturamento, nullptr);
    EXPECT_TRUE(F_Faturamento->Widget()->isVisible());
    EXPECT_EQ(F_Faturamento->Caption(), QStringLiteral("Faturamento de Saída"));
    EXPECT_NE(s.db->Find(QStringLiteral("sysdate")), nullptr); // the server time is read all the same
    F_Faturamento->Hide();
    delete F_Faturamento; // the application would free it at its end; the fixture's database goes first
}

TEST_F(Module, LibExitFreesItsObjectsAndLeavesTheReportLookup)
{
    ASSERT_NE(F_Erro, nullptr);
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    // Remembered before LibExit, to show afterwards that the pointer still holds the same object
    // and that Application owns it.
    TF_PesquisaGlobal5Report* report = F_PesquisaGlobal5Report;
    // The database goes before the library, in the same order as in TearDown, which then finds no
    // data module and skips LibExit.
    db_.reset();
    LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, report);
    EXPECT_TRUE(Application->Owns(report));
}

TEST_F(Module, TranslateShowsTheDatabasesTextAndKeepsTheTechnicalOne)
{
    Sync();
    Db().On(QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual"))
        .Returns({"MENSAGEM"}, {{Variant(QStringLiteral("O romaneio já foi faturado."))}});
    ModalScript modal;
    QString shown;
    // Plays the user while the dialog is open: it copies the text shown and presses the button.
    // The text has to be taken here, during the modal showing.
    modal.On(QStringLiteral("TF_Erro"), [&](TForm& f) {
        shown = static_cast<TF_Erro&>(f).Memo1->Text();
        static_cast<TF_Erro&>(f).SpeedButton1->Click();
        return mrOk;
    });
    // Goes through the application's handler, as an error from the event loop would: the original
    // text is sent as parameter 1, the answer fills the memo, and the original is kept as the
    // technical message.
    Application->HandleException(EDatabaseError(QStringLiteral("ORA-20001: ROMANEIO_FATURADO")));
    EXPECT_EQ(shown.trimmed(), QStringLiteral("O romaneio já foi faturado."));
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("ORA-20001: ROMANEIO_FATURADO"));
    EXPECT_EQ(Db().Find(QStringLiteral("mensagem_erro"))->Param(QStringLiteral("1")), Variant(QStringLiteral("ORA-20001: ROMANEIO_FATURADO")));

    // Copies both texts under their headings with CRLF line ends, the displayed one exactly as the
    // memo holds it, untrimmed.
    F_Erro->Copiarinformaestcnicas1Click(nullptr);
    EXPECT_EQ(Clipboard()->AsText(), QStringLiteral("****** Mensagem Exibida ******\r\n") + F_Erro->Memo1->Text() +
                                         QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\nORA-20001: ROMANEIO_FATURADO\r\n"));
}

TEST_F(Module, TranslateWithTheConnectionLostLetsThatFailureOutAndShowsNoDialog)
{
    Sync();
    // The translation itself needs the database, so with the connection gone the look-up fails
    // while another error is being handled.
    Db().On(QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual"))
        .Fails(QStringLiteral("ORA-03113: end-of-file on communication channel"));
    ModalScript modal; // any modal form is a failure
    // The handler itself raises the translation's failure...
    EXPECT_THROW(F_Erro->Translate(nullptr, EDatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"))), EDatabaseError);
    EXPECT_FALSE(modal.Shown().contains(QStringLiteral("TF_Erro")));
    // ...after keeping the technical text of the error it was handling.
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("ORA-03114: not connected to ORACLE"));
    // Through the application nothing leaves the event loop: the dialog stays hidden and
    // the program's own error box says what was raised.
    DialogScript dialogs;
    dialogs.ExpectContaining(QStringLiteral("ORA-03114: not connected to ORACLE"));
    EXPECT_NO_THROW(Application->HandleException(EDatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"))));
    EXPECT_FALSE(modal.Shown().contains(QStringLiteral("TF_Erro")));
}

TEST(ModuleRole, ThePasswordGoesQuotedAndWhatWouldEndTheQuotingIsRefused)
{
    // A space and a semicolon are accepted, since inside the double quotes they are part of the
    // password and don't end the statement.
    EXPECT_EQ(TDataModule_Library::ComandoSetRole(QStringLiteral("s3gr edo;x")),
              QStringLiteral("SET ROLE NORVA_USER IDENTIFIED BY \"s3gr edo;x\""));
    // Without a password the role is enabled as one that needs none.
    EXPECT_EQ(TDataModule_Library::ComandoSetRole(QString()), QStringLiteral("SET ROLE NORVA_USER"));
    // A double quote would close the quoting and let the rest be read as SQL; line breaks are
    // refused as well. The message must not repeat the refused value, because it may end up on a
    // screen.
    for (const QString& ruim : {QStringLiteral("a\" OR x"), QStringLiteral("a\nb"), QStringLiteral("a\rSET ROLE ALL")}) {
        try {
            TDataModule_Library::ComandoSetRole(ruim);
            ADD_FAILURE() << "accepted: " << ruim.toStdString();
        } catch (const EDatabaseError& e) {
            if (!ruim.isEmpty()) EXPECT_FALSE(e.Message().contains(ruim));
        }
    }
}

TEST_F(Module, AbortShowsNothing)
{
    Sync();
    ModalScript modal; // any modal form would be unexpected
    // EAbort is the silent exception: it ends an operation without a dialog, and its text isn't
    // sent for translation either.
    Application->HandleException(EAbort());
    EXPECT_TRUE(modal.Shown().isEmpty());
    EXPECT_TRUE(Db().Executed().empty() || !Db().Find(QStringLiteral("mensagem_erro")));
}

TEST_F(Module, AccountingErrorsAreRecordedListedAndClearedWithoutTheErrorDialog)
{
    Sync();
    // Planted so that the end of the test can show that the accounting path leaves the error
    // dialog's technical text alone.
    F_Erro->sMensagemTecnica = QStringLiteral("erro anterior");
    Db().OnContaining(QStringLiteral("PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia")).Affects(0);
    Db().OnContaining(QStringLiteral("FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO I"))
        .Returns({"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO", "DESCRICAO"},
                 {{Variant(1), Variant(TDateTime(46372.0)), Variant(QStringLiteral("NF 10")), Variant(QStringLiteral("NF")),
                   Variant(QStringLiteral("10")), Variant(QStringLiteral("Conta não encontrada")), Variant(QStringLiteral("Conta não encontrada"))}});
    Db().OnContaining(QStringLiteral("PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia")).Affects(1);
    // The company and its name are statements of the list form, not of the error handling; they
    // must be answered for the form to open.
    Db().OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1)}});
    Db().OnContaining(QStringLiteral("FROM NORVA_FIS.EMPRESA")).Returns({"NOME"}, {{Variant(QStringLiteral("Frigorífico Demo"))}});
    ModalScript modal;
    QString rodape;
    modal.On(QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"), [&](TForm& f) {
        // The footer is read while the form is showing, when its rows are loaded; the form is not
        // used after the modal call.
        rodape = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f).cxGrid1DBTableView1->DataController.Summary.FooterSummaryTexts(0);
        return mrOk;
    });
    // The CTB_ONLINE marker in the text sends the error to the inconsistency list in place of the
    // usual dialog.
    Application->HandleException(Exception(QStringLiteral("ORA-20999: CTB_ONLINE conta 3.1.1 sem saldo")));
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_ProcessarContabilizacaoInconsistencia")});
    EXPECT_EQ(rodape, QStringLiteral("Total:1")); // the footer counts the listed rows
    const auto* clear = Db().Find(QStringLiteral("zera_inconsistencia"));
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->SQL.contains(QLatin1String("DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;")));
    // The order matters: the error is recorded first, then listed, and the table is cleared last.
    // Clearing earlier would leave nothing to list.
    EXPECT_LT(Db().Find(QStringLiteral("grava_inconsistencia"))->Index, clear->Index);
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("erro anterior"));
    EXPECT_EQ(Db().Find(QStringLiteral("mensagem_erro")), nullptr);
}

TEST_F(Module, AccountingMarkerIsCaseSensitive)
{
    Sync();
    Db().On(QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual")).Returns({"MENSAGEM"}, {{Variant(QStringLiteral("x"))}});
    ModalScript modal;
    modal.On(QStringLiteral("TF_Erro"), [](TForm&) { return mrOk; });
    // The same marker in lower case is an ordinary error: it is translated and shown in TF_Erro,
    // and nothing is recorded as an inconsistency.
    Application->HandleException(Exception(QStringLiteral("ctb_online em minúsculas")));
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_Erro")});
    EXPECT_EQ(Db().Find(QStringLiteral("grava_inconsistencia")), nullptr);
}

TEST_F(Module, TraduzMensagemErroFallsBackToTheTextForABlankAnswer)
{
    Sync();
    // Two answers in sequence for the same statement. The first holds only spaces and counts as no
    // translation, so the caller gets its own text back; the second is returned as it is.
    Db().On(QStringLiteral("select norva.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"))
        .Returns({"MENSAGEM"}, {{Variant(QStringLiteral("   "))}})
        .Then()
        .Returns({"MENSAGEM"}, {{Variant(QStringLiteral("Cliente bloqueado."))}});
    EXPECT_EQ(TraduzMensagemErro(QStringLiteral("ORA-20010: X")), QStringLiteral("ORA-20010: X"));
    EXPECT_EQ(TraduzMensagemErro(QStringLiteral("ORA-20010: X")), QStringLiteral("Cliente bloqueado."));
}

} // namespace

namespace {

TEST_F(Module, BrowseScreensPrintTheirGridsThroughTheListingReport)
{
    // The printing routine is a hook filled at the module's start; calling it unfilled would
    // raise, so the test stops here in that case.
    ASSERT_TRUE(static_cast<bool>(ImprimeListagemGrade));
    // The report asks for the company's logo, and an empty answer lets it print without one.
    Db().OnContaining(QStringLiteral("LOGOTIPO")).ReturnsNothing({"LOGOTIPO"});
    TMemTable tabela;
    tabela.FieldDefs.Add(QStringLiteral("NOME"), ftString, 40);
    tabela.CreateDataSet();
    tabela.AppendRecord({Variant(QStringLiteral("Chapecó"))});
    TDataSource ds(&tabela);
    // The cast picks the constructor that takes an owner. The form is declared after the table and
    // the data source, so it and its grid are destroyed before the data they show.
    TForm tela(static_cast<TComponent*>(nullptr));
    auto* grid = new TDBGrid(&tela);
    grid->Parent(&tela);
    grid->DataSource(&ds);
    grid->Columns.Add(QStringLiteral("NOME"), QStringLiteral("Cidade"), 120);
    QString titulo;
    int paginas = 0;
    // Takes the place of the preview window: it prepares the report to count its pages and looks
    // through the bands for the title label. The lambda refers to local variables, so the hook
    // must be removed before the test ends.
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        paginas = r.Prepare();
        for (const auto& band : r.Bands())
            if (auto* l = dynamic_cast<TRpLabel*>(band->FindPrintable(QStringLiteral("QRLabel1")))) titulo = l->Caption;
    });
    // The request only points at the form and the grid, so both must stay alive until the printing
    // call returns.
    TPedidoListagem pedido;
    pedido.Tela = &tela;
    pedido.Grid = grid;
    pedido.Titulo = QStringLiteral("Listagem Cidades");
    ImprimeListagemGrade(pedido);
    TRpReport::SetPreviewHook(nullptr);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(titulo, QStringLiteral("Listagem Cidades"));
}

} // namespace

// ---- the library's connections

namespace {
// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
    // The members are initialised in the order of their declaration, so the old value and whether
    // there was one are both read before the constructor's body overwrites the variable.
    QByteArray name, old;
    bool had;
    ScopedEnv(const char* n, const QByteArray& value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) { qputenv(n, value); }
    // An empty value and a missing variable differ, so one that was not set is removed, not set to
    // empty.
    ~ScopedEnv() { had ? qputenv(name.constData(), old) : qunsetenv(name.constData()); }
};
} // namespace

TEST_F(Module, FireDacConnectionWorksOnTheHostsSession)
{
    Sync();
    TFDQuery q;
    // The query borrows the connection; DataModule_Library goes on owning it.
    q.Connection(DataModule_Library->FDConnection1.get());
    Db().OnContaining(QStringLiteral("FROM NORVA_PDV.PDV")).Returns({"N"}, {{2.0}});
    q.Open(QStringLiteral("SELECT COUNT(*) N FROM NORVA_PDV.PDV"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 2);
    // Attached means that the connection runs on the session the host handed over. That is why a
    // row scripted there is found without a login.
    EXPECT_TRUE(DataModule_Library->FDConnection1->Attached());
    EXPECT_TRUE(Db().Logins().empty());                        // no login of its own
    EXPECT_EQ(Db().Count(QStringLiteral("SET ROLE")), 0);      // nor a set-up: the session has it
}

TEST_F(Module, ConnectionFromTheParametersLogsInWithTheSettingsAndSetsTheSessionUp)
{
    // The two passwords come from the environment, not from the hand-over rows: the first is for
    // the login, the second for enabling the role.
    ScopedEnv password("NORVA_DB_PASSWORD", "adm1n99");
    ScopedEnv role("NORVA_ROLE_PASSWORD", "ROLEPASS0123456789ABCDEFGHIJK");
    Session(QStringLiteral("*BDE*USER NAME"), Variant(QStringLiteral("norva$admin")), 1);
    Session(QStringLiteral("*BDE*SERVER NAME"), Variant(QStringLiteral("NORVA_PRD")), 2);
    Session(QStringLiteral("*BDE*DEFAULT COMPANY"), Variant(QStringLiteral("5")), 3);
    Session(QStringLiteral("*BDE*LANGUAGE"), Variant(QStringLiteral("1")), 4);
    Sync();
    // Registers the login that the scripted server accepts; it must match the user from the rows
    // and the password from the environment.
    Db().AddUser(QStringLiteral("norva$admin"), QStringLiteral("adm1n99"));
    Db().OnContaining(QStringLiteral("SET ROLE NORVA_USER")).Affects(0);
    Db().OnContaining(QStringLiteral("NORVA.SET_NLS_PARAMETERS")).Affects(0);
    Db().OnContaining(QStringLiteral("NORVA.PKG_NORVA.SET_EMPRESA")).Affects(0);
    std::unique_ptr<TFDConnection> c =
        DataModule_Library->NewConnectionFromParams({QStringLiteral("BLOB SIZE=32768"), QStringLiteral("BLOBS TO CACHE=32768")});
    // The list has an order of its own, not that of the rows: the server comes before the user
    // although its row has the higher number. The password is put in, LANGUAGE is left out, and
    // the caller's extra lines follow at the end.
    EXPECT_EQ(c->Params.Lines(),
              (QStringList{QStringLiteral("SERVER NAME=NORVA_PRD"), QStringLiteral("USER NAME=norva$admin"),
                           QStringLiteral("PASSWORD=adm1n99"), QStringLiteral("DEFAULT COMPANY=5"),
                           QStringLiteral("BLOB SIZE=32768"), QStringLiteral("BLOBS TO CACHE=32768")}));
    // Building the connection doesn't open it; login and session set-up happen in Open.
    EXPECT_FALSE(c->Connected());
    c->Open();
    // Unlike FDConnection1, this connection has a session of its own, so the role, the language
    // settings and the company must be set up again on it.
    EXPECT_FALSE(c->Attached());
    ASSERT_EQ(Db().Logins().size(), 1u);
    EXPECT_TRUE(Db().Logins()[0].second);
    const ExecutedStatement* setRole = Db().Find(QStringLiteral("SET ROLE"));
    ASSERT_NE(setRole, nullptr);
    EXPECT_EQ(setRole->SQL, QStringLiteral("SET ROLE NORVA_USER IDENTIFIED BY \"ROLEPASS0123456789ABCDEFGHIJK\""));
    ASSERT_NE(Db().Find(QStringLiteral("NORVA.SET_NLS_PARAMETERS")), nullptr);
    // The company was handed over as the text "5" and has to arrive as a number.
    EXPECT_EQ(Db().FindLast(QStringLiteral("SET_EMPRESA"))->Param(QStringLiteral("empresa")), Variant(5.0));
}

TEST_F(Module, RefusedRoleOrLoginNeverShowsTheSecrets)
{
    ScopedEnv password("NORVA_DB_PASSWORD", "adm1n99");
    ScopedEnv role("NORVA_ROLE_PASSWORD", "ROLEPASS0123456789ABCDEFGHIJK");
    Sync();
    // The server's message is made to contain the role's password, so the test proves that it is
    // taken out while the ORA code at the start is kept.
    Db().OnContaining(QStringLiteral("SET ROLE NORVA_USER"))
        .Fails(QStringLiteral("ORA-01979: missing or invalid password for role 'NORVA_USER' (ROLEPASS0123456789ABCDEFGHIJK)"));
    auto c = DataModule_Library->NewConnectionFromParams();
    try {
        c->Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("ORA-01979"))) << e.what();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("ROLEPASS"))) << e.what();
    }
    EXPECT_FALSE(c->Connected());  // a failed set-up fails the login

    // The server now expects another password than the one in the environment, so this login is
    // refused.
    Db().AddUser(QStringLiteral("norva$admin"), QStringLiteral("outra"));
    auto refused = DataModule_Library->NewConnectionFromParams();
    try {
        refused->Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(e.Message().contains(QStringLiteral("adm1n99"))) << e.what();
    }
}

// The module's start gives the order browser's load-list builders the shipping check of
// a list's clients, without which a list that needs it cannot be sent.
TEST_F(Module, TheLoadListBuildersGetTheShippingChecksOfTheirClients)
{
    // The hook is filled during SetUp; the cast only asks whether a function is there and doesn't
    // call it.
    EXPECT_TRUE(static_cast<bool>(TF_AdicionaPedidoRomaneio::ConsultaClientesSefaz));
}

// The module's start lends shipping's transfer form to the NF-e cancellation dialog of the
// e-document floor below it: the dialog's transfer shows that form with the invoice's
// order and the destination; without the loan the dialog says the transfer is unavailable.
TEST_F(Module, TheCancellationMovesTheShippedBoxesOnShippingsTransferForm)
{
    TComponent dono;
    // The form looks for composed and similar products of the origin order: none.
    Db().OnDataSet(QStringLiteral("Q_Verifica_Composto")).ReturnsNothing({"ROMANEIO_COMPOSICAO", "COMPOSICAO_VIRTUAL"});
    Db().OnDataSet(QStringLiteral("Q_Verifica_Similar")).ReturnsNothing({"1"});
    // Both orders are found, and neither has shipped boxes.
    Db().OnContaining(QStringLiteral("SELECT c.razao_social, p.codigo_empresa FROM NORVA_VEN.PEDIDO p"))
        .Returns({"RAZAO_SOCIAL", "CODIGO_EMPRESA"}, {{Variant(QStringLiteral("Cliente Demo")), Variant(1.0)}});
    Db().OnContaining(QStringLiteral("FROM NORVA_VEN.ITEM_PEDIDO_LOTE")).ReturnsNothing({"1"});
    {
        ModalScript modal;
        QString pedidos;
        // Reads the two order fields while the form is open and closes it with mrOk, without
        // moving a box.
        modal.On(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [&](TForm& form) {
            auto& t = dynamic_cast<TF_ExportacaoProdutosExpedidos&>(form);
            pedidos = t.nedtPedOrigem->Text() + QStringLiteral(">") + t.nedtPedDestino->Text();
            return mrOk;
        });
        // Transfere reports whether the origin order ended up without boxes, not which button
        // closed the form. The scripted lots are empty, so the answer is true.
        EXPECT_TRUE(AbreTransferenciaExpedicaoCancelamento(&dono)->Transfere(3001, 4100)) << "no box remained on the origin";
        EXPECT_EQ(pedidos, QStringLiteral("3001>4100"));
    }
    // An empty function takes the loan back, which brings about the case of a program that has no
    // shipping form.
    RegistraTransferenciaExpedicaoCancelamento({});
    try {
        AbreTransferenciaExpedicaoCancelamento(&dono);
        ADD_FAILURE() << "a transfer without shipping's form";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A transferência de produtos expedidos não está disponível."));
    }
    // Registers the form again after the empty registration above, so that later callers in the
    // same process find it.
    RegistraExportacaoProdutosCancelamento();
}

// The module's start lends the manager screen's coupon work to the native screen, which
// does not include the manager's: each native screen gets a worker of its own.
TEST_F(Module, TheNativeScreensCouponsGoToAManagerScreenLentAtTheStart)
{
    auto primeiro = CriaCuponsEdoc();
    auto segundo = CriaCuponsEdoc();
    ASSERT_NE(primeiro, nullptr);
    ASSERT_NE(segundo, nullptr);
    EXPECT_NE(primeiro.get(), segundo.get());
    // Removes the factory: asking for a worker must then raise a readable message, not return a
    // null pointer.
    RegistraCuponsEdoc({});
    try {
        CriaCuponsEdoc();
        ADD_FAILURE() << "coupons without the manager screen";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("As operações de cupons não estão disponíveis."));
    }
    // Restores the factory that the test took away.
    RegistraCuponsManagerEdoc();
}

// The inconsistency list behaves as the module's "5" single screens: the current form
// is recorded at show and cleared when it goes, and Esc closes it through Sair.
TEST(AccountingInconsistencies, TheListRecordsTheCurrentFormAndEscClosesIt)
{
    // This test doesn't use the Module fixture, so it brings its own database and answers the
    // form's three statements itself.
    ScopedScriptedDatabase db;
    db->OnContaining(QStringLiteral("FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO I"))
        .Returns({"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO", "DESCRICAO"}, {});
    db->OnContaining(QStringLiteral("Get_Empresa")).Returns({"EMPRESA"}, {{Variant(1)}});
    db->OnContaining(QStringLiteral("FROM NORVA_FIS.EMPRESA")).Returns({"NOME"}, {{Variant(QStringLiteral("Frigorífico Demo"))}});
    DialogScript dialogs;
    // The variable is global; emptying it first makes sure that the name found below was written
    // by this form's Show.
    FormularioAtual.clear();
    auto* f = new TF_ProcessarContabilizacaoInconsistencia(Application);
    int saiu = 0;
    // Wraps the button's own handler to count the calls and then passes them on; without passing
    // them on, Esc would no longer close the form.
    const TNotifyEvent fecha = f->B_Sair->OnClick;
    f->B_Sair->OnClick = [&](TObject* s) {
        ++saiu;
        fecha(s);
    };
    f->Show();
    EXPECT_EQ(FormularioAtual, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SendKey(f, VK_ESCAPE);
    EXPECT_EQ(saiu, 1);
    EXPECT_FALSE(static_cast<TControl*>(f)->Visible());
    // Freeing, not hiding, is what clears the current form's name here; f must not be used after
    // this.
    f->Free();
    EXPECT_TRUE(FormularioAtual.isEmpty());
}
