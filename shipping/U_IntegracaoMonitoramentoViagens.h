#pragma once
// TF_IntegracaoMonitoramentoViagens: "Integração Monioramento de Viagem", trip
// monitoring of a load list. The caller sets vCodigoEmpresa, vSequencialRomaneio and,
// for the layout that opens it from billing, vForm ("Faturamento"), may hide btnCorrige
// and move btnCancela, then shows it modally. The sending to the monitoring services
// comes with the integration screens; this form shows what it was given.
#include "framework/bases/C_Form.h"

class TLabel;
class TButton;

class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form {
    NF_CLASS(TF_IntegracaoMonitoramentoViagens, TF_Single_Form)
public:
    explicit TF_IntegracaoMonitoramentoViagens(TApplication* app);
    ~TF_IntegracaoMonitoramentoViagens() override;

    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    TLabel* lblRomaneio = nullptr;
    TButton* btnCorrige = nullptr;   // "Corrige"
    TButton* btnCancela = nullptr;   // "Cancela"
    void FormShow(TObject* Sender) override;
};
