#pragma once
// TX2 to NF-e 4.00. The TX2 text holds one or more notes, each between "INCLUIR" and
// "SALVAR"; a note's items between "INCLUIRITEM" and "SALVARITEM"; repeated groups
// between "INCLUIRPARTE=<group>" and "SALVARPARTE=<group>" (or "INCLUIRCOBRANCA" and
// "SALVARCOBRANCA" for the invoice and each duplicate); every other line is
// "<tag>_<id>=<value>", the layout's tag followed by the field's identifier in the
// published layout (cUF_B02, vProd_I11). The identifier tells the group; the tag,
// compared without case, the element. The component's own lines (printer, e-mail,
// "ignorarmodo") are kept beside the note.
//
// Every value goes into the document in the schema's order. An unknown field, a
// group that does not fit where it stands, or a value the schema refuses raises
// ETx2NFe naming the field and its line; an empty value leaves its element out. The
// access key is checked against the note's fields (or made from them when the text
// carries none) with its check digit.
#include "platform/edoc/EdocComponents.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <map>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// A TX2 refused. Message() names the line and the field, or the group.
class ETx2NFe : public EspdComponentException {
public:
    using EspdComponentException::EspdComponentException;
    const char* ClassName() const override { return "ETx2NFe"; }
};

// Where an element of the document came from.
struct TOrigemTx2 {
    QString campo;  // the TX2 field ("xNome_C03"); empty for a group
    QString grupo;  // the group's element name, for a group
    int linha = 0;  // 1-based line of the TX2 text
};

// Each element's origin, by element. A note of a thousand items has tens of thousands
// of them, all made together and freed together with their document: they are taken
// from one growing block of the document instead of one allocation each.
using TOrigensTx2 = std::pmr::unordered_map<const _xmlNode*, TOrigemTx2>;

// One NF-e built from its TX2 lines; owns its libxml2 document.
class TDocumentoNFeTx2 {
public:
    TDocumentoNFeTx2() = default;
    ~TDocumentoNFeTx2();
    TDocumentoNFeTx2(const TDocumentoNFeTx2&) = delete;
    TDocumentoNFeTx2& operator=(const TDocumentoNFeTx2&) = delete;

    _xmlDoc* Doc = nullptr;
    QString Chave;
    int LinhaInicio = 0;

private:
    std::pmr::monotonic_buffer_resource memoriaOrigens_;

public:
    TOrigensTx2 Origens{&memoriaOrigens_};
    // The component's own lines of the note ("impressora", "EmailDestinatario", ...),
    // names in lower case.
    std::map<QString, QString> Diretivas;

    // The document without declaration nor added whitespace.
    QString Xml() const;
    // Whether the note asked that the component's operating mode be ignored.
    bool IgnoraModo() const;
};

// What a conversion takes from the component.
struct TOpcoesTx2NFe {
    // For a note in contingency (tpEmis other than 1) that carries no dhCont/xJust:
    // the moment written as dhCont and the reason written as xJust.
    QDateTime Agora;
    QString JustificativaContingencia;
};

std::vector<std::unique_ptr<TDocumentoNFeTx2>> ConverteTx2NFe(const QString& tx2, const TEsquemasNFe& esquemas,
                                                               const TOpcoesTx2NFe& opcoes);

// Validates an unsigned note against nfe_v4.00.xsd (only the signature it does not have
// yet is not asked for). ETx2NFe with the field and line of the first error.
void ValidaDocumentoNFeTx2(const TDocumentoNFeTx2& documento, const TEsquemasNFe& esquemas);

// The first character of a TX2 line that no XML document may hold (the control characters
// but tab, line feed and carriage return, U+FFFE and U+FFFF), as its code; -1 when there is
// none. Such a line is refused: SEFAZ takes no such document, and the XML library meets
// it only on paths it does not clean up after.
int CaractereForaDoXmlTx2(QStringView linha);

// The schema's errors in the words of the TX2 (field and line where known).
QString DescreveErroEsquemaTx2(const TErroEsquemaNFe& erro, const TOrigensTx2& origens);
