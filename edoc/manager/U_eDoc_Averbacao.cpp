// Cargo insurance endorsement on the manager screen: every CT-e passed in is endorsed (or,
// when cancelled, its endorsement withdrawn) with the insurer, the outcome stored on the
// CT-e's insurance lines, on its trip orders' insurance and on the MDF-e that carry it, and
// each run retries the withdrawals still pending for cancelled CT-e.
#include "edoc/manager/U_eDoc.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

const QString kBaseAverbacao = QStringLiteral("Data_Base");

// Cancelled CT-e whose endorsement is still to be withdrawn: one line each (the lowest),
// endorsed before, of an insurer that takes pending sends within its day limit.
const QStringList kSqlCtePendenteAverbacaoSeguro{
    QStringLiteral("SELECT C.ID_CTE, CS.ID_CTE_SEGURO FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_SEGURO CS"),
    QStringLiteral(" WHERE C.SITUACAO = 'C' AND CS.ID_CTE = C.ID_CTE"),
    QStringLiteral("   AND CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO X, NORVA_FIS.SEGURADORA S"),
    QStringLiteral("                            WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4 AND X.SITUACAO_AVERBACAO = 'P'"),
    QStringLiteral("                              AND X.XML_RETORNO_AVERBACAO IS NOT NULL AND S.ID_SEGURADORA = X.ID_SEGURADORA"),
    QStringLiteral("                              AND S.BO_ENVIAR_AVERBACAO_PENDENTE = 1"),
    QStringLiteral("                              AND S.NUMERO_DIA_ENVIO >= ABS(TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO)))"),
    QStringLiteral(" ORDER BY C.ID_CTE"),
};

const QString kSqlAverbacaoPendente = QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :ID_CTE");

const QStringList kSqlAverbacaoAverbada{
    QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML_RETORNO, NUMERO_AVERBACAO = :NUMERO_AVERBACAO,"),
    QStringLiteral("       USUARIO_AVERBACAO = USER, DATA_AVERBACAO = TO_DATE(:DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'"),
    QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
};

const QStringList kSqlAverbacaoViagemPedido{
    QStringLiteral("UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO SET NUMERO_AVERBACAO = :NUMERO_AVERBACAO"),
    QStringLiteral(" WHERE ID_CTE_VIAGEM_PEDIDO IN (SELECT C.ID_CTE_VIAGEM_PEDIDO FROM NORVA_FIS.CTE C WHERE C.ID_CTE = :ID_CTE)"),
    QStringLiteral("   AND ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM NORVA_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = :ID_CTE_SEGURO)"),
};

const QStringList kSqlMdfeSeguroSemAverbacao{
    QStringLiteral("SELECT MS.ID_MDFE_SEGURO FROM NORVA_FIS.MDFE_DOCUMENTO MD, NORVA_FIS.MDFE_SEGURO MS"),
    QStringLiteral(" WHERE MD.ID_CTE = :ID_CTE AND MS.ID_MDFE = MD.ID_MDFE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO A"),
    QStringLiteral("                    WHERE A.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO AND A.NUMERO_AVERBACAO = :NUMERO_AVERBACAO)"),
    QStringLiteral(" ORDER BY MS.ID_MDFE_SEGURO"),
};

const QStringList kSqlAverbacaoCancelada{
    QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML_RETORNO, NUMERO_AVERBACAO = :NUMERO_AVERBACAO,"),
    QStringLiteral("       USUARIO_CANCELAMENTO = USER, DATA_CANCELAMENTO = TO_DATE(:DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'C'"),
    QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
};

const QStringList kSqlMdfeAverbacaoDoCTe{
    QStringLiteral("SELECT A.ID_MDFE_SEGURO_AVERBACAO FROM NORVA_FIS.MDFE_DOCUMENTO MD, NORVA_FIS.MDFE_SEGURO MS, NORVA_FIS.MDFE_SEGURO_AVERBACAO A"),
    QStringLiteral(" WHERE MD.ID_CTE = :ID_CTE AND MS.ID_MDFE = MD.ID_MDFE AND A.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO"),
    QStringLiteral("   AND A.NUMERO_AVERBACAO = :NUMERO_AVERBACAO"),
    QStringLiteral(" ORDER BY A.ID_MDFE_SEGURO_AVERBACAO"),
};

const QStringList kSqlInsereAverbacao{
    QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"),
    QStringLiteral("VALUES (NORVA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :id_mdfe_seguro, :numero_averbacao)"),
};

const QString kSqlExcluiAverbacao =
    QStringLiteral("DELETE FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :id_mdfe_seguro_averbacao");

// One statement of the storing, a unit of its own.
void averbacaoExecuta(const QStringList& texto, const std::vector<std::pair<QString, Variant>>& valores, const QString& textoLongo = QString())
{
    TQuery q(kBaseAverbacao);
    q.SQL.Assign(texto);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).Value(valor);
    if (!textoLongo.isNull()) q.ParamByName(QStringLiteral("XML_RETORNO")).AsMemo(textoLongo);
    ExecSQLOwnTransaction(q);
}

// The first row's key of a look-up, or null.
Variant averbacaoPrimeiro(const QStringList& texto, double idCte, const QString& protocolo, const QString& coluna)
{
    TQuery q(kBaseAverbacao);
    q.SQL.Assign(texto);
    q.ParamByName(QStringLiteral("ID_CTE")).AsFloat(idCte);
    q.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).AsString(protocolo);
    q.Open();
    if (q.IsEmpty()) return Variant();
    q.First();
    return q.FieldByName(coluna).AsVariant();
}

// The insurer's date and time, or the server's now when the reply carries none.
QString averbacaoDataHora(const TXMLAverbacao& retorno)
{
    if (!retorno.DataAverbacao.trimmed().isEmpty()) return retorno.DataAverbacao + QLatin1Char(' ') + retorno.HoraAverbacao;
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), DataServidor());
}

}  // namespace

void TF_eDoc::CriaConsultasAverbacao()
{
    Q_CtePendenteAverbacaoSeguro = new TQuery(this, kBaseAverbacao);
    Q_CtePendenteAverbacaoSeguro->Name(QStringLiteral("Q_CtePendenteAverbacaoSeguro"));
    Q_CtePendenteAverbacaoSeguro->SQL.Assign(kSqlCtePendenteAverbacaoSeguro);
    Q_insereAverbacao = new TQuery(this, kBaseAverbacao);
    Q_insereAverbacao->Name(QStringLiteral("Q_insereAverbacao"));
    Q_insereAverbacao->SQL.Assign(kSqlInsereAverbacao);
    Q_ExcluiAverbacao = new TQuery(this, kBaseAverbacao);
    Q_ExcluiAverbacao->Name(QStringLiteral("Q_ExcluiAverbacao"));
    Q_ExcluiAverbacao->SQL.Text(kSqlExcluiAverbacao);
}

void TF_eDoc::btnAverbarSeguroClick(TObject*)
{
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."), mtWarning, mbOK);
        Abort();
    }
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
        processarAverbacaoSeguro(selecionarCTe(), false);
    } catch (...) {
        // The run wrote its failure in the log; nothing more to say here.
    }
}

void TF_eDoc::processarAverbacaoSeguro(TQuery* ctes, bool consultarStatus)
{
    try {
        if (consultarStatus && !ctes->IsEmpty()) consultarStatusCTe();
        averbarSeguroCTe(ctes);
        averbarSeguroCTe(selecionarCTeAverbacaoPendente());
        remarcarSelecaoCTe(ctes);
    } catch (const EAbort&) {
        remarcarSelecaoCTe(ctes);
        throw;
    } catch (const std::exception& e) {
        remarcarSelecaoCTe(ctes);
        exibirLog(ExceptionText(e), clRed);
    }
}

TQuery* TF_eDoc::selecionarCTeAverbacaoPendente()
{
    LimpaClausulaIn(1);
    Q_CtePendenteAverbacaoSeguro->Close();
    Q_CtePendenteAverbacaoSeguro->Open();
    for (Q_CtePendenteAverbacaoSeguro->First(); !Q_CtePendenteAverbacaoSeguro->Eof(); Q_CtePendenteAverbacaoSeguro->Next())
        InsereClausulaIn(1, Q_CtePendenteAverbacaoSeguro->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
    Q_CtePendenteAverbacaoSeguro->Close();
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

void TF_eDoc::averbarSeguroCTe(TQuery* ctes)
{
    for (ctes->First(); !ctes->Eof(); ctes->Next()) {
        const bool cancelamento = ctes->FieldByName(QStringLiteral("SITUACAO")).AsString() == QStringLiteral("C");
        const QString rotulo = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double id = ctes->FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        const TXMLAverbacao retorno = averbarCTeATM(cancelamento, id);
        switch (retorno.tipoRetorno) {
        case trAverbado:
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(QString(), clGreen);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc + QLatin1Char(' ') + rotulo
                          + QStringLiteral(" com Sucesso! Protocolo Averbação: ") + retorno.ProtocoloAverbacao,
                      clGreen);
            break;
        case trErroAverbacao:
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(QString(), clRed);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + ctes->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                          + QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ") + retorno.DescCompletaErro,
                      clRed);
            break;
        case trTeste:
            // An answer of the insurer's test environment endorses nothing: the line stays
            // pending, so that the real endorsement is still made.
            gravarRetornoAverbacao(retorno, cancelamento, id);
            exibirLog(QString(), clBlue);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + retorno.NumDoc + QStringLiteral(" respondido pela seguradora em ambiente de TESTE (")
                          + rotulo + QStringLiteral("): a averbação continua pendente. Protocolo de teste: ") + retorno.ProtocoloAverbacao,
                      clBlue);
            break;
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double ID_CTE)
{
    const Variant id(ID_CTE);
    if (retorno.tipoRetorno != trAverbado) {
        averbacaoExecuta({kSqlAverbacaoPendente}, {{QStringLiteral("ID_CTE"), id}});
        return;
    }
    const QString dataHora = averbacaoDataHora(retorno);
    const Variant protocolo(retorno.ProtocoloAverbacao);
    if (!cancelamento) {
        averbacaoExecuta(kSqlAverbacaoAverbada,
                         {{QStringLiteral("NUMERO_AVERBACAO"), protocolo}, {QStringLiteral("DATA_AVERBACAO"), Variant(dataHora)}, {QStringLiteral("ID_CTE"), id}},
                         retorno.XML);
        averbacaoExecuta(kSqlAverbacaoViagemPedido,
                         {{QStringLiteral("NUMERO_AVERBACAO"), protocolo}, {QStringLiteral("ID_CTE"), id}, {QStringLiteral("ID_CTE_SEGURO"), id}});
        const Variant seguro = averbacaoPrimeiro(kSqlMdfeSeguroSemAverbacao, ID_CTE, retorno.ProtocoloAverbacao, QStringLiteral("ID_MDFE_SEGURO"));
        if (seguro.IsNull()) return;
        Q_insereAverbacao->Close();
        Q_insereAverbacao->ParamByName(QStringLiteral("id_mdfe_seguro")).Value(seguro);
        Q_insereAverbacao->ParamByName(QStringLiteral("numero_averbacao")).AsString(retorno.ProtocoloAverbacao);
        ExecSQLOwnTransaction(*Q_insereAverbacao);
        return;
    }
    averbacaoExecuta(kSqlAverbacaoCancelada,
                     {{QStringLiteral("NUMERO_AVERBACAO"), protocolo}, {QStringLiteral("DATA_AVERBACAO"), Variant(dataHora)}, {QStringLiteral("ID_CTE"), id}},
                     retorno.XML);
    const Variant averbacao =
        averbacaoPrimeiro(kSqlMdfeAverbacaoDoCTe, ID_CTE, retorno.ProtocoloAverbacao, QStringLiteral("ID_MDFE_SEGURO_AVERBACAO"));
    if (averbacao.IsNull()) return;
    Q_ExcluiAverbacao->Close();
    Q_ExcluiAverbacao->ParamByName(QStringLiteral("id_mdfe_seguro_averbacao")).Value(averbacao);
    ExecSQLOwnTransaction(*Q_ExcluiAverbacao);
}
