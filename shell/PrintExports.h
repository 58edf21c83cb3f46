#pragma once
// The print exports of the module and the registry of the editions behind them.
// Each export forwards its one or two arguments, unchanged, to its edition routine;
// an edition joins the registry from its own unit when that unit is linked in.
#include <QtCore/QString>
#include <vector>

using EditionRoutine = void (*)(void* arg1, void* arg2);

struct PrintExportInfo {
    const char* exportName;
    const char* editionName;
    int argCount;
};

// Every print export, in the order of the export table.
const std::vector<PrintExportInfo>& PrintExports();

// Called by an edition's unit at load time. Registering a name twice keeps the first.
void RegisterEdition(const char* editionName, EditionRoutine routine);
bool EditionAvailable(const QString& editionName);
// Runs the edition; raises Exception naming the edition when it is not part of this build.
void CallEdition(const char* editionName, void* arg1, void* arg2);

// Registers an edition routine with a file-scope object:
//   NF_REGISTER_EDITION(ImpressaoNotaSaidaFenwulo, [](void* a, void*) { ... });
#define NF_REGISTER_EDITION(name, fn)                                                  \
    namespace {                                                                        \
    const bool nf_edition_registered_##name = (RegisterEdition(#name, fn), true);      \
    }
