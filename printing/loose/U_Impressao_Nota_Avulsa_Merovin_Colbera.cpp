// The Merovin plant Colbera's continuous loose-invoice form: the total in words and six
// instalments from row 19, 25 body lines a form from row 27, no IPI rate on the items,
// company 9's producing firm of its own, the tax lines from row 69 and the
// classifications one a row below them, the form number once more at (69, 108).
#include "printing/loose/AvulsaContinuo.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include <algorithm>

namespace {

TFormaAvulsaContinua FormaMerovinColbera()
{
    TFormaAvulsaContinua f;
    TLayoutNotaAvulsa& l = f.l;
    l.entidadeExterna = true;
    f.linhaCabecalho = 26;
    l.marca = {2, 102};
    l.numeros = {{{3, 147}, comp12}, {{83, 147}, comp12}};
    l.naturezaDescricao = {9, 3}, l.naturezaCodigo = {9, 55};
    l.nome = {12, 3}, l.documento = {12, 104}, l.emissao = {12, 150};
    l.endereco = {14, 3}, l.bairro = {14, 90}, l.cep = {14, 119}, l.saida = {14, 150};
    l.cidade = {16, 3}, l.fone = {16, 66}, l.uf = {16, 95}, l.inscricao = {16, 103}, l.hora = {16, 150};
    f.linhaExtenso = 18;
    f.linhaParcelas = 19, f.parcelas = 6;
    f.cIpi = 0;
    f.linhaTotais1 = 52, f.linhaTotais2 = 54;
    l.transportadora = {58, 3}, l.tipoFrete = {58, 99}, l.placa = {58, 107}, l.cnpjTransportadora = {58, 133};
    l.enderecoTransportadora = {60, 3}, l.cidadeTransportadora = {60, 96}, l.ufTransportadora = {60, 127};
    l.inscricaoTransportadora = {60, 130};
    l.volumes = {62, 11}, l.especie = {62, 23}, l.pesoBruto = {62, 125}, l.pesoLiquido = {62, 149};
    f.produtor = {64, 3};
    f.produtorEmpresa9 = true;
    f.adicionais = {66, 3};
    f.linhaTributos = 69;
    const int tr[5] = {3, 12, 26, 46, 65};
    std::copy(tr, tr + 5, f.colunasTributos);
    f.linhaClassificacoes = 71, f.porLinha = 1;
    f.colunasClassificacao[0] = 3;
    f.linhaCanhoto = 84;
    f.numeroFinal = {69, 108};
    f.riscadas = {{52, 19, "********"}, {52, 50, "********"}, {52, 85, "********"}, {52, 115, "********"}, {52, 145, "********"},
                  {54, 19, "********"}, {54, 50, "********"}, {54, 85, "********"}, {54, 115, "********"}, {54, 145, "********"},
                  {58, 3, "********"},  {58, 99, "*"},        {58, 107, "********"}, {58, 133, "********"}, {60, 3, "********"},
                  {60, 96, "********"}, {60, 126, "**"},      {60, 133, "********"}, {62, 11, "********"},  {62, 23, "********"},
                  {62, 125, "********"}, {62, 149, "********"}};
    return f;
}

} // namespace

void ImpressaoNotaAvulsaMerovinColbera(TComponent* owner, TRDprint* impressora)
{
    static const TFormaAvulsaContinua forma = FormaMerovinColbera();
    ImprimeAvulsaContinua(owner, impressora, forma);
}
