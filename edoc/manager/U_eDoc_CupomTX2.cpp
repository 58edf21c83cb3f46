// The TX2 text of a coupon's NFC-e (or of the NF-e issued for a coupon): header, totals,
// items, payments (YA, and YB for the intermediary of the sale), printer, e-mail and the
// change line of layout 3.10. Each group is a row of a tag query whose columns are the
// field names; its last column is the row's key and is not written.
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_eDocConsultasNFe.h"
#include "edoc/common/U_SAT.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

// Card brands by the operator's (or the receipt's administrator's) name, tried in this
// order: the first pattern that matches gives the code ("ALELO" holds "ELO": 06).
const std::pair<const char*, const char*> kBandeirasCupom[] = {
    {"%VISA%", "01"},       {"%MASTERCARD%", "02"}, {"%AMERICAN%EXPRESS%", "03"}, {"%SOROCRED%", "04"}, {"%DINERS%CLUB%", "05"},
    {"%ELO%", "06"},        {"%HIPERCARD%", "07"},  {"%AURA%", "08"},             {"%CABAL%", "09"},    {"%ALELO%", "10"},
    {"%BANES CARD%", "11"}, {"%CALCARD%", "12"},    {"%CREDZ%", "13"},            {"%DISCOVER%", "14"}, {"%GOODCARD%", "15"},
    {"%GREENCARD%", "16"},  {"%HIPER%", "17"},      {"%JCB%", "18"},              {"%MAIS%", "19"},     {"%MAXVAN%", "20"},
    {"%POLICARD%", "21"},   {"%REDECOMPRAS%", "22"}, {"%SODEXO%", "23"},          {"%VALECARD%", "24"}, {"%VEROCHEQUE%", "25"},
    {"%VR%", "26"},         {"%TICKET%", "27"},
};

// Builds one CASE from the table, in its order, so a longer pattern must stand before a shorter
// one that it contains, as 07 does before 17. `nome` is an SQL expression, not a value, and is
// repeated in every branch. A null name matches no LIKE and falls to '99'.
QString BandeiraCupomSql(const QString& nome)
{
    QString sql = QStringLiteral("CASE");
    for (const auto& [padrao, codigo] : kBandeirasCupom)
        sql += QStringLiteral(" WHEN UPPER(%1) LIKE '%2' THEN '%3'").arg(nome, QLatin1String(padrao), QLatin1String(codigo));
    return sql + QStringLiteral(" ELSE '99' END");
}

// The card operator's document: its own entity's, else the highest entity among the
// operators of the receipt's network named like its administrator, else the highest
// operator of that network.
const char* const kDocumentoOperadoraCupom =
    "NVL((SELECT EN.CPF_CNPJ FROM NORVA_PDV.ENTIDADE EN WHERE EN.ID_ENTIDADE = CO.ID_ENTIDADE),"
    " NVL((SELECT EN.CPF_CNPJ FROM NORVA_PDV.ENTIDADE EN WHERE EN.ID_ENTIDADE = (SELECT MAX(O.ID_ENTIDADE) FROM NORVA_PDV.CARTAO_OPERADORA O"
    "  WHERE O.REDE_CARTAO = R.REDE_CARTAO AND INSTR(UPPER(O.DESCRICAO), UPPER(R.NOME_ADM_CARTAO)) > 0)),"
    " (SELECT EN.CPF_CNPJ FROM NORVA_PDV.ENTIDADE EN, NORVA_PDV.CARTAO_OPERADORA O WHERE EN.ID_ENTIDADE = O.ID_ENTIDADE"
    "  AND O.ID_CARTAO_OPERADORA = (SELECT MAX(O2.ID_CARTAO_OPERADORA) FROM NORVA_PDV.CARTAO_OPERADORA O2 WHERE O2.REDE_CARTAO = R.REDE_CARTAO))))";

// The columns of one set of payment rows; `terminal` for the card-terminal receipts.
QStringList ParteNFCeSql(bool terminal)
{
    // Each condition compares today with the date a version of the note takes effect. If the
    // function gives null the comparison is not true, so the CASE leaves the column empty. The
    // empty model counts as '65', the NFC-e.
    const QString vigente110 = QStringLiteral(
        "TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), 1.10, :AMBIENTE)");
    const QString vigente120 = QStringLiteral(
        "TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), 1.20, :AMBIENTE)");
    // A terminal receipt is a card payment by origin, so its card columns are filled without a
    // test; a manual one must have payment type 3.
    const QString cartao = terminal ? QStringLiteral("1 = 1") : QStringLiteral("FP.TIPO_PAGAMENTO = 3");
    // The two sets are joined by UNION ALL, so their columns must agree in number, order and type.
    // The payment code must stay first, since gerarPagamentoTX2Cupom reads it by index. Cash in
    // layout 4 is written as handed over: a receipt of 42.50 with 7.50 of change gives vPag 50.00
    // and vTroco 7.50; layout 3 gives 42.50 and no change. Terminal rows need a 'CRT' operation
    // and no 'CNC'; a null origin counts as manual.
    return {
        QStringLiteral("SELECT FP.CODIGO_FORMA_PGTO_SEFAZ tPag_YA02,"),
        QStringLiteral("       CASE WHEN %1 AND FP.CODIGO_FORMA_PGTO_SEFAZ = '99' THEN NVL(C.DESC_MEIO_PAGAMENTO_SEFAZ, FP.DESCRICAO) END xPag_YA02a,")
            .arg(vigente120),
        QStringLiteral("       CASE WHEN SUBSTR(:PVERSAO_XML, 1, 1) = '3' THEN NORVA_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2)"),
        QStringLiteral("            WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN NORVA_PDV.FORMAT_VALOR_NFCE(R.VALOR + NVL(C.VALOR_TROCO, 0), 2)"),
        QStringLiteral("            ELSE NORVA_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2) END vPag_YA03,"),
        terminal ? QStringLiteral("       1 tpIntegra_YA04a,")
                 : QStringLiteral("       CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN 2 END tpIntegra_YA04a,"),
        QStringLiteral("       CASE WHEN %1 AND %2 THEN DECODE(:ENVIOU_B25C, '1', :CNPJ_INTERMED, %3) END CNPJ_YA05,")
            .arg(vigente110, cartao, QLatin1String(kDocumentoOperadoraCupom)),
        QStringLiteral("       CASE WHEN %1 THEN %2 END tBand_YA06,").arg(cartao, BandeiraCupomSql(QStringLiteral("NVL(CO.DESCRICAO, R.NOME_ADM_CARTAO)"))),
        QStringLiteral("       CASE WHEN %1 THEN R.PROTOCOLO_AUTORIZACAO END cAut_YA07,").arg(cartao),
        QStringLiteral("       CASE WHEN SUBSTR(:PVERSAO_XML, 1, 1) <> '3' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'"
                       " THEN NORVA_PDV.FORMAT_VALOR_NFCE(NVL(C.VALOR_TROCO, 0), 2) END vTroco_YA09,"),
        QStringLiteral("       C.ID_CUPOM"),
        QStringLiteral("  FROM NORVA_PDV.CUPOM_RECEBIMENTO R, NORVA_PDV.FORMA_PAGAMENTO FP, NORVA_PDV.CARTAO_OPERADORA CO, NORVA_PDV.CUPOM C"),
        QStringLiteral(" WHERE R.ID_CUPOM = :P_ID_CUPOM AND C.ID_CUPOM = R.ID_CUPOM AND FP.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"),
        QStringLiteral("   AND CO.ID_CARTAO_OPERADORA (+) = R.ID_CARTAO_OPERADORA"),
        terminal ? QStringLiteral("   AND R.ORIGEM = 'T'"
                                  " AND EXISTS (SELECT 1 FROM NORVA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CRT')"
                                  " AND NOT EXISTS (SELECT 1 FROM NORVA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC')")
                 : QStringLiteral("   AND NVL(R.ORIGEM, 'M') = 'M'"),
    };
}

// Conditions of the header: the NFC-e kind, or an NF-e of layout 3.10 or 4.00.
const char* const kLayoutNovoCupom = "(:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00'))";
// NVL turns a null document into a blank, so that NOT of this condition is true for it; with the
// bare column the comparison would be unknown and the buyer's columns would stay empty.
const char* const kSemClienteCupom = "NVL(C.CPF, ' ') = '00000000000'";

// Gives the header's lines. Customer, category, city and rural property are outer joins, so a
// coupon without them still has its row; the company and its parameters are inner joins, and
// without them the header is empty. Each column but the last becomes a field named by its alias,
// so renaming an alias changes the text sent, and a new column must go before ID_CUPOM.
QStringList TagsNFCeSql()
{
    const QString novo = QLatin1String(kLayoutNovoCupom);
    const QString sem = QLatin1String(kSemClienteCupom);
    const QString ie = QStringLiteral("NORVA_PDV.SO_NUMERO(NVL(C.INSCRICAO_ESTADUAL, CL.INSCRICAO_ESTADUAL))");
    // No registration at all, one without digits and the words ISENTO or ISENTA are treated alike.
    // For an NF-e of layout 3.10 or 4.00 the number is then left out and the indicator becomes
    // '2', unless the customer is a non-contributor, who gets '9'.
    const QString ieVazia = QStringLiteral("(%1 IS NULL OR UPPER(NVL(C.INSCRICAO_ESTADUAL, CL.INSCRICAO_ESTADUAL)) IN ('ISENTO', 'ISENTA'))").arg(ie);
    // Chooses between the rural property and the customer by the coupon's property id, not by the
    // value: with a property whose district is empty, the customer's district is not used instead.
    // The four texts go in with one .arg call, so a '%' inside them is not read as a marker.
    auto comprador = [&](const QString& propriedade, const QString& cliente, const QString& nome) {
        return QStringLiteral("       CASE WHEN NOT %1 THEN NVL2(C.ID_PROPRIEDADE_RURAL, %2, %3) END %4,").arg(sem, propriedade, cliente, nome);
    };
    // The buyer's document sits in one column: 14 characters go to CNPJ_E02 and fewer to CPF_E03.
    // Telephones are padded to 12 digits and lose the first, so 10 digits come out as 11 with a
    // leading zero and 11 digits come out unchanged. The nature of the operation is that of the
    // item with the highest total; on a tie the highest code wins.
    return {
        QStringLiteral("SELECT :PTIPO_ENVIO || C.CHAVE_ACESSO ID_A03,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFE', :PVERSAO_XML_NFE, :PVERSAO_XML) VERSAO_A02,"),
        QStringLiteral("       SUBSTR(CIE.CODIGO_IBGE, 1, 2) CUF_B02,"),
        QStringLiteral("       NVL(C.SENHA_CHAVE_ACESSO, C.ID_CUPOM) CNF_B03,"),
        QStringLiteral("       (SELECT SUBSTR(N.CODIGO_NATUREZA_OPERACAO || ' ' || N.NOME, 1, 60) FROM NORVA_PDV.NATUREZA_OPERACAO N"
                       "         WHERE N.CODIGO_NATUREZA_OPERACAO = (SELECT MAX(I.CODIGO_NATUREZA_OPERACAO) FROM NORVA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM"
                       "           AND I.VALOR_TOTAL = (SELECT MAX(I2.VALOR_TOTAL) FROM NORVA_PDV.CUPOM_ITEM I2 WHERE I2.ID_CUPOM = C.ID_CUPOM))) NATOP_B04,"),
        QStringLiteral("       DECODE(:PVERSAO_XML_NFE, '3.10', NORVA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM), NULL) INDPAG_B05,"),
        QStringLiteral("       C.CODIGO_MODELO_DOCUMENTO MOD_B06,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFE', C.SERIE_NFE, C.SERIE) SERIE_B07,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFE', C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) NNF_B08,"),
        QStringLiteral("       CASE WHEN %1 THEN NORVA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END DHEMI_B09,").arg(novo),
        QStringLiteral("       CASE WHEN NOT %1 THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(C.DATA_EMISSAO, 'HH24:MI:SS') END DEMI_B09,")
            .arg(novo),
        QStringLiteral("       1 TPNF_B11,"),
        QStringLiteral("       CASE WHEN %1 THEN 1 END IDDEST_B11A,").arg(novo),
        QStringLiteral("       CIE.CODIGO_IBGE CMUNFG_B12,"),
        QStringLiteral("       DECODE(:PTIPO_ENVIO, 'NFCE', 4, 1) TPIMP_B21,"),
        QStringLiteral("       C.TIPO_EMISSAO_NFCE TPEMIS_B22,"),
        QStringLiteral("       SUBSTR(C.CHAVE_ACESSO, 44, 1) CDV_B23,"),
        QStringLiteral("       PA.IDENTIFICACAO_AMBIENTE_NFCE TPAMB_B24,"),
        QStringLiteral("       '1' FINNFE_B25,"),
        QStringLiteral("       CASE WHEN %1 THEN '1' END INDFINAL_B25A,").arg(novo),
        QStringLiteral("       CASE WHEN %1 THEN '1' END INDPRES_B25B,").arg(novo),
        QStringLiteral("       CASE WHEN %1 AND TRUNC(SYSDATE) >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), 1.10, :AMBIENTE)"
                       " THEN NVL(CP.UTILIZA_INTERMEDIADOR, 0) END indIntermed_b25c,")
            .arg(novo),
        QStringLiteral("       0 PROCEMI_B26, 0 VERPROC_B27,"),
        QStringLiteral("       LPAD(NORVA_PDV.SO_NUMERO(E.CGC), 14, '0') CNPJ_C02, E.RAZAO_SOCIAL XNOME_C03, E.NOME_FANTASIA XFANT_C04,"),
        QStringLiteral("       TRIM(E.ENDERECO) XLGR_C06, NVL(E.NUMERO, 'SN') NRO_C07, NULL XCPL_C08, E.BAIRRO XBAIRRO_C09,"),
        QStringLiteral("       CIE.CODIGO_IBGE CMUN_C10, E.CIDADE XMUN_C11, E.UF UF_C12, REPLACE(E.CEP, '-', '') CEP_C13,"),
        QStringLiteral("       '1058' CPAIS_C14, 'BRASIL' XPAIS_C15,"),
        QStringLiteral("       CASE WHEN TRIM(E.TELEFONE) IS NOT NULL THEN SUBSTR(LPAD(NORVA_PDV.SO_NUMERO(E.TELEFONE), 12, '0'), 2) END FONE_C16,"),
        QStringLiteral("       NVL(NORVA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') IE_C17, E.REGIME_TRIBUTARIO CRT_C21,"),
        QStringLiteral("       CASE WHEN PR.CNPJ IS NOT NULL THEN DECODE(C.CPF, NULL, ' ', NORVA_PDV.SO_NUMERO(PR.CNPJ))"),
        QStringLiteral("            WHEN C.CPF IS NULL OR %1 OR (LENGTH(C.CPF) = 14 AND NVL(CIC.UF, ' ') = 'EX') THEN ' '").arg(sem),
        QStringLiteral("            WHEN LENGTH(C.CPF) = 14 THEN C.CPF END CNPJ_E02,"),
        QStringLiteral("       CASE WHEN PR.CNPJ IS NOT NULL THEN NULL WHEN C.CPF IS NULL THEN ' ' WHEN NVL(CIC.UF, ' ') = 'EX' THEN NULL"),
        QStringLiteral("            WHEN %1 THEN ' ' WHEN LENGTH(C.CPF) < 14 THEN C.CPF END CPF_E03,").arg(sem),
        QStringLiteral("       CASE WHEN PA.IDENTIFICACAO_AMBIENTE_NFCE = '2' AND NOT %1"
                       " THEN DECODE(:PTIPO_ENVIO, 'NFE', 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL',"
                       " 'NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL')")
            .arg(sem),
        QStringLiteral("            WHEN %1 THEN ' ' ELSE CL.RAZAO_SOCIAL END XNOME_E04,").arg(sem),
        comprador(QStringLiteral("TRIM(PR.ENDERECO)"), QStringLiteral("TRIM(CL.ENDERECO)"), QStringLiteral("XLGR_E06")),
        comprador(QStringLiteral("NVL(PR.NUMERO, 'S/N')"), QStringLiteral("NVL(CL.NUMERO, 'S/N')"), QStringLiteral("NRO_E07")),
        QStringLiteral("       NULL XCPL_E08,"),
        comprador(QStringLiteral("PR.BAIRRO"), QStringLiteral("CL.BAIRRO"), QStringLiteral("XBAIRRO_E09")),
        comprador(QStringLiteral("CIP.CODIGO_IBGE"), QStringLiteral("CIC.CODIGO_IBGE"), QStringLiteral("CMUN_E10")),
        comprador(QStringLiteral("INITCAP(CIP.NOME)"), QStringLiteral("INITCAP(CIC.NOME)"), QStringLiteral("XMUN_E11")),
        comprador(QStringLiteral("CIP.UF"), QStringLiteral("CIC.UF"), QStringLiteral("UF_E12")),
        comprador(QStringLiteral("REPLACE(PR.CEP, '-', '')"), QStringLiteral("REPLACE(CL.CEP, '-', '')"), QStringLiteral("CEP_E13")),
        QStringLiteral("       CASE WHEN NOT %1 THEN '1058' END CPAIS_E14, CASE WHEN NOT %1 THEN 'BRASIL' END XPAIS_E15,").arg(sem),
        comprador(QStringLiteral("CASE WHEN TRIM(PR.TELEFONE) IS NOT NULL THEN SUBSTR(LPAD(NORVA_PDV.SO_NUMERO(PR.TELEFONE), 12, '0'), 2) END"),
                  QStringLiteral("CASE WHEN TRIM(CL.TELEFONE) IS NOT NULL THEN SUBSTR(LPAD(NORVA_PDV.SO_NUMERO(CL.TELEFONE), 12, '0'), 2) END"),
                  QStringLiteral("FONE_E16")),
        QStringLiteral("       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN NULL WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00')"
                       " THEN CASE WHEN %1 THEN NULL ELSE %2 END ELSE %2 END IE_E17,")
            .arg(ieVazia, ie),
        QStringLiteral("       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN DECODE(:PVERSAO_XML, '3.00', NULL, '9')"),
        QStringLiteral("            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00') THEN CASE WHEN CL.TIPO_PESSOA IN ('E', 'F') OR EN.NAO_CONTRIBUINTE_ICMS = 1 THEN '9'"),
        QStringLiteral("                 WHEN %1 THEN '2' ELSE '1' END END INDIEDEST_E16A,").arg(ieVazia),
        QStringLiteral("       CASE WHEN NOT %1 THEN CL.SUFRAMA END ISUF_E18,").arg(sem),
        QStringLiteral("       C.OBSERVACOES INFCPL_Z03,"),
        QStringLiteral("       CASE WHEN :PTIPO_ENVIO = 'NFCE' AND :PVERSAO_XML <> '3.10' THEN (SELECT NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_DESONERACAO_BENEFICIO, 0)), 2)"
                       " FROM NORVA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM) END VICMSDESON_W04A,"),
        QStringLiteral("       DECODE(:PVERSAO_XML, '3.10', NULL, '0.00') VFCP_W04H,"),
        QStringLiteral("       PA.CNPJ_RESP_TECNICO CNPJ_ZD02, PA.NOME_RESP_TECNICO XCONTATO_ZD04, PA.EMAIL_RESP_TECNICO EMAIL_ZD05,"),
        QStringLiteral("       PA.FONE_RESP_TECNICO FONE_ZD06, C.ID_CUPOM"),
        QStringLiteral("  FROM NORVA_PDV.CUPOM C, NORVA_PDV.CATEGORIA_PEDIDO CP, NORVA_PDV.NATUREZA_OPERACAO NO, NORVA_PDV.PARAMETROS PA,"),
        QStringLiteral("       NORVA_PDV.EMPRESA E, NORVA_PDV.CEP CEE, NORVA_PDV.CIDADE CIE, NORVA_PDV.CLIENTE CL, NORVA_PDV.ENTIDADE EN,"),
        QStringLiteral("       NORVA_PDV.CEP CEC, NORVA_PDV.CIDADE CIC, NORVA_PDV.PARAMETRO_EMPRESA PE, NORVA_PDV.PROPRIEDADE_RURAL PR,"),
        QStringLiteral("       NORVA_PDV.CEP CEP, NORVA_PDV.CIDADE CIP"),
        QStringLiteral(" WHERE C.ID_CUPOM = :P_ID_CUPOM"),
        QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = C.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND NO.CODIGO_NATUREZA_OPERACAO (+) = CP.CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("   AND PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND CEE.CEP (+) = E.CEP AND CIE.ID_CIDADE (+) = CEE.ID_CIDADE"),
        QStringLiteral("   AND CL.ID_CLIENTE (+) = C.ID_CLIENTE AND EN.ID_ENTIDADE (+) = CL.ID_ENTIDADE"),
        QStringLiteral("   AND CEC.CEP (+) = CL.CEP AND CIC.ID_CIDADE (+) = CEC.ID_CIDADE"),
        QStringLiteral("   AND PE.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND PR.ID_PROPRIEDADE_RURAL (+) = C.ID_PROPRIEDADE_RURAL AND CEP.CEP (+) = PR.CEP AND CIP.ID_CIDADE (+) = CEP.ID_CIDADE"),
    };
}

// Sums of the items' ICMS of the taxed CSTs, of ST, and the totals of the coupon, the
// products at their gross value. The import tax (VII_W11) carries the items' IPI, as
// VIPI_W12 does: a coupon's items have no import tax of their own.
const char* const kSqlTotaisCupom[] = {
    "SELECT CASE WHEN SUM(NVL(I.ICMS_BASE_CALCULO, 0)) = 0 OR (E.REGIME_TRIBUTARIO = 1 AND :PEXISTECST900 = 0) THEN '0.00'",
    "            ELSE NORVA_PDV.FORMAT_VALOR_NFCE(SUM(CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120',",
    "                 '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN NVL(I.ICMS_BASE_CALCULO, 0) ELSE 0 END), 2) END VBC_W03,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120',",
    "            '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN NVL(I.ICMS_VALOR, 0) ELSE 0 END), 2) VICMS_W04,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(CASE WHEN I.ICMS_CST IN ('010', '030', '070', '090', '110', '130', '170', '190', '201', '202',",
    "            '210', '230', '270', '290', '900') THEN NVL(I.ICMS_ST_BASE_CALCULO, 0) ELSE 0 END), 2) VBCST_W05,",
    // every item's ST, as the coupon's total (VNF_W16) adds it
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.ICMS_ST_VALOR, 0)), 2) VST_W06,",
    "       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, '0.00') VFCPST_W06A, DECODE(:PVERSAO_XML_NFE, '3.10', NULL, '0.00') VFCPSTRET_W06B,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_BRUTO, 0)), 2) VPROD_W07,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.IPI_VALOR, 0)), 2) VII_W11,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.IPI_VALOR, 0)), 2) VIPI_W12,",
    "       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, 0) VIPIDEVOL_W12A,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.PIS_VALOR, 0)), 2) VPIS_W13,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.COFINS_VALOR, 0)), 2) VCOFINS_W14,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)), 2) VOUTRO_W15,",
    "       NVL(NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)), 2), '0.00') VDESC_W10,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_BRUTO, 0) - NVL(I.VALOR_DESCONTO, 0) - NVL(I.VALOR_DESCONTO_VENDA, 0)",
    "            + NVL(I.ICMS_ST_VALOR, 0) + NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) + NVL(I.IPI_VALOR, 0)), 2) VNF_W16,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS",
    "            ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END), 2) vTotTrib_W16a,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_DESONERACAO_BENEFICIO, 0)), 2) vICMSDeson_W04a,",
    "       DECODE(:PVERSAO_XML_NFE, '3.10', NULL, '0.00') VFCP_W04H, '0.00' VFRETE_W08, '0.00' VSEG_W09, 9 MODFRETE_X02,",
    "       I.ID_CUPOM",
    "  FROM NORVA_PDV.CUPOM_ITEM I, NORVA_PDV.CUPOM C, NORVA_PDV.EMPRESA E",
    " WHERE I.ID_CUPOM = :P_ID_CUPOM AND C.ID_CUPOM = I.ID_CUPOM AND E.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    " GROUP BY I.ID_CUPOM, E.REGIME_TRIBUTARIO",
};

// The items with their ICMS, IPI, PIS and COFINS groups.
const char* const kSqlItensCupom[] = {
    "SELECT ROWNUM NITEM_H02, X.* FROM (",
    "SELECT CASE WHEN SUBSTR(DECODE(C.TIPO_NOTA, 'NFE', PA.VERSAO_XML, PA.VERSAO_XML_NFCE), 1, 1) = '3' THEN ' ' ELSE I.CODIGO_BARRA END CEAN_I03,",
    "       I.CODIGO_PRODUTO CPROD_I02,",
    "       CASE WHEN PA.IDENTIFICACAO_AMBIENTE_NFCE = '2' AND I.SEQUENCIAL_INS = (SELECT MIN(I2.SEQUENCIAL_INS) FROM NORVA_PDV.CUPOM_ITEM I2",
    "            WHERE I2.ID_CUPOM = I.ID_CUPOM) THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE P.DESCRICAO END XPROD_I04,",
    "       DECODE(CF.CODIGO_NCM, '99', CF.CODIGO_NCM, LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0')) NCM_I05,",
    "       LPAD(REPLACE(CF.CODIGO_CEST, '.', ''), 7, '0') CEST_I05c,",
    "       NULL indEscala_I05d, NULL CNPJFab_I05e, I.CODIGO_BENEFICIO_ICMS cBenef_I05f, NULL EXTIPI_I06,",
    "       I.CODIGO_NATUREZA_OPERACAO CFOP_I08, P.CODIGO_UNIDADE_MEDIDA UCOM_I09, NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) QCOM_I10,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) VUNCOM_I10A, NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_BRUTO, 2) VPROD_I11,",
    "       NULL cEANTrib_I12, P.CODIGO_UNIDADE_MEDIDA UTRIB_I13, NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) QTRIB_I14,",
    "       NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) VUNTRIB_I14A,",
    "       DECODE(I.ORIGEM, 9, 0, I.ORIGEM) ORIG_N11,",
    "       CASE WHEN I.ICMS_CST NOT IN ('101', '102', '201', '202', '500', '900') THEN SUBSTR(I.ICMS_CST, 2, 2) END CST_N12,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN I.ORIGEM END MODBC_N13,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_BASE_CALCULO, 2) END VBC_N15,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END PICMS_N16,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('00', '10', '20', '51', '70', '90') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_VALOR, 2) END VICMS_N17,",
    "       NULL vBCFCP_N17a, NULL pFCP_N17b, NULL vFCP_N17c, NULL vBCFCPST_N23a, NULL pFCPST_N23b, NULL vFCPST_N23d, NULL pST_N26a,",
    "       NULL vICMSSubstituto_N26b, NULL vBCFCPSTRet_N27a, NULL pFCPSTRet_N27b, NULL vFCPSTRet_N27d,",
    "       CASE WHEN NVL(I.VALOR_DESONERACAO_BENEFICIO, 0) > 0 AND I.ICMS_CST IN ('020', '030', '040', '041', '050', '070', '090', '120',",
    "            '130', '140', '141', '150', '170', '190', '220', '230', '240', '241', '250', '270', '290')",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_DESONERACAO_BENEFICIO, 2) END vICMSDeson_N28a,",
    "       CASE WHEN (SUBSTR(I.ICMS_CST, 2, 2) IN ('30', '40', '41', '51') AND NVL(I.VALOR_DESONERACAO_BENEFICIO, 0) > 0)",
    "              OR (I.CODIGO_BENEFICIO_ICMS IS NOT NULL AND NVL(I.VALOR_DESONERACAO_BENEFICIO, 0) > 0 AND I.ICMS_MODALIDADE IS NOT NULL)",
    "            THEN I.ICMS_MODALIDADE END MOTDESICMS_N28,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('10', '30', '70', '90') OR I.ICMS_CST IN ('201', '202') THEN I.ICMS_MODALIDADE END MODBCST_N18,",
    "       CASE WHEN I.ICMS_CST IN ('201', '202') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_MARGEM_LUCRO, 2) END PMVAST_N19,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('10', '30', '70', '90') OR I.ICMS_CST IN ('201', '202') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_BASE_CALCULO, 2) END VBCST_N21,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('10', '30', '70', '90') OR I.ICMS_CST IN ('201', '202') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END PICMSST_N22,",
    "       CASE WHEN SUBSTR(I.ICMS_CST, 2, 2) IN ('10', '30', '70', '90') OR I.ICMS_CST IN ('201', '202') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_VALOR, 2) END VICMSST_N23,",
    "       CASE WHEN NVL(I.ICMS_ALIQUOTA_REDUCAO, 0) <> 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA_REDUCAO, 2) END PREDBC_N14,",
    "       CASE WHEN I.ICMS_CST IN ('101', '102', '201', '202', '500', '900') THEN I.ICMS_CST END CSOSN_N12A,",
    "       CASE WHEN I.ICMS_CST IN ('101', '201', '900') AND NVL(I.ICMS_ALIQUOTA, 0) <> 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END PCREDSN_N29,",
    "       CASE WHEN I.ICMS_CST IN ('101', '201', '900') AND NVL(I.ICMS_VALOR, 0) <> 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.ICMS_VALOR, 2) END VCREDICMSSN_N30,",
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' THEN '999' END CENQ_O06,",
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' AND NVL(I.IPI_VALOR, 0) > 0 THEN SUBSTR(I.IPI_CST, -2) END CST_O09,",
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' AND NVL(I.IPI_VALOR, 0) > 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.IPI_BASE_CALCULO, 2) END vBC_O10,",
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' AND NVL(I.IPI_VALOR, 0) > 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.IPI_ALIQUOTA, 2) END pIPI_O13,",
    "       CASE WHEN C.TIPO_NOTA <> 'NFCE' AND NVL(I.IPI_VALOR, 0) > 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.IPI_VALOR, 2) END vIPI_O14,",
    "       I.PIS_CST CST_Q06,",
    "       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_BASE_CALCULO, 2) END VBC_Q07,",
    "       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA, 4) END PPIS_Q08,",
    "       CASE WHEN I.PIS_CST IN ('01', '02', '03') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 2) END VPIS_Q09,",
    "       CASE WHEN I.PIS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END QBCPROD_Q10,",
    "       CASE WHEN I.PIS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 4) END VALIQPROD_Q11,",
    "       I.COFINS_CST CST_S06,",
    "       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_BASE_CALCULO, 2) END VBC_S07,",
    "       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA, 4) END PCOFINS_S08,",
    "       CASE WHEN I.COFINS_CST IN ('01', '02', '03') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 2) END VCOFINS_S11,",
    "       CASE WHEN I.COFINS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END QBCPROD_S09,",
    "       CASE WHEN I.COFINS_CST = '03' THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 4) END VALIQPROD_S10,",
    "       CASE WHEN NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0) <> 0",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0), 2) END VDESC_I17,",
    "       CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) <> 0",
    "            THEN NORVA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0), 2) END VOUTRO_I17A,",
    "       1 INDTOT_I17B,",
    "       CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_APROXIMADO_TRIBUTOS, 2)",
    "            ELSE NORVA_PDV.FORMAT_VALOR_NFCE(I.VALOR_TOTAL_TRIBUTOS, 2) END vTotTrib_M02,",
    "       I.ID_CUPOM",
    "  FROM NORVA_PDV.CUPOM_ITEM I, NORVA_PDV.CUPOM C, NORVA_PDV.PRODUTO P, NORVA_PDV.CLASSIFICACAO_FISCAL CF, NORVA_PDV.PARAMETROS PA",
    " WHERE I.ID_CUPOM = :P_ID_CUPOM AND C.ID_CUPOM = I.ID_CUPOM AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO",
    "   AND CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL AND PA.CODIGO_EMPRESA = :EMPRESA",
    "   AND NVL(:MODELO_DOC, '65') IS NOT NULL AND :AMBIENTE IS NOT NULL",
    " ORDER BY I.SEQUENCIAL_INS) X",
};

// Adds the lines in their order, since each is only a piece of one statement.
template <typename T> void AdicionaLinhasCupom(TQuery* q, const T& linhas)
{
    for (const auto& l : linhas) q->SQL.Add(QString(l));
}

} // namespace

// Only builds the statements and opens nothing. It must run before gerarTX2Cupom, which sets the
// parameters by name, so a parameter renamed in the SQL must be renamed there too.
void TF_eDoc::CriaConsultasTX2Cupom()
{
    Q_TagsNFCe = NovaConsultaCupom(this, "Q_TagsNFCe");
    AdicionaLinhasCupom(Q_TagsNFCe, TagsNFCeSql());
    Q_TagsNFCe_Soma_Totais = NovaConsultaCupom(this, "Q_TagsNFCe_Soma_Totais");
    // One row for the coupon, or none when it has no items, because of the GROUP BY. The total is
    // gross less discounts plus ST, surcharges and IPI: 100.00 - 10.00 + 5.00 + 2.00 + 1.00 gives
    // 98.00. The ICMS base is '0.00' for tax regime 1 unless an item has CST 900, which arrives as
    // PEXISTECST900. For the approximate taxes each item uses its approximate value when above
    // zero, else its total of taxes.
    for (const char* l : kSqlTotaisCupom) Q_TagsNFCe_Soma_Totais->SQL.Add(QString::fromUtf8(l));
    // A coupon without change still gives a line, with the value of zero.
    Q_TagsNFCeExtra = NovaConsultaCupom(this, "Q_TagsNFCeExtra",
                                        {"SELECT NORVA_PDV.FORMAT_VALOR_NFCE(NVL(C.VALOR_TROCO, 0), 2) ValorTroco, C.ID_CUPOM",
                                         "  FROM NORVA_PDV.CUPOM C WHERE C.ID_CUPOM = :P_ID_CUPOM"});
    Q_TagsNFCeItem = NovaConsultaCupom(this, "Q_TagsNFCeItem");
    // ROWNUM stands outside the sorted query, so items are numbered in the order of
    // SEQUENCIAL_INS; inside, the numbers would be given before the sort. NCM codes lose their
    // dots and are padded to 8 digits, so "101.21.00" becomes "01012100". A CST such as '020' is
    // written as '20', while '102' goes whole to the CSOSN column. In test environment '2' only
    // the first item has its description replaced.
    for (const char* l : kSqlItensCupom) Q_TagsNFCeItem->SQL.Add(QString::fromUtf8(l));
    Q_ParteNFCe = NovaConsultaCupom(this, "Q_ParteNFCe");
    AdicionaLinhasCupom(Q_ParteNFCe, ParteNFCeSql(true));
    // ALL is needed: a plain UNION would merge two equal payments of the same coupon into one, and
    // the payments would no longer add up to the total.
    Q_ParteNFCe->SQL.Add(QStringLiteral("UNION ALL"));
    AdicionaLinhasCupom(Q_ParteNFCe, ParteNFCeSql(false));
}

// The environment's text: the label's (the native screen's when it lends its label), else
// the manager's NFC-e status, else "P".
QString TF_eDoc::textoAmbienteCupom()
{
    // A native label replaces the form's own one even when it is blank; the form's label is then
    // not tried, and the manager is asked.
    const QString rotulo = (rotuloAmbienteNativo ? rotuloAmbienteNativo() : lblAmbiente->Caption()).trimmed();
    if (!rotulo.isEmpty()) return rotulo;
    try {
        QString resposta;
        // Reached only with a blank label, so building a text can cost a request to the manager,
        // and one more for each later call while the label stays blank.
        const QString ambiente = statusCupomManager(resposta).Ambiente;
        if (!ambiente.isEmpty()) return ambiente;
    } catch (const std::exception&) {
        // A manager that does not answer leaves the production environment.
    }
    return QStringLiteral("P");
}

// The queries and the validity check want a letter, not the text: "Homologação" gives "H" and
// "produção" gives "P".
QString TF_eDoc::letraAmbienteCupom() { return textoAmbienteCupom().left(1).toUpper(); }

// Returns the document model and, through `empresa`, the coupon's company. A coupon without a
// model gives '65'; an id that is not found gives '65' and company 0, so the caller gets no sign
// that the coupon does not exist.
QString TF_eDoc::modeloDocumentoCupom(double idCupom, int& empresa)
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.SQL.Add(QStringLiteral("SELECT C.CODIGO_EMPRESA, NVL(M.CODIGO, '65') CODIGO FROM NORVA_PDV.CUPOM C, NORVA_PDV.MODELO_DOCUMENTO_EFD M"
                             " WHERE C.ID_CUPOM = :ID_CUPOM AND M.ID_MODELO_DOCUMENTO_EFD (+) = C.ID_MODELO_DOCUMENTO_EFD"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).AsFloat(idCupom);
    q.Open();
    empresa = q.IsEmpty() ? 0 : q.Fields[0].AsInteger();
    return q.IsEmpty() ? QStringLiteral("65") : q.Fields[1].AsString();
}

// Builds the text in a local list and hands it over only at the end, so a failure on the way
// leaves cupom.NFCe as it was. The order matters: the header must exist before the payments, which
// read and may remove one of its fields, and the e-mail lines belong before "SALVAR".
void TF_eDoc::gerarTX2Cupom(TNFCe& cupom, TRichEdit*)
{
    const double id = cupom.id_NFCe;
    // The layout versions and the printer are point-of-sale settings.
    TQuery* parametros = Q_Parametros_NFCe_DBE;
    const QString versaoNFCe = ValorParametroCupom(parametros, "VERSAO_XML_NFCE");
    const QString versaoNFe = ValorParametroCupom(parametros, "VERSAO_XML");
    int empresa = 0;
    const QString modelo = modeloDocumentoCupom(id, empresa);
    // With textoCupomNativo every kind but teNFCE takes the NF-e form, a TeCFE included; without
    // it only TeNFE does, and a TeCFE is written as an NFC-e.
    const bool nfe = textoCupomNativo ? cupom.TipoEnvio != teNFCE : cupom.TipoEnvio == TeNFE;
    const bool semPagamentos = textoCupomNativo && cupom.TipoEnvio == TeCFE;
    QStringList tx2{QStringLiteral("INCLUIR")};
    // The head query is closed when the text is done, also on failure.
    struct TFechaCabecalhoCupom {
        // A destructor does the closing because the payment step may leave by Abort, which would
        // skip a Close written at the end.
        TFDQuery* q;
        ~TFechaCabecalhoCupom() { q->Close(); }
    } fechaCabecalho{Q_TagsNFCe};
    Q_TagsNFCe->Close();
    Q_TagsNFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(id);
    Q_TagsNFCe->ParamByName(QStringLiteral("PVERSAO_XML")).AsString(versaoNFCe);
    Q_TagsNFCe->ParamByName(QStringLiteral("PVERSAO_XML_NFE")).AsString(versaoNFe);
    Q_TagsNFCe->ParamByName(QStringLiteral("PTIPO_ENVIO")).AsString(nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE"));
    // The letter is compared nowhere here; it goes to the function that gives the date from which
    // the intermediary field is valid.
    Q_TagsNFCe->ParamByName(QStringLiteral("AMBIENTE")).AsString(letraAmbienteCupom());
    Q_TagsNFCe->ParamByName(QStringLiteral("EMPRESA")).AsInteger(empresa);
    Q_TagsNFCe->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_TagsNFCe->Open();
    // The coupon's key: the head's id after its kind ("NFCE" or "NFE").
    if (const TField* id = Q_TagsNFCe->IsEmpty() ? nullptr : Q_TagsNFCe->FindField(QStringLiteral("ID_A03")))
        cupom.chave_acesso = id->AsString().mid(nfe ? 3 : 4);
    // Reads the row that is open now, so each query is opened just before its lines are added.
    adicionarTags(tx2, *Q_TagsNFCe);
    Q_TagsNFCe_Soma_Totais->Close();
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(id);
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("PVERSAO_XML_NFE")).AsString(versaoNFe);
    // Without this flag a company of regime 1 would have its ICMS base written as '0.00' even with
    // an item of CST 900.
    Q_TagsNFCe_Soma_Totais->ParamByName(QStringLiteral("PEXISTECST900")).AsInteger(existeCST900Cupom(id) ? 1 : 0);
    Q_TagsNFCe_Soma_Totais->Open();
    adicionarTags(tx2, *Q_TagsNFCe_Soma_Totais);
    gerarItensTX2Cupom(tx2, id);
    // An NFC-e has its payments in any layout, an NF-e only in 4.00. This must follow the header,
    // because gerarPagamentoTX2Cupom looks in tx2 for the intermediary indicator.
    if (!semPagamentos && (!nfe || versaoNFe == QStringLiteral("4.00"))) gerarPagamentoTX2Cupom(tx2, id);
    const QString impressora = ValorParametroCupom(parametros, "NFCE_IMPRESSORA");
    // The printer is named only for an NFC-e, with print form "E" and a printer set; otherwise the
    // line is left out rather than written empty.
    if (!nfe && ValorParametroCupom(parametros, "FORMA_IMPRESSAO") == QStringLiteral("E") && !impressora.isEmpty())
        tx2 << QStringLiteral("Impressora=") + impressora;
    gerarEmailTX2Cupom(tx2, id, nfe ? TeNFE : teNFCE);
    tx2 << QStringLiteral("SALVAR");
    // The change line stands after "SALVAR", outside the document's block. The version tested is
    // the NF-e's, also when the text is for an NFC-e.
    if (versaoNFe == QStringLiteral("3.10")) {
        abrirCupom(Q_TagsNFCeExtra, id);
        adicionarTags(tx2, *Q_TagsNFCeExtra);
    }
    // Replaces whatever the caller had in the list. EnviarCupomAoManager therefore adds its format
    // and lot lines only afterwards.
    cupom.NFCe = tx2;
}

void TF_eDoc::gerarItensTX2Cupom(QStringList& tx2, double idCupom)
{
    int empresa = 0;
    const QString modelo = modeloDocumentoCupom(idCupom, empresa);
    Q_TagsNFCeItem->Close();
    Q_TagsNFCeItem->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(idCupom);
    Q_TagsNFCeItem->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    // The items' query only requires this value not to be null, so the letter does not change the
    // rows. An empty text would: Oracle takes it as null and the coupon would come out without
    // items.
    Q_TagsNFCeItem->ParamByName(QStringLiteral("AMBIENTE")).AsString(QStringLiteral("P"));
    Q_TagsNFCeItem->ParamByName(QStringLiteral("EMPRESA")).AsInteger(empresa);
    Q_TagsNFCeItem->Open();
    // Every row is written between its own pair of marks, in the order the query returns them.
    adicionarBlocosTX2(tx2, QStringLiteral("INCLUIRITEM"), QStringLiteral("SALVARITEM"), *Q_TagsNFCeItem);
}

// Settles first whether the intermediary of the sale may be told, then opens the payments with
// that answer, refuses codes that are not valid yet, and writes the YA parts and perhaps YB. It
// needs the header already in tx2 and may take a line out of it.
void TF_eDoc::gerarPagamentoTX2Cupom(QStringList& tx2, double idCupom)
{
    // Only an indicator of exactly "1" means that the sale had an intermediary; "0" and an absent
    // field both give "0".
    QString enviou = valorCampoTX2(tx2, QStringLiteral("indIntermed_B25c")) == QStringLiteral("1") ? QStringLiteral("1") : QStringLiteral("0");
    const QString categoria = buscarCategoriaCupom(idCupom);
    const QString textoAmbiente = textoAmbienteCupom();
    const QString ambiente = textoAmbiente.left(1).toUpper();
    int empresa = 0;
    const QString modelo = modeloDocumentoCupom(idCupom, empresa);
    // This is the date of version 1.00 of the note, for the coupon's company, model and
    // environment; the payment query itself tests versions 1.10 and 1.20.
    const TDateTime vigencia = buscaDataVigenciaNotaTecnicaNFCe(QStringLiteral("2020.006"), modelo, ambiente, 1.00, Variant(empresa));
    // Before the note takes effect, or with a date not after the fixed bound, the indicator is
    // removed from the header already written. `enviou` must go to "0" with it, or the payments
    // would name an intermediary that the header no longer announces.
    if (vigencia.value <= EncodeDate(2021, 1, 1).value || DataServidor().value < vigencia.value) {
        removerCampoTX2(tx2, QStringLiteral("indIntermed_B25c"));
        enviou = QStringLiteral("0");
    }
    Q_ParteNFCe->Close();
    Q_ParteNFCe->ParamByName(QStringLiteral("P_ID_CUPOM")).AsFloat(idCupom);
    Q_ParteNFCe->ParamByName(QStringLiteral("PVERSAO_XML")).AsString(ValorParametroCupom(Q_Parametros_NFCe_DBE, "VERSAO_XML_NFCE"));
    // Decides whose CNPJ a card payment carries: with "1" the intermediary's, otherwise the card
    // operator's. It must be set after the check above, which may have changed it.
    Q_ParteNFCe->ParamByName(QStringLiteral("ENVIOU_B25C")).AsString(enviou);
    Q_ParteNFCe->ParamByName(QStringLiteral("CNPJ_INTERMED")).AsString(buscarCNPJIntermediadorCategoria(categoria));
    Q_ParteNFCe->ParamByName(QStringLiteral("EMPRESA")).AsInteger(empresa);
    Q_ParteNFCe->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_ParteNFCe->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_ParteNFCe->Open();
    static const QStringList kCodigosIntermediarios = {QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19")};
    // Looks at the code of the row the query stands on after opening. A code such as "17" before
    // the date of validity stops the text; from that date on, or with code "01", it goes ahead.
    if (!Q_ParteNFCe->IsEmpty() && kCodigosIntermediarios.contains(Q_ParteNFCe->Fields[0].AsString()) && Date().value < vigencia.value) {
        // The native screen names its environment's text as it stands, in its own log.
        const QString nome = textoCupomNativo ? textoAmbiente
                                              : (ambiente == QStringLiteral("H") ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
        const QString linha = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                              + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vigencia) + QStringLiteral(" para o ambiente de ") + nome
                              + QStringLiteral(".");
        // The warning is shown before the Abort because an abort carries no explanation of its own
        // to the user.
        if (logNativo) logNativo(linha, clRed);
        else exibirLog(linha, clRed);
        // Leaves gerarTX2Cupom too, so the half-built list is dropped, the head query is closed
        // and nothing is stored or sent. The send run catches it and ends with a red line.
        Abort();
    }
    Q_Parte_YB->Close();
    Q_Parte_YB->ParamByName(QStringLiteral("ENVIOU_B25C")).AsString(enviou);
    Q_Parte_YB->ParamByName(QStringLiteral("CNPJ_INTERMED")).AsString(buscarCNPJIntermediadorCategoria(categoria));
    Q_Parte_YB->ParamByName(QStringLiteral("ID_PERFIL")).AsString(buscarPerfilIntermediadorCategoria(categoria));
    Q_Parte_YB->Open();
    // A sale may have several payments, so every row becomes a YA part; the intermediary is one,
    // and its part follows them.
    adicionarPartesTX2(tx2, QStringLiteral("YA"), *Q_ParteNFCe);
    // Both conditions are needed: YB is left out when the indicator was removed above, even if the
    // category has an intermediary registered.
    if (enviou == QStringLiteral("1") && !Q_Parte_YB->IsEmpty()) adicionarParteTX2(tx2, QStringLiteral("YB"), *Q_Parte_YB);
}

// Adds the e-mail lines only for a coupon that has an address, asking the manager to attach the
// PDF. The kind changes only the wording of subject and text.
void TF_eDoc::gerarEmailTX2Cupom(QStringList& tx2, double idCupom, TTipoEnvioNFCe TipoEnvio)
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.SQL.Add(QStringLiteral("SELECT EMAIL FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).AsFloat(idCupom);
    q.Open();
    const QString email = q.IsEmpty() ? QString() : q.Fields[0].AsString();
    // A coupon not found, a null address and one made of spaces all end here, so no line with an
    // empty recipient is written.
    if (email.trimmed().isEmpty()) return;
    const bool nfe = TipoEnvio == TeNFE;
    tx2 << QStringLiteral("EmailDestinatario=") + email
        << (nfe ? QStringLiteral("Assunto= Você recebeu uma NF-e!") : QStringLiteral("Assunto= Você recebeu uma NFC-e!"))
        << (nfe ? QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e") : QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e"))
        << QStringLiteral("AnexaPDF=1");
}

// The stored text never fails a send: a database error leaves the coupon's text as it was.
void TF_eDoc::gravarTX2Cupom(const TNFCe& cupom)
{
    try {
        // The send run calls this after adding its header lines, so the stored text is the full
        // one, format and lot included.
        ExecutaBlocoCupom(QStringLiteral("UPDATE NORVA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM"),
                          {{QStringLiteral("TXT2"), Variant(textoTX2(cupom.NFCe))}, {QStringLiteral("ID_CUPOM"), Variant(cupom.id_NFCe)}}, QString());
    } catch (const EAbort&) {
        // An abort is not a database error and must still stop the caller, so it is passed on
        // before the general catch swallows the rest.
        throw;
    } catch (const std::exception&) {
    }
}

// Looks up the date from which a version of a technical note is valid for a company, document
// model and environment letter. Only the first row is read. The caller must be ready for the empty
// date that comes back when the note is not registered.
TDateTime TF_eDoc::buscaDataVigenciaNotaTecnicaNFCe(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                                   const Variant& empresa)
{
    TFDQuery q;
    q.Connection(&ConexaoFireDACCupom());
    q.Name(QStringLiteral("Q_VigenciaNotaTecnicaNFCe"));
    q.SQL.Add(SqlVigenciaNotaTecnica());
    q.ParamByName(QStringLiteral("CODTECNICO")).AsString(codigo);
    q.ParamByName(QStringLiteral("EMPRESA")).Value(empresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO")).AsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO")).AsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    q.Open();
    return q.IsEmpty() ? TDateTime() : q.FieldByName(QStringLiteral("DATA_VIGENCIA")).AsDateTime();
}

// Gives the category as text, ready to be bound in the two searches below. A coupon that is not
// found gives an empty text.
QString TF_eDoc::buscarCategoriaCupom(double idCupom)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO VALOR FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).AsFloat(idCupom);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString();
}

// An empty category is null to Oracle and equals no row, so a coupon without a category simply
// gets an empty CNPJ and raises no error.
QString TF_eDoc::buscarCNPJIntermediadorCategoria(const QString& categoria)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT CNPJ_INTERMEDIADOR VALOR FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"));
    q.ParamByName(QStringLiteral("CATEGORIA")).AsString(categoria);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString();
}

// Follows the same rule as the CNPJ search: no category or no match gives an empty profile. It is
// used only for the YB part, never for the payments.
QString TF_eDoc::buscarPerfilIntermediadorCategoria(const QString& categoria)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT IDENTIFICACAO_PERFIL VALOR FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"));
    q.ParamByName(QStringLiteral("CATEGORIA")).AsString(categoria);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields[0].AsString();
}
