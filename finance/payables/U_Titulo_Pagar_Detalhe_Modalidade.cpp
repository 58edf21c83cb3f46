#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

TFormSlot<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    Caption(QString::fromUtf8("Modalidade de Pagamento"));
    DoCreate();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() { BeforeDestruction(); }
