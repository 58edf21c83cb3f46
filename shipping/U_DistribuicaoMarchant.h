#pragma once
// The butcher distributions of the billing screen's current load list
// (F_Faturamento->Q_Romaneio), each created into its global and shown modally:
//   TF_DistribuicaoMarchant      "Distribuição", automatic distribution;
//   TF_DistribuicaoMarchantPeso  "Distribuição", distribution by weight.
// So far they show the load list they work on; the distribution itself comes with the
// load-list screens.
#include "framework/bases/C_Form.h"

class TLabel;

class TF_DistribuicaoMarchant : public TF_Single_Form {
    NF_CLASS(TF_DistribuicaoMarchant, TF_Single_Form)
public:
    explicit TF_DistribuicaoMarchant(TApplication* app);
    ~TF_DistribuicaoMarchant() override;
    TLabel* lblRomaneio = nullptr;
    // The load list it works on: the billing screen's current one (0 without it).
    double SequencialRomaneio() const;
};

class TF_DistribuicaoMarchantPeso : public TF_Single_Form {
    NF_CLASS(TF_DistribuicaoMarchantPeso, TF_Single_Form)
public:
    explicit TF_DistribuicaoMarchantPeso(TApplication* app);
    ~TF_DistribuicaoMarchantPeso() override;
    TLabel* lblRomaneio = nullptr;
    double SequencialRomaneio() const;
};

extern TFormSlot<TF_DistribuicaoMarchant> F_DistribuicaoMarchant;
extern TFormSlot<TF_DistribuicaoMarchantPeso> F_DistribuicaoMarchantPeso;
