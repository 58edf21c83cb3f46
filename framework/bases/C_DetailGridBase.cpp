/*
 * Drives a modal editor over a row of the caller's query, from opening to the transaction that
 * stores it. NovoRegistro and AlteraRegistro set MainTable, read the rights, start an insert or
 * edit and show the form; ConsultaRegistro only shows it. Closing may ask to save, and an edit
 * left over after a new record or a change is cancelled. Saving and deleting share one transaction
 * helper. Without the right to update, activation locks the controls and keeps their states in
 * SavedObjects for a later restore. geracao_ selects the texts, the focus handling and where exit
 * validation runs.
 */
#include "framework/bases/C_DetailGridBase.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {
const char* const kDescricaoDetailGrid2 =
#include "framework/bases/C_DetailGrid2.dfm.inc"
    ;
const char* const kDescricaoDetailGrid5 =
#include "framework/bases/C_DetailGrid5.dfm.inc"
    ;
} // namespace

TDetailGridNucleo::TDetailGridNucleo(TComponent* owner, Geracao g) : TForm(owner), geracao_(g)
{
    Name(g == G2 ? QStringLiteral("F_DetailGrid2") : QStringLiteral("F_DetailGrid5"));
    AplicaModeloTela(*this);
    KeyPreview(true);
    MontaBarraFerramentasTela(*this);
    // Each generation has its own description: the hints and one shortcut differ.
    const bool g5 = g == G5;
    DescreveBase(*this, g5 ? kDescricaoDetailGrid5 : kDescricaoDetailGrid2,
                 g5 ? QStringLiteral("framework/bases/C_DetailGrid5.dfm") : QStringLiteral("framework/bases/C_DetailGrid2.dfm"))
        .BIND_MEMBER(B_Novo)
        .BIND_MEMBER(B_Grava)
        .BIND_MEMBER(B_Sair)
        .BIND_MEMBER(PopupMenu1)
        .BIND_MEMBER(Novo1)
        .BIND_MEMBER(Grava1)
        .BIND_MEMBER(N1)
        .BIND_MEMBER(Sair1)
        .BIND_MEMBER(PopupMenu2)
        .BIND_MEMBER(Adiciona1)
        .BIND_MEMBER(Modifica1)
        .BIND_MEMBER(Exclui1);

    siLang1 = new TsiLang(this);
    siLang1->Name(QStringLiteral("siLang1"));
    siLang1->AddString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"),
                                                 QStringLiteral("Desea borrar el registro?"),
                                                 QStringLiteral("Do you delete record?")});
    siLang1->AddString(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                 QStringLiteral("Desea gravar el registro?"),
                                                 QStringLiteral("Do you save record?")});

    // Starts as a callable that does nothing, so a form with no extra work for the transaction can
    // leave it alone.
    OnCommit = [](uint8_t) {};
    B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](TObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, QChar& k) { FormKeyPress(s, k); };
}

TDetailGridNucleo::~TDetailGridNucleo() = default;

QString TDetailGridNucleo::Texto(const char* chave, const char* portugues) const
{
    // Only G5 reads the language table; G2 returns the Portuguese literal passed by the caller,
    // although the table is filled for both.
    if (geracao_ == G5) return siLang1->GetText(QString::fromLatin1(chave));
    return QString::fromUtf8(portugues);
}

void TDetailGridNucleo::LeDireitos()
{
    const TDireitosTela d = LeDireitosTela();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TDetailGridNucleo::RestauraEstados()
{
    // Entry 0 holds the show handler and no control, so the loop starts at 1: three saved controls
    // give a count of 4 and indexes 1 to 3.
    if (SavedObjectsCount <= 0) return;
    if (SavedObjects[0].OnShow) OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        const TSavedObject& s = SavedObjects[i];
        // The class name recorded with the control decides both the cast and which state goes
        // back, so a class added to EntraSomenteLeitura needs its branch here too.
        if (s.SavedClass == QLatin1String("TSpeedButton")) static_cast<TSpeedButton*>(s.SavedObject)->Enabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem")) static_cast<TMenuItem*>(s.SavedObject)->Enabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid")) static_cast<TDBGrid*>(s.SavedObject)->ReadOnly(s.ReadOnly);
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

void TDetailGridNucleo::MostraECancelaPendente()
{
    ShowModal();
    // FormClose can return without touching the row, for example when NO_Update is set, so an edit
    // may still be open here.
    if (MainTable && EmEdicao(MainTable)) MainTable->Cancel();
}

void TDetailGridNucleo::NovoRegistro(TQuery& MTable)
{
    LeDireitos();
    // The same form object may have been locked by an earlier read-only change; without this its
    // buttons would stay disabled for the new record.
    RestauraEstados();
    MainTable = &MTable;
    SaveObjectsNow = false;
    Novo();
    MostraECancelaPendente();
}

void TDetailGridNucleo::AlteraRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    LeDireitos();
    // Read-only mode empties OnShow after storing it in entry 0. It is put back here so that this
    // showing runs the handler again.
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    // This is only a request; FormActivate carries it out when the form becomes active.
    SaveObjectsNow = NO_Update;
    Altera();
    MostraECancelaPendente();
}

void TDetailGridNucleo::ConsultaRegistro(TQuery& MTable)
{
    MainTable = &MTable;
    const bool grava = B_Grava->Enabled(), novo = B_Novo->Enabled();
    const bool grava1 = Grava1->Enabled(), novo1 = Novo1->Enabled();
    B_Grava->Enabled(false);
    B_Novo->Enabled(false);
    Grava1->Enabled(false);
    Novo1->Enabled(false);
    // G5 gives back the states found on entry, while G2 enables all four commands. A B_Novo
    // disabled before the look therefore comes back disabled under G5 and enabled under G2.
    auto devolve = [&] {
        if (geracao_ == G5) {
            B_Grava->Enabled(grava);
            B_Novo->Enabled(novo);
            Grava1->Enabled(grava1);
            Novo1->Enabled(novo1);
        } else {
            B_Grava->Enabled(true);
            B_Novo->Enabled(true);
            Grava1->Enabled(true);
            Novo1->Enabled(true);
        }
    };
    try {
        // The states are given back on an exception too, because the form outlives this call and
        // can be shown again.
        ShowModal();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TDetailGridNucleo::EntraSomenteLeitura()
{
    // A second read-only change before any new record keeps the states saved by the
    // first one; recording again would save the disabled states as the ones to restore.
    RestauraEstados();
    SavedObjects.clear();
    TSavedObject zero;
    zero.OnShow = OnShow;
    SavedObjects.push_back(zero);
    // RestauraEstados or AlteraRegistro puts the handler back from entry 0.
    OnShow = nullptr;
    SavedObjectsCount = 1;
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        TSavedObject s;
        s.SavedObject = c;
        s.SavedClass = c->ClassName();
        // B_Sair, and Sair1 below, are left out so that the user can still leave a locked form.
        if (c->ClassNameIs(QStringLiteral("TSpeedButton")) && c != B_Sair) {
            auto* b = static_cast<TSpeedButton*>(c);
            s.Enabled = b->Enabled();
            b->Enabled(false);
        } else if (c->ClassNameIs(QStringLiteral("TMenuItem")) && c != Sair1) {
            auto* m = static_cast<TMenuItem*>(c);
            s.Enabled = m->Enabled();
            m->Enabled(false);
        } else if (c->ClassNameIs(QStringLiteral("TDBGrid"))) {
            auto* g = static_cast<TDBGrid*>(c);
            s.ReadOnly = g->ReadOnly();
            g->ReadOnly(true);
        } else {
            // Other classes add no entry, which keeps SavedObjectsCount equal to the size of
            // SavedObjects.
            continue;
        }
        SavedObjects.push_back(s);
        ++SavedObjectsCount;
    }
    // Clearing the request keeps later activations of the same showing from locking again.
    SaveObjectsNow = false;
}

void TDetailGridNucleo::FormActivate(TObject*)
{
    if (SaveObjectsNow) EntraSomenteLeitura();
}

void TDetailGridNucleo::Novo()
{
    MainTable->Insert();
}

void TDetailGridNucleo::Altera()
{
    MainTable->Edit();
}

void TDetailGridNucleo::Cancela()
{
    // The row in edit is cancelled first, then the cached changes of the whole query are dropped.
    if (EmEdicao(MainTable)) MainTable->Cancel();
    MainTable->CancelUpdates();
}

namespace {

// One unit of work on the detail's table: the change (a post or a delete), the cached
// updates applied and OnCommit told `tipo`, committed together; a failure rolls back,
// runs `desfaz` and is raised again.
template <class Muda, class Desfaz>
void GravaNucleoNaTransacao(TDetailGridNucleo& tela, uint8_t tipo, Muda muda, Desfaz desfaz)
{
    TOwnTransaction tx(tela.MainTable->Database());
    try {
        muda();
        tela.MainTable->ApplyUpdates();
        if (tela.OnCommit) tela.OnCommit(tipo);
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Runs after the rollback, so the dataset is put back in a usable state before the caller
        // sees the error.
        desfaz();
        throw;
    }
    // The cached changes are marked as done only after the database commit; a failure above leaves
    // them pending for another attempt.
    tela.MainTable->CommitUpdates();
}

} // namespace

void TDetailGridNucleo::Grava()
{
    // G2 validates here, so each save passes through it. For G5, the button handlers and FormClose
    // do this before they call Grava.
    if (geracao_ == G2) ExecutaOnExit();
    GravaNucleoNaTransacao(*this, 0, [this] {
        // With no row in edit the post is skipped, but changes already cached are still applied.
        // After a failure, Altera returns the row to edit so the user can correct it and save
        // again.
        if (EmEdicao(MainTable)) MainTable->Post();
    }, [this] { Altera(); });
}

void TDetailGridNucleo::ExcluiNucleo(TQuery& MTable, bool perguntar, int resposta)
{
    // The dialog's answer replaces resposta; the value passed in counts only when perguntar is
    // false.
    if (perguntar)
        resposta = MessageDlg(Texto("IDS_0", "Deseja excluir registro?"), mtConfirmation, mbYesNo, 0);
    if (resposta != mrYes) return;
    // Set only after a yes, so a refused deletion leaves the editor's current table unchanged.
    MainTable = &MTable;
    GravaNucleoNaTransacao(*this, 1, [this] { MainTable->Delete(); }, [this] { Cancela(); });
}

void TDetailGridNucleo::ExecutaOnExit()
{
    TWinControl* foco = ActiveControl();
    if (!foco) return;
    // The control gets its focus back through the form: a form whose window is not on
    // screen yet (a save run while it is being shown) keeps it as its active control.
    const auto volta = [this, foco] {
        if (foco->CanFocus()) ActiveControl(foco);
    };
    if (geracao_ == G5) {
        try {
            // Taking the focus away makes the control finish its entry. An exception from its
            // validation goes on to the caller and stops the save, after the focus has been given
            // back.
            ActiveControl(nullptr);
        } catch (...) {
            volta();
            throw;
        }
        volta();
        return;
    }
    // G2 does this only for TDBEdit and its descendants; with another control focused, nothing
    // happens.
    if (!foco->InheritsFrom(QStringLiteral("TDBEdit"))) return;
    TNotifyEvent saida = foco->OnExit;
    // The handler is detached during the focus change and called directly afterwards, so it runs
    // once, after the control has been left.
    foco->OnExit = nullptr;
    auto devolve = [&] {
        foco->OnExit = saida;
        volta();
    };
    try {
        ActiveControl(nullptr);
        if (saida) saida(foco);
    } catch (...) {
        // Without this, a failed validation would leave the edit with no exit handler, and the
        // next attempt would skip the check.
        devolve();
        throw;
    }
    devolve();
}

void TDetailGridNucleo::B_NovoClick(TObject* Sender)
{
    if (geracao_ == G5) ExecutaOnExit();
    // If the save throws, neither the insert nor the show handler is reached, and the user stays
    // on the same row.
    Grava();
    Novo();
    // Runs the show handler again so the new row starts as a fresh showing does, with the focus on
    // the first field.
    if (OnShow) OnShow(Sender);
}

void TDetailGridNucleo::B_GravaClick(TObject*)
{
    if (geracao_ == G5) ExecutaOnExit();
    Grava();
    // Reached only after a successful save; a failure leaves the form open.
    Close();
}

void TDetailGridNucleo::B_SairClick(TObject*)
{
    Close();
}

void TDetailGridNucleo::FormShow(TObject*)
{
    if (geracao_ == G5) {
        // Unless a descendant chose a field, the control active at the first showing is
        // remembered, and later showings return to it.
        if (!FirstTabField) FirstTabField = ActiveControl();
        if (FirstTabField && FirstTabField->CanFocus()) ActiveControl(FirstTabField);
        return;
    }
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) ActiveControl(FirstTabField);
    } catch (...) {
        // The first field is a convenience; a field that cannot take the focus is passed over.
    }
}

void TDetailGridNucleo::FormClose(TObject*, TCloseAction& Action)
{
    if (!MainTable) return;
    // Validation comes before the tests below, so that a value just typed counts as a change.
    if (geracao_ == G5 && EmEdicao(MainTable)) ExecutaOnExit();
    if (NO_Update || !MainTable->CachedUpdates()) return;
    // The question appears if updates are cached or the current row differs; an untouched row
    // closes silently.
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
    const int r = MessageDlg(Texto("IDS_1", "Dados alterados. Deseja gravar o registro?"), mtConfirmation,
                             mbYesNoCancel, 0);
    if (r == mrYes) {
        try {
            Grava();
        } catch (...) {
            // A failed save keeps the form open, and the error is shown here instead of leaving
            // the close handler.
            Action = caNone;
            Application->HandleException(std::current_exception());
        }
    } else if (r == mrNo) {
        Cancela();
    } else {
        // Cancel, or any answer other than yes or no, keeps the form open with the changes intact.
        Action = caNone;
    }
}

void TDetailGridNucleo::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{true, true, false});
}
