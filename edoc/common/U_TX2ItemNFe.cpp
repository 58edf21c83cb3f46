/*
 * Supplies the SQL texts for two optional groups of an invoice item, the presumed credit and the
 * fuel origins. Both start from the item's own row and return nothing when the group does not
 * apply, so the conditions in the SQL decide whether there is anything to write.
 */
#include "edoc/common/U_TX2ItemNFe.h"

// A missing XML version counts as 4.00 and passes, while 3.10 gives no row; a null :MODELO_DOC is
// taken as 55. The masks fix the decimals, so 2.5 per cent is returned as 2.5000.
const QStringList& SqlCreditoPresumidoNFeTX2()
{
    // Only the 4.x layouts carry the group, and only once SEFAZ's note asks for it.
    static const QStringList sql{
        QStringLiteral("SELECT I.CODIGO_CREDITO_PRESUMIDO cCredPresumido_I05h,"),
        QStringLiteral("       TO_CHAR(I.PERC_CREDITO_PRESUMIDO, 'FM990.0000') pCredPresumido_I05i,"),
        QStringLiteral("       TO_CHAR(I.VALOR_CREDITO_PRESUMIDO, 'FM9999999999990.00') vCredPresumido_I05j, I.ID_ITEM_NOTA id_item_nota"),
        QStringLiteral("  FROM NORVA_NFE.ITEM_NOTA I, NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.PARAMETROS P"),
        QStringLiteral(" WHERE I.ID_ITEM_NOTA = :id_item_nota AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL"),
        QStringLiteral("   AND NVL(I.VALOR_CREDITO_PRESUMIDO, 0) > 0"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND SUBSTR(NVL(P.VERSAO_XML, '4.00'), 1, 1) <> '3'"),
        QStringLiteral("   AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2019.001', NF.CODIGO_EMPRESA, NVL(:MODELO_DOC, '55'),"),
        QStringLiteral("                                                            1.62, :AMBIENTE)"),
    };
    return sql;
}

// The inner join leaves an item without a row when its product has no registered origin. A null
// import indicator becomes 0.
const QStringList& SqlOrigemCombustivelNFeTX2()
{
    static const QStringList sql{
        QStringLiteral("SELECT NVL(C.INDICADOR_IMPORTACAO, 0) indImport_LA19, C.CODIGO_UF_ORIGEM cUFOrig_LA20,"),
        QStringLiteral("       TO_CHAR(C.PERCENTUAL_ORIGEM, 'FM9990.0000') pOrig_LA21, I.ID_ITEM_NOTA id_item_nota"),
        QStringLiteral("  FROM NORVA_NFE.ITEM_NOTA I, NORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL C"),
        QStringLiteral(" WHERE I.ID_ITEM_NOTA = :id_item_nota AND C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" ORDER BY C.CODIGO_UF_ORIGEM"),
    };
    return sql;
}
