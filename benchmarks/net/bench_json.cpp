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
}  // namespace

BENCHMARK_MAIN();
