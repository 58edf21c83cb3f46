/*
 * Scripts the datasets behind the invoice entry window by dataset name, so the window can open
 * without any invoice data. The two column functions are kept apart from the script that uses
 * them, which lets a test answer the same dataset again with rows of the same shape.
 */
#pragma once
// The lists the invoice entry window opens at every show (items, taxes, discounts and
// titles), answered empty with their columns; a test adds its own rows after this.
#include "tests/support/ScriptedDatabase.h"

// Rows written for this list must give their values in this order. The number after ftString is
// the column width.
inline std::vector<Col> ColunasItensEntradaNota()
{
    return {Col("ID_ITEM_SAIDA_PRODUTO", ftFloat), Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("SEQUENCIAL_PRODUTO", ftFloat),
            Col("VALOR_UNITARIO", ftFloat), Col("VALOR_UNITARIO_PAUTA", ftFloat), Col("TIPO_UNIDADE_MEDIDA", ftString, 1),
            Col("SEQUENCIAL_CONTA_CORRENTE", ftFloat), Col("DESCONTO", ftFloat), Col("PESO", ftFloat),
            Col("CODIGO_NATUREZA_OPERACAO", ftString, 10), Col("ALIQUOTA_ICMS", ftFloat), Col("ALIQUOTA_REDUCAO", ftFloat),
            Col("CODIGO_UNIDADE_MEDIDA", ftString, 6), Col("CODIGO_PRODUTO", ftString, 20), Col("DESCRICAO_PRODUTO", ftString, 120),
            Col("ESPECIE_VOLUME", ftString, 30), Col("MARCA", ftString, 30), Col("DESCRICAO_TIPO_UNIDADE", ftString, 10),
            Col("QUANTIDADE", ftFloat), Col("VALOR_TOTAL", ftFloat)};
}

// As with the items, values are positional, so a column inserted in the middle shifts every row
// written against this list.
inline std::vector<Col> ColunasTitulosEntradaNota()
{
    return {Col("SEQUENCIAL_TITULO_RECEBER", ftFloat), Col("CODIGO_EMPRESA", ftFloat), Col("NUMERO_TITULO", ftString, 60),
            Col("VALOR", ftFloat), Col("VALOR_RECEBIDO", ftFloat), Col("ID_ESPECIE_COBRANCA", ftFloat),
            Col("CODIGO_REPRESENTANTE", ftFloat), Col("DESCRICAO_ESPECIE_COBRANCA", ftString, 60),
            Col("RAZAO_SOCIAL_REPRESENTANTE", ftString, 40), Col("MASCARA", ftString, 20), Col("CONTADOR", ftFloat)};
}

// The lists answer no rows but still declare their columns, so fields looked up by name exist even
// while a list is empty.
inline void RoteiroListasEntradaNota(ScriptedDatabase& db)
{
    db.OnDataSet(QStringLiteral("Q_Item_Saida")).ReturnsNothing(ColunasItensEntradaNota());
    db.OnDataSet(QStringLiteral("Q_Tributacao_Saida"))
        .ReturnsNothing({Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("CODIGO_TIPO_IMPOSTO", ftFloat), Col("CODIGO_TIPO_TRIBUTACAO", ftFloat),
                         Col("BASE_CALCULO", ftFloat), Col("ALIQUOTA", ftFloat), Col("IMPOSTO_DEBITADO", ftFloat), Col("TIPO_IMPOSTO", ftString, 40), Col("TIPO_TRIBUTACAO", ftString, 20)});
    db.OnDataSet(QStringLiteral("Q_Desconto_Nota"))
        .ReturnsNothing({Col("ID_NOTA_SAIDA_DESCONTO", ftFloat), Col("SEQUENCIAL_NOTA_SAIDA", ftFloat), Col("TIPO", ftString, 2),
                         Col("VALOR", ftFloat), Col("DESCRICAO_TIPO", ftString, 20), Col("VALOR_TOTAL", ftFloat)});
    // A total is one row even when nothing is discounted, so this answers 0 rather than an empty
    // set.
    db.OnDataSet(QStringLiteral("Q_Total_Desconto")).Returns({Col("TOTAL_DESCONTO", ftFloat)}, {{0.0}});
    db.OnDataSet(QStringLiteral("Q_Titulos")).ReturnsNothing(ColunasTitulosEntradaNota());
}
