#include "framework/dialogs/U_Relatorio_Default.h"
#include "shell/routines/U_NORVA_BD.h"

TF_Relatorio_Default::TF_Relatorio_Default()
{
    QuickRep.Page.PaperSize = A4;
    QuickRep.Page.Orientation = poPortrait;
    QuickRep.PrintIfEmpty = false;
    QuickRep.PageHeaderOnFirstPage = true;
    QuickRep.PageFooterOnLastPage = true;

    PageHeaderBand1 = QuickRep.AddBand(rbPageHeader);
    PageHeaderBand1->Height = 20;
    QRImage1 = PageHeaderBand1->Create<TRpImage>(0, 1, 40, 16);
    QRImage1->Name = QStringLiteral("QRImage1");
    QRImage1->Stretch = true;
    QRLabel1 = PageHeaderBand1->Create<TRpLabel>(60, 6, QuickRep.UsableWidth() - 60, 8);
    QRLabel1->Name = QStringLiteral("QRLabel1");
    QRLabel1->Caption = QStringLiteral("Título do Relatório");
    QRLabel1->Alignment = taRightJustify;
    QRLabel1->AutoSize = false;
    QRLabel1->Font.Size = 14;
    QRShape1 = PageHeaderBand1->Create<TRpShape>(0, 18, QuickRep.UsableWidth(), 1);
    QRShape1->Shape = qrsHorLine;

    PageFooterBand1 = QuickRep.AddBand(rbPageFooter);
    PageFooterBand1->Height = 8;
    QRLabel4 = PageFooterBand1->Create<TRpLabel>(0, 1, 70, 5);
    QRLabel4->Caption = QStringLiteral("NORVA - Sistemas Corporativos");
    QRLabel4->Font.Size = 8;
    QRLabel5 = PageFooterBand1->Create<TRpLabel>(80, 1, 14, 5);
    QRLabel5->Caption = QStringLiteral("Emissão:");
    QRLabel5->Font.Size = 8;
    QRSysData1 = PageFooterBand1->Create<TRpSysData>(95, 1, 35, 5);
    QRSysData1->Data = qrsDateTime;
    QRSysData1->Font.Size = 8;
    QRLabel6 = PageFooterBand1->Create<TRpLabel>(160, 1, 14, 5);
    QRLabel6->Caption = QStringLiteral("Página:");
    QRLabel6->Font.Size = 8;
    QRSysData2 = PageFooterBand1->Create<TRpSysData>(175, 1, 15, 5);
    QRSysData2->Data = qrsPageNumber;
    QRSysData2->Alignment = taRightJustify;
    QRSysData2->Font.Size = 8;

    LeLogotipo = [] { return LogotipoEmpresa(); };
    QuickRep.BeforePrint = [this](TRpReport* s, bool& p) { F_Relatorio_DefaultBeforePrint(s, p); };
}

void TF_Relatorio_Default::CarregaLogo()
{
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    QRImage1->Tag = 1;
    try {
        ++logosLidos_;
        QRImage1->Picture = LeLogotipo ? LeLogotipo() : QImage();
    } catch (...) {
        // a report without the logo still prints
    }
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TRpReport*, bool&) { CarregaLogo(); }
