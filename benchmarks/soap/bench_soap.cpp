// Decoding a reply of about 1 MB (an envelope holding 2,500 people with their bank
// accounts, dates and enumerations) into the generated records, against a raw libxml2
// parse of the same bytes with every field read out of its tree as text. Both start from
// the bytes in memory; the decoder finds the envelope, Body, wrapper and result and builds
// the whole record tree.
#include "benchmarks/soap/SoapTeste.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

namespace {

constexpr int kPeople = 2500;

QByteArray MakeReply()
{
    QByteArray items;
    items.reserve(1 << 20);
    for (int i = 0; i < kPeople; ++i) {
        items += "<c:Pessoa><c:CPFCNPJ>" + QByteArray::number(10000000000LL + i) + "</c:CPFCNPJ><c:DadosBancarios>";
        for (int k = 0; k < 2; ++k)
            items += "<c:DadosBancarios><c:Agencia>" + QByteArray::number(1000 + k) +
                     "</c:Agencia><c:Titular><c:CPFCNPJ>98765432100</c:CPFCNPJ><c:Tipo>Fisica</c:Tipo></c:Titular>"
                     "</c:DadosBancarios>";
        items += "</c:DadosBancarios><c:Nascimento>1980-02-29T08:15:00-03:00</c:Nascimento><c:Tipo>Juridica</c:Tipo></c:Pessoa>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body><ListarResponse xmlns=\"http://tempuri.org/\"><ListarResult "
           "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\" "
           "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\">"
           "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Sucesso</a:Mensagem><a:Objeto>"
           "<b:Decimal>752.6400000000</b:Decimal><b:Pessoas>" +
           items + "</b:Pessoas><b:Texto>fim</b:Texto></a:Objeto><a:Status>true</a:Status></ListarResult>"
                   "</ListarResponse></s:Body></s:Envelope>";
}

const QByteArray& Reply()
{
    static const QByteArray r = MakeReply();
    return r;
}

void BM_SoapDecodeReplyIntoRecords(benchmark::State& state)
{
    SoapTeste::RegisterTypes();
    const auto* intf = InvRegistry().Find(QStringLiteral("ICargaTeste"));
    if (!intf) std::abort();
    const QByteArray& body = Reply();
    for (auto _ : state) {
        TSoapReply reply = THTTPRIO::DecodeReply(*intf, QStringLiteral("Listar"), body, QStringLiteral("text/xml; charset=utf-8"), 200);
        TBox<SoapTeste::RetornoOfTodos2> r = reply.Result<TBox<SoapTeste::RetornoOfTodos2>>();
        if (!r || !r->Get_Objeto() || r->Get_Objeto()->Get_Pessoas().size() != size_t(kPeople)) std::abort();
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(BM_SoapDecodeReplyIntoRecords)->Unit(benchmark::kMillisecond);

// Every leaf element's text made a string, as the records hold each field.
void ReadLeaves(xmlNode* node, QStringList& out)
{
    for (xmlNode* c = node->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        bool leaf = true;
        for (xmlNode* g = c->children; g; g = g->next)
            if (g->type == XML_ELEMENT_NODE) leaf = false;
        if (leaf) {
            xmlChar* text = xmlNodeGetContent(c);
            out.append(QString::fromUtf8(reinterpret_cast<const char*>(text)));
            xmlFree(text);
        } else {
            ReadLeaves(c, out);
        }
    }
}

void BM_RawLibxml2ParseAndRead(benchmark::State& state)
{
    // The floor does the same work with libxml2 alone: the bytes parsed and every field
    // read out of the tree as text.
    const QByteArray& body = Reply();
    for (auto _ : state) {
        xmlDoc* doc = xmlReadMemory(body.constData(), int(body.size()), "reply.xml", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!doc) std::abort();
        QStringList fields;
        ReadLeaves(reinterpret_cast<xmlNode*>(doc), fields);
        if (fields.size() < kPeople * 5) std::abort();
        benchmark::DoNotOptimize(fields);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(BM_RawLibxml2ParseAndRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
