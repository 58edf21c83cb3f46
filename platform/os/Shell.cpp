/*
 * Starts desktop programs and prints files. The open and address functions check their input,
 * build a command and give it to the runner held by Current(); printing goes to the printer
 * service instead. The runner's three ways of starting differ in how long the caller waits: not at
 * all, for a short watch, or to the end. SetShellRunner swaps the runner for later calls.
 */
#include "platform/os/Shell.h"
#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include "platform/core/ChildProcess.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>

QString TShellCommand::ToString() const
{
    QStringList parts{Program};
    // The quotes are for the reader, since the runner takes the list itself; an empty argument
    // shows as "" instead of vanishing.
    for (const QString& a : Arguments)
        parts << (a.contains(QLatin1Char(' ')) || a.isEmpty() ? QLatin1Char('"') + a + QLatin1Char('"') : a);
    return parts.join(QLatin1Char(' '));
}

namespace {
class ProcessRunner : public IShellRunner {
public:
    bool StartDetached(const TShellCommand& c) override
    {
        QProcess p;
        p.setProgram(c.Program);
        p.setArguments(c.Arguments);
        p.setProcessEnvironment(ChildProcessEnvironment());
        return p.startDetached();
    }

    int StartWatched(const TShellCommand& c, int waitMs) override
    {
        // Not a child of anything: a viewer still open when the program ends stays open.
        auto* p = new QProcess;
        p->setProgram(c.Program);
        p->setArguments(c.Arguments);
        p->setProcessEnvironment(ChildProcessEnvironment());
        // The program may outlive this one, so it gets no pipe that would close under it.
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start();
        if (!p->waitForStarted(10000)) {
            delete p;
            return -1;
        }
        if (p->waitForFinished(waitMs)) {
            // A crash leaves no meaningful exit code, so it counts as -1.
            const int codigo = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
            delete p;
            return codigo;
        }
        // Destroying a QProcess kills its program, so the object stays until the finished signal,
        // which needs a running event loop.
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return kStillRunning;
    }

    int RunAndWait(const TShellCommand& c, int timeoutMs, QString* output) override
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setProcessEnvironment(ChildProcessEnvironment());
        p.start(c.Program, c.Arguments);
        if (!p.waitForStarted(10000)) return -1;
        // Zero or a negative limit becomes one minute, because QProcess takes -1 as waiting
        // without end.
        if (!p.waitForFinished(timeoutMs > 0 ? timeoutMs : 60000)) {
            p.kill();
            p.waitForFinished(5000);
            if (output) *output = QString::fromLocal8Bit(p.readAll());
            return -1;
        }
        if (output) *output = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

std::shared_ptr<IShellRunner>& Current()
{
    static std::shared_ptr<IShellRunner> runner = std::make_shared<ProcessRunner>();
    return runner;
}
}  // namespace

// The reference does not keep the runner alive: SetShellRunner drops the held pointer, so fetch it
// again for each use.
IShellRunner& ShellRunner() { return *Current(); }

void SetShellRunner(std::shared_ptr<IShellRunner> runner)
{
    Current() = runner ? std::move(runner) : std::make_shared<ProcessRunner>();
}

TShellCommand ShellOpenCommand(const QString& path)
{
    return {QStringLiteral("xdg-open"), {ToLocalPath(path)}};
}

bool ShellOpenFile(const QString& path)
{
    if (!FileExists(path)) return false;
    // xdg-open ends at once with a code of its own when no program takes the file (no PDF
    // viewer); an opener that hands the file over ends with 0 or keeps the viewer running.
    const int codigo = ShellRunner().StartWatched(ShellOpenCommand(path), 3000);
    return codigo == 0 || codigo == IShellRunner::kStillRunning;
}

bool ShellPrintFile(const QString& path, const QString& printer, int copies)
{
    if (!FileExists(path)) return false;
    try {
        // Copies below one print once. Only EPrinterError becomes false; other exceptions reach
        // the caller.
        PrinterService().PrintFile({path, printer, std::max(1, copies), QString(), QFileInfo(ToLocalPath(path)).fileName()});
        return true;
    } catch (const EPrinterError&) {
        return false;
    }
}

bool ShellOpenUrl(const QString& url)
{
    const QUrl u(url.trimmed());
    const QString s = u.scheme().toLower();
    // An address typed without its scheme is refused too, as an empty scheme matches none of the
    // three.
    if (!u.isValid() || (s != QLatin1String("http") && s != QLatin1String("https") && s != QLatin1String("mailto")))
        return false;
    return ShellRunner().StartDetached({QStringLiteral("xdg-open"), {u.toString(QUrl::FullyEncoded)}});
}
