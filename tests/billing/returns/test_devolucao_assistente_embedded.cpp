// The goods-return wizard on the embedded stand-in: where it opens, where each
// navigation button leads for each kind of return, the reason page's check, concluding,
// and cancelling, which takes every returned item back out of the return.
#include "ContextoDevolucaoTeste.h"
#include "billing/returns/U_DevolucaoDigitacaoPedido.h"
#include "billing/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "billing/returns/U_DevolucaoMercadoriaAssistente.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <QCloseEvent>
#include <QCoreApplication>

namespace {

// Fixture of the wizard tests. The test goods-return screen supplies the context and the wizard is
// built on it, so a test describes the return through tela and reads the outcome back from
// tela.contexto. No wizard exists until Assistente is called, and a test that tries several kinds
// of return calls it again for each one.
class AssistenteDevolucaoEmbutido : public DemoEmbutidoTest {
protected:
    // Members are destroyed in reverse order of declaration, so the wizard in f goes before the
    // screen and the context it was built on. Swapping the two declarations would leave the wizard
    // alive after its context during teardown.
    TTelaDevolucaoTeste tela;
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> f;

    // Order 99001 of customer 101 gets two items, 10 units each of products 9901 and 9902. Both
    // derived fixtures extend these rows, and many expected values below are built from these
    // keys, so changing a number here means changing the expected strings too.
    void SetUp() override
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, ATIVO) "
                                    "VALUES (11, 'AVARIA NO TRANSPORTE', 1)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) "
                                    "VALUES (99001, 99001, 1, 101)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9901, 'A', 'A')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9902, 'B', 'B')"));
        // Product 9903 exists but gets no item in order 99001. The failed-update test returns it
        // to have one item that the database refuses, so adding an order item for it would make
        // that test's first update succeed.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9903, 'C', 'C')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                    "VALUES (990011, 99001, 9901, 10)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                    "VALUES (990012, 99001, 9902, 10)"));
    }
    // Opens a wizard for one return of order 99001. The screen prepares the context first, then
    // the two state flags are cleared, and only then is the wizard built, since opening it already
    // sets AssistenteAtivo to 1. Context values that a test changes after this call are still
    // picked up by the later steps, which is how the tests set the invoice, the weight loss or the
    // return's id.
    TF_DevolucaoMercadoriaAssistente& Assistente(int tipo, int integral = 0, std::vector<TItemDevolvidoTeste> itens = {})
    {
        tela.Prepara(99001, tipo, integral, itens);
        tela.contexto.Concluido = false;  // a new return
        tela.contexto.AssistenteAtivo = 0;
        // The new wizard is built before the assignment destroys the previous one. A reference
        // returned by an earlier call dangles from here on, so a test must go on with the newly
        // returned reference or with B, which looks through f.
        f = std::make_unique<TF_DevolucaoMercadoriaAssistente>(nullptr, tela.contexto);
        f->Show();
        return *f;
    }
    // Finds a button by its name on the wizard currently held in f, so it follows a rebuilt wizard
    // without further care. It must not be called before Assistente or after f.reset(), when f is
    // null.
    TSpeedButton* B(const char* nome) { return f->Botao(QString::fromLatin1(nome)); }
};

} // namespace

// Kind 2 opens on the instruction page ready to conclude once instructed; every other
// kind opens on the reason page with its forward button off.
TEST_F(AssistenteDevolucaoEmbutido, TheWizardOpensOnTheReasonOrTheInstructionPage)
{
    // The loop counts through the integer values of the kinds, from the first to the last
    // constant, so it relies on them being consecutive. A kind added after
    // tdDevolucaoAbatimentoOutraVenda is not visited until the upper bound is moved.
    for (int tipo = tdDevolucao; tipo <= tdDevolucaoAbatimentoOutraVenda; ++tipo) {
        SCOPED_TRACE(tipo);
        TF_DevolucaoMercadoriaAssistente& a = Assistente(tipo);
        EXPECT_EQ(tela.contexto.AssistenteAtivo, 1);
        EXPECT_FALSE(B("SpeedButton1")->Enabled());
        // An instruction-only return has no reason to give, so its page 5 comes up with the back
        // button off and the forward already captioned to conclude. That forward stays off until
        // the instruction step has been run.
        if (tipo == tdInstrucoes) {
            EXPECT_EQ(a.Notebook1->PageIndex(), 5);
            EXPECT_FALSE(B("SpeedButton11")->Enabled());
            EXPECT_EQ(B("SpeedButton8")->Caption(), QStringLiteral("&Concluir"));
            EXPECT_FALSE(B("SpeedButton8")->Enabled());
        } else {
            EXPECT_EQ(a.Notebook1->PageIndex(), 6);
            EXPECT_FALSE(B("SpeedButton14")->Enabled());
        }
    }
}

// The navigation table: the button pressed on a page, by kind, refund option and the
// page-11 choice, and the target page's forward caption and buttons (-1: not checked).
TEST_F(AssistenteDevolucaoEmbutido, EachButtonLeadsWhereTheKindOfReturnGoes)
{
    // One press of one button. A row whose para equals de states that the button does not move for
    // that kind: {tdBonificacao, 0, 0, 8, "SpeedButton23", 8} leaves a bonus return on page 8. The
    // choice is 0 in each row, because choice 1 on page 11 opens the payable title, which another
    // test covers.
    struct Caso {
        int tipo, integral, escolha, de;
        const char* botao;
        int para;
        const char* legendaAvanca;  // nullptr: not checked
        int avancaLigado, voltaLigado;
    } casos[] = {
        {tdDevolucao, 0, 0, 6, "SpeedButton14", 0, nullptr, 0, 1},
        {tdRefaturamento, 0, 0, 6, "SpeedButton14", 0, nullptr, 0, 1},
        {tdDevolucaoAbatimentoOutraVenda, 0, 0, 6, "SpeedButton14", 10, nullptr, 0, 1},
        {tdInstrucoes, 0, 0, 6, "SpeedButton14", 6, nullptr, -1, -1},
        {tdDevolucaoRejeitada, 0, 0, 6, "SpeedButton14", 6, nullptr, -1, -1},
        {tdDevolucaoAbatimentoOutraVenda, 0, 0, 10, "SpeedButton39", 0, nullptr, 0, 1},
        {tdDevolucaoAbatimentoOutraVenda, 0, 0, 10, "SpeedButton40", 6, nullptr, -1, -1},
        {tdDevolucao, 0, 0, 0, "SpeedButton1", 6, nullptr, -1, -1},
        {tdDevolucao, 0, 0, 0, "SpeedButton2", 1, "&Concluir", 0, 1},
        {tdBonificacao, 0, 0, 0, "SpeedButton2", 1, "&Concluir", 0, 1},
        {tdRefaturamento, 0, 0, 0, "SpeedButton2", 4, "&Avançar >", 0, 1},
        {tdClassificacao, 0, 0, 0, "SpeedButton2", 9, nullptr, -1, -1},
        {tdDevolucaoAbatimentoOutraVenda, 0, 0, 0, "SpeedButton2", 5, "&Concluir", 0, 1},
        {tdInstrucoes, 0, 0, 0, "SpeedButton2", 0, nullptr, -1, -1},
        {tdDevolucaoRejeitada, 0, 0, 0, "SpeedButton2", 0, nullptr, -1, -1},
        {tdRefaturamento, 0, 0, 1, "SpeedButton5", 11, nullptr, -1, -1},
        {tdDevolucao, 0, 0, 1, "SpeedButton5", 0, nullptr, -1, -1},
        {tdInstrucoes, 0, 0, 5, "SpeedButton11", 5, nullptr, -1, -1},
        {tdClassificacao, 0, 0, 9, "SpeedButton35", 0, nullptr, -1, -1},
        {tdDevolucao, 1, 0, 2, "SpeedButton7", 3, nullptr, 0, 1},
        {tdDevolucao, 1, 0, 2, "SpeedButton9", 0, nullptr, -1, -1},
        {tdDevolucao, 0, 0, 2, "SpeedButton9", 2, nullptr, -1, -1},
        {tdRefaturamento, 1, 0, 2, "SpeedButton9", 4, nullptr, -1, -1},
        {tdDevolucao, 0, 0, 3, "SpeedButton12", 2, nullptr, -1, -1},
        {tdRefaturamento, 0, 0, 4, "SpeedButton15", 8, nullptr, -1, -1},
        {tdRefaturamento, 0, 0, 4, "SpeedButton16", 0, nullptr, -1, -1},
        {tdDevolucao, 0, 0, 4, "SpeedButton16", 4, nullptr, -1, -1},
        {tdRefaturamento, 0, 0, 8, "SpeedButton23", 11, nullptr, 1, 1},
        {tdDevolucao, 1, 0, 8, "SpeedButton23", 2, nullptr, 0, 1},
        {tdDevolucaoTituloPagar, 0, 0, 8, "SpeedButton23", 1, "&Concluir", 0, 1},
        {tdBonificacao, 0, 0, 8, "SpeedButton23", 8, nullptr, -1, -1},
        {tdRefaturamento, 0, 0, 8, "SpeedButton24", 4, nullptr, 1, 0},
        {tdDevolucao, 0, 0, 7, "SpeedButton19", 1, nullptr, 0, 1},
        {tdRefaturamento, 0, 0, 11, "SpeedButton42", 1, "&Concluir", 0, 1},
        {tdRefaturamento, 0, 0, 11, "SpeedButton43", 8, nullptr, -1, -1},
    };
    // A fresh wizard is built for each row, so captions and enabled states left by one press
    // cannot satisfy the checks of the next. The trace names button, kind and refund option,
    // enough to find the row when an expectation fails.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.botao) + " kind " + std::to_string(c.tipo) + " integral " + std::to_string(c.integral));
        TF_DevolucaoMercadoriaAssistente& a = Assistente(c.tipo, c.integral);
        // The choice has to be in place before Navega, because SpeedButton42 decides from it
        // whether to move to page 1 or to open the payable title.
        a.cxRadioGroup1->ItemIndex(c.escolha);
        // The page is set directly, without walking through the ones before it. Navega is then
        // called with the button itself, which also works for a button that is off: SpeedButton14
        // is disabled when the wizard opens, and the first row still moves from page 6 to page 0.
        a.Notebook1->PageIndex(c.de);
        a.Navega(B(c.botao));
        EXPECT_EQ(a.Notebook1->PageIndex(), c.para);
        EXPECT_FALSE(tela.contexto.Concluido);
        // The wizard's own page table names the forward and back buttons of the page reached. For
        // the refaturamento row from page 0 the target is 4, so entry 4 gives the two names whose
        // caption and state are compared. at() throws if a row names a page outside the table.
        const Assistente::TPagina& p = Assistente::PaginasAssistente().at(static_cast<size_t>(c.para));
        // The expected caption is read as UTF-8 because "&Avançar >" holds a letter outside ASCII.
        // Read as Latin-1 its two bytes would become two characters and the comparison would fail.
        if (c.legendaAvanca) EXPECT_EQ(B(p.avanca)->Caption(), QString::fromUtf8(c.legendaAvanca));
        if (c.avancaLigado >= 0) EXPECT_EQ(B(p.avanca)->Enabled(), c.avancaLigado == 1);
        if (c.voltaLigado >= 0) EXPECT_EQ(B(p.volta)->Enabled(), c.voltaLigado == 1);
    }
}

// Every navigation button runs its own handler, which moves as the button does;
// SpeedButton5Click serves the back buttons of pages 1, 5 and 9 as the one that sent it.
TEST_F(AssistenteDevolucaoEmbutido, EachNavigationButtonHasItsOwnHandler)
{
    // The re-billing walks 6, 0, 4, 8, 11 and back through 8, 4 and 0 to 6, each call starting
    // from the page the previous one reached. Except for the first, these calls pass a null
    // sender, so a handler must know its own button and not take it from the argument.
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdRefaturamento);
    a.SpeedButton14Click(B("SpeedButton14"));
    EXPECT_EQ(a.Notebook1->PageIndex(), 0);
    a.SpeedButton2Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 4);
    a.SpeedButton15Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 8);
    a.SpeedButton23Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 11);
    a.SpeedButton43Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 8);
    a.SpeedButton24Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 4);
    a.SpeedButton16Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 0);
    a.SpeedButton1Click(nullptr);
    EXPECT_EQ(a.Notebook1->PageIndex(), 6);
    // The shared back handler of pages 1, 5 and 9 leads a re-billing to page 11.
    for (const char* volta : {"SpeedButton5", "SpeedButton11", "SpeedButton35"}) {
        SCOPED_TRACE(volta);
        // Returning to page 0 before each call makes the 11 below a new move and not what the
        // previous round left. It also shows that the button passed as sender decides the target,
        // not the page shown, since page 0 is none of the three pages these buttons belong to.
        a.Notebook1->PageIndex(0);
        a.SpeedButton5Click(B(volta));
        EXPECT_EQ(a.Notebook1->PageIndex(), 11);
    }
    // A click on the button itself goes through the same handler.
    B("SpeedButton42")->Enabled(true);
    // Choice 0 keeps SpeedButton42 a plain page move to page 1. With choice 1 the same button
    // opens the payable title and the wizard stays on page 11.
    a.cxRadioGroup1->ItemIndex(0);
    B("SpeedButton42")->Click();
    EXPECT_EQ(a.Notebook1->PageIndex(), 1);
    EXPECT_EQ(B("SpeedButton3")->Caption(), QStringLiteral("&Concluir"));
}

// Classification reaches page 9 with both its steps usable; the choice "Título a Pagar"
// is not a page move.
TEST_F(AssistenteDevolucaoEmbutido, PageNineOffersBothStepsToAClassification)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdClassificacao);
    // Both buttons are switched off first, so finding them on afterwards can only come from
    // arriving at page 9.
    B("SpeedButton33")->Enabled(false);
    B("SpeedButton37")->Enabled(false);
    a.Notebook1->PageIndex(0);
    a.Navega(B("SpeedButton2"));
    EXPECT_TRUE(B("SpeedButton33")->Enabled());
    EXPECT_TRUE(B("SpeedButton37")->Enabled());
}

// A forward button captioned "&Concluir" concludes; page 11's also ends the wizard's
// running state.
TEST_F(AssistenteDevolucaoEmbutido, ConcludingButtonsConclude)
{
    // One forward button per row, with the value AssistenteAtivo must have afterwards. Opening the
    // wizard sets it to 1; five of the rows leave it there and page 11's button brings it to 0.
    struct Caso {
        int tipo, pagina;
        const char* botao;
        int assistenteAtivo;
    } casos[] = {{tdDevolucao, 1, "SpeedButton3", 1}, {tdInstrucoes, 5, "SpeedButton8", 1}, {tdDevolucao, 3, "SpeedButton10", 1},
                 {tdDevolucao, 7, "SpeedButton18", 1}, {tdClassificacao, 9, "SpeedButton34", 1}, {tdRefaturamento, 11, "SpeedButton42", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        TF_DevolucaoMercadoriaAssistente& a = Assistente(c.tipo);
        a.Notebook1->PageIndex(c.pagina);
        // The caption decides what a forward button does, so it is set here in place of walking to
        // the state that would give it. Renaming the caption in the wizard without keeping the
        // comparison in step would turn conclusions into page moves.
        B(c.botao)->Caption(QStringLiteral("&Concluir"));
        a.Navega(B(c.botao));
        EXPECT_TRUE(tela.contexto.Concluido);
        EXPECT_EQ(tela.contexto.AssistenteAtivo, c.assistenteAtivo);
    }
    // Page 1's forward with another caption moves on to the receivable title.
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao);
    // The same page and button as in the first row above, with only the caption changed: "&Avançar
    // >" leads to page 7 with its forward off, and the return stays not concluded. Together the
    // two cases show that the caption alone makes the difference.
    a.Notebook1->PageIndex(1);
    B("SpeedButton3")->Caption(QStringLiteral("&Avançar >"));
    a.Navega(B("SpeedButton3"));
    EXPECT_EQ(a.Notebook1->PageIndex(), 7);
    EXPECT_FALSE(B("SpeedButton18")->Enabled());
    EXPECT_FALSE(tela.contexto.Concluido);
}

// The reason: 0 is refused with its message and keeps forward off; an unknown code is
// taken with an empty description; a known one shows its description.
TEST_F(AssistenteDevolucaoEmbutido, TheReasonPageChecksTheCode)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao);
    // The message is raised inside the exit handler, so its answer has to be queued before the
    // handler runs. The codes 77 and 11 have no expected dialog, as both are taken without a
    // message.
    dialogs.Expect(QStringLiteral("É necessário informar o motivo da Devolução! "), mrOk);
    a.CurrencyEdit1->Value(0);
    a.CurrencyEdit1Exit(a.CurrencyEdit1);
    EXPECT_FALSE(B("SpeedButton14")->Enabled());
    // The previous value left forward off, so this one also shows that the check turns it back on.
    // A code without a reason row clears the description but does not hold the user on the page.
    a.CurrencyEdit1->Value(77);
    a.CurrencyEdit1Exit(a.CurrencyEdit1);
    EXPECT_EQ(a.Label16->Caption(), QString());
    EXPECT_TRUE(B("SpeedButton14")->Enabled());
    a.CurrencyEdit1->Value(11);
    a.CurrencyEdit1Exit(a.CurrencyEdit1);
    EXPECT_EQ(a.Label16->Caption(), QStringLiteral("AVARIA NO TRANSPORTE"));
    EXPECT_TRUE(SalvaTela(a.Widget()->grab().toImage(), QStringLiteral("devolucao_assistente_motivo.png")));
}

// The wizard is left only through Concluir and Cancelar: its title bar has no close
// button, and a close asked by the window system keeps it open with the return as it is.
TEST_F(AssistenteDevolucaoEmbutido, OnlyConcluirAndCancelarLeaveTheWizard)
{
    // The first value is the product, the second the quantity returned and the last the discount;
    // the update test shows where they end up, as {9902, 2, 5, 3} is written as 9902=2/3.
    const std::vector<TItemDevolvidoTeste> itens = {{9901, 1, 10, 0}};
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao, 0, itens);
    // The window flags are read from the widget once it is shown, so they are the ones the running
    // wizard has. Minimising stays possible, while maximising and closing from the title bar do
    // not.
    const Qt::WindowFlags flags = a.Widget()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QCloseEvent fechar;
    // sendEvent delivers the close event before it returns, so its effect is complete when
    // visibility is checked. Close then tries the form's own way out; neither may hide the wizard
    // or take an item out of the return.
    QCoreApplication::sendEvent(a.Widget(), &fechar);
    a.Close();
    EXPECT_TRUE(a.Widget()->isVisible()) << "no way out but the wizard's own";
    EXPECT_TRUE(tela.removidos.isEmpty());
    a.Notebook1->PageIndex(6);
    // Page 6's cancel asks nothing, so no dialog is expected. It is the one step here that may
    // hide the window, and it takes item 9901 out on the way, which proves that the two earlier
    // close attempts had left the item in place.
    B("SpeedButton13")->Click();
    EXPECT_FALSE(a.Widget()->isVisible());
    EXPECT_EQ(tela.removidos, QStringList{"9901"});
    EXPECT_FALSE(tela.contexto.Concluido);
}

// Cancelling takes every returned item back out through the goods-return screen and
// leaves the return not concluded; answering No changes nothing; the reason page's
// cancel does not ask.
TEST_F(AssistenteDevolucaoEmbutido, CancellingUndoesEveryReturnedItem)
{
    const std::vector<TItemDevolvidoTeste> itens = {{9901, 1, 10, 0}, {9902, 2, 5, 0}};
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao, 0, itens);
    // Concluido starts as true although nothing was concluded, so both answers leave a visible
    // trace: No must keep it true, Yes must turn it false. Starting from false, the check after
    // Yes would pass without the wizard doing anything.
    tela.contexto.Concluido = true;
    a.Notebook1->PageIndex(0);
    // The question is answered anew for each click, No first and Yes second, on the same wizard.
    // The No has to leave both items in the context, otherwise the Yes could not take out 9901 and
    // 9902 afterwards.
    dialogs.Expect(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "), mrNo);
    B("SpeedButton25")->Click();
    EXPECT_TRUE(tela.removidos.isEmpty());
    EXPECT_TRUE(tela.contexto.Concluido);
    dialogs.Expect(QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "), mrYes);
    B("SpeedButton25")->Click();
    // The removals are recorded in the order of the items in the return. The list of returned
    // items must then be empty, so no row may be skipped while rows are being deleted from the
    // list that is walked.
    EXPECT_EQ(tela.removidos, (QStringList{"9901", "9902"}));
    EXPECT_TRUE(tela.contexto.ItensDevolvidos.IsEmpty());
    EXPECT_FALSE(tela.contexto.Concluido);

    // This call destroys the wizard behind a, so the rest of the test uses b. The list of removals
    // is cleared after the rebuild, so that the size of 2 counts just the second cancellation.
    TF_DevolucaoMercadoriaAssistente& b = Assistente(tdDevolucao, 0, itens);
    tela.removidos.clear();
    tela.contexto.Concluido = true;
    b.Notebook1->PageIndex(6);
    B("SpeedButton13")->Click();
    EXPECT_EQ(tela.removidos.size(), 2);
    EXPECT_FALSE(tela.contexto.Concluido);
}

// Maps a kind of return to the one-letter code that is stored with it. The weight-loss flag wins
// over the kind: tdRefaturamento gives "R" without it and "Q" with it, and the deduction from
// another sale goes from "O" to "Q" in the same way. Both bonus kinds share "B", and the remaining
// kinds listed without their own letter fall back to "D". The function needs no wizard, so this
// test runs without the fixture.
TEST(AssistenteDevolucao, TheKindOfReturnIsSentAsItsCode)
{
    struct Caso {
        int tipo;
        bool quebra;
        const char* codigo;
    } casos[] = {{tdDevolucao, false, "D"}, {tdRefaturamento, false, "R"}, {tdInstrucoes, false, "D"}, {tdBonificacao, false, "B"},
                 {tdRetornoBonificacao, false, "B"}, {tdDevolucaoRejeitada, false, "D"}, {tdClassificacao, false, "D"},
                 {tdDevolucaoTituloPagar, false, "D"}, {tdDevolucaoAbatimentoOutraVenda, false, "O"}, {tdDevolucao, true, "Q"},
                 {tdRefaturamento, true, "Q"}, {tdDevolucaoAbatimentoOutraVenda, true, "Q"}};
    for (const Caso& c : casos)
        EXPECT_EQ(Assistente::TipoDevolucaoEnviado(c.tipo, c.quebra), QString::fromLatin1(c.codigo)) << c.tipo << " " << c.quebra;
}

namespace {
// The trailing space belongs to the text that the wizard shows. The text is shared because three
// tests answer this question, and a change of wording in the wizard has to be made here as well.
const QString kConfirmaAtualizacao = QStringLiteral("Confirma atualização do pedido? ");
// Two items that differ in quantity and in discount, 1 with 0 and 2 with 3, so a row written with
// the values of the other item would show in the expected strings.
const std::vector<TItemDevolvidoTeste> kDoisItens = {{9901, 1, 10, 0}, {9902, 2, 5, 3}};
} // namespace

// The update records the return once, updates the order once per item with a NULL
// deduction order, and cannot be repeated, also when the user comes back to page 0.
TEST_F(AssistenteDevolucaoEmbutido, TheUpdateRecordsTheReturnAndEachItemOnce)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao, 0, kDoisItens);
    // Set after Assistente has prepared the context, and read when the update runs: the 5000 comes
    // back as the third part of the recorded row. The reason is likewise taken from the edit as it
    // stands, so the test fills in 11 without running the field's exit check.
    tela.contexto.SequencialNotaSaida = 5000;
    a.CurrencyEdit1->Value(11);
    a.Notebook1->PageIndex(0);
    // Refused first: no return may be recorded and the button has to stay usable, since the second
    // half of the test presses the same button again on the same wizard.
    dialogs.Expect(kConfirmaAtualizacao, mrNo);
    B("B_GerarPedido")->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.DEVOLUCAO_PEDIDO")), QStringList{"0"});
    EXPECT_TRUE(B("B_GerarPedido")->Enabled());
    dialogs.Expect(kConfirmaAtualizacao, mrYes);
    // A successful update shows two dialogs in this order, the question and then the completion
    // message. The failed-update test queues just the question, so a completion message there
    // would be an unexpected dialog.
    dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
    B("B_GerarPedido")->Click();
    EXPECT_TRUE(a.atualiza_item);
    EXPECT_EQ(a.tipo_devolucao, QStringLiteral("D"));
    // The update stores the id of the new return in the context, where the later steps find it.
    // Both this test and the failed-update test get 501 for the first return they record, and the
    // tests of the later steps put the same number in by hand.
    EXPECT_EQ(tela.contexto.IdDevolucaoPedido(), 501.0);
    // The row is joined into one string so that a single comparison covers its columns. In Oracle
    // a NULL joins as empty text, so NVL turns a missing deduction order into a visible -1:
    // 501/99001/5000/11/D/-1 reads as return, order, invoice, reason, code and no deduction order.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO || '/' || SEQUENCIAL_PEDIDO || '/' || SEQUENCIAL_NOTA_SAIDA || '/' || "
                                          "CODIGO_MOTIVO_DEVOLUCAO || '/' || TIPO_DEVOLUCAO || '/' || NVL(SEQUENCIAL_PEDIDO_ABATIMENTO, -1) "
                                          "FROM NORVA_VEN.DEVOLUCAO_PEDIDO")),
              QStringList{"501/99001/5000/11/D/-1"});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '=' || QUANTIDADE_DEVOLVIDA || '/' || DESCONTO || '/' || "
                                          "NVL(SEQUENCIAL_PEDIDO_ABATIMENTO, -1) FROM NF_ITEM_DEVOLUCAO_PEDIDO ORDER BY 1")),
              (QStringList{"9901=1/0/-1", "9902=2/3/-1"}));
    // After a successful update the way is forward only: the update button and the back button go
    // off and SpeedButton2 comes on. The test has to switch back on by hand before it can return
    // to the reason page.
    EXPECT_FALSE(B("B_GerarPedido")->Enabled());
    EXPECT_TRUE(B("SpeedButton2")->Enabled());
    EXPECT_FALSE(B("SpeedButton1")->Enabled());
    // Back to the reason and forward again: the update stays done.
    B("SpeedButton1")->Enabled(true);
    a.Navega(B("SpeedButton1"));
    a.Navega(B("SpeedButton14"));
    EXPECT_EQ(a.Notebook1->PageIndex(), 0);
    // Arriving on page 0 must not switch the update button on again when atualiza_item is already
    // true, as a second press would record the same return twice.
    EXPECT_FALSE(B("B_GerarPedido")->Enabled());
}

// A distributed order takes its distribution order's invoice when that order has
// receivable titles, and its own invoice otherwise.
TEST_F(AssistenteDevolucaoEmbutido, ADistributedOrderTakesTheDistributionInvoiceWhenItHasTitles)
{
    // Distribution 77 belongs to order 99077, and the returned order 99001 is one of its items.
    // The invoice 99077 hangs on the distribution order, so the two possible outcomes, 99077 and
    // the 5000 put in the context, cannot be confused.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (77, 99077)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (77, 99001)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
                                "SITUACAO) VALUES (99077, 9977, 1, 1, 99077, 'I')"));
    // The pass without titles has to come first. The title inserted in the second pass stays in
    // the database, and nothing removes it between passes, so the reverse order would find a title
    // in both.
    for (bool comTitulos : {false, true}) {
        SCOPED_TRACE(comTitulos);
        if (comTitulos) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR) VALUES (99077, 1, 10)"));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
                                        "VALUES (99077, 99077)"));
        }
        TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao, 0, kDoisItens);
        tela.contexto.SequencialNotaSaida = 5000;
        // Set together with the order's own invoice after each rebuild, as both describe the
        // return being prepared. With the distribution order lacking titles, the flag alone is not
        // enough to change the invoice: the first pass still records 5000.
        tela.contexto.PedidoDistribuido = 1;
        a.CurrencyEdit1->Value(11);
        dialogs.Expect(kConfirmaAtualizacao, mrYes);
        dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
        // The wizard is still on page 6, where it opened; the click runs the update without page 0
        // being shown, since the page plays no part in what is recorded.
        B("B_GerarPedido")->Click();
        // The return of the first pass is still in the table, so the row is picked by the id that
        // the context holds for the current one. Without that condition the second pass would read
        // two rows.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM NORVA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = %1")
                                   .arg(tela.contexto.IdDevolucaoPedido())),
                  QStringList{comTitulos ? QStringLiteral("99077") : QStringLiteral("5000")});
    }
}

// An item the database refuses ends the update quietly: no message, what was written
// before the refusal (the return and the items before it) stays written, the wizard
// stays on page 0 with forward off, and the step can be repeated.
TEST_F(AssistenteDevolucaoEmbutido, AFailedUpdateKeepsWhatWasWrittenAndCanBeRepeated)
{
    // Product 9901 is in order 99001 and 9903 is not, and they are returned in that sequence. The
    // first item is therefore written before the second is refused, which lets the test tell what
    // is kept from what never arrived.
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao, 0, {{9901, 1, 10, 0}, {9903, 2, 5, 0}});
    a.CurrencyEdit1->Value(11);
    a.Notebook1->PageIndex(0);
    dialogs.Expect(kConfirmaAtualizacao, mrYes);
    B("B_GerarPedido")->Click();
    EXPECT_FALSE(a.atualiza_item);
    // The id is in the context even though the update did not finish, because the return itself
    // was recorded before its items. atualiza_item is what tells a finished update from a broken
    // one, not the presence of an id.
    EXPECT_EQ(tela.contexto.IdDevolucaoPedido(), 501.0);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.DEVOLUCAO_PEDIDO")), QStringList{"1"});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM NF_ITEM_DEVOLUCAO_PEDIDO")), QStringList{"9901"});
    // The opposite of the state after success: the update button and the way back stay on, forward
    // stays off. The user can correct the return and try again but cannot go on without the
    // update.
    EXPECT_TRUE(B("B_GerarPedido")->Enabled());
    EXPECT_FALSE(B("SpeedButton2")->Enabled());
    EXPECT_TRUE(B("SpeedButton1")->Enabled());
    // The goods-return screen takes the refused item out; the update then goes through.
    ASSERT_TRUE(tela.contexto.ItensDevolvidos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), Variant(9903.0)));
    // The removal works on the current row of the returned items, so the Locate above must have
    // found 9903; it is an ASSERT for that reason. Were the cursor left on 9901, the wrong item
    // would go and the second update would be refused again.
    tela.contexto.RemoveItemDevolvido();
    dialogs.Expect(kConfirmaAtualizacao, mrYes);
    dialogs.Expect(QStringLiteral("Processamento Concluído!"), mrOk);
    B("B_GerarPedido")->Click();
    EXPECT_TRUE(a.atualiza_item);
    EXPECT_FALSE(B("B_GerarPedido")->Enabled());
    EXPECT_TRUE(B("SpeedButton2")->Enabled());
    // The repeat records a return of its own beside the one kept from the first attempt, so the
    // count goes from 1 to 2.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.DEVOLUCAO_PEDIDO")), QStringList{"2"});
}

// Has the embedded database check the wizard's SQL without running it, including text built by a
// static method. Errors are gathered under the name of their statement and compared once at the
// end, so one run lists every broken statement and not just the first. A statement added to the
// wizard has to be added here too.
TEST_F(AssistenteDevolucaoEmbutido, EveryStatementOfTheWizardPreparesOnTheStandIn)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao);
    QStringList problemas;
    for (const QString& e : demo.Conexao->Check(a.Q_PedidoAgrupado.SQL.Text())) problemas << QStringLiteral("Q_PedidoAgrupado: ") + e;
    for (const QString& e : demo.Conexao->Check(a.Q_ValidaPedido.SQL.Text())) problemas << QStringLiteral("Q_ValidaPedido: ") + e;
    for (const QString& e : demo.Conexao->Check(TF_DevolucaoMercadoriaAssistente::BlocoAtualizaPedido())) problemas << QStringLiteral("atualiza_pedido: ") + e;
    for (const QString& e : demo.Conexao->Check(a.StoredProc1.CallText())) problemas << QStringLiteral("StoredProc1: ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The deduction order must be the customer's, under the returned order's representative,
// with an unsettled title; anything else keeps page 10's forward off.
TEST_F(AssistenteDevolucaoEmbutido, OnlyTheCustomersOrderWithOpenTitlesDeducts)
{
    // The returned order gets representative 7, the value the candidate orders are compared with.
    // The common setup leaves this column unset.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7 WHERE SEQUENCIAL_PEDIDO = 99001"));
    // Candidate orders that each miss in one respect: 99102 has another customer, 99103 another
    // representative, 99104 a title already settled. Order 99101 meets the three conditions. baixa
    // is put into the INSERT as SQL, so it has to be a complete expression such as NULL or a
    // TO_DATE call.
    struct Pedido {
        int seq, cliente, representante;
        const char* baixa;  // the title's settlement date, NULL when open
    } pedidos[] = {{99101, 101, 7, "NULL"}, {99102, 202, 7, "NULL"}, {99103, 101, 8, "NULL"}, {99104, 101, 7, "TO_DATE('05/01/2026', 'DD/MM/YYYY')"}};
    for (const Pedido& p : pedidos) {
        // QString::arg replaces each occurrence of the lowest marker, so the first argument fills
        // both %1 places and the order number equals its sequence number. The title below reuses
        // the same number, which makes title 99101 belong to order 99101.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                    "CODIGO_REPRESENTANTE) VALUES (%1, %1, 1, %2, %3)").arg(p.seq).arg(p.cliente).arg(p.representante));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_BAIXA) "
                                    "VALUES (%1, 1, 10, %2)").arg(p.seq).arg(QString::fromLatin1(p.baixa)));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
                                    "VALUES (%1, %1)").arg(p.seq));
    }
    struct Caso {
        double pedido;
        bool aceito;
    } casos[] = {{99102, false}, {99103, false}, {99104, false}, {99101, true}};
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucaoAbatimentoOutraVenda);
    a.Notebook1->PageIndex(10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pedido);
        // Setting the value alone checks nothing; the exit handler does the work. A refused order
        // leaves sequencial_pedido_abatimento at 0 with forward off, and an accepted one stores
        // its number: after 99102, 99103 and 99104 the field is 0, after 99101 it is 99101.
        a.CurrencyEdit2->Value(c.pedido);
        a.CurrencyEdit2Exit(a.CurrencyEdit2);
        EXPECT_EQ(B("SpeedButton39")->Enabled(), c.aceito);
        EXPECT_EQ(a.sequencial_pedido_abatimento, c.aceito ? c.pedido : 0.0);
    }
}

namespace {

// The instruction steps: the finance parameters' codes of company 1, their instructions,
// two open titles and a settled one of the returned order, one open title of another
// order of the customer.
class InstrucaoDaDevolucao : public AssistenteDevolucaoEmbutido {
protected:
    // Answers screens that the wizard opens modally: a callback is registered under the class name
    // of the form, runs in place of the user when that form is shown, and returns the modal
    // result.
    ModalScript modal;

    void SetUp() override
    {
        // The base setup runs first because it inserts order 99001, which the titles below are
        // related to.
        AssistenteDevolucaoEmbutido::SetUp();
        // The company's existing parameters go first, so that the row inserted next is the only
        // one for company 1 and the codes read by the wizard are the ones listed here.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
        // Each parameter column gets a code of its own, so the code shown on the instruction
        // screen tells which column was read. For a deduction from another sale the test expects
        // 108, the value of DEVOLUCAO_OUTRA_VENDA_S_ENVIO, and not 107.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL,"
                                    " CODIGO_BONIFICACAO, CLASSIFICACAO_SEM_ENVIO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO, DEVOLUCAO_OUTRA_VENDA_C_ENVIO)"
                                    " VALUES (1, 101, 102, 103, 105, 108, 107)"));
        const std::pair<int, const char*> instrucoes[] = {{101, "ABATIMENTO PARCIAL"}, {102, "DEVOLUCAO INTEGRAL"}, {103, "BONIFICACAO"},
                                                          {105, "CLASSIFICACAO"},      {107, "OUTRA VENDA COM ENVIO"}, {108, "OUTRA VENDA"}};
        for (const auto& [codigo, descricao] : instrucoes)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
                                        " CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, COMPLEMENTO, GERA_REMESSA, VISIVEL_TITULO_RECEBER, ATUALIZA_TITULO)"
                                        " VALUES (%1, '%2', 'A', 'N', 1, 1, 1, 1)")
                             .arg(codigo)
                             .arg(QString::fromLatin1(descricao)));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) "
                                    "VALUES (99002, 99002, 1, 101)"));
        // DEV-3 differs from DEV-1 and DEV-2 just by its settlement date, and OUTRA-1 just by its
        // order, so the list of titles shows which of the two conditions was applied. The
        // settlement date is inserted as SQL text, without quotes.
        const struct {
            int titulo;
            const char* numero;
            const char* baixa;
            int pedido;
        } titulos[] = {{8801, "DEV-1", "NULL", 99001}, {8802, "DEV-2", "NULL", 99001}, {8803, "DEV-3", "TRUNC(SYSDATE)", 99001},
                       {8804, "OUTRA-1", "NULL", 99002}};
        for (const auto& t : titulos) {
            // The first arg fills %1. The call with two strings then fills %2 and %3 together, so
            // a marker-like text inside the title number could not be replaced by the date that
            // follows it.
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                                        " CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, DESCRICAO_TITULO,"
                                        " CODIGO_ESPECIE, ORIGEM) VALUES (%1, 1, 1, 101, '%2', 100, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 10,"
                                        " %3, 'CLIENTE UM', 'DM', 'F')")
                             .arg(t.titulo)
                             .arg(QString::fromLatin1(t.numero), QString::fromLatin1(t.baixa)));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO)"
                                        " VALUES (%1, %2)")
                             .arg(t.titulo)
                             .arg(t.pedido));
        }
    }
    // What the instruction screen showed when the wizard opened it.
    struct TVisto {
        bool aberto = false, devolucao = false, dados = false;
        QStringList titulos;
        QString codigo, descricao;
        std::map<QString, bool> ligados;
    };
    // Presses a button that opens the instruction screen and returns what the screen showed. The
    // values are copied while the form is open, because the wizard releases it before Click
    // returns. The callback writes to a local of this call, so a later opening has to register its
    // own callback again, as each call of Abre does. If the screen never opens, aberto stays
    // false.
    TVisto Abre(TSpeedButton* botao, bool salva = false)
    {
        TVisto v;
        modal.On(QStringLiteral("TF_Instrucao_Titulo"), [&](TForm& form) {
            auto& t = static_cast<TF_Instrucao_Titulo&>(form);
            v.aberto = true;
            v.devolucao = t.devolucao;
            // Two conditions in one: the screen points at this very context object and not at a
            // copy, and the global slot holds the form that is being shown, not an earlier one.
            v.dados = t.dadosDevolucao == &tela.contexto && F_Instrucao_Titulo.get() == &t;
            // The walk leaves the query at its end, so First brings it back to the first title
            // before the edit and the label are read and the picture is taken.
            for (t.Q_Titulo.First(); !t.Q_Titulo.Eof(); t.Q_Titulo.Next()) v.titulos << t.Q_Titulo.FieldByName(QStringLiteral("Numero")).AsString();
            t.Q_Titulo.First();
            v.codigo = t.edInstrucao->Text();
            v.descricao = t.lbInstrucao->Caption();
            const std::pair<const char*, TControl*> controles[] = {{"cbCampo", t.cbCampo},       {"cbOperador", t.cbOperador},
                                                                   {"B_Pesquisa", t.B_Pesquisa}, {"ckPeriodo", t.ckPeriodo},
                                                                   {"cbEmpresa", t.cbEmpresa},   {"b_selecionar", t.b_selecionar}};
            for (const auto& [nome, c] : controles) v.ligados[QString::fromLatin1(nome)] = c->Enabled();
            if (salva) EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("devolucao_instrucao_titulo.png")));
            // The screen is left with cancel and the wizard moves on all the same: the button
            // states that the tests check afterwards do not depend on an instruction having been
            // given.
            return mrCancel;
        });
        botao->Click();
        EXPECT_EQ(F_Instrucao_Titulo.get(), nullptr) << "the screen is released";
        return v;
    }
};

} // namespace

// The preset instruction by kind, weight loss and refund option, on the returned order's
// open titles, the screen locked to them; afterwards the wizard moves on.
TEST_F(InstrucaoDaDevolucao, TheInstructionIsPresetByTheKindOfReturn)
{
    // An empty code means that nothing is preset, and a null description is not compared. The
    // order of the rules shows in the pairs: an integral return of kind 0 gives 102, but 105 with
    // weight loss, while a partial re-billing with weight loss keeps 101.
    const struct {
        int tipo, integral;
        bool quebra;
        const char* codigo;
        const char* descricao;
    } casos[] = {
        {tdClassificacao, orIntegral, false, "105", "CLASSIFICACAO"},
        {tdDevolucao, orIntegral, true, "105", "CLASSIFICACAO"},  // weight loss before the refund option
        {tdDevolucao, orParcial, false, "101", "ABATIMENTO PARCIAL"},
        {tdDevolucao, orIntegral, false, "102", "DEVOLUCAO INTEGRAL"},
        {tdRefaturamento, orParcial, true, "101", "ABATIMENTO PARCIAL"},  // weight loss classifies only kind 0
        {tdRefaturamento, orIntegral, false, "102", "DEVOLUCAO INTEGRAL"},
        {tdBonificacao, orIntegral, false, "103", "BONIFICACAO"},
        {tdRetornoBonificacao, orParcial, false, "103", "BONIFICACAO"},
        {tdDevolucaoAbatimentoOutraVenda, orParcial, false, "108", "OUTRA VENDA"},
        {tdInstrucoes, orIntegral, false, "", nullptr},
        {tdDevolucaoRejeitada, orParcial, false, "", nullptr},
        {tdDevolucaoTituloPagar, orIntegral, false, "", nullptr},
    };
    bool primeiro = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " integral " << c.integral << " weight loss " << c.quebra);
        // The returned reference is not needed, since B and Abre reach the wizard through f.
        // Weight loss is set after the rebuild because it belongs to the context of this row.
        Assistente(c.tipo, c.integral);
        tela.contexto.QuebraPeso(c.quebra);
        // Page 1's two buttons are put in the opposite of their expected state, so that the checks
        // below see a change made by the step.
        B("SpeedButton5")->Enabled(true);
        B("SpeedButton3")->Enabled(false);
        const TVisto v = Abre(B("B_Instrucao"), primeiro);
        primeiro = false;
        ASSERT_TRUE(v.aberto);
        EXPECT_TRUE(v.devolucao);
        EXPECT_TRUE(v.dados) << "the screen reads this return and sits in its slot";
        EXPECT_EQ(v.titulos, (QStringList{QStringLiteral("DEV-1"), QStringLiteral("DEV-2")})) << "only the order's open titles";
        EXPECT_EQ(v.codigo, QString::fromLatin1(c.codigo));
        if (c.descricao) EXPECT_EQ(v.descricao, QString::fromLatin1(c.descricao));
        for (const auto& [nome, ligado] : v.ligados) EXPECT_FALSE(ligado) << nome.toStdString();
        // The step switches the buttons of pages 1, 5 and 9 together, whichever page it was
        // started from: the ways back and page 9's payable title go off and the three forwards
        // come on.
        for (const char* nome : {"SpeedButton37", "SpeedButton35", "SpeedButton5"}) EXPECT_FALSE(B(nome)->Enabled()) << nome;
        for (const char* nome : {"SpeedButton34", "SpeedButton3", "SpeedButton8"}) EXPECT_TRUE(B(nome)->Enabled()) << nome;
    }
}

// Pages 5 and 9 open the same step; a return deducting from another sale instructs the
// deduction order's titles.
TEST_F(InstrucaoDaDevolucao, ADeductionFromAnotherSaleInstructsTheDeductionOrdersTitles)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucaoAbatimentoOutraVenda);
    // The letter and the deduction order are set directly, as no update is run here. With "O" the
    // titles come from order 99002; with "D" they come from 99001 even though 99002 is still
    // filled in. The preset stays 108 in the second case, because the preset follows the kind in
    // the context and the titles follow the letter.
    a.tipo_devolucao = QStringLiteral("O");
    a.sequencial_pedido_abatimento = 99002;
    EXPECT_EQ(Abre(B("SpeedButton4")).titulos, QStringList{QStringLiteral("OUTRA-1")});
    a.tipo_devolucao = QStringLiteral("D");
    const TVisto v = Abre(B("SpeedButton33"));
    EXPECT_EQ(v.titulos, (QStringList{QStringLiteral("DEV-1"), QStringLiteral("DEV-2")})) << "another code: the returned order";
    EXPECT_EQ(v.codigo, QStringLiteral("108"));
}

// An error of the instruction screen reaches the user, and the wizard still moves on.
TEST_F(InstrucaoDaDevolucao, AFailingInstructionScreenStillReleasesAndMovesOn)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao);
    // A lambda whose body only throws would be deduced as returning void, so the return type is
    // written out to match what the script expects.
    modal.On(QStringLiteral("TF_Instrucao_Titulo"), [](TForm&) -> int { throw Exception(QStringLiteral("falha da tela")); });
    // The handler is called directly so that the exception arrives in the test. Release and button
    // changes must therefore happen on the way out of the handler also when the screen throws, or
    // the user would be left on a page with neither way on.
    EXPECT_THROW(a.B_InstrucaoClick(nullptr), Exception);
    EXPECT_EQ(F_Instrucao_Titulo.get(), nullptr);
    EXPECT_FALSE(B("SpeedButton5")->Enabled());
    EXPECT_TRUE(B("SpeedButton3")->Enabled());
}

// Page 2: the returned order's titles with only the search locked, the preset only for
// kinds 0 and 1; afterwards back is off and forward on.
TEST_F(InstrucaoDaDevolucao, TheIntegralReturnsInstructionLocksOnlyTheSearch)
{
    // The first row sets weight loss on an integral return of kind 0, which presets 105 on the
    // other instruction step and 102 on this one. Classification and bonus returns, which have
    // presets there, get none here.
    const struct {
        int tipo, integral;
        bool quebra;
        const char* codigo;
    } casos[] = {
        {tdDevolucao, orIntegral, true, "102"},  // no classification here
        {tdRefaturamento, orParcial, false, "101"},
        {tdClassificacao, orIntegral, false, ""},
        {tdBonificacao, orIntegral, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        TF_DevolucaoMercadoriaAssistente& a = Assistente(c.tipo, c.integral);
        tela.contexto.QuebraPeso(c.quebra);
        a.tipo_devolucao = QStringLiteral("O");  // the page-2 step always takes the returned order
        a.sequencial_pedido_abatimento = 99002;
        // Back on and forward off are the reverse of what is expected after the step. The letter
        // and the deduction order filled in above would lead the other step to OUTRA-1, so finding
        // DEV-1 and DEV-2 shows that this step ignores them.
        B("SpeedButton9")->Enabled(true);
        B("SpeedButton7")->Enabled(false);
        const TVisto v = Abre(B("SpeedButton6"));
        ASSERT_TRUE(v.aberto);
        EXPECT_EQ(v.titulos, (QStringList{QStringLiteral("DEV-1"), QStringLiteral("DEV-2")}));
        EXPECT_EQ(v.codigo, QString::fromLatin1(c.codigo));
        // at() throws for a name that Abre did not record, so a misspelt control cannot pass as an
        // enabled or disabled one.
        for (const char* nome : {"cbCampo", "cbOperador", "B_Pesquisa"}) EXPECT_FALSE(v.ligados.at(QString::fromLatin1(nome))) << nome;
        for (const char* nome : {"ckPeriodo", "cbEmpresa", "b_selecionar"}) EXPECT_TRUE(v.ligados.at(QString::fromLatin1(nome))) << nome;
        EXPECT_FALSE(B("SpeedButton9")->Enabled());
        EXPECT_TRUE(B("SpeedButton7")->Enabled());
        // Page 9's payable-title button is switched off by this step as well, though the step
        // belongs to page 2.
        EXPECT_FALSE(B("SpeedButton37")->Enabled());
    }
}

namespace {

// The steps that open other screens: a recorded return (501) of order 99001 under
// representative 7, a payable-title supplier for the customer, the customer's open and
// settled titles and another customer's open title.
class PassosDaDevolucao : public AssistenteDevolucaoEmbutido {
protected:
    ModalScript modal;

    void SetUp() override
    {
        AssistenteDevolucaoEmbutido::SetUp();
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7 WHERE SEQUENCIAL_PEDIDO = 99001"));
        // Three titles that differ in one respect from what the settlement screen should list:
        // LIQ-1 is open and belongs to customer 101, LIQ-2 is settled, LIQ-3 belongs to customer
        // 102. None is related to an order, so a listing by customer finds LIQ-1 where a listing
        // by order would find nothing.
        const struct {
            int titulo, cliente;
            const char* numero;
            const char* baixa;
        } titulos[] = {{8901, 101, "LIQ-1", "NULL"}, {8902, 101, "LIQ-2", "TRUNC(SYSDATE)"}, {8903, 102, "LIQ-3", "NULL"}};
        for (const auto& t : titulos)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                                        " CODIGO_CLIENTE, NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA, DESCRICAO_TITULO,"
                                        " CODIGO_ESPECIE, ORIGEM) VALUES (%1, 1, 1, %2, '%3', 100, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 10,"
                                        " %4, 'CLIENTE', 'DM', 'F')")
                             .arg(t.titulo)
                             .arg(t.cliente)
                             .arg(QString::fromLatin1(t.numero), QString::fromLatin1(t.baixa)));
    }
    // Opens a wizard in the state that follows a finished update, without running one: return id,
    // supplier and value go straight into the context, the reason into its edit, and atualiza_item
    // is set. These values are filled in after Assistente, which prepares the context anew.
    TF_DevolucaoMercadoriaAssistente& Devolucao(int tipo, int integral = orParcial)
    {
        TF_DevolucaoMercadoriaAssistente& a = Assistente(tipo, integral);
        tela.contexto.IdDevolucaoPedido(501);
        tela.contexto.CodigoFornecedor = 502;
        tela.contexto.ValorDevolucao = 310.5;
        a.CurrencyEdit1->Value(11);  // the reason given on page 6
        a.atualiza_item = true;
        return a;
    }
    // The payable-title detail: saved with what it needs, or left without saving.
    void TituloPagar(bool grava)
    {
        // Registers the answer, so it has to be called before the button is pressed. While the
        // detail is open, F_Titulo_Pagar holds the browser behind it, and the callback checks
        // there that supplier 502 and value 310.5 were handed over from the context.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [this, grava](TForm& d) {
            TQuery& t = F_Titulo_Pagar->Q_TituloPagar;
            EXPECT_EQ(F_Titulo_Pagar->utiliza_devolucao, 1);
            EXPECT_EQ(F_Titulo_Pagar->v_ClienteDevolucao, 502);
            EXPECT_EQ(F_Titulo_Pagar->v_ValorDevolucao, 310.5);
            if (!grava) {
                // Leaving the detail without saving raises this question, since the title already
                // counts as changed. It is queued from inside the callback, so it is awaited just
                // in the runs that do not save.
                dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                return mrCancel;
            }
            t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(502);
            t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
                .AsString(demo.Valores(QStringLiteral("SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 502")).value(0));
            t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(QStringLiteral("DEV-501"));
            t.FieldByName(QStringLiteral("VALOR")).AsFloat(310.5);
            // The due date and the original due date are both set to 30 days after the demo's
            // current day, which is taken from the demo and not from the machine's clock.
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 30);
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(demo.Hoje() + 30);
            // Saving goes through the screen's own button, so its checks and its write run as they
            // would for a user; mrOk is returned after that.
            static_cast<TF_Titulo_Pagar_Detalhe&>(d).B_Grava->Click();
            return mrOk;
        });
    }
    // One text per link between a return and a payable title, such as 501/ followed by the title's
    // number. An empty list means that nothing was linked.
    QStringList Vinculos()
    {
        return demo.Valores(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO || '/' || SEQUENCIAL_TITULO_PAGAR FROM NORVA_VEN.DEVOLUCAO_PEDIDO_PAGAR"));
    }
};

} // namespace

// Checks the SQL of the steps that open other screens, together with that of the manual export
// form. The form is only constructed, not shown, since its statements are already there after
// construction. As labels the pairs carry a short name that is put before each error, so a message
// can be traced to its statement.
TEST_F(PassosDaDevolucao, EveryStatementOfTheStepsPreparesOnTheStandIn)
{
    TF_DevolucaoMercadoriaAssistente& a = Assistente(tdDevolucao);
    TF_DevolucaoExportacaoProdutosManual manual(nullptr);
    const std::pair<const char*, QString> textos[] = {
        {"Q_Verifica_Categoria", a.Q_Verifica_Categoria.SQL.Text()},
        {"Q_Pedido", a.Q_Pedido.SQL.Text()},
        {"UPD_Pedido insert", a.UPD_Pedido.InsertSQL.Text()},
        {"UPD_Pedido modify", a.UPD_Pedido.ModifySQL.Text()},
        {"UPD_Pedido delete", a.UPD_Pedido.DeleteSQL.Text()},
        {"first occurrence row", TF_DevolucaoMercadoriaAssistente::BlocoOcorrenciaPedido()},
        {"devolucao_pedido_pagar", TF_DevolucaoMercadoriaAssistente::SQLVinculaTituloPagar()},
        {"reason look-up", TF_DevolucaoMercadoriaAssistente::SQLPesquisaMotivo()},
        {"deduction look-up", TF_DevolucaoMercadoriaAssistente::SQLPesquisaAbatimento()},
        {"manual Q_Item_Pedido", manual.Q_Item_Pedido.SQL.Text()},
        {"manual Upd_Item", manual.Upd_Item.ModifySQL.Text()},
        {"manual orders of key 0", TF_DevolucaoExportacaoProdutosManual::SQLPedidosChave0()},
    };
    QStringList problemas;
    for (const auto& [nome, sql] : textos)
        for (const QString& e : demo.Conexao->Check(sql)) problemas << QString::fromLatin1(nome) + QStringLiteral(": ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// A bonus return on an order of a bonus category concludes at once; on any other
// category (or none) it goes to the instruction, whose forward then leads to the
// receivable title.
TEST_F(PassosDaDevolucao, ABonusReturnConcludesAtOnceOnABonusCategory)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO) VALUES (991, 'BONIFICACAO', 'B')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO) VALUES (992, 'VENDA', 'V')"));
    // The category is inserted as SQL text, so "NULL" empties the column. Category 991 has
    // operation B and concludes; 992 has V, and it takes the same path as no category at all.
    const struct {
        const char* categoria;
        bool conclui;
    } casos[] = {{"991", true}, {"992", false}, {"NULL", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = %1 WHERE SEQUENCIAL_PEDIDO = 99001")
                         .arg(QString::fromLatin1(c.categoria)));
        TF_DevolucaoMercadoriaAssistente& a = Devolucao(tdRetornoBonificacao);
        a.Notebook1->PageIndex(0);
        // Off beforehand, so that finding it on later shows that arriving on page 1 opened the way
        // back.
        B("SpeedButton5")->Enabled(false);
        a.Navega(B("SpeedButton2"));
        EXPECT_EQ(tela.contexto.Concluido, c.conclui);
        // A concluded return has no page to check, so the remaining expectations apply just to the
        // rows that go on to the instruction.
        if (c.conclui) continue;
        EXPECT_EQ(a.Notebook1->PageIndex(), 1);
        EXPECT_TRUE(B("SpeedButton5")->Enabled());
        // The caption set here is not "&Concluir", which is why the same button leads on to page 7
        // further down and does not end the return.
        EXPECT_EQ(B("SpeedButton3")->Caption(), QStringLiteral("&Avançar"));
        EXPECT_FALSE(B("SpeedButton3")->Enabled());
        B("SpeedButton3")->Enabled(true);  // as the instruction leaves it
        a.Navega(B("SpeedButton3"));
        EXPECT_EQ(a.Notebook1->PageIndex(), 7);
        EXPECT_FALSE(tela.contexto.Concluido);
    }
}

// The payable title from its three places: saved, it is linked to the return and the
// buttons conclude; left unsaved, nothing is linked and the step can be repeated. The
// update step never becomes usable again once it has succeeded.
TEST_F(PassosDaDevolucao, ThePayableTitleConcludesOnceSavedAndCanBeRetriedOtherwise)
{
    // One row per place that opens the payable title. Page 9 keeps its caption in both outcomes,
    // hence the two null captions. Page 11 has a cancel button that is on after a save, unlike
    // SpeedButton25 in the other two rows.
    const struct {
        int tipo, pagina;
        const char* botao;   // what the user presses
        const char* avanca;  // the forward button that follows the state
        const char* volta;
        const char* cancela;
        const char* legendaConcluido;  // nullptr: the caption is kept
        const char* legendaRetry;
        bool cancelaConcluido;
    } origens[] = {
        {tdDevolucaoTituloPagar, 0, "SpeedButton2", "SpeedButton2", "SpeedButton1", "SpeedButton25", "&Concluir", "&Avançar", false},
        {tdClassificacao, 9, "SpeedButton37", "SpeedButton34", "SpeedButton35", "SpeedButton25", nullptr, nullptr, false},
        {tdRefaturamento, 11, "SpeedButton42", "SpeedButton42", "SpeedButton43", "SpeedButton44", "&Concluir", "&Avançar", true},
    };
    for (const auto& o : origens) {
        for (bool grava : {false, true}) {
            SCOPED_TRACE(testing::Message() << o.botao << (grava ? " saved" : " left unsaved"));
            // Links saved by the previous row would still be in the table, so it is emptied before
            // each run and Vinculos returns what this run wrote.
            demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.DEVOLUCAO_PEDIDO_PAGAR"));
            TF_DevolucaoMercadoriaAssistente& a = Devolucao(o.tipo);
            a.Notebook1->PageIndex(o.pagina);
            // Choice 1 makes page 11's forward open the payable title; with 0 it would move to
            // page 1.
            a.cxRadioGroup1->ItemIndex(1);
            const QString legendaAntes = B(o.avanca)->Caption();
            // Before a save the three buttons are off, so the forward, and on page 11 the cancel,
            // must be switched on by the step. Before a run without saving they are on and have to
            // be usable afterwards.
            for (const char* b : {o.avanca, o.volta, o.cancela}) B(b)->Enabled(!grava);
            // Puts the update button in its state after a successful update, which has to survive
            // both outcomes.
            B("B_GerarPedido")->Enabled(false);
            TituloPagar(grava);
            // SpeedButton37 opens the title but is not a navigation button, so it is clicked; the
            // other two are forwards whose press goes through Navega.
            const bool pagina9 = QLatin1String(o.botao) == QLatin1String("SpeedButton37");
            if (pagina9) B(o.botao)->Click();
            else a.Navega(B(o.botao));
            if (pagina9) EXPECT_FALSE(B("SpeedButton33")->Enabled()) << "page 9's instruction is off once its payable title is entered";
            EXPECT_EQ(F_Titulo_Pagar.get(), nullptr) << "the browser is released";
            EXPECT_FALSE(tela.contexto.Concluido);
            EXPECT_TRUE(B(o.avanca)->Enabled());
            const char* legenda = grava ? o.legendaConcluido : o.legendaRetry;
            // Where the row gives no caption, the one read before the press has to be unchanged.
            // For page 0 a save gives "&Concluir" and leaving unsaved gives "&Avançar", so the
            // next press opens the title again.
            EXPECT_EQ(B(o.avanca)->Caption(), legenda ? QString::fromUtf8(legenda) : legendaAntes);
            EXPECT_EQ(B(o.volta)->Enabled(), !grava);
            EXPECT_EQ(B(o.cancela)->Enabled(), !grava || o.cancelaConcluido);
            EXPECT_FALSE(B("B_GerarPedido")->Enabled()) << "the update was done";
            if (!grava) {
                EXPECT_EQ(a.gerou_titulo, 0);
                EXPECT_TRUE(Vinculos().isEmpty());
                continue;
            }
            EXPECT_GT(a.gerou_titulo, 0);
            // gerou_titulo holds the number of the saved title and stays 0 otherwise. The link
            // joins that number to return 501 from the context, and the title itself is then read
            // back with the supplier and the value keyed in the detail.
            EXPECT_EQ(Vinculos(), QStringList{QStringLiteral("501/%1").arg(a.gerou_titulo)});
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_FORNECEDOR || '/' || VALOR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1")
                                       .arg(a.gerou_titulo)),
                      QStringList{QStringLiteral("502/310.5")});
            // Page 9 has no expected caption and is left out here. For the other two the forward
            // is pressed a second time: now captioned to conclude, it ends the return and does not
            // open another title.
            if (legenda) {
                // Its forward now concludes (page 11's also ends the running state).
                a.Navega(B(o.avanca));
                EXPECT_TRUE(tela.contexto.Concluido);
            }
        }
    }
}

// The settlement screen in return mode on the customer's open titles, the search
// locked; integral only for an integral return of kind 0 or 1; afterwards back is off
// and forward on, also when the screen fails.
TEST_F(PassosDaDevolucao, TheSettlementListsTheCustomersOpenTitlesInReturnMode)
{
    // The refund option alone is not enough: an integral bonus return must open the screen with
    // devolucao_integral false, and so must a partial return of kind 0.
    const struct {
        int tipo, integral;
        bool integralNaTela;
    } casos[] = {{tdDevolucao, orIntegral, true}, {tdRefaturamento, orIntegral, true}, {tdDevolucao, orParcial, false},
                 {tdBonificacao, orIntegral, false}};
    bool primeiro = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.integral);
        Devolucao(c.tipo, c.integral);
        B("SpeedButton12")->Enabled(true);
        B("SpeedButton10")->Enabled(false);
        modal.On(QStringLiteral("TF_Recebimento_Titulo"), [&](TForm& f) {
            auto& t = static_cast<TF_Recebimento_Titulo&>(f);
            EXPECT_TRUE(t.devolucao);
            EXPECT_EQ(t.devolucao_integral, c.integralNaTela);
            EXPECT_EQ(t.Edit2->Text(), QStringLiteral("101"));
            EXPECT_EQ(t.Label2->Caption(), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
            // The element type is spelled out because the controls have different classes, and a
            // plain braced list could not settle on one pointer type for the loop.
            for (TControl* ctl : std::initializer_list<TControl*>{t.DBLookupComboBox1, t.DBLookupComboBox3, t.DataBase, t.ComboBox1, t.Edit2,
                                                                  t.Edit_Mes, t.b_cliente})
                EXPECT_FALSE(ctl->Enabled()) << ctl->Name().toStdString();
            QStringList numeros;
            for (t.Q_Titulo_Aberto.First(); !t.Q_Titulo_Aberto.Eof(); t.Q_Titulo_Aberto.Next())
                numeros << TextoCampo(t.Q_Titulo_Aberto, QStringLiteral("NUMERO_TITULO"));
            EXPECT_EQ(numeros, QStringList{QStringLiteral("LIQ-1")}) << "only the customer's open titles";
            if (primeiro) EXPECT_TRUE(SalvaTela(t.Widget()->grab().toImage(), QStringLiteral("devolucao_liquidacao.png")));
            primeiro = false;
            return mrCancel;
        });
        B("B_BaixaTitulo")->Click();
        EXPECT_EQ(F_Recebimento_Titulo.get(), nullptr);
        EXPECT_FALSE(B("SpeedButton12")->Enabled());
        EXPECT_TRUE(B("SpeedButton10")->Enabled());
    }
    // The same step with a screen that throws: the buttons start in the reverse state again, and
    // they must have changed although the exception passes on to the caller.
    TF_DevolucaoMercadoriaAssistente& a = Devolucao(tdDevolucao, orIntegral);
    B("SpeedButton12")->Enabled(true);
    B("SpeedButton10")->Enabled(false);
    modal.On(QStringLiteral("TF_Recebimento_Titulo"), [](TForm&) -> TModalResult { throw Exception(QStringLiteral("falha da tela")); });
    EXPECT_THROW(a.B_BaixaTituloClick(nullptr), Exception);
    EXPECT_FALSE(B("SpeedButton12")->Enabled());
    EXPECT_TRUE(B("SpeedButton10")->Enabled());
}

// The receivable title: the list opened empty, a new title keyed in its window, which
// knows it belongs to the running return; page 7's forward on afterwards.
TEST_F(PassosDaDevolucao, TheReceivableTitleIsKeyedAsTheReturnsTitle)
{
    TF_DevolucaoMercadoriaAssistente& a = Devolucao(tdDevolucao);
    // A wizard is already open here, so it is not the wizard that marks titles as belonging to a
    // return but the step. The check inside the window sees true, and the one after the wizard is
    // gone sees false again.
    EXPECT_FALSE(TF_Titulo_Receber_Novo_Detalhe::titulo_devolucao());
    B("SpeedButton18")->Enabled(false);
    bool visto = false;
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm&) {
        visto = true;
        EXPECT_TRUE(TF_Titulo_Receber_Novo_Detalhe::titulo_devolucao());
        EXPECT_EQ(F_Titulo_Receber_Novo->Q_Titulo_Receber.State(), dsInsert);
        EXPECT_EQ(F_Titulo_Receber_Novo->Q_Titulo_Receber.RecordCount(), 0) << "the list holds no title";
        return mrCancel;
    });
    // Allowed and not expected: closing the window may ask whether to save, and the test holds
    // either way.
    dialogs.Allow(QStringLiteral("Deseja gravar"), mrNo);
    B("SpeedButton20")->Click();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(a.titulo_devolucao);
    EXPECT_TRUE(B("SpeedButton18")->Enabled());
    EXPECT_EQ(F_Titulo_Receber_Novo.get(), nullptr);
    // Destroys the wizard, which leaves a dangling; the last check therefore uses the static
    // query, which must answer with no wizard present.
    f.reset();
    EXPECT_FALSE(TF_Titulo_Receber_Novo_Detalhe::titulo_devolucao()) << "no wizard running";
}

// The reason look-up lists every reason, active or not; the deduction-order look-up
// only the customer's orders under the representative with unsettled titles. A choice
// goes through the field's check.
TEST_F(PassosDaDevolucao, TheLookUpsOfferTheReasonsAndTheDeductionOrders)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, ATIVO) VALUES (12, 'VENCIDO', 0)"));
    // Four orders of which one qualifies: 99201. The others differ by representative 8, by a
    // settled title and by customer 102. Titles have numbers of their own here, so an order number
    // mistaken for a title number would not match.
    const struct {
        int seq, cliente, representante, titulo;
        const char* baixa;
    } pedidos[] = {{99201, 101, 7, 9201, "NULL"}, {99202, 101, 8, 9202, "NULL"}, {99203, 101, 7, 9203, "TRUNC(SYSDATE)"}, {99204, 102, 7, 9204, "NULL"}};
    for (const auto& p : pedidos) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
                                    " VALUES (%1, %1, 1, %2, %3)").arg(p.seq).arg(p.cliente).arg(p.representante));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, DATA_BAIXA) VALUES (%1, 1, 10, %2)")
                         .arg(p.titulo).arg(QString::fromLatin1(p.baixa)));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (%1, %2)")
                         .arg(p.titulo).arg(p.seq));
    }
    TF_DevolucaoMercadoriaAssistente& a = Devolucao(tdDevolucaoAbatimentoOutraVenda);
    // Collects the column that the look-up shows and then places the query on the row to be
    // chosen, which is what the mrOk of the callback selects. The values are sorted because the
    // order of the rows is not part of the test. The column name is read as UTF-8 for the accent
    // in "Código".
    auto oferecidos = [](TForm& t, const char* coluna, double escolha) {
        TQuery& q = *static_cast<TF_PesquisaGlobal2&>(t).Query;
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) r << TextoCampo(q, QString::fromUtf8(coluna));
        EXPECT_TRUE(q.Locate(QString::fromUtf8(coluna), Variant(escolha)));
        r.sort();
        return r;
    };
    QStringList motivos, abatimentos;
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& t) {
        motivos = oferecidos(t, "Código", 12);
        return mrOk;
    });
    a.Notebook1->PageIndex(6);
    // 114 is the key code of F3, which opens the look-up from either field.
    Word f3 = 114;
    a.CurrencyEdit1KeyDown(a.CurrencyEdit1, f3, {});
    EXPECT_EQ(motivos, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
    // The chosen code lands in the edit and passes through the same check as a typed one, so the
    // description is filled and forward comes on. Reason 12 is inactive, which shows that the
    // look-up does not filter by that column.
    EXPECT_EQ(a.CurrencyEdit1->Value(), 12);
    EXPECT_EQ(a.Label16->Caption(), QStringLiteral("VENCIDO"));
    EXPECT_TRUE(B("SpeedButton14")->Enabled());

    // Registered again under the same class name, because both look-ups use the same search form;
    // this callback answers the second one.
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& t) {
        abatimentos = oferecidos(t, "Pedido", 99201);
        return mrOk;
    });
    a.Notebook1->PageIndex(10);
    // Switched off so that the last check sees it come on through the field's check after the
    // choice.
    B("SpeedButton39")->Enabled(false);
    a.CurrencyEdit2KeyDown(a.CurrencyEdit2, f3, {});
    EXPECT_EQ(abatimentos, QStringList{QStringLiteral("99201")});
    EXPECT_EQ(a.sequencial_pedido_abatimento, 99201);
    EXPECT_TRUE(B("SpeedButton39")->Enabled());
}

// The re-billing order: the returned order's header read, key 0 emptied, a new header
// keyed modally; afterwards back is off and forward on.
TEST_F(PassosDaDevolucao, TheNewOrderIsKeyedOnANewHeader)
{
    // Leaves a value under key 0 beforehand, as an earlier use would. The callback finds the key
    // empty while the screen is open, so it has to be cleared before the new order is keyed, not
    // afterwards.
    InsereClausulaIn(0, Variant(12345.0));
    TF_DevolucaoMercadoriaAssistente& a = Devolucao(tdRefaturamento);
    B("SpeedButton16")->Enabled(true);
    B("SpeedButton15")->Enabled(false);
    bool visto = false;
    modal.On(QStringLiteral("TF_DevolucaoDigitacaoPedido"), [&](TForm& t) {
        visto = true;
        EXPECT_EQ(F_DevolucaoDigitacaoPedido.get(), &t);
        EXPECT_EQ(a.Q_Pedido.State(), dsInsert);
        // The order screen edits the wizard's own query, already in insert state. What the user
        // keys there therefore goes into the new header and not into the order that was returned.
        EXPECT_EQ(static_cast<TF_DevolucaoDigitacaoPedido&>(t).MainTable, &a.Q_Pedido);
        EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")).isEmpty());
        return mrCancel;
    });
    dialogs.Allow(QStringLiteral("Deseja gravar"), mrNo);
    B("b_Pedido")->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(F_DevolucaoDigitacaoPedido.get(), nullptr);
    EXPECT_FALSE(B("SpeedButton16")->Enabled());
    EXPECT_TRUE(B("SpeedButton15")->Enabled());
}

// The export of the boxes (demo order 2001 holds three boxes on its item 3001; order
// 2002 has products 2 and 3): an integral re-billing asks, and No exports nothing while
// Yes moves every box the new order can take; any other return shows the export screen
// on the two orders for the user.
TEST_F(PassosDaDevolucao, TheBoxesAreExportedToTheNewOrder)
{
    // Three boxes on item 3001, holding products 1, 2 and 4. The composition row makes product 1 a
    // part of product 3, so box 901 fits order 2002 through product 3, box 902 fits directly
    // through product 2, and box 903 fits neither.
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (3, 1)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (901, 3001, 1, 7001, 1, 10)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (902, 3001, 2, 7002, 1, 12)",
             "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (903, 3001, 4, 7003, 1, 9)"})
        demo.Executa(QString::fromUtf8(sql));
    // Shows each box with the order item it is on, so 901>3001 becoming 901>3003 reads as a move.
    // The query is run before and after with the same text.
    const QString lotes = QStringLiteral("SELECT ID_ITEM_PEDIDO_LOTE || '>' || SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO_LOTE "
                                         "WHERE ID_ITEM_PEDIDO_LOTE IN (901, 902, 903) ORDER BY 1");
    const QString pergunta = QStringLiteral("Deseja exportar todas as caixas do pedido origem (2001) para o pedido destino (2002) gerado?");
    TF_DevolucaoMercadoriaAssistente& a = Devolucao(tdRefaturamento, orIntegral);
    // Source and target are set by hand: the source order goes into the context, and the target
    // into pedido, the order that the re-billing generates.
    tela.contexto.SequencialPedido(2001);
    a.pedido = 2002;
    a.Notebook1->PageIndex(8);
    dialogs.Expect(pergunta, mrNo);
    B("SpeedButton22")->Click();
    EXPECT_EQ(a.Notebook1->PageIndex(), 8);
    EXPECT_EQ(demo.Valores(lotes), (QStringList{"901>3001", "902>3001", "903>3001"})) << "No exports nothing";

    dialogs.Expect(pergunta, mrYes);
    // Yes leads to a second question from the export itself and then to a message about products
    // not in the target order, in this case product 4 of box 903. The message is matched by a part
    // of its text because more follows it.
    dialogs.Expect(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"), mrYes);
    dialogs.ExpectContaining(QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino"));
    B("SpeedButton22")->Click();
    // Box 901 ends on item 3003 through the composition, 902 on 3002, and 903 stays on 3001. A box
    // that cannot be placed does not hold back the others.
    EXPECT_EQ(demo.Valores(lotes), (QStringList{"901>3003", "902>3002", "903>3001"}));
    EXPECT_EQ(F_ExportacaoProdutosExpedidos.get(), nullptr);
    EXPECT_TRUE(modal.Shown().isEmpty()) << "shown and hidden, not modal";

    // A partial re-billing asks no question. The context was prepared anew, so both orders are set
    // again, and the callback finds them filled in on the screen together with the return mode.
    TF_DevolucaoMercadoriaAssistente& b = Devolucao(tdRefaturamento, orParcial);
    tela.contexto.SequencialPedido(2001);
    b.pedido = 2002;
    modal.On(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [&](TForm& t) {
        auto& e = static_cast<TF_ExportacaoProdutosExpedidos&>(t);
        EXPECT_TRUE(e.executandoDevolucao);
        EXPECT_EQ(e.nedtPedOrigem->Text(), QStringLiteral("2001"));
        EXPECT_EQ(e.nedtPedDestino->Text(), QStringLiteral("2002"));
        return mrOk;
    });
    B("SpeedButton22")->Click();
    EXPECT_EQ(modal.Shown(), QStringList{QStringLiteral("TF_ExportacaoProdutosExpedidos")});
    EXPECT_EQ(F_ExportacaoProdutosExpedidos.get(), nullptr);
}

// The manual export: the re-billing order under key 0 with its customer and items; a
// typed quantity is the shipped and the billed one; without an order under key 0 the
// screen opens on order 0 with nothing listed.
TEST_F(PassosDaDevolucao, TheManualExportWritesTheTypedQuantities)
{
    // Puts the three quantities of both items at 0, so that the row not edited has a known value
    // in the final comparison.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0, QUANTIDADE_FATURAR = 0 WHERE SEQUENCIAL_PEDIDO = 99001"));
    {
        // Runs while key 0 is still empty and in its own block, so this form is gone before the
        // second one opens on a filled key.
        TF_DevolucaoExportacaoProdutosManual vazio(nullptr);
        vazio.Show();
        EXPECT_EQ(vazio.EditPedido->Value(), 0);
        EXPECT_FALSE(vazio.Q_Item_Pedido.Active());
        EXPECT_EQ(vazio.Label4->Caption(), QStringLiteral("-"));
    }
    // The form takes its order from key 0 when it is shown, so the value has to be inserted before
    // Show.
    InsereClausulaIn(0, Variant(99001.0));
    TF_DevolucaoExportacaoProdutosManual m(nullptr);
    m.Show();
    EXPECT_EQ(m.EditPedido->Value(), 99001);
    EXPECT_EQ(m.Label4->Caption(), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    QStringList produtos;
    for (m.Q_Item_Pedido.First(); !m.Q_Item_Pedido.Eof(); m.Q_Item_Pedido.Next()) produtos << TextoCampo(m.Q_Item_Pedido, QStringLiteral("CODIGO_PRODUTO"));
    EXPECT_EQ(produtos, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // An ASSERT, because the edit below changes the current row: on a missed Locate the quantities
    // would go to another item.
    ASSERT_TRUE(m.Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(990012.0)));
    m.Q_Item_Pedido.Edit();
    // Just the shipped quantity and the weight are typed. The stored row 990012=7/7/81.5 has 7 in
    // QUANTIDADE_FATURAR too, so posting copies the shipped quantity into the billed one, while
    // 990011 keeps its zeros.
    m.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).AsFloat(7);
    m.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(81.5);
    m.Q_Item_Pedido.Post();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || '=' || QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_FATURAR || '/' || "
                                          "QUANTIDADE_PESO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 99001 ORDER BY 1")),
              (QStringList{QStringLiteral("990011=0/0/0"), QStringLiteral("990012=7/7/81.5")}));
    // The append is turned down without an exception: the query stays in browse state and the
    // count remains at the order's two items.
    m.Q_Item_Pedido.Append();
    EXPECT_EQ(m.Q_Item_Pedido.State(), dsBrowse) << "rows cannot be added";
    EXPECT_EQ(m.Q_Item_Pedido.RecordCount(), 2);
    EXPECT_TRUE(SalvaTela(m.Widget()->grab().toImage(), QStringLiteral("devolucao_exportacao_manual.png")));
}
