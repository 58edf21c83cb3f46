// The financial tab of the purchase-invoice detail window on the embedded demo database: every
// statement prepares; a demo invoice opened from the browser takes a title prepared on the
// payables screen, which is then changed and deleted through the tab's buttons; a carrier's
// plan is written whole or not at all; the amounts refuse what cannot be paid; advances and
// contract titles are only unlinked; receivables are offset through their dialog; the refund
// is asked once; the cost distribution proposes the rest and holds the title commands.
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Chamadores.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_Financeiro_p.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_TelaTitulos.h"
#include "purchases/invoices/detail/dialogs/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include <functional>
#include <gtest/gtest.h>

// A plain TEST, not one on the fixture below: it needs the database alone, so it builds its own
// demo connection and opens no browser form. A statement is only checked here, not run with
// parameters, which covers branches that the scenarios further down do not reach.
TEST(NotaEntradaFinanceiroEmbutido, EveryStatementPrepares)
{
    DemoEmbutido demo;
    // Check returns a list of complaints, and an empty join means the statement prepared. EXPECT
    // rather than ASSERT lets one run report each failing statement, identified by its first 90
    // characters.
    for (const QString& sql : NotaEntradaFinanceiroSQL::Todas())
        EXPECT_EQ(demo.Conexao->Check(sql).join(QStringLiteral("; ")).toStdString(), "") << sql.left(90).toStdString();
}

namespace {

using TJanela = TF_Nota_Entrada_Detalhe_Novo;

// Fixture for the scenarios. A test first writes its rows with demo.Executa, then calls
// NaAbaFinanceira, whose steps run while the detail window is open, and reads the tables again
// once it has closed. Handlers and expected dialogs must be registered before the click that
// raises them, because that click does not return until the modal window closes.
class FinanceiroEmbutido : public NotaEntradaDemo {
protected:
    void SetUp() override
    {
        // The base goes first: the lines below already use the demo database and the browser form
        // f that it provides.
        NotaEntradaDemo::SetUp();
        // Connects the tab with the payables detail screen that b_add_vencimento and
        // b_modifica_vencimento open. TearDown takes the connection back.
        ChamadaTituloPagar::RegistraTelaTitulosNotaEntrada();
        // The company's default species and the purchase category's are the user's.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 13)"));
        // There is no WHERE, so each category gets species 13, whichever invoice a test opens. The
        // test on a species the user lacks relies on this when it removes the user's right to 13.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 13"));
        f->Show();
    }
    void TearDown() override
    {
        // The registration is made through a free function and is not owned by the fixture, so it
        // is replaced by an empty one here, before the base tears down the forms and the database.
        RegistraTelaTitulosNotaEntrada({});
        NotaEntradaDemo::TearDown();
    }
    void PosicionaEm(double chave)
    {
        // chave is the invoice's SEQUENCIAL_NOTA_ENTRADA, for example 7101. The change button then
        // works on the row the list stands on.
        ListaTodasEPosiciona(chave);
    }
    // The invoice opened for change from the browser, on its financial tab.
    void NaAbaFinanceira(double chave, const std::function<void(TJanela&)>& passos)
    {
        // The position must be set before the change button is pressed, since that button takes no
        // key of its own.
        PosicionaEm(chave);
        // The handler holds passos by reference. That works because B_AlteraClick, at the end of
        // this method, opens the window and runs the steps before the method returns, so the
        // reference is still alive.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            auto& d = static_cast<TJanela&>(tela);
            d.PageControl1->ActivePage(d.TabSheetCusto);
            // The change handler is called explicitly after the page is set, so the tab's loading
            // and button rules run without relying on the assignment to fire them.
            d.PageControl1Change(d.PageControl1);
            passos(d);
            // Leaving with mrCancel means the invoice itself is not saved by this helper. What the
            // tests find in the tables afterwards was written by the tab's own buttons, or by a
            // step that called B_GravaClick.
            return mrCancel;
        });
        // Allow, not Expect, because the question comes only when the steps left the invoice
        // changed. The answer No drops those changes, so the next opening in the same test starts
        // from the stored invoice.
        dialogs.Allow(QStringLiteral("Dados alterados"), mrNo);
        f->B_AlteraClick(f->B_Altera);
    }
    // Reads the invoice's titles as text, such as "4101|1250|" plus the due date and "|-", where
    // "-" stands for an empty approval status. Only origin 'M' counts: linked advances ('A') and
    // contract titles ('T') are left out, so an empty list does not mean that nothing is tied to
    // the invoice. Rows come in key order, which is the order a plan's instalments were created
    // in.
    QStringList Titulos(double nota)
    {
        return demo.Valores(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || "
                                           "NVL(SITUACAO_APROVACAO, '-') FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1 "
                                           "AND ORIGEM = 'M' ORDER BY SEQUENCIAL_TITULO_PAGAR")
                                .arg(nota));
    }
    // A carrier plan for the supplier 501 (its entity) with the given shares.
    void PlanoTransportadora(const QList<double>& percentuais, const QString& criterio = QStringLiteral("T"))
    {
        // The switch is set for the whole configuration table and stays on for the rest of the
        // test.
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"));
        // Two keys make the plan reachable: ID_ENTIDADE 501 equals the supplier put on invoice
        // 7104 below, and 77 joins the carrier to its instalments. Both keys and 9601 are fixed,
        // so a test that calls this twice must delete the earlier rows first.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, "
                                    "ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES (9601, 'COOPERVALE', 501, 77, '%1')")
                         .arg(criterio));
        // Instalments are numbered from 1 and fall due after 30, 60, 90 days and so on. The shares
        // are stored as given and need not add up to 100; the case of three times 33.33 depends on
        // that.
        for (int i = 0; i < percentuais.size(); ++i)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, "
                                        "DIAS_VENCIMENTO) VALUES (77, %1, %2, %3)")
                             .arg(i + 1)
                             .arg(percentuais[i])
                             .arg((i + 1) * 30));
        // The freight invoice 7104 of category 73 is the carrier's.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 501, SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 7104"));
        // The condition on category 73 leaves the other categories' document model as the demo has
        // it.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 73"));
    }
    // Sets the invoice's total and its products total to the same value. In the statement %1
    // stands twice and one arg call fills both places, so valor has to be passed before nota.
    void Total(double nota, double valor)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = %1, TOTAL_PRODUTOS = %1 WHERE SEQUENCIAL_NOTA_ENTRADA = %2")
                         .arg(valor)
                         .arg(nota));
    }
    // A date counted from the demo's today, in the same dd/MM/yyyy form that Titulos reads with
    // TO_CHAR. Data(28) can therefore be pasted into an expected row.
    QString Data(int dias) { return (demo.Hoje() + dias).ToQDateTime().toString(QStringLiteral("dd/MM/yyyy")); }
};

} // namespace

// The three commands run in one opening of the window, because each one builds on the state the
// previous one left: the added title is the one changed, and the changed one is deleted.
TEST_F(FinanceiroEmbutido, ADemoInvoiceTakesATitleFromThePayablesDetailWhichIsThenChangedAndDeleted)
{
    NaAbaFinanceira(7101, [&](TJanela& d) {
        // ASSERT is possible here because the steps return nothing. A failure leaves only this
        // lambda, and the helper still closes the window with mrCancel.
        ASSERT_TRUE(d.b_add_vencimento->Enabled());
        // Adding: the payables detail opens on the prepared title; its due date is the user's.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& t) {
            auto& det = static_cast<TF_Titulo_Pagar_Detalhe&>(t);
            TQuery& q = *det.MainTable;
            // The values the tab prepared before the screen opened: the full total of 1250, since
            // nothing is linked or withheld yet, the invoice's supplier, and the number 4101. The
            // due date is empty because no minimum days and no order schedule suggest one in this
            // test.
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1250);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(), 501);
            EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("4101"));
            EXPECT_TRUE(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull());
            EXPECT_FALSE(det.B_Novo->Visible());
            EXPECT_FALSE(det.RG_Origem->Enabled());
            q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(QStringLiteral("NF"));
            // Both dates are filled, the original due date and the current one. The later change
            // moves only the current one.
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(demo.Hoje() + 28);
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 28);
            // The title is written by this click. The mrOk returned afterwards tells the tab that
            // the screen was confirmed.
            det.B_Grava->Click();
            return mrOk;
        });
        d.b_add_vencimento->Click();
        // Read from the table, not from the grid, so it proves the title was stored although the
        // invoice window is still open and will be cancelled.
        EXPECT_EQ(Titulos(7101), QStringList{QStringLiteral("4101|1250|") + Data(28) + QStringLiteral("|-")});
        // The tab must have read its list again after the payables screen closed; the change and
        // the delete below work on this current row.
        ASSERT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);
        EXPECT_EQ(d.flag, QStringLiteral("Adiciona"));
        // Lets pending paint and layout events run first, so the picture shows the grid with the
        // new title.
        Application->ProcessMessages();
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("nota_entrada_financeiro.png")));
        // Changing: through the grid's double click, on the payables detail.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& t) {
            auto& det = static_cast<TF_Titulo_Pagar_Detalhe&>(t);
            EXPECT_FALSE(det.B_Novo->Visible());
            det.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 35);
            det.B_Grava->Click();
            return mrOk;
        });
        // The event is called directly with the view as sender. No button is pressed, and the flag
        // checked next shows that the double click takes the change path and not the add path.
        d.view_Titulo_Pagar->OnDblClick(d.view_Titulo_Pagar);
        EXPECT_EQ(d.flag, QStringLiteral("Modifica"));
        // Still one row, with number and value untouched and the due date moved from 28 to 35
        // days: the change updated the title and did not add a second one.
        EXPECT_EQ(Titulos(7101), QStringList{QStringLiteral("4101|1250|") + Data(35) + QStringLiteral("|-")});
        // Deleting: the record editor asks, the title goes.
        ASSERT_TRUE(d.b_exclui_vencimento->Enabled());
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.b_exclui_vencimento->Click();
        // Checked on both sides: the row is gone from the table, and the tab's own query has been
        // read again and is empty.
        EXPECT_EQ(Titulos(7101), QStringList());
        EXPECT_TRUE(d.Q_Titulo_Pagar.IsEmpty());
    });
}

// Each case writes a carrier plan, presses the add button once and compares the resulting titles.
// No payables screen takes part, as the plan writes its instalments directly.
TEST_F(FinanceiroEmbutido, ACarrierPlanSharesTheAmountTheLastInstalmentTakingTheRestAndTheWithheldTaxOnce)
{
    // esperado holds one text per instalment in plan order. For criterion "S" the text also
    // carries the approval status, for example "500|A".
    struct Caso {
        QList<double> percentuais;
        double total;
        double retido;
        QString criterio;
        QStringList esperado;
    };
    // In the second case 33.33 % of 100 gives 33.33 twice, and the last instalment takes 100 -
    // 66.66 = 33.34, so the titles add up to the total though the shares reach only 99.99. In the
    // third, the last one gets 1000 - 500 = 500 less the withheld 15, which is 485.
    const QList<Caso> casos = {
        {{30, 30, 40}, 1000, 0, QStringLiteral("T"), {QStringLiteral("300"), QStringLiteral("300"), QStringLiteral("400")}},
        {{33.33, 33.33, 33.33}, 100, 0, QStringLiteral("T"), {QStringLiteral("33.33"), QStringLiteral("33.33"), QStringLiteral("33.34")}},
        // Withheld 15.00 comes off the last instalment only; criterion "S" approves the first.
        {{50, 50}, 1000, 15, QStringLiteral("S"), {QStringLiteral("500|A"), QStringLiteral("485|P")}},
    };
    // RETENCAO_FONTE 1 makes tax 81 a withheld one, and GERA_TITULO_PAGAR 0 means it gets no title
    // of its own. Inserted once before the loop; only the invoice's tax row changes from case to
    // case.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE, GERA_TITULO_PAGAR) VALUES (81, 'INSS', 1, 0)"));
    // A company whose titles go through approval: a new title starts pending.
    demo.Executa(QStringLiteral("CREATE TRIGGER TITULO_PENDENTE AFTER INSERT ON \"NORVA_FIN.TITULO_PAGAR\" WHEN NEW.SITUACAO_APROVACAO IS NULL "
                                "BEGIN UPDATE \"NORVA_FIN.TITULO_PAGAR\" SET SITUACAO_APROVACAO = 'P' "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = NEW.SEQUENCIAL_TITULO_PAGAR; END"));
    for (const Caso& c : casos) {
        // The cases share invoice 7104 and the fixed plan keys, so the carrier, its instalments,
        // the titles and the tax row of the previous case go first. A title left over would count
        // as already linked to the invoice and change what remains to pay.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 9601"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 7104"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7104"));
        PlanoTransportadora(c.percentuais, c.criterio);
        Total(7104, c.total);
        // With nothing withheld no tax row is written at all, so the first two cases also cover an
        // invoice without any tax rows.
        if (c.retido > 0) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO, "
                                        "CODIGO_TIPO_TRIBUTACAO) VALUES (7104, 81, %1, 1)")
                             .arg(c.retido));
        }
        NaAbaFinanceira(7104, [&](TJanela& d) {
            d.b_add_vencimento->Click();
            // One title per instalment in the tab's list, checked while the window is open; the
            // values are compared from the table after it has closed.
            EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), c.percentuais.size());
        });
        QStringList valores;
        for (const QString& t : Titulos(7104)) {
            const QStringList partes = t.split(QLatin1Char('|'));
            // Titulos gives number, value, due date and status, so index 1 is the value and index
            // 3 the status. The trigger above sets 'P' only where the insert left the status
            // empty, so "A" on the first instalment has to come from the plan's criterion.
            valores << (c.criterio == QLatin1String("S") ? partes[1] + QLatin1Char('|') + partes[3] : partes[1]);
        }
        EXPECT_EQ(valores, c.esperado) << c.total;
    }
}

// The current row is only the first of two titles, yet both must go. No question is expected here,
// unlike the title of an ordinary invoice, which is deleted after "Deseja excluir registro?".
TEST_F(FinanceiroEmbutido, DeletingATitleOfACarrierPlanTakesEveryTitleOfTheInvoiceWithoutAQuestion)
{
    PlanoTransportadora({50, 50});
    Total(7104, 1000);
    NaAbaFinanceira(7104, [&](TJanela& d) {
        d.b_add_vencimento->Click();
        ASSERT_EQ(d.Q_Titulo_Pagar.RecordCount(), 2);
        d.Q_Titulo_Pagar.First();
        // Enabled by hand, so the click reaches the delete whatever state the button rules left it
        // in after the scroll.
        d.b_exclui_vencimento->Enabled(true);
        d.b_exclui_vencimento->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 0);
    });
    // The list was empty in the window; this shows that the rows have left the table too, even
    // though the invoice was closed with mrCancel.
    EXPECT_EQ(Titulos(7104), QStringList());
}

TEST_F(FinanceiroEmbutido, AFaultAtTheSecondInstalmentLeavesNoneOfThePlan)
{
    PlanoTransportadora({30, 30, 40});
    Total(7104, 1000);
    // The second instalment's key is already taken.
    const double proxima = demo.Valores(QStringLiteral("SELECT NORVA_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL")).value(0).toDouble();
    // Reading NEXTVAL uses up a number. If it gave 100, the first instalment takes 101 and the
    // second would take 102, which is the key occupied here. The blocking row has origin 'D' and
    // no invoice, so Titulos does not report it.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM) "
                                "VALUES (%1, 1, 'OCUPADO', 1, 'D')")
                     .arg(proxima + 2));
    // Any exception will do, as the error comes from the database's key check and its class is not
    // part of the rule.
    NaAbaFinanceira(7104, [&](TJanela& d) { EXPECT_ANY_THROW(d.b_add_vencimentoClick(d.b_add_vencimento)); });
    // The first instalment had been inserted without trouble before the second failed. An empty
    // list therefore means that its insert was undone together with the rest of the plan.
    EXPECT_EQ(Titulos(7104), QStringList());
}

// Three states of invoice 7101 follow one another, each built on the rows of the one before. The
// total stays at 100 from the second state on.
TEST_F(FinanceiroEmbutido, TheAmountsRefuseAZeroTotalAndLinkedTitlesAboveItAndAWithheldEqualAmountMakesNoTitle)
{
    // Zero total.
    Total(7101, 0);
    // This refusal only shows its message: the click returns normally, and the test expects no
    // exception from it.
    dialogs.Expect(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
    NaAbaFinanceira(7101, [&](TJanela& d) { d.b_add_vencimento->Click(); });
    EXPECT_EQ(Titulos(7101), QStringList());
    // Linked contract titles above the total.
    Total(7101, 100);
    // A title of 150 against a total of 100. It is tied to the invoice in two places, by its own
    // SEQUENCIAL_NOTA_ENTRADA and by the VENCIMENTOS_NOTA row inserted next. Its origin is 'T', so
    // Titulos stays empty throughout.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                                "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99601, 1, 'CT-1', 150, 'T', 501, TRUNC(SYSDATE) + 5, 7101)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) "
                                "VALUES (99601, 150, 7101, 501)"));
    dialogs.Expect(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
    NaAbaFinanceira(7101, [&](TJanela& d) { d.b_add_vencimento->Click(); });
    EXPECT_EQ(Titulos(7101), QStringList());
    // A withheld tax equal, after rounding, to what is left: no title and no payables screen.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 99601"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE, GERA_TITULO_PAGAR) VALUES (81, 'INSS', 1, 0)"));
    // 100.004 rounds to 100.00, and 100 - 100.00 leaves 0 to pay. Compared without rounding, the
    // remainder would be -0.004 and not equal to zero.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO) VALUES (7101, 81, 100.004)"));
    // The contract title no due date uses any more is offered again among the advances; none is taken.
    bool adiantamentos = false;
    // The flag proves that the add went past the two earlier refusals and reached the advances.
    // Without it, the empty list at the end could also come from a click that did nothing.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento"), [&](TForm&) {
        adiantamentos = true;
        return mrCancel;
    });
    NaAbaFinanceira(7101, [&](TJanela& d) { d.b_add_vencimento->Click(); });
    EXPECT_TRUE(adiantamentos);
    EXPECT_EQ(Titulos(7101), QStringList());
}

// Two conditions that stop the add before the payables screen is reached. The withheld tax ends in
// a message only, while the customer raises EAbort through the click.
TEST_F(FinanceiroEmbutido, AnUnconfiguredWithheldTaxAndACustomerWhoIsNoSupplierStopTheAdd)
{
    // Here GERA_TITULO_PAGAR is 1: the tax is to become a title of its own, which requires a row
    // in TIPO_IMPOSTO_TITULO for the company. That row is missing at first and is added further
    // down.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE, GERA_TITULO_PAGAR) VALUES (82, 'IRRF', 1, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO) VALUES (7101, 82, 15)"));
    dialogs.ExpectContaining(QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo Imposto: \r82-IRRF"));
    NaAbaFinanceira(7101, [&](TJanela& d) { d.b_add_vencimento->Click(); });
    EXPECT_EQ(Titulos(7101), QStringList());
    // Configured for the company, the title is prepared.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.TIPO_IMPOSTO_TITULO (CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA) VALUES (82, 1)"));
    // Set by the handler of the payables screen. The screen is cancelled, so no title would be
    // left in the table to prove that it opened.
    bool detalhe = false;
    NaAbaFinanceira(7101, [&](TJanela& d) {
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
            detalhe = true;
            return mrCancel;
        });
        d.b_add_vencimento->Click();
    });
    EXPECT_TRUE(detalhe);
    // The return 7110 of customer 101, who is no supplier entity.
    dialogs.Expect(QStringLiteral("Atenção! Este cliente não é um fornecedor!"), mrOk);
    // The message is confirmed with OK and the command then ends with EAbort, so nothing after the
    // supplier check runs.
    NaAbaFinanceira(7110, [&](TJanela& d) { EXPECT_THROW(d.b_add_vencimento->Click(), EAbort); });
    EXPECT_EQ(Titulos(7110), QStringList());
}

TEST_F(FinanceiroEmbutido, AnAdvanceIsUnlinkedAfterTheQuestionAContractTitleSilentlyAndNeitherIsDeleted)
{
    // Two titles linked to 7101, one advance (origin 'A', due in 5 days) and one contract title
    // (origin 'T', due in 9). Each is tied by the title's invoice column and by a VENCIMENTOS_NOTA
    // row, and unlinking has to undo both.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
             "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99611, 1, 'AD-1', 200, 'A', 501, TRUNC(SYSDATE) + 5, 7101)",
             "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (99611, 200, 7101, 501)",
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
             "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99612, 1, 'CT-2', 100, 'T', 501, TRUNC(SYSDATE) + 9, 7101)",
             "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (99612, 100, 7101, 501)"})
        demo.Executa(QString::fromUtf8(sql));
    // Gives number, invoice and count of due rows. "AD-1|7101|1" is a linked title and "AD-1|0|0"
    // an unlinked one. That a line is returned at all shows the title itself still exists.
    const auto ligados = [&] {
        return demo.Valores(QStringLiteral("SELECT T.NUMERO_TITULO || '|' || NVL(T.SEQUENCIAL_NOTA_ENTRADA, 0) || '|' || "
                                           "(SELECT COUNT(*) FROM NORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) "
                                           "FROM NORVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR IN (99611, 99612) ORDER BY 1"));
    };
    NaAbaFinanceira(7101, [&](TJanela& d) {
        ASSERT_EQ(d.Q_Titulo_Pagar.RecordCount(), 2);
        d.Q_Titulo_Pagar.First();  // the advance, due first
        dialogs.Expect(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), mrNo);
        // No raises EAbort, and the comparison that follows shows both links of both titles
        // untouched.
        EXPECT_THROW(d.b_exclui_vencimento->Click(), EAbort);
        EXPECT_EQ(ligados(), (QStringList{QStringLiteral("AD-1|7101|1"), QStringLiteral("CT-2|7101|1")}));
        dialogs.Expect(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), mrYes);
        d.b_exclui_vencimento->Click();
        EXPECT_EQ(ligados(), (QStringList{QStringLiteral("AD-1|0|0"), QStringLiteral("CT-2|7101|1")}));
        // Only the contract title is left in the list, so it is now the current row and the next
        // click acts on it without moving the query.
        ASSERT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);
        d.b_exclui_vencimento->Click();  // the contract title, no question
        EXPECT_EQ(ligados(), (QStringList{QStringLiteral("AD-1|0|0"), QStringLiteral("CT-2|0|0")}));
        EXPECT_TRUE(d.Q_Titulo_Pagar.IsEmpty());
    });
}

// Button states are recalculated in two methods, Q_Titulo_PagarAfterScroll and
// controlaBotoesTitulosPagar. The test changes one condition at a time and calls the matching
// method by hand, because setting a field does not refresh the buttons.
TEST_F(FinanceiroEmbutido, AWithheldTaxTitleOnlyChangesAndTheApprovalFlowAndAnAssetCreditLockTheGrid)
{
    // The title has origin 'M' like an ordinary one. What sets it apart is the filled
    // SEQUENCIAL_TRIBUTACAO_ENTRADA, which ties it to a tax row of the invoice.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                                "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TRIBUTACAO_ENTRADA) VALUES (99621, 1, 'IR-1', 15, 'M', 501, TRUNC(SYSDATE) + 5, 7101, 5)"));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        d.Q_Titulo_PagarAfterScroll(&d.Q_Titulo_Pagar);
        EXPECT_TRUE(d.b_modifica_vencimento->Enabled());
        EXPECT_FALSE(d.b_exclui_vencimento->Enabled());
        // The approval switch belongs to the browser form f, not to the detail window, which reads
        // it from there.
        f->v_AprovacaoTituloPagar = true;
        d.Q_Titulo_PagarAfterScroll(&d.Q_Titulo_Pagar);
        EXPECT_FALSE(d.b_modifica_vencimento->Enabled());
        // Put back before the next condition is set; otherwise the approval switch alone would
        // keep the change button off and the asset credit would not be tested.
        f->v_AprovacaoTituloPagar = false;
        d.v_credito_icms_ativo_permanente = 1;
        d.Q_Titulo_PagarAfterScroll(&d.Q_Titulo_Pagar);
        EXPECT_FALSE(d.b_modifica_vencimento->Enabled());
        EXPECT_FALSE(d.b_exclui_vencimento->Enabled());
        // An expense contract with a title allows only changing it; a category without titles none.
        d.v_credito_icms_ativo_permanente = 0;
        d.contrato_despesa = 1;
        d.controlaBotoesTitulosPagar();
        // The three buttons in one text, in the order add, change, delete. "010" means that only
        // the change button is enabled.
        EXPECT_EQ(QString::number(d.b_add_vencimento->Enabled()) + QString::number(d.b_modifica_vencimento->Enabled()) +
                      QString::number(d.b_exclui_vencimento->Enabled()),
                  QStringLiteral("010"));
        // contrato_despesa is still 1 here, which had left the change button on. The category's
        // value 2 therefore wins over the expense contract.
        d.vObrigatorioTituloPagar = 2;
        d.controlaBotoesTitulosPagar();
        EXPECT_FALSE(d.b_modifica_vencimento->Enabled());
    });
}

// One click on the add button runs the whole path: the question, the dialog in which receivables
// are marked, the payables screen for the new title, and the rows that tie the marked receivables
// to that title.
TEST_F(FinanceiroEmbutido, ReceivablesAreOffsetThroughTheirDialogAndSetAgainstTheNewTitle)
{
    // The company's switch for financial offsetting. The tab of receivables is expected to be
    // visible with it on.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_COMPENSACAO_FINANCEIRA) VALUES (1, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (9701, 'VENDAS')"));
    // The invoice's partner as customer (by its code): two open receivables of company 1 and currency 9, one of
    // another currency, one already settled.
    for (const auto& [chave, indice, baixa, vencimento] : std::vector<std::tuple<int, int, const char*, int>>{
             {99701, 9, "NULL", 10}, {99702, 9, "NULL", 5}, {99703, 1, "NULL", 7}, {99704, 9, "TRUNC(SYSDATE)", 3}})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, VALOR, "
                                    "CODIGO_INDICE, DATA_BAIXA, DATA_VENCIMENTO, CODIGO_EMPENHO) VALUES (%1, 1, 501, 'R%1', 40, %2, %3, TRUNC(SYSDATE) + %4, 9701)")
                         .arg(chave)
                         .arg(indice)
                         .arg(QString::fromLatin1(baixa))
                         .arg(vencimento));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        ASSERT_TRUE(d.tbsTituloReceber->TabVisible());
        // Must be answered Yes for the offset dialog to open. Question and both modal handlers are
        // prepared here, ahead of the click at the end of the steps.
        dialogs.Expect(QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), mrYes);
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulos_Compensacao"), [&](TForm& t) {
            auto& c = static_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(t);
            EXPECT_EQ(c.Caption(), QStringLiteral("Adicionar Títulos a Receber"));
            QStringList lista;
            for (c.Q_Titulo_Compensacao.First(); !c.Q_Titulo_Compensacao.Eof(); c.Q_Titulo_Compensacao.Next())
                lista << c.Q_Titulo_Compensacao.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
            // Sorted by due date: R99702 is due in 5 days and R99701 in 10. R99703 is missing
            // because its currency is 1 and not 9, R99704 because it has a settlement date.
            EXPECT_EQ(lista, (QStringList{QStringLiteral("R99702"), QStringLiteral("R99701")}));
            // Nothing marked: refused, the dialog stays.
            dialogs.Expect(QStringLiteral("Não há Títulos selecionados!"));
            // The message is followed by EAbort, so the dialog does not close and the steps can go
            // on in the same window.
            EXPECT_THROW(c.btnAdiciona->Click(), EAbort);
            // With nothing marked, the first inversion marks both rows and the second clears them
            // again, hence a count of 0.
            c.b_InverterSelecao->Click();
            c.b_InverterSelecao->Click();
            EXPECT_EQ(c.ContaSelecionados(), 0);
            // Only the mark can be changed, as a check box posted at once; a typed key would
            // be offset as somebody else's receivable.
            TcxGridDBTableView& v = *c.view_Titulo;
            TcxGridColumn* marca = v.GetColumnByFieldName(QStringLiteral("SELECIONADO"));
            // ASSERT cannot be used in this handler, because it must return a modal result. The
            // failure is recorded by hand and the dialog is left before the null column is used.
            if (!marca) {
                ADD_FAILURE() << "no selection column";
                return mrCancel;
            }
            EXPECT_EQ(marca->Properties.Kind, ceCheckBox);
            // Walks through the columns except the mark and tries to type into the first row. The
            // key 99703 is the receivable the list had excluded for its currency; each attempt
            // must raise EInvalidOperation.
            for (int i = 0; i < v.ColumnCount(); ++i)
                if (v.Columns(i) != marca)
                    EXPECT_THROW(v.SetEditValue(0, v.Columns(i), Variant(QStringLiteral("99703"))), EInvalidOperation) << v.Columns(i)->Caption().toStdString();
            // Row 1 is the second line, counted from 0. The query being back in dsBrowse
            // afterwards means the mark was posted with the toggle and needs no further save.
            v.ToggleCheck(1, marca);
            EXPECT_EQ(c.Q_Titulo_Compensacao.State(), dsBrowse);
            EXPECT_EQ(c.ContaSelecionados(), 1);
            v.ToggleCheck(1, marca);
            EXPECT_EQ(c.ContaSelecionados(), 0);
            // The footer sums the open values.
            EXPECT_EQ(v.DataController.Summary.Count(), 1);
            // The two listed receivables of 40 each give 80,00. Nothing is marked at this moment,
            // so the footer sums the listed rows and not the selection.
            EXPECT_EQ(v.DataController.Summary.FooterSummaryTexts(0), QStringLiteral("80,00"));
            c.b_MarcarTodos->Click();
            EXPECT_EQ(c.ContaSelecionados(), 2);
            Application->ProcessMessages();
            EXPECT_TRUE(SalvaTela(c.Widget()->grab().toImage(), QStringLiteral("nota_entrada_titulos_compensacao.png")));
            c.btnAdiciona->Click();
            // Tells the caller that offsets were chosen. It is read before the dialog returns, as
            // c is a reference to the open form.
            EXPECT_TRUE(c.InseriuCompensacao);
            return mrOk;
        });
        // This screen opens after the offset dialog within the same click. The species and both
        // due dates are filled so that the title can be saved; only a stored title has a key for
        // the offsets to refer to.
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& t) {
            auto& det = static_cast<TF_Titulo_Pagar_Detalhe&>(t);
            det.MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(QStringLiteral("NF"));
            det.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDateTime(demo.Hoje() + 20);
            det.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje() + 20);
            det.B_Grava->Click();
            return mrOk;
        });
        d.b_add_vencimento->Click();
        EXPECT_EQ(d.Q_Titulo_Compensacao.RecordCount(), 2);
        // The offsets' footer sums the open, the title and the offset values; the titles' footer their values.
        TcxDataSummary& compensados = d.view_TitulosCompensados->DataController.Summary;
        ASSERT_EQ(compensados.Count(), 3);
        // Ties item 1 of the footer to the VALOR column before its text is checked, so a changed
        // order of the three sums fails here and not as a puzzling amount.
        EXPECT_EQ(compensados.FooterSummaryItems(1)->Column, d.view_TitulosCompensados->GetColumnByFieldName(QStringLiteral("VALOR")));
        EXPECT_EQ(compensados.FooterSummaryTexts(1), QStringLiteral("80,00"));
        // The expected footer is worked out from the rows themselves. The check that the sum is
        // above zero keeps an empty list from passing as 0,00 against 0,00.
        double titulos = 0;
        for (d.Q_Titulo_Pagar.First(); !d.Q_Titulo_Pagar.Eof(); d.Q_Titulo_Pagar.Next()) titulos += d.Q_Titulo_Pagar.FieldByName(QStringLiteral("VALOR_TITULO")).AsFloat();
        EXPECT_GT(titulos, 0);
        ASSERT_EQ(d.view_Titulo_Pagar->DataController.Summary.Count(), 1);
        EXPECT_EQ(d.view_Titulo_Pagar->DataController.Summary.FooterSummaryTexts(0), FormatFloat(QStringLiteral(",0.00"), titulos));
    });
    // The title's key came from a sequence and is not known beforehand, so it is read back and put
    // into the expected offset rows. The check for an empty text guards against comparing with a
    // missing title.
    const QString titulo = demo.Valores(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")).value(0);
    EXPECT_FALSE(titulo.isEmpty());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER || '|' || SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO "
                                          "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")),
              (QStringList{QStringLiteral("99701|") + titulo, QStringLiteral("99702|") + titulo}));
}

// The same invoice is saved four times: with no mode set, under 'P' answered No, under 'P'
// answered Yes, and under 'P' once more. Only the second and third saves have the question
// registered as expected.
TEST_F(FinanceiroEmbutido, ModePAsksOnceForTheRefundAndKeepsItModeNNeverAsks)
{
    // The advance is worth 1750, but only 1250, the invoice's total, is used for this invoice. The
    // 500 left over is what the refund question is about.
    for (const char* sql : {
             "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
             "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (99631, 1, 'AD-3', 1750, 'A', 501, TRUNC(SYSDATE) + 5, 7101)",
             "INSERT INTO NORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (99631, 1250, 7101, 501)",
             "INSERT INTO NORVA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR) VALUES (51, 99631)"})
        demo.Executa(QString::fromUtf8(sql));
    // A divergence keeps the invoice open through the closes its saves start (each one lists it).
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO) "
                                "VALUES (9631, 7101, 'VALOR DIVERGENTE', 'O', 'P')"));
    // Always, because each save may bring up the list of divergences and the number of times is
    // not what this test checks.
    modal.Always(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) { return mrOk; });
    dialogs.Allow(QStringLiteral("Ainda possue(m) divergência(s)"), mrYes);
    // The demo's generated tax rows name a CFOP the demo does not register.
    dialogs.Allow(QStringLiteral("CFOP inexistente !"));
    // NVL makes an empty refund read as "0", so a refund never set and one refused look the same
    // to the comparisons below.
    const auto ressarcimento = [&] {
        return demo.Valores(QStringLiteral("SELECT NVL(VALOR_RESSARCIMENTO, 0) FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")).value(0);
    };
    // "N": never asked.
    NaAbaFinanceira(7101, [&](TJanela& d) { d.B_GravaClick(d.B_Grava); });
    EXPECT_EQ(ressarcimento(), QStringLiteral("0"));
    // An UPDATE is enough, as SetUp has already inserted the parameter row for company 1. That
    // insert named no refund mode, so the first save ran with the column's default.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.PARAMETRO_MATERIAIS SET RESSARCIMENTO_AUTOMATICO = 'P' WHERE CODIGO_EMPRESA = 1"));
    // The text carries all three amounts: 1.750,00 advanced, 1.250,00 to settle, and 1750 - 1250 =
    // 500,00 for the refund.
    const QString pergunta = QStringLiteral("O(s) adiantamentos(s) selecionados(s) de (R$ 1.750,00) ultrapassam o Valor do Acerto (R$ 1.250,00), restando "
                                            "um Saldo a Compensar de (R$ 500,00).  Deseja gerar um ressarcimento neste valor?");
    // "P" and No: 0, asked again next time; Yes keeps 500.00 and is not asked again.
    dialogs.Expect(pergunta, mrNo);
    NaAbaFinanceira(7101, [&](TJanela& d) { d.B_GravaClick(d.B_Grava); });
    // The stored 0 does not count as an answer given: the next save asks the same question again.
    EXPECT_EQ(ressarcimento(), QStringLiteral("0"));
    dialogs.Expect(pergunta, mrYes);
    NaAbaFinanceira(7101, [&](TJanela& d) { d.B_GravaClick(d.B_Grava); });
    EXPECT_EQ(ressarcimento(), QStringLiteral("500"));
    // No question is registered for this save. The 500 already stored is kept, which the last
    // comparison confirms.
    NaAbaFinanceira(7101, [&](TJanela& d) { d.B_GravaClick(d.B_Grava); });
    EXPECT_EQ(ressarcimento(), QStringLiteral("500"));
}

TEST_F(FinanceiroEmbutido, TheDistributionProposesTheRestRefusesAnAddWhenAllIsDistributedAndHoldsTheTitleCommands)
{
    // A start date 400 days back puts the demo invoice under the cost system, which makes the
    // title commands wait for a full distribution. Without this date the first demo test adds a
    // title although nothing has been distributed.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 400"));
    // 1000 of the invoice's 1250 is already distributed. Origin 'A' is what keeps this row from
    // being changed or deleted below; a row added by the user gets 'M'.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (801, 7101, 1000, 'A')"));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        // 250.00 still undistributed: the title commands are held, the item's row cannot go.
        EXPECT_EQ(NumeroCampo(d.Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")), 250);
        EXPECT_FALSE(d.b_add_vencimento->Enabled());
        EXPECT_FALSE(d.b_modifica_vencimento->Enabled());
        EXPECT_FALSE(d.b_ExcluiCusto->Enabled());
        dialogs.ExpectContaining(QStringLiteral("Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"));
        // The message sends the user to the material's settings and EAbort ends the command. The
        // handler is called directly, so the refusal itself is tested and not just the state of
        // the button.
        EXPECT_THROW(d.b_ModificaCustoClick(d.b_ModificaCusto), EAbort);
        // A new row proposes the rest; saved, everything is distributed and the commands return.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& c) {
            // The row is prepared before the dialog opens: 1250 - 1000 = 250 is proposed as its
            // value, and the dialog only has to save it.
            EXPECT_EQ(NumeroCampo(d.Q_DistribuicaoCusto, QStringLiteral("VALOR")), 250);
            EXPECT_EQ(TextoCampo(d.Q_DistribuicaoCusto, QStringLiteral("ORIGEM")), QStringLiteral("M"));
            static_cast<TF_DetailGrid2&>(c).B_Grava->Click();
            return mrOk;
        });
        d.b_AdicionaCusto->Click();
        // 1000 + 250 reaches the total of 1250. The total query must have been read again after
        // the dialog closed, since the add button's state follows from it.
        EXPECT_EQ(NumeroCampo(d.Q_Total_Custo, QStringLiteral("A_DISTRIBUIR")), 0);
        EXPECT_TRUE(d.b_add_vencimento->Enabled());
        dialogs.Expect(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
        EXPECT_THROW(d.b_AdicionaCustoClick(d.b_AdicionaCusto), EAbort);
    });
    // The rows are sorted as text, so "1000|A" stands before "250|M" because '1' comes before '2',
    // not because of the amounts.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR || '|' || ORIGEM FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1")),
              (QStringList{QStringLiteral("1000|A"), QStringLiteral("250|M")}));
}

// The apportioning table: its description beside its number, the question naming it, and on
// Yes the rows the database writes from it, shown at once; No writes nothing; a table that is
// no number stops at the conversion once the user said Yes.
TEST_F(FinanceiroEmbutido, AnApportioningTableAddsItsRowsAfterTheQuestionThatNamesIt)
{
    // Table 5 gives half to each of the cost objects 61 and 62, both under commitment 16.
    for (const char* sql : {"INSERT INTO NORVA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (5, 'METADES')",
                            "INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 61, 50)",
                            "INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 62, 50)"})
        demo.Executa(QString::fromUtf8(sql));
    const auto linhas = [&] {
        return demo.Valores(QStringLiteral("SELECT CODIGO_OBJETO_CUSTO || '|' || VALOR || '|' || ORIGEM FROM NORVA_MAT.NOTA_ENTRADA_CUSTO "
                                           "WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 ORDER BY 1"));
    };
    NaAbaFinanceira(7101, [&](TJanela& d) {
        d.Edit2->Text(QStringLiteral("5"));
        // The exit handler looks up the description. It is called by hand after the text is set,
        // as no focus moves in the test.
        d.Edit2Exit(d.Edit2);
        EXPECT_EQ(d.Label39->Caption(), QStringLiteral("METADES"));
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela METADES?"), mrNo);
        d.SpeedButton3->Click();
        // The rows are counted after No and again after Yes, with the same text in the field. The
        // answer alone makes the difference.
        EXPECT_TRUE(linhas().isEmpty());
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela METADES?"), mrYes);
        d.SpeedButton3->Click();
        // 50 % of 1250 gives 625 for each cost object, with the origin 'M' of a row the user may
        // edit.
        EXPECT_EQ(linhas(), (QStringList{QStringLiteral("61|625|M"), QStringLiteral("62|625|M")}));
        EXPECT_EQ(d.Q_DistribuicaoCusto.RecordCount(), 2) << "the list is read again";
        // A number that is none: asked first, then the conversion error.
        d.Edit2->Text(QStringLiteral("5A"));
        // "5A" finds no description, so the question that follows names an empty table. It is
        // asked nevertheless, because the number is converted only after the answer.
        d.Edit2Exit(d.Edit2);
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ?"), mrYes);
        EXPECT_THROW(d.SpeedButton3->Click(), EConvertError);
        // The two rows of the first run are still there and none was added: the conversion fails
        // before anything is written.
        EXPECT_EQ(linhas().size(), 2);
    });
}

TEST_F(FinanceiroEmbutido, TheOrdersSuggestionReplacesTheMinimumDueDateOnlyWhenLaterAndAContractDiscountIsARate)
{
    // Minimum due: entry date (today - 2) + 10 days = today + 8.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO) VALUES (1, 10)"));
    // The chain to the payment schedule: the invoice delivered order 2026/61, the order belongs to
    // process 2026/7, and the loop below writes that process's PAGAMENTO_COMPRA row for supplier
    // 501.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7101, 2026, 61)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO) "
                                "VALUES (2026, 61, 501, 2026, 7)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (1, '5 DIAS', 5)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (2, '30 DIAS', 30)"));
    // A contract discount of 2 % on the sales order behind the invoice's bulletin.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET GERA_DESC_TIT_ACORDO_COMERCIAL = 1 WHERE CODIGO_EMPRESA = 1"));
    // The way to the discount goes from the invoice to its bulletin, from there to the bulletin's
    // item, and by SEQUENCIAL_ITEM_PEDIDO to the sales order item that holds the 2 %.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA) VALUES (9801, 7101)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO) VALUES (9801, 98011)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, DESCONTO_CONTRATUAL) VALUES (98011, 2)"));
    // forma picks the payment form, with 1 for 5 days and 2 for 30. vencimento is the due date the
    // prepared title must show.
    struct Caso {
        int forma;
        int vencimento;  // days from today
    };
    // The schedule's 5 days (today + 2) are before the minimum and stay out; 30 days (today + 27) are later.
    for (const Caso c : {Caso{1, 8}, Caso{2, 27}}) {
        // Only the schedule row of the current case may exist, otherwise the second case would
        // still see the 5-day form.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.PAGAMENTO_COMPRA"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.PAGAMENTO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR, CODIGO_FORMA_PAGAMENTO, "
                                    "DATA_VENCIMENTO) VALUES (2026, 7, 501, %1, TRUNC(SYSDATE))")
                         .arg(c.forma));
        NaAbaFinanceira(7101, [&](TJanela& d) {
            modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& t) {
                TQuery& q = *static_cast<TF_Titulo_Pagar_Detalhe&>(t).MainTable;
                EXPECT_EQ(d.InsereDataVencimentoTitulo, QStringLiteral("S"));
                // The later date wins: for form 1 the minimum of 8 days stands against 2, for form
                // 2 the schedule's 27 beats 8. Only the date parts are compared, so a time of day
                // in the field does not matter.
                EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().DatePart().value, (demo.Hoje() + c.vencimento).value)
                    << c.forma;
                // The discount is stored as the rate 2 with the type "%", not as the amount 25
                // that 2 % of 1250 would give. Its date follows the due date, which the check
                // after next repeats for both cases.
                EXPECT_EQ(q.FieldByName(QStringLiteral("DESCONTO")).AsFloat(), 2);
                EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString(), QStringLiteral("%"));
                EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime().DatePart().value, (demo.Hoje() + c.vencimento).value);
                // Cancelled, so the next case again finds an invoice without titles and with its
                // full total to pay.
                return mrCancel;
            });
            d.b_add_vencimento->Click();
        });
    }
    EXPECT_EQ(Titulos(7101), QStringList());
}

// First the refusal, then the same invoice with the right restored and automatic insertion on. The
// two parts share the invoice, which works because the refused add leaves no title behind.
TEST_F(FinanceiroEmbutido, ASpeciesTheUserLacksStopsTheAddAndAutomaticInsertionSavesTheTitleWithItsOrdersCost)
{
    // Species 13 is the one SetUp gave to the company and to the categories. Taking away the
    // user's right to it makes the prepared title's species a forbidden one.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = 13"));
    dialogs.Expect(QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!"));
    NaAbaFinanceira(7101, [&](TJanela& d) { EXPECT_THROW(d.b_add_vencimento->Click(), EAbort); });
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (13, 'NORVA')"));
    // Saved at once under automatic insertion; the cost system writes the order's cost of it.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INSERE_TITULO_AUTOMATICO_NF = 1, DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 400"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET CODIGO_OBJETO_CUSTO = 31 WHERE CODIGO_EMPRESA = 1"));
    // Distributes the whole 1250. The cost system is switched on in this part, and with an
    // undistributed rest the add button would be held.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (811, 7101, 1250, 'M')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7101, 2026, 62)"));
    // The order is worth 625 of the invoice's 1250, so its share is one half, and half of the 1250
    // title is again 625. Commitment 44 comes from this order, while cost object 31 comes from the
    // company.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, VALOR_TOTAL, CODIGO_INDICE, "
                                "CODIGO_EMPENHO) VALUES (2026, 62, 501, 625, 9, 44)"));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& t) {
            TQuery& q = *static_cast<TF_Titulo_Pagar_Detalhe&>(t).MainTable;
            // Under automatic insertion the title is already stored when the screen opens, so the
            // screen edits a record (dsEdit) instead of inserting one. The count taken from the
            // table in the same handler confirms it.
            EXPECT_EQ(q.State(), dsEdit);
            EXPECT_EQ(Titulos(7101).size(), 1);
            // Cancelling does not remove the title, since it was stored before the screen opened;
            // the list still shows it afterwards.
            return mrCancel;
        });
        d.b_add_vencimento->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);
    });
    // Half the invoice is the order's: half the title goes to its commitment.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT C.CODIGO_OBJETO_CUSTO || '|' || C.CODIGO_EMPENHO || '|' || C.VALOR FROM NORVA_FIN.CUSTO_TITULO_PAGAR C, "
                                          "NORVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringList{QStringLiteral("31|44|625")});
}

TEST_F(FinanceiroEmbutido, ATitleTheUserMayNotSeeIsNeitherChangedNorDeleted)
{
    // Species 14 is created without a row in ESPECIE_TITULO_USUARIO, so the user has no right to
    // titles of this kind.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (14, 'ADI', 'ADIANTAMENTO')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, "
                                "NUMERO_TITULO, ORIGEM, VALOR, CODIGO_FORNECEDOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, USUARIO_CRIACAO) "
                                "VALUES (99641, 1, 1, 14, 9, 'X9', 'M', 5, 501, TRUNC(SYSDATE) + 3, 7101, 'NORVA')"));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        // The title is listed all the same. The right is checked when a command is pressed, not
        // when the list is read.
        ASSERT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);
        dialogs.Expect(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"));
        // Both refusals end in a message, without an exception, and neither the payables screen
        // nor the question before a delete is expected.
        d.b_modifica_vencimento->Click();
        dialogs.Expect(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"));
        d.b_exclui_vencimento->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);
    });
    // Value and due date are as inserted, so the refused change left no trace in the table either.
    EXPECT_EQ(Titulos(7101), (QStringList{QStringLiteral("X9|5|") + Data(3) + QStringLiteral("|-")}));
}

TEST_F(FinanceiroEmbutido, ARowRefusesAnAccountWithChildrenAndACostObjectNotTheUsers)
{
    // Account 901 becomes the parent of 902 with the next insert. That child is what makes 3101 a
    // grouping account that a row cannot use.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (901, 1, 3101, 'DESPESAS')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, CODIGO_CONTA_CONTABIL_PAI) "
                                "VALUES (902, 1, 310101, 'FRETES', 901)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (31, 'ABATE', 1)"));
    // campos lists the fields to set as NAME=value pairs separated by semicolons, so one case can
    // fill two fields. recusa is the exact message expected.
    struct Caso {
        const char* campos;
        QString recusa;
    };
    const Caso casos[] = {
        {"CONTA=3101", QStringLiteral("Conta Contábil não é do último nível !")},
        {"CONTA=999", QStringLiteral("Conta Contábil inválida !")},
        {"CODIGO_EMPENHO=44;CODIGO_OBJETO_CUSTO=31", QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!")},
    };
    for (const Caso& c : casos) {
        // Each case opens the window anew. The refused row is thrown away when the dialog is
        // cancelled, so the next case starts with a fresh insert.
        NaAbaFinanceira(7101, [&](TJanela& d) {
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& t) {
                for (const QString& par : QString::fromLatin1(c.campos).split(QLatin1Char(';')))
                    d.Q_DistribuicaoCusto.FieldByName(par.section(QLatin1Char('='), 0, 0)).AsFloat(par.section(QLatin1Char('='), 1).toDouble());
                // The row's check before it is posted (the dialog's own field exits aside).
                dialogs.Expect(c.recusa);
                EXPECT_THROW(d.Q_DistribuicaoCusto.Post(), EAbort);
                // The refused row stays in insert state with its values, so a user could correct
                // it and post again. It is mrCancel that discards it here.
                EXPECT_EQ(d.Q_DistribuicaoCusto.State(), dsInsert);
                static_cast<void>(t);
                return mrCancel;
            });
            d.b_AdicionaCusto->Click();
        });
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")), QStringList{QStringLiteral("0")});
    // The account of the last level is taken by its number.
    NaAbaFinanceira(7101, [&](TJanela& d) {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& t) {
            // The user's account number 310101 goes into the field, and the stored row holds the
            // account's key 902. Translating one into the other is part of the check before the
            // post.
            d.Q_DistribuicaoCusto.FieldByName(QStringLiteral("CONTA")).AsFloat(310101);
            static_cast<TF_DetailGrid2&>(t).B_Grava->Click();
            return mrOk;
        });
        d.b_AdicionaCusto->Click();
        // The distribution's footer sums its values.
        ASSERT_EQ(d.view_DistribuicaoCusto->DataController.Summary.Count(), 1);
        // No value was typed. With nothing distributed before, the new row proposed the full 1250,
        // and the footer shows it.
        EXPECT_EQ(d.view_DistribuicaoCusto->DataController.Summary.FooterSummaryTexts(0), QStringLiteral("1.250,00"));
    });
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL || '|' || VALOR FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 7101")),
              QStringList{QStringLiteral("902|1250")});
}

// Two look-ups are involved, the window's own account query and the one used by the cost dialog.
// The test fixes the window's query on commitment 16 and then shows that checking a row with
// commitment 9745 does not move it.
TEST_F(FinanceiroEmbutido, UnderTheUnifiedChartAPairNotTheUsersIsRefusedByTheWindowsOwnAccountLookUp)
{
    // The invoice's commitment 16 is an account with two cost objects; the row's commitment 9745 has no account.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (903, 1, 16, 'ESCRITORIO')"));
    // Account 903 is linked to the cost objects 31 and 32. The look-up must still return a single
    // account for commitment 16, which is checked below.
    for (int objeto : {31, 32})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (903, %1)").arg(objeto));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (9745, 'OUTRO')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = (SELECT CODIGO_GRUPO_EMPENHO FROM NORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = 16) "
                                "WHERE CODIGO_EMPENHO = 9745"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (31, 'ABATE', 1)"));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        // The window's look-up as the invoice's commitment 16 left it.
        d.plano_contas_unificado = 1;
        // Leaves 16 in the parameter codigo_empenho. The later comparisons with 16 refer to this
        // call.
        d.verifica_conta_contabil(16);
        ASSERT_EQ(d.Q_ContaContabil.RecordCount(), 1);
        // The row's check before it is posted.
        d.Q_DistribuicaoCusto.Append();
        d.Q_DistribuicaoCusto.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(9745);
        d.Q_DistribuicaoCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(31);
        dialogs.Expect(QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"));
        // Raised by the check before the post. The row stays in insert state, which lets the
        // second rule be tested on the same row after a single field is cleared.
        EXPECT_THROW(d.Q_DistribuicaoCusto.Post(), EAbort);
        EXPECT_EQ(d.Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsFloat(), 16);
        // The account rules of the row's own commitment read the cost dialog's look-up.
        d.Q_DistribuicaoCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        dialogs.Expect(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                      "cadastro de Plano de Contas! "));
        // With the cost object empty the pair rule no longer applies, and the missing account of
        // commitment 9745 is reported instead.
        EXPECT_THROW(d.Q_DistribuicaoCusto.Post(), EAbort);
        EXPECT_EQ(d.Q_ContaContabil.ParamByName(QStringLiteral("codigo_empenho")).AsFloat(), 16);
        // The row was appended without the dialog, so it must be cancelled here; otherwise the
        // window would close with an unposted row.
        d.Q_DistribuicaoCusto.Cancel();
    });
}

// The two permissions are independent columns of the employee record. The cases switch off one at
// a time and then grant both.
TEST_F(FinanceiroEmbutido, ChangingARowNeedsTheUsersPermissionAndAnApprovedTitleNeedsTheSecondOne)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (821, 7101, 100, 'M')"));
    // Approval status 'A' on this title is what calls for the second permission.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                                "DATA_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SITUACAO_APROVACAO) VALUES (99651, 1, 'AP-1', 1250, 'M', 501, TRUNC(SYSDATE) + 3, 7101, 'A')"));
    // permite goes to PERMITE_EXCLUIR_DISTRIB_FIN and altera to ALTERAR_DISTRIBUICAO. With {1, 0}
    // the first check passes and the approved title is what stops the change.
    struct Caso {
        int permite, altera;
        QString recusa;  // empty: the dialog opens
    };
    const Caso casos[] = {
        {0, 1, QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !")},
        {1, 0, QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !")},
        {1, 1, QString()},
    };
    // Switches payment approval on for the company, so that the title's status has a meaning for
    // the check.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET APROVACAO_PAGAMENTO = 1"));
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = %1, ALTERAR_DISTRIBUICAO = %2 WHERE USERNAME = 'NORVA'")
                         .arg(c.permite)
                         .arg(c.altera));
        bool aberto = false;
        NaAbaFinanceira(7101, [&](TJanela& d) {
            // Makes the approved title the current row before the command is called.
            d.Q_Titulo_Pagar.First();
            d.b_ModificaCusto->Enabled(true);
            if (!c.recusa.isEmpty()) {
                dialogs.Expect(c.recusa);
                EXPECT_THROW(d.b_ModificaCustoClick(d.b_ModificaCusto), EAbort);
                // Leaves only the steps; the helper still closes the window, and the comparison
                // after it runs for the refused cases as well.
                return;
            }
            modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm&) {
                aberto = true;
                EXPECT_EQ(d.Q_DistribuicaoCusto.State(), dsEdit);
                return mrCancel;
            });
            d.b_ModificaCustoClick(d.b_ModificaCusto);
        });
        // The dialog must open exactly when no refusal was expected. The refused cases are thus
        // checked twice, by their message and by the dialog staying shut.
        EXPECT_EQ(aberto, c.recusa.isEmpty()) << c.permite << c.altera;
    }
}

// Changing a row first saves the invoice. This test makes that save fail and follows what happens
// to the invoice's pending change and to the row the user wanted to edit.
TEST_F(FinanceiroEmbutido, AChangeWhoseInvoiceSaveFailsShowsTheErrorDropsTheInvoicesChangesAndStillOpensTheRow)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR, ORIGEM) VALUES (821, 7101, 100, 'M')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1 WHERE USERNAME = 'NORVA'"));
    bool aberto = false;
    NaAbaFinanceira(7101, [&](TJanela& d) {
        d.b_ModificaCusto->Enabled(true);
        // A save the invoice's checks refuse.
        d.MainTable->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).Clear();
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm&) {
            aberto = true;
            EXPECT_EQ(d.Q_DistribuicaoCusto.State(), dsEdit);
            return mrCancel;
        });
        // Two dialogs in this order: the invoice check's own message, then the text of the abort
        // it raises. The failure is shown and not passed on, so the handler call below returns
        // normally.
        dialogs.Expect(QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "));
        dialogs.Expect(QStringLiteral("Operation aborted"));
        d.b_ModificaCustoClick(d.b_ModificaCusto);
        EXPECT_FALSE(d.MainTable->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).IsNull()) << "the invoice's pending change is dropped";
        // After its pending change was dropped the invoice is in edit state again, so the window
        // stays usable for further changes.
        EXPECT_EQ(d.MainTable->State(), dsEdit);
    });
    EXPECT_TRUE(aberto);
}

// A zero total would normally be refused by the add button. For a category marked as ICMS transfer
// the amount is taken from the invoice's tax rows instead.
TEST_F(FinanceiroEmbutido, AnIcmsTransferWithoutATotalPaysTheIcmsItCredits)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_TRANSFERENCIA_ICMS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    Total(7101, 0);
    // Credited ICMS of 180.00; an exempt line and another tax do not count.
    for (const char* linha : {"1, 1, 180", "1, 2, 50", "2, 1, 30"})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
                                    "IMPOSTO_CREDITADO) VALUES (7101, %1)")
                         .arg(QLatin1String(linha)));
    double valor = 0;
    NaAbaFinanceira(7101, [&](TJanela& d) {
        d.DBEdit28->OnExit(d.DBEdit28);  // the category left: its ICMS-transfer flag
        // Without this flag the add would follow the ordinary rule and stop at the zero total, so
        // there would be no point in going on.
        ASSERT_EQ(d.NFE_transferenciaICMS, 1);
        modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& t) {
            valor = static_cast<TF_Titulo_Pagar_Detalhe&>(t).MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat();
            return mrCancel;
        });
        d.b_add_vencimento->Click();
    });
    EXPECT_EQ(valor, 180);
}

// An order's advance is tied only if it has been settled and the invoice still has something to
// cover. The three advances check a tied one, one that is no longer needed and one not yet
// settled.
TEST_F(FinanceiroEmbutido, TheOrdersSettledAdvancesAreTiedUntilTheInvoiceIsCoveredAndAnUnsettledOneNever)
{
    // Orders 71 and 72 belong to invoice 7101 and have settled advances of 1500 and 300. Order 73
    // belongs to 7102 and supplier 502, and its advance of 200 has no settlement date.
    for (const auto& [titulo, ordem, valor, baixa] : std::vector<std::tuple<int, int, int, const char*>>{
             {99661, 71, 1500, "TRUNC(SYSDATE) - 1"}, {99662, 72, 300, "TRUNC(SYSDATE) - 1"}, {99663, 73, 200, "NULL"}}) {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (%1, 2026, %2)")
                         .arg(ordem == 73 ? 7102 : 7101)
                         .arg(ordem));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR) "
                                    "VALUES (2026, %1, '%1', 1, %2)")
                         .arg(ordem)
                         .arg(ordem == 73 ? 502 : 501));
        // The values go in by number, not by position: in the text %5 (supplier) stands before %4
        // (settlement date). The date is inserted as SQL text, either an expression or NULL, and
        // so has no quotes.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, ORIGEM, CODIGO_FORNECEDOR, "
                                    "DATA_VENCIMENTO, DATA_BAIXA) VALUES (%1, 1, 'AD-%2', %3, 'A', %5, TRUNC(SYSDATE) - 5, %4)")
                         .arg(titulo)
                         .arg(ordem)
                         .arg(valor)
                         .arg(QString::fromLatin1(baixa))
                         .arg(ordem == 73 ? 502 : 501));
        // Joins the advance to its order. The key is taken from the title's, for example 99661 -
        // 99600 = 61.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, ANO_ORDEM_COMPRA, "
                                    "NUMERO_ORDEM_COMPRA) VALUES (%1, %2, 2026, %3)")
                         .arg(titulo - 99600)
                         .arg(titulo)
                         .arg(ordem));
    }
    // The first order's advance covers the invoice: it is tied, the second stays for other invoices,
    // and nothing is left to pay.
    dialogs.ExpectContaining(QStringLiteral("Atenção! Adiantamento gerado a partir da Ordem de Compra 2026/71 incluído automaticamente.\rTítulo: AD-71 Valor Compensado: "));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        // 1500 is more than the 1250 to be paid, so one advance covers the invoice. The single row
        // in the list is that advance, and no payables screen is expected.
        d.b_add_vencimento->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);
    });
    // Number and linked invoice for each of the three advances, with 0 for one that is tied to
    // none.
    const auto ligados = [&] {
        return demo.Valores(QStringLiteral("SELECT NUMERO_TITULO || '|' || NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM NORVA_FIN.TITULO_PAGAR "
                                           "WHERE SEQUENCIAL_TITULO_PAGAR IN (99661, 99662, 99663) ORDER BY 1"));
    };
    EXPECT_EQ(ligados(), (QStringList{QStringLiteral("AD-71|7101"), QStringLiteral("AD-72|0"), QStringLiteral("AD-73|0")}));
    EXPECT_EQ(Titulos(7101), QStringList());
    // The order of 7102, of the supplier 502, has an advance not yet settled: nothing is tied and
    // no message shows; the advances' list offers it, and the payables screen prepares the title.
    modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento"), [&](TForm&) { return mrCancel; });
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) { return mrCancel; });
    // No message is registered for this opening, so an advance tied by mistake would show up as an
    // unexpected dialog as well as in the comparison below.
    NaAbaFinanceira(7102, [&](TJanela& d) { d.b_add_vencimento->Click(); });
    EXPECT_EQ(ligados(), (QStringList{QStringLiteral("AD-71|7101"), QStringLiteral("AD-72|0"), QStringLiteral("AD-73|0")}));
}

// Before a title is added, each item whose cost is spread over cost objects must carry the value
// spread: the texts at two decimals decide (100.004 against 100.00 is no divergence), an item
// without a total is always reported, freight counts in the item's value; while any differs no
// title is offered, and once they match the payables screen opens.
TEST_F(FinanceiroEmbutido, ATitleWaitsUntilTheItemsCostSpreadMatchesTheirValue)
{
    // The category's switch for cost objects per item turns the check on; the other tests add
    // titles without it.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
    // Item, material, total, freight.
    const char* const itens[] = {"99901, 1, 100.004, 0", "99902, 2, 50, 5", "99903, 3, 0, 0"};
    // Item 1 is worth 100.004, item 2 is worth 50 + 5 freight = 55, and item 3 has no value.
    for (const char* i : itens)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL, VALOR_FRETE, "
                                    "SEQUENCIAL_NOTA_ENTRADA, CODIGO_ALMOXARIFADO, QUANTIDADE, UNIDADE_ENTRADA) VALUES (%1, 7101, 1, 1, 'KG')")
                         .arg(QLatin1String(i)));
    // The cost objects' shares: row, item, material, value.
    const char* const rateios[] = {"99911, 99901, 1, 60", "99912, 99901, 1, 40", "99913, 99902, 2, 50", "99914, 99903, 3, 0"};
    // Item 1 is spread as 60 + 40 = 100, which matches 100.004 at two decimals. Item 2 has only 50
    // of its 55. Item 3 has 0 against 0 and is reported all the same.
    for (const char* r : rateios)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, "
                                    "VALOR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_ALMOXARIFADO) VALUES (%1, 7101, 1)")
                         .arg(QLatin1String(r)));
    // Shared by both openings: it must still be false after the refused add and true after the
    // corrected one.
    bool telaTitulos = false;
    modal.On(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm&) {
        telaTitulos = true;
        return mrCancel;
    });
    dialogs.Expect(QString::fromUtf8("Existem os itens (2,3) com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"));
    NaAbaFinanceira(7101, [&](TJanela& d) {
        EXPECT_THROW(d.b_add_vencimento->Click(), EAbort);
        EXPECT_FALSE(telaTitulos);
        // The flag is set to "Adiciona" by an add that goes through. Finding another value shows
        // that the check stops the command before it is marked as an add.
        EXPECT_NE(d.flag, QStringLiteral("Adiciona"));
        // The check walks through the items to collect the divergent ones, so it has to bring the
        // query back to the first row for the user's grid.
        EXPECT_EQ(d.Q_Item_Entrada.RecNo(), 1) << "the items are back on the first";
    });
    EXPECT_EQ(Titulos(7101), QStringList());
    // The freight spread too, and the item without a value gone: the payables screen opens.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = 55 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 99913"));
    // Removing the item is enough. Its share of 0 stays in the table, and without the item it is
    // no longer compared.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99903"));
    NaAbaFinanceira(7101, [&](TJanela& d) { d.b_add_vencimento->Click(); });
    // The handler registered before the first opening serves this one, so the flag turns true only
    // if the payables screen was reached this time.
    EXPECT_TRUE(telaTitulos);
}
