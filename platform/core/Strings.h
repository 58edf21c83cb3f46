#pragma once
// Text routines of the run-time library. Positions are 1-based, as the callers count.
#include <QtCore/QString>

// Character by character, so the length never changes ("ß" stays "ß").
QString AnsiUpperCase(const QString& s);
QString AnsiLowerCase(const QString& s);
// Only 'a'..'z' / 'A'..'Z' change.
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);

// Remove every character up to and including the blank (control characters too).
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

// Copy(s, index, count): index from 1; out-of-range parts are clipped, never raise.
QString Copy(const QString& s, int index, int count);
// 1-based position of `sub` in `s` from `offset`, 0 when absent (also for an empty sub).
int Pos(const QString& sub, const QString& s, int offset = 1);
QString StringOfChar(QChar c, int count);
// 'text' with inner quotes doubled.
QString QuotedStr(const QString& s);
QString AnsiQuotedStr(const QString& s, QChar quote);
// Removes the quotes of a quoted text and undoubles inner quotes; other text unchanged.
QString AnsiDequotedStr(const QString& s, QChar quote);

enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = int;
// Replaced text is never scanned again; an empty `oldPattern` changes nothing.
QString StringReplace(const QString& s, const QString& oldPattern, const QString& newPattern, TReplaceFlags flags);

bool SameText(const QString& a, const QString& b);      // case-insensitive equality
int CompareText(const QString& a, const QString& b);    // case-insensitive order (<0, 0, >0)
int CompareStr(const QString& a, const QString& b);     // case-sensitive order
bool AnsiSameText(const QString& a, const QString& b);
int AnsiCompareText(const QString& a, const QString& b);
QString LeftStr(const QString& s, int count);
QString RightStr(const QString& s, int count);
