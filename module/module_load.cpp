// The library's main block. It runs once when the host loads the library, after the
// initialisation of every other unit (this unit is linked last), and needs the host's
// widget application to be there already.
#include "module/U_Library.h"
#include "platform/core/Exceptions.h"
#include <QtWidgets/QApplication>
#include <cstdio>

namespace {
struct ModuleLoad {
    ModuleLoad()
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "faturamento: loaded without a widget application; the module is not usable\n");
            return;
        }
        try {
            InicializaBiblioteca();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "faturamento: start-up failed: %s\n", e.what());
        }
    }
} moduleLoad;
}
