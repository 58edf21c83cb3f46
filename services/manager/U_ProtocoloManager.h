#pragma once
// How every request to the outside e-document manager server is written, whichever
// screen or dialog sends it: a form or query field, the server's base address and the
// cookie line of the company's credentials.
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class TIdHTTP;

// "name=" + the value percent-encoded: how a field or a query value is written.
QString CampoManagerEdoc(const QString& nome, const QString& valor);
// The manager's base address: a host may carry its own scheme ("https://gerenciador");
// without one it is HTTPS, but a manager on this machine (localhost, 127.x, ::1) is
// reached by plain HTTP. With a password set, an "http://" host off this machine is
// refused, naming the setting (`configuracao`, EDOC_HOST unless told).
QString EnderecoManagerEdoc(const QString& host, const QString& porta, const QString& senha,
                            const QString& configuracao = QStringLiteral("EDOC_HOST"));
// The cookie header line of the manager's credentials, every value exactly as stored.
// A request whose whole field list the manager reads as one encoded block (the e-mail
// requests): the "name=value" lines with a value, joined by line breaks, encoded at once.
QString BlocoCamposManagerEdoc(const QList<QPair<QString, QString>>& campos);
QString CookieManagerEdoc(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha);
// A cancel or void reply: protocol, code, and the description (the rest of the reply,
// its delimiters kept).
TRetornoManager ProtocoloCodigoDescricaoManager(const QString& retorno, const QString& delimitador);

// The readers of a status reply ("AMBIENTE=", "MODOATUAL=", "SCAN=", "NORMAL=" and
// "[Estatística]" in that order): "|" and ";" become blanks, then the text is trimmed;
QString LimpaStatusManager(QString t);
// the text after the marker and `salto` characters more (a missing marker removes nothing);
QString AposMarcadorManager(const QString& t, const QString& marcador, int salto = 0);
// the text before the marker: a missing marker gives the whole text, or with
// `vazioSemMarcador` nothing.
QString AteMarcadorManager(const QString& t, const QString& marcador, bool vazioSemMarcador = false);

// Fetches a file the manager's reply names (`endereco`, absolute or relative to the
// manager) into `destino` with the manager's own client, only when it is on the manager's
// own scheme, host and port (`baseManager`): no reply sends the client elsewhere. Returns
// `destino`; an address elsewhere raises an Exception naming it.
QString BaixaArquivoDoManager(TIdHTTP& http, const QString& baseManager, const QString& endereco, const QString& destino);
