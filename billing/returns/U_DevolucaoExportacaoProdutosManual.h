#pragma once
// TF_DevolucaoExportacaoProdutosManual: "Exportação dos Produtos Expedidos - Manual", the
// shipped quantity and weight of each item of a return's re-billing order typed by hand
// (the order under key 0 of NORVA.CLAUSULA_IN), instead of moving the shipped boxes.
// Each posted row is written at once; rows cannot be added or deleted.
#include "framework/bases/C_Form.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TCurrencyEdit;
class TDBGrid;
class TLabel;

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
    NF_CLASS(TF_DevolucaoExportacaoProdutosManual, TF_Single_Form)
public:
    explicit TF_DevolucaoExportacaoProdutosManual(TComponent* owner);
    ~TF_DevolucaoExportacaoProdutosManual() override;

    TCurrencyEdit* EditPedido = nullptr;  // "Pedido"
    TSpeedButton* b_pedido = nullptr;
    TLabel* Label4 = nullptr;             // the order's customer
    TDBGrid* DBGrid1 = nullptr;
    // The order's items (:sequencial_pedido) with their shipped quantity and weight.
    TQuery Q_Item_Pedido{kDataBase};
    TUpdateSQL Upd_Item;
    TDataSource DS_Item_Pedido;
    // The orders under key 0 (the re-billing order stored by the keying).
    static QString SQLPedidosChave0();

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action);
    void b_pedidoClick(TObject* Sender);
    void EditPedidoExit(TObject* Sender);

private:
    void PostaPendente();
};

extern TFormSlot<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;
