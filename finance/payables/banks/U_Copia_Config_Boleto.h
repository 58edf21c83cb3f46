#pragma once
// TF_Copia_Config_Boleto: "Copiar Configuração do Boleto de um Banco para Outro". The bank
// detail sets the origin bank and bar-code type (and the two labels), shows it modally
// and releases it; "&OK" copies the type with all its layout lines to the destination
// bank, all or nothing.
#include "framework/bases/C_Filter.h"

class TEdit;
class TLabel;

class TF_Copia_Config_Boleto : public TFilter {
    NF_CLASS(TF_Copia_Config_Boleto, TFilter)
public:
    explicit TF_Copia_Config_Boleto(TComponent* owner = nullptr);

    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;
    TLabel* L_BancoOrigem = nullptr;
    TLabel* L_TipoCodBarOrigem = nullptr;
    TEdit* edtBancoDestino = nullptr;
    TSpeedButton* btnBancoDestino = nullptr;  // the banks' look-up (F3 in the edit)
    TLabel* lbNomeBancoDestino = nullptr;

    void B_OKClick(TObject* Sender) override;
    void edtBancoDestinoExit(TObject* Sender);
    void btnBancoDestinoClick(TObject* Sender);
};

// Copies a bar-code type and its layout lines to another bank in one transaction of its
// own unless the caller holds one; the new type's key, or 0 when the origin type no
// longer exists. Database errors reach the caller with nothing copied.
double CopiaTipoCodBar(double idTipoCodBarOrigem, double codigoBancoDestino);

// The order of a new layout line: one more than the highest of the type's lines of the
// bar-code kind (0), 1 when there is none.
int ProximaOrdemConfigBoleto(double idTipoCodBar);
// Whether a name is a column of the payment modality record (letter case ignored).
bool CampoModalidadeValido(const QString& nomeCampo);
// The columns of the payment modality record, as the field look-up lists them.
QString SqlCamposModalidade();
