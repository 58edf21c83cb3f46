/*
 * Gives an SQLite connection the functions Oracle statements expect, with Oracle's treatment of
 * nulls, dates, number formats and errors. RegisterOracleFunctions installs the built-in set,
 * while RegisterRoutine and RegisterTableFunction add routines supplied by the caller. Dates
 * travel through SQLite as plain day numbers, so a format or the function called decides whether a
 * number is read as a date. Most functions turn their arguments into Variant, compute, and turn
 * the result back through CallVariant, where exceptions become statement errors; the hottest ones
 * work on sqlite3_value directly. A locked map ties connections to their user names, with the
 * process-wide Session as the fallback.
 */
#include "platform/embedded/SqliteFunctions.h"
#include <QtCore/QTimeZone>
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/embedded/OracleDialect.h"
#include "platform/embedded/ValorSqlite.h"
#include <QtCore/QSysInfo>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace EmbeddedSql {

// The one environment of the process, built at the first call. It supplies the user of connections
// that have no entry in the map and, when its sysdate is set, the clock used by nf_sysdate and
// ServerToday.
SessionEnvironment& Session()
{
    static SessionEnvironment env;
    return env;
}

namespace {
// The lock guards the map: ConnectionUser, ForgetConnectionUser and UserOf take it before they
// touch users. The key is the address of the connection handle, which the map does not own.
struct UsuariosConexoesEmbutidas {
    std::mutex lock;
    std::map<sqlite3*, QString> users;
};
// Built at first use, so it can be called whatever the order in which other static objects are
// initialized.
UsuariosConexoesEmbutidas& UsuariosConexoes()
{
    static UsuariosConexoesEmbutidas u;
    return u;
}
} // namespace

// A second call for the same connection replaces its user. The name is put in capitals here, so
// UserOf can return a stored name as it is.
void ConnectionUser(sqlite3* db, const QString& user)
{
    UsuariosConexoesEmbutidas& u = UsuariosConexoes();
    std::lock_guard<std::mutex> g(u.lock);
    u.users[db] = user.toUpper();
}

// To be called when a connection closes. The map knows a connection by its address alone, so a
// later connection placed at the same address would otherwise answer with the old user. Forgetting
// a connection that has no entry does nothing.
void ForgetConnectionUser(sqlite3* db)
{
    UsuariosConexoesEmbutidas& u = UsuariosConexoes();
    std::lock_guard<std::mutex> g(u.lock);
    u.users.erase(db);
}

// The name comes back in capitals on both paths: stored entries already are, and the fallback from
// Session is converted here.
QString UserOf(sqlite3* db)
{
    UsuariosConexoesEmbutidas& u = UsuariosConexoes();
    std::lock_guard<std::mutex> g(u.lock);
    const auto it = u.users.find(db);
    return it != u.users.end() ? it->second : Session().user.toUpper();
}

namespace {

// Copies the value out of SQLite, whose text and blob pointers hold only until the value is
// converted or the call ends. Lengths come from sqlite3_value_bytes, so a zero byte inside a text
// or blob does not cut it short. A date arrives as an integer or a double, since SQLite has no
// date type.
Variant FromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return Variant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return Variant::Blob(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default: return Variant(Null);
    }
}

// A function's result as the destination.
struct TResultadoSqlite {
    // Borrowed from the running call, so an object of this type must not outlive it. The
    // sqlite3_result functions return nothing, which is why the members answer SQLITE_OK
    // themselves. SQLITE_TRANSIENT makes SQLite copy texts and blobs at once, as the caller's
    // buffer may be a temporary.
    sqlite3_context* ctx;
    int Nulo() const { sqlite3_result_null(ctx); return SQLITE_OK; }
    int Inteiro(sqlite3_int64 x) const { sqlite3_result_int64(ctx, x); return SQLITE_OK; }
    int Real(double x) const { sqlite3_result_double(ctx, x); return SQLITE_OK; }
    int Blob(const char* d, int n) const { sqlite3_result_blob(ctx, d, n, SQLITE_TRANSIENT); return SQLITE_OK; }
    int Texto(const char* d, int n) const { sqlite3_result_text(ctx, d, n, SQLITE_TRANSIENT); return SQLITE_OK; }
};

void ToSqlite(sqlite3_context* ctx, const Variant& v)
{
    ValorParaSqlite(v, TResultadoSqlite{ctx});
}

std::vector<Variant> Args(int argc, sqlite3_value** argv)
{
    std::vector<Variant> a;
    a.reserve(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i) a.push_back(FromSqlite(argv[i]));
    return a;
}

using Fn = std::function<Variant(sqlite3* db, const std::vector<Variant>&)>;

// The border between C++ and SQLite's C code: an exception must not unwind through SQLite's
// frames, so it ends here and becomes the error of the running statement. SQLite copies the
// message, which lets m die with the block.
void CallVariant(sqlite3_context* ctx, const Fn& fn, int argc, sqlite3_value** argv)
{
    try {
        ToSqlite(ctx, fn(sqlite3_context_db_handle(ctx), Args(argc, argv)));
    } catch (const Exception& e) {
        const QByteArray m = e.Message().toUtf8();
        sqlite3_result_error(ctx, m.constData(), static_cast<int>(m.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// The one callback behind the functions registered with Define; the user data is the Fn that
// Define allocated, and it tells them apart.
void Call(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    CallVariant(ctx, *static_cast<Fn*>(sqlite3_user_data(ctx)), argc, argv);
}

// Registers fn under a name and an exact argument count, or any count for -1. A deterministic
// function may be evaluated once and its result reused within a statement, so anything that reads
// the clock, the user, a sequence or tables has to pass false.
void Define(sqlite3* db, const QString& name, int argc, Fn fn, bool deterministic = true)
{
    // SQLite takes ownership of the holder: the destructor given below runs when the function is
    // replaced, when the connection closes, and also when the registration itself fails. Deleting
    // it on the error path would free it twice.
    auto* holder = new Fn(std::move(fn));
    const QByteArray n = name.toUtf8();
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    const int rc = sqlite3_create_function_v2(db, n.constData(), argc, flags, holder, &Call, nullptr, nullptr,
                                              [](void* p) { delete static_cast<Fn*>(p); });
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Embedded database: cannot register the function %1: %2")
                                 .arg(name, QString::fromUtf8(sqlite3_errmsg(db))));
}

// ---- functions on SQLite's own values

// Oracle's null: SQL NULL or an empty text.
bool IsNull(sqlite3_value* v)
{
    // The byte count is asked for only when the value is a text, since asking it of a number would
    // convert that number to text. An empty blob does not count as null.
    const int t = sqlite3_value_type(v);
    return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

// A value as the function's result, an empty text as null (what a result through the
// run-time's values gives).
void ResultOracle(sqlite3_context* ctx, sqlite3_value* v)
{
    if (IsNull(v)) sqlite3_result_null(ctx);
    else sqlite3_result_value(ctx, v);
}

// DECODE's comparison where SQLite's values answer it as OracleEquals does: two nulls
// are equal, a null and a value are not, numbers by value, texts by their characters;
// a text against a number or anything with a blob is left to OracleEquals.
enum class Igualdade { Igual, Diferente, Incerta };
// Incerta means that the caller must convert the values and ask OracleEquals. The order of the
// tests matters: nulls are settled first, then pairs of one kind, and mixed kinds fall through to
// the end.
Igualdade SameOracleValue(sqlite3_value* a, sqlite3_value* b)
{
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) return ta == tb ? Igualdade::Igual : Igualdade::Diferente;
    // Integers and doubles are one kind here, so 1 and 1.0 compare as equal.
    const auto numero = [](int t) { return t == SQLITE_INTEGER || t == SQLITE_FLOAT; };
    if (numero(ta) && numero(tb))
        return sqlite3_value_double(a) == sqlite3_value_double(b) ? Igualdade::Igual : Igualdade::Diferente;
    if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) {
        // Lengths are compared first, which settles most unequal texts cheaply and keeps memcmp
        // within both buffers. The comparison is by bytes, so case and trailing blanks count.
        const int n = sqlite3_value_bytes(a);
        if (n != sqlite3_value_bytes(b)) return Igualdade::Diferente;
        return std::memcmp(sqlite3_value_text(a), sqlite3_value_text(b), static_cast<size_t>(n)) == 0 ? Igualdade::Igual
                                                                                                     : Igualdade::Diferente;
    }
    return Igualdade::Incerta;
}

// Registers a plain function pointer with no user data, so a lambda passed here cannot capture
// anything. The function is marked as deterministic, so its result must depend on its arguments
// alone. It gets no catch around it either: code that may throw has to go through CallVariant.
void DefineNative(sqlite3* db, const char* name, int argc, void (*fn)(sqlite3_context*, int, sqlite3_value**))
{
    if (sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Embedded database: cannot register the function %1: %2")
                                 .arg(QString::fromLatin1(name), QString::fromUtf8(sqlite3_errmsg(db))));
}

bool IsNumber(const Variant& v)
{
    return v.IsNumeric() || v.VarType() == varDate || v.VarType() == varBoolean;
}

// Oracle compares a number with a text by converting the text.
bool OracleEquals(const Variant& a, const Variant& b)
{
    // Two nulls are equal here, as DECODE wants them, unlike the = of SQL. A null against a value
    // ends here too, so the conversions below see values only.
    if (a.IsNullOrEmpty() || b.IsNullOrEmpty()) return a.IsNullOrEmpty() && b.IsNullOrEmpty();
    if (IsNumber(a) || IsNumber(b)) {
        // A text that does not read as a number makes the comparison false instead of failing the
        // statement: 10 against "10" is equal, 10 against "abc" is not.
        try { return a.ToDouble() == b.ToDouble(); } catch (const EConvertError&) { return false; }
    }
    return a.ToString() == b.ToString();
}

// Converts an argument that has to be a number. The conversion error becomes Oracle's ORA-01722,
// with fn naming the SQL function in the message.
double Num(const Variant& v, const char* fn)
{
    try {
        return v.ToDouble();
    } catch (const EConvertError&) {
        throw EDatabaseError(QStringLiteral("ORA-01722: invalid number (%1 of '%2')").arg(QLatin1String(fn), v.ToString()));
    }
}

// Null and empty are the same in Oracle, so both come out as an empty string, and callers test
// isEmpty alone.
QString Text(const Variant& v) { return v.IsNullOrEmpty() ? QString() : v.ToString(); }

// Oracle's rendering of a number without a format: no trailing zeros, comma decimal
// as the session's Brazilian settings say.
QString NumberText(double d)
{
    // Whole numbers take this short way, below 1e15, where a double still holds them exactly and
    // the cast to long long cannot overflow.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<long long>(d));
    // Ten decimals are written first and the needless ones cut afterwards. The point stops the
    // cutting of zeros, so 1e15 keeps its own zeros and loses just the point.
    QString s = QString::number(d, 'f', 10);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    // Oracle leaves out the zero before the decimal mark: 0.5 becomes "0.5000000000", then "0.5",
    // ".5" and at last ",5"; -0.5 becomes "-,5". The point is changed to a comma last, since the
    // tests before it look for a point.
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// Indexed by month minus one, in calendar order. The names are UTF-8 (see MARÇO), so they must be
// read with fromUtf8 and not with fromLatin1. OracleToChar writes them and OracleToDate reads them
// back.
const char* kMonths[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* kMon[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

struct DateToken {
    QString token;
    int length;
};

// Splits a date format into tokens; literals come back as quoted text.
QStringList DateFormatTokens(const QString& fmt)
{
    // The first match wins, so a token must stand before its own beginnings: MONTH before MON, DDD
    // before DD before D, and HH24 and HH12 before HH. With D first, "DD" would be read as two
    // weekdays.
    static const char* tokens[] = {"YYYY", "RRRR", "HH24", "HH12", "MONTH", "MON", "YY", "MM", "DDD", "DD", "DY", "HH", "MI", "SS", "AM", "PM", "FM", "D"};
    QStringList out;
    int i = 0;
    while (i < fmt.size()) {
        if (fmt[i] == QLatin1Char('"')) {
            const int end = fmt.indexOf(QLatin1Char('"'), i + 1);
            const int stop = end < 0 ? fmt.size() : end;
            // A literal is marked by a leading apostrophe, which no format token begins with; the
            // readers drop that first character. "DD/MM" gives DD, '/ and MM. A quoted part
            // without its closing quote runs to the end of the format.
            out << QLatin1Char('\'') + fmt.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        bool matched = false;
        for (const char* t : tokens) {
            const QString ts = QString::fromLatin1(t);
            if (fmt.mid(i, ts.size()).compare(ts, Qt::CaseInsensitive) == 0) {
                out << ts;
                i += ts.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        // A letter that begins no known token is an error, while punctuation and blanks stand for
        // themselves. Fixed words in a format therefore need double quotes.
        if (fmt[i].isLetter())
            throw EDatabaseError(QStringLiteral("ORA-01821: date format not recognized: %1").arg(fmt));
        out << QLatin1Char('\'') + QString(fmt[i]);
        ++i;
    }
    return out;
}

// Tells a date format from a number format by its letters, since the value itself is a number in
// both cases. A lone D does not make a date format: in a number format it is the decimal mark.
bool LooksLikeDateFormat(const QString& fmt)
{
    static const QRegularExpression re(QStringLiteral("(YY|MM|DD|HH|MI|SS|MON)"), QRegularExpression::CaseInsensitiveOption);
    return re.match(fmt).hasMatch();
}

// Writes a number by an Oracle number mask. Take 1234.5 with "999G990D00": the digits are "1234"
// and "50", they are laid into "999G990" from the right as "1.234", ",50" is added, and blanks on
// the left bring the text to 11 characters, the length of the mask plus one for the sign.
QString NumberWithFormat(double d, const QString& fmtIn)
{
    QString fmt = fmtIn;
    bool fm = false;
    if (fmt.startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) { fm = true; fmt = fmt.mid(2); }
    int decPos = -1;
    // The first point or D splits the mask into its whole and fractional parts; the character
    // itself is kept in decPos to choose the mark written later.
    for (int i = 0; i < fmt.size(); ++i)
        if (fmt[i] == QLatin1Char('.') || fmt[i].toUpper() == QLatin1Char('D')) { decPos = i; break; }
    const QString intPart = decPos < 0 ? fmt : fmt.left(decPos);
    const QString fracPart = decPos < 0 ? QString() : fmt.mid(decPos + 1);
    for (QChar c : fmt)
        if (!QStringLiteral("09.,DGdg").contains(c)) throw EDatabaseError(QStringLiteral("ORA-01481: invalid number format model: %1").arg(fmtIn));
    const int decimals = static_cast<int>(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('9')));
    // Rounding is done on the magnitude, so halves go away from zero for negative numbers too; the
    // sign is put back at the end. Rounding before the split also carries into the whole part:
    // 9.996 with two decimals becomes "10.00".
    const double scaled = std::round(std::fabs(d) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    QString digits = QString::number(scaled, 'f', decimals);
    QString intDigits = digits.section(QLatin1Char('.'), 0, 0);
    QString fracDigits = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    // FM drops the trailing zeros that fall on '9' places of the fraction, as Oracle does
    // (TO_CHAR(12.5, 'FM9999.99') is "12.5"); '0' places keep theirs.
    if (fm)
        while (!fracDigits.isEmpty() && fracDigits.endsWith(QLatin1Char('0')) && fracDigits.size() <= fracPart.size()
               && fracPart[fracDigits.size() - 1] == QLatin1Char('9'))
            fracDigits.chop(1);
    // places counts the digit positions of the whole part, and zeroFrom is the position of its
    // first '0'. From there on digits are compulsory: "9990" has four places with zeroFrom 3, so
    // at least one digit is written.
    int places = 0, zeroFrom = -1;
    for (int i = 0; i < intPart.size(); ++i) {
        if (intPart[i] == QLatin1Char('0') || intPart[i] == QLatin1Char('9')) {
            if (intPart[i] == QLatin1Char('0') && zeroFrom < 0) zeroFrom = places;
            ++places;
        }
    }
    // Without a '0' in the whole part, a zero before the decimals is left out: 0.5 gives "0,50"
    // with "990D00" but ",50" with "999D00".
    if (intDigits == QLatin1String("0") && zeroFrom < 0 && decimals > 0) intDigits.clear();
    // A number with more whole digits than the mask has places is shown as a row of '#', as Oracle
    // does, rather than losing its leading digits.
    if (intDigits.size() > places) return QString(intPart.size() + fracPart.size() + 2, QLatin1Char('#'));
    const int minDigits = zeroFrom < 0 ? 0 : places - zeroFrom;
    while (intDigits.size() < minDigits) intDigits.prepend(QLatin1Char('0'));
    // Lay the digits into the integer mask from the right.
    QString out;
    // di walks the digits from the last to the first as the mask is read backwards. Once it is
    // below zero the digits are used up, and the remaining places and separators become blanks, so
    // 12 with "9G999" shows no stray point.
    int di = static_cast<int>(intDigits.size()) - 1;
    for (int i = static_cast<int>(intPart.size()) - 1; i >= 0; --i) {
        const QChar c = intPart[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('9')) {
            out.prepend(di >= 0 ? intDigits[di--] : QChar(QLatin1Char(' ')));
        } else { // group separator: G is the session's (Brazilian) one, ',' is written as it stands
            const QChar sep = c.toUpper() == QLatin1Char('G') ? QLatin1Char('.') : c;
            out.prepend(di >= 0 ? sep : QChar(QLatin1Char(' ')));
        }
    }
    // D is the session's decimal comma; a '.' in the format is a period, as Oracle writes it.
    if (decPos >= 0) out += (fmt[decPos].toUpper() == QLatin1Char('D') ? QLatin1Char(',') : QLatin1Char('.')) + fracDigits;
    // The padding of the mask goes first, so that the sign stands right beside the first digit. A
    // number that rounds to zero gets no minus: -0.001 with two decimals is written without one.
    out = out.trimmed();
    out.prepend(d < 0 && scaled != 0 ? QLatin1Char('-') : QLatin1Char(' '));
    if (fm) out = out.trimmed();
    else {
        // One more than the mask, the extra place being the sign's, so numbers written with one
        // mask line up in a column. FM asks for no blanks at all and skips this.
        const int width = static_cast<int>(fmt.size()) + 1;
        while (out.size() < width) out.prepend(QLatin1Char(' '));
    }
    return out;
}

// Keeps a day inside its month: day 31 in February 2023 becomes 28.
int ClampDay(int y, int m, int d) { return std::min(d, DaysInMonth(y, m)); }

// LISTAGG(value, separator) WITHIN GROUP (ORDER BY key [DESC]) as the translator
// writes it: nf_listagg(value, separator, key, descending). Null values are left out;
// null keys sort last ascending and first descending, as in Oracle.
struct ListAgg {
    // The sort key and the text already rendered, in the order the rows arrived.
    std::vector<std::pair<Variant, QString>> rows;
    QString separator;
    bool descending = false;
};

void ListAggStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // SQLite hands the same zero-filled memory to the steps of one group. It holds just a pointer,
    // since SQLite releases that memory without running C++ destructors; the ListAgg itself lives
    // on the heap until ListAggFinal.
    auto** slot = static_cast<ListAgg**>(sqlite3_aggregate_context(ctx, sizeof(ListAgg*)));
    if (!slot) { sqlite3_result_error_nomem(ctx); return; }
    // The first row of the group creates the list and settles the separator and the direction; the
    // values of those two arguments in later rows are not looked at.
    if (!*slot) {
        *slot = new ListAgg;
        (*slot)->separator = argc > 1 ? Text(FromSqlite(argv[1])) : QString();
        (*slot)->descending = argc > 3 && sqlite3_value_int(argv[3]) != 0;
    }
    const Variant value = FromSqlite(argv[0]);
    // The list already exists at this point, so a group whose values are all null still reaches
    // ListAggFinal with a list, an empty one, and gives null there.
    if (value.IsNullOrEmpty()) return;
    (*slot)->rows.emplace_back(argc > 2 ? FromSqlite(argv[2]) : Variant(Null), OracleToChar(value, QString()));
}

void ListAggFinal(sqlite3_context* ctx)
{
    // A size of zero asks for the existing memory without creating it, so a group for which no
    // step ran gives a null slot and a null result.
    auto** slot = static_cast<ListAgg**>(sqlite3_aggregate_context(ctx, 0));
    if (!slot || !*slot) { sqlite3_result_null(ctx); return; }
    // Takes the list over from the slot, so it is freed on the ways out of this function.
    std::unique_ptr<ListAgg> agg(*slot);
    *slot = nullptr;
    const bool desc = agg->descending;
    // Stable, so rows with equal keys keep their order of arrival. With the keys 2, null and 1 for
    // the texts B, C and A and the separator ";", ascending gives "A;B;C" and descending "C;B;A".
    std::stable_sort(agg->rows.begin(), agg->rows.end(), [desc](const auto& a, const auto& b) {
        const bool an = a.first.IsNullOrEmpty(), bn = b.first.IsNullOrEmpty();
        // At least one key is null here, and two nulls answer false both ways, which the sort
        // requires of equal elements.
        if (an || bn) return desc ? (an && !bn) : (!an && bn);
        bool less;
        if (IsNumber(a.first) && IsNumber(b.first)) less = a.first.ToDouble() < b.first.ToDouble();
        else less = a.first.ToString() < b.first.ToString();
        if (desc) {
            // Descending is computed as its own "greater" and not as the opposite of less: the
            // opposite would say true for equal keys, which breaks the strict order
            // std::stable_sort needs.
            bool greater;
            if (IsNumber(a.first) && IsNumber(b.first)) greater = a.first.ToDouble() > b.first.ToDouble();
            else greater = a.first.ToString() > b.first.ToString();
            return greater;
        }
        return less;
    });
    QStringList parts;
    for (const auto& r : agg->rows) parts << r.second;
    const QByteArray u = parts.join(agg->separator).toUtf8();
    // An empty text is null in Oracle, so a list that joined to nothing is returned as null.
    if (u.isEmpty()) sqlite3_result_null(ctx);
    else sqlite3_result_text(ctx, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

} // namespace

// TO_CHAR for numbers, dates and texts. As a date comes in as a day number, the format decides the
// reading: one that LooksLikeDateFormat accepts treats the value as a date, another goes to
// NumberWithFormat, and no format at all writes a number or the text itself.
QString OracleToChar(const Variant& value, const QString& format)
{
    if (value.IsNullOrEmpty()) return QString();
    if (format.isEmpty()) {
        if (IsNumber(value)) return NumberText(value.ToDouble());
        return value.ToString();
    }
    if (!LooksLikeDateFormat(format)) return NumberWithFormat(Num(value, "TO_CHAR"), format);
    const TDateTime dt(Num(value, "TO_CHAR"));
    int y, mo, d, h, mi, s, ms;
    DecodeDate(dt, y, mo, d);
    DecodeTime(dt, h, mi, s, ms);
    QString out;
    bool fm = false;
    // Pads to the width with zeros unless FM is in force: month 3 is "03", or "3" after FM. The
    // lambda reads fm when it is called, so a later FM in the format switches the padding back on.
    auto num = [&](int v, int width) { return fm ? QString::number(v) : QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); };
    for (const QString& t : DateFormatTokens(format)) {
        if (t.startsWith(QLatin1Char('\''))) out += t.mid(1);
        else if (t == QLatin1String("FM")) fm = !fm;
        else if (t == QLatin1String("YYYY") || t == QLatin1String("RRRR")) out += num(y, 4);
        else if (t == QLatin1String("YY")) out += num(y % 100, 2);
        else if (t == QLatin1String("MM")) out += num(mo, 2);
        else if (t == QLatin1String("MON")) out += QString::fromUtf8(kMon[mo - 1]);
        else if (t == QLatin1String("MONTH")) out += fm ? QString::fromUtf8(kMonths[mo - 1]) : QString::fromUtf8(kMonths[mo - 1]).leftJustified(9);
        else if (t == QLatin1String("DDD")) out += num(int(std::floor(dt.value) - std::floor(EncodeDate(y, 1, 1).value)) + 1, 3);
        else if (t == QLatin1String("DD")) out += num(d, 2);
        else if (t == QLatin1String("D")) out += QString::number(DayOfWeek(dt));
        else if (t == QLatin1String("DY")) {
            // Sunday first, to match DayOfWeek, which is taken here as counting from 1 for Sunday.
            static const char* dy[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
            out += QString::fromLatin1(dy[DayOfWeek(dt) - 1]);
        } else if (t == QLatin1String("HH24")) out += num(h, 2);
        else if (t == QLatin1String("HH") || t == QLatin1String("HH12")) out += num(h % 12 == 0 ? 12 : h % 12, 2);
        else if (t == QLatin1String("MI")) out += num(mi, 2);
        else if (t == QLatin1String("SS")) out += num(s, 2);
        else if (t == QLatin1String("AM") || t == QLatin1String("PM")) out += h < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    }
    return out;
}

// TO_DATE: walks the tokens of the format and the text side by side, with pos as the place reached
// in the text. "05/03/2024" with the default format sets the day to 5, the month to 3 and the year
// to 2024, then stops as the text is used up, leaving the time at midnight.
Variant OracleToDate(const QString& textIn, const QString& formatIn)
{
    const QString text = textIn.trimmed();
    if (text.isEmpty()) return Variant(Null);
    const QString format = formatIn.isEmpty() ? QStringLiteral("DD/MM/YYYY HH24:MI:SS") : formatIn;
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
    bool pm = false, ampm = false;
    int pos = 0;
    // Declared to return a Variant but it always throws, so the code after a call to it is not
    // reached.
    auto fail = [&]() -> Variant {
        throw EDatabaseError(QStringLiteral("ORA-01861: literal does not match format string ('%1', '%2')").arg(textIn, formatIn));
    };
    // Takes up to maxLen digits and at least one, so "5/3/2024" is read as well as "05/03/2024".
    // Stopping at maxLen lets formats without separators work: "20240305" with YYYYMMDD is cut
    // into 2024, 03 and 05. No sign is accepted, so the parts cannot be negative.
    auto readInt = [&](int maxLen, int& out) {
        int start = pos;
        while (pos < text.size() && pos - start < maxLen && text[pos].isDigit()) ++pos;
        if (pos == start) fail();
        out = text.mid(start, pos - start).toInt();
    };
    for (const QString& t : DateFormatTokens(format)) {
        if (pos >= text.size()) break; // Oracle accepts a shorter text: the rest keeps its default
        if (t.startsWith(QLatin1Char('\''))) {
            const QString lit = t.mid(1);
            // A punctuation mark in the text may differ from the one in the format: "05-03-2024"
            // is read with DD/MM/YYYY. A letter or a digit where the format has a slash fails.
            if (text.mid(pos, lit.size()) != lit && !(lit.trimmed().isEmpty() || !text[pos].isLetterOrNumber())) fail();
            pos += static_cast<int>(lit.size());
        } else if (t == QLatin1String("FM")) continue;
        else if (t == QLatin1String("YYYY")) readInt(4, y);
        else if (t == QLatin1String("YY")) { readInt(2, y); y += 2000; }
        else if (t == QLatin1String("MM")) readInt(2, mo);
        else if (t == QLatin1String("MON") || t == QLatin1String("MONTH")) {
            bool found = false;
            for (int m = 0; m < 12 && !found; ++m) {
                // MON compares three letters and MONTH the full name, in either case, and pos
                // moves by the length of the name found, not by a fixed width.
                const QString name = QString::fromUtf8(t == QLatin1String("MON") ? kMon[m] : kMonths[m]);
                if (text.mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) { mo = m + 1; pos += static_cast<int>(name.size()); found = true; }
            }
            if (!found) fail();
        } else if (t == QLatin1String("DD")) readInt(2, d);
        else if (t == QLatin1String("HH24")) readInt(2, h);
        else if (t == QLatin1String("HH") || t == QLatin1String("HH12")) { readInt(2, h); ampm = true; }
        else if (t == QLatin1String("MI")) readInt(2, mi);
        else if (t == QLatin1String("SS")) readInt(2, s);
        else if (t == QLatin1String("AM") || t == QLatin1String("PM")) {
            // Just noted here, because the marker may come before or after the hour in the format;
            // the hour is settled once the whole text is read.
            pm = text.mid(pos, 2).compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
            pos += 2;
        } else fail();
    }
    // Text left over after the last token is an error, although a text shorter than the format is
    // accepted.
    if (pos < text.size()) fail();
    // The remainder handles twelve o'clock: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    // A 24-hour token leaves ampm false, so its hour stays as read.
    if (ampm) h = h % 12 + (pm ? 12 : 0);
    TDateTime dt;
    // The parts were read without range checks, so this is where 31/02 or 25:00 is refused.
    if (!TryEncodeDate(y, mo, d, dt) || h > 23 || mi > 59 || s > 59)
        throw EDatabaseError(QStringLiteral("ORA-01847: invalid date ('%1')").arg(textIn));
    // The time is added as a fraction of a day of 86400 seconds: 18:00:00 is 64800 seconds, or
    // 0.75. The result is a plain number, the form dates have in SQLite.
    return Variant(TDateTime(dt.value + (h * 3600 + mi * 60 + s) / 86400.0).value);
}

// TRUNC of a date, on day numbers: the whole part is the day and the fraction its time. An empty
// format cuts to the day, and an unknown one raises an error.
double OracleTruncDate(double days, const QString& formatIn)
{
    const QString f = formatIn.trimmed().toUpper();
    const TDateTime dt(days);
    int y, m, d;
    DecodeDate(dt, y, m, d);
    if (f.isEmpty() || f == QLatin1String("DD") || f == QLatin1String("DDD") || f == QLatin1String("J")) return std::floor(days);
    if (f == QLatin1String("MM") || f == QLatin1String("MONTH") || f == QLatin1String("MON")) return EncodeDate(y, m, 1).value;
    if (f == QLatin1String("YYYY") || f == QLatin1String("YEAR") || f == QLatin1String("YY")) return EncodeDate(y, 1, 1).value;
    // An hour such as 10/24 has no exact binary form, and multiplied back it may come out just
    // below 10; floor would then give the hour before. The small addition, a few millionths of a
    // second, absorbs that. The minutes below need the same.
    if (f == QLatin1String("HH") || f == QLatin1String("HH24")) return std::floor(days * 24.0 + 1e-9) / 24.0;
    if (f == QLatin1String("MI")) return std::floor(days * 1440.0 + 1e-9) / 1440.0;
    if (f == QLatin1String("IW")) return StartOfTheWeek(dt).value;
    throw EDatabaseError(QStringLiteral("ORA-01898: too many precision specifiers (%1)").arg(formatIn));
}

namespace {
// ---- XMLType reads (XMLTYPE, EXTRACTVALUE) over libxml2, with Oracle's meaning ----

struct TDocXmlEmbutido {
    // Owned by this object and freed with it, so nodes taken from the document are valid only
    // while the object lives.
    xmlDocPtr doc = nullptr;
    ~TDocXmlEmbutido() { if (doc) xmlFreeDoc(doc); }
};

// Parses a stored document as XMLTYPE(text) does; a text that is no XML fails as there.
std::unique_ptr<TDocXmlEmbutido> LeXmlEmbutido(const QString& texto)
{
    // The text is encoded again as UTF-8 and the parser is told so, which overrides an encoding
    // named in the XML declaration: a document declaring ISO-8859-1 was already decoded when it
    // became a QString. The options keep libxml2 off the network, stop it printing its messages,
    // and drop nodes made of blanks alone.
    const QByteArray u = texto.toUtf8();
    auto d = std::make_unique<TDocXmlEmbutido>();
    d->doc = xmlReadMemory(u.constData(), static_cast<int>(u.size()), nullptr, "UTF-8",
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS);
    if (!d->doc) throw EDatabaseError(QStringLiteral("ORA-31011: XML parsing failed"));
    return d;
}

// The namespace argument of EXTRACTVALUE: 'xmlns="uri" xmlns:p="uri2"'. The default
// namespace comes back under the empty prefix.
std::vector<std::pair<QString, QString>> NamespacesXPathEmbutido(const QString& mapa)
{
    // Pairs of prefix and URI in the order written. For 'xmlns="u1" xmlns:p="u2"' the result is
    // ("", u1) and (p, u2).
    std::vector<std::pair<QString, QString>> r;
    static const QRegularExpression decl(QStringLiteral("xmlns(?::([A-Za-z_][\\w.-]*))?\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"));
    auto it = decl.globalMatch(mapa);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Group 3 is the URI in double quotes and group 4 the one in single quotes; the group that
        // took no part in the match is null.
        r.emplace_back(m.captured(1), m.captured(3).isNull() ? m.captured(4) : m.captured(3));
    }
    // An argument that has text but no declaration is refused, where a blank one just gives an
    // empty list.
    if (r.empty() && !mapa.trimmed().isEmpty()) throw EDatabaseError(QStringLiteral("ORA-31013: Invalid XPATH expression"));
    return r;
}

// Oracle reads a name test without prefix in the default namespace of the mapping; XPath
// 1.0 reads it in none, so such names get the prefix the default namespace is bound to.
QString PrefixaXPathEmbutido(const QString& xpath, const QString& prefixo)
{
    QString r;
    const int n = xpath.size();
    auto nomeInicio = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto nomeParte = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.'); };
    // Tells what a name can be by what stands before it: after '@' it is an attribute, after '$' a
    // variable, and after a finished operand "and" or "div" is an operator.
    QChar anterior; // the last character written that is not a blank
    for (int i = 0; i < n;) {
        const QChar c = xpath[i];
        // String literals are copied whole, so the words inside them are not taken for element
        // names. A literal without its closing quote runs to the end of the path.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int fim = xpath.indexOf(c, i + 1);
            const int ate = fim < 0 ? n : fim + 1;
            r += xpath.mid(i, ate - i);
            anterior = c;
            i = ate;
            continue;
        }
        if (!nomeInicio(c)) {
            r += c;
            if (!c.isSpace()) anterior = c;
            ++i;
            continue;
        }
        int j = i;
        while (j < n && nomeParte(xpath[j])) ++j;
        const QString nome = xpath.mid(i, j - i);
        // XPath allows blanks between a function's name and its parenthesis, so they are skipped
        // to look ahead; they are copied later by the main loop, since i moves to j and not to k.
        int k = j;
        while (k < n && xpath[k].isSpace()) ++k;
        // A name before a parenthesis is a function or a node test such as text(), and one before
        // "::" is an axis; neither is an element name, so neither gets the prefix.
        const bool funcao = k < n && xpath[k] == QLatin1Char('(');
        const bool eixo = k + 1 < n && xpath[k] == QLatin1Char(':') && xpath[k + 1] == QLatin1Char(':');
        const bool comPrefixo = j < n && xpath[j] == QLatin1Char(':') && !eixo;
        const bool atributoOuVariavel = anterior == QLatin1Char('@') || anterior == QLatin1Char('$');
        static const QStringList operadores{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("div"), QStringLiteral("mod")};
        // XPath does not reserve these words. In "a and b" the word follows an operand and is an
        // operator; in "/and", or at the start of the path, it is an element called "and" and
        // needs the prefix.
        const bool operador = operadores.contains(nome) && !anterior.isNull() && anterior != QLatin1Char('/') &&
                              anterior != QLatin1Char('[') && anterior != QLatin1Char('(') && anterior != QLatin1Char(',') &&
                              anterior != QLatin1Char(':');
        if (comPrefixo) {
            // p:name keeps its own prefix; copy both parts.
            int m = j + 1;
            while (m < n && nomeParte(xpath[m])) ++m;
            r += xpath.mid(i, m - i);
            anterior = xpath[m - 1];
            i = m;
            continue;
        }
        if (!funcao && !eixo && !atributoOuVariavel && !operador) r += prefixo + QLatin1Char(':');
        r += nome;
        anterior = nome.back();
        i = j;
    }
    return r;
}

// EXTRACTVALUE(xml, xpath[, namespaces]): the text of the one node the path selects;
// null when it selects none; more than one node, or an element with element children,
// fails as Oracle's ORA-19025.
Variant ExtraiValorXmlEmbutido(const std::vector<Variant>& a)
{
    if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
    // The document is declared before the context and the result below, so it is destroyed after
    // them; both point into its tree.
    const auto doc = LeXmlEmbutido(a[0].VarType() == varBlob ? QString::fromUtf8(a[0].ToBytes()) : Text(a[0]));
    QString xpath = Text(a[1]);
    std::unique_ptr<xmlXPathContext, void (*)(xmlXPathContextPtr)> ctx(xmlXPathNewContext(doc->doc), &xmlXPathFreeContext);
    if (!ctx) throw EDatabaseError(QStringLiteral("ORA-31011: XML parsing failed"));
    if (a.size() > 2 && !a[2].IsNullOrEmpty()) {
        // The prefix that the default namespace is bound to, as XPath 1.0 has no way to name a
        // namespace without one. Registering it and rewriting the path go together: one without
        // the other would select nothing or fail.
        static const QString kPadrao = QStringLiteral("nfpadrao");
        for (const auto& [prefixo, uri] : NamespacesXPathEmbutido(Text(a[2]))) {
            const QByteArray p = (prefixo.isEmpty() ? kPadrao : prefixo).toUtf8(), u = uri.toUtf8();
            xmlXPathRegisterNs(ctx.get(), reinterpret_cast<const xmlChar*>(p.constData()), reinterpret_cast<const xmlChar*>(u.constData()));
            if (prefixo.isEmpty()) xpath = PrefixaXPathEmbutido(xpath, kPadrao);
        }
    }
    const QByteArray expr = xpath.toUtf8();
    std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)> res(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr.constData()), ctx.get()), &xmlXPathFreeObject);
    if (!res) throw EDatabaseError(QStringLiteral("ORA-31013: Invalid XPATH expression"));
    // A path that evaluates to a number, text or boolean, such as count(...), is refused as well,
    // since EXTRACTVALUE takes the value of a node.
    if (res->type != XPATH_NODESET) throw EDatabaseError(QStringLiteral("ORA-19025: EXTRACTVALUE returns value of only one node"));
    const xmlNodeSetPtr nos = res->nodesetval;
    if (!nos || nos->nodeNr == 0) return Variant(Null);
    if (nos->nodeNr > 1) throw EDatabaseError(QStringLiteral("ORA-19025: EXTRACTVALUE returns value of only one node"));
    xmlNodePtr no = nos->nodeTab[0];
    // Attributes and text nodes skip this test. An element may hold text, but not further
    // elements.
    if (no->type == XML_ELEMENT_NODE)
        for (xmlNodePtr f = no->children; f; f = f->next)
            if (f->type == XML_ELEMENT_NODE) throw EDatabaseError(QStringLiteral("ORA-19025: EXTRACTVALUE returns value of only one node"));
    // libxml2 returns a new copy of the text, which has to be released with xmlFree once the
    // QString is made. An empty node gives null, as an empty text is null in Oracle.
    xmlChar* conteudo = xmlNodeGetContent(no);
    const QString v = conteudo ? QString::fromUtf8(reinterpret_cast<const char*>(conteudo)) : QString();
    xmlFree(conteudo);
    return v.isEmpty() ? Variant(Null) : Variant(v);
}
} // namespace

// Falls back to a fixed three hours behind UTC where the system has no data for the zone. The zone
// is looked up once and kept.
QTimeZone ServerTimeZone()
{
    // The demo's server runs at Brasília's time, as the suite's servers do: SYSDATE is
    // that wall-clock time whatever the zone of the machine the stand-in runs on.
    static const QTimeZone zone = [] {
        const QTimeZone z(QByteArrayLiteral("America/Sao_Paulo"));
        return z.isValid() ? z : QTimeZone(-3 * 3600);
    }();
    return zone;
}

// Starts from UTC, so the time zone set on the machine has no part in the result.
QDateTime ServerNow() { return QDateTime::currentDateTimeUtc().toTimeZone(ServerTimeZone()); }

// Midnight of the current day as a day number. It takes the session's clock when one is set, as
// nf_sysdate does, so both agree on the day.
double ServerToday()
{
    return std::floor(Session().sysdate ? Session().sysdate() : TDateTime::FromQDateTime(ServerNow()).value);
}

// A text literal compared with a value: as a number when the value is one and the text reads
// as a number (Oracle's conversion of the text), else the text itself.
void OracleLiteral(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // The first argument is consulted for its type alone; what comes back is the literal,
    // converted or as it stands. Against a number "007" becomes 7, while "1,5" does not match the
    // pattern and stays a text.
    const int tipo = sqlite3_value_type(argv[0]);
    if ((tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT) && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
        if (numero.match(texto).hasMatch()) {
            bool inteiro = false;
            // Whole numbers go back as integers, which keeps long keys exact where a double would
            // round them. "1e3", "2.5" or a number too long for 64 bits fails this reading and
            // becomes a double.
            const qlonglong n = texto.trimmed().toLongLong(&inteiro);
            if (inteiro) sqlite3_result_int64(ctx, n);
            else sqlite3_result_double(ctx, texto.trimmed().toDouble());
            return;
        }
    }
    sqlite3_result_value(ctx, argv[1]);
}

// To be called for a connection before it runs translated statements, which use the nf_ names.
// Functions that SQLite also has, such as upper, lower, replace, substr and instr, are replaced on
// this connection for the argument counts given. An exception leaves the functions registered so
// far in place.
void RegisterOracleFunctions(sqlite3* db)
{
    DefineNative(db, "nf_ora_lit", 2, &OracleLiteral);
    // Not deterministic, since the time moves on. A clock set in the session wins over the real
    // one.
    Define(db, QStringLiteral("nf_sysdate"), 0, [](sqlite3*, const std::vector<Variant>&) -> Variant {
        if (Session().sysdate) return Variant(Session().sysdate());
        return Variant(TDateTime::FromQDateTime(ServerNow()).value);
    }, false);
    Define(db, QStringLiteral("nf_user"), 0, [](sqlite3* h, const std::vector<Variant>&) { return Variant(UserOf(h)); }, false);
    // Oracle's SYS_CONTEXT('USERENV', ...): the stand-in's session as a server would
    // describe it (the machine is both the server and the client).
    Define(db, QStringLiteral("sys_context"), 2, [](sqlite3* h, const std::vector<Variant>& a) -> Variant {
        // Names are compared without blanks around them and in capitals. The namespace is checked
        // first, and an unknown parameter is an error rather than a null.
        const QString parametro = Text(a[1]).trimmed().toUpper();
        if (Text(a[0]).trimmed().toUpper() != QLatin1String("USERENV"))
            throw EDatabaseError(QStringLiteral("ORA-28267: invalid namespace value (%1)").arg(Text(a[0])));
        if (parametro == QLatin1String("SESSION_USER") || parametro == QLatin1String("CURRENT_USER")) return Variant(UserOf(h));
        if (parametro == QLatin1String("OS_USER")) return Variant(qEnvironmentVariable("USER"));
        if (parametro == QLatin1String("HOST") || parametro == QLatin1String("SERVER_HOST")) return Variant(QSysInfo::machineHostName());
        if (parametro == QLatin1String("DB_NAME")) return Variant(QStringLiteral("NORVA"));
        throw EDatabaseError(QStringLiteral("ORA-02003: invalid USERENV parameter (%1)").arg(Text(a[1])));
    }, false);

    // Oracle's UID: a number of the user; here the user's row in the stand-in's users.
    Define(db, QStringLiteral("nf_uid"), 0, [](sqlite3* h, const std::vector<Variant>&) -> Variant {
        sqlite3_stmt* st = nullptr;
        // A database without that table, like a user without a row in it, gives 0 instead of an
        // error.
        if (sqlite3_prepare_v2(h, "SELECT rowid FROM NF_USERS WHERE USERNAME = ?1", -1, &st, nullptr) != SQLITE_OK) return Variant(0);
        const QByteArray u = UserOf(h).toUtf8();
        sqlite3_bind_text(st, 1, u.constData(), -1, SQLITE_TRANSIENT);
        // The number is read before sqlite3_finalize, which ends the life of the row.
        const Variant r = sqlite3_step(st) == SQLITE_ROW ? Variant(static_cast<long long>(sqlite3_column_int64(st, 0))) : Variant(0);
        sqlite3_finalize(st);
        return r;
    }, false);

    // Builds both functions, next being captured by value because the inner lambda outlives this
    // call. The stored VALUE is the last number handed out: with VALUE 10 and STEP 5, nextval
    // updates the row to 15 and then reads 15 back, while currval just reads.
    auto sequence = [](bool next) {
        return [next](sqlite3* h, const std::vector<Variant>& a) -> Variant {
            const QByteArray name = Text(a[0]).toUpper().toUtf8();
            if (next) {
                const QByteArray upd = QByteArray("UPDATE ") + kSequenceTable + " SET VALUE = VALUE + STEP WHERE NAME = ?1";
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(h, upd.constData(), -1, &st, nullptr) != SQLITE_OK)
                    throw EDatabaseError(QStringLiteral("ORA-02289: sequence does not exist"));
                sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_finalize(st);
                // No changed row means that no sequence has that name. The test has to come before
                // other statements on this connection, as the count belongs to the latest change.
                if (sqlite3_changes(h) == 0)
                    throw EDatabaseError(QStringLiteral("ORA-02289: sequence does not exist (%1)").arg(QString::fromUtf8(name)));
            }
            const QByteArray sel = QByteArray("SELECT VALUE FROM ") + kSequenceTable + " WHERE NAME = ?1";
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, sel.constData(), -1, &st, nullptr) != SQLITE_OK)
                throw EDatabaseError(QStringLiteral("ORA-02289: sequence does not exist"));
            sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
            Variant result(Null);
            if (sqlite3_step(st) == SQLITE_ROW) result = Variant(static_cast<long long>(sqlite3_column_int64(st, 0)));
            sqlite3_finalize(st);
            if (result.IsNull()) throw EDatabaseError(QStringLiteral("ORA-02289: sequence does not exist (%1)").arg(QString::fromUtf8(name)));
            return result;
        };
    };
    Define(db, QStringLiteral("nf_nextval"), 1, sequence(true), false);
    Define(db, QStringLiteral("nf_currval"), 1, sequence(false), false);

    // Three arguments come without a direction and sort ascending; ListAggStep looks at the fourth
    // only when it is there.
    for (int argc : {3, 4}) {
        if (sqlite3_create_function_v2(db, "nf_listagg", argc, SQLITE_UTF8, nullptr, nullptr, &ListAggStep, &ListAggFinal, nullptr) != SQLITE_OK)
            throw EDatabaseError(QStringLiteral("Embedded database: cannot register the function nf_listagg: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    }

    // NVL, NVL2 and DECODE run dozens of times for every row of a search: they work on
    // SQLite's values as they stand, and DECODE goes through the values of the run-time
    // only for a text compared with a number or a blob.
    DefineNative(db, "nvl", 2, [](sqlite3_context* ctx, int, sqlite3_value** v) { ResultOracle(ctx, v[IsNull(v[0]) ? 1 : 0]); });
    // The order is that of Oracle: the second argument when the first has a value, the third when
    // it is null.
    DefineNative(db, "nvl2", 3, [](sqlite3_context* ctx, int, sqlite3_value** v) { ResultOracle(ctx, v[IsNull(v[0]) ? 2 : 1]); });
    // Static, so that the decode lambda below can use it without capturing it; a lambda with a
    // capture could not become the function pointer DefineNative takes.
    static const Fn decodeVariant = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        for (size_t i = 1; i + 1 < a.size(); i += 2)
            if (OracleEquals(a[0], a[i])) return a[i + 1];
        return a.size() % 2 == 0 ? a.back() : Variant(Null);
    };
    // The arguments are the value, then pairs of search and result, then perhaps a default. The
    // first search that equals the value gives the result.
    DefineNative(db, "decode", -1, [](sqlite3_context* ctx, int argc, sqlite3_value** v) {
        if (argc < 3) {
            sqlite3_result_error(ctx, "ORA-00938: not enough arguments for function DECODE", -1);
            return;
        }
        for (int i = 1; i + 1 < argc; i += 2) {
            switch (SameOracleValue(v[0], v[i])) {
            case Igualdade::Igual: ResultOracle(ctx, v[i + 1]); return;
            // Goes on with the next pair, since continue acts on the for loop. The break below
            // leaves just the switch and falls to the slower way, which starts again from the
            // first pair with converted values.
            case Igualdade::Diferente: continue;
            case Igualdade::Incerta: break;
            }
            CallVariant(ctx, decodeVariant, argc, v);
            return;
        }
        // An even count means a default closes the list: DECODE(x, 1, 'A', 'B') has four arguments
        // and falls to 'B', while with three an x that matches nothing gives null.
        if (argc % 2 == 0) ResultOracle(ctx, v[argc - 1]);
        else sqlite3_result_null(ctx);
    });
    // One search of a DECODE the translator wrote as a CASE: 1 when DECODE would take it.
    DefineNative(db, "nf_decode_eq", 2, [](sqlite3_context* ctx, int argc, sqlite3_value** v) {
        switch (SameOracleValue(v[0], v[1])) {
        case Igualdade::Igual: sqlite3_result_int(ctx, 1); return;
        case Igualdade::Diferente: sqlite3_result_int(ctx, 0); return;
        case Igualdade::Incerta: break;
        }
        const std::vector<Variant> a = Args(argc, v);
        sqlite3_result_int(ctx, OracleEquals(a[0], a[1]) ? 1 : 0);
    });
    auto trunc = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const double x = Num(a[0], "TRUNC");
        // For a date this drops the time of day, the fraction of the day number.
        if (a.size() == 1) return Variant(std::trunc(x));
        // A second argument that is a text not starting with a digit is a date format, as in
        // TRUNC(d, 'MM'); otherwise it is a count of decimal places.
        if (a[1].IsString() && !a[1].ToString().trimmed().isEmpty() && !a[1].ToString().trimmed()[0].isDigit())
            return Variant(OracleTruncDate(x, a[1].ToString()));
        // Shifts the places kept to the left of the point, cuts and shifts back: 1234.567 with 1
        // place is 12345.67, then 12345, then 1234.5.
        const double p = std::pow(10.0, a[1].ToInt());
        return Variant(std::trunc(x * p) / p);
    };
    Define(db, QStringLiteral("trunc"), 1, trunc);
    Define(db, QStringLiteral("trunc"), 2, trunc);
    auto toChar = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString s = OracleToChar(a[0], a.size() > 1 ? Text(a[1]) : QString());
        return s.isEmpty() ? Variant(Null) : Variant(s);
    };
    Define(db, QStringLiteral("to_char"), 1, toChar);
    Define(db, QStringLiteral("to_char"), 2, toChar);
    // TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS=''xy'''): D and G become x and y
    // instead of the session's comma and point.
    Define(db, QStringLiteral("to_char"), 3, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        const QString formato = Text(a[1]);
        QString s = OracleToChar(a[0], formato);
        static const QRegularExpression nls(QStringLiteral("NLS_NUMERIC_CHARACTERS\\s*=\\s*'(.)(.)'"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = nls.match(Text(a[2]));
        // Date formats are left out, as points and commas in them are literals. One pass over the
        // characters exchanges both marks: with '.,' the text "1.234,50" becomes "1,234.50", where
        // two replacements in a row would turn the first result back.
        if (m.hasMatch() && !LooksLikeDateFormat(formato)) {
            for (QChar& c : s) {
                if (c == QLatin1Char(',')) c = m.captured(1).at(0);
                else if (c == QLatin1Char('.')) c = m.captured(2).at(0);
            }
        }
        return s.isEmpty() ? Variant(Null) : Variant(s);
    });
    auto toDate = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        // A number is already in the form dates have here, so TO_DATE of a date leaves it
        // unchanged.
        if (IsNumber(a[0])) return Variant(a[0].ToDouble());
        return OracleToDate(Text(a[0]), a.size() > 1 ? Text(a[1]) : QString());
    };
    Define(db, QStringLiteral("to_date"), 1, toDate);
    Define(db, QStringLiteral("to_date"), 2, toDate);
    auto toNumber = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        if (IsNumber(a[0])) return a[0];
        QString s = Text(a[0]).trimmed();
        bool ok = false;
        // First as the number stands, with a point for the decimals. If that fails, it is read the
        // Brazilian way: "1.234,56" loses its point, its comma becomes a point, and it gives
        // 1234.56.
        double d = s.toDouble(&ok);
        if (!ok) {
            s.replace(QLatin1Char('.'), QString()).replace(QLatin1Char(','), QLatin1Char('.'));
            d = s.toDouble(&ok);
        }
        if (!ok) throw EDatabaseError(QStringLiteral("ORA-01722: invalid number ('%1')").arg(Text(a[0])));
        // Whole results go back as integers below 9e15, where a double still holds whole numbers
        // exactly.
        return d == std::floor(d) && std::fabs(d) < 9e15 ? Variant(static_cast<long long>(d)) : Variant(d);
    };
    Define(db, QStringLiteral("to_number"), 1, toNumber);
    Define(db, QStringLiteral("to_number"), 2, toNumber);
    // left is captured by value, since the returned lambda lives on inside the registered
    // function.
    auto pad = [](bool left) {
        return [left](sqlite3*, const std::vector<Variant>& a) -> Variant {
            if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
            const QString s = Text(a[0]);
            const int n = a[1].ToInt();
            const QString fill = a.size() > 2 ? Text(a[2]) : QStringLiteral(" ");
            if (n <= 0 || fill.isEmpty()) return Variant(Null);
            // A text that is already long enough is cut to n from its start, for LPAD as well as
            // for RPAD.
            if (s.size() >= n) return Variant(s.left(n));
            QString p;
            while (p.size() < n - s.size()) p += fill;
            // The fill is repeated past the need and then cut: LPAD('7', 6, 'ab') needs five
            // characters, makes "ababab" and keeps "ababa", giving "ababa7". An empty fill was
            // refused above, as the loop would not end with it.
            p.truncate(n - s.size());
            return Variant(left ? p + s : s + p);
        };
    };
    Define(db, QStringLiteral("lpad"), 2, pad(true));
    Define(db, QStringLiteral("lpad"), 3, pad(true));
    Define(db, QStringLiteral("rpad"), 2, pad(false));
    Define(db, QStringLiteral("rpad"), 3, pad(false));
    // TRANSLATE(s, from, to): each character of `from` becomes the one at its place in
    // `to`, or goes when `to` is shorter; a null argument gives null.
    Define(db, QStringLiteral("translate"), 3, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty() || a[2].IsNullOrEmpty()) return Variant(Null);
        const QString s = Text(a[0]), de = Text(a[1]), para = Text(a[2]);
        QString r;
        for (const QChar ch : s) {
            // The first place counts when a character is repeated in the list.
            // TRANSLATE('1.234,5', ',.', '.') turns the comma into a point and drops the points,
            // giving "1234.5".
            const int i = de.indexOf(ch);
            if (i < 0) r += ch;
            else if (i < para.size()) r += para[i];
        }
        return r.isEmpty() ? Variant(Null) : Variant(r);
    });
    Define(db, QStringLiteral("add_months"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        const TDateTime dt(Num(a[0], "ADD_MONTHS"));
        int y, m, d;
        DecodeDate(dt, y, m, d);
        // Oracle keeps a month's end at the month's end: 28 February 2023 plus one month is 31
        // March. Other days keep their number unless the new month is shorter, so 30 January 2023
        // gives 28 February.
        const bool lastDay = d == DaysInMonth(y, m);
        // Months counted from zero, so the division carries into the year: November 2023 plus 3 is
        // 24276 + 10 + 3 = 24289, which gives the year 2024 and the remainder 1, February.
        int total = y * 12 + (m - 1) + a[1].ToInt();
        y = total / 12;
        m = total % 12 + 1;
        d = lastDay ? DaysInMonth(y, m) : ClampDay(y, m, d);
        return Variant(EncodeDate(y, m, d).value + dt.TimePart());
    });
    Define(db, QStringLiteral("last_day"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const TDateTime dt(Num(a[0], "LAST_DAY"));
        int y, m, d;
        DecodeDate(dt, y, m, d);
        // The time of day stays as it was; only the day changes.
        return Variant(EncodeDate(y, m, DaysInMonth(y, m)).value + dt.TimePart());
    });
    auto substr = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        const QString s = Text(a[0]);
        long long start = static_cast<long long>(std::trunc(Num(a[1], "SUBSTR")));
        // Oracle reads position 0 as 1. A negative position counts from the end: -2 in 'ABCDE'
        // becomes 5 - 2 + 1 = 4 and gives 'DE'. A start outside the text gives null.
        if (start == 0) start = 1;
        if (start < 0) start = s.size() + start + 1;
        if (start < 1 || start > s.size()) return Variant(Null);
        long long len = s.size() - start + 1;
        if (a.size() > 2) {
            if (a[2].IsNullOrEmpty()) return Variant(Null);
            // The length is cut to what the text still holds, and one below 1 gives null rather
            // than an empty text.
            len = std::min(len, static_cast<long long>(std::trunc(Num(a[2], "SUBSTR"))));
            if (len < 1) return Variant(Null);
        }
        return Variant(s.mid(static_cast<int>(start - 1), static_cast<int>(len)));
    };
    Define(db, QStringLiteral("substr"), 2, substr);
    Define(db, QStringLiteral("substr"), 3, substr);
    auto instr = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        const QString s = Text(a[0]), sub = Text(a[1]);
        int start = a.size() > 2 ? a[2].ToInt() : 1;
        int occurrence = a.size() > 3 ? a[3].ToInt() : 1;
        // A start of 0 or an occurrence below 1 finds nothing and answers 0; Oracle's positions
        // count from 1, so 0 is free to mean "not found".
        if (start == 0 || occurrence < 1) return Variant(0);
        int pos = -1;
        if (start > 0) {
            int from = start - 1;
            for (int k = 0; k < occurrence; ++k) {
                pos = s.indexOf(sub, from);
                if (pos < 0) return Variant(0);
                // Searching on from the next character lets matches overlap. INSTR('ABCABC', 'B',
                // 1, 2) finds index 1, goes on from 2, finds index 4 and returns 5.
                from = pos + 1;
            }
        } else {
            int from = s.size() + start;
            for (int k = 0; k < occurrence; ++k) {
                pos = s.lastIndexOf(sub, from);
                if (pos < 0) return Variant(0);
                from = pos - 1;
            }
        }
        return Variant(pos + 1);
    };
    Define(db, QStringLiteral("instr"), 2, instr);
    Define(db, QStringLiteral("instr"), 3, instr);
    Define(db, QStringLiteral("instr"), 4, instr);
    // SQLite's own upper and lower change ASCII letters only; through QString accented letters
    // change as well.
    Define(db, QStringLiteral("upper"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(Text(a[0]).toUpper());
    });
    Define(db, QStringLiteral("lower"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(Text(a[0]).toLower());
    });
    // Oracle's INITCAP: the first letter of every word in capitals, the others small.
    Define(db, QStringLiteral("initcap"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        QString s = Text(a[0]).toLower();
        bool inicio = true;
        for (QChar& c : s) {
            // Digits belong to a word, so a letter after one stays small: "2a via" becomes "2a
            // Via".
            if (c.isLetterOrNumber()) {
                if (inicio) c = c.toUpper();
                inicio = false;
            } else {
                inicio = true;
            }
        }
        return Variant(s);
    });
    auto replace = [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString from = Text(a[1]);
        // Nothing to search for: the value goes back unchanged and keeps its type. Without a
        // replacement the matches are removed, so REPLACE('A-B', '-') is 'AB'.
        if (from.isEmpty()) return a[0];
        QString s = Text(a[0]);
        s.replace(from, a.size() > 2 ? Text(a[2]) : QString());
        return s.isEmpty() ? Variant(Null) : Variant(s);
    };
    Define(db, QStringLiteral("replace"), 2, replace);
    Define(db, QStringLiteral("replace"), 3, replace);
    // Serves GREATEST and LEAST. One null argument makes the whole result null, as in Oracle.
    auto extreme = [](bool greatest) {
        return [greatest](sqlite3*, const std::vector<Variant>& a) -> Variant {
            Variant best;
            for (const Variant& v : a) {
                if (v.IsNullOrEmpty()) return Variant(Null);
                // An empty Variant marks that no value was taken yet; a null argument returned
                // just above, so best cannot become empty again.
                if (best.IsEmpty()) { best = v; continue; }
                // If either side is a number, both are compared as numbers, and a text that does
                // not read as one raises ORA-01722. Equal values keep the earlier one.
                const bool numeric = IsNumber(best) || IsNumber(v);
                const bool better = numeric ? (greatest ? Num(v, "GREATEST") > Num(best, "GREATEST") : Num(v, "LEAST") < Num(best, "LEAST"))
                                            : (greatest ? v.ToString() > best.ToString() : v.ToString() < best.ToString());
                if (better) best = v;
            }
            return best;
        };
    };
    Define(db, QStringLiteral("greatest"), -1, extreme(true));
    Define(db, QStringLiteral("least"), -1, extreme(false));
    Define(db, QStringLiteral("mod"), 2, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty() || a[1].IsNullOrEmpty()) return Variant(Null);
        const double m = Num(a[0], "MOD"), n = Num(a[1], "MOD");
        // Oracle gives the dividend back for a zero divisor instead of failing. Otherwise the
        // result takes the dividend's sign: MOD(-7, 3) is -7 - 3 * (-2) = -1.
        if (n == 0) return Variant(m);
        return Variant(m - n * std::trunc(m / n));
    });
    Define(db, QStringLiteral("ceil"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(std::ceil(Num(a[0], "CEIL")));
    });
    Define(db, QStringLiteral("floor"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(std::floor(Num(a[0], "FLOOR")));
    });
    Define(db, QStringLiteral("sign"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const double x = Num(a[0], "SIGN");
        return Variant(x > 0 ? 1 : x < 0 ? -1 : 0);
    });
    Define(db, QStringLiteral("chr"), 1, [](sqlite3*, const std::vector<Variant>& a) {
        return a[0].IsNullOrEmpty() ? Variant(Null) : Variant(QString(QChar(a[0].ToInt())));
    });
    // XMLTYPE(text): the stored document as an XML value; here its text, once it parsed.
    Define(db, QStringLiteral("xmltype"), 1, [](sqlite3*, const std::vector<Variant>& a) -> Variant {
        if (a[0].IsNullOrEmpty()) return Variant(Null);
        const QString t = a[0].VarType() == varBlob ? QString::fromUtf8(a[0].ToBytes()) : Text(a[0]);
        // Parsed just for the error a malformed text raises; the tree is freed at once and the
        // text goes on as the value.
        LeXmlEmbutido(t);
        return Variant(t);
    });
    auto extrai = [](sqlite3*, const std::vector<Variant>& a) { return ExtraiValorXmlEmbutido(a); };
    Define(db, QStringLiteral("extractvalue"), 2, extrai);
    Define(db, QStringLiteral("extractvalue"), 3, extrai);
}

// Makes a routine callable from SQL under the name OracleDialect gives it, with exactly argCount
// arguments. It is not deterministic, as a routine may read or change tables and has to run at
// each call.
void RegisterRoutine(sqlite3* db, const QString& qualifiedName, int argCount, Routine routine)
{
    Define(db, OracleDialect::RoutineFunctionName(qualifiedName), argCount, std::move(routine), false);
}

// ---------------------------------------------------------------- table functions

namespace {

// What a table function needs, made by RegisterTableFunction and owned by SQLite's module entry,
// whose destructor deletes it. Virtual tables hold a borrowed pointer to it.
struct FuncaoTabela {
    QStringList colunas;
    int argumentos = 0;
    TableRoutine rotina;
};

// Derives from SQLite's own struct, so the pointer SQLite passes back can be cast to this type.
// funcao and db are borrowed.
struct TabelaVirtualFuncao : sqlite3_vtab {
    FuncaoTabela* funcao = nullptr;
    sqlite3* db = nullptr;
};

// Holds the complete result of one call of the routine; stepping through the rows just moves
// posicao.
struct CursorFuncaoTabela : sqlite3_vtab_cursor {
    std::vector<std::vector<Variant>> linhas;
    size_t posicao = 0;
};

int ConectaFuncaoTabela(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** saida, char**)
{
    auto* f = static_cast<FuncaoTabela*>(aux);
    QStringList colunas = f->colunas;
    // Arguments are hidden columns after the visible ones. SQLite turns f(x, y) in a FROM into
    // equality conditions on the hidden columns in order, which is how the values reach
    // PlanoFuncaoTabela and FiltraFuncaoTabela.
    for (int i = 0; i < f->argumentos; ++i) colunas << QStringLiteral("NF_ARG%1 HIDDEN").arg(i);
    const QByteArray ddl = (QStringLiteral("CREATE TABLE x(") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')')).toUtf8();
    const int rc = sqlite3_declare_vtab(db, ddl.constData());
    if (rc != SQLITE_OK) return rc;
    // The parentheses matter: they fill the SQLite part of the struct with zeros, so zErrMsg
    // starts null and FiltraFuncaoTabela can free it before setting a message.
    auto* t = new TabelaVirtualFuncao();
    t->funcao = f;
    t->db = db;
    *saida = t;
    return SQLITE_OK;
}

// Every argument the statement gives goes to the routine; a plan without all of them costs more.
int PlanoFuncaoTabela(sqlite3_vtab* tab, sqlite3_index_info* info)
{
    const FuncaoTabela& f = *static_cast<TabelaVirtualFuncao*>(tab)->funcao;
    // Hidden columns start right after the visible ones: with three visible columns, column 4 is
    // argument 1, counting from zero.
    const int primeira = static_cast<int>(f.colunas.size());
    std::vector<int> restricaoDoArgumento(static_cast<size_t>(f.argumentos), -1);
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        const int a = c.iColumn - primeira;
        // A condition counts only if it is an equality on an argument column and its value is
        // available in the plan being tried; in a join that depends on the order of the tables.
        if (a < 0 || a >= f.argumentos || !c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
        restricaoDoArgumento[static_cast<size_t>(a)] = i;
    }
    int mascara = 0, ordem = 0;
    for (int a = 0; a < f.argumentos; ++a) {
        const int i = restricaoDoArgumento[static_cast<size_t>(a)];
        if (i < 0) continue;
        // argvIndex counts from 1 and gives the place of the value in the argv of
        // FiltraFuncaoTabela. The values are numbered in the order of the arguments, which the
        // filter relies on when it reads the mask.
        info->aConstraintUsage[i].argvIndex = ++ordem;
        // Tells SQLite not to test the condition again. The rows normally hold no argument columns
        // and read as null there, so a second test would drop them.
        info->aConstraintUsage[i].omit = 1;
        mascara |= 1 << a;
    }
    // The mask says which arguments were given. If just the second of two is, the mask is 2, ordem
    // is 1, and the high cost steers SQLite to a plan that supplies both when there is one.
    info->idxNum = mascara;
    info->estimatedCost = ordem == f.argumentos ? 1.0 : 1e12;
    info->estimatedRows = 1;
    return SQLITE_OK;
}

// Starts a scan: puts the given values at their places, runs the routine and keeps its rows. In a
// join it runs again on the same cursor with new values, so the position has to go back to zero.
int FiltraFuncaoTabela(sqlite3_vtab_cursor* cur, int mascara, const char*, int argc, sqlite3_value** argv)
{
    auto* c = static_cast<CursorFuncaoTabela*>(cur);
    auto* t = static_cast<TabelaVirtualFuncao*>(cur->pVtab);
    std::vector<Variant> args(static_cast<size_t>(t->funcao->argumentos), Variant(Null));
    int k = 0;
    // argv holds only the arguments given, so k moves just where the mask has a bit: with mask 2,
    // argv[0] is the second argument and the first stays null.
    for (int a = 0; a < t->funcao->argumentos && k < argc; ++a)
        if (mascara & (1 << a)) args[static_cast<size_t>(a)] = FromSqlite(argv[k++]);
    try {
        c->linhas = t->funcao->rotina(t->db, args);
    } catch (const Exception& e) {
        // SQLite frees zErrMsg itself, so the text must come from sqlite3_mprintf, and a message
        // already there has to be released before it is replaced.
        sqlite3_free(t->zErrMsg);
        t->zErrMsg = sqlite3_mprintf("%s", e.Message().toUtf8().constData());
        return SQLITE_ERROR;
    }
    c->posicao = 0;
    return SQLITE_OK;
}

int ColunaFuncaoTabela(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int coluna)
{
    auto* c = static_cast<CursorFuncaoTabela*>(cur);
    const auto& linha = c->linhas[c->posicao];
    // A row shorter than the declared columns is allowed: what is missing, the hidden argument
    // columns included, reads as null.
    if (coluna >= 0 && static_cast<size_t>(coluna) < linha.size()) ToSqlite(ctx, linha[static_cast<size_t>(coluna)]);
    else sqlite3_result_null(ctx);
    return SQLITE_OK;
}

const sqlite3_module& ModuloFuncaoTabela()
{
    // Static because SQLite keeps the pointer to the module for as long as it is registered. One
    // module serves the different table functions; the auxiliary pointer given at registration
    // tells them apart.
    static const sqlite3_module m = [] {
        sqlite3_module x{};
        // With xConnect but no xCreate, the module can be used by its name straight in a FROM, and
        // CREATE VIRTUAL TABLE is not possible with it.
        x.xConnect = &ConectaFuncaoTabela;
        x.xBestIndex = &PlanoFuncaoTabela;
        x.xDisconnect = [](sqlite3_vtab* t) { delete static_cast<TabelaVirtualFuncao*>(t); return SQLITE_OK; };
        x.xOpen = [](sqlite3_vtab*, sqlite3_vtab_cursor** c) { *c = new CursorFuncaoTabela(); return SQLITE_OK; };
        x.xClose = [](sqlite3_vtab_cursor* c) { delete static_cast<CursorFuncaoTabela*>(c); return SQLITE_OK; };
        x.xFilter = &FiltraFuncaoTabela;
        x.xNext = [](sqlite3_vtab_cursor* c) { ++static_cast<CursorFuncaoTabela*>(c)->posicao; return SQLITE_OK; };
        // SQLite asks this after the filter and after each step, before it reads a column, which
        // keeps the index in ColunaFuncaoTabela within the rows. An empty result ends at once.
        x.xEof = [](sqlite3_vtab_cursor* c) {
            auto* k = static_cast<CursorFuncaoTabela*>(c);
            return k->posicao >= k->linhas.size() ? 1 : 0;
        };
        x.xColumn = &ColunaFuncaoTabela;
        x.xRowid = [](sqlite3_vtab_cursor* c, sqlite3_int64* r) {
            *r = static_cast<sqlite3_int64>(static_cast<CursorFuncaoTabela*>(c)->posicao);
            return SQLITE_OK;
        };
        return x;
    }();
    return m;
}

} // namespace

// The routine returns its rows in the order of columns, and argCount more columns are added for
// its arguments. The names in columns go into a CREATE TABLE text as they are, so they must be
// valid column definitions.
void RegisterTableFunction(sqlite3* db, const QString& qualifiedName, int argCount, const QStringList& columns, TableRoutine routine)
{
    // Handed over to SQLite, which calls the destructor when the module is dropped or the
    // connection closes, and also if this registration fails; the error path therefore must not
    // delete it.
    auto* f = new FuncaoTabela{columns, argCount, std::move(routine)};
    const QByteArray nome = OracleDialect::RoutineFunctionName(qualifiedName).toUtf8();
    const int rc = sqlite3_create_module_v2(db, nome.constData(), &ModuloFuncaoTabela(), f,
                                            [](void* p) { delete static_cast<FuncaoTabela*>(p); });
    if (rc != SQLITE_OK)
        throw EDatabaseError(QStringLiteral("Embedded database: cannot register the table function %1: %2")
                                 .arg(qualifiedName, QString::fromUtf8(sqlite3_errmsg(db))));
}

} // namespace EmbeddedSql
