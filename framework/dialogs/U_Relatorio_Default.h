#pragma once
// The module's base report: an A4 portrait page with the company logo and the title
// in the page header and "NORVA - Sistemas Corporativos", the printing time and the
// page number in the footer; the listings (U_Listagem, U_Listagem5) derive from it.
#include "platform/report/Report.h"

class TF_Relatorio_Default {
public:
    TF_Relatorio_Default();
    virtual ~TF_Relatorio_Default() = default;
    TF_Relatorio_Default(const TF_Relatorio_Default&) = delete;
    TF_Relatorio_Default& operator=(const TF_Relatorio_Default&) = delete;

    TRpReport QuickRep;
    TRpBand* PageHeaderBand1 = nullptr;
    TRpImage* QRImage1 = nullptr;
    TRpLabel* QRLabel1 = nullptr;
    TRpShape* QRShape1 = nullptr;
    TRpBand* PageFooterBand1 = nullptr;
    TRpLabel* QRLabel4 = nullptr;
    TRpLabel* QRLabel5 = nullptr;
    TRpSysData* QRSysData1 = nullptr;
    TRpLabel* QRLabel6 = nullptr;
    TRpSysData* QRSysData2 = nullptr;

    // Reads the company logo into QRImage1 once per report (failures ignored).
    void CarregaLogo();
    // The report's before-print: loads the logo.
    void F_Relatorio_DefaultBeforePrint(TRpReport* Sender, bool& PrintReport);
    // How the logo is read (the company's logo by default; tests replace it).
    std::function<QImage()> LeLogotipo;
    int LogosLidos() const { return logosLidos_; }

private:
    int logosLidos_ = 0;
};

