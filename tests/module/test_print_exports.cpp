// The module's export table: the names it carries, the built library's symbols, and
// the registry through which every configured name is called.
#include "platform/core/Exceptions.h"
#include "shell/editions/EditionRegistry.h"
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

class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ErroCarregandoDll"; }
};

// A routine of each kind that the tests bind, recording what it received.
struct Recebido {
    int chamadas = 0;
    const void* a = nullptr;
    const void* b = nullptr;
};
Recebido gRecebido;
void AvulsaDeTeste(TComponent* owner, TRDprint* printer)
{
    ++gRecebido.chamadas;
    gRecebido.a = owner;
    gRecebido.b = printer;
}
void DuplicataDeTeste(TF_Nota_Faturada*& form)
{
    ++gRecebido.chamadas;
    gRecebido.a = &form;
}
void BoletoDeTeste(TDataSet*& titulos, TRDprint*& printer)
{
    ++gRecebido.chamadas;
    gRecebido.a = &titulos;
    gRecebido.b = &printer;
}

// Whether the registry's call compiles for these arguments.
template <EditionKind K, class... A>
concept Chamavel = requires(A&&... a) { EditionRegistry::Call<K>(QString(), std::forward<A>(a)...); };
} // namespace

// The C exports of this build, compiled into the test with the registry.
extern "C" void ex_impressao_nota_avulsa_nesquilo(void*, void*);
extern "C" void ex_impressao_duplicata_gramolt(void*);
extern "C" void ex_imprime_boletos_nota_saida_bradesco(void*, void*);
extern "C" void* faturamento_print_export(const char*, int*);

// A wrong argument kind does not compile: each kind takes its own objects only.
static_assert(EditionArguments<EditionKind::OwnerPrinter, TComponent*, TRDprint*>);
static_assert(!EditionArguments<EditionKind::OwnerPrinter, TRDprint*, TComponent*>);
static_assert(EditionArguments<EditionKind::BilledInvoiceForm, TF_Nota_Faturada*&>);
static_assert(!EditionArguments<EditionKind::BilledInvoiceForm, TDataSet*&>);
static_assert(!EditionArguments<EditionKind::BilledInvoiceForm, TF_Nota_Faturada*>); // by reference only
static_assert(!EditionArguments<EditionKind::TitlesPrinter, TDataSet*&>);
static_assert(EditionArguments<EditionKind::OrderExport, TDataSet*>);
static_assert(!EditionArguments<EditionKind::OrderExport, TF_Nota_Faturada*&>);
static_assert(!EditionArguments<EditionKind::ReportForm, TF_Fretes_CTRC*&>);
static_assert(Chamavel<EditionKind::OrderExport, TDataSet*>);
static_assert(!Chamavel<EditionKind::OrderExport, TComponent*>);
static_assert(!Chamavel<EditionKind::BilledInvoiceForm, TDataSet*&>);

TEST(PrintExports, TableHoldsTheHundredAndElevenDistinctNamesWithTheirKinds)
{
    const auto& table = EditionRegistry::Entries();
    ASSERT_EQ(table.size(), 111u);
    std::set<std::string> names;
    std::map<EditionKind, int> porTipo;
    for (const auto& e : table) {
        names.insert(e.exportName);
        ++porTipo[e.kind];
    }
    EXPECT_EQ(names.size(), 111u);
    EXPECT_EQ(porTipo[EditionKind::OwnerPrinter], 48);
    EXPECT_EQ(porTipo[EditionKind::BilledInvoiceForm], 28);
    EXPECT_EQ(porTipo[EditionKind::TitlesPrinter], 5);
    EXPECT_EQ(porTipo[EditionKind::ReportForm], 30);
    EXPECT_EQ(EditionRegistry::Find(QStringLiteral("ex_impressao_boleto_dremoca"))->ArgCount(), 2);
    EXPECT_EQ(EditionRegistry::Find(QStringLiteral("ex_impressao_guia_transito_xalupe"))->ArgCount(), 1);
}

TEST(PrintExports, EveryNameResolvesInTheLoadedLibraryAndAWrongCaseDoesNot)
{
    Module m;
    ASSERT_NE(m.handle, nullptr) << dlerror();
    for (const auto& e : EditionRegistry::Entries()) {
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
    auto isAvailable = reinterpret_cast<bool (*)(const char*)>(dlsym(m.handle, "faturamento_edition_available"));
    ASSERT_NE(isAvailable, nullptr);
    std::vector<std::string> pending;
    void* variavel = nullptr; // the host's variables, by address
    for (const auto& e : EditionRegistry::Entries()) {
        auto fn = reinterpret_cast<Fn2>(dlsym(m.handle, e.exportName));
        ASSERT_NE(fn, nullptr);
        if (isAvailable(e.editionName)) continue;
        try {
            fn(&variavel, &variavel);
            ADD_FAILURE() << e.exportName << " returned without its edition";
        } catch (const Exception& ex) {
            EXPECT_TRUE(ex.Message().contains(QString::fromLatin1(e.editionName))) << ex.what();
        }
        pending.push_back(e.exportName);
    }
    // The list of exports whose editions are still to come, for whoever reads the log.
    std::printf("print exports still without their edition: %zu of %zu\n", pending.size(), EditionRegistry::Entries().size());
    for (const auto& p : pending) std::printf("  %s\n", p.c_str());
}

// The host's and the screens' look-up: a name that is not an export of the right kind
// in the module's table is refused, whatever else the process could resolve. The old
// symbol look-up found "abort" and "system" in the C library and called them.
TEST(PrintExports, OnlyTheModulesOwnTableAnswersANameNeverAnotherSymbol)
{
    Module m;
    ASSERT_NE(m.handle, nullptr) << dlerror();
    auto lookup = reinterpret_cast<void* (*)(const char*, int*)>(dlsym(m.handle, "faturamento_print_export"));
    ASSERT_NE(lookup, nullptr);
    int args = 0;
    EXPECT_EQ(lookup("ex_impressao_duplicata_gramolt", &args), dlsym(m.handle, "ex_impressao_duplicata_gramolt"));
    EXPECT_EQ(args, 1);
    EXPECT_EQ(lookup("ex_impressao_nota_avulsa_nesquilo", &args), dlsym(m.handle, "ex_impressao_nota_avulsa_nesquilo"));
    EXPECT_EQ(args, 2);
    for (const char* nome : {"abort", "system", "exit", "dlsym", "DBSync", "LibExit", "executa_faturamento",
                             "faturamento_print_export", "EX_IMPRESSAO_DUPLICATA_GRAMOLT", " ex_impressao_duplicata_gramolt", ""})
        EXPECT_EQ(lookup(nome, &args), nullptr) << nome;
    EXPECT_EQ(lookup(nullptr, &args), nullptr);

    // The registry itself, as the billing screen calls an order-export command.
    for (const char* nome : {"abort", "system", "ex_impressao_duplicata_gramolt", "ex_impressao_nota_avulsa_nesquilo", ""}) {
        try {
            EditionRegistry::Call<ErroCarregandoDll, EditionKind::OrderExport>(
                QString::fromLatin1(nome), QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"),
                static_cast<TDataSet*>(nullptr));
            ADD_FAILURE() << nome << " was called";
        } catch (const ErroCarregandoDll& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
        }
    }
}

// The C exports forward the host's objects to the bound routine: (owner, printer) as
// they come, by-reference kinds as the host's variables themselves.
TEST(PrintExports, CExportsForwardTheHostsObjectsToTheirRoutine)
{
    EditionRegistry::Bind<EditionKind::OwnerPrinter>("ImpressaoNotaAvulsaNesquilo", &AvulsaDeTeste);
    EditionRegistry::Bind<EditionKind::BilledInvoiceForm>("ImpressaoDuplicataGramolt", &DuplicataDeTeste);
    EditionRegistry::Bind<EditionKind::TitlesPrinter>("ImprimeBoletosNotaSaidaBradesco", &BoletoDeTeste);
    int owner = 0, printer = 0;
    gRecebido = {};
    ex_impressao_nota_avulsa_nesquilo(&owner, &printer);
    EXPECT_EQ(gRecebido.chamadas, 1);
    EXPECT_EQ(gRecebido.a, &owner);
    EXPECT_EQ(gRecebido.b, &printer);

    TF_Nota_Faturada* form = nullptr;
    ex_impressao_duplicata_gramolt(&form);
    EXPECT_EQ(gRecebido.chamadas, 2);
    EXPECT_EQ(gRecebido.a, &form); // the very variable, so the edition may read or set it

    TDataSet* titulos = nullptr;
    TRDprint* impressora = nullptr;
    ex_imprime_boletos_nota_saida_bradesco(&titulos, &impressora);
    EXPECT_EQ(gRecebido.chamadas, 3);
    EXPECT_EQ(gRecebido.a, &titulos);
    EXPECT_EQ(gRecebido.b, &impressora);

    // Without the host's variable there is nothing to print on: a clear error.
    EXPECT_THROW(ex_impressao_duplicata_gramolt(nullptr), Exception);
    EXPECT_EQ(gRecebido.chamadas, 3);
    EXPECT_NE(faturamento_print_export("ex_impressao_duplicata_gramolt", nullptr), nullptr);

    // A routine of another kind cannot be bound to an export, nor to a name no export has.
    EXPECT_THROW(EditionRegistry::Bind<EditionKind::OwnerPrinter>("ImpressaoDuplicataGramolt", &AvulsaDeTeste), Exception);
    EXPECT_THROW(EditionRegistry::Bind<EditionKind::OwnerPrinter>("ImpressaoQueNaoExiste", &AvulsaDeTeste), Exception);
    for (const char* e : {"ImpressaoNotaAvulsaNesquilo", "ImpressaoDuplicataGramolt", "ImprimeBoletosNotaSaidaBradesco"})
        EditionRegistry::Unbind(e);
    EXPECT_FALSE(EditionRegistry::Available(QStringLiteral("ImpressaoDuplicataGramolt")));
}
