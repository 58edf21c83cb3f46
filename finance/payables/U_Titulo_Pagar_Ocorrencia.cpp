// "Observação": the whole text of an occurrence, read-only.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/ui/StdCtrls.h"

TFormSlot<TF_Titulo_Pagar_Ocorrencia> F_Titulo_Pagar_Ocorrencia;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    Caption(QString::fromUtf8("Observação"));
    Width(520);
    Height(300);
    mObservacao = new TMemo(this);
    mObservacao->Name(QStringLiteral("mObservacao"));
    mObservacao->Parent(this);
    mObservacao->Align(alClient);
    mObservacao->ReadOnly(true);
    mObservacao->Lines().Clear();
    DoCreate();
}

TF_Titulo_Pagar_Ocorrencia::~TF_Titulo_Pagar_Ocorrencia() { BeforeDestruction(); }
