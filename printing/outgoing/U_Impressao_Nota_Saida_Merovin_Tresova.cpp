// The Merovin firm's Tresova form: 96 lines of 150 columns at 8 lines per inch and 20
// characters per inch, one job per invoice. Besides the invoice itself it carries five
// instalments, the producer and SIF, the fiscal price list in three column pairs, the NCM
// codes, the driver and a second block (a receipt with the product lines) at its foot.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "printing/outgoing/LayoutsMerovin.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// The body holds 20 lines, rows 22 to 41.
constexpr int kLimiteItensTresova = 20;
// The last body row is 22 + 20 - 1 = 41. BlocosTresova starts its totals on row 43, so a higher
// first row or item limit would push items into them.
constexpr int kPrimeiraLinhaItensTresova = 22;

TLayoutItens ItensTresova()
{
    // The item total, the total of a description line and the SUFRAMA discount share column 122,
    // so these amounts stand in one column. Designated initializers must follow the declaration
    // order of the struct, and a member left out keeps its default.
    TLayoutItens l{.primeiraLinha = kPrimeiraLinhaItensTresova, .codigo = 6, .descricao = 16, .quantidade = 68,
        .situacao = 78, .unidade = 82, .peso = 91, .unitario = 104, .total = 122, .totalDescricao = 122,
        .descontoSuframa = 122, .aliquota = 134, .larguraDescricao = 40, .larguraOutraDescricao = 50,
        .omitePonto = false, .vendaPorUnidade = TLayoutItens::TVendaPorUnidade::quantidadeNoPeso};
    return l;
}

TLayoutAreaInferior AreaInferiorTresova()
{
    // The price list repeats its code and price columns at a shift of 27: 5 and 14, then 32 and
    // 41, then 59 and 68. Its heading is on row 57 and four rows follow, 58 to 61, which ends it
    // just above the NCM codes on row 62.
    TLayoutAreaInferior l{.linhaCabecalhoResumo = 54, .colunasResumo = {54, 63, 76, 95, 111}, .linhaCabecalhoPauta = 57,
        .colunaPauta = 5, .colunaPrecoPauta = 14, .linhasPauta = 4, .deslocPauta = 27, .tituloResumo = false,
        .larguraObservacaoResumo = 18, .linhaNcm = 62, .colunasNcm = {54, 70, 86, 102}};
    return l;
}

void CabecalhoTresova(TEdicaoNotaSaida& e)
{
    e.Imp(3, 87, QStringLiteral("XX"));
    e.NumeroFormulario({3, 120}, expandido);
    e.NaturezaOperacao({8, 5}, 40, {8, 48});
    e.Destinatario({.nome = {11, 5}, .documento = {11, 92}, .emissao = {11, 123}, .endereco = {13, 5},
        .bairro = {13, 81}, .cep = {13, 104}, .saida = {13, 123}, .cidade = {15, 5}, .fone = {15, 61}, .uf = {15, 83},
        .inscricao = {15, 92}, .hora = {15, 123}});
}

} // namespace

// Titles 1 and 2 on row 17, 3 and 4 on row 18, a fifth on the right of row 19.
void ParcelasMerovin(TEdicaoNotaSaida& e, size_t maximo)
{
    const std::vector<TParcelaNotaSaida> ps = e.Parcelas(maximo);
    // One row per instalment, indexed by its position, so maximo must not exceed 5 unless this
    // table grows with it.
    static const int linhas[5] = {17, 17, 18, 18, 19};
    for (size_t i = 0; i < ps.size(); ++i) {
        // Odd positions go to the right half. The fifth (i = 4) is even and would fall on the
        // left, so it is sent right by name: i = 2 prints at row 18, column 12, and i = 4 at row
        // 19, column 79.
        const bool direita = i % 2 == 1 || i == 4;
        const int l = linhas[i];
        e.Imp(l, direita ? 79 : 12, ps[i].numero);
        e.Imp(l, direita ? 104 : 38, ps[i].vencimento);
        e.Imp(l, direita ? 123 : 57, AlinhaDireita(ps[i].valor, 10));
    }
}

// Stands outside the unnamed namespace, unlike the helpers around it, and takes its row from the
// caller; this form passes 66.
void SegundoBlocoCabecalhoMerovin(TEdicaoNotaSaida& e, int linha)
{
    e.Imp(linha, 20, e.TextoData("DATA_EMISSAO"));
    // The cut at 52 counts the nine characters of the label, which leaves 43 for the name. The
    // text then ends at column 87 at the latest, clear of the total at column 90.
    e.Imp(linha, 36, (QStringLiteral("Cliente: ") + e.Texto("NOME_CLIENTE")).left(52));
    e.Imp(linha, 90, QStringLiteral("Valor Total: ") + TEdicaoNotaSaida::Valor2(e.Valor("VALOR_TOTAL")));
    e.NumeroFormulario({linha, 118}, expandido);
}

namespace {

void BlocosTresova(TEdicaoNotaSaida& e)
{
    e.TotaisTransporteEPedido({.linha1 = 43, .linha2 = 45, .colunas = {21, 46, 75, 101, 126}},
        {{48, 5}, {48, 89}, {48, 92}, {48, 120}, {50, 5}, {50, 74}, {50, 102}, {50, 120}, TFonte()},
        {.quantidade = {52, 11}, .especie = {52, 32}, .marca = {52, 52}, .bruto = {52, 100}, .liquido = {52, 120}},
        {54, 30});
}

void AreaInferiorDaNotaTresova(TEdicaoNotaSaida& e)
{
    const TLayoutAreaInferior l = AreaInferiorTresova();
    e.SuframaOuAreaInferior({55, 5}, l);
    // The driver goes on row 63, directly below the NCM row set in AreaInferiorTresova.
    e.ImprimeMotorista({63, 5}, 100);
}

// The receipt at the foot: date, customer, total and number, then the product lines.
void SegundoBlocoTresova(TEdicaoNotaSaida& e)
{
    SegundoBlocoCabecalhoMerovin(e, 66);
    e.Imp(70, 11, e.Texto("NOME_CLIENTE").left(52));
    e.Imp(70, 75, (e.Texto("SEQUENCIAL_ROMANEIO") + QLatin1Char('/') + e.NumeroFormatado()).left(52));
    e.Imp(70, 114, e.TextoData("DATA_EMISSAO"));
    // This is the invoice's shared item query, not a copy: the loop rewinds it and leaves it at
    // the end, so code that reads it afterwards must call First again.
    TQuery& q = e.m.Q_Item_Nota;
    int r = 71;
    for (q.First(); !q.Eof(); q.Next()) {
        // The row advances before the test for a product code, so a line without one leaves a
        // blank row instead of pulling the next ones up. The first line lands on row 72, and
        // twenty lines end on row 91 of the form's 96.
        ++r;
        if (q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) continue;
        e.Imp(r, 9, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#######"), NumeroCampo(q, QStringLiteral("CODIGO_PRODUTO"))), 7));
        e.Imp(r, 17, TextoCampo(q, QStringLiteral("DESCRICAO")).left(70));
        e.Imp(r, 101, TF_Nota_Faturada::RetRec(FormatFloat(QStringLiteral("#####.00"), NumeroCampo(q, QStringLiteral("PESO_LIQUIDO"))), 7));
        e.Imp(r, 108, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("VALOR_UNITARIO"))), 10));
        e.Imp(r, 122, TF_Nota_Faturada::RetRec(TEdicaoNotaSaida::Valor2(NumeroCampo(q, QStringLiteral("TOTAL_ITEM"))), 10));
    }
}

void PreparaTresova(TEdicaoNotaSaida& e)
{
    e.Pagina({96, 150, Oito, S20cpp, true});
    // The same three values go to the constructor in ImpressaoNotaSaidaLayoutMerovinTresova; a
    // change belongs in both places.
    e.Rotinas(TRotinasTextoNotaSaida{122, 16, 16});
    e.etiquetaNumeracao.clear();
    e.etiquetaConsultas = QStringLiteral("7889");
}

void ImprimeNotaTresova(TEdicaoNotaSaida& e)
{
    CabecalhoTresova(e);
    // Runs before the items are printed and passes 1 as its second argument when the invoice has
    // freight, otherwise 0, beside the limit of 20 lines.
    e.RenumeraEConfereLimite(kLimiteItensTresova, e.Valor("FRETE") > 0 ? 1 : 0);
    ParcelasMerovin(e, 5);
    e.AreaItens(ItensTresova());
    e.ObservacoesEClausulaFrete(16);
    BlocosTresova(e);
    e.ImprimeProdutorEmFatias({55, 5});
    AreaInferiorDaNotaTresova(e);
    SegundoBlocoTresova(e);
    e.AtualizaNotaC();
}

} // namespace

void ImpressaoNotaSaidaLayoutMerovinTresova(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{122, 16, 16}, RegrasMerovin());
    PreparaTresova(e);
    // The lambda holds e by reference, and the preparation above is done once for the run, while
    // the lambda prints a single invoice.
    e.ExecutaUmTrabalhoPorNota([&] { ImprimeNotaTresova(e); });
}
