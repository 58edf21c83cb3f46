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
    if (contaPedidosMarcados() > 0) {
        const int linha = MainTable->RecNo();
        for (MainTable->First(); !MainTable->Eof(); MainTable->Next())
            if (TextoCampo(*MainTable, QStringLiteral("SELECIONA")) == QStringLiteral("1"))
                InsereClausulaIn(2, MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
        MainTable->RecNo(linha);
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
