#pragma once
// Release password for the shipping rights: proves a user as the login confirmation
// does and answers its release rights.
#include "framework/dialogs/U_Login_Confirmacao.h"

class TF_Verifica_Senha : public TF_LoginBase {
    NF_CLASS(TF_Verifica_Senha, TF_LoginBase)
public:
    explicit TF_Verifica_Senha(TComponent* owner = nullptr);
    bool Conectou = false;
    // Set by the caller: ask for the right to close a shipping item instead of the
    // right to release shipping.
    bool encerra_item = false;
    bool Usuario_Liberado() const;
    void B_OKClick(TObject*) override { Confirma(); }

protected:
    void Confirma() override;
};

extern TFormSlot<TF_Verifica_Senha> F_Verifica_Senha;
