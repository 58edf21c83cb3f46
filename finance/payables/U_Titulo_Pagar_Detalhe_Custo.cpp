#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

TFormSlot<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    Caption(QString::fromUtf8("Distribuição Financeira"));
    DoCreate();
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() { BeforeDestruction(); }
