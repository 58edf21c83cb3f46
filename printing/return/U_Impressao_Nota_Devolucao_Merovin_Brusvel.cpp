// The Merovin plant Brusvel's return form: the Tresova form's twin one row higher, without
// the ICMS substitution values and without the second block of item lines.
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/return/ImpressaoNotaDevolucao.h"

namespace {

TLayoutNotaDevolucao LayoutBrusvel()
{
    TLayoutNotaDevolucao l;
    l.linhas = 96;
    l.colunas = 150;
    l.marca = {2, 85};
    l.numeros = {{{2, 120}, expandido}, {{66, 118}, expandido}};
    l.naturezaDescricao = {7, 5};
    l.naturezaCodigo = {7, 47};
    l.razao = {10, 5};
    l.documento = {11, 88};
    l.emissao = {11, 123};
    l.endereco = {12, 5};
    l.bairro = {13, 81};
    l.cep = {13, 103};
    l.entrada = {13, 123};
    l.cidade = {14, 5};
    l.fone = {15, 61};
    l.uf = {15, 81};
    l.inscricao = {15, 92};
    l.hora = {15, 123};
    l.primeiraLinhaItens = 21;
    l.quantidade = 72;
    l.situacao = 83;
    l.unidade = 87;
    l.peso = 91;
    l.unitario = 100;
    l.total = 118;
    l.aliquota = 133;
    l.linhaTotais1 = 39;
    l.linhaTotais2 = 41;
    l.substituicao = false;
    l.transportadora = {44, 5};
    l.tipoFrete = {45, 89};
    l.placa = {45, 91};
    l.cnpjTransportadora = {45, 120};
    l.enderecoTransportadora = {46, 5};
    l.cidadeTransportadora = {47, 74};
    l.ufTransportadora = {47, 102};
    l.inscricaoTransportadora = {47, 120};
    l.volumes = {48, 11};
    l.especie = {48, 32};
    l.pesoBruto = {49, 100};
    l.pesoLiquido = {49, 120};
    l.linhaReferencias = 51;
    l.ultimaLinhaReferencias = 60;
    return l;
}

} // namespace

void ConfiguraDevolucaoBrusvel(TEdicaoNotaDevolucao& e)
{
    // The tag goes after the property query's first keyword too, and in the status block
    // after BEGIN only.
    e.etiqueta = QStringLiteral("/*PRG#7920*/");
    e.propriedadeEtiquetada = true;
    e.etiquetaBloco = TEdicaoNotaDevolucao::TEtiquetaBloco::inicio;
    e.colunas.substituicao = false;
}

void ImpressaoNotaDevolucaoLayoutMerovinBrusvle(TComponent* owner, TRDprint* impressora)
{
    static const TLayoutNotaDevolucao layout = LayoutBrusvel();
    TEdicaoNotaDevolucao e(owner, impressora, layout);
    ConfiguraDevolucaoBrusvel(e);
    e.Executa();
}
