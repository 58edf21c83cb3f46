// The order detail's item grid: a double click changes the item, the rows are painted by the
// item's state and its price against the minimum, and the "Nº Itens" column explains itself.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "shell/routines/U_NORVA_BD.h"
#include "orders/U_DigitacaoPedidoDetalhe_p.h"
#include "platform/core/Format.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include <cmath>

namespace {

const char* const kDicaUnidadesVendidas = "Base de calculo para variação de preços por unidade vendida";

// A cell's display text as a number; false when it is not one.
bool NumeroDaGradeItens(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    if (TryStrToFloat(t, valor)) return true;
    QString semMilhar = t;
    semMilhar.remove(QLatin1Char('.'));
    return TryStrToFloat(semMilhar, valor);
}

} // namespace

void TF_DigitacaoPedidoDetalhe::CriaEventosGradeItens()
{
    TcxGridDBTableView& v = *cxGridItensDBTV;
    v.OnDblClick = [this](TObject* s) { cxGridItensDBTVDblClick(s); };
    v.OnCustomDrawCell = [this](TcxCustomGridTableView* g, TCanvas& c, TcxGridTableDataCellViewInfo& i, bool& feito) {
        cxGridItensDBTVCustomDrawCell(g, c, i, feito);
    };
    // The hint of "Nº Itens" (the view's UNIDADES_VENDIDAS column).
    if (TcxGridColumn* c = v.GetColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM_FATOR")))
        c->OnGetCellHint = [this](TcxGridColumn* coluna, TcxGridRecord* r, QString& dica, bool&) { cxGridItensDBTVMouseMove(coluna, r, dica); };
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick(TObject* Sender) { B_AlteraClick(Sender); }

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(TcxCustomGridTableView*, TCanvas& ACanvas,
                                                              TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone)
{
    TcxGridDBTableView& v = *cxGridItensDBTV;
    const auto valor = [&](const char* campo) {
        TcxGridColumn* c = v.GetColumnByFieldName(QString::fromLatin1(campo));
        return c && AViewInfo.GridRecord ? AViewInfo.GridRecord->Values(c->Index()) : Variant();
    };
    const auto texto = [&](const char* campo) {
        TcxGridColumn* c = v.GetColumnByFieldName(QString::fromLatin1(campo));
        return c && AViewInfo.GridRecord ? AViewInfo.GridRecord->DisplayTexts(c->Index()) : QString();
    };
    // A cancelled item in red, an item cut to nothing in green.
    ACanvas.Font.Color(clBlack);
    if (valor("ROTULO").ToString() == QStringLiteral("CANCELADO")) ACanvas.Font.Color(clRed);
    else if (NumeroOuZero(valor("QUANTIDADE")) == 0 && NumeroOuZero(valor("QUANTIDADE_CORTE")) > 0)
        ACanvas.Font.Color(clGreen);
    if (AViewInfo.Selected) {
        ACanvas.Font.Color(clWhite);
        ACanvas.Brush.Color = RGB(10, 36, 106);
    }
    // A price below the minimum, for a user who may release prices.
    const TDataSetState estado = Q_Item_Pedido->State();
    if (vPERMITE_LIBERAR_PRECO_VENDA && estado != dsEdit && estado != dsInsert) {
        double minimo = 0, unitario = 0;
        if (NumeroDaGradeItens(texto("PRECO_MINIMO"), minimo) && NumeroDaGradeItens(texto("VALOR_UNITARIO"), unitario) && unitario < minimo) {
            ACanvas.Font.Color(clRed);
            pnlMensagemGrid->Visible(true);
        }
    }
    ACanvas.FillRect(AViewInfo.Bounds);
    ADone = false;
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseMove(TcxGridColumn*, TcxGridRecord* ARecord, QString& AHintText)
{
    if (ARecord && ARecord->IsData()) {
        FRegistroDicaItens = ARecord->RecordIndex;
        AHintText = QString::fromUtf8(kDicaUnidadesVendidas);
    } else {
        cxGridItensDBTVMouseLeave(cxGridItensDBTV);
        AHintText.clear();
    }
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseLeave(TObject*) { FRegistroDicaItens = -1; }

double TF_DigitacaoPedidoDetalhe::truncaValor(int n, double valor)
{
    const double fator = std::pow(10.0, n);
    return std::trunc(valor * fator) * (1 / fator);
}
