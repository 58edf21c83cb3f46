// The Ulmatro firm's Yelkona plant loose-invoice form, 88 lines of 165 columns at 8 lines
// per inch, each invoice with its own number: the total in words from row 19, the titles
// beside it, 32 body lines on the first form and 31 on a continued one, the producer line,
// the additional remarks and the receipt stub; no tax lines or classifications.
#include "printing/loose/AvulsaContinuo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include <algorithm>

namespace {

TFormaAvulsaContinua FormaUlmatroYelkona()
{
    TFormaAvulsaContinua f;
    TLayoutNotaAvulsa& l = f.l;
    f.plantasMerovin = false;
    f.linhaCabecalho = 23;
    f.limite = 32;
    l.marca = {3, 107};
    l.numeros = {{{3, 147}, TFonte{negrito, comp12}}, {{83, 147}, comp12}};
    l.naturezaDescricao = {9, 1}, l.naturezaCodigo = {9, 62};
    l.nome = {12, 1}, l.documento = {12, 112}, l.emissao = {12, 142};
    l.endereco = {14, 1}, l.bairro = {14, 83}, l.cep = {14, 120}, l.saida = {14, 142};
    l.cidade = {16, 1}, l.fone = {16, 72}, l.uf = {16, 101}, l.inscricao = {16, 107}, l.hora = {16, 142};
    f.linhaExtenso = 18;
    f.extensoMaiusculo = true;
    // A seventh title would share row 24 with the first body line.
    f.linhaParcelas = 18, f.parcelas = 6;
    f.cCodigo = 1, f.cDescricao = 10, f.cClassificacao = 66, f.cSituacao = 73, f.cUnidade = 79, f.cQuantidade = 85, f.cPeso = 0;
    f.cUnitario = 104, f.cTotal = 136, f.cIcms = 150, f.cIpi = 157;
    f.formatoQuantidade = QStringLiteral("000#.###");
    f.colunaCorpo = 7, f.colunaIcms = 11, f.colunaFrete = 11;
    f.linhaTotais1 = 59, f.linhaTotais2 = 61;
    const int t[5] = {17, 50, 82, 115, 150};
    std::copy(t, t + 5, f.colunasTotais1);
    std::copy(t, t + 5, f.colunasTotais2);
    l.transportadora = {64, 3}, l.tipoFrete = {64, 101}, l.placa = {64, 107}, l.cnpjTransportadora = {64, 135};
    l.enderecoTransportadora = {66, 3}, l.cidadeTransportadora = {66, 76}, l.ufTransportadora = {66, 129};
    l.inscricaoTransportadora = {66, 135};
    l.volumes = {68, 5}, l.especie = {68, 27}, l.pesoBruto = {68, 123}, l.pesoLiquido = {68, 150};
    f.produtor = {71, 3};
    f.produtorMerovin = false;
    f.adicionais = {72, 3};
    f.linhaTributos = 0;
    f.linhaClassificacoes = 0;
    f.linhaCanhoto = 83, f.colunaCliente = 35, f.colunaTotal = 100;
    f.riscadas = {{59, 17, "********"}, {59, 50, "********"}, {59, 82, "********"}, {59, 115, "********"}, {59, 150, "********"},
                  {61, 17, "********"}, {61, 50, "********"}, {61, 82, "********"}, {61, 115, "********"}, {61, 150, "********"},
                  {64, 3, "********"},  {64, 101, "*"},       {64, 107, "********"}, {64, 135, "********"}, {66, 3, "********"},
                  {66, 76, "********"}, {66, 129, "**"},      {66, 135, "********"}, {68, 5, "********"},   {68, 27, "********"},
                  {68, 125, "********"}, {68, 150, "********"}};
    return f;
}

} // namespace

void ImpressaoNotaAvulsaUlmatroYelkona(TComponent* owner, TRDprint* impressora)
{
    static const TFormaAvulsaContinua forma = FormaUlmatroYelkona();
    ImprimeAvulsaContinua(owner, impressora, forma);
}
