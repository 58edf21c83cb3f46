#pragma once
// TF_Faturamento_Detalhe_RomaneioInfoPagPrazo ("Detalhes Informações do Pagamento a
// Prazo"): one instalment of a term freight payment, on the payment dialog's instalment
// query, whose checks judge it.
#include "framework/bases/C_DetailGrid5.h"

class TDBEdit;
class TDataSource;

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public TF_DetailGrid5 {
    NF_CLASS(TF_Faturamento_Detalhe_RomaneioInfoPagPrazo, TF_DetailGrid5)
public:
    TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner, TDataSource* parcelas);

    TDBEdit* edtVencimento = nullptr;        // DATA_VENCIMENTO
    TDBEdit* edtValorParcela = nullptr;      // VALOR_PARCELA
};
