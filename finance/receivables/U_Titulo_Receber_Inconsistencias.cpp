#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoTituloReceberInconsistencias =
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.dfm.inc"
    ;
} // namespace

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TF_Titulo_Receber_Novo& tela)
    : TCF_DetailGrid7(&tela), tela_(tela)
{
    Q_Inconsistencias.Name(QStringLiteral("Q_Inconsistencias"));
    Q_Inconsistencias.SQL.Text(QStringLiteral(
        "SELECT id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem\n"
        "  FROM NORVA_FIN.TITULO_RECEB_INCONSISTENCIA\n"
        " WHERE sequencial_titulo_receber = :sequencial_titulo_receber\n"
        " ORDER BY id_titulo_receb_inconsistencia"));
    Q_Inconsistencias.CachedUpdates(true);
    DS_Inconsistencias.Name(QStringLiteral("DS_Inconsistencias"));
    DS_Inconsistencias.DataSet(&Q_Inconsistencias);
    TFormBuilder(*this, QString::fromUtf8(kDescricaoTituloReceberInconsistencias),
                 QStringLiteral("finance/receivables/U_Titulo_Receber_Inconsistencias.dfm"),
                 {{QStringLiteral("DS_Inconsistencias"), &DS_Inconsistencias}})
        .BIND_MEMBER(cxGrid1)
        .BIND_MEMBER(cxGrid1DBTableView1);
    // The rows alternate between the grid's even and odd content styles.
    cxGrid1DBTableView1->Styles.ContentEven = clWindow;
    cxGrid1DBTableView1->Styles.ContentOdd = RGB(244, 244, 244);
    B_Novo->Visible(false);
    B_Grava->Visible(false);
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Titulo_Receber_Inconsistencias::FormShow(TObject*)
{
    Q_Inconsistencias.Close();
    Q_Inconsistencias.ParamByName(QStringLiteral("sequencial_titulo_receber"))
        .AsFloat(NumeroCampo(tela_.Q_Titulo_Receber, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    Q_Inconsistencias.Open();
}
