// The AmbrethCP loose-invoice form: the Ambreth form moved down the page, 10 lines a form,
// every row a product row, whatever the selection's companies.
#include "printing/loose/AvulsaContinuada.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"

namespace {

// Derives the form in layers: the Ambreth form, itself made from company 6's, is copied and then
// overridden, and the continued-form run prints the result. A setting not named here is inherited,
// so a change to the Ambreth form can move this one too.
TFormaContinuada FormaAmbrethCP()
{
    TFormaContinuada f = FormaAmbreth();
    TLayoutNotaAvulsa& l = f.l;
    f.etiqueta.clear();
    l.pagina.setup = false;
    l.tipoItem = false;
    l.numeros = {{{4, 144}, comp12}};
    l.marca = {8, 102};
    l.naturezaDescricao = {14, 2}, l.naturezaCodigo = {14, 49};
    l.nome = {17, 2}, l.documento = {17, 104}, l.emissao = {17, 148};
    l.endereco = {19, 4}, l.bairro = {19, 79}, l.bairroSeguinte = {19, 90}, l.cep = {19, 124}, l.saida = {19, 148};
    l.cidade = {21, 4}, l.fone = {21, 66}, l.uf = {21, 95}, l.inscricao = {21, 106};
    l.linhaTotais1 = 42, l.linhaTotais2 = 44;
    // Adds to the inherited rows instead of setting them, so it must run once and on the Ambreth
    // values: the carrier's name goes from 44 to 47, the address from 46 to 49, the gross weight
    // from 48 to 51.
    for (TPosicaoAvulsa* p : {&l.transportadora, &l.tipoFrete, &l.placa, &l.cnpjTransportadora, &l.enderecoTransportadora,
                              &l.cidadeTransportadora, &l.ufTransportadora, &l.inscricaoTransportadora, &l.volumes, &l.especie, &l.pesoBruto,
                              &l.pesoLiquido})
        p->linha += 3;
    l.linhaTributos = 53;
    l.linhaClassificacoes = 60;

    f.folhas.capacidade = 10;
    f.folhas.linhaInicial = 23;
    f.folhas.linhaInicialSeguinte = 24;
    f.cCodigo = 2, f.cDescricao = 12, f.cPeso = 72, f.cClassificacao = 83, f.cSituacao = 88, f.cUnidade = 94, f.cQuantidade = 99;
    f.cUnitario = 119, f.cTotal = 145, f.cIcms = 156, f.cIpi = 0, f.cValorIpi = 0;
    f.linhasDeTexto = false;
    f.linhaObservacoesIcms = 35;
    f.linhaCorpo = 38;
    f.linhaCabecalhoTributos = 53;
    f.linhaAposTributos = 59, f.linhaObservacoesSemTributos = 53;
    f.linhaCanhoto = 64;
    f.numeroRodape = {63, 144};
    // The 47 is the carrier row after the shift above; change both together.
    f.anuladas = CaixasAnuladas(47, 2, 98, 102, 82, 120, 20, 116, 142);
    return f;
}

} // namespace

void ImpressaoNotaAvulsaAmbrethCP(TComponent* owner, TRDprint* impressora)
{
    static const TFormaContinuada forma = FormaAmbrethCP();
    ImprimeContinuada(owner, impressora, forma);
}
