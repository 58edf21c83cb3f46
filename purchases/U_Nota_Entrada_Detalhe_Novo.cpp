/*
 * Defines the window's global slot and gives the window its name and caption before DoCreate runs
 * its creation step.
 */
#include "purchases/U_Nota_Entrada_Detalhe_Novo.h"

TFormSlot<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner) : TForm(owner)
{
    Name(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    Caption(QStringLiteral("Nota de Entrada"));
    DoCreate();
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() { BeforeDestruction(); }
