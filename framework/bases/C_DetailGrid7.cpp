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
        .Bind(QStringLiteral("B_Novo"), B_Novo)
        .Bind(QStringLiteral("B_Grava"), B_Grava)
        .Bind(QStringLiteral("B_Sair"), B_Sair)
        .Bind(QStringLiteral("Detail_PopupMenu"), Detail_PopupMenu)
        .Bind(QStringLiteral("Novo1"), Novo1)
        .Bind(QStringLiteral("Grava1"), Grava1)
        .Bind(QStringLiteral("Sair1"), Sair1)
        .Bind(QStringLiteral("Child_PopupMenu"), Child_PopupMenu)
        .Bind(QStringLiteral("Adiciona1"), Adiciona1)
        .Bind(QStringLiteral("Modifica1"), Modifica1)
        .Bind(QStringLiteral("Exclui1"), Exclui1);
    B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject* s) { B_Novo2Click(s); };
    Grava1->OnClick = [this](TObject* s) { B_Grava2Click(s); };
}

void TCF_DetailGrid7::B_NovoClick(TObject* Sender)
{
    if (OnShow) OnShow(Sender);
}
