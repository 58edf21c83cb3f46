// The helpers and statements the invoice's and the items' dialogs share.
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

namespace NotaEntradaSubDialogos {

// Gives the callers a field of the invoice open in the detail window. The context refers to the
// window's own MainTable pointer, so each call sees the invoice of that moment. With no window or
// no invoice it raises the message, and a caller needs no test of its own.
TField& CampoNota(const char* campo)
{
    ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
    if (!detalhe || !detalhe->MainTable)
        throw EDatabaseError(QStringLiteral("Nota de entrada não informada."));
    return detalhe->MainTable->FieldByName(QLatin1String(campo));
}

// Turns null, empty and unreadable text into 0 instead of raising. The text is read with a decimal
// point whatever the locale: " 12.5 " gives 12.5, while "1.234,56" gives 0.
double Numero(const Variant& v)
{
    if (v.IsNullOrEmpty()) return 0;
    if (v.IsString()) {
        bool ok = false;
        const double n = v.ToString().trimmed().toDouble(&ok);
        return ok ? n : 0;
    }
    return v.ToDouble();
}

// A missing data set, a missing field and a null value all give 0, so the result cannot tell them
// from a stored zero.
double NumeroCampo(const TDataSet* d, const char* campo)
{
    const TField* f = d ? d->FindField(QLatin1String(campo)) : nullptr;
    return f ? Numero(f->Value()) : 0;
}

// With the search button absent or disabled the key does nothing, so F3 cannot open a search that
// a click could not.
void F3(Word& key, TControl* botao)
{
    if (botao && botao->Enabled()) PressionaBotaoPesquisaF3(key, botao);
}

// The caller chooses the colour of the disabled state; the enabled one is the normal window
// colour. A null control is skipped.
void PintaEdicao(TWinControl* c, bool habilitado, TColor desligado)
{
    if (!c) return;
    c->Enabled(habilitado);
    c->Color(habilitado ? clWindow : desligado);
}

// One search window serves all the calls: it is created on the first search and owned by
// Application. The values must be bound before Open, which runs the statement and returns the
// chosen result.
Variant Pesquisa2(const QString& sql, int resultado, int campo, int operador, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(nome, valor);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, operador, pgWordSearch);
}

// Keeps only the values whose parameter occurs in the statement, so one full list can serve
// statements whose parameters vary with their options. Case is ignored because the statements
// write both :Codigo_Empresa and :codigo_empresa.
std::vector<std::pair<QString, Variant>> ValoresNomeados(const QString& sql, const std::vector<std::pair<QString, Variant>>& todos)
{
    std::vector<std::pair<QString, Variant>> r;
    for (const auto& v : todos)
        if (sql.contains(QLatin1Char(':') + v.first, Qt::CaseInsensitive)) r.push_back(v);
    return r;
}

} // namespace NotaEntradaSubDialogos

namespace NotaEntradaCustoSQL {

// The accounts of the invoice's company or of a company of which it is a branch.
QString DaEmpresa(const char* conta, const char* parametro)
{
    // The table alias and the parameter's name, given without its colon, go in as text, while the
    // company itself stays bound. The outer brackets hold the OR together, since callers join this
    // to other conditions with AND. If company 7 is a branch of company 1, binding 7 accepts the
    // accounts of both.
    return QStringLiteral("(%1.CODIGO_EMPRESA = :%2 OR %1.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI "
                          "WHERE FI.CODIGO_EMPRESA_FILIAL = :%2))")
        .arg(QLatin1String(conta), QLatin1String(parametro));
}

// An invoice that refers to other purchase invoices (1) takes the accounts of their distribution;
// one that refers to its items' groups (2), the stock-expense account of an item's material group.
QString FiltroReferenciada(double referenciada, const char* conta, bool grupoDaMatriz)
{
    // Any value other than 1 or 2 gives an empty string, which is no restriction. The text opens
    // with AND and ends with a line break, so callers can append it as it is. Only the restricted
    // forms use :sequencial_nota_entrada, and grupoDaMatriz also admits the groups of a company of
    // which this one is a branch.
    if (referenciada == 1)
        return QStringLiteral(
                   "   AND %1.CODIGO_CONTA_CONTABIL IN (SELECT NCR.CODIGO_CONTA_CONTABIL FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS DR, NORVA_MAT.NOTA_ENTRADA_CUSTO NCR\n"
                   "                                   WHERE DR.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                   "                                     AND NCR.SEQUENCIAL_NOTA_ENTRADA = DR.NOTA_ENTRADA_RELACIONADA)\n")
            .arg(QLatin1String(conta));
    if (referenciada == 2)
        return QStringLiteral(
                   "   AND %1.CODIGO_CONTA_CONTABIL IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM NORVA_MAT.GRUPO_CONTA_CONTABIL GC, NORVA_MAT.MATERIAL MG,\n"
                   "                                          NORVA_MAT.ITEM_ENTRADA IG\n"
                   "                                    WHERE IG.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                   "                                      AND MG.CODIGO_MATERIAL = IG.CODIGO_MATERIAL AND GC.CODIGO_GRUPO = MG.CODIGO_GRUPO\n"
                   "                                      AND %2)\n")
            .arg(QLatin1String(conta), grupoDaMatriz ? DaEmpresa("GC", "codigo_empresa") : QStringLiteral("GC.CODIGO_EMPRESA = :codigo_empresa"));
    return QString();
}

QString ObjetosDoUsuario()
{
    // USER is the database session's login, so the list depends on who is connected and takes no
    // parameter. It is a bare SELECT, to be put between the brackets of an IN.
    return QStringLiteral("SELECT OCF.CODIGO_OBJETO_CUSTO FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, NORVA_RH.FUNCIONARIO FU\n"
                          "                    WHERE FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER");
}

// The commitments of the unified chart: active financial commitments of an expense or investment
// group that are a last-level account of the company.
QString EmpenhosUnificado(double referenciada, bool validacao)
{
    // Commitment and account are paired by number, E.CODIGO_EMPENHO against CC.CONTA. DISTINCT
    // merges the rows when both the company and its parent have that account. Validation checks
    // one commitment, bound as :empenho, and calls the company :empresa; the replace at the end
    // renames the parameter inside the reference filter to match, or the statement would ask for
    // two company values.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
               "  FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL CC, NORVA_GER.GRUPO_EMPENHO g\n"
               " WHERE CC.CONTA = E.CODIGO_EMPENHO\n"
               "   AND EXISTS (SELECT 1 FROM NORVA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))\n"
               "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
               "   AND ") +
           DaEmpresa("CC", validacao ? "empresa" : "codigo_empresa") +
           QStringLiteral("\n"
                          "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                          "   AND CC.Codigo_Grupo_Empenho = g.codigo_grupo_empenho(+)\n") +
           (validacao ? QStringLiteral("   AND E.CODIGO_EMPENHO = :empenho\n") : QString()) +
           FiltroReferenciada(referenciada, "CC", false).replace(QLatin1String(":codigo_empresa"), QLatin1String(validacao ? ":empresa" : ":codigo_empresa"));
}

// The commitments the user's cost objects may take in the company.
QString EmpenhosSeparado(bool validacao)
{
    // EMPENHO_CONTA links a commitment to cost objects, so one linked to three of the user's
    // objects would come three times without DISTINCT. The company is :empresa in both modes here,
    // unlike in EmpenhosUnificado.
    return QStringLiteral(
               "SELECT /*PRG #1754*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
               "  FROM NORVA_GER.EMPENHO_CONTA EC, NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G\n"
               " WHERE E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :empresa\n"
               "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
               "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
               "   AND EC.CODIGO_OBJETO_CUSTO IN (") +
           ObjetosDoUsuario() + QStringLiteral(")\n") + (validacao ? QStringLiteral("   AND E.CODIGO_EMPENHO = :empenho\n") : QString());
}

// The accounts a commitment proposes, in this order: its own account; for one without, the
// account of the company's commitment and cost object; the account numbered as the commitment.
QString ContaDoEmpenho()
{
    // ORDEM records which rule found the account. Rules 1 and 2 exclude each other through the
    // null test on the commitment's own account, while rule 3 can add a row to either. UNION
    // merges only rows that agree in ORDEM too, so an account found by rules 1 and 3 comes twice.
    // The order is left to the enclosing statement.
    return QStringLiteral(
               "SELECT 1 ORDEM, CC.CONTA conta FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL CC\n"
               " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.CODIGO_CONTA_CONTABIL IS NOT NULL\n"
               "   AND CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
               "UNION\n"
               "SELECT 2 ORDEM, CC.CONTA conta FROM NORVA_GER.EMPENHO E, NORVA_GER.EMPENHO_CONTA EC, NORVA_FIS.CONTA_CONTABIL CC\n"
               " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.CODIGO_CONTA_CONTABIL IS NULL\n"
               "   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :codigo_empresa\n"
               "   AND EC.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo AND CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL\n"
               "UNION\n"
               "SELECT 3 ORDEM, CC.CONTA conta FROM NORVA_FIS.CONTA_CONTABIL CC\n"
               " WHERE CC.CONTA = :codigo_empenho AND ") +
           DaEmpresa("CC", "codigo_empresa");
}

QString ConsultaConta()
{
    // Sorting by ORDEM puts the preferred account on the first row.
    return QStringLiteral("SELECT /*PRG #1754*/ X.* FROM (") + ContaDoEmpenho() + QStringLiteral(") X\n ORDER BY X.ORDEM");
}

// The same, kept to the accounts the invoice's references allow.
QString ConsultaContaReferenciada()
{
    // Here the database package tells the kind of reference, so the caller passes no such value
    // but must bind the invoice. The allowed accounts are compared by CONTA, the only account
    // column the inner statement returns.
    return QStringLiteral("SELECT /*PRG #1754*/ X.* FROM (") + ContaDoEmpenho() +
           QStringLiteral(
               ") X\n"
               " WHERE NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:sequencial_nota_entrada) NOT IN (1, 2)\n"
               "    OR (NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:sequencial_nota_entrada) = 1\n"
               "        AND X.conta IN (SELECT CR.CONTA FROM NORVA_FIS.CONTA_CONTABIL CR, NORVA_MAT.NOTA_ENTRADA_CUSTO NCR, NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS DR\n"
               "                         WHERE DR.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
               "                           AND NCR.SEQUENCIAL_NOTA_ENTRADA = DR.NOTA_ENTRADA_RELACIONADA\n"
               "                           AND CR.CODIGO_CONTA_CONTABIL = NCR.CODIGO_CONTA_CONTABIL))\n"
               "    OR (NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:sequencial_nota_entrada) = 2\n"
               "        AND X.conta IN (SELECT CR.CONTA FROM NORVA_FIS.CONTA_CONTABIL CR, NORVA_MAT.GRUPO_CONTA_CONTABIL GC, NORVA_MAT.MATERIAL MG,\n"
               "                               NORVA_MAT.ITEM_ENTRADA IG\n"
               "                         WHERE IG.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND MG.CODIGO_MATERIAL = IG.CODIGO_MATERIAL\n"
               "                           AND GC.CODIGO_GRUPO = MG.CODIGO_GRUPO AND GC.CODIGO_EMPRESA = :codigo_empresa\n"
               "                           AND CR.CODIGO_CONTA_CONTABIL = GC.CONTA_DESPESA_ESTOQUE))\n"
               " ORDER BY X.ORDEM");
}

// The active cost objects assigned to the user; with separate commitments those of the
// commitment in the company; under the unified chart, for an account with several, the account's.
QString ObjetosCusto(bool unificado, bool daConta, bool validacao)
{
    // The search lists active objects only. Validation looks for one object whether active or not
    // and returns Ativo, so that the caller can tell an inactive object from an unknown one.
    QString sql = validacao ? QStringLiteral("SELECT /*PRG #1754*/ O.Descricao, O.Codigo_Objeto_Custo, O.Ativo FROM NORVA_GER.OBJETO_CUSTO O\n"
                                             " WHERE O.CODIGO_OBJETO_CUSTO = :objeto_custo\n")
                            : QStringLiteral("SELECT /*PRG #1754*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM NORVA_GER.OBJETO_CUSTO O\n"
                                             " WHERE O.ATIVO = 1\n");
    // The limit to the user's own objects holds for search and validation alike.
    sql += QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO IN (") + ObjetosDoUsuario() + QStringLiteral(")\n");
    // The parameters follow the branch: separate commitments need :Codigo_Empenho and
    // :Codigo_Empresa, the unified chart with daConta needs :codigo_conta and :codigo_empenho, and
    // the unified chart without it adds no condition.
    if (!unificado)
        sql += QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM NORVA_GER.EMPENHO_CONTA EC\n"
                              "                                  WHERE EC.CODIGO_EMPENHO = :Codigo_Empenho AND EC.CODIGO_EMPRESA = :Codigo_Empresa)\n");
    else if (daConta)
        sql += QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO IN (SELECT XO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO XO, NORVA_FIS.CONTA_CONTABIL CO\n"
                              "                                  WHERE XO.CODIGO_CONTA_CONTABIL = :codigo_conta AND CO.CODIGO_CONTA_CONTABIL = XO.CODIGO_CONTA_CONTABIL\n"
                              "                                    AND CO.CONTA = :codigo_empenho)\n");
    return sql;
}

QString PesquisaConta(double referenciada)
{
    // Offers active accounts without children that belong to the company or its parent. The
    // reference filter must stay ahead of ORDER BY, as it continues the WHERE clause.
    return QStringLiteral("SELECT /*PRG #1754*/ CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\"\n"
                          "  FROM NORVA_FIS.CONTA_CONTABIL CC\n"
                          " WHERE CC.ATIVA = 1 AND ") +
           DaEmpresa("CC", "codigo_empresa") +
           QStringLiteral("\n   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n") +
           FiltroReferenciada(referenciada, "CC", true) + QStringLiteral(" ORDER BY CC.CLASSIFICACAO");
}

QString Conta()
{
    // Finds one account by its number under the same company, active and last-level conditions as
    // PesquisaConta, but does not look at the invoice's references.
    return QStringLiteral("SELECT /*PRG #1754*/ CC.codigo_conta_contabil, CC.descricao FROM NORVA_FIS.CONTA_CONTABIL CC\n"
                          " WHERE CC.CONTA = :conta AND CC.ATIVA = 1 AND ") +
           DaEmpresa("CC", "codigo_empresa") + QStringLiteral("\n   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
}

} // namespace NotaEntradaCustoSQL

namespace NotaEntradaDetalheSQL {

QString ContaContabil()
{
    // Proposes a cost object only when the account has exactly one. With the single object 12, the
    // row carries 12 and its description; with three, possui_objeto_custo is 3 and both are null.
    // HAVING makes the subquery return nothing in that case, and the LEFT JOIN still keeps the
    // account's row. MAX only picks out the single code, as the count needs an aggregate beside
    // it.
    return QStringLiteral(
        "SELECT /*PRG #1754*/ E.CODIGO_EMPENHO codigo_empenho, NVL(C.POSSUI_CENTRO_CUSTO, 0) possui_centro_custo,\n"
        "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) possui_objeto_custo,\n"
        "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
        "            THEN (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "                   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END codigo_objeto_custo,\n"
        "       C.CODIGO_CONTA_CONTABIL codigo_conta_contabil, C.CONTA conta, O.DESCRICAO descricao\n"
        "  FROM NORVA_GER.EMPENHO E\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO\n"
        "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O\n"
        "    ON O.CODIGO_OBJETO_CUSTO = (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "                                 WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
        "                                HAVING COUNT(*) = 1)\n"
        " WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
        "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");
}

} // namespace NotaEntradaDetalheSQL
