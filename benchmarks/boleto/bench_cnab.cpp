// Reading a CNAB400 return of bank 341 and a CNAB240 return of bank 104, of 20,000 and
// 100,000 titles, from their bytes (decoding, line split, every field checked, then the
// titles filled), against a raw line split of the same bytes as the floor underneath.
#include "finance/boleto/cnab/gbCnabBancos.h"
#include "platform/core/Codec.h"
#include "platform/core/StringList.h"
#include <benchmark/benchmark.h>
#include <QtCore/QDate>
#include <map>
#include <span>
#include <vector>

namespace {

QString CnabCampos(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [posicao, texto] : campos) l.replace(posicao - 1, texto.size(), texto);
    return l;
}

QByteArray CnabArquivo(int titulosCnab)
{
    QStringList linhas;
    linhas << CnabCampos(400, {{1, "02RETORNO01COBRANCA"}, {47, "FRIGORIFICO SAO JOAO LTDA"}, {77, "341"},
                              {95, "161225"}, {109, "00042"}, {395, "000001"}});
    for (int i = 0; i < titulosCnab; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        const QString v = QStringLiteral("%1").arg(int64_t(i) * 137, 13, 10, QLatin1Char('0'));
        linhas << CnabCampos(400, {{1, "102"}, {4, "12345678000190"}, {18, "0057"}, {24, "12345"}, {29, "6"},
                                   {38, "DOC-" + n}, {63, n}, {83, "109"}, {109, i % 2 ? "06" : "02"}, {153, v},
                                   {174, "01"}, {176, "0000000000250"}, {215, "0000000000000"}, {228, "0000000000000"},
                                   {241, "0000000000000"}, {267, "0000000000000"}, {280, "0000000000000"},
                                   {296, "050126"}, {325, "SACADO " + n},
                                   {395, QStringLiteral("%1").arg(i + 2, 6, 10, QLatin1Char('0'))}});
    }
    linhas << CnabCampos(400, {{1, "9"}, {395, QStringLiteral("%1").arg(titulosCnab + 2, 6, 10, QLatin1Char('0'))}});
    return Cp1252::Encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Bank 104's CNAB240 return: file and batch headers, a segment T and a segment U per
// title, the batch and file trailers.
QByteArray Cnab240Arquivo(int titulos)
{
    QStringList linhas;
    linhas << CnabCampos(240, {{1, "10400000"}, {18, "2"}, {19, "12345678000190"}, {33, "0000000000123456"}, {53, "00057"},
                              {58, "1"}, {59, "000000012345"}, {71, "6"}, {73, "FRIGORIFICO SAO JOAO LTDA"}, {143, "2"}});
    linhas << CnabCampos(240, {{1, "10400011"}, {9, "T01"}, {184, "00000042"}, {192, "16122025"}});
    for (int i = 0; i < titulos; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
        const QString v = QStringLiteral("%1").arg(int64_t(i) * 137, 15, 10, QLatin1Char('0'));
        const auto seq = [](int k) { return QStringLiteral("%1").arg(k % 100000, 5, 10, QLatin1Char('0')); };
        linhas << CnabCampos(240, {{1, "10400013"}, {9, seq(2 * i + 1)}, {14, "T"}, {16, i % 2 ? "06" : "02"}, {47, n},
                                   {59, "DOC-" + n}, {74, "31012026"}, {82, v}, {133, "1"}, {134, "000012345678909"},
                                   {149, "SACADO " + n}, {199, "000000000000250"}, {214, "0000000000"}});
        linhas << CnabCampos(240, {{1, "10400013"}, {9, seq(2 * i + 2)}, {14, "U"}, {18, "000000000000050"},
                                   {33, "000000000000100"}, {48, "000000000000200"}, {63, "000000000000000"},
                                   {108, "000000000000000"}, {123, "            075"}, {146, "05012026"}});
    }
    linhas << CnabCampos(240, {{1, "10400015"}, {18, QStringLiteral("%1").arg(2 * titulos + 2, 6, 10, QLatin1Char('0'))}});
    linhas << CnabCampos(240, {{1, "10499999"}, {18, "000001"}, {24, QStringLiteral("%1").arg(2 * titulos + 4, 6, 10, QLatin1Char('0'))}});
    return Cp1252::Encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Each file made once per size, outside the clock.
const QByteArray& CnabBytes(int layout, int titulos)
{
    static std::map<std::pair<int, int>, QByteArray> feitos;
    QByteArray& b = feitos[{layout, titulos}];
    if (b.isEmpty()) b = layout == 240 ? Cnab240Arquivo(titulos) : CnabArquivo(titulos);
    return b;
}

// One bank's return file of the layout read whole, every title counted.
template <class TBanco>
void LerRetornoCnab(benchmark::State& state, int layout)
{
    const int titulosCnab = int(state.range(0));
    const QByteArray& bytes = CnabBytes(layout, titulosCnab);
    int titulos = 0;
    for (auto _ : state) {
        TStringList arquivo;
        arquivo.Text(Cp1252::Decode(bytes));
        QStringList linhas = arquivo.ToQStringList();
        TgbCobranca c;
        TBanco().LerRetorno(c, linhas);
        titulos = c.Titulos.Count();
    }
    if (titulos != titulosCnab) state.SkipWithError("titles lost");
    state.SetItemsProcessed(state.iterations() * titulosCnab);
}

void BM_LerRetornoCnab400(benchmark::State& state)
{
    LerRetornoCnab<gbcnab::TgbBanco341>(state, 400);
}

void BM_LerRetornoCnab240(benchmark::State& state)
{
    LerRetornoCnab<gbcnab::TgbBanco104>(state, 240);
}

// The floor: the bytes as text, split into lines.
void BM_DivisaoCrua(benchmark::State& state)
{
    const int titulosCnab = int(state.range(1));
    const QByteArray& bytes = CnabBytes(int(state.range(0)), titulosCnab);
    for (auto _ : state) {
        const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(linhas.size());
    }
    state.SetItemsProcessed(state.iterations() * titulosCnab);
}

// The floor that does the reader's work with Qt alone: the bytes as text, split into lines,
// and from each title's line (bank 104: its T and U segments) the same fields the reader
// takes, made the same values (texts, numbers, amounts in cents, dates) in a plain record.
// No check beyond what reading a number or a date needs, and no title model.
struct CampoCru {
    int inicio;
    int tamanho;
    char tipo; // 'T' text, 'N' number, 'V' amount, 'D' date (ddmmyy or ddmmyyyy)
};
constexpr CampoCru kCampos400[] = {{2, 2, 'T'}, {4, 14, 'T'}, {18, 4, 'T'}, {24, 5, 'T'}, {29, 1, 'T'}, {38, 25, 'T'},
                                   {63, 8, 'T'}, {83, 3, 'T'}, {109, 2, 'N'}, {153, 13, 'V'}, {174, 2, 'N'}, {176, 13, 'V'},
                                   {215, 13, 'V'}, {228, 13, 'V'}, {241, 13, 'V'}, {267, 13, 'V'}, {280, 13, 'V'},
                                   {296, 6, 'D'}, {325, 30, 'T'}};
constexpr CampoCru kCamposT240[] = {{16, 2, 'N'}, {47, 11, 'T'}, {59, 11, 'T'}, {74, 8, 'D'}, {82, 15, 'V'}, {133, 1, 'T'},
                                    {134, 15, 'T'}, {149, 40, 'T'}, {199, 15, 'V'}, {214, 10, 'T'}};
constexpr CampoCru kCamposU240[] = {{18, 15, 'V'}, {33, 15, 'V'}, {48, 15, 'V'}, {63, 15, 'V'}, {108, 15, 'V'},
                                    {123, 15, 'V'}, {146, 8, 'D'}};

struct TituloCru {
    std::vector<QString> textos;
    std::vector<qint64> numeros;
    std::vector<QDate> datas;
};

void LerCampos(const QString& linha, std::span<const CampoCru> campos, TituloCru& t)
{
    for (const CampoCru& c : campos) {
        const QStringView v = QStringView(linha).mid(c.inicio - 1, c.tamanho);
        switch (c.tipo) {
        case 'T': t.textos.push_back(v.trimmed().toString()); break;
        case 'N':
        case 'V': t.numeros.push_back(v.trimmed().toLongLong()); break;
        case 'D':
            t.datas.push_back(c.tamanho == 6 ? QDate::fromString(v.toString(), QStringLiteral("ddMMyy"))
                                             : QDate::fromString(v.toString(), QStringLiteral("ddMMyyyy")));
            break;
        }
    }
}

void BM_CamposCrus(benchmark::State& state)
{
    const int layout = int(state.range(0));
    const int titulosCnab = int(state.range(1));
    const QByteArray& bytes = CnabBytes(layout, titulosCnab);
    size_t lidos = 0;
    for (auto _ : state) {
        const QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        std::vector<TituloCru> titulos;
        titulos.reserve(size_t(titulosCnab));
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const QString& l = linhas.at(i);
            if (layout == 400) {
                if (!l.startsWith(QLatin1Char('1'))) continue;
                LerCampos(l, kCampos400, titulos.emplace_back());
            } else if (l.size() > 13 && l.at(13) == QLatin1Char('T') && i + 1 < linhas.size()) {
                TituloCru& t = titulos.emplace_back();
                LerCampos(l, kCamposT240, t);
                LerCampos(linhas.at(++i), kCamposU240, t);
            }
        }
        lidos = titulos.size();
        benchmark::DoNotOptimize(titulos.data());
    }
    if (lidos != size_t(titulosCnab)) state.SkipWithError("titles lost");
    state.SetItemsProcessed(state.iterations() * titulosCnab);
}

// What the titles alone cost: as many titles as the return has made and freed, each a copy
// of the reader's model title, no byte of the file read. A title owns its payee, payer and
// guarantor with their addresses and accounts; this is the part of a return's reading that
// no way of reading the file can take away.
void BM_SoOsTitulos(benchmark::State& state)
{
    const int titulosCnab = int(state.range(0));
    TgbTitulo modelo;
    modelo.Sacado.TipoInscricao = tiOutro;
    for (auto _ : state) {
        TgbCobranca c;
        for (int i = 0; i < titulosCnab; ++i) c.Titulos.Insert(c.Titulos.Count(), std::make_unique<TgbTitulo>(modelo));
        benchmark::DoNotOptimize(c.Titulos.Count());
    }
    state.counters["bytes"] = double(sizeof(TgbTitulo));
    state.SetItemsProcessed(state.iterations() * titulosCnab);
}

// The reader's road up to its lines, no field read: the bytes decoded, split into the
// list and handed over as the reader takes them. Beside BM_DivisaoCrua it shows what the
// lines cost of a return's reading.
void BM_LinhasDoRetorno(benchmark::State& state)
{
    const int titulosCnab = int(state.range(1));
    const QByteArray& bytes = CnabBytes(int(state.range(0)), titulosCnab);
    for (auto _ : state) {
        TStringList arquivo;
        arquivo.Text(Cp1252::Decode(bytes));
        const QStringList linhas = arquivo.ToQStringList();
        benchmark::DoNotOptimize(linhas.size());
    }
    state.SetItemsProcessed(state.iterations() * titulosCnab);
}

BENCHMARK(BM_LerRetornoCnab400)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LerRetornoCnab240)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DivisaoCrua)->Args({400, 20000})->Args({400, 100000})->Args({240, 20000})->Args({240, 100000})
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CamposCrus)->Args({400, 20000})->Args({400, 100000})->Args({240, 20000})->Args({240, 100000})
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SoOsTitulos)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LinhasDoRetorno)->Args({400, 20000})->Args({400, 100000})->Args({240, 20000})->Args({240, 100000})
    ->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
