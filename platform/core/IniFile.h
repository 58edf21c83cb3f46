#pragma once
// TIniFile: Windows-style ini files (sections and keys case-insensitive, values
// trimmed, ';' comment lines kept, Windows-1252 text, a missing file reads as empty).
// Every write is saved at once, as the Windows profile calls do; TMemIniFile keeps
// changes in memory until UpdateFile.
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include <QtCore/QString>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);
    virtual ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    // Decimal or "0x..." hexadecimal; anything else gives the default.
    int ReadInteger(const QString& section, const QString& ident, int def) const;
    bool ReadBool(const QString& section, const QString& ident, bool def) const; // integer <> 0
    double ReadFloat(const QString& section, const QString& ident, double def) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteBool(const QString& section, const QString& ident, bool value); // "1" / "0"
    void WriteFloat(const QString& section, const QString& ident, double value);

    void ReadSection(const QString& section, TStringList& keys) const;        // key names
    void ReadSections(TStringList& sections) const;
    void ReadSectionValues(const QString& section, TStringList& lines) const; // "key=value"
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    // Writes pending changes (raises EFCreateError when the file cannot be written).
    void UpdateFile();

protected:
    TIniFile(const QString& fileName, bool autoSave);

private:
    struct Line {
        QString raw;   // as read (comments, blanks, malformed lines)
        QString key;   // empty for a line that is not a key
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };
    void Load();
    void Changed();
    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    const Line* FindKey(const QString& section, const QString& ident) const;

    QString fileName_;
    bool autoSave_ = true;
    bool dirty_ = false;
    bool utf8_ = false;
    std::vector<Section> sections_; // sections_[0] holds the lines before the first section
};

class TMemIniFile : public TIniFile {
public:
    explicit TMemIniFile(const QString& fileName) : TIniFile(fileName, false) {}
};

// A settings file that holds a password must be readable by its owner only. True when
// its group or other users may read it.
bool FileReadableByOthers(const QString& path);
// Warns once per file (qWarning, naming the file, never the secret) when a settings file
// holding a password can be read by others.
void WarnIfSecretFileReadableByOthers(const QString& path);
// Refuses (EFOpenError, naming the file, never the secret) a settings file holding a
// password that others can read: the password is not taken from it.
void RefuseSecretFileReadableByOthers(const QString& path);
