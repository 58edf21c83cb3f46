// The client-side filter: a small expression language over the fields of a record.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSetPrivate.h"

namespace {

// One lexical unit of the filter text. A default-made token is End, which is also what the lexer
// hands out once the text is used up, so the parser needs no separate end test.
struct Token {
    enum Kind { End, Ident, String, Number, Op, LParen, RParen } kind = End;
    QString text;
};

// Cuts the filter text into tokens on demand. It keeps its own copy of the text and a single
// position, i_, which moves only forward, so a token cannot be pushed back and the parser works
// with one token of lookahead.
class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}
    Token Next()
    {
        while (i_ < s_.size() && s_.at(i_).isSpace())
            ++i_;
        Token t;
        // i_ stays put here, so further calls past the end keep answering End.
        if (i_ >= s_.size())
            return t;
        const QChar c = s_.at(i_);
        if (c == QLatin1Char('\'')) {
            QString out;
            ++i_;
            for (;;) {
                if (i_ >= s_.size())
                    throw EDatabaseError(QStringLiteral("Filter: unterminated string in: %1").arg(s_));
                if (s_.at(i_) == QLatin1Char('\'')) {
                    // A doubled quote inside a string stands for one quote and does not end it:
                    // 'O''Neil' gives O'Neil. The token text carries the content without the outer
                    // quotes.
                    if (i_ + 1 < s_.size() && s_.at(i_ + 1) == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                out += s_.at(i_++);
            }
            t.kind = Token::String;
            t.text = out;
            return t;
        }
        // Brackets or double quotes let a field name hold spaces. For [Data Nasc] at i_ = 0 the
        // closing bracket is at j = 10, so mid(1, 9) takes the nine characters between. The name
        // runs to the first closing character; there is no escape for it.
        if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            const int j = s_.indexOf(close, i_ + 1);
            if (j < 0)
                throw EDatabaseError(QStringLiteral("Filter: unterminated name in: %1").arg(s_));
            t.kind = Token::Ident;
            t.text = s_.mid(i_ + 1, j - i_ - 1);
            i_ = j + 1;
            return t;
        }
        // A minus belongs to the number only when a digit follows directly. The language has no
        // arithmetic, so a minus anywhere else ends in the "unexpected" error below.
        if (c.isDigit() || (c == QLatin1Char('-') && i_ + 1 < s_.size() && s_.at(i_ + 1).isDigit())) {
            int j = i_ + 1;
            // The scan accepts any mix of digits, points and commas; whether they form a number is
            // decided in Operand, so 1.2.3 arrives there as one token and is refused.
            while (j < s_.size() && (s_.at(j).isDigit() || s_.at(j) == QLatin1Char('.') || s_.at(j) == QLatin1Char(',')))
                ++j;
            t.kind = Token::Number;
            t.text = s_.mid(i_, j - i_);
            i_ = j;
            return t;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i_ + 1;
            // The point is part of a name, so a qualified name such as T.CODE is looked up whole.
            while (j < s_.size() && (s_.at(j).isLetterOrNumber() || s_.at(j) == QLatin1Char('_') || s_.at(j) == QLatin1Char('$') || s_.at(j) == QLatin1Char('#') || s_.at(j) == QLatin1Char('.')))
                ++j;
            t.kind = Token::Ident;
            t.text = s_.mid(i_, j - i_);
            i_ = j;
            return t;
        }
        if (c == QLatin1Char('(')) { ++i_; t.kind = Token::LParen; return t; }
        if (c == QLatin1Char(')')) { ++i_; t.kind = Token::RParen; return t; }
        // Two-character operators must stand before their one-character beginnings. With "<"
        // first, "<=" would be cut into "<" and "=", and the parser would then meet an operator
        // where it expects an operand.
        static const char* const ops[] = {"<>", "<=", ">=", "!=", "=", "<", ">"};
        for (const char* op : ops) {
            const QLatin1String o(op);
            if (QStringView(s_).mid(i_).startsWith(o)) {
                i_ += o.size();
                t.kind = Token::Op;
                t.text = o;
                return t;
            }
        }
        throw EDatabaseError(QStringLiteral("Filter: unexpected '%1' in: %2").arg(c).arg(s_));
    }

private:
    QString s_;
    int i_ = 0;
};

// Both switches act only where Compare compares texts: one ignores case, the other lets a trailing
// * match by beginning.
struct Options {
    bool caseInsensitive;
    bool partial;
};

class Literal : public TFilterExpr {
public:
    explicit Literal(Variant v) : v_(std::move(v)) {}
    Variant Eval(const TDataSet&, const TValues&) const override { return v_; }
    Variant v_;
};

// Reads a value straight from the record by its slot, without going through the field object, so
// any record's values can be tested, not just the current one's. A slot outside the record,
// including the -1 of an unbound field, reads as Null.
class FieldRef : public TFilterExpr {
public:
    explicit FieldRef(int slot) : slot_(slot) {}
    Variant Eval(const TDataSet&, const TValues& rec) const override
    {
        return slot_ >= 0 && slot_ < static_cast<int>(rec.size()) ? rec[slot_] : Variant(Null);
    }
    int slot_;
};

// AND or OR over two owned subexpressions. Logic is two-valued: a side that is null counts as
// false. The C++ operators stop early, so the right side is not evaluated, and cannot raise a
// conversion error, once the left side has decided the result.
class Logical : public TFilterExpr {
public:
    Logical(bool isAnd, std::unique_ptr<TFilterExpr> a, std::unique_ptr<TFilterExpr> b) : and_(isAnd), a_(std::move(a)), b_(std::move(b)) {}
    Variant Eval(const TDataSet& ds, const TValues& rec) const override
    {
        auto truth = [&](const TFilterExpr& e) {
            const Variant v = e.Eval(ds, rec);
            return !v.IsNullOrEmpty() && v.ToBool();
        };
        if (and_)
            return Variant(truth(*a_) && truth(*b_));
        return Variant(truth(*a_) || truth(*b_));
    }
    bool and_;
    std::unique_ptr<TFilterExpr> a_, b_;
};

class Not : public TFilterExpr {
public:
    explicit Not(std::unique_ptr<TFilterExpr> a) : a_(std::move(a)) {}
    Variant Eval(const TDataSet& ds, const TValues& rec) const override
    {
        const Variant v = a_->Eval(ds, rec);
        // A null operand counts as false, so NOT over it gives true, unlike the three-valued logic
        // of SQL.
        return Variant(!(!v.IsNullOrEmpty() && v.ToBool()));
    }
    std::unique_ptr<TFilterExpr> a_;
};

class IsNull : public TFilterExpr {
public:
    IsNull(std::unique_ptr<TFilterExpr> a, bool negate) : a_(std::move(a)), negate_(negate) {}
    Variant Eval(const TDataSet& ds, const TValues& rec) const override
    {
        const Variant v = a_->Eval(ds, rec);
        // An empty text counts as null too, so a text column holding '' satisfies IS NULL.
        bool isNull = v.IsNullOrEmpty() || (v.IsString() && v.ToString().isEmpty());
        return Variant(negate_ ? !isNull : isNull);
    }
    std::unique_ptr<TFilterExpr> a_;
    bool negate_;
};

// Booleans count as numbers, which lets FLAG = TRUE match a column that keeps 1. Dates are left
// out because Compare treats them apart when the other side is a text.
bool IsNumber(const Variant& v)
{
    const auto& r = v.Raw();
    return std::holds_alternative<int64_t>(r) || std::holds_alternative<double>(r) || std::holds_alternative<Currency>(r) || std::holds_alternative<bool>(r);
}

double NumberOf(const Variant& v)
{
    const auto& r = v.Raw();
    if (std::holds_alternative<bool>(r))
        return std::get<bool>(r) ? 1 : 0;
    if (std::holds_alternative<TDateTime>(r))
        return std::get<TDateTime>(r).Days();
    return v.ToDouble();
}

// Compares two operands by the kinds of their values, found anew for every record. Except for
// nulls and the cases that return early, each branch reduces the pair to c = -1, 0 or 1, and the
// operator is applied to c at the end.
class Compare : public TFilterExpr {
public:
    Compare(QString op, std::unique_ptr<TFilterExpr> a, std::unique_ptr<TFilterExpr> b, Options o)
        : op_(std::move(op)), a_(std::move(a)), b_(std::move(b)), o_(o) {}
    Variant Eval(const TDataSet& ds, const TValues& rec) const override
    {
        const Variant x = a_->Eval(ds, rec);
        const Variant y = b_->Eval(ds, rec);
        if (x.IsNullOrEmpty() || y.IsNullOrEmpty()) {
            // "FIELD = NULL" / "FIELD <> NULL" read as IS [NOT] NULL.
            if (op_ == QLatin1String("="))
                return Variant(x.IsNullOrEmpty() && y.IsNullOrEmpty());
            if (op_ == QLatin1String("<>") || op_ == QLatin1String("!="))
                return Variant(x.IsNullOrEmpty() != y.IsNullOrEmpty());
            // An ordering against null is never true, so AGE < 10 leaves out rows without an age.
            return Variant(false);
        }
        int c = 0;
        const bool xDate = std::holds_alternative<TDateTime>(x.Raw());
        const bool yDate = std::holds_alternative<TDateTime>(y.Raw());
        // Dates take part as their day count, so date against date and date against number are
        // both plain comparisons of doubles.
        if ((IsNumber(x) || xDate) && (IsNumber(y) || yDate)) {
            const double a = NumberOf(x), b = NumberOf(y);
            c = a < b ? -1 : (a > b ? 1 : 0);
        } else if ((xDate && y.IsString()) || (yDate && x.IsString())) {
            const double a = xDate ? NumberOf(x) : StrToDateTime(x.ToString()).Days();
            const double b = yDate ? NumberOf(y) : StrToDateTime(y.ToString()).Days();
            c = a < b ? -1 : (a > b ? 1 : 0);
        } else if (IsNumber(x) && y.IsString()) {
            double b = 0;
            // A text that is no number gives false whatever the operator is, rather than an error
            // that would stop the filtering.
            if (!TryStrToFloat(y.ToString(), b))
                return Variant(false);
            const double a = NumberOf(x);
            c = a < b ? -1 : (a > b ? 1 : 0);
        } else {
            const QString a = x.ToString();
            QString b = y.ToString();
            const Qt::CaseSensitivity cs = o_.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
            // With partial on, NAME = 'Ab*' drops the star and tests the beginning, so Abel
            // matches and Baba does not. A lone '*' leaves an empty beginning, which every
            // non-null text has. With partial off the star is an ordinary character.
            if (o_.partial && b.endsWith(QLatin1Char('*')) && (op_ == QLatin1String("=") || op_ == QLatin1String("<>"))) {
                b.chop(1);
                const bool m = a.startsWith(b, cs);
                return Variant(op_ == QLatin1String("=") ? m : !m);
            }
            c = a.compare(b, cs);
            c = c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (op_ == QLatin1String("=")) return Variant(c == 0);
        if (op_ == QLatin1String("<>") || op_ == QLatin1String("!=")) return Variant(c != 0);
        if (op_ == QLatin1String("<")) return Variant(c < 0);
        if (op_ == QLatin1String("<=")) return Variant(c <= 0);
        if (op_ == QLatin1String(">")) return Variant(c > 0);
        // Reached by ">=" alone, since op_ comes from the lexer's table. An operator added to that
        // table needs its own line above, or it would act as ">=".
        return Variant(c >= 0);
    }
    QString op_;
    std::unique_ptr<TFilterExpr> a_, b_;
    Options o_;
};

// Recursive descent with one method per precedence level, loosest first: Or, And, NotExpr, Cmp,
// Operand. tok_ is the token not yet consumed; the constructor loads the first one, and each
// method leaves tok_ on the token after its part.
class Parser {
public:
    Parser(const TDataSet& ds, const QString& text, Options o) : ds_(ds), lex_(text), text_(text), o_(o) { tok_ = lex_.Next(); }

    std::unique_ptr<TFilterExpr> Parse()
    {
        auto e = Or();
        // Leftover tokens are an error. This also refuses chains such as A = B = C, because Cmp
        // takes a single operator.
        if (tok_.kind != Token::End)
            Fail();
        return e;
    }

private:
    bool Keyword(const char* kw) const
    {
        return tok_.kind == Token::Ident && tok_.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }
    void Advance() { tok_ = lex_.Next(); }
    [[noreturn]] void Fail() const { throw EDatabaseError(QStringLiteral("Filter expression incorrectly formed: %1").arg(text_)); }

    std::unique_ptr<TFilterExpr> Or()
    {
        auto a = And();
        // The loop groups to the left, and And binds tighter: A OR B AND C becomes A OR (B AND C).
        while (Keyword("OR")) {
            Advance();
            a = std::make_unique<Logical>(false, std::move(a), And());
        }
        return a;
    }
    std::unique_ptr<TFilterExpr> And()
    {
        auto a = NotExpr();
        while (Keyword("AND")) {
            Advance();
            a = std::make_unique<Logical>(true, std::move(a), NotExpr());
        }
        return a;
    }
    std::unique_ptr<TFilterExpr> NotExpr()
    {
        if (Keyword("NOT")) {
            Advance();
            // NOT calls itself, so NOT NOT works, and it covers a whole comparison: NOT A = 1
            // means NOT (A = 1).
            return std::make_unique<Not>(NotExpr());
        }
        return Cmp();
    }
    std::unique_ptr<TFilterExpr> Cmp()
    {
        auto a = Operand();
        if (Keyword("IS")) {
            Advance();
            bool negate = false;
            if (Keyword("NOT")) {
                negate = true;
                Advance();
            }
            if (!Keyword("NULL"))
                Fail();
            Advance();
            return std::make_unique<IsNull>(std::move(a), negate);
        }
        if (tok_.kind == Token::Op) {
            const QString op = tok_.text;
            Advance();
            return std::make_unique<Compare>(op, std::move(a), Operand(), o_);
        }
        // An operand may stand alone, such as a Boolean field; the result is then its raw value,
        // not necessarily a Boolean.
        return a;
    }
    std::unique_ptr<TFilterExpr> Operand()
    {
        switch (tok_.kind) {
        case Token::LParen: {
            Advance();
            // Starting again at the loosest level allows any expression in parentheses, which may
            // itself be compared, as in (A = 1) = TRUE.
            auto e = Or();
            if (tok_.kind != Token::RParen)
                Fail();
            Advance();
            return e;
        }
        case Token::String: {
            auto e = std::make_unique<Literal>(Variant(tok_.text));
            Advance();
            return e;
        }
        case Token::Number: {
            QString t = tok_.text;
            Advance();
            bool ok = false;
            // A decimal comma is turned into a point, so 1,5 is read as 1.5. There are no
            // thousands separators: 1.000,5 becomes 1.000.5 and fails.
            const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                Fail();
            return std::make_unique<Literal>(Variant(v));
        }
        case Token::Ident: {
            if (Keyword("NULL")) {
                Advance();
                return std::make_unique<Literal>(Variant(Null));
            }
            if (Keyword("TRUE") || Keyword("FALSE")) {
                const bool b = Keyword("TRUE");
                Advance();
                return std::make_unique<Literal>(Variant(b));
            }
            // The name is resolved once, at compile time, and before Advance replaces the token
            // that holds it.
            TField& f = ds_.FieldByName(tok_.text);
            Advance();
            return std::make_unique<FieldRef>(SlotOf(f));
        }
        default:
            Fail();
        }
    }
    int SlotOf(const TField& f) const;

    const TDataSet& ds_;
    Lexer lex_;
    QString text_;
    Options o_;
    Token tok_;
};

} // namespace

// Only the slot number goes into the tree, so an expression has to be compiled again when the
// dataset's fields are bound to other slots.
int Parser::SlotOf(const TField& f) const { return f.ValueSlot(); }

// The returned tree owns all its nodes and refers neither to the parser nor to the text. Malformed
// text raises EDatabaseError, and so does an empty one, since an operand is required.
std::unique_ptr<TFilterExpr> TFilterExpr::Compile(const TDataSet& ds, const QString& text, bool caseInsensitive, bool partial)
{
    Parser p(ds, text, Options{caseInsensitive, partial});
    return p.Parse();
}
