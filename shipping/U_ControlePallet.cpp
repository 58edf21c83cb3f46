/*
 * Lets the user type how many pallets go with the orders of a load list and stores the counts. The
 * constructor builds the list query, its data source and then the form from a text description,
 * and attaches the handlers. A typed count is checked against the products of the current order,
 * which can force it back to 0. Saving walks the list, writes the positive counts order by order,
 * writes their sum on the load list, passes that sum to the callback and leaves the window.
 */
#include "shipping/U_ControlePallet.h"
#include "platform/db/Database.h"
#include "platform/db/Db.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoControlePallet =
#include "shipping/U_ControlePallet.dfm.inc"
    ;

// The list's orders with their clients. An order without a stored count shows how many
// expedition pallets its boneless batches came on.
const char* const kSqlPedidos =
    "SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,\n"
    "       SUBSTR(C.RAZAO_SOCIAL, 1, 60) RAZAO_SOCIAL, SUBSTR(C.CIDADE, 1, 30) CIDADE,\n"
    "       CASE WHEN NVL(P.QUANTIDADE_PALLET, 0) <> 0 THEN P.QUANTIDADE_PALLET\n"
    "            ELSE (SELECT COUNT(DISTINCT L.ID_PALLET_EXPEDICAO)\n"
    "                    FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "                    JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                    JOIN NORVA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    "                    JOIN NORVA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = IL.ID_LOTE_ENTRADA\n"
    "                   WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                     AND PR.TIPO_CLASSIFICACAO = 'CSO') END QUANTIDADE_PALLET\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :p_romaneio\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO";

// Item rows of an order by classification: boneless ('CSO') and bone-in ('CCO').
const char* const kSqlClassificacaoItens =
    "SELECT NVL(SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CSO' THEN 1 ELSE 0 END), 0) QTDE_CSO,\n"
    "       NVL(SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 1 ELSE 0 END), 0) QTDE_CCO\n"
    "  FROM NORVA_VEN.ITEM_PEDIDO I\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN NORVA_VEN.ITEM_PEDIDO_LOTE IL ON IL.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO";

const char* const kSqlGravaPedido = "update norva_ven.pedido set quantidade_pallet = :quantidade where sequencial_pedido = :pedido";
const char* const kSqlGravaRomaneio = "update norva_ven.romaneio set quantidade_pallet = :quantidade where sequencial_romaneio = :romaneio";

constexpr TColor kSelecao = static_cast<TColor>(6956042);
} // namespace

TF_ControlePallet::TF_ControlePallet(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_ControlePallet"));
    q_pedidos = std::make_unique<TQuery>(kDataBase);
    q_pedidos->Name(QStringLiteral("q_pedidos"));
    q_pedidos->SQL.Text(QString::fromUtf8(kSqlPedidos));
    q_pedidos->CachedUpdates(true);
    ds_pedidos = std::make_unique<TDataSource>(q_pedidos.get());
    // The description refers to ds_pedidos by name, so the query and its data source have to exist
    // before the builder runs. The controls used below are null until the builder has bound them.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoControlePallet), QStringLiteral("shipping/U_ControlePallet.dfm"),
                 {{QStringLiteral("ds_pedidos"), ds_pedidos.get()}})
        .BIND_MEMBER(B_Grava)
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(viewPedidos)
        .BIND_MEMBER(viewPedidosQUANTIDADE_PALLET);
    viewPedidosQUANTIDADE_PALLET->ContentColor = clInfoBk;
    viewPedidos->Styles.Selection = kSelecao;
    viewPedidos->Styles.SelectionText = clWhite;
    viewPedidosQUANTIDADE_PALLET->Properties.OnValidate = [this](TObject* s, Variant& v, QString& e, bool& erro) {
        viewPedidosQUANTIDADE_PALLETPropertiesValidate(s, v, e, erro);
    };
    B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
    DoCreate();
}

TF_ControlePallet::~TF_ControlePallet()
{
    BeforeDestruction();
    // ds_pedidos and q_pedidos are members and are destroyed before the base class destructor
    // runs, so the view lets go of them first.
    viewPedidos->DataController.DataSource(nullptr);
}

// The query joins the items to their batches, so an item with three batches counts three times;
// that does no harm because the counts are just compared with 0. An order without items gives 0
// and 0 and therefore returns false.
bool TF_ControlePallet::SoCarneComOsso(double pedido)
{
    TQuery q(kDataBase);
    q.SQL.Text(QString::fromUtf8(kSqlClassificacaoItens));
    q.ParamByName(QStringLiteral("PEDIDO")).AsFloat(pedido);
    q.Open();
    return NumeroCampo(q, QStringLiteral("QTDE_CSO")) == 0 && NumeroCampo(q, QStringLiteral("QTDE_CCO")) > 0;
}

void TF_ControlePallet::viewPedidosQUANTIDADE_PALLETPropertiesValidate(TObject*, Variant& DisplayValue, QString& ErrorText, bool& Error)
{
    if (SoCarneComOsso(NumeroCampo(*q_pedidos, QStringLiteral("SEQUENCIAL_PEDIDO")))) {
        // The typed value is replaced by 0 and Error is left as it came, so the cell takes the 0
        // instead of holding the user in the editor.
        DisplayValue = Variant(0.0);
        MessageDlg(QStringLiteral("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas Produtos Carne com Osso!"),
                   mtInformation, mbOK);
        return;
    }
    // Only a warning: a count of 0 or less stays typed, and "&Grava" does not store it.
    if (DisplayValue.IsNullOrEmpty() || DisplayValue.ToDouble() <= 0)
        MessageDlg(QStringLiteral("Informe um valor maior que zero!"), mtError, mbOK);
}

void TF_ControlePallet::B_GravaClick(TObject*)
{
    TQuery& pedidos = *q_pedidos;
    // A count still being edited is not yet in the row; without this Post the loop below could
    // read the old value.
    if (pedidos.State() == dsEdit || pedidos.State() == dsInsert) pedidos.Post();
    // Each order is its own statement; only counts above 0 are stored, and a total of 0
    // leaves the list and the editor as they were.
    int total = 0;
    TQuery grava(kDataBase);
    grava.SQL.Text(QString::fromUtf8(kSqlGravaPedido));
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        // The cast drops decimals: 2.9 is stored as 2, and 0.5 becomes 0 and is skipped. The value
        // read is the one the list shows, so a count that kSqlPedidos derived from the batches is
        // stored too, even if nobody typed it.
        const int quantidade = static_cast<int>(NumeroCampo(pedidos, QStringLiteral("QUANTIDADE_PALLET")));
        if (quantidade <= 0) continue;
        total += quantidade;
        grava.ParamByName(QStringLiteral("quantidade")).AsInteger(quantidade);
        grava.ParamByName(QStringLiteral("pedido")).AsInteger(static_cast<int>(NumeroCampo(pedidos, QStringLiteral("SEQUENCIAL_PEDIDO"))));
        grava.ExecSQL();
    }
    // Orders with 3, 0 and 5 pallets give a total of 8: two order updates ran, and the load list
    // now gets 8.
    if (total > 0) {
        TQuery romaneio(kDataBase);
        romaneio.SQL.Text(QString::fromUtf8(kSqlGravaRomaneio));
        romaneio.ParamByName(QStringLiteral("quantidade")).AsInteger(total);
        // The load list comes from the parameter the caller opened the list with, so no row has to
        // be current after the loop.
        romaneio.ParamByName(QStringLiteral("romaneio")).AsInteger(pedidos.ParamByName(QStringLiteral("p_romaneio")).AsInteger());
        romaneio.ExecSQL();
        // The callback is optional; calling an empty std::function would throw.
        if (vAtualizaQtde) vAtualizaQtde(this, total);
    }
    B_SairClick(B_Sair);
}
