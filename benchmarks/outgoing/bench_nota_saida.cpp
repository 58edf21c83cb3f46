// 200 and 1,000 invoices of the embedded demo database printed through the Tresova form
// to ESC/P bytes in a file (the print query, the per-invoice queries, the numbering and
// closing updates, the page and the renderer), against two floors: writing the very same
// bytes to the same file, and running the very statements the run sent to SQLite (as
// SQLite saw them, values in place) straight on the same database, each row read, before
// writing those bytes.
#include "benchmarks/BancoEmbutido.h"
#include "benchmarks/BenchTela.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/print/EscP.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <string>
#include <unordered_set>

namespace {

constexpr int kNotasCopiadas = 1000; // the most a run prints
constexpr double kNotaDemo = 5000;
// The copies' keys follow this one, clear of the demo's own invoices.
constexpr double kAntesDasCopias = 600000;

class SaidaArquivoNotas : public TRDSaida {
public:
    explicit SaidaArquivoNotas(QIODevice& f) : f_(f) {}
    void Imprimir(const TPrintJob& job, const TRDprint&) override
    {
        const QByteArray b = TEscPRenderer().Render(job);
        f_.write(b);
        if (guarda) guardados.push_back(b);
        bytes += b.size();
    }
    QIODevice& f_;
    bool guarda = false;
    std::vector<QByteArray> guardados;
    int64_t bytes = 0;
};

// Copies of a row of the table under new keys, every column bound.
void CopiaLinhas(const QString& tabela, const QString& chave, double origem, int copias)
{
    TQuery le(kDataBase);
    le.SQL.Text(QStringLiteral("SELECT * FROM %1 WHERE SEQUENCIAL_NOTA_SAIDA = :seq").arg(tabela));
    le.ParamByName(QStringLiteral("seq")).AsFloat(origem);
    le.Open();
    QStringList nomes;
    for (int i = 0; i < le.FieldCount(); ++i) nomes << le.Fields[i].FieldName();
    QStringList marcas;
    for (int i = 0; i < nomes.size(); ++i) marcas << QStringLiteral(":p%1").arg(i);
    TQuery grava(kDataBase);
    grava.SQL.Text(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))));
    std::vector<std::vector<Variant>> linhas;
    for (le.First(); !le.Eof(); le.Next()) {
        std::vector<Variant> v;
        for (int i = 0; i < le.FieldCount(); ++i) v.push_back(le.Fields[i].Value());
        linhas.push_back(v);
    }
    int serie = 0;
    for (int k = 1; k <= copias; ++k)
        for (const auto& linha : linhas) {
            grava.Close();
            for (int i = 0; i < nomes.size(); ++i) {
                Variant x = linha[size_t(i)];
                if (nomes[i].compare(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Qt::CaseInsensitive) == 0) x = kAntesDasCopias + k;
                if (nomes[i].compare(QStringLiteral("NOTA_SAIDA"), Qt::CaseInsensitive) == 0) x = 900000.0 + k;
                if (!chave.isEmpty() && nomes[i].compare(chave, Qt::CaseInsensitive) == 0) x = 9000000.0 + ++serie;
                grava.ParamByName(QStringLiteral("p%1").arg(i)).Value(x);
            }
            grava.ExecSQL();
        }
}

struct DemoNotas {
    QTemporaryDir dir;
    std::shared_ptr<TEmbeddedConnection> conn = std::make_shared<TEmbeddedConnection>();
    TDatabase db{kDataBase};
    TF_Nota_Faturada* tela = nullptr;

    DemoNotas()
    {
        AbreDemoEmbutida(conn, db, dir.filePath(QStringLiteral("demo.sqlite")));
        TOwnTransaction tx(db);
        CopiaLinhas(QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QString(), kNotaDemo, kNotasCopiadas - 1);
        CopiaLinhas(QStringLiteral("NORVA_VEN.ITEM_SAIDA_PRODUTO"), QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), kNotaDemo, kNotasCopiadas - 1);
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA "
                               "WHERE SEQUENCIAL_NOTA_SAIDA = :demo OR SEQUENCIAL_NOTA_SAIDA > :copias"),
                {{"demo", Variant(kNotaDemo)}, {"copias", Variant(kAntesDasCopias)}});
        tx.Commit();
        tela = new TF_Nota_Faturada(nullptr);
        tela->RDprint.SetupHook = [](TRDprint&) { return true; };
        if (!tela->Q_Item_Nota_Frig.SQL.Text().contains(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))
            tela->Q_Item_Nota_Frig.SQL.Text(QStringLiteral("SELECT Y.*, '000' CODIGO_SITUACAO_TRIBUTARIA, 0 ALIQUOTA_ICMS FROM (") +
                                            tela->Q_Item_Nota_Frig.SQL.Text() + QStringLiteral(") Y"));
    }
    ~DemoNotas() { delete tela; }

    // The invoices the run prints: the first n of the demo's copies.
    void Seleciona(int n)
    {
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA "
                               "WHERE SEQUENCIAL_NOTA_SAIDA = :demo OR (SEQUENCIAL_NOTA_SAIDA > :copias AND SEQUENCIAL_NOTA_SAIDA < :fim)"),
                {{"demo", Variant(kNotaDemo)}, {"copias", Variant(kAntesDasCopias)}, {"fim", Variant(kAntesDasCopias + n)}});
    }
    // The run as the print button makes it: typed numbers from 1, every invoice unprinted.
    void Imprime()
    {
        Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA IN "
                               "(SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)"));
        tela->controla_formulario = 1;
        tela->numero_nota_inicial = 1;
        TF_Nota_Faturada* var = tela;
        ImpressaoNotaSaidaLayoutMerovinTresova(var);
    }
};

// Made on first use and destroyed by main while the application still exists.
std::unique_ptr<DemoNotas> demoNotas;

DemoNotas& Demo()
{
    if (!demoNotas) demoNotas = std::make_unique<DemoNotas>();
    return *demoNotas;
}

void BM_NotasTresovaParaEscP(benchmark::State& state)
{
    const int notas = int(state.range(0));
    Demo().Seleciona(notas);
    QTemporaryFile f;
    f.open();
    auto saida = std::make_shared<SaidaArquivoNotas>(f);
    Demo().tela->RDprint.SetSaida(saida);
    for (auto _ : state) {
        f.seek(0);
        Demo().Imprime();
        f.flush();
    }
    Demo().tela->RDprint.SetSaida(nullptr);
    state.SetItemsProcessed(state.iterations() * notas);
}

// The same run's bytes, produced once outside the measure, written job by job.
void BM_GravaOsMesmosBytesNotas(benchmark::State& state)
{
    const int notas = int(state.range(0));
    Demo().Seleciona(notas);
    QTemporaryFile f;
    f.open();
    auto saida = std::make_shared<SaidaArquivoNotas>(f);
    saida->guarda = true;
    Demo().tela->RDprint.SetSaida(saida);
    Demo().Imprime();
    if (saida->guardados.size() != size_t(notas)) state.SkipWithError("the demo run did not print every invoice");
    for (auto _ : state) {
        f.seek(0);
        for (const QByteArray& b : saida->guardados) f.write(b);
        f.flush();
    }
    Demo().tela->RDprint.SetSaida(nullptr);
    state.SetItemsProcessed(state.iterations() * notas);
}

// What SQLite was sent during a run, in order: each statement that began while no other
// was running (the ones a routine runs from inside another statement are that
// statement's work), with its bound values written in. The data-access layer's own look
// at the tables' column types and the schema's version is left out: it is the path's
// work, not the statements'.
struct Gravacao {
    std::vector<std::string> instrucoes;
    std::unordered_set<sqlite3_stmt*> correndo;
};

int Rastreia(unsigned tipo, void* contexto, void* p, void* x)
{
    Gravacao& g = *static_cast<Gravacao*>(contexto);
    auto* st = static_cast<sqlite3_stmt*>(p);
    if (tipo == SQLITE_TRACE_STMT) {
        const char* texto = static_cast<const char*>(x);
        if (texto && texto[0] == '-' && texto[1] == '-') return 0; // a trigger's part of its statement
        if (g.correndo.empty()) {
            if (char* e = sqlite3_expanded_sql(st)) {
                const std::string sql(e);
                sqlite3_free(e);
                if (sql.find("pragma_table_info") == std::string::npos && sql.find("schema_version") == std::string::npos)
                    g.instrucoes.push_back(sql);
            }
        }
        g.correndo.insert(st);
    } else if (tipo == SQLITE_TRACE_PROFILE) {
        g.correndo.erase(st);
    }
    return 0;
}

// The run's statements replayed raw on the same database (prepared, stepped, every column
// of every row read, finalised), then the run's bytes written job by job. A replayed run
// starts, as the run does, by marking every invoice unprinted, so each replay finds the
// rows the run found.
void BM_MesmasInstrucoesEBytesNotas(benchmark::State& state)
{
    const int notas = int(state.range(0));
    DemoNotas& d = Demo();
    d.Seleciona(notas);
    QTemporaryFile f;
    f.open();
    auto saida = std::make_shared<SaidaArquivoNotas>(f);
    saida->guarda = true;
    d.tela->RDprint.SetSaida(saida);
    Gravacao g;
    sqlite3* h = d.conn->Handle();
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, Rastreia, &g);
    d.Imprime();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    d.tela->RDprint.SetSaida(nullptr);
    if (saida->guardados.size() != size_t(notas)) state.SkipWithError("the demo run did not print every invoice");
    int64_t celulas = 0;
    int falhas = 0;
    for (auto _ : state) {
        for (const std::string& sql : g.instrucoes) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, sql.c_str(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
                ++falhas;
                continue;
            }
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                const int cols = sqlite3_column_count(st);
                for (int c = 0; c < cols; ++c) {
                    switch (sqlite3_column_type(st, c)) {
                    case SQLITE_INTEGER: celulas += sqlite3_column_int64(st, c) != 0; break;
                    case SQLITE_FLOAT: celulas += sqlite3_column_double(st, c) != 0; break;
                    case SQLITE_TEXT:
                    case SQLITE_BLOB: celulas += sqlite3_column_bytes(st, c); break;
                    default: break;
                    }
                }
            }
            if (rc != SQLITE_DONE) ++falhas;
            sqlite3_finalize(st);
        }
        f.seek(0);
        for (const QByteArray& b : saida->guardados) f.write(b);
        f.flush();
    }
    if (sqlite3_get_autocommit(h) == 0) sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(celulas);
    state.counters["instrucoes"] = double(g.instrucoes.size());
    state.counters["falhas"] = falhas;
    state.SetItemsProcessed(state.iterations() * notas);
}

// One run takes seconds (the invoices and their queries): a single iteration; each size's
// floors beside it.
BENCHMARK(BM_NotasTresovaParaEscP)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GravaOsMesmosBytesNotas)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesmasInstrucoesEBytesNotas)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotasTresovaParaEscP)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GravaOsMesmosBytesNotas)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesmasInstrucoesEBytesNotas)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return ExecutaBenchmarksComTela(argc, argv, [] { demoNotas.reset(); });
}
