/*
 * Builds the header part of a document-checking report: one group band per ID_NOTA_FISCAL, holding
 * logo, issuer, titles and the boxes with the document's data. NovaConferenciaNFe creates the
 * report and that band; the other two functions draw on a band passed to them, so it must exist
 * first. All share one fixed layout, 194 units wide, where the servico flag selects the service
 * variant.
 */
#include "edoc/common/U_eDocConferenciaNFe.h"
#include "platform/report/PPReport.h"
#include "platform/report/Report.h"
#include <utility>

void CaixasDestinatarioConferenciaNFe(TRpBand* grupo, bool servico)
{
    // The blocks start at 30, below the logo, which ends at 20. Widths in each row add up to 194,
    // e.g. 110 + 44 + 20 + 20, so widening one box means narrowing another.
    RpRotulo(grupo, servico ? QStringLiteral("TOMADOR DO SERVIÇO") : QStringLiteral("DESTINATÁRIO / REMETENTE"), 0, 30, 100, true);
    RpCaixa(grupo, QStringLiteral("Nome / Razão Social"), "NOME_DEST", 0, 34, 110);
    RpCaixa(grupo, QStringLiteral("CNPJ / CPF"), "CNPJ_DEST", 110, 34, 44);
    RpCaixa(grupo, QStringLiteral("Emissão"), "DATA_EMISSAO", 154, 34, 20);
    RpCaixa(grupo, QStringLiteral("Saída/Entrada"), "DATA_SAIDA_ENTRADA", 174, 34, 20);
    RpCaixa(grupo, QStringLiteral("Endereço"), "ENDERECO_DEST", 0, 42, 80);
    RpCaixa(grupo, QStringLiteral("Bairro"), "BAIRRO_DEST", 80, 42, 40);
    RpCaixa(grupo, QStringLiteral("Município"), "CIDADE_DEST", 120, 42, 44);
    RpCaixa(grupo, QStringLiteral("UF"), "UF_DEST", 164, 42, 10);
    RpCaixa(grupo, QStringLiteral("CEP"), "CEP_DEST", 174, 42, 20);
    RpRotulo(grupo, QStringLiteral("CÁLCULO DO IMPOSTO"), 0, 51, 100, true);
    const std::pair<const char*, const char*> totais[] = {
        {"Base ICMS", "BASE_ICMS"}, {"Valor ICMS", "VALOR_ICMS"},  {"ICMS ST", "VALOR_ICMS_ST"}, {"Produtos", "VALOR_PRODUTOS"},
        {"Frete", "VALOR_FRETE"},         {"Seguro", "VALOR_SEGURO"},   {"Desconto", "VALOR_DESCONTO"}, {"IPI", "VALOR_IPI"},
        {"Outras", "DESPESAS_ACESSORIAS"}, {"Total da Nota", "VALOR_TOTAL"}};
    double x = 0;
    for (const auto& [titulo, coluna] : totais) {
        RpCaixa(grupo, QString::fromUtf8(titulo), coluna, x, 55, 19.4, kRpFormatoValor);
        // Ten boxes of 19.4 fill the 194 width: the last starts at 174.6. An eleventh total would
        // need a smaller step.
        x += 19.4;
    }
    RpRotulo(grupo, QStringLiteral("TRANSPORTADOR / VOLUMES"), 0, 64, 100, true);
    RpCaixa(grupo, QStringLiteral("Razão Social"), "TRANSPORTADORA", 0, 68, 90);
    RpCaixa(grupo, QStringLiteral("Frete por conta"), "FRETE", 90, 68, 30);
    RpCaixa(grupo, QStringLiteral("Placa"), "PLACA", 120, 68, 24);
    RpCaixa(grupo, QStringLiteral("UF"), "UF_PLACA", 144, 68, 10);
    RpCaixa(grupo, QStringLiteral("Peso Bruto"), "PESO_BRUTO", 154, 68, 40);
}

TConferenciaNFe NovaConferenciaNFe(TComponent* dono, const QString& nome, TQuery* documentos, const QString& nomeGrupo, bool servico)
{
    TConferenciaNFe c;
    auto* r = new TppReport(dono);
    c.relatorio = r;
    r->Name(nome);
    r->Page.TopMargin = r->Page.BottomMargin = r->Page.LeftMargin = r->Page.RightMargin = 8;
    r->SetDataSet(documentos);
    r->PrintIfEmpty = false;
    r->ShowPrintDialog = false;
    c.grupo = r->AddGroup(QStringLiteral("ID_NOTA_FISCAL"), true);
    c.grupo->Name = nomeGrupo;
    c.grupo->ResetPageNo = true;
    // Must hold the lowest row of boxes, which starts at 68.
    c.grupo->Height = 78;
    c.logo = c.grupo->Create<TRpImage>(0, 0, 30, 20);
    c.logo->Name = servico ? QStringLiteral("ppImage5") : QStringLiteral("ppImageRelatorio");
    c.logo->KeepAspect = true;
    RpCampo(c.grupo, "EMITENTE", 32, 1, 90)->Font.Bold = true;
    return c;
}

// Titles stack at 1, 7 and 13, right of the issuer. With servico the pointers in titulos are
// neither read nor written, so the caller's labels keep their former values.
void TitulosConferenciaNFe(TRpBand* grupo, TRpLabel** const (&titulos)[3], bool servico, bool nomeia)
{
    const QString textos[] = {QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")};
    for (int i = 0; i < 3; ++i) {
        TRpLabel* l = RpRotulo(grupo, textos[i], 130, 1 + i * 6, 64, true);
        l->Font.Size = 12;
        l->Alignment = taCenter;
        if (nomeia) l->Name = QStringLiteral("ppLabelTitulo%1").arg(i + 1);
        if (!servico) *titulos[i] = l;
    }
}
