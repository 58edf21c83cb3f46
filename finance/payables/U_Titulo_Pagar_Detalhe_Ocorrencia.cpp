#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

TFormSlot<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    Caption(QString::fromUtf8("Detalhes Ocorrências"));
    DoCreate();
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() { BeforeDestruction(); }
