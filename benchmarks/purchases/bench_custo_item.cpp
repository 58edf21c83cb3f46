// The unit cost of 1,000 purchase items, each on a chain of three invoices (the purchase and
// two complements): the row rule in exact decimals against the same arithmetic in doubles.
#include "platform/core/Rounding.h"
#include "platform/db/MemTable.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "benchmarks/BenchMain.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Builds one in-memory table of purchase rows and times two ways of costing them, one through the
// decimal rule and one through its double counterpart. Both benchmarks share the table and read it
// by cursor, three consecutive rows per item, so row order matters. Each sums the rounded row
// costs and divides by the quantity of the item's first row.
const char* const kColunas[] = {"QUANTIDADE_UND", "TOTAL_PRODUTOS_NOTA", "VALOR_MERCADORIA", "VALOR_DESCONTO_ITEM", "DESCONTOS_NOTA",
                                "DESPESAS_ACESSORIAS_NOTA", "VALOR_FRETE", "VALOR_IPI", "IPI", "CREDITA_IPI", "CREDITA_ICMS", "ICMS",
                                "REDUCAO_ICMS", "VALOR_DIFERENCIAL_ALIQUOTA"};

// 3,000 rows: item i on invoice 0 (its quantity) and two price complements (quantity 0).
std::unique_ptr<TMemTable> linhas;

TMemTable& Linhas()
{
    // Filled on first use only, so both benchmarks read identical rows and the filling stays
    // outside the timed loops.
    if (linhas) return *linhas;
    linhas = std::make_unique<TMemTable>();
    TMemTable& t = *linhas;
    for (const char* c : kColunas) t.FieldDefs.Add(QLatin1String(c), ftFloat);
    t.CreateDataSet();
    for (int i = 0; i < 1000; ++i)
        for (int n = 0; n < 3; ++n) {
            t.Append();
            // Paired with kColunas by position: a column added or moved there must be added or
            // moved here too.
            const double valores[] = {n == 0 ? 10.0 + i % 7 : 0, 3000, 100 + i % 97 + n * 0.37, i % 5 * 0.5, 100, 33.33, 2.5, 10, 10, double(i % 2), 1, 18,
                                      i % 3 * 10.0, 0};
            for (size_t k = 0; k < std::size(kColunas); ++k) t.FieldByName(QLatin1String(kColunas[k])).AsFloat(valores[k]);
            t.Post();
        }
    return t;
}

double N(TDataSet& l, const char* c) { return l.FieldByName(QLatin1String(c)).AsFloat(); }
double R2(double x) { return SimpleRoundTo(x, -2); }

// Returns the row's cost and hands its quantity back through q. For item 0's first row: 100 goods
// + 10 IPI - 17.40 ICMS - 3.33 discount + 1.11 expenses + 2.50 freight = 92.88.
double CustoDouble(TDataSet& l, double& q)
{
    q = N(l, "QUANTIDADE_UND");
    const double total = N(l, "TOTAL_PRODUTOS_NOTA"), bruto = N(l, "VALOR_MERCADORIA") + N(l, "VALOR_DESCONTO_ITEM");
    // The item's percentage of the invoice, cut to two decimals, not rounded: 100 of 3000 gives
    // 3.33. The 0.0001 keeps a fraction held just under a hundredth from losing it.
    const double parte = total == 0 ? 0 : Int(bruto * 100 / total) + Trunc(Frac(bruto * 100 / total) * 100 + 0.0001) / 100.0;
    const double desconto = R2(N(l, "DESCONTOS_NOTA") * parte / 100), despesas = R2(N(l, "DESPESAS_ACESSORIAS_NOTA") * parte / 100);
    const double ipi = N(l, "CREDITA_IPI") == 1 ? R2(N(l, "IPI") * N(l, "VALOR_MERCADORIA") / 100) : 0;
    double icms = 0;
    if (N(l, "CREDITA_ICMS") == 1) {
        const double liquido = R2(bruto) - desconto, base = R2(liquido - R2(N(l, "REDUCAO_ICMS")) * liquido / 100);
        // A base reduced to zero falls back to the unreduced net value.
        icms = base != 0 ? R2(R2(N(l, "ICMS")) * base / 100) : R2(R2(N(l, "ICMS")) * liquido / 100);
    }
    return R2(R2(N(l, "VALOR_IPI")) + R2(bruto) - ipi - icms - desconto + despesas + R2(N(l, "VALOR_FRETE")) + R2(N(l, "VALOR_DIFERENCIAL_ALIQUOTA")));
}

void BM_CustoItemDecimal(benchmark::State& state)
{
    TMemTable& t = Linhas();
    for (auto _ : state) {
        // The previous pass leaves the cursor past the last row.
        t.First();
        Decimal soma;
        for (int i = 0; i < 1000; ++i) {
            Decimal total, q, q0;
            for (int n = 0; n < 3; ++n, t.Next()) {
                total = F2(total + RateiaValoresItem(t, q));
                // Complements carry quantity 0 and overwrite q, so the divisor is kept from the
                // first row.
                if (n == 0) q0 = q;
            }
            soma += total / q0;
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CustoItemDecimal)->Unit(benchmark::kMillisecond);

void BM_CustoItemDouble(benchmark::State& state)
{
    TMemTable& t = Linhas();
    for (auto _ : state) {
        t.First();
        double soma = 0;
        for (int i = 0; i < 1000; ++i) {
            double total = 0, q = 0, q0 = 0;
            for (int n = 0; n < 3; ++n, t.Next()) {
                // Rounded after every invoice, as the decimal loop does with F2.
                total = R2(total + CustoDouble(t, q));
                if (n == 0) q0 = q;
            }
            soma += total / q0;
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CustoItemDouble)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv, [] { linhas.reset(); });
}
