// The parts of TIdHTTP shared by its two ways of sending: the request headers, the TLS
// settings (client certificates in PEM or PKCS#12), and the HTTP/1.0 exchange on a
// socket of its own.
#include "platform/net/Http.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QHash>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpSocket>

#include <memory>
#include <mutex>

// ---- headers ------------------------------------------------------------------------

QList<QPair<QString, QString>> TIdHTTP::RequestHeaders(const QByteArray& verb, const QByteArray& payload,
                                                       const QString& contentType, bool sendAuth,
                                                       const QUrl& target) const
{
    // A secret header set for the base server stays with it, whatever address a reply
    // or a caller names.
    const bool sendSecrets = sendAuth && SameServerAsBase(target);
    QList<QPair<QString, QString>> out;
    auto add = [&out](const QString& name, const QString& value) {
        // A line break would end the header and start another of the value's choosing.
        const auto breaks = [](const QString& t) { return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')); };
        // The refusal names the header, itself stripped of line breaks, and leaves the value out,
        // so a token or password cannot reach the error text. As add() throws, one bad header
        // stops the whole request before it is sent.
        if (breaks(name) || breaks(value))
            throw EIdException(QStringLiteral("Cabeçalho HTTP \"%1\" recusado: o valor contém quebra de linha.")
                                   .arg(QString(name).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'))));
        out.append({name, value});
    };
    if (!Request.UserAgent.isEmpty()) add(QStringLiteral("User-Agent"), Request.UserAgent);
    if (!Request.Accept.isEmpty()) add(QStringLiteral("Accept"), Request.Accept);
    if (!Request.AcceptEncoding.isEmpty()) add(QStringLiteral("Accept-Encoding"), Request.AcceptEncoding);
    if (!Request.ContentLanguage.isEmpty()) add(QStringLiteral("Content-Language"), Request.ContentLanguage);
    // POST, PUT and PATCH count as having a body even when the payload is empty. ExecuteHttp10
    // uses the same test for Content-Length, so the two must change together or a request could
    // carry one header without the other.
    const bool hasBody = !payload.isEmpty() || verb == "POST" || verb == "PUT" || verb == "PATCH";
    if (hasBody) {
        // The caller's content type wins over the one in Request. CharSet is appended only if the
        // type names none: "text/xml" with CharSet "utf-8" gives "text/xml; charset=utf-8", while
        // "text/xml; charset=iso-8859-1" stays as it is.
        QString ct = contentType.isEmpty() ? Request.ContentType : contentType;
        if (!Request.CharSet.isEmpty() && !ct.contains(QLatin1String("charset"), Qt::CaseInsensitive))
            ct += QStringLiteral("; charset=") + Request.CharSet;
        if (!ct.isEmpty()) add(QStringLiteral("Content-Type"), ct);
        if (!Request.ContentEncoding.isEmpty()) add(QStringLiteral("Content-Encoding"), Request.ContentEncoding);
    }
    // Credentials of the request go, as the secret headers, only to its base server.
    if (sendSecrets) {
        // Basic wins over the bearer token, and one of user or password is enough for it. With
        // both empty the test fails and a bearer token, if set, is used even though
        // BasicAuthentication is on.
        if (Request.BasicAuthentication && !(Request.Username.isEmpty() && Request.Password.isEmpty())) {
            // User "a" with password "b" is joined as "a:b" and sent as "Basic YTpi". The join is
            // encoded as UTF-8 before base64, so accented characters survive the Latin-1 step
            // below, which sees only base64 letters.
            const QByteArray cred = (Request.Username + QLatin1Char(':') + Request.Password).toUtf8().toBase64();
            add(QStringLiteral("Authorization"), QStringLiteral("Basic ") + QString::fromLatin1(cred));
        } else if (!Request.BearerToken.isEmpty()) {
            add(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + Request.BearerToken);
        }
    }
    // A Cookie among the custom headers is held back here and not added at once, so that it can be
    // merged with the stored cookies into a single Cookie header at the end. If several are set,
    // the last one replaces the others.
    QString cookieLine;
    for (int i = 0; i < Request.CustomHeaders.Count(); ++i) {
        const QString name = Request.CustomHeaders.Names(i);
        if (name.isEmpty()) continue;
        // This test must stay ahead of the Cookie branch: a name that IsSecretHeader accepts is
        // then dropped before its value can reach cookieLine.
        if (!sendSecrets && IsSecretHeader(name)) continue;  // not to another host
        if (name.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0) {
            cookieLine = Request.CustomHeaders.ValueFromIndex(i);
            continue;
        }
        add(name, Request.CustomHeaders.ValueFromIndex(i));
    }
    if (AllowCookies) {
        const QString jar = cookies_.CookieHeaderFor(target);
        if (!jar.isEmpty()) {
            // "a=1" and "a=1;" both join with a stored "b=2" as "a=1; b=2": the separator is added
            // only where the hand-set value does not already end in one.
            if (!cookieLine.isEmpty() && !cookieLine.trimmed().endsWith(QLatin1Char(';'))) cookieLine += QLatin1Char(';');
            cookieLine = cookieLine.isEmpty() ? jar : cookieLine + QLatin1Char(' ') + jar;
        }
    }
    if (!cookieLine.isEmpty()) add(QStringLiteral("Cookie"), cookieLine);
    return out;
}

bool TIdHTTP::SameServerAsBase(const QUrl& target) const
{
    const QString b = BaseURL.trimmed();
    if (b.isEmpty()) return true;
    const QUrl base(b, QUrl::TolerantMode);
    if (!base.isValid() || base.host().isEmpty()) return true;
    const auto portOf = [](const QUrl& u) { return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80); };
    return base.scheme().compare(target.scheme(), Qt::CaseInsensitive) == 0 &&
           base.host().compare(target.host(), Qt::CaseInsensitive) == 0 && portOf(base) == portOf(target);
}

// ---- TLS ----------------------------------------------------------------------------

namespace {

struct TlsPkcs12 {
    // Kept apart from chain, which holds the further certificates of the file. SslConfigurationFor
    // puts the two together again, this one first.
    QSslCertificate certificate;
    QSslKey key;
    QList<QSslCertificate> chain;
};

// The certificate, key and chain of a PKCS#12 file's bytes. The password only opens
// it: it appears in no message.
TlsPkcs12 TlsReadPkcs12(const QByteArray& pfx, const QString& password, const QString& origin)
{
    TlsPkcs12 out;
    // QBuffer needs a pointer to an array it could modify, which the const argument cannot give.
    // The copy shares its data with pfx, so it costs little.
    QByteArray copy = pfx;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // Empty bytes are refused before the import is tried. The two null checks catch a file that
    // opens but lacks a certificate or a key, so a caller that gets a result can use both without
    // checking again.
    if (pfx.isEmpty() || !QSslCertificate::importPkcs12(&buffer, &out.key, &out.certificate, &out.chain, password.toUtf8()) ||
        out.certificate.isNull() || out.key.isNull())
        throw EIdSSLError(QStringLiteral("Não foi possível ler o certificado digital %1: arquivo inválido ou senha incorreta.").arg(origin));
    return out;
}

// Throws if the file cannot be opened. An empty file comes back as an empty array, which
// TlsReadPkcs12 then refuses with its own message.
QByteArray TlsReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EIdSSLError(QStringLiteral("Certificado digital não encontrado: %1").arg(path));
    return f.readAll();
}

TDateTime TlsExpiry(const QDateTime& expira) { return TDateTime::FromQDateTime(expira.toLocalTime()); }

// Every signature checks the certificate's expiry first, and opening a PKCS#12 file is
// most of a small note's signing: the expiry of bytes and a password that opened once is
// kept. The key is a digest of both (nothing of the password or the key is kept); what
// failed to open is not kept, so it fails the same way each time.
QDateTime TlsExpiryDate(const QByteArray& pfx, const QString& password, const QString& origin)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(pfx);
    // The zero byte marks where the file ends and the password starts. Without it, bytes "ab" with
    // password "c" and bytes "a" with password "bc" would both digest "abc" and share one entry.
    // The length is given because a view made from the literal alone would stop at the zero and be
    // empty.
    h.addData(QByteArrayView("\0", 1));
    h.addData(password.toUtf8());
    const QByteArray chave = h.result();
    static std::mutex guarda;
    static QHash<QByteArray, QDateTime> lidas;
    {
        // The lock covers the lookup and, further down, the insert, but not the parsing in
        // between, so a slow file does not hold up other threads. Two threads may then parse the
        // same bytes at once, which is harmless: both insert the same date under the same key.
        const std::lock_guard<std::mutex> g(guarda);
        const auto it = lidas.constFind(chave);
        if (it != lidas.constEnd()) return it.value();
    }
    const QDateTime expira = TlsReadPkcs12(pfx, password, origin).certificate.expiryDate();
    const std::lock_guard<std::mutex> g(guarda);
    // Bounds the table without tracking use: with 64 entries held, the next insert empties it and
    // leaves one. An entry lost this way only costs another parse.
    if (lidas.size() >= 64) lidas.clear();
    lidas.insert(chave, expira);
    return expira;
}

}  // namespace

TDateTime CertificateExpiry(const QByteArray& pfx, const QString& password)
{
    return TlsExpiry(TlsExpiryDate(pfx, password, QStringLiteral("(dados em memória)")));
}

TDateTime CertificateExpiryFromFile(const QString& pfxFile, const QString& password)
{
    // The file is read on every call, and only its parsing is saved. A certificate replaced under
    // the same path therefore has a new digest and is parsed afresh, with no need to clear
    // anything.
    return TlsExpiry(TlsExpiryDate(TlsReadFile(pfxFile), password, QLatin1Char('"') + pfxFile + QLatin1Char('"')));
}

// Builds the settings from Qt's defaults for each call, reading the certificate files again.
// PfxData wins over PfxFile, and either wins over CertFile. Bad files throw EIdSSLError here,
// before a connection is opened. The target serves only for the log line.
QSslConfiguration TIdHTTP::SslConfigurationFor(const QUrl& target) const
{
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    if (!SSLOptions.CAFile.isEmpty()) {
        const auto cas = QSslCertificate::fromPath(SSLOptions.CAFile, QSsl::Pem);
        if (cas.isEmpty())
            throw EIdSSLError(QStringLiteral("Arquivo de certificados confiáveis inválido ou ausente: %1").arg(SSLOptions.CAFile));
        // Adds to the default trusted certificates and does not replace them, so public servers
        // still verify when a private authority is configured.
        cfg.addCaCertificates(cas);
    }
    if (!SSLOptions.PfxFile.isEmpty() || !SSLOptions.PfxData.isEmpty()) {
        const TlsPkcs12 p = SSLOptions.PfxData.isEmpty()
                                ? TlsReadPkcs12(TlsReadFile(SSLOptions.PfxFile), SSLOptions.PfxPassword,
                                                QLatin1Char('"') + SSLOptions.PfxFile + QLatin1Char('"'))
                                : TlsReadPkcs12(SSLOptions.PfxData, SSLOptions.PfxPassword, QStringLiteral("(dados em memória)"));
        cfg.setLocalCertificate(p.certificate);
        cfg.setPrivateKey(p.key);
        // The list must start with the client's own certificate, followed by its issuers, since it
        // takes the place of the single certificate set above.
        if (!p.chain.isEmpty()) cfg.setLocalCertificateChain(QList<QSslCertificate>{p.certificate} + p.chain);
    } else if (!SSLOptions.CertFile.isEmpty()) {
        const auto certs = QSslCertificate::fromPath(SSLOptions.CertFile, QSsl::Pem);
        // With no KeyFile, the key is looked for in CertFile itself, as one PEM file can hold
        // both.
        QFile kf(SSLOptions.KeyFile.isEmpty() ? SSLOptions.CertFile : SSLOptions.KeyFile);
        if (certs.isEmpty() || !kf.open(QIODevice::ReadOnly))
            throw EIdSSLError(QStringLiteral("Certificado do cliente inválido ou ausente: %1").arg(SSLOptions.CertFile));
        // Only an RSA private key in PEM form is read. Another kind, or a wrong KeyPassword,
        // leaves the key null and ends in the error below.
        QSslKey key(&kf, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, SSLOptions.KeyPassword.toUtf8());
        if (key.isNull())
            throw EIdSSLError(QStringLiteral("Chave do certificado do cliente inválida: %1").arg(kf.fileName()));
        // The first certificate in the file is the one presented, so the client's own must come
        // before any issuer.
        cfg.setLocalCertificate(certs.first());
        cfg.setPrivateKey(key);
    }
    if (!SSLOptions.VerifyPeer) {
        cfg.setPeerVerifyMode(QSslSocket::VerifyNone);
        Log(QStringLiteral("TLS: verificação do certificado do servidor DESLIGADA para %1 (configuração explícita)").arg(target.host()));
    } else {
        cfg.setPeerVerifyMode(QSslSocket::VerifyPeer);
    }
    return cfg;
}

// ---- HTTP/1.0 -----------------------------------------------------------------------

namespace {

// For `text/html; charset="UTF-8"` the second part is trimmed, the 8 characters of "charset=" are
// cut and the quotes removed, giving UTF-8. The first charset found wins; with none the result is
// an empty string.
QString Http10Charset(const QString& contentType)
{
    for (const QString& part : contentType.split(QLatin1Char(';'))) {
        const QString p = part.trimmed();
        if (p.startsWith(QLatin1String("charset="), Qt::CaseInsensitive)) return p.mid(8).remove(QLatin1Char('"')).trimmed();
    }
    return QString();
}

// A missing or unlisted charset is read as UTF-8. This text goes only into the protocol exception;
// a successful call returns the raw bytes.
QString Http10BodyText(const QByteArray& body, const QString& contentType)
{
    const QString cs = Http10Charset(contentType).toLower();
    if (cs == QLatin1String("iso-8859-1") || cs == QLatin1String("latin1") || cs == QLatin1String("us-ascii"))
        return QString::fromLatin1(body);
    return QString::fromUtf8(body);
}

// Chunked bodies from servers that answer a 1.0 request in 1.1 form anyway.
bool Http10Dechunk(const QByteArray& raw, QByteArray& out)
{
    out.clear();
    // This is the start of the next size line. For "4\r\nWiki\r\n0\r\n\r\n" it goes from 0 to 3,
    // "Wiki" is copied, it moves on to 9, and the size 0 read there ends the body. Data that runs
    // out before that zero chunk returns false, and out may then hold part of the body.
    qsizetype at = 0;
    for (;;) {
        const qsizetype eol = raw.indexOf("\r\n", at);
        if (eol < 0) return false;
        bool ok = false;
        // The size is hexadecimal and may be followed by an extension after a semicolon: "1a;x=y"
        // is read as 26.
        const qsizetype size = raw.mid(at, eol - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0) return false;
        at = eol + 2;
        if (size == 0) return true;
        // Compared with what remains, never added first: a huge size must not wrap around.
        if (size > raw.size() - at || raw.size() - at - size < 2) return false;
        out += raw.mid(at, size);
        // Skips the data and the line break behind it. The check above made sure that both are
        // present, so this never passes the end of raw.
        at += size + 2;
    }
}

}  // namespace

// Sends one request and waits in a local event loop. The socket and timer handlers only set flags
// and quit the loop; what happened is judged after it returns, and exceptions are thrown there,
// never from inside a handler.
QByteArray TIdHTTP::ExecuteHttp10(const QByteArray& verb, const QUrl& target, const QByteArray& payload,
                                  const QString& contentType)
{
    const bool https = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const quint16 port = static_cast<quint16>(target.port(https ? 443 : 80));
    const int connectMs = ConnectTimeout > 0 ? ConnectTimeout : DefaultConnectTimeout;
    const int readMs = ReadTimeout > 0 ? ReadTimeout : DefaultReadTimeout;
    // Cleared before anything below can throw, so a failed request does not leave the previous
    // reply in place.
    Response = TIdHTTPResponse();
    if (!ProxyServer.trimmed().isEmpty())
        throw EIdException(QStringLiteral("Requisições HTTP/1.0 não passam por proxy (%1).").arg(RedactUrl(target)));

    QByteArray head = verb + ' ' + target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.path().isEmpty()) head = verb + " /" + (target.hasQuery() ? "?" + target.query(QUrl::FullyEncoded).toLatin1() : QByteArray());
    head += " HTTP/1.0\r\n";
    QString host = target.host();
    // port() is -1 when the URL names none, and the Host header then leaves the port out.
    if (target.port() > 0) host += QLatin1Char(':') + QString::number(target.port());
    head += "Host: " + host.toUtf8() + "\r\n";
    QStringList logHeaders;
    for (const auto& [name, value] : RequestHeaders(verb, payload, contentType, true, target)) {
        head += name.toLatin1() + ": " + value.toUtf8() + "\r\n";
        logHeaders << RedactHeader(name, value);
    }
    const bool hasBody = !payload.isEmpty() || verb == "POST" || verb == "PUT" || verb == "PATCH";
    // An empty POST still announces "Content-Length: 0", so the server need not guess whether a
    // body follows.
    if (hasBody) head += "Content-Length: " + QByteArray::number(payload.size()) + "\r\n";
    head += "\r\n";

    Log(QStringLiteral("HTTP/1.0 %1 %2").arg(QString::fromLatin1(verb), RedactUrl(target)));
    for (const QString& h : logHeaders) Log(QStringLiteral("  ") + h);

    // Declared before the loop so that it is destroyed after it. The handlers are connected with
    // the loop as context, so they are cut off first and cannot touch dead locals while the socket
    // closes. ssl is a second, non-owning pointer to the same object and stays null for plain
    // HTTP.
    std::unique_ptr<QTcpSocket> socket;
    QSslSocket* ssl = nullptr;
    if (https) {
        auto s = std::make_unique<QSslSocket>();
        s->setSslConfiguration(SslConfigurationFor(target));
        s->setPeerVerifyName(target.host());
        ssl = s.get();
        socket = std::move(s);
    } else {
        socket = std::make_unique<QTcpSocket>();
    }
    // Overrides any proxy set for the whole application, which would otherwise apply to this
    // socket.
    socket->setProxy(QNetworkProxy::NoProxy);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // reading turns true once the request is written. It decides whether a timeout counts as
    // connect or read, and whether a close by the server is a failure or the end of the reply.
    bool timedOut = false, reading = false, finished = false;
    QAbstractSocket::SocketError failure = QAbstractSocket::UnknownSocketError;
    bool failed = false;
    QList<QSslError> sslErrors;
    QByteArray received;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // The same total deadline and size cap as every other request.
    const qint64 maxBytes = MaxResponseSize > 0 ? MaxResponseSize : DefaultMaxResponseSize;
    bool pastDeadline = false, tooLarge = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        pastDeadline = true;
        loop.quit();
    });
    auto send = [&] {
        reading = true;
        // The one timer changes roles here: until now it limited connecting, including the TLS
        // handshake, and from now on it limits silence, restarting with each arrival. A server
        // that sends a byte now and then never trips it, which is why the separate deadline is
        // needed.
        timer.start(readMs);
        socket->write(head + payload);
    };
    if (ssl) {
        // Waits for encrypted and not for connected, so the request is written only after the
        // handshake has succeeded.
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, send);
        QObject::connect(ssl, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errs) {
            // Kept for the exception text. Unless ignoreSslErrors is called within this handler,
            // the socket drops the connection when it returns.
            sslErrors = errs;
            if (!SSLOptions.VerifyPeer) ssl->ignoreSslErrors();
        });
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, send);
    }
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, [&] {
        received += socket->readAll();
        // Counts the raw bytes, headers and chunk framing included. With a limit of 1000000,
        // reading stops once more than 1065536 bytes have arrived.
        if (received.size() > maxBytes + 65536) {   // the body, plus room for the headers
            tooLarge = true;
            loop.quit();
        }
        timer.start(readMs);
    });
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
        // Takes the bytes still in the buffer at the close. The close is what ends a reply;
        // Content-Length does not stop the reading and is checked only afterwards.
        received += socket->readAll();
        finished = true;
        loop.quit();
    });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
        // Qt reports this error before disconnected, so returning leaves the ending to that
        // handler. Before the request is written, the same close counts as a failure.
        if (e == QAbstractSocket::RemoteHostClosedError && reading) return;  // the end of a 1.0 reply
        failed = true;
        failure = e;
        loop.quit();
    });
    timer.start(connectMs);
    deadline.start(Deadline > 0 ? Deadline : DefaultDeadline);
    if (ssl)
        ssl->connectToHostEncrypted(target.host(), port);
    else
        socket->connectToHost(target.host(), port);
    // A connection can fail within the connect call itself. Its quit() would come before exec()
    // and be lost, and the loop would wait for a timer, hence the test. User input is held back
    // meanwhile, but other timers and sockets are still served, so other code may run during the
    // wait.
    if (!finished && !failed) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    deadline.stop();
    lastUrl_ = target;
    socket->abort();
    if (tooLarge)
        throw EIdException(QStringLiteral("A resposta de %1 excede o limite de %2 bytes.").arg(target.host()).arg(maxBytes));
    if (pastDeadline && !timedOut) throw EIdReadTimeout(QStringLiteral("Read timed out."));

    if (timedOut) {
        Log(QStringLiteral("HTTP/1.0 %1 %2: tempo esgotado").arg(QString::fromLatin1(verb), RedactUrl(target)));
        if (reading) throw EIdReadTimeout(QStringLiteral("Read timed out."));
        throw EIdConnectTimeout(QStringLiteral("Connect timed out."));
    }
    // An error after the complete headers is not thrown here: the reply is parsed, and the length
    // or chunk checks decide. With 10 bytes announced and 4 received, it ends as an incomplete
    // reply.
    if (failed && !(reading && received.contains("\r\n\r\n"))) {
        Log(QStringLiteral("HTTP/1.0 %1 %2: falha de conexão (%3)").arg(QString::fromLatin1(verb), RedactUrl(target)).arg(int(failure)));
        // With no certificate errors collected, a failed handshake is explained by the socket's
        // own text.
        if (https && (!sslErrors.isEmpty() || failure == QAbstractSocket::SslHandshakeFailedError)) {
            QStringList why;
            for (const QSslError& e : sslErrors) why << e.errorString();
            if (why.isEmpty()) why << socket->errorString();
            throw EIdSSLError(QStringLiteral("Falha na conexão segura com %1: o certificado do servidor foi recusado (%2).")
                                  .arg(target.host(), why.join(QStringLiteral("; "))));
        }
        // These cases carry a fixed number, so callers can tell them apart without reading the
        // text. A close by the server gets this far only if it came before the request was
        // written, as the error handler ignores later ones.
        switch (failure) {
        case QAbstractSocket::ConnectionRefusedError: throw EIdSocketError(10061, QStringLiteral("Connection refused."));
        case QAbstractSocket::HostNotFoundError: throw EIdSocketError(11001, QStringLiteral("Host not found."));
        case QAbstractSocket::RemoteHostClosedError: throw EIdSocketError(10054, QStringLiteral("Connection reset by peer."));
        default:
            throw EIdException(QStringLiteral("Falha na requisição HTTP a %1: %2").arg(target.host(), socket->errorString()));
        }
    }

    const qsizetype headerEnd = received.indexOf("\r\n\r\n");
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // Without a header end the list holds one empty line, and the status check below rejects it.
    const QList<QByteArray> lines = received.left(headerEnd < 0 ? 0 : headerEnd).split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    bool codeOk = false;
    // "HTTP/1.1 200 OK" yields 200. Any HTTP version is accepted, and ResponseText keeps the whole
    // line, not just the words after the code.
    const int code = status.value(1).toInt(&codeOk);
    if (headerEnd < 0 || !status.value(0).startsWith("HTTP/") || !codeOk)
        throw EIdException(QStringLiteral("Resposta HTTP inválida de %1.").arg(target.host()));
    Response.ResponseCode = code;
    Response.ResponseText = QString::fromLatin1(lines.value(0).trimmed());
    QList<QByteArray> setCookies;
    qint64 contentLength = -1;
    bool chunked = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray l = lines[i].trimmed();
        const qsizetype c = l.indexOf(':');
        // Passes over lines with no colon or with nothing before it. Repeated headers all go into
        // RawHeaders and every Set-Cookie is kept, but for the type and the length the last one
        // counts.
        if (c <= 0) continue;
        const QByteArray name = l.left(c).trimmed();
        const QByteArray value = l.mid(c + 1).trimmed();
        Response.RawHeaders.Add(QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromUtf8(value));
        if (name.compare("set-cookie", Qt::CaseInsensitive) == 0) setCookies << value;
        else if (name.compare("content-type", Qt::CaseInsensitive) == 0) Response.ContentType = QString::fromLatin1(value);
        else if (name.compare("content-length", Qt::CaseInsensitive) == 0) contentLength = value.toLongLong();
        else if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0) chunked = value.toLower().contains("chunked");
    }
    QByteArray body = received.mid(headerEnd + 4);
    // Chunked framing is tested first, so a Content-Length sent along with it does not cut the
    // body.
    if (chunked) {
        QByteArray plain;
        if (!Http10Dechunk(body, plain)) throw EIdException(QStringLiteral("Resposta HTTP incompleta de %1.").arg(target.host()));
        body = plain;
    } else if (contentLength >= 0) {
        // With 10 bytes announced, 8 received is an error and 12 is cut to 10. A length of -1
        // means that none was announced, and everything up to the close is the body.
        if (body.size() < contentLength) throw EIdException(QStringLiteral("Resposta HTTP incompleta de %1.").arg(target.host()));
        body.truncate(contentLength);
    }
    Response.Body = body;
    Response.ContentLength = contentLength >= 0 ? contentLength : body.size();
    Response.FinalUrl = target;
    // Stored before the status is judged, so cookies set by a redirect or an error reply are kept
    // although the call then throws.
    if (AllowCookies) cookies_.StoreFromResponse(target, setCookies);
    Log(QStringLiteral("HTTP/1.0 %1 %2 -> %3 (%4 bytes)")
            .arg(QString::fromLatin1(verb), RedactUrl(target), Response.ResponseText)
            .arg(Response.Body.size()));
    // Redirects are not followed here: the caller gets them as an exception with the code.
    // Response is already filled in, so its headers, such as Location, can still be read. Other
    // codes below 400, such as 304, return normally.
    if (code >= 400 || code == 301 || code == 302 || code == 303 || code == 307 || code == 308)
        throw EIdHTTPProtocolException(code, Response.ResponseText, Http10BodyText(Response.Body, Response.ContentType));
    return Response.Body;
}
