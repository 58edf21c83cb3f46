// Sending NF-e through the manager server: the selection and its checks, the lot, the
// replies and the situations they lead to, resolve, discard, the XML, the e-mail and the
// remarks command.
#include "edoc/common/U_eDocPassosNFe.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/ExceptionText.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocObservacao.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace {
// The filter's value follows the fixed part of the path; the key is percent-encoded (a key of
// digits is unchanged) and the lot number is written in digits.
const QString kCamposLoteNFe = QStringLiteral(
    "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=");
// One record is asked for, and the callers read just the first line of the answer. The field list
// differs from the lot's: it says motivo and numero where the other says xmotivo and nnf, and it
// does not ask for xmldestinatario.
const QString kCamposChaveNFe = QStringLiteral(
    "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=");

// The reply's lines without the blank ones.
QStringList LinhasRetornoNFe(const QString& retorno)
{
    // Works on a copy, because replace changes the string in place. Windows line ends are made
    // plain before the split, and each line is trimmed: "a\r\n\r\n b" gives the two lines "a" and
    // "b". A reply of blanks gives an empty list.
    QStringList linhas;
    for (const QString& l : QString(retorno).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) linhas << l.trimmed();
    return linhas;
}

// Turns a missing selection into an exception with a text for the user, so that callers can go on
// with a reference. A selection that exists but has no rows passes and must be tested by the
// caller.
TQuery& SelecaoNFeNaoNula(TQuery* q)
{
    if (!q) throw Exception(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    return *q;
}

} // namespace

// A situation step: one PL/SQL block on "Data_Base", committed at once by its own
// transaction; a failure is raised with the step's text followed by the cause.
void TF_eDoc::ExecutaPassoSituacao(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores, const QString& falha,
                                   bool confirma)
{
    ExecutaPassoNFe(bloco, valores, falha, confirma);
}

// ---------------------------------------------------------------- the selection

TQuery* TF_eDoc::selecionarNFe()
{
    // Lists 1 and 10 are emptied before anything is chosen; ids left by an earlier selection would
    // otherwise be counted with the new ones in verificaSelecaoEnvio, which joins on list 1.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    TTabSheet* aba = AbaVisivel();
    // Collects the ticked rows of a grid into list 1. It walks the filtered records, so a ticked
    // row that the user's filter hides is not taken. Without a SEL or an ID_NOTA_FISCAL column
    // nothing is selected.
    auto marcados = [this](TcxGridDBTableView* visao, bool contaReentrega) {
        TcxGridDataController& dc = visao->DataController;
        TcxGridColumn* sel = visao->GetColumnByFieldName(QStringLiteral("SEL"));
        TcxGridColumn* id = visao->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"));
        TcxGridColumn* reentrega = visao->GetColumnByFieldName(QStringLiteral("REENTREGA"));
        if (!sel || !id) return;
        for (int i = 0; i < dc.FilteredRecordCount(); ++i) {
            // The loop counts positions among the filtered rows, while Values and DisplayTexts
            // expect the record's own index. With a filter on, the two numbers differ.
            const int r = dc.FilteredRecordIndex(i);
            if (dc.Values(r, sel->Index()).ToString() != QStringLiteral("1")) continue;
            InsereClausulaIn(1, dc.Values(r, id->Index()));
            // The redelivery test compares the displayed text and not the stored value, so
            // changing how that column shows its values would also change this count.
            if (contaReentrega && reentrega && dc.DisplayTexts(r, reentrega->Index()) == QStringLiteral("Sim"))
                ++qtdeReentregaSelecionada;
        }
    };
    // Reset at each selection so that the count describes the current one; it stays 0 on tabs
    // other than the load list's. The undo of a billing passes it on right after selecting.
    qtdeReentregaSelecionada = 0;
    if (aba == TabSheetNFe) {
        // On this tab the row under the cursor is the selection, so at most one invoice is taken;
        // the load list and the purchase order tab work by ticks.
        if (Q_NFe->Active() && !Q_NFe->IsEmpty()) InsereClausulaIn(1, Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant());
    } else if (aba == TabSheetNFSe) {
        if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) {
            InsereClausulaIn(1, Q_NFSe->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsVariant());
            // FindField gives null when the query has no such column, so the title goes to list 10
            // only where the query carries it.
            if (TField* titulo = Q_NFSe->FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")))
                InsereClausulaIn(10, titulo->AsVariant());
        }
    } else if (aba == TabSheetOrdemCompra) {
        marcados(DBTVOrdemCompra, false);
    } else if (aba == TabSheetRomaneio) {
        marcados(DBTVRomaneio, true);
    }
    // Reopened after the lists are filled so that the query runs again. The pointer returned is
    // the screen's own query, so a later call refreshes the same object that an earlier caller may
    // still be holding.
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// Checks the open selection for a send ('E') or, with any other letter, for a resolve. Failures
// add up: each one shows its message and the checks go on, except for the size limit, which ends
// the method at once.
bool TF_eDoc::verificaSelecaoEnvio(QChar operacao)
{
    const bool envio = operacao == QLatin1Char('E');
    bool permitido = true;
    // Lowers the result without leaving the method. An empty selection sent in contingency with no
    // reason given therefore shows two messages, one after the other.
    auto recusa = [&](const QString& texto) {
        MessageDlg(texto, mtWarning, mbOK);
        permitido = false;
    };
    if (!Q_NFeSelecionada->Active() || Q_NFeSelecionada->IsEmpty())
        recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // Exactly 50 invoices pass and 51 are refused. Resolving has no such limit.
    if (envio && Q_NFeSelecionada->Active() && Q_NFeSelecionada->RecordCount() > 50) {
        recusa(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    // Counts the chosen invoices that are not in the needed situation, reading the table itself
    // and not the opened selection. NVL matters: in SQL a null compared with <> is not true, so an
    // invoice without a situation would escape the count.
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_NFE.NOTA_FISCAL NF, NORVA.CLAUSULA_IN CI"));
    q.SQL.Add(QStringLiteral(" WHERE CI.CHAVE = 1 AND NF.ID_NOTA_FISCAL = CI.NUMERO AND NVL(NF.SITUACAO, ' ') <> :SITUACAO"));
    // Sending needs 'D' and resolving needs 'P'. For a selection in D, D and P the count is 1 when
    // sending and 2 when resolving, so both are refused.
    q.ParamByName(QStringLiteral("SITUACAO")).AsString(envio ? QStringLiteral("D") : QStringLiteral("P"));
    q.Open();
    if (q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0)
        recusa(envio ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
                                      "Processamento.")
                     : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha "
                                      "NFe em Digitação."));
    // Form 1 is the one that needs no reason; any other form asks for a text that is more than
    // blanks.
    if (envio && formaEmissaoSelecionada().codigo != 1 && motivoContingenciaSelecionado().trimmed().isEmpty())
        recusa(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    return permitido;
}

// Has two effects: the description goes into the invoice object in memory, and the form with its
// reason is written to the database. The form is read from the screen at each call.
void TF_eDoc::aplicarFormaEmissaoNFe(TNFe& nfe)
{
    const TFormaEmissao modo = formaEmissaoSelecionada();
    nfe.descricaoFormaEmissao = modo.descricao;
    setarFormaEmissao(nfe.id_nota, modo.codigo, modo.MotivoContingencia);
}

// ---------------------------------------------------------------- remarks

void TF_eDoc::verificaSelecaoObservacoes(TQuery* selecao)
{
    TQuery& q = SelecaoNFeNaoNula(selecao);
    int linhas = 0, naoDigitacao = 0, canceladas = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++linhas;
        const QString s = q.FieldByName(QStringLiteral("situacao")).AsString();
        if (s != QStringLiteral("D")) ++naoDigitacao;
        if (s == QStringLiteral("C")) ++canceladas;
    }
    if (linhas > 0 && (naoDigitacao == 0 || canceladas > 0)) return;
    MessageDlg(linhas > 0 ? QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")
                          : QStringLiteral("Selecione uma nota para prosseguir!"),
               mtWarning, mbOK);
    // Abort leaves by an exception, so observacoes stops here and does not open the remarks after
    // the warning has been shown.
    Abort();
}

void TF_eDoc::observacoes()
{
    TQuery* selecao = selecionarNFe();
    verificaSelecaoObservacoes(selecao);
    // The check before this walked the selection to its end, so the cursor must go back. Only the
    // first selected invoice has its remarks shown.
    selecao->First();
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("id_nota_fiscal")).Value(selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant());
    Q_Observacoes->Open();
    MostraObservacoesEdoc(this, this, *Q_Observacoes, DS_Observacoes, selecao->FieldByName(QStringLiteral("situacao")).AsString());
}

void TF_eDoc::btnObservacoesRomaneioClick(TObject*) { observacoes(); }

// ---------------------------------------------------------------- the commands

void TF_eDoc::enviarFacade()
{
    // The visible tab decides the kind of document. The tests end in NF-e, which takes every tab
    // not claimed by an earlier branch.
    TTabSheet* aba = AbaVisivel();
    if (aba == TabSheetNFSe) {
        enviarNFSeFacade(selecionarNFe());
        return;
    }
    if (abaMDFeVisivel()) {
        enviarMDFeFacade(selecionarMDFe());
        return;
    }
    if (abaCTeAtiva()) {
        gerenciarEnvioCTe(selecionarCTe());
        return;
    }
    enviarNFeSelecionadas(selecionarNFe());
    // The customers of a load list that asked for it get their expedition files.
    if (aba == TabSheetRomaneio) {
        // The selection is made afresh for each step, because the send reopens and walks these
        // queries. It can find the rows again since remarcarSelecionadas puts the SEL ticks back
        // after the send.
        EnviarEmailTransportadora(selecionarNFe());
        enviarArquivoExpedicao(selecionarNFe());
    }
}

// Follows the same order of tab tests as enviarFacade. A tab for a new kind of document needs its
// branch in both methods, or its documents would be treated as NF-e.
void TF_eDoc::resolverFacade()
{
    TTabSheet* aba = AbaVisivel();
    if (aba == TabSheetNFSe) {
        resolverNFSeFacade(selecionarNFe());
        return;
    }
    if (abaMDFeVisivel()) {
        resolverMDFeFacade(selecionarMDFe());
        return;
    }
    if (abaCTeAtiva()) {
        resolverCTeFacade(selecionarCTe());
        return;
    }
    resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::btnEnviaClick(TObject*)
{
    // Both checks come before the buttons are disabled, so an exception from either of them leaves
    // the buttons as they were.
    validarDataFaturamentoRomaneio();
    ExigeControleManager(QStringLiteral("o Envio do Documento Fiscal"));
    habilitaBotoesOperacao(false, false);
    try {
        enviarFacade();
    } catch (...) {
        // The buttons come back on the failing path too, and the exception goes on unchanged to
        // whoever shows it. Without this handler a failed send would leave them disabled.
        habilitaBotoesOperacao(true, false);
        throw;
    }
    habilitaBotoesOperacao(true, false);
}

void TF_eDoc::btnResolveClick(TObject*)
{
    validarDataFaturamentoRomaneio();
    ExigeControleManager(QStringLiteral("o Evento de Resolver"));
    // The same bracket as in btnEnviaClick: whatever way resolverFacade ends, the buttons are
    // enabled again.
    habilitaBotoesOperacao(false, false);
    try {
        resolverFacade();
    } catch (...) {
        habilitaBotoesOperacao(true, false);
        throw;
    }
    habilitaBotoesOperacao(true, false);
}

// Checks the selection and then describes the send as a set of callbacks, which
// EnviaNFeSelecionadasEdoc runs. This method itself sends nothing; a new step belongs in the
// callback whose moment fits it.
void TF_eDoc::enviarNFeSelecionadas(TQuery* selecao)
{
    if (!verificaSelecaoEnvio(QLatin1Char('E'))) return;
    // Cleared only once the selection has passed, so a refused send does not wipe the progress
    // text of the one before.
    RichProgresso->Clear();
    TEnvioNFeTela envio;
    envio.romaneio = AbaVisivel() == TabSheetRomaneio;
    // The selection is reopened after the two validations so that the answer reflects what the
    // query returns by then. False means that no invoice is left to send.
    envio.antesDoRomaneio = [this, selecao] {
        validarPreAutorizacoesSupplier();
        validarPagamentosCartao();
        selecao->Close();
        selecao->Open();
        return !selecao->IsEmpty();
    };
    // The last reply returned by enviarLoteNFe is dropped here; each invoice's result has already
    // been logged inside it.
    envio.enviaLote = [this, selecao] { enviarLoteNFe(selecao); };
    envio.depoisDoRomaneio = [this] {
        enviarFaturamentoSupplier();
        solicitarBoletosSupplier();
        capturarTransacoesCartao();
    };
    // The order counts: mostrarValePallet reads the selection's current row, and
    // remarcarSelecionadas then walks the selection to its end. Swapping them could show the
    // voucher of another invoice.
    envio.depoisDoEnvio = [this, selecao] {
        gerarBoletosFacade(selecao);
        mostrarValePallet(selecao);
        remarcarSelecionadas(selecao);
        monitorarViagensEnviadas();
    };
    envio.logaFalha = [this](const QString& texto) { exibirLog(texto, clRed); };
    EnviaNFeSelecionadasEdoc(telaEdoc(), selecao, envio);
}

// The pallet voucher of the selection's current invoice, on screen when it has one; a
// voucher that cannot be shown never stops the send it follows.
void TF_eDoc::mostrarValePallet(TQuery* selecao)
{
    try {
        if (!selecao || !selecao->Active() || selecao->IsEmpty()) return;
        MostraValePalletDocumentos(this, *Q_ValePallet, ValePallet, selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    } catch (const EAbort&) {
        // The handler for EAbort stands before the general one so that an abort still reaches the
        // caller, while any other failure ends here without a word.
        throw;
    } catch (const std::exception&) {
    }
}

TRetornoManager TF_eDoc::enviarLoteNFe(TQuery* selecao)
{
    TQuery& sel = SelecaoNFeNaoNula(selecao);
    // Tested before the lot is started, so a refusal for automatic numbering leaves the selected
    // invoices untouched.
    if (consultarNumeracaoAutomatica(QStringLiteral("NFE")) == QStringLiteral("1"))
        throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa "
                                       "no ManagerEdoc."));
    // On the purchase order tab a lot may not mix tipo_documento 1 with any other value. If both
    // kinds are found, the method returns a default-constructed reply and nothing is sent.
    if (AbaVisivel() == TabSheetOrdemCompra) {
        bool saida = false, entrada = false;
        for (sel.First(); !sel.Eof(); sel.Next())
            (sel.FieldByName(QStringLiteral("tipo_documento")).AsInteger() == 1 ? saida : entrada) = true;
        if (saida && entrada) {
            MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"), mtError,
                       mbOK);
            return TRetornoManager();
        }
    }
    exibirLog(QStringLiteral("Montando lote de envio NFe..."), clBlack);
    QStringList lote;
    // Starts the text of the lot and gives the number under which the replies are fetched after
    // the post, so it has to be kept until then.
    const double numeroLote = iniciarLoteTX2(lote);
    const TFormaEmissao modo = formaEmissaoSelecionada();
    // The steps that differ between screens are handed over as callbacks. The numbering one
    // matters later: it writes the new access key into the selection, and the replies are matched
    // by that key.
    TLoteNFeTela l;
    l.aplicaFormaEmissao = [this](TNFe& nfe) { aplicarFormaEmissaoNFe(nfe); };
    l.processamento = [this](double id) { setarSituacaoNFeProcessamento(id); };
    l.numera = [this](TQuery& selecao) { atualizarNumeracaoGrid(&selecao); };
    l.geraTX2 = [this](TNFe& nfe) { gerarTX2NFe(nfe); };
    l.prefixoLog = QStringLiteral("NFe ");
    MontaLoteNFeEdoc(telaEdoc(), sel, lote, l);
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), clBlack);
    // An error reported by the manager is raised here, before any reply is read. It does not undo
    // the steps committed while the lot was being built.
    validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {CampoManager(QStringLiteral("arquivo"), textoTX2(lote))}));
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    // The cast to an integer is needed because QString::number on a double keeps six significant
    // digits: 1234567 would become 1.23457e+06 and the filter would not match the lot.
    const QString retorno =
        ManagerGet(kCamposLoteNFe + QString::number(qint64(numeroLote)));
    TRetornoManager ultimo;
    for (const QString& linha : LinhasRetornoNFe(retorno)) {
        const QStringList campos = linha.split(delimitador);
        // The query asks for nprotenvio first and chave second, so the key is field 1. Changing
        // the order of the fields in kCamposLoteNFe would break this match.
        if (campos.size() < 2 || campos[1].trimmed().isEmpty()) continue;
        const QString chave = campos[1].trimmed();
        if (!sel.Locate(QStringLiteral("chave_acesso"), Variant(chave))) continue;  // not one of this lot
        TRetornoManager r;
        // Locate has also moved the selection to the matching invoice, so the id read here belongs
        // to the key of this line, whatever order the replies come in.
        montarRetornoManager(sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat(), chave, r, false, modo.descricao, linha);
        // True allows one resend for a reply in EPEC. The reply is passed by reference and may be
        // replaced by the resend's, so the log line after it shows the final result.
        tratarRetornoNFe(r, true);
        exibirRetorno(r, QStringLiteral("NFe"));
        ultimo = r;
    }
    // Holds the last reply that matched an invoice of the selection, or a default-constructed one
    // when none did.
    return ultimo;
}

// Sends a single invoice again in a lot of its own, after tratarRetornoNFe has discarded it at the
// server. It builds the lot directly, without the callbacks that enviarLoteNFe uses.
TRetornoManager TF_eDoc::reenviarNFe(double id, const QString& chave)
{
    exibirLog(QStringLiteral("Envio NFe..."), clBlack);
    QStringList lote;
    const double numeroLote = iniciarLoteTX2(lote);
    // Marked 'P' before the post: if the connection fails after the server took the invoice, it is
    // left in the situation that the resolve command accepts.
    setarSituacaoNFeProcessamento(id);
    TNFe nfe;
    nfe.id_nota = int32_t(id);
    gerarTX2NFe(nfe);
    lote << nfe.NFe << QStringLiteral("ignorarmodo=true");
    exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), clBlack);
    validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {CampoManager(QStringLiteral("arquivo"), textoTX2(lote))}));
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    const QStringList linhas = LinhasRetornoNFe(
        ManagerGet(kCamposLoteNFe + QString::number(qint64(numeroLote))));
    TRetornoManager r;
    // value(0) gives an empty string when the reply has no lines, where indexing would go out of
    // range. The key is the one received as a parameter, not one read from the reply.
    montarRetornoManager(id, chave, r, false, formaEmissaoSelecionada().descricao, linhas.value(0));
    // False keeps this from calling itself without end: a second reply in EPEC is recorded as in
    // processing and is not sent again.
    tratarRetornoNFe(r, false);
    exibirRetorno(r, QStringLiteral("NFe"));
    return r;
}

// Asks the server for one invoice and raises when the answer is a manager error. With no line in
// the answer, the reader receives an empty string.
TRetornoManager TF_eDoc::consultarNFePorChave(const QString& chave, double id)
{
    const QString retorno = ManagerGet(kCamposChaveNFe + CodificaURL(chave));
    validaException(retorno);
    return lerRetornoManager(LinhasRetornoNFe(retorno).value(0), id);
}

// Asks how the invoice stands, has the server resolve it if still open, and applies the result.
// Failures other than EAbort are logged and not raised, so resolverNFeFacade can go on with the
// next invoice.
TRetornoManager TF_eDoc::consultarResolverNFe(double id, const QString& chave)
{
    TRetornoManager r;
    try {
        exibirLog(QStringLiteral("Consultando NFe ..."), clBlack);
        r = consultarNFePorChave(chave, id);
        const QString s = r.situacao.toUpper();
        // Only these situations, or none at all, need the resolve request. With 'A', for example,
        // the block is skipped and the first reply goes straight to tratarRetornoNFe.
        if (s == QStringLiteral("P") || s.isEmpty() || s == QStringLiteral("REGISTRADA") || s == QStringLiteral("ENVIADA")
            || s == QStringLiteral("RECEBIDA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), clBlack);
            const QStringList campos{CampoManager(QStringLiteral("chaveNota"), chave)};
            exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
            try {
                validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), campos));
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& e) {
                const QString causa = ExceptionText(e);
                // An unknown handle or an expired certificate: the server holds nothing to discard.
                const bool semDescarte = causa.contains(QStringLiteral("EspdManNFeHandleNotFoundException"))
                                         || causa.toUpper().contains(QStringLiteral("CERTIFICADO VENCIDO"));
                try {
                    // The emission form goes back to 1 only if the discard succeeds; a failed
                    // discard jumps over it, is logged below, and the invoice still returns to
                    // typing.
                    if (!semDescarte) {
                        descartarNFe(chave);
                        setarFormaEmissao(id, 1, motivoContingenciaSelecionado());
                    }
                } catch (const EAbort&) {
                    throw;
                } catch (const std::exception& d) {
                    exibirLog(ExceptionText(d), clRed);
                }
                setarSituacaoNFeDigitacao(id);
                // Raises the resolve error again and not the discard's, whose handler has already
                // ended. The outer handler logs it, and the caller receives the reply of the first
                // query.
                throw;
            }
            // Asked again because the first reply dates from before the resolve;
            // montarRetornoManager then fills the same object with the new state.
            const QString novo = ManagerGet(kCamposChaveNFe + CodificaURL(chave));
            validaException(novo);
            montarRetornoManager(id, chave, r, false, formaEmissaoSelecionada().descricao, LinhasRetornoNFe(novo).value(0));
        }
        exibirLog(QStringLiteral("Processando retorno..."), clBlack);
        tratarRetornoNFe(r, true);
        exibirRetorno(r, QStringLiteral("NFe"));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionText(e), clRed);
    }
    return r;
}

void TF_eDoc::resolverNFeFacade(TQuery* selecao)
{
    // Both checks run before the loop, so a refusal changes no invoice and leaves the ticks alone.
    if (!PermiteResolveNoModoNormal(telaEdoc(), formaEmissaoSelecionada().codigo)) return;
    if (!verificaSelecaoEnvio(QLatin1Char('R'))) return;
    TQuery& sel = SelecaoNFeNaoNula(selecao);
    try {
        for (sel.First(); !sel.Eof(); sel.Next()) {
            const double id = sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat();
            const QString chave = sel.FieldByName(QStringLiteral("chave_acesso")).AsString().trimmed();
            // An invoice without an access key gives the server nothing to look for, so it simply
            // goes back to typing in the database.
            if (!chave.isEmpty()) {
                consultarResolverNFe(id, chave);
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
                setarSituacaoNFeDigitacao(id);
                exibirLog(QStringLiteral("NFe Resolvida!!"), clBlack);
            }
            exibirLog(QString(), clBlack);
        }
        // The ticks are restored once before the follow-up steps and again at the end, as well as
        // on both failure paths, so the user keeps the selection however the run ends.
        remarcarSelecionadas(&sel);
        if (AbaVisivel() == TabSheetRomaneio) {
            enviarFaturamentoSupplier();
            solicitarBoletosSupplier();
        }
        capturarTransacoesCartao();
        // First is needed again because the re-ticking left the selection at its end. This pass
        // covers all the selected invoices, whatever their resolve gave.
        for (sel.First(); !sel.Eof(); sel.Next()) cancelarFaturamentoSupplier(sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsFloat());
        remarcarSelecionadas(&sel);
    } catch (const EAbort&) {
        remarcarSelecionadas(&sel);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecionadas(&sel);
        exibirLog(ExceptionText(e), clRed);
    }
}

// Any failure is raised again with a text that names the step, while EAbort goes through
// unchanged. Callers rely on the raise to skip the database steps that follow a discard.
void TF_eDoc::descartarNFe(const QString& chave)
{
    try {
        validaException(ManagerPost(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), {CampoManager(QStringLiteral("chaveNota"), chave)}));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!") + ExceptionText(e));
    }
}

// The situation a reply leads to. A word this table does not name changes nothing.
void TF_eDoc::tratarRetornoNFe(TRetornoManager& retorno, bool permiteReenvio)
{
    const double id = retorno.id_documento;
    const QString s = retorno.situacao;
    // The situation is committed before the XML is stored, so trouble in fetching the XML does not
    // take the authorisation back.
    if (s == QStringLiteral("A")) {
        setarSituacaoNFeAutorizada(retorno);
        gravarXmlNFe(retorno);
    } else if (s == QStringLiteral("G")) {
        setarSituacaoNFeDenegada(id);
    } else if (s == QStringLiteral("C")) {
        setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento);
    } else if (s == QStringLiteral("P")) {
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        // The server's copy is discarded before the resend, and the caller's reply is overwritten
        // with the new one. The flag is false when the call comes from reenviarNFe itself.
        if (retorno.EPEC && permiteReenvio) {
            descartarNFe(retorno.chaveAcesso);
            retorno = reenviarNFe(id, retorno.chaveAcesso);
        }
    } else if (s == QStringLiteral("D")) {
        // The discard comes first: if it raises, the invoice keeps its situation and emission
        // form, and the database does not run ahead of the server.
        descartarNFe(retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(id);
        setarFormaEmissao(id, 1, motivoContingenciaSelecionado());
    }
}

// ---------------------------------------------------------------- database steps

void TF_eDoc::setarSituacaoNFeProcessamento(double id)
{
    // USER is the account of the Oracle session, so the transmission is recorded under the login
    // of this connection.
    ExecutaPassoSituacao(QStringLiteral("BEGIN UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)"
                                   " WHERE ID_NOTA_FISCAL = :id_nota; END;"),
                    {{QStringLiteral("id_nota"), Variant(id)}}, QStringLiteral("Problemas ao setar a NFe em processamento\r"));
}

void TF_eDoc::setarSituacaoNFeAutorizada(const TRetornoManager& retorno)
{
    // A reply in any other situation is ignored without an error. The authorisation date travels
    // as text and has to fit the mask in the block, day first and with seconds, or Oracle raises
    // an error.
    if (retorno.situacao != QStringLiteral("A")) return;
    ExecutaPassoSituacao(QStringLiteral("BEGIN UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"
                                   " DATA_AUTORIZACAO = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'),"
                                   " NUMERO_PROTOCOLO = :protocolo WHERE ID_NOTA_FISCAL = :id_nota; END;"),
                    {{QStringLiteral("data_autorizacao"), Variant(retorno.dataAutorizacao)},
                     {QStringLiteral("protocolo"), Variant(retorno.protocolo)},
                     {QStringLiteral("id_nota"), Variant(retorno.id_documento)}},
                    QStringLiteral("Problemas ao setar a NFe para Autorizada\r"));
}

void TF_eDoc::setarSituacaoNFeDigitacao(double id) { SituacaoDigitacaoNFe(id); }

void TF_eDoc::setarSituacaoNFeDenegada(double id) { SituacaoDenegadaNFe(id); }

void TF_eDoc::validarRegraTransportadora(double id) { ValidaRegraTransportadoraNFe(id); }

// Stores the form and its reason through the database package. It is called with the form chosen
// on screen when a lot is built, and with 1 when an invoice goes back to typing.
void TF_eDoc::setarFormaEmissao(double id, int forma, const QString& justificativa)
{
    ExecutaPassoSituacao(QStringLiteral("BEGIN NORVA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:p_id_nota, :p_forma_emissao, :p_justificativa); END;"),
                    {{QStringLiteral("p_id_nota"), Variant(id)},
                     {QStringLiteral("p_forma_emissao"), Variant(forma)},
                     {QStringLiteral("p_justificativa"), Variant(justificativa)}},
                    QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "));
}

void TF_eDoc::gravarXmlNFe(const TRetornoManager& retorno)
{
    // The lot query asks for the XML and the query by key does not. An invoice authorised through
    // a resolve is thus likely to need the extra request below.
    QString xml = retorno.xmlDestinatario;
    if (xml.trimmed().isEmpty())
        xml = ManagerGet(QStringLiteral("/ManagerAPIWeb/nfe/xml?") + CampoManager(QStringLiteral("ChaveNota"), retorno.chaveAcesso));
    // A manager error is no XML: the invoice keeps what it had rather than blanks.
    if (validaExceptionSemRetornarExcecao(xml)) return;
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET ARQUIVO_NFE = :xml WHERE ID_NOTA_FISCAL = :id_nota"));
    q.ParamByName(QStringLiteral("xml")).AsMemo(xml);
    q.ParamByName(QStringLiteral("id_nota")).AsFloat(retorno.id_documento);
    // Runs in a transaction of its own, apart from the one that set the situation; the two can
    // succeed or fail separately.
    ExecSQLOwnTransaction(q);
}

// ---------------------------------------------------------------- log and grid

void TF_eDoc::exibirRetorno(const TRetornoManager& retorno, const QString& tipo)
{
    const QString s = retorno.situacao;
    const QString forma = retorno.descricaoFormaEmissao.toUpper();
    const QString curta = tipo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : ") + retorno.descricaoRetorno;
    const QString longa = tipo + QStringLiteral(": ") + retorno.numero_documento + QStringLiteral(" : Código ")
                          + retorno.codigoRetorno.trimmed() + QStringLiteral("  ") + retorno.descricaoRetorno;
    // In processing under one of these four forms counts as a good outcome. 'P' with EPEC gives
    // the short green line, while 'P' with a form outside the list gives the long red one with the
    // return code.
    const bool contingencia = s == QStringLiteral("P")
                              && (forma == QStringLiteral("FS-DA") || forma == QStringLiteral("DPEC") || forma == QStringLiteral("SCAN")
                                  || forma == QStringLiteral("EPEC"));
    if (contingencia || s == QStringLiteral("C") || s == QStringLiteral("A")) exibirLog(curta, clGreen);
    else if (s == QStringLiteral("P") || s == QStringLiteral("D") || s == QStringLiteral("G")) exibirLog(longa, clRed);
    else exibirLog(longa, clBlack);
}

// Refreshes the current list and ticks again the invoices of the selection. It leaves the
// selection's cursor at the end, so callers that read it afterwards must call First.
void TF_eDoc::remarcarSelecionadas(TQuery* selecao)
{
    try {
        TQuery* doc = queryDocumentoAtual();
        if (!doc || !selecao) return;
        // Reopening brings the new situations from the database, and the ticks are then written
        // back row by row. An invoice that no longer appears in the list is passed over.
        doc->Close();
        doc->Open();
        TField* sel = doc->FindField(QStringLiteral("SEL"));
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            if (!doc->Locate(QStringLiteral("ID_NOTA_FISCAL"), selecao->FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant())) continue;
            if (sel) {
                doc->Edit();
                sel->AsInteger(1);
                doc->Post();
            }
            TField* situacao = doc->FindField(QStringLiteral("SITUACAO"));
            // The cancellation group is shown when a selected invoice is found cancelled after the
            // refresh; nothing here hides it again.
            if (AbaVisivel() == TabSheetNFe && situacao && situacao->AsString() == QStringLiteral("C")) GroupCancelamento->Visible(true);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A failed refresh is only logged, since the send or resolve before it is already done and
        // should not look as if it had failed.
        exibirLog(ExceptionText(e), clBlack);
    }
}

// Copies number, series and access key from the database into the selection's current row, and
// into the list on screen where that is needed. The caller must have the cursor on the right
// invoice.
void TF_eDoc::atualizarNumeracaoGrid(TQuery* selecao)
{
    TQuery& sel = SelecaoNFeNaoNula(selecao);
    const Variant id = sel.FieldByName(QStringLiteral("id_nota_fiscal")).AsVariant();
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
    q.ParamByName(QStringLiteral("ID")).Value(id);
    q.Open();
    if (q.IsEmpty()) return;
    auto copia = [&q](TDataSet& destino) {
        destino.Edit();
        destino.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger(q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger());
        destino.FieldByName(QStringLiteral("SERIE")).AsInteger(q.FieldByName(QStringLiteral("SERIE")).AsInteger());
        destino.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
        destino.Post();
    };
    // Only the lists whose rows live in memory take the numbers; the database has them already.
    TQuery* doc = queryDocumentoAtual();
    if (doc && doc != &sel && doc->CachedUpdates()) {
        // Locate moves the list's cursor, so the position is kept and put back, and the user's
        // current row does not jump. An empty list has no position to restore.
        const int marca = doc->RecNo();
        if (doc->Locate(QStringLiteral("ID_NOTA_FISCAL"), id)) copia(*doc);
        if (marca > 0) doc->RecNo(marca);
    }
    // The selection takes the values in every case, because enviarLoteNFe later finds its rows by
    // chave_acesso.
    copia(sel);
    // Lets the screen repaint while the lot is being built. It also lets clicks through, which is
    // one more reason for the buttons to be disabled during a send.
    Application->ProcessMessages();
}

// ---------------------------------------------------------------- XML and e-mail

bool TF_eDoc::verificaSelecaoExportacao(TQuery* selecao)
{
    TQuery& sel = SelecaoNFeNaoNula(selecao);
    if (sel.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, mbOK);
        return false;
    }
    // All refused numbers are gathered for one message. With 12 authorised, 13 in typing and 14 in
    // processing, the text lists 13,14 and the whole export is refused, 12 included.
    QStringList recusadas;
    for (sel.First(); !sel.Eof(); sel.Next()) {
        const QString s = sel.FieldByName(QStringLiteral("situacao")).AsString();
        if (s != QStringLiteral("A") && s != QStringLiteral("C")) recusadas << sel.FieldByName(QStringLiteral("numero_documento")).AsString();
    }
    if (recusadas.isEmpty()) return true;
    MessageDlg(QStringLiteral("A(s) nota(s) ") + recusadas.join(QLatin1Char(','))
                   + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                                    "Autorizadas ou Canceladas! "),
               mtWarning, mbOK);
    return false;
}

void TF_eDoc::exportarXml(const QString& chave, const QString& pasta, double id)
{
    // Service invoices are exported by id and do not use the key; the others are fetched from the
    // manager by key.
    if (abaNFSeVisivel()) {
        try {
            exibirLog(QStringLiteral("Recuperando XML"), clBlack);
            exportarXmlNFSe(id, pasta);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            FalhaExportacaoXml(ExceptionText(e));
        }
        // Reached only after a successful export, because FalhaExportacaoXml never returns
        // normally.
        return;
    }
    exportarXmlManager(chave, pasta, QStringLiteral("/ManagerAPIWeb/nfe/xml?") + CampoManager(QStringLiteral("ChaveNota"), chave));
}

void TF_eDoc::exportarXmlManager(const QString& chave, const QString& pasta, const QString& pedido)
{
    try {
        // The key names the file: only a key of digits may, so that no reply or row can
        // lead the file out of the folder the user chose.
        const QString nome = ArquivoDaChaveAcesso(pasta, chave, QStringLiteral(".xml"));
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        const QString xml = ManagerGet(pedido);
        // The answer is checked before the file is opened. Opening truncates, so in the other
        // order a manager error would destroy an XML exported earlier under the same name.
        validaException(xml);
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo.fileName());
        arquivo.write(xml.toUtf8());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        FalhaExportacaoXml(ExceptionText(e));
    }
}

// Shows the error, enables the buttons and then raises the same text. The buttons have to come
// before the throw, as nothing after it would run, and callers need no return of their own.
void TF_eDoc::FalhaExportacaoXml(const QString& erro)
{
    const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + erro;
    MessageDlg(texto, mtError, mbOK);
    habilitaBotoesOperacao(true, false);
    throw Exception(texto);
}

// Fills in only what is particular to an NF-e; the addresses come from the recipient's entity and
// the sending is shared. With tiraOk set, a reply such as "OK,sent" is logged as "sent".
void TF_eDoc::enviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, double entidade)
{
    TEmailDocumento email;
    email.caminho = QStringLiteral("/ManagerAPIWeb/nfe/email");
    email.assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
    email.texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
    email.semEmail = QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero;
    email.rotulo = QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome;
    email.tiraOk = true;
    enviarEmailDocumento(email, chave, entidade);
}

void TF_eDoc::enviarEmailDocumento(const TEmailDocumento& email, const QString& chave, double entidade, TQuery* enderecos)
{
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        // A caller that brings its own address query must have set its parameters already, since
        // the entity is applied only to Q_email. Either query is closed first, so the addresses
        // are read afresh.
        TQuery* q = enderecos ? enderecos : Q_email;
        q->Close();
        if (!enderecos) q->ParamByName(QStringLiteral("ID_ENTIDADE")).AsFloat(entidade);
        q->Open();
        // Having no address is not an error: the given text, if any, is logged and the loop below
        // does not run.
        if (q->IsEmpty() && !email.semEmail.isEmpty()) exibirLog(email.semEmail, clRed);
        for (q->First(); !q->Eof(); q->Next()) {
            // One request is made per address, with the copy fields sent empty, so recipients do
            // not see each other in the fields filled here.
            const QString endereco = q->FieldByName(QStringLiteral("EMAIL")).AsString();
            const QStringList campos{BlocoCamposManagerEdoc({{QStringLiteral("EmailDestinatario"), endereco},
                                                             {QStringLiteral("ChaveNota"), chave},
                                                             {QStringLiteral("EmailCCo"), QString()},
                                                             {QStringLiteral("EmailCC"), QString()},
                                                             {QStringLiteral("Assunto"), email.assunto},
                                                             {QStringLiteral("Texto"), email.texto},
                                                             {QStringLiteral("AnexaPDF"), QStringLiteral("1")}})};
            exibirLog(QStringLiteral("Enviando email..."), clBlack);
            const QString retorno = ManagerPost(email.caminho, campos);
            exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
            validaException(retorno);
            exibirLog((email.tiraOk ? QString(retorno).remove(QStringLiteral("OK,")) : retorno.trimmed()) + email.rotulo
                          + (email.rotuloComEndereco ? endereco : QString()),
                      clGreen);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The try surrounds the whole loop, so the first address that fails ends the sending for
        // those after it. The failure is logged and not raised, and the caller goes on.
        habilitaBotoesOperacao(true, false);
        exibirLog(ExceptionText(e), clRed);
    }
}

QString TF_eDoc::obterXmlCancelamentoDestinatario(const QString& chave)
{
    QString xml;
    try {
        const QString retorno = ManagerGet(
            QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") + CodificaURL(chave));
        validaException(retorno);
        const QString fim = QStringLiteral("</procCancNFe>");
        // The first nine characters of the reply are left out; a shorter reply gives an empty text
        // and not an error.
        const QString corpo = retorno.mid(9);
        const int p = corpo.indexOf(fim);
        // Cuts just after the closing tag, which has 14 characters: found at position 100, it
        // keeps the first 114. Without the tag, everything after the nine characters is returned.
        xml = p >= 0 ? corpo.left(p + fim.size()) : corpo;
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // No cancellation XML: the cancellation goes on without it.
    }
    return xml;
}
