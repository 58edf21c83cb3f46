/*
 * Builds the named queries behind the fiscal-invoice screens and the NF-e text, plus small lookups
 * by invoice id. The NovaConsultaEdoc overloads create each named query under an owner, and the
 * report and grid queries are thin wrappers over them. CriaConsultasComunsTX2NFe creates the whole
 * TX2 set and keeps pointers to it in members, so it must run before those members are used. The
 * statements are written with parameters and are not opened at creation. The payment ones are
 * bound and opened by AbrePagamentoTX2NFe and AbreParteYBTX2NFe. Rules that depend on a technical
 * note compare today's date with the date the database gives for it.
 */
#include "edoc/common/U_eDocConsultasNFe.h"
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CobrancaNFe.h"
#include "edoc/common/U_TX2ExportacaoNFe.h"
#include "edoc/common/U_TX2ItemNFe.h"
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

// Every query this code creates for an owner passes through this overload. The name matters as
// much as the SQL, because CriaConsultasComunsTX2NFe finds some of these queries again through
// FindComponent on the same owner. Nothing is bound or opened here, so the caller must fill the
// parameters before Open.
TQuery* NovaConsultaEdoc(TComponent* dono, const char* nome, const QStringList& sql)
{
    // The name is read as Latin-1, which is enough for the plain ASCII component names used here.
    // The SQL arrives already decoded, so accents in it do not depend on this conversion.
    return NovaConsultaNomeada(dono, QString::fromLatin1(nome), sql);
}

// Convenience form for statements written as a literal list. Each literal stays a separate entry
// of the list, and that must not change: some statements hold a "--" remark on a line of its own,
// and in SQL such a remark runs to the end of the line. If the lines were joined with blanks,
// everything after the remark, including the key column and the FROM clause, would be commented
// out.
TQuery* NovaConsultaEdoc(TComponent* dono, const char* nome, std::initializer_list<const char*> linhas)
{
    QStringList sql;
    // UTF-8 and not Latin-1 here, because the SQL texts contain accented remarks. The card payment
    // statement is decoded in the same way, line by line.
    for (const char* l : linhas) sql << QString::fromUtf8(l);
    // Passing a QStringList selects the other overload, so this is a delegation and not a
    // recursion.
    return NovaConsultaEdoc(dono, nome, sql);
}

// Instalments printed on the conference form. DVENC is kept as text in year-month-day form in the
// view and is turned into a real date here, so the report can format it. The filter on VDUP drops
// instalments of zero or negative value and also those with no value, since a null never satisfies
// a comparison. An invoice without instalments gives an empty result and not an error.
TQuery* NovaConsultaFaturaConferenciaEdoc(TComponent* dono)
{
    // The only parameter is ID_NOTA_FISCAL, the same name the item query below uses, so a form can
    // bind both queries from the current invoice in the same way.
    return NovaConsultaEdoc(dono, "Q_DanfeConferenciaFatura",
                            {"SELECT F.NDUP, F.VDUP, TO_DATE(F.DVENC, 'YYYY-MM-DD') DATA_VENCIMENTO",
                             "  FROM NORVA_NFE.VW_FATURA2 F",
                             " WHERE F.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND F.VDUP > 0",
                             " ORDER BY F.NDUP"});
}

// Items of the conference form in one of two column sets. With comoTextoNFe the additional
// information is joined to the description, VOLUMES is present, and rate and value come as text
// already formatted. Without it the description and INFADPROD_V01 are separate and the
// poverty-fund rate and value have their own columns. A report bound to PFCP_N17B, VFCP_N17C or
// INFADPROD_V01 therefore needs the second form, and one bound to VOLUMES needs the first.
TQuery* NovaConsultaItemConferenciaEdoc(TComponent* dono, bool comoTextoNFe)
{
    QStringList sql;
    // In the text form, an item with ALIQUOTA_ICMS 20 and PERC_FCP 2 shows '18.0000', and one with
    // VALOR_ICMS 200 and VALOR_FCP 20 shows '180.00'. A missing fund part counts as zero, but a
    // missing rate or value stays null. Because the first result of the DECODE is the text '0',
    // Oracle returns the quantity as text too. An item without additional information keeps its
    // description followed by one blank. Both heads end in a comma, since the shared tail goes on
    // with more columns.
    if (comoTextoNFe)
        // A value-only return ('V') carries no quantity; the ICMS rate and value are printed
        // less their poverty-fund parts, as the invoice's text carries them.
        sql << QStringLiteral("SELECT I.NITEM_H02, I.CPROD_I02, I.XPROD_I04 || ' ' || I.INFADPROD_V01 XPROD_I04, I.NCM_I05, I.TAG_ICMS, I.CFOP_I08,")
            << QStringLiteral("       I.UCOM_I09, DECODE(NF.TIPO_DEVOLUCAO, 'V', '0', I.QCOM_I10) QCOM_I10, I.VUNCOM_I10A, I.VOLUMES, I.VPROD_I11, I.VBC_N15,")
            << QStringLiteral("       TO_CHAR(I.ALIQUOTA_ICMS - NVL(I.PERC_FCP, 0), 'FM99990.0000') PICMS_N16,")
            << QStringLiteral("       TO_CHAR(I.VALOR_ICMS - NVL(I.VALOR_FCP, 0), 'FM999999999999990.00') VICMS_N17,");
    else
        sql << QStringLiteral("SELECT I.NITEM_H02, I.CPROD_I02, I.XPROD_I04, I.INFADPROD_V01, I.NCM_I05, I.TAG_ICMS, I.CFOP_I08, I.UCOM_I09,")
            << QStringLiteral("       I.QCOM_I10, I.VUNCOM_I10A, I.VPROD_I11, I.VBC_N15, I.PICMS_N16, I.VICMS_N17, I.PFCP_N17B, I.VFCP_N17C,");
    // Tail common to both forms. The parameters table is outer joined, so a company without a row
    // there still gets its items, with the quantity shown to 4 decimals by default. With an inner
    // join those invoices would print with no items at all. The invoice itself is inner joined
    // because the company code comes from it, as does the return type tested in the text form.
    sql << QStringLiteral("       I.PIPI_O13, I.VIPI_O14, NVL(P.CASA_DECIMAL_QUANTIDADE_NFE, 4) CASA_DECIMAL_QUANTIDADE_NFE")
        << QStringLiteral("  FROM NORVA_NFE.VW_ITEM_NFE2 I, NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.PARAMETROS P")
        << QStringLiteral(" WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL")
        << QStringLiteral("   AND P.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA")
        << QStringLiteral(" ORDER BY I.NITEM_H02");
    // Both forms take the same component name, so whatever looks the query up by name need not
    // know which form was built. It also means that one owner is meant to hold one of the two, not
    // both.
    return NovaConsultaEdoc(dono, "Q_DanfeConferenciaItem", sql);
}

// SEL starts at 1 for situations 'P' and 'D' and at 0 for the others; it is the column name that
// MarcaLinhasGradeEdoc writes. The last filter lists every situation once the settlement is closed
// (ENCERRADO = 1), but only 'A', 'C' and 'G' while it is open or has no value. So an invoice in
// 'P' under an open settlement is not listed, and a row can start marked only under a closed one.
// UNION, not UNION ALL, keeps an exit invoice reached by both exit branches from appearing twice.
// Type 'E' sorts before 'S'.
TQuery* NovaConsultaOrdemCompraEdoc(TComponent* dono)
{
    // Entry invoices come from the settlement's invoice list (producer invoices, their
    // complements and the entries of a cancelled settlement); exit invoices are those that
    // return one of those entries and those of the settlement itself (a cancelled one's).
    return NovaConsultaEdoc(
        dono, "Q_OrdemCompra",
        {"SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, X.TIPO, X.CATEGORIA, NF.*,",
         "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,",
         "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,",
         "       NF.USUARIO_CRIACAO CRIACAO",
         "  FROM NORVA_NFE.NOTA_FISCAL NF,",
         "       (SELECT 'E' TIPO, NE.ID_NOTA_FISCAL, A.ENCERRADO, CE.DESCRICAO CATEGORIA",
         "          FROM NORVA_PEC.ACERTO A, NORVA_PEC.ACERTO_NOTA_FISCAL AN, NORVA_MAT.NOTA_ENTRADA NE,",
         "               NORVA_MAT.CATEGORIA_NOTA_ENTRADA CE",
         "         WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND AN.ID_ACERTO = A.ID_ACERTO",
         "           AND NE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA",
         "           AND CE.SEQUENCIAL_CATEGORIA_ENTRADA(+) = NE.SEQUENCIAL_CATEGORIA_ENTRADA",
         "        UNION",
         "        SELECT 'S' TIPO, NS.ID_NOTA_FISCAL, A.ENCERRADO, CP.DESCRICAO CATEGORIA",
         "          FROM NORVA_PEC.ACERTO A, NORVA_PEC.ACERTO_NOTA_FISCAL AN, NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ED,",
         "               NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP",
         "         WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND AN.ID_ACERTO = A.ID_ACERTO",
         "           AND ED.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA",
         "           AND NS.SEQUENCIAL_NOTA_SAIDA = ED.SEQUENCIAL_NOTA_SAIDA",
         "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
         "        UNION",
         "        SELECT 'S' TIPO, NS.ID_NOTA_FISCAL, A.ENCERRADO, CP.DESCRICAO CATEGORIA",
         "          FROM NORVA_PEC.ACERTO A, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP",
         "         WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado AND NS.ID_ACERTO = A.ID_ACERTO",
         "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO) X",
         " WHERE NF.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL",
         "   AND (NVL(X.ENCERRADO, 0) = 1 OR NF.SITUACAO IN ('A', 'C', 'G'))",
         " ORDER BY X.TIPO, NF.ID_NOTA_FISCAL"});
}

// Writes SEL on the rows the grid shows, in the order it shows them. It works in two passes: first
// it collects the key of each data row, then it locates each key in the dataset and edits it. With
// inverter each mark is flipped and limite is ignored. Otherwise rows get marca, and with a
// positive limite the rows beyond it get 0. For example, with marca 1, limite 2 and rows A, B, C
// the result is 1, 1, 0. A limite of zero or less means no limit. The dataset must have a SEL
// field.
void MarcaLinhasGradeEdoc(TQuery& q, TcxGridDBTableView& view, const QString& chave, int marca, bool inverter, int limite)
{
    // Rows inside a collapsed group are not among the view's rows, so without this step they would
    // be skipped silently and the limit would be counted over the wrong rows. The groups stay
    // expanded afterwards.
    view.DataController.Groups.FullExpand();
    // The key is read through the grid's column and not from the dataset, so the field named by
    // chave must have a column in the view.
    TcxGridColumn* colChave = view.GetColumnByFieldName(chave);
    // Without a key column there is nothing to locate by, so the call ends without changing a
    // mark. At this point the dataset has not been touched and its controls are still enabled, so
    // no clean-up is needed.
    if (!colChave) return;
    // The keys are copied out before the first edit. Locate moves the dataset's cursor and Post
    // changes a row, either of which can make the grid rebuild or reorder its rows, so walking the
    // view while editing could skip a row or meet it twice.
    std::vector<Variant> chaves;
    for (int i = 0; i < view.ViewData.RowCount(); ++i) {
        TcxGridRecord* r = view.ViewData.Rows(i);
        // Group header rows are counted by RowCount but hold no record of their own. Taking only
        // data rows keeps them from adding a meaningless key and from using up part of the limit.
        if (r->IsData()) chaves.push_back(r->Values(colChave->Index()));
    }
    // Controls are disabled for the whole second pass, so that the grid does not follow the cursor
    // through each Locate and repaint after each Post. Each DisableControls needs exactly one
    // EnableControls, which is why both ways out of the block below call it.
    q.DisableControls();
    try {
        // Counts the rows written so far, not the keys tried. The limit is compared with this
        // number before each write, so n equal to limite means that the quota is already used.
        int n = 0;
        for (const Variant& k : chaves) {
            // A key the dataset no longer holds is passed over and does not count. If limite is 2
            // and the first of three keys cannot be found, the second and third rows still receive
            // marca.
            if (!q.Locate(chave, k)) continue;
            // The field is looked up after Locate, inside the loop, so its value below is that of
            // the row just found.
            TField& sel = q.FieldByName(QStringLiteral("SEL"));
            int novo = marca;
            // A null mark counts as unmarked, so inverting turns null, 0 or any value other than 1
            // into 1, and only 1 into 0. In the other mode a row past the limit is written with 0
            // and not left alone, so marks from an earlier call do not survive and at most limite
            // of the shown rows end up marked.
            if (inverter) novo = (!sel.IsNull() && sel.AsInteger() == 1) ? 0 : 1;
            else if (limite > 0 && n >= limite) novo = 0;
            // Edit, assign and Post form one unit per row. The Post must come before the next
            // Locate, so that a pending edit is not carried along when the cursor moves. The row
            // is written even when its mark already has the wanted value.
            q.Edit();
            sel.AsInteger(novo);
            q.Post();
            ++n;
        }
    } catch (...) {
        // The failure path must re-enable the controls as well, or the grid would stay frozen
        // after the error is shown.
        q.EnableControls();
        // The error goes on to the caller unchanged. Rows posted before it keep their new marks,
        // since nothing here undoes them.
        throw;
    }
    // After a normal run the cursor rests where the last Locate left it. The row that was current
    // before the call is not restored.
    q.EnableControls();
}

// Model code of the invoice's document, with '55' as the default at two levels. An invoice with no
// model still returns a row, thanks to the outer join, and NVL supplies '55'; an id that matches
// no invoice returns no row and gets '55' from the code. A caller therefore cannot tell an unknown
// invoice from a real model 55. The TX2 statements apply the same default through NVL(M.CODIGO,
// '55').
QString ModeloDocumentoNFe(double idNota)
{
    auto q = Consulta(QStringLiteral("SELECT NVL(M.CODIGO,'55') CODIGO FROM NORVA_FIS.MODELO_DOCUMENTO_EFD M, NORVA_NFE.NOTA_FISCAL N\n"
                                     " WHERE M.ID_MODELO_DOCUMENTO_EFD(+) = N.ID_MODELO_DOCUMENTO_EFD AND N.ID_NOTA_FISCAL = :NOTA"),
                      {{"NOTA", idNota}});
    // This covers only the case of no invoice at all. The null case was already settled inside the
    // statement.
    return q->IsEmpty() ? QStringLiteral("55") : q->FieldByName(QStringLiteral("CODIGO")).AsString();
}

// Document type of the invoice, where 0 marks an entry invoice, as the import declaration
// statement below relies on. An id that matches no invoice also returns 0, so the caller must
// already know that the invoice exists before treating the answer as "entry".
int TipoDocumentoNFe(double idNota)
{
    auto q = Consulta(QStringLiteral("SELECT TIPO_DOCUMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA"), {{"NOTA", idNota}});
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger();
}

Variant EmpresaNFe(double idNota)
{
    auto q = Consulta(QStringLiteral("SELECT CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA"), {{"NOTA", idNota}});
    return q->IsEmpty() ? Variant() : q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant();
}

// Reads one column of the order category linked to the invoice. The column name is pasted into the
// SQL because a name cannot be a bound parameter, so coluna must be a fixed column name of
// CATEGORIA_PEDIDO written in the program, as the call with IDENTIFICACAO_PERFIL does. The value
// is always text, whatever the column's type.
QString CampoCategoriaNFe(double idNota, const char* coluna)
{
    // The alias VALOR lets the result be read under one name whatever column was asked for. The
    // join is an inner one, so an invoice without a category, or with a category that is not in
    // the table, gives no row.
    auto q = Consulta(QStringLiteral("SELECT CP.") + QString::fromLatin1(coluna)
                          + QStringLiteral(" VALOR FROM NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_NFE.NOTA_FISCAL NF\n"
                                           " WHERE NF.ID_NOTA_FISCAL = :NOTA AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA"),
                      {{"NOTA", idNota}});
    // An empty string can mean no invoice, no matching category or an empty column.
    // AbreParteYBTX2NFe binds the answer as it comes, without telling these cases apart.
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("VALOR")).AsString();
}

// Reduces an environment label to its first letter in upper case. "  homologação" gives "H" and
// "Produção" gives "P". A label that is empty or only blanks also gives "P", so a screen with
// nothing chosen counts as production.
QString LetraAmbienteEdoc(const QString& rotulo)
{
    const QString r = rotulo.trimmed();
    // The trim above must come first: otherwise a leading blank would be taken as the letter, and
    // a label of blanks would not be seen as empty.
    return r.isEmpty() ? QStringLiteral("P") : r.left(1).toUpper();
}

// Text of the query that asks the database from which date a technical note applies, given its
// code, company, document model, version and environment. Whoever uses the text must bind all five
// names exactly as written. The larger TX2 statements call the same database function inline and
// compare its result with TRUNC(SYSDATE), so a tag appears from the start of the day on which the
// rule takes effect.
QString SqlVigenciaNotaTecnica()
{
    return QStringLiteral("SELECT norva_pdv.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE)"
                          " AS DATA_VIGENCIA FROM DUAL");
}

// Runs the query above for one note and version. Versions of the same note can start on different
// dates, so versao is part of the question: this code asks about 1.00, 1.10 and 1.20 of note
// 2020.006 separately. Comparing the date with today is left to the caller.
TDateTime VigenciaNotaTecnicaNFe(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                 const Variant& empresa)
{
    // The order of the pairs here differs from the order of the function's arguments in the SQL.
    // That does no harm, because the values are bound by name. A misspelt name would matter, a
    // changed order would not.
    auto q = Consulta(SqlVigenciaNotaTecnica(),
                      {{"CODTECNICO", codigo}, {"EMPRESA", empresa}, {"MODELO_DOCUMENTO", modelo}, {"VERSAO", versao}, {"AMBIENTE", ambiente}});
    // A select from DUAL gives one row even when the function answers null, so a note without a
    // date shows up as a null field and not as an empty result. That is why HashCSRTVigenteNFe
    // also tests that the date is above zero before trusting a "not later than today" comparison.
    return q->IsEmpty() ? TDateTime() : q->FieldByName(QStringLiteral("DATA_VIGENCIA")).AsDateTime();
}

// Guard for an entry invoice whose category does not update stock on entry and has no movement
// type for cancellation. When the statement finds such a category, an exception with a message for
// the user stops the operation. In all other cases it returns without a word: unknown invoice,
// other origin, or a category that is properly set up. It changes nothing, so it should be called
// before the work it guards.
void ConfereCategoriaEntradaNFe(double idNota)
{
    // The test on ORIGEM = 'ES' decides what NF.CATEGORIA refers to. Here the column is matched
    // with the entry categories, while CampoCategoriaNFe matches the same column with the order
    // categories. Without the test, an invoice of another origin could be judged by an entry
    // category that merely has the same number. The flag must be exactly 'N': a category where it
    // is null passes the check.
    auto q = Consulta(QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA NUMERO, C.DESCRICAO\n"
                                     "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                                     " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA AND NF.ORIGEM = 'ES'\n"
                                     "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NF.CATEGORIA\n"
                                     "   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N' AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL"),
                      {{"ID_NOTA", idNota}});
    // A returned row is the fault itself, so the test is reversed compared with the lookups above:
    // empty means that all is well. The category's number and description close the message, for
    // example "12-COMPRA", so the user knows which record to change.
    if (!q->IsEmpty())
        throw Exception(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                       "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ")
                        + q->FieldByName(QStringLiteral("NUMERO")).AsString() + QStringLiteral("-")
                        + q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

namespace {

// The card branch of the payment group. The card brand codes follow the acquirers'
// names; the native screen also takes the misspelt name some acquirers return.
QStringList SqlPagamentoCartaoTX2NFe(bool grafiaAmereican)
{
    // The statement is put together in three pieces because only one line differs between the two
    // spellings. The pieces are joined in order, and the DECODE for the card brand opens in the
    // second and closes in the third.
    QStringList sql;
    // First piece. The means of payment defaults to '03', and the free description goes only with
    // '99' once version 1.20 of note 2020.006 applies. For CNPJ_YA05, before version 1.10 the
    // acquirer's number is always used. From then on an entry invoice sends none, a sale through
    // an intermediary sends :CNPJ_INTERMED, and any other sale still sends the acquirer's. An
    // invoice of type 0 also leaves the integration type empty.
    for (const char* l : {
             "SELECT NVL(NF.FORMA_PGTO_SEFAZ, '03') TPAG_YA02,",
             "       CASE WHEN NVL(NF.FORMA_PGTO_SEFAZ, '03') = '99'",
             "             AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, 1.20, :AMBIENTE)",
             "            THEN NF.DESC_MEIO_PAGAMENTO_SEFAZ END xPag_YA02a,",
             "       TO_CHAR(NF.VALOR_TOTAL, 'FM999999999999990.00') VPAG_YA03,",
             "       CASE WHEN NF.TIPO_DOCUMENTO = 0 THEN NULL ELSE '1' END TPINTEGRA_YA04A,",
             "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, 1.10, :AMBIENTE)",
             "            THEN CASE WHEN NF.TIPO_DOCUMENTO = 0 THEN NULL",
             "                      WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED ELSE NORVA.SO_NUMERO(CC.CNPJ) END",
             "            ELSE NORVA.SO_NUMERO(CC.CNPJ) END CNPJ_YA05,",
         })
        sql << QString::fromUtf8(l);
    // Either line must end in a comma, as the next piece goes on with the DECODE's arguments. Only
    // the first form knows the misspelt name and maps it to '03' like the correct one; with the
    // second form that name falls through to '99'. UPPER makes the match ignore case, but blanks
    // around the name are not trimmed, so they too would lead to '99'.
    sql << (grafiaAmereican
                ? QStringLiteral("       DECODE(UPPER(H.BANDEIRA), 'VISA', '01', 'MASTERCARD', '02', 'AMERICAN EXPRESS', '03', 'AMEREICAN EXPRESS', '03', 'SOROCRED', '04',")
                : QStringLiteral("       DECODE(UPPER(H.BANDEIRA), 'VISA', '01', 'MASTERCARD', '02', 'AMERICAN EXPRESS', '03', 'SOROCRED', '04',"));
    // Rest of the brand list, whose final '99' covers an unknown or missing brand, then the
    // remaining columns and joins. A payer number is sent only if it has more than 11 digits,
    // which leaves out individuals, and is padded on the left: 13 digits become 14 with a leading
    // zero. The joins to order, charging species of type 'CT', acquirer and card history are inner
    // ones, so a sale not paid by card gives no row. Of several transactions for an order only the
    // one with the highest id is used.
    for (const char* l : {
             "              'DINERS CLUB', '05', 'ELO', '06', 'HIPERCARD', '07', 'AURA', '08', 'CABAL', '09', 'ALELO', '10',",
             "              'BANES CARD', '11', 'CALCARD', '12', 'CREDZ', '13', 'DISCOVER', '14', 'GOODCARD', '15',",
             "              'GREENCARD', '16', 'HIPER', '17', 'JCB', '18', 'MAIS', '19', 'MAXVAN', '20', 'POLICARD', '21',",
             "              'REDECOMPRAS', '22', 'SODEXO', '23', 'VALECARD', '24', 'VEROCHEQUE', '25', 'VR', '26',",
             "              'TICKET', '27', '99') TBAND_YA06,",
             "       H.CODIGO_AUTORIZACAO CAUT_YA07, '0.00' VTROCO_YA09,",
             "       CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YB02,",
             "       CASE WHEN :ENVIOU_B25C = '1' THEN CP.IDENTIFICACAO_PERFIL END idCadIntTran_YB02,",
             "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', :EMPRESA, :MODELO_DOC, 1.11, :AMBIENTE)",
             "             AND LENGTH(NORVA.SO_NUMERO(CC.CNPJ)) > 11 THEN LPAD(NORVA.SO_NUMERO(CC.CNPJ), 14, '0') END CNPJPag_YA03c,",
             "       NULL UFPag_YA03d,",
             "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', :EMPRESA, :MODELO_DOC, 1.11, :AMBIENTE)",
             "            THEN CASE WHEN (SELECT CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA) = 5860 THEN NORVA.SO_NUMERO(E.CGC)",
             "                      WHEN PV.TIPO_PESSOA = 'F' THEN NULL",
             "                      ELSE LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0') END END CNPJReceb_YA07a,",
             "       NF.ID_NOTA_FISCAL CHAVE",
             "  FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_VEN.PEDIDO PE, NORVA_FIN.ESPECIE_COBRANCA EC,",
             "       NORVA_FIN.CREDENCIADORA_CARTAO CC, NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H, NORVA_FIS.EMPRESA E,",
             "       NORVA_VEN.PARAMETROS PV, NORVA_VEN.CATEGORIA_PEDIDO CP",
             " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO",
             "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NF.CATEGORIA",
             "   AND EC.ID_ESPECIE_COBRANCA = PE.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CT'",
             "   AND CC.ID_CREDENCIADORA_CARTAO = EC.TIPO_INTEGRACAO_API",
             "   AND H.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO",
             "   AND H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)",
             "                                            FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H2",
             "                                           WHERE H2.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO)",
             "   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND PV.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA",
         })
        sql << QString::fromUtf8(l);
    return sql;
}

} // namespace

// Reads the company's choice not to send transport data on operations between municipalities. A
// company without a parameters row gives 0, the same as a null setting, and that means "send". The
// head statement treats its :NAO_ENVIA_TRANSP in the same way: with 0 or null the plate may go,
// with 1 it goes only when the recipient has the same state and municipality as the emitter.
int NaoEnviaTranspIntermunicipalNFe(double idNota)
{
    // A local query object on the shared database handle, freed when the function returns. It has
    // no owner and no name, so it cannot clash with the named queries kept by the screens.
    TQuery pv(kDataBase);
    pv.SQL.Add(QStringLiteral("SELECT NVL(PV.NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIA FROM NORVA_VEN.PARAMETROS PV,"
                              " NORVA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :ID AND PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"));
    pv.ParamByName(QStringLiteral("ID")).AsFloat(idNota);
    pv.Open();
    // The row is missing both for an unknown invoice and for a company without parameters, since
    // the two tables are inner joined. Either way the answer is 0.
    return pv.IsEmpty() ? 0 : pv.FieldByName(QStringLiteral("NAO_ENVIA")).AsInteger();
}

Variant HashCSRTVigenteNFe(double idNota, const QString& ambiente)
{
    TQuery ch(kDataBase);
    ch.SQL.Add(QStringLiteral("SELECT CHAVE_ACESSO, CODIGO_EMPRESA FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
    ch.ParamByName(QStringLiteral("ID")).AsFloat(idNota);
    ch.Open();
    // The key and the company are read in one query, and the company is used further down, so ch
    // must stay open until the end. A missing invoice is turned into an empty hash here, so both
    // failures leave by the same exit below.
    const QString h = ch.IsEmpty() ? QString() : hashCSRTResponsavelTecnico(ch.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
    // Leaving here avoids two more queries, for the model and for the note's date. It also
    // guarantees that the row exists when CODIGO_EMPRESA is read next, because a hash that is not
    // empty can only come from a row that was found.
    if (h.isEmpty()) return Variant();
    // The version asked for is 1.00, whereas the head statement tests 1.20 of the same note before
    // it writes the tags. Both dates must have been reached for the hash to appear, so moving only
    // one of them does not change when the tags start if the other is later.
    const TDateTime vigencia = VigenciaNotaTecnicaNFe(QStringLiteral("2020.005"), ModeloDocumentoNFe(idNota), ambiente, 1.00,
                                                      ch.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    // The test above zero rejects the empty date returned when the database knows none. An empty
    // date is earlier than today and would otherwise count as in force. On the very day the note
    // starts the comparison already holds, which matches the >= used in the SQL.
    return vigencia.Days() > 0 && vigencia <= DataServidor() ? Variant(h) : Variant();
}

// Creates the full set of TX2 queries under dono and fills the members with pointers to them. The
// pointers are only as good as dono, which holds the queries. In the head and item statements two
// branches are joined by UNION ALL, which pairs columns by position and takes names from the first
// branch, so a column must be added to both at the same place. The branches test VERSAO_XML for
// '3' and for not '3'; a null version satisfies neither, so the company must have it filled in.
// Only the card statement depends on grafiaAmereican.
void TConsultasTX2NFe::CriaConsultasComunsTX2NFe(TComponent* dono, bool grafiaAmereican)
{
    // Creates a query and stores it in the given member in one step. The member is taken as a
    // reference to the pointer; a plain pointer parameter would be set only inside the lambda and
    // the member would stay as it was. The name is passed separately, and by habit it equals the
    // member's name, which keeps lookups by name and by member in agreement.
    auto consulta = [dono](TQuery*& q, const char* nome, std::initializer_list<const char*> linhas) {
        q = NovaConsultaEdoc(dono, nome, linhas);
    };
    // One query for each kind of referenced document, with name and SQL both taken from a shared
    // table. The returned pointers are dropped on purpose, since the owner keeps the queries and
    // the lines below find them again by name. This loop must therefore stay ahead of the lookups.
    for (const TReferenciaNFeTX2& r : ReferenciasNFeTX2()) NovaConsultaEdoc(dono, r.consulta, r.sql);
    // FindComponent gives null for a name that is not there, and the cast neither checks the type
    // nor reports it. A name changed in the reference table but not here would leave the member
    // null, and that would show only when the query is first used.
    auto achada = [dono](const char* nome) { return static_cast<TQuery*>(dono->FindComponent(QString::fromLatin1(nome))); };
    // Nine members are tied to entries of the reference table. An entry added to the table gets
    // its query from the loop, but can be reached only by name until a member is added here as
    // well.
    Q_TagsNFeRefComplementoEntrada = achada("Q_TagsNFeRefComplementoEntrada");
    Q_nfRef_Exportacao_indireta = achada("Q_nfRef_Exportacao_indireta");
    Q_TagsNFeRefDevolucao = achada("Q_TagsNFeRefDevolucao");
    Q_TagsNFeRefEntradaDocumentos = achada("Q_TagsNFeRefEntradaDocumentos");
    Q_TagsNFeRefSaidaDocumentos = achada("Q_TagsNFeRefSaidaDocumentos");
    Q_TagsNFeRefECF = achada("Q_TagsNFeRefECF");
    Q_TagsNFeRefCupom = achada("Q_TagsNFeRefCupom");
    Q_TagsNFeRefNotasProdutor = achada("Q_TagsNFeRefNotasProdutor");
    Q_TagsNFeRefDevolucaoExportIndireta = achada("Q_TagsNFeRefDevolucaoExportIndireta");

    // The bill and its instalments come from the invoice's instalment view.
    Q_TagsNFeFatura = NovaConsultaEdoc(dono, "Q_TagsNFeFatura", SqlFaturaNFeTX2());
    // The statement comes from the charging unit, as the bill's does, so the two can be kept in
    // step there. Only the component name and the owner are decided here.
    Q_TagsNFeDuplicatas = NovaConsultaEdoc(dono, "Q_TagsNFeDuplicatas", SqlDuplicatasNFeTX2());
    // This and the next three queries also take their SQL from functions elsewhere. A change to
    // one of these tags belongs in the function, and it then reaches every place that builds its
    // query from the same text.
    Q_TagsNFeExportacao = NovaConsultaEdoc(dono, "Q_TagsNFeExportacao", SqlExportacaoNFeTX2());
    Q_ObsCont = NovaConsultaEdoc(dono, "Q_ObsCont", SqlObsContNFeTX2());
    Q_TagsNFeItemCredPresumido = NovaConsultaEdoc(dono, "Q_TagsNFeItemCredPresumido", SqlCreditoPresumidoNFeTX2());
    Q_TagsNFeItemIndicadorOrigemCombustivel =
        NovaConsultaEdoc(dono, "Q_TagsNFeItemIndicadorOrigemCombustivel", SqlOrigemCombustivelNFeTX2());
    // Persons allowed to fetch the XML. The length of the cleaned number decides the column: 14
    // digits fill CNPJ_GA02 and 11 digits fill CPF_GA03, with the other left null. A number of any
    // other length still returns a row, with both columns null. The key column comes last, after
    // the columns that become tags, as in the other statements of this set.
    consulta(Q_TagsNFeAutorizaXML, "Q_TagsNFeAutorizaXML",
             {"SELECT CASE WHEN LENGTH(NORVA.SO_NUMERO(A.CPF_CNPJ)) = 14 THEN NORVA.SO_NUMERO(A.CPF_CNPJ) END CNPJ_GA02,",
              "       CASE WHEN LENGTH(NORVA.SO_NUMERO(A.CPF_CNPJ)) = 11 THEN NORVA.SO_NUMERO(A.CPF_CNPJ) END CPF_GA03,",
              "       A.ID_NOTA_FISCAL id_nota",
              "  FROM NORVA_NFE.NOTA_FISCAL_AUTORIZA_XML A WHERE A.ID_NOTA_FISCAL = :id_nota",
              " ORDER BY A.CPF_CNPJ"});
    // The head: one branch per layout generation: the first yields the rows of version 3.x, the
    // second those of every other (4.00); the column names are the first branch's.
    consulta(Q_TagsNFe, "Q_TagsNFe",
             {
              "SELECT P.VERSAO_XML versao_A02,",
              "       'NFe' || NF.CHAVE_ACESSO ID_A03,",
              "       SUBSTR(NF.CHAVE_ACESSO, 1, 2) cUF_B02,",
              "       NVL(TO_CHAR(NF.senha_chave_acesso), TO_CHAR(NF.ID_NOTA_FISCAL)) cNF_B03,",
              "       SUBSTR(NF.NATUREZA_OPERACAO, 1, 60) natOp_B04,",
              "       '0' indPag_B05,",
              "       NVL(M.CODIGO, '55') mod_B06,",
              "       NF.SERIE serie_B07,",
              "       NF.NUMERO_DOCUMENTO nNF_B08,",
              "       NULL dEmi_B09,",
              "       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(NF.DATA_EMISSAO, 'HH24:MI:SS') || NVL(ES.FUSO_HORARIO, '-03:00') dhEmi_B09,",
              "       NULL dSaiEnt_B10,",
              "       CASE WHEN NF.DATA_SAIDA_ENTRADA IS NOT NULL THEN TO_CHAR(NF.DATA_SAIDA_ENTRADA, 'YYYY-MM-DD') || 'T' || TO_CHAR(NF.DATA_SAIDA_ENTRADA, 'HH24:MI:SS') || NVL(ES.FUSO_HORARIO, '-03:00') END dhSaiEnt_B10,",
              "       NULL hSaiEnt_B10a,",
              "       NF.TIPO_DOCUMENTO tpNF_B11,",
              "       NF.CODIGO_MUNICIPIO_EMITENTE cMunFG_B12,",
              "       1 tpImp_B21,",
              "       NF.FORMA_EMISSAO tpEmis_B22,",
              "       SUBSTR(NF.CHAVE_ACESSO, 44, 1) cDV_B23,",
              "       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) tpAmb_B24,",
              "       NVL(NF.FINALIDADE_EMISSAO, 1) finNFe_B25,",
              "       CASE WHEN NVL(NF.CONSUMIDOR_FINAL, 0) = 1 OR NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 OR NF.INSCRICAO_ESTADUAL_DEST IS NULL OR NVL(NF.INDICADOR_IE_DEST, 9) IN (9, 2) THEN 1 ELSE 0 END indFinal_B25a,",
              "       CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN 0 ELSE 9 END indPres_B25b,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.10, :AMBIENTE) THEN CASE WHEN (CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN 0 ELSE 9 END) IN (1, 2, 3, 4, 9) THEN CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN NVL(NF.utiliza_intermediador, 0) ELSE 0 END END WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.00, :AMBIENTE) THEN CASE WHEN (CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN 0 ELSE 9 END) IN (2, 3, 4, 9) THEN CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN NVL(NF.utiliza_intermediador, 0) ELSE 0 END END END indIntermed_b25c,",
              "       0 procEmi_B26,",
              "       P.versao_procedimento verProc_B27,",
              "       NULL dhCont_B28,",
              "       NULL xJust_B29,",
              "       CASE WHEN NVL(PV.TIPO_PESSOA, 'J') <> 'F' THEN LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0') END CNPJ_C02,",
              "       CASE WHEN PV.TIPO_PESSOA = 'F' THEN NORVA.SO_NUMERO(E.CGC) END CPF_C02a,",
              "       E.RAZAO_SOCIAL xNome_C03,",
              "       E.NOME_FANTASIA xFant_C04,",
              "       TRIM(E.ENDERECO) xLgr_C06,",
              "       NVL(E.NUMERO, 'SN') nro_C07,",
              "       NULL xCpl_C08,",
              "       E.BAIRRO xBairro_C09,",
              "       NF.CODIGO_MUNICIPIO_EMITENTE cMun_C10,",
              "       E.CIDADE xMun_C11,",
              "       E.UF UF_C12,",
              "       REPLACE(E.CEP, '-', '') CEP_C13,",
              "       '1058' cPais_C14,",
              "       'BRASIL' xPais_C15,",
              "       NULL fone_C16,",
              "       NVL(NORVA.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') IE_C17,",
              "       NULL IEST_C18,",
              "       PV.REGIME_TRIBUTARIO CRT_C21,",
              "       CASE WHEN NORVA.SO_NUMERO(D.CPF_CNPJ) IS NULL OR NVL(NF.UF_DEST, ' ') = 'EX' THEN ' ' WHEN LENGTH(NORVA.SO_NUMERO(D.CPF_CNPJ)) = 14 THEN NORVA.SO_NUMERO(D.CPF_CNPJ) END CNPJ_E02,",
              "       CASE WHEN NOT NVL(NF.UF_DEST, ' ') = 'EX' AND LENGTH(NORVA.SO_NUMERO(D.CPF_CNPJ)) < 14 THEN NORVA.SO_NUMERO(D.CPF_CNPJ) END CPF_E03,",
              "       CASE WHEN NVL(NF.UF_DEST, ' ') = 'EX' THEN NORVA.SO_NUMERO(D.CPF_CNPJ) END idEstrangeiro_E03a,",
              "       CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE D.NOME END xNome_E04,",
              "       NVL(NF.INDICADOR_IE_DEST, 9) indIEDest_E16a,",
              "       TRIM(NF.LOGRADOURO_DEST) xLgr_E06,",
              "       NVL(NF.NUMERO_DEST, 'S/N') nro_E07,",
              "       NULL xCpl_E08,",
              "       NF.BAIRRO_DEST xBairro_E09,",
              "       NF.CODIGO_MUNICIPIO_DEST cMun_E10,",
              "       NF.MUNICIPIO_DEST xMun_E11,",
              "       NF.UF_DEST UF_E12,",
              "       REPLACE(NF.CEP_DEST, '-', '') CEP_E13,",
              "       '1058' cPais_E14,",
              "       'BRASIL' xPais_E15,",
              "       NULL fone_E16,",
              "       CASE WHEN NF.INSCRICAO_ESTADUAL_DEST IS NULL OR NVL(NF.INDICADOR_IE_DEST, 9) IN (9, 2) THEN NULL ELSE NORVA.SO_NUMERO(NF.INSCRICAO_ESTADUAL_DEST) END IE_E17,",
              "       NULL ISUF_E18,",
              "       SUBSTR(TRIM(C.EMAIL), 1, 60) email_E19,",
              "       CASE WHEN NF.VBC_W03 IS NULL OR (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1 THEN '0' ELSE TO_CHAR(NF.VBC_W03, 'FM999999999999990.00') END vBC_W03,",
              "       CASE WHEN NF.VICMS_W04 IS NULL OR (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1 THEN '0' ELSE TO_CHAR(NF.VICMS_W04, 'FM999999999999990.00') END vICMS_W04,",
              "       CASE WHEN :existeCST51 = 1 THEN TO_CHAR(NVL(NF.VALOR_ICMS_DIFERIDO, 0), 'FM999999999999990.00') END vICMSDeson_W04a,",
              "       NVL(TO_CHAR(NF.VBCST_W05, 'FM999999999999990.00'), '0') vBCST_W05,",
              "       NVL(TO_CHAR(NF.VST_W06, 'FM999999999999990.00'), '0') vST_W06,",
              "       NULL vFCPST_W06a,",
              "       NULL vFCPSTRet_W06b,",
              "       CASE WHEN :existeCSTMonofasica = 1 THEN '0' END qBCMono_W06b1,",
              "       CASE WHEN :existeCSTMonofasica = 1 THEN NVL(TO_CHAR(NF.VALOR_ICMS_MONOFASICO, 'FM999999999999990.00'), '0') END vICMSMono_W06c,",
              "       NULL qBCMonoReten_W06c1,",
              "       NULL vICMSMonoReten_W06d,",
              "       NULL qBCMonoRet_W06d1,",
              "       NULL vICMSMonoRet_W06e,",
              "       NVL(TO_CHAR(NF.VPROD_W07, 'FM999999999999990.00'), '0') vProd_W07,",
              "       NVL(TO_CHAR(NF.VFRETE_W08, 'FM999999999999990.00'), '0') vFrete_W08,",
              "       NVL(TO_CHAR(NF.VSEG_W09, 'FM999999999999990.00'), '0') vSeg_W09,",
              "       NVL(TO_CHAR(NF.VDESC_W10, 'FM999999999999990.00'), '0') vDesc_W10,",
              "       NVL(TO_CHAR(NF.VII_W11, 'FM999999999999990.00'), '0') vII_W11,",
              "       NVL(TO_CHAR(NF.VIPI_W12, 'FM999999999999990.00'), '0') vIPI_W12,",
              "       NVL(TO_CHAR(NF.VIPIDEVOL_W12A, 'FM999999999999990.00'), '0') vIPIDevol_W12a,",
              "       NVL(TO_CHAR(NF.VPIS_W13, 'FM999999999999990.00'), '0') vPIS_W13,",
              "       NVL(TO_CHAR(NF.VCOFINS_W14, 'FM999999999999990.00'), '0') vCOFINS_W14,",
              "       NVL(TO_CHAR(NF.VOUTRO_W15, 'FM999999999999990.00'), '0') vOutro_W15,",
              "       NVL(TO_CHAR(NF.VNF_W16, 'FM999999999999990.00'), '0') vNF_W16,",
              "       NVL(TO_CHAR(NF.VTOTTRIB_W16A, 'FM999999999999990.00'), '0') vTotTrib_W16a,",
              "       NVL(NF.CODIGO_MODALIDADE_FRETE, 9) modFrete_X02,",
              "       CASE WHEN LENGTH(NORVA.SO_NUMERO(T.CGC)) = 14 AND NVL(NF.UF_X10, ' ') <> 'EX' THEN NORVA.SO_NUMERO(T.CGC) END CNPJ_X04,",
              "       CASE WHEN LENGTH(NORVA.SO_NUMERO(T.CGC)) < 14 THEN NORVA.SO_NUMERO(T.CGC) END CPF_X05,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN T.RAZAO_SOCIAL END xNome_X06,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.IE_X07 END IE_X07,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.XENDER_X08 END xEnder_X08,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.XMUN_X09 END xMun_X09,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.UF_X10 END UF_X10,",
              "       CASE WHEN NVL(:NAO_ENVIA_TRANSP, 0) = 0 OR (NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN REPLACE(NF.PLACA, '-', '') END placa_X19,",
              "       CASE WHEN (NVL(:NAO_ENVIA_TRANSP, 0) = 0 OR (NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE)) AND NF.PLACA IS NOT NULL THEN NF.UF_PLACA END UF_X20,",
              "       CASE WHEN NVL(:NAO_ENVIA_TRANSP, 0) = 0 OR (NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN NF.RNTC_X21 END RNTC_X21,",
              "       CASE WHEN NVL(:NAO_ENVIA_TRANSP, 0) = 0 OR (NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN (SELECT MAX(REPLACE(REPLACE(REPLACE(UPPER(NVL(R.PLACA_REBOQUE2, R.PLACA_REBOQUE)), '-', ''), ' ', ''), '.', '')) FROM NORVA_VEN.ROMANEIO R, NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NVL(DECODE(NVL(R.transbordo_carga, 0), 0, NULL, R.SEQUENCIAL_ROMANEIO_MESTRE), NS.SEQUENCIAL_ROMANEIO)) END placa_X23,",
              "       CASE WHEN NVL(:NAO_ENVIA_TRANSP, 0) = 0 OR (NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN NORVA_FRO.PKG_EQUIPAMENTO.UF_PLACA((SELECT MAX(REPLACE(REPLACE(REPLACE(UPPER(NVL(R.PLACA_REBOQUE2, R.PLACA_REBOQUE)), '-', ''), ' ', ''), '.', '')) FROM NORVA_VEN.ROMANEIO R, NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NVL(DECODE(NVL(R.transbordo_carga, 0), 0, NULL, R.SEQUENCIAL_ROMANEIO_MESTRE), NS.SEQUENCIAL_ROMANEIO))) END UF_X24,",
              "       TO_CHAR(NF.QVOL_X27, 'FM999999999990') qVol_X27,",
              "       NULL esp_X28,",
              "       NULL marca_X29,",
              "       NULL pesoL_X31,",
              "       TO_CHAR(NF.PESO_BRUTO, 'FM999999999990.000') pesoB_X32,",
              "       NULL nLacre_X34,",
              "       NULL infAdFisco_Z02,",
              "       NF.OBSERVACOES infCpl_Z03,",
              "       :impressora_edoc impressora,",
              "       CASE WHEN NF.UF_DEST = 'EX' THEN 3 WHEN NF.UF_DEST = E.UF THEN 1 ELSE 2 END idDest_B11a,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(NVL(NF.VALOR_FCP_UF_DEST, 0), 'FM999999999999990.00') END vFCPUFDest_W04c,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(NVL(NF.VALOR_ICMS_UF_DEST, 0), 'FM999999999999990.00') END vICMSUFDest_W04e,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(NVL(NF.VALOR_ICMS_UF_REMET, 0), 'FM999999999999990.00') END vICMSUFRemet_W04g,",
              "       NULL vFCP_W04h,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.VSERV_X12, 'FM999999999999990.00') END vServ_X12,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.VBCRET_X13, 'FM999999999999990.00') END vBCRet_X13,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.PICMSRET_X14, 'FM990.0000') END pICMSRet_X14,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.VICMSRET_X15, 'FM999999999999990.00') END vICMSRet_X15,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN NF.CFOP_X16 END CFOP_X16,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN NF.CODIGO_MUNICIPIO_EMITENTE END cMunFG_X17,",
              "       NULL CNPJ_ZD02,",
              "       NULL XCONTATO_ZD04,",
              "       NULL EMAIL_ZD05,",
              "       NULL FONE_ZD06,",
              "       CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 AND :hashCSRT IS NOT NULL AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.005', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.20, :AMBIENTE) THEN P.ID_CSRT_RESP_TECNICO END idCSRT_ZD08,",
              "       CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 AND :hashCSRT IS NOT NULL AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.005', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.20, :AMBIENTE) THEN :hashCSRT END hashCSRT_ZD09,",
              "       -- Chave - Não gera tag - Sempre deixar na ultima coluna",
              "       NF.ID_NOTA_FISCAL id_nota",
              "  FROM NORVA_NFE.VW_NFE2 NF, NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_VEN.PARAMETROS PV,",
              "       NORVA_VEN.ENTIDADE D, NORVA_VEN.TRANSPORTADORA T, NORVA_FIS.MODELO_DOCUMENTO_EFD M, NORVA_MAT.ESTADO ES, NORVA_FIN.CLIENTE C",
              " WHERE NF.id_nota = :id_nota AND NF.visualizar = 1",
              "   AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA",
              "   AND PV.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA",
              "   AND M.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD AND ES.UF(+) = E.UF",
              "   AND C.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              "   AND SUBSTR(P.VERSAO_XML, 1, 1) = '3'",
              "UNION ALL",
              "SELECT P.VERSAO_XML,",
              "       'NFe' || NF.CHAVE_ACESSO,",
              "       SUBSTR(NF.CHAVE_ACESSO, 1, 2),",
              "       NVL(TO_CHAR(NF.senha_chave_acesso), TO_CHAR(NF.ID_NOTA_FISCAL)),",
              "       SUBSTR(NF.NATUREZA_OPERACAO, 1, 60),",
              "       NULL,",
              "       NVL(M.CODIGO, '55'),",
              "       NF.SERIE,",
              "       NF.NUMERO_DOCUMENTO,",
              "       NULL,",
              "       TO_CHAR(NF.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(NF.DATA_EMISSAO, 'HH24:MI:SS') || NVL(ES.FUSO_HORARIO, '-03:00'),",
              "       NULL,",
              "       CASE WHEN NF.DATA_SAIDA_ENTRADA IS NOT NULL THEN TO_CHAR(NF.DATA_SAIDA_ENTRADA, 'YYYY-MM-DD') || 'T' || TO_CHAR(NF.DATA_SAIDA_ENTRADA, 'HH24:MI:SS') || NVL(ES.FUSO_HORARIO, '-03:00') END,",
              "       NULL,",
              "       NF.TIPO_DOCUMENTO,",
              "       NF.CODIGO_MUNICIPIO_EMITENTE,",
              "       1,",
              "       NF.FORMA_EMISSAO,",
              "       SUBSTR(NF.CHAVE_ACESSO, 44, 1),",
              "       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2),",
              "       NVL(NF.FINALIDADE_EMISSAO, 1),",
              "       CASE WHEN NVL(NF.CONSUMIDOR_FINAL, 0) = 1 OR NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 OR NF.INSCRICAO_ESTADUAL_DEST IS NULL OR NVL(NF.INDICADOR_IE_DEST, 9) IN (9, 2) THEN 1 ELSE 0 END,",
              "       CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN 0 ELSE 9 END,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.10, :AMBIENTE) THEN CASE WHEN (CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN 0 ELSE 9 END) IN (1, 2, 3, 4, 9) THEN CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN NVL(NF.utiliza_intermediador, 0) ELSE 0 END END WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.00, :AMBIENTE) THEN CASE WHEN (CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) IN (2, 3) THEN 0 ELSE 9 END) IN (2, 3, 4, 9) THEN CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN NVL(NF.utiliza_intermediador, 0) ELSE 0 END END END,",
              "       0,",
              "       P.versao_procedimento,",
              "       NULL,",
              "       NULL,",
              "       CASE WHEN NVL(PV.TIPO_PESSOA, 'J') <> 'F' THEN LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0') END,",
              "       CASE WHEN PV.TIPO_PESSOA = 'F' THEN NORVA.SO_NUMERO(E.CGC) END,",
              "       E.RAZAO_SOCIAL,",
              "       E.NOME_FANTASIA,",
              "       TRIM(E.ENDERECO),",
              "       NVL(E.NUMERO, 'SN'),",
              "       NULL,",
              "       E.BAIRRO,",
              "       NF.CODIGO_MUNICIPIO_EMITENTE,",
              "       E.CIDADE,",
              "       E.UF,",
              "       REPLACE(E.CEP, '-', ''),",
              "       '1058',",
              "       'BRASIL',",
              "       NULL,",
              "       NVL(NORVA.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' '),",
              "       NULL,",
              "       PV.REGIME_TRIBUTARIO,",
              "       CASE WHEN NORVA.SO_NUMERO(D.CPF_CNPJ) IS NULL OR NVL(NF.UF_DEST, ' ') = 'EX' THEN ' ' WHEN LENGTH(NORVA.SO_NUMERO(D.CPF_CNPJ)) = 14 THEN NORVA.SO_NUMERO(D.CPF_CNPJ) END,",
              "       CASE WHEN NOT NVL(NF.UF_DEST, ' ') = 'EX' AND LENGTH(NORVA.SO_NUMERO(D.CPF_CNPJ)) < 14 THEN NORVA.SO_NUMERO(D.CPF_CNPJ) END,",
              "       CASE WHEN NVL(NF.UF_DEST, ' ') = 'EX' THEN NORVA.SO_NUMERO(D.CPF_CNPJ) END,",
              "       CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE D.NOME END,",
              "       NVL(NF.INDICADOR_IE_DEST, 9),",
              "       TRIM(NF.LOGRADOURO_DEST),",
              "       NVL(NF.NUMERO_DEST, 'S/N'),",
              "       NULL,",
              "       NF.BAIRRO_DEST,",
              "       NF.CODIGO_MUNICIPIO_DEST,",
              "       NF.MUNICIPIO_DEST,",
              "       NF.UF_DEST,",
              "       REPLACE(NF.CEP_DEST, '-', ''),",
              "       '1058',",
              "       'BRASIL',",
              "       NULL,",
              "       CASE WHEN NF.INSCRICAO_ESTADUAL_DEST IS NULL OR NVL(NF.INDICADOR_IE_DEST, 9) IN (9, 2) THEN NULL ELSE NORVA.SO_NUMERO(NF.INSCRICAO_ESTADUAL_DEST) END,",
              "       NULL,",
              "       SUBSTR(TRIM(C.EMAIL), 1, 60),",
              "       CASE WHEN NF.VBC_W03 IS NULL OR (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1 THEN '0' ELSE TO_CHAR(NF.VBC_W03, 'FM999999999999990.00') END,",
              "       CASE WHEN NF.VICMS_W04 IS NULL OR (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND :existeCST900 = 0) OR :existeCSTMonofasica = 1 THEN '0' ELSE TO_CHAR(NF.VICMS_W04 - NVL(NF.valor_fcp, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN :existeCST51 = 1 THEN TO_CHAR(NVL(NF.VALOR_ICMS_DIFERIDO, 0), 'FM999999999999990.00') END,",
              "       NVL(TO_CHAR(NF.VBCST_W05, 'FM999999999999990.00'), '0'),",
              "       TO_CHAR(NVL(NF.VST_W06, 0) - NVL(NF.valor_fcpst, 0) - NVL(NF.valor_fcpstret, 0), 'FM999999999999990.00'),",
              "       TO_CHAR(NVL(NF.valor_fcpst, 0), 'FM999999999999990.00'),",
              "       TO_CHAR(NVL(NF.valor_fcpstret, 0), 'FM999999999999990.00'),",
              "       CASE WHEN :existeCSTMonofasica = 1 THEN '0' END,",
              "       CASE WHEN :existeCSTMonofasica = 1 THEN NVL(TO_CHAR(NF.VALOR_ICMS_MONOFASICO, 'FM999999999999990.00'), '0') END,",
              "       NULL,",
              "       NULL,",
              "       NULL,",
              "       NULL,",
              "       NVL(TO_CHAR(NF.VPROD_W07, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VFRETE_W08, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VSEG_W09, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VDESC_W10, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VII_W11, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VIPI_W12, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VIPIDEVOL_W12A, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VPIS_W13, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VCOFINS_W14, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VOUTRO_W15, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VNF_W16, 'FM999999999999990.00'), '0'),",
              "       NVL(TO_CHAR(NF.VTOTTRIB_W16A, 'FM999999999999990.00'), '0'),",
              "       NVL(NF.CODIGO_MODALIDADE_FRETE, 9),",
              "       CASE WHEN LENGTH(NORVA.SO_NUMERO(T.CGC)) = 14 AND NVL(NF.UF_X10, ' ') <> 'EX' THEN NORVA.SO_NUMERO(T.CGC) END,",
              "       CASE WHEN LENGTH(NORVA.SO_NUMERO(T.CGC)) < 14 THEN NORVA.SO_NUMERO(T.CGC) END,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN T.RAZAO_SOCIAL END,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.IE_X07 END,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.XENDER_X08 END,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.XMUN_X09 END,",
              "       CASE WHEN (T.CGC IS NOT NULL OR NF.UF_X10 = 'EX') THEN NF.UF_X10 END,",
              "       CASE WHEN (NVL(:NAO_ENVIA_TRANSP, 0) = 0 AND (NVL(NF.UF_DEST, ' ') = 'EX' OR NF.UF_DEST = E.UF)) OR (NVL(:NAO_ENVIA_TRANSP, 0) = 1 AND NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN REPLACE(NF.PLACA, '-', '') END,",
              "       CASE WHEN ((NVL(:NAO_ENVIA_TRANSP, 0) = 0 AND (NVL(NF.UF_DEST, ' ') = 'EX' OR NF.UF_DEST = E.UF)) OR (NVL(:NAO_ENVIA_TRANSP, 0) = 1 AND NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE)) AND NF.PLACA IS NOT NULL THEN NF.UF_PLACA END,",
              "       CASE WHEN (NVL(:NAO_ENVIA_TRANSP, 0) = 0 AND (NVL(NF.UF_DEST, ' ') = 'EX' OR NF.UF_DEST = E.UF)) OR (NVL(:NAO_ENVIA_TRANSP, 0) = 1 AND NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN NF.RNTC_X21 END,",
              "       CASE WHEN (NVL(:NAO_ENVIA_TRANSP, 0) = 0 AND (NVL(NF.UF_DEST, ' ') = 'EX' OR NF.UF_DEST = E.UF)) OR (NVL(:NAO_ENVIA_TRANSP, 0) = 1 AND NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN (SELECT MAX(REPLACE(REPLACE(REPLACE(UPPER(NVL(R.PLACA_REBOQUE2, R.PLACA_REBOQUE)), '-', ''), ' ', ''), '.', '')) FROM NORVA_VEN.ROMANEIO R, NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NVL(DECODE(NVL(R.transbordo_carga, 0), 0, NULL, R.SEQUENCIAL_ROMANEIO_MESTRE), NS.SEQUENCIAL_ROMANEIO)) END,",
              "       CASE WHEN (NVL(:NAO_ENVIA_TRANSP, 0) = 0 AND (NVL(NF.UF_DEST, ' ') = 'EX' OR NF.UF_DEST = E.UF)) OR (NVL(:NAO_ENVIA_TRANSP, 0) = 1 AND NF.UF_DEST = E.UF AND NF.CODIGO_MUNICIPIO_DEST = NF.CODIGO_MUNICIPIO_EMITENTE) THEN NORVA_FRO.PKG_EQUIPAMENTO.UF_PLACA((SELECT MAX(REPLACE(REPLACE(REPLACE(UPPER(NVL(R.PLACA_REBOQUE2, R.PLACA_REBOQUE)), '-', ''), ' ', ''), '.', '')) FROM NORVA_VEN.ROMANEIO R, NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NVL(DECODE(NVL(R.transbordo_carga, 0), 0, NULL, R.SEQUENCIAL_ROMANEIO_MESTRE), NS.SEQUENCIAL_ROMANEIO))) END,",
              "       TO_CHAR(NF.QVOL_X27, 'FM999999999990'),",
              "       NULL,",
              "       NULL,",
              "       NULL,",
              "       TO_CHAR(NF.PESO_BRUTO, 'FM999999999990.000'),",
              "       NULL,",
              "       NULL,",
              "       NF.OBSERVACOES,",
              "       :impressora_edoc,",
              "       CASE WHEN NF.UF_DEST = 'EX' THEN 3 WHEN NF.UF_DEST = E.UF THEN 1 ELSE 2 END,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(NVL(NF.VALOR_FCP_UF_DEST, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(NVL(NF.VALOR_ICMS_UF_DEST, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(NVL(NF.VALOR_ICMS_UF_REMET, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN '0' ELSE TO_CHAR(NVL(NF.valor_fcp, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.VSERV_X12, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.VBCRET_X13, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.PICMSRET_X14, 'FM990.0000') END,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN TO_CHAR(NF.VICMSRET_X15, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN NF.CFOP_X16 END,",
              "       CASE WHEN NVL(NF.VICMSRET_X15, 0) <> 0 THEN NF.CODIGO_MUNICIPIO_EMITENTE END,",
              "       NF.reponsavel_tecnico_cnpj,",
              "       NF.reponsavel_tecnico_contato,",
              "       NF.reponsavel_tecnico_email,",
              "       NF.reponsavel_tecnico_fone,",
              "       CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 AND :hashCSRT IS NOT NULL AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.005', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.20, :AMBIENTE) THEN P.ID_CSRT_RESP_TECNICO END,",
              "       CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 AND :hashCSRT IS NOT NULL AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.005', NF.CODIGO_EMPRESA, NVL(M.CODIGO, '55'), 1.20, :AMBIENTE) THEN :hashCSRT END,",
              "       -- Chave - Não gera tag - Sempre deixar na ultima coluna",
              "       NF.ID_NOTA_FISCAL",
              "  FROM NORVA_NFE.VW_NFE2 NF, NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E, NORVA_VEN.PARAMETROS PV,",
              "       NORVA_VEN.ENTIDADE D, NORVA_VEN.TRANSPORTADORA T, NORVA_FIS.MODELO_DOCUMENTO_EFD M, NORVA_MAT.ESTADO ES, NORVA_FIN.CLIENTE C",
              " WHERE NF.id_nota = :id_nota AND NF.visualizar = 1",
              "   AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA",
              "   AND PV.CODIGO_EMPRESA(+) = NF.CODIGO_EMPRESA AND D.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              "   AND T.SEQUENCIAL_TRANSPORTADORA(+) = NF.SEQUENCIAL_TRANSPORTADORA",
              "   AND M.ID_MODELO_DOCUMENTO_EFD(+) = NF.ID_MODELO_DOCUMENTO_EFD AND ES.UF(+) = E.UF",
              "   AND C.ID_ENTIDADE(+) = NF.ID_ENTIDADE_DEST",
              "   AND NOT (SUBSTR(P.VERSAO_XML, 1, 1) = '3')",
             });
    // One item group per invoice item, from the item view, in item order; a branch per layout
    // generation as the head's.
    consulta(Q_TagsNFeItem, "Q_TagsNFeItem",
             {
              "SELECT ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA) nItem_H02,",
              "       PR.CODIGO_PRODUTO cProd_I02,",
              "       NVL(PR.CODIGO_BARRA, ' ') cEAN_I03,",
              "       NULL cBarra_I03a,",
              "       CASE WHEN IP.CODIGO_PRODUTO_CLIENTE IS NOT NULL THEN IP.CODIGO_PRODUTO_CLIENTE || ' - ' || PR.DESCRICAO ELSE PR.DESCRICAO END xProd_I04,",
              "       LPAD(REPLACE(PR.CODIGO_NCM, '.', ''), 8, '0') NCM_I05,",
              "       I.CEST_I05C CEST_I05c,",
              "       NULL indEscala_I05d,",
              "       NULL CNPJFab_I05e,",
              "       NULL cBenef_I05f,",
              "       NULL EXTIPI_I06,",
              "       I.CFOP CFOP_I08,",
              "       I.UNIDADE_MEDIDA uCom_I09,",
              "       CASE WHEN NF.tipo_devolucao = 'V' THEN '0' ELSE TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') END qCom_I10,",
              "       TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000000000') vUnCom_I10a,",
              "       CASE WHEN NF.ORIGEM = 'A' AND NVL(I.VDESC_I17, 0) <> 0 THEN TO_CHAR(I.QUANTIDADE * I.VALOR_UNITARIO, 'FM999999999999990.00') ELSE I.VPROD_I11 END vProd_I11,",
              "       NVL(PR.CODIGO_BARRA, ' ') cEANTrib_I12,",
              "       NULL cBarraTrib_I71,",
              "       I.UNIDADE_MEDIDA uTrib_I13,",
              "       CASE WHEN NF.tipo_devolucao = 'V' THEN '0' ELSE TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') END qTrib_I14,",
              "       TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000000000') vUnTrib_I14a,",
              "       CASE WHEN TO_CHAR(NVL(I.VFRETE_I15, 0), 'FM999999999999990.00') <> '0.00' THEN TO_CHAR(I.VFRETE_I15, 'FM999999999999990.00') END vFrete_I15,",
              "       TO_CHAR(I.VSEG_I16, 'FM999999999999990.00') vSeg_I16,",
              "       TO_CHAR(I.VDESC_I17, 'FM999999999999990.00') vDesc_I17,",
              "       TO_CHAR(I.VOUTRO_I17A, 'FM999999999999990.00') vOutro_I17a,",
              "       1 indTot_I17b,",
              "       CASE WHEN TO_CHAR(NVL(I.PDEVOL_UA02, 0), 'FM990.00') <> '0.00' THEN TO_CHAR(I.PDEVOL_UA02, 'FM990.00') END pDevol_UA02,",
              "       CASE WHEN TO_CHAR(NVL(I.VIPIDEVOL_UA04, 0), 'FM999999999999990.00') <> '0.00' THEN TO_CHAR(I.VIPIDEVOL_UA04, 'FM999999999999990.00') END vIPIDevol_UA04,",
              "       I.INFADPROD_V01 infAdProd_V01,",
              "       CASE WHEN NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND I.TAG_ICMS IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900') THEN '0' ELSE DECODE(SUBSTR(I.TAG_ICMS, 1, 1), '9', '0', SUBSTR(I.TAG_ICMS, 1, 1)) END orig_N11,",
              "       CASE WHEN NOT (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND I.TAG_ICMS IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900')) THEN SUBSTR(I.TAG_ICMS, 2, 2) END CST_N12,",
              "       CASE WHEN I.TAG_ICMS NOT IN ('002', '015', '053', '061') AND NOT (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('30', '40', '41', '50', '60')) THEN TO_CHAR(I.modalidade_icms) END modBC_N13,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NOT (SUBSTR(I.TAG_ICMS, 2, 2) = '51' AND NVL(I.BASE_ICMS, 0) = 0) THEN TO_CHAR(NVL(I.BASE_ICMS, 0), 'FM999999999999990.00') END vBC_N15,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NOT (SUBSTR(I.TAG_ICMS, 2, 2) = '51' AND NVL(I.BASE_ICMS, 0) = 0) THEN TO_CHAR(NVL(I.ALIQUOTA_ICMS, 0), 'FM99990.0000') END pICMS_N16,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NOT (SUBSTR(I.TAG_ICMS, 2, 2) = '51' AND NVL(I.BASE_ICMS, 0) = 0) THEN TO_CHAR(NVL(I.VALOR_ICMS, 0), 'FM999999999999990.00') END vICMS_N17,",
              "       NULL vBCFCP_N17a,",
              "       NULL pFCP_N17b,",
              "       NULL vFCP_N17c,",
              "       NULL vBCFCPST_N23a,",
              "       NULL pFCPST_N23b,",
              "       NULL vFCPST_N23d,",
              "       NULL pST_N26a,",
              "       NULL vICMSSubstituto_N26b,",
              "       NULL vBCFCPSTRet_N27a,",
              "       NULL pFCPSTRet_N27b,",
              "       NULL vFCPSTRet_N27d,",
              "       NULL vICMSDeson_N28a,",
              "       CASE WHEN I.TAG_ICMS IN ('002', '015', '053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONO IS NOT NULL THEN TO_CHAR(I.QBCMONO, 'FM99999999990.0000') END qBCMono_N37a,",
              "       CASE WHEN I.TAG_ICMS IN ('002', '015', '053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONO IS NOT NULL THEN TO_CHAR(I.ADREMICMS, 'FM99990.0000') END adRemICMS_N38,",
              "       CASE WHEN I.TAG_ICMS IN ('002', '015', '053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONO IS NOT NULL THEN TO_CHAR(I.VICMSMONO, 'FM999999999999990.00') END vICMSMono_N39,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) THEN TO_CHAR(I.modalidade_icms_st) END modBCST_N18,",
              "       NULL pMVAST_N19,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) AND NVL(I.VALOR_ICMS_ST, 0) <> 0 THEN TO_CHAR(I.base_calculo_st, 'FM999999999999990.00') END vBCST_N21,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) AND NVL(I.VALOR_ICMS_ST, 0) <> 0 THEN TO_CHAR(NVL(I.ALIQUOTA_ICMS_ST, 0), 'FM99990.0000') END pICMSST_N22,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) THEN TO_CHAR(NVL(I.VALOR_ICMS_ST, 0), 'FM999999999999990.00') END vICMSST_N23,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.QBCMONORETEN, 'FM99999999990.0000') END qBCMonoReten_N39a,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.ADREMICMSRETEN, 'FM99990.0000') END adRemICMSReten_N40,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.VICMSMONORETEN, 'FM999999999999990.00') END vICMSMonoReten_N41,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.PREDADREM, 'FM990.00') END pRedAdRem_N47,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.MOTREDADREM) END motRedAdRem_N48,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('20', '51', '70', '90')) OR I.TAG_ICMS IN ('900')) AND NVL(I.aliquota_reducao, 0) <> 0 THEN TO_CHAR(I.aliquota_reducao, 'FM99990.0000') END pRedBC_N14,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('30', '70', '90')) OR I.TAG_ICMS IN ('900')) AND NVL(I.aliquota_reducao_st, 0) <> 0 THEN TO_CHAR(I.aliquota_reducao_st, 'FM99990.0000') END pRedBCST_N20,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('20', '30', '40', '41', '50', '51', '70', '90')) AND NVL(I.valor_desoneracao_icms, 0) <> 0 THEN TO_CHAR(I.motivo_desoneracao_icms) END motDesICMS_N28,",
              "       NULL indDeduzDeson_N28b,",
              "       NULL cBenefRBC_N14a,",
              "       NULL VICMSOP_N16A,",
              "       NULL PDIF_N16B,",
              "       NULL VICMSDIF_N16C,",
              "       CASE WHEN I.TAG_ICMS IN ('053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONOOP IS NOT NULL THEN TO_CHAR(I.VICMSMONOOP, 'FM999999999999990.00') END vICMSMonoOP_N41a,",
              "       CASE WHEN I.TAG_ICMS IN ('053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONOOP IS NOT NULL THEN TO_CHAR(I.PDIF, 'FM99990.0000') END pDif_n42,",
              "       CASE WHEN I.TAG_ICMS IN ('053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONOOP IS NOT NULL THEN TO_CHAR(I.VICMSMONODIF, 'FM999999999999990.00') END vICMSMonoDif_N43,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(NVL(I.base_calculo_st, 0), 'FM999999999999990.00') END vBCSTRet_N26,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(NVL(I.VALOR_ICMS_ST, 0), 'FM999999999999990.00') END vICMSSTRet_N27,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN '0.00' END vBCSTDest_N31,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN '0.00' END vICMSSTDest_N32,",
              "       CASE WHEN NVL(I.valor_desoneracao_icms, 0) <> 0 THEN TO_CHAR(I.valor_desoneracao_icms, 'FM999999999999990.00') END vICMSDeson_N27a,",
              "       CASE WHEN I.TAG_ICMS IN ('061') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORET IS NOT NULL THEN TO_CHAR(I.QBCMONORET, 'FM99999999990.0000') END qBCMonoRet_N43a,",
              "       CASE WHEN I.TAG_ICMS IN ('061') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORET IS NOT NULL THEN TO_CHAR(I.ADREMICMSRET, 'FM99990.0000') END adRemICMSRet_N44,",
              "       CASE WHEN I.TAG_ICMS IN ('061') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORET IS NOT NULL THEN TO_CHAR(I.VICMSMONORET, 'FM999999999999990.00') END vICMSMonoRet_N45,",
              "       CASE WHEN I.TAG_ICMS IN ('101', '102', '201', '202', '900') OR (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND I.TAG_ICMS IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900')) THEN I.TAG_ICMS END CSOSN_N12a,",
              "       CASE WHEN I.TAG_ICMS IN ('101', '201', '900') AND NVL(I.ALIQUOTA_ICMS, 0) <> 0 THEN TO_CHAR(I.ALIQUOTA_ICMS, 'FM99990.0000') END pCredSN_N29,",
              "       CASE WHEN I.TAG_ICMS IN ('101', '201', '900') AND NVL(I.ALIQUOTA_ICMS, 0) <> 0 THEN TO_CHAR(I.VALOR_ICMS, 'FM999999999999990.00') END vCredICMSSN_N30,",
              "       LPAD(I.CODIGO_ENQUADRAMENTO_IPI, 3, '0') cEnq_O06,",
              "       I.IPI_CST CST_O09,",
              "       CASE WHEN I.TAG_IPI = '07' THEN TO_CHAR(NVL(I.BASE_IPI, 0), 'FM999999999999990.00') END vBC_O10,",
              "       CASE WHEN I.TAG_IPI = '07' THEN TO_CHAR(NVL(I.ALIQUOTA_IPI, 0), 'FM99990.0000') END pIPI_O13,",
              "       CASE WHEN I.TAG_IPI = '07' THEN TO_CHAR(NVL(I.VALOR_IPI, 0), 'FM999999999999990.00') END vIPI_O14,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(NVL(I.BASE_CALCULO_IMPORTACAO, 0), 'FM999999999999990.00') END vBC_P02,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(NVL(I.DESPESAS_ADUANEIRAS, 0), 'FM999999999999990.00') END vDespAdu_P03,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(I.VALOR_IMPOSTO_IMPORTACAO, 'FM999999999999990.00') END vII_P04,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(NVL(I.IOF, 0), 'FM999999999999990.00') END vIOF_P05,",
              "       NVL(I.PIS_CST, '07') CST_Q06,",
              "       CASE WHEN NVL(I.PIS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.BASE_PIS, 0), 'FM999999999999990.00') END vBC_Q07,",
              "       CASE WHEN NVL(I.PIS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.ALIQUOTA_PIS, 0), 'FM99990.0000') END pPis_Q08,",
              "       CASE WHEN NVL(I.PIS_CST, '07') NOT IN ('04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.VALOR_PIS, 0), 'FM999999999999990.00') END vPIS_Q09,",
              "       CASE WHEN NVL(I.PIS_CST, '07') = '03' THEN TO_CHAR(I.QUANTIDADE, 'FM99999999990.0000') END qBCProd_Q10,",
              "       CASE WHEN NVL(I.PIS_CST, '07') = '03' THEN TO_CHAR(NVL(I.VALOR_PIS, 0), 'FM99999999990.0000') END vAliqProd_Q11,",
              "       NVL(I.COFINS_CST, '07') CST_S06,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.BASE_COFINS, 0), 'FM999999999999990.00') END vBC_S07,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.ALIQUOTA_COFINS, 0), 'FM99990.0000') END pcofins_S08,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') NOT IN ('04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.VALOR_COFINS, 0), 'FM999999999999990.00') END vcofins_S11,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') = '03' THEN TO_CHAR(I.QUANTIDADE, 'FM99999999990.0000') END qBCProd_S09,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') = '03' THEN TO_CHAR(NVL(I.VALOR_COFINS, 0), 'FM99999999990.0000') END vAliqProd_S10,",
              "       NULL cProdANP_L102,",
              "       NULL UFCons_L120,",
              "       TO_CHAR(I.VTOTTRIB_M02, 'FM999999999999990.00') vTotTrib_M02,",
              "       CASE WHEN I.CPRODANP_LA02 IS NOT NULL THEN NVL(I.UFCONS_LA06, NF.UF_DEST) END UFCons_LA06,",
              "       I.CPRODANP_LA02 cProdANP_LA02,",
              "       CASE WHEN I.CPRODANP_LA02 IS NOT NULL THEN I.DESCANP_LA03 END descANP_LA03,",
              "       CASE WHEN I.CPRODANP_LA02 IS NOT NULL THEN TO_CHAR(I.PBIO_LA17, 'FM9990.0000') END pBio_LA17,",
              "       NULL nRECOPI_LB01,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.BASE_ICMS_UF_DEST, 'FM999999999999990.00') END vBCUFDest_NA03,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.BASE_FCP_UF_DEST, 'FM999999999999990.00') END vBCFCPUfDest_NA04,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.PERC_FCP_UF_DEST, 'FM990.0000') END pFCPUFDest_NA05,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.ALIQUOTA_ICMS_UF_DEST, 'FM990.0000') END pICMSUFDest_NA07,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.ALIQUOTA_ICMS_INTER, 'FM990.00') END pICMSInter_NA09,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.PERC_ICMS_INTER_PART, 'FM990.0000') END pICMSInterPart_NA11,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.VALOR_FCP_UF_DEST, 'FM999999999999990.00') END vFCPUFDest_NA13,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.VALOR_ICMS_UF_DEST, 'FM999999999999990.00') END vICMSUFDest_NA15,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 THEN TO_CHAR(I.VALOR_ICMS_UF_REMET, 'FM999999999999990.00') END vICMSUFRemet_NA17,",
              "       NULL xPED_I30,",
              "       NULL nItemPed_I31,",
              "       SUBSTR(TRIM(PE.PEDIDO_CLIENTE), 1, 15) xPED_I60,",
              "       TO_CHAR(NVL(IP.CODIGO_ITEM_PEDIDO_CLIENTE, ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA)), 'FM000000') nItemPed_I61,",
              "       -- Chave - Não gera tag - Sempre deixar na ultima coluna",
              "       I.ID_ITEM_NOTA id_item_nota",
              "  FROM NORVA_NFE.VW_ITEM_NFE2 I, NORVA_VEN.PRODUTO PR, NORVA_VEN.PARAMETROS PV, NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.PARAMETROS P,",
              "       NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PEDIDO PE",
              " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL",
              "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PV.CODIGO_EMPRESA(+) = :EMPRESA",
              "   AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO AND PE.SEQUENCIAL_PEDIDO(+) = NF.SEQUENCIAL_PEDIDO",
              "   AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA",
              "   AND SUBSTR(P.VERSAO_XML, 1, 1) = '3'",
              "UNION ALL",
              "SELECT ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA),",
              "       PR.CODIGO_PRODUTO,",
              "       CASE WHEN (SELECT COUNT(*) FROM NORVA.PARAMETERS PA WHERE PA.NAME = 'OSTRANE') > 0 AND NVL(PR.apuracao_quantidade_expedida, 0) > 0 AND NVL(PR.QUANTIDADE_EMBALAGEM, 0) > 1             THEN NVL((SELECT MAX(G.CODIGO_EAN) FROM NORVA_VEN.PRODUTO_EAN G WHERE G.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO                         AND G.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND G.PADRAO_CODIGO_BARRA = '14' AND NORVA.VALIDA_GTIN(G.CODIGO_EAN) = 1),                      NVL(PR.CODIGO_BARRA, 'SEM GTIN'))             ELSE NVL(PR.CODIGO_BARRA, 'SEM GTIN') END,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.005', :EMPRESA, NVL(:MODELO_DOC, '55'), 1.00, :AMBIENTE) THEN PR.CODIGO_BARRA END,",
              "       CASE WHEN IP.CODIGO_PRODUTO_CLIENTE IS NOT NULL THEN IP.CODIGO_PRODUTO_CLIENTE || ' - ' || PR.DESCRICAO ELSE PR.DESCRICAO END,",
              "       LPAD(REPLACE(PR.CODIGO_NCM, '.', ''), 8, '0'),",
              "       I.CEST_I05C,",
              "       CASE WHEN I.CEST_I05C IS NOT NULL THEN 'S' END,",
              "       NULL,",
              "       I.CBENEF_I05F,",
              "       NULL,",
              "       I.CFOP,",
              "       CASE WHEN (SELECT COUNT(*) FROM NORVA.PARAMETERS PA WHERE PA.NAME = 'OSTRANE') > 0 AND NVL(PR.apuracao_quantidade_expedida, 0) > 0 AND NVL(PR.QUANTIDADE_EMBALAGEM, 0) > 1 THEN 'CX' ELSE NVL(I.UNIDADE_TRIBUTAVEL, I.UNIDADE_MEDIDA) END,",
              "       CASE WHEN NF.tipo_devolucao = 'V' THEN '0'             WHEN (SELECT COUNT(*) FROM NORVA.PARAMETERS PA WHERE PA.NAME = 'OSTRANE') > 0 AND NVL(PR.apuracao_quantidade_expedida, 0) > 0 AND NVL(PR.QUANTIDADE_EMBALAGEM, 0) > 1 THEN TO_CHAR(I.QUANTIDADE / PR.QUANTIDADE_EMBALAGEM, 'FM99999999990.0000')             ELSE TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') END,",
              "       CASE WHEN (SELECT COUNT(*) FROM NORVA.PARAMETERS PA WHERE PA.NAME = 'OSTRANE') > 0 AND NVL(PR.apuracao_quantidade_expedida, 0) > 0 AND NVL(PR.QUANTIDADE_EMBALAGEM, 0) > 1 THEN TO_CHAR(I.VALOR_UNITARIO * PR.QUANTIDADE_EMBALAGEM, 'FM99999999990.0000000000')             ELSE TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000000000') END,",
              "       CASE WHEN NF.ORIGEM = 'A' AND NVL(I.VDESC_I17, 0) <> 0 THEN TO_CHAR(I.QUANTIDADE * I.VALOR_UNITARIO, 'FM999999999999990.00') ELSE I.VPROD_I11 END,",
              "       NVL(PR.CODIGO_BARRA, 'SEM GTIN'),",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.005', :EMPRESA, NVL(:MODELO_DOC, '55'), 1.00, :AMBIENTE) THEN PR.CODIGO_BARRA END,",
              "       I.UNIDADE_MEDIDA,",
              "       CASE WHEN NF.tipo_devolucao = 'V' THEN '0' ELSE TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') END,",
              "       TO_CHAR(I.VALOR_UNITARIO, 'FM999999999990.0000000000'),",
              "       CASE WHEN TO_CHAR(NVL(I.VFRETE_I15, 0), 'FM999999999999990.00') <> '0.00' THEN TO_CHAR(I.VFRETE_I15, 'FM999999999999990.00') END,",
              "       TO_CHAR(I.VSEG_I16, 'FM999999999999990.00'),",
              "       TO_CHAR(I.VDESC_I17, 'FM999999999999990.00'),",
              "       TO_CHAR(I.VOUTRO_I17A, 'FM999999999999990.00'),",
              "       1,",
              "       CASE WHEN TO_CHAR(NVL(I.PDEVOL_UA02, 0), 'FM990.00') <> '0.00' THEN TO_CHAR(I.PDEVOL_UA02, 'FM990.00') END,",
              "       CASE WHEN TO_CHAR(NVL(I.VIPIDEVOL_UA04, 0), 'FM999999999999990.00') <> '0.00' THEN TO_CHAR(I.VIPIDEVOL_UA04, 'FM999999999999990.00') END,",
              "       I.INFADPROD_V01,",
              "       CASE WHEN NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND I.TAG_ICMS IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900') THEN '0' ELSE DECODE(SUBSTR(I.TAG_ICMS, 1, 1), '9', '0', SUBSTR(I.TAG_ICMS, 1, 1)) END,",
              "       CASE WHEN NOT (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND I.TAG_ICMS IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900')) THEN SUBSTR(I.TAG_ICMS, 2, 2) END,",
              "       CASE WHEN I.TAG_ICMS NOT IN ('002', '015', '053', '061') AND NOT (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('30', '40', '41', '50', '60')) THEN TO_CHAR(I.modalidade_icms) END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NOT (SUBSTR(I.TAG_ICMS, 2, 2) = '51' AND NVL(I.BASE_ICMS, 0) = 0) THEN TO_CHAR(NVL(I.BASE_ICMS, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NOT (SUBSTR(I.TAG_ICMS, 2, 2) = '51' AND NVL(I.BASE_ICMS, 0) = 0) THEN TO_CHAR(NVL(I.ALIQUOTA_ICMS, 0) - NVL(I.perc_fcp, 0), 'FM99990.0000') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NOT (SUBSTR(I.TAG_ICMS, 2, 2) = '51' AND NVL(I.BASE_ICMS, 0) = 0) THEN TO_CHAR(NVL(I.VALOR_ICMS, 0) - NVL(I.valor_fcp, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90')) AND NVL(I.perc_fcp, 0) <> 0 AND NOT (NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NF.INDICADOR_IE_DEST = 9 AND NVL(NF.UF_DEST, 'EX') NOT IN ('EX', E.UF)) THEN TO_CHAR(I.base_fcp, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NVL(I.perc_fcp, 0) <> 0 AND NOT (NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NF.INDICADOR_IE_DEST = 9 AND NVL(NF.UF_DEST, 'EX') NOT IN ('EX', E.UF)) THEN TO_CHAR(I.perc_fcp, 'FM99990.0000') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 2, 2) = '00' OR (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '20', '51', '70', '90'))) AND NVL(I.perc_fcp, 0) <> 0 AND NOT (NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NF.INDICADOR_IE_DEST = 9 AND NVL(NF.UF_DEST, 'EX') NOT IN ('EX', E.UF)) THEN TO_CHAR(I.valor_fcp, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) THEN TO_CHAR(I.base_fcpst, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) THEN TO_CHAR(I.perc_fcpst, 'FM99990.0000') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) THEN TO_CHAR(I.valor_fcpst, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(I.aliquota_icms_st_cf, 'FM99990.0000') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(I.valor_icms_substituto, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(I.base_fcpstret, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(I.perc_fcpstret, 'FM99990.0000') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(I.valor_fcpstret, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('20', '30', '40', '41', '50', '70', '90')) AND NVL(I.valor_desoneracao_icms, 0) <> 0 THEN TO_CHAR(I.valor_desoneracao_icms, 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('002', '015', '053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONO IS NOT NULL THEN TO_CHAR(I.QBCMONO, 'FM99999999990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('002', '015', '053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONO IS NOT NULL THEN TO_CHAR(I.ADREMICMS, 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('002', '015', '053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONO IS NOT NULL THEN TO_CHAR(I.VICMSMONO, 'FM999999999999990.00') END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) THEN TO_CHAR(I.modalidade_icms_st) END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) AND I.modalidade_icms_st = 4 AND NVL(I.margem_lucro, 0) <> 0 THEN TO_CHAR(I.margem_lucro, 'FM99990.0000') END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) AND NVL(I.VALOR_ICMS_ST, 0) <> 0 THEN TO_CHAR(I.base_calculo_st, 'FM999999999999990.00') END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) AND NVL(I.VALOR_ICMS_ST, 0) <> 0 THEN TO_CHAR(NVL(I.ALIQUOTA_ICMS_ST, 0) - NVL(I.perc_fcpst, 0), 'FM99990.0000') END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('10', '30', '70', '90')) OR I.TAG_ICMS IN ('203', '900')) THEN TO_CHAR(NVL(I.VALOR_ICMS_ST, 0) - NVL(I.valor_fcpst, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.QBCMONORETEN, 'FM99999999990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.ADREMICMSRETEN, 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.VICMSMONORETEN, 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.PREDADREM, 'FM990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('015') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORETEN IS NOT NULL THEN TO_CHAR(I.MOTREDADREM) END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('20', '51', '70', '90')) OR I.TAG_ICMS IN ('900')) AND NVL(I.aliquota_reducao, 0) <> 0 THEN TO_CHAR(I.aliquota_reducao, 'FM99990.0000') END,",
              "       CASE WHEN ((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('30', '70', '90')) OR I.TAG_ICMS IN ('900')) AND NVL(I.aliquota_reducao_st, 0) <> 0 THEN TO_CHAR(I.aliquota_reducao_st, 'FM99990.0000') END,",
              "       CASE WHEN (((SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('30', '40', '41', '51')) OR I.TAG_ICMS IN ('090')) AND NVL(I.valor_desoneracao_icms, 0) <> 0) OR (I.CODIGO_BENEFICIO IS NOT NULL AND NVL(I.valor_desoneracao_icms, 0) <> 0 AND I.motivo_desoneracao_icms IS NOT NULL) THEN TO_CHAR(I.motivo_desoneracao_icms) END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('20', '30', '40', '41', '50', '51', '70', '90')) AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', :EMPRESA, NVL(:MODELO_DOC, '55'), 1.11, :AMBIENTE) AND NVL(I.valor_desoneracao_icms, 0) <> 0 THEN CASE WHEN I.motivo_desoneracao_icms = 7 THEN 1 ELSE 0 END END,",
              "       CASE WHEN I.TAG_ICMS IN ('051') AND NVL(I.VALOR_ICMS_DIFERIDO, 0) > 0 AND NVL(I.aliquota_reducao, 0) > 0 AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2019.001', :EMPRESA, NVL(:MODELO_DOC, '55'), 1.62, :AMBIENTE) THEN NVL(NF.codigo_ajuste_apuracao_df, 0) END,",
              "       CASE WHEN I.TAG_ICMS IN ('051') AND NVL(I.VALOR_ICMS_DIFERIDO, 0) > 0 THEN TO_CHAR(NVL(I.VALOR_ICMS_OPERACAO, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('051') AND NVL(I.VALOR_ICMS_DIFERIDO, 0) > 0 THEN TO_CHAR(NVL(I.PERC_DIFERIMENTO, 0), 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('051') AND NVL(I.VALOR_ICMS_DIFERIDO, 0) > 0 THEN TO_CHAR(NVL(I.VALOR_ICMS_DIFERIDO, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONOOP IS NOT NULL THEN TO_CHAR(I.VICMSMONOOP, 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONOOP IS NOT NULL THEN TO_CHAR(I.PDIF, 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('053') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONOOP IS NOT NULL THEN TO_CHAR(I.VICMSMONODIF, 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(NVL(I.BASE_ICMS_ST_RETIDO, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(NVL(I.VALOR_ICMS_ST_RETIDO, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(NVL(I.base_calculo_st, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN (SUBSTR(I.TAG_ICMS, 1, 1) BETWEEN '0' AND '8' AND SUBSTR(I.TAG_ICMS, 2, 2) IN ('60')) THEN TO_CHAR(NVL(I.VALOR_ICMS_ST, 0), 'FM999999999999990.00') END,",
              "       NULL,",
              "       CASE WHEN I.TAG_ICMS IN ('061') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORET IS NOT NULL THEN TO_CHAR(I.QBCMONORET, 'FM99999999990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('061') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORET IS NOT NULL THEN TO_CHAR(I.ADREMICMSRET, 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('061') AND NVL(I.TRIBUTACAO_MONOFASICA, 0) = 1 AND I.VICMSMONORET IS NOT NULL THEN TO_CHAR(I.VICMSMONORET, 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_ICMS IN ('101', '102', '201', '202', '900') OR (NVL(PV.REGIME_TRIBUTARIO, 3) = 1 AND I.TAG_ICMS IN ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900')) THEN I.TAG_ICMS END,",
              "       CASE WHEN I.TAG_ICMS IN ('101', '201', '900') AND NVL(I.ALIQUOTA_ICMS, 0) <> 0 THEN TO_CHAR(I.ALIQUOTA_ICMS, 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_ICMS IN ('101', '201', '900') AND NVL(I.ALIQUOTA_ICMS, 0) <> 0 THEN TO_CHAR(I.VALOR_ICMS, 'FM999999999999990.00') END,",
              "       LPAD(I.CODIGO_ENQUADRAMENTO_IPI, 3, '0'),",
              "       I.IPI_CST,",
              "       CASE WHEN I.TAG_IPI = '07' THEN TO_CHAR(NVL(I.BASE_IPI, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN I.TAG_IPI = '07' THEN TO_CHAR(NVL(I.ALIQUOTA_IPI, 0), 'FM99990.0000') END,",
              "       CASE WHEN I.TAG_IPI = '07' THEN TO_CHAR(NVL(I.VALOR_IPI, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(NVL(I.BASE_CALCULO_IMPORTACAO, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(NVL(I.DESPESAS_ADUANEIRAS, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(I.VALOR_IMPOSTO_IMPORTACAO, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0 THEN TO_CHAR(NVL(I.IOF, 0), 'FM999999999999990.00') END,",
              "       NVL(I.PIS_CST, '07'),",
              "       CASE WHEN NVL(I.PIS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.BASE_PIS, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.PIS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.ALIQUOTA_PIS, 0), 'FM99990.0000') END,",
              "       CASE WHEN NVL(I.PIS_CST, '07') NOT IN ('04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.VALOR_PIS, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.PIS_CST, '07') = '03' THEN TO_CHAR(I.QUANTIDADE, 'FM99999999990.0000') END,",
              "       CASE WHEN NVL(I.PIS_CST, '07') = '03' THEN TO_CHAR(NVL(I.VALOR_PIS, 0), 'FM99999999990.0000') END,",
              "       NVL(I.COFINS_CST, '07'),",
              "       CASE WHEN NVL(I.COFINS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.BASE_COFINS, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') NOT IN ('03', '04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.ALIQUOTA_COFINS, 0), 'FM99990.0000') END,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') NOT IN ('04', '06', '07', '08', '09') THEN TO_CHAR(NVL(I.VALOR_COFINS, 0), 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') = '03' THEN TO_CHAR(I.QUANTIDADE, 'FM99999999990.0000') END,",
              "       CASE WHEN NVL(I.COFINS_CST, '07') = '03' THEN TO_CHAR(NVL(I.VALOR_COFINS, 0), 'FM99999999990.0000') END,",
              "       NULL,",
              "       NULL,",
              "       TO_CHAR(I.VTOTTRIB_M02, 'FM999999999999990.00'),",
              "       CASE WHEN I.CPRODANP_LA02 IS NOT NULL THEN NVL(I.UFCONS_LA06, NF.UF_DEST) END,",
              "       I.CPRODANP_LA02,",
              "       CASE WHEN I.CPRODANP_LA02 IS NOT NULL THEN I.DESCANP_LA03 END,",
              "       CASE WHEN I.CPRODANP_LA02 IS NOT NULL THEN TO_CHAR(I.PBIO_LA17, 'FM9990.0000') END,",
              "       NULL,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.BASE_ICMS_UF_DEST, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.BASE_FCP_UF_DEST, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.PERC_FCP_UF_DEST, 'FM990.0000') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.ALIQUOTA_ICMS_UF_DEST, 'FM990.0000') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.ALIQUOTA_ICMS_INTER, 'FM990.00') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.PERC_ICMS_INTER_PART, 'FM990.0000') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.VALOR_FCP_UF_DEST, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.VALOR_ICMS_UF_DEST, 'FM999999999999990.00') END,",
              "       CASE WHEN NVL(I.VALOR_ICMS_UF_DEST, 0) > 0 AND NVL(NF.CONSUMIDOR_FINAL, 0) = 1 AND NVL(NF.INDICADOR_IE_DEST, 9) = 9 AND NF.UF_DEST <> E.UF AND NF.UF_DEST <> 'EX' THEN TO_CHAR(I.VALOR_ICMS_UF_REMET, 'FM999999999999990.00') END,",
              "       NULL,",
              "       NULL,",
              "       SUBSTR(TRIM(PE.PEDIDO_CLIENTE), 1, 15),",
              "       TO_CHAR(NVL(IP.CODIGO_ITEM_PEDIDO_CLIENTE, ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA)), 'FM000000'),",
              "       -- Chave - Não gera tag - Sempre deixar na ultima coluna",
              "       I.ID_ITEM_NOTA",
              "  FROM NORVA_NFE.VW_ITEM_NFE2 I, NORVA_VEN.PRODUTO PR, NORVA_VEN.PARAMETROS PV, NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.PARAMETROS P,",
              "       NORVA_FIS.EMPRESA E, NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PEDIDO PE",
              " WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL",
              "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PV.CODIGO_EMPRESA(+) = :EMPRESA",
              "   AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO AND PE.SEQUENCIAL_PEDIDO(+) = NF.SEQUENCIAL_PEDIDO",
              "   AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA",
              "   AND NOT (SUBSTR(P.VERSAO_XML, 1, 1) = '3')",
              " ORDER BY 1",
             });
    // The import declaration and its additions are those of the entry item the NF-e item
    // was made from: only entry invoices of model 55 whose item carries a DI number.
    consulta(Q_TagsNFeItemDI, "Q_TagsNFeItemDI",
             {"SELECT IE.NUMERO_DI nDI_I19, TO_CHAR(IE.DATA_REGISTRO_DI, 'YYYY-MM-DD') dDI_I20, IE.LOCAL_DESEMBARACO xLocDesemb_I21,",
              "       IE.UF_DESEMBARACO UFDesemb_I22, TO_CHAR(IE.DATA_DESEMBARACO, 'YYYY-MM-DD') dDesemb_I23,",
              "       CASE WHEN NVL(IE.IMPORT_TIPO_INTERMEDIADOR, 1) = 1 THEN NULL",
              "            WHEN EI.UF = 'EX' AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', NF.CODIGO_EMPRESA,",
              "                 NVL(:MODELO_DOC, '55'), 1.11, :AMBIENTE) THEN NULL",
              "            ELSE EI.UF END ufTerceiro_I23e,",
              "       IE.TPVIA_TRANSPORTE_INTERMEDIARIO tpViaTransp_I23a,",
              "       CASE WHEN IE.TPVIA_TRANSPORTE_INTERMEDIARIO = 1 THEN TO_CHAR(NVL(IE.DESPESAS_ADUANEIRAS, 0), 'FM99990.00') END vAFRMM_I23b,",
              "       IE.IMPORT_TIPO_INTERMEDIADOR tpIntermedio_I23c,",
              "       CASE WHEN NVL(IE.IMPORT_TIPO_INTERMEDIADOR, 1) = 1 THEN NULL",
              "            WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', NF.CODIGO_EMPRESA, NVL(:MODELO_DOC, '55'), 1.11,",
              "                 :AMBIENTE)",
              "            THEN CASE WHEN LENGTH(NORVA.SO_NUMERO(EX.CPF_CNPJ)) = 14 THEN NORVA.SO_NUMERO(EX.CPF_CNPJ) END",
              "            ELSE NORVA.SO_NUMERO(EX.CPF_CNPJ) END cnpj_I23d,",
              "       CASE WHEN NVL(IE.IMPORT_TIPO_INTERMEDIADOR, 1) <> 1",
              "             AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', NF.CODIGO_EMPRESA, NVL(:MODELO_DOC, '55'), 1.11,",
              "                 :AMBIENTE)",
              "             AND LENGTH(NORVA.SO_NUMERO(EX.CPF_CNPJ)) < 14 THEN NORVA.SO_NUMERO(EX.CPF_CNPJ) END CPF_I23d1,",
              "       IE.ID_ENTIDADE_EXPORTADOR cExportador_I24,",
              "       -- Chave - Não gera tag - Sempre deixar na ultima coluna",
              "       I.ID_ITEM_NOTA id_item_nota",
              "  FROM NORVA_NFE.VW_ITEM_NFE2 I, NORVA_NFE.NOTA_FISCAL NF, NORVA_MAT.ITEM_ENTRADA IE, NORVA_VEN.ENTIDADE EX,",
              "       NORVA_VEN.ENTIDADE EI",
              " WHERE I.ID_ITEM_NOTA = :id_item_nota AND NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL AND NF.TIPO_DOCUMENTO = 0",
              "   AND IE.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA AND IE.NUMERO_DI IS NOT NULL",
              "   AND EX.ID_ENTIDADE(+) = IE.ID_ENTIDADE_EXPORTADOR AND EI.ID_ENTIDADE(+) = IE.IMPORT_ID_ENTIDADE_INTER",
              "   AND NVL(:MODELO_DOC, '55') = '55'"});
    // Additions of the import declaration. ROW_NUMBER uses the same order as the final ORDER BY,
    // so the sequence rises with the rows: additions 10, 10 and 20 with ids 7, 9 and 3 are
    // numbered 1, 2 and 3. If one order is changed, the other must follow. A zero or missing
    // discount gives null and not '0.00'. The drawback number comes from the entry item and is
    // repeated on each addition. The tests on invoice type, model and DI number are in the
    // declaration's statement and are not repeated here.
    consulta(Q_TagsNFeItemDIAdicoes, "Q_TagsNFeItemDIAdicoes",
             {"SELECT A.NUMERO_ADICAO nAdicao_I26, ROW_NUMBER() OVER (ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_ENTRADA_ADICAO) nSeqAdic_I27,",
              "       A.CODIGO_FABRICANTE cFabricante_I28,",
              "       CASE WHEN NVL(A.DESCONTO, 0) <> 0 THEN TO_CHAR(A.DESCONTO, 'FM999999999990.00') END vDescDI_I29,",
              "       IE.NUMERO_ACDRAW nDraw_I29a,",
              "       -- Chave - Não gera tag - Sempre deixar na ultima coluna",
              "       A.ID_ITEM_ENTRADA_ADICAO id_adicao",
              "  FROM NORVA_NFE.VW_ITEM_NFE2 I, NORVA_MAT.ITEM_ENTRADA IE, NORVA_MAT.ITEM_ENTRADA_ADICAO A",
              " WHERE I.ID_ITEM_NOTA = :id_item_nota AND IE.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA",
              "   AND A.SEQUENCIAL_ITEM_ENTRADA = IE.SEQUENCIAL_ITEM_ENTRADA",
              " ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_ENTRADA_ADICAO"});
    // Direct exports of an item, those with INDIRETA = 0; the next query takes the ones with 1,
    // and a row with no value there is in neither. Quantities are written by mask, so 12.5 becomes
    // '12.5000'. The dot in the mask is a fixed decimal point, whatever the session's language
    // settings, which the text needs. A number too large for the mask would come out as '#' signs.
    consulta(Q_TagsNFeItemExportacao, "Q_TagsNFeItemExportacao",
             {"SELECT X.NUMERO_RE nRE_I53, X.CHAVE_NFE chNFe_I54, TO_CHAR(X.QUANTIDADE, 'FM999999999990.0000') qExport_I55,",
              "       X.ID_ITEM_NOTA id_item_nota",
              "  FROM NORVA_NFE.ITEM_NOTA_EXPORTACAO X WHERE X.ID_ITEM_NOTA = :id_item_nota AND X.INDIRETA = 0"});
    // Same columns and aliases as the direct export query, so both results can be read by the same
    // field names. Here an item may have several export records, and sorting by NUMERO_RE keeps
    // their order the same each time the text is produced.
    consulta(Q_DetExportIndireta, "Q_DetExportIndireta",
             {"SELECT X.NUMERO_RE nRE_I53, X.CHAVE_NFE chNFe_I54, TO_CHAR(X.QUANTIDADE, 'FM999999999990.0000') qExport_I55,",
              "       X.ID_ITEM_NOTA id_item_nota",
              "  FROM NORVA_NFE.ITEM_NOTA_EXPORTACAO X WHERE X.ID_ITEM_NOTA = :id_item_nota AND X.INDIRETA = 1",
              " ORDER BY X.NUMERO_RE"});
    // Drawback number of an item: the one on the invoice item wins, and the order item's is used
    // only when that is null. The order item is outer joined, so an item typed without an order
    // still returns its row, if only with a null number. An empty number and a missing item are
    // thus two different results.
    consulta(Q_buscaDrawBack, "Q_buscaDrawBack",
             {"SELECT NVL(I.NUMERO_DRAWNBACK, IP.NUMERO_DRAWNBACK) NUMERO_DRAWNBACK, I.ID_ITEM_NOTA id_item_nota",
              "  FROM NORVA_NFE.ITEM_NOTA I, NORVA_VEN.ITEM_PEDIDO IP",
              " WHERE I.ID_ITEM_NOTA = :id_item_nota AND IP.SEQUENCIAL_ITEM_PEDIDO(+) = I.SEQUENCIAL_ITEM_PEDIDO"});
    // Tells whether some item's tax code ends in '900'; taking the last three characters also
    // accepts a code with an extra leading digit. MAX without grouping always returns one row,
    // holding 1 or null, so IsEmpty says nothing here. The head tests ":existeCST900 = 0" to print
    // '0' for the ICMS base and value under tax regime 1. A null would not satisfy that test, so
    // "none found" has to be bound as 0 and not as null.
    consulta(Q_existeCST900, "Q_existeCST900",
             {"SELECT MAX(1) existe FROM NORVA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :id_nota",
              "   AND SUBSTR(I.CST_ICMS, -3) = '900'"});
    // Same pattern for the codes '051', '151' and '251', which are the only origins listed. The
    // head uses :existeCST51 to decide whether to fill vICMSDeson_W04a from the deferred ICMS
    // value. That test is for equality with 1, so null and 0 have the same effect there.
    consulta(Q_ExisteCST51, "Q_ExisteCST51",
             {"SELECT MAX(1) existe FROM NORVA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :id_nota",
              "   AND I.CST_ICMS IN ('051', '151', '251')"});
    // Same pattern for the single-phase codes '002', '015' and '053'. In the head a 1 sets the
    // normal ICMS base and value to '0' and fills the single-phase totals instead. Code '061' is
    // left out of this list, although the item statement gives it columns of its own, so an
    // invoice with only '061' items keeps the normal totals.
    consulta(Q_ExisteCSTMonofasica, "Q_ExisteCSTMonofasica",
             {"SELECT MAX(1) existe FROM NORVA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :id_nota",
              "   AND I.CST_ICMS IN ('002', '015', '053')"});
    // Ordinary payment of the invoice. The inner select works out TPAG_YA02 first, because Oracle
    // cannot reuse an alias at the level that defines it. A form set on the invoice always wins;
    // otherwise a purpose other than 1 gives '90', an entry gives '99', and a sale follows its
    // charging species. A normal sale of 1500 with species 'CO' gives '15' and '1500.00', while an
    // invoice of purpose 4 with no form gives '90' and '0.00'. Layout 3 gives no row, and a
    // missing version counts as 4.00.
    consulta(Q_ParteNFe, "Q_ParteNFe",
             {"SELECT X.TPAG_YA02,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, 1.20, :AMBIENTE)",
              "            THEN X.DESC_MEIO_PAGAMENTO_SEFAZ END XPAG_YA02A,",
              "       CASE WHEN X.FINALIDADE_EMISSAO = 1 AND X.TPAG_YA02 <> '90'",
              "            THEN TO_CHAR(X.VALOR_TOTAL, 'FM999999999999990.00') ELSE '0.00' END VPAG_YA03,",
              "       CASE WHEN X.TIPO_DOCUMENTO = 0 THEN NULL",
              "            WHEN X.FORMA_PGTO_SEFAZ IN ('03', '04') OR :ENVIOU_B25C = '1' THEN '1' END TPINTEGRA_YA04a,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO_DOC, 1.10, :AMBIENTE)",
              "             AND X.TIPO_DOCUMENTO = 1 AND :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YA05,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', :EMPRESA, :MODELO_DOC, 1.11, :AMBIENTE)",
              "             AND X.TPAG_YA02 = '15' AND LENGTH(NORVA.SO_NUMERO(X.CNPJ_AGENCIA)) > 11",
              "            THEN LPAD(NORVA.SO_NUMERO(X.CNPJ_AGENCIA), 14, '0') END CNPJPag_YA03c,",
              "       CASE WHEN TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2023.004', :EMPRESA, :MODELO_DOC, 1.11, :AMBIENTE)",
              "             AND X.TPAG_YA02 = '15' AND LENGTH(NORVA.SO_NUMERO(X.CNPJ_AGENCIA)) > 11 THEN X.UF_AGENCIA END UFPag_YA03d,",
              "       NULL CNPJReceb_YA07a, X.ID_NOTA_FISCAL",
              "  FROM (SELECT NF.ID_NOTA_FISCAL, NF.TIPO_DOCUMENTO, NF.FORMA_PGTO_SEFAZ, NF.DESC_MEIO_PAGAMENTO_SEFAZ,",
              "               NF.VALOR_TOTAL, NVL(NF.FINALIDADE_EMISSAO, 1) FINALIDADE_EMISSAO,",
              "               CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) <> 1 THEN NVL(NF.FORMA_PGTO_SEFAZ, '90')",
              "                    WHEN NF.TIPO_DOCUMENTO = 0 THEN NVL(NF.FORMA_PGTO_SEFAZ, '99')",
              "                    ELSE NVL(NF.FORMA_PGTO_SEFAZ, NVL(DECODE(EC.TIPO, 'AV', '01', 'CH', '02', 'CA', '05', 'CO', '15', '99'),",
              "                                                      '99')) END TPAG_YA02,",
              "               (SELECT MAX(AG.CNPJ) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER T,",
              "                       NORVA_FIN.CONTA_CORRENTE CO, NORVA_FIN.AGENCIA AG",
              "                 WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
              "                   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER",
              "                   AND CO.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE",
              "                   AND AG.CODIGO_BANCO = CO.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CO.CODIGO_AGENCIA",
              "                   AND T.SEQUENCIAL_TITULO_RECEBER = (SELECT MIN(R3.SEQUENCIAL_TITULO_RECEBER)",
              "                                                        FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R3",
              "                                                       WHERE R3.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)) CNPJ_AGENCIA,",
              "               (SELECT MAX(AG.UF) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, NORVA_FIN.TITULO_RECEBER T,",
              "                       NORVA_FIN.CONTA_CORRENTE CO, NORVA_FIN.AGENCIA AG",
              "                 WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
              "                   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER",
              "                   AND CO.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE",
              "                   AND AG.CODIGO_BANCO = CO.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CO.CODIGO_AGENCIA) UF_AGENCIA",
              "          FROM NORVA_NFE.NOTA_FISCAL NF, NORVA_NFE.PARAMETROS P, NORVA_MAT.NOTA_SAIDA NS,",
              "               NORVA_FIN.ESPECIE_COBRANCA EC",
              "         WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
              "           AND P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA AND SUBSTR(NVL(P.VERSAO_XML, '4.00'), 1, 1) <> '3'",
              "           AND NS.ID_NOTA_FISCAL(+) = NF.ID_NOTA_FISCAL",
              "           AND EC.ID_ESPECIE_COBRANCA(+) = NS.ID_ESPECIE_COBRANCA) X"});
    // Intermediary group, made from parameters alone: the select on DUAL gives one row or none.
    // The row exists only if the intermediary flag was sent as '1' and there is a CNPJ; Oracle
    // reads a zero-length string as null, so a blank CNPJ also suppresses the group. The profile
    // id is not tested, so the group can appear without it. CHAVE is a constant because there is
    // no table row to identify.
    consulta(Q_Parte_YB, "Q_Parte_YB",
             {"SELECT :CNPJ_INTERMED CNPJ_YB02, :ID_PERFIL idCadIntTran_YB03, 'FIXO' CHAVE FROM DUAL",
              " WHERE :ENVIOU_B25C = '1' AND :CNPJ_INTERMED IS NOT NULL"});
    // Payment groups: a card sale (the order's charging species of type 'CT' and its latest
    // card transaction), else the ordinary payment of the invoice.
    Q_TagsNFePagamentoCartao = NovaConsultaEdoc(dono, "Q_TagsNFePagamentoCartao", SqlPagamentoCartaoTX2NFe(grafiaAmereican));
}

// Binds and opens a payment query. It serves both the card statement and Q_ParteNFe, which use the
// same six parameter names; a parameter added to only one of them would break this sharing. The
// query is left open on its first row, if there is one, and the caller tests for emptiness to
// choose between card and ordinary payment. Q_Parte_YB has other parameters and its own method
// below.
void TConsultasTX2NFe::AbrePagamentoTX2NFe(TQuery* q, const TPagamentoTX2NFe& p)
{
    // Opening a dataset that is already open does nothing, so without the Close a second invoice
    // would still show the first one's rows. Closing a closed query is harmless, which makes the
    // method fit for both first and repeated use.
    q->Close();
    q->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(p.idNota);
    // The flag is bound as text because the SQL compares it with '1'. Any other value, including
    // null, means that no intermediary was sent, and the statements then leave out the columns
    // that depend on it.
    q->ParamByName(QStringLiteral("ENVIOU_B25C")).AsString(p.enviou);
    q->ParamByName(QStringLiteral("CNPJ_INTERMED")).AsString(p.cnpjIntermed);
    // Bound through Value because the company is a Variant: an empty one goes in as null, as
    // EmpresaNFe returns it for an unknown invoice, and is not turned into 0 or an empty text.
    q->ParamByName(QStringLiteral("EMPRESA")).Value(p.empresa);
    q->ParamByName(QStringLiteral("MODELO_DOC")).AsString(p.modelo);
    // The environment is passed on as received. It goes straight into the function that gives a
    // technical note's date, so it must already have the form the database expects.
    q->ParamByName(QStringLiteral("AMBIENTE")).AsString(p.ambiente);
    q->Open();
}

// Opens the intermediary group for the same payment data that AbrePagamentoTX2NFe receives, so
// that the flag and the CNPJ agree between the payment and this group. It works on the member and
// not on a query passed in, so CriaConsultasComunsTX2NFe must have run first.
void TConsultasTX2NFe::AbreParteYBTX2NFe(const TPagamentoTX2NFe& p)
{
    Q_Parte_YB->Close();
    Q_Parte_YB->ParamByName(QStringLiteral("ENVIOU_B25C")).AsString(p.enviou);
    Q_Parte_YB->ParamByName(QStringLiteral("CNPJ_INTERMED")).AsString(p.cnpjIntermed);
    // The intermediary's profile id is not part of the payment data and is fetched from the
    // invoice's order category by a query of its own on every call. If the invoice has no such
    // category, an empty text is bound and the group still appears, provided the flag and the CNPJ
    // are there.
    Q_Parte_YB->ParamByName(QStringLiteral("ID_PERFIL")).AsString(CampoCategoriaNFe(p.idNota, "IDENTIFICACAO_PERFIL"));
    // After this the query holds one row or none, and an empty result is the normal case for a
    // sale without an intermediary.
    Q_Parte_YB->Open();
}
