/*
 * Talks to the CT-e web services for one component: it converts, signs and sends documents,
 * registers events, voids numbers and queries status and distribution. The methods share one path:
 * build the message as text, check it against a schema where one exists, sign it when it is an
 * event or a voiding, and call the service through the base class. Events all pass through
 * EnviaEvento, which also stores them. The authoriser is normally the company's own state, while
 * contingency, disagreement events and distribution choose another. Input that cannot be sent
 * raises an exception before the network is reached. The closing functions put this implementation
 * into the process-wide set.
 */
#include "platform/edoc/cte/CTeProducao.h"

#include "platform/core/IniFile.h"
#include "platform/edoc/cte/CTeDacte.h"
#include "platform/edoc/cte/CTeTx2.h"
#include "platform/edoc/nfe/EmailEdoc.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace {

// Used both as the xmlns of the messages and in the checks of their schemas, so a different text
// here would make otherwise correct messages fail.
const char* const kNamespaceProducaoCTe = "http://www.portalfiscal.inf.br/cte";

// Fills the description of a service by position: service name, WSDL namespace, operation, message
// element, result element. The namespace ends in the service's own name, so one argument gives
// both. The message element is the same for the services built here; the distribution differs and
// is written out by hand.
TServicoSoapEdoc ServicoCTe(const char* nome, const char* operacao, const char* resposta)
{
    return {QString::fromLatin1(nome), QStringLiteral("http://www.portalfiscal.inf.br/cte/wsdl/") + QString::fromLatin1(nome),
            QString::fromLatin1(operacao), QStringLiteral("cteDadosMsg"), QString::fromLatin1(resposta)};
}

const TServicoSoapEdoc& RecepcaoSincCTe()
{
    // A static inside the function is built on the first call, once even with several threads, and
    // stays until the program ends. The returned reference can therefore be kept.
    static const TServicoSoapEdoc s = ServicoCTe("CTeRecepcaoSincV4", "cteRecepcao", "cteRecepcaoResult");
    return s;
}
const TServicoSoapEdoc& ConsultaCTe()
{
    static const TServicoSoapEdoc s = ServicoCTe("CTeConsultaV4", "cteConsultaCT", "cteConsultaCTResult");
    return s;
}
const TServicoSoapEdoc& StatusCTe()
{
    static const TServicoSoapEdoc s = ServicoCTe("CTeStatusServicoV4", "cteStatusServicoCT", "cteStatusServicoCTResult");
    return s;
}
const TServicoSoapEdoc& EventoCTe()
{
    static const TServicoSoapEdoc s = ServicoCTe("CTeRecepcaoEventoV4", "cteRecepcaoEvento", "cteRecepcaoEventoResult");
    return s;
}

const TServicoSoapEdoc& InutilizacaoCTe()
{
    static const TServicoSoapEdoc s = ServicoCTe("CTeInutilizacaoV4", "cteInutilizacaoCT", "cteInutilizacaoCTResult");
    return s;
}

// The national environment's distribution, its message wrapped in the operation.
const TServicoSoapEdoc& DistribuicaoCTe()
{
    // The slashes are paths: the message goes inside an element named after the operation, and the
    // result sits inside a response element. The other services have a single element in each
    // place.
    static const TServicoSoapEdoc s{QStringLiteral("CTeDistribuicaoDFe"), QStringLiteral("http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe"),
                                    QStringLiteral("cteDistDFeInteresse"), QStringLiteral("cteDistDFeInteresse/cteDadosMsg"),
                                    QStringLiteral("cteDistDFeInteresseResponse/cteDistDFeInteresseResult")};
    return s;
}

// The statutory text that goes into xCondUso of each correction letter. It is written without
// accents and read with fromLatin1, so accented letters typed here as UTF-8 would come out garbled
// in the signed event.
const char* const kCondicaoUsoCCeCTe =
    "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de carta de correcao, para "
    "regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de servico de transporte, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, "
    "quantidade, valor da prestacao;II - a correcao de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do "
    "destinatario;III - a data de emissao ou de saida.";

} // namespace

// The base receives the names that tell a CT-e from the other documents: the signed element, the
// namespace, the version and the two schema files. The schema folder is worked out here from
// DiretorioEsquemas, so that must be set on the component beforehand. `cte_` refers to the same
// component with its CT-e type, for ModoOperacao and DacteSettings; the component has to outlive
// this object.
TCTeProducao::TCTeProducao(TspdCTe& componente)
    : TProducaoDocumento(componente,
                         {QStringLiteral("CT-e"), QStringLiteral("CTe"), QStringLiteral("infCte"), QString::fromLatin1(kNamespaceProducaoCTe),
                          QStringLiteral("4.00"), QStringLiteral("cte_v4.00.xsd"), QStringLiteral("procCTe_v4.00.xsd")},
                         PastaEsquemasCTe(componente.DiretorioEsquemas)),
      cte_(componente)
{
}

// The state's abbreviation is used as the authoriser's name: " sp " gives "SP". The other methods
// compare and look up this upper-case form. A blank state throws, so no request goes out without a
// destination.
QString TCTeProducao::Autorizador() const
{
    if (c_.UF.trimmed().isEmpty()) throw EspdComponentException(QStringLiteral("A UF do emitente não foi configurada no componente CT-e."));
    return c_.UF.trimmed().toUpper();
}

QString TCTeProducao::GerarXMLporTX2(const QString& aTx2)
{
    QString url;
    // Production and homologation have separate server files, and the QR code address must come
    // from the one that matches the environment, or the printed code would point to the other.
    const QString servidores = c_.Ambiente == TAmbiente::akProducao ? c_.ArquivoServidoresProd : c_.ArquivoServidoresHom;
    // A file that is not configured or does not exist leaves the address empty, and the conversion
    // goes on with that.
    if (!servidores.trimmed().isEmpty() && QFileInfo(servidores).isFile())
        url = TIniFile(servidores).ReadString(QStringLiteral("QRCode"), QStringLiteral("CTe"), QString()).trimmed();
    // Issued in contingency (EPEC 4, FS-DA 5) the QR code carries the key signed by the
    // company's certificate: the document may reach the taker before SEFAZ has it.
    const auto assinaQrCode = [this](const QString& chave, const QString& tpEmis) {
        // Other kinds of issue get an empty signature, so the certificate is asked for here just
        // for types 4 and 5.
        return tpEmis == QLatin1String("4") || tpEmis == QLatin1String("5") ? AssinaChaveQrCodeEdoc(c_, chave) : QString();
    };
    const QString xml = ConverteTx2CTe(aTx2, pastaEsquemas_, url, assinaQrCode)->Xml();
    // Remembers the text this conversion produced. The key leaves out the XML declaration and the
    // value keeps it, so a lookup does not depend on the declaration having survived on the way.
    convertidos_[SemDeclaracaoXmlEdoc(xml)] = xml;
    return xml;
}

// The document's schema goes along with the signing request. EnviaEvento and InutilizarCT pass an
// empty one instead, because they call Valida themselves beforehand.
QString TCTeProducao::AssinarCT(const QString& aXml) { return Assina(aXml, QStringLiteral("infCte"), tipo_.ArquivoEsquemaDocumento); }

QString TCTeProducao::EnviarCTSincrono(const QString& aXml)
{
    // In EPEC mode the CT-e itself is not sent: an event that summarises it goes to the
    // contingency authoriser. The caller still gets a retCTe, so it can read both outcomes in the
    // same way.
    if (cte_.ModoOperacao == TspdCTe::moEPEC) return RegistraEpec(aXml);
    return EnviaSincrono(Autorizador(), RecepcaoSincCTe(), aXml, "retCTe", QStringLiteral("-cte.xml"));
}

QString TCTeProducao::AutorizadorContingencia() const
{
    // The states whose CT-e SVC-RS takes in contingency; every other one goes to SVC-SP.
    static const QStringList svcRS{QStringLiteral("AP"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PE"),
                                   QStringLiteral("RR"), QStringLiteral("SP")};
    // "MT" gives SVCRS and "MG" gives SVCSP. São Paulo is in the list, so its own documents go to
    // the other environment. Autorizador() returns upper case, which this case-sensitive search
    // needs.
    return svcRS.contains(Autorizador()) ? QStringLiteral("SVCRS") : QStringLiteral("SVCSP");
}

// The EPEC registration of a signed CT-e (event 110113 at the contingency authoriser): the
// values of the event come from the CT-e itself. The reply reads like a send whose
// protocol says "124 - EPEC recebido" (or the event's rejection); the CT-e itself is sent
// for authorisation later, in the normal mode, and is kept as sent until then.
QString TCTeProducao::RegistraEpec(const QString& assinado)
{
    // The declaration is taken off once here, and this same text is then checked, kept in memory
    // and written to disk.
    const QString documento = SemDeclaracaoXmlEdoc(assinado);
    // The Id is "CTe" followed by the key; mid(3) removes the prefix.
    const QString chave = AtributoXmlEdoc(documento, "infCte", "Id").mid(3);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("O CT-e a registrar por EPEC não tem chave de acesso válida; nada foi enviado."));
    // Position 34, counted from zero, holds the form of issue: it follows the state (2), year and
    // month (4), CNPJ (14), model (2), series (3) and number (9). A key made for normal issue
    // cannot be registered by EPEC, as changing the form would change the key.
    if (chave.mid(34, 1) != QLatin1String("4"))
        throw EspdComponentException(QStringLiteral("O CT-e %1 não foi emitido em contingência EPEC (tpEmis 4); nada foi enviado.").arg(chave));
    if (TextoXmlEdoc(documento, "DigestValue").isEmpty())
        throw EspdComponentException(QStringLiteral("O CT-e %1 não está assinado; nada foi enviado.").arg(chave));
    // The whole document is checked before values are taken from it, so a malformed CT-e stops
    // here and not as a rejected event.
    Valida(documento, tipo_.ArquivoEsquemaDocumento, false);
    const QString ide = ElementoXmlEdoc(documento, "ide");
    // Builds the exception and leaves the throw to the caller, so that each check below stays on
    // one line and the message names the missing field.
    auto falta = [&](const QString& campo) {
        return EspdComponentException(QStringLiteral("O CT-e %1 não traz %2, que o evento EPEC exige; nada foi enviado.").arg(chave, campo));
    };
    if (TextoXmlEdoc(ide, "tpCTe") != QLatin1String("0"))
        throw EspdComponentException(QStringLiteral("Só o CT-e normal (tpCTe 0) é registrado por EPEC; o CT-e %1 não foi enviado.").arg(chave));
    // The event repeats the justification of the CT-e, so it has to be there already; it cannot be
    // added afterwards without breaking the signature.
    if (TextoXmlEdoc(ide, "xJust").isEmpty()) throw falta(QStringLiteral("a justificativa da contingência (xJust)"));
    // The taker: the role of toma3 names the party, toma4 is the taker itself.
    static const char* const grupos[][2] = {{"rem", "enderReme"}, {"exped", "enderExped"}, {"receb", "enderReceb"}, {"dest", "enderDest"},
                                            {"toma4", "enderToma"}};
    const QString toma3 = ElementoXmlEdoc(ide, "toma3");
    // Both groups carry a `toma` code: toma3 with 0 to 3, toma4 with 4. The code picks the row of
    // `grupos`, whose order must follow the codes.
    const QString papel = TextoXmlEdoc(toma3.isEmpty() ? ElementoXmlEdoc(ide, "toma4") : toma3, "toma");
    // The text must be exactly one digit from 0 to 4. Relying on toInt() alone would turn a
    // missing code into 0 and register the sender as taker.
    const int indice = papel.size() == 1 && papel[0] >= QLatin1Char('0') && papel[0] <= QLatin1Char('4') ? papel.toInt() : -1;
    if (indice < 0) throw falta(QStringLiteral("o tomador do serviço (toma)"));
    // With toma4 the party is described inside `ide`; the other roles point to a group of the
    // document. For code "3" the element is dest and the state is read from its enderDest.
    const QString tomador = indice == 4 ? ElementoXmlEdoc(ide, "toma4") : ElementoXmlEdoc(documento, grupos[indice][0]);
    const QString uf = TextoXmlEdoc(ElementoXmlEdoc(tomador, grupos[indice][1]), "UF");
    const QString cnpj = TextoXmlEdoc(tomador, "CNPJ"), cpf = TextoXmlEdoc(tomador, "CPF"), ie = TextoXmlEdoc(tomador, "IE");
    // One of the two documents is enough, and CNPJ is preferred when the detail is built. The
    // state registration is optional and its tag is left out when empty.
    if (uf.isEmpty() || (cnpj.isEmpty() && cpf.isEmpty())) throw falta(QStringLiteral("a UF e o documento do tomador"));
    const QString vCarga = TextoXmlEdoc(documento, "vCarga");
    if (vCarga.isEmpty()) throw falta(QStringLiteral("o valor da carga (vCarga)"));
    // Read inside `imp`, so that a field of that name elsewhere is not taken. A CT-e without ICMS
    // has no such value and the event then states 0.00.
    const QString vICMS = TextoXmlEdoc(ElementoXmlEdoc(documento, "imp"), "vICMS");
    const QString ns = QString::fromLatin1(kNamespaceProducaoCTe);
    // The order of the elements matters: EnviaEvento checks this text against the schema of the
    // detail. The element is called toma4 for each role, and the code inside it tells which party
    // it is. tpCTe can be written as a constant because other kinds were refused above.
    const QString detalhe = QStringLiteral("<evEPECCTe xmlns=\"") + ns + QStringLiteral("\">") + Tag(QStringLiteral("descEvento"), QStringLiteral("EPEC")) +
                            Tag(QStringLiteral("xJust"), TextoXmlEdoc(ide, "xJust")) +
                            Tag(QStringLiteral("vICMS"), vICMS.isEmpty() ? QStringLiteral("0.00") : vICMS) +
                            Tag(QStringLiteral("vTPrest"), TextoXmlEdoc(documento, "vTPrest")) + Tag(QStringLiteral("vCarga"), vCarga) +
                            QStringLiteral("<toma4>") + Tag(QStringLiteral("toma"), papel) + Tag(QStringLiteral("UF"), uf) +
                            (cnpj.isEmpty() ? Tag(QStringLiteral("CPF"), cpf) : Tag(QStringLiteral("CNPJ"), cnpj)) +
                            (ie.isEmpty() ? QString() : Tag(QStringLiteral("IE"), ie)) + QStringLiteral("</toma4>") +
                            Tag(QStringLiteral("modal"), TextoXmlEdoc(ide, "modal")) + Tag(QStringLiteral("UFIni"), TextoXmlEdoc(ide, "UFIni")) +
                            Tag(QStringLiteral("UFFim"), TextoXmlEdoc(ide, "UFFim")) + Tag(QStringLiteral("tpCTe"), QStringLiteral("0")) +
                            Tag(QStringLiteral("dhEmi"), TextoXmlEdoc(ide, "dhEmi")) + QStringLiteral("</evEPECCTe>");
    // Kept as signed: the later send in the normal mode is of this very document.
    assinados_[chave] = documento;
    // Written before the event goes out, so the signed document is on disk even if the call to the
    // authoriser fails.
    Grava(chave + QStringLiteral("-assinado.xml"), documento);
    // Kept in a variable because it is used twice: as the time of the event and, when the reply
    // has no registration time, as the receipt time of the answer built below.
    const QString dhEvento = ComFuso(QString(), QString());
    // The last argument sends the event to the contingency authoriser; leaving it empty would send
    // it to the company's own state. The sequence is fixed at 1.
    const QString resposta = EnviaEvento(chave, QStringLiteral("110113"), QStringLiteral("1"), dhEvento, detalhe,
                                         QStringLiteral("evEPECCTe_v4.00.xsd"), QStringLiteral("-epec.xml"), AutorizadorContingencia());
    const QString cStat = TextoXmlEdoc(resposta, "cStat");
    const QString xMotivo = TextoXmlEdoc(resposta, "xMotivo");
    // Either status means that the event was registered. Any other one, an empty one included, is
    // treated as a rejection.
    const bool registrado = cStat == QLatin1String("135") || cStat == QLatin1String("136");
    const QString dhReg = TextoXmlEdoc(resposta, "dhRegEvento");
    const QString motivo = registrado ? QStringLiteral("124 - EPEC recebido pela SVC: ") + xMotivo : QStringLiteral("EPEC rejeitado: ") + xMotivo;
    // These fields are written locally and do not come from the authoriser: the state is the first
    // two digits of the key, and verAplic names this program.
    const QString cabecalho = Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("cUF"), chave.left(2)) +
                              Tag(QStringLiteral("verAplic"), QStringLiteral("NORVA-EDOC-1.0"));
    // The answer has the shape of an ordinary send, with the status and the reason both at the top
    // and in the protocol. For a registered event (135 or 136) both places read 124; a rejected
    // one keeps its own cStat in both. The protocol number is added when the event was registered,
    // so a caller cannot mistake a rejection for a protocol.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retCTe xmlns=\"") + ns + QStringLiteral("\" versao=\"4.00\">") + cabecalho +
           Tag(QStringLiteral("cStat"), registrado ? QStringLiteral("124") : cStat) + Tag(QStringLiteral("xMotivo"), motivo) +
           QStringLiteral("<protCTe versao=\"4.00\"><infProt>") + Tag(QStringLiteral("tpAmb"), TpAmb()) +
           Tag(QStringLiteral("verAplic"), QStringLiteral("NORVA-EDOC-1.0")) + Tag(QStringLiteral("chCTe"), chave) +
           Tag(QStringLiteral("dhRecbto"), dhReg.isEmpty() ? dhEvento : dhReg) +
           (registrado ? Tag(QStringLiteral("nProt"), TextoXmlEdoc(resposta, "nProt")) : QString()) +
           Tag(QStringLiteral("cStat"), registrado ? QStringLiteral("124") : cStat) + Tag(QStringLiteral("xMotivo"), motivo) +
           QStringLiteral("</infProt></protCTe></retCTe>");
}

QString TCTeProducao::ConsultarCT(const QString& aChave)
{
    // Keeps the digits alone, so a key pasted with spaces or dots is accepted; the error message
    // still quotes what was typed.
    const QString chave = Digitos(aChave);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChave));
    const QString mensagem = QStringLiteral("<consSitCTe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) + QStringLiteral("\" versao=\"4.00\">") +
                             Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("xServ"), QStringLiteral("CONSULTAR")) +
                             Tag(QStringLiteral("chCTe"), chave) + QStringLiteral("</consSitCTe>");
    const QString resposta = Chama(Autorizador(), ConsultaCTe(), mensagem, QStringLiteral("consSitCTe_v4.00.xsd"), "retConsSitCTe");
    // Checked before anything is stored, since a reply about another CT-e would otherwise be
    // filed. A reply without a key passes, because a query that finds nothing may not name one.
    const QString respondida = TextoXmlEdoc(resposta, "chCTe");
    if (!respondida.isEmpty() && respondida != chave)
        throw EspdComponentException(QStringLiteral("A resposta da SEFAZ não confere com o CT-e consultado: veio o CT-e %1, consultado o %2; nada foi guardado.")
                                         .arg(respondida, chave));
    // A query can thus complete a document whose authorisation was missed when it was sent: the
    // protocol in this reply is handed on for storage.
    GuardaProcessado(resposta, QStringLiteral("-cte.xml"));
    return resposta;
}

QString TCTeProducao::StatusDoServico()
{
    // The message needs the numeric code of the state while the address needs its abbreviation. An
    // unknown state stops here with its configured text in the error.
    const QString cUF = CodigoUFNFe(Autorizador());
    if (cUF.isEmpty()) throw EspdComponentException(QStringLiteral("UF do emitente desconhecida: \"%1\"").arg(c_.UF));
    const QString mensagem = QStringLiteral("<consStatServCTe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) +
                             QStringLiteral("\" versao=\"4.00\">") + Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("cUF"), cUF) +
                             Tag(QStringLiteral("xServ"), QStringLiteral("STATUS")) + QStringLiteral("</consStatServCTe>");
    return Chama(Autorizador(), StatusCTe(), mensagem, QStringLiteral("consStatServCTe_v4.00.xsd"), "retConsStatServCTe");
}

// The common path of the event methods: build, check, sign, send, store. `autorizador` may be
// empty, meaning the company's own state; `sufixo` ends the name of the stored file, so it must
// differ between kinds of event on the same key. The reply is returned whatever its status, and
// the caller has to read cStat.
QString TCTeProducao::EnviaEvento(const QString& chave, const QString& tpEvento, const QString& seq, const QString& dhEvento,
                                  const QString& detalhe, const QString& esquemaDetalhe, const QString& sufixo, const QString& autorizador)
{
    const QString evento = Evento(chave, tpEvento, seq, dhEvento, detalhe);
    // The event and its detail are checked before the event is signed.
    Valida(evento, QStringLiteral("eventoCTe_v4.00.xsd"), true);
    // The detail has a schema of its own, chosen by the caller, so a fault in its fields is found
    // here with the fields' own rules and not just in the envelope.
    Valida(detalhe, esquemaDetalhe, false);
    // Signing comes after both checks, since any later change to the text would invalidate the
    // signature. No schema is passed because the checks are done.
    const QString assinado = Assina(evento, QStringLiteral("infEvento"), QString());
    const QString resposta =
        Chama(autorizador.isEmpty() ? Autorizador() : autorizador, EventoCTe(), assinado, QStringLiteral("eventoCTe_v4.00.xsd"), "retEventoCTe");
    // Runs for rejected events too, with the signed event and the reply together.
    GuardaEvento(chave, assinado, resposta, sufixo);
    return resposta;
}

QString TCTeProducao::CancelarCTEvento(const QString& aChave, const QString& aProtocolo, const QString& aJustificativa,
                                       const QString& aDataHoraEvento, const QString& aSequenciaEvento)
{
    const QString chave = Digitos(aChave);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChave));
    const QString ns = QString::fromLatin1(kNamespaceProducaoCTe);
    // The protocol is that of the authorisation being cancelled. Both texts are trimmed because
    // surrounding blanks would go into the signed event.
    const QString corpo = Tag(QStringLiteral("descEvento"), QStringLiteral("Cancelamento")) + Tag(QStringLiteral("nProt"), aProtocolo.trimmed()) +
                          Tag(QStringLiteral("xJust"), aJustificativa.trimmed());
    const QString detalhe = QStringLiteral("<evCancCTe xmlns=\"") + ns + QStringLiteral("\">") + corpo + QStringLiteral("</evCancCTe>");
    // No authoriser is given, so the cancellation goes to the company's own state. The file suffix
    // comes from a shared function, not a literal.
    return EnviaEvento(chave, QStringLiteral("110111"), aSequenciaEvento, ComFuso(aDataHoraEvento, QString()), detalhe,
                       QStringLiteral("evCancCTe_v4.00.xsd"), NomeArquivoXmlCancelamento(QString()));
}

QString TCTeProducao::EnviarCartaCorrecao(const QString& aChave, const QString& aGrupo, const QString& aCampo, const QString& aValor,
                                          const QString& aNroItem, const QString& aSequenciaEvento)
{
    const QString chave = Digitos(aChave);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChave));
    const QString ns = QString::fromLatin1(kNamespaceProducaoCTe);
    // One call carries one correction: a group, a field and its new value. nroItemAlterado is left
    // out when blank, as it concerns fields that repeat.
    const QString detalhe = QStringLiteral("<evCCeCTe xmlns=\"") + ns + QStringLiteral("\">") + Tag(QStringLiteral("descEvento"), QStringLiteral("Carta de Correcao")) +
                            QStringLiteral("<infCorrecao>") + Tag(QStringLiteral("grupoAlterado"), aGrupo.trimmed()) +
                            Tag(QStringLiteral("campoAlterado"), aCampo.trimmed()) + Tag(QStringLiteral("valorAlterado"), aValor.trimmed()) +
                            (aNroItem.trimmed().isEmpty() ? QString() : Tag(QStringLiteral("nroItemAlterado"), aNroItem.trimmed())) +
                            QStringLiteral("</infCorrecao>") + Tag(QStringLiteral("xCondUso"), QString::fromLatin1(kCondicaoUsoCCeCTe)) +
                            QStringLiteral("</evCCeCTe>");
    // Brings the sequence to plain form with a minimum of 1: "" gives "1" and "003" gives "3". The
    // same text goes into the event and the file name, so letter 3 is kept as -cce-3.xml and does
    // not replace letter 2.
    const QString seq = QString::number(qMax(1, Digitos(aSequenciaEvento).toInt()));
    return EnviaEvento(chave, QStringLiteral("110110"), seq, ComFuso(QString(), QString()), detalhe, QStringLiteral("evCCeCTe_v4.00.xsd"),
                       QStringLiteral("-cce-%1.xml").arg(seq));
}

// The voiding of a range of CT-e numbers never used, signed over infInut; the reply's
// protocol is kept as <Id>-procInutCTe.xml when SEFAZ voided them (102).
QString TCTeProducao::InutilizarCT(const QString& aAno, const QString& aCNPJ, const QString& aModelo, const QString& aSerie,
                                   const QString& aNumeroInicial, const QString& aNumeroFinal, const QString& aJustificativa)
{
    const QString cUF = CodigoUFNFe(Autorizador());
    if (cUF.isEmpty()) throw EspdComponentException(QStringLiteral("UF do emitente desconhecida: \"%1\"").arg(c_.UF));
    // The message takes a two-digit year, so a year given with four digits keeps its last two.
    const QString ano = Digitos(aAno).right(2);
    // A blank CNPJ falls back to the company configured in the component, and a blank model below
    // falls back to 57, the CT-e.
    const QString cnpj = Digitos(aCNPJ.trimmed().isEmpty() ? c_.CNPJ : aCNPJ);
    const QString modelo = Digitos(aModelo).isEmpty() ? QStringLiteral("57") : Digitos(aModelo);
    // Drops the zeros in front for the message; the Id pads the series again, so "001" is 1 in the
    // tag and 001 in the Id.
    const QString serie = QString::number(Digitos(aSerie).toInt());
    const qint64 inicio = Digitos(aNumeroInicial).toLongLong(), fim = Digitos(aNumeroFinal).toLongLong();
    // Text without digits converts to 0 and is refused here with a missing start. A range of a
    // single number, start equal to end, is accepted.
    if (inicio <= 0 || fim < inicio)
        throw EspdComponentException(QStringLiteral("Faixa de numeração inválida: de \"%1\" a \"%2\".").arg(aNumeroInicial, aNumeroFinal));
    // The Id is made of fields of fixed width: state 2, CNPJ 14, model 2, series 3 and 9 for each
    // number, 39 digits after "ID". Series 1 from 10 to 12 ends in 001 000000010 000000012,
    // without the spaces. The signature refers to this Id, so it has to agree with the tags that
    // follow.
    const QString id = QStringLiteral("ID") + cUF + cnpj.rightJustified(14, QLatin1Char('0')) + modelo + serie.rightJustified(3, QLatin1Char('0')) +
                       QString::number(inicio).rightJustified(9, QLatin1Char('0')) + QString::number(fim).rightJustified(9, QLatin1Char('0'));
    const QString mensagem = QStringLiteral("<inutCTe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) + QStringLiteral("\" versao=\"4.00\"><infInut Id=\"") +
                             id + QStringLiteral("\">") + Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("xServ"), QStringLiteral("INUTILIZAR")) +
                             Tag(QStringLiteral("cUF"), cUF) + Tag(QStringLiteral("ano"), ano) + Tag(QStringLiteral("CNPJ"), cnpj) +
                             Tag(QStringLiteral("mod"), modelo) + Tag(QStringLiteral("serie"), serie) + Tag(QStringLiteral("nCTIni"), QString::number(inicio)) +
                             Tag(QStringLiteral("nCTFin"), QString::number(fim)) + Tag(QStringLiteral("xJust"), aJustificativa.trimmed()) +
                             QStringLiteral("</infInut></inutCTe>");
    // As with events, the message is checked before it is signed, and nothing is changed in it
    // afterwards.
    Valida(mensagem, QStringLiteral("inutCTe_v4.00.xsd"), true);
    const QString assinado = Assina(mensagem, QStringLiteral("infInut"), QString());
    const QString resposta = Chama(Autorizador(), InutilizacaoCTe(), assinado, QStringLiteral("inutCTe_v4.00.xsd"), "retInutCTe");
    // Any other status stores nothing and leaves the caller with just the reply. The stored file
    // joins the signed request and the retInutCTe element; mid(2) takes "ID" off the front of its
    // name.
    if (TextoXmlEdoc(resposta, "cStat") == QLatin1String("102"))
        Grava(id.mid(2) + QStringLiteral("-procInutCTe.xml"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procInutCTe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) +
                  QStringLiteral("\" versao=\"4.00\">") + assinado + ElementoXmlEdoc(resposta, "retInutCTe") + QStringLiteral("</procInutCTe>"));
    return resposta;
}

// The cancellation of the taker's disagreement, by the protocol of the disagreement
// event, kept as <key>-canc-desacordo-<seq>.xml.
QString TCTeProducao::CancelarDesacordo(const QString& aChaveCTe, const QString& aProtocoloDesacordo, const QString& aDataHoraEvento,
                                        const QString& aSequenciaEvento)
{
    const QString chave = Digitos(aChaveCTe);
    // The model sits at positions 20 and 21 of the key, after the state, the year and month and
    // the CNPJ. The test keeps out a valid key of another kind of document, such as an NF-e.
    if (!ChaveNFeValida(chave) || chave.mid(20, 2) != QLatin1String("57"))
        throw EspdComponentException(QStringLiteral("Chave de acesso de CT-e inválida: \"%1\"").arg(aChaveCTe));
    // The CT-e was issued by a carrier that may be in another state, so the destination comes from
    // the key and not from the component: a key that starts with 35 goes to SP.
    const QString autorizador = SiglaUFNFe(chave.left(2));
    if (autorizador.isEmpty()) throw EspdComponentException(QStringLiteral("UF da chave do CT-e desconhecida: \"%1\"").arg(chave.left(2)));
    // nProtEvPrestDes is the protocol of the earlier disagreement event, not that of the CT-e's
    // authorisation.
    const QString detalhe = QStringLiteral("<evCancPrestDesacordo xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) + QStringLiteral("\">") +
                            Tag(QStringLiteral("descEvento"), QStringLiteral("Cancelamento Prestacao do Servico em Desacordo")) +
                            Tag(QStringLiteral("nProtEvPrestDes"), aProtocoloDesacordo.trimmed()) + QStringLiteral("</evCancPrestDesacordo>");
    const QString seq = QString::number(qMax(1, Digitos(aSequenciaEvento).toInt()));
    // The last argument replaces the default authoriser of EnviaEvento with the one taken from the
    // key.
    return EnviaEvento(chave, QStringLiteral("610111"), seq, ComFuso(aDataHoraEvento, QString()), detalhe,
                       QStringLiteral("evCancPrestDesacordo_v4.00.xsd"), QStringLiteral("-canc-desacordo-%1.xml").arg(seq), autorizador);
}

// The taker's disagreement with a CT-e issued to it, sent to the CT-e's own authoriser
// (the state of its key) and kept as <key>-desacordo-<seq>.xml.
QString TCTeProducao::EnviarDesacordo(const QString& aChaveCTe, const QString& aDataHoraEvento, const QString& aObservacao,
                                      const QString& aSequenciaEvento)
{
    // The same two checks as in CancelarDesacordo: a valid key, and a CT-e by its model. They come
    // first because the state is then read from the key.
    const QString chave = Digitos(aChaveCTe);
    if (!ChaveNFeValida(chave) || chave.mid(20, 2) != QLatin1String("57"))
        throw EspdComponentException(QStringLiteral("Chave de acesso de CT-e inválida: \"%1\"").arg(aChaveCTe));
    const QString autorizador = SiglaUFNFe(chave.left(2));
    if (autorizador.isEmpty()) throw EspdComponentException(QStringLiteral("UF da chave do CT-e desconhecida: \"%1\"").arg(chave.left(2)));
    // indDesacordoOper is fixed at 1, the statement of the disagreement itself; the taker's words
    // go into xObs.
    const QString detalhe = QStringLiteral("<evPrestDesacordo xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) + QStringLiteral("\">") +
                            Tag(QStringLiteral("descEvento"), QStringLiteral("Prestacao do Servico em Desacordo")) +
                            Tag(QStringLiteral("indDesacordoOper"), QStringLiteral("1")) + Tag(QStringLiteral("xObs"), aObservacao.trimmed()) +
                            QStringLiteral("</evPrestDesacordo>");
    // A blank sequence becomes 1. The number is also part of the file name, so a second event on
    // the same CT-e gets its own file.
    const QString seq = QString::number(qMax(1, Digitos(aSequenciaEvento).toInt()));
    return EnviaEvento(chave, QStringLiteral("610110"), seq, ComFuso(aDataHoraEvento, QString()), detalhe,
                       QStringLiteral("evPrestDesacordo_v4.00.xsd"), QStringLiteral("-desacordo-%1.xml").arg(seq), autorizador);
}

// The CT-e issued to the company, by NSU: from the last NSU it has ("ultNSU", the
// default) or one NSU ("NSU"). The NSU goes with its 15 digits; the reply is returned as
// SEFAZ wrote it once every packed document in it unpacks.
QString TCTeProducao::ConsultarDistribuicaoDFe(const QString& aCodigoUF, const QString& aCNPJCPF, const QString& aNSU,
                                               const QString& aTipoNSU)
{
    const QString tipo = aTipoNSU.trimmed().toLower();
    // Two spellings ask for a single NSU, and two others or a blank ask for everything after the
    // last one. An unknown word is refused rather than taken as the default, since the two
    // requests return different things.
    const bool um = tipo == QLatin1String("nsu") || tipo == QLatin1String("consnsu");
    if (!um && !tipo.isEmpty() && tipo != QLatin1String("ultnsu") && tipo != QLatin1String("distnsu"))
        throw EspdComponentException(QStringLiteral("Tipo de NSU desconhecido: \"%1\" (ultNSU ou NSU).").arg(aTipoNSU));
    // A blank NSU means "from the beginning" for the running query. For a single NSU there is no
    // such default, so it stays empty and the next check refuses it.
    const QString nsu = aNSU.trimmed().isEmpty() && !um ? QStringLiteral("0") : aNSU.trimmed();
    // Comparing the text with its own digits refuses signs, dots and inner blanks, where stripping
    // them could silently ask for another NSU.
    if (nsu.isEmpty() || nsu.size() > 15 || Digitos(nsu) != nsu)
        throw EspdComponentException(QStringLiteral("NSU inválido: \"%1\" (até 15 dígitos).").arg(aNSU));
    QString cUF = Digitos(aCodigoUF);
    // The state may come as a code ("35"), as an abbreviation ("SP") or blank, which takes the
    // component's state. An abbreviation has no digits, so it reaches this conversion.
    if (cUF.isEmpty()) cUF = CodigoUFNFe(aCodigoUF.trimmed().isEmpty() ? c_.UF : aCodigoUF);
    if (cUF.size() != 2) throw EspdComponentException(QStringLiteral("UF do interessado desconhecida: \"%1\"").arg(aCodigoUF));
    const QString documento = Digitos(aCNPJCPF.trimmed().isEmpty() ? c_.CNPJ : aCNPJCPF);
    // The length decides between CNPJ (14) and CPF (11), and the tag below is chosen by the same
    // test.
    if (documento.size() != 14 && documento.size() != 11)
        throw EspdComponentException(QStringLiteral("CNPJ ou CPF do interessado inválido: \"%1\"").arg(aCNPJCPF.trimmed().isEmpty() ? c_.CNPJ : aCNPJCPF));
    // "123" becomes "000000000000123".
    const QString quinze = nsu.rightJustified(15, QLatin1Char('0'));
    const QString mensagem = QStringLiteral("<distDFeInt xmlns=\"") + QString::fromLatin1(kNamespaceProducaoCTe) + QStringLiteral("\" versao=\"1.00\">") +
                             Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("cUFAutor"), cUF) +
                             Tag(documento.size() == 14 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), documento) +
                             (um ? QStringLiteral("<consNSU>") + Tag(QStringLiteral("NSU"), quinze) + QStringLiteral("</consNSU>")
                                 : QStringLiteral("<distNSU>") + Tag(QStringLiteral("ultNSU"), quinze) + QStringLiteral("</distNSU>")) +
                             QStringLiteral("</distDFeInt>");
    // The CT-e package publishes no schema of the distribution: the message is built to its layout above.
    const QString resposta = Chama(QStringLiteral("AN"), DistribuicaoCTe(), mensagem, QString(), "retDistDFeInt");
    // A reply without a status cannot be told apart from an empty result, so it raises an
    // exception rather than being passed on.
    if (TextoXmlEdoc(resposta, "cStat").isEmpty())
        throw EspdComponentException(QStringLiteral("Resposta inválida do serviço CTeDistribuicaoDFe (AN): sem cStat."));
    // Captures the NSU and the packed content of each docZip. The expression is compiled once and
    // reused by later calls.
    static const QRegularExpression docZip(QStringLiteral("<docZip\\s[^>]*NSU=\"([^\"]*)\"[^>]*>([^<]*)</docZip>"));
    for (auto it = docZip.globalMatch(resposta); it.hasNext();) {
        const auto m = it.next();
        try {
            // The unpacked text is discarded: the call is there to find damaged content. One bad
            // document refuses the whole reply, so a caller does not move its last NSU past a
            // document it could not read.
            c_.DescompactarXMLZip(m.captured(2));
        } catch (const Exception&) {
            // The original exception is replaced by one that names the NSU, which tells the user
            // where the query failed.
            throw EspdComponentException(
                QStringLiteral("Resposta inválida do serviço CTeDistribuicaoDFe (AN): o documento do NSU %1 não pôde ser descompactado.").arg(m.captured(1)));
        }
    }
    return resposta;
}

// The model file and the format have no use here: the DACTE is laid out in code, portrait.
void TCTeProducao::ExportarDACTEParaPDF(const QString& aXml, const QString&, const QString& aArquivoPDF, int)
{
    // The folder of the stored XML files is passed along so that a cancellation kept there marks
    // the sheet, even when the XML given was saved before the cancellation.
    ExportaDactePdfCTe(aXml, aArquivoPDF, cte_.DacteSettings.LogotipoEmitente, PastaXml());
}

void TCTeProducao::ImprimirDACTE(const QString& aXml, const QString& aImpressora)
{
    // Uses the same logo and event folder as the PDF, so both outputs show the same sheet.
    ImprimeDacteCTe(aXml, aImpressora, cte_.DacteSettings.LogotipoEmitente, PastaXml());
}

// The processed CT-e, its DACTE and the other files to the taker, by mail with the
// component's mail settings (EmailEdoc.h); without EmailDestinatario, the taker's
// address in the CT-e (toma4, or the party toma3 names).
void TCTeProducao::EnviarConhecimentoTomadorAnexos(const QString& aArquivoXML, const QString& aArquivoPDF, const QStringList& aAnexos)
{
    TEmailDocumentoEdoc email{QStringLiteral("CT-e"), QStringLiteral("O"), {}, {}, {aArquivoXML, aArquivoPDF}, {}, {}};
    email.Anexos += aAnexos;
    QString chave, numero;
    // Without an XML path there is no key, number or address to read; the mail then depends on the
    // component's own recipient.
    if (!aArquivoXML.trimmed().isEmpty()) {
        const QString xml = LeArquivoEmailEdoc(aArquivoXML, QStringLiteral("do CT-e"));
        chave = AtributoXmlEdoc(xml, "infCte", "Id").mid(3);
        numero = TextoXmlEdoc(xml, "nCT");
        static const char* const kPartes[] = {"rem", "exped", "receb", "dest"};
        const QString toma4 = ElementoXmlEdoc(xml, "toma4");
        const int papel = TextoXmlEdoc(ElementoXmlEdoc(xml, "toma3"), "toma").toInt();
        // toma4 carries the taker's data itself; otherwise the code of toma3 indexes the four
        // parties. A code outside 0 to 3 gives an empty element and so no address from the
        // document.
        const QString tomador = !toma4.isEmpty() ? toma4 : papel >= 0 && papel < 4 ? ElementoXmlEdoc(xml, kPartes[papel]) : QString();
        email.Destinatarios << TextoXmlEdoc(tomador, "email");
    }
    // The subject falls back to the access key when the number is missing.
    email.Assunto = QStringLiteral("Conhecimento de Transporte Eletrônico %1").arg(numero.isEmpty() ? chave : numero);
    email.Mensagem = QStringLiteral("Segue o Conhecimento de Transporte Eletrônico %1 (chave de acesso %2).").arg(numero, chave);
    EnviaEmailDocumentoEdoc(c_, email);
}

// Its signature is that of the CTe entry in the implementation set, where it is installed below.
// The new object refers to the component it is given and does not own it.
std::unique_ptr<ICTeComponent> CriaCTeProducao(TspdCTe& componente) { return std::make_unique<TCTeProducao>(componente); }

bool InstalaComponenteCTeProducao(const QString& selecao)
{
    const QString s = selecao.trimmed().toLower();
    // A blank selection counts as "producao". Any other word returns false and leaves the
    // installed set untouched, so another installer can be tried.
    if (!s.isEmpty() && s != QLatin1String("producao")) return false;
    // Installing an empty set hands back the current one. Its CTe entry is replaced and the set
    // put back, so the entries of the other documents survive. Between the two calls the process
    // has an empty set, so this belongs in start-up, before components are in use.
    TImplementacaoEdoc atual = InstalaImplementacaoEdoc({});
    atual.CTe = CriaCTeProducao;
    InstalaImplementacaoEdoc(std::move(atual));
    return true;
}
