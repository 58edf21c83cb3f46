/*
 * Edits one collection comment and ties the date field of the next follow-up to a check box. On
 * show the box is set from whether the current comment has a date; afterwards each click on the
 * box enables or greys the date field through HabilitaData. The box has no column of its own: only
 * the date is stored.
 */
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

namespace {
const char* const kDescricaoAcompanhamentoTituloReceber =
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.dfm.inc"
    ;
} // namespace

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent* owner, TDataSource& comentarios)
    : TF_DetailGrid5(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoAcompanhamentoTituloReceber),
                 QStringLiteral("finance/receivables/U_Acompanhamento_Titulo_Receber.dfm"), {{QStringLiteral("Ds_Comentario"), &comentarios}})
        .BIND_MEMBER(lbComentarios)
        .BIND_MEMBER(DBRichComentario)
        .BIND_MEMBER(cbProxAcompanhamento)
        .BIND_MEMBER(DBEDATA_PROX_OCORRENCIA);
    cbProxAcompanhamento->OnClick = [this](TObject* s) { cbProxAcompanhamentoClick(s); };
}

void TF_Acompanhamento_Titulo_Receber::HabilitaData(bool habilita)
{
    DBEDATA_PROX_OCORRENCIA->Enabled(habilita);
    DBEDATA_PROX_OCORRENCIA->Color(habilita ? clWindow : clBtnFace);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // The date field may have no data source, and the source no open data set; the box then starts
    // unchecked instead of the read failing.
    const TDataSet* c = DBEDATA_PROX_OCORRENCIA->DataSource() ? DBEDATA_PROX_OCORRENCIA->DataSource()->DataSet() : nullptr;
    const bool temData = c && c->Active() && !c->FieldValues(QStringLiteral("DATA_PROX_OCORRENCIA")).IsNull();
    cbProxAcompanhamento->Checked(temData);
    // Called directly as well, so the field's state is right even if setting the box to the value
    // it already has raises no click.
    HabilitaData(temData);
}

// Unchecking keeps a date already typed: it is saved with the comment.
void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(TObject*) { HabilitaData(cbProxAcompanhamento->Checked()); }
