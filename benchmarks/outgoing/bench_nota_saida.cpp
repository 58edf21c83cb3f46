// 1,000 invoices of the embedded demo database printed through the Tresova form to ESC/P
// bytes in a file (the print query, the per-invoice queries, the numbering and closing
// updates, the page and the renderer), against writing the very same bytes to the same
// file.
#include "billing/U_Nota_Faturada.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/StandIn.h"
#include "platform/print/EscP.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kNotas = 1000;
constexpr double kNotaDemo = 5000;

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

void Executa(const QString& sql)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(sql);
    q.ExecSQL();
}

// Copies of a row of the table under new keys, every column bound.
void CopiaLinhas(const QString& tabela, const QString& chave, double origem, int copias)
{
    TQuery le(QStringLiteral("Data_Base"));
    le.SQL.Text(QStringLiteral("SELECT * FROM %1 WHERE SEQUENCIAL_NOTA_SAIDA = :seq").arg(tabela));
    le.ParamByName(QStringLiteral("seq")).AsFloat(origem);
    le.Open();
    QStringList nomes;
    for (int i = 0; i < le.FieldCount(); ++i) nomes << le.Fields[i].FieldName();
    QStringList marcas;
    for (int i = 0; i < nomes.size(); ++i) marcas << QStringLiteral(":p%1").arg(i);
    TQuery grava(QStringLiteral("Data_Base"));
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
                if (nomes[i].compare(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Qt::CaseInsensitive) == 0) x = origem + k;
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
    TDatabase db{QStringLiteral("Data_Base")};
    TF_Nota_Faturada* tela = nullptr;

    DemoNotas()
    {
        StandIn::Install();
        TConnectParams p;
        p.DriverName = QStringLiteral("EMBEDDED");
        p.ServerName = dir.filePath(QStringLiteral("demo.sqlite"));
        p.UserName = QStringLiteral("NORVA");
        conn->Connect(p);
        db.Handle(conn);
        db.StartTransaction();
        CopiaLinhas(QStringLiteral("NORVA_MAT.NOTA_SAIDA"), QString(), kNotaDemo, kNotas - 1);
        CopiaLinhas(QStringLiteral("NORVA_MAT.ITEM_NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_ITEM_NOTA_SAIDA"), kNotaDemo, kNotas - 1);
        Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
        Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA "
                               "WHERE SEQUENCIAL_NOTA_SAIDA >= 5000 AND SEQUENCIAL_NOTA_SAIDA < 6000"));
        db.Commit();
        tela = new TF_Nota_Faturada(nullptr);
        tela->RDprint.SetupHook = [](TRDprint&) { return true; };
        if (!tela->Q_Item_Nota_Frig.SQL.Text().contains(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))
            tela->Q_Item_Nota_Frig.SQL.Text(QStringLiteral("SELECT Y.*, '000' CODIGO_SITUACAO_TRIBUTARIA, 0 ALIQUOTA_ICMS FROM (") +
                                            tela->Q_Item_Nota_Frig.SQL.Text() + QStringLiteral(") Y"));
    }
    ~DemoNotas() { delete tela; }

    // The run as the print button makes it: typed numbers from 1, every invoice unprinted.
    void Imprime()
    {
        Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA >= 5000"));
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
    state.SetItemsProcessed(state.iterations() * kNotas);
}
// One run takes seconds (1,000 invoices and their queries): a single iteration.
BENCHMARK(BM_NotasTresovaParaEscP)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same run's bytes, produced once outside the measure, written job by job.
void BM_GravaOsMesmosBytesNotas(benchmark::State& state)
{
    QTemporaryFile f;
    f.open();
    auto saida = std::make_shared<SaidaArquivoNotas>(f);
    saida->guarda = true;
    Demo().tela->RDprint.SetSaida(saida);
    Demo().Imprime();
    if (saida->guardados.size() != size_t(kNotas)) state.SkipWithError("the demo run did not print every invoice");
    for (auto _ : state) {
        f.seek(0);
        for (const QByteArray& b : saida->guardados) f.write(b);
        f.flush();
    }
    Demo().tela->RDprint.SetSaida(nullptr);
    state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_GravaOsMesmosBytesNotas)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    demoNotas.reset();
    return 0;
}
