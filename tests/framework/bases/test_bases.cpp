// The plain base screens: the Enter rule of each generation, Esc through the
// descendant's own exit handler, FormularioAtual and the provider-flag operations.
#include "framework/bases/C_Form.h"
#include "framework/bases/C_Form5.h"
#include "framework/bases/C_Global_Form7.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// Puts an edit, a memo, a data grid with three columns and a second edit on a base form.
template <typename Base> class Probe : public Base {
public:
    // DoCreate comes last, so whatever it runs finds the controls, the open one-row dataset and
    // the grid's columns in place.
    Probe()
    {
        this->Name(QStringLiteral("F_Probe"));
        Edit1 = Make<TEdit>("Edit1", 50);
        Memo1 = Make<TMemo>("Memo1", 80);
        Grid1 = Make<TDBGrid>("Grid1", 160);
        Edit2 = Make<TEdit>("Edit2", 300);
        Dados = std::make_unique<TMemTable>();
        Dados->FieldDefs.Add("A", ftString, 10);
        Dados->FieldDefs.Add("B", ftString, 10);
        Dados->FieldDefs.Add("C", ftString, 10);
        Dados->CreateDataSet();
        Dados->AppendRecord({"1", "2", "3"});
        DS = std::make_unique<TDataSource>(Dados.get());
        Grid1->DataSource(DS.get());
        Grid1->Columns.Add("A", "A");
        Grid1->Columns.Add("B", "B");
        Grid1->Columns.Add("C", "C");
        this->DoCreate();
    }
    template <typename T> T* Make(const char* name, int top) { return ControleNoForm<T>(this, name, top); }
    TEdit* Edit1;
    TMemo* Memo1;
    TDBGrid* Grid1;
    TEdit* Edit2;
    // The controls belong to the form, but the dataset and its data source belong to these
    // pointers. DS is declared after Dados, so it is destroyed before the dataset it points to.
    std::unique_ptr<TMemTable> Dados;
    std::unique_ptr<TDataSource> DS;
};

template <typename F> void EnterIn(F& f, TWinControl* c)
{
    c->SetFocus();
    SendKey(c, VK_RETURN);
}
} // namespace

TEST(BaseScreens, EnterMovesThroughControlsAndMemosByGeneration)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TForm>()> make;
        bool memoKeepsEnter;
    };
    Probe<TF_Single_Form> single;
    Probe<TF_Single_Form5> single5;
    Probe<TCF_Global_Form7> form7;
    // Generic because Edit1, Memo1 and Grid1 are members of three separate Probe instantiations,
    // with no common type that declares them.
    auto check = [](auto& f, bool memoKeepsEnter, const char* name) {
        SCOPED_TRACE(name);
        f.Show();
        EnterIn(f, f.Edit1);
        EXPECT_EQ(f.ActiveControl(), f.Memo1);
        // The memo starts empty, so a line break found below can only come from the Enter that
        // follows.
        f.Memo1->Lines().Clear();
        SendKey(f.Memo1, VK_RETURN);
        // With true, focus goes Edit1, Memo1 and stays there while the memo takes the line break.
        // With false it goes on to Grid1, and the key must leave no break behind in the text.
        if (memoKeepsEnter) {
            EXPECT_EQ(f.ActiveControl(), f.Memo1);
            EXPECT_TRUE(f.Memo1->Text().contains(QLatin1Char('\n')) || f.Memo1->Lines().Count() == 2)
                << f.Memo1->Text().toStdString();
        } else {
            EXPECT_EQ(f.ActiveControl(), f.Grid1);
            EXPECT_FALSE(f.Memo1->Text().contains(QLatin1Char('\n')));
        }
    };
    check(single, false, "TF_Single_Form");
    check(single5, true, "TF_Single_Form5");
    check(form7, false, "TCF_Global_Form7");
}

TEST(BaseScreens, EnterInADataGridMovesToTheNextColumnAndWraps)
{
    Probe<TF_Single_Form> f;
    f.Show();
    f.Grid1->SetFocus();
    // Starting at index 1 of 0 to 2 covers both a plain step, 1 to 2, and the wrap, 2 to 0. Focus
    // is checked after each key because moving inside the grid must not also move to the next
    // control.
    f.Grid1->SelectedIndex(1);
    SendKey(f.Grid1, VK_RETURN);
    EXPECT_EQ(f.Grid1->SelectedIndex(), 2);
    EXPECT_EQ(f.ActiveControl(), f.Grid1);
    SendKey(f.Grid1, VK_RETURN);
    EXPECT_EQ(f.Grid1->SelectedIndex(), 0); // last column wraps to the first
    EXPECT_EQ(f.ActiveControl(), f.Grid1);
}

namespace {
// Counts its calls and then runs the inherited handler, so the test can tell that Esc went through
// the override and that the screen still closed.
class SaidaPropria : public TF_Single_Form {
public:
    // Called from the descendant's constructor, where virtual calls already reach this class's
    // overrides.
    SaidaPropria() { DoCreate(); }
    int saidas = 0;
    void B_SairClick(TObject* Sender) override
    {
        ++saidas;
        TF_Single_Form::B_SairClick(Sender);
    }
};
class SaidaPropria5 : public TF_Single_Form5 {
public:
    SaidaPropria5() { DoCreate(); }
    int saidas = 0;
    void B_SairClick(TObject* Sender) override
    {
        ++saidas;
        TF_Single_Form5::B_SairClick(Sender);
    }
};
} // namespace

TEST(BaseScreens, EscRunsTheDescendantsOwnExitAndClosesTheModalScreen)
{
    ModalScript modal;
    SaidaPropria f;
    // The script is found by the form's name. It returns mrNone, so the mrCancel checked below has
    // to come from the exit handler that Esc triggered.
    modal.On("F_Single_Form", [](TForm& form) {
        // A speed button cannot hold the focus, so the key is sent to the control that contains
        // it.
        SendKey(form.Find<TSpeedButton>("B_Sair")->Parent(), VK_ESCAPE);
        return mrNone;
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_EQ(f.saidas, 1);

    SaidaPropria5 f5;
    modal.On("F_Single_Form5", [](TForm& form) {
        SendKey(form.Find<TSpeedButton>("B_Sair")->Parent(), VK_ESCAPE);
        return mrNone;
    });
    EXPECT_EQ(f5.ShowModal(), mrCancel);
    EXPECT_EQ(f5.saidas, 1);
}

TEST(BaseScreens, FormularioAtualFollowsShowAndIsEmptiedByTheInnerScreensDestroy)
{
    // This global is shared by all screens, so a name left by an earlier test is cleared first.
    FormularioAtual.clear();
    auto* externa = new TF_Single_Form;
    externa->Name("F_Externa");
    externa->Show();
    EXPECT_EQ(FormularioAtual, "F_Externa");
    auto* interna = new TF_Single_Form5;
    interna->Name("F_Interna");
    interna->Show();
    EXPECT_EQ(FormularioAtual, "F_Interna");
    // Destroying the inner screen empties the name instead of putting F_Externa back, so code that
    // runs after a nested screen closes cannot rely on it.
    interna->Free();
    EXPECT_EQ(FormularioAtual, ""); // even while the outer one is still open
    externa->Free();
}

TEST(BaseScreens, SetFlagKeyAndSetFlagField)
{
    TMemTable t;
    t.FieldDefs.Add("EMPRESA", ftInteger);
    t.FieldDefs.Add("NUMERO", ftInteger);
    t.FieldDefs.Add("NOME", ftString, 20);
    t.CreateDataSet();
    TCF_Global_Form7 f;
    // NOME starts with pfInWhere and pfHidden so that the check can tell removing one flag from
    // resetting them all: only pfInWhere may go, leaving pfInUpdate and pfHidden.
    t.FieldByName("NOME").ProviderFlags(TProviderFlags{pfInUpdate, pfInWhere, pfHidden});
    // The lower-case name must still find NUMERO, as field names are matched without regard to
    // case.
    f.SetFlagKey(t, {"EMPRESA", "numero"});
    const TProviderFlags chave{pfInUpdate, pfInWhere, pfInKey};
    EXPECT_TRUE(t.FieldByName("EMPRESA").ProviderFlags() == chave);
    EXPECT_TRUE(t.FieldByName("NUMERO").ProviderFlags() == chave);
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    EXPECT_TRUE((t.FieldByName("NOME").ProviderFlags() == TProviderFlags{pfInUpdate, pfHidden}));

    // Set to true beforehand, so that the false checked below is the work of SetFlagField.
    t.FieldByName("NOME").Required(true);
    // An unknown name in the list is skipped without an exception, and fields that are not listed,
    // such as EMPRESA, keep their flags.
    f.SetFlagField(t, {"NOME", "INEXISTENTE"}, TProviderFlags{pfHidden});
    EXPECT_TRUE(t.FieldByName("NOME").ProviderFlags() == TProviderFlags{pfHidden});
    EXPECT_FALSE(t.FieldByName("NOME").Required());
    EXPECT_TRUE(t.FieldByName("EMPRESA").ProviderFlags() == chave);
}

#include "framework/bases/C_Filter.h"

TEST(BaseScreens, PromptBasesFollowTheirEnterVariantsAndTFilter5WritesTheEditBeforeOk)
{
    Probe<TFilter> f;
    f.Show();
    f.Memo1->SetFocus();
    SendKey(f.Memo1, VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.Memo1); // memos excepted
    Probe<TFilter5> f5;
    f5.Show();
    f5.Memo1->SetFocus();
    SendKey(f5.Memo1, VK_RETURN);
    EXPECT_EQ(f5.ActiveControl(), f5.Grid1); // not excepted
    // The form was shown non-modally above and has to be hidden before ShowModal can run it.
    f5.Hide();

    ModalScript modal;
    int saidas = 0;
    // Clicking a speed button does not move the focus, so Edit2 would not leave by itself. A count
    // of 1 inside the script shows that the button ran the exit handler first.
    f5.Edit2->OnExit = [&](TObject*) { ++saidas; };
    modal.On("F_Probe", [&](TForm&) {
        f5.Edit2->SetFocus();
        f5.SpeedButton2->Click();
        EXPECT_EQ(saidas, 1); // the edit's exit ran before the prompt ended
        return mrNone;
    });
    EXPECT_EQ(f5.ShowModal(), mrOk);
    modal.On("F_Probe", [&](TForm&) {
        f5.SpeedButton1->Click();
        return mrNone;
    });
    EXPECT_EQ(f5.ShowModal(), mrCancel);
}

#include "framework/bases/C_EntryGrid2.h"
#include "framework/bases/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "support/ScriptedDatabase.h"
#include "tests/framework/ControleTeste.h"

TEST(BaseScreens, OlderBrowseScreensLeaveTheGridOnEnterAndNewerOnesWalkItsColumns)
{
    ScopedScriptedDatabase db;
    // Three zeros deny nothing. The answer is scripted before either probe exists and serves both.
    db->On(QString::fromUtf8(kSQLDireitosTela))
        .Returns({Col("NO_INSERT", ftFloat), Col("NO_UPDATE", ftFloat), Col("NO_DELETE", ftFloat)}, {{0.0, 0.0, 0.0}});
    Probe<TF_EntryGrid2> f2;
    f2.Show();
    f2.Grid1->SetFocus();
    SendKey(f2.Grid1, VK_RETURN);
    // The column index stays at 0 while the focus goes on to Edit2: here Enter leaves the grid
    // instead of walking it.
    EXPECT_EQ(f2.Grid1->SelectedIndex(), 0);
    EXPECT_EQ(f2.ActiveControl(), f2.Edit2);

    db->OnContaining("SELECT 1").Returns({Col("X", ftFloat)}, {{1.0}});
    Probe<TF_EntryGrid5> f5;
    // TF_EntryGrid5 brings its own MainTable, so the probe only gives it a statement, before Show,
    // that matches the answer scripted above.
    f5.MainTable->SQL.Add("SELECT 1 X FROM DUAL");
    f5.Show();
    f5.Grid1->SetFocus();
    SendKey(f5.Grid1, VK_RETURN);
    EXPECT_EQ(f5.Grid1->SelectedIndex(), 1);
    EXPECT_EQ(f5.ActiveControl(), f5.Grid1);
    f5.Memo1->SetFocus();
    SendKey(f5.Memo1, VK_RETURN);
    EXPECT_EQ(f5.ActiveControl(), f5.Grid1); // memos not excepted
}
