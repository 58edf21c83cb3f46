// The AmbrethCP form: the Ambreth form's steps through the system print manager with the
// set-up dialog per invoice, items from row 25 over sheets of 13 rows (12 after a
// carried-in line), the remarks always, the plant's new address on "NS" invoices of
// category 99 and seven slices of the export remark. No company goes elsewhere.
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"

const TLayoutContinuada& LayoutAmbrethCP()
{
    static const TLayoutContinuada l = [] {
        TLayoutContinuada r{.etiqueta = QStringLiteral("6721"), .colunas = 96, .gerenciador = true,
            .portaPorFaturamento = true, .setupPorNota = true, .marca = {8, 102}, .numero = {4, 144},
            .natureza = {14, 2}, .cfop = {14, 49},
            .destinatario = {.nome = {17, 2}, .documento = {17, 104}, .emissao = {17, 148}, .endereco = {19, 4},
                .bairro = {19, 79}, .cep = {19, 124}, .saida = {19, 148}, .cidade = {21, 4}, .fone = {21, 66},
                .uf = {21, 95}, .inscricao = {21, 106}},
            .selo = {22, 10},
            .folhas = TRegrasFolhas{13, 24, 1,
                {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
                {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")}},
            .colCodigo = 2, .colDescricao = 12, .colPeso = 72, .colClassificacao = 83, .colSituacao = 88,
            .colUnidade = 94, .colQuantidade = 99, .colUnitario = 119, .colTotal = 145, .colAliquota = 156,
            .colTextoLinhas = 3, .larguraObservacao = 143, .colObservacao = 3, .colTerceiraObservacao = 3,
            .linhaObservacoes = 37, .linhaCorpo = 39, .emissaoAutorizada = {39, 88},
            .totais = TLayoutTotais{42, 44, {12, 44, 80, 110, 138}, false},
            .transporte = TLayoutTransporte{{47, 2}, {47, 99}, {47, 102}, {47, 128}, {49, 2}, {49, 82}, {49, 120},
                {49, 128}},
            .volumes = TLayoutVolumes{{51, 12}, {51, 20}, {}, {51, 116}, {51, 142}}, .marcaVolumes = {51, 50},
            .pedido = {52, 30}, .cabecalhoResumo = {53, 2}, .linhaPauta = 55, .fimPautaUmaFolha = 60,
            .fimPautaVariasFolhas = 59, .enderecoNovoNs99 = true, .linhaAposNacional = 60, .linhaExportacao = 53,
            .contrato = {52, 60}, .linhaObservacaoExportacao = 53, .fatiasExportacao = 7, .cotacao = {55, 2},
            .linhaAposExportacao = 60, .rotuloFolhas = {52, 2}, .linhaGradeNcm = 60,
            .estrelas = {{42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"},
                          {42, 138, "******"}, {44, 12, "******"}, {44, 44, "******"}, {44, 80, "******"},
                          {44, 110, "******"}, {44, 138, "******"}, {47, 2, "****************"}, {47, 98, "**"},
                          {47, 102, "********"}, {47, 128, "********"}, {49, 2, "****************"},
                          {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"}, {51, 12, "***"},
                          {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"}},
            .rotuloContinua = {52, 2}, .rodapeCliente = {63, 63}, .larguraCliente = 50, .rodapeTotal = {63, 115},
            .rodapeEntrega = {64, 30}, .rodapeNumero = {63, 144}, .rotuloTotalFinal = QStringLiteral("Total: ")};
        // Sheets counted from the rows, 13 a sheet, as the Ambreth form counts them.
        r.folhas.trocaPorRestantes = true;
        r.folhas.trocaComMaisDe = 13;
        return r;
    }();
    return l;
}

void ImpressaoNotaSaidaAmbrethCP(TF_Nota_Faturada*& tela)
{
    ExecutaEdicaoContinuada(tela, LayoutAmbrethCP());
}
