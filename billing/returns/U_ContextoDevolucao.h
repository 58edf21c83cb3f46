#pragma once
// TContextoDevolucao: the state of the goods return that the goods-return screen (outside
// this module) prepares: its kind, company, order, invoice, customer, the returned items
// with their totals, the company's finance parameters and the statements of the order's
// titles. The goods-return wizard, the return order keying and, in their return mode,
// the charging-instruction and settlement screens read it through one module-wide
// reference (`ContextoDevolucao`); the wizard writes the recorded return's key, whether it
// concluded and whether it is still running.
//
// The screen that drives it fills the plain members, opens the data sets (AbreItens,
// AbreParametrosFinanceiros, AbreTipoComissao) and supplies what taking one item back
// out of the return means in the database (`AoRemoverItem`).
#include "finance/receivables/U_DadosDevolucao.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QString>
#include <functional>

class TContextoDevolucao : public IDadosDevolucao {
public:
    TContextoDevolucao();
    ~TContextoDevolucao() override;

    // ---- read by the module (written by the goods-return screen)
    int TipoDevolucao() const override { return tipo_; }          // TTipoDevolucao
    void TipoDevolucao(int t) { tipo_ = t; }
    int Integral() const { return integral_; }                    // TOpcaoRestituicao
    void Integral(int i) { integral_ = i; }
    bool QuebraPeso() const override { return quebraPeso_; }
    void QuebraPeso(bool q) { quebraPeso_ = q; }
    double CodigoEmpresa = 0;
    double SequencialNotaSaida = 0;
    double PedidoDistribuido = 0;  // 1: billed inside a distribution order
    double CodigoCliente = 0;
    double CodigoFornecedor = 0;   // the customer as the creditor of a payable title
    double ValorDevolucao = 0;     // the value a payable title of the return takes
    double SequencialPedido() const override { return pedido_; }
    void SequencialPedido(double p) { pedido_ = p; }
    QString PlacaVeiculo;
    QString NumeroLacre;
    double SequencialTransportadora = 0;

    // ---- written by the wizard
    double IdDevolucaoPedido() const override { return idDevolucao_; }
    void IdDevolucaoPedido(double id) { idDevolucao_ = id; }
    bool Concluido = false;
    int AssistenteAtivo = 0;

    // ---- data sets and statements
    // The returned items over the work table NORVA_VEN.TEMP_ITEM_PEDIDO (cached updates
    // keyed by SEQUENCIAL_PRODUTO), with the row values and the return's totals;
    // parameters INTEGRAL, TIPO_REPRESENTANTE, TIPO, SEQUENCIAL_PEDIDO.
    TQuery ItensDevolvidos{kDataBase};
    TUpdateSQL UpdItensDevolvidos;
    // The company's charging-instruction codes (:codigo_empresa).
    TQuery ParametrosFinanceiros{kDataBase};
    // The commission type of the order's representative for one product
    // (:sequencial_pedido, :sequencial_produto).
    TQuery TipoComissao{kDataBase};
    // The titles the settlement screen lists in return mode; it appends its own AND
    // conditions and sets empresa, local, codigo, mes and DATA_BASE.
    TQuery TitulosLiquidacao{kDataBase};
    // The order's open receivable titles in the instruction screen's columns
    // (:SEQUENCIAL_PEDIDO).
    static QString TitulosPedido();

    // Parameters of the returned items' statement, chosen by the goods-return screen.
    QString TipoRepresentante;  // 'R': the order's own returned quantities are not deducted
    QString TipoItens;          // 'B': as above (bonus items)

    // Reopens the returned items for the current order and parameters.
    void AbreItens();
    void AbreParametrosFinanceiros();
    void AbreTipoComissao(double sequencialProduto);

    // Takes the current returned item back out of the return: the goods-return screen's
    // undo for it (`AoRemoverItem`, run with the current row), then its row leaves
    // ItensDevolvidos (deleted from the work table).
    void RemoveItemDevolvido();
    std::function<void(TContextoDevolucao&)> AoRemoverItem;

    // ---- what the charging-instruction screen reads
    int OpcaoRestituicao() const override { return integral_; }
    double IndicadorDistribuicao() const override { return PedidoDistribuido; }
    double TOTAL_GERAL() const override;
    double TOTAL_DESCONTO() const override;
    double TOTAL_DESCONTO_2() const override;
    double TOTAL_VALOR_ICMS_ST() const override;
    double DESCONTO_SOBREPRECO() const override;
    QString COMPOSICAO() const override;
    Variant CODIGO_INSTRUCAO_INTEGRAL() const override;

private:
    int tipo_ = tdDevolucao;
    int integral_ = orParcial;
    bool quebraPeso_ = false;
    double pedido_ = 0;
    double idDevolucao_ = 0;
    double TotalDosItens(const char* coluna) const;
};

// The running return; null while no goods return drives the module.
extern TContextoDevolucao* ContextoDevolucao;
