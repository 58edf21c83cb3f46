// The browser's commands: the detail screen opened for a new or a changed order under the
// user's rights, the buttons as the user moves through the list, the grid's bands, footer
// and row colours, the print marks, the cancellation and move of an order, the deletion
// operations and the checks the load-list builders call.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Preferencias.h"
#include "shell/routines/U_NORVA_Tela.h"

#include <algorithm>

using namespace pedido;

namespace {

// One value for the whole program, not one per browser. It keeps its last setting until
// visualizaPedido is called again, so whoever turns it on must also turn it off.
bool somenteVisualizacao = false;

// The situation values and the boxes whose text colour draws their rows.
struct TCorSituacao {
    // The text must equal the value of SITUACAO_PED exactly, accents included, because CorSituacao
    // compares whole strings.
    const char* situacao;
    TcxCheckBox* TF_DigitacaoPedido::*caixa;
};
// The filter boxes double as the colour legend: a row takes the font colour of its box, so
// recolouring a box on the form recolours the rows too. A new situation needs an entry here, or
// its rows fall back to the default text colour.
const TCorSituacao kCoresSituacao[] = {
    {"Incompleto", &TF_DigitacaoPedido::cbIncompletos},   {"Pendente", &TF_DigitacaoPedido::cbPendentes},
    {"Aprovado", &TF_DigitacaoPedido::cbAprovados},       {"Em Expedição", &TF_DigitacaoPedido::cbEmExpedicao},
    {"Faturado", &TF_DigitacaoPedido::cbFaturados},       {"Cancelado", &TF_DigitacaoPedido::cbCancelados},
    {"Reprovado", &TF_DigitacaoPedido::cbReprovados},     {"Expedido", &TF_DigitacaoPedido::cbExpedidos},
};

// The bands of the order level and the fields of their columns, left to right.
struct TBandaPedido {
    const char* titulo;
    TcxGridBandFixedKind fixa;
    std::vector<const char*> campos;
};
// The order of entries is the order of the bands on screen, and the order of fields is the order
// of columns. The two untitled bands are fixed to the left and right edges, so the order's
// identity and its mark stay visible while the others scroll.
const TBandaPedido kBandasPedido[] = {
    {"", fkLeft, {"CODIGO_EMPRESA", "DESCRICAO_SITUACAO_PRODUCAO", "NUMERO_PEDIDO", "SITUACAO_PED"}},
    {"Pedido", fkNone, {"SEQUENCIAL_ROMANEIO", "DESCRICAO_CATEGORIA_GRID", "CODIGO_ENTIDADE_CLIENTE", "DATA_ENTREGA", "NOME_CLIENTE",
                        "PESO", "VALOR_TOTAL", "TOTAL_DESCONTOS"}},
    {"Condições Comerciais", fkNone, {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "DESCRICAO_TABELA_PRECO",
                                      "DESCRICAO_CONDICAO_PAGAMENTO", "DESCRICAO_ESPECIE_COBRANCA"}},
    {"Cliente", fkNone, {"REGIAO_VENDA", "CGC_CLIENTE", "TIPO_PESSOA", "CLIENTE_CEP", "CLIENTE_CIDADE", "CLIENTE_UF"}},
    {"Faturamento", fkNone, {"DATA_FATURAMENTO", "NR_NF", "ESPECIE", "SERIE", "SITUACAO_NF", "MODELO_NF"}},
    {"Criação", fkNone, {"USUARIO_DIGITACAO", "DATA_CRIACAO_TRATADA"}},
    {"Alteração", fkNone, {"USUARIO_ALTERACAO", "DATA_ALTERACAO"}},
    {"Cancelamento", fkNone, {"USUARIO_CANCELAMENTO", "DATA_CANCELAMENTO"}},
    {"", fkRight, {"SELECIONA"}},
};

// Footer sums: the column's field and its format.
struct TSomaRodape {
    const char* campo;
    const char* formato;
};
const TSomaRodape kSomasPedido[] = {{"PESO", ",0.000"}, {"TOTAL_DESCONTOS", ",0.00"}, {"VALOR_TOTAL", ",0.00"}};
const TSomaRodape kSomasItem[] = {
    {"VALOR_TOTAL", ",0.00"}, {"QUANTIDADE", ",0.000"}, {"PESO_LIQUIDO", ",0.000"}, {"QUANTIDADE_ORIGINAL", ",0.000"}};

// The change rights: which orders need which right, and the refusal without it.
struct TDireitoAlteracao {
    // Name of a column of Q_VerificaPermissao; the user has the right when it holds 1.
    const char* direito;
    const char* recusa;
};
const TDireitoAlteracao kDireitoExpedido{
    "ALTERAR_PEDIDOS", "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"};
const TDireitoAlteracao kDireitoAprovado{
    "ALTERA_PEDIDO_APROVADO", "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"};

// All three status columns must agree before an order counts as cancelled here. B_MoverPedidoClick
// uses a wider test and looks at CONDICAO_PEDIDO alone.
bool Cancelado(const TQuery& p)
{
    return TextoCampo(p, QStringLiteral("SITUACAO")) == QStringLiteral("C") &&
           TextoCampo(p, QStringLiteral("SITUACAO_PEDIDO")) == QStringLiteral("CA") &&
           TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO")) == QStringLiteral("CANCELADO");
}

// Prints a key without decimals or exponent: 1234567 gives "1234567", where the default number
// format would give "1.23457e+06".
QString Numero0(double v) { return QString::number(v, 'f', 0); }

} // namespace

// ---- wiring ------------------------------------------------------------------------------

void TF_DigitacaoPedido::LigaComandos()
{
    B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
    B_MoverPedido->OnClick = [this](TObject* s) { B_MoverPedidoClick(s); };
    B_Carregamento->OnClick = [this](TObject* s) { B_CarregamentoClick(s); };
    B_Pesquisa_Principal->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject*) { marcaPedidos(1); };
    b_DesmarcarTodos->OnClick = [this](TObject*) { marcaPedidos(0); };
    b_InverterSelecao->OnClick = [this](TObject*) { invertePedidosMarcados(); };
    // The handlers from the mark buttons down to the collapse button call shared code directly, so
    // they need no click method of their own.
    btnExportaExcel->OnClick = [this](TObject*) { ExportaGridExcel(*grd_Pedido); };
    b_Expandir->OnClick = [this](TObject*) { view_Pedido->DataController.Groups.FullExpand(); };
    b_Retrair->OnClick = [this](TObject*) { view_Pedido->DataController.Groups.FullCollapse(); };
    cxButton1->OnClick = [this](TObject* s) { cxButton1Click(s); };
    btnPesquisaCampo->OnClick = [this](TObject* s) { btnPesquisaCampoClick(s); };
    ComboEmpresa->OnCloseUp = [this](TObject* s) { ComboEmpresaCloseUp(s); };
    // The menu entry changes an order only while the button allows it; a double click on a
    // row changes it whatever the button's state (a contract's order included).
    Altera1->OnClick = [this](TObject* s) {
        if (B_Altera->Enabled()) B_AlteraClick(s);
    };
    view_Pedido->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
    Localiza1 = CriaItemMenu(*this, PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("Localiza"), QString());
    Localiza1->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
    Estoque1 = CriaItemMenu(*this, PopupMenu1, QStringLiteral("Estoque1"), QStringLiteral("Estoque"), QString());
    Estoque1->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
    // Buttons follow the focused row, so every move of the focus re-reads the user's rights
    // through view_PedidoFocusedRecordChanged.
    view_Pedido->OnFocusedRecordChanged = [this](TcxCustomGridTableView*, TcxGridRecord*, TcxGridRecord*, bool) {
        view_PedidoFocusedRecordChanged();
    };
    view_Pedido->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& d) {
        view_PedidoCustomDrawCell(v, c, i, d);
    };
    Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
    Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Word_SearchKeyDown(s, k, sh); };
    // Loads the rights when the user enters the box, because the region lookup in Word_SearchExit
    // reads VISUALIZAR_PEDIDOS from them when he leaves it.
    Word_Search->OnEnter = [this](TObject*) {
        const QString campo = ComboCampo->Caption();
        if (campo == QStringLiteral("Equipe de Venda") || campo == Txt("Região de Venda")) BuscaPermissaoUsuario();
    };
    // B_NovoClick and B_AlteraClick open the detail through this function object, not by a direct
    // call, so it must be set before either can run. Both detail methods get the browser's own
    // MainTable and so work on the same current record.
    MostraDetalhe = [this](TF_DigitacaoPedidoDetalhe& d, bool novoPedido) {
        if (novoPedido) d.NovoRegistro(*MainTable);
        else d.AlteraRegistro(*MainTable);
    };
    ConfiguraGrade();
}

// Builds the bands, the footer and the link between orders and items. It appends to the views and
// clears nothing first, so it is meant to run once per form.
void TF_DigitacaoPedido::ConfiguraGrade()
{
    view_Pedido->Styles.ContentOdd = RGB(244, 244, 244);
    view_Pedido->OptionsData.Inserting = false;
    view_Pedido->OptionsData.Deleting = false;
    for (const TBandaPedido& b : kBandasPedido) {
        TcxGridBand* banda = view_Pedido->AddBand(QString::fromUtf8(b.titulo));
        banda->FixedKind = b.fixa;
        int coluna = 0;
        for (const char* campo : b.campos)
            if (TcxGridColumn* c = view_Pedido->GetColumnByFieldName(QString::fromLatin1(campo))) {
                // AddBand has just appended the band, so the last index is its own.
                c->Position.BandIndex = view_Pedido->BandCount() - 1;
                // The position advances only for columns that exist. If USUARIO_ALTERACAO had no
                // column, DATA_ALTERACAO would take position 0 and leave no gap.
                c->Position.ColIndex = coluna++;
            }
    }
    // A mark typed in the grid posts only the mark: the record's checks stay out.
    if (TcxGridColumn* marca = view_Pedido->GetColumnByFieldName(QStringLiteral("SELECIONA")))
        marca->Properties.OnValidate = [this](TObject*, Variant&, QString&, bool&) { marcandoNaGrade_ = true; };

    auto& rodape = view_Pedido->DataController.Summary;
    // This count serves as a label: its text is replaced by a fixed caption, and the number itself
    // appears under NUMERO_PEDIDO beside it.
    TcxGridSummaryItem* titulo = rodape.Add(view_Pedido->GetColumnByFieldName(QStringLiteral("CODIGO_EMPRESA")), skCount);
    titulo->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& t) { t = QStringLiteral("Quantidade->"); };
    TcxGridSummaryItem* contagem = rodape.Add(view_Pedido->GetColumnByFieldName(QStringLiteral("NUMERO_PEDIDO")), skCount);
    contagem->OnGetText = [](TcxGridSummaryItem*, const Variant&, bool, QString& t) { t = TextoQuantidadePedidos(t); };
    for (const TSomaRodape& s : kSomasPedido)
        rodape.Add(view_Pedido->GetColumnByFieldName(QString::fromLatin1(s.campo)), skSum, QString::fromLatin1(s.formato));
    for (const TSomaRodape& s : kSomasItem)
        view_ItemPedido->DataController.Summary.Add(view_ItemPedido->GetColumnByFieldName(QString::fromLatin1(s.campo)), skSum,
                                                    QString::fromLatin1(s.formato));
    // Both sides use the order key, so an expanded order shows just the items that carry its
    // SEQUENCIAL_PEDIDO.
    view_ItemPedido->DataController.MasterKeyFieldNames = QStringLiteral("SEQUENCIAL_PEDIDO");
    view_ItemPedido->DataController.DetailKeyFieldNames = QStringLiteral("SEQUENCIAL_PEDIDO");
}

// Turns the footer count into text: "12" becomes "12 Pedidos", while "0" or a blank becomes an
// empty string so that an empty list shows no count.
QString TF_DigitacaoPedido::TextoQuantidadePedidos(const QString& contagem)
{
    return contagem.trimmed() == QStringLiteral("0") || contagem.trimmed().isEmpty() ? QString()
                                                                                      : contagem + QStringLiteral(" Pedidos");
}

// Takes the first entry whose text matches and reads the colour from the box at that moment, so a
// later change of the box's font shows at the next repaint. An unknown or empty situation gets the
// normal window text colour.
TColor TF_DigitacaoPedido::CorSituacao(const QString& situacao) const
{
    for (const TCorSituacao& c : kCoresSituacao)
        if (situacao == QString::fromUtf8(c.situacao)) return (this->*c.caixa)->Font().Color();
    return clWindowText;
}

void TF_DigitacaoPedido::view_PedidoCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                                   bool& ADone)
{
    // The colour depends on the situation of the row, not on the cell being drawn, so the value is
    // looked up through the situation column for each cell. That column must therefore exist in
    // the view.
    const int situacao = view_Pedido->GetColumnByFieldName(QStringLiteral("SITUACAO_PED"))->Index();
    ACanvas.Font.Color(CorSituacao(AViewInfo.GridRecord->Values(situacao).ToString()));
    // Comes after the situation colour and overrides it, since those colours may be unreadable on
    // the dark selection background.
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = RGB(10, 36, 106);
    }
    ACanvas.FillRect(AViewInfo.Bounds);
    // Leaves the cell's text to the grid's own drawing, which uses the font and brush set above.
    ADone = false;
}

// ---- moving in the list ------------------------------------------------------------------

void TF_DigitacaoPedido::view_PedidoFocusedRecordChanged()
{
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // Must come before Q_VerificaPermissao is read below.
    BuscaPermissaoUsuario();
    // Both conditions are needed: the order sits on a load list and that list has been shipped. An
    // order on list 120 with ROM_EXPEDIDO 1 turns the load button off; with ROM_EXPEDIDO 0 it
    // stays on.
    const bool romaneioExpedido = NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_ROMANEIO")) > 0 &&
                                  NumeroCampo(*MainTable, QStringLiteral("ROM_EXPEDIDO")) != 0;
    B_Carregamento->Enabled(!romaneioExpedido);
    // Runs after the load-list test so that a cancelled order switches the load button off even if
    // that test had just switched it on.
    if (Cancelado(*MainTable)) {
        B_Cancela->Enabled(false);
        B_Carregamento->Enabled(false);
    } else {
        B_Cancela->Enabled(NumeroCampo(*Q_VerificaPermissao, QStringLiteral("CANCELAR_PEDIDO")) == 1);
    }
    // An order that comes from a contract has a non-zero ID_CONTRATO and cannot be changed through
    // the button.
    B_Altera->Enabled(NumeroCampo(*MainTable, QStringLiteral("ID_CONTRATO")) == 0);
}

// For use after the list was reloaded. An empty list has no focused order to judge, so the cancel
// button is switched off directly; otherwise the normal rules for the focused row apply.
void TF_DigitacaoPedido::HabilitaCancela()
{
    if (MainTable->IsEmpty()) B_Cancela->Enabled(false);
    else view_PedidoFocusedRecordChanged();
}

// ---- the detail screen ---------------------------------------------------------------------

void TF_DigitacaoPedido::visualizaPedido(bool somenteVisualiza) { somenteVisualizacao = somenteVisualiza; }

// View-only applies in two cases: the program-wide flag is on, or the global browser was opened
// with origin "CO". The pointer is tested first because the question may be asked while no browser
// exists.
bool TF_DigitacaoPedido::PedidoSomenteVisualizacao()
{
    const TF_DigitacaoPedido* b = F_DigitacaoPedido.get();
    return somenteVisualizacao || (b && b->origem == QStringLiteral("CO"));
}

// Repeats the search after the detail closes and returns to the given order. The key has to be
// read before this call, since the search reloads MainTable and its current row is lost.
void TF_DigitacaoPedido::PesquisaDepoisDoDetalhe(const Variant& chave)
{
    // Tells the search that it is a return from the detail, so that a single hit does not open the
    // detail again. The flag is cleared on both the normal and the failing path; if it stayed on,
    // a later search by the user would no longer open its hit.
    ChamadaTelaDetalhe = true;
    try {
        B_LocalizaClick(nullptr);
    } catch (...) {
        ChamadaTelaDetalhe = false;
        throw;
    }
    ChamadaTelaDetalhe = false;
    // A null key means there was no order to return to, so the cursor stays where the search left
    // it. If the order no longer meets the filters, Locate finds nothing.
    if (!chave.IsNull()) MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave, {});
}

void TF_DigitacaoPedido::B_NovoClick(TObject*)
{
    auto detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(this);
    // novo and altera are set as a pair before the detail opens, so that one of them is never left
    // over from the previous command.
    novo = true;
    altera = false;
    detalhe->realiza_consulta = true;
    detalhe->btnHabilitaPedido->Enabled(false);
    // The new order's record events reach the detail that is about to show it.
    Detalhe = detalhe.get();
    // Clears Detalhe if showing the screen throws. It is declared after the detail and so
    // destroyed before it, which means the pointer never outlives the screen. The comparison
    // leaves alone a Detalhe that has meanwhile been set to another screen.
    struct TSoltaDetalhe {
        TF_DigitacaoPedido& b;
        IDetalhePedido* d;
        ~TSoltaDetalhe()
        {
            if (b.Detalhe == d) b.Detalhe = nullptr;
        }
    } solta{*this, detalhe.get()};
    MostraDetalhe(*detalhe, true);
    // MainTable stands on the order the detail worked on, so its key is taken now, before the
    // search reloads the table. An empty table gives Null, which skips the repositioning.
    const Variant chave = MainTable->Active() && !MainTable->IsEmpty()
                              ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()
                              : Variant(Null);
    // Done before the reset, so that record events raised from here on no longer reach a screen
    // being destroyed.
    if (Detalhe == detalhe.get()) Detalhe = nullptr;
    detalhe.reset();
    PesquisaDepoisDoDetalhe(chave);
}

// Returns the refusal text, or an empty string when the change is allowed. It reads the current
// order and the rights in Q_VerificaPermissao, so BuscaPermissaoUsuario must have run before. The
// first rule that fits decides: an order with MODO_EMBARQUE 2 needs ALTERAR_PEDIDOS, and the rule
// for approved orders is then not looked at.
QString TF_DigitacaoPedido::RecusaAlteracao() const
{
    const TQuery& p = *MainTable;
    const TDireitoAlteracao* exigido = nullptr;
    if (TextoCampo(p, QStringLiteral("CONDICAO_PEDIDO")) == QStringLiteral("EXPEDIDO") ||
        NumeroCampo(p, QStringLiteral("MODO_EMBARQUE")) > 0)
        exigido = &kDireitoExpedido;
    else if (TextoCampo(p, QStringLiteral("CATG_NECESSITA_APROVACAO")) == QStringLiteral("S") &&
             TextoCampo(p, QStringLiteral("SITUACAO")) == QStringLiteral("A") &&
             TextoCampo(p, QStringLiteral("SITUACAO_PED")) == QStringLiteral("Aprovado"))
        exigido = &kDireitoAprovado;
    // An order that neither rule covers needs no special right and passes.
    if (!exigido || NumeroCampo(*Q_VerificaPermissao, QString::fromLatin1(exigido->direito)) == 1) return QString();
    return QString::fromUtf8(exigido->recusa);
}

void TF_DigitacaoPedido::B_AlteraClick(TObject* Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    const TQuery& p = *MainTable;
    // Joins a code and its name for the log text, for example "15-ABC".
    const auto codigoNome = [&p](const char* codigo, const char* nome) {
        return TextoCampo(p, QString::fromLatin1(codigo)) + QStringLiteral("-") + TextoCampo(p, QString::fromLatin1(nome));
    };
    // Built before the detail opens, so it records the order's values as they were before the
    // change.
    Log = Txt("(Alteração): Pedido: ") + TextoCampo(p, QStringLiteral("NUMERO_PEDIDO")) + Txt(" - Usuário: ") + UsuarioAtual() +
          QStringLiteral("; Data: ") + DateTimeToStr(DataServidor()) + QStringLiteral("; Cliente: ") +
          codigoNome("CODIGO_ENTIDADE_CLIENTE", "NOME_FANTASIA_CLIENTE") + QStringLiteral("; Agente: ") +
          codigoNome("CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE") + QStringLiteral("; Valor: ") +
          TextoCampo(p, QStringLiteral("VALOR_TOTAL")) + QStringLiteral("; Cond Pagto: ") +
          codigoNome("CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral("; Peso: ") +
          TextoCampo(p, QStringLiteral("PESO")) + QStringLiteral("; Qtde Itens: ") + TextoCampo(p, QStringLiteral("QUANTIA_ITENS")) +
          QStringLiteral("; Categoria Pedido: ") + TextoCampo(p, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // Refreshes the rights right before RecusaAlteracao reads them, so a right granted or
    // withdrawn since the last row change already counts.
    BuscaPermissaoUsuario();
    // Kept as a copy because the search at the end reloads the table; it brings the user back to
    // the same order whether the change was made or refused.
    const Variant chave = p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    auto detalhe = std::make_unique<TF_DigitacaoPedidoDetalhe>(this);
    detalhe->realiza_consulta = true;
    detalhe->btnHabilitaPedido->Enabled(false);
    // The change rights hold for the browser the billing screen or a user opens ("CA"); a
    // browser opened for re-billing or consultation changes the order at once.
    const QString recusa = origem == QStringLiteral("CA") ? RecusaAlteracao() : QString();
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtWarning, mbOK);
        B_Altera->Enabled(false);
    } else {
        altera = true;
        novo = false;
        MostraDetalhe(*detalhe, false);
    }
    detalhe.reset();
    PesquisaDepoisDoDetalhe(chave);
    // The search re-evaluates the buttons; a refused change keeps the button off.
    if (!recusa.isEmpty()) B_Altera->Enabled(false);
}

// ---- the search value --------------------------------------------------------------------

void TF_DigitacaoPedido::Word_SearchKeyDown(TObject*, Word& Key, TShiftState)
{
    // Enter and Tab both start the search; an empty box or another key does nothing.
    if ((Key != VK_RETURN && Key != VK_TAB) || Word_Search->Caption().trimmed().isEmpty()) return;
    B_LocalizaClick(nullptr);
    // An order number found once opens at once, unless the search is the detail's return.
    if (!ChamadaTelaDetalhe && ComboCampo->ItemIndex() == 0 && ComboOperador->Caption() == QStringLiteral("=") &&
        MainTable->RecordCount() == 1 && B_Altera->Enabled())
        B_AlteraClick(nullptr);
}

// Shows the name that belongs to the typed code beside the box. Text that is not a number, or a
// code that is not found, clears the label of the chosen field, so a name from an earlier code
// does not stay on screen.
void TF_DigitacaoPedido::Word_SearchExit(TObject*)
{
    const QString campo = ComboCampo->Caption();
    const QString valor = Word_Search->Caption().trimmed();
    double numero = 0;
    const bool numerico = TryStrToFloat(valor, numero);
    if (campo == QStringLiteral("Cliente")) {
        // The company chooses which customer name is shown: "R" means RAZAO_SOCIAL, and any other
        // value, or a missing column, means NOME_FANTAZIA.
        const bool razao = Q_Empresa->Active() && Q_Empresa->FindField(QStringLiteral("TIPO_NOME_CLIENTE")) &&
                           TextoCampo(*Q_Empresa, QStringLiteral("TIPO_NOME_CLIENTE")) == QStringLiteral("R");
        lbCliente->Caption(valor.isEmpty() || !numerico
                               ? QString()
                               : BuscaValor(QStringLiteral("NORVA_FIN.CLIENTE"),
                                            razao ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("NOME_FANTAZIA"),
                                            QStringLiteral("CODIGO_CLIENTE"), QString(), numero)
                                     .ToString());
    } else if (campo == QStringLiteral("Equipe de Venda")) {
        QString descricao;
        if (numerico) {
            // Finds the team only if the connected database user belongs to it, so the code of
            // another team leaves the label empty.
            auto q = Consulta(QStringLiteral("select EQ.DESCRICAO from NORVA_VEN.EQUIPE_VENDA EQ, NORVA_VEN.EQUIPE_VENDA_USUARIO EVU\n"
                                             " where EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA\n"
                                             "   and EVU.ID_EQUIPE_VENDA = EQ.ID_EQUIPE_VENDA and EVU.USERNAME = USER"),
                              {{"CODIGO_EQUIPE_VENDA", numero}});
            if (!q->IsEmpty()) descricao = q->Fields[0].AsString();
        }
        lbEquipeVendas->Caption(descricao);
    } else if (campo == Txt("Região de Venda")) {
        QString nome;
        if (numerico) {
            // A non-zero VISUALIZAR_PEDIDOS opens every region. With 0 the first half of the
            // condition is false, and only regions assigned to the connected user are found.
            auto q = Consulta(QStringLiteral("select RV.DESCRICAO from NORVA_FIN.REGIAO_VENDA RV\n"
                                             " where RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n"
                                             "   and (:VISUALIZAR_PEDIDOS <> 0 or RV.SEQUENCIAL_REGIAO_VENDA in\n"
                                             "        (select RU.SEQUENCIAL_REGIAO_VENDA from NORVA_FIN.REGIAO_USUARIO RU\n"
                                             "          where RU.USUARIO = USER))"),
                              {{"SEQUENCIAL_REGIAO_VENDA", numero},
                               {"VISUALIZAR_PEDIDOS", NumeroCampo(*Q_VerificaPermissao, QStringLiteral("VISUALIZAR_PEDIDOS"))}});
            if (!q->IsEmpty()) nome = q->Fields[0].AsString();
        }
        lbRegiaoVenda->Caption(nome);
    }
}

// Opens the shared search window with the statement for the chosen field and puts the picked code
// into the search box. Fields other than customer, team and region have no lookup, and the method
// returns without opening anything.
void TF_DigitacaoPedido::btnPesquisaCampoClick(TObject*)
{
    const QString campo = ComboCampo->Caption();
    // Created at first use and then reused by later searches; Application owns it, so it is not
    // tied to this browser.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    QString sql, titulo;
    if (campo == QStringLiteral("Cliente")) {
        const bool razao = Q_Empresa->FindField(QStringLiteral("TIPO_NOME_CLIENTE")) &&
                           TextoCampo(*Q_Empresa, QStringLiteral("TIPO_NOME_CLIENTE")) == QStringLiteral("R");
        titulo = QStringLiteral("Pesquisar Cliente");
        sql = razao ? Txt("SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\" FROM NORVA_FIN.CLIENTE C")
                    : Txt("SELECT C.CODIGO_CLIENTE \"Código\", C.NOME_FANTAZIA \"Nome Fantasia\" FROM NORVA_FIN.CLIENTE C");
    } else if (campo == QStringLiteral("Equipe de Venda")) {
        titulo = QStringLiteral("Pesquisar Equipe de Vendas");
        sql = Txt("SELECT EQ.CODIGO_EQUIPE_VENDA \"Código\", EQ.DESCRICAO \"Descrição\"\n"
                  "  FROM NORVA_VEN.EQUIPE_VENDA EQ, NORVA_VEN.EQUIPE_VENDA_USUARIO EVU\n"
                  " WHERE EVU.ID_EQUIPE_VENDA = EQ.ID_EQUIPE_VENDA AND EVU.USERNAME = USER\n"
                  " ORDER BY 2");
    } else if (campo == Txt("Região de Venda")) {
        // The region statement below binds VISUALIZAR_PEDIDOS, so the rights have to be fresh
        // before its value is handed over.
        BuscaPermissaoUsuario();
        titulo = Txt("Pesquisar Região de Vendas");
        // Code 0 is an added row for all regions. Sorting by the code puts it ahead of regions
        // with positive keys.
        sql = Txt("SELECT 0 \"Código\", '< Todas >' \"Descrição\" FROM DUAL\n"
                  "UNION ALL\n"
                  "SELECT RV.SEQUENCIAL_REGIAO_VENDA, RV.DESCRICAO FROM NORVA_FIN.REGIAO_VENDA RV\n"
                  " WHERE (:VISUALIZAR_PEDIDOS <> 0 OR RV.SEQUENCIAL_REGIAO_VENDA IN\n"
                  "        (SELECT RU.SEQUENCIAL_REGIAO_VENDA FROM NORVA_FIN.REGIAO_USUARIO RU WHERE RU.USUARIO = USER))\n"
                  " ORDER BY 1");
        // The statement contains a named parameter, so its value must be given before Open runs
        // it. The customer and team statements have no parameter.
        F_PesquisaGlobal5->Vincula(QStringLiteral("VISUALIZAR_PEDIDOS"),
                                   NumeroCampo(*Q_VerificaPermissao, QStringLiteral("VISUALIZAR_PEDIDOS")));
    } else {
        return;
    }
    F_PesquisaGlobal5->Caption(titulo);
    const Variant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 0, pgWordSearch);
    // No choice was made: the earlier search value and its label stay unchanged.
    if (codigo.IsNullOrEmpty()) return;
    Word_Search->Caption(codigo.ToString());
    // The code was set by the program and not typed, so the label is refreshed by calling the exit
    // handler directly.
    Word_SearchExit(Word_Search);
}

// Fills the company box with the companies permitted to the user. EmpresasCombo holds the codes in
// the same order as the visible names, so position i in one belongs to position i in the other;
// both must be filled together.
void TF_DigitacaoPedido::CarregaEmpresas()
{
    // The label starts with the padded code, for example "(07) " for company 7. Sorting by that
    // text therefore puts company 2 before company 10, which unpadded text would not.
    auto q = Consulta(QStringLiteral("select /*PRG# 0263*/ E.CODIGO_EMPRESA,\n"
                                     "       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL EMPRESA\n"
                                     "  from NORVA_FIS.EMPRESA E\n"
                                     " where E.CODIGO_EMPRESA in (select EP.CODIGO_EMPRESA from NORVA.EMPRESAS_PERMITIDAS EP)\n"
                                     " order by 2"),
                      {});
    EmpresasCombo.clear();
    QStringList nomes;
    for (q->First(); !q->Eof(); q->Next()) {
        EmpresasCombo.push_back(NumeroCampo(*q, QStringLiteral("CODIGO_EMPRESA")));
        nomes << TextoCampo(*q, QStringLiteral("EMPRESA"));
    }
    ComboEmpresa->Items().Assign(nomes);
    const auto atual = std::find(EmpresasCombo.begin(), EmpresasCombo.end(), CodigoEmpresa);
    // If the current company is not among the permitted ones, -1 leaves the box without a
    // selection.
    ComboEmpresa->ItemIndex(atual == EmpresasCombo.end() ? -1 : int(atual - EmpresasCombo.begin()));
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(TObject*)
{
    const int i = ComboEmpresa->ItemIndex();
    // Closing the box without a selection gives -1, which must not be used as an index into the
    // codes.
    if (i < 0 || i >= int(EmpresasCombo.size())) return;
    CodigoEmpresa = EmpresasCombo[size_t(i)];
    B_LocalizaClick(nullptr);
    AbreParametrosEmpresa();
    AplicaEmpresa();
}

// Stores the state of the situation boxes under this form's name, and only after the user says
// yes.
void TF_DigitacaoPedido::cxButton1Click(TObject*)
{
    if (MessageDlg(Txt("Deseja salvar as personalização de filtros da tela?"), mtConfirmation, mbYes | mbNo) == mrYes)
        GravaPreferenciasUsuario(Name(), *gbSituacoes);
}

// ---- print marks ---------------------------------------------------------------------------

void TF_DigitacaoPedido::AplicaMarcas(const std::function<int(int atual)>& valor)
{
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // Remembered because the loop moves the table's cursor; the user gets his row back at the end.
    const int linha = MainTable->RecNo();
    view_Pedido->BeginUpdate();
    try {
        // The rows the grid shows, in its order: the order level's rows only.
        std::vector<int> registros;
        for (int i = 0; i < view_Pedido->ViewData.RowCount(); ++i) {
            const TcxGridRecord* r = view_Pedido->ViewData.Rows(i);
            if (r->Kind == rkData) registros.push_back(r->RecordIndex);
        }
        // Works on a list gathered beforehand, so a post that changes the rows of the view cannot
        // make the loop skip or repeat an order.
        for (int registro : registros) {
            // Record indexes of the grid start at 0 and RecNo starts at 1: index 4 is record 5.
            MainTable->RecNo(registro + 1);
            const int atual = TextoCampo(*MainTable, QStringLiteral("SELECIONA")) == QStringLiteral("1") ? 1 : 0;
            const int novoValor = valor(atual);
            // Skips orders that already have the wanted mark, which saves an edit and a post. With
            // 50 orders shown and 48 already marked, marking all posts two.
            if (novoValor == atual) continue;
            MainTable->Edit();
            // Set before the post so that the record's events can tell a change of the mark from a
            // change of the order.
            vSelecao = true;
            MainTable->FieldByName(QStringLiteral("SELECIONA")).AsInteger(novoValor);
            MainTable->Post();
        }
    } catch (...) {
        vSelecao = false;
        view_Pedido->EndUpdate();
        throw;
    }
    MainTable->RecNo(linha);
    vSelecao = false;
    view_Pedido->EndUpdate();
}

void TF_DigitacaoPedido::marcaPedidos(int valor)
{
    AplicaMarcas([valor](int) { return valor; });
}

void TF_DigitacaoPedido::invertePedidosMarcados()
{
    // A mark that is empty or other than "1" was read as 0, so inverting it gives 1.
    AplicaMarcas([](int atual) { return atual == 1 ? 0 : 1; });
}

// ---- load-list hand-off ------------------------------------------------------------------

void TF_DigitacaoPedido::B_CarregamentoClick(TObject*)
{
    if (!B_Carregamento->Enabled()) return;
    auto direito = Consulta(QStringLiteral("select /*PRG# 0263*/ NVL(F.PERMITE_GERAR_ROM_TELA_PEDIDO, 0) from NORVA_RH.FUNCIONARIO F\n"
                                           " where F.USERNAME = :USUARIO"),
                            {{"USUARIO", UsuarioAtual()}});
    // A user with no employee row is refused just like one whose right is 0.
    if (direito->IsEmpty() || direito->Fields[0].AsFloat() != 1)
        Recusa(Txt("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"), mtWarning);
    // The orders the grid shows, in its order, go to the builder under key 2.
    LimpaClausulaIn(2);
    // Counts the keys really stored. It decides below whether the builder's statements are
    // narrowed at all.
    int entregues = 0;
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        view_Pedido->BeginUpdate();
        for (int i = 0; i < view_Pedido->ViewData.RowCount(); ++i) {
            const TcxGridRecord* r = view_Pedido->ViewData.Rows(i);
            // Group header rows have no order of their own and are passed over.
            if (r->Kind != rkData) continue;
            MainTable->RecNo(r->RecordIndex + 1);
            const Variant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
            if (chave.IsNullOrEmpty()) continue;
            InsereClausulaIn(2, chave);
            ++entregues;
        }
        // The loop left the cursor on the last order handed over. The search at the end reloads
        // the list anyway, so the first row is good enough here.
        MainTable->First();
        view_Pedido->EndUpdate();
    }
    auto parametro = Consulta(QStringLiteral("select /*PRG# 0263*/ NVL(P.UTILIZA_ORDEM_CARREGAMENTO, 0) from NORVA_VEN.PARAMETROS P\n"
                                             " where P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                              {{"CODIGO_EMPRESA", CodigoEmpresa}});
    // A company without a parameter row is treated like one with 0 and gets the plain builder.
    const bool carregamento = !parametro->IsEmpty() && parametro->Fields[0].AsFloat() != 0;
    std::unique_ptr<TF_AdicionaPedidoRomaneio> builder;
    if (carregamento) {
        builder = std::make_unique<TF_AdicionaPedidoRomaneioCarregamento>(this);
        F_AdicionaPedidoRomaneioCarregamento = static_cast<TF_AdicionaPedidoRomaneioCarregamento*>(builder.get());
    } else {
        builder = std::make_unique<TF_AdicionaPedidoRomaneio>(this);
        F_AdicionaPedidoRomaneio = builder.get();
    }
    builder->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
    // Only the orders the browser listed are offered; the loading builder's statements carry
    // no marker, so its list is not narrowed.
    if (entregues > 0) {
        const QString condicao = QStringLiteral("AND P.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM NORVA.CLAUSULA_IN C WHERE C.CHAVE = 2)");
        builder->Q_PedidosRegiao.replace(QStringLiteral("/*FILTRO_PEDIDOS*/"), condicao);
        builder->Q_PedidosEquipe.replace(QStringLiteral("/*FILTRO_PEDIDOS*/"), condicao);
    }
    {
        // The builder's global instance lives only while it is shown.
        struct TLiberaBuilder {
            ~TLiberaBuilder()
            {
                F_AdicionaPedidoRomaneio = nullptr;
                F_AdicionaPedidoRomaneioCarregamento = nullptr;
            }
        } libera;
        builder->ShowModal();
    }
    builder.reset();
    // Clears the flag when the method ends, also when the search fails. It marks the search as a
    // return from another screen, as PesquisaDepoisDoDetalhe does.
    struct TRestauraChamada {
        bool& flag;
        ~TRestauraChamada() { flag = false; }
    } restaura{ChamadaTelaDetalhe};
    ChamadaTelaDetalhe = true;
    B_LocalizaClick(nullptr);
}

// ---- cancellation --------------------------------------------------------------------------

void TF_DigitacaoPedido::B_CancelaClick(TObject*)
{
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja cancelar o pedido selecionado ?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    const double chave = NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_PEDIDO"));
    auto boletim = Consulta(QStringLiteral("select /*PRG# 0263*/ B.ID_BOLETIM_OCORRENCIA_DEV from NORVA_VEN.BOLETIM_PEDIDO_REFATURADO B\n"
                                           " where B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                            {{"SEQUENCIAL_PEDIDO", chave}});
    // No return follows Recusa here or below; the steps after it rely on Recusa not coming back.
    if (!boletim->IsEmpty())
        Recusa(Txt("Não é possivel Cancelar o Pedido ") + Numero0(chave) + Txt(", ele esta vinculado ao Boletim de Ocorrencia ") +
                   boletim->Fields[0].AsString(),
               mtWarning);
    if (TextoCampo(*MainTable, QStringLiteral("CONDICAO_PEDIDO")) == QStringLiteral("FATURADO")) {
        // A billed order is cancelled only once its invoices are.
        auto notas = Consulta(QStringLiteral("select /*PRG# 0263*/ count(1) NOTAS from NORVA_MAT.NOTA_SAIDA N\n"
                                             " where N.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO and NVL(N.SITUACAO, ' ') <> 'C'"),
                              {{"SEQUENCIAL_PEDIDO", chave}});
        if (NumeroCampo(*notas, QStringLiteral("NOTAS")) > 0)
            Recusa(Txt("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "), mtWarning);
        if (MessageDlg(QStringLiteral("Confirma o cancelamento do pedido?"), mtConfirmation, mbYes | mbNo) != mrYes) return;
    }
    Cancela_Pedido(chave);
    // Cancela_Pedido does not report whether the user went through with it, so the list is read
    // again in either case.
    reabrePedidos();
}

// Looks up whether a routing return holds the order. The result is reset first, so an order
// without one leaves the default ids and not those of an earlier call; callers test for an id
// above 0.
void TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int empresa, int pedidoChave, TRetornoPedido& retorno)
{
    retorno = TRetornoPedido{};
    auto q = Consulta(QStringLiteral("select /*PRG# 0263*/ R.ID_RETORNO_ROTEIRIZADOR, R.ID_RETORNO_ROTEIRIZADOR_PEDIDO\n"
                                     "  from NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R\n"
                                     " where R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO and R.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                      {{"SEQUENCIAL_PEDIDO", double(pedidoChave)}, {"CODIGO_EMPRESA", double(empresa)}});
    if (q->IsEmpty()) return;
    retorno.idRoteirizador = int(NumeroCampo(*q, QStringLiteral("ID_RETORNO_ROTEIRIZADOR")));
    retorno.idRoteirizadorPedido = int(NumeroCampo(*q, QStringLiteral("ID_RETORNO_ROTEIRIZADOR_PEDIDO")));
}

// Gives the order to the cancellation dialog, after one more question if a routing return holds
// it. The company is taken from the current row of MainTable, so that row must be the order whose
// key is passed in.
void TF_DigitacaoPedido::Cancela_Pedido(double pedidoChave)
{
    TRetornoPedido retorno;
    verificaPedidoTemRoteirizador(int(NumeroCampo(*MainTable, QStringLiteral("CODIGO_EMPRESA"))), int(pedidoChave), retorno);
    if (retorno.idRoteirizador > 0 &&
        MessageDlg(Txt("O pedido que está tentando cancelar está vinculado ao roteirizador ") + QString::number(retorno.idRoteirizador) +
                       QStringLiteral(", deseja realmente cancelar o pedido?"),
                   mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    std::unique_ptr<TF_DigitacaoPedidoCancelamento> dialogo = std::make_unique<TF_DigitacaoPedidoCancelamento>(nullptr);
    F_DigitacaoPedidoCancelamento = dialogo.get();
    // The key has to be set before the dialog is shown, as ShowModal returns only when it is
    // closed.
    dialogo->pedido = pedidoChave;
    dialogo->ShowModal();
}

// ---- move ----------------------------------------------------------------------------------

void TF_DigitacaoPedido::B_MoverPedidoClick(TObject*)
{
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    const double romaneio = NumeroCampo(*MainTable, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (romaneio > 0)
        Recusa(Txt("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio ") + Numero0(romaneio) +
                   QStringLiteral("! Por favor verifique."),
               mtWarning);
    if (TextoCampo(*MainTable, QStringLiteral("CONDICAO_PEDIDO")) == QStringLiteral("CANCELADO"))
        Recusa(Txt("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."), mtWarning);
    if (NumeroCampo(*MainTable, QStringLiteral("FECHADO")) == 0)
        Recusa(Txt("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."), mtWarning);
    auto dialogo = std::make_unique<TF_DigitacaoPedidoMover>(this);
    dialogo->ShowModal();
}

// ---- deletion ------------------------------------------------------------------------------

void TF_DigitacaoPedido::excluiPedido(int empresa, int pedidoChave)
{
    ExecutaTransacao(QStringLiteral("delete /*PRG# 0263*/ from NORVA_VEN.ITEM_PEDIDO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                 {{"SEQUENCIAL_PEDIDO", double(pedidoChave)}});
    excluiIntegracao(empresa, pedidoChave);
    ExecutaTransacao(QStringLiteral("delete /*PRG# 0263*/ from NORVA_VEN.PEDIDO\n"
                                " where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO and CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 {{"SEQUENCIAL_PEDIDO", double(pedidoChave)}, {"CODIGO_EMPRESA", double(empresa)}});
}

// Works on the key of the routing row, not of the order. verificaPedidoTemRoteirizador supplies it
// as idRoteirizadorPedido.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(int empresa, int idRoteirizadorPedido)
{
    ExecutaTransacao(QStringLiteral("delete /*PRG# 0263*/ from NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\n"
                                " where ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO and CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 {{"ID_RETORNO_ROTEIRIZADOR_PEDIDO", double(idRoteirizadorPedido)}, {"CODIGO_EMPRESA", double(empresa)}});
}

// The company is accepted but not used: the order key alone selects the rows.
void TF_DigitacaoPedido::excluiIntegracao(int, int pedidoChave)
{
    ExecutaTransacao(QStringLiteral("delete /*PRG# 0263*/ from NORVA_VEN.PEDIDO_INTEGRACAO where SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                 {{"SEQUENCIAL_PEDIDO", double(pedidoChave)}});
}

// ---- checks of the load-list builders ------------------------------------------------------

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double romaneio)
{
    // The parameters are opened on demand, since a builder may ask before the browser has loaded
    // them.
    if (!Q_Parametros->Active()) AbreParametrosEmpresa();
    // The company does not ask for this check, so any mix is accepted.
    if (NumeroCampo(*Q_Parametros, QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO")) == 0) return true;
    // Grouping gives one row per freight mode. Orders with modes 1, 1 and 2 give two rows and are
    // refused. Orders without a mode form a group of their own, so they cannot be mixed with
    // orders that have one.
    auto q = Consulta(QStringLiteral("select /*PRG# 0263*/ P.CODIGO_MODALIDADE_FRETE from NORVA_VEN.PEDIDO P\n"
                                     " where P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                     " group by P.CODIGO_MODALIDADE_FRETE"),
                      {{"SEQUENCIAL_ROMANEIO", romaneio}});
    // No row means a list without orders, which cannot hold a mix.
    if (q->RecordCount() <= 1) return true;
    MessageBox(Txt("Atenção!") + QStringLiteral("\r\n") +
                   Txt("Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"),
               Txt("Atenção"), MB_ICONWARNING | MB_OK);
    return false;
}

// Decides whether a customer's order may go on a load list and records who answers for it and
// when. usuarioInclusaoRomaneio and dataInclusaoRomaneio are set only on the paths that return
// true; after false they still hold earlier values and must not be used.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double empresa, double cliente)
{
    // The customer's open debts at the company, the oldest first: overdue receivable
    // titles and returned pre-dated cheques, when the company checks them.
    auto q = Consulta(QStringLiteral(
        "select /*PRG# 0263*/ D.CODIGO_CLIENTE, D.RAZAO_SOCIAL, D.NUMERO_TITULO, D.DATA_VENCIMENTO from (\n"
        "select T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO, T.DATA_VENCIMENTO\n"
        "  from NORVA_FIN.TITULO_RECEBER T, NORVA_FIN.CLIENTE C, NORVA_FIN.ESPECIE_COBRANCA EC\n"
        " where C.CODIGO_CLIENTE = T.CODIGO_CLIENTE and EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        "   and T.CODIGO_CLIENTE = :CODIGO_CLIENTE and T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
        "   and EC.TIPO in ('CO', 'CA') and T.DATA_BAIXA is null and T.DATA_VENCIMENTO < trunc(sysdate)\n"
        "   and exists (select 1 from NORVA_VEN.PARAMETROS PV\n"
        "                where PV.CODIGO_EMPRESA = :CODIGO_EMPRESA and PV.VALIDA_CLIENTE_DEV_ROMANEIO = 1)\n"
        "union all\n"
        "select CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, to_char(CH.NUMERO_CHEQUE), CH.VENCIMENTO\n"
        "  from NORVA_FIN.CHEQUE_PRE CH, NORVA_FIN.CLIENTE C\n"
        " where C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE\n"
        "   and CH.CODIGO_CLIENTE = :CODIGO_CLIENTE and CH.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA and CH.DATA_BAIXA is null\n"
        "   and exists (select 1 from NORVA_FIN.MOVIMENTO_CHEQUE_PRE M, NORVA_FIN.MOTIVO_DEVOLUCAO MD\n"
        "                where M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE and M.TIPO = 2\n"
        "                  and MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO)\n"
        "   and exists (select 1 from NORVA_VEN.PARAMETROS PV\n"
        "                where PV.CODIGO_EMPRESA = :CODIGO_EMPRESA and PV.VALIDA_CLIENTE_DEV_ROMANEIO = 1)) D\n"
        " order by D.DATA_VENCIMENTO"),
        {{"CODIGO_CLIENTE", cliente}, {"CODIGO_EMPRESA", empresa}});
    // No debt was found, or the company has the check switched off, which makes both halves of the
    // statement empty. The current user then answers for the inclusion and no question is asked. A
    // title due today does not count, because the due date must lie before today.
    if (q->IsEmpty()) {
        usuarioInclusaoRomaneio = UsuarioAtual();
        dataInclusaoRomaneio = DataServidor();
        return true;
    }
    // Only the first row is read. The sort by due date makes it the oldest debt, so the date in
    // the question is the earliest one.
    const QString pergunta = QStringLiteral("O cliente \"") + Numero0(NumeroCampo(*q, QStringLiteral("CODIGO_CLIENTE"))) +
                             QStringLiteral(" - ") + TextoCampo(*q, QStringLiteral("RAZAO_SOCIAL")) + Txt("\" possui título vencido desde ") +
                             DateToStr(q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()) +
                             Txt(". Confirma a inclusão deste pedido no Romaneio?");
    if (MessageBox(pergunta, QStringLiteral(".:Aviso:."), MB_ICONQUESTION | MB_YESNO) != IDYES) return false;
    // A second person confirms with his own login; his password goes only to the proof.
    std::unique_ptr<TF_Login_Confirmacao> login;
    // An abort passes through unchanged, and any other standard error during the login is turned
    // into an abort. Either way the method ends without an answer, so a failed login cannot count
    // as consent, and login is set whenever the code below is reached.
    try {
        login = std::make_unique<TF_Login_Confirmacao>(this);
        login->ShowModal();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        Abort();
    }
    // The login window was closed without a successful login, so the order is not included.
    if (!login->conectou) return false;
    if (!login->permiteClienteDevRomaneio()) {
        MessageBox(Txt("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"),
                   QStringLiteral(".:Aviso:."), MB_ICONERROR | MB_OK);
        return false;
    }
    // The person who confirmed is recorded, not the user who is working in the browser.
    usuarioInclusaoRomaneio = login->Usuario->Text();
    dataInclusaoRomaneio = DataServidor();
    return true;
}
