#include "framework/dialogs/C_Print_Form5.h"
#include "framework/dialogs/U_Preview.h"

TF_Print_Form5::TF_Print_Form5(TComponent* owner) : TF_Print_Form(owner)
{
    Name(QStringLiteral("F_Print_Form5"));
    B_Visualiza->Hint(QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime->Hint(QStringLiteral("Imprimir o relatório"));
    B_Exportar = new TToolButton(this);
    B_Exportar->Name(QStringLiteral("B_Exportar"));
    B_Exportar->Caption(QStringLiteral("E&xportar"));
    B_Exportar->Parent(ToolBar1);
    B_Exportar->Visible(false);
    B_Envia = new TToolButton(this);
    B_Envia->Name(QStringLiteral("B_Envia"));
    B_Envia->Caption(QStringLiteral("&Envia"));
    B_Envia->Hint(QStringLiteral("Enviar E-mail"));
    B_Envia->Parent(ToolBar1);
    B_Envia->Visible(false);
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Print_Form5::Preview(TObject*, TRpReport* Report)
{
    F_Preview = new TF_Preview(nullptr);
    try {
        F_Preview->Execute(Report);
    } catch (...) {
        FreeAndNil(F_Preview);
        throw;
    }
    FreeAndNil(F_Preview);
}
