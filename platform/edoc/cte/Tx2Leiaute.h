#pragma once
// The TX2 text of the CT-e and the MDF-e read into a document of the published layout.
// A group is opened by "incluir<grupo>" and closed by "salvar<grupo>" (the case of the
// words does not matter); between them one line per value, "<tag>_<número>=<valor>": the
// number (the field's place in the vendor's TX2 layout) tells where the value goes, the
// tag, compared without case, which element or attribute it is. A definition table per
// document kind gives, for each group, the element it makes and, for each range of field
// numbers in a group, the path below that element.
//
// Values go into the document in the schema's order (the element model of the layout's
// schema files). An unknown group or field, a group that is not where its definition
// wants it, or a tag that has no place at its path raises ETx2Leiaute naming the field
// and its line; an empty value leaves its element out. A field the vendor's layout has
// only for an earlier version of the document (its path is null) is left out.
#include "platform/edoc/EdocComponents.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include <QtCore/QString>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

class ETx2Leiaute : public EspdComponentException {
public:
    using EspdComponentException::EspdComponentException;
    const char* ClassName() const override { return "ETx2Leiaute"; }
};

// A group: its word (lower case, after "incluir"/"salvar"), the group it must stand in
// (empty: at the top) and the path of the element it makes, from its parent group's
// element (or from the document's information element at the top); the last step is a
// new element for every group written, the steps before it are shared.
struct TGrupoTx2Leiaute {
    const char* nome;
    const char* pai;
    const char* caminho;
};

// The fields numbered de..ate of a group go below the path (relative to the group's
// element; "" the element itself; "#name" the element itself, the value going into the
// child `name` whatever the tag). A null path: a field of an earlier layout, left out.
struct TCampoTx2Leiaute {
    const char* grupo;
    int de;
    int ate;
    const char* caminho;
};

struct TDefinicaoTx2Leiaute {
    QString Documento;   // "CT-e", the name in the messages
    QString Raiz;        // "CTe"
    QString Informacoes; // "infCte"
    QString Namespace;
    const TEsquemasNFe* Esquemas = nullptr;       // the package (validation)
    const TElementoEsquemaNFe* Modelo = nullptr;  // the root's element model
    // Elements the layout leaves open (xs:any: the modal), by name, with their model.
    std::map<QString, const TElementoEsquemaNFe*> Abertos;
    std::vector<TGrupoTx2Leiaute> Grupos;
    std::vector<TCampoTx2Leiaute> Campos;
    // Groups whose lines without a number are the component's own ("idLote=1").
    std::vector<QString> GruposComDiretivas;
};

// What a document's layout is made of: its names, its schema files (the basic types, the
// general types the modal shares, the road modal the layout leaves open) and its tables.
// The root's type is the root's name prefixed with "T".
struct TLeiauteTx2 {
    const char* documento;    // "CT-e"
    const char* raiz;         // "CTe"
    const char* informacoes;  // "infCte"
    const char* namespaceUri;
    const char* tiposBasico;  // "cteTiposBasico_v4.00.xsd"
    const char* tiposGeral;   // "tiposGeralCTe_v4.00.xsd"
    const char* modalRodo;    // "cteModalRodoviario_v4.00.xsd"
    std::span<const TGrupoTx2Leiaute> grupos;
    std::span<const TCampoTx2Leiaute> campos;
    std::vector<QString> gruposComDiretivas;
};
// The definition of that layout over the schemas of the folder, read once per folder.
const TDefinicaoTx2Leiaute& DefinicaoTx2Leiaute(const TLeiauteTx2& leiaute, const QString& pasta);

class TDocumentoTx2Leiaute {
public:
    TDocumentoTx2Leiaute() = default;
    ~TDocumentoTx2Leiaute();
    TDocumentoTx2Leiaute(const TDocumentoTx2Leiaute&) = delete;
    TDocumentoTx2Leiaute& operator=(const TDocumentoTx2Leiaute&) = delete;

    _xmlDoc* Doc = nullptr;
    _xmlNode* Informacoes = nullptr;

private:
    std::pmr::monotonic_buffer_resource memoriaOrigens_;

public:
    TOrigensTx2 Origens{&memoriaOrigens_};
    std::map<QString, QString> Diretivas;  // lower-case names

    QString Xml() const;
    // The text of the first element of that name below the information element (any depth).
    QString Valor(const char* caminho) const;
    // The element at a path below the information element, made when absent (in order).
    _xmlNode* Garante(const QString& caminho, const TDefinicaoTx2Leiaute& definicao);
    // Sets (or adds) the text of the element at the path.
    void Define(const QString& caminho, const QString& valor, const TDefinicaoTx2Leiaute& definicao);
};

std::unique_ptr<TDocumentoTx2Leiaute> LeTx2Leiaute(const QString& tx2, const TDefinicaoTx2Leiaute& definicao);

// The access key of a CT-e or MDF-e (the NF-e's structure: cUF, the year and month of
// dhEmi, the issuer's CNPJ or CPF, mod, serie, the number, tpEmis, the numeric code and
// the check digit): checked against the Id and cDV the text brings, or written when it
// brings none; then the QR-code group with the consultation address (when given).
// ETx2Leiaute naming what does not agree. Returns the key.
struct TChaveTx2Leiaute {
    const char* numero;      // "ide/nCT"
    const char* codigo;      // "ide/cCT"
    const char* suplemento;  // "infCTeSupl"
    const char* qrCode;      // "qrCodCTe"
    const char* parametro;   // "chCTe"
};
// What a document issued in contingency adds to its QR code after the environment: the
// signature of its key ("&sign=" and the text returned), given by the caller for the key
// and the emission form (tpEmis); empty adds nothing.
using TAssinaQrCodeTx2 = std::function<QString(const QString& chave, const QString& tpEmis)>;
QString ConfereChaveTx2Leiaute(TDocumentoTx2Leiaute& documento, const TDefinicaoTx2Leiaute& definicao, const TChaveTx2Leiaute& chave,
                               const QString& urlQrCode, const TAssinaQrCodeTx2& assinaQrCode = {});

// Validates the unsigned document against the schema file (only the signature it does not
// have yet is not asked for). ETx2Leiaute with the field and line of the first error.
void ValidaTx2Leiaute(const TDocumentoTx2Leiaute& documento, const TEsquemasNFe& esquemas, const QString& arquivoXsd,
                      const TDefinicaoTx2Leiaute& definicao);
