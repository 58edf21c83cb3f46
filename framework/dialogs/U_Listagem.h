#pragma once
// The listing report a browse screen builds from a data grid's visible columns before
// the preview: a column header and a detail band under the base report's header.
#include "framework/dialogs/U_Relatorio_Default.h"

class TDBGrid;

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();
    TRpBand* ColumnHeaderBand1 = nullptr;
    TRpBand* DetailBand1 = nullptr;
    // Builds the listing from the grid's visible columns: portrait while the columns
    // fit, then landscape once, then columns that still do not fit are left out.
    void CriaRelatorio(TDBGrid* Grid);
};

// One column of a listing, shared by both generations: the label in the column header
// and the data text under it; portrait while they fit, landscape once (the footer's
// date and page move right), then a column that still does not fit is left out.
struct TColunaListagem {
    TRpReport& Report;
    TRpBand* Header;
    TRpBand* Detail;
    std::initializer_list<TRpPrintable*> Rodape;
};
// The bands both generations add under the page header: the column header (grey,
// 6 high) and the detail (white, 5 high).
void CriaBandasListagem(TRpReport& relatorio, TRpBand*& cabecalho, TRpBand*& detalhe);
void AdicionaColunaListagem(const TColunaListagem& b, const QString& titulo, int larguraPx, const QString& campo,
                            TAlignment alLabel, TAlignment alTexto);
