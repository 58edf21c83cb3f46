#pragma once
// The record editor both older generations share (TF_DetailGrid2 and TF_DetailGrid5
// derive from it and differ only where their generation did). The editor works on
// the caller's cached-update query: a new record, a change, a look, a deletion;
// its save posts, applies the cached updates and runs OnCommit in one transaction.
#include "framework/bases/C_BaseTela.h"
#include "platform/ui/Languages.h"
#include <cstdint>
#include <functional>
#include <vector>

class TQuery;
class TColumn;

// A state saved by read-only mode.
struct TSavedObject {
    TComponent* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    TNotifyEvent OnShow; // entry 0 only: the form's own show handler
};

// Called inside the save (0) or delete (1) transaction, after the cached updates were
// applied and before the commit.
using TOnCommit = std::function<void(uint8_t)>;

class TDetailGridNucleo : public TForm {
    NF_CLASS(TDetailGridNucleo, TForm)
public:
    ~TDetailGridNucleo() override;

    TQuery* MainTable = nullptr;
    TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    TOnCommit OnCommit;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Grava1;
    TMenuItem* N1;
    TMenuItem* Sair1;
    TPopupMenu* PopupMenu2; // for the descendants' child grids
    TMenuItem* Adiciona1;
    TMenuItem* Modifica1;
    TMenuItem* Exclui1;
    TsiLang* siLang1;

    // Entry operations: the editor works on the caller's query.
    void NovoRegistro(TQuery& MTable);
    void AlteraRegistro(TQuery& MTable);
    void ConsultaRegistro(TQuery& MTable);

    virtual void Novo();      // inserts a row into MainTable
    void Altera();            // puts MainTable in edit state
    void Cancela();           // cancels every cached update of MainTable
    // Post, apply, OnCommit(0), commit; on failure roll back, back to edit, raise again.
    virtual void Grava();
    // Makes the value typed into the focused edit reach its field and runs the edit's
    // own exit validation.
    void ExecutaOnExit();

    virtual void B_NovoClick(TObject* Sender);
    virtual void B_GravaClick(TObject* Sender);
    virtual void B_SairClick(TObject* Sender);
    void Novo1Click(TObject* Sender) { B_Novo->Click(); }
    void Grava1Click(TObject* Sender) { B_Grava->Click(); }
    void Sair1Click(TObject* Sender) { B_Sair->Click(); }
    virtual void FormCreate(TObject* Sender) {}
    virtual void FormShow(TObject* Sender);
    virtual void FormActivate(TObject* Sender);
    virtual void FormClose(TObject* Sender, TCloseAction& Action);
    virtual void FormKeyPress(TObject* Sender, QChar& Key);

protected:
    enum Geracao { G2 = 2, G5 = 5 };
    TDetailGridNucleo(TComponent* owner, Geracao g);
    void LeDireitos();
    void RestauraEstados();
    void EntraSomenteLeitura();
    void ExcluiNucleo(TQuery& MTable, bool perguntar, int resposta);
    // Runs the modal loop; afterwards an unsaved edit or insert is cancelled.
    void MostraECancelaPendente();
    QString Texto(const char* chave, const char* portugues) const;

    Geracao geracao_;
};
