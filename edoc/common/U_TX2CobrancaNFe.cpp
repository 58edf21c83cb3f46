#include "edoc/common/U_TX2CobrancaNFe.h"

const QStringList& SqlFaturaNFeTX2()
{
    // The discount goes in homologation, from the date SEFAZ asks for it always, and
    // whenever there is one.
    static const QStringList sql{
        QStringLiteral("SELECT MAX(F.NFAT) nFat_Y03, TO_CHAR(MAX(F.VORIG), 'FM999999999990.00') vOrig_Y04,"),
        QStringLiteral("       CASE WHEN NVL(:ambiente, 0) = 2 OR TRUNC(SYSDATE) >= TO_DATE('03/09/2018', 'DD/MM/YYYY')"),
        QStringLiteral("                 OR TO_CHAR(NVL(SUM(F.VDESC), 0), 'FM999999999990.00') <> '0.00'"),
        QStringLiteral("            THEN TRIM(TO_CHAR(NVL(SUM(F.VDESC), 0), 'FM999999999990.00')) END vDesc_Y05,"),
        QStringLiteral("       TO_CHAR(MAX(F.VORIG) - NVL(SUM(F.VDESC), 0), 'FM999999999990.00') vLiq_Y06, F.ID_NOTA_FISCAL id_nota"),
        QStringLiteral("  FROM NORVA_NFE.VW_FATURA2 F"),
        QStringLiteral(" WHERE F.ID_NOTA_FISCAL = :id_nota AND F.VDUP > 0"),
        QStringLiteral(" GROUP BY F.ID_NOTA_FISCAL"),
    };
    return sql;
}

// The duplicates of value are numbered in their order, "001" on, whatever numbers the view
// gives them.
const QStringList& SqlDuplicatasNFeTX2()
{
    static const QStringList sql{
        QStringLiteral("SELECT TO_CHAR(ROW_NUMBER() OVER (ORDER BY F.NDUP, F.DVENC, F.VDUP), 'FM000') nDup_Y08, F.DVENC dVenc_Y09, TO_CHAR(F.VDUP, 'FM999999999990.00') vDup_Y10, F.ID_NOTA_FISCAL id_nota"),
        QStringLiteral("  FROM NORVA_NFE.VW_FATURA2 F"),
        QStringLiteral(" WHERE F.ID_NOTA_FISCAL = :id_nota AND F.VDUP > 0"),
        QStringLiteral(" ORDER BY F.NDUP, F.DVENC, F.VDUP"),
    };
    return sql;
}
