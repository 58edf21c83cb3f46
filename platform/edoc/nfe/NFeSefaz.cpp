/*
 * Carries a message document to a SEFAZ web service and brings the reply document back, and signs
 * documents with the company's certificate. A call takes its address and time-outs from the
 * servers file, wraps the message as text in a SOAP 1.2 envelope, posts it with the certificate as
 * client identity and unwraps the reply. The NF-e entry points turn a service value into its SOAP
 * names and then use the same general path as other e-documents. Signing works on a libxml2 tree
 * whose ownership passes to the signing helper. Failures of settings, certificate, transport and
 * reply are raised as EspdComponentException, with the service and address added once a call is
 * under way.
 */
#include "platform/edoc/nfe/NFeSefaz.h"

#include "platform/core/Clock.h"
#include "platform/core/Compress.h"
#include "platform/core/IniFile.h"
#include "platform/net/Http.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QFileInfo>
#include <functional>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

const char* const kSefazSoap12 = "http://www.w3.org/2003/05/soap-envelope";

// One row per service. The name does double duty: it is the key looked up in the servers file and
// the last part of the WSDL namespace, so changing it changes both.
struct TDescricaoServicoNFe {
    TServicoNFe servico;
    const char* nome;
    const char* operacao;
};

const TDescricaoServicoNFe kServicosNFe[] = {
    {TServicoNFe::snAutorizacao, "NFeAutorizacao4", "nfeAutorizacaoLote"},
    {TServicoNFe::snRetAutorizacao, "NFeRetAutorizacao4", "nfeRetAutorizacaoLote"},
    {TServicoNFe::snConsultaProtocolo, "NFeConsultaProtocolo4", "nfeConsultaNF"},
    {TServicoNFe::snStatusServico, "NFeStatusServico4", "nfeStatusServicoNF"},
    {TServicoNFe::snRecepcaoEvento, "NFeRecepcaoEvento4", "nfeRecepcaoEvento"},
    {TServicoNFe::snInutilizacao, "NFeInutilizacao4", "nfeInutilizacaoNF"},
    {TServicoNFe::snConsultaCadastro, "CadConsultaCadastro4", "consultaCadastro"},
    {TServicoNFe::snDistribuicaoDFe, "NFeDistribuicaoDFe", "nfeDistDFeInteresse"},
};

const TDescricaoServicoNFe& DescricaoServicoNFe(TServicoNFe s)
{
    for (const auto& d : kServicosNFe)
        if (d.servico == s) return d;
    // Each value of TServicoNFe has a row above, so this return only gives the function a result
    // on every path; a new service needs its row in the table.
    return kServicosNFe[0];
}

// Read in both directions, letters to code and code to letters. "AN" is the national environment
// and not a state; the SVC authorisers have no row, so looking them up gives an empty text.
const char* const kUFsNFe[][2] = {{"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"},
                                  {"TO", "17"}, {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"},
                                  {"PE", "26"}, {"AL", "27"}, {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"},
                                  {"RJ", "33"}, {"SP", "35"}, {"PR", "41"}, {"SC", "42"}, {"RS", "43"}, {"MS", "50"},
                                  {"MT", "51"}, {"GO", "52"}, {"DF", "53"}, {"AN", "91"}};

// With `ns` null the element matches by local name in whatever namespace it stands; with `ns`
// given, an element that has no namespace does not match. A null node is simply no match.
bool SefazNFeElemento(const xmlNode* n, const char* nome, const char* ns = nullptr)
{
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0 &&
           (!ns || (n->ns && xmlStrcmp(n->ns->href, BAD_CAST ns) == 0));
}

// Skips the whitespace text and comments that may stand between elements. A null parent gives
// null, so a lookup that failed can be passed on and tested once at the end.
xmlNode* SefazNFePrimeiroFilho(const xmlNode* n)
{
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

xmlNode* SefazNFeFilho(const xmlNode* n, const char* nome)
{
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (SefazNFeElemento(c, nome)) return c;
    return nullptr;
}

// The content is that of the node and its descendants joined together, so asking for a SOAP Reason
// also yields the text of the elements inside it. libxml2 allocates the content, hence the xmlFree
// after the copy.
QString SefazNFeTexto(const xmlNode* n)
{
    if (!n) return QString();
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return s;
}

QString SefazNFeSemMarcacao(QString texto)
{
    // The text given back in errors: short and on one line.
    texto = texto.simplified();
    // A reply of 1000 characters becomes its first 300 plus three dots. Tags are kept; only runs
    // of whitespace are collapsed.
    return texto.size() > 300 ? texto.left(300) + QStringLiteral("...") : texto;
}

} // namespace

QString TextoElementoXmlNFe(_xmlNode* no)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    // Level 0 and format 0 write the node without indentation, so no whitespace is added inside
    // content a signature may cover.
    xmlNodeDump(buffer, no->doc, no, 0, 0);
    QString texto = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    // A namespace the element inherits is declared on it, unchanged otherwise: copying
    // the tree would rename namespaces and so change what a signature covers.
    if (no->ns && !no->ns->prefix) {
        // Only a declaration of the default namespace counts; one that binds a prefix does not
        // stop the insertion.
        bool declarado = false;
        for (xmlNsPtr d = no->nsDef; d; d = d->next)
            if (!d->prefix) declarado = true;
        if (!declarado) {
            // The position just after the opening bracket and the name: for "retEnviNFe" it is 1 +
            // 10 = 11. This relies on the element having no prefix, which the condition above
            // ensures, and on an ASCII name, where bytes and characters count the same.
            const int fimNome = 1 + int(qstrlen(reinterpret_cast<const char*>(no->name)));
            texto.insert(fimNome, QStringLiteral(" xmlns=\"%1\"").arg(QString::fromUtf8(reinterpret_cast<const char*>(no->ns->href))));
        }
    }
    return texto;
}

QString NomeServicoNFe(TServicoNFe s) { return QString::fromLatin1(DescricaoServicoNFe(s).nome); }
QString NamespaceServicoNFe(TServicoNFe s)
{
    return QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/") + NomeServicoNFe(s);
}
QString OperacaoServicoNFe(TServicoNFe s) { return QString::fromLatin1(DescricaoServicoNFe(s).operacao); }

QString CodigoUFNFe(const QString& uf)
{
    // Letters are matched trimmed and without case, so " sp " gives "35".
    for (const auto& u : kUFsNFe)
        if (uf.trimmed().compare(QLatin1String(u[0]), Qt::CaseInsensitive) == 0) return QString::fromLatin1(u[1]);
    return QString();
}

QString SiglaUFNFe(const QString& codigo)
{
    for (const auto& u : kUFsNFe)
        if (codigo.trimmed() == QLatin1String(u[1])) return QString::fromLatin1(u[0]);
    return QString();
}

// ---- settings ---------------------------------------------------------------------------

TConfiguracaoSefazNFe TConfiguracaoSefazNFe::Le(const QString& arquivo)
{
    // An unset path and a path to no file get separate messages, so the user can tell a missing
    // setting from a wrong one.
    if (arquivo.trimmed().isEmpty())
        throw EspdComponentException(QStringLiteral("O arquivo de servidores da SEFAZ do ambiente não foi configurado."));
    if (!QFileInfo(arquivo).isFile())
        throw EspdComponentException(QStringLiteral("Arquivo de servidores da SEFAZ não encontrado: \"%1\"").arg(arquivo));
    const TIniFile ini(arquivo);
    TConfiguracaoSefazNFe c;
    c.Arquivo = arquivo;
    const QString transporte = QStringLiteral("Transporte");
    c.ArquivoCA = ini.ReadString(transporte, QStringLiteral("ArquivoCA"), QString()).trimmed();
    // An empty or absent key keeps the default; a text that is no integer, or a value under the
    // minimum, raises instead of falling back. So an absent TempoResposta stays 60000, while "0"
    // or "30s" is refused with the key, the file and the text found.
    auto inteiro = [&](const char* chave, int padrao, int minimo) {
        const QString texto = ini.ReadString(transporte, QString::fromLatin1(chave), QString()).trimmed();
        if (texto.isEmpty()) return padrao;
        bool ok = false;
        const int v = texto.toInt(&ok);
        if (!ok || v < minimo)
            throw EspdComponentException(QStringLiteral("Valor inválido para %1 na seção [Transporte] de \"%2\": \"%3\"")
                                             .arg(QString::fromLatin1(chave), arquivo, texto));
        return v;
    };
    c.TempoConexao = inteiro("TempoConexao", c.TempoConexao, 1);
    c.TempoResposta = inteiro("TempoResposta", c.TempoResposta, 1);
    c.Tentativas = inteiro("Tentativas", c.Tentativas, 1);
    // Checked here so that a wrong path shows up when the settings are read and not as a TLS
    // failure in a later call. An empty setting skips the check and is handed on empty to the HTTP
    // client.
    if (!c.ArquivoCA.isEmpty() && !QFileInfo(c.ArquivoCA).isFile())
        throw EspdComponentException(QStringLiteral("Arquivo de autoridades certificadoras não encontrado: \"%1\"").arg(c.ArquivoCA));
    c.JustificativaContingencia = ini.ReadString(QStringLiteral("Contingencia"), QStringLiteral("Justificativa"), QString()).trimmed();
    return c;
}

QString TConfiguracaoSefazNFe::Endereco(const QString& autorizador, TServicoNFe servico) const
{
    return Endereco(autorizador, NomeServicoNFe(servico));
}

QString TConfiguracaoSefazNFe::Endereco(const QString& autorizador, const QString& servico) const
{
    // Addresses are not held in the structure: each lookup opens the servers file again, which is
    // why Arquivo must still name it. Section names are searched in capitals, so "sp" reads the
    // section [SP].
    const TIniFile ini(Arquivo);
    const QString endereco = ini.ReadString(autorizador.toUpper(), servico, QString()).trimmed();
    if (endereco.isEmpty())
        throw EspdComponentException(QStringLiteral("O arquivo de servidores \"%1\" não tem o endereço do serviço %2 de %3.")
                                         .arg(Arquivo, servico, autorizador.toUpper()));
    return endereco;
}

// ---- the certificate -------------------------------------------------------------------

void ConfereCertificadoNFe(const TspdComponenteEdoc& componente)
{
    const TDateTime vencimento = componente.VencimentoCertificado();
    // A certificate whose expiry is exactly the present moment still passes. The check runs before
    // signing and again before each service call, because a call may carry a message that was
    // signed earlier or not at all.
    if (vencimento < Now())
        throw EspdComponentException(QStringLiteral("O certificado digital \"%1\" venceu em %2: renove-o para assinar e enviar documentos.")
                                         .arg(componente.CaminhoCertificado,
                                              vencimento.ToQDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
}

namespace {

// The company's certificate, checked and opened into the signer.
void CarregaCertificadoNFe(TXmlSigner& assinador, const TspdComponenteEdoc& componente)
{
    // Expiry comes first, so an expired file is reported as such and not as a failure to open it.
    ConfereCertificadoNFe(componente);
    try {
        assinador.LoadPkcs12(componente.CaminhoCertificado, componente.SenhaCertificado);
    } catch (const Exception& e) {
        throw EspdComponentException(QStringLiteral("Não foi possível abrir o certificado digital \"%1\": %2")
                                         .arg(componente.CaminhoCertificado, e.Message()));
    }
}

} // namespace

QString AssinaChaveQrCodeEdoc(const TspdComponenteEdoc& componente, const QString& chave)
{
    TXmlSigner assinador;
    CarregaCertificadoNFe(assinador, componente);
    try {
        // The signature covers the bytes of the key itself, not an XML element, so no canonical
        // form or reference is involved.
        return EncodeBase64(assinador.SignData(chave.toLatin1(), TSignatureAlgorithm::RsaSha1));
    } catch (const Exception& e) {
        throw EspdComponentException(QStringLiteral("A chave de acesso %1 não pôde ser assinada para o QR Code: %2").arg(chave, e.Message()));
    }
}

namespace {

// Signs every element named `elemento` with an Id in the tree and writes it out; the
// tree is freed whatever happens.
QString AssinaArvoreNFe(TXmlSigner& assinador, xmlDocPtr doc, bool comDeclaracao, const QString& elemento)
{
    try {
        // Every element of that name with an Id: a batch holds one note after another.
        std::vector<QString> ids;
        const QByteArray nomeElemento = elemento.toUtf8(); // once, not for every node of the note
        // Walks a node and its following siblings, going down into the children of each, so the
        // Ids come out in document order. An element of the right name but without an Id is passed
        // over.
        std::function<void(xmlNode*)> procura = [&](xmlNode* n) {
            for (; n; n = n->next) {
                if (SefazNFeElemento(n, nomeElemento.constData())) {
                    xmlChar* id = xmlGetProp(n, BAD_CAST "Id");
                    if (id) {
                        ids.push_back(QString::fromUtf8(reinterpret_cast<const char*>(id)));
                        xmlFree(id);
                    }
                }
                procura(n->children);
            }
        };
        procura(xmlDocGetRootElement(doc));
        // Signing nothing is an error: otherwise the caller would get back an unsigned document
        // that looks like a success.
        if (ids.empty()) throw EspdComponentException(QStringLiteral("O documento não tem o elemento %1 com Id a assinar.").arg(elemento));
        // The Ids were gathered first because signing adds nodes to the tree being searched. Each
        // pass adds one signature that refers to one Id: a batch with three infNFe elements is
        // signed three times in the same tree.
        for (const QString& id : ids) {
            TXmlSignOptions opcoes;
            opcoes.ReferenceId = id;
            opcoes.Algorithm = TSignatureAlgorithm::RsaSha1;
            assinador.SignDocument(doc, opcoes);
        }
        // The text must be taken before the tree is freed.
        const QString assinado = SerializeXmlForSignature(doc, comDeclaracao);
        xmlFreeDoc(doc);
        return assinado;
    } catch (const EspdComponentException&) {
        xmlFreeDoc(doc);
        throw;
    } catch (const Exception& e) {
        xmlFreeDoc(doc);
        throw EspdComponentException(QStringLiteral("Falha ao assinar o documento: ") + e.Message());
    }
}

} // namespace

QString AssinaXmlNFe(const TspdComponenteEdoc& componente, const QString& xml, const QString& elemento)
{
    TXmlSigner assinador;
    // The certificate is loaded before the text is parsed, so a failure here leaves no tree to
    // release.
    CarregaCertificadoNFe(assinador, componente);
    xmlDocPtr doc = nullptr;
    try {
        doc = ParseXmlForSignature(xml);
    } catch (const EspdComponentException&) {
        throw;
    } catch (const Exception& e) {
        throw EspdComponentException(QStringLiteral("Falha ao assinar o documento: ") + e.Message());
    }
    // The signed text starts with an XML declaration only if the given text did.
    return AssinaArvoreNFe(assinador, doc, xml.trimmed().startsWith(QLatin1String("<?xml")), elemento);
}

QString AssinaDocumentoNFe(const TspdComponenteEdoc& componente, xmlDocPtr doc, bool comDeclaracao, const QString& elemento)
{
    TXmlSigner assinador;
    try {
        CarregaCertificadoNFe(assinador, componente);
    } catch (...) {
        // The tree already belongs to this function, and AssinaArvoreNFe, which would free it, has
        // not been reached; without this a certificate failure would leak the tree.
        xmlFreeDoc(doc);
        throw;
    }
    return AssinaArvoreNFe(assinador, doc, comDeclaracao, elemento);
}

// ---- the envelope -----------------------------------------------------------------------

QString ElementoPedidoSoapNFe(TServicoNFe servico)
{
    return servico == TServicoNFe::snDistribuicaoDFe ? QStringLiteral("nfeDistDFeInteresse/nfeDadosMsg") : QStringLiteral("nfeDadosMsg");
}

QString ElementoRespostaSoapNFe(TServicoNFe servico)
{
    return servico == TServicoNFe::snDistribuicaoDFe ? QStringLiteral("nfeDistDFeInteresseResponse/nfeDistDFeInteresseResult")
                                                     : QStringLiteral("nfeResultMsg");
}

namespace {

TServicoSoapEdoc SoapDoServicoNFe(TServicoNFe servico)
{
    // The values follow the field order of TServicoSoapEdoc: name, namespace, operation, request
    // path, reply path. All are QString, so two swapped values would still compile.
    return {NomeServicoNFe(servico), NamespaceServicoNFe(servico), OperacaoServicoNFe(servico), ElementoPedidoSoapNFe(servico),
            ElementoRespostaSoapNFe(servico)};
}

} // namespace

QByteArray EnvelopeSoapNFe(TServicoNFe servico, const QString& mensagem) { return EnvelopeSoapEdoc(SoapDoServicoNFe(servico), mensagem); }

QByteArray EnvelopeSoapEdoc(const TServicoSoapEdoc& servico, const QString& mensagem)
{
    QString corpo = mensagem.trimmed();
    // An XML declaration may stand only at the very start of a document; left in the middle of the
    // envelope it would make the whole text malformed. The rest of the message goes in as text,
    // without being parsed, so signed content stays as it was.
    if (corpo.startsWith(QLatin1String("<?xml"))) corpo = corpo.mid(corpo.indexOf(QLatin1String("?>")) + 2);
    // The elements around the message, the first declaring the service's namespace.
    const QStringList caminho = servico.Pedido.split(QLatin1Char('/'));
    QString abre, fecha;
    // Opening tags are appended and closing tags prepended, which closes the path in reverse. For
    // "nfeDistDFeInteresse/nfeDadosMsg" the outer element declares the namespace, the inner one
    // inherits it, and the inner one closes first. A path of one step gives a single element with
    // the declaration.
    for (int i = 0; i < caminho.size(); ++i) {
        abre += QLatin1Char('<') + caminho[i] + (i == 0 ? QStringLiteral(" xmlns=\"") + servico.Namespace + QLatin1Char('"') : QString()) +
                QLatin1Char('>');
        fecha.prepend(QStringLiteral("</") + caminho[i] + QLatin1Char('>'));
    }
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"") + QString::fromLatin1(kSefazSoap12) +
            QStringLiteral("\"><soap12:Body>") + abre + corpo + fecha + QStringLiteral("</soap12:Body></soap12:Envelope>"))
        .toUtf8();
}

QString ConteudoEnvelopeSoapNFe(const QByteArray& envelope, const QString& elementoEsperado)
{
    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network while it reads the
    // reply. An empty reply gives no document and is reported as malformed.
    xmlDocPtr doc = xmlReadMemory(envelope.constData(), int(envelope.size()), "resposta.xml", nullptr, XML_PARSE_NONET);
    if (!doc)
        throw EspdComponentException(QStringLiteral("A resposta não é um XML bem formado: \"%1\"")
                                         .arg(SefazNFeSemMarcacao(QString::fromUtf8(envelope))));
    // Frees the tree on every way out, including the raises below; the text returned at the end is
    // a copy that does not depend on it.
    struct TLibera {
        xmlDocPtr d;
        ~TLibera() { xmlFreeDoc(d); }
    } libera{doc};
    xmlNode* raiz = xmlDocGetRootElement(doc);
    if (!SefazNFeElemento(raiz, "Envelope", kSefazSoap12))
        throw EspdComponentException(QStringLiteral("A resposta não é um envelope SOAP 1.2."));
    xmlNode* corpo = nullptr;
    for (xmlNode* c = raiz->children; c; c = c->next)
        if (SefazNFeElemento(c, "Body", kSefazSoap12)) corpo = c;
    // Also covers an envelope without a Body: `corpo` is then null and so is the result.
    xmlNode* conteudo = SefazNFePrimeiroFilho(corpo);
    if (!conteudo) throw EspdComponentException(QStringLiteral("O envelope SOAP não tem corpo."));
    // Tested before the expected path, since a fault takes the place of the result element and
    // would otherwise be reported only as a wrong element name.
    if (SefazNFeElemento(conteudo, "Fault", kSefazSoap12)) {
        const QString razao = SefazNFeTexto(SefazNFeFilho(conteudo, "Reason"));
        // Without a Reason, the whole text of the fault is used, so the error still says
        // something.
        throw EspdComponentException(QStringLiteral("A SEFAZ respondeu com uma falha SOAP: ") + (razao.isEmpty() ? SefazNFeTexto(conteudo) : razao));
    }
    const QStringList caminho = elementoEsperado.split(QLatin1Char('/'));
    // At each step the current element must bear the step's name, and only then does the search go
    // down to its first child element. For the distribution service, step 0 checks
    // nfeDistDFeInteresseResponse and descends, and step 1 checks nfeDistDFeInteresseResult and
    // stays there. Names are compared without their namespace.
    for (int i = 0; i < caminho.size(); ++i) {
        if (!conteudo || xmlStrcmp(conteudo->name, BAD_CAST caminho[i].toUtf8().constData()) != 0)
            throw EspdComponentException(QStringLiteral("O envelope traz %1 em vez de %2.")
                                             .arg(conteudo ? QString::fromUtf8(reinterpret_cast<const char*>(conteudo->name)) : QStringLiteral("nada"),
                                                  caminho[i]));
        if (i + 1 < caminho.size()) conteudo = SefazNFePrimeiroFilho(conteudo);
    }
    // `conteudo` is now the last element of the path; the reply document is the first element
    // inside it.
    xmlNode* documento = SefazNFePrimeiroFilho(conteudo);
    if (!documento) throw EspdComponentException(QStringLiteral("O elemento %1 do envelope está vazio.").arg(elementoEsperado));
    return TextoElementoXmlNFe(documento);
}

// ---- the call ---------------------------------------------------------------------------

QString ChamaServicoNFe(const TspdComponenteEdoc& componente, const TConfiguracaoSefazNFe& configuracao,
                        const QString& autorizador, TServicoNFe servico, const QString& mensagem)
{
    return ChamaServicoSoapEdoc(componente, configuracao, autorizador, SoapDoServicoNFe(servico), mensagem);
}

QString ChamaServicoSoapEdoc(const TspdComponenteEdoc& componente, const TConfiguracaoSefazNFe& configuracao,
                             const QString& autorizador, const TServicoSoapEdoc& servico, const QString& mensagem)
{
    // The address and the certificate are settled before anything is sent, so a missing setting or
    // an expired certificate costs no connection and is not retried.
    const QString endereco = configuracao.Endereco(autorizador, servico.Nome);
    const QString onde = QStringLiteral("%1 (%2) em %3").arg(servico.Nome, autorizador.toUpper(), endereco);
    ConfereCertificadoNFe(componente);
    const QByteArray envelope = EnvelopeSoapEdoc(servico, mensagem);
    QByteArray resposta;
    // The loop ends by the break after a successful post or by a raise. Each attempt uses a new
    // HTTP client with the same envelope, so nothing carries over from a failed one.
    for (int tentativa = 1;; ++tentativa) {
        TIdHTTP http;
        // SOAP 1.2 carries the action as a parameter of the content type. It is the namespace, a
        // slash and the operation: for the status service it ends in
        // "NFeStatusServico4/nfeStatusServicoNF".
        http.Request.ContentType = QStringLiteral("application/soap+xml; charset=utf-8; action=\"%1/%2\"")
                                       .arg(servico.Namespace, servico.Operacao);
        http.Request.Accept = QStringLiteral("application/soap+xml, text/xml");
        http.SSLOptions.PfxFile = componente.CaminhoCertificado;
        http.SSLOptions.PfxPassword = componente.SenhaCertificado;
        http.SSLOptions.CAFile = configuracao.ArquivoCA;
        http.ConnectTimeout = configuracao.TempoConexao;
        http.ReadTimeout = configuracao.TempoResposta;
        try {
            http.Post(endereco, envelope);
            resposta = http.Response.Body;
            break;
        } catch (const EIdHTTPProtocolException& e) {
            // A SOAP fault comes with status 500: its reason is the better text.
            const QByteArray corpo = e.ErrorMessage().toUtf8();
            // The envelope reader is called here for the exception it raises: given a fault, its
            // message holds the reason and replaces the HTTP text. If it raises nothing, the plain
            // HTTP error below is used.
            if (corpo.contains("Fault")) {
                try {
                    ConteudoEnvelopeSoapNFe(corpo, servico.Resposta);
                } catch (const EspdComponentException& falha) {
                    throw EspdComponentException(QStringLiteral("Falha no serviço %1: %2").arg(onde, falha.Message()));
                }
            }
            throw EspdComponentException(QStringLiteral("Falha no serviço %1: %2").arg(onde, e.Message()));
        } catch (const EIdSSLError& e) {
            throw EspdComponentException(QStringLiteral("Falha na conexão segura com o serviço %1: %2").arg(onde, e.Message()));
        } catch (const EIdException& e) {
            // Refused, unreachable, timed out: tried again as the settings say.
            if (tentativa < configuracao.Tentativas) continue;
            throw EspdComponentException(QStringLiteral("Não foi possível comunicar com o serviço %1: %2").arg(onde, e.Message()));
        }
    }
    // Outside the retry loop on purpose of order: the server has answered by now, so an unusable
    // reply is reported with the service and address and the message is not sent again.
    try {
        return ConteudoEnvelopeSoapNFe(resposta, servico.Resposta);
    } catch (const EspdComponentException& e) {
        throw EspdComponentException(QStringLiteral("Resposta inválida do serviço %1: %2").arg(onde, e.Message()));
    }
}
