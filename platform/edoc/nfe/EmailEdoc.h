#pragma once
// The mail of an e-document (NF-e, CT-e, MDF-e) with its component's mail settings.
// Recipients: the one the call names, else those of the settings (EmailDestinatario; CC
// and CCo always), else the ones the document names; the files attached in the order given. The SMTP server is verified
// against [Email] ArquivoCA of the servers file when it names one, else against the
// system's authorities; port 465 is TLS from the start, any other upgrades with STARTTLS
// when offered (credentials only over TLS). Nothing is sent without a server or a
// recipient; a failure names the server, never the password.
#include "platform/edoc/EdocComponents.h"
#include <QtCore/QString>
#include <QtCore/QStringList>

struct TEmailDocumentoEdoc {
    QString Documento;             // "NF-e": for the messages
    QString Artigo;                // "A" / "O"
    QString Para;                  // the address the call names, before the settings'
    QStringList Destinatarios;     // when neither names one
    QStringList Anexos;            // files; empty names are skipped
    QString Assunto, Mensagem;     // when the settings have none
};

void EnviaEmailDocumentoEdoc(const TspdComponenteEdoc& componente, const TEmailDocumentoEdoc& email);
// The text of a file the mail attaches, read to find the document's fields.
QString LeArquivoEmailEdoc(const QString& arquivo, const QString& documento);
