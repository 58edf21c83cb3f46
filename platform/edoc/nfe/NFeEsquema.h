#pragma once
// The published NF-e schema package as the component uses it: the element model of a
// document (which children an element takes, in schema order, and its attributes),
// read from the schema files themselves, and the validation of a document or event
// against its schema file by libxml2. Schemas are read once per folder and kept.
#include "platform/edoc/EdocComponents.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlSchema;

// A schema file that cannot be read or compiled, or a folder without the package.
class EEsquemaNFe : public EspdComponentException {
public:
    using EspdComponentException::EspdComponentException;
    const char* ClassName() const override { return "EEsquemaNFe"; }
};

// One element declaration: its children in schema order (choices in their declared
// order, a name declared twice keeps its first place) and its attribute names.
class TElementoEsquemaNFe {
public:
    QString Nome;
    bool Simples = true;  // a value, no children
    std::vector<const TElementoEsquemaNFe*> Filhos;
    QStringList Atributos;

    // The place of a child among Filhos; -1 when the element takes no such child.
    int Posicao(const QString& nome) const;
    const TElementoEsquemaNFe* Filho(const QString& nome) const;
    // The child whose name equals `nome` without regard to case (TX2 names are written
    // as the database returns them); nullptr when none.
    const TElementoEsquemaNFe* FilhoSemCaixa(const QString& nome) const;
    QString AtributoSemCaixa(const QString& nome) const;
};

// One validation error: the element it was reported on (may be null), the text of
// libxml2 and its line in the document.
struct TErroEsquemaNFe {
    _xmlNode* no = nullptr;
    QString mensagem;
    int linha = 0;
};

class TEsquemasNFe {
public:
    // The package in `pasta` (empty: the module's own copy). Raises EEsquemaNFe when
    // the folder lacks the layout's files.
    static const TEsquemasNFe& Da(const QString& pasta);
    // The module's own copy of the package.
    static QString PastaPadrao();
    // Another layout of a package folder (the CT-e, the MDF-e, a modal): the files read
    // for the element model and the root, a complex type ("TCTe") or a global element
    // ("rodo"), named `nomeRaiz`. Read once per folder and root. EEsquemaNFe as Da.
    static const TEsquemasNFe& Leiaute(const QString& pasta, const QStringList& arquivos, const QString& raiz,
                                       const QString& nomeRaiz);

    ~TEsquemasNFe();
    TEsquemasNFe(const TEsquemasNFe&) = delete;
    TEsquemasNFe& operator=(const TEsquemasNFe&) = delete;

    const QString& Pasta() const { return pasta_; }
    // The element NFe (type TNFe of the 4.00 layout).
    const TElementoEsquemaNFe& NFe() const;
    // The root of the layout the package was read for (NFe for Da).
    const TElementoEsquemaNFe& Raiz() const { return NFe(); }
    // Validates the document against one schema file of the folder ("enviNFe_v4.00.xsd").
    std::vector<TErroEsquemaNFe> Valida(_xmlDoc* doc, const QString& arquivoXsd) const;
    // The same on text; a text that is not XML gives one error.
    std::vector<TErroEsquemaNFe> ValidaTexto(const QString& xml, const QString& arquivoXsd) const;

private:
    TEsquemasNFe(QString pasta, const QStringList& arquivos, const QString& raiz, const QString& nomeRaiz);
    struct TModelo;
    QString pasta_;
    std::unique_ptr<TModelo> modelo_;
    mutable std::map<QString, _xmlSchema*> compilados_;
};

// The errors as one text, one per line.
QString TextoErrosEsquemaNFe(const std::vector<TErroEsquemaNFe>& erros);
