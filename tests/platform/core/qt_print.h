/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they stay in the global
 * namespace, where Qt's own types live.
 */
#pragma once
// Readable QString / QStringList values in test failure messages.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }
// Percent-encoding makes control and non-ASCII bytes visible.
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toPercentEncoding(" ;=[]-,").toStdString() << '"'; }
