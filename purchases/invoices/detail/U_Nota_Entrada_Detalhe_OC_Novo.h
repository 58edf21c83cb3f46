#pragma once
// TF_Nota_Entrada_Detalhe_OC_Novo: "Notas de Entrada vinculadas ao Item da Ordem de Compra",
// the purchase invoices whose items took the material of one purchase-order item. The items
// tab of the detail window creates it, hands its Q_Notas the order's year and number and the
// material, shows it modally and frees it.
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBGrid;
class TLabel;

class TF_Nota_Entrada_Detalhe_OC_Novo : public TForm {
    NF_CLASS(TF_Nota_Entrada_Detalhe_OC_Novo, TForm)
public:
    explicit TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_OC_Novo() override;

    TQuery Q_Notas{kDataBase};
    TDataSource DS_Notas;
    TLabel* DBText3 = nullptr; // the material
    TDBGrid* grdNotas = nullptr;
};
