// The orders screens the form audit opens, each made as its callers make it.
// (One unit per floor: two floors declare classes of one name.)
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "orders/U_HistoricoTransacaoPagamento.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"
#include "orders/U_MotivoSintegra.h"

// Provides the makers of the orders screens, which the audit runs after the framework ones and
// before the printing ones. By the time a maker is called, main has installed its QuietDialogs and
// CancelModal, and the forked child inherits both. A constructor that asks something through
// Dialogs therefore gets an immediate answer, and one that opens another form through ModalHost
// gets mrCancel, so neither waits for a person.
std::vector<FormFactory> FormsOrders()
{
    // Rows run in the order written here, and findings are printed as the rows finish. The closing
    // summary is sorted by number of findings instead, so a row's place does not affect it except
    // perhaps among ties. A screen opened modally by another needs its own row to be audited,
    // since the modal call is cancelled without showing it. For a message offering Yes and No, the
    // constructor sees mrNo; with only OK it sees mrOk.
    return {
        {"TF_AdicionaPedidoRomaneio", [] { return static_cast<TForm*>(new TF_AdicionaPedidoRomaneio(static_cast<TComponent*>(nullptr))); }},
        {"TF_AdicionaPedidoRomaneioCarregamento", [] { return static_cast<TForm*>(new TF_AdicionaPedidoRomaneioCarregamento(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedido", [] { return static_cast<TForm*>(new TF_DigitacaoPedido(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoCancelamento", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoCancelamento(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoConsultaSaldo", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoConsultaSaldo(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoDetalhe", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoDetalhe(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoDetalheProduto", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoDetalheProduto(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoMover", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoMover(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoParametroRelatorio", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoParametroRelatorio(static_cast<TComponent*>(nullptr))); }},
        {"TF_DigitacaoPedidoSelecionaRomaneio", [] { return static_cast<TForm*>(new TF_DigitacaoPedidoSelecionaRomaneio(static_cast<TComponent*>(nullptr))); }},
        {"TF_HistoricoTransacaoPagamento", [] { return static_cast<TForm*>(new TF_HistoricoTransacaoPagamento(static_cast<TComponent*>(nullptr))); }},
        {"TF_LiberacaoPreco", [] { return static_cast<TForm*>(new TF_LiberacaoPreco(static_cast<TComponent*>(nullptr))); }},
        {"TF_LiberacaoPrecoProduto", [] { return static_cast<TForm*>(new TF_LiberacaoPrecoProduto(static_cast<TComponent*>(nullptr))); }},
        {"TF_LiberacaoPrecoProdutoPadrao", [] { return static_cast<TForm*>(new TF_LiberacaoPrecoProdutoPadrao(static_cast<TComponent*>(nullptr))); }},
        {"TF_MotivoSintegra", [] { return static_cast<TForm*>(new TF_MotivoSintegra(static_cast<TComponent*>(nullptr))); }},
    };
}
