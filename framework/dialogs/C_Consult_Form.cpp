#include "framework/dialogs/C_Consult_Form.h"
#include "framework/bases/C_BaseTela.h"

namespace {
const char* const kDescricaoConsultForm =
#include "framework/dialogs/C_Consult_Form.dfm.inc"
    ;
} // namespace

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner)
{
    DescreveBase(*this, kDescricaoConsultForm, QStringLiteral("framework/dialogs/C_Consult_Form.dfm"))
        .Bind(QStringLiteral("b_legenda"), b_legenda)
        .Bind(QStringLiteral("b_grafico"), b_grafico)
        .Bind(QStringLiteral("b_detalhe"), b_detalhe)
        .Bind(QStringLiteral("b_imprime"), b_imprime)
        .Bind(QStringLiteral("PrintDialog1"), PrintDialog1);
}
