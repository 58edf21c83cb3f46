// The user's choice of the printer the e-document manager prints on, kept per user
// entity in NORVA.USUARIO_PREFERENCIAS: loaded into the check box and the printer list,
// saved back (inserted the first time) and committed at once.
#include "shell/routines/U_NORVA_Consulta.h"
#include "edoc/common/U_eDocTransacao.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

const char* const kSqlPreferenciasUsuarioEdoc =
    "SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE\n"
    "  FROM NORVA.USUARIO_PREFERENCIAS\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE";
const char* const kSqlInserePreferenciasEdoc =
    "INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)\n"
    "VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)";
const char* const kSqlAlteraPreferenciasEdoc =
    "UPDATE NORVA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = :IMPRESSORA\n"
    " WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS";
const char* const kSqlEntidadeUsuarioEdoc =
    "SELECT ID_ENTIDADE FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(TRIM(USER))";

} // namespace

QStringList TF_eDoc::ConsultasPreferenciasImpressao()
{
    return {QString::fromUtf8(kSqlPreferenciasUsuarioEdoc), QString::fromUtf8(kSqlInserePreferenciasEdoc),
            QString::fromUtf8(kSqlAlteraPreferenciasEdoc), QString::fromUtf8(kSqlEntidadeUsuarioEdoc)};
}

void TF_eDoc::CriaPreferenciasImpressao()
{
    upd_UsuarioPreferencias = std::make_unique<TUpdateSQL>();
    upd_UsuarioPreferencias->InsertSQL.Text(QString::fromUtf8(kSqlInserePreferenciasEdoc));
    upd_UsuarioPreferencias->ModifySQL.Text(QString::fromUtf8(kSqlAlteraPreferenciasEdoc));
    Q_UsuarioPreferencias = NovaConsultaNomeada(this, QStringLiteral("Q_UsuarioPreferencias"));
    Q_UsuarioPreferencias->SQL.Text(QString::fromUtf8(kSqlPreferenciasUsuarioEdoc));
    Q_UsuarioPreferencias->CachedUpdates(true);
    Q_UsuarioPreferencias->UpdateObject(upd_UsuarioPreferencias.get());
    Q_UsuarioPreferencias->AfterInsert = [this](TDataSet* d) { Q_UsuarioPreferenciasAfterInsert(d); };
    Q_UsuarioPreferencias->AfterPost = [this](TDataSet* d) { Q_UsuarioPreferenciasAfterPost(d); };
    // The box and the list act on the user's row only while it is loaded for editing.
    auto carregada = [this] { return Q_UsuarioPreferencias->Active() && Q_UsuarioPreferencias->State() != dsBrowse; };
    CheckUtilizaImpressaoEdoc->OnClick = [this, carregada](TObject* s) {
        if (carregada()) CheckUtilizaImpressaoEdocClick(s);
    };
    ComboBoxImpressoras->OnCloseUp = [this, carregada](TObject* s) {
        if (carregada()) ComboBoxImpressorasCloseUp(s);
    };
}

Variant TF_eDoc::EntidadeUsuarioEdoc()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_EntidadeUsuarioEdoc"));
    q.SQL.Text(QString::fromUtf8(kSqlEntidadeUsuarioEdoc));
    q.Open();
    return q.IsEmpty() ? Variant(Null) : q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsVariant();
}

void TF_eDoc::carregaPreferenciasImpressao()
{
    ComboBoxImpressoras->Items().Clear();
    // Loaded again later in the same show: a user's new row, not yet written, is kept as it
    // stands rather than begun anew (its key is taken once).
    if (!(Q_UsuarioPreferencias->Active() && Q_UsuarioPreferencias->State() == dsInsert)) {
        ReabreConsulta(*Q_UsuarioPreferencias, {{"ID_ENTIDADE", EntidadeUsuarioEdoc()}});
        if (Q_UsuarioPreferencias->IsEmpty()) Q_UsuarioPreferencias->Insert();
        else Q_UsuarioPreferencias->Edit();
    }
    const TField& utiliza = Q_UsuarioPreferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"));
    if (utiliza.IsNull() || utiliza.AsInteger() == 0) {
        CheckUtilizaImpressaoEdoc->Checked(false);
        ComboBoxImpressoras->Visible(false);
        return;
    }
    // Checking the box runs its click handler; a box already checked is handled the same.
    if (CheckUtilizaImpressaoEdoc->Checked()) CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
    else CheckUtilizaImpressaoEdoc->Checked(true);
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TObject*)
{
    if (!CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->Items().Clear();
        ComboBoxImpressoras->Visible(false);
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger(0);
        return;
    }
    ComboBoxImpressoras->Visible(true);
    Q_UsuarioPreferencias->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger(1);
    // The company's printers for the manager (NORVA_NFE.PARAMETROS), names between ";".
    const Variant lista = BuscaValor(QStringLiteral("NORVA_NFE.PARAMETROS"), QStringLiteral("IMPRESSORAS_EDOC"), QStringLiteral("CODIGO_EMPRESA"),
                                     QString(), Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant());
    carregaImpressorasEdoc(lista.IsNullOrEmpty() ? QString() : lista.ToString(),
                           Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString());
}

// The names between ";", trimmed, empty pieces left out; the saved one selected, else the first.
void TF_eDoc::carregaImpressorasEdoc(const QString& impressoras, const QString& salva)
{
    ComboBoxImpressoras->Items().Clear();
    for (const QString& parte : impressoras.split(QLatin1Char(';'))) {
        const QString nome = parte.trimmed();
        if (!nome.isEmpty()) ComboBoxImpressoras->Items().Add(nome);
    }
    const int i = ComboBoxImpressoras->Items().IndexOf(salva);
    ComboBoxImpressoras->ItemIndex(ComboBoxImpressoras->Items().Count() == 0 ? -1 : (i < 0 ? 0 : i));
}

// The row's flag not 0 (no row: none); with 1 only while a printer other than the list's
// first (the manager's default) is chosen.
Variant TF_eDoc::impressoraPreferenciaTX2() const
{
    const TQuery& p = *Q_UsuarioPreferencias;
    if (!p.Active()) return Variant(Null);
    const TField& utiliza = p.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"));
    if (utiliza.IsNull() || utiliza.AsInteger() == 0) return Variant(Null);
    if (utiliza.AsInteger() == 1 && ComboBoxImpressoras->ItemIndex() <= 0) return Variant(Null);
    return p.FieldByName(QStringLiteral("IMPRESSORA")).AsVariant();
}

void TF_eDoc::ComboBoxImpressorasCloseUp(TObject*)
{
    Q_UsuarioPreferencias->FieldByName(QStringLiteral("IMPRESSORA")).AsString(ComboBoxImpressoras->Text());
}

void TF_eDoc::gravaPreferenciasImpressao()
{
    TQuery& p = *Q_UsuarioPreferencias;
    if (p.State() == dsBrowse) p.Edit();
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        p.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger(1);
        if (!ComboBoxImpressoras->Text().isEmpty()) p.FieldByName(QStringLiteral("IMPRESSORA")).AsString(ComboBoxImpressoras->Text());
    } else {
        p.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger(0);
        p.FieldByName(QStringLiteral("IMPRESSORA")).AsString(QString());
    }
    p.FieldByName(QStringLiteral("ID_ENTIDADE")).Value(EntidadeUsuarioEdoc());
    p.Post();
}

void TF_eDoc::Q_UsuarioPreferenciasAfterInsert(TDataSet* DataSet)
{
    DataSet->FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS")).AsFloat(ProximoSequencial(QStringLiteral("NORVA.SQ_USUARIO_PREFERENCIAS")));
}

// Each post is written and committed at once, in a transaction of its own.
void TF_eDoc::Q_UsuarioPreferenciasAfterPost(TDataSet*)
{
    AplicaEmTransacao(*Q_UsuarioPreferencias);
}

// Every close writes the row once; a screen closed before its opening loaded the row
// has nothing to save.
void TF_eDoc::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = true;
    if (Q_UsuarioPreferencias->Active() && Q_UsuarioPreferencias->State() != dsBrowse) gravaPreferenciasImpressao();
}

void TF_eDoc::FormClose(TObject*, TCloseAction&)
{
    RichProgresso->Clear();
}
