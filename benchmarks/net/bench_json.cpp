// The order-keeping JSON parse and write-back against Qt's own parse and compact
// output of the same reply (which sorts member names).
#include "platform/net/Json.h"
#include <QtCore/QJsonDocument>
#include <benchmark/benchmark.h>

namespace {
// A route planner's reply: 200 orders with nested points and products (about 60 KB).
QString Reply()
{
    TJsonTextWriter w;
    w.WriteStartObject();
    w.WritePropertyName("status");
    w.WriteValue("OK");
    w.WritePropertyName("pedidos");
    w.WriteStartArray();
    for (int i = 0; i < 200; ++i) {
        w.WriteStartObject();
        w.WritePropertyName("numero");
        w.WriteValue(qint64(100000 + i));
        w.WritePropertyName("cliente");
        w.WriteValue(QStringLiteral("Açougue São João %1").arg(i));
        w.WritePropertyName("peso");
        w.WriteValue(1234.5 + i);
        w.WritePropertyName("entregue");
        w.WriteValue(i % 2 == 0);
        w.WritePropertyName("ponto");
        w.WriteStartObject();
        w.WritePropertyName("lat");
        w.WriteValue(-23.5505 + i / 1000.0);
        w.WritePropertyName("lng");
        w.WriteValue(-46.6333 - i / 1000.0);
        w.WriteEndObject();
        w.WritePropertyName("produtos");
        w.WriteStartArray();
        for (int k = 0; k < 3; ++k) {
            w.WriteStartObject();
            w.WritePropertyName("codigo");
            w.WriteValue(QString::number(5000 + k));
            w.WritePropertyName("quantidade");
            w.WriteValue(k + 1);
            w.WriteEndObject();
        }
        w.WriteEndArray();
        w.WriteEndObject();
    }
    w.WriteEndArray();
    w.WriteEndObject();
    return w.ToString();
}

void BM_QJsonParseAndWrite(benchmark::State& state)
{
    const QByteArray utf8 = Reply().toUtf8();
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(utf8);
        QByteArray out = doc.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * utf8.size());
}
BENCHMARK(BM_QJsonParseAndWrite);

void BM_OrderedParseAndWrite(benchmark::State& state)
{
    const QString text = Reply();
    for (auto _ : state) {
        const TJSONObject o = TJSONObject::Parse(text);
        QString out = o.ToString();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.toUtf8().size());
}
BENCHMARK(BM_OrderedParseAndWrite);

// A reply of one object with N members ("c0000000": {"v": i}, ...), the shape of a
// long list keyed by code: read in order and every member looked up once by name.
// Against Qt's parse of the same text with the same look-ups, the ratio stays flat from
// 10^3 to 10^5 members only while each member is found in constant time.
QString ManyMembers(int n)
{
    QString t = QStringLiteral("{");
    for (int i = 0; i < n; ++i) {
        if (i) t += QLatin1Char(',');
        t += QStringLiteral("\"c%1\":{\"v\":%2}").arg(i, 7, 10, QLatin1Char('0')).arg(i);
    }
    return t + QLatin1Char('}');
}

void BM_QJsonParseManyMembers(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QByteArray utf8 = ManyMembers(n).toUtf8();
    QStringList names;
    for (int i = 0; i < n; ++i) names << QStringLiteral("c%1").arg(i, 7, 10, QLatin1Char('0'));
    for (auto _ : state) {
        // The same work as ours: parsed, then every member looked up once by name.
        const QJsonObject o = QJsonDocument::fromJson(utf8).object();
        int found = 0;
        for (const QString& name : names) found += o.value(name).isObject();
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_QJsonParseManyMembers)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_OrderedParseManyMembers(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString text = ManyMembers(n);
    QStringList names;
    for (int i = 0; i < n; ++i) names << QStringLiteral("c%1").arg(i, 7, 10, QLatin1Char('0'));
    for (auto _ : state) {
        const TJSONObject o = TJSONObject::Parse(text);
        int found = 0;
        for (const QString& name : names) found += o.GetObject(name) != nullptr;
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OrderedParseManyMembers)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
