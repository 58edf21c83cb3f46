/*
 * Sends a CT-e's XML to the insurer's endorsement web service and turns the reply into a
 * TXMLAverbacao. averbarCTeATM drives the flow: it loads the stored XML and the insurer's access
 * from the database, stops there if the web service is not in use, and otherwise gets a SOAP port,
 * makes the call and parses the answer. The functions share no mutable state; each step hands its
 * result to the next. Business refusals come back in tipoRetorno, while a missing or non-https
 * address, or a reply without its outcome element, raises an Exception.
 */
#include "services/atm/U_AverbacaoSeguro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/net/soap/SoapXml.h"
#include "platform/xml/XMLDoc.h"
#include "services/ConfiancaServicos.h"
#include "shell/ModuleSettings.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <QtCore/QUrl>

namespace {

// The CT-e's XML and its insurer's access, for the insurance lines the issuer itself is
// responsible for (4) whose endorsement is not cancelled, of a normal CT-e.
const QStringList kSqlEnvioAverbacao{
    QStringLiteral("SELECT C.ARQUIVO_CTE, C.XML_CANCELAMENTO, S.UTILIZA_WEB_SERVICE, S.CODIGO_ATM, S.USUARIO_WEB_SERVICE, S.SENHA_WEB_SERVICE"),
    QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_SEGURO CS, NORVA_FIS.SEGURADORA S"),
    QStringLiteral(" WHERE CS.ID_CTE = C.ID_CTE AND S.ID_SEGURADORA = CS.ID_SEGURADORA"),
    QStringLiteral("   AND C.TIPO_CTE = 0 AND CS.RESPONSAVEL_SEGURO = 4 AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C'"),
    QStringLiteral("   AND C.ID_CTE = :ID_CTE"),
};

bool averbacaoEnderecoLocal(const QUrl& url)
{
    const QString host = url.host().toLower();
    return host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost") || host == QStringLiteral("::1");
}

// The outcome element among the root's children, by its exact name (the outcome itself was
// told without regard to case).
IXMLNodePtr averbacaoElementoResultado(const IXMLNodePtr& raiz, const QString& nome)
{
    TXMLNodeList& filhos = raiz->ChildNodes();
    for (int i = 0; i < filhos.Count(); ++i) {
        // Text and comment nodes between the elements are skipped, and only direct children are
        // looked at.
        IXMLNodePtr no = filhos[i];
        if (no->NodeType() == ntElement && no->LocalName() == nome) return no;
    }
    return nullptr;
}

// The text of a child element, empty when the reply lacks it.
QString averbacaoTextoFilho(const IXMLNodePtr& pai, const char* nome)
{
    if (!pai) return QString();
    IXMLNodePtr no = pai->FindChild(nome);
    return no ? no->Text() : QString();
}

void averbacaoLerProtocolo(const IXMLNodePtr& pai, TXMLAverbacao& r)
{
    // A missing parent or PROTOCOLO gives a null node, which averbacaoTextoFilho turns into empty
    // strings, so a reply without a protocol leaves the three fields empty and does not fail.
    IXMLNodePtr protocolo = pai ? pai->FindChild("PROTOCOLO") : nullptr;
    r.DataAverbacao = averbacaoTextoFilho(protocolo, "DATA");
    r.HoraAverbacao = averbacaoTextoFilho(protocolo, "HORA");
    r.ProtocoloAverbacao = averbacaoTextoFilho(protocolo, "PROTOCOLONUMERO");
}

}  // namespace

namespace AverbacaoSeguro {

QString EnderecoAverbacao()
{
    const QString endereco = ModuleSettings::Value(QLatin1String(kEnderecoAverbacaoChave), QString(), kEnderecoAverbacaoAmbiente).trimmed();
    if (endereco.isEmpty())
        throw Exception(QStringLiteral("Endereço do serviço de averbação da seguradora não configurado: informe %1 em "
                                       "faturamento.ini (ou a variável de ambiente %2)")
                            .arg(QLatin1String(kEnderecoAverbacaoChave), QLatin1String(kEnderecoAverbacaoAmbiente)));
    const QUrl url(endereco);
    const QString esquema = url.scheme().toLower();
    if (esquema != QStringLiteral("https") && !(esquema == QStringLiteral("http") && averbacaoEnderecoLocal(url)))
        throw Exception(QStringLiteral("O endereço do serviço de averbação (%1) deve usar https.").arg(QLatin1String(kEnderecoAverbacaoChave)));
    return endereco;
}

}  // namespace AverbacaoSeguro

std::shared_ptr<U_AverbacaoSeguroATM::ATMWebSvrPortType> obterServicoAverbacao(bool usarDescricao, const QString& endereco,
                                                                               std::shared_ptr<THTTPRIO> cliente)
{
    U_AverbacaoSeguroATM::RegisterTypes();
    QString alvo = endereco;
    // Only an empty endereco falls back to the setting; a caller's address is used as given,
    // without the description suffix added below.
    if (alvo.isEmpty()) {
        alvo = AverbacaoSeguro::EnderecoAverbacao();
        if (usarDescricao) alvo += QStringLiteral("?wsdl/averbaCTeRequest");
    }
    // A client made here lives only as long as the interface; a caller's stays the caller's.
    const bool proprio = !cliente;
    // The move empties cliente, so proprio has to be worked out before this line.
    std::shared_ptr<THTTPRIO> rio = cliente ? std::move(cliente) : std::make_shared<THTTPRIO>();
    // A client made here trusts the module's authorities; a caller's stays as it is.
    if (proprio) AplicaConfiancaIntegracoes(rio->HTTP().SSLOptions);
    rio->BindInterface(QStringLiteral("ATMWebSvrPortType"));
    // Zero counts as not set: a caller's own timeouts are kept, and only missing ones get the
    // defaults.
    if (rio->HTTPWebNode.ConnectTimeout == 0) rio->HTTPWebNode.ConnectTimeout = AverbacaoSeguro::kTempoConexaoAverbacao;
    if (rio->HTTPWebNode.ReceiveTimeout == 0) rio->HTTPWebNode.ReceiveTimeout = AverbacaoSeguro::kTempoRespostaAverbacao;
    if (usarDescricao) {
        rio->WSDLLocation = alvo;
        rio->Service = QStringLiteral("ATMWebSvr");
        rio->Port = QStringLiteral("ATMWebSvrPort");
    } else {
        rio->URL = alvo;
    }
    return std::make_shared<U_AverbacaoSeguroATM::ATMWebSvrPortType>(std::move(rio));
}

TEnvioAverbacao carregarEnvioAverbacao(double ID_CTE)
{
    auto consulta = Consulta(kSqlEnvioAverbacao.join(QLatin1Char('\n')), {{"ID_CTE", ID_CTE}});
    TQuery& q = *consulta;
    TEnvioAverbacao envio;
    // Without a matching row the struct keeps its initial values. A row that is found sets retorno
    // to 1 or 0, so the -1 tested in averbarCTeATM can only stand for no row.
    if (q.IsEmpty()) return envio;
    // Only the first row is used, even when the CT-e has several insurance lines.
    q.First();
    const TField& utiliza = q.FieldByName(QStringLiteral("UTILIZA_WEB_SERVICE"));
    // Null and every value other than 1 mean the web service is not used.
    envio.utilizaWebService = !utiliza.IsNull() && utiliza.AsInteger() == 1;
    envio.usuario = q.FieldByName(QStringLiteral("USUARIO_WEB_SERVICE")).AsString();
    envio.senha = q.FieldByName(QStringLiteral("SENHA_WEB_SERVICE")).AsString();
    envio.codAtm = q.FieldByName(QStringLiteral("CODIGO_ATM")).AsString();
    envio.xmlCte = q.FieldByName(QStringLiteral("ARQUIVO_CTE")).AsString();
    envio.xmlCteCancel = q.FieldByName(QStringLiteral("XML_CANCELAMENTO")).AsString();
    envio.retorno = envio.utilizaWebService ? 1 : 0;
    return envio;
}

TXMLAverbacao lerRetornoAverbacao(const QString& retorno)
{
    // The upper-case copy serves only to find the outcome; the parser gets the reply untouched, so
    // its values keep their case.
    const QString maiusculo = retorno.toUpper();
    // ERRO is the fallback: a reply with neither tag is searched for an ERRO element, and throws
    // below if it has none. AVERBADO wins when both tags are present.
    QString resultado = QStringLiteral("ERRO");
    if (maiusculo.contains(QStringLiteral("<AVERBADO>")))
        resultado = QStringLiteral("AVERBADO");
    else if (maiusculo.contains(QStringLiteral("<TESTE>")))
        resultado = QStringLiteral("TESTE");

    TXMLAverbacao r;
    r.XML = retorno;
    TXMLDocument doc;
    doc.LoadFromXML(retorno);
    IXMLNodePtr raiz = doc.DocumentElement();
    IXMLNodePtr elemento = raiz ? averbacaoElementoResultado(raiz, resultado) : nullptr;
    if (!elemento) throw Exception(QStringLiteral("Retorno da averbação sem o elemento %1.").arg(resultado));

    r.NumDoc = averbacaoTextoFilho(elemento, "NUMDOC");
    r.SerieDoc = averbacaoTextoFilho(elemento, "SERIEDOC");
    r.FilialDoc = averbacaoTextoFilho(elemento, "FILIALDOC");
    r.CNPJEmissor = averbacaoTextoFilho(elemento, "CNPJEMISSOR");
    if (resultado != QStringLiteral("ERRO")) {
        averbacaoLerProtocolo(elemento, r);
        r.tipoRetorno = resultado == QStringLiteral("AVERBADO") ? trAverbado : trTeste;
        return r;
    }
    // Without ERRODETALHE the detail fields stay empty, the code cannot equal 001, and the result
    // remains trErroAverbacao.
    IXMLNodePtr detalhe = elemento->FindChild("ERRODETALHE");
    r.CodigoErro = averbacaoTextoFilho(detalhe, "CODIGO");
    r.ValorEnviado = averbacaoTextoFilho(detalhe, "VALORENVIADO");
    r.ValorEsperado = averbacaoTextoFilho(detalhe, "VALORESPERADO");
    r.Limite = averbacaoTextoFilho(detalhe, "LIMITE");
    r.DescCompletaErro = averbacaoTextoFilho(detalhe, "DESCCOMPLETA");
    r.tipoRetorno = trErroAverbacao;
    // "001": the document was endorsed before; the reply carries that endorsement's protocol.
    if (r.CodigoErro == QStringLiteral("001")) {
        // Here the protocol sits under ERRODETALHE, not directly under the outcome element. For an
        // ERRO reply with CODIGO 001 the result ends as trAverbado while CodigoErro and the
        // description stay filled, so callers must judge success by tipoRetorno, not by an empty
        // error code.
        averbacaoLerProtocolo(detalhe, r);
        r.tipoRetorno = trAverbado;
    }
    return r;
}

TXMLAverbacao averbarCTeATM(bool cancelamento, double ID_CTE)
{
    const TEnvioAverbacao envio = carregarEnvioAverbacao(ID_CTE);
    // Both early results leave XML and the protocol fields unset, as nothing was sent.
    if (!envio.utilizaWebService) {
        TXMLAverbacao r;
        r.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
        return r;
    }
    std::shared_ptr<U_AverbacaoSeguroATM::ATMWebSvrPortType> servico = obterServicoAverbacao(false, QString(), nullptr);
    // A cancellation goes through the same operation as an endorsement; only the XML differs.
    const QString resposta = servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm, cancelamento ? envio.xmlCteCancel : envio.xmlCte);
    return lerRetornoAverbacao(resposta);
}
