#pragma once
// Helpers shared by the units of the re-billing order of a goods return (the header's
// rules on the wizard and the keying screen).
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

namespace devolucao {

// A field's number, 0 when null.
inline double Numero(const TDataSet& d, const char* campo)
{
    const TField& f = d.FieldByName(QString::fromUtf8(campo));
    return f.IsNull() ? 0 : f.AsFloat();
}

inline Variant Valor(const TDataSet& d, const char* campo) { return d.FieldByName(QString::fromUtf8(campo)).Value(); }

// Focus to a control: at once when its form is showing, else as the form's active control.
inline void Foca(TWinControl* c)
{
    if (!c || !c->CanFocus()) return;
    try {
        c->SetFocus();
    } catch (const EInvalidOperation&) {
        if (TForm* f = c->ParentForm()) f->ActiveControl(c);
    }
}

inline const QString& CR()
{
    static const QString cr = QStringLiteral("\r");
    return cr;
}

} // namespace devolucao
