/*
 * Sends JSON requests to a REST service whose address and credentials are held in
 * NORVA_MAT.INTEGRACAO_API, and records the exchanges in the integration log. RequestJson is the
 * full path: it turns the operation words into codes, has Executa configure and send the call,
 * then has GravaLog store what was sent and answered. Both steps get their database connection
 * from Conexao, which opens it on demand together with two prepared queries that are reused from
 * call to call. The REST client, request and response are members shared by all calls, and
 * RequestJson reads the response again after Executa returns, so two calls on one object must not
 * overlap.
 */
#include "services/integrations/U_VantorelCheckoutConn.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Json.h"
#include "services/integrations/U_Conexao.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QTimeZone>
#include <cmath>

namespace {

// TRIM strips the blanks around user, password and token, so padding in the table never reaches
// the authentication header.
const char* const kSqlDadosApiPorId = "SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN\n"
                                      "  FROM NORVA_MAT.INTEGRACAO_API\n"
                                      " WHERE ID_INTEGRACAO_API = :id_integracao_api";

// The name is matched without regard to case, and ROWNUM keeps one row even when several differ
// only in case.
const char* const kSqlRecursoPorNomeEApi = "SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, FREQUENCIA,\n"
                                           "       ID_JOB, RESOLVE_AUTOMATICO, PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM\n"
                                           "  FROM NORVA_MAT.INTEGRACAO_RECURSO\n"
                                           " WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)\n"
                                           "   AND ID_INTEGRACAO_API = :id_integracao_api\n"
                                           "   AND ROWNUM <= 1";

// An API without a URL yields no row here, so its resources count as not enabled whatever their
// own rows say.
const char* const kSqlRecursoHabilitado = "SELECT IR.STORED_PROCEDURE\n"
                                          "  FROM NORVA_MAT.INTEGRACAO_API IA,\n"
                                          "       NORVA_MAT.INTEGRACAO_RECURSO IR\n"
                                          " WHERE IA.ID_INTEGRACAO_API = :id_integracao_api\n"
                                          "   AND IA.URL IS NOT NULL\n"
                                          "   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API\n"
                                          "   AND UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)";

const char* const kSqlSequenciaLog = "SELECT NORVA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL SEQUENCIAL FROM DUAL";

// The row goes in without its JSON texts; kSqlJsonLogCheckout fills them in afterwards by the same
// id.
const char* const kSqlInsereLogCheckout = "INSERT INTO NORVA_MAT.INTEGRACAO_LOG\n"
                                          "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO)\n"
                                          "VALUES\n"
                                          "  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao,\n"
                                          "   :resolve_integracao)";

const char* const kSqlJsonLogCheckout = "UPDATE NORVA_MAT.INTEGRACAO_LOG\n"
                                        "   SET JSON_ENVIO = :json_envio,\n"
                                        "       JSON_RETORNO = :json_retorno,\n"
                                        "       MENSAGEM_RETORNO = :mensagem_retorno\n"
                                        " WHERE ID_INTEGRACAO_LOG = :id_integracao_log";

const char* const kSqlPonteiroCheckout = "UPDATE NORVA_MAT.INTEGRACAO_RECURSO\n"
                                         "   SET PONTEIRO_INTEGRACAO = :ponteiro_integracao,\n"
                                         "       ULTIMA_MENSAGEM = :ultima_mensagem\n"
                                         " WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso";

// Strict reading of the API id: blanks around it are accepted, anything else that is not a whole
// number raises. " 12 " gives 12.0, while "1.5" and an empty text raise EConvertError. The result
// is a double because the id is bound as a float parameter.
double IdApi(const QString& AIdAPI)
{
    bool ok = false;
    const qlonglong id = AIdAPI.trimmed().toLongLong(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AIdAPI));
    return double(id);
}

// The call's own failure, with the text it answers.
class EFalhaCheckout : public Exception {
public:
    using Exception::Exception;
};

} // namespace

TVantorelCheckoutConn::TVantorelCheckoutConn(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("VantorelCheckoutConn"));
    RESTClient.HandleRedirects = true;
    RESTRequest.Client = &RESTClient;
    RESTRequest.Response = &RESTResponse;
}

TVantorelCheckoutConn::~TVantorelCheckoutConn()
{
    // The prepared queries were made on this connection, so they are released before it is closed.
    TDadosAPI.reset();
    TIntegracaoRecurso.reset();
    if (FDConnection) FDConnection->Close();
}

// Gives the open connection, creating it on the first call and reopening it if it has dropped. It
// raises when the library's data module is not loaded. Code that uses TDadosAPI or
// TIntegracaoRecurso must call this first, since they are null until then.
TFDConnection& TVantorelCheckoutConn::Conexao()
{
    if (!FDConnection) {
        if (!DataModule_Library)
            throw Exception(QStringLiteral("O módulo de dados da biblioteca não está carregado: a integração não tem conexão."));
        FDConnection = DataModule_Library->NewConnectionFromParams();
    }
    if (!FDConnection->Connected()) {
        FDConnection->Open();
        // Prepared again at every opening, because queries made before a reconnection belong to
        // the earlier session.
        TDadosAPI = Prepara(*FDConnection, QString::fromUtf8(kSqlDadosApiPorId));
        TIntegracaoRecurso = Prepara(*FDConnection, QString::fromUtf8(kSqlRecursoPorNomeEApi));
    }
    return *FDConnection;
}

QStringList TVantorelCheckoutConn::Comandos()
{
    QStringList c;
    for (const char* t : {kSqlDadosApiPorId, kSqlRecursoPorNomeEApi, kSqlRecursoHabilitado, kSqlSequenciaLog, kSqlInsereLogCheckout,
                          kSqlJsonLogCheckout, kSqlPonteiroCheckout})
        c << QString::fromUtf8(t);
    return c;
}

bool TVantorelCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    double id = 0;
    // Unlike IdApi, an id that is not a number answers false here instead of raising, so the
    // method can serve as a plain question.
    if (!TryStrToFloat(AIdAPI.trimmed(), id)) return false;
    return !Consulta(Conexao(), QString::fromUtf8(kSqlRecursoHabilitado), {{"id_integracao_api", id}, {"nome_recurso", ANomeRecurso}})->IsEmpty();
}

// The path to call for a resource: the trimmed STORED_PROCEDURE column, or the resource name
// itself when there is no enabled row or the column is blank. An id that is not a whole number
// raises through IdApi.
QString TVantorelCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    auto q = Consulta(Conexao(), QString::fromUtf8(kSqlRecursoHabilitado), {{"id_integracao_api", IdApi(AIdAPI)}, {"nome_recurso", ANomeRecurso}});
    const QString caminho = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString().trimmed();
    return caminho.isEmpty() ? ANomeRecurso : caminho;
}

// The leading :: reaches the free function; without it the method would call itself without end.
QString TVantorelCheckoutConn::RetornaOperacao(const QString& AOperacao) { return ::RetornaOperacao(AOperacao); }

// Builds the reply that stands in for an empty 404 when the caller's date is no longer current:
// one order with one payment in status EXPIRED. The objects are filled from the innermost
// outwards, which is why "$id" runs 3, 2, 1 in the code. Amounts and counts are written as JSON
// strings, not numbers.
QString TVantorelCheckoutConn::RetornaJsonExpirado()
{
    // Converted to UTC first, because the closing Z declares the time as UTC. The one value serves
    // all three createdDate fields, so they agree to the millisecond.
    const QString agora = Now().ToQDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    TJSONObject pagamento;
    pagamento.AddPair(QStringLiteral("$id"), QStringLiteral("3"));
    pagamento.AddPair(QStringLiteral("price"), QStringLiteral("0"));
    pagamento.AddPair(QStringLiteral("numberOfPayments"), QStringLiteral("1"));
    pagamento.AddPair(QStringLiteral("createdDate"), agora);
    pagamento.AddPair(QStringLiteral("status"), QStringLiteral("EXPIRED"));
    TJSONObject pedido;
    pedido.AddPair(QStringLiteral("$id"), QStringLiteral("2"));
    pedido.AddPair(QStringLiteral("orderNumber"), QString());
    pedido.AddPair(QStringLiteral("createdDate"), agora);
    pedido.AddPair(QStringLiteral("payment"), pagamento);
    TJSONArray pedidos;
    pedidos.Add(pedido);
    TJSONObject o;
    o.AddPair(QStringLiteral("$id"), QStringLiteral("1"));
    o.AddPair(QStringLiteral("productId"), QString());
    o.AddPair(QStringLiteral("createdDate"), agora);
    o.AddPair(QStringLiteral("orders"), pedidos);
    return o.ToString();
}

// Configures the shared REST objects for one call and sends it. A status up to 299 returns
// normally; a higher one raises EFalhaCheckout, with the status and reply text already stored in
// the output parameters. The one exception is the expiry case, which returns normally with its 404
// kept in AStatusCode. `codigo` must lie between 0 and 4.
void TVantorelCheckoutConn::Executa(const QString& AIdAPI, int codigo, const QString& AServico, const TJSONObject& AJson,
                                    const QString& AParametro, int& AStatusCode, QString& AJsonRetorno, TAutenticacao AAutenticacao,
                                    bool AVerificaVigencia, bool ADataVigente)
{
    Conexao();
    // Closed before the new id is bound, so the row of the previous call is not read again. The
    // query then stays open, as NOME and the credentials are read from it further down.
    TDadosAPI->Close();
    TDadosAPI->ParamByName(QStringLiteral("id_integracao_api")).AsFloat(IdApi(AIdAPI));
    TDadosAPI->Open();
    QString base = TDadosAPI->IsEmpty() ? QString() : TDadosAPI->FieldByName(QStringLiteral("URL")).AsString().trimmed();
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (base.isEmpty()) {
        // No request has been made at this point; the 500 is set locally so that the caller and
        // the log see an error status.
        AStatusCode = 500;
        AJsonRetorno = RetornaJsonErro(QStringLiteral("URL API não informado."));
        throw EFalhaCheckout(QStringLiteral("URL API não informado."));
    }
    // A password or a token goes with every call: off this machine only by TLS.
    if (IsPlainHttpOffThisMachine(base))
        throw EFalhaCheckout(QStringLiteral("A API %1 é chamada somente por HTTPS; o endereço configurado (URL de NORVA_MAT.INTEGRACAO_API) usa HTTP: %2")
                                 .arg(TDadosAPI->FieldByName(QStringLiteral("NOME")).AsString(), base));

    // The objects outlive the call, so everything from the previous one is cleared before address,
    // TLS options, authenticator and body are set. Moving a reset below those lines would undo
    // them.
    RESTClient.ResetToDefaults();
    RESTRequest.ResetToDefaults();
    RESTResponse.ResetToDefaults();
    RESTClient.BaseURL = base;
    AplicaConfiancaIntegracoes(RESTClient.SSLOptions);
    if (AAutenticacao == BASIC) {
        HTTPBasicAuthenticator.Username = TDadosAPI->FieldByName(QStringLiteral("USUARIO")).AsString();
        HTTPBasicAuthenticator.Password = TDadosAPI->FieldByName(QStringLiteral("SENHA")).AsString();
        RESTClient.Authenticator = &HTTPBasicAuthenticator;
    } else {
        OAuth2Authenticator.AccessToken = TDadosAPI->FieldByName(QStringLiteral("TOKEN")).AsString();
        OAuth2Authenticator.TokenType = QStringLiteral("Bearer");
        RESTClient.Authenticator = &OAuth2Authenticator;
    }
    static const TRESTRequestMethod kMetodos[] = {TRESTRequestMethod::rmPOST, TRESTRequestMethod::rmPUT, TRESTRequestMethod::rmGET,
                                                  TRESTRequestMethod::rmDELETE, TRESTRequestMethod::rmPATCH};
    // The code is the index into the table: 0 sends POST, 2 sends GET, 4 sends PATCH. Reordering
    // the table changes the verb of every call.
    RESTRequest.Method = kMetodos[codigo];
    RESTRequest.AddBody(AJson.ToString(), QStringLiteral("application/json"));
    // With a parameter "77", the service "orders" becomes "orders/77"; without one the service
    // path is used as it stands.
    RESTRequest.Resource = AParametro.isEmpty() ? AServico : AServico + QLatin1Char('/') + AParametro;

    try {
        RESTRequest.Execute();
        AJsonRetorno = RESTResponse.Content;
        AStatusCode = RESTResponse.StatusCode;
        if (RESTResponse.StatusCode > 299) {
            // All four conditions are needed: a 404 that carries a body, or one for a date still
            // current, remains a failure.
            if (AVerificaVigencia && RESTResponse.Content.isEmpty() && RESTResponse.StatusCode == 404 && !ADataVigente)
                AJsonRetorno = RetornaJsonExpirado();
            else
                throw Exception(RESTResponse.Content);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        throw EFalhaCheckout(QStringLiteral("Erro ao executar ") + RESTResponse.Content);
    }
}

// Runs one call and logs it, answering "OK" or an error JSON instead of raising; only EAbort
// passes through. "OK" also covers the expiry reply, so a caller that must tell it apart looks for
// status 404. AOperacao chooses the HTTP verb, while AMetodoLog only chooses the word written to
// the log.
QString TVantorelCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico, const QString& ARecurso,
                                           const QString& Aid_integracao, const TJSONObject& AJson, const QString& AParametro,
                                           int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog,
                                           TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente)
{
    AJsonRetorno.clear();
    const QString envio = AJson.ToString();
    // Declared outside the try because the handler logs with it too; it stays 0 if the failure
    // comes before AMetodoLog is resolved.
    int codigoLog = 0;
    try {
        const int codigo = RetornaCodigoOperacao(AOperacao);
        codigoLog = RetornaCodigoOperacao(AMetodoLog);
        Executa(AIdAPI, codigo, AServico, AJson, AParametro, AStatusCode, AJsonRetorno, AAutenticacao, AVerificaVigencia, ADataVigente);
        // The log keeps what the acquirer said, never the expiry reply put in its place.
        GravaLog(AIdAPI, ARecurso, codigoLog, AStatusCode, Aid_integracao, envio, RESTResponse.Content);
        return QStringLiteral("OK");
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString resultado = RetornaJsonErro(ExceptionText(e));
        GravaLog(AIdAPI, ARecurso, codigoLog, AStatusCode, Aid_integracao, envio, resultado);
        return resultado;
    }
}

// Writes one log row and moves the resource's pointer and last message. It returns without a trace
// when the id is not a number or the API has no such resource, and database errors are swallowed,
// so callers cannot learn from it whether the row was written.
void TVantorelCheckoutConn::GravaLog(const QString& AIdAPI, const QString& ARecurso, int ACodigoLog, int AStatus, const QString& AChave,
                                     const QString& AEnvio, const QString& ARetorno)
{
    // A call made without a resource name (the token request) is never logged: no
    // resource row answers an empty name.
    if (ARecurso.trimmed().isEmpty()) return;
    try {
        const TEstadoLogIntegracao estado = EstadoLogIntegracao(AStatus);
        TDatabase& base = Conexao();
        double idApi = 0;
        if (!TryStrToFloat(AIdAPI.trimmed(), idApi)) return;
        TIntegracaoRecurso->Close();
        TIntegracaoRecurso->ParamByName(QStringLiteral("nome_recurso")).AsString(ARecurso);
        TIntegracaoRecurso->ParamByName(QStringLiteral("id_integracao_api")).AsFloat(idApi);
        TIntegracaoRecurso->Open();
        if (TIntegracaoRecurso->IsEmpty()) return;
        const double idRecurso = TIntegracaoRecurso->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();
        double id = 0;
        try {
            // The id is drawn before the insert because both the insert and the later update of
            // the JSON texts need it.
            id = Consulta(base, QString::fromUtf8(kSqlSequenciaLog))->FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("Sequence NORVA_MAT.SQ_INTEGRACAO_LOG não existe!"));
        }
        // The row's moment to the second.
        const TDateTime agora(std::floor(Now().value * 86400.0 + 1e-6) / 86400.0);
        ::Executa(base, QString::fromUtf8(kSqlInsereLogCheckout),
                {{"id_integracao_log", id}, {"id_integracao_recurso", idRecurso}, {"timestamp_log", agora},
                 {"identificador", PalavraLogOperacao(ACodigoLog)}, {"chave", AChave}, {"situacao", estado.Situacao},
                 {"resolve_integracao", estado.Resolve}});
        auto u = Prepara(base, QString::fromUtf8(kSqlJsonLogCheckout), {{"id_integracao_log", id}});
        u->ParamByName(QStringLiteral("json_envio")).AsMemo(AEnvio);
        u->ParamByName(QStringLiteral("json_retorno")).AsMemo(ARetorno);
        // The message column gets only the first 4000 characters; the whole reply is kept in
        // JSON_RETORNO.
        u->ParamByName(QStringLiteral("mensagem_retorno")).AsString(ARetorno.left(4000));
        u->ExecSQL();
        ::Executa(base, QString::fromUtf8(kSqlPonteiroCheckout),
                {{"ponteiro_integracao", FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora)},
                 {"ultima_mensagem", estado.Resumo},
                 {"id_integracao_recurso", idRecurso}});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // A call whose logging fails is simply not logged: the acquirer has answered.
    }
}
