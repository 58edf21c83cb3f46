/*
 * Opens the database connection, prepares the demo's surroundings and drives the billing module
 * through its exported functions. OpenHostConnection comes first: it connects, runs the demo steps
 * that environment variables ask for, and writes the database's name back into the options, where
 * WriteHandOverRows picks it up. The host and the module share one process, so settings also
 * travel as environment variables, set here for later readers. The functions that run SQL lend the
 * caller's connection to a named TDatabase, run queries under that name and take the connection
 * back. ModuleLibrary holds the loaded library and unloads it only once LibExit has returned.
 */
#include "host/HostSession.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Db.h"
#include "platform/embedded/StandIn.h"
#include "module/HostContract.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <dlfcn.h>

namespace {

// The module's HTTPS clients trust `certificate` (a demo stand-in's own) besides the
// authorities they already trust: an authority file already named through
// NORVA_INTEGRACOES_CAFILE stays, joined with it in `folder`'s autoridades.pem.
void TrustDemoCertificate(const QString& certificate, const QString& folder)
{
    // With no authority file named before, the variable simply points at the certificate itself
    // and no joined file is written.
    QString trusted = certificate;
    const QString own = qEnvironmentVariable("NORVA_INTEGRACOES_CAFILE");
    // Absolute paths are compared so that a certificate already named in the variable is not
    // joined with itself. When the webhook and the manager are both prepared, the second call
    // finds what the first one left in the variable and adds its own certificate to it.
    if (!own.isEmpty() && QFileInfo(own).absoluteFilePath() != QFileInfo(certificate).absoluteFilePath()) {
        QFile a(own), b(certificate);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("The trusted authorities %1 and %2 could not be read.").arg(own, certificate));
        trusted = QDir(folder).filePath(QStringLiteral("autoridades.pem"));
        // QSaveFile writes to a temporary file and replaces the target only on commit. That
        // matters when the variable already names this same autoridades.pem: its old content can
        // still be read while the new one is being built.
        QSaveFile joined(trusted);
        if (!joined.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("The demo's trusted authorities could not be written: %1").arg(joined.errorString()));
        // The line break keeps the last line of the first file from running into the first line of
        // the second when the first does not end in one.
        joined.write(a.readAll() + "\n" + b.readAll());
        if (!joined.commit()) throw Exception(QStringLiteral("The demo's trusted authorities could not be written: %1").arg(joined.errorString()));
    }
    // Set only after the joined file is committed, so a failure above leaves the earlier value in
    // force.
    qputenv("NORVA_INTEGRACOES_CAFILE", QFile::encodeName(trusted));
}

} // namespace

// Takes the options by reference because it may fill in o.server. The handle returned is already
// connected and, for EMBEDDED, the demo steps asked for have already run on it.
TDbHandle OpenHostConnection(HostOptions& o)
{
    TConnectParams p;
    p.UserName = o.user;
    p.Password = o.password;
    p.HostName = o.hostName;
    p.Port = o.port;
    p.ServerName = o.server;
    QString driver = o.driver;
    // An exact comparison, which relies on ParseHostOptions having put the name in capitals.
    if (driver == QLatin1String("EMBEDDED")) {
        StandIn::Install();
        if (p.ServerName.isEmpty()) {
            const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            // SQLite creates a missing database file but not a missing folder, so the folder is
            // made first.
            QDir().mkpath(dir);
            p.ServerName = QDir(dir).filePath(QStringLiteral("norva-demo.sqlite"));
        }
        // The module opens connections of its own (its integration log, its own
        // transactions) from the hand-over's "SERVER NAME": it names the file opened here.
        o.server = p.ServerName;
        PrepareDemoPrinterPorts(QFileInfo(p.ServerName).absolutePath());
    } else if (driver == QLatin1String("ODBC")) {
        // QODBC is Qt's name for the driver. Only the local copy changes, so o.driver still says
        // ODBC; other names go through as they are.
        driver = QStringLiteral("QODBC");
    }
    p.DriverName = driver;
    TDbHandle conn = CreateConnection(driver);
    conn->Connect(p);
    const QString demoNFe = qEnvironmentVariable("NF_DEMO_NFE");
    // The demo steps run SQL and so have to wait for Connect. Each one needs both the EMBEDDED
    // driver and its own variable. The driver test must stay: some of these steps update every row
    // of a parameter table, which must not happen to a company's own database.
    if (driver == QLatin1String("EMBEDDED") && !demoNFe.isEmpty()) PrepareDemoNFe(conn, demoNFe);
    const QString demoPathFind = qEnvironmentVariable("NF_DEMO_PATHFIND");
    if (driver == QLatin1String("EMBEDDED") && !demoPathFind.isEmpty()) PrepareDemoPathFind(conn, demoPathFind);
    const QString demoWebhook = qEnvironmentVariable("NF_DEMO_WEBHOOK");
    if (driver == QLatin1String("EMBEDDED") && !demoWebhook.isEmpty()) PrepareDemoWebhook(conn, demoWebhook);
    const QString demoManager = qEnvironmentVariable("NF_DEMO_MANAGER");
    if (driver == QLatin1String("EMBEDDED") && !demoManager.isEmpty()) PrepareDemoManager(conn, demoManager);
    return conn;
}

// Settles which printer ports file applies and returns its path. The first match wins: the file
// named by NF_PRINT_PORTS, then an impressoras.ini beside the program, then the one in folder,
// which is written if it does not exist. Only the last case sets NF_PRINT_PORTS.
QString PrepareDemoPrinterPorts(const QString& folder)
{
    // An installation that names its own ports file keeps it.
    const QString own = qEnvironmentVariable("NF_PRINT_PORTS");
    if (!own.isEmpty()) return own;
    // applicationDirPath() needs an application object, so this place is skipped when none has
    // been created yet.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("impressoras.ini"));
        if (QFileInfo::exists(beside)) return beside;
    }
    const QString file = QDir(folder).filePath(QStringLiteral("impressoras.ini"));
    // Also the mark by which a file written by the demo is recognized further down. With another
    // text here, files already on disk would no longer match and would be taken for the user's
    // own.
    static const QByteArray kHeader = "; The demo's printer ports: every form shows in the print preview window.\n";
    static const QByteArray kPrinters = "; The page printer that shows every report (the DANFE) in the preview window.\n"
                                        "[Impressoras]\n"
                                        "Previa=Visualização\n";
    // Left empty, it means that there is nothing to write and the file on disk is used as it
    // stands.
    QByteArray text;
    if (!QFileInfo::exists(file)) {
        text = kHeader + "; Map a port to a printer with queue:NAME, device:/dev/... or file:/path.\n"
                         "[Portas]\n"
                         "PRN=preview:\n"
                         "LPT1=preview:\n"
                         "LPT2=preview:\n" +
               kPrinters;
    } else {
        // A file an earlier demo wrote gets the page printer it did not have yet; a file
        // the user wrote is never touched.
        QFile old(file);
        if (old.open(QIODevice::ReadOnly)) {
            const QByteArray was = old.readAll();
            // Both tests are needed: the header shows who wrote the file, and the missing section
            // shows that it has not been extended yet. After one extension the section is found,
            // so later runs do not append it again.
            if (was.startsWith(kHeader) && !was.contains("[Impressoras]")) text = was + kPrinters;
        }
    }
    if (!text.isEmpty()) {
        QDir().mkpath(folder);
        QSaveFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("The demo's printer ports file %1 could not be written: %2").arg(file, f.errorString()));
        f.write(text);
        if (!f.commit())
            throw Exception(QStringLiteral("The demo's printer ports file %1 could not be written: %2").arg(file, f.errorString()));
    }
    qputenv("NF_PRINT_PORTS", QFile::encodeName(file));
    return file;
}

// Sets the demo up for NF-e from a settings file: writes the component's nfeConfig.ini beside that
// file, points NF_EDOC_CONFIG_DIR at the folder, and stores the certificate in the companies'
// parameters. The settings are checked before anything is written. An empty certificate password
// is let through, as only the certificate and the servers file are required.
void PrepareDemoNFe(const TDbHandle& connection, const QString& settingsFile)
{
    if (!QFileInfo(settingsFile).isFile())
        throw Exception(QStringLiteral("The demo's NF-e settings file %1 does not exist.").arg(settingsFile));
    const QSettings s(settingsFile, QSettings::IniFormat);
    const QString certificate = s.value(QStringLiteral("Certificado/Arquivo")).toString();
    const QString password = s.value(QStringLiteral("Certificado/Senha")).toString();
    const QString servers = s.value(QStringLiteral("Sefaz/Servidores")).toString();
    if (certificate.isEmpty() || servers.isEmpty())
        throw Exception(QStringLiteral("The demo's NF-e settings file %1 names no certificate or no servers file.").arg(settingsFile));
    // An absolute folder, so the paths stored in the ini file and the environment do not depend on
    // the working directory of whoever reads them.
    const QDir folder = QFileInfo(settingsFile).absoluteDir();
    const QString xml = folder.filePath(QStringLiteral("xml"));
    QDir().mkpath(xml);
    // The component's own file, read from the demo's folder instead of beside the program.
    QSaveFile ini(folder.filePath(QStringLiteral("nfeConfig.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("The demo's nfeConfig.ini could not be written: %1").arg(ini.errorString()));
    // Both values go into one arg() call, which replaces the markers in a single pass: a "%2"
    // inside the servers path stays as it is, where two chained calls would replace it.
    ini.write(QStringLiteral("[NFe]\nAmbiente=1\nArquivoServidoresHom=%1\nDiretorioXmlDestinatario=%2\n").arg(servers, xml).toUtf8());
    if (!ini.commit()) throw Exception(QStringLiteral("The demo's nfeConfig.ini could not be written: %1").arg(ini.errorString()));
    // Comes after the commit, so the variable is not pointed at a folder whose nfeConfig.ini
    // failed to be written.
    qputenv("NF_EDOC_CONFIG_DIR", QFile::encodeName(folder.absolutePath()));
    // The companies' e-document parameters name the demo certificate (homologation: the
    // environment column is left to its default).
    TDatabase db(QStringLiteral("Host_Demo_NFe"));
    // The queries below carry the name Host_Demo_NFe and not the handle, so the connection has to
    // be in place under that name before the first of them runs.
    db.Handle(connection);
    TQuery q(QStringLiteral("Host_Demo_NFe"));
    // There is no where clause: every company row gets the same certificate and password,
    // replacing what was there. The two updates that follow differ in this and fill only null
    // columns.
    q.SQL.Add(QStringLiteral("update norva_nfe.parametros set caminho_certificado = :certificado, senha_certificado = :senha"));
    q.ParamByName(QStringLiteral("certificado")).AsString(certificate);
    q.ParamByName(QStringLiteral("senha")).AsString(password);
    q.ExecSQL();
    // What an issued note needs of the company and the demo data leaves blank: the
    // issuing program's version and the tax regime (normal); values already there stay.
    TQuery versao(QStringLiteral("Host_Demo_NFe"));
    versao.SQL.Add(QStringLiteral("update norva_nfe.parametros set versao_procedimento = :versao where versao_procedimento is null"));
    versao.ParamByName(QStringLiteral("versao")).AsString(QStringLiteral("NORVA DEMO 1.0"));
    versao.ExecSQL();
    TQuery regime(QStringLiteral("Host_Demo_NFe"));
    regime.SQL.Add(QStringLiteral("update norva_ven.parametros set regime_tributario = 3 where regime_tributario is null"));
    regime.ExecSQL();
    // The connection belongs to the caller, who goes on using it, so it is taken back out of db
    // before db goes out of scope.
    db.Handle(nullptr);
}

// Points the PathFind rows of the API registry at the given address. Here the variable holds the
// address itself, while the NF-e, webhook and manager steps receive the path of a settings file.
void PrepareDemoPathFind(const TDbHandle& connection, const QString& address)
{
    // StrictMode refuses a malformed address, where the default mode would try to repair it. QUrl
    // puts the scheme in lower case, so an address typed with HTTPS in capitals still passes the
    // test below.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        throw Exception(QStringLiteral("The demo's PathFind address %1 is not an HTTPS address.").arg(address));
    // The registry rows of the companies that send their trips to PathFind point at the
    // stand-in the demo's script started.
    TDatabase db(QStringLiteral("Host_Demo_PathFind"));
    db.Handle(connection);
    TQuery q(QStringLiteral("Host_Demo_PathFind"));
    // Only registry rows that a company with layout 'P' refers to are changed; the entries of
    // other integrations keep their address.
    q.SQL.Add(QStringLiteral("update norva_mat.integracao_api set url = :url where id_integracao_api in "
                             "(select id_api_carga_pathfind from norva_ven.parametros where layout_integracao = 'P')"));
    // Stored without a slash at the end: a path of /api/ is saved as /api.
    q.ParamByName(QStringLiteral("url")).AsString(url.toString(QUrl::StripTrailingSlash));
    q.ExecSQL();
    db.Handle(nullptr);
}

// Prepares the webhook demo in three parts: trust in the receiver's certificate, the receiver's
// address in the API registry, and the stock rows that give the webhook something to report. The
// part that writes stock rows can be run again on the same database without adding them twice.
void PrepareDemoWebhook(const TDbHandle& connection, const QString& settingsFile)
{
    if (!QFileInfo(settingsFile).isFile())
        throw Exception(QStringLiteral("The demo's webhook settings file %1 does not exist.").arg(settingsFile));
    const QSettings s(settingsFile, QSettings::IniFormat);
    const QString address = s.value(QStringLiteral("Webhook/Endereco")).toString().trimmed();
    const QString certificate = s.value(QStringLiteral("Webhook/Certificado")).toString().trimmed();
    // The prefix test is case-sensitive, so here an address with HTTPS in capitals is refused. The
    // certificate must exist as a file because TrustDemoCertificate names it in the environment or
    // reads it.
    if (!address.startsWith(QLatin1String("https://")) || !QFileInfo(certificate).isFile())
        throw Exception(QStringLiteral("The demo's webhook settings file %1 names no HTTPS address or no certificate.").arg(settingsFile));
    // The module trusts the receiver's certificate besides the authorities it already
    // trusts: an authority file the user named stays, joined with it in the demo's folder.
    TrustDemoCertificate(certificate, QFileInfo(settingsFile).absolutePath());
    // The demo's registry row of the webhook API gets the receiver's address.
    TDatabase db(QStringLiteral("Host_Demo_Webhook"));
    db.Handle(connection);
    TQuery q(QStringLiteral("Host_Demo_Webhook"));
    // Both sides are put in capitals, so the row is found however the registry spells the name's
    // case.
    q.SQL.Add(QStringLiteral("update norva_mat.integracao_api set url = :url where upper(nome) = upper(:nome)"));
    q.ParamByName(QStringLiteral("url")).AsString(address);
    q.ParamByName(QStringLiteral("nome")).AsString(QStringLiteral("VantorelWebhooks"));
    q.ExecSQL();
    // What the webhook is told of: the demo load list's picanha (item 3001 of order 2001,
    // twelve boxes of 10 kg) left the stock entry of picanha but was boxed as alcatra, a
    // reclassification its billing posts. Rows an earlier run wrote stay as they are.
    const char* const kDemo[] = {
        "insert into norva_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao, quantidade, quantidade_peso)\n"
        "select 5001, 1, 'E', 12, 120 from dual\n"
        " where not exists (select 1 from norva_ven.conta_corrente_produto where sequencial_conta_corrente = 5001)",
        "update norva_ven.item_pedido set seq_conta_corrente_entrada = 5001\n"
        " where sequencial_item_pedido = 3001 and seq_conta_corrente_entrada is null",
    };
    // The order matters: entry 5001 is inserted before the order item is made to refer to it. The
    // entry's 120 is the twelve boxes at 10 kg each. The not exists and is null conditions turn a
    // second run into no change.
    for (const char* sql : kDemo) {
        TQuery d(QStringLiteral("Host_Demo_Webhook"));
        d.SQL.Add(QString::fromUtf8(sql));
        d.ExecSQL();
    }
    TQuery lotes(QStringLiteral("Host_Demo_Webhook"));
    // count(*) returns one row even when nothing matches, so Fields[0] can be read without testing
    // for an empty result.
    lotes.SQL.Add(QStringLiteral("select count(*) from norva_ven.item_pedido_lote where sequencial_item_pedido = 3001"));
    lotes.Open();
    // It is all or nothing: a single lot row already there for item 3001 skips the whole loop.
    if (lotes.Fields[0].AsInteger() == 0) {
        for (int caixa = 1; caixa <= 12; ++caixa) {
            TQuery l(QStringLiteral("Host_Demo_Webhook"));
            l.SQL.Add(QStringLiteral("insert into norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
                                     "quantidade, codigo_almoxarifado, peso, numero_caixa, distribuido) "
                                     "values (:id, 3001, 4, 1, 1, 10, :caixa, 0)"));
            // Boxes 1 to 12 get the ids 7001 to 7012. Each row has weight 10 and product 4, while
            // stock entry 5001 holds product 1; that difference is the reclassification, and the
            // weights add up to the entry's 120.
            l.ParamByName(QStringLiteral("id")).AsInteger(7000 + caixa);
            l.ParamByName(QStringLiteral("caixa")).AsInteger(caixa);
            l.ExecSQL();
        }
    }
    db.Handle(nullptr);
}

void PrepareDemoManager(const TDbHandle& connection, const QString& settingsFile)
{
    if (!QFileInfo(settingsFile).isFile())
        throw Exception(QStringLiteral("The demo's manager settings file %1 does not exist.").arg(settingsFile));
    const QSettings s(settingsFile, QSettings::IniFormat);
    const QString host = s.value(QStringLiteral("Manager/Host")).toString().trimmed();
    const QString port = s.value(QStringLiteral("Manager/Porta")).toString().trimmed();
    const QString certificate = s.value(QStringLiteral("Manager/Certificado")).toString().trimmed();
    const QString storage = s.value(QStringLiteral("Manager/Armazenamento")).toString().trimmed();
    const QString credentialsFile = s.value(QStringLiteral("Manager/Credenciais")).toString().trimmed();
    // The login goes only over TLS: a stand-in that is not HTTPS is not taken.
    if (!host.startsWith(QLatin1String("https://")) || port.isEmpty() || !storage.startsWith(QLatin1String("https://"))
        || !QFileInfo(certificate).isFile() || !QFileInfo(credentialsFile).isFile())
        throw Exception(QStringLiteral("The demo's manager settings file %1 names no HTTPS address, no certificate or no credentials file.")
                            .arg(settingsFile));
    const QSettings c(credentialsFile, QSettings::IniFormat);
    // Taken as read, without the trim that the settings values get, so a blank at either end of a
    // quoted password is kept.
    const QString group = c.value(QStringLiteral("Manager/Grupo")).toString();
    const QString user = c.value(QStringLiteral("Manager/Usuario")).toString();
    const QString password = c.value(QStringLiteral("Manager/Senha")).toString();
    if (group.isEmpty() || user.isEmpty() || password.isEmpty())
        throw Exception(QStringLiteral("The demo's manager credentials file %1 lacks the group, the user or the password.").arg(credentialsFile));
    TrustDemoCertificate(certificate, QFileInfo(settingsFile).absolutePath());
    // The XML storage the detail window asks for a key's destined document is the same
    // stand-in, unless the user named one.
    if (qEnvironmentVariableIsEmpty("NORVA_ARMAZENAMENTO_XML")) qputenv("NORVA_ARMAZENAMENTO_XML", storage.toUtf8());
    // The demo companies' manager settings name the stand-in and its login.
    TDatabase db(QStringLiteral("Host_Demo_Manager"));
    db.Handle(connection);
    TQuery q(QStringLiteral("Host_Demo_Manager"));
    // No where clause: every company row gets this host and login, replacing earlier values.
    q.SQL.Add(QStringLiteral("update norva_nfe.parametros set xml_host = :host, xml_porta = :porta, xml_grupo = :grupo, "
                             "xml_usuario = :usuario, xml_senha = :senha"));
    q.ParamByName(QStringLiteral("host")).AsString(host);
    q.ParamByName(QStringLiteral("porta")).AsString(port);
    q.ParamByName(QStringLiteral("grupo")).AsString(group);
    q.ParamByName(QStringLiteral("usuario")).AsString(user);
    q.ParamByName(QStringLiteral("senha")).AsString(password);
    q.ExecSQL();
    db.Handle(nullptr);
}

// Leaves the session settings for the module as rows of norva_session, after clearing the old
// ones. It must follow OpenHostConnection, which fills in o.server for the embedded database. The
// password is not among the rows.
void WriteHandOverRows(const TDbHandle& connection, const HostOptions& o)
{
    TDatabase hostDb(QStringLiteral("Host_Base"));
    hostDb.Handle(connection);
    TQuery del(QStringLiteral("Host_Base"));
    // In a like pattern only the percent signs are wildcards; the asterisks are matched as
    // written. Any name containing *BDE* goes, so the table does not build up rows of that kind
    // from earlier runs.
    del.SQL.Add(QStringLiteral("delete norva.norva_session where name like '*BDE*%'"));
    del.ExecSQL();
    QList<QPair<QString, QString>> rows;
    // Server, host and port are optional and get no row when unset; the port's default of -1 and a
    // port of 0 both count as unset. User, language and company are written each time.
    if (!o.server.isEmpty()) rows.append({QStringLiteral("SERVER NAME"), o.server});
    if (!o.hostName.isEmpty()) rows.append({QStringLiteral("HOST NAME"), o.hostName});
    if (o.port > 0) rows.append({QStringLiteral("PORT"), QString::number(o.port)});
    rows.append({QStringLiteral("USER NAME"), o.user});
    rows.append({QStringLiteral("LANGUAGE"), QString::number(o.language)});
    rows.append({QStringLiteral("DEFAULT COMPANY"), QString::number(o.company)});
    // Numbers the rows actually written, without gaps. With a server but no host or port, SERVER
    // NAME is 1, USER NAME 2, LANGUAGE 3 and DEFAULT COMPANY 4.
    int order = 1;
    for (const auto& [name, value] : rows) {
        TQuery ins(QStringLiteral("Host_Base"));
        ins.SQL.Add(QStringLiteral("insert into norva.norva_session (name, c_value, n_value) values (:name, :c_value, :n_value)"));
        ins.ParamByName(QStringLiteral("name")).AsString(QLatin1String(kHandOverPrefix) + name);
        ins.ParamByName(QStringLiteral("c_value")).AsString(value);
        ins.ParamByName(QStringLiteral("n_value")).AsInteger(order++);
        ins.ExecSQL();
    }
    hostDb.Handle(nullptr);
}

// Replaces the whole selection: the rows of key 0 are deleted and one row is inserted per element.
// An empty list therefore clears the selection, and a number given twice is stored twice.
void WriteSelection(const TDbHandle& connection, const QList<double>& keys)
{
    // Key 0 of the hand-over table, as the caller's screen stores what it prints.
    TDatabase hostDb(QStringLiteral("Host_Base"));
    hostDb.Handle(connection);
    // Puts the delete and the inserts into one transaction, so another connection does not see the
    // selection half replaced. The commit has to come before the connection is taken back from
    // hostDb.
    TOwnTransaction tx(hostDb);
    TQuery del(QStringLiteral("Host_Base"));
    del.SQL.Add(QStringLiteral("delete from norva.clausula_in where chave = 0"));
    del.ExecSQL();
    for (double k : keys) {
        TQuery ins(QStringLiteral("Host_Base"));
        ins.SQL.Add(QStringLiteral("insert into norva.clausula_in (chave, numero) values (0, :numero)"));
        ins.ParamByName(QStringLiteral("numero")).AsFloat(k);
        ins.ExecSQL();
    }
    tx.Commit();
    hostDb.Handle(nullptr);
}

// Tries the program's own folder first, then the sibling folders module and shell. A hit is
// returned with ".." and symbolic links resolved. When none exists the first candidate is returned
// all the same, so the error raised on loading names the expected place.
QString DefaultModulePath(const QString& hostDir)
{
    const QStringList candidates = {QDir(hostDir).filePath(QStringLiteral("libfaturamento.so")),
                                    QDir(hostDir).filePath(QStringLiteral("../module/libfaturamento.so")),
                                    QDir(hostDir).filePath(QStringLiteral("../shell/libfaturamento.so"))};
    for (const QString& c : candidates)
        if (QFileInfo::exists(c)) return QFileInfo(c).canonicalFilePath();
    return candidates.first();
}

ModuleLibrary::ModuleLibrary(const QString& path) : path_(path)
{
    // RTLD_NOW resolves the module's undefined functions at once, so a missing one fails here with
    // a message and not later in the middle of a call. RTLD_LOCAL keeps its symbols out of the
    // lookup for libraries loaded afterwards; they are reached through Symbol().
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw Exception(QStringLiteral("The module %1 could not be loaded: %2").arg(path, QString::fromLocal8Bit(dlerror())));
}

ModuleLibrary::~ModuleLibrary()
{
    // Unloading takes the module's code out of memory, so any object of its own still alive would
    // be left with functions that no longer exist. exited_ is set only by a LibExit call that
    // returned.
    if (handle_ && exited_) dlclose(handle_);
    // Without LibExit the module's objects are still alive: it stays loaded until the end.
}

// Finds an export by its plain name and raises if it is absent, so callers can use the result
// untested. dlsym gives no type: the cast at each call has to match the signature the module was
// built with, as the compiler cannot check it.
void* ModuleLibrary::Symbol(const char* name) const
{
    void* p = dlsym(handle_, name);
    if (!p) throw Exception(QStringLiteral("The module %1 has no export %2").arg(path_, QString::fromLatin1(name)));
    return p;
}

// Passes the address of the caller's own handle, not of a copy, so the module works on that very
// variable during the call.
void ModuleLibrary::DBSync(TDbHandle& connection)
{
    reinterpret_cast<DBSyncFn>(Symbol("DBSync"))(nullptr, &connection, nullptr);
}

// The flag crosses the library's border as 1 or 0. ExecutaNotaEntrada follows the same pattern for
// its own screen.
void ModuleLibrary::ExecutaFaturamento(bool modal)
{
    reinterpret_cast<ExecutaFaturamentoFn>(Symbol("executa_faturamento"))(nullptr, modal ? 1 : 0);
}

void ModuleLibrary::ExecutaNotaEntrada(bool modal)
{
    reinterpret_cast<ExecutaNotaEntradaFn>(Symbol("executa_nota_entrada"))(nullptr, modal ? 1 : 0);
}

// Calls a print export chosen by name at run time. The module's lookup function returns the
// address and reports through argCount how many arguments the export takes, which decides the
// signature used for the call.
void ModuleLibrary::CallPrintExport(const QString& name, TComponent* owner, TRDprint* printer)
{
    // Through the module's own export table only: a name that is not one of its print
    // exports (a C library function, any other symbol of the process) is refused.
    using LookupFn = void* (*)(const char*, int*);
    // Kept in a local variable so that the pointer from constData() stays valid during the lookup.
    const QByteArray n = name.toLatin1();
    int argCount = 0;
    void* p = reinterpret_cast<LookupFn>(Symbol("faturamento_print_export"))(n.constData(), &argCount);
    if (!p) throw Exception(QStringLiteral("The module %1 has no print export %2").arg(path_, name));
    // An export with one argument is called with null, and owner and printer go unused; any other
    // count is called with both.
    if (argCount == 1)
        reinterpret_cast<void (*)(void*)>(p)(nullptr);
    else
        reinterpret_cast<void (*)(void*, void*)>(p)(owner, printer);
}

// The flag is set after the call returns. If the export is missing or the call throws, exited_
// stays false and the destructor leaves the library loaded.
void ModuleLibrary::LibExit()
{
    reinterpret_cast<LibExitFn>(Symbol("LibExit"))();
    exited_ = true;
}
