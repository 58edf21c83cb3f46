/*
 * Answers, on a local HTTPS server, the web requests and the SOAP query of a document manager from
 * processed NF-e and CT-e held in memory. Documents come in through ConheceDocumento, directly or
 * from the cells of a folder's .tsv files, and are indexed once into documentos_; the login comes
 * from Credenciais or LeCredenciais. The handler set in the constructor hands a request to
 * Responde, which serves the web resources itself and passes the SOAP path to
 * DocumentosDestinados; both check the login with Autenticado before touching a document. Base and
 * TextoConfiguracao read the port from the server, so they belong after Abre. Loading troubles
 * gather in problemas_ and avisos_ instead of being thrown.
 */
#include "platform/edoc/manager/GerenciadorEdocDemo.h"
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtCore/QXmlStreamReader>

namespace {

const QByteArray kTexto = "text/plain; charset=utf-8";
const QByteArray kXml = "text/xml; charset=utf-8";
// Sent with status 200, so a client learns of the refusal from the EXCEPTION prefix of the body
// and not from the status. Its parts are split by commas, while the other refusals here use bars.
const QString kRecusaLogin = QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,Usuário, senha ou grupo inválidos.");

// Encodes the body as UTF-8, which is what the charset of both content types announces. Binary
// content must not pass through here; the PDF answer is built by hand for that reason.
TRespostaHttpsLocal Resposta(int status, const QByteArray& tipo, const QString& corpo)
{
    TRespostaHttpsLocal r;
    r.status = status;
    r.tipo = tipo;
    r.corpo = corpo.toUtf8();
    return r;
}

// The first text of each element of the document, by its path of local names from the root
// ("nfeProc/NFe/infNFe/ide/nNF"); the Id of the info element.
struct LeituraDocumento {
    QString raiz, id;
    QHash<QString, QString> textos;
    // Stays false until the reader has reached the end without an error, so the other members may
    // hold a partial reading when it is false.
    bool bem = false;
};

// Streams through the XML once, with the names of the open elements kept as a stack in caminho;
// joined by "/", the stack is the key of a text. Namespaces play no part, as only local names are
// compared.
LeituraDocumento LeDocumento(const QString& xml)
{
    LeituraDocumento l;
    QXmlStreamReader r(xml);
    QStringList caminho;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString nome = r.name().toString();
            if (caminho.isEmpty()) l.raiz = nome;
            caminho << nome;
            // The first info element with an Id decides; a later one does not replace it.
            if ((nome == QLatin1String("infNFe") || nome == QLatin1String("infCte")) && l.id.isEmpty())
                l.id = r.attributes().value(QLatin1String("Id")).toString();
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!caminho.isEmpty()) caminho.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // The blanks between tags are skipped, otherwise a parent element would get an entry
            // made of indentation.
            if (!r.isWhitespace()) {
                const QString p = caminho.join(QLatin1Char('/'));
                // In a repeated element the first text stays: with three det groups,
                // "nfeProc/NFe/infNFe/det/prod/xProd" gives the name of the first item.
                if (!l.textos.contains(p)) l.textos.insert(p, r.text().toString().trimmed());
            }
            break;
        default:
            break;
        }
    }
    // A text cut short also counts as an error, as the reader reports a premature end of the
    // document.
    l.bem = !r.hasError();
    return l;
}

// SQL's LIKE of the storage's filter: % any run, _ any one character, the rest as it is.
bool Semelhante(const QString& texto, const QString& padrao)
{
    QString re;
    for (const QChar c : padrao) {
        if (c == QLatin1Char('%')) re += QStringLiteral(".*");
        else if (c == QLatin1Char('_')) re += QLatin1Char('.');
        else re += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(re), QRegularExpression::DotMatchesEverythingOption).match(texto).hasMatch();
}

// Needed for whatever goes into the SOAP texts, above all the whole document carried as the text
// of xmldestinatario, whose own tags would otherwise become part of the envelope.
QString Escapa(const QString& t) { return t.toHtmlEscaped(); }

// SOAP 1.1 over HTTP wants status 500 with a fault, unlike the plain-text refusals of the web
// resources.
TRespostaHttpsLocal FalhaSoap(const QString& motivo)
{
    return Resposta(500, kXml,
                    QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                   "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>%1</faultstring>"
                                   "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                        .arg(Escapa(motivo)));
}

// The pairs of a form body or a cookie value, "a=1&b=2", each value percent-decoded.
QHash<QString, QString> Pares(const QByteArray& texto, bool decodifica)
{
    QHash<QString, QString> pares;
    for (const QByteArray& par : texto.split('&')) {
        const int igual = par.indexOf('=');
        // Drops a piece without "=" or without a name; "a=" is kept, with an empty value. The
        // split is at the first "=", so "arquivo=Documento=dfe" gives the value "Documento=dfe".
        if (igual <= 0) continue;
        QByteArray valor = par.mid(igual + 1);
        // The plus signs are replaced before the percent decoding, so an encoded plus survives:
        // "a%2Bb+c" becomes "a+b c". In the other order it would turn into a blank.
        if (decodifica) valor = QByteArray::fromPercentEncoding(valor.replace('+', ' '));
        // Names are lowered, so callers must look them up in lower case; of a repeated name the
        // last value stays.
        pares.insert(QString::fromUtf8(par.left(igual)).toLower(), QString::fromUtf8(valor));
    }
    return pares;
}

} // namespace

TGerenciadorEdocDemo::TGerenciadorEdocDemo(const QString& certificado, const QString& chave) : certificado_(certificado), chave_(chave)
{
    // The handler captures this, so the object must stay at its address for as long as the server
    // may call it.
    servidor_.Tratador = [this](const TRequisicaoHttpsLocal& r) {
        TRespostaHttpsLocal resposta = Responde(r);
        // The observer is optional and runs once the answer is decided, which is how it can be
        // given the status.
        if (AoReceber) AoReceber(r, resposta.status);
        return resposta;
    };
}

void TGerenciadorEdocDemo::Credenciais(const QString& grupo, const QString& usuario, const QString& senha)
{
    grupo_ = grupo;
    usuario_ = usuario;
    senha_ = senha;
}

// Either all three values are taken or none: on a false return the login set earlier stays as it
// was, and problemas_ says why.
bool TGerenciadorEdocDemo::LeCredenciais(const QString& arquivo)
{
    if (!QFileInfo(arquivo).isReadable()) {
        problemas_ << QStringLiteral("the credentials file %1 cannot be read").arg(arquivo);
        return false;
    }
    // As the host warns of its settings file: the login is the company's.
    if (QFileInfo(arquivo).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
        // A warning only: the file is still read and its login used.
        avisos_ << QStringLiteral("the credentials file %1 holds a password and can be read by other users: make it readable by its owner only (chmod 600)")
                       .arg(QFileInfo(arquivo).absoluteFilePath());
        qWarning().noquote() << avisos_.last();
    }
    // A value with a comma has to be quoted in the file: QSettings reads an unquoted one as a
    // list, whose toString is empty, and the check below then refuses the file.
    const QSettings s(arquivo, QSettings::IniFormat);
    const QString grupo = s.value(QStringLiteral("Manager/Grupo")).toString();
    const QString usuario = s.value(QStringLiteral("Manager/Usuario")).toString();
    const QString senha = s.value(QStringLiteral("Manager/Senha")).toString();
    if (grupo.isEmpty() || usuario.isEmpty() || senha.isEmpty()) {
        problemas_ << QStringLiteral("the credentials file %1 lacks [Manager] Grupo, Usuario or Senha").arg(arquivo);
        return false;
    }
    Credenciais(grupo, usuario, senha);
    return true;
}

// Returns true when the document is held afterwards, whether it was added now or was there before;
// false leaves documentos_ unchanged and adds the reason to problemas_.
bool TGerenciadorEdocDemo::ConheceDocumento(const QString& xml)
{
    const LeituraDocumento l = LeDocumento(xml);
    const bool nfe = l.raiz == QLatin1String("nfeProc");
    if (!l.bem || (!nfe && l.raiz != QLatin1String("cteProc"))) {
        problemas_ << QStringLiteral("not a processed NF-e or CT-e: %1").arg(xml.left(60));
        return false;
    }
    // The 44 digits without the prefix become the key, the form in which requests and filters name
    // a document.
    static const QRegularExpression id(QStringLiteral("^(NFe|CTe)(\\d{44})$"));
    const auto m = id.match(l.id);
    if (!m.hasMatch()) {
        problemas_ << QStringLiteral("a document whose Id is not a key: %1").arg(l.id);
        return false;
    }
    TDocumentoGerenciadorDemo d;
    d.chave = m.captured(2);
    // The first document of a key is kept and a later one ignored, so the same note found in
    // several data files is listed once.
    for (const TDocumentoGerenciadorDemo& outro : documentos_)
        if (outro.chave == d.chave) return true;
    d.modelo = nfe ? QStringLiteral("55") : QStringLiteral("57");
    d.xml = xml;
    const QString info = nfe ? QStringLiteral("nfeProc/NFe/infNFe/") : QStringLiteral("cteProc/CTe/infCte/");
    const QString prot = nfe ? QStringLiteral("nfeProc/protNFe/infProt/") : QStringLiteral("cteProc/protCTe/infProt/");
    // A path that is absent gives an empty string, so a missing field does not reject the
    // document.
    const auto t = [&](const QString& base, const char* p) { return l.textos.value(base + QLatin1String(p)); };
    d.emitente = t(info, "emit/CNPJ");
    d.nomeEmitente = t(info, "emit/xNome");
    d.serie = t(info, "ide/serie");
    d.numero = t(info, nfe ? "ide/nNF" : "ide/nCT");
    d.codigo = t(info, nfe ? "ide/cNF" : "ide/cCT");
    d.emissao = t(info, "ide/dhEmi");
    // Takes the day as written, in the issuer's own offset: "2024-03-05T23:30:00-03:00" gives 5
    // March, with no conversion to UTC. A missing or malformed date is invalid, and
    // DocumentosDestinados then passes over the document.
    d.dataEmissao = QDate::fromString(d.emissao.left(10), Qt::ISODate);
    d.autorizacao = t(prot, "dhRecbto");
    const QString cStat = t(prot, "cStat");
    // A protocol that is missing also ends as not authorised, as its cStat is then empty.
    d.situacao = cStat == QLatin1String("100") || cStat == QLatin1String("150") ? QStringLiteral("AUTORIZADA") : QStringLiteral("NAO AUTORIZADA");
    // The order matters: the first role with a CNPJ or CPF gives destinatario and its name, so in
    // a CT-e a taker in ide/toma4 comes before the sender. The issuer is not among the roles and
    // does not count as a party on that ground.
    const QStringList papeis = nfe ? QStringList{QStringLiteral("dest")}
                                   : QStringList{QStringLiteral("ide/toma4"), QStringLiteral("rem"), QStringLiteral("dest"), QStringLiteral("exped"),
                                                 QStringLiteral("receb")};
    for (const QString& papel : papeis)
        for (const char* doc : {"/CNPJ", "/CPF"}) {
            const QString v = l.textos.value(info + papel + QLatin1String(doc));
            // A company in two roles, say sender and taker, is entered once.
            if (v.isEmpty() || d.partes.contains(v)) continue;
            d.partes << v;
            if (d.destinatario.isEmpty()) {
                d.destinatario = v;
                d.nomeDestinatario = l.textos.value(info + papel + QStringLiteral("/xNome"));
            }
        }
    documentos_ << d;
    return true;
}

// Returns how many documents were added, so keys already known do not count, and a second run over
// the same folder gives 0.
int TGerenciadorEdocDemo::ConheceDocumentosDaPasta(const QString& pasta)
{
    const int antes = static_cast<int>(documentos_.size());
    const QDir dir(pasta);
    // Sorted by name, which settles which copy wins when two files bring the same key, and the
    // order of the answers.
    const QStringList arquivos = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    if (arquivos.isEmpty()) problemas_ << QStringLiteral("no data files in %1").arg(pasta);
    for (const QString& nome : arquivos) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) {
            problemas_ << QStringLiteral("%1 cannot be read").arg(f.fileName());
            continue;
        }
        const QString texto = QString::fromUtf8(f.readAll());
        for (const QString& linha : texto.split(QLatin1Char('\n'))) {
            // Spares splitting a line that cannot hold a processed document, as both root names
            // contain "Proc".
            if (!linha.contains(QLatin1String("Proc"))) continue;
            for (QString celula : linha.split(QLatin1Char('\t'))) {
                // The export writes line breaks and tabs inside a cell as backslash sequences.
                // They are restored only after the split by line and tab, since a restored tab
                // would cut the cell in two.
                celula = celula.trimmed().replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
                // After an XML declaration the root is looked for further on; the blank or ">"
                // after it keeps longer names from matching. The result of the call is not needed
                // here, as a rejected cell has its entry in problemas_.
                if (celula.startsWith(QLatin1String("<nfeProc")) || celula.startsWith(QLatin1String("<cteProc"))
                    || (celula.startsWith(QLatin1String("<?xml")) && celula.contains(QRegularExpression(QStringLiteral("<(nfe|cte)Proc[ >]")))))
                    ConheceDocumento(celula);
            }
        }
    }
    return static_cast<int>(documentos_.size()) - antes;
}

// The pointer goes into documentos_ and holds until that list changes. The key of a CT-e gives
// null, even though the document is known.
const TDocumentoGerenciadorDemo* TGerenciadorEdocDemo::NFe(const QString& chave) const
{
    for (const TDocumentoGerenciadorDemo& d : documentos_)
        if (d.modelo == QLatin1String("55") && d.chave == chave) return &d;
    return nullptr;
}

bool TGerenciadorEdocDemo::Abre(quint16 porta) { return servidor_.Abre(certificado_, chave_, QString(), porta, erro_); }

QString TGerenciadorEdocDemo::Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(servidor_.Porta()); }

QString TGerenciadorEdocDemo::TextoConfiguracao(const QString& arquivoCredenciais) const
{
    // The port is filled in first and the texts in one call, so a percent sign followed by a digit
    // in a path is not taken for a placeholder. The paths are made absolute because the reader of
    // the settings may run in another folder.
    return QStringLiteral("[Manager]\nHost=https://127.0.0.1\nPorta=%1\nCertificado=%2\nCredenciais=%3\nArmazenamento=%4\n")
        .arg(servidor_.Porta())
        .arg(QFileInfo(certificado_).absoluteFilePath(), QFileInfo(arquivoCredenciais).absoluteFilePath(), Base());
}

// Gathers every group the request names (argument, cookie, header) and demands at least one and
// that each equals grupo_; the user and password come from one source, Basic first, then the
// cookie.
bool TGerenciadorEdocDemo::Autenticado(const TRequisicaoHttpsLocal& r, const QString& grupoPedido) const
{
    // Without a configured login nothing gets in; otherwise a request with no user and no password
    // would equal the empty members.
    if (usuario_.isEmpty() || senha_.isEmpty()) return false;
    QString usuario, senha;
    QStringList grupos;
    if (!grupoPedido.isEmpty()) grupos << grupoPedido;
    const QByteArray autorizacao = r.cabecalhos.value("authorization");
    if (autorizacao.startsWith("Basic ")) {
        const QString par = QString::fromUtf8(QByteArray::fromBase64(autorizacao.mid(6).trimmed()));
        const int dois = par.indexOf(QLatin1Char(':'));
        // Split at the first colon, so a password may contain colons: "ana:x:y" is user "ana" with
        // password "x:y". An empty user is not taken, which leaves the cookie its turn.
        if (dois > 0) {
            usuario = par.left(dois);
            senha = par.mid(dois + 1);
        }
    }
    // The cookie of the manager's credentials carries its values as they are stored.
    const QByteArray cookie = r.cabecalhos.value("cookie");
    const int inicio = cookie.indexOf("ManagerAPIWeb=");
    if (usuario.isEmpty() && inicio >= 0) {
        // 14 is the length of "ManagerAPIWeb=". The value is taken to the end of the header, less
        // one closing semicolon.
        QByteArray valor = cookie.mid(inicio + 14);
        if (valor.endsWith(';')) valor.chop(1);
        // Not decoded, so a plus or percent sign in the password reaches the comparison unchanged.
        const QHash<QString, QString> p = Pares(valor, false);
        usuario = p.value(QStringLiteral("usuario"));
        senha = p.value(QStringLiteral("senha"));
        if (p.contains(QStringLiteral("grupo"))) grupos << p.value(QStringLiteral("grupo"));
    }
    if (r.cabecalhos.contains("grupo")) grupos << QString::fromUtf8(r.cabecalhos.value("grupo"));
    if (grupos.isEmpty()) return false;
    for (const QString& g : grupos)
        if (g != grupo_) return false;
    return usuario == usuario_ && senha == senha_;
}

// Tests the paths from the particular to the general: the SOAP address, the ManagerAPIWeb prefix,
// the document resources, the sending, and last a 404 for what remains, such as a known path with
// another method.
TRespostaHttpsLocal TGerenciadorEdocDemo::Responde(const TRequisicaoHttpsLocal& r) const
{
    const int interrogacao = r.caminho.indexOf('?');
    const QByteArray caminho = interrogacao < 0 ? r.caminho : r.caminho.left(interrogacao);
    const QUrlQuery consulta(QString::fromUtf8(interrogacao < 0 ? QByteArray() : r.caminho.mid(interrogacao + 1)));
    // Finds a query parameter whatever the case of its name, so "chavenota" serves as "ChaveNota";
    // the first of repeated ones wins, and an absent one is empty.
    const auto valor = [&](const char* nome) {
        for (const auto& [k, v] : consulta.queryItems(QUrl::FullyDecoded))
            if (k.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return v;
        return QString();
    };
    if (caminho == "/XmlDbWS.dll/soap/IKVT") {
        if (r.metodo != "POST") return FalhaSoap(QStringLiteral("Método não aceito: ") + QString::fromLatin1(r.metodo));
        return DocumentosDestinados(r);
    }
    if (!caminho.startsWith("/ManagerAPIWeb/"))
        return Resposta(404, kTexto, QStringLiteral("EXCEPTION|EspdAPIWebException|Recurso não encontrado: ") + QString::fromUtf8(caminho));
    const bool documento = r.metodo == "GET" && (caminho == "/ManagerAPIWeb/nfe/xml" || caminho == "/ManagerAPIWeb/nfe/imprime"
                                                  || caminho == "/ManagerAPIWeb/nfe/danfe");
    if (documento) {
        // The login comes before the search, so a refused request does not learn whether the key
        // exists.
        if (!Autenticado(r, valor("grupo"))) return Resposta(200, kTexto, kRecusaLogin);
        const QString chave = valor("ChaveNota").trimmed();
        const TDocumentoGerenciadorDemo* d = NFe(chave);
        if (!d)
            return Resposta(200, kTexto,
                            QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|Nenhuma NF-e com a chave ") + chave
                                + QStringLiteral(" no Manager eDoc."));
        if (caminho == "/ManagerAPIWeb/nfe/xml") return Resposta(200, kXml, d->xml);
        // The DANFE is handed as the address of its PDF; printing on the manager's own
        // printers (Url=0) is not the demo's.
        if (caminho == "/ManagerAPIWeb/nfe/imprime" && valor("Url") != QLatin1String("1"))
            return Resposta(200, kTexto, QStringLiteral("EXCEPTION|EspdManNFeException|O Manager eDoc de demonstração não tem impressoras."));
        // Danfe is optional and is called only when the PDF itself is asked for; imprime answers
        // below with an address and renders nothing. Without it the PDF request ends in the 500.
        const QByteArray pdf = Danfe && caminho == "/ManagerAPIWeb/nfe/danfe" ? Danfe(d->xml) : QByteArray();
        // The address carries the key alone, so whoever follows it must present the login and a
        // group again.
        if (caminho == "/ManagerAPIWeb/nfe/imprime")
            return Resposta(200, kTexto, Base() + QStringLiteral("/ManagerAPIWeb/nfe/danfe?ChaveNota=") + chave);
        if (pdf.isEmpty()) return Resposta(500, kTexto, QStringLiteral("EXCEPTION|EspdManNFeException|A DANFE não pôde ser gerada."));
        TRespostaHttpsLocal p;
        p.tipo = "application/pdf";
        p.corpo = pdf;
        return p;
    }
    if (caminho == "/ManagerAPIWeb/nfe/envia" && r.metodo == "POST") {
        // The form's names arrive here in lower case, hence "grupo" and "arquivo".
        const QHash<QString, QString> campos = Pares(r.corpo, true);
        if (!Autenticado(r, campos.value(QStringLiteral("grupo")))) return Resposta(200, kTexto, kRecusaLogin);
        // The synchronisation with SEFAZ's distribution: the demo's documents are all here.
        if (campos.value(QStringLiteral("arquivo")).trimmed() == QLatin1String("Documento=dfe"))
            return Resposta(200, kTexto, QStringLiteral("137|Nenhum documento localizado para o destinatário|"));
        return Resposta(200, kTexto,
                        QStringLiteral("EXCEPTION|EspdManNFeException|O Manager eDoc de demonstração não envia documentos à SEFAZ."));
    }
    return Resposta(404, kTexto, QStringLiteral("EXCEPTION|EspdAPIWebException|Recurso não atendido: ") + QString::fromLatin1(r.metodo) + QLatin1Char(' ')
                                     + QString::fromUtf8(caminho));
}

// Reads the parameters, checks group, login, period, limit and filter in that order, and answers
// the first that fails with a fault; only then are the documents searched.
TRespostaHttpsLocal TGerenciadorEdocDemo::DocumentosDestinados(const TRequisicaoHttpsLocal& r) const
{
    // The operation's parameters by their local names.
    QXmlStreamReader x(r.corpo);
    QHash<QString, QString> p;
    bool operacao = false;
    QString atual;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            // Elements before the operation, the envelope's and the body's, are not parameters and
            // are passed over.
            if (x.name() == QLatin1String("ConsultaNotasDestinadas")) operacao = true;
            else if (operacao) atual = x.name().toString();
        } else if (t == QXmlStreamReader::Characters && operacao && !atual.isEmpty()) {
            // Appended, as the reader may deliver one text in several pieces.
            p[atual] += x.text().toString();
        } else if (t == QXmlStreamReader::EndElement) {
            // Cleared at each closing tag, so the blanks up to the next parameter are not added to
            // the last one.
            atual.clear();
        }
    }
    if (x.hasError() || !operacao) return FalhaSoap(QStringLiteral("Operação não atendida: apenas ConsultaNotasDestinadas."));
    if (p.value(QStringLiteral("grupo")) != grupo_) return FalhaSoap(QStringLiteral("Grupo inválido: ") + p.value(QStringLiteral("grupo")));
    // The storage holds the company's documents as the manager does: the same login.
    if (!Autenticado(r, p.value(QStringLiteral("grupo")))) return FalhaSoap(QStringLiteral("Usuário, senha ou grupo inválidos."));
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QDate de = QDate::fromString(p.value(QStringLiteral("datainicial")).trimmed(), formato);
    const QDate ate = QDate::fromString(p.value(QStringLiteral("datafinal")).trimmed(), formato);
    if (!de.isValid() || !ate.isValid()) return FalhaSoap(QStringLiteral("Período inválido: as datas são dd/mm/aaaa."));
    // The flag tells a real 0 from text that is no number: "0" is accepted and gives an empty
    // list, while an empty or missing limit is a fault.
    bool ok = false;
    const int limite = p.value(QStringLiteral("limit")).trimmed().toInt(&ok);
    if (!ok || limite < 0) return FalhaSoap(QStringLiteral("Limite inválido."));
    // The only filter the module writes: " chave like '<key>'".
    static const QRegularExpression filtro(QStringLiteral("^\\s*chave\\s+like\\s+'([^']*)'\\s*$"), QRegularExpression::CaseInsensitiveOption);
    const QString where = p.value(QStringLiteral("customwhere"));
    // Without a filter, the pattern that matches any key.
    QString padrao = QStringLiteral("%");
    if (!where.trimmed().isEmpty()) {
        const auto m = filtro.match(where);
        if (!m.hasMatch()) return FalhaSoap(QStringLiteral("Filtro não atendido: ") + where);
        // From " chave like '3524%'" this takes "3524%", which selects the keys starting with
        // 3524.
        padrao = m.captured(1);
    }
    const QString cnpj = p.value(QStringLiteral("cnpj")).trimmed();
    QString itens;
    int n = 0;
    for (const TDocumentoGerenciadorDemo& d : documentos_) {
        // Counts the documents written, not those looked at, so ones that do not match do not use
        // up the limit.
        if (n >= limite) break;
        // The storage's destined notes are NF-e: a carrier's CT-e the company takes part in is not one.
        if (d.modelo != QLatin1String("55")) continue;
        // Both ends of the period are included. partes also holds CPFs, so the cnpj parameter can
        // carry one.
        if (!d.partes.contains(cnpj) || !d.dataEmissao.isValid() || d.dataEmissao < de || d.dataEmissao > ate || !Semelhante(d.chave, padrao)) continue;
        ++n;
        // Name and value are filled in by one call: a "%1" inside a value stays as it is and is
        // not replaced in a second pass.
        const auto s = [](const char* nome, const QString& v) {
            return QStringLiteral("<%1 xsi:type=\"xsd:string\">%2</%1>").arg(QLatin1String(nome), Escapa(v));
        };
        // Through a number, so leading zeros go: "00012345" is written as 12345. Empty or
        // non-numeric text gives 0.
        const auto i = [](const char* nome, const QString& v) {
            return QStringLiteral("<%1 xsi:type=\"xsd:int\">%2</%1>").arg(QLatin1String(nome)).arg(v.toLongLong());
        };
        itens += QStringLiteral("<item xsi:type=\"NS2:NFeStruct\">") + s("chave", d.chave) + s("situacao", d.situacao) + s("serie", d.serie)
                 + s("dtautorizacao", d.autorizacao) + s("dtemissao", d.emissao) + s("dtcancelamento", QString())
                 + s("docdestinatario", d.destinatario) + s("nomedestinatario", d.nomeDestinatario) + s("cnpj", d.emitente)
                 + i("nnf", d.numero) + i("codnf", d.codigo) + s("xmldestinatario", d.xml) + i("eventos", QStringLiteral("0"))
                 + s("email", QString()) + QStringLiteral("</item>");
    }
    // The count goes in before the items: the documents may contain percent sequences, which a
    // later arg would take for placeholders. The count must equal the items written, as it is the
    // declared size of the array.
    return Resposta(200, kXml,
                    QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                   "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body "
                                   "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><NS1:ConsultaNotasDestinadasResponse "
                                   "xmlns:NS1=\"urn:U_KVT-IKVT\" xmlns:NS2=\"urn:U_KVT\"><return xsi:type=\"SOAP-ENC:Array\" "
                                   "SOAP-ENC:arrayType=\"NS2:NFeStruct[%1]\">%2</return></NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body>"
                                   "</SOAP-ENV:Envelope>")
                        .arg(n)
                        .arg(itens));
}
