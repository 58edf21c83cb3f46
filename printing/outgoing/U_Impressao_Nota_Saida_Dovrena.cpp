// The Dovrena form: 66 lines of 160 columns at six lines per inch, one job per invoice.
// Its titles flow along the rows as "number  due date  value" entries, and its body holds
// 13 lines.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"

namespace {

constexpr int kLimiteItensDovrena = 13;
constexpr int kUltimaColunaParcelasDovrena = 146;

void CabecalhoDovrena(TEdicaoNotaSaida& e)
{
    e.Imp(4, 96, QStringLiteral("XX"));
    e.NumeroFormulario({4, 128}, expandido);
    e.ImpF(9, 1, e.Texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
    e.Imp(9, 52, TEdicaoNotaSaida::CodigoNatureza(e.Texto("CODIGO_NATUREZA_OPERACAO")));
    e.Destinatario({.nome = {12, 1}, .documento = {12, 96}, .emissao = {12, 138}, .endereco = {14, 1},
        .bairro = {14, 83}, .cep = {14, 111}, .saida = {14, 138}, .cidade = {16, 1}, .fone = {16, 68}, .uf = {16, 90},
        .inscricao = {16, 96}});
}

// Every title as one entry from row 18, ten columns after the one before; an entry that
// would pass column 146 starts the next row.
void ParcelasDovrena(TEdicaoNotaSaida& e)
{
    int r = 18, c = 1;
    bool primeira = true;
    for (const TParcelaNotaSaida& p : e.Parcelas(size_t(-1))) {
        const QString texto = p.numero + QStringLiteral("  ") + p.vencimento + QStringLiteral("  ") + p.valor;
        if (!primeira && c + texto.size() > kUltimaColunaParcelasDovrena) {
            ++r;
            c = 1;
        }
        e.Imp(r, c, texto);
        c += texto.size() + 10;
        primeira = false;
    }
}

TLayoutItens ItensDovrena()
{
    TLayoutItens l{.primeiraLinha = 22, .codigo = 1, .descricao = 9, .quantidade = 0, .situacao = 84, .unidade = 93,
        .peso = 97, .unitario = 108, .total = 127, .totalDescricao = 135, .descontoSuframa = 135, .aliquota = 145,
        .larguraDescricao = 40, .larguraCodigo = 5, .classificacao = 76, .larguraOutraDescricao = 40,
        .omitePonto = false};
    return l;
}

void BlocosDovrena(TEdicaoNotaSaida& e)
{
    e.TotaisTransporteEPedido({.linha1 = 41, .linha2 = 43, .colunas = {19, 50, 85, 115, 140}},
        {{46, 2}, {46, 73}, {46, 79}, {46, 105}, {48, 2}, {48, 70}, {48, 97}, {48, 105}, comp12},
        {.quantidade = {50, 11}, .especie = {50, 20}, .marca = {50, 51}, .bruto = {50, 105}, .liquido = {50, 138}},
        {51, 23});
}

} // namespace

void ImpressaoNotaSaidaDovrena(TF_Nota_Faturada*& tela)
{
    // A reprint takes the running number and is not updated.
    TEdicaoNotaSaida::TRegrasGravacao regras;
    regras.numeraReimpressao = true;
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{143, 11, 11}, regras);
    e.Pagina({66, 160, Seis, S20cpp, true});
    e.ExecutaUmTrabalhoPorNota([&] {
        CabecalhoDovrena(e);
        e.RenumeraEConfereLimite(kLimiteItensDovrena, e.Valor("FRETE") > 0 ? 1 : 0);
        ParcelasDovrena(e);
        e.AreaItens(ItensDovrena());
        e.ObservacoesEClausulaFrete(11, 12);
        BlocosDovrena(e);
        e.AtualizaNotaC();
    });
}
