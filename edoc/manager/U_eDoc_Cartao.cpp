// Card payments through the acquirer's checkout on the manager screen: before a load list's
// invoices are sent, each card-paid one has its pre-authorisation consulted and checked
// (validity, status, amount); after sending or resolving, the transaction of each authorised
// card-paid invoice is captured. Every failure concerns its invoice only.
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "services/integrations/U_CieloCheckout.h"
#include "shell/U_Erro.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// The card-paid invoices of the selection (key 1) in one situation: typed ones before a
// send, authorised ones for the capture.
const QStringList kSqlVendasCartao{
    QStringLiteral("SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, P.SEQUENCIAL_PEDIDO,"),
    QStringLiteral("       EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL"),
    QStringLiteral("  FROM NORVA.CLAUSULA_IN CI, NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO P,"),
    QStringLiteral("       NORVA_FIN.ESPECIE_COBRANCA EC, NORVA_FIN.CLIENTE C"),
    QStringLiteral(" WHERE CI.CHAVE = 1 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NF.SITUACAO = :SITUACAO"),
    QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
    QStringLiteral(" ORDER BY NF.ID_NOTA_FISCAL"),
};

// Rows with operation 'F' of one order, newest first; the id breaks ties between rows of the same
// date. The check below reads only the first row, so this order decides which authorisation
// counts. In DESCRICAO_STATUS every status outside 1 to 7, null included, reads 'Chargeback'.
const QStringList kSqlHistoricoTransacaoCartao{
    QStringLiteral("SELECT H.ID_HISTORICO_TRANSACAO_CARTAO, H.SEQUENCIAL_PEDIDO, H.OPERACAO, H.DATA, H.VIGENCIA_AUTORIZACAO, H.VALOR, H.STATUS,"),
    QStringLiteral("       DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado', 6, 'Não Finalizado',"),
    QStringLiteral("              7, 'Autorizado', 'Chargeback') DESCRICAO_STATUS,"),
    QStringLiteral("       H.LINK_PREAUTORIZACAO, H.MOTIVO, H.BANDEIRA, H.CODIGO_AUTORIZACAO, H.DATA_EVENTO"),
    QStringLiteral("  FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H"),
    QStringLiteral(" WHERE H.SEQUENCIAL_PEDIDO = :sequencial_pedido AND H.OPERACAO = 'F'"),
    QStringLiteral(" ORDER BY H.DATA DESC, H.ID_HISTORICO_TRANSACAO_CARTAO DESC"),
};

// Key 1 is the list that kSqlVendasCartao joins to, so a deleted number is no longer found there
// by the next run of that query.
const QString kSqlTiraDaSelecaoCartao = QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = :NUMERO");

// Format 'f' with no decimals keeps every digit of the order number: 1234567 gives "1234567",
// while Qt's default number format would give "1.23457e+06".
QString cartaoPedido(const TQuery& q) { return QString::number(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(), 'f', 0); }

// The refusal of one pre-authorisation, or empty when it holds.
QString cartaoRecusaPreAutorizacao(const TQuery& historico, const QString& pedido, double valorNota)
{
    // Only the reference is taken here; its value is read after the empty and null tests have
    // passed. The comparison is strict, so a validity equal to the server's date still holds.
    const TField& vigencia = historico.FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    // An order without a pre-authorisation row has no validity: it counts as expired.
    if (historico.IsEmpty() || vigencia.IsNull() || DataServidor().value > vigencia.AsDateTime().value)
        return QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" expirou!");
    // Reads the newest row, on which the caller has placed the query.
    const int status = historico.FieldByName(QStringLiteral("STATUS")).AsInteger();
    // Paid (2) and authorised (7) pass. Any other status is refused with its description, so 3
    // ends in "está com status (Negado)".
    if (status != 2 && status != 7)
        return QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" está com status (")
               + historico.FieldByName(QStringLiteral("DESCRICAO_STATUS")).AsString() + QStringLiteral(")");
    // Both amounts are rounded to whole cents before the test, so floating-point noise cannot
    // refuse an equal amount: 100.10 against 100.10 compares 10010 with 10010 and passes, while
    // 100.11 gives 10011 and is refused.
    const double autorizado = historico.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // Compared in cents: the amounts are money.
    if (std::llround(valorNota * 100) > std::llround(autorizado * 100))
        return QStringLiteral("O Valor da Nota Fiscal (") + FormatFloat(QStringLiteral("#,##0.00"), valorNota)
               + QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") + FormatFloat(QStringLiteral("#,##0.00"), autorizado)
               + QStringLiteral(")");
    return QString();
}

}  // namespace

// Must run before the two methods below, which use both queries and the checkout factory without
// testing them.
void TF_eDoc::CriaConsultasCartao()
{
    Q_VendasCartao = NovaConsultaNomeada(this, QStringLiteral("Q_VendasCartao"), kSqlVendasCartao);
    Q_HistoricoTransacaoCartao = NovaConsultaNomeada(this, QStringLiteral("Q_HistoricoTransacaoCartao"), kSqlHistoricoTransacaoCartao);
    // Each run calls this factory at most once, and only when it has found a card sale; the run
    // holds the checkout in a unique_ptr and frees it on leaving, also when an exception passes
    // through.
    CriaCheckoutCartao = [](TComponent* owner) { return std::make_unique<TCieloCheckout>(owner); };
}

// The outcome is left in the IN-clause table: a refused invoice loses its number under key 1, and
// the others keep theirs. The method returns nothing, so what is sent afterwards must be read from
// that key.
void TF_eDoc::validarPagamentosCartao()
{
    ReabreConsulta(*Q_VendasCartao, {{"SITUACAO", Variant(QStringLiteral("D"))}});
    if (Q_VendasCartao->IsEmpty()) return;
    std::unique_ptr<TCieloCheckout> checkout = CriaCheckoutCartao(this);
    // Refused ids are collected first and deleted after the loop, so the selection is not changed
    // while the query built on it is still being walked.
    std::vector<double> recusadas;
    for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
        const double id = Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const QString pedido = cartaoPedido(*Q_VendasCartao);
        // Declared outside the try because both the check and the catch below fill it; empty after
        // both means the invoice stays in the lot.
        QString recusa;
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...") + Q_VendasCartao->FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                      clBlack);
            QString json;
            // Any answer but "OK" is itself the error text. It is thrown so that it takes the same
            // path as a real exception and becomes the refusal of this invoice.
            const QString resultado = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
            if (resultado != QStringLiteral("OK")) throw Exception(resultado);
            // Opened after the consultation has answered "OK" and again for each order, so the
            // check never reads the rows of the previous one.
            ReabreConsulta(*Q_HistoricoTransacaoCartao, {{"sequencial_pedido", Q_VendasCartao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsVariant()}});
            Q_HistoricoTransacaoCartao->First();
            recusa = cartaoRecusaPreAutorizacao(*Q_HistoricoTransacaoCartao, pedido, Q_VendasCartao->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
        } catch (const EAbort&) {
            // An abort ends the whole run. It leaves before the deletion loop, so even the
            // invoices already refused are still under key 1.
            throw;
        } catch (const std::exception& e) {
            // A consultation that fails counts as a refusal: without a confirmed pre-authorisation
            // the invoice does not go out with this lot.
            recusa = TraduzMensagemErro(ExceptionText(e));
        }
        if (recusa.isEmpty()) continue;
        exibirLog(recusa, clRed);
        recusadas.push_back(id);
    }
    // A typed invoice whose card payment does not hold stays typed and out of this lot.
    for (double id : recusadas) {
        TQuery q(kDataBase);
        q.SQL.Text(kSqlTiraDaSelecaoCartao);
        q.ParamByName(QStringLiteral("NUMERO")).AsFloat(id);
        ExecSQLOwnTransaction(q);
    }
}

// Walks the same query as the validation, now for situation 'A', and reads what is under key 1 at
// the moment of the call. The amount is not checked again here.
void TF_eDoc::capturarTransacoesCartao()
{
    ReabreConsulta(*Q_VendasCartao, {{"SITUACAO", Variant(QStringLiteral("A"))}});
    if (Q_VendasCartao->IsEmpty()) return;
    std::unique_ptr<TCieloCheckout> checkout = CriaCheckoutCartao(this);
    for (Q_VendasCartao->First(); !Q_VendasCartao->Eof(); Q_VendasCartao->Next()) {
        try {
            exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...")
                          + Q_VendasCartao->FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                      clBlack);
            QString json;
            // As in the validation, an answer other than "OK" is thrown to reach the catch below,
            // which logs it and lets the loop go on to the next invoice.
            const QString resultado = checkout->CapturarTransacao(cartaoPedido(*Q_VendasCartao), json);
            if (resultado != QStringLiteral("OK")) throw Exception(resultado);
            exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), clGreen);
        } catch (const EAbort&) {
            // An abort stops the loop at once: the current invoice keeps its situation and the
            // ones after it are not tried.
            throw;
        } catch (const std::exception& e) {
            // An authorised invoice without its capture goes back to processing, so that
            // resolving it tries the capture again.
            setarSituacaoNFeProcessamento(Q_VendasCartao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
            exibirLog(TraduzMensagemErro(ExceptionText(e)), clRed);
        }
    }
}
