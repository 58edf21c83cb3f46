// The edition routines built into this module, bound to the registry when the module's
// units are initialised. This unit is an object library: whatever links it (the module
// library, a test of the editions) gets every routine, never a subset the linker chose.
#include "shell/editions/EditionRegistry.h"

// The routines of EditionRoutines.def, declared with their kind's signature.
#define NF_EDITION_ROUTINE(name, kind) EditionFunction<EditionKind::kind> name;
#include "module/EditionRoutines.def"
#undef NF_EDITION_ROUTINE

namespace {
const bool rotinasVinculadas = [] {
    EditionRegistry::BindRoutines({
#define NF_EDITION_ROUTINE(name, kind) {#name, EditionKind::kind, reinterpret_cast<void (*)()>(&name)},
#include "module/EditionRoutines.def"
#undef NF_EDITION_ROUTINE
    });
    return true;
}();
} // namespace
