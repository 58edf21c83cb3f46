/*
 * Links a history query to the form's grid and memo and lets the inherited save button run it
 * again. The form does not open the query itself at construction; the access key has to be put in
 * the "chave" parameter first.
 */
#include "purchases/invoices/U_HistoricoManifesto.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoHistoricoManifesto =
#include "purchases/invoices/U_HistoricoManifesto.dfm.inc"
    ;
} // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* owner) : TF_DetailGrid5(owner)
{
    Q_Historico.Name(QStringLiteral("Q_Historico"));
    Q_Historico.SQL.Text(NotaEntradaNovoSQL::HistoricoManifesto());
    DS_Historico.Name(QStringLiteral("DS_Historico"));
    DS_Historico.DataSet(&Q_Historico);
    // The query and data source are set up before this call because the description refers to
    // DS_Historico by name.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoHistoricoManifesto), QStringLiteral("purchases/invoices/U_HistoricoManifesto.dfm"),
                 {{QStringLiteral("DS_Historico"), &DS_Historico}})
        .BIND_MEMBER(grdHistorico)
        .BIND_MEMBER(viewHistorico)
        .BIND_MEMBER(mmRetorno);
    B_Grava->Caption(QStringLiteral("&Sincronizar"));
    B_Grava->Hint(QStringLiteral("Envia Ciencia da Operação para verificar situação da nota"));
    // Starts hidden; whoever opens the form has to show it.
    B_Grava->Visible(false);
    B_Novo->Visible(false);
    DoCreate();
}

TF_HistoricoManifesto::~TF_HistoricoManifesto()
{
    BeforeDestruction();
    DS_Historico.DataSet(nullptr);
}

// Reads the key's history again (the events another station sent meanwhile).
void TF_HistoricoManifesto::B_GravaClick(TObject*)
{
    // The key is saved before closing and set again, so the second read is for the same key.
    const Variant chave = Q_Historico.ParamByName(QStringLiteral("chave")).Value();
    Q_Historico.Close();
    Q_Historico.ParamByName(QStringLiteral("chave")).Value(chave);
    Q_Historico.Open();
}
