#pragma once
// HTTPS on 127.0.0.1 for the local stand-ins: TLS with the server's PEM pair, the client
// certificate required (issued by, or equal to, the given one; none asked when no client
// certificate is given), one request per connection, replies from a handler. It runs on
// the caller's event loop.
#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <functional>
#include <memory>

class QSslServer;
class QTcpSocket;

struct TRequisicaoHttpsLocal {
    QByteArray metodo;
    QByteArray caminho;
    QMap<QByteArray, QByteArray> cabecalhos;  // lower-case names
    QByteArray corpo;
    QString clienteCN;
};

struct TRespostaHttpsLocal {
    int status = 200;
    QByteArray tipo = "application/soap+xml; charset=utf-8";
    QByteArray corpo;
};

class TServidorHttpsLocal {
public:
    TServidorHttpsLocal();
    ~TServidorHttpsLocal();
    // False with the reason in erro.
    bool Abre(const QString& certificado, const QString& chave, const QString& certificadoCliente, quint16 porta, QString& erro);
    quint16 Porta() const;
    std::function<TRespostaHttpsLocal(const TRequisicaoHttpsLocal&)> Tratador;

private:
    void Aceita();
    void Le(QTcpSocket* s);
    std::unique_ptr<QSslServer> servidor_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};
