// TX2 to signed NF-e: the native screen's text of a 198- and a 990-item invoice read into
// the document in schema order, validated by the published schema and signed with an A1
// certificate made for the run, against two floors: a raw libxml2 parse and
// serialisation of the signed document, and a raw libxml2 parse of the unsigned document
// with its canonicalisation and signature straight through xmlsec (the same certificate,
// transforms and algorithms), which is what the path cannot do without.
#include "benchmarks/BenchMain.h"
#include "tests/support/TestCerts.h"
#include "tests/platform/edoc/Tx2NFeExemplo.h"
#include "platform/edoc/nfe/NFeProducao.h"

#include "benchmarks/edoc_nfe/RawSignBench.h"

#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>

namespace {

struct TAmbienteBenchNFe {
    QTemporaryDir pasta;
    TspdNFe componente;
    QString tx2;
    QString semAssinatura;
    QString assinada;

    explicit TAmbienteBenchNFe(int itens)
    {
        CertificadoA1Bench(pasta.path());
        componente.CaminhoCertificado = pasta.filePath(QStringLiteral("a1.pfx"));
        componente.SenhaCertificado = QStringLiteral("cert1234");
        componente.UF = QStringLiteral("SP");
        TExemploTx2NFe exemplo;
        exemplo.itens = itens;
        tx2 = exemplo.Texto();
        componente.ConverterLoteParaXml(tx2, TLoteKind::lkTXTDataSet, semAssinatura, true, TVersaoManual::pl_009n);
        assinada = Assina();
    }

    QString Assina()
    {
        QString xml, resultado;
        componente.ConverterLoteParaXml(tx2, TLoteKind::lkTXTDataSet, xml, true, TVersaoManual::pl_009n);
        componente.AssinarNota(xml, resultado);
        return resultado;
    }
};

// One environment per size, made on first use and destroyed by main, before the
// libraries' own statics.
std::map<int, std::unique_ptr<TAmbienteBenchNFe>> ambientes;

TAmbienteBenchNFe& AmbienteBenchNFe(int itens)
{
    static ScopedImplementacaoEdoc producao(ImplementacaoEdocProducao());
    auto& a = ambientes[itens];
    if (!a) a = std::make_unique<TAmbienteBenchNFe>(itens);
    return *a;
}

void BM_NFeTx2ParaXmlAssinado(benchmark::State& state)
{
    TAmbienteBenchNFe& a = AmbienteBenchNFe(int(state.range(0)));
    for (auto _ : state) {
        const QString assinada = a.Assina();
        if (!assinada.contains(QLatin1String("<SignatureValue>"))) std::abort();
        benchmark::DoNotOptimize(assinada);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * a.assinada.toUtf8().size());
}

void BM_RawLibxml2ParseSerialize(benchmark::State& state)
{
    const QByteArray bytes = AmbienteBenchNFe(int(state.range(0))).assinada.toUtf8();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET);
        xmlChar* saida = nullptr;
        int tamanho = 0;
        xmlDocDumpMemory(doc, &saida, &tamanho);
        benchmark::DoNotOptimize(saida);
        xmlFree(saida);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_RawLibxml2ParseC14NSign(benchmark::State& state)
{
    TAmbienteBenchNFe& a = AmbienteBenchNFe(int(state.range(0)));
    RawParseC14NSignBench(state, a.semAssinatura, a.assinada, a.pasta.filePath(QStringLiteral("a1.pfx")), "cert1234", "infNFe",
                          "http://www.portalfiscal.inf.br/nfe");
}

} // namespace

BENCHMARK(BM_NFeTx2ParaXmlAssinado)->Arg(198)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseSerialize)->Arg(198)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseC14NSign)->Arg(198)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NFeTx2ParaXmlAssinado)->Arg(990)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseSerialize)->Arg(990)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseC14NSign)->Arg(990)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv, [] { ambientes.clear(); });
}
