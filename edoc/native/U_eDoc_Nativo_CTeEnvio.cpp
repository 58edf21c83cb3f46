// CT-e on the native screen: the selection rules, the synchronous send one CT-e at a time
// in the grid's order, the resolve by consultation, the state writes of each SEFAZ
// answer, the cancellation by event, the voiding of a range, the e-mail to the service
// taker, the export pre-check and the DACTE of the selection.
#include "edoc/common/U_ResultadoCTe.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"
#include <QtCore/QFile>
#include <memory>

namespace {

// The numbers of the selection's CT-e whose situation is not among `aceitas`.
QStringList CTeForaDasSituacoesNativo(TQuery& selecao, const QStringList& aceitas)
{
    // An empty result means that every CT-e of the selection is in an accepted situation.
    return ForaDasSituacoes(selecao, QStringLiteral("situacao"), QStringLiteral("numero_documento"), aceitas);
}

// The party that takes the service gets the CT-e: 0 sender, 1 dispatcher, 2 receiver,
// 3 consignee, 4 other taker; any other role names nobody.
void TomadorCTeNativo(TQuery& selecao, double& entidade, QString& nome)
{
    // The position in this table is the role code and the text is the prefix of the field names:
    // role 2 gives RECEBEDOR, so RECEBEDOR_ID_ENTIDADE and RECEBEDOR_RAZAO_SOCIAL are read.
    // Changing the order would send the CT-e to the wrong party.
    static const char* const papeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    entidade = 0;
    nome.clear();
    // A null role becomes -1 so that it is not taken for 0, which is the sender.
    const int papel = selecao.FieldByName(QStringLiteral("tomador_papel")).IsNull() ? -1 : selecao.FieldByName(QStringLiteral("tomador_papel")).AsInteger();
    // Leaves with entity 0 and an empty name, both set above, so a caller's values from the
    // previous row cannot remain.
    if (papel < 0 || papel > 4) return;
    const QString p = QString::fromLatin1(papeis[papel]);
    entidade = selecao.FieldByName(p + QStringLiteral("_ID_ENTIDADE")).AsFloat();
    nome = selecao.FieldByName(p + QStringLiteral("_RAZAO_SOCIAL")).AsString();
}

} // namespace

// Creates the three queries once; their parameters are set at each use. In the first, NVL makes a
// null situation count as different and a null FECHADO as open, since a plain comparison with null
// would drop the row. UNION ALL keeps duplicates: a CT-e both out of its situation and open comes
// back twice.
void TF_eDoc_Nativo::criarConsultasCTeEnvio()
{
    // The CT-e of key 1 that may not take the operation: out of its situation, or open.
    CriaConsultaTransporte(this, Q_CTeForaDaOperacao, "Q_CTeForaDaOperacao",
                                 {"SELECT C.NUMERO_DOCUMENTO, C.ID_CTE FROM NORVA_FIS.CTE C, NORVA.CLAUSULA_IN CI",
                                  " WHERE CI.CHAVE = 1 AND C.ID_CTE = CI.NUMERO AND NVL(C.SITUACAO, ' ') <> :SITUACAO",
                                  "UNION ALL",
                                  "SELECT C.NUMERO_DOCUMENTO, C.ID_CTE FROM NORVA_FIS.CTE C, NORVA.CLAUSULA_IN CI",
                                  " WHERE CI.CHAVE = 1 AND C.ID_CTE = CI.NUMERO AND NVL(C.FECHADO, 0) = 0"});
    // The outgoing invoices of a CT-e, through its trip order.
    CriaConsultaTransporte(this, Q_buscaNotaporCte, "Q_buscaNotaporCte",
                                 {"SELECT NF.SITUACAO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO",
                                  "  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_MAT.NOTA_SAIDA NS, NORVA_NFE.NOTA_FISCAL NF",
                                  " WHERE C.ID_CTE = :ID_CTE AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO",
                                  "   AND NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL",
                                  " ORDER BY NF.NUMERO_DOCUMENTO"});
    // The outer joins keep the CT-e's row even when its issuer, company or state is not found.
    // DATA_CANCELAMENTO_CTE is the stored date, or the database's current time when there is none,
    // already written in the mask that cancelarCTeSistema reads back.
    CriaConsultaTransporte(this, Q_cancelamentoCTe, "Q_cancelamentoCTe",
                                 {"SELECT C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO, EN.CPF_CNPJ CNPJ,",
                                  "       TO_CHAR(NVL(C.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_CTE,",
                                  "       ES.FUSO_HORARIO FUSO, C.NUMERO_PROTOCOLO PROTOCOLO, C.ID_CTE",
                                  "  FROM NORVA_FIS.CTE C, NORVA_VEN.ENTIDADE EN, NORVA_FIS.EMPRESA E, NORVA_MAT.ESTADO ES",
                                  " WHERE C.ID_CTE = :id_cte AND EN.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE",
                                  "   AND E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA AND ES.UF(+) = E.UF"});
    // The taker's billing addresses come from the screen's Q_email, which the NF-e e-mail shares.
}

// ---------------------------------------------------------------- selection rules

bool TF_eDoc_Nativo::verificaSelecaoEnvioCTe(QChar operacao)
{
    // 'E' is the send and 'R' the resolve. The contingency reason is fetched only for a send; a
    // resolve passes an empty text.
    const bool envio = operacao == QLatin1Char('E');
    // The check reads Q_CTeSelecionado and the ids under key 1, not a selection handed in, so
    // selecionarCTe must have run before it.
    return ValidaSelecaoEnvioCTe(operacao, {*Q_CTeSelecionado, *Q_CTeForaDaOperacao, *Q_VerificaFat_NFe_CTe, *Q_buscaNotaporCte,
                                            int(retornaFormaEmissaoCTe().codigo), envio ? retornaMotivoContingencia() : QString(), true, true});
}

// ---------------------------------------------------------------- send

void TF_eDoc_Nativo::gerenciaEnvioCTe(TQuery* selecao)
{
    // A refused selection returns before the log is cleared or any state is written.
    if (!verificaSelecaoEnvioCTe(QLatin1Char('E'))) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            RichProgresso->Clear();
            enviarCTe(selecao);
            exibirLog(QString(), clBlack);
            // Comes after the whole send and also when single CT-e failed, because enviarCTe logs
            // those failures and carries on.
            gerenciaAverbacaoCTe(selecao);
        },
        [&] { remarcarSelecaoCTe(selecao); }, TRemarcacao::NaFalhaSemAbort);
}

TRetornoManager TF_eDoc_Nativo::enviarCTe(TQuery* selecao)
{
    // One result serves all rows: the caller gets what the last handled CT-e left in it, or an
    // untouched one when none got that far.
    TRetornoManager retorno;
    // The rows as the grid shows them, groups expanded; each found in the selection by its
    // id (a document number repeats across series and issuers).
    TcxGridDBTableView& grade = PageControl1->ActivePage() == TabSheetViagem ? *cxGridDBTViagem : *cxGridDBTCTeAvulso;
    // Read once, so every CT-e of the run falls back on the same mode description.
    const TFormaEmissao modo = retornaFormaEmissaoCTe();
    for (const Variant& linha : LinhasMarcadas(grade, QStringLiteral("ID_CTE"))) {
        // A ticked row that is not in the selection query is passed over without a message.
        if (!selecao->Locate(QStringLiteral("ID_CTE"), linha)) continue;
        const QString numero = selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        // The try covers one CT-e: its failure is logged and the next one is sent. Only an abort
        // stops the run.
        try {
            TCTe cte;
            cte.id_cte = selecao->FieldByName(QStringLiteral("ID_CTE")).AsInteger();
            cte.chave_acesso = selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
            // Kept apart because montarTX2CTe replaces cte.chave_acesso with the key it reads from
            // the head query; the answer is compared with this one further down.
            const QString chaveLinha = cte.chave_acesso;
            // The format line has to head the text; the CT-e's own lines are appended once they
            // are built.
            QStringList tx2{QStringLiteral("Formato=tx2")};
            // Tags that fail the check skip the CT-e before any state is written, so it stays as
            // it was.
            if (!validarTagsCTe(chaveLinha, cte.id_cte)) continue;
            setarFormaEmissaoCTe(cte);
            // Written before the text is built and sent. If anything fails between here and
            // setarSituacaoCTe, the handler only logs, and the CT-e stays in processing until a
            // resolve asks SEFAZ about it.
            setarSituacaoCTeProcessamento(cte.id_cte);
            // Fills cte.CTe, so it has to run before those lines are appended to tx2.
            montarTX2CTe(cte);
            tx2 << cte.CTe;
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."), clBlack);
            exibirLog(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"), clBlack);
            // Build, sign, send: the signature covers the XML as generated, so nothing may alter
            // the text after AssinarCT.
            const QString xml = spdCTe->GerarXMLporTX2(textoTX2(tx2));
            const QString assinado = spdCTe->AssinarCT(xml);
            const QString resposta = spdCTe->EnviarCTSincrono(assinado);
            validaException(resposta);
            TRetornoManager lido;
            LeRetornoEnvioCTeMDFe(resposta, lido);
            // Takes over the list the reader allocated, so that it is freed even if a later step
            // throws. The field is then emptied because it is lent another list below.
            std::unique_ptr<QStringList> xmlResposta(lido.XML);
            lido.XML = nullptr;
            LeSituacaoProtocoloCTeMDFe(resposta, lido);
            // An answer without a key is taken to concern the CT-e just sent.
            if (lido.chaveAcesso.isEmpty()) lido.chaveAcesso = chaveLinha;
            QStringList autorizado;
            const QString arquivo = spdCTe->GetDiretorioXmlTomadorServico() + lido.chaveAcesso + QStringLiteral("-cte.xml");
            // The file is read only when the answer's key is the row's own, so the XML of another
            // CT-e is never stored in this row. If the keys differ or the file is absent, lido.XML
            // stays null.
            if (lido.chaveAcesso == chaveLinha && QFile::exists(arquivo)) {
                QFile f(arquivo);
                // If the file cannot be opened the list stays empty, and setarXmlCTe writes
                // nothing for a blank text.
                if (f.open(QIODevice::ReadOnly)) autorizado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
                setarXmlCTe(autorizado, cte.id_cte);
                // A borrowed pointer to a local list that is destroyed before lido. It has to be
                // taken back right after tratarRetornoDocumento, as is done below.
                lido.XML = &autorizado;
            }
            tratarRetornoDocumento(cte.id_cte, lido, retorno, cte.descricaoFormaEmissao);
            lido.XML = nullptr;
            if (retorno.descricaoFormaEmissao.isEmpty()) retorno.descricaoFormaEmissao = modo.descricao;
            // With false, an answer of "D" does not send the CT-e back to typing; only the resolve
            // allows that.
            setarSituacaoCTe(retorno, false);
            exibirResultadoCTe(retorno);
            exibirLog(QString(), clBlack);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(ExceptionText(e), clRed);
        }
    }
    // With true this check returns at once. The e-mail run itself leaves out the rows whose
    // situation is not "A".
    verificaSelecaoReenviarEmailCTe(selecao, true);
    gerenciaReenvioEmailsCte(selecao, true);
    return retorno;
}

void TF_eDoc_Nativo::exibirResultadoCTe(const TRetornoManager& retorno)
{
    const auto [texto, cor] = LinhaResultadoCTe(retorno);
    exibirLog(texto, cor);
}

// ---------------------------------------------------------------- consultation and resolve

TRetornoManager TF_eDoc_Nativo::consultarCTe(const QString& chave, double id_cte)
{
    const QString resposta = spdCTe->ConsultarCT(chave);
    TRetornoManager lido;
    // A reply the reader refuses gives its status, protocol and reason; the key is the one asked for.
    LeRetornoConsultaComponente(resposta, chave, QString(), lido);
    // Takes over the list the reader allocated, so that it is freed also when the next step
    // throws.
    std::unique_ptr<QStringList> xml(lido.XML);
    TRetornoManager retorno;
    montarRetornoDocumento(lido, retorno, id_cte);
    return retorno;
}

void TF_eDoc_Nativo::gerenciaResolveCTe(TQuery* selecao)
{
    // The emission mode is asked before the selection is checked, so a mode that does not allow
    // the resolve ends the click first.
    if (!PermiteResolveNoModoNormal(telaEdoc(), retornaFormaEmissaoCTe().codigo)) return;
    if (!verificaSelecaoEnvioCTe(QLatin1Char('R'))) return;
    ExecutaRemarcandoNaTela(
        *this, [&] {
            for (; !selecao->Eof(); selecao->Next()) {
                // There is no handler for each CT-e here, unlike in the send: a failure that comes
                // out of resolverCTe ends the loop, and the endorsement below is not reached.
                resolverCTe(selecao->FieldByName(QStringLiteral("ID_CTE")).AsFloat(), selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
                exibirLog(QString(), clBlack);
            }
            gerenciaAverbacaoCTe(selecao);
        },
        [&] { remarcarSelecaoCTe(selecao); }, TRemarcacao::NaFalhaSemAbort);
}

// The shared ResolveCTeEdoc runs the sequence and this method supplies the steps: consult, judge
// whether still pending, interpret the answer, store it. The steps hold `this` and a reference to
// the key, so r must not be kept beyond this call.
TRetornoManager TF_eDoc_Nativo::resolverCTe(double id_cte, const QString& chave)
{
    TRetornoManager retorno;
    TResolveCTe r;
    r.log = [this](const QString& texto, TColor cor) { exibirLog(texto, cor); };
    r.consulta = [this, &chave, id_cte] { return consultarCTe(chave, id_cte); };
    // No situation at all counts as pending, just like "P".
    r.pendente = [](const TRetornoManager& consultado) {
        return consultado.situacao.isEmpty() || consultado.situacao == QStringLiteral("P");
    };
    r.resolve = [this, id_cte](TRetornoManager& resolvido) {
        try {
            // A copy, because tratarRetornoDocumento reads one result while it fills the other.
            // The return code and its text go into the situation fields: a codigoRetorno of "100"
            // is passed on as situacao "100".
            TRetornoManager entrada = resolvido;
            entrada.situacao = resolvido.codigoRetorno;
            entrada.descricaoSituacao = resolvido.descricaoRetorno;
            tratarRetornoDocumento(id_cte, entrada, resolvido, QString());
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            // When the answer cannot be handled, the CT-e goes back to typing and the error still
            // travels on. An abort takes the handler above and leaves the state alone.
            setarSituacaoCTeDigitacao(id_cte);
            throw;
        }
        return true;
    };
    r.aplica = [this](const TRetornoManager& resolvido) {
        // True lets a "D" answer reopen the CT-e for typing.
        setarSituacaoCTe(resolvido, true);
        exibirResultadoCTe(resolvido);
    };
    ResolveCTeEdoc(retorno, r);
    return retorno;
}

// ---------------------------------------------------------------- state writes

void TF_eDoc_Nativo::setarSituacaoCTe(const TRetornoManager& retorno, bool permiteDigitacao)
{
    // One letter chooses one write: P processing, A authorised, G denied, C cancelled, D typing. D
    // counts only when the caller permits it, and any other or empty situation writes nothing.
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QStringLiteral("P")) setarSituacaoCTeProcessamento(id);
    else if (s == QStringLiteral("A")) setarSituacaoCTeAutorizado(retorno);
    else if (s == QStringLiteral("G")) setarSituacaoCTeDenegado(id);
    else if (s == QStringLiteral("C")) setarSituacaoCTeCancelado(id, QStringLiteral("R"), retorno.xmlDestinatario, retorno.dataCancelamento);
    else if (s == QStringLiteral("D") && permiteDigitacao) setarSituacaoCTeDigitacao(id);
}

void TF_eDoc_Nativo::setarSituacaoCTeProcessamento(double id_cte) { GravaCTeProcessamento(id_cte); }

void TF_eDoc_Nativo::setarSituacaoCTeAutorizado(const TRetornoManager& retorno) { GravaCTeAutorizada(retorno); }

void TF_eDoc_Nativo::setarSituacaoCTeDigitacao(double id_cte) { GravaCTeDigitacao(id_cte); }

void TF_eDoc_Nativo::setarSituacaoCTeDenegado(double id_cte) { GravaCTeDenegada(id_cte, QStringLiteral("Problemas ao setar a CTe Denegada\r")); }

// Stores a cancellation known from SEFAZ. Type "R" comes from a resolve, where this system has not
// yet cancelled the CT-e, so the package is called as well. cancelarCTe passes "N" because it has
// already run that step through cancelarCTeSistema.
void TF_eDoc_Nativo::setarSituacaoCTeCancelado(double id_cte, const QString& tipo, const QString& xml, const QString& dataCancelamento)
{
    const QString falha = QStringLiteral("Problemas ao setar a CTe Cancelado\r");
    // The error branch also switches the replication mode off and then raises again, so that a
    // failed update neither leaves the session in that mode nor goes unnoticed. An empty XML is
    // bound as null, and NVL then keeps the one already stored. The date must come as text in the
    // mask shown, such as 05/03/2024 14:30:00.
    ExecutaPassoTransporte(QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                                         " UPDATE NORVA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = NVL(:xml, XML_CANCELAMENTO),"
                                         " DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss') WHERE ID_CTE = :id_cte;"
                                         " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; EXCEPTION WHEN OTHERS THEN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;"),
                          {{QStringLiteral("xml"), xml.isEmpty() ? Variant() : Variant(xml)},
                           {QStringLiteral("data_cancelamento"), Variant(dataCancelamento)},
                           {QStringLiteral("id_cte"), Variant(id_cte)}},
                          falha);
    if (tipo == QStringLiteral("R"))
        ExecutaPassoTransporte(QStringLiteral("BEGIN NORVA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, SYSDATE, 'C'); END;"),
                              {{QStringLiteral("id_cte"), Variant(id_cte)}}, falha);
}

void TF_eDoc_Nativo::setarXmlCTe(const QStringList& xml, double id_cte)
{
    const QString texto = xml.join(QLatin1Char('\n'));
    // A blank text is dropped, so it cannot overwrite an XML stored earlier. The send relies on
    // this when the authorised file could not be read.
    if (texto.trimmed().isEmpty()) return;
    GravaXmlTransporte(kSqlGravaXmlCTe, "id_cte", id_cte, texto, QStringLiteral("Problemas ao setar o XML no CTe!\r"));
}

// ---------------------------------------------------------------- cancellation

void TF_eDoc_Nativo::verificaSelecaoCancelamentoCTe(TQuery* selecao)
{
    // Three rules in order: something is selected, everything selected is authorised, and the
    // emission mode suits. One CT-e that breaks a rule refuses the whole selection, and the
    // numbers at fault are listed with commas, as in "12,15".
    if (selecao->IsEmpty()) Recusa(kSelecioneCTe, mtWarning);
    const QStringList fora = CTeForaDasSituacoesNativo(*selecao, {QStringLiteral("A")});
    if (!fora.isEmpty())
        Recusa(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + fora.join(QLatin1Char(','))
                        + QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "), mtWarning);
    // A single CT-e issued with form 3, which the message calls SCAN, is enough to demand that the
    // screen be in that mode too.
    bool scan = false;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        if (selecao->FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 3) scan = true;
    if (scan && retornaFormaEmissaoNFe().codigo != 3)
        Recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
                                       "Contigência SCAN "), mtWarning);
}

void TF_eDoc_Nativo::gerenciaCancelamentoCTe(TQuery* selecao)
{
    // The dialog lives through the run: when it goes it reports once more, unconfirmed.
    TF_eDocNFeCancelamento dialogo(this, selecao, Q_ParametrosVendas, TabSheetRomaneio->TabVisible(),
                                   [this](TObject* sender) { InformacoesDoCancelamento(sender); });
    // The field starts empty for each run, so an earlier justification is not offered again.
    dialogo.MemoJustificativaCancelamento->Clear();
    dialogo.ShowModal();
    // cancelarFacade set this to false before the dialog opened, so a dialog closed without
    // confirmation cancels nothing.
    if (!contextoCancelamento.cancelamento_nota) return;
    // Each CT-e has its own transaction. When one fails the exception ends the loop: those before
    // it stay cancelled, those after it are not tried, and cancelarFacade marks the selection
    // again instead of the line below.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) cancelarCTe(selecao->FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    remarcarSelecaoCTe(selecao);
}

// True when at least one receivable title of the CT-e has an amount received. COUNT always gives
// one row, so the field can be read without testing for an empty result.
bool TF_eDoc_Nativo::existeTituloRecebidoCTe(double id_cte)
{
    return Consulta(QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_FIS.CTE_TITULO_RECEBER T"
                                   " WHERE T.ID_CTE = :id_cte AND NORVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0"),
                    {{"id_cte", Variant(id_cte)}})
               ->Fields[0]
               .AsInteger()
           > 0;
}

// Gives 0 when the CT-e is not found, has no category or its category leaves the flag null. In
// cancelarCTe any other value skips the request to SEFAZ.
int TF_eDoc_Nativo::documentoEmitidoForaSistema(double id_cte)
{
    auto q = Consulta(QStringLiteral("SELECT NVL(CC.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FORA FROM NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC"
                                     " WHERE C.ID_CTE = :id_cte AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE"),
                      {{"id_cte", Variant(id_cte)}});
    return q->IsEmpty() ? 0 : q->Fields[0].AsInteger();
}

// Cancels the CT-e on the database's side only. The date is text in the mask of the statement, the
// same one Q_cancelamentoCTe produces. Nothing is committed or caught here: cancelarCTe calls it
// inside its own transaction, and a failure goes straight up.
void TF_eDoc_Nativo::cancelarCTeSistema(double id_cte, const QString& dataCancelamento)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_USUARIO(TRIM(USER));"
                             " NORVA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, TO_DATE(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), 'C'); END;"));
    q.ParamByName(QStringLiteral("id_cte")).AsFloat(id_cte);
    q.ParamByName(QStringLiteral("data_cancelamento")).AsString(dataCancelamento);
    q.ExecSQL();
}

void TF_eDoc_Nativo::validaRetornoCancelamentoCTe(const QString& protocolo, const QString& codigo, const QString& dataCancelamento,
                                                  double id_cte, const QString& justificativa, const QString& mensagem)
{
    const QString c = codigo.trimmed();
    // Only 101 and 135 count as accepted, after trimming, so " 135" passes. Any other code throws
    // the answer's own message before anything is written, and cancelarCTe then rolls back the
    // cancellation already made in the database.
    if (c != QStringLiteral("101") && c != QStringLiteral("135")) throw Exception(mensagem);
    GravaCancelamentoTransporte(QStringLiteral("UPDATE NORVA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo, JUSTIFICATIVA_CANCELAMENTO = :justificativa,"
                                               " USUARIO_CANCELAMENTO = TRIM(USER), DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss'),"
                                               " SITUACAO = 'C' WHERE ID_CTE = :id_cte"),
                                "id_cte", id_cte, protocolo, justificativa, dataCancelamento);
    exibirLog(QString(), clGreen);
    exibirLog(mensagem, clGreen);
}

// Checks come first, then the processing state, then the cancellation in the database and at last
// the request to SEFAZ, with the commit only after SEFAZ accepts. A refusal from SEFAZ therefore
// undoes the database's part.
void TF_eDoc_Nativo::cancelarCTe(double id_cte)
{
    ReabreConsulta(*Q_cancelamentoCTe, {{"id_cte", Variant(id_cte)}});
    // Reads the open query, so every field needed later is copied into a local before the Close
    // below.
    auto campo = [this](const char* nome) { return Q_cancelamentoCTe->FieldByName(QString::fromLatin1(nome)).AsString(); };
    // The situation is read again from the database, which catches a CT-e that changed after it
    // was selected or since the dialog opened.
    if (campo("SITUACAO") != QStringLiteral("A"))
        Recusa(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"), mtWarning);
    // The message takes the MDF-e's situation from Q_MDFeVinculado, so it has to be built after
    // this call.
    if (verificaMDFeVinculado(id_cte, 0))
        Recusa(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"")
                        + Q_MDFeVinculado->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() + QStringLiteral("\"!"), mtWarning);
    if (existeTituloRecebidoCTe(id_cte))
        Recusa(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
                                       "Titulo se quiser continuar o Cancelamento!"), mtWarning);
    const QString chave = campo("CHAVE_ACESSO");
    const QString protocolo = campo("PROTOCOLO");
    const QString fuso = campo("FUSO");
    const QString data = campo("DATA_CANCELAMENTO_CTE");
    // Three sources in turn: the text from the dialog, the one stored with the CT-e, and the fixed
    // sentence when the stored column is null.
    QString justificativa = contextoCancelamento.justificativa;
    if (justificativa.trimmed().isEmpty()) {
        justificativa = campo("JUSTIFICATIVA_CANCELAMENTO");
        if (Q_cancelamentoCTe->FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).IsNull())
            justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    Q_cancelamentoCTe->Close();
    // Written before the transaction opens, so the rollback below does not cover it. After a
    // failed request the CT-e is no longer "A", and the check above refuses a second cancellation
    // until a resolve has settled its state.
    setarSituacaoCTeProcessamento(id_cte);
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    // The database goes first because its part can still be undone, while an event accepted by
    // SEFAZ cannot be rolled back from here.
    TOwnTransaction tx(Q_cancelamentoCTe->Database());
    // A failure of the database's side is rolled back by the guard, without the dialog.
    cancelarCTeSistema(id_cte, data);
    if (documentoEmitidoForaSistema(id_cte) != 0) {
        // Issued outside the system: SEFAZ has nothing of it to cancel.
        tx.Commit();
        return;
    }
    try {
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
        // The event's time is taken from fDataServidor and written with the time zone of the
        // company's state, read above as FUSO.
        const QString resposta = spdCTe->CancelarCTEvento(chave, protocolo, justificativa, FormataDataHoraEvento(fDataServidor().ToQDateTime(), fuso),
                                                          QStringLiteral("1"));
        TRetornoManager evento;
        LeRetornoEvento(resposta, evento);
        // Takes over the event's XML, which is needed again after the commit. The reader may have
        // left none, so the pointer is tested before use.
        std::unique_ptr<QStringList> xml(evento.XML);
        evento.XML = nullptr;
        // For the protocol, the code and the message alike, the specific field is preferred and
        // the general one is used when it is empty. With codigoRetorno empty and situacao "135",
        // the code checked is "135".
        validaRetornoCancelamentoCTe(evento.protocoloCancelamento.isEmpty() ? evento.protocolo : evento.protocoloCancelamento,
                                     evento.codigoRetorno.isEmpty() ? evento.situacao : evento.codigoRetorno, evento.dataCancelamento, id_cte,
                                     justificativa, evento.descricaoRetorno.isEmpty() ? evento.descricaoSituacao : evento.descricaoRetorno);
        // Committed as soon as the acceptance is stored and before the XML is written, so trouble
        // with the XML cannot undo a cancellation that SEFAZ has registered.
        tx.Commit();
        setarSituacaoCTeCancelado(id_cte, QStringLiteral("N"), xml ? xml->join(QLatin1Char('\n')) : QString(), evento.dataCancelamento);
    } catch (const EAbort&) {
        // An abort skips the dialog and the explicit rollback; the transaction guard undoes the
        // work when it is destroyed.
        throw;
    } catch (const std::exception& e) {
        // The text is taken before the dialog and the rollback. What goes up is a new exception
        // carrying only this text, which cancelarFacade writes to the log.
        const QString causa = ExceptionText(e);
        MessageDlg(kAvisoFalhaCancelamentoCTe, mtError, mbOK);
        tx.Rollback();
        throw Exception(causa);
    }
}

// ---------------------------------------------------------------- voiding

void TF_eDoc_Nativo::prcInutilizarCTe(TObject*, const QString& pAno, const QString& pCnpj, const QString& pModeloDoc, const QString& pSerie,
                                      const QString& pFaixa_inicial, const QString& pFaixa_final, const QString& pMotivo,
                                      TRetornoManager& retorno)
{
    // The range goes in as first and then last number, unlike InutilizarNFe, whose parameters come
    // the other way round. The answer is left in the caller's retorno.
    LeRetornoInutilizacao(spdCTe->InutilizarCT(pAno, pCnpj, pModeloDoc, pSerie, pFaixa_inicial, pFaixa_final, pMotivo), retorno);
}

// ---------------------------------------------------------------- e-mail and export

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailCTe(TQuery* selecao, bool pEnviandoAposAutorizacao)
{
    // After a send there is nothing to refuse: the user asked for no e-mail, and
    // gerenciaReenvioEmailsCte skips what was not authorised.
    if (pEnviandoAposAutorizacao) return;
    // The numbers of the CT-e outside these two situations are placed between the two halves of
    // the message.
    RecusaSelecaoForaDasSituacoes(*selecao, QStringLiteral("situacao"), QStringLiteral("numero_documento"), {QStringLiteral("A"), QStringLiteral("C")},
                                  QStringLiteral("Para a(s) cte(s) "),
                                  QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou "
                                                 "Canceladas! "),
                                  kSelecioneCTe);
}

void TF_eDoc_Nativo::gerenciaReenvioEmailsCte(TQuery* selecao, bool pEnviandoAposAutorizacao)
{
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // Only this automatic run filters by row. A resend asked for by hand has already been
        // limited to "A" and "C" by the selection check.
        if (pEnviandoAposAutorizacao && selecao->FieldByName(QStringLiteral("situacao")).AsString() != QStringLiteral("A")) continue;
        double entidade = 0;
        QString nome;
        TomadorCTeNativo(*selecao, entidade, nome);
        // The flag is inverted into verbose: a resend by hand reports every step, the run after a
        // send stays nearly silent. The stored XML is split at line breaks here and joined with
        // the same character before the PDF is made.
        enviarEmailCTe(selecao->FieldByName(QStringLiteral("chave_acesso")).AsString(), !pEnviandoAposAutorizacao,
                       selecao->FieldByName(QStringLiteral("arquivo_cte")).AsString().split(QLatin1Char('\n')),
                       selecao->FieldByName(QStringLiteral("codigo_empresa")).AsVariant(), nome,
                       selecao->FieldByName(QStringLiteral("numero_documento")).AsString(), entidade);
    }
}

void TF_eDoc_Nativo::enviarEmailCTe(const QString& chave, bool verbose, const QStringList& xml, const Variant& empresa, const QString& nome,
                                    const QString& numero, double entidade)
{
    // The try covers one CT-e, so an address or a file that fails does not keep the next CT-e from
    // being mailed.
    try {
        // The XML and the PDF are prepared once, before the addresses are read, and the same two
        // files are attached to every message of this CT-e.
        const TArquivosEmailTransporte arquivos = PreparaArquivosEmailTransporte(GetNomeDiretorioTemp(), chave, xml);
        spdCTe->ExportarDACTEParaPDF(xml.join(QLatin1Char('\n')), QString(), arquivos.pdf, 1);
        const QString assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
        const QString corpo = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
        if (verbose) {
            exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
            exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
        }
        ReabreConsulta(*Q_email, {{"id_entidade", Variant(entidade)}, {"codigo_empresa", empresa}});
        // Without an address the loop below does nothing, and only a resend by hand says so.
        if (Q_email->IsEmpty() && verbose)
            exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :") + numero, clRed);
        for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
            if (verbose) exibirLog(QStringLiteral("Enviando email..."), clBlack);
            // Set again for every row of Q_email, since each message takes its settings from the
            // current row.
            DefineEmailTransporte(spdCTe->EmailSettings, *Q_email, assunto, corpo);
            spdCTe->EnviarConhecimentoTomadorAnexos(arquivos.xml, arquivos.pdf, {});
            exibirLog(verbose ? QStringLiteral("Recuperando retorno...") : QString(), clBlack);
            if (verbose) exibirLog(QStringLiteral("! CTe: ") + numero + QStringLiteral(" ! Destinatário :") + nome, clGreen);
        }
        Q_email->Close();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The query is shared with the NF-e e-mail, so it is closed on this path as well as after
        // the loop.
        Q_email->Close();
        habilitarBotoes(true, false);
        // The failure is reported only for a resend by hand; after a send it ends here without a
        // line in the log.
        if (verbose) exibirLog(ExceptionText(e), clRed);
    }
}

void TF_eDoc_Nativo::verificaSelecaoExportaXMLCTe(TQuery* selecao)
{
    // The same two situations as for the e-mail. The export calls this before asking the user, so
    // a selection with any other situation never reaches the folder dialog.
    RecusaSelecaoForaDasSituacoes(*selecao, QStringLiteral("situacao"), QStringLiteral("numero_documento"), {QStringLiteral("A"), QStringLiteral("C")},
                                  QStringLiteral("A(s) CTe(s) "),
                                  QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "),
                                  kSelecioneCTe);
}

// ---------------------------------------------------------------- DACTE

void TF_eDoc_Nativo::previewCTe()
{
    // Keys 5 and 25 carry the ids for the two conference reports. Both are emptied first,
    // otherwise the CT-e of an earlier preview would be printed again.
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    bool conferencia = false, manual = false;
    // The buttons are switched by hand here instead of with a guard, so every way out has to
    // enable them again: the empty selection, the abort and the normal end.
    habilitarBotoes(false, false);
    try {
        TQuery* selecao = selecionarCTe();
        if (selecao->IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOK);
            habilitarBotoes(true, false);
            return;
        }
        QStringList arquivos;
        const QString pasta = GetNomeDiretorioTemp();
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            const QString s = selecao->FieldByName(QStringLiteral("situacao")).AsString();
            // Each CT-e takes one of three ways. Authorised, cancelled or emission form 5 gives a
            // DACTE in PDF, whatever else the row says. Otherwise a manual document goes to key 25
            // and the rest to key 5. For example, situation "P" with form 5 gets a PDF, while "P"
            // with form 1 and documento_manual 0 goes to key 5.
            if (s == QStringLiteral("A") || s == QStringLiteral("C") || selecao->FieldByName(QStringLiteral("forma_emissao")).AsInteger() == 5) {
                const QString pdf = ArquivoDaChaveAcesso(pasta, selecao->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), QStringLiteral(".pdf"));
                spdCTe->ExportarDACTEParaPDF(selecao->FieldByName(QStringLiteral("arquivo_cte")).AsString(), QString(), pdf, 1);
                arquivos << pdf;
            } else if (selecao->FieldByName(QStringLiteral("documento_manual")).AsInteger() != 0) {
                InsereClausulaIn(25, selecao->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
                manual = true;
            } else {
                InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
                conferencia = true;
            }
        }
        // The DACTEs are joined so that one file opens for the whole selection. Its name carries
        // the time, as in Dactes05032024143000.pdf, which keeps previews of different seconds
        // apart.
        if (!arquivos.isEmpty()) {
            const QString junto = JuntaArquivosPDF(
                arquivos, QStringLiteral("Dactes") + FormatDateTime(QStringLiteral("ddmmyyyyhhnnss"), CurrentClock().Now()) + QStringLiteral(".pdf"));
            if (!AbreArquivo(junto)) exibirLog(QStringLiteral("Não foi possível abrir o arquivo ") + junto, clRed);
        }
    } catch (const EAbort&) {
        habilitarBotoes(true, false);
        throw;
    } catch (const std::exception&) {
    }
    habilitarBotoes(true, false);
    // The CT-e not yet authorised in their conference reports.
    if (conferencia) mostrarDacteConferencia(false);
    // The two flags are independent: a mixed selection shows both reports, after the joined PDF
    // and with the buttons already enabled.
    if (manual) mostrarDacteConferencia(true);
}
