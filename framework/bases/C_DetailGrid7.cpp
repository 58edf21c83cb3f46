/*
 * Lays out an editor from its form description and routes the Novo1 and Grava1 menu items through
 * B_Novo and B_Grava, so a handler set on a button also serves its menu item.
 */
#include "framework/bases/C_DetailGrid7.h"

namespace {
const char* const kDescricaoDetailGrid7 =
#include "framework/bases/C_DetailGrid7.dfm.inc"
    ;
} // namespace

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner) : TCF_Global_Form7(owner)
{
    Name(QStringLiteral("CF_DetailGrid7"));
    DescreveBase(*this, kDescricaoDetailGrid7, QStringLiteral("framework/bases/C_DetailGrid7.dfm"))
        .BIND_MEMBER(B_Novo)
        .BIND_MEMBER(B_Grava)
        .BIND_MEMBER(B_Sair)
        .BIND_MEMBER(Detail_PopupMenu)
        .BIND_MEMBER(Novo1)
        .BIND_MEMBER(Grava1)
        .BIND_MEMBER(Sair1)
        .BIND_MEMBER(Child_PopupMenu)
        .BIND_MEMBER(Adiciona1)
        .BIND_MEMBER(Modifica1)
        .BIND_MEMBER(Exclui1);
    // The lambdas call virtual methods, so a descendant's override runs without assigning the
    // event again.
    B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject* s) { B_Novo2Click(s); };
    Grava1->OnClick = [this](TObject* s) { B_Grava2Click(s); };
}

void TCF_DetailGrid7::B_NovoClick(TObject* Sender)
{
    if (OnShow) OnShow(Sender);
}
