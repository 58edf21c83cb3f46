// The lookup dialogs against the scripted database: the wrapped statement, the bound
// search value, the single-row choice, ROWID, title ordering and the result.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QDir>
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {
// Opens the lookup dialogs against scripted answers and checks both sides: the SQL and bound
// values they send, and the value they return for the chosen row. A test scripts the database
// first, then registers a callback that acts as the user while the dialog is modal, and then calls
// Open, which runs that callback. The callback's return value closes the dialog, with mrNone
// leaving the result the dialog set itself. The column ordering and the F3 helper are called
// directly, without a modal run.
const QString kClientes = QStringLiteral("SELECT CODIGO \"Código\", NOME \"Nome\", ROWID FROM NORVA_VEN.CLIENTE");

// Two rows unfiltered; filtered, the rows whose name matches the bound pattern.
ScriptAnswer Clientes(const ExecutedStatement& st)
{
    const ScriptRows all = {{1, QStringLiteral("ANA LIMA"), QStringLiteral("AAA1")},
                            {2, QStringLiteral("JOAO ANTUNES"), QStringLiteral("AAA2")},
                            {3, QStringLiteral("MARIA"), QStringLiteral("AAA3")}};
    // A statement without the search parameter is the unfiltered one and gets all three rows.
    if (!st.HasParam(QStringLiteral("VALOR_PESQUISA")))
        return ScriptAnswer::MakeRows({"Código", "Nome", "ROWID"}, all);
    QString pattern = st.Param(QStringLiteral("VALOR_PESQUISA")).ToString();
    // Turns the LIKE pattern into a regular expression: "%LIMA%" splits into an empty piece, LIMA
    // and an empty piece, which join to ".*LIMA.*". Escaping the pieces keeps typed punctuation
    // literal, and the anchors make "AN%" match at the start only.
    QStringList pieces = pattern.split(QLatin1Char('%'));
    for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
    const QString re = pieces.join(QStringLiteral(".*"));
    QRegularExpression rx(QStringLiteral("^") + re + QStringLiteral("$"));
    ScriptRows rows;
    // The match is case-sensitive and the names are in capitals, so a lower-case pattern finds
    // nothing. A search that folds to capitals must fold the bound value too.
    for (const auto& r : all)
        if (rx.match(r[1].ToString()).hasMatch()) rows.push_back(r);
    return ScriptAnswer::MakeRows({"Código", "Nome", "ROWID"}, rows);
}

// Members are destroyed in reverse order, so the modal and dialog scripts end while the scripted
// database is still in place.
struct Lookup : ::testing::Test {
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
};

// Frees the dialog when the test body ends, even when an ASSERT leaves it early, and so before the
// fixture's database goes. Use it as a local and capture it by reference, since a copy would free
// the same form twice.
template <typename T> struct Owned {
    T* f = new T(Application);
    ~Owned() { f->Free(); }
    T* operator->() { return f; }
};
} // namespace

TEST_F(Lookup, Pesquisa5BindsTheTypedValueAndChoosesTheOnlyRow)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Do(Clientes);
    Owned<TF_PesquisaGlobal5> f;
    bool stayedOpen = false;
    modal.On("TF_PesquisaGlobal5", [&](TForm&) {
        // ROWID is neither offered for search nor shown.
        EXPECT_EQ(f->ComboBox1->Items().IndexOf(QStringLiteral("ROWID")), -1);
        EXPECT_EQ(f->ComboBox1->Text(), QStringLiteral("Nome"));
        EXPECT_EQ(f->ComboBox2->Text(), QStringLiteral("Contendo"));
        EXPECT_FALSE(f->Query->FieldByName(QStringLiteral("ROWID")).Visible());
        EXPECT_EQ(f->Query->RecordCount(), 3);
        // The quote and the SQL words must travel as the bound value; the loop after Open checks
        // that they never became part of a statement.
        f->Word_Search->Text(QStringLiteral("an'; DROP TABLE X --"));
        f->B_LocalizaClick(nullptr); // nothing matches: the dialog stays open
        stayedOpen = f->ModalResult() == mrNone && f->Query->IsEmpty();
        // The value is trimmed and put in capitals before it is bound, so " lima " becomes
        // "%LIMA%" and matches ANA LIMA alone.
        f->Word_Search->Text(QStringLiteral(" lima "));
        EXPECT_TRUE(f->B_Localiza->Enabled());
        f->B_Localiza->Click();
        EXPECT_EQ(f->Query->RecordCount(), 1) << db->Describe().toStdString();
        return mrNone; // the single row pressed OK
    });
    // 1 returns the first column, CODIGO; 2 preselects the second, Nome, for the search; 3 picks
    // the third operator of this dialog's list, which is Contendo.
    const Variant r = f->Open(kClientes, 1, 2, 3, pgWordSearch);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(r, Variant(1));
    // The query is already closed here, so the result has to be read from the row before Open
    // returns.
    EXPECT_FALSE(f->Query->Active());
    const ExecutedStatement* st = db->FindLast("FROM NORVA_VEN.CLIENTE");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param(QStringLiteral("VALOR_PESQUISA")), Variant(QStringLiteral("%LIMA%")));
    EXPECT_TRUE(st->SQL.contains(QStringLiteral("WHERE Upper(\"Nome\") LIKE :VALOR_PESQUISA"))) << st->SQL.toStdString();
    for (const auto* s : db->FindAll("FROM NORVA_VEN.CLIENTE")) {
        EXPECT_FALSE(s->SQL.contains(QStringLiteral("LIMA"), Qt::CaseInsensitive));
        EXPECT_FALSE(s->SQL.contains(QStringLiteral("DROP")));
    }
    const QStringList lines = st->SQL.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("SELECT * FROM ("));
    EXPECT_EQ(lines[1], kClientes);
    EXPECT_EQ(lines[2], QStringLiteral(")"));
    EXPECT_EQ(lines[3], QStringLiteral("/* Clausula WHERE */"));
    EXPECT_EQ(lines[5], QStringLiteral("/* Clausula ORDER BY */"));
}

TEST_F(Lookup, Pesquisa5WithSeveralRowsKeepsTheFirstCurrentAndCancelGivesNull)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Do(Clientes);
    Owned<TF_PesquisaGlobal5> f;
    modal.On("TF_PesquisaGlobal5", [&](TForm&) {
        f->Word_Search->Text(QStringLiteral("an"));
        f->B_LocalizaClick(nullptr);
        EXPECT_EQ(f->ModalResult(), mrNone);
        // "AN" is found in ANA LIMA and in JOAO ANTUNES. With two rows the dialog does not press
        // OK by itself; it waits on the first one.
        EXPECT_EQ(f->Query->RecordCount(), 2);
        EXPECT_EQ(f->Query->RecNo(), 1);
        return mrCancel;
    });
    EXPECT_TRUE(f->Open(kClientes, 1, 2, 3, pgWordSearch, QStringLiteral("Nome")).IsNull());
    const ExecutedStatement* first = db->Find("FROM NORVA_VEN.CLIENTE");
    ASSERT_NE(first, nullptr);
    // The column name passed as the last argument arrives in the statement as a quoted ORDER BY.
    EXPECT_TRUE(first->SQL.contains(QStringLiteral("ORDER BY \"Nome\"")));
}

TEST_F(Lookup, PredicadoPerOperator)
{
    Owned<TF_PesquisaGlobal2> f;
    // The returned text holds just the operator and the parameter name; the wildcards and the
    // trimmed value go out through the third argument. An operator that is not in the list falls
    // back to "=", so its text never reaches the statement. The case of the value is left as
    // typed.
    struct Case { const char* op; const char* text; const char* bound; } cases[] = {
        {"Contendo", "LIKE :VALOR_PESQUISA", "%ab%"}, {"Iniciado", "LIKE :VALOR_PESQUISA", "ab%"},
        {"Finalizado", "LIKE :VALOR_PESQUISA", "%ab"}, {"=", "= :VALOR_PESQUISA", "ab"},
        {"<", "< :VALOR_PESQUISA", "ab"}, {"<=", "<= :VALOR_PESQUISA", "ab"}, {">", "> :VALOR_PESQUISA", "ab"},
        {">=", ">= :VALOR_PESQUISA", "ab"}, {"<>", "<> :VALOR_PESQUISA", "ab"},
        {"; DELETE", "= :VALOR_PESQUISA", "ab"},
    };
    for (const auto& c : cases) {
        QString bound;
        EXPECT_EQ(f->Predicado(QString::fromUtf8(c.op), QStringLiteral("  ab "), &bound), QString::fromUtf8(c.text)) << c.op;
        EXPECT_EQ(bound, QString::fromUtf8(c.bound)) << c.op;
    }
    // Operator lists of both generations.
    Owned<TF_PesquisaGlobal5> g;
    // The same operator has a different position in each dialog: index 0 is Contendo here and
    // Iniciado in the other. An operator number passed to Open therefore cannot be carried over
    // from one dialog to the other.
    EXPECT_EQ(f->ComboBox2->Items().List().mid(0, 3), (QStringList{"Contendo", "Iniciado", "Finalizado"}));
    EXPECT_EQ(g->ComboBox2->Items().List().mid(0, 3), (QStringList{"Iniciado", "Finalizado", "Contendo"}));
}

TEST_F(Lookup, Pesquisa2CaseOptionsAndTitleClickKeepsTheFilter)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Do(Clientes);
    Owned<TF_PesquisaGlobal2> f;
    modal.On("TF_PesquisaGlobal2", [&](TForm&) {
        // Folds both sides to lower case: the column through Lower() and "Ana" to "%ana%". The
        // scripted names are in capitals, so this search returns no rows; the statement and its
        // value are what count here.
        f->RadioMinuscula->Checked(true);
        f->ComboBox2->ItemIndex(0); // Contendo
        f->Word_Search->Text(QStringLiteral("Ana"));
        f->B_Pesquisa->Click();
        const ExecutedStatement* st = db->FindLast("FROM NORVA_VEN.CLIENTE");
        EXPECT_TRUE(st->SQL.contains(QStringLiteral("WHERE Lower(\"Nome\") LIKE :VALOR_PESQUISA")));
        EXPECT_EQ(st->Param(QStringLiteral("VALOR_PESQUISA")), Variant(QStringLiteral("%ana%")));
        // The exact option folds neither side, so the column stands bare and the value is bound as
        // typed.
        f->RadioIdentico->Checked(true);
        f->Word_Search->Text(QStringLiteral("AN"));
        f->B_Pesquisa->Click();
        st = db->FindLast("FROM NORVA_VEN.CLIENTE");
        EXPECT_TRUE(st->SQL.contains(QStringLiteral("WHERE \"Nome\" LIKE :VALOR_PESQUISA")));
        EXPECT_EQ(st->Param(QStringLiteral("VALOR_PESQUISA")), Variant(QStringLiteral("%AN%")));
        // Only one filter line survives a second search.
        EXPECT_EQ(st->SQL.count(QStringLiteral("LIKE :VALOR_PESQUISA")), 1);
        // Sorting by a title runs the statement again, and both the filter line and its bound
        // value have to come through.
        f->DBGrid1TitleClick(f->DBGrid1->Columns[0]);
        st = db->FindLast("FROM NORVA_VEN.CLIENTE");
        EXPECT_TRUE(st->SQL.contains(QStringLiteral("WHERE \"Nome\" LIKE :VALOR_PESQUISA")));
        EXPECT_TRUE(st->SQL.trimmed().endsWith(QStringLiteral("ORDER BY \"Código\"")));
        EXPECT_EQ(st->Param(QStringLiteral("VALOR_PESQUISA")), Variant(QStringLiteral("%AN%")));
        f->DBGrid1TitleClick(f->DBGrid1->Columns[1]);
        st = db->FindLast("FROM NORVA_VEN.CLIENTE");
        // A second title click replaces the ordering; a second ORDER BY would make the statement
        // invalid.
        EXPECT_EQ(st->SQL.count(QStringLiteral("ORDER BY \"")), 1);
        // The scripted answer ignores the ordering, so the last of the two filtered rows is JOAO
        // ANTUNES. Had the filter been lost, there would be three rows and the last would be
        // MARIA.
        f->Query->Last();
        EXPECT_EQ(f->Query->RecordCount(), 2);
        EXPECT_EQ(f->Query->FieldByName(QStringLiteral("Nome")).AsString(), QStringLiteral("JOAO ANTUNES"));
        return mrOk;
    });
    EXPECT_EQ(f->Open(kClientes, 2, 2, 1, pgWordSearch), Variant(QStringLiteral("JOAO ANTUNES")));
}

// Enter in the search box of the second generation runs the search (not OK); Enter in
// the grid confirms the current row; other keys in either do neither.
TEST_F(Lookup, Pesquisa2EnterSearchesInTheBoxAndConfirmsInTheGrid)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Do(Clientes);
    Owned<TF_PesquisaGlobal2> f;
    modal.On("TF_PesquisaGlobal2", [&](TForm&) {
        f->ComboBox2->ItemIndex(0); // Contendo
        f->Word_Search->Text(QStringLiteral("mar"));
        // Opening the dialog has already run the statement, so the searches are counted from here.
        const int antes = db->Count("FROM NORVA_VEN.CLIENTE");
        Word outra = VK_F2;
        f->Word_SearchKeyDown(f->Word_Search, outra, 0);
        f->DBGrid1KeyDown(f->DBGrid1, outra, 0);
        EXPECT_EQ(db->Count("FROM NORVA_VEN.CLIENTE"), antes);
        EXPECT_EQ(f->ModalResult(), mrNone);
        SendKey(f->Word_Search, VK_RETURN);
        EXPECT_EQ(db->Count("FROM NORVA_VEN.CLIENTE"), antes + 1);
        // One row was found, yet the dialog stays open: unlike TF_PesquisaGlobal5, this one does
        // not confirm a single match by itself.
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(f->Query->RecordCount(), 1);
        SendKey(f->DBGrid1, VK_RETURN);
        EXPECT_EQ(f->ModalResult(), mrOk);
        return mrNone;
    });
    EXPECT_EQ(f->Open(kClientes, 2, 2, 1, pgWordSearch), Variant(QStringLiteral("MARIA")));
}

TEST_F(Lookup, Pesquisa5SingleStyleHidesTheSearch)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Do(Clientes);
    Owned<TF_PesquisaGlobal5> f;
    modal.On("TF_PesquisaGlobal5", [&](TForm&) {
        EXPECT_FALSE(f->Panel1->Visible());
        EXPECT_FALSE(f->Pesquisar1->Enabled());
        return mrOk;
    });
    // The first argument after the statement selects the second column, and OK without moving
    // takes the first of the three rows.
    EXPECT_EQ(f->Open(kClientes, 2, 1, 1, pgSingle), Variant(QStringLiteral("ANA LIMA")));
}

TEST_F(Lookup, PesquisaGlobalWordSearchResultsAndCancelKeepsThem)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE WHERE NOME LIKE :WordSearch").Returns({"CODIGO", "NOME"}, {{7, QStringLiteral("ANA")}, {8, QStringLiteral("BIA")}});
    Owned<TF_PesquisaGlobal> f;
    // This dialog runs the caller's own statement, which must contain the :WordSearch parameter;
    // statement, result column and search mode are set before Open.
    f->Query->SQL.Text(QStringLiteral("SELECT CODIGO, NOME FROM NORVA_VEN.CLIENTE WHERE NOME LIKE :WordSearch"));
    f->ResultField = 2;
    f->WordSearch = true;
    modal.On("TF_PesquisaGlobal", [&](TForm&) {
        EXPECT_TRUE(f->Panel1->Visible());
        // The opening search binds an empty text between two wildcards, which matches any name
        // that is not null.
        EXPECT_EQ(db->FindLast("WordSearch")->Param(QStringLiteral("WordSearch")), Variant(QStringLiteral("%%")));
        // The radio buttons decide where the wildcard goes: this one gives "AN%", a match at the
        // start, and the next gives "%AN", a match at the end. The typed text is trimmed and put
        // in capitals in both cases.
        f->RadioButton2->Checked(true);
        f->Word_Search->Text(QStringLiteral(" an "));
        f->B_Pesquisa->Click();
        EXPECT_EQ(db->FindLast("WordSearch")->Param(QStringLiteral("WordSearch")), Variant(QStringLiteral("AN%")));
        f->RadioButton3->Checked(true);
        f->B_Pesquisa->Click();
        EXPECT_EQ(db->FindLast("WordSearch")->Param(QStringLiteral("WordSearch")), Variant(QStringLiteral("%AN")));
        f->Query->Last();
        return mrOk;
    });
    EXPECT_EQ(f->Open(), Variant(QStringLiteral("BIA")));
    // Columns are numbered from 1, and the whole chosen row can be read after Open, not just the
    // result column.
    EXPECT_EQ(f->GetResults(1), Variant(8));
    EXPECT_EQ(f->GetResults(2), Variant(QStringLiteral("BIA")));
    modal.On("TF_PesquisaGlobal", [&](TForm&) { return mrCancel; });
    EXPECT_TRUE(f->Open().IsNull());
    // Cancelling returns null but leaves the previous choice in GetResults, so a caller has to
    // look at what Open returned before reading it.
    EXPECT_EQ(f->GetResults(1), Variant(8));
}

TEST_F(Lookup, AlternaOrdemAlternatesAndRestoresOnFailure)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Returns({"CODIGO", "NOME"}, {{7, QStringLiteral("ANA")}});
    Owned<TF_PesquisaGlobal> f;
    TQuery& q = *f->Query;
    q.SQL.Text(QStringLiteral("SELECT CODIGO, NOME FROM NORVA_VEN.CLIENTE WHERE NOME LIKE :WordSearch ORDER BY \"NOME\""));
    q.ParamByName(QStringLiteral("WordSearch")).AsString(QStringLiteral("A%"));
    q.Open();
    // The grid makes its columns again whenever the query reopens.
    auto column = [&](int i) { return f->DBGrid1->Columns[i]; };
    AlternaOrdemGridPorColuna(f->DBGrid1, column(1)); // the caller's own ordering on that column goes
    EXPECT_EQ(q.SQL.Text().trimmed(), QStringLiteral("SELECT CODIGO, NOME FROM NORVA_VEN.CLIENTE  where NOME LIKE :WordSearch"));
    // With no ordering left, the next call on the column adds an ascending one, and the call after
    // that turns it descending. A call on another column replaces the ordering and starts again at
    // ascending. The trailing comment in the SQL names the current direction.
    AlternaOrdemGridPorColuna(f->DBGrid1, column(1));
    EXPECT_TRUE(q.SQL.Text().trimmed().endsWith(QStringLiteral("order by \"NOME\" ASC /* ORDER ASC */"))) << q.SQL.Text().toStdString();
    AlternaOrdemGridPorColuna(f->DBGrid1, column(1));
    EXPECT_TRUE(q.SQL.Text().trimmed().endsWith(QStringLiteral("order by \"NOME\" DESC /* ORDER DESC */")));
    AlternaOrdemGridPorColuna(f->DBGrid1, column(0));
    EXPECT_TRUE(q.SQL.Text().trimmed().endsWith(QStringLiteral("order by \"CODIGO\" ASC /* ORDER ASC */")));
    // Each call rewrites the SQL and reopens the query, and the value bound by the caller must
    // outlive that.
    EXPECT_EQ(db->FindLast("FROM NORVA_VEN.CLIENTE")->Param(QStringLiteral("WordSearch")), Variant(QStringLiteral("A%")));
    // An ordering the database refuses: message, statement as before, query open again.
    const QString before = q.SQL.Text();
    // Just the ordering by NOME fails. The statement in force orders by CODIGO, so putting it back
    // gives one the database still accepts.
    db->OnContaining("order by \"NOME\"").Fails(QStringLiteral("ORA-00904: invalid identifier"));
    dialogs.Expect(QStringLiteral("Erro no filtro!"));
    AlternaOrdemGridPorColuna(f->DBGrid1, column(1));
    EXPECT_EQ(q.SQL.Text(), before);
    EXPECT_TRUE(q.Active());
}

TEST(LookupKeys, F3PressesTheLookupButton)
{
    TForm form;
    auto* b = new TButton(&form);
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    // Three keys go through the helper and one click comes out, so F2 and Enter must leave the
    // button alone.
    for (Word key : {VK_F2, VK_RETURN, VK_F3}) {
        Word k = key;
        PressionaBotaoPesquisaF3(k, b);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Lookup, LookupDialogScreenshot)
{
    db->OnContaining("FROM NORVA_VEN.CLIENTE").Do(Clientes);
    Owned<TF_PesquisaGlobal5> f;
    QImage shot;
    modal.On("TF_PesquisaGlobal5", [&](TForm& form) {
        form.Widget()->resize(640, 420);
        // The picture is taken inside the callback, while the dialog is on screen, and saved once
        // Open has returned.
        shot = form.Widget()->grab().toImage();
        return mrCancel;
    });
    f->Open(kClientes, 1, 2, 3, pgWordSearch);
    ASSERT_FALSE(shot.isNull());
    const QString dir = PastaTelas();
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/pesquisa_global5.png")));
}
