/*
 * Takes a fiscal document from unsigned XML to its stored, authorised form: messages are checked
 * by schema, signed, sent to the service, and the reply's protocol is joined to the signed text
 * that was sent. That signed text is the link between the steps. EnviaSincrono keeps it in memory
 * and on disk under the access key before the call, and GuardaProcessado finds it again by the key
 * inside the protocol, so the reply of a later consultation can complete it too. Messages are put
 * together as strings and read back by small helpers that parse the text on each call, where an
 * empty result means nothing was found; refusals are thrown as EspdComponentException.
 */
#include "platform/edoc/cte/ProducaoDocumento.h"
#include "platform/core/Clock.h"

#include "platform/core/Compress.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <functional>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// Owns the parsed tree for one scope. Nodes given out by Primeiro die with it, so callers copy the
// text out first, and it must not be copied, as each copy would free the same tree.
struct TXmlLidoEdoc {
    explicit TXmlLidoEdoc(const QString& xml)
    {
        const QByteArray utf8 = xml.toUtf8();
        // The length is counted in UTF-8 bytes, not in characters of the QString. The encoding
        // given here overrides the one the text declares, which no longer holds after toUtf8, and
        // NONET keeps the parser off the network. Text that does not parse leaves doc null.
        doc = xmlReadMemory(utf8.constData(), int(utf8.size()), "documento.xml", "UTF-8", XML_PARSE_NONET);
    }
    ~TXmlLidoEdoc()
    {
        if (doc) xmlFreeDoc(doc);
    }
    xmlNode* Primeiro(const char* nome) const
    {
        // Searches depth first in document order: a node, then its children, then its next
        // sibling. With the same name at several levels the first one in the text wins, so callers
        // narrow the text first when they need an inner one. Only the local name is compared,
        // whatever the prefix.
        std::function<xmlNode*(xmlNode*)> anda = [&](xmlNode* n) -> xmlNode* {
            for (; n; n = n->next) {
                if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0) return n;
                if (xmlNode* r = anda(n->children)) return r;
            }
            return nullptr;
        };
        return doc ? anda(xmlDocGetRootElement(doc)) : nullptr;
    }
    xmlDocPtr doc = nullptr;
};

} // namespace

QString TextoXmlEdoc(const QString& xml, const char* elemento)
{
    const TXmlLidoEdoc lido(xml);
    xmlNode* n = lido.Primeiro(elemento);
    if (!n) return QString();
    // Joins the text of all descendants, so it suits leaf elements. The buffer belongs to libxml2
    // and goes back through xmlFree.
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return s;
}

QString ElementoXmlEdoc(const QString& xml, const char* elemento)
{
    const TXmlLidoEdoc lido(xml);
    xmlNode* n = lido.Primeiro(elemento);
    return n ? TextoElementoXmlNFe(n) : QString();
}

QString AtributoXmlEdoc(const QString& xml, const char* elemento, const char* atributo)
{
    const TXmlLidoEdoc lido(xml);
    xmlNode* n = lido.Primeiro(elemento);
    // A missing attribute, a missing element and text that is not XML all end as an empty string.
    // The value is not trimmed, unlike that of TextoXmlEdoc.
    xmlChar* v = n ? xmlGetProp(n, BAD_CAST atributo) : nullptr;
    if (!v) return QString();
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// XML allows the declaration only at the very start, so it has to go before a document is placed
// inside another element, as the processed document and the processed event do.
QString SemDeclaracaoXmlEdoc(const QString& xml)
{
    const QString t = xml.trimmed();
    return t.startsWith(QLatin1String("<?xml")) ? t.mid(t.indexOf(QLatin1String("?>")) + 2).trimmed() : t;
}

// The program's offset from UTC (the company's state), whatever the machine's zone.
QString FusoLocalEdoc() { return ProgramUtcOffset(); }

QString TProducaoDocumento::TpAmb() const { return c_.Ambiente == TAmbiente::akProducao ? QStringLiteral("1") : QStringLiteral("2"); }

const TEsquemasNFe& TProducaoDocumento::Esquemas() const
{
    // Validation compiles the files of the folder; the element model is not needed.
    return TEsquemasNFe::Leiaute(pastaEsquemas_, {QStringLiteral("xmldsig-core-schema_v1.01.xsd")}, QStringLiteral("SignatureType"),
                                 QStringLiteral("Signature"));
}

// Escapes the value, so a text such as "A & B" cannot break the markup; the name is written as
// given.
QString TProducaoDocumento::Tag(const QString& nome, const QString& valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + valor.toHtmlEscaped() + QStringLiteral("</") + nome + QLatin1Char('>');
}

// Drops punctuation: "12.345/6" gives "123456", and a text without digits gives an empty string.
QString TProducaoDocumento::Digitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

QString TProducaoDocumento::ComFuso(const QString& dhEvento, const QString& fuso)
{
    QString dh = dhEvento.trimmed();
    // Anchored at the end, so the hyphens of the date are not taken for an offset:
    // "2024-05-01T10:00:00" has none and gets one, "2024-05-01T10:00:00-03:00" is kept.
    static const QRegularExpression comFuso(QStringLiteral("[+-][0-9]{2}:[0-9]{2}$"));
    if (dh.isEmpty()) dh = ProgramNow().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!comFuso.match(dh).hasMatch()) dh += fuso.trimmed().isEmpty() ? FusoLocalEdoc() : fuso.trimmed();
    return dh;
}

// Throws on the first error that is not ignored, so the user sees one problem at a time and a
// normal return means the message may go on.
void TProducaoDocumento::Valida(const QString& mensagem, const QString& esquema, bool semAssinatura) const
{
    for (const TErroEsquemaNFe& e : Esquemas().ValidaTexto(mensagem, esquema)) {
        if (semAssinatura && e.mensagem.contains(QLatin1String("Signature"))) continue;
        QString texto = TextoErrosEsquemaNFe({e});
        // libxml2 writes names as {namespace}name; the namespace is cut to keep the message
        // readable.
        texto.replace(QStringLiteral("{") + tipo_.Namespace + QStringLiteral("}"), QString());
        throw EspdComponentException(QStringLiteral("%1 recusado pelo esquema %2, nada foi enviado:\n%3").arg(tipo_.Documento, esquema, texto));
    }
}

QString TProducaoDocumento::Chama(const QString& autorizador, const TServicoSoapEdoc& servico, const QString& mensagem,
                                  const QString& esquema, const char* raiz) const
{
    // EnviaSincrono passes no schema: its message is Base64 of compressed data, which no schema
    // can check, and it has validated the document itself beforehand.
    if (!esquema.isEmpty()) Valida(mensagem, esquema, false);
    const TConfiguracaoSefazNFe configuracao =
        TConfiguracaoSefazNFe::Le(c_.Ambiente == TAmbiente::akProducao ? c_.ArquivoServidoresProd : c_.ArquivoServidoresHom);
    const QString resposta = ChamaServicoSoapEdoc(c_, configuracao, autorizador, servico, mensagem);
    const TXmlLidoEdoc lido(resposta);
    xmlNode* r = lido.doc ? xmlDocGetRootElement(lido.doc) : nullptr;
    // Catches an error page or the answer of another service before a caller looks for fields in
    // it and takes their absence for a result.
    if (!r || xmlStrcmp(r->name, BAD_CAST raiz) != 0)
        throw EspdComponentException(QStringLiteral("Resposta inválida do serviço %1: esperado %2, recebido %3.")
                                         .arg(servico.Nome, QString::fromLatin1(raiz),
                                              r ? QString::fromUtf8(reinterpret_cast<const char*>(r->name)) : QStringLiteral("um texto que não é XML")));
    return resposta;
}

QString TProducaoDocumento::Assina(const QString& xml, const QString& elemento, const QString& esquema)
{
    // The declaration goes first because convertidos_ is searched by the exact text: the same
    // document with and without it would be two different keys.
    const QString documento = SemDeclaracaoXmlEdoc(xml);
    if (!esquema.isEmpty() && !convertidos_.count(documento)) Valida(documento, esquema, true);
    return SemDeclaracaoXmlEdoc(AssinaXmlNFe(c_, documento, elemento));
}

void TProducaoDocumento::Grava(const QString& nome, const QString& conteudo) const
{
    // An empty folder means nothing is stored, and that is not an error. The name is joined
    // without a separator, so the folder must end with one.
    const QString pasta = PastaXml();
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves an earlier file of that name whole. A folder that could not be made shows up here as
    // a failed open.
    QSaveFile f(pasta + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo.toUtf8()) < 0 || !f.commit())
        throw EspdComponentException(QStringLiteral("Não foi possível gravar \"%1\".").arg(pasta + nome));
}

QString TProducaoDocumento::Assinado(const QString& chave) const
{
    // The key names files: only a well-formed key is looked for.
    if (!ChaveNFeValida(chave)) return QString();
    // Memory first, then the file EnviaSincrono wrote, so a consultation made after a restart
    // still finds the document.
    const auto m = assinados_.find(chave);
    if (m != assinados_.end()) return m->second;
    QFile f(PastaXml() + chave + QStringLiteral("-assinado.xml"));
    if (PastaXml().isEmpty() || !f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString TProducaoDocumento::EnviaSincrono(const QString& autorizador, const TServicoSoapEdoc& servico, const QString& assinado,
                                          const char* raizResposta, const QString& sufixoArquivo)
{
    const QString documento = SemDeclaracaoXmlEdoc(assinado);
    const QString id = AtributoXmlEdoc(documento, tipo_.Informacoes.toUtf8().constData(), "Id");
    // The Id is the sigla followed by the key: with "CTe" the first 3 characters are dropped and
    // the rest must be a valid key.
    const QString chave = id.mid(tipo_.Sigla.size());
    if (!id.startsWith(tipo_.Sigla) || !ChaveNFeValida(chave))
        throw EspdComponentException(QStringLiteral("O %1 a enviar não tem chave de acesso válida; nada foi enviado.").arg(tipo_.Documento));
    if (TextoXmlEdoc(documento, "DigestValue").isEmpty())
        throw EspdComponentException(QStringLiteral("O %1 %2 não está assinado; nada foi enviado.").arg(tipo_.Documento, chave));
    // Done before anything is kept or sent, so a refused document leaves no trace under its key.
    Valida(documento, tipo_.ArquivoEsquemaDocumento, false);
    // Kept before the call: an answer lost on the way is recovered by the consultation.
    assinados_[chave] = documento;
    Grava(chave + QStringLiteral("-assinado.xml"), documento);
    const QString mensagem = EncodeBase64(CompressGzip(documento.toUtf8()));
    const QString resposta = Chama(autorizador, servico, mensagem, QString(), raizResposta);
    // SEFAZ has already answered by now: an exception from this step means the result was not
    // stored, not that the document was not sent.
    GuardaProcessado(resposta, sufixoArquivo);
    return resposta;
}

void TProducaoDocumento::GuardaProcessado(const QString& resposta, const QString& sufixoArquivo)
{
    const QString prot = ElementoXmlEdoc(resposta, ("prot" + tipo_.Sigla).toUtf8().constData());
    if (prot.isEmpty()) return;
    // Read from the protocol and not from the whole reply, which may carry a cStat of its own
    // ahead of it.
    const QString cStat = TextoXmlEdoc(prot, "cStat");
    static const QStringList finais = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("110"), QStringLiteral("301"),
                                       QStringLiteral("302"), QStringLiteral("303")};
    // Any other status returns without an error and writes nothing; the caller still has the reply
    // to read the reason from.
    if (!finais.contains(cStat)) return;
    const QString chave = TextoXmlEdoc(prot, ("ch" + tipo_.Sigla).toUtf8().constData());
    const QString documento = Assinado(chave);
    if (documento.isEmpty()) return;
    // The protocol must answer this very document: the digest SEFAZ computed of what it
    // received against the one of the document kept here.
    const QString digVal = TextoXmlEdoc(prot, "digVal");
    const QString digest = TextoXmlEdoc(documento, "DigestValue");
    // Compared only when the protocol carries a digVal.
    if (!digVal.isEmpty() && digVal != digest)
        throw EspdComponentException(QStringLiteral("A resposta da SEFAZ não confere com o %1 enviado (digVal \"%2\", o documento assinado tem \"%3\"); "
                                                    "a autorização não foi guardada.")
                                         .arg(tipo_.Documento, digVal, digest));
    const QString proc = tipo_.Sigla.toLower() + QStringLiteral("Proc");
    // The signed text goes in exactly as it was kept. Parsing and writing it again could change
    // bytes the signature covers.
    const QString processado = QStringLiteral("<") + proc + QStringLiteral(" xmlns=\"") + tipo_.Namespace + QStringLiteral("\" versao=\"") + tipo_.Versao +
                               QStringLiteral("\">") + documento + prot + QStringLiteral("</") + proc + QLatin1Char('>');
    // What is stored is what the next screens, the DAMDFE/DACTE and the recipients read as
    // the authorised document: one its schema refuses is not stored.
    if (!tipo_.ArquivoEsquemaProcessado.isEmpty()) {
        const auto erros = Esquemas().ValidaTexto(processado, tipo_.ArquivoEsquemaProcessado);
        if (!erros.empty()) {
            QString texto = TextoErrosEsquemaNFe(erros);
            texto.replace(QStringLiteral("{") + tipo_.Namespace + QStringLiteral("}"), QString());
            throw EspdComponentException(QStringLiteral("O %1 %2 processado é recusado pelo esquema %3; a autorização não foi guardada:\n%4")
                                             .arg(tipo_.Documento, chave, tipo_.ArquivoEsquemaProcessado, texto));
        }
    }
    // The declaration is added after validation, and it matches the UTF-8 that Grava writes.
    Grava(chave + sufixoArquivo, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + processado);
}

void TProducaoDocumento::GuardaEvento(const QString& chave, const QString& eventoAssinado, const QString& resposta,
                                      const QString& sufixoArquivo) const
{
    const QString cStat = TextoXmlEdoc(resposta, "cStat");
    // Only these three statuses count as a registered event; with any other, no file is written
    // and the method returns quietly.
    if (cStat != QLatin1String("135") && cStat != QLatin1String("136") && cStat != QLatin1String("134")) return;
    const QString ret = ElementoXmlEdoc(resposta, ("retEvento" + tipo_.Sigla).toUtf8().constData());
    Grava(chave + sufixoArquivo, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEvento") + tipo_.Sigla + QStringLiteral(" xmlns=\"") +
                                      tipo_.Namespace + QStringLiteral("\" versao=\"") + tipo_.Versao + QStringLiteral("\">") +
                                      SemDeclaracaoXmlEdoc(eventoAssinado) + ret + QStringLiteral("</procEvento") + tipo_.Sigla + QLatin1Char('>'));
}

QString TProducaoDocumento::Evento(const QString& chave, const QString& tpEvento, const QString& nSeq, const QString& dhEvento,
                                   const QString& detalhe) const
{
    // The sequence is at least 1: an empty or non-numeric text converts to 0 and becomes 1.
    const QString seq = QString::number(qMax(1, Digitos(nSeq).toInt()));
    // The sequence is padded to three digits only inside the Id: 2 gives "002" here and stays "2"
    // in nSeqEvento.
    const QString id = QStringLiteral("ID") + tpEvento + chave + seq.rightJustified(3, QLatin1Char('0'));
    const QString cnpj = Digitos(c_.CNPJ);
    // The fields are written in the order of the text below, which a schema sequence depends on.
    // The detail is inserted as it comes, so its values must already be escaped, as Tag does.
    // cOrgao is the first two digits of the key, and an 11-digit issuer number is written as CPF
    // instead of CNPJ.
    return QStringLiteral("<evento") + tipo_.Sigla + QStringLiteral(" xmlns=\"") + tipo_.Namespace + QStringLiteral("\" versao=\"") + tipo_.Versao +
           QStringLiteral("\"><infEvento Id=\"") + id + QStringLiteral("\">") + Tag(QStringLiteral("cOrgao"), chave.left(2)) +
           Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(cnpj.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), cnpj) +
           Tag(QStringLiteral("ch") + tipo_.Sigla, chave) + Tag(QStringLiteral("dhEvento"), dhEvento) + Tag(QStringLiteral("tpEvento"), tpEvento) +
           Tag(QStringLiteral("nSeqEvento"), seq) + QStringLiteral("<detEvento versaoEvento=\"") + tipo_.Versao + QStringLiteral("\">") + detalhe +
           QStringLiteral("</detEvento></infEvento></evento") + tipo_.Sigla + QLatin1Char('>');
}
