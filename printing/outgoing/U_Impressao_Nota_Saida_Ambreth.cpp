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
            .cliente = {12, 2}, .documento = {12, 104}, .emissao = {12, 148}, .endereco = {14, 4}, .bairro = {14, 90},
            .cep = {14, 124}, .saida = {14, 148}, .cidade = {16, 4}, .fone = {16, 66}, .uf = {16, 95},
            .inscricao = {16, 106}, .selo = {17, 10}};
        r.folhas = TRegrasFolhas{14, 19, 1,
                                 {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
                                 {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")}};
        r.colCodigo = 2;
        r.colDescricao = 12;
        r.colPeso = 58;
        r.colClassificacao = 70;
        r.colSituacao = 75;
        r.colUnidade = 81;
        r.colQuantidade = 87;
        r.colUnitario = 100;
        r.colTotal = 120;
        r.colAliquota = 136;
        r.colTextoLinhas = 2;
        r.larguraObservacao = 143;
        r.colObservacao = 2;
        r.colTerceiraObservacao = 2;
        r.linhaObservacoes = 34;
        r.observacoesSoComReducao = true;
        r.linhaCorpo = 36;
        r.emissaoAutorizada = {36, 88};
        r.totais = TLayoutTotais{39, 41, {12, 44, 80, 110, 138}, false};
        r.transporte = TLayoutTransporte{{44, 2}, {44, 99}, {44, 102}, {44, 128}, {46, 2}, {46, 82}, {46, 120}, {46, 128}};
        r.volumes = TLayoutVolumes{{48, 12}, {48, 20}, {}, {48, 116}, {48, 142}};
        r.marcaVolumes = {48, 50};
        r.pedido = {49, 30};
        r.cabecalhoResumo = {50, 2};
        r.linhaPauta = 52;
        r.fimPautaUmaFolha = 56;
        r.fimPautaVariasFolhas = 55;
        r.linhaAposNacional = 56;
        r.linhaExportacao = 50;
        r.contrato = {49, 60};
        r.linhaObservacaoExportacao = 50;
        r.fatiasExportacao = 3;
        r.cotacao = {53, 2};
        r.linhaAposExportacao = 58;
        r.rotuloFolhas = {0, 2};
        r.estrelas = {{39, 12, "******"}, {39, 44, "******"}, {39, 80, "******"}, {39, 110, "******"}, {39, 138, "******"},
                      {41, 12, "******"}, {41, 44, "******"}, {41, 80, "******"}, {41, 110, "******"}, {41, 138, "******"},
                      {44, 2, "****************"}, {44, 98, "**"}, {44, 102, "********"}, {44, 128, "********"},
                      {46, 2, "****************"}, {46, 82, "****************"}, {46, 120, "***"}, {46, 128, "*********"},
                      {48, 12, "***"}, {48, 20, "*****"}, {48, 116, "*******"}, {48, 142, "*******"}};
        r.rotuloContinua = {56, 2};
        r.rodapeCliente = {61, 30};
        r.rodapeTotal = {61, 95};
        r.rodapeEntrega = {62, 30};
        r.rodapeNumero = {62, 144};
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
