#pragma once
// The database's cancellation of an NF-e (NORVA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE), which
// both e-document screens run with what their cancellation dialog reported.
#include "edoc/common/U_DadosCancelamento.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>

class TQuery;

// Whether any of the selected documents has items read by the reader (the dialog then
// asks for a reception or a destination order).
bool ExistemItensLeitorCancelamento(TQuery& documentos);
// The dialog's answers of the selected documents cleared, at its opening; the number of
// documents with items read by the reader. The selection ends on its first row.
int LimpaDestinosCancelamento(TQuery& documentos);

// The justification sent: the reported one, else the invoice's stored one, else the
// system's default text.
QString JustificativaCancelamentoNFe(const QString& informada, const Variant& guardada);

// The reception or destination order handed to the database: null when neither the
// dialog nor the document has one; the document row's own when the dialog worked with
// several documents read by the reader, else the dialog's.
Variant ValorCancelamentoPorDocumento(bool porLinha, int doDialogo, const Variant& daLinha);

// Runs the cancellation block on "Data_Base" inside whatever transaction is open (it
// commits nothing); a database error is raised again translated.
void ExecutaCancelamentoNFeBanco(double id_nota_fiscal, const TDateTime& dataCancelamento, const QString& justificativa,
                                 const TDadosCancelamento& dados, const Variant& recepcaoDaLinha, const Variant& destinoDaLinha);

// The MDF-e that list a document (an invoice when the CT-e id is 0, a CT-e when the
// invoice id is 0): ID_MDFE, SITUACAO_MDFE, DESCRICAO_SITUACAO.
// A cancellation's statement on the database run; a failure is raised with the
// database's message put in the user's words, an abort passes untouched.
void ExecutaCancelamentoBanco(TQuery& q);

void PreparaConsultaMDFeVinculado(TQuery& q);
// Opens that query for the document; true when it lies in an MDF-e neither in typing nor
// cancelled (the query's row then says which).
bool VerificaMDFeVinculado(TQuery& q, double id_cte, double id_nota_fiscal);

// The marking of a cancelled invoice (situation, event XML, protocol, date given as
// "dd/mm/yyyy hh:mm:ss") in the replication mode; the caller runs and commits it.
void PreparaMarcacaoNFeCancelada(TQuery& q, double id_nota_fiscal, const QString& protocolo, const QString& dataCancelamento,
                                 const QString& xml);
