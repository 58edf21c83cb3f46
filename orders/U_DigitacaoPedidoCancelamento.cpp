/*
 * Cancels one order: the reason list is filled when the window shows, and the confirm click
 * demands a reason, settles the card side at the acquirer and then calls the database package. The
 * caller sets pedido beforehand, because the order lookup, the acquirer calls and the package call
 * are all keyed by it. The card step answers true to let the database cancel run, false to leave
 * the order as it is, and throws when the acquirer refuses, which also keeps the window open since
 * Close is not reached.
 */
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "services/integrations/U_CieloCheckout.h"

using namespace pedido;

TFormSlot<TF_DigitacaoPedidoCancelamento> F_DigitacaoPedidoCancelamento;

std::function<std::unique_ptr<TCieloCheckout>()> TF_DigitacaoPedidoCancelamento::CriaCheckout = [] {
    return std::make_unique<TCieloCheckout>();
};

namespace {
const char* const kDescricaoCancelamento =
#include "orders/U_DigitacaoPedidoCancelamento.dfm.inc"
    ;

// The failure of one acquirer call, as the user sees it.
[[noreturn]] void FalhaCielo(const char* operacao, const QString& mensagem)
{
    // The carriage return puts the acquirer's text on its own line under the operation.
    throw Exception(QString::fromUtf8(operacao) + QLatin1Char('\r') + mensagem);
}
} // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoCancelamento"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCancelamento), QStringLiteral("orders/U_DigitacaoPedidoCancelamento.dfm"))
        .BIND_MEMBER(lblMotivo)
        .BIND_MEMBER(cmbMotivo)
        .BIND_MEMBER(btnConfirmar);
    // The reasons a user may give (reason 1 is the system's own) and a blank one.
    Q_Motivo = Prepara(QStringLiteral("select /*PRG# 0263*/ M.SEQUENCIAL_MOTIVO_CANCELAMENTO, M.DESCRICAO\n"
                                      "  from NORVA_VEN.MOTIVO_CANCELAMENTO M\n"
                                      " where M.SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1\n"
                                      "union all\n"
                                      "select 0, ' ' from DUAL\n"
                                      " order by 1"),
                       {});
    Q_Motivo->Name(QStringLiteral("Q_Motivo"));
    DS_Motivo = std::make_unique<TDataSource>(Q_Motivo.get());
    cmbMotivo->ListSource(DS_Motivo.get());
    cmbMotivo->KeyFieldNames(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO"));
    cmbMotivo->ListFieldNames(QStringLiteral("DESCRICAO"));
    Q_Pedido = Prepara(QStringLiteral("select /*PRG# 0263*/ P.ID_LINK, P.ORDER_NUMBER_LINK, E.TIPO, E.TIPO_INTEGRACAO_API\n"
                                      "  from NORVA_VEN.PEDIDO P, NORVA_FIN.ESPECIE_COBRANCA E\n"
                                      " where P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                                      "   and E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
                       {});
    Q_Pedido->Name(QStringLiteral("Q_Pedido"));
    btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
    DoCreate();
}

TF_DigitacaoPedidoCancelamento::~TF_DigitacaoPedidoCancelamento()
{
    BeforeDestruction();
    // Unhooks the list from its query while both still exist; the members then go in reverse order
    // of declaration, DS_Motivo before Q_Motivo.
    DS_Motivo->DataSet(nullptr);
}

void TF_DigitacaoPedidoCancelamento::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    btnConfirmar->Left(0);
    B_Sair->Left(btnConfirmar->Left() + btnConfirmar->Width());
    Q_Motivo->Close();
    Q_Motivo->Open();
    // Preselects the blank row, whose key is the 0 of the union; the confirm click reads 0 as no
    // reason chosen.
    cmbMotivo->EditValue(0.0);
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(TObject*)
{
    const Variant motivo = cmbMotivo->EditValue();
    // An emptied box and the blank row both count as no reason. The cancellation below relies on
    // Recusa not returning.
    if (motivo.IsNullOrEmpty() || motivo.ToDouble() == 0)
        Recusa(Txt("É Necessário Informar o Motivo de Cancelamento!"), mtWarning);
    // Format 'f' with no decimals writes the key in full: 1234567 stays "1234567", where QString's
    // default for a double would give "1.23457e+06".
    if (cancelaPagamentoCartao(QString::number(pedido, 'f', 0)))
        ExecutaTransacao(QStringLiteral("begin /*PRG# 0263*/\n"
                                    "  NORVA_VEN.pkg_pedido.cancelar(:SEQUENCIAL_PEDIDO, :DATA, :SEQUENCIAL_MOTIVO_CANCELAMENTO);\n"
                                    "end;"),
                     {{"SEQUENCIAL_PEDIDO", pedido}, {"DATA", DataServidor()}, {"SEQUENCIAL_MOTIVO_CANCELAMENTO", motivo.ToDouble()}});
    // Reached also when the card step answered false: the window closes with the order unchanged.
    Close();
}

bool TF_DigitacaoPedidoCancelamento::cancelaPagamentoCartao(const QString& ASequencialPedido)
{
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(ASequencialPedido.toDouble());
    Q_Pedido->Open();
    if (TextoCampo(*Q_Pedido, QStringLiteral("TIPO")) != QStringLiteral("CT")) return true;
    // A card kind outside the checkout cannot be voided from here: the order stays as it is.
    if (NumeroCampo(*Q_Pedido, QStringLiteral("TIPO_INTEGRACAO_API")) != 1) return false;
    // A card order without a link has nothing to undo at the acquirer, so the database cancel may
    // go on.
    if (TextoCampo(*Q_Pedido, QStringLiteral("ID_LINK")).trimmed().isEmpty()) return true;

    QString numeroPedido = TextoCampo(*Q_Pedido, QStringLiteral("ORDER_NUMBER_LINK")).trimmed();
    QString json;
    if (numeroPedido.isEmpty()) {
        // Without the acquirer's order number the void is addressed by the link's payment; an
        // answer other than "OK" gives none, and the void is skipped.
        QString r;
        try {
            r = CriaCheckout()->ConsultarPagamentoIDLink(ASequencialPedido, json);
        } catch (const Exception& e) {
            FalhaCielo("Erro cancelamento Cielo (ConsultarPagamentoIDLink) ", e.Message());
        }
        if (r == QStringLiteral("OK")) numeroPedido = TCieloCheckout::getCamposJsonString(json, QStringLiteral("orderNumber")).trimmed();
    }
    // The number only decides whether a void is sent; the call itself gets the order's key and
    // json.
    if (!numeroPedido.isEmpty()) {
        const QString r = CriaCheckout()->CancelarTransacao(ASequencialPedido, json);
        if (r != QStringLiteral("OK")) FalhaCielo("Erro cancelamento Cielo (CancelarTransacao) ", r);
    }
    // Runs after the void was accepted or skipped. A refusal here also throws before the database
    // cancel.
    const QString r = CriaCheckout()->ExcluirLinkPagamento(ASequencialPedido, json);
    if (r != QStringLiteral("OK")) FalhaCielo("Erro cancelamento Cielo(ExcluirLinkPagamento) ", r);
    return true;
}
