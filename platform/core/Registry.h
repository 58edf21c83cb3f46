#pragma once
// TRegistry: the Windows registry calls the module makes, kept in an ini-format
// settings file (one per process, in a configurable folder). Root keys are the top
// level of the store; key paths use '\' and are matched without regard to case.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class QSettings;

enum HKEY { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG };

class ERegistryException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ERegistryException"; }
};

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // The folder of the store ("registry.ini" inside it). Tests point it at a temporary folder.
    static void SetStorageFolder(const QString& folder);
    static QString StorageFile();

    HKEY RootKey = HKEY_CURRENT_USER;
    // A key starting with '\' is absolute, otherwise relative to the open key.
    // False when the key does not exist and may not be created.
    bool OpenKey(const QString& key, bool canCreate);
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    QString CurrentPath() const { return currentPath_; }
    bool KeyExists(const QString& key) const;
    bool DeleteKey(const QString& key);
    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);
    void GetKeyNames(QStringList& names) const;
    void GetValueNames(QStringList& names) const;

    // A missing value reads as "".
    QString ReadString(const QString& name) const;
    // Raises ERegistryException "Invalid data type for '%s'" for a missing or non-numeric value.
    int ReadInteger(const QString& name) const;
    bool ReadBool(const QString& name) const;
    double ReadFloat(const QString& name) const;
    // Raise ERegistryException "Failed to set data for '%s'" without an open writable key.
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);
    void WriteBool(const QString& name, bool value);
    void WriteFloat(const QString& name, double value);

private:
    QString Resolve(const QString& key) const;      // absolute '\' path as given
    QString GroupOf(const QString& path) const;     // stored path (existing case), root first
    QString StoredValueName(const QString& name) const;
    std::unique_ptr<QSettings> settings_;
    QString currentPath_;
    bool open_ = false;
    bool readOnly_ = false;
};
