// The vertical record grid: caption and value of the current record, following the
// data set.
#include "GridFixture.h"
#include "platform/ui/CxVGrid.h"
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

TEST(GridVertical, ReadsTheCurrentRecordAsCaptionsAndValues)
{
    TF_TestePedidos f;
    auto* vg = new TcxDBVerticalGrid(&f);
    vg->Parent(&f);
    vg->SetBounds(0, 0, 300, 200);
    vg->Add("Pedido", "PEDIDO");
    vg->Add("Cliente", "CLIENTE");
    vg->Add("Valor", "VALOR")->Properties.DisplayFormat = ",0.00";
    vg->Add("Sem campo", "NAO_EXISTE");
    vg->DataSource(f.DS_Pedido.get());
    f.Show();
    QTreeWidget* t = vg->View();
    const auto shown = [&] {
        std::vector<std::pair<QString, QString>> r;
        for (int i = 0; i < t->topLevelItemCount(); ++i) r.emplace_back(t->topLevelItem(i)->text(0), t->topLevelItem(i)->text(1));
        return r;
    };
    using Rows = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(shown(), (Rows{{"Pedido", "501"}, {"Cliente", "Açougue Boi"}, {"Valor", "100,00"}, {"Sem campo", ""}}));
    // The grid follows the data set and its edits; a hidden row goes.
    f.Q_Pedido->RecNo(4);
    EXPECT_EQ(vg->DisplayText(0), "504");
    EXPECT_EQ(vg->DisplayText(2), ""); // no value
    EXPECT_TRUE(vg->Value(2).IsNull());
    f.Q_Pedido->Edit();
    f.Q_Pedido->FieldByName("VALOR").AsFloat(1234.5);
    f.Q_Pedido->Post();
    vg->Rows(3)->Visible = false;
    vg->LayoutChanged();
    EXPECT_EQ(shown(), (Rows{{"Pedido", "504"}, {"Cliente", "Casa Carne"}, {"Valor", "1.234,50"}}));
    f.Q_Pedido->Close();
    EXPECT_EQ(vg->DisplayText(1), "");
}
