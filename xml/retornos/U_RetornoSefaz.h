#pragma once
// Readers of the SEFAZ reply documents into the shared result records, and the small
// conversions their callers apply. Each reader walks the root's direct children in
// document order, names compared exactly; on success it replaces the caller's record
// as a whole and gives it a new XML list (the reply, line by line) that the record's
// receiver owns and deletes. A reply that does not parse raises and leaves the record.
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QDateTime>
#include <QtCore/QString>

void lerRetornoSefaz(const QString& xml, TRetornoManager& retorno);
void LeRetornoEnvioCTeMDFe(const QString& xml, TRetornoManager& retorno);
// A synchronous CT-e or MDF-e reply's own verdict on the document: its head says how the
// lot went ("104"), its protocol (protCTe, protMDFe) what became of the document; when the
// protocol carries a cStat, it replaces the record's situation and its description.
void LeSituacaoProtocoloCTeMDFe(const QString& xml, TRetornoManager& retorno);
void LeRetornoEventoCTe(const QString& xml, TRetornoManager& retorno);
void LeRetornoConsultaSituacao(const QString& xml, TRetornoManager& retorno);
// A consultation reply of the native component: read by LeRetornoConsultaSituacao, or, when
// it does not parse but carries a status, by its tags (status, protocol, the access key
// under `tagChave` ("chNFe", "chCTe", "chMDFe"; none read without a tag) and reason). An access key the reply does
// not give is the one asked about. Any other reply raises.
void LeRetornoConsultaComponente(const QString& xml, const QString& chave, const QString& tagChave, TRetornoManager& retorno);
void LeRetornoReciboNFe(const QString& xml, int quantidadeDocumentos, TRetornoRecibo& retorno);
void LeRetornoEvento(const QString& xml, TRetornoManager& retorno);
void LeRetornoInutilizacao(const QString& xml, TRetornoManager& retorno);
void LeRetornoResumoNFe(const QString& xml, TRetornoManager& retorno);
QString LeDocZipDistribuicao(const QString& xml);

// A SEFAZ status code as a situation letter (D for every code not listed).
QString ConverteCStatSituacao(int cStat);
// "yyyy-mm-ddThh:mm:ss[offset]" -> "dd/mm/yyyy hh:mm:ss", by position, unchecked.
QString ConverteDataHoraSefaz(const QString& dataHora);
// "yyyy-mm-ddThh:mm:ss" followed by the time-zone suffix when given.
QString FormataDataHoraEvento(const QDateTime& dataHora, const QString& fuso);
// The text between an opening marker (without its ">") and a closing marker.
QString ExtraiValorTag(const QString& texto, const QString& abertura, const QString& fechamento);
