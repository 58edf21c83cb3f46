/*
 * Supplies the Oracle SQL texts behind the entry-invoice item: look-ups of the invoice, category,
 * material, warehouse and supplier, search lists, and two deletes. The functions only return text,
 * so the caller runs it, binds the parameters and deals with an empty result. They share no state
 * and can be called in any order. Bind names and column aliases are the contract with the callers,
 * so renaming one here means changing every place that binds or reads it. PesquisaMaterial alone
 * assembles its text from its arguments; the others return a fixed one.
 */
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"

namespace NotaEntradaItemSQL {

// The complement invoices of invoice ne: those whose complemented number and series are
// ne's and whose supplier (the customer on a return) is the partner.
QString NFComplementar()
{
    // NE is the starting invoice and NE2 the complements found. The bound :devolucao, not the
    // category's flag, decides which partner column is compared with :cli_for: 0 takes the
    // supplier, anything else, null included, takes the customer. The selected cod_cli_for follows
    // the flag of NE2's own category instead. A null number or series never satisfies the
    // equality, so such an invoice matches nothing.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA, NE2.SERIE, NE2.CODIGO_FORNECEDOR,\n"
        "       NE2.CODIGO_CLIENTE,\n"
        "       DECODE(NVL(C.DEVOLUCAO, 0), 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) cod_cli_for, NVL(C.DEVOLUCAO, 0) devolucao\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.NOTA_ENTRADA NE2, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        "   AND NE.CODIGO_EMPRESA = :empresa\n"
        "   AND NE2.nota_complemento = NE.NOTA_ENTRADA\n"
        "   AND NE2.serie_complemento = NE.SERIE\n"
        "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE2.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "   AND DECODE(:devolucao, 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) = :cli_for\n"
        " ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA");
}

// The invoice that complement ne2 complements.
QString NFOrigem()
{
    // The mirror of NFComplementar: NE2 is now the starting complement and NE the invoice
    // returned. If NE2 holds complement number 500 and series 1, the rows are the invoices
    // numbered 500 of series 1 whose partner is :cli_for. The category, and so cod_cli_for and
    // devolucao, is that of NE.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE, NE.CODIGO_FORNECEDOR,\n"
        "       NE.CODIGO_CLIENTE,\n"
        "       DECODE(NVL(C.DEVOLUCAO, 0), 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) cod_cli_for, NVL(C.DEVOLUCAO, 0) devolucao\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA NE2, NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        "   AND NE2.CODIGO_EMPRESA = :empresa\n"
        "   AND NE.NOTA_ENTRADA = NE2.nota_complemento\n"
        "   AND NE.SERIE = NE2.serie_complemento\n"
        "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "   AND DECODE(:devolucao, 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) = :cli_for\n"
        " ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA");
}

QString NFItem()
{
    // The invoice's amounts are aliased with the suffix _nota to keep them apart from the item
    // columns that I.* brings in. A material entered on several lines of the invoice gives one row
    // per line, in line order, with the same header values repeated.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ NE.codigo_indice, NE.data_emissao, NE.codigo_empresa, NE.total_produtos total_produtos_nota,\n"
        "       NE.descontos descontos_nota, NE.despesas_acessorias despesas_acessorias_nota, NE.frete frete_nota, I.*\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.ITEM_ENTRADA I\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND NE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
        "   AND I.CODIGO_MATERIAL = :codigo_material\n"
        " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
}

// Rounds in the database, so the result follows Oracle's rule for NUMBER, half away from zero:
// 2.345 with 2 places gives 2.35, and -2.345 gives -2.35. Negative places round left of the
// decimal point. It gives exactly one row, whose value is null if either parameter is null.
QString Redonda() { return QStringLiteral("select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual "); }

// Only an expression, not a statement: it has to be placed in a query over a table that has the
// Devolucao column. A null flag counts as 0, not a return.
QString DevolucaoCategoria() { return QStringLiteral("nvl(Devolucao,0)"); }

// The stored function's text result, read as a one-row query.
QString UnidadeCompra()
{
    // The quotes keep the alias in mixed case; without them Oracle would name the column RESULT.
    return QStringLiteral("SELECT /*PRG #1757*/ NORVA_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) \"Result\" FROM DUAL");
}

QString Unidade()
{
    // Lists just the units the material has a conversion row for. Its own stock unit is not added
    // here, so a material without conversions gives an empty list.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
        "  FROM NORVA_MAT.UNIDADE_MEDIDA U, NORVA_MAT.CONVERSAO_UNIDADE C\n"
        " WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA\n"
        "   AND C.CODIGO_MATERIAL = :MATERIAL\n"
        " ORDER BY U.CODIGO_UNIDADE_MEDIDA");
}

QString Categoria()
{
    // Only POSSUI_REGIME_ESPECIAL has null turned into 0. The other flags come as stored, so
    // whoever reads them has to allow for null.
    return QStringLiteral(
        "SELECT /*PRG# 1757*/ CONTROLE_PATRIMONIAL, operacao_controle_patrimonial, SOLICITAR_BOLETIM_OCORRENCIA, NOTA_COMPLEMENTO,\n"
        "       IMPORTACAO, NOTA_TRANSFERENCIA_ICMS, NVL(POSSUI_REGIME_ESPECIAL,0)POSSUI_REGIME_ESPECIAL\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

QString CategoriaCompleta()
{
    // Selects every column, so a reader can use any field of the category by name without a change
    // here, but depends on the table keeping those names.
    return QStringLiteral("select /*PRG #1757*/ * from norva_mat.categoria_nota_entrada\n"
                          "where sequencial_categoria_entrada = :sequencial_categoria_entrada");
}

QString ObjetoCustoItemCategoria()
{
    // The parameter here is :categoria_entrada, not the :sequencial_categoria_entrada that the
    // neighbouring category queries bind.
    return QStringLiteral("Select /*PRG #1757*/ objeto_custo_item_nota_entrada from norva_mat.categoria_nota_entrada c\n"
                          " where c.sequencial_categoria_entrada = :categoria_entrada");
}

QString UtilizaQuantidadeCaixa()
{
    return QStringLiteral(" select /*PRG #1757*/ utiliza_quantidade_caixa from norva_mat.categoria_nota_entrada \n"
                          "  where sequencial_categoria_entrada = :sequencial_categoria_entrada   ");
}

QString TipoMaterial()
{
    // APLICACAO_DIRETA comes as stored and may be null; AplicacaoDiretaMaterial reads the same two
    // columns with null as 0.
    return QStringLiteral("SELECT /*PRG #1757*/ TIPO_MATERIAL, APLICACAO_DIRETA\n"
                          "  FROM NORVA_MAT.MATERIAL \n"
                          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ");
}

// The lowest credit base and type a CFOP allows, with their descriptions; no row when it allows
// neither.
QString BaseCreditoCFOP()
{
    // The two inner left joins multiply rows: a CFOP with 2 bases and 3 types gives 6, which the
    // MINs reduce to one. Each minimum is taken on its own, so the base and the type need not come
    // from related records. An aggregate without GROUP BY returns a row even for an unknown CFOP,
    // with both codes null, and the outer WHERE is what removes it. The outer left joins keep a
    // code that has no description.
    return QStringLiteral("SELECT /*PRG# 6775*/ X.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
                          "       X.CODIGO_TIPO_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
                          "  FROM (SELECT MIN(BCC.CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO, MIN(T.CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO\n"
                          "          FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
                          "          LEFT JOIN NORVA_FIS.TIPO_CREDITO_CFOP T ON T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
                          "          LEFT JOIN NORVA_FIS.BASE_CREDITO_CFOP BCC ON BCC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
                          "         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) X\n"
                          "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = X.CODIGO_BASE_CREDITO\n"
                          "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = X.CODIGO_TIPO_CREDITO\n"
                          " WHERE X.CODIGO_BASE_CREDITO IS NOT NULL OR X.CODIGO_TIPO_CREDITO IS NOT NULL\n"
                          " ORDER BY X.CODIGO_BASE_CREDITO, X.CODIGO_TIPO_CREDITO");
}

QString FormatoICMSSTRetido()
{
    // The first SELECT adds a row with a null code ahead of the view's formats, so a list filled
    // from this also offers having no format. The row is there even when the view returns nothing.
    return QStringLiteral("SELECT /*PRG #1757*/ NULL CODIGO, '' DESCRICAO FROM DUAL\n"
                          "UNION ALL\n"
                          "SELECT F.CODIGO, F.DESCRICAO FROM NORVA_FIS.VW_FORMATO_ICMS_ST_RETIDO F");
}

// The item's distribution rows by the triple that ties them to it; a row without a
// commitment is not listed.
// The item's distribution rows; a row without a commitment is not listed. The order shown is
// the fleet order (its opening date), else the maintenance order (its description).
QString ObjetoCustoEmpenho()
{
    // The join to EMPENHO is an inner one and drops rows without a commitment; the (+) joins keep
    // rows lacking a cost object, asset or service order. NUM_OS_SERVICO prefers the fleet order:
    // fleet 80 with maintenance 12 shows 80, and maintenance 12 alone shows 12. The filter is
    // material, warehouse and invoice, not the item's own key, so two lines of an invoice with the
    // same material and warehouse see the same rows.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_MATERIAL, O.CODIGO_ALMOXARIFADO,\n"
        "       O.CODIGO_OBJETO_CUSTO, O.CODIGO_EMPENHO, O.VALOR, O.ID_BEM, O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL,\n"
        "       O.NUM_OS_MANUTENCAO_INDUSTRIAL, O.QUANTIDADE_OS_MANUTENCAO, O.NUM_OS_FROTAS,\n"
        "       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, E.DESCRICAO DESCRICAO_EMPENHO, B.DESCRICAO DESCRICAO_BEM, B.CODIGO_BEM,\n"
        "       NVL(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO,\n"
        "       SUBSTR(NVL(TO_CHAR(OSF.DATA_ABERTURA, 'DD/MM/YYYY'), OSM.DESCRICAO_ORDEM_SERVICO), 1, 255) DESC_ORDEM_SERVICO\n"
        "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, NORVA_GER.EMPENHO E, NORVA_GER.OBJETO_CUSTO OC, NORVA_FIS.BEM B,\n"
        "       NORVA_FRO.ORDEM_SERVICO OSF, NORVA_MAN.ORDEM_SERVICO OSM\n"
        " WHERE E.CODIGO_EMPENHO = O.CODIGO_EMPENHO\n"
        "   AND OC.CODIGO_OBJETO_CUSTO(+) = O.CODIGO_OBJETO_CUSTO\n"
        "   AND B.ID_BEM(+) = O.ID_BEM\n"
        "   AND OSF.SEQUENCIAL_ORDEM_SERVICO(+) = O.NUM_OS_FROTAS\n"
        "   AND OSM.SEQUENCIAL_ORDEM_SERVICO(+) = O.NUM_OS_MANUTENCAO_INDUSTRIAL\n"
        "   AND O.CODIGO_MATERIAL = :MATERIAL\n"
        "   AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
        "   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA");
}

QString SeriePlaca()
{
    // The sorting sits in the inner query because Oracle assigns ROWNUM before the ORDER BY of the
    // same level. Keys 40, 57 and 61 are thus numbered 1, 2 and 3. SEQ is only a position: once 40
    // is deleted, 57 becomes 1, so a row must be identified by ID_ITEM_ENTRADA_BEM. The (+) keeps
    // rows not yet tied to an asset.
    return QStringLiteral("SELECT /*PRG #1757*/ ROWNUM SEQ, X.*\n"
                          "  FROM (SELECT IB.ID_ITEM_ENTRADA_BEM, B.CODIGO_BEM, IB.SEQUENCIAL_ITEM_ENTRADA, IB.ID_BEM, IB.NUMERO_SERIE,\n"
                          "               IB.NUMERO_PLACA_REGISTRO\n"
                          "          FROM NORVA_MAT.ITEM_ENTRADA_BEM IB, NORVA_FIS.BEM B\n"
                          "         WHERE B.ID_BEM(+) = IB.ID_BEM\n"
                          "           AND IB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                          "         ORDER BY IB.ID_ITEM_ENTRADA_BEM) X");
}

// The answer is whether a row comes back, not its value. The parameter is :P_CODIGO_MATERIAL, with
// a prefix the other material queries do not use.
QString ExisteMaterial() { return QStringLiteral("SELECT 1 FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL"); }

QString SituacaoMaterial()
{
    // The codes PesquisaMaterial translates are D for unblocked and B for blocked. No row means
    // that the material does not exist.
    return QStringLiteral("SELECT /*PRG #1757*/ SITUACAO FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString DadosMaterial()
{
    // One row per material, even without a fiscal classification, thanks to the (+). The extras
    // are scalar subqueries, which Oracle rejects if they return two rows: ROWNUM = 1, MIN and MAX
    // each hold them to one. MIN(1) is 1 when some composition exists and null when none does,
    // which NVL makes 0. Both descriptions come from products on the occurrence report of
    // :V_SEQ_NOTA_ENTRADA, and the export one also needs the product in a container of that
    // report's order. Without such a report they are null, while the other columns are still
    // filled.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.DESTACA_IPI_BASE_CALCULO_ICMS, M.ID_CLASSIFICACAO_FISCAL,\n"
        "       NORVA.SO_NUMERO(CF.CODIGO_NCM) NCM, CF.CODIGO_NCM,\n"
        "       NVL((SELECT MIN(1) FROM NORVA_VEN.COMPOSICAO C, NORVA_VEN.PRODUTO PR\n"
        "             WHERE C.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND PR.CODIGO_MATERIAL = M.CODIGO_MATERIAL), 0) POSSUI_COMPOSICAO,\n"
        "       (SELECT PT.DESCRICAO_EXPORTACAO\n"
        "          FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BODI, NORVA_VEN.BOLETIM_OCORRENCIA_DEV BOD, NORVA_VEN.PRODUTO PT\n"
        "         WHERE BODI.ID_BOLETIM_OCORRENCIA_DEV = BOD.ID_BOLETIM_OCORRENCIA_DEV\n"
        "           AND BOD.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA\n"
        "           AND PT.SEQUENCIAL_PRODUTO = BODI.SEQUENCIAL_PRODUTO\n"
        "           AND PT.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "           AND EXISTS (SELECT 1 FROM NORVA_VEN.CONTAINER_PRODUTO CP\n"
        "                        WHERE CP.SEQUENCIAL_PEDIDO = BOD.SEQUENCIAL_PEDIDO AND CP.SEQUENCIAL_PRODUTO = PT.SEQUENCIAL_PRODUTO)\n"
        "           AND ROWNUM = 1) DESC_EXPORTACAO,\n"
        "       (SELECT PT.DESCRICAO_FATURAMENTO\n"
        "          FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BODI, NORVA_VEN.BOLETIM_OCORRENCIA_DEV BOD, NORVA_VEN.PRODUTO PT\n"
        "         WHERE BODI.ID_BOLETIM_OCORRENCIA_DEV = BOD.ID_BOLETIM_OCORRENCIA_DEV\n"
        "           AND BOD.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA\n"
        "           AND PT.SEQUENCIAL_PRODUTO = BODI.SEQUENCIAL_PRODUTO\n"
        "           AND PT.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "           AND ROWNUM = 1) DESCRICAO_FATURAMENTO,\n"
        "       NVL((SELECT MAX(P.INDICE_MISTURA) FROM NORVA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL), 0) INDICE_MISTURA,\n"
        "       M.CODIGO_PRODUTO_ANP\n"
        "  FROM NORVA_MAT.MATERIAL M, NORVA_FIS.CLASSIFICACAO_FISCAL CF\n"
        " WHERE CF.ID_CLASSIFICACAO_FISCAL(+) = M.ID_CLASSIFICACAO_FISCAL\n"
        "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString IvaMaterial()
{
    // All or nothing: one null among the five IVA fields suppresses the row, so a reader never
    // gets a partly filled set. A rate of 0 is not null and still counts as filled.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA\n"
        "  FROM NORVA_MAT.MATERIAL\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "   AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL AND IVA_INCISO IS NOT NULL\n"
        "   AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL");
}

QString AlmoxarifadoMaterialEmpresa()
{
    // Gives a row only when the material's own warehouse belongs to the company. No row therefore
    // means either no warehouse or one of another company.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ NVL(M.CODIGO_ALMOXARIFADO, -1) CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.MATERIAL M, NORVA_MAT.V_ALMOXARIFADO A\n"
        " WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
        "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString AlmoxarifadoEstoque()
{
    // Takes the lowest-numbered warehouse where the material has active stock, among those of the
    // company or of no company. With active stock in 7 and 3 the result is 3. Failing that, it
    // falls back to the material's own warehouse, whose company is not tested here. An existing
    // material always gives a row, but the value is null when neither source has a warehouse.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO)\n"
        "                            FROM NORVA_MAT.ESTOQUE E, NORVA_MAT.V_ALMOXARIFADO A\n"
        "                           WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "                             AND E.ATIVO = '1'\n"
        "                             AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
        "                             AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA OR A.CODIGO_EMPRESA IS NULL)),\n"
        "                M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString DescontoAutomatico()
{
    // PARAMETRO_MATERIAIS has no join to the material: the company alone selects it, and its
    // values are attached to each product row. A product counts only if its unit equals the
    // material's. There is no row when no such product exists or the company has no parameters.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ P.SUBSTITUICAO_PIS_COFINS, PM.DESCONTO_AUTOMATICO_CUSTO, PM.PERCENTUAL_DESCONTO_CUSTO\n"
        "  FROM NORVA_VEN.PRODUTO P, NORVA_MAT.MATERIAL M, NORVA_MAT.PARAMETRO_MATERIAIS PM\n"
        " WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "   AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA\n"
        "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
        "   AND PM.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

QString LoteMaterial()
{
    // The columns of TipoMaterial plus the lot and expiry flag. All of them come as stored, so
    // null is possible.
    return QStringLiteral("SELECT /*PRG #1757*/ UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, APLICACAO_DIRETA\n"
                          "  FROM NORVA_MAT.MATERIAL\n"
                          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

// Builds the material search from up to five pieces, and their order matters since each continues
// the SQL before it. Bind :CODIGO_FORNECEDOR only when comFornecedor is true; the text has no such
// parameter otherwise.
QString PesquisaMaterial(bool comFornecedor, bool soBoletim)
{
    QString sql = QStringLiteral("SELECT /*PRG #1757*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\",\n");
    // This column uses the alias MF, which only the supplier branch of the FROM below declares, so
    // both tests must stay on the same flag.
    if (comFornecedor) sql += QStringLiteral("       MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\",\n");
    // The product is outer-joined in both branches, so a material without one is listed with an
    // empty product code, and one with two products appears twice. A status other than D or B
    // shows as null.
    sql += QStringLiteral(
        "       P.CODIGO_PRODUTO \"Código Produto\",\n"
        "       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') \"Situação\"\n");
    if (comFornecedor) {
        // The NVL lets through materials with no supplier link at all. For supplier 10, a material
        // without links compares 10 with 10 and is listed, one linked only to supplier 20 is
        // dropped, and one linked to both appears once, through its link to 10.
        sql += QStringLiteral(
            "  FROM NORVA_MAT.MATERIAL M, NORVA_VEN.PRODUTO P, NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
            " WHERE P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL\n"
            "   AND MF.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL\n"
            "   AND NVL(MF.CODIGO_FORNECEDOR, :CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n");
    } else {
        sql += QStringLiteral("  FROM NORVA_MAT.MATERIAL M, NORVA_VEN.PRODUTO P\n"
                              " WHERE P.CODIGO_MATERIAL(+) = M.CODIGO_MATERIAL\n");
    }
    // Can simply be appended because both branches above already end inside a WHERE. It keeps
    // materials having a product on some occurrence report, not on a particular one, and EXISTS
    // avoids repeating a material that is on several.
    if (soBoletim)
        sql += QStringLiteral(
            "   AND EXISTS (SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, NORVA_VEN.PRODUTO BP\n"
            "                WHERE BP.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO AND BP.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n");
    // The text ends inside the WHERE with no ORDER BY, so further AND conditions can still be
    // added after it.
    return sql;
}

QString MaterialFornecedor()
{
    // Translates a supplier's own code into the material. The code has meaning only together with
    // the supplier, hence both conditions. Both tables are inner-joined, so an unlinked code gives
    // no row.
    return QStringLiteral(
        "SELECT /*PRG #1757*/ M.NOME, M.CODIGO_MATERIAL\n"
        "  FROM NORVA_MAT.MATERIAL M, NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        " WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        "   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR");
}

QString AlmoxarifadoMaterial()
{
    // The material's own warehouse with no company test, unlike AlmoxarifadoMaterialEmpresa. It
    // may be null.
    return QStringLiteral("SELECT /*PRG #1757*/ Codigo_Almoxarifado FROM NORVA_MAT.Material \n"
                          "WHERE Codigo_Material = :cod_material ");
}

QString FatorConversao()
{
    // The factor is worked out by the stored function; selecting it from Dual gives exactly one
    // row to read.
    return QStringLiteral("SELECT /*PRG #1757*/ norva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual");
}

QString SequencialProduto()
{
    // A material can have several products. The ORDER BY makes the first row the lowest key, so a
    // caller reading only that row gets the same product each time.
    return QStringLiteral("SELECT /*PRG #1757*/ SEQUENCIAL_PRODUTO FROM NORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL "
                          "ORDER BY SEQUENCIAL_PRODUTO");
}

QString PesquisaAlmoxarifado()
{
    // Offers only warehouses of exactly this company where the material has active stock. A
    // warehouse without a company is left out here, although AlmoxarifadoEstoque accepts it.
    return QStringLiteral("SELECT /*PRG #1757*/ A.nome \"Nome\", A.Codigo_Almoxarifado \"Código\"\n"
                          "  FROM NORVA_MAT.v_Almoxarifado A, NORVA_MAT.estoque E\n"
                          " WHERE A.Codigo_Almoxarifado = E.Codigo_Almoxarifado\n"
                          "   AND A.Codigo_Empresa = :empresa\n"
                          "   AND E.ativo = 1\n"
                          "   AND E.codigo_material = :codigo_material");
}

QString AplicacaoDiretaMaterial()
{
    // A null flag reads as 0, so the caller can test it as a number. An unknown material still
    // gives no row, not a 0.
    return QStringLiteral("SELECT /*PRG #1757*/ NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA, TIPO_MATERIAL\n"
                          "  FROM NORVA_MAT.MATERIAL\n"
                          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString ItemCompraAprovado()
{
    // An order is matched by number and year together, as the number alone does not identify it.
    // Several approved lines give several rows, so the test is whether the result is empty. One
    // approved line of the material in an order tied to the invoice is enough.
    return QStringLiteral("SELECT /*PRG #1757*/ 1 EXISTE\n"
                          "  FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE V, NORVA_MAT.ITEM_COMPRA IC\n"
                          " WHERE IC.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA\n"
                          "   AND IC.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA\n"
                          "   AND IC.APROVADO = 1\n"
                          "   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                          "   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Run by the item's save (not at the click that unticks direct application), inside the
// save's own transaction: hence no COMMIT of its own.
QString ExcluiDistribuicaoItem()
{
    // Uses the same three keys as ObjetoCustoEmpenho, so it removes the rows listed there, and
    // also those without a commitment, which that list leaves out. Another line of the invoice
    // with the same material and warehouse shares these rows and loses them too. Deleting nothing
    // is not an error.
    return QStringLiteral("Begin\n"
                          "Delete /*PRG #1757*/ norva_mat.objeto_custo_item_entrada\n"
                          "WHERE sequencial_nota_entrada = :sequencial_nota\n"
                          "  AND codigo_material = :codigo_material\n"
                          "  AND codigo_almoxarifado = :codigo_almoxarifado;\n"
                          "End;");
}

QString DescontoOutrosItens()
{
    // Sums the discounts of the invoice's other items. With items 1, 2 and 3 holding 10, 5 and
    // null, item 1 gives 5. A key of 0 stands for an item not yet saved, excludes nothing and
    // gives 15. If no other item exists, SUM still returns one row, but with null, which the
    // caller must read as 0.
    return QStringLiteral("SELECT  SUM(coalesce(i.valor_desconto_item,0)) desconto FROM norva_mat.item_entrada i \n"
                          "WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada\n"
                          "and ((i.sequencial_item_entrada <> :sequencial_item_entrada) OR (:sequencial_item_entrada = 0))");
}

QString ExcluiCiapItem()
{
    // Removes the CIAP rows tied to the item's own key, so other lines of the same material keep
    // theirs. The block does not commit: the delete stands or falls with the caller's transaction.
    return QStringLiteral("BEGIN /*PRG #1757*/\n"
                          "  DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n"
                          "END;");
}

} // namespace NotaEntradaItemSQL
