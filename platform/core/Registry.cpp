/*
 * Keeps registry keys and values in one ini file through QSettings, with the root key as the
 * top-level group. A key path goes through Resolve, which makes it absolute, and GroupOf, which
 * turns it into the stored group path in the spelling already on file; value names get the same
 * treatment in StoredValueName. A key must be opened before its values are read or written, since
 * those calls work on currentPath_. RootKey is read afresh by GroupOf, so changing it while a key
 * is open points the same path at another root.
 */
#include "platform/core/Registry.h"
#include "platform/core/Format.h"
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace {
QString& Folder()
{
    static QString folder;
    return folder;
}

QString RootName(HKEY k)
{
    switch (k) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    case HKEY_CURRENT_CONFIG: return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

QStringList Parts(const QString& path)
{
    // Empty parts are dropped, so leading, doubled and trailing backslashes make no difference:
    // "\Software\\App\" gives Software and App.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}
}

void TRegistry::SetStorageFolder(const QString& folder)
{
    Folder() = folder;
}

// The constructor asks for this path once, so a folder set later affects the objects built after
// it, not those that already exist.
QString TRegistry::StorageFile()
{
    QString folder = Folder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/norva");
    return QDir(folder).filePath(QStringLiteral("registry.ini"));
}

TRegistry::TRegistry()
    : settings_(std::make_unique<QSettings>(StorageFile(), QSettings::IniFormat))
{
}

TRegistry::~TRegistry()
{
    CloseKey();
}

// The result has no leading backslash. Callers put one in front before passing it to KeyExists,
// which would otherwise resolve it against the open key a second time. With "Software\App" open,
// "Ui" gives "Software\App\Ui".
QString TRegistry::Resolve(const QString& key) const
{
    if (key.startsWith(QLatin1Char('\\'))) return Parts(key).join(QLatin1Char('\\'));
    QStringList p = Parts(currentPath_);
    p += Parts(key);
    return p.join(QLatin1Char('\\'));
}

// Must run with no QSettings group open, because both the walk and the returned path start at the
// top of the store. A part without a stored match keeps the caller's spelling: with SOFTWARE/app
// on file under the current user, "Software\App\New" gives "HKEY_CURRENT_USER/SOFTWARE/app/New".
QString TRegistry::GroupOf(const QString& path) const
{
    // Walk the stored groups so that a key written as "Software\Norva" is found as "SOFTWARE\norva".
    settings_->beginGroup(RootName(RootKey));
    QStringList stored{RootName(RootKey)};
    const QStringList parts = Parts(path);
    int opened = 1;
    for (const QString& part : parts) {
        QString match = part;
        for (const QString& g : settings_->childGroups()) {
            if (g.compare(part, Qt::CaseInsensitive) == 0) {
                match = g;
                break;
            }
        }
        stored += match;
        settings_->beginGroup(match);
        ++opened;
    }
    // Each beginGroup needs its endGroup; opened started at 1 for the root and grew by one per
    // part.
    for (int i = 0; i < opened; ++i) settings_->endGroup();
    return stored.join(QLatin1Char('/'));
}

bool TRegistry::KeyExists(const QString& key) const
{
    const QString group = GroupOf(Resolve(key));
    settings_->beginGroup(group);
    const bool exists = !settings_->childKeys().isEmpty() || !settings_->childGroups().isEmpty() ||
                        settings_->contains(QStringLiteral(".key"));
    settings_->endGroup();
    return exists;
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    const QString path = Resolve(key);
    if (!KeyExists(QLatin1Char('\\') + path)) {
        if (!canCreate) return false;
        // An empty key still exists: a marker value keeps it in the store.
        settings_->setValue(GroupOf(path) + QStringLiteral("/.key"), QString());
        settings_->sync();
    }
    // CloseKey clears currentPath_, so a relative key has to be resolved before this point. A
    // refused open has already returned and leaves the previous key open.
    CloseKey();
    currentPath_ = path;
    open_ = true;
    readOnly_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    const QString path = Resolve(key);
    if (!KeyExists(QLatin1Char('\\') + path)) return false;
    CloseKey();
    currentPath_ = path;
    open_ = true;
    // From here on WriteString raises and DeleteValue returns false until another key is opened.
    readOnly_ = true;
    return true;
}

void TRegistry::CloseKey()
{
    if (open_ && !readOnly_) settings_->sync();
    open_ = false;
    readOnly_ = false;
    currentPath_.clear();
}

bool TRegistry::DeleteKey(const QString& key)
{
    const QString path = Resolve(key);
    if (!KeyExists(QLatin1Char('\\') + path)) return false;
    // Removing a group takes the values and subkeys below it as well.
    settings_->remove(GroupOf(path));
    settings_->sync();
    return true;
}

// Gives the full path from the top of the store, so callers use it with no group open. An empty
// result means that the open key has no such value.
QString TRegistry::StoredValueName(const QString& name) const
{
    const QString group = GroupOf(currentPath_);
    settings_->beginGroup(group);
    QString match;
    for (const QString& k : settings_->childKeys()) {
        if (k.compare(name, Qt::CaseInsensitive) == 0) {
            match = k;
            break;
        }
    }
    settings_->endGroup();
    return match.isEmpty() ? QString() : group + QLatin1Char('/') + match;
}

bool TRegistry::ValueExists(const QString& name) const
{
    if (!open_ || name == QLatin1String(".key")) return false;
    return !StoredValueName(name).isEmpty();
}

bool TRegistry::DeleteValue(const QString& name)
{
    if (!open_ || readOnly_) return false;
    const QString stored = StoredValueName(name);
    if (stored.isEmpty()) return false;
    settings_->remove(stored);
    settings_->sync();
    return true;
}

void TRegistry::GetKeyNames(QStringList& names) const
{
    names.clear();
    if (!open_) return;
    settings_->beginGroup(GroupOf(currentPath_));
    names = settings_->childGroups();
    settings_->endGroup();
}

void TRegistry::GetValueNames(QStringList& names) const
{
    names.clear();
    if (!open_) return;
    settings_->beginGroup(GroupOf(currentPath_));
    names = settings_->childKeys();
    settings_->endGroup();
    // The marker only keeps an empty key in the store, so it is not reported as a value.
    names.removeAll(QStringLiteral(".key"));
}

QString TRegistry::ReadString(const QString& name) const
{
    if (!open_) return QString();
    const QString stored = StoredValueName(name);
    return stored.isEmpty() ? QString() : settings_->value(stored).toString();
}

int TRegistry::ReadInteger(const QString& name) const
{
    const QString stored = open_ ? StoredValueName(name) : QString();
    // ok stays false for a closed key or a missing value, so both raise the same error as text
    // that is no decimal integer, such as "1.5".
    bool ok = false;
    const int v = stored.isEmpty() ? 0 : settings_->value(stored).toString().toInt(&ok);
    if (!ok) throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return v;
}

bool TRegistry::ReadBool(const QString& name) const
{
    return ReadInteger(name) != 0;
}

double TRegistry::ReadFloat(const QString& name) const
{
    const QString stored = open_ ? StoredValueName(name) : QString();
    double v = 0;
    if (stored.isEmpty() || !TryStrToFloat(settings_->value(stored).toString(), v))
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return v;
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    if (!open_ || readOnly_ || name.isEmpty() || name == QLatin1String(".key"))
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    QString stored = StoredValueName(name);
    // An existing value keeps its stored spelling: writing "PORT" when "Port" is on file updates
    // "Port" instead of adding a second entry.
    if (stored.isEmpty()) stored = GroupOf(currentPath_) + QLatin1Char('/') + name;
    settings_->setValue(stored, value);
    settings_->sync();
}

void TRegistry::WriteInteger(const QString& name, int value)
{
    WriteString(name, QString::number(value));
}

void TRegistry::WriteBool(const QString& name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteFloat(const QString& name, double value)
{
    WriteString(name, FloatToStr(value));
}
