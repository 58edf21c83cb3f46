#pragma once
// Single-byte text: the Windows-1252 code page the module's files and printers use.
#include <QtCore/QByteArray>
#include <QtCore/QString>

struct Cp1252 {
    // Characters outside the code page become '?' (one per character, also outside the BMP).
    static QByteArray Encode(const QString& text);
    static QString Decode(const QByteArray& bytes);
    // '?' for a character outside the code page.
    static char EncodeChar(char32_t c);
    static QChar DecodeChar(unsigned char b);
    // True when the character has a byte of its own.
    static bool CanEncode(char32_t c);
};

// The multilingual DOS code page that dot-matrix printers carry in ROM when they lack
// the Windows one: letters of Portuguese all present, at other byte values.
struct Pc850 {
    // -1 for a character outside the code page.
    static int EncodeChar(char32_t c);
    static QChar DecodeChar(unsigned char b);
    static bool CanEncode(char32_t c) { return EncodeChar(c) >= 0; }
};

enum class TextEncoding { Cp1252, Utf8, Latin1 };
QByteArray EncodeText(const QString& text, TextEncoding encoding);
QString DecodeText(const QByteArray& bytes, TextEncoding encoding);
