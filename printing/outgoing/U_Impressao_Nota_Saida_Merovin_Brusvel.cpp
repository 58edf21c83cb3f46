// The Merovin firm's Brusvel form: the Tresova form's size and rules with its own places,
// four titles, a body from row 21 that shares rows 39 and 40 with the tax rows, a fiscal
// price list whose later pairs are headed over their fourth entry (the form was laid out
// that way: the last write wins on the page), and a second block of one row.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "printing/outgoing/LayoutsMerovin.h"

namespace {

constexpr int kLimiteItensBrusvel = 20;

TLayoutItens ItensBrusvel()
{
    TLayoutItens l{.primeiraLinha = 21, .codigo = 6, .descricao = 16, .quantidade = 72, .situacao = 83, .unidade = 87,
        .peso = 91, .unitario = 100, .total = 118, .totalDescricao = 122, .descontoSuframa = 122, .aliquota = 133,
        .larguraDescricao = 40, .larguraOutraDescricao = 50, .omitePonto = false,
        .vendaPorUnidade = TLayoutItens::TVendaPorUnidade::quantidadeNoPeso};
    return l;
}

TLayoutAreaInferior AreaInferiorBrusvel()
{
    TLayoutAreaInferior l{.linhaCabecalhoResumo = 50, .colunasResumo = {54, 63, 76, 95, 111}, .linhaCabecalhoPauta = 60,
        .colunaPauta = 5, .colunaPrecoPauta = 14, .deslocPauta = 27, .linhaFinalPauta = 61, .linhaRetornoPauta = 57,
        .tituloResumo = false, .larguraObservacaoResumo = 18, .linhaNcm = 59, .colunasNcm = {54, 70, 86, 102}};
    return l;
}

void CabecalhoBrusvel(TEdicaoNotaSaida& e)
{
    e.Imp(2, 85, QStringLiteral("XX"));
    e.NumeroFormulario({2, 120}, expandido);
    e.NaturezaOperacao({7, 5}, 40, {7, 47});
    e.Destinatario({.nome = {10, 5}, .documento = {11, 88}, .emissao = {11, 123}, .endereco = {12, 5},
        .bairro = {13, 81}, .cep = {13, 103}, .saida = {13, 123}, .cidade = {14, 5}, .fone = {15, 61}, .uf = {15, 81},
        .inscricao = {15, 92}, .hora = {15, 123}});
}

void BlocosBrusvel(TEdicaoNotaSaida& e)
{
    e.TotaisTransporteEPedido({.linha1 = 39, .linha2 = 41, .colunas = {21, 46, 75, 101, 126}},
        {{45, 5}, {45, 89}, {45, 92}, {45, 120}, {46, 5}, {47, 74}, {47, 102}, {47, 120}, TFonte()},
        {.quantidade = {48, 11}, .especie = {48, 32}, .marca = {48, 52}, .bruto = {49, 100}, .liquido = {49, 120}},
        {50, 30});
}

void PreparaBrusvel(TEdicaoNotaSaida& e)
{
    e.Pagina({96, 150, Oito, S20cpp, true});
    e.Rotinas(TRotinasTextoNotaSaida{122, 16, 16});
    e.etiquetaNumeracao = QStringLiteral("7926");
    e.etiquetaConsultas = QStringLiteral("7926");
}

void ImprimeNotaBrusvel(TEdicaoNotaSaida& e)
{
    CabecalhoBrusvel(e);
    e.RenumeraEConfereLimite(kLimiteItensBrusvel, e.Valor("FRETE") > 0 ? 1 : 0);
    ParcelasMerovin(e, 4);
    e.AreaItens(ItensBrusvel());
    e.ObservacoesEClausulaFrete(16);
    BlocosBrusvel(e);
    e.ImprimeProdutorEmFatias({51, 5});
    const TLayoutAreaInferior l = AreaInferiorBrusvel();
    e.SuframaOuAreaInferior({55, 5}, l);
    e.ImprimeMotorista({61, 5}, 100);
    SegundoBlocoCabecalhoMerovin(e, 64);
    e.AtualizaNotaC();
}

} // namespace

void ImpressaoNotaSaidaLayoutMerovinBrusvel(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{122, 16, 16}, RegrasMerovin());
    PreparaBrusvel(e);
    e.ExecutaUmTrabalhoPorNota([&] { ImprimeNotaBrusvel(e); });
}
