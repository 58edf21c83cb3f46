#pragma once
// The PathFind stand-in shared by the tests and the demo: the trip-release service on
// 127.0.0.1 over HTTPS, as the company's registry rows reach it. It answers the JSON
// login with a token and then, for that bearer token only, the loading confirmation of a
// route's points, the release of its trip, the release query and the revert, keeping each
// route's state as the service does. Not a part of the module.
//
// Paths under /pathfind (the demo's registry rows name them):
//   POST /auth                  {"operationCode","userCode","uuid"} -> 200 {"token"}
//   POST /loading               [{"idRoute","pois":[...]}]          -> 200
//   POST /routes/{id}/release   {}                                  -> 202 {"status":"PENDING"}
//   GET  /routes/{id}/status                                        -> {"status":"DONE"} once released
//   POST /routes/{id}/revert    {}                                  -> {"status":"REVERTED"} / 409 "FAILED"
#include "platform/edoc/sefaz/ServidorHttpsLocal.h"
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TPathFindHomologacao {
public:
    TPathFindHomologacao(QString certificado, QString chave);
    // Listens on 127.0.0.1 (port 0: any free one); false with the reason in ErroAbertura.
    bool Abre(quint16 porta = 0);
    QString ErroAbertura() const { return erro_; }
    // "https://127.0.0.1:<port>/pathfind"
    QString Base() const;

    // One request as the service answers it (the server calls it; tests may too).
    TRespostaHttpsLocal Trata(const TRequisicaoHttpsLocal& r);

    // A route's state: "" unknown, "LOADED", "PENDING" (release asked), "DONE" (released).
    QString EstadoRota(const QString& idRoute) const { return rotas_.value(idRoute); }
    // Every call as "METHOD path status", in order; no token or login value is kept.
    QStringList Chamadas;

private:
    TRespostaHttpsLocal Login(const QByteArray& corpo);
    TRespostaHttpsLocal Carregamento(const QByteArray& corpo);
    TRespostaHttpsLocal Rota(const QByteArray& metodo, const QString& id, const QString& acao, const TRequisicaoHttpsLocal& r);
    QString certificado_, chave_, erro_;
    TServidorHttpsLocal servidor_;
    QSet<QByteArray> tokens_;
    QMap<QString, QString> rotas_;
};
