// The trip and loose-CT-e tabs of the native screen: a tick decides by the species of the
// CT-e chosen which actions apply, and the trip tab's undo returns closed CT-e to typing
// through the database package, one CT-e at a time. The buttons of the MDF-e, remark and
// endorsement work are wired here too.
#include "edoc/native/U_eDoc_Nativo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"

void TF_eDoc_Nativo::ligarEventosFrete()
{
    btnObservacoesRomaneio->OnClick = [this](TObject* s) { btnObservacoesRomaneioClick(s); };
    btnObservacoesCompraGado->OnClick = [this](TObject* s) { btnObservacoesCompraGadoClick(s); };
    btnObservacoesViagem->OnClick = [this](TObject* s) { btnObservacoesViagemClick(s); };
    btnDesfazerFaturamentoCTe->OnClick = [this](TObject* s) { btnDesfazerFaturamentoCTeClick(s); };
    btnAverbarSeguro->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
    btnAverbarSeguroManual->OnClick = [this](TObject* s) { btnAverbarSeguroClick(s); };
    btnObservacaoMDFe->OnClick = [this](TObject* s) { btnObservacaoMDFeClick(s); };
    btnInserirCondutor->OnClick = [this](TObject* s) { btnInserirCondutorClick(s); };
    btnComprovante->OnClick = [this](TObject* s) { btnComprovanteClick(s); };
    btnComprovantePy->OnClick = [this](TObject* s) { btnComprovanteClick(s); };
    if (TcxGridColumn* sel = cxGridDBTViagem->GetColumnByFieldName(QStringLiteral("SEL")))
        sel->Properties.OnEditValueChanged = [this](TObject* s) { cxGridDBTViagemSelPropertiesEditValueChanged(s); };
    if (TcxGridColumn* sel = cxGridDBTCTeAvulso->GetColumnByFieldName(QStringLiteral("SEL")))
        sel->Properties.OnEditValueChanged = [this](TObject* s) { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(s); };
}

// ---------------------------------------------------------------- ticks

void TF_eDoc_Nativo::selecionarCTeViagem()
{
    LimpaClausulaIn(1);
    GuardaSelecao(LinhasMarcadas(*cxGridDBTViagem, QStringLiteral("ID_CTE")), 1);
}

void TF_eDoc_Nativo::selecionarCTeAvulso()
{
    LimpaClausulaIn(1);
    GuardaSelecao(LinhasMarcadas(*cxGridDBTCTeAvulso, QStringLiteral("ID_CTE")), 1);
}

void TF_eDoc_Nativo::cxGridDBTViagemSelPropertiesEditValueChanged(TObject*)
{
    selecionarCTeViagem();
    ReabreSelecao(*Q_CTeSelecionado);
    habilitarBotoesEspecieCTe(Q_CTeSelecionado);
}

void TF_eDoc_Nativo::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject*)
{
    selecionarCTeAvulso();
    ReabreSelecao(*Q_CTeSelecionado);
    habilitarBotoesEspecieCTe(Q_CTeSelecionado);
}

// The last selected CT-e decides: the electronic one takes every action, the paper one
// only printing and preview, anything else (or none) no action; one issued outside the
// system can always be cancelled.
void TF_eDoc_Nativo::habilitarBotoesEspecieCTe(TQuery* selecao)
{
    QString especie;
    int foraSistema = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        especie = selecao->FieldByName(QStringLiteral("especie")).AsString();
        foraSistema = selecao->FieldByName(QStringLiteral("documento_emitido_fora_sistema")).AsInteger();
    }
    if (especie == QStringLiteral("CTe")) {
        habilitarBotoes(true, true);
        btnObservacoesViagem->Enabled(true);
    } else if (especie == QStringLiteral("CT")) {
        for (TControl* b : std::initializer_list<TControl*>{btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza,
                                                           btnDocumentos, BtnCertificados})
            b->Enabled(false);
        btnImprime->Enabled(true);
        btnPreview->Enabled(true);
        btnTermoCompromisso->Visible(false);
    } else {
        habilitarBotoes(false, false);
    }
    if (foraSistema == 1) btnCancela->Enabled(true);
}

// ---------------------------------------------------------------- billing undo

void TF_eDoc_Nativo::btnDesfazerFaturamentoCTeClick(TObject*)
{
    VerificaPermissaoCTe();
    TQuery* selecao = selecionarCTe();
    verificaSelecaoFaturamento(selecao);
    TDesfazFaturamentoCTeTela d;
    // The trip grid's query, the one the ticks were made on.
    d.lista = [this] { return retornaQueryDocumento(); };
    d.desfaz = [this](TQuery& linha) {
        desfaturarCTe(linha.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsFloat(), linha.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
    };
    d.remarca = [this, selecao] { remarcarSelecaoCTe(selecao); };
    d.conclui = d.remarca;
    DesfazFaturamentoCTeEdoc(telaEdoc(), d);
}

// From a load list whose invoices carry CT-e the package undoes them by the CT-e alone;
// otherwise the trip's CT-e.
void TF_eDoc_Nativo::desfaturarCTe(double id_cte_viagem, double id_cte)
{
    const bool romaneio = Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty()
                          && !Q_VerificaFat_NFe_CTe->FieldByName(QStringLiteral("ID_CTE_VIAGEM")).IsNull();
    DesfaturaCTe(romaneio, Variant(id_cte_viagem), Variant(id_cte));
}
