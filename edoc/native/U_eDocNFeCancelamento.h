#pragma once
// TF_eDocNFeCancelamento: "Cancelamento", the dialog the native screen shows before it
// cancels invoices. It is the e-document cancellation dialog (justification, reason, the
// shipped goods' reception or destination order and their transfer) over the native
// screen's selection and sales parameters; it reports to the screen through the notify
// event given to it, on "&OK" and once more when it is destroyed (then unconfirmed).
#include "edoc/common/U_eDocCancelamento.h"

class TF_eDocNFeCancelamento : public TF_eDocCancelamento {
    NF_CLASS(TF_eDocNFeCancelamento, TF_eDocCancelamento)
public:
    TF_eDocNFeCancelamento(TComponent* AOwner, TQuery* Q_NFeSelecionada, TQuery* Q_ParametrosVendas, bool pTabRomaneioVisible,
                           std::function<void(TObject* Sender)> pProcedure);
    ~TF_eDocNFeCancelamento() override;

    // What the screen handed over: its selection (whose cached scratch columns the
    // dialog edits), its sales parameters, and whether it serves billing.
    TQuery* const vQ_NFeSelecionada;
    TQuery* const vQ_ParametrosVendas;
    const bool vTabRomaneioVisible;
    // "Realizou Transferência dos Produtos Expedidos", checked by a finished transfer.
    TCheckBox*& ckbRealizaTransferencia;

    // Opening, in order: the fields cleared, the reader rows found and their scratch
    // columns cleared, the company's parameters, the reason's controls, the selection
    // narrowed to the reader rows, the transfer's controls.
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    // "&Sair": the caller hears that nothing is cancelled and the dialog closes. The
    // selection keeps its filter until the dialog is destroyed, so a close that a failed
    // undo holds back leaves the grid on the reader invoices it was showing.
    void B_SairClick(TObject* Sender) override;

    // Some selected invoice's order has items shipped through the reader.
    void verificaItensLeitor();
    // Every selected row loses its reception and destination; the reader rows are counted.
    void limparDocumentosComLeitor();
    // The company's reception parameters and the panels they and the selection call for.
    void carregarParametrosCancelamento();
    // The reason, reception and destination as the controls give them.
    void atribuiDadosCancelamento();
    // Every transfer that "Novo Faturamento" calls for is done (else a warning, false).
    bool verificaTransferenciaConcluida();

private:
    std::function<void(TObject* Sender)> procedure_;
    bool destruido_ = false;
};
