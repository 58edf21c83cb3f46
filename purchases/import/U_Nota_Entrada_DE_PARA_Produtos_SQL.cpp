/*
 * Supplies the SQL texts of one import form: the functions return a statement as a QString and
 * execute nothing, so the caller sets the parameters and runs it. The entity and header statements
 * come from the shared ImportacaoSQL builders, the others are literals. The parameter names and
 * the result's column names are what ties a text to its caller, so a rename here needs the same
 * rename there.
 */
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"
#include "purchases/import/ImportacaoSQL.h"

namespace ImportacaoV1SQL {

// The issuer's entity as this form reads it (the engine's statement without the framing).
QString Fornecedor(bool porCodigo) { return ImportacaoSQL::EntidadeEmitente(false, porCodigo); }

// The invoice header of this form; `cidadesFrete` (a CT-e) also writes the freight's cities.
QString InsereNotaEntrada(bool cidadesFrete)
{
    return cidadesFrete ? ImportacaoSQL::InsereNotaEntrada({"ORIGEM_FRETE", "DESTINO_FRETE"}) : ImportacaoSQL::InsereNotaEntrada({});
}

QString ItensCompra()
{
    // The chosen orders are read from NORVA.CLAUSULA_IN under CHAVE 0, so those rows must be
    // written before this is opened. Each one holds year and number joined by a slash, as in
    // 2024/15; with no rows the result is empty.
    return QStringLiteral(
        "SELECT OC.ANO_ORDEM_COMPRA||'/'||OC.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, IC.CODIGO_MATERIAL, M.NOME DESCRICAO_MATERIAL,\n"
        "       IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.VALOR_TOTAL\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA OC\n"
        "  JOIN NORVA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
        "  JOIN NORVA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
        " WHERE OC.ANO_ORDEM_COMPRA||'/'||OC.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
        " ORDER BY ORDEM_COMPRA, IC.CODIGO_MATERIAL");
}

// The save learns the supplier's code in its digits (NORVA.SO_NUMERO): the document's code is
// found in that form too, a code stored as typed first.
QString MaterialFornecedor()
{
    return QStringLiteral(
        "SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        " WHERE MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)\n"
        "   AND MF.CODIGO_MATERIAL_FORNECEDOR IN (:CODIGO_MATERIAL_FORNECEDOR, NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR))\n"
        " ORDER BY CASE WHEN MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR THEN 0 ELSE 1 END");
}

QString BuscaParametroImport()
{
    // Both sides are put in upper case, so "Frete Peso" finds "FRETE PESO"; a null description
    // matches nothing.
    return QStringLiteral(
        "SELECT * FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE P\n"
        " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA\n"
        "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL)");
}

QString FornecedorCfop() { return QStringLiteral("SELECT CODIGO_FORNECEDOR, UF FROM NORVA_MAT.FORNECEDOR WHERE CGC = :CGC"); }

QString PesquisaCfop()
{
    return QStringLiteral(
        "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\"\n"
        "  FROM NORVA_MAT.NATUREZA_OPERACAO\n"
        " WHERE OPERACAO = 'E' AND TIPO_NATUREZA = :TIPO_NATUREZA\n"
        "   /* Filter */\n"
        " ORDER BY 1");
}

// Returns a row only when the code is an entry operation of the right type: equal states give
// 'DE', different ones 'FE'. A supplier in SP and a company in RJ need an 'FE' code. DECODE takes
// two nulls as equal, so two missing states give 'DE'.
QString CheckCfop()
{
    // The supplier and the company are bound, never written into the text.
    return QStringLiteral(
        "Select 1 From NORVA_MAT.NATUREZA_OPERACAO  Where Operacao = 'E'And Tipo_Natureza = "
        "Decode((select UF from norva_mat.Fornecedor where codigo_fornecedor = :CODIGO_FORNECEDOR), "
        "(select UF from NORVA_FIS.EMPRESA where codigo_empresa = :CODIGO_EMPRESA), 'DE', 'FE') "
        "AND CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO");
}

QString CstPadraoIpi()
{
    // No row comes back both for an unknown code and for one without a default.
    return QStringLiteral(
        "SELECT CST_PADRAO_IPI                 FROM NORVA_MAT.NATUREZA_OPERACAO   WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO   "
        "AND CST_PADRAO_IPI IS NOT NULL   ");
}

QString Material()
{
    // A material whose SITUACAO is not 'D' gives no row, just like an unknown code.
    return QStringLiteral(
        "SELECT NOME, CODIGO_UNIDADE_MEDIDA   FROM NORVA_MAT.V_MATERIAL  WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL    AND SITUACAO = 'D'  ");
}

QString GeraTributacaoItem()
{
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:SEQUENCIAL_NOTA_ENTRADA);\n"
        "END;");
}

} // namespace ImportacaoV1SQL
