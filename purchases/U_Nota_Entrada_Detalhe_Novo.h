#pragma once
// TF_Nota_Entrada_Detalhe_Novo: the purchase-invoice detail. While it exists (its global
// instance F_Nota_Entrada_Detalhe_Novo is set) a payable title is entered from a purchase
// invoice: the title takes its company, supplier, value, number and species from the
// invoice row in MainTable. As yet it holds only what the payable-title screens read of
// it; the invoice entry itself grows here.
#include "platform/core/Component.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"

class TF_Nota_Entrada_Detalhe_Novo : public TForm {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Novo, TForm)
public:
    explicit TF_Nota_Entrada_Detalhe_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Novo() override;

    // The invoice being edited, a row of NORVA_MAT.NOTA_ENTRADA (the caller's query).
    TQuery* MainTable = nullptr;
    // "Adiciona" while its add-a-due-date command adds a title through a hidden browser.
    QString flag;
    // "S" when the user gave the new title's due date on the invoice screen.
    QString InsereDataVencimentoTitulo;
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;
