// FormatFloat throughput against Qt's own fixed-point conversion of the same values.
#include "platform/core/Format.h"
#include <QtCore/QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
// Times FormatFloat with three masks, and QString::number with two decimals, over the same 1,024
// values. The sequence is computed without randomness, so each benchmark can make its own copy
// before its loop and still format the same numbers as the others.
std::vector<double> Values()
{
    std::vector<double> v;
    v.reserve(1024);
    double x = 0.37;
    for (int i = 0; i < 1024; ++i) {
        x = x * 7.31 + 13.7;
        // Keeps the growing sequence in the range of ordinary amounts: a value just over
        // 10,000,000 drops to about 1,003 and grows again.
        if (x > 1e7) x /= 9973.0;
        // One value in three is negative, beginning with the first, which is -16.4047.
        v.push_back(i % 3 == 0 ? -x : x);
    }
    return v;
}

void BM_QStringNumber(benchmark::State& state)
{
    const auto values = Values();
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index from 1023 back to 0, which works because the number of values
        // is a power of two.
        QString s = QString::number(values[i++ & 1023], 'f', 2);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QStringNumber);

void BM_FormatFloatMoney(benchmark::State& state)
{
    const auto values = Values();
    const QString mask = QStringLiteral("###,###,##0.00");
    size_t i = 0;
    for (auto _ : state) {
        QString s = FormatFloat(mask, values[i++ & 1023]);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFloatMoney);

void BM_FormatFloatPlain(benchmark::State& state)
{
    const auto values = Values();
    const QString mask = QStringLiteral("0.00");
    size_t i = 0;
    for (auto _ : state) {
        QString s = FormatFloat(mask, values[i++ & 1023]);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFloatPlain);

void BM_FormatFloatSections(benchmark::State& state)
{
    const auto values = Values();
    // Sections for positive, negative and zero values. The data holds no zero, so the third is
    // part of the mask but no value selects it.
    const QString mask = QStringLiteral("#,0.00;(#,0.00);'zero'");
    size_t i = 0;
    for (auto _ : state) {
        QString s = FormatFloat(mask, values[i++ & 1023]);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatFloatSections);
} // namespace

BENCHMARK_MAIN();
