// The payable title's cost allocation ("Distribuição Financeira"): its list and totals,
// the tab's commands, the checks every row passes before it is posted or deleted, the
// regeneration from a purchase invoice and the sum check on leaving a title.
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The inner join leaves out a row whose commitment is not in EMPENHO, while a row without cost
// object or history still appears. The description columns and CODIGO_HISTORICO are not written
// back: only ID_HISTORICO is stored, found from the code in BeforePost.
const char* const kSQLCustoTituloPagar =
    "SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_OBJETO_CUSTO, C.CODIGO_EMPENHO, C.VALOR, C.ORIGEM,\n"
    "       C.OBSERVACAO, C.ID_HISTORICO,\n"
    "       DECODE(C.CODIGO_OBJETO_CUSTO, NULL, NULL, '('||TRIM(C.CODIGO_OBJETO_CUSTO)||') '||TRIM(O.DESCRICAO)) DESCRICAO_OBJETO_CUSTO,\n"
    "       '('||TRIM(C.CODIGO_EMPENHO)||') '||TRIM(E.DESCRICAO) DESCRICAO_EMPENHO, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
    "  FROM NORVA_FIN.CUSTO_TITULO_PAGAR C\n"
    "  JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN NORVA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY C.CODIGO_OBJETO_CUSTO";
// A null value is stored as 0. The key comes from AfterInsert, which takes it from the sequence.
const char* const kSQLInsereCusto =
    "INSERT /*PRG #4044*/ INTO NORVA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR,\n"
    "       ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)\n"
    "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, DECODE(:VALOR,NULL,0,:VALOR), :ID_CUSTO_TITULO_PAGAR,\n"
    "        :OBSERVACAO, :ID_HISTORICO)";
// The row is found by the key it had when read, which is what the OLD_ prefix stands for in an
// update object.
const char* const kSQLAlteraCusto =
    "UPDATE /*PRG #4044*/ NORVA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
    "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = DECODE(:VALOR,NULL,0,:VALOR),\n"
    "       OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO\n"
    " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR";
const char* const kSQLExcluiCusto = "DELETE /*PRG #4044*/ FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR";
// Works on the stored title value, not on the one being edited, so a changed value must be saved
// before this total is right. Title 1000 with rows of 300 and 450 gives 750 and 250. Because of
// the grouping, a title without rows returns no row at all, and the callers then take the whole
// title value as still to distribute.
const char* const kSQLTotalCusto =
    "SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR\n"
    "  FROM NORVA_FIN.CUSTO_TITULO_PAGAR C\n"
    "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " GROUP BY T.VALOR";

// The row checks: each a statement that must return a row, bound with the row's codes,
// the title's company and the database user.
const char* const kSQLEmpenhoUsuario =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO\n"
    " WHERE F.USERNAME = USER AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA";
// Counterpart of the statement above for the unified chart, where CODIGO_EMPENHO is compared with
// the account number CONTA. It has no company condition and accepts only active cost objects.
const char* const kSQLContaUsuario =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
    " WHERE F.USERNAME = USER AND O.ATIVO = 1 AND CC.CONTA = :CODIGO_EMPENHO";
const char* const kSQLObjetoUsuario =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    "  JOIN NORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO\n"
    " WHERE F.USERNAME = USER AND OCF.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
    "   AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA";
// As kSQLContaUsuario, but for one given cost object, which must be active, linked to the account
// and allowed to the user.
const char* const kSQLObjetoContaUsuario =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
    " WHERE F.USERNAME = USER AND O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND CC.CONTA = :CODIGO_EMPENHO";
// NVL on both sides makes a row without a cost object match an entry that has none either; a plain
// comparison with null would never match. The commitment must also be active and of financial type
// 1.
const char* const kSQLEmpenhoObjeto =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_GER.EMPENHO_CONTA EC\n"
    "  JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
    " WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND NVL(EC.CODIGO_OBJETO_CUSTO, 0) = NVL(:CODIGO_OBJETO_CUSTO, 0) AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
// Has no NVL, so a null cost object finds nothing: an account with several objects cannot be
// posted without one.
const char* const kSQLContaObjeto =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
    " WHERE CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND CC.CONTA = :CODIGO_EMPENHO";
const char* const kSQLGrupoEmpenho =
    "SELECT /*PRG #4044*/ G.TIPO FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO";
// TRUNC drops the time of day, so the difference is in whole days: issued on the 1st and due on
// the 31st gives 30.
const char* const kSQLPrazoEmpresa =
    "SELECT /*PRG #4044*/ P.DIAS_MINIMO_VENCIMENTO, TRUNC(:DATA_VENCIMENTO) - TRUNC(:DATA_EMISSAO) DIAS\n"
    "  FROM NORVA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL";
// MIN returns one row even when nothing matches, and -1 then means that the commitment has no
// limit of its own. That differs from a limit of 0, which ValidaPrazoEmpenho takes as no minimum.
const char* const kSQLPrazoEmpenho =
    "SELECT /*PRG #4044*/ NVL(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) DIAS_MINIMO_VENCIMENTO\n"
    "  FROM NORVA_FIN.PARAMETROS_EMPENHO E\n"
    "  JOIN NORVA_FIN.PARAMETROS P ON P.ID_PARAMETRO = E.ID_PARAMETRO\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO";
// Looks for the link by the account's key, not its number, and requires the cost object to be
// active.
const char* const kSQLObjetoDaConta =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "  JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO\n"
    " WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND O.ATIVO = 1";
// Accepts an account of the title's company or of a company that has it as a branch in FILIAL. The
// account must have no child accounts, and its commitment must be active, of financial type 1 and
// in a group of type D or I.
const char* const kSQLContaVisivel =
    "SELECT /*PRG #4044*/ 1 X FROM NORVA_GER.EMPENHO E\n"
    "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "  JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
    " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n"
    "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI\n"
    "                                                                    WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
    "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0";
const char* const kSQLNotaDoTitulo =
    "SELECT /*PRG #4044*/ N.ORIGEM, N.DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
const char* const kSQLObrigaRateio =
    "SELECT /*PRG #4044*/ E.OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM NORVA_FIN.ESPECIE_TITULO E\n"
    " WHERE E.SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO";
// Without grouping this always returns a row, with 0 for a title that has no allocation, so
// Verifica_Rateio can compare it directly.
const char* const kSQLSomaRateio =
    "SELECT /*PRG #4044*/ NVL(SUM(C.VALOR), 0) VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
const char* const kSQLAtualizaValor =
    "UPDATE /*PRG #4044*/ NORVA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
// The database writes the rows of the invoice's own distribution; the block's commit is the
// unit of work it runs in.
const char* const kSQLGeraCusto =
    "BEGIN\n"
    "  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO);\n"
    "END;";

const char* const kMascaraCusto = "##,###,##0.00";
const char* const kMascaraRateio = "##,###,###,##0.00";
const QString kTravaNota = QString::fromUtf8(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar "
    "a Distribuição Financeira da Nota!");

// Looks at the first value only, so a null there would count as no row. That is why the checks
// select the constant 1.
bool TemLinha(const char* sql, TValoresConsulta valores) { return !TituloPagarSQL::PrimeiroValor(QString::fromUtf8(sql), valores).IsNull(); }

// A number as the messages show it, without thousands separators.
QString TextoSimples(double valor) { return FormatFloat(QStringLiteral("0.##"), valor); }
} // namespace

// Lists the statements by hand: one added to this unit has to be added here as well.
QStringList TF_Titulo_Pagar_Detalhe::SentencasRateio()
{
    QStringList l;
    for (const char* s : {kSQLCustoTituloPagar, kSQLInsereCusto, kSQLAlteraCusto, kSQLExcluiCusto, kSQLTotalCusto, kSQLEmpenhoUsuario,
                          kSQLContaUsuario, kSQLObjetoUsuario, kSQLObjetoContaUsuario, kSQLEmpenhoObjeto, kSQLContaObjeto,
                          kSQLGrupoEmpenho, kSQLPrazoEmpresa, kSQLPrazoEmpenho, kSQLObjetoDaConta, kSQLContaVisivel, kSQLNotaDoTitulo,
                          kSQLObrigaRateio, kSQLSomaRateio, kSQLAtualizaValor, kSQLGeraCusto})
        l << QString::fromUtf8(s);
    return l;
}

// Gives the queries their statements and attaches the events. It must run before the list is first
// opened, or the rows would be read without their formats, totals and checks.
void TF_Titulo_Pagar_Detalhe::LigaRateio()
{
    Q_Custo_Titulo_Pagar.Name(QStringLiteral("Q_Custo_Titulo_Pagar"));
    Q_Custo_Titulo_Pagar.SQL.Text(QString::fromUtf8(kSQLCustoTituloPagar));
    // Posted rows stay in the cache until they are applied; the three statements of the update
    // object then write them.
    Q_Custo_Titulo_Pagar.CachedUpdates(true);
    Upd_Custo_Titulo_Pagar.Name(QStringLiteral("Upd_Custo_Titulo_Pagar"));
    Upd_Custo_Titulo_Pagar.InsertSQL.Text(QString::fromUtf8(kSQLInsereCusto));
    Upd_Custo_Titulo_Pagar.ModifySQL.Text(QString::fromUtf8(kSQLAlteraCusto));
    Upd_Custo_Titulo_Pagar.DeleteSQL.Text(QString::fromUtf8(kSQLExcluiCusto));
    Q_Custo_Titulo_Pagar.UpdateObject(&Upd_Custo_Titulo_Pagar);
    Q_Total_Custo.Name(QStringLiteral("Q_Total_Custo"));
    Q_Total_Custo.SQL.Text(QString::fromUtf8(kSQLTotalCusto));
    Q_Custo_Titulo_Pagar.AfterOpen = [this](TDataSet* d) { Q_Custo_Titulo_PagarAfterOpen(d); };
    Q_Custo_Titulo_Pagar.AfterInsert = [this](TDataSet* d) { Q_Custo_Titulo_PagarAfterInsert(d); };
    Q_Custo_Titulo_Pagar.BeforePost = [this](TDataSet* d) { Q_Custo_Titulo_PagarBeforePost(d); };
    Q_Custo_Titulo_Pagar.AfterPost = [this](TDataSet* d) { Q_Custo_Titulo_PagarAfterPost(d); };
    Q_Custo_Titulo_Pagar.BeforeDelete = [this](TDataSet* d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
    Q_Custo_Titulo_Pagar.AfterScroll = [this](TDataSet* d) { Q_Custo_Titulo_PagarAfterScroll(d); };
    Q_Total_Custo.AfterOpen = [this](TDataSet* d) { Q_Total_CustoAfterOpen(d); };
    b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
    // A double click takes the same path as the change button, which is why b_modificaClick tests
    // for itself whether the button is enabled.
    DBGrid2->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
}

// ---- the tab's commands --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject*)
{
    // The argument tells the command: 0 here, 1 for a change and 2 for a deletion.
    Verifica_Permissao_Distribuicao(0);
    // A title that is only being viewed is put in edit and nothing more; the row is added by a
    // further click.
    if (!EmEdicaoTitulo()) {
        MainTable->Edit();
    } else {
        // The title is saved before its row, because the new row carries the title's key and its
        // proposed value comes from the stored title value.
        Gravar(*MainTable);
        if (ModoDevolucao()) {
            // Append fires AfterInsert, so the row already has its key and proposed value when the
            // dialog shows it.
            Q_Custo_Titulo_Pagar.Append();
            F_Titulo_Pagar_Detalhe_Custo->MainTable = &Q_Custo_Titulo_Pagar;
            F_Titulo_Pagar_Detalhe_Custo->ShowModal();
        } else {
            // Saving can take the title out of edit, so it is put back before the dialog works on
            // the row.
            if (!EmEdicaoTitulo()) MainTable->Edit();
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
        }
    }
    if (!EmEdicaoTitulo()) MainTable->Edit();
    // Runs last on every path, so that a title of origin D or P has its other origins locked again
    // after the save.
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject*)
{
    // Needed for the double click on the grid, which does not depend on the button's state.
    if (!b_modifica->Enabled()) return;
    Verifica_Permissao_Distribuicao(1);
    if (Q_Custo_Titulo_Pagar.IsEmpty()) return;
    const TField& valor = MainTable->FieldByName(QStringLiteral("VALOR"));
    // A new title, or one whose value was changed, is saved first: the totals use the stored value
    // and would otherwise show the old remainder. The values are compared as text.
    if (MainTable->State() == dsInsert || (EmEdicaoTitulo() && valor.Value().ToString() != valor.OldValue().ToString())) {
        Gravar(*MainTable);
        Q_Custo_Titulo_Pagar.Edit();
    }
    if (ModoDevolucao()) {
        // The row may already have been put in edit after the save above.
        if (!EmEdicao(&Q_Custo_Titulo_Pagar)) Q_Custo_Titulo_Pagar.Edit();
        F_Titulo_Pagar_Detalhe_Custo->MainTable = &Q_Custo_Titulo_Pagar;
        F_Titulo_Pagar_Detalhe_Custo->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject*)
{
    Verifica_Permissao_Distribuicao(2);
    if (Q_Custo_Titulo_Pagar.IsEmpty()) return;
    if (ModoDevolucao()) {
        // In return mode the deletion is written at once, as the rows added there are:
        // a deletion left in the cache would come back with the next reading of the list.
        ExcluiEAplica(Q_Custo_Titulo_Pagar);
    } else {
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    }
    // Read again so that the warning below speaks of the sums after the deletion.
    ReabreConsulta(Q_Total_Custo, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    // No total row means that no allocation is left, so the whole title value is missing. With 600
    // left of 1000 the message says 400; after the last row is gone it says 1000. A remainder of
    // zero or below gives no message.
    const bool semLinha = Q_Total_Custo.IsEmpty();
    const double falta = semLinha ? NumeroCampo(*MainTable, QStringLiteral("VALOR")) : NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    if (semLinha || falta > 0)
        MessageDlg(QString::fromUtf8("Atenção! Faltam ") + TextoSimples(falta) + QString::fromUtf8(" a serem distribuídos na apuração dos custos!!!"),
                   mtWarning, mbOK);
}

// ---- the list's events ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(TDataSet*)
{
    if (TField* f = Q_Custo_Titulo_Pagar.FindField(QStringLiteral("VALOR"))) f->DisplayFormat(QString::fromLatin1(kMascaraCusto));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(TDataSet*)
{
    // Moving between rows reads the totals again, and their AfterOpen refreshes the captions and
    // the dialog.
    ReabreConsulta(Q_Total_Custo, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
}

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(TDataSet*)
{
    // The title's own mask, when it has one, applies to the total fields and the captions.
    // Otherwise the captions use kMascaraCusto and the fields keep their format.
    const QString mascara = TextoCampo(*MainTable, QStringLiteral("MASCARA"));
    for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        if (TField* f = Q_Total_Custo.FindField(QLatin1String(c)); f && !mascara.isEmpty()) f->DisplayFormat(mascara);
    const double valor = NumeroCampo(*MainTable, QStringLiteral("VALOR"));
    const QString formato = mascara.isEmpty() ? QString::fromLatin1(kMascaraCusto) : mascara;
    const bool vazio = Q_Total_Custo.IsEmpty();
    // Without a total row nothing has been distributed, so the title's full value is shown as
    // remaining.
    const QString aDistribuir = FormatFloat(formato, vazio ? valor : NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")));
    L_ValorTitulo->Caption(FormatFloat(formato, valor));
    L_Distribuido->Caption(FormatFloat(formato, NumeroCampo(Q_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO"))));
    L_A_Distribuir->Caption(aDistribuir);
    // The dialog may not have been created yet. It gets the text already formatted, so both places
    // show the same remainder.
    if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->MostraTotais(Q_Total_Custo, aDistribuir);
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(TDataSet*)
{
    TQuery& c = Q_Custo_Titulo_Pagar;
    // The key is taken when the row is created, since the insert statement expects it as a
    // parameter.
    c.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).AsFloat(ProximoSequencial(QStringLiteral("NORVA_FIN.SQ_CUSTO_TITULO_PAGAR")));
    c.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(Chave());
    ReabreConsulta(Q_Total_Custo, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    // Proposes what is still to be distributed: 400 for a title of 1000 with 600 allocated, or the
    // full 1000 for its first row.
    c.FieldByName(QStringLiteral("VALOR")).AsFloat(Q_Total_Custo.IsEmpty() ? NumeroCampo(*MainTable, QStringLiteral("VALOR"))
                                                                          : NumeroCampo(Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")));
}

// Checks that the user may use the row's commitment and cost object. Without the unified chart
// both are looked up together with the title's company; with it the commitment is an account
// number, and the checks apply only when that account has more than one cost object.
void TF_Titulo_Pagar_Detalhe::ValidaPermissaoEmpenho(TQuery& c, bool unificado, bool variosObjetos)
{
    const Variant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const Variant objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const Variant empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (!unificado) {
        if (!TemLinha(kSQLEmpenhoUsuario, {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}}))
            Recusa(QString::fromUtf8("Empenho Inexistente ou não permitido para o usuário!"), mtWarning);
        // A row without a cost object needs only the commitment to be allowed.
        if (!objeto.IsNullOrEmpty() &&
            !TemLinha(kSQLObjetoUsuario, {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}}))
            Recusa(QString::fromUtf8("Objeto Custo Inexistente ou não permitido para o usuário!"), mtWarning);
        return;
    }
    if (variosObjetos && !TemLinha(kSQLContaUsuario, {{"CODIGO_EMPENHO", empenho}}))
        Recusa(QString::fromUtf8("Conta Contábil Inexistente ou não permitida para o usuário!"), mtWarning);
    if (!objeto.IsNullOrEmpty() && variosObjetos &&
        !TemLinha(kSQLObjetoContaUsuario, {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}}))
        Recusa(QString::fromUtf8("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                                          "verifique no Plano de Contas Unificado, aba Objeto Custo!"),
                        mtWarning);
}

// Refuses a title that falls due too soon after its issue. The minimum starts from the parameters
// of the title's local company, drops to 0 when DATA_BAIXA is filled and is then replaced by the
// commitment's own limit if there is one. With a company minimum of 5, a commitment limit of 10
// and a term of 7 days, the row needs a release.
void TF_Titulo_Pagar_Detalhe::ValidaPrazoEmpenho(TQuery& c)
{
    TQuery& t = *MainTable;
    TQuery p(kDataBase);
    p.SQL.Text(QString::fromUtf8(kSQLPrazoEmpresa));
    ReabreConsulta(p, {{"DATA_VENCIMENTO", t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value()},
                       {"DATA_EMISSAO", t.FieldByName(QStringLiteral("DATA_EMISSAO")).Value()},
                       {"CODIGO_EMPRESA_LOCAL", t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()}});
    double minimo = NumeroCampo(p, QStringLiteral("DIAS_MINIMO_VENCIMENTO"));
    const double dias = NumeroCampo(p, QStringLiteral("DIAS"));
    if (!t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) minimo = 0;
    TQuery e(kDataBase);
    e.SQL.Text(QString::fromUtf8(kSQLPrazoEmpenho));
    ReabreConsulta(e, {{"CODIGO_EMPRESA", t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                       {"CODIGO_EMPENHO", c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()}});
    const double doEmpenho = e.IsEmpty() ? -1 : NumeroCampo(e, QStringLiteral("DIAS_MINIMO_VENCIMENTO"));
    // Comes after the DATA_BAIXA rule, so a commitment limit applies even to a title with that
    // date. A limit of 0 also replaces the company's and switches the check off.
    if (doEmpenho >= 0) minimo = doEmpenho;
    // The release is looked up only when the term is too short, and a result of 0 means there is
    // none. A term equal to the minimum passes.
    if (minimo > 0 && dias < minimo &&
        VerificaLiberacaoVencimento(TextoCampo(t, QStringLiteral("NUMERO_TITULO")), UsuarioAtual().trimmed().toUpper(),
                                    NumeroCampo(t, QStringLiteral("CODIGO_EMPRESA")), NumeroCampo(t, QStringLiteral("CODIGO_FORNECEDOR")),
                                    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()) == 0)
        Recusa(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(static_cast<int>(minimo)) +
                            QStringLiteral(" dias!"),
                        mtInformation);
}

// Checks the account under the unified chart, using the data that verifica_conta_contabil leaves
// in the dialog's Q_ContaContabil. The dialog must therefore exist, and the call must come before
// the first read of that query.
void TF_Titulo_Pagar_Detalhe::ValidaContaUnificada(TQuery& c)
{
    TF_Titulo_Pagar_Detalhe_Custo& dialogo = *F_Titulo_Pagar_Detalhe_Custo;
    const Variant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    dialogo.verifica_conta_contabil(empenho.ToDouble());
    TQuery& conta = dialogo.Q_ContaContabil;
    // Already applies with a single linked object, whereas the user checks start at two.
    if (NumeroCampo(conta, QStringLiteral("possui_objeto_custo")) >= 1 &&
        !TemLinha(kSQLObjetoDaConta, {{"CODIGO_CONTA_CONTABIL", conta.FieldByName(QStringLiteral("codigo_conta_contabil")).Value()},
                                      {"CODIGO_OBJETO_CUSTO", c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()}}))
        Recusa(QString::fromUtf8("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
    // Changes the row being posted: an account without cost centres stores no cost object,
    // whatever was entered. It has to follow the check above, which still needs the object.
    if (!conta.IsEmpty() && NumeroCampo(conta, QStringLiteral("possui_centro_custo")) == 0)
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
    if (!empenho.IsNullOrEmpty() &&
        !TemLinha(kSQLContaVisivel, {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}}))
        Recusa(QString::fromUtf8("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                                          "de Plano de Contas! "),
                        mtError);
}

// A purchase invoice's title whose invoice entered on or after the distribution's
// start date takes its distribution from the invoice.
bool TF_Titulo_Pagar_Detalhe::CustoTravadoPelaNota()
{
    TQuery& t = *MainTable;
    // Both conditions are needed: a linked invoice and origin M on the title itself.
    if (t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() || TextoCampo(t, QStringLiteral("ORIGEM")) != QLatin1String("M"))
        return false;
    const Variant inicio = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // Without a configured start date no title is locked.
    if (inicio.IsNullOrEmpty()) return false;
    TQuery n(kDataBase);
    n.SQL.Text(QString::fromUtf8(kSQLNotaDoTitulo));
    ReabreConsulta(n, {{"SEQUENCIAL_NOTA_ENTRADA", t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    // The invoice must itself be of origin M and have an entry date; otherwise the title stays
    // free.
    if (TextoCampo(n, QStringLiteral("ORIGEM")) != QLatin1String("M") || n.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull()) return false;
    // The start is cut to its day, so an invoice entered at any hour of the start day already
    // counts. With a start of 1 March, an entry on 1 March at 10:00 locks the title and one on 28
    // February does not.
    return inicio.ToDateTime().DatePart() <= n.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime();
}

// Runs the checks in order: user permission, link between commitment and cost object, commitment
// group, due term, unified account and invoice lock. The history key is filled in last, so only a
// row that passed them gets it.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(TDataSet*)
{
    TQuery& c = Q_Custo_Titulo_Pagar;
    const bool unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).ToString() == QLatin1String("1");
    const Variant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const Variant objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const Variant empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    bool variosObjetos = false;
    if (unificado) {
        // Loads Q_ContaContabil for this row's account; the next line would otherwise read the
        // data of an earlier one.
        F_Titulo_Pagar_Detalhe_Custo->verifica_conta_contabil(empenho.ToDouble());
        // True from two linked cost objects upwards. With exactly one, the user checks are skipped
        // here, but ValidaContaUnificada still requires that object.
        variosObjetos = NumeroCampo(F_Titulo_Pagar_Detalhe_Custo->Q_ContaContabil, QStringLiteral("possui_objeto_custo")) > 1;
    }
    // Outside method C the user must be allowed the commitment.
    if (LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString() != QLatin1String("METODO_C"))
        ValidaPermissaoEmpenho(c, unificado, variosObjetos);
    // Without the unified chart the commitment must be one of the cost object's.
    if (!unificado) {
        // Runs without a cost object too: the statement then looks for an entry of the commitment
        // that has none.
        if (!TemLinha(kSQLEmpenhoObjeto, {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}, {"CODIGO_OBJETO_CUSTO", objeto}}))
            Recusa(QString::fromUtf8("Empenho não cadastrado ou não permitido para o objeto de custo!"), mtWarning);
    } else if (variosObjetos && !TemLinha(kSQLContaObjeto, {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}})) {
        Recusa(QString::fromUtf8("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"), mtWarning);
    }
    // The cost object must be one the user may use.
    if (!objeto.IsNullOrEmpty()) {
        // Unlike ValidaPermissaoEmpenho, this also runs for METODO_C, so a cost object is checked
        // against the user under every method. With the unified chart, an account with fewer than
        // two objects passes at once.
        const bool passa = unificado ? (!variosObjetos || TemLinha(kSQLObjetoContaUsuario, {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}}))
                                     : TemLinha(kSQLObjetoUsuario, {{"CODIGO_OBJETO_CUSTO", objeto}, {"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}});
        if (!passa) Recusa(QString::fromUtf8("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
    }
    // The commitment's group must be of expenses or of non-operating ones.
    {
        TQuery g(kDataBase);
        g.SQL.Text(QString::fromUtf8(kSQLGrupoEmpenho));
        ReabreConsulta(g, {{"CODIGO_EMPENHO", empenho}});
        const QString tipo = TextoCampo(g, QStringLiteral("TIPO"));
        // A commitment without a group gives an empty type and is refused as well.
        if (tipo != QLatin1String("D") && tipo != QLatin1String("I"))
            Recusa(QString::fromUtf8("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"), mtError);
    }
    ValidaPrazoEmpenho(c);
    // May clear the cost object, so it comes before the lock below, which then compares the object
    // as it will be stored.
    if (unificado) ValidaContaUnificada(c);
    // Value and observation of a stored row may change; its destination may not.
    if (CustoTravadoPelaNota()) {
        const auto mudou = [&c](const char* coluna) {
            const TField& f = c.FieldByName(QLatin1String(coluna));
            return f.Value().ToString() != f.OldValue().ToString();
        };
        // A new row is always refused on a locked title. On a stored one, changing the value from
        // 100 to 120 passes, while another commitment or cost object does not.
        if (c.State() == dsInsert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO")) Recusa(kTravaNota, mtError);
    }
    // The history by its code; a code without a history stores none.
    c.FieldByName(QStringLiteral("ID_HISTORICO"))
        .Value(BuscaValor(QStringLiteral("NORVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"), QStringLiteral("Codigo_Historico"), QString(),
                          c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value()));
}

// Deletion has no partial exception as posting has: on a locked title no row may go.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(TDataSet*)
{
    if (CustoTravadoPelaNota()) Recusa(kTravaNota, mtError);
}

// A posted row can start the regeneration, but for a title without an invoice the call ends before
// touching anything.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(TDataSet*) { GeraCustoTituloPagar(); }

// ---- regeneration and the sum check ----------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    TQuery& t = *MainTable;
    // The value's exit rules run first.
    if (DBEdit7->Focused()) Foca(dbMultaPerc);
    // An incoming invoice's title generates its costs while it has none or its value
    // changed, when it was issued since the company's cost start date.
    if (!t.Active() || t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) return;
    const TField& valor = t.FieldByName(QStringLiteral("VALOR"));
    // Counts only for a stored title in edit. One being inserted has to qualify by having no
    // allocation rows.
    const bool valorMudou = t.State() == dsEdit && valor.Value().ToString() != valor.OldValue().ToString();
    // With three rows and an unchanged value of 500 nothing happens; changing it to 650 generates
    // the costs again.
    if (!(QuantidadeRateios() == 0 || valorMudou)) return;
    const Variant inicio = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // Compares the start with the title's issue date, while CustoTravadoPelaNota uses the
    // invoice's entry date. The two can give different answers for the same title.
    if (inicio.IsNullOrEmpty() || inicio.ToDateTime().DatePart() > t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()) return;
    // The stored value and the title are written first; a failing generation keeps them.
    if (t.State() == dsEdit) {
        // The new value is committed in its own transaction before the rest of the title is saved.
        // On failure the error goes on to the caller, and neither the save nor the generation
        // runs.
        TOwnTransaction tx(t.Database());
        try {
            Executa(QString::fromUtf8(kSQLAtualizaValor), {{"VALOR", valor.AsFloat()}, {"SEQUENCIAL_TITULO_PAGAR", static_cast<double>(Chave())}});
            tx.Commit();
        } catch (...) {
            tx.Rollback();
            throw;
        }
        Gravar(t);
    }
    // The generation is committed as its own unit of work.
    {
        // Separate from the transaction above, so a rollback here undoes only the generation.
        TOwnTransaction tx(t.Database());
        try {
            Executa(QString::fromUtf8(kSQLGeraCusto), {{"SEQUENCIAL_NOTA_ENTRADA", t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                                                      {"SEQUENCIAL_TITULO_PAGAR", static_cast<double>(Chave())},
                                                      {"DATA_VENCIMENTO", t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value()}});
            tx.Commit();
        } catch (...) {
            tx.Rollback();
            throw;
        }
    }
    // The database wrote the rows itself, so the open list does not have them until it is read
    // again.
    ReabreConsulta(Q_Custo_Titulo_Pagar, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
}

// Compares the allocation with the title's value and refuses the title when they differ. A value
// of zero, or a species that does not require the allocation, ends it without a check.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    TQuery& t = *MainTable;
    // Only a species that requires the allocation checks its sum.
    if (!AtivaOuDesativa || NumeroCampo(t, QStringLiteral("VALOR")) == 0) return;
    TQuery e(kDataBase);
    e.SQL.Text(QString::fromUtf8(kSQLObrigaRateio));
    ReabreConsulta(e, {{"SEQUENCIAL_ESPECIE_TITULO", t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value()}});
    if (NumeroCampo(e, QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR")) != 1) return;
    // Both to the cent, as text.
    TQuery soma(kDataBase);
    soma.SQL.Text(QString::fromUtf8(kSQLSomaRateio));
    // Reads the stored rows. A title of 1000 without any gives 0 and is refused.
    ReabreConsulta(soma, {{"SEQUENCIAL_TITULO_PAGAR", Variant(Chave())}});
    // Two decimals on both sides hide differences below a cent: 100.004 and 100 both become 100.00
    // and match.
    const QString v = FormatFloat(QString::fromLatin1(kMascaraRateio), NumeroCampo(t, QStringLiteral("VALOR")));
    const QString s = FormatFloat(QString::fromLatin1(kMascaraRateio), NumeroCampo(soma, QStringLiteral("VALOR")));
    if (v == s) return;
    // A sum that does not match refuses the title, which stays in edit.
    if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
    // Put back in edit before the refusal, so that the user can correct the value or the
    // allocation.
    if (!EmEdicaoTitulo()) t.Edit();
    Recusa(QStringLiteral("O total do rateio custo ( ") + s + QString::fromUtf8(" ) não confere com o ") + QStringLiteral("\n") +
                        QString::fromUtf8("valor do título ( ") + v + QStringLiteral(" ) !"),
                    mtError);
}
