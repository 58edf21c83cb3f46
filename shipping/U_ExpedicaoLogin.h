#pragma once
// TF_ExpedicaoLogin: the re-login that confirms the release of a load list with orders
// left without a SEFAZ consultation. The typed user and password are proved by a
// separate login-only connection to the same server, closed at once (rather than a
// second named database keeping the password in its parameters); the password only
// travels to that connection and is emptied from the box after each try.
#include "framework/dialogs/U_Login_Confirmacao.h"

class TF_ExpedicaoLogin : public TF_LoginBase {
    NF_CLASS(TF_ExpedicaoLogin, TF_LoginBase)
public:
    explicit TF_ExpedicaoLogin(TComponent* owner = nullptr);

    // True once the typed credentials opened a connection.
    bool Conectou = false;

    void B_OKClick(TObject*) override { Confirma(); }
    void B_CancelaClick(TObject*) override { Cancela(); }

protected:
    void Confirma() override;
    void Cancela() override;
};
