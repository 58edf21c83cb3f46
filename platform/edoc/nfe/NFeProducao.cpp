/*
 * Builds the NF-e messages, checks them against the schema files, sends them to the authorising
 * service and keeps the results as files. A batch goes through conversion, signing, sending and
 * then consultation of its receipt: conversion leaves its output text in convertidas_ and a flag
 * per key in ignoraModo_, which signing and sending read. Service calls go through Chama, which
 * validates the message, picks the service by table index and checks the root of the reply. Signed
 * notes are stored in assinadas_ and on disk before the send, because GuardaProcessadas joins a
 * later protocol to that very text. In EPEC mode the send is diverted to RegistraEpec, which
 * composes a receipt of its own that ConsultarRecibo later answers from recibosEpec_ or the
 * folder.
 */
#include "platform/edoc/nfe/NFeProducao.h"

#include "platform/core/Clock.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/nfe/NFeDanfe.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeSefaz.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include "platform/core/IniFile.h"
#include "platform/edoc/nfe/EmailEdoc.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// Needed only for writing messages: the lookups below compare local element names and do not look
// at the namespace of a reply.
const QString kProducaoNFeNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// The value is escaped ("A & B" becomes "A &amp; B") but the name is not, so a name must come from
// the code or from a checked list. An empty value still gives an open and close pair; an optional
// element has to be left out by the caller.
QString ProducaoNFeTag(const QString& nome, const QString& valor)
{
    return QLatin1Char('<') + nome + QLatin1Char('>') + valor.toHtmlEscaped() + QStringLiteral("</") + nome + QLatin1Char('>');
}

// Keeps the digits in their order and drops the rest, so "12.345/6" gives "123456". Text without
// digits gives an empty string, which callers use as the sign to take a default, such as batch
// number 1.
QString ProducaoNFeDigitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// CNPJ or CPF of a document, by its length.
QString ProducaoNFeDocumento(const QString& documento)
{
    // Only exactly 11 digits make a CPF. Any other count, zero included, is written as a CNPJ, and
    // it is left to the schema check to accept or refuse it.
    const QString d = ProducaoNFeDigitos(documento);
    return ProducaoNFeTag(d.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), d);
}

// XML allows a declaration only at the very start of a document, so it has to come off before a
// text is embedded in a batch or a processed file. The result is also trimmed at both ends.
QString ProducaoNFeSemDeclaracao(const QString& xml)
{
    const QString t = xml.trimmed();
    return t.startsWith(QLatin1String("<?xml")) ? t.mid(t.indexOf(QLatin1String("?>")) + 2).trimmed() : t;
}

// A reply read with libxml2: its elements by name anywhere and their texts.
class TRespostaProducaoNFe {
public:
    explicit TRespostaProducaoNFe(const QString& xml)
    {
        // The text is encoded again as UTF-8 and the parser is told so, which overrides whatever
        // encoding the declaration of the reply names. XML_PARSE_NONET keeps the parser from
        // fetching anything over the network. Text that is not well formed leaves doc_ null, and
        // the queries then find nothing instead of failing.
        const QByteArray utf8 = xml.toUtf8();
        doc_ = xmlReadMemory(utf8.constData(), int(utf8.size()), "resposta.xml", "UTF-8", XML_PARSE_NONET);
    }
    ~TRespostaProducaoNFe()
    {
        if (doc_) xmlFreeDoc(doc_);
    }
    bool Valida() const { return doc_ != nullptr; }
    // The tree handed over to whoever frees it.
    xmlDocPtr Solta()
    {
        xmlDocPtr d = doc_;
        doc_ = nullptr;
        return d;
    }
    QString Raiz() const { return doc_ ? Nome(xmlDocGetRootElement(doc_)) : QString(); }
    std::vector<xmlNode*> Todos(const char* nome) const
    {
        // Collects matches depth first, in document order, including a match nested inside
        // another, so front() is the first one in the text. Siblings are walked by the loop and
        // only children by recursion, so the call depth follows the nesting of the document and
        // not the number of items.
        std::vector<xmlNode*> achados;
        std::function<void(xmlNode*)> anda = [&](xmlNode* n) {
            for (; n; n = n->next) {
                if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST nome) == 0) achados.push_back(n);
                anda(n->children);
            }
        };
        if (doc_) anda(xmlDocGetRootElement(doc_));
        return achados;
    }
    static QString Nome(const xmlNode* n) { return n ? QString::fromUtf8(reinterpret_cast<const char*>(n->name)) : QString(); }
    static QString Texto(const xmlNode* n, const char* filho)
    {
        // Searches below the given node, not the node itself, and returns the first match in
        // document order at any depth. A direct child that comes early therefore wins over a
        // deeper one that comes later. A null node, a missing element and an empty element all
        // give an empty string, so callers cannot tell them apart.
        std::function<const xmlNode*(const xmlNode*)> acha = [&](const xmlNode* p) -> const xmlNode* {
            for (const xmlNode* c = p ? p->children : nullptr; c; c = c->next) {
                if (c->type != XML_ELEMENT_NODE) continue;
                if (xmlStrcmp(c->name, BAD_CAST filho) == 0) return c;
                if (const xmlNode* r = acha(c)) return r;
            }
            return nullptr;
        };
        const xmlNode* achado = acha(n);
        if (!achado) return QString();
        // libxml2 allocates this text for the caller; it is copied into the QString before being
        // released with xmlFree.
        xmlChar* t = xmlNodeGetContent(achado);
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
        xmlFree(t);
        return s;
    }
    static QString Subdocumento(xmlNode* n) { return TextoElementoXmlNFe(n); }

private:
    xmlDocPtr doc_ = nullptr;
};

// The protocol codes that make a processed note: authorised, or denied.
bool ProducaoNFeProtocoloFinal(const QString& cStat)
{
    // A code outside this list leaves no processed file. The "124" that RegistraEpec writes is not
    // here, so registering an EPEC does not by itself count as an authorised note.
    static const QStringList finais = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("110"),
                                       QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("303")};
    return finais.contains(cStat);
}

// Pairs a service with the root element its reply must have; Chama refuses a reply with any other
// root.
struct TServicoProducaoNFe {
    TServicoNFe servico;
    const char* resposta;  // the root the reply must have
};

// Callers choose a row by its position: 0 sends a batch, 1 asks for a receipt, 2 for a key, 3 for
// the status, 4 sends events, 5 voids numbers, 6 asks the register and 7 the distribution.
// Inserting or moving a row sends those calls to another service, so a new one belongs at the end.
const TServicoProducaoNFe kServicosProducaoNFe[] = {
    {TServicoNFe::snAutorizacao, "retEnviNFe"},       {TServicoNFe::snRetAutorizacao, "retConsReciNFe"},
    {TServicoNFe::snConsultaProtocolo, "retConsSitNFe"}, {TServicoNFe::snStatusServico, "retConsStatServ"},
    {TServicoNFe::snRecepcaoEvento, "retEnvEvento"},  {TServicoNFe::snInutilizacao, "retInutNFe"},
    {TServicoNFe::snConsultaCadastro, "retConsCad"}, {TServicoNFe::snDistribuicaoDFe, "retDistDFeInt"},
};

// The recipient's manifestation events: the screens' type (1 confirmation, 2 awareness,
// 3 unawareness, 4 operation not made) or the published code itself.
struct TManifestacaoProducaoNFe {
    // Short number accepted in place of the code; the lookup in EnviarManifestacaoDestinatario
    // tries both.
    int tipo;
    const char* codigo;
    // Goes into descEvento exactly as written here, without accents.
    const char* descricao;
};

const TManifestacaoProducaoNFe kManifestacoesProducaoNFe[] = {
    {1, "210200", "Confirmacao da Operacao"},
    {2, "210210", "Ciencia da Operacao"},
    {3, "210220", "Desconhecimento da Operacao"},
    {4, "210240", "Operacao nao Realizada"},
};

// The program's offset from UTC ("-03:00": the company's state), whatever the machine's.
QString ProducaoNFeFusoLocal() { return ProgramUtcOffset(); }

// The EPEC event of a note (110140, to the national environment), unsigned; the
// values come from the note itself. EspdComponentException naming what is missing.
QString ProducaoNFeEventoEpec(const QString& chave, const QString& nota, const QString& tpAmb, const QString& cnpjAutor,
                              const QString& dhEvento)
{
    // The nodes found below point into this tree, so it has to live until the event text has been
    // built. A note that does not parse yields no nodes and ends in the "not a complete note"
    // error.
    const TRespostaProducaoNFe lida(nota);
    const auto primeiro = [&](const char* nome) -> xmlNode* {
        const auto achados = lida.Todos(nome);
        return achados.empty() ? nullptr : achados.front();
    };
    xmlNode* ide = primeiro("ide");
    xmlNode* emitente = primeiro("emit");
    xmlNode* dest = primeiro("dest");
    xmlNode* total = primeiro("ICMSTot");
    if (!ide || !emitente || !total)
        throw EspdComponentException(QStringLiteral("A NF-e %1 não é uma nota completa; o evento EPEC não foi montado.").arg(chave));
    if (!dest)
        throw EspdComponentException(QStringLiteral("A NF-e %1 não tem destinatário, que o evento EPEC exige; nada foi enviado.").arg(chave));
    const auto texto = [](xmlNode* n, const char* nome) { return TRespostaProducaoNFe::Texto(n, nome); };
    // Takes the first of CNPJ, CPF and idEstrangeiro that is a direct child of dest. An element
    // that is present but empty still counts, because its tag pair makes the text non-empty and
    // stops the search.
    QString documentoDest;
    for (const char* nome : {"CNPJ", "CPF", "idEstrangeiro"}) {
        for (xmlNode* c = dest->children; c && documentoDest.isEmpty(); c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nome) == 0)
                documentoDest = ProducaoNFeTag(QString::fromLatin1(nome), texto(dest, nome));
        if (!documentoDest.isEmpty()) break;
    }
    // A recipient with none of the three documents is written with an empty idEstrangeiro, so the
    // element's place in the event is still filled.
    if (documentoDest.isEmpty()) documentoDest = ProducaoNFeTag(QStringLiteral("idEstrangeiro"), QString());
    const QString ieDest = texto(dest, "IE");
    // The recipient's IE is sent only when it is 2 to 14 plain digits; a word such as "ISENTO", or
    // no IE at all, leaves the element out.
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]{2,14}$"));
    // The Id repeats the event type, the key and the two-digit sequence, 2 + 6 + 44 + 2 = 54
    // characters. It has to agree with tpEvento, chNFe and nSeqEvento below, so a change to one of
    // them means changing the Id too.
    const QString id = QStringLiteral("ID110140") + chave + QStringLiteral("01");
    // Elements stand in the order of the schema, which RegistraEpec checks before signing. cOrgao
    // is 91, the national environment, while cOrgaoAutor is the issuer's state, taken from the
    // first two digits of the key. The totals come from ICMSTot and sit inside dest.
    return QStringLiteral("<evento xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\"><infEvento Id=\"") + id +
           QStringLiteral("\">") + ProducaoNFeTag(QStringLiteral("cOrgao"), QStringLiteral("91")) +
           ProducaoNFeTag(QStringLiteral("tpAmb"), tpAmb) + ProducaoNFeDocumento(cnpjAutor) +
           ProducaoNFeTag(QStringLiteral("chNFe"), chave) + ProducaoNFeTag(QStringLiteral("dhEvento"), dhEvento) +
           ProducaoNFeTag(QStringLiteral("tpEvento"), QStringLiteral("110140")) + ProducaoNFeTag(QStringLiteral("nSeqEvento"), QStringLiteral("1")) +
           ProducaoNFeTag(QStringLiteral("verEvento"), QStringLiteral("1.00")) + QStringLiteral("<detEvento versao=\"1.00\">") +
           ProducaoNFeTag(QStringLiteral("descEvento"), QStringLiteral("EPEC")) + ProducaoNFeTag(QStringLiteral("cOrgaoAutor"), chave.left(2)) +
           ProducaoNFeTag(QStringLiteral("tpAutor"), QStringLiteral("1")) + ProducaoNFeTag(QStringLiteral("verAplic"), QStringLiteral("NORVA-EDOC-1.0")) +
           ProducaoNFeTag(QStringLiteral("dhEmi"), texto(ide, "dhEmi")) + ProducaoNFeTag(QStringLiteral("tpNF"), texto(ide, "tpNF")) +
           ProducaoNFeTag(QStringLiteral("IE"), texto(emitente, "IE")) + QStringLiteral("<dest>") + ProducaoNFeTag(QStringLiteral("UF"), texto(dest, "UF")) +
           documentoDest + (soDigitos.match(ieDest).hasMatch() ? ProducaoNFeTag(QStringLiteral("IE"), ieDest) : QString()) +
           ProducaoNFeTag(QStringLiteral("vNF"), texto(total, "vNF")) + ProducaoNFeTag(QStringLiteral("vICMS"), texto(total, "vICMS")) +
           ProducaoNFeTag(QStringLiteral("vST"), texto(total, "vST")) + QStringLiteral("</dest></detEvento></infEvento></evento>");
}

// A receipt number this component made for an EPEC registration: "91" and 13 digits.
bool ProducaoNFeReciboEpec(const QString& recibo)
{
    // Tests the form only, 2 + 13 = 15 digits, the same form that RegistraEpec produces. Whether
    // such a receipt is known is decided by ConsultarRecibo.
    static const QRegularExpression forma(QStringLiteral("^91[0-9]{13}$"));
    return forma.match(recibo).hasMatch();
}


} // namespace

// ---- settings -------------------------------------------------------------------------

QString TNFeProducao::TpAmb() const { return c_.Ambiente == TAmbiente::akProducao ? QStringLiteral("1") : QStringLiteral("2"); }

// Chooses the service that answers for a key. Emission type 6 or 7 in the key names a contingency
// service whatever the component's mode, and type 1 goes to the state even while the component is
// in a contingency mode. With no key, or another type, the mode decides first and the state is the
// fallback.
QString TNFeProducao::Autorizador(const QString& chave) const
{
    // Position 34, counted from zero, follows state (2), year and month (4), CNPJ (14), model (2),
    // series (3) and number (9), which add up to 34. A text of any other length gives a null
    // character, which matches none of the types.
    const QChar tpEmis = chave.size() == 44 ? chave[34] : QChar();
    if (tpEmis == QLatin1Char('6')) return QStringLiteral("SVCAN");
    if (tpEmis == QLatin1Char('7')) return QStringLiteral("SVCRS");
    if (chave.isEmpty() || tpEmis != QLatin1Char('1')) {
        if (c_.ModoOperacao == TModoOperacaoNFe::moSVCAN) return QStringLiteral("SVCAN");
        if (c_.ModoOperacao == TModoOperacaoNFe::moSVCRS) return QStringLiteral("SVCRS");
    }
    // The state is needed only here, so a contingency answer above works without it. Trimming and
    // upper case make " sp " and "SP" the same authoriser, which matters because EnviarNF compares
    // these names as text.
    if (c_.UF.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("A UF do emitente não foi configurada no componente NF-e."));
    return c_.UF.trimmed().toUpper();
}

namespace {

// Uses the same test as TpAmb, so the server list and the environment written in the message
// agree: anything but akProducao means homologation.
TConfiguracaoSefazNFe ConfiguracaoProducaoNFe(const TspdNFe& c)
{
    return TConfiguracaoSefazNFe::Le(c.Ambiente == TAmbiente::akProducao ? c.ArquivoServidoresProd : c.ArquivoServidoresHom);
}

} // namespace

// Refuses on any error, a missing signature included, so a message that carries signatures must
// already be signed. The checks made before signing call ValidaTexto themselves and pass over the
// signature errors.
void TNFeProducao::ValidaMensagem(const QString& mensagem, const QString& esquema) const
{
    const auto erros = TEsquemasNFe::Da(c_.DiretorioEsquemas).ValidaTexto(mensagem, esquema);
    if (!erros.empty())
        throw EspdComponentException(QStringLiteral("Documento recusado pelo esquema %1, nada foi enviado:\n%2")
                                         .arg(esquema, TextoErrosEsquemaNFe(erros)));
}

// Sends one message and returns the reply text as received. `servico` is a row of
// kServicosProducaoNFe, 0 to 7, and is not range-checked. An exception means that the message was
// refused by its schema, the call failed or the reply was of the wrong kind; a rejection by SEFAZ
// comes back as a normal reply, and the caller reads its cStat.
QString TNFeProducao::Chama(const QString& autorizador, int servico, const QString& mensagem, const QString& esquema)
{
    const auto& s = kServicosProducaoNFe[servico];
    // Comes before the network call, so a message with a schema error does not leave the machine.
    // An empty schema name skips the check.
    if (!esquema.isEmpty()) ValidaMensagem(mensagem, esquema);
    const QString resposta = ChamaServicoNFe(c_, ConfiguracaoProducaoNFe(c_), autorizador, s.servico, mensagem);
    const TRespostaProducaoNFe lida(resposta);
    // A page of HTML or an error envelope has another root and stops here, so the callers can
    // search the reply knowing what kind it is.
    if (!lida.Valida() || lida.Raiz() != QLatin1String(s.resposta))
        throw EspdComponentException(QStringLiteral("Resposta inválida do serviço %1: esperado %2, recebido %3.")
                                         .arg(NomeServicoNFe(s.servico), QString::fromLatin1(s.resposta),
                                              lida.Valida() ? lida.Raiz() : QStringLiteral("um texto que não é XML")));
    return resposta;
}

// Without a configured folder nothing is written and no error is raised, so callers cannot take
// the file for granted. Otherwise a failure raises an exception.
void TNFeProducao::GravaArquivo(const QString& nome, const QString& conteudo) const
{
    const QString pasta = c_.GetDiretorioXmlDestinatario();
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    // QSaveFile writes to a temporary file and replaces the target at commit, so a write that
    // fails half way leaves an earlier file intact. Folder and name are joined as plain text,
    // which relies on the folder ending in a separator.
    QSaveFile f(pasta + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo.toUtf8()) < 0 || !f.commit())
        throw EspdComponentException(QStringLiteral("Não foi possível gravar \"%1\".").arg(pasta + nome));
}

// Finds the signed text of a note, first in this object's memory and then in the folder, which
// serves a consultation made after a restart. An empty result means that the note is not known
// here.
QString TNFeProducao::NotaAssinada(const QString& chave) const
{
    // The key names files: only a well-formed key from a reply is looked for.
    if (!ChaveNFeValida(chave)) return QString();
    const auto m = assinadas_.find(chave);
    if (m != assinadas_.end()) return m->second;
    QFile f(c_.GetDiretorioXmlDestinatario() + chave + QStringLiteral("-assinada.xml"));
    if (c_.GetDiretorioXmlDestinatario().isEmpty() || !f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Each final protocol of a reply, with the note it answers, becomes <key>-nfe.xml.
void TNFeProducao::GuardaProcessadas(const QString& resposta)
{
    // Goes through the whole reply before raising anything: a protocol that does not match is
    // noted in naoConferem and the loop continues, so the good notes of the same batch are still
    // stored.
    const TRespostaProducaoNFe lida(resposta);
    QStringList naoConferem;
    for (xmlNode* prot : lida.Todos("protNFe")) {
        const QString chave = TRespostaProducaoNFe::Texto(prot, "chNFe");
        // Rejections and notes still being processed are passed over without an error; the caller
        // sees them in the reply.
        if (!ProducaoNFeProtocoloFinal(TRespostaProducaoNFe::Texto(prot, "cStat"))) continue;
        const QString nota = NotaAssinada(chave);
        // With no signed text to join there is no processed file to build, so the protocol is
        // skipped silently.
        if (nota.isEmpty()) continue;
        // The protocol must answer this very note: its key and the digest SEFAZ computed
        // of what it received, against the signed note kept here.
        const TRespostaProducaoNFe assinada(QStringLiteral("<lote>") + ProducaoNFeSemDeclaracao(nota) + QStringLiteral("</lote>"));
        const auto infs = assinada.Todos("infNFe");
        const auto digests = assinada.Todos("DigestValue");
        QString id;
        // Exactly one infNFe is required. With none or several the id stays empty and the
        // comparison below reports a mismatch.
        if (infs.size() == 1) {
            xmlChar* a = xmlGetProp(infs.front(), BAD_CAST "Id");
            if (a) id = QString::fromUtf8(reinterpret_cast<const char*>(a));
            if (a) xmlFree(a);
        }
        // Texto looks below the node it is given, so the search starts from the parent of
        // DigestValue. A note with no digest, or more than one, gives an empty digest.
        const QString digest = digests.size() == 1 ? TRespostaProducaoNFe::Texto(digests.front()->parent, "DigestValue") : QString();
        const QString digVal = TRespostaProducaoNFe::Texto(prot, "digVal");
        // The key must match in each case; the digest is compared only when the protocol brings
        // one. If the key is right but digVal differs, SEFAZ processed a text other than the one
        // kept here, and joining the two would give a file whose parts do not belong together.
        if (id != QStringLiteral("NFe") + chave || (!digVal.isEmpty() && digVal != digest)) {
            naoConferem << QStringLiteral("NF-e %1: o protocolo traz digVal \"%2\" e a nota assinada tem \"%3\"").arg(chave, digVal, digest);
            continue;
        }
        // The signed note goes in with only its declaration removed, because any other edit could
        // invalidate its signature. The protocol follows it inside nfeProc.
        GravaArquivo(NomeArquivoXmlNFe(chave), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"") + kProducaoNFeNs +
                                                   QStringLiteral("\" versao=\"4.00\">") + ProducaoNFeSemDeclaracao(nota) +
                                                   TRespostaProducaoNFe::Subdocumento(prot) + QStringLiteral("</nfeProc>"));
    }
    if (!naoConferem.isEmpty())
        throw EspdComponentException(QStringLiteral("A resposta da SEFAZ não confere com a nota enviada; a autorização não foi guardada:\n") +
                                     naoConferem.join(QLatin1Char('\n')));
}

// ---- the calls ------------------------------------------------------------------------

QString TNFeProducao::ConverterLoteParaXml(const QString& aLote, TLoteKind aTipoLote, bool, TVersaoManual)
{
    // Loaded before the XML shortcut, so a schema folder that lacks its files raises even for a
    // batch that needs no conversion. An XML batch returns unchanged and is not entered in
    // convertidas_, which makes AssinarNota check it.
    const TEsquemasNFe& esquemas = TEsquemasNFe::Da(c_.DiretorioEsquemas);
    if (aTipoLote == TLoteKind::lkXML) return aLote;
    TOpcoesTx2NFe opcoes;
    // One time is taken for the whole batch, so its notes share the same "now".
    opcoes.Agora = Now().ToQDateTime();
    if (!c_.ArquivoServidoresHom.isEmpty() || !c_.ArquivoServidoresProd.isEmpty()) {
        try {
            opcoes.JustificativaContingencia = ConfiguracaoProducaoNFe(c_).JustificativaContingencia;
        } catch (const EspdComponentException&) {
            // No servers file yet: a contingency note then needs its own reason.
        }
    }
    QString xml;
    // Every note is checked by the schema, whatever the caller asks: nothing invalid is signed.
    for (const auto& documento : ConverteTx2NFe(aLote, esquemas, opcoes)) {
        // Runs before the note joins the output: if one note raises here, the whole conversion
        // fails and no partial batch is returned or remembered.
        ValidaDocumentoNFeTx2(*documento, esquemas);
        // EnviarNF reads this flag by key to decide whether a note in EPEC mode is registered or
        // sent for authorisation.
        ignoraModo_[documento->Chave] = documento->IgnoraModo();
        xml += documento->Xml();
    }
    // The entry is the text of the whole batch, not of each note. Signing one note out of a
    // converted batch therefore finds no match and goes through the schema check again, which
    // costs time but changes nothing else.
    convertidas_.insert(xml);
    return xml;
}

namespace {

std::vector<xmlNode*> FilhosTotaisNFe(xmlNode* pai, const char* nome)
{
    std::vector<xmlNode*> r;
    for (xmlNode* c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nome) == 0) r.push_back(c);
    return r;
}

xmlNode* FilhoTotaisNFe(xmlNode* pai, const char* nome)
{
    const auto r = FilhosTotaisNFe(pai, nome);
    return r.empty() ? nullptr : r.front();
}

// A missing element gives an empty string, which CentavosTotaisNFe counts as zero, so optional
// amounts need no special case.
QString TextoTotaisNFe(xmlNode* pai, const char* nome)
{
    xmlNode* n = FilhoTotaisNFe(pai, nome);
    if (!n) return QString();
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
    xmlFree(t);
    return s;
}

// A decimal of the layout ("1500.00", "0.5") in cents; the schema has already checked
// the form, so anything else reads as zero.
qint64 CentavosTotaisNFe(const QString& t)
{
    // Works in whole cents so that sums compare exactly. "1500.00" gives 1500 * 100 + 0 = 150000;
    // "0.5" has its fraction padded to "500" and cut to "50", giving 50; "10" has no fraction and
    // gives 1000. Digits past the second decimal are dropped, not rounded.
    if (t.isEmpty()) return 0;
    const QString inteiro = t.section(QLatin1Char('.'), 0, 0);
    const QString fracao = (t.section(QLatin1Char('.'), 1, 1) + QStringLiteral("00")).left(2);
    bool ok1 = false, ok2 = false;
    const qint64 i = inteiro.toLongLong(&ok1), f = fracao.toLongLong(&ok2);
    return ok1 && ok2 ? i * 100 + f : 0;
}

QString ReaisTotaisNFe(qint64 centavos)
{
    // The sign is written apart because integer division would lose it for small amounts: -5 gives
    // "-0.05". The cents are padded to two digits, so 150005 reads "1500.05".
    return QStringLiteral("%1%2.%3").arg(centavos < 0 ? QStringLiteral("-") : QString()).arg(std::llabs(centavos) / 100).arg(std::llabs(centavos) % 100, 2, 10, QLatin1Char('0'));
}

// The totals group against the items, as SEFAZ checks them (the products of the items
// that count in the total; discounts, freight, insurance and other charges of all
// items) and vNF against the totals it is made of. The first total that does not follow
// is named with both values.
void VerificaTotaisNFe(xmlNode* nfe)
{
    // A note without infNFe or ICMSTot is passed over here, as there is nothing to compare.
    xmlNode* inf = FilhoTotaisNFe(nfe, "infNFe");
    xmlNode* tot = FilhoTotaisNFe(FilhoTotaisNFe(inf, "total"), "ICMSTot");
    if (!inf || !tot) return;
    xmlChar* idAttr = xmlGetProp(inf, BAD_CAST "Id");
    // The Id is "NFe" followed by the key; cutting three characters leaves the key for the error
    // text.
    const QString chave = idAttr ? QString::fromUtf8(reinterpret_cast<const char*>(idAttr)).mid(3) : QString();
    if (idAttr) xmlFree(idAttr);
    qint64 vProd = 0, vDesc = 0, vFrete = 0, vSeg = 0, vOutro = 0;
    for (xmlNode* det : FilhosTotaisNFe(inf, "det")) {
        xmlNode* prod = FilhoTotaisNFe(det, "prod");
        // indTot "0" keeps an item's product value out of the sum, while its discount, freight,
        // insurance and other charges still count below. An item without indTot is counted.
        if (TextoTotaisNFe(prod, "indTot") != QLatin1String("0")) vProd += CentavosTotaisNFe(TextoTotaisNFe(prod, "vProd"));
        vDesc += CentavosTotaisNFe(TextoTotaisNFe(prod, "vDesc"));
        vFrete += CentavosTotaisNFe(TextoTotaisNFe(prod, "vFrete"));
        vSeg += CentavosTotaisNFe(TextoTotaisNFe(prod, "vSeg"));
        vOutro += CentavosTotaisNFe(TextoTotaisNFe(prod, "vOutro"));
    }
    const auto total = [tot](const char* nome) { return CentavosTotaisNFe(TextoTotaisNFe(tot, nome)); };
    // Raises on the first difference, so the order of the calls below decides which total the user
    // is told about.
    const auto confere = [&chave](const char* nome, qint64 informado, qint64 calculado) {
        if (informado != calculado)
            throw EspdComponentException(QStringLiteral("NF-e %1: o total %2 informado (%3) não é o que os itens e o grupo de totais dão (%4); "
                                                        "nada foi assinado.")
                                             .arg(chave, QString::fromLatin1(nome), ReaisTotaisNFe(informado), ReaisTotaisNFe(calculado)));
    };
    confere("vProd", total("vProd"), vProd);
    confere("vDesc", total("vDesc"), vDesc);
    confere("vFrete", total("vFrete"), vFrete);
    confere("vSeg", total("vSeg"), vSeg);
    confere("vOutro", total("vOutro"), vOutro);
    // Services are totalled in ISSQNtot, a group apart that a note of goods does not have; without
    // it the value stays zero.
    qint64 vServ = 0;
    if (xmlNode* iss = FilhoTotaisNFe(FilhoTotaisNFe(inf, "total"), "ISSQNtot")) vServ = CentavosTotaisNFe(TextoTotaisNFe(iss, "vServ"));
    // Uses the declared totals, five of which were just found equal to the sums of the items; the
    // others are taken as declared. For example, products 100.00, discount 10.00, freight 5.00 and
    // IPI 3.00 give 10000 - 1000 + 500 + 300 = 9800, so vNF must be 98.00.
    const qint64 vNF = total("vProd") - total("vDesc") - total("vICMSDeson") + total("vST") + total("vFCPST") + total("vFrete") + total("vSeg") +
                       total("vOutro") + total("vII") + total("vIPI") + total("vIPIDevol") + vServ;
    confere("vNF", total("vNF"), vNF);
}

} // namespace

// Checks and signs one or more notes in one pass. Notes that did not come from the conversion are
// validated first, the totals of each note are then verified, and only after that is the tree
// handed over for signing, so a problem in one note leaves the whole batch unsigned.
QString TNFeProducao::AssinarNota(const QString& aXml)
{
    // A batch is notes one after another: signed inside a wrapper, handed back as they were.
    const QString notas = ProducaoNFeSemDeclaracao(aXml);
    // An XML document has a single root, so notes placed side by side can be parsed only inside a
    // wrapper.
    const QString envolto = QStringLiteral("<lote>") + notas + QStringLiteral("</lote>");
    // Notes this component did not convert (and check) are checked before they are signed.
    if (!convertidas_.count(notas)) {
        // This tree serves the schema check alone and is freed with the block; the one to be
        // signed is parsed afterwards.
        const TRespostaProducaoNFe aAssinar(envolto);
        if (!aAssinar.Valida()) throw EspdComponentException(QStringLiteral("O XML a assinar não é bem formado; nada foi assinado."));
        for (xmlNode* nfe : aAssinar.Todos("NFe")) {
            for (const TErroEsquemaNFe& e :
                 TEsquemasNFe::Da(c_.DiretorioEsquemas).ValidaTexto(TRespostaProducaoNFe::Subdocumento(nfe), QStringLiteral("nfe_v4.00.xsd"))) {
                // The notes are not signed yet, so the error for the absent signature is expected.
                // Both words are required, which means that a signature present but malformed is
                // still refused.
                if (e.mensagem.contains(QLatin1String("Signature")) && e.mensagem.contains(QLatin1String("Missing child"))) continue;
                throw EspdComponentException(QStringLiteral("NF-e recusada pelo esquema nfe_v4.00.xsd, nada foi assinado:\n") +
                                             TextoErrosEsquemaNFe({e}));
            }
        }
    }
    // The tree its totals were checked on is the one signed: a note of 990 items is read once.
    TRespostaProducaoNFe aConferir(envolto);
    if (!aConferir.Valida()) throw EspdComponentException(QStringLiteral("O XML a assinar não é bem formado; nada foi assinado."));
    for (xmlNode* nfe : aConferir.Todos("NFe")) VerificaTotaisNFe(nfe);
    // The signing gets ownership of the tree through Solta, so aConferir and the nodes taken from
    // it must not be used after this line.
    const QString assinado = AssinaDocumentoNFe(c_, aConferir.Solta(), false, QStringLiteral("infNFe"));
    // Each note declares its namespace itself: the wrapper comes off as text.
    const QString abre = QStringLiteral("<lote>"), fecha = QStringLiteral("</lote>");
    // The wrapper is removed by length, 6 characters at the start and 7 at the end. If the signed
    // text began or ended otherwise, that cut would go into the notes themselves.
    if (!assinado.startsWith(abre) || !assinado.endsWith(fecha))
        throw EspdComponentException(QStringLiteral("Falha ao assinar o lote de notas."));
    return assinado.mid(abre.size(), assinado.size() - abre.size() - fecha.size());
}

// Sends a signed batch for authorisation, or registers it by EPEC. The loop checks the keys, the
// mode and the authoriser of all the notes before anything is stored or sent, so a bad note in
// last place stops the whole batch.
QString TNFeProducao::EnviarNF(const QString& aNumLote, const QString& aLote)
{
    const QString notas = ProducaoNFeSemDeclaracao(aLote);
    const TRespostaProducaoNFe lidas(QStringLiteral("<lote>") + notas + QStringLiteral("</lote>"));
    if (!lidas.Valida()) throw EspdComponentException(QStringLiteral("O lote a enviar não é um XML bem formado; nada foi enviado."));
    const auto nfes = lidas.Todos("NFe");
    if (nfes.empty()) throw EspdComponentException(QStringLiteral("O lote a enviar não tem nenhuma NF-e; nada foi enviado."));
    QString autorizador;
    bool epec = false;
    std::vector<std::pair<QString, QString>> enviadas;
    for (xmlNode* nfe : nfes) {
        xmlNode* inf = nullptr;
        // Only a direct child is taken as infNFe; without one the key stays empty and is refused
        // below.
        for (xmlNode* c = nfe->children; c && !inf; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST "infNFe") == 0) inf = c;
        xmlChar* id = inf ? xmlGetProp(inf, BAD_CAST "Id") : nullptr;
        const QString chave = id ? QString::fromUtf8(reinterpret_cast<const char*>(id)).mid(3) : QString();
        if (id) xmlFree(id);
        if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("NF-e sem chave de acesso válida no lote; nada foi enviado."));
        // In the EPEC mode a note is registered by its event first, unless its TX2 asked
        // to ignore the mode (the send once the registration is known).
        const bool daNotaEpec = c_.ModoOperacao == TModoOperacaoNFe::moEPEC && !ignoraModo_[chave];
        // The emission type in the key has to say EPEC, since it is part of the signed note and
        // cannot be changed here. A key with no entry in ignoraModo_, as for a note not converted
        // by this object, reads as false and so follows the component's mode.
        if (daNotaEpec && chave[34] != QLatin1Char('4'))
            throw EspdComponentException(QStringLiteral("A NF-e %1 não foi emitida em contingência EPEC (tpEmis 4); nada foi enviado.").arg(chave));
        // The comparison starts with the second note, because `epec` has no meaning until the
        // first one has set it. One batch is one message, so it cannot be both an event and an
        // authorisation request.
        if (!enviadas.empty() && daNotaEpec != epec)
            throw EspdComponentException(QStringLiteral("O lote mistura notas a registrar por EPEC e notas a autorizar; nada foi enviado."));
        epec = daNotaEpec;
        // The message goes to a single address. A note of emission type 1, bound for the state,
        // and one of type 6, bound for SVCAN, therefore cannot travel together.
        const QString daNota = epec ? QStringLiteral("AN") : Autorizador(chave);
        if (!autorizador.isEmpty() && daNota != autorizador)
            throw EspdComponentException(QStringLiteral("O lote mistura notas de autorizadores diferentes (%1 e %2); nada foi enviado.").arg(autorizador, daNota));
        autorizador = daNota;
        enviadas.emplace_back(chave, TRespostaProducaoNFe::Subdocumento(nfe));
    }
    QString idLote = ProducaoNFeDigitos(aNumLote);
    if (idLote.isEmpty()) idLote = QStringLiteral("1");
    // Leaves before the signed copies are stored; they are kept when the same notes are later sent
    // for authorisation.
    if (epec) return RegistraEpec(idLote, enviadas);
    // With indSinc 0 the batch is processed asynchronously: the reply normally carries a receipt,
    // and the protocols come through ConsultarRecibo.
    const QString mensagem = QStringLiteral("<enviNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") +
                             ProducaoNFeTag(QStringLiteral("idLote"), idLote) + ProducaoNFeTag(QStringLiteral("indSinc"), QStringLiteral("0")) +
                             notas + QStringLiteral("</enviNFe>");
    // Kept before the call: an answer lost on the way is recovered by the consultation.
    for (const auto& [chave, nota] : enviadas) {
        assinadas_[chave] = nota;
        GravaArquivo(chave + QStringLiteral("-assinada.xml"), nota);
    }
    const QString resposta = Chama(autorizador, 0, mensagem, QStringLiteral("enviNFe_v4.00.xsd"));
    // Stores any final protocol the reply already brings. A reply whose protocols do not match the
    // notes raises here instead of being returned.
    GuardaProcessadas(resposta);
    return resposta;
}

// The EPEC registration of a batch: one event per note, at most 20 a message, to the
// national environment. The reply reads like a received batch whose receipt, consulted,
// gives each note "124" (EPEC received) or the event's rejection; the registered event
// is kept as <key>-epec.xml (procEventoNFe).
QString TNFeProducao::RegistraEpec(const QString& idLote, const std::vector<std::pair<QString, QString>>& notas)
{
    // The time is taken once, so the events of a batch share the same dhEvento, which also stands
    // in when a reply gives no registration time.
    const QString agora = Now().ToQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    const QString dhEvento = agora + ProducaoNFeFusoLocal();
    const TEsquemasNFe& esquemas = TEsquemasNFe::Da(c_.DiretorioEsquemas);
    QString protocolos, cStatLote, xMotivoLote;
    int registrados = 0, respondidos = 0;
    // Each turn of the loop is one complete message with its own signing, call and reply: 45 notes
    // make messages of 20, 20 and 5.
    for (size_t inicio = 0; inicio < notas.size(); inicio += 20) {
        std::map<QString, QString> eventos;  // key -> the signed event
        QString semAssinatura, assinados;
        for (size_t i = inicio; i < notas.size() && i < inicio + 20; ++i) {
            const QString evento = ProducaoNFeEventoEpec(notas[i].first, notas[i].second, TpAmb(), c_.CNPJ, dhEvento);
            semAssinatura += evento;
            eventos[notas[i].first] = evento;
        }
        const QString abre = QStringLiteral("<envEvento xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\">") +
                             ProducaoNFeTag(QStringLiteral("idLote"), idLote);
        // First check, on the unsigned events, so that a content error appears before any signing.
        // Errors that mention the signature are expected at this point; Chama validates the signed
        // message in full.
        for (const TErroEsquemaNFe& e : esquemas.ValidaTexto(abre + semAssinatura + QStringLiteral("</envEvento>"), QStringLiteral("envEPEC_v1.00.xsd")))
            if (!e.mensagem.contains(QLatin1String("Signature")))
                throw EspdComponentException(QStringLiteral("Evento EPEC recusado pelo esquema, nada foi enviado:\n") + TextoErrosEsquemaNFe({e}));
        // Each event is replaced in the map by its signed text, which is later written into the
        // -epec.xml file. The map is ordered by key, so the events may leave in another order than
        // the notes; the replies are matched by key and do not depend on it.
        for (auto& [chave, evento] : eventos) {
            evento = ProducaoNFeSemDeclaracao(AssinaXmlNFe(c_, evento, QStringLiteral("infEvento")));
            assinados += evento;
        }
        const QString resposta = Chama(QStringLiteral("AN"), 4, abre + assinados + QStringLiteral("</envEvento>"), QStringLiteral("envEPEC_v1.00.xsd"));
        const TRespostaProducaoNFe lida(resposta);
        // The batch's own status comes before its events.
        xmlNode* raiz = lida.Todos("retEnvEvento").front();
        // Texto returns the first cStat in document order, which is the batch's own only because
        // it stands before the retEvento elements. Later messages overwrite it, so the value left
        // is that of the last one.
        cStatLote = TRespostaProducaoNFe::Texto(raiz, "cStat");
        xMotivoLote = TRespostaProducaoNFe::Texto(raiz, "xMotivo");
        for (xmlNode* ret : lida.Todos("retEvento")) {
            const QString chave = TRespostaProducaoNFe::Texto(ret, "chNFe");
            const auto evento = eventos.find(chave);
            if (evento == eventos.end()) continue;  // an answer for a note not sent here
            ++respondidos;
            const QString cStat = TRespostaProducaoNFe::Texto(ret, "cStat");
            const QString xMotivo = TRespostaProducaoNFe::Texto(ret, "xMotivo");
            const QString nProt = TRespostaProducaoNFe::Texto(ret, "nProt");
            const QString dhReg = TRespostaProducaoNFe::Texto(ret, "dhRegEvento");
            // 135 and 136 are the codes of a registered event; any other is treated as a rejection
            // of that note.
            const bool registrado = cStat == QLatin1String("135") || cStat == QLatin1String("136");
            if (registrado) {
                ++registrados;
                GravaArquivo(chave + QStringLiteral("-epec.xml"), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe xmlns=\"") +
                                                                    kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\">") + evento->second +
                                                                    TRespostaProducaoNFe::Subdocumento(ret) + QStringLiteral("</procEventoNFe>"));
            }
            // Rewrites each event reply as a note protocol, so the caller reads an EPEC outcome
            // with the same code as an authorisation. A registration becomes "124" with its
            // protocol number; a rejection keeps its own code and has no nProt.
            protocolos += QStringLiteral("<protNFe versao=\"4.00\"><infProt>") + ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) +
                          ProducaoNFeTag(QStringLiteral("verAplic"), QStringLiteral("NORVA-EDOC-1.0")) + ProducaoNFeTag(QStringLiteral("chNFe"), chave) +
                          ProducaoNFeTag(QStringLiteral("dhRecbto"), dhReg.isEmpty() ? dhEvento : dhReg) +
                          (registrado ? ProducaoNFeTag(QStringLiteral("nProt"), nProt) : QString()) +
                          ProducaoNFeTag(QStringLiteral("cStat"), registrado ? QStringLiteral("124") : cStat) +
                          ProducaoNFeTag(QStringLiteral("xMotivo"), registrado ? QStringLiteral("124 - EPEC recebido pelo Ambiente Nacional: ") + xMotivo
                                                                               : QStringLiteral("EPEC rejeitado: ") + xMotivo) +
                          QStringLiteral("</infProt></protNFe>");
        }
    }
    // Shared opening of the three replies composed below; they are written here and are not texts
    // of SEFAZ.
    const QString cabecalho = ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) + ProducaoNFeTag(QStringLiteral("verAplic"), QStringLiteral("NORVA-EDOC-1.0"));
    const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Nothing answered note by note: the batch's own rejection is the reply.
    if (respondidos == 0)
        return declaracao + QStringLiteral("<retEnviNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") + cabecalho +
               ProducaoNFeTag(QStringLiteral("cStat"), cStatLote.isEmpty() ? QStringLiteral("999") : cStatLote) +
               ProducaoNFeTag(QStringLiteral("xMotivo"), QStringLiteral("EPEC: ") + xMotivoLote) + ProducaoNFeTag(QStringLiteral("cUF"), QStringLiteral("91")) +
               ProducaoNFeTag(QStringLiteral("dhRecbto"), dhEvento) + QStringLiteral("</retEnviNFe>");
    // The number is the clock in milliseconds, kept to 13 digits: 1700000000000 gives the receipt
    // 911700000000000. If this object has already used it, the number goes up by one until it is
    // free, wrapping at 13 digits.
    qint64 numero = Now().ToQDateTime().toMSecsSinceEpoch() % 10000000000000LL;
    const auto reciboDe = [](qint64 n) { return QStringLiteral("91") + QString::number(n).rightJustified(13, QLatin1Char('0')); };
    while (recibosEpec_.count(reciboDe(numero))) numero = (numero + 1) % 10000000000000LL;
    const QString recibo = reciboDe(numero);
    // The full answer is composed now and stored, because no service could give it later. 104 says
    // that the batch was processed, not that the notes were registered; each one's result is in
    // `protocolos`.
    const QString consulta = declaracao + QStringLiteral("<retConsReciNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") + cabecalho +
                             ProducaoNFeTag(QStringLiteral("nRec"), recibo) + ProducaoNFeTag(QStringLiteral("cStat"), QStringLiteral("104")) +
                             ProducaoNFeTag(QStringLiteral("xMotivo"), QStringLiteral("Lote processado (EPEC: %1 de %2 registrados)").arg(registrados).arg(notas.size())) +
                             ProducaoNFeTag(QStringLiteral("cUF"), QStringLiteral("91")) + ProducaoNFeTag(QStringLiteral("dhRecbto"), dhEvento) + protocolos +
                             QStringLiteral("</retConsReciNFe>");
    // Memory serves this object and the file serves a later run. Without a configured folder only
    // the memory copy exists.
    recibosEpec_[recibo] = consulta;
    GravaArquivo(recibo + QStringLiteral("-recibo-epec.xml"), consulta);
    // Looks like the usual reply to a batch, 103 with a receipt, so a caller goes on to
    // ConsultarRecibo exactly as it would for an authorisation.
    return declaracao + QStringLiteral("<retEnviNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") + cabecalho +
           ProducaoNFeTag(QStringLiteral("cStat"), QStringLiteral("103")) + ProducaoNFeTag(QStringLiteral("xMotivo"), QStringLiteral("Lote recebido com sucesso")) +
           ProducaoNFeTag(QStringLiteral("cUF"), QStringLiteral("91")) + ProducaoNFeTag(QStringLiteral("dhRecbto"), dhEvento) +
           QStringLiteral("<infRec>") + ProducaoNFeTag(QStringLiteral("nRec"), recibo) + ProducaoNFeTag(QStringLiteral("tMed"), QStringLiteral("1")) +
           QStringLiteral("</infRec></retEnviNFe>");
}

// Answers a receipt either from what RegistraEpec kept or from the service. A number in the EPEC
// form that is found neither in memory nor in the folder goes on to the service like any other.
QString TNFeProducao::ConsultarRecibo(const QString& aRecibo)
{
    // An EPEC registration has no receipt at SEFAZ: its outcome was kept when it was made.
    if (ProducaoNFeReciboEpec(aRecibo.trimmed())) {
        const auto m = recibosEpec_.find(aRecibo.trimmed());
        if (m != recibosEpec_.end()) return m->second;
        QFile f(c_.GetDiretorioXmlDestinatario() + aRecibo.trimmed() + QStringLiteral("-recibo-epec.xml"));
        if (!c_.GetDiretorioXmlDestinatario().isEmpty() && f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
    }
    const QString mensagem = QStringLiteral("<consReciNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") +
                             ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) + ProducaoNFeTag(QStringLiteral("nRec"), aRecibo.trimmed()) +
                             QStringLiteral("</consReciNFe>");
    // The receipt's first digits are the authoriser's state code.
    const QString uf = SiglaUFNFe(aRecibo.trimmed().left(2));
    QString autorizador = Autorizador();
    // The state that issued the receipt replaces the configured one, so a receipt can be asked for
    // after the component's state has changed. A contingency mode is left alone, and so is a
    // prefix that maps to "AN".
    if (!uf.isEmpty() && uf != QLatin1String("AN") && autorizador != QLatin1String("SVCAN") && autorizador != QLatin1String("SVCRS"))
        autorizador = uf;
    const QString resposta = Chama(autorizador, 1, mensagem, QStringLiteral("consReciNFe_v4.00.xsd"));
    GuardaProcessadas(resposta);
    return resposta;
}

QString TNFeProducao::ConsultarNF(const QString& aNotaID)
{
    // Taking only the digits accepts a bare key, one with separators and an Id that starts with
    // "NFe".
    const QString chave = ProducaoNFeDigitos(aNotaID);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aNotaID));
    const QString mensagem = QStringLiteral("<consSitNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") +
                             ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) + ProducaoNFeTag(QStringLiteral("xServ"), QStringLiteral("CONSULTAR")) +
                             ProducaoNFeTag(QStringLiteral("chNFe"), chave) + QStringLiteral("</consSitNFe>");
    const QString resposta = Chama(Autorizador(chave), 2, mensagem, QStringLiteral("consSitNFe_v4.00.xsd"));
    // The consultation of one key answers that key: a protocol of another is no answer.
    const TRespostaProducaoNFe lida(resposta);
    // All protocols are compared before GuardaProcessadas runs, so a foreign one leaves nothing
    // stored. A protocol without chNFe also counts as a different key.
    for (xmlNode* prot : lida.Todos("protNFe")) {
        const QString chNFe = TRespostaProducaoNFe::Texto(prot, "chNFe");
        if (chNFe != chave)
            throw EspdComponentException(QStringLiteral("A resposta da SEFAZ não confere com a nota consultada: o protocolo é da NF-e %1, "
                                                        "a consulta da NF-e %2; nada foi guardado.")
                                             .arg(chNFe, chave));
    }
    GuardaProcessadas(resposta);
    return resposta;
}

// Builds, checks, signs and sends the cancellation event of one note and stores it when it is
// registered. A refusal by SEFAZ raises nothing: it is in the returned reply, and no file is
// written.
QString TNFeProducao::CancelarNFeEvento(const QString& aNotaID, const QString& aNumProtocolo, const QString& aJustificativa,
                                        const QString& aDataHoraEvento, int aSequenciaEvento, const QString& aFusoHorario,
                                        const QString& aIdLote)
{
    const QString chave = ProducaoNFeDigitos(aNotaID);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aNotaID));
    QString dhEvento = aDataHoraEvento.trimmed();
    static const QRegularExpression comFuso(QStringLiteral("[+-][0-9]{2}:[0-9]{2}$"));
    // A time that already ends in an offset is left as given. Otherwise the caller's offset is
    // added, or the program's when that is blank: 10:00:00 becomes 10:00:00-03:00.
    if (!comFuso.match(dhEvento).hasMatch()) {
        QString fuso = aFusoHorario.trimmed();
        if (fuso.isEmpty()) fuso = ProducaoNFeFusoLocal();
        dhEvento += fuso;
    }
    const QString sequencia = QString::number(aSequenciaEvento);
    // The sequence is padded to two digits in the Id but written plain in nSeqEvento: 1 appears as
    // "01" and "1".
    const QString id = QStringLiteral("ID110111") + chave + sequencia.rightJustified(2, QLatin1Char('0'));
    const QString evento = QStringLiteral("<evento xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\"><infEvento Id=\"") + id +
                           QStringLiteral("\">") + ProducaoNFeTag(QStringLiteral("cOrgao"), chave.left(2)) +
                           ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) + ProducaoNFeDocumento(c_.CNPJ) +
                           ProducaoNFeTag(QStringLiteral("chNFe"), chave) + ProducaoNFeTag(QStringLiteral("dhEvento"), dhEvento) +
                           ProducaoNFeTag(QStringLiteral("tpEvento"), QStringLiteral("110111")) +
                           ProducaoNFeTag(QStringLiteral("nSeqEvento"), sequencia) + ProducaoNFeTag(QStringLiteral("verEvento"), QStringLiteral("1.00")) +
                           QStringLiteral("<detEvento versao=\"1.00\">") + ProducaoNFeTag(QStringLiteral("descEvento"), QStringLiteral("Cancelamento")) +
                           ProducaoNFeTag(QStringLiteral("nProt"), aNumProtocolo.trimmed()) +
                           ProducaoNFeTag(QStringLiteral("xJust"), aJustificativa.trimmed()) + QStringLiteral("</detEvento></infEvento></evento>");
    QString idLote = ProducaoNFeDigitos(aIdLote);
    if (idLote.isEmpty()) idLote = QStringLiteral("1");
    // The event is checked in its batch before it is signed, then sent signed.
    const QString inicio = QStringLiteral("<envEvento xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\">") +
                           ProducaoNFeTag(QStringLiteral("idLote"), idLote);
    // Checked unsigned, so only errors that mention the signature may pass; Chama repeats the
    // check on the signed batch.
    const auto erros = TEsquemasNFe::Da(c_.DiretorioEsquemas)
                           .ValidaTexto(inicio + evento + QStringLiteral("</envEvento>"), QStringLiteral("envEventoCancNFe_v1.00.xsd"));
    for (const TErroEsquemaNFe& e : erros)
        if (!e.mensagem.contains(QLatin1String("Signature")))
            throw EspdComponentException(QStringLiteral("Evento de cancelamento recusado pelo esquema, nada foi enviado:\n") + TextoErrosEsquemaNFe({e}));
    // Signed on its own and then placed in the batch, hence the declaration is taken off. The same
    // text is used for the message and for the stored file, so both carry one signature.
    const QString assinado = ProducaoNFeSemDeclaracao(AssinaXmlNFe(c_, evento, QStringLiteral("infEvento")));
    const QString resposta = Chama(Autorizador(chave), 4, inicio + assinado + QStringLiteral("</envEvento>"),
                                   QStringLiteral("envEventoCancNFe_v1.00.xsd"));
    const TRespostaProducaoNFe lida(resposta);
    for (xmlNode* ret : lida.Todos("retEvento")) {
        const QString cStat = TRespostaProducaoNFe::Texto(ret, "cStat");
        // 135, 136 and 155 are the codes that count as a cancellation here; other codes leave no
        // file.
        if (cStat != QLatin1String("135") && cStat != QLatin1String("136") && cStat != QLatin1String("155")) continue;
        GravaArquivo(NomeArquivoXmlCancelamento(chave), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe xmlns=\"") +
                                                            kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\">") + assinado +
                                                            TRespostaProducaoNFe::Subdocumento(ret) + QStringLiteral("</procEventoNFe>"));
    }
    return resposta;
}

QString TNFeProducao::InutilizarNF(const QString&, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                                   const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                                   const QString& aJustificativa)
{
    const QString cUF = CodigoUFNFe(c_.UF);
    if (cUF.isEmpty()) throw EspdComponentException(QStringLiteral("UF do emitente desconhecida: \"%1\"").arg(c_.UF));
    // Keeps the last two digits, so a year given with four digits or with two ends up the same.
    const QString ano = ProducaoNFeDigitos(aAno).right(2);
    const QString cnpj = ProducaoNFeDigitos(aCNPJCPF.isEmpty() ? c_.CNPJ : aCNPJCPF);
    // Without a model the request is for 55, the NF-e.
    const QString modelo = ProducaoNFeDigitos(aModelo).isEmpty() ? QStringLiteral("55") : ProducaoNFeDigitos(aModelo);
    // Passing through a number removes leading zeros, "001" becoming "1", and turns an empty text
    // into "0". The elements carry this plain form and the Id below the padded one.
    const QString serie = QString::number(ProducaoNFeDigitos(aSerie).toInt());
    const QString inicio = QString::number(ProducaoNFeDigitos(aNFIni).toLongLong());
    const QString fim = QString::number(ProducaoNFeDigitos(aNFFin).toLongLong());
    // Fixed widths: state 2, year 2, CNPJ 14, model 2, series 3 and two numbers of 9, which make
    // 41 digits after "ID". Numbers 7 to 12 end it with 000000007000000012. An 11-digit CPF is
    // padded here, while the message writes it unpadded so that it is still recognised as a CPF.
    const QString id = QStringLiteral("ID") + cUF + ano + cnpj.rightJustified(14, QLatin1Char('0')) + modelo +
                       serie.rightJustified(3, QLatin1Char('0')) + inicio.rightJustified(9, QLatin1Char('0')) +
                       fim.rightJustified(9, QLatin1Char('0'));
    const QString mensagem = QStringLiteral("<inutNFe xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\"><infInut Id=\"") + id +
                             QStringLiteral("\">") + ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) +
                             ProducaoNFeTag(QStringLiteral("xServ"), QStringLiteral("INUTILIZAR")) + ProducaoNFeTag(QStringLiteral("cUF"), cUF) +
                             ProducaoNFeTag(QStringLiteral("ano"), ano) + ProducaoNFeDocumento(cnpj) + ProducaoNFeTag(QStringLiteral("mod"), modelo) +
                             ProducaoNFeTag(QStringLiteral("serie"), serie) + ProducaoNFeTag(QStringLiteral("nNFIni"), inicio) +
                             ProducaoNFeTag(QStringLiteral("nNFFin"), fim) + ProducaoNFeTag(QStringLiteral("xJust"), aJustificativa.trimmed()) +
                             QStringLiteral("</infInut></inutNFe>");
    const auto erros = TEsquemasNFe::Da(c_.DiretorioEsquemas).ValidaTexto(mensagem, QStringLiteral("inutNFe_v4.00.xsd"));
    for (const TErroEsquemaNFe& e : erros)
        if (!e.mensagem.contains(QLatin1String("Signature")))
            throw EspdComponentException(QStringLiteral("Pedido de inutilização recusado pelo esquema, nada foi enviado:\n") + TextoErrosEsquemaNFe({e}));
    // Signed as a whole document, not as a part of a batch, so the result is sent as it comes.
    const QString assinado = AssinaXmlNFe(c_, mensagem, QStringLiteral("infInut"));
    // Goes to the issuer's own state in each case: the contingency modes that Autorizador applies
    // are not consulted.
    return Chama(c_.UF.trimmed().toUpper(), 5, assinado, QStringLiteral("inutNFe_v4.00.xsd"));
}

// Asks the service that the current mode points to, while cUF stays the issuer's state. In a
// contingency mode this therefore shows how the contingency service answers for that state.
QString TNFeProducao::StatusDoServico()
{
    const QString cUF = CodigoUFNFe(c_.UF);
    if (cUF.isEmpty()) throw EspdComponentException(QStringLiteral("UF do emitente desconhecida: \"%1\"").arg(c_.UF));
    const QString mensagem = QStringLiteral("<consStatServ xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"4.00\">") +
                             ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) + ProducaoNFeTag(QStringLiteral("cUF"), cUF) +
                             ProducaoNFeTag(QStringLiteral("xServ"), QStringLiteral("STATUS")) + QStringLiteral("</consStatServ>");
    return Chama(Autorizador(), 3, mensagem, QStringLiteral("consStatServ_v4.00.xsd"));
}

QString TNFeProducao::ConsultarCadastro(const QString& aDocumento, const QString& aTipoDocumento, const QString& aUF)
{
    const QString tipo = aTipoDocumento.trimmed().isEmpty() ? QStringLiteral("CNPJ") : aTipoDocumento.trimmed().toUpper();
    // The type becomes the name of an element, which ProducaoNFeTag does not escape, so only these
    // three words may pass.
    if (tipo != QLatin1String("CNPJ") && tipo != QLatin1String("CPF") && tipo != QLatin1String("IE"))
        throw EspdComponentException(QStringLiteral("Tipo de documento inválido para a consulta de cadastro: \"%1\"").arg(aTipoDocumento));
    const QString uf = aUF.trimmed().toUpper();
    // An IE keeps its text apart from the outer spaces; CNPJ and CPF are reduced to digits. The
    // message has its own version, 2.00, and no tpAmb: the environment follows from the server
    // list alone.
    const QString mensagem = QStringLiteral("<ConsCad xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"2.00\"><infCons>") +
                             ProducaoNFeTag(QStringLiteral("xServ"), QStringLiteral("CONS-CAD")) + ProducaoNFeTag(QStringLiteral("UF"), uf) +
                             ProducaoNFeTag(tipo, tipo == QLatin1String("IE") ? aDocumento.trimmed() : ProducaoNFeDigitos(aDocumento)) +
                             QStringLiteral("</infCons></ConsCad>");
    // The question goes to the state asked about, not to that of the issuer.
    return Chama(uf, 6, mensagem, QStringLiteral("consCad_v2.00.xsd"));
}

void TNFeProducao::ExportarDanfe(const QString&, const QString& aLoteNotas, const QString&, int,
                                 const QString& aExportarParaArquivo, bool)
{
    // Passes on the issuer's logo and the folder of stored XML files from the component, as do the
    // printing and the preview below.
    ExportaDanfePdfNFe(aLoteNotas, aExportarParaArquivo, c_.DanfeSettings.LogotipoEmitente, c_.GetDiretorioXmlDestinatario());
}

void TNFeProducao::ImprimirDanfe(const QString&, const QString& aLoteNotas, const QString&, const QString& aImpressora)
{
    ImprimeDanfeNFe(aLoteNotas, aImpressora, c_.DanfeSettings.LogotipoEmitente, c_.GetDiretorioXmlDestinatario());
}

void TNFeProducao::VisualizarDanfe(const QString&, const QString& aLoteNotas, const QString&)
{
    VisualizaDanfeNFe(aLoteNotas, c_.DanfeSettings.LogotipoEmitente, c_.GetDiretorioXmlDestinatario());
}

// The processed note, its DANFE and the other files, by mail with the component's mail
// settings (EmailEdoc.h). Without EmailDestinatario the note's recipient address
// (dest/email) is used.
void TNFeProducao::EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML, const QStringList& aAnexos)
{
    // The XML and the PDF come first among the attachments, and the caller's extra files follow
    // them.
    TEmailDocumentoEdoc email{QStringLiteral("NF-e"), QStringLiteral("A"), {}, {}, {aArquivoXML, aArquivoPDF}, {}, {}};
    email.Anexos += aAnexos;
    QString chave, numero;
    // With no XML path the number, the key and the note's own recipient stay empty, and only the
    // component's settings can supply an address.
    if (!aArquivoXML.trimmed().isEmpty()) {
        const TRespostaProducaoNFe nota(LeArquivoEmailEdoc(aArquivoXML, QStringLiteral("da NF-e")));
        const auto infs = nota.Todos("infNFe");
        if (!infs.empty()) {
            xmlChar* id = xmlGetProp(infs.front(), BAD_CAST "Id");
            if (id) chave = QString::fromUtf8(reinterpret_cast<const char*>(id)).mid(3);
            if (id) xmlFree(id);
            numero = TRespostaProducaoNFe::Texto(infs.front(), "nNF");
        }
        const auto dest = nota.Todos("dest");
        if (!dest.empty()) email.Destinatarios << TRespostaProducaoNFe::Texto(dest.front(), "email");
    }
    // The subject falls back to the key when the note has no number.
    email.Assunto = QStringLiteral("Nota Fiscal Eletrônica %1").arg(numero.isEmpty() ? chave : numero);
    email.Mensagem = QStringLiteral("Segue a Nota Fiscal Eletrônica %1 (chave de acesso %2).").arg(numero, chave);
    EnviaEmailDocumentoEdoc(c_, email);
}

// Sends the recipient's statement about a note and returns the reply as received. Unlike the
// cancellation, it stores no file, so a caller that needs a record has to keep the reply.
QString TNFeProducao::EnviarManifestacaoDestinatario(int aTpEvento, const QString& aNotaID, const QString& aCNPJCPF,
                                                     const QString& aJustificativa, const QString& aDataHoraEvento,
                                                     int aSequenciaEvento, const QString& aFusoHorario, const QString& aCOrgao)
{
    // Either form selects the same row: 2 and 210210 both mean awareness.
    const TManifestacaoProducaoNFe* evento = nullptr;
    for (const auto& m : kManifestacoesProducaoNFe)
        if (aTpEvento == m.tipo || QString::number(aTpEvento) == QLatin1String(m.codigo)) evento = &m;
    if (!evento) throw EspdComponentException(QStringLiteral("Tipo de manifestação do destinatário desconhecido: %1").arg(aTpEvento));
    const QString chave = ProducaoNFeDigitos(aNotaID);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aNotaID));
    const QString codigo = QString::fromLatin1(evento->codigo);
    // Only the unawareness and the operation not made carry a reason; the latter must.
    const bool comJustificativa = (codigo == QLatin1String("210220") || codigo == QLatin1String("210240")) && !aJustificativa.trimmed().isEmpty();
    // The length is measured after trimming, so spaces do not help to reach 15. The upper limit is
    // left to the schema check.
    if (codigo == QLatin1String("210240") && aJustificativa.trimmed().size() < 15)
        throw EspdComponentException(QStringLiteral("A manifestação \"Operação não Realizada\" exige uma justificativa de 15 a 255 caracteres."));
    QString dhEvento = aDataHoraEvento.trimmed();
    // An empty time means now. The offset is then added below by the same rule as in
    // CancelarNFeEvento.
    if (dhEvento.isEmpty()) dhEvento = Now().ToQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    static const QRegularExpression comFuso(QStringLiteral("[+-][0-9]{2}:[0-9]{2}$"));
    if (!comFuso.match(dhEvento).hasMatch()) dhEvento += aFusoHorario.trimmed().isEmpty() ? ProducaoNFeFusoLocal() : aFusoHorario.trimmed();
    // A sequence of zero or less is taken as the first event; the corrected value is used both in
    // the Id and in nSeqEvento.
    const int seq = aSequenciaEvento < 1 ? 1 : aSequenciaEvento;
    const QString sequencia = QString::number(seq);
    // Without a code the event is addressed to 91, the national environment, which is also where
    // the call below goes.
    const QString cOrgao = ProducaoNFeDigitos(aCOrgao).isEmpty() ? QStringLiteral("91") : ProducaoNFeDigitos(aCOrgao);
    const QString id = QStringLiteral("ID") + codigo + chave + sequencia.rightJustified(2, QLatin1Char('0'));
    const QString mensagemEvento =
        QStringLiteral("<evento xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\"><infEvento Id=\"") + id + QStringLiteral("\">") +
        ProducaoNFeTag(QStringLiteral("cOrgao"), cOrgao) + ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) +
        ProducaoNFeDocumento(aCNPJCPF.trimmed().isEmpty() ? c_.CNPJ : aCNPJCPF) + ProducaoNFeTag(QStringLiteral("chNFe"), chave) +
        ProducaoNFeTag(QStringLiteral("dhEvento"), dhEvento) + ProducaoNFeTag(QStringLiteral("tpEvento"), codigo) +
        ProducaoNFeTag(QStringLiteral("nSeqEvento"), sequencia) + ProducaoNFeTag(QStringLiteral("verEvento"), QStringLiteral("1.00")) +
        QStringLiteral("<detEvento versao=\"1.00\">") + ProducaoNFeTag(QStringLiteral("descEvento"), QString::fromLatin1(evento->descricao)) +
        (comJustificativa ? ProducaoNFeTag(QStringLiteral("xJust"), aJustificativa.trimmed()) : QString()) +
        QStringLiteral("</detEvento></infEvento></evento>");
    const QString inicio = QStringLiteral("<envEvento xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.00\">") +
                           ProducaoNFeTag(QStringLiteral("idLote"), QStringLiteral("1"));
    // The unsigned event is checked inside its batch, because the schema describes the whole
    // message; the missing signature is passed over until Chama checks the signed text.
    for (const TErroEsquemaNFe& e : TEsquemasNFe::Da(c_.DiretorioEsquemas)
                                        .ValidaTexto(inicio + mensagemEvento + QStringLiteral("</envEvento>"), QStringLiteral("envConfRecebto_v1.00.xsd")))
        if (!e.mensagem.contains(QLatin1String("Signature")))
            throw EspdComponentException(QStringLiteral("Manifestação do destinatário recusada pelo esquema, nada foi enviado:\n") +
                                         TextoErrosEsquemaNFe({e}));
    const QString assinado = ProducaoNFeSemDeclaracao(AssinaXmlNFe(c_, mensagemEvento, QStringLiteral("infEvento")));
    // The national environment receives the manifestations.
    return Chama(QStringLiteral("AN"), 4, inicio + assinado + QStringLiteral("</envEvento>"), QStringLiteral("envConfRecebto_v1.00.xsd"));
}

// Asks the national distribution service for one document by its key. The message carries no
// signature and the reply is returned as received, with nothing stored.
QString TNFeProducao::ConsultarDistribuicaoDFeChave(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aChave)
{
    const QString chave = ProducaoNFeDigitos(aChave);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChave));
    // The state may come as a numeric code, whose digits are used directly, or as letters, which
    // are looked up. Left blank, it is the component's state.
    QString cUF = ProducaoNFeDigitos(aCodigoUF);
    if (cUF.isEmpty()) cUF = CodigoUFNFe(aCodigoUF.trimmed().isEmpty() ? c_.UF : aCodigoUF);
    if (cUF.isEmpty()) throw EspdComponentException(QStringLiteral("UF do interessado desconhecida: \"%1\"").arg(aCodigoUF));
    const QString mensagem = QStringLiteral("<distDFeInt xmlns=\"") + kProducaoNFeNs + QStringLiteral("\" versao=\"1.01\">") +
                             ProducaoNFeTag(QStringLiteral("tpAmb"), TpAmb()) + ProducaoNFeTag(QStringLiteral("cUFAutor"), cUF) +
                             ProducaoNFeDocumento(aCNPJCPF.trimmed().isEmpty() ? c_.CNPJ : aCNPJCPF) +
                             QStringLiteral("<consChNFe>") + ProducaoNFeTag(QStringLiteral("chNFe"), chave) + QStringLiteral("</consChNFe></distDFeInt>");
    return Chama(QStringLiteral("AN"), 7, mensagem, QStringLiteral("distDFeInt_v1.01.xsd"));
}

// ---- installation ---------------------------------------------------------------------

TImplementacaoEdoc ImplementacaoEdocProducao()
{
    // Only the NF-e factory is set here; each component that asks for an implementation gets a
    // TNFeProducao of its own.
    TImplementacaoEdoc i;
    i.NFe = [](TspdNFe& componente) -> std::unique_ptr<INFeComponent> { return std::make_unique<TNFeProducao>(componente); };
    return i;
}

// Installs this implementation when the selection is empty or is "producao", ignoring case and
// outer spaces. Any other word returns false and changes nothing, so the caller can tell that the
// choice was not handled here.
bool InstalaComponenteNFeProducao(const QString& selecao)
{
    const QString s = selecao.trimmed().toLower();
    if (!s.isEmpty() && s != QLatin1String("producao")) return false;
    InstalaImplementacaoEdoc(ImplementacaoEdocProducao());
    return true;
}
