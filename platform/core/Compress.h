#pragma once
// gzip and Base64 for the documents that servers hand over packed: the SEFAZ
// distribution replies carry each XML as Base64 of a gzip stream ("docZip").
#include "platform/core/Exceptions.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>

class ECompressionError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ECompressionError"; }
};

// Inflates a gzip stream (members one after another are joined, as gunzip does).
// Raises ECompressionError for data that is not gzip, is cut short or fails its
// check, and when the output would pass maxOutput bytes (a packed bomb).
QByteArray DecompressGzip(const QByteArray& gzip, qint64 maxOutput = 256LL * 1024 * 1024);
// A gzip stream of data (level 1..9, -1 for zlib's default).
QByteArray CompressGzip(const QByteArray& data, int level = -1);

// Standard Base64 text of the bytes.
QString EncodeBase64(const QByteArray& data);
// Bytes of a Base64 text; blanks and line breaks are skipped. Raises EConvertError for
// any other character that is not Base64, or a text whose length cannot be Base64.
QByteArray DecodeBase64(const QString& text);
// Base64 of a gzip stream, as "docZip" carries it: the text of the document.
QString DecompressBase64Gzip(const QString& base64, qint64 maxOutput = 256LL * 1024 * 1024);
