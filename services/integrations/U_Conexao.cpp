/*
 * Looks an outside API up in the registry tables, sends it one JSON request over HTTP and records
 * the call in the log table. RequestJson is the main path: it turns the operation letters into
 * codes, reads the address and credentials, sends, and passes the outcome to GravaLog. GravaLog
 * turns the code and status into the row's text through the small functions at the top, finds the
 * resource, settles earlier waiting rows and inserts its own. The prepared queries and the HTTP
 * client are members reused between calls, so each use closes or clears them before setting new
 * values.
 */
#include "services/integrations/U_Conexao.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Json.h"
#include "shell/ModuleSettings.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <cmath>

// ---------------------------------------------------------------- letters, states, errors

int RetornaCodigoOperacao(const QString& AOperacao)
{
    // Raised before the first character is read, since at(0) needs a non-empty text. The match is
    // case-sensitive: "I" gives 0, while "i" falls to the default and gives 4.
    if (AOperacao.isEmpty()) throw Exception(QStringLiteral("Operação da integração não informada."));
    switch (AOperacao.at(0).unicode()) {
    case 'I': return 0;
    case 'U': return 1;
    case 'G': return 2;
    case 'D': return 3;
    default: return 4;
    }
}

// The word becomes part of the row's identificador, which GravaLog compares by equality to find
// waiting rows. Changing a word here would leave rows already waiting under the old one unmatched
// by later calls.
QString PalavraLogOperacao(int codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("INCLUSÃO");
    case 1: return QStringLiteral("ALTERAÇÃO");
    case 2: return QStringLiteral("CONSULTA");
    case 3: return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

// An empty text gives "update" here instead of raising as RetornaCodigoOperacao does, because the
// null character matches neither letter. "G" and "P" give "update" as well.
QString RetornaOperacao(const QString& AOperacao)
{
    const QChar c = AOperacao.isEmpty() ? QChar() : AOperacao.at(0);
    if (c == QLatin1Char('D')) return QStringLiteral("delete");
    if (c == QLatin1Char('I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

// The object carries both status and message, the two fields RequestJson demands of a real reply,
// so callers can read either in the same way. The errorCode is the fixed text "404" whatever the
// cause, even for the "403 : Permissão negada" message.
QString RetornaJsonErro(const QString& mensagem)
{
    TJSONObject o;
    o.AddPair(QStringLiteral("errorCode"), QStringLiteral("404"));
    o.AddPair(QStringLiteral("status"), QStringLiteral("Erro"));
    o.AddPair(QStringLiteral("message"), mensagem);
    return o.ToString();
}

// Ranges are tested in order and only 200 to 299 gives Resolve 0; every other status leaves the
// row waiting. The client range stops at 414, so 404 reads as pending on the client, while 422
// matches no range and reaches the last line, still with Resolve 1.
TEstadoLogIntegracao EstadoLogIntegracao(int status)
{
    const QString pendencias = QStringLiteral("Integração com pendências");
    if (status >= 200 && status <= 299) return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414) return {QStringLiteral("Integração Pendente (Cliente)"), pendencias, 1};
    if (status >= 500 && status <= 511) return {QStringLiteral("Integração Pendente (Servidor)"), pendencias, 1};
    // 10061 is a socket error number, not an HTTP status; RequestJson passes it when it recognises
    // a refused connection in the error text.
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), pendencias, 1};
}

// ---------------------------------------------------------------- the data module

namespace {

// Only the column is upper-cased here, so the caller must bind the name already in upper case, as
// RequestJson does.
const char* const kSqlDadosApiPorNome = "SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA\n"
                                        "  FROM NORVA_MAT.INTEGRACAO_API\n"
                                        " WHERE UPPER(NOME) = :nome_api";

const char* const kSqlRecursoPorNomeECaminho = "SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, FREQUENCIA,\n"
                                               "       ID_JOB, RESOLVE_AUTOMATICO, PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM\n"
                                               "  FROM NORVA_MAT.INTEGRACAO_RECURSO\n"
                                               " WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)\n"
                                               "   AND UPPER(STORED_PROCEDURE) LIKE '%' || UPPER(:stored_procedure) || '%'\n"
                                               "   AND ROWNUM <= 1";

// The strict "less than" on the log id keeps the search to rows numbered before the call being
// logged. Resource, identificador and chave must all match, so a waiting inclusion is not settled
// by a later query of the same record.
const char* const kSqlLogPendente = "SELECT ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,\n"
                                    "       JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO\n"
                                    "  FROM NORVA_MAT.INTEGRACAO_LOG\n"
                                    " WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso\n"
                                    "   AND ID_INTEGRACAO_LOG < :id_integracao_log\n"
                                    "   AND IDENTIFICADOR = :identificador\n"
                                    "   AND CHAVE = :chave\n"
                                    "   AND RESOLVE_INTEGRACAO = 1";

// The resources of an API whose name contains the given one and that has a url.
const char* const kSqlRecursosDaApi = "SELECT IR.NOME_RECURSO, IR.STORED_PROCEDURE\n"
                                      "  FROM NORVA_MAT.INTEGRACAO_API IA,\n"
                                      "       NORVA_MAT.INTEGRACAO_RECURSO IR\n"
                                      " WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API\n"
                                      "   AND UPPER(IA.NOME) LIKE ('%' || UPPER(:nome_api) || '%')\n"
                                      "   AND IA.URL IS NOT NULL\n";

// The path of a resource by its name, and the name of a resource by its path.
QString SqlServicoDoRecurso() { return QString::fromUtf8(kSqlRecursosDaApi) + QStringLiteral("   AND UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)"); }
// The path must be equal here apart from case, whereas the lookup by name and path in GravaLog
// accepts a path that merely contains the given one.
QString SqlRecursoDoServico()
{
    return QString::fromUtf8(kSqlRecursosDaApi) + QStringLiteral("   AND UPPER(IR.STORED_PROCEDURE) = UPPER(:stored_procedure)");
}

const char* const kSqlResolvePendente = "UPDATE NORVA_MAT.INTEGRACAO_LOG\n"
                                        "   SET ID_RESOLVE_INTEGRACAO = :id_resolve_integracao,\n"
                                        "       RESOLVE_INTEGRACAO = 0\n"
                                        " WHERE ID_INTEGRACAO_LOG = :id_integracao_log";

// The column ID_RESOLVE_INTEGRACAO is left out: a new row has not been settled by another yet, and
// kSqlResolvePendente fills it when a later call does so.
const char* const kSqlInsereLog = "INSERT INTO NORVA_MAT.INTEGRACAO_LOG\n"
                                  "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE,\n"
                                  "   SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)\n"
                                  "VALUES\n"
                                  "  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave,\n"
                                  "   :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)";

const char* const kSqlPonteiroRecurso = "UPDATE NORVA_MAT.INTEGRACAO_RECURSO\n"
                                        "   SET PONTEIRO_INTEGRACAO = :ponteiro_integracao,\n"
                                        "       ULTIMA_MENSAGEM = :ultima_mensagem\n"
                                        " WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso";

// RequestJson also recognises this failure by comparing the exception's message with this
// constant, so the text thrown and the text compared must stay the same object.
const QString kForaDoPadrao = QStringLiteral("Atenção Json fora do padrão esperado pelo Vantorel ERP! Campos esperados: "
                                             "status e message, por favor verifique!");

} // namespace

TConexao::TConexao(TComponent* owner) : TComponent(owner)
{
    Name(QStringLiteral("Conexao"));
    // Checked first because the connection is built from this module's parameters; without it the
    // next step would go through a null pointer.
    if (!DataModule_Library)
        throw Exception(QStringLiteral("O módulo de dados da biblioteca não está carregado: a integração não tem conexão."));
    Conexao = DataModule_Library->NewConnectionFromParams();
    Conexao->Open();
    // The three queries are prepared on the connection just opened and keep using it, so they must
    // come after Open.
    TDadosAPI = Prepara(*Conexao, QString::fromUtf8(kSqlDadosApiPorNome));
    TIntegracaoRecurso = Prepara(*Conexao, QString::fromUtf8(kSqlRecursoPorNomeECaminho));
    TIntegracaoLog = Prepara(*Conexao, QString::fromUtf8(kSqlLogPendente));
    AplicaConfiancaIntegracoes(idHTTP.SSLOptions);
}

TConexao::~TConexao()
{
    // The queries are released before the connection closes because they were prepared on it.
    TDadosAPI.reset();
    TIntegracaoRecurso.reset();
    TIntegracaoLog.reset();
    if (Conexao) Conexao->Close();
}

QStringList TConexao::Comandos()
{
    QStringList c;
    // A statement added to this module has to be added here too, or the check that uses this list
    // will not cover it. The two built by concatenation are appended separately below.
    for (const char* t : {kSqlDadosApiPorNome, kSqlRecursoPorNomeECaminho, kSqlLogPendente, kSqlResolvePendente, kSqlInsereLog, kSqlPonteiroRecurso})
        c << QString::fromUtf8(t);
    c << SqlServicoDoRecurso();
    c << SqlRecursoDoServico();
    return c;
}

int TConexao::PrazoConfigurado()
{
    bool ok = false;
    const int segundos = ModuleSettings::Value(QStringLiteral("integracoes/PrazoWebhook"), QString(), "NORVA_WEBHOOK_PRAZO").trimmed().toInt(&ok);
    // The setting is in seconds and the result in milliseconds: "45" gives 45000, while an empty
    // text, "abc", "0" or "301" all give 30000.
    return (ok && segundos > 0 && segundos <= 300 ? segundos : 30) * 1000;
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    return IntegracaoAPIConfigurada(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    auto q = Consulta(SqlServicoDoRecurso(),
                      {{"nome_api", ANomeApi}, {"nome_recurso", ANomeRecurso}});
    // With no match the name given comes back as the path, so an empty result is not a sign that
    // the resource is unregistered; RecursoHabilitado answers that question.
    return q->IsEmpty() ? ANomeRecurso : q->FieldByName(QStringLiteral("STORED_PROCEDURE")).AsString();
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico)
{
    auto q = Consulta(SqlRecursoDoServico(),
                      {{"nome_api", ANomeApi}, {"stored_procedure", AServico}});
    return q->IsEmpty() ? AServico : q->FieldByName(QStringLiteral("NOME_RECURSO")).AsString();
}

void TConexao::GravaLog(const QString& AServico, int ACodigoLog, const QString& AMensagem, const QString& ANomeApi,
                        const QString& APrefixo, const QString& ARetorno, const QString& AEnvio, const QString& AChave, int AStatus)
{
    QString identificador = PalavraLogOperacao(ACodigoLog);
    // A prefix changes the identificador, so calls logged with one settle only rows logged with
    // the same prefix.
    if (!APrefixo.isEmpty()) identificador = APrefixo + QLatin1Char(' ') + identificador;
    const TEstadoLogIntegracao estado = EstadoLogIntegracao(AStatus);
    // With no message of its own the row repeats the reply as its message, which is what
    // RequestJson relies on for successful calls.
    const QString mensagem = AMensagem.isEmpty() ? ARetorno : AMensagem;

    // Callers know only the path, so the name is found first and both are then used to find the
    // resource row. An unregistered path comes back as its own name.
    const QString recurso = RetornaNomeRecurso(ANomeApi, AServico);
    TIntegracaoRecurso->Close();
    TIntegracaoRecurso->ParamByName(QStringLiteral("nome_recurso")).AsString(recurso);
    TIntegracaoRecurso->ParamByName(QStringLiteral("stored_procedure")).AsString(AServico.toUpper());
    TIntegracaoRecurso->Open();
    // Leaving here, before the sequence is read, means an unregistered resource neither uses up a
    // log number nor touches a waiting row.
    if (TIntegracaoRecurso->IsEmpty()) return;
    const double idRecurso = TIntegracaoRecurso->FieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).AsFloat();

    // The number is taken before the insert because the search for waiting rows needs it as its
    // upper limit and the settled rows store it as the call that settled them.
    const double id = ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_INTEGRACAO_LOG"));

    // The earlier calls of the same operation on the same record that still wait: this
    // call settles them, whatever its own outcome.
    TIntegracaoLog->Close();
    TIntegracaoLog->ParamByName(QStringLiteral("id_integracao_recurso")).AsFloat(idRecurso);
    TIntegracaoLog->ParamByName(QStringLiteral("id_integracao_log")).AsFloat(id);
    TIntegracaoLog->ParamByName(QStringLiteral("identificador")).AsString(identificador);
    TIntegracaoLog->ParamByName(QStringLiteral("chave")).AsString(AChave);
    TIntegracaoLog->Open();
    bool settled = false;
    // For example, with rows 40 and 42 waiting and a new id of 50, both get ID_RESOLVE_INTEGRACAO
    // 50 and RESOLVE_INTEGRACAO 0. If call 50 failed with status 500, its own row is then inserted
    // waiting, so the newest row alone carries the pending state.
    for (TIntegracaoLog->First(); !TIntegracaoLog->Eof(); TIntegracaoLog->Next()) {
        Executa(*Conexao,
                QString::fromUtf8(kSqlResolvePendente),
                {{"id_resolve_integracao", id}, {"id_integracao_log", TIntegracaoLog->FieldByName(QStringLiteral("ID_INTEGRACAO_LOG")).AsFloat()}});
        settled = true;
    }

    const TDateTime agora = Now();
    // The time is cut to whole seconds: days times 86400, floored, and divided back. The added
    // 1e-6 of a second keeps a whole second that floating point holds as 43199.9999999 from
    // dropping to 43199 instead of 43200.
    auto insere = Prepara(*Conexao,
                          QString::fromUtf8(kSqlInsereLog),
                          {{"id_integracao_log", id}, {"id_integracao_recurso", idRecurso},
                           {"timestamp_log", TDateTime(std::floor(agora.value * 86400.0 + 1e-6) / 86400.0)},
                           {"identificador", identificador}, {"chave", AChave}, {"situacao", estado.Situacao}});
    insere->ParamByName(QStringLiteral("json_envio")).AsMemo(AEnvio);
    insere->ParamByName(QStringLiteral("json_retorno")).AsMemo(ARetorno);
    // The message is cut to its first 4000 characters; the reply itself goes uncut into
    // json_retorno above.
    insere->ParamByName(QStringLiteral("mensagem_retorno")).AsString(mensagem.left(4000));
    insere->ParamByName(QStringLiteral("resolve_integracao")).AsInteger(estado.Resolve);
    insere->ExecSQL();

    if (settled) return;
    Executa(*Conexao,
            QString::fromUtf8(kSqlPonteiroRecurso),
            {{"ponteiro_integracao", FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), agora)},
             {"ultima_mensagem", estado.Resumo},
             {"id_integracao_recurso", idRecurso}});
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const TJSONObject& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    // The text is also what the log stores as sent, even for a GET, whose request carries no body.
    const QString envio = AJson.ToString();
    const QByteArray corpo = envio.toUtf8();
    // Both letters are decoded before anything is read or sent, and outside the try, so an empty
    // one raises without a log row. They are independent: "G" with a log letter "I" sends a GET
    // and logs "INCLUSÃO".
    const int codigo = RetornaCodigoOperacao(AOperacao);
    const int codigoLog = RetornaCodigoOperacao(AMetodoLog);

    TDadosAPI->Close();
    TDadosAPI->ParamByName(QStringLiteral("nome_api")).AsString(ANomeApi.toUpper());
    TDadosAPI->Open();
    QString base = TDadosAPI->IsEmpty() ? QString() : TDadosAPI->FieldByName(QStringLiteral("URL")).AsString().trimmed();
    // One trailing slash is dropped because the address is joined with its own below: "/api/" and
    // "pedidos" give "/api/pedidos", not "/api//pedidos".
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    // This return and the HTTPS one below come before the request, so AStatusCode keeps whatever
    // value the caller had in it.
    if (base.isEmpty()) return RetornaJsonErro(QStringLiteral("URL API não informado."));
    const QString usuario = TDadosAPI->FieldByName(QStringLiteral("USUARIO")).AsString();
    // The user and password go with every call: off this machine only by TLS.
    if (!usuario.isEmpty() && IsPlainHttpOffThisMachine(base))
        return RetornaJsonErro(QStringLiteral("A API %1 é chamada somente por HTTPS quando há usuário e senha; o endereço configurado "
                                              "(URL de NORVA_MAT.INTEGRACAO_API) usa HTTP: %2")
                                   .arg(ANomeApi, base));

    // The client is a member that outlives the call, so the previous request's settings are
    // cleared first. Credentials are then set only if this API has a user.
    idHTTP.Request.Clear();
    idHTTP.ConnectTimeout = ConnectTimeout;
    idHTTP.ReadTimeout = ReadTimeout;
    // A Prazo of zero or less does not mean "no limit": the configured value is read again and
    // used.
    idHTTP.Deadline = Prazo > 0 ? Prazo : PrazoConfigurado();
    idHTTP.ProtocolVersion = pv1_1;
    idHTTP.Request.ContentType = QStringLiteral("application/json");
    idHTTP.Request.ContentEncoding = QStringLiteral("UTF-8");
    idHTTP.Request.Accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    idHTTP.Request.UserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    if (!usuario.isEmpty()) {
        idHTTP.Request.BasicAuthentication = true;
        idHTTP.Request.Username = usuario;
        idHTTP.Request.Password = TDadosAPI->FieldByName(QStringLiteral("SENHA")).AsString();
    }
    const QString endereco = base + QLatin1Char('/') + AServico;
    // The order must follow the codes of RetornaCodigoOperacao, 0 to 4, since the code is used
    // directly as the index.
    static const char* const kMetodos[] = {"POST", "PUT", "GET", "DELETE", "PATCH"};

    QString retorno;
    try {
        // The inner try treats an HTTP error status as an answer to return. Anything else,
        // including a failure to write the log inside its handler, goes to the outer handlers and
        // is raised.
        try {
            // GET sends no body; the others carry the JSON.
            idHTTP.Execute(QString::fromLatin1(kMetodos[codigo]), endereco, codigo == 2 ? QByteArray() : corpo,
                           QStringLiteral("application/json"));
        } catch (const EIdHTTPProtocolException& e) {
            AStatusCode = e.ErrorCode();
            // This row gets an empty reply and message and only the status tells what happened;
            // the body goes back to the caller alone.
            GravaLog(AServico, codigoLog, QString(), ANomeApi, QString(), QString(), envio, Aid_integracao, e.ErrorCode());
            if (e.ErrorCode() == 403 && e.ErrorMessage().trimmed().isEmpty())
                return RetornaJsonErro(QStringLiteral("403 : Permissão negada"));
            return e.ErrorMessage();
        }
        AStatusCode = idHTTP.ResponseCode();
        retorno = idHTTP.ResponseBodyText();
        // Done on the text before the check below, so that a reply using "mensagem" passes it and
        // is logged, parsed and returned under the one name "message".
        retorno.replace(QStringLiteral("\"mensagem\""), QStringLiteral("\"message\""));
        // This is a search in the text, not a check of the top-level fields, which is why the
        // parsed object is tested for "status" again further down. An empty body fails here too.
        if (!retorno.contains(QLatin1String("status")) || !retorno.contains(QLatin1String("message"))) throw Exception(kForaDoPadrao);
        GravaLog(AServico, codigoLog, QString(), ANomeApi, QString(), retorno, envio, Aid_integracao, AStatusCode);
        if (AJsonRetorno != QLatin1String("N")) return retorno;
        const QJsonObject resposta = ParseJSONObject(retorno);
        // A status found only in a nested object or inside a value passes the text search but not
        // this test, and the caller then gets the whole reply even though it asked with "N".
        if (!resposta.contains(QStringLiteral("status"))) return retorno;
        // The call was already logged with its HTTP status, so throwing here adds a second row
        // from the handler below. A 200 reply with status "Erro" gives a concluded row and then
        // one with 404 that waits, while AStatusCode stays 200.
        if (JSONValueText(resposta.value(QStringLiteral("status"))) != QLatin1String("OK"))
            throw Exception(JSONValueText(resposta.value(QStringLiteral("message"))));
        return QStringLiteral("OK");
    } catch (const EAbort&) {
        // Passed on unlogged; this handler must stay ahead of the general one, which would
        // otherwise log the abort and raise it as an ordinary failure.
        throw;
    } catch (const Exception& e) {
        // Only a non-empty reply is kept as received; an empty one has nothing to show, so the
        // error object takes its place in the log.
        const bool foraDoPadrao = !retorno.isEmpty() && e.Message() == kForaDoPadrao;
        const QString resultado = foraDoPadrao ? retorno : RetornaJsonErro(e.Message());
        // The socket error text "Socket Error # 10061": a refused connection.
        const int status = e.Message().trimmed().mid(15, 5) == QLatin1String("10061") ? 10061 : 404;
        // The number is read at position 15 because "Socket Error # " is 15 characters long; a
        // refusal worded differently is logged as 404.
        GravaLog(AServico, codigoLog, foraDoPadrao ? e.Message() : resultado, ANomeApi, QString(), resultado, envio, Aid_integracao, status);
        // A new plain Exception is raised, so callers can rely on the message but not on the
        // original exception's type.
        throw Exception(e.Message());
    }
}
