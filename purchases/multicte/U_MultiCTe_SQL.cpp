// The statements of the shipper-load screen. Every query of the screen leaves out the
// order rows of a cancelled load (a load row of the same load list whose protocol is the
// order row's load protocol and whose cancellation is 'C') and the cancelled load rows.
#include "purchases/multicte/U_MultiCTe_p.h"

namespace {
// An order row IM that does not belong to a cancelled load.
const char* const kItemNaoCancelado =
    "NOT EXISTS (SELECT 1\n"
    "                     FROM NORVA_VEN.ROMANEIO_MULTICTE RC\n"
    "                    WHERE RC.SEQUENCIAL_ROMANEIO = IM.SEQUENCIAL_ROMANEIO\n"
    "                      AND RC.PROTOCOLO_INTEGRACAO = IM.PROTOCOLO_INTEGRACAO_CARGA\n"
    "                      AND RC.SITUACAO_CANCELAMENTO = 'C')";

// One vehicle row of Q_Veiculo: the plate given, its fleet equipment and fleet type.
QString VeiculoLinha(int ordem, const QString& placa, bool placaDoEquipamento)
{
    // Plates are compared without blanks and hyphens: 'ABC-1234' and 'ABC 1234' both become
    // ABC1234. The same form is used on both sides of the join and for the plate returned.
    const QString limpa = QStringLiteral("REPLACE(REPLACE(%1, ' ', ''), '-', '')");
    // Row 1 gets TIPO_VEICULO 0 and TIPO_MODELO_VEICULAR_CARGA 4, rows 2 and 3 get 1 and 3. The
    // left joins keep the row when no equipment has the plate; its columns are then null and both
    // DECODE give 0. Each arg call fills the lowest marker left, so the calls must follow the
    // order of the numbers, and the last one fills %5 and %6 together.
    return QStringLiteral(
               "SELECT %1 ORDEM, %2 TIPO_VEICULO,\n"
               "       DECODE(E.TIPO_RODADO, '01', 1, '02', 2, '03', 3, '04', 4, '05', 5, '06', 6, 0) TIPO_RODADO,\n"
               "       DECODE(E.TIPO_CARROCERIA, '01', 1, '02', 2, '03', 3, '04', 4, '05', 6, 0) TIPO_CARROCERIA,\n"
               "       E.RNTRC, E.CAPACIDADE_CARGA, E.CAPACIDADE_M3, E.UF_PLACA, E.RENAVAM,\n"
               "       TO_CHAR(E.DATA_AQUISICAO, 'DD/MM/YYYY') DATA_AQUISICAO,\n"
               "       %3 PLACA_VEICULO,\n"
               "       TF.CODIGO_TIPO CODIGO_MODELO_VEICULAR, TF.DESCRICAO DESCRICAO_MODELO_VEICULAR,\n"
               "       %4 TIPO_MODELO_VEICULAR_CARGA\n"
               "  FROM NORVA_VEN.ROMANEIO R\n"
               "  LEFT JOIN NORVA_FRO.EQUIPAMENTO E ON %5 = %6\n"
               "  LEFT JOIN NORVA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = E.CODIGO_TIPO\n"
               " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n")
        .arg(ordem)
        .arg(ordem == 1 ? 0 : 1)
        .arg(limpa.arg(placaDoEquipamento ? QStringLiteral("E.NUMERO_PLACA") : placa))
        .arg(ordem == 1 ? 4 : 3)
        .arg(limpa.arg(QStringLiteral("E.NUMERO_PLACA")), limpa.arg(placa));
}
}  // namespace

namespace MultiCTeSQL {

// The load list with its carrier, operation type and platform row. A list not yet sent has no
// platform row, so its cancellation is null; NVL turns that into 'X' and the list stays. A bare
// comparison with 'C' would be unknown for null and would drop it.
QString Romaneio()
{
    // The last value of a DECODE covers null as well as codes not listed: a list without a
    // platform row reads 'Aguardando Envio' and 'Não Emitido', and a transport other than 'PR'
    // gives 1. The plate's state is the carrier's, or the list's when the carrier has none.
    // Without an MDF-e the joined number is just ' - '.
    return QStringLiteral(
        "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL,\n"
        "       REPLACE(R.PLACA_VEICULO, ' ', '') placa_veiculo, R.PLACA_CARRETA, R.PLACA_CARRETA2,\n"
        "       NVL(T.UF_PLACA, R.UF_PLACA) uf_placa,\n"
        "       DECODE(R.TIPO_TRANSPORTE, 'PR', 0, 1) tipo_transporte,\n"
        "       OP.codigo_integracao_multicte tipo_operacao, OP.DESCRICAO descricao_tipo_operacao,\n"
        "       RM.mdfe_numero, RM.mdfe_serie, RM.mdfe_situacao,\n"
        "       DECODE(RM.MDFE_SITUACAO, 'D', 'Digitação', 'A', 'Autorizada', 'G', 'Denegada', 'C', 'Cancelada',\n"
        "              'E', 'Encerrada', 'P', 'Processamento', 'Não Emitido') mdfe_descricao_situacao,\n"
        "       RM.MDFE_NUMERO || ' - ' || RM.MDFE_SERIE mdfe_descricao_numero,\n"
        "       T.SEQUENCIAL_TRANSPORTADORA || ' - ' || T.RAZAO_SOCIAL descricao_transportador,\n"
        "       RM.protocolo_integracao, RM.situacao_cancelamento, RM.id_romaneio_multicte, RM.situacao_carga_multicte,\n"
        "       DECODE(RM.SITUACAO_CARGA_MULTICTE, 'NaLogistica', 'Na Logística', 'CalculoFrete', 'Cálculo de Frete',\n"
        "              'AgTransportador', 'Aguardando Transportador', 'AgNFe', 'Aguardando NFe',\n"
        "              'PendeciaDocumentos', 'Pendência de Documentos', 'AgImpressaoDocumentos', 'Aguardando Impressão dos Documentos',\n"
        "              'ProntoTransporte', 'Pronto para Transporte', 'EmTransporte', 'Em Transporte',\n"
        "              'LiberadoPagamento', 'Liberado para Pagamento', 'Encerrada', 'Encerrada', 'Cancelada', 'Cancelada',\n"
        "              'AgIntegracao', 'Aguardando Integração', 'EmTransbordo', 'Em Transbordo', 'Anulada', 'Anulada',\n"
        "              'Todas', 'Todas', 'PermiteCTeManual', 'Permite CTe Manual', 'Nova', 'Nova',\n"
        "              'Aguardando Envio') descr_sit_carga_multicte\n"
        "  FROM NORVA_VEN.ROMANEIO R\n"
        "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN NORVA_VEN.TIPO_OPERACAO_TRANSP OP ON OP.ID_TIPO_OPERACAO_TRANSP = R.ID_TIPO_OPERACAO_TRANSP\n"
        "  LEFT JOIN NORVA_VEN.ROMANEIO_MULTICTE RM ON RM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
        " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
        "   AND NVL(RM.SITUACAO_CANCELAMENTO, 'X') <> 'C'");
}

// The invoices of a load list, each with its order and its platform row. The test for a cancelled
// load stands in the ON of the last left join: an order whose platform row belongs to a cancelled
// load stays listed with those columns null. In the WHERE the same test would remove the invoice.
// TOTAL_NAO_INTEGRADO is the same on each row: five rows with three integrated give 2, and a null
// INTEGRADO counts as not integrated.
QString NotasFiscais()
{
    // ORDEM_ENTREGA turns the loading order round: with four orders on the list, the one loaded
    // first gives 4 - 1 + 1 = 4 and the one loaded fourth gives 1. TOTAL_KM is the difference of
    // the two readings, so 1000 and 1250 give 250; equal or missing readings fall back to the
    // sector's distance, then to 0. An order with REENTREGA 1 is listed only when a delivery
    // control row in situation 'F' names this list as its redelivery.
    return QStringLiteral(
               "SELECT X.*,\n"
               "       COUNT(*) OVER () - SUM(NVL(X.INTEGRADO, 0)) OVER () TOTAL_NAO_INTEGRADO\n"
               "  FROM (SELECT DECODE(NF.SITUACAO, 'P', 1, 'D', 1, 0) SEL,\n"
               "               NVL(MD.CODIGO, MC.CODIGO) MODELO,\n"
               "               NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.SITUACAO, NF.VALOR_TOTAL, NF.PESO_BRUTO, NF.PESO_LIQUIDO,\n"
               "               NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,\n"
               "               SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
               "               E.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST,\n"
               "               NF.NOME_DEST, NF.CNPJ_CPF_DEST, TRIM(NF.LOGRADOURO_DEST) LOGRADOURO_DEST,\n"
               "               NF.NUMERO_DEST, NF.BAIRRO_DEST, NF.CEP_DEST, NF.CODIGO_MUNICIPIO_DEST,\n"
               "               NF.MUNICIPIO_DEST, NF.INSCRICAO_ESTADUAL_DEST, NF.TIPO_DEST,\n"
               "               3 CODIGO_ATIVIDADE_DEST, '0' NUMERO_CARTAO_CIOT_DEST,\n"
               "               NS.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
               "               (SELECT COUNT(DISTINCT PL.SEQUENCIAL_PEDIDO)\n"
               "                  FROM NORVA_MAT.NOTA_SAIDA PL\n"
               "                 WHERE PL.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO) - NVL(P.ORDEM_CARREGAMENTO, 0) + 1 ORDEM_ENTREGA,\n"
               "               CASE WHEN ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) = 0 THEN NVL(SE.DISTANCIA_KM, 0)\n"
               "                    ELSE ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) END TOTAL_KM,\n"
               "               EM.NOME NOME_MOTORISTA, EM.CPF_CNPJ CPF_MOTORISTA,\n"
               "               DECODE(IM.INTEGRADO, 1, 'SIM', 'NÃO') CTE_INTEGRADO,\n"
               "               IM.ID_ITEM_MULTICTE, IM.INTEGRADO, IM.PROTOCOLO_INTEGRACAO, IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF,\n"
               "               IM.CTE_NUMERO, IM.CTE_SERIE, IM.CTE_CHAVE_ACESSO, IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO, IM.CTE_XML,\n"
               "               IM.CTE_PDF, IM.CTE_LOG_ERROS, IM.CTE_FINALIZADO,\n"
               "               DECODE(IM.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',\n"
               "                      'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida', 'V', 'Validada',\n"
               "                      'I', 'Incompleta', NULL) DESCRICAO_CTE_SITUACAO,\n"
               "               NS.DATA_EMISSAO, NS.DATA_SAIDA, NF.FORMA_EMISSAO, CP.DESCRICAO CATEGORIA, NF.CHAVE_ACESSO,\n"
               "               EC.DESCRICAO ESPECIE_COBRANCA, NF.USUARIO_CRIACAO, P.REENTREGA, TR.RAZAO_SOCIAL TRANSPORTADORA_NOTA\n"
               "          FROM NORVA_MAT.NOTA_SAIDA NS\n"
               "          JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
               "          JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO)\n"
               "          JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
               "          JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST\n"
               "          JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
               "          LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD\n"
               "          LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD\n"
               "          LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
               "          LEFT JOIN NORVA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
               "          LEFT JOIN NORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA\n"
               "          LEFT JOIN NORVA_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
               "          LEFT JOIN NORVA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = FM.ID_ENTIDADE\n"
               "          LEFT JOIN NORVA_VEN.ITEM_MULTICTE IM ON IM.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "                AND ") +
           QString::fromUtf8(kItemNaoCancelado) +
           QStringLiteral(
               "\n"
               "         WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
               "           AND (NVL(P.REENTREGA, 0) <> 1\n"
               "                OR EXISTS (SELECT 1\n"
               "                             FROM NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
               "                            WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
               "                              AND CE.SITUACAO = 'F'\n"
               "                              AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = NS.SEQUENCIAL_ROMANEIO))) X\n"
               " ORDER BY X.NUMERO_DOCUMENTO");
}

// The platform row of one order in one load list, empty when there is none outside a cancelled
// load. The table's alias must stay IM, because the shared condition added at the end refers to it
// by that name.
QString ItemMultiCTe()
{
    // The columns carry the names of the parameters that the insert and the update below bind. A
    // column taken out here would leave its parameter without a value from the row.
    return QStringLiteral(
               "SELECT IM.ID_ITEM_MULTICTE, IM.SEQUENCIAL_ROMANEIO, IM.SEQUENCIAL_PEDIDO, IM.INTEGRADO, IM.PROTOCOLO_INTEGRACAO,\n"
               "       IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF, IM.CTE_NUMERO, IM.CTE_SERIE, IM.CTE_CHAVE_ACESSO,\n"
               "       IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO\n"
               "  FROM NORVA_VEN.ITEM_MULTICTE IM\n"
               " WHERE IM.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
               "   AND IM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
               "   AND ") +
           QString::fromUtf8(kItemNaoCancelado);
}

// The XML, the PDF and the error text are not part of a new row: AtualizaCTe and LogErroMultiCTE
// write them later, finding the row by its protocol.
QString ItemMultiCTeInsere()
{
    return QStringLiteral(
        "INSERT INTO NORVA_VEN.ITEM_MULTICTE\n"
        "  (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO,\n"
        "   PROTOCOLO_INTEGRACAO_CARGA, TOKEN_NF, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO)\n"
        "VALUES\n"
        "  (:ID_ITEM_MULTICTE, :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO, :INTEGRADO, :PROTOCOLO_INTEGRACAO,\n"
        "   :PROTOCOLO_INTEGRACAO_CARGA, :TOKEN_NF, :CTE_NUMERO, :CTE_SERIE, :CTE_CHAVE_ACESSO, :CTE_DATA_EMISSAO, :CTE_SITUACAO)");
}

// The row is found by the id it was read with. The load list and the order are not among the
// columns set, so an edit cannot move a row to another order.
QString ItemMultiCTeAltera()
{
    return QStringLiteral(
        "UPDATE NORVA_VEN.ITEM_MULTICTE\n"
        "   SET INTEGRADO = :INTEGRADO,\n"
        "       PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO,\n"
        "       PROTOCOLO_INTEGRACAO_CARGA = :PROTOCOLO_INTEGRACAO_CARGA,\n"
        "       TOKEN_NF = :TOKEN_NF,\n"
        "       CTE_NUMERO = :CTE_NUMERO,\n"
        "       CTE_SERIE = :CTE_SERIE,\n"
        "       CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO,\n"
        "       CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO,\n"
        "       CTE_SITUACAO = :CTE_SITUACAO\n"
        " WHERE ID_ITEM_MULTICTE = :OLD_ID_ITEM_MULTICTE");
}

// The platform row of a load list for editing. A row whose cancellation is null or 'E' is
// returned; one with 'C' is left out and so cannot be changed through this query.
QString RomaneioMultiCTe()
{
    return QStringLiteral(
        "SELECT RM.ID_ROMANEIO_MULTICTE, RM.SEQUENCIAL_ROMANEIO, RM.PROTOCOLO_INTEGRACAO, RM.DATA_CANCELAMENTO,\n"
        "       RM.MOTIVO_CANCELAMENTO, RM.MOTIVO_REJEICAO_CANCELAMENTO, RM.SITUACAO_CANCELAMENTO, RM.USUARIO_CANCELAMENTO,\n"
        "       RM.SITUACAO_CARGA_MULTICTE, RM.MDFE_NUMERO, RM.MDFE_SERIE, RM.MDFE_CHAVE_ACESSO, RM.MDFE_DATA_EMISSAO,\n"
        "       RM.MDFE_SITUACAO\n"
        "  FROM NORVA_VEN.ROMANEIO_MULTICTE RM\n"
        " WHERE RM.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND NVL(RM.SITUACAO_CANCELAMENTO, 'X') <> 'C'");
}

// The cancellation columns are left out, so a new load row starts without values given for them;
// the update below is what writes them.
QString RomaneioMultiCTeInsere()
{
    return QStringLiteral(
        "INSERT INTO NORVA_VEN.ROMANEIO_MULTICTE\n"
        "  (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, SITUACAO_CARGA_MULTICTE,\n"
        "   MDFE_NUMERO, MDFE_SERIE, MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO, MDFE_SITUACAO)\n"
        "VALUES\n"
        "  (:ID_ROMANEIO_MULTICTE, :SEQUENCIAL_ROMANEIO, :PROTOCOLO_INTEGRACAO, :SITUACAO_CARGA_MULTICTE,\n"
        "   :MDFE_NUMERO, :MDFE_SERIE, :MDFE_CHAVE_ACESSO, :MDFE_DATA_EMISSAO, :MDFE_SITUACAO)");
}

// Each column is written from the row as edited, the id included. Since the id is itself set, the
// row has to be found by the value it had when read, hence the OLD_ parameter.
QString RomaneioMultiCTeAltera()
{
    return QStringLiteral(
        "UPDATE NORVA_VEN.ROMANEIO_MULTICTE\n"
        "   SET ID_ROMANEIO_MULTICTE = :ID_ROMANEIO_MULTICTE,\n"
        "       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
        "       PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO,\n"
        "       DATA_CANCELAMENTO = :DATA_CANCELAMENTO,\n"
        "       MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,\n"
        "       MOTIVO_REJEICAO_CANCELAMENTO = :MOTIVO_REJEICAO_CANCELAMENTO,\n"
        "       SITUACAO_CANCELAMENTO = :SITUACAO_CANCELAMENTO,\n"
        "       USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO,\n"
        "       SITUACAO_CARGA_MULTICTE = :SITUACAO_CARGA_MULTICTE,\n"
        "       MDFE_NUMERO = :MDFE_NUMERO,\n"
        "       MDFE_SERIE = :MDFE_SERIE,\n"
        "       MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO,\n"
        "       MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO,\n"
        "       MDFE_SITUACAO = :MDFE_SITUACAO\n"
        " WHERE ID_ROMANEIO_MULTICTE = :OLD_ID_ROMANEIO_MULTICTE");
}

// The registry's password is not read: the screen never uses it.
QString DadosAPI()
{
    // The left join keeps the company's row when no API is chosen, with the columns of A null.
    // ValidaConfiguracaoAPI can then tell which setting is missing instead of meeting an empty
    // result.
    return QStringLiteral(
        "SELECT P.ID_INTEGRACAO_API_MULTI_CTE, P.CODIGO_FILIAL_INTEG_MULTI_CTE,\n"
        "       A.NOME, A.URL, A.TOKEN, A.USUARIO, A.VALIDADE_TOKEN\n"
        "  FROM NORVA_VEN.PARAMETROS P\n"
        "  LEFT JOIN NORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = P.ID_INTEGRACAO_API_MULTI_CTE\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The company that sends the load, under the same column names as the carrier below for the
// address and registration data.
QString Remetente()
{
    // The activity code 2 and the card number 0 are fixed in the query, not read from the company.
    // The municipality code is reached from the postal code through its city; a postal code that
    // is not registered leaves it null and keeps the row.
    return QStringLiteral(
        "SELECT E.CGC CNPJ_CPF, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, 2 CODIGO_ATIVIDADE, 0 NUMERO_CARTAO_CIOT,\n"
        "       E.CEP, CI.CODIGO_MUNICIPIO_IBGE, E.FONE, E.NOME_FANTASIA, E.RAZAO_SOCIAL, E.TIPO_PESSOA, E.INSCRICAO_ESTADUAL\n"
        "  FROM NORVA_FIS.EMPRESA E\n"
        "  LEFT JOIN NORVA_FIN.CEP C ON C.CEP = E.CEP\n"
        "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The carrier's own data joined to its entity, which supplies the address. That join is an inner
// one, so a carrier without an entity gives no row, while an unknown postal code only leaves the
// municipality code null.
QString Transportadora()
{
    // LIBERACAO_PAGAMENTO is 0 when the carrier has none set. The aliases FONE, NOME_FANTASIA and
    // TIPO_PESSOA give the columns the names used for the sender.
    return QStringLiteral(
        "SELECT T.CGC CNPJ_CPF, EN.ENDERECO, EN.NUMERO, EN.BAIRRO, EN.CIDADE, EN.CEP, T.RNTRC,\n"
        "       NVL(T.LIBERACAO_PAGAMENTO, 0) LIBERACAO_PAGAMENTO, CI.CODIGO_MUNICIPIO_IBGE, T.TELEFONE FONE,\n"
        "       EN.FANTASIA NOME_FANTASIA, T.RAZAO_SOCIAL, EN.TIPO_ENTIDADE TIPO_PESSOA, EN.INSCRICAO_ESTADUAL\n"
        "  FROM NORVA_VEN.TRANSPORTADORA T\n"
        "  JOIN NORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = T.ID_ENTIDADE\n"
        "  LEFT JOIN NORVA_FIN.CEP C ON C.CEP = EN.CEP\n"
        "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
        " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
}

// The tractor and the first trailer by the load list's plates; the second trailer only
// as registered equipment (its plate is the equipment's).
QString Veiculo()
{
    // The three parts share one template, so their columns always match for the UNION ALL. The
    // outer filter drops a plate the list does not have. For the third part, the only one called
    // with true, the plate comes from the equipment, so an unregistered second trailer is null
    // there and drops out, while an unregistered tractor or first trailer stays with its given
    // plate. All three parts use the same load list parameter.
    return QStringLiteral("SELECT X.*\n  FROM (") + VeiculoLinha(1, QStringLiteral("R.PLACA_VEICULO"), false) +
           QStringLiteral("        UNION ALL\n") + VeiculoLinha(2, QStringLiteral("R.PLACA_CARRETA"), false) +
           QStringLiteral("        UNION ALL\n") + VeiculoLinha(3, QStringLiteral("R.PLACA_CARRETA2"), true) +
           QStringLiteral(") X\n WHERE X.PLACA_VEICULO IS NOT NULL\n ORDER BY X.ORDEM");
}

// The items of one invoice, each joined to its material and to every product of that material:
// the cargo kind of an item is chilled or frozen only when all its material's products are.
QString ItensNotaFiscal()
{
    // The counts run over the rows of one item, which are the products of its material. Two
    // products both 'RESFRIADO' give 2 of 2 and kind 1; one 'RESFRIADO' and one without a
    // conservation type give 1 of 2 and kind 3, 'MISTA'. The code and its description come from
    // two CASE expressions with the same conditions, which must be changed together. An item
    // appears once per product, so quantities must not be added up over the rows without regard to
    // ID_ITEM_NOTA; the order keeps the rows of an item together.
    return QStringLiteral(
        "SELECT X.*,\n"
        "       CASE WHEN X.QTDE_RESFRIADO > 0 AND X.QTDE_RESFRIADO = X.QTDE_LINHAS THEN 1\n"
        "            WHEN X.QTDE_CONGELADO > 0 AND X.QTDE_CONGELADO = X.QTDE_LINHAS THEN 2\n"
        "            ELSE 3 END codigo_tipo_carga,\n"
        "       CASE WHEN X.QTDE_RESFRIADO > 0 AND X.QTDE_RESFRIADO = X.QTDE_LINHAS THEN 'RESFRIADO'\n"
        "            WHEN X.QTDE_CONGELADO > 0 AND X.QTDE_CONGELADO = X.QTDE_LINHAS THEN 'CONGELADO'\n"
        "            ELSE 'MISTA' END descricao_tipo_carga\n"
        "  FROM (SELECT I.ID_ITEM_NOTA, PR.SEQUENCIAL_PRODUTO, I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE, I.UNIDADE_MEDIDA,\n"
        "               I.VALOR_UNITARIO, M.PESO_LIQUIDO, M.PESO_BRUTO, G.codigo_grupo, G.NOME descricao_grupo,\n"
        "               COUNT(*) OVER (PARTITION BY I.ID_ITEM_NOTA) QTDE_LINHAS,\n"
        "               SUM(CASE WHEN UPPER(TC.DESCRICAO) = 'RESFRIADO' THEN 1 ELSE 0 END) OVER (PARTITION BY I.ID_ITEM_NOTA) QTDE_RESFRIADO,\n"
        "               SUM(CASE WHEN UPPER(TC.DESCRICAO) = 'CONGELADO' THEN 1 ELSE 0 END) OVER (PARTITION BY I.ID_ITEM_NOTA) QTDE_CONGELADO\n"
        "          FROM NORVA_NFE.ITEM_NOTA I\n"
        "          JOIN NORVA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "          JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PI.CODIGO_MATERIAL\n"
        "          JOIN NORVA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "          JOIN NORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
        "          LEFT JOIN NORVA_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = PR.ID_TIPO_CONSERVACAO\n"
        "         WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal) X\n"
        " ORDER BY X.ID_ITEM_NOTA, X.SEQUENCIAL_PRODUTO");
}

// Finds a resource by name within one API, since the same name may be registered for another API
// with another id.
QString RecursoIntegracao()
{
    // Both names are put in upper case, so 'EnviarArquivoXMLNFe' is found however the register
    // writes it.
    return QStringLiteral(
        "SELECT IR.ID_INTEGRACAO_RECURSO \n"
        "  FROM NORVA_MAT.INTEGRACAO_RECURSO IR \n"
        " WHERE IR.ID_INTEGRACAO_API = :ID_INTEGRACAO_API \n"
        "   AND UPPER(IR.NOME_RECURSO) = UPPER(:NOME_RECURSO) ");
}

// Tells whether a pending row exists; the caller only tests for an empty result. Its three
// conditions must stay the same as those of LogAltera, or GravaLogIntegracao could choose an
// update that touches no row.
QString LogAberto()
{
    return QStringLiteral(
        "SELECT 1 \n"
        "  FROM NORVA_MAT.INTEGRACAO_LOG L \n"
        " WHERE CHAVE = :CHAVE \n"
        "   AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO \n"
        "   AND RESOLVE_INTEGRACAO = 1 ");
}

// Refreshes the pending row with the latest attempt. The creation date is not set, so it still
// shows when the row was first written, while TIMESTAMP_LOG shows the last call.
QString LogAltera()
{
    // RESOLVE_INTEGRACAO is both tested and set: the condition sees the old value 1. Once an
    // accepted call writes 0, the row no longer matches and later calls leave it as it is.
    return QStringLiteral(
        "UPDATE NORVA_MAT.INTEGRACAO_LOG\n"
        "   SET TIMESTAMP_LOG = SYSTIMESTAMP,\n"
        "       IDENTIFICADOR = :IDENTIFICADOR,\n"
        "       SITUACAO = :SITUACAO,\n"
        "       JSON_RETORNO = :JSON_RETORNO,\n"
        "       MENSAGEM_RETORNO = :MENSAGEM_RETORNO,\n"
        "       RESOLVE_INTEGRACAO = :RESOLVE_INTEGRACAO,\n"
        "       JSON_ENVIO = :JSON_ENVIO\n"
        " WHERE CHAVE = :CHAVE\n"
        "   AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO\n"
        "   AND RESOLVE_INTEGRACAO = 1");
}

// Apart from the row's id, the parameters are those of LogAltera. That is why GravaLogIntegracao
// can bind one list to whichever of the two it picks.
QString LogInsere()
{
    // CAMPO1 and ID_RESOLVE_INTEGRACAO are written as null. The values follow the order of the
    // column list, so a new column needs its value at the same place.
    return QStringLiteral(
        "INSERT INTO NORVA_MAT.INTEGRACAO_LOG\n"
        "  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, SITUACAO, CAMPO1, JSON_RETORNO,\n"
        "   MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO, JSON_ENVIO, CHAVE, DATA_CRIACAO_LOG)\n"
        "VALUES\n"
        "  (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, SYSTIMESTAMP, :IDENTIFICADOR, :SITUACAO, NULL, :JSON_RETORNO,\n"
        "   :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO, NULL, :JSON_ENVIO, :CHAVE, SYSDATE)");
}

// Every order row with this protocol gets the text, and a null text clears it. A protocol that no
// row has changes nothing and raises no error.
QString LogErroMultiCTE()
{
    return QStringLiteral(
        "UPDATE NORVA_VEN.ITEM_MULTICTE \n"
        "   SET CTE_LOG_ERROS = :CTE_LOG_ERROS \n"
        " WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO ");
}

// ---- Resolve and the documents

QString ArquivoNFe()
{
    // An invoice whose file is null still gives its row, so the caller can name the invoice's
    // number in the error.
    return QStringLiteral("SELECT ARQUIVO_NFE, NUMERO_DOCUMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
}

// Stores a fetched CT-e on the order rows with its protocol, replacing what an earlier fetch
// wrote. The invoice's token and INTEGRADO are not touched.
QString AtualizaCTe()
{
    return QStringLiteral(
        "UPDATE NORVA_VEN.ITEM_MULTICTE \n"
        "   SET CTE_NUMERO = :CTE_NUMERO, \n"
        "       CTE_SERIE = :CTE_SERIE, \n"
        "       CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO, \n"
        "       CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, \n"
        "       CTE_SITUACAO = :CTE_SITUACAO, \n"
        "       CTE_XML = :CTE_XML, \n"
        "       CTE_PDF = :CTE_PDF \n"
        " WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO ");
}

// The protocol here is the load's, matched in the load table, whereas AtualizaCTe matches an
// order's protocol in the order table. The two numbers must not be exchanged, although the
// parameter has the same name.
QString AtualizaMDFe()
{
    return QStringLiteral(
        "UPDATE NORVA_VEN.ROMANEIO_MULTICTE \n"
        "   SET MDFE_NUMERO = :MDFE_NUMERO, \n"
        "       MDFE_SERIE = :MDFE_SERIE, \n"
        "       MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO, \n"
        "       MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, \n"
        "       MDFE_SITUACAO = :MDFE_SITUACAO, \n"
        "       MDFE_PDF = :MDFE_PDF \n"
        " WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO ");
}

// The aliases ARQUIVO and NOME_ARQUIVO and the parameter ID_DOCUMENTO are shared with PdfMDFe, so
// SalvaPDFTemporario can read either query with the same code.
QString PdfCTe()
{
    return QStringLiteral(
        "SELECT IM.CTE_PDF ARQUIVO, 'CTe_' || IM.CTE_NUMERO NOME_ARQUIVO FROM NORVA_VEN.ITEM_MULTICTE IM WHERE IM.ID_ITEM_MULTICTE = :ID_DOCUMENTO");
}

// The name becomes the temporary file's name: MDF-e 57 gives 'MDFe_57'. The different prefix keeps
// it apart from a CT-e with the same number.
QString PdfMDFe()
{
    return QStringLiteral(
        "SELECT RM.MDFE_PDF ARQUIVO, 'MDFe_' || RM.MDFE_NUMERO NOME_ARQUIVO FROM NORVA_VEN.ROMANEIO_MULTICTE RM WHERE RM.ID_ROMANEIO_MULTICTE = :ID_DOCUMENTO");
}

// ---- the import of the load's CT-e

QString ParametroMultiCte()
{
    // A setting not chosen comes as 0 instead of null, so one test covers both. The left joins
    // keep the row when the account or the cost object is missing; the descriptions and CONTA are
    // then null, and POSSUI_CENTRO_CUSTO is 0.
    return QStringLiteral(
        "SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA, NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,\n"
        "       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL, NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,\n"
        "       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, OC.DESCRICAO DESCR_OBJETO_CUSTO_MC,\n"
        "       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA\n"
        "  FROM NORVA_VEN.PARAMETROS P\n"
        "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL\n"
        "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The company's row from the electronic document settings, with its name and state. The joins are
// inner ones, so a company without such settings, or with a state that is not registered, gives no
// row.
QString ParametrosEDoc()
{
    // NVL turns a null company into 0, and DECODE replaces 0 with the current company from
    // Get_Empresa: 7 stays 7, while null and 0 both take the current one. The parameter stands
    // twice in the statement and needs the same value in both places.
    return QStringLiteral(
        "SELECT P.CODIGO_EMPRESA, E.RAZAO_SOCIAL, ES.UF\n"
        "  FROM NORVA_NFE.PARAMETROS P\n"
        "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        "  JOIN NORVA_MAT.ESTADO ES ON ES.UF = E.UF\n"
        " WHERE P.CODIGO_EMPRESA = DECODE(NVL(:codigo_empresa, 0), 0, NORVA.PKG_NORVA.Get_Empresa, :codigo_empresa)");
}

// Counts the rows already registered under a document key. A count always returns one row, so the
// answer is in n, where 0 means not registered, and not in whether the result is empty.
QString ContaCTeRegistrado()
{
    return QStringLiteral(
        "SELECT count(1) n \n"
        "  FROM norva_fis.mde_consultaretorno \n"
        " WHERE chave = :chave ");
}

// Adds a CT-e to the table that ContaCTeRegistrado counts. The statement does not look for an
// existing key itself; that question is answered by the count.
QString RegistraCTe()
{
    // The kind is fixed as 'CTE'. The five letters after the issuer's name follow the column list:
    // 'S' for cienciaoperacao_confirmada, xml_download and xml_exportado, 'N' for
    // arquivo_xml_invalido and chave_importadamanual. A column added among them must get its value
    // at the same place, or the flags shift.
    return QStringLiteral(
        "INSERT INTO norva_fis.mde_consultaretorno\n"
        "  (chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe, valor_total, cnpj_emitente, nome_emitente,\n"
        "   cienciaoperacao_confirmada, xml_download, xml_exportado, arquivo_xml_invalido, chave_importadamanual,\n"
        "   webservice_retorno, data_hora_criacao)\n"
        "VALUES\n"
        "  (:chave, :codigo_empresa, :dhemi, 'CTE', :serie, :nnf, :situacao_nfe, :valor_total, :cnpj_emitente, :nome_emitente,\n"
        "   'S', 'S', 'S', 'N', 'N', :webservice_retorno, sysdate)");
}

}  // namespace MultiCTeSQL
