#include "shell/ModuleExports.h"
#include <dlfcn.h>

namespace {
// A handle on the object that holds this code: the module library when linked into
// it, the executable when linked statically (tests).
void* OwnHandle()
{
    static void* handle = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&ProcuraExportacaoModulo), &info) && info.dli_fname) {
            if (void* h = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD)) return h;
        }
        return dlopen(nullptr, RTLD_LAZY);
    }();
    return handle;
}
}

void* ProcuraExportacaoModulo(const QString& exportName)
{
    if (exportName.isEmpty()) return nullptr;
    const QByteArray name = exportName.toLatin1();
    return dlsym(OwnHandle(), name.constData());
}
