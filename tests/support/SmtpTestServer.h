#pragma once
// A tiny SMTP server on 127.0.0.1 for the mail tests: EHLO, STARTTLS or TLS from the
// start, AUTH PLAIN and LOGIN against one user, MAIL/RCPT/DATA; it records the whole
// conversation and the messages it accepted. Runs on the test's thread.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class QTcpServer;

struct SmtpTestMessage {
    QString from;
    QStringList recipients;
    QByteArray data;  // after DATA, dot-stuffing removed, without the final "."
};

class SmtpTestServer {
public:
    SmtpTestServer();
    ~SmtpTestServer();
    bool Listen();
    quint16 Port() const;

    // TLS material; with it the server offers STARTTLS (or speaks TLS at once).
    QString certPem, keyPem;
    bool offerStartTls = false;
    bool implicitTls = false;
    bool requireTlsForAuth = false;
    QString user = QStringLiteral("faturamento@frigorifico.test");
    QString password = QStringLiteral("S3nh@Mail");

    QStringList conversation;  // "C: ..." and "S: ..." as seen by the server
    QList<SmtpTestMessage> messages;
    QStringList authenticatedUsers;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
