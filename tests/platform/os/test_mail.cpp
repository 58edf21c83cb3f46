// SMTP client against a loopback SMTP server, plain, STARTTLS and TLS.
#include "tests/support/SmtpTestServer.h"
#include "tests/support/TestCerts.h"
#include "platform/os/Files.h"
#include "platform/os/Mail.h"

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <gtest/gtest.h>

namespace {
// Fixture for the SMTP tests. The certificates are made once for the whole suite, and the outcome
// is kept in ok; tests that use TLS assert it first, so a failed generation is reported as such
// and not as a mail error.
class Mail : public CertsDoSuite<Mail> {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // Each call returns an error text, empty on success. The third argument of the second call
        // asks for a certificate that has already expired.
        const QString e1 = TestCerts::MakeSelfSigned(dir->path(), "smtp");
        const QString e2 = TestCerts::MakeSelfSigned(dir->path(), "vencido", true);
        ok = e1.isEmpty() && e2.isEmpty();
    }

    // The client pointed at the loopback server with its user, five seconds a step.
    static void NoServidor(TSmtpClient& smtp, const SmtpTestServer& srv)
    {
        // Security, Auth and CAFile are not touched here, so a test that sets none of them runs
        // with the client's defaults.
        smtp.Host = "127.0.0.1";
        smtp.Port = srv.Port();
        smtp.TimeoutMs = 5000;
        smtp.Username = srv.user;
        smtp.Password = srv.password;
    }
    // The server presents the suite's certificate `nome` (its .crt and .key).
    static void Certifica(SmtpTestServer& srv, const char* nome)
    {
        srv.certPem = Path((std::string(nome) + ".crt").c_str());
        srv.keyPem = Path((std::string(nome) + ".key").c_str());
    }

    // One recipient in each of To, Cc and Bcc shows how the three are treated differently, and the
    // accented name and subject force the headers to be encoded.
    TMailMessage Message() const
    {
        TMailMessage m;
        m.From = "faturamento@frigorifico.test";
        m.FromName = "Faturamento São Jorge";
        m.To = {"gerente@frigorifico.test"};
        m.Cc = {"fiscal@frigorifico.test"};
        m.Bcc = {"auditoria@frigorifico.test"};
        m.Subject = "Liberação Romaneio 123 com divergência de peso";
        // The lines are separated by a bare carriage return, and the second begins with a dot,
        // which SMTP treats specially at the start of a line. Both have to reach the server as
        // proper lines with the dot kept once.
        m.Body = "Em 16/12/2026 o usuário X liberou.\r.linha com ponto\rFim";
        return m;
    }
};

// Cuts the first base64 part out of the raw message and decodes it as UTF-8. Without such a part
// the result is empty, and the comparison in the test fails.
QString Decoded(const QByteArray& data)
{
    // The body part is base64 after the first blank line of the text part.
    const int at = data.indexOf("Content-Transfer-Encoding: base64\r\n\r\n");
    if (at < 0) return QString();
    const int start = at + int(strlen("Content-Transfer-Encoding: base64\r\n\r\n"));
    int end = data.indexOf("\r\n\r\n", start);
    int boundary = data.indexOf("\r\n--", start);
    // The part ends at the nearer of the next blank line and the next boundary. If neither is
    // found, end stays -1 and the rest of the data is taken. The line breaks inside the base64 are
    // removed before decoding.
    if (boundary >= 0 && (end < 0 || boundary < end)) end = boundary;
    return QString::fromUtf8(QByteArray::fromBase64(data.mid(start, end < 0 ? -1 : end - start).replace("\r\n", "")));
}
}  // namespace

TEST_F(Mail, StartTlsAndAuthPlainDeliverTheMessage)
{
    ASSERT_TRUE(ok);
    SmtpTestServer srv;
    Certifica(srv, "smtp");
    srv.offerStartTls = true;
    srv.requireTlsForAuth = true;
    ASSERT_TRUE(srv.Listen());

    TSmtpClient smtp;
    NoServidor(smtp, srv);
    // A self-signed certificate is its own issuer, so naming the server's certificate as the CA
    // file is what makes it verify.
    smtp.CAFile = Path("smtp.crt");
    smtp.Send(Message());

    ASSERT_EQ(srv.messages.size(), 1);
    EXPECT_EQ(srv.authenticatedUsers, QStringList{srv.user});
    const SmtpTestMessage& m = srv.messages[0];
    EXPECT_EQ(m.from, QStringLiteral("faturamento@frigorifico.test"));
    // The envelope lists all three recipients in the order To, Cc, Bcc. The blind copy is
    // delivered through the envelope alone, which is why the check on the message data below must
    // not find its address.
    EXPECT_EQ(m.recipients, (QStringList{"gerente@frigorifico.test", "fiscal@frigorifico.test", "auditoria@frigorifico.test"}));
    EXPECT_TRUE(m.data.contains("To: gerente@frigorifico.test\r\n"));
    EXPECT_TRUE(m.data.contains("Cc: fiscal@frigorifico.test\r\n"));
    EXPECT_FALSE(m.data.contains("auditoria"));  // Bcc stays out of the headers
    EXPECT_TRUE(m.data.contains("Subject: =?UTF-8?B?" + QString("Liberação Romaneio 123 com divergência de peso").toUtf8().toBase64() + "?="));
    // Each bare carriage return has become CR LF, and the dot at the start of the second line is
    // neither lost nor doubled.
    EXPECT_EQ(Decoded(m.data), QStringLiteral("Em 16/12/2026 o usuário X liberou.\r\n.linha com ponto\r\nFim"));
    // STARTTLS came before AUTH, and the password is in no transcript.
    const QString server = srv.conversation.join('\n');
    EXPECT_LT(server.indexOf("C: STARTTLS"), server.indexOf("C: AUTH PLAIN"));
    const QString client = smtp.Transcript().join('\n');
    EXPECT_TRUE(client.contains("C: AUTH PLAIN ***"));
    EXPECT_FALSE(client.contains(srv.password));
    // AUTH PLAIN sends a zero byte, the user, a zero byte and the password as one base64 text.
    // Base64 is trivial to turn back, so the transcript must lack this form as well as the plain
    // password.
    EXPECT_FALSE(client.contains(QString::fromLatin1(QByteArray('\0' + srv.user.toUtf8() + '\0' + srv.password.toUtf8()).toBase64())));
}

TEST_F(Mail, ImplicitTlsAuthLoginAndAttachments)
{
    ASSERT_TRUE(ok);
    SmtpTestServer srv;
    Certifica(srv, "smtp");
    srv.implicitTls = true;
    ASSERT_TRUE(srv.Listen());
    QTemporaryDir files;
    const QString pdf = files.filePath("DANFE 3519.pdf");
    // The file has 309 bytes, which become 412 base64 characters, too long for a single MIME line.
    WriteFileAtomic(pdf, QByteArray("%PDF-1.4\n") + QByteArray(300, 'x'));

    TSmtpClient smtp;
    smtp.Host = "127.0.0.1";
    smtp.Port = srv.Port();
    // With implicit TLS the handshake starts as soon as the connection is made, so client and
    // server must both be set to it; a plain greeting would not be understood.
    smtp.Security = TSmtpSecurity::ImplicitTls;
    smtp.Auth = TSmtpAuth::Login;
    smtp.Username = srv.user;
    smtp.Password = srv.password;
    smtp.CAFile = Path("smtp.crt");
    smtp.TimeoutMs = 5000;
    TMailMessage m = Message();
    m.ContentType = "text/html";
    m.Body = "<p>Segue a nota</p>";
    // This attachment gives a path only, and its name and type are worked out from the file:
    // "DANFE 3519.pdf" and application/pdf. The next one has no file and brings its bytes and its
    // name itself.
    m.Attachments.append({pdf, {}, {}, {}});
    m.Attachments.append({{}, QByteArray("<nfeProc/>"), "3519-nfe.xml", {}});
    smtp.Send(m);

    ASSERT_EQ(srv.messages.size(), 1);
    const QByteArray& data = srv.messages[0].data;
    EXPECT_TRUE(data.contains("Content-Type: multipart/mixed; boundary=\""));
    EXPECT_TRUE(data.contains("Content-Type: text/html; charset=UTF-8"));
    EXPECT_TRUE(data.contains("Content-Type: application/pdf; name=\"DANFE 3519.pdf\""));
    EXPECT_TRUE(data.contains("filename=\"3519-nfe.xml\""));
    // The ten bytes give 16 base64 characters, short enough to stay on one line, so a simple
    // search can find them.
    EXPECT_TRUE(data.contains(QByteArray("<nfeProc/>").toBase64()));
    EXPECT_EQ(srv.authenticatedUsers, QStringList{srv.user});
    const QString client = smtp.Transcript().join('\n');
    // AUTH LOGIN sends the password in base64 on its own, unlike AUTH PLAIN, so this is the form
    // to look for in the transcript.
    EXPECT_FALSE(client.contains(QString::fromLatin1(srv.password.toUtf8().toBase64())));
    EXPECT_FALSE(client.contains(srv.password));
}

TEST_F(Mail, RefusalsAreReportedClearly)
{
    ASSERT_TRUE(ok);
    SmtpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    TSmtpClient smtp;
    smtp.Host = "127.0.0.1";
    smtp.Port = srv.Port();
    smtp.TimeoutMs = 5000;
    smtp.Security = TSmtpSecurity::None;
    smtp.AllowPlainAuth = true; // the server's own refusals are under test here

    // Wrong password: the server's reply, not the password.
    smtp.Username = srv.user;
    smtp.Password = "errada";
    // A try block is used where EXPECT_THROW would do for the type alone, because the code and the
    // text of the error are checked too. 535 is SMTP's reply for rejected credentials.
    try {
        smtp.Send(Message());
        FAIL() << "no exception";
    } catch (const EMailError& e) {
        EXPECT_EQ(e.SmtpCode(), 535);
        EXPECT_TRUE(e.Message().contains("autenticação")) << e.what();
        EXPECT_FALSE(e.Message().contains("errada"));
    }
    EXPECT_TRUE(srv.messages.isEmpty());

    // Some recipients refused: the rest still get it.
    smtp.Username.clear();
    TMailMessage m = Message();
    m.To = {"recusado@frigorifico.test", "gerente@frigorifico.test"};
    m.Cc.clear();
    m.Bcc.clear();
    // Send returns normally when at least one recipient was accepted and lists the others in
    // RejectedRecipients, so a caller has to look there to learn of a partial delivery. When the
    // sole recipient is refused, as below, it throws.
    smtp.Send(m);
    EXPECT_EQ(smtp.RejectedRecipients(), QStringList{"recusado@frigorifico.test"});
    ASSERT_EQ(srv.messages.size(), 1);
    m.To = {"recusado@frigorifico.test"};
    EXPECT_THROW(smtp.Send(m), EMailError);

    // STARTTLS demanded from a server without it.
    smtp.Security = TSmtpSecurity::StartTls;
    try {
        smtp.Send(Message());
        FAIL() << "no exception";
    } catch (const EMailError& e) {
        EXPECT_TRUE(e.Message().contains("STARTTLS")) << e.what();
    }

    // Header injection and bad addresses.
    smtp.Security = TSmtpSecurity::None;
    m = Message();
    // The line break would end the Subject header and turn the rest into a Bcc header of its own.
    m.Subject = "Assunto\r\nBcc: todos@fora.test";
    EXPECT_THROW(smtp.Send(m), EMailError);
    m = Message();
    // The address would close its own angle bracket and add a second RCPT TO command to the
    // conversation.
    m.To = {"gerente@frigorifico.test>\r\nRCPT TO:<x@y"};
    EXPECT_THROW(smtp.Send(m), EMailError);
    // A message with no recipient in any of the three lists is an error, not a send that does
    // nothing.
    m.To.clear();
    m.Cc.clear();
    m.Bcc.clear();
    EXPECT_THROW(smtp.Send(m), EMailError);
    m = Message();
    m.Attachments.append({"/nao/existe.pdf", {}, {}, {}});
    // An attachment that cannot be read is reported by the file functions' error, EOSError.
    EXPECT_THROW(smtp.Send(m), EOSError);
}

TEST_F(Mail, UntrustedOrExpiredCertificatesAreRefused)
{
    ASSERT_TRUE(ok);
    // The first certificate is within its dates but no CA file is given, so nobody vouches for it;
    // the second is named as trusted but has expired. Either reason alone must be enough to stop.
    for (const char* cert : {"smtp", "vencido"}) {
        SCOPED_TRACE(cert);
        SmtpTestServer srv;
        Certifica(srv, cert);
        srv.offerStartTls = true;
        ASSERT_TRUE(srv.Listen());
        TSmtpClient smtp;
        NoServidor(smtp, srv);
        if (std::string(cert) == "vencido") smtp.CAFile = srv.certPem;  // trusted, but expired
        try {
            smtp.Send(Message());
            FAIL() << "no exception";
        } catch (const EMailError& e) {
            EXPECT_TRUE(e.Message().contains("certificado")) << e.what();
        }
        // The lists are empty on the server's side, so the client broke off before it sent either
        // the credentials or the message.
        EXPECT_TRUE(srv.authenticatedUsers.isEmpty());
        EXPECT_TRUE(srv.messages.isEmpty());
    }
}

TEST_F(Mail, NoServerGivesAClearError)
{
    QTcpServer s;
    // Port 0 lets the system pick a free port. Once the socket is closed nothing listens there, so
    // the connection is refused without relying on a fixed number.
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    TSmtpClient smtp;
    smtp.Host = "127.0.0.1";
    smtp.Port = port;
    smtp.TimeoutMs = 3000;
    try {
        smtp.Send(Message());
        FAIL() << "no exception";
    } catch (const EMailError& e) {
        EXPECT_TRUE(e.Message().contains("Não foi possível conectar")) << e.what();
    }
    // An empty host is an error too; the client does not fall back to some default server.
    smtp.Host.clear();
    EXPECT_THROW(smtp.Send(Message()), EMailError);
}

TEST_F(Mail, CredentialsAreNotSentWithoutTlsUnlessAllowed)
{
    SmtpTestServer srv;   // offers no STARTTLS
    ASSERT_TRUE(srv.Listen());
    TSmtpClient smtp;
    NoServidor(smtp, srv);
    // The second mode may go on in clear when the server offers no STARTTLS, but not while there
    // are credentials to send. Both modes have to stop with the same explanation.
    for (TSmtpSecurity sec : {TSmtpSecurity::None, TSmtpSecurity::StartTlsIfAvailable}) {
        smtp.Security = sec;
        try {
            smtp.Send(Message());
            FAIL() << "sent without TLS";
        } catch (const EMailError& e) {
            EXPECT_TRUE(e.Message().contains("STARTTLS")) << e.what();
        }
        // The refusal is checked from both ends: the server saw no login, and the client's
        // transcript shows that no AUTH command was tried.
        EXPECT_TRUE(srv.authenticatedUsers.isEmpty());
        EXPECT_FALSE(smtp.Transcript().join(QLatin1Char(10)).contains("C: AUTH"));
    }
    EXPECT_TRUE(srv.messages.isEmpty());
    // The client still has the loop's last mode, StartTlsIfAvailable. With the consent given, the
    // same send to the same server now logs in and delivers.
    smtp.AllowPlainAuth = true;
    smtp.Send(Message());
    EXPECT_EQ(srv.authenticatedUsers, QStringList{srv.user});
    // Without credentials there is nothing to protect: a plain send goes.
    TSmtpClient anonimo;
    anonimo.Host = "127.0.0.1";
    anonimo.Port = srv.Port();
    anonimo.Security = TSmtpSecurity::None;
    anonimo.Send(Message());
    EXPECT_EQ(srv.messages.size(), 2);
}

TEST_F(Mail, EnviarSendsFromTheCompanySettings)
{
    SmtpTestServer srv;
    ASSERT_TRUE(srv.Listen());
    // Without the deployment's consent the password does not go in clear.
    EXPECT_EQ(Enviar("", 0, "", "", "127.0.0.1", srv.Port(), srv.user, srv.password, srv.user, "", "gerente@frigorifico.test;",
                     "x", "", "y", 1, 0, "text/plain", 0, 1),
              1);
    EXPECT_TRUE(EnviarUltimoErro().contains("STARTTLS"));
    EXPECT_TRUE(srv.messages.isEmpty());
    // This consent is a setting outside the test that Enviar reads, so it is taken back at the
    // end; later sends in the same program would otherwise be allowed in clear.
    SetEnviarAllowPlainAuth(true);
    QStringList log;
    // The hook refers to the local list, so it has to be removed before the list goes out of
    // scope.
    SetMailLogHook([&](const QString& l) { log << l; });
    // The first address and its semicolon take 25 characters. The cut at 255 leaves 230 of the 240
    // letters of the second, without its "@", so that remainder is no address and is dropped.
    const QString longList = QString("gerente@frigorifico.test;") + QString(240, 'a') + "@frigorifico.test;";
    const int rc = Enviar("127.0.0.1", 110, srv.user, srv.password, "127.0.0.1", srv.Port(), srv.user, srv.password,
                          srv.user, "", longList, "Liberação Romaneio 77 com divergência de peso", "",
                          "Em 16/12/2026 o usuário X liberou.\r\rPeso Balanção: 1000 kg", 1, 0, "text/plain", 0, 1);
    SetMailLogHook(nullptr);
    EXPECT_EQ(rc, 0) << qPrintable(EnviarUltimoErro());
    ASSERT_EQ(srv.messages.size(), 1);
    // The list was cut at 255 characters: the address cut in the middle is dropped.
    EXPECT_EQ(srv.messages[0].recipients, QStringList{"gerente@frigorifico.test"});
    EXPECT_EQ(srv.authenticatedUsers, QStringList{srv.user});
    EXPECT_FALSE(log.join('\n').contains(srv.password));

    // A failure answers 1 and keeps the reason.
    const int bad = Enviar("", 0, "", "", "127.0.0.1", srv.Port(), srv.user, "errada", srv.user, "",
                           "gerente@frigorifico.test;", "x", "", "y", 1, 0, "text/plain", 0, 2);
    // Enviar throws nothing to its caller: 0 means sent and 1 means failed, with the reason to be
    // fetched from EnviarUltimoErro.
    EXPECT_EQ(bad, 1);
    EXPECT_TRUE(EnviarUltimoErro().contains("autenticação"));
    SetEnviarAllowPlainAuth(false);
}

TEST(MailMime, SplitAddressesAndPlainMessages)
{
    // Semicolon and comma both separate, blanks around an address are trimmed, and the empty
    // entries after the last address are dropped.
    EXPECT_EQ(SplitMailAddresses("a@x.test; b@y.test,c@z.test;;"), (QStringList{"a@x.test", "b@y.test", "c@z.test"}));
    TMailMessage m;
    m.From = "a@x.test";
    m.To = {"b@y.test"};
    m.Subject = "Simples";
    m.Body = "ok";
    m.ReadReceipt = true;
    const QByteArray data = BuildMimeMessage(m);
    // A subject in plain ASCII is written as it is, without the encoded form that accents need.
    EXPECT_TRUE(data.contains("Subject: Simples\r\n"));
    EXPECT_TRUE(data.contains("Disposition-Notification-To: <a@x.test>\r\n"));
    EXPECT_TRUE(data.contains("Content-Type: text/plain; charset=UTF-8\r\n"));
    // With no attachment the message is a single part and has no boundary.
    EXPECT_FALSE(data.contains("multipart"));
    m.From = "sem-arroba";
    // The sender is checked while the message is built, so a bad address fails before any
    // connection is needed.
    EXPECT_THROW(BuildMimeMessage(m), EMailError);
}
