// TX2 to signed NF-e: the native screen's text of a 198- and a 990-item invoice read into
// the document in schema order, validated by the published schema and signed with an A1
// certificate made for the run, against two floors: a raw libxml2 parse and
// serialisation of the signed document, and a raw libxml2 parse of the unsigned document
// with its canonicalisation and signature straight through xmlsec (the same certificate,
// transforms and algorithms), which is what the path cannot do without.
#include "tests/support/TestCerts.h"
#include "tests/platform/edoc/Tx2NFeExemplo.h"
#include "platform/edoc/nfe/NFeProducao.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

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

// The unsigned document parsed, its infNFe registered as the reference's target, the
// enveloped signature (C14N, RSA-SHA1, SHA-1 digest) made by xmlsec, the certificate
// written into KeyInfo after it (as the path writes it) and the document serialised. The key is loaded once, outside the clock; xmlsec
// was set up by the path's own first signature.
void BM_RawLibxml2ParseC14NSign(benchmark::State& state)
{
    TAmbienteBenchNFe& a = AmbienteBenchNFe(int(state.range(0)));
    const QByteArray bytes = a.semAssinatura.toUtf8();
    const QByteArray pfx = a.pasta.filePath(QStringLiteral("a1.pfx")).toUtf8();
    xmlSecKeyPtr chave = xmlSecCryptoAppKeyLoad(pfx.constData(), xmlSecKeyDataFormatPkcs12, "cert1234", nullptr, nullptr);
    if (!chave) {
        state.SkipWithError("the certificate did not load");
        return;
    }
    static const xmlChar kId[] = "Id";
    // The certificate as the signed document carries it, in base64 (taken once).
    const qsizetype de = a.assinada.indexOf(QLatin1String("<X509Certificate>")) + 17;
    const QByteArray certificado = a.assinada.mid(de, a.assinada.indexOf(QLatin1String("</X509Certificate>")) - de).toUtf8();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "nfe.xml", "UTF-8", XML_PARSE_NONET);
        xmlNodePtr inf = xmlSecFindNode(xmlDocGetRootElement(doc), reinterpret_cast<const xmlChar*>("infNFe"), nullptr);
        if (!inf) inf = xmlSecFindNode(xmlDocGetRootElement(doc), reinterpret_cast<const xmlChar*>("infNFe"),
                                       reinterpret_cast<const xmlChar*>("http://www.portalfiscal.inf.br/nfe"));
        xmlAttrPtr id = inf ? xmlHasProp(inf, kId) : nullptr;
        if (!id) {
            state.SkipWithError("no infNFe with an Id");
            xmlFreeDoc(doc);
            break;
        }
        xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
        xmlAddID(nullptr, doc, valor, id);
        const std::string uri = std::string("#") + reinterpret_cast<const char*>(valor);
        xmlFree(valor);
        xmlNodePtr sig = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
        xmlAddChild(inf->parent, sig);
        xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, nullptr,
                                                         reinterpret_cast<const xmlChar*>(uri.c_str()), nullptr);
        xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
        xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
        ctx->signKey = xmlSecKeyDuplicate(chave);
        if (xmlSecDSigCtxSign(ctx, sig) < 0) state.SkipWithError("xmlsec did not sign");
        xmlSecDSigCtxDestroy(ctx);
        xmlNodePtr x509 = xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr));
        xmlNodeSetContent(xmlSecTmplX509DataAddCertificate(x509), reinterpret_cast<const xmlChar*>(certificado.constData()));
        xmlChar* saida = nullptr;
        int tamanho = 0;
        xmlDocDumpMemory(doc, &saida, &tamanho);
        benchmark::DoNotOptimize(saida);
        xmlFree(saida);
        xmlFreeDoc(doc);
    }
    xmlSecKeyDestroy(chave);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ambientes.clear();
    return 0;
}
