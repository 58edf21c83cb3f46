/*
 * Supplies the SQL texts of an import form as functions that each return a string with named
 * parameters. Nothing here opens a query or binds a value: the caller sets the text, gives a value
 * to each parameter and reads the columns by the names chosen in the SELECT. Where one value is
 * needed at several places, some statements use numbered names, such as CODIGO_MATERIAL2, and
 * others repeat a single name, so the binding has to follow the text of each statement. The
 * functions share no state and can be called in any order.
 */
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"
#include "purchases/import/ImportacaoSQL.h"

namespace ImportacaoV2SQL {

QString Almoxarifado()
{
    return QStringLiteral("SELECT CODIGO_ALMOXARIFADO, NOME FROM NORVA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
}

// The company goes in twice, as codigo_empresa and codigo_empresa2, and both need the same value.
// The count is a subquery and not a join, so an account with no linked cost object still comes
// back, with 0.
QString ContaContabil()
{
    // The account of the company, or of a company whose branch list holds it, and how many
    // cost objects are linked to it.
    return QStringLiteral(
        "SELECT c.codigo_conta_contabil,\n"
        "       (SELECT COUNT(*) FROM norva_fis.conta_contabil_objeto_custo o\n"
        "         WHERE o.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo\n"
        "  FROM norva_fis.conta_contabil c\n"
        " WHERE c.conta = :codigo_empenho\n"
        "   AND (c.codigo_empresa = :codigo_empresa\n"
        "        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM norva_fis.filial f\n"
        "                                 WHERE f.codigo_empresa_filial = :codigo_empresa2))");
}

// The three UNION branches exclude one another for a group: flag 0 with an account on the group,
// flag 0 without one, and flag 1. A group with flag 0 and a fixed account therefore offers that
// account even if GRUPO_OBJETO_EMPENHO lists others for it. The outer conditions on ativo and tipo
// apply to all three, so an inactive account is not offered even when it is fixed on the group.
// The same material code has to be bound under three names.
QString PesquisaContaContabil()
{
    // The account fixed on the material's group, the accounts listed for a group without
    // one, or every account when the group allows them all.
    return QStringLiteral(
        "SELECT DISTINCT p.Codigo_Empenho \"Conta Contábil\", p.descricao \"Descrição\"\n"
        "  FROM NORVA_GER.EMPENHO p, NORVA_GER.GRUPO_EMPENHO ge\n"
        " WHERE p.ativo = 1\n"
        "   AND ge.codigo_grupo_empenho = p.codigo_grupo_empenho\n"
        "   AND ge.tipo IN ('D', 'I')\n"
        "   AND p.codigo_empenho IN (\n"
        "       SELECT g.codigo_empenho FROM NORVA_MAT.GRUPO g, NORVA_MAT.MATERIAL m\n"
        "        WHERE m.codigo_material = :CODIGO_MATERIAL AND g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
        "          AND g.codigo_empenho IS NOT NULL AND g.permite_todas_contas_consumo = 0\n"
        "       UNION\n"
        "       SELECT o.codigo_empenho FROM NORVA_MAT.GRUPO_OBJETO_EMPENHO o, NORVA_MAT.GRUPO g, NORVA_MAT.MATERIAL m\n"
        "        WHERE m.codigo_material = :CODIGO_MATERIAL2 AND g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
        "          AND g.codigo_empenho IS NULL AND g.permite_todas_contas_consumo = 0\n"
        "          AND o.codigo_familia = g.codigo_familia AND o.codigo_grupo = g.codigo_grupo\n"
        "       UNION\n"
        "       SELECT e.codigo_empenho FROM NORVA_GER.EMPENHO e, NORVA_MAT.GRUPO g, NORVA_MAT.MATERIAL m\n"
        "        WHERE m.codigo_material = :CODIGO_MATERIAL3 AND g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
        "          AND g.permite_todas_contas_consumo = 1)");
}

// Limits the list to active cost objects linked to the employee whose Username is the database
// session's USER, so the result depends on who is connected. With daConta the text has one more
// parameter, CODIGO_CONTA_CONTABIL, which must be bound then and does not exist otherwise.
QString PesquisaObjetoCusto(bool daConta)
{
    QString s = QStringLiteral(
        "SELECT o.codigo_objeto_custo \"Código\", o.descricao \"Descrição\"\n"
        "  FROM NORVA_GER.OBJETO_CUSTO o\n"
        " WHERE o.Ativo = 1\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO f, NORVA_RH.FUNCIONARIO r\n"
        "                WHERE f.codigo_objeto_custo = o.codigo_objeto_custo AND r.codigo_funcionario = f.codigo_funcionario\n"
        "                  AND r.Username = USER)");
    if (daConta)
        s += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO c\n"
            "                WHERE c.codigo_objeto_custo = o.codigo_objeto_custo AND c.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL)");
    // The ordering is added last because the optional condition has to stay inside the WHERE
    // clause.
    return s + QStringLiteral("\n ORDER BY 1");
}

// A fragment, not a statement: it starts with AND and has a blank at both ends, so it can be added
// to a text that already has a WHERE condition.
QString CheckCfop() { return QStringLiteral(" AND CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO "); }

QString TipoTributacaoIcms()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
}

QString TipoTributacaoIpi()
{
    // Restricted to Operacao 'E', so a code registered solely under another operation finds no
    // row. The missing blank before AND is harmless, since the closing quote already ends the
    // literal.
    return QStringLiteral(
        "Select codigo_tipo_tributacao From norva_fis.situacao_tributaria_ipi Where Operacao = 'E'AND codigo_situacao_ipi = :codigo_situacao_ipi");
}

QString TipoTributacaoPisCofins()
{
    return QStringLiteral(
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
        " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS");
}

QString SolicitacaoAplicacaoDireta()
{
    // Answers by the presence of a row; the value 1 carries nothing, and several rows may come
    // back. The orders are compared as text with the year first: order 153 of 2024 is '2024/153',
    // and '153/2024' would not match. The process is matched by number and year together, as the
    // number alone could belong to another year.
    return QStringLiteral(
        "SELECT 1\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA o, NORVA_MAT.SOLICITACAO_COMPRA s, NORVA_MAT.ITEM_COMPRA i\n"
        " WHERE o.ano_ordem_compra||'/'||o.numero_ordem_compra IN (:ORDENS)\n"
        "   AND s.numero_processo = o.numero_processo\n"
        "   AND s.ano_processo = o.ano_processo\n"
        "   AND s.tipo = 2\n"
        "   AND i.id_item_compra = s.id_item_compra\n"
        "   AND i.codigo_material = :CODIGO_MATERIAL\n"
        "   AND o.codigo_fornecedor = :CODIGO_FORNECEDOR");
}

// The material query: the document's unit becomes the purchase unit only as the conversion
// table writes it (letter case included), else the material's main unit.
QString Material()
{
    // UNIDADE is tested and UNIDADE2 is returned, so both take the document's unit. If the table
    // holds 'CX' for the material, 'CX' comes back as the purchase unit, while 'cx' falls to the
    // main unit. A material whose SITUACAO is not 'D' gives no row at all.
    return QStringLiteral(
        "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRINCIPAL,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_MAT.CONVERSAO_UNIDADE CU\n"
        "                           JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = CU.UNIDADE_MEDIDA_CONVERSAO\n"
        "                          WHERE CU.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND CU.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE)\n"
        "            THEN :UNIDADE2 ELSE M.CODIGO_UNIDADE_MEDIDA END CODIGO_UNIDADE_MEDIDA\n"
        "  FROM NORVA_MAT.V_MATERIAL M\n"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.SITUACAO = 'D'");
}

QString FatorConversaoCompra()
{
    // The factor is computed by a database function; selecting from Dual gives the result as a
    // single row.
    return QStringLiteral("SELECT norva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual");
}

// ---- the mapping by entry category ----

// The save learns the supplier's code in its digits (NORVA.SO_NUMERO): the document's code is
// found in that form too, a code stored as typed first.
QString MaterialFornecedor()
{
    // Several rows are possible, since more than one supplier record may share the CGC. The
    // ordering puts a code stored exactly as in the document ahead of one found by its digits, so
    // a caller that takes the first row gets the exact match.
    return QStringLiteral(
        "SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, M.ID_CLASSIFICACAO_FISCAL\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        " WHERE MF.CODIGO_MATERIAL_FORNECEDOR IN (:CODIGO_MATERIAL_FORNECEDOR, NORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR))\n"
        "   AND MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)\n"
        " ORDER BY CASE WHEN MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR THEN 0 ELSE 1 END");
}

QString IPIPara()
{
    // The replacement depends on the entry category as well as on the document's code.
    // CODIGO_CATEGORIA_ENTRADA is compared with SEQUENCIAL_CATEGORIA_ENTRADA, so it takes the
    // category's sequence number.
    return QStringLiteral(
        "SELECT CODIGO_SITUACAO_IPI_PARA FROM NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI\n"
        " WHERE CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA");
}

QString BuscaParametroImport()
{
    // The description is matched whole and without regard to letter case, so 'Frete' finds 'FRETE'
    // but not 'FRETE PESO'. The inner join drops a parameter whose material is not registered.
    return QStringLiteral(
        "SELECT P.*, M.ID_CLASSIFICACAO_FISCAL\n"
        "  FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE P\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
        " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA\n"
        "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL)");
}

QString QtdeAuxCategoria()
{
    // The blanks at the ends of the pieces keep the words apart once they are joined.
    return QStringLiteral("select INFORMAR_QTDE_AUX_MOV_ESTOQUE  ") + QStringLiteral("  from norva_mat.categoria_nota_entrada ")
           + QStringLiteral(" where sequencial_categoria_entrada = :sequencial_categoria_entrada");
}

// The invoice header of this form: the freight's cities after the columns every form writes.
QString InsereNotaEntrada() { return ImportacaoSQL::InsereNotaEntrada({"ORIGEM_FRETE", "DESTINO_FRETE"}); }

} // namespace ImportacaoV2SQL
