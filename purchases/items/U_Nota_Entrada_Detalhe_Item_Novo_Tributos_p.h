#pragma once
// What the item window's tax units read of the invoice the item belongs to.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "shell/routines/U_NORVA_BD.h"

namespace TributosItem {
// The browser's current row: the invoice of the item.
inline TQuery& Nota() { return F_Nota_Entrada_Novo->Q_Nota_Entrada; }
inline double NumeroNota(const char* c) { return NumeroCampo(Nota(), QLatin1String(c)); }
inline QString TextoNota(const char* c) { return TextoCampo(Nota(), QLatin1String(c)); }
// C, F, O and R make the invoice read-only.
inline bool NotaFechada()
{
    const QString s = TextoNota("SITUACAO").left(1).toUpper();
    return !s.isEmpty() && QStringLiteral("CFOR").contains(s);
}
// The single-phase fuel CSTs.
inline bool Monofasica(const QString& cst)
{
    return cst == QLatin1String("002") || cst == QLatin1String("015") || cst == QLatin1String("053") || cst == QLatin1String("061");
}
// The ICMS tax situations by description, the chosen code (empty when none is chosen).
Variant PesquisaSituacaoTributariaIcms();
} // namespace TributosItem
