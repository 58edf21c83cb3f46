// What pays a purchase invoice besides new titles: the settled advances of its purchase
// orders tied to it, the receivables offset against it, and the refund its advances leave
// when they exceed what it needs.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace FS = NotaEntradaFinanceiroSQL;

// Walks the purchase orders in their query's order and ties at most one advance per order to the
// invoice. The covered amount is queried again on each pass because the previous pass may have
// linked a title. With valorNota at 1000, a covered total of 600 still admits the next order,
// while 1000 admits none; the loop then runs on without linking.
void TF_Nota_Entrada_Detalhe_Novo::VinculaAdiantamentosOrdemCompra(TQuery& adiantamentos, TQuery& ordens, double valorNota, double sequencialNotaEntrada)
{
    // A closed order list means nothing to link, and the advances keep their current filter and
    // position.
    if (!ordens.Active()) return;
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
        // What the advances already cover.
        const double vinculado =
            NumeroCampo(*Consulta(FS::ValorVinculado(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}}), QStringLiteral("VALOR_PAGO"));
        // An uncovered invoice takes its order's advance.
        if (vinculado < valorNota) {
            const QString ano = ordens.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).AsString();
            const QString numero = ordens.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString();
            // Both values go into the filter unquoted, so it relies on each being a non-empty
            // number.
            adiantamentos.Filter(QStringLiteral("ano_ordem_compra = ") + ano + QStringLiteral(" and numero_ordem_compra = ") + numero);
            adiantamentos.Filtered(true);
            // Just the first advance matching the order is considered; further rows for the same
            // order are not linked here.
            adiantamentos.First();
            // An advance with no data_baixa is not settled yet, so it is passed over without a
            // message.
            if (!adiantamentos.IsEmpty() && !adiantamentos.FieldByName(QStringLiteral("data_baixa")).IsNull()) {
                // This key serves both the link and the query after it, which must run second so
                // that the amount shown to the user reflects the new link.
                const Variant titulo = adiantamentos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
                // The advance linked.
                ExecutaTransacao(FS::VinculaAdiantamento(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}, {"SEQUENCIAL_TITULO_PAGAR", titulo}});
                // What it covers.
                const double usado = NumeroCampo(*Consulta(FS::ValorUsadoAdiantamento(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)},
                                                                                         {"SEQUENCIAL_TITULO_PAGAR", titulo}}),
                                                 QStringLiteral("VALOR_PAGO"));
                // The user told.
                MessageDlg(QStringLiteral("Atenção! Adiantamento gerado a partir da Ordem de Compra ") + ano + QStringLiteral("/") + numero +
                               QStringLiteral(" incluído automaticamente.") + QLatin1Char('\r') + QStringLiteral("Título: ") +
                               adiantamentos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral(" Valor Compensado: ") +
                               FormatFloat(QStringLiteral("0.00"), usado),
                           mtInformation, mbOK);
            }
        }
        // The advances' list again, unfiltered.
        adiantamentos.Filtered(false);
        // Reached for skipped orders too. Clearing the filter and reopening gives the next order
        // the full, freshly read list, and leaves the dataset open and unfiltered for the caller.
        adiantamentos.Filter(QString());
        adiantamentos.Close();
        adiantamentos.Open();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::AbreTitulosCompensados()
{
    AbreComChave(Q_Titulo_Compensacao);
}

// V_Ressarcimento_Automatico picks the behaviour: "N" leaves the invoice untouched, "P" may ask
// first, and other values take the balance without asking.
void TF_Nota_Entrada_Detalhe_Novo::VerificaRessarcimento()
{
    if (V_Ressarcimento_Automatico == QLatin1String("N")) return;
    // The refunds to offset.
    double valor = 0;
    // Closing first forces the query to run again, so the balance is not taken from rows read
    // earlier.
    Qr_Ressarcimento.Close();
    Qr_Ressarcimento.Open();
    // Their balance, whole or up to the invoice's value.
    if (!Qr_Ressarcimento.IsEmpty()) {
        valor = NumeroCampo(Qr_Ressarcimento, QStringLiteral("TOTAL_SALDO_COMPENSAR"));
        // The question comes up just while the invoice holds no refund. Once one is recorded, a
        // later call replaces it with the current balance without asking.
        if (V_Ressarcimento_Automatico == QLatin1String("P") && Campo("VALOR_RESSARCIMENTO").AsFloat() == 0) {
            const QString f = QStringLiteral("#,###,##0.00");
            const QString pergunta =
                QStringLiteral("O(s) adiantamentos(s) selecionados(s) de (R$ ") +
                FormatFloat(f, NumeroCampo(Qr_Ressarcimento, QStringLiteral("SALDO_ADIANTAMENTO"))) + QStringLiteral(") ultrapassam o Valor do Acerto (R$ ") +
                FormatFloat(f, Campo("VALOR_TOTAL").AsFloat()) + QStringLiteral("), restando um Saldo a Compensar de (R$ ") + FormatFloat(f, valor) +
                QStringLiteral(").  Deseja gerar um ressarcimento neste valor?");
            // Any answer but Yes, including dismissing the dialog, records zero, so the next call
            // with a balance asks again.
            if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) valor = 0;
        }
    }
    // Written on the invoice.
    if (!Editando()) MainTable->Edit();
    // The field is written even when the query found nothing, which resets an earlier refund to
    // zero. The record is left in edit mode, not posted here.
    Campo("VALOR_RESSARCIMENTO").AsFloat(valor);
}
