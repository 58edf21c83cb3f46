/*
 * Turns TX2 text into an MDF-e document by feeding two layout tables, one for groups and one for
 * numbered fields, to the shared Tx2Leiaute routines. A conversion takes the definition for the
 * schema folder, reads the text with it, settles the access key and the QR-code group, and
 * validates the result last. Each step works on the document the previous one left, so the order
 * matters. No exception is caught here: a failure in one of the steps reaches the caller and no
 * document is returned.
 */
#include "platform/edoc/mdfe/MDFeTx2.h"

#include <QtCore/QDir>

namespace {

// A row holds the TX2 group, an optional parent group and the XML path. With a parent, the path
// continues from the parent's element: "infcte" under "infmundescarga" ends at
// infDoc/infMunDescarga/infCTe. "naver" has a parent and an empty path, so its field stays in the
// seg element itself.
const TGrupoTx2Leiaute kGruposTx2MDFe[] = {
    {"envimdfe", "", ""},
    {"infmuncarrega", "", "ide/infMunCarrega"},
    {"infpercurso", "", "ide/infPercurso"},
    {"infmundescarga", "", "infDoc/infMunDescarga"},
    {"infcte", "infmundescarga", "infCTe"},
    {"infct", "infmundescarga", ""},
    {"infnfe", "infmundescarga", "infNFe"},
    {"infnf", "infmundescarga", ""},
    {"lacres", "", "lacres"},
    {"rodo", "", "infModal/rodo"},
    {"infciot", "", "infModal/rodo/infANTT/infCIOT"},
    {"condutor", "", "infModal/rodo/veicTracao/condutor"},
    {"veicreboque", "", "infModal/rodo/veicReboque"},
    {"disp", "", "infModal/rodo/infANTT/valePed/disp"},
    {"infcontratante", "", "infModal/rodo/infANTT/infContratante"},
    {"seg", "", "seg"},
    {"naver", "seg", ""},
    // The payments' components and instalments follow the payment groups in the text:
    // they belong to the (first) payment.
    {"infpag", "", "infModal/rodo/infANTT/infPag"},
    {"comp", "", "infModal/rodo/infANTT/infPag/Comp"},
    {"infprazo", "", "infModal/rodo/infANTT/infPag/infPrazo"},
};

// A row maps an inclusive range of field numbers to a path below the group's element; "" is that
// element itself and nullptr drops the fields. Numbers are local to their group: 71 goes to tot in
// "envimdfe" but stays in the disp element in "disp". Field 11 of "rodo" ends in
// infModal/rodo/veicTracao/prop.
const TCampoTx2Leiaute kCamposTx2MDFe[] = {
    {"envimdfe", 2, 3, ""},
    {"envimdfe", 5, 20, "ide"},
    {"envimdfe", 26, 29, "emit"},
    {"envimdfe", 31, 40, "emit/enderEmit"},
    {"envimdfe", 42, 42, "infModal"},
    {"envimdfe", 69, 69, "tot"},
    {"envimdfe", 70, 70, nullptr},
    {"envimdfe", 71, 71, "tot"},
    {"envimdfe", 72, 72, nullptr},
    {"envimdfe", 73, 75, "tot"},
    {"envimdfe", 79, 80, "infAdic"},
    {"envimdfe", 200, 203, "prodPred"},
    {"envimdfe", 204, 204, "prodPred/infLotacao/infLocalCarrega"},
    {"envimdfe", 207, 207, "prodPred/infLotacao/infLocalDescarrega"},
    {"envimdfe", 179, 184, "infRespTec"},
    {"infmuncarrega", 21, 22, ""},
    {"infpercurso", 24, 24, ""},
    {"infmundescarga", 46, 47, ""},
    {"infcte", 49, 49, ""},
    {"infct", 52, 56, nullptr},
    {"infnfe", 58, 59, ""},
    {"infnf", 61, 67, nullptr},
    {"lacres", 77, 77, ""},
    {"rodo", 2, 2, "infANTT"},
    {"rodo", 213, 213, "infANTT/valePed"},
    {"rodo", 5, 9, "veicTracao"},
    {"rodo", 11, 11, "veicTracao/prop"},
    {"rodo", 28, 33, "veicTracao/prop"},
    {"rodo", 34, 36, "veicTracao"},
    {"infciot", 3, 3, ""},
    {"infciot", 161, 161, ""},
    {"condutor", 13, 14, ""},
    {"veicreboque", 16, 20, ""},
    {"veicreboque", 22, 22, "prop"},
    {"veicreboque", 37, 42, "prop"},
    {"veicreboque", 43, 44, ""},
    {"disp", 25, 27, ""},
    {"disp", 71, 71, ""},
    {"disp", 212, 212, ""},
    {"infcontratante", 172, 173, ""},
    {"infcontratante", 210, 211, ""},
    {"infcontratante", 219, 220, "infContrato"},
    {"seg", 153, 154, "infResp"},
    {"seg", 156, 157, "infSeg"},
    {"seg", 158, 158, ""},
    {"naver", 159, 159, ""},
    {"infpag", 185, 190, ""},
    {"infpag", 191, 193, "infBanc"},
    {"infpag", 214, 214, ""},
    {"infpag", 215, 215, "infBanc"},
    {"infpag", 216, 218, ""},
    {"comp", 194, 196, ""},
    {"infprazo", 197, 199, ""},
};

const char* const kNamespaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

} // namespace

// A blank setting selects the built-in folder. Other values are trimmed and normalised, so
// "/a//b/" and "/a/b" give the same path; whether the folder exists is not checked here.
QString PastaEsquemasMDFe(const QString& pasta)
{
    return pasta.trimmed().isEmpty() ? QStringLiteral(NF_MDFE_ESQUEMAS_PADRAO) : QDir::cleanPath(pasta.trimmed());
}

const TDefinicaoTx2Leiaute& DefinicaoTx2MDFe(const QString& pastaEsquemas)
{
    // Built once, on the first call, and shared by later calls whatever folder they pass. That is
    // why the folder is a separate argument below and not part of this layout.
    static const TLeiauteTx2 leiaute{"MDF-e", "MDFe", "infMDFe", kNamespaceMDFe, "mdfeTiposBasico_v3.00.xsd", "tiposGeralMDFe_v3.00.xsd",
                                     "mdfeModalRodoviario_v3.00.xsd", kGruposTx2MDFe, kCamposTx2MDFe, {QStringLiteral("envimdfe")}};
    return DefinicaoTx2Leiaute(leiaute, PastaEsquemasMDFe(pastaEsquemas));
}

std::unique_ptr<TDocumentoTx2Leiaute> ConverteTx2MDFe(const QString& tx2, const QString& pastaEsquemas, const QString& urlQrCode,
                                                     const TAssinaQrCodeTx2& assinaQrCode)
{
    const TDefinicaoTx2Leiaute& d = DefinicaoTx2MDFe(pastaEsquemas);
    auto doc = LeTx2Leiaute(tx2, d);
    // Needs the fields already read, and must come before the validation so that the schema sees
    // the document with its key and QR-code group in place.
    ConfereChaveTx2Leiaute(*doc, d, {"ide/nMDF", "ide/cMDF", "infMDFeSupl", "qrCodMDFe", "chMDFe"}, urlQrCode, assinaQrCode);
    ValidaTx2Leiaute(*doc, *d.Esquemas, QStringLiteral("mdfe_v3.00.xsd"), d);
    return doc;
}
