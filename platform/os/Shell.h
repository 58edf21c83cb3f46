#pragma once
// Desktop and program launching in place of the Windows shell verbs: "open" through
// xdg-open, "print" through the printer service (the spooler's library), programs started detached or run to completion with
// a time-out. Everything goes through one replaceable runner, so tests check the
// command lines without a desktop. Arguments are passed as a list (no shell), so a
// file name can never turn into a command.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

struct TShellCommand {
    QString Program;
    QStringList Arguments;
    QString ToString() const;  // for messages and logs: program and quoted arguments
};

class IShellRunner {
public:
    virtual ~IShellRunner() = default;
    // Starts and does not wait; false when the program cannot be started.
    virtual bool StartDetached(const TShellCommand& command) = 0;
    // Runs to the end; the exit code, or -1 when it could not start or timed out
    // (then it is killed). Standard output and error go to *output when given.
    virtual int RunAndWait(const TShellCommand& command, int timeoutMs, QString* output = nullptr) = 0;
    // Starts and watches it for up to waitMs: its exit code when it ended by then,
    // kStillRunning when it goes on (it is left running), -1 when it could not start.
    // For openers that fail at once when the desktop has nothing for the file.
    static constexpr int kStillRunning = -2;
    virtual int StartWatched(const TShellCommand& command, int waitMs)
    {
        (void)waitMs;
        return StartDetached(command) ? kStillRunning : -1;
    }
};

// The runner in use (QProcess-based by default). Passing null restores the default.
IShellRunner& ShellRunner();
void SetShellRunner(std::shared_ptr<IShellRunner> runner);

// The command line of "open"; Windows-style paths are mapped first (ToLocalPath).
TShellCommand ShellOpenCommand(const QString& path);

// "open": false when the file does not exist, the opener cannot start or it gives up at
// once (no program of the desktop opens that kind of file).
bool ShellOpenFile(const QString& path);
// "print", without a window, on the printer (empty: the current one, see PrinterService)
// through the printer service: false when the file does not exist or the queue refuses it.
bool ShellPrintFile(const QString& path, const QString& printer = QString(), int copies = 1);
// An address in the default browser (http/https/mailto only).
bool ShellOpenUrl(const QString& url);
