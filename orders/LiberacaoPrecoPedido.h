#pragma once
// What the order detail hands the price-release screens for one of its items. The release
// screens live in a unit of their own; the order detail drives them through
// ILiberacaoPrecoPedido, created by TF_DigitacaoPedidoDetalhe::CriaLiberacaoPrecoPedido
// when the detail is created and freed with it.
#include "platform/core/DateTime.h"
#include <QtCore/QString>

// One item's data for a new release; the text fields are the table's and the condition's
// codes, every other field a number.
struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;
    double SEQUENCIAL_TABELA_PRECO = 0;
    QString NUMERO_TABELA;
    double CODIGO_PRODUTO = 0;
    double PRECO_ANTERIOR = 0;
    double PRECO_LIBERADO = 0;
    TDateTime DATA;
    double COMISSAO = 0;
    double ALTERA_COMISSAO = 0;
    double PRECO_CUSTO_ANTERIOR = 0;
    double PRECO_CUSTO_LIBERADO = 0;
    double ALTERA_PRECO_CUSTO = 0;
    double VENDA_LIBERADA = 0;
    double LIBERADO_PRECO_FORA_ALCADA = 0;
    double PESO_MINIMO_LIBERACAO = 0;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

// The price-release browser (TF_LiberacaoPreco) and its detail as the order detail uses them.
class ILiberacaoPrecoPedido {
public:
    virtual ~ILiberacaoPrecoPedido() = default;
    // The releases of the company: its lookup (DBLookupComboBox1) takes the company, the
    // hand-over array (vLiberacaoTelaPedido) gets one element and the search runs (B_LocalizaClick).
    virtual void Localiza(double codigoEmpresa) = 0;
    // A release found for the item: located by ID_LIBERACAO_PRECO, its PRECO_LIBERADO takes
    // the item's price and it opens for change (B_NovoClick with B_Altera).
    virtual void AlteraLiberacao(double idLiberacao, double precoLiberado) = 0;
    // None found: the element takes the item's data and a new release opens (B_NovoClick with B_Novo).
    virtual void NovaLiberacao(const TLiberacaoTelaPedido& item) = 0;
    // The hand-over array is emptied.
    virtual void Esvazia() = 0;
};
