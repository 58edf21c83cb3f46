// The bank classes are registered when the boleto library is linked whole into a
// shared library and that library is loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>
#include "support/Paths.h"

namespace {

TEST(ModuloCompartilhado, RegistraOs28BancosAoCarregar)
{
    void* h = dlopen(BuildPath(QStringLiteral(BOLETO_MODULO_PATH)).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto classes = reinterpret_cast<int (*)()>(dlsym(h, "boleto_classes_registradas"));
    auto linha = reinterpret_cast<const char* (*)()>(dlsym(h, "boleto_linha_itau"));
    ASSERT_NE(classes, nullptr);
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(classes(), 28);
    EXPECT_EQ(std::string(linha()), "34191.10121 34567.880058 71234.570001 6 16670000012345");
    dlclose(h);
}

} // namespace
