/*
 * Lets the user type the shipped quantity and weight of each item of one order. Showing the window
 * takes the first order listed under key 0, and the search button offers the same list; both paths
 * end in EditPedidoExit, which loads the customer and the items. A posted grid row goes through
 * AfterPost and ApplyUpdates to the statement in Upd_Item. A row still being edited is posted
 * before another order is loaded and before the window closes.
 */
#include "billing/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// The included text becomes this literal's content, so it must consist of string literals; the
// constructor decodes it as UTF-8.
const char* const kDescricaoExportacaoProdutosManual =
#include "billing/returns/U_DevolucaoExportacaoProdutosManual.dfm.inc"
    ;
} // namespace

TFormSlot<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;

// FormShow and the search button share this list, and FormShow reads its number by the alias
// "Pedido", so the alias must stay as it is.
QString TF_DevolucaoExportacaoProdutosManual::SQLPedidosChave0()
{
    return QStringLiteral("select /* PRG #5123 */ p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\"\n"
                          "  from norva_ven.pedido p, norva_fin.cliente c\n"
                          " where c.codigo_cliente = p.codigo_cliente\n"
                          "   and p.sequencial_pedido in (select numero from norva.clausula_in where chave = 0)");
}

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent* owner) : TF_Single_Form(owner)
{
    Name(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    Q_Item_Pedido.Name(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido.SQL.Text(QStringLiteral(
        "select /* PRG #5123 */ pr.codigo_produto, pr.descricao, ip.sequencial_item_pedido, ip.quantidade_expedido, ip.quantidade_peso,\n"
        "       ip.quantidade_faturar\n"
        "  from norva_ven.item_pedido ip, norva_ven.produto pr\n"
        " where pr.sequencial_produto = ip.sequencial_produto\n"
        "   and ip.sequencial_pedido = :sequencial_pedido\n"
        " order by pr.codigo_produto"));
    // The query joins two tables, so its edits wait in the cache until AfterPost applies them
    // through the update statement below, which touches only item_pedido.
    Q_Item_Pedido.CachedUpdates(true);
    Upd_Item.Name(QStringLiteral("Upd_Item"));
    // The typed quantity is both the shipped and the billed one.
    Upd_Item.ModifySQL.Text(QStringLiteral(
        "update norva_ven.item_pedido /* PRG #5123 */ set quantidade_expedido = :quantidade_expedido,\n"
        "       quantidade_faturar = :quantidade_expedido, quantidade_peso = :quantidade_peso\n"
        " where sequencial_item_pedido = :old_sequencial_item_pedido"));
    Q_Item_Pedido.UpdateObject(&Upd_Item);
    Q_Item_Pedido.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            Q_Item_Pedido.FieldByName(QString::fromLatin1(c)).DisplayFormat(QStringLiteral(",0.00"));
    };
    // Rows cannot be added: a new one goes at once.
    Q_Item_Pedido.AfterInsert = [this](TDataSet*) { Q_Item_Pedido.Cancel(); };
    Q_Item_Pedido.AfterPost = [this](TDataSet*) { Q_Item_Pedido.Database().ApplyUpdates({&Q_Item_Pedido}); };
    DS_Item_Pedido.Name(QStringLiteral("DS_Item_Pedido"));
    DS_Item_Pedido.DataSet(&Q_Item_Pedido);

    // The bound members are null until the builder has run, so the handlers can be attached only
    // after it.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoExportacaoProdutosManual),
                 QStringLiteral("billing/returns/U_DevolucaoExportacaoProdutosManual.dfm"),
                 {{QStringLiteral("DS_Item_Pedido"), &DS_Item_Pedido}})
        .BIND_MEMBER(EditPedido)
        .BIND_MEMBER(b_pedido)
        .BIND_MEMBER(Label4)
        .BIND_MEMBER(DBGrid1);
    EditPedido->OnExit = [this](TObject* s) { EditPedidoExit(s); };
    EditPedido->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
        if (k == 114) b_pedido->Click();
    };
    b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    DoCreate();
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual() { BeforeDestruction(); }

// With no order under key 0 the field shows 0 and no items are loaded. Setting the value from code
// is followed by an explicit call of the exit handler, which does the loading.
void TF_DevolucaoExportacaoProdutosManual::FormShow(TObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    TQuery pedidos(kDataBase);
    pedidos.SQL.Text(SQLPedidosChave0());
    pedidos.Open();
    if (pedidos.IsEmpty()) {
        EditPedido->Value(0);
        return;
    }
    EditPedido->Value(NumeroCampo(pedidos, QStringLiteral("Pedido")));
    EditPedidoExit(EditPedido);
}

// Posting outside the edit and insert states is an error in a dataset, so the state is tested
// first. The post fires AfterPost, which writes the row.
void TF_DevolucaoExportacaoProdutosManual::PostaPendente()
{
    if (Q_Item_Pedido.Active() && (Q_Item_Pedido.State() == dsEdit || Q_Item_Pedido.State() == dsInsert)) Q_Item_Pedido.Post();
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TObject*, TCloseAction&) { PostaPendente(); }

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(TObject*)
{
    if (EditPedido->CanFocus()) EditPedido->SetFocus();
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const Variant pedido = F_PesquisaGlobal2->Open(SQLPedidosChave0(), 1, 1, 4, pgWordSearch);
    // An empty choice leaves the order already shown untouched.
    if (pedido.IsNullOrEmpty()) return;
    EditPedido->Value(pedido.ToDouble());
    EditPedidoExit(EditPedido);
}

// The pending row is posted first, while the query still holds the old order's rows. Zero, or an
// order for which the customer query finds no row, returns before the label and the grid are
// changed.
void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(TObject*)
{
    PostaPendente();
    const double pedido = EditPedido->Value();
    if (pedido == 0) return;
    TQuery cliente(kDataBase);
    cliente.SQL.Text(QStringLiteral("select c.razao_social from norva_ven.pedido p, norva_fin.cliente c\n"
                                    " where c.codigo_cliente = p.codigo_cliente and p.sequencial_pedido = :sequencial_pedido"));
    cliente.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
    cliente.Open();
    if (cliente.IsEmpty()) return;
    Label4->Caption(TextoCampo(cliente, QStringLiteral("RAZAO_SOCIAL")));
    // The query is closed before its parameter changes; opening it again fetches the new order's
    // items and runs AfterOpen.
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido);
    Q_Item_Pedido.Open();
}
