#pragma once
// TF_Faturamento_Detalhe_Romaneio_Frete: the freight-value editor of a load list. The
// load-list detail editor opens it with AlteraRegistro on the billing screen's
// Q_Romaneio while GravandoFreteRomaneio is set, so that saving asks for a
// justification of the change (the billing screen's post rules).
#include "framework/bases/C_DetailGrid2.h"

class TF_Faturamento;
class TDBEdit;
class TDBMemo;
class TDBText;

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Detalhe_Romaneio_Frete, TF_DetailGrid2)
public:
    // The editor works on `faturamento` (the billing screen's global instance unless given).
    explicit TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner = nullptr, TF_Faturamento* faturamento = nullptr);

    TF_Faturamento* Faturamento = nullptr;
    TDBText* txtRomaneio = nullptr;          // SEQUENCIAL_ROMANEIO
    TDBText* txtValorFreteTabela = nullptr;  // VALOR_FRETE_TABELA
    TDBEdit* edtValorFrete = nullptr;        // VALOR_FRETE
    TDBMemo* mmJustificativa = nullptr;      // JUSTIFICATIVA_ALTERACAO_FRETE
};
