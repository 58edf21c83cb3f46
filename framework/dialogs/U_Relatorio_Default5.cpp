/*
 * Adapts the base report after its constructor has already created the bands, which is why the
 * footer band can be used here at once.
 */
#include "framework/dialogs/U_Relatorio_Default5.h"

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    QuickRep.PrintIfEmpty = true;
    QuickRep.ReportTitle = QStringLiteral("Visualização");
    ShapeRodape = PageFooterBand1->Create<TRpShape>(0, 0, QuickRep.UsableWidth(), 1);
    ShapeRodape->Shape = qrsHorLine;
    // This replaces the handler set by the base class, so the new one must load the logo itself.
    QuickRep.BeforePrint = [this](TRpReport* s, bool& p) { QuickRepBeforePrint(s, p); };
    PageHeaderBand1->BeforePrint = [this](TRpBand* s, bool& p) { QRBand2BeforePrint(s, p); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TRpReport*, bool&) { CarregaLogo(); }

void TF_Relatorio_Default5::QRBand2BeforePrint(TRpBand*, bool&) { CarregaLogo(); }
