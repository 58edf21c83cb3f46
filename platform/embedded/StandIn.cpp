/*
 * Builds and serves an SQLite database that stands in for the Oracle server. Install hooks the
 * embedded driver so that a new connection first gets its schema and data, then its SQL functions,
 * and so that logins are checked against a table. The build reads a schema and tab-separated data
 * from Qt resources and is repeated only when their fingerprint differs from the stored one.
 * Functions belong to one connection handle, while procedures are registered by name and receive
 * the handle with each call. Both sides share a map from handle to current company, written by a
 * procedure and read by a function.
 */
#include "platform/embedded/StandIn.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PlsqlRunner.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandInPackages.h"
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <cmath>
#include <map>
#include <sqlite3.h>

namespace StandIn {

namespace {

// The company chosen on each connection, keyed by its handle, so two connections can work for
// different companies at once. SessionCompany supplies the value for a handle that has no entry.
std::map<sqlite3*, double>& Companies()
{
    static std::map<sqlite3*, double> companies;
    return companies;
}

// Runs SQL without parameters. sqlite3_exec takes several statements in one text, which lets the
// whole schema go through in a single call, and it stops at the first one that fails.
void Exec(sqlite3* db, const QString& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied and freed before the throw leaves the
        // function.
        const QString m = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        throw EDatabaseError(QStringLiteral("Embedded database stand-in: %1").arg(m));
    }
}

// The schema's statements, split at the semicolons outside texts, quoted names and line
// comments (a comment stays with the statement it stands before).
QStringList SchemaStatements(const QString& text)
{
    // Each piece keeps its semicolon and its comments, so joining the pieces gives the text back,
    // apart from a blank tail. FoldedSchema relies on this.
    QStringList statements;
    QString current;
    QChar quote;
    bool comment = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        current += c;
        if (comment) {
            if (c == QLatin1Char('\n')) comment = false;
        } else if (!quote.isNull()) {
            // A doubled quote, as in 'it''s', closes the text and reopens it at the next
            // character, so it needs no case of its own.
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('-') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('-')) {
            // Only the first dash is seen here; the second falls into the comment branch. Quotes
            // and semicolons up to the line's end are then ignored.
            comment = true;
        } else if (c == QLatin1Char(';')) {
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) statements << current;
    return statements;
}

// The statement without the comment lines before it.
QString SemComentarios(const QString& statement)
{
    // Serves only to recognise a statement: with the leading comments gone, the patterns anchored
    // at the start can match. Positions found in the result do not fit the original statement.
    QStringList lines;
    for (const QString& l : statement.split(QLatin1Char('\n')))
        if (!l.trimmed().startsWith(QLatin1String("--"))) lines << l;
    return lines.join(QLatin1Char('\n')).trimmed();
}

// A resource that cannot be opened throws instead of giving an empty text, which LoadTable would
// accept as a table without data.
QString ReadResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Embedded database stand-in: missing resource %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Declared types of a table's columns, upper case, by column name.
std::map<QString, QString> ColumnTypes(sqlite3* db, const QString& table)
{
    std::map<QString, QString> types;
    const auto rows = EmbeddedSql::QuerySql(db, QStringLiteral("SELECT name, type FROM pragma_table_info(:T)"),
                                            {{QStringLiteral("T"), Variant(table)}});
    for (const auto& r : rows) types[r.value(QStringLiteral("NAME")).ToString().toUpper()] = r.value(QStringLiteral("TYPE")).ToString().toUpper();
    return types;
}

// The first line names the columns and each later line is one row. Bad data throws with the table
// and, for a cell, the line, and the caller's transaction undoes the rows already inserted.
void LoadTable(sqlite3* db, const QString& table, const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    if (lines.isEmpty()) return;
    const QStringList header = lines.takeFirst().trimmed().split(QLatin1Char('\t'));
    const auto types = ColumnTypes(db, table);
    if (types.empty()) throw EDatabaseError(QStringLiteral("Embedded database stand-in: data for unknown table %1").arg(table));
    QStringList marks;
    for (int i = 0; i < header.size(); ++i) {
        // The header's names are pasted into the INSERT as they stand, so each must match a real
        // column first. This also makes the later types.at() lookup certain to succeed.
        if (!types.count(header[i].toUpper()))
            throw EDatabaseError(QStringLiteral("Embedded database stand-in: %1 has no column %2").arg(table, header[i]));
        marks << QStringLiteral(":C%1").arg(i);
    }
    // The table name is quoted because it contains a dot, as in "NORVA_FIS.CONTA_CONTABIL": to
    // SQLite that is one name, not a schema and a table.
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, header.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    int lineNo = 1;
    for (const QString& raw : lines) {
        ++lineNo;
        if (raw.startsWith(QLatin1Char('#'))) continue;
        QString line = raw;
        // Only the carriage return is removed. Trimming the line would also eat leading tabs,
        // which stand for empty first cells, and shift the others to the wrong columns.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() > header.size())
            throw EDatabaseError(QStringLiteral("Embedded database stand-in: %1 line %2 has more cells than columns").arg(table).arg(lineNo));
        EmbeddedSql::BoundValues values;
        for (int i = 0; i < header.size(); ++i) {
            // A short row is allowed: with four columns and two cells, the last two columns become
            // Null. An empty cell becomes Null too, as an empty string does in Oracle.
            const QString cell = i < cells.size() ? cells[i] : QString();
            const QString type = types.at(header[i].toUpper());
            Variant v(Null);
            if (!cell.isEmpty()) {
                if (type.startsWith(QLatin1String("DATE"))) {
                    const double d = ParseDataDate(cell);
                    if (std::isnan(d))
                        throw EDatabaseError(QStringLiteral("Embedded database stand-in: %1 line %2: '%3' is not a date").arg(table).arg(lineNo).arg(cell));
                    v = Variant(d);
                } else if (type.startsWith(QLatin1String("NUMBER")) || type.startsWith(QLatin1String("INT"))) {
                    bool ok = false;
                    const double d = cell.toDouble(&ok);
                    if (!ok)
                        throw EDatabaseError(QStringLiteral("Embedded database stand-in: %1 line %2: '%3' is not a number").arg(table).arg(lineNo).arg(cell));
                    v = Variant(d);
                } else {
                    // A real line break or tab would end the row or the cell, so the data writes
                    // them as a backslash and a letter, turned back here.
                    v = Variant(QString(cell).replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t")));
                }
            }
            values.insert(QStringLiteral("C%1").arg(i), v);
        }
        EmbeddedSql::ExecSql(db, sql, values);
    }
}

Variant NoRestriction(sqlite3*, const std::vector<Variant>&) { return Variant(0); }

// The user's text for a server error: what follows the "ORA-nnnnn: " code of the
// first line, as the suite's translation package does for messages without a
// translation of their own.
QString UserText(const QString& technical)
{
    // "ORA-20001: Empresa não informada." gives "Empresa não informada."; a first line without
    // such a code comes back merely trimmed.
    static const QRegularExpression code(QStringLiteral("^\\s*(ORA|PLS)-\\d+:\\s*"));
    QString first = technical.section(QLatin1Char('\n'), 0, 0);
    first.remove(code);
    return first.trimmed();
}

// SQLite keeps functions on the connection, not in the database file, so this has to run for each
// handle that is opened.
void RegisterRoutines(sqlite3* db)
{
    using EmbeddedSql::RegisterRoutine;
    RegisterRoutine(db, QStringLiteral("NORVA.PKG_NORVA.GET_EMPRESA"), 0,
                    [](sqlite3* h, const std::vector<Variant>&) { return Variant(SessionCompany(h)); });
    for (const char* right : {"GET_NO_INSERT", "GET_NO_UPDATE", "GET_NO_DELETE"})
        RegisterRoutine(db, QStringLiteral("NORVA.PKG_NORVA.") + QLatin1String(right), 0, NoRestriction);
    RegisterRoutine(db, QStringLiteral("NORVA.PERMISSAO_EMPRESA"), 1, [](sqlite3*, const std::vector<Variant>&) { return Variant(1); });
    // POSSUI_FILHOS(account): 1 when another account has it as its parent, else 0.
    RegisterRoutine(db, QStringLiteral("NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"), 1, [](sqlite3* h, const std::vector<Variant>& a) {
        // A null argument makes the comparison match no row, so the answer is then 0.
        const auto filhos = EmbeddedSql::QuerySql(h, QStringLiteral("SELECT 1 FROM \"NORVA_FIS.CONTA_CONTABIL\" WHERE CODIGO_CONTA_CONTABIL_PAI = :C"),
                                                  {{QStringLiteral("C"), a[0]}});
        return Variant(filhos.empty() ? 0 : 1);
    });
    RegisterRoutine(db, QStringLiteral("NORVA.PKG_ERRO.MENSAGEM_ERRO"), 1,
                    [](sqlite3*, const std::vector<Variant>& a) { return Variant(UserText(a[0].ToString())); });
    RegisterRoutine(db, QStringLiteral("NORVA.PKG_ERRO.MENSAGEM_PKG"), 1,
                    [](sqlite3*, const std::vector<Variant>& a) {
                        const QString t = a[0].ToString();
                        // Oracle reserves ORA-20000 to ORA-20999 for errors raised by application
                        // code. Text without such a code answers Null.
                        return t.contains(QLatin1String("ORA-20")) ? Variant(UserText(t)) : Variant(Null);
                    });
    RegisterPackageFunctions(db);
}

// The empty bodies let a statement that calls the procedure succeed without any effect.
void RegisterProcedures()
{
    using EmbeddedSql::ProcedureCall;
    using EmbeddedSql::RegisterProcedure;
    RegisterProcedure(QStringLiteral("NORVA.SET_NLS_PARAMETERS"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA.PKG_NORVA.SET_EMPRESA"), [](ProcedureCall& c) {
        // The check comes before the map is touched, so a refused call leaves the connection's
        // earlier company in place.
        if (c.args.empty() || c.args[0].IsNullOrEmpty()) throw EDatabaseError(QStringLiteral("ORA-20001: Empresa não informada."));
        Companies()[c.db] = c.args[0].ToDouble();
    });
    RegisterProcedure(QStringLiteral("NORVA.PKG_RPL.ENABLE_REPLICATION_MODE"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA.PKG_RPL.DISABLE_REPLICATION_MODE"), [](ProcedureCall&) {});
    // The purchase invoice's validation records its divergences in the suite's database; here the
    // rows a test put in NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA stand for what it recorded.
    RegisterProcedure(QStringLiteral("NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA"), [](ProcedureCall&) {});
    // The item remarks the payable titles of a closed purchase invoice carry are the suite's own
    // text; nothing here reads them back, so writing and removing them are left to it.
    RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO"), [](ProcedureCall&) {});
    // The customer's notification of a card payment link goes out of the suite, not here.
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO"), [](ProcedureCall&) {});
    // The order's pre-authorised share is the suite's own figure; nothing here reads it back.
    RegisterProcedure(QStringLiteral("NORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"), [](ProcedureCall&) {});
    RegisterProcedure(QStringLiteral("NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"), [](ProcedureCall&) {});
    RegisterPackageProcedures();
}

bool Authenticate(sqlite3* db, const QString& user, const QString& password, QString& reason)
{
    // The name is looked up trimmed and in upper case, so NF_USERS must hold its names in upper
    // case.
    const auto rows = EmbeddedSql::QuerySql(db, QStringLiteral("SELECT PASSWORD_SHA256 FROM NF_USERS WHERE USERNAME = :U"),
                                            {{QStringLiteral("U"), Variant(user.trimmed().toUpper())}});
    // Set before any check so that every refusal carries the same text, whether the user or the
    // password is wrong. The caller should read it only when the result is false.
    reason = QStringLiteral("ORA-01017: invalid username/password; logon denied");
    if (rows.empty()) return false;
    const Variant stored = rows.front().value(QStringLiteral("PASSWORD_SHA256"));
    if (stored.IsNullOrEmpty()) return password.isEmpty();
    const QByteArray hash = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    // toHex writes lower-case digits, while the data file may hold the hash in either case.
    return QString::fromLatin1(hash).compare(stored.ToString(), Qt::CaseInsensitive) == 0;
}

} // namespace

// The schema with each column that a later ALTER TABLE adds written into its table's CREATE
// TABLE instead: every ALTER makes SQLite parse the whole schema again, which made building
// a demo database grow with the square of its size. A table ending in a table constraint
// keeps its ALTERs (a column may not follow a constraint).
QString FoldedSchema(const QString& text)
{
    // For example, CREATE TABLE "T" (A INT); followed by ALTER TABLE "T" ADD COLUMN B INT; becomes
    // one CREATE TABLE with A and B, and the ALTER disappears.
    static const QRegularExpression create(QStringLiteral("^CREATE TABLE \"([^\"]+)\"\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alter(QStringLiteral("^ALTER TABLE \"([^\"]+)\" ADD COLUMN (.*);$"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression constraint(QStringLiteral("^(PRIMARY\\s+KEY|UNIQUE|CHECK|FOREIGN\\s+KEY|CONSTRAINT)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList statements = SchemaStatements(text);
    std::map<QString, qsizetype> tables; // name -> index of its CREATE TABLE, when columns may be added
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const QString body = SemComentarios(statements[i]);
        const auto c = create.match(body);
        if (c.hasMatch()) {
            // The last element of the column list tells whether the table ends in a constraint.
            const qsizetype close = body.lastIndexOf(QLatin1Char(')'));
            QString list = body.mid(c.capturedEnd(), close - c.capturedEnd());
            int depth = 0;
            qsizetype lastComma = -1;
            for (qsizetype k = 0; k < list.size(); ++k) {
                // Only commas outside inner parentheses separate elements. In "A NUMBER(10,2),
                // PRIMARY KEY (A)" the one before PRIMARY counts and the one inside NUMBER does
                // not, so the last element is seen to be a constraint.
                if (list.at(k) == QLatin1Char('(')) ++depth;
                else if (list.at(k) == QLatin1Char(')')) --depth;
                else if (list.at(k) == QLatin1Char(',') && depth == 0) lastComma = k;
            }
            if (!constraint.match(list.mid(lastComma + 1).trimmed()).hasMatch()) tables[c.captured(1)] = i;
            continue;
        }
        const auto a = alter.match(body);
        if (!a.hasMatch()) continue;
        const auto t = tables.find(a.captured(1));
        // The table ends in a constraint or has no CREATE TABLE before this point, so the ALTER
        // stays and runs as written.
        if (t == tables.end()) continue;
        QString& target = statements[t->second];
        // Searched again for every column, in the original text with its comments. Each column
        // goes in behind the earlier ones, which keeps the order the ALTERs would give. The last
        // parenthesis of the statement must be the one that closes the column list.
        const qsizetype close = target.lastIndexOf(QLatin1Char(')'));
        target.insert(close, QStringLiteral(",\n  ") + a.captured(2).trimmed());
        // Blanked rather than removed, because the map holds positions in this list.
        statements[i] = QString();
    }
    return statements.join(QString());
}


// Reads "today", "today+N" or "today-N", or a date as YYYY-MM-DD, each with an optional time.
// Anything else gives NaN, which callers must test with isnan because NaN equals nothing, itself
// included. "today-3 14:30" is the server's day minus 3, plus 52200 / 86400, about 0.604.
double ParseDataDate(const QString& textIn)
{
    const QString text = textIn.trimmed();
    static const QRegularExpression rel(QStringLiteral("^today(?:([+-])(\\d+))?(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression abs(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    double day = 0;
    QRegularExpressionMatch m = rel.match(text);
    // The time's hour is capture group 3 in the relative pattern and group 4 in the absolute one;
    // minutes and seconds follow it in both.
    int timeGroup = 3;
    if (m.hasMatch()) {
        const double today = EmbeddedSql::ServerToday();
        const int delta = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        day = today + (m.captured(1) == QLatin1String("-") ? -delta : delta);
    } else {
        m = abs.match(text);
        if (!m.hasMatch()) return std::nan("");
        TDateTime d;
        // The pattern checks only the number of digits, so a month of 13 still gets this far.
        if (!TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), d)) return std::nan("");
        day = d.value;
        timeGroup = 4;
    }
    if (!m.captured(timeGroup).isEmpty()) {
        const int h = m.captured(timeGroup).toInt(), mi = m.captured(timeGroup + 1).toInt();
        const int s = m.captured(timeGroup + 2).isEmpty() ? 0 : m.captured(timeGroup + 2).toInt();
        if (h > 23 || mi > 59 || s > 59) return std::nan("");
        day += (h * 3600 + mi * 60 + s) / 86400.0;
    }
    return day;
}

// Company 1 is the answer until SET_EMPRESA has run on the handle, so statements that ask for the
// company work from the start.
double SessionCompany(sqlite3* db)
{
    const auto it = Companies().find(db);
    return it == Companies().end() ? 1.0 : it->second;
}

namespace {

// What the demo database was built from: the schema and every data file. A file built
// from other resources (an older release of the module) is built anew, since the
// module's statements would otherwise meet tables of another shape.
QString ResourceFingerprint()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(ReadResource(QStringLiteral(":/standin/schema.sql")).toUtf8());
    QDir dir(QStringLiteral(":/standin/data"));
    for (const QString& file : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        // The file name decides which table is filled, so it is hashed as well: a rename alone
        // causes a rebuild. Sorting by name keeps the result the same from run to run.
        h.addData(file.toUtf8());
        h.addData(ReadResource(dir.filePath(file)).toUtf8());
    }
    return QString::fromLatin1(h.result().toHex());
}

QString StoredFingerprint(sqlite3* db)
{
    // The column is looked for first because selecting a missing one would raise an error. Without
    // the column or a row the result is empty, which matches no fingerprint and so leads to a
    // rebuild.
    const auto cols = EmbeddedSql::QuerySql(
        db, QStringLiteral("SELECT COUNT(*) N FROM pragma_table_info('NF_SCHEMA') WHERE UPPER(name) = 'FINGERPRINT'"), {});
    if (cols.front().value(QStringLiteral("N")).ToInt() == 0) return QString();
    const auto rows = EmbeddedSql::QuerySql(db, QStringLiteral("SELECT FINGERPRINT FROM NF_SCHEMA"), {});
    return rows.empty() ? QString() : rows.front().value(QStringLiteral("FINGERPRINT")).ToString();
}

void DropEverything(sqlite3* db)
{
    // The list is read in full before the first DROP changes the schema. Indexes and triggers need
    // no entry, since SQLite drops them with their table, and its own sqlite_ tables cannot be
    // dropped.
    const auto objects = EmbeddedSql::QuerySql(
        db, QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%'"), {});
    for (const auto& o : objects) {
        const QString kind = o.value(QStringLiteral("TYPE")).ToString().toUpper();
        const QString name = o.value(QStringLiteral("NAME")).ToString().replace(QLatin1Char('"'), QLatin1String("\"\""));
        Exec(db, QStringLiteral("DROP %1 IF EXISTS \"%2\"").arg(kind, name));
    }
}

} // namespace

// Leaves the database either fully built or as it was. Must run outside a transaction, since
// SQLite does not nest BEGIN.
void PrepareDatabase(sqlite3* db)
{
    const QString fingerprint = ResourceFingerprint();
    const auto existing = EmbeddedSql::QuerySql(
        db, QStringLiteral("SELECT COUNT(*) N FROM sqlite_master WHERE type = 'table' AND name = 'NF_SCHEMA'"), {});
    const bool built = existing.front().value(QStringLiteral("N")).ToInt() > 0;
    // With an equal fingerprint nothing is touched, so rows changed since the build survive, and
    // "today" dates keep the day they were loaded.
    if (built && StoredFingerprint(db) == fingerprint) return;
    Exec(db, QStringLiteral("BEGIN"));
    try {
        // Dropping inside the transaction means that a failed rebuild brings the old tables back.
        if (built) DropEverything(db);
        Exec(db, FoldedSchema(ReadResource(QStringLiteral(":/standin/schema.sql"))));
        QDir dir(QStringLiteral(":/standin/data"));
        for (const QString& file : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
            // Removes ".tsv": NORVA_FIS.CONTA_CONTABIL.tsv fills the table
            // NORVA_FIS.CONTA_CONTABIL.
            const QString table = file.left(file.size() - 4);
            LoadTable(db, table, ReadResource(dir.filePath(file)));
        }
        EmbeddedSql::ExecSql(db, QStringLiteral("INSERT INTO NF_SCHEMA (VERSION, FINGERPRINT) VALUES (1, :F)"),
                             {{QStringLiteral("F"), Variant(fingerprint)}});
        Exec(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // Called directly rather than through Exec, which could throw and replace the error that
        // is being passed on.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Gives a handle the SQL functions alone, without building or checking the database.
void InstallRoutines(sqlite3* db)
{
    RegisterRoutines(db);
}

// Call it before opening connections, as only those opened later pass through the hooks.
void Install()
{
    RegisterEmbeddedDriver();
    RegisterProcedures();
    TEmbeddedConnection::OnConnected() = [](TEmbeddedConnection& c) {
        // The functions are registered even when the database is already up to date, because a new
        // handle starts without them.
        PrepareDatabase(c.Handle());
        RegisterRoutines(c.Handle());
    };
    TEmbeddedConnection::Authenticate() = [](TEmbeddedConnection& c, const QString& user, const QString& password, QString& reason) {
        // Reads NF_USERS through the connection's own handle, so the database must have been
        // prepared by then.
        return Authenticate(c.Handle(), user, password, reason);
    };
}

} // namespace StandIn
