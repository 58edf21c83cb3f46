#pragma once
// TF_Faturamento_Detalhe_Romaneio_Frete ("Valor Frete"): the freight values of a load
// list. The load-list detail editor opens it with AlteraRegistro on the billing screen's
// Q_Romaneio while GravandoFreteRomaneio is set, so that saving asks for a justification
// of the change (the billing screen's post rules). The extra costs are editable as the
// freight table allows (the editor's vPermiteAlterar... fields).
#include "framework/bases/C_DetailGrid2.h"

struct ContextoRomaneio;
class TDBEdit;
class TDBMemo;
class TDBText;
class TLabel;

class TF_Faturamento_Detalhe_Romaneio_Frete : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Detalhe_Romaneio_Frete, TF_DetailGrid2)
public:
    // The editor works on the billing screen of `faturamento` (the open billing screen's
    // context unless given).
    explicit TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner = nullptr, ContextoRomaneio* faturamento = nullptr);

    ContextoRomaneio* Faturamento = nullptr;
    TDBText* txtRomaneio = nullptr;          // SEQUENCIAL_ROMANEIO
    TLabel* lblValorFreteTabela = nullptr;   // the table's LABEL_FRETE
    TDBEdit* edtValorFreteTabela = nullptr;  // VALOR_FRETE_TABELA
    TDBEdit* edtValorDescarga = nullptr;     // VALOR_DESCARGA
    TDBEdit* edtValorPedagio = nullptr;      // VALOR_PEDAGIO
    TDBEdit* edtValorSeguro = nullptr;       // VALOR_SEGURO
    TDBEdit* edtDespesaAdicional = nullptr;  // DESPESA_ADICIONAL_FRETE
    TDBMemo* mmJustificativa = nullptr;      // JUSTIFICATIVA_ALTERACAO_FRETE

    void FormShow(TObject* Sender) override;
    void edtValorFreteTabelaExit(TObject* Sender);
};
