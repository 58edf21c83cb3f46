// The CT-e 4.00 and MDF-e 3.00 services of the SEFAZ homologation stand-in: synchronous
// reception (Base64 of the gzip of one signed document), consultation, status, events and
// the CT-e distribution.
#include "platform/core/Compress.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include "platform/edoc/nfe/NFeEsquema.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

namespace {

// One row ties a service to its address and its message. AtendeTransporte finds the row by the end
// of the request path and checks the action against it, EnvelopeTransporte wraps the answer with
// its result names, and ServidoresTransporte writes its address line.
struct TServicoTransporte {
    bool cte;
    const char* autorizador;  // the servers file's section
    const char* nome;
    const char* operacao;
    const char* resultado;
    const char* envoltorio;  // the element around the result, when the service has one
};

// AtendeTransporte picks the handler by a piece of nome ("RecepcaoSinc", "Consulta",
// "StatusServico" and so on), and a name that holds none of those pieces is handled as an event. A
// new row therefore needs its own branch there unless it is an event service. The rows that share
// the name CTeRecepcaoEventoV4 must keep the same operation and result, because the request path
// is matched by name and not by section.
const TServicoTransporte kServicosTransporte[] = {
    {true, "SP", "CTeRecepcaoSincV4", "cteRecepcao", "cteRecepcaoResult", nullptr},
    {true, "SP", "CTeConsultaV4", "cteConsultaCT", "cteConsultaCTResult", nullptr},
    {true, "SP", "CTeStatusServicoV4", "cteStatusServicoCT", "cteStatusServicoCTResult", nullptr},
    {true, "SP", "CTeRecepcaoEventoV4", "cteRecepcaoEvento", "cteRecepcaoEventoResult", nullptr},
    {true, "SP", "CTeInutilizacaoV4", "cteInutilizacaoCT", "cteInutilizacaoCTResult", nullptr},
    // The contingency authorisers' event service, where the EPEC of a CT-e is registered.
    {true, "SVCRS", "CTeRecepcaoEventoV4", "cteRecepcaoEvento", "cteRecepcaoEventoResult", nullptr},
    {true, "SVCSP", "CTeRecepcaoEventoV4", "cteRecepcaoEvento", "cteRecepcaoEventoResult", nullptr},
    {true, "AN", "CTeDistribuicaoDFe", "cteDistDFeInteresse", "cteDistDFeInteresseResult", "cteDistDFeInteresseResponse"},
    {false, "SVRS", "MDFeRecepcaoSinc", "mdfeRecepcao", "mdfeRecepcaoResult", nullptr},
    {false, "SVRS", "MDFeConsulta", "mdfeConsultaMDF", "mdfeConsultaMDFResult", nullptr},
    {false, "SVRS", "MDFeStatusServico", "mdfeStatusServicoMDF", "mdfeStatusServicoMDFResult", nullptr},
    {false, "SVRS", "MDFeRecepcaoEvento", "mdfeRecepcaoEvento", "mdfeRecepcaoEventoResult", nullptr},
    {false, "SVRS", "MDFeConsNaoEnc", "mdfeConsNaoEnc", "mdfeConsNaoEncResult", nullptr},
};

// The same text serves to check the action of a request and to name the namespace of its reply, so
// a change here moves both. For CTeStatusServicoV4 it ends in "/cte/wsdl/CTeStatusServicoV4", and
// the expected action adds "/cteStatusServicoCT" to that.
QString NamespaceTransporte(const TServicoTransporte& s)
{
    return QStringLiteral("http://www.portalfiscal.inf.br/%1/wsdl/%2").arg(s.cte ? QStringLiteral("cte") : QStringLiteral("mdfe"), QString::fromLatin1(s.nome));
}

QString PastaTransporte(bool cte)
{
    // The macro has to expand to a string literal, since QStringLiteral builds its text at compile
    // time.
    return QStringLiteral(NF_SEFAZ_ESQUEMAS_TRANSPORTE) + (cte ? QStringLiteral("/cte/esquemas") : QStringLiteral("/mdfe/esquemas"));
}

const TEsquemasNFe& EsquemasTransporte(bool cte)
{
    return TEsquemasNFe::Leiaute(PastaTransporte(cte), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")}, QStringLiteral("SignatureType"),
                                 QStringLiteral("Signature"));
}

// Returns the text of the first element with this exact name that holds only text, trimmed, or an
// empty string when there is none. As the first one in the document wins, a caller that wants the
// field of a certain group must cut the text down to that group before the call.
QString CampoTransporte(const QString& xml, const char* tag)
{
    // After the name only a space or the closing bracket may follow, so asking for "NSU" finds
    // neither ultNSU nor distNSU. An element with children does not match, because its content may
    // not hold another tag.
    const QRegularExpression re(QStringLiteral("<%1(?:\\s[^>]*)?>([^<]*)</%1>").arg(QLatin1String(tag)));
    return re.match(xml).captured(1).trimmed();
}

QString AtributoTransporte(const QString& xml, const char* elemento, const char* atributo)
{
    // The part before the attribute cannot cross a closing bracket, which keeps the search inside
    // the opening tag of the element. The result is empty when the element or the attribute is
    // absent.
    const QRegularExpression re(QStringLiteral("<%1\\s[^>]*%2=\"([^\"]*)\"").arg(QLatin1String(elemento), QLatin1String(atributo)));
    return re.match(xml).captured(1);
}

// The offset is fixed at -10800 seconds, so the time is written with -03:00 whatever zone the
// machine runs in.
QString AgoraTransporte() { return QDateTime::currentDateTime().toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate); }

QByteArray EnvelopeTransporte(const TServicoTransporte& s, const QString& texto)
{
    // An XML declaration may stand only at the very start of a document, so the one the answer
    // brings is cut off before the answer goes inside the SOAP body.
    QString corpo = texto;
    if (corpo.startsWith(QLatin1String("<?xml"))) corpo = corpo.mid(corpo.indexOf(QLatin1String("?>")) + 2);
    const QString resultado = QString::fromLatin1(s.resultado);
    // With a wrapper the namespace is declared on the outer element and the result element
    // inherits it; without one the result element is the outermost and declares it itself.
    const QString fora = s.envoltorio ? QString::fromLatin1(s.envoltorio) : resultado;
    const QString abre = s.envoltorio ? QStringLiteral("<%1 xmlns=\"%2\"><%3>").arg(fora, NamespaceTransporte(s), resultado)
                                      : QStringLiteral("<%1 xmlns=\"%2\">").arg(resultado, NamespaceTransporte(s));
    // The arguments are in the reverse order of the opening: the result closes first, then the
    // wrapper around it.
    const QString fecha = s.envoltorio ? QStringLiteral("</%1></%2>").arg(resultado, fora) : QStringLiteral("</%1>").arg(resultado);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                           "<soap:Body>") +
            abre + corpo + fecha + QStringLiteral("</soap:Body></soap:Envelope>"))
        .toUtf8();
}

// Builds the SOAP fault that goes with HTTP 500, for a request whose service, action or envelope
// does not hold. A refusal by the authority's rules is not a fault: it travels as a normal answer
// with its cStat. The reason is escaped because it becomes XML text.
QByteArray FalhaTransporte(const QString& motivo)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                           "<soap:Body><soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>"
                           "<soap:Text xml:lang=\"pt-BR\">") +
            motivo.toHtmlEscaped() + QStringLiteral("</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>"))
        .toUtf8();
}

// Needed where a whole document is nested in another one, as in cteProc. Only the declaration
// goes; the rest stays character by character, so the signed content is not touched.
QString SemDeclaracaoTransporte(const QString& xml)
{
    return xml.startsWith(QLatin1String("<?xml")) ? xml.mid(xml.indexOf(QLatin1String("?>")) + 2) : xml;
}

} // namespace

void TSefazHomologacao::DistribuiCTe(const QString& interessado, const QString& schema, const QString& xml)
{
    // The NSU is the position in the list plus one: the first document takes 1, the next 2.
    // DistribuicaoCTe relies on this order and on the size being the highest NSU, so entries may
    // only be appended, never removed or reordered.
    distribuidos_.push_back({qint64(distribuidos_.size()) + 1, schema, xml, {interessado}});
}

// The voiding of a range of numbers: by its schema and signature; a range with a number
// authorised or voided before is refused.
QString TSefazHomologacao::InutilizacaoCTe(const QString& mensagem)
{
    // The series goes through a number to lose its leading zeros, so "001" and "1" lead to the
    // same entry of numeros_. AvaliaTransporte normalises it in the same way.
    const QString cnpj = CampoTransporte(mensagem, "CNPJ"), serie = QString::number(CampoTransporte(mensagem, "serie").toInt());
    const qint64 inicio = CampoTransporte(mensagem, "nCTIni").toLongLong(), fim = CampoTransporte(mensagem, "nCTFin").toLongLong();
    // The refusals pass an empty protocol; only the 102 at the end carries one.
    auto resposta = [](const char* cStat, const QString& xMotivo, const QString& nProt) {
        return RespostaInutilizacao(TDocumentoSefaz::dsCTe, nProt, QString::fromLatin1(cStat), xMotivo, AgoraTransporte());
    };
    // The fields above were read before this check but are not used until it has passed, so the
    // range and the issuer come from a message that fits the layout.
    if (!EsquemasTransporte(true).ValidaTexto(mensagem, QStringLiteral("inutCTe_v4.00.xsd")).empty())
        return resposta("215", QStringLiteral("Rejeição: Falha no schema XML"), QString());
    if (CampoTransporte(mensagem, "tpAmb") != QLatin1String("2"))
        return resposta("252", QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento"), QString());
    if (!VerifyXmlSignature(mensagem, {cliente_}).Valid) return resposta("297", QStringLiteral("Rejeição: Assinatura difere do calculado"), QString());
    if (fim - inicio > 100000) return resposta("220", QStringLiteral("Rejeição: Faixa de inutilização superior a 100.000 números"), QString());
    // The whole range is checked before the first number is written, so a refused range leaves no
    // trace. With 11 already authorised, a request for 10 to 12 gets 241 and 10 and 12 stay free.
    for (qint64 n = inicio; n <= fim; ++n) {
        const QString numero = QStringLiteral("CTe") + cnpj + QLatin1Char('/') + serie + QLatin1Char('/') + QString::number(n);
        const auto usado = numeros_.find(numero);
        // The value stored for a number tells how it was used: "inut" for a voided one, the access
        // key for an authorised document. The prefix decides which of the two messages is given.
        if (usado != numeros_.end())
            return resposta("241", usado->second.startsWith(QLatin1String("inut"))
                                       ? QStringLiteral("Rejeição: Um número da faixa já foi inutilizado")
                                       : QStringLiteral("Rejeição: Um número da faixa já foi utilizado [%1]").arg(usado->second),
                            QString());
    }
    const QString protocolo = Protocolo(CampoTransporte(mensagem, "cUF"));
    // The entries have the form that AvaliaTransporte looks up, so a CT-e sent later with a voided
    // number is refused with 539. The two places must build this text alike.
    for (qint64 n = inicio; n <= fim; ++n)
        numeros_[QStringLiteral("CTe") + cnpj + QLatin1Char('/') + serie + QLatin1Char('/') + QString::number(n)] = QStringLiteral("inut");
    return resposta("102", QStringLiteral("Inutilização de número homologado"), protocolo);
}

// The MDF-e of an issuer authorised and neither closed nor cancelled.
QString TSefazHomologacao::NaoEncerradosMDFe(const QString& mensagem)
{
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
    // The reason is escaped as text, while lista goes in as it is because it is already markup.
    auto resposta = [&](const char* cStat, const QString& xMotivo, const QString& lista) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsMDFeNaoEnc versao=\"3.00\" xmlns=\"") + ns +
               QStringLiteral("\"><tpAmb>2</tpAmb><verAplic>SVRS202612011200</verAplic><cStat>") + QString::fromLatin1(cStat) +
               QStringLiteral("</cStat><xMotivo>") + xMotivo.toHtmlEscaped() + QStringLiteral("</xMotivo><cUF>35</cUF>") + lista +
               QStringLiteral("</retConsMDFeNaoEnc>");
    };
    if (!EsquemasTransporte(false).ValidaTexto(mensagem, QStringLiteral("consMDFeNaoEnc_v3.00.xsd")).empty())
        return resposta("215", QStringLiteral("Rejeição: Falha no schema XML"), QString());
    if (CampoTransporte(mensagem, "tpAmb") != QLatin1String("2"))
        return resposta("252", QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento"), QString());
    const QString cnpj = CampoTransporte(mensagem, "CNPJ");
    // The access key always has 14 digits for the issuer, so a CPF of 11 digits is filled with
    // zeros on the left before the comparison: 12345678901 becomes 00012345678901.
    const QString emitente = (cnpj.isEmpty() ? CampoTransporte(mensagem, "CPF") : cnpj).rightJustified(14, QLatin1Char('0'));
    QString lista;
    // The map holds CT-e and MDF-e together, hence the test of the model, which is at positions 20
    // and 21 of the key after the state (2 digits), year and month (4) and issuer (14). The list
    // comes out in the order of the keys, since the map is sorted by them.
    for (const auto& [chave, t] : transportes_)
        if (chave.mid(20, 2) == QLatin1String("58") && chave.mid(6, 14) == emitente && t.cancelamento.isEmpty() && t.encerramento.isEmpty())
            lista += QStringLiteral("<infMDFe><chMDFe>") + chave + QStringLiteral("</chMDFe><nProt>") + t.protocolo + QStringLiteral("</nProt></infMDFe>");
    if (lista.isEmpty()) return resposta("112", QStringLiteral("Consulta de MDF-e não encerrados não localizou MDF-e nessa situação"), QString());
    return resposta("111", QStringLiteral("Consulta de MDF-e não encerrados localizou MDF-e nessa situação"), lista);
}

// The distribution has no schema in the CT-e's package: its message is read field by field.
QString TSefazHomologacao::DistribuicaoCTe(const QString& mensagem)
{
    // NSUs are written with 15 digits, so 7 goes out as 000000000000007. The refusals carry the
    // party's highest NSU too, which is why maximo is worked out before the checks.
    auto resposta = [](const std::vector<TDocumentoDistribuido>& docs, const char* cStat, const QString& xMotivo, qint64 maximo) {
        return RespostaDistribuicao(docs, QString::fromLatin1(cStat), xMotivo, TDocumentoSefaz::dsCTe,
                                    QStringLiteral("%1").arg(maximo, 15, 10, QLatin1Char('0')));
    };
    const QString cnpj = CampoTransporte(mensagem, "CNPJ");
    const QString interessado = cnpj.isEmpty() ? CampoTransporte(mensagem, "CPF") : cnpj;
    const QString ultimo = CampoTransporte(mensagem, "ultNSU");
    const QString um = CampoTransporte(mensagem, "NSU");
    const bool distNSU = mensagem.contains(QLatin1String("<distNSU>"));
    const bool consNSU = mensagem.contains(QLatin1String("<consNSU>"));
    // The patterns are static, so they are compiled once and shared by later requests. A party is
    // accepted with exactly 14 digits (CNPJ) or 11 (CPF), and an NSU only with its 15 digits,
    // leading zeros included.
    static const QRegularExpression nsu(QStringLiteral("^\\d{15}$")), documento(QStringLiteral("^(\\d{14}|\\d{11})$")),
        uf(QStringLiteral("^\\d{2}$"));
    qint64 maximo = 0;
    // The list is in NSU order, so the last hit is the highest. With 1 and 3 for one party and 2
    // for another, the first gets 3 and the second 2; a party without documents gets 0.
    for (const TDistribuidoCTe& d : distribuidos_)
        if (d.interessados.count(interessado)) maximo = d.nsu;
    // The text must begin with the element itself, so a message with an XML declaration in front
    // is refused. Comparing distNSU with consNSU refuses both cases at once: a message with the
    // two queries and a message with neither. The NSU tested is the one that belongs to the query
    // present.
    if (!mensagem.startsWith(QLatin1String("<distDFeInt")) || !mensagem.contains(QLatin1String("xmlns=\"http://www.portalfiscal.inf.br/cte\"")) ||
        !documento.match(interessado).hasMatch() || !uf.match(CampoTransporte(mensagem, "cUFAutor")).hasMatch() || distNSU == consNSU ||
        !nsu.match(distNSU ? ultimo : um).hasMatch()) {
        problemas_ << QStringLiteral("distribuição de CT-e fora do leiaute: ") + mensagem;
        return resposta({}, "215", QStringLiteral("Rejeição: Falha no schema XML"), maximo);
    }
    if (CampoTransporte(mensagem, "tpAmb") != QLatin1String("2"))
        return resposta({}, "252", QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento"), maximo);
    auto distribuido = [](const TDistribuidoCTe& d) {
        return TDocumentoDistribuido{QStringLiteral("%1").arg(d.nsu, 15, 10, QLatin1Char('0')), d.schema, d.xml};
    };
    std::vector<TDocumentoDistribuido> docs;
    // The limit here is the whole list, not the party's own highest NSU. With three documents
    // stored, asking for 4 gives 589, while asking for 2 when it belongs to someone else passes
    // here and ends in 137.
    if (consNSU && um.toLongLong() > qint64(distribuidos_.size()))
        return resposta({}, "589", QStringLiteral("Rejeição: Número do NSU informado superior ao maior NSU da base de dados"), maximo);
    for (const TDistribuidoCTe& d : distribuidos_) {
        // The limit of 50 counts the documents taken for this party, since only those enter docs.
        // A party with 120 documents that starts from zero and repeats the query with the last NSU
        // it received gets 50, 50 and 20.
        const bool pedido = consNSU ? d.nsu == um.toLongLong() : d.nsu > ultimo.toLongLong() && docs.size() < 50;
        if (pedido && d.interessados.count(interessado)) docs.push_back(distribuido(d));
    }
    if (docs.empty()) return resposta({}, "137", QStringLiteral("Nenhum documento localizado"), maximo);
    return resposta(docs, "138", QStringLiteral("Documento localizado"), maximo);
}

// The lines of one section; SP's also brings the SVRS section (MDF-e) and the QR codes, and RS
// takes SP's CT-e services.
QString TSefazHomologacao::ServidoresTransporte(const QString& autorizador) const
{
    // Writes one line a service, in the form name=base/section/ws/name.asmx. The ending is what
    // AtendeTransporte matches to find the service, and the section in the path is what lets it
    // tell an EPEC sent to SVCRS or SVCSP from one sent elsewhere. A section without rows gives an
    // empty text.
    auto linhas = [&](const QString& secao) {
        QString texto;
        for (const TServicoTransporte& s : kServicosTransporte)
            if (secao == QLatin1String(s.autorizador)) texto += QStringLiteral("%1=%2/%3/ws/%1.asmx\n").arg(QString::fromLatin1(s.nome), Base(), secao);
        return texto;
    };
    // RS's CT-e services are the same stand-in's as SP's.
    QString texto = linhas(autorizador == QLatin1String("RS") ? QStringLiteral("SP") : autorizador);
    // The lines of SP come first and without a header, so they must follow the header of that
    // section in the file. From the first header added here on, the lines belong to other
    // sections, so nothing for SP can be appended after this block.
    if (autorizador == QLatin1String("SP"))
        texto += QStringLiteral("[SVRS]\n") + linhas(QStringLiteral("SVRS")) + QStringLiteral("[SVCRS]\n") + linhas(QStringLiteral("SVCRS")) +
                 QStringLiteral("[SVCSP]\n") + linhas(QStringLiteral("SVCSP")) +
                 QStringLiteral("[QRCode]\nCTe=%1/cte/qrCode\nMDFe=%1/mdfe/qrCode\n").arg(Base());
    return texto;
}

// The checks stop at the first that fails, and nothing is registered until they all hold. chave
// and digest are filled before the first check, so a refusal can still name the key the document
// claims; after a 215 that key may be empty or malformed.
TVeredictoSefaz TSefazHomologacao::AvaliaTransporte(const QString& documento, bool cte, QString& chave, QString& digest)
{
    const char* inf = cte ? "infCte" : "infMDFe";
    const QString sigla = cte ? QStringLiteral("CTe") : QStringLiteral("MDFe");
    // The Id is the access key with the letters "CTe" or "MDFe" in front, so 3 or 4 characters are
    // dropped and 44 digits should remain. The length is checked further on, with the 502.
    chave = AtributoTransporte(documento, inf, "Id").mid(sigla.size());
    digest = CampoTransporte(documento, "DigestValue");
    // The schema comes first because the fields below are read by simple text search, which takes
    // the structure of the document for granted.
    const auto erros = EsquemasTransporte(cte).ValidaTexto(documento, cte ? QStringLiteral("cte_v4.00.xsd") : QStringLiteral("mdfe_v3.00.xsd"));
    if (!erros.empty()) {
        problemas_ << sigla + QStringLiteral(" inválido: ") + TextoErrosEsquemaNFe(erros);
        return {QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML")};
    }
    if (CampoTransporte(documento, "tpAmb") != QLatin1String("2"))
        return {QStringLiteral("252"), QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento")};
    if (!VerifyXmlSignature(documento, {cliente_}).Valid) return {QStringLiteral("297"), QStringLiteral("Rejeição: Assinatura difere do calculado")};
    const QString dhEmi = CampoTransporte(documento, "dhEmi");
    // Keeps only the text after the opening of emit, so that a CNPJ standing earlier in the
    // document, such as that of another taker, is not taken for the issuer's.
    const QString emitido = documento.section(QStringLiteral("<emit>"), 1, 1);
    QString emitente = CampoTransporte(emitido, "CNPJ");
    if (emitente.isEmpty()) emitente = CampoTransporte(emitido, "CPF");
    const QString numero = CampoTransporte(documento, cte ? "nCT" : "nMDF");
    // The key is composed again from the fields. Its year and month come from the date by
    // position: a dhEmi that begins with 2026-12-01 gives "26" and "12", so 2612.
    const QString pelosCampos = MontaChaveNFe({CampoTransporte(documento, "cUF"), dhEmi.mid(2, 2) + dhEmi.mid(5, 2), emitente,
                                               CampoTransporte(documento, "mod"), CampoTransporte(documento, "serie"), numero,
                                               CampoTransporte(documento, "tpEmis"), CampoTransporte(documento, cte ? "cCT" : "cMDF")});
    // Only the first 43 digits are compared. The last one is the check digit, left to the next
    // test so that a wrong digit is reported as 253 and not as 502. An empty composed key counts
    // as a mismatch.
    if (chave.size() != 44 || pelosCampos.isEmpty() || chave.left(43) != pelosCampos.left(43))
        return {QStringLiteral("502"), QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes")};
    // The digit must be right for the key, and the cDV field must repeat it.
    if (!ChaveNFeValida(chave) || chave.right(1) != CampoTransporte(documento, "cDV"))
        return {QStringLiteral("253"), QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida")};
    // This test must stay before the one by number. A document sent a second time has both its key
    // and its number registered, and in the other order it would be answered 539 instead of 204.
    if (transportes_.count(chave))
        return {QStringLiteral("204"), QStringLiteral("Rejeição: Duplicidade de %1 [nProt:%2]").arg(cte ? QStringLiteral("CT-e") : QStringLiteral("MDF-e"),
                                                                                                 transportes_[chave].protocolo)};
    // Series and number are written without leading zeros, so series 1 and number 42 give "CTe",
    // the issuer and "/1/42". InutilizacaoCTe builds the same text for CT-e, and the initials in
    // front keep CT-e and MDF-e numbers apart.
    const QString chaveNumero = sigla + emitente + QLatin1Char('/') + QString::number(CampoTransporte(documento, "serie").toInt()) +
                                QLatin1Char('/') + QString::number(numero.toLongLong());
    if (numeros_.count(chaveNumero))
        return {QStringLiteral("539"), QStringLiteral("Rejeição: Duplicidade de %1, com diferença na Chave de Acesso [%2]")
                                           .arg(cte ? QStringLiteral("CT-e") : QStringLiteral("MDF-e"), numeros_[chaveNumero])};
    // Written only now, when nothing can refuse the document any more, so a refused document does
    // not use up its number and can be corrected and sent again with it.
    numeros_[chaveNumero] = chave;
    // The values follow the order of the struct's fields: protocol, digest, cancellation, closing,
    // disagreement. An empty protocol in the last three means that the event has not happened.
    transportes_[chave] = {Autoriza(chave, digest), digest, QString(), QString(), QString()};
    return {QStringLiteral("100"), cte ? QStringLiteral("Autorizado o uso do CT-e") : QStringLiteral("Autorizado o uso do MDF-e")};
}

// Finds the service by the path, checks the action, takes the message out of the envelope and
// hands it to the branch of the service, which leaves its XML in resultado. It returns 500 with a
// fault when the request itself is wrong and 200 for anything the authority answers, refusals
// included.
int TSefazHomologacao::AtendeTransporte(const QByteArray& caminho, const QByteArray& tipo, const QByteArray& corpo, QByteArray& resposta)
{
    const TServicoTransporte* servico = nullptr;
    // The loop does not stop at the first match, so for the event service of the CT-e the last row
    // with that name stays. This changes nothing, as these rows differ only in their section,
    // which is not used below. The slash in front makes the whole file name match, not just its
    // end.
    for (const TServicoTransporte& s : kServicosTransporte)
        if (caminho.endsWith(QByteArray("/") + s.nome + ".asmx")) servico = &s;
    // Takes what is between the quotes after action= in the content type. Without that parameter
    // the result is empty and the request is refused below.
    const QString acao = QString::fromUtf8(tipo).section(QStringLiteral("action=\""), 1).section(QLatin1Char('"'), 0, 0);
    // The null test has to come first, because the last condition reads the service.
    if (!servico || !QString::fromUtf8(tipo).startsWith(QLatin1String("application/soap+xml")) ||
        acao != NamespaceTransporte(*servico) + QLatin1Char('/') + QString::fromLatin1(servico->operacao)) {
        problemas_ << QStringLiteral("serviço %1 com a ação %2").arg(QString::fromUtf8(caminho), acao);
        resposta = FalhaTransporte(QStringLiteral("Serviço ou ação não corresponde à mensagem"));
        return 500;
    }
    const bool cte = servico->cte;
    const TDocumentoSefaz tipoDoc = cte ? TDocumentoSefaz::dsCTe : TDocumentoSefaz::dsMDFe;
    const QString elementoDados = cte ? QStringLiteral("cteDadosMsg") : QStringLiteral("mdfeDadosMsg");
    const QString texto = QString::fromUtf8(corpo);
    // The match is greedy and crosses line breaks, so the content runs to the last closing tag of
    // the data element. The element is matched without a namespace prefix.
    const QRegularExpression dados(QStringLiteral("<%1(?:\\s[^>]*)?>(.*)</%1>").arg(elementoDados), QRegularExpression::DotMatchesEverythingOption);
    const auto m = dados.match(texto);
    if (!m.hasMatch() || !texto.contains(QLatin1String("http://www.w3.org/2003/05/soap-envelope"))) {
        problemas_ << QStringLiteral("envelope sem ") + elementoDados;
        resposta = FalhaTransporte(QStringLiteral("Envelope SOAP inválido"));
        return 500;
    }
    const QString mensagem = m.captured(1).trimmed();
    const QString nome = QString::fromLatin1(servico->nome);
    const QString docNome = cte ? QStringLiteral("CT-e") : QStringLiteral("MDF-e");
    QString resultado;
    // The branches go by a piece of the service's name. No name in the table fits two of them, and
    // the last else takes the events.
    if (nome.contains(QLatin1String("RecepcaoSinc"))) {
        QString documento;
        try {
            // The data area is Base64 of a gzip. When either step throws, the text stays empty and
            // the sender gets the rejection 244 in a normal answer, not an HTTP error.
            documento = QString::fromUtf8(DecompressGzip(DecodeBase64(mensagem)));
        } catch (const Exception& e) {
            problemas_ << QStringLiteral("%1 não compactado: %2").arg(docNome, e.Message());
        }
        TProtocoloSefaz p;
        QString digest;
        // AvaliaTransporte fills the key in p and the digest by reference, so the later lines can
        // use them. With an empty document it is not called and both stay empty.
        const TVeredictoSefaz v = documento.isEmpty() ? TVeredictoSefaz{QStringLiteral("244"), QStringLiteral("Rejeição: Falha na descompactação da área de dados")}
                                                      : AvaliaTransporte(documento, cte, p.chave, digest);
        p.cStat = v.cStat;
        p.xMotivo = v.xMotivo;
        p.dhRecbto = AgoraTransporte();
        // Only an authorised document has an entry in transportes_, so the protocol and the digest
        // are read in that case alone.
        if (v.cStat == QLatin1String("100")) {
            p.nProt = transportes_[p.chave].protocolo;
            p.digVal = digest;
        }
        resultado = RespostaSincrona(tipoDoc, p);
        if (cte && v.cStat == QLatin1String("100")) {
            // The processed CT-e goes to the distribution of its parties.
            const QString protocolo = resultado.section(QStringLiteral("<protCTe"), 1).section(QStringLiteral("</protCTe>"), 0, 0);
            const QString proc = QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">") +
                                 SemDeclaracaoTransporte(documento) + QStringLiteral("<protCTe") + protocolo + QStringLiteral("</protCTe></cteProc>");
            // A set, so a party that appears in two roles, say as sender and as authorised reader,
            // receives the CT-e once.
            std::set<QString> partes;
            for (const char* parte : {"rem", "dest", "exped", "receb", "toma4", "autXML"}) {
                // The lazy match ends each block at its own closing tag. A greedy one would join
                // two autXML groups into one block, and only the first reader would be found.
                const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(parte)), QRegularExpression::DotMatchesEverythingOption);
                for (auto it = re.globalMatch(documento); it.hasNext();) {
                    const QString bloco = it.next().captured(1);
                    const QString doc = CampoTransporte(bloco, "CNPJ").isEmpty() ? CampoTransporte(bloco, "CPF") : CampoTransporte(bloco, "CNPJ");
                    if (!doc.isEmpty()) partes.insert(doc);
                }
            }
            // The document takes its NSU even when no party was found. It is then given to no one,
            // but the positions in the list stay in step with the NSUs.
            distribuidos_.push_back({qint64(distribuidos_.size()) + 1, QStringLiteral("procCTe_v4.00.xsd"), proc, partes});
        }
    } else if (nome.contains(QLatin1String("Distribuicao"))) {
        resultado = DistribuicaoCTe(mensagem);
    } else if (nome.contains(QLatin1String("ConsNaoEnc"))) {
        resultado = NaoEncerradosMDFe(mensagem);
    } else if (nome.contains(QLatin1String("Inutilizacao"))) {
        resultado = InutilizacaoCTe(mensagem);
    } else if (nome.contains(QLatin1String("StatusServico"))) {
        const bool valida = EsquemasTransporte(cte).ValidaTexto(mensagem, cte ? QStringLiteral("consStatServCTe_v4.00.xsd") : QStringLiteral("consStatServMDFe_v3.00.xsd")).empty();
        resultado = valida ? RespostaStatusServico(tipoDoc) : RespostaStatusServico(tipoDoc, QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML"));
    } else if (nome.contains(QLatin1String("Consulta"))) {
        TProtocoloSefaz p;
        // The message is not validated here. When the key is missing the search is for an empty
        // one, which is never registered, and the answer is 217.
        p.chave = CampoTransporte(mensagem, cte ? "chCTe" : "chMDFe");
        p.dhRecbto = AgoraTransporte();
        const auto it = transportes_.find(p.chave);
        if (it == transportes_.end()) {
            p.cStat = QStringLiteral("217");
            p.xMotivo = QStringLiteral("Rejeição: %1 não consta na base de dados da SEFAZ").arg(docNome);
            resultado = RespostaConsulta(tipoDoc, p);
        } else {
            p.nProt = it->second.protocolo;
            p.digVal = it->second.digest;
            // cStat is not set for a document that is neither cancelled nor closed, so p keeps the
            // value it was created with.
            p.xMotivo = QStringLiteral("Autorizado o uso do %1").arg(docNome);
            // Cancelled and closed exclude each other, because the event branch refuses a further
            // event of a document in either state; the order of the two tests therefore does not
            // matter.
            if (!it->second.cancelamento.isEmpty()) resultado = RespostaConsultaCancelada(tipoDoc, p, it->second.cancelamento, AgoraTransporte());
            else {
                QString eventos;
                if (!it->second.encerramento.isEmpty()) {
                    // A closed MDF-e: its closing event goes with the authorisation.
                    p.cStat = QStringLiteral("132");
                    p.xMotivo = QStringLiteral("Encerramento de MDF-e homologado");
                    QString ret = RespostaEvento(tipoDoc, p.chave, it->second.encerramento, AgoraTransporte(), QStringLiteral("110112"),
                                                 QStringLiteral("135"), QStringLiteral("Evento registrado e vinculado ao MDF-e"));
                    // The answer is nested in procEventoMDFe, so its declaration is cut. The cut
                    // counts on RespostaEvento writing one: without it indexOf gives -1 and the
                    // first character would be lost.
                    ret = ret.mid(ret.indexOf(QLatin1String("?>")) + 2);
                    eventos = QStringLiteral("<procEventoMDFe versao=\"3.00\">") + ret + QStringLiteral("</procEventoMDFe>");
                }
                resultado = RespostaConsulta(tipoDoc, p);
                // The last closing tag is that of the root element, so the event becomes its last
                // child, after the protocol.
                if (!eventos.isEmpty()) resultado.insert(resultado.lastIndexOf(QLatin1String("</")), eventos);
            }
        }
    } else {
        const QString chave = CampoTransporte(mensagem, cte ? "chCTe" : "chMDFe");
        const QString tpEvento = CampoTransporte(mensagem, "tpEvento");
        const bool valida = EsquemasTransporte(cte).ValidaTexto(mensagem, cte ? QStringLiteral("eventoCTe_v4.00.xsd") : QStringLiteral("eventoMDFe_v3.00.xsd")).empty();
        // This may be the end of the map, and an EPEC is even expected to find nothing. It is
        // dereferenced only in the branches after the test that answers 217.
        const auto it = transportes_.find(chave);
        // A refusal answers with the key and the type of the event but with an empty protocol, and
        // leaves the registered state as it was.
        auto recusa = [&](const char* cStat, const QString& xMotivo) {
            resultado = RespostaEvento(tipoDoc, chave, QString(), AgoraTransporte(), tpEvento, QString::fromLatin1(cStat), xMotivo);
        };
        if (!valida) recusa("215", QStringLiteral("Rejeição: Falha no schema XML"));
        else if (!VerifyXmlSignature(mensagem, {cliente_}).Valid) recusa("297", QStringLiteral("Rejeição: Assinatura difere do calculado"));
        else if (cte && tpEvento == QLatin1String("110113")) {
            // EPEC: the CT-e is not here yet; the event stands for it until it comes, once
            // per key (sent elsewhere than to a contingency authoriser it is noted).
            static const QRegularExpression epec(QStringLiteral("<evEPECCTe[\\s>].*</evEPECCTe>"), QRegularExpression::DotMatchesEverythingOption);
            // The whole element is taken, tags included, since it is validated on its own as a
            // document of the EPEC schema, besides the check of the event around it.
            const QString detalhe = epec.match(mensagem).captured(0);
            const auto erros = EsquemasTransporte(true).ValidaTexto(detalhe, QStringLiteral("evEPECCTe_v4.00.xsd"));
            // A wrong address is only noted in problemas_; the event is still judged and answered
            // as if it had come to the right one.
            if (!caminho.contains("/SVCRS/") && !caminho.contains("/SVCSP/"))
                problemas_ << QStringLiteral("EPEC enviado fora da SVC: ") + QString::fromUtf8(caminho);
            // When the element is not found the event is refused, whatever the validation of the
            // empty text says.
            if (detalhe.isEmpty() || !erros.empty()) {
                problemas_ << QStringLiteral("EPEC inválido: ") + TextoErrosEsquemaNFe(erros);
                recusa("215", QStringLiteral("Rejeição: Falha no schema XML"));
            } else if (epecs_.count(chave)) {
                recusa("631", QStringLiteral("Rejeição: Duplicidade de evento"));
            } else {
                // The suffix keeps this protocol apart from the one the CT-e itself gets under its
                // bare key. AvaliaTransporte does not look at epecs_, so the CT-e that arrives
                // later goes through the usual checks and receives its own protocol.
                epecs_[chave] = Autoriza(chave + QStringLiteral("/110113"), QString());
                resultado = RespostaEvento(tipoDoc, chave, epecs_[chave], AgoraTransporte(), tpEvento, QStringLiteral("136"),
                                           QStringLiteral("Evento registrado, mas não vinculado a CT-e"));
            }
        } else if (it == transportes_.end()) recusa("217", QStringLiteral("Rejeição: %1 não consta na base de dados da SEFAZ").arg(docNome));
        else if (!it->second.cancelamento.isEmpty()) recusa("218", QStringLiteral("Rejeição: %1 já está cancelado na base de dados da SEFAZ").arg(docNome));
        else if (!it->second.encerramento.isEmpty()) recusa("609", QStringLiteral("Rejeição: MDF-e já encerrado"));
        else if ((tpEvento == QLatin1String("110111") || tpEvento == QLatin1String("110112")) && CampoTransporte(mensagem, "nProt") != it->second.protocolo)
            recusa("222", QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado"));
        else if (tpEvento == QLatin1String("610111") &&
                 (it->second.desacordo.isEmpty() || CampoTransporte(mensagem, "nProtEvPrestDes") != it->second.desacordo))
            recusa("222", QStringLiteral("Rejeição: Protocolo do evento de prestação de serviço em desacordo difere do cadastrado"));
        else {
            // Reached only when the document exists, is neither cancelled nor closed, and the
            // protocol the event must quote agrees. Events other than those below, such as a
            // correction letter, change no state and can be registered again.
            const QString protocolo = Autoriza(chave + QLatin1Char('/') + tpEvento, QString());
            if (tpEvento == QLatin1String("110111")) it->second.cancelamento = protocolo;
            if (tpEvento == QLatin1String("110112")) it->second.encerramento = protocolo;
            if (tpEvento == QLatin1String("610110")) it->second.desacordo = protocolo;
            // Emptying the protocol makes a second cancellation of the same disagreement fail with
            // 222, while a new disagreement can still be registered and brings a new protocol.
            if (tpEvento == QLatin1String("610111")) it->second.desacordo.clear();
            resultado = RespostaEvento(tipoDoc, chave, protocolo, AgoraTransporte(), tpEvento, QStringLiteral("135"),
                                       QStringLiteral("Evento registrado e vinculado ao %1").arg(docNome));
        }
    }
    // The branches above all end here with their answer in resultado, so the wrapping is done in
    // one place.
    resposta = EnvelopeTransporte(*servico, resultado);
    return 200;
}
