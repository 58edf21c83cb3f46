// The statements of the detail window's items tab and of its tax rows by CFOP. Each carries
// the window's change tag.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Itens_p.h"

namespace NotaEntradaItensSQL {

// ---- the tax rows by CFOP -------------------------------------------------------------------

// The invoice's ICMS, IPI, PIS, COFINS and ISS rows; a freight invoice has no ISS. A company of
// country 5860 calls its ICMS "IVA".
QString GridTributacao()
{
    // The view supplies the columns and TIPO_IMPOSTO is added as the shown name. The sort is on
    // that name and not on the code, so COFINS comes before ICMS, and a company of country 5860
    // finds its "IVA" row last instead. The parameter frete must be bound as 0 or 1: a null
    // matches neither branch and the grid comes back empty. The types listed here and those left
    // out in OutraTributacao are a pair, so a type added to one list has to be weighed against the
    // other.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.*,\n"
        "       CASE T.CODIGO_TIPO_IMPOSTO\n"
        "         WHEN 1 THEN CASE WHEN (SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM NORVA.CONFIG_NORVA C) = 5860 THEN 'IVA' ELSE 'ICMS' END\n"
        "         WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS' END TIPO_IMPOSTO\n"
        "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND T.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3, 4, 5)\n"
        "   AND ((:frete = 0 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11)) OR (:frete = 1 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))\n"
        " ORDER BY TIPO_IMPOSTO");
}

// The grid reads the view but writes the table under it. ORIGEM is stored only here, as the change
// statement does not touch it, and it decides whether ExcluiTributacaoAutomatica later removes the
// row: a null origin counts as 'A' there.
QString GridTributacaoInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.TRIBUTACAO_ENTRADA\n"
        "  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO,\n"
        "   BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS, ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)\n"
        "VALUES\n"
        "  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO, :CODIGO_NATUREZA_OPERACAO,\n"
        "   :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS, :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM)");
}

// The row is found by the key it was read with and keeps that key, which is not among the columns
// set. IMPOSTO_CALCULADO is written here although the insertion leaves it out.
QString GridTributacaoAlteracao()
{
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.TRIBUTACAO_ENTRADA SET\n"
        "       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,\n"
        "       CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
        "       BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO, OBSERVACOES = :OBSERVACOES,\n"
        "       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO, ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE,\n"
        "       ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP\n"
        " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

// Deletes by the old key alone, whatever the row's ORIGEM, so a row that
// ExcluiTributacaoAutomatica would spare can still be removed from the grid.
QString GridTributacaoExclusao()
{
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

QString NaturezaOperacao()
{
    // Looks up one operation code without testing OPERACAO, so unlike the search below it also
    // finds codes that are not entries. An unknown code gives no row.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ TIPO_NATUREZA, NOME FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO");
}

// The entry CFOPs; with a nature type (bound as TIPO_NATUREZA) only those of that type.
QString PesquisaNaturezaOperacao(const QString& tipoNatureza)
{
    // The condition and its parameter come and go together: TIPO_NATUREZA may be bound only when
    // the argument is not empty, since otherwise the statement has no such parameter. The argument
    // only decides whether the condition is added; its value never enters the text. The quoted
    // aliases keep their accents and case as column titles.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ N.NOME \"Descrição\", N.CODIGO_NATUREZA_OPERACAO \"Código\"\n"
               "  FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
               " WHERE N.OPERACAO = 'E'\n") +
           (tipoNatureza.isEmpty() ? QString() : QStringLiteral("   AND N.TIPO_NATUREZA = :TIPO_NATUREZA\n"));
}

QString ExcluiTributacaoAutomatica()
{
    // A row without an origin counts as automatic: origins null and 'A' are deleted, while another
    // value stays. The two literals join without a line break, so the blanks that open the second
    // keep "and" apart from the parameter name before it.
    return QStringLiteral(
        "delete /*PRG# 4488*/ norva_mat.tributacao_entrada where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        "  and nvl(origem,'A') = 'A' ");
}

QString ObservacaoImposto()
{
    // An observation without a company serves every company. For company 3, rows with a null
    // company and with company 3 match, and one of company 5 does not. The general and the
    // company's own row can both come back, in no set order.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ OBSERVACAO FROM NORVA_MAT.OBSERVACAO_IMPOSTO\n"
        " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO\n"
        "   AND CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO\n"
        "   AND CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO\n"
        "   AND NVL(CODIGO_EMPRESA,:CODIGO_EMPRESA) = :CODIGO_EMPRESA");
}

QString ValorNotaTransferenciaICMS()
{
    // The sum always gives one row, and NVL turns the null of an invoice without matching rows
    // into 0. Credits of 100 and 40 with a further 50 under taxation type 2 give 140. TotalCusto
    // repeats these conditions for the amount to distribute, so a change here belongs there too.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(imposto_creditado), 0) VALOR FROM norva_mat.tributacao_entrada\n"
        " WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND codigo_tipo_imposto = 1\n"
        "   AND codigo_tipo_tributacao <> 2\n"
        "   AND imposto_creditado > 0");
}

QString GeraTituloPagarDifal()
{
    // NVL covers a flag left null, not a company without a parameter row: that gives no row at
    // all, and the reader has to allow for it.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ nvl(pm.gerar_titulo_pagar_difal,0) GERAR_TITULO_PAGAR_DIFAL\n"
        "  FROM norva_mat.parametro_materiais pm\n"
        " WHERE pm.codigo_empresa = :CODIGO_EMPRESA");
}

QString ExcluiTitulosPagarDifal()
{
    // The titles are found through the invoice's tax rows, so this must run while those rows still
    // exist; once they are deleted the inner select is empty and no title goes. Only ICMS rows of
    // taxation type 4 with a rate differential filled in count, and a differential of 0 is still
    // filled in.
    return QStringLiteral(
        "DELETE /*PRG #1754*/ FROM norva_fin.titulo_pagar\n"
        " WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND sequencial_tributacao_entrada IN (SELECT t.sequencial_tributacao_entrada FROM norva_mat.tributacao_entrada t\n"
        "                                          WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA\n"
        "                                            AND t.codigo_tipo_imposto = 1\n"
        "                                            AND t.codigo_tipo_tributacao = 4\n"
        "                                            AND t.diferencial_aliquota IS NOT NULL)");
}

// ---- the items tab --------------------------------------------------------------------------

// The items of the purchase orders delivered with the invoice for one material.
QString ItensOrdemCompra()
{
    // QUANTIDADE_SALDO is what is still to be received, with nulls as 0: 100 ordered and 30
    // received leave 70, and more received than ordered gives a negative balance.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA, IC.ID_ITEM_COMPRA, IC.CODIGO_MATERIAL, M.NOME DESCR_MATERIAL,\n"
        "       IC.QUANTIDADE, IC.QUANTIDADE_RECEBIDA, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.FRETE,\n"
        "       NVL(IC.VALOR_ICMS_ST, 0) + NVL(IC.VALOR_IPI, 0) VALOR_IMPOSTOS, IC.DESCONTO_VALOR, IC.ACRESCIMO_VALOR, IC.VALOR_TOTAL,\n"
        "       IC.ANO_ORDEM_COMPRA || '/' || IC.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,\n"
        "       NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,\n"
        "       IC.CODIGO_MATERIAL || ' - ' || M.NOME CODIGO_DESCRICAO_MATERIAL\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC\n"
        "  JOIN NORVA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
        " WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        "   AND IC.CODIGO_MATERIAL = :codigo_material\n"
        " ORDER BY IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA, IC.ID_ITEM_COMPRA");
}

// Answers whether the material is in an order delivered with the invoice, by the same link of year
// and number as ItensOrdemCompra. Both parts are needed to identify the order. A material on two
// order items gives two rows, so the test is for a row and not for exactly one.
QString MaterialEmOrdemCompra()
{
    return QStringLiteral(
        "  select /*PRG #1754*/ ic.codigo_material "
        "    from norva_mat.ordem_compra_entregue oc, norva_mat.item_compra ic "
        "   where ic.numero_ordem_compra = oc.numero_ordem_compra\n"
        "     and ic.ano_ordem_compra = oc.ano_ordem_compra\n"
        "     and ic.codigo_material = :codigo_material\n"
        "     and oc.sequencial_nota_entrada = :sequencial_nota_entrada");
}

QString LoteValidadeImpresso()
{
    // A lot whose printed flag is null or 0 is left out, so an empty result means no lot of this
    // item is marked as printed.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ * FROM NORVA_MAT.LOTE_VALIDADE\n"
        " WHERE ETIQUETA_IMPRESSA = 1\n"
        "   AND SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
}

QString AjusteRecepcaoFisica()
{
    // The constant 1 carries no data: what tells is whether a row comes back, one for each
    // adjustment of the material on this invoice.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "   AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// This and the next two statements clear what hangs on one invoice item, each in its own table.
// They go by the item's key, not by the rows' own keys, so one run takes all the item's rows, and
// a null key deletes nothing.
QString ExcluiAdicoesItem()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_MAT.ITEM_ENTRADA_ADICAO WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
}

QString ExcluiBensItem()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
}

QString ExcluiLocalizacaoBensItem()
{
    return QStringLiteral("DELETE /*PRG #1754*/ FROM NORVA_FIS.LOCALIZACAO_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
}

// The purchase invoices whose items came from one purchase-order item's material.
QString NotasItemOrdemCompra()
{
    // The link to the order item is its material, not its id. Two items of one order with the same
    // material therefore list the same invoices, and an invoice with two lines of that material
    // appears twice.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO, I.QUANTIDADE_CONVERSAO,\n"
        "       I.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO_ITEM, I.VALOR_TOTAL\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = OC.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
        "   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        "   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        " ORDER BY N.DATA_ENTRADA, N.NOTA_ENTRADA");
}

} // namespace NotaEntradaItensSQL
