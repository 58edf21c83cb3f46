// The NF-e's TX2 text as the native screen writes it for the NF-e component: the tag
// queries of the screen (their column names are the TX2 field names, the last column the
// row's key, never written), the order of the groups, the checks made while building, and
// the storage of the text in the invoice. The line writer is the shared one (U_TX2).
#include "edoc/common/U_TX2.h"
#include "edoc/common/U_TX2CobrancaNFe.h"
#include "edoc/common/U_TX2ExportacaoNFe.h"
#include "edoc/common/U_TX2ItemNFe.h"
#include "edoc/common/U_TX2ReferenciasNFe.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/Rotinas.h"

namespace {

// Closes a tag query when its builder ends, also on failure.
struct TFechaConsultaTX2Nativo {
    TQuery* q;
    ~TFechaConsultaTX2Nativo() { q->Close(); }
};

void AbreTagTX2Nativo(TQuery* q, const char* parametro, double id)
{
    q->Close();
    q->ParamByName(QString::fromLatin1(parametro)).AsFloat(id);
    q->Open();
}

bool ExisteCSTTX2Nativo(TQuery* q, double id)
{
    AbreTagTX2Nativo(q, "id_nota", id);
    TFechaConsultaTX2Nativo fecha{q};
    return !q->IsEmpty() && !q->FieldByName(QStringLiteral("existe")).IsNull();
}

} // namespace

void TF_eDoc_Nativo::CriaConsultasEnvioNFe()
{
    auto consulta = [this](TQuery*& q, const char* nome, std::initializer_list<const char*> l) { q = NovaConsultaEdoc(this, nome, l); };
    // One branch per layout generation: the first yields the rows of version 3.x, the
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
              "       CASE WHEN NORVA.SO_NUMERO(D.CGC_CPF) IS NULL OR NVL(NF.UF_DEST, ' ') = 'EX' THEN ' ' WHEN LENGTH(NORVA.SO_NUMERO(D.CGC_CPF)) = 14 THEN NORVA.SO_NUMERO(D.CGC_CPF) END CNPJ_E02,",
              "       CASE WHEN NOT NVL(NF.UF_DEST, ' ') = 'EX' AND LENGTH(NORVA.SO_NUMERO(D.CGC_CPF)) < 14 THEN NORVA.SO_NUMERO(D.CGC_CPF) END CPF_E03,",
              "       CASE WHEN NVL(NF.UF_DEST, ' ') = 'EX' THEN NORVA.SO_NUMERO(D.CGC_CPF) END idEstrangeiro_E03a,",
              "       CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE D.NOME END xNome_E04,",
              "       NVL(NF.INDICADOR_IE_DEST, 9) indIEDest_E16a,",
              "       TRIM(NF.ENDERECO_DEST) xLgr_E06,",
              "       NVL(NF.NUMERO_ENDERECO_DEST, 'S/N') nro_E07,",
              "       NULL xCpl_E08,",
              "       NF.BAIRRO_DEST xBairro_E09,",
              "       NF.CODIGO_MUNICIPIO_DEST cMun_E10,",
              "       NF.CIDADE_DEST xMun_E11,",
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
              "       NVL(NF.MODALIDADE_FRETE, 9) modFrete_X02,",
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
              "       CASE WHEN NORVA.SO_NUMERO(D.CGC_CPF) IS NULL OR NVL(NF.UF_DEST, ' ') = 'EX' THEN ' ' WHEN LENGTH(NORVA.SO_NUMERO(D.CGC_CPF)) = 14 THEN NORVA.SO_NUMERO(D.CGC_CPF) END,",
              "       CASE WHEN NOT NVL(NF.UF_DEST, ' ') = 'EX' AND LENGTH(NORVA.SO_NUMERO(D.CGC_CPF)) < 14 THEN NORVA.SO_NUMERO(D.CGC_CPF) END,",
              "       CASE WHEN NVL(NF.UF_DEST, ' ') = 'EX' THEN NORVA.SO_NUMERO(D.CGC_CPF) END,",
              "       CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE D.NOME END,",
              "       NVL(NF.INDICADOR_IE_DEST, 9),",
              "       TRIM(NF.ENDERECO_DEST),",
              "       NVL(NF.NUMERO_ENDERECO_DEST, 'S/N'),",
              "       NULL,",
              "       NF.BAIRRO_DEST,",
              "       NF.CODIGO_MUNICIPIO_DEST,",
              "       NF.CIDADE_DEST,",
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
              "       NVL(NF.MODALIDADE_FRETE, 9),",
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
    CriaConsultasComunsTX2NFe(this, true);
}

// ---------------------------------------------------------------- look-ups

void TF_eDoc_Nativo::adicionarCamposTX2(QStringList& lista, const TDataSet& q) { adicionarTags(lista, q); }

QString TF_eDoc_Nativo::letraAmbienteNFe() const { return LetraAmbienteEdoc(lblAmbiente->Caption()); }

QString TF_eDoc_Nativo::buscarModeloDocumento(double id_nota) { return ModeloDocumentoNFe(id_nota); }

Variant TF_eDoc_Nativo::buscarEmpresaNota(double id_nota) { return EmpresaNFe(id_nota); }

int TF_eDoc_Nativo::buscarTipoDocumento(double id_nota) { return TipoDocumentoNFe(id_nota); }

QString TF_eDoc_Nativo::buscarCNPJIntermediador(double id_nota) { return CampoCategoriaNFe(id_nota, "CNPJ_INTERMEDIADOR"); }
QString TF_eDoc_Nativo::buscarPerfilIntermediador(double id_nota) { return CampoCategoriaNFe(id_nota, "IDENTIFICACAO_PERFIL"); }

TDateTime TF_eDoc_Nativo::buscarVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                                    double versao, const Variant& empresa)
{
    return VigenciaNotaTecnicaNFe(codigo, modelo.isEmpty() ? QStringLiteral("55") : modelo, ambiente, versao, empresa);
}

void TF_eDoc_Nativo::buscarEmailsNota(double id_nota, QStringList& destinatario, QStringList& transportadora, QString& numero)
{
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("SELECT EE.EMAIL email, NF.NUMERO_DOCUMENTO numero_documento, 'D' destinatario"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND EE.ID_ENTIDADE = NF.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'"));
    q.SQL.Add(QStringLiteral("UNION ALL"));
    q.SQL.Add(QStringLiteral("SELECT EE.EMAIL email, NF.NUMERO_DOCUMENTO numero_documento, 'T' destinatario"));
    q.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EE, NORVA_VEN.TRANSPORTADORA T, NORVA_NFE.NOTA_FISCAL NF"));
    q.SQL.Add(QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :id_nota AND T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA"));
    q.SQL.Add(QStringLiteral("   AND EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA'"));
    q.ParamByName(QStringLiteral("id_nota")).AsFloat(id_nota);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        numero = q.FieldByName(QStringLiteral("numero_documento")).AsString();
        const QString email = q.FieldByName(QStringLiteral("email")).AsString().trimmed();
        if (email.isEmpty()) continue;
        (q.FieldByName(QStringLiteral("destinatario")).AsString() == QStringLiteral("D") ? destinatario : transportadora) << email;
    }
}

// ---------------------------------------------------------------- checks

void TF_eDoc_Nativo::validarCategoriaNotaEntrada(int tipoDocumento, double id_nota)
{
    if (tipoDocumento != 0) return;
    exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), clBlack);
    ConfereCategoriaEntradaNFe(id_nota);
    exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), clBlack);
}

void TF_eDoc_Nativo::validarSeriePessoaFisica(int serie, bool pessoaFisica)
{
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw Exception(QStringLiteral("Atenção! Série ") + QString::number(serie)
                        + QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
                                         "entre 920 e 969"));
}

// ---------------------------------------------------------------- the text of one NF-e

void TF_eDoc_Nativo::gerarTX2NFe(TNFe& nfe)
{
    const double id = nfe.id_nota;
    nfe.NFe = QStringList();
    QStringList& l = nfe.NFe;
    l << QStringLiteral("INCLUIR");

    // The printer preference: only a value other than 0 and 1 prints through the component.
    Variant impressora;
    {
        const TPreferenciaImpressaoEdoc pref = PreferenciaImpressaoEdoc();
        if (pref.utiliza != 0 && pref.utiliza != 1 && !pref.impressora.trimmed().isEmpty()) impressora = pref.impressora;
    }
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).Value(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                                                            ? Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant()
                                                                            : buscarEmpresaNota(id));
    Q_ParametrosVendas->Open();
    const int naoEnviaTransp = Q_ParametrosVendas->IsEmpty()
                                   ? 0
                                   : Q_ParametrosVendas->FieldByName(QStringLiteral("NAO_ENVIAR_TRANSP_OP_INTERMUN")).AsInteger();
    const bool pessoaFisica = !Q_ParametrosVendas->IsEmpty()
                              && Q_ParametrosVendas->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QStringLiteral("F");
    const QString hash = hashCSRTResponsavelTecnico(nfe.chave_acesso);

    TFechaConsultaTX2Nativo fecha{Q_TagsNFe};
    Q_TagsNFe->Close();
    Q_TagsNFe->ParamByName(QStringLiteral("id_nota")).AsFloat(id);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST900")).AsInteger(ExisteCSTTX2Nativo(Q_existeCST900, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("existeCST51")).AsInteger(ExisteCSTTX2Nativo(Q_ExisteCST51, id) ? 1 : 0);
    Q_TagsNFe->ParamByName(QStringLiteral("impressora_edoc")).Value(impressora);
    Q_TagsNFe->ParamByName(QStringLiteral("NAO_ENVIA_TRANSP")).AsInteger(naoEnviaTransp);
    Q_TagsNFe->ParamByName(QStringLiteral("AMBIENTE")).AsString(letraAmbienteNFe());
    Q_TagsNFe->ParamByName(QStringLiteral("hashCSRT")).Value(hash.isEmpty() ? Variant() : Variant(hash));
    Q_TagsNFe->ParamByName(QStringLiteral("existeCSTMonofasica")).AsInteger(ExisteCSTTX2Nativo(Q_ExisteCSTMonofasica, id) ? 1 : 0);
    Q_TagsNFe->Open();
    nfe.chave_acesso = Q_TagsNFe->IsEmpty() ? QString() : Q_TagsNFe->FieldByName(QStringLiteral("ID_A03")).AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    for (Q_TagsNFe->First(); !Q_TagsNFe->Eof(); Q_TagsNFe->Next()) {
        validarCategoriaNotaEntrada(Q_TagsNFe->FieldByName(QStringLiteral("tpNF_B11")).AsInteger(),
                                    Q_TagsNFe->FieldByName(QStringLiteral("id_nota")).AsFloat());
        validarSeriePessoaFisica(Q_TagsNFe->FieldByName(QStringLiteral("serie_B07")).AsInteger(), pessoaFisica);
        adicionarCamposTX2(l, *Q_TagsNFe);
        gerarTX2NotasReferenciadas(l, id);
        gerarTX2Cobranca(l, id);
        gerarTX2Exportacao(l, id);
        gerarTX2ObservacaoContribuinte(l, id);
        gerarTX2AutorizacaoXML(l, id);
    }
    gerarTX2ItensNFe(l, id);
    gerarTX2Pagamento(l, id);
    gerarTX2EmailNFe(l, nfe);
    l << QStringLiteral("SALVAR");
    gravarArquivoTX2(nfe);
}

void TF_eDoc_Nativo::gerarTX2NotasReferenciadas(QStringList& lista, double id_nota)
{
    for (TQuery* q : {Q_TagsNFeRefComplementoEntrada, Q_nfRef_Exportacao_indireta, Q_TagsNFeRefDevolucao,
                      Q_TagsNFeRefEntradaDocumentos, Q_TagsNFeRefSaidaDocumentos, Q_TagsNFeRefECF, Q_TagsNFeRefCupom,
                      Q_TagsNFeRefNotasProdutor, Q_TagsNFeRefDevolucaoExportIndireta}) {
        TFechaConsultaTX2Nativo fecha{q};
        AbreTagTX2Nativo(q, "id_nota", id_nota);
        adicionarPartesTX2(lista, QStringLiteral("Nref"), *q);
    }
}

void TF_eDoc_Nativo::gerarTX2Cobranca(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fechaFatura{Q_TagsNFeFatura};
    TFechaConsultaTX2Nativo fechaDuplicatas{Q_TagsNFeDuplicatas};
    Q_TagsNFeFatura->Close();
    Q_TagsNFeFatura->ParamByName(QStringLiteral("id_nota")).AsFloat(id_nota);
    Q_TagsNFeFatura->ParamByName(QStringLiteral("ambiente")).Value(
        Q_Parametros->Active() && !Q_Parametros->IsEmpty() && Q_Parametros->FindField(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))
            ? Q_Parametros->FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsVariant()
            : Variant());
    Q_TagsNFeFatura->Open();
    if (Q_TagsNFeFatura->IsEmpty()) return;
    adicionarBlocosTX2(lista, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *Q_TagsNFeFatura);
    AbreTagTX2Nativo(Q_TagsNFeDuplicatas, "id_nota", id_nota);
    adicionarBlocosTX2(lista, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"), *Q_TagsNFeDuplicatas);
}

void TF_eDoc_Nativo::gerarTX2Exportacao(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeExportacao};
    AbreTagTX2Nativo(Q_TagsNFeExportacao, "id_nota", id_nota);
    if (!Q_TagsNFeExportacao->IsEmpty()) adicionarCamposTX2(lista, *Q_TagsNFeExportacao);
}

void TF_eDoc_Nativo::gerarTX2ObservacaoContribuinte(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_ObsCont};
    AbreTagTX2Nativo(Q_ObsCont, "id_nota", id_nota);
    if (!Q_ObsCont->IsEmpty()) adicionarCamposTX2(lista, *Q_ObsCont);
}

void TF_eDoc_Nativo::gerarTX2AutorizacaoXML(QStringList& lista, double id_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeAutorizaXML};
    AbreTagTX2Nativo(Q_TagsNFeAutorizaXML, "id_nota", id_nota);
    adicionarPartesTX2(lista, QStringLiteral("AUTXML"), *Q_TagsNFeAutorizaXML);
}

void TF_eDoc_Nativo::gerarTX2ItensNFe(QStringList& lista, double id_nota)
{
    const QString modelo = buscarModeloDocumento(id_nota);
    const QString ambiente = letraAmbienteNFe();
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItem};
    Q_TagsNFeItem->Close();
    Q_TagsNFeItem->ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(id_nota);
    Q_TagsNFeItem->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_TagsNFeItem->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_TagsNFeItem->ParamByName(QStringLiteral("EMPRESA")).Value(buscarEmpresaNota(id_nota));
    Q_TagsNFeItem->Open();
    for (Q_TagsNFeItem->First(); !Q_TagsNFeItem->Eof(); Q_TagsNFeItem->Next()) {
        const double item = Q_TagsNFeItem->FieldByName(QStringLiteral("id_item_nota")).AsFloat();
        lista << QStringLiteral("INCLUIRITEM");
        adicionarCamposTX2(lista, *Q_TagsNFeItem);
        gerarTX2DeclaracaoImportacao(lista, item, modelo, ambiente);
        gerarTX2CreditoPresumido(lista, item, modelo, ambiente);
        gerarTX2ExportacaoItem(lista, item);
        gerarTX2ExportacaoIndireta(lista, item);
        gerarTX2OrigemCombustivel(lista, item);
        lista << QStringLiteral("SALVARITEM");
    }
}

void TF_eDoc_Nativo::gerarTX2DeclaracaoImportacao(QStringList& lista, double id_item_nota, const QString& modelo,
                                                 const QString& ambiente)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemDI};
    Q_TagsNFeItemDI->Close();
    Q_TagsNFeItemDI->ParamByName(QStringLiteral("id_item_nota")).AsFloat(id_item_nota);
    Q_TagsNFeItemDI->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_TagsNFeItemDI->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_TagsNFeItemDI->Open();
    if (Q_TagsNFeItemDI->IsEmpty()) return;
    lista << QStringLiteral("INCLUIRPARTE=DI");
    adicionarCamposTX2(lista, *Q_TagsNFeItemDI);
    gerarTX2AdicoesDI(lista, id_item_nota);
    lista << QStringLiteral("SALVARPARTE=DI");
}

void TF_eDoc_Nativo::gerarTX2AdicoesDI(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemDIAdicoes};
    AbreTagTX2Nativo(Q_TagsNFeItemDIAdicoes, "id_item_nota", id_item_nota);
    adicionarPartesTX2(lista, QStringLiteral("ADI"), *Q_TagsNFeItemDIAdicoes);
}

void TF_eDoc_Nativo::gerarTX2CreditoPresumido(QStringList& lista, double id_item_nota, const QString& modelo,
                                             const QString& ambiente)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemCredPresumido};
    Q_TagsNFeItemCredPresumido->Close();
    Q_TagsNFeItemCredPresumido->ParamByName(QStringLiteral("id_item_nota")).AsFloat(id_item_nota);
    Q_TagsNFeItemCredPresumido->ParamByName(QStringLiteral("MODELO_DOC")).AsString(modelo);
    Q_TagsNFeItemCredPresumido->ParamByName(QStringLiteral("AMBIENTE")).AsString(ambiente);
    Q_TagsNFeItemCredPresumido->Open();
    if (!Q_TagsNFeItemCredPresumido->IsEmpty())
        adicionarParteTX2(lista, QStringLiteral("I05G"), *Q_TagsNFeItemCredPresumido);
}

void TF_eDoc_Nativo::gerarTX2ExportacaoItem(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemExportacao};
    AbreTagTX2Nativo(Q_TagsNFeItemExportacao, "id_item_nota", id_item_nota);
    if (!Q_TagsNFeItemExportacao->IsEmpty()) adicionarCamposTX2(lista, *Q_TagsNFeItemExportacao);
}

void TF_eDoc_Nativo::gerarTX2ExportacaoIndireta(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fechaDetalhe{Q_DetExportIndireta};
    TFechaConsultaTX2Nativo fechaDrawback{Q_buscaDrawBack};
    auto drawback = [&]() {
        AbreTagTX2Nativo(Q_buscaDrawBack, "id_item_nota", id_item_nota);
        // A text without characters is the database's null.
        return Q_buscaDrawBack->IsEmpty() ? Variant() : Q_buscaDrawBack->FieldByName(QStringLiteral("numero_drawnback")).AsVariant();
    };
    AbreTagTX2Nativo(Q_DetExportIndireta, "id_item_nota", id_item_nota);
    if (Q_DetExportIndireta->IsEmpty()) {
        const Variant numero = drawback();
        if (numero.IsNullOrEmpty()) return;
        lista << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + numero.ToString()
              << QStringLiteral("SALVARPARTE=detExport");
        return;
    }
    for (Q_DetExportIndireta->First(); !Q_DetExportIndireta->Eof(); Q_DetExportIndireta->Next()) {
        lista << QStringLiteral("INCLUIRPARTE=detExport");
        const Variant numero = drawback();
        if (!numero.IsNullOrEmpty()) lista << QStringLiteral("nDraw_I51=") + numero.ToString();
        adicionarParteTX2(lista, QStringLiteral("ExportInd"), *Q_DetExportIndireta);
        lista << QStringLiteral("SALVARPARTE=detExport");
    }
}

void TF_eDoc_Nativo::gerarTX2OrigemCombustivel(QStringList& lista, double id_item_nota)
{
    TFechaConsultaTX2Nativo fecha{Q_TagsNFeItemIndicadorOrigemCombustivel};
    AbreTagTX2Nativo(Q_TagsNFeItemIndicadorOrigemCombustivel, "id_item_nota", id_item_nota);
    adicionarPartesTX2(lista, QStringLiteral("LA18"), *Q_TagsNFeItemIndicadorOrigemCombustivel);
}

// ---------------------------------------------------------------- payment groups

void TF_eDoc_Nativo::gerarTX2Pagamento(QStringList& lista, double id_nota)
{
    QString enviou = QStringLiteral("0");
    // The intermediary indicator as the head wrote it (names compared without case).
    if (valorCampoTX2(lista, QStringLiteral("indIntermed_B25c")).trimmed() == QStringLiteral("1")) enviou = QStringLiteral("1");
    // The environment: the screen's label, else the manager's NFC-e status (when the screen
    // reaches a manager at all: without one the send would fail here), else production.
    QString textoAmbiente = lblAmbiente->Caption().trimmed();
    if (textoAmbiente.isEmpty() && !ServerURL.isEmpty())
        textoAmbiente = ValidarStatusNFeParametros(ManagerGet(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente.trimmed();
    if (textoAmbiente.isEmpty()) textoAmbiente = QStringLiteral("P");
    const QString ambiente = textoAmbiente.left(1).toUpper();
    const QString modelo = buscarModeloDocumento(id_nota);
    const Variant empresa = buscarEmpresaNota(id_nota);
    const TDateTime vigencia = buscarVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente, 1.00, empresa);
    const TDateTime hoje = Date();
    const bool saida = buscarTipoDocumento(id_nota) == 1;
    const QString cnpjIntermed = buscarCNPJIntermediador(id_nota);
    TFechaConsultaTX2Nativo fechaCartao{Q_TagsNFePagamentoCartao};
    TFechaConsultaTX2Nativo fechaParte{Q_ParteNFe};
    TFechaConsultaTX2Nativo fechaYB{Q_Parte_YB};

    // Read at each opening: the indicator may be withdrawn on the way.
    auto pagamento = [&] { return TPagamentoTX2NFe{id_nota, enviou, cnpjIntermed, empresa, modelo, ambiente}; };
    auto abre = [&](TQuery* q) { AbrePagamentoTX2NFe(q, pagamento()); };
    auto abreYB = [&] { AbreParteYBTX2NFe(pagamento()); };
    // Means of payment 16 to 19 exist only from the note's date on: before it the invoice
    // goes back to typing and nothing is sent.
    auto recusaCodigosNovos = [&](TQuery* q) {
        if (q->IsEmpty()) return;
        q->First();
        const int codigo = q->FieldByName(QStringLiteral("TPAG_YA02")).AsString().toInt();
        if (codigo < 16 || codigo > 19 || hoje >= vigencia) return;
        exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                      + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vigencia) + QStringLiteral(" para o ambiente de ")
                      + textoAmbiente
                      + QStringLiteral("."),
                  clRed);
        setarNFeEmDigitacao(id_nota);
        Abort();
    };

    abre(Q_TagsNFePagamentoCartao);
    if (!Q_TagsNFePagamentoCartao->IsEmpty()) {
        recusaCodigosNovos(Q_TagsNFePagamentoCartao);
        abreYB();
        adicionarPartesTX2(lista, QStringLiteral("YA"), *Q_TagsNFePagamentoCartao);
        if (enviou == QStringLiteral("1") && saida && hoje >= vigencia && !Q_Parte_YB->IsEmpty())
            adicionarParteTX2(lista, QStringLiteral("YB"), *Q_Parte_YB);
        return;
    }
    if (!(vigencia > StrToDate(QStringLiteral("01/01/2021")) && DataServidor() >= vigencia)) {
        removerCampoTX2(lista, QStringLiteral("indIntermed_B25c"));
        enviou = QStringLiteral("0");
    }
    abre(Q_ParteNFe);
    recusaCodigosNovos(Q_ParteNFe);
    abreYB();
    adicionarPartesTX2(lista, QStringLiteral("YA"), *Q_ParteNFe);
    if (enviou == QStringLiteral("1") && saida && !Q_Parte_YB->IsEmpty()) adicionarParteTX2(lista, QStringLiteral("YB"), *Q_Parte_YB);
}

// ---------------------------------------------------------------- e-mail lines

namespace {

// The addressee lines: both lists, the recipient's to "EmailDestinatario=" and the
// carrier's to "EmailCCo="; only one, that one to "EmailDestinatario=". False when
// there is no address at all.
bool EnderecosEmailTX2Nativo(QStringList& lista, const QStringList& destinatario, const QStringList& transportadora,
                             QChar separador)
{
    if (destinatario.isEmpty() && transportadora.isEmpty()) return false;
    if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
        lista << QStringLiteral("EmailDestinatario=") + destinatario.join(separador);
        lista << QStringLiteral("EmailCCo=") + transportadora.join(separador);
    } else {
        lista << QStringLiteral("EmailDestinatario=") + (destinatario.isEmpty() ? transportadora : destinatario).join(separador);
    }
    return true;
}

} // namespace

void TF_eDoc_Nativo::gerarTX2EmailNFe(QStringList& lista, const TNFe& nfe)
{
    QStringList destinatario, transportadora;
    QString numero;
    buscarEmailsNota(nfe.id_nota, destinatario, transportadora, numero);
    if (!EnderecosEmailTX2Nativo(lista, destinatario, transportadora, QLatin1Char(','))) return;
    lista << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero;
    lista << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    lista << QStringLiteral("AnexaPDF=1");
}

void TF_eDoc_Nativo::gerarTX2EmailNFSe(QStringList& lista, double id_nota)
{
    QStringList destinatario, transportadora;
    QString numero;
    buscarEmailsNota(id_nota, destinatario, transportadora, numero);
    if (!EnderecosEmailTX2Nativo(lista, destinatario, transportadora, QLatin1Char(';'))) return;
    lista << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero;
    lista << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

void TF_eDoc_Nativo::gravarArquivoTX2(const TNFe& nfe)
{
    try {
        TQuery q(kDataBase);
        q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET arquivo_tx2 = :tx2 WHERE ID_NOTA_FISCAL = :id_nota_fiscal"));
        q.ParamByName(QStringLiteral("tx2")).AsMemo(textoTX2(nfe.NFe));
        q.ParamByName(QStringLiteral("id_nota_fiscal")).AsFloat(nfe.id_nota);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The stored copy is for consultation only: the text in the record is sent anyway.
    }
}
