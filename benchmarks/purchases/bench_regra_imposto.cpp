// The ICMS rule of each of 1,000 purchase items (one look-up per item, as the item window
// and the import forms ask), over 2,000 rule rows of the embedded demo database: through
// BuscarRegraImpostoEntradaICMS (its own query, translation, binding, typed fields, the
// answer's array) against the translated statement prepared, bound and stepped straight
// on SQLite with the same values, each column read once.
#include "purchases/common/U_RegraImpostoEntrada.h"
#include "benchmarks/BenchMain.h"
#include "platform/embedded/OracleDialect.h"
#include "tests/support/DemoEmbutido.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace {

constexpr int kItens = 1000;

struct Base {
    DemoEmbutido demo;
    Base()
    {
        // 2,000 rules of one category and route: every NCM of the items at ranks 1, 3 and 6,
        // and the open rule of rank 8; the rows go straight into the file.
        const QByteArray carga = QStringLiteral(
            "DELETE FROM \"NORVA_FIS.PARAMETRO_IMP_ENT_ICMS\";"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
            "INSERT INTO \"NORVA_FIS.PARAMETRO_IMP_ENT_ICMS\" (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, "
            "UF_DESTINO, NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, DATA_INICIAL, "
            "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) "
            "SELECT I, 71, 'MG', 'SP', CASE WHEN I % 3 = 0 THEN 0 ELSE 2 END, CASE WHEN I % 3 = 1 THEN 1 ELSE 0 END, "
            "CASE WHEN I = 2000 THEN NULL ELSE I % 700 END, %1 - I % 90, 2101, '000', 12 FROM N")
                                     .arg(demo.Hoje().value)
                                     .toUtf8();
        if (sqlite3_exec(demo.Conexao->Handle(), carga.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(demo.Conexao->Handle()));
    }
};
std::unique_ptr<Base> base;
Base& Uma()
{
    if (!base) base = std::make_unique<Base>();
    return *base;
}

// The item's NCM: most have rules of their own, some only the open one.
int Ncm(int item) { return item % 800; }

void BM_RegraICMSMilItens(benchmark::State& state)
{
    Base& b = Uma();
    const TDateTime entrada = b.demo.Hoje();
    for (auto _ : state) {
        double soma = 0;
        int achadas = 0;
        for (int i = 0; i < kItens; ++i) {
            const TRetornaRegra r = BuscarRegraImpostoEntradaICMS(71, QStringLiteral("MG"), QStringLiteral("SP"), 2, 1, Ncm(i), entrada);
            if (r.size() == 32) {
                ++achadas;
                soma += r[0].ToDouble() + r[10].ToDouble() + r[9].ToString().size();
            }
        }
        if (achadas != kItens) state.SkipWithError("an item found no rule");
        benchmark::DoNotOptimize(soma);
    }
}

void BM_RegraICMSCrua(benchmark::State& state)
{
    Base& b = Uma();
    const QByteArray traduzida = OracleDialect::ToSqlite(RegraImpostoEntradaSQL::ICMS().join(QLatin1Char('\n'))).toUtf8();
    sqlite3* h = b.demo.Conexao->Handle();
    const double entrada = b.demo.Hoje().value;
    const auto indice = [](sqlite3_stmt* st, const char* p) { return sqlite3_bind_parameter_index(st, p); };
    // Prepared once and stepped per item: the tightest floor, tighter than our path,
    // which makes a query per look-up as every caller does.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, traduzida.constData(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(h));
        return;
    }
    for (auto _ : state) {
        double soma = 0;
        int achadas = 0;
        for (int i = 0; i < kItens; ++i) {
            sqlite3_reset(st);
            sqlite3_bind_int(st, indice(st, ":sequencial_categoria_entrada"), 71);
            sqlite3_bind_text(st, indice(st, ":uf_origem"), "MG", 2, SQLITE_STATIC);
            sqlite3_bind_text(st, indice(st, ":uf_destino"), "SP", 2, SQLITE_STATIC);
            sqlite3_bind_int(st, indice(st, ":natureza_estabelecimento"), 2);
            sqlite3_bind_int(st, indice(st, ":enquadramento_estabelecimento"), 1);
            sqlite3_bind_int(st, indice(st, ":id_classificacao_fiscal"), Ncm(i));
            sqlite3_bind_double(st, indice(st, ":Data_entrada"), entrada);
            if (sqlite3_step(st) == SQLITE_ROW) {
                ++achadas;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    if (sqlite3_column_type(st, c) == SQLITE_TEXT) soma += sqlite3_column_bytes(st, c);
                    else soma += sqlite3_column_double(st, c);
            }
        }
        if (achadas != kItens) state.SkipWithError("an item found no rule");
        benchmark::DoNotOptimize(soma);
    }
    sqlite3_finalize(st);
}

} // namespace

BENCHMARK(BM_RegraICMSMilItens)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegraICMSCrua)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return ExecutaBenchmarks(argc, argv, [] { base.reset(); }); }
