// The billing screen's selection buttons (select all, clear, invert) over the rows each
// grid shows, the row colours of the load-list and MDF-e grids, the shipping grid's
// highlighted columns and the footer texts of the load-list orders.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include <optional>
#include <vector>

namespace {

// The colours of the state check boxes; the grids draw their rows in them.
constexpr TColor kCorPendente = clWindowText;
constexpr TColor kCorAptoFaturar = ColorFromRGB(0x3E9EFF);
constexpr TColor kCorFaturado = clNavy;
constexpr TColor kCorAutorizado = clGreen;
constexpr TColor kCorMDFeAberto = clWindowText;
constexpr TColor kCorMDFeEmitido = clHighlight;
constexpr TColor kCorMDFeDenegado = clGray;
constexpr TColor kCorMDFeCancelado = ColorFromRGB(0xFF9224);
constexpr TColor kCorMDFeEncerrado = clGreen;
constexpr TColor kCorSemMDFe = clRed;
// The selected row.
constexpr TColor kFundoSelecionado = ColorFromRGB(0x0A246A);
constexpr TColor kTextoSelecionado = clWhite;
// The shipped quantity and weight of the shipping grid.
constexpr TColor kFundoAlternado = ColorFromRGB(0xF4F4F4);
constexpr TColor kExpedidoAlternado = ColorFromRGB(0xFFFFB3);
constexpr TColor kExpedido = ColorFromRGB(0xFFFFD5);

void CorDoTexto(TcxCheckBox* caixa, TColor cor)
{
    if (caixa) caixa->Font().Color(cor);
}

// The value a column shows for the record being drawn; Null without the column.
Variant ValorDaLinha(TcxGridTableDataCellViewInfo& info, TcxGridColumn* coluna)
{
    if (!info.GridRecord || !coluna) return Variant(Null);
    return info.GridRecord->Values(coluna->Index());
}

// A field's value in the records of the rows a view shows, in view order. The keys are
// read before anything is written, so rows that a write filters out or moves are
// still visited, and a key removed meanwhile is simply not found.
std::vector<Variant> ValoresVisiveis(TcxCustomGridTableView& view, TcxGridColumn* coluna)
{
    std::vector<Variant> valores;
    if (!coluna) return valores;
    const int linhas = view.ViewData.RowCount();
    valores.reserve(static_cast<size_t>(linhas));
    for (int i = 0; i < linhas; ++i)
        if (TcxGridRecord* linha = view.ViewData.Rows(i); linha->IsData()) valores.push_back(linha->Values(coluna->Index()));
    return valores;
}

// Records (data controller indexes) of the rows a view shows, in view order.
std::vector<int> RegistrosVisiveis(TcxCustomGridTableView& view)
{
    std::vector<int> registros;
    const int linhas = view.ViewData.RowCount();
    registros.reserve(static_cast<size_t>(linhas));
    for (int i = 0; i < linhas; ++i)
        if (TcxGridRecord* linha = view.ViewData.Rows(i); linha->IsData()) registros.push_back(linha->RecordIndex);
    return registros;
}

int Invertido(const Variant& valor)
{
    return !valor.IsNullOrEmpty() && valor.ToString().trimmed() == QLatin1String("1") ? 0 : 1;
}

// Locates each key and writes the selection field of the row found; keys no longer in
// the data set are skipped. `novo` gives the value from the row's current one, or
// nullopt to leave the row alone.
template <typename Novo>
void GravaSelecao(TDataSet& dados, const QString& campoChave, const QString& campoSelecao,
                  const std::vector<Variant>& chaves, Novo novo)
{
    for (const Variant& chave : chaves) {
        if (chave.IsNullOrEmpty() || !dados.Locate(campoChave, chave)) continue;
        TField& selecao = dados.FieldByName(campoSelecao);
        const Variant atual = selecao.Value();
        const std::optional<int> valor = novo(atual);
        // A row that already holds the value is not posted again: a post of an unchanged
        // load list would be judged by the load-list rules as an edit.
        if (!valor || (!atual.IsNullOrEmpty() && atual.ToString().trimmed() == QString::number(*valor))) continue;
        dados.Edit();
        selecao.AsInteger(*valor);
        dados.Post();
    }
}

// Repainting of a view suspended for a scope (resumed when it ends, errors included).
class VisaoSuspensa {
public:
    explicit VisaoSuspensa(TcxCustomGridTableView* v) : v_(v)
    {
        if (v_) v_->BeginUpdate();
    }
    ~VisaoSuspensa()
    {
        if (v_) v_->EndUpdate();
    }
    VisaoSuspensa(const VisaoSuspensa&) = delete;
    VisaoSuspensa& operator=(const VisaoSuspensa&) = delete;

private:
    TcxCustomGridTableView* v_;
};

// The data set back on a row number and its controls enabled again when a scope ends.
class PosicaoGuardada {
public:
    PosicaoGuardada(TDataSet& d, bool desligaControles) : d_(d), recNo_(d.RecNo()), controles_(desligaControles)
    {
        if (controles_) d_.DisableControls();
    }
    ~PosicaoGuardada()
    {
        try {
            if (d_.Active() && recNo_ > 0 && recNo_ <= d_.RecordCount()) d_.RecNo(recNo_);
        } catch (...) {
        }
        if (controles_) d_.EnableControls();
    }
    PosicaoGuardada(const PosicaoGuardada&) = delete;
    PosicaoGuardada& operator=(const PosicaoGuardada&) = delete;

private:
    TDataSet& d_;
    int recNo_;
    bool controles_;
};

} // namespace

void TF_Faturamento::CriaSelecao()
{
    // The state check boxes are the legend of the row colours.
    CorDoTexto(cbPendentes, kCorPendente);
    CorDoTexto(cbAptosFaturar, kCorAptoFaturar);
    CorDoTexto(cbFaturados, kCorFaturado);
    CorDoTexto(cbAutorizados, kCorAutorizado);
    CorDoTexto(cbMDFeAbertos, kCorMDFeAberto);
    CorDoTexto(cbMDFeEmitidos, kCorMDFeEmitido);
    CorDoTexto(cbMDFeDenegados, kCorMDFeDenegado);
    CorDoTexto(cbMDFeCancelados, kCorMDFeCancelado);
    CorDoTexto(cbMDFeEncerrados, kCorMDFeEncerrado);
    CorDoTexto(cbSemMDFe, kCorSemMDFe);
    viewRomaneioFooterTexts();
}

void TF_Faturamento::MarcaRomaneios(int valor)
{
    // Clearing or selecting starts from a fresh search with the last parameters.
    if (!Q_Romaneio.Active()) return;
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    Q_Romaneio.First();
    if (!cxGrid1DBTableView1) return;
    cxGrid1DBTableView1->DataController.Groups.FullExpand();
    VisaoSuspensa suspensa(cxGrid1DBTableView1);
    const std::vector<Variant> chaves = ValoresVisiveis(*cxGrid1DBTableView1, Romaneio);
    GravaSelecao(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"), chaves,
                 [valor](const Variant&) { return std::optional<int>(valor); });
}

void TF_Faturamento::InverteSelecaoRomaneios()
{
    if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty() || !cxGrid1DBTableView1) return;
    PosicaoGuardada posicao(Q_Romaneio, false);
    VisaoSuspensa suspensa(cxGrid1DBTableView1);
    const std::vector<Variant> chaves = ValoresVisiveis(*cxGrid1DBTableView1, Romaneio);
    GravaSelecao(Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"), chaves,
                 [](const Variant& atual) { return std::optional<int>(Invertido(atual)); });
}

void TF_Faturamento::MarcaMDFe(int valor)
{
    if (!Q_MDFe.Active() || !grdMDFeDBTableView1) return;
    const std::vector<Variant> chaves = ValoresVisiveis(*grdMDFeDBTableView1, DBTVSequencialRomaneio);
    if (chaves.empty()) return;
    PosicaoGuardada posicao(Q_MDFe, true);
    const QString texto = QString::number(valor);
    GravaSelecao(Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"), chaves,
                 [valor, texto](const Variant& atual) {
                     const QString mostrado = atual.IsNullOrEmpty() ? QString() : atual.ToString().trimmed();
                     return mostrado != texto ? std::optional<int>(valor) : std::nullopt;
                 });
}

void TF_Faturamento::InverteSelecaoMDFe()
{
    if (!Q_MDFe.Active() || !grdMDFeDBTableView1) return;
    const std::vector<Variant> chaves = ValoresVisiveis(*grdMDFeDBTableView1, DBTVSequencialRomaneio);
    if (chaves.empty()) return;
    PosicaoGuardada posicao(Q_MDFe, true);
    GravaSelecao(Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"), chaves,
                 [](const Variant& atual) { return std::optional<int>(Invertido(atual)); });
}

void TF_Faturamento::MarcaNotasConsulta(int valor)
{
    if (!cxDBTConsulta || !cxConsulta || !Q_ConsultaNFe.Active()) return;
    if (cxDBTConsulta->ViewData.RowCount() == 0) return;
    Q_ConsultaNFe.First();
    cxDBTConsulta->DataController.Groups.FullExpand();
    for (int registro : RegistrosVisiveis(*cxDBTConsulta))
        cxDBTConsulta->DataController.Values(registro, cxConsulta->Index(), Variant(valor));
}

void TF_Faturamento::InverteSelecaoConsulta()
{
    if (!cxDBTConsulta || !cxConsulta || !Q_ConsultaNFe.Active() || Q_ConsultaNFe.IsEmpty()) return;
    for (int registro : RegistrosVisiveis(*cxDBTConsulta)) {
        const Variant atual = cxDBTConsulta->DataController.Values(registro, cxConsulta->Index());
        cxDBTConsulta->DataController.Values(registro, cxConsulta->Index(), Variant(Invertido(atual)));
    }
}

namespace {

// The orders' grids: every row the view shows whose selection differs from the value
// (or every row, to invert) is located by its order and written.
void MarcaPedidos(TcxGridDBTableView* view, TcxGridColumn* colunaSelecao, TDataSet& dados, std::optional<int> valor)
{
    if (!view || !colunaSelecao || !dados.Active() || dados.IsEmpty()) return;
    TcxGridColumn* colunaPedido = view->GetColumnByFieldName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    PosicaoGuardada posicao(dados, false);
    VisaoSuspensa suspensa(view);
    std::vector<Variant> chaves;
    const int linhas = view->ViewData.RowCount();
    for (int i = 0; i < linhas; ++i) {
        TcxGridRecord* linha = view->ViewData.Rows(i);
        if (!linha->IsData()) continue; // a group row is no order
        const Variant mostrado = linha->Values(colunaSelecao->Index());
        if (valor) {
            const QString texto = mostrado.IsNullOrEmpty() ? QString() : mostrado.ToString().trimmed();
            if (texto == QString::number(*valor)) continue;
        }
        chaves.push_back(colunaPedido ? linha->Values(colunaPedido->Index())
                                      : dados.RecordValue(linha->RecordIndex + 1, dados.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))));
    }
    GravaSelecao(dados, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA"), chaves,
                 [valor](const Variant& atual) { return std::optional<int>(valor ? *valor : Invertido(atual)); });
}

} // namespace

void TF_Faturamento::MarcaPedidosExpedidos(int valor)
{
    MarcaPedidos(viewPedidosExpedidos, viewPedidosExpedidosSELECIONA, Q_PedidosExpedidos, valor);
}

void TF_Faturamento::InverteSelecaoPedidosExpedidos()
{
    MarcaPedidos(viewPedidosExpedidos, viewPedidosExpedidosSELECIONA, Q_PedidosExpedidos, std::nullopt);
}

void TF_Faturamento::MarcaPedidosRomaneio(int valor)
{
    MarcaPedidos(viewRomaneio, viewRomaneioSELECIONA, Q_Pedido_RomaneioTMP, valor);
}

void TF_Faturamento::InverteSelecaoPedidosRomaneio()
{
    MarcaPedidos(viewRomaneio, viewRomaneioSELECIONA, Q_Pedido_RomaneioTMP, std::nullopt);
}

void TF_Faturamento::cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                                       TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{
    TcxGridColumn* coluna = TIPO_ROMANEIO ? TIPO_ROMANEIO
                                          : (Sender ? Sender->GetColumnByFieldName(QStringLiteral("TIPO_ROMANEIO")) : nullptr);
    const Variant tipo = ValorDaLinha(AViewInfo, coluna);
    const QString t = tipo.IsNullOrEmpty() ? QString() : tipo.ToString().trimmed();
    TColor cor = clBlack;
    if (t == QLatin1String("A")) cor = kCorAptoFaturar;
    else if (t == QLatin1String("P")) cor = kCorPendente;
    else if (t == QLatin1String("F")) cor = kCorFaturado;
    else if (t == QLatin1String("I")) cor = kCorAutorizado;
    ACanvas.Font.Color(cor);
    if (AViewInfo.Selected) {
        ACanvas.Brush.Color = kFundoSelecionado;
        ACanvas.Font.Color(kTextoSelecionado);
    }
    ADone = false;
}

void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas,
                                                       TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{
    auto coluna = [Sender](TcxGridColumn* c, const char* campo) {
        return c ? c : (Sender ? Sender->GetColumnByFieldName(QLatin1String(campo)) : nullptr);
    };
    const Variant situacao = ValorDaLinha(AViewInfo, coluna(DBTVSituacao_MDFE, "SITUACAO_MDFE"));
    const QString s = situacao.IsNullOrEmpty() ? QString() : situacao.ToString().trimmed();
    TColor cor;
    if (s == QLatin1String("D") || s == QLatin1String("P")) cor = kCorMDFeAberto;
    else if (s == QLatin1String("A")) cor = kCorMDFeEmitido;
    else if (s == QLatin1String("G")) cor = kCorMDFeDenegado;
    else if (s == QLatin1String("C")) cor = kCorMDFeCancelado;
    else if (s == QLatin1String("E")) cor = kCorMDFeEncerrado;
    else {
        const Variant chave = ValorDaLinha(AViewInfo, coluna(DBTVChave, "ID_MDFE"));
        cor = chave.IsNullOrEmpty() || chave.ToString().trimmed().isEmpty() ? kCorSemMDFe : clBlack;
    }
    ACanvas.Font.Color(cor);
    if (AViewInfo.Selected) {
        ACanvas.Brush.Color = kFundoSelecionado;
        ACanvas.Font.Color(kTextoSelecionado);
    }
    ADone = false;
}

void TF_Faturamento::viewPedidoExpedicaoCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                       TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{
    if (AViewInfo.Item && (AViewInfo.Item == viewPedidoExpedicaoQUANTIDADE_EXPEDIDO ||
                           AViewInfo.Item == viewPedidoExpedicaoPESO_EXPEDIDO))
        ACanvas.Brush.Color = ACanvas.Brush.Color == kFundoAlternado ? kExpedidoAlternado : kExpedido;
    ACanvas.Font.Color(clWindowText);
    ADone = false;
}

void TF_Faturamento::viewRomaneioFooterTexts()
{
    if (!viewRomaneio) return;
    TcxDataSummary& resumo = viewRomaneio->DataController.Summary;
    resumo.Clear();
    viewRomaneio->OptionsView.Footer = true;
    // 0: the weight, in kilos.
    TcxGridSummaryItem* peso = resumo.Add(viewRomaneioPESO_TOTAL_PEDIDO, skSum, QStringLiteral("###,###,##0.000"));
    peso->FieldName = QStringLiteral("PESO_TOTAL_PEDIDO");
    peso->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& texto) {
        if (!texto.isEmpty()) texto += QStringLiteral(" KG");
    };
    // 1: the value, as it is.
    TcxGridSummaryItem* valor = resumo.Add(viewRomaneioVALOR_TOTAL, skSum, QStringLiteral("###,###,##0.000"));
    valor->FieldName = QStringLiteral("VALOR_TOTAL");
    // 2: the orders, nothing for an empty load list.
    TcxGridSummaryItem* pedidos = resumo.Add(viewRomaneioSEQUENCIAL_PEDIDO, skCount);
    pedidos->FieldName = QStringLiteral("SEQUENCIAL_PEDIDO");
    pedidos->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& texto) {
        texto = texto.isEmpty() || texto == QLatin1String("0") ? QString() : texto + QStringLiteral(" Pedidos");
    };
}
