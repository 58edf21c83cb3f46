#pragma once
// The process settings a test moves into its own temporary folder, put back when the
// object goes: TMPDIR, and the program's own path (the host's settings files sit beside
// it).
#include "platform/core/Application.h"
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <optional>

class TmpdirDoTeste {
public:
    explicit TmpdirDoTeste(const QString& pasta) : anterior_(qgetenv("TMPDIR")) { qputenv("TMPDIR", pasta.toLocal8Bit()); }
    ~TmpdirDoTeste()
    {
        if (anterior_.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", anterior_);
    }
    TmpdirDoTeste(const TmpdirDoTeste&) = delete;
    TmpdirDoTeste& operator=(const TmpdirDoTeste&) = delete;

private:
    QByteArray anterior_;
};

// One environment variable set (unset without a value) for a test, put back afterwards.
class VariavelDoTeste {
public:
    VariavelDoTeste(const char* nome, const std::optional<QString>& valor)
        : nome_(nome), tinha_(qEnvironmentVariableIsSet(nome)), anterior_(qgetenv(nome))
    {
        if (valor) qputenv(nome_, valor->toUtf8());
        else qunsetenv(nome_);
    }
    ~VariavelDoTeste()
    {
        if (tinha_) qputenv(nome_, anterior_);
        else qunsetenv(nome_);
    }
    VariavelDoTeste(const VariavelDoTeste&) = delete;
    VariavelDoTeste& operator=(const VariavelDoTeste&) = delete;

private:
    const char* nome_;
    bool tinha_;
    QByteArray anterior_;
};

// The host program as if it ran from `pasta` ("norva_host" there), with TMPDIR there too.
class HostNaPasta {
public:
    explicit HostNaPasta(const QString& pasta) : exeAnterior_(Application->ExeName()), tmp_(pasta)
    {
        Application->ExeName(QDir(pasta).filePath(QStringLiteral("norva_host")));
    }
    ~HostNaPasta() { Application->ExeName(exeAnterior_); }
    HostNaPasta(const HostNaPasta&) = delete;
    HostNaPasta& operator=(const HostNaPasta&) = delete;

private:
    QString exeAnterior_;
    TmpdirDoTeste tmp_;
};
