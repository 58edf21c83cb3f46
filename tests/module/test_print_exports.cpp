#include "platform/core/Exceptions.h"
#include "shell/PrintExports.h"
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include "support/Paths.h"

namespace {
struct Module {
    void* handle = dlopen(BuildPath(QStringLiteral(NF_MODULE_PATH)).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    ~Module() { if (handle) dlclose(handle); }
};
}

TEST(PrintExports, TableHoldsTheHundredAndElevenDistinctNames)
{
    const auto& table = PrintExports();
    ASSERT_EQ(table.size(), 111u);
    std::set<std::string> names;
    for (const auto& e : table) names.insert(e.exportName);
    EXPECT_EQ(names.size(), 111u);
}

TEST(PrintExports, EveryNameResolvesInTheLoadedLibraryAndAWrongCaseDoesNot)
{
    Module m;
    ASSERT_NE(m.handle, nullptr) << dlerror();
    for (const auto& e : PrintExports()) {
        EXPECT_NE(dlsym(m.handle, e.exportName), nullptr) << e.exportName;
        std::string upper = e.exportName;
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(dlsym(m.handle, upper.c_str()), nullptr) << upper;
    }
    EXPECT_NE(dlsym(m.handle, "ex_ImpressaoNotaSaidaRudelvaNovo"), nullptr);
    EXPECT_EQ(dlsym(m.handle, "ex_impressaonotasaidarudelvanovo"), nullptr);
}

TEST(PrintExports, ExportsWithoutTheirEditionRaiseAnErrorNamingIt)
{
    Module m;
    ASSERT_NE(m.handle, nullptr) << dlerror();
    using Fn2 = void (*)(void*, void*);
    std::vector<std::string> pending;
    for (const auto& e : PrintExports()) {
        auto fn = reinterpret_cast<Fn2>(dlsym(m.handle, e.exportName));
        ASSERT_NE(fn, nullptr);
        auto isAvailable = reinterpret_cast<bool (*)(const char*)>(dlsym(m.handle, "faturamento_edition_available"));
        ASSERT_NE(isAvailable, nullptr);
        if (isAvailable(e.editionName)) continue;
        try {
            fn(nullptr, nullptr);
            ADD_FAILURE() << e.exportName << " returned without its edition";
        } catch (const Exception& ex) {
            EXPECT_TRUE(ex.Message().contains(QString::fromLatin1(e.editionName))) << ex.what();
        }
        pending.push_back(e.exportName);
    }
    // The list of exports whose editions are still to come, for whoever reads the log.
    std::printf("print exports still without their edition: %zu of %zu\n", pending.size(), PrintExports().size());
    for (const auto& p : pending) std::printf("  %s\n", p.c_str());
}

TEST(PrintExports, ScreensFindAConfiguredNameOnlyWhenItMatchesExactly)
{
    Module m;
    ASSERT_NE(m.handle, nullptr) << dlerror();
    // The look-up the printing screens use, as the loaded module runs it on itself.
    auto lookup = reinterpret_cast<void* (*)(const QString&)>(dlsym(m.handle, "_Z23ProcuraExportacaoModuloRK7QString"));
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(lookup(QStringLiteral("ex_impressao_duplicata_gramolt")), dlsym(m.handle, "ex_impressao_duplicata_gramolt"));
    EXPECT_NE(lookup(QStringLiteral("ex_ImpressaoNotaSaidaRudelvaNovo")), nullptr);
    EXPECT_EQ(lookup(QStringLiteral("EX_IMPRESSAO_DUPLICATA_GRAMOLT")), nullptr);
    EXPECT_EQ(lookup(QStringLiteral("ex_impressao_nao_existe")), nullptr);
    EXPECT_EQ(lookup(QString()), nullptr);
}
