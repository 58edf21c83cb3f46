#include "framework/dialogs/U_Relatorio_Default.h"
#include "platform/ui/DBGrids.h"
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
    QuickRep.BeforePrint = [this](TRpReport*, bool&) { CarregaLogo(); };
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

TF_Listagem::TF_Listagem()
{
    QRShape1->Enabled = false; // the listing has no header line
    ColumnHeaderBand1 = QuickRep.AddBand(rbColumnHeader);
    ColumnHeaderBand1->Height = 6;
    ColumnHeaderBand1->Color = QColor(192, 192, 192);
    DetailBand1 = QuickRep.AddBand(rbDetail);
    DetailBand1->Height = 5;
    DetailBand1->Color = Qt::white;
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid)
{
    if (!Grid || !Grid->DataSet()) return;
    QuickRep.SetDataSet(Grid->DataSet());
    for (int i = 0; i < Grid->Columns.Count(); ++i) {
        TColumn* col = Grid->Columns[i];
        if (!col->Visible()) continue;
        auto* label = ColumnHeaderBand1->AddPrintable<TRpLabel>();
        label->AutoSize = false;
        QString titulo = col->Title.Caption;
        if (titulo.isEmpty())
            if (TField* f = col->Field()) titulo = f->DisplayLabel();
        label->Caption = titulo;
        label->Width = RpPixels(col->Width());
        label->Height = 5;
        label->Font.Bold = true;
        label->Transparent = true;
        label->Alignment = col->Title.Alignment;
        auto* texto = DetailBand1->Create<TRpDBText>(label->Left, 0, label->Width, 5);
        texto->AutoSize = false;
        texto->DataField = col->FieldName();
        texto->Alignment = col->Alignment;
        if (texto->Right() > DetailBand1->Width() && QuickRep.Page.Orientation == poPortrait) {
            QuickRep.Page.Orientation = poLandscape;
            for (TRpPrintable* p : std::initializer_list<TRpPrintable*>{QRLabel5, QRSysData1, QRLabel6, QRSysData2})
                p->Left += RpPixels(328);
        }
        if (texto->Right() > DetailBand1->Width()) {
            DetailBand1->Remove(texto);
            ColumnHeaderBand1->Remove(label);
        }
    }
}
