// The boleto commands of the titles list.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/db/Query.h"

void TF_Titulo_Receber_Novo::InsereInconsistencia(double sequencialTitulo, const QString& mensagem)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)\n"
                              "VALUES (NORVA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :MENSAGEM)"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(sequencialTitulo);
    q.ParamByName(QStringLiteral("MENSAGEM")).AsString(mensagem);
    q.ExecSQL();
}
