#pragma once
// TF_MultiCTe: "Multi CTe", the shipper-load platform for one authorized load list.
// The caller sets FSequencialRomaneio before showing it modally. The integration itself
// comes with the shipper-load screens; this form shows the load list it serves.
#include "framework/bases/C_Form.h"

class TLabel;

class TF_MultiCTe : public TF_Single_Form {
    NF_CLASS(TF_MultiCTe, TF_Single_Form)
public:
    explicit TF_MultiCTe(TComponent* owner);
    ~TF_MultiCTe() override;

    double FSequencialRomaneio = 0;
    TLabel* lblRomaneio = nullptr;
    void FormShow(TObject* Sender) override;
};
