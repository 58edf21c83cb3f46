#include "platform/core/Codec.h"

namespace {
// 0x80..0x9F. The five bytes without a character (81, 8D, 8F, 90, 9D) map to the C1
// control of the same number, as Windows does, so every byte survives a round trip.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int EncodeOrMinus(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return 0x80 + i;
    return -1;
}
}

bool Cp1252::CanEncode(char32_t c) { return EncodeOrMinus(c) >= 0; }

char Cp1252::EncodeChar(char32_t c)
{
    const int b = EncodeOrMinus(c);
    return b < 0 ? '?' : static_cast<char>(b);
}

QChar Cp1252::DecodeChar(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(static_cast<char16_t>(b));
}

QByteArray Cp1252::Encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(EncodeChar(c.unicode()));
    }
    return out;
}

QString Cp1252::Decode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = DecodeChar(static_cast<unsigned char>(bytes[i]));
    return out;
}

QByteArray EncodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Latin1: return text.toLatin1();
    case TextEncoding::Cp1252: break;
    }
    return Cp1252::Encode(text);
}

QString DecodeText(const QByteArray& bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QString::fromUtf8(bytes);
    case TextEncoding::Latin1: return QString::fromLatin1(bytes);
    case TextEncoding::Cp1252: break;
    }
    return Cp1252::Decode(bytes);
}
