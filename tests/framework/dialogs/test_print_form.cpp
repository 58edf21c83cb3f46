// Report prompts: the click guard against a second click while a handler runs, the
// flag cleared after a failure, and the preview freed after use.
#include "framework/dialogs/C_Print_Form5.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/framework/ControleTeste.h"
#include <QtCore/QObject>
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

namespace {
// A prompt that overrides the base's handler instead of setting OnClick: the guard
// covers it too.
class TF_TesteImpressaoVirtual : public TF_Print_Form {
public:
    TF_TesteImpressaoVirtual() { DoCreate(); }
    void B_VisualizaClick(TObject*) override
    {
        ++visualizou;
        EXPECT_TRUE(BotaoClicado);
        B_Visualiza->Click();
    }
    int visualizou = 0;
};
} // namespace

TEST(PrintForm, AnOverriddenHandlerIsGuardedAndShowAppliesThePrintRight)
{
    TF_TesteImpressaoVirtual f;
    f.B_Visualiza->Click();
    EXPECT_EQ(f.visualizou, 1);
    EXPECT_FALSE(f.BotaoClicado);
    f.B_Imprime->Click(); // the base's own print handler does nothing
    EXPECT_FALSE(f.BotaoClicado);

    // The first prompt enables both buttons as the print right answers on show; the
    // "5" prompt leaves them as its descendant set them.
    f.B_Imprime->Enabled(false);
    f.B_Visualiza->Enabled(false);
    f.Show();
    EXPECT_TRUE(f.B_Imprime->Enabled());
    EXPECT_TRUE(f.B_Visualiza->Enabled());
    TF_TesteImpressao f5;
    f5.B_Imprime->Enabled(false);
    f5.Show();
    EXPECT_FALSE(f5.B_Imprime->Enabled());
    EXPECT_TRUE(f5.Showing());
    f5.ToolButton6Click(&f5);
    EXPECT_FALSE(f5.Showing());
}

// The hints come from the prompts' descriptions, the "5" one replacing the base's.
TEST(PrintForm, EachGenerationShowsItsOwnHints)
{
    TF_Print_Form f;
    TF_Print_Form5 f5;
    EXPECT_EQ(f.B_Visualiza->Hint(), QStringLiteral("Exibe o relatório no vídeo"));
    EXPECT_EQ(f.B_Imprime->Hint(), QStringLiteral("Imprime o relatório"));
    EXPECT_EQ(f5.B_Visualiza->Hint(), QStringLiteral("Exibir o relatório em vídeo"));
    EXPECT_EQ(f5.B_Imprime->Hint(), QStringLiteral("Imprimir o relatório"));
    EXPECT_EQ(f5.B_Envia->Hint(), QStringLiteral("Enviar E-mail"));
    EXPECT_FALSE(f5.B_Exportar->Visible());
}

namespace {
// An edit, a memo and a second edit on a report prompt.
template <typename Base> class PromptComCampos : public Base {
public:
    PromptComCampos()
    {
        Edit1 = Faz<TEdit>("Edit1", 60);
        Memo1 = Faz<TMemo>("Memo1", 90);
        Edit2 = Faz<TEdit>("Edit2", 200);
        this->DoCreate();
    }
    template <typename T> T* Faz(const char* nome, int top) { return ControleNoForm<T>(this, nome, top); }
    TEdit* Edit1;
    TMemo* Memo1;
    TEdit* Edit2;
};
} // namespace

// Enter moves to the next control on both report prompts; only the "5" prompt lets a
// memo take it as a line break.
TEST(PrintForm, EnterMovesOnAndOnlyTheNewerPromptKeepsItInAMemo)
{
    PromptComCampos<TF_Print_Form> antigo;
    PromptComCampos<TF_Print_Form5> novo;
    auto confere = [](auto& f, bool memoFicaComEnter, const char* nome) {
        SCOPED_TRACE(nome);
        f.Show();
        f.Edit1->SetFocus();
        SendKey(f.Edit1, VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.Memo1);
        f.Memo1->Lines().Clear();
        SendKey(f.Memo1, VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), memoFicaComEnter ? static_cast<TWinControl*>(f.Memo1) : f.Edit2);
    };
    confere(antigo, false, "TF_Print_Form");
    confere(novo, true, "TF_Print_Form5");
}

// Creating a prompt first lets the window messages already waiting run (a repaint of the
// screen behind, a pending event), then takes the handlers into the guard.
TEST(PrintForm, CreationRunsThePendingMessagesFirst)
{
    bool rodou = false;
    QObject alvo;
    QMetaObject::invokeMethod(&alvo, [&rodou] { rodou = true; }, Qt::QueuedConnection);
    TF_TesteImpressao f;
    EXPECT_TRUE(rodou);
    f.B_Imprime->Click();
    EXPECT_EQ(f.imprimiu, 1);
}
