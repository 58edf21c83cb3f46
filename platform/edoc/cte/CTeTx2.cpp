/*
 * Turns the TX2 text of a CT-e into a document tree that has been checked against the schemas, or
 * throws. Two tables drive the conversion: one gives each group the element it makes, the other
 * sends a range of field numbers within a group to a path. A number has meaning only together with
 * its group: 467 is dropped in "cte" but placed in "infctecomp". An empty path means the group's
 * own element. ConverteTx2CTe checks the layout version first, then reads the text with the
 * definition from DefinicaoTx2CTe, completes it, checks the key and validates last.
 */
#include "platform/edoc/cte/CTeTx2.h"

#include <QtCore/QDir>

namespace {

// The groups of the CT-e text and the element each makes.
const TGrupoTx2Leiaute kGruposTx2CTe[] = {
    {"cte", "", ""},
    {"infnfe", "", "infCTeNorm/infDoc/infNFe"},
    {"infnf", "", "infCTeNorm/infDoc/infNF"},
    {"infoutros", "", "infCTeNorm/infDoc/infOutros"},
    {"comp", "", "vPrest/Comp"},
    {"infq", "", "infCTeNorm/infCarga/infQ"},
    {"seg", "", ""},
    {"emidocant", "", "infCTeNorm/docAnt/emiDocAnt"},
    {"iddocantele", "emidocant", "idDocAnt/idDocAntEle"},
    {"infctemultimodal", "", "infCTeNorm/infServVinc/infCTeMultimodal"},
    {"infctecomp", "", "infCteComp"},
    {"compcomp", "", ""},
    {"valeped", "", ""},
    {"veic", "", ""},
    {"moto", "", ""},
    {"obscont", "", "compl/ObsCont"},
};

// Field numbers of each group and where they go (null: not in the 4.00 layout).
const TCampoTx2Leiaute kCamposTx2CTe[] = {
    {"cte", 2, 3, ""},
    {"cte", 5, 8, "ide"},
    {"cte", 9, 9, nullptr},
    {"cte", 10, 20, "ide"},
    {"cte", 21, 21, nullptr},
    {"cte", 25, 33, "ide"},
    {"cte", 36, 36, "ide/toma3"},
    {"cte", 38, 44, "ide/toma4"},
    {"cte", 46, 55, "ide/toma4/enderToma"},
    {"cte", 601, 601, "ide/toma4"},
    {"cte", 602, 603, "ide"},
    {"cte", 672, 674, "ide"},
    {"cte", 1406, 1406, "ide"},
    {"cte", 87, 87, "compl"},
    {"cte", 95, 98, "emit"},
    {"cte", 100, 107, "emit/enderEmit"},
    {"cte", 110, 110, "emit/enderEmit"},
    {"cte", 1573, 1573, "emit"},
    {"cte", 112, 117, "rem"},
    {"cte", 119, 128, "rem/enderReme"},
    {"cte", 604, 604, "rem"},
    {"cte", 165, 169, "exped"},
    {"cte", 171, 180, "exped/enderExped"},
    {"cte", 182, 186, "receb"},
    {"cte", 188, 197, "receb/enderReceb"},
    {"cte", 199, 204, "dest"},
    {"cte", 206, 215, "dest/enderDest"},
    {"cte", 608, 608, "dest"},
    {"cte", 217, 226, nullptr},
    {"cte", 228, 229, "vPrest"},
    {"cte", 609, 612, "imp/ICMS/ICMS00"},
    {"cte", 613, 617, "imp/ICMS/ICMS20"},
    {"cte", 522, 523, "imp/ICMS/ICMS20"},
    {"cte", 618, 618, "imp/ICMS/ICMS45"},
    {"cte", 524, 525, "imp/ICMS/ICMS45"},
    {"cte", 619, 622, "imp/ICMS/ICMS60"},
    {"cte", 526, 527, "imp/ICMS/ICMS60"},
    {"cte", 624, 628, "imp/ICMS/ICMS90"},
    {"cte", 528, 529, "imp/ICMS/ICMS90"},
    {"cte", 630, 634, "imp/ICMS/ICMSOutraUF"},
    {"cte", 530, 531, "imp/ICMS/ICMSOutraUF"},
    {"cte", 635, 635, "imp/ICMS/ICMSSN"},
    {"cte", 267, 267, "imp"},
    {"cte", 676, 678, "imp/ICMSUFFim"},
    {"cte", 679, 679, nullptr},
    {"cte", 680, 683, "imp/ICMSUFFim"},
    {"cte", 671, 671, "infCTeNorm/infCarga"},
    {"cte", 271, 271, "infCTeNorm/infCarga"},
    {"cte", 636, 636, "infCTeNorm/infModal"},
    {"cte", 305, 305, "infCTeNorm/infModal/rodo"},
    {"cte", 306, 307, nullptr},
    {"cte", 1001, 1001, nullptr},
    {"cte", 637, 640, "infCTeNorm/cobr/fat"},
    {"cte", 452, 452, "infCTeNorm/infCteSub"},
    {"cte", 1412, 1412, "infCTeNorm/infCteSub"},
    {"cte", 454, 465, nullptr},
    {"cte", 509, 510, nullptr},
    {"cte", 354, 355, nullptr},
    {"cte", 467, 467, nullptr},
    {"cte", 1414, 1414, "infCteComp"},
    {"cte", 471, 476, "infRespTec"},
    {"infnfe", 156, 157, ""},
    {"infnfe", 801, 801, ""},
    {"infnf", 605, 605, ""},
    {"infnf", 132, 141, ""},
    {"infnf", 145, 154, nullptr},
    {"infnf", 156, 156, nullptr},
    {"infnf", 157, 157, ""},
    {"infnf", 801, 801, ""},
    {"infoutros", 159, 163, ""},
    {"infoutros", 801, 801, ""},
    {"comp", 231, 232, ""},
    {"infq", 274, 276, ""},
    {"seg", 299, 302, nullptr},
    {"seg", 675, 675, nullptr},
    {"emidocant", 284, 288, ""},
    {"iddocantele", 1410, 1410, ""},
    {"infctemultimodal", 1415, 1415, ""},
    {"infctecomp", 467, 467, "#chCTe"},
    {"infctecomp", 1414, 1414, ""},
    {"compcomp", 471, 472, nullptr},
    {"valeped", 1002, 1004, nullptr},
    {"veic", 332, 350, nullptr},
    {"veic", 89, 90, nullptr},
    {"moto", 354, 355, nullptr},
    {"moto", 89, 90, nullptr},
    {"obscont", 89, 90, ""},
    {"obscont", 332, 350, nullptr},
    {"obscont", 354, 355, nullptr},
};

// An XML namespace is compared character by character and never fetched, so this must stay exactly
// as the schemas declare it; even a trailing slash would make it another namespace.
const char* const kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

} // namespace

// Resolves the schema folder without checking that it exists; a relative path stays relative.
QString PastaEsquemasCTe(const QString& pasta)
{
    // Blank or all-space input gives the built-in default, which must be a string literal for
    // QStringLiteral to accept it. Anything else is trimmed and normalised: " esquemas//cte/ "
    // becomes "esquemas/cte", so different spellings of one folder reach the definition as the
    // same text.
    return pasta.trimmed().isEmpty() ? QStringLiteral(NF_CTE_ESQUEMAS_PADRAO) : QDir::cleanPath(pasta.trimmed());
}

// Joins the fixed CT-e layout with the chosen folder. The caller gets a reference and does not own
// the definition.
const TDefinicaoTx2Leiaute& DefinicaoTx2CTe(const QString& pastaEsquemas)
{
    // Static, so it is built at the first call and stays alive for whatever the returned
    // definition still refers to in it. The schema names are bare file names, so they depend on
    // the folder passed below.
    static const TLeiauteTx2 leiaute{"CT-e", "CTe", "infCte", kNamespaceCTe, "cteTiposBasico_v4.00.xsd", "tiposGeralCTe_v4.00.xsd",
                                     "cteModalRodoviario_v4.00.xsd", kGruposTx2CTe, kCamposTx2CTe, {}};
    return DefinicaoTx2Leiaute(leiaute, PastaEsquemasCTe(pastaEsquemas));
}

// The caller owns the returned document. It is handed over only when every step has returned
// normally; an exception from any of them frees the partly built tree.
std::unique_ptr<TDocumentoTx2Leiaute> ConverteTx2CTe(const QString& tx2, const QString& pastaEsquemas, const QString& urlQrCode,
                                                     const TAssinaQrCodeTx2& assinaQrCode)
{
    // Only the 4.00 layout is taken by the authorities and has its schemas here: a text of
    // another layout (the retired 3.00 and older) is refused before anything is built.
    const QStringList linhas = tx2.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QString linha = linhas[n].trimmed();
        if (!linha.startsWith(QLatin1String("versao_2="), Qt::CaseInsensitive)) continue;
        const QString versao = linha.mid(9).trimmed();
        if (versao != QLatin1String("4.00"))
            throw ETx2Leiaute(QStringLiteral("TX2 do CT-e recusado: linha %1: campo \"versao_2\": o leiaute %2 não é emitido por este "
                                             "componente; só o leiaute 4.00 do CT-e é aceito pela SEFAZ")
                                  .arg(n + 1)
                                  .arg(versao));
    }
    // The same definition serves reading, filling in, the key check and validation, so all four
    // work on one layout and one folder.
    const TDefinicaoTx2Leiaute& d = DefinicaoTx2CTe(pastaEsquemas);
    auto doc = LeTx2Leiaute(tx2, d);
    // The simplified regime's group has one code only.
    if (!doc->Valor("imp/ICMS/ICMSSN/indSN").isEmpty()) doc->Define(QStringLiteral("imp/ICMS/ICMSSN/CST"), QStringLiteral("90"), d);
    // The key of the fields, against the one the text brings.
    ConfereChaveTx2Leiaute(*doc, d, {"ide/nCT", "ide/cCT", "infCTeSupl", "qrCodCTe", "chCTe"}, urlQrCode, assinaQrCode);
    // Must stay last: the schema check then also covers the CST filled in above, which the text
    // itself does not bring.
    ValidaTx2Leiaute(*doc, *d.Esquemas, QStringLiteral("cte_v4.00.xsd"), d);
    return doc;
}
