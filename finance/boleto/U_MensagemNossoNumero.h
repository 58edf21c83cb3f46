#pragma once
// TF_MensagemNossoNumero: the window that tells the user that the nosso-número range
// of a bank account is used up or about to be. The caller creates it through the
// application into F_MensagemNossoNumero, writes the text into lblMensagem and the
// account into SeqNumeroConta, shows it modally and releases it.
#include "platform/core/Variant.h"
#include "platform/ui/Forms.h"

class TLabel;
class TButton;

class TF_MensagemNossoNumero : public TForm {
    NF_CLASS(TF_MensagemNossoNumero, TForm)
public:
    explicit TF_MensagemNossoNumero(TApplication* app);
    explicit TF_MensagemNossoNumero(TComponent* owner = nullptr);
    ~TF_MensagemNossoNumero() override;

    TLabel* lblMensagem = nullptr;
    TButton* btnOK = nullptr;
    // The bank account the message is about.
    Variant SeqNumeroConta;

    void btnOKClick(TObject* Sender);

private:
    void Monta();
};

extern TFormSlot<TF_MensagemNossoNumero> F_MensagemNossoNumero;
