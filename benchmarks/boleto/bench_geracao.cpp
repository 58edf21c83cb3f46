// A boleto run of 500 titles on the embedded demo database (query, our-number, filling,
// homologation check, PDF, storing) against the PDF rendering alone of the same 500
// boletos: what the worker adds around the slip forms.
#include "benchmarks/BenchTela.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "tests/support/DemoEmbutido.h"
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {

// Times a whole GerarBoleto run over 500 titles and, as a separate benchmark, 500 GerarPDF calls
// on copies of one filled title. Both get their rows and the list of selected keys in CLAUSULA_IN
// from PreparaDemoBench, each on a demo database of its own. The PDF benchmark first runs the form
// once, outside the clock, only to obtain a title filled the way the real run fills it.
constexpr int kTitulosBench = 500;
// The copies' keys, clear of the demo's own titles.
constexpr int kPrimeiraCopia = 900000;

// Title 8000 is the template, so it gets its kind, bank and account before any copy is selected
// from it. The keys are fixed, so this expects a newly made demo: a second call on the same one
// would insert the same rows again.
void PreparaDemoBench(DemoEmbutido& demo)
{
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (341, '0781', '2', 'CENTRO')",
             "UPDATE NORVA_FIN.CONTA_CORRENTE SET CODIGO_AGENCIA = '0781', CODIGO_CEDENTE = '54321', DIGITO_CEDENTE = '8', "
             "NOSSO_NUMERO_INI = 1, NOSSO_NUMERO_FIM = 99999999 WHERE SEQUENCIAL_CONTA_CORRENTE = 2",
             "UPDATE NORVA_FIN.ESPECIE_COBRANCA SET CARTEIRA = '109' WHERE ID_ESPECIE_COBRANCA = 2",
             "UPDATE NORVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2, CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 2 "
             "WHERE SEQUENCIAL_TITULO_RECEBER = 8000"})
        demo.Executa(QString::fromUtf8(sql));
    // Starts at 1 because title 8000 itself counts: 499 copies with keys 900001 to 900499 make up
    // the 500. Each %1 in the text becomes the key, so the first copy gets the suffix "-900001"
    // and an amount raised by 900001, which keeps numbers and amounts distinct.
    for (int i = 1; i < kTitulosBench; ++i)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, "
                                    "PARCELA, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE) "
                                    "SELECT %1, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO || '-%1', PARCELA, VALOR + %1, DATA_EMISSAO, "
                                    "DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE "
                                    "FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")
                         .arg(kPrimeiraCopia + i));
    // Title 8000 is named on its own because its key lies below kPrimeiraCopia.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 10, SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.TITULO_RECEBER "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = 8000 OR SEQUENCIAL_TITULO_RECEBER >= %1").arg(kPrimeiraCopia));
}

void BM_GeracaoQuinhentosTitulos(benchmark::State& state)
{
    for (auto _ : state) {
        // Making the demo and its 500 rows, and freeing it further down, are kept out of the time
        // by pausing the clock.
        state.PauseTiming();
        auto demo = std::make_unique<DemoEmbutido>();
        PreparaDemoBench(*demo);
        TF_eDocImpressaoBoleto tela(static_cast<TComponent*>(nullptr));
        tela.Faturamento = 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(tela.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, demo->Hoje(), QString(), true, false, false));
        state.PauseTiming();
        demo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GeracaoQuinhentosTitulos)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GerarPDFQuinhentos(benchmark::State& state)
{
    auto demo = std::make_unique<DemoEmbutido>();
    PreparaDemoBench(*demo);
    TgbTitulo modelo;
    {
        TF_eDocImpressaoBoleto tela(static_cast<TComponent*>(nullptr));
        tela.Faturamento = 1;
        // Leaves only title 8000 selected, so that this preparatory run handles one title instead
        // of 500.
        demo->Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE NUMERO <> 8000"));
        tela.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, demo->Hoje(), QString(), true, false, false);
        modelo = tela.gbBoleto;
    }
    for (auto _ : state) {
        for (int i = 0; i < kTitulosBench; ++i) {
            // Each PDF starts from a new copy, so nothing a call changes in its title reaches the
            // next one. The copying is part of the time measured.
            TgbTitulo t = modelo;
            t.NumeroDocumento = QStringLiteral("1500-%1").arg(i);
            QStringList mensagem;
            benchmark::DoNotOptimize(t.GerarPDF(QStringLiteral("X"), QStringLiteral("M"), mensagem));
        }
    }
}
BENCHMARK(BM_GerarPDFQuinhentos)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // No clean-up function is passed, since the benchmarks keep their demos in local variables and
    // leave nothing in globals.
    return ExecutaBenchmarksComTela(argc, argv);
}
