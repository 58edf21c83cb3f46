// The batch tab of the purchase-invoice item window: when it is offered, the batches the
// database proposes, adding, changing and deleting batches (each written as it is posted),
// their checks, the running total in the material's stock unit and the batch check of the close.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace NotaEntradaItemSQL {

namespace {
// The item's own batches not transferred away, and the batches transferred to it.
QString LotesDoItem(const QString& colunas, const QString& quantidadeTransferida)
{
    // Two halves share one column list. An own batch that also has a transfer row for this same
    // item is left out of the first half, because the second returns it with the transfer's
    // quantity; otherwise it would be listed and summed twice. The replacements turn L.QUANTIDADE
    // into the transferred quantity and fill a missing item key from the transfer. They match text
    // exactly, so callers must write these columns with the L. prefix, and both halves must keep
    // the same column order.
    return QStringLiteral("SELECT %1\n"
                          "  FROM NORVA_MAT.LOTE_VALIDADE L\n"
                          "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
                          "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
                          " WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.LOTE_VALIDADE_TRANSFERENCIA T\n"
                          "                    WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)\n"
                          "UNION ALL\n"
                          "SELECT %2\n"
                          "  FROM NORVA_MAT.LOTE_VALIDADE_TRANSFERENCIA T\n"
                          "  JOIN NORVA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE\n"
                          "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
                          "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
                          " WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA")
        .arg(colunas, QString(colunas).replace(QStringLiteral("L.QUANTIDADE"), quantidadeTransferida)
                          .replace(QStringLiteral("L.SEQUENCIAL_ITEM_ENTRADA"), QStringLiteral("NVL(L.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_ITEM_ENTRADA) SEQUENCIAL_ITEM_ENTRADA")));
}
} // namespace

QString LoteValidade()
{
    // The quantity is passed with an alias because the outer select and the grid know the column
    // as QUANTIDADE. The outer level exists so that the union as a whole can be ordered by the
    // batch key.
    return QStringLiteral("SELECT /*PRG #1757*/ X.* FROM (\n") +
           LotesDoItem(QStringLiteral("L.ID_LOTE_VALIDADE, L.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
                                      "       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, L.QUANTIDADE, L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO,\n"
                                      "       L.REFERENCIA, L.REFERENCIA2"),
                       QStringLiteral("T.QUANTIDADE QUANTIDADE")) +
           QStringLiteral(") X ORDER BY X.ID_LOTE_VALIDADE");
}
QString TotalLote()
{
    // Each batch is converted from its product's unit before adding, since the batches of one item
    // may be of products with different units. NVL turns the null sum of an item without batches
    // into 0.
    return QStringLiteral("SELECT /*PRG #1757*/ NVL(SUM(NORVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(X.SEQUENCIAL_PRODUTO, X.QUANTIDADE)), 0) QUANTIDADE\n"
                          "  FROM (\n") +
           LotesDoItem(QStringLiteral("L.SEQUENCIAL_PRODUTO, L.QUANTIDADE"), QStringLiteral("T.QUANTIDADE")) + QStringLiteral(") X");
}
QString LoteValidadeInclusao()
{
    // Only the columns of LOTE_VALIDADE are written; the product's code, description and unit in
    // the row come from joins. The key has to be in the row already.
    return QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE,\n"
                          "       NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)\n"
                          "VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE,\n"
                          "       :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA, :REFERENCIA2)");
}
QString LoteValidadeAlteracao(bool soValidade)
{
    // The short form writes nothing but the expiry date, so even a value changed in another column
    // of the row would not reach the table.
    if (soValidade)
        return QStringLiteral("UPDATE NORVA_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE");
    return QStringLiteral("UPDATE NORVA_MAT.LOTE_VALIDADE\n"
                          "   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE, DATA_VALIDADE = :DATA_VALIDADE,\n"
                          "       NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2\n"
                          " WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE");
}
QString LoteValidadeExclusao() { return QStringLiteral("DELETE FROM NORVA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE"); }
// The proposal joins the caller's transaction: the window's save commits it.
QString GeraLoteValidade()
{
    return QStringLiteral("BEGIN /*PRG #1757*/\n"
                          "  norva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item, :codigo_material);\n"
                          "END;");
}
QString ProdutosUnidadeMaterial()
{
    // Counts the material's products that have its stock unit and a box quantity of 1.
    // b_AdicionaLoteClick uses the count to decide which products to offer.
    return QStringLiteral("SELECT /*PRG #1757*/ COUNT(*) QUANTIDADE FROM norva_ven.produto p, norva_mat.material m\n"
                          " WHERE m.codigo_material = :codigo_material AND p.codigo_material = m.codigo_material\n"
                          "   AND p.codigo_unidade_medida = m.codigo_unidade_medida AND p.quantidade_caixa = 1");
}
QString PesquisaProdutoLote(bool todos)
{
    return QStringLiteral("SELECT P.Codigo_Produto \"Código\", P.DESCRICAO \"Descrição\", U.DESCRICAO \"Unidade Medida\"\n"
                          "  FROM norva_ven.produto P, norva_mat.unidade_medida U, norva_mat.material M\n"
                          " WHERE P.codigo_material = :codigo_material AND M.codigo_material = P.codigo_material\n"
                          "   AND U.codigo_unidade_medida(+) = P.codigo_unidade_medida\n") +
           (todos ? QString() : QStringLiteral("   AND P.codigo_unidade_medida <> M.codigo_unidade_medida\n")) +
           QStringLiteral("   AND UPPER(P.DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'");
}
QString ProdutoLote()
{
    return QStringLiteral("SELECT /*PRG #1757*/ P.Sequencial_Produto, P.Codigo_Produto, P.Descricao, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA\n"
                          "  FROM norva_ven.produto P LEFT JOIN norva_mat.unidade_medida U ON U.codigo_unidade_medida = P.codigo_unidade_medida\n"
                          " WHERE P.Codigo_Produto = :Codigo_Produto AND P.codigo_material = :codigo_material");
}
QString ExcluiLotesZerados()
{
    // Matches on the batch's own item key, so a batch that reaches the item only through a
    // transfer is not deleted.
    return QStringLiteral("DELETE /*PRG #1757*/ FROM NORVA_MAT.LOTE_VALIDADE WHERE QUANTIDADE = 0 AND SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
}

} // namespace NotaEntradaItemSQL

namespace {
// These helpers read the invoice from the navigator's context. Without a context they give an
// empty text or 0, so comparisons with a given status or origin are then false.
QString SituacaoNotaLote() { return ContextoNavegadorEntrada() ? TextoCampo(ContextoNavegadorEntrada()->Q_Nota_Entrada, QStringLiteral("SITUACAO")).left(1).toUpper() : QString(); }
double NumeroNotaLote(const char* c) { return ContextoNavegadorEntrada() ? NumeroCampo(ContextoNavegadorEntrada()->Q_Nota_Entrada, QLatin1String(c)) : 0; }
QString OrigemNotaLote() { return ContextoNavegadorEntrada() ? TextoCampo(ContextoNavegadorEntrada()->Q_Nota_Entrada, QStringLiteral("ORIGEM")).trimmed().toUpper() : QString(); }
} // namespace

bool TF_Nota_Entrada_Detalhe_Item_Novo::UsaLotes() const
{
    // Batches are offered when the item's flag is S, the invoice is not a transfer and its status
    // is neither C nor R. Without a navigator context the last conditions hold by default, and the
    // flag alone decides.
    const QString s = SituacaoNotaLote();
    return TextoCampo(*MainTable, QStringLiteral("UTILIZA_LOTE_VALIDADE")) == QLatin1String("S") && NumeroNotaLote("TRANSFERENCIA") == 0 && s != QLatin1String("C") &&
           s != QLatin1String("R");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreLotes()
{
    // Rows and total are reopened together so that the grid and the label speak of the same state.
    // Reopening discards the position and any edit not yet posted.
    for (TQuery* q : {&Q_LoteValidade, &Q_TotalLote}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
        q->Open();
    }
}

// Runs the sum again in the database, so it counts what has been written and not a row still being
// edited. Opening the query also fires Q_TotalLoteAfterOpen, which renews the label; some callers
// want only that.
double TF_Nota_Entrada_Detalhe_Item_Novo::TotalLote()
{
    Q_TotalLote.Close();
    Q_TotalLote.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
    Q_TotalLote.Open();
    return NumeroCampo(Q_TotalLote, QStringLiteral("QUANTIDADE"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraAbaLote()
{
    AbreLotes();
    ClickAdiciona = false;
    // An invoice of origin R allows only the expiry date to be changed. The rule is kept in three
    // places that must agree: the update statement, the buttons and the read-only columns.
    const bool soValidade = OrigemNotaLote() == QLatin1String("R");
    Upd_LoteValidade.ModifySQL.Text(NotaEntradaItemSQL::LoteValidadeAlteracao(soValidade));
    b_AdicionaLote->Enabled(!soValidade);
    b_ExcluiLote->Enabled(!soValidade);
    b_ModificaLote->Enabled(true);
    // Columns 0 to 2 are never editable. With `soValidade` column 5, the expiry date, is the only
    // one left open: column 4 is then read-only, while in the other case columns 3 and up can be
    // edited.
    for (int i = 0; i < DBGrid2->Columns.Count(); ++i) DBGrid2->Columns[i]->ReadOnly = i <= 2 || (soValidade && i != 5);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaAbaLote()
{
    // Does its work only when the batch tab is the one showing and batches apply to the item, so
    // it can be called on any change of page.
    if (PageControl1->ActivePage() != TabLoteValidade || !UsaLotes()) return;
    DBGrid2->Enabled(true);
    // For origin R the buttons stay as ConfiguraAbaLote left them; enabling them here would undo
    // its restriction.
    if (OrigemNotaLote() != QLatin1String("R"))
        for (TButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->Enabled(true);
    AbreLotes();
    // The database is asked for a proposal only when the item has no batch, so existing batches
    // are not proposed again on a later visit. The queries are then reopened to show what the
    // procedure created, which may still be nothing.
    if (Q_LoteValidade.IsEmpty()) {
        ExecutaTransacao(NotaEntradaItemSQL::GeraLoteValidade(), {{"sequencial_item", Item("SEQUENCIAL_ITEM_ENTRADA").Value()},
                                                                  {"codigo_material", Item("CODIGO_MATERIAL").Value()}});
        AbreLotes();
    }
    if (!Q_LoteValidade.IsEmpty()) {
        FocaSeVisivel(DBGrid2);
        DBGrid2->SelectedIndex(0);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterOpen(TDataSet*)
{
    // The mask asks for all four digits of the year and keeps the slashes in the text. FindField
    // allows the query to come without the column.
    if (TField* f = Q_LoteValidade.FindField(QStringLiteral("DATA_VALIDADE"))) f->EditMask(QStringLiteral("!99/99/0000;1;_"));
    if (TField* f = Q_LoteValidade.FindField(QStringLiteral("QUANTIDADE"))) f->DisplayFormat(QStringLiteral("###,###,##0.000"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_TotalLoteAfterOpen(TDataSet*)
{
    if (TField* f = Q_TotalLote.FindField(QStringLiteral("QUANTIDADE"))) f->DisplayFormat(QStringLiteral("###,###,##0.000"));
    // The caption is rebuilt at each opening of the total, which is why the methods that change
    // batches reopen this query. Without an item the unit is simply left blank.
    lblTotalLote->Caption(QStringLiteral("Total do Lote: ") + FormatFloat(QStringLiteral("###,###,##0.000"), NumeroCampo(Q_TotalLote, QStringLiteral("QUANTIDADE"))) +
                          QLatin1Char(' ') + (MainTable ? TextoCampo(*MainTable, QStringLiteral("CODIGO_UNIDADE_MEDIDA")) : QString()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick(TObject*)
{
    // Set first because BeforePost reads it: the new row is posted below with quantity 0 and no
    // date or batch number, which the ordinary checks would refuse.
    ClickAdiciona = true;
    if (!ItemEmEdicao()) return;
    // The item is saved before a batch refers to it, since the batch is written on its own when
    // posted; the item then returns to edit mode.
    Grava();
    MainTable->Edit();
    // Opens the guard in Q_LoteValidadeBeforeInsert, without which the Append below would be
    // aborted.
    Q_LoteValidade.Tag(1);
    const Variant material = Item("CODIGO_MATERIAL").Value();
    auto unidade = Consulta(NotaEntradaItemSQL::ProdutosUnidadeMaterial(), {{"codigo_material", material}});
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TQuery& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL.Clear();
    // With none or one product in the stock unit the whole list is offered; with two or more, only
    // the products in other units. A count of 1 thus lists everything, a count of 2 leaves out
    // those in the stock unit.
    q.SQL.Add(NotaEntradaItemSQL::PesquisaProdutoLote(NumeroCampo(*unidade, QStringLiteral("QUANTIDADE")) <= 1));
    q.ParamByName(QStringLiteral("codigo_material")).Value(material);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const Variant produto = F_PesquisaGlobal->Open();
    if (!produto.IsNullOrEmpty()) {
        // The list gives the product's code; the product is the material's one of that code.
        auto p = Consulta(NotaEntradaItemSQL::ProdutoLote(), {{"Codigo_Produto", produto}, {"codigo_material", material}});
        // The key is taken before the insert and kept, because the row has to be found again by it
        // after the queries are reopened.
        const double ID_Lote_Validade = ProximoSequencial(QStringLiteral("norva_mat.sq_lote_validade"));
        const double id = ID_Lote_Validade;
        Q_LoteValidade.Last();
        Q_LoteValidade.Append();
        Q_LoteValidade.FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).AsFloat(id);
        Q_LoteValidade.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value(Item("SEQUENCIAL_ITEM_ENTRADA").Value());
        for (const char* c : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
            Q_LoteValidade.FieldByName(QLatin1String(c)).Value(p->FieldByName(QLatin1String(c)).Value());
        Q_LoteValidade.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(0);
        // Posting now writes the batch with quantity 0 through Q_LoteValidadeAfterPost. A batch
        // the user leaves at 0 is removed by the close.
        Q_LoteValidade.Post();
        AbreLotes();
        // AbreLotes lost the position, so the new row is looked up by its key and put in edit for
        // the user to fill in. If it is not found, no other row is opened by mistake.
        if (Q_LoteValidade.Locate(QStringLiteral("ID_LOTE_VALIDADE"), Variant(id), {})) Q_LoteValidade.Edit();
        FocaSeVisivel(DBGrid2);
    }
    // Column 4 is the quantity, the first value to be filled in for a new batch.
    if (!Q_LoteValidade.IsEmpty()) DBGrid2->SelectedIndex(4);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick(TObject*)
{
    // Turns the full checks of BeforePost back on, so a changed batch must have quantity, date and
    // number.
    ClickAdiciona = false;
    if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) Q_LoteValidade.Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick(TObject*)
{
    if (!Q_LoteValidade.Active() || Q_LoteValidade.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    Q_LoteValidade.Delete();
    // Called for its effect on the label; the result is not needed. The deletion was already
    // applied by the AfterDelete handler, so the new sum no longer counts the batch.
    TotalLote();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforeInsert(TDataSet*)
{
    // A grid can insert a row by itself, for instance when the user moves down past the last one.
    // Such a row would have no key or product, so an insert is let through only after the add
    // button has set the tag.
    if (Q_LoteValidade.Tag() != 1) Abort();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost(TDataSet*)
{
    TQuery& l = Q_LoteValidade;
    auto campo = [&l](const char* c) -> TField& { return l.FieldByName(QLatin1String(c)); };
    // The refusal brings the offending column forward without leaving the other one.
    auto recusa = [this](const QString& m, int coluna) {
        // Moving the column would fire DBGrid2ColExit, which may post the row while this very post
        // is being checked. The handler is taken off for the move and put back before the refusal,
        // so that it is in place again whatever the refusal does.
        const TNotifyEvent saida = DBGrid2->OnColExit;
        DBGrid2->OnColExit = nullptr;
        DBGrid2->SelectedIndex(coluna);
        DBGrid2->OnColExit = saida;
        Recusa(m);
    };
    // These checks are skipped while a batch is being added, because its first post happens before
    // the user has typed anything.
    if (!ClickAdiciona) {
        if (campo("QUANTIDADE").AsFloat() == 0) recusa(QStringLiteral("Quantidade do Lote não pode ser zero! "), 4);
        if (campo("DATA_VALIDADE").IsNull()) recusa(QStringLiteral("Data de Validade não pode ser nula! "), 5);
        if (campo("NUMERO_LOTE_FABRICA").IsNull() || campo("NUMERO_LOTE_FABRICA").AsString().trimmed().isEmpty())
            recusa(QStringLiteral("Número do Lote não pode ser nulo! "), 6);
        // The date has to be later than the server's: one equal to it is refused as well. The null
        // test above comes first, so that an empty date gets its own message.
        if (campo("DATA_VALIDADE").AsDateTime() <= DataServidor()) recusa(QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"), 5);
    }
    // Checked even for a new batch, since a row without the item's key would belong to no item and
    // would not appear in its list.
    if (campo("SEQUENCIAL_ITEM_ENTRADA").IsNull()) Recusa(QStringLiteral("Sequencial Item Entrada não pode ser nulo !"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterPost(TDataSet*)
{
    // A row without a product is removed instead of being applied as a batch. Abort then ends the
    // operation without a message, so the total below is not checked for it.
    if (Q_LoteValidade.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
        Q_LoteValidade.Delete();
        Abort();
    }
    // Applied before the total is taken, because TotalLote adds up in the database and would
    // otherwise miss this row's new quantity.
    AplicaEmTransacao(Q_LoteValidade);
    // The batch stays written; a total over the item's quantity is only told.
    if (Decimal::FromDouble(TotalLote()) > Decimal::FromDouble(NumeroItem("QUANTIDADE_UND")))
        Recusa(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeAfterDelete(TDataSet*)
{
    AplicaEmTransacao(Q_LoteValidade);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(int coluna)
{
    TQuery& l = Q_LoteValidade;
    // Abort raises a silent exception, so leaving a column does nothing further when there is no
    // batch.
    if (!l.Active() || l.IsEmpty()) Abort();
    // Leaving the batch number (6) or column 9 posts the row whatever is filled in, and BeforePost
    // decides whether it is acceptable.
    if (coluna == 6 || coluna == 9) {
        if (l.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
            l.Delete();
            Abort();
        }
        if (EmEdicao(&l)) l.Post();
    } else if ((coluna == 4 || coluna == 5) && l.State() == dsEdit) {
        // After the quantity or the date the row is posted only when quantity, date and number are
        // all present. A user filling the columns from left to right is therefore not stopped by a
        // refusal for a value not yet reached.
        if (!l.FieldByName(QStringLiteral("DATA_VALIDADE")).IsNull() && l.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() != 0 &&
            !l.FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).IsNull())
            l.Post();
    }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::VerificaLotesFechamento()
{
    if (!MainTable || !UsaLotes()) return true;
    // The batches' total must equal the item's quantity in the stock unit, not merely stay within
    // it: 9 against 10 stops the close just as 11 does. The item is put back in edit so that the
    // user can correct it.
    if (TotalLote() != NumeroItem("QUANTIDADE_UND")) {
        MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), mtError, {mbOK}, 0);
        if (!EmEdicao(MainTable)) MainTable->Edit();
        return false;
    }
    if (Q_LoteValidade.Active() && EmEdicao(&Q_LoteValidade)) Q_LoteValidade.Post();
    // Batches left at quantity 0 are removed once the totals agree; adding nothing to the sum,
    // they cannot change that result.
    ExecutaTransacao(NotaEntradaItemSQL::ExcluiLotesZerados(), {{"SEQUENCIAL_ITEM_ENTRADA", Item("SEQUENCIAL_ITEM_ENTRADA").Value()}});
    return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaLotes()
{
    using namespace NotaEntradaItemSQL;
    // All handlers and statements are set before any query is opened, since the first opening
    // already relies on them for the masks, the formats and the label.
    Q_LoteValidade.Name(QStringLiteral("Q_LoteValidade"));
    Q_LoteValidade.SQL.Text(LoteValidade());
    Upd_LoteValidade.Name(QStringLiteral("Upd_LoteValidade"));
    Upd_LoteValidade.InsertSQL.Text(LoteValidadeInclusao());
    // Starts with the full update; ConfiguraAbaLote replaces it once the invoice's origin is
    // known.
    Upd_LoteValidade.ModifySQL.Text(LoteValidadeAlteracao(false));
    Upd_LoteValidade.DeleteSQL.Text(LoteValidadeExclusao());
    // The union cannot be written back directly, so changes are cached and sent through the
    // statements of Upd_LoteValidade. The handlers after post and after delete apply them at once,
    // row by row.
    Q_LoteValidade.CachedUpdates(true);
    Q_LoteValidade.UpdateObject(&Upd_LoteValidade);
    Q_LoteValidade.BeforeInsert = [this](TDataSet* d) { Q_LoteValidadeBeforeInsert(d); };
    Q_LoteValidade.BeforePost = [this](TDataSet* d) { Q_LoteValidadeBeforePost(d); };
    Q_LoteValidade.AfterPost = [this](TDataSet* d) { Q_LoteValidadeAfterPost(d); };
    Q_LoteValidade.AfterDelete = [this](TDataSet* d) { Q_LoteValidadeAfterDelete(d); };
    DS_LoteValidade.Name(QStringLiteral("DS_LoteValidade"));
    DS_LoteValidade.DataSet(&Q_LoteValidade);
    Q_LoteValidade.AfterOpen = [this](TDataSet* d) { Q_LoteValidadeAfterOpen(d); };
    Q_LoteValidade.AfterInsert = [this](TDataSet* d) { Q_LoteValidadeAfterOpen(d); };
    Q_TotalLote.AfterOpen = [this](TDataSet* d) { Q_TotalLoteAfterOpen(d); };
    Q_TotalLote.Name(QStringLiteral("Q_TotalLote"));
    Q_TotalLote.SQL.Text(NotaEntradaItemSQL::TotalLote());
    b_AdicionaLote->OnClick = [this](TObject* s) { b_AdicionaLoteClick(s); };
    b_ModificaLote->OnClick = [this](TObject* s) { b_ModificaLoteClick(s); };
    b_ExcluiLote->OnClick = [this](TObject* s) { b_ExcluiLoteClick(s); };
    // The selected index read here is still that of the column being left, which is what
    // DBGrid2ColExit tests.
    DBGrid2->OnColExit = [this](TObject*) { DBGrid2ColExit(DBGrid2->SelectedIndex()); };
    // The grid's menu presses the buttons, which do nothing while disabled.
    Adiciona2->OnClick = [this](TObject*) { b_AdicionaLote->Click(); };
    Exclui2->OnClick = [this](TObject*) { b_ExcluiLote->Click(); };
}
