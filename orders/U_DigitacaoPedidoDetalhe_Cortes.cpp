// The order detail's commands that open the screens of the item cuts and of the card's
// payment history, and the refresh of the customer's credit situation from the head office.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/U_HistoricoTransacaoPagamento.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

// Wires the order detail's buttons and menu entries to handlers that open a modal screen or renew
// the customer's credit. The screens are reached through three replaceable static functions, so a
// handler can run with another function, or an empty one, in place of the real form.
// CriaComandosCortes must run first to connect the clicks. After either cut screen closes, the
// handler reads the affected data again, while the payment history is opened without a refresh.
std::function<void(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::MostraListaCortesProdutos =
    [](TF_DigitacaoPedidoDetalhe& detalhe) { TF_DigitacaoPedidoListaCortesProdutos(detalhe).ShowModal(); };
std::function<void(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::MostraCorteProduto =
    [](TF_DigitacaoPedidoDetalhe& detalhe) { TF_DigitacaoPedidoCorteProduto(detalhe).ShowModal(); };
std::function<void(TF_DigitacaoPedidoDetalhe&, double)> TF_DigitacaoPedidoDetalhe::MostraHistoricoTransacaoPagamento =
    [](TF_DigitacaoPedidoDetalhe& detalhe, double sequencialPedido) {
        // The form lives on the stack, so it lasts only until this function ends; the order key
        // has to be set before ShowModal, which blocks until the screen is closed.
        TF_HistoricoTransacaoPagamento historico(&detalhe);
        historico.SetSequencialPedido(sequencialPedido);
        historico.ShowModal();
    };

namespace {

// After the cut list: the items, the order's weight and the customer's credit from the
// database again. A single cut reads the items again only.
void ReabreAposListaCortes(TF_DigitacaoPedidoDetalhe& t)
{
    t.ReabreItensEPeso();
    t.atualizaCreditoCliente();
}

void ReabreAposCorteProduto(TF_DigitacaoPedidoDetalhe& t) { t.ReabreItens(); }

} // namespace

// Each cut command has a button and a menu entry sharing one handler. The lambdas hold a bare
// this, so they must not be called once the form is gone.
void TF_DigitacaoPedidoDetalhe::CriaComandosCortes()
{
    btnListaCortesProdutos->OnClick = [this](TObject* s) { btnListaCortesProdutosClick(s); };
    btnCortarProdutoPedido->OnClick = [this](TObject* s) { btnCortarProdutoPedidoClick(s); };
    ListadeCortesdeProdutos1->OnClick = [this](TObject* s) { btnListaCortesProdutosClick(s); };
    CortarProduto1->OnClick = [this](TObject* s) { btnCortarProdutoPedidoClick(s); };
    btnSituacaoPagamento->OnClick = [this](TObject* s) { btnSituacaoPagamentoClick(s); };
    btnAtualizaLimiteCredito->OnClick = [this](TObject* s) { btnAtualizaLimiteCreditoClick(s); };
}

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TObject*)
{
    // The menu entry arrives here too, so the button's state governs both ways in.
    if (!btnListaCortesProdutos->Enabled()) return;
    // Calling an empty std::function would throw; with none set, the refresh below still runs.
    if (MostraListaCortesProdutos) MostraListaCortesProdutos(*this);
    ReabreAposListaCortes(*this);
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TObject*)
{
    if (!btnCortarProdutoPedido->Enabled()) return;
    TQuery& i = *Q_Item_Pedido;
    const TField* nome = i.FindField(QStringLiteral("NOME"));
    // A missing NOME field is passed as an empty name. On refusal, Abort leaves by exception, so
    // neither the cut screen nor the refresh is reached.
    if (!permiteCortarItem(nome ? nome->AsString() : QString(), NumeroCampo(i, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")))) Abort();
    if (MostraCorteProduto) MostraCorteProduto(*this);
    ReabreAposCorteProduto(*this);
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(TObject*)
{
    if (MostraHistoricoTransacaoPagamento)
        MostraHistoricoTransacaoPagamento(*this, NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
}

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TObject*)
{
    const QString atencao = QStringLiteral(".:: Atenção ::.");
    if (MessageBox(QStringLiteral("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?"), atencao,
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // A code made only of blanks counts as no customer.
    if (TextoCampo(Pedido(), QStringLiteral("CODIGO_CLIENTE")).trimmed().isEmpty()) {
        MessageBox(QStringLiteral("É necessário informar o cliente para poder atualizar a Situação !!"), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        if (DBEdit4->CanFocus()) pedido::Foca(DBEdit4);
        else pedido::Foca(Panel_AgenteCliente);
        return;
    }
    // AtualizaSituacaoCredito skips the replicated history procedure while this flag is true.
    // Answering yes clears it so the procedure can run again; answering no keeps it set, yet the
    // call below is still made.
    if (vExecutouAtualizacaoLimiteCredCliente &&
        MessageBox(QStringLiteral("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?"),
                   atencao, MB_YESNO | MB_ICONWARNING) == IDYES)
        vExecutouAtualizacaoLimiteCredCliente = false;
    atualizaCreditoCliente();
}
