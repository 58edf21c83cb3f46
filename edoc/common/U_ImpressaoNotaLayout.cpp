#include "edoc/common/U_ImpressaoNotaLayout.h"

QString SqlNotaFiscalLayout()
{
    return QStringLiteral(
        "SELECT NF.*, DECODE(NF.TIPO_DOCUMENTO, 1, 'Saída', 'Entrada') tipo, NF.SITUACAO Situacao_nota,\n"
        "       CP.ID_LAYOUT_NOTA_FISCAL id_layout_nota_fiscal, CP.DESCRICAO desc_categoria,\n"
        "       DECODE(NF.TIPO_DOCUMENTO, 1, NULL, 'X') entrada, DECODE(NF.TIPO_DOCUMENTO, 1, 'X', NULL) saida,\n"
        "       TO_CHAR(NF.VALOR_TOTAL, 'FM999G999G990D00') valor_total_formatado,\n"
        "       NORVA.EXTENSO_ESPANHOL(NF.VALOR_TOTAL, 1) valor_total_extenso,\n"
        "       'EMBARQUE No.: ' || NF.SEQUENCIAL_ROMANEIO || ' Pedido: ' || NF.SEQUENCIAL_PEDIDO || ' NF: ' || NF.NUMERO_DOCUMENTO rodape,\n"
        "       TO_CHAR(NF.DATA_EMISSAO, 'HH24:MI:SS') hora_emissao,\n"
        "       SUBSTR(NF.CPF_CNPJ_DEST, 1, LENGTH(NF.CPF_CNPJ_DEST) - 1) || '-' || SUBSTR(NF.CPF_CNPJ_DEST, -1) cnpj_cpf_dest,\n"
        "       NF.CPF_CNPJ_EMIT cnpj_emit, TO_CHAR(NF.BASE_ICMS, 'FM999G999G990D00') base_calculo_icms,\n"
        "       TO_CHAR(NF.VALOR_ICMS, 'FM999G999G990D00') valor_icms, TO_CHAR(NF.VALOR_SEGURO, 'FM999G999G990D00') valor_seguro,\n"
        "       CPG.DESCRICAO forma_pagamento, DECODE(CPG.TIPO_CONDICAO, 0, 'CONTADO', 'CREDITO') condicao_venda,\n"
        "       NORVA.EXTENSO_INGLES(NF.VALOR_TOTAL, 1) valor_total_extenso_ingles,\n"
        "       NF.VALOR_IVA_5 valor_iva_5, NF.VALOR_IVA_10 valor_iva_10, NVL(NF.VALOR_IVA_5, 0) + NVL(NF.VALOR_IVA_10, 0) valor_iva,\n"
        "       NF.PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO_NFE, 'DD/MM/YYYY HH24:MI:SS') protocolo_cancelamento,\n"
        "       NF.CIDADE_EMIT ponto_partida, NF.CIDADE_DEST ponto_chegada\n"
        "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_VEN.CONDICAO_PAGAMENTO CPG\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
        "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NF.CATEGORIA\n"
        "   AND CPG.CODIGO_CONDICAO_PAGAMENTO(+) = NF.CODIGO_CONDICAO_PAGAMENTO");
}

QString SqlItemNotaLayout()
{
    return QStringLiteral(
        "SELECT I.*, TO_CHAR(I.VALOR_UNITARIO, 'FM999G999G990D00') preco_unitario,\n"
        "       I.QUANTIDADE || ' UNID. ' || I.DESCRICAO || ' ' || TO_CHAR(I.PESO, 'FM999G990D000') || ' KG.' desc_item,\n"
        "       I.VALOR_TOTAL valor_total_item\n"
        "  FROM NORVA_NFE.ITEM_NOTA I\n"
        " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
        " ORDER BY I.ID_ITEM_NOTA");
}
