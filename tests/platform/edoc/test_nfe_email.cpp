// The NF-e component's mail: the note's XML, its DANFE and other files sent with the
// component's mail settings to a local SMTP server (STARTTLS, login), the recipient
// taken from the note when the settings name none, and the password never shown.
#include "tests/support/SmtpTestServer.h"
#include "tests/support/TestCerts.h"
#include "Tx2NFeExemplo.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets up a complete local exchange: a certificate, an SMTP server that uses it, a component
// pointed at that server, and the files to send. Each test gets a fresh set, so messages counted
// in one test never come from another.
class EmailNFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Returns an empty string on success. Where no certificate can be made the tests are
        // skipped, not failed.
        const QString erro = TestCerts::MakeSelfSigned(pasta_.path(), QStringLiteral("smtp"));
        if (!erro.isEmpty()) GTEST_SKIP() << erro.toStdString();
        servidor_.certPem = pasta_.filePath(QStringLiteral("smtp.crt"));
        servidor_.keyPem = pasta_.filePath(QStringLiteral("smtp.key"));
        servidor_.offerStartTls = true;
        // Login is accepted only after STARTTLS, so a mail that arrives also proves that the
        // connection was encrypted first.
        servidor_.requireTlsForAuth = true;
        // The server must be listening before its port is read into the settings below.
        ASSERT_TRUE(servidor_.Listen());
        // The server's certificate is self-signed, so the same file is named as the CA the client
        // is to check it against.
        Grava(QStringLiteral("servidores.ini"), QStringLiteral("[Email]\nArquivoCA=%1\n").arg(servidor_.certPem).toUtf8());
        componente_.ArquivoServidoresHom = pasta_.filePath(QStringLiteral("servidores.ini"));
        componente_.Ambiente = TAmbiente::akHomologacao;
        componente_.EmailSettings.ServidorSmtp = QStringLiteral("127.0.0.1");
        componente_.EmailSettings.Porta = servidor_.Port();
        componente_.EmailSettings.Usuario = servidor_.user;
        componente_.EmailSettings.Senha = servidor_.password;
        componente_.EmailSettings.EmailRemetente = servidor_.user;
        QString xml;
        componente_.ConverterLoteParaXml(exemplo_.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
        Grava(QStringLiteral("nota.xml"), xml.toUtf8());
        Grava(QStringLiteral("danfe.pdf"), QByteArray("%PDF-1.4 danfe"));
        Grava(QStringLiteral("boleto.pdf"), QByteArray("%PDF-1.4 boleto"));
    }

    // Must return void, because ASSERT_TRUE leaves the function with a bare return.
    void Grava(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(pasta_.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QString Arquivo(const char* nome) const { return pasta_.filePath(QString::fromLatin1(nome)); }

    // Members are destroyed in reverse order: the component goes before the production
    // implementation it was created under, and the folder goes last, after the server that was
    // given its files.
    QTemporaryDir pasta_;
    SmtpTestServer servidor_;
    ScopedImplementacaoEdoc producao_{ImplementacaoEdocProducao()};
    TspdNFe componente_;
    TExemploTx2NFe exemplo_;
};

} // namespace

TEST_F(EmailNFe, NotaDanfeEAnexosVaoAoDestinatarioDaNota)
{
    componente_.EnviarNotaDestinatarioAnexos(Arquivo("danfe.pdf"), Arquivo("nota.xml"), {Arquivo("boleto.pdf")});
    ASSERT_EQ(servidor_.messages.size(), 1);
    const SmtpTestMessage& m = servidor_.messages[0];
    EXPECT_EQ(m.recipients, QStringList{QStringLiteral("compras@cliente.com.br")});
    EXPECT_EQ(servidor_.authenticatedUsers, QStringList{servidor_.user});
    // The "ô" in the subject is not ASCII, so the header carries it as a base64 encoded word in
    // UTF-8.
    EXPECT_TRUE(m.data.contains("Subject: =?UTF-8?B?" + QStringLiteral("Nota Fiscal Eletrônica 1001").toUtf8().toBase64() + "?="));
    for (const char* anexo : {"nota.xml", "danfe.pdf", "boleto.pdf"}) EXPECT_TRUE(m.data.contains(anexo)) << anexo;
    const QString conversa = servidor_.conversation.join(QLatin1Char('\n'));
    EXPECT_LT(conversa.indexOf(QStringLiteral("C: STARTTLS")), conversa.indexOf(QStringLiteral("C: AUTH")));

    // The settings' recipients and subject win over the note's.
    componente_.EmailSettings.EmailDestinatario = QStringLiteral("fiscal@cliente.com.br; compras2@cliente.com.br");
    componente_.EmailSettings.Assunto = QStringLiteral("NF-e 1001");
    // The semicolon list becomes two recipients without the blank between them. An empty DANFE
    // path sends the note with no DANFE attached.
    componente_.EnviarNotaDestinatarioAnexos(QString(), Arquivo("nota.xml"));
    ASSERT_EQ(servidor_.messages.size(), 2);
    EXPECT_EQ(servidor_.messages[1].recipients, (QStringList{QStringLiteral("fiscal@cliente.com.br"), QStringLiteral("compras2@cliente.com.br")}));
    EXPECT_FALSE(servidor_.messages[1].data.contains("danfe.pdf"));
}

TEST_F(EmailNFe, FalhasNomeiamOServidorSemMostrarASenha)
{
    // Differs from the server's password, so the login is refused. It is distinctive enough to be
    // searched for in the error text.
    componente_.EmailSettings.Senha = QStringLiteral("senha-errada-4321");
    try {
        componente_.EnviarNotaDestinatarioAnexos(Arquivo("danfe.pdf"), Arquivo("nota.xml"));
        ADD_FAILURE() << "the mail went out";
    } catch (const EspdComponentException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("127.0.0.1"))) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("senha-errada-4321")));
    }
    EXPECT_TRUE(servidor_.messages.isEmpty());
    // Without a server name the message must name the setting to be filled in.
    componente_.EmailSettings.ServidorSmtp.clear();
    try {
        componente_.EnviarNotaDestinatarioAnexos(QString(), Arquivo("nota.xml"));
        ADD_FAILURE() << "the mail went out";
    } catch (const EspdComponentException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ServidorSmtp"))) << e.Message().toStdString();
    }
}
