#pragma once
// Files and folders. Paths from settings and database rows are often Windows paths
// ("C:\Vantorel\Temp\", "\\servidor\xml\"); every operation here maps them first:
//   - a drive path "X:\rest" becomes DriveRoot('X') + "/rest" (backslashes become "/");
//   - a network path "\\host\share\rest" becomes UncRoot() + "/host/share/rest";
//   - any other path only has its backslashes turned into "/".
// DriveRoot defaults to the environment variable NF_DRIVE_<LETTER> when set, else
// AppDataFolder() + "/unidades/<letter>"; UncRoot to NF_UNC_ROOT, else
// AppDataFolder() + "/rede". Both can be set by the module at start-up.
// The name helpers (ExtractFileName...) work on the text as given and accept "\",
// "/" and the drive colon as delimiters, as the screens expect of Windows paths.
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

class EOSError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EOSError"; }
};

QString ToLocalPath(const QString& path);
bool IsWindowsStylePath(const QString& path);
void SetDriveRoot(QChar drive, const QString& folder);  // empty folder: back to the default
QString DriveRoot(QChar drive);
void SetUncRoot(const QString& folder);
QString UncRoot();

// Folders. TempFolder ends with "/" (as the Windows call gives its "\"); the others do not.
QString TempFolder();
QString AppDataFolder();  // common application data: NF_APPDATA_DIR, else the user's data folder
QString ModuleFolder();   // folder of the binary that holds this code (the module library), ends with "/"
QString ExecutableFolder();  // folder of the running program, ends with "/"
QString ComputerName();

bool FileExists(const QString& path);       // a file (not a folder)
bool DirectoryExists(const QString& path);
qint64 FileSize(const QString& path);       // -1 when the file does not exist
bool DeleteFile(const QString& path);       // true when it is gone afterwards
bool RenameFile(const QString& from, const QString& to);
// Copies through a temporary file in the target folder, renamed at the end; with
// failIfExists an existing target is kept and false returned.
bool CopyFile(const QString& from, const QString& to, bool failIfExists = false);
bool ForceDirectories(const QString& path);
// The names (not the paths) of the files of `folder` whose names match `pattern`
// ("*.xml", "NFe?*.xml": "*" and "?" wildcards, letter case ignored as on Windows),
// in name order; empty when the folder does not exist. Folders are not listed. A
// pattern that holds a path delimiter raises EOSError: it names files of this folder only.
QStringList FindFiles(const QString& folder, const QString& pattern = QStringLiteral("*"));

// A folder only this user can enter (0700), created when missing and closed again when
// it was left open. Refuses a link, a file or another user's folder (EOSError): nobody
// else can plant or read what is written there. Returns the path with a trailing "/".
QString PrivateFolder(const QString& path);
// TempFolder() + name + "-" + the user's id, as PrivateFolder.
QString PrivateTempFolder(const QString& name);
// Creates a new, empty file that only this user can read and write (0600), never
// opening one that exists: fileName, else fileName with "-1", "-2"... before its
// extension. Returns its path; EOSError when the folder refuses it.
QString CreateExclusiveFile(const QString& folder, const QString& fileName);
// Leaves path readable and writable by this user only (0600); EOSError when it cannot.
void RestrictToOwner(const QString& path);
// Deletes the files of folder whose names match pattern (as FindFiles) and that were
// last modified more than maxAgeSeconds ago; returns how many went.
int DeleteFilesOlderThan(const QString& folder, const QString& pattern, qint64 maxAgeSeconds);

// A file a user picks to be read whole (a bank's or a warehouse's return): above this
// size it is surely not one, and reading it would only exhaust the memory.
inline constexpr qint64 kPickedFileLimit = 50LL * 1024 * 1024;
// EFOpenError, naming the file and the limit, when path is larger than maxBytes.
void RefuseFileLargerThan(const QString& path, qint64 maxBytes = kPickedFileLimit);

QByteArray ReadFileBytes(const QString& path);  // EOSError when it cannot be read
// Writes through a temporary file renamed over the target: never half a file.
void WriteFileAtomic(const QString& path, const QByteArray& data);

QString ExtractFileName(const QString& path);
QString ExtractFilePath(const QString& path);  // with its trailing delimiter
QString ExtractFileDir(const QString& path);   // without it
QString ExtractFileExt(const QString& path);   // ".pdf", empty when none
QString ChangeFileExt(const QString& path, const QString& ext);
QString IncludeTrailingPathDelimiter(const QString& path);  // keeps the path's own style
QString ExcludeTrailingPathDelimiter(const QString& path);
