// Format(): the run-time's printf-like routine with the module's number settings.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace {

// Being noreturn, this and NoArgument let the code after a failed check rely on it having held.
[[noreturn]] void Invalid(const QString& format)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(format));
}

[[noreturn]] void NoArgument(const QString& format)
{
    throw EConvertError(QStringLiteral("No argument for format '%1'").arg(format));
}

// The numbers here and in IsFloatArg are positions among the alternatives of Variant's storage, so
// they must follow any reordering there. Alternative 3 passes both tests, which is why %f also
// takes an integer.
bool IsIntegerArg(const Variant& v) { return v.Raw().index() == 3; }
bool IsFloatArg(const Variant& v)
{
    const auto i = v.Raw().index();
    return i == 3 || i == 4 || i == 5 || i == 6;
}

} // namespace

QString Format(const QString& format, std::initializer_list<Variant> args)
{
    return Format(format, QList<Variant>(args.begin(), args.end()));
}

// Copies plain text and replaces each % specifier. argIndex is a running cursor that an explicit
// index moves for good: "%1:s %s" takes arguments 1 and 2, counted from 0.
QString Format(const QString& format, const QList<Variant>& args)
{
    QString out;
    out.reserve(format.size() + 16);
    int argIndex = 0;
    const int n = format.size();
    auto nextArg = [&]() -> const Variant& {
        if (argIndex >= args.size()) NoArgument(format);
        return args[argIndex++];
    };
    // Leaves value alone when no number is there, so the caller's -1 goes on meaning absent. A '*'
    // uses up an argument at once: "%*.*f" takes width, precision and then the number, in that
    // order.
    auto readNumber = [&](int& i, int& value) -> bool {
        if (i < n && format[i] == QLatin1Char('*')) {
            const Variant& a = nextArg();
            if (!IsIntegerArg(a)) Invalid(format);
            value = a.ToInt();
            ++i;
            return true;
        }
        if (i >= n || !format[i].isDigit()) return false;
        value = 0;
        while (i < n && format[i].isDigit()) value = value * 10 + (format[i++].unicode() - '0');
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        ++i;
        if (i >= n) Invalid(format);
        if (format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // [index ":"] ["-"] [width] ["." prec] type
        int number = -1;
        bool left = false;
        int width = -1, prec = -1;
        // Whether the first number is an index or a width is known only once a ':' does or does
        // not follow: "%2:d" against "%2d".
        if (readNumber(i, number)) {
            if (i < n && format[i] == QLatin1Char(':')) {
                argIndex = number;
                ++i;
                if (i < n && format[i] == QLatin1Char('-')) { left = true; ++i; }
                readNumber(i, width);
            } else {
                width = number;
            }
        } else {
            if (i < n && format[i] == QLatin1Char(':')) {
                // A colon with no number before it means argument 0.
                argIndex = 0;
                ++i;
            }
            if (i < n && format[i] == QLatin1Char('-')) { left = true; ++i; }
            readNumber(i, width);
        }
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            // A point without digits counts as precision 0, so "%.f" shows no decimals.
            if (!readNumber(i, prec)) prec = 0;
        }
        if (i >= n) Invalid(format);
        const QChar type = format[i].toLower();
        const Variant& a = nextArg();
        QString text;
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            if (!IsIntegerArg(a)) Invalid(format);
            int64_t v = a.ToInt64();
            // Keeps the low 32 bits: -1 becomes 4294967295, and v can no longer be negative.
            if (type == QLatin1Char('u')) v = static_cast<int64_t>(static_cast<uint32_t>(v));
            // The magnitude is computed unsigned because the lowest 64-bit value has no positive
            // counterpart in int64_t.
            QString digits = QString::number(static_cast<qulonglong>(v < 0 ? 0ULL - static_cast<uint64_t>(v) : static_cast<uint64_t>(v)));
            // Pads before the sign is added, so the sign does not count: "%.5d" with -42 gives
            // "-00042".
            if (prec > 0 && digits.size() < prec) digits.prepend(QString(prec - digits.size(), QLatin1Char('0')));
            text = v < 0 ? QLatin1Char('-') + digits : digits;
            break;
        }
        case 'x': {
            if (!IsIntegerArg(a)) Invalid(format);
            text = IntToHex(a.ToInt64(), prec > 0 ? prec : 0);
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!IsFloatArg(a)) Invalid(format);
            const double v = a.ToDouble();
            const FormatSettings& fs = DefaultFormatSettings();
            switch (type.unicode()) {
            // For e and g the precision is the number of significant digits, at least 1. For f, n
            // and m it is the number of decimals, on top of a fixed 15 significant digits.
            case 'e': text = FloatToStrF(v, ffExponent, prec < 0 ? 15 : std::max(prec, 1), 3); break;
            case 'f': text = FloatToStrF(v, ffFixed, 15, prec < 0 ? 2 : prec); break;
            case 'g': text = FloatToStrF(v, ffGeneral, prec < 0 ? 15 : std::max(prec, 1), 3); break;
            case 'n': text = FloatToStrF(v, ffNumber, 15, prec < 0 ? 2 : prec); break;
            default: text = FloatToStrF(v, ffCurrency, 15, prec < 0 ? fs.CurrencyDecimals : prec); break;
            }
            break;
        }
        case 's': {
            text = a.ToString();
            // For text the precision is a maximum length: "%.3s" with "abcdef" gives "abc".
            if (prec >= 0 && text.size() > prec) text.truncate(prec);
            break;
        }
        default: Invalid(format);
        }
        // width only pads and never cuts; the text goes to the right unless "-" was given.
        if (width > text.size()) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}
