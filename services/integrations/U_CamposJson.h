#pragma once
// The JSON field reader the outside-service clients share (the trip-monitoring screen's
// getCamposJsonString and the card checkout's).
#include <QtCore/QString>

// The value, as text, of the first member named `value` (trimmed, ASCII case ignored)
// whose value is no object or array, searched in document order through nested objects
// and the first element of arrays; the text is read as ASCII first (others become "?").
// A string without quotes, a number as its decimal text, "true", "false" or "null". Empty
// when the text is no JSON object, when no member matches, and as soon as an array on
// the way is empty or starts with no object. An empty match ends only its own object.
QString CampoJsonTexto(const QString& json, const QString& value);
