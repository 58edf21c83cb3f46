/*
 * Walks the load lists and invoices a screen has selected and passes them one by one to the
 * trip-monitoring, SafeTrace and Supplier Pay services; it also prepares and previews the
 * commitment term. A walk opens one of the SQL constants, tests the state of the row in C++ where
 * the query leaves that open, calls the service and reports through the log callback: black for a
 * start, green for success, red for a failure. The selection comes from NORVA.CLAUSULA_IN and not
 * from arguments, so its rows must be there before a walk starts. For the term,
 * romaneiosTermoCompromisso gives the load lists, documentoTermoCompromisso the document model,
 * and imprimirTermoCompromisso takes both.
 */
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/common/U_IntegracoesCarga.h"

#include "edoc/common/U_ImprimeDocumento.h"
#include "platform/core/Application.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "services/integrations/U_MonitoramentoViagem.h"
#include "shell/U_Erro.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"

#include <memory>
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// The load lists of the selected invoices (key 1), a transhipped one under its master,
// with the carrier's monitoring flag, the counts of pending ('G' or none) and issued ('I')
// invoices, and the monitoring state.
const QStringList kSqlRomaneioEnvioXMLMonitoramento{
    QStringLiteral("SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,"),
    QStringLiteral("       R.POSSUI_ROMANEIO_TRANSBORDO,"),
    QStringLiteral("       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("           AND NVL(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"),
    QStringLiteral("       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("           AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
    QStringLiteral("       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI"),
    QStringLiteral("  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.TRANSPORTADORA T"),
    QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT DECODE(X.TRANSBORDO_CARGA, 1, X.SEQUENCIAL_ROMANEIO_MESTRE, X.SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("                                  FROM NORVA_VEN.ROMANEIO X, NORVA_MAT.NOTA_SAIDA NS, NORVA.CLAUSULA_IN CI"),
    QStringLiteral("                                 WHERE CI.CHAVE = 1 AND NS.ID_NOTA_FISCAL = CI.NUMERO"),
    QStringLiteral("                                   AND X.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = R.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO"),
};

// The load lists under key 14 of companies that integrate trips by layout 'T' or 'A'.
const QStringList kSqlRomaneioEnvioMonitoramentoViagem{
    QStringLiteral("SELECT NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM, R.SEQUENCIAL_ROMANEIO,"),
    QStringLiteral("       R.POSSUI_ROMANEIO_TRANSBORDO,"),
    QStringLiteral("       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("           AND NVL(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"),
    QStringLiteral("       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("           AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
    QStringLiteral("       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"),
    QStringLiteral("  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.PARAMETROS PV"),
    QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT DECODE(X.TRANSBORDO_CARGA, 1, X.SEQUENCIAL_ROMANEIO_MESTRE, X.SEQUENCIAL_ROMANEIO)"),
    QStringLiteral("                                  FROM NORVA_VEN.ROMANEIO X, NORVA.CLAUSULA_IN CI"),
    QStringLiteral("                                 WHERE CI.CHAVE = 14 AND X.SEQUENCIAL_ROMANEIO = CI.NUMERO)"),
    QStringLiteral("   AND PV.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND PV.UTILIZA_MONITORAMENTO_VIAGEM = 1"),
    QStringLiteral("   AND PV.LAYOUT_INTEGRACAO IN ('T', 'A')"),
    QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO"),
};

// The load lists of the selected issued invoices whose customer is active at SafeTrace.
const QStringList kSqlRomaneioXMLSafeTrace{
    QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE C, NORVA.CLAUSULA_IN CI"),
    QStringLiteral(" WHERE CI.CHAVE = 1 AND NS.ID_NOTA_FISCAL = CI.NUMERO AND NS.SITUACAO = 'I'"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND C.ATIVO_SAFE_TRACE = 1"),
    QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO"),
};

// The selected invoices of customers analysed by Supplier Pay (analysis form 2). With
// filtrarAutorizada 1 only those the service may bill: authorised ones, and FS-DA ones
// in 'P' too when the analysis type sends FS-DA invoices.
const QStringList kSqlSupplierPayClientes{
    QStringLiteral("SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO documento"),
    QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO PE, NORVA_FIN.CLIENTE C,"),
    QStringLiteral("       NORVA_FIN.TIPO_ANALISE_CREDITO TA"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)"),
    QStringLiteral("   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2"),
    QStringLiteral("   AND TA.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO"),
    QStringLiteral("   AND (:filtrarAutorizada = 0"),
    QStringLiteral("        OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5)"),
    QStringLiteral("        OR (NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0 AND NF.SITUACAO = 'A')"),
    QStringLiteral("        OR (NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1 AND NF.SITUACAO IN ('P', 'A')))"),
};

// A cancelled invoice whose Supplier Pay billing is not cancelled yet.
const QStringList kSqlSupplierNotaCancelamento{
    QStringLiteral("SELECT NF.ID_NOTA_FISCAL"),
    QStringLiteral("  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PEDIDO PE, NORVA_FIN.CLIENTE C"),
    QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal"),
    QStringLiteral("   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2"),
    QStringLiteral("   AND PE.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL"),
    QStringLiteral("   AND NF.DATA_CANCELAMENTO IS NOT NULL AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL"),
};

// The distinct load lists of the selected invoices.
const QStringList kSqlRomaneiosTermoCompromisso{
    QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA NS"),
    QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)"),
    QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"),
    QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO"),
};

// Format 'f' with 0 decimals writes the number out in full. The default format of QString::number
// keeps 6 significant digits, so 12345678 would come out as 1.23457e+07, which is no use in a
// message, in the cancel request or in the term's parameter.
QString integracoesRomaneio(const TQuery& q) { return QString::number(q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(), 'f', 0); }

// Shared by the walks that send and cancel trips. The query must still stand on the row that
// failed, since the load list number is read from it here.
void integracoesFalhaViagem(const TQuery& q, const std::exception& e, const IntegracoesCarga::TLogCarga& log)
{
    log(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + integracoesRomaneio(q) + QStringLiteral(". Erro: ")
            + ExceptionText(e),
        clRed);
}

// Opens a query that has no bind variables, because Open follows at once; a statement with a
// parameter needs its own opening, as in integracoesNotasSupplier. The caller owns the result, and
// the query closes with the unique_ptr.
std::unique_ptr<TQuery> integracoesAbre(const char* nome, const QStringList& sql)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->Name(QString::fromLatin1(nome));
    q->SQL.Assign(sql);
    q->Open();
    return q;
}

// One call of the Supplier Pay package for an invoice.
void integracoesSupplierPay(const char* procedimento, double id_nota_fiscal)
{
    // The procedure name is part of the block's text because a bind can carry a value but not a
    // name. The callers in this code pass fixed literals for it; the invoice goes in as a bind. An
    // error raised by the package leaves here as an exception, and each caller decides whether to
    // log it or raise it.
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("BEGIN NORVA_VEN.pkg_supplier_pay.") + QString::fromLatin1(procedimento) + QStringLiteral("(:p_id_nota_fiscal); END;"));
    q.ParamByName(QStringLiteral("p_id_nota_fiscal")).AsFloat(id_nota_fiscal);
    q.ExecSQL();
}

// With 0 the first branch of the OR is true and the state of the invoice does not matter. With 1
// the state decides: an invoice with FORMA_EMISSAO 5 in 'P' is returned only if its analysis type
// has SUPPLIER_ENVIO_NFE_FSDA 1, while one with a null FORMA_EMISSAO counts as 1 and has to be in
// 'A'.
std::unique_ptr<TQuery> integracoesNotasSupplier(int filtrarAutorizada)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->Name(QStringLiteral("Q_SupplierPayClientes"));
    q->SQL.Assign(kSqlSupplierPayClientes);
    q->ParamByName(QStringLiteral("filtrarAutorizada")).AsInteger(filtrarAutorizada);
    q->Open();
    return q;
}

// One Supplier Pay step over the authorised invoices: each failure is logged and the walk goes on.
void integracoesPassoSupplier(const char* procedimento, const QString& inicio, const QString& fim, const IntegracoesCarga::TLogCarga& log,
                              const IntegracoesCarga::TVoltaProcessamento& voltaProcessamento)
{
    // With no matching invoice the loop does not run and nothing is logged.
    auto q = integracoesNotasSupplier(1);
    for (q->First(); !q->Eof(); q->Next()) {
        // Read outside the try block so that the handler below can still name the invoice.
        const double id = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        try {
            // Logged before the call, so that a failure line appears under the document it belongs
            // to.
            log(inicio + q->FieldByName(QStringLiteral("documento")).AsString(), clBlack);
            integracoesSupplierPay(procedimento, id);
            log(fim, clGreen);
        } catch (const EAbort&) {
            // Caught ahead of std::exception so that an abort ends the whole walk instead of
            // becoming one more red line.
            throw;
        } catch (const std::exception& e) {
            // The callback may be empty, as it is for the boletos step, and calling an empty
            // std::function would throw. It runs before the message is logged, so an exception
            // from the callback itself leaves the walk and the service's message is not written.
            if (voltaProcessamento) voltaProcessamento(id);
            log(TraduzMensagemErro(ExceptionText(e)), clRed);
        }
    }
}

}  // namespace

namespace IntegracoesCarga {

// The query brings the load lists in any state and the loop picks those to send, which lets
// cancelarViagemMonitoramento use the same statement with other tests. If list 20 has
// TRANSBORDO_CARGA 1 and master 10, the row that comes back is 10. Several selected invoices of
// one load list still give a single row, because the selection is an IN subquery.
void enviarViagemMonitoramento(const Variant& codigoEmpresa, const TLogCarga& log)
{
    auto q = integracoesAbre("Q_RomaneioEnvioXMLMonitoramento", kSqlRomaneioEnvioXMLMonitoramento);
    for (q->First(); !q->Eof(); q->Next()) {
        // A load list without a carrier is skipped here: the outer join gives a null flag, which
        // NVL turns into 0. One invoice in 'G', or with no state at all, is enough to hold the
        // trip back. A null STATUS_MONITORAMENTO reads as 'P', so a load list that has no state
        // yet qualifies.
        if (q->FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0
            || q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString() != QStringLiteral("P"))
            continue;
        try {
            log(QStringLiteral(" "), clBlack);
            log(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + integracoesRomaneio(*q), clBlack);
            QString xml, retorno, mensagem;
            // Starts below the success test, so that a call which leaves the code untouched is
            // logged as an error and not as a sent trip.
            int codigo = -1;
            EnviaViagemRavex(xml, retorno, codigo, mensagem, true, q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(),
                             codigoEmpresa.ToDouble());
            // The service can fail in two ways: with a code of 0 or less and a message, handled
            // here, or with an exception, handled below. Either one costs only this load list, and
            // the walk continues.
            if (codigo <= 0) {
                log(QStringLiteral("Erro: ") + mensagem, clRed);
            } else {
                log(QStringLiteral("Envio do XML Concluído!"), clGreen);
                log(mensagem, clGreen);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            integracoesFalhaViagem(*q, e, log);
        }
    }
}

// Uses the rows of the sending query with the opposite aim: the trip is already at the service and
// no invoice justifies it any longer. The protocol needed to cancel it is a column of this query
// only; the statement for key 14 does not carry it.
void cancelarViagemMonitoramento(const Variant& codigoEmpresa, const TLogCarga& log)
{
    auto q = integracoesAbre("Q_RomaneioEnvioXMLMonitoramento", kSqlRomaneioEnvioXMLMonitoramento);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString status = q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        // Both counts must be 0. With two invoices cancelled the trip is cancelled too; with one
        // cancelled and one still in 'I' it stays, and so it does with one still in 'G'. A state
        // other than 'A' or 'M' means there is no trip to cancel here.
        if (q->FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0
            || (status != QStringLiteral("A") && status != QStringLiteral("M"))
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).AsInteger() > 0)
            continue;
        try {
            log(QString(), clBlack);
            log(QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."), clBlack);
            QString mensagem, retorno;
            int codigo = -1;
            CancelaViagemRavex(q->FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).AsInteger(), integracoesRomaneio(*q), QString(), mensagem,
                               true, codigo, retorno, codigoEmpresa.ToDouble());
            // The same reading of the code as when sending: above 0 is success, and the initial -1
            // counts as failure.
            if (codigo <= 0) {
                log(QStringLiteral("Erro: ") + mensagem, clRed);
            } else {
                log(QStringLiteral("Integração Viagem Cancelada! ") + mensagem, clGreen);
                log(mensagem, clGreen);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            integracoesFalhaViagem(*q, e, log);
        }
    }
}

// Drives the trip-monitoring form from code instead of calling a service function: the form is
// filled, its own handlers are run and the outcome is read back from its members. It depends on
// that form keeping vViagemFaturada and memoRetorno up to date.
void integrarMonitoramentoViagem(const Variant& codigoEmpresa, const TLogCarga& log)
{
    auto q = integracoesAbre("Q_RomaneioEnvioMonitoramentoViagem", kSqlRomaneioEnvioMonitoramentoViagem);
    // Written once for the whole walk and before the rows are tested, so it can appear even when
    // each load list is then skipped.
    if (!q->IsEmpty()) log(QStringLiteral("Iniciando Integração"), clBlack);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString status = q->FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString().trimmed();
        bool numerico = false;
        const double estado = status.toDouble(&numerico);
        if (q->FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1
            || q->FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0
            || !(status == QStringLiteral("P") || (numerico && estado == 0)))
            continue;
        try {
            log(QStringLiteral(" "), clBlack);
            // A new form for each load list keeps the result flag and the memo of one trip from
            // being read as those of the next.
            std::unique_ptr<TF_IntegracaoMonitoramentoViagens> form(new TF_IntegracaoMonitoramentoViagens(Application));
            form->vCodigoEmpresa = codigoEmpresa.ToInt();
            form->vSequencialRomaneio = q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
            // Nothing displays the form, so its show handler and then the handler of its send
            // button are called by hand. The company and load list are set before both.
            form->FormShow(form.get());
            form->btn_EnviaClick(form->btn_Envia);
            const QString retorno = form->memoRetorno->Lines().Text().trimmed();
            // The flag alone separates success from failure; the memo holds the text to show in
            // either case.
            if (form->vViagemFaturada) {
                log(QStringLiteral("Envio da Integração Concluída!"), clGreen);
                log(retorno, clGreen);
            } else {
                log(QStringLiteral("Erro: ") + retorno, clRed);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            log(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ") + integracoesRomaneio(*q)
                    + QStringLiteral(". Erro: ") + ExceptionText(e),
                clRed);
        }
    }
}

// No monitoring state is tested here, unlike the trip walks: a load list qualifies at each call as
// long as a selected invoice of it is in 'I' and the customer is active. DISTINCT gives one row to
// a load list with several such invoices.
void enviarXMLSafeTrace(const Variant& codigoEmpresa, const TLogCarga& log)
{
    auto q = integracoesAbre("Q_RomaneioXMLSafeTrace", kSqlRomaneioXMLSafeTrace);
    for (q->First(); !q->Eof(); q->Next()) {
        try {
            log(QStringLiteral(" "), clBlack);
            log(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + integracoesRomaneio(*q), clBlack);
            QString texto;
            // Returning without an exception is what counts as success; the text filled by the
            // call is not read here.
            EnviaRomaneioSafeTrace(texto, true, codigoEmpresa.ToDouble(), q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
            log(QStringLiteral("Envio do XML Concluído!"), clGreen);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // The client records and notifies its failures itself: nothing more is said here,
            // and the next load list follows.
        }
    }
}

// Passes 0 to the shared query, so invoices that are not authorised yet are checked as well. The
// try block encloses the whole loop, unlike in integracoesPassoSupplier: if the second of three
// invoices is refused, the third is not checked and the caller gets the exception.
void validarPreAutorizacoesSupplier(const TLogCarga& log)
{
    auto q = integracoesNotasSupplier(0);
    if (q->IsEmpty()) return;
    try {
        // Each invoice says its own: what is checked, then that it passed.
        for (q->First(); !q->Eof(); q->Next()) {
            log(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") + q->FieldByName(QStringLiteral("documento")).AsString(), clBlack);
            integracoesSupplierPay("revalidarpreautorizacao", q->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
            log(QString(), clGreen);
            log(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Raised again as an Exception whose text is already translated, so the caller can show it
        // as it is. The type of the first exception is lost here; only EAbort, handled above,
        // keeps its own.
        throw Exception(TraduzMensagemErro(ExceptionText(e)));
    }
}

// The wrapper only chooses the procedure and the two log texts. The callback is handed on so that
// the shared step can call it for each invoice that fails.
void enviarFaturamentoSupplier(const TLogCarga& log, const TVoltaProcessamento& voltaProcessamento)
{
    integracoesPassoSupplier("enviarfaturamento", QStringLiteral("Supplier Pay - Enviando Faturamento ..."),
                             QStringLiteral("Supplier Pay - Faturamento OK"), log, voltaProcessamento);
}

// The null callback makes the shared step skip the return to 'P', so a boleto that fails is only
// logged and the invoice keeps its state.
void solicitarBoletosSupplier(const TLogCarga& log)
{
    integracoesPassoSupplier("solicitarboletos", QStringLiteral("Supplier Pay - Solicitando Boletos ..."), QStringLiteral("Supplier Pay - Boletos Ok"),
                             log, nullptr);
}

// The query acts as the condition: it returns a row only for a cancelled invoice with a Supplier
// transaction code and no SUPPLIER_PAY_DATA_CANCELADA. Any other invoice returns quietly, without
// a log line, so calling this again once that date is filled does nothing.
void cancelarFaturamentoSupplier(double id_nota_fiscal, const TLogCarga& log, const TVoltaProcessamento& voltaProcessamento)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_SupplierNotaCancelamento"));
    q.SQL.Assign(kSqlSupplierNotaCancelamento);
    q.ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota_fiscal);
    q.Open();
    if (q.IsEmpty()) return;
    log(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), clBlack);
    // Commits only a transaction of its own: inside a caller's transaction the caller decides.
    EmTransacaoEdoc(q.Database(), [&] { integracoesSupplierPay("cancelarfaturamento", id_nota_fiscal); }, [&](const std::exception& e) {
        // The translated text is taken first, before the callback does any work of its own. The
        // throw then hands the failure to the caller, so that the Ok line below is not written for
        // it.
        const QString texto = TraduzMensagemErro(ExceptionText(e));
        if (voltaProcessamento) voltaProcessamento(id_nota_fiscal);
        throw Exception(texto);
    });
    log(QStringLiteral("Supplier Pay - Cancelamento Ok"), clGreen);
}

// Load lists 101 and 102 give "101", CR LF, "102". With no load list the result is an empty
// string, which imprimirTermoCompromisso takes as nothing to print.
QString romaneiosTermoCompromisso()
{
    auto q = integracoesAbre("Q_RomaneiosTermoCompromisso", kSqlRomaneiosTermoCompromisso);
    QStringList romaneios;
    for (q->First(); !q->Eof(); q->Next()) romaneios << integracoesRomaneio(*q);
    return romaneios.join(QStringLiteral("\r\n"));
}

void imprimirTermoCompromisso(double idDocumento, const QString& romaneios)
{
    if (romaneios.isEmpty()) return;
    // Created without an owner, so the unique_ptr alone frees the form when the function ends.
    auto form = std::make_unique<TF_ImprimeDocumento>(nullptr);
    const TF_ImprimeDocumento::TParametrosDocumento parametros{{QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(romaneios)}};
    // The term is previewed, as its preview button would show it.
    form->VisualizaDocumentoSemTela(parametros, form->B_Visualiza, idDocumento);
}

// A query that is already open is used as it stands and `empresa` is then not looked at, so a
// caller that keeps it open must have opened it for the right company.
double documentoTermoCompromisso(TQuery& parametrosVendas, const Variant& empresa)
{
    if (!parametrosVendas.Active()) ReabreConsulta(parametrosVendas, {{"CODIGO_EMPRESA", empresa}});
    // FindField gives a null pointer for a column the query does not have, where FieldByName would
    // raise. An absent column, an empty result and a null value therefore all end in the same
    // warning. The return below relies on Recusa not coming back, since the pointer may be null
    // when it is called.
    const TField* documento = parametrosVendas.FindField(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"));
    if (parametrosVendas.IsEmpty() || !documento || documento->IsNull())
        Recusa(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
                              "Faturamento. Verifique!"),
               mtWarning);
    return documento->AsFloat();
}

}  // namespace IntegracoesCarga
