/*
 * Builds the dialog that collects the document keys, an event with its date and a justification,
 * and supplies the event names it offers. The controls come from an embedded form description and
 * are bound to the members first; only then can the constructor fill the combo and set the initial
 * date.
 */
#include "purchases/invoices/U_Notas_Destinadas_Mde.h"
#include "platform/core/Clock.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoNotasDestinadasMde =
#include "purchases/invoices/U_Notas_Destinadas_Mde.dfm.inc"
    ;
} // namespace

QStringList EventosManifestacao()
{
    // Positions carry meaning, as the combo is filled in this order: index 0 is "Conhecimento da
    // Operação" and 4 is "Desacordo". Inserting or reordering entries changes what a selected
    // index stands for.
    return {QStringLiteral("Conhecimento da Operação"), QStringLiteral("Confirmação da Operação"),
            QStringLiteral("Desconhecimento da Operação"), QStringLiteral("Operação não realizada"), QStringLiteral("Desacordo"),
            QStringLiteral("Cancelamento Desacordo")};
}

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* owner) : TFilter5(owner)
{
    Name(QStringLiteral("F_Notas_Destinadas_Mde"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoNotasDestinadasMde), QStringLiteral("purchases/invoices/U_Notas_Destinadas_Mde.dfm"))
        .BIND_MEMBER(Memo1)
        .BIND_MEMBER(cxDataEvento)
        .BIND_MEMBER(ComboBox1)
        .BIND_MEMBER(Memo2)
        .BIND_MEMBER(edFuso);
    SpeedButton2->Caption(QStringLiteral("Envia"));
    Memo1->Color(clMenu);
    // Entries brought by the form description are dropped, so the combo's indexes match the list
    // exactly.
    ComboBox1->Items().Clear();
    for (const QString& e : EventosManifestacao()) ComboBox1->Items().Add(e);
    cxDataEvento->Date(Now());
    ActiveControl(ComboBox1);
    DoCreate();
}
