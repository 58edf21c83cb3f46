#pragma once
// Number and date formatting and parsing with the Brazilian settings the module
// runs under: comma decimal separator, point thousands, "dd/mm/yyyy" short dates.
#include "platform/core/DateTime.h"
#include <QtCore/QString>

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
};
// The process-wide settings (the original's global format variables).
FormatSettings& DefaultFormatSettings();

// Shortest form with up to 15 significant digits ("1,5", "0,1", "1E20").
QString FloatToStr(double v);
// Raises EConvertError: "'abc' is not a valid floating point value".
double StrToFloat(const QString& s);
bool TryStrToFloat(const QString& s, double& out);
// Raises EConvertError: "'abc' is not a valid integer value".
int StrToInt(const QString& s);
int64_t StrToInt64(const QString& s);
int StrToIntDef(const QString& s, int def);
bool TryStrToInt(const QString& s, int& out);

QString DateToStr(TDateTime d);      // "dd/mm/yyyy"
QString TimeToStr(TDateTime d);      // "hh:nn:ss"
QString DateTimeToStr(TDateTime d);  // no time part at midnight
// Raises EConvertError: "'x' is not a valid date" / "... valid date and time".
TDateTime StrToDate(const QString& s);
TDateTime StrToDateTime(const QString& s);
bool TryStrToDate(const QString& s, TDateTime& out);
bool TryStrToDateTime(const QString& s, TDateTime& out);
