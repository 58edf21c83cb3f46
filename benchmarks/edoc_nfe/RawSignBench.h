#pragma once
// The floor of the TX2-to-signed-document benchmarks (NF-e, CT-e): the unsigned document
// parsed by libxml2, its information element (`informacoes`, in namespace `ns`)
// registered as the reference's target, the enveloped signature (C14N, RSA-SHA1, SHA-1
// digest) made by xmlsec, the certificate written into KeyInfo after it (as the path
// writes it) and the document serialised. The key is loaded once, outside the clock;
// xmlsec was set up by the path's own first signature.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include "tests/support/TestCerts.h"
#include <QtCore/QString>
#include <cstdlib>
#include <string>

// The A1 certificate of the run in the folder: a1.pfx, password "cert1234" (a1.crt, a1.key).
inline void CertificadoA1Bench(const QString& pasta)
{
    QString erro = TestCerts::RunOpenssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.crt", "-days",
                                                 "2", "-subj", "/CN=FRIGORIFICO TESTE S A:12345678000190"});
    if (erro.isEmpty())
        erro = TestCerts::RunOpenssl(pasta, {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx", "-passout", "pass:cert1234"});
    if (!erro.isEmpty()) std::abort();
}

inline void RawParseC14NSignBench(benchmark::State& state, const QString& semAssinatura, const QString& assinada, const QString& pfxArquivo,
                                  const char* senha, const char* informacoes, const char* ns)
{
    const QByteArray bytes = semAssinatura.toUtf8();
    const QByteArray pfx = pfxArquivo.toUtf8();
    xmlSecKeyPtr chave = xmlSecCryptoAppKeyLoad(pfx.constData(), xmlSecKeyDataFormatPkcs12, senha, nullptr, nullptr);
    if (!chave) {
        state.SkipWithError("the certificate did not load");
        return;
    }
    static const xmlChar kId[] = "Id";
    // The certificate as the signed document carries it, in base64 (taken once).
    const qsizetype de = assinada.indexOf(QLatin1String("<X509Certificate>")) + 17;
    const QByteArray certificado = assinada.mid(de, assinada.indexOf(QLatin1String("</X509Certificate>")) - de).toUtf8();
    const auto* nome = reinterpret_cast<const xmlChar*>(informacoes);
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "documento.xml", "UTF-8", XML_PARSE_NONET);
        xmlNodePtr inf = xmlSecFindNode(xmlDocGetRootElement(doc), nome, nullptr);
        if (!inf) inf = xmlSecFindNode(xmlDocGetRootElement(doc), nome, reinterpret_cast<const xmlChar*>(ns));
        xmlAttrPtr id = inf ? xmlHasProp(inf, kId) : nullptr;
        if (!id) {
            state.SkipWithError("no information element with an Id");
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
