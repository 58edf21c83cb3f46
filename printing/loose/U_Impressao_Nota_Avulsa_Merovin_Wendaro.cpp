// The Merovin plant Wendaro's continuous loose-invoice form: no total in words, four
// instalments from row 22, 24 body lines a form, no freight text in the body; the
// additional remarks, the tax lines and the classifications (one a row) from column 3,
// each below the one before.
#include "printing/loose/AvulsaContinuo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include <algorithm>

namespace {

// Fills one description of the form (rows, columns, fonts and void marks) and hands it to the
// shared continuous-form printer, which does the printing. The description is built on the first
// call and reused by later ones, so nothing that depends on an invoice or on the owner may go into
// it.
TFormaAvulsaContinua FormaMerovinWendaro()
{
    TFormaAvulsaContinua f;
    // A reference into f, so the positions set through l are part of the form that is returned; a
    // copy would lose them.
    TLayoutNotaAvulsa& l = f.l;
    l.entidadeExterna = true;
    f.limite = 24;
    l.numeros = {{{1, 147}, comp12}, {{81, 147}, comp12}};
    l.marca = {3, 104};
    l.naturezaDescricao = {9, 2}, l.naturezaCodigo = {9, 48};
    f.fonteNatureza = comp20;
    l.nome = {13, 3}, l.documento = {13, 104}, l.emissao = {13, 150};
    l.endereco = {16, 3}, l.bairro = {16, 90}, l.cep = {16, 119}, l.saida = {16, 150};
    l.cidade = {19, 3}, l.fone = {19, 66}, l.uf = {19, 95}, l.inscricao = {19, 103}, l.hora = {19, 150};
    f.linhaExtenso = 0;
    f.linhaParcelas = 22, f.parcelas = 4;
    f.colunasParcelas[0] = 22, f.colunasParcelas[1] = 34, f.colunasParcelas[2] = 63;
    f.cCodigo = 1, f.cDescricao = 10, f.cQuantidade = 53, f.cClassificacao = 64, f.cSituacao = 70, f.cUnidade = 75, f.cPeso = 79;
    f.cUnitario = 88, f.cTotal = 110, f.cIcms = 132, f.cIpi = 136;
    f.colunaCorpo = 7, f.colunaIcms = 10, f.colunaFrete = 0;
    f.linhaTotais1 = 53, f.linhaTotais2 = 56;
    const int t1[5] = {18, 45, 80, 110, 145}, t2[5] = {19, 45, 80, 110, 145};
    // Copies five entries, one for each total on the row, so the target needs room for five.
    std::copy(t1, t1 + 5, f.colunasTotais1);
    std::copy(t2, t2 + 5, f.colunasTotais2);
    l.transportadora = {60, 3}, l.tipoFrete = {60, 92}, l.placa = {60, 98}, l.cnpjTransportadora = {60, 133};
    l.enderecoTransportadora = {62, 3}, l.cidadeTransportadora = {62, 80}, l.ufTransportadora = {62, 119};
    l.inscricaoTransportadora = {62, 133};
    l.volumes = {65, 11}, l.especie = {65, 23}, l.pesoBruto = {65, 117}, l.pesoLiquido = {65, 145};
    f.produtor = {68, 3};
    f.adicionais = {70, 3};
    f.linhaTributos = 71;
    const int tr[5] = {3, 10, 26, 44, 60};
    std::copy(tr, tr + 5, f.colunasTributos);
    // With one classification a row only the first column entry is used, so the others stay unset.
    f.linhaClassificacoes = 73, f.porLinha = 1;
    f.colunasClassificacao[0] = 3;
    f.linhaCanhoto = 84, f.colunaCliente = 2, f.colunaTotal = 68;
    // Row, column and text of each void mark. The ten marks of rows 53 and 56 stand on the columns
    // of t1 and t2, but as separate literals: a total that moves needs its mark moved here too.
    f.riscadas = {{53, 18, "********"}, {53, 45, "********"}, {53, 80, "********"}, {53, 110, "********"}, {53, 145, "********"},
                  {56, 19, "********"}, {56, 45, "********"}, {56, 80, "********"}, {56, 110, "********"}, {56, 145, "********"},
                  {60, 2, "********"},  {60, 92, "*"},        {60, 98, "********"},  {60, 133, "********"}, {62, 3, "********"},
                  {62, 80, "********"}, {62, 119, "**"},      {62, 133, "********"}, {65, 5, "********"},   {65, 23, "********"},
                  {65, 117, "********"}, {65, 145, "********"}};
    return f;
}

} // namespace

void ImpressaoNotaAvulsaMerovinWendaro(TComponent* owner, TRDprint* impressora)
{
    static const TFormaAvulsaContinua forma = FormaMerovinWendaro();
    ImprimeAvulsaContinua(owner, impressora, forma);
}
