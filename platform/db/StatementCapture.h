#pragma once
// Every distinct statement text a connection receives, written to a file for the Oracle
// grammar check (scripts/check_oracle_sql.py) when NF_SQL_CAPTURE names one. A test's own
// set-up and read-back statements (fixture rows, counts) are sent inside a
// TFixtureScope and marked as such, so that the check holds the module's statements to
// Oracle's grammar and leaves the tests' own alone. Without the variable nothing is kept
// and a statement costs one test of a flag.
#include <QtCore/QString>

namespace StatementCapture {

bool Enabled();

// Records `text` as received by a connection of kind `connection` ("EMBEDDED",
// "EMBEDDED-CHECK" for a text only checked, "QTSQL-QODBC", "QTSQL-QPSQL" or "QTSQL-QSQLITE"
// for the Qt drivers, "SCRIPTED"), once per process for each text, origin and kind.
void Record(const char* connection, const QString& text);

// Statements sent while one is alive are the caller's own fixture statements.
class TFixtureScope {
public:
    TFixtureScope();
    ~TFixtureScope();
    TFixtureScope(const TFixtureScope&) = delete;
    TFixtureScope& operator=(const TFixtureScope&) = delete;
};

} // namespace StatementCapture
