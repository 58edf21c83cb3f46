#pragma once
// The stand-in of the suite's database objects on the embedded database: its
// schema (only what the module's statements use), a small demo data set, and the
// database routines and packages the module calls, each doing the least that the
// module's following statements rely on. Everything of the stand-in lives here and
// in standin/ (schema.sql, data/*.tsv), never in the module.
#include <QtCore/QString>

struct sqlite3;

namespace StandIn {

// Installs the stand-in on every EMBEDDED connection: a new database file gets the
// schema and the demo data; every connection gets the routines. Calling it again
// puts the stand-in back in place.
void Install();

// The stand-in's routines and packages on one SQLite connection, as every EMBEDDED
// connection gets them (a connection of another driver on the same file, such as the
// benchmarks' plain Qt SQL one, needs them to run the module's statements).
void InstallRoutines(sqlite3* db);

// Creates the schema and loads the data files when the file has no schema yet.
void PrepareDatabase(sqlite3* db);

// The schema text as it is run: each column a later ALTER TABLE adds is written into its
// table's CREATE TABLE (a table ending in a table constraint keeps its ALTERs).
QString FoldedSchema(const QString& text);

// The company of the connection's session (NORVA.PKG_NORVA.SET_EMPRESA / GET_EMPRESA).
double SessionCompany(sqlite3* db);

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS]", or relative to today: "today", "today-1",
// "today+2 10:30" (days since 1899-12-30; NaN when the text is none of these).
double ParseDataDate(const QString& text);

} // namespace StandIn
