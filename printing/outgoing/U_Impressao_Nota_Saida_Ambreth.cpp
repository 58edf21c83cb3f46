// The Ambreth form: 66 lines of 96 columns written straight to the printer port of the
// invoice's billing type, items from row 20 over continued sheets of 14 rows (13 after a
// carried-in line), the remarks only when part of the products' value is outside the
// ICMS base, the fiscal price list with its base and tax, and the export block. A
// selection of company 6 prints on that company's own form.
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

const TLayoutContinuada& LayoutAmbreth()
{
    static const TLayoutContinuada l = [] {
        TLayoutContinuada r{.etiqueta = QStringLiteral("6197"), .colunas = 96, .gerenciador = false,
            .portaPorFaturamento = true, .marca = {4, 106}, .numero = {4, 144}, .natureza = {9, 2}, .cfop = {9, 49},
            .destinatario = {.nome = {12, 2}, .documento = {12, 104}, .emissao = {12, 148}, .endereco = {14, 4},
                .bairro = {14, 90}, .cep = {14, 124}, .saida = {14, 148}, .cidade = {16, 4}, .fone = {16, 66},
                .uf = {16, 95}, .inscricao = {16, 106}},
            .selo = {17, 10},
            .folhas = TRegrasFolhas{14, 19, 1,
                {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
                {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")}},
            .colCodigo = 2, .colDescricao = 12, .colPeso = 58, .colClassificacao = 70, .colSituacao = 75,
            .colUnidade = 81, .colQuantidade = 87, .colUnitario = 100, .colTotal = 120, .colAliquota = 136,
            .colTextoLinhas = 2, .larguraObservacao = 143, .colObservacao = 2, .colTerceiraObservacao = 2,
            .linhaObservacoes = 34, .observacoesSoComReducao = true, .linhaCorpo = 36, .emissaoAutorizada = {36, 88},
            .totais = TLayoutTotais{39, 41, {12, 44, 80, 110, 138}, false},
            .transporte = TLayoutTransporte{{44, 2}, {44, 99}, {44, 102}, {44, 128}, {46, 2}, {46, 82}, {46, 120},
                {46, 128}},
            .volumes = TLayoutVolumes{{48, 12}, {48, 20}, {}, {48, 116}, {48, 142}}, .marcaVolumes = {48, 50},
            .pedido = {49, 30}, .cabecalhoResumo = {50, 2}, .linhaPauta = 52, .fimPautaUmaFolha = 56,
            .fimPautaVariasFolhas = 55, .linhaAposNacional = 56, .linhaExportacao = 50, .contrato = {49, 60},
            .linhaObservacaoExportacao = 50, .fatiasExportacao = 3, .cotacao = {53, 2}, .linhaAposExportacao = 58,
            .rotuloFolhas = {0, 2},
            .estrelas = {{39, 12, "******"}, {39, 44, "******"}, {39, 80, "******"}, {39, 110, "******"},
                          {39, 138, "******"}, {41, 12, "******"}, {41, 44, "******"}, {41, 80, "******"},
                          {41, 110, "******"}, {41, 138, "******"}, {44, 2, "****************"}, {44, 98, "**"},
                          {44, 102, "********"}, {44, 128, "********"}, {46, 2, "****************"},
                          {46, 82, "****************"}, {46, 120, "***"}, {46, 128, "*********"}, {48, 12, "***"},
                          {48, 20, "*****"}, {48, 116, "*******"}, {48, 142, "*******"}},
            .rotuloContinua = {56, 2}, .rodapeCliente = {61, 30}, .rodapeTotal = {61, 95}, .rodapeEntrega = {62, 30},
            .rodapeNumero = {62, 144}};
        // The form counts its sheets from the rows (14 a sheet): a full sheet of an invoice
        // of more than 14 rows changes while sheets remain, after its last row too.
        r.folhas.trocaPorRestantes = true;
        r.folhas.trocaComMaisDe = 14;
        return r;
    }();
    return l;
}

void ImpressaoNotaSaidaAmbreth(TF_Nota_Faturada*& tela)
{
    // The invoice on which the list stands chooses the form of the whole selection.
    if (EmpresaDaNotaFocada(*tela) == 6) {
        ImpressaoNotaSaidaEmpresa6(tela);
        Abort();
    }
    ExecutaEdicaoContinuada(tela, LayoutAmbreth());
}
