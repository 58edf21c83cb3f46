#pragma once
// The entry category chosen as a user picks it: the detail window's lookup button pressed and
// the category's row chosen in the search dialog.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include <gtest/gtest.h>

inline void EscolheCategoriaNaPesquisa(ModalScript& modal, TF_Nota_Entrada_Detalhe_Novo& d, double categoria)
{
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [categoria](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(categoria), {}));
        return mrOk;
    });
    d.b_categoria->Click();
}
