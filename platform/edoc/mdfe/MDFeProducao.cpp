/*
 * Carries out the MDF-e operations against SEFAZ's web services: conversion from tx2, signature,
 * sending, queries and events, and also the DAMDFE and the mail. Queries build their message as
 * text and give it to the base class's `Chama` with the schema and the name of the expected
 * answer. The event methods check the key, build only their own detail and all end in
 * `EnviaEvento`, which validates, signs, sends and stores in that order. Settings are read from
 * the component the object was created with. The installer at the end registers the factory
 * through which these objects are created.
 */
#include "platform/edoc/mdfe/MDFeProducao.h"

#include "platform/core/IniFile.h"
#include "platform/edoc/mdfe/MDFeDamdfe.h"
#include "platform/edoc/mdfe/MDFeTx2.h"
#include "platform/edoc/nfe/EmailEdoc.h"
#include "platform/edoc/nfe/NFeChaveAcesso.h"
#include <QtCore/QFileInfo>

namespace {

// Declared on each message and event detail built here. The services have another namespace, put
// together in `ServicoMDFe`.
const char* const kNamespaceProducaoMDFe = "http://www.portalfiscal.inf.br/mdfe";
// The MDF-e of every state is authorised by the national virtual authoriser.
const char* const kAutorizadorMDFe = "SVRS";

// The service's name is used twice, as the service and as the end of its namespace: "MDFeConsulta"
// gives one ending in "mdfe/wsdl/MDFeConsulta". The message wrapper is the same for all of them;
// the operation and the result element vary. The methods keep the value in a local static, built
// on the first call.
TServicoSoapEdoc ServicoMDFe(const char* nome, const char* operacao, const char* resposta)
{
    return {QString::fromLatin1(nome), QStringLiteral("http://www.portalfiscal.inf.br/mdfe/wsdl/") + QString::fromLatin1(nome),
            QString::fromLatin1(operacao), QStringLiteral("mdfeDadosMsg"), QString::fromLatin1(resposta)};
}

} // namespace

// The schema folder is worked out once, from the component's setting at this moment. The component
// is used by the later calls, so it must outlive this object.
TMDFeProducao::TMDFeProducao(TspdMDFe& componente)
    : TProducaoDocumento(componente,
                         {QStringLiteral("MDF-e"), QStringLiteral("MDFe"), QStringLiteral("infMDFe"), QString::fromLatin1(kNamespaceProducaoMDFe),
                          QStringLiteral("3.00"), QStringLiteral("mdfe_v3.00.xsd"), QStringLiteral("procMDFe_v3.00.xsd")},
                         PastaEsquemasMDFe(componente.DiretorioEsquemas)),
      mdfe_(componente)
{
}

// Converts the tx2 into the MDF-e's XML, with the QR code's address taken from the servers' file
// of the current environment.
QString TMDFeProducao::ConverterTx2ParaXml(const QString& aTx2)
{
    QString url;
    // Anything other than production takes the homologation list. When the file is not set, does
    // not exist or lacks the entry, `url` goes on empty and no error is raised here.
    const QString servidores = c_.Ambiente == TAmbiente::akProducao ? c_.ArquivoServidoresProd : c_.ArquivoServidoresHom;
    if (!servidores.trimmed().isEmpty() && QFileInfo(servidores).isFile())
        url = TIniFile(servidores).ReadString(QStringLiteral("QRCode"), QStringLiteral("MDFe"), QString()).trimmed();
    // Issued in contingency (tpEmis 2) the QR code carries the key signed by the company's
    // certificate: the manifest travels before SEFAZ has it.
    const auto assinaQrCode = [this](const QString& chave, const QString& tpEmis) {
        // For any other emission type the signature part is empty and the certificate is not used
        // at this step.
        return tpEmis == QLatin1String("2") ? AssinaChaveQrCodeEdoc(c_, chave) : QString();
    };
    const QString xml = ConverteTx2MDFe(aTx2, pastaEsquemas_, url, assinaQrCode)->Xml();
    // The key is the text without its XML declaration, so a lookup does not depend on whether the
    // caller kept it; the value is the full text. Converting to the same text again replaces the
    // entry.
    convertidos_[SemDeclaracaoXmlEdoc(xml)] = xml;
    return xml;
}

// The signature refers to the `infMDFe` element, and the document's schema goes along with it;
// `EnviaEvento` gives no schema at this point, having validated the event before.
QString TMDFeProducao::AssinarMDFe(const QString& aXml) { return Assina(aXml, QStringLiteral("infMDFe"), tipo_.ArquivoEsquemaDocumento); }

QString TMDFeProducao::EnviarMDFeSincrono(const QString& aXml)
{
    static const TServicoSoapEdoc s = ServicoMDFe("MDFeRecepcaoSinc", "mdfeRecepcao", "mdfeRecepcaoResult");
    // The file ending is the one `ConsultarMDFe` uses too, so a processed MDF-e gets the same
    // ending whether it came from the sending or from a query.
    return EnviaSincrono(QString::fromLatin1(kAutorizadorMDFe), s, aXml, "retMDFe", QStringLiteral("-mdfe.xml"));
}

QString TMDFeProducao::ConsultarMDFe(const QString& aChave)
{
    static const TServicoSoapEdoc s = ServicoMDFe("MDFeConsulta", "mdfeConsultaMDF", "mdfeConsultaMDFResult");
    // The key may come with spaces or punctuation, as only its digits are used. The NF-e's check
    // serves here because both keys have 44 digits and the same check digit rule.
    const QString chave = Digitos(aChave);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChave));
    const QString mensagem = QStringLiteral("<consSitMDFe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoMDFe) + QStringLiteral("\" versao=\"3.00\">") +
                             Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("xServ"), QStringLiteral("CONSULTAR")) +
                             Tag(QStringLiteral("chMDFe"), chave) + QStringLiteral("</consSitMDFe>");
    const QString resposta = Chama(QString::fromLatin1(kAutorizadorMDFe), s, mensagem, QStringLiteral("consSitMDFe_v3.00.xsd"), "retConsSitMDFe");
    // An answer without a key, as a rejection may be, passes this test; one with another
    // document's key is refused. The test has to stay before `GuardaProcessado`, or the wrong
    // document would be stored.
    const QString respondida = TextoXmlEdoc(resposta, "chMDFe");
    if (!respondida.isEmpty() && respondida != chave)
        throw EspdComponentException(QStringLiteral("A resposta da SEFAZ não confere com o MDF-e consultado: veio o MDF-e %1, consultado o %2; nada foi guardado.")
                                         .arg(respondida, chave));
    GuardaProcessado(resposta, QStringLiteral("-mdfe.xml"));
    return resposta;
}

QString TMDFeProducao::StatusDoServicoMDFe()
{
    static const TServicoSoapEdoc s = ServicoMDFe("MDFeStatusServico", "mdfeStatusServicoMDF", "mdfeStatusServicoMDFResult");
    const QString mensagem = QStringLiteral("<consStatServMDFe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoMDFe) +
                             QStringLiteral("\" versao=\"3.00\">") + Tag(QStringLiteral("tpAmb"), TpAmb()) +
                             Tag(QStringLiteral("xServ"), QStringLiteral("STATUS")) + QStringLiteral("</consStatServMDFe>");
    // The answer is returned as it came; this query stores nothing.
    return Chama(QString::fromLatin1(kAutorizadorMDFe), s, mensagem, QStringLiteral("consStatServMDFe_v3.00.xsd"), "retConsStatServMDFe");
}

// The common road of the events. `detalhe` is the event's own element, already complete,
// `esquemaDetalhe` its schema and `sufixo` the ending of the stored file. An exception at any step
// stops the ones after it, so an event that fails validation is neither signed nor sent.
QString TMDFeProducao::EnviaEvento(const QString& chave, const QString& tpEvento, const QString& seq, const QString& dhEvento,
                                   const QString& detalhe, const QString& esquemaDetalhe, const QString& sufixo)
{
    static const TServicoSoapEdoc s = ServicoMDFe("MDFeRecepcaoEvento", "mdfeRecepcaoEvento", "mdfeRecepcaoEventoResult");
    const QString evento = Evento(chave, tpEvento, seq, dhEvento, detalhe);
    Valida(evento, QStringLiteral("eventoMDFe_v3.00.xsd"), true);
    // Each event type has its own schema for the detail, so the detail is checked alone besides
    // the whole event.
    Valida(detalhe, esquemaDetalhe, false);
    const QString assinado = Assina(evento, QStringLiteral("infEvento"), QString());
    const QString resposta = Chama(QString::fromLatin1(kAutorizadorMDFe), s, assinado, QStringLiteral("eventoMDFe_v3.00.xsd"), "retEventoMDFe");
    // Stores the text that was signed, not `evento`, together with the answer: the signature is
    // valid only for that exact text.
    GuardaEvento(chave, assinado, resposta, sufixo);
    return resposta;
}

QString TMDFeProducao::CancelarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aJustificativa,
                                    const QString& aDHEvento, const QString& aSequenciaEvento, const QString& aFusoHorario)
{
    const QString chave = Digitos(aChaveMDFe);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChaveMDFe));
    // The elements follow the order of the schema, which is a sequence: moving one makes the
    // validation in `EnviaEvento` fail. The same goes for the details of the other events.
    const QString detalhe = QStringLiteral("<evCancMDFe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoMDFe) + QStringLiteral("\">") +
                            Tag(QStringLiteral("descEvento"), QStringLiteral("Cancelamento")) + Tag(QStringLiteral("nProt"), aNumProtocolo.trimmed()) +
                            Tag(QStringLiteral("xJust"), aJustificativa.trimmed()) + QStringLiteral("</evCancMDFe>");
    // 110111 is the cancellation. Its file ending is the one looked for when the DAMDFE is marked
    // as cancelled, so changing it here would lose the mark.
    return EnviaEvento(chave, QStringLiteral("110111"), aSequenciaEvento, ComFuso(aDHEvento, aFusoHorario), detalhe,
                       QStringLiteral("evCancMDFe_v3.00.xsd"), QStringLiteral("-caneve.xml"));
}

QString TMDFeProducao::EncerrarMDFe(const QString& aChaveMDFe, const QString& aNumProtocolo, const QString& aDHEvento,
                                    const QString& aSequenciaEvento, const QString& aDataEncerramento, const QString& aCodUFEncerramento,
                                    const QString& aCodMunicipioEncerramento, const QString& aFusoHorario, const QString& aEncPorTerceiro)
{
    const QString chave = Digitos(aChaveMDFe);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChaveMDFe));
    // Only "1", with or without spaces around it, means closed by a third party. Otherwise the
    // element is left out altogether instead of being written with another value.
    const bool terceiro = aEncPorTerceiro.trimmed() == QLatin1String("1");
    // The closing date takes the first ten characters, so a value like YYYY-MM-DDThh:mm:ss is cut
    // to its date; the state and the municipality are reduced to their digits.
    const QString detalhe = QStringLiteral("<evEncMDFe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoMDFe) + QStringLiteral("\">") +
                            Tag(QStringLiteral("descEvento"), QStringLiteral("Encerramento")) + Tag(QStringLiteral("nProt"), aNumProtocolo.trimmed()) +
                            Tag(QStringLiteral("dtEnc"), aDataEncerramento.trimmed().left(10)) + Tag(QStringLiteral("cUF"), Digitos(aCodUFEncerramento)) +
                            Tag(QStringLiteral("cMun"), Digitos(aCodMunicipioEncerramento)) +
                            (terceiro ? Tag(QStringLiteral("indEncPorTerceiro"), QStringLiteral("1")) : QString()) + QStringLiteral("</evEncMDFe>");
    return EnviaEvento(chave, QStringLiteral("110112"), aSequenciaEvento, ComFuso(aDHEvento, aFusoHorario), detalhe,
                       QStringLiteral("evEncMDFe_v3.00.xsd"), QStringLiteral("-enceve.xml"));
}

// A driver added to an authorised MDF-e still open (110114), kept as
// <key>-inccondutor-<seq>.xml.
QString TMDFeProducao::IncluirCondutor(const QString& aChaveMDFe, const QString& aNome, const QString& aCPF, const QString& aDHEvento,
                                       const QString& aSequenciaEvento, const QString& aFusoHorario)
{
    const QString chave = Digitos(aChaveMDFe);
    if (!ChaveNFeValida(chave)) throw EspdComponentException(QStringLiteral("Chave de acesso inválida: \"%1\"").arg(aChaveMDFe));
    const QString detalhe = QStringLiteral("<evIncCondutorMDFe xmlns=\"") + QString::fromLatin1(kNamespaceProducaoMDFe) + QStringLiteral("\">") +
                            Tag(QStringLiteral("descEvento"), QStringLiteral("Inclusao Condutor")) + QStringLiteral("<condutor>") +
                            Tag(QStringLiteral("xNome"), aNome.trimmed()) + Tag(QStringLiteral("CPF"), Digitos(aCPF)) +
                            QStringLiteral("</condutor></evIncCondutorMDFe>");
    // Brings the sequence to a plain number of at least 1: "003" gives 3, while an empty text, or
    // a number too large for an int, gives 0 and so 1. The same value goes into the event and the
    // file name, which keeps them in step; each further driver needs its own number to have its
    // own file.
    const QString seq = QString::number(qMax(1, Digitos(aSequenciaEvento).toInt()));
    return EnviaEvento(chave, QStringLiteral("110114"), seq, ComFuso(aDHEvento, aFusoHorario), detalhe, QStringLiteral("evIncCondutorMDFe_v3.00.xsd"),
                       QStringLiteral("-inccondutor-%1.xml").arg(seq));
}

// The company's MDF-e authorised and not closed yet (111 with their keys and protocols,
// 112 none).
QString TMDFeProducao::ConsultarNaoEncerrados(const QString& aCNPJCPF)
{
    static const TServicoSoapEdoc s = ServicoMDFe("MDFeConsNaoEnc", "mdfeConsNaoEnc", "mdfeConsNaoEncResult");
    // A blank argument means the component's own CNPJ; the error below names whichever of the two
    // was used.
    const QString documento = Digitos(aCNPJCPF.trimmed().isEmpty() ? c_.CNPJ : aCNPJCPF);
    // 14 digits are a CNPJ and 11 a CPF, and the length alone decides the element written in the
    // message. Any other length is refused before SEFAZ is called.
    if (documento.size() != 14 && documento.size() != 11)
        throw EspdComponentException(QStringLiteral("CNPJ ou CPF do emitente inválido: \"%1\"").arg(aCNPJCPF.trimmed().isEmpty() ? c_.CNPJ : aCNPJCPF));
    const QString mensagem = QStringLiteral("<consMDFeNaoEnc xmlns=\"") + QString::fromLatin1(kNamespaceProducaoMDFe) + QStringLiteral("\" versao=\"3.00\">") +
                             Tag(QStringLiteral("tpAmb"), TpAmb()) + Tag(QStringLiteral("xServ"), QStringLiteral("CONSULTAR NÃO ENCERRADOS")) +
                             Tag(documento.size() == 14 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), documento) + QStringLiteral("</consMDFeNaoEnc>");
    return Chama(QString::fromLatin1(kAutorizadorMDFe), s, mensagem, QStringLiteral("consMDFeNaoEnc_v3.00.xsd"), "retConsMDFeNaoEnc");
}

// The model file and the format have no use here: the DAMDFE is laid out in code, portrait.
void TMDFeProducao::ExportarMDFe(const QString& aXml, const QString&, const QString& aArquivoPDF, int)
{
    // The folder of the stored XML is passed on so that a cancellation event kept there marks the
    // sheets.
    ExportaDamdfePdfMDFe(aXml, aArquivoPDF, mdfe_.DAMDFESettings.LogotipoEmitente, PastaXml());
}
void TMDFeProducao::ImprimirMDFe(const QString& aXml, const QString& aImpressora)
{
    // Uses the same logo and events folder as the export, so paper and PDF show the same marks.
    ImprimeDamdfeMDFe(aXml, aImpressora, mdfe_.DAMDFESettings.LogotipoEmitente, PastaXml());
}
// The processed MDF-e and its DAMDFE by mail with the component's mail settings
// (EmailEdoc.h), to the address the screen gives, else to the settings' recipients.
void TMDFeProducao::EnviaEmailXMLMDFe(const QString& aArquivoXML, const QString& aArquivoPDF, const QString& aEmailDestinatario)
{
    // The fields are filled by position, so a change in their order in the structure has to be
    // followed here. Both file paths are put in as they were given.
    TEmailDocumentoEdoc email{QStringLiteral("MDF-e"), QStringLiteral("O"), {}, {}, {aArquivoXML, aArquivoPDF}, {}, {}};
    QString chave, numero;
    // Without an XML path nothing is read, and the number and the key stay empty in the texts
    // below.
    if (!aArquivoXML.trimmed().isEmpty()) {
        const QString xml = LeArquivoEmailEdoc(aArquivoXML, QStringLiteral("do MDF-e"));
        // The identifier is "MDFe" followed by the key, so dropping 4 characters leaves its 44
        // digits.
        chave = AtributoXmlEdoc(xml, "infMDFe", "Id").mid(4);
        numero = TextoXmlEdoc(xml, "nMDF");
    }
    email.Para = aEmailDestinatario;
    // The subject shows the manifest's number, or its key when the XML gives no number.
    email.Assunto = QStringLiteral("Manifesto Eletrônico de Documentos Fiscais %1").arg(numero.isEmpty() ? chave : numero);
    email.Mensagem = QStringLiteral("Segue o Manifesto Eletrônico de Documentos Fiscais %1 (chave de acesso %2).").arg(numero, chave);
    EnviaEmailDocumentoEdoc(c_, email);
}

// The caller owns the object; the component is only referred to and has to last longer than it.
std::unique_ptr<IMDFeComponent> CriaMDFeProducao(TspdMDFe& componente) { return std::make_unique<TMDFeProducao>(componente); }

// Accepts an empty selection or "producao" in any letter case. For another value it returns false
// and leaves the registered implementations as they are.
bool InstalaComponenteMDFeProducao(const QString& selecao)
{
    const QString s = selecao.trimmed().toLower();
    if (!s.isEmpty() && s != QLatin1String("producao")) return false;
    // Installing an empty set hands back the current one, so that only the MDF-e factory is
    // replaced and those of the other documents are kept. Until the second call the empty set is
    // in force, so no component should be created at the same time.
    TImplementacaoEdoc atual = InstalaImplementacaoEdoc({});
    atual.MDFe = CriaMDFeProducao;
    InstalaImplementacaoEdoc(std::move(atual));
    return true;
}
