// Billing screen: the dashboard counts and their document lists, the billing-date
// control (state shown, opening, closing) and the auto-search tick.
#include "billing/faturamento/U_Faturamento.h"
#include "tests/billing/FaturamentoScript.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_DocumentosInconsistentes.h"
#include "support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The company list the screen opens at its creation.
inline void EmpresasRespondem(ScriptedDatabase& db)
{
    // The rule is tied to a fragment of the statement text, and the values follow the column names
    // given before them. Two rows are scripted, one company with code 1 and the entry "<Todas>"
    // with code 0.
    db.OnContaining(QStringLiteral("FROM NORVA_FIS.EMPRESA E")).Returns({"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CODIGO_PAIS"},
                                                                        {{1, QStringLiteral("(01) FRIGORIFICO"), 55},
                                                                         {0, QStringLiteral("<Todas>"), 55}});
}

// The screen over the scripted database, with dialogs and modal forms scripted.
struct Tela {
    // Declaration order matters. The database is built before the screen, because Cria needs it,
    // and it is destroyed after the screen. f has to come after tela, since members are
    // initialised in declaration order and f binds to *tela.
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> tela;
    // Shorthand for the screen that tela owns. The reference dangles once the destructor has reset
    // tela, so nothing may use it after that.
    TF_Faturamento& f;
    Tela() : tela(Cria(db)), f(*tela) {}
    ~Tela()
    {
        // Destroying the screen may run statements that a test has not scripted, so unmatched ones
        // are allowed first and the screen is then released while the database and the dialog
        // scripts still exist.
        db->AllowUnmatched(true);
        tela.reset();
    }
    // The screen's start-up is not under test here.
    static std::unique_ptr<TF_Faturamento> Cria(ScopedScriptedDatabase& db)
    {
        // Static, because it runs inside the constructor's initialiser list, when the object is
        // only partly built. It therefore gets the database as a parameter instead of relying on
        // the other members.
        db->AllowUnmatched(true);
        EmpresasRespondem(db.db());
        auto f = std::make_unique<TF_Faturamento>(Application);
        // From here on unmatched statements are no longer allowed, so a test has to script what
        // its own actions run. The log is emptied as well, so that Count and Find do not see the
        // start-up statements.
        db->AllowUnmatched(false);
        db->ClearLog();
        return f;
    }
};

// A function, not a constant: the date routines are not ready during static initialisation.
TDateTime kData() { return EncodeDate(2024, 5, 13); }

// The dashboard row and the control row of the billing date, answered by script.
void PainelResponde(ScriptedDatabase& db, std::vector<Variant> contagens)
{
    // The same fragment, with its trailing comma, is what the tests pass to Count and Find to
    // recognise the dashboard statement. contagens becomes a single row, so it must hold nine
    // values in the order of the columns: eight counts and then the connected user.
    db.OnContaining(QStringLiteral("QTD_FATURADA,"))
        .Key(QStringLiteral("painel"))
        .Returns({"QTD_FATURADA", "QTD_AUTORIZADA", "QTD_DIGITACAO", "QTD_PROCESSAMENTO", "QTD_CONTINGENCIA",
                  "QTD_ANTERIORES", "QTD_DENEGADA", "QTD_CANCELADA", "USUARIO_CONECTADO"},
                 {contagens});
}

// These ten names pair by position with the ten values built in LinhaControle. Adding or moving a
// column here means changing that row in the same way.
const std::vector<Col> kColunasControle = {"ID_CONTROLE_DATA_FATURAMENTO", "CODIGO_EMPRESA", "DATA_FATURAMENTO",
                                           "USUARIO_ABERTURA", "DATA_ABERTURA", "USUARIO_FECHAMENTO",
                                           "DATA_FECHAMENTO", "SITUACAO", "DESC_ABERTURA", "DESC_FECHAMENTO"};

// Builds the row set for one situation. The opening and closing users, dates and texts are filled
// in whatever the situation is, so a test can tell what the screen takes from the row from what it
// derives from SITUACAO.
ScriptRows LinhaControle(const QString& situacao)
{
    // An empty text stands for a date that has no control row at all, which is a different case
    // from a row with an unknown situation such as "X".
    if (situacao.isEmpty()) return {};
    return {{1.0, 1.0, kData(), QStringLiteral("ANA"), kData(), QStringLiteral("BETO"), kData(), situacao,
             QStringLiteral("ANA 13/05/2024 07:00:00"), QStringLiteral("BETO 13/05/2024 19:00:00")}};
}

// The control row of the date: one situation, or one per call (the last repeats).
ScriptRule& ControleResponde(ScriptedDatabase& db, const QStringList& situacoes)
{
    // Builds one rule with a chain of answers. With "P" and "A", the first execution gets a row in
    // situation P, the second one in A, and later ones stay on A. The list needs at least one
    // entry, or the rule has no answer.
    ScriptRule& r = db.OnContaining(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO")).Key(QStringLiteral("controle"));
    for (int i = 0; i < situacoes.size(); ++i) {
        // Then() separates one answer from the next, so it is skipped before the first. Three
        // situations give two calls to it.
        if (i > 0) r.Then();
        r.Returns(kColunasControle, LinhaControle(situacoes[i]));
    }
    return r;
}

// Convenience form for a situation that does not change. An empty text still makes a list of one
// entry, whose answer is an empty row set, so the statement counts as scripted.
ScriptRule& ControleResponde(ScriptedDatabase& db, const QString& situacao)
{
    return ControleResponde(db, QStringList{situacao});
}

// The eight counts all differ, so a label bound to the wrong column shows a wrong number instead
// of passing by chance.
std::vector<Variant> Contagens() { return {3, 2, 1, 4, 5, 6, 7, 8, QStringLiteral("TESTE")}; }

// The date typed in the control edit (which refreshes the dashboard and the control row).
void PoeData(Tela& t, TDateTime d = kData())
{
    // Setting the date is an action and not just preparation: it runs the dashboard statement and
    // the control statement at once. Both rules must be scripted before this call.
    t.f.AdrockDateTimeEdit3_new->Date(d);
}

// The usual start of a test: the dashboard's counts, the date's control row in one
// situation (empty: no row) and the date typed in the control edit.
void ComData(Tela& t, const QString& situacao)
{
    // The two rules come before the date because typing the date runs both statements, and the
    // screen no longer accepts unmatched ones. When this returns, the log already holds one round
    // of them.
    PainelResponde(t.db.db(), Contagens());
    ControleResponde(t.db.db(), situacao);
    PoeData(t);
}

} // namespace

// ------------------------------------------------------------------ dashboard

TEST(Painel, CountsOfTheTypedDateAndTheChosenCompany)
{
    // ComData has already run the dashboard statement once through the typed date. The log is
    // cleared before the click, so the count of 1 below belongs to the button alone.
    Tela t;
    ComData(t, QString());
    t.db->ClearLog();
    t.f.btnAtualizar->Click();
    ASSERT_EQ(t.db->Count(QStringLiteral("QTD_FATURADA,")), 1) << "Atualizar refreshes the dashboard only";
    EXPECT_EQ(t.db->Count(QStringLiteral("CONTROLE_DATA_FATURAMENTO")), 0);
    // The count above has proved that there is exactly one such statement, so Find returns the one
    // that the button ran and the pointer needs no check of its own.
    const ExecutedStatement* st = t.db->Find(QStringLiteral("QTD_FATURADA,"));
    EXPECT_EQ(st->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
    EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), t.f.EmpresaSelecionada());
    // The expected captions are the values of Contagens() by column: QTD_FATURADA is 3,
    // QTD_AUTORIZADA is 2, QTD_DIGITACAO is 1, and so on up to QTD_CANCELADA with 8.
    EXPECT_EQ(t.f.DBTXT_Faturadas->Caption(), QStringLiteral("3"));
    EXPECT_EQ(t.f.DBTXT_Autorizadas->Caption(), QStringLiteral("2"));
    EXPECT_EQ(t.f.DBTXT_Digitacao->Caption(), QStringLiteral("1"));
    EXPECT_EQ(t.f.DBTXT_Processamento->Caption(), QStringLiteral("4"));
    EXPECT_EQ(t.f.DBTXT_Contingencia->Caption(), QStringLiteral("5"));
    EXPECT_EQ(t.f.DBTXT_Anteriores->Caption(), QStringLiteral("6"));
    EXPECT_EQ(t.f.DBTXT_Denegadas->Caption(), QStringLiteral("7"));
    EXPECT_EQ(t.f.DBTXT_Canceladas->Caption(), QStringLiteral("8"));
    EXPECT_EQ(t.f.pnl_anteriores->Hint(), QStringLiteral("Clique aqui para visualizar as Contingências Anteriores"));
    EXPECT_EQ(t.f.lbl_contingencia->Caption(), QStringLiteral("Contingências"));
}

TEST(Painel, CountsFollowTheNormalAndContingencyRulesOfTheStatement)
{
    Tela t;
    ComData(t, QString());
    // No click is needed, since the typed date has already put the statement in the log. The text
    // is normalised and put in lower case so that layout and letter case do not matter. The
    // fragments below that end in a qtd_ name tie each condition to its own count.
    const QString sql = ScriptedDatabase::Normalize(t.db->FindLast(QStringLiteral("QTD_FATURADA,"))->SQL).toLower();
    // Billed invoices: billed orders in normal form on the date, whatever the e-document says.
    EXPECT_TRUE(sql.contains(QStringLiteral("pe.situacao = 'f' and nf.forma_emissao = 1 and ns.data_saida = :data_faturamento then 1 end), 0) qtd_faturada")));
    // The comparison is strictly "before the date". With 13/05/2024 typed, a pending contingency
    // document that left on 12/05/2024 counts as an earlier one, while one that left on 13/05/2024
    // does not.
    EXPECT_TRUE(sql.contains(QStringLiteral("nf.situacao = 'p' and nf.forma_emissao in (2, 3, 4, 5) and ns.data_saida < :data_faturamento then 1 end), 0) qtd_anteriores")));
    EXPECT_TRUE(sql.contains(QStringLiteral("nf.situacao = 'c' and ns.data_saida = :data_faturamento then 1 end), 0) qtd_cancelada")));
    EXPECT_TRUE(sql.contains(QStringLiteral("ns.origem = 'a'")));
}

TEST(Painel, AFailingCountLeavesThePanelsEmpty)
{
    // The dashboard is filled first and the 3 is asserted, so that the empty caption at the end
    // can only come from the failed refresh and not from a screen that never showed anything.
    Tela t;
    ComData(t, QString());
    ASSERT_EQ(t.f.DBTXT_Faturadas->Caption(), QStringLiteral("3"));
    // This later rule for the same fragment takes over from the one scripted in ComData, so the
    // next refresh fails.
    t.db->OnContaining(QStringLiteral("QTD_FATURADA,")).Fails(QStringLiteral("ORA-00942: table or view does not exist"));
    // The database error has to reach the caller of the click. The query must also be left closed,
    // because an open one would go on showing the counts of the previous refresh as if they were
    // current.
    EXPECT_THROW(t.f.btnAtualizar->Click(), EDatabaseError);
    EXPECT_FALSE(t.f.Q_Painel.Active());
    EXPECT_EQ(t.f.DBTXT_Faturadas->Caption(), QString());
}

namespace {

// One panel code with the criteria that must be switched on for it. A criterion missing from
// ligados is expected to be switched off, so the set has to be complete for its code.
struct CasoPainel {
    const char* codigo;
    std::set<QString> ligados;
};

// CO and COA differ in one entry: CO takes the date criterion, COA puts the criterion for earlier
// contingencies in its place. F carries no criterion on the document's status. X is a code that no
// panel has and switches nothing on.
const std::vector<CasoPainel> kCasosPainel = {
    {"F", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"}},
    {"A", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-AUTORIZADO"}},
    {"DI", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DIGITACAO"}},
    {"P", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-PROCESSAMENTO"}},
    {"CO", {"CRITERIO-DATA-SAIDA", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"}},
    {"COA", {"CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"}},
    {"D", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DENEGADO"}},
    {"C", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-CANCELADA"}},
    {"X", {}},
};

// Fifteen columns, matched by position with the fifteen values in UmDocumento.
const std::vector<Col> kColunasDocumentos = {"MODELO_DOCUMENTO", "ESPECIE", "SERIE", "NOTA_SAIDA", "SEQUENCIAL_ROMANEIO",
                                             "DESC_SITUACAO", "DESC_FORMA_EMISSAO", "REENTREGA", "CODIGO_DESTINATARIO",
                                             "NOME_DESTINATARIO", "DATA_EMISSAO", "NOTAS_FISCAIS", "NOTAS_IMPRESSAS",
                                             "MENOR_DATA", "MAIOR_DATA"};

// Scripts the statement behind the document list, recognised by a function call in its text. The
// number of rows decides the course of the click: with one row the list is shown, with none the
// screen gives a message and aborts.
ScriptRule& DocumentosRespondem(ScriptedDatabase& db, ScriptRows linhas)
{
    return db.OnContaining(QStringLiteral("NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO)"))
        .Key(QStringLiteral("documentos"))
        .Returns(kColunasDocumentos, std::move(linhas));
}

// One row is enough to make the list open. The tests here check the statement and the form, not
// these values.
ScriptRows UmDocumento()
{
    return {{QStringLiteral("55"), QStringLiteral("NFE"), 1, 1001, 77, QStringLiteral("Autorizada"), QStringLiteral("Normal"),
             QStringLiteral("Não"), 5, QStringLiteral("CLIENTE"), kData(), 1, 1, kData(), kData()}};
}

// The panel click of a code (through its text), or the routine for a code no panel has.
void ClicaPainel(TF_Faturamento& f, const QString& codigo)
{
    // The map is rebuilt on each call because it holds pointers to the controls of the screen
    // passed in, and the tests create a new screen for each case.
    const std::map<QString, TDBText*> textos = {
        {QStringLiteral("F"), f.DBTXT_Faturadas},     {QStringLiteral("A"), f.DBTXT_Autorizadas},
        {QStringLiteral("DI"), f.DBTXT_Digitacao},    {QStringLiteral("P"), f.DBTXT_Processamento},
        {QStringLiteral("CO"), f.DBTXT_Contingencia}, {QStringLiteral("COA"), f.DBTXT_Anteriores},
        {QStringLiteral("D"), f.DBTXT_Denegadas},     {QStringLiteral("C"), f.DBTXT_Canceladas}};
    // X is not in the map, so it goes straight to ExibeDocumentosPainel. The eight other codes go
    // through the click handler of their text, which tests the link between control and code too.
    auto it = textos.find(codigo);
    if (it != textos.end()) it->second->Click();
    else f.ExibeDocumentosPainel(codigo);
}

} // namespace

TEST(Painel, EachPanelSwitchesOnItsOwnCriteria)
{
    // Each case gets its own screen and scripted database, so rules, log entries and dialogs of
    // one code cannot affect the next.
    for (const CasoPainel& caso : kCasosPainel) {
        SCOPED_TRACE(caso.codigo);
        Tela t;
        PainelResponde(t.db.db(), Contagens());
        ControleResponde(t.db.db(), QString());
        PoeData(t);
        DocumentosRespondem(t.db.db(), UmDocumento());
        // The handler runs during the click. Without this flag, a list that never opened would
        // skip the checks inside the handler and the case could still pass.
        bool mostrou = false;
        t.modal.On(QStringLiteral("TF_DocumentosInconsistentes"), [&](TForm& form) {
            mostrou = true;
            // The cast is to a reference, so a form of another type raises std::bad_cast instead
            // of giving a null pointer.
            EXPECT_TRUE(dynamic_cast<TF_DocumentosInconsistentes&>(form).Q_DocumentosInconsistentes->Active());
            return mrCancel;
        });
        ClicaPainel(t.f, QString::fromLatin1(caso.codigo));
        EXPECT_TRUE(mostrou);
        const ExecutedStatement* st = t.db->FindLast(QStringLiteral("NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO)"));
        ASSERT_NE(st, nullptr);
        // Each known criterion is checked in both directions, so one that is switched on by
        // mistake fails just as one that is missing.
        for (const QString& criterio : TF_DocumentosInconsistentes::Criterios()) {
            const bool ligado = caso.ligados.count(criterio) > 0;
            EXPECT_EQ(st->SQL.contains(QStringLiteral("/*") + criterio + QStringLiteral("(I)*/")), ligado) << criterio.toStdString();
            EXPECT_EQ(st->SQL.contains(QStringLiteral("/*") + criterio + QStringLiteral("(R)")), !ligado) << criterio.toStdString();
        }
        EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), t.f.EmpresaSelecionada());
        // The billing date is a parameter of the list only if one of the two date criteria is on.
        // For X neither is, so the parameter must not exist, and the value check below is skipped.
        const bool usaData = caso.ligados.count(QStringLiteral("CRITERIO-DATA-SAIDA")) ||
                             caso.ligados.count(QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"));
        EXPECT_EQ(st->HasParam(QStringLiteral("DATA_FATURAMENTO")), usaData);
        if (usaData) EXPECT_EQ(st->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
    }
}

TEST(Painel, APanelClickOpensTheListThroughThePanelToo)
{
    Tela t;
    ComData(t, QString());
    DocumentosRespondem(t.db.db(), UmDocumento());
    t.modal.On(QStringLiteral("TF_DocumentosInconsistentes"), [](TForm&) { return mrCancel; });
    // Clicks the panel itself and not the text lying on it, which is the route that ClicaPainel
    // takes. Both have to lead to the same list, here the denied documents.
    t.f.pnl_Denegadas->Click();
    const ExecutedStatement* st = t.db->FindLast(QStringLiteral("NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO)"));
    ASSERT_NE(st, nullptr);
    EXPECT_TRUE(st->SQL.contains(QStringLiteral("/*CRITERIO-DENEGADO(I)*/")));
}

TEST(Painel, APanelWithoutDocumentsSaysSoAndShowsNoList)
{
    Tela t;
    ComData(t, QString());
    // The statement is scripted with no rows, so it runs normally and finds nothing. This is the
    // empty case, not a failing one.
    DocumentosRespondem(t.db.db(), {});
    t.dialogs.Expect(QStringLiteral("Sem dados para exibir!"));
    // EAbort is the exception that ends an action without a message of its own. The user therefore
    // sees the one information dialog and nothing else, which the count of dialogs below confirms.
    EXPECT_THROW(t.f.DBTXT_Canceladas->Click(), EAbort);
    EXPECT_TRUE(t.modal.Shown().isEmpty());
    ASSERT_EQ(t.dialogs.Calls().size(), 1u);
    EXPECT_EQ(t.dialogs.Calls()[0].type, mtInformation);
}

// ------------------------------------------------------------------ billing-date control

namespace {

// Expected look of the screen for one situation. texto and cor are compared only when etiqueta is
// true, so in the other cases their values are mere fillers.
struct CasoControle {
    const char* situacao;
    bool etiqueta;
    const char* texto;
    TColor cor;
    bool abrir;
    bool fechar;
};

} // namespace

TEST(ControleDataFaturamento, StateOfTheDateDrivesLabelAndButtons)
{
    // The first case has no control row and the last an unknown situation; both must look like P,
    // with no label and only opening allowed. A is the single case in which closing is enabled. F
    // shows its label and lets the date be opened again.
    const CasoControle casos[] = {
        {"", false, "", clDefault, true, false},
        {"P", false, "", clDefault, true, false},
        {"A", true, "ABERTO", clGreen, false, true},
        {"F", true, "FECHADO", clGray, true, false},
        {"X", false, "", clDefault, true, false},
    };
    for (const CasoControle& c : casos) {
        SCOPED_TRACE(c.situacao);
        Tela t;
        PainelResponde(t.db.db(), Contagens());
        // Start from the opposite state so that each case has to set everything.
        ControleResponde(t.db.db(), QString::fromLatin1(c.fechar ? "F" : "A"));
        // Typing the date loads the opposite state. The case A starts from F, with the label
        // FECHADO and opening enabled, and the other four start from A, with the label visible and
        // closing enabled.
        PoeData(t);
        ControleResponde(t.db.db(), QString::fromLatin1(c.situacao));
        // Only the control row is reloaded. The date stays as it is, so the differences seen below
        // come from the new answer alone.
        t.f.CarregaControleDataFaturamento();
        EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Visible(), c.etiqueta);
        if (c.etiqueta) {
            EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Caption(), QString::fromLatin1(c.texto));
            EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Color(), c.cor);
        }
        EXPECT_EQ(t.f.btn_abrir->Enabled(), c.abrir);
        EXPECT_EQ(t.f.btn_Fechar->Enabled(), c.fechar);
        const ExecutedStatement* st = t.db->FindLast(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO"));
        EXPECT_EQ(st->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
        EXPECT_DOUBLE_EQ(st->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), t.f.EmpresaSelecionada());
        // The empty situation has no row and so no opening or closing text to compare. In the
        // other cases, the unknown X included, the two texts are shown just as the row gives them.
        if (*c.situacao) {
            EXPECT_EQ(t.f.DBTXT_UsuarioAbertura->Caption(), QStringLiteral("ANA 13/05/2024 07:00:00"));
            EXPECT_EQ(t.f.DBTXT_UsuarioFechamento->Caption(), QStringLiteral("BETO 13/05/2024 19:00:00"));
        }
    }
}

TEST(ControleDataFaturamento, TypingADateRefreshesOnlyOnceItIsWhole)
{
    Tela t;
    PainelResponde(t.db.db(), Contagens());
    ControleResponde(t.db.db(), QString());
    t.db->ClearLog();
    // The date is typed in two parts. After "1305" only day and month are there, and after "2024"
    // the edit holds 13/05/2024. The exact counts show that the second part causes one refresh,
    // not one for each digit.
    SendText(t.f.AdrockDateTimeEdit3_new, QStringLiteral("1305"));
    EXPECT_EQ(t.db->Count(QStringLiteral("QTD_FATURADA,")), 0) << "no query for a date half typed";
    SendText(t.f.AdrockDateTimeEdit3_new, QStringLiteral("2024"));
    EXPECT_EQ(t.db->Count(QStringLiteral("QTD_FATURADA,")), 1);
    EXPECT_EQ(t.db->Count(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO")), 1);
    EXPECT_EQ(t.db->FindLast(QStringLiteral("QTD_FATURADA,"))->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
    // Leaving the edit refreshes both again.
    t.db->ClearLog();
    // The handler is called directly with no sender, in place of moving the focus. The date has
    // not changed, and both statements must still run.
    t.f.AdrockDateTimeEdit3_newExit(nullptr);
    EXPECT_EQ(t.db->Count(QStringLiteral("QTD_FATURADA,")), 1);
    EXPECT_EQ(t.db->Count(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO")), 1);
}

TEST(ControleDataFaturamento, OpeningAsksThenRunsThePackageAndShowsTheNewState)
{
    Tela t;
    ComData(t, QStringLiteral("P"));
    // Pending when reloaded before the package, open after it.
    ControleResponde(t.db.db(), QStringList{QStringLiteral("P"), QStringLiteral("A")});
    // Scripted before the first click although that one is answered with No. If the package were
    // called by mistake, the count of 0 below would show it.
    t.db->OnContaining(QStringLiteral("ABRIR_DATA_FATURAMENTO")).Affects(1);

    t.dialogs.Expect(QStringLiteral("Deseja Abrir o Faturamento do dia 13/05/2024?"), mrNo);
    t.f.btn_abrir->Click();
    EXPECT_EQ(t.db->Count(QStringLiteral("ABRIR_DATA_FATURAMENTO")), 0);

    // Clearing the log separates the two clicks, so the counts and the order checked below concern
    // the confirmed one only.
    t.db->ClearLog();
    t.dialogs.Expect(QStringLiteral("Deseja Abrir o Faturamento do dia 13/05/2024?"), mrYes);
    t.f.btn_abrir->Click();
    const ExecutedStatement* bloco = t.db->Find(QStringLiteral("ABRIR_DATA_FATURAMENTO"));
    ASSERT_NE(bloco, nullptr);
    // The block is compared line by line, trailing spaces included. At least three parts are
    // required, not exactly three, because a line break after "END;" would make the split yield a
    // fourth, empty part.
    const QStringList linhas = bloco->SQL.split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("BEGIN "));
    EXPECT_EQ(linhas[1], QStringLiteral(" NORVA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); "));
    EXPECT_EQ(linhas[2], QStringLiteral("END;"));
    EXPECT_EQ(bloco->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
    // The parameter type matters as well as its value: the date has to be bound as a plain date.
    EXPECT_EQ(bloco->ParamType(QStringLiteral("DATA_FATURAMENTO")), ftDate);
    EXPECT_DOUBLE_EQ(bloco->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), t.f.EmpresaSelecionada());
    // Reloaded and refreshed before the package, reloaded after it.
    EXPECT_EQ(t.db->Count(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO")), 2);
    EXPECT_EQ(t.db->Count(QStringLiteral("QTD_FATURADA,")), 1);
    // Index gives the place of a statement in the log. The dashboard refresh has to come before
    // the block and the last control query after it. With two control queries in all, only the
    // last one can supply the state A.
    EXPECT_LT(t.db->Find(QStringLiteral("QTD_FATURADA,"))->Index, bloco->Index);
    EXPECT_GT(t.db->FindLast(QStringLiteral("FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO"))->Index, bloco->Index);
    // The label and buttons now reflect the second answer of the script. Had the screen not
    // reloaded after the package, it would still look as it does for P, without a label.
    EXPECT_TRUE(t.f.pnl_EtiquetaSituacaoFat->Visible());
    EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
    EXPECT_FALSE(t.f.btn_abrir->Enabled());
    EXPECT_TRUE(t.f.btn_Fechar->Enabled());
}

TEST(ControleDataFaturamento, APackageRefusalIsShownAndTheStateStays)
{
    Tela t;
    ComData(t, QStringLiteral("A"));
    // The package itself raises the error. The handler is expected to catch it and show its
    // message after "Erro: ", so the call below must return without an exception.
    t.db->OnContaining(QStringLiteral("ABRIR_DATA_FATURAMENTO")).Fails(QStringLiteral("ORA-20010: Data de faturamento já aberta"));
    t.dialogs.Expect(QStringLiteral("Deseja Abrir o Faturamento do dia 13/05/2024?"), mrYes);
    t.dialogs.Expect(QStringLiteral("Erro: ORA-20010: Data de faturamento já aberta"));
    // The button is disabled on an open date; the handler itself still asks the package.
    t.f.btn_abrirClick(nullptr);
    EXPECT_EQ(t.dialogs.Calls().back().type, mtInformation);
    // The control row still answers A, so the label and the button for closing must look the same
    // after the refusal as before the attempt.
    EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
    EXPECT_TRUE(t.f.btn_Fechar->Enabled());
}

TEST(ControleDataFaturamento, ClosingWithContingencyInvoicesAsksBeforeTheClose)
{
    Tela t;
    ComData(t, QStringLiteral("A"));
    // A count of 2 makes the handler ask the second question. With 0, as in the next closing test,
    // that question is left out.
    t.db->OnContaining(QStringLiteral("NOTA_CONTINGENCIA")).Key(QStringLiteral("contingencia")).Returns({"NOTA_CONTINGENCIA"}, {{2}});
    // Open at each reload before the close, closed after it.
    ControleResponde(t.db.db(), QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("F")});
    t.db->OnContaining(QStringLiteral("FECHAR_DATA_FATURAMENTO")).Affects(1);
    const QString pergunta = QStringLiteral("Deseja Fechar o Faturamento do dia 13/05/2024?");
    const QString aviso = QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?");

    // No to the first question: nothing is counted or closed.
    t.dialogs.Expect(pergunta, mrNo);
    // The confirmation comes before the query for contingency documents, so a No here costs no
    // statement on them.
    t.f.btn_Fechar->Click();
    EXPECT_EQ(t.db->Count(QStringLiteral("NOTA_CONTINGENCIA")), 0);

    // No to the contingency question: a silent abort, the date stays open.
    t.dialogs.Expect(pergunta, mrYes).Expect(aviso, mrNo);
    // Unlike the No to the first question, which simply ends the click, a No to this one leaves
    // the handler through EAbort. Code that calls the handler has to expect that.
    EXPECT_THROW(t.f.btn_Fechar->Click(), EAbort);
    EXPECT_EQ(t.db->Count(QStringLiteral("FECHAR_DATA_FATURAMENTO")), 0);
    const ExecutedStatement* conta = t.db->FindLast(QStringLiteral("NOTA_CONTINGENCIA"));
    EXPECT_EQ(conta->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
    EXPECT_DOUBLE_EQ(conta->Param(QStringLiteral("CODIGO_EMPRESA")).ToDouble(), t.f.EmpresaSelecionada());
    const QString sql = ScriptedDatabase::Normalize(conta->SQL).toLower();
    // The same status P and the same emission forms 2 to 5 that the dashboard uses for earlier
    // contingencies.
    EXPECT_TRUE(sql.contains(QStringLiteral("nf.situacao = 'p'")));
    EXPECT_TRUE(sql.contains(QStringLiteral("nf.forma_emissao in (2, 3, 4, 5)")));
    EXPECT_TRUE(t.f.btn_Fechar->Enabled());

    // Yes: the date is closed.
    t.dialogs.Expect(pergunta, mrYes).Expect(aviso, mrYes);
    t.f.btn_Fechar->Click();
    // The log has not been cleared between the clicks. Find still returns the block of this last
    // click, because the count of 0 above has shown that the earlier ones ran none.
    const ExecutedStatement* bloco = t.db->Find(QStringLiteral("FECHAR_DATA_FATURAMENTO"));
    ASSERT_NE(bloco, nullptr);
    const QStringList linhas = bloco->SQL.split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("BEGIN "));
    EXPECT_EQ(linhas[1], QStringLiteral(" NORVA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); "));
    EXPECT_EQ(linhas[2], QStringLiteral("END;"));
    EXPECT_EQ(bloco->Param(QStringLiteral("DATA_FATURAMENTO")).ToDateTime(), kData());
    // The new state comes from the third answer in the script, so it proves that the control row
    // is read again after the package has run.
    EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("FECHADO"));
    EXPECT_TRUE(t.f.btn_abrir->Enabled());
    EXPECT_FALSE(t.f.btn_Fechar->Enabled());
}

TEST(ControleDataFaturamento, ClosingWithoutContingencyAsksOnceAndReportsARefusal)
{
    Tela t;
    ComData(t, QStringLiteral("A"));
    t.db->OnContaining(QStringLiteral("NOTA_CONTINGENCIA")).Returns({"NOTA_CONTINGENCIA"}, {{0}});
    // The refusal comes from the package, after the user has confirmed. It is reported in a dialog
    // and the click returns normally, with no EAbort.
    t.db->OnContaining(QStringLiteral("FECHAR_DATA_FATURAMENTO")).Fails(QStringLiteral("ORA-20011: Existem notas pendentes"));
    t.dialogs.Expect(QStringLiteral("Deseja Fechar o Faturamento do dia 13/05/2024?"), mrYes);
    t.dialogs.Expect(QStringLiteral("Erro: ORA-20011: Existem notas pendentes"));
    t.f.btn_Fechar->Click();
    // Exactly two dialogs: the first question and the error. A third one would mean that the
    // contingency question was asked although the count was 0.
    EXPECT_EQ(t.dialogs.Calls().size(), 2u);
    EXPECT_EQ(t.f.pnl_EtiquetaSituacaoFat->Caption(), QStringLiteral("ABERTO"));
}

// ------------------------------------------------------------------ auto-search tick

namespace {

// One state before a tick. exibindo goes into exibindoNotasPaineis, and busca tells whether the
// tick must run the load-list search.
struct CasoTick {
    const char* ramo;
    int exibindo;
    bool busca;
};

} // namespace

TEST(Timer1, SearchesOnlyForPackersWhileNoDashboardListIsShown)
{
    // The lower-case "soap" shows that letter case does not matter. FRIG appears twice, with 0 and
    // with 1, so that the difference between the two results can only come from the dashboard list
    // being shown.
    const CasoTick casos[] = {{"FRIG", 0, true}, {"SOAP", 0, true}, {"soap", 0, true}, {"FRIG", 1, false},
                              {"AGRI", 0, false}, {"OUTR", 0, false}, {"", 0, false}};
    for (const CasoTick& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + "/" + std::to_string(c.exibindo));
        FaturamentoScript s;
        // The script's data must be set before CriaEMostra, because the screen reads it while it
        // is created and shown.
        s.Empresas = {{1, QStringLiteral("FRIGORIFICO MODELO"), QString::fromLatin1(c.ramo)}};
        s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 101.0}, {"CODIGO_EMPRESA", 1.0}}});
        DialogScript dialogs;
        ModalScript modal;
        TF_Faturamento& f = s.CriaEMostra();
        ASSERT_EQ(f.pgcPrincipal->ActivePage(), f.tbsFaturamento);
        // Both fields are set by hand after the screen is shown, so the start values are known
        // whatever the start-up did. With vTimerAtivo at 0, the 1 expected below has to come from
        // the tick.
        f.exibindoNotasPaineis = c.exibindo;
        f.vTimerAtivo = 0;
        // The billing date moved on since the screen opened: the plain date edit follows it.
        s.DataFaturamento = s.Hoje() + 1;
        // Opening the screen may already have run these statements, so the counts are taken here
        // and the tick is judged by the difference.
        const int buscas = s.ContaBuscas(FaturamentoScript::kSQLRomaneio);
        const int datas = s.ContaBuscas(FaturamentoScript::kSQLDataFaturamento);

        f.Timer1.Trigger();

        // For FRIG with 0 the count grows by one; for FRIG with 1, or for AGRI, it must not move.
        // The billing date is read on each of the seven cases, whether or not there is a search.
        EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLRomaneio), buscas + (c.busca ? 1 : 0));
        EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLDataFaturamento), datas + 1);
        EXPECT_EQ(f.AdrockDateTimeEdit3->Date(), s.Hoje() + 1);
        EXPECT_EQ(f.vTimerAtivo, 1) << "only a Consulta search puts it back";
        EXPECT_EQ(f.exibindoNotasPaineis, c.exibindo);
    }
}

TEST(Timer1, TheCompanyIsTheCurrentLoadListsOrElseTheBoxOrTheSessions)
{
    FaturamentoScript s;
    // Both companies have the branch OUTR, for which a tick runs no load-list search. With FRIG or
    // SOAP, the tick after the query is closed further down could open it again and hide the
    // fallback being tested.
    s.Empresas = {{1, QStringLiteral("DISTRIBUIDORA SUL"), QStringLiteral("OUTR")},
                  {7, QStringLiteral("FILIAL"), QStringLiteral("OUTR")}};
    s.Romaneios({{{"SEQUENCIAL_ROMANEIO", 101.0}, {"CODIGO_EMPRESA", 7.0}, {"NOTAS_FISCAIS", 2.0}}});
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = s.CriaEMostra();
    ASSERT_FALSE(f.Q_Romaneio.IsEmpty());
    // Zero is none of the expected results, so the 7 must have been set by the tick. It is the
    // company of the load list and differs from the 1 chosen in the box.
    f.empresa = 0;
    f.Timer1.Trigger();
    EXPECT_DOUBLE_EQ(f.empresa, 7);

    // No load list: the company box, or the session's company for "<Todas>".
    f.Q_Romaneio.Close();
    f.Timer1.Trigger();
    EXPECT_DOUBLE_EQ(f.empresa, f.EmpresaSelecionada());
    EXPECT_DOUBLE_EQ(f.empresa, 1);
    // The value 0 is the entry "<Todas>", which names no company. The tick then falls back to the
    // session's company, set here to 3 so that it cannot be confused with 1 or 7.
    f.combo_empresas->EditValue(Variant(0));
    s.EmpresaAtual = 3;
    f.Timer1.Trigger();
    EXPECT_DOUBLE_EQ(f.empresa, 3);
}

TEST(Timer1, ATickOnTheConsultaTabKeepsItsGridAndSelection)
{
    FaturamentoScript s;
    s.ConsultaNFe({{{"NOTA_SAIDA", 501.0}, {"ID_NOTA_FISCAL", 91.0}}, {{"NOTA_SAIDA", 502.0}, {"ID_NOTA_FISCAL", 92.0}}});
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = s.CriaEMostra();
    // Selecting the tab is what opens the query, as the assertions after it check. Without an open
    // query there would be no row to tick.
    f.pgcPrincipal->SelectTab(f.tbsConsulta);
    ASSERT_EQ(f.pgcPrincipal->ActivePage(), f.tbsConsulta);
    ASSERT_TRUE(f.Q_ConsultaNFe.Active());
    // Row indexes start at 0, so this marks the second document, number 502. Reopening the grid
    // could lose the mark, which is why the tick must leave it alone.
    f.cxDBTConsulta->ToggleCheck(1, f.cxConsulta);
    const int buscas = s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe);

    f.Timer1.Trigger();

    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe), buscas) << "the grid is not reopened";
    EXPECT_EQ(f.cxDBTConsulta->DataController.Values(1, f.cxConsulta->Index()).ToInt(), 1);
    // On the billing tab a tick leaves this flag at 1. Here it has to remain 0.
    EXPECT_EQ(f.vTimerAtivo, 0);
    // The user's own search reopens it.
    f.B_Localiza->Click();
    // Exactly one more than before the tick, so the search button does run the statement and the
    // unchanged count above is not due to a fragment that matches nothing.
    EXPECT_EQ(s.ContaBuscas(FaturamentoScript::kSQLConsultaNFe), buscas + 1);
}
