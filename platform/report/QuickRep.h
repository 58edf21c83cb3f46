#pragma once
// The report engine under the names of the QuickReport-style forms (TQuickRep with
// TQRBand, TQRLabel, TQRDBText ...). One engine serves both faces; see Report.h.
#include "platform/report/Report.h"

using TQuickRep = TRpReport;
using TQRBand = TRpBand;
using TQRChildBand = TRpBand;
using TQRGroup = TRpGroupBand;
using TQRSubDetail = TRpSubDetail;
using TQRLabel = TRpLabel;
using TQRDBText = TRpDBText;
using TQRExpr = TRpExpr;
using TQRMemo = TRpMemo;
using TQRDBMemo = TRpDBMemo;
using TQRImage = TRpImage;
using TQRShape = TRpShape;
using TQRSysData = TRpSysData;
