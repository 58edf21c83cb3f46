#pragma once
// The freight letters of CT-e whose transport went to an outside carrier, and the fuelling
// orders of their trips, as both e-document screens print them: the letters never printed
// are printed and recorded, the ones printed before go through the reprint rule (a valid
// second copy only for the users of NORVA_FIS.Parametros_Usuario_2via who clear "Modo
// Rascunho."; otherwise marked "Sem Valor" and not recorded), and each letter becomes a
// purchase invoice once. The screen that holds it gives the selection and its buttons.
#include "platform/core/Variant.h"
#include <functional>
#include <memory>
#include <vector>

class TComponent;
class TDataSet;
class TDataSource;
class TQuery;
class TUpdateSQL;
class TppReport;
class TRpImage;
class TRpLabel;
class TRpMemo;
class TRpPrintable;
class TRpShape;

// What the letters need of the screen that holds them.
struct TTelaCartaFreteCTe {
    std::function<TQuery*()> selecionarCTe;   // the selected CT-e (CLAUSULA_IN key 1), reopened
    std::function<void(bool)> habilitarBotoes; // the action buttons off (false) and on again (true)
    std::function<void(bool)> habilitarTela;   // the whole screen, off while the fuelling preview is shown
    TQuery* selecao = nullptr;                 // the screen's selection query, whose current CT-e issues the letter
};

class TCartaFreteCTe {
public:
    TCartaFreteCTe(TComponent* dono, TTelaCartaFreteCTe tela);
    ~TCartaFreteCTe();
    TCartaFreteCTe(const TCartaFreteCTe&) = delete;
    TCartaFreteCTe& operator=(const TCartaFreteCTe&) = delete;

    void imprimeCartaFrete(bool p_imprimir);
    void reimprimeCartaFrete(bool p_imprimir);
    void imprimirRelatorioCartaFrete(TQuery* cartas, bool p_imprimir);
    void registrarImpressaoCartaFrete(const Variant& sequencial_carta_frete);
    void qryImpressaocartaFreteAfterInsert(TDataSet* DataSet);
    void qryImpressaocartaFreteAfterPost(TDataSet* DataSet);
    void ppCartaFreteBeforePrint();
    void verificarCabecalhoCartaFrete();
    void exibirCabecalhoCartaFrete();
    void ppDetailBand7BeforePrint();
    void geraNotaEntradaCartaFrete();
    void previewAbastecimentoViagem(bool p_imprimir);
    void ppRViagemAbastecimentoBeforePrint();
    void ppDetailBand12BeforePrint();
    // A report on the printer without a dialog (true), or in the preview form (false).
    static void imprimirRelatorio(TComponent* dono, TppReport* relatorio, bool imprimir);

    TQuery* Q_CartaFrete = nullptr;
    TQuery* Q_CartaFreteImpressa = nullptr;
    TQuery* qryImpressaocartaFrete = nullptr;
    TQuery* Q_CTE_Viagem_Abastecimento = nullptr;
    TDataSource* DS_CartaFrete = nullptr;
    TDataSource* dsCartaFreteImpressa = nullptr;
    TppReport* ppCartaFrete = nullptr;
    TppReport* ppRViagemAbastecimento = nullptr;
    TRpLabel* pplblSemValor1 = nullptr;
    TRpLabel* pplblSemValor2 = nullptr;
    TRpLabel* pplblSemValor3 = nullptr;
    TRpLabel* pplblcontrato = nullptr;
    TRpLabel* ppLabel278 = nullptr;
    TRpMemo* ppMemo1 = nullptr;
    TRpMemo* ppMemo2 = nullptr;
    TRpMemo* ppMemo3 = nullptr;
    TRpImage* ppLogoEmpresa = nullptr;
    TRpImage* ppLogoEmpresa1 = nullptr;
    TRpImage* ppLogoEmpresa2 = nullptr;
    TRpImage* ppImage1 = nullptr;
    TRpShape* ppLinhaDivisoria = nullptr;
    // The issuer's header of the three copies, which the header rule shows or hides.
    std::vector<TRpPrintable*> cabecalhoCartaFrete;

private:
    void CriaConsultas();
    void MontaCartaFrete();
    void MontaAbastecimentoViagem();
    void MarcaSemValor(bool semValor);
    TComponent* dono_;
    TTelaCartaFreteCTe tela_;
    std::unique_ptr<TUpdateSQL> updImpressaoCartaFrete_;
};
