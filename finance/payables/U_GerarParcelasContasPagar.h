#pragma once
// TF_GerarParcelasContasPagar: "Gerar Parcelas Contas Pagar", the dialog of the payable-title detail that edits the instalments a title is copied into. The
// detail creates it with itself and keeps it in F_GerarParcelasContasPagar; its fields and rules grow here.
#include "framework/bases/C_DetailGrid2.h"

class TF_GerarParcelasContasPagar : public TF_DetailGrid2 {
    NF_CLASS(TF_GerarParcelasContasPagar, TF_DetailGrid2)
public:
    explicit TF_GerarParcelasContasPagar(TComponent* owner);
    ~TF_GerarParcelasContasPagar() override;
};

extern TFormSlot<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;
