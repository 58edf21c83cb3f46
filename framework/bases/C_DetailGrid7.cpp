#include "framework/bases/C_DetailGrid7.h"

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner)
{
    Name(QStringLiteral("CF_DetailGrid7"));
    B_Novo = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QString());
    B_Grava = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QString());
    B_Sair = CriaBotaoBarra(*this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QString());
    Detail_PopupMenu = new TPopupMenu(this);
    Detail_PopupMenu->Name(QStringLiteral("Detail_PopupMenu"));
    Novo1 = CriaItemMenu(*this, Detail_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"));
    Grava1 = CriaItemMenu(*this, Detail_PopupMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"), QStringLiteral("Ctrl+S"));
    Sair1 = CriaItemMenu(*this, Detail_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Ctrl+F4"));
    PopupMenu(Detail_PopupMenu);
    Child_PopupMenu = new TPopupMenu(this);
    Child_PopupMenu->Name(QStringLiteral("Child_PopupMenu"));
    Adiciona1 = CriaItemMenu(*this, Child_PopupMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QStringLiteral("Ctrl+Ins"));
    Modifica1 = CriaItemMenu(*this, Child_PopupMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QStringLiteral("Ctrl+Enter"));
    Exclui1 = CriaItemMenu(*this, Child_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QStringLiteral("Ctrl+Del"));
    B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject* s) { B_Novo2Click(s); };
    Grava1->OnClick = [this](TObject* s) { B_Grava2Click(s); };
}

void TCF_DetailGrid7::B_NovoClick(TObject* Sender)
{
    if (OnShow) OnShow(Sender);
}
