#pragma once
// TF_Single_Form: the usual base of the older plain screens. Esc (the shortcut of
// Sair1) clicks B_Sair, so a descendant's own B_SairClick runs; Enter moves to the
// next control (memos included) and through the columns of a data grid.
#include "framework/bases/C_Global_Form.h"

class TF_Single_Form : public TF_Global_Form {
    NF_CLASS(TF_Single_Form, TF_Global_Form)
public:
    explicit TF_Single_Form(TComponent* owner = nullptr);
    explicit TF_Single_Form(TApplication* app);
    ~TF_Single_Form() override;

    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;

    // Descendants that override these call the inherited handler first.
    void B_SairClick(TObject* Sender) override;
    virtual void Sair1Click(TObject* Sender);
    virtual void FormCreate(TObject* Sender);   // lets pending window messages run
    virtual void FormShow(TObject* Sender);     // FormularioAtual := Name
    virtual void FormDestroy(TObject* Sender);  // FormularioAtual := ''
    virtual void FormKeyPress(TObject* Sender, QChar& Key);

private:
    void Monta();
};
