/*
 * Writes each state of an MDF-e to its row and supplies the pieces for adding a driver to a
 * manifest. The state writers hand one PL/SQL block each to the shared step functions, which
 * commit it in a transaction of its own and raise the given text on failure. For a driver, the
 * search gives a code, the screen loads that driver's row, and the same row then feeds both the
 * event's fields and the insert.
 */
#include "edoc/common/U_eDoc_MDFeComum.h"

#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Retorno.h"

const QString kAvisoFalhaEncerramentoMDFe =
    QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !");

void GravaMDFeProcessamento(double id_mdfe)
{
    // The name passed as the key must match the bind in the block, here :id_mdfe. USER is
    // evaluated by the database, so the login of the connection is what gets recorded as the
    // sender.
    ExecutaPassoChave(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER) WHERE ID_MDFE = :id_mdfe; END;"),
                      "id_mdfe", id_mdfe, QStringLiteral("Problemas ao setar a MDFe em processamento\r"));
}

void GravaMDFeDigitacao(double id_mdfe)
{
    // Going back to typing also resets the emission form to 1, whatever form the manifest had
    // before.
    ExecutaPassoChave(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :id_mdfe; END;"), "id_mdfe",
                      id_mdfe, QStringLiteral("Problemas ao setar a MDFe em digitação\r"));
}

void GravaMDFeDenegada(double id_mdfe)
{
    // The update runs between switching replication mode on and off. The exception handler
    // switches it off as well before raising again, so a failed update does not leave the mode on
    // for the session. The failure prefix is empty, so only the database's text is shown.
    ExecutaPassoChave(QStringLiteral("BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :id_mdfe;"
                                     " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; EXCEPTION WHEN OTHERS THEN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; RAISE; END;"),
                      "id_mdfe", id_mdfe, QString());
}

void GravaMDFeAutorizada(const TRetornoManager& retorno)
{
    // Any other situation returns without writing or raising, so a caller learns nothing from a
    // normal return.
    if (retorno.situacao != QStringLiteral("A")) return;
    // The date travels as text and must read day/month/four-digit year with a 24-hour time, or
    // TO_DATE fails and the step raises.
    ExecutaPassoRetorno(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'A',"
                                       " DATA_AUTORIZACAO = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'), NUMERO_PROTOCOLO = :protocolo"
                                       " WHERE ID_MDFE = :id_mdfe; END;"),
                        "id_mdfe", retorno.id_documento, "data_autorizacao", retorno.dataAutorizacao, retorno.protocolo,
                        QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"));
}

void GravaMDFeEncerrada(const TRetornoManager& retorno)
{
    if (retorno.situacao != QStringLiteral("E")) return;
    // The closing has its own date and protocol columns, filled from the reply's closing fields,
    // so the authorisation's date and protocol survive it.
    ExecutaPassoRetorno(QStringLiteral("BEGIN UPDATE NORVA_FIS.MDFE SET SITUACAO_MDFE = 'E', DATA_ENCERRAMENTO = TO_DATE(:data_encerramento, 'dd/MM/YYYY HH24:MI:ss'),"
                                       " NUMERO_PROTOCOLO_ENCERRAMENTO = :protocolo, USUARIO_ENCERRAMENTO = USER WHERE ID_MDFE = :id_mdfe; END;"),
                        "id_mdfe", retorno.id_documento, "data_encerramento", retorno.dataEncerramento, retorno.protocoloEncerramento,
                        QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"));
}

Variant PesquisaCondutorMDFe()
{
    // The search form is created on first use, owned by the application and reused by later
    // searches.
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    // The function code comes from a scalar subquery: CONFIG_NORVA must give at most one row or
    // the statement fails, and with a null code no driver is listed.
    return F_PesquisaGlobal5->Open(QStringLiteral("SELECT F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", F.NOME \"Nome\"\n"
                                                  "  FROM NORVA_RH.FUNCIONARIO F, NORVA_VEN.ENTIDADE E\n"
                                                  " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                                                  "   AND F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM NORVA.CONFIG_NORVA C)\n"
                                                  " ORDER BY F.CODIGO_FUNCIONARIO"),
                                   1, 3, 0, pgWordSearch);
}

std::vector<std::pair<QString, QString>> CamposInclusaoCondutorMDFe(TQuery& mdfe, TQuery& condutor)
{
    // Both queries must stand on the wanted row, since the values come from their current rows.
    // The event sequence and the document code are the same for every manifest.
    return {{QStringLiteral("ChaveNota"), TextoCampo(mdfe, QStringLiteral("CHAVE_ACESSO"))},
            {QStringLiteral("DHEvento"), TextoCampo(mdfe, QStringLiteral("DATA_HORA_EVENTO"))},
            {QStringLiteral("NumProtocolo"), TextoCampo(mdfe, QStringLiteral("NUMERO_PROTOCOLO"))},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
            {QStringLiteral("Documento"), QStringLiteral("ICO")},
            {QStringLiteral("NomeCondutor"), TextoCampo(condutor, QStringLiteral("NOME"))},
            {QStringLiteral("CPFCondutor"), TextoCampo(condutor, QStringLiteral("CPF_CNPJ"))}};
}

void GravaCondutorMDFe(TQuery& condutor, double id_mdfe)
{
    // Without a driver row there is nothing to insert, and the call ends quietly.
    if (condutor.IsEmpty()) return;
    // Each call takes a new key from the sequence. Name and CPF are copied into the manifest's row
    // beside the entity's id, so later changes to the entity do not alter them here.
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)"
                           " VALUES (NORVA_FIS.SQ_MDFE_MOTORISTA.NEXTVAL, :id_mdfe, :id_entidade, :nome, :cpf)"),
            {{"id_mdfe", Variant(id_mdfe)},
             {"id_entidade", condutor.FieldByName(QStringLiteral("ID_ENTIDADE")).AsVariant()},
             {"nome", Variant(TextoCampo(condutor, QStringLiteral("NOME")))},
             {"cpf", Variant(TextoCampo(condutor, QStringLiteral("CPF_CNPJ")))}});
}
