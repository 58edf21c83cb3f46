// MDF-e events on the native screen: the cancellation and the closing sent in process by
// the MDF-e component, each inside a transaction of its own that a failure rolls back;
// a new driver through the manager server; the XML export, the DAMDFE of the selection
// and the complementary information of manifests in typing.
#include "edoc/common/U_eDoc_CTeComum.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/common/U_eDocObservacao.h"
#include "edoc/common/U_eDoc_MDFeComum.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QFile>
#include <memory>

namespace {

// The database's moment as the event carries it, in the session's time zone.
const char* const kDataHoraEventoMDFeNativo =
    "       TO_CHAR(SYSDATE, 'YYYY-MM-DD') || 'T' || TO_CHAR(SYSDATE, 'HH24:MI:SS') || SESSIONTIMEZONE DATA_HORA_EVENTO,";

QString CampoTextoMDFeNativo(TQuery& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString(); }

// A manifest that was not found counts as not authorised, so callers need no test of their own for
// an empty query: both cases end in the same refusal.
bool MDFeNativoAutorizado(TQuery& q) { return !q.IsEmpty() && CampoTextoMDFeNativo(q, "SITUACAO_MDFE") == QStringLiteral("A"); }

// Ends the refusals of cancelling, closing and inserting a driver, so the three name the situation
// alike; the quotation marks and the exclamation mark are part of the text.
QString AutorizadaEntreAspasMDFeNativo() { return QStringLiteral("\"Autorizada\"!"); }

} // namespace

// Sets up the statements that the event methods below reopen with another id for each manifest, so
// it has to run before any of them.
void TF_eDoc_Nativo::criarConsultasMDFeEventos()
{
    // The outer joins keep a manifest whose company or state row is missing: it comes back with an
    // empty FUSO instead of disappearing. DATA_HORA_EVENTO is taken from the database clock when
    // the query is opened, and its constant ends in a comma, so it can only stand between two
    // other columns.
    CriaConsultaTransporte(this, Q_CancelamentoMDFe, "Q_CancelamentoMDFe",
                                 {"SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,",
                                  "       TO_CHAR(NVL(M.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_MDFE,", kDataHoraEventoMDFeNativo,
                                  "       ES.FUSO_HORARIO FUSO, M.NUMERO_PROTOCOLO PROTOCOLO",
                                  "  FROM NORVA_FIS.MDFE M, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES",
                                  " WHERE M.ID_MDFE = :ID_MDFE AND E.CODIGO_EMPRESA(+) = M.CODIGO_EMPRESA AND ES.UF(+) = E.UF"});
    // Closed where the issuer is: its own state and municipality.
    CriaConsultaTransporte(this, Q_EncerramentoMDFe, "Q_EncerramentoMDFe",
                                 {"SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,", kDataHoraEventoMDFeNativo,
                                  "       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE, M.NUMERO_PROTOCOLO,",
                                  "       LPAD(M.EMITENTE_UF_CODIGO_IBGE, 2, '0') EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO, ES.FUSO_HORARIO",
                                  "  FROM NORVA_FIS.MDFE M, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES",
                                  " WHERE M.ID_MDFE = :ID_MDFE AND E.CODIGO_EMPRESA = M.CODIGO_EMPRESA AND ES.UF = E.UF"});
    // The tax number comes from the entity and the name from the employee. An employee without a
    // linked entity gives no row.
    CriaConsultaTransporte(this, Q_DadosCondutorMDFe, "Q_DadosCondutorMDFe",
                                 {"SELECT E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME FROM NORVA_RH.FUNCIONARIO F, NORVA_VEN.ENTIDADE E",
                                  " WHERE F.CODIGO_FUNCIONARIO = :CODIGO AND E.ID_ENTIDADE = F.ID_ENTIDADE"});
}

// ---------------------------------------------------------------- cancellation

void TF_eDoc_Nativo::verificaSelecaoCancelamentoMDFe(TQuery* selecao)
{
    // A and E are both accepted for the selection, but cancelarMDFe reads each manifest again and
    // goes on only with A. Passing here does not yet mean that an event is sent.
    RecusaSelecaoForaDasSituacoes(*selecao, QStringLiteral("SITUACAO_MDFE"), QStringLiteral("NUMERO_MDFE"), {QStringLiteral("A"), QStringLiteral("E")},
                                  QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) "),
                                  QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "), kSelecioneMDFe);
}

// The dialog's answer is read from contextoCancelamento: cancelamento_nota is the go-ahead and
// justificativa the one text used for every selected manifest.
void TF_eDoc_Nativo::gerenciaCancelamentoMDFe(TQuery* selecao)
{
    // The dialog lives through the run: when it goes it reports once more, unconfirmed.
    TF_eDocNFeCancelamento dialogo(this, selecao, Q_ParametrosVendas, false, [this](TObject* sender) { InformacoesDoCancelamento(sender); });
    dialogo.MemoJustificativaCancelamento->Clear();
    dialogo.ShowModal();
    // Without the go-ahead no manifest is touched and the selection is not refreshed.
    if (!contextoCancelamento.cancelamento_nota) return;
    std::vector<double> ids;
    // The ids are copied out before the first event, so the run depends neither on the cursor's
    // position nor on the selection staying open. A double holds whole numbers exactly up to 2^53.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    // A manifest refused for its situation only shows a warning and returns, so the ones after it
    // are still tried.
    for (double id : ids) cancelarMDFe(id);
    atualizarSelecaoMDFe({});
}

// Reads the manifest, sends the event and leaves the database update to
// validaRetornoCancelamentoMDFe, which throws unless the reply is accepted. The new situation is
// therefore not written for a refused event.
void TF_eDoc_Nativo::cancelarMDFe(double id_mdfe)
{
    // The situation is read again because the row may have changed since the selection was listed.
    ReabreConsulta(*Q_CancelamentoMDFe, {{"ID_MDFE", Variant(id_mdfe)}});
    if (!MDFeNativoAutorizado(*Q_CancelamentoMDFe)) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação ") + AutorizadaEntreAspasMDFeNativo(), mtWarning, mbOK);
        Q_CancelamentoMDFe->Close();
        return;
    }
    // These values are copied to locals because the query is closed before the event is sent; the
    // handler below works on the copies.
    const QString chave = CampoTextoMDFeNativo(*Q_CancelamentoMDFe, "CHAVE_ACESSO");
    const QString protocolo = CampoTextoMDFeNativo(*Q_CancelamentoMDFe, "PROTOCOLO");
    const QString dataHora = CampoTextoMDFeNativo(*Q_CancelamentoMDFe, "DATA_HORA_EVENTO");
    const QString fuso = CampoTextoMDFeNativo(*Q_CancelamentoMDFe, "FUSO");
    const QString justificativa = contextoCancelamento.justificativa;
    Q_CancelamentoMDFe->Close();
    // Called before the event's own transaction is started, and only once the manifest has passed
    // the situation test.
    setarMDFeEmProcessamento(id_mdfe);
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    // The transaction argument stays unnamed because this handler, unlike the one for closing,
    // does not commit by itself; it signals failure by throwing.
    ExecutaEventoTransporte(Q_CancelamentoMDFe->Database(), [&](TOwnTransaction&) {
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        const QString resposta = spdMDFe->CancelarMDFe(chave, protocolo, justificativa, dataHora, QStringLiteral("1"), fuso);
        TRetornoManager evento;
        LeRetornoEvento(resposta, evento);
        // Takes over the list that the reply record points to, so it is freed even when the
        // validation below throws. The record's pointer is then set to null so that the list keeps
        // a single owner.
        std::unique_ptr<QStringList> xml(evento.XML);
        evento.XML = nullptr;
        QString codigo;
        // A lone event reply carries its code and reason as the event's situation.
        validaRetornoCancelamentoMDFe(evento.protocoloCancelamento, evento.codigoRetorno.isEmpty() ? evento.situacao : evento.codigoRetorno, codigo,
                                      evento.dataCancelamento, id_mdfe, justificativa,
                                      evento.descricaoRetorno.isEmpty() ? evento.descricaoSituacao : evento.descricaoRetorno);
    });
}

// Turns the reply into either a stored cancellation or an exception. The exception carries the
// reply's own reason, so that is the text the user gets to read.
void TF_eDoc_Nativo::validaRetornoCancelamentoMDFe(const QString& protocolo, const QString& codigoSefaz, QString& codigo,
                                                   const QString& dataCancelamento, double id_mdfe, const QString& justificativa,
                                                   const QString& mensagem)
{
    // Assigned before the test, so the caller's variable holds the code even when the exception is
    // thrown. Trimming lets " 135 " pass as "135".
    codigo = codigoSefaz.trimmed();
    // 135 is the code SEFAZ gives to an event registered and linked to its document; with another
    // code nothing is written.
    if (codigo != QStringLiteral("135")) throw Exception(mensagem);
    // Protocol, justification, user, date and situation C go in one statement, so the row cannot
    // show the cancellation without its protocol. dataCancelamento has to arrive as day/month/year
    // with the time, or TO_DATE refuses it.
    GravaCancelamentoTransporte(QStringLiteral("UPDATE NORVA_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo, JUSTIFICATIVA_CANCELAMENTO = :justificativa,"
                                               " USUARIO_CANCELAMENTO = TRIM(USER), DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'),"
                                               " SITUACAO_MDFE = 'C' WHERE ID_MDFE = :id_mdfe"),
                                "id_mdfe", id_mdfe, protocolo, justificativa, dataCancelamento);
    // Reached only after the update has returned, so an update that throws is not followed by the
    // green message.
    exibirLog(QString(), clGreen);
    exibirLog(mensagem, clGreen);
}

// ---------------------------------------------------------------- closing

void TF_eDoc_Nativo::gerenciaEncerramentoMDFe(TQuery* selecao)
{
    // Asks for no confirmation and does not test the selection as a whole: encerrarMDFe tests each
    // manifest by itself. As in the cancellation, the ids are collected before the first event.
    std::vector<double> ids;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) ids.push_back(selecao->FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    for (double id : ids) encerrarMDFe(id);
    atualizarSelecaoMDFe({});
}

// The event's reply only decides whether to go on. What is recorded as the closing comes from a
// fresh query of the manifest, made after the commit.
void TF_eDoc_Nativo::encerrarMDFe(double id_mdfe)
{
    // The inner joins of this query need both the company and its state, so a manifest lacking
    // either gives no row and takes the same refusal as one that is not authorised.
    ReabreConsulta(*Q_EncerramentoMDFe, {{"ID_MDFE", Variant(id_mdfe)}});
    if (!MDFeNativoAutorizado(*Q_EncerramentoMDFe)) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação ") + AutorizadaEntreAspasMDFeNativo(), mtWarning, mbOK);
        Q_EncerramentoMDFe->Close();
        return;
    }
    // Reads the open query at each call, so it may be used only until the Close inside the
    // handler.
    auto campo = [this](const char* c) { return CampoTextoMDFeNativo(*Q_EncerramentoMDFe, c); };
    // The key is copied because it is needed again for consultarMDFe, after the query has been
    // closed.
    const QString chave = campo("CHAVE_ACESSO");
    exibirLog(QStringLiteral("Configurando Encerramento..."), clBlack);
    ExecutaEventoTransporte(
        Q_EncerramentoMDFe->Database(),
        [&](TOwnTransaction& tx) {
            exibirLog(QStringLiteral("Carregando dados Encerramento..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            // All the campo calls are evaluated before the component is entered, which is why the
            // query must still be open on this line.
            const QString resposta = spdMDFe->EncerrarMDFe(chave, campo("NUMERO_PROTOCOLO"), campo("DATA_HORA_EVENTO"), QStringLiteral("1"),
                                                           campo("DATA_ENCERRAMENTO_MDFE"), campo("EMITENTE_UF_CODIGO_IBGE"),
                                                           campo("EMITENTE_MUNICIPIO_CODIGO"), campo("FUSO_HORARIO"), QString());
            // Closed before the reply is judged, so the query is closed whether validaException
            // throws or not.
            Q_EncerramentoMDFe->Close();
            // Must stand before the commit: an exception raised for the reply then leaves the
            // transaction uncommitted.
            validaException(resposta);
            exibirLog(QStringLiteral("Processando retorno..."), clBlack);
            // From here on, a failure in the query or in the recording below can no longer undo
            // what this commit has made permanent.
            tx.Commit();
            TRetornoManager consultado;
            // Fills consultado, from which setarMDFeEncerrada records the closing and
            // exibirRetornoMDFe shows it.
            consultarMDFe(chave, consultado, id_mdfe);
            setarMDFeEncerrada(consultado);
            exibirRetornoMDFe(consultado);
        },
        kAvisoFalhaEncerramentoMDFe);
}

// ---------------------------------------------------------------- a new driver

void TF_eDoc_Nativo::btnInserirCondutorClick(TObject*)
{
    // The selection is made before the search window opens. Its result is not passed on, since
    // inserirCondutorMDFe hands over the whole screen.
    selecionarMDFe();
    Variant codigo;
    pesquisarCondutor(codigo);
    // A failure, rolled back, reaches the user as the application's error dialog.
    inserirCondutorMDFe(codigo);
}

void TF_eDoc_Nativo::pesquisarCondutor(Variant& codigo) { codigo = PesquisaCondutorMDFe(); }

void TF_eDoc_Nativo::inserirCondutorMDFe(const Variant& codigo)
{
    // InsereCondutorMDFeTela conducts the steps and this screen supplies its own parts: reopening
    // the selection, the authorisation test, the form fields and the sending. The sending goes
    // through ManagerPost and not through spdMDFe, so setarParametrosEDocNFCe must have filled
    // ServerURL; otherwise it throws and nothing is sent.
    InsereCondutorMDFeTela(
        *this, codigo, [this](TQuery& selecao) { ReabreSelecao(selecao); }, [](TQuery& mdfe) { return MDFeNativoAutorizado(mdfe); },
        QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação ") + AutorizadaEntreAspasMDFeNativo(),
        [this](double id) {
            // The closing query already reads the key, protocol, event time and issuer, so it is
            // reused here. The fields are copied into campos as text, which allows the query to be
            // closed before the request.
            ReabreConsulta(*Q_EncerramentoMDFe, {{"ID_MDFE", Variant(id)}});
            const std::vector<std::pair<QString, QString>> campos = CamposInclusaoCondutorMDFe(*Q_EncerramentoMDFe, *Q_DadosCondutorMDFe);
            Q_EncerramentoMDFe->Close();
            return campos;
        },
        [this](const std::vector<std::pair<QString, QString>>& campos) { return ManagerPost(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), campos); });
}

void TF_eDoc_Nativo::gravarCondutorMDFe(TQuery* condutor, double id_mdfe) { GravaCondutorMDFe(*condutor, id_mdfe); }

// ---------------------------------------------------------------- XML and DAMDFE

void TF_eDoc_Nativo::exportarXmlMDFe(const QString& chave, const QString& caminho, const QString& xml)
{
    try {
        const QString arquivo = arquivoXmlDaChave(caminho, chave);
        exibirLog(QStringLiteral("Recuperando XML"), clBlack);
        // Validated before the file is opened: opening truncates, so an error reply caught here
        // leaves an earlier export of the same key as it was.
        validaException(xml);
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception(QStringLiteral("Não foi possível gravar ") + f.fileName());
        f.write(xml.toUtf8());
    } catch (const EAbort&) {
        // An abort passes on unchanged, without the dialog and without touching the buttons.
        throw;
    } catch (const std::exception& e) {
        const QString causa = ExceptionText(e);
        // The user sees the cause here, and it is thrown again afterwards so that the caller also
        // learns that no export took place.
        MessageDlg(QStringLiteral("Problemas ao exportar XML!\r") + causa, mtError, mbOK);
        habilitarBotoes(true, false);
        throw Exception(causa);
    }
}

// Exports one PDF for each printable manifest, joins them into one file and opens that. The others
// are gathered and named in a single warning.
void TF_eDoc_Nativo::previewMDFe()
{
    habilitarBotoes(false, false);
    // Its destructor enables the buttons again on every way out, the early return and exceptions
    // included. It only refers to the screen and does not own it.
    struct TReabilita {
        TF_eDoc_Nativo& tela;
        ~TReabilita() { tela.habilitarBotoes(true, false); }
    } reabilita{*this};
    TQuery* selecao = selecionarMDFe();
    if (selecao->IsEmpty())
        Recusa(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning);
    QStringList arquivos, ignorados;
    const QString pasta = GetNomeDiretorioTemp();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const QString s = CampoTextoMDFeNativo(*selecao, "SITUACAO_MDFE");
        // E, A and C are printed whatever the form of issue; another situation only when
        // FORMA_EMISSAO is not 1. For example, D with 1 goes to the ignored list, while D with 2
        // is printed.
        const bool imprime = s == QStringLiteral("E") || s == QStringLiteral("A") || s == QStringLiteral("C")
                             || selecao->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1;
        if (!imprime) {
            ignorados << CampoTextoMDFeNativo(*selecao, "NUMERO_MDFE");
            continue;
        }
        // The access key keeps the files of one selection apart. No separator is added, so the
        // folder's name has to end with one.
        const QString pdf = pasta + CampoTextoMDFeNativo(*selecao, "CHAVE_ACESSO") + QStringLiteral(".pdf");
        spdMDFe->ExportarMDFe(CampoTextoMDFeNativo(*selecao, "ARQUIVO_MDFE"), QString(), pdf, 1);
        arquivos << pdf;
    }
    if (!ignorados.isEmpty()) {
        const QString texto = QStringLiteral("Os Documentos ") + ignorados.join(QStringLiteral(", "))
                              + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
        // The second sentence is added only when at least one PDF was exported.
        MessageDlg(arquivos.isEmpty() ? texto : texto + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), mtWarning, mbOK);
    }
    if (arquivos.isEmpty()) return;
    // In this format "mm" is the month and "nn" the minutes. With seconds in the name, a later
    // preview does not meet the file of an earlier one that may still be open.
    const QString junto =
        JuntaArquivosPDF(arquivos, QStringLiteral("MDFe") + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), CurrentClock().Now()) + QStringLiteral(".pdf"));
    if (!AbreArquivo(junto)) exibirLog(QStringLiteral("Não foi possível abrir o arquivo ") + junto, clRed);
}

// ---------------------------------------------------------------- remarks

void TF_eDoc_Nativo::verificaSelecaoObservacaoMDFe(TQuery* selecao)
{
    if (selecao->IsEmpty()) Recusa(QStringLiteral("Selecione um mdfe para prosseguir!"), mtWarning);
    // One manifest outside D is enough to refuse the whole selection.
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (CampoTextoMDFeNativo(*selecao, "SITUACAO_MDFE") != QStringLiteral("D"))
            Recusa(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"), mtWarning);
    // The loop leaves the cursor past the end; btnObservacaoMDFeClick reads the id and the
    // situation from the current row, so with several selected it is the first one that is opened.
    selecao->First();
}

// Only the manifest's own remark row is opened, so the form writes its complementary
// information and nothing of an invoice or CT-e that shares its id.
void TF_eDoc_Nativo::btnObservacaoMDFeClick(TObject*)
{
    TQuery* selecao = selecionarMDFe();
    verificaSelecaoObservacaoMDFe(selecao);
    abrirObservacoes(Variant(), Variant(), selecao->FieldByName(QStringLiteral("ID_MDFE")).AsVariant());
    MostraObservacoesEdoc(this, this, *Q_Observacoes, DS_Observacoes, CampoTextoMDFeNativo(*selecao, "SITUACAO_MDFE"));
}
