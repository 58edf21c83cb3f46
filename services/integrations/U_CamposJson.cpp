/*
 * Looks one field up in a JSON text by a depth-first walk over the parsed tree. BuscaCampoJson
 * goes through an object's members and BuscaNoJson steps into a nested object or array, each
 * calling the other. An array that cannot be searched ends the whole walk by exception, which
 * CampoJsonTexto turns into an empty text, as it does a parse failure.
 */
#include "services/integrations/U_CamposJson.h"
#include "platform/net/Json.h"

namespace {
// ---- the JSON field reader

struct TFimBuscaCampoJson {};  // an array on the way that cannot be searched

QString TextoEscalarJson(const TJSONNode& n)
{
    const QJsonValue& v = n.Scalar;
    if (v.isString()) return v.toString();
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble()) return n.NumberText.isEmpty() ? JSONValueText(v) : n.NumberText;
    return QStringLiteral("null");
}

QString BuscaCampoJson(const TJSONObject& o, const QString& nome);

QString BuscaNoJson(const TJSONNode& n, const QString& nome)
{
    if (n.Obj) return BuscaCampoJson(*n.Obj, nome);
    // Only an array's first element is searched, and it must be an object.
    if (n.Arr->Count() == 0 || !n.Arr->Node(0).Obj) throw TFimBuscaCampoJson();
    return BuscaCampoJson(*n.Arr->Node(0).Obj, nome);
}

QString BuscaCampoJson(const TJSONObject& o, const QString& nome)
{
    for (int i = 0; i < o.Count(); ++i) {
        const TJSONNode& n = o.Node(i);
        if (n.Obj || n.Arr) {
            const QString achado = BuscaNoJson(n, nome);
            // Empty also means "not found here", so the walk goes on: "id" in
            // {"a":{"id":""},"id":"7"} gives "7".
            if (!achado.isEmpty()) return achado;
            continue;
        }
        if (o.Names(i).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return TextoEscalarJson(n);
    }
    return {};
}

QString TextoAscii(const QString& texto)
{
    QString s;
    s.reserve(texto.size());
    // One "?" stands for each UTF-16 unit, so the length stays the same.
    for (const QChar c : texto) s += c.unicode() < 128 ? c : QLatin1Char('?');
    return s;
}

}  // namespace

QString CampoJsonTexto(const QString& json, const QString& value)
{
    try {
        const TJSONObject o = TJSONObject::Parse(TextoAscii(json));
        return BuscaCampoJson(o, value.trimmed());
    } catch (const TFimBuscaCampoJson&) {
        return {};
    } catch (const std::exception&) {
        return {};
    }
}

