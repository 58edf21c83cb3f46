// The Halderim and Pemblo forms: 100 lines of 165 columns at 8 lines per inch, one job
// per invoice. Both run the same steps; the table below holds where each form receives
// its fields (the "XX" mark only on Halderim's).
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"

namespace {

// Prints two forms by running one fixed sequence of editor calls over a table of positions. Each
// entry builds its table and passes it to ImprimeHalderimPemblo, which sets up the page and prints
// header, instalments, items, remarks, totals and lower area for each invoice before updating it.
// What differs between the forms is held in the table alone, so a change to the sequence affects
// both.
struct TFormularioHalderimPemblo {
    TPosicao marca, numero, natureza, codigoNatureza;
    TLayoutDestinatario destinatario;
    TLayoutParcelas parcelas;
    TLayoutItens itens;
    TLayoutTotais totais;
    TLayoutTransporte transporte;
    TLayoutVolumes volumes;
    TPosicao pedido, suframa;
    TLayoutAreaInferior inferior;
};

// The transport places are given by position, not by name: the first four belong to the upper row
// and the last four to the lower. Two swapped pairs would still compile and print in each other's
// boxes.
TFormularioHalderimPemblo FormularioHalderim()
{
    TFormularioHalderimPemblo f{.marca = {6, 108}, .numero = {4, 106}, .natureza = {14, 12}, .codigoNatureza = {14, 58},
        .destinatario = {.nome = {18, 12}, .documento = {18, 110}, .emissao = {18, 149}, .endereco = {21, 12},
            .bairro = {21, 86}, .cep = {21, 120}, .saida = {20, 149}, .cidade = {23, 12}, .fone = {23, 66},
            .uf = {23, 97}, .inscricao = {23, 104}},
        .parcelas = {.linhaNumero = 26, .deslocVencimento = 2, .deslocValor = 3},
        .itens = {.primeiraLinha = 35}, .totais = {.linha1 = 61, .linha2 = 64},
        .transporte = {{68, 12}, {68, 99}, {68, 104}, {68, 133}, {71, 12}, {71, 87}, {71, 127}, {71, 133}},
        .volumes = {.quantidade = {73, 15}, .especie = {73, 28}, .marca = {73, 59}, .bruto = {73, 120},
            .liquido = {73, 141}},
        .pedido = {75, 23}, .suframa = {79, 12},
        .inferior = {.linhaCabecalhoResumo = 78, .linhaCabecalhoPauta = 79, .linhaNcm = 85}};
    return f;
}

// Most blocks sit three rows above Halderim's, with items on 32 instead of 35 and totals on 58
// instead of 61. Some shift differently, such as the exit date, from 20 to 18, so rows cannot be
// derived by one subtraction. The mark is left out, which makes its position unused.
TFormularioHalderimPemblo FormularioPemblo()
{
    TFormularioHalderimPemblo f{.numero = {1, 127}, .natureza = {11, 12}, .codigoNatureza = {11, 58},
        .destinatario = {.nome = {15, 12}, .documento = {15, 110}, .emissao = {15, 149}, .endereco = {18, 12},
            .bairro = {18, 86}, .cep = {18, 120}, .saida = {18, 149}, .cidade = {20, 12}, .fone = {20, 66},
            .uf = {20, 97}, .inscricao = {20, 104}},
        .parcelas = {.linhaNumero = 23, .deslocVencimento = 1, .deslocValor = 3}, .itens = {.primeiraLinha = 32},
        .totais = {.linha1 = 58, .linha2 = 61},
        .transporte = {{65, 12}, {65, 102}, {65, 107}, {65, 133}, {67, 12}, {67, 87}, {67, 127}, {67, 133}},
        .volumes = {.quantidade = {70, 15}, .especie = {70, 28}, .marca = {70, 59}, .bruto = {70, 120},
            .liquido = {70, 141}},
        .pedido = {71, 43}, .suframa = {76, 12},
        .inferior = {.linhaCabecalhoResumo = 75, .linhaCabecalhoPauta = 76, .linhaNcm = 82}};
    return f;
}

// At one row an item, 20 items end on row 54 for Halderim and on row 51 for Pemblo, clear of the
// totals that start on 61 and 58.
constexpr int kLimiteItensHalderimPemblo = 20;

void ImprimeHalderimPemblo(TF_Nota_Faturada*& tela, const TFormularioHalderimPemblo& f)
{
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{133, 20, 20});
    e.Pagina({100, 165, Oito, S20cpp, true});
    e.ExecutaUmTrabalhoPorNota([&] {
        if (f.marca.Usada()) e.Imp(f.marca.linha, f.marca.coluna, QStringLiteral("XX"));
        e.NumeroFormulario(f.numero, expandido);
        e.NaturezaOperacao(f.natureza, 40, f.codigoNatureza);
        e.Destinatario(f.destinatario);
        // Takes place after the header and before the instalments and items, so the heading is
        // already in the job when the limit is applied.
        e.RenumeraEConfereLimite(kLimiteItensHalderimPemblo);
        e.ImprimeParcelas(f.parcelas);
        e.AreaItens(f.itens);
        e.Observacoes();
        e.TotaisTransporteEPedido(f.totais, f.transporte, f.volumes, f.pedido);
        // The SUFRAMA line and the lower area share rows, 79 on Halderim and 76 on Pemblo, so only
        // one of them is printed. The NCM list has its own row further down and follows in both
        // cases.
        if (e.SuframaValido())
            e.Imp(f.suframa.linha, f.suframa.coluna, QStringLiteral("CADASTRO SUFRAMA Nº ") + e.Texto("SUFRAMA"));
        else
            e.AreaInferior(f.inferior);
        e.ListaNcm(f.inferior);
        // Stays last, so that the invoice is updated only after all its blocks have been sent to
        // the job.
        e.AtualizaNotaC();
    });
}

} // namespace

void ImpressaoNotaSaidaHalderim(TF_Nota_Faturada*& tela)
{
    ImprimeHalderimPemblo(tela, FormularioHalderim());
}

void ImpressaoNotaSaidaPemblo(TF_Nota_Faturada*& tela)
{
    ImprimeHalderimPemblo(tela, FormularioPemblo());
}
