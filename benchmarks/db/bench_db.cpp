// Opening and walking 100,000 rows x 10 columns: through TQuery against a raw
// QSqlQuery loop over the same SQLite file.
#include "platform/db/Db.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Compares the data-access layer with plain Qt on two jobs: reading 100,000 rows of ten columns
// from a SQLite file, and finding 20,000 distinct parameter names in one statement. main builds
// the file and sets FilePath() before the benchmarks run, and both readers open that file with the
// same SELECT. Each benchmark checks its row or name count, so a run that does less work is
// reported as an error instead of as a fast time.
constexpr int kRows = 100000;
const char* kSelect = "SELECT SEQUENCIAL, CODIGO_EMPRESA, NOME, CIDADE, VALOR, PESO, QUANTIDADE, DATA_EMISSAO, SITUACAO, OBSERVACAO FROM PEDIDO";

// Returns a reference so that main can assign the path; it is empty until then.
QString& FilePath()
{
    static QString path;
    return path;
}

// The inner block destroys the query and the connection object before removeDatabase, since Qt
// requires that nothing still uses a connection when its name is removed. A failed open or insert
// aborts the program, because the timings would mean nothing on a partial table.
void BuildFile(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_build"));
        db.setDatabaseName(path);
        if (!db.open())
            std::abort();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE PEDIDO (SEQUENCIAL INTEGER PRIMARY KEY, CODIGO_EMPRESA INTEGER, NOME VARCHAR(40), "
                              "CIDADE VARCHAR(30), VALOR NUMERIC(15,2), PESO NUMERIC(15,3), QUANTIDADE INTEGER, "
                              "DATA_EMISSAO TIMESTAMP, SITUACAO VARCHAR(1), OBSERVACAO VARCHAR(100))"));
        // One transaction around all the inserts; without it SQLite would commit each of the
        // 100,000 rows separately.
        db.transaction();
        // Prepared once and executed per row; the positions bound below count from 0 in the order
        // of the table's columns.
        q.prepare(QStringLiteral("INSERT INTO PEDIDO VALUES (?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 1; i <= kRows; ++i) {
            q.bindValue(0, i);
            q.bindValue(1, i % 7);
            q.bindValue(2, QStringLiteral("Cliente número %1").arg(i));
            q.bindValue(3, QStringLiteral("Cidade %1").arg(i % 500));
            q.bindValue(4, i * 1.25);
            q.bindValue(5, i * 0.333);
            q.bindValue(6, i % 100);
            // Month, day and minute cycle with the row: row 61 gives "2024-02-06 10:01:00". The
            // day stays between 1 and 28, so the date exists in every month.
            q.bindValue(7, QStringLiteral("2024-%1-%2 10:%3:00").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')));
            q.bindValue(8, QStringLiteral("F"));
            q.bindValue(9, QStringLiteral("Observação do pedido %1").arg(i));
            if (!q.exec())
                std::abort();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_build"));
}

// The connection lives in an inner block for the same reason as in BuildFile: it must be gone
// before its name is removed. Opening it is outside the clock, while preparing and running the
// query is inside.
void RawQSqlQuery(benchmark::State& state)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        db.setDatabaseName(FilePath());
        db.open();
        for (auto _ : state) {
            QSqlQuery q(db);
            // Has to be set before exec; it tells Qt that the rows are read once in order, so
            // earlier ones need not be kept for going back.
            q.setForwardOnly(true);
            q.exec(QString::fromLatin1(kSelect));
            int64_t rows = 0;
            while (q.next()) {
                // The 10 is the number of columns in kSelect and must change with it. Each value
                // is really fetched, so that this walk does the same reading as the TQuery one.
                for (int c = 0; c < 10; ++c) {
                    QVariant v = q.value(c);
                    benchmark::DoNotOptimize(v);
                }
                ++rows;
            }
            if (rows != kRows)
                state.SkipWithError("wrong row count");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));
    state.SetItemsProcessed(state.iterations() * kRows);
}

void ThroughTQuery(benchmark::State& state)
{
    const bool uniDirectional = state.range(0) != 0;
    TDatabase db(QStringLiteral("Bench_Base"));
    db.DriverName(QStringLiteral("QSQLITE"));
    db.LoginPrompt(false);
    // The file path reaches the QSQLITE driver through the SERVER NAME parameter.
    db.Params.Add(QStringLiteral("SERVER NAME=") + FilePath());
    db.Open();
    TQuery q;
    q.Database(&db);
    q.SQL.Add(QString::fromLatin1(kSelect));
    q.UniDirectional = uniDirectional;
    for (auto _ : state) {
        q.Open();
        int64_t rows = 0;
        const int n = q.FieldCount();
        // The field addresses are gathered once per opening, so the walk does not look up a column
        // again on each row.
        std::vector<TField*> fields;
        for (int c = 0; c < n; ++c)
            fields.push_back(&q.Fields[c]);
        while (!q.Eof()) {
            for (TField* f : fields) {
                Variant v = f->Value();
                benchmark::DoNotOptimize(v);
            }
            ++rows;
            q.Next();
        }
        // Closing is timed too, and makes the next iteration open and read the query anew.
        q.Close();
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// An IN list of 20,000 distinct parameters, each named twice in different case.
const QString& ManyNames()
{
    // Built once, on the first call. The list reads ":p0, :P0, :p1, :P1" and so on: 40,000 markers
    // that come down to 20,000 names only when case is ignored, which is what both counts below
    // check.
    static const QString sql = [] {
        QStringList itens;
        for (int i = 0; i < 20000; ++i) itens << QStringLiteral(":p%1, :P%1").arg(i);
        return QStringLiteral("SELECT 1 FROM DUAL WHERE X IN (") + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
    }();
    return sql;
}

// Baseline: Qt's own tools doing the least a parser must: find every ":name" with a
// regular expression and keep the distinct names, case folded, in a hash.
void RawScanManyNames(benchmark::State& state)
{
    const QString& sql = ManyNames();
    static const QRegularExpression marker(QStringLiteral(":([A-Za-z0-9_$#]+)"));
    for (auto _ : state) {
        QHash<QString, int> names;
        for (auto it = marker.globalMatch(sql); it.hasNext();) {
            const QString n = it.next().captured(1).toCaseFolded();
            // A new name gets the count so far as its number, in order of first appearance: "p0"
            // gets 0, ":P0" folds to the same key and is passed over, and "p1" gets 1.
            if (!names.contains(n)) names.insert(n, static_cast<int>(names.size()));
        }
        if (names.size() != 20000) state.SkipWithError("wrong name count");
        benchmark::DoNotOptimize(names);
    }
}

void ParseSqlManyNames(benchmark::State& state)
{
    const QString& sql = ManyNames();
    for (auto _ : state) {
        // A new TQuery per iteration, so that each one parses from nothing. No database is set for
        // it.
        TQuery q;
        q.SQL.Text(sql);   // parses and builds the parameter list
        if (q.ParamCount() != 20000) state.SkipWithError("wrong parameter count");
        // Asks for the last name in capitals, though its first marker is written ":p19999", so the
        // lookup also covers the case rule.
        benchmark::DoNotOptimize(q.FindParam(QStringLiteral("P19999")));
    }
}

} // namespace

BENCHMARK(RawScanManyNames)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSqlManyNames)->Unit(benchmark::kMillisecond);
BENCHMARK(RawQSqlQuery)->Unit(benchmark::kMillisecond);
// Arg 0: the default dataset (every row kept, free navigation); 1: UniDirectional.
BENCHMARK(ThroughTQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Lives until main returns, after the benchmarks have closed their connections; its destructor
    // then deletes the folder with the database file.
    QTemporaryDir dir;
    FilePath() = dir.filePath(QStringLiteral("bench.db"));
    BuildFile(FilePath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
