// The payable-title search as the browser opens it (all status boxes, the user's
// species), over 10,000 and 50,000 titles of the embedded demo database: through TQuery on
// "Data_Base" (translation, binding, typed fields, the walk) against the same statement
// walked through a plain QSqlQuery on the same file, and against the translated statement
// prepared, bound and stepped straight on SQLite with the same values (the floor: SQLite's
// own work, two columns read).
#include "benchmarks/InstrucaoQSql.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/db/Query.h"
#include "platform/embedded/OracleDialect.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

struct Base {
    DemoEmbutido demo;
    QString sql;
    int titulos;
    explicit Base(int n) : titulos(n)
    {
        // The rows go straight into the SQLite file: building them is not what is measured.
        const double hoje = demo.Hoje().value;
        const QByteArray carga = QStringLiteral(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
            "INSERT INTO \"NORVA_FIN.TITULO_PAGAR\" (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, "
            "SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, NUMERO_TITULO, NUMERO_TITULO_BANCO, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO, "
            "VALOR, VALOR_PAGO, SITUACAO_APROVACAO, USUARIO_CRIACAO) "
            "SELECT 100000 + I, 1, 1, 501 + I % 2, 11, 9, 'B' || I, '.', 'D', %2 - 30, %2 + I % 60 - 30, I * 1.5, 0, 'N', 'NORVA' FROM N")
                                     .arg(titulos).arg(hoje).toUtf8();
        if (sqlite3_exec(demo.Conexao->Handle(), carga.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(demo.Conexao->Handle()));
        QStringList trechos;
        for (const char* t : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "A", "B", "C", "D",
                              "E", "U", "U2", "R", "F"})
            trechos << QStringLiteral("CRITERIO-") + QLatin1String(t);
        sql = HabilitaTrechosTexto(HabilitaTrechosTexto(TituloPagarSQL::Pesquisa().join(QLatin1Char('\n')), trechos, false),
                                   {QStringLiteral("CRITERIO-U"), QStringLiteral("CRITERIO-U2")}, true);
    }
    static Base& Uma(int n);
};

// One database at a time ("Data_Base" is one name): made anew when the size changes, so
// each size's pair runs on the same file; destroyed by main, while the data-access
// layer's registry of databases still exists.
std::unique_ptr<Base> base;
Base& Base::Uma(int n)
{
    if (!base || base->titulos != n) {
        base.reset();
        base = std::make_unique<Base>(n);
    }
    return *base;
}

void ValoresDaPesquisa(const std::function<void(const char*, const Variant&)>& define, TDateTime hoje)
{
    define("HOJE", Variant(hoje));
    define("USUARIO", Variant(QStringLiteral("NORVA")));
    define("EMPRESA", Variant(0.0));
    define("CHAVE", Variant(0.0));
    define("ABERTO", Variant(QStringLiteral("S")));
    define("LIQUIDADO", Variant(QStringLiteral("S")));
    define("VENCIDO", Variant(QStringLiteral("S")));
    define("RETORNO_PAGFOR", Variant(0.0));
    // No search word: the field parameters the statement echoes stay empty.
    for (const TCampoPesquisaTitulo& c : TituloPagarSQL::CamposPesquisa())
        if (QLatin1String(c.parametro) != QLatin1String("CHAVE")) define(c.parametro, Variant(NullValue{}));
}

void BM_PesquisaTitulosPagar(benchmark::State& state)
{
    Base& b = Base::Uma(int(state.range(0)));
    const int esperados = b.titulos;
    for (auto _ : state) {
        TQuery q(kDataBase);
        q.SQL.Text(b.sql);
        ValoresDaPesquisa([&q](const char* p, const Variant& v) { if (TParam* par = q.FindParam(QLatin1String(p))) par->Value(v); },
                          b.demo.Hoje());
        q.Open();
        double soma = 0;
        int n = 0;
        for (; !q.Eof(); q.Next(), ++n)
            soma += q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat() +
                    q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString().size();
        state.counters["titulos"] = n;
        if (n < esperados) state.SkipWithError("the search lost titles");
        benchmark::DoNotOptimize(soma);
    }
}

void BM_PesquisaCrua(benchmark::State& state)
{
    Base& b = Base::Uma(int(state.range(0)));
    const int esperados = b.titulos;
    const QByteArray traduzida = OracleDialect::ToSqlite(b.sql).toUtf8();
    sqlite3* h = b.demo.Conexao->Handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, traduzida.constData(), -1, &st, nullptr);
        ValoresDaPesquisa(
            [st](const char* p, const Variant& v) {
                const int i = sqlite3_bind_parameter_index(st, (QByteArray(":") + p).constData());
                if (i == 0) return;
                if (v.IsNullOrEmpty()) {
                    sqlite3_bind_null(st, i);
                } else if (v.IsString()) {
                    const QByteArray t = v.ToString().toUtf8();
                    sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_double(st, i, v.VarType() == varDate ? v.ToDateTime().value : v.ToDouble());
                }
            },
            b.demo.Hoje());
        const int aberto = [st] {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (QLatin1String(sqlite3_column_name(st, c)).compare(QLatin1String("VALOR_ABERTO"), Qt::CaseInsensitive) == 0) return c;
            return -1;
        }();
        const int razao = [st] {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (QLatin1String(sqlite3_column_name(st, c)).compare(QLatin1String("RAZAO_SOCIAL_FORNECEDOR"), Qt::CaseInsensitive) == 0) return c;
            return -1;
        }();
        double soma = 0;
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            soma += sqlite3_column_double(st, aberto) + sqlite3_column_bytes(st, razao);
            ++n;
        }
        sqlite3_finalize(st);
        state.counters["titulos"] = n;
        if (n < esperados) state.SkipWithError("the raw statement lost titles");
        benchmark::DoNotOptimize(soma);
    }
}

// The same statement and values through a plain Qt SQL connection on the demo's file.
void BM_PesquisaQSql(benchmark::State& state)
{
    Base& b = Base::Uma(int(state.range(0)));
    const int esperados = b.titulos;
    const InstrucaoQSql qsql(QString::fromUtf8(sqlite3_db_filename(b.demo.Conexao->Handle(), "main")), QStringLiteral("NORVA"));
    std::vector<std::pair<QString, Variant>> valores;
    ValoresDaPesquisa([&valores](const char* p, const Variant& v) { valores.emplace_back(QLatin1String(p), v); }, b.demo.Hoje());
    const InstrucaoQSql::Ligada pesquisa = InstrucaoQSql::Liga(b.sql, valores);
    for (auto _ : state) {
        double soma = 0;
        const int n = qsql.Percorre(pesquisa, QStringLiteral("VALOR_ABERTO"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), soma);
        state.counters["titulos"] = n;
        if (n < esperados) state.SkipWithError("the Qt SQL walk lost titles");
        benchmark::DoNotOptimize(soma);
    }
}

} // namespace

// Each size's pair side by side, so that one database serves both.
BENCHMARK(BM_PesquisaTitulosPagar)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PesquisaQSql)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PesquisaCrua)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PesquisaTitulosPagar)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PesquisaQSql)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PesquisaCrua)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the Qt SQL driver is a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    base.reset();
    return 0;
}
