// The registration body of 10,000 titles built by the mapping tables (montarJsonBoleto:
// every entry looked up on the row by its kind, the observation read again per title and
// cut into messages) against the same objects written directly from the same values.
#include "finance/boleto/DeDadosParaJSON.h"
#include "finance/boleto/U_PlugBoleto.h"
#include "platform/db/MemTable.h"
#include "platform/net/Json.h"
#include <QtCore/QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Fills an in-memory dataset with 10,000 titles, one column for each mapping entry that names one,
// and times turning it into JSON in two ways: through montarJsonBoleto, and by adding ready-made
// name and text pairs to objects. Both benchmarks share the batch that Lote() holds and fetch it
// before their loops, so building it is not timed.
constexpr int kTitulosPlugBoleto = 10000;

// The constructor follows the order the datasets need: the field definitions first, then
// CreateDataSet, then the rows. The columns come from ListaCamposBoleto(), so a new mapping entry
// gets its column here without a change to this type.
struct TLotePlugBoleto {
    TMemTable dados;
    TMemTable obs;
    TLotePlugBoleto()
    {
        for (int i = 0; i < ListaCamposBoleto().Count(); ++i) {
            const TDeDadosParaJSON& e = ListaCamposBoleto().Objects(i);
            // An entry without a dataset column has nothing to read from a row, so no field is
            // defined for it.
            if (e.NomeColunaDataSet().isEmpty()) continue;
            dados.FieldDefs.Add(e.NomeColunaDataSet(), e.TipoDoCampoJSON() == tpMoney ? ftFloat : ftString, 60);
        }
        for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "VALOR_MULTA", "DESCONTO_ABATIMENTO", "DIAS_PROTESTO"})
            dados.FieldDefs.Add(QString::fromLatin1(c), ftFloat);
        dados.CreateDataSet();
        for (int r = 0; r < kTitulosPlugBoleto; ++r) {
            dados.Append();
            for (int i = 0; i < dados.FieldCount(); ++i) {
                TField& f = dados.Fields[i];
                // Float columns differ by row, from 1000 in row 0 to 5999.5 in row 9999. Among the
                // text columns "hibrido" is the exception and holds "true"; the rest hold "Valor
                // 0", "Valor 1" and so on.
                if (f.DataType() == ftFloat) f.AsFloat(1000 + r * 0.5);
                else f.AsString(f.FieldName() == QLatin1String("hibrido") ? QStringLiteral("true") : QStringLiteral("Valor %1").arg(r));
            }
            dados.Post();
        }
        obs.FieldDefs.Add(QStringLiteral("OBSERVACAO_BOLETO"), ftString, 400);
        obs.CreateDataSet();
        // The observation is read again for each title, so its single row has to outlast a close
        // of the dataset.
        obs.KeepRowsOnClose = true;
        obs.Append();
        obs.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(QStringLiteral("Não receber após o vencimento. Multa de R$ <valor_multa>."));
        obs.Post();
    }
};

TLotePlugBoleto& Lote()
{
    // Built on the first call and reused by later ones; the callers get a reference to the same
    // datasets, including their current row.
    static TLotePlugBoleto lote;
    return lote;
}

void BM_MontarJsonBoleto(benchmark::State& state)
{
    TLotePlugBoleto& l = Lote();
    for (auto _ : state) benchmark::DoNotOptimize(montarJsonBoleto(nullptr, l.dados, ListaCamposBoleto(), l.obs));
}
BENCHMARK(BM_MontarJsonBoleto)->Unit(benchmark::kMillisecond);

// The floor: the same members and messages written straight into ordered objects from
// values read once, no mapping, kinds or observation reads.
void BM_ObjetosJsonDiretos(benchmark::State& state)
{
    TLotePlugBoleto& l = Lote();
    // The names and values are copied out of the dataset here, before the clock, so the loop below
    // touches no field.
    std::vector<std::vector<std::pair<QString, QString>>> linhas;
    for (l.dados.First(); !l.dados.Eof(); l.dados.Next()) {
        std::vector<std::pair<QString, QString>> membros;
        for (int i = 0; i < ListaCamposBoleto().Count(); ++i) {
            const TDeDadosParaJSON& e = ListaCamposBoleto().Objects(i);
            // An entry with no column, or whose column is not found, still adds its member with an
            // empty text, so that each object has one member per mapping entry.
            const TField* f = e.NomeColunaDataSet().isEmpty() ? nullptr : l.dados.FindField(e.NomeColunaDataSet());
            membros.emplace_back(e.NomeColunaAPI(), f ? f->AsString() : QString());
        }
        // The two messages are fixed texts, so cutting the observation and filling in its marker
        // cost nothing on this side.
        membros.emplace_back(QStringLiteral("TituloMensagem01"), QStringLiteral("Nao receber apos o vencimento."));
        membros.emplace_back(QStringLiteral("TituloMensagem02"), QStringLiteral("Multa de R$ 1000,00."));
        linhas.push_back(std::move(membros));
    }
    for (auto _ : state) {
        TJSONArray a;
        for (const auto& membros : linhas) {
            TJSONObject o;
            for (const auto& [nome, valor] : membros) o.AddPair(nome, valor);
            a.Add(o);
        }
        // Writing the array out as text is inside the clock, along with building the objects.
        benchmark::DoNotOptimize(a.ToString());
    }
}
BENCHMARK(BM_ObjetosJsonDiretos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
