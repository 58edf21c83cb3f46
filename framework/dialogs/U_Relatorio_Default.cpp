#include "framework/dialogs/U_Relatorio_Default.h"
#include "platform/ui/CxGrid.h"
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

namespace {
struct Bandas {
    TRpReport& rep;
    TRpBand* header;
    TRpBand* detail;
    std::initializer_list<TRpPrintable*> rodape;
};

// One column of a listing: label and data text side by side; portrait while they fit,
// landscape once, then a column that still does not fit is left out.
void AdicionaColuna(Bandas b, const QString& titulo, int larguraPx, const QString& campo, TAlignment alLabel,
                    TAlignment alTexto)
{
    auto* label = b.header->AddPrintable<TRpLabel>();
    label->AutoSize = false;
    label->Caption = titulo;
    label->Width = RpPixels(larguraPx);
    label->Height = 5;
    label->Font.Bold = true;
    label->Transparent = true;
    label->Alignment = alLabel;
    auto* texto = b.detail->Create<TRpDBText>(label->Left, 0, label->Width, 5);
    texto->AutoSize = false;
    texto->DataField = campo;
    texto->Alignment = alTexto;
    if (texto->Right() > b.detail->Width() && b.rep.Page.Orientation == poPortrait) {
        b.rep.Page.Orientation = poLandscape;
        for (TRpPrintable* p : b.rodape) p->Left += RpPixels(328);
    }
    if (texto->Right() > b.detail->Width()) {
        b.detail->Remove(texto);
        b.header->Remove(label);
    }
}

bool Numerico(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftFloat || t == ftCurrency || t == ftBCD || t == ftLargeint;
}
bool NumericoOuTexto(TFieldType t) { return Numerico(t) || t == ftString || t == ftDateTime; }
} // namespace

void TF_Listagem::CriaRelatorio(TDBGrid* Grid)
{
    if (!Grid || !Grid->DataSet()) return;
    QuickRep.SetDataSet(Grid->DataSet());
    for (int i = 0; i < Grid->Columns.Count(); ++i) {
        TColumn* col = Grid->Columns[i];
        if (!col->Visible()) continue;
        QString titulo = col->Title.Caption;
        if (titulo.isEmpty())
            if (TField* f = col->Field()) titulo = f->DisplayLabel();
        AdicionaColuna({QuickRep, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}}, titulo,
                       col->Width(), col->FieldName(), col->Title.Alignment, col->Alignment);
    }
}

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    QuickRep.PrintIfEmpty = true;
    QuickRep.ReportTitle = QStringLiteral("Visualização");
    ShapeRodape = PageFooterBand1->Create<TRpShape>(0, 0, QuickRep.UsableWidth(), 1);
    ShapeRodape->Shape = qrsHorLine;
}

TF_Listagem5::TF_Listagem5()
{
    QRShape1->Enabled = false;
    ShapeRodape->Enabled = false;
    ColumnHeaderBand1 = QuickRep.AddBand(rbColumnHeader);
    ColumnHeaderBand1->Height = 6;
    ColumnHeaderBand1->Color = QColor(192, 192, 192);
    DetailBand1 = QuickRep.AddBand(rbDetail);
    DetailBand1->Height = 5;
    DetailBand1->Color = Qt::white;
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid)
{
    if (!Grid || !Grid->DataSet()) return;
    QuickRep.SetDataSet(Grid->DataSet());
    for (int i = 0; i < Grid->Columns.Count(); ++i) {
        TColumn* col = Grid->Columns[i];
        TField* f = col->Field();
        const TAlignment al = f && Numerico(f->DataType()) ? taRightJustify : taLeftJustify;
        QString titulo = col->Title.Caption;
        if (titulo.isEmpty() && f) titulo = f->DisplayLabel();
        AdicionaColuna({QuickRep, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}}, titulo,
                       col->Width(), col->FieldName(), al, al);
    }
}

namespace {
void ColunasView(TcxGridTableView* View, bool soVisiveis, TF_Listagem5& l)
{
    TDataSet* ds = View->DataController.DataSet();
    if (!ds) return;
    l.QuickRep.SetDataSet(ds);
    for (int i = 0; i < View->ColumnCount(); ++i) {
        TcxGridColumn* col = View->Columns(i);
        if (soVisiveis && !col->Visible()) continue;
        TField* f = ds->FindField(col->DataBinding.FieldName);
        const TAlignment al = f && NumericoOuTexto(f->DataType()) ? taRightJustify : taLeftJustify;
        AdicionaColuna({l.QuickRep, l.ColumnHeaderBand1, l.DetailBand1, {l.QRLabel5, l.QRSysData1, l.QRLabel6, l.QRSysData2}},
                       col->Caption(), col->Width(), col->DataBinding.FieldName, al, al);
    }
}
} // namespace

void TF_Listagem5::CriaRelatorio(TcxGridTableView* View)
{
    if (View) ColunasView(View, false, *this);
}

void TF_Listagem5::CriaRelatorio(TcxGridBandedTableView* View)
{
    if (View) ColunasView(View, true, *this);
}
