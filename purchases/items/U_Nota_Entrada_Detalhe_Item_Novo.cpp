// The frame of the purchase-invoice item window: creation with its data sets, save, the
// next item, the change of lower tab, closing, placement and the snapshots of the value
// fields on entry.
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

// The slot tests false while it holds no window, which the context lookup registered in the
// constructor relies on.
TFormSlot<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;

namespace {
// The included text must consist of string literals, which the language joins into one constant;
// the constructor decodes it as UTF-8 for the form builder.
const char* const kDescricaoNotaEntradaDetalheItem =
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.dfm.inc"
    ;
} // namespace

// The order matters: names and SQL are set on the queries, the builder then reads the form
// description and fills the control pointers, and LigaControles attaches handlers through those
// pointers. It dereferences controls such as DBEdit1 without a test, so it cannot run before the
// builder. DoCreate ends the sequence, so the creation code it starts finds a wired window.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    // What is registered is a lookup and not a pointer: each call reads the slot again and gives
    // nullptr when no window is there, so its callers have to test the result.
    LigaContextoItemEntrada([]() -> ContextoItemEntrada* { return F_Nota_Entrada_Detalhe_Item_Novo ? &F_Nota_Entrada_Detalhe_Item_Novo->Contexto : nullptr; });
    using namespace NotaEntradaItemSQL;
    DS_Item_Entrada.Name(QStringLiteral("DS_Item_Entrada"));
    DS_Unidade.Name(QStringLiteral("DS_Unidade"));
    DS_Unidade.DataSet(&Q_Unidade);
    // Pairs the queries with their SQL for the loop below. The text has to be in place before a
    // parameter is looked up; AbreSeriePlaca, for one, expects SEQUENCIAL_ITEM_ENTRADA in
    // Q_SeriePlaca.
    const std::pair<TQuery*, QString> consultas[] = {
        {&Q_Unidade, Unidade()},           {&Q_Categoria, Categoria()}, {&Q_NF_Complementar, NFComplementar()},
        {&Q_NF_Origem, NFOrigem()},        {&Q_NF_Item, NFItem()},      {&Q_FormatoICMSSTRetido, FormatoICMSSTRetido()},
        {&Q_Objeto_Custo_Empenho, ObjetoCustoEmpenho()}, {&Q_SeriePlaca, SeriePlaca()}, {&Q_BaseCreditoCFOP, BaseCreditoCFOP()}};
    for (const auto& [q, sql] : consultas) q->SQL.Text(sql);
    Q_Unidade.Name(QStringLiteral("Q_Unidade"));
    Q_Categoria.Name(QStringLiteral("Q_Categoria"));
    Q_NF_Complementar.Name(QStringLiteral("Q_NF_Complementar"));
    Q_NF_Origem.Name(QStringLiteral("Q_NF_Origem"));
    Q_NF_Item.Name(QStringLiteral("Q_NF_Item"));
    Q_FormatoICMSSTRetido.Name(QStringLiteral("Q_FormatoICMSSTRetido"));
    Q_Objeto_Custo_Empenho.Name(QStringLiteral("Q_Objeto_Custo_Empenho"));
    Q_SeriePlaca.Name(QStringLiteral("Q_SeriePlaca"));
    Q_BaseCreditoCFOP.Name(QStringLiteral("Q_BaseCreditoCFOP"));
    F_UNIDADE_COMPRA.Name(QStringLiteral("F_UNIDADE_COMPRA"));
    F_UNIDADE_COMPRA.SQL.Text(UnidadeCompra());

    // The map turns the data source names used in the description into members of this window, and
    // BIND_MEMBER does the like for control pointers. A control from the description that later
    // code reaches through a member needs its entry in this chain, under the name it has in the
    // description.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalheItem), QStringLiteral("purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.dfm"),
                 {{QStringLiteral("DS_Item_Entrada"), &DS_Item_Entrada}, {QStringLiteral("DS_Unidade"), &DS_Unidade},
                  {QStringLiteral("DS_SeriePlaca"), &DS_SeriePlaca}, {QStringLiteral("DS_CiapBem"), &DS_CiapBem},
                  {QStringLiteral("DS_Localizacao_Bem"), &DS_Localizacao_Bem},
                  {QStringLiteral("DS_LoteValidade"), &DS_LoteValidade}, {QStringLiteral("DS_Objeto_Custo_Empenho"), &DS_Objeto_Custo_Empenho},
                  {QStringLiteral("DS_Adicao"), &DS_Adicao}})
        .BIND_MEMBER(Panel1).BIND_MEMBER(pnlCodigo).BIND_MEMBER(DBEdit1).BIND_MEMBER(b_fornecedor).BIND_MEMBER(DBText1)
        .BIND_MEMBER(pnlNotaSaida).BIND_MEMBER(edtNotaRemessa).BIND_MEMBER(pnlFabricante).BIND_MEMBER(Edit1)
        .BIND_MEMBER(pnlAplicacaoDireta).BIND_MEMBER(cbTipoAplicacao).BIND_MEMBER(DBMemo1)
        .BIND_MEMBER(pnlValores).BIND_MEMBER(DBEdit11).BIND_MEMBER(b_almoxarifado).BIND_MEMBER(DBText2).BIND_MEMBER(Label23)
        .BIND_MEMBER(DBEdit19).BIND_MEMBER(DBEdit13).BIND_MEMBER(DBLookupComboBox1).BIND_MEMBER(DBTxtQdtEstoque)
        .BIND_MEMBER(DBTxtDescUnidadeEntrada).BIND_MEMBER(DBEdit3).BIND_MEMBER(DBEdit17).BIND_MEMBER(DBEdit12).BIND_MEMBER(DBEdit14)
        .BIND_MEMBER(DBEdit15).BIND_MEMBER(DBEdit46).BIND_MEMBER(DBText3).BIND_MEMBER(DBText4)
        .BIND_MEMBER(GroupBox2).BIND_MEMBER(cbIcms).BIND_MEMBER(cbIpi).BIND_MEMBER(cbPis).BIND_MEMBER(cbCofins).BIND_MEMBER(CBICMSST)
        .BIND_MEMBER(cbxDifAliquota).BIND_MEMBER(Label10).BIND_MEMBER(DBEdit10)
        .BIND_MEMBER(GroupBox1).BIND_MEMBER(DBEdit18).BIND_MEMBER(b_cfop).BIND_MEMBER(btnVisualizaRegrasImpostos).BIND_MEMBER(chkNaoConsideraDesconto).BIND_MEMBER(PageControl4)
        .BIND_MEMBER(TSICMS).BIND_MEMBER(TSMonofasico).BIND_MEMBER(TSICMSST).BIND_MEMBER(TSIPI).BIND_MEMBER(TSPISCOFINS).BIND_MEMBER(TSISS)
        .BIND_MEMBER(TSIVA).BIND_MEMBER(TSDIFAL).BIND_MEMBER(TSPrevidencia).BIND_MEMBER(chkPossuiContribuicao)
        .BIND_MEMBER(pnlPrevidencia).BIND_MEMBER(pgctrlPrevidRetencoes).BIND_MEMBER(tsPrevPrincipal).BIND_MEMBER(tsPrevAdicional)
        .BIND_MEMBER(pnlTotaisPrevidencia).BIND_MEMBER(edtTipoImposto).BIND_MEMBER(btnTipoImposto).BIND_MEMBER(edtTipoServico)
        .BIND_MEMBER(btnTipoServico).BIND_MEMBER(edtPrevBaseCalculo).BIND_MEMBER(edtPrincipalAliq).BIND_MEMBER(chkLiberaRetencaoPrincipal)
        .BIND_MEMBER(edtPrincipalRetApurada).BIND_MEMBER(edtPrevRetencaoSubcontratado).BIND_MEMBER(lblPrevProcessoPrincipal)
        .BIND_MEMBER(edtPrevBase15Anos).BIND_MEMBER(edtPrevBase20Anos).BIND_MEMBER(edtPrevBase25Anos).BIND_MEMBER(edtPrevAliquota15Anos)
        .BIND_MEMBER(edtPrevAliquota20Anos).BIND_MEMBER(edtPrevAliquota25Anos).BIND_MEMBER(chkLiberaRetencaoAdicional)
        .BIND_MEMBER(edtAdicionalApurada).BIND_MEMBER(lblPrevProcessoAdicional)
        .BIND_MEMBER(MenuItem1).BIND_MEMBER(MenuItem2)
        .BIND_MEMBER(PageControl1).BIND_MEMBER(TabSheet2).BIND_MEMBER(TabLoteValidade).BIND_MEMBER(TabSheet1).BIND_MEMBER(cbGerarCIAP)
        .BIND_MEMBER(DBEdit34).BIND_MEMBER(DBEdit29).BIND_MEMBER(SpeedButton8).BIND_MEMBER(DBEdit21).BIND_MEMBER(PnlPatrimonioGeral)
        .BIND_MEMBER(DBEdit22).BIND_MEMBER(DBEdit25).BIND_MEMBER(DBEdit24).BIND_MEMBER(pcPatrimonio).BIND_MEMBER(TabSheet4)
        .BIND_MEMBER(PnlPatrimonioDepreciacao).BIND_MEMBER(DBEdit27).BIND_MEMBER(DBEdit31).BIND_MEMBER(Label43).BIND_MEMBER(DBEdit32)
        .BIND_MEMBER(TabSheet7).BIND_MEMBER(tsSeriePlaca).BIND_MEMBER(dbgSeriePlaca).BIND_MEMBER(tsCiap).BIND_MEMBER(PnlPatrimonioCiap)
        .BIND_MEMBER(lbValorCredito).BIND_MEMBER(DBValorCredito).BIND_MEMBER(lblValorOriginalCiap).BIND_MEMBER(dbeValorOriginalCiap)
        .BIND_MEMBER(lblNumeroParcela).BIND_MEMBER(cbNumeroParcela).BIND_MEMBER(lblValorParcela).BIND_MEMBER(edtValorParcela)
        .BIND_MEMBER(bGerarParcelas).BIND_MEMBER(cxgCiap).BIND_MEMBER(cxgCiapDBTv1).BIND_MEMBER(PageControl3).BIND_MEMBER(PnlLocalizacaoObjetoGeral)
        .BIND_MEMBER(DBEdit23).BIND_MEMBER(SpeedButton7).BIND_MEMBER(TabSheet9)
        .BIND_MEMBER(DBEdit28).BIND_MEMBER(SpeedButton5).BIND_MEMBER(DBEdit33).BIND_MEMBER(SpeedButton6).BIND_MEMBER(DBEdit35)
        .BIND_MEMBER(SpeedButton9).BIND_MEMBER(SpeedButton3).BIND_MEMBER(B_Marca).BIND_MEMBER(SpeedButton4).BIND_MEMBER(b_AdicionaHistorico).BIND_MEMBER(b_ExcluiHistorico).BIND_MEMBER(cxGrid1).BIND_MEMBER(cxGrid1DBTableView1)
        .BIND_MEMBER(b_AdicionaLote).BIND_MEMBER(b_ModificaLote).BIND_MEMBER(b_ExcluiLote).BIND_MEMBER(DBGrid2).BIND_MEMBER(lblTotalLote)
        .BIND_MEMBER(b_add_obj_custo_empenho).BIND_MEMBER(b_modify_obj_custo_empenho).BIND_MEMBER(b_exc_obj_custo_empenho).BIND_MEMBER(btnDespesa)
        .BIND_MEMBER(cxGridDistribuicao).BIND_MEMBER(cxGridDistribuicaoDBTableView1).BIND_MEMBER(Panel5).BIND_MEMBER(Edit2).BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(Label29).BIND_MEMBER(SpeedButton2).BIND_MEMBER(Despesa1)
        .BIND_MEMBER(PopupMenu3).BIND_MEMBER(Adiciona2).BIND_MEMBER(Exclui2).BIND_MEMBER(PopupMenu4).BIND_MEMBER(Adiciona3).BIND_MEMBER(Exclui3)
        .BIND_MEMBER(TS_Importacao).BIND_MEMBER(pgcImportacao).BIND_MEMBER(TabSheet3).BIND_MEMBER(TabSheet10).BIND_MEMBER(TabSheet11).BIND_MEMBER(TS_Geral)
        .BIND_MEMBER(cxDBRadioGroup2).BIND_MEMBER(DBEdit62).BIND_MEMBER(DBEdit63).BIND_MEMBER(cxDBDateEdit1).BIND_MEMBER(DBEdtExportador).BIND_MEMBER(B_exportador)
        .BIND_MEMBER(DBEdit66).BIND_MEMBER(B_UF_Desembaracao).BIND_MEMBER(DBEdit67).BIND_MEMBER(cxDBDateEdit2).BIND_MEMBER(DBEdtBaseImportacao)
        .BIND_MEMBER(btnNotaRemessa).BIND_MEMBER(cxGrid2).BIND_MEMBER(cxGrid2DBTableView1).BIND_MEMBER(SpeedButton12).BIND_MEMBER(SpeedButton13)
        .BIND_MEMBER(SpeedButton14).BIND_MEMBER(PopupMenu6).BIND_MEMBER(Adiciona4).BIND_MEMBER(Modifica4).BIND_MEMBER(Exclui4)
        .BIND_MEMBER(DBEdtDespesasAduaneiras).BIND_MEMBER(DBEdtIOF).BIND_MEMBER(rgViaTransporteIntermediador)
        .BIND_MEMBER(lblValorAdicionalRenovacao).BIND_MEMBER(DBEValorAdicionalRenovacao).BIND_MEMBER(rgTipoIntermediador)
        .BIND_MEMBER(lbIntermediador).BIND_MEMBER(DBIntermediador).BIND_MEMBER(b_Intermediador).BIND_MEMBER(DBTxtIntermediador);
    CriaControlesTributos();
    CriaControlesImpostos();
    CriaControlesIva();
    LigaControles();
    LigaPatrimonio();
    LigaLocalizacao();
    LigaLotes();
    LigaDistribuicao();
    LigaImportacao();
    LigaPrevidencia();
    // FormDestroy is reached through this event; without the assignment the dialogs made in
    // FormCreate would not be released.
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    DoCreate();
}

// Called here because the members still exist and virtual calls still reach this class; once the
// base destructor runs, neither holds.
TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() { BeforeDestruction(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(TObject* Sender)
{
    // A dialog is created just when its slot is empty, and its criou flag records that this window
    // did so. One already found in the slot belongs to someone else: the flag is not raised and
    // FormDestroy leaves it alone. With nullptr as owner no component frees these dialogs, so
    // FormDestroy has to.
    TF_DetailGrid2::FormCreate(Sender);
    // The distribution, addition and entry-tax rule dialogs live as long as the window.
    if (!F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo) {
        F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(nullptr);
        criouCustoDetalhe_ = true;
    }
    if (!F_NotaEntradaDetalheItemAdicao_Novo) {
        F_NotaEntradaDetalheItemAdicao_Novo = new TF_NotaEntradaDetalheItemAdicao_Novo(nullptr);
        criouAdicao_ = true;
    }
    if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
        F_Nota_Entrada_Detalhe_Item_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
        criouRegrasImposto_ = true;
    }
}

// FreeAndNil also empties the slot, so the next window finds it free and creates its own dialog.
// With the flags cleared, a second run releases nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy(TObject*)
{
    // Released in the order they were created.
    if (criouCustoDetalhe_) FreeAndNil(F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo);
    criouCustoDetalhe_ = false;
    if (criouAdicao_) FreeAndNil(F_NotaEntradaDetalheItemAdicao_Novo);
    criouAdicao_ = false;
    if (criouRegrasImposto_) FreeAndNil(F_Nota_Entrada_Detalhe_Item_RegrasImposto);
    criouRegrasImposto_ = false;
}

// The Enter handlers attached here store what a field holds before the user types. The stored
// values are members of the window, so code that runs after the edit is left can still compare
// against them.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaControles()
{
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
    DBEdit11->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit11KeyDown(s, k, sh); };
    b_almoxarifado->OnClick = [this](TObject* s) { b_almoxarifadoClick(s); };
    cbTipoAplicacao->OnClick = [this](TObject* s) { cbTipoAplicacaoClick(s); };
    DBEdit13->OnEnter = [this](TObject* s) { DBEdit13Enter(s); };
    DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
    // The unit list shares the quantity's exit handler on three events: the list closing, the
    // focus leaving and a key released. A unit changed by mouse or by keyboard is thus treated
    // like a changed quantity.
    DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBEdit13Exit(s); };
    DBLookupComboBox1->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
    DBLookupComboBox1->OnKeyUp = [this](TObject* s, Word&, TShiftState) { DBEdit13Exit(s); };
    DBEdit14->OnEnter = [this](TObject* s) { DBEdit14Enter(s); };
    DBEdit3->OnEnter = [this](TObject* s) { DBEdit3Enter(s); };
    DBEdit12->OnEnter = [this](TObject* s) { DBEdit12Enter(s); };
    DBEdit19->OnEnter = [this](TObject* s) { DBEdit19Enter(s); };
    DBEdit19->OnExit = [this](TObject* s) { DBEdit19Exit(s); };
    DBEdit15->OnEnter = [this](TObject* s) { DBEdit15Enter(s); };
    DBEdit17->OnEnter = [this](TObject* s) { DBEdit17Enter(s); };
    // The value edits recompute the goods value, the total and the unit cost as they are left.
    // and bring the taxes into line when they changed.
    for (TDBEdit* e : {DBEdit3, DBEdit12, DBEdit17, DBEdit14, DBEdit15, DBEdit46}) e->OnExit = [this](TObject* s) { ValorItemExit(s); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

// ---- the item row --------------------------------------------------------------------------

TField& TF_Nota_Entrada_Detalhe_Item_Novo::Item(const char* coluna) const { return MainTable->FieldByName(QLatin1String(coluna)); }
// Gives 0 when the window has no table yet, so a caller need not test for that. Item makes no such
// test: it needs MainTable set, and FieldByName raises an exception for a column that does not
// exist.
double TF_Nota_Entrada_Detalhe_Item_Novo::NumeroItem(const char* coluna) const
{
    return MainTable ? NumeroCampo(*MainTable, QLatin1String(coluna)) : 0;
}
// The tests run from left to right, so a missing or closed table answers false before its edit
// state is looked at.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ItemEmEdicao() const { return MainTable && MainTable->Active() && EmEdicao(MainTable); }

// ---- save, next item, lower tab -----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(TObject* Sender)
{
    // The item's totals and unit cost.
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    // The invoice's cost total again.
    if (ContextoDetalheEntrada() && ContextoNavegadorEntrada()) {
        // Needs both the detail and the navigator context; when either is absent the total is left
        // as it stands. The query is closed before its parameter changes, so the reopening reads
        // the figures for the current invoice again.
        TQuery& custo = ContextoDetalheEntrada()->Q_Total_Custo;
        custo.Close();
        if (TParam* p = custo.Params.FindParam(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")))
            p->Value(ContextoNavegadorEntrada()->Q_Nota_Entrada.FieldByName(QStringLiteral("sequencial_nota_entrada")).Value());
        custo.Open();
    }
    // A social-security retention needs the item's tax and service kinds.
    if (chkPossuiContribuicao->Checked() && (NumeroItem("CODIGO_TIPO_IMPOSTO") == 0 || NumeroItem("CODIGO_TIPO_SERVICO") == 0)) {
        // One missing kind is enough to stop: a tax kind of 3 with a service kind of 0 ends here,
        // ahead of the base save, so that save does not run and the user can complete the item.
        // With the check box clear neither kind is asked for.
        MessageDlg(QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"), mtWarning,
                   {mbOK}, 0);
        return;
    }
    // The base screen's save.
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Novo is true just while the base form creates the row, so code running inside that call can tell
// a new item from an edited one. Both the error path and the normal path lower it again; otherwise
// later work on the item would still count as a creation.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(TObject* Sender)
{
    Novo = true;
    cbGerarCIAP->Tag(0);
    try {
        TF_DetailGrid2::B_NovoClick(Sender);
    } catch (...) {
        Novo = false;
        throw;
    }
    Novo = false;
    // Reached only when the base call succeeded. Warehouse and material are opened without a
    // condition, so a lock left by the item shown before does not carry over to the new one.
    DBEdit11->Enabled(true);
    b_almoxarifado->Enabled(true);
    Item("CODIGO_MATERIAL").ReadOnly(false);
    b_fornecedor->Enabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TObject*)
{
    // Every lower tab works on a stored item.
    if (MainTable && MainTable->State() == dsInsert) {
        // Edit follows the save at once, so the user goes on in the same row. If Grava raises, the
        // exception leaves the method: Edit, the tag on Q_LoteValidade and the preparation of the
        // batch tab are all skipped.
        Grava();
        MainTable->Edit();
        Q_LoteValidade.Tag(1);
    }
    // Runs at each change of tab, also when the item was already stored and nothing had to be
    // saved.
    PreparaAbaLote();
}

// The query is closed first, because a new parameter value takes effect only with the next
// opening. An item without matching rows leaves an open, empty list.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreSeriePlaca(double sequencialItemEntrada)
{
    Q_SeriePlaca.Close();
    Q_SeriePlaca.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsFloat(sequencialItemEntrada);
    Q_SeriePlaca.Open();
}

// ---- closing -------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::Fecha(TQuery& q) { q.Close(); }

// Closing passes a series of gates: instalments, asset locations, batches and then unsaved
// changes. A gate that fails sets caNone and returns at once, so the later ones do not run and the
// window stays open with its lists. The queries are closed at the end, when the row has been
// saved, dropped or had no changes; closing them earlier would leave a cancelled close with empty
// lists.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TObject*, TCloseAction& Action)
{
    // The CIAP instalments must add up.
    if (!validaSomaParcelaCIAPBem()) {
        Action = caNone;
        return;
    }
    // The assets go to their locations.
    if (!DistribuiBensLocalizacao()) {
        Action = caNone;
        return;
    }
    // The batches must match the quantity.
    if (!VerificaLotesFechamento()) {
        Action = caNone;
        return;
    }
    // Pending changes are saved, dropped or the close is cancelled.
    if (MainTable && (MainTable->UpdatesPending() || EmEdicao(MainTable))) {
        // Asked for a row still being edited and also for changes that were posted to the cache
        // but not yet applied. An answer other than Yes or Cancel takes the branch that drops the
        // changes.
        const int r = MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNoCancel, 0);
        if (r == mrCancel) {
            Action = caNone;
            return;
        }
        if (r == mrYes) {
            try {
                // A failed save is shown here and keeps the window open, so the user can correct
                // the item and try again.
                Grava();
            } catch (...) {
                Action = caNone;
                Application->HandleException(std::current_exception());
                return;
            }
        } else {
            // True when changes are waiting in the cache or the row was opened for editing. For
            // such an item the cost distribution is checked before anything is dropped. A row
            // still in dsInsert with nothing pending gives false and skips that check.
            const bool armazenado = MainTable->UpdatesPending() || MainTable->State() == dsEdit;
            if (armazenado && ContextoNavegadorEntrada() && ContextoDetalheEntrada()) {
                auto cat = Consulta(NotaEntradaItemSQL::CategoriaCompleta(),
                                    {{"sequencial_categoria_entrada",
                                      ContextoNavegadorEntrada()->Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}});
                // The distribution must agree in two cases: the invoice's category asks for it per
                // item, or the item is marked for direct application. With the category flag at 0
                // and APLICACAO_DIRETA at 1, ConfereRateioItem still runs; with both at 0 it is
                // not called and the changes are dropped.
                const bool porItem = NumeroCampo(*cat, QStringLiteral("objeto_custo_item_nota_entrada")) == 1;
                if ((porItem || NumeroItem("APLICACAO_DIRETA") == 1) && !ContextoDetalheEntrada()->ConfereRateioItem()) {
                    // A distribution that does not agree stops the close before Cancela, and the
                    // row goes back to edit state so that the user can put it right.
                    if (!EmEdicao(MainTable)) MainTable->Edit();
                    Action = caNone;
                    return;
                }
            } else if (MainTable->State() == dsInsert && !MainTable->UpdatesPending()) {
                // Only a new row that was never posted gets here; its material is emptied before
                // Cancela drops the row.
                Item("CODIGO_MATERIAL").Clear();
            }
            Cancela();
        }
    }
    // The window leaves the screen with its lists closed.
    NaTela = false;
    // The same reset as in B_NovoClick, so the tag does not pass from one item to the next.
    cbGerarCIAP->Tag(0);
    // The detail window's own totals stay open: its distribution figures and the title
    // commands they lock go on showing.
    for (TQuery* q : {&Q_Adicao, &Q_BaseCreditoCFOP, &Q_Bens, &Q_Categoria, &Q_CiapBem, &Q_FormatoICMSSTRetido, &Q_Localizacao_Bem, &Q_LoteValidade,
                      &Q_NF_Complementar, &Q_NF_Item, &Q_NF_Origem, &Q_Objeto_Custo_Empenho, &Q_SeriePlaca, &Q_Unidade, &Q_Total_Custo, &Q_TotalLote,
                      &Q_ValidaNotaAlmoxarifado, &Q_Viagem_Despesa, &Q_VerificaOrdemServicoIndustrial, &Q_Bem})
        Fecha(*q);
}

// ---- size and placement ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm()
{
    // One visible lower tab is enough for the tall form. The height is set before the position is
    // corrected, since the bottom correction depends on it.
    const bool abaInferior =
        TabSheet2->TabVisible() || TabLoteValidade->TabVisible() || TabSheet1->TabVisible() || TS_Importacao->TabVisible();
    // The tax pages take 170 more than the form was drawn with.
    Height(abaInferior ? 912 : 685);
    // Right and bottom are corrected last, so they win when the form does not fit. Thirty pixels
    // stay free below: on a screen 1080 high, a form of 912 at Top 200 would end at 1112, past
    // 1050, and moves to 138.
    if (Left() < 0) Left(0);
    if (Top() < 0) Top(0);
    if (Left() + Width() > Screen->Width()) Left(Screen->Width() - Width());
    if (Top() + Height() > Screen->Height() - 30) Top(Screen->Height() - Height() - 30);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::WMMove()
{
    // The four corrections are worked out first and the window moved once: moved one
    // correction at a time, a window taller than the screen would go on bouncing between
    // the top edge and the bottom one, each move bringing the next.
    int l = Left(), t = Top();
    // The bottom correction has the last word here as well. A window 912 high on a screen of 768,
    // standing at Top -144, gives t = 0 and then 768 - 912 = -144, which equals Top, so it is not
    // moved.
    if (l < 0) l = 0;
    if (t < 0) t = 0;
    if (l + Width() > Screen->Width()) l = Screen->Width() - Width();
    if (t + Height() > Screen->Height()) t = Screen->Height() - Height();
    // Moving the window brings another move message and with it another call. Since SetBounds runs
    // just when the position differs, the next call works out the same position and the chain
    // ends.
    if (l != Left() || t != Top()) SetBounds(l, t, Width(), Height());
}

// ---- snapshots on entry --------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TObject*)
{
    verificaBoletimNotaEntrada();
    // The goods value as it stands before typing. The check above comes first, so if it raises,
    // the earlier snapshot is kept.
    valor_total_Old = NumeroItem("VALOR_MERCADORIA");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TObject*)
{
    verificaBoletimNotaEntrada();
    valor_unitario_Old = NumeroItem("VALOR_UNITARIO_ITEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(TObject*)
{
    verificaBoletimNotaEntrada();
    // An empty edit counts as 0, whatever the row holds. The same figure goes into quantidade_Old
    // and qtd_compra_old, while the stock quantity is read apart from QUANTIDADE_UND: with the
    // edit empty the first two are 0 and qtd_estoque_old still takes the row's value.
    quantidade_Old = DBEdit13->Text().trimmed().isEmpty() ? 0 : NumeroItem("QUANTIDADE_CONVERSAO");
    qtd_compra_old = quantidade_Old;
    qtd_estoque_old = NumeroItem("QUANTIDADE_UND");
}

// The handlers for the discount percentage, boxes, IPI and discount value take their snapshot
// alone, without the verificaBoletimNotaEntrada call that the goods value, unit value and quantity
// make on entry.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TObject*) { desconto_Old = NumeroItem("PERCENTUAL_DESCONTO_ITEM"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter(TObject*) { qtde_caixas_Old = NumeroItem("QUANTIDADE_CAIXA"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(TObject*)
{
    // A disabled or read-only edit cannot have been changed by the user, so leaving it keeps the
    // earlier qtde_caixas_New.
    if (DBEdit19->Enabled() && !DBEdit19->ReadOnly()) qtde_caixas_New = NumeroItem("QUANTIDADE_CAIXA");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TObject*) { valor_ipi_Old = NumeroItem("VALOR_IPI"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TObject*) { valorDescontoOld = NumeroItem("VALOR_DESCONTO_ITEM"); }

// ---- the invoice discount and the CIAP instalments ------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const QString& gravar_valor)
{
    // Decides whether the invoice's own discount may be typed: it is open only while the item
    // discounts add up to zero, and the result says which case holds. False is also the answer
    // when there is no open invoice, and then neither the field nor the row is touched.
    ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
    if (!detalhe || !detalhe->MainTable || !detalhe->MainTable->Active()) return false;
    TQuery& nota = *detalhe->MainTable;
    auto q = Consulta(NotaEntradaItemSQL::DescontoOutrosItens(),
                      {{"sequencial_nota_entrada", nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                       {"sequencial_item_entrada", Variant(sequencial_item_entrada)}});
    // The argument is added to the queried DESCONTO, so a discount the caller has not stored yet
    // can count. With 10.10 queried and 5.25 passed the sum is 15.35: the invoice field is locked
    // and the method returns false. Decimal makes the zero test exact, where doubles could leave a
    // tiny remainder and lock the field.
    const Decimal soma = Decimal::FromDouble(NumeroCampo(*q, QStringLiteral("DESCONTO"))) + Decimal::FromDouble(desconto_item);
    const bool livre = soma.IsZero();
    detalhe->DBEdit8->Enabled(livre);
    detalhe->DBEdit8->Color(livre ? clWindow : clMenu);
    if (gravar_valor == QLatin1String("S")) {
        // Only "S" writes the sum to the invoice, a zero sum included, which clears an earlier
        // total. The row is left in edit state and is not posted here, so storing it remains with
        // the caller or the detail window.
        if (!EmEdicao(&nota)) nota.Edit();
        nota.FieldByName(QStringLiteral("DESCONTOS")).AsFloat(soma.ToDouble());
    }
    return livre;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada)
{
    // The item comes as an argument and not from the current row, so the call does not depend on
    // where MainTable stands.
    ExecutaTransacao(NotaEntradaItemSQL::ExcluiCiapItem(), {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencialItemEntrada)}});
}
