#include "platform/core/Codec.h"
#include <cstddef>
#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#endif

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

namespace {
// A text of many megabytes (a bank's return file of 100,000 lines is 80 MB of UTF-16) is
// laid in huge pages where the system grants them: faulting its 4 KB pages in one by one
// cost more than the widening itself. The pages within the text that start and end on
// a 2 MB boundary are asked for.
constexpr std::size_t kPaginaGrande = std::size_t(2) << 20;
constexpr qsizetype kTextoGrande = qsizetype(4) << 20;

void PedirPaginasGrandes([[maybe_unused]] void* inicio, [[maybe_unused]] std::size_t tamanho)
{
#if defined(__linux__)
    const auto a = (reinterpret_cast<std::uintptr_t>(inicio) + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const auto z = (reinterpret_cast<std::uintptr_t>(inicio) + tamanho) & ~(kPaginaGrande - 1);
    if (z > a) madvise(reinterpret_cast<void*>(a), z - a, MADV_HUGEPAGE);
#endif
}

// Every byte but 0x80..0x9F is the Latin-1 character of its number: the bulk is widened
// as Latin-1 (Qt's widening for a short text, a plain loop the compiler widens for a
// long one, written into pages asked for first).
QString LatinoUm(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    if (n < kTextoGrande) return QString::fromLatin1(bytes);
    QString out(n, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    PedirPaginasGrandes(p, std::size_t(n) * sizeof(char16_t));
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < n; ++i) p[i] = b[i];
    return out;
}
}

QString Cp1252::Decode(const QByteArray& bytes)
{
    // Only the bytes 0x80..0x9F are mapped after the widening.
    QString out = LatinoUm(bytes);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    unsigned char alto = 0; // a plain pass the compiler widens: most texts have none
    for (qsizetype i = 0; i < n; ++i) alto |= static_cast<unsigned char>((b[i] & 0xE0) == 0x80);
    if (!alto) return out;
    QChar* p = out.data();
    for (qsizetype i = 0; i < n; ++i)
        if ((b[i] & 0xE0) == 0x80) p[i] = QChar(kHigh[b[i] - 0x80]);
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

namespace {
// 0x80..0xFF of code page 850.
const char16_t kPc850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};
}

int Pc850::EncodeChar(char32_t c)
{
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0; i < 128; ++i)
        if (kPc850High[i] == c) return 0x80 + i;
    return -1;
}

QChar Pc850::DecodeChar(unsigned char b) { return b < 0x80 ? QChar(char16_t(b)) : QChar(kPc850High[b - 0x80]); }
