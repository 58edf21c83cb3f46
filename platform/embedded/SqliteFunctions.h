#pragma once
// Oracle's SQL functions, with Oracle's meaning, on an SQLite connection: NVL, NVL2,
// DECODE, TRUNC, TO_CHAR, TO_DATE, TO_NUMBER, LPAD, RPAD, ADD_MONTHS, LAST_DAY,
// SUBSTR and INSTR with Oracle's positions, UPPER/LOWER beyond ASCII, GREATEST,
// LEAST, MOD, CHR, and the helpers the dialect translator calls (nf_sysdate,
// nf_user, nf_nextval, nf_currval). Dates are REAL days since 1899-12-30.
//
// The database's own routines (packages, functions) are registered by the embedded
// stand-in with RegisterRoutine under their qualified names.
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

struct sqlite3;

class QDateTime;
class QTimeZone;

namespace EmbeddedSql {

// What the session functions answer; the stand-in sets them.
struct SessionEnvironment {
    std::function<double()> sysdate; // days since 1899-12-30; the server's time (ServerNow) when unset
    QString user = QStringLiteral("NORVA");
};
SessionEnvironment& Session();

// The user a connection logged in as. USER and UID answer it on that connection, so a
// second connection (a login check, say) never changes what the first one sees; a
// handle without a user of its own answers Session().user.
void ConnectionUser(sqlite3* db, const QString& user);
void ForgetConnectionUser(sqlite3* db);
QString UserOf(sqlite3* db);

// The table that holds the sequences: NAME (upper case, "SCHEMA.SQ_X"), VALUE, STEP.
inline constexpr const char* kSequenceTable = "NF_SEQUENCES";

// Registers every function above on the connection. Raises EDatabaseError on failure.
void RegisterOracleFunctions(sqlite3* db);
// The stand-in server's zone (Brasília's, America/Sao_Paulo) and the present moment in it:
// SYSDATE's wall-clock time whatever the machine's zone.
QTimeZone ServerTimeZone();
QDateTime ServerNow();
// SYSDATE's day (TRUNC(SYSDATE)): what the stand-in's own "today" means, in its data
// files and its routines, so that a row dated today is today's for the screens too
// even while the machine's date is already the next day.
double ServerToday();

// A database routine run from SQL: NORVA.PKG_NORVA.GET_EMPRESA becomes the SQL
// function NORVA__PKG_NORVA__GET_EMPRESA. argCount -1 takes any number of arguments.
// An exception thrown by the routine becomes the statement's error with its message.
using Routine = std::function<Variant(sqlite3* db, const std::vector<Variant>& args)>;
void RegisterRoutine(sqlite3* db, const QString& qualifiedName, int argCount, Routine routine);

// ---- table functions: a database routine that returns rows, read in FROM as Oracle's
// "TABLE(NORVA_X.PKG_Y.F(a, b)) alias" (the dialect drops the TABLE wrapper). It becomes an
// eponymous virtual table under the routine's function name with one hidden column per
// argument; an argument the statement leaves out arrives as Null.
using TableRoutine = std::function<std::vector<std::vector<Variant>>(sqlite3* db, const std::vector<Variant>& args)>;
void RegisterTableFunction(sqlite3* db, const QString& qualifiedName, int argCount, const QStringList& columns,
                           TableRoutine routine);

// Exposed for the tests and the stand-in procedures, which format the same way.
QString OracleToChar(const Variant& value, const QString& format);
Variant OracleToDate(const QString& text, const QString& format);
double OracleTruncDate(double days, const QString& format);

} // namespace EmbeddedSql
