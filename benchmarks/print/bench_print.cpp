// 1,000 invoice pages placed on the dot-matrix page and rendered to ESC/P bytes, written
// to a file, against writing the very same bytes to the same file: the floor is the
// output itself, the ratio the cost of the call list, the grid and the renderer.
#include "platform/print/EscP.h"
#include "platform/print/RDprint.h"
#include <QtCore/QBuffer>
#include <QtCore/QTemporaryFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPaginas = 1000;

// The closed job goes straight to a file, as a file port does.
class SaidaArquivo : public TRDSaida {
public:
    explicit SaidaArquivo(QIODevice& f) : f_(f) {}
    void Imprimir(const TPrintJob& job, const TRDprint&) override
    {
        const QByteArray b = TEscPRenderer().Render(job);
        f_.write(b);
        bytes += b.size();
    }
    QIODevice& f_;
    int64_t bytes = 0;
};

// One invoice of a return form: head in mixed pitch, 20 item lines of 9 columns, remarks,
// totals and carrier, the returned invoices; accents transliterated.
void EscreveNota(TRDprint& rd, int nota)
{
    rd.Imp(2, 140, QStringLiteral("XX"));
    rd.Imp(3, 140, QString::number(100000 + nota).rightJustified(6, QLatin1Char('0')));
    rd.ImpF(12, 1, QStringLiteral("DEVOLUÇÃO DE VENDA DE MERCADORIA ADQUIRI"), comp17);
    rd.Imp(12, 51, QStringLiteral("1202"));
    rd.Imp(15, 2, QStringLiteral("1234 - FRIGORÍFICO SÃO JOÃO LTDA"));
    rd.Imp(15, 100, QStringLiteral("12.345.678/0001-90"));
    rd.Imp(15, 130, QStringLiteral("17/12/2026"));
    rd.Imp(17, 2, QStringLiteral("AVENIDA DAS NAÇÕES, 1500"));
    rd.Imp(17, 80, QStringLiteral("CENTRO"));
    rd.Imp(17, 110, QStringLiteral("01310-100"));
    rd.Imp(19, 2, QStringLiteral("SÃO PAULO"));
    rd.Imp(19, 60, QStringLiteral("(11) 3333-4444"));
    rd.Imp(19, 90, QStringLiteral("SP"));
    rd.Imp(19, 100, QStringLiteral("123.456.789.110"));
    for (int i = 0; i < 20; ++i) {
        const int l = 27 + i;
        rd.Imp(l, 2, QString::number(3000 + i));
        rd.Imp(l, 10, QStringLiteral("CARNE BOVINA RESFRIADA TRASEIRO ESPECIAL").left(40));
        rd.Imp(l, 55, QStringLiteral("  12"));
        rd.Imp(l, 62, QStringLiteral("000"));
        rd.Imp(l, 67, QStringLiteral("KG"));
        rd.ImpD(l, 85, QStringLiteral("1.234,560"));
        rd.ImpD(l, 100, QStringLiteral("18,90"));
        rd.ImpD(l, 118, QStringLiteral("23.333,18"));
        rd.ImpF(l, 122, QStringLiteral("12"), comp17);
    }
    rd.ImpF(49, 11, QStringLiteral("Mercadoria devolvida por avaria no transporte, conforme laudo anexo."), comp17);
    for (int c = 0; c < 6; ++c) rd.ImpD(56, 25 + c * 22, QStringLiteral("466.663,60"));
    rd.Imp(60, 2, QStringLiteral("TRANSPORTADORA RÁPIDA DO OESTE"));
    rd.Imp(60, 90, QStringLiteral("ABC-1234"));
    rd.Imp(72, 2, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    for (int k = 0; k < 4; ++k)
        rd.Imp(73 + k, 2, QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 10/12/2026").arg(500000 + nota * 4 + k));
}

// The whole job: the geometry of the invoice form, then every page.
void ImprimeNotas(TRDprint& rd, std::shared_ptr<SaidaArquivo> saida)
{
    rd.SetSaida(std::move(saida));
    rd.TamanhoQteLinhas = 96;
    rd.TamanhoQteColunas = 150;
    rd.TamanhoQteLPP = Oito;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.Abrir();
    for (int n = 0; n < kPaginas; ++n) {
        EscreveNota(rd, n);
        if (n + 1 < kPaginas) rd.Novapagina();
    }
    rd.Fechar();
}

void BM_PaginasParaEscP(benchmark::State& state)
{
    QTemporaryFile f;
    f.open();
    auto saida = std::make_shared<SaidaArquivo>(f);
    for (auto _ : state) {
        f.seek(0);
        TRDprint rd;
        ImprimeNotas(rd, saida);
        f.flush();
    }
    state.SetItemsProcessed(state.iterations() * kPaginas);
    state.SetBytesProcessed(saida->bytes);
}
BENCHMARK(BM_PaginasParaEscP)->Unit(benchmark::kMillisecond);

// The same job's bytes, produced once outside the measure, written page by page.
void BM_GravaOsMesmosBytes(benchmark::State& state)
{
    QTemporaryFile f;
    f.open();
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    std::vector<QByteArray> paginas;
    {
        TRDprint rd;
        ImprimeNotas(rd, std::make_shared<SaidaArquivo>(buf));
        // Split the rendered job at its form feeds, as the renderer wrote it page by page.
        const QByteArray& todo = buf.data();
        qsizetype inicio = 0;
        for (qsizetype i = 0; i < todo.size(); ++i)
            if (todo[i] == '\f') {
                paginas.push_back(todo.mid(inicio, i + 1 - inicio));
                inicio = i + 1;
            }
        paginas.push_back(todo.mid(inicio));
    }
    int64_t bytes = 0;
    for (auto _ : state) {
        f.seek(0);
        for (const QByteArray& p : paginas) {
            f.write(p);
            bytes += p.size();
        }
        f.flush();
    }
    state.SetItemsProcessed(state.iterations() * kPaginas);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_GravaOsMesmosBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
