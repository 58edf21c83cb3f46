/*
 * Locates a LibreOffice program and builds opening, conversion, printing and template filling on
 * it. ConvertOfficeDocument is the centre: printing uses it to get a PDF, and filling uses it to
 * reach flat XML text and to leave it again. Work that needs no conversion, such as printing a PDF
 * or filling .fodt to .fodt, goes ahead without LibreOffice. The program path set by
 * SetOfficeProgram is shared by all calls. Intermediate files live in temporary folders that go
 * away when the call ends.
 */
#include "platform/os/Office.h"
#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <unistd.h>

namespace {
QString& ProgramSetting()
{
    static QString p;
    return p;
}

// Turns a missing program into an exception. Some callers drop the result and use it just to fail
// before any work is done.
QString Require()
{
    const QString p = OfficeProgram();
    if (p.isEmpty()) throw EOfficeError(OfficeMissingMessage());
    return p;
}

// A profile of our own, so a LibreOffice the user has open does not swallow the call.
QString ProfileArg()
{
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(OfficeProfileFolder()).toString();
}

QString XmlEscape(const QString& s)
{
    QString o = s;
    // The ampersand goes first. Done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    o.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    o.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    o.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    o.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return o;
}

void RequireFile(const QString& path)
{
    if (!FileExists(path)) throw EOfficeError(QStringLiteral("Arquivo não encontrado: %1").arg(path));
}
}  // namespace

QString OfficeProfileFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.cache");
    const QString dir = base + QStringLiteral("/norva/libreoffice-perfil");
    // Only the user: the profile keeps recent documents and runs its own macros.
    try {
        PrivateFolder(dir);
    } catch (const EOSError& e) {
        throw EOfficeError(QStringLiteral("Pasta de perfil do LibreOffice: %1").arg(e.Message()));
    }
    return dir;
}

QString OfficeMissingMessage()
{
    return QStringLiteral("O LibreOffice não está instalado nesta estação. Instale o LibreOffice para abrir, imprimir ou preencher documentos do Office.");
}

void SetOfficeProgram(const QString& path) { ProgramSetting() = path; }

QString OfficeProgram()
{
    // A setting that is not executable gives an empty result; the search does not go on to the
    // environment or the PATH. Nothing is cached, so a changed setting counts from the next call.
    if (!ProgramSetting().isEmpty()) return QFileInfo(ProgramSetting()).isExecutable() ? ProgramSetting() : QString();
    const QByteArray env = qgetenv("NF_SOFFICE");
    // As binding as the setting: a wrong path here means no program, even with soffice on the
    // PATH.
    if (!env.isEmpty()) {
        const QString p = QString::fromLocal8Bit(env);
        return QFileInfo(p).isExecutable() ? p : QString();
    }
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!p.isEmpty()) return p;
    }
    return QString();
}

bool OfficeAvailable() { return !OfficeProgram().isEmpty(); }

bool OfficeHasWriter()
{
    const QString p = OfficeProgram();
    if (p.isEmpty()) return false;
    // Links are resolved first, because the Writer files are looked for beside the real program.
    // With /usr/bin/soffice linking to /opt/lo/program/soffice, the folder examined is
    // /opt/lo/program.
    const QString dir = QFileInfo(QFileInfo(p).canonicalFilePath()).absolutePath();
    return QFileInfo::exists(dir + QStringLiteral("/libswlo.so")) || QFileInfo::exists(dir + QStringLiteral("/swriter"));
}

namespace {
// Serves the choice of error message after a failed conversion; it does not limit what may be
// converted.
bool IsTextDocument(const QString& path)
{
    static const QStringList kinds{".odt", ".fodt", ".doc", ".docx", ".rtf", ".ott", ".dot", ".dotx"};
    return kinds.contains(ExtractFileExt(path).toLower());
}
}  // namespace

void OpenSpreadsheet(const QString& path)
{
    const QString p = Require();
    RequireFile(path);
    // Detached, so success means the program was started, not that the file opened. The private
    // profile is not passed here, unlike in a conversion.
    if (!ShellRunner().StartDetached({p, {QStringLiteral("--calc"), ToLocalPath(path)}}))
        throw EOfficeError(QStringLiteral("Não foi possível abrir a planilha no LibreOffice: %1").arg(path));
}

void OpenOfficeDocument(const QString& path)
{
    const QString p = Require();
    RequireFile(path);
    if (!ShellRunner().StartDetached({p, {ToLocalPath(path)}}))
        throw EOfficeError(QStringLiteral("Não foi possível abrir o documento no LibreOffice: %1").arg(path));
}

void PrintOfficeDocument(const QString& path, const QString& printer, int copies)
{
    RequireFile(path);
    if (ExtractFileExt(path).toLower() == QLatin1String(".pdf")) {
        PrinterService().PrintFile({path, printer, copies, QString(), ExtractFileName(path)});
        return;
    }
    Require();
    // The folder and its PDF are deleted on return, so the printer service must have taken the
    // content by then. CupsPrinterService reads the whole file before submitting.
    QTemporaryDir work;
    if (!work.isValid()) throw EOfficeError(QStringLiteral("Não foi possível criar uma pasta temporária."));
    const QString pdf = ConvertOfficeDocument(path, QStringLiteral("pdf"), work.path());
    PrinterService().PrintFile({pdf, printer, copies, QString(), ExtractFileName(path)});
}

QString ConvertOfficeDocument(const QString& input, const QString& format, const QString& outDir, int timeoutMs)
{
    const QString p = Require();
    RequireFile(input);
    // Serves both as LibreOffice's argument and as the ending of the expected file: " PDF "
    // becomes "pdf". A slash would turn that file name into a path.
    const QString fmt = format.trimmed().toLower();
    if (fmt.isEmpty() || fmt.contains(QLatin1Char('/')) || fmt.contains(QLatin1Char(' ')))
        throw EOfficeError(QStringLiteral("Formato de conversão inválido: %1").arg(format));
    const QString dir = ToLocalPath(outDir);
    if (!ForceDirectories(dir)) throw EOfficeError(QStringLiteral("Não foi possível criar a pasta %1").arg(outDir));
    const QString src = ToLocalPath(input);
    // LibreOffice names the output itself, so the same name is worked out here. Just the last
    // extension is dropped: "nota.v2.docx" to pdf gives "nota.v2.pdf".
    const QString target = QDir(dir).filePath(QFileInfo(src).completeBaseName() + QLatin1Char('.') + fmt);
    // A file left from an earlier run would pass the existence check below and hide a failed
    // conversion.
    DeleteFile(target);
    QString out;
    const int rc = ShellRunner().RunAndWait({p, {ProfileArg(), QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                                 QStringLiteral("--convert-to"), fmt, QStringLiteral("--outdir"), dir, src}},
                                            timeoutMs, &out);
    // Exit code 0 does not prove that a file was written, so both are tested. The Writer case
    // comes before the general message because it names the cause.
    if ((rc != 0 || !QFileInfo(target).isFile()) && IsTextDocument(src) && !OfficeHasWriter())
        throw EOfficeError(QStringLiteral("O LibreOffice desta estação não tem o editor de textos (Writer) instalado: não é possível converter %1.").arg(input));
    if (rc != 0 || !QFileInfo(target).isFile())
        throw EOfficeError(QStringLiteral("O LibreOffice não conseguiu converter %1 para %2: %3")
                               .arg(input, fmt, out.trimmed().isEmpty() ? QStringLiteral("sem resposta") : out.trimmed()));
    return target;
}

// The office suite's replace-all, which the document models were written for, ignores
// case: "<<cliente>>" takes the value of CLIENTE as "<<CLIENTE>>" does.
QString FillFlatOdt(const QString& fodtText, const QList<QPair<QString, QString>>& pairs)
{
    QString t = fodtText;
    for (const auto& p : pairs) {
        // An empty find text would match between all characters.
        if (p.first.isEmpty()) continue;
        // Pairs run one after another on the same text, so a later pair also acts on values put in
        // by an earlier one.
        t.replace(XmlEscape(p.first), XmlEscape(p.second), Qt::CaseInsensitive);
    }
    return t;
}

QList<QPair<QString, QString>> OfficePlaceholders(const QList<QPair<QString, QString>>& values)
{
    QList<QPair<QString, QString>> pairs;
    for (const auto& v : values) pairs.append({QStringLiteral("<<") + v.first.toUpper() + QStringLiteral(">>"), v.second});
    return pairs;
}

void FillOfficeTemplate(const QString& templatePath, const QList<QPair<QString, QString>>& values, const QString& outputPath)
{
    FillOfficeTemplate(templatePath, outputPath, TOfficeFill{OfficePlaceholders(values), QString(), 0});
}

namespace {
void FillIntoOutput(const QString& templatePath, const QList<QPair<QString, QString>>& pairs, const QString& outputPath)
{
    const QString inExt = ExtractFileExt(templatePath).toLower();
    const QString outExt = ExtractFileExt(outputPath).toLower();
    if (inExt == QLatin1String(".fodt") && outExt == QLatin1String(".fodt")) {
        const QString text = QString::fromUtf8(ReadFileBytes(templatePath));
        WriteFileAtomic(outputPath, FillFlatOdt(text, pairs).toUtf8());
        return;
    }
    Require();
    if (!OfficeHasWriter())
        throw EOfficeError(QStringLiteral("O LibreOffice desta estação não tem o editor de textos (Writer) instalado: não é possível preencher o modelo %1.").arg(templatePath));
    QTemporaryDir work;
    if (!work.isValid()) throw EOfficeError(QStringLiteral("Não foi possível criar uma pasta temporária."));
    QString flat = ToLocalPath(templatePath);
    // Three subfolders keep the steps apart. Filling recibo.odt into recibo.pdf makes
    // modelo/recibo.fodt, preenchido/recibo.fodt and saida/recibo.pdf, so equal base names do not
    // collide.
    if (inExt != QLatin1String(".fodt")) flat = ConvertOfficeDocument(templatePath, QStringLiteral("fodt"), work.filePath(QStringLiteral("modelo")));
    const QString filled = work.filePath(QStringLiteral("preenchido/") + QFileInfo(ToLocalPath(outputPath)).completeBaseName() + QStringLiteral(".fodt"));
    WriteFileAtomic(filled, FillFlatOdt(QString::fromUtf8(ReadFileBytes(flat)), pairs).toUtf8());
    if (outExt == QLatin1String(".fodt")) {
        WriteFileAtomic(outputPath, ReadFileBytes(filled));
        return;
    }
    // mid(1) drops the dot, ".pdf" to "pdf". FillOfficeTemplate has already refused an output
    // without an extension.
    const QString converted = ConvertOfficeDocument(filled, outExt.mid(1), work.filePath(QStringLiteral("saida")));
    WriteFileAtomic(outputPath, ReadFileBytes(converted));
}
}  // namespace

void FillOfficeTemplate(const QString& templatePath, const QString& outputPath, const TOfficeFill& fill)
{
    RequireFile(templatePath);
    if (ExtractFileExt(outputPath).isEmpty())
        throw EOfficeError(QStringLiteral("O arquivo de saída precisa de uma extensão: %1").arg(outputPath));
    if (fill.Copies < 0) throw EOfficeError(QStringLiteral("Número de cópias inválido: %1").arg(fill.Copies));
    FillIntoOutput(templatePath, fill.Replace, outputPath);
    // Printing comes after the output is written, so a printer error leaves the filled document in
    // place.
    if (fill.Copies > 0) PrintOfficeDocument(outputPath, fill.Printer, fill.Copies);
}
