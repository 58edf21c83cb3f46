/*
 * Translates Windows-style paths into local ones and builds the file operations on top of that.
 * Drive letters and network shares are mapped to root folders, chosen from a value set in the
 * process, then an environment variable, then a default under the data folder. Most operations
 * pass their argument through ToLocalPath first, while the Extract and Change functions work on
 * the text alone and accept both kinds of separator. Simple queries and operations report failure
 * by their return value; reading, atomic writing and the private-folder functions throw EOSError.
 */
#include "platform/os/Files.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryFile>

#include <QtCore/QDateTime>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Created on the first call, so a drive can be mapped even from another static initialiser.
QMap<QChar, QString>& DriveRoots()
{
    static QMap<QChar, QString> roots;
    return roots;
}
QString& UncRootSetting()
{
    static QString root;
    return root;
}
bool IsDelim(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':'); }
bool IsSep(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }
// Also counts the drive colon, so "C:file.txt" splits at index 1 into "C:" and "file.txt". With no
// delimiter it returns -1, and callers adding 1 then get an empty folder and the whole name.
int LastDelimiter(const QString& p)
{
    for (int i = p.size() - 1; i >= 0; --i)
        if (IsDelim(p[i])) return i;
    return -1;
}
}  // namespace

bool IsWindowsStylePath(const QString& path)
{
    const QString p = path.trimmed();
    // The ASCII test is needed because isLetter also accepts letters such as "é", which are not
    // drive letters.
    if (p.size() >= 2 && p[0].isLetter() && p[0].unicode() < 128 && p[1] == QLatin1Char(':')) return true;
    return p.startsWith(QLatin1String("\\\\")) || p.contains(QLatin1Char('\\'));
}

// Stored under the upper-case letter, as DriveRoot looks it up. An empty folder undoes the
// setting, because DriveRoot then goes on to the environment.
void SetDriveRoot(QChar drive, const QString& folder) { DriveRoots()[drive.toUpper()] = folder; }

// For drive C with nothing set, NF_DRIVE_C is tried, and then the "unidades/c" folder under
// AppDataFolder. The variable uses the upper-case letter and the default folder the lower-case
// one.
QString DriveRoot(QChar drive)
{
    const QChar d = drive.toUpper();
    const QString set = DriveRoots().value(d);
    if (!set.isEmpty()) return QDir::cleanPath(set);
    const QByteArray env = qgetenv(QByteArray("NF_DRIVE_") + char(d.toLatin1()));
    if (!env.isEmpty()) return QDir::cleanPath(QString::fromLocal8Bit(env));
    return AppDataFolder() + QStringLiteral("/unidades/") + d.toLower();
}

void SetUncRoot(const QString& folder) { UncRootSetting() = folder; }

QString UncRoot()
{
    if (!UncRootSetting().isEmpty()) return QDir::cleanPath(UncRootSetting());
    const QByteArray env = qgetenv("NF_UNC_ROOT");
    if (!env.isEmpty()) return QDir::cleanPath(QString::fromLocal8Bit(env));
    return AppDataFolder() + QStringLiteral("/rede");
}

namespace {
// The part of a mapped path under its root, with "." and ".." resolved inside it: a
// ".." at the root stays at the root, so "C:\\..\\..\\etc" is still under C:'s folder.
QString UnderRoot(const QString& root, QString rest)
{
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Remembered before the split, which drops empty parts and with them the final slash that
    // marks a folder.
    const bool trailing = rest.endsWith(QLatin1Char('/'));
    QStringList kept;
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            // For "\a\..\b\" the list goes from [a] to [] to [b], which gives the root followed by
            // "/b/".
            if (!kept.isEmpty()) kept.removeLast();
            continue;
        }
        kept << part;
    }
    QString out = QDir::cleanPath(root);
    if (!kept.isEmpty()) out += QLatin1Char('/') + kept.join(QLatin1Char('/'));
    return trailing ? out + QLatin1Char('/') : out;
}
} // namespace

// With no mapping set, "C:\Temp\a.txt" becomes "unidades/c/Temp/a.txt" under AppDataFolder, and
// "\\srv\docs\x" becomes "rede/srv/docs/x". "C:x" is treated like "C:\x", as there is no current
// folder per drive. Other paths only have their backslashes turned, so one that starts with "/"
// and has none comes back unchanged and may be translated twice.
QString ToLocalPath(const QString& path)
{
    QString p = path;
    if (p.isEmpty()) return p;
    if (p.size() >= 2 && p[0].isLetter() && p[0].unicode() < 128 && p[1] == QLatin1Char(':'))
        return UnderRoot(DriveRoot(p[0]), p.mid(2));
    if (p.startsWith(QLatin1String("\\\\")))
        return UnderRoot(UncRoot(), p.mid(2));
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString TempFolder()
{
    QString t = QDir::tempPath();
    if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
    return t;
}

// NF_APPDATA_DIR takes precedence over the user's standard data folder. cleanPath removes a
// trailing slash, which is why DriveRoot and UncRoot add one before their subfolder.
QString AppDataFolder()
{
    const QByteArray env = qgetenv("NF_APPDATA_DIR");
    if (!env.isEmpty()) return QDir::cleanPath(QString::fromLocal8Bit(env));
    QString d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (d.isEmpty()) d = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(d);
}

QString ModuleFolder()
{
    // dladdr on this function's own address names the binary that contains it. In a shared library
    // that is the library's file, not the program that loaded it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) && info.dli_fname && *info.dli_fname) {
        const QString f = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
        return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    }
    return ExecutableFolder();
}

QString ExecutableFolder()
{
    QString f = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    if (f.isEmpty() && QCoreApplication::instance()) f = QCoreApplication::applicationDirPath();
    return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
}

QString ComputerName() { return QSysInfo::machineHostName(); }

bool FileExists(const QString& path)
{
    if (path.trimmed().isEmpty()) return false;
    const QFileInfo fi(ToLocalPath(path));
    return fi.exists() && !fi.isDir();
}

bool DirectoryExists(const QString& path)
{
    if (path.trimmed().isEmpty()) return false;
    return QFileInfo(ToLocalPath(path)).isDir();
}

// Gives -1 for a missing file or a folder, which keeps them apart from an empty file with size 0.
qint64 FileSize(const QString& path)
{
    const QFileInfo fi(ToLocalPath(path));
    return fi.exists() && !fi.isDir() ? fi.size() : -1;
}

bool DeleteFile(const QString& path)
{
    const QString p = ToLocalPath(path);
    // A file that is already absent counts as deleted.
    if (!QFileInfo::exists(p)) return true;
    return QFile::remove(p);
}

bool RenameFile(const QString& from, const QString& to)
{
    // QFile::rename does not overwrite, so an existing target makes this return false.
    return QFile::rename(ToLocalPath(from), ToLocalPath(to));
}

bool CopyFile(const QString& from, const QString& to, bool failIfExists)
{
    const QString src = ToLocalPath(from), dst = ToLocalPath(to);
    if (!QFileInfo(src).isFile()) return false;
    if (QFileInfo::exists(dst) && failIfExists) return false;
    // Copying a file onto itself, perhaps through a link, succeeds without touching it. A target
    // that does not exist has an empty canonical path and cannot match the source, which was
    // checked above.
    if (QFileInfo(src).canonicalFilePath() == QFileInfo(dst).canonicalFilePath()) return true;
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a copy that fails
    // midway leaves an existing target as it was.
    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buf[65536];
    for (;;) {
        const qint64 n = in.read(buf, sizeof buf);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0) break;
        if (out.write(buf, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) return false;
    // The new file does not inherit the source's permissions, so they are copied once it is in
    // place.
    QFile::setPermissions(dst, QFile::permissions(src));
    return true;
}

bool ForceDirectories(const QString& path)
{
    if (path.trimmed().isEmpty()) return false;
    return QDir().mkpath(ToLocalPath(path));
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile f(ToLocalPath(path));
    // The message carries the path as the caller wrote it, not the translated one.
    if (!f.open(QIODevice::ReadOnly))
        throw EOSError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, f.errorString()));
    return f.readAll();
}

void WriteFileAtomic(const QString& path, const QByteArray& data)
{
    const QString p = ToLocalPath(path);
    const QString dir = QFileInfo(p).absolutePath();
    if (!QDir().mkpath(dir)) throw EOSError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(dir));
    QSaveFile f(p);
    // The conditions run in order, and commit is reached only after a complete write. On any
    // earlier failure the temporary file is discarded and the old content stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw EOSError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, f.errorString()));
}

QString ExtractFileName(const QString& path) { return path.mid(LastDelimiter(path) + 1); }

QString ExtractFilePath(const QString& path) { return path.left(LastDelimiter(path) + 1); }

// "C:\dir\f.txt" gives "C:\dir", without the final separator, whereas "C:\f.txt" gives "C:\" and
// "/f" gives "/". A bare name gives an empty string.
QString ExtractFileDir(const QString& path)
{
    int i = LastDelimiter(path);
    // Keep the root delimiter ("C:\", "/") as the folder itself.
    if (i > 0 && IsSep(path[i]) && !IsDelim(path[i - 1])) return path.left(i);
    return path.left(i + 1);
}

QString ExtractFileExt(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last delimiter belongs to a folder: "v1.2/readme" has no extension. The
    // result includes the dot.
    if (dot < 0 || dot < LastDelimiter(path)) return QString();
    return path.mid(dot);
}

// The new extension must bring its own dot: "a.txt" with ".bak" gives "a.bak". A name without an
// extension simply gets it appended.
QString ChangeFileExt(const QString& path, const QString& ext)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < LastDelimiter(path)) return path + ext;
    return path.left(dot) + ext;
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    if (!path.isEmpty() && IsSep(path.back())) return path;
    // The added separator follows the style of the path, so "C:" becomes "C:\" and "/tmp" becomes
    // "/tmp/".
    const QChar sep = (path.contains(QLatin1Char('\\')) || IsWindowsStylePath(path)) ? QLatin1Char('\\') : QLatin1Char('/');
    return path + sep;
}

QString ExcludeTrailingPathDelimiter(const QString& path)
{
    QString p = path;
    while (p.size() > 1 && IsSep(p.back())) p.chop(1);
    return p;
}

// Returns bare names, sorted without regard to case, so callers must put the folder in front. A
// missing folder gives an empty list, and a blank pattern matches every file.
QStringList FindFiles(const QString& folder, const QString& pattern)
{
    const QString p = pattern.trimmed().isEmpty() ? QStringLiteral("*") : pattern.trimmed();
    // A pattern may only match names inside the folder, so anything with a separator or a colon is
    // refused.
    if (p.contains(QLatin1Char('/')) || p.contains(QLatin1Char('\\')) || p.contains(QLatin1Char(':')))
        throw EOSError(QStringLiteral("Padrão de arquivo inválido: \"%1\".").arg(pattern));
    const QDir dir(ToLocalPath(folder));
    if (!dir.exists())
        return {};
    return dir.entryList({p}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// Creates the folder if needed, makes sure it is a real directory of this user with mode 0700, and
// returns it with a trailing slash. Every failure throws, so a returned path has passed all the
// checks.
QString PrivateFolder(const QString& path)
{
    // cleanPath also drops a trailing slash. With one, lstat and open would follow a link at this
    // path instead of seeing the link itself.
    const QString dir = QDir::cleanPath(ToLocalPath(path));
    const QByteArray native = QFile::encodeName(dir);
    const QString parent = QFileInfo(dir).absolutePath();
    // mkdir below creates a single level, so the parents must exist first. They get ordinary
    // permissions.
    if (!QDir().mkpath(parent))
        throw EOSError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(parent));
    // Made private from the start; whatever stands at the path afterwards is judged by
    // what it is itself (never through a link), on the very folder that is then protected.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw EOSError(QStringLiteral("Não foi possível criar a pasta \"%1\": %2").arg(dir, QString::fromLocal8Bit(::strerror(errno))));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw EOSError(QStringLiteral("A pasta \"%1\" não é uma pasta comum.").arg(dir));
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw EOSError(QStringLiteral("A pasta \"%1\" não é uma pasta comum.").arg(dir));
    struct stat opened {};
    // The path could come to name something else between lstat and open. Equal device and inode
    // numbers show that both calls saw the same folder.
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
    if (!same || !S_ISDIR(opened.st_mode)) {
        ::close(fd);
        throw EOSError(QStringLiteral("A pasta \"%1\" não é uma pasta comum.").arg(dir));
    }
    if (opened.st_uid != ::getuid()) {
        ::close(fd);
        throw EOSError(QStringLiteral("A pasta \"%1\" pertence a outro usuário.").arg(dir));
    }
    // The mask includes the setuid, setgid and sticky bits, so mode 02700 is also reset to 0700.
    // fchmod works on the open descriptor, hence on the folder just checked, whatever the path
    // names by now.
    const bool protegida = (opened.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0;
    ::close(fd);
    if (!protegida) throw EOSError(QStringLiteral("Não foi possível proteger a pasta \"%1\".").arg(dir));
    return dir + QLatin1Char('/');
}

// A missing file has size 0 and passes for any limit that is not negative, leaving the error to
// whoever opens it.
void RefuseFileLargerThan(const QString& path, qint64 maxBytes)
{
    const qint64 size = QFileInfo(ToLocalPath(path)).size();
    if (size > maxBytes)
        throw EFOpenError(QStringLiteral("O arquivo %1 tem %2 MiB e não foi lido: o limite é de %3 MiB.")
                              .arg(path)
                              .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
                              .arg(maxBytes / (1024 * 1024)));
}

// Sets exactly read and write for the owner. Execute permission is removed too, so this suits
// files and not folders.
void RestrictToOwner(const QString& path)
{
    if (!QFile::setPermissions(ToLocalPath(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw EOSError(QStringLiteral("Não foi possível proteger o arquivo \"%1\".").arg(path));
}

QString PrivateTempFolder(const QString& name)
{
    const QString previsto = TempFolder() + name + QLatin1Char('-') + QString::number(::getuid());
    // The folder of a predictable name may have been made first by someone else (their
    // folder, a link, a file): this process then takes a fresh one of a random name, made
    // private by mkdtemp, and keeps to it while it runs.
    static std::mutex guarda;
    static QHash<QString, QString> substitutas;
    // Held for the whole call, so two threads asking for the same name cannot each create a
    // substitute.
    const std::lock_guard<std::mutex> g(guarda);
    const auto it = substitutas.constFind(previsto);
    // A substitute that has since been deleted is ignored, and the predictable name is tried
    // again.
    if (it != substitutas.constEnd() && QFileInfo(it.value()).isDir()) return PrivateFolder(it.value());
    try {
        return PrivateFolder(previsto);
    } catch (const EOSError& e) {
        QByteArray modelo = QFile::encodeName(previsto + QStringLiteral("-XXXXXX"));
        // mkdtemp writes the random letters over the X's in this buffer, which is why the name is
        // read back from it. If it fails, the original EOSError is passed on.
        if (!::mkdtemp(modelo.data())) throw;
        const QString nova = QFile::decodeName(modelo);
        qWarning().noquote() << QStringLiteral("%1 Usando a pasta particular %2.").arg(e.Message(), nova);
        substitutas.insert(previsto, nova);
        return PrivateFolder(nova);
    }
}

// For "log.txt" it tries log.txt, log-1.txt and so on up to log-999.txt, and returns the path of
// the first one it could create. The file is left empty, closed and readable and writable by its
// owner only. The folder must already exist.
QString CreateExclusiveFile(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        throw EOSError(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(fileName));
    const QString dir = IncludeTrailingPathDelimiter(ToLocalPath(folder));
    // A leading dot does not start an extension: ".env" is numbered as ".env-1".
    const int ponto = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = ponto > 0 ? fileName.left(ponto) : fileName;
    const QString ext = ponto > 0 ? fileName.mid(ponto) : QString();
    for (int n = 0; n < 1000; ++n) {
        const QString path = dir + (n == 0 ? fileName : base + QLatin1Char('-') + QString::number(n) + ext);
        // O_EXCL makes the existence test and the creation one step, so two processes can never
        // both obtain the same name.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another number; other errors, such as a missing folder, end
        // the search at once.
        if (errno != EEXIST) throw EOSError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(path, QString::fromLocal8Bit(::strerror(errno))));
    }
    throw EOSError(QStringLiteral("Não foi possível criar um arquivo novo com o nome \"%1\" em \"%2\".").arg(fileName, dir));
}

int DeleteFilesOlderThan(const QString& folder, const QString& pattern, qint64 maxAgeSeconds)
{
    const QString dir = IncludeTrailingPathDelimiter(ToLocalPath(folder));
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-maxAgeSeconds);
    int apagados = 0;
    for (const QString& nome : FindFiles(dir, pattern)) {
        const QFileInfo fi(dir + nome);
        // Links are skipped because lastModified would give the age of their target. With a limit
        // of 3600 seconds at 12:00, a file from exactly 11:00 stays and only older ones go.
        if (fi.isSymLink() || fi.lastModified() >= limite) continue;
        // Files that could not be removed are passed over and left out of the count.
        if (QFile::remove(fi.filePath())) ++apagados;
    }
    return apagados;
}
