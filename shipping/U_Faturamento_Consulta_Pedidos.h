#pragma once
// TF_Faturamento_Consulta_Pedidos: the orders of the load list about to be billed (and
// of the load lists merged under it), with the button that bills it on the billing
// screen. The caller sets SEQUENCIAL_ROMANEIO of Q_Pedidos, opens it and shows the form.
#include "framework/bases/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include <memory>

class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form {
    NF_CLASS(TF_Faturamento_Consulta_Pedidos, TF_Single_Form)
public:
    explicit TF_Faturamento_Consulta_Pedidos(TComponent* owner = nullptr);
    ~TF_Faturamento_Consulta_Pedidos() override;

    std::unique_ptr<TQuery> Q_Pedidos;
    std::unique_ptr<TDataSource> DS_Pedidos;
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* b_faturar = nullptr;

    // Bills the current load list on the billing screen, reopens the list and closes.
    void b_faturarClick(TObject* Sender);
};
