// Cancelling NF-e on the native screen: the run over the selection, the electronic
// cancellation through the component's event (kept only when SEFAZ says the invoice is
// cancelled), the paper invoice's database-only cancellation, the database's
// cancellation call and the marking of a cancelled invoice.
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/common/U_CancelamentoNFe.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "platform/ui/StdCtrls.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QFile>
#include <memory>

namespace {

// A single invoice refused: its warning, and the run goes on with the next one.
void RecusaCancelamentoNativo(const QString& texto) { MessageDlg(texto, mtWarning, mbOK); }

} // namespace

// Builds the two queries the cancellation steps share, so it has to run before any invoice is
// cancelled: CancelarNFe, cancelarNotaImpressa and the database steps use both pointers without
// testing them.
void TF_eDoc_Nativo::criarConsultasCancelamento()
{
    Q_cancelamento = NovaConsultaNomeada(this, QStringLiteral("Q_cancelamento"));
    // NVL keeps a cancellation date already stored and otherwise takes the database clock. The
    // outer join on ESTADO keeps the invoice when the company's UF has no row there, with
    // FUSO_HORARIO null; the join on EMPRESA is a plain one, so an invoice without its company row
    // comes back empty and is refused.
    for (const char* l : {"SELECT T.CHAVE_ACESSO, T.ID_NOTA_FISCAL, T.NUMERO_DOCUMENTO, T.SERIE, T.SITUACAO, T.JUSTIFICATIVA_CANCELAMENTO,",
                          "       T.DATA_EMISSAO, NVL(T.DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_NFE, T.NUMERO_PROTOCOLO, ES.FUSO_HORARIO",
                          "  FROM NORVA_NFE.NOTA_FISCAL T, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES",
                          " WHERE T.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                          "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
                          "   AND ES.UF(+) = E.UF"})
        Q_cancelamento->SQL.Add(QString::fromLatin1(l));
    Q_MDFeVinculado = NovaConsultaNomeada(this, QStringLiteral("Q_MDFeVinculado"));
    PreparaConsultaMDFeVinculado(*Q_MDFeVinculado);
}

// ---------------------------------------------------------------- the run

void TF_eDoc_Nativo::gerenciaCancelamento(TQuery* selecao, int imprime)
{
    // The sales parameters must be open before the dialog is built, since it receives
    // Q_ParametrosVendas, and cancelarNFeSelecionadas later reads UTILIZA_NFE from the same query.
    AbreParametrosEmpresa(Q_Parametros->FieldByName(QStringLiteral("codigo_empresa")).AsVariant());
    // The dialog lives through the run; when it goes it reports once more, unconfirmed.
    TF_eDocNFeCancelamento dialogo(this, selecao, Q_ParametrosVendas, TabSheetRomaneio->TabVisible(),
                                   [this](TObject* sender) { InformacoesDoCancelamento(sender); });
    dialogo.imprime = imprime;
    dialogo.MemoJustificativaCancelamento->Clear();
    dialogo.ShowModal();
    // Copied while the dialog still exists: its last, unconfirmed report comes when this method
    // ends, so a caller that needs the answer afterwards, as cancelarImpressao does, reads this
    // copy. The run on the next line sits inside the dialog's lifetime for the same reason,
    // because it tests the context's own flag.
    vCancelamentoConfirmado = contextoCancelamento.cancelamento_nota;
    cancelarNFeSelecionadas(selecao);
}

// Callback handed to the dialog by gerenciaCancelamento. It passes the typed justification and the
// user's choices on to dadosCancelamento; a sender of another type is ignored.
void TF_eDoc_Nativo::InformacoesDoCancelamento(TObject* sender)
{
    auto* dialogo = dynamic_cast<TF_eDocNFeCancelamento*>(sender);
    if (!dialogo) return;
    dadosCancelamento(dialogo->MemoJustificativaCancelamento->Text(), dialogo->vMotivoCancelamento, dialogo->vReimprime,
                      dialogo->vRecepcaoFisica, dialogo->vPedidoDestino, dialogo->vCancelar, dialogo->vVariosDocumentosComLeitor);
}

// Walks the selection and sends each invoice down the electronic or the paper path. A refused
// invoice only returns, so the loop goes on; an exception leaves the loop and also skips the
// marking at the end, which cancelarImpressao then does in its handlers.
void TF_eDoc_Nativo::cancelarNFeSelecionadas(TQuery* selecao)
{
    if (!contextoCancelamento.cancelamento_nota) return;
    // One company setting decides for the whole run: any value but 0 means the electronic path, so
    // a selection is never split between the two.
    const bool eletronica = NumeroCampo(*Q_ParametrosVendas, QStringLiteral("UTILIZA_NFE")) != 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
        // An invoice with devolution occurrences was named by the selection check and
        // stays out of the cancellation.
        if (VerificaBO(int32_t(id))) continue;
        if (eletronica)
            CancelarNFe(id);
        else
            cancelarNotaImpressa(id);
    }
    marcarSelecionados(selecao);
}

// Tells whether the invoice's order has an item in a devolution occurrence. The two tables meet on
// SEQUENCIAL_PEDIDO, and ROWNUM = 1 stops at the first match because only existence matters.
bool TF_eDoc_Nativo::VerificaBO(int32_t AID_NFe)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_VerificaBO"));
    ReabreConsulta(q,
                   QStringLiteral("SELECT 1 FROM NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B"
                                  " WHERE N.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND N.ID_NOTA_FISCAL = :ID_NFe AND ROWNUM = 1"),
                   {{"ID_NFe", Variant(AID_NFe)}});
    return !q.IsEmpty();
}

// Leaves Q_MDFeVinculado on the row it found, from which CancelarNFe takes DESCRICAO_SITUACAO for
// its warning; read that field before the next check.
bool TF_eDoc_Nativo::verificaMDFeVinculado(double id_cte, double id_nota_fiscal)
{
    return VerificaMDFeVinculado(*Q_MDFeVinculado, id_cte, id_nota_fiscal);
}

// ---------------------------------------------------------------- electronic invoice

void TF_eDoc_Nativo::CancelarNFe(double id_nota_fiscal)
{
    // Read again for each invoice, so the situation tested is the one now in the database and not
    // the one on the grid. The key, protocol, time zone and cancellation date used further down
    // come from this same row.
    ReabreConsulta(*Q_cancelamento, {{"ID_NOTA_FISCAL", Variant(id_nota_fiscal)}});
    if (Q_cancelamento->IsEmpty() || Q_cancelamento->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A")) {
        RecusaCancelamentoNativo(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"));
        return;
    }
    // The search goes by invoice here, so the CT-e id is passed as 0.
    if (verificaMDFeVinculado(0, id_nota_fiscal)) {
        RecusaCancelamentoNativo(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"")
                                 + Q_MDFeVinculado->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() + QStringLiteral("\"!"));
        return;
    }
    // The invoice waits in processing from here: a cancellation that does not reach its end
    // leaves it to the resolve.
    setarNFeEmProcessamento(id_nota_fiscal);
    if (!contextoCancelamento.cancelamento_nota) return;
    const QString chave = Q_cancelamento->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    TDatabase& banco = Q_cancelamento->Database();
    // Declared outside the try so that the handlers can reach it. It stays null until the
    // transaction begins, which is why they test it before rolling back.
    std::unique_ptr<TOwnTransaction> tx;
    try {
        exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
        tx = std::make_unique<TOwnTransaction>(banco);
        // The database cancellation goes first and stays uncommitted: if the database refuses, the
        // exception comes before anything is sent to SEFAZ. It also settles the justification that
        // the event carries, so it cannot move below the event.
        registrarCancelamentoNFe(int32_t(id_nota_fiscal), Q_cancelamento->FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString respostaEvento = spdNFe->CancelarNFeEvento(
            chave, Q_cancelamento->FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString(), contextoCancelamento.justificativa,
            FormataDataHoraEvento(fDataServidor().ToQDateTime(), QString()), 1,
            Q_cancelamento->FieldByName(QStringLiteral("FUSO_HORARIO")).AsString(), QStringLiteral("1"));
        TRetornoManager evento;
        LeRetornoEvento(respostaEvento, evento);
        // Takes over the list the reader left in evento.XML, so it is released on every way out;
        // the field is cleared to leave no second pointer to it.
        std::unique_ptr<QStringList> xmlEvento(evento.XML);
        evento.XML = nullptr;
        // The invoice's situation decides what happens next, not the event's reply alone. The
        // reply goes along as the fallback for a consultation that fails.
        const TRetornoManager situacao = consultarSituacaoCancelamento(chave, respostaEvento, id_nota_fiscal);
        const QString xml = lerXmlCancelamentoNFe(chave);
        // Any letter but C takes back the database cancellation and logs the reason given in the
        // event's reply. No exception is raised, so the run continues with the next invoice.
        if (situacao.situacao != QStringLiteral("C")) {
            tx->Rollback();
            exibirLog(QString(), clRed);
            exibirLog(evento.descricaoRetorno, clRed);
            return;
        }
        // Committed before the marking, which works in a transaction of its own. From here a
        // failure in the marking no longer takes back the registered cancellation.
        tx->Commit();
        // The marking runs the database's cancellation once more, as it does for an
        // invoice the consultation finds cancelled.
        setarSituacaoNFeCancelada(id_nota_fiscal, situacao.protocoloCancelamento, situacao.dataCancelamento, xml);
        cancelarFaturamentoSupplierPay(id_nota_fiscal);
        exibirLog(QString(), clGreen);
        exibirLog(situacao.descricaoRetorno, clGreen);
    } catch (const EAbort&) {
        // An abort is passed on without a dialog, after the rollback.
        if (tx) tx->Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString causa = ExceptionText(e);
        reabrirParametrosVendasCancelamento();
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                                  "\"Progresso\" !"),
                   mtError, mbOK);
        if (tx) tx->Rollback();
        // Ends the whole run, not just this invoice: the exception leaves the loop in
        // cancelarNFeSelecionadas, and cancelarImpressao writes its text in red to the progress
        // log that the dialog points the user to.
        throw Exception(causa);
    }
}

// After a failed cancellation the sales parameters are open again for the next one; a
// failure here never hides the cancellation's own error.
void TF_eDoc_Nativo::reabrirParametrosVendasCancelamento()
{
    // Nothing to do while the sales parameters are open, and nothing possible while Q_Parametros
    // is closed, since the company code comes from it.
    if (Q_ParametrosVendas->Active() || !Q_Parametros->Active()) return;
    try {
        AbreParametrosEmpresa(Q_Parametros->FieldByName(QStringLiteral("codigo_empresa")).AsVariant());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clBlack);
    }
}

// Asks SEFAZ for the invoice's situation and, if that fails, builds the answer from the event's
// reply. A result whose situation is not C makes CancelarNFe roll back.
TRetornoManager TF_eDoc_Nativo::consultarSituacaoCancelamento(const QString& chave, const QString& respostaEvento, double id)
{
    TRetornoManager situacao;
    try {
        TRetornoManager lido;
        LeRetornoConsultaSituacao(spdNFe->ConsultarNF(chave), lido);
        std::unique_ptr<QStringList> xml(lido.XML);
        lido.XML = nullptr;
        // A reply without a key gets the one that was asked for, so montarRetornoDocumento still
        // works on the right invoice.
        if (lido.chaveAcesso.isEmpty()) lido.chaveAcesso = chave;
        montarRetornoDocumento(lido, situacao, id);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // SEFAZ registered the event even though the consultation did not answer.
        if (!respostaEvento.contains(QStringLiteral("135"))) return situacao;
        // The search is narrowed to the infEvento block because the envelope around it has a cStat
        // of its own, which would otherwise be found first.
        const int inicio = respostaEvento.indexOf(QStringLiteral("<infEvento"));
        const int fim = respostaEvento.indexOf(QStringLiteral("</infEvento>"), inicio < 0 ? 0 : inicio);
        // The 12 is the length of the closing tag, so the cut includes it: with the block starting
        // at 40 and the closing tag at 300, mid takes 272 characters, up to position 311. Without
        // an opening tag the whole reply is searched; without a closing one, everything from the
        // opening tag on.
        const QString infEvento = inicio < 0 ? respostaEvento : respostaEvento.mid(inicio, fim < 0 ? -1 : fim - inicio + 12);
        situacao.protocoloCancelamento = ExtraiValorTag(infEvento, QStringLiteral("<nProt"), QStringLiteral("</nProt"));
        // A missing or non-numeric cStat becomes 0 through toInt before it is converted to a
        // situation letter.
        situacao.situacao = ConverteCStatSituacao(ExtraiValorTag(infEvento, QStringLiteral("<cStat"), QStringLiteral("</cStat")).toInt());
        situacao.descricaoSituacao = ExtraiValorTag(infEvento, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
        situacao.dataCancelamento = ConverteDataHoraSefaz(ExtraiValorTag(infEvento, QStringLiteral("<dhRegEvento"), QStringLiteral("</dhRegEvento")));
    }
    return situacao;
}

// Looks in the component's recipient directory for a file named after the key. One that is missing
// or cannot be opened gives a null string instead of an error, so its absence does not stop the
// cancellation.
QString TF_eDoc_Nativo::lerXmlCancelamentoNFe(const QString& chave) const
{
    QFile f(spdNFe->GetDiretorioXmlDestinatario() + chave + QStringLiteral("-caneve.xml"));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// ---------------------------------------------------------------- paper invoice

void TF_eDoc_Nativo::cancelarNotaImpressa(double id_nota_fiscal)
{
    ReabreConsulta(*Q_cancelamento, {{"ID_NOTA_FISCAL", Variant(id_nota_fiscal)}});
    // A is also the letter setarSituacaoNotaImpressa writes after a paper print, so the same test
    // serves here although the warning speaks of "Impressa".
    if (Q_cancelamento->IsEmpty() || Q_cancelamento->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A")) {
        RecusaCancelamentoNativo(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"));
        return;
    }
    if (!contextoCancelamento.cancelamento_nota) return;
    // Only the database call runs inside this transaction; the paper path sends no event and asks
    // SEFAZ nothing.
    TOwnTransaction tx(Q_cancelamento->Database());
    try {
        registrarCancelamentoNFe(int32_t(id_nota_fiscal), Q_cancelamento->FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        tx.Commit();
    } catch (const EAbort&) {
        tx.Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString causa = ExceptionText(e);
        // With country code 5860 only the dialog is left out; the rollback and the exception that
        // ends the run happen all the same.
        if (LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).ToString() != QStringLiteral("5860"))
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo "
                                      "\"Progresso\" !"),
                       mtError, mbOK);
        tx.Rollback();
        throw Exception(causa);
    }
}

// ---------------------------------------------------------------- database steps

void TF_eDoc_Nativo::registrarCancelamentoNFe(int32_t id_nota_fiscal, const TDateTime& dataCancelamento)
{
    // Q_cancelamento may be closed or on another invoice when this is called, and its stored
    // justification counts only if the row belongs to this one. Otherwise an empty value is
    // passed.
    const bool atual = Q_cancelamento->Active() && !Q_cancelamento->IsEmpty()
                       && Q_cancelamento->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == id_nota_fiscal;
    const Variant guardada = atual ? Q_cancelamento->FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsVariant() : Variant();
    // The event sends the same justification the database recorded.
    contextoCancelamento.justificativa = JustificativaCancelamentoNFe(contextoCancelamento.justificativa, guardada);
    TQuery* linha = Q_NFeSelecionada;
    const bool temLinha = linha->Active() && !linha->IsEmpty();
    // Reads a column of the current row of Q_NFeSelecionada, giving an empty value when there is
    // no row or the selection lacks that column. Nothing here matches that row to id_nota_fiscal,
    // so callers must have it on the right invoice.
    auto daLinha = [&](const char* coluna) {
        TField* f = temLinha ? linha->FindField(QString::fromLatin1(coluna)) : nullptr;
        return f ? f->AsVariant() : Variant();
    };
    ExecutaCancelamentoNFeBanco(id_nota_fiscal, dataCancelamento, contextoCancelamento.justificativa, contextoCancelamento,
                                daLinha("id_recepcao_produto"), daLinha("sequencial_pedido_destino"));
}

void TF_eDoc_Nativo::setarSituacaoNFeCancelada(double id_nota_fiscal, const QString& protocoloCancelamento, const QString& dataCancelamento,
                                               const QString& xmlDestinatario)
{
    // Keeps the row CancelarNFe left open and reads again only for another invoice, because the
    // database call below needs its date and stored justification.
    if (!Q_cancelamento->Active() || Q_cancelamento->IsEmpty()
        || Q_cancelamento->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() != id_nota_fiscal)
        ReabreConsulta(*Q_cancelamento, {{"ID_NOTA_FISCAL", Variant(id_nota_fiscal)}});
    TQuery q(kDataBase);
    PreparaMarcacaoNFeCancelada(q, id_nota_fiscal, protocoloCancelamento, dataCancelamento, xmlDestinatario);
    // The database cancellation and the marking share one transaction, so neither stays without
    // the other. When the invoice has no row in Q_cancelamento, the marking runs alone.
    EmTransacaoEdoc(q.Database(), [&] {
        if (!Q_cancelamento->IsEmpty())
            registrarCancelamentoNFe(int32_t(id_nota_fiscal), Q_cancelamento->FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
        q.ExecSQL();
    });
}
