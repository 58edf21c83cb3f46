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
            .natureza = {14, 2}, .cfop = {14, 49}, .cliente = {17, 2}, .documento = {17, 104}, .emissao = {17, 148},
            .endereco = {19, 4}, .bairro = {19, 79}, .cep = {19, 124}, .saida = {19, 148}, .cidade = {21, 4},
            .fone = {21, 66}, .uf = {21, 95}, .inscricao = {21, 106}, .selo = {22, 10}};
        r.folhas = TRegrasFolhas{13, 24, 1,
                                 {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
                                 {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")}};
        r.colCodigo = 2;
        r.colDescricao = 12;
        r.colPeso = 72;
        r.colClassificacao = 83;
        r.colSituacao = 88;
        r.colUnidade = 94;
        r.colQuantidade = 99;
        r.colUnitario = 119;
        r.colTotal = 145;
        r.colAliquota = 156;
        r.colTextoLinhas = 3;
        r.larguraObservacao = 143;
        r.colObservacao = 3;
        r.colTerceiraObservacao = 3;
        r.linhaObservacoes = 37;
        r.linhaCorpo = 39;
        r.emissaoAutorizada = {39, 88};
        r.totais = TLayoutTotais{42, 44, {12, 44, 80, 110, 138}, false};
        r.transporte = TLayoutTransporte{{47, 2}, {47, 99}, {47, 102}, {47, 128}, {49, 2}, {49, 82}, {49, 120}, {49, 128}};
        r.volumes = TLayoutVolumes{{51, 12}, {51, 20}, {}, {51, 116}, {51, 142}};
        r.marcaVolumes = {51, 50};
        r.pedido = {52, 30};
        r.cabecalhoResumo = {53, 2};
        r.linhaPauta = 55;
        r.fimPautaUmaFolha = 60;
        r.fimPautaVariasFolhas = 59;
        r.enderecoNovoNs99 = true;
        r.linhaAposNacional = 60;
        r.linhaExportacao = 53;
        r.contrato = {52, 60};
        r.linhaObservacaoExportacao = 53;
        r.fatiasExportacao = 7;
        r.cotacao = {55, 2};
        r.linhaAposExportacao = 60;
        r.rotuloFolhas = {52, 2};
        r.linhaGradeNcm = 60;
        r.estrelas = {{42, 12, "******"}, {42, 44, "******"}, {42, 80, "******"}, {42, 110, "******"}, {42, 138, "******"},
                      {44, 12, "******"}, {44, 44, "******"}, {44, 80, "******"}, {44, 110, "******"}, {44, 138, "******"},
                      {47, 2, "****************"}, {47, 98, "**"}, {47, 102, "********"}, {47, 128, "********"},
                      {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
                      {51, 12, "***"}, {51, 20, "*****"}, {51, 116, "*******"}, {51, 142, "*******"}};
        r.rotuloContinua = {52, 2};
        r.rodapeCliente = {63, 63};
        r.larguraCliente = 50;
        r.rodapeTotal = {63, 115};
        r.rotuloTotalFinal = QStringLiteral("Total: ");
        r.rodapeNumero = {63, 144};
        r.rodapeEntrega = {64, 30};
        return r;
    }();
    return l;
}

void ImpressaoNotaSaidaAmbrethCP(TF_Nota_Faturada*& tela)
{
    ExecutaEdicaoContinuada(tela, LayoutAmbrethCP());
}
