#pragma once
// The statements of the NF-e 3.10 / CT-e 2.00 import form, kept verbatim beside it; every
// value is a bound parameter.
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ImportacaoV2SQL {
// Loading and the form's own queries.
QString BuscaNfe();
QString Almoxarifado();
QString ContaContabil();
QString Divergencia();
} // namespace ImportacaoV2SQL
