// Cancelling CT-e: the selection check, the guards of one CT-e (a manifest carrying it, a
// receivable title already received), the database side in a transaction kept only when
// the manager answers 101 or 135, and the recording of the cancellation.
#include "edoc/common/U_CancelamentoNFe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/common/U_eDocCancelamento.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Erro.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

// The receivable titles of a CT-e that already received money.
const QStringList kSqlTituloRecebidoCTe{
    QStringLiteral("SELECT COUNT(*) QTDE FROM NORVA_FIS.CTE_TITULO_RECEBER CT"),
    QStringLiteral(" WHERE CT.ID_CTE = :ID_CTE AND NORVA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(CT.SEQUENCIAL_TITULO_RECEBER) > 0"),
};

} // namespace

void TF_eDoc::CriaConsultasCancelamentoCTe()
{
    // The outer joins keep the CT-e's row when its issuer, company or state is not found; CNPJ or
    // FUSO then comes back empty. With plain joins such a CT-e would return no row, and
    // cancelarCTe would refuse it as not authorized.
    CriaConsultaTransporte(this, Q_CancelamentoCTe, "Q_CancelamentoCTe",
                                 {"SELECT C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO, E.CPF_CNPJ CNPJ,",
                                  "       NVL(C.DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_CTE, ES.FUSO_HORARIO FUSO",
                                  "  FROM NORVA_FIS.CTE C, NORVA_VEN.ENTIDADE E, NORVA_FIS.EMPRESA EM, NORVA_MAT.ESTADO ES",
                                  " WHERE C.ID_CTE = :id_cte AND E.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE",
                                  "   AND EM.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA AND ES.UF(+) = EM.UF"});
    // COUNT returns one row even when there are no titles, so QTDE reads 0 instead of the query
    // being empty.
    CriaConsultaTransporte(this, Q_TituloRecebidoCTe, "Q_TituloRecebidoCTe", kSqlTituloRecebidoCTe);
}

// One unsuitable CT-e refuses the whole selection. A single warning is given, in this order:
// documents not authorized, nothing selected, SCAN.
void TF_eDoc::verificaSelecaoCancelamentoCTe(TQuery* selecao)
{
    QStringList recusados;
    int linhas = 0, scan = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        ++linhas;
        // The numbers are gathered instead of stopping at the first, so the warning names all the
        // refused ones, for example "10,12".
        if (selecao->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A"))
            recusados << selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
        if (selecao->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 3) ++scan;
    }
    QString aviso;
    if (!recusados.isEmpty())
        aviso = QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + recusados.join(QLatin1Char(','))
                + QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! ");
    else if (linhas == 0)
        aviso = QStringLiteral("Atenção! Selecione uma CTe para prosseguir! ");
    // A CT-e sent in SCAN asks for the SCAN mode, which the mode list does not offer: such
    // a CT-e is not cancelled on this screen.
    else if (scan > 0 && formaEmissaoSelecionada().codigo != 3)
        aviso = QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em Contigência SCAN ");
    if (aviso.isEmpty()) return;
    // cancelarCTeFacade goes straight on to the confirmation when this method returns, so the
    // refusal depends on Recusa not returning.
    Recusa(aviso, mtWarning);
}

void TF_eDoc::gerenciaCancelamentoCTe(TQuery* selecao)
{
    TF_eDocCancelamento dialogo(this);
    // Always "0" here: a CT-e selection is not searched for documents to reprint, as the NF-e
    // selection is.
    dialogo.validaReimpressao(QStringLiteral("0"));
    dialogo.MemoJustificativaCancelamento->Clear();
    dialogo.ShowModal();
    // The flag was cleared by executaCancelamento, so leaving the dialog without confirming ends
    // here, before the status consultation.
    if (!FDadosCancelamento.cancelamento_nota) return;
    consultarStatusCTe();
    // The guards in cancelarCTe return instead of aborting, so one refused CT-e does not stop the
    // others.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) cancelarCTe(selecao->FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    remarcarSelecaoCTe(selecao);
}

void TF_eDoc::cancelarCTe(double id)
{
    // This row feeds the whole cancellation of the CT-e: situation, key, date, time zone and
    // issuer's CNPJ. It must stay on this id until the manager request has been built.
    ReabreConsulta(*Q_CancelamentoCTe, {{"id_cte", Variant(id)}});
    // A guard tells why and leaves this CT-e as it is; the next one follows.
    if (Q_CancelamentoCTe->IsEmpty() || Q_CancelamentoCTe->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"), mtWarning, mbOK);
        return;
    }
    if (verificaMDFeDocumento(id, 0)) {
        MessageDlg(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"")
                       + Q_MDFeDocumentos->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString() + QStringLiteral("\"!"),
                   mtWarning, mbOK);
        return;
    }
    ReabreConsulta(*Q_TituloRecebidoCTe, {{"ID_CTE", Variant(id)}});
    // One received title is enough: with two titles and money received on one of them, QTDE is 1
    // and the CT-e is left alone.
    if (NumeroCampo(*Q_TituloRecebidoCTe, QStringLiteral("QTDE")) > 0) {
        MessageDlg(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se "
                                  "quiser continuar o Cancelamento!"),
                   mtWarning, mbOK);
        return;
    }
    setarSituacaoCTeProcessamento(id);
    if (!FDadosCancelamento.cancelamento_nota) return;
    const QString chave = Q_CancelamentoCTe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    // The body commits by itself on both of its successful paths; an exception leaves it before
    // the commit.
    ExecutaEventoTransporte(
        Q_CancelamentoCTe->Database(),
        [&](TOwnTransaction& tx) {
            // Must come before the request fields are built, because it settles the justification
            // they send. A database refusal here also means the manager is not asked.
            cancelarCTeBanco(id, Q_CancelamentoCTe->FieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE")).AsString());
            // This path ends without a protocol, and setarSituacaoCTeCancelado is not called.
            if (documentoEmitidoForaSistema(id) != 0) {
                // Issued outside the system: nothing to ask the manager, the database side stands.
                tx.Commit();
                return;
            }
            // Every value is a field of its own, encoded: a justification holding "&fuso="
            // stays text of the justification.
            const QStringList campos{CampoManager(QStringLiteral("ChaveNota"), chave),
                                     CampoManager(QStringLiteral("Justificativa"), FDadosCancelamento.justificativa),
                                     CampoManager(QStringLiteral("fuso"), Q_CancelamentoCTe->FieldByName(QStringLiteral("FUSO")).AsString()),
                                     CampoManager(QStringLiteral("CNPJ"), Q_CancelamentoCTe->FieldByName(QStringLiteral("CNPJ")).AsString()),
                                     CampoManager(QStringLiteral("Grupo"), TextoCampo(*Q_Parametros, QStringLiteral("EDOC_GRUPO")))};
            exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString retorno = ManagerPost(QStringLiteral("/ManagerAPIWeb/cte/cancela"), campos);
            validaException(retorno);
            QString codigo;
            // Raises an exception unless the code is accepted, which is what keeps the commit
            // below from being reached after a refusal. The order of these two lines must hold.
            validaRetornoCancelamentoCTe(retorno, codigo, id);
            tx.Commit();
            setarSituacaoCTeCancelado(chave, QStringLiteral("N"), id);
        },
        kAvisoFalhaCancelamentoCTe);
}

void TF_eDoc::cancelarCTeBanco(double id, const QString& dataCancelamento)
{
    // The typed text comes first, then the one stored on the CT-e, then a fixed sentence. A typed
    // "  " with "Cliente desistiu" stored gives "Cliente desistiu"; typed text that is not blank
    // is kept as it is, outer spaces included.
    QString justificativa = FDadosCancelamento.justificativa;
    if (justificativa.trimmed().isEmpty()) {
        TField* guardada = Q_CancelamentoCTe->FindField(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"));
        justificativa = guardada && !guardada->IsNull() ? guardada->AsString() : QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    // Written back because the manager request and the UPDATE in validaRetornoCancelamentoCTe read
    // it from here, so both carry the text chosen above.
    FDadosCancelamento.justificativa = justificativa;
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_CancelarCTeBanco"));
    // SET_USUARIO runs in the same block, ahead of the cancellation, so the user is set in the
    // session that executes it.
    q.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_USUARIO(USER); NORVA_FIS.PKG_CTE.CANCELAR_CTE(:id_cte, :data_cancelamento, 'C'); END;"));
    q.ParamByName(QStringLiteral("id_cte")).AsFloat(id);
    q.ParamByName(QStringLiteral("data_cancelamento")).AsString(dataCancelamento);
    ExecutaCancelamentoBanco(q);
}

void TF_eDoc::validaRetornoCancelamentoCTe(const QString& retorno, QString& codigo, double id)
{
    // The reply is read as protocol, code, message. With "|" as delimiter, "123|135|Evento
    // registrado" gives protocol 123, code 135 and that message. Without a delimiter the whole
    // reply lands in the protocol and the code stays empty, which the test below rejects.
    const int p1 = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    const QString protocolo = p1 >= 0 ? retorno.left(p1).trimmed() : retorno.trimmed();
    const QString resto = p1 >= 0 ? retorno.mid(p1 + delimitador.size()) : QString();
    const int p2 = resto.indexOf(delimitador);
    codigo = (p2 >= 0 ? resto.left(p2) : resto).trimmed();
    const QString mensagem = p2 >= 0 ? resto.mid(p2 + delimitador.size()).trimmed() : QString();
    // Nothing has been written by this method yet when it raises. The error carries the manager's
    // message or, if that is empty, the whole reply, so the user still sees what came back.
    if (codigo != QStringLiteral("101") && codigo != QStringLiteral("135")) throw Exception(mensagem.isEmpty() ? retorno.trimmed() : mensagem);
    // Protocol, justification, user and situation are written in one UPDATE, so the row does not
    // show 'C' from this statement without its protocol field being set too.
    GravaCancelamentoTransporte(QStringLiteral("UPDATE NORVA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo, JUSTIFICATIVA_CANCELAMENTO = :justificativa,"
                                               " USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO = 'C' WHERE ID_CTE = :id_cte"),
                                "id_cte", id, protocolo, FDadosCancelamento.justificativa);
    exibirLog(QString(), clGreen);
    exibirLog(mensagem, clGreen);
}
