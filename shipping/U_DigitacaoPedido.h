#pragma once
// The sales-order screens as the billing screen's shipping tab opens them to change one
// order: the browser TF_DigitacaoPedido ("Digitação Pedido Venda", orders/), whose main statement
// the caller narrows through the markers "/*FILTRO_DATA*/" and "/*FILTRO_PEDIDO*/" and
// opens without showing the browser, and the detail TF_DigitacaoPedidoDetalhe ("Detalhe
// Pedido"), the modal editor of the browser's current order. An order opened from a load
// list's shipping (FEdicaoDoRomaneio = 1) can be changed but no new order is started there.
#include "framework/bases/C_DetailGrid5.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
    NF_CLASS(TF_DigitacaoPedidoDetalhe, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalhe(TComponent* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;
    // 1: opened from the shipping of a load list; "&Novo" stays disabled.
    int FEdicaoDoRomaneio = 0;

    TLabel* lblNumeroPedido = nullptr;
    TDBText* dbtNumeroPedido = nullptr;
    TLabel* lblDataEntrega = nullptr;
    TDBEdit* dbeDataEntrega = nullptr;
    TLabel* lblObservacaoNota = nullptr;
    TDBMemo* dbmObservacaoNota = nullptr;

    void FormShow(TObject* Sender) override;

private:
    std::unique_ptr<TDataSource> DS_Pedido;
};
