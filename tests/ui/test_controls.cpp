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
    // Starting at the highest channel value means a white or empty image gives 255; anything lower
    // was painted.
    int darkest = 255;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The smallest of the three channels counts, so pure red (255, 0, 0) would give 0: the
            // measure suits black and grey text, not coloured text.
            darkest = std::min({darkest, c.red(), c.green(), c.blue()});
        }
    return darkest;
}

// Derives from TObject so that its address can be stored as an item's object and cast back in the
// draw handler.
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
    // Chosen before OnClick is assigned, so the counter sees only the clicks made below.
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
    // Stops the test here if a button is missing, as botoes[2] would then read past the end.
    ASSERT_EQ(botoes.size(), 3);
    botoes[2]->click();
    EXPECT_EQ(rg->ItemIndex(), 0);
    EXPECT_FALSE(rg->ItemEnabled(2));
    rg->ClickItem(1);
    EXPECT_EQ(rg->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Choosing by code is the screen's business, and still possible.
    rg->ItemIndex(2);
    EXPECT_EQ(rg->ItemIndex(), 2);
    // With three items the valid indexes are 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(rg->ItemEnabled(3, false), EListError);
}

TEST(Controls, ComboItemsKeepTheirObjectsAndTheHandlerDrawsThemGrey)
{
    TForm f;
    auto* cb = new TComboBox(&f);
    cb->Parent(&f);
    cb->Style(csOwnerDrawFixed);
    // Both marks live on the stack and are destroyed before the form, so the item lists may hold
    // their addresses but must not own or delete them.
    ItemMark ativo(true), inativo(false);
    cb->Items().AddObject(QStringLiteral("Empresa 1"), &ativo);
    cb->Items().AddObject(QStringLiteral("Empresa 2"), &inativo);
    // Inserting in front moves each object along with its text: ativo goes from 0 to 1, inativo
    // from 1 to 2, and the new item has none.
    cb->Items().Insert(0, QStringLiteral("(todas)"));
    ASSERT_EQ(cb->Items().Count(), 3);
    EXPECT_EQ(cb->Items().Objects(0), nullptr);
    EXPECT_EQ(cb->Items().Objects(2), &inativo);
    EXPECT_EQ(cb->Items().IndexOfObject(&ativo), 1);
    TStrings copia;
    // The copy must carry the object pointers as well as the texts, hence the same address at
    // index 1.
    copia.Assign(cb->Items());
    EXPECT_EQ(copia.Objects(1), &ativo);
    // Undoes the shift: ativo is back at 0, two items remain, and index 2 is now out of range.
    cb->Items().Delete(0);
    EXPECT_EQ(cb->Items().Objects(0), &ativo);
    EXPECT_THROW(cb->Items().Objects(2), EListError);

    std::vector<int> drawn;
    cb->OnDrawItem = [&](TWinControl* c, int i, const QRect& r, TOwnerDrawState) {
        auto* combo = static_cast<TComboBox*>(c);
        drawn.push_back(i);
        const auto* m = static_cast<ItemMark*>(combo->Items().Objects(i));
        // An item with no object, or with an active mark, is drawn in the font colour the canvas
        // already has.
        if (m && !m->ativo) combo->Canvas().Font.Color(clGray);
        // The background goes first; filled after the text, it would cover it.
        combo->Canvas().FillRect(r);
        combo->Canvas().TextRect(r, combo->Items()[i]);
    };
    // The list paints its items through its delegate, as on screen.
    auto* q = static_cast<QComboBox*>(cb->Widget());
    ASSERT_EQ(q->count(), 2);
    std::vector<int> darkest;
    for (int i = 0; i < 2; ++i) {
        QImage img(120, 20, QImage::Format_RGB32);
        // A new QImage has undefined pixels; white makes the text the only dark thing to measure.
        img.fill(Qt::white);
        QPainter p(&img);
        QStyleOptionViewItem opt;
        opt.rect = img.rect();
        opt.state = QStyle::State_Enabled;
        q->view()->itemDelegate()->paint(&p, opt, q->model()->index(i, 0));
        p.end();
        darkest.push_back(DarkestChannel(img));
    }
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    // Antialiasing mixes the text with the white behind it, so the darkest pixel lies closest to
    // the font colour: below 60 for black, from 110 to 199 for grey.
    EXPECT_LT(darkest[0], 60);  // black text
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
    // The handlers are attached after both pages are in place, so the log starts with the first
    // change made below.
    QStringList log;
    a->OnShow = [&](TObject*) { log << QStringLiteral("show a"); };
    a->OnHide = [&](TObject*) { log << QStringLiteral("hide a"); };
    b->OnShow = [&](TObject*) { log << QStringLiteral("show b"); };
    pc->ActivePage(b);
    // Selecting the page that is already active must fire nothing, so this line adds no entry.
    pc->ActivePage(b);
    pc->SelectTab(a);
    // The first ActivePage(b) gives "hide a" and "show b", and SelectTab(a) gives "show a"; b has
    // no OnHide handler, so its hiding leaves no entry.
    EXPECT_EQ(log, (QStringList{QStringLiteral("hide a"), QStringLiteral("show b"), QStringLiteral("show a")}));
}

TEST(Controls, CloseQueuedInFormShowClosesTheFormOnceItIsShown)
{
    ModalScript modal; // no step: the form must close by itself
    TForm f;
    bool closed = false;
    f.OnShow = [&](TObject*) { f.PostClose(); };
    f.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    EXPECT_FALSE(closed);
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_TRUE(closed);
    // The request is used up by the closing and must not linger on the form.
    EXPECT_FALSE(f.ClosePosted());

    TForm g;
    g.OnShow = [&](TObject*) { g.PostClose(); };
    g.Show();
    EXPECT_TRUE(g.Showing()); // still on screen until the event is processed
    // A form shown without ShowModal has no loop of its own here, so the queued close waits until
    // the messages are processed.
    Application->ProcessMessages();
    EXPECT_FALSE(g.Showing());
}

TEST(Controls, CheckBoxConfirmationIsAnsweredByTheScript)
{
    struct Caso {
        std::optional<bool> marcar;
        int resposta;
        bool esperado;
    };
    // The box is offered checked. With nullopt the script leaves it so and true comes back; false
    // unticks it; in the last case the state comes back true even though the answer is No.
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
        // Checked works both ways: the state the box opens with, and after MessageDialog the state
        // it was left in.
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
    dialogs.OnUnexpected = [&](const QString& p) { problems << p; };
    // Install hands back the dialogs in force until now, kept to be restored below.
    Dialogs* previous = Dialogs::Install(&dialogs);
    dialogs.Expect(QStringLiteral("Confirma?"), mrYes);
    MessageDialogRequest r;
    r.Text = QStringLiteral("Confirma?");
    r.Buttons = mbYesNo;
    r.CheckBoxCaption = QStringLiteral("Modo Rascunho.");
    // The script was told of the question but not of the check box, which must be reported as a
    // problem; the answer is not looked at.
    MessageDialog(r);
    dialogs.Expect(QStringLiteral("Excluir?"), mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Excluir?"), mtConfirmation, mbYesNo, 0, mbNo), mrNo);
    // Restored before the ASSERT, which leaves the function on failure and would otherwise keep a
    // destroyed local object installed.
    Dialogs::Install(previous);
    // Exactly one problem: the second question was expected as asked and adds none.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("check box"))) << problems[0].toStdString();
    EXPECT_EQ(dialogs.Calls().back().defaultButton, mbNo);
}
