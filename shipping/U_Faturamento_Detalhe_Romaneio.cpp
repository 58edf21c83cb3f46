/*
 * Runs the detail screen of one load list: transport header, weighing, items, freight and seal
 * lock. The row belongs to the shared ContextoRomaneio; handlers here read it through
 * NumeroRomaneio and TextoRomaneio and change it through GravaCampo, which opens the edit at the
 * first real change. FormShow opens the parameter queries first, lets later steps choose pages and
 * fill blanks from them, and applies the locks near the end. The exit handlers look a keyed code
 * up, store what belongs to it and refuse bad values through Recusa; opening and other handlers
 * also call them directly. B_GravaClick settles pending grid edits before the base save, and the
 * freight value is changed after a second login.
 */
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/dialogs/U_Login_Confirmacao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include <initializer_list>
#include <memory>

// Global handle to this form. The constructor stores the new instance here, so building a second
// form makes the slot point to that one.
TFormSlot<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

namespace {
// The form description is compiled in as string literals pulled in by the include. The closing
// semicolon stands on its own line because an include directive must have its line to itself.
const char* const kDescricaoDetalheRomaneio =
#include "shipping/U_Faturamento_Detalhe_Romaneio.dfm.inc"
    ;

// The menu colour of a locked header field (the window colour marks an editable one).
constexpr TColor kCorBloqueadoDetalheRomaneio = static_cast<TColor>(0xFF000004);
// The tag the seal lock stamps on what it disables, so that unlocking restores only those.
constexpr int kMarcaRomaneioEncerrado = 99;

// A statement of the editor written line by line, reopened on `q` with its values bound.
void AbreDetalheRomaneio(TQuery& q, std::initializer_list<const char*> linhas, TValoresConsulta params = {})
{
    // The lines are joined with a line break, so the last word of one line and the first of the
    // next cannot run together even when neither carries a blank. Column names and values come in
    // separately as bound parameters.
    QStringList texto;
    for (const char* l : linhas) texto << QString::fromUtf8(l);
    ReabreConsulta(q, texto.join(QLatin1Char('\n')), params);
}

// The right of a confirmed user to change the freight of a sales load list; a user
// without an employee row, or with the column empty, has no right.
bool PermiteFechamentoFreteVenda(const QString& usuario)
{
    // The user name is compared exactly as it arrives. ConfiguraPermissoes trims both sides for
    // its own lookup, so the two do not treat padded names alike.
    auto q = Consulta(QStringLiteral("SELECT NVL(F.PERMITE_FECHAMENTO_FRETE_VENDA, 0) PERMITE_FECHAMENTO_FRETE_VENDA\n"
                                     "  FROM NORVA_RH.FUNCIONARIO F\n"
                                     " WHERE F.USERNAME = :USUARIO"),
                      {{"USUARIO", Variant(usuario)}});
    // The empty test comes first, so the column is read only when there is a row. NVL has already
    // turned an empty column into 0, and any non-zero value grants the right.
    return !q->IsEmpty() && q->FieldByName(QStringLiteral("PERMITE_FECHAMENTO_FRETE_VENDA")).AsFloat() != 0;
}

// These two let the code below name columns with plain literals; the conversion to QString happens
// here once.
double CampoNumeroDetalhe(const TQuery& q, const char* campo) { return NumeroCampo(q, QString::fromUtf8(campo)); }
QString CampoTextoDetalhe(const TQuery& q, const char* campo) { return TextoCampo(q, QString::fromUtf8(campo)); }
} // namespace

// The order matters: controls are built and bound first, then given their data source and events,
// and only then are the item, payment and warehouse parts created. When no context is passed, the
// current one from ContextoRomaneioAtual is used.
TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner, ContextoRomaneio* faturamento)
    : TF_DetailGrid2(owner), Faturamento(faturamento ? faturamento : ContextoRomaneioAtual())
{
    // The builder ties each member pointer to the control of the description. It has to come
    // before everything below, which uses those pointers without testing them for null.
    TFormBuilder b(*this, QString::fromUtf8(kDescricaoDetalheRomaneio), QStringLiteral("shipping/U_Faturamento_Detalhe_Romaneio.dfm"));
    b.BIND_MEMBER(btnImportarPesos)
        .BIND_MEMBER(cbImportarPesos)
        .BIND_MEMBER(btnCalcularFrete)
        .BIND_MEMBER(btnFecharFrete)
        .BIND_MEMBER(btnEncerrar)
        .BIND_MEMBER(btnControlePallet)
        .BIND_MEMBER(pgc_dados_gerais)
        .BIND_MEMBER(TabDadosGerais)
        .BIND_MEMBER(TBS_frete)
        .BIND_MEMBER(pnlDados)
        .BIND_MEMBER(Panel1)
        .BIND_MEMBER(Panel2)
        .BIND_MEMBER(Panel5)
        .BIND_MEMBER(pnlSetorEntrega)
        .BIND_MEMBER(gbSituacaoCliente)
        .BIND_MEMBER(lblLimite)
        .BIND_MEMBER(txtRomaneio)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(b_transportadora)
        .BIND_MEMBER(txtTransportadora)
        .BIND_MEMBER(lblPedidoCTe)
        .BIND_MEMBER(edtPedidoCTe)
        .BIND_MEMBER(btnPesquisaPedidoCTe)
        .BIND_MEMBER(lblTipoOperacao)
        .BIND_MEMBER(cmbTipoOperacao)
        .BIND_MEMBER(DBEdit7)
        .BIND_MEMBER(b_veiculo)
        .BIND_MEMBER(txtVeiculo)
        .BIND_MEMBER(DBEdit8)
        .BIND_MEMBER(b_motorista)
        .BIND_MEMBER(txtMotorista)
        .BIND_MEMBER(DBEdit9)
        .BIND_MEMBER(b_entregador)
        .BIND_MEMBER(txtEntregador)
        .BIND_MEMBER(DBE_Entregador2)
        .BIND_MEMBER(b_entregador2)
        .BIND_MEMBER(txtEntregador2)
        .BIND_MEMBER(DBEdit13)
        .BIND_MEMBER(btn_pesagem)
        .BIND_MEMBER(txtPesagem)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(cmbUF)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit10)
        .BIND_MEMBER(DBEdit6)
        .BIND_MEMBER(DBEdit11)
        .BIND_MEMBER(DBEditCarregamento)
        .BIND_MEMBER(lblCarregamento)
        .BIND_MEMBER(DBEditSeloNumero)
        .BIND_MEMBER(DBEditSeloDigito)
        .BIND_MEMBER(DBEditSeloSerie)
        .BIND_MEMBER(lblSeloFiscal)
        .BIND_MEMBER(DBEdit15)
        .BIND_MEMBER(txtSetorEntrega)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(DBEditContainer)
        .BIND_MEMBER(PageControl1)
        .BIND_MEMBER(TabSheet1)
        .BIND_MEMBER(TabPedidoSemLeitorOUTR)
        .BIND_MEMBER(TabSheet2)
        .BIND_MEMBER(TabFreteAutomatico)
        .BIND_MEMBER(TabCertificado)
        .BIND_MEMBER(TabArmazem)
        .BIND_MEMBER(PageControlArmazem)
        .BIND_MEMBER(TabArmazemPedidos)
        .BIND_MEMBER(TabArmazemInconsistencias)
        .BIND_MEMBER(TabTransporte)
        .BIND_MEMBER(PageControlTransporte)
        .BIND_MEMBER(TabValePedagio)
        .BIND_MEMBER(TabPagamentoFrete)
        .BIND_MEMBER(TabRemessaFormacaoLote)
        .BIND_MEMBER(btnInserirRemessaFormacaoLote)
        .BIND_MEMBER(btnExcluirRemessaFormacaoLote)
        .BIND_MEMBER(viewRemessaFormacaoLote)
        .BIND_MEMBER(viewRemessaFormacaoLoteDESC_PEDIDO)
        .BIND_MEMBER(viewRemessaFormacaoLoteDESC_NFE)
        .BIND_MEMBER(cmbTipoCarga)
        .BIND_MEMBER(DBEProdPredominante)
        .BIND_MEMBER(lblNCM)
        .BIND_MEMBER(lblGTIN)
        .BIND_MEMBER(DBE_CEPInicial)
        .BIND_MEMBER(DBE_CEPFinal)
        .BIND_MEMBER(gbFrete)
        .BIND_MEMBER(edtValorFrete)
        .BIND_MEMBER(edtJustificativa)
        .BIND_MEMBER(b_AlterarFrete)
        .BIND_MEMBER(viewItemPedido)
        .BIND_MEMBER(grdItemPedidoArmazem)
        .BIND_MEMBER(viewItemPedidoArmazem)
        .BIND_MEMBER(viewItemPedidoArmazemDESCRICAO_PEDIDO)
        .BIND_MEMBER(viewItemPedidoCANCELADO)
        .BIND_MEMBER(viewItemPedidoQUANTIDADE_EXPEDIDO)
        .BIND_MEMBER(viewItemPedidoQUANTIDADE_PESO)
        .BIND_MEMBER(viewItemPedidoQUANTIDADE_PESO_BRUTO)
        .BIND_MEMBER(viewItemPedidoNUMERO_LOTE_PRODUTO)
        .BIND_MEMBER(btnObterPeso)
        .BIND_MEMBER(lblStatusImportacao)
        .BIND_MEMBER(txtValorTotal)
        .BIND_MEMBER(txtCreditoTotal)
        .BIND_MEMBER(txtTolerancia)
        .BIND_MEMBER(txtDebito)
        .BIND_MEMBER(txtPendentes)
        .BIND_MEMBER(txtDisponivel)
        .BIND_MEMBER(txtLimitePedido)
        .BIND_MEMBER(txtRedeCreditoTotal)
        .BIND_MEMBER(txtRedeTolerancia)
        .BIND_MEMBER(txtRedeDebito)
        .BIND_MEMBER(txtRedePendentes)
        .BIND_MEMBER(txtRedeDisponivel)
        .BIND_MEMBER(txtRedeLimitePedido)
        .BIND_MEMBER(grdCertificado)
        .BIND_MEMBER(viewCertificado)
        .BIND_MEMBER(btn_Adiciona)
        .BIND_MEMBER(btn_excluir)
        .BIND_MEMBER(DBEdit101)
        .BIND_MEMBER(lblValorFreteTabela)
        .BIND_MEMBER(gbDadosFrete)
        .BIND_MEMBER(txtDistanciaKm)
        .BIND_MEMBER(txtTotalFrete)
        .BIND_MEMBER(txtPesoBrutoRomaneio)
        .BIND_MEMBER(txtPesoLiquidoRomaneio)
        .BIND_MEMBER(txtPesoBalancao)
        .BIND_MEMBER(chkPagarEntrega)
        .BIND_MEMBER(edtValorDescarga)
        .BIND_MEMBER(edtValorPedagio)
        .BIND_MEMBER(edtValorSeguro)
        .BIND_MEMBER(gbTabelaFrete)
        .BIND_MEMBER(txtDescricaoTabela)
        .BIND_MEMBER(txtDescricaoFrota)
        .BIND_MEMBER(txtDescricaoTipoValor)
        .BIND_MEMBER(txtValorTabela)
        .BIND_MEMBER(lblFatorTabela)
        .BIND_MEMBER(txtCapacidadeTabela)
        .BIND_MEMBER(lblFaixa)
        .BIND_MEMBER(txtDistanciaKmViagem)
        .BIND_MEMBER(lblFaixaKm)
        .BIND_MEMBER(lblFaixaRS)
        .BIND_MEMBER(txtValorKm)
        .BIND_MEMBER(lblFaixaPorKm)
        .BIND_MEMBER(pnlBonusTabela)
        .BIND_MEMBER(txtValorFechado)
        .BIND_MEMBER(txtBonusKm)
        .BIND_MEMBER(txtBonusPeso)
        .BIND_MEMBER(txtTotalFreteTabela)
        .BIND_MEMBER(txtLabelPesoAcima)
        .BIND_MEMBER(grdPedidoFrete)
        .BIND_MEMBER(viewPedidoFrete)
        .BIND_MEMBER(viewPedidoFreteALIQUOTA)
        .BIND_MEMBER(viewPedidoFreteBASE)
        .BIND_MEMBER(viewPedidoFreteCFOP)
        .BIND_MEMBER(viewPedidoFreteVALOR_ICMS)
        .BIND_MEMBER(viewPedidoFreteVALOR_FRETE)
        .BIND_MEMBER(viewPedidoFreteVALOR_FRETE_PAGAR)
        .BIND_MEMBER(viewPedidoFreteRATEIO_FRETE)
        .BIND_MEMBER(viewFretePedidoAutomatico)
        .BIND_MEMBER(viewFretePedidoAutomaticoVALOR_FRETE)
        .BIND_MEMBER(viewFretePedidoAutomaticoVALOR_FRETE_PAGAR)
        .BIND_MEMBER(viewFretePedidoAutomaticoRATEIO_FRETE)
        .BIND_MEMBER(viewPagamentoFrete)
        .BIND_MEMBER(B_AddPagFrete)
        .BIND_MEMBER(B_ModPagFrete)
        .BIND_MEMBER(B_ExcluiPagFrete)
        .BIND_MEMBER(viewValePedagio)
        .BIND_MEMBER(btnInserirValePedagio)
        .BIND_MEMBER(btnAlterarValePedagio)
        .BIND_MEMBER(btnExcluirValePedagio)
        .BIND_MEMBER(viewItensSemLeitorRudelva)
        .BIND_MEMBER(txtTotalPedidoUnidade)
        .BIND_MEMBER(txtTotalPedidoPeso)
        .BIND_MEMBER(txtTotalExpedidoUnidade)
        .BIND_MEMBER(txtTotalExpedidoPeso)
        .BIND_MEMBER(txtArmazem)
        .BIND_MEMBER(lblNotaRetorno)
        .BIND_MEMBER(DBEditNotaRetorno)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(txtNotaRetornoNumero)
        .BIND_MEMBER(txtNotaRetornoEmissao)
        .BIND_MEMBER(B_importar)
        .BIND_MEMBER(B_Detalhes)
        .BIND_MEMBER(grdInconsistencias);
    // Every field is the billing screen's current load list. The freight is changed only
    // through the freight editor, after a confirmed login (its fields are read-only here).
    TDataSource* ds = Faturamento ? &Faturamento->DS_Romaneio : nullptr;
    // Walking the components by type means that an edit added to the form description gets this
    // source without a line here. The combo boxes are not covered by the two loops and are set one
    // by one after them.
    for (TDBEdit* e : ComponentsOf<TDBEdit>()) e->DataSource(ds);
    for (TDBText* t : ComponentsOf<TDBText>()) t->DataSource(ds);
    cmbUF->DataSource(ds);
    cmbTipoOperacao->DataSource(ds);
    // The field names of these two combo boxes are set in code, so renaming the column in the
    // load-list query means changing it here too.
    cmbTipoOperacao->DataField(QStringLiteral("ID_TIPO_OPERACAO_TRANSP"));
    cmbTipoCarga->DataSource(ds);
    cmbTipoCarga->DataField(QStringLiteral("TIPO_CARGA"));

    // The handlers capture this form. The exits are ordinary methods as well: FormShow and other
    // handlers call some of them directly after writing a code, to get the same lookup that
    // leaving the field gives.
    b_AlterarFrete->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };
    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    edtPedidoCTe->OnExit = [this](TObject* s) { edtPedidoCTeExit(s); };
    DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
    DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
    DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
    DBE_Entregador2->OnExit = [this](TObject* s) { DBE_Entregador2Exit(s); };
    DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
    DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
    cmbUF->OnExit = [this](TObject* s) { cmbUFExit(s); };
    DBEProdPredominante->OnExit = [this](TObject* s) { DBEProdPredominanteExit(s); };
    DBE_CEPInicial->OnExit = [this](TObject* s) { DBE_CEPInicialExit(s); };
    DBE_CEPFinal->OnExit = [this](TObject* s) { DBE_CEPFinalExit(s); };
    DBEdit5->OnKeyPress = [this](TObject* s, QChar& k) { DBEdit5KeyPress(s, k); };
    // These steps run once the controls are bound and the header events are connected, and before
    // DoCreate.
    LigaPesquisas();
    CriaRemessaFormacaoLote();
    CriaItensEFrete();
    CriaPagamentos();
    CriaRetornoArmazem();

    FirstTabField = DBEdit2;
    // The slot is filled before DoCreate, so anything that runs during creation can already reach
    // the form through it.
    F_Faturamento_Detalhe_Romaneio = this;
    DoCreate();
}

// These three return references into the shared context, not copies. Assigning through them
// changes the flag for everyone who holds that context, and a null Faturamento cannot be used
// here.
bool& TF_Faturamento_Detalhe_Romaneio::vModoFrete() const { return Faturamento->frete; }
bool& TF_Faturamento_Detalhe_Romaneio::vGravandoRomaneio() const { return Faturamento->grava_romaneio; }
bool& TF_Faturamento_Detalhe_Romaneio::vAlterandoFrete() const { return Faturamento->GravandoFreteRomaneio; }

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio()
{
}

// ---- the load-list row ---------------------------------------------------------------

TQuery& TF_Faturamento_Detalhe_Romaneio::Romaneio() const { return Faturamento->Q_Romaneio; }

// Number and text reads of the current load-list row. Both go to the row as it stands now, pending
// edits included, so a handler sees what another one has just written.
double TF_Faturamento_Detalhe_Romaneio::NumeroRomaneio(const char* campo) const
{
    return CampoNumeroDetalhe(Romaneio(), campo);
}

QString TF_Faturamento_Detalhe_Romaneio::TextoRomaneio(const char* campo) const
{
    return CampoTextoDetalhe(Romaneio(), campo);
}

// All writes the handlers make to the row pass here. A column missing from the query is skipped
// silently, which lets callers name fields that not every query brings.
void TF_Faturamento_Detalhe_Romaneio::GravaCampo(const char* campo, const Variant& valor)
{
    TQuery& r = Romaneio();
    TField* f = r.FindField(QString::fromUtf8(campo));
    // An unchanged value is not written: the row is not marked as changed for nothing.
    if (!f || (f->IsNull() && valor.IsNullOrEmpty()) || (!f->IsNull() && !valor.IsNull() && f->AsString() == VarToStr(valor)))
        return;
    // Only a browsing row is switched to edit; a row already in edit or insert keeps its state and
    // its pending values. The comparison above is by text: a field showing 12 that gets the number
    // 12 leaves the row in browse, while a null sent to a filled field is written.
    if (r.State() == dsBrowse) r.Edit();
    f->Value(valor);
}

// Reads the company parameters that AbreConsultasAbertura loads into Q_Parametros, so neither this
// nor the text version may be used before that query is open.
double TF_Faturamento_Detalhe_Romaneio::ParametroEditor(const char* coluna) const
{
    return CampoNumeroDetalhe(Q_Parametros, coluna);
}

QString TF_Faturamento_Detalhe_Romaneio::ParametroEditorTexto(const char* coluna) const
{
    return CampoTextoDetalhe(Q_Parametros, coluna);
}

// ---- opening ---------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender)
{
    // 1. Plate mask, first pages, the values the exits compare against. The seal time is
    // hours and minutes: shown and typed as a time, not as a date-time.
    DBEdit1->EditMask(MascaraPlaca(TextoRomaneio("UF_PLACA")));
    // The field is looked up with FindField because the format is applied only if the query brings
    // the column. In this format nn stands for the minutes.
    if (TField* h = Romaneio().FindField(QStringLiteral("HORARIO_LACRE"))) h->DisplayFormat(QStringLiteral("hh:nn"));
    pgc_dados_gerais->ActivePage(TabDadosGerais);
    PageControl1->ActivePageIndex(0);
    // The freight modality kept here is the one B_GravaClick judges by its first digit.
    vCodigoModalidadeFrete = static_cast<int>(NumeroRomaneio("CODIGO_MODALIDADE_FRETE"));
    // VeiculoInformado compares the vehicle with this value. Taking it from the stored row keeps a
    // list that merely opens from looking its vehicle up again and moving the focus.
    vCodigoVeiculoOld = NumeroRomaneio("CODIGO_VEICULO");
    TF_DetailGrid2::FormShow(Sender);

    // 2. Header panels only while no invoice was issued for the list.
    const bool semNotas = NumeroRomaneio("NOTAS_FISCAIS") <= 0;
    // A count of 0 leaves the three panels usable; from 1 invoice on they are disabled as a whole.
    // ConfiguraEdicaoCabecalho later gives the fields inside them the matching colour.
    Panel1->Enabled(semNotas);
    Panel2->Enabled(semNotas);
    Panel5->Enabled(semNotas);
    vExecutouAtualizacaoLimiteCredCliente = false;

    // This must be the first of the numbered steps: the masks, the mode, the certificate and seal
    // fields and the modality list all read the parameters it loads.
    AbreConsultasAbertura();               // 3
    ConfiguraMascarasExportacao();         // 4, 5
    ConfiguraPesagem();                    // 6
    // Also sets vRamoAtividade, which decides further down which of the two pages for items
    // without reader is shown.
    ConfiguraModo();                       // 7
    vMetodoExpedicao = VarToStr(LeConfiguracao(QStringLiteral("metodo_expedicao")));      // 8
    vUtilizaReplicacaoDados = LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"));
    try {
        // A null column and a database error both end as 0. Other exceptions are not caught here
        // and stop the opening.
        vUtilizaLimiteCreditoRpl = BuscaValor(QStringLiteral("NORVA_VEN.PARAMETROS"), QStringLiteral("utiliza_limite_credito_rpl"),
                                              QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaAtual());
        if (vUtilizaLimiteCreditoRpl.IsNull()) vUtilizaLimiteCreditoRpl = Variant(0);
    } catch (const EDatabaseError&) {
        vUtilizaLimiteCreditoRpl = Variant(0);  // the one read whose failure is taken as "no"
    }
    // Has to come before the loop that searches Q_Item_Pedido for an order without reader.
    AbreItensPedido();                     // 9 (and the pre-fill of step 7)
    AtualizaItensSemLeitor();
    ConfiguraContainer();                  // 10
    ConfiguraCertificadosESelo();          // 11
    AtualizaCreditoCliente();              // 12
    // Calling the carrier's exit by hand brings its name, the CT-e order fields and the transport
    // page in line with the stored carrier. The tests of TabTransporte below depend on it.
    DBEdit2Exit(DBEdit2);

    // 13. Warehouse shipping.
    const QString local = TextoRomaneio("LOCAL_EXPEDICAO").trimmed();
    // Only the codes A and M show the warehouse page. The value is trimmed first, so a padded
    // column still matches.
    TabArmazem->TabVisible(local == QLatin1String("A") || local == QLatin1String("M"));
    if (TabArmazem->TabVisible()) {
        PageControlArmazem->ActivePage(TabArmazemPedidos);
        ExpandeItensArmazem();
        MostraImportacaoRetorno();
    }
    // 14. A weighing asked for at shipping locks the weighing and the plate.
    if (Faturamento->ParametroNumero(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")) == 1 && NumeroRomaneio("ID_PESAGEM") > 0) {
        // ConfiguraPesagem has already locked the plate for a positive weighing, but its call to
        // DBEdit13Exit can reopen a field the weighing left blank. Here plate and state are locked
        // whatever they hold, and the weighing number itself is closed as well.
        TrancaPesagem(true);
        DBEdit13->ReadOnly(true);
        DBEdit13->Color(kCorBloqueadoDetalheRomaneio);
        btn_pesagem->Enabled(false);
    }
    ConfiguraPermissoes();                 // 15

    // 16. Modalities of the company's XML version; an empty modality takes the first.
    const QString versao = ParametroEditorTexto("VERSAO_XML_NFE");
    // The first character of the version decides the list. With 3.10 it is 3, so only the six
    // named codes come; with 4.00 it is 4, the second condition holds and the whole table comes.
    // An empty version counts as 3.
    AbreDetalheRomaneio(Q_ModalidadePadrao,
                        {"SELECT M.CODIGO_MODALIDADE_FRETE,",
                         "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO",
                         "  FROM NORVA_FIS.MODALIDADE_FRETE_NFE M",
                         " WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9) OR :PRIMEIRO_DIGITO_VERSAO > 3)",
                         " ORDER BY M.CODIGO_MODALIDADE_FRETE"},
                        {{"PRIMEIRO_DIGITO_VERSAO", Variant(versao.isEmpty() ? 3 : versao.left(1).toInt())}});
    // The query is ordered by code, so its first row is the lowest modality offered. A modality
    // already stored is left alone, and an empty list writes nothing.
    if (TField* m = Romaneio().FindField(QStringLiteral("CODIGO_MODALIDADE_FRETE")); m && m->IsNull() && !Q_ModalidadePadrao.IsEmpty())
        GravaCampo("CODIGO_MODALIDADE_FRETE", Q_ModalidadePadrao.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value());

    // 17. Items without reader: their page (and the client situation) when an order has any.
    bool semLeitor = false;
    // The search stops at the first order shipped in mode B, but the loop still moves one row past
    // it before it tests the flag. That is why the cursor is set back to the first row right
    // after.
    for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof() && !semLeitor; Q_Item_Pedido.Next())
        semLeitor = TextoCampo(Q_Item_Pedido, QStringLiteral("MODO_EMBARQUE")) == QLatin1String("B");
    Q_Item_Pedido.First();
    // The customer edition keys them on its own page (by gross weight and pieces).
    const bool edicaoCliente = vRamoAtividade == QLatin1String("OUTR");
    // At most one of the two pages shows. In freight mode ConfiguraModo has cleared
    // vRamoAtividade, so the customer edition is never recognised there and TabSheet1 is the one
    // used.
    TabSheet1->TabVisible(semLeitor && !edicaoCliente);
    TabPedidoSemLeitorOUTR->TabVisible(semLeitor && edicaoCliente);
    // This also brings the client situation back in freight mode, where ConfiguraModo had hidden
    // it.
    if (semLeitor) gbSituacaoCliente->Visible(true);
    AbrePagamentosFrete();
    // 18, 19. Height, the transport page.
    AjustaAlturaJanela();
    // The page was shown or hidden by the carrier's exit above. When it is hidden, nothing of the
    // transport data is read or filled in here.
    if (TabTransporte->TabVisible()) {
        if (!Q_TipoCarga.Active()) AbreDetalheRomaneio(Q_TipoCarga, {"SELECT * FROM NORVA_FIS.V_TIPO_CARGA"});
        // A predominant product saved with the list shows its NCM and GTIN at once.
        if (const QString produto = TextoRomaneio("CODIGO_PRODUTO").trimmed(); !produto.isEmpty()) {
            lblNCM->Caption(BuscaNCMProduto(produto));
            lblGTIN->Caption(BuscaGTINProduto(produto, CampoNumeroDetalhe(Faturamento->Q_Empresa, "CODIGO_EMPRESA")));
        }
        // Fills only blanks, so values saved with the list survive. It runs after the labels
        // because a product it puts in itself refreshes them through its own exit.
        PreencheDadosTransporte();
        PageControl1->ActivePage(TabTransporte);
    }

    // 20. Remittance batches (their page follows the categories of the orders) and the
    // header lock; the carrier once more, with the focus.
    ConfiguraRemessaFormacaoLote();
    // The last assignment wins: if both the transport page and a page of items without reader are
    // visible, the list opens on the items, since they are activated after the transport page.
    if (TabSheet1->TabVisible()) PageControl1->ActivePage(TabSheet1);
    if (TabPedidoSemLeitorOUTR->TabVisible()) {
        // Shown as they are: opening writes nothing, and an item not yet keyed (quantity 0)
        // is refused only by a save.
        PageControl1->ActivePage(TabPedidoSemLeitorOUTR);
        AbreItensSemLeitor();
    }
    ConfiguraEdicaoCabecalho();
    DBEdit2Exit(DBEdit2);
    if (DBEdit2->CanFocus()) ActiveControl(DBEdit2);

    // 7 (freight mode): the freight page once the header is settled.
    if (vModoFrete()) AbreFrete();
    // 21. Closing only before billing; the seal lock; the pallet button.
    btnEncerrar->Enabled(Romaneio().FindField(QStringLiteral("DATA_FATURAMENTO")) == nullptr ||
                         Romaneio().FieldByName(QStringLiteral("DATA_FATURAMENTO")).IsNull());
    // The seal lock comes after the steps that enable fields by permission or invoice count. Run
    // earlier, it would be partly undone by them.
    BloqueiaRomaneioEncerrado(TextoRomaneio("NUMERO_LACRE"));
    // The same parameter makes DBEdit5KeyPress refuse typing. With 1, the pallet count is entered
    // through this button and not in its field.
    btnControlePallet->Visible(NumeroRomaneio("ATIVAR_CONTROLE_PALLET") == 1);
    ConfiguraColunasItens();
}

void TF_Faturamento_Detalhe_Romaneio::AbreConsultasAbertura()
{
    // The outer joins keep the parameter row when the company or its country is not found; only
    // CODIGO_PAIS is then empty. The parameters are those of the load list's own company.
    AbreDetalheRomaneio(Q_Parametros,
                        {"SELECT /* detalhe romaneio */ P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO,",
                         "       P.CALCULA_FRETE_AUTOMATICO, P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN,",
                         "       PA.CODIGO_PAIS, P.UTILIZA_SELO_FISCAL, P.DESABILITAR_PESAGEM_BALANCAO,",
                         "       P.RETENCAO_ICMS_FRETE, P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP,",
                         "       P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,",
                         "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE, P.LAYOUT_INTEGRACAO,",
                         "       NVL(P.VALIDAR_FRETE_PREV_REALIZADO, 0) VALIDAR_FRETE_PREV_REALIZADO",
                         "  FROM NORVA_VEN.PARAMETROS P",
                         "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
                         "  LEFT JOIN NORVA_FIS.PAIS PA ON PA.CODIGO_PAIS = E.CODIGO_PAIS",
                         " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
                        {{"CODIGO_EMPRESA", Variant(NumeroRomaneio("CODIGO_EMPRESA"))}});
    // These masks are taken by the company of Q_Empresa in the context, not by the company column
    // of the load list as in the query above.
    AbreDetalheRomaneio(Q_ParametrosExportacao,
                        {"SELECT PE.MASCARA_CERTIFICADO_SANITARIO, PE.MASCARA_NUMERO_CONTAINER",
                         "  FROM NORVA_VEN.PARAMETRO_EXPORTACAO PE", " WHERE PE.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
                        {{"CODIGO_EMPRESA", Variant(CampoNumeroDetalhe(Faturamento->Q_Empresa, "CODIGO_EMPRESA"))}});
    // USER is the Oracle session user. ConfiguraPermissoes asks for UsuarioAtual instead, so the
    // two queries need not describe the same person.
    AbreDetalheRomaneio(Q_Funcionario,
                        {"SELECT /*PRG#4407*/ f.permite_fechamento_frete_venda", "  FROM NORVA_RH.FUNCIONARIO f",
                         " WHERE f.username = user"});
    AbrePedidoFrete();
    // The truck's newest weighing of the day before and of the departure day; the list's
    // plate is compared without its hyphen and blanks, as the scale records it.
    const Variant saida = Romaneio().FindField(QStringLiteral("DATA_SAIDA"))
                              ? Romaneio().FieldByName(QStringLiteral("DATA_SAIDA")).Value()
                              : Variant(Null);
    // For a departure on the 10th at 15:00, TRUNC makes the range the whole of the 9th and the
    // 10th. The highest ID_PESAGEM in it is taken, with a gross weight above 0. With no departure
    // date the comparison is never true, and the query brings no row.
    AbreDetalheRomaneio(Q_Pesagem,
                        {"SELECT PS.PESO_LIQUIDO", "  FROM NORVA_PEC.PESAGEM PS",
                         " WHERE PS.ID_PESAGEM = (SELECT MAX(P2.ID_PESAGEM) FROM NORVA_PEC.PESAGEM P2",
                         "                         WHERE P2.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                         "                           AND P2.PLACA = :PLACA",
                         "                           AND P2.PESO_BRUTO > 0",
                         "                           AND TRUNC(P2.DATA_PESAGEM_BRUTO) BETWEEN TRUNC(:DATA_SAIDA) - 1 AND TRUNC(:DATA_SAIDA))"},
                        {{"CODIGO_EMPRESA", Variant(NumeroRomaneio("CODIGO_EMPRESA"))},
                         {"PLACA", Variant(TextoRomaneio("PLACA_VEICULO").remove(QLatin1Char('-')).remove(QLatin1Char(' ')))},
                         {"DATA_SAIDA", saida}});
    MASK_CNPJ = VarToStr(LeConfiguracao(QStringLiteral("MASCARA_CNPJ")));
}

// Empties the masks so that plates of another pattern can be typed. FormShow sets the mask of
// DBEdit1 beforehand, so this has to run after that line to have an effect.
void TF_Faturamento_Detalhe_Romaneio::RetiraMascarasPlacas()
{
    DBEdit1->EditMask(QString());
    DBEdit3->EditMask(QString());
    DBEdit10->EditMask(QString());
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraMascarasExportacao()
{
    // Both flags are reset because the form can be shown again for another list. They are not the
    // same thing: a company outside country 55 sets the first alone, while a foreign client sets
    // both.
    v_pedido_exportacao = false;
    vClienteEstrangeiro = false;
    if (ParametroEditor("CODIGO_PAIS") != 55) {
        RetiraMascarasPlacas();
        v_pedido_exportacao = true;
    }
    ConfiguraTipoOperacao();

    // Gives one row for each order of the list whose client and entity both exist, so the same
    // client can appear several times. The inner joins leave the other orders out.
    AbreDetalheRomaneio(Q_Cliente,
                        {"SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO", "  FROM NORVA_VEN.PEDIDO P",
                         "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE",
                         "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
                         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"},
                        {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    // The limit type is taken from the first row. A value other than P or D leaves the caption of
    // the form as it was.
    const QString limite = CampoTextoDetalhe(Q_Cliente, "TIPO_LIMITE_PEDIDO");
    if (limite == QLatin1String("P")) lblLimite->Caption(QStringLiteral("Limite p/ Pedido"));
    else if (limite == QLatin1String("D")) lblLimite->Caption(QStringLiteral("Limite p/ Dia"));
    // One client of entity type E is enough to free the plates for the whole list; going through
    // the remaining rows changes nothing more.
    for (Q_Cliente.First(); !Q_Cliente.Eof(); Q_Cliente.Next()) {
        if (CampoTextoDetalhe(Q_Cliente, "TIPO_ENTIDADE") == QLatin1String("E")) {
            RetiraMascarasPlacas();
            v_pedido_exportacao = true;
            vClienteEstrangeiro = true;
        }
    }
    const QString mascaraContainer = CampoTextoDetalhe(Q_ParametrosExportacao, "MASCARA_NUMERO_CONTAINER");
    // The container mask of the form stays when the company has none of its own.
    if (!mascaraContainer.isEmpty()) DBEditContainer->EditMask(mascaraContainer);
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraTipoOperacao()
{
    // Either condition is enough: the CT-e integration switched on, or integration layout A. The
    // list of operation types is read only when the field is shown.
    const bool exibe = ParametroEditor("ATIVAR_INTEGRACAO_MULTI_CTE") == 1 ||
                       ParametroEditorTexto("LAYOUT_INTEGRACAO").trimmed() == QLatin1String("A");
    cmbTipoOperacao->Visible(exibe);
    lblTipoOperacao->Visible(exibe);
    if (exibe)
        AbreDetalheRomaneio(Q_TIpoOperacaoTransportadora,
                            {"SELECT T.ID_TIPO_OPERACAO_TRANSP,",
                             "       T.CODIGO_INTEGRACAO_MULTI_CTE || ' - ' || T.DESCRICAO DESCRICAO",
                             "  FROM NORVA_VEN.TIPO_OPERACAO_TRANSP T", " ORDER BY T.DESCRICAO"});
}

// Covers the plate and its state, not the weighing number. Colour and access are changed together,
// so a locked field can be told from an editable one at sight.
void TF_Faturamento_Detalhe_Romaneio::TrancaPesagem(bool tranca)
{
    DBEdit1->ReadOnly(tranca);
    DBEdit1->Color(tranca ? kCorBloqueadoDetalheRomaneio : clWindow);
    cmbUF->Enabled(!tranca);
    cmbUF->Color(tranca ? kCorBloqueadoDetalheRomaneio : clWindow);
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraPesagem()
{
    // Zero and negative weighing numbers count as no weighing, and the plate is then typed by
    // hand.
    if (NumeroRomaneio("ID_PESAGEM") <= 0) {
        TrancaPesagem(false);
        return;
    }
    TrancaPesagem(true);
    // A weighing was stored without its plate, so the exit fetches it. The lock comes first
    // because the exit then sets finer access, closing plate and state according to what the
    // weighing filled in.
    if (TextoRomaneio("PLACA_VEICULO").trimmed().isEmpty()) DBEdit13Exit(DBEdit13);
}

// Switches the screen between billing and freight. Most controls belong to one mode, and the same
// flag is read from the shared context, so it must be set before the form is shown.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraModo()
{
    const bool modoFrete = vModoFrete();
    btnImportarPesos->Visible(!modoFrete);
    cbImportarPesos->Visible(!modoFrete);
    Panel2->Visible(!modoFrete);
    gbSituacaoCliente->Visible(!modoFrete);
    TBS_frete->TabVisible(modoFrete);
    btnCalcularFrete->Visible(modoFrete);
    btnFecharFrete->Visible(modoFrete);
    pnlSetorEntrega->Visible(modoFrete);
    // The two freight pages exclude each other: in freight mode CALCULA_FRETE_AUTOMATICO equal to
    // 1 shows the automatic one, and any other value shows TabSheet2. Outside freight mode both
    // stay hidden.
    TabSheet2->TabVisible(modoFrete && ParametroEditor("CALCULA_FRETE_AUTOMATICO") != 1);
    TabFreteAutomatico->TabVisible(modoFrete && ParametroEditor("CALCULA_FRETE_AUTOMATICO") == 1);
    if (modoFrete) {
        pgc_dados_gerais->ActivePage(TBS_frete);
        // An empty activity makes the test for OUTR in FormShow fail, so the customer edition's
        // own page does not come up in freight mode.
        vRamoAtividade.clear();
    } else {
        vRamoAtividade = RamoAtividadeEmpresa(NumeroRomaneio("CODIGO_EMPRESA"));
    }
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraContainer()
{
    // Containers hang on orders, not on the list, so they are reached through the orders'
    // SEQUENCIAL_ROMANEIO.
    AbreDetalheRomaneio(Q_Container,
                        {"SELECT C.SEQUENCIAL_PEDIDO, C.NUMERO_CONTAINER", "  FROM NORVA_VEN.CONTAINER C",
                         "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO",
                         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"},
                        {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
    const bool paisContainer = VarToStr(LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"))).trimmed() == QLatin1String("5860");
    // The panel shows when an order has a container, or for the configured country even without
    // one. The row receives the number from the first record; without a record its number becomes
    // null. GravaCampo keeps an unchanged number from marking the row as edited.
    if (!Q_Container.IsEmpty() || paisContainer) {
        Panel5->Visible(true);
        Q_Container.First();
        GravaCampo("NUMERO_CONTAINER", Q_Container.IsEmpty() ? Variant(Null) : Q_Container.FieldByName(QStringLiteral("NUMERO_CONTAINER")).Value());
    } else {
        Panel5->Visible(false);
    }
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraCertificadosESelo()
{
    // The certificate page and the loading field need the parameter and the billing mode. The
    // fiscal seal fields below depend on their parameter alone and can show in both modes.
    const bool csn = ParametroEditor("UTILIZA_CONTROLE_CSN") == 1 && !vModoFrete();
    TabCertificado->TabVisible(csn);
    DBEditCarregamento->Visible(csn);
    lblCarregamento->Visible(csn);
    const bool selo = ParametroEditor("UTILIZA_SELO_FISCAL") == 1;
    DBEditSeloNumero->Visible(selo);
    DBEditSeloDigito->Visible(selo);
    DBEditSeloSerie->Visible(selo);
    lblSeloFiscal->Visible(selo);
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraPermissoes()
{
    // Kept in the member before the query, which binds it. Both sides are trimmed there, so
    // padding in the user table does not hide the employee.
    usuario = UsuarioAtual();
    AbreDetalheRomaneio(Q_PermissaoFuncionario,
                        {"SELECT F.PERMITE_INF_QTDE_GANCHOS_ROMAN, F.PERMITE_INF_QTDE_PALLET_ROMAN",
                         "  FROM NORVA_RH.FUNCIONARIO F", " WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)"},
                        {{"USUARIO", Variant(usuario)}});
    // The two rights are independent of each other: one user may key hooks but not pallets. The
    // right is shown by enabling the field and by its colour.
    const bool ganchos = CampoNumeroDetalhe(Q_PermissaoFuncionario, "PERMITE_INF_QTDE_GANCHOS_ROMAN") != 0;
    const bool pallets = CampoNumeroDetalhe(Q_PermissaoFuncionario, "PERMITE_INF_QTDE_PALLET_ROMAN") != 0;
    DBEdit4->Enabled(ganchos);
    DBEdit4->Color(ganchos ? clWindow : clBtnFace);
    DBEdit5->Enabled(pallets);
    DBEdit5->Color(pallets ? clWindow : clBtnFace);
    // The null row in front gives the list an empty choice, so a state can be taken out again. The
    // states are sorted in the inner query, and the row whose code is a dot is left out.
    AbreDetalheRomaneio(Q_UF, {"SELECT NULL UF FROM DUAL", "UNION ALL", "SELECT UF FROM (SELECT E.UF FROM NORVA_MAT.ESTADO E",
                               " WHERE E.UF <> '.' ORDER BY E.UF)"});
    // Cleared before filling, since a second showing of the form would otherwise append the states
    // again.
    cmbUF->Items().Clear();
    for (Q_UF.First(); !Q_UF.Eof(); Q_UF.Next()) cmbUF->Items().Add(CampoTextoDetalhe(Q_UF, "UF"));
}

// ---- locks and layout ------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::BloqueiaRomaneioEncerrado(const QString& lacre)
{
    // The seal number alone decides: a non-blank one means closed. Blanks are trimmed, so a field
    // of spaces counts as open.
    const bool encerrado = !lacre.trimmed().isEmpty();
    // Each container is walked separately, and what gets disabled carries the tag. Controls that
    // were already disabled for another reason should therefore not come back to life on
    // reopening. A page to be covered by the lock has to be added to this list.
    for (TWinControl* c : std::initializer_list<TWinControl*>{pnlDados, TabSheet2, TabFreteAutomatico, TabCertificado, TabArmazem,
                                                              TabArmazemPedidos, TabArmazemInconsistencias, TabRemessaFormacaoLote, gbFrete})
        HabilitaControlesPorTag(*c, !encerrado, kMarcaRomaneioEncerrado);
    // One button serves both directions, so its caption follows the state. The other two buttons
    // are set directly because the lock above works only inside the listed containers.
    btnEncerrar->Caption(encerrado ? QStringLiteral("&Reabrir Romaneio") : QStringLiteral("&Fechar Romaneio"));
    btnFecharFrete->Enabled(!encerrado);
    btnControlePallet->Enabled(!encerrado);
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraEdicaoCabecalho()
{
    const bool semNotas = NumeroRomaneio("NOTAS_FISCAIS") <= 0;
    // Goes through the components the form owns and picks them by their direct parent. A control
    // nested one level deeper inside one of these panels is not touched.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* ctl = dynamic_cast<TControl*>(Components(i));
        if (!ctl) continue;
        TWinControl* pai = ctl->Parent();
        // The delivery sector keeps its own panel out of this lock: it is freight data.
        if (pai != Panel1 && pai != Panel2 && pai != Panel5 && pai != pnlDados) continue;
        // The data fields get only the colour here; the typing is stopped by the disabled panels
        // in FormShow. The speed buttons are switched off one by one.
        if (dynamic_cast<TDBEdit*>(ctl) || dynamic_cast<TDBLookupComboBox*>(ctl) || dynamic_cast<TDBComboBox*>(ctl))
            static_cast<TWinControl*>(ctl)->Color(semNotas ? clWindow : kCorBloqueadoDetalheRomaneio);
        else if (dynamic_cast<TSpeedButton*>(ctl))
            ctl->Enabled(semNotas);
    }
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaJanela()
{
    // Any page left visible keeps the page control. This has to run after a page is shown or
    // hidden, which is why the carrier's exit calls it again.
    bool algumaPagina = false;
    for (int i = 0; i < PageControl1->PageCount(); ++i) algumaPagina = algumaPagina || PageControl1->Pages(i)->TabVisible();
    PageControl1->Visible(algumaPagina);
    Height(AlturaJanela());
}

int TF_Faturamento_Detalhe_Romaneio::AlturaJanela() const
{
    // With the pages showing, the height is fixed. Without them it is built up from 460: a Panel2
    // of 120 and a Panel5 of 40 give 620, and a hidden panel adds nothing.
    if (PageControl1->Visible()) return 770;
    int altura = 460;
    if (Panel2->Visible()) altura += Panel2->Height();
    if (Panel5->Visible()) altura += Panel5->Height();
    return altura;
}

// ---- saving, closing, keys -------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ConsisteMonitoramentoViagem()
{
    // The check applies only to integration layout T and only when the list already has a route;
    // other lists may be saved without carrier or driver. It looks at the text in the fields, and
    // the carrier is asked for before the driver.
    if (ParametroEditorTexto("LAYOUT_INTEGRACAO").trimmed() == QLatin1String("T") &&
        !TextoRomaneio("POLYLINE_ROTEIRIZADOR").trimmed().isEmpty()) {
        if (DBEdit2->Text().trimmed().isEmpty())
            Recusa(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de "
                                  "Viagens Trafegus!"),
                   mtWarning);
        if (DBEdit8->Text().trimmed().isEmpty())
            Recusa(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
                                  "Viagens Trafegus!"),
                   mtWarning);
    }
}

// The checks come first, then pending grid rows are settled, and the base save is last. A refusal
// by one of the checks therefore leaves the grids and the save flag untouched.
void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender)
{
    // 1. Trip monitoring needs a carrier and a driver for a routed list.
    ConsisteMonitoramentoViagem();
    // 2. Freight by the issuer needs driver, vehicle and carrier.
    const QChar digito = QString::number(vCodigoModalidadeFrete).at(0);
    // Works on the first digit as text: modalities 0 and 3 are checked, while 1, 2, 4 and 9 pass.
    // The parameter must also be 1.
    if (ParametroEditor("VALIDAR_TIPO_FRETE_ROMANEIO") == 1 && (digito == QLatin1Char('0') || digito == QLatin1Char('3'))) {
        // All three codes must be greater than 0; one missing is enough to stop the save.
        if (!(NumeroRomaneio("CODIGO_MOTORISTA") > 0 && NumeroRomaneio("CODIGO_VEICULO") > 0 &&
              NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA") > 0)) {
            MessageBox(QStringLiteral("Atenção!\nO Frete deste Romaneio está configurado como \"Emitente \"\nNeste caso, os campos, "
                                      "Motorista, Veículo e Transportadora são Obrigatórios. Verifique!"),
                       QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
            // Abort ends the save without a second message, since the box above has already
            // explained the reason.
            Abort();
        }
    }
    // 3. The billing screen's post rules judge this save.
    vGravandoRomaneio() = true;
    // 4. A certificate without a number goes (a stored one whose number was erased is
    // deleted, not kept with its old number); a pending one is written.
    if (Q_Certificado.Active() && (Q_Certificado.State() == dsInsert || !Q_Certificado.IsEmpty()) &&
        TextoCampo(Q_Certificado, QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).trimmed().isEmpty()) {
        // Read before the deletion because Delete changes the state. A row still being inserted is
        // merely dropped; one that came from the database also needs its deletion applied, or it
        // would return the next time the query is opened.
        const bool gravado = Q_Certificado.State() != dsInsert;
        Q_Certificado.Delete();
        if (gravado) AplicaEmTransacao(Q_Certificado);
    }
    // After the deletion above the dataset is no longer in edit or insert, so this posts just a
    // certificate that has a number.
    if (Q_Certificado.Active() && (Q_Certificado.State() == dsEdit || Q_Certificado.State() == dsInsert)) Q_Certificado.Post();
    // 5. The pending edit of the items-without-reader grid whose page is the active one is
    // posted (its own rules and write); an item edit left on another page is posted by the
    // window's closing.
    if (PageControl1->ActivePage() == TabSheet1 && Q_Item_Pedido.Active() &&
        (Q_Item_Pedido.State() == dsEdit || Q_Item_Pedido.State() == dsInsert))
        Q_Item_Pedido.Post();
    // The customer edition's page has its own dataset, treated by the same rule: it must be the
    // active page and have an edit or insert pending.
    if (PageControl1->ActivePage() == TabPedidoSemLeitorOUTR && Q_ItensSemLeitorRudelva.Active() &&
        (Q_ItensSemLeitorRudelva.State() == dsEdit || Q_ItensSemLeitorRudelva.State() == dsInsert))
        Q_ItensSemLeitorRudelva.Post();
    // Comes after the posts, so it works from the values just accepted.
    AtualizaItensSemLeitor();
    // 6. The base save.
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base may refuse to close. Nothing is posted or released then, because the user goes on
    // working in the same window.
    if (Action == caNone) return;
    // Picks up edits left in the order items and the freight grid, including those B_GravaClick
    // passed over because another page was active.
    for (TQuery* q : {&Q_Item_Pedido, &Q_PedidoFrete})
        if (q->Active() && (q->State() == dsEdit || q->State() == dsInsert)) q->Post();
    // Released after the posts, while the datasets above have already been brought to rest.
    cPedidoFrete.reset();
    DBEdit1->EditMask(QString());
}

// Blocks typing in the pallet field while pallet control is active; without it the key goes
// through unchanged.
void TF_Faturamento_Detalhe_Romaneio::DBEdit5KeyPress(TObject*, QChar& Key)
{
    if (NumeroRomaneio("ATIVAR_CONTROLE_PALLET") != 1) return;
    // A null character swallows the key, so the field keeps its value while the message is shown.
    Key = QChar();
    MessageDlg(QStringLiteral("Atenção! O controle de pallet está ativo, informe a quantidade de pallets clicando no botão Controle "
                              "Pallet! "),
               mtInformation, mbOK);
}

// Stores a pallet count without passing through the keyboard block above. An equal count leaves
// the row unedited.
void TF_Faturamento_Detalhe_Romaneio::prc_atualizaQtde(int quantidade) { GravaCampo("QUANTIDADE_PALLET", Variant(quantidade)); }

// ---- transport header ------------------------------------------------------------------

QString TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const QString& uf)
{
    // The state codes that take the spaced plate mask. An empty state or one outside the list gets
    // the mask without the blank.
    static const QStringList ufs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    // For SP the mask is the one with a blank, for an empty state the one without. The fifth plate
    // position takes a letter or a digit, so both ABC 1234 and ABC 1D23 fit.
    return ufs.contains(uf.trimmed()) ? QStringLiteral("lll 9a99") : QStringLiteral("lll9a99");
}

// Label, field and search button are shown and hidden together, so no caller can leave one of them
// behind.
void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool exibe)
{
    lblPedidoCTe->Visible(exibe);
    edtPedidoCTe->Visible(exibe);
    btnPesquisaPedidoCTe->Visible(exibe);
}

// Asks twice: first the given carrier, then the carrier registered for the company. If the given
// one has 1 and 0 but the company's own has 1 and 1, the answer is yes.
bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double empresa, double transportadora)
{
    TQuery q(kDataBase);
    const auto gera = [&q] {
        // The function reads whatever q holds at the moment, so the same test serves both queries.
        // Both flags must be 1, and an empty result means no.
        return !q.IsEmpty() && CampoNumeroDetalhe(q, "MDFE_GERAR") == 1 && CampoNumeroDetalhe(q, "GERA_MDFE_AUTOMATICO") == 1;
    };
    AbreDetalheRomaneio(q,
                        {"SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) GERA_MDFE_AUTOMATICO",
                         "  FROM NORVA_VEN.TRANSPORTADORA T", " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"},
                        {{"SEQUENCIAL_TRANSPORTADORA", Variant(transportadora)}});
    if (gera()) return true;
    // Without a company there is no second carrier to ask, so the first answer stands.
    if (empresa <= 0) return false;
    // The company's own carrier (the one registered under the company's CNPJ).
    AbreDetalheRomaneio(q,
                        {"SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) GERA_MDFE_AUTOMATICO",
                         "  FROM NORVA_VEN.TRANSPORTADORA T", "  JOIN NORVA_FIS.EMPRESA E ON E.CGC = T.CGC",
                         " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
                        {{"CODIGO_EMPRESA", Variant(empresa)}});
    return gera();
}

// Besides the name, this decides on the CT-e order fields, the transport page and the freight
// values. That is why opening runs it as well, and not only a change by the user.
void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject*)
{
    const double transportadora = NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA");
    bool encontrada = false;
    // A zero or empty carrier skips the query and ends in the same branch as one that is not
    // found.
    if (transportadora > 0) {
        TQuery q(kDataBase);
        AbreDetalheRomaneio(q,
                            {"select t.razao_social, t.gerar_conhecimento_transporte, t.id_entidade",
                             "  from norva_ven.transportadora t", " where t.sequencial_transportadora = :sequencial_transportadora"},
                            {{"sequencial_transportadora", Variant(transportadora)}});
        encontrada = !q.IsEmpty();
        if (encontrada) {
            if (TextoRomaneio("RAZAO_SOCIAL") != CampoTextoDetalhe(q, "RAZAO_SOCIAL"))
                GravaCampo("RAZAO_SOCIAL", Variant(CampoTextoDetalhe(q, "RAZAO_SOCIAL")));
            // The name is stored before this refusal, so the user sees which carrier is inactive.
            if (EntidadeAtiva(CampoNumeroDetalhe(q, "ID_ENTIDADE")) != 1)
                Recusa(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
                                      "de Entidades! "),
                       mtError);
            ExibePedidoCTe(CampoNumeroDetalhe(q, "GERAR_CONHECIMENTO_TRANSPORTE") == 1);
        }
    }
    if (!encontrada) {
        // Without a carrier its name must go, and so must the CT-e order, which edtPedidoCTeExit
        // accepts only when it was issued by that carrier.
        if (!TextoRomaneio("RAZAO_SOCIAL").isEmpty()) GravaCampo("RAZAO_SOCIAL", Variant(Null));
        if (NumeroRomaneio("ID_CTE_PEDIDO") > 0) GravaCampo("ID_CTE_PEDIDO", Variant(Null));
        ExibePedidoCTe(false);
    }
    // The database is asked only for a carrier that was found. Changing this page changes the
    // layout, so the height is adjusted right after.
    TabTransporte->TabVisible(encontrada && TransportadoraGeraMDFe(NumeroRomaneio("CODIGO_EMPRESA"), transportadora));
    AjustaAlturaJanela();
    // The load types are at hand for whatever carrier comes; the transport data only
    // for one whose page shows.
    if (!Q_TipoCarga.Active()) AbreDetalheRomaneio(Q_TipoCarga, {"SELECT * FROM NORVA_FIS.V_TIPO_CARGA"});
    // Fills the blanks of the transport page as soon as the chosen carrier makes it visible, not
    // only at opening.
    if (TabTransporte->TabVisible()) PreencheDadosTransporte();
    // Another carrier is another freight-sale table: its values replace the row's.
    AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(TObject*)
{
    const double pedido = NumeroRomaneio("ID_CTE_PEDIDO");
    // The CT-e order is optional; an empty field passes without any check.
    if (pedido <= 0) return;
    TQuery q(kDataBase);
    // The issuer is matched to a carrier through their common entity. Since the join is an inner
    // one, an order whose issuer is not registered as a carrier brings no row and is reported as
    // not registered.
    AbreDetalheRomaneio(q,
                        {"SELECT CP.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA,",
                         "       NORVA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO",
                         "  FROM NORVA_FIS.CTE_PEDIDO CP", "  JOIN NORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = CP.ID_EMITENTE",
                         " WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO"},
                        {{"ID_CTE_PEDIDO", Variant(pedido)}});
    if (q.IsEmpty()) Recusa(QStringLiteral("Atenção! Pedido CT-e não cadastrado."), mtWarning);
    // Checked only once the order is known to exist. The situation and the balance come after it,
    // so the first problem found is the one reported.
    if (CampoNumeroDetalhe(q, "SEQUENCIAL_TRANSPORTADORA") != NumeroRomaneio("SEQUENCIAL_TRANSPORTADORA"))
        Recusa(QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."), mtWarning);
    const QString situacao = CampoTextoDetalhe(q, "SITUACAO").trimmed();
    if (situacao == QLatin1String("F")) Recusa(QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), mtWarning);
    if (situacao == QLatin1String("C")) Recusa(QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."), mtWarning);
    // A balance of exactly 0 is refused too: there must be something left to use.
    if (CampoNumeroDetalhe(q, "SALDO") <= 0)
        Recusa(QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."), mtWarning);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject*)
{
    if (DBEdit7->Text().trimmed().isEmpty()) {
        // Removing the vehicle removes its description. The crew and plate already in the row are
        // not touched here.
        if (!TextoRomaneio("VEICULO_DESCRICAO").isEmpty()) GravaCampo("VEICULO_DESCRICAO", Variant(Null));
    } else {
        VeiculoInformado();
    }
    // The fleet type decides the table's price: the freight values follow the vehicle.
    AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::VeiculoInformado()
{
    const double veiculo = NumeroRomaneio("CODIGO_VEICULO");
    // The lookup runs only for another vehicle than the last accepted one. Leaving the field
    // unchanged goes straight on to the crew below.
    if (veiculo != vCodigoVeiculoOld) {
        TQuery q(kDataBase);
        AbreDetalheRomaneio(q,
                            {"SELECT SUBSTR(NORVA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) DESCRICAO,",
                             "       E.CAPACIDADE_CARGA, E.ATIVO_INATIVO", "  FROM NORVA_FRO.EQUIPAMENTO E",
                             " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO"},
                            {{"CODIGO_EQUIPAMENTO", Variant(veiculo)}});
        if (q.IsEmpty()) Recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), mtWarning);
        if (CampoTextoDetalhe(q, "ATIVO_INATIVO").trimmed() != QLatin1String("A"))
            Recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), mtWarning);
        // Set after both checks, so a refused vehicle is not taken as known and is checked again
        // the next time the field is left.
        vCodigoVeiculoOld = veiculo;
        GravaCampo("VEICULO_DESCRICAO", Variant(CampoTextoDetalhe(q, "DESCRICAO")));
        // The capacity goes into the row and onto the freight page together, and both come before
        // the freight by hand is recalculated, which depends on it.
        GravaCampo("CAPACIDADE_CARGA", q.FieldByName(QStringLiteral("CAPACIDADE_CARGA")).Value());
        MostraCapacidadeFrete(CampoNumeroDetalhe(q, "CAPACIDADE_CARGA"));
        // The freight by hand is spread over the new truck's capacity at once.
        DBEdit101Exit(DBEdit101);
        if (DBEdit8->CanFocus()) ActiveControl(DBEdit8);
    }
    // The vehicle's usual crew, only when none was keyed yet.
    if (!DBEdit8->Text().trimmed().isEmpty() || !DBEdit9->Text().trimmed().isEmpty()) return;
    // The outer joins keep the vehicle's row even without a usual crew, because its plate is
    // needed further down. The trailer plate is preferred, and the vehicle's own number plate is
    // used when there is none.
    TQuery q(kDataBase);
    AbreDetalheRomaneio(q,
                        {"SELECT NVL(PE.CODIGO_MOTORISTA, 0) CODIGO_MOTORISTA, NVL(PE.CODIGO_ENTREGADOR, 0) CODIGO_ENTREGADOR,",
                         "       M.NOME NOME_MOTORISTA, EN.NOME NOME_ENTREGADOR, nvl(e.placa_carreta,e.numero_placa) PLACA",
                         "  FROM NORVA_FRO.EQUIPAMENTO e",
                         "  LEFT JOIN NORVA_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = e.CODIGO_EQUIPAMENTO",
                         "  LEFT JOIN NORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA",
                         "  LEFT JOIN NORVA_RH.FUNCIONARIO EN ON EN.CODIGO_FUNCIONARIO = PE.CODIGO_ENTREGADOR",
                         " WHERE e.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO"},
                        {{"CODIGO_EQUIPAMENTO", Variant(veiculo)}});
    const double motorista = CampoNumeroDetalhe(q, "CODIGO_MOTORISTA");
    const double entregador = CampoNumeroDetalhe(q, "CODIGO_ENTREGADOR");
    // With driver 7 and deliverer 0, the driver is stored and the deliverer cleared. With driver 0
    // and deliverer 5, the driver becomes null and the deliverer is stored. With both 0, the codes
    // and names of the two are all cleared.
    if (motorista > 0 || entregador > 0) {
        GravaCampo("CODIGO_MOTORISTA", motorista > 0 ? Variant(motorista) : Variant(Null));
        // The exit reads the code from the row, so the code is written first; the exit then fills
        // in the name and refuses an inactive driver.
        DBEdit8Exit(DBEdit8);
        if (motorista > 0 && entregador <= 0) {
            GravaCampo("CODIGO_ENTREGADOR", Variant(Null));
            GravaCampo("ENTREGADOR_NOME", Variant(Null));
        } else {
            // Reached only with a deliverer above 0, since the case of a driver alone was taken by
            // the branch before.
            GravaCampo("CODIGO_ENTREGADOR", Variant(entregador));
            DBEdit9Exit(DBEdit9);
        }
    } else {
        for (const char* c : {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"}) GravaCampo(c, Variant(Null));
    }
    // A plate already in the row, typed or taken from a weighing, is not replaced by the
    // vehicle's.
    if (TextoRomaneio("PLACA_VEICULO").trimmed().isEmpty() && !CampoTextoDetalhe(q, "PLACA").isEmpty())
        GravaCampo("PLACA_VEICULO", Variant(CampoTextoDetalhe(q, "PLACA")));
}

// Shared by the driver and the two deliverers. The code is read through the field the edit is
// bound to, so only the name column and the message differ between the callers.
void TF_Faturamento_Detalhe_Romaneio::FuncionarioExit(TDBEdit* edit, const char* nomeCampo, const QString& inativo)
{
    const double codigo = NumeroCampo(Romaneio(), edit->DataField());
    TQuery q(kDataBase);
    AbreDetalheRomaneio(q,
                        {"SELECT F.NOME, F.ID_ENTIDADE", "  FROM NORVA_RH.FUNCIONARIO F",
                         " WHERE F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"},
                        {{"CODIGO_FUNCIONARIO", Variant(codigo)}});
    const QString nome = CampoTextoDetalhe(q, "NOME");
    // An unknown code leaves the name null and gives no message. The name is stored before the
    // active check, so a refused person is still shown by name.
    if (TextoRomaneio(nomeCampo) != nome) GravaCampo(nomeCampo, nome.isEmpty() ? Variant(Null) : Variant(nome));
    if (!nome.isEmpty() && EntidadeAtiva(CampoNumeroDetalhe(q, "ID_ENTIDADE")) != 1) Recusa(inativo, mtError);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(TObject*)
{
    FuncionarioExit(DBEdit8, "MOTORISTA_NOME",
                    QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(TObject*)
{
    FuncionarioExit(DBEdit9, "ENTREGADOR_NOME",
                    QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(TObject*)
{
    FuncionarioExit(DBE_Entregador2, "ENTREGADOR_NOME2",
                    QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject*)
{
    TQuery& r = Romaneio();
    // Passing through the field on a row that is only being viewed must not write anything or put
    // it into edit, so the lookup is skipped then.
    if (r.State() != dsEdit && r.State() != dsInsert) return;
    TQuery q(kDataBase);
    AbreDetalheRomaneio(q,
                        {"SELECT S.ID_SETOR_ENTREGA, S.DESCRICAO", "  FROM NORVA_VEN.SETOR_ENTREGA S",
                         " WHERE S.CODIGO_SETOR_ENTREGA = :CODIGO_SETOR_ENTREGA"},
                        {{"CODIGO_SETOR_ENTREGA", Variant(NumeroRomaneio("CODIGO_SETOR_ENTREGA"))}});
    // The user keys the sector's code, but its internal id is stored beside it. An unknown code
    // clears both the id and the description, so neither can be left over from the sector before.
    GravaCampo("ID_SETOR_ENTREGA", q.IsEmpty() ? Variant(Null) : q.FieldByName(QStringLiteral("ID_SETOR_ENTREGA")).Value());
    GravaCampo("DESCRICAO_SETOR_ENTREGA", q.IsEmpty() ? Variant(Null) : q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The table's item is chosen by the sector.
    AtualizaValoresTela();
}

// Takes plate and state from the weighing. Without a weighing the two fields are opened for typing
// instead.
void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject*)
{
    const double pesagem = NumeroRomaneio("ID_PESAGEM");
    if (pesagem <= 0) {
        TrancaPesagem(false);
        return;
    }
    QString motivos;
    // The reasons come back in the text parameter; an empty text means the weighing can be used
    // for this list.
    ValidaPesagemRomaneio(motivos, pesagem, NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    if (!motivos.trimmed().isEmpty()) {
        // Only a warning: the user decides; the plate is left as it is.
        MessageDlg(motivos, mtWarning, mbOK);
        if (DBEdit13->CanFocus()) ActiveControl(DBEdit13);
        return;
    }
    TQuery q(kDataBase);
    AbreDetalheRomaneio(q,
                        {"SELECT PS.PLACA, PS.UF_PLACA", "  FROM NORVA_PEC.PESAGEM PS", " WHERE PS.ID_PESAGEM = :ID_PESAGEM",
                         "   AND  nvl(cancelado,0)  = 0 "},
                        {{"ID_PESAGEM", Variant(pesagem)}});
    // Covers two cases at once: the weighing does not exist or was cancelled, and it exists but
    // has no plate.
    if (CampoTextoDetalhe(q, "PLACA").trimmed().isEmpty())
        Recusa(QStringLiteral("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"), mtWarning);
    GravaCampo("PLACA_VEICULO", Variant(CampoTextoDetalhe(q, "PLACA")));
    GravaCampo("UF_PLACA", Variant(CampoTextoDetalhe(q, "UF_PLACA")));
    // Each field is closed only if the weighing filled it. A weighing with a plate but without a
    // state still lets the state be chosen.
    DBEdit1->ReadOnly(!TextoRomaneio("PLACA_VEICULO").trimmed().isEmpty());
    cmbUF->Enabled(TextoRomaneio("UF_PLACA").trimmed().isEmpty());
    // Comes after the state has been written, because the mask is chosen from it.
    DBEdit1->EditMask(MascaraPlaca(TextoRomaneio("UF_PLACA")));
}

// The mask follows the state, so a newly chosen state needs it set again before the plate is
// typed.
void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TObject*) { DBEdit1->EditMask(MascaraPlaca(TextoRomaneio("UF_PLACA"))); }

QString TF_Faturamento_Detalhe_Romaneio::BuscaNCMProduto(const QString& produto)
{
    TQuery q(kDataBase);
    // Products without a fiscal classification bring no row, as the join and the last condition
    // both require one.
    AbreDetalheRomaneio(q,
                        {"SELECT CF.CODIGO_NCM", "  FROM NORVA_VEN.PRODUTO P",
                         "  JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL",
                         " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO", "   AND P.ID_CLASSIFICACAO_FISCAL > 0"},
                        {{"CODIGO_PRODUTO", Variant(produto)}});
    return CampoTextoDetalhe(q, "CODIGO_NCM");
}

QString TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(const QString& produto, double empresa)
{
    // The first of: the material's own bar code; the lowest of the company's EAN codes
    // that lies inside a homologated range and has its standard's length, for the
    // finished product of that code; the same for the raw-material product.
    TQuery q(kDataBase);
    // COALESCE takes the first part that is not null. With prefix 789, length 13 and a first
    // number of 5, LPAD fills up to 10 digits and the range starts at 7890000000005. Codes and
    // limits have the same length, so comparing them as text orders them like numbers. MAX and MIN
    // make each part return one value, or null if nothing matches, and DUAL gives one row in every
    // case.
    AbreDetalheRomaneio(
        q,
        {"SELECT /*DB# 9944*/ COALESCE(",
         "         (SELECT MAX(M.CODIGO_BARRA)",
         "            FROM NORVA_VEN.PRODUTO P",
         "            JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
         "           WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
         "             AND M.TIPO_MATERIAL = 'M'",
         "             AND NVL(M.PADRAO_CODIGO_BARRA, ' ') <> 'UI'),",
         "         (SELECT MIN(TRIM(PE.CODIGO_EAN))",
         "            FROM NORVA_VEN.PRODUTO P",
         "            JOIN NORVA_VEN.PRODUTO_EAN PE ON PE.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
         "            JOIN NORVA_MAT.EAN_HOMOLOGADO H ON H.CODIGO_EMPRESA = PE.CODIGO_EMPRESA",
         "           WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
         "             AND P.NATUREZA = 'P'",
         "             AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         "             AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'",
         "             AND LENGTH(TRIM(PE.CODIGO_EAN)) = H.TAMANHO_PADRAO",
         "             AND TRIM(PE.CODIGO_EAN) BETWEEN H.PREFIXO_CONTRATO || LPAD(H.FAIXA_INICIAL, H.TAMANHO_PADRAO - LENGTH(H.PREFIXO_CONTRATO), '0')",
         "                                         AND H.PREFIXO_CONTRATO || LPAD(H.FAIXA_FINAL, H.TAMANHO_PADRAO - LENGTH(H.PREFIXO_CONTRATO), '0')),",
         "         (SELECT MIN(TRIM(PE.CODIGO_EAN))",
         "            FROM NORVA_VEN.PRODUTO P",
         "            LEFT JOIN NORVA_VEN.PRODUTO_EAN PE ON PE.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO",
         "            JOIN NORVA_MAT.EAN_HOMOLOGADO H ON H.CODIGO_EMPRESA = PE.CODIGO_EMPRESA",
         "           WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
         "             AND P.NATUREZA = 'M'",
         "             AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         "             AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'",
         "             AND LENGTH(TRIM(PE.CODIGO_EAN)) = H.TAMANHO_PADRAO",
         "             AND TRIM(PE.CODIGO_EAN) BETWEEN H.PREFIXO_CONTRATO || LPAD(H.FAIXA_INICIAL, H.TAMANHO_PADRAO - LENGTH(H.PREFIXO_CONTRATO), '0')",
         "                                         AND H.PREFIXO_CONTRATO || LPAD(H.FAIXA_FINAL, H.TAMANHO_PADRAO - LENGTH(H.PREFIXO_CONTRATO), '0'))",
         "       ) CODIGO_GTIN",
         "  FROM DUAL"},
        {{"CODIGO_PRODUTO", Variant(produto)}, {"CODIGO_EMPRESA", Variant(empresa)}});
    return CampoTextoDetalhe(q, "CODIGO_GTIN");
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject*)
{
    // An empty field ends here, before any lookup or refusal.
    if (DBEProdPredominante->Text().trimmed().isEmpty()) return;
    // The product code is text in the product table; it is bound as it was keyed.
    const QString produto = TextoRomaneio("CODIGO_PRODUTO").trimmed();
    TQuery q(kDataBase);
    AbreDetalheRomaneio(q,
                        {"SELECT P.DESCRICAO, P.SEQUENCIAL_PRODUTO", "  FROM NORVA_VEN.PRODUTO P",
                         " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"},
                        {{"CODIGO_PRODUTO", Variant(produto)}});
    if (q.IsEmpty()) {
        // The code and labels are cleared before Recusa, since nothing after a refusal is expected
        // to run.
        GravaCampo("CODIGO_PRODUTO", Variant(Null));
        GravaCampo("DESC_PRODUTO", Variant(Null));
        lblNCM->Caption(QStringLiteral("-"));
        lblGTIN->Caption(QString());
        Recusa(QStringLiteral("Produto não encontrado. Por favor, verifique!"), mtError);
    }
    // The row keeps the product's sequence number beside the typed code. The labels below are not
    // part of the row and must be looked up again for each product.
    GravaCampo("DESC_PRODUTO", q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    GravaCampo("SQ_PRODUTO_PREDOMINANTE", q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    lblNCM->Caption(BuscaNCMProduto(produto));
    lblGTIN->Caption(BuscaGTINProduto(produto, CampoNumeroDetalhe(Faturamento->Q_Empresa, "CODIGO_EMPRESA")));
}

namespace {
// A postal code keyed in a transport field must exist; an unknown one is cleared.
void ValidaCEPDetalheRomaneio(TDBEdit& edit, const std::function<void()>& limpa)
{
    // The code is looked up as typed, with outer blanks removed. An empty field is accepted, as
    // the postal codes are not required here.
    const QString cep = edit.Text().trimmed();
    if (cep.isEmpty()) return;
    TQuery q(kDataBase);
    AbreDetalheRomaneio(q, {"SELECT C.CEP", "  FROM NORVA_FIN.CEP C", " WHERE C.CEP = :CEP"}, {{"CEP", Variant(cep)}});
    if (!q.IsEmpty()) return;
    // The caller says what to clear, because the two fields are stored in different columns. It
    // has to happen before the refusal, which ends the handler.
    limpa();
    Recusa(QStringLiteral("CEP Inexistente. Por Favor, verifique!"), mtError);
}
} // namespace

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit(TObject*)
{
    ValidaCEPDetalheRomaneio(*DBE_CEPInicial, [this] { GravaCampo("CEP_INICIAL", Variant(Null)); });
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit(TObject*)
{
    ValidaCEPDetalheRomaneio(*DBE_CEPFinal, [this] { GravaCampo("CEP_FINAL", Variant(Null)); });
}

void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte()
{
    const QString tipoCarga = Faturamento->ParametroTexto(QStringLiteral("TIPO_CARGA")).trimmed();
    // The company's default load type goes in only where the list has none, so a choice already
    // made is kept.
    if (!tipoCarga.isEmpty() && TextoRomaneio("TIPO_CARGA").trimmed().isEmpty()) GravaCampo("TIPO_CARGA", Variant(tipoCarga));
    const double produto = Faturamento->ParametroNumero(QStringLiteral("SEQ_PRODUTO_PREDOMINANTE"));
    // The same rule for the product. The parameter holds a sequence number while the field shows
    // the product code, so the code has to be looked up first.
    if (produto > 0 && TextoRomaneio("CODIGO_PRODUTO").trimmed().isEmpty()) {
        TQuery q(kDataBase);
        AbreDetalheRomaneio(q, {"SELECT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO", "  FROM NORVA_VEN.PRODUTO P",
                                " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"},
                            {{"SEQUENCIAL_PRODUTO", Variant(produto)}});
        if (!q.IsEmpty()) {
            GravaCampo("CODIGO_PRODUTO", q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value());
            GravaCampo("SQ_PRODUTO_PREDOMINANTE", Variant(produto));
            // The code must already be in the row, because the exit reads it from there. The exit
            // adds the description, the NCM and the GTIN.
            DBEProdPredominanteExit(DBEProdPredominante);
        }
    }
    // This parameter governs only the two postal codes; the load type and the product above are
    // filled in regardless of it.
    if (Faturamento->ParametroNumero(QStringLiteral("PREENCHER_CEP_AUTOMATICAMENTE")) != 1) return;
    // The starting postal code is copied from a column the load-list query brings along, so no
    // query is needed.
    if (TextoRomaneio("CEP_INICIAL").trimmed().isEmpty() && !TextoRomaneio("PRODUTO_PREDOMINANTE_CEP").trimmed().isEmpty())
        GravaCampo("CEP_INICIAL", Variant(TextoRomaneio("PRODUTO_PREDOMINANTE_CEP")));
    if (TextoRomaneio("CEP_FINAL").trimmed().isEmpty()) {
        TQuery q(kDataBase);
        // The final postal code is that of the client whose order has the lowest
        // ORDEM_CARREGAMENTO. With orders 1, 2 and 3, the client of order 1 is taken; orders
        // without a number are sorted last.
        AbreDetalheRomaneio(q,
                            {"SELECT C.CEP", "  FROM NORVA_VEN.PEDIDO P", "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE",
                             " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO", " ORDER BY P.ORDEM_CARREGAMENTO"},
                            {{"SEQUENCIAL_ROMANEIO", Variant(NumeroRomaneio("SEQUENCIAL_ROMANEIO"))}});
        if (!q.IsEmpty()) GravaCampo("CEP_FINAL", q.FieldByName(QStringLiteral("CEP")).Value());
    }
}

// ---- freight value ---------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*)
{
    if (!Faturamento) return;
    TQuery& romaneio = Faturamento->Q_Romaneio;
    // What was typed in the header is saved first (and the row put back in edit): the
    // freight dialog then works on a stored row, and leaving it cannot drop those edits.
    GravaRomaneioEMantemEdicao();

    auto login = std::make_unique<TF_Login_Confirmacao>(nullptr);
    login->ShowModal();
    // Only a proven login counts; a cancelled one ends the action quietly.
    if (!login->conectou) Abort();
    // The name is copied out before the dialog is destroyed on the next line, and the right is
    // then checked for the person who confirmed, not for the one who opened the screen.
    const QString usuario = login->current_user;
    login.reset();
    // There is no return after the refusal: the change below relies on Recusa leaving the method.
    if (!PermiteFechamentoFreteVenda(usuario)) {
        Recusa(QStringLiteral("Usuário sem permissão para alterar o frete !"), mtError);
    }

    // The flag tells the shared context that the write under way is a freight change. It must be
    // on before the editor opens and off again on both ways out.
    vAlterandoFrete() = true;
    try {
        // The editor works on the same load-list dataset as this form, not on a copy. It is
        // destroyed at the end of the block, before the flag is cleared.
        auto editor = std::make_unique<TF_Faturamento_Detalhe_Romaneio_Frete>(nullptr, Faturamento);
        editor->AlteraRegistro(romaneio);
    } catch (...) {
        // Without this the context would go on treating later saves as freight changes after a
        // failure. The error is passed on once the flag and the row are back in order.
        vAlterandoFrete() = false;
        if (romaneio.Active() && romaneio.State() == dsBrowse) romaneio.Edit();
        throw;
    }
    vAlterandoFrete() = false;
    // The row was in edit before the editor opened, and the header's fields expect it so. A closed
    // dataset, or one still in edit, is left as it is.
    if (romaneio.Active() && romaneio.State() == dsBrowse) romaneio.Edit();
}
