#pragma once
// TF_DigitacaoPedidoCorteProduto ("Cortar Produto do Pedido"): takes part of the current
// order item out of the order with a justification; the cut stays recorded on the item
// to be reclaimed or discarded later (TF_DigitacaoPedidoListaCortesProdutos).
//
// The order detail opens it modally for its current item:
//   TF_DigitacaoPedidoCorteProduto corte(detalhe);   // detalhe: the order detail screen
//   corte.ShowModal();                                // then it reopens its items
#include "framework/bases/C_Form5.h"
#include <memory>

class TMemo;
class TNumEdit;
class TQuery;
class TF_DigitacaoPedidoDetalhe;

// What the cut screens use of the order screen: its order row, its current item, its
// client and its limit checks.
class IPedidoCortes {
public:
    virtual ~IPedidoCortes() = default;
    virtual TQuery& Pedido() = 0;          // CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, CODIGO_ENTIDADE_CLIENTE
    virtual TQuery& ItemPedido() = 0;      // the current item
    virtual TQuery& Cliente() = 0;         // the client's query, reopened for the order's client entity
    virtual bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) = 0;
    virtual bool UltrapassouLimitePedido(double valorPendente) = 0;
    virtual bool UltrapassouLimiteDia(double valorPendente) = 0;
};
// The order detail screen as the cut screens see it.
std::unique_ptr<IPedidoCortes> PedidoCortesDoDetalhe(TF_DigitacaoPedidoDetalhe& detalhe);

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoCorteProduto, TF_Single_Form5)
public:
    TF_DigitacaoPedidoCorteProduto(TComponent* owner, IPedidoCortes& pedido);
    explicit TF_DigitacaoPedidoCorteProduto(TF_DigitacaoPedidoDetalhe& detalhe);
    ~TF_DigitacaoPedidoCorteProduto() override;

    TLabel *lblProduto = nullptr, *lblQuantidade = nullptr, *lblValorUnitario = nullptr, *lblQuantidadeOriginal = nullptr,
           *lblQuantidadeCortada = nullptr;
    TNumEdit* nedtQtdeCortar = nullptr;    // "Quantidade à Cortar"
    TMemo* mmJustificativa = nullptr;      // "Justificativa", 100 characters
    TSpeedButton* btnCortarProduto = nullptr;

    void FormShow(TObject* Sender) override;
    void btnCortarProdutoClick(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // A weight item ("P", or "KG" as the item query shows it).
    bool ItemPorPeso() const;

private:
    void ValidaCorte(double quantidade) const;
    void GravaCorte(double quantidade);
    std::unique_ptr<IPedidoCortes> proprio_;
    IPedidoCortes& pedido_;
};
