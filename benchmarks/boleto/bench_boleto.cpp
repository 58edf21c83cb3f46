// Bar code and digitable line of 1,000,000 titles, against the two raw check-digit
// routines every bar code runs (modulo 11 over the 43 digits, modulo 10 over the
// three fields of the line) as the floor underneath.
#include "finance/boleto/gbCobranca.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kTitulos = 1000000;

std::vector<TgbTitulo> Titulos(int n)
{
    static const char* const bancos[] = {"001", "237", "341", "104", "033", "748", "756", "399"};
    std::vector<TgbTitulo> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TgbTitulo& t = v[static_cast<size_t>(i)];
        t.Cedente.ContaBancaria.Banco.Codigo(bancos[i % 8]);
        t.Cedente.ContaBancaria.CodigoAgencia = "1234";
        t.Cedente.ContaBancaria.NumeroConta = "12345";
        t.Cedente.ContaBancaria.DigitoConta = "6";
        t.Cedente.CodigoCedente = "54321";
        t.Cedente.DigitoCodigoCedente = "8";
        t.Carteira = "1";
        t.NossoNumero = QString::number(1000000 + i % 8000000);
        t.DataVencimento = EncodeDate(2026, 1, 1) + (i % 3000);
        t.ValorDocumento = Currency::FromRaw(static_cast<int64_t>(i) * 137 % 1000000000);
    }
    return v;
}

void BM_CodigoBarraELinha(benchmark::State& state)
{
    std::vector<TgbTitulo> titulos = Titulos(kTitulos);
    for (auto _ : state) {
        for (TgbTitulo& t : titulos) {
            const TgbCobCodBar cb = t.CodigoBarra();
            QString linha = cb.LinhaDigitavel();
            benchmark::DoNotOptimize(linha);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigoBarraELinha)->Unit(benchmark::kMillisecond)->Iterations(1);

// The raw routines alone on ready-made digits: one modulo 11 over 43 digits and
// three modulo 10 per title.
void BM_DigitosCrus(benchmark::State& state)
{
    const QString s43 = QStringLiteral("3419166700000123451101234567880057123457000");
    const QString f1 = QStringLiteral("341911012"), f2 = QStringLiteral("3456788005"),
                  f3 = QStringLiteral("7123457000");
    for (auto _ : state) {
        for (int i = 0; i < kTitulos; ++i) {
            QString a = CalcularModulo11(s43, 9);
            QString b = CalcularModulo10(f1), c = CalcularModulo10(f2), d = CalcularModulo10(f3);
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(b);
            benchmark::DoNotOptimize(c);
            benchmark::DoNotOptimize(d);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_DigitosCrus)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
