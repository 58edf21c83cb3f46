#pragma once
// TF_Faturamento_Detalhe_RomaneioValePedagio ("Detalhes CT-e Vale Pedagio"): one toll
// voucher of a load list, on the load-list editor's Q_CteValePedagio (whose checks
// judge it).
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Faturamento_Detalhe_Romaneio;
class TDBEdit;
class TDBLookupComboBox;

class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
    NF_CLASS(TF_Faturamento_Detalhe_RomaneioValePedagio, TF_DetailGrid5)
public:
    TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner, TF_Faturamento_Detalhe_Romaneio* editor);

    TDBEdit* edtFornecedorCnpj = nullptr;    // FORNECEDOR_CNPJ
    TDBEdit* edtNumComprovante = nullptr;    // NUM_COMPROVANTE
    TDBEdit* edtResponsavelCnpj = nullptr;   // RESPONSAVEL_CNPJ
    TDBEdit* edtValor = nullptr;             // VALOR
    TDBLookupComboBox* cmbTipo = nullptr;    // TIPO
    TDBLookupComboBox* cmbCombinacao = nullptr; // COMBINACAO_VEICULAR
    TQuery Q_TipoValePedagio{kDataBase};
    TDataSource DS_TipoValePedagio;
    TQuery Q_CombinacaoVeicular{kDataBase};
    TDataSource DS_CombinacaoVeicular;

    void FormShow(TObject* Sender) override;
    static QStringList Comandos();
};
