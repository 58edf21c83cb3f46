// TX2 to signed CT-e: the native screen's text of a road CT-e 4.00 carrying 198 and 990
// NF-e read into the document in schema order, its key checked, validated by the
// published schema and signed with an A1 certificate made for the run, against the floor
// of a raw libxml2 parse of the unsigned document with its canonicalisation and signature
// straight through xmlsec (the same certificate, transforms and algorithms).
#include "benchmarks/BenchMain.h"
#include "benchmarks/edoc_nfe/RawSignBench.h"
#include "tests/platform/edoc/Tx2CTeExemplo.h"
#include "platform/edoc/cte/CTeProducao.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>

namespace {

struct TAmbienteBenchCTe {
    QTemporaryDir pasta;
    TspdCTe componente;
    QString tx2;
    QString semAssinatura;
    QString assinado;

    explicit TAmbienteBenchCTe(int notas)
    {
        CertificadoA1Bench(pasta.path());
        QFile servidores(pasta.filePath(QStringLiteral("servidores.ini")));
        if (!servidores.open(QIODevice::WriteOnly)) std::abort();
        servidores.write("[QRCode]\nCTe=https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode\n");
        servidores.close();
        componente.CaminhoCertificado = pasta.filePath(QStringLiteral("a1.pfx"));
        componente.SenhaCertificado = QStringLiteral("cert1234");
        componente.UF = QStringLiteral("SP");
        componente.CNPJ = QStringLiteral("11444777000161");
        componente.ArquivoServidoresHom = servidores.fileName();
        // The example's one NF-e, then the others after it.
        QStringList linhas = TExemploTx2CTe().Linhas();
        const qsizetype depois = linhas.indexOf(QStringLiteral("salvarInfNFe")) + 1;
        QStringList outras;
        for (int i = 1; i < notas; ++i)
            outras << QStringLiteral("incluirInfNFe")
                   << QStringLiteral("chave_156=") + MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), QStringLiteral("11444777000161"),
                                                                    QStringLiteral("55"), QStringLiteral("1"), QString::number(2000 + i),
                                                                    QStringLiteral("1"), QString::number(30000000 + i)})
                   << QStringLiteral("salvarInfNFe");
        for (qsizetype i = 0; i < outras.size(); ++i) linhas.insert(depois + i, outras[i]);
        tx2 = linhas.join(QStringLiteral("\r\n"));
        semAssinatura = componente.GerarXMLporTX2(tx2);
        assinado = Assina();
        if (assinado.count(QLatin1String("<infNFe>")) != notas) std::abort();
    }

    QString Assina() { return componente.AssinarCT(componente.GerarXMLporTX2(tx2)); }
};

// One environment per size, made on first use and destroyed by main, before the
// libraries' own statics.
std::map<int, std::unique_ptr<TAmbienteBenchCTe>> ambientes;

TAmbienteBenchCTe& AmbienteBenchCTe(int notas)
{
    static ScopedImplementacaoEdoc producao(TImplementacaoEdoc{{}, CriaCTeProducao, {}});
    auto& a = ambientes[notas];
    if (!a) a = std::make_unique<TAmbienteBenchCTe>(notas);
    return *a;
}

void BM_CTeTx2ParaXmlAssinado(benchmark::State& state)
{
    TAmbienteBenchCTe& a = AmbienteBenchCTe(int(state.range(0)));
    for (auto _ : state) {
        const QString assinado = a.Assina();
        if (!assinado.contains(QLatin1String("<SignatureValue>"))) std::abort();
        benchmark::DoNotOptimize(assinado);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * a.assinado.toUtf8().size());
}

void BM_RawLibxml2ParseC14NSignCTe(benchmark::State& state)
{
    TAmbienteBenchCTe& a = AmbienteBenchCTe(int(state.range(0)));
    RawParseC14NSignBench(state, a.semAssinatura, a.assinado, a.pasta.filePath(QStringLiteral("a1.pfx")), "cert1234", "infCte",
                          "http://www.portalfiscal.inf.br/cte");
}

} // namespace

BENCHMARK(BM_CTeTx2ParaXmlAssinado)->Arg(198)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseC14NSignCTe)->Arg(198)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CTeTx2ParaXmlAssinado)->Arg(990)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLibxml2ParseC14NSignCTe)->Arg(990)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv, [] { ambientes.clear(); });
}
