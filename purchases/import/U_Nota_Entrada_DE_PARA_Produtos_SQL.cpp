#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_p.h"

namespace ImportacaoV1SQL {

QString Fornecedor(bool porCodigo)
{
    // The issuer's entity; its supplier code beside it for the titles and the carrier's rule.
    return QStringLiteral(
               "SELECT E.ID_ENTIDADE, E.NOME, E.UF, F.CODIGO_FORNECEDOR\n"
               "  FROM NORVA_VEN.ENTIDADE E\n"
               "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
               "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
               " WHERE 1 = 1\n")
        + (porCodigo ? QStringLiteral("   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR") : QStringLiteral("   AND E.CPF_CNPJ = :CNPJ"));
}

QString ItensCompra()
{
    return QStringLiteral(
        "SELECT OC.ANO_ORDEM_COMPRA||'/'||OC.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, IC.CODIGO_MATERIAL, M.NOME DESCRICAO_MATERIAL,\n"
        "       IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.VALOR_TOTAL\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA OC\n"
        "  JOIN NORVA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
        "  JOIN NORVA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
        " WHERE OC.ANO_ORDEM_COMPRA||'/'||OC.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
        " ORDER BY ORDEM_COMPRA, IC.CODIGO_MATERIAL");
}

QString MaterialFornecedor()
{
    return QStringLiteral(
        "SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        " WHERE MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC)\n"
        "   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR");
}

QString BuscaParametroImport()
{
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
    return QStringLiteral(
        "SELECT CST_PADRAO_IPI                 FROM NORVA_MAT.NATUREZA_OPERACAO   WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO   "
        "AND CST_PADRAO_IPI IS NOT NULL   ");
}

QString Material()
{
    return QStringLiteral(
        "SELECT NOME, CODIGO_UNIDADE_MEDIDA   FROM NORVA_MAT.V_MATERIAL  WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL    AND SITUACAO = 'D'  ");
}

QString InsereNotaEntrada(bool cidadesFrete)
{
    // The invoice header of this form; the freight cities only for a CT-e.
    return QStringLiteral(
               "BEGIN\n"
               "  INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA,\n"
               "    SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA,\n"
               "    BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,\n"
               "    FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,\n"
               "    ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS, PLACA_VEICULO,\n"
               "    CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO,\n"
               "    ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO")
        + (cidadesFrete ? QStringLiteral(", ORIGEM_FRETE, DESTINO_FRETE") : QString())
        + QStringLiteral(
               ")\n"
               "  VALUES (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA,\n"
               "    :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS, :SENHA, 'N',\n"
               "    0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, 0, 0,\n"
               "    :FRETE, 'A', 0, :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO,\n"
               "    :ESPECIE_VOLUMES, :DATA_LIVRO, :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0, :PLACA_VEICULO,\n"
               "    1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0,\n"
               "    :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO")
        + (cidadesFrete ? QStringLiteral(", :ORIGEM_FRETE, :DESTINO_FRETE") : QString())
        + QStringLiteral(");\nEND;");
}

QString GeraTributacaoItem()
{
    return QStringLiteral(
        "BEGIN\n"
        "  NORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:SEQUENCIAL_NOTA_ENTRADA);\n"
        "END;");
}

} // namespace ImportacaoV1SQL
