#pragma once
// The purchase-invoice item window as the item tests reach it without its opening: bound to
// the detail window's item rows on one item in edit, and the invoice's category read.
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/BancoEmbutido.h"
#include <functional>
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

// The items tab's add button pressed in the detail window `d`: the item window takes product
// 99801 and ten of it as they are keyed, then runs `passos`, which give the window's result.
inline void NovoItem99801(ModalScript& modal, TF_Nota_Entrada_Detalhe_Novo& d,
                          const std::function<TModalResult(TF_Nota_Entrada_Detalhe_Item_Novo&, TForm&)>& passos)
{
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
        auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
        NotaEntradaDemo::Digita(j.DBEdit1, Variant(99801.0));
        NotaEntradaDemo::Digita(j.DBEdit13, Variant(10.0));
        return passos(j, tela);
    });
    d.b_add_item->Click();
}

// The item window's tax suites: the browser shown on the demo with the demo's fiscal codes out
// of the way, and invoice 7101 typed by hand with no items (each suite adds its own rows).
class NotaDigitadaSemItens : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        SqlTeste::SemCodigosFiscaisDoDemo();
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    }
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { AbreNota(7101.0, passos); }
    // The invoice's company and partner states, and not a freight invoice.
    void EstadosDaNota(const char* ufEmpresa, const char* ufParceiro)
    {
        Nota("UF_EMPRESA").AsString(QLatin1String(ufEmpresa));
        Nota("UF_CLIENTE_FORNECEDOR").AsString(QLatin1String(ufParceiro));
        Nota("EH_FRETE").AsFloat(0);
    }
    static double N(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* c) { return j.NumeroItem(c); }
    static QString T(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* c) { return j.Item(c).AsString(); }
};
