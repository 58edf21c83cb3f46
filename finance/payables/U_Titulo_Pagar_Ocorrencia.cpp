// "Observação": the whole text of an occurrence, read-only.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
// Builds the occurrence text window from a form description compiled in as a string: the memo is
// bound first, then emptied, and only then does the creation step run.
const char* const kDescricaoOcorrenciaObservacao =
#include "finance/payables/U_Titulo_Pagar_Ocorrencia.dfm.inc"
    ;
} // namespace

TFormSlot<TF_Titulo_Pagar_Ocorrencia> F_Titulo_Pagar_Ocorrencia;

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* owner) : TF_Single_Form5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoOcorrenciaObservacao), QStringLiteral("finance/payables/U_Titulo_Pagar_Ocorrencia.dfm"))
        .BIND_MEMBER(mObservacao);
    // Needs the binding above, and drops lines the description may have given the memo.
    mObservacao->Lines().Clear();
    DoCreate();
}

TF_Titulo_Pagar_Ocorrencia::~TF_Titulo_Pagar_Ocorrencia() { BeforeDestruction(); }
