// 10,000 and 50,000 receivable titles of the embedded demo database: the titles list opening its
// search (every status, the statement completed, the rows typed into fields) and walking
// every row, against the very statement it sends walked through a plain QSqlQuery on the
// same file, and translated, prepared and stepped straight on SQLite with the same values
// (the floor: SQLite's own work, one column read).
#include "benchmarks/BancoEmbutido.h"
#include "benchmarks/InstrucaoQSql.h"
#include "benchmarks/BenchTela.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct DemoTitulos {
    QTemporaryDir dir;
    std::shared_ptr<TEmbeddedConnection> conn = std::make_shared<TEmbeddedConnection>();
    TDatabase db{kDataBase};
    std::unique_ptr<TF_Titulo_Receber_Novo> tela;
    int titulos;

    explicit DemoTitulos(int n) : titulos(n)
    {
        AbreDemoEmbutida(conn, db, dir.filePath(QStringLiteral("demo.sqlite")));
        const QByteArray carga = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n"
            "INSERT INTO \"NORVA_FIN.TITULO_RECEBER\" (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE,\n"
            "  NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM,\n"
            "  MANUAL, SITUACAO_APROVACAO, ID_ESPECIE_COBRANCA, USUARIO_CRIACAO)\n"
            "SELECT 100000 + i, 1, 1, 101 + (i % 2), 'B-' || i, 100 + (i % 977), 46000 + (i % 300), 46020 + (i % 400), 15, 8, 'DM', 'D',\n"
            "  1, 'P', 1, 'NORVA' FROM n").arg(titulos).toUtf8();
        char* erro = nullptr;
        if (sqlite3_exec(conn->Handle(), carga.constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
            fprintf(stderr, "load failed: %s\n", erro);
            sqlite3_free(erro);
        }
        tela = std::make_unique<TF_Titulo_Receber_Novo>(nullptr);
        for (TCheckBox* c : {tela->cbAbertos, tela->cbLiquidados, tela->cbVencidos}) c->Checked(true);
    }
};

// One database at a time ("Data_Base" is one name): made anew when the size changes, so
// each size's pair runs on the same file.
std::unique_ptr<DemoTitulos> demo;
DemoTitulos& Demo(int n)
{
    if (!demo || demo->titulos != n) {
        demo.reset();
        demo = std::make_unique<DemoTitulos>(n);
    }
    return *demo;
}

// The list's search opened and its rows walked; `semGrade`: as the module's own loops
// walk a dataset shown in a grid, the controls told once at the end.
void AbreEPercorre(benchmark::State& state, bool semGrade)
{
    DemoTitulos& d = Demo(int(state.range(0)));
    TQuery& q = d.tela->Q_Titulo_Receber;
    double soma = 0;
    int linhas = 0;
    for (auto _ : state) {
        d.tela->B_PesquisaClick(nullptr);
        linhas = 0;
        if (semGrade) q.DisableControls();
        for (q.First(); !q.Eof(); q.Next()) {
            soma += NumeroCampo(q, QStringLiteral("VALOR"));
            ++linhas;
        }
        if (semGrade) q.EnableControls();
        q.Close();
    }
    benchmark::DoNotOptimize(soma);
    state.counters["rows"] = linhas;
}

void BM_ListaAbreEPercorre(benchmark::State& state)
{
    AbreEPercorre(state, false);
}

// The same opening, its rows walked as the module's own loops walk a dataset shown in a
// grid: the controls told once, at the end, instead of the grid following every row.
// What is left is the statement's: its translation, binding, typed rows and the walk.
void BM_ListaAbreEPercorreSemGrade(benchmark::State& state)
{
    AbreEPercorre(state, true);
}

// The statement the list sends and its values, as completed by the search before its open.
struct InstrucaoDaLista {
    QString oracle;
    std::vector<std::pair<QString, Variant>> valores;
    explicit InstrucaoDaLista(DemoTitulos& d)
    {
        TQuery& q = d.tela->Q_Titulo_Receber;
        d.tela->B_PesquisaClick(nullptr);
        oracle = q.SQL.Text();
        for (int i = 0; i < q.ParamCount(); ++i) valores.emplace_back(q.Params.Items(i).Name(), q.Params.Items(i).Value());
        q.Close();
    }
};

void BM_MesmaInstrucaoCrua(benchmark::State& state)
{
    DemoTitulos& d = Demo(int(state.range(0)));
    const auto [oracle, valores] = InstrucaoDaLista(d);
    const QByteArray sql = OracleDialect::ToSqlite(oracle).toUtf8();
    double soma = 0;
    int linhas = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(d.conn->Handle(), sql.constData(), -1, &st, nullptr);
        for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
            const QString nome = QString::fromUtf8(sqlite3_bind_parameter_name(st, i)).mid(1);
            for (const auto& [n, v] : valores)
                if (n.compare(nome, Qt::CaseInsensitive) == 0) {
                    if (v.IsNullOrEmpty()) sqlite3_bind_null(st, i);
                    else if (v.VarType() == varUString || v.VarType() == varString) {
                        const QByteArray t = v.ToString().toUtf8();
                        sqlite3_bind_text(st, i, t.constData(), t.size(), SQLITE_TRANSIENT);
                    } else sqlite3_bind_double(st, i, v.ToDouble());
                }
        }
        const int colValor = [&] {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (QString::fromUtf8(sqlite3_column_name(st, c)).compare(QStringLiteral("VALOR"), Qt::CaseInsensitive) == 0) return c;
            return 0;
        }();
        linhas = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            soma += sqlite3_column_double(st, colValor);
            ++linhas;
        }
        sqlite3_finalize(st);
    }
    benchmark::DoNotOptimize(soma);
    state.counters["rows"] = linhas;
}
// The statement and values the list sends, through a plain Qt SQL connection on the file.
void BM_MesmaInstrucaoQSql(benchmark::State& state)
{
    DemoTitulos& d = Demo(int(state.range(0)));
    const auto [oracle, valores] = InstrucaoDaLista(d);
    const InstrucaoQSql qsql(QString::fromUtf8(sqlite3_db_filename(d.conn->Handle(), "main")), QStringLiteral("NORVA"));
    double soma = 0;
    int linhas = 0;
    const InstrucaoQSql::Ligada lista = InstrucaoQSql::Liga(oracle, valores);
    for (auto _ : state) linhas = qsql.Percorre(lista, QStringLiteral("VALOR"), QString(), soma);
    benchmark::DoNotOptimize(soma);
    state.counters["rows"] = linhas;
}

// Each size's pair side by side, so that one database serves both.
BENCHMARK(BM_ListaAbreEPercorre)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaAbreEPercorreSemGrade)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesmaInstrucaoQSql)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesmaInstrucaoCrua)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaAbreEPercorre)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaAbreEPercorreSemGrade)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesmaInstrucaoQSql)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesmaInstrucaoCrua)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ExecutaBenchmarksComTela(argc, argv, [] { demo.reset(); });
}
