#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

TFormSlot<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    Caption(QString::fromUtf8("Título Pagar Detalhe Anexos"));
    DoCreate();
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() { BeforeDestruction(); }
