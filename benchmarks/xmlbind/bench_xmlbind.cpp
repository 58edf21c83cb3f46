// Reading a 198- and a 990-item processed NF-e, of layout 4.00 and of layout 3.10,
// through its binding, against a raw libxml2 parse and walk of the same file. Both load
// the file and read, for every item, the product values and the ICMS group that the
// purchase import reads. A processed CT-e 2.00 carrying 198 and 990 NF-e is read the same
// way: for every carried NF-e its key, PIN and expected date.
#include "xml/cte/procCTe_v200.h"
#include "xml/nfe200_310/procNFe_v310.h"
#include "xml/nfe400/procNFe_v400.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <malloc.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cstring>
#include <map>

namespace {

const char* const kProdTags[] = {"cProd", "xProd", "NCM", "CFOP", "uCom", "qCom", "vUnCom", "vProd", "vDesc"};
const char* const kIcmsTags[] = {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS"};

// The layout is 400 or 310: the same note under its version's attributes.
QString MakeDocument(int layout, int itens) {
    const QString versao = layout == 310 ? QStringLiteral("3.10") : QStringLiteral("4.00");
    QString s;
    s.reserve(itens * 1400);
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%1\">\n<NFe>\n"
                        "<infNFe versao=\"%1\" Id=\"NFe35190901234567000189550010000012341000012346\">\n"
                        "<ide><cUF>35</cUF><mod>55</mod><serie>1</serie><nNF>1234</nNF><dhEmi>2019-09-02T09:17:35-03:00</dhEmi></ide>\n"
                        "<emit><CNPJ>01234567000189</CNPJ><xNome>FRIGORIFICO MODELO LTDA</xNome></emit>\n"
                        "<dest><CNPJ>09876543000110</CNPJ><xNome>DISTRIBUIDORA EXEMPLO S.A.</xNome></dest>\n")
             .arg(versao);
    for (int i = 1; i <= itens; ++i) {
        s += QStringLiteral(
                 "<det nItem=\"%1\">\n  <prod>\n    <cProd>%2</cProd>\n    <cEAN>SEM GTIN</cEAN>\n"
                 "    <xProd>CORTE BOVINO RESFRIADO %1</xProd>\n    <NCM>02013000</NCM>\n    <CFOP>5101</CFOP>\n"
                 "    <uCom>KG</uCom>\n    <qCom>%3.0000</qCom>\n    <vUnCom>752.6400000000</vUnCom>\n    <vProd>%4.92</vProd>\n"
                 "    <cEANTrib>SEM GTIN</cEANTrib>\n    <uTrib>KG</uTrib>\n    <qTrib>%3.0000</qTrib>\n"
                 "    <vUnTrib>752.6400000000</vUnTrib>\n    <vDesc>0.00</vDesc>\n    <indTot>1</indTot>\n  </prod>\n"
                 "  <imposto>\n    <vTotTrib>10.00</vTotTrib>\n    <ICMS>\n      <ICMS00>\n        <orig>0</orig>\n"
                 "        <CST>00</CST>\n        <modBC>3</modBC>\n        <vBC>%4.92</vBC>\n        <pICMS>12.00</pICMS>\n"
                 "        <vICMS>270.95</vICMS>\n      </ICMS00>\n    </ICMS>\n"
                 "    <IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>\n"
                 "    <PIS><PISNT><CST>07</CST></PISNT></PIS>\n    <COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>\n"
                 "  </imposto>\n</det>\n")
                 .arg(i).arg(i, 6, 10, QLatin1Char('0')).arg(i % 50 + 1).arg(i * 3);
    }
    s += QStringLiteral("<total><ICMSTot><vNF>1000.00</vNF></ICMSTot></total>\n"
                        "<transp><modFrete>0</modFrete></transp>\n</infNFe>\n</NFe>\n"
                        "<protNFe versao=\"%1\"><infProt><cStat>100</cStat><nProt>135190000012345</nProt></infProt></protNFe>\n"
                        "</nfeProc>\n")
             .arg(versao);
    return s;
}

// Each file written once, outside the clock.
const QString& DocumentFile(int layout, int items) {
    static std::map<std::pair<int, int>, QString> paths;
    QString& p = paths[{layout, items}];
    if (p.isEmpty()) {
        p = QDir::temp().filePath(QStringLiteral("bench_xmlbind_nfe%1_%2.xml").arg(layout).arg(items));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(MakeDocument(layout, items).toUtf8());
    }
    return p;
}

xmlNodePtr Child(xmlNodePtr parent, const char* name) {
    for (xmlNodePtr c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), name) == 0) return c;
    return nullptr;
}

size_t TextLength(xmlNodePtr e) {
    return e && e->children && e->children->content ? std::strlen(reinterpret_cast<const char*>(e->children->content)) : 0;
}

// The raw walk over a parsed document; returns the number of items.
int RawWalk(xmlDocPtr doc, size_t& total) {
    xmlNodePtr inf = Child(Child(xmlDocGetRootElement(doc), "NFe"), "infNFe");
    int items = 0;
    for (xmlNodePtr det = inf->children; det; det = det->next) {
        if (det->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(det->name), "det") != 0) continue;
        ++items;
        xmlNodePtr prod = Child(det, "prod");
        for (const char* tag : kProdTags) total += TextLength(Child(prod, tag));
        xmlNodePtr icms = Child(Child(Child(det, "imposto"), "ICMS"), "ICMS00");
        for (const char* tag : kIcmsTags) total += TextLength(Child(icms, tag));
    }
    return items;
}

// The file read whole, then parsed from memory: the way the binding's document loads,
// and the fastest plain libxml2 route. This is the baseline of the comparison.
void BM_RawLibxml2ReadMemoryAndWalk(benchmark::State& state) {
    const int itens = int(state.range(1));
    const QString path = DocumentFile(int(state.range(0)), itens);
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        const QByteArray bytes = f.readAll();
        // A parser context of its own: with this libxml2, xmlReadMemory on a large
        // buffer is several times slower than a context read of the same bytes.
        xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
        xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), bytes.size(), nullptr, nullptr, XML_PARSE_NONET);
        size_t total = 0;
        if (RawWalk(doc, total) != itens) state.SkipWithError("wrong item count");
        benchmark::DoNotOptimize(total);
        xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
    }
    state.SetItemsProcessed(state.iterations() * itens);
}

// libxml2's own file reader.
void BM_RawLibxml2ParseAndWalk(benchmark::State& state) {
    const int itens = int(state.range(1));
    const QByteArray path = DocumentFile(int(state.range(0)), itens).toLocal8Bit();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET);
        size_t total = 0;
        const int items = RawWalk(doc, total);
        if (items != itens) state.SkipWithError("wrong item count");
        benchmark::DoNotOptimize(total);
        xmlFreeDoc(doc);
    }
    state.SetItemsProcessed(state.iterations() * itens);
}

// The binding of either layout: the same walk through its generated interfaces.
template <typename Documento>
void BindingLoadAndRead(benchmark::State& state, const int layout, Documento documento) {
    const int itens = int(state.range(0));
    const QString path = DocumentFile(layout, itens);
    for (auto _ : state) {
        TXMLDocument doc;
        doc.LoadFromFile(path);
        auto inf = documento(doc)->Get_NFe()->Get_infNFe();
        auto det = inf->Get_det();
        size_t total = 0;
        const int count = det->Count();
        for (int i = 0; i < count; ++i) {
            auto item = det->Get_Item(i);
            auto prod = item->Get_prod();
            total += prod->Get_cProd().size() + prod->Get_xProd().size() + prod->Get_NCM().size() + prod->Get_CFOP().size() +
                     prod->Get_uCom().size() + prod->Get_qCom().size() + prod->Get_vUnCom().size() + prod->Get_vProd().size() +
                     prod->Get_vDesc().size();
            auto icms = item->Get_imposto()->Get_ICMS()->Get_ICMS00();
            total += icms->Get_orig().size() + icms->Get_CST().size() + icms->Get_modBC().size() + icms->Get_vBC().size() +
                     icms->Get_pICMS().size() + icms->Get_vICMS().size();
        }
        if (count != itens) state.SkipWithError("wrong item count");
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * itens);
}

void BM_BindingLoadAndRead(benchmark::State& state) {
    BindingLoadAndRead(state, 400, [](TXMLDocument& d) { return procNFe_v400::GetNfeProcDocumentV400(d); });
}

void BM_Binding310LoadAndRead(benchmark::State& state) {
    BindingLoadAndRead(state, 310, [](TXMLDocument& d) { return procNFe_v310::GetNfeProcDocumentV310(d); });
}

// A processed CT-e 2.00 whose normal body carries `notas` NF-e.
const QString& CteFile(int notas) {
    static std::map<int, QString> paths;
    QString& p = paths[notas];
    if (p.isEmpty()) {
        QString s = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">\n<CTe>\n"
            "<infCte versao=\"2.00\" Id=\"CTe35190901234567000189570010000012341000012346\">\n"
            "<ide><cUF>35</cUF><cCT>00001234</cCT><CFOP>5353</CFOP><natOp>FRETE</natOp><mod>57</mod><serie>1</serie>"
            "<nCT>1234</nCT><dhEmi>2019-09-02T09:17:35</dhEmi></ide>\n"
            "<emit><CNPJ>01234567000189</CNPJ><xNome>TRANSPORTADORA MODELO LTDA</xNome></emit>\n"
            "<vPrest><vTPrest>1500.00</vTPrest><vRec>1500.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>1500.00</vComp></Comp></vPrest>\n"
            "<infCTeNorm>\n<infCarga><vCarga>250000.00</vCarga><proPred>CARNE BOVINA</proPred></infCarga>\n<infDoc>\n");
        for (int i = 1; i <= notas; ++i)
            s += QStringLiteral("<infNFe><chave>3519090123456700018955001%1</chave><PIN>%2</PIN><dPrev>2019-09-05</dPrev></infNFe>\n")
                     .arg(i, 19, 10, QLatin1Char('0'))
                     .arg(100000 + i);
        s += QStringLiteral("</infDoc>\n</infCTeNorm>\n</infCte>\n</CTe>\n"
                            "<protCTe versao=\"2.00\"><infProt><cStat>100</cStat><nProt>135190000012345</nProt></infProt></protCTe>\n"
                            "</cteProc>\n");
        p = QDir::temp().filePath(QStringLiteral("bench_xmlbind_cte200_%1.xml").arg(notas));
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(s.toUtf8());
    }
    return p;
}

void BM_RawLibxml2ParseAndWalkCte(benchmark::State& state) {
    const int notas = int(state.range(0));
    const QByteArray path = CteFile(notas).toLocal8Bit();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET);
        xmlNodePtr infDoc = Child(Child(Child(Child(xmlDocGetRootElement(doc), "CTe"), "infCte"), "infCTeNorm"), "infDoc");
        size_t total = 0;
        int lidas = 0;
        for (xmlNodePtr n = infDoc->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(n->name), "infNFe") != 0) continue;
            ++lidas;
            total += TextLength(Child(n, "chave")) + TextLength(Child(n, "PIN")) + TextLength(Child(n, "dPrev"));
        }
        if (lidas != notas) state.SkipWithError("wrong note count");
        benchmark::DoNotOptimize(total);
        xmlFreeDoc(doc);
    }
    state.SetItemsProcessed(state.iterations() * notas);
}

void BM_BindingCteLoadAndRead(benchmark::State& state) {
    const int notas = int(state.range(0));
    const QString path = CteFile(notas);
    for (auto _ : state) {
        TXMLDocument doc;
        doc.LoadFromFile(path);
        auto lista = procCTe_v200::GetCteProcDocumentV200(doc)->Get_CTe()->Get_infCte()->Get_infCTeNorm()->Get_infDoc()->Get_infNFe();
        size_t total = 0;
        const int count = lista->Count();
        for (int i = 0; i < count; ++i) {
            auto nfe = lista->Get_Item(i);
            total += nfe->Get_chave().size() + nfe->Get_PIN().size() + nfe->Get_dPrev().size();
        }
        if (count != notas) state.SkipWithError("wrong note count");
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * notas);
}

}  // namespace

// The raw walks take the layout and the number of items; the bindings the number of items.
BENCHMARK(BM_RawLibxml2ParseAndWalk)->Unit(benchmark::kMillisecond)->Args({400, 198})->Args({400, 990})->Args({310, 198})->Args({310, 990});
BENCHMARK(BM_RawLibxml2ReadMemoryAndWalk)->Unit(benchmark::kMillisecond)->Args({400, 198})->Args({400, 990})->Args({310, 198})->Args({310, 990});
BENCHMARK(BM_BindingLoadAndRead)->Unit(benchmark::kMillisecond)->Arg(198)->Arg(990);
BENCHMARK(BM_Binding310LoadAndRead)->Unit(benchmark::kMillisecond)->Arg(198)->Arg(990);
BENCHMARK(BM_RawLibxml2ParseAndWalkCte)->Unit(benchmark::kMillisecond)->Arg(198)->Arg(990);
BENCHMARK(BM_BindingCteLoadAndRead)->Unit(benchmark::kMillisecond)->Arg(198)->Arg(990);
// The allocator keeps freed memory: otherwise every iteration hands the pages of the
// freed tree back to the system and pays page faults for them again, a cost of the
// machine and not of the parse or the binding, and one that swamps both on a busy host.
int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
