// The Merovin edition: one configured name for every company of the firm. The company of
// the invoice on which the screen's list stands chooses the form of the whole selection:
// 4 the Tresova form, 5 the Brusvel form; any other prints on the firm's own form of 86
// lines by 160 columns, which writes the amount out in words beside the titles.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "printing/outgoing/LayoutsMerovin.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "shell/routines/Rotinas.h"

TEdicaoNotaSaida::TRegrasGravacao RegrasMerovin()
{
    TEdicaoNotaSaida::TRegrasGravacao r;
    r.numeraReimpressao = true;
    return r;
}

void DelegaFormularioMerovin(TF_Nota_Faturada*& tela)
{
    DelegaFormularioMerovin(tela, EmpresaDaNotaFocada(*tela));
}

void DelegaFormularioMerovin(TF_Nota_Faturada*& tela, double empresa)
{
    if (empresa != 4 && empresa != 5) return;
    if (empresa == 4)
        ImpressaoNotaSaidaLayoutMerovinTresova(tela);
    else
        ImpressaoNotaSaidaLayoutMerovinBrusvel(tela);
    // The caller's steps after the call were never run after the delegated forms.
    Abort();
}

void ExecutaEdicaoMerovin(TF_Nota_Faturada*& tela, TLayoutNotaMerovin propria)
{
    DelegaFormularioMerovin(tela);
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, RegrasMerovin());
    e.ExecutaUmTrabalhoPorNota([&] { propria.imprime(e); }, [&] { propria.prepara(e); });
}

namespace {

constexpr int kLimiteItensMerovin = 20;

TLayoutItens ItensMerovin()
{
    TLayoutItens l{.primeiraLinha = 33, .codigo = 1, .descricao = 11, .quantidade = 60, .situacao = 76, .unidade = 84,
        .peso = 97, .unitario = 113, .total = 135, .totalDescricao = 135, .descontoSuframa = 135, .aliquota = 149,
        .larguraDescricao = 40, .classificacao = 69, .larguraOutraDescricao = 50, .omitePonto = false,
        .vendaPorUnidade = TLayoutItens::TVendaPorUnidade::quantidadeSemPeso};
    return l;
}

TLayoutAreaInferior AreaInferiorMerovin()
{
    TLayoutAreaInferior l{.linhaCabecalhoResumo = 71, .colunasResumo = {81, 90, 103, 128, 145},
        .linhaCabecalhoPauta = 73, .colunaPauta = 2, .colunaPrecoPauta = 11, .deslocPauta = 24, .linhaFinalPauta = 77,
        .tituloResumo = false, .larguraObservacaoResumo = 22, .linhaNcm = 77, .colunasNcm = {84, 100, 116, 132}};
    return l;
}

void CabecalhoMerovin(TEdicaoNotaSaida& e)
{
    e.NumeroFormulario({4, 98}, expandido);
    e.Imp(6, 98, QStringLiteral("XX"));
    e.ImpF(12, 1, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    e.Imp(12, 51, TEdicaoNotaSaida::CodigoNatureza(e.Texto("CODIGO_NATUREZA_OPERACAO")));
    e.Destinatario({.nome = {16, 1}, .documento = {16, 96}, .emissao = {16, 140}, .endereco = {19, 1},
        .bairro = {19, 83}, .cep = {19, 112}, .saida = {19, 140}, .cidade = {21, 1}, .fone = {21, 61}, .uf = {21, 89},
        .inscricao = {21, 96}, .hora = {21, 140}});
}

// The amount in words in up to three slices of 80 from row 25; the titles start on the
// row of the last slice, one per row, at most five.
void ExtensoEParcelasMerovin(TEdicaoNotaSaida& e)
{
    TF_Nota_Faturada& tela = e.m.tela;
    tela.Extenso1.Value = e.Valor("VALOR_TOTAL");
    tela.extenso = tela.Extenso1.Text().toUpper();
    int r = 25;
    for (int i = 0; i < 3; ++i) {
        const QString fatia = ConverteTextoASCII(tela.extenso.mid(i * 80, 80));
        if (fatia.isEmpty()) continue;
        if (i > 0) ++r;
        e.Imp(r, 14, fatia);
    }
    for (const TParcelaNotaSaida& p : e.Parcelas(5)) {
        e.Imp(r, 101, p.numero);
        e.Imp(r, 123, p.vencimento);
        e.Imp(r, 145, AlinhaDireita(p.valor, 10));
        ++r;
    }
}

void BlocosMerovin(TEdicaoNotaSaida& e)
{
    e.TotaisTransporteEPedido({.linha1 = 56, .linha2 = 59, .colunas = {19, 50, 85, 115, 145}, .valoresSubstituicao = true},
        {{63, 2}, {63, 95}, {63, 100}, {63, 126}, {65, 2}, {65, 90}, {65, 120}, {65, 126}, comp12},
        {.quantidade = {68, 11}, .especie = {68, 20}, .marca = {68, 51}, .bruto = {68, 120}, .liquido = {68, 146}},
        {70, 23});
}

void PreparaMerovin(TEdicaoNotaSaida& e)
{
    e.Pagina({86, 160, Oito, S20cpp, true});
    e.Rotinas(TRotinasTextoNotaSaida{143, 11, 11});
    e.etiquetaNumeracao.clear();
    e.etiquetaConsultas = QStringLiteral("7780");
}

void ImprimeNotaMerovin(TEdicaoNotaSaida& e)
{
    CabecalhoMerovin(e);
    e.RenumeraEConfereLimite(kLimiteItensMerovin, e.Valor("FRETE") > 0 ? 1 : 0);
    ExtensoEParcelasMerovin(e);
    e.AreaItens(ItensMerovin());
    e.ObservacoesEClausulaFrete(11);
    BlocosMerovin(e);
    const QString produtor = e.TextoProdutor(false);
    if (!produtor.isEmpty()) e.Imp(71, 2, produtor);
    const TLayoutAreaInferior l = AreaInferiorMerovin();
    e.SuframaOuAreaInferior({73, 2}, l);
    e.ImprimeMotorista({78, 2}, 80);
    e.Imp(86, 36, (QStringLiteral("Cliente: ") + e.Texto("NOME_CLIENTE")).left(60));
    e.Imp(86, 104, QStringLiteral("Valor Total: ") + TEdicaoNotaSaida::Valor2(e.Valor("VALOR_TOTAL")));
    e.AtualizaNotaC();
}

} // namespace

void ImpressaoNotaSaidaMerovin(TF_Nota_Faturada*& tela)
{
    ExecutaEdicaoMerovin(tela, {&PreparaMerovin, &ImprimeNotaMerovin});
}
