#pragma once
// TF_DigitacaoPedidoMover ("Mover Pedido"): moves the browser's current order to another
// company of the group. The database cancels it in its own company and creates it again
// in the chosen one; the dialog shows the order and lists only the other companies.
#include "framework/bases/C_Form5.h"
#include <memory>

class TQuery;
class TDataSource;
class TGroupBox;
class TcxLookupComboBox;
class TF_DigitacaoPedido;

class TF_DigitacaoPedidoMover : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoMover, TF_Single_Form5)
public:
    explicit TF_DigitacaoPedidoMover(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoMover() override;

    TGroupBox* gbPedidoOrigem = nullptr;
    TLabel* txtEmpresa = nullptr;
    TLabel* txtPedido = nullptr;
    TLabel* txtAgente = nullptr;
    TLabel* txtCliente = nullptr;
    TLabel* txtCategoria = nullptr;
    TLabel* txtTotalPedido = nullptr;
    TGroupBox* gbEmpresaDestino = nullptr;
    TcxLookupComboBox* ComboEmpresa = nullptr;
    TSpeedButton* B_Confirmar = nullptr;
    std::unique_ptr<TQuery> Q_Empresa;
    std::unique_ptr<TDataSource> DS_Empresa;

    void FormShow(TObject* Sender) override;
    void B_ConfirmarClick(TObject* Sender);

private:
    TF_DigitacaoPedido& Pedidos() const;
};
