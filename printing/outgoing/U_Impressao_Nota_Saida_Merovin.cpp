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

void ExecutaEdicaoMerovin(TF_Nota_Faturada*& tela, TLayoutNotaMerovin propria)
{
    const double empresa = EmpresaDaNotaFocada(*tela);
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4)
            ImpressaoNotaSaidaLayoutMerovinTresova(tela);
        else
            ImpressaoNotaSaidaLayoutMerovinBrusvel(tela);
        // The caller's steps after the call were never run after the delegated forms.
        Abort();
    }
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{}, RegrasMerovin());
    e.ExecutaUmTrabalhoPorNota([&] { propria.imprime(e); }, [&] { propria.prepara(e); });
}

namespace {

constexpr int kLimiteItensMerovin = 20;

TLayoutItens ItensMerovin()
{
    TLayoutItens l;
    l.primeiraLinha = 33;
    l.codigo = 1;
    l.descricao = 11;
    l.larguraDescricao = 40;
    l.quantidade = 60;
    l.classificacao = 69;
    l.situacao = 76;
    l.unidade = 84;
    l.peso = 97;
    l.unitario = 113;
    l.total = 135;
    l.totalDescricao = 135;
    l.descontoSuframa = 135;
    l.aliquota = 149;
    l.larguraOutraDescricao = 50;
    l.omitePonto = false;
    l.vendaPorUnidade = TLayoutItens::TVendaPorUnidade::quantidadeSemPeso;
    return l;
}

TLayoutAreaInferior AreaInferiorMerovin()
{
    TLayoutAreaInferior l;
    l.linhaCabecalhoResumo = 71;
    l.tituloResumo = false;
    l.larguraObservacaoResumo = 22;
    const int resumo[5] = {81, 90, 103, 128, 145};
    std::copy(std::begin(resumo), std::end(resumo), l.colunasResumo);
    l.linhaCabecalhoPauta = 73;
    l.linhaFinalPauta = 77;
    l.colunaPauta = 2;
    l.colunaPrecoPauta = 11;
    l.deslocPauta = 24;
    l.linhaNcm = 77;
    const int ncm[4] = {84, 100, 116, 132};
    std::copy(std::begin(ncm), std::end(ncm), l.colunasNcm);
    return l;
}

void CabecalhoMerovin(TEdicaoNotaSaida& e)
{
    e.NumeroFormulario({4, 98}, expandido);
    e.Imp(6, 98, QStringLiteral("XX"));
    e.ImpF(12, 1, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    e.Imp(12, 51, TEdicaoNotaSaida::CodigoNatureza(e.Texto("CODIGO_NATUREZA_OPERACAO")));
    e.Imp(16, 1, e.Texto("NOME_CLIENTE"));
    e.Imp(16, 96, e.DocumentoDestinatario());
    e.Imp(16, 140, e.TextoData("DATA_EMISSAO"));
    e.Imp(19, 1, e.Texto("ENDERECO_CLIENTE"));
    e.Imp(19, 83, e.Texto("BAIRRO_CLIENTE"));
    e.Imp(19, 112, e.Texto("CEP_CLIENTE"));
    e.Imp(19, 140, e.TextoData("DATA_SAIDA"));
    e.Imp(21, 1, e.Texto("CIDADE_CLIENTE"));
    e.Imp(21, 61, e.Texto("FONE_CLIENTE"));
    e.Imp(21, 89, e.Texto("UF_CLIENTE"));
    e.Imp(21, 96, e.InscricaoDestinatario());
    e.Imp(21, 140, e.Texto("HORA_SAIDA"));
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
    e.AbreParametrosEFrete();
    TLayoutTotais totais;
    totais.linha1 = 56;
    totais.linha2 = 59;
    const int colunas[5] = {19, 50, 85, 115, 145};
    std::copy(std::begin(colunas), std::end(colunas), totais.colunas);
    totais.valoresSubstituicao = true;
    e.TotaisImpostos(totais);
    TLayoutTransporte t{{63, 2}, {63, 95}, {63, 100}, {63, 126}, {65, 2}, {65, 90}, {65, 120}, {65, 126}, comp12};
    e.Transportadora(t);
    TLayoutVolumes v;
    v.quantidade = {68, 11};
    v.especie = {68, 20};
    v.marca = {68, 51};
    v.bruto = {68, 120};
    v.liquido = {68, 146};
    e.Volumes(v);
    e.Imp(70, 23, QStringLiteral("Pedido No. - ") + e.Texto("NUMERO_PEDIDO"));
}

void PreparaMerovin(TEdicaoNotaSaida& e)
{
    TRDprint& rd = e.rd;
    rd.TamanhoQteLinhas = 86;
    rd.TamanhoQteColunas = 160;
    rd.TamanhoQteLPP = Oito;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.UsaGerenciadorImpr = true;
    e.Rotinas(TRotinasTextoNotaSaida{143, 11, 11});
    e.etiquetaNumeracao.clear();
    e.etiquetaConsultas = QStringLiteral("7780");
}

void ImprimeNotaMerovin(TEdicaoNotaSaida& e)
{
    CabecalhoMerovin(e);
    e.AvaliaSuframa();
    e.RenumeraTitulos();
    // The limit comes once the titles carry the form number, and a refused invoice keeps
    // them so; it is judged on the lines its body and remarks will take.
    e.LimiteItensAntesDeGravar(kLimiteItensMerovin, e.Valor("FRETE") > 0 ? 1 : 0);
    ExtensoEParcelasMerovin(e);
    e.AreaItens(ItensMerovin());
    e.ObservacoesEClausulaFrete(11);
    BlocosMerovin(e);
    const QString produtor = e.TextoProdutor(false);
    if (!produtor.isEmpty()) e.Imp(71, 2, produtor);
    const TLayoutAreaInferior l = AreaInferiorMerovin();
    if (e.SuframaValido()) {
        if (!e.Nulo("SUFRAMA")) e.Imp(73, 2, QStringLiteral("CADASTRO SUFRAMA Nº ") + e.Texto("SUFRAMA"));
    } else {
        e.AreaInferior(l);
    }
    e.ListaNcm(l);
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
