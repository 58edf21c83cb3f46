// The lists of the invoice entry window: items, tax lines, discounts, totals and the
// receivable titles of the invoice being edited.
#include "shipping/ContextoRomaneio.h"
#include "billing/entry/U_Faturamento_Nota_Saida.h"
#include "billing/entry/U_Faturamento_Nota_Saida_Item.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

// The net price of an item: its unit price less its discount per cent.
const char* const kPrecoLiquidoItemNota = "(I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0)";

// The base of a weighed item: with no unit of its own, the weighed weight for a product
// sold by the kilo, else the quantity; with a unit, the product's gross weight for "KG".
QString BaseItemPesadoNota(const QString& pesoPesado)
{
    return QStringLiteral("CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL"
                          " THEN CASE WHEN P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN %1 ELSE I.QUANTIDADE END"
                          " ELSE CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN P.PESO_BRUTO ELSE I.QUANTIDADE END END")
        .arg(pesoPesado);
}

// Columns every items statement gives, before QUANTIDADE and VALOR_TOTAL.
QString ColunasItemNota()
{
    // Both halves of the UNION ALL use this list, which keeps their columns equal in number and
    // order. The identifier must stay first, because the statements sort with ORDER BY 1, and the
    // trailing comma expects the caller to add the quantity and amount.
    return QStringLiteral(
        "SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,"
        " I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO, I.PESO,"
        " I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, P.CODIGO_UNIDADE_MEDIDA, P.CODIGO_PRODUTO,"
        " P.DESCRICAO DESCRICAO_PRODUTO, P.ESPECIE_VOLUME, P.MARCA,"
        " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Unidade' ELSE 'Peso' END DESCRICAO_TIPO_UNIDADE,");
}

// Grouping leaves one row per item, so joining it as W cannot repeat an item that has several
// weighings.
const char* const kPesagensItemNota =
    "(SELECT L.ID_ITEM_SAIDA_PRODUTO, SUM(L.PESO) PESO_PESAGENS FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE L"
    " GROUP BY L.ID_ITEM_SAIDA_PRODUTO) W";

QString PrecoLiquidoNota() { return QString::fromUtf8(kPrecoLiquidoItemNota); }

} // namespace

// Builds the statements, update objects and data sources without opening any query; AbreListas,
// AbreTitulos and Atualiza_Totais bind the invoice key and open them. A column renamed here must
// also be renamed in the handlers that read it by name.
void TF_Faturamento_Nota_Saida::MontaListas()
{
    const QString liquido = PrecoLiquidoNota();
    const QString pesagens = QString::fromUtf8(kPesagensItemNota);
    Q_Item_Saida.Name(QStringLiteral("Q_Item_Saida"));
    // The first half takes the items without weighings, the second those with them, so each item
    // appears once. In the first, the amount uses the quantity for 'U', the keyed weight when the
    // item has no unit of its own, and otherwise the quantity. In the second, the quantity shown
    // is the sum of the weighings: 10.2 and 15.3 give 25.5, and at 4.00 less 10% an item whose
    // product is in 'KG', with no unit of its own, amounts to 25.5 * 3.60 = 91.80.
    Q_Item_Saida.SQL = QStringList{
        ColunasItemNota(),
        QStringLiteral(" I.QUANTIDADE,"),
        QStringLiteral(" ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE"
                       " WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END * %1, 2) VALOR_TOTAL")
            .arg(liquido),
        QStringLiteral("  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE L"),
        QStringLiteral("                    WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)"),
        QStringLiteral("UNION ALL"),
        ColunasItemNota(),
        QStringLiteral(" W.PESO_PESAGENS QUANTIDADE,"),
        QStringLiteral(" ROUND(%1 * %2, 2) VALOR_TOTAL").arg(BaseItemPesadoNota(QStringLiteral("W.PESO_PESAGENS")), liquido),
        QStringLiteral("  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN ") + pesagens + QStringLiteral(" ON W.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY 1")};
    // AbreListas may replace the query's text with the packers' statement; this copy lets it go
    // back for the next invoice.
    sqlItemSaida_ = Q_Item_Saida.SQL;
    Q_Item_Saida_MetodoC.Name(QStringLiteral("Q_Item_Saida_MetodoC"));
    // Only the text of this query is used: AbreListas copies it into Q_Item_Saida, whose handlers,
    // update object and data source go on working because the columns are the same. It ignores
    // weighings and takes the weight keyed on the item.
    Q_Item_Saida_MetodoC.SQL = QStringList{
        ColunasItemNota(),
        QStringLiteral(" I.QUANTIDADE,"),
        QStringLiteral(" ROUND(%1 * %2, 2) VALOR_TOTAL").arg(BaseItemPesadoNota(QStringLiteral("I.PESO")), liquido),
        QStringLiteral("  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY 1")};
    // The insert and the update are both generated from this one list, so a stored column is added
    // in a single place. Values the SELECT computes or joins in, such as VALOR_TOTAL and
    // DESCRICAO_PRODUTO, stay out of it.
    const QStringList gravadas = {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO", "TIPO_UNIDADE_MEDIDA", "DESCONTO", "PESO",
                                  "VALOR_UNITARIO_PAUTA", "CODIGO_NATUREZA_OPERACAO", "ALIQUOTA_ICMS", "ALIQUOTA_REDUCAO"};
    QStringList sets, valores;
    for (const QString& c : gravadas) {
        // Every %1 is replaced, so QUANTIDADE becomes "QUANTIDADE = :QUANTIDADE" for the update
        // and ":QUANTIDADE" for the insert.
        sets << QStringLiteral("  %1 = :%1").arg(c);
        valores << QLatin1Char(':') + c;
    }
    Upd_Item_Saida.Name(QStringLiteral("Upd_Item_Saida"));
    Upd_Item_Saida.InsertSQL.Add(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, ") +
                                 gravadas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Upd_Item_Saida.InsertSQL.Add(QStringLiteral(" VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, ") +
                                 valores.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Upd_Item_Saida.ModifySQL.Add(QStringLiteral("UPDATE NORVA_VEN.ITEM_SAIDA_PRODUTO SET"));
    Upd_Item_Saida.ModifySQL.Add(sets.join(QStringLiteral(",\n")));
    // The OLD_ prefix binds the value the row had before it was edited, so the statement finds the
    // stored row.
    Upd_Item_Saida.ModifySQL.Add(QStringLiteral(" WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO"));
    Upd_Item_Saida.DeleteSQL.Add(
        QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO"));
    // A joined or united SELECT cannot be written back by itself; posts stay in memory and reach
    // the item table through these statements when the updates are applied.
    Q_Item_Saida.CachedUpdates(true);
    Q_Item_Saida.UpdateObject(&Upd_Item_Saida);

    Q_Tributacao_Saida.Name(QStringLiteral("Q_Tributacao_Saida"));
    // The LEFT JOIN keeps a tax line whose tax type is not registered, with an empty description.
    // A taxation code outside 1 to 5 likewise gives an empty TIPO_TRIBUTACAO.
    Q_Tributacao_Saida.SQL = QStringList{
        QStringLiteral("SELECT T.*, TI.DESCRICAO TIPO_IMPOSTO,"),
        QStringLiteral("       CASE T.CODIGO_TIPO_TRIBUTACAO WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'"),
        QStringLiteral("            WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição' END TIPO_TRIBUTACAO"),
        QStringLiteral("  FROM NORVA_FIS.TRIBUTACAO_SAIDA T"),
        QStringLiteral("  LEFT JOIN NORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO")};

    Q_Desconto_Nota.Name(QStringLiteral("Q_Desconto_Nota"));
    // VALOR_TOTAL repeats the invoice's whole discount on each row: discounts of 10.00 and 5.00
    // both show 15.00. It is computed when the query opens, so it changes only after a reopening.
    Q_Desconto_Nota.SQL = QStringList{
        QStringLiteral("SELECT D.*,"),
        QStringLiteral("       CASE D.TIPO WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido'"),
        QStringLiteral("            WHEN 'TR' THEN 'Troca' WHEN 'SF' THEN 'Suframa' WHEN 'IC' THEN 'ICMS Dispensado' END DESCRICAO_TIPO,"),
        QStringLiteral("       (SELECT SUM(X.VALOR) FROM NORVA_MAT.NOTA_SAIDA_DESCONTO X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL"),
        QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY D.ID_NOTA_SAIDA_DESCONTO")};
    Upd_Desconto_Nota.Name(QStringLiteral("Upd_Desconto_Nota"));
    Upd_Desconto_Nota.InsertSQL.Add(QStringLiteral(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR)"));
    Upd_Desconto_Nota.InsertSQL.Add(QStringLiteral(" VALUES (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR)"));
    // Only the type code and the value can change; the description and the total are computed by
    // the SELECT and have no column to go to.
    Upd_Desconto_Nota.ModifySQL.Add(QStringLiteral(
        "UPDATE NORVA_MAT.NOTA_SAIDA_DESCONTO SET TIPO = :TIPO, VALOR = :VALOR WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO"));
    Upd_Desconto_Nota.DeleteSQL.Add(
        QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA_DESCONTO WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO"));
    Q_Desconto_Nota.CachedUpdates(true);
    Q_Desconto_Nota.UpdateObject(&Upd_Desconto_Nota);

    Q_Total_Desconto.Name(QStringLiteral("Q_Total_Desconto"));
    Q_Total_Desconto.SQL = QStringList{
        QStringLiteral("SELECT NVL(SUM(D.VALOR), 0) TOTAL_DESCONTO FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida")};

    const QString pesado = BaseItemPesadoNota(QStringLiteral("W.PESO_PESAGENS"));
    Q_Totais.Name(QStringLiteral("Q_Totais"));
    // Each item is rounded to cents before the sum, so two items of 10.005 give 20.02, not 20.01.
    // Both subqueries are aggregates without grouping and return one row each, so their product is
    // one row even for an invoice without items or discounts. Example: products 1000.00, discounts
    // 50.00, freight 30.00 and IPI 40.00 give TOTAL_NOTA 1020.00.
    Q_Totais.SQL = QStringList{
        QStringLiteral("SELECT X.TOTAL_PRODUTOS, Y.TOTAL_DESCONTOS,"),
        QStringLiteral("       X.TOTAL_PRODUTOS - Y.TOTAL_DESCONTOS + :valor_frete + :Valor_IPI TOTAL_NOTA"),
        QStringLiteral("  FROM (SELECT NVL(SUM(ROUND(CASE WHEN W.ID_ITEM_SAIDA_PRODUTO IS NULL THEN I.QUANTIDADE ELSE %1 END * %2, 2)), 0)"
                       " TOTAL_PRODUTOS")
            .arg(pesado, liquido),
        QStringLiteral("          FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("          JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("          LEFT JOIN ") + pesagens + QStringLiteral(" ON W.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"),
        QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) X,"),
        QStringLiteral("       (SELECT NVL(SUM(D.VALOR), 0) TOTAL_DESCONTOS FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral("         WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) Y")};
    Q_Totais_MetodoC.Name(QStringLiteral("Q_Totais_MetodoC"));
    // Differs from Q_Totais in three ways: the base comes from the keyed weight instead of the
    // weighings, the substitution ICMS is added, and discounts of type 'ES' are left out. Example:
    // products 1000.00, a 'PR' discount of 50.00, an 'ES' one of 20.00, no freight, IPI 30.00 and
    // substitution 40.00 give 1000 - 50 + 30 + 40 = 1020.00.
    Q_Totais_MetodoC.SQL = QStringList{
        QStringLiteral("SELECT X.TOTAL_PRODUTOS, Y.TOTAL_DESCONTOS,"),
        QStringLiteral("       X.TOTAL_PRODUTOS - Y.TOTAL_DESCONTOS + :valor_frete + :Valor_IPI + :ICMS_Substituicao TOTAL_NOTA"),
        QStringLiteral("  FROM (SELECT NVL(SUM(ROUND(%1 * %2, 2)), 0) TOTAL_PRODUTOS").arg(BaseItemPesadoNota(QStringLiteral("I.PESO")), liquido),
        QStringLiteral("          FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral("          JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) X,"),
        QStringLiteral("       (SELECT NVL(SUM(D.VALOR), 0) TOTAL_DESCONTOS FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral("         WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO <> 'ES') Y")};

    // A title belongs to the invoice through a relationship row to this invoice, or to
    // no invoice and to the invoice's order (a missing order counts as 0 on both sides).
    Q_Titulos.Name(QStringLiteral("Q_Titulos"));
    // The relationships are tested in an IN subquery instead of a join, so a title with several
    // matching rows is listed once. VALOR_LIQUIDO is the value less what was received, and 0 when
    // either of them is null. MASCARA comes from the title's index and is read by
    // ValorTituloGetText.
    Q_Titulos.SQL = QStringList{
        QStringLiteral("SELECT T.*, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       SUBSTR(NORVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO_TITULO,"),
        QStringLiteral("       SUBSTR(NORVA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE, 0)), 1, 40) RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       EM.DESCRICAO DESCRICAO_EMPENHO, EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
        QStringLiteral("       NORVA_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) DATA_LIQUIDACAO,"),
        QStringLiteral("       NVL(T.VALOR - T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO, IX.DESCRICAO DESCRICAO_INDICE, IX.MASCARA,"),
        QStringLiteral("       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA"),
        QStringLiteral("  FROM NORVA_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN NORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN NORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN NORVA_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("  LEFT JOIN NORVA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE"),
        QStringLiteral("  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN ("),
        QStringLiteral("       SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS"),
        QStringLiteral("        WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("          AND (R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("               OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(NS.SEQUENCIAL_PEDIDO, 0))))"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO")};
    // Kept for the same reason as the items' text: AbreTitulos chooses between the two statements
    // each time it runs.
    sqlTitulos_ = Q_Titulos.SQL;
    Q_Titulos_MetodoC.Name(QStringLiteral("Q_Titulos_MetodoC"));
    // CONTADOR is the number of listed titles plus one, repeated on every row: with two titles it
    // is 3, which b_adicionartituloClick uses as the suffix of the next title's number. Here the
    // order has to agree even when the relationship names the invoice; a relationship without an
    // order agrees with any.
    Q_Titulos_MetodoC.SQL = QStringList{
        QStringLiteral("SELECT V.*, IX.MASCARA, COUNT(*) OVER () + 1 CONTADOR"),
        QStringLiteral("  FROM NORVA_FIN.V_TITULO_RECEBER V"),
        QStringLiteral("  LEFT JOIN NORVA_FIN.INDICE IX ON IX.CODIGO_INDICE = V.CODIGO_INDICE"),
        QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_RECEBER IN ("),
        QStringLiteral("       SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, NORVA_MAT.NOTA_SAIDA NS"),
        QStringLiteral("        WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("          AND (R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA OR R.SEQUENCIAL_NOTA_SAIDA IS NULL)"),
        QStringLiteral("          AND NVL(R.SEQUENCIAL_PEDIDO, NVL(NS.SEQUENCIAL_PEDIDO, 0)) = NVL(NS.SEQUENCIAL_PEDIDO, 0))"),
        QStringLiteral(" ORDER BY V.NUMERO_TITULO")};

    DS_Item_Saida.Name(QStringLiteral("DS_Item_Saida"));
    // The grids stay tied to this query under either statement, because the text is swapped inside
    // it and the data source never changes.
    DS_Item_Saida.DataSet(&Q_Item_Saida);
    DS_Tributacao_Saida.Name(QStringLiteral("DS_Tributacao_Saida"));
    DS_Tributacao_Saida.DataSet(&Q_Tributacao_Saida);
    DS_Desconto_Nota.Name(QStringLiteral("DS_Desconto_Nota"));
    DS_Desconto_Nota.DataSet(&Q_Desconto_Nota);
    DS_Titulos.Name(QStringLiteral("DS_Titulos"));
    DS_Titulos.DataSet(&Q_Titulos);
}

// Connects the queries and controls to their handlers. It uses the control pointers directly, and
// they are null until the form has been built, so it must run after that.
void TF_Faturamento_Nota_Saida::LigaListas()
{
    Q_Item_Saida.AfterInsert = [this](TDataSet* d) { Q_Item_SaidaAfterInsert(d); };
    Q_Item_Saida.BeforePost = [this](TDataSet* d) { Q_Item_SaidaBeforePost(d); };
    Q_Item_Saida.AfterPost = [this](TDataSet* d) { Q_Item_SaidaAfterPost(d); };
    Q_Item_Saida.AfterDelete = [this](TDataSet* d) { Q_Item_SaidaAfterDelete(d); };
    // The formats are applied at each opening, since the list is closed and reopened often. Both
    // items statements provide these columns.
    Q_Item_Saida.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE"}) Q_Item_Saida.FieldByName(QString::fromUtf8(c)).DisplayFormat(QStringLiteral(",0.000"));
        Q_Item_Saida.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat(QStringLiteral(",0.00"));
        Q_Item_Saida.FieldByName(QStringLiteral("DESCONTO")).DisplayFormat(QStringLiteral("0.00"));
        Q_Item_Saida.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).DisplayFormat(QStringLiteral("0.000"));
    };
    Q_Tributacao_Saida.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"BASE_CALCULO", "IMPOSTO_DEBITADO"}) Q_Tributacao_Saida.FieldByName(QString::fromUtf8(c)).DisplayFormat(QStringLiteral("0.00"));
        Q_Tributacao_Saida.FieldByName(QStringLiteral("ALIQUOTA")).DisplayFormat(QStringLiteral("0.0000"));
    };
    Q_Desconto_Nota.AfterOpen = [this](TDataSet*) {
        for (const char* c : {"VALOR", "VALOR_TOTAL"}) Q_Desconto_Nota.FieldByName(QString::fromUtf8(c)).DisplayFormat(QStringLiteral(",0.00"));
        // PERCENTUAL is looked up with FindField because the statement does not name it; it is
        // formatted only if the table's own columns include it.
        if (TField* p = Q_Desconto_Nota.FindField(QStringLiteral("PERCENTUAL"))) p->DisplayFormat(QStringLiteral("0.00"));
    };
    Q_Desconto_Nota.AfterInsert = [this](TDataSet*) {
        Q_Desconto_Nota.FieldValues(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_SAIDA_DESCONTO")));
        Q_Desconto_Nota.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        // Code and description are set as a pair: Q_Desconto_NotaBeforePost derives the code from
        // the description, so a default in the code alone would be overwritten.
        Q_Desconto_Nota.FieldValues(QStringLiteral("TIPO"), QStringLiteral("PR"));
        Q_Desconto_Nota.FieldValues(QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Promocional"));
    };
    Q_Desconto_Nota.BeforePost = [this](TDataSet* d) { Q_Desconto_NotaBeforePost(d); };
    // A discount is written at once, apart from the invoice's save, and changes the totals.
    Q_Desconto_Nota.AfterPost = [this](TDataSet*) {
        // The order matters: the row is applied and committed, then the cache is confirmed, and
        // only then are the totals recomputed. Atualiza_Totais closes and reopens this same query
        // and sums the discounts from the table, so it must find the new one there.
        TOwnTransaction tx(Q_Desconto_Nota.Database());
        Q_Desconto_Nota.ApplyUpdates();
        tx.Commit();
        Q_Desconto_Nota.CommitUpdates();
        Atualiza_Totais();
    };
    Q_Titulos.AfterOpen = [this](TDataSet*) {
        // The value needs its own text handler because its format depends on the index mask of
        // each title, which one display format cannot give.
        Q_Titulos.FieldByName(QStringLiteral("VALOR")).OnGetText = [this](TField* f, QString& t, bool d) { ValorTituloGetText(f, t, d); };
        Q_Titulos.FieldByName(QStringLiteral("VALOR_RECEBIDO")).DisplayFormat(QStringLiteral("0.00"));
    };
    b_adiciona_item->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
    b_modifica_item->OnClick = [this](TObject* s) { B_ModificaClick(s); };
    b_exclui_item->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
    b_gerar->OnClick = [this](TObject* s) { b_gerarClick(s); };
    b_adiciona_desconto->OnClick = [this](TObject* s) { b_adiciona_descontoClick(s); };
    b_modifica_desconto->OnClick = [this](TObject* s) { b_modifica_descontoClick(s); };
    b_exclui_desconto->OnClick = [this](TObject* s) { b_exclui_descontoClick(s); };
    b_GerarTitulo->OnClick = [this](TObject* s) { b_GerarTituloClick(s); };
    b_adicionartitulo->OnClick = [this](TObject* s) { b_adicionartituloClick(s); };
    b_modificartitulo->OnClick = [this](TObject* s) { b_modificartituloClick(s); };
    DBGrid4->OnDblClick = [this](TObject* s) { b_modificartituloClick(s); };
    // The titles grid's menu acts through its buttons, so a disabled one does nothing.
    for (const auto& [nome, botao] : std::initializer_list<std::pair<const char*, TSpeedButton*>>{
             {"GerarTitulos1", b_GerarTitulo}, {"AdicionarTitulos1", b_adicionartitulo}, {"ModificarTitulos1", b_modificartitulo}}) {
        // The pointer is copied because the handler runs long after this loop and its list are
        // gone.
        TSpeedButton* b = botao;
        Find<TMenuItem>(QString::fromUtf8(nome))->OnClick = [b](TObject*) {
            if (b->Enabled()) b->Click();
        };
    }
    b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
    b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
    b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
    b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
    b_especie_cobranca->OnClick = [this](TObject* s) { b_especie_cobrancaClick(s); };
    b_agente->OnClick = [this](TObject* s) { b_agenteClick(s); };
    b_condicao->OnClick = [this](TObject* s) { b_condicaoClick(s); };
    // Pairs each code field with the button of its own lookup, so a key pressed in the field can
    // trigger that button.
    for (const auto& [campo, botao] : std::initializer_list<std::pair<TWinControl*, TSpeedButton*>>{
             {DBEdit4, b_pedido}, {DBEdit5, b_cliente}, {DBEdit11, b_categoria}, {DBEdit12, b_transportadora},
             {Edit1, b_especie_cobranca}, {Edit2, b_agente}, {Edit3, b_condicao}}) {
        TSpeedButton* b = botao;
        campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) { PressionaBotaoPesquisaF3(Key, b); };
    }
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
    DBEdit13->OnExit = [this](TObject*) { Atualiza_Totais(); };
    DBEdit14->OnExit = [this](TObject*) { Atualiza_Totais(); };
    // Turning a page reads the discount total again, using the invoice key bound when the lists
    // were last opened or the totals last computed.
    PageControl1->OnChange = [this](TObject*) {
        Q_Total_Desconto.Close();
        Q_Total_Desconto.Open();
    };
}

// Trimmed and put in capitals because the callers compare it with constants such as "METODO_B": a
// stored " metodo_b " still matches. The configuration is asked on every call and nothing is kept
// here.
QString TF_Faturamento_Nota_Saida::CalculoFaturamento() const
{
    return LeConfiguracao(QStringLiteral("calculo_faturamento")).ToString().trimmed().toUpper();
}

// The answer depends on the company of the current invoice, so it can differ from one invoice to
// the next. This is why the statements are chosen when the lists open and not once at creation.
bool TF_Faturamento_Nota_Saida::EmpresaFrigorifico() const
{
    return RamoFrigorifico(RamoAtividadeEmpresa(NumeroCampo(tela_.Q_Nota_Fiscal, QStringLiteral("CODIGO_EMPRESA"))));
}

// Step 4 of the show: the invoice's items, taxes, discounts and titles.
void TF_Faturamento_Nota_Saida::AbreListas()
{
    const Variant chave = tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    Q_Item_Saida.Close();
    // The text is exchanged while the query is closed, and the key is bound afterwards, because
    // the parameter belongs to the statement just assigned.
    Q_Item_Saida.SQL = EmpresaFrigorifico() ? Q_Item_Saida_MetodoC.SQL : sqlItemSaida_;
    Q_Item_Saida.ParamByName(QStringLiteral("sequencial_nota_saida")).Value(chave);
    Q_Item_Saida.Open();
    // These three have a single statement each and only need the new key. The titles go through
    // AbreTitulos, which also selects their statement and sets the controls around them.
    for (TQuery* q : {&Q_Tributacao_Saida, &Q_Desconto_Nota, &Q_Total_Desconto}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).Value(chave);
        q->Open();
    }
    AbreTitulos();
}

// Sums the tax debited on the invoice's stored tax lines for one tax type. A tipoTributacao of 0
// means every taxation type: the condition is left out, and its parameter with it. Without
// matching lines the sum is 0, not null. Atualiza_Totais asks for type 2 as the IPI, and for type
// 1 with taxation 5, "Substituição", as the substitution ICMS.
static double ImpostoDebitadoNota(double nota, int tipoImposto, int tipoTributacao)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT NVL(SUM(IMPOSTO_DEBITADO), 0) IMPOSTO_DEBITADO FROM NORVA_FIS.TRIBUTACAO_SAIDA"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO"));
    if (tipoTributacao) q.SQL.Add(QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(nota);
    q.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsFloat(tipoImposto);
    if (tipoTributacao) q.ParamByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsFloat(tipoTributacao);
    q.Open();
    return NumeroCampo(q, QStringLiteral("IMPOSTO_DEBITADO"));
}

// Chooses the totals statement and the charges that count, reads the totals from the stored items
// and discounts, and copies them into the invoice row. Nothing is written to the database here;
// the values go with the invoice's next save. Items, discounts and tax lines must therefore be
// stored before the call.
void TF_Faturamento_Nota_Saida::Atualiza_Totais()
{
    TQuery& nota = tela_.Q_Nota_Fiscal;
    const double chave = NumeroCampo(nota, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    TQuery* totais = &Q_Totais;
    double frete = 0, ipi = 0;
    // The company is tested first, so a packer takes this branch whatever the billing method is.
    // Take products of 1000.00, freight 50.00, IPI 30.00 and no discounts: a packer with
    // fixed-value freight gets 1080.00 plus the substitution ICMS, METODO_D gets 1030.00, and the
    // remaining methods get 1050.00.
    if (EmpresaFrigorifico()) {
        totais = &Q_Totais_MetodoC;
        const Variant fixo = BuscaValor(QStringLiteral("NORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("FRETE_VALOR_FIXO"),
                                        QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
                                        nota.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")));
        // A packer's freight enters the total only when the order category has FRETE_VALOR_FIXO
        // equal to 1; with no category or no value there it counts as 0.
        frete = !fixo.IsNullOrEmpty() && fixo.ToDouble() == 1 ? NumeroCampo(nota, QStringLiteral("FRETE")) : 0;
        ipi = ImpostoDebitadoNota(chave, 2, 0);
        Q_Totais_MetodoC.Close();
        // This parameter exists only in the packers' statement, so it is bound in this branch and
        // not with the common ones below.
        Q_Totais_MetodoC.ParamByName(QStringLiteral("ICMS_Substituicao")).AsFloat(ImpostoDebitadoNota(chave, 1, 5));
    } else if (CalculoFaturamento() == QLatin1String("METODO_D")) {
        ipi = ImpostoDebitadoNota(chave, 2, 0);
    } else {
        frete = NumeroCampo(nota, QStringLiteral("FRETE"));
    }
    totais->Close();
    totais->ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(chave);
    totais->ParamByName(QStringLiteral("valor_frete")).AsFloat(frete);
    totais->ParamByName(QStringLiteral("Valor_IPI")).AsFloat(ipi);
    totais->Open();
    double quantidade = 0;
    if (Q_Item_Saida.Active()) {
        // Summing means moving through the list the user sees, so the position is kept and
        // restored. On an empty list there is none to return to. Items with quantities 10 and 5
        // give 15, which goes to QUANTIDADE_VOLUMES.
        const int posicao = Q_Item_Saida.RecNo();
        for (Q_Item_Saida.First(); !Q_Item_Saida.Eof(); Q_Item_Saida.Next()) quantidade += NumeroCampo(Q_Item_Saida, QStringLiteral("QUANTIDADE"));
        if (posicao > 0) Q_Item_Saida.RecNo(posicao);
    }
    // Both are read again so that the grid and the discount total show the same stored discounts
    // as the totals just computed.
    for (TQuery* q : {&Q_Desconto_Nota, &Q_Total_Desconto}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(chave);
        q->Open();
    }
    // Writing a field needs the row in edit, and it stays so: after this call the invoice has
    // unsaved changes even if the user typed nothing.
    if (!EmEdicao(&nota)) nota.Edit();
    nota.FieldValues(QStringLiteral("VALOR_TOTAL"), NumeroCampo(*totais, QStringLiteral("TOTAL_NOTA")));
    nota.FieldValues(QStringLiteral("TOTAL_PRODUTOS"), NumeroCampo(*totais, QStringLiteral("TOTAL_PRODUTOS")));
    nota.FieldValues(QStringLiteral("QUANTIDADE_VOLUMES"), quantidade);
    // This is the discount figure used in the total, so for a packer it leaves out the 'ES'
    // discounts that the grid still lists.
    Edit4->Text(FormatFloat(QStringLiteral(",0.00"), NumeroCampo(*totais, QStringLiteral("TOTAL_DESCONTOS"))));
}

// Used before actions that write rows of the invoice or run a package on it, since those work on
// the stored invoice and not on the row in memory. An invoice that is only being viewed has
// nothing to save.
void TF_Faturamento_Nota_Saida::GravaNotaEmEdicao()
{
    if (!EmEdicao(&tela_.Q_Nota_Fiscal)) return;
    // The save acts on whatever MainTable refers to, so it is pointed at the invoice first.
    MainTable = &tela_.Q_Nota_Fiscal;
    Grava();
    // Saving ends the edit; the row is opened again so that the window goes on as before.
    tela_.Q_Nota_Fiscal.Edit();
}

// ---------------------------------------------------------------- items

void TF_Faturamento_Nota_Saida::AuditaItem(const QString& inicio, const QString& acao)
{
    const TQuery& nota = tela_.Q_Nota_Fiscal;
    const QString fim = QStringLiteral(" - Usuário: ") + UsuarioAtual() + QStringLiteral(" - Data: ") + DateToStr(DataServidor());
    // An inclusion is logged before the item exists, so its text carries the invoice's number and
    // total. The other actions describe the current item, which must therefore still be the
    // affected row when this is called.
    if (acao == QLatin1String("insert"))
        Log_Norva = inicio + TextoCampo(nota, QStringLiteral("NOTA_SAIDA")) + QStringLiteral(" - Valor Total: ") +
                    TextoCampo(nota, QStringLiteral("VALOR_TOTAL")) + fim;
    else
        Log_Norva = inicio + TextoCampo(Q_Item_Saida, QStringLiteral("ID_ITEM_SAIDA_PRODUTO")) + QStringLiteral(" - Quantidade: ") +
                    TextoCampo(Q_Item_Saida, QStringLiteral("QUANTIDADE")) + QStringLiteral(" - Peso: ") +
                    TextoCampo(Q_Item_Saida, QStringLiteral("PESO")) + QStringLiteral(" - Total: ") +
                    TextoCampo(Q_Item_Saida, QStringLiteral("VALOR_TOTAL")) + fim;
    GravaLogAuditoria(Log_Norva, acao, QStringLiteral("F_Faturamento_Nota_Saida"));
}

void TF_Faturamento_Nota_Saida::B_AdicionaClick(TObject*)
{
    AuditaItem(QStringLiteral("(Inclusão - Itens NF) - Nota Saída: "), QStringLiteral("insert"));
    // The invoice has to be stored before its item: posting the item looks up the ICMS group
    // through the stored invoice's category and customer, and would find nothing for an invoice
    // that exists only in memory.
    GravaNotaEmEdicao();
    F_Faturamento_Nota_Saida_Item->NovoRegistro(Q_Item_Saida);
    // Runs when the item window has returned, however many items were entered there, and reads
    // them from the database.
    Atualiza_Totais();
    if (CalculoFaturamento() == QLatin1String("METODO_B")) CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::B_ModificaClick(TObject*)
{
    // Logged before the window opens, so the text holds the values from before the change;
    // Q_Item_SaidaAfterPost logs the new ones.
    AuditaItem(QStringLiteral("(Alteração - Itens NF) - ID Item Saida Produto: "), QStringLiteral("update"));
    F_Faturamento_Nota_Saida_Item->AlteraRegistro(Q_Item_Saida);
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick(TObject*)
{
    // The audit and the copy of the key come first, because once the row is deleted it is no
    // longer the current one. Q_Item_SaidaAfterDelete uses item_saida to release the item's lots.
    AuditaItem(QStringLiteral("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: "), QStringLiteral("delete"));
    item_saida = NumeroCampo(Q_Item_Saida, QStringLiteral("ID_ITEM_SAIDA_PRODUTO"));
    F_Faturamento_Nota_Saida_Item->ExcluiRegistro(Q_Item_Saida);
    Atualiza_Totais();
    // Method B's weights are computed by the package from the stored items, so this must follow
    // the deletion.
    if (CalculoFaturamento() == QLatin1String("METODO_B")) CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(TDataSet*)
{
    // The key is taken from the sequence at insertion and not at the save, so the item's weighings
    // can refer to it from the start.
    Q_Item_Saida.FieldValues(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), ProximoSequencial(QStringLiteral("norva_ven.sq_item_saida_produto")));
    Q_Item_Saida.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) Q_Item_Saida.FieldValues(QString::fromUtf8(c), 0.0);
    // Method B starts an item by unit with a weight of 0; the other methods start it by weight.
    // The description set here is only for display and is derived again when the item is posted.
    if (CalculoFaturamento() == QLatin1String("METODO_B")) {
        Q_Item_Saida.FieldValues(QStringLiteral("PESO"), 0.0);
        Q_Item_Saida.FieldValues(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("U"));
    } else {
        Q_Item_Saida.FieldValues(QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("P"));
        Q_Item_Saida.FieldValues(QStringLiteral("DESCRICAO_TIPO_UNIDADE"), QStringLiteral("Peso"));
    }
}

// Completes the row from what the user typed. Reference price and tax data are looked up only
// where they are missing, so posting an item again keeps the values it was first given. An Abort
// in here cancels the post.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet*)
{
    TQuery& item = Q_Item_Saida;
    // The user types the product code, but the item table stores the product's sequential key, so
    // it is resolved at each post.
    item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO"),
                     BuscaValor(QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("Sequencial_Produto"), QStringLiteral("Codigo_Produto"), {},
                                item.FieldValues(QStringLiteral("CODIGO_PRODUTO"))));
    item.FieldValues(QStringLiteral("DESCRICAO_TIPO_UNIDADE"),
                     TextoCampo(item, QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("U") ? QStringLiteral("Unidade") : QStringLiteral("Peso"));
    if (item.FieldValues(QStringLiteral("VALOR_UNITARIO_PAUTA")).IsNull()) {
        // The reference price comes from the price table named in the configuration, and only a
        // price above zero is accepted.
        auto q = Consulta(QStringLiteral("SELECT IP.VALOR FROM NORVA_VEN.ITEM_PRECO IP, NORVA.CONFIG_NORVA C\n"
                                         " WHERE IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND IP.VALOR > 0\n"
                                         "   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                          {{"SEQUENCIAL_PRODUTO", item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
        item.FieldValues(QStringLiteral("VALOR_UNITARIO_PAUTA"), NumeroCampo(*q, QStringLiteral("VALOR")));
    }
    // One missing value is enough to fetch all three again, so nature, rate and reduction always
    // come from the same rule. The rule is found by the product's ICMS group, the category of the
    // stored invoice and the region of the customer's state.
    if (item.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).IsNull() || item.FieldValues(QStringLiteral("ALIQUOTA_ICMS")).IsNull() ||
        item.FieldValues(QStringLiteral("ALIQUOTA_REDUCAO")).IsNull()) {
        auto q = Consulta(QStringLiteral("SELECT G.CODIGO_NATUREZA_OPERACAO, NVL(G.ALIQUOTA, 0) ALIQUOTA, NVL(G.REDUCAO, 0) REDUCAO\n"
                                         "  FROM NORVA_VEN.ITEM_GRUPO_ICMS G, NORVA_VEN.PRODUTO P, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE CL,\n"
                                         "       NORVA_MAT.ESTADO E\n"
                                         " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
                                         "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                         "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                         "   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.UF = CL.UF AND G.DESTINO = E.CODIGO_REGIAO_UF"),
                          {{"SEQUENCIAL_PRODUTO", item.FieldValues(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                           {"SEQUENCIAL_NOTA_SAIDA", item.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))}});
        // Without a rule the item would have no operation nature or rates, so the post is stopped
        // and the row stays with the user. Null rates inside a rule arrive as 0 and count as
        // filled in next time.
        if (q->IsEmpty()) {
            MessageDlg(QStringLiteral("Grupo Icms não encontrado para o produto!"), mtInformation, mbOK);
            Abort();
        }
        item.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO"), q->FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO")));
        item.FieldValues(QStringLiteral("ALIQUOTA_ICMS"), q->FieldValues(QStringLiteral("ALIQUOTA")));
        item.FieldValues(QStringLiteral("ALIQUOTA_REDUCAO"), q->FieldValues(QStringLiteral("REDUCAO")));
    }
}

// The weights of method B are recomputed by the item window's save, once the item is
// written (see the item window); here only the audit.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(TDataSet*)
{
    AuditaItem(QStringLiteral("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: "), QStringLiteral("update"));
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(TDataSet*)
{
    const TQuery& rom = ContextoRomaneioAtual()->Q_Romaneio;
    if (!EmpresaFrigorifico()) return;
    // Lots are released only for a packer, and only when the current load has a marchant above 0
    // or its distribuir is "C". Other deletions leave the lots' rows untouched.
    if (!(NumeroCampo(rom, QStringLiteral("marchant")) > 0 || TextoCampo(rom, QStringLiteral("distribuir")) == QLatin1String("C"))) return;
    LiberaLotesDoItem();
}

// Lots distributed into a deleted item may be distributed again.
void TF_Faturamento_Nota_Saida::LiberaLotesDoItem()
{
    // Matches the lots by the key B_ExcluiClick saved before the deletion. Clearing flag and link
    // together keeps a free lot from pointing to an item that is gone; an item without distributed
    // lots changes no row.
    Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL\n"
                           " WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO AND DISTRIBUIDO = 1"),
            {{"ID_ITEM_SAIDA_PRODUTO", Variant(static_cast<double>(item_saida))}});
}

// The package writes the weights into the invoice; the row in edit takes them, so the
// invoice's save does not put the old ones back. No commit of its own: inside a save it
// is part of the save, outside it is its own unit of work.
void TF_Faturamento_Nota_Saida::CalculaPesoB()
{
    TQuery& nota = tela_.Q_Nota_Fiscal;
    const double chave = NumeroCampo(nota, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    TQuery bloco(kDataBase);
    bloco.Name(QStringLiteral("Q_Calcula_Peso_B"));
    bloco.SQL = QStringList{QStringLiteral("Begin "), QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); "),
                            QStringLiteral("End; ")};
    bloco.ParamByName(QStringLiteral("SEQUENCIAL")).AsFloat(chave);
    TQuery pesos(kDataBase);
    pesos.SQL.Add(QStringLiteral("SELECT PESO_LIQUIDO, PESO_BRUTO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
    pesos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(chave);
    {
        // The weights are read in the same transaction, after the procedure has run, so they are
        // the ones it has just written. The block ends the transaction before the invoice row is
        // touched.
        TOwnTransaction tx(bloco.Database());
        bloco.ExecSQL();
        pesos.Open();
        tx.Commit(); // on an error the guard rolls back
    }
    // An invoice not yet in the database returns no row, and the weights in memory stay as they
    // are.
    if (pesos.IsEmpty()) return;
    if (!EmEdicao(&nota)) nota.Edit();
    nota.FieldValues(QStringLiteral("PESO_LIQUIDO"), pesos.FieldValues(QStringLiteral("PESO_LIQUIDO")));
    nota.FieldValues(QStringLiteral("PESO_BRUTO"), pesos.FieldValues(QStringLiteral("PESO_BRUTO")));
}

// ---------------------------------------------------------------- taxes and discounts

void TF_Faturamento_Nota_Saida::b_gerarClick(TObject*)
{
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    // The package receives only the invoice's key and works on stored data, so pending changes to
    // the invoice are saved before it runs.
    GravaNotaEmEdicao();
    TQuery& nota = tela_.Q_Nota_Fiscal;
    const double chave = NumeroCampo(nota, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    TQuery bloco(kDataBase);
    bloco.Name(QStringLiteral("Q_Tributacao"));
    bloco.SQL = QStringList{QStringLiteral("BEGIN "), QStringLiteral("norva_ven.pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida);"),
                            QStringLiteral("END;")};
    bloco.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(chave);
    TQuery natureza(kDataBase);
    // The nature's code and description come from database functions, queried after the procedure
    // and inside its transaction, so they reflect the tax lines just generated.
    natureza.SQL.Add(QStringLiteral("SELECT Norva_ven.codigo_natureza(:sequencial_nota_saida) CODIGO_NATUREZA_OPERACAO,"));
    natureza.SQL.Add(QStringLiteral("       Norva_ven.descricao_natureza(:sequencial_nota_saida) DESCRICAO_NATUREZA_OPERACAO FROM DUAL"));
    natureza.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(chave);
    {
        TOwnTransaction tx(bloco.Database());
        bloco.ExecSQL();
        natureza.Open();
        tx.Commit(); // on an error the guard rolls back
    }
    Q_Tributacao_Saida.Close();
    Q_Tributacao_Saida.ParamByName(QStringLiteral("sequencial_nota_saida")).AsFloat(chave);
    Q_Tributacao_Saida.Open();
    // The nature is copied into the row in edit, so that the invoice's next save carries these
    // values and not the ones from before the generation.
    if (!EmEdicao(&nota)) nota.Edit();
    nota.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO"), natureza.FieldValues(QStringLiteral("CODIGO_NATUREZA_OPERACAO")));
    nota.FieldValues(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"), natureza.FieldValues(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")));
}

// The description decides the stored code, not the reverse: "Especial" is saved as 'ES'. This
// keeps the code in step when the user picks another description in the row.
void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(TDataSet*)
{
    const QString d = TextoCampo(Q_Desconto_Nota, QStringLiteral("DESCRICAO_TIPO"));
    const QString tipo = d == QLatin1String("Promocional") ? QStringLiteral("PR")
                         : d == QLatin1String("Especial")  ? QStringLiteral("ES")
                         : d == QLatin1String("Concedido") ? QStringLiteral("CO")
                                                           : QStringLiteral("TR");
    Q_Desconto_Nota.FieldValues(QStringLiteral("TIPO"), tipo);
}

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(TObject*)
{
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
    // The discount is committed by its own post, apart from the invoice, so the invoice it refers
    // to must already be stored.
    GravaNotaEmEdicao();
    Q_Desconto_Nota.Append();
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(TObject*) { Q_Desconto_Nota.Edit(); }

void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(TObject*)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo, 0) != mrYes) return;
    TOwnTransaction tx(Q_Desconto_Nota.Database());
    try {
        // Deleting does not run the AfterPost handler, so the steps are repeated here: apply,
        // commit, confirm the cache, recompute the totals. If one of the first fails, the
        // transaction is rolled back and the row returns to the list; the error goes on and the
        // totals are not touched.
        Q_Desconto_Nota.Delete();
        Q_Desconto_Nota.ApplyUpdates();
        tx.Commit();
    } catch (...) {
        tx.Rollback();
        Q_Desconto_Nota.CancelUpdates();
        throw;
    }
    Q_Desconto_Nota.CommitUpdates();
    Atualiza_Totais();
}

// ---------------------------------------------------------------- titles

void TF_Faturamento_Nota_Saida::AbreTitulos()
{
    Q_Titulos.Close();
    Q_Titulos.SQL = EmpresaFrigorifico() ? Q_Titulos_MetodoC.SQL : sqlTitulos_;
    Q_Titulos.ParamByName(QStringLiteral("sequencial_nota_saida")).Value(tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    Q_Titulos.Open();
    Q_Titulos.First();
    // Collection species and agent are taken from the first title, by title number. They are not
    // fields of the invoice row; when another title is added, these boxes supply its values.
    Edit1->Text(FormatFloat(QStringLiteral("0"), NumeroCampo(Q_Titulos, QStringLiteral("Id_especie_cobranca"))));
    Edit2->Text(FormatFloat(QStringLiteral("0"), NumeroCampo(Q_Titulos, QStringLiteral("Codigo_Representante"))));
    Label24->Caption(TextoCampo(Q_Titulos, QStringLiteral("Descricao_Especie_Cobranca")));
    Label25->Caption(TextoCampo(Q_Titulos, QStringLiteral("Razao_Social_Representante")));
    // An invoice with titles generates no more.
    const bool livre = Q_Titulos.IsEmpty();
    // The manual buttons stay out of this list: adding or changing a single title is still
    // possible once the invoice has some.
    for (TControl* c : std::initializer_list<TControl*>{b_GerarTitulo, Edit1, Edit2, Edit3, b_especie_cobranca, b_agente, b_condicao})
        c->Enabled(livre);
}

void TF_Faturamento_Nota_Saida::ValorTituloGetText(TField* Sender, QString& Text, bool)
{
    // A null value shows as empty text, so it cannot be taken for a title of zero.
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    const QString mascara = TextoCampo(Q_Titulos, QStringLiteral("MASCARA"));
    // The mask is that of the current title's index; without one the value gets thousands
    // separators and two decimals.
    Text = FormatFloat(mascara.isEmpty() ? QStringLiteral(",0.00") : mascara, Sender->AsFloat());
}

void TF_Faturamento_Nota_Saida::PosicionaNoCampo(TWinControl* campo)
{
    // A disabled or hidden field cannot take the focus, and then it stays where it is.
    if (campo->CanFocus()) campo->SetFocus();
}

// The agent and the collection species a title needs, in this order.
bool TF_Faturamento_Nota_Saida::ChecaAgenteEspecie()
{
    // Text that is not a number converts to 0, so an empty box, "0" and letters are all refused by
    // the same test.
    if (Edit2->Text().trimmed().toDouble() == 0) {
        MessageDlg(QStringLiteral("Agente de Vendas deve ser informado!"), mtWarning, mbOK);
        PosicionaNoCampo(Edit2);
        return false;
    }
    if (Edit1->Text().trimmed().toDouble() == 0) {
        MessageDlg(QStringLiteral("Espécie de cobrança deve ser informada!"), mtWarning, mbOK);
        PosicionaNoCampo(Edit1);
        return false;
    }
    return true;
}

void TF_Faturamento_Nota_Saida::b_GerarTituloClick(TObject*)
{
    // The check has already shown its message, so Abort only ends the action silently.
    if (!ChecaAgenteEspecie()) Abort();
    const QString codigo = Edit3->Text().trimmed();
    // The condition's code is handled as text, unlike agent and species, and "0" stands for none
    // chosen.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        MessageDlg(QStringLiteral("Condição de Pagamento deve ser informada!"), mtWarning, mbOK);
        PosicionaNoCampo(Edit3);
        Abort();
    }
    // The user works with the condition's code while the package expects its sequential key. The
    // lookup also catches a code that was typed by hand and does not exist.
    const Variant condicao = BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("sequencial_condicao_pagamento"),
                                        QStringLiteral("codigo_condicao_pagamento"), {}, codigo);
    if (condicao.IsNullOrEmpty()) {
        MessageDlg(QStringLiteral("Condição de Pagamento não cadastrada!"), mtWarning, mbOK);
        PosicionaNoCampo(Edit3);
        Abort();
    }
    TQuery bloco(kDataBase);
    bloco.Name(QStringLiteral("Q_Gera_Titulo"));
    bloco.SQL = QStringList{QStringLiteral("Begin "),
                            QStringLiteral("NORVA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida,:agente,:especie,:condicao);"),
                            QStringLiteral("End; ")};
    bloco.ParamByName(QStringLiteral("sequencial_nota_saida")).Value(tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    bloco.ParamByName(QStringLiteral("agente")).AsFloat(Edit2->Text().trimmed().toDouble());
    bloco.ParamByName(QStringLiteral("especie")).AsFloat(Edit1->Text().trimmed().toDouble());
    bloco.ParamByName(QStringLiteral("condicao")).Value(condicao);
    {
        TOwnTransaction tx(bloco.Database());
        bloco.ExecSQL();
        tx.Commit(); // on an error the guard rolls back
    }
    // Shows the titles the package created; since the invoice now has some, the reload also locks
    // a second generation.
    AbreTitulos();
}

namespace {
// The receivables screen for one title of this invoice: billing's own, owned by the
// entry window; the title window may neither change the origin nor start another.
TF_Titulo_Receber_Novo* CriaTelaTituloNota(TF_Faturamento_Nota_Saida& entrada)
{
    // The new screen goes into the shared pointer and is also returned. The caller has to free it
    // on both the normal and the error path.
    F_Titulo_Receber_Novo = new TF_Titulo_Receber_Novo(&entrada);
    TF_Titulo_Receber_Novo* tela = F_Titulo_Receber_Novo;
    tela->avulsa = 0;
    tela->Q_Empresa.Open();
    return tela;
}
void MostraDetalheTituloNota(TF_Titulo_Receber_Novo& tela)
{
    TF_Titulo_Receber_Novo_Detalhe& d = *tela.F_Titulo_Receber_Novo_Detalhe;
    d.B_Novo->Visible(false);
    d.Novo1->Visible(false);
    d.Novo1->Enabled(false);
    // The modal call returns only when the user closes the window, so the caller can free the
    // screen right afterwards.
    d.ShowModal();
}
} // namespace

void TF_Faturamento_Nota_Saida::b_adicionartituloClick(TObject*)
{
    TQuery& nota = tela_.Q_Nota_Fiscal;
    // A title needs a stored invoice to belong to, so a new one is saved first; this happens even
    // if the check below then stops the action.
    if (nota.State() == dsInsert) GravaNotaEmEdicao();
    if (!ChecaAgenteEspecie()) Abort();
    const Variant especie = Edit1->Text().trimmed().toDouble();
    // The collection species determines two values of the title: its title species and its
    // commitment code. The title species then gives the code shown to the user.
    const Variant especieTitulo = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("sequencial_especie_titulo"),
                                             QStringLiteral("id_especie_cobranca"), {}, especie);
    const Variant empenho = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("codigo_empenho"),
                                       QStringLiteral("id_especie_cobranca"), {}, especie);
    const Variant codigoEspecie = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_TITULO"), QStringLiteral("codigo_especie"),
                                             QStringLiteral("sequencial_especie_titulo"), {}, especieTitulo);
    TF_Titulo_Receber_Novo* tela = CriaTelaTituloNota(*this);
    try {
        TQuery& t = tela->Q_Titulo_Receber;
        t.ParamByName(QStringLiteral("empresa")).Value(nota.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
        t.ParamByName(QStringLiteral("chave")).AsFloat(0);
        for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromUtf8(p)).AsString(QStringLiteral("S"));
        t.Open();
        t.Append();
        // Customer, company and issue date come from the invoice, agent and species from the boxes
        // on this page, so the user mainly completes the amounts and dates.
        t.FieldValues(QStringLiteral("codigo_cliente"), nota.FieldValues(QStringLiteral("CODIGO_CLIENTE")));
        t.FieldValues(QStringLiteral("origem"), QStringLiteral("F"));
        t.FieldValues(QStringLiteral("sequencial_especie_titulo"), especieTitulo);
        t.FieldValues(QStringLiteral("codigo_especie"), codigoEspecie);
        t.FieldValues(QStringLiteral("codigo_empresa"), nota.FieldValues(QStringLiteral("CODIGO_EMPRESA")));
        t.FieldValues(QStringLiteral("codigo_representante"), Edit2->Text().trimmed().toDouble());
        t.FieldValues(QStringLiteral("codigo_empenho"), empenho);
        t.FieldValues(QStringLiteral("id_especie_cobranca"), especie);
        t.FieldValues(QStringLiteral("data_emissao"), nota.FieldValues(QStringLiteral("DATA_EMISSAO")));
        // A packer's title starts with the whole invoice total and a number made of the invoice's
        // number and the next position: invoice 1234 with two titles proposes "1234-3". The
        // position is the CONTADOR column, which only the packers' titles statement has, so this
        // must stay under the same condition.
        if (EmpresaFrigorifico()) {
            t.FieldValues(QStringLiteral("VALOR"), nota.FieldValues(QStringLiteral("VALOR_TOTAL")));
            t.FieldValues(QStringLiteral("NUMERO_TITULO"), TextoCampo(nota, QStringLiteral("NOTA_SAIDA")) + QLatin1Char('-') +
                                                               FormatFloat(QStringLiteral("0"), NumeroCampo(Q_Titulos, QStringLiteral("contador"))));
        }
        tela->F_Titulo_Receber_Novo_Detalhe->AdrockDBRadioGroup1->Enabled(false);
        MostraDetalheTituloNota(*tela);
    } catch (...) {
        // Both paths free the screen and point MainTable back at the invoice, so that this
        // window's own save acts on the invoice row again.
        tela->Free();
        MainTable = &nota;
        throw;
    }
    tela->Free();
    MainTable = &nota;
    AbreTitulos();
}

// Without a current title the receivables list opens on nothing, and putting it in edit
// starts a new title there.
void TF_Faturamento_Nota_Saida::b_modificartituloClick(TObject*)
{
    TF_Titulo_Receber_Novo* tela = CriaTelaTituloNota(*this);
    try {
        TQuery& t = tela->Q_Titulo_Receber;
        t.Close();
        // Company and key of the title selected in the grid narrow the receivables query to that
        // title, and the three situation filters are all switched on so that none hides it.
        t.ParamByName(QStringLiteral("empresa")).Value(Q_Titulos.FieldValues(QStringLiteral("codigo_empresa")));
        t.ParamByName(QStringLiteral("chave")).Value(Q_Titulos.FieldValues(QStringLiteral("Sequencial_Titulo_Receber")));
        for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromUtf8(p)).AsString(QStringLiteral("S"));
        t.Open();
        t.Edit();
        MostraDetalheTituloNota(*tela);
    } catch (...) {
        tela->Free();
        MainTable = &tela_.Q_Nota_Fiscal;
        throw;
    }
    tela->Free();
    MainTable = &tela_.Q_Nota_Fiscal;
    // The title was changed through another query, so the grid must be read again to show it.
    AbreTitulos();
}

// ---------------------------------------------------------------- lookups

Variant PesquisaEntradaNota(const QString& sql, int resultado, const std::vector<std::pair<QString, Variant>>& valores)
{
    // One search window is created on first use, owned by the application, and shared by later
    // lookups. Statement, parameters and result column must therefore be set again on each call.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Text(sql);
    // The parameters belong to the statement, so they are bound after its text is assigned.
    // :WordSearch is not among them; the search window fills it with the typed words.
    for (const auto& [nome, valor] : valores) p.Query->ParamByName(nome).Value(valor);
    p.ResultField = resultado;
    p.WordSearch = true;
    return p.Open();
}

namespace {
// The later generation's lookup: word search on, the column and operator preselected.
Variant PesquisaFiltroEntradaNota(const QString& sql, int resultado, int coluna, const std::vector<std::pair<QString, Variant>>& valores)
{
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    // The values are registered by name before the call, because this window receives the
    // statement only when it opens.
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Vincula(nome, valor);
    return F_PesquisaGlobal2->Open(sql, resultado, coluna, 1, pgWordSearch);
}
} // namespace

void TF_Faturamento_Nota_Saida::b_pedidoClick(TObject*)
{
    // Offers only the orders of the load now current on the shipping side. Column 1, the order
    // number, is returned.
    const Variant numero = PesquisaFiltroEntradaNota(
        QStringLiteral("SELECT P.NUMERO_PEDIDO \"Número\", P.DATA_EMISSAO \"Data Emissão\", P.CODIGO_CLIENTE \"Cliente\","
                       " C.RAZAO_SOCIAL \"Razão Social\" FROM NORVA_VEN.PEDIDO P, NORVA_FIN.CLIENTE C"
                       " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
        1, 3, {{QStringLiteral("ROMANEIO"), ContextoRomaneioAtual()->Q_Romaneio.FieldValues(QStringLiteral("sequencial_romaneio"))}});
    if (numero.IsNullOrEmpty()) return;
    tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("NUMERO_PEDIDO"), numero);
    // The number was set by code, so the field's exit handler is called to do what it does after
    // typing.
    DBEdit4Exit(DBEdit4);
}

void TF_Faturamento_Nota_Saida::b_clienteClick(TObject*)
{
    QString sql = QStringLiteral(
                      "SELECT C.NOME_FANTAZIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\" FROM NORVA_FIN.CLIENTE C"
                      " WHERE ")
                  + SqlClienteNaoBloqueado(QStringLiteral("C.CODIGO_CLIENTE"));
    std::vector<std::pair<QString, Variant>> valores;
    const double pedido = NumeroCampo(tela_.Q_Nota_Fiscal, QStringLiteral("SEQUENCIAL_PEDIDO"));
    // Outside method C only the customers the order's representative serves.
    if (CalculoFaturamento() != QLatin1String("METODO_C") && pedido > 0) {
        // The clause and its parameter are added together; without an order the statement has no
        // such parameter to bind.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE_REPRESENTANTE CR, NORVA_VEN.PEDIDO P"
                              " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
                              " AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE)");
        valores.emplace_back(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    }
    // Column 3, the customer's code, is returned, while the search starts on column 1, the trade
    // name.
    const Variant codigo = PesquisaFiltroEntradaNota(sql, 3, 1, valores);
    if (codigo.IsNullOrEmpty()) return;
    tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("CODIGO_CLIENTE"), codigo);
    DBEdit5Exit(DBEdit5);
}

// Choosing a category goes straight on to adding an item.
void TF_Faturamento_Nota_Saida::b_categoriaClick(TObject*)
{
    const Variant codigo = PesquisaEntradaNota(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM NORVA_VEN.CATEGORIA_PEDIDO"
                       " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
        2);
    if (codigo.IsNullOrEmpty()) return;
    tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), codigo);
    DBEdit11Exit(DBEdit11);
    // The click goes through B_AdicionaClick, which saves the invoice before the item window
    // opens. Cancelling the lookup returns earlier and opens nothing.
    b_adiciona_item->Click();
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(TObject*)
{
    const Variant codigo = PesquisaEntradaNota(
        QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM NORVA_VEN.TRANSPORTADORA"
                       " WHERE UPPER(razao_social) LIKE :WordSearch ORDER BY RAZAO_SOCIAL"),
        2);
    if (codigo.IsNullOrEmpty()) return;
    tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), codigo);
    // As the code was set from here and not typed, the exit handler has to be called to complete
    // the carrier's data.
    DBEdit12Exit(DBEdit12);
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(TObject*)
{
    const Variant codigo = PesquisaEntradaNota(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", id_especie_cobranca \"Código\" FROM NORVA_FIN.ESPECIE_COBRANCA"
                       " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
        2);
    if (codigo.IsNullOrEmpty()) return;
    // The box is a plain edit, not bound to the invoice, so the number is written as text without
    // decimals and the description is then looked up by the exit handler.
    Edit1->Text(FormatFloat(QStringLiteral("0"), codigo.ToDouble()));
    Edit1Exit(Edit1);
}

void TF_Faturamento_Nota_Saida::b_agenteClick(TObject*)
{
    const Variant codigo = PesquisaEntradaNota(
        QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", codigo_representante \"Código\" FROM NORVA_FIN.REPRESENTANTE"
                       " WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY RAZAO_SOCIAL"),
        2);
    if (codigo.IsNullOrEmpty()) return;
    Edit2->Text(FormatFloat(QStringLiteral("0"), codigo.ToDouble()));
    // The same handler serves typing and choosing, so the agent's name is found in one place.
    Edit2Exit(Edit2);
}

// Only the conditions allowed for the customer's situation are offered.
void TF_Faturamento_Nota_Saida::b_condicaoClick(TObject*)
{
    const Variant codigo = PesquisaEntradaNota(
        QStringLiteral("SELECT CP.DESCRICAO \"Descrição\", CP.Codigo_Condicao_Pagamento \"Código\" FROM NORVA_VEN.CONDICAO_PAGAMENTO CP"
                       " WHERE UPPER(CP.DESCRICAO) LIKE :WordSearch AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO IN ("
                       "SELECT CS.SEQUENCIAL_CONDICAO_PAGAMENTO FROM NORVA_FIN.CONDICAO_SITUACAO CS, NORVA_FIN.CLIENTE C"
                       " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.Sequencial_Situacao_Cliente)"
                       " ORDER BY CP.DESCRICAO"),
        2, {{QStringLiteral("CODIGO_CLIENTE"), tela_.Q_Nota_Fiscal.FieldValues(QStringLiteral("CODIGO_CLIENTE"))}});
    if (codigo.IsNullOrEmpty()) return;
    // The code is kept as text and not converted to a number; b_GerarTituloClick later translates
    // it into the condition's key.
    Edit3->Text(codigo.ToString());
    Edit3Exit(Edit3);
}

void TF_Faturamento_Nota_Saida::Edit1Exit(TObject*)
{
    // Zero or an empty box means no species, so there is nothing to look up.
    if (Edit1->Text().trimmed().toDouble() == 0) return;
    Label24->Caption(BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("Descricao"), QStringLiteral("id_especie_cobranca"), {},
                                Edit1->Text().trimmed())
                         .ToString());
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TObject*)
{
    if (Edit2->Text().trimmed().toDouble() == 0) return;
    Label25->Caption(BuscaValor(QStringLiteral("NORVA_FIN.REPRESENTANTE"), QStringLiteral("Razao_Social"), QStringLiteral("codigo_representante"),
                                {}, Edit2->Text().trimmed())
                         .ToString());
}

void TF_Faturamento_Nota_Saida::Edit3Exit(TObject*)
{
    // Compared as text, since a condition's code need not be a number; "0" stands for none and
    // needs no lookup.
    if (Edit3->Text().trimmed() == QLatin1String("0")) return;
    Label27->Caption(BuscaValor(QStringLiteral("NORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("Descricao"),
                                QStringLiteral("Codigo_Condicao_Pagamento"), {}, Edit3->Text().trimmed())
                         .ToString());
}
