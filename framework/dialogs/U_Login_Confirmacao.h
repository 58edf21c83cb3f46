#pragma once
// Login confirmation: a second person proves a database user name and password; the
// proof is a separate connection to the same server with those credentials, closed at
// once. The password only travels to that connection: it is never shown, stored,
// logged or compared here.
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include <memory>

// The dialog both confirmations share: a parameter prompt (its OK and Cancel) with
// user and password.
class TF_LoginBase : public TFilter {
    NF_CLASS(TF_LoginBase, TFilter)
public:
    TF_LoginBase(TComponent* owner, const QString& name);

    void B_OKClick(TObject*) override { Confirma(); }
    void B_CancelaClick(TObject*) override { Cancela(); }
    TLabel* Label1 = nullptr;
    TLabel* LUsuario = nullptr;
    TLabel* LSenha = nullptr;
    TEdit* Usuario = nullptr;
    TEdit* Senha = nullptr;
    std::unique_ptr<TQuery> Query1;

protected:
    // Opens the main connection and proves the typed credentials; the password box is
    // emptied afterwards either way.
    bool ProvaCredenciais();
    // The failure path: message, focus back to the password, dialog stays open (no
    // abort: the user types again).
    void AvisaCredenciaisRecusadas();
    // Reads one numeric right of the typed user; raises when the user has no row.
    bool Direito(const QString& sql) const;
    virtual void Confirma() = 0;
    virtual void Cancela() { ModalResult(mrCancel); }
};

class TF_Login_Confirmacao : public TF_LoginBase {
    NF_CLASS(TF_Login_Confirmacao, TF_LoginBase)
public:
    explicit TF_Login_Confirmacao(TComponent* owner = nullptr);
    bool conectou = false;
    QString current_user;
    bool permiteClienteDevRomaneio() const;

protected:
    void Confirma() override;
    void Cancela() override;
};

extern TFormSlot<TF_Login_Confirmacao> F_Login_Confirmacao;
