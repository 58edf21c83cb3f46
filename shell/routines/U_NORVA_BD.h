#pragma once
// The small set of database services every screen uses: generic look-ups of one value
// or one row, the configuration reader, the session's company, user and date, named
// sequences, the key hand-over table NORVA.CLAUSULA_IN, the audit log and the
// access hook. Each routine runs its own query on "Data_Base" and frees it.
//
// Table, column, condition and sequence names are pasted into the statement: they
// are constants of the calling code, never text typed by a user. Every value is a
// bound parameter.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtGui/QImage>
#include <initializer_list>
#include <memory>
#include <utility>

class TDataSet;
class TQuery;
class TParams;

// The database name through which every statement of the module reaches the shared
// connection.
extern const QString kDataBase;

// Module state. True once the first browse screen was created (until unload); the
// audit log writes nothing before that.
extern bool TelaNavegacaoCriada;
// Name of the screen shown last (kept by the screen bases).
extern QString FormularioAtual;

// ---- the current row ---------------------------------------------------------------
// A column of the dataset's current row as the screens read it: a closed or empty
// dataset, a missing column and a null value read as 0 (or the empty text).
double NumeroCampo(const TDataSet& ds, const QString& campo);
QString TextoCampo(const TDataSet& ds, const QString& campo);
// A number read from a field, a parameter, a setting or a look-up; null or empty is 0.
double NumeroOuZero(const Variant& v);

// ---- generic look-ups ---------------------------------------------------------------
// The first column of the first row of `tabela` whose `colunaChave` equals `chave`
// (bound as text); `condicao`, when not empty, narrows the rows ("AND (" + condicao + ")").
// Null when no row matches.
Variant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                   const QString& condicao, const Variant& chave);
// The whole first matching row as new input-output parameters named after the columns
// (the column's type, the value's text, "" for null); nothing when no row matches.
std::unique_ptr<TParams> BuscaValorChaveDupla(const QString& tabela, const QString& colunas,
                                              const QString& colunaChave, const QString& condicao,
                                              const Variant& chave);
// One column of NORVA.CONFIG_NORVA; Null when the table has no row.
Variant LeConfiguracao(const QString& coluna);
// A new query on "Data_Base" with `texto` as its statement, already open.
std::unique_ptr<TQuery> AbreConsulta(const QString& texto);
// Closes the query, binds each named value and opens it again; with `texto`, the query
// takes that statement first.
using TValoresConsulta = std::initializer_list<std::pair<const char*, Variant>>;
void ReabreConsulta(TQuery& q, TValoresConsulta valores);
void ReabreConsulta(TQuery& q, const QString& texto, TValoresConsulta valores);

// ---- session facts ------------------------------------------------------------------
Variant EmpresaAtual();          // the session's company code as an integer (Null when none)
QString UsuarioAtual();
int CodigoUsuarioAtual();
TDateTime DataServidor();
// The program's clock follows the company's state (the time zone of its row of
// NORVA_MAT.ESTADO), whatever the zone of the machine: invoices are issued and times shown
// at the company's time. A company without a state or a state without a zone leaves the
// clock as it was.
void AjustaFusoHorarioEmpresa(double codigoEmpresa);
QString NomeInstalacao();        // upper case
QString NomeEmpresa(double codigoEmpresa); // upper case; "<Todas>" for 0 or less, without a query
// The session company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();
QString RamoAtividadeEmpresa(double codigoEmpresa); // "FRIG", "SOAP"...; empty when unknown

// ---- keys and hand-over -------------------------------------------------------------
// Next value of a database sequence; any failure becomes
// "Sequence <name> não existe!".
double ProximoSequencial(const QString& nomeSequencia);
void LimpaClausulaIn(int chave);
// Adds one value under a key: numbers go to NUMERO, dates to DATA, texts to CARACTER;
// any other kind raises "Tipo de dado inválido!" before touching the database. The
// value is bound as its text form. Neither routine commits.
void InsereClausulaIn(int chave, const Variant& valor);

// ---- audit and rights ---------------------------------------------------------------
// One row of NORVA.LOG_NORVA, only when the configuration column ativa_log_auditoria
// equals 0, the user is not "NORVA" and a browse screen exists. The block commits the
// row itself, and so whatever work of the caller is pending on the session, and
// swallows its own errors.
void GravaLogAuditoria(const QString& log, const QString& acao, const QString& tela);
// The row itself, whatever the switch and the user: the block that swallows its own
// errors, committed as GravaLogAuditoria commits it.
void EscreveLogNorva(const QString& log, const QString& acao, const QString& tela);

// The user's prohibitions for screens, read by a query of its own on "Data_Base"
// (freed also when it fails; the failure propagates).
struct TDireitosTela {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
extern const char* const kSQLDireitosTela;
TDireitosTela LeDireitosTela();

// The access hook of the screens (the print base asks it for "print"): it grants every
// request and reads nothing.
bool PermissaoAcao(const QString& acao, const QString& tela);
