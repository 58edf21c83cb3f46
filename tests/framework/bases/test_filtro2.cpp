// The criteria-row filter dialog: the WHERE section it writes, the values bound as
// parameters, the test query and the cancel path.
#include "Cidades.h"
#include "framework/bases/C_FiltroGlobal2.h"
#include "platform/db/MemTable.h"
#include "platform/ui/testing/GTest.h"
#include <gtest/gtest.h>

namespace {
// The screen's own condition stands inside the derived table: the filter writes its WHERE at
// the marker, so nothing before the marker may hold one.
const QStringList kBase = {"SELECT * FROM (SELECT CODIGO, NOME, UF FROM NORVA.CIDADE", "WHERE UF <> :UF_EXCLUIDA) C",
                           "/* Clausula WHERE */", "AND CODIGO > 0", "/* Clausula ORDER BY */", "ORDER BY NOME"};

// Adds one criterion and posts it. Values are passed as the text a user would type; "v2" only
// matters for an operator with two values, such as ENTRE.
void Linha(TMemTable& t, const char* conector, const char* campo, const char* op, const char* v1, const char* v2 = "")
{
    t.Append();
    t.FieldByName("CONECTOR").AsString(conector);
    t.FieldByName("CAMPO").AsString(campo);
    t.FieldByName("OPERADOR").AsString(op);
    t.FieldByName("VALOR1").AsString(v1);
    t.FieldByName("VALOR2").AsString(v2);
    t.Post();
}
} // namespace

TEST(FilterRows, CriteriaRowsRewriteTheWhereSectionWithBoundValues)
{
    CidadesScript s;
    // The text has "AND CODIGO > 0" between the two markers. The filter owns that stretch, so the
    // line must be gone afterwards, while the text before the first marker and from the second one
    // on stays as it was.
    s.q->SQL.Assign(kBase);
    // A parameter of the screen itself; its value must survive the rewriting of the SQL and still
    // be bound when the query is opened again.
    s.q->ParamByName("UF_EXCLUIDA").AsString("RS");
    s.q->Open();
    ModalScript modal;
    TF_FiltroGlobal2 d;
    modal.On("F_FiltroGlobal2", [&](TForm&) {
        // Filtro takes the query's first field as the default, before the dialog is shown.
        EXPECT_EQ(d.CampoDefault, "CODIGO");
        Linha(*d.Q_Criterio, "E", "NOME", "CONTENDO", "D'AGUA");
        // ENTRE uses two parameters, and because CODIGO is numeric the typed "10" and "20" are
        // bound as numbers.
        Linha(*d.Q_Criterio, "OU", "CODIGO", "ENTRE", "10", "20");
        // The list is split into one parameter per item, without its quotes: 'PR', 'SC' becomes
        // pFiltro4 = PR and pFiltro5 = SC.
        Linha(*d.Q_Criterio, "E", "UF", "DENTRO", "'PR', 'SC'");
        // NULO binds nothing, so the four rows use 1 + 2 + 2 + 0 = 5 parameters.
        Linha(*d.Q_Criterio, "E", "NOME", "NULO", "");
        d.B_OK->Click();
        return mrNone;
    });
    // Drops the statement of the first Open, so that the entries 0 and 1 read below both belong to
    // the filter.
    s.db->ClearLog();
    d.Filtro(*s.q);
    EXPECT_TRUE(d.OK);
    // The connector of the first row is left out, as nothing stands before it; the following rows
    // start with theirs, E giving AND and OU giving OR.
    const QStringList esperado = {"SELECT * FROM (SELECT CODIGO, NOME, UF FROM NORVA.CIDADE", "WHERE UF <> :UF_EXCLUIDA) C",
                                  "/* Clausula WHERE */", "WHERE ",
                                  "  \"NOME\" LIKE :pFiltro1",
                                  "OR  \"CODIGO\" BETWEEN :pFiltro2 AND :pFiltro3",
                                  "AND  \"UF\" IN (:pFiltro4, :pFiltro5)",
                                  "AND  \"NOME\" IS NULL ",
                                  "/* Clausula ORDER BY */", "ORDER BY NOME"};
    EXPECT_EQ(s.q->SQL.Lines(), esperado);
    // First the test query, then the real one. The test adds a condition that is always false, so
    // the database checks the criteria without returning rows, and it does without the ordering.
    ASSERT_EQ(s.db->Executed().size(), 2u);
    const ExecutedStatement& teste = s.db->Executed()[0];
    EXPECT_TRUE(teste.SQL.endsWith("AND 1 = 0\r\n") || teste.SQL.contains("AND 1 = 0")) << teste.SQL.toStdString();
    EXPECT_FALSE(teste.SQL.contains("ORDER BY"));
    const ExecutedStatement& aberta = s.db->Executed()[1];
    EXPECT_FALSE(aberta.SQL.contains("D'AGUA")); // never pasted
    EXPECT_EQ(aberta.Param("pFiltro1"), Variant("%D'AGUA%"));
    EXPECT_EQ(aberta.Param("pFiltro2"), Variant(10.0));
    EXPECT_EQ(aberta.Param("pFiltro3"), Variant(20.0));
    EXPECT_EQ(aberta.Param("pFiltro4"), Variant("PR"));
    EXPECT_EQ(aberta.Param("pFiltro5"), Variant("SC"));
    EXPECT_EQ(aberta.Param("UF_EXCLUIDA"), Variant("RS"));
    EXPECT_TRUE(s.q->Active());
}

TEST(FilterRows, NewRowsTakeTheDefaultsAndTheOperatorClearsUnusedValues)
{
    TF_FiltroGlobal2 d;
    // Set by hand because Filtro, which fills it in from the query, is not called. The dialog is
    // not shown either, so the defaults come from appending the row.
    d.CampoDefault = "CODIGO";
    d.Q_Criterio->Append();
    EXPECT_EQ(d.Q_Criterio->FieldByName("CONECTOR").AsString(), "E");
    EXPECT_EQ(d.Q_Criterio->FieldByName("OPERADOR").AsString(), "IGUAL");
    EXPECT_EQ(d.Q_Criterio->FieldByName("CAMPO").AsString(), "CODIGO");
    d.Q_Criterio->FieldByName("VALOR1").AsString("1");
    d.Q_Criterio->FieldByName("VALOR2").AsString("2");
    // MAIOR compares with one value, so changing to it clears VALOR2 and leaves VALOR1. NULO, set
    // further down, needs neither and clears VALOR1 too.
    d.Q_Criterio->FieldByName("OPERADOR").AsString("MAIOR");
    EXPECT_TRUE(d.Q_Criterio->FieldByName("VALOR2").IsNull());
    EXPECT_EQ(d.Q_Criterio->FieldByName("VALOR1").AsString(), "1");
    d.Q_Criterio->FieldByName("OPERADOR").AsString("NULO");
    EXPECT_TRUE(d.Q_Criterio->FieldByName("VALOR1").IsNull());
}

TEST(FilterRows, CancelOrARejectedCriterionLeaveTheQueryUntouched)
{
    CidadesScript s;
    s.q->Open();
    ModalScript modal;
    DialogScript dialogs;
    TF_FiltroGlobal2 d;
    modal.On("F_FiltroGlobal2", [&](TForm&) {
        Linha(*d.Q_Criterio, "E", "NOME", "IGUAL", "X");
        return mrCancel;
    });
    const QString antes = s.q->SQL.Text();
    s.db->ClearLog();
    d.Filtro(*s.q);
    EXPECT_FALSE(d.OK);
    EXPECT_EQ(s.q->SQL.Text(), antes);
    // Cancelling sends nothing, not even the test query.
    EXPECT_TRUE(s.db->Executed().empty());

    // Matches the added condition, so the test query fails while the screen's own statement would
    // still be answered.
    s.db->OnContaining("1 = 0").Fails("ORA-00904: invalid identifier");
    dialogs.Expect("Erro no Critério de Seleção!");
    // Adds no row: the dialog object keeps the criterion entered before the cancel, and that is
    // the one tested here.
    modal.On("F_FiltroGlobal2", [&](TForm&) { return mrOk; });
    d.Filtro(*s.q);
    EXPECT_FALSE(d.OK);
    EXPECT_EQ(s.q->SQL.Text(), antes);
    // The test runs before the screen's query is changed, so a rejected criterion leaves it open
    // with its old text.
    EXPECT_TRUE(s.q->Active());

    // A number that cannot be read never reaches the database.
    s.db->ClearLog();
    d.Q_Criterio->First();
    d.Q_Criterio->Edit();
    d.Q_Criterio->FieldByName("CAMPO").AsString("CODIGO");
    // CODIGO is numeric, so the whole text must read as a number. The conversion fails before the
    // test query is built, which gives the same message with an empty statement log.
    d.Q_Criterio->FieldByName("VALOR1").AsString("1 OR 1=1");
    d.Q_Criterio->Post();
    dialogs.Expect("Erro no Critério de Seleção!");
    modal.On("F_FiltroGlobal2", [&](TForm&) { return mrOk; });
    d.Filtro(*s.q);
    EXPECT_FALSE(d.OK);
    EXPECT_TRUE(s.db->Executed().empty());
}

namespace {
// Looks a column up by its field, so the tests do not depend on the order of the columns. Returns
// null when there is none; the callers use the result directly and count on the column being
// there.
TColumn* ColunaCriterio(TF_FiltroGlobal2& d, const char* campo)
{
    for (int i = 0; i < d.Grade_Criterio->Columns.Count(); ++i)
        if (d.Grade_Criterio->Columns[i]->FieldName() == QLatin1String(campo)) return d.Grade_Criterio->Columns[i];
    return nullptr;
}
// Copies the items into a Qt list, so they can be compared in one step, order included.
QStringList Itens(const TStrings& s)
{
    QStringList l;
    for (int i = 0; i < s.Count(); ++i) l << s[i];
    return l;
}
} // namespace

// The rows are picked, not typed: connector, field and operator drop-downs, the query's
// fields in the field drop-down once the dialog is shown.
TEST(FilterRows, ConnectorFieldAndOperatorArePickedFromDropDowns)
{
    CidadesScript s;
    s.q->Open();
    ModalScript modal;
    TF_FiltroGlobal2 d;
    QStringList campos;
    modal.On("F_FiltroGlobal2", [&](TForm&) {
        // Read while the dialog is shown, since the field list depends on the query handed to
        // Filtro. The other two lists are fixed and can be read after it has closed.
        campos = Itens(ColunaCriterio(d, "CAMPO")->PickList);
        return mrCancel;
    });
    d.Filtro(*s.q);
    EXPECT_EQ(campos, (QStringList{"CODIGO", "NOME", "UF"}));
    EXPECT_EQ(Itens(ColunaCriterio(d, "CONECTOR")->PickList), (QStringList{"E", "OU"}));
    EXPECT_EQ(Itens(ColunaCriterio(d, "OPERADOR")->PickList),
              (QStringList{"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR",
                           "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"}));
}

// The second value takes typing only for "ENTRE", the first none for "NULO"; a
// read-only value cell shows the "no" cursor.
TEST(FilterRows, TheOperatorDecidesWhichValuesCanBeTyped)
{
    TF_FiltroGlobal2 d;
    d.CampoDefault = "CODIGO";
    d.nbInsert->Click();
    ASSERT_EQ(d.Q_Criterio->State(), dsInsert);
    struct Caso {
        const char* operador;
        bool valor1SoLeitura, valor2SoLeitura;
    };
    // The order matters: ENTRE has to unlock the second value that IGUAL locked, and CONTENDO has
    // to unlock the first one that NULO locked.
    for (const Caso& c : {Caso{"IGUAL", false, true}, Caso{"ENTRE", false, false}, Caso{"NULO", true, true},
                          Caso{"CONTENDO", false, true}}) {
        // The row is still being inserted; the columns must follow the operator at once, without
        // waiting for a post.
        d.Q_Criterio->FieldByName("OPERADOR").AsString(c.operador);
        EXPECT_EQ(ColunaCriterio(d, "VALOR1")->ReadOnly, c.valor1SoLeitura) << c.operador;
        EXPECT_EQ(ColunaCriterio(d, "VALOR2")->ReadOnly, c.valor2SoLeitura) << c.operador;
        // The cursor depends on the selected cell, so the VALOR2 column is selected before it is
        // read: IGUAL gives crNo there, ENTRE crDefault.
        d.Grade_Criterio->SelectedIndex(ColunaCriterio(d, "VALOR2")->Index());
        EXPECT_EQ(d.Grade_Criterio->Cursor(), c.valor2SoLeitura ? crNo : crDefault) << c.operador;
    }
}

// The navigator inserts a row with the defaults and deletes the current one without
// asking.
TEST(FilterRows, TheNavigatorInsertsAndDeletesRowsWithoutConfirmation)
{
    DialogScript dialogs; // no dialog expected: a delete is not confirmed
    TF_FiltroGlobal2 d;
    d.CampoDefault = "NOME";
    d.nbInsert->Click();
    // Inserting again posts the pending first row, so the single Post that follows leaves two
    // rows.
    d.nbInsert->Click();
    d.Q_Criterio->Post();
    EXPECT_EQ(d.Q_Criterio->RecordCount(), 2);
    EXPECT_EQ(d.Q_Criterio->FieldByName("CONECTOR").AsString(), "E");
    EXPECT_EQ(d.Q_Criterio->FieldByName("OPERADOR").AsString(), "IGUAL");
    EXPECT_EQ(d.Q_Criterio->FieldByName("CAMPO").AsString(), "NOME");
    d.nbDelete->Click();
    EXPECT_EQ(d.Q_Criterio->RecordCount(), 1);
    d.nbDelete->Click();
    EXPECT_TRUE(d.Q_Criterio->IsEmpty());
}
