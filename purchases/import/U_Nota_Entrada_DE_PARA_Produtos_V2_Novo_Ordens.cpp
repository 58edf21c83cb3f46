// The purchase orders the document of the second import form delivers: the user picks them
// from the open orders of the supplier's family into Memo_OrdemCompra, the category exit
// rebuilds the memo from the picked orders and the orders the NF-e items name (xPed), once
// each, and the list decides the items' direct application and fills their distribution.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Ordens_p.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

namespace ImportacaoV2OrdensSQL {

// Lists one row per open order of the company and the supplier's family. The items are joined to
// sum what is still due: 10 ordered, 4 received at 5.00 and an index of 1 give a pending value of
// 30.00, and fully received items are left out by the WHERE clause.
QStringList PesquisaOrdemCompra()
{
    // The index value at the entry date; an order without one (or with 0) counts at par.
    const QString indice = QStringLiteral(
        "DECODE(NVL(norva_fin.valor_indice(d.codigo_indice, :data_emissao), 0), 0, 1, "
        "norva_fin.valor_indice(d.codigo_indice, :data_emissao))");
    // The first column has the year/number form that BuscaNumeroOrdem later takes apart. The outer
    // join keeps orders without a purchase process, whose column is then empty. The index code is
    // in the GROUP BY because the index expression uses it outside the SUM, which Oracle would
    // otherwise refuse.
    return {
        QStringLiteral("SELECT SUBSTR(O.Ano_Ordem_Compra||'/'||O.Numero_Ordem_Compra,0,12) \"Ordem Compra\","),
        QStringLiteral("       O.Numero_Ordem \"Documento\","),
        QStringLiteral("       O.Data_Emissao \"Data\","),
        QStringLiteral("       DECODE(P.Numero_Processo, NULL, NULL, SUBSTR(P.Ano_Processo||'/'||P.Numero_Processo,0,12)) \"Processo Compra\","),
        QStringLiteral("       O.Previsao_Entrega \"Previsão Entrega\","),
        QStringLiteral("       TRUNC(SYSDATE) - TRUNC(O.Previsao_Entrega) \"Atraso\","),
        QStringLiteral("       TO_CHAR(O.Valor_Total * ") + indice + QStringLiteral(", '999G999G999G999D99') \"Valor\","),
        QStringLiteral("       TO_CHAR(SUM((I.Quantidade - I.Quantidade_Recebida) * I.Valor_Unitario) * ") + indice
            + QStringLiteral(", '999G999G999G999D99') \"Vr.Pendente\","),
        QStringLiteral("       D.Descricao \"Índice\","),
        QStringLiteral("       TO_CHAR(O.Valor_Total, '999G999G999G999D99') \"Valor Índice\""),
        QStringLiteral("  FROM NORVA_MAT.ORDEM_COMPRA O, NORVA_FIN.INDICE D, NORVA_MAT.PROCESSO_COMPRA P,"),
        QStringLiteral("       NORVA_MAT.ITEM_COMPRA I, NORVA_MAT.MATERIAL M, NORVA_MAT.GRUPO G"),
        QStringLiteral(" WHERE D.Codigo_Indice = O.Codigo_Indice"),
        QStringLiteral("   AND P.Ano_Processo(+) = O.Ano_Processo"),
        QStringLiteral("   AND P.Numero_Processo(+) = O.Numero_Processo"),
        QStringLiteral("   AND I.Ano_Ordem_Compra = O.Ano_Ordem_Compra"),
        QStringLiteral("   AND I.Numero_Ordem_Compra = O.Numero_Ordem_Compra"),
        QStringLiteral("   AND M.Codigo_Material = I.Codigo_Material"),
        QStringLiteral("   AND G.Codigo_Familia = M.Codigo_Familia"),
        QStringLiteral("   AND G.Codigo_Grupo = M.Codigo_Grupo"),
        QStringLiteral("   /* Filter */"),
        QStringLiteral("   AND I.quantidade_recebida < I.quantidade"),
        QStringLiteral("   AND O.Enviada = 1"),
        QStringLiteral("   AND I.Aprovado = 1"),
        QStringLiteral("   AND O.data_baixa IS NULL"),
        QStringLiteral("   AND O.aprovado = 'S'"),
        QStringLiteral("   AND o.codigo_empresa = :codigo_empresa"),
        // The supplier's family: itself, the branches of its head office, the head office, and
        // the branches of a supplier that is itself a head office.
        QStringLiteral("   AND O.Codigo_Fornecedor IN (SELECT F.Codigo_Fornecedor FROM NORVA_MAT.FORNECEDOR F"),
        QStringLiteral("                                WHERE F.CGC = :fornecedor"),
        QStringLiteral("                                   OR F.CGC_Matriz IN (SELECT X.CGC_Matriz FROM NORVA_MAT.FORNECEDOR X WHERE X.CGC = :fornecedor)"),
        QStringLiteral("                                   OR F.CGC IN (SELECT X.CGC_Matriz FROM NORVA_MAT.FORNECEDOR X WHERE X.CGC = :fornecedor)"),
        QStringLiteral("                                   OR F.CGC_Matriz = :fornecedor)"),
        QStringLiteral(" GROUP BY O.Ano_Ordem_Compra, O.Numero_Ordem_Compra, O.Numero_Ordem, O.Data_Emissao, P.Ano_Processo,"),
        QStringLiteral("          P.Numero_Processo, O.Previsao_Entrega, O.Valor_Total, D.Codigo_Indice, D.Descricao"),
    };
}

// Translates the year and number a user sees into Numero_Ordem, the order's single document
// number; both parts are needed, as the number alone does not select an order here.
QStringList BuscaNumeroOrdem()
{
    return {QStringLiteral("select O.Numero_Ordem                            "),
            QStringLiteral("   from norva_mat.ordem_compra O                     "),
            QStringLiteral("  where O.ano_ordem_compra    = :ano_ordem_compra    "),
            QStringLiteral("    and O.Numero_Ordem_Compra = :Numero_Ordem_Compra ")};
}

// Keys 98 and 99 hold the two sources of the list. Grouping by the text alone, without the key,
// merges them: an order present under both comes back once.
QStringList OrdensDaClausula()
{
    return {QStringLiteral("SELECT CARACTER ORDEM_COMPRA "), QStringLiteral("  FROM NORVA.CLAUSULA_IN     "),
            QStringLiteral(" WHERE CHAVE in(98,99)       "), QStringLiteral("  GROUP BY CARACTER          ")};
}

// Accepts the account when it belongs to the company itself or to a company that has it as a
// branch. The same company parameter appears twice in the text, so both places must receive the
// same value.
QString ContaContabil()
{
    return QStringLiteral(
        "SELECT DESCRICAO FROM NORVA_FIS.CONTA_CONTABIL\n"
        " WHERE CONTA = :CONTA\n"
        "   AND (CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "        OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))");
}

// The cost object is found by its code alone, with no company condition, unlike the account above.
QString ObjetoCusto()
{
    return QStringLiteral("SELECT DESCRICAO   FROM NORVA_GER.OBJETO_CUSTO  WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO");
}

} // namespace ImportacaoV2OrdensSQL

// ---- the form's commands --------------------------------------------------------------------

QStringList TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::OrdensListadas() const { return LinhasOrdens(Memo_OrdemCompra); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(TObject*)
{
    // The orders the items name stay gathered for the rebuilding.
    Memo_OrdemCompra->Lines().Clear();
}

// Takes an order as the search shows it. "2020/57" gives year 2020 from the first four characters
// and number 57 from the sixth on; the character between them is skipped without being checked. A
// part that is missing counts as 0.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BuscaNumeroOrdem(const QString& ordem)
{
    TQuery q(kDataBase);
    q.SQL.Clear();
    // The namespace must be written out: inside this method the bare name means the member itself,
    // which takes an argument and returns a single text.
    for (const QString& l : ImportacaoV2OrdensSQL::BuscaNumeroOrdem()) q.SQL.Add(l);
    q.ParamByName(QStringLiteral("ano_ordem_compra")).AsFloat(TextoParaValor(ordem.mid(0, 4), 0));
    q.ParamByName(QStringLiteral("Numero_Ordem_Compra")).AsFloat(TextoParaValor(ordem.mid(5), 0));
    q.Open();
    // An order that does not exist gives an empty text, not an error, so the caller has to deal
    // with the empty answer.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Numero_Ordem")).AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(TObject*)
{
    // The lines are joined with line breaks so that words at their ends do not run together. When
    // no order was added, the materials are left as they are.
    if (!AcrescentaOrdemEscolhida(ImportacaoV2OrdensSQL::PesquisaOrdemCompra().join(QLatin1Char('\n')), 2)) return;
    AtualizaMateriaisItens();
}

// Called by the category exit after the items are mapped, when the orders they name have been
// gathered. It works on a copy of the memo's lines, which the rebuilding receives together with
// the way to translate an order into its number.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaOrdensCompra()
{
    // 1-5. The memo's lines (98) and the numbers of the orders the items name (99), once each.
    QStringList linhas;
    for (int i = 0; i < Memo_OrdemCompra->Lines().Count(); ++i) linhas << Memo_OrdemCompra->Lines()[i];
    // On false the method leaves with the memo and the materials untouched, which is why the memo
    // is not cleared before this point.
    if (!ReconstroiOrdensCompra(linhas, [this](const QString& chave) { return BuscaNumeroOrdem(chave); },
                                ImportacaoV2OrdensSQL::OrdensDaClausula().join(QLatin1Char('\n'))))
        return;
    // The old lines are already in the copy, so the memo is emptied and refilled from it; adding
    // without clearing would list the earlier orders twice.
    Memo_OrdemCompra->Lines().Clear();
    for (const QString& l : linhas) Memo_OrdemCompra->Lines().Add(l);
    // 6. The materials refreshed by the orders.
    AtualizaMateriaisItens();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LigaEventosOrdens()
{
    // Typing is blocked so that lines enter through the search or the rebuilding, in the
    // year/number form that BuscaNumeroOrdem cuts by position.
    Memo_OrdemCompra->ReadOnly(true);
    B_LimpaOC->Hint(QStringLiteral("Limpar"));
    B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
    B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };
}
