#pragma once
// The module's own export table: every print and export routine that a configured
// name (NORVA.CONFIG_NORVA columns, NORVA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO,
// NORVA_VEN.ARQUIVO_FATURAMENTO.COMANDO) or the host may call, with the kind of its
// arguments. A name is looked up here and nowhere else: exact, case included, and only
// among the entries of the kind the caller passes, so a name read from the database can
// never reach another symbol of the process (a C library function, a routine of another
// signature). Empty, unknown or other-kind names raise the caller's ErroCarregandoDll.
//
// The table is one explicit list (PrintExports.def, one row per export), compiled into
// this unit. The routines behind it are another list (module/EditionRoutines.def, one
// row per edition built), which the module's roof binds when its units are initialised
// (an object library, so no archive member is ever dropped): the registry itself never
// depends on the editions above it.
//
// A call also guards the shared connection: a transaction that the routine opened
// (a LOCK TABLE of its numbering starts one) and left open is committed when the
// routine returns and rolled back when it ends by an exception (a silent abort
// included), so no lock outlives the run.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class TComponent;
class TRDprint;
class TDataSet;
class TF_Nota_Faturada;
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
class TF_Fretes_CTRC;

enum class EditionKind {
    OwnerPrinter,      // loose and return invoices: (owner, printer)
    BilledInvoiceForm, // outgoing invoices, duplicatas: (the billed-invoice form variable)
    TitlesPrinter,     // boletos: (the titles dataset variable, the printer variable)
    ReportForm,        // certificates, transit guides: (the report form variable)
    OrderExport,       // order-export commands: (the open dataset)
    Browser,           // freight bills: (the freight-bill browser variable)
};

template <EditionKind K> struct EditionSignature;
template <> struct EditionSignature<EditionKind::OwnerPrinter> { using Fn = void (*)(TComponent* owner, TRDprint* printer); };
template <> struct EditionSignature<EditionKind::BilledInvoiceForm> { using Fn = void (*)(TF_Nota_Faturada*& form); };
template <> struct EditionSignature<EditionKind::TitlesPrinter> { using Fn = void (*)(TDataSet*& titulos, TRDprint*& printer); };
template <> struct EditionSignature<EditionKind::ReportForm> { using Fn = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao*& form); };
template <> struct EditionSignature<EditionKind::OrderExport> { using Fn = void (*)(TDataSet* dataset); };
template <> struct EditionSignature<EditionKind::Browser> { using Fn = void (*)(TF_Fretes_CTRC*& browser); };

template <EditionKind K> using EditionFn = typename EditionSignature<K>::Fn;
// The function type, to declare an edition routine: EditionFunction<K> ImpressaoX;
template <EditionKind K> using EditionFunction = std::remove_pointer_t<EditionFn<K>>;

// True when a routine of kind K can be called with these arguments.
template <EditionKind K, class... Args>
concept EditionArguments = std::is_invocable_v<EditionFn<K>, Args...>;

// One routine of the module's routine table, erased to a plain function pointer.
struct EditionRoutine {
    const char* editionName;
    EditionKind kind;
    void (*fn)();
};

struct EditionEntry {
    const char* exportName;
    const char* editionName;
    EditionKind kind;
    int ArgCount() const;
};

// A name that is not in the table for the kind asked (without a caller's own class).
class EEdicaoNaoEncontrada : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EEdicaoNaoEncontrada"; }
};

class EditionRegistry {
public:
    // Every export, in the order of the table.
    static const std::vector<EditionEntry>& Entries();
    // The entry of that exact name and kind; null otherwise (also for an empty name).
    static const EditionEntry* Find(const QString& exportName, EditionKind kind);
    // The entry of that exact name, whatever its kind.
    static const EditionEntry* Find(const QString& exportName);
    // Whether the edition behind an export is built into this module.
    static bool Available(const QString& editionName);

    // Calls the routine of the export; raises Erro(message) for an empty, unknown or
    // other-kind name, and Exception naming the edition when it is not built. Any
    // exception of the routine passes on, after the guard of the connection.
    template <class Erro, EditionKind K, class... Args>
        requires EditionArguments<K, Args...>
    static void Call(const QString& exportName, const QString& message, Args&&... args)
    {
        const EditionEntry* e = Find(exportName, K);
        if (!e) throw Erro(message);
        auto fn = reinterpret_cast<EditionFn<K>>(Routine(*e));
        Guarded([&] { fn(std::forward<Args>(args)...); });
    }
    template <EditionKind K, class... Args>
        requires EditionArguments<K, Args...>
    static void Call(const QString& exportName, Args&&... args)
    {
        Call<EEdicaoNaoEncontrada, K>(exportName,
                                      QStringLiteral("Rotina \"%1\" não exportada pelo módulo.").arg(exportName),
                                      std::forward<Args>(args)...);
    }

    // Binds an edition routine to its name outside the routine list (tests). Raises
    // when no export names that edition with kind K.
    template <EditionKind K>
    static void Bind(const char* editionName, EditionFn<K> fn)
    {
        BindErased(editionName, K, reinterpret_cast<void (*)()>(fn));
    }
    static void Unbind(const char* editionName);
    // The module's routine table binds every edition built into it at once; a routine
    // whose kind differs from its export's is refused.
    static void BindRoutines(std::initializer_list<EditionRoutine> routines);

private:
    // The routine of an entry; raises Exception naming the edition when not built.
    static void (*Routine(const EditionEntry& e))();
    static void BindErased(const char* editionName, EditionKind kind, void (*fn)());
    template <class F> static void Guarded(F&& f)
    {
        const bool tinha = ConnectionInTransaction();
        try {
            f();
        } catch (...) {
            if (!tinha) EndOwnTransaction(false);
            throw;
        }
        if (!tinha) EndOwnTransaction(true);
    }
    static bool ConnectionInTransaction();
    static void EndOwnTransaction(bool commit);
};
