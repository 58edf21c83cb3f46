#include "billing/U_Faturamento.h"

TF_Faturamento* F_Faturamento = nullptr;

TF_Faturamento::TF_Faturamento(TApplication* app) : TForm(app)
{
    F_Faturamento = this;
    Name(QStringLiteral("F_Faturamento"));
    Caption(QStringLiteral("Faturamento de Saída"));
    SetBounds(0, 0, 1024, 700);
    WindowState(wsMaximized);
    DoCreate();
}

TF_Faturamento::~TF_Faturamento()
{
    if (F_Faturamento == this) F_Faturamento = nullptr;
}
