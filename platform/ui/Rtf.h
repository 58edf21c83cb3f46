#pragma once
// The rich text of the logs the screens keep (a check's result table, a process log
// stored in a CLOB): lines of runs, each run with a colour and a bold flag. RtfWrite
// gives the text the rich-edit control of the original saved (font and colour
// tables, \cf, \b, \par, CP1252 bytes as \'hh and other characters as \uN); RtfRead
// reads that text back, and skips every group and control word it does not know.
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <vector>

struct TRtfRun {
    QString Text;
    TColor Color = clBlack;
    bool Bold = false;
    bool operator==(const TRtfRun&) const = default;
};

using TRtfLine = std::vector<TRtfRun>;
using TRtfText = std::vector<TRtfLine>;

struct TRtfFormat {
    QString FontName = QStringLiteral("Lucida Console");
    int FontSizePt = 9;
};

// One paragraph per line; a run of the default colour (clBlack) uses \cf0.
QString RtfWrite(const TRtfText& text, const TRtfFormat& format = {});
// Raises EConvertError when the text is not RTF (no "{\rtf" at its start) or its
// groups do not close. A text ending without \par gives its last line all the same.
TRtfText RtfRead(const QString& rtf);
// The lines' characters, one line per entry.
QStringList RtfPlainLines(const TRtfText& text);
