// The module's print exports: plain C symbols with the exact configured names, each
// forwarding its host objects to the edition registry with the kind's types. An object
// handed by reference arrives as the address of the host's variable.
#include "shell/editions/EditionRegistry.h"

namespace {
template <class T> T& VariavelDoHost(void* endereco, const char* exportacao)
{
    if (!endereco)
        throw Exception(QStringLiteral("A exportação %1 foi chamada sem o objeto que imprime.").arg(QLatin1String(exportacao)));
    return *static_cast<T*>(endereco);
}
} // namespace

#define NF_ARGS_OwnerPrinter void* owner, void* printer
#define NF_CALL_OwnerPrinter(exp) \
    EditionRegistry::Call<EditionKind::OwnerPrinter>(QStringLiteral(#exp), static_cast<TComponent*>(owner), static_cast<TRDprint*>(printer))
#define NF_ARGS_BilledInvoiceForm void* form
#define NF_CALL_BilledInvoiceForm(exp) \
    EditionRegistry::Call<EditionKind::BilledInvoiceForm>(QStringLiteral(#exp), VariavelDoHost<TF_Nota_Faturada*>(form, #exp))
#define NF_ARGS_TitlesPrinter void* titulos, void* printer
#define NF_CALL_TitlesPrinter(exp)                                                                                   \
    EditionRegistry::Call<EditionKind::TitlesPrinter>(QStringLiteral(#exp), VariavelDoHost<TDataSet*>(titulos, #exp), \
                                                      VariavelDoHost<TRDprint*>(printer, #exp))
#define NF_ARGS_ReportForm void* form
#define NF_CALL_ReportForm(exp)                                   \
    EditionRegistry::Call<EditionKind::ReportForm>(QStringLiteral(#exp), \
                                                   VariavelDoHost<TF_Rel_Nota_Avulsa_Certificado_Inspecao*>(form, #exp))
#define NF_PRINT_EXPORT(exp, edition, kind) \
    extern "C" __attribute__((visibility("default"))) void exp(NF_ARGS_##kind) { NF_CALL_##kind(exp); }
#include "shell/editions/PrintExports.def"
#undef NF_PRINT_EXPORT
#undef NF_ARGS_OwnerPrinter
#undef NF_CALL_OwnerPrinter
#undef NF_ARGS_BilledInvoiceForm
#undef NF_CALL_BilledInvoiceForm
#undef NF_ARGS_TitlesPrinter
#undef NF_CALL_TitlesPrinter
#undef NF_ARGS_ReportForm
#undef NF_CALL_ReportForm

// Lets the host (and its tests) ask which editions this build carries.
extern "C" __attribute__((visibility("default"))) bool faturamento_edition_available(const char* editionName)
{
    return editionName && EditionRegistry::Available(QString::fromLatin1(editionName));
}

// The host's way to a print export by name: the export's address and argument count
// when the name is in the module's table (exact, case included), else null. The host
// never looks a name up among the library's symbols itself.
extern "C" __attribute__((visibility("default"))) void* faturamento_print_export(const char* exportName, int* argCount)
{
    if (!exportName) return nullptr;
    const EditionEntry* e = EditionRegistry::Find(QString::fromLatin1(exportName));
    if (!e) return nullptr;
    if (argCount) *argCount = e->ArgCount();
#define NF_PRINT_EXPORT(exp, edition, kind) \
    if (qstrcmp(e->exportName, #exp) == 0) return reinterpret_cast<void*>(&exp);
#include "shell/editions/PrintExports.def"
#undef NF_PRINT_EXPORT
    return nullptr;
}
