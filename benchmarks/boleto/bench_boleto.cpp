// Bar code and digitable line of 1,000,000 titles, against the two raw check-digit
// routines every bar code runs (modulo 11 over the 43 digits, modulo 10 over the
// three fields of the line) as the floor underneath.
#include "finance/boleto/gbCobranca.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kTitulos = 1000000;
const char* const kBancos[] = {"001", "237", "341", "104", "033", "748", "756", "399"};

// The screens reuse one boleto component for every title: fill it, read the bar code
// and the line. Each of the 1,000,000 titles has its own bank, due date and value, and
// one of 4,096 nosso números. The texts a batch reads from its query (bank codes,
// nosso números) are made before the clock starts, so that what is timed is the bar
// code and the line, not the making of the inputs.
void BM_CodigoBarraELinha(benchmark::State& state)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.NumeroConta = "12345";
    t.Cedente.ContaBancaria.DigitoConta = "6";
    t.Cedente.CodigoCedente = "54321";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Carteira = "1";
    const TDateTime base = EncodeDate(2026, 1, 1);
    QString bancos[8];
    for (int b = 0; b < 8; ++b) bancos[b] = QLatin1String(kBancos[b]);
    std::vector<QString> nossosNumeros(4096);
    for (int n = 0; n < 4096; ++n) nossosNumeros[n] = QString::number(1000000 + n * 233);
    int64_t caracteres = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTitulos; ++i) {
            t.Cedente.ContaBancaria.Banco.Codigo(bancos[i % 8]);
            t.NossoNumero = nossosNumeros[i % 4096];
            t.DataVencimento = base + (i % 3000);
            t.ValorDocumento = Currency::FromRaw(static_cast<int64_t>(i) * 137 % 1000000000);
            const TgbCobCodBar cb = t.CodigoBarra();
            const QString linha = cb.LinhaDigitavel();
            caracteres += linha.size();
        }
    }
    benchmark::DoNotOptimize(caracteres);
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
