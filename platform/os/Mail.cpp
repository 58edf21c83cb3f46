/*
 * Turns a message into MIME bytes, delivers them in one SMTP conversation and wraps that delivery
 * in a call that returns a number instead of throwing. Send checks the recipients and builds the
 * bytes before it opens a socket, then goes through connection, greeting, optional STARTTLS,
 * login, envelope and data, in that order. A Conversation object owns the socket, matches each
 * command to its reply and writes the transcript; any failure leaves as EMailError, and unwinding
 * destroys the socket with it. Enviar fills a client and a message from plain arguments, repeats
 * Send when it fails and keeps the last reason in process-wide state, next to the log hook and the
 * plain-login switch.
 */
#include "platform/os/Mail.h"
#include "platform/os/Files.h"

#include <QtCore/QDateTime>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSysInfo>
#include <QtCore/QTimer>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

namespace {

// The static inside the function is built at first use, so the hook can be set during start-up of
// other units without depending on initialisation order. LastError and EnviarPlainAuth work the
// same way.
MailLogHook& LogHook()
{
    static MailLogHook hook;
    return hook;
}

QString& LastError()
{
    static QString e;
    return e;
}

// Guards header values: a CR or LF inside one would end the header and let the rest of the text
// become header lines of its own.
bool HasLineBreak(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

// Printable ASCII goes out unchanged; one character outside 0x20 to 0x7E, a tab included, makes
// the whole text a Base64 encoded word. "ção" is the UTF-8 bytes C3 A7 C3 A3 6F and becomes
// "=?UTF-8?B?w6fDo28=?=".
QByteArray EncodeWord(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x7F || c.unicode() < 0x20) ascii = false;
    if (ascii) return text.toLatin1();
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

// Cuts the Base64 text at 76 characters, the MIME line limit, and ends every line, the last one
// too, with CRLF. 100 bytes give 136 characters: a line of 76 and one of 60, 140 bytes with the
// line ends. Empty data gives an empty result.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (int i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

QString CheckedAddress(const QString& a)
{
    const QString t = a.trimmed();
    if (t.isEmpty() || HasLineBreak(t) || t.contains(QLatin1Char('<')) || t.contains(QLatin1Char('>')) ||
        t.contains(QLatin1Char(' ')) || !t.contains(QLatin1Char('@')))
        throw EMailError(QStringLiteral("Endereço de e-mail inválido: \"%1\"").arg(t));
    return t;
}

QByteArray AddressList(const QStringList& list)
{
    QStringList out;
    for (const QString& a : list) out << CheckedAddress(a);
    return out.join(QStringLiteral(", ")).toLatin1();
}

// Every part body is Base64, whose alphabet has no "_", so a separator holding "=_nf_" cannot turn
// up inside a part; the random number and the clock keep separators of different messages apart.
QByteArray Boundary()
{
    return "=_nf_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
           QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36);
}

// Line-oriented SMTP conversation over one socket, waiting in a local event loop.
class Conversation {
public:
    // Keeps references, so the client, the transcript and the log function must outlive this
    // object. The log argument has to be a std::function of exactly this type: anything converted
    // to it would be a temporary, gone when the constructor returns.
    Conversation(TSmtpClient& c, QStringList& transcript, const std::function<void(const QString&)>& log)
        : c_(c), transcript_(transcript), log_(log) {}

    QSslSocket socket;

    // Everything put in the transcript passes here and is also handed to the log, so a secret must
    // be masked before this call.
    void Record(const QString& line)
    {
        transcript_ << line;
        if (log_) log_(line);
    }

    // Runs a nested event loop until done() holds, returning false on time-out or on a closed
    // socket that leaves done() unmet. One deadline covers the whole wait, not each arriving
    // packet. done() is called several times per round, so it must tolerate repetition.
    bool WaitFor(const std::function<bool()>& done)
    {
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.start(c_.TimeoutMs > 0 ? c_.TimeoutMs : 30000);
        while (!done()) {
            if (!deadline.isActive()) return false;
            // A closed socket sends no more signals, so waiting on would only burn the deadline.
            // Unread bytes are still let through, because a server may send its last reply and
            // close at once.
            if (socket.state() == QAbstractSocket::UnconnectedState && !socket.bytesAvailable()) return done();
            QEventLoop loop;
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&socket, &QSslSocket::readyRead, &loop, &QEventLoop::quit);
            QObject::connect(&socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
            QObject::connect(&socket, &QSslSocket::connected, &loop, &QEventLoop::quit);
            QObject::connect(&socket, &QSslSocket::disconnected, &loop, &QEventLoop::quit);
            QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, &QEventLoop::quit);
            QObject::connect(&socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), &loop, &QEventLoop::quit);
            // Tested again once the signals are connected, so that a condition already met does
            // not enter the loop and wait for a signal that has already been sent.
            if (done()) break;
            // User input stays queued during the wait, so a click cannot start another action in
            // the middle of a send; timers and other events still run and may call back into the
            // program.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            buffer_ += socket.readAll();
        }
        return true;
    }

    // Prefers the certificate errors collected in the handshake and falls back to the socket's
    // general error text when there are none.
    QString TlsFailure() const
    {
        QStringList why;
        for (const QSslError& e : socket.sslHandshakeErrors()) why << e.errorString();
        if (why.isEmpty()) why << socket.errorString();
        return QStringLiteral("Falha na conexão segura com o servidor de e-mail %1: o certificado foi recusado (%2).")
            .arg(c_.Host, why.join(QStringLiteral("; ")));
    }

    // One reply: its code and its lines (multi-line replies "250-..." joined).
    int Read(QStringList* lines = nullptr)
    {
        QStringList got;
        int code = -1;
        // Takes complete lines off the buffer until one closes the reply; half a line stays there
        // for the next round. "250-SIZE" has a hyphen in fourth place and continues, "250 OK" or a
        // bare "250" ends the reply with code 250. Text that does not start with a number gives
        // code 0, which Expect refuses.
        const bool ok = WaitFor([&] {
            buffer_ += socket.readAll();
            for (;;) {
                const int nl = buffer_.indexOf("\r\n");
                if (nl < 0) return false;
                const QString line = QString::fromUtf8(buffer_.left(nl));
                buffer_.remove(0, nl + 2);
                Record(QStringLiteral("S: ") + line);
                got << line;
                if (line.size() < 4 || line[3] != QLatin1Char('-')) {
                    code = line.left(3).toInt();
                    return true;
                }
            }
        });
        // A failed wait with the socket still open is a time-out. With the socket closed, code is
        // still -1 and the checks below report a refused certificate or a closed connection
        // instead.
        if (!ok && socket.state() != QAbstractSocket::UnconnectedState)
            throw EMailError(QStringLiteral("Tempo esgotado esperando resposta do servidor de e-mail %1.").arg(c_.Host));
        if (code < 0) {
            if (!socket.sslHandshakeErrors().isEmpty()) throw EMailError(TlsFailure());
            throw EMailError(QStringLiteral("O servidor de e-mail %1 encerrou a conexão.").arg(c_.Host));
        }
        if (lines) *lines = got;
        last_ = got.join(QLatin1Char(' '));
        return code;
    }

    // Sends one line and blocks for its reply, so commands are never pipelined. When shown is
    // given it replaces the line in the transcript and log, while the real line goes to the
    // server; commands carrying credentials must pass it.
    int Command(const QString& line, const QString& shown = QString(), QStringList* lines = nullptr)
    {
        Record(QStringLiteral("C: ") + (shown.isEmpty() ? line : shown));
        socket.write(line.toUtf8() + "\r\n");
        return Read(lines);
    }

    // Compares only the first digit: with 250 wanted, 251 passes and 550 throws. The message
    // quotes last_, so call it right after the Read or Command that produced the code.
    void Expect(int code, int wanted, const QString& what)
    {
        if (code / 100 != wanted / 100)
            throw EMailError(QStringLiteral("O servidor de e-mail recusou %1: %2").arg(what, last_), code);
    }

    const QString& LastReply() const { return last_; }

private:
    TSmtpClient& c_;
    QStringList& transcript_;
    const std::function<void(const QString&)>& log_;
    // Bytes received but not yet taken as lines; they survive between calls, since one packet may
    // hold the end of one reply and the start of the next.
    QByteArray buffer_;
    QString last_;
};

// Skips the first line, which is the server's greeting, and drops the four characters of code and
// separator: "250-StartTls" becomes "STARTTLS". Upper case lets callers compare directly. An empty
// list gives no extensions.
QStringList Extensions(const QStringList& ehloLines)
{
    QStringList ext;
    for (int i = 1; i < ehloLines.size(); ++i) ext << ehloLines[i].mid(4).trimmed().toUpper();
    return ext;
}

}  // namespace

void SetMailLogHook(MailLogHook hook) { LogHook() = std::move(hook); }

// Splits at every comma or semicolon with no regard for quotes, so entries must be bare addresses;
// a display name holding a comma would be cut in two.
QStringList SplitMailAddresses(const QString& list)
{
    QString t = list;
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    QStringList out;
    for (const QString& a : t.split(QLatin1Char(';')))
        if (!a.trimmed().isEmpty()) out << a.trimmed();
    return out;
}

// Headers are joined first, then either the text part alone or a multipart body. Bcc is
// deliberately absent from the headers: those recipients exist only in the RCPT commands of Send,
// and writing them here would show them to everybody.
QByteArray BuildMimeMessage(const TMailMessage& m)
{
    if (HasLineBreak(m.Subject) || HasLineBreak(m.FromName))
        throw EMailError(QStringLiteral("Assunto ou nome do remetente com quebra de linha."));
    const QString from = CheckedAddress(m.From);
    QByteArray h;
    h += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    h += "From: " + (m.FromName.trimmed().isEmpty() ? QByteArray() : EncodeWord(m.FromName.trimmed()) + " ") + "<" +
         from.toLatin1() + ">\r\n";
    if (!m.To.isEmpty()) h += "To: " + AddressList(m.To) + "\r\n";
    if (!m.Cc.isEmpty()) h += "Cc: " + AddressList(m.Cc) + "\r\n";
    if (!m.ReplyTo.trimmed().isEmpty()) h += "Reply-To: " + CheckedAddress(m.ReplyTo).toLatin1() + "\r\n";
    if (m.ReadReceipt) h += "Disposition-Notification-To: <" + from.toLatin1() + ">\r\n";
    h += "Subject: " + EncodeWord(m.Subject) + "\r\n";
    const QString host = from.section(QLatin1Char('@'), 1);
    h += "Message-ID: <" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "." +
         QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "@" + host.toLatin1() + ">\r\n";
    h += "MIME-Version: 1.0\r\n";
    const QString type = m.ContentType.trimmed().isEmpty() ? QStringLiteral("text/plain") : m.ContentType.trimmed();
    if (HasLineBreak(type)) throw EMailError(QStringLiteral("Tipo de conteúdo inválido."));
    QString body = m.Body;
    // Brings every line end to LF before going to CRLF. "a\r\nb\rc" becomes "a\nb\nc" and then
    // "a\r\nb\r\nc"; replacing each character directly would double the existing CRLF pairs.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The charset is appended here, so ContentType must come without one. This block starts with
    // headers: without attachments they simply continue the main headers, and with attachments
    // they open the first part.
    const QByteArray textPart = "Content-Type: " + type.toLatin1() + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                                Base64Lines(body.toUtf8());
    if (m.Attachments.isEmpty()) return h + textPart;

    const QByteArray b = Boundary();
    QByteArray out = h + "Content-Type: multipart/mixed; boundary=\"" + b + "\"\r\n\r\nThis is a multi-part message in MIME format.\r\n";
    out += "--" + b + "\r\n" + textPart;
    QMimeDatabase mimes;
    for (const TMailAttachment& a : m.Attachments) {
        QByteArray data = a.Data;
        QString name = a.Name;
        // A file path takes precedence over Data, and the file is read at this moment, so a failed
        // read leaves as an exception before Send connects.
        if (!a.FileName.isEmpty()) {
            data = ReadFileBytes(a.FileName);
            if (name.isEmpty()) name = ExtractFileName(a.FileName);
        }
        if (name.isEmpty()) name = QStringLiteral("anexo");
        // The name goes between double quotes in two headers; a quote inside it would end the
        // value early.
        if (HasLineBreak(name) || name.contains(QLatin1Char('"')))
            throw EMailError(QStringLiteral("Nome de anexo inválido: %1").arg(name));
        QString ctype = a.ContentType;
        if (ctype.isEmpty()) {
            // Matches by extension only, so the name need not exist on disk. An unknown extension
            // yields the database's default type, written as application/octet-stream.
            const auto t = mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
            ctype = t.isDefault() ? QStringLiteral("application/octet-stream") : t.name();
        }
        const QByteArray encName = EncodeWord(name);
        out += "--" + b + "\r\nContent-Type: " + ctype.toLatin1() + "; name=\"" + encName +
               "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + encName + "\"\r\n\r\n" +
               Base64Lines(data);
    }
    out += "--" + b + "--\r\n";
    return out;
}

void TSmtpClient::Send(const TMailMessage& message)
{
    // Cleared first, so the transcript and the rejected list describe the latest call even when it
    // fails on a check below.
    transcript_.clear();
    rejected_.clear();
    if (Host.trimmed().isEmpty()) throw EMailError(QStringLiteral("Servidor de e-mail (SMTP) não configurado."));
    // To, Cc and Bcc become one envelope list with no removal of duplicates: an address in both To
    // and Cc gets two RCPT commands.
    QStringList recipients = message.To + message.Cc + message.Bcc;
    for (QString& r : recipients) r = CheckedAddress(r);
    if (recipients.isEmpty()) throw EMailError(QStringLiteral("Nenhum destinatário informado para o e-mail."));
    const QByteArray data = BuildMimeMessage(message);

    Conversation conv(*this, transcript_, OnLog);
    QSslConfiguration cfg = QSslConfiguration::defaultConfiguration();
    if (!CAFile.isEmpty()) {
        // These certificates are added to the system's defaults and do not replace them. A file
        // that yields none stops the send, rather than failing later as an unexplained certificate
        // refusal.
        const auto cas = QSslCertificate::fromPath(CAFile, QSsl::Pem);
        if (cas.isEmpty()) throw EMailError(QStringLiteral("Arquivo de certificados confiáveis inválido ou ausente: %1").arg(CAFile));
        cfg.addCaCertificates(cas);
    }
    cfg.setPeerVerifyMode(VerifyPeer ? QSslSocket::VerifyPeer : QSslSocket::VerifyNone);
    if (!VerifyPeer) conv.Record(QStringLiteral("TLS: verificação do certificado do servidor DESLIGADA para %1 (configuração explícita)").arg(Host));
    conv.socket.setSslConfiguration(cfg);
    // Sets the name the server's certificate is checked against, for implicit TLS and STARTTLS
    // alike.
    conv.socket.setPeerVerifyName(Host.trimmed());

    // Zero or a negative Port means the usual one: 465 for implicit TLS, 25 otherwise.
    const quint16 port = quint16(Port > 0 ? Port : (Security == TSmtpSecurity::ImplicitTls ? 465 : 25));
    bool tls = false;
    if (Security == TSmtpSecurity::ImplicitTls) {
        conv.socket.connectToHostEncrypted(Host.trimmed(), port);
        // The wait also ends when the socket drops, so a refused connection is reported at once
        // instead of at the deadline; the second test then tells success from failure.
        if (!conv.WaitFor([&] { return conv.socket.isEncrypted() || conv.socket.state() == QAbstractSocket::UnconnectedState; }) ||
            !conv.socket.isEncrypted()) {
            if (!conv.socket.sslHandshakeErrors().isEmpty()) throw EMailError(conv.TlsFailure());
            throw EMailError(QStringLiteral("Não foi possível conectar ao servidor de e-mail %1:%2 (%3).")
                                 .arg(Host).arg(port).arg(conv.socket.errorString()));
        }
        tls = true;
    } else {
        conv.socket.connectToHost(Host.trimmed(), port);
        if (!conv.WaitFor([&] { return conv.socket.state() == QAbstractSocket::ConnectedState || conv.socket.state() == QAbstractSocket::UnconnectedState; }) ||
            conv.socket.state() != QAbstractSocket::ConnectedState)
            throw EMailError(QStringLiteral("Não foi possível conectar ao servidor de e-mail %1:%2 (%3).")
                                 .arg(Host).arg(port).arg(conv.socket.errorString()));
    }

    // The server speaks first in SMTP: its banner must be read before EHLO, or each later command
    // would be paired with the reply to the one before.
    conv.Expect(conv.Read(), 220, QStringLiteral("a conexão"));
    const QString helo = HeloName.isEmpty() ? (QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName()) : HeloName;
    QStringList ehlo;
    // Tries EHLO, then plain HELO for servers that refuse it. The list is emptied after HELO
    // because it still holds the lines of the refused EHLO, which Extensions would take for
    // offers.
    auto greet = [&] {
        int code = conv.Command(QStringLiteral("EHLO ") + helo, QString(), &ehlo);
        if (code / 100 != 2) {
            code = conv.Command(QStringLiteral("HELO ") + helo);
            conv.Expect(code, 250, QStringLiteral("a saudação"));
            ehlo.clear();
        }
    };
    greet();
    QStringList ext = Extensions(ehlo);
    const bool offersTls = ext.contains(QStringLiteral("STARTTLS"));
    // StartTls enters even without an offer, so that the next line can refuse it;
    // StartTlsIfAvailable enters only with one and otherwise continues in plain text; None never
    // upgrades.
    if (!tls && (Security == TSmtpSecurity::StartTls || (Security == TSmtpSecurity::StartTlsIfAvailable && offersTls))) {
        if (!offersTls) throw EMailError(QStringLiteral("O servidor de e-mail %1 não oferece conexão segura (STARTTLS).").arg(Host));
        conv.Expect(conv.Command(QStringLiteral("STARTTLS")), 220, QStringLiteral("a conexão segura"));
        conv.socket.startClientEncryption();
        if (!conv.WaitFor([&] { return conv.socket.isEncrypted() || conv.socket.state() == QAbstractSocket::UnconnectedState || !conv.socket.sslHandshakeErrors().isEmpty(); }) ||
            !conv.socket.isEncrypted())
            throw EMailError(conv.TlsFailure());
        tls = true;
        // SMTP starts over after the TLS handshake, and the extension list may differ, as many
        // servers announce AUTH only once encrypted. The earlier list must not be used for the
        // login below.
        greet();
        ext = Extensions(ehlo);
    }

    // An empty Username skips the login altogether, whatever Auth says.
    if (Auth != TSmtpAuth::None && !Username.isEmpty()) {
        QString methods;
        // Accepts "AUTH PLAIN LOGIN" and the older "AUTH=LOGIN" form; mid(5) drops the word and
        // its separator, leaving "PLAIN LOGIN" or "LOGIN". The trailing space keeps methods from
        // several lines apart.
        for (const QString& e : ext)
            if (e.startsWith(QLatin1String("AUTH")) && (e.size() == 4 || e[4] == QLatin1Char(' ') || e[4] == QLatin1Char('='))) methods += e.mid(5) + QLatin1Char(' ');
        const QStringList offered = methods.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TSmtpAuth method = Auth;
        // Auto prefers PLAIN to LOGIN and needs one of them offered. A method set explicitly is
        // tried even when the server did not list it.
        if (method == TSmtpAuth::Auto) {
            if (offered.contains(QStringLiteral("PLAIN"))) method = TSmtpAuth::Plain;
            else if (offered.contains(QStringLiteral("LOGIN"))) method = TSmtpAuth::Login;
            else throw EMailError(QStringLiteral("O servidor de e-mail %1 não aceita autenticação por usuário e senha.").arg(Host));
        }
        // Must stay ahead of both AUTH branches, since either one sends the password merely
        // Base64-encoded, which anyone can decode.
        if (!tls && !AllowPlainAuth)
            throw EMailError(QStringLiteral("O servidor de e-mail %1 não oferece conexão segura (STARTTLS): "
                                            "a senha não é enviada sem ela.").arg(Host));
        if (!tls) conv.Record(QStringLiteral("Aviso: autenticação sem conexão segura em %1").arg(Host));
        int code;
        if (method == TSmtpAuth::Plain) {
            // PLAIN is an empty identity, the user and the password separated by zero bytes: user
            // "a" with password "b" is 00 61 00 62, sent as "AGEAYg==".
            const QByteArray token = (QByteArray(1, '\0') + Username.toUtf8() + QByteArray(1, '\0') + Password.toUtf8()).toBase64();
            code = conv.Command(QStringLiteral("AUTH PLAIN ") + QString::fromLatin1(token), QStringLiteral("AUTH PLAIN ***"));
        } else {
            code = conv.Command(QStringLiteral("AUTH LOGIN"));
            // LOGIN asks for the user and then the password, each with 334. Any other code skips
            // the remaining steps and reaches the check below, so the password is not sent after a
            // refused user.
            if (code == 334) code = conv.Command(QString::fromLatin1(Username.toUtf8().toBase64()), QStringLiteral("***"));
            if (code == 334) code = conv.Command(QString::fromLatin1(Password.toUtf8().toBase64()), QStringLiteral("***"));
        }
        if (code != 235) throw EMailError(QStringLiteral("Falha na autenticação no servidor de e-mail: %1").arg(conv.LastReply()), code);
    }

    conv.Expect(conv.Command(QStringLiteral("MAIL FROM:<%1>").arg(CheckedAddress(message.From))), 250, QStringLiteral("o remetente"));
    int accepted = 0;
    // One refused recipient does not stop the others: it goes to rejected_ and the message is sent
    // to the rest. Callers that need every delivery must look at RejectedRecipients() even when
    // Send returns normally.
    for (const QString& r : recipients) {
        const int code = conv.Command(QStringLiteral("RCPT TO:<%1>").arg(r));
        if (code / 100 == 2)
            ++accepted;
        else
            rejected_ << r;
    }
    if (accepted == 0)
        throw EMailError(QStringLiteral("O servidor de e-mail recusou todos os destinatários: %1").arg(rejected_.join(QStringLiteral(", "))));
    conv.Expect(conv.Command(QStringLiteral("DATA")), 354, QStringLiteral("a mensagem"));
    QByteArray stuffed;
    stuffed.reserve(data.size() + 16);
    // A line starting with "." gets a second one, which the receiver removes; otherwise a lone "."
    // would end the message early. Splitting at LF leaves the CR on each piece, so ".x\r\n"
    // becomes "..x\r\n".
    for (const QByteArray& line : data.split('\n')) {
        if (line.startsWith('.')) stuffed += '.';
        stuffed += line + '\n';
    }
    // For "a\r\n" the pieces are "a\r" and an empty one, which rebuild as "a\r\n\n"; the cut
    // restores "a\r\n".
    stuffed.chop(1);  // the split added one newline too many
    // The closing "." counts only on a line of its own, so the data has to end in CRLF before it
    // is added.
    if (!stuffed.endsWith("\r\n")) stuffed += "\r\n";
    conv.Record(QStringLiteral("C: <mensagem de %1 bytes>").arg(stuffed.size()));
    conv.socket.write(stuffed + ".\r\n");
    conv.Expect(conv.Read(), 250, QStringLiteral("a mensagem"));
    conv.Command(QStringLiteral("QUIT"));
    conv.socket.disconnectFromHost();
}

// ---- the library stand-in -----------------------------------------------------------

namespace {
// Counts UTF-16 units, not bytes, and runs before trimming, so leading spaces use up part of the
// 255.
QString Short(const QString& s) { return s.left(255); }
}  // namespace

namespace {
bool& EnviarPlainAuth()
{
    static bool allow = false;
    return allow;
}
} // namespace

void SetEnviarAllowPlainAuth(bool allow) { EnviarPlainAuth() = allow; }

// EMailError and other Exception types raised by Send become the return value 1. Only corpo keeps
// its full length; the other texts that are used pass through Short.
int Enviar(const QString& popHost, int popPort, const QString& conta, const QString& senha,
           const QString& smtpHost, int smtpPort, const QString& usuario, const QString& senhaSmtp,
           const QString& remetente, const QString& nomeRemetente, const QString& destinatarios,
           const QString& assunto, const QString& anexos, const QString& corpo, int autenticacao, int ssl,
           const QString& tipoConteudo, int confirmacaoLeitura, int tentativas)
{
    (void)popHost;
    (void)popPort;
    (void)senha;
    LastError().clear();
    TSmtpClient smtp;
    smtp.Host = Short(smtpHost).trimmed();
    smtp.Port = smtpPort;
    // With ssl set, port 465 means TLS from the first byte and 587, for instance, requires
    // STARTTLS. With ssl zero even port 465 starts in plain text.
    smtp.Security = ssl != 0 ? (smtpPort == 465 ? TSmtpSecurity::ImplicitTls : TSmtpSecurity::StartTls)
                             : TSmtpSecurity::StartTlsIfAvailable;
    smtp.AllowPlainAuth = EnviarPlainAuth();
    if (autenticacao != 0) {
        smtp.Username = Short(usuario).trimmed();
        smtp.Password = Short(senhaSmtp);
    } else {
        smtp.Auth = TSmtpAuth::None;
    }
    // The hook is looked up for every line, so it may be changed or removed between two lines of a
    // send.
    smtp.OnLog = [](const QString& l) {
        if (LogHook()) LogHook()(l);
    };
    TMailMessage m;
    // An empty or blank sender falls back to the account name, which must then be a full address
    // to pass CheckedAddress.
    m.From = Short(remetente).trimmed().isEmpty() ? Short(conta).trimmed() : Short(remetente).trimmed();
    m.FromName = Short(nomeRemetente).trimmed();
    m.To = SplitMailAddresses(Short(destinatarios));
    m.Subject = Short(assunto);
    m.Body = corpo;
    m.ContentType = Short(tipoConteudo).trimmed().isEmpty() ? QStringLiteral("text/plain") : Short(tipoConteudo).trimmed();
    m.ReadReceipt = confirmacaoLeitura != 0;
    // Only the path is filled in; BuildMimeMessage reads the file and takes the shown name from
    // the path.
    for (const QString& f : Short(anexos).split(QLatin1Char(';')))
        if (!f.trimmed().isEmpty()) m.Attachments.append({f.trimmed(), {}, {}, {}});
    // A recipient cut off by the 255-character limit is not an address any more.
    QStringList valid;
    for (const QString& a : m.To) {
        if (a.contains(QLatin1Char('@')) && !a.endsWith(QLatin1Char('@')) && a.section(QLatin1Char('@'), 1).contains(QLatin1Char('.')))
            valid << a;
    }
    m.To = valid;
    const int tries = qMax(1, tentativas);
    // Each try is a complete Send with a new connection and the message built again, attachments
    // reread. Every kind of failure is repeated, at once and without a pause; a tentativas of 0 or
    // less still gives one try.
    for (int i = 0; i < tries; ++i) {
        try {
            smtp.Send(m);
            LastError().clear();
            return 0;
        } catch (const Exception& e) {
            // Overwritten by each failed try, so after the loop it holds the reason of the last
            // one; the log receives them all.
            LastError() = e.Message();
            if (LogHook()) LogHook()(QStringLiteral("Enviar: ") + e.Message());
        }
    }
    return 1;
}

QString EnviarUltimoErro() { return LastError(); }
