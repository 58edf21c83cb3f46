#pragma once
// TF_Faturamento_Detalhe: "Detalhe do Romaneio", the orders of a load list. The caller
// closes Q_Pedido, sets its parameter SEQUENCIAL_ROMANEIO, opens it and shows the form.
#include "framework/bases/C_Form.h"
#include "platform/db/Db.h"

class TDBGrid;

class TF_Faturamento_Detalhe : public TF_Single_Form {
    NF_CLASS(TF_Faturamento_Detalhe, TF_Single_Form)
public:
    explicit TF_Faturamento_Detalhe(TComponent* owner);
    ~TF_Faturamento_Detalhe() override;

    TQuery Q_Pedido{QStringLiteral("Data_Base")};
    TDataSource DS_Pedido;
    TDBGrid* DBGrid1 = nullptr;
};
