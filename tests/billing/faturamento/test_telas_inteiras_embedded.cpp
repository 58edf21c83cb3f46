// The screens of the billing road at the default font, on the demo: each keeps its
// captions and controls whole (nothing cut, out of its parent or drawn over another).
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "support/CortesTela.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows the forms and asks ControlesCortados for the captions and controls that do not fit; a test
// passes when that list comes back empty. The billing form is built on first use by Tela() and
// kept for the rest of the test, and tela_ is declared last so that it is destroyed first, while
// the demo database and the dialog scripts still exist.
class TelasInteiras : public ::testing::Test {
protected:
    TF_Faturamento& Tela()
    {
        if (!tela_) {
            tela_ = std::make_unique<TF_Faturamento>(Application);
            tela_->Show();
        }
        return *tela_;
    }
    // Puts one finding on each line, indented by two spaces; the tests print the first indent
    // themselves.
    static std::string Linhas(const QStringList& l) { return l.join(QLatin1String("\n  ")).toStdString(); }
    DemoEmbutido demo_;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> tela_;
};

} // namespace

TEST_F(TelasInteiras, TheBillingScreen)
{
    TF_Faturamento& f = Tela();
    // The pending events run first, so that the layout is settled when it is measured.
    Application->ProcessMessages();
    const QStringList cortes = ControlesCortados(f.Widget());
    EXPECT_TRUE(cortes.isEmpty()) << "  " << Linhas(cortes);
}

TEST_F(TelasInteiras, TheBoletoPrintDialog)
{
    TF_Faturamento& f = Tela();
    (void)f;
    TF_Faturamento_Impressao_Parametros p(Application);
    // Called before Show, so that the boleto fields are part of what is measured.
    p.MostraCamposBoleto(true);
    p.Show();
    Application->ProcessMessages();
    const QStringList cortes = ControlesCortados(p.Widget());
    EXPECT_TRUE(cortes.isEmpty()) << "  " << Linhas(cortes);
}

TEST_F(TelasInteiras, TheLoadListDetailEditor)
{
    TF_Faturamento& f = Tela();
    f.cbAptosFaturar->Checked(true);
    f.b_executaClick(nullptr);
    ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Atenção! Pedido CT-e não cadastrado."));
    TF_Faturamento_Detalhe_Romaneio ed(&f, &f.Contexto);
    QStringList cortes;
    bool mostrou = false;
    // ShowModal blocks, so the measuring is done in this handler while the editor is open, and the
    // result leaves through cortes.
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        mostrou = true;
        Application->ProcessMessages();
        cortes = ControlesCortados(ed.Widget());
        SalvaTela(ed.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_inteiro.png"));
        return mrCancel;
    });
    ed.ShowModal();
    // An editor that never opened would leave cortes empty and pass the next check, hence the
    // flag.
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(cortes.isEmpty()) << "  " << Linhas(cortes);
}
