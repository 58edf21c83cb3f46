#pragma once
// TF_Faturamento_Detalhe: "Detalhe do Romaneio", the orders of a load list and of the
// load lists attached to it. The caller closes Q_Pedido, sets its parameter
// SEQUENCIAL_ROMANEIO, opens it and shows the form. Where orders are billed one by one
// (forma_faturamento 'P') a shipped, unbilled order can be sent back to shipping.
#include "framework/bases/C_Form.h"
#include "platform/db/Db.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBGrid;

class TF_Faturamento_Detalhe : public TF_Single_Form {
    NF_CLASS(TF_Faturamento_Detalhe, TF_Single_Form)
public:
    explicit TF_Faturamento_Detalhe(TComponent* owner);
    ~TF_Faturamento_Detalhe() override;

    TQuery Q_Pedido{kDataBase};
    TDataSource DS_Pedido;
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* b_volta_expedicao = nullptr; // "&Voltar para Expedição"

    QString v_forma_faturamento;

    void FormShow(TObject* Sender) override;
    void Q_PedidoAfterScroll(TDataSet* DataSet);
    void b_volta_expedicaoClick(TObject* Sender);
};
