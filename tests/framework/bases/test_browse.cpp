// The older browse base and its filter dialog, and the small browse/edit pair that
// shows how a screen of the module is written on the framework:
//
//   * the browse screen derives from TF_EntryGrid2, builds its query and grid, sets
//     MainTable in FormCreate and creates its editor there, owned by itself;
//   * its new/change/delete buttons hand the main query to the editor;
//   * the editor derives from TF_DetailGrid2, puts data-aware edits on the query's
//     fields and overrides Grava to validate before the inherited save.
#include "Cidades.h"
#include "framework/bases/C_DetailGrid2.h"
#include "framework/bases/C_EntryGrid2.h"
#include "framework/bases/C_FiltroGlobal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include <gtest/gtest.h>

namespace {
// One editor serves all three commands. Liga binds it once to the browse screen's query, and each
// command then passes that same query in as the table to work on.
class TF_CidadeDetalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_CidadeDetalhe, TF_DetailGrid2)
public:
    explicit TF_CidadeDetalhe(TComponent* owner) : TF_DetailGrid2(owner)
    {
        Name("F_CidadeDetalhe");
        Caption("Cidade");
        E_NOME = new TDBEdit(this);
        E_NOME->Name("E_NOME");
        E_NOME->Parent(this);
        E_NOME->SetBounds(10, 50, 200, 25);
        FirstTabField = E_NOME;
        DoCreate();
    }
    // Binds the edits to the query the browse screen hands over.
    void Liga(TQuery& q)
    {
        // The query is used in place, not copied, so text typed in the edit goes to the current
        // record of the browse screen's own query.
        DS.DataSet(&q);
        E_NOME->DataSource(&DS);
        E_NOME->DataField("NOME");
    }
    void Grava() override
    {
        ExecutaOnExit(); // the name being typed must reach its field before the check
        // Trimming makes a name of blanks only count as empty.
        if (MainTable->FieldByName("NOME").AsString().trimmed().isEmpty()) {
            MessageBox("Informe o nome da cidade.", ".:: Advertência ::.", MB_ICONWARNING);
            // Abort raises EAbort, which carries no message for the user, hence the box shown
            // before it. The inherited save is not reached and the editor stays open, so the user
            // can type a name and save again.
            Abort();
        }
        TF_DetailGrid2::Grava();
    }
    TDataSource DS;
    TDBEdit* E_NOME;
};

// The constructor prepares the query, its update statements and the grid. FormCreate then names
// the query as MainTable and builds the editor, and the button handlers pass MainTable on to it.
class TF_Cidades : public TF_EntryGrid2 {
    NF_CLASS(TF_Cidades, TF_EntryGrid2)
public:
    // The statement can be replaced, which lets tests start from one that already has clause
    // markers or a parameter of its own.
    explicit TF_Cidades(const QString& sql = kSQLCidades) : TF_EntryGrid2(nullptr)
    {
        Name("F_Cidades");
        Caption("Cidades");
        Q_Cidade.SQL.Text(sql);
        Q_Cidade.CachedUpdates(true);
        Upd.InsertSQL.Add("INSERT INTO NORVA.CIDADE (CODIGO, NOME, UF) VALUES (:CODIGO, :NOME, :UF)");
        Upd.ModifySQL.Add("UPDATE NORVA.CIDADE SET NOME = :NOME, UF = :UF WHERE CODIGO = :OLD_CODIGO");
        Upd.DeleteSQL.Add("DELETE FROM NORVA.CIDADE WHERE CODIGO = :OLD_CODIGO");
        Q_Cidade.UpdateObject(&Upd);
        DS_Cidade.DataSet(&Q_Cidade);
        Grade = new TDBGrid(this);
        Grade->Name("Grade");
        Grade->Parent(this);
        Grade->Align(alClient);
        Grade->DataSource(&DS_Cidade);
        Grade->Columns.Add("CODIGO", "Código");
        Grade->Columns.Add("NOME", "Nome");
        Grade->Columns.Add("UF", "UF");
        Grade->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
        // Last in the constructor, because FormCreate hands Q_Cidade to the editor and needs it
        // fully configured.
        DoCreate();
    }
    // Called here because the query, the update object and the data source are still alive at this
    // point, and virtual calls still reach this class. By the time a base destructor runs, both
    // are gone.
    ~TF_Cidades() override { BeforeDestruction(); }
    void FormCreate(TObject* Sender) override
    {
        TF_EntryGrid2::FormCreate(Sender);
        // Set after the inherited FormCreate, so this value is the one that stands. The command
        // handlers dereference MainTable and depend on it.
        MainTable = &Q_Cidade;
        Detalhe = new TF_CidadeDetalhe(this);
        Detalhe->Liga(Q_Cidade);
    }
    // Unlike change and delete, this goes straight to the editor without calling the inherited
    // handler.
    void B_NovoClick(TObject*) override { Detalhe->NovoRegistro(*MainTable); }
    void B_AlteraClick(TObject* Sender) override
    {
        // The inherited handler runs first. An exception raised there would keep the editor from
        // opening.
        TF_EntryGrid2::B_AlteraClick(Sender);
        Detalhe->AlteraRegistro(*MainTable);
    }
    void B_ExcluiClick(TObject* Sender) override
    {
        TF_EntryGrid2::B_ExcluiClick(Sender);
        Detalhe->ExcluiRegistro(*MainTable);
    }
    void B_PrintClick(TObject* Sender) override
    {
        // The inherited listing prints whatever Grid points to and does nothing when it is null,
        // so it has to be set before the call.
        Grid = Grade;
        TF_EntryGrid2::B_PrintClick(Sender);
    }
    TQuery Q_Cidade{"Data_Base"};
    TUpdateSQL Upd;
    TDataSource DS_Cidade;
    TDBGrid* Grade;
    // The initializer runs before the constructor's body, so it cannot overwrite the editor that
    // FormCreate stores.
    TF_CidadeDetalhe* Detalhe = nullptr;
};
} // namespace

TEST(BrowseBase, RightsSetTheCommandsAndTheChangeButtonBecomesLookOnly)
{
    struct Case {
        int ins, upd, del;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 0, 1}, Case{1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.ins << c.upd << c.del);
        // Declared before the form, so the answers exist when the screen asks for them and the
        // scripted database outlives it.
        CidadesScript s(c.ins, c.upd, c.del);
        TF_Cidades f;
        f.Show();
        EXPECT_EQ(f.B_Novo->Enabled(), !c.ins);
        EXPECT_EQ(f.Novo1->Enabled(), !c.ins);
        // A missing change right does not disable the button, it renames it. Case{0, 1, 0} gives
        // "&Visualiza" with the new and delete commands still enabled.
        EXPECT_EQ(f.B_Altera->Caption(), c.upd ? "&Visualiza" : "&Altera");
        EXPECT_EQ(f.B_Exclui->Enabled(), !c.del);
        EXPECT_EQ(f.Exclui1->Enabled(), !c.del);
        EXPECT_TRUE(f.Q_Cidade.Active());
        EXPECT_EQ(FormularioAtual, "F_Cidades");
        EXPECT_TRUE(TelaNavegacaoCriada);
    }
}

TEST(BrowseBase, TitleClicksAlternateAscendingAndDescendingWithOneOrderBy)
{
    struct Case {
        const char* nome;
        QString sql;
        QString prefixo; // what the statement starts with once ordered
    };
    const QString comMarcas = kSQLCidades + "\r\n/* Clausula WHERE */\r\n/* Clausula ORDER BY */\r\nORDER BY CODIGO";
    // Without markers the statement is wrapped in an outer SELECT and the sort is added after it.
    // With markers nothing is wrapped: the text from the ORDER BY marker on, including the old
    // ORDER BY CODIGO, is replaced.
    for (const Case& c : {Case{"sem marcas", kSQLCidades, "SELECT * FROM (" + kSQLCidades + "\r\n) X\r\n"},
                          Case{"com marcas", comMarcas, kSQLCidades + "\r\n/* Clausula WHERE */\r\n"}}) {
        SCOPED_TRACE(c.nome);
        CidadesScript s;
        TF_Cidades f(c.sql);
        f.Show();
        // Titles count from 0 in the order the columns were added, so 1 is NOME and 0 is CODIGO.
        f.Grade->ClickTitle(1);
        EXPECT_EQ(f.Q_Cidade.SQL.Text(), c.prefixo + "/* Clausula ORDER BY */\r\nORDER BY \"NOME\" ASC /* ORDER ASC */\r\n");
        f.Grade->ClickTitle(1);
        EXPECT_EQ(f.Q_Cidade.SQL.Text(), c.prefixo + "/* Clausula ORDER BY */\r\nORDER BY \"NOME\" DESC /* ORDER DESC */\r\n");
        f.Grade->ClickTitle(1);
        EXPECT_TRUE(f.Q_Cidade.SQL.Text().endsWith("ORDER BY \"NOME\" ASC /* ORDER ASC */\r\n"));
        f.Grade->ClickTitle(0); // another column starts ascending
        EXPECT_TRUE(f.Q_Cidade.SQL.Text().endsWith("ORDER BY \"CODIGO\" ASC /* ORDER ASC */\r\n"));
        // After four clicks there must still be one generated clause, and the wrapper checked next
        // must not have nested. The quote in the searched text leaves out any unquoted ORDER BY.
        EXPECT_EQ(f.Q_Cidade.SQL.Text().count("ORDER BY \""), 1);
        EXPECT_EQ(f.Q_Cidade.SQL.Text().count("SELECT * FROM ("), c.sql == kSQLCidades ? 1 : 0);
        // Only the quoted column is remembered here, without its direction.
        EXPECT_EQ(f.ULTIMO_ORDER_BY_Filtro, "\"CODIGO\"");
        EXPECT_TRUE(f.Q_Cidade.Active());
        EXPECT_TRUE(s.db->LastStatement().SQL.contains("ORDER BY \"CODIGO\" ASC /* ORDER ASC */"));
    }
}

TEST(BrowseBase, FilterDialogBuildsTheStatementKeepsParametersAndSort)
{
    CidadesScript s;
    const QString base = "SELECT CODIGO, NOME, UF FROM NORVA.CIDADE WHERE UF <> :UF_EXCLUIDA";
    TF_Cidades f(base);
    // Given a value before Show, because showing the screen opens the query.
    f.Q_Cidade.ParamByName("UF_EXCLUIDA").AsString("RS");
    f.Show();
    ModalScript modal;
    DialogScript dialogs;
    modal.On("F_FiltroGlobal", [&](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal&>(form);
        EXPECT_EQ(d.ParametersCount, 1);
        EXPECT_FALSE(d.MemoWhere->ReadOnly()); // the user may type and correct the criterion
        d.ListFieldWhere->ItemIndex(d.ListFieldWhere->Items().IndexOf("UF"));
        // The typed value contains a quote and SQL words. It has to arrive whole as the value of
        // pFiltro1 and appear nowhere in the statement, as the expected text below shows.
        dialogs.ExpectInput("Valor igual a", QString("SC' OR 1=1 --"));
        d.SpeedButton3->Click();
        d.ListFieldOrder->ItemIndex(d.ListFieldOrder->Items().IndexOf("CODIGO"));
        d.B_adiciona->Click();
        // Checked only after CODIGO was added, so the direction applies to NOME alone: "order by
        // CODIGO,\"NOME\" desc".
        d.ckDesc->Checked(true);
        d.ListFieldOrder->ItemIndex(d.ListFieldOrder->Items().IndexOf("NOME"));
        d.B_adiciona->Click();
        d.B_OK->Click();
        return mrNone;
    });
    // Emptied so that the two entries read below are the filter's own. The first is a trial with
    // "and 1 = 0", which lets the database check the criterion without returning rows, and the
    // second is the real query.
    s.db->ClearLog();
    f.B_Filtro->Click();
    const QString esperado = "SELECT * FROM ( " + base + "\r\n) X where ( \"UF\" = :pFiltro1)/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc";
    EXPECT_EQ(f.Q_Cidade.SQL.Text(), esperado + "\r\n");
    // An assertion rather than an expectation, because the lines below index both entries.
    ASSERT_EQ(s.db->Executed().size(), 2u);
    const ExecutedStatement& teste = s.db->Executed()[0];
    EXPECT_TRUE(teste.SQL.contains("where ( \"UF\" = :pFiltro1) and 1 = 0"));
    EXPECT_EQ(teste.Param("UF_EXCLUIDA"), Variant("RS"));
    EXPECT_EQ(teste.Param("pFiltro1"), Variant("SC' OR 1=1 --"));
    // Rewriting the statement must not lose the value the screen had set itself, so both
    // executions carry UF_EXCLUIDA beside the new parameter.
    EXPECT_EQ(s.db->Executed()[1].Param("UF_EXCLUIDA"), Variant("RS"));
    EXPECT_EQ(s.db->Executed()[1].Param("pFiltro1"), Variant("SC' OR 1=1 --"));
    EXPECT_EQ(f.ULTIMO_CRITERIO_Filtro, " \"UF\" = :pFiltro1");
    ASSERT_EQ(f.ULTIMOS_PARAMETROS_Filtro.size(), 1u);
    // The remembered sort is a list of items, not the SQL clause. "NOME desc" is quoted as a whole
    // here, while the statement quotes only the column name.
    EXPECT_EQ(f.ULTIMO_ORDER_BY_Filtro, "CODIGO,\"NOME desc\"");

    // The next dialog starts from the stored criterion and sort; Cancel changes nothing.
    modal.On("F_FiltroGlobal", [](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal&>(form);
        EXPECT_EQ(d.MemoWhere->Text(), " \"UF\" = :pFiltro1");
        EXPECT_EQ(d.CriterioParametros.size(), 1u);
        EXPECT_EQ(d.ListFieldOrderSelect->Items().Count(), 2);
        EXPECT_EQ(d.ListFieldOrder->Items().Count(), 1); // only UF left to choose
        // Index 1 is the NOME entry. Removing it has to return the plain field name, without
        // "desc", to the available list.
        d.ListFieldOrderSelect->ItemIndex(1);
        d.B_Remove->Click();
        EXPECT_GE(d.ListFieldOrder->Items().IndexOf("NOME"), 0);
        return mrCancel;
    });
    s.db->ClearLog();
    f.B_Filtro->Click();
    EXPECT_EQ(f.Q_Cidade.SQL.Text(), esperado + "\r\n");
    // Although the sort was edited in the dialog, cancelling runs neither the trial nor the query.
    EXPECT_TRUE(s.db->Executed().empty());
    EXPECT_TRUE(f.Q_Cidade.Active());
}

TEST(BrowseBase, ARejectedCriterionKeepsTheDialogOpenAndNeverReachesTheQuery)
{
    CidadesScript s;
    TF_Cidades f;
    f.Show();
    // Only the trial statement contains this text, so the failure strikes there, before the
    // screen's query is touched. It is scripted after Show, when the first opening is already
    // done.
    s.db->OnContaining("1 = 0").Fails("ORA-00904: \"XPTO\": invalid identifier");
    DialogScript dialogs;
    dialogs.ExpectContaining("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\rORA-00904");
    ModalScript modal;
    modal.On("F_FiltroGlobal", [](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal&>(form);
        d.MemoWhere->Text("\"XPTO\" = 1");
        // The click raises EAbort after the message, and ModalResult stays mrNone, so the dialog
        // needs the Cancel click below to end.
        EXPECT_THROW(d.B_OK->Click(), EAbort);
        EXPECT_EQ(d.ModalResult(), mrNone); // still open
        d.B_Cancela->Click();
        return mrNone;
    });
    const QString antes = f.Q_Cidade.SQL.Text();
    f.B_Filtro->Click();
    EXPECT_EQ(f.Q_Cidade.SQL.Text(), antes);
    EXPECT_EQ(f.ULTIMO_CRITERIO_Filtro, "");

    // Hidden, the rejected criterion leaves the query as it was as well.
    f.ULTIMO_CRITERIO_Filtro = "\"XPTO\" = 1";
    dialogs.ExpectContaining("Erro no filtro!");
    // Applies the stored criterion without a dialog being scripted. The error is still shown, but
    // here no exception reaches the caller.
    f.AplicaFiltro("");
    EXPECT_EQ(f.Q_Cidade.SQL.Text(), antes);
}

TEST(BrowseBase, HiddenFilterWithoutCriterionWrapsTheBaseAndAddsTheExtraCondition)
{
    CidadesScript s;
    TF_Cidades f;
    f.Show();
    // Even with no criterion and no extra condition, the base statement is wrapped.
    f.AplicaFiltro("");
    EXPECT_EQ(f.Q_Cidade.SQL.Text(), "SELECT * FROM ( " + kSQLCidades + "\r\n) X\r\n");
    // The second call starts again from the base statement, not from the wrapped one, so there is
    // still a single outer SELECT. The extra condition goes in parentheses after it.
    f.AplicaFiltro("UF = 'PR'");
    EXPECT_EQ(f.Q_Cidade.SQL.Text(), "SELECT * FROM ( " + kSQLCidades + "\r\n) X where (UF = 'PR')\r\n");
    EXPECT_EQ(f.ULTIMA_CONDICAO_EXTRA, "UF = 'PR'");
}

TEST(BrowseBase, CriterionButtonsBindTextsNumbersAndDatesAndRefuseBadInput)
{
    ScopedScriptedDatabase db;
    // No rows are needed: the criterion buttons depend on the columns and their types.
    db->OnContaining("FROM NORVA.RIO")
        .Returns({Col("CODIGO", ftFloat), Col("NOME", ftString, 30), Col("DATA", ftDateTime)}, {});
    TQuery q("Data_Base");
    q.SQL.Add("SELECT CODIGO, NOME, DATA FROM NORVA.RIO");
    q.Open();
    TF_FiltroGlobal d;
    d.SQL_MAINTABLE = q.SQL.Text();
    d.Filtro(q, true);
    DialogScript dialogs;
    // Parameter names count from 1 and the list from 0, so pFiltro1 is valor(0). The at() call
    // throws if a button added no parameter.
    auto valor = [&](int i) { return d.CriterioParametros.at(i).Valor; };
    d.ListFieldWhere->ItemIndex(d.ListFieldWhere->Items().IndexOf("NOME"));
    dialogs.ExpectInput("Valor igual a", QString("D'AGUA"));
    d.SpeedButton3->Click();
    EXPECT_EQ(d.MemoWhere->Text(), " \"NOME\" = :pFiltro1");
    EXPECT_EQ(valor(0), Variant("D'AGUA"));
    // The blanks around the text are trimmed before the wildcards go on, so \" O'RIO \" becomes
    // \"%O'RIO%\".
    dialogs.ExpectInput("Contendo", QString(" O'RIO "));
    d.SpeedButton11->Click();
    EXPECT_TRUE(d.MemoWhere->Text().endsWith(" \"NOME\" like :pFiltro2"));
    EXPECT_EQ(valor(1), Variant("%O'RIO%"));
    d.ListFieldWhere->ItemIndex(d.ListFieldWhere->Items().IndexOf("CODIGO"));
    dialogs.ExpectInput("Maior que", QString("1 OR 1=1"));
    d.SpeedButton16->Click(); // used as typed, bound as text: never text of the statement
    EXPECT_TRUE(d.MemoWhere->Text().endsWith(" \"CODIGO\" > :pFiltro3"));
    EXPECT_EQ(valor(2), Variant("1 OR 1=1"));
    EXPECT_EQ(d.CriterioParametros.at(2).Tipo, ftString);
    // With a decimal comma the text does convert, so 12,5 is bound as the number 12.5, unlike the
    // previous input, which stayed text.
    dialogs.ExpectInput("Maior que", QString("12,5"));
    d.SpeedButton16->Click();
    EXPECT_TRUE(d.MemoWhere->Text().endsWith(" \"CODIGO\" > :pFiltro4"));
    EXPECT_EQ(valor(3), Variant(12.5));
    // Clearing also restarts the numbering: the date criterion below begins at pFiltro1 again, not
    // at pFiltro5.
    d.B_Limpar->Click();
    EXPECT_TRUE(d.CriterioParametros.empty());
    d.ListFieldWhere->ItemIndex(d.ListFieldWhere->Items().IndexOf("DATA"));
    // BETWEEN asks twice, so both answers are queued in the order of the prompts, in
    // day/month/year form.
    dialogs.ExpectInput("Valor Inicial", QString("01/12/2026")).ExpectInput("Valor Final", QString("31/12/2026"));
    d.SpeedButton12->Click();
    EXPECT_EQ(d.MemoWhere->Text(), " \"DATA\" BETWEEN :pFiltro1 AND :pFiltro2");
    EXPECT_EQ(valor(0).ToDateTime(), EncodeDate(2026, 12, 1));
    EXPECT_EQ(d.CriterioParametros.at(1).Tipo, ftDate);
    // Day 32 of month 13 does not exist. The message is followed by EAbort before anything is
    // added, so the earlier criterion survives.
    dialogs.ExpectInput("Maior que", QString("32/13/2026")).Expect("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
    EXPECT_THROW(d.SpeedButton16->Click(), EAbort);
    EXPECT_TRUE(d.MemoWhere->Text().startsWith(" \"DATA\" BETWEEN")); // unchanged
    d.ListFieldWhere->ItemIndex(-1);
    // The value is asked for first, and only then is the missing field reported. This click
    // returns normally, while SpeedButton7 below raises an exception in the same state.
    dialogs.ExpectInput("Menor que", QString("5")).Expect("Selecione um campo disponível!");
    d.SpeedButton14->Click();
    EXPECT_THROW(d.SpeedButton7->Click(), Exception);
}

TEST(BrowseBase, ExampleScreenAddsChangesAndDeletesThroughItsEditor)
{
    CidadesScript s;
    TF_Cidades f;
    f.Show();
    DialogScript dialogs;
    ModalScript modal;
    // New: an empty name is refused by the editor's own check, then saved.
    dialogs.Expect("Informe o nome da cidade.");
    modal.On("F_CidadeDetalhe", [&](TForm& form) {
        auto& e = static_cast<TF_CidadeDetalhe&>(form);
        // The editor has an edit for NOME only, so the other two fields are filled directly in the
        // record being inserted.
        e.MainTable->FieldByName("CODIGO").AsFloat(7);
        e.MainTable->FieldByName("UF").AsString("PR");
        // The refused save leaves the new record in edit and the dialog open, so typing the name
        // and clicking again completes the same insert.
        EXPECT_THROW(e.B_Grava->Click(), EAbort);
        SendText(e.E_NOME, "CASCAVEL");
        e.B_Grava->Click();
        return mrNone;
    });
    f.B_Novo->Click();
    ASSERT_NE(s.db->Find("INSERT INTO NORVA.CIDADE"), nullptr);
    EXPECT_EQ(s.db->Find("INSERT INTO NORVA.CIDADE")->Param("NOME"), Variant("CASCAVEL"));
    EXPECT_EQ(f.Q_Cidade.RecordCount(), 4);

    // Change of the current row.
    ASSERT_TRUE(f.Q_Cidade.Locate("CODIGO", Variant(1.0)));
    modal.On("F_CidadeDetalhe", [&](TForm& form) {
        auto& e = static_cast<TF_CidadeDetalhe&>(form);
        EXPECT_EQ(e.E_NOME->Text(), "CURITIBA");
        e.E_NOME->SetFocus();
        // Selecting everything makes the typed text replace CURITIBA instead of being added to it.
        e.E_NOME->SelectAll();
        SendText(e.E_NOME, "CURITIBA NOVA");
        e.B_Grava->Click();
        return mrNone;
    });
    f.B_Altera->Click();
    ASSERT_NE(s.db->Find("UPDATE NORVA.CIDADE"), nullptr);
    EXPECT_EQ(s.db->Find("UPDATE NORVA.CIDADE")->Param("NOME"), Variant("CURITIBA NOVA"));

    // Delete, confirmed.
    dialogs.Expect("Deseja excluir registro?", mrYes);
    f.B_Exclui->Click();
    // Three scripted rows plus the insert made four, and the delete brings them back to three.
    EXPECT_EQ(f.Q_Cidade.RecordCount(), 3);
    // Checks that the delete was sent and committed, and did not stay behind as a cached change.
    EXPECT_TRUE(s.db->Find("DELETE FROM NORVA.CIDADE")->Committed());
}

TEST(BrowseBase, ListingGoesToTheRegisteredReportWithTheScreensTitle)
{
    CidadesScript s;
    TF_Cidades f;
    f.Show();
    std::vector<TPedidoListagem> pedidos;
    // This global hook captures a local vector by reference, so it must be cleared before the test
    // ends.
    ImprimeListagemGrade = [&](const TPedidoListagem& p) { pedidos.push_back(p); };
    f.B_PrintClick(nullptr);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].Grid, f.Grade);
    EXPECT_EQ(pedidos[0].Titulo, "Listagem Cidades");
    // With no grid set nothing is printed.
    f.Grid = nullptr;
    // The qualified call skips the override, which would set Grid to Grade again and hide the null
    // case.
    f.TF_EntryGrid2::B_PrintClick(nullptr);
    EXPECT_EQ(pedidos.size(), 1u);
    ImprimeListagemGrade = nullptr;
}

TEST(BrowseBase, AtualizaValueFieldsRereadsTheCurrentRowAndLeavesNothingPending)
{
    CidadesScript s;
    TF_Cidades f;
    f.Show();
    ASSERT_TRUE(f.Q_Cidade.Locate("CODIGO", Variant(2.0)));
    // The first reread finds the renamed row and the second finds none, which gives the two calls
    // below their different outcomes.
    s.db->OnContaining("WHERE CODIGO = :pChaveUnica")
        .Returns({Col("CODIGO", ftFloat), Col("NOME", ftString, 40), Col("UF", ftString, 2)}, {{2.0, "LONDRINA NOVA", "PR"}})
        .Then()
        .ReturnsNothing({Col("CODIGO", ftFloat), Col("NOME", ftString, 40), Col("UF", ftString, 2)});
    // The reread goes through the cached-update path with this harmless statement, so the new
    // values stop being pending without an UPDATE on the city table.
    s.db->On("UPDATE DUAL SET DUMMY = DUMMY").Affects(1);
    f.AtualizaValueFields("CODIGO");
    EXPECT_EQ(f.Q_Cidade.FieldByName("NOME").AsString(), "LONDRINA NOVA");
    EXPECT_EQ(s.db->Find("WHERE CODIGO = :pChaveUnica")->Param("pChaveUnica"), Variant(2.0));
    EXPECT_FALSE(f.Q_Cidade.UpdatesPending());
    // The screen's own update text must be in place again afterwards, or the next real change
    // would not be written to the table.
    EXPECT_EQ(f.Upd.ModifySQL.Text(), "UPDATE NORVA.CIDADE SET NOME = :NOME, UF = :UF WHERE CODIGO = :OLD_CODIGO\r\n");
    EXPECT_EQ(s.db->Count("UPDATE NORVA.CIDADE"), 0);
    // A key that finds no row changes nothing.
    f.AtualizaValueFields("CODIGO");
    EXPECT_EQ(f.Q_Cidade.FieldByName("NOME").AsString(), "LONDRINA NOVA");
    // Still 1 after two calls: when no row is found, not even the DUAL statement is sent.
    EXPECT_EQ(s.db->Count("UPDATE DUAL"), 1);
}

// The lists and the memo carry their captions: the available fields on both pages,
// the criterion and the chosen sort.
TEST(BrowseBase, FilterDialogNamesItsListsAndItsCriterion)
{
    TF_FiltroGlobal d;
    struct Caso {
        const char* rotulo;
        const char* texto;
    };
    for (const Caso& c : {Caso{"Label1", "Campos disponíveis"}, Caso{"Label2", "Critério"},
                          Caso{"Label3", "Campos disponíveis"}, Caso{"Label4", "Classificar por"}}) {
        // The cast gives null both for a missing component and for one that is not a label, and
        // the assertion stops the test before it is used.
        auto* l = dynamic_cast<TLabel*>(d.FindComponent(QString::fromLatin1(c.rotulo)));
        ASSERT_NE(l, nullptr) << c.rotulo;
        // The captions contain accented letters and are read as UTF-8, while the component names
        // are plain ASCII.
        EXPECT_EQ(l->Caption(), QString::fromUtf8(c.texto)) << c.rotulo;
    }
}
