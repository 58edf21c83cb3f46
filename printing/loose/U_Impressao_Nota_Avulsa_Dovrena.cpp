// The Dovrena firm's loose-invoice form: 66 lines of 160 columns at six lines per inch,
// printed through the print manager; the invoice's own number, the instalments as one
// flowing text, one row per item with the description whole, at most 13 item lines; no
// additional-data box, tax lines, classifications or stub.
#include "printing/loose/EdicaoNotaAvulsa.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

namespace {

TLayoutNotaAvulsa LayoutDovrena()
{
    TLayoutNotaAvulsa l;
    l.pagina = {66, 160, Seis, S20cpp, true};
    l.pagina.selecaoAntes = true; // the invoices read before the job opens
    l.horaSaida = false;
    l.substituicao = false;
    l.marca = {4, 96};
    l.numeros = {{{4, 128}, comp12}};
    l.naturezaDescricao = {9, 1}, l.naturezaCodigo = {9, 52};
    l.nome = {12, 1}, l.documento = {12, 96}, l.emissao = {12, 138};
    l.endereco = {14, 1}, l.bairro = {14, 83}, l.cep = {14, 111}, l.saida = {14, 138};
    l.cidade = {16, 1}, l.fone = {16, 68}, l.uf = {16, 89}, l.inscricao = {16, 96};
    l.parcelasCorridas = true;
    l.linhaParcelas = 18, l.margemParcelas = 146;
    l.primeiraLinhaItens = 22;
    l.codigo = 1, l.larguraCodigo = 5, l.descricao = 9, l.descricaoInteira = true, l.classificacao = 76;
    l.quantidade = 0, l.situacao = 84, l.unidade = 93, l.peso = 97, l.unitario = 108, l.larguraUnitario = 10, l.total = 127,
    l.icms = 145;
    l.unidadeDoItem = true;
    l.larguraObservacao = 150, l.larguraObservacaoIcms = 143, l.colunaObservacao = 9, l.colunaObservacaoSeguinte = 9;
    l.limiarLinhaEmBranco = 12, l.colunaFrete = 11, l.limite = 13;
    l.linhaTotais1 = 41, l.linhaTotais2 = 43;
    l.colunasTotais[0] = 19, l.colunasTotais[1] = 50, l.colunasTotais[2] = 85, l.colunasTotais[3] = 115, l.colunasTotais[4] = 140;
    l.transportadora = {46, 2}, l.tipoFrete = {46, 73}, l.placa = {46, 79}, l.cnpjTransportadora = {46, 105};
    l.enderecoTransportadora = {48, 2}, l.cidadeTransportadora = {48, 70}, l.ufTransportadora = {48, 97};
    l.inscricaoTransportadora = {48, 105};
    l.volumes = {50, 11}, l.especie = {50, 20}, l.pesoBruto = {50, 105}, l.pesoLiquido = {50, 138};
    l.formatoPeso = QStringLiteral("###.000");
    return l;
}

} // namespace

void ImpressaoNotaAvulsaDovrena(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaAvulsa layout = LayoutDovrena();
    TEdicaoNotaAvulsa e(owner, impressora, layout);
    // The frame's standard form: this layout has no box, tax lines or classifications.
    e.Executa();
}
