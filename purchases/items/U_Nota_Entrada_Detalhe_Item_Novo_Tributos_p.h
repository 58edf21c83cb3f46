#pragma once
// What the item window's tax units read of the invoice the item belongs to.
#include "purchases/common/ContextoNotaEntrada.h"
#include "purchases/items/RegrasItemEntrada.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBCheckBox;
class TDBEdit;
class TDBText;
class TF_Nota_Entrada_Detalhe_Item_Novo;
class TWinControl;

namespace TributosItem {
// The browser's current row: the invoice of the item.
inline TQuery& Nota() { return ContextoNavegadorEntrada()->Q_Nota_Entrada; }
inline double NumeroNota(const char* c) { return NumeroCampo(Nota(), QLatin1String(c)); }
inline QString TextoNota(const char* c) { return TextoCampo(Nota(), QLatin1String(c)); }
// C, F, O and R make the invoice read-only.
inline bool NotaFechada() { return RegrasItemEntrada::NotaFechada(TextoNota("SITUACAO")); }
// The single-phase fuel CSTs.
inline bool Monofasica(const QString& cst) { return RegrasItemEntrada::TributacaoMonofasica(cst); }
// The tax tabs' controls the window builds itself, on the item's row: a data edit 21 high, a
// check box 17 high that writes 1 or 0 and a data text 13 high, each named, placed and given
// its column.
TDBEdit* EditItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo, int l, int t, int w);
TDBCheckBox* CaixaItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo, const QString& titulo,
                       int l, int t, int w);
TDBText* TextoItem(TF_Nota_Entrada_Detalhe_Item_Novo& f, TWinControl* pai, const char* nome, const char* campo, int l, int t, int w);
// The ICMS tax situations by description, the chosen code (empty when none is chosen).
Variant PesquisaSituacaoTributariaIcms();
} // namespace TributosItem
