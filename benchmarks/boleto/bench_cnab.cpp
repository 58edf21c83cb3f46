// Reading a CNAB400 return of 100,000 titles of bank 341 from its bytes (decoding,
// line split, every field checked, then the titles filled), against a raw line split of
// the same bytes as the floor underneath.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "platform/core/Codec.h"
#include "platform/core/StringList.h"
#include <benchmark/benchmark.h>

namespace {

constexpr int kTitulosCnab = 100000;

QString CnabCampos(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [posicao, texto] : campos) l.replace(posicao - 1, texto.size(), texto);
    return l;
}

QByteArray CnabArquivo()
{
    QStringList linhas;
    linhas << CnabCampos(400, {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO SAO JOAO LTDA"}, {77, "341"},
                              {95, "161225"}, {109, "00042"}, {395, "000001"}});
    for (int i = 0; i < kTitulosCnab; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        const QString v = QStringLiteral("%1").arg(int64_t(i) * 137, 13, 10, QLatin1Char('0'));
        linhas << CnabCampos(400, {{1, "102"}, {4, "12345678000190"}, {18, "0057"}, {24, "12345"}, {29, "6"},
                                   {38, "DOC-" + n}, {63, n}, {83, "109"}, {109, i % 2 ? "06" : "02"}, {153, v},
                                   {174, "01"}, {176, "0000000000250"}, {215, "0000000000000"}, {228, "0000000000000"},
                                   {241, "0000000000000"}, {267, "0000000000000"}, {280, "0000000000000"},
                                   {296, "050126"}, {325, "SACADO " + n},
                                   {395, QStringLiteral("%1").arg(i + 2, 6, 10, QLatin1Char('0'))}});
    }
    linhas << CnabCampos(400, {{1, "9"}, {395, QStringLiteral("%1").arg(kTitulosCnab + 2, 6, 10, QLatin1Char('0'))}});
    return Cp1252::Encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

const QByteArray& CnabBytes()
{
    static const QByteArray bytes = CnabArquivo();
    return bytes;
}

void BM_LerRetornoCnab400(benchmark::State& state)
{
    const QByteArray& bytes = CnabBytes();
    int titulos = 0;
    for (auto _ : state) {
        TStringList arquivo;
        arquivo.Text(Cp1252::Decode(bytes));
        QStringList linhas = arquivo.ToQStringList();
        TgbCobranca c;
        gbcnab::TgbBanco341().LerRetorno(c, linhas);
        titulos = c.Titulos.Count();
    }
    if (titulos != kTitulosCnab) state.SkipWithError("titles lost");
    state.SetItemsProcessed(state.iterations() * kTitulosCnab);
}
BENCHMARK(BM_LerRetornoCnab400)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DivisaoCrua(benchmark::State& state)
{
    const QByteArray& bytes = CnabBytes();
    for (auto _ : state) {
        const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(linhas.size());
    }
    state.SetItemsProcessed(state.iterations() * kTitulosCnab);
}
BENCHMARK(BM_DivisaoCrua)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
