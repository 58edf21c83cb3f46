#pragma once
// Runs the module's Oracle statements on the embedded SQLite database.
//
// The module's SQL is written for the suite's Oracle database. On a machine without
// it, statements go through this translator before SQLite sees them. It rewrites
// only what has one exact SQLite meaning:
//   - schema-qualified objects: NORVA_VEN.ROMANEIO becomes the table "NORVA_VEN.ROMANEIO",
//     NORVA.PKG_NORVA.GET_EMPRESA(...) the function NORVA__PKG_NORVA__GET_EMPRESA(...),
//     NORVA_MAT.SQ_X.NEXTVAL a call of nf_nextval('NORVA_MAT.SQ_X');
//   - SYSDATE and USER;
//   - the empty string literal, which Oracle takes as NULL, and concatenation, where
//     Oracle treats NULL as an empty string;
//   - DELETE without FROM, MINUS, FOR UPDATE;
//   - ROWNUM limits written as a top-level condition of a query without ORDER BY;
//   - old-style outer joins "(+)" over a comma-separated FROM list.
// Anything else Oracle-only either works unchanged (the SQL functions of
// SqliteFunctions.h carry Oracle's names and meaning) or fails with an
// EUnsupportedStatement naming the construct. Nothing is rewritten into a different
// meaning.
//
// Dates are stored as REAL days since 1899-12-30 (the module's TDateTime), so date
// arithmetic in days and comparisons work as in Oracle.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <functional>
#include <vector>

class EUnsupportedStatement : public EDatabaseError {
public:
    explicit EUnsupportedStatement(const QString& message) : EDatabaseError(message) {}
    const char* ClassName() const override { return "EUnsupportedStatement"; }
};

namespace OracleDialect {

// Translates one statement (not a PL/SQL block). Raises EUnsupportedStatement.
QString ToSqlite(const QString& oracleSql);

// True for "BEGIN ... END;" and "DECLARE ... END;" texts, which the embedded
// database runs through its stand-in procedures instead.
bool IsPlsqlBlock(const QString& sql);

// True for a schema name of the suite (NORVA, NORVA_VEN, NORVA_FIN...).
bool IsSuiteSchema(const QString& identifier);

// The SQLite function name that stands for a schema or package routine:
// "NORVA.PKG_NORVA.GET_EMPRESA" -> "NORVA__PKG_NORVA__GET_EMPRESA".
QString RoutineFunctionName(const QString& qualifiedName);

// The SQLite table name of a schema-qualified table: "norva_ven.romaneio" -> "NORVA_VEN.ROMANEIO".
QString TableName(const QString& qualifiedName);

// Which result columns of a translated query hold dates: columns of DATE type, and
// expressions Oracle types as DATE (TRUNC, NVL, MAX... of a date, date +/- days,
// ADD_MONTHS, TO_DATE, SYSDATE, CASE of dates), followed through derived tables and
// scalar subqueries down to the tables. `columns` gives a table's columns in order,
// each with whether it is a DATE. Empty when the text is not a query it can read.
struct ColumnKind {
    QString name;
    bool date = false;
};
std::vector<bool> DateColumns(const QString& sqliteSql,
                              const std::function<std::vector<ColumnKind>(const QString& table)>& columns);

} // namespace OracleDialect
