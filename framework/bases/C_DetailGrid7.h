#pragma once
// TCF_DetailGrid7: the "7" generation's record editor on TCF_Global_Form7. The base
// only lays out the commands; the descendant binds its own save to B_Grava.
#include "framework/bases/C_Global_Form7.h"

class TCF_DetailGrid7 : public TCF_Global_Form7 {
    NF_CLASS(TCF_DetailGrid7, TCF_Global_Form7)
public:
    explicit TCF_DetailGrid7(TComponent* owner = nullptr);

    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TSpeedButton* B_Sair;
    TPopupMenu* Detail_PopupMenu;
    TMenuItem* Novo1;
    TMenuItem* Grava1;
    TMenuItem* Sair1;
    TPopupMenu* Child_PopupMenu;
    TMenuItem* Adiciona1;
    TMenuItem* Modifica1;
    TMenuItem* Exclui1;

    // Runs the form's show handler, when there is one.
    virtual void B_NovoClick(TObject* Sender);
    virtual void B_SairClick(TObject* Sender) { Close(); }
    void B_Novo2Click(TObject* Sender) { B_Novo->Click(); }
    void B_Grava2Click(TObject* Sender) { B_Grava->Click(); }
};
