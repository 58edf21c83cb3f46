#include "billing/U_Nota_Faturada.h"
#include "platform/core/Application.h"

TFormSlot<TF_Nota_Faturada> F_Nota_Faturada;

TF_Nota_Faturada::TF_Nota_Faturada(TApplication* app) : TF_EntryGrid2(nullptr)
{
    Name(QStringLiteral("F_Nota_Faturada"));
    Caption(QStringLiteral("Notas Faturadas"));
    F_Nota_Faturada = this;
    // The application frees the screen at its end unless someone freed it first.
    if (app) app->InsertComponent(this, [this] { Free(); }, ClassName());
    DoCreate();
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    BeforeDestruction();
    if (Application) Application->RemoveComponent(this);
}
