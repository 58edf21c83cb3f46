/*
 * Collects the bytes of each loopback connection until one whole request is there, records it, and
 * sends the handler's reply before closing. Listen and ListenTls both end with a server whose
 * pendingConnectionAvailable signal leads to Accept; Accept gives each socket an entry in buffers_
 * and sends its readyRead to OnData. OnData may run several times for one request, and returns
 * early while bytes are missing. Handler runs inside that slot, so the event loop waits until it
 * returns.
 */
#include "HttpTestServer.h"

#include <QtCore/QFile>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

HttpTestServer::HttpTestServer() = default;

HttpTestServer::~HttpTestServer()
{
    // The sockets die with the server; they must not call back into this object.
    for (QTcpSocket* s : buffers_.keys()) QObject::disconnect(s, nullptr, nullptr, nullptr);
    if (server_) server_->close();
    server_.reset();
}

bool HttpTestServer::Listen()
{
    server_ = std::make_unique<QTcpServer>();
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] { Accept(); });
    // Port 0 lets the system pick a free port, which Port() reports afterwards.
    return server_->listen(QHostAddress::LocalHost, 0);
}

bool HttpTestServer::ListenTls(const QString& certPem, const QString& keyPem)
{
    auto ssl = std::make_unique<QSslServer>();
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    const auto certs = QSslCertificate::fromPath(certPem, QSsl::Pem);
    QFile kf(keyPem);
    // A failure up to the move below leaves server_ as it was, so with no earlier server Port()
    // stays 0.
    if (certs.isEmpty() || !kf.open(QIODevice::ReadOnly)) return false;
    cfg.setLocalCertificate(certs.first());
    cfg.setPrivateKey(QSslKey(&kf, QSsl::Rsa, QSsl::Pem));
    if (ClientCaPem.isEmpty()) {
        cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
    } else {
        const auto cas = QSslCertificate::fromPath(ClientCaPem, QSsl::Pem);
        if (cas.isEmpty()) return false;
        cfg.setCaCertificates(cas);
        cfg.setPeerVerifyMode(QSslSocket::VerifyPeer);
    }
    ssl->setSslConfiguration(cfg);
    ssl->setHandshakeTimeout(3000);
    tls_ = true;
    // The TLS settings must be made before this move: server_ is a plain QTcpServer pointer and
    // does not offer them.
    server_ = std::move(ssl);
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] { Accept(); });
    return server_->listen(QHostAddress::LocalHost, 0);
}

quint16 HttpTestServer::Port() const { return server_ ? server_->serverPort() : 0; }

QString HttpTestServer::BaseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(Port());
}

void HttpTestServer::Accept()
{
    // One signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        buffers_[s] = QByteArray();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { OnData(s); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
            buffers_.remove(s);
            QObject::disconnect(s, nullptr, nullptr, nullptr);
            s->deleteLater();
        });
        // Bytes that came before readyRead was connected raise no new signal here, so they are
        // read now.
        if (s->bytesAvailable() > 0) OnData(s);
    }
}

void HttpTestServer::OnData(QTcpSocket* s)
{
    QByteArray& buf = buffers_[s];
    buf += s->readAll();
    const int headerEnd = buf.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    HttpTestRequest req;
    const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.method = first.value(0);
    req.target = first.value(1);
    req.version = first.value(2);
    if (auto* tls = qobject_cast<QSslSocket*>(s))
        req.clientCertificateCN = tls->peerCertificate().subjectInfo(QSslCertificate::CommonName).value(0);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray l = lines[i].trimmed();
        const int c = l.indexOf(':');
        if (c > 0) req.headers.insert(l.left(c).trimmed().toLower(), l.mid(c + 1).trimmed());
    }
    // Without the header this is 0 and the request is complete at the blank line.
    const int len = req.Header("content-length").toInt();
    // With headerEnd 50 and a length of 10, 64 bytes are needed; until then nothing is recorded
    // and the next call parses again from the start.
    if (buf.size() < headerEnd + 4 + len) return;
    req.body = buf.mid(headerEnd + 4, len);
    buf.clear();
    Requests.append(req);
    HttpTestResponse resp = Handler ? Handler(req) : HttpTestResponse{};
    // The request is already in Requests, so a test can still check it.
    if (resp.neverAnswer) return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) + ' ' + resp.reason + "\r\n";
    bool hasType = false;
    for (const auto& h : resp.headers) {
        out += h.first + ": " + h.second + "\r\n";
        if (h.first.toLower() == "content-type") hasType = true;
    }
    if (!hasType) out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(resp.body.size()) + "\r\nConnection: close\r\n\r\n" + resp.body;
    s->write(out);
    s->flush();
    // Closes only after pending bytes are written; the disconnected slot then drops the buffer and
    // the socket.
    s->disconnectFromHost();
}
