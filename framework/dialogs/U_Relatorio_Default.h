#pragma once
// The module's base report: an A4 portrait page with the company logo and the title
// in the page header and "NORVA - Sistemas Corporativos", the printing time and the
// page number in the footer. TF_Listagem adds a column header and a detail band that
// a browse screen fills from a grid (CriaRelatorio) before the preview.
#include "platform/report/Report.h"

class TDBGrid;
class TcxGridTableView;
class TcxGridBandedTableView;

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
    // How the logo is read (the company's logo by default; tests replace it).
    std::function<QImage()> LeLogotipo;
    int LogosLidos() const { return logosLidos_; }

private:
    int logosLidos_ = 0;
};

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();
    TRpBand* ColumnHeaderBand1 = nullptr;
    TRpBand* DetailBand1 = nullptr;
    // Builds the listing from the grid's visible columns: portrait while the columns
    // fit, then landscape once, then columns that still do not fit are left out.
    void CriaRelatorio(TDBGrid* Grid);
};

// The "5" base report: prints an empty report too (title "Visualização") and has a
// second line above the footer texts.
class TF_Relatorio_Default5 : public TF_Relatorio_Default {
public:
    TF_Relatorio_Default5();
    TRpShape* ShapeRodape = nullptr;
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    TRpBand* ColumnHeaderBand1 = nullptr;
    TRpBand* DetailBand1 = nullptr;
    // Every column of a data grid; numbers right-justified.
    void CriaRelatorio(TDBGrid* Grid);
    // Every column of a grid table view; texts, numbers and dates right-justified.
    void CriaRelatorio(TcxGridTableView* View);
    // The visible columns of a banded view, aligned as the table view.
    void CriaRelatorio(TcxGridBandedTableView* View);
};
