/*
 * Edits the current row of the list's query in place, through a data source of its own, so the
 * list and the editor share one record and one cache. The sector list is read afresh each time the
 * form shows and closed with it. Closing also reopens the list's query, so the grid shows the
 * stored rows again.
 */
#include "billing/returns/U_MotivoDevolucaoDetalhe.h"
#include "billing/returns/U_MotivoDevolucao.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

namespace {
const char* const kDescricaoMotivoDevolucaoDetalhe =
#include "billing/returns/U_MotivoDevolucaoDetalhe.dfm.inc"
    ;
} // namespace

// The list is both owner and source of the data: motivos must not be null, and it must outlive
// this form, as motivos_ is a reference.
TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* motivos) : TF_DetailGrid2(motivos), motivos_(*motivos)
{
    Name(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    qrySetorOcorrenciaDevolucao.Name(QStringLiteral("qrySetorOcorrenciaDevolucao"));
    qrySetorOcorrenciaDevolucao.SQL.Text(QStringLiteral(
        "select s.id_setor_ocorrencia_devolucao, s.descricao\n"
        "  from norva_ven.setor_ocorrencia_devolucao s\n"
        " order by s.descricao"));
    DS_MotivoDevolucao = NovaFonteNomeada(this, QStringLiteral("DS_MotivoDevolucao"), &motivos_.Q_MotivoDevolucao);
    DS_SetorOcorrenciaDevolucao = NovaFonteNomeada(this, QStringLiteral("DS_SetorOcorrenciaDevolucao"), &qrySetorOcorrenciaDevolucao);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMotivoDevolucaoDetalhe), QStringLiteral("billing/returns/U_MotivoDevolucaoDetalhe.dfm"))
        .BIND_MEMBER(edtCodigo)
        .BIND_MEMBER(edtDescricao)
        .BIND_MEMBER(chkQuebraPeso)
        .BIND_MEMBER(chkConfirmarMotivo)
        .BIND_MEMBER(chkAtivo)
        .BIND_MEMBER(dblSetorOcorrencia);
    // The flags are stored as 1 or 0.
    for (TDBCheckBox* c : {chkQuebraPeso, chkConfirmarMotivo, chkAtivo}) {
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
    }
    // Two sources meet here: the chosen sector's id goes into the reason's row, while the
    // descriptions on offer come from the sector query.
    dblSetorOcorrencia->DataSource(DS_MotivoDevolucao);
    dblSetorOcorrencia->DataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    dblSetorOcorrencia->ListSource(DS_SetorOcorrenciaDevolucao);
    dblSetorOcorrencia->KeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    dblSetorOcorrencia->ListField(QStringLiteral("DESCRICAO"));
    FirstTabField = edtDescricao;
    DoCreate();
}

TF_MotivoDevolucaoDetalhe::~TF_MotivoDevolucaoDetalhe() { BeforeDestruction(); }

void TF_MotivoDevolucaoDetalhe::FormShow(TObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // A weight-loss reason stays one: its box is locked once the reason is stored so.
    const TQuery& q = motivos_.Q_MotivoDevolucao;
    // Worked out only on show: a stored 1 locks the box, while a stored 0 or a new row leaves it
    // free. Ticking it on an existing reason therefore locks it from the next show on.
    chkQuebraPeso->ReadOnly(q.State() != dsInsert && q.FieldByName(QStringLiteral("QUEBRA_PESO")).AsFloat() == 1);
    qrySetorOcorrenciaDevolucao.Close();
    qrySetorOcorrenciaDevolucao.Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    qrySetorOcorrenciaDevolucao.Close();
    // Follows the base handler, which still finds the query open. A reason just stored with ATIVO
    // 0 leaves the active list here.
    motivos_.AbreMotivos();
    if (motivos_.DBGrid1->CanFocus()) motivos_.DBGrid1->SetFocus();
}
