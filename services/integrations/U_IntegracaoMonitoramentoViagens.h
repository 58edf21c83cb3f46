#pragma once
// TF_IntegracaoMonitoramentoViagens: "Integração Monioramento de Viagem", trip
// monitoring of a load list. The caller sets vCodigoEmpresa, vSequencialRomaneio and,
// for the layout that opens it from billing, vForm ("Faturamento"), may hide btnCorrige
// and move btnCancela, then shows it modally. FormShow picks the service by the company's
// LAYOUT_INTEGRACAO; "Envia" (btn_EnviaClick) sends the trip, after which vViagemFaturada
// says whether the service accepted it and memoRetorno holds its answer or the error.
#include "framework/bases/C_Form.h"

class TLabel;
class TButton;
class TRichEdit;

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
    TButton* btn_Envia = nullptr;    // "Envia"
    TRichEdit* memoRetorno = nullptr;
    bool vViagemFaturada = false;
    QString vLayoutIntegracao;       // the company's LAYOUT_INTEGRACAO, read at the first send
    void FormShow(TObject* Sender) override;
    void btn_EnviaClick(TObject* Sender);
};
