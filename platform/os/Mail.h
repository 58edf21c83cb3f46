#pragma once
// Sending mail: a small synchronous SMTP client over QSslSocket (implicit TLS or
// STARTTLS, AUTH PLAIN or LOGIN), MIME messages with attachments in base64, and
// Enviar, the stand-in of the mail library export the weighing screen calls.
// Certificates are verified like the HTTP client's; passwords never reach the
// transcript or the log (AUTH lines are masked).
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

using MailLogHook = std::function<void(const QString&)>;
// Where Enviar reports (default: none).
void SetMailLogHook(MailLogHook hook);

class EMailError : public Exception {
public:
    explicit EMailError(const QString& message, int smtpCode = 0) : Exception(message), code_(smtpCode) {}
    const char* ClassName() const override { return "EMailError"; }
    int SmtpCode() const { return code_; }

private:
    int code_;
};

enum class TSmtpSecurity {
    None,                 // plain text only
    StartTlsIfAvailable,  // upgrades when the server offers STARTTLS
    StartTls,             // STARTTLS required
    ImplicitTls           // TLS from the first byte (port 465)
};
enum class TSmtpAuth { Auto, None, Plain, Login };

struct TMailAttachment {
    QString FileName;     // file to read; or
    QByteArray Data;      // the bytes themselves, with Name
    QString Name;         // name shown to the recipient (default: the file's name)
    QString ContentType;  // default by extension, else application/octet-stream
};

struct TMailMessage {
    QString From;
    QString FromName;
    QStringList To;
    QStringList Cc;
    QStringList Bcc;
    QString ReplyTo;
    QString Subject;
    QString Body;
    QString ContentType = QStringLiteral("text/plain");  // or text/html
    QList<TMailAttachment> Attachments;
    bool ReadReceipt = false;  // Disposition-Notification-To the sender
};

// The whole message as sent after DATA (CRLF line ends, no dot-stuffing).
// EMailError for addresses or headers with line breaks, or an unreadable attachment.
QByteArray BuildMimeMessage(const TMailMessage& message);

// Splits "a@x; b@y, c@z" into addresses, dropping empty entries.
QStringList SplitMailAddresses(const QString& list);

class TSmtpClient {
public:
    QString Host;
    int Port = 25;
    QString Username;
    QString Password;
    TSmtpSecurity Security = TSmtpSecurity::StartTlsIfAvailable;
    TSmtpAuth Auth = TSmtpAuth::Auto;
    int TimeoutMs = 30000;  // for each step of the conversation
    bool VerifyPeer = true;
    // Credentials go only over TLS: without it the send is refused before AUTH, unless
    // this is set (a server inside a trusted network that offers no STARTTLS).
    bool AllowPlainAuth = false;
    QString CAFile;
    QString HeloName;  // default: this computer's name

    // Sends one message; EMailError with the server's reply on a refusal, with a
    // clear text on a connection, TLS or time-out failure. Recipients refused one by
    // one are listed in RejectedRecipients(); when all are refused it fails.
    void Send(const TMailMessage& message);
    const QStringList& RejectedRecipients() const { return rejected_; }
    // The conversation, "C: " and "S: " lines, credentials masked.
    const QStringList& Transcript() const { return transcript_; }
    std::function<void(const QString&)> OnLog;

private:
    QStringList transcript_;
    QStringList rejected_;
};

// Stand-in of "sendmail.dll" Enviar with its nineteen arguments, in order. Short
// texts are cut to 255 characters as the library's short strings are. The POP host
// and port are accepted and not used (no POP-before-SMTP). ssl != 0: implicit TLS on
// port 465, STARTTLS required on any other port; ssl == 0: STARTTLS when the server
// offers it. autenticacao != 0 logs in with usuario/senhaSmtp. anexos: file paths
// separated by ";". confirmacaoLeitura != 0 asks for a read receipt; tentativas is
// how many times a failed send is tried (at least once). Returns 0 when sent, else 1
// (the reason goes to the log and to EnviarUltimoErro).
int Enviar(const QString& popHost, int popPort, const QString& conta, const QString& senha,
           const QString& smtpHost, int smtpPort, const QString& usuario, const QString& senhaSmtp,
           const QString& remetente, const QString& nomeRemetente, const QString& destinatarios,
           const QString& assunto, const QString& anexos, const QString& corpo, int autenticacao, int ssl,
           const QString& tipoConteudo, int confirmacaoLeitura, int tentativas);
// The last failure of Enviar (empty after a success).
QString EnviarUltimoErro();
// Whether Enviar may send its credentials without TLS (the deployment's setting
// "mail/AllowPlainAuth"); off by default.
void SetEnviarAllowPlainAuth(bool allow);
