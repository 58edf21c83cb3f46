// Company 6's form: 66 lines of 166 columns, the print dialog once for the whole
// selection, items over continued sheets of 15 rows (14 after a carried-in line), the
// seal row of a load list without seal left out, the legal remarks of the products' ICMS
// groups, the order's body remark, the due dates of a domestic client and the export
// block of a foreign one.
#include "printing/outgoing/ImpressaoNotaSaidaContinuada.h"
#include "printing/outgoing/NotaSaidaContinuada.h"

const TLayoutContinuada& LayoutEmpresa6()
{
    static const TLayoutContinuada l = [] {
        TLayoutContinuada r{.etiqueta = QStringLiteral("6811"), .colunas = 166, .gerenciador = true, .dialogo = true,
            .marca = {4, 108}, .numero = {4, 144}, .natureza = {9, 5}, .cfop = {9, 50},
            .destinatario = {.nome = {12, 5}, .documento = {12, 105}, .emissao = {12, 148}, .endereco = {14, 5},
                .bairro = {14, 90}, .cep = {14, 124}, .saida = {14, 148}, .cidade = {16, 5}, .fone = {16, 66},
                .uf = {16, 96}, .inscricao = {16, 106}},
            .folhas = TRegrasFolhas{15, 19, 1,
                {QStringLiteral("DE TRANSPORTE .....  "), 10, QStringLiteral("###,###,##0.00")},
                {QStringLiteral("A TRANSPORTAR....    "), 28, QStringLiteral("##,###,##0.00")}}};
        // The form counts its sheets from the rows: a full last sheet of an invoice of
        // more rows than one sheet holds still changes.
        r.folhas.trocaPorRestantes = true;
        r.folhas.trocaComMaisDe = 15;
        r.pulaLacreVazio = true;
        r.colCodigo = 6;
        r.colDescricao = 22;
        r.colClassificacao = 63;
        r.colSituacao = 67;
        r.colUnidade = 75;
        r.colQuantidade = 82;
        r.colUnitario = 97;
        r.colTotal = 112;
        r.colAliquota = 135;
        r.formatoAliquota = QStringLiteral("#0");
        r.colAliquotaIpi = 142;
        r.colValorIpi = 150;
        r.colTextoLinhas = 3;
        r.larguraObservacao = 150;
        r.colObservacao = 3;
        r.colTerceiraObservacao = 6;
        r.linhaObservacoes = 36;
        r.observacoesProprias = true;
        r.linhaCorpo = 37;
        r.larguraCorpo = 140;
        r.totais = TLayoutTotais{39, 41, {12, 44, 80, 110, 138}, false};
        r.transporte = TLayoutTransporte{{44, 4}, {44, 100}, {44, 104}, {44, 128}, {46, 4}, {46, 84}, {46, 122},
            {46, 128}};
        r.volumes = TLayoutVolumes{{48, 12}, {48, 22}, {}, {48, 118}, {48, 144}};
        r.marcaVolumes = {48, 52};
        r.pedido = {50, 30};
        r.cabecalhoResumo = {51, 3};
        r.linhaPauta = 52;
        r.fimPautaUmaFolha = 56;
        r.fimPautaVariasFolhas = 55;
        r.vencimentos = {56, 5};
        r.linhaAposNacional = 56;
        r.linhaExportacao = 51;
        r.contrato = {50, 60};
        r.linhaObservacaoExportacao = 51;
        r.fatiasExportacao = 2;
        r.cotacao = {53, 2};
        r.linhaAposExportacao = 56;
        r.rotuloFolhas = {56, 45};
        r.colunasNcm[0] = 3;
        r.estrelas = {{39, 12, "******"}, {39, 44, "******"}, {39, 80, "******"}, {39, 110, "******"},
            {39, 138, "******"},
                      {41, 12, "******"}, {41, 44, "******"}, {41, 80, "******"}, {41, 110, "******"}, {41, 138,
                          "******"},
                      {44, 4, "****************"}, {44, 100, "**"}, {44, 104, "********"}, {44, 128, "********"},
                      {46, 4, "****************"}, {46, 84, "****************"}, {46, 122, "***"}, {46, 128,
                          "*********"},
                      {48, 12, "***"}, {48, 22, "*****"}, {48, 118, "*******"}, {48, 144, "*******"}};
        r.rotuloContinua = {56, 3};
        r.rodapeCliente = {61, 31};
        r.rodapeTotal = {61, 96};
        r.rodapeEntrega = {62, 31};
        r.rodapeNumero = {62, 142};
        return r;
    }();
    return l;
}

void ImpressaoNotaSaidaEmpresa6(TF_Nota_Faturada*& tela)
{
    ExecutaEdicaoContinuada(tela, LayoutEmpresa6());
}
