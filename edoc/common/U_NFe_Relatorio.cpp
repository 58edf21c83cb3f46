// The conference DANFE of the NF-e TXT run: one page group per invoice of key 2, its
// instalments in the group header and its items in the detail.
#include "edoc/common/U_NFe.h"

namespace {

// One column of the items table, read once by the loop in CriaRelatorio for both its heading and
// its field.
struct TColunaNFeConf {
    // Held as UTF-8 bytes because of the accents and decoded with fromUtf8 when the label is made.
    const char* titulo;
    const char* coluna;
    // Also the step to the next column, so changing one width moves every column to its right.
    double largura;
    // True for quantities, amounts and rates, which get kRpFormatoValor; false prints the field
    // without a format.
    bool valor;
};

} // namespace

// Builds the whole layout in code and attaches the three queries without opening them. The bands'
// BeforePrint events only forward to handlers that receive this form.
void TF_NFe::CriaRelatorio()
{
    Relatorio = new TppReport(this);
    Relatorio->Name(QStringLiteral("Relatorio"));
    Relatorio->Page.TopMargin = Relatorio->Page.BottomMargin = Relatorio->Page.LeftMargin = Relatorio->Page.RightMargin = 8;
    Relatorio->SetDataSet(Q_Relatorio);
    Relatorio->PrintIfEmpty = false;
    Relatorio->ShowPrintDialog = false;
    Relatorio->BeforePrint = [this](TRpReport*, bool&) { RelatorioBeforePrint(this); };
    // The group breaks when ID_NOTA_FISCAL changes, so the rows of one invoice must be adjacent in
    // Q_Relatorio.
    TRpGroupBand* grupo = Relatorio->AddGroup(QStringLiteral("ID_NOTA_FISCAL"), true);
    grupo->Name = QStringLiteral("ppGroupHeaderBand2");
    grupo->Height = 60;
    RpCampo(grupo, "XNOME_EMIT", 0, 1, 110)->Font.Bold = true;
    RpRotulo(grupo, QStringLiteral("CNPJ:"), 0, 6, 10);
    RpCampo(grupo, "CNPJ_EMIT", 10, 6, 50);
    RpRotulo(grupo, QStringLiteral("DANFE"), 130, 1, 30, true);
    // These two labels are the legend for the TIPO_NOTA digit printed to their right at 168.
    RpRotulo(grupo, QStringLiteral("Saída: 1"), 130, 6, 18);
    RpRotulo(grupo, QStringLiteral("Entrada: 2"), 148, 6, 18);
    RpCampo(grupo, "TIPO_NOTA", 168, 6, 8);
    RpRotulo(grupo, QStringLiteral("Nº"), 130, 11, 8);
    RpCampo(grupo, "NNF", 138, 11, 25);
    RpRotulo(grupo, QStringLiteral("Série"), 165, 11, 10);
    RpCampo(grupo, "SERIE", 175, 11, 12);
    RpRotulo(grupo, QStringLiteral("DESTINATÁRIO / REMETENTE"), 0, 17, 100, true);
    RpCaixa(grupo, QStringLiteral("Nome / Razão Social"), "XNOME_DEST", 0, 21, 110);
    RpCaixa(grupo, QStringLiteral("CNPJ / CPF"), "CNPJ_DEST", 110, 21, 44);
    RpCaixa(grupo, QStringLiteral("Emissão"), "DATA_EMISSAO", 154, 21, 20);
    RpCaixa(grupo, QStringLiteral("Saída/Entrada"), "DATA_SAIDA", 174, 21, 20);
    RpRotulo(grupo, QStringLiteral("CÁLCULO DO IMPOSTO"), 0, 31, 100, true);
    RpCaixa(grupo, QStringLiteral("Base ICMS"), "VBC", 0, 35, 40, kRpFormatoValor);
    RpCaixa(grupo, QStringLiteral("Valor ICMS"), "VICMS", 40, 35, 40, kRpFormatoValor);
    RpCaixa(grupo, QStringLiteral("Produtos"), "VPROD", 80, 35, 40, kRpFormatoValor);
    RpCaixa(grupo, QStringLiteral("Total da Nota"), "VNF", 120, 35, 40, kRpFormatoValor);
    RpRotulo(grupo, QStringLiteral("TRANSPORTADOR / VOLUMES"), 0, 45, 100, true);
    RpCaixa(grupo, QStringLiteral("Frete por conta"), "FRETE", 0, 49, 40);
    RpCaixa(grupo, QStringLiteral("Pagamento"), "FORMA_PAGAMENTO", 40, 49, 60);
    grupo->BeforePrint = [this](TRpBand*, bool&) { ppGroupHeaderBand2BeforePrint(this); };

    TRpBand* detalhe = Relatorio->AddDetailBand();
    detalhe->Name = QStringLiteral("ppDetailBand2");
    // The detail prints nothing itself: it has no height and no fields, and the two sub-details
    // carry the instalments and the items.
    detalhe->Height = 0;
    detalhe->BeforePrint = [this](TRpBand*, bool&) { ppDetailBand2BeforePrint(this); };

    TRpSubDetail* faturas = Relatorio->AddSubDetail();
    faturas->Name = QStringLiteral("ppDetailFatura");
    faturas->SetDataSet(Q_RelatorioFatura);
    faturas->Height = 4;
    TRpBand* cabecalhoFatura = Relatorio->AddBand(rbChild);
    // The plain child band becomes the heading of the instalments only through this assignment;
    // the items do the same with their own band.
    faturas->HeaderBand = cabecalhoFatura;
    cabecalhoFatura->Height = 9;
    RpRotulo(cabecalhoFatura, QStringLiteral("FATURA / DUPLICATAS"), 0, 0.5, 80, true);
    RpCampo(faturas, "NDUP", 0, 0, 40);
    RpCampo(faturas, "DVENC", 40, 0, 30);
    RpCampo(faturas, "VDUP", 70, 0, 30, kRpFormatoValor);

    TRpSubDetail* itens = Relatorio->AddSubDetail();
    itens->Name = QStringLiteral("ppDetailItens");
    itens->SetDataSet(Q_RelatorioItens);
    itens->Height = 4;
    TRpBand* cabecalhoItens = Relatorio->AddBand(rbChild);
    itens->HeaderBand = cabecalhoItens;
    cabecalhoItens->Height = 9;
    RpRotulo(cabecalhoItens, QStringLiteral("DADOS DOS PRODUTOS"), 0, 0.5, 120, true);
    // The widths add up to 194, the right edge of the DATA_SAIDA box above (174 + 20). Widening
    // one column means narrowing another to keep that edge.
    const TColunaNFeConf colunas[] = {
        {"Código", "CPROD", 14, false},     {"Descrição", "XPROD", 42, false}, {"NCM/SH", "NCM", 12, false},
        {"CST", "CST", 7, false},           {"CFOP", "CFOP", 8, false},        {"Un", "UCOM", 7, false},
        {"Qtde", "QCOM", 14, true},         {"Vl. Unit.", "VUNCOM", 14, true}, {"Vl. Total", "VPROD", 14, true},
        {"BC ICMS", "VBC", 13, true},       {"Vl. ICMS", "VICMS", 12, true},   {"Vl. IPI", "VIPI", 11, true},
        {"Alíq. ICMS", "PICMS", 13, true},  {"Alíq. IPI", "PIPI", 13, true}};
    // Left edge of the current column: Código starts at 0, Descrição at 14, NCM/SH at 56 and CST
    // at 68.
    double x = 0;
    for (const TColunaNFeConf& c : colunas) {
        // Heading and field share x and width, which keeps them aligned across the two bands. The
        // 0.5 taken off leaves a gap between neighbours, while x still advances by the full width.
        RpRotulo(cabecalhoItens, QString::fromUtf8(c.titulo), x, 5, c.largura - 0.5, true);
        RpCampo(itens, c.coluna, x, 0, c.largura - 0.5, c.valor ? kRpFormatoValor : nullptr);
        x += c.largura;
    }
    RpRodapeMemo(grupo, QStringLiteral("DADOS ADICIONAIS"), "INFCPL", 24);
}
