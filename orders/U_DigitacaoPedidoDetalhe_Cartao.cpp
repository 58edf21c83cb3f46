// The order detail's card payment link: created at the acquirer's checkout whenever an
// order paid by card is saved or closed, and its deletion while nothing was paid through it.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "services/integrations/U_CieloCheckout.h"
#include "platform/core/Format.h"
#include "shell/routines/U_NORVA_BD.h"

std::function<std::unique_ptr<TCieloCheckout>()> TF_DigitacaoPedidoDetalhe::CriaCheckoutCielo = [] {
    return std::make_unique<TCieloCheckout>();
};

namespace {

// What went wrong at the checkout, as the user reads it.
[[noreturn]] void FalhaLinkCartao(const QString& mensagem)
{
    throw Exception(QStringLiteral("Erro ao comunicar com a Cielo \r") + mensagem);
}

// One call of a fresh checkout with the order's key; anything but "OK" is its failure.
void ChamaCheckoutPedido(QString (TCieloCheckout::*operacao)(const QString&, QString&), double pedido)
{
    QString resultado;
    try {
        const std::unique_ptr<TCieloCheckout> checkout = TF_DigitacaoPedidoDetalhe::CriaCheckoutCielo();
        QString json;
        resultado = ((*checkout).*operacao)(FloatToStr(pedido), json);
    } catch (const Exception& e) {
        FalhaLinkCartao(e.Message());
    } catch (const std::exception& e) {
        FalhaLinkCartao(QString::fromLocal8Bit(e.what()));
    }
    if (resultado != QStringLiteral("OK")) FalhaLinkCartao(resultado);
}

} // namespace

void TF_DigitacaoPedidoDetalhe::AbreEspecieCobrancaPedido()
{
    ReabreConsulta(*Q_EspecieCobranca, {{"ID_ESPECIE_COBRANCA", Pedido().FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value()}});
}

bool TF_DigitacaoPedidoDetalhe::EspecieIntegradaCheckout() const
{
    return NumeroCampo(*Q_EspecieCobranca, QStringLiteral("TIPO_INTEGRACAO_API")) == 1;
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao()
{
    // The checkout reads the saved order.
    if (Editando()) GravaEVoltaEdicao();
    // Only a card species integrated with the checkout makes a link.
    AbreEspecieCobrancaPedido();
    if (TextoCampo(*Q_EspecieCobranca, QStringLiteral("TIPO")) != QStringLiteral("CT") || !EspecieIntegradaCheckout()) return;
    ChamaCheckoutPedido(&TCieloCheckout::CriarLinkPagamento, NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO")));
}

bool TF_DigitacaoPedidoDetalhe::ExcluiSuperLinkCartao()
{
    const double chave = NumeroCampo(Pedido(), QStringLiteral("SEQUENCIAL_PEDIDO"));
    // Only a card species has a link to cancel.
    AbreEspecieCobrancaPedido();
    if (TextoCampo(*Q_EspecieCobranca, QStringLiteral("TIPO")) != QStringLiteral("CT")) return false;
    // Paid through the link: the acquirer already holds a pre-authorisation.
    if (!BuscaValor(QStringLiteral("NORVA_VEN.PEDIDO"), QStringLiteral("ORDER_NUMBER_LINK"), QStringLiteral("SEQUENCIAL_PEDIDO"), QString(),
                    Variant(chave))
             .ToString()
             .trimmed()
             .isEmpty())
        throw Exception(pedido::Txt("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                                    "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do "
                                    "Cartão!"));
    // An integrated species' link is removed at the acquirer.
    if (!EspecieIntegradaCheckout()) return false;
    ChamaCheckoutPedido(&TCieloCheckout::ExcluirLinkPagamento, chave);
    return false;
}

void TF_DigitacaoPedidoDetalhe::CriaLinkCartao()
{
    Q_EspecieCobranca = PreparaNomeada(QStringLiteral("Q_EspecieCobranca"), QStringLiteral("SELECT /*PRG# 0263*/ TIPO, ID_INTEGRACAO_API, TIPO_INTEGRACAO_API, ID_AUTO_TEXTO_INTEGRACAO\n"
                                               "  FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"));
}
