/*
 * Builds the freight dialog from its embedded form description, ties its controls to the billing
 * screen's current load list and, when shown, locks each extra cost the freight table does not let
 * change. The constructor binds controls and data source first; FormShow then takes the caption
 * and the permissions from the editor in F_Faturamento_Detalhe_Romaneio. Leaving the rate field
 * hands control back to that editor, which compares the list's freight with the container's.
 */
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "shipping/ContextoRomaneio.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"

namespace {
const char* const kDescricaoDetalheRomaneioFrete =
#include "shipping/U_Faturamento_Detalhe_Romaneio_Frete.dfm.inc"
    ;
} // namespace

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner, ContextoRomaneio* faturamento)
    : TF_DetailGrid2(owner), Faturamento(faturamento ? faturamento : ContextoRomaneioAtual())
{
    // The control members are null until the builder binds them, so whatever touches a control has
    // to stay after this chain.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheRomaneioFrete), QStringLiteral("shipping/U_Faturamento_Detalhe_Romaneio_Frete.dfm"))
        .BIND_MEMBER(txtRomaneio)
        .BIND_MEMBER(lblValorFreteTabela)
        .BIND_MEMBER(edtValorFreteTabela)
        .BIND_MEMBER(edtValorDescarga)
        .BIND_MEMBER(edtValorPedagio)
        .BIND_MEMBER(edtValorSeguro)
        .BIND_MEMBER(edtDespesaAdicional)
        .BIND_MEMBER(mmJustificativa);
    // The fields are the billing screen's current load list.
    TDataSource* ds = Faturamento ? &Faturamento->DS_Romaneio : nullptr;
    txtRomaneio->DataSource(ds);
    for (TDBEdit* e : ComponentsOf<TDBEdit>()) e->DataSource(ds);
    mmJustificativa->DataSource(ds);
    edtValorFreteTabela->OnExit = [this](TObject* s) { edtValorFreteTabelaExit(s); };
    FirstTabField = edtValorFreteTabela;
    DoCreate();
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // The load-list editor that opened the dialog says what the freight table lets change.
    TF_Faturamento_Detalhe_Romaneio* ed = F_Faturamento_Detalhe_Romaneio;
    // Without an open editor the controls keep the caption and state the constructor left them.
    if (!ed) return;
    if (ed->Q_ValoresTelaAutomatico.Active() && !ed->Q_ValoresTelaAutomatico.IsEmpty())
        lblValorFreteTabela->Caption(TextoCampo(ed->Q_ValoresTelaAutomatico, QStringLiteral("LABEL_FRETE")));
    const std::pair<TDBEdit*, bool> campos[] = {{edtValorDescarga, ed->vPermiteAlterarDescarga},
                                                {edtValorPedagio, ed->vPermiteAlterarPedagio},
                                                {edtValorSeguro, ed->vPermiteAlterarSeguro},
                                                {edtDespesaAdicional, ed->vPermiteAlterarDespAdic}};
    for (const auto& [e, permite] : campos) {
        e->ReadOnly(!permite);
        e->Color(permite ? clWindow : clBtnFace);
    }
}

void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteTabelaExit(TObject*)
{
    // With false, accepting the container's value changes the list's freight but does not
    // recalculate the orders' shares.
    if (TF_Faturamento_Detalhe_Romaneio* ed = F_Faturamento_Detalhe_Romaneio) ed->validarFreteContainer(false);
}
