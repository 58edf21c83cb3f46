// The cancellation dialog shown by the manager screen: its selection, its sales
// parameters, its load-list tab and its dadosCancelamento are what the dialog works on.
#include "edoc/common/U_eDocCancelamento.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {
TTelaCancelamentoNFe TelaManagerCancelamento(TF_eDoc* tela)
{
    if (!tela) return {};
    return {tela->Q_NFeSelecionada, tela->Q_ParametrosVendas, tela->TabSheetRomaneio->TabVisible(), [tela](TF_eDocCancelamento& d) {
                tela->dadosCancelamento(d.MemoJustificativaCancelamento->Text(), d.vMotivoCancelamento, d.vReimprime, d.vRecepcaoFisica,
                                        d.vPedidoDestino, d.vCancelar, d.vVariosDocumentosComLeitor);
            }};
}
} // namespace

TF_eDocCancelamento::TF_eDocCancelamento(TF_eDoc* tela) : TF_eDocCancelamento(tela, TelaManagerCancelamento(tela)) {}
