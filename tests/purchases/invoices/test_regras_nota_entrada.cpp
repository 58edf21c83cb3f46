// The detail window's show decisions that need no database: the situations that lock the
// invoice, the commands a situation leaves, the commission-closing panel and the requester; the
// item figures the items' gate refuses.
#include "purchases/invoices/detail/RegrasNotaEntrada.h"
#include <gtest/gtest.h>

namespace {
using namespace RegrasNotaEntrada;
} // namespace

// The comparison is by exact code: the lower-case "f" and "o", the doubled "FF" and " F" with a
// leading space all have to leave the invoice unlocked, so a rule that trims, folds case or looks
// only at the first letter fails here.
TEST(RegrasNotaEntrada, TheCancelledClosedReceivedAndAnalysedSituationsLockTheInvoice)
{
    struct Caso {
        const char* situacao;
        bool travada;
    };
    const Caso casos[] = {
        {"F", true},  {"C", true},  {"R", true},  {"O", true},  {"A", false}, {"D", false},
        {"V", false}, {"", false},  {"f", false}, {"o", false}, {"FF", false}, {" F", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(SituacaoTravada(QString::fromLatin1(c.situacao)), c.travada) << '"' << c.situacao << '"';
}

TEST(RegrasNotaEntrada, TheSituationLeavesItsCommands)
{
    // reabrir is the rule's second argument and the other four flags are the expected answer. In
    // these rows it changes one thing, the direct baixar of "V": with reabrir true baixar goes
    // false while baixarMenu stays true. "F" answers the same either way. A code outside the known
    // ones, such as "" or "v", still leaves conferir.
    struct Caso {
        const char* situacao;
        bool reabrir;
        bool baixar, baixarMenu, conferir, protocolo;
    };
    const Caso casos[] = {
        {"V", false, true, true, true, false},   {"V", true, false, true, true, false},   {"F", false, false, false, true, true},
        {"F", true, false, false, true, true},   {"C", false, false, false, false, false}, {"R", false, false, false, false, false},
        {"A", false, false, false, true, false}, {"O", false, false, false, true, false},  {"", false, false, false, true, false},
        {"v", false, false, false, true, false},
    };
    for (const Caso& c : casos) {
        const TComandosSituacao r = ComandosSituacao(QString::fromLatin1(c.situacao), c.reabrir);
        EXPECT_EQ(r.baixar, c.baixar) << '"' << c.situacao << "\" " << c.reabrir;
        EXPECT_EQ(r.baixarMenu, c.baixarMenu) << '"' << c.situacao << "\" " << c.reabrir;
        EXPECT_EQ(r.conferir, c.conferir) << '"' << c.situacao << "\" " << c.reabrir;
        EXPECT_EQ(r.protocolo, c.protocolo) << '"' << c.situacao << "\" " << c.reabrir;
    }
}

// Precedence runs comissao, then compra, then frete. The overlapping rows prove it: all three true
// give ContaCorrente, compra with frete gives ComissaoCompra, and FreteCompra comes up when frete
// stands alone.
TEST(RegrasNotaEntrada, TheSalesCommissionWinsOverThePurchaseClosings)
{
    using P = TPainelComissao;
    struct Caso {
        bool comissao, compra, frete;
        P painel;
    };
    const Caso casos[] = {
        {false, false, false, P::Nenhum},       {true, false, false, P::ContaCorrente}, {true, true, true, P::ContaCorrente},
        {false, true, false, P::ComissaoCompra}, {false, true, true, P::ComissaoCompra}, {false, false, true, P::FreteCompra},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PainelComissao(c.comissao, c.compra, c.frete), c.painel) << c.comissao << ' ' << c.compra << ' ' << c.frete;
}

// The workflow setting has to be exactly 1; the value 2 asks for nobody. An order or a contract
// turns the question off by itself.
TEST(RegrasNotaEntrada, TheRequesterIsAskedOnlyUnderTheWorkflowWithoutOrderOrContract)
{
    struct Caso {
        int workflow, ordem, contrato;
        bool pede;
    };
    const Caso casos[] = {
        {1, 0, 0, true}, {0, 0, 0, false}, {2, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}, {1, 1, 1, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(PedeSolicitante(c.workflow, c.ordem, c.contrato), c.pede) << c.workflow << ' ' << c.ordem << ' ' << c.contrato;
}

// A type above zero with a rate of exactly zero counts as missing. Type -1 asks for nothing, and a
// rate of -5 passes as filled in.
TEST(RegrasNotaEntrada, TheGateAsksTheReductionRateOfAReducingCst)
{
    struct Caso {
        double tipoReducao, reducao;
        bool falta;
    };
    const Caso casos[] = {{1, 0, true}, {2, 0, true}, {1, 10, false}, {0, 0, false}, {-1, 0, false}, {1, -5, false}};
    for (const Caso& c : casos) EXPECT_EQ(FaltaReducaoIcms(c.tipoReducao, c.reducao), c.falta) << c.tipoReducao << ' ' << c.reducao;
}

// Three conditions have to meet: the form is exactly "D", the differential is above zero, even by
// 0.01, and the internal rate is zero or less. Failing one of them ends the demand, as the rate of
// 18 does.
TEST(RegrasNotaEntrada, TheDoubleBaseDifalAsksTheInternalRate)
{
    struct Caso {
        const char* forma;
        double diferencial, interna;
        bool falta;
    };
    const Caso casos[] = {
        {"D", 10, 0, true},  {"D", 10, -1, true},  {"D", 0.01, 0, true}, {"D", 10, 18, false},
        {"D", 0, 0, false},  {"U", 10, 0, false},  {"", 10, 0, false},   {"d", 10, 0, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FaltaAliquotaInterna(QString::fromLatin1(c.forma), c.diferencial, c.interna), c.falta) << c.forma << ' ' << c.diferencial << ' ' << c.interna;
}
