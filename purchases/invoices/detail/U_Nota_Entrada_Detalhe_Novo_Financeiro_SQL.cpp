// The statements of the financial tab of the purchase-invoice detail window.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"

namespace NotaEntradaFinanceiroSQL {

// ---- adding titles --------------------------------------------------------------------------

// One row per instalment rule of the carrier registered for the supplier's entity; a freight
// category, a carrier with rules and the freight closing switched on make the plan automatic.
QString VerificaTransportadora()
{
    // The flag is 1 only when all three conditions hold. The outer joins keep the invoice when its
    // supplier is no carrier or has no rules: one row then comes back, with flag 0 and an empty
    // instalment, so a caller cannot take the presence of a row for a plan. A rule with
    // instalments 1 to 3 gives three rows, each with ULTIMA_PARCELA 3. An unset approval criterion
    // reads as T.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
        "                           AND NVL(CS.UTILIZA_FECHAMENTO_FIN_FRETE, 0) = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,\n"
        "       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,\n"
        "       (SELECT MAX(P2.NUMERO) FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P2\n"
        "         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS\n"
        "  CROSS JOIN NORVA.CONFIG_NORVA CS\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        " ORDER BY P.NUMERO");
}

// Inserts one title of origin M for the invoice. The key is handed in, not generated here, so the
// same number can serve the statements that follow, such as the title's cost or its approval. The
// due date fills both the original and the current one, and the nine amounts besides the value
// start at zero. The kind of title is the company's default and the currency index is the
// invoice's; a company without material parameters gets a null kind.
QString GeraTituloPagar()
{
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT /*PRG #1754*/ INTO NORVA_FIN.TITULO_PAGAR\n"
        "    (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,\n"
        "     MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,\n"
        "     SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, SEQUENCIAL_NOTA_ENTRADA,\n"
        "     CODIGO_EMPRESA_LOCAL)\n"
        "  VALUES\n"
        "    (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO,\n"
        "     0, 0, 0, 0, 0, 0, 0, 0, 0,\n"
        "     (SELECT PM.SEQUENCIAL_ESPECIE_DEFAULT FROM NORVA_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA),\n"
        "     'M', :CODIGO_EMPRESA,\n"
        "     (SELECT NE.CODIGO_INDICE FROM NORVA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA),\n"
        "     '.', :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL);\n"
        "END;");
}

// A procedure returns no rows, so it is called from an anonymous block and run as a plain
// statement. Only the two keys go in; what is written for the title is decided in the database.
QString GeraCustoTituloPagar()
{
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR);\n"
        "END;");
}

// The first instalment of a plan of several is born approved; the change is not replicated.
QString AprovaPrimeiraParcela()
{
    // The update has to stay between the two replication calls, which is what sets it apart from
    // an ordinary change of the title. A title already in state A is not written again, and one
    // whose state is null is not matched, since a comparison with null is never true in SQL.
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
        "  UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND SITUACAO_APROVACAO <> 'A' ;\n"
        "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
        "END;");
}

// The withheld taxes of the invoice that generate payables and have no title set-up for its company.
QString ImpostosRetidosSemTitulo()
{
    // No rows means that nothing is left to set up. Rows are added up by tax: two entries of the
    // same tax with 10 and 15 give one line of 25. The set-up is looked for in the invoice's own
    // company, so a set-up made for another company does not count.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.CODIGO_TIPO_IMPOSTO, I.DESCRICAO, SUM(T.IMPOSTO_CREDITADO) IMPOSTO_CREDITADO\n"
        "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA T\n"
        "  JOIN NORVA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND I.RETENCAO_FONTE = 1\n"
        "   AND I.GERA_TITULO_PAGAR = 1\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_TITULO TT\n"
        "                    WHERE TT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND TT.CODIGO_EMPRESA = N.CODIGO_EMPRESA)\n"
        " GROUP BY T.CODIGO_TIPO_IMPOSTO, I.DESCRICAO\n"
        " ORDER BY T.CODIGO_TIPO_IMPOSTO");
}

// A sum without grouping gives one row even when no title is linked, and the value is then null,
// not zero. The reader has to allow for that; ValorVinculadoSemImposto answers zero in the same
// case.
QString ValorVinculado()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ SUM(VN.VALOR_PAGO) VALOR_PAGO FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
        " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Leaves out the titles born of a tax entry. With 700 linked through an ordinary title and 50
// through a tax title this gives 700, where ValorVinculado gives 750.
QString ValorVinculadoSemImposto()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(VN.VALOR_PAGO),0) VALOR_PAGO\n"
        "  FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
        "  JOIN NORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND TP.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL");
}

// A withheld tax counts when it generates no title of its own, or when it does and is also marked
// as part of the financial value. With 30 of a tax without title and 20 of one that has a title
// but is not so marked, the result is 30. A tax whose title flag is null fits neither case and is
// left out.
QString ValorRetido()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(T.IMPOSTO_CREDITADO), 0) VALOR_RETIDO\n"
        "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA T\n"
        "  JOIN NORVA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND I.RETENCAO_FONTE = 1\n"
        "   AND ((I.GERA_TITULO_PAGAR = 1 AND I.CONSIDERA_VALOR_FINANCEIRO = 1) OR I.GERA_TITULO_PAGAR = 0)");
}

// An unset flag reads as 0, but a company without a parameter row gives no row at all, so an empty
// result has to be read as well.
QString UtilizaCompensacao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA\n"
        "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The open value is worked out by the package as of now, and the inner query exists so that its
// result can be filtered. Only receivables without a settlement date count, and those at zero or
// below are dropped instead of reducing the sum: 100, 0 and -20 give 100. A customer with nothing
// open gives 0.
QString ValorAbertoReceber()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(V.VALOR_ABERTO), 0) VALOR_ABERTO\n"
        "  FROM (SELECT NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, SYSDATE) VALOR_ABERTO\n"
        "          FROM NORVA_FIN.TITULO_RECEBER TR\n"
        "         WHERE TR.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "           AND TR.DATA_BAIXA IS NULL) V\n"
        " WHERE V.VALOR_ABERTO > 0");
}

// The setting held by company alone; EmpresaLocalCobranca reads the one that also depends on the
// session user.
QString EmpresaLocalParametros()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// A user without a row for the company gets an empty result, not a default.
QString EmpresaLocalCobranca()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CODIGO_EMPRESA_LOCAL FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA\n"
        " WHERE USUARIO = TRIM(USER) AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The customer is a registry entity with a supplier relationship (entity type 3).
QString ClienteFornecedor()
{
    // The customer's code is compared directly with the entity's code, so both must be the same
    // number for this to answer. An entity can have several relationships and only the one of type
    // 3 counts; an empty result means the customer is no supplier.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ E.CODIGO_ENTIDADE\n"
        "  FROM NORVA_VEN.ENTIDADE E\n"
        "  JOIN NORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "  JOIN NORVA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
        " WHERE E.CODIGO_ENTIDADE = :CODIGO_CLIENTE\n"
        "   AND TE.CODIGO_TIPO_ENTIDADE = 3");
}

// Gives the category's kind of title only when the session user is allowed that kind. A category
// without a kind, and a kind the user may not use, both give no row, and the caller cannot tell
// them apart from this result.
QString EspecieCategoriaUsuario()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CN.SEQUENCIAL_ESPECIE_TITULO\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA CN\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO_USUARIO E ON CN.SEQUENCIAL_ESPECIE_TITULO = E.ID_ESPECIE_TITULO\n"
        " WHERE CN.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "   AND E.USUARIO = UPPER(TRIM(USER))");
}

// The same test for the company's default kind. GeraTituloPagar takes that default without looking
// at the user, so the right to it is known only through this statement.
QString EspecieDefaultUsuario()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ PM.SEQUENCIAL_ESPECIE_DEFAULT\n"
        "  FROM NORVA_MAT.PARAMETRO_MATERIAIS PM\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO_USUARIO E ON E.ID_ESPECIE_TITULO = PM.SEQUENCIAL_ESPECIE_DEFAULT\n"
        " WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND E.USUARIO = UPPER(TRIM(USER))");
}

// The commitment registered for the supplier, which may come back null on a row that exists.
QString Empenho()
{
    return QStringLiteral("SELECT /*PRG #1754*/ CODIGO_EMPENHO FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
}

// Adding a number to an Oracle date adds days, so data_entrada has to be bound as a date. An entry
// on the 10th with 5 minimum days gives the 15th. An unset minimum counts as zero in the date
// while its own column stays null, which lets the caller tell unset from zero.
QString ParametrosFinanceiro()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ P.DIAS_MINIMO_VENCIMENTO, :data_entrada + NVL(P.DIAS_MINIMO_VENCIMENTO, 0) DATA_VENCIMENTO,\n"
        "       P.aprova_titulo_fechamento_nota, P.Permite_Aprovacao_Criador\n"
        "  FROM NORVA_FIN.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA = :codigo_empresa");
}

// The largest contract discount of the sales-order items behind the invoice's bulletins.
QString TaxaDescontoContratual()
{
    // One row comes back in every case: null when the invoice has no bulletin items, otherwise the
    // largest discount, with an unset one counting as 0. Items with 0, 2.5 and 1 give 2.5; the
    // discounts are not averaged or weighted by value.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ MAX(NVL(IP.DESCONTO_CONTRATUAL, 0)) DESCONTO_CONTRATUAL\n"
        "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO\n"
        "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = BO.ID_BOLETIM_OCORRENCIA_DEV\n"
        "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
        " WHERE BO.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Reads only the company's setting; ComplementoTitulo names the procedure that does the numbering.
QString ComplementoTituloEmpresa()
{
    return QStringLiteral("SELECT /*PRG #1754*/ COMPLEMENTO_TITULO FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The stored procedure that numbers a title of the invoice.
QString ComplementoTitulo() { return QStringLiteral("NORVA_FIN.COMPLEMENTO_TITULO"); }

// The purchase-order cost of an automatically inserted title: the company's cost object and the
// order's commitment, the order's share of the invoice applied to the title's value.
QString CustoTituloOrdemCompra()
{
    // An order of 500 whose index is worth 2 on the issue date counts as 1000; on a VALOR_TOTAL of
    // 2000 and a title of 600 its cost is 1000 / 2000 * 600 = 300. An index with no value on that
    // date counts as 1. VALOR_TOTAL must not be zero, as it divides. The title must already be
    // stored and linked to the invoice, because it is read from its table. At most one row is
    // inserted, and none when the company has no cost object or the order no commitment.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)\n"
        "SELECT /*+ RULE */ TP.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_OBJETO_CUSTO, OC.CODIGO_EMPENHO,\n"
        "       ROUND(OC.VALOR_TOTAL * DECODE(NVL(NORVA_FIN.VALOR_INDICE(OC.CODIGO_INDICE, N.DATA_EMISSAO), 0), 0, 1,\n"
        "                                     NORVA_FIN.VALOR_INDICE(OC.CODIGO_INDICE, N.DATA_EMISSAO)) / :VALOR_TOTAL * TP.VALOR, 2)\n"
        "  FROM NORVA_FIN.TITULO_PAGAR TP\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
        "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = OC.CODIGO_INDICE\n"
        "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TP.CODIGO_EMPRESA\n"
        " WHERE TP.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "   AND E.CODIGO_OBJETO_CUSTO IS NOT NULL\n"
        "   AND OC.CODIGO_EMPENHO IS NOT NULL\n"
        "   AND ROWNUM = 1");
}

// The payment forms of the purchase processes of the invoice's delivered orders, by the
// schedule's own due date: each gives the issue date plus its days.
QString VencimentoOrdensCompra()
{
    // An invoice issued on the 1st with a form of 15 days gives the 16th. The date filter amounts
    // to taking forms with zero or more days; a form without days is dropped, since a sum with
    // null is null. The rows follow the due date stored in the schedule, not the computed one, so
    // the dates returned need not be ascending. Two delivered orders of the same process bring its
    // payment forms twice.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.DATA_EMISSAO + FP.DIAS DATA_VENCIMENTO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "  JOIN NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
        "  JOIN NORVA_MAT.PAGAMENTO_COMPRA PC ON PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO\n"
        "                                    AND PC.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
        "  JOIN NORVA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = PC.CODIGO_FORMA_PAGAMENTO\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND N.DATA_EMISSAO + FP.DIAS >= N.DATA_EMISSAO\n"
        " ORDER BY PC.DATA_VENCIMENTO");
}

// Counts the minimum days from the issue date, whereas ParametrosFinanceiro counts them from the
// entry date it is given. The two can therefore differ for the same invoice: issued on the 1st,
// entered on the 10th, with 5 days, this gives the 6th and the other the 15th.
QString VencimentoMinimo()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(P.DIAS_MINIMO_VENCIMENTO, 0) DIAS_MINIMO_VENCIMENTO, N.DATA_EMISSAO + NVL(P.DIAS_MINIMO_VENCIMENTO, 0) DATA_VENCIMENTO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "  JOIN NORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The instalments of the payment conditions of the sales orders under IN-list key 70.
QString VencimentoBoletins()
{
    // The list under key 70 has to be filled with the order keys before this runs; an empty list
    // gives no dates. A condition of 30, 60 and 90 days gives three rows counted from the issue
    // date, the nearest first. Rows are not merged, so two orders with the same condition give
    // each date twice.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.DATA_EMISSAO + PCO.QUANTIDADE_DIAS DATA_VENCIMENTO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_VEN.PEDIDO P, NORVA_VEN.CONDICAO_PAGAMENTO CP, NORVA_VEN.PARCELA_CONDICAO PCO\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 70)\n"
        "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "   AND PCO.CODIGO_CONDICAO_PAGAMENTO = CP.CODIGO_CONDICAO_PAGAMENTO\n"
        " ORDER BY PCO.QUANTIDADE_DIAS");
}

// Only the presence of a row matters, and there can be several, one for each receivable set
// against the title.
QString CompensacaoInseridaTitulo()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The offsets chosen in this add are set against the title.
QString CompensacaoDoTitulo()
{
    // Works on rows that CompensacaoInclusao has already inserted without a title, and relies on
    // the same list under key 3, which must still hold the receivables chosen. A row of this
    // invoice that already had a title is moved to the new one if its receivable is on the list.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 3)");
}

// The receivables already offset against the invoice, once each, set against the title too.
QString CompensacaoCopiaTitulo()
{
    // A receivable can stand on several rows of the invoice, one for each title, and without the
    // DISTINCT it would be copied as many times. Receivable 9 already set against titles 1 and 2
    // gives a single new row for title 3. Existing rows are not changed, unlike in
    // CompensacaoDoTitulo. The key is sent as null, so it is not made by this statement.
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_COMPENSACAO\n"
        "  (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
        "SELECT DISTINCT NULL, NC.SEQUENCIAL_NOTA_ENTRADA, NC.SEQUENCIAL_TITULO_RECEBER, :SEQUENCIAL_TITULO_PAGAR\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO NC\n"
        " WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The sum of an item's cost-object rows.
QString RateioItem()
{
    // An item is known by its material and its warehouse within the invoice, so the same material
    // in two warehouses has two separate sums. An item without rows gives 0, not an empty result.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(O.VALOR), 0) VALOR\n"
        "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
        " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
}

// An unset flag reads as 0; an unknown or null category gives no row.
QString CategoriaObjetoCustoItem()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

// Answers through the presence of a row: a title deleted meanwhile gives an empty result.
QString TituloExiste()
{
    return QStringLiteral("SELECT /*PRG #1754*/ 1 FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

// ---- advances, offsets and refund ----------------------------------------------------------

QString VinculaAdiantamento()
{
    // Writes only the invoice on the title and replaces whichever one was there. How much of the
    // title the invoice uses is held apart, in VENCIMENTOS_NOTA, and DesvinculaTitulo undoes both.
    return QStringLiteral(
        "UPDATE /*PRG #1754*/ NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

// What this one invoice uses of the title. If an advance of 1000 gave 300 to this invoice and 200
// to another, the answer is 300; the balance of the advance cannot be had from it alone.
QString ValorUsadoAdiantamento()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(VALOR_PAGO), 0) VALOR_PAGO FROM NORVA_MAT.VENCIMENTOS_NOTA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

// The customer's open receivables that can still be offset against the invoice.
QString TituloCompensacaoDialogo()
{
    // SELECIONADO starts at 0 as the mark the user sets in the dialog. Currency and company are
    // optional filters: null or 0 lifts them. A receivable is left out only if offset against this
    // same invoice, one offset against another still shows while it has an open value. The name is
    // the customer's or, failing that, the commitment's description, cut at 40 characters. The
    // outer query exists so that the computed open value can be filtered.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ V.* FROM (\n"
        "SELECT 0 SELECIONADO, ET.CODIGO_ESPECIE, TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, TR.DATA_EMISSAO, TR.DATA_VENCIMENTO,\n"
        "       TR.CODIGO_EMPRESA, TR.CODIGO_EMPRESA_LOCAL,\n"
        "       SUBSTR(NVL(C.RAZAO_SOCIAL, EM.DESCRICAO), 1, 40) FAVORECIDO,\n"
        "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, SYSDATE) VALOR_ABERTO, I.CIFRA\n"
        "  FROM NORVA_FIN.TITULO_RECEBER TR\n"
        "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TR.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
        "  JOIN NORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = TR.CODIGO_EMPENHO\n"
        "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = TR.CODIGO_INDICE\n"
        " WHERE TR.DATA_BAIXA IS NULL\n"
        "   AND TR.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
        "   AND (NVL(:MOEDA, 0) = 0 OR TR.CODIGO_INDICE = :MOEDA)\n"
        "   AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR TR.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO NC\n"
        "                    WHERE NC.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
        "                      AND NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)) V\n"
        " WHERE V.VALOR_ABERTO > 0\n"
        " ORDER BY V.DATA_VENCIMENTO");
}

// The first step of an offset: the receivables listed under key 3 are tied to the invoice with no
// title yet, in order of due date. CompensacaoDoTitulo later sets the title on the same rows, so
// the list has to stay the same between the two. Nothing here tests for a receivable already tied;
// TituloCompensacaoDialogo leaves those out of the choice.
QString CompensacaoInclusao()
{
    return QStringLiteral(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_COMPENSACAO\n"
        "  (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
        "SELECT NULL, :SEQUENCIAL_NOTA_ENTRADA, TR.SEQUENCIAL_TITULO_RECEBER, NULL\n"
        "  FROM NORVA_FIN.TITULO_RECEBER TR\n"
        " WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 3)\n"
        " ORDER BY TR.DATA_VENCIMENTO");
}

// The receivables offset against the invoice, with what their settlement within each offset
// compensated.
QString TitulosCompensados()
{
    // The inner DISTINCT keeps one line for each receipt and settlement, as the joins repeat a
    // receipt for every settlement row: a receipt of 200 with three such rows must add 200, not
    // 600. The sum is limited to the settlement of the offset itself, so an offset not settled yet
    // shows 0. The outer DISTINCT merges a receivable set against several titles, but it still
    // shows twice when its offsets were settled with different amounts.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ DISTINCT TR.DATA_VENCIMENTO, TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, I.CIFRA, TR.MORA_DIARIA, TR.MULTA,\n"
        "       TR.VALOR, NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, SYSDATE) VALOR_ABERTO,\n"
        "       NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM (SELECT DISTINCT RF.SEQUENCIAL_RECEBIMENTO_FATURA, RF.VALOR_LIQUIDO, TTR.SEQUENCIAL_TITULO_RECEBER,\n"
        "                                                        TRP.ID_TRANSACAO_LIQUIDACAO\n"
        "                                          FROM NORVA_FIN.RECEBIMENTO_FATURA RF\n"
        "                                          JOIN NORVA_FIN.TRANSACAO_TITULO_RECEBER TTR ON TTR.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA\n"
        "                                          JOIN NORVA_FIN.TRANSACAO_RECEBER_PAGAR TRP ON TRP.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA\n"
        "                                          JOIN NORVA_FIN.TRANSACAO_BAIXAS_EFETUADAS TB ON TB.ID_TRANSACAO_LIQUIDACAO = TRP.ID_TRANSACAO_LIQUIDACAO) R\n"
        "             WHERE R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
        "               AND R.ID_TRANSACAO_LIQUIDACAO = NC.ID_TRANSACAO_LIQUIDACAO), 0) VALOR_COMPENSADO\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO NC\n"
        "  JOIN NORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = NC.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = TR.CODIGO_INDICE\n"
        " WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY TR.DATA_VENCIMENTO");
}

// The advance and contract titles of the supplier group in the company group tied to the
// invoice whose value is above what is already used, with what is left to offset.
QString Ressarcimento()
{
    // Take a title of 1000 with 300 used by invoices, 50 offset and 100 refunded, 80 of the refund
    // still open. VALOR_SALDO is the full 1000, USADO 400, SALDO_ADIANTAMENTO 920, and
    // SALDO_COMPENSAR 1000 - 450 - 80 = 470. The total is taken after the filters, so it adds up
    // only the rows shown and repeats on each. The supplier may match by its own registration, its
    // head office or a sister branch; the company likewise by itself, its parent or other
    // branches.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ X.*, SUM(X.SALDO_COMPENSAR) OVER () TOTAL_SALDO_COMPENSAR FROM (\n"
        "SELECT Y.CODIGO_EMPRESA, Y.SEQUENCIAL_TITULO_PAGAR, Y.CODIGO_FORNECEDOR, Y.SEQUENCIAL_NOTA_ENTRADA, Y.ID_ADIANTAMENTO_FORNECEDOR,\n"
        "       Y.VALOR VALOR_SALDO, Y.VALOR - Y.RESSARCIMENTO_ABERTO SALDO_ADIANTAMENTO,\n"
        "       Y.VALOR_ABERTO - Y.RESSARCIMENTO_ABERTO SALDO_COMPENSAR\n"
        "  FROM (SELECT TP.CODIGO_EMPRESA, TP.SEQUENCIAL_TITULO_PAGAR, TP.CODIGO_FORNECEDOR, TP.SEQUENCIAL_NOTA_ENTRADA, AF.ID_ADIANTAMENTO_FORNECEDOR,\n"
        "               TP.VALOR,\n"
        "               (SELECT NVL(SUM(VN.VALOR_PAGO), 0) FROM NORVA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
        "                 + NVL(NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0) USADO,\n"
        "               TP.VALOR - ((SELECT NVL(SUM(VN.VALOR_PAGO), 0) FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
        "                             WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
        "                           + NVL(NORVA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(TP.SEQUENCIAL_TITULO_PAGAR), 0)\n"
        "                           + NVL(NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0)) VALOR_ABERTO,\n"
        "               NVL((SELECT SUM(NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER, SYSDATE))\n"
        "                      FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
        "                     WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO\n"
        "          FROM NORVA_FIN.TITULO_PAGAR TP\n"
        "          LEFT JOIN NORVA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
        "          JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR\n"
        "         WHERE TP.ORIGEM IN ('A', 'T')\n"
        "           AND TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "           AND EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
        "           AND (F.CGC = :CGC_FORNECEDOR\n"
        "                OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)\n"
        "                OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM NORVA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CGC_FORNECEDOR)\n"
        "                OR F.CGC_MATRIZ = :CGC_FORNECEDOR)\n"
        "           AND (TP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL FI\n"
        "                                          WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "                                             OR FI.CODIGO_EMPRESA IN (SELECT FI2.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI2\n"
        "                                                                       WHERE FI2.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))) Y\n"
        " WHERE Y.VALOR > Y.USADO) X\n"
        " WHERE X.SALDO_COMPENSAR > 0");
}

// ---- the title grid -------------------------------------------------------------------------

// Every title of the invoice: its advances and contract titles are unlinked, the others deleted.
QString ExcluirTitulos()
{
    // The two halves cannot meet: the first takes titles tied to the invoice that no invoice uses
    // through VENCIMENTOS_NOTA, the second those used by this one. An advance or contract title (A
    // or T) survives and loses only its link and this invoice's use of it, leaving what other
    // invoices use. Titles are handled by due date. The block does not commit, so an error part of
    // the way leaves the outcome to the caller's transaction.
    return QStringLiteral(
        "BEGIN\n"
        "  FOR R IN (SELECT /*PRG #1754*/ V.SEQUENCIAL_TITULO_PAGAR, V.ORIGEM, V.DATA_VENCIMENTO FROM NORVA_FIN.V_TITULO_PAGAR V\n"
        "             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "               AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VX WHERE VX.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)\n"
        "            UNION ALL\n"
        "            SELECT V.SEQUENCIAL_TITULO_PAGAR, V.ORIGEM, V.DATA_VENCIMENTO FROM NORVA_FIN.V_TITULO_PAGAR V\n"
        "              JOIN NORVA_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
        "             WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "             ORDER BY 3) LOOP\n"
        "    IF R.ORIGEM IN ('A', 'T') THEN\n"
        "      UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = R.SEQUENCIAL_TITULO_PAGAR;\n"
        "      DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = R.SEQUENCIAL_TITULO_PAGAR\n"
        "         AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA;\n"
        "    ELSE\n"
        "      DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = R.SEQUENCIAL_TITULO_PAGAR;\n"
        "    END IF;\n"
        "  END LOOP;\n"
        "END;");
}

// For a single title, which itself stays. Both steps belong together: with only the first the
// invoice would still count the amount used, with only the second the title would still point to
// the invoice. The second also asks for the supplier, so a row kept under another supplier is not
// removed.
QString DesvinculaTitulo()
{
    return QStringLiteral(
        "BEGIN\n"
        "  UPDATE /*PRG #1754*/ NORVA_FIN.Titulo_Pagar SET sequencial_nota_entrada = NULL WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar;\n"
        "  DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE sequencial_nota_entrada = :sequencial_nota_entrada\n"
        "     AND codigo_fornecedor = :codigo_fornecedor AND sequencial_titulo_pagar = :sequencial_titulo_pagar;\n"
        "END;");
}

// The parameters carry the p_ names of the call, unlike most statements here, and are bound under
// those names.
QString AtualizaImpostoTitulo()
{
    return QStringLiteral(
        "BEGIN\n"
        "  norva_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto(:p_sequencial_nota_entrada, :p_seq_tributacao_entrada, :p_codigo_empresa);\n"
        "END;");
}

// ---- the cost distribution ------------------------------------------------------------------

QString ValidaAlteracaoDistribuicao()
{
    // A row means the change is blocked. The distribution row is tied to the items only by invoice
    // and commitment, so it is enough that one item was distributed to the same commitment,
    // whatever its cost object or value.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NC.ID_NOTA_ENTRADA_CUSTO FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
        " WHERE NC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NC.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
        "                WHERE O.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_EMPENHO = NC.CODIGO_EMPENHO)");
}

// The user is the database session's, so nothing has to be bound. Null flags come back as 0, while
// a user with no employee row gives an empty result; LePermissao keeps these two cases apart.
QString PermissaoDistribuicao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE_EXCLUIR_DISTRIB_FIN, NVL(ALTERAR_DISTRIBUICAO, 0) ALTERAR_DISTRIBUICAO\n"
        "  FROM NORVA_RH.FUNCIONARIO WHERE USERNAME = USER");
}

// The accounts of the invoice's company, or of a company of which it is a branch.
#define EMPRESAS_DA_CONTA(cc)                                                                                                              \
    "(" cc ".CODIGO_EMPRESA = :CODIGO_EMPRESA OR " cc ".CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI "          \
    "WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
// The extra condition by the invoice's reference kind: an account of the referred invoices' cost
// rows (1), the stock-expense account of an item's material group (2), or none.
#define CONDICAO_REFERENCIADA(cc)                                                                                                          \
    "   AND (NVL(:referenciada, 0) NOT IN (1, 2)\n"                                                                                       \
    "        OR (:referenciada = 1 AND " cc ".CODIGO_CONTA_CONTABIL IN (SELECT RC.CODIGO_CONTA_CONTABIL FROM NORVA_MAT.NOTA_ENTRADA_CUSTO RC\n" \
    "              JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.NOTA_ENTRADA_RELACIONADA = RC.SEQUENCIAL_NOTA_ENTRADA\n"                  \
    "             WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))\n"                                                        \
    "        OR (:referenciada = 2 AND " cc ".CODIGO_CONTA_CONTABIL IN (SELECT G.CONTA_DESPESA_ESTOQUE FROM NORVA_MAT.GRUPO_CONTA_CONTABIL G\n" \
    "              JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_GRUPO = G.CODIGO_GRUPO\n"                                                          \
    "              JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"                                             \
    "             WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND G.CODIGO_EMPRESA = :CODIGO_EMPRESA)))\n"

QString ObjetoCustoEmpenhoUnificado()
{
    // The commitment's code is also the account's code, which ties the two. The cost object must
    // be active and granted to the session user's employee record, and the account must have no
    // accounts below it. The outer join to the account's own cost objects restricts nothing;
    // whether the account accepts the object is asked by ObjetoCustoConta. The shared conditions
    // are macros because QStringLiteral needs one literal at compile time, built here by joining
    // neighbouring strings, which a function could not supply.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ O.CODIGO_OBJETO_CUSTO\n"
        "  FROM NORVA_GER.OBJETO_CUSTO O\n"
        "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = :CODIGO_EMPENHO\n"
        "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
        "                                                    AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        " WHERE O.ATIVO = 1\n"
        "   AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = CC.CONTA)\n"
        "   AND " EMPRESAS_DA_CONTA("CC") "\n"
        "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
        CONDICAO_REFERENCIADA("CC"));
}

// Used without the unified chart. The pair must be registered for exactly this company, without
// the step up to a parent company that the account statements take, and the cost object must be
// granted to the session user's employee record.
QString ObjetoCustoEmpenho()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ EC.CODIGO_OBJETO_CUSTO\n"
        "  FROM NORVA_GER.EMPENHO_CONTA EC\n"
        "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
        "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER\n"
        " WHERE EC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\n"
        "   AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
        "   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// No row means the group's type is neither D nor I, or the commitment has no group;
// Q_DistribuicaoCustoBeforePost refuses both with the same message.
QString GrupoEmpenho()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ G.TIPO FROM NORVA_GER.EMPENHO E\n"
        "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
        " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND G.TIPO IN ('D', 'I')");
}

// POSSUI_FILHOS is returned and not filtered on, so that the caller can tell an account that does
// not exist for the company from one that is not of the last level, each with its own message.
QString ContaContabilNota()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS\n"
        "  FROM NORVA_FIS.CONTA_CONTABIL CC\n"
        " WHERE CC.CONTA = :CONTA\n"
        "   AND " EMPRESAS_DA_CONTA("CC"));
}

// A cost object taken out of use stops being accepted even while it is still on the account's
// list. A null cost object finds nothing.
QString ObjetoCustoConta()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
        "  JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO\n"
        " WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1");
}

// Joins commitment and account by their common code and applies the same company and reference
// conditions as ObjetoCustoEmpenhoUnificado, but looks at no cost object and no user. With
// reference kind 1, an account absent from the cost rows of the related invoices gives no row even
// if it is otherwise valid; with kind 0 or null the same account is found.
QString EmpenhoFinanceiroConta()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ E.CODIGO_EMPENHO\n"
        "  FROM NORVA_GER.EMPENHO E\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
        " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
        "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
        "   AND " EMPRESAS_DA_CONTA("CC") "\n"
        "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
        CONDICAO_REFERENCIADA("CC"));
}

#undef EMPRESAS_DA_CONTA
#undef CONDICAO_REFERENCIADA

// The quoted names keep their case and accent as column titles. The value the search returns is
// put in the field that Edit2Exit reads as the table's id.
QString TabelasRateio()
{
    return QStringLiteral("SELECT /*PRG #1754*/ id_tabela_rateio \"Tabela\", descricao \"Descrição\" FROM NORVA_GER.TABELA_RATEIO");
}

// An id without a table gives no row, and Edit2Exit then leaves the description empty.
QString DescricaoTabelaRateio()
{
    return QStringLiteral("SELECT /*PRG #1754*/ DESCRICAO FROM NORVA_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :ID_TABELA_RATEIO");
}

// The rows are made by the package from the table and the invoice's key, so the sharing out of the
// value is not done in this program. It does not commit; SpeedButton3Click runs it through
// ExecutaTransacao.
QString IncluiTabelaRateio()
{
    return QStringLiteral(
        "BEGIN\n"
        "  norva_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada);\n"
        "END;");
}

// The list is kept by hand: a statement added above is missing from it until its name is written
// here as well. ComplementoTitulo is left out because it gives the name of a procedure and not the
// text of a statement.
QStringList Todas()
{
    return {VerificaTransportadora(), GeraTituloPagar(), GeraCustoTituloPagar(), AprovaPrimeiraParcela(), ImpostosRetidosSemTitulo(),
            ValorVinculado(), ValorVinculadoSemImposto(), ValorRetido(), UtilizaCompensacao(), ValorAbertoReceber(),
            EmpresaLocalParametros(), EmpresaLocalCobranca(), ClienteFornecedor(), EspecieCategoriaUsuario(), EspecieDefaultUsuario(),
            Empenho(), ParametrosFinanceiro(), TaxaDescontoContratual(), ComplementoTituloEmpresa(), CustoTituloOrdemCompra(),
            VencimentoOrdensCompra(), VencimentoMinimo(), VencimentoBoletins(), CompensacaoInseridaTitulo(), CompensacaoDoTitulo(),
            CompensacaoCopiaTitulo(), RateioItem(), CategoriaObjetoCustoItem(), TituloExiste(), VinculaAdiantamento(), ValorUsadoAdiantamento(), TituloCompensacaoDialogo(),
            CompensacaoInclusao(), TitulosCompensados(), Ressarcimento(), ExcluirTitulos(), DesvinculaTitulo(),
            AtualizaImpostoTitulo(), ValidaAlteracaoDistribuicao(), PermissaoDistribuicao(), ObjetoCustoEmpenhoUnificado(),
            ObjetoCustoEmpenho(), GrupoEmpenho(), ContaContabilNota(), ObjetoCustoConta(), EmpenhoFinanceiroConta(), TabelasRateio(),
            DescricaoTabelaRateio(), IncluiTabelaRateio()};
}

} // namespace NotaEntradaFinanceiroSQL
