// The Dovrena firm's return form: 66 lines of 160 columns at six lines per inch, printed
// through the print manager; the incoming invoice's own number, at most 13 item lines, no
// returned-invoice block. The form is the one the Dovrena loose invoices print on: its
// insurance cell is at column 50 and its expenses cell at column 85 of the second totals
// row, so the expenses never print over the insurance "0,00".
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

namespace {

TLayoutNotaDevolucao LayoutDovrena()
{
    TLayoutNotaDevolucao l;
    l.linhas = 66, l.colunas = 160, l.lpp = Seis, l.fonte = S20cpp, l.gerenciador = true;
    l.marca = {4, 96};
    l.numeros = {{{4, 128}, expandido}};
    l.naturezaDescricao = {9, 1}, l.naturezaCodigo = {9, 52}, l.fonteNatureza = comp17;
    l.razao = {12, 1}, l.documento = {12, 96}, l.emissao = {12, 138};
    l.endereco = {14, 1}, l.bairro = {14, 83}, l.cep = {14, 111}, l.entrada = {14, 138};
    l.cidade = {16, 1}, l.fone = {16, 68}, l.uf = {16, 89}, l.inscricao = {16, 96};
    l.primeiraLinhaItens = 22;
    l.codigo = 1, l.larguraCodigo = 5, l.descricao = 9, l.quantidade = 0, l.classificacao = 76, l.situacao = 84, l.unidade = 93;
    l.peso = 97, l.larguraPeso = 7, l.unitario = 108, l.total = 127, l.larguraValor = 10, l.aliquota = 145;
    l.descontoDescricao = 11, l.descontoValor = 135;
    l.colunaTextoLinhas = 8;
    l.larguraObservacoes = 141, l.colunaObservacoes = 11;
    l.limite = 13;
    l.linhaTotais1 = 41, l.linhaTotais2 = 43;
    const int t[5] = {19, 50, 85, 115, 140};
    for (int i = 0; i < 5; ++i) l.colunasTotais1[i] = l.colunasTotais2[i] = t[i];
    l.substituicao = false;
    l.transportadora = {46, 2}, l.tipoFrete = {46, 73}, l.placa = {46, 79}, l.cnpjTransportadora = {46, 105};
    l.enderecoTransportadora = {48, 2}, l.cidadeTransportadora = {48, 70}, l.ufTransportadora = {48, 97};
    l.inscricaoTransportadora = {48, 105};
    l.volumes = {50, 11}, l.especie = {50, 20}, l.pesoBruto = {50, 105}, l.pesoLiquido = {50, 138};
    l.linhaReferencias = 0;
    return l;
}

} // namespace

void ImpressaoNotaDevolucaoDovrena(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutDovrena();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    e.colunas = {false, false, false};
    e.Executa();
}
