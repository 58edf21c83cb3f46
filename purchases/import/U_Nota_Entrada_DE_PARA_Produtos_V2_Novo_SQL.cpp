#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_p.h"

namespace ImportacaoV2SQL {

QString BuscaNfe()
{
    return QStringLiteral(
        "select id_nota_fiscal, tipo_documento, sequencial_nota, especie, serie, numero_documento, data_emissao\n"
        "  from norva_nfe.nota_fiscal\n"
        " where chave_Acesso = :chave_Acesso\n"
        "   and codigo_empresa = :codigo_empresa");
}

QString Almoxarifado()
{
    return QStringLiteral("SELECT CODIGO_ALMOXARIFADO, NOME FROM NORVA_MAT.ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
}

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

QString Divergencia()
{
    return QStringLiteral(
        "SELECT D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CHAVE_NFE, D.CODIGO_EMPRESA, D.CODIGO_RETORNO_SEFAZ,\n"
        "       S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL\n"
        "  FROM NORVA_MAT.DIVERGENCIA_XML D, NORVA_MAT.DIVERGENCIAS_SEFAZ S, NORVA_FIS.EMPRESA E\n"
        " WHERE S.CODIGO_RETORNO_SEFAZ = D.CODIGO_RETORNO_SEFAZ\n"
        "   AND E.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
        "   AND D.CODIGO_EMPRESA = :Codigo_Empresa\n"
        "   AND TRUNC(D.DATA_IMPORTACAO) = :Data_Importacao");
}

} // namespace ImportacaoV2SQL
