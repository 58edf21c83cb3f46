/*
 * Turns the columns of a data grid into a printed listing. The constructor adds the two bands,
 * then CriaRelatorio hands the visible columns, in grid order, to AdicionaColunaListagem, which
 * creates a heading and a data text with the same left edge and width. The bands must exist before
 * the first column is added.
 */
#include "framework/dialogs/U_Listagem.h"
#include "platform/ui/DBGrids.h"

TF_Listagem::TF_Listagem()
{
    QRShape1->Enabled = false; // the listing has no header line
    CriaBandasListagem(QuickRep, ColumnHeaderBand1, DetailBand1);
}

void CriaBandasListagem(TRpReport& relatorio, TRpBand*& cabecalho, TRpBand*& detalhe)
{
    cabecalho = relatorio.AddBand(rbColumnHeader);
    cabecalho->Height = 6;
    cabecalho->Color = QColor(192, 192, 192);
    detalhe = relatorio.AddBand(rbDetail);
    detalhe->Height = 5;
    detalhe->Color = Qt::white;
}

void AdicionaColunaListagem(const TColunaListagem& b, const QString& titulo, int larguraPx, const QString& campo,
                            TAlignment alLabel, TAlignment alTexto)
{
    auto* label = b.Header->AddPrintable<TRpLabel>();
    label->AutoSize = false;
    label->Caption = titulo;
    label->Width = RpPixels(larguraPx);
    label->Height = 5;
    label->Font.Bold = true;
    label->Transparent = true;
    label->Alignment = alLabel;
    auto* texto = b.Detail->Create<TRpDBText>(label->Left, 0, label->Width, 5);
    texto->AutoSize = false;
    texto->DataField = campo;
    texto->Alignment = alTexto;
    // The portrait test makes the turn, and with it the footer shift, happen once per report
    // rather than for each wide column.
    if (texto->Right() > b.Detail->Width() && b.Report.Page.Orientation == poPortrait) {
        b.Report.Page.Orientation = poLandscape;
        for (TRpPrintable* p : b.Rodape) p->Left += RpPixels(328);
    }
    // Measured again because the turn changes the page; label and text go together so that no
    // heading stays without data.
    if (texto->Right() > b.Detail->Width()) {
        b.Detail->Remove(texto);
        b.Header->Remove(label);
    }
}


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
        AdicionaColunaListagem({QuickRep, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}}, titulo,
                       col->Width(), col->FieldName(), col->Title.Alignment, col->Alignment);
    }
}

