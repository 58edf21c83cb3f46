#include "framework/dialogs/C_Consult_Form.h"
#include "framework/bases/C_BaseTela.h"

TF_Consult_Form::TF_Consult_Form(TComponent* owner) : TF_Single_Form(owner)
{
    b_legenda = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_legenda"), QStringLiteral("&Legenda"), QString());
    b_legenda->Visible(false);
    b_grafico = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"), QString());
    b_grafico->Visible(false);
    b_detalhe = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"), QStringLiteral("Exibe detalhes"));
    b_imprime = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprime os dados"));
    PrintDialog1 = new TPrintDialog(this);
}
