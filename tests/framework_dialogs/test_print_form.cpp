// Report prompts: the click guard against a second click while a handler runs, the
// flag cleared after a failure, and the preview freed after use.
#include "framework/dialogs/C_Print_Form.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/ui/testing/GTest.h"
#include <gtest/gtest.h>

namespace {
class TF_TesteImpressao : public TF_Print_Form5 {
public:
    TF_TesteImpressao()
    {
        B_Visualiza->OnClick = [this](TObject* s) {
            ++visualizou;
            EXPECT_EQ(s, B_Visualiza);
            B_Visualiza->Click(); // a second click while the first runs
            if (falha) throw Exception(QStringLiteral("falhou"));
        };
        B_Imprime->OnClick = [this](TObject*) { ++imprimiu; };
        DoCreate();
    }
    int visualizou = 0, imprimiu = 0;
    bool falha = false;
};
} // namespace

TEST(PrintForm, SecondClickWhileRunningDoesNothingAndFailureClearsTheGuard)
{
    TF_TesteImpressao f;
    f.B_Visualiza->Click();
    EXPECT_EQ(f.visualizou, 1);
    EXPECT_FALSE(f.BotaoClicado);
    f.falha = true;
    EXPECT_THROW(f.B_Visualiza->Click(), Exception);
    EXPECT_FALSE(f.BotaoClicado);
    f.falha = false;
    f.B_Visualiza->Click();
    EXPECT_EQ(f.visualizou, 3);
    f.B_Imprime->Click();
    EXPECT_EQ(f.imprimiu, 1);
}

TEST(PrintForm, PreviewIsFreedAfterUse)
{
    ModalScript modal;
    TF_TesteImpressao f;
    TRpReport r;
    r.AddBand(rbTitle)->Create<TRpLabel>(0, 0, 50, 5)->Caption = QStringLiteral("Teste");
    modal.On("TF_Preview", [&](TForm& p) {
        EXPECT_EQ(&p, F_Preview);
        return mrCancel;
    });
    f.Preview(&f, &r);
    EXPECT_EQ(F_Preview, nullptr);
}
