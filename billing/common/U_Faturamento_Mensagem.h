#pragma once
// TF_Faturamento_Mensagem: the question shown when an order's value and the sum of its
// titles differ before an invoice print. With the company's blocking parameter it only
// tells ("&Sair"); otherwise it asks whether to go on ("&Sim" / "&Não"). confirma says
// whether the print may continue.
#include "platform/ui/Forms.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Faturamento_Mensagem : public TForm {
    NF_CLASS(TF_Faturamento_Mensagem, TForm)
public:
    explicit TF_Faturamento_Mensagem(TComponent* owner = nullptr);
    ~TF_Faturamento_Mensagem() override;

    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TBitBtn* BitBtn3 = nullptr; // "&Sim"
    TBitBtn* BitBtn2 = nullptr; // "&Não" / "&Sair"
    bool confirma = false;

    // The texts and buttons for an order and its titles; travar: the company blocks
    // printing on a divergence.
    void Prepara(const QString& pedido, double valorPedido, double valorTitulos, bool travar);
    void BitBtn3Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    // Enter answers "no" only while there is no "yes" to give.
    void FormKeyPress(TObject* Sender, QChar& Key);
};
