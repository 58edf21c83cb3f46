// Cancelling NF-e (and NFS-e on their tab) through the manager server: the command and
// its selection checks, the reason dialog, the database cancellation kept only when a
// fresh consultation of the manager says the invoice is cancelled, and the recording of
// a cancellation.
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/common/U_CancelamentoNFe.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Erro.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// Abort raises EAbort, so nothing after a call to this function runs. cancelarNFe calls it before
// its transaction opens. The exception then leaves the loop of gerenciaCancelamento, and the
// invoices still waiting in the selection are not tried.
void AvisaCancelamento(const QString& texto)
{
    MessageDlg(texto, mtWarning, mbOK);
    Abort();
}

} // namespace

void TF_eDoc::CriaConsultasCancelamento()
{
    Q_cancelamento = NovaConsultaNomeada(this, QStringLiteral("Q_cancelamento"));
    // NVL gives an invoice that has no cancellation date yet the database's current date, so an
    // existing row always yields a date to hand to cancelarNFeBanco.
    for (const char* l : {"SELECT NF.CHAVE_ACESSO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO,",
                          "       NF.JUSTIFICATIVA_CANCELAMENTO, NF.DATA_EMISSAO, NVL(NF.DATA_CANCELAMENTO, SYSDATE) data_cancelamento_nfe",
                          "  FROM NORVA_NFE.NOTA_FISCAL NF",
                          " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"})
        Q_cancelamento->SQL.Add(QString::fromLatin1(l));
    Q_MDFeDocumentos = NovaConsultaNomeada(this, QStringLiteral("Q_MDFeDocumentos"));
    PreparaConsultaMDFeVinculado(*Q_MDFeDocumentos);
}

// cancelamento_nota is the answer the rest of the flow obeys: gerenciaCancelamento and cancelarNFe
// go no further while it is false. executaCancelamento clears only that flag and the justification
// before each command; the other values stay until this method is called again.
void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                                int sequencial_pedido_destino, bool cancelamento_nota, bool variosDocumentosComLeitor)
{
    FDadosCancelamento.justificativa = justificativa;
    FDadosCancelamento.motivo = motivo;
    FDadosCancelamento.reimprime = reimprime;
    FDadosCancelamento.id_recepcao_produto = id_recepcao_produto;
    FDadosCancelamento.sequencial_pedido_destino = sequencial_pedido_destino;
    FDadosCancelamento.cancelamento_nota = cancelamento_nota;
    FDadosCancelamento.variosDocumentosComLeitor = variosDocumentosComLeitor;
}

bool TF_eDoc::abaNFSeVisivel() const { return TabSheetNFSe->TabVisible() && TabSheetNFSe->Showing(); }

// One of the two ids is passed as 0: cancelarNFe sends (0, id) and cancelarCTe sends (id, 0). When
// the result is true the callers read DESCRICAO_SITUACAO from Q_MDFeDocumentos for their warning,
// so the query must still be open on the manifest's row.
bool TF_eDoc::verificaMDFeDocumento(double idCte, double idNota) { return VerificaMDFeVinculado(*Q_MDFeDocumentos, idCte, idNota); }

// ---------------------------------------------------------------- one invoice

void TF_eDoc::cancelarNFe(const QString& chave, double id)
{
    // The situation is read again by id because the selected row may be older than the database.
    // The same row later supplies the series, the number, the stored justification and the
    // cancellation date.
    ReabreConsulta(*Q_cancelamento, {{"ID_NOTA_FISCAL", Variant(id)}});
    if (Q_cancelamento->IsEmpty() || Q_cancelamento->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A"))
        AvisaCancelamento(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"));
    if (verificaMDFeDocumento(0, id))
        AvisaCancelamento(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"")
                          + Q_MDFeDocumentos->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() + QStringLiteral("\"!"));
    setarSituacaoNFeProcessamento(id);
    FDadosCancelamento.mensagem.clear();
    // gerenciaCancelamento already stops when the dialog was not confirmed; this test holds the
    // rule for a call that comes by another way.
    if (!FDadosCancelamento.cancelamento_nota) return;
    const bool nfse = abaNFSeVisivel();
    TDatabase& banco = Q_cancelamento->Database();
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    TOwnTransaction tx(banco);
    try {
        const Variant dataCancelamento = Q_cancelamento->FieldByName(QStringLiteral("data_cancelamento_nfe")).AsVariant();
        // The database side runs before the manager is asked, so a refusal by the database ends
        // the attempt with no request sent. It stays pending in the transaction until the reply is
        // known.
        cancelarNFeBanco(id, dataCancelamento);
        auto parametro = [this](const char* coluna) { return Q_Parametros->FieldByName(QString::fromLatin1(coluna)).AsString(); };
        TRetornoManager resultado;
        if (nfse) {
            // The id is a double; the mask "0" writes it as plain digits, so 12345678 goes out as
            // "12345678", without decimals or an exponent.
            const QStringList campos{CampoManager(QStringLiteral("NomeCidade"), parametro("CIDADE")),
                                     CampoManager(QStringLiteral("SerieRPS"), Q_cancelamento->FieldByName(QStringLiteral("SERIE")).AsString()),
                                     CampoManager(QStringLiteral("NumRPS"), Q_cancelamento->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()),
                                     CampoManager(QStringLiteral("IDIntegracao"), FormatFloat(QStringLiteral("0"), id)),
                                     CampoManager(QStringLiteral("CNPJ"), parametro("CNPJ")),
                                     CampoManager(QStringLiteral("Grupo"), parametro("EDOC_GRUPO"))};
            exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString retorno = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfse/cancela"), campos);
            validaException(retorno);
            validaRetornoCancelamento(retorno, chave, resultado, id);
            // On the NFS-e tab this replaces the situation brought by the consultation: getting
            // here without an exception counts as cancelled, so the test below takes the commit
            // branch. The protocol and date set here are not recorded, because
            // setarSituacaoNFeCancelada is called for NF-e only.
            resultado.situacao = QStringLiteral("C");
            resultado.protocoloCancelamento.clear();
            resultado.dataCancelamento = FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor());
            FDadosCancelamento.mensagem = QStringLiteral("Cancelamento de NFSe feito com sucesso!");
        } else {
            // Each value is a field of its own, encoded: a justification holding "&CNPJ="
            // stays text of the justification.
            const QStringList campos{CampoManager(QStringLiteral("ChaveNota"), chave),
                                     CampoManager(QStringLiteral("Justificativa"), FDadosCancelamento.justificativa),
                                     CampoManager(QStringLiteral("CNPJ"), parametro("CNPJ")),
                                     CampoManager(QStringLiteral("Grupo"), parametro("EDOC_GRUPO"))};
            exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString retorno = ManagerPost(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), campos);
            validaException(retorno);
            validaRetornoCancelamento(retorno, chave, resultado, id);
        }
        // Any situation other than "C", an empty one included, undoes the database cancellation.
        // No exception is raised, so the message is still logged and the loop in
        // gerenciaCancelamento moves on to the next invoice.
        if (resultado.situacao != QStringLiteral("C")) {
            tx.Rollback();
            exibirLog(QString(), clGreen);
        } else {
            tx.Commit();
            // The recording comes after the commit because it opens a transaction of its own. A
            // failure from here on does not take back the database cancellation already committed.
            if (!nfse) {
                setarSituacaoNFeCancelada(id, chave, resultado.protocoloCancelamento, resultado.dataCancelamento);
                // Only an invoice the manager confirms cancelled has its supplier billing cancelled.
                cancelarFaturamentoSupplier(id);
            }
            exibirLog(QString(), clGreen);
        }
        exibirLog(FDadosCancelamento.mensagem, clGreen);
        FDadosCancelamento.mensagem.clear();
    } catch (const EAbort&) {
        // EAbort is handled apart from other errors so that it skips the error dialog below; the
        // database work is undone and the abort continues up to executaCancelamento.
        tx.Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString causa = ExceptionText(e);
        // The company's setting picks the dialog. Nonzero sends the user to the progress field,
        // where executaCancelamento writes the cause in red once the exception arrives there; zero
        // puts the cause in the dialog itself.
        TQuery vendas(kDataBase);
        vendas.Name(QStringLiteral("Q_UtilizaNFe"));
        ReabreConsulta(vendas, QStringLiteral("SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                       {{"CODIGO_EMPRESA", Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()}});
        tx.Rollback();
        if (NumeroCampo(vendas, QStringLiteral("UTILIZA_NFE")) != 0)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                                      "\"Progresso\" !"),
                       mtError, mbOK);
        else
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") + causa, mtError, mbOK);
        // Raising again ends the loop over the selection. Invoices committed before this one stay
        // cancelled, since each has its own transaction.
        throw Exception(causa);
    }
}

// The manager's consultation, not the cancel reply, says whether the invoice is cancelled.
void TF_eDoc::validaRetornoCancelamento(const QString& retorno, const QString& chave_acesso, TRetornoManager& resultado, double id_nota)
{
    // Two delimited fields are dropped and the remainder is the message. With "|" as delimiter,
    // "123|135|Evento registrado" becomes "135|Evento registrado" and then "Evento registrado".
    // Later delimiters stay in the text, a reply with fewer than two gives an empty message, and
    // an empty delimiter keeps the whole reply.
    QString resto = retorno;
    for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
        const int p = resto.indexOf(delimitador);
        resto = p >= 0 ? resto.mid(p + delimitador.size()) : QString();
    }
    FDadosCancelamento.mensagem = resto;
    resultado = consultarNFePorChave(chave_acesso, id_nota);
}

// Runs twice for an NF-e cancelled here: inside the transaction of cancelarNFe, and again when
// setarSituacaoNFeCancelada records the result.
void TF_eDoc::cancelarNFeBanco(double id, const Variant& dataCancelamento)
{
    // The open row counts only if it belongs to this id; otherwise the justification stored for
    // another invoice could be used for this one.
    const bool atual = Q_cancelamento->Active() && !Q_cancelamento->IsEmpty()
                       && Q_cancelamento->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() == id;
    TField* guardada = atual ? Q_cancelamento->FindField(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")) : nullptr;
    const QString justificativa = JustificativaCancelamentoNFe(FDadosCancelamento.justificativa, guardada ? guardada->AsVariant() : Variant());
    // An empty date, as setarSituacaoNFeCancelada passes when the invoice has no row, is replaced
    // by the server's date.
    ExecutaCancelamentoNFeBanco(id, dataCancelamento.IsNullOrEmpty() ? DataServidor() : dataCancelamento.ToDateTime(), justificativa,
                                FDadosCancelamento, valorLinhaCancelamento("id_recepcao_produto"),
                                valorLinhaCancelamento("sequencial_pedido_destino"));
}

// Reads whichever row Q_NFeSelecionada currently stands on, so the cursor position matters. With
// no open row or no such column the result is an empty Variant; FindField returns null where
// FieldByName would raise an error.
Variant TF_eDoc::valorLinhaCancelamento(const char* coluna) const
{
    const TQuery* sel = Q_NFeSelecionada;
    TField* f = sel->Active() && !sel->IsEmpty() ? sel->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->AsVariant() : Variant();
}

// The recording of a cancellation (also when a consultation finds an invoice already
// cancelled): the recipient's cancellation XML, the database routine again, then the
// row in the replication mode, committed by its own transaction.
void TF_eDoc::setarSituacaoNFeCancelada(double id, const QString& chave, const QString& protocolo, const QString& data)
{
    // Coming from cancelarNFe, the row is already loaded and is kept, so the routine receives the
    // same cancellation date both times. Any other caller gets the invoice loaded here.
    if (!Q_cancelamento->Active() || Q_cancelamento->IsEmpty()
        || Q_cancelamento->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat() != id)
        ReabreConsulta(*Q_cancelamento, {{"ID_NOTA_FISCAL", Variant(id)}});
    // The XML and the update are made ready before the transaction opens, so a failure to get them
    // stops the method before its first write.
    const QString xml = obterXmlCancelamentoDestinatario(chave);
    TQuery q(kDataBase);
    PreparaMarcacaoNFeCancelada(q, id, protocolo, data, xml);
    EmTransacaoEdoc(q.Database(), [&] {
        cancelarNFeBanco(id, Q_cancelamento->IsEmpty() ? Variant() : Q_cancelamento->FieldByName(QStringLiteral("data_cancelamento_nfe")).AsVariant());
        q.ExecSQL();
    });
}

// ---------------------------------------------------------------- the command

void TF_eDoc::btnCancelaClick(TObject*)
{
    // Both checks run before the visible tab is looked at, so they apply to MDF-e and CT-e as well
    // as to invoices.
    validarDataFaturamentoRomaneio();
    ExigeControleManager(QStringLiteral("o Cancelamento do Documento Fiscal"));
    cancelarFacade();
}

bool TF_eDoc::VerificaBO(double idNotaFiscal) { return NotaPossuiOcorrenciaDevolucao(idNotaFiscal); }

void TF_eDoc::verificaSelecaoCancelamento(TQuery* selecao)
{
    // An invoice sent in SCAN is cancelled only in the SCAN mode, which the mode list no
    // longer offers: such an invoice is refused here, as the CT-e tab refuses its own.
    VerificaSelecaoCancelamentoNFe(*selecao, {formaEmissaoSelecionada().codigo != 3, vSigSif, V_ExistGuiaRecolhimento});
}

void TF_eDoc::gerenciaCancelamento(TQuery* selecao, int imprime)
{
    // Opened before the dialog and read after it, when UTILIZA_NFE decides how each invoice is
    // cancelled.
    ReabreConsulta(*Q_ParametrosVendas, {{"CODIGO_EMPRESA", Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()}});
    TF_eDocCancelamento dialogo(this);
    dialogo.imprime = imprime;
    dialogo.MemoJustificativaCancelamento->Clear();
    bool reimprime = false;
    // One dialog serves the whole selection, so a single row of type "1" is enough: types 0, 1, 0
    // give "1".
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (selecao->FieldByName(QStringLiteral("tipo_documento")).AsString() == QStringLiteral("1")) reimprime = true;
    dialogo.validaReimpressao(reimprime ? QStringLiteral("1") : QStringLiteral("0"));
    // The result of ShowModal is not used. The answer is cancelamento_nota, set to false by
    // executaCancelamento beforehand, so a dialog closed without confirming cancels nothing.
    dialogo.ShowModal();
    if (!FDadosCancelamento.cancelamento_nota) return;
    const bool utilizaNFe = NumeroCampo(*Q_ParametrosVendas, QStringLiteral("UTILIZA_NFE")) != 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const double id = selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
        // A company with UTILIZA_NFE at zero takes the path that needs only the id; neither the
        // access key nor cancelarNFe is involved.
        if (!utilizaNFe) {
            cancelarNotaImpressa(id);
            continue;
        }
        cancelarNFe(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(), id);
    }
    // Reached only when the loop ends normally. After an exception, executaCancelamento restores
    // the marks through its remarca callback.
    remarcarSelecionadas(selecao);
}

void TF_eDoc::cancelarFacade()
{
    // Taken before the dialogs open, so the later test refers to the tab on which the command was
    // given.
    TTabSheet* aba = AbaVisivel();
    if (abaMDFeVisivel()) {
        cancelarMDFeFacade();
        return;
    }
    if (abaCTeAtiva()) {
        cancelarCTeFacade();
        return;
    }
    TQuery* selecao = selecionarNFe();
    verificaSelecaoCancelamento(selecao);
    // The false argument skips reopening Q_ParametrosVendas, because gerenciaCancelamento opens it
    // for itself; the CT-e command passes true.
    executaCancelamento(
        QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), false,
        [this, selecao, aba] {
            gerenciaCancelamento(selecao);
            if (utilizaSistemaMonitoramento) cancelarViagemMonitoramento();
            if (FDadosCancelamento.cancelamento_nota && aba == TabSheetNFe) GroupCancelamento->Visible(true);
        },
        [this, selecao] { remarcarSelecionadas(selecao); });
}

// The frame shared by the NF-e and CT-e commands. The caller checks its selection first; cancela
// does the work and restores the marks on success, while remarca restores them after a failure.
void TF_eDoc::executaCancelamento(const QString& pergunta, bool reabreParametros, const std::function<void()>& cancela,
                                  const std::function<void()>& remarca)
{
    // Answering no leaves the log, the buttons and the previous answers untouched.
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    if (reabreParametros)
        if (TQuery* doc = queryDocumentoAtual())
            ReabreConsulta(*Q_ParametrosVendas, {{"CODIGO_EMPRESA", doc->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()}});
    RichProgresso->Clear();
    // Both are cleared so that the justification and confirmation of an earlier command cannot
    // serve for this one.
    FDadosCancelamento.justificativa.clear();
    FDadosCancelamento.cancelamento_nota = false;
    habilitaBotoesOperacao(false, false);
    try {
        cancela();
    } catch (const EAbort&) {
        // The buttons were disabled above, so each way out has to enable them again. An abort is
        // passed on without an entry in the log.
        remarca();
        habilitaBotoesOperacao(true, false);
        throw;
    } catch (const std::exception& e) {
        // Other errors end here: their text goes to the log in red and the caller sees a normal
        // return.
        remarca();
        exibirLog(ExceptionText(e), clRed);
    }
    habilitaBotoesOperacao(true, false);
}

void TF_eDoc::cancelarCTeFacade()
{
    TQuery* selecao = selecionarCTe();
    verificaSelecaoCancelamentoCTe(selecao);
    executaCancelamento(
        QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), true,
        [this, selecao] {
            // The endorsements of the selection follow also a cancellation that failed.
            try {
                gerenciaCancelamentoCTe(selecao);
            } catch (...) {
                // This catch and the call after the block together act as a finally: aborts and
                // errors both pass through, and the rethrow lets executaCancelamento handle them
                // as usual.
                processarAverbacaoSeguro(Q_CTeSelecionado, true);
                throw;
            }
            processarAverbacaoSeguro(Q_CTeSelecionado, true);
        },
        [this, selecao] { remarcarSelecaoCTe(selecao); });
}
