#pragma once
// The registry of outside REST APIs and its call log, shared by every client of an
// outside service:
//   NORVA_MAT.INTEGRACAO_API      one row per API (url, usuario, senha, token, validade_token)
//   NORVA_MAT.INTEGRACAO_RECURSO  one row per endpoint ("resource"): nome_recurso, its path
//                                 (stored_procedure), the pointer and summary of the last call
//   NORVA_MAT.INTEGRACAO_LOG      one row per call, with its state
// Here are the one-letter operation codes, the log states, the error object, and
// TConexao: a data module that lives for one call, opens a database connection of its
// own, sends one JSON request to a registered resource with HTTP Basic credentials and
// writes the log on that connection, so the row stays when the caller's transaction is
// rolled back. Credentials reach only the request's Authorization header: never a log
// row, a log line or an error text.
#include "platform/core/Component.h"
#include "platform/db/Database.h"
#include "platform/net/Http.h"
#include "services/ConfiancaServicos.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class TQuery;
class TJSONObject;

// ---- the operation letters -----------------------------------------------------------
// Only the first letter counts: "I" 0, "U" 1, "G" 2, "D" 3, "P" or any other 4. An empty
// text raises.
int RetornaCodigoOperacao(const QString& AOperacao);
// The word of a code in the log's identificador: "INCLUSÃO", "ALTERAÇÃO", "CONSULTA",
// "EXCLUSÃO", "PATCH".
QString PalavraLogOperacao(int codigo);
// "delete" for "D", "insert" for "I", "update" for any other letter.
QString RetornaOperacao(const QString& AOperacao);

// ---- the error object ----------------------------------------------------------------
// {"errorCode": "404", "status": "Erro", "message": <mensagem>} as text.
QString RetornaJsonErro(const QString& mensagem);

// ---- the log states ------------------------------------------------------------------
// By HTTP status (10061: the connection was refused): the row's situacao, the resource's
// ultima_mensagem and resolve_integracao (1: waits for a later call to settle it).
struct TEstadoLogIntegracao {
    QString Situacao, Resumo;
    int Resolve = 0;
};
TEstadoLogIntegracao EstadoLogIntegracao(int status);


// ---- the data module -----------------------------------------------------------------
class TConexao : public TComponent {
    NF_CLASS(TConexao, TComponent)
public:
    // Opens Conexao from the library data module's parameters (its set-up enables the
    // application role); a failure to connect is raised here.
    explicit TConexao(TComponent* owner = nullptr);
    ~TConexao() override;

    // The module's own connection: the log's reads and writes, each committed at once.
    std::unique_ptr<TFDConnection> Conexao;
    // The API by name (upper-cased equality): id, nome, url without one trailing "/",
    // trimmed usuario and senha.
    std::unique_ptr<TQuery> TDadosAPI;
    // One resource by name and path (the path contained, case-insensitive).
    std::unique_ptr<TQuery> TIntegracaoRecurso;
    // The pending rows (resolve_integracao 1) of a resource, identificador and chave
    // below a log id: those a new call settles.
    std::unique_ptr<TQuery> TIntegracaoLog;
    TIdHTTP idHTTP;

    // A resource named ANomeRecurso under an API whose name contains ANomeApi and that
    // has a url (case-insensitive both); on "Data_Base".
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // That resource's path; ANomeRecurso when there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // The name of the resource whose path is AServico under such an API; AServico when none.
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);

    // One JSON request to the API named ANomeApi, at its url + "/" + AServico, with its
    // Basic credentials. AOperacao chooses the method ("I" POST, "U" PUT, "G" GET,
    // "D" DELETE, other PATCH), AMetodoLog the log's word, Aid_integracao the log's chave.
    // AStatusCode receives the HTTP status. The reply must carry "status" and "message"
    // ("mensagem" is taken as "message"). AJsonRetorno "N": "OK" when the reply's status
    // is "OK", a failure raised with its message otherwise; any other value: the reply's
    // text. No API or url: the error object "URL API não informado.", nothing sent or
    // logged. An HTTP error status answers its body (an empty 403: the error object
    // "403 : Permissão negada") without raising. Any other failure is logged (10061 when
    // refused, else 404) and raised with its message.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const TJSONObject& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // One row of the log for a call of the resource at path AServico under ANomeApi:
    // settles the earlier pending rows of the same identificador and chave; only a call
    // that settled none moves the resource's pointer and summary. A resource not in the
    // registry is not logged. Raises on a missing sequence or a database failure.
    void GravaLog(const QString& AServico, int ACodigoLog, const QString& AMensagem, const QString& ANomeApi,
                  const QString& APrefixo, const QString& ARetorno, const QString& AEnvio, const QString& AChave, int AStatus);

    // Milliseconds; the whole call ends by Prazo however slowly the peer answers (the
    // billing run calls inside its transaction). Prazo from [integracoes] PrazoWebhook /
    // NORVA_WEBHOOK_PRAZO (seconds, 1 to 300), default 30.
    int ConnectTimeout = 15000;
    int ReadTimeout = 30000;
    int Prazo = PrazoConfigurado();
    static int PrazoConfigurado();
    // Every statement the module runs, for the check that they prepare on the database.
    static QStringList Comandos();
};
