// The divergences of an invoice still open, mandatory ones in red.
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Tela.h"

TFormSlot<TF_Consulta_Divergencia_Detalhe_Novo> F_Consulta_Divergencia_Detalhe_Novo;

namespace {
const char* const kDescricaoConsultaDivergenciaDetalheNovo =
#include "purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.dfm.inc"
    ;
// The background of a selected divergence (a dark blue).
constexpr TColor kFundoSelecionada = static_cast<TColor>(6956042);
} // namespace

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner) : TF_Single_Form(owner)
{
    // The query and data source are prepared before the form is built, because the builder
    // receives DS_Compra by name to connect the grid to it. The query is not opened here, as its
    // parameter has no value yet.
    Q_Compra.Name(QStringLiteral("Q_Compra"));
    Q_Compra.SQL.Text(SqlCompra());
    DS_Compra.Name(QStringLiteral("DS_Compra"));
    DS_Compra.DataSet(&Q_Compra);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoConsultaDivergenciaDetalheNovo), QStringLiteral("purchases/invoices/detail/U_Consulta_Divergencia_Detalhe_Novo.dfm"),
                 {{QStringLiteral("DS_Compra"), &DS_Compra}})
        .BIND_MEMBER(DBGrid1);
    // Turns the grid's own cell painting off, so whatever appears in a cell comes from the handler
    // below.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const QRect& r, int c, TColumn* col, TGridDrawState st) { DBGrid1DrawColumnCell(s, r, c, col, st); };
    DoCreate();
}

TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() { BeforeDestruction(); }

QString TF_Consulta_Divergencia_Detalhe_Novo::SqlCompra()
{
    // NVL keeps divergences whose SITUACAO is null: in Oracle a null compared with 'R' is neither
    // true nor false, and the row would drop out. NOT EXISTS removes a divergence as soon as one
    // item occurrence refers to it. The order by key keeps the list stable between openings.
    return QStringLiteral("SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO\n"
                          "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
                          " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                          "   AND NVL(D.SITUACAO, ' ') <> 'R'\n"
                          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_OCORR_ITEM O\n"
                          "                    WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)\n"
                          " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TObject* Sender)
{
    // The base class's work comes first, so the focus set on the grid afterwards is the one that
    // remains.
    TF_Single_Form::FormShow(Sender);
    ActiveControl(DBGrid1);
}

void TF_Consulta_Divergencia_Detalhe_Novo::DBGrid1DrawColumnCell(TObject*, const QRect& Rect, int DataCol, TColumn* Column, unsigned State)
{
    // State is a set of bits, so the selection is tested with a mask. Selection wins over the
    // type: a mandatory divergence is white on blue while selected and red again once it is not.
    if (State & gdSelected) {
        DBGrid1->Canvas.Brush.Color = kFundoSelecionada;
        DBGrid1->Canvas.Font.Color(clWhite);
    } else {
        // While a cell is drawn the grid has the query on that cell's record, so TIPO belongs to
        // the row being painted and not to the selected one.
        DBGrid1->Canvas.Font.Color(TextoCampo(Q_Compra, QStringLiteral("TIPO")) == QLatin1String("O") ? clRed : clBlack);
    }
    // Draws the cell with the canvas colours chosen above, so it has to come last; without it the
    // cells would stay blank.
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
