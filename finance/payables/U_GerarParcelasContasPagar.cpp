#include "finance/payables/U_GerarParcelasContasPagar.h"

TFormSlot<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_GerarParcelasContasPagar"));
    Caption(QString::fromUtf8("Gerar Parcelas Contas Pagar"));
    DoCreate();
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() { BeforeDestruction(); }
