/*
 * Edits one item row of the invoice in place: the row belongs to the entry window's Q_Item_Saida,
 * which is this window's MainTable, so the defaults and checks of a post run in that window's
 * handlers. The item's weighings live in a second query here, and each one is written in its own
 * transaction as soon as it is posted. Leaving a value field recomputes the item amount. Closing
 * the window or starting another item first posts a pending weighing and then compares the stored
 * weighings with the quantity; a difference stops the action.
 */
#include "billing/entry/U_Faturamento_Nota_Saida_Item.h"
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

namespace {
// The text of the form description is pulled in at compile time, so the window needs no
// description file when it runs.
const char* const kDescricaoFaturamentoNotaSaidaItem =
#include "billing/entry/U_Faturamento_Nota_Saida_Item.dfm.inc"
    ;
// The system's menu colour, which a field that cannot change takes.
constexpr TColor kCorMenuItemNota = static_cast<TColor>(0xFF000004);
} // namespace

double ValorTotalItemNota(bool frigorifico, bool porUnidade, double quantidade, double peso, double unitario, double desconto)
{
    // Weight is the base only when the company is a packer and the item is not sold by unit;
    // otherwise quantity is. Example: a packer's item by weight with quantity 10, weight 25.5,
    // unit price 4.00 and discount 10 gives 102.00 - 10.20 = 91.80; the same item by unit gives
    // 40.00 - 4.00 = 36.00.
    const double base = frigorifico && !porUnidade ? peso : quantidade;
    const double valor = base * unitario - base * unitario * desconto / 100.0;
    // Cents rounded to the nearest, halves to the even neighbour (the default mode).
    return std::nearbyint(valor * 100.0) / 100.0;
}

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida& entrada)
    : TF_DetailGrid2(&entrada), entrada_(entrada)
{
    Q_Item_Lote.Name(QStringLiteral("Q_Item_Lote"));
    Q_Item_Lote.SQL = QStringList{QStringLiteral("SELECT L.* FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE L"),
                                  QStringLiteral(" WHERE L.ID_ITEM_SAIDA_PRODUTO = :id_item_saida_produto"),
                                  QStringLiteral(" ORDER BY L.ID_ITEM_SAIDA_PRODUTO_LOTE")};
    Upd_Item_Lote.Name(QStringLiteral("Upd_Item_Lote"));
    Upd_Item_Lote.InsertSQL.Add(QStringLiteral(
        "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO)"));
    Upd_Item_Lote.InsertSQL.Add(
        QStringLiteral(" VALUES (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO)"));
    Upd_Item_Lote.ModifySQL.Add(QStringLiteral("UPDATE NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE SET ID_LOTE = :ID_LOTE, PESO = :PESO,"
                                               " NUMERO_CAIXA = :NUMERO_CAIXA, DATA_PRODUCAO = :DATA_PRODUCAO"));
    Upd_Item_Lote.ModifySQL.Add(QStringLiteral(" WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE"));
    Upd_Item_Lote.DeleteSQL.Add(
        QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE"));
    // With cached updates a Post only changes the row in memory. Q_Item_LoteAfterPost and the
    // delete button send it to the database through Upd_Item_Lote.
    Q_Item_Lote.CachedUpdates(true);
    Q_Item_Lote.UpdateObject(&Upd_Item_Lote);
    DS_Item_Lote.Name(QStringLiteral("DS_Item_Lote"));
    DS_Item_Lote.DataSet(&Q_Item_Lote);
    // DS_Item_Saida belongs to the entry window, so it is handed to the builder by name together
    // with this window's own DS_Item_Lote; the description's controls can then be bound to both.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoFaturamentoNotaSaidaItem), QStringLiteral("billing/entry/U_Faturamento_Nota_Saida_Item.dfm"),
                 {{QStringLiteral("DS_Item_Saida"), &entrada.DS_Item_Saida}, {QStringLiteral("DS_Item_Lote"), &DS_Item_Lote}})
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_produto)
        .BIND_MEMBER(DBText1)
        .BIND_MEMBER(DBEdit3)
        .BIND_MEMBER(DBEdit2)
        .BIND_MEMBER(DBEdit4)
        .BIND_MEMBER(DBEdit5)
        .BIND_MEMBER(Label5)
        .BIND_MEMBER(Label6)
        .BIND_MEMBER(DBText2)
        .BIND_MEMBER(DBText3)
        .BIND_MEMBER(AdrockDBRadioGroup1)
        .BIND_MEMBER(DBGrid1)
        .BIND_MEMBER(b_adiciona_pesagem)
        .BIND_MEMBER(b_modifica_pesagem)
        .BIND_MEMBER(b_exclui_pesagem);
    Name(QStringLiteral("F_Faturamento_Nota_Saida_Item"));
    // The order matters: index 0 stores 'P' and index 1 stores 'U', and Valor_Total and
    // Verifica_Pesagens test for index 1 to recognise an item sold by unit.
    AdrockDBRadioGroup1->Values().Assign(QStringList{QStringLiteral("P"), QStringLiteral("U")});
    MainTable = &entrada.Q_Item_Saida;
    for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit5}) e->OnExit = [this](TObject*) { Valor_Total(); };
    AdrockDBRadioGroup1->OnClick = [this](TObject*) { Valor_Total(); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    b_produto->OnClick = [this](TObject* s) { b_produtoClick(s); };
    DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) { PressionaBotaoPesquisaF3(Key, b_produto); };
    b_adiciona_pesagem->OnClick = [this](TObject* s) { b_adiciona_pesagemClick(s); };
    b_modifica_pesagem->OnClick = [this](TObject* s) { b_modifica_pesagemClick(s); };
    b_exclui_pesagem->OnClick = [this](TObject* s) { b_exclui_pesagemClick(s); };
    // A new weighing gets its own key from the sequence and the key of the item being edited. The
    // item's key is therefore needed before a weighing is appended.
    Q_Item_Lote.AfterInsert = [this](TDataSet*) {
        Q_Item_Lote.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"), ProximoSequencial(QStringLiteral("norva_ven.sq_item_saida_produto_lote")));
        Q_Item_Lote.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), entrada_.Q_Item_Saida.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")));
    };
    Q_Item_Lote.BeforePost = [this](TDataSet* d) { Q_Item_LoteBeforePost(d); };
    Q_Item_Lote.AfterPost = [this](TDataSet* d) { Q_Item_LoteAfterPost(d); };
    Q_Item_Lote.AfterOpen = [this](TDataSet*) { Q_Item_Lote.FieldByName(QStringLiteral("PESO")).DisplayFormat(QStringLiteral(",0.000")); };
    // Method B's weights come from the items in the database: they are recomputed once
    // the item is written, inside the item's own save. A deleted item's are recomputed
    // by the entry window's "&Exclui" once the deletion is done.
    OnCommit = [this](uint8_t tipo) {
        if (tipo == 0 && entrada_.CalculoFaturamento() == QLatin1String("METODO_B")) entrada_.CalculaPesoB();
    };
    DoCreate();
}

// The call sits in this body because the window's own queries and data sources still exist here;
// they are destroyed once the body ends.
TF_Faturamento_Nota_Saida_Item::~TF_Faturamento_Nota_Saida_Item() { BeforeDestruction(); }

void TF_Faturamento_Nota_Saida_Item::Valor_Total()
{
    TQuery& item = entrada_.Q_Item_Saida;
    // The handlers that call this also fire while the item is only being viewed, and then the
    // stored amount must stay as it is.
    if (!EmEdicao(&item)) return;
    const bool frig = RamoAtividadeEmpresa(NumeroCampo(entrada_.tela().Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"))) == QLatin1String("FRIG");
    // By unit needs both conditions: the field is not 'P' and the radio group stands on its second
    // choice. In every other case a packer's item is priced by weight.
    const bool porUnidade = TextoCampo(item, QStringLiteral("TIPO_UNIDADE_MEDIDA")) != QLatin1String("P") && AdrockDBRadioGroup1->ItemIndex() == 1;
    item.FieldValues(QStringLiteral("VALOR_TOTAL"),
                     ValorTotalItemNota(frig, porUnidade, NumeroCampo(item, QStringLiteral("QUANTIDADE")), NumeroCampo(item, QStringLiteral("PESO")),
                                        NumeroCampo(item, QStringLiteral("VALOR_UNITARIO")), NumeroCampo(item, QStringLiteral("DESCONTO"))));
}

void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens()
{
    // Leaving a field runs its exit handler, so a quantity just typed has already updated the
    // amount. FormShow enables the product field only for a new item, so on an existing one the
    // focus stays put.
    if (Widget()->isVisible() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // An item without weighings has nothing to compare and passes.
    if (!Q_Item_Lote.Active() || Q_Item_Lote.IsEmpty()) return;
    TQuery& item = entrada_.Q_Item_Saida;
    // Count and sum are read from the table, not from the grid, so a weighing still being typed is
    // not in them. That is why the callers run GravaPesagemPendente first.
    auto q = Consulta(QStringLiteral("SELECT COUNT(*) QUANTIDADE, NVL(SUM(PESO), 0) PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
                                     " WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO"),
                      {{"ID_ITEM_SAIDA_PRODUTO", item.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))}});
    const double quantidade = NumeroCampo(item, QStringLiteral("QUANTIDADE"));
    QString pesagens, esperado;
    // By unit, each weighing stands for one piece: three weighings agree with a quantity of 3, and
    // also with 3.7, whose fraction is cut off.
    if (AdrockDBRadioGroup1->ItemIndex() == 1) {
        pesagens = FormatFloat(QStringLiteral(",0"), NumeroCampo(*q, QStringLiteral("QUANTIDADE")));
        esperado = FormatFloat(QStringLiteral(",0"), std::trunc(quantidade));
    } else {
        // By weight, the sum is compared with the quantity as text of three decimals, so smaller
        // differences do not count: 12.3456 and 12.3461 both read as 12.346 and agree.
        pesagens = FormatFloat(QStringLiteral(",0.000"), NumeroCampo(*q, QStringLiteral("PESO")));
        esperado = FormatFloat(QStringLiteral(",0.000"), quantidade);
    }
    if (pesagens == esperado) return;
    MessageDlg(QStringLiteral("O total de pesagens ( ") + pesagens + QStringLiteral(" ), não confere com a quantidade do item ( ") + esperado +
                   QStringLiteral(" ) !"),
               mtError, mbOK);
    // The item returns to edit so that the quantity can be corrected. Abort then raises EAbort:
    // FormClose catches it to keep the window open, while in B_NovoClick it prevents the new item.
    if (!EmEdicao(&item)) item.Edit();
    Abort();
}

// Posting runs Q_Item_LoteBeforePost and Q_Item_LoteAfterPost, so on return the weighing is in the
// database and its weight is in the invoice row.
void TF_Faturamento_Nota_Saida_Item::GravaPesagemPendente()
{
    if (EmEdicao(&Q_Item_Lote)) Q_Item_Lote.Post();
}

// The check comes before the inherited action, because its Abort must leave the user on the
// current item instead of a new one.
void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TObject* Sender)
{
    GravaPesagemPendente();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::FormShow(TObject* Sender)
{
    const bool frig = RamoAtividadeEmpresa(NumeroCampo(entrada_.tela().Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"))) == QLatin1String("FRIG");
    if (frig) {
        // The weighings stay out of sight; the weight is keyed on the item itself.
        Height(218);
        DBEdit2->Color(clWhite);
    }
    const bool novo = entrada_.Q_Item_Saida.State() == dsInsert;
    // The product can be chosen only while the item is new; on an existing item the field and its
    // button are locked and the tab order starts at the quantity.
    DBEdit1->Enabled(novo);
    b_produto->Enabled(novo);
    if (!novo) DBEdit1->Color(kCorMenuItemNota);
    FirstTabField = novo ? static_cast<TWinControl*>(DBEdit1) : DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    AbrePesagens();
    // Hiding the discount does not take it out of the calculation: Valor_Total still reads
    // DESCONTO from the row.
    for (TControl* c : std::initializer_list<TControl*>{DBEdit5, Label5, Label6}) c->Visible(false);
}

// The parameter is fixed when the query opens, so the list has to be closed and opened again for
// each item shown.
void TF_Faturamento_Nota_Saida_Item::AbrePesagens()
{
    Q_Item_Lote.Close();
    Q_Item_Lote.ParamByName(QStringLiteral("id_item_saida_produto")).Value(entrada_.Q_Item_Saida.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")));
    Q_Item_Lote.Open();
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The inherited close may refuse; then nothing here may be posted, checked or reloaded.
    if (Action == caNone) return;
    GravaPesagemPendente();
    // Method C skips the comparison of weighings and quantity. For the others only EAbort turns
    // into a refused close; a database error goes on to the caller.
    if (entrada_.CalculoFaturamento() != QLatin1String("METODO_C")) {
        try {
            Verifica_Pesagens();
        } catch (const EAbort&) {
            Action = caNone;
            return;
        }
    }
    TQuery& itens = entrada_.Q_Item_Saida;
    // Reopening shows what the items statement computes from the stored weighings, such as the
    // quantity and the amount. An item still in edit is left alone, since closing the query would
    // drop its changes.
    if (!EmEdicao(&itens)) {
        itens.Close();
        itens.Open();
    }
}

// Only the description is filled in here for display. The product key that is stored is resolved
// when the item is posted, in the entry window's Q_Item_SaidaBeforePost.
void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(TObject*)
{
    TQuery& item = entrada_.Q_Item_Saida;
    if (!EmEdicao(&item)) return;
    item.FieldValues(QStringLiteral("DESCRICAO_PRODUTO"),
                     BuscaValor(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Produto"), {},
                                item.FieldValues(QStringLiteral("CODIGO_PRODUTO"))));
}

// Outside method C an invoice with an order offers only the order's products.
void TF_Faturamento_Nota_Saida_Item::b_produtoClick(TObject*)
{
    const double pedido = NumeroCampo(entrada_.tela().Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO"));
    const bool doPedido = entrada_.CalculoFaturamento() != QLatin1String("METODO_C") && pedido > 0;
    std::vector<std::pair<QString, Variant>> valores;
    // The parameter is bound only when the statement below contains it, under the same condition
    // that adds the EXISTS clause.
    if (doPedido) valores.emplace_back(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    const Variant codigo = PesquisaEntradaNota(
        QStringLiteral("SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM NORVA_VEN.PRODUTO P"
                       " WHERE UPPER(P.DESCRICAO) LIKE :WordSearch") +
            (doPedido ? QStringLiteral(" AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                                       " AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)")
                      : QString()) +
            QStringLiteral(" ORDER BY P.DESCRICAO"),
        2, valores);
    if (codigo.IsNullOrEmpty()) return;
    TQuery& item = entrada_.Q_Item_Saida;
    if (!EmEdicao(&item)) item.Edit();
    item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), codigo);
    // Setting the field from code does not leave the edit, so the exit handler is called directly
    // to refresh the description.
    DBEdit1Exit(DBEdit1);
}

// ---------------------------------------------------------------- weighings

void TF_Faturamento_Nota_Saida_Item::b_adiciona_pesagemClick(TObject*)
{
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    TQuery& item = entrada_.Q_Item_Saida;
    if (EmEdicao(&item)) {
        // The weighing needs its item in the database.
        Grava();
        // The save ends the edit of the item; it is put back so that the user can go on changing
        // it beside its weighings.
        item.Edit();
    }
    Q_Item_Lote.Append();
}

void TF_Faturamento_Nota_Saida_Item::b_modifica_pesagemClick(TObject*) { Q_Item_Lote.Edit(); }

void TF_Faturamento_Nota_Saida_Item::b_exclui_pesagemClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    // A deleted weighing leaves the invoice's net weight as it is.
    TOwnTransaction tx(Q_Item_Lote.Database());
    try {
        // The deletion is confirmed in the cache only after the database commit. On an error the
        // transaction is rolled back and CancelUpdates brings the row back to the list before the
        // error goes on.
        Q_Item_Lote.Delete();
        Q_Item_Lote.ApplyUpdates();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        Q_Item_Lote.CancelUpdates();
        throw;
    }
    Q_Item_Lote.CommitUpdates();
}

// Every post of a weighing, new or changed, adds its whole weight to the invoice's net
// weight (a changed one is counted again); the invoice row is saved with the entry form.
void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost(TDataSet*)
{
    TQuery& nota = entrada_.tela().Q_Nota_Fiscal;
    if (!EmEdicao(&nota)) nota.Edit();
    nota.FieldValues(QStringLiteral("PESO_LIQUIDO"), NumeroCampo(nota, QStringLiteral("PESO_LIQUIDO")) + NumeroCampo(Q_Item_Lote, QStringLiteral("PESO")));
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost(TDataSet*)
{
    TOwnTransaction tx(Q_Item_Lote.Database());
    // The cache is confirmed last, once the commit has succeeded; if applying the row fails, the
    // change is still pending in the query.
    Q_Item_Lote.ApplyUpdates();
    tx.Commit(); // on an error the guard rolls back
    Q_Item_Lote.CommitUpdates();
}
