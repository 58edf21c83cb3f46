#pragma once
// Stand-ins for the shell a test installs with SetShellRunner: nothing is started.
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <utility>
#include <vector>

// Every command kept, and accepted.
class ShellGravado : public IShellRunner {
public:
    std::vector<TShellCommand> Comandos;
    bool StartDetached(const TShellCommand& c) override
    {
        Comandos.push_back(c);
        return true;
    }
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        Comandos.push_back(c);
        return 0;
    }
    // The kept commands as command lines.
    QStringList Linhas() const
    {
        QStringList r;
        for (const TShellCommand& c : Comandos) r << c.ToString();
        return r;
    }
};

// Stands in for soffice: what it opens is kept (and what it converts, when asked to); a
// conversion ("--convert-to FMT --outdir DIR SRC") writes DIR/<name>.FMT as `marca` with
// the source behind it.
class OfficeFalso : public IShellRunner {
public:
    explicit OfficeFalso(QByteArray marca = "%PDF-1.4\n", bool guardaConversoes = false)
        : marca_(std::move(marca)), guardaConversoes_(guardaConversoes)
    {
    }
    std::vector<TShellCommand> Abertos;
    bool StartDetached(const TShellCommand& c) override
    {
        Abertos.push_back(c);
        return true;
    }
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        if (guardaConversoes_) Abertos.push_back(c);
        const int conv = int(c.Arguments.indexOf("--convert-to"));
        const int out = int(c.Arguments.indexOf("--outdir"));
        if (conv < 0 || out < 0) return 0;
        const QString src = c.Arguments.last();
        WriteFileAtomic(QDir(c.Arguments[out + 1]).filePath(QFileInfo(src).completeBaseName() + "." + c.Arguments[conv + 1]),
                        marca_ + ReadFileBytes(src));
        return 0;
    }

private:
    QByteArray marca_;
    bool guardaConversoes_;
};
