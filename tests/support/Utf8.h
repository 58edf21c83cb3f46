#pragma once
// Test texts are written in UTF-8 source: S("Série") is the QString of that text.
#include <QtCore/QString>

inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }
