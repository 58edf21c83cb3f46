#include "edoc/common/U_eDoc_MDFeComum.h"

#include "shell/routines/U_NORVA_Retorno.h"

void GravaMDFeProcessamento(double id_mdfe)
{
    ExecutaPassoTransporte(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER) WHERE ID_MDFE = :id_mdfe; END;"),
                           {{QStringLiteral("id_mdfe"), Variant(id_mdfe)}}, QStringLiteral("Problemas ao setar a MDFe em processamento\r"));
}

void GravaMDFeDigitacao(double id_mdfe)
{
    ExecutaPassoTransporte(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :id_mdfe; END;"),
                           {{QStringLiteral("id_mdfe"), Variant(id_mdfe)}}, QStringLiteral("Problemas ao setar a MDFe em digitação\r"));
}

void GravaMDFeDenegada(double id_mdfe)
{
    ExecutaPassoTransporte(QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :id_mdfe;"
                                          " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; EXCEPTION WHEN OTHERS THEN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;"),
                           {{QStringLiteral("id_mdfe"), Variant(id_mdfe)}}, QString());
}

void GravaMDFeAutorizada(const TRetornoManager& retorno)
{
    if (retorno.situacao != QStringLiteral("A")) return;
    ExecutaPassoTransporte(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'A',"
                                          " DATA_AUTORIZACAO = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :protocolo"
                                          " WHERE ID_MDFE = :id_mdfe; END;"),
                           {{QStringLiteral("data_autorizacao"), Variant(retorno.dataAutorizacao)},
                            {QStringLiteral("protocolo"), Variant(retorno.protocolo)},
                            {QStringLiteral("id_mdfe"), Variant(retorno.id_documento)}},
                           QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"));
}

void GravaMDFeEncerrada(const TRetornoManager& retorno)
{
    if (retorno.situacao != QStringLiteral("E")) return;
    ExecutaPassoTransporte(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'E',"
                                          " DATA_ENCERRAMENTO = TO_DATE(:data_encerramento, 'dd/MM/YYYY HH24:MI:ss'),"
                                          " NUMERO_PROTOCOLO_ENCERRAMENTO = :protocolo, USUARIO_ENCERRAMENTO = USER WHERE ID_MDFE = :id_mdfe; END;"),
                           {{QStringLiteral("data_encerramento"), Variant(retorno.dataEncerramento)},
                            {QStringLiteral("protocolo"), Variant(retorno.protocoloEncerramento)},
                            {QStringLiteral("id_mdfe"), Variant(retorno.id_documento)}},
                           QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"));
}
