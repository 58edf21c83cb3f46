// The print-parameter prompt of the duplicata and boleto printing.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "tests/support/ScriptedDatabase.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the dialog that asks for a load-list range, boleto numbers, a bank and a base date before
// printing, and checks what it accepts, refuses and shows. The fixture builds a fresh, already
// visible dialog per test on a scripted database, so a query gets the rows the test registered for
// its text. Message boxes and modal forms are scripted as well, and a script has to be in place
// before the click, key or focus change that sets it off. Tests put values straight into the
// controls, then press a button or move the focus, because the lookups hang on leaving a field.
// Refusals are seen as a message followed by EAbort, acceptance as mrOk.
struct ImpressaoParametros : ::testing::Test {
    void SetUp() override
    {
        dlg = std::make_unique<TF_Faturamento_Impressao_Parametros>(nullptr);
        dlg->Show();
    }
    // Destroys the dialog while the scripted database and the message scripts it may use are still
    // alive.
    void TearDown() override { dlg.reset(); }
    // The defaults matter: every call writes all five fields, so a number or bank left out is
    // reset to 0 and nothing carries over from an earlier call.
    void Preenche(double ini, double fim, double b1 = 0, double b2 = 0, double banco = 0)
    {
        dlg->Romaneio_Inicial->Value(ini);
        dlg->Romaneio_Final->Value(fim);
        dlg->boleto_1->Value(b1);
        dlg->boleto_2->Value(b2);
        dlg->CurrencyEdit1->Value(banco);
    }
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento_Impressao_Parametros> dlg;
};

} // namespace

TEST_F(ImpressaoParametros, ShowClearsTheFieldsAndAppliesThePrintType)
{
    EXPECT_EQ(dlg->Caption(), "Impressão");
    Preenche(10, 20, 5, 5, 237);
    dlg->Label5->Caption("BANCO X");
    dlg->rgTipoImpressao->ItemIndex(1);
    // SetUp has already shown the form, so it is hidden first to make the next Show a real change
    // from hidden to visible.
    dlg->Hide();
    dlg->Show();
    EXPECT_EQ(dlg->Romaneio_Inicial->Value(), 0);
    EXPECT_EQ(dlg->Romaneio_Final->Value(), 0);
    EXPECT_EQ(dlg->boleto_1->Value(), 0);
    EXPECT_EQ(dlg->boleto_2->Value(), 0);
    EXPECT_EQ(dlg->CurrencyEdit1->Value(), 0);
    EXPECT_EQ(dlg->Label5->Caption(), "<Todos>");
    // The print type the user left stays, and rules the first-boleto fields.
    EXPECT_EQ(dlg->Metodo_Impressao, "L");
    EXPECT_FALSE(dlg->boleto_1->Enabled());
    EXPECT_FALSE(dlg->boleto_2->Enabled());
    // Changing the type takes effect at once, with no new Show.
    dlg->rgTipoImpressao->ItemIndex(0);
    EXPECT_EQ(dlg->Metodo_Impressao, "M");
    EXPECT_TRUE(dlg->boleto_1->Enabled());
    EXPECT_TRUE(dlg->boleto_2->Enabled());
    EXPECT_EQ(dlg->rgTipoImpressao->Caption(), "Tipo de Impressão");
    EXPECT_EQ(dlg->rgTipoImpressao->Items().Strings(0), "&Matricial");
    EXPECT_EQ(dlg->rgTipoImpressao->Items().Strings(1), "&Laser");
}

// Laser numbers the boletos itself: both numbers are disabled in the menu colour; the
// dot-matrix printer takes them, enabled in the window colour.
TEST_F(ImpressaoParametros, TheBoletoNumbersFollowThePrintTypeInStateAndColour)
{
    dlg->Show();
    // Laser comes twice so that both switches are covered: 1 to 0 must enable the fields and 0 to
    // 1 must disable them again.
    for (int tipo : {1, 0, 1}) {
        dlg->rgTipoImpressao->ItemIndex(tipo);
        const bool matricial = tipo == 0;
        for (auto* e : {dlg->boleto_1, dlg->boleto_2}) {
            EXPECT_EQ(e->Enabled(), matricial) << tipo;
            EXPECT_EQ(e->Color(), matricial ? clWindow : clMenu) << tipo;
        }
    }
}

TEST_F(ImpressaoParametros, OkChecksTheRangeTheBoletoNumberAndTheBank)
{
    struct Caso {
        bool boletos;
        int tipo;
        double ini, fim, b1, b2, banco;
        const char* mensagem; // nullptr: accepted
    };
    // The rows also fix the order of the checks: 10 to 0 is inverted too, yet the zero message is
    // expected, so zero is tested before order. Equal ends (10 to 10) pass. Bank 0 is refused only
    // for laser boletos; dot-matrix takes it with matching numbers such as 500 and 500.
    const Caso casos[] = {
        {false, 0, 0, 10, 0, 0, 0, "Romaneio inicial e/ou final deve ser maior que ZERO !"},
        {false, 0, 10, 0, 0, 0, 0, "Romaneio inicial e/ou final deve ser maior que ZERO !"},
        {false, 0, 11, 10, 0, 0, 0, "Romaneio inicial não pode ser maior que o final !"},
        {false, 0, 10, 10, 0, 0, 0, nullptr},
        {false, 1, 10, 12, 0, 0, 0, nullptr}, // duplicatas: the boleto rules do not apply
        {true, 0, 10, 12, 0, 0, 0, "Digite o número do primeiro boleto!"},
        {true, 0, 10, 12, 500, 500, 0, nullptr},
        {true, 1, 10, 12, 0, 0, 0, "Na Impressão a Laser não é permitido o banco 0!"},
        {true, 1, 10, 12, 0, 0, 237, nullptr},
    };
    // Leaving the bank field on OK shows the bank's name.
    db->OnContaining("SELECT NOME FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO").Returns({Col("NOME", ftString, 60)}, {{"BRADESCO"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boletos ? "boletos " : "duplicatas ") + (c.mensagem ? c.mensagem : "aceito"));
        dlg->MostraCamposBoleto(c.boletos);
        dlg->rgTipoImpressao->ItemIndex(c.tipo);
        Preenche(c.ini, c.fim, c.b1, c.b2, c.banco);
        // One dialog serves all rows, so the result is reset each time. Otherwise the mrOk of the
        // accepted 10 to 12 duplicatas would still stand when the next row is refused, and the
        // mrNone check would fail.
        dlg->ModalResult(mrNone);
        if (c.mensagem) {
            dialogs.Expect(QString::fromUtf8(c.mensagem));
            // A refusal leaves the click handler by exception, which keeps the form from closing.
            EXPECT_THROW(dlg->B_OK->Click(), EAbort);
            EXPECT_EQ(dialogs.Calls().back().type, mtError);
            EXPECT_EQ(dlg->ModalResult(), mrNone);
        } else {
            dlg->B_OK->Click();
            EXPECT_EQ(dlg->ModalResult(), mrOk);
            EXPECT_EQ(dlg->Banco, c.banco);
        }
    }
}

TEST_F(ImpressaoParametros, DifferentBoletoNumbersAreClearedForANewTry)
{
    dlg->MostraCamposBoleto(true);
    // Bank 1 rules out the bank check as a cause, so the mismatch of 500 and 501 alone explains
    // both refusals in this test.
    Preenche(1, 2, 500, 501, 1);
    dialogs.Expect("Número do boleto não confere! Digite novamente!");
    EXPECT_THROW(dlg->B_OK->Click(), EAbort);
    EXPECT_EQ(dlg->boleto_1->Value(), 0);
    EXPECT_EQ(dlg->boleto_2->Value(), 0);
    EXPECT_EQ(dlg->ActiveControl(), dlg->boleto_1);
    EXPECT_EQ(dialogs.Calls().back().type, mtWarning);
    // Numbers typed for dot-matrix and left different under laser are refused as well.
    dlg->rgTipoImpressao->ItemIndex(0);
    // The first refusal zeroed both numbers, so they are typed again before the switch to laser.
    // Disabling the fields neither clears them nor skips the comparison.
    Preenche(1, 2, 500, 501, 1);
    dlg->rgTipoImpressao->ItemIndex(1);
    dialogs.Expect("Número do boleto não confere! Digite novamente!");
    EXPECT_THROW(dlg->B_OK->Click(), EAbort);
    EXPECT_EQ(dlg->boleto_1->Value(), 0);
}

// Leaving the final load list: a range with an order priced on another index than 1
// asks for the base date (today's server date), else the date is not asked.
TEST_F(ImpressaoParametros, TheBaseDateIsAskedOnlyForOrdersPricedOnAnotherIndex)
{
    db->SetSysdate(TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(15, 45))));
    for (const bool outroIndice : {true, false}) {
        SCOPED_TRACE(outroIndice);
        ScriptRows linhas;
        // The query works as an existence test: one row means such an order is in the range, an
        // empty result means none.
        if (outroIndice) linhas.push_back({Variant(1.0)});
        db->OnContaining("AND T.CODIGO_INDICE <> 1").Returns({Col("1", ftFloat)}, linhas);
        // Blanked on each pass, so a date found afterwards was put there by the dialog.
        dlg->AdrockDateTimeEdit1->Date(TDateTime());
        dlg->Romaneio_Inicial->Value(1000);
        dlg->Romaneio_Final->Value(1002);
        // Setting a value does not run the query; the focus has to enter the final field and then
        // leave it.
        dlg->Romaneio_Final->SetFocus();
        dlg->Romaneio_Inicial->SetFocus();
        const auto* st = db->FindLast("AND T.CODIGO_INDICE <> 1");
        ASSERT_TRUE(st);
        EXPECT_EQ(st->Param("romaneio_inicial").ToDouble(), 1000);
        EXPECT_EQ(st->Param("romaneio_final").ToDouble(), 1002);
        EXPECT_EQ(dlg->AdrockDateTimeEdit1->Enabled(), outroIndice);
        // The server clock says 15:45 but midnight is expected, so only the date part is taken
        // over.
        if (outroIndice) EXPECT_EQ(dlg->AdrockDateTimeEdit1->Date(), TDateTime::FromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(0, 0))));
    }
}

TEST_F(ImpressaoParametros, BoletoFieldsFollowTheDocumentKind)
{
    dlg->MostraCamposBoleto(false);
    // The list type is spelled out because the controls are of different classes and a bare braced
    // list could not deduce a common pointer type.
    for (TControl* c : std::initializer_list<TControl*>{dlg->Label6, dlg->boleto_1, dlg->Label3, dlg->boleto_2, dlg->Label4,
                                                        dlg->b_banco, dlg->CurrencyEdit1, dlg->Label5, dlg->rgTipoImpressao})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    // The range and the base date serve both document kinds, so they stay visible.
    EXPECT_TRUE(dlg->Romaneio_Inicial->Visible());
    EXPECT_TRUE(dlg->AdrockDateTimeEdit1->Visible());
    dlg->MostraCamposBoleto(true);
    EXPECT_TRUE(dlg->rgTipoImpressao->Visible());
    EXPECT_TRUE(dlg->CamposBoletoVisiveis());
}

TEST_F(ImpressaoParametros, ModalOkAndCancel)
{
    dlg->Hide();
    // The fields are filled inside the callback because showing the form clears them; values set
    // before ShowModal would be lost.
    modal.On("TF_Faturamento_Impressao_Parametros", [&](TForm&) {
        dlg->MostraCamposBoleto(false);
        dlg->Romaneio_Inicial->Value(100);
        dlg->Romaneio_Final->Value(120);
        dlg->AdrockDateTimeEdit1->Date(EncodeDate(2026, 12, 1));
        dlg->B_OK->Click();
        // Returning mrNone leaves the outcome to the button, so the mrOk below comes from the OK
        // click itself.
        return mrNone;
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    // The values survive the close, so a caller can read them from the dialog after ShowModal
    // returns.
    EXPECT_EQ(dlg->Romaneio_Inicial->Value(), 100);
    EXPECT_EQ(dlg->Romaneio_Final->Value(), 120);
    EXPECT_EQ(dlg->AdrockDateTimeEdit1->Date(), EncodeDate(2026, 12, 1));
    modal.On("TF_Faturamento_Impressao_Parametros", [&](TForm&) {
        dlg->B_Cancela->Click();
        return mrNone;
    });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
}

TEST_F(ImpressaoParametros, F3LooksTheBankUpAndLeavingTheFieldShowsItsName)
{
    db->OnContaining("FROM NORVA_FIN.BANCO WHERE NOME LIKE :WORDSEARCH")
        .Returns({Col("Código", ftFloat), Col("Nome", ftString, 60)}, {{1.0, "BANCO DO BRASIL"}, {237.0, "BRADESCO"}});
    // The answer depends on the code asked for: 237 gives a name, while another code such as 999
    // gives no row.
    db->OnContaining("SELECT NOME FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO")
        .Do([](const ExecutedStatement& st) {
            ScriptRows rows;
            if (st.Param("CODIGO_BANCO").ToDouble() == 237) rows.push_back({Variant("BRADESCO")});
            return ScriptAnswer::MakeRows({Col("NOME", ftString, 60)}, rows);
        });
    modal.On("TF_PesquisaGlobal", [](TForm& f) {
        auto& p = static_cast<TF_PesquisaGlobal&>(f);
        // Moves to the second row, so that taking the first row by default would give 1 instead of
        // 237.
        p.Query->Locate("Código", Variant(237.0));
        return mrOk;
    });
    dlg->MostraCamposBoleto(true);
    dlg->CurrencyEdit1->SetFocus();
    SendKey(dlg->CurrencyEdit1, VK_F3);
    EXPECT_FALSE(db->FindLast("WHERE NOME LIKE :WORDSEARCH")->Normalized.contains("ORDER BY", Qt::CaseInsensitive))
        << "the banks as the table gives them";
    EXPECT_EQ(dlg->CurrencyEdit1->Value(), 237);
    EXPECT_EQ(dlg->Label5->Caption(), "BRADESCO");
    // Typing another code and leaving the field.
    dlg->CurrencyEdit1->Value(999);
    dlg->Romaneio_Inicial->SetFocus();
    EXPECT_EQ(dlg->Label5->Caption(), "");
    EXPECT_EQ(db->FindLast("WHERE CODIGO_BANCO = :CODIGO_BANCO")->Param("CODIGO_BANCO").ToDouble(), 999);
    // The focus returns to the bank field first, as only leaving it again refreshes the name.
    dlg->CurrencyEdit1->SetFocus();
    dlg->CurrencyEdit1->Value(0);
    dlg->Romaneio_Inicial->SetFocus();
    EXPECT_EQ(dlg->Label5->Caption(), "<Todos>");
}

TEST_F(ImpressaoParametros, CreatedForTheApplicationItIsItsSingleInstance)
{
    // The fixture's dialog, created without an owner, exists at the same time, so the global has
    // to point to the one Application owns.
    auto* p = new TF_Faturamento_Impressao_Parametros(Application);
    EXPECT_EQ(F_Faturamento_Impressao_Parametros, p);
    EXPECT_TRUE(Application->Owns(p));
    // Freed by hand, since no smart pointer holds it; its destruction must also reset the global,
    // or that would be left dangling.
    p->Free();
    EXPECT_EQ(F_Faturamento_Impressao_Parametros, nullptr);
}
