/*
 * Sends an e-document by SMTP with its component's mail settings and reads the XML file such a
 * mail attaches. EnviaEmailDocumentoEdoc checks the server, settles sender and recipients, fills
 * the message, chooses login and security, then sends; a missing server or recipient throws before
 * the client is even set up. The mail client's EMailError is turned into EspdComponentException,
 * so callers handle one kind of failure for settings, recipients and delivery.
 */
#include "platform/edoc/nfe/EmailEdoc.h"

#include "platform/core/IniFile.h"
#include "platform/os/Mail.h"
#include <QtCore/QFile>

void EnviaEmailDocumentoEdoc(const TspdComponenteEdoc& c, const TEmailDocumentoEdoc& email)
{
    const TEmailSettings& e = c.EmailSettings;
    if (e.ServidorSmtp.trimmed().isEmpty())
        throw EspdComponentException(QStringLiteral("O servidor de e-mail (EmailSettings.ServidorSmtp) não foi configurado no componente %1.")
                                         .arg(email.Documento));
    TMailMessage m;
    m.From = e.EmailRemetente.trimmed().isEmpty() ? e.Usuario.trimmed() : e.EmailRemetente.trimmed();
    // Each source is tried only while To is still empty, so a text that splits into no address
    // falls through to the next one. The sources are never merged: one address in email.Para is
    // enough to leave EmailDestinatario and Destinatarios unused.
    m.To = SplitMailAddresses(email.Para);
    if (m.To.isEmpty()) m.To = SplitMailAddresses(e.EmailDestinatario);
    if (m.To.isEmpty())
        for (const QString& d : email.Destinatarios) m.To += SplitMailAddresses(d);
    if (m.To.isEmpty())
        throw EspdComponentException(QStringLiteral("%1 %2 não tem destinatário de e-mail; nada foi enviado.").arg(email.Artigo, email.Documento));
    m.Cc = SplitMailAddresses(e.CC);
    m.Bcc = SplitMailAddresses(e.CCo);
    for (const QString& anexo : email.Anexos) {
        const QString a = anexo.trimmed();
        if (a.isEmpty()) continue;
        const QString tipo = a.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)   ? QStringLiteral("application/xml")
                             : a.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? QStringLiteral("application/pdf")
                                                                                      : QString();
        m.Attachments.append(TMailAttachment{a, {}, {}, tipo});
    }
    // The subject is tested trimmed and the body is not: a Mensagem made only of blanks still
    // replaces the document's own text.
    m.Subject = e.Assunto.trimmed().isEmpty() ? email.Assunto : e.Assunto;
    m.Body = e.Mensagem.isEmpty() ? email.Mensagem : e.Mensagem;
    TSmtpClient smtp;
    smtp.Host = e.ServidorSmtp.trimmed();
    smtp.Port = e.Porta > 0 ? e.Porta : 25;
    smtp.Username = e.Usuario.trimmed();
    smtp.Password = e.Senha;
    // Without a user no login is tried, whatever Senha holds.
    smtp.Auth = smtp.Username.isEmpty() ? TSmtpAuth::None : TSmtpAuth::Auto;
    smtp.Security = smtp.Port == 465 ? TSmtpSecurity::ImplicitTls : TSmtpSecurity::StartTlsIfAvailable;
    const QString servidores = c.Ambiente == TAmbiente::akProducao ? c.ArquivoServidoresProd : c.ArquivoServidoresHom;
    // A blank or absent servers file is not an error; CAFile then simply keeps its default.
    if (!servidores.trimmed().isEmpty() && QFile::exists(servidores))
        smtp.CAFile = TIniFile(servidores).ReadString(QStringLiteral("Email"), QStringLiteral("ArquivoCA"), QString()).trimmed();
    try {
        smtp.Send(m);
    } catch (const EMailError& falha) {
        // The client's messages never hold the password.
        throw EspdComponentException(QStringLiteral("Falha ao enviar o e-mail %1 %2 por %3:%4: %5")
                                         .arg(email.Artigo == QLatin1String("A") ? QStringLiteral("da") : QStringLiteral("do"), email.Documento,
                                              smtp.Host)
                                         .arg(smtp.Port)
                                         .arg(falha.Message()));
    }
}

QString LeArquivoEmailEdoc(const QString& arquivo, const QString& documento)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EspdComponentException(QStringLiteral("Arquivo XML %1 não encontrado: \"%2\"").arg(documento, arquivo));
    return QString::fromUtf8(f.readAll());
}
