/*
 * Keeps the working state of an order return: the returned items, the company's financial
 * parameters, the commission type and the receivable titles. The constructor only loads the
 * statements; each Abre method closes its query, binds the current order, company or product and
 * opens it again. Item edits are cached and written to a work table through separate insert,
 * update and delete statements. The totals are not added up here: the item statement calculates
 * them over all its rows, and the accessors read them from the current row. Accessors on a closed
 * or empty query return zero, an empty text or Null.
 */
#include "billing/returns/U_ContextoDevolucao.h"
#include "platform/db/DataSet.h"
#include "shell/routines/U_NORVA_BD.h"

// Null while there is no current context, so callers must test it.
TContextoDevolucao* ContextoDevolucao = nullptr;

namespace {
// The returned items: the work rows with the product, its fiscal classification and the
// returned order's item; the order's own returned quantity and discount (r, s) are taken
// off an integral return, except for a representative's or a bonus return; the unit
// ICMS-ST comes from the order's live invoices, by weight when they sold by weight.
const char* const kSQLItensDevolvidos =
    "SELECT /*PRG#4327*/ Z.*,\n"
    "       SUM(Z.QUANTIDADE * Z.VALOR_UNITARIO) OVER () DESCONTO_SOBREPRECO,\n"
    "       SUM(Z.QUANTIDADE) OVER () QUANTIDADE_TOTAL,\n"
    "       ROUND(SUM(Z.TOTAL_COM_IPI + Z.VALOR_ICMS_ST) OVER (), 2) TOTAL_GERAL,\n"
    "       ROUND(SUM(Z.TOTAL_COM_IPI + Z.VALOR_ICMS_ST) OVER (), 2) - Z.ABATIMENTO_TITULO TOTAL_DESCONTO,\n"
    "       SUM(Z.VALOR_TOTAL) OVER () TOTAL_GERAL_2,\n"
    "       SUM(Z.DESCONTO) OVER () TOTAL_DESCONTO_2,\n"
    "       ROUND(SUM(Z.VALOR_ICMS_ST) OVER (), 2) TOTAL_VALOR_ICMS_ST\n"
    "  FROM (SELECT Y.SEQUENCIAL_PRODUTO, Y.QUANTIDADE, Y.VALOR_UNITARIO, Y.TIPO_UNIDADE_MEDIDA, Y.VALOR_TOTAL_ITEM_NOTA,\n"
    "               Y.QUANTIDADE_CAIXAS, Y.QUANTIDADE_FATURAMENTO, Y.VALOR_UNITARIO_FATURAMENTO, Y.UNIDADE_MEDIDA_FATURAMENTO,\n"
    "               Y.CODIGO_PRODUTO, Y.CODIGO_UNIDADE_MEDIDA, Y.DESCRICAO, Y.VALOR_UNITARIO_TABELA, Y.ABATIMENTO_TITULO,\n"
    "               ROUND(Y.DESCONTO_BRUTO * Y.FATOR_IPI, 2) DESCONTO,\n"
    "               ROUND(ROUND(Y.QUANTIDADE * Y.VALOR_UNITARIO, 2) * Y.FATOR_IPI, 2) VALOR_TOTAL,\n"
    "               ROUND(Y.QUANTIDADE * Y.VALOR_UNITARIO, 2) * Y.FATOR_IPI TOTAL_COM_IPI,\n"
    "               ROUND(Y.QUANTIDADE * Y.ICMS_ST_UNITARIO, 2) VALOR_ICMS_ST,\n"
    "               Y.DESCONTO_BRUTO + Y.S VALOR_DESCONTO_ITEM\n"
    "          FROM (SELECT X.*,\n"
    "                       CASE WHEN :INTEGRAL <> 0 THEN X.Q - X.R ELSE X.Q END QUANTIDADE,\n"
    "                       CASE WHEN :INTEGRAL <> 0 THEN X.D - X.S ELSE X.D END DESCONTO_BRUTO\n"
    "                  FROM (SELECT W.SEQUENCIAL_PRODUTO, NVL(W.QUANTIDADE, 0) Q, NVL(W.DESCONTO, 0) D, W.VALOR_UNITARIO,\n"
    "                               W.TIPO_UNIDADE_MEDIDA, W.VALOR_TOTAL_ITEM_NOTA, W.QUANTIDADE_CAIXAS, W.QUANTIDADE_FATURAMENTO,\n"
    "                               W.VALOR_UNITARIO_FATURAMENTO, W.UNIDADE_MEDIDA_FATURAMENTO,\n"
    "                               CASE WHEN :TIPO_REPRESENTANTE = 'R' OR :TIPO = 'B' THEN 0 ELSE NVL(IP.QUANTIDADE_DEVOLVIDA, 0) END R,\n"
    "                               CASE WHEN :TIPO_REPRESENTANTE = 'R' OR :TIPO = 'B' THEN 0 ELSE NVL(IP.DESCONTO, 0) END S,\n"
    "                               CASE WHEN P.TRIBUTA_IPI = 1 THEN 1 + NVL(CF.ALIQUOTA_IPI, 0) / 100 ELSE 1 END FATOR_IPI,\n"
    "                               NVL((SELECT SUM(I.VALOR_ICMS_ST) /\n"
    "                                           NULLIF(CASE WHEN MAX(I.TIPO_UNIDADE_MEDIDA) = 'P' THEN SUM(I.PESO) ELSE SUM(I.QUANTIDADE) END, 0)\n"
    "                                      FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_MAT.NOTA_SAIDA N\n"
    "                                     WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "                                       AND N.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "                                       AND N.SITUACAO NOT IN ('C', 'R')\n"
    "                                       AND I.SEQUENCIAL_PRODUTO = W.SEQUENCIAL_PRODUTO), 0) ICMS_ST_UNITARIO,\n"
    "                               P.CODIGO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA, P.DESCRICAO, IP.VALOR_UNITARIO_TABELA,\n"
    "                               NVL(PE.ABATIMENTO_TITULO, 0) ABATIMENTO_TITULO\n"
    "                          FROM NORVA_VEN.TEMP_ITEM_PEDIDO W\n"
    "                         INNER JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = W.SEQUENCIAL_PRODUTO\n"
    "                          LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    "                          LEFT JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "                                                            AND IP.SEQUENCIAL_PRODUTO = W.SEQUENCIAL_PRODUTO\n"
    "                          LEFT JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X) Y) Z\n"
    " ORDER BY Z.SEQUENCIAL_PRODUTO";

// Filtered by company alone; the codes are read through the ParametrosFinanceiros query, reopened
// whenever the company changes.
const char* const kSQLParametrosFinanceiros =
    "select /*PRG#4327*/ codigo_instrucao_parcial, codigo_instrucao_integral, codigo_bonificacao, classificacao_sem_envio,\n"
    "       devolucao_outra_venda_s_envio, devolucao_outra_venda_c_envio\n"
    "  from norva_fin.parametros\n"
    " where codigo_empresa = :codigo_empresa";

// The titles linked to the order that have no settlement date yet, with the open amount worked out
// by the database package. The text ends in a newline after its last condition, so more conditions
// or an ORDER BY can be appended. The quoted aliases are case-sensitive in Oracle.
const char* const kSQLTitulosPedido =
    "SELECT /*PRG#4327*/ T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       T.CODIGO_ESPECIE \"Especie\", T.Descricao_Titulo \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\",\n"
    "       T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\",\n"
    "       T.ABATIMENTO, T.NUMERO_TITULO_BANCO,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM NORVA_FIN.V_TITULO_RECEBER T, NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND T.DATA_BAIXA IS NULL\n";

// Zero in :EMPRESA or :LOCAL means no filter: DECODE then compares the column with itself, while 3
// keeps only code 3. Fine, interest and updated value are all calculated for the same :DATA_BASE.
// Companies the user has no permission for are left out in either case.
const char* const kSQLTitulosLiquidacao =
    "SELECT /*PRG#4327*/ V.*,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "  FROM NORVA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)\n"
    "   AND NORVA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n";

// DESCONTO is the unit price less the list price reduced by the premium rate. Sold at 95 against a
// list price of 100 with a rate of 0.10, it is 95 - 100 * 0.90 = 5.00; a price below 90 would give
// a negative value. All joins are inner, so an order whose representative has no commission type
// returns no row.
const char* const kSQLTipoComissao =
    "SELECT /*PRG#4327*/ TC.COMPOSICAO,\n"
    "       ROUND(IP.VALOR_UNITARIO - IP.VALOR_UNITARIO_TABELA *\n"
    "             (1 - NORVA_VEN.PKG_COMISSAO.CALCULA_PREMIO_SOBRE_PRECO(TC.ID_TIPO_COMISSAO, PR.SEQUENCIAL_LINHA,\n"
    "                                                                    P.SEQUENCIAL_CONDICAO_PAGAMENTO)), 2) DESCONTO\n"
    "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO PR, NORVA_FIN.REPRESENTANTE RE, NORVA_FIN.TIPO_COMISSAO TC\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "   AND IP.SEQUENCIAL_PRODUTO = :sequencial_produto\n"
    "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "   AND RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "   AND TC.ID_TIPO_COMISSAO = RE.ID_TIPO_COMISSAO";
} // namespace

TContextoDevolucao::TContextoDevolucao()
{
    // No query is opened here, since the parameters are not known yet.
    ItensDevolvidos.Name(QStringLiteral("ItensDevolvidos"));
    ItensDevolvidos.SQL.Text(QString::fromUtf8(kSQLItensDevolvidos));
    // Changes stay in memory until ApplyUpdates sends them.
    ItensDevolvidos.CachedUpdates(true);
    UpdItensDevolvidos.Name(QStringLiteral("UpdItensDevolvidos"));
    // The item statement joins several tables and calculates most of its columns, so it cannot be
    // updated directly. These three statements write only the stored columns of the work table.
    UpdItensDevolvidos.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.TEMP_ITEM_PEDIDO (SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO,\n"
        "  VALOR_TOTAL_ITEM_NOTA, QUANTIDADE_CAIXAS, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO)\n"
        "VALUES (:SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :VALOR_TOTAL_ITEM_NOTA,\n"
        "  :QUANTIDADE_CAIXAS, :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO)"));
    // The product identifies the row: it is matched by the value it was read with and is not
    // itself changed. Rows sharing a product would all be updated together, so the work table has
    // to keep one row per product.
    UpdItensDevolvidos.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.TEMP_ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
        "  TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, VALOR_TOTAL_ITEM_NOTA = :VALOR_TOTAL_ITEM_NOTA,\n"
        "  QUANTIDADE_CAIXAS = :QUANTIDADE_CAIXAS, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,\n"
        "  VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO, UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO\n"
        " WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO"));
    UpdItensDevolvidos.DeleteSQL.Text(
        QStringLiteral("DELETE FROM NORVA_VEN.TEMP_ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO"));
    // Links the statements to the query; ApplyUpdates uses them for the cached rows.
    ItensDevolvidos.UpdateObject(&UpdItensDevolvidos);
    ParametrosFinanceiros.Name(QStringLiteral("ParametrosFinanceiros"));
    ParametrosFinanceiros.SQL.Text(QString::fromUtf8(kSQLParametrosFinanceiros));
    TipoComissao.Name(QStringLiteral("TipoComissao"));
    TipoComissao.SQL.Text(QString::fromUtf8(kSQLTipoComissao));
    TitulosLiquidacao.Name(QStringLiteral("TitulosLiquidacao"));
    // :DATA_BASE, :EMPRESA and :LOCAL have to be bound before this query is opened.
    TitulosLiquidacao.SQL.Text(QString::fromUtf8(kSQLTitulosLiquidacao));
}

TContextoDevolucao::~TContextoDevolucao()
{
    // The global is reset only when it points at this object, so destroying an older context does
    // not detach a newer one.
    if (ContextoDevolucao == this) ContextoDevolucao = nullptr;
}

// Returns the text rather than a query; whoever runs it must bind :SEQUENCIAL_PEDIDO.
QString TContextoDevolucao::TitulosPedido() { return QString::fromUtf8(kSQLTitulosPedido); }

void TContextoDevolucao::AbreItens()
{
    // Closed first so that the new parameters take effect and the totals are calculated again.
    ItensDevolvidos.Close();
    // Any value but zero takes off what the order has already returned: 10 in the work row less 4
    // returned leaves 6. At 5.00 each with 10% IPI that is 33.00, and with a unit ICMS-ST of 0.50
    // the general total is 36.00.
    ItensDevolvidos.ParamByName(QStringLiteral("INTEGRAL")).AsInteger(integral_);
    // 'R' here, or 'B' in TipoItens, makes the amounts to take off zero, so even an integral
    // return keeps the full 10.
    ItensDevolvidos.ParamByName(QStringLiteral("TIPO_REPRESENTANTE")).AsString(TipoRepresentante);
    ItensDevolvidos.ParamByName(QStringLiteral("TIPO")).AsString(TipoItens);
    ItensDevolvidos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(pedido_);
    ItensDevolvidos.Open();
}

void TContextoDevolucao::AbreParametrosFinanceiros()
{
    ParametrosFinanceiros.Close();
    ParametrosFinanceiros.ParamByName(QStringLiteral("codigo_empresa")).AsFloat(CodigoEmpresa);
    ParametrosFinanceiros.Open();
}

void TContextoDevolucao::AbreTipoComissao(double sequencialProduto)
{
    // Depends on the order as well as the product, so it has to be called again when either
    // changes.
    TipoComissao.Close();
    TipoComissao.ParamByName(QStringLiteral("sequencial_pedido")).AsFloat(pedido_);
    TipoComissao.ParamByName(QStringLiteral("sequencial_produto")).AsFloat(sequencialProduto);
    TipoComissao.Open();
}

void TContextoDevolucao::RemoveItemDevolvido()
{
    // Without a current row there is nothing to remove, and the callback is not called.
    if (!ItensDevolvidos.Active() || ItensDevolvidos.IsEmpty()) return;
    // The callback runs before the deletion, while the item's fields can still be read from the
    // current row.
    if (AoRemoverItem) AoRemoverItem(*this);
    ItensDevolvidos.Delete();
    // Delete only marks the row in the cache; this runs the DELETE on the work table, and
    // CommitUpdates then clears the pending change.
    ItensDevolvidos.ApplyUpdates();
    ItensDevolvidos.CommitUpdates();
}

double TContextoDevolucao::TotalDosItens(const char* coluna) const
{
    // Every row carries the same sums, so the cursor's position does not matter. They were
    // calculated when the query was opened, so a later edit or removal shows in them only after
    // AbreItens.
    if (!ItensDevolvidos.Active() || ItensDevolvidos.IsEmpty()) return 0;
    return NumeroCampo(ItensDevolvidos, QString::fromLatin1(coluna));
}

// Items with IPI plus ICMS-ST, rounded once after the sum and not per item.
double TContextoDevolucao::TOTAL_GERAL() const { return TotalDosItens("TOTAL_GERAL"); }
// The general total less the order's ABATIMENTO_TITULO, not a sum of discounts: 36.00 with an
// abatement of 6.00 gives 30.00.
double TContextoDevolucao::TOTAL_DESCONTO() const { return TotalDosItens("TOTAL_DESCONTO"); }
// The sum of the item discounts, each raised by its IPI rate and rounded: a discount of 20.00 at
// 10% counts as 22.00.
double TContextoDevolucao::TOTAL_DESCONTO_2() const { return TotalDosItens("TOTAL_DESCONTO_2"); }
double TContextoDevolucao::TOTAL_VALOR_ICMS_ST() const { return TotalDosItens("TOTAL_VALOR_ICMS_ST"); }
// Quantity times unit price over all items, without IPI or ICMS-ST and not rounded.
double TContextoDevolucao::DESCONTO_SOBREPRECO() const { return TotalDosItens("DESCONTO_SOBREPRECO"); }

QString TContextoDevolucao::COMPOSICAO() const
{
    // An empty text also stands for an order item without a commission type, so callers cannot
    // tell that from a query not yet opened.
    if (!TipoComissao.Active() || TipoComissao.IsEmpty()) return QString();
    return TextoCampo(TipoComissao, QStringLiteral("COMPOSICAO"));
}

Variant TContextoDevolucao::CODIGO_INSTRUCAO_INTEGRAL() const
{
    // Null means the parameters are not open or the company has no row; test for it before
    // converting the value to a number.
    if (!ParametrosFinanceiros.Active() || ParametrosFinanceiros.IsEmpty()) return Variant(Null);
    return ParametrosFinanceiros.FieldValues(QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL"));
}
