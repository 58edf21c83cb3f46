#include "edoc/native/U_eDocNFeCancelamento.h"
#include "platform/db/Query.h"
#include <exception>

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(TComponent* AOwner, TQuery* Q_NFeSelecionada, TQuery* Q_ParametrosVendas,
                                               bool pTabRomaneioVisible, std::function<void(TObject* Sender)> pProcedure)
    : TF_eDocCancelamento(AOwner, TTelaCancelamentoNFe{Q_NFeSelecionada, Q_ParametrosVendas, pTabRomaneioVisible,
                                                       [this](TF_eDocCancelamento&) { procedure_(this); }}),
      procedure_(std::move(pProcedure))
{
}

TF_eDocNFeCancelamento::~TF_eDocNFeCancelamento() { FormDestroy(this); }

// The last word to the screen: whatever happened before, it is not a confirmation.
void TF_eDocNFeCancelamento::FormDestroy(TObject*)
{
    vReimprime = 0;
    vCancelar = false;
    // Runs from the destructor: nothing may escape it.
    try {
        if (Documentos()) Documentos()->Filtered(false);
        carregaDadosCancelamento();
        procedure_(this);
    } catch (const std::exception&) {
    }
}
