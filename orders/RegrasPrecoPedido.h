#pragma once
// The price rules of an order line that depend on nothing but their inputs: the checks an
// item's unit price passes against its price band when the item is posted, the price the
// product dialog takes from the band with its caption, the line total and the average
// number of units of a line sold by weight. The screens read the band and the line, call
// these and apply what they answer.
#include <QtCore/QString>
#include <optional>

class TDataSet;

namespace pedido {

// r4: to four places, an exact half to the even neighbour; t4: four places, truncated.
double Arredonda4(double valor);
double Trunca4(double valor);

// One row of the database's price band function for a table, a product and an order.
struct FaixaPreco {
    double VENDA_LIBERADA = 0, PRECO_FIFO = 0, PRECO_TABELA = 0, PRECO_LIBERADO = 0, PRECO_ACORDO = 0, PRECO_PROMOCAO = 0,
           PRECO_BASE = 0, TABELA_PRECO_BASE = 0, PRECO_MINIMO = 0, PRECO_MINIMO_TABELA = 0, PRECO_MAXIMO = 0,
           PESO_MINIMO_NEGOCIADO = 0;
    QString NUMERO_TABELA_BASE;
    bool produtoNaTabelaBase = true;   // SEQUENCIAL_PRODUTO_BASE not null
    // The current row of an open band query (null prices read 0).
    static FaixaPreco Da(TDataSet& faixa);
};

// What of the item and the company decides the checks.
struct ItemPrecoChecado {
    double valorUnitario = 0;
    QString codigoProduto;
    double campanhaFifo = 0;            // ID_CAMPANHA_FIFO, 0 when none
};
struct RegrasPrecoItem {
    bool abaixoTabela = false;          // item_pedido_abaixo_tabela not 0
    bool condicaoDescontoAcrescer = false;  // the order's CONDICAO_DESCONTO_ACRESCER is 1
    bool utilizaTabelaPreco = false;    // the configuration uses price tables
    bool comissaoSobreTabela = false;   // the agent's commission is composed on the table ("O")
    bool valorTabelaDaTabela = false;   // valor_unitario_tabela_preco "T": the table's own price
};

// The answer: a refusal's message and where the focus goes, the item fields the checks set
// (also those set before a refusal, which stay in the row), the maximum-price check to run
// and the campaign price the post uses afterwards.
struct ChecagemPrecoItem {
    enum class Foco { Dialogo, PrecoUnitario, Produto };
    QString mensagem;                   // empty: the price passes
    Foco foco = Foco::Dialogo;
    bool limpaQuantidadeEValor = false; // the campaign floor empties both
    double precoCampanha = 0;
    std::optional<double> valorUnitarioTabela, valorUnitarioMinimo, pesoMinimoNegociado;
    bool checaMaximo = false;           // run the maximum-price check with these, rounded to 4 places
    double maximoUnitario = 0, maximoLiberado = 0, maximo = 0;
    bool buscaValorTabelaComissao = false;  // the commission's table price comes from the table's function
    bool Passou() const { return mensagem.isEmpty(); }
};

// Checks one item's unit price against its band, in this order: the product may be sold
// from the table, the FIFO campaign floor, then exactly one path (below-table company,
// commercial-condition order, price-table company, or nothing) with its floors, the maximum
// price to check and the table price for the commission.
ChecagemPrecoItem ChecaPrecoItem(const FaixaPreco& faixa, const ItemPrecoChecado& item, const RegrasPrecoItem& regras);

// The price the product dialog takes from a band: a released price, else the commercial
// agreement, else the promotion, else the minimum price, else the table price; the caption
// says which one and shows the table price (the minimum when there is one).
struct PrecoDaFaixa {
    double preco = 0;
    double precoTabela = 0;
    QString legenda;
};
PrecoDaFaixa EscolhePrecoFaixa(const FaixaPreco& faixa);

// The line total: unit price times quantity (times the average weight for a line counted in
// units of a product sold by the kilogram), less the discount in percent; to the cent with
// halves to the even cent unless the order is priced in the company's first foreign currency
// of country 5860, where it stays as computed.
double ValorTotalLinha(double valorUnitario, double quantidade, double desconto, const QString& tipoUnidade,
                       const QString& unidadeProduto, double pesoMedio, bool semArredondar);

// The average number of units of a line sold by weight: quantity over the average weight,
// rounded half up, never 0 while both are positive.
int MediaUnidades(double quantidade, double pesoMedio);

} // namespace pedido
