// Controls the screens name beyond the standard ones: disabled radio items, items
// with objects drawn by the screen, tab-sheet events, a close posted while showing,
// the confirmation with a check box and the default button.
#include "platform/core/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

namespace {
// The darkest channel value painted on an image (text colour after antialiasing).
int DarkestChannel(const QImage& img)
{
    // Starts at white, so a blank white image gives 255. The minimum runs over the channels, not
    // the brightness: a pure red pixel (255, 0, 0) gives 0.
    int darkest = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            darkest = std::min({darkest, c.red(), c.green(), c.blue()});
        }
    return darkest;
}

// Tells the draw handler whether an item is active. The test keeps the marks on the stack and the
// combo holds plain pointers to them, so the item list must not delete its objects.
struct ItemMark : TObject {
    explicit ItemMark(bool a) : ativo(a) {}
    bool ativo;
};
} // namespace

TEST(Controls, DisabledRadioItemRefusesTheUsersClickAndKeepsTheChoice)
{
    TForm f;
    auto* rg = new TRadioGroup(&f);
    rg->Parent(&f);
    rg->Items().Assign(QStringList{QStringLiteral("Todos"), QStringLiteral("Abertos"), QStringLiteral("Fechados")});
    // Chosen before OnClick is set, so the click count starts at 0 whatever this assignment fires.
    rg->ItemIndex(0);
    int clicks = 0;
    rg->OnClick = [&](TObject*) { ++clicks; };
    rg->ItemEnabled(2, false);
    f.Show();
    rg->ClickItem(2);
    EXPECT_EQ(rg->ItemIndex(), 0);
    EXPECT_EQ(clicks, 0);
    // The widget itself refuses it too.
    const auto botoes = rg->Widget()->findChildren<QRadioButton*>();
    // An assertion, not an expectation, because botoes[2] is read next.
    ASSERT_EQ(botoes.size(), 3);
    botoes[2]->click();
    EXPECT_EQ(rg->ItemIndex(), 0);
    EXPECT_FALSE(rg->ItemEnabled(2));
    // An enabled item goes through the same call and does count, so the zero above comes from the
    // refusal and not from a handler that never fires.
    rg->ClickItem(1);
    EXPECT_EQ(rg->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Choosing by code is the screen's business, and still possible.
    rg->ItemIndex(2);
    EXPECT_EQ(rg->ItemIndex(), 2);
    // Three items give the indexes 0 to 2, so 3 is out of range.
    EXPECT_THROW(rg->ItemEnabled(3, false), EListError);
}

TEST(Controls, ComboItemsKeepTheirObjectsAndTheHandlerDrawsThemGrey)
{
    TForm f;
    auto* cb = new TComboBox(&f);
    cb->Parent(&f);
    // The owner-drawn style is what hands the painting of the items to OnDrawItem.
    cb->Style(csOwnerDrawFixed);
    ItemMark ativo(true), inativo(false);
    cb->Items().AddObject(QStringLiteral("Empresa 1"), &ativo);
    cb->Items().AddObject(QStringLiteral("Empresa 2"), &inativo);
    // Inserting at 0 moves texts and objects together: "Empresa 1" and its mark go from index 0 to
    // 1, and the new item has no object.
    cb->Items().Insert(0, QStringLiteral("(todas)"));
    ASSERT_EQ(cb->Items().Count(), 3);
    EXPECT_EQ(cb->Items().Objects(0), nullptr);
    EXPECT_EQ(cb->Items().Objects(2), &inativo);
    EXPECT_EQ(cb->Items().IndexOfObject(&ativo), 1);
    TStrings copia;
    // Assign carries the object pointers over along with the texts; the marks themselves are not
    // duplicated.
    copia.Assign(cb->Items());
    EXPECT_EQ(copia.Objects(1), &ativo);
    cb->Items().Delete(0);
    EXPECT_EQ(cb->Items().Objects(0), &ativo);
    EXPECT_THROW(cb->Items().Objects(2), EListError);

    std::vector<int> drawn;
    cb->OnDrawItem = [&](TWinControl* c, int i, const QRect& r, TOwnerDrawState) {
        auto* combo = static_cast<TComboBox*>(c);
        drawn.push_back(i);
        const auto* m = static_cast<ItemMark*>(combo->Items().Objects(i));
        // The colour must be set before TextRect, which draws with the canvas font, and the
        // background filled before the text, or it would cover it. Items without an object keep
        // the normal colour.
        if (m && !m->ativo) combo->Canvas().Font.Color(clGray);
        combo->Canvas().FillRect(r);
        combo->Canvas().TextRect(r, combo->Items()[i]);
    };
    // The list paints its items through its delegate, as on screen.
    auto* q = static_cast<QComboBox*>(cb->Widget());
    ASSERT_EQ(q->count(), 2);
    std::vector<int> darkest;
    for (int i = 0; i < 2; ++i) {
        QImage img(120, 20, QImage::Format_RGB32);
        // On a white ground anything darker than 255 is the item's own drawing.
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionViewItem opt;
        opt.rect = img.rect();
        // Enabled but not selected, so no highlight is asked for that would darken the row.
        opt.state = QStyle::State_Enabled;
        q->view()->itemDelegate()->paint(&p, opt, q->model()->index(i, 0));
        // Painting is ended before the pixels are read, so that everything drawn has reached the
        // image.
        p.end();
        darkest.push_back(DarkestChannel(img));
    }
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    EXPECT_LT(darkest[0], 60);  // black text
    // clGray is 128 in each channel; 110 leaves room for antialiasing, while black text would fall
    // far below it. The upper bound of 200 rules out a blank row, which would give 255.
    EXPECT_GE(darkest[1], 110); // grey text, nothing darker
    EXPECT_LT(darkest[1], 200); // but drawn
}

TEST(Controls, TabSheetShowAndHideFollowTheActivePage)
{
    TForm f;
    auto* pc = new TPageControl(&f);
    pc->Parent(&f);
    auto* a = new TTabSheet(&f);
    a->PageControl(pc);
    auto* b = new TTabSheet(&f);
    b->PageControl(pc);
    // The handlers are set after both sheets are attached, so the first activation of a is not
    // logged.
    QStringList log;
    a->OnShow = [&](TObject*) { log << QStringLiteral("show a"); };
    a->OnHide = [&](TObject*) { log << QStringLiteral("hide a"); };
    b->OnShow = [&](TObject*) { log << QStringLiteral("show b"); };
    pc->ActivePage(b);
    // Activating the page that is already active fires nothing, so the log gains no second "show
    // b".
    pc->ActivePage(b);
    // b has no OnHide handler, so the way back adds just "show a".
    pc->SelectTab(a);
    EXPECT_EQ(log, (QStringList{QStringLiteral("hide a"), QStringLiteral("show b"), QStringLiteral("show a")}));
}

TEST(Controls, CloseQueuedInFormShowClosesTheFormOnceItIsShown)
{
    ModalScript modal; // no step: the form must close by itself
    TForm f;
    bool closed = false;
    // PostClose queues the close instead of running it inside OnShow, where the form is still
    // being shown.
    f.OnShow = [&](TObject*) { f.PostClose(); };
    f.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    EXPECT_FALSE(closed);
    // The form closes without any button having set a result, which ShowModal reports as mrCancel.
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_TRUE(closed);
    // The pending mark is cleared once the close has been carried out, so the form could be shown
    // again.
    EXPECT_FALSE(f.ClosePosted());

    TForm g;
    g.OnShow = [&](TObject*) { g.PostClose(); };
    g.Show();
    EXPECT_TRUE(g.Showing()); // still on screen until the event is processed
    // The queued close is delivered here; without a modal loop nothing else in the test would
    // process it.
    Application->ProcessMessages();
    EXPECT_FALSE(g.Showing());
}

TEST(Controls, CheckBoxConfirmationIsAnsweredByTheScript)
{
    // One run of the dialog: marcar is what the script does to the box (no value leaves it alone),
    // and esperado is the state the request must hold afterwards.
    struct Caso {
        std::optional<bool> marcar;
        int resposta;
        bool esperado;
    };
    // The box starts ticked. Left alone it stays true, unticked it comes back false, and in the
    // third case its state comes back although the answer is mrNo.
    for (const Caso& c : {Caso{std::nullopt, mrYes, true}, Caso{false, mrYes, false}, Caso{true, mrNo, true}}) {
        DialogScript dialogs;
        dialogs.ExpectWithCheckBox(QStringLiteral("Carta Frete  Nº [12] já impressa.\rDeseja reimprimir?"), c.resposta, c.marcar);
        MessageDialogRequest r;
        r.Text = QStringLiteral("Carta Frete  Nº [12] já impressa.\rDeseja reimprimir?");
        r.Caption = QStringLiteral("Reimpressão de Carta frete");
        r.Buttons = mbYesNo;
        r.Height = 150;
        r.CheckBoxCaption = QStringLiteral("Modo Rascunho.");
        r.CheckBoxBounds = QRect(8, 100, 300, 17);
        // Checked goes both ways: it is the state first shown, recorded as checkedShown, and it
        // holds the user's choice after the call.
        r.Checked = true;
        EXPECT_EQ(MessageDialog(r), c.resposta);
        EXPECT_EQ(r.Checked, c.esperado);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].checkBox, QStringLiteral("Modo Rascunho."));
        EXPECT_EQ(dialogs.Calls()[0].checkBoxBounds, QRect(8, 100, 300, 17));
        EXPECT_TRUE(dialogs.Calls()[0].checkedShown);
        EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("Reimpressão de Carta frete"));
    }
}

TEST(Controls, ScriptNoticesACheckBoxItDoesNotExpectAndTheDefaultButton)
{
    ScriptedDialogs dialogs;
    QStringList problems;
    // Problems are gathered in a list, so the test can count them and read their text.
    dialogs.OnUnexpected = [&](const QString& p) { problems << p; };
    Dialogs* previous = Dialogs::Install(&dialogs);
    // A plain Expect says nothing of a check box, while the request below has one; that mismatch
    // is the single problem expected.
    dialogs.Expect(QStringLiteral("Confirma?"), mrYes);
    MessageDialogRequest r;
    r.Text = QStringLiteral("Confirma?");
    r.Buttons = mbYesNo;
    r.CheckBoxCaption = QStringLiteral("Modo Rascunho.");
    MessageDialog(r);
    dialogs.Expect(QStringLiteral("Excluir?"), mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Excluir?"), mtConfirmation, mbYesNo, 0, mbNo), mrNo);
    // Put back before the assertion below: a failed ASSERT leaves the function, and the installed
    // pointer would then refer to a destroyed local.
    Dialogs::Install(previous);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("check box"))) << problems[0].toStdString();
    EXPECT_EQ(dialogs.Calls().back().defaultButton, mbNo);
}

#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include <QtCore/QBuffer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

TEST(Controls, MouseDownUpMoveReachTheHandlersAndTheHitTestFindsTheControl)
{
    TForm f;
    f.SetBounds(0, 0, 300, 200);
    auto* painel = new TPanel(&f);
    painel->Parent(&f);
    painel->SetBounds(0, 0, 300, 200);
    auto* a = new TLabel(&f);
    a->Parent(painel);
    a->SetBounds(10, 10, 50, 20);
    auto* b = new TImage(&f);
    b->Parent(painel);
    // The label covers x 10 to 59 and y 10 to 29, the image x 40 to 89 and y 15 to 64, so the
    // point 45,20 lies in both and the later one wins.
    b->SetBounds(40, 15, 50, 50); // over a's right side
    f.Show();
    QStringList log;
    painel->OnMouseDown = [&](TObject*, TMouseButton bt, TShiftState s, int x, int y) {
        // The button is logged as its number, 0 for left and 1 for right; the shift state is a set
        // of flags, cut down here to 0 or 1.
        log << QStringLiteral("down %1 %2 %3,%4").arg(bt).arg((s & ssShift) ? 1 : 0).arg(x).arg(y);
        if (TControl* c = painel->ControlAtPos(QPoint(x, y))) log << c->ClassName();
    };
    painel->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) { log << QStringLiteral("move %1 %2,%3").arg((s & ssLeft) ? 1 : 0).arg(x).arg(y); };
    painel->OnMouseUp = [&](TObject*, TMouseButton bt, TShiftState, int x, int y) { log << QStringLiteral("up %1 %2,%3").arg(bt).arg(x).arg(y); };
    QWidget* w = painel->Widget();
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(45, 20), w->mapToGlobal(QPointF(45, 20)), Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    QApplication::sendEvent(w, &down);
    // A move has no button of its own; the left button is passed as held down, and that is what
    // becomes ssLeft.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 12), w->mapToGlobal(QPointF(20, 12)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(20, 12), w->mapToGlobal(QPointF(20, 12)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    EXPECT_EQ(log, (QStringList{QStringLiteral("down 1 1 45,20"), QStringLiteral("TImage"), QStringLiteral("move 1 20,12"),
                                QStringLiteral("up 0 20,12")}));
    // 15,12 lies left of the image, in the label alone; 200,150 lies in neither, which gives null.
    EXPECT_EQ(painel->ControlAtPos(QPoint(15, 12)), a);
    EXPECT_EQ(painel->ControlAtPos(QPoint(200, 150)), nullptr);
    // A hidden control is passed over by the hit test, so the label beneath it is found at the
    // same point.
    b->Visible(false);
    EXPECT_EQ(painel->ControlAtPos(QPoint(45, 20)), a);
}

TEST(Controls, SplitterResizesItsNeighbourNeverBelowTheMinimum)
{
    TForm f;
    f.SetBounds(0, 0, 400, 200);
    auto* esquerda = new TPanel(&f);
    esquerda->Parent(&f);
    esquerda->Align(alLeft);
    esquerda->Width(150);
    auto* barra = new TSplitter(&f);
    barra->Parent(&f);
    barra->Align(alLeft);
    // Both controls are aligned left, so their positions decide the order: 160 lies beyond the
    // panel's width of 150 and places the splitter to its right.
    barra->Left(160);
    barra->MinSize(40);
    // MoveBy returns the control it resized, here the panel: 150 + 30 = 180.
    EXPECT_EQ(barra->MoveBy(30), esquerda);
    EXPECT_EQ(esquerda->Width(), 180);
    // 180 - 500 would be negative; the width stops at MinSize, 40.
    barra->MoveBy(-500);
    EXPECT_EQ(esquerda->Width(), 40);
}

TEST(Controls, PicturesFromBytesInImagesImageListsAndBlobFields)
{
    QImage original(8, 6, QImage::Format_RGB32);
    original.fill(QColor(0, 128, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the exact green can be compared after decoding.
    original.save(&buffer, "PNG");

    TForm f;
    auto* img = new TImage(&f);
    img->LoadFromBytes(png);
    EXPECT_EQ(img->Picture().size(), QSize(8, 6));
    EXPECT_THROW(img->LoadFromBytes(QByteArray("nada")), Exception);

    TImageList lista;
    lista.AddFromBytes(png);
    // The list gives images of its own size, 16 by 16, not the picture's 8 by 6.
    EXPECT_EQ(lista.GetImage(0).size(), QSize(16, 16));
    EXPECT_EQ(lista.GetImage(0).pixelColor(3, 3), QColor(0, 128, 0));
    EXPECT_THROW(lista.GetImage(1), EListError);

    TMemTable t;
    t.FieldDefs.Add(QStringLiteral("FOTO"), ftBlob);
    t.CreateDataSet();
    t.Append();
    t.FieldByName(QStringLiteral("FOTO")).AsBytes(png);
    t.Post();
    t.Append();
    // A blob field takes any bytes, so the bad picture is stored without complaint. This row is
    // posted last, which leaves the cursor on it when the control is bound.
    t.FieldByName(QStringLiteral("FOTO")).AsBytes(QByteArray("corrompido"));
    t.Post();
    TDataSource ds(&t);
    auto* foto = new TDBImage(&f);
    foto->DataSource(&ds);
    foto->DataField(QStringLiteral("FOTO"));
    // Unlike LoadFromBytes on an image, the data-aware control shows nothing instead of raising,
    // so one bad row does not stop the user from moving through the table.
    EXPECT_TRUE(foto->Empty()); // on the unreadable row
    // Moving the cursor is enough: the control follows its data source and loads the new row's
    // picture.
    t.First();
    EXPECT_EQ(foto->Picture().size(), QSize(8, 6));
}

TEST(Controls, DataAwareSpinAndTimeEditsShowAndWriteTheirFields)
{
    TMemTable t;
    t.FieldDefs.Add(QStringLiteral("QTDE"), ftInteger);
    t.FieldDefs.Add(QStringLiteral("HORA"), ftDateTime);
    t.CreateDataSet();
    t.Append();
    t.FieldByName(QStringLiteral("QTDE")).AsInteger(3);
    t.FieldByName(QStringLiteral("HORA")).AsDateTime(EncodeTime(10, 30, 0, 0));
    t.Post();
    TDataSource ds(&t);
    // Declared after the table and the source, so the form and its controls are destroyed before
    // what they are bound to.
    TForm f;
    auto* qtde = new TcxDBSpinEdit(&f);
    qtde->Parent(&f);
    qtde->DataSource(&ds);
    qtde->DataField(QStringLiteral("QTDE"));
    auto* hora = new TcxDBTimeEdit(&f);
    hora->Parent(&f);
    hora->DataSource(&ds);
    hora->DataField(QStringLiteral("HORA"));
    EXPECT_EQ(qtde->EditValue().ToInt(), 3);
    // Times are fractions of a day: 10:30 is 10.5 / 24 = 0.4375, compared with a tolerance because
    // it is floating point.
    EXPECT_NEAR(hora->Time().Days(), EncodeTime(10, 30, 0, 0).Days(), 1e-9);
    EXPECT_EQ(t.State(), dsBrowse); // showing the field is no change

    int changes = 0;
    qtde->OnEditValueChanged = [&](TObject*) { ++changes; };
    // Stepping counts as user input, so it puts the table into edit state: 3 + 2 = 5 is written by
    // the Post below.
    qtde->Step(2); // the user's arrows
    EXPECT_EQ(t.State(), dsEdit);
    hora->Time(EncodeTime(11, 15, 30, 0));
    t.Post(); // the controls write before the post
    EXPECT_EQ(t.FieldByName(QStringLiteral("QTDE")).AsInteger(), 5);
    EXPECT_NEAR(t.FieldByName(QStringLiteral("HORA")).AsDateTime().TimePart(), EncodeTime(11, 15, 30, 0).Days(), 1e-6);
    // One step, one event: neither writing to the field nor showing it again after the Post counts
    // as another change.
    EXPECT_EQ(changes, 1);

    t.ReadOnly(true);
    // The step would have given 6; the read-only table cannot enter edit state, so the control
    // goes back to 5.
    qtde->Step(1); // refused: the field shows again
    EXPECT_EQ(qtde->EditValue().ToInt(), 5);
}

TEST(Controls, HintShownAtAScreenPosition)
{
    // Showing a hint also records it, position and text, so it can be checked through LastHint
    // without looking at the screen.
    ShowHintAt(QPoint(120, 340), QStringLiteral("Pedido bloqueado"));
    EXPECT_EQ(LastHint().Pos, QPoint(120, 340));
    EXPECT_EQ(LastHint().Text, QStringLiteral("Pedido bloqueado"));
}

#include "platform/ui/Editors.h"
#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

// The edit's maximum length binds what the user types or pastes; text the program puts in (a
// folder chosen through a picker) stays whole, as in the Windows edit.
TEST(Controls, MaxLengthLimitsTypingAndPastingNotTheTextSetByCode)
{
    TForm f;
    auto* ed = new TEdit(&f);
    ed->Parent(&f);
    auto* cx = new TcxTextEdit(&f);
    cx->Parent(&f);
    ed->MaxLength(5);
    cx->MaxLength(5);
    EXPECT_EQ(ed->MaxLength(), 5);
    f.Show();
    // The two edits are driven through functions that read and set their text, so one loop can run
    // the same steps on both classes.
    struct Case {
        TWinControl* edit;
        std::function<QString()> text;
        std::function<void(const QString&)> set;
    };
    const Case cases[] = {
        {ed, [ed] { return ed->Text(); }, [ed](const QString& s) { ed->Text(s); }},
        {cx, [cx] { return cx->Text(); }, [cx](const QString& s) { cx->Text(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->ClassName().toStdString());
        c.set(QString());
        c.edit->SetFocus();
        SendText(c.edit, QStringLiteral("abcdefg"));
        EXPECT_EQ(c.text(), QStringLiteral("abcde")) << "typing stops at the limit";
        // Pasting is cut to what still fits, where the cursor is.
        c.set(QStringLiteral("ab"));
        // "ab" leaves room for 3 of the 5 characters, so "XYZW" loses its last one.
        QApplication::clipboard()->setText(QStringLiteral("XYZW"));
        SendKey(c.edit, 'V', ssCtrl);
        EXPECT_EQ(c.text(), QStringLiteral("abXYZ"));
        // Set by code, a longer text stays whole; typing cannot grow it, deleting shortens it.
        const QString pasta = QStringLiteral("/mnt/backup/importacao/xml/2026/dezembro/cte/recebidos");
        c.set(pasta);
        EXPECT_EQ(c.text(), pasta);
        // The text is already far past the limit, so there is no room at all; the typed character
        // is dropped and the text is not cut back to 5.
        SendText(c.edit, QStringLiteral("x"));
        EXPECT_EQ(c.text(), pasta);
        SendKey(c.edit, VK_BACK);
        EXPECT_EQ(c.text(), pasta.chopped(1));
        // Replacing a selection counts only what is left of the text.
        c.set(QStringLiteral("abcde"));
        // Selecting goes through the Qt widget. With "bcd" replaced, "a" and "e" remain, which
        // leaves room for 3 characters: "123" goes in and "4" is dropped.
        static_cast<QLineEdit*>(c.edit->Widget())->setSelection(1, 3); // "bcd"
        SendText(c.edit, QStringLiteral("1234"));
        EXPECT_EQ(c.text(), QStringLiteral("a123e"));
    }
    // No limit again: typing goes on past the old one.
    ed->MaxLength(0);
    ed->SetFocus();
    ed->Text(QStringLiteral("abcde"));
    SendText(ed, QStringLiteral("fg"));
    EXPECT_EQ(ed->Text(), QStringLiteral("abcdefg"));
}

// A label or image lies beneath the windowed controls of its parent, whatever the order they
// were placed in: the point where a long label runs across an edit is the edit's, and the
// label stays on top of an image placed before it.
TEST(Controls, GraphicControlsLieBeneathTheWindowedControlsOfTheirParent)
{
    TForm f;
    // The form is never shown in this test; childAt works from the widgets' positions and stacking
    // order.
    f.Widget()->resize(400, 200);
    auto* imagem = new TImage(&f);
    imagem->Parent(&f);
    imagem->SetBounds(0, 0, 400, 200);
    auto* edit = new TEdit(&f);
    edit->Parent(&f);
    edit->SetBounds(200, 40, 80, 21);
    auto* aviso = new TLabel(&f);
    aviso->Parent(&f);
    // The label spans x 10 to 389 and y 50 to 62, so it runs across the edit at x 200 to 279, y 40
    // to 60, although it was placed after it.
    aviso->SetBounds(10, 50, 380, 13);
    aviso->Caption(QStringLiteral("* Preencher a Data de Entrada e Categoria para os itens serem exibidos"));
    auto* botao = new TSpeedButton(&f);
    botao->Parent(&f);
    botao->SetBounds(210, 45, 20, 10);
    EXPECT_EQ(f.Widget()->childAt(240, 55), edit->Widget()) << "the edit under the label and the speed button";
    // At x 100 there is no edit, so this compares the two graphic controls alone: between them the
    // later one is on top.
    EXPECT_EQ(f.Widget()->childAt(100, 55), aviso->Widget()) << "the label above the image placed before it";
    EXPECT_EQ(f.Widget()->childAt(100, 150), imagem->Widget());
}
