/*
 * Runs statements through Qt's SQL module and translates between its QVariants and the platform's
 * Variant values. Execute takes parsed text, binds its values with ToQt, and returns either a
 * cursor over the rows or a row count with output values; FromQt brings values back. SQLite rows
 * take a shorter path, read straight from the driver's statement handle. A connection owns a named
 * entry in Qt's connection registry, and inTransaction_ records whether a transaction is open;
 * Execute, Commit and Rollback depend on it. Fail turns a driver error into an EDatabaseError.
 */
#include "platform/db/QtSqlDriver.h"
#include "platform/core/Exceptions.h"
#include "platform/db/StatementCapture.h"
#include <QtCore/QAtomicInt>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlResult>
#ifdef NF_HAVE_SQLITE3
#include <sqlite3.h>
#endif

namespace {

// Shared by the connections of the whole process and atomic, so that connections created on
// different threads still get different registry names.
QAtomicInt connectionCounter;

// The server's own text: ODBC prefixes ("[Oracle][ODBC][Ora]") are dropped so that the
// message starts as the server wrote it ("ORA-20001: ...").
QString ServerText(const QSqlError& e)
{
    // The most specific text wins: the server's, then the driver's, then Qt's combined text when
    // both are blank.
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    static const QRegularExpression prefix(QStringLiteral("^(\\[[^\\]]*\\])+\\s*"));
    t.remove(prefix);
    return t;
}

[[noreturn]] void Fail(const QSqlError& e)
{
    bool ok = false;
    // A native code that is not a plain number, such as the SQLSTATE "42P01", is reported as 0.
    const int code = e.nativeErrorCode().toInt(&ok);
    throw EDatabaseError(ServerText(e), ok ? code : 0);
}

// SQLite keeps a column's declared type as free text, so the type is found by substrings and the
// order of the tests decides. "LONG RAW" fails the exact test for LONG and becomes a BLOB. A
// declaration that matches nothing gives ftUnknown, and the cursor then keeps the driver's type.
TFieldType TypeFromDecl(const QByteArray& declIn, int& size)
{
    const QByteArray decl = declIn.toUpper();
    size = 0;
    const int open = decl.indexOf('(');
    if (open >= 0) {
        const int close = decl.indexOf(')', open);
        const QList<QByteArray> parts = decl.mid(open + 1, close - open - 1).split(',');
        // Just the first number counts: "NUMBER(10,2)" gives 10, and a part that is not a number
        // gives 0.
        size = parts.value(0).trimmed().toInt();
    }
    if (decl.contains("CLOB") || decl.contains("MEMO") || decl == "LONG")
        return ftMemo;
    if (decl.contains("BLOB") || decl.contains("RAW") || decl.contains("BINARY"))
        return ftBlob;
    if (decl.contains("TIMESTAMP") || decl.contains("DATETIME") || decl.startsWith("DATE"))
        return ftDateTime;
    if (decl.contains("BOOL"))
        return ftBoolean;
    if (decl.contains("CHAR") || decl.contains("TEXT") || decl.contains("STRING")) {
        return ftString;
    }
    if (decl.contains("INT"))
        return ftInteger;
    if (decl.contains("NUM") || decl.contains("DEC") || decl.contains("REAL") || decl.contains("FLOA") || decl.contains("DOUB"))
        return ftFloat;
    return ftUnknown;
}

// A first answer for a column: the cursor may replace it with the declared SQLite type or, for
// 64-bit integers elsewhere, with ftFloat. Kinds not listed are treated as text.
TFieldType TypeFromMeta(const QMetaType& mt)
{
    switch (mt.id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
        return ftInteger;
    case QMetaType::LongLong: case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double: case QMetaType::Float:
        return ftFloat;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    default:
        return ftString;
    }
}

// "yyyy-MM-dd[ HH:mm[:ss[.zzz]]]" (also with "T"), as SQLite keeps dates in text; read
// from the driver's UTF-16 text or straight from SQLite's UTF-8 bytes.
template <typename Char>
TDateTime ParseDateChars(const Char* p, qsizetype n, bool& ok)
{
    // Stays false until the whole text has been checked, so a date followed by something else,
    // such as a zone letter, yields no date and the caller can keep the text.
    ok = false;
    auto digits = [&](int at, int count, int& out) {
        // With this check the code below can ask for digits past the end of a short text without
        // reading there.
        if (at + count > n)
            return false;
        int v = 0;
        for (int i = 0; i < count; ++i) {
            const char16_t c = static_cast<char16_t>(p[at + i]);
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        out = v;
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    // The length test comes first because p[4] and p[7] are read without one of their own.
    if (n < 10 || !digits(0, 4, y) || p[4] != u'-' || !digits(5, 2, mo) || p[7] != u'-' || !digits(8, 2, d))
        return TDateTime();
    int at = 10;
    if (n > 10) {
        // A time needs at least hours and minutes, which makes 16 characters; the length is tested
        // before p[13] is read.
        if ((p[10] != u' ' && p[10] != u'T') || !digits(11, 2, h) || n < 16 || p[13] != u':' || !digits(14, 2, mi))
            return TDateTime();
        at = 16;
        if (n > 16) {
            if (p[16] != u':' || !digits(17, 2, sec))
                return TDateTime();
            at = 19;
            if (n > 19) {
                if (p[19] != u'.')
                    return TDateTime();
                int scale = 100;
                for (at = 20; at < n; ++at) {
                    const char16_t c = static_cast<char16_t>(p[at]);
                    if (c < u'0' || c > u'9')
                        return TDateTime();
                    // The first three digits weigh 100, 10 and 1, and later ones 0: ".5" is 500
                    // ms, and ".1239" is 123 ms, cut and not rounded.
                    ms += (c - u'0') * scale;
                    scale /= 10;
                }
            }
        }
    }
    (void)at;
    TDateTime date;
    // TryEncodeDate decides on year, month and day, while the time parts are checked here; an hour
    // of 24 is refused.
    if (!TryEncodeDate(y, mo, d, date) || h > 23 || mi > 59 || sec > 59)
        return TDateTime();
    ok = true;
    // The time is added as a fraction of a day: 06:30 is 23,400,000 of 86,400,000 ms, about
    // 0.2708.
    return TDateTime(date.Days() + (h * 3600000.0 + mi * 60000.0 + sec * 1000.0 + ms) / 86400000.0);
}

TDateTime ParseDateText(const QString& text, bool& ok)
{
    return ParseDateChars(reinterpret_cast<const char16_t*>(text.constData()), text.size(), ok);
}

// A text value for a column of the given type: dates and numbers kept in text are
// read as such, BLOB columns get the UTF-8 bytes, any other column the text itself.
Variant FromText(const QString& s, TFieldType colType)
{
    // A text that does not parse is no error: it falls through to the end and is returned as text,
    // although the column is typed as a date.
    if (colType == ftDateTime || colType == ftDate) {
        bool ok = false;
        const TDateTime d = ParseDateText(s, ok);
        if (ok)
            return Variant(d);
    }
    if (colType == ftFloat) {
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok)
            return Variant(d);
    }
    if (colType == ftBlob)
        return Variant::Blob(s.toUtf8());
    return Variant(s);
}

Variant FromQt(const QVariant& v, TFieldType colType)
{
    // Tested first because a typed null still carries its type id, and the switch would turn it
    // into a zero or an empty value.
    if (v.isNull() || !v.isValid())
        return Variant(Null);
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort:
        // A number in a date column is taken as a count of days, the form TDateTime itself is
        // built from.
        if (colType == ftDateTime || colType == ftDate)
            return Variant(TDateTime(v.toDouble()));
        return Variant(v.toInt());
    case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        return Variant(static_cast<long long>(v.toLongLong()));
    case QMetaType::Double: case QMetaType::Float:
        if (colType == ftDateTime || colType == ftDate) // julian-day style numbers are not used; days as stored
            return Variant(TDateTime(v.toDouble()));
        return Variant(v.toDouble());
    case QMetaType::Bool:
        return Variant(v.toBool());
    case QMetaType::QDate:
        return Variant(TDateTime::FromQDate(v.toDate()));
    case QMetaType::QDateTime:
        return Variant(TDateTime::FromQDateTime(v.toDateTime()));
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return Variant(EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
    }
    case QMetaType::QByteArray:
        // Text columns may arrive as bytes; they are decoded as UTF-8 here so that the caller gets
        // text and not a BLOB.
        if (colType == ftMemo || colType == ftString)
            return Variant(QString::fromUtf8(v.toByteArray()));
        return Variant::Blob(v.toByteArray());
    case QMetaType::QString:
        // The case label has established the type, so the string is read in place without making a
        // copy of it first.
        return FromText(*static_cast<const QString*>(v.constData()), colType);
    default:
        return FromText(v.toString(), colType);
    }
}

// A bound NULL still carries a type, because a driver such as ODBC describes the parameter to the
// server with it. A Boolean is typed as an integer, since ToQt sends it as 1 or 0.
QVariant TypedNull(TFieldType t)
{
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: return QVariant(QMetaType(QMetaType::Int));
    case ftLargeint: return QVariant(QMetaType(QMetaType::LongLong));
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: return QVariant(QMetaType(QMetaType::Double));
    case ftBoolean: return QVariant(QMetaType(QMetaType::Int));
    case ftDate: return QVariant(QMetaType(QMetaType::QDate));
    case ftTime: case ftDateTime: case ftTimeStamp: return QVariant(QMetaType(QMetaType::QDateTime));
    case ftBlob: case ftOraBlob: case ftGraphic: case ftBytes: case ftVarBytes: return QVariant(QMetaType(QMetaType::QByteArray));
    default: return QVariant(QMetaType(QMetaType::QString));
    }
}

// SQLite compares dates kept as text character by character, so the time is written out even at
// midnight: "2024-03-05 00:00:00" sorts correctly against "2024-03-05 06:30:00". With dateOnly
// just the ten-character date is written. ParseDateChars reads these forms back.
QString SqliteDateText(TDateTime d, bool dateOnly)
{
    const QDateTime dt = d.ToQDateTime();
    if (dateOnly || d.TimePart() == 0.0)
        return dt.date().toString(QStringLiteral("yyyy-MM-dd")) + (dateOnly ? QString() : QStringLiteral(" 00:00:00"));
    if (dt.time().msec() != 0)
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The parameter's data type decides the form sent; the value's own kind counts just when that type
// has no case here, such as ftUnknown. A value held as int64_t goes out as text under ftString, as
// a double under ftFloat and as a 64-bit integer under ftUnknown.
QVariant ToQt(const TBoundValue& b, bool sqlite)
{
    const Variant& v = b.Value;
    if (v.IsNullOrEmpty())
        return TypedNull(b.DataType);
    const auto& raw = v.Raw();
    switch (b.DataType) {
    case ftDate: case ftDateTime: case ftTime: case ftTimeStamp: {
        const TDateTime d = v.ToDateTime();
        // SQLite has no date type of its own, so the value goes out as text; other drivers get
        // real Qt dates and bind them natively.
        if (sqlite)
            return QVariant(SqliteDateText(d, b.DataType == ftDate));
        if (b.DataType == ftDate)
            return QVariant(d.ToQDate());
        return QVariant(d.ToQDateTime());
    }
    case ftBlob: case ftOraBlob: case ftGraphic: case ftBytes: case ftVarBytes:
        return QVariant(v.ToBytes());
    case ftMemo: case ftOraClob: case ftWideMemo: case ftFmtMemo: case ftString: case ftWideString: case ftFixedChar:
        return QVariant(v.ToString());
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
        return QVariant(static_cast<qlonglong>(v.ToInt64()));
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        return QVariant(v.ToDouble());
    case ftBoolean:
        return QVariant(v.ToBool() ? 1 : 0);
    default:
        break;
    }
    if (std::holds_alternative<bool>(raw))
        return QVariant(std::get<bool>(raw) ? 1 : 0);
    if (std::holds_alternative<int64_t>(raw))
        return QVariant(static_cast<qlonglong>(std::get<int64_t>(raw)));
    if (std::holds_alternative<double>(raw))
        return QVariant(std::get<double>(raw));
    if (std::holds_alternative<Currency>(raw))
        return QVariant(std::get<Currency>(raw).ToDouble());
    if (std::holds_alternative<TDateTime>(raw))
        return sqlite ? QVariant(SqliteDateText(std::get<TDateTime>(raw), false)) : QVariant(std::get<TDateTime>(raw).ToQDateTime());
    if (std::holds_alternative<QByteArray>(raw))
        return QVariant(std::get<QByteArray>(raw));
    return QVariant(v.ToString());
}

#ifdef NF_HAVE_SQLITE3
// The text of a column as the QtSql driver gives it. Valid UTF-8 (SQLite's own form of
// text) decodes to the same characters either way, so it is read as it is stored;
// anything else goes through SQLite's UTF-16 conversion, as the driver does, and so
// does a text that starts with a byte-order mark, which Qt's decoder would drop.
QString SqliteColumnText(sqlite3_stmt* stmt, int i)
{
    // sqlite3_column_bytes must come after sqlite3_column_text: the first call may convert the
    // value, and the length belongs to the converted form. The UTF-16 pair below keeps the same
    // order, and its conversion can make the utf8 pointer invalid.
    const char* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    const QByteArrayView bytes(utf8, sqlite3_column_bytes(stmt, i));
    if (bytes.isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    const QChar* utf16 = static_cast<const QChar*>(sqlite3_column_text16(stmt, i));
    return QString(utf16, sqlite3_column_bytes16(stmt, i) / static_cast<int>(sizeof(QChar)));
}

// The value of column i of the statement's current row: what FromQt makes of the
// QVariant the QtSql driver reads for it (64-bit integers, doubles, text, BLOBs, and
// NULL), without building that QVariant. Date columns kept in text are read from the
// bytes themselves.
Variant SqliteColumnValue(sqlite3_stmt* stmt, int i, TFieldType colType)
{
    // The type is asked before the value is read, since SQLite leaves it undefined once a read has
    // converted the value. SQLite types values and not columns, so two rows of one column can take
    // different cases here.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return Variant(Null);
    case SQLITE_INTEGER:
        return Variant(static_cast<long long>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(stmt, i);
        if (colType == ftDateTime || colType == ftDate)
            return Variant(TDateTime(d));
        return Variant(d);
    }
    case SQLITE_BLOB: {
        const QByteArray b(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
        if (colType == ftMemo || colType == ftString)
            return Variant(QString::fromUtf8(b));
        return Variant::Blob(b);
    }
    default:
        if (colType == ftDateTime || colType == ftDate) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            bool ok = false;
            const TDateTime d = ParseDateChars(text, sqlite3_column_bytes(stmt, i), ok);
            if (ok)
                return Variant(d);
        }
        // Also reached by a date column whose text is not a date; the text itself is then
        // returned.
        return FromText(SqliteColumnText(stmt, i), colType);
    }
}
#endif

// Walks a result once, forwards. The column list is fixed in the constructor and decides how Fetch
// converts each value. The query is owned here because stmt_ merely points to a statement that
// belongs to the driver's result.
class TQtCursor : public IDbCursor {
public:
    TQtCursor(QSqlQuery&& q, bool sqlite) : q_(std::move(q))
    {
        const QSqlRecord rec = q_.record();
        const int n = rec.count();
        columns_.reserve(n);
#ifdef NF_HAVE_SQLITE3
        sqlite3_stmt* stmt = nullptr;
        if (sqlite) {
            const QVariant h = q_.result() ? q_.result()->handle() : QVariant();
            // The handle is a raw pointer inside a QVariant. Its type name is compared first
            // because the cast below does no check of its own.
            if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
                stmt = *static_cast<sqlite3_stmt* const*>(h.constData());
        }
        stmt_ = stmt;
#else
        (void)sqlite;
#endif
        for (int i = 0; i < n; ++i) {
            const QSqlField f = rec.field(i);
            TColumnInfo c;
            c.Name = f.name();
            c.DataType = TypeFromMeta(f.metaType());
            c.Size = f.length() > 0 && c.DataType == ftString ? f.length() : 0;
            c.Precision = f.precision() > 0 ? f.precision() : 0;
            c.Required = f.requiredStatus() == QSqlField::Required;
#ifdef NF_HAVE_SQLITE3
            if (stmt) {
                // A computed column such as COUNT(*) has no declaration and gives null here, so
                // the driver's type stands. "VARCHAR(40)" gives ftString with Size 40, while
                // "NUMBER(10,2)" gives ftFloat with Size 0.
                const char* decl = sqlite3_column_decltype(stmt, i);
                int size = 0;
                const TFieldType t = decl ? TypeFromDecl(QByteArray(decl), size) : ftUnknown;
                if (t != ftUnknown) {
                    c.DataType = t;
                    c.Size = t == ftString ? size : 0;
                }
                c.Required = false;
            }
#endif
            // On servers other than SQLite a 64-bit integer column is described as ftFloat, so
            // code that looks at the column types does not meet ftLargeint there.
            if (c.DataType == ftLargeint && !sqlite)
                c.DataType = ftFloat;
            columns_.push_back(c);
        }
    }

    const std::vector<TColumnInfo>& Columns() const override { return columns_; }

    bool Fetch(std::vector<Variant>& row) override
    {
#ifdef NF_HAVE_SQLITE3
        if (stmt_)
            return FetchSqlite(row);
#endif
        if (!q_.next())
            return false;
        const int n = static_cast<int>(columns_.size());
        row.resize(n);
        for (int i = 0; i < n; ++i)
            row[i] = FromQt(q_.value(i), columns_[i].DataType);
        return true;
    }

private:
#ifdef NF_HAVE_SQLITE3
    // SQLite rows are read from the statement itself, skipping the driver's copy of
    // every row as QVariants. The driver stepped the first row when it ran the
    // statement and hands it over through next(); each later row is stepped here.
    // Where the driver's next() would return false (the end, or a failed step), the
    // statement is reset as the driver resets it, and no row is read any more.
    bool FetchSqlite(std::vector<Variant>& row)
    {
        // Stepping a finished statement again would make SQLite run it from the start, so the end
        // is remembered and later calls return at once.
        if (ended_)
            return false;
        // This must come before the step, because stepping a finalized statement would use freed
        // memory.
        if (!StatementOpen()) {
            // The connection was closed under the cursor, and the driver finalized the
            // statement with it: no row is left, as the driver's next() would say.
            ended_ = true;
            return false;
        }
        const bool more = firstRowTaken_ ? sqlite3_step(stmt_) == SQLITE_ROW : q_.next();
        if (!more) {
            // When the first next() fails, the driver has dealt with its own statement. Later
            // steps bypass the driver, so the reset is due here; it also ends the statement's read
            // on the database.
            if (firstRowTaken_)
                sqlite3_reset(stmt_);
            ended_ = true;
            return false;
        }
        firstRowTaken_ = true;
        const int n = static_cast<int>(columns_.size());
        row.resize(n);
        for (int i = 0; i < n; ++i)
            row[i] = SqliteColumnValue(stmt_, i, columns_[i].DataType);
        return true;
    }

    // Whether the driver still holds the statement this cursor steps.
    bool StatementOpen() const
    {
        const QVariant h = q_.result()->handle();
        // A null handle or one of another statement differs from the pointer kept since
        // construction, so both count as closed.
        return h.isValid() && *static_cast<sqlite3_stmt* const*>(h.constData()) == stmt_;
    }

    sqlite3_stmt* stmt_ = nullptr;
    bool firstRowTaken_ = false;
    bool ended_ = false;
#endif
    QSqlQuery q_;
    std::vector<TColumnInfo> columns_;
};

} // namespace

TQtSqlConnection::TQtSqlConnection(const QString& qtDriver)
{
    // Upper-casing lets "oracle" and "ORACLE" both lead to the ODBC driver. The name built below
    // is "nf_db_1" for the first connection, and a missing driver throws before anything is
    // registered in Qt.
    const QString d = qtDriver.toUpper();
    driver_ = d == QLatin1String("ORACLE") ? QStringLiteral("QODBC") : d;
    connectionName_ = QStringLiteral("nf_db_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1);
    if (!QSqlDatabase::isDriverAvailable(driver_))
        throw EDatabaseError(QStringLiteral("Database driver %1 is not available").arg(driver_));
    QSqlDatabase::addDatabase(driver_, connectionName_);
}

TQtSqlConnection::~TQtSqlConnection()
{
    {
        // This handle lives in an inner block so that it is gone before removeDatabase: Qt warns,
        // and the connection's queries stop working, when an entry is removed while a handle to it
        // is in use.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// The false keeps Qt from opening the connection as a side effect of looking it up.
QSqlDatabase TQtSqlConnection::Database() const { return QSqlDatabase::database(connectionName_, false); }

bool TQtSqlConnection::Connected() const { return Database().isOpen(); }

void TQtSqlConnection::Connect(const TConnectParams& p)
{
    QSqlDatabase db = Database();
    if (db.isOpen())
        db.close();
    // SQLite and ODBC take a single name, a file or a data source, and look at ServerName first.
    // The other drivers look at DatabaseName first and get host and port separately; an empty host
    // or a port of 0 leaves the driver's default.
    if (driver_ == QLatin1String("QSQLITE")) {
        db.setDatabaseName(!p.ServerName.isEmpty() ? p.ServerName : p.DatabaseName);
    } else if (driver_ == QLatin1String("QODBC")) {
        db.setDatabaseName(!p.ServerName.isEmpty() ? p.ServerName : p.DatabaseName);
    } else {
        db.setDatabaseName(!p.DatabaseName.isEmpty() ? p.DatabaseName : p.ServerName);
        if (!p.HostName.isEmpty())
            db.setHostName(p.HostName);
        if (p.Port > 0)
            db.setPort(p.Port);
    }
    db.setUserName(p.UserName);
    db.setPassword(p.Password);
    const bool ok = db.open();
    db.setPassword(QString()); // the password is not kept once the session is open
    if (!ok)
        Fail(db.lastError());
    user_ = p.UserName;
    // A session closed above took its transaction with it, so the flag starts again from false.
    inTransaction_ = false;
    if (driver_ == QLatin1String("QSQLITE")) {
        // SQLite checks foreign keys only when asked; production servers always do.
        QSqlQuery q(db);
        // SQLite holds this setting per connection and ignores a change inside a transaction, so
        // it is made right after opening.
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
}

void TQtSqlConnection::Disconnect()
{
    QSqlDatabase db = Database();
    if (db.isOpen())
        db.close();
    inTransaction_ = false;
}

// The order of the steps matters: open a transaction if the statement locks a table, run the text,
// reopen a transaction that the statement itself ended, then hand over the result. Rows come back
// as a cursor without a row count; other statements give RowsAffected and the output values.
TExecResult TQtSqlConnection::Execute(const TStatement& st)
{
    QSqlDatabase db = Database();
    if (!db.isOpen())
        throw EDatabaseError(QStringLiteral("Not connected to the database"));
    const bool sqlite = driver_ == QLatin1String("QSQLITE");
    if (StatementCapture::Enabled()) {
        // The production path: each text is kept under the driver that sent it.
        const char* kind = driver_ == QLatin1String("QODBC") ? "QTSQL-QODBC"
            : driver_ == QLatin1String("QPSQL")             ? "QTSQL-QPSQL"
            : sqlite                                         ? "QTSQL-QSQLITE"
                                                             : "QTSQL";
        // The parsed text is preferred; a statement that carries no ServerSQL is recorded by its
        // raw text.
        StatementCapture::Record(kind, st.ServerSQL.isEmpty() ? st.SQL : st.ServerSQL);
    }
    if (DbStatementLocksTable(st.SQL)) {
        // The lock lasts to the next commit or rollback: it needs a transaction.
        if (!inTransaction_) {
            if (sqlite) {
                // SQLite locks the whole file: an immediate transaction takes the write
                // lock at once, which is what the exclusive table lock guards.
                QSqlQuery b(db);
                if (!b.exec(QStringLiteral("BEGIN IMMEDIATE")))
                    Fail(b.lastError());
            } else if (!db.transaction()) {
                Fail(db.lastError());
            }
            inTransaction_ = true;
        }
        // SQLite has no LOCK TABLE, so a statement that does nothing else is finished here with 0
        // rows and is not sent. On other servers it goes on to run inside the transaction.
        if (sqlite && DbStatementOnlyLocksTables(st.SQL)) {
            TExecResult r;
            r.RowsAffected = 0;
            return r;
        }
    }
    QSqlQuery q(db);
    // Both settings must be in place before the statement runs. Forward-only spares the driver
    // from caching rows already read, which suits a cursor that does not go back; the precision
    // policy asks for numbers as doubles and not as text.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // Text without markers is run directly; with markers, the "?" form is prepared and its values
    // are bound by position.
    const QString& text = st.Placeholders.empty() ? st.ServerSQL : st.PositionalSQL;
    if (st.Placeholders.empty()) {
        if (!q.exec(text))
            Fail(q.lastError());
    } else {
        if (!q.prepare(text))
            Fail(q.lastError());
        // Binds once per marker, not per parameter: Placeholders {0, 1, 0} puts the first
        // parameter's value at positions 0 and 2. An index outside Params makes at() throw.
        for (size_t i = 0; i < st.Placeholders.size(); ++i) {
            const TBoundValue& b = st.Params.at(st.Placeholders[i]);
            QSql::ParamType t = QSql::In;
            if (b.ParamType == ptOutput || b.ParamType == ptResult)
                t = QSql::Out;
            else if (b.ParamType == ptInputOutput)
                t = QSql::InOut;
            q.bindValue(static_cast<int>(i), ToQt(b, sqlite), t);
        }
        if (!q.exec())
            Fail(q.lastError());
    }
#ifdef NF_HAVE_SQLITE3
    if (sqlite && inTransaction_) {
        // A statement that committed by itself (SQLite's COMMIT, as an Oracle block's)
        // leaves the connection in its transaction, as an Oracle session stays: the
        // transaction is ended only by Commit or Rollback.
        const QVariant h = db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
            sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
            // A nonzero result means SQLite has no transaction open although inTransaction_ says
            // so. Without the new BEGIN, later statements would be committed one by one, and
            // Commit would have nothing to end.
            if (handle && sqlite3_get_autocommit(handle)) {
                QSqlQuery b(db);
                if (!b.exec(QStringLiteral("BEGIN")))
                    Fail(b.lastError());
            }
        }
    }
#endif
    TExecResult r;
    if (q.isSelect()) {
        // The query moves into the cursor, which keeps the result alive after this method returns;
        // q must not be used after this line.
        r.Cursor = std::make_unique<TQtCursor>(std::move(q), sqlite);
        return r;
    }
    r.RowsAffected = q.numRowsAffected();
    for (size_t pi = 0; pi < st.Params.size(); ++pi) {
        const TBoundValue& b = st.Params[pi];
        if (b.ParamType != ptOutput && b.ParamType != ptInputOutput && b.ParamType != ptResult)
            continue;
        // A parameter with several markers is reported once, from its first marker, and its value
        // is converted by the parameter's own data type.
        for (size_t i = 0; i < st.Placeholders.size(); ++i)
            if (st.Placeholders[i] == static_cast<int>(pi)) {
                r.OutValues.emplace_back(b.Name, FromQt(q.boundValue(static_cast<int>(i)), b.DataType));
                break;
            }
    }
    return r;
}

void TQtSqlConnection::StartTransaction(TTransIsolation isolation)
{
    QSqlDatabase db = Database();
    if (!db.isOpen())
        throw EDatabaseError(QStringLiteral("Not connected to the database"));
    if (!db.transaction())
        Fail(db.lastError());
    // PostgreSQL takes the level just inside a transaction that has run no query yet, so this
    // follows transaction() directly. The isolation value is used as an index, so the order of its
    // enum must match the array.
    if (driver_ == QLatin1String("QPSQL")) {
        static const char* const levels[] = {"READ UNCOMMITTED", "READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE"};
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL %1").arg(QLatin1String(levels[isolation])));
    }
    inTransaction_ = true;
}

void TQtSqlConnection::Commit()
{
    if (!inTransaction_)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = Database();
    if (!db.commit())
        Fail(db.lastError());
    // Cleared after success: when the commit fails, the transaction still counts as open and
    // Rollback can be called.
    inTransaction_ = false;
}

void TQtSqlConnection::Rollback()
{
    if (!inTransaction_)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = Database();
    // Cleared before the call, unlike in Commit: even when the rollback fails, the connection
    // counts as having no transaction, and a second Rollback raises "No transaction is active".
    inTransaction_ = false;
    if (!db.rollback())
        Fail(db.lastError());
}
