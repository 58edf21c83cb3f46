#pragma once
// TF_eDoc: the manager e-document screen, which sends, queries, cancels and prints the
// documents through the outside e-document manager server. Besides the dispatcher,
// the billing screen's boleto step creates it into F_eDoc, without showing it, for the
// duration of a boleto generation: the generation looks at that global instance.
#include "framework/bases/C_Form.h"

class TF_eDoc : public TF_Single_Form {
    NF_CLASS(TF_eDoc, TF_Single_Form)
public:
    explicit TF_eDoc(TComponent* owner = nullptr);
    explicit TF_eDoc(TApplication* app);
    ~TF_eDoc() override;

private:
    void Monta();
};

// The screen's global instance; the creator sets it and clears it when it releases
// the screen (the destructor clears it too).
extern TFormSlot<TF_eDoc> F_eDoc;
