/*
 * Serves SMTP one line at a time, driven by Qt signals, so the thread's event loop must run while
 * a client talks. An accepted descriptor goes from SmtpServerSocket to Impl::Incoming, which
 * builds a Session; OnData cuts the incoming bytes into lines, Handle decides by the session's
 * state, and Say answers and logs. What belongs to one connection stays in its Session, while
 * accepted messages, logins and the log go to the public lists of SmtpTestServer. The options are
 * read as the conversation runs, so they are set before the client connects.
 */
#include "SmtpTestServer.h"

#include <QtCore/QFile>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>

namespace {
// Lives until Impl is destroyed, even after the client leaves, because the socket's lambdas hold a
// plain pointer to it.
struct Session {
    QSslSocket* socket = nullptr;
    QByteArray buffer;
    bool tls = false;
    bool inData = false;
    int authStep = 0;  // AUTH LOGIN: 1 waiting user, 2 waiting password
    QString loginUser;
    SmtpTestMessage current;
};
}  // namespace

// Passes on the raw descriptor, since QTcpServer by itself would make a plain QTcpSocket, which
// can't turn to TLS. onIncoming must be set before listening: calling an empty std::function
// throws.
class SmtpServerSocket : public QTcpServer {
public:
    std::function<void(qintptr)> onIncoming;

protected:
    void incomingConnection(qintptr handle) override { onIncoming(handle); }
};

struct SmtpTestServer::Impl {
    SmtpTestServer* q;
    SmtpServerSocket server;
    QList<Session*> sessions;

    // The signals are cut first, so that nothing emitted while a socket is being deleted reaches a
    // lambda that uses the session.
    ~Impl()
    {
        for (Session* s : sessions) {
            QObject::disconnect(s->socket, nullptr, nullptr, nullptr);
            delete s->socket;
        }
        qDeleteAll(sessions);
    }

    // Reads the PEM files at each handshake, so the paths may be set after construction.
    // VerifyNone means the client is not asked for a certificate.
    QSslConfiguration Tls() const
    {
        QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
        QFile kf(q->keyPem);
        kf.open(QIODevice::ReadOnly);
        cfg.setLocalCertificate(QSslCertificate::fromPath(q->certPem).value(0));
        cfg.setPrivateKey(QSslKey(&kf, QSsl::Rsa, QSsl::Pem));
        cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
        return cfg;
    }

    void Say(Session* s, const QByteArray& line)
    {
        q->conversation << QStringLiteral("S: ") + QString::fromUtf8(line);
        s->socket->write(line + "\r\n");
    }

    void Incoming(qintptr handle)
    {
        auto* s = new Session;
        s->socket = new QSslSocket;
        s->socket->setSocketDescriptor(handle);
        sessions << s;
        QObject::connect(s->socket, &QSslSocket::readyRead, s->socket, [this, s] { OnData(s); });
        // With implicit TLS the greeting waits for the handshake, and tls is already true when the
        // first EHLO comes.
        if (q->implicitTls) {
            s->socket->setSslConfiguration(Tls());
            QObject::connect(s->socket, &QSslSocket::encrypted, s->socket, [this, s] {
                s->tls = true;
                Say(s, "220 teste.local ESMTP pronto");
            });
            s->socket->startServerEncryption();
        } else {
            Say(s, "220 teste.local ESMTP pronto");
        }
    }

    void OnData(Session* s)
    {
        s->buffer += s->socket->readAll();
        // One readyRead may bring several lines or part of one: after "NOOP\r\nQU" one line is
        // handled and "QU" waits in the buffer for the rest.
        for (;;) {
            const int nl = s->buffer.indexOf("\r\n");
            if (nl < 0) return;
            const QByteArray line = s->buffer.left(nl);
            s->buffer.remove(0, nl + 2);
            Handle(s, line);
        }
    }

    // The decoded text is three fields separated by NUL: "\0ana\0x1" splits into "", "ana" and
    // "x1". The first field is not compared; any other number of fields is refused.
    bool CheckPlain(const QByteArray& b64)
    {
        const QList<QByteArray> parts = QByteArray::fromBase64(b64).split('\0');
        return parts.size() == 3 && QString::fromUtf8(parts[1]) == q->user && QString::fromUtf8(parts[2]) == q->password;
    }

    void Handle(Session* s, const QByteArray& line)
    {
        // Message text comes before any command check, so a body line "QUIT" is kept as text.
        // These lines are not logged, only the closing dot.
        if (s->inData) {
            if (line == ".") {
                s->inData = false;
                q->messages << s->current;
                // A fresh message keeps the next one on this connection from inheriting these
                // recipients.
                s->current = SmtpTestMessage();
                q->conversation << QStringLiteral("C: .");
                Say(s, "250 2.0.0 mensagem aceita");
            } else {
                // The client doubles a leading dot so that text can't look like the end mark:
                // "..x" is stored as ".x".
                s->current.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
            }
            return;
        }
        q->conversation << QStringLiteral("C: ") + QString::fromUtf8(line);
        // The two lines after AUTH LOGIN are base64 answers, not commands. A wrong user is refused
        // only together with the password, at step 2.
        if (s->authStep == 1) {
            s->loginUser = QString::fromUtf8(QByteArray::fromBase64(line));
            s->authStep = 2;
            Say(s, "334 UGFzc3dvcmQ6");
            return;
        }
        if (s->authStep == 2) {
            // Cleared before the check, so after a refusal the next line is read as a command
            // again.
            s->authStep = 0;
            if (s->loginUser == q->user && QString::fromUtf8(QByteArray::fromBase64(line)) == q->password) {
                q->authenticatedUsers << s->loginUser;
                Say(s, "235 2.7.0 autenticado");
            } else {
                Say(s, "535 5.7.8 credenciais invalidas");
            }
            return;
        }
        const QByteArray cmd = line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')).toUpper();
        if (cmd == "EHLO") {
            s->socket->write("250-teste.local\r\n");
            q->conversation << QStringLiteral("S: 250-teste.local");
            // Not offered once TLS is on, so the EHLO a client repeats after the handshake gets a
            // list without it. "250-" marks a line that others follow; "250 " ends the reply.
            if (q->offerStartTls && !s->tls) {
                s->socket->write("250-STARTTLS\r\n");
                q->conversation << QStringLiteral("S: 250-STARTTLS");
            }
            s->socket->write("250-AUTH LOGIN PLAIN\r\n");
            q->conversation << QStringLiteral("S: 250-AUTH LOGIN PLAIN");
            Say(s, "250 SIZE 10240000");
        } else if (cmd == "HELO") {
            Say(s, "250 teste.local");
        } else if (cmd == "STARTTLS") {
            if (s->tls || !q->offerStartTls) {
                Say(s, "503 nao disponivel");
                return;
            }
            Say(s, "220 2.0.0 pronto para TLS");
            // The 220 must leave in clear text before the handshake starts, as the client waits
            // for it to begin TLS.
            s->socket->flush();
            s->socket->setSslConfiguration(Tls());
            QObject::connect(s->socket, &QSslSocket::encrypted, s->socket, [s] { s->tls = true; });
            s->socket->startServerEncryption();
        } else if (cmd == "AUTH") {
            if (q->requireTlsForAuth && !s->tls) {
                Say(s, "530 5.7.0 use STARTTLS primeiro");
                return;
            }
            const QList<QByteArray> p = line.split(' ');
            if (p.value(1).toUpper() == "PLAIN") {
                if (CheckPlain(p.value(2))) {
                    q->authenticatedUsers << q->user;
                    Say(s, "235 2.7.0 autenticado");
                } else {
                    Say(s, "535 5.7.8 credenciais invalidas");
                }
            } else if (p.value(1).toUpper() == "LOGIN") {
                s->authStep = 1;
                Say(s, "334 VXNlcm5hbWU6");
            } else {
                Say(s, "504 mecanismo desconhecido");
            }
        } else if (cmd == "MAIL") {
            s->current.from = QString::fromUtf8(line.mid(line.indexOf('<') + 1, line.indexOf('>') - line.indexOf('<') - 1));
            Say(s, "250 2.1.0 ok");
        } else if (cmd == "RCPT") {
            const QString to = QString::fromUtf8(line.mid(line.indexOf('<') + 1, line.indexOf('>') - line.indexOf('<') - 1));
            // An address containing "recusado" is refused and not recorded, while the recipients
            // accepted before it stay, so a test can have one message partly refused.
            if (to.contains(QLatin1String("recusado"))) {
                Say(s, "550 5.1.1 caixa inexistente");
            } else {
                s->current.recipients << to;
                Say(s, "250 2.1.5 ok");
            }
        } else if (cmd == "DATA") {
            s->inData = true;
            Say(s, "354 termine com <CRLF>.<CRLF>");
        } else if (cmd == "QUIT") {
            Say(s, "221 2.0.0 tchau");
            // Closes only after the pending bytes are written, so the 221 still reaches the
            // client.
            s->socket->disconnectFromHost();
        } else {
            Say(s, "500 comando desconhecido");
        }
    }
};

SmtpTestServer::SmtpTestServer() : d(std::make_unique<Impl>())
{
    d->q = this;
    d->server.onIncoming = [this](qintptr h) { d->Incoming(h); };
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SmtpTestServer::~SmtpTestServer() = default;

// Port 0 lets the system pick a free one, so Port() has a usable value only after this returns
// true.
bool SmtpTestServer::Listen() { return d->server.listen(QHostAddress::LocalHost, 0); }

quint16 SmtpTestServer::Port() const { return d->server.serverPort(); }
