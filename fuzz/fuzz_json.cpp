// The JSON reader with its path search: the input is a path, a line break and a body
// (as a service answers it). Any body either parses or raises EJSONError; a parsed one
// is searched by the path (exactly and regardless of case), its scalars written as text,
// and read again as the ordered object the request builders keep, written back.
#include "platform/net/Json.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype quebra = bytes.indexOf('\n');
    const QString caminho = quebra < 0 ? QString() : QString::fromUtf8(bytes.left(quebra));
    const QByteArray corpo = quebra < 0 ? bytes : bytes.mid(quebra + 1);
    QJsonValue raiz;
    try {
        raiz = ParseJSONValue(corpo);
    } catch (const Exception&) {
        return 0;
    }
    (void)JSONValueText(JSONFindPath(raiz, caminho));
    (void)JSONValueText(JSONFindPath(raiz, caminho, true));
    (void)JSONToText(raiz, true);
    if (raiz.isObject()) {
        (void)JSONValueText(JSONValueCI(raiz.toObject(), caminho));
        try {
            const TJSONObject o = TJSONObject::Parse(QString::fromUtf8(corpo));
            (void)o.GetString(caminho);
            (void)o.FindValue(caminho);
            (void)o.ToJSON();
        } catch (const Exception&) {
            // the ordered reader refuses what Qt's took only as an error of its own
        }
    }
    return 0;
}
