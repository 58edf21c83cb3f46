// Grids on the test screen: the classic grid's selection order, title clicks and
// cell drawing; the banded view's rows in view order, check columns that post,
// validation, footers, custom drawing, details and focus events.
#include "TestForm.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>
#include <gtest/gtest.h>
#include "support/Paths.h"

namespace {
struct Grids : ::testing::Test {
    void SetUp() override
    {
        f = std::make_unique<TF_TesteTela>();
        f->Show();
    }
    void TearDown() override { f.reset(); }
    TDataSet& Q() { return *f->Q_Romaneio; }
    std::vector<double> SelectedKeys()
    {
        std::vector<double> keys;
        f->DBGrid1->SelectedRows.ForEach([&] { keys.push_back(Q().FieldByName("SEQUENCIAL_ROMANEIO").AsFloat()); });
        return keys;
    }
    std::vector<int> ViewRecords(TcxCustomGridTableView* v)
    {
        std::vector<int> r;
        for (int i = 0; i < v->ViewData.RowCount(); ++i) r.push_back(v->ViewData.Rows(i)->RecordIndex);
        return r;
    }
    int RowOfKey(double key)
    {
        auto* v = f->viewRomaneio;
        for (int i = 0; i < v->ViewData.RowCount(); ++i)
            if (v->ViewData.Rows(i)->Values(f->colRomaneio->Index()) == Variant(key)) return i;
        return -1;
    }
    std::unique_ptr<TF_TesteTela> f;
};
} // namespace

TEST_F(Grids, DBGridKeepsSelectedRowsInTheOrderTheyWerePicked)
{
    TDBGrid* g = f->DBGrid1;
    g->ClickCell(2, 0, ssCtrl);
    g->ClickCell(0, 0, ssCtrl);
    g->ClickCell(3, 0, ssCtrl);
    EXPECT_EQ(g->SelectedRows.Count(), 3);
    EXPECT_EQ(SelectedKeys(), (std::vector<double>{103, 101, 104}));
    EXPECT_TRUE(g->RowSelected(0));
    EXPECT_FALSE(g->RowSelected(1));
    g->ClickCell(0, 0, ssCtrl); // a second Ctrl+click takes the row out
    EXPECT_EQ(SelectedKeys(), (std::vector<double>{103, 104}));
    // Select-all keeps the picked rows first and adds the others in record order.
    Q().RecNo(2);
    g->SelectedRows.SelectAll();
    EXPECT_EQ(Q().RecNo(), 2); // back on the record it started from
    EXPECT_EQ(SelectedKeys(), (std::vector<double>{103, 104, 101, 102}));
    EXPECT_EQ(Q().RecNo(), 2); // ForEach ended on the last selected row, 102
    g->ClickCell(1, 1); // a plain click clears the selection
    EXPECT_EQ(g->SelectedRows.Count(), 0);
    EXPECT_EQ(Q().RecNo(), 2);
    // Reopening the data set forgets the selection.
    g->ClickCell(1, 1, ssCtrl);
    Q().Close();
    Q().Open();
    EXPECT_EQ(g->SelectedRows.Count(), 0);
}

TEST_F(Grids, DBGridColumnsTitlesAndTheCurrentRow)
{
    TDBGrid* g = f->DBGrid1;
    EXPECT_EQ(g->Columns.Count(), 5);
    EXPECT_EQ(g->View()->model()->columnCount(), 5); // width 0 still a column
    EXPECT_EQ(g->Columns[4]->Width(), 0);
    g->Columns[4]->Visible(false);
    EXPECT_EQ(g->View()->model()->columnCount(), 4);
    EXPECT_EQ(g->View()->model()->headerData(1, Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(g->CellText(1, 1), "Carga Sul");
    TColumn* clicked = nullptr;
    g->OnTitleClick = [&](TColumn* c) { clicked = c; };
    g->ClickTitle(3);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->FieldName(), "PESO");
    EXPECT_EQ(clicked->Field(), Q().FindField("PESO"));
    // The grid follows the data set.
    Q().Last();
    EXPECT_EQ(g->View()->currentIndex().row(), 3);
    g->ClickCell(1, 0);
    EXPECT_EQ(Q().RecNo(), 2);
}

// A column with a pick list edits in a combo of its values, which still takes a typed
// value; a column without one keeps the plain line edit.
TEST_F(Grids, APickListColumnEditsInAComboOfItsValues)
{
    TDBGrid* g = f->DBGrid1;
    g->Options(g->Options() & ~dgRowSelect);
    g->Columns[2]->PickList.Assign(QStringList{QStringLiteral("F"), QStringLiteral("D"), QStringLiteral("M")});
    QTableView* v = g->View();
    const auto edita = [&](int row, int col, const std::function<void(QWidget*)>& escreve) {
        Q().RecNo(row + 1);
        v->setCurrentIndex(v->model()->index(row, col));
        v->edit(v->currentIndex());
        QWidget* editor = v->focusWidget() && v->isAncestorOf(v->focusWidget()) ? v->focusWidget() : nullptr;
        if (auto* combo = v->findChild<QComboBox*>()) editor = combo;
        ASSERT_NE(editor, nullptr);
        escreve(editor);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents(); // the view commits and closes the editor queued
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    edita(1, 2, [](QWidget* e) {
        auto* combo = qobject_cast<QComboBox*>(e);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(1), "D");
        combo->setCurrentIndex(2);
    });
    Q().RecNo(2);
    EXPECT_EQ(Q().FieldByName("TIPO_ROMANEIO").AsString(), "M");
    edita(2, 2, [](QWidget* e) { qobject_cast<QComboBox*>(e)->setEditText(QStringLiteral("X")); });
    Q().RecNo(3);
    EXPECT_EQ(Q().FieldByName("TIPO_ROMANEIO").AsString(), "X");
    edita(1, 1, [](QWidget* e) { EXPECT_EQ(qobject_cast<QComboBox*>(e), nullptr); });
}

TEST_F(Grids, EnterRuleMovesTheGridColumnAndWraps)
{
    // The framework's Enter rule, keyed on the class of the focused control.
    f->OnKeyPress = [&](TObject*, QChar& k) {
        if (k.unicode() != 13) return;
        TWinControl* c = f->ActiveControl();
        if (c && c->InheritsFrom("TDBGrid")) {
            auto* g = static_cast<TDBGrid*>(c);
            g->SelectedIndex(g->SelectedIndex() + 1 < g->Columns.Count() ? g->SelectedIndex() + 1 : 0);
        } else {
            k = QChar();
            f->SelectNext(c, true, true);
        }
    };
    f->pgcPrincipal->ActivePage(f->tbsGrade);
    f->DBGrid1->SetFocus();
    f->DBGrid1->SelectedIndex(3);
    SendKey(f->DBGrid1, VK_RETURN);
    EXPECT_EQ(f->DBGrid1->SelectedIndex(), 4);
    SendKey(f->DBGrid1, VK_RETURN);
    EXPECT_EQ(f->DBGrid1->SelectedIndex(), 0);
    EXPECT_EQ(f->DBGrid1->SelectedField(), Q().FindField("SEQUENCIAL_ROMANEIO"));
}

TEST_F(Grids, DBGridDrawCellHandlerColoursRowsAndUsesTheDefaultDrawing)
{
    TDBGrid* g = f->DBGrid1;
    g->OnDrawColumnCell = [&](TObject*, const QRect& r, int dataCol, TColumn* column, TGridDrawState state) {
        // Reads the drawn row's field, as the screens do.
        const QString tipo = Q().FieldByName("TIPO_ROMANEIO").AsString();
        g->Canvas.Font.Color(tipo == "I" ? clGreen : tipo == "F" ? clNavy : clBlack);
        if (state & gdSelected) {
            g->Canvas.Brush.Color = ColorFromRGB(0x0A246A);
            g->Canvas.Font.Color(clWhite);
        }
        g->DefaultDrawColumnCell(r, dataCol, column, state);
    };
    g->ClickCell(0, 1, ssCtrl); // row 0 selected
    const TCellStyle i = g->CellStyle(2, 1);
    EXPECT_EQ(i.FontColor, clGreen);
    EXPECT_EQ(i.Text, "Balcão");
    EXPECT_TRUE(i.DefaultDrawn);
    EXPECT_EQ(g->CellStyle(3, 1).FontColor, clNavy);
    const TCellStyle sel = g->CellStyle(0, 1);
    EXPECT_EQ(sel.FontColor, clWhite);
    EXPECT_EQ(sel.BrushColor, ColorFromRGB(0x0A246A));
    // The cursor did not move while drawing.
    EXPECT_EQ(Q().RecNo(), 1);
}

TEST_F(Grids, ViewRowsFollowTheViewsOwnFilterAndSort)
{
    auto* v = f->viewRomaneio;
    EXPECT_EQ(ViewRecords(v), (std::vector<int>{0, 1, 2, 3}));
    v->DataController.Filter.AddItem(f->colTipo, foNotEqual, "P");
    v->DataController.Filter.Active(true);
    f->colPeso->SortOrder(soDescending);
    // 1500,5 then 99 then the empty weight; the pending load list is filtered out.
    EXPECT_EQ(ViewRecords(v), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(v->DataController.RecordCount(), 4);
    EXPECT_EQ(v->DataController.FilteredRecordCount(), 3);
    EXPECT_EQ(v->ViewData.Rows(1)->Values(f->colNome->Index()), Variant("Balcão"));
    EXPECT_EQ(v->ViewData.Rows(0)->DisplayTexts(f->colPeso->Index()), "1.500,500");
    EXPECT_EQ(v->DataController.DisplayTexts(1, f->colPeso->Index()), "820,250");
    EXPECT_EQ(v->DataController.Values(3, f->colPeso->Index()).IsNull(), true);
    // Header click: ascending, then descending, and the sort event.
    int sorts = 0;
    v->DataController.OnSortingChanged = [&](TObject*) { ++sorts; };
    v->ClickHeader(f->colNome);
    EXPECT_EQ(f->colPeso->SortOrder(), soNone);
    EXPECT_EQ(ViewRecords(v), (std::vector<int>{3, 2, 0})); // Atacado, Balcão, Carga Norte
    v->ClickHeader(f->colNome);
    EXPECT_EQ(ViewRecords(v), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(sorts, 2);
    v->ClickHeader(f->cxRomaneio); // not sortable
    EXPECT_EQ(sorts, 2);
}

TEST_F(Grids, SelectAllWalkInViewOrderMarksOnlyTheShownRows)
{
    // The billing screen's select-all: walk the view rows, locate each by key, post.
    auto* v = f->viewRomaneio;
    v->DataController.Filter.AddItem(f->colTipo, foInList, "A;I");
    v->DataController.Filter.Active(true);
    f->colNome->SortOrder(soAscending);
    v->BeginUpdate();
    std::vector<double> order;
    for (int i = 0; i < v->ViewData.RowCount(); ++i) {
        const Variant key = v->ViewData.Rows(i)->Values(f->colRomaneio->Index());
        order.push_back(key.ToDouble());
        ASSERT_TRUE(Q().Locate("SEQUENCIAL_ROMANEIO", key));
        Q().Edit();
        Q().FieldByName("SELECAO_EDOC").AsInteger(1);
        Q().Post();
    }
    v->EndUpdate();
    EXPECT_EQ(order, (std::vector<double>{103, 101}));
    std::vector<int> marks;
    for (Q().First(); !Q().Eof(); Q().Next()) marks.push_back(Q().FieldByName("SELECAO_EDOC").AsInteger());
    EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(Grids, SortedRowsKeepTheirPlaceWhileUpdatesAreSuspended)
{
    auto* v = f->viewRomaneio;
    f->colPeso->SortOrder(soAscending); // Null, 99, 820,25, 1500,5
    EXPECT_EQ(ViewRecords(v), (std::vector<int>{3, 2, 1, 0}));
    v->BeginUpdate();
    // Changing the sorted column of each row in turn must not reorder the walk.
    std::vector<int> walked;
    for (int i = 0; i < v->ViewData.RowCount(); ++i) {
        const int rec = v->ViewData.Rows(i)->RecordIndex;
        walked.push_back(rec);
        v->DataController.Values(rec, f->colPeso->Index(), Variant(5000.0 - i));
    }
    v->EndUpdate();
    EXPECT_EQ(walked, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(ViewRecords(v), (std::vector<int>{0, 1, 2, 3})); // re-sorted afterwards
}

TEST_F(Grids, CheckColumnFlipsBetweenItsValuesAndPostsAtOnce)
{
    auto* v = f->viewRomaneio;
    v->ToggleCheck(1, f->cxRomaneio);
    EXPECT_EQ(Q().RecNo(), 2);
    EXPECT_EQ(Q().State(), dsBrowse);
    EXPECT_EQ(Q().FieldByName("SELECAO_EDOC").AsInteger(), 1);
    v->ClickCell(1, f->cxRomaneio); // a click on the cell flips it back
    EXPECT_EQ(Q().FieldByName("SELECAO_EDOC").AsInteger(), 0);
    // Other stored values, and no immediate post.
    f->cxRomaneio->Properties.ValueChecked = "S";
    f->cxRomaneio->Properties.ValueUnchecked = "N";
    f->cxRomaneio->DataBinding.FieldName = "ATIVO";
    f->cxRomaneio->Properties.ImmediatePost = false;
    v->ToggleCheck(0, f->cxRomaneio); // 'S' -> 'N'
    EXPECT_EQ(Q().State(), dsEdit);
    EXPECT_EQ(Q().FieldByName("ATIVO").AsString(), "N");
    Q().Post();
    // A read-only column does not flip.
    f->cxRomaneio->Options.Editing = false;
    v->ToggleCheck(0, f->cxRomaneio);
    EXPECT_EQ(Q().FieldByName("ATIVO").AsString(), "N");
}

TEST_F(Grids, ColumnValidationRefusesAValueWithItsMessage)
{
    DialogScript dialogs;
    auto* v = f->viewRomaneio;
    f->colPeso->Properties.OnValidate = [](TObject*, Variant& value, QString& error, bool& isError) {
        if (!value.IsNullOrEmpty() && value.ToDouble() < 0) {
            error = "O \"peso\" não pode ser menor zero!";
            isError = true;
        }
    };
    dialogs.Expect("O \"peso\" não pode ser menor zero!");
    EXPECT_THROW(v->SetEditValue(0, f->colPeso, Variant(-1.0)), EAbort);
    EXPECT_DOUBLE_EQ(Q().FieldByName("PESO").AsFloat(), 1500.5);
    EXPECT_EQ(Q().State(), dsBrowse);
    v->SetEditValue(0, f->colPeso, Variant(0.0)); // zero is accepted
    EXPECT_EQ(Q().State(), dsEdit);
    Q().Post();
    EXPECT_DOUBLE_EQ(Q().FieldByName("PESO").AsFloat(), 0.0);
}

TEST_F(Grids, FooterSummariesFormatAndTakeTheirSuffixText)
{
    auto* v = f->viewRomaneio;
    auto& s = v->DataController.Summary;
    TcxGridSummaryItem* peso = s.Add(f->colPeso, skSum, "###,###,##0.000");
    peso->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& text) {
        if (!text.isEmpty()) text += " KG";
    };
    TcxGridSummaryItem* count = s.Add(f->colRomaneio, skCount);
    count->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& text) {
        text = text == "0" ? QString() : text + " Pedidos";
    };
    s.Add(f->colPeso, skMin);
    s.Add(f->colPeso, skMax);
    s.Add(f->colPeso, skAverage, "0.00");
    EXPECT_EQ(s.FooterSummaryTexts(0), "2.419,750 KG");
    EXPECT_EQ(s.FooterSummaryTexts(1), "4 Pedidos");
    EXPECT_DOUBLE_EQ(s.FooterSummaryValues(2).ToDouble(), 99.0);
    EXPECT_DOUBLE_EQ(s.FooterSummaryValues(3).ToDouble(), 1500.5);
    EXPECT_EQ(s.FooterSummaryTexts(4), "806,58"); // empty weights are not counted
    // Only the rows the view shows count; none at all shows nothing.
    v->DataController.Filter.AddItem(f->colTipo, foEqual, "P");
    v->DataController.Filter.Active(true);
    EXPECT_EQ(s.FooterSummaryTexts(0), "820,250 KG");
    EXPECT_EQ(s.FooterSummaryTexts(1), "1 Pedidos");
    v->DataController.Filter.Clear();
    v->DataController.Filter.AddItem(f->colTipo, foEqual, "X");
    EXPECT_EQ(s.FooterSummaryTexts(0), "");
    EXPECT_EQ(s.FooterSummaryTexts(1), "");
    // A posted change shows in the footer.
    v->DataController.Filter.Active(false);
    v->DataController.Values(0, f->colPeso->Index(), Variant(1000.0));
    EXPECT_EQ(s.FooterSummaryTexts(0), "1.919,250 KG");
}

TEST_F(Grids, CustomDrawColoursByRowStateOverTheAlternateRowColour)
{
    auto* v = f->viewRomaneio;
    std::map<int, TColor> entryBrush;
    v->OnCustomDrawCell = [&](TcxCustomGridTableView*, TCanvas& c, TcxGridTableDataCellViewInfo& info, bool& done) {
        entryBrush[info.GridRecord->Index] = c.Brush.Color;
        const QString tipo = info.GridRecord->Values(f->colTipo->Index()).ToString();
        c.Font.Color(tipo == "A" ? ColorFromRGB(0x3E9EFF) : tipo == "F" ? clNavy : tipo == "I" ? clGreen : clBlack);
        if (info.Selected) {
            c.Font.Color(clWhite);
            c.Brush.Color = ColorFromRGB(0x0A246A);
        }
        done = false;
    };
    v->Controller.FocusedRowIndex(1);
    EXPECT_EQ(v->CellStyle(2, f->colNome).FontColor, clGreen);
    EXPECT_EQ(v->CellStyle(0, f->colNome).FontColor, ColorFromRGB(0x3E9EFF));
    const TCellStyle focused = v->CellStyle(1, f->colNome);
    EXPECT_EQ(focused.FontColor, clWhite);
    EXPECT_EQ(focused.BrushColor, ColorFromRGB(0x0A246A));
    v->CellStyle(3, f->colNome);
    EXPECT_EQ(entryBrush[3], ColorFromRGB(0xF4F4F4)); // odd rows start on the alternate colour
    EXPECT_EQ(entryBrush[2], clWindow);
    EXPECT_EQ(v->CellStyle(0, f->colPeso).Text, "1.500,500");
    // A handler that draws the cell itself leaves no default drawing.
    v->OnCustomDrawCell = [](TcxCustomGridTableView*, TCanvas&, TcxGridTableDataCellViewInfo&, bool& done) { done = true; };
    EXPECT_FALSE(v->CellStyle(0, f->colNome).DefaultDrawn);
}

TEST_F(Grids, FocusedRecordAndItemEventsFollowTheDataSet)
{
    auto* v = f->viewRomaneio;
    std::vector<std::pair<int, int>> moves;
    v->OnFocusedRecordChanged = [&](TcxCustomGridTableView*, TcxGridRecord* prev, TcxGridRecord* cur, bool) {
        moves.emplace_back(prev ? prev->RecordIndex : -1, cur ? cur->RecordIndex : -1);
    };
    QStringList items;
    v->OnFocusedItemChanged = [&](TcxCustomGridTableView*, TcxGridColumn*, TcxGridColumn* cur) { items << cur->Caption(); };
    v->Controller.FocusedRowIndex(2);
    EXPECT_EQ(Q().RecNo(), 3);
    Q().First(); // the data set moves: the view's focus follows
    EXPECT_EQ(v->Controller.FocusedRecordIndex(), 0);
    v->Controller.FocusedColumn(f->colNome);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}}));
    EXPECT_EQ(items, QStringList{"Nome"});
    EXPECT_TRUE(f->colNome->Focused());
}

TEST_F(Grids, ColumnsAreShownHiddenAndCaptionedAtRunTime)
{
    auto* v = f->viewRomaneio;
    QAbstractItemModel* m = f->cxGrid1->Tree()->model();
    EXPECT_EQ(m->columnCount(), 5);
    f->colTipo->Visible(false);
    EXPECT_EQ(m->columnCount(), 4);
    EXPECT_EQ(f->colTipo->VisibleIndex(), -1);
    f->colNome->Caption("Razão Social");
    EXPECT_EQ(m->headerData(f->colNome->VisibleIndex(), Qt::Horizontal).toString(), "Razão Social");
    // Bands order the columns; a hidden band hides its columns.
    EXPECT_EQ(v->VisibleColumns().front(), f->cxRomaneio);
    v->Bands(0)->Visible = false;
    v->Refresh();
    EXPECT_EQ(v->VisibleColumns().front(), f->colNome);
    EXPECT_EQ(v->GetColumnByFieldName("peso"), f->colPeso);
    EXPECT_TRUE(f->colPeso->InheritsFrom("TcxGridDBBandedColumn"));
    EXPECT_TRUE(v->InheritsFrom("TcxGridBandedTableView"));
    EXPECT_FALSE(f->viewItem->InheritsFrom("TcxGridBandedTableView"));
    EXPECT_TRUE(f->cxGrid1->InheritsFrom("TcxControl"));
}

TEST_F(Grids, MasterRowsExpandToTheirDetailRecords)
{
    auto* v = f->viewRomaneio;
    EXPECT_EQ(f->viewItem->DetailRecords(*v, 0), (std::vector<int>{0, 1}));
    EXPECT_TRUE(f->viewItem->DetailRecords(*v, 1).empty());
    v->DataController.Groups.FullExpand();
    for (int r = 0; r < v->ViewData.RowCount(); ++r) EXPECT_TRUE(v->RowExpanded(r));
    QAbstractItemModel* m = f->cxGrid1->Tree()->model();
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 2);
    EXPECT_EQ(m->rowCount(m->index(2, 0)), 1);
    EXPECT_EQ(m->data(m->index(0, 1, m->index(2, 0))).toString(), "Linguiça");
    EXPECT_EQ(m->data(m->index(1, 2, m->index(0, 0))).toString(), "5");
    EXPECT_TRUE(f->cxGrid1->Tree()->isExpanded(m->index(0, 0)));
}

TEST_F(Grids, MultiSelectKeepsTheOrderOfTheClicks)
{
    auto* v = f->viewRomaneio;
    v->OptionsSelection.MultiSelect = true;
    v->ClickCell(3, f->colNome);
    v->ClickCell(1, f->colNome, ssCtrl);
    v->ClickCell(0, f->colNome, ssCtrl);
    ASSERT_EQ(v->Controller.SelectedRecordCount(), 3);
    EXPECT_EQ(v->Controller.SelectedRecords(0)->RecordIndex, 3);
    EXPECT_EQ(v->Controller.SelectedRecords(1)->RecordIndex, 1);
    EXPECT_EQ(v->Controller.SelectedRecords(2)->RecordIndex, 0);
    v->Controller.ClearSelection();
    v->Controller.SelectAll();
    EXPECT_EQ(v->Controller.SelectedRecordCount(), 4);
}

TEST_F(Grids, RenderedWindowIsSavedForPeopleToLookAt)
{
    const QString dir = PastaTelas();
    f->viewRomaneio->DataController.Summary.Add(f->colPeso, skSum, "###,###,##0.000")->OnGetText =
        [](TcxGridSummaryItem*, const Variant&, bool, QString& t) {
            if (!t.isEmpty()) t += " KG";
        };
    f->viewRomaneio->DataController.Groups.FullExpand();
    f->viewRomaneio->ToggleCheck(0, f->cxRomaneio);
    f->viewRomaneio->OnCustomDrawCell = [&](TcxCustomGridTableView*, TCanvas& c, TcxGridTableDataCellViewInfo& info, bool&) {
        const QString tipo = info.GridRecord->Values(f->colTipo->Index()).ToString();
        c.Font.Color(tipo == "I" ? clGreen : tipo == "F" ? clNavy : clBlack);
        if (info.Selected) {
            c.Font.Color(clWhite);
            c.Brush.Color = ColorFromRGB(0x0A246A);
        }
    };
    struct Shot { TTabSheet* page; const char* file; };
    for (const Shot& s : {Shot{f->tbsDados, "ui_test_form_dados.png"}, Shot{f->tbsCx, "ui_test_form_grid.png"},
                          Shot{f->tbsGrade, "ui_test_form_dbgrid.png"}}) {
        f->pgcPrincipal->ActivePage(s.page);
        Application->ProcessMessages();
        const QImage img = f->Widget()->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), f->Width());
        // A real rendering has many colours, not a blank window.
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7) colours.insert(img.pixel(x, y));
        EXPECT_GT(colours.size(), 5);
        EXPECT_TRUE(img.save(dir + "/" + s.file));
    }
}

// A walk over the data set moves the view's focus per record; the tree's current row
// follows once, when the tree is looked at or at the next turn of the event loop.
TEST_F(Grids, AWalkMovesTheTreesCurrentRowOnceItIsLookedAt)
{
    auto* v = f->viewRomaneio;
    QTreeView* t = f->cxGrid1->Tree();
    const int offset = t->currentIndex().row() - v->Controller.FocusedRowIndex();
    int moves = 0;
    QObject::connect(t->selectionModel(), &QItemSelectionModel::currentChanged, [&] { ++moves; });
    for (Q().First(); !Q().Eof(); Q().Next()) {
    }
    EXPECT_EQ(v->Controller.FocusedRecordIndex(), 3); // the view itself follows every row
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(f->cxGrid1->Tree()->currentIndex().row(), v->Controller.FocusedRowIndex() + offset);
    EXPECT_EQ(moves, 1);
    // Left to the event loop, the tree gets there too.
    Q().Prior();
    Q().Prior();
    QApplication::processEvents();
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(t->currentIndex().row(), v->Controller.FocusedRowIndex() + offset);
    EXPECT_EQ(v->Controller.FocusedRecordIndex(), 1);
}

// A check column that posts only when the row is left, ticked by mouse clicks on the
// tree: the tick shows at once on the row clicked and on no other, and what the rows give
// (what the screens' actions read) is what they show; leaving the row posts it.
TEST_F(Grids, AClickedTickShowsAtOnceOnItsOwnRowBeforeItIsPosted)
{
    auto* v = f->viewRomaneio;
    f->cxRomaneio->Properties.ImmediatePost = false;
    f->pgcPrincipal->ActivePage(f->tbsCx);
    v->DataController.Groups.FullExpand();
    Application->ProcessMessages();
    QTreeView* t = f->cxGrid1->Tree();
    const int offset = t->currentIndex().row() - v->Controller.FocusedRowIndex();
    auto celula = [&](int row, int coluna = 0) { return t->visualRect(t->model()->index(row + offset, coluna)); };
    auto imagem = [&](int row) {
        Application->ProcessMessages();
        return t->viewport()->grab(celula(row)).toImage();
    };
    auto clica = [&](int row, int coluna = 0) {
        const QPoint at = celula(row, coluna).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, t->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, t->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t->viewport(), &press);
        QApplication::sendEvent(t->viewport(), &release);
        Application->ProcessMessages();
    };
    auto marcadas = [&] {
        std::vector<int> r;
        for (int i = 0; i < v->ViewData.RowCount(); ++i)
            if (v->ViewData.Rows(i)->IsData() && v->ViewData.Rows(i)->Values(f->cxRomaneio->Index()) == Variant(1)) r.push_back(i);
        return r;
    };
    ASSERT_TRUE(marcadas().empty());
    // Row 1 made current by a click beside its box: the box's picture as it is, unticked.
    clica(1, 1);
    const QImage correnteVazia = imagem(1);
    const QImage outra = imagem(0);
    clica(1);
    EXPECT_EQ(Q().State(), dsEdit);
    EXPECT_EQ(marcadas(), std::vector<int>{1});
    const QImage correnteMarcada = imagem(1);
    EXPECT_NE(correnteMarcada, correnteVazia);
    EXPECT_EQ(imagem(0), outra);
    // Another row ticked: the first one is posted and both show ticked.
    clica(2);
    EXPECT_EQ(marcadas(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Q().FieldByName("SEQUENCIAL_ROMANEIO").AsVariant(), v->ViewData.Rows(2)->Values(f->colRomaneio->Index()));
    EXPECT_EQ(imagem(2), correnteMarcada);
    // Clicked again, the tick goes at once.
    clica(2);
    EXPECT_EQ(marcadas(), std::vector<int>{1});
    EXPECT_EQ(imagem(2), correnteVazia);
}

// A grid's cell delegate (shared by its tree and its fixed bands) goes with the grid: a view
// does not own the delegate it is given, and every import form left one behind per grid.
TEST(GridLifetime, TheCellDelegateGoesWithTheGrid)
{
    auto* g = new TcxGrid(nullptr);
    ASSERT_NE(g->Widget(), nullptr);
    QTreeView* tree = g->Widget()->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    QPointer<QAbstractItemDelegate> delegate = tree->itemDelegate();
    ASSERT_FALSE(delegate.isNull());
    delete g;
    EXPECT_TRUE(delegate.isNull());
}
