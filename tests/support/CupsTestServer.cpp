/*
 * Runs a throwaway cupsd for tests: Start() picks a port, writes the configuration and queues into
 * a temporary folder, launches the scheduler, waits until it accepts a connection and then points
 * libcups at it. Jobs sent to the raw queue end up in a file, which Saida() reads after the queue
 * drains and Limpa() removes between jobs. Stop() ends the process and undoes the redirection, and
 * the destructor calls it too. The port is the shared state: nonzero from the moment Start()
 * obtains one until Stop() clears it.
 */
#include "support/CupsTestServer.h"
#include "platform/os/Printers.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <cups/cups.h>
#include <csignal>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

struct CupsTestServer::Impl {
    // Under /tmp itself: the scheduler's helpers run as its own user ("lp" under root),
    // and the test's private temporary folder is closed to them.
    QTemporaryDir dir{QStringLiteral("/tmp/nf-cupsd-XXXXXX")};
    // Declared after the folder, so it is destroyed before the folder is removed.
    QProcess cupsd;
    int port = 0;
    QString Path(const QString& nome) const { return dir.path() + QLatin1Char('/') + nome; }
};

namespace {
// True when the whole text was accepted; a short write counts as failure.
bool Escreve(const QString& caminho, const QByteArray& texto)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto) == texto.size();
}

// Binding to port 0 lets the kernel choose a free one. The listener closes on return, leaving the
// number for cupsd to bind; 0 means none was obtained.
int PortaLivre()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
    return s.serverPort();
}
} // namespace

CupsTestServer::CupsTestServer() : d_(std::make_unique<Impl>()) {}

CupsTestServer::~CupsTestServer() { Stop(); }

bool CupsTestServer::Running() const { return d_->cupsd.state() == QProcess::Running; }

QString CupsTestServer::Address() const { return QStringLiteral("127.0.0.1:%1").arg(d_->port); }

// Must stay the same path as the raw queue's DeviceURI written in Start().
QString CupsTestServer::RawSaida() const { return d_->Path(QStringLiteral("saida/raw.prn")); }

// Each failure sets why_ and returns false. The environment and libcups are redirected last, so a
// failed start leaves them as they were.
bool CupsTestServer::Start()
{
    if (Running()) return true;
    // The sbin folders come first because an ordinary user's PATH often lacks them; the second
    // search falls back to PATH.
    QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    if (cupsd.isEmpty()) cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        why_ = QStringLiteral("cupsd não está instalado (pacote cups)");
        return false;
    }
    if (!d_->dir.isValid()) {
        why_ = QStringLiteral("pasta temporária: ") + d_->dir.errorString();
        return false;
    }
    // The scheduler's helpers run as its own user: the folder must be walkable.
    QFile::setPermissions(d_->dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const char* sub : {"conf", "cache", "spool", "state", "log", "saida"}) QDir(d_->dir.path()).mkpath(QString::fromLatin1(sub));
    d_->port = PortaLivre();
    if (d_->port <= 0) {
        why_ = QStringLiteral("nenhuma porta livre em 127.0.0.1");
        return false;
    }
    const QByteArray raiz = d_->Path(QStringLiteral("conf")).toUtf8();
    const QByteArray base = d_->dir.path().toUtf8();
    const bool root = geteuid() == 0;
    // A group id without a name gives null; the name is then empty and the SystemGroup line is
    // left out below.
    const group* g = getgrgid(getegid());
    const QByteArray grupo = root ? QByteArrayLiteral("root") : QByteArray(g ? g->gr_name : "");
    const QByteArray conf = "Listen 127.0.0.1:" + QByteArray::number(d_->port) +
                            "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    // FileDevice Yes is what lets the queues use file: URIs. The folders named here are those
    // created above.
    const QByteArray arquivos = "FileDevice Yes\nServerRoot " + raiz + "\nCacheDir " + base + "/cache\nStateDir " + base +
                                "/state\nRequestRoot " + base + "/spool\nTempDir " + base + "/spool\nErrorLog " + base +
                                "/log/error_log\nAccessLog /dev/null\nPageLog /dev/null\n" +
                                (grupo.isEmpty() ? QByteArray() : "SystemGroup " + grupo + "\n");
    const QByteArray saida = d_->Path(QStringLiteral("saida")).toUtf8();
    // cupsd loads its queues from this file at startup, so the stopped and refusing states exist
    // without any administration command.
    const QByteArray impressoras = QByteArray("<DefaultPrinter ") + kRaw + ">\nInfo Impressora matricial\nDeviceURI file://" + saida +
                                   "/raw.prn\nState Idle\nAccepting Yes\nShared No\nErrorPolicy abort-job\n</DefaultPrinter>\n"
                                   "<Printer " + kParada + ">\nDeviceURI file://" + saida + "/parada.prn\nState Stopped\nStateMessage " +
                                   kMotivoParada + "\nAccepting Yes\nShared No\n</Printer>\n"
                                   "<Printer " + kRecusa + ">\nDeviceURI file://" + saida + "/recusa.prn\nState Idle\nAccepting No\nShared No\n</Printer>\n";
    if (!Escreve(raiz + "/cupsd.conf", conf) || !Escreve(raiz + "/cups-files.conf", arquivos) ||
        !Escreve(raiz + "/printers.conf", impressoras)) {
        why_ = QStringLiteral("não foi possível escrever a configuração em ") + QString::fromUtf8(raiz);
        return false;
    }
    d_->cupsd.setProgram(cupsd);
    // -f keeps cupsd in the foreground as the direct child, which state(), terminate() and the
    // parent-death signal depend on.
    d_->cupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), QString::fromUtf8(raiz + "/cupsd.conf"), QStringLiteral("-s"),
                            QString::fromUtf8(raiz + "/cups-files.conf")});
    d_->cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // A test that dies leaves no scheduler behind: it ends with its parent.
    d_->cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    d_->cupsd.start();
    if (!d_->cupsd.waitForStarted(5000)) {
        why_ = QStringLiteral("cupsd não iniciou: ") + d_->cupsd.errorString();
        return false;
    }
    // Ready when it answers on its port; bounded.
    QElapsedTimer t;
    t.start();
    bool pronto = false;
    while (!pronto && t.elapsed() < 10000 && Running()) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(d_->port));
        pronto = s.waitForConnected(200);
        // A refused connection fails at once; the pause keeps the loop from spinning.
        if (!pronto) QThread::msleep(50);
    }
    if (!pronto) {
        QFile log(d_->Path(QStringLiteral("log/error_log")));
        const QString texto = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        // Built before Stop(), which zeroes the port Address() prints. The three-argument arg()
        // replaces all places in one pass, so a "%1" inside the log is left alone.
        why_ = QStringLiteral("cupsd não respondeu em %1: %2 %3").arg(Address(), QString::fromUtf8(d_->cupsd.readAll()), texto).trimmed();
        Stop();
        return false;
    }
    // This process's libcups and its children ask the private scheduler only.
    qputenv("CUPS_SERVER", Address().toUtf8());
    // Either variable would take precedence over the private scheduler's default queue.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    cupsSetServer(Address().toUtf8().constData());
    return true;
}

// Can be called repeatedly: a second call finds no process and port 0. Waits up to 5 s after
// terminate() and 2 s more after kill().
void CupsTestServer::Stop()
{
    if (d_->cupsd.state() != QProcess::NotRunning) {
        d_->cupsd.terminate();
        if (!d_->cupsd.waitForFinished(5000)) {
            d_->cupsd.kill();
            d_->cupsd.waitForFinished(2000);
        }
    }
    if (d_->port) {
        qunsetenv("CUPS_SERVER");
        // Null returns libcups to its default server choice, so the variable is unset first.
        cupsSetServer(nullptr);
        d_->port = 0;
    }
}

// On timeout it returns whatever the file holds by then; a missing file gives an empty array.
QByteArray CupsTestServer::Saida(int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    while (SpoolerActiveJobs(QString::fromLatin1(kRaw)) > 0 && t.elapsed() < timeoutMs) QThread::msleep(20);
    QFile f(RawSaida());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Without this, a job that wrote nothing would seem to have produced the previous job's bytes.
void CupsTestServer::Limpa() const { QFile::remove(RawSaida()); }

// Still readable after Stop(), since the folder lives as long as this object.
QString CupsTestServer::Log() const
{
    QFile f(d_->Path(QStringLiteral("log/error_log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
