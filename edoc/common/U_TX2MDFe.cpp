// The tag queries of an MDF-e's TX2 and the walk over its groups, which the manager
// screen and the native screen share: each query's column names are the TX2 field names
// and its last column is the row's key, never written.
#include "edoc/common/U_TX2MDFe.h"
#include "edoc/common/U_TX2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QHash>
#include <utility>

namespace {


// A column of a tag query: its field name and its expression.
struct TCampoTX2MDFe {
    // Becomes the column's alias in the SELECT, so renaming it renames the field in the TX2 text.
    const char* campo;
    // Pasted into the query as it stands, so it may use only the table aliases of the FROM clause
    // given to SqlCamposMDFe; a text constant needs its own SQL quotes, as in '3.00'.
    const char* expressao;
};

// The mask carries its SQL quotes, so it can be pasted straight into a TO_CHAR call. It forces two
// decimals and a leading zero: 0.5 gives 0.50 and 1234.5 gives 1234.50. FM drops the padding
// blanks.
const char* const kDecimalMDFe = "'FM9999999999990.00'";

// The manifest's own fields over `M` (the manifest), `V` (its view), `P` (the company's
// e-document parameters), `CF` (the predominant product's fiscal classification) and
// `ES` (the emitter's state, for its time zone).
const TCampoTX2MDFe kCamposMDFe[] = {
    {"versao_2", "'3.00'"},
    {"id_3", "'MDFe' || M.CHAVE_ACESSO"},
    {"cUF_5", "LPAD(M.EMITENTE_UF_CODIGO_IBGE, 2, '0')"},
    {"tpAmb_6", "NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2)"},
    {"tpEmit_7", "M.EMITENTE_TIPO"},
    {"tpTransp_20", "DECODE(V.TIPO_TRANSPORTADOR, 'ETC', 1, 'TAC', 2, 'CTC', 3)"},
    {"mod_8", "LPAD(M.MODELO_CODIGO_DOCUMENTO, 2, '0')"},
    {"serie_9", "M.SERIE"},
    {"nMDF_10", "M.NUMERO_MDFE"},
    {"cMDF_11", "LPAD(M.ID_MDFE, 8, '0')"},
    {"cDV_12", "M.CHAVE_ACESSO_DIGITO"},
    {"modal_13", "M.MODAL"},
    {"dhEmi_14", "TO_CHAR(M.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(M.DATA_EMISSAO, 'HH24:MI:SS') || SESSIONTIMEZONE"},
    {"tpEmis_15", "M.FORMA_EMISSAO"},
    {"procEmi_16", "M.PROCESSO_EMISSAO"},
    {"verProc_17", "M.PROCESSO_EMISSAO_VERSAO"},
    // The states where the trip starts and ends are those of the loading and unloading
    // municipalities: the tax office refuses a manifest whose loading municipalities lie
    // outside its starting state or whose unloading ones lie outside its final state.
    {"UFIni_18", "(SELECT MIN(CI.UF) FROM NORVA_FIS.MDFE_LOCAL_CARREGAMENTO LC, NORVA_FIN.CIDADE CI"
                 " WHERE LC.ID_MDFE = M.ID_MDFE AND CI.ID_CIDADE = LC.MUNICIPIO_ID)"},
    {"UFFim_19", "(SELECT MAX(CI.UF) FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_FIN.CIDADE CI"
                 " WHERE D.ID_MDFE = M.ID_MDFE AND CI.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID)"},
    {"CNPJ_26", "M.EMITENTE_CNPJ"},
    {"IE_27", "M.EMITENTE_INSCRICAO_ESTADUAL"},
    {"xNome_28", "M.EMITENTE_RAZAO_SOCIAL"},
    {"xFant_29", "M.EMITENTE_NOME_FANTASIA"},
    {"xLgr_31", "M.EMITENTE_ENDERECO"},
    {"nro_32", "M.EMITENTE_NUMERO"},
    {"xCpl_33", "M.EMITENTE_COMPLEMENTO"},
    {"xBairro_34", "M.EMITENTE_BAIRRO"},
    {"cMun_35", "LPAD(M.EMITENTE_MUNICIPIO_CODIGO, 7, '0')"},
    {"xMun_36", "M.EMITENTE_MUNICIPIO"},
    {"CEP_37", "NORVA.SO_NUMERO(M.EMITENTE_CEP)"},
    {"UF_38", "M.EMITENTE_UF"},
    {"fone_39", "M.EMITENTE_TELEFONE"},
    {"email_40", "M.EMITENTE_EMAIL"},
    {"versaoModal_42", "M.PROCESSO_EMISSAO_VERSAO"},
    {"qCTe_69", "CASE WHEN NVL(M.TOTAL_QUANTIDADE_CTE, 0) <> 0 THEN TO_CHAR(M.TOTAL_QUANTIDADE_CTE) END"},
    {"qCT_70", "CASE WHEN NVL(M.TOTAL_QUANTIDADE_CT, 0) <> 0 THEN TO_CHAR(M.TOTAL_QUANTIDADE_CT) END"},
    {"qNFe_71", "CASE WHEN NVL(M.TOTAL_QUANTIDADE_NFE, 0) <> 0 THEN TO_CHAR(M.TOTAL_QUANTIDADE_NFE) END"},
    {"qNF_72", "CASE WHEN NVL(M.TOTAL_QUANTIDADE_NF, 0) <> 0 THEN TO_CHAR(M.TOTAL_QUANTIDADE_NF) END"},
    {"vCarga_73", "TO_CHAR(M.TOTAL_VALOR_MERCADORIA_TRANSP, 'FM9999999999990.00')"},
    {"cUnid_74", "M.TOTAL_UNIDADE_MEDIDA_CARGA"},
    {"qCarga_75", "TO_CHAR(NVL(M.TOTAL_PESO_BRUTO_CARGA, 0) + 0.0001, 'FM99999999990.0000')"},
    {"infAdFisco_79", "M.INFORMACAO_ADICIONAL_FISCO"},
    {"infCpl_80", "M.INFORMACAO_COMPLEMENTAR"},
    {"tpCarga_200", "LPAD(V.TIPO_CARGA, 2, '0')"},
    {"xProd_201", "V.PRODUTO_PREDOMINANTE"},
    {"cEAN_202", "V.CEAN"},
    {"NCM_203", "NORVA.SO_NUMERO(CF.CODIGO_CLASSIFICACAO)"},
    {"CEP_204", "NORVA.SO_NUMERO(V.CEP_INICIAL)"},
    {"CEP_207", "NORVA.SO_NUMERO(V.CEP_FINAL)"},
    {"CNPJ_179", "P.CNPJ_RESP_TECNICO"},
    {"XCONTATO_180", "P.NOME_RESP_TECNICO"},
    {"EMAIL_181", "P.EMAIL_RESP_TECNICO"},
    {"FONE_182", "P.FONE_RESP_TECNICO"},
    {"idCSRT_183", "CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN P.ID_CSRT_RESP_TECNICO END"},
    {"hashCSRT_184", "CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1 THEN :hashCSRT END"},
    {"ID_MDFE", "M.ID_MDFE"},
};

QStringList SqlCamposMDFe(const TCampoTX2MDFe* campos, int n, const QStringList& origem)
{
    QStringList linhas{QStringLiteral("SELECT")};
    // The last field gets no comma, since Oracle rejects a comma right before FROM.
    for (int i = 0; i < n; ++i)
        linhas << QStringLiteral("       ") + QString::fromLatin1(campos[i].expressao) + QLatin1Char(' ') + QString::fromLatin1(campos[i].campo)
                      + (i + 1 < n ? QStringLiteral(",") : QString());
    return linhas << origem;
}

// The fields of vehicle `n` as the road group writes them: the traction vehicle (1) or a
// trailer (2 to 4), each numbered by the layout; a vehicle marked as another's
// (VEICULOn_OUTRO_PROPRIETARIO not 0) adds the owner's fields, his document by his type.
QStringList SqlVeiculoMDFe(int n, const char* const nomes[], bool tracao)
{
    // For vehicle 2 the prefix is M.VEICULO2_, so the plate is read from M.VEICULO2_PLACA. The
    // manifest must therefore have the alias M in the query that uses these lines.
    const QString v = QStringLiteral("M.VEICULO%1_").arg(n);
    // A null mark counts as 0, the company's own vehicle. The owner's CASE expressions have no
    // ELSE, so all of them are null for such a vehicle.
    const QString terceiro = QStringLiteral("NVL(") + v + QStringLiteral("OUTRO_PROPRIETARIO, 0) <> 0");
    // LPAD later restores leading zeros: a CPF held as 1234567890 becomes 01234567890. An owner
    // whose type is neither F nor J gets neither document.
    const QString doc = QStringLiteral("NORVA.SO_NUMERO(") + v + QStringLiteral("PROPRIETARIO_CPF_CNPJ)");
    // The position of each expression pairs it with the same position in `nomes`. Adding, removing
    // or moving one here requires the same change in both name tables, or values would be written
    // under another field's name.
    QStringList e{
        v + QStringLiteral("CODIGO"),
        v + QStringLiteral("PLACA"),
        v + QStringLiteral("TARA"),
        v + QStringLiteral("CAPACIDADE_KG"),
        v + QStringLiteral("CAPACIDADE_M3"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" AND ") + v + QStringLiteral("PROPRIETARIO_TIPO = 'F' THEN LPAD(") + doc + QStringLiteral(", 11, '0') END"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" AND ") + v + QStringLiteral("PROPRIETARIO_TIPO = 'J' THEN LPAD(") + doc + QStringLiteral(", 14, '0') END"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" THEN LPAD(") + v + QStringLiteral("PROPRIETARIO_RNTRC, 8, '0') END"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" THEN ") + v + QStringLiteral("PROPRIETARIO_NOME END"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" THEN ") + v + QStringLiteral("PROPRIETARIO_IE END"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" THEN ") + v + QStringLiteral("PROPRIETARIO_UF END"),
        QStringLiteral("CASE WHEN ") + terceiro + QStringLiteral(" THEN '2' END"),
    };
    // Only the traction vehicle has a wheel type, which makes 15 expressions for it and 14 for a
    // trailer, the lengths of the two name tables.
    if (tracao) e << v + QStringLiteral("TIPO_RODADO");
    e << v + QStringLiteral("TIPO_CARROCERIA") << v + QStringLiteral("UF");
    QStringList l;
    // The last line ends in a comma too, so the caller must always append at least one more column
    // after these.
    for (int i = 0; i < e.size(); ++i) l << QStringLiteral("       ") + e[i] + QLatin1Char(' ') + QString::fromLatin1(nomes[i]) + QLatin1Char(',');
    return l;
}

// Names for the traction vehicle, in the order in which SqlVeiculoMDFe lists its expressions. The
// two state fields differ by position: UF_rodo_32 is the owner's and UF_rodo_36 is the vehicle's.
const char* const kNomesTracaoMDFe[] = {"cInt_rodo_5",  "placa_rodo_6",   "tara_rodo_7",  "capKG_rodo_8", "capM3_rodo_9",
                                        "CPF_rodo_28",  "CNPJ_rodo_29",   "RNTRC_rodo_11", "xNome_rodo_30", "IE_rodo_31",
                                        "UF_rodo_32",   "tpProp_33",      "tpRod_rodo_34", "tpCar_rodo_35", "UF_rodo_36"};
// Names shared by the three trailers. There is no tpRod entry here, because the wheel type is
// skipped when `tracao` is false.
const char* const kNomesReboqueMDFe[] = {"cInt_rodo_16", "placa_rodo_17", "tara_rodo_18",  "capKG_rodo_19", "capM3_rodo_20",
                                         "CPF_rodo_37",  "CNPJ_rodo_38",  "RNTRC_rodo_22", "xNome_rodo_39", "IE_rodo_40",
                                         "UF_rodo_41",   "tpProp_42",     "tpCar_rodo_43", "UF_rodo_44"};

// Gives one row per manifest: the carrier's registration, the traction vehicle and the vehicle
// combination. The view is outer-joined, so a manifest without a row there still gets its road
// group, with a null RNTRC_rodo_2.
QStringList SqlRodoviarioMDFe()
{
    QStringList l{QStringLiteral("SELECT LPAD(V.RNTRC, 8, '0') RNTRC_rodo_2,")};
    // MAX reduces the manifest's toll vouchers to one value, because a subquery used as a column
    // fails in Oracle if it returns two rows. Vouchers with combinations 2 and 6 give 06; without
    // vouchers, or with :NT_2021_001 at 0, the field is null.
    l << SqlVeiculoMDFe(1, kNomesTracaoMDFe, true)
      << QStringLiteral("       CASE WHEN :NT_2021_001 = 1 THEN (SELECT LPAD(MAX(VP.COMBINACAO_VEICULAR), 2, '0')")
      << QStringLiteral("         FROM NORVA_FIS.MDFE_VALE_PEDAGIO VP WHERE VP.ID_MDFE = M.ID_MDFE) END CATEGCOMBVEIC_RODO_213, M.ID_MDFE")
      << QStringLiteral("  FROM NORVA_FIS.MDFE M, NORVA_FIS.V_MDFE V") << QStringLiteral(" WHERE M.ID_MDFE = :id_mdfe AND V.ID_MDFE(+) = M.ID_MDFE");
    return l;
}

// Trailers 2, 3 and 4, each only when it has a code.
QStringList SqlReboqueMDFe()
{
    // One SELECT per trailer position, joined by UNION ALL, turns the vehicle columns of a single
    // manifest row into up to three rows. The parts must keep the same number of columns in the
    // same order, which they do by sharing SqlVeiculoMDFe and one name table.
    QStringList l;
    for (int n = 2; n <= 4; ++n) {
        if (n > 2) l << QStringLiteral("UNION ALL");
        l << QStringLiteral("SELECT");
        l << SqlVeiculoMDFe(n, kNomesReboqueMDFe, false);
        // The literal position serves as the row's key: the part for trailer 3 ends with "3 ORDEM"
        // and tests M.VEICULO3_CODIGO. It also supplies the column that must follow the trailing
        // comma of SqlVeiculoMDFe.
        l << QStringLiteral("       %1 ORDEM FROM NORVA_FIS.MDFE M").arg(n)
          << QStringLiteral(" WHERE M.ID_MDFE = :id_mdfe AND M.VEICULO%1_CODIGO IS NOT NULL").arg(n);
    }
    return l;
}

// The documents of kind `modelo` unloaded in the municipality `:municipio`.
QString FiltroDocumentoMDFe(int modelo)
{
    // The documents of every city that carries the unloading municipality's IBGE code.
    return QStringLiteral(" WHERE D.ID_MDFE = :id_mdfe AND D.MODELO_TIPO = %1"
                          "   AND D.MUNICIPIO_DESCARREGAMENTO_ID IN (SELECT CM.ID_CIDADE FROM NORVA_FIN.CIDADE CM"
                          "                                           WHERE LPAD(CM.CODIGO_MUNICIPIO_IBGE, 7, '0') = :CODIGO_MUNICIPIO_IBGE)")
        .arg(modelo);
}

// Outside the "incluir"/"salvar" lines of the groups, every group of one query.
struct TGrupoTX2MDFe {
    // Borrowed from TConsultasTX2MDFe: the walk opens and closes the query but does not delete it.
    TQuery* consulta;
    // Opening and closing lines of the group, with the letter case they have in the text; some
    // groups use capitals.
    const char* abre;
    const char* fecha;
};


// Collects the SQL of the head, of the groups and of the two nested levels, documents by
// municipality and endorsements by policy. Queries that have no natural key end in a constant
// column, because the last column is taken as the key and not written; a real field placed last
// would be lost.
QHash<QString, QStringList> ConsultasTX2MDFePorNome()
{
    QHash<QString, QStringList> m;
    // Inserting a name a second time would replace the first text, so each name must be used once.
    auto consulta = [&m](const char* nome, const QStringList& linhas) { m.insert(QString::fromLatin1(nome), linhas); };
    const QString decimal = QString::fromLatin1(kDecimalMDFe);
    // The head is not part of TConsultasTX2MDFe, so whoever runs this query must bind :id_mdfe and
    // :hashCSRT. The view, the parameters and the classification are outer-joined: when one is
    // absent the manifest still gives its row, and without parameters the environment falls back
    // to 2.
    consulta("Q_TagsMDFe",
             SqlCamposMDFe(kCamposMDFe, int(std::size(kCamposMDFe)),
                           {QStringLiteral("  FROM NORVA_FIS.MDFE M, NORVA_FIS.V_MDFE V, NORVA_NFE.PARAMETROS P, NORVA_FIS.CLASSIFICACAO_FISCAL CF"),
                            QStringLiteral(" WHERE M.ID_MDFE = :id_mdfe AND V.ID_MDFE(+) = M.ID_MDFE AND P.CODIGO_EMPRESA(+) = M.CODIGO_EMPRESA"),
                            QStringLiteral("   AND CF.ID_CLASSIFICACAO_FISCAL(+) = V.ID_CLASSIFICACAO_FISCAL")}));
    // The key is a constant so that DISTINCT can merge two loading places in the same
    // municipality; the row's own id would keep them apart and write the municipality twice.
    consulta("Q_TagsMDFeMunicipioCarregamento",
             {QStringLiteral("SELECT DISTINCT LPAD(CI.CODIGO_MUNICIPIO_IBGE, 7, '0') cMunCarrega_21, SUBSTR(CI.DESCRICAO, 1, 60) xMunCarrega_22, 1 CHAVE"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_LOCAL_CARREGAMENTO LC, NORVA_FIN.CIDADE CI"),
              QStringLiteral(" WHERE LC.ID_MDFE = :id_mdfe AND CI.ID_CIDADE = LC.MUNICIPIO_ID"), QStringLiteral(" ORDER BY cMunCarrega_21")});
    consulta("Q_TagsMDFePercurso",
             {QStringLiteral("SELECT UP.UF UFPer_24, UP.ID_MDFE_UF_PERCURSO FROM NORVA_FIS.MDFE_UF_PERCURSO UP"),
              QStringLiteral(" WHERE UP.ID_MDFE = :id_mdfe ORDER BY UP.ID_MDFE_UF_PERCURSO")});
    // Grouping by IBGE code merges city records that share a code, and MAX picks one of their
    // names. Two such records with one document each give a single unloading group, and
    // FiltroDocumentoMDFe, which also matches by code, puts both documents in it.
    consulta("Q_TagsMunicipioDescarga",
             {QStringLiteral("SELECT LPAD(CI.CODIGO_MUNICIPIO_IBGE, 7, '0') cMunDescarga_46, MAX(CI.DESCRICAO) xMunDescarga_47, 0 chave"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_FIN.CIDADE CI"),
              QStringLiteral(" WHERE D.ID_MDFE = :id_mdfe AND CI.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID"),
              QStringLiteral(" GROUP BY CI.CODIGO_MUNICIPIO_IBGE"), QStringLiteral(" ORDER BY cMunDescarga_46")});
    // The key of the linked CT-e wins over the one stored with the document, which serves when
    // there is no link; the outer join keeps those unlinked documents. FiltroDocumentoMDFe brings
    // the WHERE, so the lines after it must begin with AND or ORDER BY.
    consulta("Q_TagsMDFeCTe",
             {QStringLiteral("SELECT NVL(C.CHAVE_ACESSO, D.CHAVE_ACESSO) chCTe_49, 0 chave"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_FIS.CTE C"), FiltroDocumentoMDFe(1),
              QStringLiteral("   AND C.ID_CTE(+) = D.ID_CTE ORDER BY chCTe_49")});
    consulta("Q_TagsMDFeCT",
             {QStringLiteral("SELECT D.NUMERO_DOCUMENTO nCT_52, D.SERIE serie_53, TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_55,"),
              QStringLiteral("       TO_CHAR(D.VALOR_TOTAL_CARGA, ") + decimal + QStringLiteral(") vCarga_56, 0 chave"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_DOCUMENTO D"), FiltroDocumentoMDFe(2), QStringLiteral(" ORDER BY D.SERIE, D.NUMERO_DOCUMENTO")});
    // Follows the same rule as the CT-e query for the access key. The second field is filled only
    // for a linked invoice with emission form 5, and is null for the others.
    consulta("Q_TagsMDFeNFe",
             {QStringLiteral("SELECT NVL(NF.CHAVE_ACESSO, D.CHAVE_ACESSO) chNFe_58,"),
              QStringLiteral("       CASE WHEN NF.FORMA_EMISSAO = 5 THEN NF.CHAVE_ACESSO_CONTINGENCIA END SegCodBarra_59, 0 chave"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_NFE.NOTA_FISCAL NF"), FiltroDocumentoMDFe(3),
              QStringLiteral("   AND NF.ID_NOTA_FISCAL(+) = D.ID_NOTA_FISCAL ORDER BY chNFe_58")});
    consulta("Q_TagsMDFeNF",
             {QStringLiteral("SELECT D.EMITENTE_CNPJ CNPJ_61, CI.UF UF_62, D.NUMERO_DOCUMENTO nNF_63, D.SERIE serie_64,"),
              QStringLiteral("       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_65, TO_CHAR(D.VALOR_TOTAL_CARGA, ") + decimal + QStringLiteral(") vNF_66,"),
              QStringLiteral("       D.EMITENTE_PIN_SUFRAMA PIN_67, 0 chave"), QStringLiteral("  FROM NORVA_FIS.MDFE_DOCUMENTO D, NORVA_FIN.CIDADE CI"),
              FiltroDocumentoMDFe(4), QStringLiteral("   AND CI.ID_CIDADE(+) = D.MUNICIPIO_DESCARREGAMENTO_ID ORDER BY D.EMITENTE_CNPJ, D.SERIE, D.NUMERO_DOCUMENTO")});
    consulta("Q_TagsMDFeLacre",
             {QStringLiteral("SELECT L.NUMERO_LACRE nLacre_77, 0 chave FROM NORVA_FIS.MDFE_LACRE L"),
              QStringLiteral(" WHERE L.ID_MDFE = :id_mdfe ORDER BY L.NUMERO_LACRE")});
    consulta("Q_TagsMDFeModalRodoviario", SqlRodoviarioMDFe());
    // Both the code and the responsible party's CNPJ are required. The contracting parties' query
    // repeats this test in its NOT EXISTS, so the two must change together to keep the groups from
    // appearing side by side.
    consulta("Q_TagsMDFeCiotRodoviario",
             {QStringLiteral("SELECT LPAD(C.CIOT, 12, '0') CIOT_rodo_3, C.CNPJ_RESPONSAVEL CNPJ_rodo_161, 0 chave FROM NORVA_FIS.MDFE_CIOT C"),
              QStringLiteral(" WHERE C.ID_MDFE = :id_mdfe AND C.CIOT IS NOT NULL AND C.CNPJ_RESPONSAVEL IS NOT NULL ORDER BY C.CIOT")});
    consulta("Q_TagsMDFeCondutor",
             {QStringLiteral("SELECT MO.NOME xNome_rodo_13, LPAD(NORVA.SO_NUMERO(MO.CPF), 11, '0') CPF_rodo_14, MO.ID_MDFE_MOTORISTA"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_MOTORISTA MO WHERE MO.ID_MDFE = :id_mdfe ORDER BY MO.ID_MDFE_MOTORISTA")});
    consulta("Q_TagsMDFeReboque", SqlReboqueMDFe());
    // The voucher type appears only while :NT_2021_001 is 1. The mere existence of a row in this
    // table, whatever its contents, also suppresses the contracting parties.
    consulta("Q_TagsMDFeValePedagio",
             {QStringLiteral("SELECT LPAD(NORVA.SO_NUMERO(VP.FORNECEDOR_CNPJ), 14, '0') CNPJForn_rodo_25,"),
              QStringLiteral("       LPAD(NORVA.SO_NUMERO(VP.RESPONSAVEL_CNPJ), 14, '0') CNPJPg_rodo_26, VP.NUM_COMPROVANTE nCompra_rodo_27,"),
              QStringLiteral("       TO_CHAR(VP.VALOR, ") + decimal + QStringLiteral(") vValePed_rodo_71,"),
              QStringLiteral("       CASE WHEN :NT_2021_001 = 1 THEN VP.TIPO END tpValePed_rodo_212, 0 chave"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_VALE_PEDAGIO VP WHERE VP.ID_MDFE = :id_mdfe ORDER BY VP.NUM_COMPROVANTE")});
    // A contracting party is written only without a complete CIOT and without toll vouchers.
    consulta("Q_TagsMDFeContratante",
             {QStringLiteral("SELECT CASE WHEN C.TIPO_PESSOA = 'F' THEN LPAD(NORVA.SO_NUMERO(C.CPF_CNPJ), 11, '0') END CPF_rodo_172,"),
              QStringLiteral("       CASE WHEN C.TIPO_PESSOA = 'J' THEN LPAD(NORVA.SO_NUMERO(C.CPF_CNPJ), 14, '0') END CNPJ_rodo_173,"),
              QStringLiteral("       C.NOME xNome_210, C.ID_ESTRANGEIRO idEstrangeiro_211,"),
              QStringLiteral("       CASE WHEN :NT_2022_001 = 1 THEN C.NUMERO_CONTRATO END NroContrato_219,"),
              QStringLiteral("       CASE WHEN :NT_2022_001 = 1 THEN TO_CHAR(C.VALOR_CONTRATO_GLOBAL, ") + decimal + QStringLiteral(") END vContratoGlobal_220,"),
              QStringLiteral("       0 chave"), QStringLiteral("  FROM NORVA_FIS.MDFE_CONTRATANTE C"), QStringLiteral(" WHERE C.ID_MDFE = :id_mdfe"),
              QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_CIOT CI WHERE CI.ID_MDFE = C.ID_MDFE"),
              QStringLiteral("                      AND CI.CIOT IS NOT NULL AND CI.CNPJ_RESPONSAVEL IS NOT NULL)"),
              QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_VALE_PEDAGIO VP WHERE VP.ID_MDFE = C.ID_MDFE)"),
              QStringLiteral(" ORDER BY C.NOME")});
    // Responsible party 4 is written as 1 and 5 as 2, while other values pass unchanged. The last
    // column is not just a key: the walk reads ID_MDFE_SEGURO to find each policy's endorsements.
    consulta("Q_TagsMDFeSeguro",
             {QStringLiteral("SELECT DECODE(S.RESPONSAVEL_SEGURO, 4, 1, 5, 2, S.RESPONSAVEL_SEGURO) respSeg_153, S.CNPJ_RESPONSAVEL CNPJ_154,"),
              QStringLiteral("       S.NOME_SEGURADORA xSeg_156, S.CNPJ_SEGURADORA CNPJ_157, S.NUMERO_APOLICE nApol_158, S.ID_MDFE_SEGURO"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :id_mdfe ORDER BY S.ID_MDFE_SEGURO")});
    // Takes the policy's key instead of :id_mdfe and runs once per policy. A number made of blanks
    // becomes null after TRIM, its length is null too, and the row is dropped.
    consulta("Q_TagsMDFeAverbacao",
             {QStringLiteral("SELECT A.NUMERO_AVERBACAO nAver_159, A.ID_MDFE_SEGURO_AVERBACAO FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO A"),
              QStringLiteral(" WHERE A.ID_MDFE_SEGURO = :id_mdfe_seguro AND LENGTH(TRIM(A.NUMERO_AVERBACAO)) > 0 ORDER BY A.ID_MDFE_SEGURO_AVERBACAO")});
    // Selects between Pix and bank details. With the switch at 1 and a key present, PIX_215 is
    // filled and the bank, branch and CNPJIPEF fields are null; with the switch at 0 a stored key
    // is ignored and the bank details are written.
    const QString semPix = QStringLiteral("NOT (:NT_2021_001 = 1 AND PF.CHAVE_PIX IS NOT NULL)");
    consulta("Q_TagsMDFeInfPag",
             {QStringLiteral("SELECT E.NOME xnome_185,"),
              QStringLiteral("       CASE WHEN E.TIPO_ENTIDADE = 'F' THEN LPAD(NORVA.SO_NUMERO(E.CPF_CNPJ), 11, '0') END CPF_186,"),
              QStringLiteral("       CASE WHEN E.TIPO_ENTIDADE = 'J' THEN LPAD(NORVA.SO_NUMERO(E.CPF_CNPJ), 14, '0') END CNPJ_187,"),
              QStringLiteral("       CASE WHEN E.TIPO_ENTIDADE = 'E' THEN PF.ID_ESTRANGEIRO END idEstrangeiro_188,"),
              QStringLiteral("       TO_CHAR(NVL(PF.VALOR_CONTRATO, 0), ") + decimal + QStringLiteral(") vContrato_189,"),
              QStringLiteral("       CASE WHEN :NT_2021_001 = 1 AND PF.TRANSPORTE_ALTO_DESEMPENHO = 1 THEN 1 END indAltoDesemp_214, PF.TIPO_PAGAMENTO indPag_190,"),
              QStringLiteral("       CASE WHEN :NT_2021_001 = 1 THEN PF.CHAVE_PIX END PIX_215,"),
              QStringLiteral("       CASE WHEN ") + semPix + QStringLiteral(" THEN LPAD(PF.CODIGO_BANCO, 3, '0') END codBanco_191,"),
              QStringLiteral("       CASE WHEN ") + semPix + QStringLiteral(" THEN PF.AGENCIA || PF.DIGITO_AGENCIA END codAgencia_192,"),
              QStringLiteral("       CASE WHEN ") + semPix + QStringLiteral(" THEN PF.CNPJ_EPEF END CNPJIPEF_193,"),
              QStringLiteral("       CASE WHEN :NT_2021_002 = 1 AND PF.TIPO_PAGAMENTO = 1 THEN TO_CHAR(PF.VALOR_ADIANTAMENTO, ") + decimal
                  + QStringLiteral(") END vAdiant_216,"),
              QStringLiteral("       CASE WHEN :NT_2022_001 = 1 AND NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) > 0 THEN PF.PERMITE_ANTECIPAR_ADIANTAMENTO END indAntecipaAdiant_217,"),
              QStringLiteral("       CASE WHEN :NT_2022_001 = 1 THEN NVL(PF.ANTECIPACAO_PARCELA, 0) END tpAntecip_218, PF.ID_MDFE_PAGAMENTO_FRETE"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_PAGAMENTO_FRETE PF, NORVA_VEN.ENTIDADE E"),
              QStringLiteral(" WHERE PF.ID_MDFE = :id_mdfe AND E.ID_ENTIDADE(+) = PF.ID_ENTIDADE ORDER BY PF.ID_MDFE_PAGAMENTO_FRETE")});
    // The component's own description is preferred, then that of its type, cut to 60 characters.
    // Padding the type lets a stored 1 match the code 01.
    consulta("Q_TagsMDFeComp",
             {QStringLiteral("SELECT LPAD(C.TIPO_COMPONENTE, 2, '0') tpComp_194, TO_CHAR(C.VALOR, ") + decimal + QStringLiteral(") vComp_195,"),
              QStringLiteral("       SUBSTR(NVL(C.DESCRICAO, T.DESCRICAO), 1, 60) xComp_196, 0 chave"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_COMPONENTES_PAG_FRETE C, NORVA_FIS.MDFE_PAGAMENTO_FRETE PF, NORVA_FIS.V_TIPO_COMPONENTE_FRETE T"),
              QStringLiteral(" WHERE PF.ID_MDFE = :id_mdfe AND C.ID_MDFE_PAGAMENTO_FRETE = PF.ID_MDFE_PAGAMENTO_FRETE"),
              // Only components of a type the database knows.
              QStringLiteral("   AND T.CODIGO = LPAD(C.TIPO_COMPONENTE, 2, '0') ORDER BY PF.ID_MDFE_PAGAMENTO_FRETE, C.TIPO_COMPONENTE")});
    // Instalments only for a payment in instalments, numbered in due-date order.
    consulta("Q_TagsMDFeInfPrazo",
             {QStringLiteral("SELECT LPAD(ROWNUM, 3, '0') nParcela_197, X.dVenc_198, X.vParcela_199, 0 chave FROM ("),
              QStringLiteral("SELECT TO_CHAR(PP.DATA_VENCIMENTO, 'YYYY-MM-DD') dVenc_198, TO_CHAR(PP.VALOR, ") + decimal
                  + QStringLiteral(") vParcela_199"),
              QStringLiteral("  FROM NORVA_FIS.MDFE_PAGAMENTO_PRAZO PP, NORVA_FIS.MDFE_PAGAMENTO_FRETE PF"),
              QStringLiteral(" WHERE PF.ID_MDFE = :id_mdfe AND PF.TIPO_PAGAMENTO = 1 AND PP.ID_MDFE_PAGAMENTO_FRETE = PF.ID_MDFE_PAGAMENTO_FRETE"),
              QStringLiteral(" ORDER BY PP.DATA_VENCIMENTO) X")});
    return m;
}

} // namespace

QStringList sqlConsultaTX2MDFe(const QString& nome)
{
    // Built on the first call and kept, so later calls only look up a name.
    static const QHash<QString, QStringList> consultas = ConsultasTX2MDFePorNome();
    // The lookup is case-sensitive, and an unknown name gives an empty list rather than an error.
    return consultas.value(nome);
}

// Appends to `l`, which should already hold the head, and leaves the queries closed. Every pointer
// in `q` must be set, since each query is opened without a null test. Most groups are a flat list
// of rows handled by `grupos`; unloading places and insurance are walked by hand because other
// groups go inside them.
void escreverGruposTX2MDFe(QStringList& l, const TConsultasTX2MDFe& q, int32_t id_mdfe, int nt2021001, int nt2021002, int nt2022001)
{
    // Every query takes those of the manifest and the switches it names.
    auto abre = [&](TQuery& c, TValoresConsulta extra = {}) {
        // The document queries run once per municipality and the endorsements once per policy, so
        // a query is closed before it gets new values and is opened again.
        c.Close();
        // FindParam lets one list serve all the queries: the seals' text names just :id_mdfe, so
        // the three switches are skipped for it, and the endorsements' text names none of the
        // four.
        for (const auto& [nome, valor] : std::initializer_list<std::pair<const char*, int>>{
                 {"id_mdfe", id_mdfe}, {"NT_2021_001", nt2021001}, {"NT_2021_002", nt2021002}, {"NT_2022_001", nt2022001}})
            if (TParam* p = c.Params.FindParam(QString::fromLatin1(nome))) p->AsInteger(valor);
        // The extra values are not tested like the common ones, so the query must name each of
        // them.
        for (const auto& [nome, valor] : extra) c.ParamByName(QString::fromLatin1(nome)).Value(valor);
        c.Open();
    };
    // Runs one query from start to end and has its rows appended as blocks between the two given
    // lines. It must not be used on a query whose rows are still being walked, since it closes and
    // reopens it.
    auto grupos = [&](TQuery* c, const char* abreGrupo, const char* fechaGrupo, TValoresConsulta extra = {}) {
        abre(*c, extra);
        adicionarBlocosTX2(l, QString::fromLatin1(abreGrupo), QString::fromLatin1(fechaGrupo), *c);
        c->Close();
    };
    grupos(q.municipioCarregamento, "incluirinfMunCarrega", "salvarinfMunCarrega");
    grupos(q.percurso, "incluirinfPercurso", "salvarinfPercurso");
    const TGrupoTX2MDFe documentos[] = {{q.cte, "incluirinfCTe", "salvarinfCTe"},
                                        {q.ct, "incluirinfCT", "salvarinfCT"},
                                        {q.nfe, "incluirinfNFe", "salvarinfNFe"},
                                        {q.nf, "incluirinfNF", "salvarinfNF"}};
    // Opened here rather than through `grupos`, because the document groups must come between the
    // municipality's fields and its closing line. With two NF-e, the text holds
    // incluirinfMunDescarga, the fields, two infNFe blocks and then salvarinfMunDescarga.
    abre(*q.municipioDescarga);
    for (q.municipioDescarga->First(); !q.municipioDescarga->Eof(); q.municipioDescarga->Next()) {
        l << QStringLiteral("incluirinfMunDescarga");
        adicionarTags(l, *q.municipioDescarga);
        // This is the code already padded to seven digits, the same form that FiltroDocumentoMDFe
        // compares with; an unpadded value would miss the documents of a code that starts with
        // zero.
        const Variant municipio = q.municipioDescarga->FieldByName(QStringLiteral("cMunDescarga_46")).AsVariant();
        for (const TGrupoTX2MDFe& g : documentos) grupos(g.consulta, g.abre, g.fecha, {{"CODIGO_MUNICIPIO_IBGE", municipio}});
        l << QStringLiteral("salvarinfMunDescarga");
    }
    q.municipioDescarga->Close();
    // The CIOT, the drivers, the trailers and the rest are written after the road group's closing
    // line, not inside it. The array order is the order in the text.
    const TGrupoTX2MDFe meio[] = {{q.lacre, "incluirlacres", "salvarlacres"},
                                  {q.rodoviario, "incluirRodo", "salvarRodo"},
                                  {q.ciot, "INCLUIRINFCIOT", "SALVARINFCIOT"},
                                  {q.condutor, "incluircondutor", "salvarcondutor"},
                                  {q.reboque, "incluirveicReboque", "salvarveicReboque"},
                                  {q.valePedagio, "incluirdisp", "salvardisp"},
                                  {q.contratante, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE"}};
    for (const TGrupoTX2MDFe& g : meio) grupos(g.consulta, g.abre, g.fecha);
    // Walked by hand like the unloading places: the endorsements of a policy go between its fields
    // and salvarseg.
    abre(*q.seguro);
    for (q.seguro->First(); !q.seguro->Eof(); q.seguro->Next()) {
        l << QStringLiteral("incluirseg");
        adicionarTags(l, *q.seguro);
        // The key is read from the current policy's row, so the binding has to happen inside the
        // loop, before Next moves on.
        grupos(q.averbacao, "INCLUIRNAVER", "SALVARNAVER",
               {{"id_mdfe_seguro", q.seguro->FieldByName(QStringLiteral("ID_MDFE_SEGURO")).AsVariant()}});
        l << QStringLiteral("salvarseg");
    }
    q.seguro->Close();
    // Instalments exist only for payment type 1, so other types add no infPrazo block. Their query
    // takes ROWNUM outside the sorted subquery, because Oracle numbers rows before an ORDER BY of
    // the same SELECT; due dates in May and June thus become 001 and 002 whatever order they were
    // stored in.
    const TGrupoTX2MDFe fim[] = {{q.infPag, "incluirinfPag", "salvarinfPag"},
                                 {q.comp, "incluirComp", "salvarComp"},
                                 {q.infPrazo, "incluirinfPrazo", "salvarinfPrazo"}};
    for (const TGrupoTX2MDFe& g : fim) grupos(g.consulta, g.abre, g.fecha);
}
