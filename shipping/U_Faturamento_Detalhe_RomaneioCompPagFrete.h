#pragma once
// TF_Faturamento_Detalhe_RomaneioCompPagFrete ("Detalhes Componentes do Pagamento do
// Frete"): one component of a freight payment, on the payment dialog's component query.
// Only type "99" (others) takes a description of its own.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBEdit;
class TDBLookupComboBox;

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public TF_DetailGrid5 {
    NF_CLASS(TF_Faturamento_Detalhe_RomaneioCompPagFrete, TF_DetailGrid5)
public:
    TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner, TDataSource* componentes);

    TDBLookupComboBox* cmbTipo = nullptr;    // TIPO_COMPONENTE
    TDBEdit* edtValor = nullptr;             // VALOR_COMPONENTE
    TDBEdit* edtDescricao = nullptr;         // DESCRICAO
    TQuery Q_TipoComponente{kDataBase};
    TDataSource DS_TipoComponente;

    void FormShow(TObject* Sender) override;
    void cmbTipoChange(TObject* Sender);
    static QString SqlTipoComponente();

private:
    TDataSource* componentes_ = nullptr;
};
