/*
 * Reads a layout's XSD files with libxml2 into a tree of element descriptions in declaration
 * order, and validates documents against a compiled schema. The two paths are separate: the tree
 * comes from walking the xsd as plain XML, while validation uses xmlSchemaParse, run when an xsd
 * is first asked for. Da and Leiaute keep one TEsquemasNFe per key until the program ends, so the
 * references they return stay good.
 */
#include "platform/edoc/nfe/NFeEsquema.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

namespace {

const char* const kEsquemaNFeXs = "http://www.w3.org/2001/XMLSchema";

bool EsquemaNFeEhXs(const xmlNode* n, const char* nome)
{
    // The namespace address is compared, not the prefix, so xs:element and xsd:element are read
    // alike.
    return n && n->type == XML_ELEMENT_NODE && n->ns && xmlStrcmp(n->ns->href, BAD_CAST kEsquemaNFeXs) == 0 &&
           xmlStrcmp(n->name, BAD_CAST nome) == 0;
}

QString EsquemaNFeAtributo(const xmlNode* n, const char* nome)
{
    // xmlGetProp hands over a copy that must be released with xmlFree.
    xmlChar* v = xmlGetProp(n, BAD_CAST nome);
    if (!v) return QString();
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return texto;
}

// "ds:SignatureType" -> "SignatureType"
QString EsquemaNFeSemPrefixo(const QString& nome)
{
    const int dois = nome.indexOf(QLatin1Char(':'));
    return dois < 0 ? nome : nome.mid(dois + 1);
}

} // namespace

// The name maps and the keys of elementos point into the trees of documentos, so the documents
// must live as long as the model. elementos owns the descriptions; Filhos only borrows them.
struct TEsquemasNFe::TModelo {
    std::vector<xmlDocPtr> documentos;
    std::map<QString, xmlNode*> tiposComplexos;
    std::map<QString, xmlNode*> elementosGlobais;
    std::map<const xmlNode*, std::unique_ptr<TElementoEsquemaNFe>> elementos;
    const TElementoEsquemaNFe* nfe = nullptr;

    ~TModelo()
    {
        for (xmlDocPtr d : documentos) xmlFreeDoc(d);
    }

    // Indexes only top-level declarations; nested ones are reached later through their parent. A
    // name declared again replaces the earlier entry, so file order matters. Includes and imports
    // are not followed here: each xsd whose types are needed has to be in the list.
    void Le(const QString& arquivo)
    {
        const QByteArray caminho = QFile::encodeName(arquivo);
        xmlDocPtr doc = xmlReadFile(caminho.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        if (!doc) throw EEsquemaNFe(QStringLiteral("Não foi possível ler o esquema \"%1\".").arg(arquivo));
        documentos.push_back(doc);
        for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
            if (EsquemaNFeEhXs(n, "complexType")) tiposComplexos[EsquemaNFeAtributo(n, "name")] = n;
            else if (EsquemaNFeEhXs(n, "element")) elementosGlobais[EsquemaNFeAtributo(n, "name")] = n;
        }
    }

    // The children and attributes of a complex type's content, in declaration order.
    void Conteudo(const xmlNode* tipo, TElementoEsquemaNFe& e)
    {
        for (const xmlNode* n = tipo->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            if (EsquemaNFeEhXs(n, "element")) {
                const TElementoEsquemaNFe* filho = Elemento(n);
                // The same name can occur in several branches of a choice; the first declaration
                // keeps its place and later ones are dropped.
                if (e.Posicao(filho->Nome) < 0) e.Filhos.push_back(filho);
                e.Simples = false;
            } else if (EsquemaNFeEhXs(n, "attribute")) {
                e.Atributos << EsquemaNFeAtributo(n, "name");
            } else if (EsquemaNFeEhXs(n, "extension")) {
                // The base is read first so that inherited children precede the added ones. A base
                // that is not a known complexType, such as xs:string under simpleContent,
                // contributes nothing.
                const auto base = tiposComplexos.find(EsquemaNFeSemPrefixo(EsquemaNFeAtributo(n, "base")));
                if (base != tiposComplexos.end()) Conteudo(base->second, e);
                Conteudo(n, e);
            } else if (!EsquemaNFeEhXs(n, "annotation")) {
                // sequence, choice, all, simpleContent, complexContent
                Conteudo(n, e);
            }
        }
    }

    const TElementoEsquemaNFe* Elemento(const xmlNode* declaracao)
    {
        const QString ref = EsquemaNFeAtributo(declaracao, "ref");
        if (!ref.isEmpty()) {
            const auto global = elementosGlobais.find(EsquemaNFeSemPrefixo(ref));
            if (global == elementosGlobais.end())
                throw EEsquemaNFe(QStringLiteral("Elemento \"%1\" não declarado nos esquemas.").arg(ref));
            declaracao = global->second;
        }
        // Keyed by declaration node, not by name: local elements of the same name get separate
        // descriptions, while refs to one global element share one. The entry is stored and named
        // before its content is read, so an element that contains itself finds the unfinished
        // entry and the recursion ends.
        auto& lugar = elementos[declaracao];
        if (lugar) return lugar.get();
        lugar = std::make_unique<TElementoEsquemaNFe>();
        TElementoEsquemaNFe& e = *lugar;
        e.Nome = EsquemaNFeAtributo(declaracao, "name");
        const QString tipo = EsquemaNFeSemPrefixo(EsquemaNFeAtributo(declaracao, "type"));
        if (!tipo.isEmpty()) {
            // A type missing from the map is taken as simple: "xs:string" is looked up as
            // "string", not found, and the element stays a leaf.
            const auto nomeado = tiposComplexos.find(tipo);
            if (nomeado != tiposComplexos.end()) Conteudo(nomeado->second, e);
        } else {
            for (const xmlNode* n = declaracao->children; n; n = n->next)
                if (EsquemaNFeEhXs(n, "complexType")) Conteudo(n, e);
        }
        return &e;
    }
};

int TElementoEsquemaNFe::Posicao(const QString& nome) const
{
    for (size_t i = 0; i < Filhos.size(); ++i)
        if (Filhos[i]->Nome == nome) return int(i);
    return -1;
}

const TElementoEsquemaNFe* TElementoEsquemaNFe::Filho(const QString& nome) const
{
    const int i = Posicao(nome);
    return i < 0 ? nullptr : Filhos[size_t(i)];
}

const TElementoEsquemaNFe* TElementoEsquemaNFe::FilhoSemCaixa(const QString& nome) const
{
    for (const TElementoEsquemaNFe* f : Filhos)
        if (f->Nome.compare(nome, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

QString TElementoEsquemaNFe::AtributoSemCaixa(const QString& nome) const
{
    for (const QString& a : Atributos)
        if (a.compare(nome, Qt::CaseInsensitive) == 0) return a;
    return QString();
}

QString TEsquemasNFe::PastaPadrao() { return QStringLiteral(NF_NFE_ESQUEMAS_PADRAO); }

const TEsquemasNFe& TEsquemasNFe::Da(const QString& pasta)
{
    static std::map<QString, std::unique_ptr<TEsquemasNFe>> lidos;
    // A blank folder means the default one. After cleanPath "x/y/" and "x//y" give the same key,
    // so the files are read once.
    const QString chave = QDir::cleanPath(pasta.trimmed().isEmpty() ? PastaPadrao() : pasta);
    auto& lugar = lidos[chave];
    // If the constructor throws, the slot stays null and the next call tries again.
    if (!lugar) {
        auto novo = std::unique_ptr<TEsquemasNFe>(new TEsquemasNFe(
            chave, {QStringLiteral("leiauteNFe_v4.00.xsd"), QStringLiteral("tiposBasico_v4.00.xsd"), QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
            QStringLiteral("TNFe"), QStringLiteral("NFe")));
        lugar = std::move(novo);
    }
    return *lugar;
}

const TEsquemasNFe& TEsquemasNFe::Leiaute(const QString& pasta, const QStringList& arquivos, const QString& raiz, const QString& nomeRaiz)
{
    static std::map<QString, std::unique_ptr<TEsquemasNFe>> lidos;
    // One folder can serve several layouts, so the root and the file list are part of the key,
    // e.g. "x/y|TRaiz|a.xsd,b.xsd".
    const QString chave = QDir::cleanPath(pasta) + QLatin1Char('|') + raiz + QLatin1Char('|') + arquivos.join(QLatin1Char(','));
    auto& lugar = lidos[chave];
    if (!lugar) lugar = std::unique_ptr<TEsquemasNFe>(new TEsquemasNFe(QDir::cleanPath(pasta), arquivos, raiz, nomeRaiz));
    return *lugar;
}

TEsquemasNFe::TEsquemasNFe(QString pasta, const QStringList& arquivos, const QString& tipoRaiz, const QString& nomeRaiz)
    : pasta_(std::move(pasta)), modelo_(std::make_unique<TModelo>())
{
    // Every file is loaded before the tree is built, because types and refs are resolved by name
    // across files.
    for (const QString& arquivo : arquivos) {
        const QString caminho = pasta_ + QLatin1Char('/') + arquivo;
        if (!QFileInfo(caminho).isFile())
            throw EEsquemaNFe(QStringLiteral("A pasta de esquemas \"%1\" não tem o arquivo %2.").arg(pasta_, arquivo));
        modelo_->Le(caminho);
    }
    const auto tipo = modelo_->tiposComplexos.find(tipoRaiz);
    const auto global = modelo_->elementosGlobais.find(tipoRaiz);
    if (tipo == modelo_->tiposComplexos.end() && global == modelo_->elementosGlobais.end())
        throw EEsquemaNFe(QStringLiteral("O esquema do leiaute não declara %1.").arg(tipoRaiz));
    // The type wins when both exist. A root taken from a global element is named by its
    // declaration, and nomeRaiz is not used.
    if (tipo == modelo_->tiposComplexos.end()) {
        modelo_->nfe = modelo_->Elemento(global->second);
        return;
    }
    auto raiz = std::make_unique<TElementoEsquemaNFe>();
    raiz->Nome = nomeRaiz;
    modelo_->Conteudo(tipo->second, *raiz);
    modelo_->nfe = raiz.get();
    // A root built from a type has no declaration node, so it is owned under the null key, which
    // no declaration uses. The pointer taken above survives the move, as only ownership changes
    // hands.
    modelo_->elementos[nullptr] = std::move(raiz);
}

TEsquemasNFe::~TEsquemasNFe()
{
    for (auto& [nome, esquema] : compilados_) xmlSchemaFree(esquema);
}

const TElementoEsquemaNFe& TEsquemasNFe::NFe() const { return *modelo_->nfe; }

namespace {

void EsquemaNFeColetaErro(void* destino, xmlErrorPtr erro)
{
    if (!erro) return;
    auto& erros = *static_cast<std::vector<TErroEsquemaNFe>*>(destino);
    TErroEsquemaNFe e;
    // Borrowed from the document being read; usable only while that document lives.
    e.no = static_cast<xmlNode*>(erro->node);
    e.mensagem = QString::fromUtf8(erro->message ? erro->message : "").trimmed();
    e.linha = erro->line;
    erros.push_back(e);
}

} // namespace

std::vector<TErroEsquemaNFe> TEsquemasNFe::Valida(xmlDocPtr doc, const QString& arquivoXsd) const
{
    // Each xsd is compiled once and kept for later calls; the destructor frees it.
    xmlSchemaPtr& esquema = compilados_[arquivoXsd];
    if (!esquema) {
        const QString caminho = pasta_ + QLatin1Char('/') + arquivoXsd;
        if (!QFileInfo(caminho).isFile())
            throw EEsquemaNFe(QStringLiteral("A pasta de esquemas \"%1\" não tem o arquivo %2.").arg(pasta_, arquivoXsd));
        const QByteArray nome = QFile::encodeName(caminho);
        xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(nome.constData());
        std::vector<TErroEsquemaNFe> falhas;
        xmlSchemaSetParserStructuredErrors(leitor, EsquemaNFeColetaErro, &falhas);
        esquema = xmlSchemaParse(leitor);
        xmlSchemaFreeParserCtxt(leitor);
        if (!esquema) {
            // Removes the null entry that operator[] created; esquema refers to it and must not be
            // touched afterwards.
            compilados_.erase(arquivoXsd);
            throw EEsquemaNFe(QStringLiteral("O esquema \"%1\" não pôde ser compilado: %2").arg(caminho, TextoErrosEsquemaNFe(falhas)));
        }
    }
    std::vector<TErroEsquemaNFe> erros;
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidStructuredErrors(validador, EsquemaNFeColetaErro, &erros);
    const int resultado = xmlSchemaValidateDoc(validador, doc);
    xmlSchemaFreeValidCtxt(validador);
    // Callers read an empty list as valid, so a nonzero result without collected messages must
    // still yield an entry.
    if (resultado != 0 && erros.empty()) erros.push_back({nullptr, QStringLiteral("Documento inválido pelo esquema %1.").arg(arquivoXsd), 0});
    return erros;
}

std::vector<TErroEsquemaNFe> TEsquemasNFe::ValidaTexto(const QString& xml, const QString& arquivoXsd) const
{
    const QByteArray utf8 = xml.toUtf8();
    xmlDocPtr doc = xmlReadMemory(utf8.constData(), int(utf8.size()), "documento.xml", "UTF-8", XML_PARSE_NONET);
    if (!doc) return {{nullptr, QStringLiteral("O texto não é um XML bem formado."), 0}};
    auto erros = Valida(doc, arquivoXsd);
    xmlFreeDoc(doc);
    return erros;
}

QString TextoErrosEsquemaNFe(const std::vector<TErroEsquemaNFe>& erros)
{
    QStringList linhas;
    for (const TErroEsquemaNFe& e : erros) linhas << (e.linha > 0 ? QStringLiteral("linha %1: %2").arg(e.linha).arg(e.mensagem) : e.mensagem);
    return linhas.join(QLatin1Char('\n'));
}
