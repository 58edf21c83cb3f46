// Printing orders from the browser on the embedded demo database: the hand-off of the
// marked or current order, the prompt's choices, the items' values and taxes, the page
// reports' paging, and the dot-matrix sale form with its continuation.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/db/Query.h"
#include "platform/os/Printers.h"
#include "platform/print/RecordingBackend.h"
#include "platform/report/PPReport.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

// Drives the order browser and its print prompt against the embedded database and checks what
// reaches the prompt, the reports and the printer. SetUp puts the shared rows into a known state
// and opens the browser on a date range; Prompt then builds a print prompt over chosen orders, and
// Item reads one computed column from its item query. The list of orders travels through the rows
// of NORVA.CLAUSULA_IN with CHAVE 2, written by the browser or by Prompt. Modal forms are answered
// by handlers that a test must register before the click that opens them.
class ImpressaoPedidosEmbutido : public DemoEmbutidoTest {
protected:
    // Declared before pedidos, so the scripted answers and the printer service are still alive
    // while the browser is destroyed, members being destroyed in reverse order.
    ModalScript modais;
    ScopedPrinterService impressoras;
    std::unique_ptr<TF_DigitacaoPedido> pedidos;

    void SetUp() override
    {
        // The demo product sells by the unit at a price, weighed in kilos.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG', PESO_LIQUIDO = 2, PESO_BRUTO = 2.5, "
                                    "TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = 1"));
        // Touches every order line, not just item 3000. These values are the baseline of the value
        // cases below, and the reset inside their loop has to repeat them.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', VALOR_UNITARIO = 10, EXPEDIDO = 0, "
                                    "PESO_MEDIO_ESTOQUE = NULL"));
        // Its ICMS group has no rate for any destination until a test gives it one.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_GRUPO_ICMS"));
        // The form is built after the updates above, so whatever it reads on opening already sees
        // the prepared rows.
        pedidos = std::make_unique<TF_DigitacaoPedido>(nullptr);
        // The global only borrows the form; pedidos owns it. TearDown has to clear it by hand.
        F_DigitacaoPedido = pedidos.get();
        pedidos->CodigoEmpresa = 1;
        pedidos->Show();
        pedidos->ComboPeriodo->SelectItem(6);   // "Periodo Personalizado"
        // A TDateTime counts in days, so subtracting 5 moves the start back five whole days.
        // Orders issued outside these two dates are not listed, and a test that needs an order in
        // the browser must keep its date inside them.
        pedidos->Data->Date(TDateTime(demo.Hoje().value - 5));
        pedidos->DataFinal->Date(demo.Hoje());
        pedidos->B_LocalizaClick(nullptr);
    }
    // The global is cleared before the form is destroyed, so it does not point at a dead form at
    // any moment in between.
    void TearDown() override
    {
        F_DigitacaoPedido = nullptr;
        pedidos.reset();
    }
    // The prompt over the given orders, as the browser hands them over.
    std::unique_ptr<TF_DigitacaoPedidoParametroRelatorio> Prompt(std::initializer_list<int> chaves, const QString& modelo = QString())
    {
        // The key is shared with the browser's own hand-over and with earlier prompts. Without
        // this delete, a second Prompt in the same test would also print the orders of the first.
        demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2"));
        for (int c : chaves)
            demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, %1)").arg(c));
        auto f = std::make_unique<TF_DigitacaoPedidoParametroRelatorio>(nullptr);
        // The statement, the company text and the model are all set before Show, because the
        // checks read the choices and the caption straight after it.
        f->Q_Pedidos->SQL.Text(TF_DigitacaoPedidoParametroRelatorio::SqlPedidos(pedido::TextoListaPedidos()));
        f->vEmpresa = QStringLiteral("1 - DEMO");
        f->vModeloImpressao = modelo;
        f->Show();
        return f;
    }
    // Returns the column of the first row only, as text. Expected values are therefore written as
    // the field formats them, with a decimal comma as in "35,56".
    QString Item(TF_DigitacaoPedidoParametroRelatorio& f, int pedido, const char* coluna)
    {
        // Closing first makes Open run the statement again, so each call sees the updates made
        // since the last one and one prompt can serve many cases.
        f.Q_ItemPedido->Close();
        f.Q_ItemPedido->ParamByName(QStringLiteral("sequencial_pedido")).AsInteger(pedido);
        f.Q_ItemPedido->Open();
        return f.Q_ItemPedido->FieldByName(QString::fromLatin1(coluna)).AsString();
    }
};

// The item's money by how it is sold and shipped, its freight share and IPI.
TEST_F(ImpressaoPedidosEmbutido, TheItemsValuesFollowHowTheyAreSoldAndShipped)
{
    // item and pedido are bare SET fragments pasted into an UPDATE; an empty string means that the
    // table is left at its baseline.
    struct Caso {
        const char* nome;
        const char* item;   // the demo item 3000 of order 2000 (quantity 50)
        const char* pedido; // the order
        const char* coluna;
        const char* esperado;
    };
    // With quantity 50 and price 10 the base values are 50 x 2 x 10 = 1000 by net weight, 50 x 3 x
    // 10 = 1500 by the average stock weight, 120 x 10 = 1200 by the weighed quantity, and 50 x 10
    // = 500 for the weight item. The freight of 35.555 falls whole on this item and is rounded to
    // two places.
    const Caso casos[] = {
        {"a unit item weighed in kilos, not shipped: quantity x net weight x price", "", "", "VALOR_BASE", "1000"},
        {"its total goes by the net weight", "", "", "VALOR_TOTAL", "1000"},
        {"the average stock weight wins over the net weight", "PESO_MEDIO_ESTOQUE = 3", "", "VALOR_BASE", "1500"},
        {"shipped: the weighed quantity x price", "EXPEDIDO = 1, QUANTIDADE_PESO = 120", "", "VALOR_BASE", "1200"},
        {"a weight item shipped without a weighing: the quantity", "EXPEDIDO = 1, QUANTIDADE_PESO = NULL, TIPO_UNIDADE_MEDIDA = 'P'", "",
         "VALOR_BASE", "500"},
        {"a weight item's net weight is its quantity", "TIPO_UNIDADE_MEDIDA = 'P'", "", "PESO_LIQUIDO", "50"},
        {"a unit item of a 'CCO' product is counted in pieces", "", "", "TIPO_UNIDADE_MEDIDA_PRODUTO", "PC"},
        {"freight of type C is shared by value", "", "TIPO_FRETE = 'C', VALOR_FRETE = 35.555", "RATEIO_FRETE", "35,56"},
        {"no shared freight otherwise", "", "TIPO_FRETE = 'F', VALOR_FRETE = 35", "RATEIO_FRETE", "0"},
        {"the largest price fraction", "VALOR_UNITARIO = 10.125", "", "QTDE_DECIMAL", "3"},
        {"no ICMS group item for the destination: flagged", "", "", "PROBLEMA_CADASTRAL", "*"},
    };
    auto f = Prompt({2000});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Skipped for an empty fragment, since an UPDATE with nothing after SET is not valid SQL.
        if (*c.item) demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET %1 WHERE SEQUENCIAL_ITEM_PEDIDO = 3000").arg(QString::fromLatin1(c.item)));
        if (*c.pedido) demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET %1 WHERE SEQUENCIAL_PEDIDO = 2000").arg(QString::fromLatin1(c.pedido)));
        EXPECT_EQ(Item(*f, 2000, c.coluna), QString::fromLatin1(c.esperado));
        // Undoes the case so that the next starts from the baseline. A new case that changes some
        // other column needs that column added here, or its value leaks into the cases after it.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', VALOR_UNITARIO = 10, EXPEDIDO = 0, "
                                    "PESO_MEDIO_ESTOQUE = NULL, QUANTIDADE_PESO = 50 WHERE SEQUENCIAL_ITEM_PEDIDO = 3000"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET TIPO_FRETE = NULL, VALOR_FRETE = NULL WHERE SEQUENCIAL_PEDIDO = 2000"));
    }

    // With the ICMS group of the customer's region and IPI recovered: the rates, the IPI
    // on the value and on the freight share, and the item's total.
    const QString regiao = demo.Valores(QStringLiteral("SELECT ES.CODIGO_REGIAO_UF FROM NORVA_MAT.ESTADO ES, NORVA_FIN.CLIENTE C, "
                                                       "NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 2000 AND C.CODIGO_CLIENTE = "
                                                       "P.CODIGO_CLIENTE AND ES.UF = C.UF"))
                               .value(0);
    // The number 77 ties the product to the two rows inserted next, its ICMS group and its fiscal
    // classification.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 77, ID_CLASSIFICACAO_FISCAL = 77 WHERE SEQUENCIAL_PRODUTO = 1"));
    // The category is copied from the order and the destination is the region of the customer's
    // state, so the rate row matches this very order. It is also what clears the
    // PROBLEMA_CADASTRAL flag checked below.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA) "
                                "SELECT 77, SEQUENCIAL_CATEGORIA_PEDIDO, '%1', 12 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000").arg(regiao));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, ALIQUOTA_IPI) VALUES (77, '0201', 5)"));
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET RECUPERA_IPI = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET INCIDE_IPI = 1 WHERE CODIGO_EMPRESA = 1"));
    // The loop left the freight at NULL, so it is set again here; type C is the one that is shared
    // among the items.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET TIPO_FRETE = 'C', VALOR_FRETE = 100 WHERE SEQUENCIAL_PEDIDO = 2000"));
    EXPECT_EQ(Item(*f, 2000, "ALIQ_ICMS"), "12");
    EXPECT_EQ(Item(*f, 2000, "ALIQ_IPI"), "5");
    EXPECT_TRUE(Item(*f, 2000, "PROBLEMA_CADASTRAL").isEmpty());
    EXPECT_EQ(Item(*f, 2000, "VALOR_IPI"), "55");     // 1000 x 5% + 100 x 5%
    EXPECT_EQ(Item(*f, 2000, "TOTAL_ITEM"), "1155");  // 1000 + 55 + 100
    // Without IPI recovery there is no IPI.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET RECUPERA_IPI = 0"));
    // The classification still carries its 5 and the company its own flag, so the zero comes from
    // the configuration switch alone.
    EXPECT_EQ(Item(*f, 2000, "ALIQ_IPI"), "0");
}

// The prompt: model B fixes the choices; the dot-matrix form never prints continuous.
TEST_F(ImpressaoPedidosEmbutido, ThePromptsChoicesFollowTheReportType)
{
    // The model is passed in before the prompt is shown, and the checks find both radio groups
    // already placed without a click.
    auto b = Prompt({2000}, QStringLiteral("B"));
    EXPECT_EQ(b->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(b->RadioGroup2->ItemIndex(), 1);
    EXPECT_FALSE(b->RadioGroup1->Enabled());
    EXPECT_FALSE(b->CheckBox2->Enabled());
    EXPECT_EQ(b->Label2->Caption(), "1 - DEMO");

    auto f = Prompt({2000});
    EXPECT_TRUE(f->RadioGroup1->Enabled());
    // Moves from item 2 to item 1 so that the check box is seen both enabled and disabled again;
    // testing one direction would miss a box that is left enabled.
    f->RadioGroup1->ClickItem(2);
    EXPECT_TRUE(f->CheckBox2->Enabled()) << "only the distribution report prints the unprinted alone";
    f->RadioGroup1->ClickItem(1);
    EXPECT_FALSE(f->CheckBox2->Enabled());
    EXPECT_EQ(f->RadioGroup2->ItemIndex(), 2);
    // The expected message is registered before the click that raises it. The refused choice is
    // then taken back, and the index reads 2 again.
    dialogs.Expect(QStringLiteral("Opção não permitida para \"Venda (Matricial)\""));
    f->RadioGroup2->ClickItem(0);
    // Confirms that the message really appeared; the index check alone would also pass if the
    // choice were undone silently.
    dialogs.VerifyAllUsed();
    EXPECT_EQ(f->RadioGroup2->ItemIndex(), 2);
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("pedido_impressao_prompt.png")));
}

// The browser hands over its current order when none is marked; the page reports put
// every order on its own page with "Um por Página" and run on with "Contínuo".
TEST_F(ImpressaoPedidosEmbutido, TheBrowserHandsOverItsOrderAndTheReportsPageByLayout)
{
    ASSERT_TRUE(pedidos->MainTable->Active());
    ASSERT_FALSE(pedidos->MainTable->IsEmpty());
    // Read before printing, as the printing is expected to hand over the order the browser stands
    // on at that time.
    const QString atual = pedidos->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
    QStringList entregues;
    // The handler runs while the prompt is open, so it sees the rows as the prompt gets them.
    // Answering mrCancel ends the printing there.
    modais.On(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm&) {
        entregues = demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2"));
        return mrCancel;
    });
    pedidos->B_PrintClick(pedidos->B_Print);
    EXPECT_EQ(entregues, QStringList{atual});

    auto f = Prompt({2000, 2001});
    int paginas = 0;
    QStringList textos;
    // Answers both previews below. The report is inspected from inside the handler and copied into
    // locals, which the checks read after the preview has closed.
    modais.Always(QStringLiteral("TF_Preview"), [&](TForm&) {
        TppReport& r = *f->Report1;
        paginas = r.PageCount();
        // Pages are counted from 1, and the page count is tested first so that an empty report
        // gives an empty list.
        textos = r.PageCount() > 0 ? r.PageAt(1).Texts() : QStringList();
        return mrOk;
    });
    f->RadioGroup2->ClickItem(1);
    f->B_VisualizaClick(f->B_Visualiza);
    EXPECT_EQ(paginas, 2) << "one order per page";
    EXPECT_TRUE(textos.contains(QStringLiteral("Pedidos de Venda")));
    EXPECT_TRUE(textos.contains(QStringLiteral("VANTOREL Software")));
    // The warning is expected because SetUp removed every ICMS group item, which flags the
    // products of these orders.
    EXPECT_TRUE(textos.contains(QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)")));
    f->RadioGroup2->ClickItem(0);
    f->B_VisualizaClick(f->B_Visualiza);
    // The same two orders as before now share a page, so the difference comes from the layout
    // choice.
    EXPECT_EQ(paginas, 1) << "continuous";
}

// The grid's own filter holds for the printing: a marked order the grid hides is not
// printed, and when every marked order is hidden the current order is.
TEST_F(ImpressaoPedidosEmbutido, ThePrintingHandsOverOnlyTheMarkedOrdersTheGridShows)
{
    // At least three orders are needed: the first and the last get marked, and the second must be
    // a different, unmarked one.
    ASSERT_GE(pedidos->MainTable->RecordCount(), 3);
    QStringList chaves;
    for (pedidos->MainTable->First(); !pedidos->MainTable->Eof(); pedidos->MainTable->Next())
        chaves << pedidos->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
    // The first and the last order marked; the grid hides the last.
    for (const QString& c : {chaves.first(), chaves.last()}) {
        ASSERT_TRUE(pedidos->MainTable->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(c.toDouble())));
        pedidos->MainTable->Edit();
        pedidos->vSelecao = true;
        pedidos->MainTable->FieldByName(QStringLiteral("SELECIONA")).AsInteger(1);
        pedidos->MainTable->Post();
    }
    // A filter item is tied to a grid column, so a column over the order's key is added for the
    // filter to work on.
    TcxGridColumn* chave = pedidos->view_Pedido->CreateColumn(QStringLiteral("colChaveImpressao"), QStringLiteral("SEQUENCIAL_PEDIDO"),
                                                              QStringLiteral("Chave"));
    TcxDataFilter& filtro = pedidos->view_Pedido->DataController.Filter;
    filtro.AddItem(chave, foNotEqual, chaves.last().toDouble());
    filtro.Active(true);
    QStringList entregues;
    modais.On(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm&) {
        entregues = demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2"));
        return mrCancel;
    });
    pedidos->B_PrintClick(pedidos->B_Print);
    // The last order is still marked in the data, but the filter hides it, so just the first one
    // arrives.
    EXPECT_EQ(entregues, QStringList{chaves.first()});
    // Only the hidden order is left marked: the current order goes instead.
    filtro.Clear();
    filtro.AddItem(chave, foNotEqual, chaves.first().toDouble());
    filtro.AddItem(chave, foNotEqual, chaves.last().toDouble());
    filtro.Active(true);
    // RecNo counts from 1 and the list from 0, so record 2 is chaves.at(1), an order that the new
    // filter leaves visible.
    pedidos->MainTable->RecNo(2);
    modais.On(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm&) {
        entregues = demo.Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2"));
        return mrCancel;
    });
    pedidos->B_PrintClick(pedidos->B_Print);
    EXPECT_EQ(entregues, QStringList{chaves.at(1)});
}

// The dot-matrix form: 19 items fit the order's page, a 20th goes on the next page after
// the continuation mark; printing marks the orders printed.
TEST_F(ImpressaoPedidosEmbutido, TheDotMatrixFormContinuesAfterNineteenItems)
{
    // Nineteen lines join the one the order already has, making twenty. Each new line's quantity
    // is its own number, so a printed quantity tells which line it is.
    for (int i = 1; i < 20; ++i)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                    "TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, EXPEDIDO) VALUES (%1, 2000, 1, %2, 'U', 10, 0)")
                         .arg(90000 + i)
                         .arg(i));
    auto f = Prompt({2000});
    f->RadioGroup1->ClickItem(1);
    // The recorder is shared between the test and the print component, so the pages can be read
    // after the printing is over.
    auto gravador = std::make_shared<TRDGravador>();
    f->RDprint1->SetSaida(gravador);
    // Answers the printer setup with true, so the printing goes ahead without a user.
    f->RDprint1->SetupHook = [](TRDprint&) { return true; };
    f->B_ImprimeClick(f->B_Imprime);
    // An ASSERT, because the checks below read positions on page 2.
    ASSERT_EQ(gravador->Paginas(), 2);
    const QString numero = demo.Valores(QStringLiteral("SELECT NUMERO_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")).value(0);
    EXPECT_TRUE(gravador->Texto(1, 2, 2).startsWith(QStringLiteral("PEDIDO ") + numero)) << gravador->Texto(1, 2, 1).toStdString();
    EXPECT_TRUE(gravador->Texto(1, 2, 1).trimmed().contains(QStringLiteral("DATA ")));
    EXPECT_TRUE(gravador->Texto(1, 27, 60).trimmed().endsWith(QStringLiteral("**Continua**")));
    EXPECT_TRUE(gravador->Texto(1, 29, 60).startsWith(QStringLiteral("18,00"))) << "the 19th item at s+28";
    EXPECT_TRUE(gravador->Texto(2, 12, 60).startsWith(QStringLiteral("19,00"))) << "the 20th item at s+11 of the next page";
    EXPECT_EQ(gravador->Texto(2, 29, 3).trimmed(), "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
    EXPECT_EQ(gravador->Texto(2, 30, 3).trimmed(), "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
    // The order is flagged as printed even though the output went to a recorder.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT IMPRESSO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000")), QStringList{QStringLiteral("1")});
}

// "Est&oque" and the pop-up menu's "Estoque" show the stock balance for sale, modally.
TEST_F(ImpressaoPedidosEmbutido, TheStockButtonAndMenuEntryShowTheBalanceForSale)
{
    // Counts the openings over both clicks, so 1 and then 2 shows that each command opens the form
    // exactly once.
    int mostrados = 0;
    modais.Always(QStringLiteral("TF_DigitacaoPedidoConsultaSaldo"), [&mostrados](TForm&) {
        ++mostrados;
        return mrOk;
    });
    pedidos->B_Pesquisa_Principal->Click();
    EXPECT_EQ(mostrados, 1);
    ASSERT_NE(pedidos->Estoque1, nullptr);
    EXPECT_EQ(pedidos->Estoque1->Caption(), QStringLiteral("Estoque"));
    pedidos->Estoque1->Click();
    EXPECT_EQ(mostrados, 2);
}
