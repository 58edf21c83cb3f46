// The statements of the referenced-documents dialog. Every value they filter by is bound.
#include "purchases/invoices/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

namespace DocumentosReferenciadosSQL {

// The list is built from DUAL, so a new model needs a row here. The key in the first column is not
// the code printed in the text: key 5 shows '55 - Nota Fiscal Eletrônica' and key 6 shows '01 -
// Nota Fiscal Modelo 1'. Code that compares the chosen model must use the key. The first SELECT
// names the columns for the whole union.
QString ModelosDocumentoFiscal()
{
    return QString::fromUtf8("SELECT 1 MODELO_DOCUMENTO_FISCAL, '1B - Nota Fiscal Avulsa' DESCRICAO_DOCUMENTO_FISCAL FROM DUAL\n"
                             "UNION ALL SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL\n"
                             "UNION ALL SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL\n"
                             "UNION ALL SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL\n"
                             "UNION ALL SELECT 7, 'GTA - Guia Trânsito Animal' FROM DUAL");
}

// Customers and suppliers that have purchase invoices.
QString PesquisaCnpj()
{
    // UNION rather than UNION ALL: a partner registered as both customer and supplier with the
    // same name, CNPJ and code is listed once, and one with two different codes is listed twice.
    // The quoted captions of the first SELECT apply to both halves.
    return QString::fromUtf8("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\", C.CODIGO_CLIENTE \"Código\"\n"
                             "  FROM NORVA_FIN.CLIENTE C\n"
                             " WHERE EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)\n"
                             "UNION\n"
                             "SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR\n"
                             "  FROM NORVA_MAT.FORNECEDOR F\n"
                             " WHERE EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)");
}

// One :cgc value serves both halves. UNION ALL keeps duplicates, so a CNPJ registered as customer
// and as supplier gives two rows, and an unknown one gives none.
QString RazaoSocialCnpj()
{
    return QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_FIN.CLIENTE WHERE CGC = :cgc\n"
                          "UNION ALL\n"
                          "SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CGC = :cgc");
}

// Purchase invoices of customers and suppliers of the CNPJ (none: of anyone), neither
// cancelled nor refused, other than the invoice edited and not yet related to it.
QString NotasEntrada(bool porNumero)
{
    // A null :cgc makes the partner condition true for every row, which is how the search runs
    // without a partner. A null :sequencial_nota_entrada has the opposite effect: the <>
    // comparison is then never true and no invoice is returned. The statement ends inside its
    // WHERE, without an ORDER BY, so that the number condition can be appended; :nota_entrada
    // exists only when porNumero is true and must not be bound otherwise.
    return QString::fromUtf8("SELECT N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\", N.ESPECIE \"Espécie\",\n"
                             "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Fornecedor/Cliente\", N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\",\n"
                             "       N.DATA_ENTRADA \"Data\"\n"
                             "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
                             "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                             "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                             " WHERE N.SITUACAO NOT IN ('R', 'C')\n"
                             "   AND N.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada\n"
                             "   AND (:cgc IS NULL OR F.CGC = :cgc OR C.CGC = :cgc)\n"
                             "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                             "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                             "                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)") +
           (porNumero ? QStringLiteral("\n   AND N.NOTA_ENTRADA = :nota_entrada") : QString());
}

// Reads one invoice by its key, without the status and already-related conditions of NotasEntrada.
// The outer joins keep the row when the invoice has no supplier, no customer or no electronic
// invoice; CHAVE_ACESSO is then null in the last case. When both partners are present, NVL takes
// the supplier's CNPJ and name.
QString NotaEntradaPorChave()
{
    return QStringLiteral("SELECT NVL(F.CGC, C.CGC) CGC, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE,\n"
                          "       NF.CHAVE_ACESSO, N.DATA_ENTRADA\n"
                          "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
                          "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                          "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                          "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :chave");
}

namespace {
// The load lists the supplier carried, and those holding an outgoing invoice to a customer that is
// the supplier's entity or has the supplier's code.
const char* const kRomaneiosDoFornecedor =
    "(R.SEQUENCIAL_TRANSPORTADORA IN (SELECT T.SEQUENCIAL_TRANSPORTADORA\n"
    "                                   FROM NORVA_VEN.TRANSPORTADORA T, NORVA_MAT.FORNECEDOR F\n"
    "                                  WHERE T.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :codigo_fornecedor)\n"
    "      OR R.SEQUENCIAL_ROMANEIO IN (SELECT S2.SEQUENCIAL_ROMANEIO\n"
    "                                     FROM NORVA_MAT.NOTA_SAIDA S2, NORVA_FIN.CLIENTE C2, NORVA_MAT.FORNECEDOR F2\n"
    "                                    WHERE C2.CODIGO_CLIENTE = S2.CODIGO_CLIENTE AND F2.CODIGO_FORNECEDOR = :codigo_fornecedor\n"
    "                                      AND (C2.ID_ENTIDADE = F2.ID_ENTIDADE OR C2.CODIGO_CLIENTE = F2.CODIGO_FORNECEDOR)))";
} // namespace

// With umRomaneio the statement checks one load list and needs :romaneio besides
// :codigo_fornecedor; a list that is not the supplier's gives no row. Without it, it lists all of
// them, newest first.
QString Romaneios(bool umRomaneio)
{
    // The shared condition refers to the load list as R, so the alias must stay. Its outer
    // parentheses hold the OR together; without them the appended load list number would restrict
    // only the second half.
    return QString::fromUtf8("SELECT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", R.PLACA_VEICULO || ' / ' || R.UF_PLACA \"Placa / U.F.\"\n"
                             "  FROM NORVA_VEN.ROMANEIO R\n"
                             " WHERE ") +
           QLatin1String(kRomaneiosDoFornecedor) +
           (umRomaneio ? QStringLiteral("\n   AND R.SEQUENCIAL_ROMANEIO = :romaneio") : QStringLiteral("\n ORDER BY R.DATA DESC, R.SEQUENCIAL_ROMANEIO DESC"));
}

// The two arguments decide which parameters exist. comRomaneio gives :romaneio, otherwise
// :codigo_fornecedor; filtro adds :sequencial_nota_entrada for 0, :chave for 1 and :numero for
// anything else. NotasSaida(true, 2) therefore takes :romaneio and :numero: with load list 10 and
// a list 11 whose master is 10, an invoice on either list is found by its number.
QString NotasSaida(bool comRomaneio, int filtro)
{
    // The look-up has captions for its grid, while the other two forms return plain column names
    // and the access key to fill the row from. Code reading the result must use the names of the
    // form it asked for.
    QString sql = filtro == 0 ? QString::fromUtf8("SELECT S.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\", S.SEQUENCIAL_ROMANEIO \"Romaneio\",\n"
                                                  "       S.SERIE \"Série\", S.ESPECIE \"Espécie\", S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n")
                              : QStringLiteral("SELECT C.RAZAO_SOCIAL, S.NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.SERIE, S.ESPECIE, NF.CHAVE_ACESSO, S.SEQUENCIAL_NOTA_SAIDA\n");
    // An invoice without a matching customer is left out by the inner join, but one without an
    // electronic invoice stays and has a null access key.
    sql += QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA S\n"
                          "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
                          "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
                          " WHERE ");
    // Each branch is one parenthesised OR, because the conditions added below with AND must hold
    // for both of its sides. The master is followed one level only: lists directly under :romaneio
    // count, lists under those do not. In the second branch the subquery has to call its table R
    // for the shared condition, and the aliases C3 and F3 stay apart from those used around them.
    if (comRomaneio)
        sql += QStringLiteral("(S.SEQUENCIAL_ROMANEIO = :romaneio\n"
                              "       OR S.SEQUENCIAL_ROMANEIO IN (SELECT RM.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO RM\n"
                              "                                     WHERE RM.SEQUENCIAL_ROMANEIO_MESTRE = :romaneio))");
    else
        sql += QStringLiteral("(S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R WHERE ") + QLatin1String(kRomaneiosDoFornecedor) +
               QStringLiteral(")\n"
                              "       OR S.CODIGO_CLIENTE IN (SELECT C3.CODIGO_CLIENTE FROM NORVA_FIN.CLIENTE C3, NORVA_MAT.FORNECEDOR F3\n"
                              "                                WHERE F3.CODIGO_FORNECEDOR = :codigo_fornecedor\n"
                              "                                  AND (C3.ID_ENTIDADE = F3.ID_ENTIDADE OR C3.CODIGO_CLIENTE = F3.CODIGO_FORNECEDOR)))");
    // Only the look-up leaves out cancelled, refused and already related invoices, so a row that
    // already holds an invoice can still be read again by key or number. The number is not
    // combined with a series, so filtro 2 can return several rows.
    if (filtro == 0)
        sql += QStringLiteral("\n   AND S.SITUACAO NOT IN ('R', 'C')\n"
                              "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                              "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                              "                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)");
    else if (filtro == 1)
        sql += QStringLiteral("\n   AND S.SEQUENCIAL_NOTA_SAIDA = :chave");
    else
        sql += QStringLiteral("\n   AND S.NOTA_SAIDA = :numero");
    // No form has an ORDER BY, so the row order is undefined.
    return sql;
}

// The added row with code 0 is the value NotasProdutor takes as "any supplier"; the two must
// change together. ORDER BY 1 sorts the union by code, which puts that row ahead of suppliers with
// positive codes.
QString PesquisaFornecedores()
{
    return QString::fromUtf8("SELECT 0 \"Código\", '<Todos>' \"Razão Social\", ' ' \"Fantasia\" FROM DUAL\n"
                             "UNION\n"
                             "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.NOME_FANTASIA FROM NORVA_MAT.FORNECEDOR F\n"
                             " ORDER BY 1");
}

// Producer invoices of cattle orders whose freight is the buyer's ('C') and that were received,
// of any supplier (0) or of the supplier's entity, not yet related to the invoice.
QString NotasProdutor(bool comRecebimento)
{
    // The reception is tested with EXISTS, not joined, so an invoice whose order has two
    // receptions appears once. The optional :recebimento condition goes in before the closing
    // parenthesis and thus narrows the reception, not the invoice. For any supplier, :fornecedor
    // must be 0: with null neither side of the OR is true and the list is empty.
    return QString::fromUtf8("SELECT P.ID_NOTA_FISCAL_PRODUTOR \"Código\", P.NUMERO_NOTA_FISCAL_PRODUTOR \"Número\", P.DATA_EMISSAO \"Data\",\n"
                             "       P.ESPECIE \"Espécie\"\n"
                             "  FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR P\n"
                             "  JOIN NORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO\n"
                             " WHERE O.TIPO_FRETE = 'C'\n"
                             "   AND EXISTS (SELECT 1 FROM NORVA_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO") +
           (comRecebimento ? QStringLiteral(" AND R.ID_RECEBIMENTO_GADO = :recebimento") : QString()) +
           QStringLiteral(")\n"
                          "   AND (:fornecedor = 0 OR P.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
                          "                                              WHERE F.CODIGO_FORNECEDOR = :fornecedor))\n"
                          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                          "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                          "                      AND D.ID_NOTA_FISCAL_PRODUTOR = P.ID_NOTA_FISCAL_PRODUTOR)\n"
                          " ORDER BY P.DATA_EMISSAO DESC");
}

// Invoice and reception meet only through the cattle order, so the result has one row per
// reception of that order, lowest ID_RECEBIMENTO_GADO first. An order with receptions 7 and 9
// gives two rows with the same invoice data, and a reader of the first row gets 7. Without a
// reception there is still one row, with a null reception and freight 0.
QString NotaProdutor()
{
    return QStringLiteral("SELECT P.ID_NOTA_FISCAL_PRODUTOR, P.NUMERO_NOTA_FISCAL_PRODUTOR, P.DATA_EMISSAO, P.SERIE, P.VALOR_TOTAL,\n"
                          "       R.ID_RECEBIMENTO_GADO, NVL(R.VALOR_FRETE, 0) VALOR_FRETE\n"
                          "  FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR P\n"
                          "  LEFT JOIN NORVA_PEC.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO\n"
                          " WHERE P.ID_NOTA_FISCAL_PRODUTOR = :id\n"
                          " ORDER BY R.ID_RECEBIMENTO_GADO");
}

// The counterpart of NotasProdutor, from the reception's side: same freight condition, and :nota
// exists only when comNota is true. It filters neither by supplier nor by documents already
// related.
QString Recebimentos(bool comNota)
{
    return QString::fromUtf8("SELECT R.ID_RECEBIMENTO_GADO \"Código\", R.DATA_EMISSAO \"Data Emissão\", R.VALOR_FRETE \"Valor\"\n"
                             "  FROM NORVA_PEC.RECEBIMENTO_GADO R\n"
                             "  JOIN NORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO\n"
                             " WHERE O.TIPO_FRETE = 'C'\n"
                             "   AND EXISTS (SELECT 1 FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO") +
           (comNota ? QStringLiteral(" AND P.ID_NOTA_FISCAL_PRODUTOR = :nota") : QString()) + QStringLiteral(")\n ORDER BY R.DATA_EMISSAO DESC");
}

// Unlike NotaProdutor, this leaves a null freight as null, and an unknown reception gives no row.
QString FreteRecebimento() { return QStringLiteral("SELECT VALOR_FRETE FROM NORVA_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = :recebimento"); }

// Entities of entity type 5 (livestock farmers).
QString Pecuaristas()
{
    // The 5 is compared with CODIGO_TIPO_ENTIDADE, not with the type's ID. The IN subquery keeps
    // an entity with several relationships on one row. Pecuarista builds on this text: its first
    // column must stay exactly as written and the statement must end inside its WHERE.
    return QStringLiteral("SELECT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ \"CPF/CNPJ\"\n"
                          "  FROM NORVA_VEN.ENTIDADE E\n"
                          " WHERE E.ID_ENTIDADE IN (SELECT RE.ID_ENTIDADE FROM NORVA_VEN.RELACIONAMENTO_ENTIDADE RE, NORVA_VEN.TIPO_ENTIDADE TE\n"
                          "                          WHERE TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE AND TE.CODIGO_TIPO_ENTIDADE = 5)");
}

// Swaps the captioned first column for ID_ENTIDADE and CODIGO_ENTIDADE, then adds the code
// condition. If the searched text no longer matched, replace would change nothing and ID_ENTIDADE,
// the value the property statements filter by, would be absent from the result.
QString Pecuarista() { return Pecuaristas().replace(QStringLiteral("SELECT E.CODIGO_ENTIDADE \"Entidade\""), QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE")) + QStringLiteral("\n   AND E.CODIGO_ENTIDADE = :codigo"); }

// Nothing limits the result to one row; the first property is simply the first row, the one with
// the lowest ID.
QString PrimeiraPropriedade()
{
    return QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL, P.DESCRICAO FROM NORVA_PEC.PROPRIEDADE_RURAL P WHERE P.ID_ENTIDADE = :entidade\n"
                          " ORDER BY P.ID_PROPRIEDADE_RURAL");
}

QString Propriedades()
{
    // :entidade is the entity's ID, not the code the user types. The join to ENTIDADE is there for
    // the telephone alone.
    return QString::fromUtf8("SELECT P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.INSCRICAO_PRODUTOR \"Inscrição Produtor\", P.CEP \"Cep\",\n"
                             "       P.CNPJ \"CNPJ\", P.ENDERECO || ', ' || P.NUMERO \"Endereço\", E.TELEFONE \"Telefone\"\n"
                             "  FROM NORVA_PEC.PROPRIEDADE_RURAL P\n"
                             "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                             " WHERE P.ID_ENTIDADE = :entidade");
}

// Both keys are required, so a property of another farmer gives no row, just like one that does
// not exist.
QString PropriedadeDoPecuarista()
{
    return QStringLiteral("SELECT P.DESCRICAO FROM NORVA_PEC.PROPRIEDADE_RURAL P WHERE P.ID_PROPRIEDADE_RURAL = :propriedade AND P.ID_ENTIDADE = :entidade");
}

// CT-e in force in which the partner is issuer, sender, recipient, payer or shipper, not related
// to another purchase invoice.
QString Ctes()
{
    // The partner is compared with the five roles at once; a null role just does not match. A CT-e
    // related to the invoice being edited is still offered, since only rows of other invoices
    // exclude it, whereas NotasEntrada leaves out what is already related to the same invoice.
    return QString::fromUtf8("SELECT C.ID_CTE \"CTE\", C.NUMERO_DOCUMENTO \"Número Documento\", TO_CHAR(C.SERIE) \"Série\", TO_CHAR(C.ESPECIE) \"Espécie\",\n"
                             "       E.NOME \"Fornecedor/Cliente\", C.DATA_EMISSAO \"Data Emissão\", C.CHAVE_ACESSO \"Chave Acesso\"\n"
                             "  FROM NORVA_FIS.CTE C\n"
                             "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE\n"
                             " WHERE :entidade IN (C.EMITENTE_ID_ENTIDADE, C.REMETENTE_ID_ENTIDADE, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE,\n"
                             "                     C.EXPEDIDOR_ID_ENTIDADE)\n"
                             "   AND C.SITUACAO = 'A'\n"
                             "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                             "                    WHERE D.ID_CTE = C.ID_CTE AND D.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada)");
}

// Inherits all conditions and both parameters of Ctes, :entidade and :sequencial_nota_entrada, so
// a typed CT-e is accepted only if the look-up would offer it. The columns keep their quoted
// captions, such as "Número Documento", and must be read by them.
QString Cte() { return Ctes() + QStringLiteral("\n   AND C.ID_CTE = :cte"); }

// NVL makes a null key and a 0 count alike as "no outgoing invoice". Rows that relate another kind
// of document have no such key either and would be deleted too, so this may run only for invoices
// whose documents are outgoing invoices.
QString LimpaSemNotaSaida()
{
    return QStringLiteral("DELETE FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
                          "   AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0");
}

} // namespace DocumentosReferenciadosSQL
