// The conference DANFE of the NF-e TXT run: one page group per invoice of key 2, its
// instalments in the group header and its items in the detail.
#include "edoc/common/U_NFe.h"

namespace {

TRpLabel* NFeConfRotulo(TRpBand* b, const QString& texto, double x, double y, double w, bool negrito = false)
{
    auto* l = b->Create<TRpLabel>(x, y, w, 4);
    l->Caption = texto;
    l->Font.Size = 7;
    l->Font.Bold = negrito;
    return l;
}

TRpDBText* NFeConfCampo(TRpBand* b, const char* coluna, double x, double y, double w, bool valor = false)
{
    auto* t = b->Create<TRpDBText>(x, y, w, 4);
    t->DataField = QString::fromLatin1(coluna);
    t->Font.Size = 7;
    if (valor) {
        t->DisplayFormat = QStringLiteral("#,0.00");
        t->Alignment = taRightJustify;
    }
    return t;
}

void NFeConfCaixa(TRpBand* b, const QString& titulo, const char* coluna, double x, double y, double w, bool valor = false)
{
    auto* s = b->Create<TRpShape>(x, y, w, 8);
    (void)s;
    NFeConfRotulo(b, titulo, x + 0.5, y + 0.3, w - 1);
    NFeConfCampo(b, coluna, x + 0.5, y + 3.8, w - 1, valor);
}

struct TColunaNFeConf {
    const char* titulo;
    const char* coluna;
    double largura;
    bool valor;
};

} // namespace

void TF_NFe::CriaRelatorio()
{
    Relatorio = new TppReport(this);
    Relatorio->Name(QStringLiteral("Relatorio"));
    Relatorio->Page.TopMargin = Relatorio->Page.BottomMargin = Relatorio->Page.LeftMargin = Relatorio->Page.RightMargin = 8;
    Relatorio->SetDataSet(Q_Relatorio);
    Relatorio->PrintIfEmpty = false;
    Relatorio->ShowPrintDialog = false;
    Relatorio->BeforePrint = [this](TRpReport*, bool&) { RelatorioBeforePrint(this); };
    TRpGroupBand* grupo = Relatorio->AddGroup(QStringLiteral("ID_NOTA_FISCAL"), true);
    grupo->Name = QStringLiteral("ppGroupHeaderBand2");
    grupo->Height = 60;
    NFeConfCampo(grupo, "XNOME_EMIT", 0, 1, 110)->Font.Bold = true;
    NFeConfRotulo(grupo, QStringLiteral("CNPJ:"), 0, 6, 10);
    NFeConfCampo(grupo, "CNPJ_EMIT", 10, 6, 50);
    NFeConfRotulo(grupo, QStringLiteral("DANFE"), 130, 1, 30, true);
    NFeConfRotulo(grupo, QStringLiteral("Saída: 1"), 130, 6, 18);
    NFeConfRotulo(grupo, QStringLiteral("Entrada: 2"), 148, 6, 18);
    NFeConfCampo(grupo, "TIPO_NOTA", 168, 6, 8);
    NFeConfRotulo(grupo, QStringLiteral("Nº"), 130, 11, 8);
    NFeConfCampo(grupo, "NNF", 138, 11, 25);
    NFeConfRotulo(grupo, QStringLiteral("Série"), 165, 11, 10);
    NFeConfCampo(grupo, "SERIE", 175, 11, 12);
    NFeConfRotulo(grupo, QStringLiteral("DESTINATÁRIO / REMETENTE"), 0, 17, 100, true);
    NFeConfCaixa(grupo, QStringLiteral("Nome / Razão Social"), "XNOME_DEST", 0, 21, 110);
    NFeConfCaixa(grupo, QStringLiteral("CNPJ / CPF"), "CNPJ_DEST", 110, 21, 44);
    NFeConfCaixa(grupo, QStringLiteral("Emissão"), "DATA_EMISSAO", 154, 21, 20);
    NFeConfCaixa(grupo, QStringLiteral("Saída/Entrada"), "DATA_SAIDA", 174, 21, 20);
    NFeConfRotulo(grupo, QStringLiteral("CÁLCULO DO IMPOSTO"), 0, 31, 100, true);
    NFeConfCaixa(grupo, QStringLiteral("Base ICMS"), "VBC", 0, 35, 40, true);
    NFeConfCaixa(grupo, QStringLiteral("Valor ICMS"), "VICMS", 40, 35, 40, true);
    NFeConfCaixa(grupo, QStringLiteral("Produtos"), "VPROD", 80, 35, 40, true);
    NFeConfCaixa(grupo, QStringLiteral("Total da Nota"), "VNF", 120, 35, 40, true);
    NFeConfRotulo(grupo, QStringLiteral("TRANSPORTADOR / VOLUMES"), 0, 45, 100, true);
    NFeConfCaixa(grupo, QStringLiteral("Frete por conta"), "FRETE", 0, 49, 40);
    NFeConfCaixa(grupo, QStringLiteral("Pagamento"), "FORMA_PAGAMENTO", 40, 49, 60);
    grupo->BeforePrint = [this](TRpBand*, bool&) { ppGroupHeaderBand2BeforePrint(this); };

    TRpBand* detalhe = Relatorio->AddDetailBand();
    detalhe->Name = QStringLiteral("ppDetailBand2");
    detalhe->Height = 0;
    detalhe->BeforePrint = [this](TRpBand*, bool&) { ppDetailBand2BeforePrint(this); };

    TRpSubDetail* faturas = Relatorio->AddSubDetail();
    faturas->Name = QStringLiteral("ppDetailFatura");
    faturas->SetDataSet(Q_RelatorioFatura);
    faturas->Height = 4;
    TRpBand* cabecalhoFatura = Relatorio->AddBand(rbChild);
    faturas->HeaderBand = cabecalhoFatura;
    cabecalhoFatura->Height = 9;
    NFeConfRotulo(cabecalhoFatura, QStringLiteral("FATURA / DUPLICATAS"), 0, 0.5, 80, true);
    NFeConfCampo(faturas, "NDUP", 0, 0, 40);
    NFeConfCampo(faturas, "DVENC", 40, 0, 30);
    NFeConfCampo(faturas, "VDUP", 70, 0, 30, true);

    TRpSubDetail* itens = Relatorio->AddSubDetail();
    itens->Name = QStringLiteral("ppDetailItens");
    itens->SetDataSet(Q_RelatorioItens);
    itens->Height = 4;
    TRpBand* cabecalhoItens = Relatorio->AddBand(rbChild);
    itens->HeaderBand = cabecalhoItens;
    cabecalhoItens->Height = 9;
    NFeConfRotulo(cabecalhoItens, QStringLiteral("DADOS DOS PRODUTOS"), 0, 0.5, 120, true);
    const TColunaNFeConf colunas[] = {
        {"Código", "CPROD", 14, false},     {"Descrição", "XPROD", 42, false}, {"NCM/SH", "NCM", 12, false},
        {"CST", "CST", 7, false},           {"CFOP", "CFOP", 8, false},        {"Un", "UCOM", 7, false},
        {"Qtde", "QCOM", 14, true},         {"Vl. Unit.", "VUNCOM", 14, true}, {"Vl. Total", "VPROD", 14, true},
        {"BC ICMS", "VBC", 13, true},       {"Vl. ICMS", "VICMS", 12, true},   {"Vl. IPI", "VIPI", 11, true},
        {"Alíq. ICMS", "PICMS", 13, true},  {"Alíq. IPI", "PIPI", 13, true}};
    double x = 0;
    for (const TColunaNFeConf& c : colunas) {
        NFeConfRotulo(cabecalhoItens, QString::fromUtf8(c.titulo), x, 5, c.largura - 0.5, true);
        NFeConfCampo(itens, c.coluna, x, 0, c.largura - 0.5, c.valor);
        x += c.largura;
    }
    TRpBand* rodape = grupo->FooterBand;
    rodape->Height = 24;
    NFeConfRotulo(rodape, QStringLiteral("DADOS ADICIONAIS"), 0, 2, 100, true);
    auto* obs = rodape->Create<TRpDBMemo>(0, 6, 194, 16);
    obs->DataField = QStringLiteral("INFCPL");
    obs->Font.Size = 7;
    obs->Stretch = true;
}
