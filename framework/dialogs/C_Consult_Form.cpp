/*
 * Adds the consultation buttons and the print dialog to the finished plain screen.
 */
#include "framework/dialogs/C_Consult_Form.h"
#include "framework/bases/C_BaseTela.h"

namespace {
const char* const kDescricaoConsultForm =
#include "framework/dialogs/C_Consult_Form.dfm.inc"
    ;
} // namespace

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner)
{
    // Binding waits for the constructor body, because the members' null initializers run after the
    // base constructor and would wipe earlier values.
    DescreveBase(*this, kDescricaoConsultForm, QStringLiteral("framework/dialogs/C_Consult_Form.dfm"))
        .BIND_MEMBER(b_legenda)
        .BIND_MEMBER(b_grafico)
        .BIND_MEMBER(b_detalhe)
        .BIND_MEMBER(b_imprime)
        .BIND_MEMBER(PrintDialog1);
}
