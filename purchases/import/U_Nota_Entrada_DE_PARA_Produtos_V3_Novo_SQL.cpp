/*
 * Builds the Oracle SQL text with which a supplier's XML document is loaded, mapped to the
 * company's materials and tax codes, and saved; nothing here runs a statement. Parts that vary,
 * such as an extra condition or the list of order keys, are chosen by the arguments, while values
 * travel through named markers, so marker and column names form a contract with the calling code.
 * The functions keep no state in C++. Two of them read lists from NORVA.CLAUSULA_IN, told apart by
 * key, and those rows must be in place before the statements run. The save statements take the
 * sequence number of an invoice, which must therefore be known first.
 */
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/ImportacaoSQL.h"

namespace ImportacaoXmlSQL {

// The issuer's entity as the second and third forms read it (the engine's statement with the
// framing).
QString Fornecedor(bool porCodigo) { return ImportacaoSQL::EntidadeEmitente(true, porCodigo); }

// The invoice header of this form: the freight's cities, the transport modality and the
// expense contract after the columns every form writes.
QString InsereNotaEntrada()
{
    return ImportacaoSQL::InsereNotaEntrada({"ORIGEM_FRETE", "DESTINO_FRETE", "ID_MODALIDADE_TRANSPORTE", "ID_CONTRATO", "VENCIMENTO_PARCELA"});
}

QString FormatoST()
{
    // The first row has a null ID and serves as the "nothing chosen" entry. INDICE exists for the
    // sort: ORDER BY 1 applies to the whole union and keeps that row on top.
    return QStringLiteral(
        "SELECT 0 INDICE, CAST(NULL AS NUMBER) ID, '' DESCRICAO FROM DUAL\n"
        "UNION ALL SELECT 1, 1, 'ICMS Retido por ST' FROM DUAL\n"
        "UNION ALL SELECT 2, 2, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento' FROM DUAL\n"
        " ORDER BY 1");
}

// Looks for one access key among both entry and exit invoices of a company. UNION ALL keeps a hit
// from each side, marked E or S, so a key present in both tables gives two rows. The second half
// has its own markers, chave_acesso2 and codigo_empresa2, which need the same values as the first
// pair. For an entry the model code comes from the invoice and then from its category; for an exit
// it comes from the electronic invoice and then from the order category, with rownum = 1 holding
// that subquery to a single row.
QString BuscaNotaEntradaSaida()
{
    return QStringLiteral(
        "SELECT 'E' tipo, 'Entrada' tipo_doc, ne.sequencial_nota_entrada sequencial_nota, ne.especie, ne.serie,\n"
        "       ne.nota_entrada documento, ne.data_emissao, ne.valor_total,\n"
        "       nvl((SELECT m.codigo FROM norva_fis.modelo_documento_efd m WHERE m.id_modelo_documento_efd = ne.id_modelo_documento_efd),\n"
        "           (SELECT m.codigo FROM norva_fis.modelo_documento_efd m WHERE m.id_modelo_documento_efd = c.id_modelo_documento_efd)) codigo_modelo_documento,\n"
        "       ne.chave_acesso_nfe, ne.situacao\n"
        "  FROM norva_mat.nota_entrada ne\n"
        "  JOIN norva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada\n"
        " WHERE ne.chave_acesso_nfe = :chave_acesso AND ne.codigo_empresa = :codigo_empresa\n"
        "UNION ALL\n"
        "SELECT 'S' tipo, 'Saida' tipo_doc, ns.sequencial_nota_saida sequencial_nota, ns.especie, ns.serie,\n"
        "       ns.nota_saida documento, ns.data_emissao, ns.valor_total,\n"
        "       nvl((SELECT nf.modelo FROM norva_nfe.nota_fiscal nf WHERE nf.chave_acesso = ns.chave_acesso_nfe AND rownum = 1),\n"
        "           (SELECT cp.modelo_documento FROM norva_ven.categoria_pedido cp WHERE cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido)) codigo_modelo_documento,\n"
        "       ns.chave_acesso_nfe, ns.situacao\n"
        "  FROM norva_mat.nota_saida ns\n"
        " WHERE ns.chave_acesso_nfe = :chave_acesso2 AND ns.codigo_empresa = :codigo_empresa2");
}

// The supplier group's advance and contract titles still open in the company, its branches,
// its head office and the head office's other branches, less those this import has already
// taken (NORVA.CLAUSULA_IN 1).
QString TituloAdiantamento()
{
    // The open value is the title's value less what was used, compensated and reimbursed: 1000
    // with 300, 200 and 100 leaves 400, and a title that comes to 0 is not listed. Each deduction
    // is wrapped in NVL because one null would make the whole difference null and drop the title.
    // RESSARCIMENTO_ABERTO is returned but not deducted. The left join keeps titles that have no
    // advance record, with an empty OC. The IS NOT NULL inside the NOT IN list matters: a single
    // null there would make the test unknown and empty the result.
    return QString::fromUtf8(
        "SELECT /*PRG 1766*/ X.*, X.VALOR - X.USADO - X.COMPENSADO - X.RESSARCIDO VALOR_ABERTO\n"
        "  FROM (SELECT TP.CODIGO_EMPRESA, TP.SEQUENCIAL_TITULO_PAGAR, TP.DATA_EMISSAO, TP.NUMERO_TITULO, TP.DATA_VENCIMENTO, TP.VALOR,\n"
        "               TP.DATA_BAIXA, TP.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, TP.ORIGEM, TP.SEQUENCIAL_NOTA_ENTRADA,\n"
        "               DECODE(TP.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos', 'P', 'Previsões') DESCRICAO_ORIGEM,\n"
        "               DECODE(TP.SITUACAO_APROVACAO, 'A', 1, 0) SITUACAO_APROVACAO,\n"
        "               CASE WHEN NVL(AF.ANO_ORDEM_COMPRA, 0) <> 0 AND NVL(AF.NUMERO_ORDEM_COMPRA, 0) <> 0\n"
        "                    THEN AF.ANO_ORDEM_COMPRA || '/' || AF.NUMERO_ORDEM_COMPRA END OC,\n"
        "               AF.ANO_ORDEM_COMPRA, AF.NUMERO_ORDEM_COMPRA,\n"
        "               NVL((SELECT SUM(VN.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
        "                     WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) USADO,\n"
        "               NVL(NORVA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(TP.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,\n"
        "               NVL(NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIDO,\n"
        "               NVL((SELECT SUM(NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER, SYSDATE))\n"
        "                      FROM NORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
        "                     WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO\n"
        "          FROM NORVA_FIN.TITULO_PAGAR TP\n"
        "          JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR\n"
        "          LEFT JOIN NORVA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
        "         WHERE TP.ORIGEM IN ('A', 'T')\n"
        "           AND TP.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT C.NUMERO FROM NORVA.CLAUSULA_IN C WHERE C.CHAVE = 1 AND C.NUMERO IS NOT NULL)\n"
        "           AND (F.CGC = :CGC_FORNECEDOR\n"
        "                OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)\n"
        "                OR F.CGC IN (SELECT F3.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CGC_FORNECEDOR)\n"
        "                OR F.CGC_MATRIZ = :CGC_FORNECEDOR)\n"
        "           AND (TP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
        "                OR TP.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM NORVA_FIS.FILIAL FI\n"
        "                                          WHERE FI.CODIGO_EMPRESA IN (SELECT FI2.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI2\n"
        "                                                                       WHERE FI2.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))) X\n"
        " WHERE ((NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN2 WHERE VN2.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR)\n"
        "         AND X.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
        "        OR X.VALOR > X.USADO + X.RESSARCIDO)\n"
        "   AND X.VALOR - X.USADO - X.COMPENSADO - X.RESSARCIDO > 0\n"
        " ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA");
}

// A printed storage-remittance exit invoice of that number, to the supplier's own entity as
// customer, with an item of the material.
QString NotaRemessa()
{
    // Customer and supplier are matched through the entity they share, since their own codes are
    // unrelated keys here. The material is tested with EXISTS so that an invoice carrying it on
    // several item lines still comes back once.
    return QStringLiteral(
        "SELECT NS.SEQUENCIAL_NOTA_SAIDA\n"
        "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
        "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
        " WHERE NS.NOTA_SAIDA = :NOTA_SAIDA AND NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1\n"
        "   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
        "                 JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "                WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL)");
}

QString EmpresaAlmoxarifado()
{
    // The company can be null: Almoxarifado treats warehouses of this same view without a company
    // as usable by any company.
    return QStringLiteral("SELECT CODIGO_EMPRESA FROM NORVA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
}

// Applies the same conditions as NotaRemessa without the invoice number, so a number picked from
// this list also passes that check. Keep the two in step when either changes. The quoted aliases
// become the column names of the result, and DATA_SAIDA has to stay in the select list because
// Oracle sorts a DISTINCT query only by selected expressions.
QString PesquisaNotaRemessa()
{
    return QStringLiteral(
        "SELECT DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n"
        "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
        "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
        " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
        "                 JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "                WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL)\n"
        " ORDER BY NS.DATA_SAIDA");
}

QString FornecedorEntidadeCnpj()
{
    // One entity may have several supplier records; the sort puts the lowest code first, so a
    // reader of the first row gets a repeatable answer. The document number is compared as stored,
    // with no change to its punctuation.
    return QStringLiteral(
        "SELECT F.CODIGO_FORNECEDOR, E.UF FROM NORVA_MAT.FORNECEDOR F\n"
        "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        " WHERE E.CPF_CNPJ = :CPF_CNPJ ORDER BY F.CODIGO_FORNECEDOR");
}

// Gives the document's unit back only when the material has a conversion registered for it;
// otherwise the material's main unit takes its place. With a main unit of KG and a conversion for
// CX, a document unit of "cx" yields CX when maiuscula is set, while without it "cx" matches
// nothing and yields KG. A material whose SITUACAO is not D gives no row at all.
QString MaterialGrade(bool maiuscula, bool boletim)
{
    // The unit is needed twice, in the test and in the result, and each place has its own marker.
    // Both must be bound to the same value, or the statement would test one unit and return
    // another.
    const QString unidade = maiuscula ? QStringLiteral("UPPER(:UNIDADE)") : QStringLiteral(":UNIDADE");
    const QString unidade2 = maiuscula ? QStringLiteral("UPPER(:UNIDADE2)") : QStringLiteral(":UNIDADE2");
    return QStringLiteral(
               "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRINCIPAL,\n"
               "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_MAT.CONVERSAO_UNIDADE CU\n"
               "                           JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = CU.UNIDADE_MEDIDA_CONVERSAO\n"
               "                          WHERE CU.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND CU.UNIDADE_MEDIDA_CONVERSAO = ")
           + unidade + QStringLiteral(")\n            THEN ") + unidade2
           + QStringLiteral(
               " ELSE M.CODIGO_UNIDADE_MEDIDA END CODIGO_UNIDADE_MEDIDA\n"
               "  FROM NORVA_MAT.V_MATERIAL M\n"
               " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.SITUACAO = 'D'\n")
           + (boletim ? QString::fromLatin1(ImportacaoSQL::kMaterialDoBoletim) : QString());
}

// Each case needs its own bindings. OrdemDireta takes the order keys, the material and
// CODIGO_EMPRESA; OrdemComSolicitacao takes the order keys and the material but no company;
// SemOrdem ignores the orders and takes the markers of Almoxarifado. The two order cases can
// return a row for each matching order line, so a material found in two listed orders may come
// back twice.
QString AlmoxarifadoMaterial(TSituacaoAlmoxarifado situacao, bool atualizacao, int ordens)
{
    // Orders are compared as text made of year, slash and number, so order 15 of 2024 has to be
    // bound as 2024/15, without padding.
    const QString chaves = ImportacaoSQL::ChavesOrdens(ordens);
    // In the first case, type A on the order line gives 1, E gives 0 and anything else falls back
    // to the material's flag. The refresh joins the warehouse with a left join and tests the
    // company on the order instead, so a material without a warehouse still returns its row, with
    // a null company.
    switch (situacao) {
    case TSituacaoAlmoxarifado::OrdemDireta:
        // The order lines say whether the material is applied at once; the warehouse is the
        // material's own, a warehouse of the company (the refresh: of an order of the company).
        return QStringLiteral(
                   "SELECT CASE I.tipo_aplicacao WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE M.aplicacao_direta END APLICACAO_DIRETA,\n"
                   "       M.CODIGO_ALMOXARIFADO")
               + (atualizacao ? QStringLiteral(", A.CODIGO_EMPRESA\n") : QStringLiteral("\n"))
               + QStringLiteral(
                   "  FROM NORVA_MAT.ITEM_COMPRA I\n"
                   "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n")
               + (atualizacao ? QStringLiteral(
                                    "  JOIN NORVA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
                                    "  LEFT JOIN NORVA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n")
                              : QStringLiteral("  JOIN NORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"))
               + QStringLiteral(" WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (") + chaves
               + (atualizacao ? QStringLiteral(")\n   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA") : QStringLiteral(")\n   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The query starts from the material and the order keys stand in the join condition, not in
    // WHERE, so a row comes back even when no listed order has the material. A line whose request
    // has type 2 gives 1; a line with another type, or with no request at all, gives 0. In the
    // refresh the company is that of the order, and is null when there is no line.
    case TSituacaoAlmoxarifado::OrdemComSolicitacao:
        // The purchase request of the order line decides; without a line the material's own.
        return QStringLiteral(
                   "SELECT CASE WHEN I.ID_ITEM_COMPRA IS NULL THEN M.APLICACAO_DIRETA WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA,\n"
                   "       NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO")
               + (atualizacao ? QStringLiteral(", O.CODIGO_EMPRESA\n") : QStringLiteral("\n"))
               + QStringLiteral(
                   "  FROM NORVA_MAT.MATERIAL M\n"
                   "  LEFT JOIN NORVA_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                   "        AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (")
               + chaves
               + QStringLiteral(
                   ")\n"
                   "  LEFT JOIN NORVA_MAT.SOLICITACAO_COMPRA S ON S.id_item_compra = I.ID_ITEM_COMPRA\n")
               + (atualizacao ? QStringLiteral(
                                    "  LEFT JOIN NORVA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n")
                              : QString())
               + QStringLiteral(" WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    // Leaves the switch for the statement below, which needs no order.
    case TSituacaoAlmoxarifado::SemOrdem:
        break;
    }
    // The material's own warehouse when it is one of the company's; else the lowest of the
    // company's (or of no company's) holding its stock; else its own.
    const QString base = Almoxarifado();
    if (!atualizacao) return base;
    // The refresh wraps the base query and reads its two columns by name, so renaming them in
    // Almoxarifado breaks this text. The company is fetched by a subquery in the select list,
    // which gives null for a warehouse that the view lacks and keeps the row.
    return QStringLiteral("SELECT X.CODIGO_ALMOXARIFADO, X.APLICACAO_DIRETA,\n"
                          "       (SELECT A.CODIGO_EMPRESA FROM NORVA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = X.CODIGO_ALMOXARIFADO) CODIGO_EMPRESA\n"
                          "  FROM (")
           + base + QStringLiteral(") X");
}

QString NumeroOrdem()
{
    return QStringLiteral(
        "SELECT Numero_Ordem FROM NORVA_MAT.ORDEM_COMPRA WHERE ano_ordem_compra = :ano_ordem_compra AND Numero_Ordem_Compra = :Numero_Ordem_Compra");
}

// The request is reached through the purchase process of the order, not through the order's own
// lines as AlmoxarifadoMaterial does. A request tied to a line of another order in the same
// process therefore counts too. The result is an existence test and may hold several rows.
QString SolicitacaoAplicacaoDireta(int ordens)
{
    return QStringLiteral(
               "SELECT 1 FROM NORVA_MAT.ORDEM_COMPRA O\n"
               "  JOIN NORVA_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = O.ANO_PROCESSO AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
               "  JOIN NORVA_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = S.ID_ITEM_COMPRA\n"
               " WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (")
           + ImportacaoSQL::ChavesOrdens(ordens)
           + QStringLiteral(
               ")\n"
               "   AND S.TIPO = 2 AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL AND O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
}

QString OrdensDaClausula()
{
    // Grouping by the text returns an order once even if it stands under both keys. Key 1 of the
    // same table holds the titles already taken, which TituloAdiantamento reads, so the key filter
    // keeps the lists apart.
    return QStringLiteral("SELECT CARACTER ORDEM_COMPRA FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (98, 99) GROUP BY CARACTER");
}

// The save learns the supplier's code in its digits (NORVA.SO_NUMERO): the document's code is
// found in that form too, a code stored as typed first.
QString MaterialFornecedor()
{
    // For a document code of "AB-123" both "AB-123" and "123" are looked up, and the sort puts the
    // row stored exactly as typed ahead of the digits-only one. The first row is thus the
    // preferred match. Several suppliers can share the CGC, so the supplier of the match is
    // returned with it.
    return QStringLiteral(
        "SELECT MF.CODIGO_MATERIAL, M.ID_CLASSIFICACAO_FISCAL, MF.CODIGO_FORNECEDOR\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        " WHERE MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)\n"
        "   AND MF.CODIGO_MATERIAL_FORNECEDOR IN (:CODIGO_MATERIAL_FORNECEDOR, NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR))\n"
        " ORDER BY CASE WHEN MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR THEN 0 ELSE 1 END");
}

// The rates follow the company's regime: a null or 1 in INCIDENCIA_TRIB_PIS_COFINS takes the
// non-cumulative pair, any other value the cumulative one. OPERACAO is tested in the join so that
// a mapping without a matching situation still returns its target code, with null rates.
QString PISCofinsPara()
{
    return QStringLiteral(
        "SELECT D.CODIGO_ST_PIS_COFINS_PARA,\n"
        "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS,1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,\n"
        "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS,1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT\n"
        "  FROM NORVA_MAT.DEPARA_ST_PIS_COFINS D\n"
        "  LEFT JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = D.CODIGO_ST_PIS_COFINS_PARA AND S.OPERACAO = 'E'\n"
        "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " WHERE D.CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

QString UltimoLancamentoIpi()
{
    return QStringLiteral(
        "SELECT IE.SITUACAO_TRIBUTARIA_IPI\n"
        "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
        "  JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE IE.CODIGO_MATERIAL = :CODIGO_MATERIAL AND IE.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
        "   AND NE.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
}

// Also serves as the base of AlmoxarifadoMaterial when there is no order. If the material's
// warehouse 5 belongs to another company and its stock records are in 7 and 9 of this one, the
// answer is 7; MIN over no records gives null, which lets the outer choice fall back to 5. A stock
// record counts whatever its quantity. Both company markers need the same value.
QString Almoxarifado()
{
    return QStringLiteral(
        "SELECT NVL((SELECT A.CODIGO_ALMOXARIFADO FROM NORVA_MAT.V_ALMOXARIFADO A\n"
        "             WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA),\n"
        "           NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM NORVA_MAT.ESTOQUE E\n"
        "                  JOIN NORVA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
        "                 WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA2 OR A.CODIGO_EMPRESA IS NULL)),\n"
        "               M.CODIGO_ALMOXARIFADO)) CODIGO_ALMOXARIFADO,\n"
        "       M.APLICACAO_DIRETA\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

// The bound unit is upper-cased before the comparison, so "cx" finds a conversion stored as CX.
// ConversaoMaterial compares the unit exactly as bound.
QString FatorConversao()
{
    return QStringLiteral(
        "SELECT FATOR_CONVERSAO FROM NORVA_MAT.V_CONVERSAO_UNIDADE\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = UPPER(:UNIDADE_MEDIDA_CONVERSAO)");
}

QString ConversaoMaterial()
{
    return QStringLiteral(
        "SELECT 1 FROM NORVA_MAT.CONVERSAO_UNIDADE\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
}

// The situation the mapping's row gives, read as a number as the row's check reads it: the
// stored three-digit code compared by its value, so a CT-e's "00" finds "000".
QString SituacaoTributariaNumero()
{
    // TO_NUMBER is applied to the stored column, so the codes in the table have to be numeric; one
    // with letters would make the statement fail when it is converted.
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_ICMS, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO TIPO_REDUCAO_ICMS\n"
        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE TO_NUMBER(CODIGO_SITUACAO_TRIBUTARIA) = :SITUACAO_ICMS");
}

// Compares the code as text, so the value must have the stored form: "00" does not find "000"
// here, unlike in SituacaoTributariaNumero.
QString SituacaoTributaria()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_ICMS, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO TIPO_REDUCAO_ICMS\n"
        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO_ICMS");
}

QString SituacaoIpi()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
        " WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI AND OPERACAO = 'E'");
}

// Takes the non-cumulative rate and turns to the cumulative one only when the first is null; a
// stored 0 counts as a rate and is kept. The company's regime plays no part, in contrast to
// PISCofinsPara.
QString SituacaoPisCofins()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO,\n"
        "       NVL(ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO) ALIQ_PIS, NVL(ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) ALIQ_COFINS\n"
        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
        " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS AND OPERACAO = 'E'");
}

// At most one extra condition is added, and porRegra wins: when it is set, restringeEscopo has no
// effect. The caller binds DIGITO or TIPO_NATUREZA only when the flags put that marker in. With
// DIGITO 1, code 1102 passes and 2102 does not.
QString CfopCandidato(bool porRegra, bool restringeEscopo)
{
    QString s = QStringLiteral(
        "SELECT 1 FROM NORVA_MAT.NATUREZA_OPERACAO\n"
        " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO AND OPERACAO = 'E'");
    if (porRegra) s += QStringLiteral("\n   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO");
    else if (restringeEscopo) s += QStringLiteral("\n   AND TIPO_NATUREZA = :TIPO_NATUREZA");
    return s;
}

QString ExcecaoUfCfop()
{
    return QStringLiteral(
        "SELECT 1 FROM NORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP WHERE UF = :UF AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
}

QString CreditoCategoria()
{
    // Null flags are read as 0, so a category that was never configured gives no credit.
    return QStringLiteral(
        "SELECT nvl(credita_ipi,0) credita_ipi, nvl(credita_icms,0) credita_icms FROM norva_mat.categoria_nota_entrada\n"
        " WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada");
}

QString UnidadeMedida()
{
    // Returns the code as stored, so "kg" comes back as KG; an unknown unit gives no row.
    return QStringLiteral("SELECT codigo_unidade_medida FROM norva_mat.unidade_medida WHERE codigo_unidade_medida = UPPER(:unidade)");
}

QString EstoqueAlmoxarifado()
{
    return QStringLiteral(
        "SELECT 1 FROM NORVA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND CODIGO_MATERIAL = :CODIGO_MATERIAL");
}

QString OrdemCompraGado()
{
    // The key is drawn from the sequence inside the insert, so running it twice for the same pair
    // attempts a second link with a new key.
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)\n"
        "VALUES (NORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO)");
}

// OPERACAO is wrapped in NVL because comparing null with R is unknown in SQL, which would leave
// bulletins without an operation untouched. For a bulletin marked R the statement succeeds but
// updates no row.
QString BoletimOcorrencia(bool marcaNota)
{
    return QStringLiteral("UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        + (marcaNota ? QStringLiteral(", NOTA_ENTRADA = 1") : QString())
        + QStringLiteral("\n WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND NVL(OPERACAO, ' ') <> 'R'");
}

// Once linked, a title no longer counts as unattached in TituloAdiantamento and is offered again
// only while its value exceeds what was used and reimbursed. An earlier link is overwritten.
QString VinculaAdiantamento()
{
    return QStringLiteral(
        "UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

// Sums the invoice's instalments paid through a title, leaving out titles that carry a
// SEQUENCIAL_TRIBUTACAO_ENTRADA. With 700 and 200 on ordinary titles and 100 on a tax one, the
// result is 900. An aggregate without grouping returns one row even when nothing matches, and NVL
// turns its null into 0.
QString SomaPagoNota()
{
    return QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(V.VALOR_PAGO), 0) VALOR_PAGO\n"
        "  FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
        "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL");
}

QString SituacaoNota()
{
    return QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
}

// Looks for event 1 only, so a row written by InsereManifesto with another type is not found here.
QString ManifestoExistente()
{
    return QStringLiteral("SELECT 1 FROM NORVA_NFE.HISTORICO_MANIFESTO WHERE EVENTO = 1 AND CHAVE_ACESSO = :CHAVE_ACESSO");
}

QString DataEvento()
{
    // Yields text such as 2024-03-05T14:07:09 from the database server's clock, with no time zone
    // offset. Oracle keeps SYSDATE constant within one statement, so the date and time parts
    // cannot straddle midnight.
    return QStringLiteral("SELECT TO_CHAR(SYSDATE, 'RRRR-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') DATA_EVENTO FROM DUAL");
}

QString InsereManifesto()
{
    // The date and user come from the database session, not from the caller, and the justification
    // stays null. The block does not commit, so the row shares the fate of the transaction it runs
    // in.
    return QStringLiteral(
        "BEGIN\n"
        "  INSERT INTO NORVA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, EVENTO, JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO)\n"
        "  VALUES (:pv_chave, SYSDATE, :pv_manifesto_tipo, NULL, USER, :vv_webservice_retorno);\n"
        "END;");
}

} // namespace ImportacaoXmlSQL
