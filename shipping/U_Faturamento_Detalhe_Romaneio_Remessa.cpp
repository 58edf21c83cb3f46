// The remittance batches of a load list of export sales: which quantities of each
// remittance NF-e the list's export orders declare, grouped by order and by invoice; a
// row is removed at once. The rows are written by the batch-formation dialog. The
// pallet dialog of the list's orders opens from here too.
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/ContextoRomaneio.h"
#include "shipping/U_ControlePallet.h"
#include "shipping/U_FaturamentoRemessaFormacaoLote.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The export rows of the list's items: the order and the remittance invoice they group
// under, the product, the invoice's quantity left to this row ("Qtde Lote": the invoice
// item's quantity less what other items exported of that invoice and material) and
// what the row exports.
const char* const kSqlItemPedidoExportacaoRomaneio =
    "SELECT IPE.ID_ITEM_PEDIDO_EXPORTACAO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
    "       P.NUMERO_PEDIDO || ' - ' || C.RAZAO_SOCIAL DESC_PEDIDO,\n"
    "       'Formação Lote ' || NS.NOTA_SAIDA || ' - Série: ' || NS.SERIE || ' - Emissão: ' ||\n"
    "       TO_CHAR(NS.DATA_EMISSAO, 'DD/MM/YYYY') || ' -  Cliente:' || CN.RAZAO_SOCIAL DESC_NFE,\n"
    "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
    "       NVL((SELECT SUM(INS.QUANTIDADE)\n"
    "              FROM NORVA_VEN.ITEM_SAIDA_PRODUTO INS\n"
    "              JOIN NORVA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = INS.SEQUENCIAL_PRODUTO\n"
    "             WHERE INS.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA\n"
    "               AND PI.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL), 0)\n"
    "     - NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA)\n"
    "              FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO O\n"
    "             WHERE O.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA\n"
    "               AND O.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL\n"
    "               AND O.SEQUENCIAL_ITEM_PEDIDO <> IPE.SEQUENCIAL_ITEM_PEDIDO), 0) QTDE_LOTE,\n"
    "       IPE.QUANTIDADE_EXPORTADA, IPE.NUMERO_RE\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO IPE\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE CN ON CN.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.NUMERO_PEDIDO, NS.NOTA_SAIDA, PR.CODIGO_PRODUTO";

// Whether any order of the list is of a category sold for export by batch.
const char* const kSqlVendaExportacaoLoteRomaneio =
    "SELECT MAX(NVL(CP.VENDA_EXPORTACAO_LOTE, 0)) VENDA_EXPORTACAO_LOTE\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";
} // namespace

// The invoice heading holds accented text, so the literal is decoded as UTF-8.
QString TF_Faturamento_Detalhe_Romaneio::SqlItemPedidoExportacao() { return QString::fromUtf8(kSqlItemPedidoExportacaoRomaneio); }
QString TF_Faturamento_Detalhe_Romaneio::SqlVendaExportacaoLote() { return QString::fromUtf8(kSqlVendaExportacaoLoteRomaneio); }

// Connects query, data source, grid and buttons once. No rows are read here: the query still lacks
// its load list, which AbreItemPedidoExportacao supplies.
void TF_Faturamento_Detalhe_Romaneio::CriaRemessaFormacaoLote()
{
    Q_ItemPedidoExportacao.Name(QStringLiteral("Q_ItemPedidoExportacao"));
    Q_ItemPedidoExportacao.SQL.Text(SqlItemPedidoExportacao());
    DS_ItemPedidoExportacao.DataSet(&Q_ItemPedidoExportacao);
    viewRemessaFormacaoLote->DataController.DataSource(&DS_ItemPedidoExportacao);
    btnExcluirRemessaFormacaoLote->OnClick = [this](TObject* s) { btnExcluirRemessaFormacaoLoteClick(s); };
    btnInserirRemessaFormacaoLote->OnClick = [this](TObject* s) { btnInserirRemessaFormacaoLoteClick(s); };
    btnControlePallet->OnClick = [this](TObject* s) { btnControlePalletClick(s); };
}

// The dialog lives only for this call and must know the load list before it is shown.
void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(TObject*)
{
    TF_FaturamentoRemessaFormacaoLote dialogo(this);
    dialogo.FSequencialRomaneio = NumeroRomaneio("SEQUENCIAL_ROMANEIO");
    dialogo.ShowModal();
    // Read again however the dialog was closed, since its result is not looked at and rows may
    // have been written meanwhile.
    AbreItemPedidoExportacao();
}

void TF_Faturamento_Detalhe_Romaneio::btnControlePalletClick(TObject*)
{
    TF_ControlePallet dialogo(this);
    // The parameter must have its value before the query opens on the next line, and the rows must
    // be there before the dialog is shown.
    dialogo.q_pedidos->ParamByName(QStringLiteral("p_romaneio")).AsInteger(static_cast<int>(NumeroRomaneio("SEQUENCIAL_ROMANEIO")));
    dialogo.q_pedidos->Open();
    // The dialog reports a quantity back through this callback while it is open. Capturing the
    // form is sound because the dialog is a local object that ends before the form does.
    dialogo.vAtualizaQtde = [this](TObject*, int quantidade) { prc_atualizaQtde(quantidade); };
    dialogo.ShowModal();
}

// Decides whether the batch page applies to this list and, if so, loads, groups and brings it
// forward. Otherwise the page is hidden and the export query is left as it was.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote()
{
    TQuery q(kDataBase);
    q.SQL.Text(SqlVendaExportacaoLote());
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    q.Open();
    // MAX without grouping returns a single row even for a list with no orders; its value is then
    // null, which is not 1, so the page stays hidden. With categories flagged 0, 0 and 1 the
    // maximum is 1, so one export order is enough to show it.
    const bool lote = !q.IsEmpty() && q.FieldByName(QStringLiteral("VENDA_EXPORTACAO_LOTE")).AsFloat() == 1;
    TabRemessaFormacaoLote->TabVisible(lote);
    if (!lote) return;
    // The rows are loaded before the grouping, so there are groups to expand further down.
    AbreItemPedidoExportacao();
    // Grouped by order, then by remittance invoice, every group open.
    viewRemessaFormacaoLoteDESC_PEDIDO->GroupIndex(0);
    // The index is the nesting level: 0 is the outer group, the order, and 1 lies inside it. Both
    // are set before FullExpand, which would otherwise act on the earlier grouping.
    viewRemessaFormacaoLoteDESC_NFE->GroupIndex(1);
    viewRemessaFormacaoLote->DataController.Groups.FullExpand();
    PageControl1->ActivePage(TabRemessaFormacaoLote);
}

// Common reload for the first display, the insert dialog and the removal.
void TF_Faturamento_Detalhe_Romaneio::AbreItemPedidoExportacao()
{
    // Closed first so that the new parameter value takes effect and the statement runs again; the
    // list number is read afresh each time.
    Q_ItemPedidoExportacao.Close();
    Q_ItemPedidoExportacao.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(NumeroRomaneio("SEQUENCIAL_ROMANEIO"));
    Q_ItemPedidoExportacao.Open();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(TObject*)
{
    // With no open query or no row there is no current id to delete, so the button does nothing.
    // Active is tested first, so IsEmpty is asked only of an open query.
    if (!Q_ItemPedidoExportacao.Active() || Q_ItemPedidoExportacao.IsEmpty()) return;
    // Any answer other than yes, closing the box included, leaves the row in place.
    if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    TDatabase& db = *TDatabase::FindDatabase(kDataBase);
    // The transaction begins only after the question is answered, so it is not held open while the
    // user decides.
    TOwnTransaction tx(db);
    TQuery d(kDataBase);
    d.SQL.Add(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO"));
    d.SQL.Add(QStringLiteral(" WHERE ID_ITEM_PEDIDO_EXPORTACAO = :ID_ITEM_PEDIDO_EXPORTACAO"));
    // The id comes from the row the grid stands on, so the query must not be reloaded before this
    // point.
    d.ParamByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"))
        .AsFloat(Q_ItemPedidoExportacao.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).AsFloat());
    d.ExecSQL();
    // Reached only when the delete raised nothing; an exception leaves the method before the
    // commit and the reload.
    tx.Commit();
    // The reload also renews the remaining quantities of other rows. With 100 on the invoice and
    // two items exporting 40 and 30 of the same material, the first shows 70 left; once the second
    // is deleted it shows 100.
    AbreItemPedidoExportacao();
}

// ---- the batches of a storage remittance (read only) ------------------------------------

#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.h"

namespace {
// The included text becomes the initializer of this constant, so it has to consist of string
// literals only; the semicolon follows on its own line.
const char* const kDescricaoRomaneioRemessa =
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.dfm.inc"
    ;
// One row per batch of the list's items, with the totals and the mean weight per unit.
const char* const kSqlLotesRomaneioRemessa =
    "SELECT X.*, SUM(X.PESO) OVER () PESO_TOTAL, SUM(X.QUANTIDADE) OVER () QUANTIDADE_TOTAL,\n"
    "       CASE WHEN SUM(X.QUANTIDADE) OVER () = 0 THEN 0 ELSE SUM(X.PESO) OVER () / SUM(X.QUANTIDADE) OVER () END PESO_MEDIO\n"
    "  FROM (SELECT P.NUMERO_PEDIDO, L.ID_ITEM_PEDIDO_LOTE, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO,\n"
    "               L.SEQUENCIAL_ITEM_PEDIDO, L.ID_ITEM_RECEPCAO_PRODUTO, 1 QUANTIDADE, PR.CODIGO_PRODUTO,\n"
    "               PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO DESCRICAO_PRODUTO\n"
    "          FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "          JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
    "          JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
    " ORDER BY X.NUMERO_PEDIDO, X.CODIGO_PRODUTO, X.ID_ITEM_PEDIDO_LOTE DESC";
} // namespace

// The totals in this statement are computed over the whole result, so each row repeats them. The
// mean is total weight over total quantity, with 0 when there is no quantity.
QString TF_Faturamento_Detalhe_Romaneio_Remessa::SqlLotes() { return QString::fromUtf8(kSqlLotesRomaneioRemessa); }

// Builds the controls from the description, then connects the data, the grouping and the totals.
// SEQUENCIAL_ROMANEIO gets no value here and needs one before the query is opened.
TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner) : TF_Single_Form5(owner)
{
    // The members are filled in by this chain, so it must come before any line that uses them.
    // Each bound name has to match an object in the description.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoRomaneioRemessa), QStringLiteral("shipping/U_Faturamento_Detalhe_Romaneio_Remessa.dfm"))
        .BIND_MEMBER(viewLotes)
        .BIND_MEMBER(viewLotesPEDIDO)
        .BIND_MEMBER(viewLotesPRODUTO)
        .BIND_MEMBER(viewLotesQUANTIDADE)
        .BIND_MEMBER(viewLotesPESO)
        .BIND_MEMBER(txtPesoTotal)
        .BIND_MEMBER(txtQuantidadeTotal)
        .BIND_MEMBER(txtPesoMedio);
    Q_Lotes.SQL.Text(SqlLotes());
    DS_Lotes.DataSet(&Q_Lotes);
    viewLotes->DataController.DataSource(&DS_Lotes);
    // The three texts can read the current row whichever it is, because the totals are the same in
    // all rows.
    for (TDBText* t : {txtPesoTotal, txtQuantidadeTotal, txtPesoMedio}) t->DataSource(&DS_Lotes);
    // Groups by order on the outside and by product within it, in line with the statement's ORDER
    // BY.
    viewLotesPEDIDO->GroupIndex(0);
    viewLotesPRODUTO->GroupIndex(1);
    TcxDataSummary& s = viewLotes->DataController.Summary;
    // The statement gives each batch a quantity of 1, so this sum is the number of batches.
    s.Add(viewLotesQUANTIDADE, skSum, QStringLiteral("0"));
    s.Add(viewLotesPESO, skSum, QStringLiteral(",0.000"));
    // Repeats the two sums for each group; the pair above covers the whole grid.
    s.AddGroupItem(viewLotesQUANTIDADE, skSum, QStringLiteral("0"));
    s.AddGroupItem(viewLotesPESO, skSum, QStringLiteral(",0.000"));
    // Comes last, so that whatever runs on creation finds the controls bound and the query text
    // set.
    DoCreate();
}

// The groups are expanded after the inherited work, each time the form is shown, so batches start
// visible below their order and product.
void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    viewLotes->DataController.Groups.FullExpand();
}
