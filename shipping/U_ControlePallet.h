#pragma once
// TF_ControlePallet: "Controle Pallet's", the number of pallets of each order of a load
// list. The caller sets p_romaneio of q_pedidos, opens it, sets vAtualizaQtde and shows
// the form modally; "&Grava" stores every order's count and the list's total in one
// transaction and hands the total to vAtualizaQtde.
#include "framework/bases/C_Form5.h"
#include <functional>
#include <memory>

class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;

using TEventoAtualizaQtde = std::function<void(TObject* Sender, int Qtde)>;

class TF_ControlePallet : public TF_Single_Form5 {
    NF_CLASS(TF_ControlePallet, TF_Single_Form5)
public:
    explicit TF_ControlePallet(TComponent* owner = nullptr);
    ~TF_ControlePallet() override;

    TEventoAtualizaQtde vAtualizaQtde;
    // Cached updates that are never applied: "&Grava" writes the counts itself.
    std::unique_ptr<TQuery> q_pedidos;
    std::unique_ptr<TDataSource> ds_pedidos;

    TSpeedButton* B_Grava = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* viewPedidos = nullptr;
    TcxGridDBColumn* viewPedidosQUANTIDADE_PALLET = nullptr;

    void B_GravaClick(TObject* Sender);
    // The check of a typed count, for the order of the current row.
    void viewPedidosQUANTIDADE_PALLETPropertiesValidate(TObject* Sender, Variant& DisplayValue, QString& ErrorText, bool& Error);

private:
    // Whether the order holds bone-in products only (no boneless item).
    static bool SoCarneComOsso(double pedido);
};
