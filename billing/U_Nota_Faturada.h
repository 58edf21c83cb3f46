#pragma once
// TF_Nota_Faturada: "Notas Faturadas", the outgoing invoices that billing produced for
// the load list current on the billing screen. One instance lives while the billing
// screen does: the billing screen creates it (owned by the application) and frees it.
// The duplicata printing and the print editions use the instance without showing it.
#include "framework/bases/C_EntryGrid2.h"

class TApplication;

class TF_Nota_Faturada : public TF_EntryGrid2 {
    NF_CLASS(TF_Nota_Faturada, TF_EntryGrid2)
public:
    // Owned by the application object (freed by it when nobody freed it before).
    explicit TF_Nota_Faturada(TApplication* app);
    ~TF_Nota_Faturada() override;
};

// The screen's single instance (set while it lives).
extern TFormSlot<TF_Nota_Faturada> F_Nota_Faturada;
