#pragma once
// Small helpers the browser's units share: a query on "Data_Base" with bound values, a
// refusal, and the current order's columns.
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtWidgets/QWidget>
#include <initializer_list>
#include <utility>

namespace pedido {

// The browser's list of orders with its search markers still in place.
QString TextoListaPedidos();

using TValores = std::initializer_list<std::pair<const char*, Variant>>;

inline std::unique_ptr<TQuery> Prepara(const QString& texto, TValores valores)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(texto);
    for (const auto& [nome, valor] : valores) q->ParamByName(QString::fromLatin1(nome)).Value(valor);
    return q;
}

// Opened for its rows.
inline std::unique_ptr<TQuery> Consulta(const QString& texto, TValores valores)
{
    auto q = Prepara(texto, valores);
    q->Open();
    return q;
}

inline void Executa(const QString& texto, TValores valores) { Prepara(texto, valores)->ExecSQL(); }

// The message in a dialog of its kind, then a silent abort.
[[noreturn]] inline void Recusa(const QString& mensagem, TMsgDlgType tipo)
{
    MessageDlg(mensagem, tipo, mbOK);
    Abort();
}

inline QString Txt(const char* s) { return QString::fromUtf8(s); }

// Focus for a control of a screen on view; a hidden screen (the billing screen's record
// holder) keeps its focus where it is.
inline void Foca(TWinControl* c)
{
    TForm* f = c->ParentForm();
    if (c->CanFocus() && f && f->Widget() && f->Widget()->isVisible()) c->SetFocus();
}

} // namespace pedido

#include "platform/db/Database.h"

namespace pedido {

// One statement block in a transaction of its own, committed when it ran (inside a
// caller's transaction the caller commits).
inline void ExecutaBloco(const QString& texto, TValores valores)
{
    TOwnTransaction tx(*TDatabase::FindDatabase(kDataBase));
    Executa(texto, valores);
    tx.Commit();
}

} // namespace pedido

namespace pedido {
// A number read from the configuration or a lookup; no row or no value is 0.
inline double NumeroOuZero(const Variant& v) { return v.IsNullOrEmpty() ? 0 : v.ToDouble(); }
} // namespace pedido
