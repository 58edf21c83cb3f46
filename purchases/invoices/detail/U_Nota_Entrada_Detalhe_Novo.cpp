// The frame of the purchase-invoice detail window: creation with its dialogs and data sets,
// save, new and close.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/Timer.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Frete_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/U_DataModule_Library.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

// The global through which other code reaches the open window. The context lookup in the
// constructor tests it before every use, so an empty slot simply means there is no invoice detail
// window to talk to.
TFormSlot<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;
bool ImportandoMultiCte = false;
// A reference, not a second flag: setting either name changes the one bool behind both, so the
// import forms and the browser's rules cannot disagree.
bool& NotaEntradaImportada = ImportandoNota;

namespace {
// The include must expand to string literals and nothing else, because the semicolon that ends
// this declaration stands on its own line after it. The constructor converts the text from UTF-8,
// so the literal has to stay UTF-8 encoded.
const char* const kDescricaoNotaEntradaDetalhe =
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.dfm.inc"
    ;
} // namespace

// The order matters. Statements, data-set handlers and data sources are prepared first, then the
// form description is built and fills the control pointers, then the areas attach their handlers
// to those controls, and DoCreate runs last. A step that touches a control cannot move above the
// TFormBuilder call, because the pointers are still null there.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner) : TF_DetailGrid2(owner)
{
    // The function looks the slot up on each call instead of capturing this window. Callers
    // therefore get nullptr while the slot is empty and must test for it, rather than holding a
    // pointer into a window that may have been destroyed.
    LigaContextoDetalheEntrada([]() -> ContextoNotaEntradaDetalhe* { return F_Nota_Entrada_Detalhe_Novo ? &F_Nota_Entrada_Detalhe_Novo->Contexto : nullptr; });
    using namespace NotaEntradaDetalheSQL;
    DS_Nota_Entrada.Name(QStringLiteral("DS_Nota_Entrada"));
    DS_Item_Entrada.Name(QStringLiteral("DS_Item_Entrada"));
    // Only the item source is joined to its data set here. The source of the invoice row just
    // receives its name, since the row belongs to the browser's query and not to this window.
    DS_Item_Entrada.DataSet(&Q_Item_Entrada);
    // The pairs hold addresses, so the loop below writes each statement into the member query
    // itself. A query added to this table needs its own Name call further down as well.
    const std::pair<TQuery*, QString> consultas[] = {
        {&Q_Parametros, Parametros()},     {&Q_Item_Entrada, ItemEntrada()}, {&Q_Titulo_Pagar, TituloPagar()},
        {&Q_Ordem_Compra_Entregue, OrdemCompraEntregue()}, {&qryOrdCompAnimais, OrdCompAnimais()},
        {&Q_ContaContabil, ContaContabil()}, {&Q_NumeroNFe, NumeroNFe()}, {&Q_UF, UF()}, {&Q_EspecieSerie, EspecieSerie()}};
    for (const auto& [q, sql] : consultas) q->SQL.Text(sql);
    Q_Parametros.Name(QStringLiteral("Q_Parametros"));
    Q_Item_Entrada.Name(QStringLiteral("Q_Item_Entrada"));
    Q_Titulo_Pagar.Name(QStringLiteral("Q_Titulo_Pagar"));
    Q_Ordem_Compra_Entregue.Name(QStringLiteral("Q_Ordem_Compra_Entregue"));
    qryOrdCompAnimais.Name(QStringLiteral("qryOrdCompAnimais"));
    Q_ContaContabil.Name(QStringLiteral("Q_ContaContabil"));
    Q_NumeroNFe.Name(QStringLiteral("Q_NumeroNFe"));
    Q_UF.Name(QStringLiteral("Q_UF"));
    Q_EspecieSerie.Name(QStringLiteral("Q_EspecieSerie"));
    updOrdCompAnimais.Name(QStringLiteral("updOrdCompAnimais"));
    // These three statements serve the cached cattle-order rows. With CachedUpdates on and
    // updOrdCompAnimais as the update object, both set below, a posted row stays in memory, and an
    // insert, change or delete reaches the database only when the updates are applied.
    updOrdCompAnimais.InsertSQL.Text(OrdCompAnimaisInclusao());
    updOrdCompAnimais.ModifySQL.Text(OrdCompAnimaisAlteracao());
    updOrdCompAnimais.DeleteSQL.Text(OrdCompAnimaisExclusao());
    // The items are kept in memory and written by the item area's save.
    Q_Item_Entrada.CachedUpdates(true);
    Upd_Item_Entrada.InsertSQL.Text(ItemEntradaInclusao());
    Upd_Item_Entrada.ModifySQL.Text(ItemEntradaAlteracao());
    Upd_Item_Entrada.DeleteSQL.Text(ItemEntradaExclusao());
    Q_Item_Entrada.UpdateObject(&Upd_Item_Entrada);
    // The handlers capture this window. That holds because the query is a member and is destroyed
    // together with the window, so no event can arrive after the captured pointer has gone.
    Q_Item_Entrada.AfterOpen = [this](TDataSet* d) { Q_Item_EntradaAfterOpen(d); };
    Q_Item_Entrada.BeforeInsert = [this](TDataSet* d) { Q_Item_EntradaBeforeInsert(d); };
    Q_Item_Entrada.BeforeEdit = [this](TDataSet* d) { Q_Item_EntradaBeforeEdit(d); };
    Q_Item_Entrada.BeforePost = [this](TDataSet* d) { Q_Item_EntradaBeforePost(d); };
    Q_Item_Entrada.AfterInsert = [this](TDataSet* d) { Q_Item_EntradaAfterInsert(d); };
    Q_Item_Entrada.AfterEdit = [this](TDataSet* d) { Q_Item_EntradaAfterEdit(d); };
    qryOrdCompAnimais.CachedUpdates(true);
    qryOrdCompAnimais.UpdateObject(&updOrdCompAnimais);
    PreparaListas();
    LigaListasDocumentos();
    const std::pair<TDataSource*, TDataSet*> fontes[] = {{&DS_Titulo_Pagar, &Q_Titulo_Pagar}, {&DS_DistribuicaoCusto, &Q_DistribuicaoCusto},
                                                         {&DS_Titulo_Compensacao, &Q_Titulo_Compensacao}, {&DS_Total_Custo, &Q_Total_Custo}};
    // The sources receive their data sets before the description is read, so a grid that names one
    // of them binds to a source already joined to its query.
    for (const auto& [fonte, dados] : fontes) fonte->DataSet(dados);
    // The dialogs do not exist yet at this point: CriaDialogos makes them later, from FormCreate.
    // Code called here can prepare the window's own queries and sources but cannot rely on the
    // dialogs' slots.
    LigaSubDialogos();
    CriaFontesConferencia();

    // The list pairs each data source name used in the description with the member that answers to
    // it, and each BIND_MEMBER stores the built control in the pointer of the same name. A control
    // used in this class but absent from the chain stays nullptr unless one of the set-up steps
    // below creates it or assigns it.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotaEntradaDetalhe), QStringLiteral("purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.dfm"),
                 {{QStringLiteral("DS_Nota_Entrada"), &DS_Nota_Entrada}, {QStringLiteral("DS_Item_Entrada"), &DS_Item_Entrada},
                  {QStringLiteral("DS_ModalidadeFrete"), &DS_ModalidadeFrete}, {QStringLiteral("DS_TipoLigacao"), &DS_TipoLigacao},
                  {QStringLiteral("DS_GrupoTensao"), &DS_GrupoTensao}, {QStringLiteral("DS_Titulo_Pagar"), &DS_Titulo_Pagar},
                  {QStringLiteral("DS_DistribuicaoCusto"), &DS_DistribuicaoCusto}, {QStringLiteral("DS_Titulo_Compensacao"), &DS_Titulo_Compensacao},
                  {QStringLiteral("DS_Total_Custo"), &DS_Total_Custo}, {QStringLiteral("DS_ItensOrdemCompra"), &DS_ItensOrdemCompra}})
        .BIND_MEMBER(Panel1).BIND_MEMBER(pnTopoEsquerdo).BIND_MEMBER(Panel22)
        .BIND_MEMBER(Label1).BIND_MEMBER(DBEdit1).BIND_MEMBER(DBEdtCNPJPessoa).BIND_MEMBER(DBText1).BIND_MEMBER(b_fornecedor)
        .BIND_MEMBER(DBEdit4).BIND_MEMBER(DBEdit3).BIND_MEMBER(DBEdit2).BIND_MEMBER(DBEdit25).BIND_MEMBER(DBEdit30).BIND_MEMBER(Label29)
        .BIND_MEMBER(DBEdit5).BIND_MEMBER(b_empresa).BIND_MEMBER(DBDateEdit1).BIND_MEMBER(dbDataEmissao)
        .BIND_MEMBER(DBEdit28).BIND_MEMBER(b_categoria).BIND_MEMBER(dbcategoria).BIND_MEMBER(DBEdit31).BIND_MEMBER(b_moeda)
        .BIND_MEMBER(LblNFOrigem).BIND_MEMBER(dbNFOrigem).BIND_MEMBER(b_NF_Origem).BIND_MEMBER(LblSerieComplemento).BIND_MEMBER(dbSerieOrigem)
        .BIND_MEMBER(DBEdtModeloDocumento).BIND_MEMBER(DBEdit_ChaveAcessoNFe).BIND_MEMBER(imgChaveValidaSefaz)
        .BIND_MEMBER(DBEdit7).BIND_MEMBER(DBEdit8).BIND_MEMBER(DBEdit9).BIND_MEMBER(DBEdit29).BIND_MEMBER(DBEdit10).BIND_MEMBER(DBEdit27)
        .BIND_MEMBER(DBEdit6).BIND_MEMBER(DBEdit26)
        .BIND_MEMBER(Edit1).BIND_MEMBER(Label32).BIND_MEMBER(panel_Solicitante).BIND_MEMBER(DBEdit11)
        .BIND_MEMBER(GroupBox1).BIND_MEMBER(b_add_ordem).BIND_MEMBER(b_exclui_ordem)
        .BIND_MEMBER(GroupBox6).BIND_MEMBER(SpeedButton8).BIND_MEMBER(SpeedButton9)
        .BIND_MEMBER(GRB_RegraFinanceira).BIND_MEMBER(cxDB_RegraFinanceira).BIND_MEMBER(gbOrdemAbastecimento)
        .BIND_MEMBER(grbContratoDespesas).BIND_MEMBER(edtContrato).BIND_MEMBER(btnContrato).BIND_MEMBER(edtParcela).BIND_MEMBER(btnParcela)
        .BIND_MEMBER(edtDataVencimento).BIND_MEMBER(groupOrdemCompraAnimais).BIND_MEMBER(btnAdicionaOc).BIND_MEMBER(btnExcluiOc)
        .BIND_MEMBER(gbCartaFrete).BIND_MEMBER(PnRecepcao).BIND_MEMBER(GroupBox4).BIND_MEMBER(grpInformacoesfisco)
        .BIND_MEMBER(PnlContaCorrente).BIND_MEMBER(Pnl_FechamentoComissaEntidade).BIND_MEMBER(Lb_ComissaoEntidade)
        .BIND_MEMBER(Label63).BIND_MEMBER(DBLookupComboBox1).BIND_MEMBER(grpRecepcaoFisica)
        .BIND_MEMBER(PageControl1).BIND_MEMBER(TabSheetItens).BIND_MEMBER(Panel7).BIND_MEMBER(b_add_item).BIND_MEMBER(b_modifica_item)
        .BIND_MEMBER(b_exclui_item).BIND_MEMBER(GroupBox2).BIND_MEMBER(cbCampoPesq).BIND_MEMBER(edtPesq).BIND_MEMBER(grd_ItensEntrada).BIND_MEMBER(view_ItensOrdemCompra)
        .BIND_MEMBER(TabSheetImpostos).BIND_MEMBER(GrIcmsIpi).BIND_MEMBER(Panel8).BIND_MEMBER(view_Tributacao)
        .BIND_MEMBER(b_adiciona_tributacao).BIND_MEMBER(b_exclui_tributacao).BIND_MEMBER(GrOutrosImpostos).BIND_MEMBER(Panel13)
        .BIND_MEMBER(view_OutrosImpostos).BIND_MEMBER(b_add_tributacao).BIND_MEMBER(b_modifica_tributacao).BIND_MEMBER(b_del_tributacao)
        .BIND_MEMBER(Adiciona5).BIND_MEMBER(Modifica5).BIND_MEMBER(Exclui5)
        .BIND_MEMBER(TabSheetFrete).BIND_MEMBER(Panel12).BIND_MEMBER(panelFrete).BIND_MEMBER(grd_FreteNota)
        .BIND_MEMBER(TabSheetCusto).BIND_MEMBER(pnDistribuicaoFinanceiraTopo).BIND_MEMBER(GrCusto).BIND_MEMBER(Panel16)
        .BIND_MEMBER(grd_DistribuicaoCusto).BIND_MEMBER(view_DistribuicaoCusto).BIND_MEMBER(b_ModificaCusto).BIND_MEMBER(b_ExcluiCusto)
        .BIND_MEMBER(pgcTitulos).BIND_MEMBER(tbsTituloPagar).BIND_MEMBER(tbsTituloReceber).BIND_MEMBER(GrTitulo)
        .BIND_MEMBER(grd_Titulo_Pagar).BIND_MEMBER(view_Titulo_Pagar).BIND_MEMBER(Panel35).BIND_MEMBER(b_add_vencimento).BIND_MEMBER(b_modifica_vencimento)
        .BIND_MEMBER(b_exclui_vencimento).BIND_MEMBER(TabSheetEquipamento).BIND_MEMBER(TabInvoice)
        .BIND_MEMBER(tsDocumentosRelacionados).BIND_MEMBER(Panel3).BIND_MEMBER(tabAnexos).BIND_MEMBER(Panel26)
        .BIND_MEMBER(TabSheetConferencia).BIND_MEMBER(pgcConferencia).BIND_MEMBER(tbsDivergenciaNota).BIND_MEMBER(tbsDivergenciaCompra)
        .BIND_MEMBER(tbsDivergenciaResolvida).BIND_MEMBER(b_baixar).BIND_MEMBER(b_reabrir).BIND_MEMBER(b_EnviarAnalise)
        .BIND_MEMBER(pnlPageControl2).BIND_MEMBER(PageControl2).BIND_MEMBER(tbsTransporte).BIND_MEMBER(tbsContabil)
        .BIND_MEMBER(tbsEnergia).BIND_MEMBER(PnlTransporte).BIND_MEMBER(Label18).BIND_MEMBER(DBEdit14).BIND_MEMBER(DBEdit15)
        .BIND_MEMBER(PnlQuantVol).BIND_MEMBER(Label16).BIND_MEMBER(DBEdit13).BIND_MEMBER(b_transportadora)
        .BIND_MEMBER(DBText18).BIND_MEMBER(Label20).BIND_MEMBER(DBEdit17).BIND_MEMBER(b_modalidade).BIND_MEMBER(DBText19)
        .BIND_MEMBER(LblResultadoSefaz).BIND_MEMBER(b_conferir_nota).BIND_MEMBER(btnProtocolo)
        .BIND_MEMBER(N2).BIND_MEMBER(FecharNota1).BIND_MEMBER(N3).BIND_MEMBER(BaixarDivergncias1).BIND_MEMBER(ReabrirDivergncias1)
        .BIND_MEMBER(N4).BIND_MEMBER(Protocolo1).BIND_MEMBER(Adiciona2).BIND_MEMBER(Modifica2).BIND_MEMBER(Exclui2)
        .BIND_MEMBER(MenuItem1).BIND_MEMBER(MenuItem3).BIND_MEMBER(MenuItem5)
        .BIND_MEMBER(b_objeto_custo).BIND_MEMBER(DBEdit24)
        .BIND_MEMBER(edtCodTransparente).BIND_MEMBER(edtCNPJTransparente).BIND_MEMBER(panel_propriedade).BIND_MEMBER(DBEdit32)
        .BIND_MEMBER(b_propriedade).BIND_MEMBER(DBText15).BIND_MEMBER(DBText2).BIND_MEMBER(DBText10).BIND_MEMBER(b_solicitante)
        .BIND_MEMBER(DBText16).BIND_MEMBER(PnConsultaChaveAcesso).BIND_MEMBER(SBConsultaSEFAZ).BIND_MEMBER(SBSinconizaSEFAZ).BIND_MEMBER(PnResultadoSefaz).BIND_MEMBER(SBResultadoSefazOk).BIND_MEMBER(SBResultadoSefazErro)
        .BIND_MEMBER(Panel4).BIND_MEMBER(Pn_ModalidadeFrete).BIND_MEMBER(Label17).BIND_MEMBER(DBLookupComboBox2)
        .BIND_MEMBER(Pn_ModalidadeTransporte).BIND_MEMBER(Panel24).BIND_MEMBER(Panel41).BIND_MEMBER(lblQtdVolumes).BIND_MEMBER(DBEdit12)
        .BIND_MEMBER(lblEspVol).BIND_MEMBER(DBEdit18).BIND_MEMBER(lblCidadeOrigem).BIND_MEMBER(DBEdit19).BIND_MEMBER(btnCidadeOrigem)
        .BIND_MEMBER(DBText3).BIND_MEMBER(lblCidadeDestino).BIND_MEMBER(DBEdit22).BIND_MEMBER(btnCidadeDestino).BIND_MEMBER(DBText20)
        .BIND_MEMBER(PnlOBjCustoEmpenho).BIND_MEMBER(L_Empenho).BIND_MEMBER(DBEdit23).BIND_MEMBER(b_empenho).BIND_MEMBER(DBText4)
        .BIND_MEMBER(L_Objeto).BIND_MEMBER(DBText5).BIND_MEMBER(pnlNotaEnergiaEletrica).BIND_MEMBER(lblCodigoTipoTensao)
        .BIND_MEMBER(cmbTipoLigacao).BIND_MEMBER(lblCodigoGrupoTensao).BIND_MEMBER(cmbGrupoTensao).BIND_MEMBER(txtContrato)
        .BIND_MEMBER(txtValor).BIND_MEMBER(DBContaCorrente).BIND_MEMBER(SbtContaCorrente).BIND_MEMBER(DBE_ComissaoEntidade)
        .BIND_MEMBER(b_comissaoentidade)
        .BIND_MEMBER(b_AdicionaCusto).BIND_MEMBER(Label38).BIND_MEMBER(Edit2).BIND_MEMBER(SpeedButton2).BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(Label39).BIND_MEMBER(pnDistribuicaoFinanceiraBottom).BIND_MEMBER(DBTextValorNota).BIND_MEMBER(DBTextDistribuido)
        .BIND_MEMBER(DBTextADistribuir).BIND_MEMBER(MenuItem4).BIND_MEMBER(MenuItem6).BIND_MEMBER(grd_TitulosCompensados).BIND_MEMBER(view_TitulosCompensados);
    // The mark column has no name of its own to bind, so it is found by its field. If no column
    // shows SELECIONADO the pointer stays null, which is why DS_Item_EntradaStateChange tests it.
    for (int i = 0; i < grd_ItensEntrada->Columns.Count(); ++i)
        if (grd_ItensEntrada->Columns[i]->FieldName() == QLatin1String("SELECIONADO")) view_ItensEntradaSELECIONADO = grd_ItensEntrada->Columns[i];
    // From here on the steps may use the bound controls. Each one prepares an area of the window,
    // including controls that the description does not hold, such as the Conferência views that
    // FormCreate styles later.
    CriaAbaItens();
    CriaAbaTributacao();
    CriaAbaFinanceiro();
    CriaAbasRelacionados();
    CriaAbaOrdens();
    CriaAreaBoletins();
    DS_Item_Entrada.OnStateChange = [this](TObject* s) { DS_Item_EntradaStateChange(s); };
    PreparaWorkflow();
    PreparaConferencia();
    // The window owns the timer and frees it. It has to be switched off explicitly because a new
    // timer starts enabled; otherwise it would tick every 6000 ms, that is six seconds, before
    // anything has been asked of SEFAZ.
    TimerSefaz = new TTimer(this);
    TimerSefaz->Interval(6000);
    TimerSefaz->Enabled(false);
    PreparaSefaz();
    LigaFechamento();
    // The button and the menu item share one handler, so both routes behave alike. The same
    // pairing is used below for reopening the divergences.
    btnProtocolo->OnClick = [this](TObject* s) { btnProtocoloClick(s); };
    Protocolo1->OnClick = [this](TObject* s) { btnProtocoloClick(s); };
    b_EnviarAnalise->OnClick = [this](TObject* s) { b_EnviarAnaliseClick(s); };
    b_reabrir->OnClick = [this](TObject* s) { b_reabrirClick(s); };
    ReabrirDivergncias1->OnClick = [this](TObject* s) { b_reabrirClick(s); };
    FirstTabField = DBEdit1;
    DBEdit28->OnExit = [this](TObject* s) { DBEdit28Exit(s); };
    DBEdit28->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit28KeyDown(s, k, sh); };
    b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
    PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
    // The value edits work in steps: the OnEnter handlers of some of them run before the user
    // types and the OnExit handlers afterwards. DBEdit10, the total, gets only an OnEnter here, as
    // its value is computed from the other edits.
    DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
    DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
    DBEdit9->OnEnter = [this](TObject* s) { DBEdit9Enter(s); };
    DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
    DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
    DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
    DBEdit27->OnExit = [this](TObject* s) { DBEdit27Exit(s); };
    DBEdit26->OnExit = [this](TObject* s) { DBEdit26Exit(s); };
    DBEdit29->OnExit = [this](TObject* s) { DBEdit29Exit(s); };
    DBEdit10->OnEnter = [this](TObject* s) { DBEdit10Enter(s); };
    LigaCabecalho();
    LigaOutraTributacao();
    // This must be set before the window can be destroyed, since the dialogs are released only
    // through FormDestroy.
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    // DoCreate stays last because it leads to FormCreate, which uses LblResultadoSefaz and the
    // Conferência views without testing them. Called any earlier, it would dereference null
    // pointers.
    DoCreate();
}

// BeforeDestruction is called from this body, not left to the base class, because in C++ the
// members are destroyed right after the body ends. FormDestroy and the dialogs it releases
// therefore still find the queries and sources alive.
TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() { BeforeDestruction(); }

// ---- small readers of the invoice record ------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Novo::Inserindo() const { return MainTable && MainTable->State() == dsInsert; }
// Editando and Inserindo answer false when there is no MainTable, so they can be called at any
// time. The readers below have no such test.
bool TF_Nota_Entrada_Detalhe_Novo::Editando() const { return MainTable && EmEdicao(MainTable); }
// Precondition: MainTable is set. Situacao, Chave and AbreComChave all pass through here, so code
// that can run without an invoice row, such as FormClose, tests MainTable before calling any of
// them.
TField& TF_Nota_Entrada_Detalhe_Novo::Campo(const char* nome) const { return MainTable->FieldByName(QLatin1String(nome)); }
// The situation is read from the row at each call and never kept. Callers that evaluate or close
// the invoice in between, such as B_GravaClick and B_NovoClick, rely on this to see the new
// letter.
QString TF_Nota_Entrada_Detalhe_Novo::Situacao() const { return Campo("SITUACAO").AsString(); }
Variant TF_Nota_Entrada_Detalhe_Novo::Chave() const { return Campo("SEQUENCIAL_NOTA_ENTRADA").Value(); }

void TF_Nota_Entrada_Detalhe_Novo::AbreComChave(TQuery& q)
{
    // The query is closed first because rows already fetched do not follow a changed parameter;
    // only a new opening uses the new key. The statement must have a parameter named
    // SEQUENCIAL_NOTA_ENTRADA.
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(Chave());
    q.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreItensEntrada()
{
    // The item rows' scroll and post handlers see the reopening as a selection, not as the
    // user's moves.
    vSelecao = true;
    // The flag has to come down on both ways out. If the opening failed and vSelecao stayed true,
    // the item handlers would go on treating the user's own moves as a selection for as long as
    // the window lives.
    try {
        AbreComChave(Q_Item_Entrada);
    } catch (...) {
        vSelecao = false;
        throw;
    }
    vSelecao = false;
}

// ---- creation and destruction ---------------------------------------------------------

namespace {
// The dialogs the window creates with itself, in the order it creates and releases them.

void CriaDialogos()
{
    // The dialogs are created with no owner, so nothing frees them except LiberaDialogos. A dialog
    // added here needs its line there too, or it outlives the window.
    F_Nota_Entrada_Frete_Novo = new TF_Nota_Entrada_Frete_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Ordem_Novo = new TF_Nota_Entrada_Detalhe_Ordem_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Item_Novo = new TF_Nota_Entrada_Detalhe_Item_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = new TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(nullptr);
    F_Consulta_Divergencia_Detalhe_Novo = new TF_Consulta_Divergencia_Detalhe_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Custo_Novo = new TF_Nota_Entrada_Detalhe_Custo_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = new TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Tributacao_Novo = new TF_Nota_Entrada_Detalhe_Tributacao_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Documentos_Novo = new TF_Nota_Entrada_Detalhe_Documentos_Novo(nullptr);
    F_Nota_Entrada_Detalhe_Anexos_Novo = new TF_Nota_Entrada_Detalhe_Anexos_Novo(nullptr);
}

void LiberaDialogos()
{
    // FreeAndNil also empties the slot, so code that tests a dialog's slot after the window has
    // gone finds it empty instead of a stale pointer.
    FreeAndNil(F_Nota_Entrada_Frete_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Ordem_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Item_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo);
    FreeAndNil(F_Consulta_Divergencia_Detalhe_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Custo_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Tributacao_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Documentos_Novo);
    FreeAndNil(F_Nota_Entrada_Detalhe_Anexos_Novo);
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TObject* Sender)
{
    // The base class sets itself up first. All of this still runs inside the window's constructor,
    // so a dialog created below must not expect a finished invoice window in its own constructor.
    TF_DetailGrid2::FormCreate(Sender);
    // The result label starts empty, whatever caption the form description gave it, until a key
    // has been consulted.
    LblResultadoSefaz->Caption(QString());
    CriaDialogos();
    tamanho_form = 0;
    // The Conferência grids' looks: the divergences take the module's sheet for table views,
    // the reception check its banded sheet; the window's sheet for the composed products under
    // a material (SubGrid) keeps the module's banded styles, so both levels read alike.
    AplicaFolhaEstiloTabela(*view_Conferencia);
    AplicaFolhaEstiloBandas(*view_RecepcaoFisica);
    AplicaFolhaEstiloBandas(*view_RecepcaoFisicaDet);
    codigo_fornecedor_pesquisa_lupa = 0;
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TObject*)
{
    // Reached from the destructor through BeforeDestruction, while every member of the window is
    // still valid.
    LiberaDialogos();
}

// ---- what other screens read ----------------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra()
{
    // The browser's query is preferred whenever the browser exists, and MainTable is used only
    // without it. The caller may therefore get an answer even if this window has no row of its own
    // loaded.
    const TQuery* nota = F_Nota_Entrada_Novo ? &F_Nota_Entrada_Novo->Q_Nota_Entrada : MainTable;
    // With no query or a closed one there is no category to ask about. The answer is false,
    // meaning that the rule does not apply, and no exception is raised.
    if (!nota || !nota->Active()) return false;
    const Variant categoria = nota->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value();
    if (categoria.IsNullOrEmpty()) return false;
    auto q = Consulta(NotaEntradaDetalheSQL::ValidarEmissaoCompra(), {{"CATEGORIA", categoria}});
    // Only the value 1 switches the rule on. A category that is not found and a parameter with any
    // other value both give false.
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA")).AsFloat() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao)
{
    // Only 1 selects the customer: 0 and 2, for example, both give the supplier. The caption and
    // the three bound fields change together, so that code, tax number and name shown always
    // belong to the same partner.
    const bool cliente = Devolucao == 1;
    Label1->Caption(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    DBEdit1->DataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->DataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    DBText1->DataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

// An item being entered or changed keeps its selection mark as it is.
void TF_Nota_Entrada_Detalhe_Novo::DS_Item_EntradaStateChange(TObject*)
{
    // This runs at each state change of the item query, so the column is locked when an item
    // enters edit or insert and opens again as soon as the row is posted or cancelled.
    if (view_ItensEntradaSELECIONADO) view_ItensEntradaSELECIONADO->ReadOnly = EmEdicao(&Q_Item_Entrada);
}

// ---- the accounting rule and the own NF-e's situation --------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho)
{
    // The account's cost centre and object rights.
    Q_ContaContabil.Close();
    // An account is looked up by its code together with the invoice's company, so CODIGO_EMPRESA
    // must already be filled for the rule to find it.
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("codigo_empresa")).Value(Campo("CODIGO_EMPRESA").Value());
    Q_ContaContabil.Open();
    // The invoice in edit.
    if (!Editando()) MainTable->Edit();
    // An account that is not found counts as 0. Three outcomes follow: 1 with possui_objeto_custo
    // 1 writes the account's object and locks the edit; 1 with possui_objeto_custo 0 lets the user
    // choose; 0 clears the object and locks the edit.
    const double centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("possui_centro_custo")).AsFloat();
    // An account with its own cost object gives it.
    if (centro == 1 && Q_ContaContabil.FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() == 1) {
        // Code and description are written as a pair, since the description is a field of the
        // invoice row and would otherwise keep naming the previous object.
        Campo("CODIGO_OBJETO_CUSTO").Value(Q_ContaContabil.FieldByName(QStringLiteral("codigo_objeto_custo")).Value());
        Campo("DESCRICAO_OBJETO_CUSTO").Value(Q_ContaContabil.FieldByName(QStringLiteral("descricao")).Value());
        b_objeto_custo->Enabled(false);
        DBEdit24->ReadOnly(true);
        return;
    }
    // A closed invoice keeps the controls as they were.
    if (centro != 0) {
        // The object already on the row is left untouched in this branch; only the button and the
        // edit are opened for the user.
        if (Situacao() != QLatin1String("F")) {
            b_objeto_custo->Enabled(true);
            DBEdit24->ReadOnly(false);
        }
        return;
    }
    // No cost centre, or no account: no cost object.
    Campo("CODIGO_OBJETO_CUSTO").Clear();
    Campo("DESCRICAO_OBJETO_CUSTO").Clear();
    b_objeto_custo->Enabled(false);
    DBEdit24->ReadOnly(true);
}

QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencialNotaEntrada)
{
    auto q = Consulta(NotaEntradaDetalheSQL::SituacaoNfe(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
    // "D" stands only for the lack of a linked NF-e. When a row is found its SITUACAO is returned
    // as stored, even if it is empty.
    return q->IsEmpty() ? QStringLiteral("D") : q->FieldByName(QStringLiteral("SITUACAO")).AsString();
}

// ---- the steps other areas fill ---------------------------------------------------------
// Each is the set-up or check of another area of the window; the frame calls them where
// their turn comes, and each does nothing until its area is built.

// The evaluation of divergences is the closing's (U_Nota_Entrada_Detalhe_Novo_Fechamento.cpp).

// ---- save, new, close -----------------------------------------------------------------

namespace {
bool FechadaOuAnulada(const QString& s)
{
    // Every other letter, "D" and "V" among them, counts as open. Saving and starting a new
    // invoice both use this test to decide whether the invoice still has to be checked and closed.
    return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R");
}
} // namespace

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TObject* Sender)
{
    // An open invoice that the close below will take is evaluated by the close itself, after
    // its checks: evaluated here first, an invoice without divergences would be saved closed
    // past them (SEFAZ's situation, a finished inventory) and its return batches never finished.
    const bool fechara = !FechadaOuAnulada(Situacao()) && Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled() &&
                         b_conferir_nota->Caption() == QLatin1String("&Fechar Nota");
    // For example, with situation "D", no clearing date and the button enabled as "&Fechar Nota",
    // fechara is true and this call is skipped. With any other caption the evaluation runs now. It
    // may change SITUACAO, which is why the situation is read again below: an invoice it has just
    // closed skips the whole block.
    if (!fechara) Verifica_Divergencia();
    // An open invoice needs its requester and the commission's.
    if (!FechadaOuAnulada(Situacao())) {
        // The requester is demanded only while both its group and its panel are shown and no
        // purchase order is tied to the invoice. Active is tested before IsEmpty, so a closed
        // order query counts as having no orders.
        if (GroupBox1->Visible() && panel_Solicitante->Visible() && (!Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty()) &&
            Campo("CODIGO_FUNCIONARIO").IsNull()) {
            // The first tab is brought forward before the refusal, which is given DBEdit11 as the
            // control concerned.
            PageControl1->ActivePageIndex(0);
            Recusa(QStringLiteral("Informe o solicitante da ordem de compra!"), mtError, DBEdit11);
        }
        // Moving the focus makes the edit the user was still in run its exit handler, so its value
        // is in the row before the closing and the save read it.
        if (DBEdit1->Enabled()) FocaSeVisivel(DBEdit1);
        // The click goes through the button so that its handler decides between closing and
        // reopening by the caption. An invoice whose divergences were already cleared, with
        // DATA_BAIXA_DIVERGENCIA filled, is not clicked again.
        if (Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled()) b_conferir_nota->Click();
        // The numbers are compared as text. With "120" before and "121" now a log entry is
        // written; with no earlier number any number present is logged; with none before and none
        // now nothing is written.
        if (numero_antigo.IsNullOrEmpty() ? !Campo("NOTA_ENTRADA").IsNull()
                                          : Campo("NOTA_ENTRADA").AsString() != numero_antigo.ToString()) {
            auto u = Consulta(NotaEntradaDetalheSQL::UsuarioBanco());
            // The user's name is the first column of the answer, counted from 1. When no row comes
            // back the log is still written, with an empty name.
            Usuario = u->IsEmpty() ? QString() : u->FieldByNumber(1).AsString();
            Log_Norva = QStringLiteral("(Alteração) Numero Antigo da Nota: ") + numero_antigo.ToString() + QStringLiteral(" - ") +
                        QStringLiteral("Numero Novo da Nota: ") + Campo("NOTA_ENTRADA").AsString() + QStringLiteral(" - Usuário: ") + Usuario +
                        QStringLiteral(" - Data: ") + DateToStr(DataServidor().DatePart());
            GravaLogAuditoria(Log_Norva, QStringLiteral("update"), QStringLiteral("F_Nota_Entrada_Detalhe"));
        }
    }
    // The base screen's save.
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TObject* Sender)
{
    // An open invoice is finished before a new one starts. For a closed or annulled one this block
    // is skipped and the new record begins at once.
    if (!FechadaOuAnulada(Situacao())) {
        // The partner edits may have been locked for the current invoice, and a disabled edit
        // cannot take the focus given to it next.
        DBEdit1->Enabled(true);
        DBEdtCNPJPessoa->Enabled(true);
        FocaSeVisivel(DBEdtCNPJPessoa);
        Edit1->Text(QString());
        if (Campo("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled()) b_conferir_nota->Click();
        // The closing above may have changed the situation, so it is read afresh. If divergences
        // remain, no new invoice is started: the user stays on this one, back in edit.
        if (Situacao() == QLatin1String("D")) {
            if (!Editando()) MainTable->Edit();
            return;
        }
    }
    // The editing areas are opened before the base class inserts the record, since the invoice
    // just left may have had them locked.
    ativaDesativaTela(true);
    TF_DetailGrid2::B_NovoClick(Sender);
    DBEdit5->Color(clWhite);
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TObject* Sender, TCloseAction& Action)
{
    // The invoice's expenses must add up to its total.
    if (TabInvoice->TabVisible() && MainTable && (valor_total_invoice.IsNullOrEmpty() ? 0 : valor_total_invoice.ToDouble()) != Campo("VALOR_TOTAL").AsFloat() &&
        MessageDlg(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"), mtConfirmation,
                   mbYesNo, 0) == mrNo) {
        // caNone with an early return keeps the window fully working: no list is closed and the
        // base class is not told. An empty valor_total_invoice counts as 0, so an invoice of 1500
        // with no expenses entered brings the question, and one whose expenses add up to 1500 does
        // not.
        Action = caNone;
        return;
    }
    // Divergences still open are confirmed.
    const bool aprovacao = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->v_AprovacaoTituloPagar;
    // The approval of payable titles is let through without the question. The conditions are
    // tested from left to right, so the dialog appears only when all the others hold.
    if (MainTable && !aprovacao && Situacao() == QLatin1String("D") &&
        MessageDlg(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mtConfirmation, mbYesNo, 0) == mrNo) {
        Action = caNone;
        // The row is put back in edit so that the user who chose to stay can go on correcting the
        // invoice at once.
        if (!Editando()) MainTable->Edit();
        return;
    }
    // The base screen's close.
    TF_DetailGrid2::FormClose(Sender, Action);
    // The window's lists close.
    for (TQuery* q : {&Q_BO, &Q_CartaFrete, &qryConsultaSituacaoChave, &Q_Compra, &Q_ContaContabil, &Q_DistribuicaoCusto, &Q_DivergenciaCompra,
                      &Q_DivergenciaRecepcaoFisica, &Q_DivergenciaRecepcaoFisicaDet, &q_DocumentosRelacionados, &Q_EspecieSerie, &Q_Empenho,
                      &Q_Frete_Nota, &qryGrupoTensao, &Q_Grid_Tributacao, &Q_HistoricoEquip, &Q_Item_Entrada, &Q_ItemPedidoBO, &Q_Invoice,
                      &Q_ItensOrdemCompra, &Q_ItensOcorencias, &Q_ModalidadeFrete, &Q_ModalidadeTransporte, &Q_NotaEntradaAnexos,
                      &Q_NotaEntradaInvoice, &Q_NumeroNFe, &Q_Outra_Tributacao, &Q_OrdemAbastecimento, &Q_Ordem_Compra_Entregue,
                      &Q_ParametrosEDoc, &qryOrdCompAnimais, &Q_Parametros, &Q_ParametrosFinanceiro, &Q_PermissaoBaixarDivergencias,
                      &Q_Protocolo, &Qr_Ressarcimento, &Q_TaxaDescontoContratual, &Q_TipoDocRelacionados, &Q_Titulo_Compensacao,
                      &Q_Titulo_Pagar, &qryTipoLigacao, &Q_Total_Custo, &Q_UF, &Q_validaAlteracaoDistribuicao,
                      &Q_VerificaNotasReferenciadas, &Q_VerificaTransportadora, &Q_VerificaLoteValidade, &qryWorkflow})
        q->Close();
    // Reopening the invoice's query refreshes the browser's list.
    if (Action != caNone && MainTable && MainTable->Active()) {
        // Changes not yet posted are dropped here and not saved. Cancelling first makes that
        // explicit and leaves the query in browse state before it is closed.
        if (EmEdicao(MainTable)) MainTable->Cancel();
        MainTable->Close();
        // Closing and opening runs the statement again, so the browser shows the stored values of
        // the invoice. It is done only if the base class let the window close, as otherwise the
        // user is still working on this row.
        MainTable->Open();
    }
    // The SEFAZ timer stops.
    TimerSefaz->Enabled(false);
}
