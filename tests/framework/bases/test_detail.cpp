// The record editors: the save and delete transactions, the close prompt, read-only
// mode and its restoring, the look-only mode and the exit handling of a typed value.
#include "Cidades.h"
#include "framework/bases/C_DetailGrid2.h"
#include "framework/bases/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/testing/GTest.h"
#include <gtest/gtest.h>

namespace {
// An editor as a descendant writes one: a data-aware edit per field, a child grid,
// an extra tool-bar button that starts disabled and a plain button.
template <typename Base> class TF_CidadeEdit : public Base {
public:
    // DS must exist before the first Campo call, which binds each edit to it, and DoCreate comes
    // last so that it meets the complete form. Base is a template parameter, so inherited members
    // need "this->" to be found.
    explicit TF_CidadeEdit(TQuery& q)
    {
        this->Name("F_CidadeEdit");
        DS = std::make_unique<TDataSource>(&q);
        E_NOME = Campo("E_NOME", "NOME", 50);
        E_UF = Campo("E_UF", "UF", 80);
        Grade = new TDBGrid(this);
        Grade->Name("Grade");
        Grade->Parent(this);
        Grade->SetBounds(10, 110, 300, 100);
        B_Extra = CriaBotaoBarra(*this, this->ToolBar1, "B_Extra", "E&xtra", "");
        // Starts disabled so that the read-only test can tell a restored state from a plain
        // enabling of every button.
        B_Extra->Enabled(false);
        B_Outro = new TButton(this);
        B_Outro->Name("B_Outro");
        B_Outro->Parent(this);
        // The control that has to be active once the editor is shown; the typing test relies on
        // it.
        this->FirstTabField = E_NOME;
        this->DoCreate();
    }
    // Creates one edit bound to a field of the editor's query. The form is passed as owner, so
    // callers keep the pointer without deleting it.
    TDBEdit* Campo(const char* nome, const char* campo, int top)
    {
        auto* e = new TDBEdit(this);
        e->Name(nome);
        e->Parent(this);
        e->SetBounds(10, top, 200, 25);
        e->DataSource(DS.get());
        e->DataField(campo);
        return e;
    }
    std::unique_ptr<TDataSource> DS;
    TDBEdit* E_NOME;
    TDBEdit* E_UF;
    TDBGrid* Grade;
    TSpeedButton* B_Extra;
    TButton* B_Outro;
};

using Edit2 = TF_CidadeEdit<TF_DetailGrid2>;
using Edit5 = TF_CidadeEdit<TF_DetailGrid5>;

// Writes the fields directly, without passing through the edits, so no exit handler takes part.
// The tests call it once NovoRegistro has put the query into insert state.
void Preenche(TQuery& q, double codigo, const char* nome)
{
    q.FieldByName("CODIGO").AsFloat(codigo);
    q.FieldByName("NOME").AsString(nome);
    q.FieldByName("UF").AsString("PR");
}
} // namespace

TEST(EditBase, SavePostsAppliesRunsOnCommitInsideTheTransactionAndCommits)
{
    CidadesScript s;
    s.q->Open();
    DialogScript dialogs;
    ModalScript modal;
    Edit2 f(*s.q);
    QStringList visto;
    // The argument tells which operation is being committed: 0 for a save, as here, and 1 for a
    // delete, as the delete test checks.
    f.OnCommit = [&](uint8_t op) {
        visto << QString("commit%1").arg(op);
        const auto* ins = s.db->Find("INSERT INTO NORVA.CIDADE");
        // ASSERT_NE leaves only this lambda when it fails, and it compiles here because the
        // handler returns void.
        ASSERT_NE(ins, nullptr);
        EXPECT_TRUE(ins->Pending()); // applied, not yet committed
        EXPECT_TRUE(s.q->Database().InTransaction());
    };
    // The script runs while the editor is shown, that is, inside the NovoRegistro call below. It
    // has to be registered first, and the checks after that call see the state left once the
    // editor has closed.
    modal.On("F_CidadeEdit", [&](TForm&) {
        EXPECT_EQ(s.q->State(), dsInsert);
        Preenche(*s.q, 4, "MARINGA");
        f.B_Grava->Click();
        // With mrNone the script gives no closing answer of its own; the click on B_Grava has
        // already ended the showing.
        return mrNone;
    });
    f.NovoRegistro(*s.q);
    EXPECT_EQ(visto, QStringList{"commit0"});
    const auto* ins = s.db->Find("INSERT INTO NORVA.CIDADE");
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->Param("NOME"), Variant("MARINGA"));
    EXPECT_TRUE(ins->Committed());
    EXPECT_EQ(s.db->TransactionLog(), (QStringList{"START", "COMMIT"}));
    EXPECT_FALSE(s.q->UpdatesPending());
    EXPECT_EQ(s.q->State(), dsBrowse);
    // Three scripted rows plus the new one.
    EXPECT_EQ(s.q->RecordCount(), 4);
}

TEST(EditBase, FailingOnCommitRollsBackReturnsToEditingAndRaisesAgain)
{
    CidadesScript s;
    s.q->Open();
    DialogScript dialogs;
    ModalScript modal;
    Edit2 f(*s.q);
    // Fails at the last moment before the commit, when the insert has already been sent to the
    // database, so the save has both a transaction and a cached row to put back.
    f.OnCommit = [](uint8_t) { throw Exception("ORA-20010: estoque bloqueado"); };
    // Queued before the editor opens, because the question comes up during f.Close() inside the
    // script.
    dialogs.Expect("Dados alterados. Deseja gravar o registro?", mrNo);
    modal.On("F_CidadeEdit", [&](TForm&) {
        Preenche(*s.q, 4, "MARINGA");
        // Called directly instead of through the button, so the exception raised again by the save
        // can be caught at this point.
        EXPECT_THROW(f.Grava(), Exception);
        // The state was dsInsert before the save. The post had already moved the new row into the
        // cache, so returning to it is an edit of that row.
        EXPECT_EQ(s.q->State(), dsEdit);           // back to editing
        EXPECT_EQ(s.q->FieldByName("NOME").AsString(), "MARINGA");
        EXPECT_TRUE(s.q->UpdatesPending());        // the cache still holds the row
        EXPECT_FALSE(s.q->Database().InTransaction());
        f.Close();                                 // the user gives up: No discards
        return mrNone;
    });
    f.NovoRegistro(*s.q);
    // A single START and ROLLBACK pair: closing with No discards the cached row without opening
    // another transaction, and the count returns to the three scripted rows.
    EXPECT_EQ(s.db->TransactionLog(), (QStringList{"START", "ROLLBACK"}));
    EXPECT_TRUE(s.db->Find("INSERT INTO NORVA.CIDADE")->RolledBack());
    EXPECT_EQ(s.q->RecordCount(), 3);
    EXPECT_FALSE(s.q->UpdatesPending());
}

TEST(EditBase, SaveInsideATransactionTheCallerOpenedLeavesItToTheCaller)
{
    CidadesScript s;
    s.q->Open();
    ModalScript modal;
    Edit2 f(*s.q);
    // Opened before the editor, so the save finds a transaction running and neither starts nor
    // commits one. The only START in the log is this one.
    s.q->Database().StartTransaction();
    modal.On("F_CidadeEdit", [&](TForm&) {
        Preenche(*s.q, 4, "MARINGA");
        f.B_Grava->Click();
        return mrNone;
    });
    f.NovoRegistro(*s.q);
    EXPECT_EQ(s.db->TransactionLog(), (QStringList{"START"}));
    EXPECT_TRUE(s.q->Database().InTransaction());
    // The insert has been sent but its fate is still open: the caller's Rollback below undoes it,
    // just as a Commit there would keep it.
    EXPECT_TRUE(s.db->Find("INSERT INTO NORVA.CIDADE")->Pending());
    s.q->Database().Rollback();
    EXPECT_TRUE(s.db->Find("INSERT INTO NORVA.CIDADE")->RolledBack());
}

TEST(EditBase, ClosePromptYesSavesNoDiscardsCancelKeepsTheEditorOpen)
{
    struct Case {
        const char* nome;
        int resposta;
        bool gravou;
        int linhas;
    };
    // Each case gets its own database, query and editor. With "sim" the count goes from 3 to 4 and
    // an INSERT is found; "nao" and "cancela" both end at 3 without one, the latter only after its
    // second prompt.
    for (const Case& c : {Case{"sim", mrYes, true, 4}, Case{"nao", mrNo, false, 3}, Case{"cancela", mrCancel, false, 3}}) {
        SCOPED_TRACE(c.nome);
        CidadesScript s;
        s.q->Open();
        DialogScript dialogs;
        ModalScript modal;
        Edit2 f(*s.q);
        dialogs.Expect("Dados alterados. Deseja gravar o registro?", c.resposta);
        modal.On("F_CidadeEdit", [&](TForm& form) {
            Preenche(*s.q, 4, "MARINGA");
            SendKey(f.E_NOME, VK_ESCAPE); // Esc clicks B_Sair
            return mrNone;
        });
        // After Cancel the first script returns with the editor still open, so a second script
        // under the same form name takes over. Its prompt is queued behind the first one, which
        // makes the answers mrCancel and then mrNo.
        if (c.resposta == mrCancel) {
            // Still open, the new row kept; the second close answers No.
            dialogs.Expect("Dados alterados. Deseja gravar o registro?", mrNo);
            modal.On("F_CidadeEdit", [&](TForm& form) {
                EXPECT_EQ(s.q->State(), dsInsert);
                EXPECT_EQ(s.q->FieldByName("NOME").AsString(), "MARINGA");
                form.Close();
                return mrNone;
            });
        }
        f.NovoRegistro(*s.q);
        EXPECT_EQ(s.db->Find("INSERT INTO NORVA.CIDADE") != nullptr, c.gravou);
        EXPECT_EQ(s.q->RecordCount(), c.linhas);
        EXPECT_EQ(s.q->State(), dsBrowse);
    }
}

TEST(EditBase, ReadOnlyChangeDisablesExactlyButtonsMenusAndGridsAndNextNewRecordRestoresThem)
{
    CidadesScript s(0, 1, 0); // NO_UPDATE
    s.q->Open();
    DialogScript dialogs; // closing asks nothing
    ModalScript modal;
    Edit2 f(*s.q);
    bool mostrou = false;
    // Copied before OnShow is replaced, so the wrapper can still run the form's own show handler
    // besides noting that it was called.
    auto showOriginal = f.OnShow;
    f.OnShow = [&](TObject* o) {
        mostrou = true;
        showOriginal(o);
    };
    modal.On("F_CidadeEdit", [&](TForm&) {
        EXPECT_TRUE(f.NO_Update);
        EXPECT_FALSE(f.B_Novo->Enabled());
        EXPECT_FALSE(f.B_Grava->Enabled());
        EXPECT_TRUE(f.B_Sair->Enabled());
        EXPECT_FALSE(f.B_Extra->Enabled());
        EXPECT_FALSE(f.Novo1->Enabled());
        EXPECT_FALSE(f.Grava1->Enabled());
        EXPECT_FALSE(f.Adiciona1->Enabled());
        EXPECT_TRUE(f.Sair1->Enabled());
        EXPECT_TRUE(f.Grade->ReadOnly());
        EXPECT_TRUE(f.B_Outro->Enabled());          // not a speed button: untouched
        EXPECT_TRUE(f.E_NOME->Enabled());           // fields stay readable
        EXPECT_FALSE(f.OnShow);                     // kept in entry 0
        // The write itself goes through, since read-only mode works on the controls and not on the
        // query. Closing has to drop it without a prompt: NOME is CURITIBA again afterwards and no
        // UPDATE is sent.
        s.q->FieldByName("NOME").AsString("OUTRO"); // closing still asks nothing
        SendKey(f.E_NOME, VK_ESCAPE);
        return mrNone;
    });
    f.AlteraRegistro(*s.q);
    // Eleven entries in all. The count is exact and covers what the descendant adds too: B_Extra
    // and Grade belong to the test's editor, not to the base.
    EXPECT_EQ(f.SavedObjectsCount, 1 + 3 + 6 + 1); // show handler, 3 buttons, 6 items, 1 grid
    EXPECT_EQ(s.q->FieldByName("NOME").AsString(), "CURITIBA");
    EXPECT_EQ(s.db->Count("UPDATE NORVA.CIDADE"), 0);

    // A second read-only change keeps the states saved by the first.
    modal.On("F_CidadeEdit", [&](TForm&) { return mrCancel; });
    // Saving the states again at this point would record the disabled ones as the originals, and
    // the checks made once the rights are back would fail.
    f.AlteraRegistro(*s.q);

    // The rights change between two showings of the same editor, so the next opening has to read
    // them again instead of relying on what it found before.
    s.Direitos(0, 0, 0);
    // Cleared so that the check at the end can only be met by the next showing.
    mostrou = false;
    modal.On("F_CidadeEdit", [&](TForm&) {
        EXPECT_TRUE(f.B_Novo->Enabled());
        EXPECT_TRUE(f.B_Grava->Enabled());
        EXPECT_FALSE(f.B_Extra->Enabled()); // back to its own state
        EXPECT_TRUE(f.Novo1->Enabled());
        EXPECT_TRUE(f.Adiciona1->Enabled());
        EXPECT_FALSE(f.Grade->ReadOnly());
        return mrCancel;
    });
    f.NovoRegistro(*s.q);
    EXPECT_TRUE(mostrou); // the form's show handler came back
    // The list is emptied once its states are given back, so a later read-only change would start
    // saving from the controls' current states.
    EXPECT_EQ(f.SavedObjectsCount, 0);
}

TEST(EditBase, DeleteAsksAndNoChangesNothingYesDeletesInATransaction)
{
    CidadesScript s;
    s.q->Open();
    DialogScript dialogs;
    Edit2 f(*s.q);
    dialogs.Expect("Deseja excluir registro?", mrNo);
    // Answering No must stop before any transaction is started, which is why the log is checked
    // along with the row count.
    f.ExcluiRegistro(*s.q);
    EXPECT_EQ(s.q->RecordCount(), 3);
    EXPECT_TRUE(s.db->TransactionLog().isEmpty());

    std::vector<int> ops;
    f.OnCommit = [&](uint8_t op) { ops.push_back(op); };
    dialogs.Expect("Deseja excluir registro?", mrYes);
    f.ExcluiRegistro(*s.q);
    EXPECT_EQ(ops, std::vector<int>{1});
    const auto* del = s.db->Find("DELETE FROM NORVA.CIDADE");
    ASSERT_NE(del, nullptr);
    // The delete finds its row by the value CODIGO had when it was read; the query stands on the
    // first row, whose code is 1.
    EXPECT_EQ(del->Param("OLD_CODIGO"), Variant(1.0));
    EXPECT_TRUE(del->Committed());
    EXPECT_EQ(s.q->RecordCount(), 2);
    EXPECT_FALSE(s.q->UpdatesPending());
}

TEST(EditBase, FailedDeleteRollsBackAndBringsTheRowBack)
{
    CidadesScript s;
    s.q->Open();
    // The failure comes from the database while the delete is being applied, after the row has
    // already left the local rows. The rollback therefore has to be matched by bringing the row
    // back to the query.
    s.db->OnContaining("DELETE FROM NORVA.CIDADE").Fails("ORA-02292: registro filho encontrado");
    DialogScript dialogs;
    Edit5 f(*s.q);
    // The second argument switches the question off and the third stands for its answer. No dialog
    // is scripted, so a question would not go unnoticed.
    EXPECT_THROW(f.ExcluiRegistro(*s.q, false, mrYes), EDatabaseError);
    EXPECT_EQ(s.db->TransactionLog(), (QStringList{"START", "ROLLBACK"}));
    EXPECT_EQ(s.q->RecordCount(), 3);
    EXPECT_FALSE(s.q->UpdatesPending());
}

TEST(EditBase, Generation5DeletesWithoutAskingByTheGivenAnswer)
{
    CidadesScript s;
    s.q->Open();
    DialogScript dialogs; // nothing is asked
    Edit5 f(*s.q);
    f.ExcluiRegistro(*s.q, false, mrNo);
    EXPECT_EQ(s.q->RecordCount(), 3);
    // A plain 6 takes the same deleting path as mrYes in the test of the failing delete.
    f.ExcluiRegistro(*s.q, false, 6);
    EXPECT_EQ(s.q->RecordCount(), 2);
    EXPECT_TRUE(s.db->Find("DELETE FROM NORVA.CIDADE")->Committed());
}

TEST(EditBase, LookOnlyDisablesSavingAndEachGenerationGivesItBackItsWay)
{
    CidadesScript s;
    s.q->Open();
    ModalScript modal;
    Edit2 f2(*s.q);
    Edit5 f5(*s.q);
    // Both start with B_Novo off, which makes the two ways of restoring visible: enabling
    // everything turns it on, giving back the earlier state leaves it off.
    f2.B_Novo->Enabled(false);
    f5.B_Novo->Enabled(false);
    // Builds the same script for either generation through the base they share. Both editors carry
    // the name F_CidadeEdit, so the script is registered again, with the right form, just before
    // each call.
    auto passo = [](TDetailGridNucleo& f) {
        return [&f](TForm&) {
            EXPECT_FALSE(f.B_Grava->Enabled());
            EXPECT_FALSE(f.B_Novo->Enabled());
            EXPECT_FALSE(f.Grava1->Enabled());
            EXPECT_FALSE(f.Novo1->Enabled());
            return mrCancel;
        };
    };
    modal.On("F_CidadeEdit", passo(f2));
    f2.ConsultaRegistro(*s.q);
    EXPECT_TRUE(f2.B_Novo->Enabled()); // the older one enables all four
    EXPECT_TRUE(f2.B_Grava->Enabled());
    modal.On("F_CidadeEdit", passo(f5));
    f5.ConsultaRegistro(*s.q);
    EXPECT_FALSE(f5.B_Novo->Enabled()); // the "5" one gives back what was there
    EXPECT_TRUE(f5.B_Grava->Enabled());
    // Looking at a record opens neither an insert nor an edit, so there is nothing to save or
    // discard afterwards.
    EXPECT_EQ(s.q->State(), dsBrowse);
    EXPECT_TRUE(s.db->Find("NO_INSERT") == nullptr); // no rights are read
}

TEST(EditBase, SaveWritesTheValueBeingTypedAndRunsItsExitValidationOnce)
{
    CidadesScript s;
    s.q->Open();
    ModalScript modal;
    Edit2 f(*s.q);
    int saidas = 0;
    // Stands for a descendant's field validation. It counts its runs and needs the typed text to
    // be in the field already, since a validation reads the field and not the edit.
    f.E_NOME->OnExit = [&](TObject* sender) {
        ++saidas;
        EXPECT_EQ(sender, f.E_NOME);
        EXPECT_EQ(s.q->FieldByName("NOME").AsString(), "PONTA GROSSA"); // already in the field
    };
    modal.On("F_CidadeEdit", [&](TForm&) {
        EXPECT_EQ(f.ActiveControl(), f.E_NOME); // FirstTabField
        s.q->FieldByName("CODIGO").AsFloat(9);
        s.q->FieldByName("UF").AsString("PR");
        SendText(f.E_NOME, "PONTA GROSSA");
        // The edit still holds the typed text as the active control here, so the save itself has
        // to move that text into the field and run the exit before it posts.
        f.B_Grava->Click();
        return mrNone;
    });
    f.NovoRegistro(*s.q);
    // The exit forced by the save is the only one: closing the editor afterwards must not validate
    // the same value a second time.
    EXPECT_EQ(saidas, 1);
    const auto* ins = s.db->Find("INSERT INTO NORVA.CIDADE");
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->Param("NOME"), Variant("PONTA GROSSA"));
    EXPECT_TRUE(static_cast<bool>(f.E_NOME->OnExit)); // handler given back
}

// A save run while the editor is being shown (its window not on screen yet, as a show
// handler that saves leaves it) runs the pending exit of the focused edit and gives the
// edit back as the active control, focused once the window shows.
TEST(EditBase, SaveWhileTheEditorIsBeingShownGivesTheFieldBackAsItsActiveControl)
{
    CidadesScript s;
    s.q->Open();
    ModalScript modal;
    Edit2 f(*s.q);
    int saidas = 0;
    f.E_NOME->OnExit = [&](TObject*) { ++saidas; };
    // A copy of the handler, because the form's own one must still run first: it makes E_NOME the
    // active control, and without that the save would have no pending exit to run.
    const TNotifyEvent mostra = f.OnShow;
    f.OnShow = [&](TObject* sender) {
        if (mostra) mostra(sender);  // the first field becomes the active control
        Preenche(*s.q, 9, "PONTA GROSSA");
        // Saves from within the show handler, so this happens before the modal script below gets
        // its turn.
        f.Grava();
    };
    TWinControl* ativo = nullptr;
    modal.On("F_CidadeEdit", [&](TForm&) {
        ativo = f.ActiveControl();
        return mrCancel;
    });
    // Giving the focus back to an edit whose window is not on screen yet must not raise.
    EXPECT_NO_THROW(f.NovoRegistro(*s.q));
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(ativo, f.E_NOME);
    EXPECT_NE(s.db->Find("INSERT INTO NORVA.CIDADE"), nullptr);
}

TEST(EditBase, FailedRightsQueryKeepsTheEditorClosed)
{
    CidadesScript s;
    s.q->Open();
    // Only the rights query fails; the cities themselves were opened before.
    s.db->On(QString::fromUtf8(kSQLDireitosTela)).Fails("ORA-06550: pacote inválido");
    ModalScript modal; // no showing expected
    Edit2 f(*s.q);
    // The rights are read before the editor is shown, so the error reaches the caller and the list
    // of shown forms stays empty.
    EXPECT_THROW(f.NovoRegistro(*s.q), EDatabaseError);
    EXPECT_TRUE(modal.Shown().isEmpty());
}

#include "framework/bases/C_DetailGrid7.h"

TEST(EditBase, Generation7MenuClicksTheDescendantsSaveAndNewRerunsTheShowHandler)
{
    TCF_DetailGrid7 f;
    int gravou = 0, mostrou = 0;
    f.B_Grava->OnClick = [&](TObject*) { ++gravou; };
    f.OnShow = [&](TObject*) { ++mostrou; };
    // The menu item has no save of its own; it goes through the button, so the handler a
    // descendant sets on B_Grava serves both.
    f.Grava1->Click();
    EXPECT_EQ(gravou, 1);
    // The show handler is run again although the form is not shown, so a descendant that prepares
    // a new record in OnShow gets it from the menu as well.
    f.Novo1->Click();
    EXPECT_EQ(mostrou, 1);
    f.Sair1->Click(); // no handler in the base
    EXPECT_EQ(gravou, 1);
}
