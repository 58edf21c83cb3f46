// The database's cancellation of an NF-e, shared by the e-document screens.
#include "edoc/common/U_CancelamentoNFe.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "shell/U_Erro.h"
#include "shell/routines/U_NORVA_BD.h"

// The trim serves only the test: text of nothing but spaces counts as not given, while a real text
// goes out exactly as typed, outer spaces included. The result is never empty, since the last
// fallback is a fixed text.
QString JustificativaCancelamentoNFe(const QString& informada, const Variant& guardada)
{
    if (!informada.trimmed().isEmpty()) return informada;
    if (!guardada.IsNullOrEmpty()) return guardada.ToString();
    return QStringLiteral("Erro na Digitação da Nota Fiscal");
}

// A null row value counts as 0, and anything below 1 means there is none. With dialog 0 and row
// null the result is null; by row with 12 stored it is 12; by dialog with 7 given it is 7.
Variant ValorCancelamentoPorDocumento(bool porLinha, int doDialogo, const Variant& daLinha)
{
    const double linha = daLinha.IsNullOrEmpty() ? 0 : daLinha.ToDouble();
    if (doDialogo < 1 && linha < 1) return Variant(Null);
    return porLinha ? Variant(int(linha)) : Variant(doDialogo);
}

// The caller settles the justification and the date beforehand; this method picks the reception
// and destination, binds everything and leaves the run and the error wording to
// ExecutaCancelamentoBanco.
void ExecutaCancelamentoNFeBanco(double id_nota_fiscal, const TDateTime& dataCancelamento, const QString& justificativa,
                                 const TDadosCancelamento& dados, const Variant& recepcaoDaLinha, const Variant& destinoDaLinha)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_CancelarNFeBanco"));
    // The user is set within the same block as the cancellation, so both happen in one call to the
    // database and in the same session.
    q.SQL.Add(QStringLiteral("BEGIN NORVA.PKG_NORVA.SET_USUARIO(USER);"));
    q.SQL.Add(QStringLiteral("  NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:id_nota_fiscal, :reimprime_nota, :justificativa, :data_cancelamento,"));
    q.SQL.Add(QStringLiteral("    :motivo_cancelamento, :id_recepcao_fisica, :sequencia_pedido_destino);"));
    q.SQL.Add(QStringLiteral("END;"));
    q.ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota_fiscal);
    q.ParamByName(QStringLiteral("reimprime_nota")).AsInteger(dados.reimprime);
    q.ParamByName(QStringLiteral("justificativa")).AsString(justificativa);
    q.ParamByName(QStringLiteral("data_cancelamento")).AsDateTime(dataCancelamento);
    q.ParamByName(QStringLiteral("motivo_cancelamento")).AsString(dados.motivo);
    const bool porLinha = dados.variosDocumentosComLeitor;
    const Variant recepcao = ValorCancelamentoPorDocumento(porLinha, dados.id_recepcao_produto, recepcaoDaLinha);
    const Variant destino = ValorCancelamentoPorDocumento(porLinha, dados.sequencial_pedido_destino, destinoDaLinha);
    // Both optional numbers take the same path: a null is bound as a cleared parameter, never as
    // 0, which the package would receive as a real number.
    for (const auto& [nome, valor] : {std::pair{QStringLiteral("id_recepcao_fisica"), recepcao},
                                      std::pair{QStringLiteral("sequencia_pedido_destino"), destino}}) {
        TParam& p = q.ParamByName(nome);
        if (valor.IsNull()) {
            p.DataType(ftString);  // a text parameter cleared, as the package expects
            p.Clear();
        } else {
            p.AsInteger(valor.ToInt());
        }
    }
    ExecutaCancelamentoBanco(q);
}

// The abort needs its handler ahead of the broader one, so that it is never translated and shown
// as a database error.
void ExecutaCancelamentoBanco(TQuery& q)
{
    try {
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(TraduzMensagemErro(ExceptionText(e)));
    }
}

// Each half of the union is switched off by the other document's id: for an invoice :ID_CTE is 0,
// so only the first half can return rows, and for a CT-e only the second. UNION also folds
// repeats, so a manifest that lists the document twice comes back once.
void PreparaConsultaMDFeVinculado(TQuery& q)
{
    for (const char* l : {"SELECT M.ID_MDFE, M.SITUACAO_MDFE, NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) DESCRICAO_SITUACAO",
                          "  FROM NORVA_FIS.MDFE M, NORVA_FIS.MDFE_DOCUMENTO D",
                          " WHERE D.ID_MDFE = M.ID_MDFE AND D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND :ID_CTE = 0",
                          "UNION",
                          "SELECT M.ID_MDFE, M.SITUACAO_MDFE, NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) DESCRICAO_SITUACAO",
                          "  FROM NORVA_FIS.MDFE M, NORVA_FIS.MDFE_DOCUMENTO D",
                          " WHERE D.ID_MDFE = M.ID_MDFE AND D.ID_CTE = :ID_CTE AND :ID_NOTA_FISCAL = 0"})
        q.SQL.Add(QString::fromLatin1(l));
}

bool VerificaMDFeVinculado(TQuery& q, double id_cte, double id_nota_fiscal)
{
    ReabreConsulta(q, {{"ID_NOTA_FISCAL", Variant(id_nota_fiscal)}, {"ID_CTE", Variant(id_cte)}});
    if (q.IsEmpty()) return false;
    const QString s = q.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
    return s != QStringLiteral("D") && s != QStringLiteral("C");
}

// Replication mode is left on both paths: after the update, and in the exception block, which then
// raises the error again so that the caller still sees it. The date travels as text and is
// converted by the TO_DATE mask, so its format must match.
void PreparaMarcacaoNFeCancelada(TQuery& q, double id_nota_fiscal, const QString& protocolo, const QString& dataCancelamento,
                                 const QString& xml)
{
    q.Name(QStringLiteral("Q_SetarNFeCancelada"));
    for (const char* l : {"BEGIN", "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;",
                          "  UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'C', XML_CANCELAMENTO = :xml, NUMERO_PROTOCOLO_CANCELAMENTO = :protocolo,",
                          "         DATA_CANCELAMENTO = TO_DATE(:data_cancelamento, 'dd/MM/YYYY HH24:MI:ss')",
                          "   WHERE ID_NOTA_FISCAL = :id_nota;", "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;", "EXCEPTION",
                          "  WHEN OTHERS THEN", "    NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;", "    RAISE;", "END;"})
        q.SQL.Add(QString::fromLatin1(l));
    q.ParamByName(QStringLiteral("xml")).AsMemo(xml);
    q.ParamByName(QStringLiteral("protocolo")).AsString(protocolo);
    q.ParamByName(QStringLiteral("data_cancelamento")).AsString(dataCancelamento);
    q.ParamByName(QStringLiteral("id_nota")).AsFloat(id_nota_fiscal);
}

// A closed dataset answers false. On true the loop stops at once, leaving the cursor on the row
// that was found.
bool ExistemItensLeitorCancelamento(TQuery& documentos)
{
    if (!documentos.Active()) return false;
    for (documentos.First(); !documentos.Eof(); documentos.Next())
        if (documentos.FieldByName(QStringLiteral("qtd_itens_leitor")).AsFloat() > 0) return true;
    return false;
}

// Each row is edited and posted before the cursor moves on. The count looks at the reader's items,
// not at what was cleared: rows with 0, 3 and 5 items return 2. A closed dataset returns 0.
int LimpaDestinosCancelamento(TQuery& documentos)
{
    if (!documentos.Active()) return 0;
    int comLeitor = 0;
    for (documentos.First(); !documentos.Eof(); documentos.Next()) {
        documentos.Edit();
        documentos.FieldByName(QStringLiteral("id_recepcao_produto")).Clear();
        documentos.FieldByName(QStringLiteral("sequencial_pedido_destino")).Clear();
        documentos.Post();
        if (documentos.FieldByName(QStringLiteral("qtd_itens_leitor")).AsFloat() > 0) ++comLeitor;
    }
    documentos.First();
    return comLeitor;
}
