#pragma once
// IDadosDevolucao: what the charging-instructions screen reads of the goods return that
// drives it in return mode. The goods-return wizard implements it over its return
// screen and hands it to TF_Instrucao_Titulo before showing the screen; the screen only
// reads it while it is open.
#include "platform/core/Variant.h"
#include <QtCore/QString>

// Return types of the goods-return screen.
enum TTipoDevolucao {
    tdDevolucao = 0,                     // "Devolução"
    tdRefaturamento = 1,                 // "Refaturamento"
    tdInstrucoes = 2,                    // "Instruções"
    tdBonificacao = 3,                   // "Bonificação"
    tdRetornoBonificacao = 4,            // "Retorno de Bonificação"
    tdDevolucaoRejeitada = 5,            // "Devolução Rejeitada"
    tdClassificacao = 6,                 // "Classificação"
    tdDevolucaoTituloPagar = 7,          // "Devolução com Título a Pagar"
    tdDevolucaoAbatimentoOutraVenda = 8, // "Devolução com Abatimento Outra Venda"
};
// Refund options.
enum TOpcaoRestituicao { orParcial = 0 /* "Parcial" */, orIntegral = 1 /* "Integral" */ };

class IDadosDevolucao {
public:
    virtual ~IDadosDevolucao() = default;
    virtual int TipoDevolucao() const = 0;           // TTipoDevolucao
    virtual int OpcaoRestituicao() const = 0;        // TOpcaoRestituicao
    virtual bool QuebraPeso() const = 0;             // the "Quebra de Peso" check
    virtual double IndicadorDistribuicao() const = 0; // 1 when the order belongs to a distribution
    virtual double SequencialPedido() const = 0;     // the returned order
    virtual double IdDevolucaoPedido() const = 0;    // the return (id_devolucao_pedido)
    // The totals row.
    virtual double TOTAL_GERAL() const = 0;
    virtual double TOTAL_DESCONTO() const = 0;
    virtual double TOTAL_DESCONTO_2() const = 0;
    virtual double TOTAL_VALOR_ICMS_ST() const = 0;
    virtual double DESCONTO_SOBREPRECO() const = 0;
    // The order row's COMPOSICAO.
    virtual QString COMPOSICAO() const = 0;
    // CODIGO_INSTRUCAO_INTEGRAL of the return screen's financial parameters row.
    virtual Variant CODIGO_INSTRUCAO_INTEGRAL() const = 0;
};
