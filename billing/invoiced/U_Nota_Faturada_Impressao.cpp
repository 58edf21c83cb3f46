// The print data of the billed-invoice screen: the statements the invoice and duplicata
// editions open, rebuild or run through the screen's instance. Which edition prints
// which column where is the editions' business; these statements give the rows.
// Percentages are divided by 100.0: the embedded database divides two whole numbers as
// whole numbers, where the server gives the exact quotient.
#include "billing/invoiced/U_Nota_Faturada.h"
#include <map>

namespace {

// The invoice's items (I) with their product (P) and its fiscal classification (CF),
// their client (CL) and the product's
// ICMS group row (G) for the invoice's category and the state region of `uf`; `juncao`
// is "JOIN" when only items with a group row count, "LEFT JOIN" otherwise, and `outras`
// joins what a statement adds between the product and the client.
QString ItensGrupoIcmsNota(const char* juncao, const char* outras = "", const char* cliente = "N.CODIGO_CLIENTE",
                           const char* uf = "CL.UF")
{
    // The joins run left to right: `outras` stands before the client join, so `cliente` and `uf`
    // may name its aliases, as PE.CODIGO_CLIENTE and NVL(PRU.UF, CL.UF) do, while `outras` itself
    // cannot refer to CL, ES or G. The .arg() binds to the last literal alone, so a percent sign
    // in `outras` is left as it is. The text ends without a line break and without WHERE, which
    // the caller adds. With "JOIN", an item whose client, state or group row is not found drops
    // out; with "LEFT JOIN" it stays, with G's columns null.
    return QStringLiteral("  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
                          "  JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                          "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                          "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n") +
           QString::fromUtf8(outras) +
           QStringLiteral("  %1 NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = %2\n"
                          "  %1 NORVA_MAT.ESTADO ES ON ES.UF = %3\n"
                          "  %1 NORVA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
                          "       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND G.DESTINO = ES.CODIGO_REGIAO_UF")
               .arg(QLatin1String(juncao), QLatin1String(cliente), QLatin1String(uf));
}

// The packer editions' item lines come in three statements that share most of their
// row kinds; they are written from one description so that the kinds stay alike.
enum class TLinhasItensNota { Frig, Vistrano, Geral };

// The columns of one kind of line; a column a kind does not name stays empty (its
// amounts 0).
using TValoresLinhaItem = std::map<QString, QString>;

// The list is the contract of the union that LinhasItensNota builds: SQL matches the branches of a
// UNION ALL by position, so each branch must write the same columns in the same order. Taking the
// names from here lets a kind of line state just the columns it fills and still fit the others.
QStringList ColunasLinhasItensNota(TLinhasItensNota q)
{
    // These twenty columns are common to the three statements. One added here appears in every
    // branch at once, as NULL until a kind names it in its values, so it also needs an expression
    // in the item kind of LinhasItensNota to carry data.
    QStringList c = {QStringLiteral("TIPO"), QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"),
                     QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("TIPO_FRETE"), QStringLiteral("DESCRICAO"),
                     QStringLiteral("PESO_LIQUIDO"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                     QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR_UNITARIO"), QStringLiteral("TOTAL_ITEM"),
                     QStringLiteral("DESCONTO_SUFRAMA"), QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("ALIQUOTA_IPI"),
                     QStringLiteral("VALOR_IPI"), QStringLiteral("CODIGO_CLASSIFICACAO"), QStringLiteral("CLASSIFICACAO_FISCAL"),
                     QStringLiteral("OBSERVACAO_CORPO"), QStringLiteral("TIPO_UNIDADE_MEDIDA")};
    // The twenty-first column is where the statements part: the Frig one carries the product's own
    // unit under this name, the other two the operation's CFOP. Code that reads a column of the
    // other statement finds no such field.
    c << (q == TLinhasItensNota::Frig ? QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM") : QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    return c;
}

// One branch of a union of lines: the columns in order, each from `valores` or empty
// (0 for the amounts named in `zeros`).
QString RamoLinhasNota(const QStringList& colunas, const QStringList& zeros, const TValoresLinhaItem& valores, const QString& origem)
{
    // Built by walking `colunas` and not the map, because std::map iterates by key in alphabetical
    // order, which would break the positions the union relies on.
    QStringList campos;
    // A value whose key is not in `colunas` is left out without any error. LinhasItensNota uses
    // this: its item map names CODIGO_UNIDADE_MEDIDA_FATURAM for the three statements and just the
    // Frig one writes it. The other side of it is that a misspelt key yields a NULL column, not a
    // failure.
    for (const QString& c : colunas) {
        // The lookup is an exact, case-sensitive match, so keys have to be written in capitals as
        // in the column lists.
        auto it = valores.find(c);
        // Each field becomes an expression followed by its alias: with PESO_LIQUIDO given as
        // I.PESO the text is "I.PESO PESO_LIQUIDO", a column that is in `zeros` and has no value
        // gives "0 TOTAL_ITEM", and any other one "NULL QUANTIDADE". The parentheses hold the
        // whole choice together, so that the alias is appended in all three cases and not just to
        // the last.
        campos << (it != valores.end() ? it->second : zeros.contains(c) ? QStringLiteral("0") : QStringLiteral("NULL")) + QLatin1Char(' ') + c;
    }
    // `origem` has to bring its own FROM and, where the kind needs one, its WHERE; it goes in
    // unchanged. The branch carries no ORDER BY, since a union is ordered once, after its last
    // branch.
    return QStringLiteral(" SELECT ") + campos.join(QStringLiteral(",\n        ")) + QLatin1Char('\n') + origem;
}

// `valores` is taken by value because the CFOP default below may be added to it, and the caller's
// map must not change.
QString RamoLinhasItensNota(TLinhasItensNota q, TValoresLinhaItem valores, const QString& origem)
{
    // Text lines carry the invoice's CFOP too, so a reader of the column finds it on whichever row
    // it stands. The test is for the key, not for a value: the Vistrano item names its own
    // expression and keeps it, even where that comes out null. The Frig statement has no such
    // column, so nothing is added for it.
    if (q != TLinhasItensNota::Frig && !valores.count(QStringLiteral("CODIGO_NATUREZA_OPERACAO")))
        valores[QStringLiteral("CODIGO_NATUREZA_OPERACAO")] = QStringLiteral("NORVA_VEN.CODIGO_NATUREZA(:SEQUENCIAL_NOTA_SAIDA)");
    // The two amounts default to 0 so that a sum or a reader of a text line meets a number and not
    // a null. The other numeric columns, such as QUANTIDADE and VALOR_UNITARIO, do stay null on
    // text lines.
    return RamoLinhasNota(ColunasLinhasItensNota(q), {QStringLiteral("TOTAL_ITEM"), QStringLiteral("DESCONTO_SUFRAMA")}, valores, origem);
}

// The agricultural items with their substitution data, then the invoice's discounts,
// the ICMS group remarks, the invoice's remarks and the substitution base of each
// product whose ICMS is retained; ORDEM keeps the parts in that order.
QString LinhasItensPedido()
{
    // ORDEM has to stay first: the outer SELECT drops it by position and uses it just for sorting.
    // The other names are what the outer SELECT exposes, and several of them
    // (SUBSTITUICAO_TRIBUTARIA, MARGEM_LUCRO, ICMS_INTERNO and their like) also feed its
    // VALOR_SUBSTITUICAO, so removing one from the list breaks that expression.
    const QStringList colunas = {
        QStringLiteral("ORDEM"), QStringLiteral("OBSERVACAO"), QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
        QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR_UNITARIO"), QStringLiteral("DESCONTO"), QStringLiteral("CODIGO_PRODUTO"),
        QStringLiteral("NOME_PRODUTO"), QStringLiteral("DESCRICAO_EXPORTACAO"), QStringLiteral("CLASSIFICACAO_FISCAL"),
        QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("SEQUENCIAL_GRUPO_ICMS"), QStringLiteral("ALIQUOTA_IPI"),
        QStringLiteral("QUANTIDADE_CAIXA"), QStringLiteral("EMBALAGEM"), QStringLiteral("OBSERVACAO_PRODUTO"),
        QStringLiteral("SUBSTITUICAO_TRIBUTARIA"), QStringLiteral("CODIGO_ICMS"), QStringLiteral("ALIQUOTA_ICMS"),
        QStringLiteral("MARGEM_LUCRO"), QStringLiteral("REDUCAO_SUBSTITUICAO"), QStringLiteral("ANULACAO_PROPORCIONAL"),
        QStringLiteral("ICMS_INTERNO"), QStringLiteral("PESO_LIQUIDO"), QStringLiteral("PESO_BRUTO"),
        QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("SUBSTITUICAO_PIS_COFINS"), QStringLiteral("DESCONTA_DIFERENCA_ICMS"),
        QStringLiteral("VALOR_TOTAL_PRODUTO"), QStringLiteral("NOME_GRUPO"), QStringLiteral("NOME_LINHA")};
    // The unit price after the item's own discount, unrounded: 20.00 with a discount of 5 gives
    // 19.00, and a null discount counts as 0. The outer parentheses matter, because the text is
    // put behind "I.QUANTIDADE *". The item total and the substitution base of the remarks both
    // take this one expression, so the two agree.
    const QString liquido = QStringLiteral("(I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0)");
    // The ICMS row of the product for the order's category and the state of the invoice's
    // rural property the goods go to, else the client's.
    const QString itens = ItensGrupoIcmsNota("LEFT JOIN",
                                             "  LEFT JOIN NORVA_AGR.PROPRIEDADE_RURAL PRU ON PRU.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n",
                                             "N.CODIGO_CLIENTE", "NVL(PRU.UF, CL.UF)") + QStringLiteral(
        "\n"
        "   LEFT JOIN NORVA_VEN.GRUPO_ICMS GR ON GR.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "   LEFT JOIN NORVA_VEN.EMBALAGEM E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "   LEFT JOIN NORVA_VEN.LINHA LP ON LP.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA\n"
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // No amounts are named as zeros in these branches, unlike in the packer statements, so a
    // column that a part does not fill is null there and a reader has to allow for it.
    QStringList ramos;
    // Items are priced by quantity here, whatever their weight: 10 units at 19.00 net give a
    // VALOR_TOTAL_PRODUTO of 190.00. PESO_BRUTO adds the packaging, so an item of 50 with 10
    // packages of 0.4 weighs 54; without packaging it equals the item's weight. OBSERVACAO_PRODUTO
    // joins the product's remark with up to 100 characters of the purchase lot, and TRIM removes
    // the blank left when one of them is empty. Since packaging is joined by product, a product
    // with two packaging rows would give two lines per item.
    ramos << RamoLinhasNota(colunas, {}, {
        {QStringLiteral("ORDEM"), QStringLiteral("1")}, {QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), QStringLiteral("I.ID_ITEM_SAIDA_PRODUTO")},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("I.SEQUENCIAL_PRODUTO")}, {QStringLiteral("QUANTIDADE"), QStringLiteral("I.QUANTIDADE")},
        {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("I.VALOR_UNITARIO")}, {QStringLiteral("DESCONTO"), QStringLiteral("I.DESCONTO")},
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("P.CODIGO_PRODUTO")}, {QStringLiteral("NOME_PRODUTO"), QStringLiteral("P.DESCRICAO")},
        {QStringLiteral("DESCRICAO_EXPORTACAO"), QStringLiteral("P.DESCRICAO_EXPORTACAO")},
        {QStringLiteral("CLASSIFICACAO_FISCAL"), QStringLiteral("CF.CODIGO_NCM")},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("P.UNIDADE")},
        {QStringLiteral("SEQUENCIAL_GRUPO_ICMS"), QStringLiteral("P.SEQUENCIAL_GRUPO_ICMS")},
        {QStringLiteral("ALIQUOTA_IPI"), QStringLiteral("NVL(I.ALIQUOTA_IPI, 0)")},
        {QStringLiteral("QUANTIDADE_CAIXA"), QStringLiteral("P.QUANTIDADE_CAIXA")}, {QStringLiteral("EMBALAGEM"), QStringLiteral("E.DESCRICAO")},
        {QStringLiteral("OBSERVACAO_PRODUTO"), QStringLiteral("TRIM(P.OBSERVACAO || ' ' || SUBSTR(NORVA_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA(I.ID_ITEM_SAIDA_PRODUTO), 1, 100))")},
        {QStringLiteral("SUBSTITUICAO_TRIBUTARIA"), QStringLiteral("NVL(G.SUBSTITUICAO_TRIBUTARIA, 0)")},
        {QStringLiteral("CODIGO_ICMS"), QStringLiteral("G.CODIGO_ICMS")}, {QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("NVL(G.ALIQUOTA_ICMS, 0)")},
        {QStringLiteral("MARGEM_LUCRO"), QStringLiteral("G.MARGEM_LUCRO")}, {QStringLiteral("REDUCAO_SUBSTITUICAO"), QStringLiteral("G.REDUCAO_SUBSTITUICAO")},
        {QStringLiteral("ANULACAO_PROPORCIONAL"), QStringLiteral("G.ANULACAO_PROPORCIONAL")},
        {QStringLiteral("ICMS_INTERNO"), QStringLiteral("G.ICMS_INTERNO")}, {QStringLiteral("PESO_LIQUIDO"), QStringLiteral("I.PESO")},
        {QStringLiteral("PESO_BRUTO"), QStringLiteral("NVL(I.PESO, 0) + I.QUANTIDADE * NVL(E.PESO, 0)")},
        {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("G.CODIGO_SITUACAO_TRIBUTARIA")},
        {QStringLiteral("SUBSTITUICAO_PIS_COFINS"), QStringLiteral("P.SUBSTITUICAO_PIS_COFINS")},
        {QStringLiteral("DESCONTA_DIFERENCA_ICMS"), QStringLiteral("G.DESCONTA_DIFERENCA_ICMS")},
        {QStringLiteral("VALOR_TOTAL_PRODUTO"), QStringLiteral("ROUND(I.QUANTIDADE * %1, 2)").arg(liquido)},
        {QStringLiteral("NOME_GRUPO"), QStringLiteral("GR.DESCRICAO")}, {QStringLiteral("NOME_LINHA"), QStringLiteral("LP.DESCRICAO")}},
        itens);
    // The discount's name travels in OBSERVACAO, its percentage in DESCONTO and its amount in
    // VALOR_TOTAL_PRODUTO. Of the four kinds let through, 'TR' has no name of its own and takes
    // the ELSE text with the two asterisks. SUBSTITUICAO_TRIBUTARIA stays null on these rows,
    // which the outer CASE reads as no substitution, so the discount amount yields a
    // VALOR_SUBSTITUICAO of 0.
    ramos << RamoLinhasNota(colunas, {}, {
        {QStringLiteral("ORDEM"), QStringLiteral("2")},
        {QStringLiteral("OBSERVACAO"), QStringLiteral("CASE D.TIPO_DESCONTO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL' "
                                                    "WHEN 'CO' THEN 'DESCONTO CONCEDIDO' ELSE 'DESCONTO PROMOCIONAL **' END")},
        {QStringLiteral("DESCONTO"), QStringLiteral("D.PERCENTUAL")}, {QStringLiteral("VALOR_TOTAL_PRODUTO"), QStringLiteral("D.VALOR")}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
                       "  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND D.TIPO_DESCONTO IN ('PR', 'ES', 'CO', 'TR')"));
    // The DISTINCT sits inside a subquery because the parts are joined by UNION ALL, which removes
    // no duplicates: three items of group 12 with the same remark give one "(12) ..." line.
    // `itens` already ends in a WHERE on the invoice, which is why the extra condition is added
    // with AND; a clause appended to `itens` itself would reach the item part as well.
    ramos << RamoLinhasNota(colunas, {}, {
        {QStringLiteral("ORDEM"), QStringLiteral("3")},
        {QStringLiteral("OBSERVACAO"), QStringLiteral("R.OBSERVACAO")}},
        QStringLiteral("   FROM (SELECT DISTINCT '(' || GR.CODIGO_GRUPO || ') ' || G.OBSERVACAO OBSERVACAO\n") + itens +
            QStringLiteral(" AND G.OBSERVACAO IS NOT NULL) R"));
    // The remark goes in whole, neither cut nor stripped of line breaks, so an edition that prints
    // it in a fixed width has to split it itself.
    ramos << RamoLinhasNota(colunas, {}, {
        {QStringLiteral("ORDEM"), QStringLiteral("4")}, {QStringLiteral("OBSERVACAO"), QStringLiteral("N.OBSERVACOES")}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA N\n  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND N.OBSERVACOES IS NOT NULL"));
    // One line per product. Each item is first rounded to cents, then raised by the margin and
    // lowered by the two reductions, and the sum is rounded again: 50.00 with a margin of 40 and a
    // reduction of 10 gives 50 * 1.4 * 0.9 = 63.00. This is the same formula as in
    // VALOR_SUBSTITUICAO below, so a change to one belongs in the other. G.SUBSTITUICAO_TRIBUTARIA
    // = 1 leaves out products without substitution, and a LEFT JOIN that found no group row fails
    // that test too.
    ramos << RamoLinhasNota(colunas, {}, {
        {QStringLiteral("ORDEM"), QStringLiteral("5")},
        {QStringLiteral("OBSERVACAO"), QStringLiteral("'PRODUTO ' || R.CODIGO_PRODUTO || ' ' || RPAD(SUBSTR(R.DESCRICAO, 1, 35), 35) || "
                                                    "'  B.C.S.T.: ' || TO_CHAR(R.BASE, 'FM999G999G990D00')")}},
        QStringLiteral("   FROM (SELECT P.CODIGO_PRODUTO, P.DESCRICAO,\n"
                       "                ROUND(SUM(ROUND(I.QUANTIDADE * %1, 2) * (1 + NVL(G.MARGEM_LUCRO, 0) / 100.0)\n"
                       "                          * (1 - NVL(G.REDUCAO_SUBSTITUICAO, 0) / 100.0)\n"
                       "                          * (1 - NVL(G.ANULACAO_PROPORCIONAL, 0) / 100.0)), 2) BASE\n").arg(liquido) +
            itens + QStringLiteral(" AND G.SUBSTITUICAO_TRIBUTARIA = 1\n  GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO) R"));
    // mid(1) cuts off ORDEM, which the ORDER BY can still use because the subquery X keeps it.
    // Following the item whose base is 63.00 above, an internal rate of 18 gives 11.34, its own
    // ICMS at 12 per cent of 50.00 is 6.00, and VALOR_SUBSTITUICAO becomes 5.34. Text rows have
    // null unit, line and product code, so inside their part they come out in the order of
    // OBSERVACAO.
    QStringList externas = colunas.mid(1);
    // The prefix ties each name to the subquery, next to a computed column that reads the same
    // fields. The loop takes the strings by reference, so it changes the list in place before it
    // is joined.
    for (QString& c : externas) c.prepend(QStringLiteral("X."));
    // The retained ICMS-ST of an item: its substitution base at the internal rate, less
    // the item's own ICMS.
    return QStringLiteral("SELECT ") + externas.join(QStringLiteral(", ")) +
           QStringLiteral(",\n       CASE WHEN NVL(X.SUBSTITUICAO_TRIBUTARIA, 0) <> 1 THEN 0\n"
                          "            ELSE ROUND(X.VALOR_TOTAL_PRODUTO * (1 + NVL(X.MARGEM_LUCRO, 0) / 100.0)\n"
                          "                       * (1 - NVL(X.REDUCAO_SUBSTITUICAO, 0) / 100.0)\n"
                          "                       * (1 - NVL(X.ANULACAO_PROPORCIONAL, 0) / 100.0) * NVL(X.ICMS_INTERNO, 0) / 100.0\n"
                          "                       - X.VALOR_TOTAL_PRODUTO * NVL(X.ALIQUOTA_ICMS, 0) / 100.0, 2) END VALOR_SUBSTITUICAO\n"
                          "  FROM (\n") +
           ramos.join(QStringLiteral("\n UNION ALL\n")) +
           QStringLiteral("\n) X ORDER BY X.ORDEM, X.CODIGO_UNIDADE_MEDIDA, X.NOME_LINHA, X.CODIGO_PRODUTO, X.OBSERVACAO");
}

// Writes a statement as a UNION ALL of one branch per kind of line, each asking for the invoice
// through :SEQUENCIAL_NOTA_SAIDA. A kind without data gives no row, so the number of lines follows
// the invoice: a body remark of 300 characters makes three rows, of characters 1 to 130, 131 to
// 260 and 261 to 300, while one of 130 or less makes one and text past character 390 has no row.
// The differences between the three statements are decided here by `frig` and `vistrano`, so a
// change to a shared branch reaches all of them.
QString LinhasItensNota(TLinhasItensNota q)
{
    // The general statement has no flag of its own for most choices: it is the case in which both
    // this flag and the next are false, so the else of a test on one flag also covers another
    // statement.
    const bool frig = q == TLinhasItensNota::Frig;
    // Selects the Vistrano variants of the pricing base, the item columns, the discount text, the
    // delivery lines and the SUFRAMA lines.
    const bool vistrano = q == TLinhasItensNota::Vistrano;
    // The condition needs NOTA_SAIDA in the branch under the alias N. The branches that read just
    // the discount table have no N and therefore filter on D.SEQUENCIAL_NOTA_SAIDA themselves.
    const QString nota = QStringLiteral("N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    // An item is priced by quantity when its product is sold by unit ('U') or has no
    // weight, by weight otherwise, after its own discount per cent. The Vistrano form
    // prices by weight only an item without a unit of its own.
    const QString base = vistrano ? QStringLiteral("CASE WHEN P.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE "
                                                   "WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END")
                                  : QStringLiteral("CASE WHEN P.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE NVL(I.PESO, I.QUANTIDADE) END");
    // Multiplied by `base` to give TOTAL_ITEM. An item at 8.00 with a discount of 10 costs 7.20
    // net: weighing 12.5, it totals 90.00, while as a unit product ('U') with a quantity of 3 it
    // totals 21.60 whatever its weight. Rounding comes after the multiplication, so the net price
    // itself keeps all its decimals.
    const QString liquido = QStringLiteral("(I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0)");
    // Used when the client's state is 'EX'. In the Frig statement an export item without an export
    // description gets an empty DESCRICAO; the other two fall back to the domestic one. The item
    // kind then cuts the result to 50 characters.
    const QString exportacao = frig ? QStringLiteral("P.DESCRICAO_EXPORTACAO") : QStringLiteral("NVL(P.DESCRICAO_EXPORTACAO, P.DESCRICAO)");
    // The first branch pushed is the item one. Row order does not depend on the order of the
    // pushes, because the closing ORDER BY sorts the union, but every branch must come from
    // RamoLinhasItensNota to keep the columns aligned.
    QStringList ramos;
    // Stays empty for the other two statements, so the loop that lays it over the item columns
    // further down changes nothing for them.
    TValoresLinhaItem itemVistrano;
    // The CFOP is tested for being whole because the Oracle mask 'FM9999.9' leaves a trailing
    // point on a whole number: 5102 would come out as "5102." and so takes 'FM9999', while 511.1
    // takes the decimal mask and stays "511.1". An item without a group row compares null, falls
    // into the ELSE and gets a null CFOP; the invoice's CFOP does not step in, since the key is
    // present.
    if (vistrano) {
        // Each item its own weight and unit, and the CFOP of its ICMS group (one decimal
        // only when it has one).
        itemVistrano = {
            {QStringLiteral("PESO_LIQUIDO"), QStringLiteral("I.PESO")},
            {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("NVL(I.CODIGO_UNIDADE_MEDIDA, P.UNIDADE)")},
            {QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
             QStringLiteral("CASE WHEN TO_NUMBER(G.CODIGO_NATUREZA_OPERACAO) = TRUNC(TO_NUMBER(G.CODIGO_NATUREZA_OPERACAO)) "
                            "THEN TO_CHAR(TO_NUMBER(G.CODIGO_NATUREZA_OPERACAO), 'FM9999') "
                            "ELSE TO_CHAR(TO_NUMBER(G.CODIGO_NATUREZA_OPERACAO), 'FM9999.9') END")}};
    }
    // PESO_LIQUIDO is the product's weight over the whole invoice, not the line's: two lines of 10
    // and 15 both show 25, while TOTAL_ITEM uses the line's own I.PESO. The unit is the item's,
    // else the product's weight unit, else its ordinary unit. TIPO_FRETE is turned into a number:
    // 'C' or null is 1, 'F' is 2 and anything else 3. A missing group row gives an ICMS rate of 0
    // but a null CODIGO_SITUACAO_TRIBUTARIA.
    TValoresLinhaItem item = {
        {QStringLiteral("TIPO"), QStringLiteral("1")}, {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("I.SEQUENCIAL_PRODUTO")},
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("P.CODIGO_PRODUTO")},
        {QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("PE.CODIGO_REPRESENTANTE")},
        {QStringLiteral("TIPO_FRETE"), QStringLiteral("CASE WHEN P.TIPO_FRETE IS NULL OR P.TIPO_FRETE = 'C' THEN 1 WHEN P.TIPO_FRETE = 'F' THEN 2 ELSE 3 END")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("SUBSTR(CASE WHEN CL.UF = 'EX' THEN %1 ELSE P.DESCRICAO END, 1, 50)").arg(exportacao)},
        {QStringLiteral("PESO_LIQUIDO"), QStringLiteral("(SELECT SUM(L.PESO) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO L WHERE L.SEQUENCIAL_NOTA_SAIDA = "
                                                      "I.SEQUENCIAL_NOTA_SAIDA AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)")},
        {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("G.CODIGO_SITUACAO_TRIBUTARIA")},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_PESO, P.UNIDADE))")},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("I.QUANTIDADE")}, {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("I.VALOR_UNITARIO")},
        {QStringLiteral("TOTAL_ITEM"), QStringLiteral("ROUND(%1 * %2, 2)").arg(base, liquido)},
        {QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("NVL(G.ALIQUOTA_ICMS, 0)")},
        {QStringLiteral("ALIQUOTA_IPI"), QStringLiteral("NVL(I.ALIQUOTA_IPI, 0)")},
        {QStringLiteral("VALOR_IPI"), QStringLiteral("NVL(I.VALOR_IPI, 0)")},
        {QStringLiteral("CODIGO_CLASSIFICACAO"), QStringLiteral("CF.CODIGO_CLASSIFICACAO")},
        {QStringLiteral("CLASSIFICACAO_FISCAL"), QStringLiteral("CF.CODIGO_NCM")},
        {QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("P.TIPO_UNIDADE_MEDIDA")},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM"), QStringLiteral("P.UNIDADE")}};
    // Assignment through [] is needed because it replaces the expressions already in the map for
    // weight and unit; std::map::insert would keep the old ones. It has to run before the branch
    // is written in the next step.
    for (const auto& [coluna, valor] : itemVistrano) item[coluna] = valor;
    // The order is joined with LEFT JOIN, like the client, state and group, so an item of an
    // invoice without an order still prints, with no representative. An item would appear twice if
    // its group had two rows for the same category and region, so the line count relies on that
    // combination being unique.
    ramos << RamoLinhasItensNota(q, item,
        ItensGrupoIcmsNota("LEFT JOIN", "  LEFT JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n") +
            QStringLiteral("\n  WHERE ") + nota);
    // The invoice's discounts; the packer edition prints the SUFRAMA and dispensed ICMS
    // ones in their own lines below.
    ramos << RamoLinhasItensNota(q, {
        {QStringLiteral("TIPO"), QStringLiteral("2")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("CASE D.TIPO_DESCONTO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' "
                                                   "ELSE 'DESCONTO CONCEDIDO.......:  ' END || %1 || '%'")
                                                   .arg(vistrano ? QStringLiteral("TRIM(TO_CHAR(D.PERCENTUAL, '990.00'))")
                                                                 : QStringLiteral("TO_CHAR(D.PERCENTUAL, '990.00')"))},
        {QStringLiteral("TOTAL_ITEM"), QStringLiteral("D.VALOR")}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D\n  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO_DESCONTO NOT IN (%1)")
            .arg(frig ? QStringLiteral("'ES', 'SF', 'IC', 'SP', 'SC'") : QStringLiteral("'ES', 'SF'")));
    // The seal belongs to the load list, hence the way over ROMANEIO; an invoice without a load
    // list gives no line. A seal number of '0' is treated like an empty one, so neither prints a
    // label with nothing useful behind it.
    ramos << RamoLinhasItensNota(q, {
        {QStringLiteral("TIPO"), QStringLiteral("3")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE")}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA N\n   JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                       "  WHERE ") + nota + QStringLiteral(" AND R.NUMERO_LACRE IS NOT NULL AND R.NUMERO_LACRE <> '0'"));
    // The body remark in slices of 130, each only when the remark reaches it.
    ramos << RamoLinhasItensNota(q, {
        {QStringLiteral("TIPO"), QStringLiteral("3 + K.PARTE")},
        {QStringLiteral("OBSERVACAO_CORPO"), QStringLiteral("SUBSTR(N.OBSERVACOES_CORPO, (K.PARTE - 1) * 130 + 1, 130)")}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA N\n"
                       "   CROSS JOIN (SELECT 1 PARTE FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL) K\n"
                       "  WHERE ") + nota + QStringLiteral(" AND LENGTH(N.OBSERVACOES_CORPO) > (K.PARTE - 1) * 130"));
    // A fixed heading text from the company's sales parameters, printed ahead of the address when
    // the order names a delivery place. In this branch and the next P is the order (PEDIDO), not
    // the product as in the item branch, so expressions cannot be copied between them unchanged.
    // Vistrano drops the row when the parameter is empty; the other two keep it, with an empty
    // OBSERVACAO_CORPO that still counts in QUANTIDADE_REGISTROS.
    ramos << RamoLinhasItensNota(q, {
        {QStringLiteral("TIPO"), QStringLiteral("7")},
        {QStringLiteral("OBSERVACAO_CORPO"), QStringLiteral("SUBSTR(PR.OBSERVACAO_LOCAL_ENTREGA, 1, 80)")}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA N\n   JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                       "   JOIN NORVA_VEN.PARAMETROS PR ON PR.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                       "  WHERE ") + nota + QStringLiteral(" AND P.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL") +
            (vistrano ? QStringLiteral(" AND PR.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL") : QString()));
    // The cross join with two numbers turns one delivery place into two rows: part 1 becomes TIPO
    // 8 with name, street and number, part 2 TIPO 9 with district, city, CEP and state. Each is
    // cut to 130 characters, the width of the body remark's slices. An order without a delivery
    // place finds no match in LOCAL_ENTREGA and gives neither row. The %1 is the one difference
    // between the statements: Vistrano sets a blank between street and number.
    ramos << RamoLinhasItensNota(q, {
        {QStringLiteral("TIPO"), QStringLiteral("7 + K.PARTE")},
        {QStringLiteral("OBSERVACAO_CORPO"),
         QStringLiteral("SUBSTR(CASE K.PARTE WHEN 1 THEN 'Local de Entrega: ' || L.NOME || ' Endereco: ' || L.ENDERECO || %1L.NUMERO "
                        "ELSE 'Bairro: ' || L.BAIRRO || ' Cidade: ' || L.CIDADE || ' Cep: ' || L.CEP || ' UF: ' || L.UF END, 1, 130)")
             .arg(vistrano ? QStringLiteral("' ' || ") : QString())}},
        QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA N\n   JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                       "   JOIN NORVA_VEN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
                       "   CROSS JOIN (SELECT 1 PARTE FROM DUAL UNION ALL SELECT 2 FROM DUAL) K\n"
                       "  WHERE ") + nota);
    // The SUFRAMA discount of a category that validates it, for a client whose
    // registration is valid at the emission.
    const QString suframa = QStringLiteral(
        "   FROM NORVA_MAT.NOTA_SAIDA N\n"
        "   JOIN NORVA_MAT.NOTA_SAIDA_DESCONTO D ON D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND D.TIPO_DESCONTO = 'SF'\n"
        "   JOIN NORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND C.VALIDA_SUFRAMA = 1\n"
        "   JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND CL.SUFRAMA IS NOT NULL\n"
        "        AND CL.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO\n"
        "  WHERE ") + nota;
    // D takes the decimal sign of the database session, which may be a point or a comma; the
    // REPLACE makes it a comma in both cases, so 7.5 prints as "7,50". It reads alias D and so
    // fits just branches that have the discount table under that name.
    const QString percentual = QStringLiteral("REPLACE(TO_CHAR(D.PERCENTUAL, 'FM990D00'), '.', ',')");
    // The three arms reuse the TIPO numbers from 10 up for different contents, so an edition may
    // interpret a TIPO just in the light of the statement it opened: 11 is the dispensed ICMS in
    // the Frig one and the client's registration in the other two.
    if (frig) {
        // The amount goes into DESCONTO_SUFRAMA and not into TOTAL_ITEM, which remains 0 on this
        // row; that keeps it out of the TOTAL_PRODUTOS sum.
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("10")},
            {QStringLiteral("DESCRICAO"), QStringLiteral("'Desconto Referente ICMS Suframa'")},
            {QStringLiteral("DESCONTO_SUFRAMA"), QStringLiteral("D.VALOR")}}, suframa);
        // These kinds are the ones taken out of the general discount branch for Frig, so that they
        // do not print twice; the two lists of codes have to change together. Unlike the SUFRAMA
        // line above, they print whenever the discount row exists, without a look at the category
        // or the client's registration. They show a text and, for PIS and Cofins, the percentage
        // ("Desconto Referente PIS Suframa: 1,65%"), but no amount.
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("CASE D.TIPO_DESCONTO WHEN 'IC' THEN 11 WHEN 'SP' THEN 12 ELSE 13 END")},
            {QStringLiteral("DESCRICAO"), QStringLiteral("CASE D.TIPO_DESCONTO WHEN 'IC' THEN 'ICMS DISPENSADO' "
                                                       "WHEN 'SP' THEN 'Desconto Referente PIS Suframa: ' || %1 || '%' "
                                                       "ELSE 'Desconto Referente Cofins Suframa: ' || %1 || '%' END").arg(percentual)}},
            QStringLiteral("   FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
                           "  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND D.TIPO_DESCONTO IN ('IC', 'SP', 'SC')"));
    } else if (vistrano) {
        // The Art. 84 remark once for each ICMS rate of the invoice's items, with the
        // discount's value beside it, and the client's registration once.
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("10")},
            {QStringLiteral("OBSERVACAO_CORPO"), QStringLiteral("'Desconto de ' || TO_CHAR(S.ALIQUOTA_ICMS) || '% (Art. 84 do anexo I do RICMS)'")},
            {QStringLiteral("DESCONTO_SUFRAMA"), QStringLiteral("S.VALOR")}},
            QStringLiteral("   FROM (SELECT DISTINCT G.ALIQUOTA_ICMS, D.VALOR\n") +
                ItensGrupoIcmsNota("LEFT JOIN",
                                   "  JOIN NORVA_MAT.NOTA_SAIDA_DESCONTO D ON D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND D.TIPO_DESCONTO = 'SF'\n"
                                   "  JOIN NORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND C.VALIDA_SUFRAMA = 1\n"
                                   "  JOIN NORVA_FIN.CLIENTE CS ON CS.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND CS.SUFRAMA IS NOT NULL\n"
                                   "       AND CS.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO\n") +
                QStringLiteral("\n  WHERE ") + nota + QStringLiteral(") S"));
        // `suframa` starts at FROM and ends in its WHERE, so it can be closed into a subquery. The
        // DISTINCT reduces several 'SF' discount rows of one invoice to a single registration
        // line. The conditions on category and validity come along with it, so the registration
        // prints under the same conditions as the Art. 84 remark.
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("11")},
            {QStringLiteral("OBSERVACAO_CORPO"), QStringLiteral("'Cod. Suframa: ' || S.SUFRAMA")}},
            QStringLiteral("   FROM (SELECT DISTINCT CL.SUFRAMA\n") + suframa + QStringLiteral(") S"));
    } else {
        // The general statement prints the discount's own percentage, where Vistrano prints the
        // ICMS rate of the items, and gives one line for each 'SF' discount row of the invoice.
        // The text goes to DESCRICAO here and to OBSERVACAO_CORPO there, so the two need different
        // columns read.
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("10")},
            {QStringLiteral("DESCRICAO"), QStringLiteral("'Desconto de ' || %1 || '% (Art. 84 do anexo I do RICMS)'").arg(percentual)},
            {QStringLiteral("DESCONTO_SUFRAMA"), QStringLiteral("D.VALOR")}}, suframa);
        // Shares its FROM and WHERE with the line above, so the two appear together or not at all;
        // CL is the client that `suframa` joins with a valid registration.
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("11")},
            {QStringLiteral("DESCRICAO"), QStringLiteral("'Cod. Suframa: ' || CL.SUFRAMA")}}, suframa);
    }
    // Written out with inner joins and its own alias G2, because G is taken by the subquery around
    // it. An item without a group row or a remark gives nothing. The DISTINCT compares the whole
    // remark, before carriage returns are removed and the text is cut at 450, so ten items of one
    // group give one line. Line feeds stay in the text and still have to be handled when it is
    // printed.
    if (q == TLinhasItensNota::Geral)
        ramos << RamoLinhasItensNota(q, {
            {QStringLiteral("TIPO"), QStringLiteral("12")},
            {QStringLiteral("OBSERVACAO_CORPO"), QStringLiteral("SUBSTR(REPLACE(G.OBSERVACAO, CHR(13), ''), 1, 450)")}},
            QStringLiteral("   FROM (SELECT DISTINCT G2.OBSERVACAO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
                           "           JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                           "           JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                           "           JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                           "           JOIN NORVA_MAT.ESTADO ES ON ES.UF = CL.UF\n"
                           "           JOIN NORVA_VEN.ITEM_GRUPO_ICMS G2 ON G2.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
                           "                AND G2.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND G2.DESTINO = ES.CODIGO_REGIAO_UF\n"
                           "          WHERE ") + nota + QStringLiteral(" AND G2.OBSERVACAO IS NOT NULL) G"));
    // The window functions run over the whole union and repeat their result on each row, so an
    // edition knows the number of lines and the total from the first record, without a second
    // query. QUANTIDADE_REGISTROS counts text lines as well as items, and TOTAL_PRODUTOS adds
    // TOTAL_ITEM over all rows, including the amounts of the TIPO 2 discounts. Text rows have no
    // product code, and Oracle sorts nulls last in ascending order, so they follow the items and
    // are arranged among themselves by TIPO.
    return QStringLiteral("SELECT X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n") +
           ramos.join(QStringLiteral("\n UNION ALL\n")) + QStringLiteral("\n) X ORDER BY X.CODIGO_PRODUTO, X.TIPO");
}

} // namespace

// Gives the screen's print queries their SQL; it opens none of them and binds no parameter. It has
// to run before an edition or RegistraNotaFaturadaDocumentosCarga uses the form, since the latter
// copies the SQL text of the duplicata queries as it stands. Some statements are complete, and
// others stop at a WHERE with a condition in it, so that more can be added with AND; giving one of
// those an ORDER BY here would break the appended filter.
void TF_Nota_Faturada::MontaConsultasImpressao()
{
    // Items and text lines of the packer editions by kind (TIPO): 1 item, 2 invoice
    // discount, 3 seal, 4-6 the body remark in slices of 130, 7-9 the delivery place,
    // then the SUFRAMA lines (10-13 here; 10-11 in the other two), 12 the ICMS group
    // remarks in the general one.
    const std::pair<TQuery*, TLinhasItensNota> linhas[] = {{&Q_Item_Nota_Frig, TLinhasItensNota::Frig},
                                                          {&Q_Item_Nota_Vistrano, TLinhasItensNota::Vistrano},
                                                          {&Q_Item_Nota_Geral, TLinhasItensNota::Geral}};
    // The text is built fresh for each of the three and replaces whatever the query held, so
    // running the method again does not add the lines twice.
    for (const auto& [q, tipo] : linhas) q->SQL.Text(LinhasItensNota(tipo));
    // These three take their text directly and not through NomeiaConsultaNotaFaturada, which is
    // given name and lines together, so their names are set by hand.
    Q_Item_Nota_Frig.Name(QStringLiteral("Q_Item_Nota_Frig"));
    Q_Item_Nota_Vistrano.Name(QStringLiteral("Q_Item_Nota_Vistrano"));
    Q_Item_Nota_Geral.Name(QStringLiteral("Q_Item_Nota_Geral"));

    // The client's address comes from its entity for the methods that bill the entity
    // (C and F); a client abroad ('EX') prints no document, registration, phone, CEP or
    // state. The statement ends on its WHERE so that the editions can add their filter.
    NomeiaConsultaNotaFaturada(Q_Imprime_Nota, "Q_Imprime_Nota", {
        "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_FORNECEDOR,",
        "       NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA,",
        "       NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES,",
        "       NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,",
        "       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,",
        "       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,",
        "       NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.VALOR_ICMS_FRETE,",
        "       CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO,",
        "       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, CONDICAO.DESCRICAO PRAZO_PAGAMENTO, CONDICAO.DIAS,",
        "       TO_CHAR(ENTIDADE.ID_ENTIDADE) || ' - ' || ENTIDADE.NOME NOME_CLIENTE, ENTIDADE.NOME NOME_ENTIDADE_CLIENTE,",
        "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,",
        "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,",
        "       DESTINATARIO.ENDERECO ENDERECO_CLIENTE, DESTINATARIO.BAIRRO BAIRRO_CLIENTE,",
        "       CASE WHEN DESTINATARIO.UF = 'EX' THEN NULL ELSE DESTINATARIO.CGC END CGC_CLIENTE,",
        "       CASE WHEN DESTINATARIO.UF = 'EX' THEN NULL ELSE DESTINATARIO.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,",
        "       CLIENTE.E_MAIL, CASE WHEN DESTINATARIO.UF = 'EX' THEN NULL ELSE DESTINATARIO.FONE END FONE_CLIENTE,",
        "       CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, DESTINATARIO.CIDADE CIDADE_CLIENTE, CLIENTE.CIDADE_COBRANCA,",
        "       CLIENTE.CAIXA_POSTAL, CLIENTE.ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA,",
        "       ENTIDADE.TIPO_ENTIDADE, CASE WHEN DESTINATARIO.UF = 'EX' THEN NULL ELSE DESTINATARIO.CEP END CEP_CLIENTE,",
        "       CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,",
        "       CLIENTE.TIPO_PESSOA, CASE WHEN DESTINATARIO.UF = 'EX' THEN NULL ELSE DESTINATARIO.UF END UF_CLIENTE,",
        "       CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA,",
        "       CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,",
        "       TRANSPORTADORA.TIPO_PESSOA TIPO_PESSOA_TRANSP, NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,",
        "       CASE WHEN NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO' ELSE TRANSPORTADORA.RAZAO_SOCIAL END",
        "         RAZAO_SOCIAL_TRANSPORTADORA,",
        "       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,",
        "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.CEP CEP_TRANSPORTADORA,",
        "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
        "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, TRANSPORTADORA.FONE FONE_TRANSPORTADORA,",
        "       TRANSPORTADORA.FAX FAX_TRANSPORTADORA, ROMANEIO.PLACA_VEICULO, NOTA_SAIDA.CODIGO_EMPRESA,",
        "       PEDIDO.NUMERO_PEDIDO, PEDIDO.PEDIDO_CLIENTE, PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.OBSERVACAO_NOTA,",
        "       PEDIDO.OBSERVACAO_CORPO_NOTA, PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.DESCONTO_CONCEDIDO,",
        "       PEDIDO.SEQUENCIAL_REDESPACHO, PEDIDO.VALOR_FRETE, PEDIDO.DESCONTO_DUPLICATA, PEDIDO.ORDEM_CARREGAMENTO,",
        "       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM NORVA_VEN.PEDIDO P2",
        "         WHERE P2.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,",
        "       ROMANEIO.FRETE FRETE_ROMANEIO, ROMANEIO.EMBARCACAO, ROMANEIO.TIPO_TRANSPORTE,",
        "       TO_CHAR(REPRESENTANTE.CODIGO_REPRESENTANTE) || '-' || REPRESENTANTE.NOME_FANTASIA REPRESENTANTE_FANTASIA,",
        "       REPRESENTANTE.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, REPRESENTANTE.FONE FONE_REPRESENTANTE,",
        "       NORVA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
        "       NORVA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
        "       NORVA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
        "       NORVA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
        "       NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,",
        "       CATEGORIA.DESCRICAO DESCRICAO_CATEGORIA, ESPECIE.TIPO, CATEGORIA.DESTACA_ICMS, NOTA_SAIDA.SELO_FISCAL,",
        "       PEDIDO.SEQUENCIAL_REGIAO_VENDA SEQUENCIAL_REGIAO_VENDA_1, PEDIDO.DATA_EMISSAO DATA_PEDIDO,",
        "       NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA, PEDIDO.CALCULA_FRETE,",
        "       CATEGORIA.CATEGORIA_SEROSA, CATEGORIA.CALCULA_ICMS_SOBRE_FRETE, CATEGORIA.SERIE_CATEGORIA,",
        "       CATEGORIA.ESPECIE_CATEGORIA, LOCAL_ENTREGA.FILIAL FILIAL_LOCAL_ENTREGA, CATEGORIA.VALIDA_SUFRAMA,",
        "       NORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,",
        "       NORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,",
        "       PEDIDO.VENDA_ORGAO_PUBLICO",
        "  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA",
        "  LEFT JOIN NORVA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO",
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA TRANSPORTADORA",
        "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA",
        "  JOIN NORVA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO",
        "  JOIN NORVA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
        "  JOIN NORVA_VEN.ENTIDADE ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE",
        "  JOIN (SELECT C.CODIGO_CLIENTE,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.ENDERECO ELSE C.ENDERECO END ENDERECO,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.BAIRRO ELSE C.BAIRRO END BAIRRO,",
        "               CASE WHEN M.ENTIDADE = 1 THEN NORVA.SO_NUMERO(E.CPF_CNPJ) ELSE C.CGC END CGC,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.INSCRICAO_ESTADUAL ELSE C.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.TELEFONE ELSE C.FONE END FONE,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.CIDADE ELSE C.CIDADE END CIDADE,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.CEP ELSE C.CEP END CEP,",
        "               CASE WHEN M.ENTIDADE = 1 THEN E.UF ELSE C.UF END UF",
        "          FROM NORVA_FIN.CLIENTE C",
        "          LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
        "         CROSS JOIN (SELECT CASE WHEN MAX(CALCULO_FATURAMENTO) IN ('METODO_C', 'METODO_F') THEN 1 ELSE 0 END ENTIDADE",
        "                       FROM NORVA.CONFIG_NORVA) M) DESTINATARIO",
        "    ON DESTINATARIO.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
        "  LEFT JOIN NORVA_FIN.REPRESENTANTE REPRESENTANTE ON REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE",
        "  LEFT JOIN (SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,",
        "                    (SELECT SUM(PC.QUANTIDADE_DIAS) FROM NORVA_VEN.PARCELA_CONDICAO PC",
        "                      WHERE PC.CODIGO_CONDICAO_PAGAMENTO = CP.CODIGO_CONDICAO_PAGAMENTO) DIAS",
        "               FROM NORVA_VEN.CONDICAO_PAGAMENTO CP) CONDICAO",
        "    ON CONDICAO.CODIGO_CONDICAO_PAGAMENTO = PEDIDO.CODIGO_CONDICAO_PAGAMENTO",
        "  LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CATEGORIA",
        "    ON CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
        "  LEFT JOIN NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE",
        "  LEFT JOIN NORVA_VEN.LOCAL_ENTREGA LOCAL_ENTREGA",
        "    ON LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA",
        "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA ESPECIE ON ESPECIE.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA",
        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0"});

    // Weight: the item's weighings (the quantity when it has none); the ICMS group row of the product for the order's
    // category and the client's state region.
    NomeiaConsultaNotaFaturada(Q_Item_Nota, "Q_Item_Nota", {
        "SELECT P.CODIGO_PRODUTO,",
        "       CASE WHEN P.TIPO_FRETE IS NULL OR P.TIPO_FRETE = 'C' THEN 1 WHEN P.TIPO_FRETE = 'F' THEN 2 ELSE 3 END TIPO_FRETE,",
        "       SUBSTR(CASE WHEN CL.UF = 'EX' THEN P.DESCRICAO_EXPORTACAO ELSE P.DESCRICAO END, 1, 50) DESCRICAO,",
        "       L.PESO PESO_LIQUIDO, G.CODIGO_SITUACAO_TRIBUTARIA, P.UNIDADE CODIGO_UNIDADE_MEDIDA,",
        "       I.QUANTIDADE, I.VALOR_UNITARIO, ROUND(NVL(L.PESO, I.QUANTIDADE) * I.VALOR_UNITARIO, 2) TOTAL_ITEM,",
        "       NVL(G.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS,",
        "       NVL(I.VALOR_IPI, 0) VALOR_IPI, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, P.CODIGO_NCM NBM,",
        "       CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL",
        ItensGrupoIcmsNota("LEFT JOIN"),
        "  LEFT JOIN (SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_PRODUTO, SUM(S.PESO) PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO S",
        "              GROUP BY S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_PRODUTO) L",
        "    ON L.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        " ORDER BY P.CODIGO_PRODUTO"});

    // Unit items ('U') are priced by quantity, the others by the item's weight; the item's
    // discount per cent comes off the unit price before rounding.
    NomeiaConsultaNotaFaturada(Q_Item_Nota_MetodoC, "Q_Item_Nota_MetodoC", {
        "SELECT COUNT(*) OVER () QUANTIDADE_REGISTROS, X.*, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (",
        " SELECT P.CODIGO_PRODUTO,",
        "        CASE WHEN P.TIPO_FRETE IS NULL OR P.TIPO_FRETE = 'C' THEN 1 WHEN P.TIPO_FRETE = 'F' THEN 2 ELSE 3 END TIPO_FRETE,",
        "        SUBSTR(CASE WHEN CL.UF = 'EX' THEN P.DESCRICAO_EXPORTACAO ELSE P.DESCRICAO END, 1, 50) DESCRICAO,",
        "        NVL(I.PESO, 0) PESO_LIQUIDO, G.CODIGO_SITUACAO_TRIBUTARIA, NVL(I.CODIGO_UNIDADE_MEDIDA, P.UNIDADE) CODIGO_UNIDADE_MEDIDA,",
        "        I.QUANTIDADE, I.VALOR_UNITARIO,",
        "        ROUND(CASE WHEN P.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE NVL(I.PESO, 0) END",
        "              * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0), 2) TOTAL_ITEM,",
        "        NVL(G.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, P.CODIGO_NCM NBM, P.CODIGO_NCM,",
        "        NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(I.VALOR_IPI, 0) VALOR_IPI,",
        "        CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL",
        ItensGrupoIcmsNota("LEFT JOIN"),
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        ") X ORDER BY X.CODIGO_PRODUTO"});

    // One row for each freight rate and freight type of the invoice, with TOTAL as price times
    // weight: 100 at 2.00 and 50 at 3.00 under one type give 350.00 and a CONTADOR of 2. Items
    // without a weight add nothing to TOTAL but are counted. The item's discount is not taken off
    // and nothing is rounded. The GROUP BY repeats the NVL, so that products with a null freight
    // type fall into the same group as those with 'C'.
    NomeiaConsultaNotaFaturada(Q_Nota_Farinha, "Q_Nota_Farinha", {
        "SELECT SUM(I.VALOR_UNITARIO * NVL(I.PESO, 0)) TOTAL, N.ALIQUOTA_FRETE ALIQUOTA, NVL(P.TIPO_FRETE, 'C') TIPO_FRETE,",
        "       COUNT(*) CONTADOR",
        "  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I",
        "  JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
        "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        " GROUP BY N.ALIQUOTA_FRETE, NVL(P.TIPO_FRETE, 'C')"});

    // The order's titles; a link that names an invoice counts only for that invoice. A
    // species printed with the first due date ('O') shows the title's original due date.
    NomeiaConsultaNotaFaturada(Q_Fatura, "Q_Fatura", {
        "SELECT T.NUMERO_TITULO,",
        "       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)",
        "            ELSE T.DATA_VENCIMENTO END",
        "         DATA_VENCIMENTO,",
        "       T.VALOR",
        "  FROM NORVA_MAT.NOTA_SAIDA N",
        "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
        "       AND (R.SEQUENCIAL_NOTA_SAIDA IS NULL OR R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)",
        "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA",
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        " ORDER BY T.NUMERO_TITULO"});
    // Finds the titles through the order alone and then keeps those whose number belongs to this
    // invoice: the last two characters are cut off, so '1234-1' becomes '1234' and is compared
    // with the invoice number. This relies on a suffix of two characters. VENCIMENTO is a text,
    // not a date, because a category marked 'A' prints 'C/APRES.' in its place. VALOR is the sum
    // of all the titles returned, repeated on each row, while VALOR_PARCELA is the single title's
    // value.
    NomeiaConsultaNotaFaturada(Q_TituloNota, "Q_TituloNota", {
        "SELECT COUNT(*) OVER () TOTAL_TITULOS, T.NUMERO_TITULO, T.VALOR VALOR_PARCELA, SUM(T.VALOR) OVER () VALOR,",
        "       CASE WHEN C.VENCIMENTO_NOTA = 'A' THEN 'C/APRES.'",
        "            ELSE TO_CHAR(CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)",
        "                              ELSE T.DATA_VENCIMENTO END, 'DD/MM/YYYY') END VENCIMENTO",
        "  FROM NORVA_MAT.NOTA_SAIDA N",
        "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
        "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        "  LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO",
        "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA",
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        "   AND SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2) = TO_CHAR(N.NOTA_SAIDA)",
        " ORDER BY T.NUMERO_TITULO"});

    // The remarks of the ICMS groups of the invoice's items, each once, then the
    // invoice's own; the client is the invoice's (or the order's, for a butcher's load).
    NomeiaConsultaNotaFaturada(Q_Observacao, "Q_Observacao", {
        "SELECT X.OBSERVACAO FROM (",
        " SELECT DISTINCT 1 ORDEM, SUBSTR(REPLACE(REPLACE(G.OBSERVACAO, CHR(13), ''), CHR(10), ''), 1, 145) OBSERVACAO",
        ItensGrupoIcmsNota("JOIN"),
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND G.OBSERVACAO IS NOT NULL",
        " UNION ALL",
        " SELECT 2, SUBSTR(REPLACE(N.OBSERVACOES, CHR(13), ''), 1, 145)",
        "   FROM NORVA_MAT.NOTA_SAIDA N",
        "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND N.OBSERVACOES IS NOT NULL",
        ") X ORDER BY X.ORDEM, X.OBSERVACAO"});
    // Here the DISTINCT applies to the shortened text, so remarks that are alike in their first
    // 450 characters become one row. Just the groups' remarks are returned; the invoice's own is
    // not part of it, unlike in Q_Observacao. Line feeds are kept, since only CHR(13) is removed.
    NomeiaConsultaNotaFaturada(Q_Observacao_MetodoC, "Q_Observacao_MetodoC", {
        "SELECT DISTINCT SUBSTR(REPLACE(G.OBSERVACAO, CHR(13), ''), 1, 450) OBSERVACAO",
        ItensGrupoIcmsNota("JOIN"),
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND G.OBSERVACAO IS NOT NULL"});
    // The order is joined ahead of the client, which makes PE.CODIGO_CLIENTE available to the
    // client join. That client's state then decides the region, and with it the ICMS group row
    // whose remark is read, so the same item can give another remark here than in Q_Observacao.
    // Being inner joins throughout, an invoice without an order returns nothing. The remark is cut
    // at 145 with its line breaks left in.
    NomeiaConsultaNotaFaturada(Q_ObservacaoMarchant, "Q_ObservacaoMarchant", {
        "SELECT DISTINCT SUBSTR(G.OBSERVACAO, 1, 145) OBSERVACAO",
        ItensGrupoIcmsNota("JOIN", "  JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n", "PE.CODIGO_CLIENTE"),
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND G.OBSERVACAO IS NOT NULL"});

    // The taxed ICMS lines (tax 1, taxation 1), each distinct line once.
    NomeiaConsultaNotaFaturada(Q_Resumo, "Q_Resumo", {
        "SELECT DISTINCT",
        "        CASE WHEN T.CODIGO_NATUREZA_OPERACAO = TRUNC(T.CODIGO_NATUREZA_OPERACAO)",
        "             THEN TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999')",
        "             ELSE TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END CODIGO_NATUREZA_OPERACAO,",
        "        T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO, T.CONTADOR",
        "   FROM NORVA_FIS.TRIBUTACAO_SAIDA T",
        "  WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        "    AND T.CODIGO_TIPO_IMPOSTO = 1 AND T.CODIGO_TIPO_TRIBUTACAO = 1",
        "  ORDER BY T.CONTADOR"});

    // The freight type is tested in the ON and not in the WHERE, so an invoice whose city has no
    // price for :tipo_frete still returns a row, with a null FRETE and TIPO_FRETE 1; in the WHERE
    // the row would vanish together with the client and the ICMS rate. The price is found by
    // company and by the city's name as the client record spells it, so the two spellings must be
    // equal.
    NomeiaConsultaNotaFaturada(Q_Frete, "Q_Frete", {
        "SELECT N.CODIGO_CLIENTE, PF.FRETE, N.ALIQUOTA_FRETE ALIQUOTA_ICMS, NVL(PF.TIPO_FRETE, 1) TIPO_FRETE",
        "  FROM NORVA_MAT.NOTA_SAIDA N",
        "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
        "  LEFT JOIN NORVA_PEC.PRECO_FRETE PF ON PF.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND PF.CIDADE = CL.CIDADE",
        "       AND PF.TIPO_FRETE = :tipo_frete",
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"});
    // Gross weight is the net weight plus quantity times the weight of the product's packaging: an
    // item weighing 100 in 10 boxes of 0.5 gives 100 net and 105 gross, and without packaging the
    // two are equal. As an aggregate without GROUP BY it returns exactly one row even for an
    // invoice with no items, and the NVL turns that row's nulls into 0, so the caller need not
    // test for an empty result.
    NomeiaConsultaNotaFaturada(Q_PesoNota, "Q_PesoNota", {
        "SELECT NVL(SUM(X.PESO_ITEM), 0) PESO_LIQUIDO, NVL(SUM(X.PESO_ITEM + X.QUANTIDADE * NVL(E.PESO, 0)), 0) PESO_BRUTO",
        "  FROM (SELECT I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,",
        "               (SELECT NVL(SUM(L.PESO), 0) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO L",
        "                 WHERE L.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) PESO_ITEM",
        "          FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA) X",
        "  LEFT JOIN NORVA_VEN.EMBALAGEM E ON E.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO"});
    // Puts the company's state and the client's side by side, so a caller can tell a sale inside
    // the state from one outside it. The client's state is read in a subselect: when the invoice
    // is not found UF_NOTA is null, but the company's row is still returned.
    NomeiaConsultaNotaFaturada(Q_PesquisaEmpresa, "Q_PesquisaEmpresa", {
        "SELECT E.CODIGO_EMPRESA, E.UF UF_EMPRESA,",
        "       (SELECT CL.UF FROM NORVA_MAT.NOTA_SAIDA N JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
        "         WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) UF_NOTA",
        "  FROM NORVA_FIS.EMPRESA E",
        " WHERE E.CODIGO_EMPRESA = :codigo_empresa"});
    // Existence is the answer: a product missing from the price table and one listed with a null
    // or zero price both give an empty result, so a row that does come back can be used as a price
    // without a further test.
    NomeiaConsultaNotaFaturada(Q_VerificaPauta, "Q_VerificaPauta", {
        "SELECT T.PRECO FROM NORVA_VEN.ITEM_PRECO T",
        " WHERE T.SEQUENCIAL_PRODUTO = :sequencial_produto AND T.SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco",
        "   AND T.PRECO > 0"});
    // Works from the order and not the invoice: the order's category and its client's state select
    // the group row. The product enters by parameter alone, with no link to the order, so it is
    // not checked whether the order contains it. The joins are inner, so a product without a group
    // row for that category and region returns no row instead of a rate of 0.
    NomeiaConsultaNotaFaturada(Q_VerificaReducao, "Q_VerificaReducao", {
        "SELECT G.ALIQUOTA_ICMS ALIQUOTA, G.REDUCAO",
        "  FROM NORVA_VEN.PEDIDO PE",
        "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = :sequencial_produto",
        "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PE.CODIGO_CLIENTE",
        "  JOIN NORVA_MAT.ESTADO ES ON ES.UF = CL.UF",
        "  JOIN NORVA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
        "       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO AND G.DESTINO = ES.CODIGO_REGIAO_UF",
        " WHERE PE.SEQUENCIAL_PEDIDO = :sequencial_pedido"});

    // A PL/SQL block that commits, so it also makes permanent whatever the session had pending,
    // and the caller cannot roll it back afterwards. If one of the updates fails, the COMMIT is
    // not reached. Titles keep what follows the dash: with :nota 1234, '980-2' becomes '1234-2'.
    // Besides the titles linked to the invoice it takes those linked to the order alone, but not
    // those naming another invoice. The NVL lets a null DOCUMENTO count as different and be
    // filled. The last update stores the number as the company's sequence.
    NomeiaConsultaNotaFaturada(Q_Atualiza_NotaC, "Q_Atualiza_NotaC", {
        "BEGIN",
        "  UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota",
        "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;",
        "  UPDATE NORVA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;",
        "  UPDATE NORVA_FIN.TITULO_RECEBER",
        "     SET NUMERO_TITULO = TO_CHAR(:nota) || SUBSTR(NUMERO_TITULO, NORVA.POS(NUMERO_TITULO, '-'))",
        "   WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R",
        "                                        WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido",
        "                                          AND (R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        "                                               OR R.SEQUENCIAL_NOTA_SAIDA IS NULL));",
        "  UPDATE NORVA_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)",
        "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);",
        "  UPDATE NORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;",
        "  COMMIT;",
        "END;"});
    // The title part of Q_Atualiza_NotaC by itself, for renumbering titles while the invoice,
    // order and sequence stay untouched. The rule for which titles belong to the invoice is the
    // same in both, so a change has to be made twice. This block commits as well, together with
    // anything pending in the session.
    NomeiaConsultaNotaFaturada(Q_Atualiza_Titulo, "Q_Atualiza_Titulo", {
        "BEGIN",
        "  UPDATE NORVA_FIN.TITULO_RECEBER",
        "     SET NUMERO_TITULO = TO_CHAR(:nota) || SUBSTR(NUMERO_TITULO, NORVA.POS(NUMERO_TITULO, '-'))",
        "   WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R",
        "                                        WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido",
        "                                          AND (R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
        "                                               OR R.SEQUENCIAL_NOTA_SAIDA IS NULL));",
        "  COMMIT;",
        "END;"});

    // Duplicatas. Each ends on its WHERE, the invoice being NF: the editions add their key
    // filter ("and nf.sequencial_nota_saida in ...") and order. A species printed with the
    // first due date ('O') shows the title's original due date.
    NomeiaConsultaNotaFaturada(Q_Impressao_Duplicata, "Q_Impressao_Duplicata", {
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,",
        "       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)",
        "            ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,",
        "       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,",
        "       CL.RAZAO_SOCIAL, TRIM(CL.ENDERECO || ' ' || CL.NUMERO) ENDERECO, CL.CEP, CL.CGC, CL.INSCRICAO_ESTADUAL,",
        "       CI.DESCRICAO, CI.UF",
        "  FROM NORVA_MAT.NOTA_SAIDA NF",
        "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
        "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        "  JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA",
        "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NF.CODIGO_CLIENTE",
        "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CL.CODIGO_CIDADE",
        " WHERE EC.TIPO = 'CA'"});
    // Differs from Q_Impressao_Duplicata in whom and what it bills: the client is the title's and
    // not the invoice's, city and state come from the client record instead of the city table, and
    // no species is excluded. The species is a LEFT JOIN, so a title without one still prints,
    // with its current due date. The city is renamed DESCRICAO so that an edition reads the same
    // columns from either statement. The condition on the key gives the appended "and ..." a WHERE
    // to join.
    NomeiaConsultaNotaFaturada(Q_Impressao_Duplicata_MetodoC, "Q_Impressao_Duplicata_MetodoC", {
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,",
        "       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)",
        "            ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,",
        "       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,",
        "       CL.RAZAO_SOCIAL, TRIM(CL.ENDERECO || ' ' || CL.NUMERO) ENDERECO, CL.CEP, CL.CGC, CL.INSCRICAO_ESTADUAL,",
        "       CL.CIDADE DESCRICAO, CL.UF",
        "  FROM NORVA_MAT.NOTA_SAIDA NF",
        "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
        "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA",
        "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
        " WHERE T.SEQUENCIAL_TITULO_RECEBER > 0"});
    // The printed number and value come from the invoice, not from the title: invoice 1234 of
    // 500.00 prints as '1234-1' with 500.00, whatever the linked title says. From the title come
    // the dates, the discount and the client. The due date is the title's current one; the rule
    // for the original date ('O') is not applied here. The column names match the other duplicata
    // statements, so one edition can read any of them.
    NomeiaConsultaNotaFaturada(Q_Duplicata_Marchant, "Q_Duplicata_Marchant", {
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, TO_CHAR(NF.NOTA_SAIDA) || '-1' NUMERO_TITULO,",
        "       T.DATA_VENCIMENTO, T.DESCONTO, NF.VALOR_TOTAL VALOR, T.DATA_DESCONTO,",
        "       NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,",
        "       CL.RAZAO_SOCIAL, TRIM(CL.ENDERECO || ' ' || CL.NUMERO) ENDERECO, CL.CEP, CL.CGC, CL.INSCRICAO_ESTADUAL,",
        "       CL.CIDADE DESCRICAO, CL.UF",
        "  FROM NORVA_MAT.NOTA_SAIDA NF",
        "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
        "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
        "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE",
        " WHERE T.SEQUENCIAL_TITULO_RECEBER > 0"});
    // One duplicata per instalment of the order's payment condition, for orders billed
    // without titles: due at the emission plus the instalment's days.
    NomeiaConsultaNotaFaturada(Q_DuplicataSemTitulo, "Q_DuplicataSemTitulo", {
        "SELECT NF.DATA_EMISSAO, TO_CHAR(NF.NOTA_SAIDA) NUMERO_TITULO,",
        "       NF.DATA_EMISSAO + PC.QUANTIDADE_DIAS DATA_VENCIMENTO, 0 DESCONTO, NF.VALOR_TOTAL VALOR,",
        "       CAST(NULL AS DATE) DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,",
        "       CL.RAZAO_SOCIAL, TRIM(CL.ENDERECO || ' ' || CL.NUMERO) ENDERECO, CL.CEP, CL.CGC, CL.INSCRICAO_ESTADUAL,",
        "       CL.CIDADE DESCRICAO, CL.UF",
        "  FROM NORVA_MAT.NOTA_SAIDA NF",
        "  JOIN NORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO",
        "  JOIN NORVA_VEN.PARCELA_CONDICAO PC ON PC.CODIGO_CONDICAO_PAGAMENTO = PE.CODIGO_CONDICAO_PAGAMENTO",
        "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NF.CODIGO_CLIENTE",
        " WHERE NF.SEQUENCIAL_NOTA_SAIDA > 0"});
    // Complete in itself, unlike the duplicatas above: it orders its rows and takes the invoices
    // from NORVA.CLAUSULA_IN under key 1, so those rows must be in place before it is opened and
    // no filter can be appended. The choice of the original due date comes from CONFIG_NORVA and
    // not from the species. That table is joined without a condition, so it must hold exactly one
    // row: with none nothing prints, with two each duplicata repeats. The (+) keeps clients that
    // have no city row.
    NomeiaConsultaNotaFaturada(Q_Impressao_Duplicata_Lisquena, "Q_Impressao_Duplicata_Lisquena", {
        "select tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,",
        "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,",
        "       tit.desconto, tit.valor valor_duplicata, tit.data_desconto, tit.mora_diaria,",
        "       nf.sequencial_nota_saida, nf.nota_saida, nf.valor_total valor_nota_saida,",
        "       cli.razao_social, cli.endereco ||' '|| CLI.NUMERO endereco, cli.cep, cli.cgc, cli.inscricao_estadual,",
        "       cli.tipo_pessoa, cid.descricao, cid.uf,",
        "       nvl(cli.endereco_cobranca, cli.endereco) endereco_cobranca, cli.cidade_cobranca praca_pagamento,",
        "       cli.uf_cobranca UF_Cobranca, cli.cep_cobranca CEP_Cobranca",
        "  from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_FIN.TITULO_RECEBER tit, NORVA_MAT.NOTA_SAIDA nf,",
        "       NORVA_FIN.CLIENTE cli, NORVA_FIN.CIDADE cid, NORVA.CONFIG_NORVA c",
        " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber",
        "   and nf.sequencial_nota_saida = r.sequencial_nota_saida",
        "   and cli.codigo_cliente = nf.codigo_cliente",
        "   and cid.codigo_cidade (+) = cli.codigo_cidade",
        "   and nf.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)",
        " order by nf.nota_saida, tit.numero_titulo"});
    // Just the name is set in this method; it gives the query no text, so this call alone does not
    // make it ready to open.
    Q_Titulo_Observacao.Name(QStringLiteral("Q_Titulo_Observacao"));
    Q_Item_Pedido.Name(QStringLiteral("Q_Item_Pedido"));
    // The statement repeats :SEQ_NOTA in each of its parts, and all of them stand for the same
    // invoice. The name differs from the :SEQUENCIAL_NOTA_SAIDA of the packer queries, so code
    // that binds the parameter cannot treat the two alike.
    Q_Item_Pedido.SQL.Text(LinhasItensPedido());

    // Items at their discounted price, then the invoice's discounts by name, then the
    // remarks of the items' ICMS groups, each once; text lines sort after the items.
    NomeiaConsultaNotaFaturada(Q_Item_Nota_Rudelva, "Q_Item_Nota_Rudelva", {
        "SELECT X.* FROM (",
        " SELECT NULL OBSERVACAO, I.ID_ITEM_SAIDA_PRODUTO ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,",
        "        I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0 VALOR_UNITARIO, I.DESCONTO, P.CODIGO_PRODUTO,",
        "        I.SEQUENCIAL_ITEM_PEDIDO,",
        "        CASE WHEN G.OBSERVACAO IS NOT NULL THEN '(' || GR.CODIGO_GRUPO || ')' END CODIGO_GRUPO,",
        "        P.DESCRICAO NOME_PRODUTO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL, P.UNIDADE CODIGO_UNIDADE_MEDIDA,",
        "        P.SEQUENCIAL_GRUPO_ICMS, NVL(G.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI,",
        "        NVL(I.VALOR_IPI, 0) VALOR_IPI,",
        "        L.PESO PESO_LIQUIDO, G.CODIGO_SITUACAO_TRIBUTARIA,",
        "        ROUND(NVL(L.PESO, I.QUANTIDADE) * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0), 2)",
        "          VALOR_TOTAL_PRODUTO",
        ItensGrupoIcmsNota("LEFT JOIN", "  LEFT JOIN NORVA_VEN.GRUPO_ICMS GR ON GR.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"),
        "   LEFT JOIN (SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_PRODUTO, SUM(S.PESO) PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO S",
        "               GROUP BY S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_PRODUTO) L",
        "     ON L.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
        " UNION ALL",
        " SELECT CASE D.TIPO_DESCONTO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN 'DESCONTO ESPECIAL'",
        "             WHEN 'CO' THEN 'DESCONTO CONCEDIDO' ELSE 'DESCONTO PROMOCIONAL **' END,",
        "        NULL, NULL, NULL, NULL, D.PERCENTUAL, NULL, 9999999999999999999, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,",
        "        NULL, NULL, D.VALOR",
        "   FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D",
        "  WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND D.TIPO_DESCONTO IN ('PR', 'ES', 'CO', 'TR')",
        " UNION ALL",
        " SELECT DISTINCT '(' || GR.CODIGO_GRUPO || ') ' || G.OBSERVACAO, NULL, NULL, NULL, NULL, NULL, NULL,",
        "        9999999999999999999, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        ItensGrupoIcmsNota("JOIN", "  JOIN NORVA_VEN.GRUPO_ICMS GR ON GR.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"),
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND G.OBSERVACAO IS NOT NULL",
        ") X ORDER BY X.SEQUENCIAL_ITEM_PEDIDO, X.OBSERVACAO"});

    // The remark lines of one invoice, each once: the items' ICMS group remarks, the
    // invoice's own, the anticipated PIS/Cofins note and, for each product whose ICMS is
    // retained by substitution, its substitution base.
    NomeiaConsultaNotaFaturada(Q_Obs_Dranto, "Q_Obs_Dranto", {
        "SELECT DISTINCT X.OBSERVACAO FROM (",
        " SELECT '(' || GR.CODIGO_GRUPO || ') ' || G.OBSERVACAO OBSERVACAO",
        ItensGrupoIcmsNota("JOIN", "  JOIN NORVA_VEN.GRUPO_ICMS GR ON GR.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"),
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND G.OBSERVACAO IS NOT NULL",
        " UNION ALL",
        " SELECT N.OBSERVACOES FROM NORVA_MAT.NOTA_SAIDA N",
        "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND N.OBSERVACOES IS NOT NULL",
        " UNION ALL",
        " SELECT '* Pis e Cofins recolhido antecipado conf. Lei 10.147/00'",
        "   FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I",
        "   JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND P.SUBSTITUICAO_PIS_COFINS = 1",
        " UNION ALL",
        " SELECT 'PRODUTO ' || P.CODIGO_PRODUTO || ' ' || RPAD(SUBSTR(P.DESCRICAO, 1, 35), 35) || '  B.C.S.T.: ' ||",
        "        TO_CHAR(ROUND(SUM(ROUND(I.QUANTIDADE * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100.0), 2)",
        "                          * (1 + NVL(G.MARGEM_LUCRO, 0) / 100.0)",
        "                      * (1 - NVL(G.REDUCAO_SUBSTITUICAO, 0) / 100.0)",
        "                      * (1 - NVL(G.ANULACAO_PROPORCIONAL, 0) / 100.0)), 2), 'FM999G999G990D00')",
        ItensGrupoIcmsNota("JOIN"),
        "  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND G.SUBSTITUICAO_TRIBUTARIA = 1",
        "  GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO",
        ") X"});
}
