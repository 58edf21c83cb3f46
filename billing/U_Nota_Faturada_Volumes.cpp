/*
 * Builds the window for changing invoice volumes on the shared detail-grid base. It hides the
 * controls that would create an invoice, then fills the rest with one grid over the data source
 * the caller passes in. Only the volume column accepts typing, so what is keyed goes to the
 * caller's own dataset.
 */
#include "billing/U_Nota_Faturada_Volumes.h"
#include "platform/ui/DBGrids.h"

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* owner, TDataSource* notas) : TF_DetailGrid2(owner)
{
    Name(QStringLiteral("F_Nota_Faturada_Volumes"));
    Caption(QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
    Position(poScreenCenter);
    SetBounds(0, 0, 580, 360);
    // Only the volumes of existing invoices change here.
    B_Novo->Visible(false);
    Novo1->Visible(false);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->Name(QStringLiteral("DBGrid1"));
    DBGrid1->Parent(this);
    DBGrid1->Align(alClient);
    DBGrid1->DataSource(notas);
    struct ColunaVolume { const char* campo; const char* titulo; int largura; bool soLeitura; };
    static const ColunaVolume colunas[] = {
        {"NUMERO_PEDIDO", "No. Pedido", 66, true}, {"NOTA_SAIDA", "No. Nota", 67, true},
        {"RAZAO_SOCIAL", "Razão Social Cliente", 321, true}, {"QUANTIDADE_VOLUMES", "Volume", 69, false}};
    for (const ColunaVolume& c : colunas) {
        TColumn* col = DBGrid1->Columns.Add();
        col->FieldName(QString::fromUtf8(c.campo));
        // The titles are narrow UTF-8 text, so fromUtf8 is what keeps the accent in "Razão"
        // readable.
        col->Title.Caption = QString::fromUtf8(c.titulo);
        col->Width(c.largura);
        col->ReadOnly = c.soLeitura;
    }
    FirstTabField = DBGrid1;
}
