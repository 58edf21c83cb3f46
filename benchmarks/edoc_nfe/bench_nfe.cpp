// TX2 to signed NF-e: the native screen's text of a 990-item invoice read into the
// document in schema order, validated by the published schema and signed with an A1
// certificate made for the run, against a raw libxml2 parse and serialisation of the
// signed document.
#include "tests/support/TestCerts.h"
#include "tests/platform/edoc/Tx2NFeExemplo.h"
#include "platform/edoc/nfe/NFeProducao.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QtCore/QTemporaryDir>

namespace {

struct TAmbienteBenchNFe {
    QTemporaryDir pasta;
    TspdNFe componente;
    QString tx2;
    QString assinada;

    TAmbienteBenchNFe()
    {
        QString erro = TestCerts::RunOpenssl(pasta.path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out",
                                                            "a1.crt", "-days", "2", "-subj", "/CN=FRIGORIFICO TESTE S A:12345678000190"});
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(pasta.path(), {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx",
                                                        "-passout", "pass:cert1234"});
        if (!erro.isEmpty()) std::abort();
        componente.CaminhoCertificado = pasta.filePath(QStringLiteral("a1.pfx"));
        componente.SenhaCertificado = QStringLiteral("cert1234");
        componente.UF = QStringLiteral("SP");
        TExemploTx2NFe exemplo;
        exemplo.itens = 990;
        tx2 = exemplo.Texto();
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

TAmbienteBenchNFe& AmbienteBenchNFe()
{
    static ScopedImplementacaoEdoc producao(ImplementacaoEdocProducao());
    static TAmbienteBenchNFe ambiente;
    return ambiente;
}

void BM_NFeTx2ParaXmlAssinado(benchmark::State& state)
{
    TAmbienteBenchNFe& a = AmbienteBenchNFe();
    for (auto _ : state) {
        const QString assinada = a.Assina();
        if (!assinada.contains(QLatin1String("<SignatureValue>"))) std::abort();
        benchmark::DoNotOptimize(assinada);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * a.assinada.toUtf8().size());
}

void BM_RawLibxml2ParseSerialize(benchmark::State& state)
{
    const QByteArray bytes = AmbienteBenchNFe().assinada.toUtf8();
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

} // namespace

BENCHMARK(BM_NFeTx2ParaXmlAssinado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
