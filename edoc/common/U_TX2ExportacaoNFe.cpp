/*
 * Builds two fixed Oracle query texts that differ in how their halves meet: the export place picks
 * one of two sources for an invoice, while the remarks gather rows from two independent sources.
 * Neither function touches the database; each hands out a list of lines kept for the life of the
 * program.
 */
#include "edoc/common/U_TX2ExportacaoNFe.h"

// The NOT EXISTS repeats the second half's filter, so the view answers exactly when the invoice
// itself does not; change both filters together, or an invoice could get rows from both halves or
// from neither. A null purpose counts as 1. An export invoice of purpose 2 without a category
// still uses its own place, thanks to the outer join, but one of purpose 1 whose local_embarque is
// null goes to the view.
const QStringList& SqlExportacaoNFeTX2()
{
    // The invoice's own place for an automatic export invoice (nature 7, purpose 2, or
    // purpose 1 of an export category with a place given), else the foreign-trade view's.
    static const QStringList sql{
        QStringLiteral("SELECT NULL UFEmbarq_ZA02, NULL xLocEmbarq_ZA03, X.UF_EMBARQUE UFSaidaPais_ZA02, X.LOCAL_EMBARQUE xLocExporta_ZA03,"),
        QStringLiteral("       X.ID_NOTA_FISCAL id_nota"),
        QStringLiteral("  FROM NORVA_NFE.VW_COMERCIO_EXTERIOR2 X"),
        QStringLiteral(" WHERE X.ID_NOTA_FISCAL = :id_nota"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP"),
        QStringLiteral("                    WHERE NF.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL AND NF.ORIGEM = 'A' AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("                      AND SUBSTR(NS.CODIGO_NATUREZA_OPERACAO, 1, 1) = '7'"),
        QStringLiteral("                      AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NF.CATEGORIA"),
        QStringLiteral("                      AND (NVL(NF.FINALIDADE_EMISSAO, 1) = 2 OR (NVL(NF.FINALIDADE_EMISSAO, 1) = 1 AND CP.SUB_OPERACAO = 'EXP'"),
        QStringLiteral("                           AND NF.local_embarque IS NOT NULL)))"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT NULL, NULL, NF.uf_embarque, NF.local_embarque, NF.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND NF.ORIGEM = 'A' AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("   AND SUBSTR(NS.CODIGO_NATUREZA_OPERACAO, 1, 1) = '7'"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NF.CATEGORIA"),
        QStringLiteral("   AND (NVL(NF.FINALIDADE_EMISSAO, 1) = 2 OR (NVL(NF.FINALIDADE_EMISSAO, 1) = 1 AND CP.SUB_OPERACAO = 'EXP'"),
        QStringLiteral("        AND NF.local_embarque IS NOT NULL))"),
    };
    return sql;
}

// Oracle treats an empty text as null, so a remark of blanks fails the IS NOT NULL test after
// TRIM. The container half needs a row of export parameters for the company with the switch at 1.
// TRIM also removes the padding of TO_CHAR: 1234.5 gives 1234.50, with the session's decimal
// character.
const QStringList& SqlObsContNFeTX2()
{
    // The branch's remark of an automatic outgoing invoice's order and the container
    // cover value of an export note; blank texts dropped and equal rows merged.
    static const QStringList sql{
        QStringLiteral("SELECT 'Filial' xCampo_Z05, TRIM(PE.obs_cont) xTexto_Z06, NF.ID_NOTA_FISCAL id_nota"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND NF.TIPO_DOCUMENTO = 1 AND NF.ORIGEM = 'A'"),
        QStringLiteral("   AND PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO AND TRIM(PE.obs_cont) IS NOT NULL"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT 'ValorContainer', TRIM(TO_CHAR(NS.valor_cobertura_container, '9999999999990D99')), NF.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PARAMETRO_EXPORTACAO PX"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("   AND PX.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND NVL(PX.inclui_valor_container_xml, 0) = 1"),
        QStringLiteral("   AND NVL(NS.valor_cobertura_container, 0) > 0"),
    };
    return sql;
}
