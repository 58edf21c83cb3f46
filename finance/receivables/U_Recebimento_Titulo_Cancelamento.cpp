// Undoing settlements from the settled tab: a whole settlement of any kind, one title
// taken out of a bank movement, and the accounts of a settled title changed.
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "platform/ui/DBCtrls.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_p.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include <memory>

using namespace recebimento_titulo;

namespace {
// The columns of a settled row as the work rows name them, joined like the work query.
QString SQLLiquidado(const char* tabela, const char* condicao)
{
    // Whatever the table, it gets the alias WORK_RECEBIMENTO, so the same joins and columns serve
    // all three kinds and the entry form finds the field names it uses, such as CONTA_CA1. The
    // open value is calculated as of the settlement's own date. "WHERE 1 = 1" lets each condition
    // start with AND. Both placeholders are filled by a single arg() call, so text inserted for
    // one is not searched for the other.
    return QStringLiteral(
               "SELECT WORK_RECEBIMENTO.*, E.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.NUMERO_TITULO,\n"
               "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE,\n"
               "       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
               "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER, WORK_RECEBIMENTO.DATA) VALOR_ABERTO,\n"
               "       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,\n"
               "       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS\n"
               "  FROM %1 WORK_RECEBIMENTO\n"
               SQL_JUNCOES_WORK_RECEBIMENTO
               " WHERE 1 = 1\n%2")
        .arg(QLatin1String(tabela), QString::fromUtf8(condicao));
}

// Describes one kind of settlement whose accounts can be changed: where its rows live and how a
// single row is found, both for reading and for updating.
struct TLiquidadoModificavel {
    TTipoLiquidado tipo;
    const char* tabela;
    // Selects the row to edit and is appended after "WHERE 1 = 1", so it must begin with AND.
    const char* condicao;
    // The OLD_ prefix makes the update object use the value the column had when the row was read,
    // so the statement finds the row even if the field has changed since.
    const char* chave;          // the update's condition
    // Each name is both a parameter in `condicao` and a field of the detail query it is filled
    // from, so the names must agree in all three places.
    std::vector<const char*> parametros;
};
const std::vector<TLiquidadoModificavel>& Modificaveis()
{
    // The position of an entry matters: MontaModificacao and b_modificaClick pair entry 0, 1 and 2
    // with Upd_Recebimento_Titulo4, 2 and 3. A new entry needs an update object at the same
    // position in both arrays. The bank entry has a two-part key because one bank movement can
    // settle several titles.
    static const std::vector<TLiquidadoModificavel> m = {
        {TTipoLiquidado::Direto, "NORVA_FIN.RECEBIMENTO_FATURA",
         "AND WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA ",
         "SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA", {"SEQUENCIAL_RECEBIMENTO_FATURA"}},
        {TTipoLiquidado::Banco, "NORVA_FIN.RECEBIMENTO_TITULO",
         "AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO \n"
         "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER     = :SEQUENCIAL_TITULO_RECEBER ",
         "SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER",
         {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER"}},
        {TTipoLiquidado::Cheque, "NORVA_FIN.RECEBIMENTO_TITULO_CHEQUE",
         "AND WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :ID_RECEBIMENTO_TITULO_CHEQUE ",
         "ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE", {"ID_RECEBIMENTO_TITULO_CHEQUE"}},
    };
    return m;
}
} // namespace

QString SQLModificaLiquidado(TTipoLiquidado tipo)
{
    for (const TLiquidadoModificavel& m : Modificaveis())
        if (m.tipo == tipo) return SQLLiquidado(m.tabela, m.condicao);
    // Kinds without an entry, such as Conversao, get an empty text.
    return QString();
}

// Gives the three update objects their statements, so it must run before b_modificaClick hands one
// of them to the work query.
void TF_Recebimento_Titulo::MontaModificacao()
{
    TUpdateSQL* const objetos[] = {&Upd_Recebimento_Titulo4, &Upd_Recebimento_Titulo2, &Upd_Recebimento_Titulo3};
    const char* const nomes[] = {"Upd_Recebimento_Titulo4", "Upd_Recebimento_Titulo2", "Upd_Recebimento_Titulo3"};
    for (size_t i = 0; i < std::size(objetos); ++i) {
        const TLiquidadoModificavel& m = Modificaveis()[i];
        objetos[i]->Name(QLatin1String(nomes[i]));
        // Only the four account columns are in the SET list, so a difference in any amount of the
        // row never reaches the table through these objects.
        objetos[i]->ModifySQL.Text(QStringLiteral("UPDATE %1 SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,\n"
                                                  "       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2\n"
                                                  " WHERE %2")
                                       .arg(QLatin1String(m.tabela), QLatin1String(m.chave)));
        // Uses the same key as the update. For the bank kind it matches both the movement and the
        // title, so the other titles of that movement stay.
        objetos[i]->DeleteSQL.Text(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(m.tabela), QLatin1String(m.chave)));
    }
}

// ---------------------------------------------------------------- cancelling

void TF_Recebimento_Titulo::RecarregaLiquidados()
{
    // Closing first is what makes the query run again; opening one that is already active would
    // keep the rows it has.
    Q_Baixa.Close();
    Q_Baixa.Open();
}

// Undoes the whole settlement on the current row of Q_Baixa. The kind decides which tables are
// cleared, and nothing happens without the permission, a known kind and the user's confirmation.
void TF_Recebimento_Titulo::b_cancelarClick(TObject*)
{
    if (permite_cancelar != 1) return;
    const TTipoLiquidado tipo = TipoLiquidadoAtual();
    if (tipo == TTipoLiquidado::Nenhum) return;
    if (MessageDlg(Txt("Deseja Realmente Cancelar a Baixa ?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The keys are copied before anything is deleted, while the current row still stands. Each
    // kind uses just one of the three.
    const double recebimento = NumeroCampo(Q_Baixa, QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"));
    const double movimento = NumeroCampo(Q_Baixa, QStringLiteral("MOVIMENTO_BANCARIO"));
    const double cheque = NumeroCampo(Q_Baixa, QStringLiteral("CHEQUE_PRE"));
    // One unit of work: a failure of any of its statements, the cheque procedure's
    // included, leaves nothing of the cancellation.
    TOwnTransaction tx(Q_Baixa.Database());
    try {
        switch (tipo) {
        case TTipoLiquidado::Direto:
            ExecutaSQL(QStringLiteral("delete from norva_fin.recebimento_fatura where sequencial_recebimento_fatura = :sequencial_recebimento_fatura"),
                       {{QStringLiteral("sequencial_recebimento_fatura"), recebimento}});
            break;
        case TTipoLiquidado::Banco:
            // The settlement rows go before the movement they refer to, so none is left pointing
            // at a missing one. Both deletes use the same number: for a movement that settled
            // three titles, all three are undone together. SpeedButton2Click is the way to take
            // out a single title.
            for (const char* sql : {"delete from norva_fin.recebimento_titulo", "delete from norva_fin.movimento_bancario"})
                ExecutaSQL(QLatin1String(sql) + QStringLiteral(" where sequencial_movimento_bancario = :sequencial_movimento_bancario"),
                           {{QStringLiteral("sequencial_movimento_bancario"), movimento}});
            break;
        case TTipoLiquidado::Cheque:
            // The cheque kind issues no delete of its own; the package procedure does the work
            // from the cheque's number, inside this transaction.
            ExecutaSQL(QStringLiteral("BEGIN\nnorva_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);\nEND;"),
                       {{QStringLiteral("sequencial_cheque_pre"), cheque}});
            break;
        case TTipoLiquidado::Conversao:
            // For a conversion the column SEQUENCIAL_RECEBIMENTO_FATURA of the settled row
            // supplies the conversion's number. The items are deleted before their header.
            ExecutaSQL(QStringLiteral("BEGIN\n"
                                      " delete from norva_fin.item_conversao_receber i \n"
                                      "  where i.sequencial_conversao = :sequencial_conversao; \n"
                                      " delete from norva_fin.conversao_titulo_receber c \n"
                                      "  where c.sequencial_conversao = :sequencial_conversao; \n"
                                      "END;"),
                       {{QStringLiteral("sequencial_conversao"), recebimento}});
            break;
        case TTipoLiquidado::Nenhum: break;
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        // Passing the error on also skips the reloads below, so the lists stay as they were after
        // a failed cancellation.
        throw;
    }
    // The lists are read again only after the commit, so they show the final state.
    Reativa_Sql();
    RecarregaLiquidados();
}

// Takes one title out of a bank movement and then brings the movement into line with what remains.
// It works on the current row of the detail query Q_Recebimento, which therefore must be open and
// hold a row.
void TF_Recebimento_Titulo::SpeedButton2Click(TObject*)
{
    if (permite_cancelar != 1 || TipoLiquidadoAtual() != TTipoLiquidado::Banco || !Q_Recebimento.Active() || Q_Recebimento.IsEmpty()) return;
    const double movimento = NumeroCampo(Q_Recebimento, QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"));
    const double titulo = NumeroCampo(Q_Recebimento, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    bool movimentoExcluido = false;
    TOwnTransaction tx(Q_Recebimento.Database());
    try {
        ExecutaSQL(QStringLiteral("DELETE FROM NORVA_FIN.RECEBIMENTO_TITULO RT\n"
                                  "WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario\n"
                                  "AND RT.SEQUENCIAL_TITULO_RECEBER = :titulo"),
                   {{QStringLiteral("movimento_bancario"), movimento}, {QStringLiteral("titulo"), titulo}});
        ExecutaSQL(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER\n"
                                  "SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL\n"
                                  "WHERE SEQUENCIAL_TITULO_RECEBER = :titulo"),
                   {{QStringLiteral("titulo"), titulo}});
        // Must run after the delete, so that the title just removed is no longer counted or
        // summed. If titles of 100, 50 and 30 share a movement and the 50 is taken out, CONTADOR
        // is 2 and VALOR 130, and the movement is updated to 130. With CONTADOR at 0 the movement
        // itself is deleted.
        ReabreConsulta(Q_Soma_Liquido, {{"movimento_bancario", movimento}});
        if (NumeroCampo(Q_Soma_Liquido, QStringLiteral("CONTADOR")) <= 0) {
            ExecutaSQL(QStringLiteral("DELETE FROM NORVA_FIN.MOVIMENTO_BANCARIO\nWHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"),
                       {{QStringLiteral("movimento_bancario"), movimento}});
            movimentoExcluido = true;
        } else {
            ExecutaSQL(QStringLiteral("UPDATE NORVA_FIN.MOVIMENTO_BANCARIO\nSET VALOR=:valor\nWHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"),
                       {{QStringLiteral("valor"), NumeroCampo(Q_Soma_Liquido, QStringLiteral("VALOR"))}, {QStringLiteral("movimento_bancario"), movimento}});
        }
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    // A deleted movement has also left the settled list, so that list is reloaded. Otherwise only
    // the titles of the movement are read again, and the user stays on the same settled row.
    if (movimentoExcluido) {
        RecarregaLiquidados();
    } else {
        Q_Recebimento.Close();
        Q_Recebimento.Open();
    }
    Reativa_Sql();
}

// ---------------------------------------------------------------- changing the accounts

void TF_Recebimento_Titulo::b_modificaClick(TObject*)
{
    const TTipoLiquidado tipo = TipoLiquidadoAtual();
    TQuery* detalhe = DetalheAtual();
    TUpdateSQL* const objetos[] = {&Upd_Recebimento_Titulo4, &Upd_Recebimento_Titulo2, &Upd_Recebimento_Titulo3};
    for (size_t i = 0; i < Modificaveis().size(); ++i) {
        const TLiquidadoModificavel& m = Modificaveis()[i];
        // Passes over the other kinds and also covers a detail query that is closed or empty; for
        // a conversion no entry matches and the click does nothing.
        if (m.tipo != tipo || !detalhe || !detalhe->Active() || detalhe->IsEmpty()) continue;
        TQuery& w = Q_Recebimento_Titulo;
        // The query is closed before its update object, text and parameters are replaced, and then
        // opened on the new statement.
        w.Close();
        w.UpdateObject(objetos[i]);
        w.SQL.Text(SQLLiquidado(m.tabela, m.condicao));
        // The parameter and the detail field share a name: for the bank kind, the movement number
        // and the title number are copied, which narrows the query to one row.
        for (const char* p : m.parametros) w.ParamByName(QLatin1String(p)).AsFloat(NumeroCampo(*detalhe, QLatin1String(p)));
        w.Open();
        std::unique_ptr<TF_Recebimento_Titulo_Banco_Detalhe> editor(new TF_Recebimento_Titulo_Banco_Detalhe(this, *this));
        // Must come before AlteraRegistro, which brings the form up. The form is destroyed when
        // this method returns, so AlteraRegistro has to be finished with it by then.
        editor->SoContas();
        editor->AlteraRegistro(w);
        return;
    }
}
