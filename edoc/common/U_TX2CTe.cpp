// The tag queries of a CT-e's TX2 and the walk over them, which the manager screen and
// the native screen share: each query's column names are the TX2 field names and its
// last column is the row's key, never written.
#include "edoc/common/U_TX2CTe.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QHash>
#include <utility>

namespace {

// A column of a tag query: its field name and the expression over the view `V` (the
// CT-e) and `P` (the company's e-document parameters). "@V4", "@V34" and "@OLD" stand
// for the layout tests ("4.00"; "3.00" or "4.00"; any older one), "@HOMOLOG" for the
// homologation environment, "@NOMEHOMOLOG" for the name it writes, "@SUBINF" for a
// substitute informing the payer's document and "@DIFA" for the interstate difference.
struct TCampoTX2CTe {
    // Serves as the column alias and, through adicionarTags, as the name before the "=". It must
    // be a valid SQL identifier and unique within its query, or a lookup by name could not tell
    // two columns apart.
    const char* campo;
    // SQL without alias or comma, which SqlTagsCTe adds. A null result leaves the field out of the
    // text, so a condition is written as a CASE without ELSE.
    const char* expressao;
};

const char* const kVersao4 = "V.VERSAO_MODAL = '4.00'";
// A null version makes this test unknown, so a CASE goes on to its ELSE: dhEmi_13 is then written
// without the time zone.
const char* const kVersao3ou4 = "V.VERSAO_MODAL IN ('3.00', '4.00')";
// NVL makes a null version count as an older one, since NULL NOT IN (...) is unknown and would not
// be taken. The replacement is a blank because Oracle treats '' as null. A null version thus gives
// '2.00' in versao_2.
const char* const kVersaoAntiga = "NVL(V.VERSAO_MODAL, ' ') NOT IN ('3.00', '4.00')";
// Only an explicit 1 counts as production; 2 and null both select the homologation branch of the
// name fields.
const char* const kHomologacao = "NVL(V.TIPO_AMBIENTE, 2) <> 1";
const char* const kNomeHomologacao = "'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'";
// A substitute CT-e whose payer is an ICMS taxpayer and informs its own document.
const char* const kSubstitutoDocumentoTomador = "V.TIPO_CTE = 3 AND V.CTESUB_TOMADOR_ICMS = 1 AND V.CTESUB_INF_NFE_CTE_TOMADOR = 1";
// The interstate difference and poverty fund go with a destination rate above zero.
const char* const kDiferencialAliquota = "NVL(V.DIFA_ALIQUOTA_UF_DESTINO, 0) > 0";
// A paper invoice picked up elsewhere, in the older layouts.
const char* const kRetiradaDocumento = "D.MODELO <> 55 AND NVL(C.VERSAO_MODAL, ' ') NOT IN ('3.00', '4.00') AND D.RETIRADA_DIFERENTE = 1";

// Works on the SQL text before it reaches the database. The layout tests name the alias V, so a
// query using them has to call its CT-e table or view V, as the vehicle and driver queries do;
// @RETDOC needs D for the document and C for the CT-e.
QString ExpandeVersoesCTe(QString e)
{
    // The order of these replacements is free, because no marker begins with another one and no
    // inserted text holds a marker. A new marker must keep to that: "@V" alone would also match
    // the head of "@V4" and "@V34". For example "NOT (@V4)" becomes "NOT (V.VERSAO_MODAL =
    // '4.00')"; the parentheses make the NOT cover the whole inserted condition.
    return e.replace(QStringLiteral("@V4"), QString::fromLatin1(kVersao4))
        .replace(QStringLiteral("@V34"), QString::fromLatin1(kVersao3ou4))
        .replace(QStringLiteral("@OLD"), QString::fromLatin1(kVersaoAntiga))
        .replace(QStringLiteral("@HOMOLOG"), QString::fromLatin1(kHomologacao))
        .replace(QStringLiteral("@NOMEHOMOLOG"), QString::fromLatin1(kNomeHomologacao))
        .replace(QStringLiteral("@SUBINF"), QString::fromLatin1(kSubstitutoDocumentoTomador))
        .replace(QStringLiteral("@DIFA"), QString::fromLatin1(kDiferencialAliquota))
        .replace(QStringLiteral("@RETDOC"), QString::fromLatin1(kRetiradaDocumento));
}

// The CT-e group: identification, payer, contingency, issuer and parties, values, ICMS,
// cargo, road modal and the responsible technician.
const TCampoTX2CTe kCamposCTe[] = {
    {"versao_2", "CASE WHEN @OLD THEN '2.00' ELSE V.VERSAO_MODAL END"},
    {"id_3", "'CTe' || V.CHAVE_ACESSO"},
    {"cUF_5", "V.EMITENTE_UF_CODIGO_IBGE"},
    {"cCT_6", "V.CCT"},
    {"CFOP_7", "V.CFOP"},
    {"natOp_8", "V.CFOP_DESCRICAO"},
    {"forpag_9", "CASE WHEN @OLD THEN V.FORMA_PAGAMENTO END"},
    {"mod_10", "V.MODELO_DOCUMENTO_FISCAL"},
    {"serie_11", "V.SERIE"},
    {"nCT_12", "V.NUMERO_DOCUMENTO"},
    {"dhEmi_13", "CASE WHEN @V34 THEN V.DATA_EMISSAO_FORMATADA || V.FUSO_HORARIO ELSE V.DATA_EMISSAO_FORMATADA END"},
    {"tpImp_14", "V.TIPO_IMPRESSAO"},
    {"tpEmis_15", "V.FORMA_EMISSAO"},
    {"cDV_16", "V.CHAVE_ACESSO_DV"},
    {"tpAmb_17", "V.TIPO_AMBIENTE"},
    {"tpCTE_18", "V.TIPO_CTE"},
    {"chCTE_1414", "CASE WHEN V.VERSAO_MODAL = '3.00' AND V.TIPO_CTE = 1 THEN V.CHAVE_ACESSO_COMPLEMENTO END"},
    {"procEmi_19", "V.PROCESSO_EMISSAO_CTE"},
    {"verProc_20", "V.PROCESSO_EMISSAO_CTE_VERSAO"},
    {"RefCTE_21", "CASE WHEN @OLD THEN V.CHAVE_ACESSO_REFERENCIADO END"},
    {"cMunEnv_672", "V.EMITENTE_CIDADE_COD_IBGE"},
    {"xMunEnv_673", "V.EMITENTE_CIDADE"},
    {"UFEnv_674", "V.EMITENTE_UF"},
    {"modal_25", "V.MODAL"},
    {"tpServ_26", "V.TIPO_SERVICO"},
    {"cMunIni_27", "V.cidade_ini_cMun"},
    {"xMunIni_28", "V.cidade_ini_xMun"},
    {"UFini_29", "V.cidade_ini_UF"},
    {"cMunFim_30", "V.cidade_fim_cMun"},
    {"xMunFim_31", "V.cidade_fim_xMun"},
    {"UFFim_32", "V.cidade_fim_UF"},
    {"retira_33", "V.RETIRA"},
    {"indIEToma_1406",
     "CASE WHEN @V34 THEN CASE WHEN DECODE(V.TOMADOR_PAPEL, 0, V.REM_NAOCONTRIBUINTE_ICMS, 1, V.EXP_NAOCONTRIBUINTE_ICMS, 2, V.REC_NAOCONTRIBUINTE_ICMS,"
     " 3, V.DEST_NAOCONTRIBUINTE_ICMS, 4, V.TOM_NAOCONTRIBUINTE_ICMS) = 1 THEN 9"
     " WHEN TRIM(DECODE(V.TOMADOR_PAPEL, 0, V.REMETENTE_INSCRICAO_ESTADUAL, 1, V.EXPEDIDOR_INSCRICAO_ESTADUAL, 2, V.RECEBEDOR_INSCRICAO_ESTADUAL,"
     " 3, V.DESTINATARIO_INSCRI_ESTADUAL, 4, V.TOMADOR_INSCRICAO_ESTADUAL)) = 'ISENTO' THEN 2 ELSE 1 END END"},
    {"toma_36", "CASE WHEN V.TOMADOR_PAPEL BETWEEN 0 AND 3 THEN V.TOMADOR_PAPEL END"},
    {"toma_38", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN 4 END"},
    {"cnpj_39", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CNPJ END"},
    {"cpf_40", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CPF END"},
    {"IE_41", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_INSCRICAO_ESTADUAL END"},
    {"xNome_42", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_RAZAO_SOCIAL END"},
    {"xFant_43", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_NOME_FANTASIA END"},
    {"fone_44", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_TELEFONE END"},
    {"xlgr_46", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_ENDERECO END"},
    {"nro_47", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_NUMERO END"},
    {"xcpl_48", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_COMPLEMENTO END"},
    {"xBairro_49", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_BAIRRO END"},
    {"cMun_50", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CIDADE_COD_IBGE END"},
    {"xMun_51", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CIDADE END"},
    {"cep_52", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CEP END"},
    {"uf_53", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_UF END"},
    {"cPais_54", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_PAIS_CODIGO END"},
    {"xPais_55", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_PAIS END"},
    {"Email_601", "CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_EMAIL END"},
    // The contingency's moment in the layout's date-time form (the column is a date, whose
    // own text the schema refuses), with the zone as dhEmi carries it.
    {"dhCont_602", "CASE WHEN V.CONTINGENCIA_DATA IS NOT NULL THEN TO_CHAR(V.CONTINGENCIA_DATA, 'YYYY-MM-DD') || 'T' ||"
                   " TO_CHAR(V.CONTINGENCIA_DATA, 'HH24:MI:SS') || CASE WHEN @V34 THEN V.FUSO_HORARIO END END"},
    {"xJust_603", "V.CONTINGENCIA_JUSTIFICATIVA"},
    {"xObs_87", "V.OBSERVACOES_GERAIS"},
    {"cnpj_95", "V.EMITENTE_CNPJ"},
    {"ie_96", "V.EMITENTE_INSCRICAO_ESTADUAL"},
    {"xNome_97", "CASE WHEN @HOMOLOG THEN CASE WHEN @V4 THEN V.REMETENTE_RAZAO_SOCIAL ELSE @NOMEHOMOLOG END ELSE V.EMITENTE_RAZAO_SOCIAL END"},
    {"xFant_98", "V.EMITENTE_NOME_FANTASIA"},
    {"xLgr_100", "V.EMITENTE_ENDERECO"},
    {"nro_101", "V.EMITENTE_NUMERO"},
    {"xCpl_102", "V.EMITENTE_COMPLEMENTO"},
    {"xBairro_103", "V.EMITENTE_BAIRRO"},
    {"cMun_104", "V.EMITENTE_CIDADE_COD_IBGE"},
    {"xMun_105", "V.EMITENTE_CIDADE"},
    {"cep_106", "V.EMITENTE_CEP"},
    {"uf_107", "V.EMITENTE_UF"},
    {"fone_110", "V.EMITENTE_TELEFONE"},
    {"CRT_1573", "CASE WHEN @V4 THEN V.REGIME_TRIBUTARIO END"},
    {"cnpj_112", "V.REMETENTE_CNPJ"},
    {"cpf_113", "V.REMETENTE_CPF"},
    {"ie_114", "V.REMETENTE_INSCRICAO_ESTADUAL"},
    {"xNome_115", "CASE WHEN @HOMOLOG AND NOT (@V4) THEN @NOMEHOMOLOG ELSE V.REMETENTE_RAZAO_SOCIAL END"},
    {"xFant_116", "V.REMETENTE_NOME_FANTASIA"},
    {"fone_117", "V.REMETENTE_TELEFONE"},
    {"xLgr_119", "V.REMETENTE_ENDERECO"},
    {"nro_120", "V.REMETENTE_NUMERO"},
    {"xCpl_121", "V.REMETENTE_COMPLEMENTO"},
    {"xBairro_122", "V.REMETENTE_BAIRRO"},
    {"cMun_123", "V.REMETENTE_CIDADE_COD_IBGE"},
    {"xMun_124", "V.REMETENTE_CIDADE"},
    {"cep_125", "V.REMETENTE_CEP"},
    {"uf_126", "V.REMETENTE_UF"},
    {"cPais_127", "V.REMETENTE_PAIS_CODIGO"},
    {"xPais_128", "V.REMETENTE_PAIS"},
    {"email_604", "V.REMETENTE_EMAIL"},
    {"cnpj_165", "V.EXPEDIDOR_CNPJ"},
    {"cpf_166", "V.EXPEDIDOR_CPF"},
    {"ie_167", "V.EXPEDIDOR_INSCRICAO_ESTADUAL"},
    {"xNome_168",
     "CASE WHEN V.EXPEDIDOR_CNPJ IS NULL AND V.EXPEDIDOR_CPF IS NULL THEN NULL"
     " WHEN @HOMOLOG THEN CASE WHEN @V4 THEN V.REMETENTE_RAZAO_SOCIAL ELSE @NOMEHOMOLOG END ELSE V.EXPEDIDOR_RAZAO_SOCIAL END"},
    {"fone_169", "V.EXPEDIDOR_TELEFONE"},
    {"xLgr_171", "V.EXPEDIDOR_ENDERECO"},
    {"nro_172", "V.EXPEDIDOR_NUMERO"},
    {"xCpl_173", "V.EXPEDIDOR_COMPLEMENTO"},
    {"xBairro_174", "V.EXPEDIDOR_BAIRRO"},
    {"cMun_175", "V.EXPEDIDOR_CIDADE_COD_IBGE"},
    {"xMun_176", "V.EXPEDIDOR_CIDADE"},
    {"CEP_177", "V.EXPEDIDOR_CEP"},
    {"UF_178", "V.EXPEDIDOR_UF"},
    {"cpais_179", "V.EXPEDIDOR_PAIS_CODIGO"},
    {"xPais_180", "V.EXPEDIDOR_PAIS"},
    {"cnpj_182", "V.RECEBEDOR_CNPJ"},
    {"cpf_183", "V.RECEBEDOR_CPF"},
    {"ie_184", "V.RECEBEDOR_INSCRICAO_ESTADUAL"},
    {"xNome_185",
     "CASE WHEN V.RECEBEDOR_CNPJ IS NULL AND V.RECEBEDOR_CPF IS NULL THEN NULL"
     " WHEN @HOMOLOG THEN CASE WHEN @V4 THEN V.REMETENTE_RAZAO_SOCIAL ELSE @NOMEHOMOLOG END ELSE V.RECEBEDOR_RAZAO_SOCIAL END"},
    {"fone_186", "V.RECEBEDOR_TELEFONE"},
    {"xLgr_188", "V.RECEBEDOR_ENDERECO"},
    {"nro_189", "V.RECEBEDOR_NUMERO"},
    {"xCpl_190", "V.RECEBEDOR_COMPLEMENTO"},
    {"xBairro_191", "V.RECEBEDOR_BAIRRO"},
    {"cMun_192", "V.RECEBEDOR_CIDADE_COD_IBGE"},
    {"xMun_193", "V.RECEBEDOR_CIDADE"},
    {"CEP_194", "V.RECEBEDOR_CEP"},
    {"UF_195", "V.RECEBEDOR_UF"},
    {"cpais_196", "V.RECEBEDOR_PAIS_CODIGO"},
    {"xPais_197", "V.RECEBEDOR_PAIS"},
    {"cnpj_199", "V.DESTINATARIO_CNPJ"},
    {"cpf_200", "V.DESTINATARIO_CPF"},
    {"ie_201", "V.DESTINATARIO_INSCRI_ESTADUAL"},
    {"xNome_202", "CASE WHEN @HOMOLOG THEN CASE WHEN @V4 THEN V.REMETENTE_RAZAO_SOCIAL ELSE @NOMEHOMOLOG END ELSE V.DESTINATARIO_RAZAO_SOCIAL END"},
    {"fone_203", "V.DESTINATARIO_TELEFONE"},
    {"isuf_204", "V.DESTINATARIO_ISUF"},
    {"xLgr_206", "V.DESTINATARIO_ENDERECO"},
    {"nro_207", "V.DESTINATARIO_NUMERO"},
    {"xCpl_208", "V.DESTINATARIO_COMPLEMENTO"},
    {"xBairro_209", "V.DESTINATARIO_BAIRRO"},
    {"cMun_210", "V.DESTINATARIO_CIDADE_COD_IBGE"},
    {"xMun_211", "V.DESTINATARIO_CIDADE"},
    {"cep_212", "V.DESTINATARIO_CEP"},
    {"uf_213", "V.DESTINATARIO_UF"},
    {"cPais_214", "V.DESTINATARIO_PAIS_CODIGO"},
    {"xPais_215", "V.DESTINATARIO_PAIS"},
    {"email_608", "V.DESTINATARIO_EMAIL"},
    {"cnpj_217", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_CNPJ END"},
    {"xNome_219", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_RAZAO_SOCIAL END"},
    {"xLgr_220", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_ENDERECO END"},
    {"nro_221", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_NUMERO END"},
    {"xBairro_223", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_BAIRRO END"},
    {"cMun_224", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_CIDADE_COD_IBGE END"},
    {"xMun_225", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_CIDADE END"},
    {"uf_226", "CASE WHEN @OLD AND V.RETIRADA_DIFERENTE = 1 THEN V.RETIRADA_UF END"},
    {"vTPrest_228", "V.VALOR_PRESTACAO_SERVICO_TOTAL"},
    {"vRec_229", "V.VALOR_PRESTACAO_SERV_RECEBER"},
    {"cst_609", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '00' THEN V.ICMS_CST END"},
    {"vBC_610", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '00' THEN V.ICMS_BASE_CALCULO END"},
    {"pICMS_611", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '00' THEN V.ICMS_ALIQUOTA END"},
    {"vICMS_612", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '00' THEN V.ICMS_VALOR END"},
    {"cst_613", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.ICMS_CST END"},
    {"pRedBC_614", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.ICMS_ALIQUOTA_REDUCAO END"},
    {"vBC_615", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.ICMS_BASE_CALCULO END"},
    {"pICMS_616", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.ICMS_ALIQUOTA END"},
    {"vICMS_617", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.ICMS_VALOR END"},
    {"vICMSDeson_522", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.VALOR_DESONERACAO_ICMS END"},
    {"cBenef_523", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '20' THEN V.CODIGO_BENEFICIO_ICMS END"},
    {"cst_618", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST IN ('40', '41', '51') THEN V.ICMS_CST END"},
    {"vICMSDeson_524", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST IN ('40', '41', '51', '45') THEN V.VALOR_DESONERACAO_ICMS END"},
    {"cBenef_525", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST IN ('40', '41', '51', '45') THEN V.CODIGO_BENEFICIO_ICMS END"},
    {"cst_619", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '60' THEN V.ICMS_CST END"},
    {"vBCSTRet_620", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '60' THEN V.ICMS_BASE_CALCULO END"},
    {"vICMSSTRet_621", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '60' THEN V.ICMS_VALOR END"},
    {"pICMSSTRet_622", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '60' THEN V.ICMS_ALIQUOTA END"},
    {"vICMSDeson_526", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '60' THEN V.VALOR_DESONERACAO_ICMS END"},
    {"cBenef_527", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '60' THEN V.CODIGO_BENEFICIO_ICMS END"},
    {"cst_624", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.ICMS_CST END"},
    {"pRedBC_625", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.ICMS_ALIQUOTA_REDUCAO END"},
    {"vBC_626", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.ICMS_BASE_CALCULO END"},
    {"pICMS_627", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.ICMS_ALIQUOTA END"},
    {"vICMS_628", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.ICMS_VALOR END"},
    {"vICMSDeson_528", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.VALOR_DESONERACAO_ICMS END"},
    {"cBenef_529", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF = V.EMITENTE_UF THEN V.CODIGO_BENEFICIO_ICMS END"},
    {"cst_630", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.ICMS_CST END"},
    {"pRedBCOutraUF_631", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.ICMS_ALIQUOTA_REDUCAO END"},
    {"vBCOutraUF_632", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.ICMS_BASE_CALCULO END"},
    {"pICMSOutraUF_633", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.ICMS_ALIQUOTA END"},
    {"vICMSOutraUF_634", "CASE WHEN NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.ICMS_VALOR END"},
    {"vICMSDeson_530", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.VALOR_DESONERACAO_ICMS END"},
    {"cBenef_531", "CASE WHEN @V34 AND NVL(V.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND V.ICMS_CST = '90' AND V.CIDADE_INI_UF <> V.EMITENTE_UF THEN V.CODIGO_BENEFICIO_ICMS END"},
    {"indSN_635", "CASE WHEN V.ICMS_SIMPLES_NACIONAL = 1 THEN 1 END"},
    {"infAdFisco_267", "V.OBSERVACOES_FISCO"},
    {"vCarga_671", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.VALOR_TOTAL_CARGA END"},
    {"proPred_271", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.PRODUTO_PREDOMINANTE END"},
    {"versaoModal_636", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.VERSAO_MODAL END"},
    {"nfat_637", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.NUMERO_DOCUMENTO END"},
    {"vOrig_638", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.VALOR_PRESTACAO_SERVICO_TOTAL END"},
    {"vDesc_639", "NULL"},
    {"vLiq_640", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.VALOR_PRESTACAO_SERVICO_TOTAL END"},
    {"chcte_452", "CASE WHEN V.TIPO_CTE = 3 THEN V.CTESUB_CH_ACESSO_CTE_ORIGINAL END"},
    {"indAlteraToma_1412",
     "CASE WHEN V.TIPO_CTE = 3 AND @V4 THEN (SELECT CASE WHEN NVL(S.TOMADOR_PAPEL, 0) <> NVL(C.TOMADOR_PAPEL, 0)"
     " OR NVL(S.TOMADOR_ID_ENTIDADE, 0) <> NVL(C.TOMADOR_ID_ENTIDADE, 0) THEN 1 END"
     " FROM NORVA_FIS.CTE C, NORVA_FIS.CTE S WHERE C.ID_CTE = V.ID_CTE AND S.ID_CTE = C.ID_CTE_SUBSTITUIDO) END"},
    {"refNFe_454", "CASE WHEN V.TIPO_CTE = 3 AND V.CTESUB_TOMADOR_ICMS = 1 AND V.CTESUB_CHV_NFE_EMITIDO_TOMADOR = 1 THEN V.CTESUB_CH_ACESSO_NFE END"},
    {"refCTe_463",
     "CASE WHEN V.TIPO_CTE = 3 AND NOT (@V4) AND V.CTESUB_TOMADOR_ICMS = 1 AND V.CTESUB_CHV_CTE_EMITIDO_TOMADOR = 1 THEN V.CTESUB_CH_ACESSO_CTE END"},
    {"cnpj_456", "CASE WHEN @SUBINF THEN V.CTESUB_CNPJ END"},
    {"mod_457", "CASE WHEN @SUBINF THEN V.CTESUB_MODELO END"},
    {"serie_458", "CASE WHEN @SUBINF THEN V.CTESUB_SERIE END"},
    {"nro_460", "CASE WHEN @SUBINF THEN V.CTESUB_NUMERO END"},
    {"valor_461", "CASE WHEN @SUBINF THEN V.CTESUB_VALOR END"},
    {"dEmi_462", "CASE WHEN @SUBINF THEN TO_CHAR(V.CTESUB_DATA_EMISSAO, 'YYYY-MM-DD') END"},
    {"refCTeAnu_465", "CASE WHEN V.TIPO_CTE = 3 AND @OLD AND V.CTESUB_TOMADOR_ICMS = 0 THEN V.CTESUB_CH_ACESSO_ANULACAO END"},
    {"chCTe_509", "CASE WHEN V.TIPO_CTE = 2 AND NOT (@V4) THEN V.CTEANU_CH_ACESSO_ANULADA END"},
    {"dEmi_510", "CASE WHEN V.TIPO_CTE = 2 AND NOT (@V4) THEN V.CTEANU_DATA_DECLARA_NAO_ICMS END"},
    {"rntrc_305", "CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.MRODO_RNTRC END"},
    {"dPrev_306", "CASE WHEN @OLD AND V.TIPO_CTE IN (0, 3) THEN V.MRODO_DATA_PREVISAO_ENTREGA END"},
    {"lota_307", "CASE WHEN @OLD AND V.TIPO_CTE IN (0, 3) THEN V.MRODO_LOTACAO END"},
    {"CIOT_1001", "CASE WHEN @OLD THEN V.REGISTRO_CIOT END"},
    {"xNome_354", "V.MRODO_MOTORISTA_NOME"},
    {"cpf_355", "V.MRODO_CPF"},
    {"chave_467", "CASE WHEN @OLD THEN V.CHAVE_ACESSO_COMPLEMENTO END"},
    {"vBCUFFim_676", "CASE WHEN @DIFA THEN V.DIFA_BASE_CALC_UF_DESTINO END"},
    {"pICMSUFFim_677", "CASE WHEN @DIFA THEN V.DIFA_ALIQUOTA_UF_DESTINO END"},
    {"pICMSInter_678", "CASE WHEN @DIFA THEN V.DIFA_ALIQUOTA_INTERESTADUAL END"},
    {"pICMSInterPart_679", "CASE WHEN @DIFA THEN V.DIFA_PERCENTUAL_PARTILHA END"},
    {"vICMSUFFim_680", "CASE WHEN @DIFA THEN V.DIFA_VALOR_ICMS_UF_DESTINO END"},
    {"vICMSUFIni_681", "CASE WHEN @DIFA THEN V.DIFA_VALOR_ICMS_UF_INICIO END"},
    {"pFCPUFFim_682", "CASE WHEN @DIFA THEN V.DIFA_PERCENTUAL_COMBATE_POBRE END"},
    {"vFCPUFFim_683", "CASE WHEN @DIFA THEN V.DIFA_VALOR_COMBATE_POBREZA END"},
    {"CNPJ_471", "P.CNPJ_RESP_TECNICO"},
    {"xContato_472", "P.NOME_RESP_TECNICO"},
    {"email_473", "P.EMAIL_RESP_TECNICO"},
    {"fone_474", "P.FONE_RESP_TECNICO"},
    {"idCSRT_475", "CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN P.ID_CSRT_RESP_TECNICO END"},
    {"hashCSRT_476", "CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN :hashCSRT END"},
    {"ID_CTE", "V.ID_CTE"},
};

// Makes one SELECT out of kCamposCTe. The fields are written to the TX2 in table order, so moving
// an entry moves its line. ID_CTE has to stay the last entry: adicionarTags skips the last column,
// so a field placed after it would be lost and the key would be written instead.
QStringList SqlTagsCTe()
{
    // Each ICMS situation has its own set of field names over the same source columns, and the
    // conditions exclude each other. CST '00' fills cst_609 to vICMS_612 and leaves the other sets
    // null; CST '90' is split again by whether the starting state is the issuer's. With
    // ICMS_SIMPLES_NACIONAL = 1 all the sets are null and indSN_635 is written instead.
    QStringList linhas{QStringLiteral("SELECT")};
    const int n = int(std::size(kCamposCTe));
    // Every entry but the last ends in a comma, since one before FROM is a syntax error. The
    // second entry comes out as "'CTe' || V.CHAVE_ACESSO id_3," after its indent.
    for (int i = 0; i < n; ++i)
        linhas << QStringLiteral("       ") + ExpandeVersoesCTe(QString::fromLatin1(kCamposCTe[i].expressao)) + QLatin1Char(' ')
                      + QString::fromLatin1(kCamposCTe[i].campo) + (i + 1 < n ? QStringLiteral(",") : QString());
    // The outer join keeps the CT-e when its company has no parameters row. The P columns are then
    // null and the technician's fields are left out; an inner join would lose the whole header.
    linhas << QStringLiteral("  FROM NORVA_FIS.V_CTE V, NORVA_NFE.PARAMETROS P")
           << QStringLiteral(" WHERE V.ID_CTE = :id_cte AND P.CODIGO_EMPRESA(+) = V.CODIGO_EMPRESA");
    // Whoever opens this SQL has to bind id_cte and also hashCSRT, which sits inside the
    // expression of hashCSRT_476. escreverGrupoTX2CTe binds only the first, so it does not suit
    // this query.
    return linhas;
}

// Every tag query of the CT-e's TX2 by its name, in the order the groups are written.
QHash<QString, QStringList> ConsultasTX2CTePorNome()
{
    // A hash keeps no order, so the sequence of the calls below has no effect on the TX2; the
    // order of the groups is up to the code that writes them.
    QHash<QString, QStringList> m;
    // Markers are expanded line by line, so one must not be split over two strings. A name given
    // twice would silently replace the earlier query. Q_TagsCTe arrives already expanded, and the
    // second pass finds nothing to change.
    auto consulta = [&m](const char* nome, const QStringList& linhas) {
        QStringList l;
        for (const QString& linha : linhas) l << ExpandeVersoesCTe(linha);
        m.insert(QString::fromLatin1(nome), l);
    };
    // TOMADOR_PAPEL decides the payer fields. Roles 0 to 3 point to the sender, dispatcher,
    // receiver or recipient and fill only toma_36; role 4 fills toma_38 and the payer's own data
    // up to Email_601. indIEToma_1406 looks at the party in that role, in layouts 3.00 and 4.00
    // only: 9 when it is flagged as not an ICMS taxpayer, else 2 when its registration is
    // 'ISENTO', else 1. The flag comes first, so an exempt party that also has it gets 9.
    consulta("Q_TagsCTe", SqlTagsCTe());
    // Two kinds of invoice share the query. Model 55 fills only chave_156 and pin_157; models 1
    // and 4 fill the other fields, the pickup ones only under @RETDOC. LPAD writes model 1 as
    // '01', and the FM masks give two decimals without padding, 1234.5 as '1234.50'. NVL keeps the
    // rows of a CT-e whose TIPO_SERVICO is null, because NULL NOT IN (3, 4) would drop them.
    consulta("Q_TagsCTeInfNFe",
             {QStringLiteral("SELECT CASE WHEN D.MODELO <> 55 THEN LPAD(D.MODELO, 2, '0') END mod_605,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN D.SERIE END serie_132, CASE WHEN D.MODELO <> 55 THEN D.NUMERO_DOCUMENTO END nDoc_133,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') END dEmi_134,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.BASE_CALCULO_ICMS, 'FM9999999999990.00') END vBC_135,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_ICMS, 'FM9999999999990.00') END vICMS_136,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.BASE_CALCULO_ICMS_ST, 'FM9999999999990.00') END vBCST_137,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_ICMS_ST, 'FM9999999999990.00') END vST_138,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_PRODUTOS, 'FM9999999999990.00') END vProd_139,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN TO_CHAR(D.VALOR_TOTAL, 'FM9999999999990.00') END vNF_140,"),
              QStringLiteral("       CASE WHEN D.MODELO <> 55 THEN D.CODIGO_NATUREZA_OPERACAO END nCFOP_141,"),
              QStringLiteral("       CASE WHEN @RETDOC THEN D.RETIRADA_CNPJ END cnpj_145, CASE WHEN @RETDOC THEN D.RETIRADA_RAZAO_SOCIAL END xNome_147,"),
              QStringLiteral("       CASE WHEN @RETDOC THEN D.RETIRADA_ENDERECO END xLgr_148, CASE WHEN @RETDOC THEN D.RETIRADA_NUMERO END nro_149,"),
              QStringLiteral("       CASE WHEN @RETDOC THEN D.RETIRADA_BAIRRO END xBairro_151, CASE WHEN @RETDOC THEN D.RETIRADA_CIDADE_COD_IBGE END cMun_152,"),
              QStringLiteral("       CASE WHEN @RETDOC THEN D.RETIRADA_CIDADE END xMun_153, CASE WHEN @RETDOC THEN D.RETIRADA_UF END uf_154,"),
              QStringLiteral("       CASE WHEN D.MODELO = 55 THEN D.NFE_CHAVE_ACESSO END chave_156, CASE WHEN D.MODELO = 55 THEN D.NFE_PIN END pin_157,"),
              QStringLiteral("       D.ID_CTE_DOCUMENTO"),
              QStringLiteral("  FROM NORVA_FIS.CTE_DOCUMENTO D, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE D.ID_CTE = :id_cte AND C.ID_CTE = D.ID_CTE AND D.MODELO IN (1, 4, 55)"),
              QStringLiteral("   AND C.TIPO_CTE NOT IN (1, 2) AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)"),
              QStringLiteral(" ORDER BY D.ID_CTE_DOCUMENTO")});
    // Covers models 0, 10 and 99, written '00', '10' and '99'. The list does not overlap with the
    // 1, 4 and 55 of Q_TagsCTeInfNFe, so no document is written twice. A document of a model in
    // neither list gives no line at all until the model is added to one of them.
    consulta("Q_TagsCTeInfOutros",
             {QStringLiteral("SELECT LPAD(D.MODELO, 2, '0') tpDoc_159, CASE WHEN D.MODELO = 99 THEN 'Outros' END descOutros_160,"),
              QStringLiteral("       D.NUMERO_DOCUMENTO nDoc_161, TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_162,"),
              QStringLiteral("       TO_CHAR(D.VALOR_TOTAL, 'FM9999999999990.00') vDocFisc_163, TO_CHAR(D.DATA_PREVISAO_ENTREGA, 'YYYY-MM-DD') dPrev_801,"),
              QStringLiteral("       D.ID_CTE_DOCUMENTO"),
              QStringLiteral("  FROM NORVA_FIS.CTE_DOCUMENTO D, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE D.ID_CTE = :id_cte AND C.ID_CTE = D.ID_CTE AND D.MODELO IN (0, 10, 99)"),
              QStringLiteral("   AND C.TIPO_CTE <> 1 AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)"),
              QStringLiteral(" ORDER BY D.ID_CTE_DOCUMENTO")});
    // SUBSTR cuts the name to 15 characters: 'FRETE RODOVIARIO' becomes 'FRETE RODOVIARI'. The
    // inner joins drop a component without its transport component or material. TIPO_CTE 1 is
    // excluded because a complement lists its values through Q_TagsCTeComplementoCompPrest.
    consulta("Q_TagsCTeCompPrest",
             {QStringLiteral("SELECT SUBSTR(M.DESCRICAO, 1, 15) xNome_231, TO_CHAR(SC.VALOR, 'FM99999999999990.00') vComp_232, SC.ID_CTE_SERVICO_COMPONENTE"),
              QStringLiteral("  FROM NORVA_FIS.CTE_SERVICO_COMPONENTE SC, NORVA_FIS.CTE_COMPONENTE_TRANSPORTE CT, NORVA_MAT.MATERIAL M, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE SC.ID_CTE = :id_cte AND C.ID_CTE = SC.ID_CTE AND C.TIPO_CTE <> 1"),
              QStringLiteral("   AND CT.ID_CTE_COMPONENTE_TRANSPORTE = SC.ID_CTE_COMPONENTE_TRANSPORTE AND M.CODIGO_MATERIAL = CT.CODIGO_MATERIAL"),
              QStringLiteral(" ORDER BY SC.ID_CTE_SERVICO_COMPONENTE")});
    // The measure type of the unit's view wins over the one stored with the cargo, which serves
    // when the view has none. The outer join keeps cargo whose unit the view does not know.
    // Quantities carry four decimals, 12.5 as '12.5000'.
    consulta("Q_TagsCTeCarga",
             {QStringLiteral("SELECT CG.CODIGO_UNIDADE_MEDIDA cUnid_274, NVL(TM.TIPO_MEDIDA, CG.TIPO_MEDIDA) tpMed_275,"),
              QStringLiteral("       TO_CHAR(CG.QUANTIDADE, 'FM999999999990.0000') qCarga_276, CG.ID_CTE_CARGA"),
              QStringLiteral("  FROM NORVA_FIS.CTE_CARGA CG, NORVA_FIS.V_CTE_TIPO_MEDIDA TM, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE CG.ID_CTE = :id_cte AND C.ID_CTE = CG.ID_CTE AND C.TIPO_CTE IN (0, 3)"),
              QStringLiteral("   AND TM.CODIGO_UNIDADE_MEDIDA(+) = CG.CODIGO_UNIDADE_MEDIDA"),
              QStringLiteral(" ORDER BY CG.ID_CTE_CARGA")});
    // Insurance and toll vouchers exist in the older layouts only.
    consulta("Q_TagsCTeSeguro",
             {QStringLiteral("SELECT S.RESPONSAVEL_SEGURO respSeg_299, S.NOME_SEGURADORA xSeg_300, S.NUMERO_APOLICE nApol_301,"),
              QStringLiteral("       CASE WHEN C.TIPO_CTE = 0 THEN S.NUMERO_AVERBACAO END nAver_302,"),
              QStringLiteral("       CASE WHEN NVL(S.VALOR_CARGA, 0) <> 0 THEN TO_CHAR(S.VALOR_CARGA, 'FM9999999999990.00') END vCarga_675, S.ID_CTE_SEGURO"),
              QStringLiteral("  FROM NORVA_FIS.CTE_SEGURO S, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE S.ID_CTE = :id_cte AND C.ID_CTE = S.ID_CTE AND C.TIPO_CTE IN (0, 3)"),
              QStringLiteral("   AND NVL(C.VERSAO_MODAL, ' ') NOT IN ('3.00', '4.00')"),
              QStringLiteral(" ORDER BY S.ID_CTE_SEGURO")});
    // LPAD brings both tax numbers to 14 characters, so one stored with 13 digits gets its leading
    // zero back; a null number stays null and gives no line. The version test is written out
    // because the CT-e has the alias C here, while @OLD speaks of V.
    consulta("Q_TagsCTeValePedagio",
             {QStringLiteral("SELECT LPAD(NORVA.SO_NUMERO(VP.CNPJ_FORNECEDOR), 14, '0') CNPJForn_1002, VP.NUMERO_COMPROVANTE nCompra_1003,"),
              QStringLiteral("       LPAD(NORVA.SO_NUMERO(VP.RESPONSAVEL_CNPJ), 14, '0') CNPJPg_1004, VP.ID_CTE_VALE_PEDAGIO"),
              QStringLiteral("  FROM NORVA_FIS.CTE_VALE_PEDAGIO VP, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE VP.ID_CTE = :id_cte AND C.ID_CTE = VP.ID_CTE AND C.TIPO_CTE IN (0, 3)"),
              QStringLiteral("   AND NVL(C.VERSAO_MODAL, ' ') NOT IN ('3.00', '4.00')"),
              QStringLiteral(" ORDER BY VP.ID_CTE_VALE_PEDAGIO")});
    // Vehicles: the older layouts' own group, or one remark per plate for "3.00" and
    // "4.00" (its name and text only); the first four rows the database delivers (in the
    // order the rows were made), then the traction unit first.
    consulta("Q_TagsCTeVeiculos",
             {QStringLiteral("SELECT * FROM (SELECT * FROM ("),
              QStringLiteral("SELECT CASE WHEN NOT (@V34) THEN VE.CODIGO_EQUIPAMENTO END cInt_332,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN LPAD(VE.RENAVAM, 9, '0') END renavam_333,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN VE.PLACA END placa_334, CASE WHEN NOT (@V34) THEN VE.TARA END tara_335,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN VE.CAPACIDADE_KG END capKG_336,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN NVL(VE.CAPACIDADE_M3, 0) END capM3_337,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN VE.TIPO_PROPRIEDADE_VEICULO END tpProp_338,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN CASE WHEN NVL(VE.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END END tpVeic_339,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN NVL(VE.TIPO_RODADO, '00') END tpRod_340,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN NVL(VE.TIPO_CARROCERIA, '00') END tpCar_341, CASE WHEN NOT (@V34) THEN VE.UF END uf_342,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' AND VE.PROPRIETARIO_TIPO = 'F'"),
              QStringLiteral("            THEN LPAD(NORVA.SO_NUMERO(VE.PROPRIETARIO_CPF_CNPJ), 11, '0') END CPF_344,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' AND VE.PROPRIETARIO_TIPO = 'J'"),
              QStringLiteral("            THEN LPAD(NORVA.SO_NUMERO(VE.PROPRIETARIO_CPF_CNPJ), 14, '0') END CNPJ_345,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' THEN LPAD(VE.PROPRIETARIO_RNTRC, 8, '0') END RNTRC_346,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' THEN VE.PROPRIETARIO_NOME END xNome_347,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' THEN CASE WHEN UPPER(TRIM(VE.PROPRIETARIO_IE)) = 'ISENTO'"),
              QStringLiteral("            THEN 'ISENTO' ELSE NORVA.SO_NUMERO(VE.PROPRIETARIO_IE) END END IE_348,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' THEN VE.PROPRIETARIO_UF END UF_349,"),
              QStringLiteral("       CASE WHEN NOT (@V34) AND VE.TIPO_PROPRIEDADE_VEICULO = 'T' THEN 2 END tpProp_350,"),
              // In the 3.00 and 4.00 layouts a vehicle is only a remark: its plate.
              QStringLiteral("       CASE WHEN @V34 THEN 'PLACA' END xCampo_89, CASE WHEN @V34 THEN VE.PLACA END xTexto_90, VE.ID_CTE_VEICULO"),
              QStringLiteral("  FROM NORVA_FIS.CTE_VEICULO VE, NORVA_FIS.CTE V"),
              QStringLiteral(" WHERE VE.ID_CTE = :id_cte AND V.ID_CTE = VE.ID_CTE AND V.TIPO_CTE IN (0, 3)"),
              QStringLiteral(" ORDER BY VE.ID_CTE_VEICULO"),
              QStringLiteral(") WHERE ROWNUM <= 4) ORDER BY tpVeic_339 DESC, ID_CTE_VEICULO")});
    // Each driver is either a pair of name and CPF in the older layouts or a remark in 3.00 and
    // 4.00, with 'MOTORISTA' as its name and the driver's name as its text. The columns of the
    // kind not used are null, so adicionarTags writes only one of the two.
    consulta("Q_TagsCTeMotoristas",
             {QStringLiteral("SELECT CASE WHEN NOT (@V34) THEN M.NOME END xNome_354,"),
              QStringLiteral("       CASE WHEN NOT (@V34) THEN LPAD(NORVA.SO_NUMERO(M.CPF), 11, '0') END CPF_355,"),
              QStringLiteral("       CASE WHEN @V34 THEN 'MOTORISTA' END xCampo_89, CASE WHEN @V34 THEN M.NOME END xTexto_90, M.ID_CTE_MOTORISTA"),
              QStringLiteral("  FROM NORVA_FIS.CTE_MOTORISTA M, NORVA_FIS.CTE V"),
              QStringLiteral(" WHERE M.ID_CTE = :id_cte AND V.ID_CTE = M.ID_CTE AND V.TIPO_CTE IN (0, 3)"),
              QStringLiteral(" ORDER BY M.ID_CTE_MOTORISTA")});
    // Previous documents: those of the CT-e's trip order, or for a CT-e without one its
    // own; only those with a key.
    const QStringList anteriores{
        QStringLiteral("SELECT C.ID_CTE, C.TIPO_SERVICO, VP.EMISSOR_DOC_ANTERIOR_PAPEL PAPEL, VD.CHAVE_ACESSO CHAVE, VD.ID_VIAGEM_PEDIDO_DOCANTERIOR ID_DOC,"),
        QStringLiteral("       C.REMETENTE_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE, C.RECEBEDOR_ID_ENTIDADE, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE"),
        QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_FIS.VIAGEM_PEDIDO_DOCANTERIOR VD"),
        QStringLiteral(" WHERE C.ID_CTE = :id_cte AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"),
        QStringLiteral("   AND VD.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO AND VD.CHAVE_ACESSO IS NOT NULL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT C.ID_CTE, C.TIPO_SERVICO, C.EMISSOR_DOC_ANTERIOR_PAPEL, CD.CHAVE_ACESSO, CD.ID_CTE_DOCANTERIOR,"),
        QStringLiteral("       C.REMETENTE_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE, C.RECEBEDOR_ID_ENTIDADE, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE"),
        QStringLiteral("  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_DOCANTERIOR CD"),
        QStringLiteral(" WHERE C.ID_CTE = :id_cte AND C.ID_CTE_VIAGEM_PEDIDO IS NULL AND CD.ID_CTE = C.ID_CTE AND CD.CHAVE_ACESSO IS NOT NULL"),
    };
    // Wraps the shared list of previous documents in a SELECT and names it DA. Its column names
    // come from the first half of the UNION ALL, so the second half must keep the same columns in
    // the same order. The halves exclude each other: one needs the CT-e's trip order, the other
    // needs it null.
    auto sobreAnteriores = [&anteriores](const QString& inicio, const QString& fim) {
        QStringList l{inicio, QStringLiteral("  FROM (")};
        for (const QString& a : anteriores) l << QStringLiteral("  ") + a;
        // fim continues the FROM clause directly: it starts with a comma and more tables, or with
        // WHERE. The issuer query joins ENTIDADE twice this way, as ER by the stated role and as
        // EK by characters 7 to 20 of the access key, where the issuer's CNPJ stands after two
        // digits of state and four of year and month. Its DISTINCT folds the documents of one
        // issuer into one row.
        l << QStringLiteral("  ) DA") << fim;
        return l;
    };
    // The issuer of the previous documents: the party of the stated role; with a role that
    // names nobody, the CNPJ in the key; with no role, the entity of that CNPJ.
    consulta("Q_CTeDocAnteeriorEmissor",
             sobreAnteriores(QStringLiteral("SELECT DISTINCT CASE WHEN DA.PAPEL IS NULL THEN EK.CPF_CNPJ"
                                            " ELSE NVL(NORVA.SO_NUMERO(ER.CPF_CNPJ), SUBSTR(DA.CHAVE, 7, 14)) END CNPJ_284,"
                                            " CASE WHEN DA.PAPEL IS NULL THEN EK.RG_INSCRICAO ELSE ER.INSCRICAO_ESTADUAL END IE_286,"
                                            " CASE WHEN DA.PAPEL IS NULL THEN EK.UF ELSE ER.UF END UF_287,"
                                            " CASE WHEN DA.PAPEL IS NULL THEN EK.NOME ELSE ER.NOME END xNome_288, DA.ID_CTE"),
                             QStringLiteral(", NORVA_VEN.ENTIDADE ER, NORVA_VEN.ENTIDADE EK"
                                            " WHERE NVL(DA.TIPO_SERVICO, 0) NOT IN (3, 4)"
                                            "   AND ER.ID_ENTIDADE(+) = DECODE(DA.PAPEL, 0, DA.REMETENTE_ID_ENTIDADE, 1, DA.EXPEDIDOR_ID_ENTIDADE,"
                                            " 2, DA.RECEBEDOR_ID_ENTIDADE, 3, DA.DESTINATARIO_ID_ENTIDADE, 4, DA.TOMADOR_ID_ENTIDADE)"
                                            "   AND EK.CPF_CNPJ(+) = SUBSTR(DA.CHAVE, 7, 14)")));
    // Gives the keys of the documents, with ID_DOC as order and unwritten last column. The service
    // filter has to match that of the issuer query, because escreverDocAnteriorTX2CTe writes these
    // rows only when the issuer query has one.
    consulta("Q_CteDocAnterior",
             sobreAnteriores(QStringLiteral("SELECT DA.CHAVE chCTe_1410, DA.ID_DOC"),
                             QStringLiteral(" WHERE NVL(DA.TIPO_SERVICO, 0) NOT IN (3, 4) ORDER BY DA.ID_DOC")));
    // Complements the query above: a CT-e of service 4 has its keys here only, one of service 0 or
    // null only there, and one of service 3 in neither. No NVL is needed, as null fails the
    // equality.
    consulta("Q_TagsCTeDocMultimodal",
             sobreAnteriores(QStringLiteral("SELECT DA.CHAVE ChCTeMultimodal_1415, DA.ID_DOC"),
                             QStringLiteral(" WHERE DA.TIPO_SERVICO = 4 ORDER BY DA.ID_DOC")));
    // The complemented CT-e; from layout 4 on also the CT-e's own complement key, a row
    // without components.
    consulta("Q_TagsCTeComplemento",
             {QStringLiteral("SELECT CC.CHAVE_ACESSO_COMPLEMENTO chave_467, NULL chCTE_1414, CC.ID_CTE_COMPLEMENTO"),
              QStringLiteral("  FROM NORVA_FIS.CTE_COMPLEMENTO CC, NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE CC.ID_CTE = :id_cte AND C.ID_CTE = CC.ID_CTE AND C.TIPO_CTE = 1"),
              QStringLiteral("UNION ALL"),
              QStringLiteral("SELECT NULL, C.CHAVE_ACESSO_COMPLEMENTO, NULL"),
              QStringLiteral("  FROM NORVA_FIS.CTE C"),
              QStringLiteral(" WHERE C.ID_CTE = :id_cte AND C.TIPO_CTE = 1 AND TO_NUMBER(SUBSTR(C.VERSAO_MODAL, 1, 1)) >= 4")});
    // Keyed by the complement and not by the CT-e, since escreverComplementoTX2CTe runs it once
    // for each complement row. escreverGrupoTX2CTe cannot serve it, because that binds id_cte.
    consulta("Q_TagsCTeComplementoCompPrest",
             {QStringLiteral("SELECT M.DESCRICAO xNome_471, TO_CHAR(CCC.VALOR, 'FM99999999999990.00') vComp_472, CCC.ID_CTE_COMPLEMENTO_COMPONENTE"),
              QStringLiteral("  FROM NORVA_FIS.CTE_COMPLEMENTO_COMPONENTE CCC, NORVA_FIS.CTE_COMPONENTE_TRANSPORTE CT, NORVA_MAT.MATERIAL M"),
              QStringLiteral(" WHERE CCC.ID_CTE_COMPLEMENTO = :id_cte_complemento"),
              QStringLiteral("   AND CT.ID_CTE_COMPONENTE_TRANSPORTE = CCC.ID_CTE_COMPONENTE_TRANSPORTE AND M.CODIGO_MATERIAL = CT.CODIGO_MATERIAL"),
              QStringLiteral(" ORDER BY CCC.ID_CTE_COMPLEMENTO_COMPONENTE")});
    return m;
}

} // namespace

// Names are matched exactly, case and spelling included, so "Q_CTeDocAnteeriorEmissor" and
// "Q_CteDocAnterior" must be asked for as they stand. An unknown name gives an empty list without
// an error.
QStringList sqlConsultaTX2CTe(const QString& nome)
{
    // Built once, at the first call, and kept until the program ends. The SQL can therefore depend
    // on constants only; what differs between CT-es has to come in as a parameter or be decided
    // inside the SQL.
    static const QHash<QString, QStringList> consultas = ConsultasTX2CTePorNome();
    return consultas.value(nome);
}

namespace {

// Closes a tag query when its group is written, also when writing it fails.
struct TFechaConsultaTX2CTe {
    TQuery& q;
    // Runs on return, on continue and while an exception unwinds. The functions below declare the
    // guard before opening the query, so a failed opening is covered too. The query is only
    // borrowed and has to outlive the guard.
    ~TFechaConsultaTX2CTe() { q.Close(); }
};

QString TextoColunaTX2CTe(TQuery& q, const char* coluna)
{
    TField* f = q.FindField(QString::fromLatin1(coluna));
    // A missing column reads as empty text. In validarTagsCTe that means no error for a missing
    // capKG_336 or uf_342, but an error for a missing vBC_610 when cst_609 is filled.
    return f ? f->AsString() : QString();
}

} // namespace

// Runs one tag query for the CT-e and appends a block for each row. Without rows it adds nothing,
// not even the opening line. Calls must follow the order wanted in the document, since lines only
// go to the end, and an exception leaves the lines already added in lista.
void escreverGrupoTX2CTe(QStringList& lista, TQuery& q, double id_cte, const QString& abre, const QString& fecha)
{
    TFechaConsultaTX2CTe fecha_{q};
    ReabreConsulta(q, {{"id_cte", Variant(id_cte)}});
    adicionarBlocosTX2(lista, abre, fecha, q);
}

// Chooses the pair of markers row by row: a null in coluna takes abreNulo and fechaNulo, anything
// else abre and fecha. With chave_156 of Q_TagsCTeInfNFe, for instance, a model 1 row takes the
// null pair and a model 55 row with its key the other.
void escreverGrupoPorColunaTX2CTe(QStringList& lista, TQuery& q, double id_cte, const QString& coluna, const QString& abreNulo,
                                  const QString& fechaNulo, const QString& abre, const QString& fecha)
{
    TFechaConsultaTX2CTe fecha_{q};
    ReabreConsulta(q, {{"id_cte", Variant(id_cte)}});
    for (q.First(); !q.Eof(); q.Next()) {
        // Read once and used for both markers, so a block cannot open with one pair and close with
        // the other.
        const bool nulo = q.FieldByName(coluna).IsNull();
        lista << (nulo ? abreNulo : abre);
        adicionarTags(lista, q);
        lista << (nulo ? fechaNulo : fecha);
    }
}

// Nests the documents inside their issuer: two documents of one issuer give incluiremiDocAnt, the
// issuer's fields, two idDocAntEle blocks and salvaremiDocAnt. Only the first issuer row is read.
void escreverDocAnteriorTX2CTe(QStringList& lista, TQuery& emissor, TQuery& elementos, double id_cte)
{
    TFechaConsultaTX2CTe fecha_{emissor};
    ReabreConsulta(emissor, {{"id_cte", Variant(id_cte)}});
    // Without an issuer nothing is written and elementos is not opened, so no empty group appears
    // in the text.
    if (emissor.IsEmpty()) return;
    emissor.First();
    lista << QStringLiteral("incluiremiDocAnt");
    adicionarTags(lista, emissor);
    // Has to stand between the issuer's fields and its closing line. emissor is still open here,
    // so elementos must be a different TQuery.
    escreverGrupoTX2CTe(lista, elementos, id_cte, QStringLiteral("incluiridDocAntEle"), QStringLiteral("salvaridDocAntEle"));
    lista << QStringLiteral("salvaremiDocAnt");
}

// Writes a block for each complemented CT-e and then its price components. componentes is run anew
// for each row, so it must not be the same object as complementos, which is still being walked.
void escreverComplementoTX2CTe(QStringList& lista, TQuery& complementos, TQuery& componentes, double id_cte)
{
    TFechaConsultaTX2CTe fecha_{complementos};
    ReabreConsulta(complementos, {{"id_cte", Variant(id_cte)}});
    for (complementos.First(); !complementos.Eof(); complementos.Next()) {
        lista << QStringLiteral("incluirinfCTeComp");
        // Of chave_467 and chCTE_1414 one is null in each row, by the half of the UNION it comes
        // from, so at most one key line is written.
        adicionarTags(lista, complementos);
        // The block closes before the components, which follow as compComp blocks after it.
        lista << QStringLiteral("salvarinfCTeComp");
        const TField& complemento = complementos.FieldByName(QStringLiteral("ID_CTE_COMPLEMENTO"));
        // The row made from the CT-e's own complement key has a null id and so no components to
        // look up; the loop goes on with the next row.
        if (complemento.IsNull() || complemento.AsFloat() <= 0) continue;
        // Lives for one pass, so componentes is closed before the next complement binds its id.
        TFechaConsultaTX2CTe fechaComponentes{componentes};
        ReabreConsulta(componentes, {{"id_cte_complemento", complemento.AsVariant()}});
        adicionarBlocosTX2(lista, QStringLiteral("incluircompComp"), QStringLiteral("salvarcompComp"), componentes);
    }
}

// The published list of state codes is searched by position; a search over the run of
// pairs also took single letters and straddling pieces ("S", "PM"), which no plate
// carries, so the code is compared with the pairs themselves.
// A position search over the run of the two-letter codes: the text counts when its first
// occurrence starts on a code (an odd position from 1).
bool validarUF(const QString& uf)
{
    // Two letters for each code and no separator put every code at an even index: SP at 0, MG at
    // 2, RJ at 4. When adding one, check that no existing code then appears earlier at an odd
    // index, because only the first occurrence is looked at.
    static const QString codigos = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    // An empty state passes: the vehicle query leaves uf_342 null in layouts 3.00 and 4.00, and
    // UF_349 null unless TIPO_PROPRIEDADE_VEICULO is 'T'.
    if (uf.isEmpty()) return true;
    const int p = codigos.indexOf(uf.toUpper());
    // "rj" is raised to "RJ", found at 4 and accepted. "PM" is found at 1, across SP and MG, and
    // refused; "XX" is not found, which indexOf reports as -1, and refused.
    return p >= 0 && p % 2 == 0;
}

// Runs the vehicle and header queries and checks the values they would put into the TX2, without
// writing any of it. It goes through all checks and logs each finding instead of stopping at the
// first; the answer is false once erro has been called. cabecalho has to hold the Q_TagsCTe
// columns and its hashCSRT parameter.
bool validarTagsCTe(TQuery& veiculos, TQuery& cabecalho, const QString& chave, double id_cte,
                    const std::function<void(const QString&, TColor)>& log, bool aliquotaAntesDoValorST)
{
    bool ok = true;
    auto erro = [&](const QString& texto) {
        // ok still being true marks the first error, which gets an empty line before it to set the
        // group apart; the test has to come before ok is cleared.
        if (ok) log(QString(), clRed);
        ok = false;
        // texto follows the key directly, so each message brings its own leading full stop.
        log(QStringLiteral("ERRO TAG CTe ") + chave + texto, clRed);
    };
    {
        // The inner scope closes veiculos before the header query is opened.
        TFechaConsultaTX2CTe fecha_{veiculos};
        ReabreConsulta(veiculos, {{"id_cte", Variant(id_cte)}});
        // A notice in black that does not go through erro, so it leaves the answer as it is.
        if (veiculos.IsEmpty()) log(QStringLiteral("ERRO CTE: ") + chave + QStringLiteral(". É necessário informar um veículo."), clBlack);
        for (veiculos.First(); !veiculos.Eof(); veiculos.Next()) {
            // Null in layouts 3.00 and 4.00, as are the three columns checked below, so those rows
            // raise no error.
            const QString placa = TextoColunaTX2CTe(veiculos, "placa_334");
            // Counts characters, not kilograms: 123456 passes, 1234567 does not, and a decimal
            // point would count as well.
            if (TextoColunaTX2CTe(veiculos, "capKG_336").size() > 6)
                erro(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + placa + QStringLiteral(" ultrapassou 6 caracteres."));
            if (!validarUF(TextoColunaTX2CTe(veiculos, "uf_342")))
                erro(QStringLiteral(".O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
            if (!validarUF(TextoColunaTX2CTe(veiculos, "UF_349")))
                erro(QStringLiteral(".O campo UF do Proprietário do Veículo ") + placa + QStringLiteral(" está incorreto."));
        }
    }
    TFechaConsultaTX2CTe fecha_{cabecalho};
    // The checks do not read hashCSRT_476, so a null string is enough, but the parameter is part
    // of the SQL and must be bound.
    ReabreConsulta(cabecalho, {{"id_cte", Variant(id_cte)}, {"hashCSRT", Variant(QString())}});
    // Without a header row the result of the vehicle checks stands.
    if (cabecalho.IsEmpty()) return ok;
    // These texts must live as long as grupos, which holds pointers to them.
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    // Tells whether a group applies: the SQL fills each cst_ column only for its own CST.
    auto presente = [&](const char* coluna) {
        TField* f = cabecalho.FindField(QString::fromLatin1(coluna));
        return f && !f->IsNull();
    };
    // Blank text counts as empty, "0.00" does not, so a base or tax of zero passes.
    auto vazio = [&](const char* coluna) { return TextoColunaTX2CTe(cabecalho, coluna).trimmed().isEmpty(); };
    // The ICMS groups by CST, each field with its message, in the order checked.
    struct TCampoICMS {
        const char* coluna;
        const QString* mensagem;
    };
    struct TGrupoICMS {
        const char* cst;
        // Checked, and so reported, in this order.
        std::vector<TCampoICMS> campos;
    };
    // Covers CST 00, 20 and 60. A CT-e with CST 40, 41, 51 or 90, or with ICMS_SIMPLES_NACIONAL =
    // 1, fills none of these cst_ columns and gets no ICMS error. aliquotaAntesDoValorST swaps two
    // checks of CST 60, which changes the order of the messages and not the answer.
    const TGrupoICMS grupos[] = {
        {"cst_609", {{"vBC_610", &base}, {"pICMS_611", &aliquota}, {"vICMS_612", &valor}}},
        {"cst_613", {{"vBC_615", &base}, {"pICMS_616", &aliquota}, {"vICMS_617", &valor}}},
        aliquotaAntesDoValorST ? TGrupoICMS{"cst_619", {{"vBCSTRet_620", &base}, {"pICMSSTRet_622", &aliquota}, {"vICMSSTRet_621", &valor}}}
                               : TGrupoICMS{"cst_619", {{"vBCSTRet_620", &base}, {"vICMSSTRet_621", &valor}, {"pICMSSTRet_622", &aliquota}}},
    };
    for (const TGrupoICMS& g : grupos) {
        if (!presente(g.cst)) continue;
        // QByteArray makes this a comparison of text, where two plain pointers would be compared
        // by address. CST 20 also needs a reduction rate that is not empty and not exactly "0.00",
        // and this message comes before those for base, rate and tax.
        if (QByteArray(g.cst) == "cst_613"
            && (vazio("pRedBC_614") || TextoColunaTX2CTe(cabecalho, "pRedBC_614").trimmed() == QStringLiteral("0.00")))
            erro(QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        // Each empty field has its own message: CST 00 with neither base nor tax logs the base and
        // the tax text and leaves ok false.
        for (const TCampoICMS& c : g.campos)
            if (vazio(c.coluna)) erro(*c.mensagem);
    }
    return ok;
}
