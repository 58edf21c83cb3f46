/*
 * Resolves a configured export name to the print routine behind it. Two tables take part: the
 * fixed list of exports, which gives each name its edition and argument kind, and a map of the
 * routines bound to those editions. Function pointers are stored without their type, so the
 * recorded kind is the sole evidence of the signature, and kinds are compared whenever the two
 * tables meet. The last functions end a transaction that a routine left open on the shared
 * connection.
 */
#include "shell/editions/EditionRegistry.h"
#include "platform/db/Database.h"
#include "shell/routines/U_NORVA_BD.h"
#include <map>
#include <string>

namespace {

struct EdicaoVinculada {
    EditionKind kind;
    void (*fn)();
};

// The map lives inside the function so that it is created on first use; units that bind routines
// during static initialisation then do not depend on the order in which they are initialised.
std::map<std::string, EdicaoVinculada>& EdicoesVinculadas()
{
    // Filled by the module's routine table (module/EditionRoutines.cpp) when its units
    // are initialised, and by tests that bind a routine of their own.
    static std::map<std::string, EdicaoVinculada> m;
    return m;
}

} // namespace

int EditionEntry::ArgCount() const
{
    return kind == EditionKind::OwnerPrinter || kind == EditionKind::TitlesPrinter ? 2 : 1;
}

const std::vector<EditionEntry>& EditionRegistry::Entries()
{
    // Built once, on the first call. If the check throws, the static stays uninitialised and the
    // next call builds the table again.
    static const std::vector<EditionEntry> table = [] {
        std::vector<EditionEntry> t = {
#define NF_PRINT_EXPORT(exp, edition, kind) {#exp, #edition, EditionKind::kind},
#include "shell/editions/PrintExports.def"
#undef NF_PRINT_EXPORT
        };
        // A routine bound to an export of another kind would be called with the wrong
        // objects: the table refuses it at once.
        for (const EditionEntry& e : t) {
            // An edition with no routine bound yet is accepted here; Routine raises when it is
            // actually called.
            auto it = EdicoesVinculadas().find(e.editionName);
            if (it != EdicoesVinculadas().end() && it->second.kind != e.kind)
                throw Exception(QStringLiteral("A rotina %1 não tem os argumentos da exportação %2.")
                                    .arg(QLatin1String(e.editionName), QLatin1String(e.exportName)));
        }
        return t;
    }();
    return table;
}

const EditionEntry* EditionRegistry::Find(const QString& exportName)
{
    if (exportName.isEmpty()) return nullptr;
    for (const EditionEntry& e : Entries())
        if (exportName == QLatin1String(e.exportName)) return &e;
    return nullptr;
}

const EditionEntry* EditionRegistry::Find(const QString& exportName, EditionKind kind)
{
    const EditionEntry* e = Find(exportName);
    // The name is matched first and the kind afterwards, so an export name must occur in one row
    // only.
    return e && e->kind == kind ? e : nullptr;
}

bool EditionRegistry::Available(const QString& editionName)
{
    return EdicoesVinculadas().count(editionName.toStdString()) != 0;
}

void (*EditionRegistry::Routine(const EditionEntry& e))()
{
    const auto it = EdicoesVinculadas().find(e.editionName);
    if (it == EdicoesVinculadas().end())
        throw Exception(QStringLiteral("A edição de impressão %1 não está disponível nesta versão do módulo.")
                            .arg(QString::fromLatin1(e.editionName)));
    // The pointer is untyped: the caller must cast it back to the signature of the entry's kind
    // before calling it.
    return it->second.fn;
}

void EditionRegistry::BindErased(const char* editionName, EditionKind kind, void (*fn)())
{
    bool nomeada = false;
    // The loop does not stop at the first match, as several exports may share one edition and each
    // must agree on the kind.
    for (const EditionEntry& e : Entries())
        if (qstrcmp(e.editionName, editionName) == 0) {
            if (e.kind != kind)
                throw Exception(QStringLiteral("A rotina %1 não tem os argumentos da exportação %2.")
                                    .arg(QLatin1String(editionName), QLatin1String(e.exportName)));
            nomeada = true;
        }
    if (!nomeada)
        throw Exception(QStringLiteral("Nenhuma exportação do módulo chama a rotina %1.").arg(QLatin1String(editionName)));
    // Binding a name again replaces the earlier routine.
    EdicoesVinculadas()[editionName] = {kind, fn};
}

void EditionRegistry::BindRoutines(std::initializer_list<EditionRoutine> routines)
{
    // Unlike BindErased, this accepts a routine that no export names. Routines are bound one by
    // one, so those ahead of a refused one stay bound.
    for (const EditionRoutine& r : routines) {
        // A routine bound to an export of another kind would be called with the wrong
        // objects: the table refuses it at once.
        for (const EditionEntry& e : Entries())
            if (qstrcmp(e.editionName, r.editionName) == 0 && e.kind != r.kind)
                throw Exception(QStringLiteral("A rotina %1 não tem os argumentos da exportação %2.")
                                    .arg(QLatin1String(r.editionName), QLatin1String(e.exportName)));
        EdicoesVinculadas()[r.editionName] = {r.kind, r.fn};
    }
}

void EditionRegistry::Unbind(const char* editionName) { EdicoesVinculadas().erase(editionName); }

bool EditionRegistry::ConnectionInTransaction()
{
    const TDatabase* db = TDatabase::FindDatabase(kDataBase);
    // A database that is not found counts as having no transaction.
    return db && db->InTransaction();
}

void EditionRegistry::EndOwnTransaction(bool commit)
{
    TDatabase* db = TDatabase::FindDatabase(kDataBase);
    // The routine may have committed or rolled back by itself, in which case nothing is left to
    // end.
    if (!db || !db->InTransaction()) return;
    if (commit) db->Commit();
    else RollbackKeepingCause(*db);
}
