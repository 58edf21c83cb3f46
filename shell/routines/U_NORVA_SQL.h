#pragma once
// Editing of a query's SQL text at run time (plain replacement and the switchable
// optional criteria "CRITERIO-01" and the like), small dataset routines, text
// helpers for SQL and messages, the transaction routines of the newer connections
// and the URL encoder of the e-document web calls.
#include "platform/core/Variant.h"
#include <cstdint>
#include <vector>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Every occurrence of `antigo` (case-sensitive) replaced by `novo`; the inserted text
// is never scanned again. An empty `antigo` leaves the text unchanged.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);

// Switches named optional stretches of an SQL text on or off. Active form:
// "/*N(I)*/" ... "/*N(F)*/"; switched off: "/*N(R)" ... "N(R)*/", one comment with
// every ":" doubled so the parameters inside are not seen. A stretch already in the
// requested form, or a name whose markers are missing, is left alone.
QString HabilitaTrechosTexto(const QString& sql, const QStringList& nomes, bool habilita);

// The lines of a multi-line text, each trimmed, joined by one blank.
QString JuntaLinhas(const QString& texto);
// The text without line breaks, split at each character of `delimitadores`
// (empty parts included).
QStringList SeparaTexto(const QString& texto, const QString& delimitadores);
// `seVerdadeiro` or `seFalso` by the condition; EConvertError when the condition is
// not a Boolean.
Variant Iif(const Variant& condicao, const Variant& seVerdadeiro, const Variant& seFalso);
// Percent-encodes the UTF-8 bytes of the characters that may not stand in a URL
// query string; a blank becomes "+".
QString CodificaURL(const QString& texto);

// A condition, for a statement's WHERE, that the client in `colunaCliente` is not
// blocked: the latest entry of its block history (the greatest key among the entries of
// its latest date) is not a block ('B'). A client without history is not blocked.
QString SqlClienteNaoBloqueado(const QString& colunaCliente);

// ---- on queries and datasets --------------------------------------------------------
class TQuery;
class TDataSet;
class TFDConnection;
class TComponent;

// SubstituiTexto on each line of the query's SQL (never across two lines).
void SubstituiTextoSQL(TQuery& consulta, const QString& antigo, const QString& novo);
// HabilitaTrechosTexto on the query's whole SQL; setting it closes the query.
void HabilitaTrechosSQL(TQuery& consulta, const QStringList& nomes, bool habilita);
// Closes and reopens the dataset, back on the record it was on when it is still there.
void ReabreDataSet(TDataSet& dados);
// True when the current record has changes not yet posted (false for no query, a
// closed or an empty one).
bool RegistroAlterado(const TQuery* consulta);

// Closes every active query (TQuery or a class derived from it) the form owns, in
// creation order; other datasets, and queries the form holds without owning, stay
// as they are.
void FechaConsultas(const TComponent& form);

// Transactions of the newer connections. The descriptor's third word is the isolation
// level handed to the connection's transaction options; the first two are not used.
struct TDescritorTransacao {
    uint32_t Reservado1 = 0;
    uint32_t Reservado2 = 0;
    uint32_t Isolamento = 0;
};
void IniciaTransacaoFD(TFDConnection& conexao, const TDescritorTransacao& descritor);
void ConfirmaTransacaoFD(TFDConnection& conexao, const TDescritorTransacao& descritor);
void DesfazTransacaoFD(TFDConnection& conexao, const TDescritorTransacao& descritor);
