/*
 * Runs the dialog that asks why an NF-e is cancelled and, for goods shipped through the reader,
 * where they go: into a closed physical reception when the sale is given up, or to another order
 * when it is billed again. The calling screen lends its dataset of selected documents and a
 * callback through tela_. FormShow resets the state, chooses between single-document fields and a
 * grid, and filters that dataset. Transfers happen while the dialog is open, so leaving without
 * confirming runs their undo first. OK repeats the mandatory checks, then hands the results to the
 * callback.
 */
#include "edoc/common/U_CancelamentoNFe.h"
#include "edoc/common/U_TransferenciaExpedicaoCancelamento.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/Rotinas.h"

namespace {
// The included file supplies the initialiser, so it may hold nothing but string literals; the
// semicolon that ends the declaration stands after it.
const char* const kDescricaoEDocCancelamento =
#include "edoc/common/U_eDocCancelamento.dfm.inc"
    ;
// Keeps on show only documents with at least one item read by the reader. While it is on, the
// loops over Documentos() skip the others too, so a selected document with a count of 0 is never
// asked for a reception or a destination.
const QString kFiltroLeitor = QStringLiteral("qtd_itens_leitor >= 1");

// The closed normal receptions of the current document's outgoing invoice whose order was
// shipped through the reader and that received items: what the check counts and the
// look-up lists.
const char* const kCondicoesRecepcao =
    "  FROM NORVA_VEN.RECEPCAO_PRODUTO RP\n"
    " WHERE RP.TIPO_RECEPCAO = 'N'\n"
    "   AND RP.DATA_ENCERRAMENTO IS NOT NULL\n"
    "   AND RP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND RP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.ITEM_PEDIDO IP\n"
    "                WHERE NS.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
    "                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L')\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)\n";

// An unset parameter reads as 0, that is, switched off; configuraParametrosCancelamento takes only
// the value 1 as on.
const char* const kSqlParametrosCancelamento =
    "SELECT NVL(EXIGE_RECEPCAO_CANCELAMENTO, 0) EXIGE_RECEPCAO_CANCELAMENTO, NVL(REALIZA_RECEPCAO_AUTO, 0) REALIZA_RECEPCAO_AUTO\n"
    "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// One order of the company, approved and in a load list: how many such rows, whether the
// list was shipped, the shipped lots of the list's other orders and of the order itself.
const char* const kSqlSituacaoPedido =
    "SELECT COUNT(X.SEQUENCIAL_PEDIDO) TOTAL, NVL(MAX(X.EXPEDIDO), 0) EXPEDIDO,\n"
    "       NVL(MAX(X.EXPEDIDO_PEDIDO), 0) EXPEDIDO_PEDIDO, NVL(MAX(X.EXPEDIDO_PEDIDO_ATUAL), 0) EXPEDIDO_PEDIDO_ATUAL\n"
    "  FROM (SELECT P.SEQUENCIAL_PEDIDO, NVL(R.EXPEDIDO, 0) EXPEDIDO,\n"
    "               (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO O, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                 WHERE O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND O.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO\n"
    "                   AND I.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO_PEDIDO,\n"
    "               (SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO_PEDIDO_ATUAL\n"
    "          FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R\n"
    "         WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "           AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "           AND P.SITUACAO = 'A'\n"
    "           AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
    "           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA) X";

// Counts the order's items whose product appears in a product group, either as the product itself
// or as the one replaced. One such item is enough for ValidaPedidoDestino to refuse the order.
const char* const kSqlPedidoSimilares =
    "SELECT COUNT(*) QTDE FROM NORVA_VEN.ITEM_PEDIDO I\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.GRUPO_PRODUTO G\n"
    "                WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO)";

const char* const kSqlPedidoComposicao =
    "SELECT NVL(PR.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO, NVL(NORVA_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// Lists approved orders of the company that are in a load list and have no lot yet, newest first.
// A number typed by hand does not pass through this filter, and the filter does not look at lots
// of other orders in the same list, so the checks on the chosen order are still needed.
const char* const kSqlPesquisaPedidoDestino =
    "SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\", E.FANTASIA \"Nome Fantasia\",\n"
    "       P.DATA_EMISSAO \"Data Emissao\"\n"
    "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ENTIDADE E\n"
    " WHERE P.SITUACAO = 'A'\n"
    "   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND E.CODIGO_ENTIDADE = P.CODIGO_CLIENTE\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO DESC";

// Narrows the shared conditions to one reception. As the look-up is built on the same conditions,
// a reception it offers is also one this count finds; change them in kCondicoesRecepcao so that
// the two stay in step. The extra line starts with AND because the shared text already opened the
// WHERE.
QString SqlContaRecepcao()
{
    return QStringLiteral("SELECT COUNT(*) QTDE\n") + QString::fromUtf8(kCondicoesRecepcao)
           + QStringLiteral("   AND RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO");
}

// Carries the :SEQUENCIAL_NOTA parameter, and Pesquisa looks for that very text to decide whether
// to bind the current document's invoice.
QString SqlPesquisaRecepcao()
{
    return QStringLiteral("SELECT RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO \"Data Recepção\"\n")
           + QString::fromUtf8(kCondicoesRecepcao) + QStringLiteral(" ORDER BY RP.ID_RECEPCAO_PRODUTO DESC");
}

// Only shows the text and comes back. A caller that must stop the user's action has to call Abort
// or return false afterwards.
void Avisa(const QString& texto)
{
    MessageDlg(texto, mtWarning, mbOK);
}

// Ends in the middle of the sentence on purpose: both users append the quoted name of the button
// to click.
const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de "
    "Destino! Por favor, clique novamente em ");
} // namespace

// Takes over the screen's data by move, builds the controls from the form description and then
// wires the handlers. The handlers capture this, so they are valid only as long as the form lives.
TF_eDocCancelamento::TF_eDocCancelamento(TComponent* AOwner, TTelaCancelamentoNFe tela) : TF_Single_Form5(AOwner), tela_(std::move(tela))
{
    // Created and named before the form description is read, and given its dataset only when the
    // screen lent one.
    dtsDocumentosComLeitor = new TDataSource(this);
    dtsDocumentosComLeitor->Name(QStringLiteral("dtsDocumentosComLeitor"));
    // Without a screen (a form description check) the grid shows nothing.
    if (tela_.selecao) dtsDocumentosComLeitor->DataSet(tela_.selecao);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoEDocCancelamento), QStringLiteral("edoc/common/U_eDocCancelamento.dfm"))
        .BIND_MEMBER(SpeedButton3)
        .BIND_MEMBER(pnlJustificativa)
        .BIND_MEMBER(MemoJustificativaCancelamento)
        .BIND_MEMBER(pnlMotivoCancelamento)
        .BIND_MEMBER(rdbDesistenciaVenda)
        .BIND_MEMBER(rdbNovoFaturamento)
        .BIND_MEMBER(pnlRecepcaoFisica)
        .BIND_MEMBER(edtRecepcaoFisica)
        .BIND_MEMBER(spBtnPesquisaRecepFisica)
        .BIND_MEMBER(pnlPedidoDestino)
        .BIND_MEMBER(edtPedidoDestino)
        .BIND_MEMBER(spBtnPesquisaPedidoDestino)
        .BIND_MEMBER(btnTranferenciaExpedicao)
        .BIND_MEMBER(pnlRealizouTransferencia)
        .BIND_MEMBER(chkRealizouTransferencia)
        .BIND_MEMBER(pnlDocumentosItensLeitor)
        .BIND_MEMBER(grpDocumentosItensLeitor)
        .BIND_MEMBER(cxGrid2)
        .BIND_MEMBER(cxGrid2Level1NotasFat)
        .BIND_MEMBER(cxGrid2Level1NotasFatNumeroDocumento)
        .BIND_MEMBER(cxGrid2Level1NotasFatRecepcaoFisica)
        .BIND_MEMBER(cxGrid2Level1NotasFatPedidoDestino)
        .BIND_MEMBER(cxGrid2Level1NotasFatTransferenciaExpedicao)
        .BIND_MEMBER(cxGrid2Level1NotasFatbotaoTranferenciaExpedicao);
    Name(QStringLiteral("F_eDocCancelamento"));
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    rdbDesistenciaVenda->OnClick = [this](TObject* s) { rdbDesistenciaVendaClick(s); };
    rdbNovoFaturamento->OnClick = [this](TObject* s) { rdbNovoFaturamentoClick(s); };
    edtRecepcaoFisica->OnExit = [this](TObject* s) { edtRecepcaoFisicaExit(s); };
    edtRecepcaoFisica->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtRecepcaoFisicaKeyDown(s, k, sh); };
    spBtnPesquisaRecepFisica->OnClick = [this](TObject* s) { spBtnPesquisaRecepFisicaClick(s); };
    edtPedidoDestino->OnExit = [this](TObject* s) { edtPedidoDestinoExit(s); };
    edtPedidoDestino->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edtPedidoDestinoKeyDown(s, k, sh); };
    spBtnPesquisaPedidoDestino->OnClick = [this](TObject* s) { spBtnPesquisaPedidoDestinoClick(s); };
    btnTranferenciaExpedicao->OnClick = [this](TObject* s) { btnTranferenciaExpedicaoClick(s); };
    dtsDocumentosComLeitor->OnDataChange = [this](TDataSource* s, TField* f) { dtsDocumentosComLeitorDataChange(s, f); };
    cxGrid2Level1NotasFat->OnEditKeyDown = [this](TcxCustomGridTableView* v, TcxGridColumn* c, TcxGridInplaceEdit* e, Word& k,
                                                  TShiftState sh) { cxGrid2Level1NotasFatEditKeyDown(v, c, e, k, sh); };
    cxGrid2Level1NotasFatRecepcaoFisica->Properties.OnButtonClick = [this](TObject* s, int i) {
        cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(s, i);
    };
    cxGrid2Level1NotasFatPedidoDestino->Properties.OnButtonClick = [this](TObject* s, int i) {
        cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(s, i);
    };
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Properties.OnButtonClick = [this](TObject* s, int i) {
        cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(s, i);
    };
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Properties.Buttons = {TcxEditButton{QStringLiteral("Transferir"), QString()}};
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Options.ShowEditButtons = true;
    // The grid's rows are the documents selected on the calling screen: their values may be edited
    // here, but adding or deleting a row would change the selection itself.
    cxGrid2Level1NotasFat->OptionsData.Inserting = false;
    cxGrid2Level1NotasFat->OptionsData.Deleting = false;
    // Has to stay last: by now each control is bound to its member and each handler is set.
    DoCreate();
}

// Called here because this class's members still exist at this point; by the time a base
// destructor runs they are gone, and an overridden method would no longer be reached.
TF_eDocCancelamento::~TF_eDocCancelamento() { BeforeDestruction(); }

// Gives the screen's own query, not a copy, so edits, the filter and cursor moves made by the
// dialog act on the screen's rows. It is null when the form was built without a screen, so the
// handlers that use it need one.
TQuery* TF_eDocCancelamento::Documentos() const { return tela_.selecao; }

// Read from the current row, so the queries run for the company of the document under the cursor.
// The dataset must be open.
Variant TF_eDocCancelamento::Empresa() const { return Documentos()->FieldByName(QStringLiteral("codigo_empresa")).AsVariant(); }

// Callers read 0 as "no number given", which is why 0 is passed along with the trimmed text.
double TF_eDocCancelamento::ValorCampo(const TEdit* e) const { return TextoParaValor(e->Text().trimmed(), 0); }

// Reads the current row, and gives 0 for a closed or empty dataset, so callers can test the result
// against 0 without first asking whether there is a row.
double TF_eDocCancelamento::ValorLinha(const char* coluna) const
{
    TQuery* q = Documentos();
    if (!q->Active() || q->IsEmpty()) return 0;
    return q->FieldByName(QString::fromLatin1(coluna)).AsFloat();
}

// ---------------------------------------------------------------- opening and layout

void TF_eDocCancelamento::FormCreate(TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // While this is false the undo routines may act; SpeedButton3Click sets it once the
    // cancellation has been handed over, and from then on transfers stay as they are.
    vConfirma = false;
}

void TF_eDocCancelamento::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // oldPedido is the destination last accepted in the field, whose transfer must go back if the
    // number changes; newPedido is the one being checked. Zero means there is none.
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->Text(QString());
    edtPedidoDestino->Text(QString());
    chkRealizouTransferencia->Checked(false);
    // The order from here on matters. The two results about reader documents decide the panels in
    // configuraParametrosCancelamento, habilitaControlesMotivo may then change whether the grid
    // panel shows, and habilitaControlesTransferencia reads that panel last. The filter goes on
    // only after the counting.
    vExistePedidoItensLeitor = ExistemItensLeitorCancelamento(*Documentos());
    vQtdNfeSelecComLeitor = LimpaDestinosCancelamento(*Documentos());
    configuraParametrosCancelamento();
    habilitaControlesMotivo();
    FiltroDocumentos(true);
    habilitaControlesTransferencia();
}

void TF_eDocCancelamento::configuraParametrosCancelamento()
{
    // Everything starts switched off, so the early return for a closed dataset leaves a dialog
    // that asks for the justification alone. That return must come before Empresa(), which reads a
    // field of the current row.
    vNotaFaturamento = false;
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    TQuery* q = Documentos();
    if (!q->Active()) {
        for (TPanel* p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor}) p->Visible(false);
        AjustaAltura();
        return;
    }
    TQuery parametros(kDataBase);
    parametros.Name(QStringLiteral("Q_ParametrosCancelamento"));
    ReabreConsulta(parametros, QString::fromUtf8(kSqlParametrosCancelamento), {{"CODIGO_EMPRESA", Empresa()}});
    vExigeRecepcaoFisicaDesistencia = NumeroCampo(parametros, QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO")) == 1;
    vRecepcaoAutomatica = NumeroCampo(parametros, QStringLiteral("REALIZA_RECEPCAO_AUTO")) == 1;
    // The main switch of the dialog: when the screen does not show its load-list tab, no reason,
    // reception or destination is asked for and no transfer is undone.
    vNotaFaturamento = tela_.abaRomaneioVisivel;
    // Exactly one reader document uses the single fields; more than one uses the grid. With
    // reception required, 1 document shows pnlRecepcaoFisica, while 3 set
    // vVariosDocumentosComLeitor and show the grid. With reception not required, 3 documents leave
    // the grid hidden here, and habilitaControlesMotivo may still show it for the new-billing
    // reason.
    const bool umDocumento = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    const bool recepcao = vExigeRecepcaoFisicaDesistencia && umDocumento;
    pnlRecepcaoFisica->Visible(recepcao);
    pnlRecepcaoFisica->Enabled(recepcao);
    edtRecepcaoFisica->Enabled(recepcao);
    spBtnPesquisaRecepFisica->Enabled(recepcao);
    pnlPedidoDestino->Visible(umDocumento);
    pnlMotivoCancelamento->Visible(vExistePedidoItensLeitor);
    vVariosDocumentosComLeitor = vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1;
    pnlDocumentosItensLeitor->Visible(vVariosDocumentosComLeitor);
    // Comes after the lines that show panels, because it overrides them.
    if (!vNotaFaturamento)
        for (TPanel* p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor}) p->Visible(false);
    AjustaAltura();
}

// The form is as tall as its tool bar and the panels on show.
void TF_eDocCancelamento::AjustaAltura()
{
    // Must be called again after a panel's visibility changes. With two visible panels of 80 and
    // 60, for example, the form becomes 70 + 80 + 60 + 30 = 240 high; hidden panels add nothing.
    int altura = 70;
    for (TPanel* p : {pnlJustificativa, pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlRealizouTransferencia,
                      pnlDocumentosItensLeitor})
        if (p->Visible()) altura += p->Height();
    Height(altura + 30);
}

void TF_eDocCancelamento::FiltroDocumentos(bool ligado)
{
    // Switching off leaves the filter text in place but without effect. The dataset belongs to the
    // screen, so OK and Sair lift the filter to give it back its full selection.
    TQuery* q = Documentos();
    if (ligado) q->Filter(kFiltroLeitor);
    q->Filtered(ligado);
}

// ---------------------------------------------------------------- reasons

void TF_eDocCancelamento::habilitaControlesMotivo()
{
    // All four controls are disabled first, so each branch below only has to enable its own, and
    // the early return for a dialog without reader documents leaves them all disabled.
    for (TControl* c : std::initializer_list<TControl*>{edtRecepcaoFisica, spBtnPesquisaRecepFisica, edtPedidoDestino,
                                                       spBtnPesquisaPedidoDestino})
        c->Enabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            // The transfer mark speaks of the order in the field, so the two are cleared together.
            // rdbDesistenciaVendaClick calls the undo before coming here, as the destination's
            // number is still needed for it.
            if (!edtPedidoDestino->Text().isEmpty()) {
                edtPedidoDestino->Text(QString());
                chkRealizouTransferencia->Checked(false);
            }
            pnlRecepcaoFisica->Visible(true);
            edtRecepcaoFisica->Enabled(vExigeRecepcaoFisicaDesistencia);
            spBtnPesquisaRecepFisica->Enabled(vExigeRecepcaoFisicaDesistencia);
        } else {
            if (!edtRecepcaoFisica->Text().isEmpty()) edtRecepcaoFisica->Text(QString());
            edtPedidoDestino->Enabled(true);
            spBtnPesquisaPedidoDestino->Enabled(true);
        }
    } else {
        // With neither reception parameter on, giving up the sale leaves nothing to fill in per
        // document, so the grid hides; the new-billing reason always shows it, because each row
        // needs a destination.
        pnlDocumentosItensLeitor->Visible(!desistencia || vRecepcaoAutomatica || vExigeRecepcaoFisicaDesistencia);
        cxGrid2Level1NotasFatRecepcaoFisica->Visible(desistencia);
        // When receptions are made automatically the column is still shown, but neither typing nor
        // its look-up button is allowed.
        cxGrid2Level1NotasFatRecepcaoFisica->Options.Editing = !vRecepcaoAutomatica;
        for (TcxEditButton& b : cxGrid2Level1NotasFatRecepcaoFisica->Properties.Buttons) b.Enabled = !vRecepcaoAutomatica;
        cxGrid2Level1NotasFatPedidoDestino->Visible(!desistencia);
    }
    AjustaAltura();
}

void TF_eDocCancelamento::habilitaControlesTransferencia()
{
    // Reads the grid panel's visibility, so habilitaControlesMotivo must have run before. The
    // transfer is offered in one place only: the button and check box for a single document, or
    // the two grid columns for several. For a given-up sale all of them are hidden.
    const bool novo = rdbNovoFaturamento->Checked();
    const bool grade = pnlDocumentosItensLeitor->Visible();
    btnTranferenciaExpedicao->Visible(!grade && novo);
    pnlRealizouTransferencia->Visible(!grade && novo);
    cxGrid2Level1NotasFatTransferenciaExpedicao->Visible(grade && novo);
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Visible(grade && novo);
    AjustaAltura();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TObject*)
{
    // Checking the other option from code can run the click handlers again; the flag makes both
    // handlers ignore that change.
    if (trocandoMotivo_) return;
    // If the undo fails, boxes may still be on the destination order, so the choice goes back to
    // new billing and Abort ends the click before any field is cleared.
    if (!desfazerTransferencias()) {
        trocandoMotivo_ = true;
        rdbNovoFaturamento->Checked(true);
        trocandoMotivo_ = false;
        Abort();
    }
    habilitaControlesMotivo();
    habilitaControlesTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(TObject*)
{
    // Also true when rdbDesistenciaVendaClick puts this option back after a failed undo. The
    // panels were not touched then and still suit the new-billing reason.
    if (trocandoMotivo_) return;
    habilitaControlesMotivo();
    habilitaControlesTransferencia();
}

void TF_eDocCancelamento::carregaDadosCancelamento()
{
    // Only the number that belongs to the reason is kept. New billing to order 4521 gives "N",
    // reception 0 and destination 4521; giving up with reception 87 gives "D", 87 and 0. With
    // neither option checked the result is "D". In grid use the fields are empty, and the numbers
    // stay in the rows.
    vMotivoCancelamento = rdbNovoFaturamento->Checked() ? QStringLiteral("N") : QStringLiteral("D");
    vRecepcaoFisica = vMotivoCancelamento == QStringLiteral("D") ? int(ValorCampo(edtRecepcaoFisica)) : 0;
    vPedidoDestino = vMotivoCancelamento == QStringLiteral("N") ? int(ValorCampo(edtPedidoDestino)) : 0;
}

// ---------------------------------------------------------------- checks

void TF_eDocCancelamento::validaJustificativa(const QString& justificativa)
{
    // Exactly 15 characters are enough: 15 passes, 14 shows the message and aborts the caller.
    if (justificativa.size() >= 15) return;
    MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), mtError, mbOK);
    Abort();
}

void TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    // The field counts only in single-document use and when filled; otherwise the number comes
    // from the current row. Zero means nothing was given, which is no error here, so the user can
    // leave an empty field; SpeedButton3Click is where a missing reception is refused.
    const double recepcao = (!vVariosDocumentosComLeitor && !edtRecepcaoFisica->Text().trimmed().isEmpty())
                                ? ValorCampo(edtRecepcaoFisica)
                                : ValorLinha("id_recepcao_produto");
    if (recepcao == 0) return;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_ValidaRecepcaoFisica"));
    ReabreConsulta(q, SqlContaRecepcao(),
                   {{"CODIGO_EMPRESA", Empresa()},
                    {"SEQUENCIAL_NOTA", Documentos()->FieldByName(QStringLiteral("sequencial_nota")).AsVariant()},
                    {"ID_RECEPCAO_PRODUTO", Variant(recepcao)}});
    // The count is tied to the company and invoice of the current document, so a reception that
    // exists but belongs to another invoice gives 0 as well.
    if (NumeroCampo(q, QStringLiteral("QTDE")) > 0) return;
    // In the grid the message names the document, since the row being checked is not otherwise
    // evident from the text.
    if (vVariosDocumentosComLeitor)
        Recusa(QStringLiteral("Documento Nº ") + Documentos()->FieldByName(QStringLiteral("numero_documento")).AsString()
               + QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"), mtWarning);
    Recusa(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"), mtWarning);
}

// A refused destination leaves the field or the row it came from.
void TF_eDocCancelamento::RemovePedidoRecusado()
{
    // The field is used only when it is visible, can take the focus and holds something; in grid
    // use it does not, and the current row's destination is cleared instead.
    if (pnlPedidoDestino->Visible() && edtPedidoDestino->CanFocus() && !edtPedidoDestino->Text().isEmpty()) {
        edtPedidoDestino->Text(QString());
        chkRealizouTransferencia->Checked(false);
        return;
    }
    TQuery* q = Documentos();
    // A field can be changed only in an editing state. The row is left unposted, so another number
    // can be typed; SpeedButton3Click posts an edit still pending.
    if (q->State() != dsEdit && q->State() != dsInsert) q->Edit();
    q->FieldByName(QStringLiteral("sequencial_pedido_destino")).Clear();
}

void TF_eDocCancelamento::ValidaPedidoDestino()
{
    // The number comes from the field or the row by the same rule as in ValidarRecepcaoFisica.
    const double destino = (!vVariosDocumentosComLeitor && !edtPedidoDestino->Text().trimmed().isEmpty())
                               ? ValorCampo(edtPedidoDestino)
                               : ValorLinha("sequencial_pedido_destino");
    TQuery* docs = Documentos();
    const bool novo = rdbNovoFaturamento->Checked();
    // A finished transfer has put shipped lots on the destination. Checking it again could refuse,
    // as already shipped, the very order that received the boxes, so the checks are skipped.
    const bool feita = novo
                       && ((pnlRealizouTransferencia->Visible() && chkRealizouTransferencia->Checked())
                           || (pnlDocumentosItensLeitor->Visible() && docs->Active()
                               && ValorLinha("finalizada_tranferencia_pedido") > 0));
    if (destino == 0 || feita) return;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_SituacaoPedido"));
    ReabreConsulta(q, QString::fromUtf8(kSqlSituacaoPedido), {{"SEQUENCIAL_PEDIDO", Variant(destino)}, {"CODIGO_EMPRESA", Empresa()}});
    // The query only aggregates, so it returns one row even when nothing matches, with TOTAL 0.
    // That single test covers an unknown order, another company's, one not approved and one
    // without a load list.
    if (NumeroCampo(q, QStringLiteral("TOTAL")) == 0)
        Recusa(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
                              "situação de Aprovado! Por favor, verifique!"), mtWarning);
    // Lots matter in this method only when the load list is marked as shipped. If other orders of
    // the list have lots, the first refusal applies; if only this order has them, the second does;
    // a list not yet shipped passes both.
    const bool expedido = NumeroCampo(q, QStringLiteral("EXPEDIDO")) == 1;
    if (expedido && NumeroCampo(q, QStringLiteral("EXPEDIDO_PEDIDO")) > 0) {
        Avisa(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!"));
        RemovePedidoRecusado();
        Abort();
    }
    if (expedido && NumeroCampo(q, QStringLiteral("EXPEDIDO_PEDIDO_ATUAL")) > 0) {
        Avisa(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!"));
        RemovePedidoRecusado();
        Abort();
    }
    // Orders with grouped or replaced products are turned away from the dialog's transfer; the
    // message sends the user to do it by hand.
    TQuery similares(kDataBase);
    similares.Name(QStringLiteral("Q_PedidoSimilares"));
    ReabreConsulta(similares, QString::fromUtf8(kSqlPedidoSimilares), {{"SEQUENCIAL_PEDIDO", Variant(destino)}});
    if (NumeroCampo(similares, QStringLiteral("QTDE")) > 0)
        Recusa(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                              "transferência de produtos Expedidos manualmente! "), mtWarning);
    TQuery composicao(kDataBase);
    composicao.Name(QStringLiteral("Q_PedidoComposicao"));
    ReabreConsulta(composicao, QString::fromUtf8(kSqlPedidoComposicao), {{"SEQUENCIAL_PEDIDO", Variant(destino)}});
    if (NumeroCampo(composicao, QStringLiteral("ROMANEIO_COMPOSICAO")) == 1 || NumeroCampo(composicao, QStringLiteral("COMPOSICAO_VIRTUAL")) == 1)
        Recusa(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                              "transferência de produtos Expedidos manualmente!"), mtWarning);
}

// Reports by its result instead of aborting, so that edtPedidoDestinoExit can fall back to the
// earlier destination.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino)
{
    if (vDestino == vOrigem) {
        Avisa(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
        return false;
    }
    // An unchanged destination is accepted without a query, because a transfer already made to it
    // would have left lots there and the test below would refuse it. With old destination 205,
    // entering 205 again passes, while 310 is looked up.
    if (vDestino == vOldDestino) return true;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_SituacaoPedido"));
    ReabreConsulta(q, QString::fromUtf8(kSqlSituacaoPedido), {{"SEQUENCIAL_PEDIDO", Variant(vDestino)}, {"CODIGO_EMPRESA", Empresa()}});
    // Lots on the order are enough to refuse it here, whether or not its load list is marked as
    // shipped.
    if (NumeroCampo(q, QStringLiteral("EXPEDIDO_PEDIDO_ATUAL")) > 0) {
        Avisa(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"));
        return false;
    }
    return true;
}

bool TF_eDocCancelamento::validaTransferenciaExpedicao()
{
    // Stays true when neither transfer area is in use, as for a given-up sale, where no transfer
    // is required.
    bool ok = true;
    try {
        // The panel's visibility alone does not decide, because habilitaControlesTransferencia
        // shows it without looking at vNotaFaturamento.
        if (pnlRealizouTransferencia->Visible() && vNotaFaturamento) {
            ok = chkRealizouTransferencia->Checked();
        } else if (pnlDocumentosItensLeitor->Visible() && Documentos()->Active() && rdbNovoFaturamento->Checked()) {
            TQuery* q = Documentos();
            // Needs the mark to be 1 in every filtered row and stops after the first one without
            // it. The pass moves the dataset's cursor, and an empty dataset counts as done.
            for (q->First(); !q->Eof() && ok; q->Next())
                ok = q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido")).AsInteger() == 1;
        }
    } catch (const EAbort&) {
        // Caught apart and passed on, so that a deliberate Abort ends the action silently; any
        // other standard exception below counts as an unfinished transfer and leads to the
        // warning.
        throw;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) Avisa(QStringLiteral("ATENÇÃO!\r") + kRestaramItens + QStringLiteral("\"Transferência Expedição."));
    return ok;
}

// ---------------------------------------------------------------- transfers

void TF_eDocCancelamento::Transfere(double origem, double destino, bool& concluida)
{
    // The transfer form lives just for this call and is released at the end of the statement. If
    // opening or moving throws, concluida keeps the false its callers gave it.
    concluida = AbreTransferenciaExpedicaoCancelamento(this)->Transfere(origem, destino);
}

bool TF_eDocCancelamento::desfazerTransferenciaPedido(double destino, double origem)
{
    // True here means there was nothing to undo. After confirmation this is what keeps the boxes
    // on the new order. Mind the parameters: this method takes the destination first, while Desfaz
    // takes the origin first.
    if (!vNotaFaturamento || !Documentos()->Active() || vConfirma || origem <= 0 || destino <= 0) return true;
    return AbreTransferenciaExpedicaoCancelamento(this)->Desfaz(origem, destino);
}

bool TF_eDocCancelamento::desfazerTransferencias()
{
    // Works on vPedidoDestino in single-document use, so a caller that wants an earlier
    // destination undone must put it there first. In grid use the member is overwritten row by
    // row.
    TQuery* q = Documentos();
    if (!vNotaFaturamento || !q->Active() || vConfirma) return true;
    if (edtPedidoDestino->CanFocus() && vPedidoDestino > 0)
        return desfazerTransferenciaPedido(vPedidoDestino, ValorLinha("sequencial_pedido"));
    if (!pnlDocumentosItensLeitor->Visible()) return true;
    bool ok = true;
    // One transfer form for every undo, made at the first.
    std::unique_ptr<ITransferenciaExpedicaoCancelamento> transferencia;
    // After the first failure the remaining rows are only passed over. If the second of three
    // undos fails, row 1 has its mark back at 0, rows 2 and 3 keep theirs, and the result is
    // false.
    for (q->First(); !q->Eof(); q->Next()) {
        vPedidoDestino = rdbNovoFaturamento->Checked() ? int(ValorLinha("sequencial_pedido_destino")) : 0;
        if (vPedidoDestino <= 0 || !ok) continue;
        if (!transferencia) transferencia = AbreTransferenciaExpedicaoCancelamento(this);
        ok = transferencia->Desfaz(ValorLinha("sequencial_pedido"), vPedidoDestino);
        if (ok) {
            // Clearing the mark makes validaTransferenciaExpedicao ask for a new transfer of this
            // document.
            q->Edit();
            q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido")).AsInteger(0);
            q->Post();
        }
    }
    return ok;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TObject*)
{
    // Refreshes vPedidoDestino from the field. It becomes 0 unless new billing is chosen, and the
    // next line then leaves without doing anything.
    carregaDadosCancelamento();
    if (vPedidoDestino < 1 || !Documentos()->Active()) return;
    bool concluida = false;
    Transfere(ValorLinha("sequencial_pedido"), vPedidoDestino, concluida);
    // The check box carries the result on: validaTransferenciaExpedicao reads it on OK, and
    // ValidaPedidoDestino skips its checks while it is set.
    chkRealizouTransferencia->Checked(concluida);
    // Noted even when boxes remained, because part of them may already have moved; leaving the
    // field with another number then brings them back first.
    oldPedido = vPedidoDestino;
    if (concluida)
        MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, mbOK);
    else
        Avisa(kRestaramItens + QStringLiteral("\"Transferência Expedição\""));
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(TObject*, int)
{
    TQuery* q = Documentos();
    if (!q->Active()) return;
    // Acts on the current row alone, with the same rule as the single button: no destination, or
    // another reason, means no transfer.
    vPedidoDestino = rdbNovoFaturamento->Checked() ? int(ValorLinha("sequencial_pedido_destino")) : 0;
    if (vPedidoDestino <= 0) return;
    bool concluida = false;
    Transfere(ValorLinha("sequencial_pedido"), vPedidoDestino, concluida);
    if (concluida) MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, mbOK);
    // The result is posted at once, as 1 or 0. An incomplete transfer gives no message here; its 0
    // makes OK refuse later.
    if (q->State() != dsEdit) q->Edit();
    q->FieldByName(QStringLiteral("finalizada_tranferencia_pedido")).AsInteger(concluida ? 1 : 0);
    q->Post();
}

// ---------------------------------------------------------------- fields and grid

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TObject*) { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::edtRecepcaoFisicaKeyDown(TObject*, Word& Key, TShiftState)
{
    // F3 does the same as the look-up button, and only when that button is enabled, so the key
    // cannot get round a blocked search.
    if (Key == VK_F3 && spBtnPesquisaRecepFisica->Enabled()) spBtnPesquisaRecepFisica->Click();
}

void TF_eDocCancelamento::edtPedidoDestinoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F3 && spBtnPesquisaPedidoDestino->Enabled()) spBtnPesquisaPedidoDestino->Click();
}

void TF_eDocCancelamento::edtPedidoDestinoExit(TObject*)
{
    ValidaPedidoDestino();
    newPedido = ValorCampo(edtPedidoDestino);
    // A refused number is replaced by the old one, which makes the two equal, so the undo below
    // does not run and the earlier transfer stays.
    if (newPedido > 0 && !ValidaPedido(ValorLinha("sequencial_pedido"), newPedido, oldPedido)) newPedido = oldPedido;
    // Going from 205 to 310 sends the boxes on 205 back first; if that works, the mark is cleared
    // and 310 is remembered. Emptying the field gives 0, which also differs from 205 and leads to
    // the same undo.
    if (oldPedido > 0 && oldPedido != newPedido) {
        // The transfer made to the previous destination goes back before another is made.
        vPedidoDestino = int(oldPedido);
        if (!desfazerTransferencias()) {
            // Written in fixed notation without decimals, since the default format keeps six
            // significant digits and would turn 1234567 into 1.23457e+06.
            edtPedidoDestino->Text(QString::number(oldPedido, 'f', 0));
            newPedido = oldPedido;
        } else {
            chkRealizouTransferencia->Checked(false);
        }
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange(TDataSource*, TField*)
{
    // The event comes with cursor moves as well as edits, so the check is limited to a visible
    // dialog where several documents are being given up.
    if (!Showing() || !rdbDesistenciaVenda->Checked() || !vVariosDocumentosComLeitor) return;
    ValidarRecepcaoFisica();
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(TcxCustomGridTableView*, TcxGridColumn* AItem, TcxGridInplaceEdit*,
                                                           Word& Key, TShiftState)
{
    // Handles Enter alone, and only in the column the chosen reason fills in; elsewhere the key
    // keeps its usual effect in the grid.
    if (Key != VK_RETURN) return;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    TcxGridColumn* coluna = desistencia ? cxGrid2Level1NotasFatRecepcaoFisica : cxGrid2Level1NotasFatPedidoDestino;
    if (AItem != coluna) return;
    TQuery* q = Documentos();
    if (q->Active() && !desistencia) {
        TField& destino = q->FieldByName(QStringLiteral("sequencial_pedido_destino"));
        // OldValue is the number the row had before the current edit. If 205 was changed to 310,
        // the transfer to 205 is undone; when that fails, 205 is written back so that the row
        // still says where the boxes are.
        const Variant anterior = destino.OldValue();
        const double antes = anterior.IsNullOrEmpty() ? 0 : anterior.ToDouble();
        if (antes > 0 && antes != destino.AsFloat()
            && !desfazerTransferenciaPedido(antes, ValorLinha("sequencial_pedido"))) {
            if (q->State() != dsEdit) q->Edit();
            destino.AsFloat(antes);
        }
    }
    ValidaPedidoDestino();
    // After moving on, the focus is put back on the same column, so that Enter can be used to fill
    // it document after document.
    cxGrid2Level1NotasFat->Controller.GoToNext();
    cxGrid2Level1NotasFat->Controller.FocusedColumn(coluna);
    // Marks the key as handled, so the grid does not act on Enter a second time.
    Key = 0;
}

// ---------------------------------------------------------------- look-ups

Variant TF_eDocCancelamento::Pesquisa(const QString& sql, int campoPadrao)
{
    // The search dialog is a shared one: created at first use, owned by the application and kept
    // for later searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    F_PesquisaGlobal5->Vincula(QStringLiteral("CODIGO_EMPRESA"), Empresa());
    // Bound only when the statement has the parameter; the search for a destination order does not
    // depend on the invoice.
    if (sql.contains(QStringLiteral(":SEQUENCIAL_NOTA")))
        F_PesquisaGlobal5->Vincula(QStringLiteral("SEQUENCIAL_NOTA"), Documentos()->FieldByName(QStringLiteral("sequencial_nota")).AsVariant());
    return F_PesquisaGlobal5->Open(sql, 1, campoPadrao, 3, pgWordSearch);
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TObject*)
{
    if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
    const Variant escolhida = Pesquisa(SqlPesquisaRecepcao(), 1);
    // Leaving the search without a choice keeps the field as it was.
    if (escolhida.IsNullOrEmpty()) return;
    edtRecepcaoFisica->Text(escolhida.ToString());
    // Text set from code does not make the control lose focus, so the exit check is called
    // directly.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(TObject*, int)
{
    const Variant escolhida = Pesquisa(SqlPesquisaRecepcao(), 1);
    if (escolhida.IsNullOrEmpty()) return;
    TQuery* q = Documentos();
    // The row must be in an editing state before it takes the value. The change reaches
    // dtsDocumentosComLeitorDataChange, which checks the reception when its conditions hold.
    if (q->State() != dsEdit) q->Edit();
    q->FieldByName(QStringLiteral("id_recepcao_produto")).AsFloat(escolhida.ToDouble());
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(TObject*)
{
    if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlPesquisaPedidoDestino), 2);
    if (escolhido.IsNullOrEmpty()) return;
    edtPedidoDestino->Text(escolhido.ToString());
    // Runs the same path as a typed number: the checks, and the undo of a transfer made to an
    // earlier destination.
    edtPedidoDestinoExit(edtPedidoDestino);
}

// From the field the search starts on the customer; from the grid on the field the
// dialog names.
void TF_eDocCancelamento::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(TObject*, int)
{
    const Variant escolhido = Pesquisa(QString::fromUtf8(kSqlPesquisaPedidoDestino), campoPesquisaDestinoGrade_);
    if (escolhido.IsNullOrEmpty()) return;
    TQuery* q = Documentos();
    // As with the reception, the chosen order is written to the row without posting it.
    if (q->State() != dsEdit) q->Edit();
    q->FieldByName(QStringLiteral("sequencial_pedido_destino")).AsFloat(escolhido.ToDouble());
}

// ---------------------------------------------------------------- OK and Sair

void TF_eDocCancelamento::SpeedButton3Click(TObject*)
{
    const QString justificativa = MemoJustificativaCancelamento->Text();
    // Comes first and aborts, so a short justification leaves the dataset and the dialog's results
    // untouched.
    validaJustificativa(justificativa);
    TQuery* q = Documentos();
    // A pending edit is posted before the checks, which walk through the rows and read their
    // stored values.
    if (q->State() == dsEdit) q->Post();
    if (vNotaFaturamento) {
        const bool desistencia = rdbDesistenciaVenda->Checked();
        if (!desistencia && !rdbNovoFaturamento->Checked())
            Recusa(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"), mtWarning);
        if (pnlDocumentosItensLeitor->Visible()) {
            // The loop visits only filtered rows, so a document without reader items is not asked
            // for anything. For a given-up sale the reception is required only if the parameter
            // says so, whereas new billing always needs a destination.
            for (q->First(); !q->Eof(); q->Next()) {
                const QString numero = q->FieldByName(QStringLiteral("numero_documento")).AsString();
                if (desistencia && vExigeRecepcaoFisicaDesistencia && q->FieldByName(QStringLiteral("id_recepcao_produto")).IsNull())
                    Recusa(QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                          "encerrada para Documento Nº ")
                           + numero + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"), mtWarning);
                if (!desistencia && q->FieldByName(QStringLiteral("sequencial_pedido_destino")).IsNull())
                    Recusa(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                                          "para Documento Nº ")
                           + numero + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"), mtWarning);
            }
        } else if (desistencia) {
            // Required only when the selection has reader items and the parameter asks for a
            // reception; otherwise a given-up sale goes on with the field empty.
            if (vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia && edtRecepcaoFisica->Text().trimmed().isEmpty()) {
                Avisa(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada "
                                     "e a mesma se encontra sem preenchimento! Por favor, verifique!"));
                if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
                Abort();
            }
        } else if (edtPedidoDestino->Text().trimmed().isEmpty()) {
            Avisa(QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
                                 "encontra sem preenchimento! Por favor, verifique!"));
            if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
            Abort();
        }
        // The warning has already been shown by then, so the click just ends and the dialog stays
        // open for the transfer to be finished.
        if (!validaTransferenciaExpedicao()) return;
    }
    // Lifted before the callback, so that the screen sees its whole selection again, including
    // documents without reader items.
    FiltroDocumentos(false);
    TQuery* vendas = tela_.parametrosVendas;
    // When the sales parameter is 1, the value copied to vReimprime below is 0. The screen has to
    // supply this query, though it may be closed.
    if (vendas->Active() && NumeroCampo(*vendas, QStringLiteral("UTILIZA_NFE")) == 1) imprime = 0;
    carregaDadosCancelamento();
    vReimprime = imprime;
    vCancelar = true;
    // The callback reads its results from the form itself, so the reason, the numbers, vReimprime
    // and vCancelar must all be set before it.
    tela_.informa(*this);
    // Set after the callback, so if that throws the transfers can still be undone, and before the
    // dialog closes, so that FormClose does not take the boxes back.
    vConfirma = true;
    ModalResult(mrOk);
}

void TF_eDocCancelamento::informaSaida()
{
    // Tells the screen through the same callback as OK, with vCancelar false as the sign that
    // nothing is to be cancelled.
    carregaDadosCancelamento();
    vReimprime = 0;
    vCancelar = false;
    tela_.informa(*this);
}

void TF_eDocCancelamento::B_SairClick(TObject*)
{
    // Also reloads vPedidoDestino from the field, and desfazerTransferencias depends on that value
    // when Close leads to FormClose.
    informaSaida();
    FiltroDocumentos(false);
    Close();
}

void TF_eDocCancelamento::FormClose(TObject*, TCloseAction& Action)
{
    // A failed undo keeps the dialog open, so the user does not leave boxes on the destination
    // order unnoticed. After OK, vConfirma makes the undo return true at once and the form closes.
    if (!desfazerTransferencias()) Action = caNone;
}

// Gives code outside this unit the statements hidden in its unnamed namespace, the two assembled
// ones in their final form. A statement added to the dialog has to be added here as well.
QStringList TF_eDocCancelamento::SqlConsultas()
{
    return {QString::fromUtf8(kSqlParametrosCancelamento), SqlContaRecepcao(), SqlPesquisaRecepcao(),
            QString::fromUtf8(kSqlSituacaoPedido), QString::fromUtf8(kSqlPedidoSimilares), QString::fromUtf8(kSqlPedidoComposicao),
            QString::fromUtf8(kSqlPesquisaPedidoDestino)};
}
