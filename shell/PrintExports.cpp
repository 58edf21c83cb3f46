#include "shell/PrintExports.h"
#include "platform/core/Exceptions.h"
#include <map>
#include <string>

namespace {
std::map<std::string, EditionRoutine>& Editions()
{
    static std::map<std::string, EditionRoutine> editions;
    return editions;
}
}

const std::vector<PrintExportInfo>& PrintExports()
{
    static const std::vector<PrintExportInfo> table = {
#define NF_PRINT_EXPORT(exp, edition, argc) {#exp, #edition, argc},
#include "shell/PrintExports.def"
#undef NF_PRINT_EXPORT
    };
    return table;
}

void RegisterEdition(const char* editionName, EditionRoutine routine)
{
    Editions().emplace(editionName, routine);
}

bool EditionAvailable(const QString& editionName)
{
    return Editions().count(editionName.toStdString()) != 0;
}

void CallEdition(const char* editionName, void* arg1, void* arg2)
{
    const auto it = Editions().find(editionName);
    if (it == Editions().end())
        throw Exception(QStringLiteral("A edição de impressão %1 não está disponível nesta versão do módulo.")
                            .arg(QString::fromLatin1(editionName)));
    it->second(arg1, arg2);
}

// The exports themselves: plain C symbols with the exact configured names.
#define NF_ARGS_1 void* arg1
#define NF_ARGS_2 void* arg1, void* arg2
#define NF_PASS_1 arg1, nullptr
#define NF_PASS_2 arg1, arg2
#define NF_PRINT_EXPORT(exp, edition, argc) \
    extern "C" __attribute__((visibility("default"))) void exp(NF_ARGS_##argc) { CallEdition(#edition, NF_PASS_##argc); }
#include "shell/PrintExports.def"
#undef NF_PRINT_EXPORT

// Lets the host (and its tests) ask which editions this build carries.
extern "C" __attribute__((visibility("default"))) bool faturamento_edition_available(const char* editionName)
{
    return editionName && EditionAvailable(QString::fromLatin1(editionName));
}
