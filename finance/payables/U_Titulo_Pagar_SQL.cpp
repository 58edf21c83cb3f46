// The statements of the payable-title browser: the search of Q_TituloPagar with its
// optional stretches, the write statements of its update object and the small queries
// of the record rules. Every value is a bound parameter.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_p.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace TituloPagarSQL {

// The stored columns of a title, by role, as the record reads them.
const QStringList& ColunasGravadas()
{
    // Each name serves as the selected column, the written column and the bound parameter, so it
    // must match the table exactly. A name added here goes into the select, the insert and the
    // update unless the exclusion lists below hold it back: VALOR is read and written, DATA_BAIXA
    // is only read. The static is built on the first call, and its order sets the column order of
    // the statements.
    static const QStringList c = {
        // key and links
        "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_FORNECEDOR", "CODIGO_CLIENTE",
        "CODIGO_FAVORECIDO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_INDICE", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO",
        "CODIGO_BANCO", "CODIGO_REPRESENTANTE", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_TRIBUTACAO_ENTRADA",
        "SEQUENCIAL_ROMANEIO", "ID_CONTRATO", "ID_CONTRATO_CAMBIO", "ID_ORDEM_VENDA", "ID_CTE_VIAGEM",
        "ID_ADIANTAMENTO_FORNECEDOR", "ID_BOLETIM_OCORRENCIA_DEV", "ID_BOLETIM_OCORRENCIA_GNRE",
        "ID_CONTA_CORRENTE_ENTIDADE", "ID_INTEGRACAO_CONTABIL",
        // document
        "NUMERO_TITULO", "NUMERO_TITULO_BANCO", "DOCUMENTO", "ORIGEM", "OBSERVACAO", "OBSERVACAO_PAGFOR", "JUSTIFICATIVA",
        "FINALIDADE_TITULO", "FINALIDADE_CHEQUE", "NUMERO_RECNO_DATAFLEX", "TITULO_ICMS_FRETE",
        // dates
        "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO", "DATA_BAIXA", "DATA_CRIACAO",
        "DATA_ENVIO", "DATA_INTEGRACAO", "DATA_REDIRECIONAMENTO", "DATA_FECHAMENTO_CAMBIO",
        // amounts
        "VALOR", "VALOR_PAGO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS", "DESCONTO",
        "TIPO_DESCONTO", "DESCONTO_DIARIO", "ABATIMENTO", "DESPESAS", "TAXA_BOLETO", "VALOR_DOCUMENTO", "VALOR_CARTEIRA",
        "VALOR_FECHAMENTO_CAMBIO",
        // payment data
        "MODALIDADE_PAGAMENTO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
        "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA", "TIPO_DOCUMENTO", "FINALIDADE_DOC",
        "INSTRUCAO", "CARTEIRA", "NOSSO_NUMERO", "ANO_NOSSO_NUMERO", "FATOR_VENCIMENTO", "CAMPO_LIVRE",
        "DIGITO_CODIGO_BARRA", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
        "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR", "PEDIDO_CHEQUE",
        // state and users
        "SITUACAO_APROVACAO", "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "CODIGO_USUARIO", "USUARIO_CRIACAO",
        "USUARIO_BAIXA", "USUARIO_REDIRECIONAMENTO", "CODIGO_TIPO_BAIXA", "EXCLUIR_FLUXO_CAIXA", "COMPRA_GADO_APROVADA",
        "PAGAMENTO_ANTECIPADO_LIBERADO"};
    return c;
}

namespace {

// Kept by the database or by other processes: never written by this record.
const QStringList kForaDaInclusao = {
    "DATA_BAIXA", "VALOR_PAGO", "JUSTIFICATIVA", "USUARIO_BAIXA", "CODIGO_TIPO_BAIXA", "NUMERO_RECNO_DATAFLEX",
    "FINALIDADE_CHEQUE", "FINALIDADE_TITULO", "CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "PEDIDO_CHEQUE",
    "ANO_NOSSO_NUMERO", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR", "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO",
    "SITUACAO_APROVACAO", "USUARIO_REDIRECIONAMENTO", "DATA_INTEGRACAO", "DATA_ENVIO", "DATA_CRIACAO",
    "EXCLUIR_FLUXO_CAIXA", "DATA_REDIRECIONAMENTO", "ID_INTEGRACAO_CONTABIL", "TITULO_ICMS_FRETE",
    "PAGAMENTO_ANTECIPADO_LIBERADO"};
// Set once, at insert.
const QStringList kSoNaInclusao = {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_USUARIO", "SEQUENCIAL_NOTA_ENTRADA",
                                   "ID_ADIANTAMENTO_FORNECEDOR", "SEQUENCIAL_ROMANEIO"};
// Stored without time.
const QStringList kDatasSemHora = {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO"};
// A null charge is stored as 0.
const QStringList kEncargosNulosZero = {"MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO",
                                        "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS"};

// The value a write statement stores for a column.
QString ValorGravado(const QString& c, bool inclusao)
{
    // The parameter has the column's own name, so VALOR is written from :VALOR. No column stands
    // in two of the groups tested below, so the order of the tests does not matter.
    const QString p = QLatin1Char(':') + c;
    // TRUNC cuts a date back to midnight, which the due-date comparisons of the search count on; a
    // null date stays null.
    if (kDatasSemHora.contains(c)) return QStringLiteral("TRUNC(%1)").arg(p);
    if (kEncargosNulosZero.contains(c)) return QStringLiteral("NVL(%1,0)").arg(p);
    // Oracle treats an empty string as null, so a blank bank number is also stored as a single
    // point.
    if (c == QLatin1String("NUMERO_TITULO_BANCO")) return QStringLiteral("NVL(%1,'.')").arg(p);
    // Only the insert turns a null document value into 0; an update writes the null as it is.
    if (inclusao && c == QLatin1String("VALOR_DOCUMENTO")) return QStringLiteral("NVL(%1,0)").arg(p);
    // The reverse of the document value: here the update stores 0 for a null, while the insert
    // leaves the column null.
    if (!inclusao && c == QLatin1String("VALOR_FECHAMENTO_CAMBIO")) return QStringLiteral("NVL(%1,0)").arg(p);
    return p;
}


// The aliases a copy of the search's conditions is written on: the title, its species
// and its supplier.
struct TAliasesTitulo {
    // The aliases are pasted into the SQL text as they stand, so they must be the ones declared in
    // the FROM clause that the stretches are appended to.
    const char* titulo;
    const char* especie;
    const char* fornecedor;
};

// The optional stretches on the given aliases: status, user, species, company and
// electronic-payment conditions, then the first `campos` field stretches of the field
// choice, one condition per line (the operator replaces the "=" of that line only).
QStringList Trechos(const TAliasesTitulo& a, size_t campos)
{
    // Each stretch begins with AND, so the result can only follow a WHERE that already holds at
    // least one condition.
    const QString t = QLatin1String(a.titulo);
    QStringList s;
    // All status stretches are written out every time and are not meant to apply together: A asks
    // for a null DATA_BAIXA and D for a filled one, so both at once would find nothing. The
    // comparison with 1500 is true for any real settlement date and fails on null. F is B or D in
    // one condition, since two separate stretches would be joined by AND. B and C split titles at
    // :HOJE, which should carry no time: with 10/03 14:00, a title due on 10/03 would count as
    // overdue.
    s << QStringLiteral("/*CRITERIO-A(I)*/ AND %1.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-B(I)*/ AND %1.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-C(I)*/ AND %1.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-D(I)*/ AND %1.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-U(I)*/ AND %1.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO EU WHERE "
                        "EU.ID_ESPECIE_TITULO = %1.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO) /*CRITERIO-U2(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-E(I)*/ AND %1.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-F(I)*/ AND (%1.DATA_VENCIMENTO >= :HOJE OR %1.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')) "
                        "/*CRITERIO-F(F)*/").arg(t)
      << QStringLiteral("/*CRITERIO-R(I)*/ AND %1.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE "
                        "WHERE IPE.SEQUENCIAL_TITULO_PAGAR = %1.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL) /*CRITERIO-R(F)*/").arg(t);
    // The position in the field choice becomes the stretch number, so a field moved in that list
    // also moves to another marker here.
    const auto& c = CamposPesquisa();
    for (size_t i = 0; i < campos && i < c.size(); ++i) {
        // The field choice names its columns on the main statement's aliases.
        QString coluna = QLatin1String(c[i].coluna);
        // Columns are written as alias, point, name; the part before the point decides which table
        // of the current statement is meant.
        const qsizetype ponto = coluna.indexOf(QLatin1Char('.'));
        const QString alias = coluna.left(ponto);
        // An alias other than T, E or F gives null and the column keeps its text. This is the case
        // of the OV columns, which exist only in the main statement.
        const char* novo = alias == QLatin1String("T") ? a.titulo : alias == QLatin1String("E") ? a.especie
                         : alias == QLatin1String("F") ? a.fornecedor : nullptr;
        // The tail keeps its point: with the aliases of the sub-select, E.CODIGO_ESPECIE becomes
        // ET plus .CODIGO_ESPECIE.
        if (novo) coluna = QLatin1String(novo) + coluna.mid(ponto);
        s << QStringLiteral("/*CRITERIO-%1(I)*/ AND %2 = :%3 /*CRITERIO-%1(F)*/")
                 .arg(QString::number(qulonglong(i)).rightJustified(2, QLatin1Char('0')), coluna, QLatin1String(c[i].parametro));
    }
    return s;
}

// One half of the titles behind which sales orders stand: the title (TP) with its species
// (ET) and supplier (FR), joined to its purchase invoice's export invoices by `ligacao`,
// restricted as the search restricts the titles it lists.
QStringList MetadeOrdensDeVenda(const QString& origens, const QString& ligacao)
{
    // `origens` is either empty or an extra table with its alias and a closing comma, because it
    // is placed between FR and NEI in the FROM list. `ligacao` is the first condition of the WHERE
    // and must tie NEI to the title; without that tie each title would be paired with every
    // invoice row.
    QStringList s;
    // The supplier is joined with (+) so that a title without one keeps its orders, as in the main
    // statement. The two company conditions also repeat those of the main statement.
    s << QStringLiteral("        SELECT TP.SEQUENCIAL_TITULO_PAGAR, INV.ID_ORDEM_VENDA")
      << QStringLiteral("          FROM NORVA_FIN.TITULO_PAGAR TP, NORVA_FIN.ESPECIE_TITULO ET, NORVA_MAT.FORNECEDOR FR,%1").arg(origens)
      << QStringLiteral("               NORVA_MAT.NOTA_ENTRADA_INVOICE NEI, NORVA_VEN.INVOICE INV")
      << QStringLiteral("         WHERE %1").arg(ligacao)
      << QStringLiteral("           AND NEI.ID_INVOICE = INV.ID_INVOICE")
      << QStringLiteral("           AND TP.SEQUENCIAL_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO")
      << QStringLiteral("           AND TP.CODIGO_FORNECEDOR = FR.CODIGO_FORNECEDOR (+)")
      << QStringLiteral("           AND TP.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)")
      << QStringLiteral("           AND TP.CODIGO_EMPRESA_LOCAL IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)");
    // Stretches 00 to 10: the sales-order stretches compare this sub-select's own result.
    s << Trechos({"TP", "ET", "FR"}, 11);
    // The text ends inside the WHERE clause, so the caller may add further AND conditions before
    // closing the half.
    return s;
}

// OV: per title, the sales orders behind it, reached through the export invoices of its
// purchase invoice; a title whose invoice's due dates are kept in VENCIMENTOS_NOTA is
// reached through them, any other through its own invoice. Each text lists the distinct
// values (a reference shared by two orders once), cut to 100 characters.
QStringList OrdensDeVenda()
{
    // The text is built from the inside out: the two halves give pairs of title and order, OVD
    // adds the references and numbers their repeats, and the outer select joins them into one row
    // per title.
    QStringList s;
    // ROW_NUMBER counts the orders of a title that share a reference; DECODE keeps the reference
    // of number 1 and turns the others into null, which LISTAGG leaves out. If orders 501 and 502
    // of a title both carry reference ABC, the texts are "501, 502" and "ABC". The order numbers
    // need no such step, because the UNION has already removed repeated pairs.
    s << QStringLiteral("   SELECT OVD.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral("     SUBSTR(LISTAGG(OVD.ID_ORDEM_VENDA, ', ') WITHIN GROUP (ORDER BY OVD.ID_ORDEM_VENDA), 1, 100) NUMERO_ORDEM_VENDA,")
      << QStringLiteral("     SUBSTR(LISTAGG(DECODE(OVD.N_FRIGORIFICO, 1, OVD.NUMERO_REFERENCIA_FRIGORIFICO), ', ') "
                        "WITHIN GROUP (ORDER BY OVD.NUMERO_REFERENCIA_FRIGORIFICO), 1, 100) NUMERO_REFERENCIA_FRIGORIFICO,")
      << QStringLiteral("     SUBSTR(LISTAGG(DECODE(OVD.N_CLIENTE, 1, OVD.NUMERO_REFERENCIA_CLIENTE), ', ') "
                        "WITHIN GROUP (ORDER BY OVD.NUMERO_REFERENCIA_CLIENTE), 1, 100) NUMERO_REFERENCIA_CLIENTE")
      << QStringLiteral("     FROM (SELECT OVU.SEQUENCIAL_TITULO_PAGAR, O.ID_ORDEM_VENDA, O.NUMERO_REFERENCIA_FRIGORIFICO, O.NUMERO_REFERENCIA_CLIENTE,")
      << QStringLiteral("             ROW_NUMBER() OVER (PARTITION BY OVU.SEQUENCIAL_TITULO_PAGAR, O.NUMERO_REFERENCIA_FRIGORIFICO "
                        "ORDER BY O.ID_ORDEM_VENDA) N_FRIGORIFICO,")
      << QStringLiteral("             ROW_NUMBER() OVER (PARTITION BY OVU.SEQUENCIAL_TITULO_PAGAR, O.NUMERO_REFERENCIA_CLIENTE "
                        "ORDER BY O.ID_ORDEM_VENDA) N_CLIENTE")
      << QStringLiteral("        FROM (");
    // First half, for titles without rows in VENCIMENTOS_NOTA. The NOT EXISTS keeps out the titles
    // that the second half handles, so no title is reached both ways. UNION, unlike UNION ALL,
    // also drops the pairs repeated within a half, as when two export invoices of a title belong
    // to the same order.
    s << MetadeOrdensDeVenda(QString(), QStringLiteral("TP.SEQUENCIAL_NOTA_ENTRADA = NEI.SEQUENCIAL_NOTA_ENTRADA"))
      << QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN "
                        "WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)")
      << QStringLiteral("        UNION");
    // Second half: the purchase invoice is taken from VENCIMENTOS_NOTA and not from the title's
    // own column. The extra table is given with its leading space and closing comma, as the FROM
    // list needs them.
    s << MetadeOrdensDeVenda(QStringLiteral(" NORVA_MAT.VENCIMENTOS_NOTA VN,"),
                             QStringLiteral("VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR "
                                            "AND VN.SEQUENCIAL_NOTA_ENTRADA = NEI.SEQUENCIAL_NOTA_ENTRADA"))
      << QStringLiteral("             ) OVU, NORVA_VEN.ORDEM_VENDA O")
      << QStringLiteral("       WHERE OVU.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) OVD")
      << QStringLiteral("    GROUP BY OVD.SEQUENCIAL_TITULO_PAGAR");
    // The grouping leaves at most one row per title, so joining OV to the search cannot repeat a
    // title in the browser.
    return s;
}
} // namespace

// Takes the stored columns in their order and leaves out those the record never writes. A new list
// is built on each call, always in the same order, which the insert depends on. The exclusion
// lists are namespace constants, so this must not be called while another source file's static
// objects are still being initialised.
QStringList ColunasInclusao()
{
    QStringList c;
    // The comparison is exact and case-sensitive: a name misspelt in the exclusion list excludes
    // nothing, and its column would be written.
    for (const QString& n : ColunasGravadas())
        if (!kForaDaInclusao.contains(n)) c << n;
    return c;
}

// Starts from the insert's columns, so whatever the insert leaves out is also left out of the
// update. VALOR is in both, CODIGO_USUARIO only in the insert, DATA_CRIACAO in neither.
QStringList ColunasAlteracao()
{
    QStringList c;
    for (const QString& n : ColunasInclusao())
        if (!kSoNaInclusao.contains(n)) c << n;
    return c;
}

// Builds the insert with columns and values matched by position; both come from the same column
// list, so they cannot drift apart. The key is one of the bound values and nothing is returned by
// the statement, so the key must be known before the insert runs.
QStringList Inclusao()
{
    QStringList valores;
    // The flag selects the insert's rules for null values, which differ from the update's for
    // VALOR_DOCUMENTO and VALOR_FECHAMENTO_CAMBIO.
    for (const QString& c : ColunasInclusao()) valores << ValorGravado(c, true);
    return {QStringLiteral("insert /*PRG #4043*/ into NORVA_FIN.TITULO_PAGAR"),
            QStringLiteral("  (") + ColunasInclusao().join(QStringLiteral(", ")) + QLatin1Char(')'),
            QStringLiteral("values"), QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

// Sets all updatable columns on each update, whether they changed or not. The parameters must
// therefore hold the full record: one left null overwrites the stored value with null, or with the
// replacement that ValorGravado gives.
QStringList Alteracao()
{
    QStringList sets;
    for (const QString& c : ColunasAlteracao()) sets << c + QStringLiteral(" = ") + ValorGravado(c, false);
    // The assignments are joined with line breaks inside a single list entry, so one entry of this
    // list holds many lines of SQL. The row is found by the key as it was read, through the OLD_
    // parameter; no other old value is compared.
    return {QStringLiteral("update /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR"), QStringLiteral("set"),
            QStringLiteral("  ") + sets.join(QStringLiteral(",\n  ")),
            QStringLiteral("where SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

// Deletes by the old key alone, bound under the same parameter name as in the update, so both
// statements identify the row in the same way.
QStringList Exclusao()
{
    return {QStringLiteral("delete /*PRG #4043*/ from NORVA_FIN.TITULO_PAGAR"),
            QStringLiteral("where SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

// The search. The conditions of a stretch are written between its markers; the status,
// company, user and key stretches and the field stretches 00 to 13 are switched by the
// search before every opening.
QStringList Pesquisa()
{
    // The stored columns keep their own names in the result, so the write statements' parameters
    // can be matched to them by name. A computed column added further down needs an alias that
    // none of them uses.
    QStringList select;
    for (const QString& c : ColunasGravadas()) select << QStringLiteral("T.") + c;
    QStringList s;
    // The comma after the last stored column is needed because the computed columns follow
    // directly.
    s << QStringLiteral("SELECT /*PRG #4043*/ ") + select.join(QStringLiteral(", ")) + QLatin1Char(',');
    // A title in another currency is valued at the day's rate; one of an exchange contract
    // (origin 'T') at the contract's rate when it has one.
    const QString nacional = QStringLiteral("(SELECT C.MOEDA_NACIONAL FROM NORVA.CONFIG_NORVA C)");
    // A null rate counts as 1, so a title whose index has no value for the day keeps its amount
    // and the products and quotients below do not turn null.
    const QString taxa = QStringLiteral("NVL(NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 1)");
    // MAX returns one row even when the title has no contract, giving null, and NVL then falls
    // back to the day's rate. It also reduces several contracts to one figure: rates 5.10 and 5.20
    // give 5.20. A plain select would fail on more than one row.
    const QString cambio = QStringLiteral("DECODE(T.ORIGEM, 'T', NVL((SELECT MAX(CC.VALOR_CAMBIO) FROM NORVA_FIN.CONTRATO_CAMBIO CC "
                                          "WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), %1), %1)").arg(taxa);
    const QString atualizado = QStringLiteral("NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)");
    // The title's value less what was settled up to :HOJE, with the settled part rounded to two
    // places. The expressions below multiply it by the rate, so it is treated as an amount in the
    // title's own index.
    const QString emAberto = QStringLiteral("(T.VALOR - ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, "
                                            "T.CODIGO_INDICE), 2))");
    // For a foreign title of 1,000 with 400 settled and a rate of 5, VALOR_TITULO is 5,000,
    // VALOR_ATUALIZADO 3,000 and VALOR_ATUALIZADO_DOLAR 600. Only VALOR_TITULO and VALOR_CAMBIO
    // use the contract's rate; the others use the day's. Related tables are read in sub-selects
    // that give one value each, so a title with many approvals or payments stays one row. In the
    // payment texts, a payment without a bank movement counts as bank 0: alone it shows "0",
    // beside one from another bank "DIVERSOS"; no payment at all gives null.
    s << QStringLiteral("  DECODE(T.CODIGO_INDICE, %1, T.VALOR, T.VALOR * %2) VALOR_TITULO,").arg(nacional, cambio)
      << QStringLiteral("  %1 VALOR_CAMBIO,").arg(cambio)
      << QStringLiteral("  %1 COTACAO_HOJE,").arg(taxa)
      << QStringLiteral("  TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(%1, 'FM9990D000') COTACAO_DIA,").arg(taxa)
      << QStringLiteral("  %1 VALOR_LIQUIDO,").arg(atualizado)
      << QStringLiteral("  DECODE(T.CODIGO_INDICE, %1, %2, %3 * %4) VALOR_ATUALIZADO,").arg(nacional, atualizado, emAberto, taxa)
      << QStringLiteral("  DECODE(T.CODIGO_INDICE, %1, %2 / %3, %4) VALOR_ATUALIZADO_DOLAR,").arg(nacional, atualizado, taxa, emAberto)
      << QStringLiteral("  ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2) "
                        "VALOR_LIQUIDO_DOLAR,")
      << QStringLiteral("  NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,")
      << QStringLiteral("  T.VALOR VALOR_TOTAL,")
      << QStringLiteral("  E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,")
      << QStringLiteral("  F.RAZAO_SOCIAL FAVORECIDO,")
      << QStringLiteral("  I.CIFRA, I.MASCARA, I.DESCRICAO DESCRICAO_INDICE,")
      << QStringLiteral("  DECODE(T.CODIGO_CLIENTE, NULL, F.CGC, L.CGC) CGC_FORNECEDOR,")
      << QStringLiteral("  DECODE(T.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, L.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,")
      << QStringLiteral("  DECODE(T.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, L.TIPO_PESSOA) TIPO_PESSOA_FORNECEDOR,")
      << QStringLiteral("  DECODE(T.CODIGO_CLIENTE, NULL, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,")
      << QStringLiteral("  F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,")
      << QStringLiteral("  F.CONTA_CORRENTE CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,")
      << QStringLiteral("  F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,")
      << QStringLiteral("  FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,")
      << QStringLiteral("  P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,")
      << QStringLiteral("  B.NOME NOME_BANCO,")
      << QStringLiteral("  DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,")
      << QStringLiteral("  (SELECT COUNT(1) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,")
      << QStringLiteral("  (SELECT COUNT(1) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO,")
      << QStringLiteral("  DECODE(T.DATA_BAIXA, NULL, (SELECT DECODE(COUNT(1), 0, 0, 1) FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE "
                        "WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL), 0) RETORNO,")
      << QStringLiteral("  TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,")
      << QStringLiteral("  DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,")
      << QStringLiteral("  (SELECT DECODE(COUNT(DISTINCT M.DESCRICAO_MODALIDADE), 1, MAX(M.DESCRICAO_MODALIDADE), 0, NULL, 'DIVERSAS') "
                        "FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) "
                        "DESCRICAO_MODALIDADE_PAGAMENTO,")
      << QStringLiteral("  (SELECT COUNT(1) FROM NORVA_FIN.CONTRATO_CAMBIO CC WHERE CC.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,")
      << QStringLiteral("  OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,")
      // The latest endorsement and approval.
      << QStringLiteral("  (SELECT MAX(A.USUARIO) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                        "AND A.TIPO = 'V' AND A.DATA = (SELECT MAX(A2.DATA) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A2 "
                        "WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = 'V')) USUARIO_VISTO,")
      << QStringLiteral("  (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A "
                        "WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') DATA_VISTO,")
      << QStringLiteral("  (SELECT MAX(A.USUARIO) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                        "AND A.TIPO = 'A' AND A.DATA = (SELECT MAX(A2.DATA) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A2 "
                        "WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = 'A')) USUARIO_APROVACAO,")
      << QStringLiteral("  (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A "
                        "WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') DATA_APROVACAO,")
      // The payments: their bank, branch, account and document, "DIVERSOS" / "DIVERSAS" when they differ.
      << QStringLiteral("  (SELECT DECODE(COUNT(DISTINCT NVL(CC.CODIGO_BANCO, 0)), 0, NULL, 1, TO_CHAR(MAX(NVL(CC.CODIGO_BANCO, 0))), 'DIVERSOS') "
                        "FROM NORVA_FIN.PAGAMENTO_TITULO PT, NORVA_FIN.MOVIMENTO_BANCARIO MB, NORVA_FIN.CONTA_CORRENTE CC "
                        "WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PT.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+) "
                        "AND MB.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE (+)) CODIGO_BANCO_PAGAMENTO,")
      << QStringLiteral("  (SELECT DECODE(COUNT(DISTINCT NVL(CC.CODIGO_AGENCIA, '0')), 0, NULL, 1, MAX(NVL(CC.CODIGO_AGENCIA, '0')), 'DIVERSAS') "
                        "FROM NORVA_FIN.PAGAMENTO_TITULO PT, NORVA_FIN.MOVIMENTO_BANCARIO MB, NORVA_FIN.CONTA_CORRENTE CC "
                        "WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PT.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+) "
                        "AND MB.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE (+)) CODIGO_AGENCIA_PAGAMENTO,")
      << QStringLiteral("  (SELECT DECODE(COUNT(DISTINCT NVL(CC.NUMERO_CONTA, '0')), 0, NULL, 1, MAX(NVL(CC.NUMERO_CONTA, '0')), 'DIVERSAS') "
                        "FROM NORVA_FIN.PAGAMENTO_TITULO PT, NORVA_FIN.MOVIMENTO_BANCARIO MB, NORVA_FIN.CONTA_CORRENTE CC "
                        "WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PT.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+) "
                        "AND MB.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE (+)) NUMERO_CONTA_PAGAMENTO,")
      << QStringLiteral("  (SELECT DECODE(COUNT(DISTINCT MB.CODIGO_ESPECIE_MOVIMENTO || MB.DOCUMENTO), 0, NULL, 1, '(' || MAX(MB.CODIGO_ESPECIE_MOVIMENTO) || ') ' || "
                        "MAX(MB.DOCUMENTO), 'DIVERSOS') FROM NORVA_FIN.PAGAMENTO_TITULO PT, NORVA_FIN.MOVIMENTO_BANCARIO MB "
                        "WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR "
                        "AND PT.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+)) DOCUMENTO_PAGAMENTO,")
      // The favoured party of the title's entity account, else the account's favoured supplier;
      // the account holds no document of its own.
      << QStringLiteral("  F_FAV_CCE.CGC CGC_FAVORECIDO,")
      << QStringLiteral("  NVL(CCE.CODIGO_BANCO, FAVORECIDO.CODIGO_BANCO) || '-' || NVL(BFAV_CCE.NOME, BFAV.NOME) BANCO_FAV,")
      << QStringLiteral("  NVL(CCE.AGENCIA, FAVORECIDO.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, FAVORECIDO.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,")
      << QStringLiteral("  NVL(CCE.CONTA, FAVORECIDO.CONTA_CORRENTE) || '-' || NVL(CCE.DIGITO_CONTA, FAVORECIDO.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,")
      << QStringLiteral("  NVL(CCE.TIPO_PESSOA_FAVORECIDO, F_FAV_CCE.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE, NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE,")
      << QStringLiteral("  NVL(CCE.CONTA, F_FAV_CCE.CONTA_CORRENTE) CONTA_FAVORECIDO_CCE, NVL(CCE.DIGITO_CONTA, F_FAV_CCE.DIGITO_CONTA_CORRENTE) DIGITO_CONTA_FAVORECIDO_CCE,")
      << QStringLiteral("  NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE, NVL(CCE.DIGITO_AGENCIA, F_FAV_CCE.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE,")
      // The search parameters, echoed.
      << QStringLiteral("  :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE, "
                        ":USUARIO USUARIO, :EMPRESA P_EMPRESA, :RETORNO_PAGFOR P_RETORNO_PAGFOR,")
      << QStringLiteral("  :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE, :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO, "
                        ":FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA, :DATA_EMISSAO P_DATA_EMISSAO, "
                        ":DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR, "
                        ":NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA, :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REF_FRIGORIFICO, "
                        ":NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE")
      << QStringLiteral("FROM NORVA_FIN.TITULO_PAGAR T, NORVA_FIN.INDICE I, NORVA_FIN.ESPECIE_TITULO E, NORVA_FIN.BANCO B,")
      << QStringLiteral("  NORVA_MAT.FORNECEDOR F, NORVA_MAT.FORNECEDOR FAVORECIDO, NORVA_FIN.CLIENTE L,")
      << QStringLiteral("  NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, NORVA_MAT.FORNECEDOR F_FAV_CCE, NORVA_FIN.BANCO BFAV, NORVA_FIN.BANCO BFAV_CCE,")
      << QStringLiteral("  NORVA_FIS.EMPRESA P, NORVA_FIS.EMPRESA LOCAL,")
      << QStringLiteral("  (");
    // The sub-select carries its own copies of the stretches, one per half, so with the main
    // statement each status stretch and each of 00 to 10 appears three times, and 11 to 13 once.
    // All copies have to be switched together: a stretch left on only in here would list titles
    // with empty sales-order columns.
    s << OrdensDeVenda();
    // A title is listed only if its index, its species and both its companies exist and both
    // companies are permitted. The other tables are joined with (+), so a missing supplier,
    // client, bank or sales order leaves the columns empty and keeps the title. F_FAV_CCE and
    // BFAV_CCE hang on CCE, which may itself be absent; without their own (+) every title without
    // an entity account would drop out.
    s << QStringLiteral("  ) OV")
      << QStringLiteral("WHERE T.CODIGO_INDICE = I.CODIGO_INDICE")
      << QStringLiteral("  AND T.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO")
      << QStringLiteral("  AND T.CODIGO_BANCO = B.CODIGO_BANCO (+)")
      << QStringLiteral("  AND T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)")
      << QStringLiteral("  AND T.CODIGO_FAVORECIDO = FAVORECIDO.CODIGO_FORNECEDOR (+)")
      << QStringLiteral("  AND T.CODIGO_CLIENTE = L.CODIGO_CLIENTE (+)")
      << QStringLiteral("  AND T.SEQUENCIAL_TITULO_PAGAR = OV.SEQUENCIAL_TITULO_PAGAR (+)")
      << QStringLiteral("  AND T.ID_CONTA_CORRENTE_ENTIDADE = CCE.ID_CONTA_CORRENTE_ENTIDADE (+)")
      << QStringLiteral("  AND CCE.ID_ENTIDADE_FAVORECIDO = F_FAV_CCE.ID_ENTIDADE (+)")
      << QStringLiteral("  AND FAVORECIDO.CODIGO_BANCO = BFAV.CODIGO_BANCO (+)")
      << QStringLiteral("  AND CCE.CODIGO_BANCO = BFAV_CCE.CODIGO_BANCO (+)")
      << QStringLiteral("  AND T.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
      << QStringLiteral("  AND T.CODIGO_EMPRESA_LOCAL = LOCAL.CODIGO_EMPRESA")
      << QStringLiteral("  AND T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)")
      << QStringLiteral("  AND LOCAL.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)");
    // Here the aliases are those the field choice is written in, so the columns stay unchanged,
    // and all fields are taken because OV is visible at this level. The stretches must stay behind
    // the last join condition and before the ORDER BY.
    s << Trechos({"T", "E", "F"}, CamposPesquisa().size());
    // The key as second sort column gives titles due on the same day a fixed order, so reopening
    // the search does not shuffle them.
    s << QStringLiteral("/* Clausula ORDER BY */")
      << QStringLiteral("ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    return s;
}

// The single source for the field stretches: Trechos takes the column, the parameter and the
// stretch number from here, for the main statement and for the sub-select alike.
const std::vector<TCampoPesquisaTitulo>& CamposPesquisa()
{
    // The order matters. The first eleven entries, 00 to 10, use T, E or F and are also applied
    // inside the sub-select; the three OV fields must stay behind them, since OV does not exist
    // there. A new T, E or F field goes before them, and the 11 in MetadeOrdensDeVenda and the
    // stretch numbers move with it. The OV fields are compared with the joined text, such as "501,
    // 502", not with one order. The key's parameter is CHAVE, not the column name.
    static const std::vector<TCampoPesquisaTitulo> c = {
        {"Numero_Titulo", "T.NUMERO_TITULO", "NUMERO_TITULO", TTipoValorPesquisa::Texto},
        {"Sequencial_Titulo_Pagar", "T.SEQUENCIAL_TITULO_PAGAR", "CHAVE", TTipoValorPesquisa::Numero},
        {"Codigo_Especie", "E.CODIGO_ESPECIE", "CODIGO_ESPECIE", TTipoValorPesquisa::Texto},
        {"Numero_Titulo_Banco", "T.NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", TTipoValorPesquisa::Texto},
        {"Favorecido", "F.RAZAO_SOCIAL", "FAVORECIDO", TTipoValorPesquisa::Texto},
        {"Nome_Fantasia_Fornecedor", "F.NOME_FANTASIA", "NOME_FANTASIA", TTipoValorPesquisa::Texto},
        {"Data_Emissao", "T.DATA_EMISSAO", "DATA_EMISSAO", TTipoValorPesquisa::Data},
        {"Data_Vencimento", "T.DATA_VENCIMENTO", "DATA_VENCIMENTO", TTipoValorPesquisa::Data},
        {"Data_Baixa", "T.DATA_BAIXA", "DATA_BAIXA", TTipoValorPesquisa::Data},
        {"Valor", "T.VALOR", "VALOR", TTipoValorPesquisa::Numero},
        {"Código Fornecedor", "T.CODIGO_FORNECEDOR", "CODIGO_FORNECEDOR", TTipoValorPesquisa::Texto},
        {"No. Ordem Venda", "OV.NUMERO_ORDEM_VENDA", "NUMERO_ORDEM_VENDA", TTipoValorPesquisa::Texto},
        {"No. Referência Frigorifico", "OV.NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_FRIGORIFICO", TTipoValorPesquisa::Texto},
        {"No. Referência Cliente", "OV.NUMERO_REFERENCIA_CLIENTE", "NUMERO_REFERENCIA_CLIENTE", TTipoValorPesquisa::Texto}};
    return c;
}

} // namespace TituloPagarSQL

// Runs a query and gives back the first column of its first row; further rows and columns are
// ignored. It suits the record rules, which need a single answer such as a count or one stored
// value.
Variant TituloPagarSQL::PrimeiroValor(const QString& sql, TValoresConsulta valores)
{
    // Only the values the statement names are bound: one list serves statements that
    // name some of them.
    auto q = Prepara(sql);
    // The list may hold more names than the statement uses, but not fewer: a parameter of the
    // statement that is missing from the list gets no value here.
    for (const auto& [nome, valor] : valores)
        if (q->HasParam(QLatin1String(nome))) q->ParamByName(QLatin1String(nome)).Value(valor);
    q->Open();
    // The empty check comes first because without a row there is no field value to read; a query
    // that finds nothing answers Null and not an error, so callers have to expect it.
    return q->IsEmpty() ? Variant(Null) : q->Fields[0].Value();
}
