// The purchase-invoice detail window's statements. Each carries the window's change tag.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"

namespace NotaEntradaDetalheSQL {

// The company's sales parameters, with the finance one that lets receivables be offset.
QString Parametros()
{
    // The outer join keeps the sales row when the finance table has none for the company, and NVL
    // then reports 0, so the switch is never null. A company without a sales row yields no row at
    // all.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ VP.*, NVL(FP.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA\n"
        "  FROM NORVA_VEN.PARAMETROS VP\n"
        "  LEFT JOIN NORVA_FIN.PARAMETROS FP ON FP.CODIGO_EMPRESA = VP.CODIGO_EMPRESA\n"
        " WHERE VP.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// SELECIONADO is a constant 0 added to each row rather than a stored column, so every item starts
// unselected after each load.
QString ItemEntrada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ I.*, 0 SELECIONADO\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
}

// The key breaks ties between titles due on the same day, which keeps their order the same from
// one load to the next.
QString TituloPagar()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.*\n"
        "  FROM NORVA_FIN.TITULO_PAGAR T\n"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
}

// There is no ORDER BY, so nothing may depend on the order in which the rows arrive.
QString OrdemCompraEntregue()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ OC.*\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC\n"
        " WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// The chain of outer joins keeps a link row even when its order, property or breeder can't be
// found; the descriptive columns are then null. The breeder's name is read from the entity row,
// with PECUARISTA only bridging to it. Of these columns, the insert and update below write just
// the three of the link table.
QString OrdCompAnimais()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NOG.*, E.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, OCG.VALOR_TOTAL\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO NOG\n"
        "  LEFT JOIN NORVA_PEC.ORDEM_COMPRA_GADO OCG ON OCG.ID_ORDEM_COMPRA_GADO = NOG.ID_ORDEM_COMPRA_GADO\n"
        "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OCG.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN NORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = PR.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PE.ID_ENTIDADE\n"
        " WHERE NOG.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY NOG.ID_NOTA_ENTRADA_ORD_COMP_GADO");
}

// The key is a bind here, so the caller must have obtained it before running the insert.
QString OrdCompAnimaisInclusao()
{
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)\n"
        "VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO)");
}

// The key is itself among the columns set, so the row has to be found by the value it had before
// the edit. Changing key 10 to 12 binds 12 to the plain name and 10 to the OLD_ one.
QString OrdCompAnimaisAlteracao()
{
    return QStringLiteral(
        "UPDATE NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO\n"
        "   SET ID_NOTA_ENTRADA_ORD_COMP_GADO = :ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
        "       ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
        " WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO");
}

// Takes the same OLD_ key as the update and removes only the link, leaving the cattle order's own
// row alone.
QString OrdCompAnimaisExclusao()
{
    return QStringLiteral(
        "DELETE FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO");
}

// The account of a commitment for the invoice's company or a company it is a branch of,
// with its cost-centre switch and linked cost objects (the one object when there is one).
QString ContaContabil()
{
    // The account is matched by its CONTA being equal to the commitment code. With no linked cost
    // object, possui_objeto_custo is 0 and the object code is null; with one, the count is 1 and
    // its code and description are filled; with three, the count is 3 and both are null again, so
    // the count tells the two null cases apart. HAVING without GROUP BY makes the subquery return
    // no row unless exactly one link exists, which leaves the outer join unmatched.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ E.CODIGO_EMPENHO codigo_empenho, NVL(C.POSSUI_CENTRO_CUSTO, 0) possui_centro_custo,\n"
        "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) possui_objeto_custo,\n"
        "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
        "            THEN (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "                   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END codigo_objeto_custo,\n"
        "       C.CODIGO_CONTA_CONTABIL codigo_conta_contabil, C.CONTA conta, O.DESCRICAO descricao\n"
        "  FROM NORVA_GER.EMPENHO E\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO\n"
        "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O\n"
        "    ON O.CODIGO_OBJETO_CUSTO = (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "                                 WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
        "                                HAVING COUNT(*) = 1)\n"
        " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
        "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");
}

QString NumeroNFe()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO_NOTA) NUMERO_NOTA FROM DUAL");
}

// The second half adds a null entry, so the list can offer a blank choice. Oracle sorts nulls last
// in ascending order, which puts it after the states.
QString UF()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ UF FROM NORVA_MAT.ESTADO\n"
        "UNION\n"
        "SELECT NULL UF FROM DUAL\n"
        " ORDER BY 1");
}

// A null switch reads as 0, but an unknown category gives no row, so the caller must handle an
// empty result separately.
QString ValidarEmissaoCompra()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(C.VALIDAR_EMISSAO_ORDEM_COMPRA, 0) VALIDAR_EMISSAO_ORDEM_COMPRA\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
}

// Only CONTRATO_DESPESA and REALIZAR_APONTAMENTO_RET_REM have null turned into 0; the other flags
// come back exactly as stored.
QString CategoriaFlags()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ CF.OBRIGATORIO_ORDEM_COMPRA, CF.SOLICITAR_BOLETIM_OCORRENCIA, CF.VALIDA_COMISSAO, CF.VALIDA_COMISSAO_COMPRA,\n"
        "       CF.VALIDA_FECHAMENTO_FRETE_COMPRA, CF.NOTA_COMPLEMENTO, CF.OBRIGATORIO_TITULO_PAGAR, CF.EFD_REGISTROC100,\n"
        "       CF.EXIGE_ORDEM_ABASTECIMENTO, NVL(CF.CONTRATO_DESPESA, 0) CONTRATO_DESPESA,\n"
        "       NVL(CF.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA CF\n"
        " WHERE CF.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
}

QString CategoriaImpressao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ IMPRIME_NOTA_DEVOLUCAO, NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
}

// The condition of the lookup: active categories, and of those that list their users only
// the connected user's.
QString CategoriaPermitida()
{
    // USER is the database session's user, so the answer depends on the connection and not on a
    // bind. An empty result means the category is unknown, inactive or not granted to that user. A
    // null UTILIZA_PERMISSAO_USUARIO satisfies neither branch and so also excludes the category.
    // PesquisaCategoria repeats these conditions; change both together, or the search will offer
    // categories that this check refuses.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.DESCRICAO, T.NOTA_COMPLEMENTO\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
        " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
        "   AND T.ATIVA = 1\n"
        "   AND (T.UTILIZA_PERMISSAO_USUARIO = 0\n"
        "        OR (T.UTILIZA_PERMISSAO_USUARIO = 1\n"
        "            AND EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "                         WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA AND U.USUARIO = USER)))");
}

// Unlike the lookup, this does not filter by active state or user, so a category already stored on
// an invoice still loads after being deactivated.
QString Categoria()
{
    // When the document model has a series format, the default series is padded through it: series
    // 1 with a format of 000 becomes 001. LTRIM drops the leading blank that TO_CHAR reserves for
    // the sign. TO_NUMBER raises an error on a non-numeric series, so a format belongs only on
    // models whose series is a number. Without a model, the series is null.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ C.*, MDE.CODIGO CODIGO_MODELO_DOCUMENTO_EFD, MDE.DESCRICAO DESC_MODELO_DOCUMENTO_EFD,\n"
        "       CASE WHEN MDE.FORMATO_SERIE IS NOT NULL\n"
        "            THEN (SELECT LTRIM(TO_CHAR(TO_NUMBER(EF.SERIE_PADRAO), EF.FORMATO_SERIE))\n"
        "                    FROM NORVA_FIS.MODELO_DOCUMENTO_EFD EF WHERE EF.ID_MODELO_DOCUMENTO_EFD = MDE.ID_MODELO_DOCUMENTO_EFD)\n"
        "            ELSE MDE.SERIE_PADRAO END SERIE_PADRAO\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MDE ON MDE.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
}

// The quoted aliases keep their accents and mixed case, so code that reads these columns by name
// must use them exactly as written.
QString PesquisaCategoria()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
        " WHERE T.ATIVA = 1\n"
        "   AND (T.UTILIZA_PERMISSAO_USUARIO = 0\n"
        "        OR (T.UTILIZA_PERMISSAO_USUARIO = 1\n"
        "            AND EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "                         WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA AND U.USUARIO = USER)))\n"
        " ORDER BY T.DESCRICAO");
}

// The inner join means an invoice not linked to an electronic document returns no row rather than
// a null status.
QString SituacaoNfe()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ N.SITUACAO \n"
        "  FROM NORVA_NFE.NOTA_FISCAL N\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
        " WHERE NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// A null ATIVO reads as 0, while a missing group gives no row.
QString GrupoWorkflow()
{
    return QStringLiteral("SELECT /*PRG #1754*/ NVL(ATIVO, 0) ATIVO FROM NORVA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1");
}

// The largest number this company used in the species and series, over its outgoing
// invoices and the incoming ones it numbered itself.
QString UltimoNumeroDevolucao()
{
    // Both halves feed one maximum: with 120 as the highest outgoing number and 118 as the highest
    // own incoming one, the result is 120. MAX without GROUP BY always returns one row, holding
    // null when the series has no number yet. Each bind name appears in both halves and needs the
    // same value in each.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ MAX(NUMERO) NUMERO\n"
        "  FROM (SELECT NS.NOTA_SAIDA NUMERO FROM NORVA_MAT.NOTA_SAIDA NS\n"
        "         WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NS.ESPECIE = :ESPECIE AND NS.SERIE = :SERIE\n"
        "        UNION ALL\n"
        "        SELECT NE.NOTA_ENTRADA NUMERO FROM NORVA_MAT.NOTA_ENTRADA NE\n"
        "         WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NE.ESPECIE = :ESPECIE AND NE.SERIE = :SERIE AND NE.ORIGEM = 'D')");
}

// FOR UPDATE holds the company's parameter row until the transaction ends, so a second session
// running this statement waits. Run before UltimoNumeroDevolucao in the same transaction, it keeps
// two sessions from both reading 120 and both taking 121. A commit between the two steps would
// release the lock too early.
QString BloqueiaNumeracao()
{
    return QStringLiteral("SELECT /*PRG #1754*/ CODIGO_EMPRESA FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA FOR UPDATE");
}

// Any returned row means the number is taken; an empty result means it is free. The last condition
// leaves out the invoice being checked, so saving it again does not clash with itself. That key
// must not be null: a comparison with null is never true, and the incoming half would then find
// nothing.
QString NumeroUsado()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ 1 USADO FROM NORVA_MAT.NOTA_SAIDA NS\n"
        " WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NS.ESPECIE = :ESPECIE AND NS.SERIE = :SERIE AND NS.NOTA_SAIDA = :NOTA_ENTRADA\n"
        "UNION ALL\n"
        "SELECT 1 USADO FROM NORVA_MAT.NOTA_ENTRADA NE\n"
        " WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NE.ESPECIE = :ESPECIE AND NE.SERIE = :SERIE AND NE.ORIGEM = 'D'\n"
        "   AND NE.NOTA_ENTRADA = :NOTA_ENTRADA AND NE.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA");
}

// SERIE_FORMATADA is null when either the format or the default series is missing, which is why
// the raw series is returned beside it. The model is found by its CODIGO, not by the id that
// Categoria joins on.
QString EspecieSerie()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ EF.ESPECIE_PADRAO, EF.SERIE_PADRAO, EF.FORMATO_SERIE,\n"
        "       CASE WHEN EF.FORMATO_SERIE IS NOT NULL AND EF.SERIE_PADRAO IS NOT NULL\n"
        "            THEN LTRIM(TO_CHAR(TO_NUMBER(EF.SERIE_PADRAO), EF.FORMATO_SERIE)) END SERIE_FORMATADA\n"
        "  FROM NORVA_FIS.MODELO_DOCUMENTO_EFD EF\n"
        " WHERE EF.CODIGO = :CODIGO");
}

// Returns the same session user that the category permission conditions compare against.
QString UsuarioBanco()
{
    return QStringLiteral("select /*PRG #1754*/ user from dual");
}

// COUNT returns one row even for an invoice without taxation, so the test is on the value being 0
// and not on an empty result.
QString TemTributacaoEntrada()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QTDE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// This is a PL/SQL block and returns no rows. Its bind is named sequencial_nota, as in the other
// two package calls below, unlike the SEQUENCIAL_NOTA_ENTRADA of the queries.
QString GeraTributacaoItem()
{
    return QStringLiteral("BEGIN /*PRG #1754*/ norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota); END;");
}

// Several taxation rows sharing an operation code collapse into one, so the result lists each code
// once, in ascending order.
QString NaturezasTributacao()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ DISTINCT codigo_natureza_operacao FROM NORVA_MAT.tributacao_entrada\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY 1");
}

QString GeraItemEntrada()
{
    return QStringLiteral("BEGIN /*PRG #1754*/ norva_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota); END;");
}

QString GeraCustoNotaFrete()
{
    return QStringLiteral("BEGIN /*PRG #1754*/ norva_mat.pkg_nota_entrada_custo.Gera_Custo_Nota_Frete(:sequencial_nota); END;");
}

} // namespace NotaEntradaDetalheSQL

namespace NotaEntradaDetalheSQL {

// Net weight of an item: its quantity in KG; else boxes (or quantity) times the product's
// unit weight when the product is not measured by expedition; else its quantity. The tare
// counts once per item, whatever its quantity.
QString PesoNota()
{
    // The KG test comes first, so a quantity already in kilograms is never multiplied by the unit
    // weight. For 10 boxes of a 5 kg product not measured by expedition, net is 50; with 4
    // packages of 0.5, a packaging weight of 1 and a collective one of 2, tare is 5 and gross is
    // 55. Items whose material has no product are dropped by the inner join. A null net weight
    // leaves the item out of both sums, tare included. An invoice without items gives 0 for both.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(X.PESO_LIQUIDO_ITEM), 0) PESO_LIQUIDO_NOTA,\n"
        "       NVL(SUM(X.PESO_LIQUIDO_ITEM + X.TARA_ITEM), 0) PESO_BRUTO_NOTA\n"
        "  FROM (SELECT CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE\n"
        "                    WHEN P.APURACAO_QUANTIDADE_EXPEDIDA = 0 THEN NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE) * P.PESO_LIQUIDO\n"
        "                    ELSE I.QUANTIDADE END PESO_LIQUIDO_ITEM,\n"
        "               NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0) + NVL(P.EMBALAGEM_COLETIVA, 0) TARA_ITEM\n"
        "          FROM NORVA_MAT.ITEM_ENTRADA I\n"
        "          JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "          JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "          LEFT JOIN NORVA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM\n"
        "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X");
}

// EXISTS counts an item once however many composition rows its product has: three components still
// add 1. A product with ROMANEIO_COMPOSICAO at 0 counts only if it has a composition, and one with
// null does not count.
QString ItensCompostos()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QTD\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
        "  JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND (P.ROMANEIO_COMPOSICAO = 1\n"
        "        OR (P.ROMANEIO_COMPOSICAO = 0\n"
        "            AND EXISTS (SELECT 1 FROM NORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)))");
}

// Counts the component rows that have a stock account entry, where both the component's material
// and the invoice item's material are products. The EXISTS tests keep several stock entries from
// inflating the count. No column of TIPO_ITEM_EFD is read, but its inner join still excludes
// materials without an item type.
QString DecomposicaoItemComposto()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ COUNT(*) QTD\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA_COMPOSTO IC\n"
        "  JOIN NORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = IC.SEQUENCIAL_ITEM_ENTRADA\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
        "  JOIN NORVA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
        " WHERE IC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE CC WHERE CC.SEQUENCIAL_MATERIAL = IC.SEQUENCIAL_ESTOQUE)\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.PRODUTO PI WHERE PI.CODIGO_MATERIAL = I.CODIGO_MATERIAL)");
}

// SUM skips null values and NVL covers the case with nothing to add, so an invoice without items
// still gives one row of zeros.
QString SomasItens()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(VALOR_ICMS_ST), 0) VALOR_ICMS_ST, NVL(SUM(VALOR_FRETE), 0) VALOR_FRETE,\n"
        "       NVL(SUM(VALOR_IMPOSTO_IMPORTACAO), 0) VALOR_IMPOSTO_IMPORTACAO, NVL(SUM(QBCMONORETEN), 0) QBCMONORETEN,\n"
        "       NVL(SUM(VICMSMONORETEN), 0) VICMSMONORETEN\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

} // namespace NotaEntradaDetalheSQL
