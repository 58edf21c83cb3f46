/*
 * Extends the base prompt with the export and send buttons, its own Enter rule and the report
 * preview.
 */
#include "framework/dialogs/C_Print_Form5.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/ui/FormReader.h"

namespace {
const char* const kDescricaoPrintForm5 =
#include "framework/dialogs/C_Print_Form5.dfm.inc"
    ;
} // namespace

TF_Print_Form5::TF_Print_Form5(TComponent* owner) : TF_Print_Form(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoPrintForm5), QStringLiteral("framework/dialogs/C_Print_Form5.dfm"))
        .BIND_MEMBER(B_Exportar)
        .BIND_MEMBER(B_Envia);
    // FormShow is not virtual, so the base's OnShow would keep calling the base version;
    // FormKeyPress is virtual and needs no rewiring.
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Print_Form5::FormKeyPress(TObject*, QChar& Key)
{
    AplicaRegraEnter(*this, Key, TRegraEnter{true, true, false});
}

void TF_Print_Form5::Preview(TObject*, TRpReport* Report)
{
    VisualizaRelatorio(Report);
}
