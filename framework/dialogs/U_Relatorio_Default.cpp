/*
 * Builds the fixed header and footer that derived reports share, and fills in the logo only when
 * printing starts. The constructor places the controls and hooks the report's before-print event,
 * which leads to CarregaLogo. The image's Tag records that the logo was already attempted.
 */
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
    // The title takes the width right of the logo: with a usable width of 190 it is 130 wide.
    // AutoSize is off so that right alignment works against that full width.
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
    // The footer's line: small print, one row.
    auto rotulo = [this](int x, int largura, const QString& texto) {
        TRpLabel* l = PageFooterBand1->Create<TRpLabel>(x, 1, largura, 5);
        l->Caption = texto;
        l->Font.Size = 8;
        return l;
    };
    auto dado = [this](int x, int largura, TRpSysDataType d) {
        TRpSysData* s = PageFooterBand1->Create<TRpSysData>(x, 1, largura, 5);
        s->Data = d;
        s->Font.Size = 8;
        return s;
    };
    QRLabel4 = rotulo(0, 70, QStringLiteral("NORVA - Sistemas Corporativos"));
    QRLabel5 = rotulo(80, 14, QStringLiteral("Emissão:"));
    QRSysData1 = dado(95, 35, qrsDateTime);
    QRLabel6 = rotulo(160, 14, QStringLiteral("Página:"));
    QRSysData2 = dado(175, 15, qrsPageNumber);
    QRSysData2->Alignment = taRightJustify;

    // Reading is deferred to print time, so LeLogotipo can still be replaced after construction.
    LeLogotipo = [] { return LogotipoEmpresa(); };
    QuickRep.BeforePrint = [this](TRpReport* s, bool& p) { F_Relatorio_DefaultBeforePrint(s, p); };
}

void TF_Relatorio_Default::CarregaLogo()
{
    // A disabled image returns without setting Tag, so enabling it later still allows the load.
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    // Marked before the read, so a failed attempt is not repeated; logosLidos_ counts that attempt
    // too.
    QRImage1->Tag = 1;
    try {
        ++logosLidos_;
        QRImage1->Picture = LeLogotipo ? LeLogotipo() : QImage();
    } catch (...) {
        // a report without the logo still prints
    }
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TRpReport*, bool&) { CarregaLogo(); }
