#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the client tests: plain or TLS, one
// request per connection, every request recorded, replies from a handler. It runs
// on the test's thread; the client's local event loop serves it.
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

struct HttpTestRequest {
    QByteArray method;
    QByteArray target;  // path and query as sent
    QByteArray version;  // "HTTP/1.1", "HTTP/1.0"
    QString clientCertificateCN;  // TLS with ClientCaPem: the client certificate's common name
    QMap<QByteArray, QByteArray> headers;  // lower-case names
    QByteArray body;
    QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }
    bool Has(const QByteArray& name) const { return headers.contains(name.toLower()); }
};

struct HttpTestResponse {
    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool neverAnswer = false;  // keep the connection open and say nothing
};

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    // Plain HTTP on 127.0.0.1, any free port.
    bool Listen();
    // TLS with the given PEM certificate and key.
    bool ListenTls(const QString& certPem, const QString& keyPem);
    // Set before ListenTls: the server then requires a client certificate issued by
    // (or equal to) this PEM certificate, and drops clients without one.
    QString ClientCaPem;
    quint16 Port() const;
    QString BaseUrl() const;  // "http://127.0.0.1:<port>" or "https://..."

    std::function<HttpTestResponse(const HttpTestRequest&)> Handler;
    QList<HttpTestRequest> Requests;

private:
    void Accept();
    void OnData(QTcpSocket* s);
    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    QMap<QTcpSocket*, QByteArray> buffers_;
};
