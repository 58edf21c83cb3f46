/*
 * Builds the XML of a fiscal document from TX2 text, completes its access key and checks it by
 * schema. The reader keeps a stack of open groups whose top says where the next field goes, while
 * the schema model decides its spelling and its place among its siblings, so the text may give
 * fields in any order. Elements made from groups and fields are noted in Origens with their line,
 * which lets a schema error be traced back to the text. ConfereChaveTx2Leiaute belongs between
 * reading and validating, because it adds the Id, the check digit and the QR-code group that the
 * schema then checks.
 */
#include "platform/edoc/cte/Tx2Leiaute.h"

#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <libxml/tree.h>

namespace {

// One entry of the stack of open groups; the line is kept to report a group that is never closed.
struct TGrupoAbertoTx2Leiaute {
    const TGrupoTx2Leiaute* grupo;
    xmlNode* elemento;
    int linha;
};

QString NomeTx2Leiaute(const xmlNode* n) { return QString::fromUtf8(reinterpret_cast<const char*>(n->name)); }

// The element model of a node, found by walking its path from the root.
const TElementoEsquemaNFe* ModeloTx2Leiaute(const xmlNode* n, const TDefinicaoTx2Leiaute& d)
{
    if (!n || n->type != XML_ELEMENT_NODE) return nullptr;
    // The root's parent is the document node and not an element, which ends the recursion with the
    // root's model.
    if (!n->parent || n->parent->type != XML_ELEMENT_NODE) return d.Modelo;
    const TElementoEsquemaNFe* pai = ModeloTx2Leiaute(n->parent, d);
    const QString nome = NomeTx2Leiaute(n);
    const TElementoEsquemaNFe* m = pai ? pai->Filho(nome) : nullptr;
    // Where the schema leaves the content open the parent's model does not know the child, so the
    // name is looked up in Abertos. Below that element the ordinary lookup works again. Null means
    // that no model knows the node.
    if (!m) {
        const auto aberto = d.Abertos.find(nome);
        if (aberto != d.Abertos.end()) m = aberto->second;
    }
    return m;
}

// A new child in the schema's place among the children already there (appended where
// the parent's model leaves the content open).
xmlNode* NovoFilhoTx2Leiaute(xmlNode* pai, const TElementoEsquemaNFe* modeloPai, const QString& nome)
{
    const QByteArray utf8 = nome.toUtf8();
    // Takes over the parent's namespace; without it the schema would not recognise the element.
    xmlNode* novo = xmlNewDocNode(pai->doc, pai->ns, BAD_CAST utf8.constData(), nullptr);
    const int lugar = modeloPai ? modeloPai->Posicao(nome) : -1;
    if (lugar >= 0) {
        // From the last child back: a repeated group (the documents a CT-e carries) goes
        // after its siblings without walking them all.
        for (xmlNode* c = pai->last; c; c = c->prev) {
            if (c->type != XML_ELEMENT_NODE) continue;
            // "Not later than" keeps repeated elements in the order of the text: with children at
            // places 0, 1 and 4, a new one of place 1 goes after the existing 1 and before the 4.
            if (modeloPai->Posicao(NomeTx2Leiaute(c)) <= lugar) return xmlAddNextSibling(c, novo);
        }
        // Every child already there belongs later, so the new one goes first.
        if (pai->children) return xmlAddPrevSibling(pai->children, novo);
    }
    return xmlAddChild(pai, novo);
}

xmlNode* FilhoTx2Leiaute(xmlNode* pai, const QString& nome)
{
    // Looks at direct children only and gives the first of a repeated name. That is why a group's
    // fields start from the group's own element: a path from the top would reach the first
    // repetition.
    for (xmlNode* c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && NomeTx2Leiaute(c) == nome) return c;
    return nullptr;
}

// The element at a path below `base`, shared steps found or made; the last step made new
// when `novoUltimo`.
xmlNode* CaminhoTx2Leiaute(xmlNode* base, const QString& caminho, bool novoUltimo, const TDefinicaoTx2Leiaute& d)
{
    xmlNode* atual = base;
    // An empty path has no steps and gives back the base itself.
    const QStringList passos = caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < passos.size(); ++i) {
        const bool ultimo = i + 1 == passos.size();
        // With "a/b/c" and novoUltimo, an existing a and b are shared but c is made each time,
        // which is how a repeated group gets an element of its own.
        xmlNode* existente = ultimo && novoUltimo ? nullptr : FilhoTx2Leiaute(atual, passos[i]);
        atual = existente ? existente : NovoFilhoTx2Leiaute(atual, ModeloTx2Leiaute(atual, d), passos[i]);
    }
    return atual;
}

class TLeitorTx2Leiaute {
public:
    explicit TLeitorTx2Leiaute(const TDefinicaoTx2Leiaute& d) : d_(d) {}

    std::unique_ptr<TDocumentoTx2Leiaute> Le(const QString& tx2)
    {
        // The document owns the tree from the start, so an exception on any line frees what was
        // built so far.
        auto doc = std::make_unique<TDocumentoTx2Leiaute>();
        doc->Doc = xmlNewDoc(BAD_CAST "1.0");
        xmlNode* raiz = xmlNewDocNode(doc->Doc, nullptr, BAD_CAST d_.Raiz.toUtf8().constData(), nullptr);
        xmlDocSetRootElement(doc->Doc, raiz);
        // Set before any child is made, since children copy the namespace pointer of their parent.
        xmlSetNs(raiz, xmlNewNs(raiz, BAD_CAST d_.Namespace.toUtf8().constData(), nullptr));
        doc->Informacoes = NovoFilhoTx2Leiaute(raiz, d_.Modelo, d_.Informacoes);
        std::vector<TGrupoAbertoTx2Leiaute> abertos;
        const QStringList linhas = QString(tx2).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
        for (int i = 0; i < linhas.size(); ++i) {
            // Lines are counted from 1, empty ones included, to match what the user sees in the
            // text.
            const int n = i + 1;
            const QString linha = linhas[i].trimmed();
            if (linha.isEmpty()) continue;
            if (const int c = CaractereForaDoXmlTx2(linha); c >= 0)
                throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: linha %2: o caractere de código %3 não cabe num XML.").arg(d_.Documento).arg(n).arg(c));
            const int igual = linha.indexOf(QLatin1Char('='));
            const QString baixa = linha.toLower();
            // A line with "=" is a field even when its name starts like a command. Commands are
            // compared in lower case: "incluirCTe" opens the group "cte", so the names in the
            // group table must be lower case.
            if (igual < 0 && baixa.startsWith(QLatin1String("incluir"))) {
                Abre(*doc, abertos, baixa.mid(7), n);
                continue;
            }
            if (igual < 0 && baixa.startsWith(QLatin1String("salvar"))) {
                const QString nome = baixa.mid(6);
                // Only the innermost open group can be closed, so groups nest strictly and the top
                // of the stack is the parent of whatever comes next.
                if (abertos.empty() || QLatin1String(abertos.back().grupo->nome) != nome)
                    throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: linha %2: \"%3\" fecha um grupo que não está aberto.")
                                          .arg(d_.Documento).arg(n).arg(linha));
                abertos.pop_back();
                continue;
            }
            // Covers both a line without "=" and one that starts with it and so has no name.
            if (igual <= 0)
                throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: linha %2: \"%3\" não é um campo nem um grupo.").arg(d_.Documento).arg(n).arg(linha));
            const QString nome = linha.left(igual).trimmed();
            // Cut at the first "=", so a value may contain more of them: "x_1=a=b" gives "a=b".
            const QString valor = linhas[i].mid(linhas[i].indexOf(QLatin1Char('=')) + 1).trimmed();
            if (baixa.startsWith(QLatin1String("formato="))) continue;
            Campo(*doc, abertos, nome, valor, n);
        }
        // Names the innermost group still open and the line that opened it.
        if (!abertos.empty())
            throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: o grupo \"%2\" aberto na linha %3 não foi fechado.")
                                  .arg(d_.Documento, QString::fromLatin1(abertos.back().grupo->nome))
                                  .arg(abertos.back().linha));
        return doc;
    }

private:
    void Abre(TDocumentoTx2Leiaute& doc, std::vector<TGrupoAbertoTx2Leiaute>& abertos, const QString& nome, int n)
    {
        const TGrupoTx2Leiaute* grupo = nullptr;
        for (const TGrupoTx2Leiaute& g : d_.Grupos)
            if (nome == QLatin1String(g.nome)) grupo = &g;
        if (!grupo) throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: linha %2: grupo desconhecido \"%3\".").arg(d_.Documento).arg(n).arg(nome));
        const QString pai = abertos.empty() ? QString() : QString::fromLatin1(abertos.back().grupo->nome);
        // The group must be opened directly inside the parent its table entry names, which is
        // empty for a group at the top level. A grandparent is not enough.
        if (pai != QLatin1String(grupo->pai))
            throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: linha %2: o grupo \"%3\" não pode estar %4.")
                                  .arg(d_.Documento)
                                  .arg(n)
                                  .arg(nome, pai.isEmpty() ? QStringLiteral("fora de um grupo") : QStringLiteral("dentro de \"%1\"").arg(pai)));
        xmlNode* base = abertos.empty() ? doc.Informacoes : abertos.back().elemento;
        const QString caminho = QString::fromLatin1(grupo->caminho);
        // A group without a path writes into the element of its parent, or into Informacoes at the
        // top level. Any other group makes a new last element, so opening it twice gives two
        // elements.
        xmlNode* elemento = caminho.isEmpty() ? base : CaminhoTx2Leiaute(base, caminho, true, d_);
        doc.Origens[elemento] = TOrigemTx2{QString(), NomeTx2Leiaute(elemento), n};
        abertos.push_back({grupo, elemento, n});
    }

    void Campo(TDocumentoTx2Leiaute& doc, std::vector<TGrupoAbertoTx2Leiaute>& abertos, const QString& nome, const QString& valor, int n)
    {
        const QString onde = QStringLiteral("TX2 do %1 recusado: linha %2: campo \"%3\"").arg(d_.Documento).arg(n).arg(nome);
        if (abertos.empty()) throw ETx2Leiaute(onde + QStringLiteral(" fora de um grupo."));
        const TGrupoTx2Leiaute& grupo = *abertos.back().grupo;
        // The number after the last underscore picks the rule and the text before the first one
        // names the tag: "RNTRC_rodo_2" is field 2 with tag RNTRC.
        const int traco = nome.lastIndexOf(QLatin1Char('_'));
        bool ok = false;
        const int numero = traco > 0 ? nome.mid(traco + 1).toInt(&ok) : 0;
        if (!ok) {
            // A name that does not end in a number is a directive, accepted only in the listed
            // groups. It is kept in lower case outside the XML, and a repeated one replaces the
            // earlier value.
            for (const QString& g : d_.GruposComDiretivas)
                if (g == QLatin1String(grupo.nome)) {
                    doc.Diretivas[nome.toLower()] = valor;
                    return;
                }
            throw ETx2Leiaute(onde + QStringLiteral(" desconhecido."));
        }
        const TCampoTx2Leiaute* regra = nullptr;
        // The first rule whose range holds the number wins, so with overlapping ranges the
        // narrower one has to come first in the table.
        for (const TCampoTx2Leiaute& c : d_.Campos)
            if (QLatin1String(c.grupo) == QLatin1String(grupo.nome) && numero >= c.de && numero <= c.ate) {
                regra = &c;
                break;
            }
        if (!regra) throw ETx2Leiaute(onde + QStringLiteral(" desconhecido no grupo \"%1\".").arg(QString::fromLatin1(grupo.nome)));
        // A rule without a path is a field that is known but not written. An empty value also
        // stops here, before the path is made, so an optional group is not created just to stay
        // empty.
        if (!regra->caminho || valor.isEmpty()) return;
        const QString caminho = QString::fromLatin1(regra->caminho);
        // A path such as "#abc" is a new name and not a place: the field goes straight into the
        // group's element as abc.
        const bool renomeia = caminho.startsWith(QLatin1Char('#'));
        xmlNode* pai = CaminhoTx2Leiaute(abertos.back().elemento, renomeia ? QString() : caminho, false, d_);
        const TElementoEsquemaNFe* modelo = ModeloTx2Leiaute(pai, d_);
        // The tag is the name up to its first underscore ("RNTRC_rodo_2" is RNTRC).
        const QString tag = renomeia ? caminho.mid(1) : nome.section(QLatin1Char('_'), 0, 0);
        const TElementoEsquemaNFe* filho = modelo ? modelo->FilhoSemCaixa(tag) : nullptr;
        const QByteArray texto = valor.toUtf8();
        // An element is tried first and an attribute after it. The name is matched without regard
        // to case but written as the schema spells it.
        if (filho && filho->Simples) {
            xmlNode* e = NovoFilhoTx2Leiaute(pai, modelo, filho->Nome);
            // xmlNodeAddContent takes raw text, so the value must not be escaped here, unlike in
            // Define.
            xmlNodeAddContent(e, BAD_CAST texto.constData());
            doc.Origens[e] = TOrigemTx2{nome, QString(), n};
            return;
        }
        const QString atributo = modelo ? modelo->AtributoSemCaixa(tag) : QString();
        if (atributo.isEmpty())
            throw ETx2Leiaute(onde + QStringLiteral(": o leiaute não tem %1 em %2.").arg(tag, NomeTx2Leiaute(pai)));
        // A repeated attribute replaces its value, while a repeated element field adds another
        // element, which is left for the schema to judge.
        xmlSetProp(pai, BAD_CAST atributo.toUtf8().constData(), BAD_CAST texto.constData());
    }

    const TDefinicaoTx2Leiaute& d_;
};

} // namespace

// Frees the whole tree, so Informacoes and the nodes that key Origens are valid only as long as
// this object lives.
TDocumentoTx2Leiaute::~TDocumentoTx2Leiaute()
{
    if (Doc) xmlFreeDoc(Doc);
}

QString TDocumentoTx2Leiaute::Xml() const { return SerializeXmlForSignature(Doc, false); }

// Reads without creating anything, unlike Garante. A missing step and an empty element both give
// an empty string, and the key check treats them alike.
QString TDocumentoTx2Leiaute::Valor(const char* caminho) const
{
    xmlNode* n = Informacoes;
    for (const QString& passo : QString::fromLatin1(caminho).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        n = FilhoTx2Leiaute(n, passo);
        if (!n) return QString();
    }
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return s;
}

_xmlNode* TDocumentoTx2Leiaute::Garante(const QString& caminho, const TDefinicaoTx2Leiaute& definicao)
{
    return CaminhoTx2Leiaute(Informacoes, caminho, false, definicao);
}

void TDocumentoTx2Leiaute::Define(const QString& caminho, const QString& valor, const TDefinicaoTx2Leiaute& definicao)
{
    xmlNode* e = Garante(caminho, definicao);
    // xmlNodeSetContent reads its text as markup content with entities, so a bare "&" would be
    // lost or misread unless the value is escaped first.
    xmlNodeSetContent(e, BAD_CAST valor.toHtmlEscaped().toUtf8().constData());
}

const TDefinicaoTx2Leiaute& DefinicaoTx2Leiaute(const TLeiauteTx2& leiaute, const QString& pasta)
{
    // One definition per root name and folder, built on first use and kept until the program ends.
    // The references handed out stay valid, and an entry already built is not built again when the
    // folder's files change.
    static std::map<std::pair<QString, QString>, std::unique_ptr<TDefinicaoTx2Leiaute>> lidas;
    auto& lugar = lidas[{QString::fromLatin1(leiaute.raiz), pasta}];
    if (lugar) return *lugar;
    auto d = std::make_unique<TDefinicaoTx2Leiaute>();
    d->Documento = QString::fromLatin1(leiaute.documento);
    d->Raiz = QString::fromLatin1(leiaute.raiz);
    d->Informacoes = QString::fromLatin1(leiaute.informacoes);
    d->Namespace = QString::fromLatin1(leiaute.namespaceUri);
    const QString tiposGeral = QString::fromLatin1(leiaute.tiposGeral);
    // The root's type is its name with a T in front: for "CTe" it is "TCTe".
    d->Esquemas = &TEsquemasNFe::Leiaute(
        pasta, {QString::fromLatin1(leiaute.tiposBasico), tiposGeral, QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
        QLatin1Char('T') + d->Raiz, d->Raiz);
    d->Modelo = &d->Esquemas->Raiz();
    // The road part has a schema file of its own and is open content in the main one, so its model
    // is registered by name for ModeloTx2Leiaute to fall back on.
    d->Abertos[QStringLiteral("rodo")] =
        &TEsquemasNFe::Leiaute(pasta, {QString::fromLatin1(leiaute.modalRodo), tiposGeral}, QStringLiteral("rodo"), QStringLiteral("rodo"))
             .Raiz();
    d->Grupos.assign(leiaute.grupos.begin(), leiaute.grupos.end());
    d->Campos.assign(leiaute.campos.begin(), leiaute.campos.end());
    d->GruposComDiretivas = leiaute.gruposComDiretivas;
    // Stored only when complete: if a schema fails to load, the entry stays empty and the next
    // call tries again.
    lugar = std::move(d);
    return *lugar;
}

std::unique_ptr<TDocumentoTx2Leiaute> LeTx2Leiaute(const QString& tx2, const TDefinicaoTx2Leiaute& definicao)
{
    return TLeitorTx2Leiaute(definicao).Le(tx2);
}

QString ConfereChaveTx2Leiaute(TDocumentoTx2Leiaute& doc, const TDefinicaoTx2Leiaute& d, const TChaveTx2Leiaute& c, const QString& urlQrCode,
                               const TAssinaQrCodeTx2& assinaQrCode)
{
    const QString dhEmi = doc.Valor("ide/dhEmi");
    QString emitente = doc.Valor("emit/CNPJ");
    if (emitente.isEmpty()) emitente = doc.Valor("emit/CPF");
    // Year and month by position: "2024-07-15T10:00:00" gives "24" and "07", so "2407". A date too
    // short for this gives an empty part.
    const QString aamm = dhEmi.size() >= 7 ? dhEmi.mid(2, 2) + dhEmi.mid(5, 2) : QString();
    const QString chave = MontaChaveNFe({doc.Valor("ide/cUF"), aamm, emitente, doc.Valor("ide/mod"), doc.Valor("ide/serie"), doc.Valor(c.numero),
                                         doc.Valor("ide/tpEmis"), doc.Valor(c.codigo)});
    const QString recusa = QStringLiteral("TX2 do %1 recusado: ").arg(d.Documento);
    // In the message mid(4) drops the leading "ide/" of the paths, so "ide/nCT" is shown as nCT.
    if (chave.isEmpty())
        throw ETx2Leiaute(recusa + QStringLiteral("a chave de acesso não pode ser montada de cUF, dhEmi, CNPJ do emitente, mod, serie, %1, tpEmis e %2 "
                                                  "(algum falta ou não é numérico).")
                                       .arg(QString::fromLatin1(c.numero).mid(4), QString::fromLatin1(c.codigo).mid(4)));
    xmlChar* idAtual = xmlGetProp(doc.Informacoes, BAD_CAST "Id");
    const QString id = idAtual ? QString::fromUtf8(reinterpret_cast<const char*>(idAtual)) : QString();
    if (idAtual) xmlFree(idAtual);
    // A missing Id is filled in, but one the text gave must match the fields exactly, prefix
    // included. It is never silently corrected.
    if (id.isEmpty()) xmlSetProp(doc.Informacoes, BAD_CAST "Id", BAD_CAST(d.Raiz + chave).toUtf8().constData());
    else if (id != d.Raiz + chave)
        throw ETx2Leiaute(recusa + QStringLiteral("a chave de acesso %1 não confere com os campos do %2, que dão %3.").arg(id.mid(d.Raiz.size()), d.Documento, chave));
    const QString cDV = doc.Valor("ide/cDV");
    // The check digit is the last digit of the key and follows the same rule: filled in when
    // absent, refused when different.
    if (cDV.isEmpty()) doc.Define(QStringLiteral("ide/cDV"), chave.right(1), d);
    else if (cDV != chave.right(1))
        throw ETx2Leiaute(recusa + QStringLiteral("o dígito verificador cDV %1 não é o da chave de acesso %2.").arg(cDV, chave));
    if (!urlQrCode.trimmed().isEmpty()) {
        xmlNode* raiz = xmlDocGetRootElement(doc.Doc);
        // Added without looking for an existing group, so this function is to be called once per
        // document.
        xmlNode* supl = xmlNewChild(raiz, raiz->ns, BAD_CAST c.suplemento, nullptr);
        QString qr = urlQrCode.trimmed() + QLatin1Char('?') + QString::fromLatin1(c.parametro) + QLatin1Char('=') + chave +
                     QStringLiteral("&tpAmb=") + doc.Valor("ide/tpAmb");
        // The signature parameter appears only when a callback is given and returns something. Its
        // text is appended as it is, so it must come ready for use in a URL.
        const QString sign = assinaQrCode ? assinaQrCode(chave, doc.Valor("ide/tpEmis")) : QString();
        if (!sign.isEmpty()) qr += QStringLiteral("&sign=") + sign;
        // The address contains "&", which xmlNewTextChild escapes; xmlNewChild would read it as
        // the start of an entity.
        xmlNewTextChild(supl, raiz->ns, BAD_CAST c.qrCode, BAD_CAST qr.toUtf8().constData());
    }
    return chave;
}

void ValidaTx2Leiaute(const TDocumentoTx2Leiaute& documento, const TEsquemasNFe& esquemas, const QString& arquivoXsd,
                      const TDefinicaoTx2Leiaute& definicao)
{
    // Each error is taken by value because its message is rewritten below. The first one that is
    // not the missing signature ends the check.
    for (TErroEsquemaNFe e : esquemas.Valida(documento.Doc, arquivoXsd)) {
        // The signature comes later: the only thing an unsigned document may lack.
        const bool faltaAssinatura = e.no && NomeTx2Leiaute(e.no) == definicao.Raiz && e.mensagem.contains(QLatin1String("Signature"));
        if (faltaAssinatura) continue;
        // Must come before the pattern below, which expects the bare element names.
        e.mensagem.replace(QStringLiteral("{") + definicao.Namespace + QStringLiteral("}"), QString());
        // A required field left out before an element the text made: named with its group.
        static const QRegularExpression fora(QStringLiteral("^Element '([^']+)': This element is not expected\\. Expected is one of \\( ([^)]+) \\)"));
        // Matches libxml2's wording for several candidates: "Element 'xNome': This element is not
        // expected. Expected is one of ( CNPJ, CPF )" gives xNome and the list. With a single
        // candidate the wording differs and the general message is used.
        const auto m = fora.match(e.mensagem);
        // An element without an entry in Origens was not made by a field or a group, so there is
        // no line to name; the message gives its parent and the missing candidates instead.
        if (m.hasMatch() && e.no && e.no->parent && !documento.Origens.count(e.no))
            throw ETx2Leiaute(QStringLiteral("TX2 do %1 recusado: campo obrigatório ausente no grupo %2: um de %3 (antes de %4)")
                                  .arg(definicao.Documento, NomeTx2Leiaute(e.no->parent), m.captured(2).trimmed(), m.captured(1)));
        throw ETx2Leiaute(DescreveErroEsquemaTx2(e, documento.Origens).replace(QStringLiteral("TX2 recusado"),
                                                                               QStringLiteral("TX2 do %1 recusado").arg(definicao.Documento)));
    }
}
