#pragma once
// The rules of the load-list editor that depend only on the values they are given:
// the scale's weight-file line, the value of an item line, the client's limits, the
// closing checks of an item, the freight of an order, the freight buttons and the
// checks of a freight payment, its instalments and its components. The editor feeds
// them from its queries; tests feed them tables of cases.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <optional>

// ---- weight files of the scale ----------------------------------------------------------

// One line of a weight file, every field trimmed; numbers are read with '.' as the
// decimal point whatever the workstation's settings say.
struct LinhaPesoBalanca {
    double Pedido = 0;          // the order key (SEQUENCIAL_PEDIDO)
    QString Caixa;              // the box text written to NUMERO_CAIXA
    QString Produto;            // the product code as read
    double Peso = 0;            // net weight (PESO)
    double PesoEmbalagem = 0;   // PESO_EMBALAGEM
    double Quantidade = 0;      // pieces (QUANTIDADE)
    TDateTime Producao;         // production date and time, seconds 0
    QString IdLote;             // the batch id (ID_LOTE)
};

// Reads one line of the fixed layout. A line too short, or a number, date or time that
// does not read, raises EConvertError naming the field and the line number.
LinhaPesoBalanca LeLinhaPesoBalanca(const QString& linha, int numeroLinha);

// The name of an order's weight file: the key formatted "000000" + ".EXP".
QString NomeArquivoPesoBalanca(double pedido);

// ---- items -----------------------------------------------------------------------------

// The value of an item line, rounded to cents (halves to even): by weight for a unit
// type 'U' product sold in 'KG' (the weight, else quantity x net weight) and for every
// type other than 'U' (the weight, else the quantity); by shipped quantity (else the
// quantity) for the other 'U' products.
double ValorLinhaItemRomaneio(const QString& tipoUnidade, const QString& unidade, double peso, double quantidadeExpedida,
                              double quantidade, double pesoLiquidoProduto, double valorUnitario);

// The credit check: only a category that blocks by limit, a client blocked by limit and
// a pending value above what is available.
bool LimiteCreditoExcedido(double bloqueioCategoria, double bloqueioCliente, double pendente, double disponivel);
// The per-order check: a limit above 0 that is below the order's total.
bool LimitePedidoExcedido(double limite, double totalPedido);
// The per-day check: what the limit leaves after the day's other orders must cover the
// items' total plus the pending value; a limit used up (or none) passes.
bool LimiteDiaExcedido(double limite, double outrosPedidosDia, double totalItens, double pendente);

// ---- closing ---------------------------------------------------------------------------

struct ItemEncerramento {
    QString Produto, Descricao;
    double NumeroPedido = 0;
    double Peso = 0, QuantidadeExpedida = 0, PesoLiquidoProduto = 0;
    bool Cancelado = false;
};
// The message that refuses closing the list for this item; empty when it passes.
QString ConsisteItemEncerramento(const ItemEncerramento& item, bool consistePesoLiquido);

// ---- freight ---------------------------------------------------------------------------

// The freight of one order of the list (FRETE_PEDIDO): 0 without gross weight; above
// the vehicle's capacity each order pays rate x its weight; within it the full-truck
// price (rate x capacity) is shared by weight; plus the order's extra cost, in cents.
double FretePedidoRomaneio(double taxa, double capacidade, double pesoBrutoRomaneio, double pesoBrutoPedido, double despesaAdicional);

// What the freight buttons become. An empty value leaves the control as it is.
struct EstadoBotoesFrete {
    std::optional<bool> Calcular, Fechar, Alterar, PaginaFrete, PainelTransporte, ColunasEditaveis;
    std::optional<QString> LegendaFechar;
    std::optional<bool> FecharVisivel;
};
// automatico: calcula_frete_automatico = 1; modalidade: the modality combo;
// permitido: the user's permite_fechamento_frete_venda = 1; fechado: the freight has a
// closing date; validaPrevisto: validar_frete_prev_realizado = 1.
EstadoBotoesFrete DecideBotoesFrete(bool automatico, int modalidade, bool permitido, bool fechado, bool validaPrevisto, bool modoFrete);

// ---- freight payments ------------------------------------------------------------------

struct PagamentoFreteDigitado {
    Variant Responsavel, Tipo, ValorTotal, ValorContrato;
    QString Banco, Agencia, CnpjIpef, ChavePix;
};
// The first check the payment fails, in order; empty when it passes. `cnpjValido` is
// the database's CNPJ check.
QString ConsistePagamentoFrete(const PagamentoFreteDigitado& p, bool (*cnpjValido)(const QString&));

// The checks of closing the payment dialog (sums within a cent).
QString ConsisteFechamentoPagamentoFrete(double somaComponentes, double valorContrato, int tipoPagamento, int quantidadeParcelas,
                                         double somaParcelas, double valorAdiantamento);

// The checks of a component row.
QString ConsisteComponentePagamentoFrete(const QString& tipo, const Variant& valor, const QString& descricao);
// The checks of an instalment row; `vencimentoPosterior`: another instalment of the same
// payment falls due later (asked only when the date changed).
QString ConsisteParcelaPagamentoFrete(const Variant& vencimento, const Variant& valor, bool vencimentoPosterior);

// The check of a toll voucher: all four fields are required.
QString ConsisteValePedagio(const QString& fornecedor, const QString& comprovante, const QString& responsavel, const Variant& valor);
