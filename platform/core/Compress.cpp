/*
 * Packs and unpacks gzip data with zlib and converts bytes to and from Base64 text. The combined
 * path runs in one direction: Base64 text is stripped of blanks and decoded, the bytes are
 * inflated under an output limit, and the result is read as UTF-8. The functions share no state,
 * and failures are raised as exceptions, ECompressionError for gzip and EConvertError for Base64.
 */
#include "platform/core/Compress.h"

#include <zlib.h>

QByteArray DecompressGzip(const QByteArray& gzip, qint64 maxOutput)
{
    // 18 bytes is the smallest possible member: a 10-byte header plus 8 bytes of checksum and
    // length.
    if (gzip.size() < 18 || static_cast<unsigned char>(gzip[0]) != 0x1f || static_cast<unsigned char>(gzip[1]) != 0x8b)
        throw ECompressionError(QStringLiteral("Os dados não estão no formato gzip."));
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip wrapper and verify its checksum.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK)
        throw ECompressionError(QStringLiteral("Não foi possível iniciar a descompactação."));
    QByteArray out;
    char buf[64 * 1024];
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
    zs.avail_in = static_cast<uInt>(gzip.size());
    int rc = Z_OK;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, static_cast<qsizetype>(sizeof buf - zs.avail_out));
        // Checked after each block, so out passes the limit by at most one 64 KiB buffer before
        // the error. The size counts all members together.
        if (out.size() > maxOutput) {
            inflateEnd(&zs);
            throw ECompressionError(QStringLiteral("Os dados descompactados passam do limite de %1 bytes.").arg(maxOutput));
        }
        if (rc == Z_STREAM_END) {
            // The stream is complete only when a member's end is also the end of the input.
            if (zs.avail_in == 0) break;
            // Another gzip member follows.
            if (inflateReset(&zs) != Z_OK) break;
            continue;
        }
        if (zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;  // input ended inside the stream
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        throw ECompressionError(rc == Z_BUF_ERROR ? QStringLiteral("Os dados gzip estão incompletos.")
                                                  : QStringLiteral("Os dados gzip estão corrompidos (%1).").arg(QString::fromLatin1(zs.msg ? zs.msg : "erro")));
    return out;
}

QByteArray CompressGzip(const QByteArray& data, int level)
{
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ECompressionError(QStringLiteral("Não foi possível iniciar a compactação."));
    QByteArray out;
    // Room for the worst case lets the single Z_FINISH call below complete; anything but
    // Z_STREAM_END is a failure.
    out.resize(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(data.size()))) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const qsizetype written = static_cast<qsizetype>(zs.total_out);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw ECompressionError(QStringLiteral("Falha ao compactar os dados."));
    out.truncate(written);
    return out;
}

QString EncodeBase64(const QByteArray& data) { return QString::fromLatin1(data.toBase64()); }

QByteArray DecodeBase64(const QString& text)
{
    QByteArray clean;
    clean.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace()) continue;
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/' || u == '=';
        // This must come before the narrowing to char: U+0141 would otherwise be cut to 0x41 and
        // pass as 'A'.
        if (!ok) throw EConvertError(QStringLiteral("Texto Base64 inválido: caractere '%1'.").arg(c));
        clean.append(static_cast<char>(u));
    }
    const auto r = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) throw EConvertError(QStringLiteral("Texto Base64 inválido."));
    return r.decoded;
}

QString DecompressBase64Gzip(const QString& base64, qint64 maxOutput)
{
    return QString::fromUtf8(DecompressGzip(DecodeBase64(base64), maxOutput));
}
