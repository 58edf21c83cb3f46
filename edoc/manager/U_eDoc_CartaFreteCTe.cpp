// The freight letters of the CT-e whose transport went to an outside carrier: printed on
// the first run (each printing recorded), reprinted under the reprint right (or as a
// draft marked "Sem Valor"), booked as incoming invoices once; the fuelling orders of
// the CT-e's trips; and the undo of the billing of a trip's CT-e.
#include "edoc/common/U_DocumentosCarga.h"
#include "edoc/common/U_CartaFreteCTe.h"
#include "edoc/common/U_eDoc_CTeComum.h"
#include "edoc/manager/U_eDoc.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <QtCore/QSet>
#include <functional>

// ---------------------------------------------------------------- undoing a trip's billing

void TF_eDoc::verificaSelecaoFaturamento(TQuery* selecao)
{
    VerificaSelecaoDesfazerFaturamento(*selecao, abaMDFeVisivel(), abaCTeAtiva(),
                                       [](TQuery& linha) { return linha.FieldByName(QStringLiteral("SITUACAO")).AsString(); });
}

void TF_eDoc::btnDesfazerFaturamentoCTeClick(TObject*)
{
    VerificaPermissaoCTe();
    TQuery* selecao = selecionarCTe();
    verificaSelecaoFaturamento(selecao);
    TDesfazFaturamentoCTeTela d;
    d.lista = [this] { return Q_Viagem; };
    d.desfaz = [this](TQuery& linha) {
        desfazerFaturamentoCTe(linha.FieldByName(QStringLiteral("ID_CTE_VIAGEM")).AsVariant(), linha.FieldByName(QStringLiteral("ID_CTE")).AsVariant());
    };
    d.remarca = [this, selecao] { remarcarSelecaoCTe(selecao); };
    d.conclui = [this] {
        if (TQuery* doc = queryDocumentoAtual()) {
            doc->Close();
            doc->Open();
        }
    };
    d.excecao = true;
    DesfazFaturamentoCTeEdoc(telaEdoc(), d);
}

// From a load list the package undoes the CT-e of the list; otherwise the trip's.
void TF_eDoc::desfazerFaturamentoCTe(const Variant& viagem, const Variant& idCte)
{
    const bool romaneio = Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty();
    DesfaturaCTe(romaneio, viagem, idCte, QStringLiteral("Q_DesfazerFaturamentoCTe"));
}

// ---------------------------------------------------------------- fuelling orders

// ---------------------------------------------------------------- freight letters and fuelling orders
// The letters are the shared component's (edoc/common/U_CartaFreteCTe); this screen gives
// it its selection and buttons and keeps the names of its parts.

void TF_eDoc::CriaCartaFrete()
{
    TTelaCartaFreteCTe tela;
    tela.selecionarCTe = [this] { return selecionarCTe(); };
    tela.habilitarBotoes = [this](bool habilitar) { habilitaBotoesOperacao(habilitar, habilitar); };
    tela.habilitarTela = [this](bool habilitar) { Enabled(habilitar); };
    tela.selecao = Q_CTeSelecionado;
    cartaFrete = std::make_unique<TCartaFreteCTe>(this, std::move(tela));
    TCartaFreteCTe& c = *cartaFrete;
    Q_CartaFrete = c.Q_CartaFrete;
    Q_CartaFreteImpressa = c.Q_CartaFreteImpressa;
    qryImpressaocartaFrete = c.qryImpressaocartaFrete;
    Q_CTE_Viagem_Abastecimento = c.Q_CTE_Viagem_Abastecimento;
    DS_CartaFrete = c.DS_CartaFrete;
    dsCartaFreteImpressa = c.dsCartaFreteImpressa;
    ppCartaFrete = c.ppCartaFrete;
    ppRViagemAbastecimento = c.ppRViagemAbastecimento;
    pplblSemValor1 = c.pplblSemValor1;
    pplblSemValor2 = c.pplblSemValor2;
    pplblSemValor3 = c.pplblSemValor3;
    pplblcontrato = c.pplblcontrato;
    ppLabel278 = c.ppLabel278;
    ppMemo1 = c.ppMemo1;
    ppMemo2 = c.ppMemo2;
    ppMemo3 = c.ppMemo3;
    ppLogoEmpresa = c.ppLogoEmpresa;
    ppLogoEmpresa1 = c.ppLogoEmpresa1;
    ppLogoEmpresa2 = c.ppLogoEmpresa2;
    ppImage1 = c.ppImage1;
    ppLinhaDivisoria = c.ppLinhaDivisoria;
    cabecalhoCartaFrete = c.cabecalhoCartaFrete;
}

void TF_eDoc::imprimeCartaFrete(bool imprimir) { cartaFrete->imprimeCartaFrete(imprimir); }
void TF_eDoc::reimprimirCartaFrete(bool imprimir) { cartaFrete->reimprimeCartaFrete(imprimir); }
void TF_eDoc::registrarEmissaoCartaFrete(const Variant& carta) { cartaFrete->registrarImpressaoCartaFrete(carta); }
void TF_eDoc::ppCartaFreteBeforePrint() { cartaFrete->ppCartaFreteBeforePrint(); }
void TF_eDoc::verificarCabecalhoCartaFrete() { cartaFrete->verificarCabecalhoCartaFrete(); }
void TF_eDoc::configurarCabecalhoCartaFrete() { cartaFrete->exibirCabecalhoCartaFrete(); }
void TF_eDoc::ppDetailBand7BeforePrint() { cartaFrete->ppDetailBand7BeforePrint(); }
void TF_eDoc::geraNotaEntradaCartaFrete() { cartaFrete->geraNotaEntradaCartaFrete(); }
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) { cartaFrete->previewAbastecimentoViagem(p_imprimir); }
void TF_eDoc::ppRViagemAbastecimentoBeforePrint() { cartaFrete->ppRViagemAbastecimentoBeforePrint(); }
void TF_eDoc::ppDetailBand12BeforePrint() { cartaFrete->ppDetailBand12BeforePrint(); }
