#pragma once
// TF_Consulta_Divergencia_Baixar: "Informe uma Justificativa...", the justification with which
// the purchase-invoice detail window writes an invoice's divergences off and closes it. The
// window creates it, shows it modally and reads Memo1 when it returns OK; an empty
// justification keeps it open.
#include "framework/bases/C_Filter.h"

class TMemo;
class TPopupMenu;
class TMenuItem;

class TF_Consulta_Divergencia_Baixar : public TFilter {
    NF_CLASS(TF_Consulta_Divergencia_Baixar, TFilter)
public:
    explicit TF_Consulta_Divergencia_Baixar(TComponent* owner);
    ~TF_Consulta_Divergencia_Baixar() override;

    TMemo* Memo1 = nullptr; // at most 250 characters
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Cancela1 = nullptr; // "&Cancela", Esc

    void B_OKClick(TObject* Sender) override;
    void B_CancelaClick(TObject* Sender) override;
    void Cancela1Click(TObject* Sender) { B_CancelaClick(Sender); }
};

extern TFormSlot<TF_Consulta_Divergencia_Baixar> F_Consulta_Divergencia_Baixar;
