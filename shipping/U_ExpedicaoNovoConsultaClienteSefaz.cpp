#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner)
    : TF_FaturamentoConsultaClienteSefaz(owner)
{
    Name(QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz"));
    Caption(QStringLiteral("Consulta Cliente Sefaz"));
}
