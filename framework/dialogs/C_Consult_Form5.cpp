/*
 * Binds the consultation controls and re-sorts a grid's query by rewriting the tail of its SQL
 * text, using a marker comment to find where the old ordering starts.
 */
#include "framework/dialogs/C_Consult_Form5.h"
#include "framework/bases/C_BaseTela.h"

namespace {
const char* const kDescricaoConsultForm5 =
#include "framework/dialogs/C_Consult_Form5.dfm.inc"
    ;
} // namespace

TF_Consult_Form5::TF_Consult_Form5(TComponent* owner) : TF_Single_Form5(owner)
{
    DescreveBase(*this, kDescricaoConsultForm5, QStringLiteral("framework/dialogs/C_Consult_Form5.dfm"))
        .BIND_MEMBER(B_Localiza)
        .BIND_MEMBER(b_detalhe)
        .BIND_MEMBER(b_imprime)
        .BIND_MEMBER(b_grafico)
        .BIND_MEMBER(PrintDialog1);
    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::B_LocalizaClick(TObject*) { ActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(TColumn* Column)
{
    TQuery* Query = Column && Column->Grid() ? dynamic_cast<TQuery*>(Column->Grid()->DataSet()) : nullptr;
    if (!Query) return;
    TCursorGuard cursor;
    static const QString kOrder = QStringLiteral("/* Clausula ORDER BY */");
    int o = -1;
    for (int i = Query->SQL.Count() - 1; i >= 1; --i) // a marker on the first line counts as absent
        if (Query->SQL.Strings(i).contains(kOrder)) {
            o = i;
            break;
        }
    // Copied before the text changes, so the values can be put back before the query reopens.
    TParams saved = Query->Params;
    Query->Close();
    if (o >= 0) {
        while (Query->SQL.Count() > o) Query->SQL.Delete(Query->SQL.Count() - 1);
    } else {
        Query->SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    }
    QString campo = Column->FieldName();
    // Doubling keeps a quote inside the quoted identifier: A"B becomes "A""B".
    campo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    Query->SQL.Add(kOrder);
    Query->SQL.Add(QStringLiteral("ORDER BY \"") + campo + QLatin1Char('"'));
    Query->Params.AssignValues(saved);
    Query->Open();
}
