// The designer window: editing a printable marks the template changed and redraws it;
// closing asks whether to save and obeys the answer.
#include "platform/report/Designer.h"
#include "platform/report/PPReport.h"
#include "platform/ui/testing/GTest.h"
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Builds a two-field report, opens a designer window over it and drives the window's own tree and
// edit controls once for each possible answer to the save question. The window works on the report
// object the test holds, so an edit is checked both through the window and in the report's redrawn
// page. A scripted dialog supplies the answer; the result of close(), the window's visibility and
// the number of OnSave calls then tell the three outcomes apart.
void MontaModeloDesigner(TppReport& rep)
{
    rep.Name("RECIBO");
    TRpBand* d = rep.AddDetailBand();
    d->Name = "Corpo";
    auto* l = d->Create<TppLabel>(10, 2, 60, 6);
    l->Name = "Titulo";
    l->Caption = "Recibo";
    auto* t = d->Create<TppDBText>(10, 10, 60, 6);
    t->Name = "Cliente";
    t->DataPipelineName = "RBpp_Recibo";
    t->DataField = "CLIENTE";
}
}  // namespace

TEST(ReportDesigner, EditingMarksTheTemplateChangedAndCloseObeysTheAnswer)
{
    struct Case {
        int resposta;
        bool fecha;
        int gravacoes;
    };
    const Case cases[] = {{mrCancel, false, 0}, {mrNo, true, 0}, {mrYes, true, 1}};
    for (const Case& c : cases) {
        TppReport rep;
        MontaModeloDesigner(rep);
        auto dados = std::make_shared<TRpMemoryData>(QStringList{"CLIENTE"});
        dados->AddRow({Variant("Açougue Central")});
        TRpDesignerWindow w(rep);
        EXPECT_EQ(w.windowTitle(), "Gerador de Relatórios");
        EXPECT_TRUE(w.PreviewStatus().contains("RBpp_Recibo")) << w.PreviewStatus().toStdString();  // not created yet
        rep.AddPipeline("RBpp_Recibo", dados);
        // The window was built before the pipeline was registered, so it has to draw again before
        // the message naming RBpp_Recibo can go away.
        w.Redraw();
        EXPECT_TRUE(w.PreviewStatus().isEmpty()) << w.PreviewStatus().toStdString();
        w.Description = "RECIBO";
        int gravou = 0;
        w.Designer().OnSave = [&](TRpReport& r, const QString& nome) {
            ++gravou;
            EXPECT_EQ(nome, "RECIBO");
            // The saved report must already carry the edit made below: Left is 25.5, not the 10
            // the label was created with.
            EXPECT_DOUBLE_EQ(r.FindBand("Corpo")->FindPrintable("Titulo")->Left, 25.5);
        };
        w.show();
        // Nothing changed: closing asks nothing.
        {
            TppReport outro;
            MontaModeloDesigner(outro);
            TRpDesignerWindow semMudanca(outro);
            semMudanca.show();
            EXPECT_TRUE(semMudanca.close());
        }
        // Choose the title in the tree and move it.
        QTreeWidgetItem* banda = w.Tree->topLevelItem(0);
        ASSERT_NE(banda, nullptr);
        w.Tree->setCurrentItem(banda->child(0));
        ASSERT_EQ(w.Selected(), rep.FindBand("Corpo")->FindPrintable("Titulo"));
        EXPECT_FALSE(w.Designer().Modified());
        w.EdLeft->setValue(25.5);
        w.EdText->setText("Recibo de pagamento");
        // QLineEdit emits textEdited only for typing, not for setText, so the test emits it by
        // hand.
        emit w.EdText->textEdited(w.EdText->text());
        EXPECT_TRUE(w.Designer().Modified());
        EXPECT_EQ(static_cast<TppLabel*>(w.Selected())->Caption, "Recibo de pagamento");
        EXPECT_TRUE(rep.PageAt(1).Texts().contains("Recibo de pagamento"));  // redrawn with the edit

        DialogScript dialogs;
        dialogs.Expect("Deseja salvar as alterações?", c.resposta);
        EXPECT_EQ(w.close(), c.fecha) << c.resposta;
        EXPECT_EQ(w.isVisible(), !c.fecha) << c.resposta;
        EXPECT_EQ(gravou, c.gravacoes) << c.resposta;
        if (!c.fecha) {
            // After Cancel the template is still modified; answering No here lets the window close
            // without a dialog or a save.
            w.Designer().Ask = [](const QString&) { return rcaNo; };
            EXPECT_TRUE(w.close());
        }
    }
}
