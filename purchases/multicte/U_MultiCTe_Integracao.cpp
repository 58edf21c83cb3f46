// The shipper platform's connection: the company's settings and their checks, the
// service addresses, the SOAP transport of each call with the token header, the request
// rewriting, and the integration log of every call (the token never reaches it).
#include "purchases/multicte/U_MultiCTe.h"
#include "purchases/multicte/RegrasMultiCTe.h"
#include "purchases/multicte/U_MultiCTe_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/net/Http.h"
#include "platform/net/soap/SoapXml.h"
#include "shell/routines/U_NORVA_Consulta.h"

#include <QtCore/QUrl>

namespace {
// Turns the company's stored platform settings into a service address and a SOAP transport, and
// records the outcome of calls in the integration log. The settings live in Q_DadosAPI: URLServico
// opens it when it is closed, while CriaHTTPRIO reads the token without opening it, so the query
// has to be open by then. The transport's two hooks copy the request and the reply into
// FXMLRequest and FXMLResponse, and GravaLogIntegracao reads those buffers later, so they must
// still hold the call being logged.
inline QString CampoApiMultiCTe(const char* c) { return QString::fromLatin1(c); }
}  // namespace

TSOAPHeaderElement& TSOAPCredentials::ObjectToSOAP(TSOAPHeaderElement& headerNode) const
{
    TSOAPHeaderElement& token = headerNode.AddChild(QStringLiteral("Token"));
    token.SetText(FToken);
    return token;
}

// Joins the stored address, one slash and the service's name, so the address is expected without a
// slash at its end. A refused scheme raises here, before a service exists to send the token.
QString TF_MultiCTe::URLServico(int servico)
{
    // The settings are those of the load's company, so Q_Romaneio must stand on the load. A query
    // already open is used as it is.
    if (!Q_DadosAPI.Active()) ReabreConsulta(Q_DadosAPI, {{"CODIGO_EMPRESA", Variant(NumeroCampo(Q_Romaneio, QStringLiteral("CODIGO_EMPRESA")))}});
    const QString base = TextoCampo(Q_DadosAPI, CampoApiMultiCTe("URL"));
    // The token goes with every call: only over https with a verified certificate, or in
    // plain http to this machine.
    const QString esquema = QUrl(base).scheme().toLower();
    // A blank address, or one without a scheme, gives an empty scheme and is refused as well.
    if (esquema != QLatin1String("https") && (esquema != QLatin1String("http") || IsPlainHttpOffThisMachine(base)))
        throw Exception(QStringLiteral("O endereço da API %1 deve usar https.").arg(TextoCampo(Q_DadosAPI, CampoApiMultiCTe("NOME"))));
    return base + QStringLiteral("/") + NomeServico(servico);
}

// Both hooks hold a plain pointer to this screen, so the transport must not run a call after the
// screen is gone.
std::shared_ptr<THTTPRIO> TF_MultiCTe::CriaHTTPRIO()
{
    auto rio = std::make_shared<THTTPRIO>();
    rio->Converter.Options = soSendMultiRefObj | soTryAllSchema | soRootRefNodesToBody | soCacheMimeResponse | soUTF8EncodeXML | soSOAP12;
    rio->HTTPWebNode.InvokeOptions = wnoSOAP12;
    rio->OnBeforeExecute = [this](const QString& m, QByteArray& r) { httpRioBeforeExecute(m, r); };
    rio->OnAfterExecute = [this](const QString& m, QByteArray& r) { httpRioAfterExecute(m, r); };
    rio->SOAPHeaders.Send(std::make_shared<TSOAPCredentials>(TextoCampo(Q_DadosAPI, CampoApiMultiCTe("TOKEN"))));
    return rio;
}

void TF_MultiCTe::httpRioBeforeExecute(const QString&, QByteArray& SOAPRequest)
{
    // The rewrite comes before the copy, so the log shows the request in the form that is sent.
    SOAPRequest = ReescreveRequisicaoMultiCTe(SOAPRequest);
    *FXMLRequest = SOAPRequest;
}

void TF_MultiCTe::httpRioAfterExecute(const QString&, QByteArray& SOAPResponse) { *FXMLResponse = SOAPResponse; }

// Raises at the first missing setting, in the order API, branch code, token; the green line means
// all three are filled in, not that the platform accepts them.
void TF_MultiCTe::ValidaConfiguracaoAPI()
{
    exibirLog(QStringLiteral("Iniciando Validação das configurações da API."), clBlack);
    if (!Q_DadosAPI.Active())
        ReabreConsulta(Q_DadosAPI, {{"CODIGO_EMPRESA", Variant(NumeroCampo(Q_Romaneio, QStringLiteral("CODIGO_EMPRESA")))}});
    if (!(NumeroCampo(Q_DadosAPI, CampoApiMultiCTe("ID_INTEGRACAO_API_MULTI_CTE")) > 0))
        throw Exception(QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe."));
    if (!(NumeroCampo(Q_DadosAPI, CampoApiMultiCTe("CODIGO_FILIAL_INTEG_MULTI_CTE")) > 0))
        throw Exception(QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."));
    if (TextoCampo(Q_DadosAPI, CampoApiMultiCTe("TOKEN")).isEmpty())
        throw Exception(QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API ") +
                        TextoCampo(Q_DadosAPI, CampoApiMultiCTe("NOME")) + QStringLiteral("."));
    exibirLog(QStringLiteral("Validação das configurações da API concluído."), clGreen);
}

// Gives 0 when the resource is not registered for this API, which GravaLogIntegracao treats as an
// error. The id is read by position, so it must stay the first column of the query.
double TF_MultiCTe::IdRecursoIntegracao(const QString& recurso)
{
    auto q = Consulta(MultiCTeSQL::RecursoIntegracao(),
                      {{"ID_INTEGRACAO_API", Variant(NumeroCampo(Q_DadosAPI, CampoApiMultiCTe("ID_INTEGRACAO_API_MULTI_CTE")))},
                       {"NOME_RECURSO", Variant(recurso)}});
    return q->IsEmpty() ? 0 : q->Fields[0].AsFloat();
}

// Keeps one pending row per key and resource. A refused call for key 123 inserts a row with
// RESOLVE_INTEGRACAO 1, a second refusal updates it, an accepted call sets it to 0, and the next
// call for 123 inserts a new row.
void TF_MultiCTe::GravaLogIntegracao(const QString& recurso, const QString& chave, bool pendente, const QString& mensagem,
                                     const QString& identificador)
{
    // An Exception raised while logging is shown in the box and stops here, so a failed log does
    // not undo the caller's work.
    try {
        const double idRecurso = IdRecursoIntegracao(recurso);
        if (!(idRecurso > 0))
            throw Exception(QStringLiteral("Não foi possível gerar log do recurso:") + recurso +
                            QStringLiteral(". Verifique se está cadastrado no Console de Integração."));
        const bool aberto =
            !Consulta(MultiCTeSQL::LogAberto(), {{"CHAVE", Variant(chave)}, {"ID_INTEGRACAO_RECURSO", Variant(idRecurso)}})->IsEmpty();
        auto q = Prepara(aberto ? MultiCTeSQL::LogAltera() : MultiCTeSQL::LogInsere(),
                         {{"CHAVE", Variant(chave)},
                          {"ID_INTEGRACAO_RECURSO", Variant(idRecurso)},
                          {"IDENTIFICADOR", Variant(identificador)},
                          {"SITUACAO", Variant(pendente ? QStringLiteral("Integração Pendente") : QStringLiteral("Integração Concluída"))},
                          {"MENSAGEM_RETORNO", Variant(mensagem)},
                          {"RESOLVE_INTEGRACAO", Variant(pendente ? 1.0 : 0.0)}});
        // The update has no such parameter, so a sequence number is drawn for an insert alone.
        if (!aberto) q->ParamByName(QStringLiteral("ID_INTEGRACAO_LOG")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG")));
        // The request carries the company's token: the log keeps it masked.
        const QString envio = QString::fromUtf8(MaskSoapSecrets(*FXMLRequest));
        const QString retorno = QString::fromUtf8(MaskSoapSecrets(*FXMLResponse));
        // Oracle takes an empty string as null, so a single blank is stored in its place.
        q->ParamByName(QStringLiteral("JSON_ENVIO")).AsMemo(envio.isEmpty() ? QStringLiteral(" ") : envio);
        q->ParamByName(QStringLiteral("JSON_RETORNO")).AsMemo(retorno.isEmpty() ? QStringLiteral(" ") : retorno);
        TOwnTransaction tx(q->Database());
        q->ExecSQL();
        tx.Commit();
    } catch (const Exception& e) {
        exibirLog(QStringLiteral(" "), clBlack);
        exibirLog(QStringLiteral("Erro na Geração do Log. (\n") + e.Message() + QStringLiteral("\n)"), clRed);
    }
}

// An empty message is stored as null, which clears the error kept from an earlier attempt.
void TF_MultiCTe::GravaLogErroMultiCTE(int FProtocoloIntegracao, const QString& FMessage)
{
    ExecutaTransacao(MultiCTeSQL::LogErroMultiCTE(),
                     {{"CTE_LOG_ERROS", FMessage.isEmpty() ? Variant() : Variant(FMessage)},
                      {"PROTOCOLO_INTEGRACAO", Variant(FProtocoloIntegracao)}});
}

void TF_MultiCTe::NotificarErroMultiCTE(TObject*, const Exception& E)
{
    // An error that reached the application while a CT-e is imported fails that import.
    if (FImportandoCTe) FErroImportacaoCTe = true;
    // The protocol is that of the row the list stands on, so the list must stay on the CT-e being
    // imported.
    GravaLogErroMultiCTE(static_cast<int>(NumeroCampo(Q_NotasFiscais, QStringLiteral("PROTOCOLO_INTEGRACAO"))), E.Message());
}
