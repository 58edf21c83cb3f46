#pragma once
#include "framework/dialogs/U_Relatorio_Default.h"

// The "5" base report: prints an empty report too (title "Visualização") and has a
// second line above the footer texts.
class TF_Relatorio_Default5 : public TF_Relatorio_Default {
public:
    TF_Relatorio_Default5();
    TRpShape* ShapeRodape = nullptr;
    // The report's and the page header's before-print: both load the logo (once).
    void QuickRepBeforePrint(TRpReport* Sender, bool& PrintReport);
    void QRBand2BeforePrint(TRpBand* Sender, bool& PrintBand);
};
