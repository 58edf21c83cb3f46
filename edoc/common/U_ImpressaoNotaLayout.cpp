/*
 * Supplies the statements that feed the invoice print layouts, one for the invoice and one for its
 * items, as text with :id_nota_fiscal left for the caller to bind. Their column names are what the
 * layouts read, so renaming one breaks the layouts using it. TIPO_DOCUMENTO 1 or 0 selects one
 * branch of the union, so an invoice does not come from both. Outer joins keep the invoice when
 * its order, load list or export data is absent, leaving those columns null. Taking the lowest
 * container id stops an order with several containers from repeating the invoice.
 */
#include "edoc/common/U_ImpressaoNotaLayout.h"

// Two parts joined in the inner view: an outgoing invoice reaches its order, load list and
// category through its NOTA_SAIDA, an incoming one its category through its NOTA_ENTRADA
// and its order through the returned outgoing invoice. The rest is read the same way for
// both: the carrier and driver of the load list, the export order of the order's container
// (its invoice, ship, incoterms and advance) and the payment condition.
QString SqlNotaFiscalLayout()
{
    // The formatted values come before the invoice's own columns: each carries its column's
    // own name, and the first of two equal names is the one the print reads.
    return QStringLiteral(
        "SELECT SUBSTR(NF.CNPJ_CPF_DEST, 1, LENGTH(NF.CNPJ_CPF_DEST) - 1) || '-' || SUBSTR(NF.CNPJ_CPF_DEST, -1) cnpj_cpf_dest,\n"
        "       TO_CHAR(NF.VALOR_ICMS, 'FM999999990D00') valor_icms, TO_CHAR(NF.VALOR_FRETE, 'FM999999990D00') valor_frete,\n"
        "       TO_CHAR(NF.DESPESAS_ACESSORIAS, 'FM999999990D00') despesas_acessorias, TO_CHAR(NF.VALOR_SEGURO, 'FM999999990D00') valor_seguro,\n"
        "       TO_CHAR(NF.PESO_BRUTO, 'FM999990D00') PESO_BRUTO, TO_CHAR(NF.PESO_LIQUIDO, 'FM999990D00') PESO_LIQUIDO,\n"
        "       NF.*, D.TIPO tipo, NF.SITUACAO Situacao_nota, NF.FORMA_EMISSAO Modo,\n"
        "       D.ID_LAYOUT_NOTA_FISCAL id_layout_nota_fiscal, D.DESC_CATEGORIA desc_categoria, D.ENTRADA entrada, D.SAIDA saida,\n"
        "       TO_CHAR(NF.VALOR_TOTAL, 'FM999G999G990D00') valor_total_formatado,\n"
        "       NORVA.EXTENSO_ESPANHOL(NF.VALOR_TOTAL, D.CODIGO_INDICE) valor_total_extenso,\n"
        "       NORVA.EXTENSO_INGLES(NF.VALOR_TOTAL, D.CODIGO_INDICE) valor_total_extenso_ingles,\n"
        "       'EMBARQUE No.: ' || NF.SEQUENCIAL_ROMANEIO || ' Pedido: ' || NF.SEQUENCIAL_PEDIDO || ' NF: ' || NF.NUMERO_DOCUMENTO rodape,\n"
        "       TO_CHAR(SYSDATE, 'HH24:MI:SS') hora_emissao,\n"
        "       REPLACE(REPLACE(REPLACE(EMP.CGC, '.', ''), '/', ''), '-', '') cnpj_emit, NF.MUNICIPIO_DEST municipio_dest, NF.LOGRADOURO_DEST || ', ' || NF.NUMERO_DEST endereco_dest,\n"
        "       TO_CHAR(NF.VALOR_PRODUTOS, 'FM999999990D00') total_produtos, TO_CHAR(NF.BASE_ICMS, 'FM999999990D00') base_calculo_icms,\n"
        "       TO_CHAR(P.FRETE_BASE_ICMS_RETENCAO, 'FM999999990D00') TRANSP_BASE_ICMS_RETENCAO,\n"
        "       TO_CHAR(P.FRETE_VALOR_ICMS_RETENCAO, 'FM999999990D00') TRANSP_VALOR_ICMS_RETENCAO,\n"
        "       TO_CHAR(P.FRETE_ALIQUOTA_ICMS_RETENCAO, 'FM990D00') TRANSP_ALIQUOTA_ICMS_RETENCAO,\n"
        "       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') protocolo,\n"
        "       NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') protocolo_cancelamento,\n"
        "       CPG.DESCRICAO forma_pagamento, DECODE(CPG.TIPO_CONDICAO, 0, 'CONTADO', 'CREDITO') condicao_venda,\n"
        "       CPG.SEQUENCIAL_CONDICAO_PAGAMENTO sequencial_condicao_pagamento,\n"
        "       (SELECT MAX(PC.QUANTIDADE_DIAS) FROM NORVA_VEN.PARCELA_CONDICAO PC WHERE PC.CODIGO_CONDICAO_PAGAMENTO = NF.CODIGO_CONDICAO_PAGAMENTO) prazo,\n"
        "       NF.VALOR_IVA_5 valor_iva_5, NF.VALOR_IVA_10 valor_iva_10, NVL(NF.VALOR_IVA_5, 0) + NVL(NF.VALOR_IVA_10, 0) valor_iva,\n"
        "       R.DATA_SAIDA data_saida_romaneio, R.MARCA_VEICULO desc_marca_veiculo,\n"
        "       T.RAZAO_SOCIAL razao_social_transp, T.CGC cnpj_transp, T.ENDERECO endereco_transp, T.CIDADE cidade_transp, T.UF uf_transp,\n"
        "       T.INSCRICAO_ESTADUAL inscricao_estadual_transp, T.CGC cnpj_cpf_transp,\n"
        "       NVL(M.NOME, R.NOME_MOTORISTA) nome_motorista, ME.RG_INSCRICAO rg_motorista, ME.ENDERECO endereco_motorista,\n"
        "       EMP.ENDERECO || ', ' || EMP.NUMERO || ' - ' || EMP.CIDADE ponto_partida,\n"
        "       NF.LOGRADOURO_DEST || ', ' || NF.NUMERO_DEST || ' - ' || NF.MUNICIPIO_DEST ponto_chegada,\n"
        "       NF.VALOR_TOTAL - NVL(OV.VALOR_ADIANTAMENTO, 0) valor_liquido,\n"
        "       OV.NUMERO_REFERENCIA_FRIGORIFICO numero_referencia_frigorifico, OV.DESCRICAO desc_ordem_venda,\n"
        "       OV.VALOR_ADIANTAMENTO valor_adiantamento, OV.NOME_NAVIO nome_navio,\n"
        "       INC.CODIGO codigo_incoterms, INC.DESCRICAO desc_incoterms, CT.NUMERO_CONTAINER numero_container, INV.NUMERO_INVOICE numero_invoice,\n"
        "       D.OBSERVACOES_CORPO observacoes_corpo,\n"
        "       SUBSTR(NF.NATUREZA_OPERACAO, 1, 4) codigo_natureza_operacao, SUBSTR(NF.NATUREZA_OPERACAO, 5) desc_natureza_operacao\n"
        "  FROM (SELECT NF.ID_NOTA_FISCAL, 'Saída' TIPO, NULL ENTRADA, 'X' SAIDA, CP.ID_LAYOUT_NOTA_FISCAL, CP.DESCRICAO DESC_CATEGORIA,\n"
        "               NVL(NS.SEQUENCIAL_PEDIDO, NF.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO,\n"
        "               NVL(NS.SEQUENCIAL_ROMANEIO, NF.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,\n"
        "               NS.OBSERVACOES_CORPO, NVL(PD.CODIGO_INDICE, 1) CODIGO_INDICE\n"
        "          FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO PD, NORVA_VEN.CATEGORIA_PEDIDO CP\n"
        "         WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.TIPO_DOCUMENTO = 1\n"
        "           AND NS.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL\n"
        "           AND PD.SEQUENCIAL_PEDIDO(+) = NVL(NS.SEQUENCIAL_PEDIDO, NF.SEQUENCIAL_PEDIDO)\n"
        "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO, NF.CATEGORIA)\n"
        "        UNION ALL\n"
        "        SELECT NF.ID_NOTA_FISCAL, 'Entrada' TIPO, 'X' ENTRADA, NULL SAIDA, CE.ID_LAYOUT_NOTA_FISCAL, CE.DESCRICAO DESC_CATEGORIA,\n"
        "               NSD.SEQUENCIAL_PEDIDO, NSD.SEQUENCIAL_ROMANEIO, NULL OBSERVACOES_CORPO, 1 CODIGO_INDICE\n"
        "          FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.CATEGORIA_NOTA_ENTRADA CE, NORVA_MAT.NOTA_SAIDA NSD\n"
        "         WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.TIPO_DOCUMENTO = 0\n"
        "           AND NE.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL\n"
        "           AND CE.SEQUENCIAL_CATEGORIA_ENTRADA(+) = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "           AND NSD.SEQUENCIAL_NOTA_SAIDA(+) = NE.SEQUENCIAL_NOTA_SAIDA) D,\n"
        "       NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO P, NORVA_VEN.CONDICAO_PAGAMENTO CPG, NORVA_VEN.ROMANEIO R,\n"
        "       NORVA_VEN.TRANSPORTADORA T, NORVA_RH.FUNCIONARIO M, NORVA_VEN.ENTIDADE ME, NORVA_VEN.CONTAINER CT, NORVA_VEN.INVOICE INV,\n"
        "       NORVA_VEN.ORDEM_VENDA OV, NORVA_VEN.INCOTERMS INC, NORVA_FIS.EMPRESA EMP\n"
        " WHERE NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL\n"
        "   AND P.SEQUENCIAL_PEDIDO(+) = D.SEQUENCIAL_PEDIDO\n"
        "   AND CPG.CODIGO_CONDICAO_PAGAMENTO(+) = NF.CODIGO_CONDICAO_PAGAMENTO\n"
        "   AND R.SEQUENCIAL_ROMANEIO(+) = D.SEQUENCIAL_ROMANEIO\n"
        "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = NVL(R.SEQUENCIAL_TRANSPORTADORA, NF.SEQUENCIAL_TRANSPORTADORA)\n"
        "   AND M.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA\n"
        "   AND ME.ID_ENTIDADE(+) = M.ID_ENTIDADE\n"
        "   AND CT.ID_CONTAINER(+) = (SELECT MIN(C.ID_CONTAINER) FROM NORVA_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)\n"
        "   AND INV.ID_INVOICE(+) = CT.ID_INVOICE\n"
        "   AND OV.ID_ORDEM_VENDA(+) = INV.ID_ORDEM_VENDA\n"
        "   AND INC.ID_INCOTERMS(+) = OV.ID_INCOTERMS\n"
        "   AND EMP.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA");
}

// The item with its shipped-product or service item: quantity and weight swap for items
// sold by the kilo, the item total placed by its ICMS rate, and the invoice's totals.
QString SqlItemNotaLayout()
{
    // An item in KG with quantity 250.5 and 10 shipped units gives quantidade 10 and peso 250.5;
    // an item in another unit keeps its own quantity and takes the shipped weight. Both read "10
    // UNID. ... 250,5 KG." in desc_item. A null or zero rate counts as exempt, 5 and 10 have their
    // own columns, and other rates enter none of the three. The sums sit in the outer query
    // because they use the inner columns, and they repeat on each row. LPAD turns a situation code
    // of 40 into "040".
    return QStringLiteral(
        "SELECT X.*, SUM(X.BASE_IVA_ISENTAS) OVER () total_iva_isentas, SUM(X.BASE_IVA_5) OVER () total_iva_5,\n"
        "       SUM(X.BASE_IVA_10) OVER () total_iva_10, SUM(X.QUANTIDADE) OVER () quantidade_total, SUM(X.PESO) OVER () peso_total,\n"
        "       X.QUANTIDADE || ' UNID. ' || X.DESCRICAO || ' ' || REPLACE(TO_CHAR(TRUNC(X.PESO, 2)), '.', ',') || ' KG.' desc_item\n"
        "  FROM (SELECT I.ID_ITEM_NOTA, I.ID_NOTA_FISCAL, NVL(ISP.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PRODUTO) codigo_produto,\n"
        "               DECODE(I.UNIDADE_MEDIDA, 'KG', NVL(ISP.QUANTIDADE, NVL(INS.QUANTIDADE, I.QUANTIDADE)), I.QUANTIDADE) quantidade,\n"
        "               DECODE(I.UNIDADE_MEDIDA, 'KG', I.QUANTIDADE, NVL(ISP.PESO, I.PESO)) peso,\n"
        "               I.QUANTIDADE quantidadeComercial, NVL(I.DESCRICAO, INS.DESCRICAO) descricao,\n"
        "               TO_CHAR(I.VALOR_UNITARIO, 'FM999990D00') valor_unitario, TO_CHAR(I.VALOR_UNITARIO, 'FM999G999G990D00') preco_unitario,\n"
        "               CASE WHEN NVL(I.ALIQUOTA_ICMS, 0) = 0 THEN I.VALOR_TOTAL ELSE 0 END base_iva_isentas,\n"
        "               CASE WHEN I.ALIQUOTA_ICMS = 5 THEN I.VALOR_TOTAL ELSE 0 END base_iva_5,\n"
        "               CASE WHEN I.ALIQUOTA_ICMS = 10 THEN I.VALOR_TOTAL ELSE 0 END base_iva_10,\n"
        "               I.UNIDADE_MEDIDA unidade_medida, TO_CHAR(I.VALOR_TOTAL, 'FM999990D00000') total_item, I.VALOR_TOTAL valor_total_item,\n"
        "               I.NCM classificacao_fiscal, LPAD(I.CST_ICMS, 3, '0') situacao_tributaria\n"
        "          FROM NORVA_NFE.ITEM_NOTA I, NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_MAT.ITEM_NOTA_SERVICO INS\n"
        "         WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal\n"
        "           AND ISP.ID_ITEM_SAIDA_PRODUTO(+) = I.ID_ITEM_SAIDA_PRODUTO\n"
        "           AND INS.SEQUENCIAL_ITEM_NOTA_SERVICO(+) = I.SEQUENCIAL_ITEM_NOTA_SERVICO) X\n"
        " ORDER BY X.ID_ITEM_NOTA");
}
