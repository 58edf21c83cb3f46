// Forms: modal results, the close protocol, key preview, focus and exit handlers,
// menu shortcuts, handler swapping.
#include "platform/core/Exceptions.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/testing/GTest.h"
#include "platform/core/Timer.h"
#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <functional>

namespace {
// A small form as screens build them: a constructor that places the controls.
class TF_Probe : public TForm {
    NF_CLASS(TF_Probe, TForm)
public:
    explicit TF_Probe(TComponent* owner = nullptr) : TForm(owner)
    {
        Name("F_Probe");
        Caption("Probe");
        Edit1 = new TEdit(this);
        Edit1->Name("Edit1");
        Edit1->Parent(this);
        Edit1->SetBounds(8, 8, 100, 21);
        Edit2 = new TEdit(this);
        Edit2->Name("Edit2");
        Edit2->Parent(this);
        Edit2->SetBounds(8, 40, 100, 21);
        Edit3 = new TEdit(this);
        Edit3->Name("Edit3");
        Edit3->Parent(this);
        Edit3->SetBounds(8, 72, 100, 21);
        B_OK = new TButton(this);
        B_OK->Name("B_OK");
        B_OK->Parent(this);
        B_OK->Caption("&OK");
        B_OK->ModalResult(mrOk);
        B_OK->SetBounds(8, 104, 75, 25);
    }
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TButton* B_OK;
};

// A screen that keeps itself right of x = 100 whenever its window moves, as screens keep
// themselves inside the screen.
class TF_Margem : public TF_Probe {
public:
    std::vector<QPoint> seen;

protected:
    void WMMove() override
    {
        seen.push_back(QPoint(Left(), Top()));
        if (Left() < 100) Left(100);
    }
};

// Lets the window system deliver what it has for the form's window (moves arrive after the
// move, as the window system's messages do).
void Entrega(const std::function<bool()>& pronto)
{
    for (int i = 0; i < 100 && !pronto(); ++i) Application->ProcessMessages();
}
} // namespace

TEST(Forms, AMoveOfTheWindowReachesTheFormWithItsNewPlaceAndAMoveMadeThereHappens)
{
    TF_Margem f;
    f.SetBounds(200, 150, 300, 200);
    f.Show();
    Entrega([&] { return f.Widget()->pos() == QPoint(200, 150); });
    ASSERT_EQ(f.Widget()->pos(), QPoint(200, 150)) << "shown where its bounds say";
    // Dragged by the user to the left of the margin: the form sees the new place and its
    // move puts the window back at the margin; whatever comes back of that move finds
    // nothing left to do.
    f.seen.clear();
    f.Widget()->move(40, 60);
    Entrega([&] { return f.Widget()->pos() == QPoint(100, 60); });
    ASSERT_FALSE(f.seen.empty());
    EXPECT_EQ(f.seen.front(), QPoint(40, 60));
    EXPECT_EQ(f.Widget()->pos(), QPoint(100, 60));
    EXPECT_EQ(QPoint(f.Left(), f.Top()), QPoint(100, 60));
    // Placed by code while on screen: the window goes there (before, only the numbers changed)
    // and the form hears of it.
    f.seen.clear();
    f.Top(90);
    Entrega([&] { return f.Widget()->pos() == QPoint(100, 90) && !f.seen.empty(); });
    EXPECT_EQ(f.Widget()->pos(), QPoint(100, 90));
    ASSERT_FALSE(f.seen.empty());
    EXPECT_EQ(f.seen.back(), QPoint(100, 90));
    // A resize is not a move.
    f.seen.clear();
    f.Width(320);
    Entrega([&] { return f.Widget()->width() == 320; });
    EXPECT_TRUE(f.seen.empty());
}

TEST(Forms, ButtonModalResultEndsModalFormWithThatResult)
{
    ModalScript modal;
    modal.On("TF_Probe", [](TForm& f) {
        f.Find<TButton>("B_OK")->Click();
        return mrNone;
    });
    TF_Probe f;
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_FALSE(f.Widget()->isVisible());
    EXPECT_EQ(modal.Shown(), QStringList{"TF_Probe"});
}

TEST(Forms, CloseQueryAndCloseActionCanKeepAModalFormOpen)
{
    ModalScript modal;
    TF_Probe f;
    int asked = 0;
    f.OnCloseQuery = [&](TObject*, bool& can) { can = ++asked > 1; };
    // First attempt refused by OnCloseQuery, second accepted.
    modal.On("TF_Probe", [](TForm& form) { form.Close(); return mrNone; });
    modal.On("TF_Probe", [](TForm&) { return mrYes; });
    EXPECT_EQ(f.ShowModal(), mrYes);
    EXPECT_EQ(asked, 2);

    // caNone from OnClose also keeps it.
    int closes = 0;
    f.OnCloseQuery = nullptr;
    f.OnClose = [&](TObject*, TCloseAction& a) { a = ++closes == 1 ? caNone : caHide; };
    modal.On("TF_Probe", [](TForm&) { return mrOk; });
    modal.On("TF_Probe", [](TForm&) { return mrAbort; });
    EXPECT_EQ(f.ShowModal(), mrAbort);
    EXPECT_EQ(closes, 2);
}

TEST(Forms, CloseOfAModalFormGivesCancel)
{
    ModalScript modal;
    modal.On("F_Probe", [](TForm& f) { f.Close(); return mrNone; });
    TF_Probe f;
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

TEST(Forms, UnexpectedModalFormIsReportedAndCancelled)
{
    ScriptedModalHost host;
    QStringList problems;
    host.OnUnexpected = [&](const QString& p) { problems << p; };
    ModalHost* prev = ModalHost::Install(&host);
    TF_Probe f;
    EXPECT_EQ(f.ShowModal(), mrCancel);
    ModalHost::Install(prev);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("TF_Probe"));
}

TEST(Forms, ShowAndLifecycleEventsRunInOrderAndCaFreeReleasesTheForm)
{
    std::vector<QString> log;
    auto* f = new TF_Probe;
    f->OnShow = [&](TObject*) { log.push_back("show"); };
    f->OnActivate = [&](TObject*) { log.push_back("activate"); };
    f->OnClose = [&](TObject*, TCloseAction& a) { log.push_back("close"); a = caFree; };
    f->OnDestroy = [&](TObject*) { log.push_back("destroy"); };
    f->Show();
    f->Show(); // already shown: no second OnShow
    EXPECT_TRUE(f->Widget()->isVisible());
    f->Close();
    EXPECT_EQ(log, (std::vector<QString>{"show", "activate", "close"})); // freed later
    Application->ProcessMessages();
    EXPECT_EQ(log.back(), "destroy");
}

TEST(Forms, OwnerFreesItsFormsAndTheirOnDestroyRuns)
{
    bool destroyed = false;
    {
        TForm owner;
        auto* child = new TF_Probe(&owner);
        child->OnDestroy = [&](TObject*) { destroyed = true; };
    }
    EXPECT_TRUE(destroyed);
    bool byApp = false;
    auto* f = new TForm(Application);
    f->OnDestroy = [&](TObject*) { byApp = true; };
    Application->DestroyComponents();
    EXPECT_TRUE(byApp);
}

TEST(Forms, KeyPreviewSeesKeysFirstAndZeroSwallowsThem)
{
    TF_Probe f;
    f.KeyPreview(true);
    f.Show();
    f.Edit1->SetFocus();
    QString seen;
    f.OnKeyPress = [&](TObject*, QChar& k) {
        seen += k;
        if (k == QLatin1Char('x')) k = QChar(); // swallowed
        if (k == QLatin1Char('a')) k = QLatin1Char('b');
    };
    int editKeys = 0;
    f.Edit1->OnKeyPress = [&](TObject*, QChar&) { ++editKeys; };
    SendText(f.Edit1, "axc");
    EXPECT_EQ(seen, "axc");
    EXPECT_EQ(f.Edit1->Text(), "bc");
    EXPECT_EQ(editKeys, 2);
    // Without key preview the form sees nothing.
    f.KeyPreview(false);
    seen.clear();
    SendText(f.Edit1, "z");
    EXPECT_EQ(seen, "");
    EXPECT_EQ(f.Edit1->Text(), "bcz");
}

TEST(Forms, EnterAsTabMovesToNextControlInTabOrder)
{
    TF_Probe f;
    f.KeyPreview(true);
    // The framework's Enter rule.
    f.OnKeyPress = [&](TObject*, QChar& k) {
        if (k.unicode() == 13) {
            k = QChar();
            f.SelectNext(f.ActiveControl(), true, true);
        }
    };
    f.Edit2->TabOrder(0); // Edit2 first, then Edit1, Edit3, B_OK
    f.Show();
    EXPECT_EQ(f.ActiveControl(), f.Edit2);
    SendKey(f.Edit2, VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    f.Edit3->TabStop(false);
    SendKey(f.Edit1, VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.B_OK);
    int pressed = 0;
    f.B_OK->OnClick = [&](TObject*) { ++pressed; };
    SendKey(f.B_OK, VK_RETURN); // a focused button takes Enter itself
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(f.ActiveControl(), f.B_OK);
    SendKey(f.B_OK, VK_TAB);
    EXPECT_EQ(f.ActiveControl(), f.Edit2); // wraps round
    // Invisible and disabled controls are skipped.
    f.Edit1->Enabled(false);
    SendKey(f.Edit2, VK_TAB);
    EXPECT_EQ(f.ActiveControl(), f.B_OK);
    EXPECT_TRUE(f.B_OK->Focused());
    EXPECT_FALSE(f.Edit2->Focused());
}

TEST(Forms, ExitHandlerThatAbortsKeepsTheFocus)
{
    TF_Probe f;
    f.Show();
    f.Edit1->SetFocus();
    int exits = 0, enters = 0;
    f.Edit1->OnExit = [&](TObject*) {
        ++exits;
        if (f.Edit1->Text().isEmpty()) Abort();
    };
    f.Edit2->OnEnter = [&](TObject*) { ++enters; };
    // By code: the abort reaches the caller and the focus stays.
    EXPECT_THROW(f.Edit2->SetFocus(), EAbort);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    EXPECT_EQ(enters, 0);
    // By keyboard: Tab is refused silently.
    SendKey(f.Edit1, VK_TAB);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    EXPECT_TRUE(f.Edit1->Focused());
    EXPECT_EQ(exits, 2);
    f.Edit1->Text("ok");
    SendKey(f.Edit1, VK_TAB);
    EXPECT_EQ(f.ActiveControl(), f.Edit2);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 3);
}

TEST(Forms, HandlersAreSwappedAndDetachedAtRunTime)
{
    TF_Probe f;
    QStringList calls;
    auto first = [&](TObject*) { calls << "first"; };
    f.B_OK->OnClick = first;
    f.B_OK->Click();
    // The framework takes a handler off, runs something, and puts it back.
    TNotifyEvent kept = f.B_OK->OnClick;
    f.B_OK->OnClick = nullptr;
    f.B_OK->Click();
    f.B_OK->OnClick = [&](TObject*) { calls << "second"; };
    f.B_OK->Click();
    f.B_OK->OnClick = kept;
    f.B_OK->Click();
    EXPECT_EQ(calls, (QStringList{"first", "second", "first"}));
    // A disabled button does nothing.
    f.B_OK->Enabled(false);
    f.B_OK->Click();
    EXPECT_EQ(calls.size(), 3);
}

TEST(Forms, MenuShortcutsRunFromThePopupMenuOfTheFormOrControl)
{
    TF_Probe f;
    auto* menu = new TPopupMenu(&f);
    int sair = 0, grava = 0;
    TMenuItem* sair1 = menu->AddItem("Sair1", "&Sair", "Esc", [&](TObject*) { ++sair; });
    menu->AddItem("Grava1", "&Grava", "Ctrl+S", [&](TObject*) { ++grava; });
    f.PopupMenu(menu);
    f.Show();
    f.Edit1->SetFocus();
    SendKey(f.Edit1, VK_ESCAPE);
    SendKey(f.Edit1, 'S', ssCtrl);
    EXPECT_EQ(sair, 1);
    EXPECT_EQ(grava, 1);
    sair1->Enabled(false);
    SendKey(f.Edit1, VK_ESCAPE);
    EXPECT_EQ(sair, 1);
    // The shortcut beats the form's key preview: the key never reaches OnKeyDown.
    sair1->Enabled(true);
    f.KeyPreview(true);
    int downs = 0;
    f.OnKeyDown = [&](TObject*, Word& k, TShiftState) { if (k == VK_ESCAPE) ++downs; };
    SendKey(f.Edit1, VK_ESCAPE);
    EXPECT_EQ(sair, 2);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(sair1->MenuIndex(), 0);
}

TEST(Forms, ExceptionsOfEventHandlersReachTheApplicationHandler)
{
    TF_Probe f;
    f.Show();
    f.Edit1->SetFocus();
    QStringList shown;
    Application->OnException = [&](const Exception& e) { shown << e.Message(); };
    f.Edit1->OnKeyPress = [&](TObject*, QChar& k) {
        if (k == QLatin1Char('1')) throw EConvertError("'1' is not valid");
        if (k == QLatin1Char('2')) Abort();
    };
    SendText(f.Edit1, "12");
    Application->OnException = nullptr;
    EXPECT_EQ(shown, QStringList{"'1' is not valid"}); // EAbort is silent
}

TEST(Forms, TimerFiresUnderARunningModalLoop)
{
    // The production host runs a real event loop; a timer closes the form.
    TF_Probe f;
    TTimer t;
    t.Interval(1);
    int ticks = 0;
    t.OnTimer = [&] {
        if (++ticks == 3) f.ModalResult(mrRetry);
    };
    t.Enabled(true);
    EXPECT_EQ(f.ShowModal(), mrRetry);
    EXPECT_GE(ticks, 3);
}

TEST(Dialogs, ScriptAnswersInOrderAndReportsUnexpectedOnes)
{
    ScriptedDialogs d;
    QStringList problems;
    d.OnUnexpected = [&](const QString& p) { problems << p; };
    Dialogs* prev = Dialogs::Install(&d);
    d.Expect("Deseja excluir registro?", mrYes).ExpectContaining("Atenção", IDOK).ExpectInput("Valor", QString("12"));
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrYes);
    EXPECT_EQ(MessageBox("Atenção! Falta a placa.", ".:: Advertência ::.", MB_OK | MB_ICONWARNING), IDOK);
    EXPECT_EQ(InputBox("Valor igual a", "Valor", ""), "12");
    EXPECT_TRUE(problems.isEmpty());
    // Unexpected: answered with the most cautious button.
    EXPECT_EQ(MessageDlg("Confirma a geração do Faturamento ?", mtConfirmation, mbYesNoCancel), mrCancel);
    // An answer that is not a button of the dialog is a fault too.
    d.Expect("Só OK", mrYes);
    EXPECT_EQ(MessageDlg("Só OK", mtInformation, mbOK), mrOk);
    d.Expect("never shown");
    d.VerifyAllUsed();
    Dialogs::Install(prev);
    ASSERT_EQ(problems.size(), 3);
    EXPECT_TRUE(problems[0].contains("Confirma a geração"));
    EXPECT_TRUE(problems[1].contains("not a button"));
    EXPECT_TRUE(problems[2].contains("never shown"));
    EXPECT_EQ(d.Messages().size(), 4);
}

TEST(Dialogs, FileFolderAndPrintDialogsAreScriptedToo)
{
    DialogScript d;
    d.ExpectSaveFile(QString("/tmp/x.xml")).ExpectFolder(std::nullopt).ExpectPrint(true).Expect("Fim");
    TSaveDialog save(nullptr);
    save.Filter("XML|*.xml");
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), "/tmp/x.xml");
    TSelectFolderDialog folder(nullptr);
    EXPECT_FALSE(folder.Execute());
    TPrintDialog print(nullptr);
    EXPECT_TRUE(print.Execute());
    ShowMessage("Fim");
}

TEST(Screen, HourglassGuardRestoresTheCursorAlsoOnExceptions)
{
    Screen->Cursor(crDefault);
    try {
        TCursorGuard g;
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        throw Exception("x");
    } catch (const Exception&) {
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    const int beeps = BeepCount();
    Beep();
    EXPECT_EQ(BeepCount(), beeps + 1);
    Clipboard()->AsText("0,01 R$");
    EXPECT_EQ(Clipboard()->AsText(), "0,01 R$");
}

TEST(Forms, EnterPressesTheDefaultButtonAndEscTheCancelButton)
{
    TF_Probe f;
    auto* cancel = new TButton(&f);
    cancel->Parent(&f);
    cancel->Cancel(true);
    cancel->ModalResult(mrCancel);
    f.B_OK->Default(true);
    auto* memo = new TMemo(&f);
    memo->Parent(&f);
    ModalScript modal;
    modal.On("TF_Probe", [&](TForm&) {
        f.Edit1->SetFocus();
        SendKey(f.Edit1, VK_RETURN);
        EXPECT_EQ(f.ModalResult(), mrOk) << "enter in an edit";
        return mrNone;
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    modal.On("TF_Probe", [&](TForm&) {
        // Enter stays in a memo; Esc still cancels.
        memo->SetFocus();
        SendKey(memo, VK_RETURN);
        EXPECT_EQ(f.ModalResult(), mrNone);
        SendKey(memo, VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), mrCancel) << "esc in a memo";
        return mrNone;
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
}

TEST(Forms, KeyDownHandlerTurnsF3IntoAButtonPressAndSwallowsTheKey)
{
    // The lookup convention: F3 in a field presses the field's lookup button.
    TF_Probe f;
    f.Show();
    int lookups = 0;
    auto* button = new TSpeedButton(&f);
    button->Parent(&f);
    button->OnClick = [&](TObject*) { ++lookups; };
    f.Edit1->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) {
            key = 0;
            button->Click();
        }
    };
    int formSaw = 0;
    f.KeyPreview(true);
    f.OnKeyDown = [&](TObject*, Word& key, TShiftState) { if (key == VK_F3) ++formSaw; };
    f.Edit1->SetFocus();
    SendKey(f.Edit1, VK_F3);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(formSaw, 1); // the form saw it first
    f.OnKeyDown = [&](TObject*, Word& key, TShiftState) { key = 0; };
    SendKey(f.Edit1, VK_F3);
    EXPECT_EQ(lookups, 1); // swallowed by the form
}

TEST(Forms, AFocusChangeByTheWindowSystemRefusedByTheExitRunsTheExitOnce)
{
    TF_Probe f;
    f.Show();
    f.Edit1->SetFocus();
    int exits = 0, enters = 0;
    f.Edit1->OnExit = [&](TObject*) {
        ++exits;
        Abort();
    };
    f.Edit2->OnEnter = [&](TObject*) { ++enters; };
    // A mouse click on Edit2: the window system moves the focus out and in.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(f.Edit1->Widget(), &out);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(f.Edit2->Widget(), &in);
    Application->ProcessMessages();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    f.Edit1->OnExit = nullptr;
}

TEST(Components, SpeedButtonsOfAGroupExcludeEachOther)
{
    TForm f;
    auto* a = new TSpeedButton(&f);
    auto* b = new TSpeedButton(&f);
    a->Parent(&f);
    b->Parent(&f);
    a->GroupIndex(1);
    b->GroupIndex(1);
    a->Down(true);
    b->Down(true);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
}
