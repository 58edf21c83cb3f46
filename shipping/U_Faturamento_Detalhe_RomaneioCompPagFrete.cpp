/*
 * Edits one freight payment component through a data source supplied by the caller, so the bound
 * controls work on that dataset's current record. The constructor ties the type combo to a lookup
 * query of its own, which is opened when the form is shown. Showing the form, closing the type
 * list or leaving the combo all run cmbTipoChange, which decides whether a description is allowed.
 */
#include "shipping/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoCompPagFrete =
#include "shipping/U_Faturamento_Detalhe_RomaneioCompPagFrete.dfm.inc"
    ;
// The component kind that needs a description of its own ("others").
const char* const kTipoComponenteOutros = "99";
} // namespace

QString TF_Faturamento_Detalhe_RomaneioCompPagFrete::SqlTipoComponente()
{
    // The label joins code and text, so code 05 with text ABC is listed as "05 - ABC", while the
    // bare CODIGO is the key.
    return QStringLiteral("SELECT X.CODIGO, X.CODIGO || ' - ' || X.DESCRICAO DESCRICAO FROM NORVA_FIS.V_TIPO_COMPONENTE_FRETE X ORDER BY X.CODIGO");
}

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner, TDataSource* componentes)
    : TF_DetailGrid5(owner), componentes_(componentes)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCompPagFrete), QStringLiteral("shipping/U_Faturamento_Detalhe_RomaneioCompPagFrete.dfm"))
        .BIND_MEMBER(cmbTipo)
        .BIND_MEMBER(edtValor)
        .BIND_MEMBER(edtDescricao);
    Q_TipoComponente.SQL.Text(SqlTipoComponente());
    DS_TipoComponente.DataSet(&Q_TipoComponente);
    cmbTipo->DataSource(componentes_);
    cmbTipo->DataField(QStringLiteral("TIPO_COMPONENTE"));
    cmbTipo->ListSource(&DS_TipoComponente);
    cmbTipo->KeyField(QStringLiteral("CODIGO"));
    cmbTipo->ListField(QStringLiteral("DESCRICAO"));
    edtValor->DataSource(componentes_);
    edtDescricao->DataSource(componentes_);
    cmbTipo->OnCloseUp = [this](TObject* s) { cmbTipoChange(s); };
    // Repeats the check on leaving, since a type picked by keyboard need not open the list.
    cmbTipo->OnExit = [this](TObject* s) { cmbTipoChange(s); };
    FirstTabField = cmbTipo;
    DoCreate();
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TObject* Sender)
{
    if (!Q_TipoComponente.Active()) Q_TipoComponente.Open();
    cmbTipoChange(cmbTipo);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::cmbTipoChange(TObject*)
{
    TDataSet* d = componentes_ ? componentes_->DataSet() : nullptr;
    if (!d || !d->Active()) return;
    const bool outros = d->FieldByName(QStringLiteral("TIPO_COMPONENTE")).AsString().trimmed() == QLatin1String(kTipoComponenteOutros);
    edtDescricao->Enabled(outros);
    // Clears only in a record already being edited or inserted, so showing a browsed record
    // changes nothing; switching from 99 to 05 drops the old description.
    if (!outros && (d->State() == dsEdit || d->State() == dsInsert) && !d->FieldByName(QStringLiteral("DESCRICAO")).IsNull())
        d->FieldByName(QStringLiteral("DESCRICAO")).Clear();
}
