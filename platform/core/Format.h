#pragma once
// Number and date formatting and parsing with the Brazilian settings the module
// runs under: comma decimal separator, point thousands, "dd/mm/yyyy" short dates.
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <initializer_list>

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    QString CurrencyString = QStringLiteral("R$");
    // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int CurrencyFormat = 2;
    // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-",
    // 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)", 15 "(1 $)"
    int NegCurrFormat = 9;
    int CurrencyDecimals = 2;
    QStringList ShortMonthNames = {QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"),
                                   QStringLiteral("abr"), QStringLiteral("mai"), QStringLiteral("jun"),
                                   QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("set"),
                                   QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")};
    QStringList LongMonthNames = {QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
                                  QStringLiteral("abril"), QStringLiteral("maio"), QStringLiteral("junho"),
                                  QStringLiteral("julho"), QStringLiteral("agosto"), QStringLiteral("setembro"),
                                  QStringLiteral("outubro"), QStringLiteral("novembro"), QStringLiteral("dezembro")};
    // Sunday first, as DayOfWeek counts.
    QStringList ShortDayNames = {QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"),
                                 QStringLiteral("qua"), QStringLiteral("qui"), QStringLiteral("sex"),
                                 QStringLiteral("sáb")};
    QStringList LongDayNames = {QStringLiteral("domingo"), QStringLiteral("segunda-feira"),
                                QStringLiteral("terça-feira"), QStringLiteral("quarta-feira"),
                                QStringLiteral("quinta-feira"), QStringLiteral("sexta-feira"),
                                QStringLiteral("sábado")};
    // Two-digit years fall in the 100 years that start this many years before now.
    int TwoDigitYearCenturyWindow = 50;
};
// The process-wide settings (the original's global format variables).
FormatSettings& DefaultFormatSettings();

// ---- numbers to text ---------------------------------------------------------------

// Shortest form with up to 15 significant digits ("1,5", "0,1", "1E20", "1E-6").
QString FloatToStr(double v);

// Mask formatting: up to three sections "positive;negative;zero"; '0' a digit that is
// always shown, '#' a digit shown when significant, '.' the decimal point (printed as
// the decimal separator), ',' anywhere turns on thousands separators, "E+00"/"E-00"
// scientific, '...' and "..." literal text, every other character (also '%') literal.
// Rounds half away from zero. FormatFloat("#,##0.00", 1234.5) = "1.234,50".
QString FormatFloat(const QString& mask, double value);
QString FormatFloat(const QString& mask, double value, const FormatSettings& fs);
QString FormatCurr(const QString& mask, Currency value);
QString FormatCurr(const QString& mask, Currency value, const FormatSettings& fs);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const FormatSettings& fs);
QString CurrToStr(Currency value);
QString CurrToStrF(Currency value, TFloatFormat format, int digits);

QString IntToStr(int64_t value);
// Upper-case hexadecimal, at least `digits` places: IntToHex(255, 4) = "00FF".
QString IntToHex(int64_t value, int digits);

// The run-time's Format subset: %s %d %u %x %f %e %g %n %m with index ("%0:s"), '-' (left
// justify), width and precision (also '*'), "%%". Raises EConvertError
// "Format '%s' invalid or incompatible with argument" on a bad specifier or argument
// kind and "No argument for format '%s'" when arguments run out.
QString Format(const QString& format, std::initializer_list<Variant> args);
QString Format(const QString& format, const QList<Variant>& args);

// ---- dates to text -----------------------------------------------------------------

// d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt c
// am/pm a/p ampm, '/' and ':' as the date and time separators, quoted literals.
// "m"/"mm" right after an hour means minutes. Names are Portuguese.
QString FormatDateTime(const QString& format, TDateTime dt);
QString FormatDateTime(const QString& format, TDateTime dt, const FormatSettings& fs);

QString DateToStr(TDateTime d);      // "dd/mm/yyyy"
QString TimeToStr(TDateTime d);      // "hh:nn:ss"
QString DateTimeToStr(TDateTime d);  // no time part at midnight

// ---- text to numbers and dates -----------------------------------------------------

// Raises EConvertError: "'abc' is not a valid floating point value".
double StrToFloat(const QString& s);
bool TryStrToFloat(const QString& s, double& out);
double StrToFloatDef(const QString& s, double def);
Currency StrToCurr(const QString& s);
// Raises EConvertError: "'abc' is not a valid integer value". Accepts leading blanks,
// a sign, and "$FF" / "0xFF" hexadecimal.
int StrToInt(const QString& s);
int64_t StrToInt64(const QString& s);
int StrToIntDef(const QString& s, int def);
int64_t StrToInt64Def(const QString& s, int64_t def);
bool TryStrToInt(const QString& s, int& out);
bool TryStrToInt64(const QString& s, int64_t& out);

// Raises EConvertError with the run-time's Portuguese texts: "'x' não é uma data válida" /
// "'x' não é uma data e hora válida" / "'x' não é uma hora válida". "d/m" takes the current year (from the clock).
TDateTime StrToDate(const QString& s);
TDateTime StrToDateTime(const QString& s);
TDateTime StrToTime(const QString& s);
TDateTime StrToDateDef(const QString& s, TDateTime def);
bool TryStrToDate(const QString& s, TDateTime& out);
bool TryStrToDateTime(const QString& s, TDateTime& out);
bool TryStrToTime(const QString& s, TDateTime& out);

// ---- edit masks --------------------------------------------------------------------

// Applies an edit mask "mask;save-literals;blank" to a value. With save-literals "0"
// the value holds only the typed characters and the mask's literals are inserted;
// a leading '!' aligns a short value to the right (blanks in front).
// FormatMaskText("99.999.999/9999-99;0;_", "12345678000190") = "12.345.678/0001-90".
QString FormatMaskText(const QString& editMask, const QString& value);
