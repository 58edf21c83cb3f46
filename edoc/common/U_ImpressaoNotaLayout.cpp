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
        "       TO_CHAR(NF.DATA_EMISSAO, 'HH24:MI:SS') hora_emissao\n"
        "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.CATEGORIA_PEDIDO CP\n"
        " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
        "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NF.CATEGORIA");
}

QString SqlItemNotaLayout()
{
    return QStringLiteral(
        "SELECT I.*, TO_CHAR(I.VALOR_UNITARIO, 'FM999G999G990D00') preco_unitario\n"
        "  FROM NORVA_NFE.ITEM_NOTA I\n"
        " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
        " ORDER BY I.ID_ITEM_NOTA");
}
