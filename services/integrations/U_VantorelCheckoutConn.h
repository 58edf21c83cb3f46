#pragma once
// TVantorelCheckoutConn: the REST connection of the card checkout. Like TConexao it reads
// the registry of outside APIs (U_Conexao.h) and logs each call, but it addresses the API
// by its id, authenticates with HTTP Basic or with the API's bearer token, appends a
// parameter to the resource's path, and answers "OK" or the error object instead of
// raising. A query of a link's payments that the acquirer answers 404 with no body after
// the authorisation period gets an expiry reply in place of the reply (RetornaJsonExpirado),
// so the caller records the link as expired. Each call creates the module, calls it once
// and frees it; its database connection (its own) opens on first use.
#include "platform/core/Component.h"
#include "platform/db/Database.h"
#include "platform/net/Rest.h"
#include <QtCore/QString>
#include <memory>

class TQuery;

enum TAutenticacao { BASIC = 0, OAUTH2 = 1 };

class TVantorelCheckoutConn : public TComponent {
    NF_CLASS(TVantorelCheckoutConn, TComponent)
public:
    explicit TVantorelCheckoutConn(TComponent* owner = nullptr);
    ~TVantorelCheckoutConn() override;

    // The module's own connection (from the library data module's parameters, with the
    // application role), opened by Conexao() on first use.
    std::unique_ptr<TFDConnection> FDConnection;
    TFDConnection& Conexao();

    // An API with a url and a resource named ANomeRecurso (case-insensitive).
    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    // That resource's path, ANomeRecurso when there is none; AIdAPI must be an integer.
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
    static QString RetornaOperacao(const QString& AOperacao);

    // One JSON request to the API AIdAPI at its url + "/" + AServico (+ "/" + AParametro).
    // AOperacao: "I" POST, "U" PUT, "G" GET, "D" DELETE, other PATCH; ARecurso: the
    // resource's name for the log (empty: not logged); Aid_integracao: the log's chave.
    // AJsonRetorno receives the reply, AStatusCode its status (kept when no reply came).
    // Result "OK", or the error object with "URL API não informado." (status 500) or
    // "Erro ao executar " + the reply. Never raises.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico, const QString& ARecurso,
                        const QString& Aid_integracao, const TJSONObject& AJson, const QString& AParametro, int& AStatusCode,
                        QString& AJsonRetorno, const QString& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                        bool ADataVigente);

    // The acquirer's reply to a query of a link's payments, saying the payment expired.
    static QString RetornaJsonExpirado();

    // One log row of a call (no settling of earlier rows), then the resource's pointer and
    // summary; nothing when the resource is not registered. Failures are swallowed.
    void GravaLog(const QString& AIdAPI, const QString& ARecurso, int ACodigoLog, int AStatus, const QString& AChave,
                  const QString& AEnvio, const QString& ARetorno);

    std::unique_ptr<TQuery> TDadosAPI;
    std::unique_ptr<TQuery> TIntegracaoRecurso;
    TRESTClient RESTClient;
    TRESTRequest RESTRequest;
    TRESTResponse RESTResponse;
    THTTPBasicAuthenticator HTTPBasicAuthenticator;
    TOAuth2Authenticator OAuth2Authenticator;

    // Every statement the module runs, for the check that they prepare on the database.
    static QStringList Comandos();

private:
    void Executa(const QString& AIdAPI, int codigo, const QString& AServico, const TJSONObject& AJson, const QString& AParametro,
                 int& AStatusCode, QString& AJsonRetorno, TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);
};
