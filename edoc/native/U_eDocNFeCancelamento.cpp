#include "edoc/common/U_CancelamentoNFe.h"
#include "edoc/native/U_eDocNFeCancelamento.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include <exception>

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(TComponent* AOwner, TQuery* Q_NFeSelecionada, TQuery* Q_ParametrosVendas,
                                               bool pTabRomaneioVisible, std::function<void(TObject* Sender)> pProcedure)
    : TF_eDocCancelamento(AOwner, TTelaCancelamentoNFe{Q_NFeSelecionada, Q_ParametrosVendas, pTabRomaneioVisible,
                                                       [this](TF_eDocCancelamento&) { procedure_(this); }}),
      vQ_NFeSelecionada(Q_NFeSelecionada), vQ_ParametrosVendas(Q_ParametrosVendas), vTabRomaneioVisible(pTabRomaneioVisible),
      ckbRealizaTransferencia(chkRealizouTransferencia), procedure_(std::move(pProcedure))
{
    // Both destination look-ups start on the customer.
    campoPesquisaDestinoGrade_ = 2;
}

TF_eDocNFeCancelamento::~TF_eDocNFeCancelamento() { FormDestroy(this); }

void TF_eDocNFeCancelamento::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->Text(QString());
    edtPedidoDestino->Text(QString());
    ckbRealizaTransferencia->Checked(false);
    verificaItensLeitor();
    limparDocumentosComLeitor();
    carregarParametrosCancelamento();
    habilitaControlesMotivo();
    vQ_NFeSelecionada->Filter(QStringLiteral("qtd_itens_leitor >= 1"));
    vQ_NFeSelecionada->Filtered(true);
    habilitaControlesTransferencia();
}

void TF_eDocNFeCancelamento::verificaItensLeitor() { vExistePedidoItensLeitor = ExistemItensLeitorCancelamento(*vQ_NFeSelecionada); }

void TF_eDocNFeCancelamento::limparDocumentosComLeitor() { vQtdNfeSelecComLeitor = LimpaDestinosCancelamento(*vQ_NFeSelecionada); }

void TF_eDocNFeCancelamento::carregarParametrosCancelamento() { configuraParametrosCancelamento(); }

void TF_eDocNFeCancelamento::atribuiDadosCancelamento() { carregaDadosCancelamento(); }

bool TF_eDocNFeCancelamento::verificaTransferenciaConcluida() { return validaTransferenciaExpedicao(); }

void TF_eDocNFeCancelamento::B_SairClick(TObject*)
{
    informaSaida();
    Close();
}

// The last word to the screen: whatever happened before, it is not a confirmation.
void TF_eDocNFeCancelamento::FormDestroy(TObject* Sender)
{
    // Once, whether the form's destruction or the destructor comes first.
    if (destruido_) return;
    destruido_ = true;
    TF_eDocCancelamento::FormDestroy(Sender);
    vReimprime = 0;
    vCancelar = false;
    // Runs from the destructor: nothing may escape it.
    try {
        if (vQ_NFeSelecionada) vQ_NFeSelecionada->Filtered(false);
        atribuiDadosCancelamento();
        procedure_(this);
    } catch (const std::exception&) {
    }
}
