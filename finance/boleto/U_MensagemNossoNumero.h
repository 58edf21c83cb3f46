#pragma once
// TF_MensagemNossoNumero: the window that tells the user that the nosso-número range
// of a bank account is used up or about to be. The caller creates it through the
// application into F_MensagemNossoNumero, writes the text into lblMensagem and the
// account into SeqNumeroConta, shows it modally and releases it.
#include "platform/core/Variant.h"
#include "platform/ui/Forms.h"
#include <QtCore/QString>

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

// The nosso-número range of an account, as read for the range guard.
struct TDadosFaixaNossoNumero {
    bool temFim = false;            // NOSSO_NUMERO_FIM is set
    double fim = 0;
    double numeroBoleto = 0;        // the last number used
    QString tipoNumeracao;          // 'B' per bank, 'C' per account
    QString nomeBanco, nomeConta;
    double flagMensagem = 0;        // 1: warn before the end
    double restaMensagem = 0;       // how many numbers before the end the warning starts
};
struct TFaixaNossoNumero {
    bool acabou = false;            // the next number lies beyond the range
    QString mensagem;               // empty: nothing to show
};
TFaixaNossoNumero AvaliaFaixaNossoNumero(const TDadosFaixaNossoNumero& d);

// The range guard of every boleto printer: reads the account's range, shows the window
// when the range is used up or about to be, and answers whether the next number lies
// beyond it. The billing screen publishes it as TF_Faturamento::AcabouFaixaNN; the
// boleto screens below billing call it here. Any error while reading the range or
// showing the window is swallowed: the caller gets what was decided so far.
bool AcabouFaixaNossoNumero(const Variant& CodigoBanco, const Variant& SeqContaCorrente);
