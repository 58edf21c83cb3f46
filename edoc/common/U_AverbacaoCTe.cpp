/*
 * Sends CT-es to the insurer's endorsement service and records each answer in the insurance
 * tables. The loop at the end obtains a reply per row, the reply type is reduced to a letter (A
 * endorsed, C cancelled, P pending), and that letter selects the updates. An endorsement number is
 * also copied to the insurance of an MDF-e that lists the CT-e, and a cancellation removes it
 * there again. The statements run one after the other through ExecSQLOwnTransaction, with the
 * CT-e's own rows written first.
 */
#include "edoc/common/U_AverbacaoCTe.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Only the situation changes; number, dates and stored replies keep their values.
const QString kSqlAverbacaoCTePendente = QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :ID_CTE");

const QStringList kSqlAverbacaoCTeAverbada{
    QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML_RETORNO, NUMERO_AVERBACAO = :NUMERO_AVERBACAO,"),
    QStringLiteral("       USUARIO_AVERBACAO = USER, DATA_AVERBACAO = TO_DATE(:DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'"),
    QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
};

// Both parameters receive the CT-e's id: ID_CTE_SEGURO is merely a second name for the second
// place, not a key of CTE_SEGURO.
const QStringList kSqlAverbacaoCTeViagemPedido{
    QStringLiteral("UPDATE NORVA_FIS.CTE_VIAGEM_PEDIDO_SEGURO SET NUMERO_AVERBACAO = :NUMERO_AVERBACAO"),
    QStringLiteral(" WHERE ID_CTE_VIAGEM_PEDIDO IN (SELECT C.ID_CTE_VIAGEM_PEDIDO FROM NORVA_FIS.CTE C WHERE C.ID_CTE = :ID_CTE)"),
    QStringLiteral("   AND ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM NORVA_FIS.CTE_SEGURO CS WHERE CS.ID_CTE = :ID_CTE_SEGURO)"),
};

// NOT EXISTS leaves out an insurance row that already holds this number, so the number is not
// added to it twice. The order makes the first row the one with the lowest key.
const QStringList kSqlAverbacaoCTeMdfeSemNumero{
    QStringLiteral("SELECT MS.ID_MDFE_SEGURO FROM NORVA_FIS.MDFE_DOCUMENTO MD, NORVA_FIS.MDFE_SEGURO MS"),
    QStringLiteral(" WHERE MD.ID_CTE = :ID_CTE AND MS.ID_MDFE = MD.ID_MDFE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO A"),
    QStringLiteral("                    WHERE A.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO AND A.NUMERO_AVERBACAO = :NUMERO_AVERBACAO)"),
    QStringLiteral(" ORDER BY MS.ID_MDFE_SEGURO"),
};

// The cancellation has its own reply, user and date columns, so those of the endorsement survive.
// The parameter names match the endorsement's update, which lets one list of values serve both.
const QStringList kSqlAverbacaoCTeCancelada{
    QStringLiteral("UPDATE NORVA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML_RETORNO, NUMERO_AVERBACAO = :NUMERO_AVERBACAO,"),
    QStringLiteral("       USUARIO_CANCELAMENTO = USER, DATA_CANCELAMENTO = TO_DATE(:DATA_AVERBACAO, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'C'"),
    QStringLiteral(" WHERE ID_CTE = :ID_CTE"),
};

const QStringList kSqlAverbacaoCTeMdfeComNumero{
    QStringLiteral("SELECT A.ID_MDFE_SEGURO_AVERBACAO FROM NORVA_FIS.MDFE_DOCUMENTO MD, NORVA_FIS.MDFE_SEGURO MS, NORVA_FIS.MDFE_SEGURO_AVERBACAO A"),
    QStringLiteral(" WHERE MD.ID_CTE = :ID_CTE AND MS.ID_MDFE = MD.ID_MDFE AND A.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO"),
    QStringLiteral("   AND A.NUMERO_AVERBACAO = :NUMERO_AVERBACAO"),
    QStringLiteral(" ORDER BY A.ID_MDFE_SEGURO_AVERBACAO"),
};

// A null xml means that the statement has no XML_RETORNO parameter, so it must be left out for
// such statements; an empty but non-null one is still bound.
void AverbacaoCTeExecuta(const QStringList& texto, const std::vector<std::pair<QString, Variant>>& valores, const QString& xml = QString())
{
    TQuery q(kDataBase);
    q.SQL.Assign(texto);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).Value(valor);
    if (!xml.isNull()) q.ParamByName(QStringLiteral("XML_RETORNO")).AsMemo(xml);
    ExecSQLOwnTransaction(q);
}

// The first row's key of a look-up; an empty variant when there is no row.
Variant AverbacaoCTePrimeiro(const QStringList& texto, double idCte, const QString& protocolo, const QString& coluna)
{
    TQuery q(kDataBase);
    q.SQL.Assign(texto);
    q.ParamByName(QStringLiteral("ID_CTE")).AsFloat(idCte);
    q.ParamByName(QStringLiteral("NUMERO_AVERBACAO")).AsString(protocolo);
    q.Open();
    if (q.IsEmpty()) return Variant();
    q.First();
    return q.FieldByName(coluna).AsVariant();
}

// The insurer's date and time, or the server's now when the reply carries none.
QString AverbacaoCTeDataHora(const TXMLAverbacao& retorno)
{
    // Both branches have to yield what TO_DATE expects in the updates, for example 05/03/2024
    // 14:30:00. In the FormatDateTime picture nn stands for minutes, since mm is the month.
    if (!retorno.DataAverbacao.trimmed().isEmpty()) return retorno.DataAverbacao + QLatin1Char(' ') + retorno.HoraAverbacao;
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), DataServidor());
}

} // namespace

const QStringList& SqlCtePendenteAverbacaoSeguro()
{
    // MIN keeps one insurance row per CT-e, so a CT-e with several pending rows comes up once. The
    // window counts whole days: with NUMERO_DIA_ENVIO 5, a CT-e issued on the 1st is still taken
    // on the 6th but not on the 7th.
    static const QStringList sql{
        QStringLiteral("SELECT C.ID_CTE, CS.ID_CTE_SEGURO FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_SEGURO CS"),
        QStringLiteral(" WHERE C.SITUACAO = 'C' AND CS.ID_CTE = C.ID_CTE"),
        QStringLiteral("   AND CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO X, NORVA_FIS.SEGURADORA S"),
        QStringLiteral("                            WHERE X.ID_CTE = C.ID_CTE AND X.RESPONSAVEL_SEGURO = 4 AND X.SITUACAO_AVERBACAO = 'P'"),
        QStringLiteral("                              AND X.XML_RETORNO_AVERBACAO IS NOT NULL AND S.ID_SEGURADORA = X.ID_SEGURADORA"),
        QStringLiteral("                              AND S.BO_ENVIAR_AVERBACAO_PENDENTE = 1"),
        QStringLiteral("                              AND S.NUMERO_DIA_ENVIO >= ABS(TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO)))"),
        QStringLiteral(" ORDER BY C.ID_CTE"),
    };
    return sql;
}

const QStringList& SqlInsereAverbacaoMDFe()
{
    static const QStringList sql{
        QStringLiteral("INSERT INTO NORVA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"),
        QStringLiteral("VALUES (NORVA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :id_mdfe_seguro, :numero_averbacao)"),
    };
    return sql;
}

const QString& SqlExcluiAverbacaoMDFe()
{
    static const QString sql = QStringLiteral("DELETE FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :id_mdfe_seguro_averbacao");
    return sql;
}

// Any letter other than A or C marks the CT-e as pending and ends there. For A and C the CT-e's
// rows are updated first and the MDF-e is looked up afterwards by the reply's protocol number.
void GravaRetornoAverbacaoCTe(const TXMLAverbacao& retorno, QChar situacao, double id_cte)
{
    const Variant id(id_cte);
    if (situacao != QLatin1Char('A') && situacao != QLatin1Char('C')) {
        AverbacaoCTeExecuta({kSqlAverbacaoCTePendente}, {{QStringLiteral("ID_CTE"), id}});
        return;
    }
    const QString dataHora = AverbacaoCTeDataHora(retorno);
    const Variant protocolo(retorno.ProtocoloAverbacao);
    const std::vector<std::pair<QString, Variant>> valores{
        {QStringLiteral("NUMERO_AVERBACAO"), protocolo}, {QStringLiteral("DATA_AVERBACAO"), Variant(dataHora)}, {QStringLiteral("ID_CTE"), id}};
    if (situacao == QLatin1Char('A')) {
        AverbacaoCTeExecuta(kSqlAverbacaoCTeAverbada, valores, retorno.XML);
        AverbacaoCTeExecuta(kSqlAverbacaoCTeViagemPedido,
                            {{QStringLiteral("NUMERO_AVERBACAO"), protocolo}, {QStringLiteral("ID_CTE"), id}, {QStringLiteral("ID_CTE_SEGURO"), id}});
        const Variant seguro = AverbacaoCTePrimeiro(kSqlAverbacaoCTeMdfeSemNumero, id_cte, retorno.ProtocoloAverbacao, QStringLiteral("ID_MDFE_SEGURO"));
        // Nothing is left to do when no insured MDF-e lists the CT-e or when the number is already
        // there.
        if (seguro.IsNullOrEmpty()) return;
        TQuery q(kDataBase);
        q.SQL.Assign(SqlInsereAverbacaoMDFe());
        q.ParamByName(QStringLiteral("id_mdfe_seguro")).Value(seguro);
        q.ParamByName(QStringLiteral("numero_averbacao")).AsString(retorno.ProtocoloAverbacao);
        ExecSQLOwnTransaction(q);
        return;
    }
    AverbacaoCTeExecuta(kSqlAverbacaoCTeCancelada, valores, retorno.XML);
    // The row to delete is found by the number in the cancellation's reply, so an MDF-e row with a
    // different number stays.
    const Variant averbacao =
        AverbacaoCTePrimeiro(kSqlAverbacaoCTeMdfeComNumero, id_cte, retorno.ProtocoloAverbacao, QStringLiteral("ID_MDFE_SEGURO_AVERBACAO"));
    if (averbacao.IsNullOrEmpty()) return;
    TQuery q(kDataBase);
    q.SQL.Text(SqlExcluiAverbacaoMDFe());
    q.ParamByName(QStringLiteral("id_mdfe_seguro_averbacao")).Value(averbacao);
    ExecSQLOwnTransaction(q);
}

void GravaRetornoAverbacaoCTeTela(const TXMLAverbacao& retorno, bool cancelamento, double id_cte)
{
    // A test answer is recorded like a real one; every other reply type becomes P, even when a
    // cancellation was asked for.
    const bool aceito = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
    GravaRetornoAverbacaoCTe(retorno, !aceito ? QLatin1Char('P') : cancelamento ? QLatin1Char('C') : QLatin1Char('A'), id_cte);
}

// Starts at the first row wherever the cursor stood. The query has to supply SITUACAO, ID_CTE and
// NUMERO_DOCUMENTO.
void AverbaCTesEdoc(TQuery& ctes, const TAverbacaoCTeTela& a)
{
    for (ctes.First(); !ctes.Eof(); ctes.Next()) {
        const bool cancelamento = ctes.FieldByName(QStringLiteral("SITUACAO")).AsString() == QStringLiteral("C");
        const QString rotulo = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double id = ctes.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
        const TXMLAverbacao retorno = averbarCTeATM(cancelamento, id);
        const QString inicio = QStringLiteral("Averbação Seguro. CTe ");
        // Saves the reply and logs one blank line, before or after the save as the screen's
        // setting asks; the line with the result follows in either case.
        auto grava = [&](bool erro) {
            if (a.linhaAntesDeGravar) a.log(QString(), erro);
            GravaRetornoAverbacaoCTeTela(retorno, cancelamento, id);
            if (!a.linhaAntesDeGravar) a.log(QString(), erro);
        };
        switch (retorno.tipoRetorno) {
        case trAverbado:
            grava(false);
            a.log(inicio + retorno.NumDoc + QLatin1Char(' ') + rotulo + QStringLiteral(" com Sucesso! Protocolo Averbação: ")
                      + retorno.ProtocoloAverbacao,
                  false);
            break;
        case trErroAverbacao:
            // With this setting an error 001 is only logged, so the CT-e keeps its situation; any
            // other error, or 001 without the setting, goes through grava and leaves it pending.
            if (a.erro001SemGravar && retorno.CodigoErro == QStringLiteral("001")) {
                a.log(QString(), true);
                a.log(inicio + retorno.NumDoc + QStringLiteral(". Erro: ") + retorno.CodigoErro + QStringLiteral(" | ") + retorno.DescCompletaErro,
                      true);
                break;
            }
            grava(true);
            a.log(inicio + ctes.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() + QStringLiteral(". Erro: ") + retorno.CodigoErro
                      + QStringLiteral(" | ") + retorno.DescCompletaErro,
                  true);
            break;
        case trTeste:
            // The insurer's test answer counts as endorsed (or withdrawn), logged as an endorsement.
            grava(false);
            a.log(inicio + retorno.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") + retorno.ProtocoloAverbacao, false);
            break;
        // With no web service or no insurer there is no answer to record, so the CT-e is passed
        // over without a save or a log line.
        case trNaoUtilizaWebService:
        case trNaoPossuiSeguradora:
            break;
        }
    }
}

