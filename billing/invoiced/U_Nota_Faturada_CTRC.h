#pragma once
// TF_Nota_Faturada_CTRC: when every invoice of the load list already has its freight bill,
// the billed-invoice screen asks here whether the user edits the existing bills or
// generates more.
#include "framework/bases/C_Filter.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Nota_Faturada_CTRC : public TFilter5 {
    NF_CLASS(TF_Nota_Faturada_CTRC, TFilter5)
public:
    explicit TF_Nota_Faturada_CTRC(TComponent* owner = nullptr);
    ~TF_Nota_Faturada_CTRC() override;

    TRadioGroup* cxRadioGroup1 = nullptr; // 0 "Editar CTRC" (default), 1 "Gerar CTRC"
    // The freight bills of the load list :sequencial_romaneio.
    TQuery Q_FreteCTRC{kDataBase};

    void SpeedButton2Click(TObject* Sender) override;
    // "Editar CTRC": the freight-bill browser on the bills of the billing screen's load list.
    void EditaFretes();
};
