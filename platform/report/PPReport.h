#pragma once
// The report engine under the names of the ReportBuilder-style forms (TppReport with
// its bands and components). DeviceType chooses what Print does: "Screen" previews,
// "Printer" prints, "PDFFile" writes TextFileName.
#include "platform/report/Report.h"

class TppReport : public TRpReport {
    NF_CLASS(TppReport, TRpReport)
public:
    explicit TppReport(TComponent* owner = nullptr) : TRpReport(owner) {}
    QString DeviceType = QStringLiteral("Screen");
    QString TextFileName;
    // Print by DeviceType.
    void Print();
    TRpBand* AddTitleBand() { return AddBand(rbTitle); }
    TRpBand* AddHeaderBand() { return AddBand(rbPageHeader); }
    TRpBand* AddDetailBand() { return AddBand(rbDetail); }
    TRpBand* AddFooterBand() { return AddBand(rbPageFooter); }
    TRpBand* AddSummaryBand() { return AddBand(rbSummary); }
    // A group breaking on a field, with its header (the group itself) and footer bands.
    TRpGroupBand* AddGroup(const QString& breakName, bool newPage = false);
};

using TppBand = TRpBand;
using TppGroup = TRpGroupBand;
using TppSubReport = TRpSubDetail;
using TppLabel = TRpLabel;
using TppDBText = TRpDBText;
using TppVariable = TRpExpr;
using TppDBCalc = TRpExpr;
using TppMemo = TRpMemo;
using TppDBMemo = TRpDBMemo;
using TppImage = TRpImage;
using TppShape = TRpShape;
using TppLine = TRpShape;
using TppRegion = TRpRegion;
using TppSystemVariable = TRpSysData;
