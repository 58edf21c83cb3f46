/*
 * Asks for a user's password and, as a separate question, whether that user holds a shipping
 * right. Conectou carries the first answer and Usuario_Liberado the second.
 */
#include "framework/dialogs/U_Verifica_Senha.h"
#include "shell/routines/U_NORVA_BD.h"

TFormSlot<TF_Verifica_Senha> F_Verifica_Senha;

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* owner) : TF_LoginBase(owner, QStringLiteral("F_Verifica_Senha"))
{
    OnShow = [this](TObject*) {
        Usuario->Text(UsuarioAtual());
        // Cleared on every showing, so an earlier success does not carry over.
        Conectou = false;
        ActiveControl(Senha);
    };
    // The handler already installed is kept and receives every key except Enter, which is consumed
    // and moves to the password.
    auto escape = Usuario->OnKeyDown;
    Usuario->OnKeyDown = [this, escape](TObject* s, Word& key, TShiftState shift) {
        if (key == VK_RETURN) {
            key = 0;
            Senha->SetFocus();
            return;
        }
        escape(s, key, shift);
    };
}

void TF_Verifica_Senha::Confirma()
{
    if (ProvaCredenciais()) {
        Conectou = true;
        ModalResult(mrOk);
        return;
    }
    // ModalResult is left untouched on refusal, so the user can try again.
    Conectou = false;
    AvisaCredenciaisRecusadas();
}

bool TF_Verifica_Senha::Usuario_Liberado() const
{
    return Direito(encerra_item
                       ? QStringLiteral("SELECT /*PRG #4760*/ ENCERRAR_ITEM_EXPEDICAO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO")
                       : QStringLiteral("SELECT /*PRG #4760*/ LIBERAR_EXPEDICAO FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"));
}
