// Cell editors of the table views: button editors by click and by their key, the
// refusals of OnEditing and OnInitEdit, lookups that write the key, drop-down lists,
// links, per-record editors and hints, the editor's keys and the focus rules.
#include "GridFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeView>
#include <gtest/gtest.h>

namespace {
struct GridEditors : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<TF_TestePedidos>();
        f->Show();
        f->grid->SetFocus();
    }
    TcxGridDBBandedTableView* v() { return f->view; }
    TDataSet& Q() { return *f->Q_Pedido; }
    Variant Field(int rec, const char* name) { return Q().RecordValue(rec + 1, Q().FieldByName(name)); }
    void MakeLookup()
    {
        auto& p = f->colSituacao->Properties;
        p.Kind = ceLookupComboBox;
        p.ListSource = f->DS_Situacao.get();
        p.KeyFieldNames = "CODIGO";
        p.ListFieldNames = "CODIGO;DESCRICAO";
        p.ListFieldIndex = 1;
    }
    std::unique_ptr<TF_TestePedidos> f;
};
} // namespace

TEST_F(GridEditors, EllipsisRunsByClickAndByItsKeyOnAReadOnlyColumn)
{
    auto& p = f->colFornecedor->Properties;
    p.Kind = ceButtonEdit;
    f->colFornecedor->Options.Editing = false;
    std::vector<std::pair<QString, int>> clicks; // (sender class, focused record)
    p.OnButtonClick = [&](TObject* sender, int button) {
        EXPECT_EQ(button, 0);
        clicks.emplace_back(sender->ClassName(), v()->Controller.FocusedRecordIndex());
    };
    v()->ClickEditButton(2, f->colFornecedor);
    EXPECT_EQ(Q().RecNo(), 3);
    EXPECT_TRUE(f->colFornecedor->Focused());
    v()->Controller.FocusedRowIndex(1);
    SendKey(f->grid, VK_F3);
    EXPECT_EQ(clicks, (std::vector<std::pair<QString, int>>{{"TcxGridDBBandedColumn", 2}, {"TcxGridDBBandedColumn", 1}}));
    EXPECT_FALSE(v()->Controller.IsEditing()); // a read-only column opens no editor
    // No click: a hidden or disabled button, another click key, a column without buttons.
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    for (const Case& c : {Case{"disabled", [&] { p.Buttons[0].Enabled = false; }}, Case{"hidden", [&] { p.Buttons[0].Visible = false; }},
                          Case{"other key", [&] { p.ClickKey = VK_F4; }}, Case{"plain text", [&] { p.Kind = ceText; }}}) {
        p = TcxColumnProperties{};
        p.Kind = ceButtonEdit;
        p.OnButtonClick = [&](TObject*, int) { ADD_FAILURE() << c.what; };
        c.set();
        SendKey(f->grid, VK_F3);
        if (p.Kind == ceButtonEdit && p.ClickKey == VK_F3) v()->ClickEditButton(1, f->colFornecedor);
    }
    // An editable column: the button opens the editor and is its sender; Enter posts what it set.
    p = TcxColumnProperties{};
    p.Kind = ceButtonEdit;
    p.HideCursor = true;
    f->colFornecedor->Options.Editing = true;
    p.OnButtonClick = [&](TObject* sender, int) {
        ASSERT_TRUE(sender->InheritsFrom("TcxGridInplaceEdit"));
        static_cast<TcxGridInplaceEdit*>(sender)->EditValue(Variant(42));
    };
    SendKey(f->grid, VK_F3);
    ASSERT_TRUE(v()->Controller.IsEditing());
    EXPECT_EQ(v()->Controller.EditingEdit()->Text(), "42");
    SendText(f->grid, "9"); // the text takes no typing
    SendKey(f->grid, VK_RETURN);
    EXPECT_FALSE(v()->Controller.IsEditing());
    EXPECT_EQ(Q().FieldByName("FORNECEDOR").AsInteger(), 42);
    EXPECT_EQ(Q().RecNo(), 2);
    // A read-only memo has its button only when the column always shows its buttons.
    int memo = 0;
    f->colObs->Properties.Kind = ceMemo;
    f->colObs->Properties.ReadOnly = true;
    f->colObs->Properties.OnButtonClick = [&](TObject*, int) { ++memo; };
    v()->ClickEditButton(0, f->colObs);
    f->colObs->Options.ShowEditButtons = true;
    v()->ClickEditButton(0, f->colObs);
    EXPECT_EQ(memo, 1);
    EXPECT_EQ(Field(0, "OBS").ToString(), "entrega cedo");
}

TEST_F(GridEditors, RefusedEditsKeepTheOldValue)
{
    struct Case {
        const char* what;
        TcxGridEditingEvent editing;
        TcxGridInitEditEvent init;
        bool opens;
        double after;
    };
    const TcxGridInitEditEvent readOnly = [](TcxCustomGridTableView*, TcxGridColumn*, TcxGridInplaceEdit* e) { e->ReadOnly(true); };
    const TcxGridInitEditEvent aborts = [](TcxCustomGridTableView*, TcxGridColumn*, TcxGridInplaceEdit*) { Abort(); };
    const TcxGridEditingEvent refuses = [](TcxCustomGridTableView*, TcxGridColumn*, bool& allow) { allow = false; };
    for (const Case& c : {Case{"OnEditing refuses", refuses, nullptr, false, 100.0}, Case{"read-only editor", nullptr, readOnly, true, 100.0},
                          Case{"OnInitEdit aborts", nullptr, aborts, false, 100.0}, Case{"allowed", nullptr, nullptr, true, 7.5}}) {
        SCOPED_TRACE(c.what);
        v()->OnEditing = c.editing;
        v()->OnInitEdit = c.init;
        Q().First();
        EXPECT_EQ(v()->ShowEdit(0, f->colValor), c.opens);
        SendText(f->grid, "7,5"); // typed into the open editor (or opening one)
        SendKey(f->grid, VK_RETURN);
        EXPECT_FALSE(v()->Controller.IsEditing());
        EXPECT_EQ(Q().State(), c.after != 100.0 ? dsEdit : dsBrowse); // no immediate post: an accepted value waits in the record
        if (Q().State() == dsEdit) Q().Post();
        EXPECT_DOUBLE_EQ(Field(0, "VALOR").ToDouble(), c.after);
        if (c.after != 100.0) {
            Q().Edit();
            Q().FieldByName("VALOR").AsFloat(100.0);
            Q().Post();
        }
    }
    // Leaving the column posts the editor.
    v()->ShowEdit(0, f->colValor);
    SendText(f->grid, "8");
    v()->Controller.FocusedColumn(f->colCliente);
    EXPECT_FALSE(v()->Controller.IsEditing());
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR").AsFloat(), 8.0);
    Q().Cancel();
    v()->Controller.FocusedColumn(f->colValor);
    // A record that a filter hides while its editor is open still gets the value.
    v()->ShowEdit(1, f->colValor);
    SendText(f->grid, "9");
    v()->DataController.Filter.AddItem(f->colUF, foEqual, "PR");
    v()->DataController.Filter.Active(true);
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(Q().RecNo(), 2); // its own record, not the one now in its row
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR").AsFloat(), 9.0);
    Q().Post();
    EXPECT_DOUBLE_EQ(Field(2, "VALOR").ToDouble(), 50.0);
    v()->DataController.Filter.Active(false);
    Q().First();
    // Esc drops the typed text.
    v()->OnEditing = nullptr;
    v()->OnInitEdit = nullptr;
    SendText(f->grid, "3");
    EXPECT_EQ(v()->Controller.EditingEdit()->Text(), "3");
    SendKey(f->grid, VK_ESCAPE);
    EXPECT_DOUBLE_EQ(Field(0, "VALOR").ToDouble(), 100.0);
    // A refused value keeps the editor open with its text, on its row.
    DialogScript dialogs;
    f->colValor->Properties.OnValidate = [](TObject*, Variant& value, QString& error, bool& isError) {
        isError = value.ToString().startsWith('-');
        error = "Valor negativo!";
    };
    dialogs.Expect("Valor negativo!");
    SendText(f->grid, "-1");
    EXPECT_THROW(v()->Controller.FocusedRowIndex(1), EAbort);
    EXPECT_TRUE(v()->Controller.IsEditing());
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 0);
    EXPECT_DOUBLE_EQ(Field(0, "VALOR").ToDouble(), 100.0);
}

TEST_F(GridEditors, ListsWriteTheKeyOrTheItemText)
{
    MakeLookup();
    f->colUF->Properties.Kind = ceComboBox;
    f->colUF->Properties.Items = {"PR", "SC", "SP"};
    f->colUF->Properties.ImmediatePost = true;
    f->colSituacao->Properties.ImmediatePost = true;
    EXPECT_EQ(v()->ViewData.Rows(0)->DisplayTexts(f->colSituacao->Index()), "Aberto");
    // The lists as they drop down, in ChooseItem's order; a text cell has none.
    EXPECT_EQ(v()->ListItemTexts(0, f->colSituacao), (QStringList{"Aberto", "Pendente", "Faturado"}));
    EXPECT_EQ(v()->ListItemTexts(0, f->colUF), (QStringList{"PR", "SC", "SP"}));
    EXPECT_TRUE(v()->ListItemTexts(0, f->colCliente).isEmpty());
    EXPECT_EQ(v()->ViewData.Rows(1)->Values(f->colSituacao->Index()), Variant("F"));
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* field;
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"lookup item", [&] { EXPECT_TRUE(v()->ChooseItem(1, f->colSituacao, 1)); }, "SITUACAO", "P", "Pendente"},
                          Case{"lookup typed", [&] {
                                   v()->Controller.FocusedColumn(f->colSituacao);
                                   SendText(f->grid, "fat");
                                   SendKey(f->grid, VK_RETURN);
                               }, "SITUACAO", "F", "Faturado"},
                          Case{"list item", [&] { EXPECT_TRUE(v()->ChooseItem(1, f->colUF, 2)); }, "UF", "SP", "SP"},
                          Case{"list typed, no such item", [&] {
                                   v()->Controller.FocusedColumn(f->colUF);
                                   SendText(f->grid, "x");
                                   SendKey(f->grid, VK_RETURN);
                               }, "UF", "SP", "SP"}}) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(Q().State(), dsBrowse);
        EXPECT_EQ(Field(1, c.field).ToString(), c.stored);
        TcxGridColumn* col = QString(c.field) == "UF" ? f->colUF : f->colSituacao;
        EXPECT_EQ(v()->ViewData.Rows(1)->DisplayTexts(col->Index()), c.shown);
    }
    // A read-only list takes nothing; out-of-range items are errors.
    f->colSituacao->Properties.ReadOnly = true;
    EXPECT_FALSE(v()->ChooseItem(0, f->colSituacao, 2));
    EXPECT_EQ(Field(0, "SITUACAO").ToString(), "A");
    EXPECT_THROW(v()->ChooseItem(0, f->colUF, 3), EListError);
    EXPECT_FALSE(v()->ChooseItem(0, f->colCliente, 0)); // a text cell has no list
    EXPECT_EQ(Field(0, "CLIENTE").ToString(), "Açougue Boi");
}

TEST_F(GridEditors, EnterInTheEditorMovesDownTheSameColumn)
{
    int formEnters = 0;
    f->KeyPreview(true);
    f->OnKeyPress = [&](TObject*, QChar& k) {
        if (k.unicode() == 13) ++formEnters;
    };
    v()->OnEditKeyDown = [&](TcxCustomGridTableView* s, TcxGridColumn*, TcxGridInplaceEdit*, Word& key, TShiftState) {
        if (key != VK_RETURN) return;
        s->Controller.GoToNext(); // posts the editor on the way
        key = 0;
    };
    v()->ClickCell(0, f->colValor);
    SendText(f->grid, "12,5");
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(formEnters, 0); // consumed before the form's Enter rule
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 1);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colValor);
    EXPECT_FALSE(v()->Controller.IsEditing());
    EXPECT_DOUBLE_EQ(Field(0, "VALOR").ToDouble(), 12.5);
    // Without an editor the form sees Enter as usual.
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(formEnters, 1);
    // Keys move the focus; a column that takes no focus is skipped.
    f->colFornecedor->Options.Focusing = false;
    SendKey(f->grid, VK_RIGHT);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colSituacao);
    SendKey(f->grid, VK_DOWN);
    EXPECT_EQ(Q().RecNo(), 3);
    v()->ClickCell(0, f->colFornecedor);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colSituacao);
    EXPECT_FALSE(v()->ShowEdit(0, f->colFornecedor));
}

TEST_F(GridEditors, PerRecordEditorsLinksHintsAndFocusRules)
{
    // Open orders get a button editor from the repository; the others are plain text.
    TcxEditRepositoryItem historico(nullptr);
    historico.Properties.Kind = ceButtonEdit;
    historico.Properties.Buttons[0].Hint = "Histórico";
    std::vector<int> clicked;
    historico.Properties.OnButtonClick = [&](TObject*, int) { clicked.push_back(v()->Controller.FocusedRecordIndex()); };
    f->colCliente->OnGetProperties = [&](TcxGridColumn*, TcxGridRecord* r, TcxColumnProperties*& p) {
        if (v()->DataController.Values(r->RecordIndex, f->colSituacao->Index()) == Variant("A")) p = &historico.Properties;
    };
    f->colCliente->OnGetCellHint = [&](TcxGridColumn*, TcxGridRecord* r, QString& hint, bool&) {
        if (v()->CellProperties(r->RecordIndex, f->colCliente) == &historico.Properties) hint = "Histórico de Manifesto";
    };
    for (int row = 0; row < 4; ++row) v()->ClickEditButton(row, f->colCliente);
    EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
    // The record's editor decides whether a typed value posts at once.
    historico.Properties.ImmediatePost = true;
    for (const auto& [row, posted] : {std::pair{0, true}, std::pair{1, false}}) {
        ASSERT_TRUE(v()->ShowEdit(row, f->colCliente));
        SendText(f->grid, "Z");
        SendKey(f->grid, VK_RETURN);
        EXPECT_EQ(Q().State(), posted ? dsBrowse : dsEdit) << row;
        EXPECT_EQ(Q().FieldByName("CLIENTE").AsString(), "Z");
        Q().Cancel();
    }
    EXPECT_EQ(Field(1, "CLIENTE"), Variant("Mercado Sol"));
    EXPECT_EQ(v()->CellHint(0, f->colCliente), "Histórico de Manifesto");
    EXPECT_EQ(v()->CellHint(1, f->colCliente), "");
    QAbstractItemModel* m = f->grid->Tree()->model();
    EXPECT_EQ(m->data(m->index(2, f->colCliente->VisibleIndex()), Qt::ToolTipRole).toString(), "Histórico de Manifesto");
    // A link starts on a cell with a value only.
    int started = 0;
    f->colObs->Properties.Kind = ceHyperLink;
    f->colObs->Properties.OnStartClick = [&](TObject* s) {
        EXPECT_EQ(s, f->colObs);
        EXPECT_EQ(Q().FieldByName("OBS").AsString(), "entrega cedo");
        ++started;
    };
    v()->ClickCell(0, f->colObs);
    v()->ClickCell(1, f->colObs);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(v()->CellStyle(0, f->colObs).FontStyle & fsUnderline, fsUnderline);
    // A record the screen refuses to focus keeps the focus where it was.
    v()->OnCanFocusRecord = [&](TcxCustomGridTableView*, TcxGridRecord* r, bool& allow) {
        allow = v()->DataController.Values(r->RecordIndex, f->colPedido->Index()) != Variant(504);
    };
    v()->ClickCell(2, f->colPedido);
    v()->ClickCell(3, f->colPedido);
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 2);
    EXPECT_EQ(Q().RecNo(), 3);
    Q().RecNo(4); // the data set moving there itself is followed
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 3);
    // Header clicks and best fit.
    std::vector<TcxGridColumn*> headers;
    v()->OnColumnHeaderClick = [&](TcxCustomGridTableView*, TcxGridColumn* c) { headers.push_back(c); };
    f->colPedido->Options.Sorting = false;
    v()->ClickHeader(f->colPedido);
    v()->ClickHeader(f->colCliente);
    EXPECT_EQ(headers, (std::vector<TcxGridColumn*>{f->colPedido, f->colCliente}));
    f->colUF->Width(5);
    f->colCliente->Width(5);
    v()->ApplyBestFit(f->colUF);
    EXPECT_GT(f->colUF->Width(), 5);
    EXPECT_EQ(f->colCliente->Width(), 5);
    v()->ApplyBestFit();
    EXPECT_GT(f->colCliente->Width(), f->colUF->Width());
}

TEST_F(GridEditors, NewItemRowAppendsWhatIsTypedIntoIt)
{
    v()->OptionsView.NewItemRow = true;
    v()->OptionsData.Inserting = true;
    f->grid->LayoutChanged();
    QAbstractItemModel* m = f->grid->Tree()->model();
    ASSERT_EQ(m->rowCount(), 6);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Clique aqui para incluir um novo registro");
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), "501"); // the rows sit under it
    EXPECT_EQ(v()->ViewData.RowCount(), 5);
    // Two cells typed, Enter posts the record.
    ASSERT_TRUE(v()->ClickNewItemRow(f->colPedido));
    EXPECT_EQ(Q().State(), dsInsert);
    SendText(f->grid, "506");
    ASSERT_TRUE(v()->ClickNewItemRow(f->colCliente));
    SendText(f->grid, "Casa Nova");
    EXPECT_EQ(v()->ViewData.NewItemRecord()->Values(f->colPedido->Index()), Variant(506));
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(Q().State(), dsBrowse);
    ASSERT_EQ(Q().RecordCount(), 6);
    EXPECT_EQ(Field(5, "PEDIDO"), Variant(506));
    EXPECT_EQ(Field(5, "CLIENTE"), Variant("Casa Nova"));
    EXPECT_FALSE(v()->NewItemRowFocused());
    EXPECT_EQ(v()->ViewData.RowCount(), 6);
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Clique aqui para incluir um novo registro");
    // Esc drops the new record; moving to another row posts it.
    struct Case {
        const char* what;
        std::function<void()> leave;
        int records;
    };
    for (const Case& c : {Case{"Esc", [&] { SendKey(f->grid, VK_ESCAPE); }, 6}, Case{"another row", [&] { v()->ClickCell(0, f->colPedido); }, 7}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(v()->ClickNewItemRow(f->colPedido));
        SendText(f->grid, "507");
        c.leave();
        EXPECT_EQ(Q().State(), dsBrowse);
        EXPECT_EQ(Q().RecordCount(), c.records);
        EXPECT_FALSE(v()->NewItemRowFocused());
    }
    EXPECT_EQ(Field(6, "PEDIDO"), Variant(507));
    // A view that takes no new records appends nothing.
    v()->OptionsData.Inserting = false;
    EXPECT_FALSE(v()->ClickNewItemRow(f->colPedido));
    EXPECT_EQ(Q().State(), dsBrowse);
    v()->OptionsView.NewItemRow = false;
    EXPECT_EQ(v()->ViewData.NewItemRecord(), nullptr);
}

// Enter in an open cell editor posts the cell into the record as leaving the cell does
// (its validation runs) and stays in the grid; the form's Enter rule and its default
// button take Enter only when the focus is not in an edited cell. Esc in the editor drops the edit, not the form.
TEST_F(GridEditors, EnterInAnOpenEditorPostsTheCellBeforeTheDefaultButton)
{
    int ok = 0, cancel = 0;
    auto* b_ok = new TButton(f.get());
    b_ok->Parent(f.get());
    b_ok->Align(alBottom);
    b_ok->Default(true);
    b_ok->OnClick = [&](TObject*) { ++ok; };
    auto* b_cancel = new TButton(f.get());
    b_cancel->Parent(f.get());
    b_cancel->Align(alBottom);
    b_cancel->Cancel(true);
    b_cancel->OnClick = [&](TObject*) { ++cancel; };
    // The screens' Enter rule: Enter moves the focus on, read in the form's key preview.
    f->KeyPreview(true);
    f->OnKeyPress = [&](TObject*, QChar& k) {
        if (k.unicode() != 13) return;
        k = QChar();
        f->SelectNext(f->ActiveControl(), true, true);
    };
    std::vector<QString> validated;
    f->colCliente->Properties.OnValidate = [&](TObject*, Variant& value, QString&, bool&) { validated.push_back(value.ToString()); };
    f->grid->SetFocus();
    Q().First();
    v()->Controller.FocusedColumn(f->colCliente);
    ASSERT_TRUE(v()->ShowEdit(0, f->colCliente));
    SendText(f->grid, "Frigorífico Sul");
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(ok, 0) << "Enter belongs to the open editor";
    EXPECT_FALSE(v()->Controller.IsEditing());
    EXPECT_EQ(validated, (std::vector<QString>{"Frigorífico Sul"}));
    EXPECT_EQ(Q().FieldByName("CLIENTE").AsString(), "Frigorífico Sul");
    EXPECT_TRUE(f->grid->Focused());
    // Esc drops an open edit and leaves the cancel button alone.
    ASSERT_TRUE(v()->ShowEdit(0, f->colCliente));
    SendText(f->grid, "X");
    SendKey(f->grid, VK_ESCAPE);
    EXPECT_EQ(cancel, 0) << "Esc belongs to the open editor";
    EXPECT_FALSE(v()->Controller.IsEditing());
    EXPECT_EQ(Q().FieldByName("CLIENTE").AsString(), "Frigorífico Sul");
    // With the focus elsewhere, Enter and Esc are the form's buttons'.
    auto* edit = new TEdit(f.get());
    edit->Parent(f.get());
    edit->Align(alTop);
    edit->SetFocus();
    SendKey(edit, VK_RETURN);
    EXPECT_EQ(ok, 1) << "Enter in an edit";
    SendKey(edit, VK_ESCAPE);
    EXPECT_EQ(cancel, 1) << "Esc in an edit";
}

// The view's options for a sheet typed cell by cell: the header height, the record posted
// as soon as a cell is written, Enter on to the next cell (after the row's last cell, the
// first of the next row; without an editor too, before the form's Enter rule) and a column
// never narrower than its minimum.
TEST_F(GridEditors, HeaderHeightImmediatePostEnterToTheNextCellAndMinimumWidth)
{
    int formEnters = 0;
    f->KeyPreview(true);
    f->OnKeyPress = [&](TObject*, QChar& k) {
        if (k.unicode() == 13) ++formEnters;
    };
    QTreeView* tree = f->grid->Tree();
    const int alturaPropria = tree->header()->height();
    v()->OptionsView.HeaderHeight = 32;
    v()->DataController.ImmediatePost = true;
    v()->OptionsBehavior.GoToNextCellOnEnter = true;
    f->colObs->MinWidth(100);
    f->colObs->Width(50);
    v()->Refresh();
    EXPECT_EQ(tree->header()->height(), 32);
    EXPECT_EQ(f->colObs->Width(), 100);
    EXPECT_EQ(tree->columnWidth(f->colObs->VisibleIndex()), 100);
    f->colObs->Width(140);
    EXPECT_EQ(f->colObs->Width(), 140);

    // Typed and Enter: the value posted at once, the focus on the next cell of the row.
    v()->ClickCell(0, f->colValor);
    SendText(f->grid, "12,5");
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(formEnters, 0);
    EXPECT_EQ(Q().State(), dsBrowse) << "posted as the cell was written";
    EXPECT_DOUBLE_EQ(Field(0, "VALOR").ToDouble(), 12.5);
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 0);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colFornecedor);
    // Without an editor Enter moves on as well, past a column that takes no focus, and
    // after the row's last cell to the first cell of the next row.
    f->colSituacao->Options.Focusing = false;
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colObs);
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(v()->Controller.FocusedRowIndex(), 1);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colPedido);
    EXPECT_EQ(formEnters, 0);

    // The options off: the own header height, a written cell waits in edit, Enter is the form's.
    v()->OptionsView.HeaderHeight = 0;
    v()->DataController.ImmediatePost = false;
    v()->OptionsBehavior.GoToNextCellOnEnter = false;
    v()->Refresh();
    QCoreApplication::processEvents(); // the tree lays its header out again
    EXPECT_EQ(tree->header()->height(), alturaPropria);
    v()->ClickCell(1, f->colValor);
    SendText(f->grid, "7");
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(Q().State(), dsEdit);
    EXPECT_EQ(v()->Controller.FocusedColumn(), f->colValor);
    SendKey(f->grid, VK_RETURN);
    EXPECT_EQ(formEnters, 1);
    Q().Cancel();
}
