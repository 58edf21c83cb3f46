/*
 * Answers NF-e web service calls on a loopback HTTPS server, playing the tax authority for a
 * client under test. Abre installs a handler that turns away calls without a client certificate or
 * other than POST and passes the rest to Atende, which opens the SOAP envelope, picks the service
 * by the message's root element, validates against the schema and wraps the answer.
 * Authorisations, note numbers, receipts and events live in the object's maps, so later calls see
 * what earlier ones registered. A lot is judged when it arrives, but its verdicts are fetched
 * afterwards with the receipt. Whatever a client did wrong at protocol or schema level is also
 * noted in problemas_.
 */
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/nfe/NFeSefaz.h"
#include "platform/edoc/sefaz/ServidorHttpsLocal.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>
#include <cmath>

namespace {

// What the checks read of one NF-e: the identification, the issuer, the totals group
// and the sums of the items.
struct TNotaLida {
    // Kept as text because the access key is rebuilt from them and cDV is compared as a character.
    QString id, cUF, cNF, mod, serie, nNF, dhEmi, tpEmis, cDV, tpAmb, documento;
    std::map<QString, double> total;  // ICMSTot's fields
    std::map<QString, double> itens;  // the same names summed over det
    QString digest;
};

// Text that is not a number counts as 0, so a bad amount shows up as a sum that does not match
// rather than as an error here.
double Numero(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Walks the XML once with a stack of open element names; a text belongs to the top of the stack
// and its parent is the entry below. Matching on the parent keeps equal names apart: a CNPJ counts
// as the issuer's only directly under emit, and vBC is a total under ICMSTot but an item's value
// under ICMS.
TNotaLida LeNota(const QString& xml)
{
    TNotaLida n;
    QXmlStreamReader r(xml);
    QStringList caminho;
    // True between the start and end of a det, so that only values inside an item are added to the
    // item sums.
    bool emDet = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString nome = r.name().toString();
            caminho << nome;
            if (nome == QLatin1String("infNFe")) n.id = r.attributes().value(QStringLiteral("Id")).toString();
            if (nome == QLatin1String("det")) emDet = true;
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("det")) emDet = false;
            // The pop must mirror the push made for each start element, or every later parent
            // would be read one level off.
            if (!caminho.isEmpty()) caminho.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace() && !caminho.isEmpty()) {
            const QString nome = caminho.last();
            const QString pai = caminho.size() > 1 ? caminho[caminho.size() - 2] : QString();
            const QString texto = r.text().toString();
            if (pai == QLatin1String("ide")) {
                if (nome == QLatin1String("cUF")) n.cUF = texto;
                else if (nome == QLatin1String("cNF")) n.cNF = texto;
                else if (nome == QLatin1String("mod")) n.mod = texto;
                else if (nome == QLatin1String("serie")) n.serie = texto;
                else if (nome == QLatin1String("nNF")) n.nNF = texto;
                else if (nome == QLatin1String("dhEmi")) n.dhEmi = texto;
                else if (nome == QLatin1String("tpEmis")) n.tpEmis = texto;
                else if (nome == QLatin1String("cDV")) n.cDV = texto;
                else if (nome == QLatin1String("tpAmb")) n.tpAmb = texto;
            } else if (pai == QLatin1String("emit") && (nome == QLatin1String("CNPJ") || nome == QLatin1String("CPF"))) {
                n.documento = texto;
            } else if (pai == QLatin1String("ICMSTot")) {
                n.total[nome] = Numero(texto);
            } else if (emDet && pai == QLatin1String("prod")) {
                // The map starts a new name at 0, so each item simply adds: two items with vProd
                // 10.00 and 5.50 leave 15.50.
                n.itens[nome] += Numero(texto);
            } else if (emDet && caminho.contains(QLatin1String("ICMS")) && !caminho.contains(QLatin1String("ICMSUFDest"))) {
                // The tax group sits at a depth that varies with its kind, so the whole path is
                // searched for ICMS instead of the parent alone. The list compares whole names,
                // which means ICMSTot does not match.
                n.itens[nome] += Numero(texto);
            } else if (emDet && pai == QLatin1String("IPITrib") && nome == QLatin1String("vIPI")) {
                n.itens[QStringLiteral("vIPI")] += Numero(texto);
            } else if (nome == QLatin1String("DigestValue") && n.digest.isEmpty()) {
                // Only the first DigestValue is kept; later ones in the same text are ignored.
                n.digest = texto;
            }
        }
    }
    return n;
}

// Half a cent of tolerance absorbs the rounding of binary sums: 0.1 + 0.2 against 0.3 passes,
// while 10.00 against 10.01 differs.
bool Difere(double a, double b) { return std::fabs(a - b) > 0.005; }

// The lot's documents as texts of their own, each with the namespace it inherits.
QStringList DocumentosDoLote(const QString& lote)
{
    // The lazy match ends at the nearest closing tag, so two notes in a lot give two texts and not
    // one that spans both. The character asked for after the name keeps longer element names from
    // matching.
    QStringList out;
    static const QRegularExpression nfe(QStringLiteral("<NFe[\\s>].*?</NFe>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto it = nfe.globalMatch(lote); it.hasNext();) {
        QString d = it.next().captured(0);
        // Only the opening tag is searched, since a namespace declared further in, such as the
        // signature's, says nothing about the note's own element. Position 4 is just after "<NFe".
        // Without the inherited namespace the cut text would canonicalise differently and its
        // signature would no longer match.
        const int fimAbertura = d.indexOf(QLatin1Char('>'));
        if (!d.left(fimAbertura).contains(QLatin1String("xmlns=")))
            d.insert(4, QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        out << d;
    }
    return out;
}

// The moment is converted to a fixed offset of -03:00 whatever the machine's zone: 15:00 UTC is
// written as 12:00:00-03:00.
QString Agora() { return QDateTime::currentDateTime().toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate); }

// Ties a message's root element to the schema that validates it and to the service it must be sent
// to. For the lot, assinada refers to the notes inside, whose signatures AvaliaNFe checks one by
// one; for events and voidings Atende checks the message itself.
struct TServicoSefaz {
    const char* raiz;
    const char* esquema;
    TServicoNFe servico;
    bool assinada;
};

const TServicoSefaz kServicos[] = {
    {"enviNFe", "enviNFe_v4.00.xsd", TServicoNFe::snAutorizacao, true},
    {"consReciNFe", "consReciNFe_v4.00.xsd", TServicoNFe::snRetAutorizacao, false},
    {"consSitNFe", "consSitNFe_v4.00.xsd", TServicoNFe::snConsultaProtocolo, false},
    {"consStatServ", "consStatServ_v4.00.xsd", TServicoNFe::snStatusServico, false},
    {"envEvento", "envEventoCancNFe_v1.00.xsd", TServicoNFe::snRecepcaoEvento, true},
    {"inutNFe", "inutNFe_v4.00.xsd", TServicoNFe::snInutilizacao, true},
};

// An XML declaration is legal only at the very start of a document, so the one the answer may
// carry is cut before it goes inside the envelope.
QByteArray EnvelopeResposta(TServicoNFe servico, const QString& resposta)
{
    QString corpo = resposta;
    if (corpo.startsWith(QLatin1String("<?xml"))) corpo = corpo.mid(corpo.indexOf(QLatin1String("?>")) + 2);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                           "<soap:Body><nfeResultMsg xmlns=\"") +
            NamespaceServicoNFe(servico) + QStringLiteral("\">") + corpo + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>"))
        .toUtf8();
}

// The reason is escaped because it can quote text from the request, which could otherwise break
// the fault's own XML.
QByteArray Falha(const QString& motivo)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                           "<soap:Body><soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>"
                           "<soap:Text xml:lang=\"pt-BR\">") +
            motivo.toHtmlEscaped() + QStringLiteral("</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>"))
        .toUtf8();
}

} // namespace

// The client certificate serves twice: it is handed to the server when it opens, and it is what
// signatures of notes, events and voidings are checked against. A client must therefore sign with
// the same certificate it connects with.
TSefazHomologacao::TSefazHomologacao(QString certificado, QString chave, QString certificadoCliente)
    : certificado_(std::move(certificado)), chave_(std::move(chave)), cliente_(std::move(certificadoCliente))
{
}

TSefazHomologacao::~TSefazHomologacao() = default;

// The handler is set before the server opens, so the first request already finds it. It captures
// this, so the object must stay at the same address while it serves. On failure the server is
// dropped, which makes Porta return 0 again, and the reason stays in erro_.
bool TSefazHomologacao::Abre(quint16 porta)
{
    servidor_ = std::make_unique<TServidorHttpsLocal>();
    servidor_->Tratador = [this](const TRequisicaoHttpsLocal& r) {
        TRespostaHttpsLocal resposta;
        if (r.clienteCN.isEmpty()) {
            problemas_ << QStringLiteral("sem certificado de cliente");
            resposta.status = 403;
            resposta.corpo = Falha(QStringLiteral("Certificado do cliente exigido"));
            return resposta;
        }
        if (r.metodo != "POST") {
            problemas_ << QStringLiteral("método ") + QString::fromLatin1(r.metodo);
            resposta.status = 405;
            resposta.corpo = Falha(QStringLiteral("Método não permitido"));
            return resposta;
        }
        // Atende returns the HTTP status and fills the body through its last argument.
        resposta.status = Atende(r.caminho, r.cabecalhos.value("content-type"), r.corpo, resposta.corpo);
        return resposta;
    };
    if (!servidor_->Abre(certificado_, chave_, cliente_, porta, erro_)) {
        servidor_.reset();
        return false;
    }
    return true;
}

quint16 TSefazHomologacao::Porta() const { return servidor_ ? servidor_->Porta() : 0; }

// Meaningful only after Abre succeeded; before that the port in the address is 0.
QString TSefazHomologacao::Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(Porta()); }

// Writes the client's server list with one section per authoriser, all pointing at this one
// server. Base() is written into each address, so this must be called after Abre. The service's
// name appears both as the key and in the path, and Atende later looks for that name in the path.
QString TSefazHomologacao::TextoServidores(const QString& arquivoCA) const
{
    QString texto = QStringLiteral("[Transporte]\nArquivoCA=%1\nTempoConexao=3000\nTempoResposta=15000\nTentativas=2\n").arg(arquivoCA);
    // RS authorises the NF-e and CT-e of the demo's southern supplier and carrier, which the
    // company consults before it enters them.
    for (const char* autorizador : {"SP", "RS", "SVCAN", "SVCRS", "AN"}) {
        texto += QStringLiteral("[%1]\n").arg(QString::fromLatin1(autorizador));
        for (TServicoNFe s : {TServicoNFe::snAutorizacao, TServicoNFe::snRetAutorizacao, TServicoNFe::snConsultaProtocolo,
                              TServicoNFe::snStatusServico, TServicoNFe::snRecepcaoEvento, TServicoNFe::snInutilizacao,
                              TServicoNFe::snConsultaCadastro, TServicoNFe::snDistribuicaoDFe})
            texto += QStringLiteral("%1=%2/%3/ws/%1.asmx\n").arg(NomeServicoNFe(s), Base(), QString::fromLatin1(autorizador));
        texto += ServidoresTransporte(QString::fromLatin1(autorizador));
    }
    return texto;
}

// The checks run in order and the first that fails gives the verdict, so each later one may rely
// on the earlier ones. Nothing is registered until all have passed, which lets a refused note be
// corrected and sent again under the same key and number.
TVeredictoSefaz TSefazHomologacao::AvaliaNFe(const QString& nfe)
{
    const TNotaLida n = LeNota(nfe);
    if (n.tpAmb != QLatin1String("2")) return {QStringLiteral("252"), QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento")};
    const TXmlVerifyResult assinatura = VerifyXmlSignature(nfe, {cliente_});
    if (!assinatura.Valid) return {QStringLiteral("297"), QStringLiteral("Rejeição: Assinatura difere do calculado")};

    // The Id is "NFe" followed by the key, so three characters are dropped.
    const QString chave = n.id.startsWith(QLatin1String("NFe")) ? n.id.mid(3) : n.id;
    // Year and month as the key holds them: from "2024-03-15T10:00:00-03:00", positions 2-3 and
    // 5-6 give "2403".
    const QString aamm = n.dhEmi.size() >= 7 ? n.dhEmi.mid(2, 2) + n.dhEmi.mid(5, 2) : QString();
    // The key is rebuilt from the note's own fields and compared without its last digit. A wrong
    // check digit thus falls through to its own rejection, 253, instead of being reported as a key
    // that disagrees with the fields.
    const QString pelosCampos = MontaChaveNFe({n.cUF, aamm, n.documento, n.mod, n.serie, n.nNF, n.tpEmis, n.cNF});
    if (chave.size() != 44 || pelosCampos.isEmpty() || chave.left(43) != pelosCampos.left(43))
        return {QStringLiteral("502"),
                QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes")};
    if (!ChaveNFeValida(chave) || chave.right(1) != n.cDV)
        return {QStringLiteral("253"), QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida")};
    if (protocolos_.count(chave))
        return {QStringLiteral("204"), QStringLiteral("Rejeição: Duplicidade de NF-e [nProt:%1]").arg(protocolos_[chave])};
    // Series and number go through integers so that "001" and "1" name the same note. The same key
    // sent twice has already been caught as 204; what reaches this point is a number used again
    // under another key, for instance with a different cNF.
    const QString numero = n.documento + QLatin1Char('/') + n.mod + QLatin1Char('/') + QString::number(n.serie.toInt()) +
                           QLatin1Char('/') + QString::number(n.nNF.toLongLong());
    if (numeros_.count(numero))
        return {QStringLiteral("539"),
                QStringLiteral("Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso [chNFe: %1]").arg(numeros_[numero])};

    // A field the note does not carry counts as 0, so a total left out agrees with items that
    // leave it out too.
    auto total = [&](const char* c) {
        const auto it = n.total.find(QString::fromLatin1(c));
        return it == n.total.end() ? 0.0 : it->second;
    };
    auto itens = [&](const char* c) {
        const auto it = n.itens.find(QString::fromLatin1(c));
        return it == n.itens.end() ? 0.0 : it->second;
    };
    // One total, the item field whose sum it must equal, and the rejection when it does not. The
    // two names differ for vST, which the items call vICMSST.
    struct TSoma {
        const char* campo;
        const char* item;
        const char* cStat;
        const char* xMotivo;
    };
    static const TSoma kSomas[] = {
        {"vBC", "vBC", "531", "Rejeição: Total da BC ICMS difere do somatório dos itens"},
        {"vICMS", "vICMS", "532", "Rejeição: Total do ICMS difere do somatório dos itens"},
        {"vBCST", "vBCST", "533", "Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
        {"vST", "vICMSST", "534", "Rejeição: Total do ICMS-ST difere do somatório dos itens"},
        {"vFrete", "vFrete", "535", "Rejeição: Total do Frete difere do somatório dos itens"},
        {"vProd", "vProd", "564", "Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
    };
    for (const TSoma& s : kSomas)
        if (Difere(total(s.campo), itens(s.item))) return {QString::fromLatin1(s.cStat), QString::fromUtf8(s.xMotivo)};
    // Discount and relieved ICMS are subtracted and the rest added: products 100.00, discount
    // 10.00, freight 5.00 and IPI 3.25 must give a vNF of 98.25.
    const double vNF = total("vProd") - total("vDesc") - total("vICMSDeson") + total("vST") + total("vFCPST") + total("vFrete") +
                       total("vSeg") + total("vOutro") + total("vII") + total("vIPI") + total("vIPIDevol");
    if (Difere(total("vNF"), vNF))
        return {QStringLiteral("610"), QStringLiteral("Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.")};
    Autoriza(chave, n.digest);
    // Recorded along with the authorisation, so a second copy of the note in the same lot is
    // already refused.
    numeros_[numero] = chave;
    return {QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e")};
}

// For state 35 in 2024 the first number is 1 35 24 0000000001. Notes, events and voidings draw on
// the same counter, so no two of them share a number while the object lives.
QString TSefazHomologacao::Protocolo(const QString& cUF)
{
    // Protocol: 1, the state's two digits, the year, then a running number (15 digits).
    return QStringLiteral("1%1%2%3")
        .arg(cUF.rightJustified(2, QLatin1Char('0')).left(2), QDate::currentDate().toString(QStringLiteral("yy")))
        .arg(++sequencia_, 10, 10, QLatin1Char('0'));
}

// The key may also be an event's, made of the note's key, the event type and the sequence joined
// by slashes. It still opens with the state, and it cannot be mistaken for a note's bare key in
// protocolos_. An entry already there is overwritten, so callers check for duplicates first.
QString TSefazHomologacao::Autoriza(const QString& chave, const QString&)
{
    // A document's key opens with its state.
    const QString protocolo = Protocolo(chave.left(2));
    protocolos_[chave] = protocolo;
    return protocolo;
}

// One event of an NF-e, its message valid and signed: kept with its answer when SEFAZ
// would register it.
QString TSefazHomologacao::EventoNFe(const QString& mensagem, const QString& tpEvento)
{
    // Takes the text between the first plain opening tag and the next "<"; a tag that is absent
    // gives an empty text.
    auto campo = [&](const char* tag) {
        return mensagem.section(QStringLiteral("<%1>").arg(QLatin1String(tag)), 1, 1).section(QLatin1Char('<'), 0, 0);
    };
    const QString chave = campo("chNFe");
    const QString sequencia = campo("nSeqEvento");
    auto recusa = [&](const char* cStat, const QString& xMotivo) {
        return RespostaEvento(TDocumentoSefaz::dsNFe, chave, QString(), Agora(), tpEvento, QString::fromLatin1(cStat), xMotivo);
    };
    const auto autorizada = protocolos_.find(chave);
    if (autorizada == protocolos_.end()) return recusa("217", QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"));
    // This creates an empty list even when the event is refused below, which is why ConsultaNFe
    // also tests for an empty one.
    std::vector<TEventoNFe>& eventos = eventosNFe_[chave];
    const bool cancelamento = tpEvento == QLatin1String("110111");
    // A note can be cancelled once, whatever the sequence number; other events repeat under a new
    // sequence. Sequences are compared as numbers, so "01" and "1" are the same event.
    for (const TEventoNFe& e : eventos)
        if (e.tpEvento == tpEvento && (cancelamento || e.nSeqEvento.toInt() == sequencia.toInt()))
            return recusa("573", QStringLiteral("Rejeição: Duplicidade de Evento"));
    // The cancellation must quote the protocol the note was authorised with; other event types are
    // not held to this.
    if (cancelamento && campo("nProt") != autorizada->second)
        return recusa("222", QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado"));
    const QString texto =
        RespostaEvento(TDocumentoSefaz::dsNFe, chave, Autoriza(chave + QLatin1Char('/') + tpEvento + QLatin1Char('/') + sequencia, QString()),
                       Agora(), tpEvento);
    static const QRegularExpression evento(QStringLiteral("<evento[\\s>].*</evento>"), QRegularExpression::DotMatchesEverythingOption),
        resposta(QStringLiteral("<retEvento[\\s>].*</retEvento>"), QRegularExpression::DotMatchesEverythingOption);
    // The signed event and its answer are stored together as one processed event, ready to be
    // inserted as it stands into a later consultation.
    eventos.push_back({tpEvento, sequencia,
                       QStringLiteral("<procEventoNFe versao=\"1.00\">") + evento.match(mensagem).captured(0) +
                           resposta.match(texto).captured(0) + QStringLiteral("</procEventoNFe>")});
    return texto;
}

// The situation of an NF-e: its authorisation, and once cancelled 101 with the events
// registered for it.
QString TSefazHomologacao::ConsultaNFe(const QString& chave)
{
    TProtocoloSefaz p;
    p.chave = chave;
    p.dhRecbto = Agora();
    const auto it = protocolos_.find(chave);
    if (it == protocolos_.end()) {
        p.cStat = QStringLiteral("217");
        p.xMotivo = QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ");
        return RespostaConsulta(TDocumentoSefaz::dsNFe, p);
    }
    p.nProt = it->second;
    QString texto = RespostaConsulta(TDocumentoSefaz::dsNFe, p);
    const auto eventos = eventosNFe_.find(chave);
    if (eventos == eventosNFe_.end() || eventos->second.empty()) return texto;
    QString processados;
    bool cancelada = false;
    for (const TEventoNFe& e : eventos->second) {
        processados += e.procEvento;
        cancelada = cancelada || e.tpEvento == QLatin1String("110111");
    }
    // The answer's own status comes before the authorisation's protocol, which keeps 100.
    if (cancelada) {
        // The range runs from the first cStat to the end of the xMotivo after it; 10 is the length
        // of "</xMotivo>". Taking the first pair leaves the protocol's own status untouched.
        const int inicio = texto.indexOf(QLatin1String("<cStat>"));
        const int fim = texto.indexOf(QLatin1String("</xMotivo>"), inicio) + 10;
        texto.replace(inicio, fim - inicio, QStringLiteral("<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>"));
    }
    // The events go in as the last children of the answer, in the order they were registered.
    texto.insert(texto.lastIndexOf(QLatin1String("</retConsSitNFe>")), processados);
    return texto;
}

// Returns 500 with a SOAP fault when the envelope, the message or its address is wrong. A message
// that reaches its service gets 200 even when it is rejected, because the rejection travels in the
// answer's cStat.
int TSefazHomologacao::Atende(const QByteArray& caminho, const QByteArray& tipo, const QByteArray& corpo, QByteArray& resposta)
{
    if (corpo.contains("cteDadosMsg") || corpo.contains("mdfeDadosMsg")) return AtendeTransporte(caminho, tipo, corpo, resposta);
    QString mensagem;
    try {
        mensagem = ConteudoEnvelopeSoapNFe(corpo, QStringLiteral("nfeDadosMsg"));
    } catch (const Exception& e) {
        problemas_ << QStringLiteral("envelope: ") + e.Message();
        resposta = Falha(QStringLiteral("Envelope SOAP inválido: ") + e.Message());
        return 500;
    }
    // Reads the name after the first "<" up to a space or ">", so "<enviNFe versao=..." gives
    // "enviNFe". The extracted message must therefore begin with its root element.
    const QString raiz = mensagem.section(QLatin1Char('<'), 1, 1).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('>'), 0, 0);
    const TServicoSefaz* servico = nullptr;
    for (const TServicoSefaz& s : kServicos)
        if (raiz == QLatin1String(s.raiz)) servico = &s;
    if (!servico) {
        problemas_ << QStringLiteral("mensagem desconhecida: ") + raiz;
        resposta = Falha(QStringLiteral("Mensagem desconhecida: ") + raiz);
        return 500;
    }
    const QString nome = NomeServicoNFe(servico->servico);
    // The SOAP 1.2 action is a parameter of the content type, not a header of its own. Media type,
    // path and action must all agree with the service the message belongs to.
    const QString acao = QString::fromUtf8(tipo).section(QStringLiteral("action=\""), 1).section(QLatin1Char('"'), 0, 0);
    if (!QString::fromUtf8(tipo).startsWith(QLatin1String("application/soap+xml")) || !caminho.contains(nome.toUtf8()) ||
        !acao.endsWith(nome + QLatin1Char('/') + OperacaoServicoNFe(servico->servico))) {
        problemas_ << QStringLiteral("%1 em %2 com a ação %3").arg(raiz, QString::fromUtf8(caminho), acao);
        resposta = Falha(QStringLiteral("Serviço ou ação não corresponde à mensagem ") + raiz);
        return 500;
    }
    // Event messages share one root, so the event type decides the schema. The second test leaves
    // the tag open on purpose of matching: any type beginning with 2102 takes that schema.
    QString esquema = QString::fromLatin1(servico->esquema);
    if (raiz == QLatin1String("envEvento") && mensagem.contains(QLatin1String("<tpEvento>110140</tpEvento>")))
        esquema = QStringLiteral("envEPEC_v1.00.xsd");
    if (raiz == QLatin1String("envEvento") && mensagem.contains(QLatin1String("<tpEvento>2102")))
        esquema = QStringLiteral("envConfRecebto_v1.00.xsd");
    const auto erros = TEsquemasNFe::Da(QString()).ValidaTexto(mensagem, esquema);
    const bool valida = erros.empty();
    auto campo = [&](const char* tag) {
        return mensagem.section(QStringLiteral("<%1>").arg(QLatin1String(tag)), 1, 1).section(QLatin1Char('<'), 0, 0);
    };

    // Events and voidings are signed messages of their own: a signature that does not
    // hold for the client's certificate refuses them.
    const bool assinaturaValida = !servico->assinada || servico->servico == TServicoNFe::snAutorizacao || !valida ||
                                  VerifyXmlSignature(mensagem, {cliente_}).Valid;
    // An invalid lot is noted in its own case below, so it is left out here to avoid noting it
    // twice.
    if (!valida && servico->servico != TServicoNFe::snAutorizacao)
        problemas_ << QStringLiteral("%1 inválido: %2").arg(raiz, TextoErrosEsquemaNFe(erros));
    if (!assinaturaValida) problemas_ << QStringLiteral("assinatura de ") + raiz;
    QString texto;
    switch (servico->servico) {
    case TServicoNFe::snStatusServico:
        texto = valida ? RespostaStatusServico(TDocumentoSefaz::dsNFe)
                       : RespostaStatusServico(TDocumentoSefaz::dsNFe, QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML"));
        break;
    case TServicoNFe::snAutorizacao: {
        if (!valida) {
            problemas_ << QStringLiteral("enviNFe inválido: ") + TextoErrosEsquemaNFe(erros);
            texto = RespostaLoteRejeitado(QStringLiteral("225"), QStringLiteral("Rejeição: Falha no Schema XML da NFe"));
            break;
        }
        std::vector<TProtocoloSefaz> protocolos;
        // Notes are judged one after another and each gets its own result, so one lot can hold
        // both authorised and refused notes.
        for (const QString& nfe : DocumentosDoLote(mensagem)) {
            const TVeredictoSefaz v = AvaliaNFe(nfe);
            TProtocoloSefaz p;
            const TNotaLida n = LeNota(nfe);
            p.chave = n.id.mid(3);
            p.cStat = v.cStat;
            p.xMotivo = v.xMotivo;
            // Only an authorised note carries a protocol number; for a duplicate the earlier
            // number appears in the reason text alone.
            p.nProt = v.cStat == QLatin1String("100") ? protocolos_[p.chave] : QString();
            p.dhRecbto = Agora();
            protocolos.push_back(p);
        }
        // The receipt is 35 and thirteen digits counted from the receipts already kept: the first
        // is 350000000000001. Removing entries from recibos_ would make numbers repeat.
        const QString recibo = QStringLiteral("35%1").arg(qint64(recibos_.size()) + 1, 13, 10, QLatin1Char('0'));
        recibos_[recibo] = {RespostaReciboProcessado(recibo, protocolos)};
        texto = RespostaLoteRecebido(recibo);
        break;
    }
    case TServicoNFe::snRetAutorizacao: {
        const QString recibo = campo("nRec");
        // The stored answer is not consumed, so the client may ask for the same receipt as often
        // as it likes.
        const auto it = recibos_.find(recibo);
        texto = it != recibos_.end() ? it->second.front()
                                     : RespostaLoteRejeitado(QStringLiteral("223"),
                                                             QStringLiteral("Rejeição: CNPJ do transmissor do lote difere do CNPJ do transmissor da consulta"));
        break;
    }
    case TServicoNFe::snConsultaProtocolo:
        texto = ConsultaNFe(campo("chNFe"));
        break;
    case TServicoNFe::snRecepcaoEvento: {
        // Schema first, then signature, and only then the rules of EventoNFe, which reads its
        // fields from the message by tag and counts on their being there.
        const QString chave = campo("chNFe");
        if (!valida) texto = RespostaEvento(TDocumentoSefaz::dsNFe, chave, QString(), Agora(), campo("tpEvento"), QStringLiteral("215"),
                                            QStringLiteral("Rejeição: Falha no schema XML"));
        else if (!assinaturaValida)
            texto = RespostaEvento(TDocumentoSefaz::dsNFe, chave, QString(), Agora(), campo("tpEvento"), QStringLiteral("297"),
                                   QStringLiteral("Rejeição: Assinatura difere do calculado"));
        else
            texto = EventoNFe(mensagem, campo("tpEvento"));
        break;
    }
    case TServicoNFe::snInutilizacao:
        texto = valida && assinaturaValida ? RespostaInutilizacao(TDocumentoSefaz::dsNFe, Protocolo(campo("cUF")),
                                              QStringLiteral("102"), QStringLiteral("Inutilizacao de numero homologado"), Agora())
                       : RespostaInutilizacao(TDocumentoSefaz::dsNFe, QString(), QStringLiteral("215"),
                                              QStringLiteral("Rejeição: Falha no schema XML"), Agora());
        break;
    default:
        break;
    }
    resposta = EnvelopeResposta(servico->servico, texto);
    return 200;
}

// Makes a document known without its having been sent here, so it can be consulted and can receive
// events. A key already known keeps its first protocol, since emplace does not replace.
void TSefazHomologacao::ConheceNFe(const QString& chave, const QString& protocolo)
{
    // The key's model (positions 21-22) says which service knows it: a carrier's CT-e (57)
    // is consulted on the CT-e services, whose events the recipient registers there too.
    if (chave.mid(20, 2) == QLatin1String("57")) transportes_.emplace(chave, TTransporteAutorizado{protocolo, QString(), QString(), QString(), QString()});
    else protocolos_.emplace(chave, protocolo);
}

// Loads one document per line, a 44-digit key and a 15-digit protocol separated by blanks. Empty
// lines and those starting with # are skipped; any other line that does not fit is noted and
// passed over, so one bad line does not stop the load. The result counts the lines accepted,
// repeated keys included, and is 0 when the file cannot be opened.
int TSefazHomologacao::ConheceNFeDoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problemas_ << QStringLiteral("autorizadas: %1 não pôde ser lido").arg(arquivo);
        return 0;
    }
    static const QRegularExpression linha(QStringLiteral("^\\s*(\\d{44})\\s+(\\d{15})\\s*$"));
    int tomadas = 0;
    while (!f.atEnd()) {
        const QString texto = QString::fromUtf8(f.readLine()).trimmed();
        if (texto.isEmpty() || texto.startsWith(QLatin1Char('#'))) continue;
        const QRegularExpressionMatch m = linha.match(texto);
        if (!m.hasMatch()) {
            problemas_ << QStringLiteral("autorizadas: linha ignorada: %1").arg(texto);
            continue;
        }
        ConheceNFe(m.captured(1), m.captured(2));
        ++tomadas;
    }
    return tomadas;
}
