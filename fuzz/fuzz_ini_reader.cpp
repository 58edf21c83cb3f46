// The ini reader over any bytes (CP1252 or UTF-8 with a BOM): it reads every section and
// key without failing, and each value it reads that the writer accepts reads back the
// same from the written file.
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.ini"));
    const QString out = dir.filePath(QStringLiteral("out.ini"));
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QFile::remove(out);
    TMemIniFile ini(in);
    TMemIniFile copia(out);
    TStringList sections;
    ini.ReadSections(sections);
    struct Escrito {
        QString section, key, value;
    };
    std::vector<Escrito> escritos;
    for (int s = 0; s < sections.Count() && s < 64; ++s) {
        TStringList keys;
        ini.ReadSection(sections[s], keys);
        for (int k = 0; k < keys.Count() && k < 64; ++k) {
            const QString value = ini.ReadString(sections[s], keys[k], QString());
            (void)ini.ReadInteger(sections[s], keys[k], 0);
            (void)ini.ReadFloat(sections[s], keys[k], 0);
            try {
                copia.WriteString(sections[s], keys[k], value);
                escritos.push_back({sections[s], keys[k], value});
            } catch (const EInvalidOperation&) {
            }
        }
    }
    try {
        copia.UpdateFile();
    } catch (const Exception&) {
        return 0;
    }
    TMemIniFile lido(out);
    for (const Escrito& e : escritos) {
        // A later duplicate key (same name in another case) overwrote an earlier one.
        const QString atual = copia.ReadString(e.section, e.key, QString());
        if (lido.ReadString(e.section, e.key, QStringLiteral("\x01")) != atual) std::abort();
    }
    return 0;
}
