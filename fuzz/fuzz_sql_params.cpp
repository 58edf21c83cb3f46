// The SQL parameter parser: any text parses, every placeholder points at a name, each
// name appears once whatever its case, and the parameter list built from the text holds
// exactly those names.
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include <QtCore/QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TParsedSQL p = ParseSQL(sql);
    QSet<QString> seen;
    for (const QString& n : p.Names) {
        if (n.isEmpty() || seen.contains(n.toCaseFolded())) std::abort();
        seen.insert(n.toCaseFolded());
    }
    for (int idx : p.Placeholders)
        if (idx < 0 || idx >= p.Names.size()) std::abort();
    if (p.PositionalSQL.count(QLatin1Char('?')) < static_cast<qsizetype>(p.Placeholders.size())) std::abort();
    TParams params;
    params.Rebuild(p.Names);
    if (params.Count() != p.Names.size()) std::abort();
    for (const QString& n : p.Names)
        if (!params.FindParam(n.toUpper()) && !params.FindParam(n)) std::abort();
    return 0;
}
