/*
 * Looks up a print port by name in an INI file and delivers raw bytes to what it stands for: a
 * print queue, a device, a file or a preview. Resolver checks the name and the target and either
 * returns a destination or raises EPrinterError; Enviar resolves and then writes, and
 * EnviarArquivo feeds it the contents of a file. The shared instance keeps an optional path to the
 * INI file, whose settings are opened again for each lookup, so an edit needs no reload step here.
 */
#include "platform/print/PortService.h"
#include "platform/os/Printers.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace {
QString normalizaPorta(const QString& porta)
{
    // " lpt1: " becomes "LPT1", so names match however the caller or the INI file writes them.
    QString p = porta.trimmed().toUpper();
    if (p.endsWith(QLatin1Char(':'))) p.chop(1);
    return p;
}
} // namespace

TPortService::TPortService() = default;

TPortService& TPortService::Instance()
{
    static TPortService s;
    return s;
}

void TPortService::SetConfigFile(const QString& path) { config_ = path; }

QString TPortService::ConfigFile() const
{
    // A path set in code wins over the environment variable, and that over impressoras.ini beside
    // the program.
    if (!config_.isEmpty()) return config_;
    const QString env = qEnvironmentVariable("NF_PRINT_PORTS");
    if (!env.isEmpty()) return env;
    // Qt knows the program's folder only once the application object exists; before that the
    // current folder serves.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dir + QStringLiteral("/impressoras.ini");
}

QStringList TPortService::PortasConfiguradas() const
{
    QSettings s(ConfigFile(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Portas"));
    QStringList out;
    // Without the file or the group the list is empty; nothing is raised.
    for (const QString& k : s.childKeys()) out << normalizaPorta(k);
    return out;
}

QString TPortService::PastaArquivos() const
{
    QSettings s(ConfigFile(), QSettings::IniFormat);
    QString pasta = s.value(QStringLiteral("Arquivos/Pasta")).toString().trimmed();
    // A missing or blank entry falls back to the user's data folder.
    if (pasta.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        pasta = (base.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share/norva") : base) + QStringLiteral("/impressao");
    }
    // A relative folder would depend on where the program was started.
    if (!QDir::isAbsolutePath(pasta))
        throw EPrinterError(QStringLiteral("Pasta de arquivos de impressão inválida: \"%1\" (deve ser um caminho absoluto).").arg(pasta));
    pasta = QDir::cleanPath(pasta);
    if (!QDir().mkpath(pasta))
        throw EPrinterError(QStringLiteral("Não foi possível criar a pasta de arquivos de impressão \"%1\".").arg(pasta));
    return pasta;
}

QString TPortService::ImpressoraPrevia() const
{
    const QString arquivo = ConfigFile();
    // A missing INI file means no preview printer here, not an error as in Resolver.
    if (!QFileInfo::exists(arquivo)) return QString();
    return QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("Impressoras/Previa")).toString().trimmed();
}

TPortService::TDestino TPortService::Resolver(const QString& portaPedida) const
{
    const QString porta = normalizaPorta(portaPedida);
    // Tested after normalising, so lower case and one closing colon pass; the error shows the name
    // as the caller wrote it.
    static const QRegularExpression nomePorta(QStringLiteral("^[A-Z0-9_]{1,32}$"));
    if (!nomePorta.match(porta).hasMatch())
        throw EPrinterError(QStringLiteral("Porta de impressão inválida: \"%1\".").arg(portaPedida));
    const QString arquivo = ConfigFile();
    if (!QFileInfo::exists(arquivo))
        throw EPrinterError(QStringLiteral("Porta de impressão \"%1\" não configurada: o arquivo de portas %2 não existe.")
                                .arg(porta, arquivo));
    QSettings s(arquivo, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Portas"));
    QString valor;
    bool achou = false;
    // The stored keys are normalised for comparing, but the value must be read by the key as
    // written.
    for (const QString& k : s.childKeys())
        if (normalizaPorta(k) == porta) {
            valor = s.value(k).toString().trimmed();
            achou = true;
            break;
        }
    if (!achou)
        throw EPrinterError(QStringLiteral("Porta de impressão \"%1\" não configurada em %2.").arg(porta, arquivo));

    // Only the first colon splits: "file:/tmp/a:b" gives file and /tmp/a:b. Without a colon both
    // parts stay empty, and the last branch refuses the entry.
    const int sep = valor.indexOf(QLatin1Char(':'));
    const QString tipo = sep < 0 ? QString() : valor.left(sep).trimmed().toLower();
    const QString alvo = sep < 0 ? QString() : valor.mid(sep + 1).trimmed();
    TDestino d;
    d.alvo = alvo;
    if (tipo == QLatin1String("queue") || tipo == QLatin1String("fila")) {
        static const QRegularExpression nomeFila(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,126}$"));
        if (!nomeFila.match(alvo).hasMatch())
            throw EPrinterError(QStringLiteral("Fila de impressão inválida para a porta \"%1\": \"%2\".").arg(porta, alvo));
        d.tipo = Fila;
    } else if (tipo == QLatin1String("device") || tipo == QLatin1String("dispositivo")) {
        // The path must already be in its shortest form: "/dev/../tmp/x" starts with /dev/ but
        // cleans to "/tmp/x" and is refused.
        if (!QDir::isAbsolutePath(alvo) || QDir::cleanPath(alvo) != alvo || !alvo.startsWith(QLatin1String("/dev/")))
            throw EPrinterError(QStringLiteral("Dispositivo inválido para a porta \"%1\": \"%2\" (deve ser um caminho sob /dev).")
                                    .arg(porta, alvo));
        d.tipo = Dispositivo;
    } else if (tipo == QLatin1String("file") || tipo == QLatin1String("arquivo")) {
        if (!QDir::isAbsolutePath(alvo) || QDir::cleanPath(alvo) != alvo)
            throw EPrinterError(QStringLiteral("Arquivo inválido para a porta \"%1\": \"%2\".").arg(porta, alvo));
        d.tipo = Arquivo;
    } else if (tipo == QLatin1String("preview") || tipo == QLatin1String("previa")) {
        // The colon is still needed: "preview:" passes, "preview" alone does not.
        if (!alvo.isEmpty())
            throw EPrinterError(QStringLiteral("Destino da porta \"%1\" não reconhecido: \"%2\" (preview: não leva caminho).")
                                    .arg(porta, valor));
        d.tipo = Previa;
    } else {
        throw EPrinterError(QStringLiteral("Destino da porta \"%1\" não reconhecido: \"%2\" (use queue:, device: ou file:).")
                                .arg(porta, valor));
    }
    return d;
}

void TPortService::Enviar(const QString& porta, const QByteArray& dados, const QString& titulo, bool)
{
    const TDestino d = Resolver(porta);
    switch (d.tipo) {
    case Fila: {
        // Raw: the form's escapes reach the printer as the edition wrote them, no filter.
        TSpoolDocument doc;
        doc.Queue = d.alvo;
        doc.Data = dados;
        doc.Raw = true;
        doc.Title = titulo;
        QString erro;
        if (SpoolerSubmit(doc, &erro) <= 0)
            throw EPrinterError(QStringLiteral("Falha ao enviar à fila de impressão \"%1\": %2").arg(d.alvo, erro));
        return;
    }
    case Dispositivo: {
        QFile f(d.alvo);
        if (!f.exists())
            throw EPrinterError(QStringLiteral("Dispositivo de impressão \"%1\" não encontrado.").arg(d.alvo));
        // ExistingOnly keeps a device that has vanished since the check from being created as a
        // plain file.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            throw EPrinterError(QStringLiteral("Não foi possível abrir o dispositivo \"%1\": %2").arg(d.alvo, f.errorString()));
        // QFile buffers, so a failed write may show only at the flush; a short write counts as a
        // failure too.
        if (f.write(dados) != dados.size() || !f.flush())
            throw EPrinterError(QStringLiteral("Falha ao escrever no dispositivo \"%1\": %2").arg(d.alvo, f.errorString()));
        return;
    }
    // Serves bytes sent directly or from a file; TEscPSaida hands a preview its job before
    // rendering.
    case Previa:
        RDPreviaTexto(dados, titulo);
        return;
    case Arquivo: {
        QFile f(d.alvo);
        // Each job replaces the file's former contents.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EPrinterError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(d.alvo, f.errorString()));
        if (f.write(dados) != dados.size() || !f.flush())
            throw EPrinterError(QStringLiteral("Falha ao escrever o arquivo \"%1\": %2").arg(d.alvo, f.errorString()));
        return;
    }
    }
}

void TPortService::EnviarArquivo(const QString& porta, const QString& caminho, const QString& titulo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EPrinterError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    // The bytes go on unchanged, and the whole file is held in memory.
    const QByteArray dados = f.readAll();
    Enviar(porta, dados, titulo.isEmpty() ? QFileInfo(caminho).fileName() : titulo);
}
