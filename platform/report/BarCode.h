#pragma once
// Bar codes on reports. Code 128 is encoded by libzint (subsets chosen by it: an
// all-digit value such as a 44-digit access key goes in subset C, two digits a
// symbol, with the check symbol and the stop pattern); the engine draws the bars as
// filled rectangles, so a PDF or a printout gets vectors and a page picture pixels.
// A QR code (error correction level M, the version libzint picks for the value) is
// drawn the same way, a filled square per dark module, as large a square as fits the
// item with its quiet zone.
#include "platform/report/Report.h"
#include <QtCore/QRect>
#include <utility>
#include <vector>

enum TRpBarCodeType { bcCode128, bcQRCode };

// The symbol as bars: each bar's first module and its width in modules, and the
// symbol's width in modules without the quiet zones.
struct TRpBarPattern {
    int Modules = 0;
    std::vector<std::pair<int, int>> Bars;
    // A two-dimensional symbol (QR code): its rows and its dark cells (column, row,
    // width, height in modules); Bars is then empty.
    int Rows = 0;
    std::vector<QRect> Cells;
};

// Raises EReportError with the encoder's reason for a value it cannot encode.
TRpBarPattern RpEncodeBarCode(TRpBarCodeType type, const QString& value);

class TRpBarCode : public TRpPrintable {
public:
    TRpBarCode() { AutoSize = false; Height = 12; Width = 100; }
    TRpBarCodeType BarCodeType = bcCode128;
    QString Data;                     // the value, when no DataField is given
    TRpDataSource* DataSet = nullptr; // null: the band's data
    QString DataField;
    QString DataPipelineName;
    // The narrowest bar in millimetres; 0 fits the symbol and its quiet zones into Width.
    double ModuleWidth = 0;
    // Blank modules kept on each side, so that readers find where the symbol starts
    // (a QR code needs 4).
    int QuietZone = 10;
    // The value printed in digits under the bars.
    bool PrintHumanReadable = false;

    QString Value(TRpContext& ctx) const;
    void Emit(TRpContext& ctx, double bandTop) override;
    void BindPipeline(const std::function<TRpDataSource*(const QString&)>& liga) override
    {
        if (!DataPipelineName.isEmpty()) DataSet = liga(DataPipelineName);
    }

private:
    void EmiteMatriz(TRpContext& ctx, double bandTop, const TRpBarPattern& p) const;
};

using TQRBarCode = TRpBarCode;
using TppBarCode = TRpBarCode;
using TppDBBarCode = TRpBarCode;
