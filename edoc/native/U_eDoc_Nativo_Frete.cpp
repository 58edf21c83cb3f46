// Freight letters and fuelling orders on the native screen: the documents form calls them
// on the screen's global instance; the letters themselves are the component both
// e-document screens share (edoc/common/U_CartaFreteCTe).
#include "edoc/native/U_eDoc_Nativo.h"

void TF_eDoc_Nativo::criarCartaFrete()
{
    TTelaCartaFreteCTe tela;
    tela.selecionarCTe = [this] { return selecionarCTe(); };
    tela.habilitarBotoes = [this](bool habilitar) { habilitarBotoes(habilitar, habilitar); };
    // This screen keeps itself usable during the fuelling preview: only its action buttons go off.
    tela.habilitarTela = [this](bool habilitar) { habilitarBotoes(habilitar, habilitar); };
    tela.selecao = Q_CTeSelecionado;
    cartaFrete = std::make_unique<TCartaFreteCTe>(this, std::move(tela));
}

void TF_eDoc_Nativo::imprimeCartaFrete(bool p_imprimir) { cartaFrete->imprimeCartaFrete(p_imprimir); }
void TF_eDoc_Nativo::reimprimeCartaFrete(bool p_imprimir) { cartaFrete->reimprimeCartaFrete(p_imprimir); }
void TF_eDoc_Nativo::registrarImpressaoCartaFrete(const Variant& sequencial_carta_frete)
{
    cartaFrete->registrarImpressaoCartaFrete(sequencial_carta_frete);
}
void TF_eDoc_Nativo::ppCartaFreteBeforePrint(TObject*) { cartaFrete->ppCartaFreteBeforePrint(); }
void TF_eDoc_Nativo::verificarCabecalhoCartaFrete() { cartaFrete->verificarCabecalhoCartaFrete(); }
void TF_eDoc_Nativo::exibirCabecalhoCartaFrete() { cartaFrete->exibirCabecalhoCartaFrete(); }
void TF_eDoc_Nativo::geraNotaEntradaCartaFrete() { cartaFrete->geraNotaEntradaCartaFrete(); }
void TF_eDoc_Nativo::previewAbastecimentoViagem(bool p_imprimir) { cartaFrete->previewAbastecimentoViagem(p_imprimir); }
void TF_eDoc_Nativo::ppDetailBand7BeforePrint(TObject*) { cartaFrete->ppDetailBand7BeforePrint(); }
void TF_eDoc_Nativo::ppRViagemAbastecimentoBeforePrint(TObject*) { cartaFrete->ppRViagemAbastecimentoBeforePrint(); }
