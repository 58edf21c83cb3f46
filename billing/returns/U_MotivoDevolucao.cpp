/*
 * Runs a browse grid over one cached query, whose SQL takes the radio group's choice as :ATIVO.
 * The constructor sets up the query, its update statements and the handlers, and FormCreate then
 * builds the editor that works on the same query. The insert and post events keep the default
 * values and the displayed words in step with the flags. The query is reopened on show, on a radio
 * click and when the editor closes.
 */
#include "billing/returns/U_MotivoDevolucao.h"
#include "billing/returns/U_MotivoDevolucaoDetalhe.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_MotivoDevolucao> F_MotivoDevolucao;

namespace {
const char* const kDescricaoMotivoDevolucao =
#include "billing/returns/U_MotivoDevolucao.dfm.inc"
    ;

// The flags the list shows as words ("Não" for 0, "Sim" otherwise).
QString SimNaoMotivo(const TQuery& q, const char* campo)
{
    // Any non-zero value gives "Sim", matching the DECODE of the list's SQL: 0 gives "Não", 1 or 2
    // gives "Sim".
    return q.FieldByName(QString::fromLatin1(campo)).AsFloat() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
}
} // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_MotivoDevolucao"));
    Q_MotivoDevolucao.Name(QStringLiteral("Q_MotivoDevolucao"));
    // The outer alias repeats the inner M, so the final ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA
    // still resolves outside the subquery.
    Q_MotivoDevolucao.SQL.Text(QStringLiteral(
        // The list's own condition stays inside: the browse filter writes its WHERE at the marker.
        "SELECT * FROM (\n"
        "SELECT /*PRG#5134*/ M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.GERA_ENTRADA_ESTOQUE, M.EFETUA_ABATIMENTO_TITULO,\n"
        "       M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA, M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO,\n"
        "       M.INSTRUCAO_COBRANCA_SEM_ENVIO, M.QUEBRA_PESO, DECODE(M.QUEBRA_PESO, 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO,\n"
        "       M.CONFIRMAR_MOTIVO, DECODE(M.CONFIRMAR_MOTIVO, 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR,\n"
        "       M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO\n"
        "  FROM NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
        " WHERE M.ATIVO = :ATIVO) M\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
    // Posted rows stay in the cache until the updates are applied; UpdateSQL1 then supplies the
    // statements, as the wrapped SELECT is not written to directly.
    Q_MotivoDevolucao.CachedUpdates(true);
    UpdateSQL1.Name(QStringLiteral("UpdateSQL1"));
    // Only the columns the editor keys are stored; the others are shown.
    UpdateSQL1.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO,\n"
        "  ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)\n"
        "VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO, :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)"));
    // The row is found by the OLD_ value of its code, and the code is absent from the SET list, so
    // an edit cannot renumber a reason.
    UpdateSQL1.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO,\n"
        "  CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO\n"
        " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
    UpdateSQL1.DeleteSQL.Text(QStringLiteral(
        "DELETE FROM NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
    Q_MotivoDevolucao.UpdateObject(&UpdateSQL1);
    DS_MotivoDevolucao = NovaFonteNomeada(this, QStringLiteral("DS_MotivoDevolucao"), &Q_MotivoDevolucao);
    // Must come before the lines below, which use the DBGrid1 and rdgAtivos pointers bound here.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoMotivoDevolucao), QStringLiteral("billing/returns/U_MotivoDevolucao.dfm"))
        .BIND_MEMBER(rdgAtivos)
        .BIND_MEMBER(DBGrid1);
    Grid = DBGrid1;
    DBGrid1->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
    rdgAtivos->OnClick = [this](TObject* s) { rdgAtivosClick(s); };
    Q_MotivoDevolucao.AfterInsert = [this](TDataSet*) { Q_MotivoDevolucaoAfterInsert(); };
    Q_MotivoDevolucao.BeforePost = [this](TDataSet*) { Q_MotivoDevolucaoBeforePost(); };
    // Runs last, once the query, the handlers and the bound controls are in place.
    DoCreate();
}

// Called from this destructor because the overrides and Q_MotivoDevolucao still exist here; in a
// base destructor both would be gone.
TF_MotivoDevolucao::~TF_MotivoDevolucao() { BeforeDestruction(); }

void TF_MotivoDevolucao::FormCreate(TObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_MotivoDevolucao;
    // The list works without its editor: a failure to build it only leaves the
    // commands without a form to open.
    try {
        F_MotivoDevolucaoDetalhe = new TF_MotivoDevolucaoDetalhe(this);
    } catch (...) {
    }
}

void TF_MotivoDevolucao::FormDestroy(TObject* Sender)
{
    TF_EntryGrid2::FormDestroy(Sender);
    // The editor holds a reference to this list and its query, so it is freed before they go. The
    // owner test leaves alone an editor that belongs to another instance of the list.
    if (F_MotivoDevolucaoDetalhe && F_MotivoDevolucaoDetalhe->Owner() == this) FreeAndNil(F_MotivoDevolucaoDetalhe);
}

// Index 1 gives 0; every other index gives 1, so with nothing selected (-1) the active reasons are
// listed.
int TF_MotivoDevolucao::AtivoSelecionado() const { return rdgAtivos->ItemIndex() == 1 ? 0 : 1; }

void TF_MotivoDevolucao::AbreMotivos()
{
    // Closed first so that the new :ATIVO takes effect, and so that reopening with an unchanged
    // value still reads the rows again.
    Q_MotivoDevolucao.Close();
    Q_MotivoDevolucao.ParamByName(QStringLiteral("ATIVO")).AsInteger(AtivoSelecionado());
    Q_MotivoDevolucao.Open();
}

void TF_MotivoDevolucao::FormShow(TObject* Sender)
{
    // Opened before the base handler, which therefore runs with the rows already loaded.
    AbreMotivos();
    TF_EntryGrid2::FormShow(Sender);
}

void TF_MotivoDevolucao::rdgAtivosClick(TObject*)
{
    AbreMotivos();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_MotivoDevolucao::B_NovoClick(TObject*) { F_MotivoDevolucaoDetalhe->NovoRegistro(Q_MotivoDevolucao); }
void TF_MotivoDevolucao::B_AlteraClick(TObject*) { F_MotivoDevolucaoDetalhe->AlteraRegistro(Q_MotivoDevolucao); }
void TF_MotivoDevolucao::B_ExcluiClick(TObject*) { F_MotivoDevolucaoDetalhe->ExcluiRegistro(Q_MotivoDevolucao); }

// Fills the new row as soon as it is inserted, so the code is drawn before the user keys anything.
// The words are set beside their flags because DECODE only runs when rows are fetched. ATIVO
// starts at 1 whatever the radio shows: a reason added from the inactive list and left active is
// missing from that list after the reopen.
void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert()
{
    TQuery& q = Q_MotivoDevolucao;
    q.FieldValues(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
                  Variant(ProximoSequencial(QStringLiteral("Norva_Ven.Sq_Motivo_Devolucao_Venda"))));
    q.FieldValues(QStringLiteral("QUEBRA_PESO"), Variant(0));
    q.FieldValues(QStringLiteral("DESCRICAO_QUEBRA_PESO"), Variant(QStringLiteral("Não")));
    q.FieldValues(QStringLiteral("CONFIRMAR_MOTIVO"), Variant(1));
    q.FieldValues(QStringLiteral("DESCRICAO_CONFIRMAR"), Variant(QStringLiteral("Sim")));
    q.FieldValues(QStringLiteral("ATIVO"), Variant(1));
}

// Refreshes the words from the flags as keyed, so the grid is right without a new fetch:
// QUEBRA_PESO changed from 0 to 1 turns "Não" into "Sim". Neither word is in the update
// statements.
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost()
{
    TQuery& q = Q_MotivoDevolucao;
    q.FieldValues(QStringLiteral("DESCRICAO_QUEBRA_PESO"), Variant(SimNaoMotivo(q, "QUEBRA_PESO")));
    q.FieldValues(QStringLiteral("DESCRICAO_CONFIRMAR"), Variant(SimNaoMotivo(q, "CONFIRMAR_MOTIVO")));
}
