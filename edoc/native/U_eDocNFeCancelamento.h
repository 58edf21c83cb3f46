#pragma once
// TF_eDocNFeCancelamento: "Cancelamento", the dialog the native screen shows before it
// cancels invoices. It is the e-document cancellation dialog (justification, reason, the
// shipped goods' reception or destination order and their transfer) over the native
// screen's selection and sales parameters; it reports to the screen through the notify
// event given to it, on "&OK" and once more when it is destroyed (then unconfirmed).
#include "edoc/manager/U_eDocCancelamento.h"

class TF_eDocNFeCancelamento : public TF_eDocCancelamento {
    NF_CLASS(TF_eDocNFeCancelamento, TF_eDocCancelamento)
public:
    TF_eDocNFeCancelamento(TComponent* AOwner, TQuery* Q_NFeSelecionada, TQuery* Q_ParametrosVendas, bool pTabRomaneioVisible,
                           std::function<void(TObject* Sender)> pProcedure);
    ~TF_eDocNFeCancelamento() override;

    void FormDestroy(TObject* Sender);

private:
    std::function<void(TObject* Sender)> procedure_;
};
