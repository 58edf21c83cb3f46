// The AmbrethCP return form: 66 lines of 166 columns, the Ambreth form moved down the page,
// numbered from the company's highest series-6 invoice number. Company 6's pages: 14 rows
// on a return's first form from row 25 (a full one carries out on row 39, where the
// authorisation text follows it), 13 on a continued one after its carried-in line on row 22.
#include "printing/return/DevolucaoContinuada.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

namespace {

TFormaDevolucaoContinuada FormaDevolucaoAmbrethCP()
{
    TFormaDevolucaoContinuada f = FormaDevolucaoEmpresa6();
    TLayoutNotaDevolucao& l = f.l;
    l.colunas = 166;
    f.itens = {true, false, false};
    f.numeracao = TEdicaoNotaDevolucao::TNumeracao::serie6;
    // The number is drawn for a return not yet printed and the mark written for the same
    // return: both by the return's own status, the one the mark sets, so a reprint never
    // overwrites the series-6 number recorded for its first form with the entry number.
    f.campoSituacao = f.campoMarca = "SITUACAO_DEVOLUCAO";
    l.marca = {8, 102};
    l.naturezaDescricao = {14, 2}, l.naturezaCodigo = {14, 49};
    l.razao = {17, 2}, l.documento = {17, 104}, l.emissao = {17, 148};
    l.endereco = {19, 4}, l.bairro = {19, 79}, l.cep = {19, 124}, l.entrada = {19, 148};
    l.cidade = {21, 4}, l.fone = {21, 66}, l.uf = {21, 95}, l.inscricao = {21, 106};
    l.codigo = 2, l.descricao = 12, l.peso = 72, l.larguraPeso = 12, l.situacao = 88, l.unidade = 94, l.quantidade = 99;
    l.unitario = 119, l.total = 145, l.aliquota = 156, l.formatoAliquota = QStringLiteral("#0.0"), l.aliquotaIpi = 0, l.valorIpi = 0;
    l.linhaTotais1 = 42, l.linhaTotais2 = 44;
    l.transportadora = {47, 2}, l.tipoFrete = {47, 98}, l.placa = {47, 102}, l.cnpjTransportadora = {47, 128};
    l.enderecoTransportadora = {49, 2}, l.cidadeTransportadora = {49, 82}, l.ufTransportadora = {49, 120};
    l.inscricaoTransportadora = {49, 128};
    l.volumes = {51, 12}, l.especie = {51, 20};
    f.folhas.linhaInicial = 24;
    f.folhas.linhaInicialSeguinte = 21;
    f.marca = {51, 50};
    f.autorizacao = {39, 12};
    f.anuladas = CaixasAnuladasDevolucao(42, 44, 47, 2, 98, 102, 82, 120, 12, 20, 116, 142);
    f.folha = {52, 2};
    f.numeroRodape = {63, 144};
    return f;
}

} // namespace

void ImpressaoNotaDevolucaoAmbrethCP(TComponent* owner, TRDprint* impressora)
{
    static const TFormaDevolucaoContinuada forma = FormaDevolucaoAmbrethCP();
    ImprimeDevolucaoContinuada(owner, impressora, forma);
}
