// The browser's print button: the marked orders (or the current one) go to the print
// prompt under key 2. "Est&oque" shows the stock balance for sale of the browser's company
// and date.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/ui/CxGrid.h"
#include "shell/routines/U_NORVA_BD.h"

using namespace pedido;

void TF_DigitacaoPedido::B_PrintClick(TObject*)
{
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    view_Pedido->BeginUpdate();
    struct TFimAtualizacao {
        TcxGridDBBandedTableView* v;
        ~TFimAtualizacao() { v->EndUpdate(); }
    } fim{view_Pedido};
    LimpaClausulaIn(2);
    view_Pedido->DataController.Groups.FullCollapse();
    auto prompt = std::make_unique<TF_DigitacaoPedidoParametroRelatorio>(this);
    F_DigitacaoPedidoParametroRelatorio = prompt.get();
    // The grid's own filter holds for the list: only the marked orders it shows are printed,
    // and with none of those the current order.
    std::vector<Variant> marcados;
    {
        const int linha = MainTable->RecNo();
        const TcxGridDataController& grade = view_Pedido->DataController;
        for (int i = 0; i < grade.FilteredRecordCount(); ++i) {
            MainTable->RecNo(grade.FilteredRecordIndex(i) + 1);
            if (TextoCampo(*MainTable, QStringLiteral("SELECIONA")) == QStringLiteral("1"))
                marcados.push_back(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        }
        MainTable->RecNo(linha);
    }
    if (!marcados.empty()) {
        for (const Variant& chave : marcados) InsereClausulaIn(2, chave);
    } else {
        InsereClausulaIn(2, MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    }
    prompt->Q_Pedidos->SQL.Text(TF_DigitacaoPedidoParametroRelatorio::SqlPedidos(TextoListaPedidos()));
    prompt->vEmpresa = ComboEmpresa->Text();
    prompt->vModeloImpressao = TextoCampo(*MainTable, QStringLiteral("MODELO_IMPRESSAO_PEDIDO"));
    prompt->ShowModal();
    F_DigitacaoPedidoParametroRelatorio = nullptr;
}

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(TObject*)
{
    auto saldo = std::make_unique<TF_DigitacaoPedidoConsultaSaldo>(this);
    saldo->ShowModal();
}
