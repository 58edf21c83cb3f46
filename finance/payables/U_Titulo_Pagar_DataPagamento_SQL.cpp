// The statements of the payment receipts of payable titles. The titles are those the receipt
// command put under key 0 of NORVA.CLAUSULA_IN; every value is a bound parameter.
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

namespace {
// The titles of the receipt.
const char* const kReciboTitulosChave0 = "SELECT ci.NUMERO FROM NORVA.CLAUSULA_IN ci WHERE ci.CHAVE = 0";

// What was paid to a supplier for the titles of the receipt, one row per payment: title
// payments with their bank movement, invoice payments, reversals (whichever movement they
// name, with their value as stored) and the numeric complements of the occurrences that
// add to a title's value.
QString ReciboPagamentosFornecedor()
{
    // The subquery text goes into the statement as SQL, not as a value. It has no parameter of its
    // own, so the titles must already be in CLAUSULA_IN under key 0 on the connection that runs
    // the statement.
    const QString chave = QString::fromLatin1(kReciboTitulosChave0);
    // The single arg call fills all four %1 markers, because QString::arg replaces each occurrence
    // of the lowest marker. UNION ALL takes its column names from the first branch, so the others
    // must keep the order date, amount, description, document. It also keeps equal rows: two
    // payments of 100 on one day count as 200, where UNION would leave 100. The CASE around the
    // bank document leaves it null when there is no movement; Oracle would otherwise join the
    // nulls into "() ". A movement of kind CH with document 123 gives "(CH) 123".
    return QStringLiteral(
               "SELECT p.DATA, p.VALOR_LIQUIDO VALOR, tb.DESCRICAO,\n"
               "       CASE WHEN mb.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN ('(' || mb.CODIGO_ESPECIE_MOVIMENTO || ') ' || mb.DOCUMENTO) END DOCUMENTO\n"
               "  FROM NORVA_FIN.PAGAMENTO_TITULO p\n"
               "  JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = p.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN NORVA_FIN.TIPO_BAIXA tb ON tb.CODIGO_TIPO_BAIXA = p.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO mb ON mb.SEQUENCIAL_MOVIMENTO_BANCARIO = p.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               " WHERE t.CODIGO_FORNECEDOR = :codigo_fornecedor AND t.SEQUENCIAL_TITULO_PAGAR IN (%1)\n"
               "UNION ALL\n"
               "SELECT pf.DATA, pf.VALOR_LIQUIDO, tb.DESCRICAO, ('(' || es.CODIGO_ESPECIE || ') ' || t.NUMERO_TITULO)\n"
               "  FROM NORVA_FIN.PAGAMENTO_FATURA pf\n"
               "  JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = pf.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN NORVA_FIN.TIPO_BAIXA tb ON tb.CODIGO_TIPO_BAIXA = pf.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO es ON es.SEQUENCIAL_ESPECIE_TITULO = t.SEQUENCIAL_ESPECIE_TITULO\n"
               " WHERE t.CODIGO_FORNECEDOR = :codigo_fornecedor AND t.SEQUENCIAL_TITULO_PAGAR IN (%1)\n"
               "UNION ALL\n"
               "SELECT ep.DATA, e.VALOR_LIQUIDO, tb.DESCRICAO,\n"
               "       CASE WHEN mb.SEQUENCIAL_MOVIMENTO_BANCARIO IS NOT NULL THEN ('(' || mb.CODIGO_ESPECIE_MOVIMENTO || ') ' || mb.DOCUMENTO) END\n"
               "  FROM NORVA_FIN.ESTORNO_PAGAMENTO_TITULO e\n"
               "  JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = e.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN NORVA_FIN.ESTORNO_PAGAMENTO ep ON ep.ID_ESTORNO_PAGAMENTO = e.ID_ESTORNO_PAGAMENTO\n"
               "  LEFT JOIN NORVA_FIN.TIPO_BAIXA tb ON tb.CODIGO_TIPO_BAIXA = e.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO mb\n"
               "    ON mb.SEQUENCIAL_MOVIMENTO_BANCARIO = NVL(ep.ID_MOVIMENTO_GERADO, ep.ID_MOVIMENTO_ESTORNADO)\n"
               " WHERE t.CODIGO_FORNECEDOR = :codigo_fornecedor AND t.SEQUENCIAL_TITULO_PAGAR IN (%1)\n"
               "UNION ALL\n"
               "SELECT h.DATA, TO_NUMBER(h.COMPLEMENTO), o.DESCRICAO, '(OCOR.)'\n"
               "  FROM NORVA_FIN.HISTORICO_OCORRENCIA h\n"
               "  JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = h.SEQUENCIAL_TITULO_PAGAR\n"
               "  JOIN NORVA_FIN.OCORRENCIA_PAGAR o ON o.ID_OCORRENCIA_PAGAR = h.ID_OCORRENCIA_PAGAR\n"
               " WHERE o.complemento = 1 AND o.tipo_complemento = 'N' AND o.atualiza_titulo = 1 AND o.campo_modificacao = 'A'\n"
               "   AND t.CODIGO_FORNECEDOR = :codigo_fornecedor AND t.SEQUENCIAL_TITULO_PAGAR IN (%1)")
        .arg(chave);
}

// A date written out as "05 de MARÇO de 2026"; the month padded to nine characters when
// asked (the due-date line of the standard layout).
QString ReciboDataExtenso(const QString& data, bool mesAlinhado)
{
    // Oracle pads the MONTH format with blanks, so MARÇO comes out followed by four of them unless
    // TRIM removes them. The month's language is that of the database session, not one set here.
    const QString mes = mesAlinhado ? QStringLiteral("TO_CHAR(%1, 'MONTH')") : QStringLiteral("TRIM(TO_CHAR(%1, 'MONTH'))");
    // The argument is an SQL expression, such as a column or NVL(:data, SYSDATE), and is pasted in
    // three times, once each for day, month and year. Each piece gets its own arg call because arg
    // binds to its own string before the + joins them. Values belong in a bound parameter inside
    // that expression, not in this text.
    return QStringLiteral("TO_CHAR(%1, 'DD') || ' de ' || ").arg(data) + mes.arg(data) +
           QStringLiteral(" || ' de ' || TO_CHAR(%1, 'YYYY')").arg(data);
}

// A person's field: the customer's when the title has one, else the supplier's.
QString ReciboPessoa(const QString& cliente, const QString& fornecedor, const QString& alias)
{
    // The choice rests on the title having a customer code, not on the customer row being found:
    // with a code but no matching row the field is null and does not fall back to the supplier.
    // The enclosing FROM must name the title t, the customer c and the supplier f. The alias
    // brings its own comma, so "UF," yields "CASE WHEN t.CODIGO_CLIENTE IS NOT NULL THEN (c.UF)
    // ELSE (f.UF) END UF,". The parentheses keep a concatenated expression together as one
    // operand.
    return QStringLiteral("       CASE WHEN t.CODIGO_CLIENTE IS NOT NULL THEN (%1) ELSE (%2) END %3").arg(cliente, fornecedor, alias);
}

// The supplier's bank, branch + "-" + digit and account + "-" + digit (none for a customer).
QStringList ReciboBancoFornecedor(int recuo)
{
    // The indent affects the layout of the statement text alone; Recibo passes 23 and
    // ReciboLayoutA 15 to line these columns up with their neighbours.
    const QString r(recuo, QLatin1Char(' '));
    // These lines are a piece of a select list and end in a comma, so another column must follow
    // them. The customer test matches the one in ReciboPessoa, which keeps a supplier's bank data
    // from appearing beside a customer's name. The null tests matter because Oracle treats null as
    // empty when joining text: without them a supplier with no branch would show "-". Branch 1234
    // with digit 5 gives "1234-5".
    return {r + QStringLiteral("CASE WHEN t.CODIGO_CLIENTE IS NULL THEN f.CODIGO_BANCO END CODIGO_BANCO,"),
            r + QStringLiteral("CASE WHEN t.CODIGO_CLIENTE IS NULL AND f.CODIGO_AGENCIA IS NOT NULL"),
            r + QStringLiteral("     THEN (f.CODIGO_AGENCIA || '-' || f.DIGITO_AGENCIA) END CODIGO_AGENCIA,"),
            r + QStringLiteral("CASE WHEN t.CODIGO_CLIENTE IS NULL AND f.CONTA_CORRENTE IS NOT NULL"),
            r + QStringLiteral("     THEN (f.CONTA_CORRENTE || '-' || f.DIGITO_CONTA_CORRENTE) END CONTA_CORRENTE_FORNECEDOR,")};
}

// Gives a statement written as one text the same list-of-lines form that Recibo and ReciboLayoutA
// build directly. Joining the list with line breaks restores the text exactly, since split keeps
// empty lines too.
QStringList ReciboSQLLinhas(const QString& texto) { return texto.split(QLatin1Char('\n')); }
} // namespace

namespace ReciboPagarSQL {

// Reads the heading data of one company by its code. The tax number is returned both raw and
// formatted: person type J goes through the CNPJ formatter, and every other type, null included,
// falls to the CPF one through the DECODE default.
QStringList Empresa()
{
    // The quoted aliases "Filial" and "Endereço" keep their exact case and accent in Oracle, so a
    // report field bound to them depends on that spelling. The first holds street and number, the
    // second city and postcode. The phone number is returned under the name FAX.
    return ReciboSQLLinhas(QStringLiteral(
        "SELECT /*PRG #4043*/ e.CODIGO_EMPRESA, e.RAZAO_SOCIAL, e.UF, e.ENDERECO || ' ' || e.NUMERO \"Filial\",\n"
        "       e.CIDADE || '-' || e.CEP \"Endereço\", e.CIDADE, e.CIDADE || ' - ' || e.UF CIDADE_UF, e.FONE FAX, e.CGC,\n"
        "       DECODE(e.TIPO_PESSOA, 'J', NORVA.FORMATA_CNPJ(e.CGC), NORVA.FORMATA_CPF(e.CGC)) CGC_FORMATADO,\n"
        "       e.INSCRICAO_ESTADUAL, NORVA.FORMATA_RG_INSCRICAO(e.INSCRICAO_ESTADUAL, e.TIPO_PESSOA, e.UF) INSCRICAO_ESTADUAL_FORMATADO\n"
        "  FROM NORVA_FIS.EMPRESA e\n"
        " WHERE e.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
}

// Same row and key as Empresa, with the same columns except the two formatted ones, so it does not
// call the database's formatting functions. A change to a column the two share has to be made in
// both.
QStringList Firma()
{
    // Missing address parts do not blank the whole field: Oracle joins null as empty text, so a
    // company without a street number still shows its street, followed by one blank.
    return ReciboSQLLinhas(QStringLiteral(
        "SELECT /*PRG #4043*/ e.CODIGO_EMPRESA, e.RAZAO_SOCIAL, e.UF, e.ENDERECO || ' ' || e.NUMERO \"Filial\",\n"
        "       e.CIDADE || '-' || e.CEP \"Endereço\", e.CIDADE, e.CIDADE || ' - ' || e.UF CIDADE_UF, e.FONE FAX, e.CGC,\n"
        "       e.INSCRICAO_ESTADUAL\n"
        "  FROM NORVA_FIS.EMPRESA e\n"
        " WHERE e.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
}

// Builds the receipt heading in three layers: x has one row per title, g sums those rows per
// company, person and settled flag, and the outer select adds the supplier's total and the joined
// texts. A supplier with an open title of 100 and a settled one of 250 gets two rows, flagged 0
// and 1. Both show 350 in valor_titulo, since the window sum partitions by supplier alone, while
// VALOR_LIQUIDO, valor_total, acrescimos and descontos stay those of each row's own group.
QStringList Recibo()
{
    // A new plain column has to be added in x, in the select list of g, in the GROUP BY and in the
    // outer list; left out of the GROUP BY, Oracle rejects the statement. The amounts that may be
    // null pass through NVL before they are added, since one null would make the whole sum null: a
    // title of 100 with no expenses gives a VALOR_TOTAL of 100.
    QStringList s;
    // The + binds tighter than <<, so pieces joined by + form one line of the list. The last
    // condition of x lets titles through by configured layout: under LAYOUT_C and LAYOUT_D a title
    // needs a payment on the day of :data, so a null :data selects none there, although the issue
    // date falls back to SYSDATE. The NVL to a blank is needed because null NOT IN (...) is not
    // true, and an unset layout would otherwise be treated like those two.
    s << QStringLiteral("SELECT /*PRG #4043*/ g.ATUAL_EMISSAO, g.CODIGO_EMPRESA, g.TIPO_PESSOA, g.CODIGO_FORNECEDOR, g.RAZAO_SOCIAL_FORNECEDOR,")
      << QStringLiteral("       g.ENDERECO_FORNECEDOR, g.UF, g.CIDADE_FORNECEDOR, g.CNPJ,")
      << QStringLiteral("       DECODE(g.TIPO_PESSOA, 'J', NORVA.FORMATA_CNPJ(g.CNPJ), NORVA.FORMATA_CPF(g.CNPJ)) CGC,")
      << QStringLiteral("       g.FONE, g.CODIGO_BANCO, g.CODIGO_AGENCIA, g.CONTA_CORRENTE_FORNECEDOR, g.RAZAO_SOCIAL_EMPRESA, g.CIDADE_EMPRESA,")
      << QStringLiteral("       SUM(g.VALOR_GRUPO) OVER (PARTITION BY g.CODIGO_FORNECEDOR) valor_titulo,")
      << QStringLiteral("       g.VALOR_LIQUIDO, g.valor_total, g.acrescimos, g.descontos,")
      << QStringLiteral("       NORVA_FIN.pkg_Titulo_pagar.concatena_numero_titulo(g.CODIGO_FORNECEDOR, :data) numero_titulo,")
      << QStringLiteral("       TRIM(NORVA_FIN.pkg_Titulo_pagar.concatena_data_emissao(g.CODIGO_FORNECEDOR, :data)) EMISSAO,")
      << QStringLiteral("       NORVA_FIN.pkg_Titulo_pagar.concatena_data_vencimento(g.CODIGO_FORNECEDOR, :data) vencimento,")
      << QStringLiteral("       TRIM(NORVA_FIN.pkg_Titulo_pagar.CONCATENA_OBS_TITULO_RECIBO(g.CODIGO_FORNECEDOR, :data)) observacao,")
      << QStringLiteral("       g.BAIXA_LIQUIDADA, 0 SEQUENCIAL_TITULO_PAGAR, :lista_valor_liquidado LISTA_VALOR_LIQUIDADO")
      << QStringLiteral("  FROM (SELECT x.ATUAL_EMISSAO, x.CODIGO_EMPRESA, x.TIPO_PESSOA, x.CODIGO_FORNECEDOR, x.RAZAO_SOCIAL_FORNECEDOR,")
      << QStringLiteral("               x.ENDERECO_FORNECEDOR, x.UF, x.CIDADE_FORNECEDOR, x.CNPJ, x.FONE, x.CODIGO_BANCO, x.CODIGO_AGENCIA,")
      << QStringLiteral("               x.CONTA_CORRENTE_FORNECEDOR, x.RAZAO_SOCIAL_EMPRESA, x.CIDADE_EMPRESA, x.BAIXA_LIQUIDADA,")
      << QStringLiteral("               SUM(x.VALOR) VALOR_GRUPO, SUM(x.VALOR_LIQUIDO) VALOR_LIQUIDO, SUM(x.VALOR_TOTAL) valor_total,")
      << QStringLiteral("               SUM(x.ACRESCIMOS) acrescimos, SUM(x.DESCONTOS) descontos")
      << QStringLiteral("          FROM (SELECT ") + ReciboDataExtenso(QStringLiteral("NVL(:data, SYSDATE)"), false) + QStringLiteral(" ATUAL_EMISSAO,")
      << QStringLiteral("                       t.CODIGO_EMPRESA, t.CODIGO_FORNECEDOR,")
      << ReciboPessoa(QStringLiteral("c.TIPO_PESSOA"), QStringLiteral("f.TIPO_PESSOA"), QStringLiteral("TIPO_PESSOA,"))
      << ReciboPessoa(QStringLiteral("c.RAZAO_SOCIAL"), QStringLiteral("f.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR,"))
      << ReciboPessoa(QStringLiteral("c.ENDERECO || ' ' || c.NUMERO"), QStringLiteral("f.ENDERECO || ' ' || f.NUMERO"),
                      QStringLiteral("ENDERECO_FORNECEDOR,"))
      << ReciboPessoa(QStringLiteral("c.UF"), QStringLiteral("f.UF"), QStringLiteral("UF,"))
      << ReciboPessoa(QStringLiteral("c.CIDADE"), QStringLiteral("f.CIDADE"), QStringLiteral("CIDADE_FORNECEDOR,"))
      << ReciboPessoa(QStringLiteral("c.CGC"), QStringLiteral("f.CGC"), QStringLiteral("CNPJ,"))
      << ReciboPessoa(QStringLiteral("c.FONE"), QStringLiteral("f.FONE"), QStringLiteral("FONE,"))
      << ReciboBancoFornecedor(23)
      << QStringLiteral("                       e.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, e.CIDADE CIDADE_EMPRESA, t.VALOR,")
      << QStringLiteral("                       NORVA_FIN.VALOR_LIQUIDO_PAGAR(t.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,")
      << QStringLiteral("                       (NVL(t.MULTA, 0) + NVL(t.JUROS_MORA, 0) + NVL(t.VALOR_JUROS, 0)) ACRESCIMOS,")
      << QStringLiteral("                       (NVL(t.DESCONTO, 0) + NVL(t.ABATIMENTO, 0)) DESCONTOS,")
      << QStringLiteral("                       (t.VALOR + NVL(t.DESPESAS, 0)) VALOR_TOTAL,")
      << QStringLiteral("                       CASE WHEN t.DATA_BAIXA IS NULL THEN 0 ELSE 1 END BAIXA_LIQUIDADA")
      << QStringLiteral("                  FROM NORVA_FIN.TITULO_PAGAR t")
      << QStringLiteral("                  JOIN NORVA_FIS.EMPRESA e ON e.CODIGO_EMPRESA = t.CODIGO_EMPRESA")
      << QStringLiteral("                  LEFT JOIN NORVA_MAT.FORNECEDOR f ON f.CODIGO_FORNECEDOR = t.CODIGO_FORNECEDOR")
      << QStringLiteral("                  LEFT JOIN NORVA_FIN.CLIENTE c ON c.CODIGO_CLIENTE = t.CODIGO_CLIENTE")
      << QStringLiteral("                 WHERE t.SEQUENCIAL_TITULO_PAGAR IN (") + QString::fromLatin1(kReciboTitulosChave0) + QStringLiteral(")")
      << QStringLiteral("                   AND t.CODIGO_EMPRESA IN (SELECT ep.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS ep)")
      << QStringLiteral("                   AND (NVL((SELECT cn.IMPRIME_RECIBO_PAGAR FROM NORVA.CONFIG_NORVA cn), ' ') NOT IN ('LAYOUT_C', 'LAYOUT_D')")
      << QStringLiteral("                        OR EXISTS (SELECT 1 FROM NORVA_FIN.PAGAMENTO_TITULO p")
      << QStringLiteral("                                    WHERE p.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("                                      AND TRUNC(p.DATA) = TRUNC(:data)))) x")
      << QStringLiteral("         GROUP BY x.ATUAL_EMISSAO, x.CODIGO_EMPRESA, x.TIPO_PESSOA, x.CODIGO_FORNECEDOR, x.RAZAO_SOCIAL_FORNECEDOR,")
      << QStringLiteral("                  x.ENDERECO_FORNECEDOR, x.UF, x.CIDADE_FORNECEDOR, x.CNPJ, x.FONE, x.CODIGO_BANCO, x.CODIGO_AGENCIA,")
      << QStringLiteral("                  x.CONTA_CORRENTE_FORNECEDOR, x.RAZAO_SOCIAL_EMPRESA, x.CIDADE_EMPRESA, x.BAIXA_LIQUIDADA) g")
      << QStringLiteral(" ORDER BY g.RAZAO_SOCIAL_FORNECEDOR, g.CODIGO_FORNECEDOR, g.BAIXA_LIQUIDADA");
    // The order keeps a supplier's rows together, with code separating suppliers of equal name and
    // open titles (0) before settled ones (1). SEQUENCIAL_TITULO_PAGAR is a constant 0 because a
    // grouped row can stand for several titles, so it cannot be used to find one.
    return s;
}

// Totals what ReciboPagamentosFornecedor lists for one supplier. There is no date condition, so
// payments of any day count, unlike in HistoricoPagamento. A sum without GROUP BY returns one row
// even when nothing was paid, and NVL turns its null into 0.
QStringList Pagamento()
{
    // The union becomes the inline view x, and the text is split into lines after it is put
    // together. Payments of 100 and 50 and an occurrence complement of 10 give 160.
    // LISTA_VALOR_LIQUIDADO is the bound parameter handed back as a column, so it must be bound
    // even though it filters nothing.
    return ReciboSQLLinhas(QStringLiteral("SELECT /*PRG #4043*/ NVL(SUM(x.VALOR), 0) valor_pago, :lista_valor_liquidado LISTA_VALOR_LIQUIDADO\n"
                                       "  FROM (") +
                        ReciboPagamentosFornecedor() + QStringLiteral(") x"));
}

// Lists the same rows that Pagamento sums, one line of text per payment, so the printed lines and
// the printed total agree as long as both keep using ReciboPagamentosFornecedor.
QStringList FormaPagamento()
{
    // RPAD both fills and cuts: a description of 40 characters is reduced to 30. The separators of
    // the amount come from the session, so 1234.5 prints as 1.234,50 where the comma is the
    // decimal sign. The sort must name x.DATA, because the output column called data is text, and
    // sorting that would put 01/03 before 28/02.
    return ReciboSQLLinhas(QStringLiteral("SELECT /*PRG #4043*/ 'Tipo: ' || RPAD(x.DESCRICAO, 30) tipo, 'Documento: ' || RPAD(x.DOCUMENTO, 35) documento,\n"
                                       "       'Data: ' || TO_CHAR(x.DATA, 'DD/MM/YYYY') data,\n"
                                       "       'Valor : ' || TO_CHAR(x.VALOR, 'FM999G999G999G990D00') valor,\n"
                                       "       :lista_valor_liquidado LISTA_VALOR_LIQUIDADO\n"
                                       "  FROM (") +
                        ReciboPagamentosFornecedor() + QStringLiteral(") x\n ORDER BY x.DATA"));
}

// Describes in words the settlements made on the day of :Data, from title payments and invoice
// payments alike. The rows are limited to that day, but the count of settlements is not: a title
// paid 100 yesterday and 50 today gives one row for today with qtd_baixas 2, so its text states
// the amount.
QStringList HistoricoPagamento()
{
    // The paying settlements of a title, in both tables (the text of each payment names
    // its amount when the title was paid more than once).
    const QString baixasPagantes = QStringLiteral(
        "(SELECT COUNT(*) FROM NORVA_FIN.PAGAMENTO_TITULO p2 JOIN NORVA_FIN.TIPO_BAIXA b2 ON b2.CODIGO_TIPO_BAIXA = p2.CODIGO_TIPO_BAIXA\n"
        "         WHERE p2.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR AND b2.PAGAR = 1 AND b2.TIPO IN ('B', 'C', 'D'))\n"
        "     + (SELECT COUNT(*) FROM NORVA_FIN.PAGAMENTO_FATURA f2 JOIN NORVA_FIN.TIPO_BAIXA b3 ON b3.CODIGO_TIPO_BAIXA = f2.CODIGO_TIPO_BAIXA\n"
        "         WHERE f2.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR AND b3.PAGAR = 1 AND b3.TIPO IN ('B', 'C', 'D'))");
    // The count above is correlated through the alias t, so each branch that uses it must call the
    // title table t. Its conditions on PAGAR and TIPO repeat those of the two branches and should
    // change with them, or the count would no longer match the kind of rows listed.
    const QString chave = QString::fromLatin1(kReciboTitulosChave0);
    // Both markers are filled in one arg call and each is used in both branches. An invoice
    // payment always states its amount, since FATURA is 1 there, and takes its document and bank
    // from the title instead of a bank movement. Settlement type 29 leaves out the document
    // number. SUM with an empty OVER puts the total of all returned rows on each row: payments of
    // 100 and 50 both carry 150. A payment's own currency, when it has one, decides the symbol
    // before the title's does.
    return ReciboSQLLinhas(
        QStringLiteral(
            "SELECT /*PRG #4044*/ x.Data_Pagamento, x.Data_Baixa, SUM(x.Valor_Liquido) OVER () total_valor_liquido, x.qtd_baixas,\n"
            "       x.TIPO_DESCRICAO || CASE WHEN x.CODIGO_TIPO_BAIXA <> 29 THEN (' Nº ' || x.DOCUMENTO) END\n"
            "         || ' do Banco ' || TO_CHAR(x.CODIGO_BANCO) || ' - ' || x.NOME_BANCO\n"
            "         || CASE WHEN x.FATURA = 1 OR x.qtd_baixas > 1\n"
            "                 THEN (' no valor de ' || x.CIFRA || TO_CHAR(x.Valor_Liquido, 'FM999G999G999G990D00')) END descricao,\n"
            "       x.sequencial_titulo_pagar, 'Título No. ' || x.NUMERO || ': ' numero_titulo, x.observacao\n"
            "  FROM (SELECT p.DATA Data_Pagamento, t.DATA_BAIXA Data_Baixa, p.VALOR_LIQUIDO Valor_Liquido, %1 qtd_baixas,\n"
            "               tb.CODIGO_TIPO_BAIXA, tb.DESCRICAO TIPO_DESCRICAO, mb.DOCUMENTO, cc.CODIGO_BANCO, b.NOME NOME_BANCO, i.CIFRA,\n"
            "               0 FATURA, t.SEQUENCIAL_TITULO_PAGAR, t.NUMERO_TITULO NUMERO, p.OBSERVACAO\n"
            "          FROM NORVA_FIN.PAGAMENTO_TITULO p\n"
            "          JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = p.SEQUENCIAL_TITULO_PAGAR\n"
            "          JOIN NORVA_FIN.TIPO_BAIXA tb ON tb.CODIGO_TIPO_BAIXA = p.CODIGO_TIPO_BAIXA\n"
            "          LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO mb ON mb.SEQUENCIAL_MOVIMENTO_BANCARIO = p.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
            "          LEFT JOIN NORVA_FIN.CONTA_CORRENTE cc ON cc.SEQUENCIAL_CONTA_CORRENTE = mb.SEQUENCIAL_CONTA_CORRENTE\n"
            "          LEFT JOIN NORVA_FIN.BANCO b ON b.CODIGO_BANCO = cc.CODIGO_BANCO\n"
            "          LEFT JOIN NORVA_FIN.INDICE i ON i.CODIGO_INDICE = NVL(p.MOEDA_PAGAMENTO, t.CODIGO_INDICE)\n"
            "         WHERE TRUNC(p.DATA) = TRUNC(:Data) AND t.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
            "           AND t.SEQUENCIAL_TITULO_PAGAR IN (%2) AND tb.PAGAR = 1 AND tb.TIPO IN ('B', 'C', 'D')\n"
            "        UNION ALL\n"
            "        SELECT pf.DATA, t.DATA_BAIXA, pf.VALOR_LIQUIDO, %1,\n"
            "               tb.CODIGO_TIPO_BAIXA, tb.DESCRICAO, t.NUMERO_TITULO, t.CODIGO_BANCO, b.NOME, i.CIFRA,\n"
            "               1, t.SEQUENCIAL_TITULO_PAGAR, t.NUMERO_TITULO, pf.OBSERVACAO\n"
            "          FROM NORVA_FIN.PAGAMENTO_FATURA pf\n"
            "          JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = pf.SEQUENCIAL_TITULO_PAGAR\n"
            "          JOIN NORVA_FIN.TIPO_BAIXA tb ON tb.CODIGO_TIPO_BAIXA = pf.CODIGO_TIPO_BAIXA\n"
            "          LEFT JOIN NORVA_FIN.BANCO b ON b.CODIGO_BANCO = t.CODIGO_BANCO\n"
            "          LEFT JOIN NORVA_FIN.INDICE i ON i.CODIGO_INDICE = t.CODIGO_INDICE\n"
            "         WHERE TRUNC(pf.DATA) = TRUNC(:Data) AND t.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
            "           AND t.SEQUENCIAL_TITULO_PAGAR IN (%2) AND tb.PAGAR = 1 AND tb.TIPO IN ('B', 'C', 'D')) x\n"
            " ORDER BY x.SEQUENCIAL_TITULO_PAGAR, x.Data_Pagamento")
            .arg(baixasPagantes, chave));
}

// Returns one row per title, with no grouping by supplier and no :data parameter; day counts run
// against the database's current date. The inner query y works out each component, and the outer
// one adds them up, because a column alias cannot be used in an expression of the select list that
// defines it.
QStringList ReciboLayoutA()
{
    // The view v supplies the title's amounts and dates, yet the table is joined again as t
    // because ReciboPessoa and ReciboBancoFornecedor write t.CODIGO_CLIENTE into their text.
    // Removing that join would break the statement.
    QStringList s;
    // Daily interest and daily discount mirror each other around the original due date: ten days
    // late at 2.50 a day gives 25 interest and no discount, three days early at 1.00 gives a
    // discount of 3 and no interest, and on the day itself both are 0. TRUNC drops the time of day
    // so that whole days are counted. The due-date line keeps the padded month, so MARÇO is
    // followed by its blanks before " de ".
    s << QStringLiteral("SELECT /*PRG #4043*/ y.*, (y.multa + y.MORA_DIARIA + y.valor_juros) acrescimos,")
      << QStringLiteral("       (y.desconto + y.Abatimento + y.DESCONTO_DIARIO) descontos")
      << QStringLiteral("  FROM (SELECT v.SEQUENCIAL_TITULO_PAGAR, v.VALOR valor, v.NUMERO_TITULO numero_titulo,")
      << QStringLiteral("               CASE WHEN TRUNC(SYSDATE) - TRUNC(v.DATA_VENCIMENTO_ORIGINAL) > 0")
      << QStringLiteral("                    THEN (TRUNC(SYSDATE) - TRUNC(v.DATA_VENCIMENTO_ORIGINAL)) * NVL(v.MORA_DIARIA, 0) ELSE 0 END MORA_DIARIA,")
      << QStringLiteral("               NVL(v.VALOR_JUROS, 0) valor_juros,")
      << QStringLiteral("               CASE WHEN v.VALOR <> NORVA_FIN.VALOR_LIQUIDO_PAGAR(v.SEQUENCIAL_TITULO_PAGAR)")
      << QStringLiteral("                    THEN (TRUNC(NVL(v.DATA_BAIXA, SYSDATE)) - TRUNC(v.DATA_VENCIMENTO)) * NVL(v.MULTA, 0) ELSE 0 END multa,")
      << QStringLiteral("               CASE WHEN v.VALOR <> NORVA_FIN.VALOR_LIQUIDO_PAGAR(v.SEQUENCIAL_TITULO_PAGAR)")
      << QStringLiteral("                    THEN (TRUNC(NVL(v.DATA_BAIXA, SYSDATE)) - TRUNC(v.DATA_VENCIMENTO)) * NVL(v.DESCONTO, 0) ELSE 0 END desconto,")
      << QStringLiteral("               NVL(v.ABATIMENTO, 0) Abatimento,")
      << QStringLiteral("               CASE WHEN TRUNC(v.DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE) > 0")
      << QStringLiteral("                    THEN (TRUNC(v.DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE)) * NVL(v.DESCONTO_DIARIO, 0) ELSE 0 END DESCONTO_DIARIO,")
      << QStringLiteral("               TRUNC(SYSDATE) - TRUNC(v.DATA_VENCIMENTO) dias, v.DATA_VENCIMENTO data_vencimento,")
      << QStringLiteral("               NORVA_FIN.VALOR_LIQUIDO_PAGAR(v.SEQUENCIAL_TITULO_PAGAR) valor_liquido,")
      << ReciboPessoa(QStringLiteral("c.TIPO_PESSOA"), QStringLiteral("f.TIPO_PESSOA"), QStringLiteral("tipo_pessoa,"))
      << ReciboPessoa(QStringLiteral("c.RAZAO_SOCIAL"), QStringLiteral("f.RAZAO_SOCIAL"), QStringLiteral("razao_social,"))
      << ReciboPessoa(QStringLiteral("c.ENDERECO || ' ' || c.NUMERO"), QStringLiteral("f.ENDERECO || ' ' || f.NUMERO"), QStringLiteral("ENDERECO,"))
      << ReciboPessoa(QStringLiteral("c.UF"), QStringLiteral("f.UF"), QStringLiteral("UF,"))
      << ReciboPessoa(QStringLiteral("c.CIDADE"), QStringLiteral("f.CIDADE"), QStringLiteral("CIDADE,"))
      << ReciboPessoa(QStringLiteral("c.CGC"), QStringLiteral("f.CGC"), QStringLiteral("CNPJ,"))
      << ReciboPessoa(QStringLiteral("c.FONE"), QStringLiteral("f.FONE"), QStringLiteral("FONE,"))
      << ReciboBancoFornecedor(15)
      << QStringLiteral("               e.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, e.CIDADE CIDADE_EMPRESA,")
      << QStringLiteral("               UPPER(e.CIDADE) || ', ' || ") + ReciboDataExtenso(QStringLiteral("v.DATA_VENCIMENTO"), true) +
             QStringLiteral(" data_vencimento_desc,")
      << QStringLiteral("               'Recebemos de ' || UPPER(e.RAZAO_SOCIAL) Recebemos_de,")
      << QStringLiteral("               CASE WHEN NVL(t.CODIGO_CLIENTE, 0) <> 0 AND c.TIPO_PESSOA = 'J' THEN NORVA.FORMATA_CNPJ(c.CGC)")
      << QStringLiteral("                    WHEN NVL(t.CODIGO_CLIENTE, 0) <> 0 THEN NORVA.FORMATA_CPF(c.CGC)")
      << QStringLiteral("                    WHEN f.TIPO_PESSOA = 'J' THEN NORVA.FORMATA_CNPJ(f.CGC)")
      << QStringLiteral("                    ELSE NORVA.FORMATA_CPF(f.CGC) END CGC")
      << QStringLiteral("          FROM NORVA_FIN.V_TITULO_PAGAR v")
      << QStringLiteral("          JOIN NORVA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = v.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("          JOIN NORVA_FIS.EMPRESA e ON e.CODIGO_EMPRESA = v.CODIGO_EMPRESA")
      << QStringLiteral("          LEFT JOIN NORVA_MAT.FORNECEDOR f ON f.CODIGO_FORNECEDOR = v.CODIGO_FORNECEDOR")
      << QStringLiteral("          LEFT JOIN NORVA_FIN.CLIENTE c ON c.CODIGO_CLIENTE = v.CODIGO_CLIENTE")
      << QStringLiteral("         WHERE v.SEQUENCIAL_TITULO_PAGAR IN (") + QString::fromLatin1(kReciboTitulosChave0) + QStringLiteral(")) y")
      << QStringLiteral(" ORDER BY y.numero_titulo, y.SEQUENCIAL_TITULO_PAGAR");
    // The sequence number breaks ties, so titles that share a number print in a stable order.
    return s;
}

} // namespace ReciboPagarSQL
