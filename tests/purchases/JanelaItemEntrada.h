#pragma once
// The purchase-invoice item window as the item tests reach it without its opening: bound to
// the detail window's item rows on one item in edit, and the invoice's category read.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include <gtest/gtest.h>

// The unit-wide item window on the detail window's item `item`, put in edit.
inline TF_Nota_Entrada_Detalhe_Item_Novo& JanelaNoItem(TF_Nota_Entrada_Detalhe_Novo& d, double item)
{
    TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
    j.MainTable = &d.Q_Item_Entrada;
    j.DS_Item_Entrada.DataSet(&d.Q_Item_Entrada);
    EXPECT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(item), {}));
    d.Q_Item_Entrada.Edit();
    return j;
}

// The item window's category query read again for category `categoria`.
inline void LeCategoria(TF_Nota_Entrada_Detalhe_Item_Novo& j, double categoria)
{
    j.Q_Categoria.Close();
    j.Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(Variant(categoria));
    j.Q_Categoria.Open();
}
