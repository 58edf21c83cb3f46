/*
 * Keeps an ini file in memory as sections of lines, each holding its original text beside the
 * parsed key and value, so that comments, blank lines and order survive a rewrite. The typed reads
 * and writes go through ReadString and WriteString, and names are matched without regard to case.
 * Each edit ends in Changed, which writes the file at once when autoSave_ is set and otherwise
 * leaves that to a call of UpdateFile. The functions at the end check whether a file that holds a
 * password can be read by other users.
 */
#include "platform/core/IniFile.h"
#include <QtCore/QDebug>
#include <QtCore/QSet>
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace {
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The profile calls drop one pair of surrounding quotes from a value.
QString Unquote(const QString& v)
{
    // The length test keeps front and back off an empty string and leaves a lone quote as it is.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}
}

TIniFile::TIniFile(const QString& fileName) : TIniFile(fileName, true) {}

TIniFile::TIniFile(const QString& fileName, bool autoSave) : fileName_(fileName), autoSave_(autoSave)
{
    Load();
}

TIniFile::~TIniFile()
{
    // TMemIniFile drops unsaved changes, as the original; TIniFile has none.
}

void TIniFile::Load()
{
    sections_.clear();
    // Entry 0 has no name and takes the lines before the first header. The searches by name start
    // at 1, so it is never found, but UpdateFile writes it back.
    sections_.push_back(Section{});
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly)) return; // a missing file is an empty one
    QByteArray bytes = f.readAll();
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Remembered so that UpdateFile writes the file back in the encoding it came in.
        utf8_ = true;
        text = QString::fromUtf8(bytes.mid(3));
    } else {
        text = Cp1252::Decode(bytes);
    }
    TStringList lines;
    lines.Text(text);
    for (int i = 0; i < lines.Count(); ++i) {
        const QString raw = lines[i];
        const QString t = Trim(raw);
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            // A header that repeats an earlier name starts another entry; lookups then see only
            // the first.
            sections_.push_back(Section{Trim(t.mid(1, t.size() - 2)), {}});
            continue;
        }
        // An empty key marks a line that is kept only for its text: blank, comment, or without a
        // usable "=".
        Line line{raw, {}, {}};
        // The first "=" splits, so "a=b=c" is key a with value "b=c". A line that begins with "="
        // has no key.
        const int eq = t.indexOf(QLatin1Char('='));
        if (!t.startsWith(QLatin1Char(';')) && eq > 0) {
            line.key = Trim(t.left(eq));
            line.value = Trim(t.mid(eq + 1));
        }
        sections_.back().lines.push_back(line);
    }
}

// Returns the first match, as a pointer into sections_ that must not be kept across adding or
// erasing a section.
TIniFile::Section* TIniFile::FindSection(const QString& name)
{
    for (size_t i = 1; i < sections_.size(); ++i)
        if (Same(sections_[i].name, name)) return &sections_[i];
    return nullptr;
}

const TIniFile::Section* TIniFile::FindSection(const QString& name) const
{
    return const_cast<TIniFile*>(this)->FindSection(name);
}

// Looks only in the first section of that name and returns its first matching key; keyless lines
// are skipped.
const TIniFile::Line* TIniFile::FindKey(const QString& section, const QString& ident) const
{
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    for (const Line& l : s->lines)
        if (!l.key.isEmpty() && Same(l.key, ident)) return &l;
    return nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    // Keys are stored trimmed, so ident has to be trimmed to match. A key that is present with
    // nothing after "=" yields empty text, not def.
    const Line* l = FindKey(section, Trim(ident));
    return l ? Unquote(l->value) : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int def) const
{
    QString s = ReadString(section, ident, QString());
    // Turns "0x1F" into "$1F", the hexadecimal form StrToIntDef takes. The length test leaves a
    // bare "0x" alone.
    if (s.size() > 2 && s[0] == QLatin1Char('0') && (s[1] == QLatin1Char('x') || s[1] == QLatin1Char('X')))
        s = QLatin1Char('$') + s.mid(2);
    return StrToIntDef(s, def);
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool def) const
{
    // Any number other than 0 counts as true.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& ident, double def) const
{
    const QString s = ReadString(section, ident, QString());
    // Covers both a missing key and one with an empty value.
    if (s.isEmpty()) return def;
    return StrToFloatDef(s, def);
}

namespace {
// What a written line can hold and still read back as the same section, key and value:
// a line break would start a new line (a forged key or section), "=" in a key would
// split it elsewhere, "]" would end a section name early, and a key that begins as a
// section or a comment would read back as one.
void CheckIniText(const QString& section, const QString& key, const QString& value)
{
    auto quebra = [](const QString& t) { return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')) || t.contains(QChar(0)); };
    if (quebra(section) || quebra(key) || quebra(value))
        throw EInvalidOperation(QStringLiteral("An ini section, key or value cannot hold a line break"));
    if (section.contains(QLatin1Char(']')) || section.contains(QLatin1Char('[')))
        throw EInvalidOperation(QStringLiteral("An ini section name cannot hold \"[\" or \"]\": %1").arg(section));
    if (key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')))
        throw EInvalidOperation(QStringLiteral("An ini key cannot hold \"=\" nor begin with \"[\" or \";\": %1").arg(key));
}
} // namespace

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    const QString key = Trim(ident);
    if (key.isEmpty()) throw EInvalidOperation(QStringLiteral("An ini key cannot be empty"));
    // Runs before anything is touched, so a refused text leaves the memory and the file as they
    // were.
    CheckIniText(section, key, value);
    // A value the reader would change (outer blanks trimmed, one pair of quotes dropped)
    // is written quoted, so that it reads back as it was written.
    const QString escrito = Unquote(Trim(value)) == value ? value : QLatin1Char('"') + value + QLatin1Char('"');
    Section* s = FindSection(section);
    if (!s) {
        sections_.push_back(Section{Trim(section), {}});
        s = &sections_.back();
    }
    for (Line& l : s->lines) {
        if (!l.key.isEmpty() && Same(l.key, key)) {
            // value serves the reads and raw is what UpdateFile writes, so both must change
            // together. The key keeps the spelling it has in the file.
            l.value = escrito;
            l.raw = l.key + QLatin1Char('=') + escrito;
            Changed();
            return;
        }
    }
    // After the section's last key, before trailing blank lines and comments.
    size_t at = s->lines.size();
    while (at > 0 && s->lines[at - 1].key.isEmpty()) --at;
    // In a section without keys, at comes down to 0 and the line goes right under the header,
    // above any comments.
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), Line{key + QLatin1Char('=') + escrito, key, escrito});
    Changed();
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    // Written with 15 significant digits and the decimal separator of the default settings.
    WriteString(section, ident, FloatToStr(value));
}

void TIniFile::ReadSection(const QString& section, TStringList& keys) const
{
    // Cleared before the lookup, so an unknown section gives an empty list.
    keys.Clear();
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) keys.Add(l.key);
}

void TIniFile::ReadSections(TStringList& sections) const
{
    sections.Clear();
    for (size_t i = 1; i < sections_.size(); ++i) sections.Add(sections_[i].name);
}

// The lines are rebuilt from key and value, so they can differ from the file in quotes and in
// blanks around "=".
void TIniFile::ReadSectionValues(const QString& section, TStringList& lines) const
{
    lines.Clear();
    if (const Section* s = FindSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) lines.Add(l.key + QLatin1Char('=') + Unquote(l.value));
}

bool TIniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(const QString& section, const QString& ident) const
{
    return FindKey(section, Trim(ident)) != nullptr;
}

// Removes every section of that name, repeated headers included, and saves at most once, after the
// loop.
void TIniFile::EraseSection(const QString& section)
{
    bool any = false;
    for (size_t i = 1; i < sections_.size();) {
        if (Same(sections_[i].name, section)) {
            sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
            any = true;
        } else {
            // Advances only when nothing was erased, since erasing moves the next section into
            // position i.
            ++i;
        }
    }
    if (any) Changed();
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    Section* s = FindSection(section);
    if (!s) return;
    const QString key = Trim(ident);
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty() && Same(it->key, key)) {
            s->lines.erase(it);
            Changed();
            // Has to leave at once: erasing makes the iterator invalid. A later duplicate of the
            // key stays.
            return;
        }
    }
}

void TIniFile::Changed()
{
    // Set before the call, because UpdateFile returns at once when nothing is marked as changed.
    dirty_ = true;
    if (autoSave_) UpdateFile();
}

void TIniFile::UpdateFile()
{
    if (!dirty_) return;
    QString text;
    const QString crlf = QStringLiteral("\r\n");
    for (size_t i = 0; i < sections_.size(); ++i) {
        // Entry 0 gets no header, which keeps its lines at the top of the file.
        if (i > 0) text += QLatin1Char('[') + sections_[i].name + QLatin1Char(']') + crlf;
        for (const Line& l : sections_[i].lines) text += l.raw + crlf;
    }
    const QFileInfo info(fileName_);
    // Creates the missing folders, so that the first save to a new path can succeed.
    QDir().mkpath(info.absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // save leaves the old file whole.
    QSaveFile f(fileName_);
    // A character the Windows code page cannot hold would be written as "?": such a
    // file is written in UTF-8 (with its mark) instead, and reads back the same.
    if (!utf8_)
        for (const char32_t c : text.toUcs4())
            if (!Cp1252::CanEncode(c)) {
                // Stays set for later saves too, even if the character is removed again.
                utf8_ = true;
                break;
            }
    QByteArray bytes = utf8_ ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : Cp1252::Encode(text);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName_, f.errorString()));
    // Reached only after a successful commit; when the save throws, the changes stay marked and a
    // later call tries again.
    dirty_ = false;
}

// Looks at the read bits for group and others: mode 640 gives true, 600 gives false. A file that
// does not exist gives false.
bool FileReadableByOthers(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists()) return false;
    const QFileDevice::Permissions p = fi.permissions();
    return (p & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) != 0;
}

// Meant to be called before the password is read, since throwing is what keeps the caller from
// going on. A missing file passes.
void RefuseSecretFileReadableByOthers(const QString& path)
{
    if (!FileReadableByOthers(path)) return;
    throw EFOpenError(QStringLiteral("O arquivo %1 guarda uma senha e pode ser lido por outros usuários; ela não foi lida. "
                                     "Deixe o arquivo legível só pelo dono (chmod 600).")
                          .arg(QFileInfo(path).absoluteFilePath()));
}

void WarnIfSecretFileReadableByOthers(const QString& path)
{
    // Lasts as long as the process, so each file is reported once. The key is the absolute path,
    // which makes different relative spellings count as one file.
    static QSet<QString> warned;
    if (!FileReadableByOthers(path)) return;
    const QString full = QFileInfo(path).absoluteFilePath();
    if (warned.contains(full)) return;
    warned.insert(full);
    qWarning().noquote() << QStringLiteral("%1 holds a password and can be read by other users: make it readable by its owner only (chmod 600)")
                                .arg(full);
}
