// The product dialog's own checks on the embedded demo database: the agent's line ends the
// product exit without a price, who may change a line's commission, a shipped line's
// quantity, the table a changed line is priced on and the line total of a foreign-currency
// company.
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/orders/PedidoDemoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Drives the product dialog `dp` by calling its event handlers directly and reads the results from
// the order line behind `Item()`, from the dialog's controls or from SQL. Each test shapes the
// demo rows first and then calls `Abre`, because what the dialog reads while opening is not read
// again by itself. Most of the state lives in the line dataset, which has to be in insert or edit
// before a handler may write to it. Messages are queued on `dialogs` ahead of the call that raises
// them, and a refusal shows either as `EAbort` or as an emptied field.
class ProdutoPedidoEmbutido : public ProdutoPedidoDemoTest {
protected:

    void SetUp() override
    {
        // These updates run ahead of every test body, so a test that needs a shipped line or
        // another unit has to write it itself, after this point and normally before `Abre`.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET QUANTIDADE_EMBALAGEM = 1"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PEDIDO = 2001"));
    }
    void Abre() { AbreProduto(); }
    // The query is looked up through `d` on each call instead of being kept, so a test that tears
    // the dialog down and opens it again in a loop gets the current detail's lines. Call it only
    // after `Abre`.
    TQuery& Item() { return *d->Q_Item_Pedido; }
    // What the opened dialog of a reserved line shows.
    void Verifica();
};

TEST_F(ProdutoPedidoEmbutido, AProductOfALineNotReleasedToTheAgentIsEmptiedWithoutAbortAndGetsNoPrice)
{
    // With no row left in this table no product line is released to the agent. Product 10500
    // therefore gets as far as the agent check and is stopped there, whereas 99999 further down is
    // stopped by the price table.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.LINHA_REPRESENTANTE"));
    Abre();
    // The line must be in insert before `FormShow`, which chooses the price table by the kind of
    // line: a new line takes the order's table, while a changed line keeps its own, as a later
    // test shows.
    Item().Insert();
    dp->FormShow(nullptr);
    EXPECT_DOUBLE_EQ(dp->vSequencialTabelaPreco, 1) << "a new line is priced on the order's table";
    Item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(QStringLiteral("10500"));
    dialogs.Expect(QStringLiteral("Este produto pertence a uma linha que não está liberada para o agente.\n"
                                  "Verifique as preferências do cadastro do agente."));
    // This refusal ends the handler normally: the message is shown, the product is emptied and the
    // handler returns before it looks up name or price. The three null checks together prove that
    // early return.
    EXPECT_NO_THROW(dp->Codigo_ProdutoExit(dp->Codigo_Produto));
    EXPECT_TRUE(Item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull());
    EXPECT_TRUE(Item().FieldByName(QStringLiteral("VALOR_UNITARIO")).IsNull()) << "no price step ran";
    EXPECT_TRUE(Item().FieldByName(QStringLiteral("NOME")).IsNull());
    // A product outside the table is refused with an abort.
    Item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(QStringLiteral("99999"));
    dialogs.Expect(QStringLiteral("Este produto não pertence à tabela de preço selecionada ! "));
    // The same handler ends differently here. A product missing from the table raises `EAbort`, so
    // whatever called the handler is interrupted too, and code relying on one kind of refusal must
    // not be given the other.
    EXPECT_THROW(dp->Codigo_ProdutoExit(dp->Codigo_Produto), EAbort);
}

TEST_F(ProdutoPedidoEmbutido, WhoMayLowerOrRaiseALinesCommission)
{
    // One row is a user's two rights, the commission being tried and the expected answer.
    // `visualiza` and `modo` go into the employee row; an empty `mensagem` means that no dialog
    // may appear.
    struct Caso {
        int visualiza, modo;
        double comissao;
        bool passa;
        const char* mensagem;
    };
    // Against an old commission of 5, mode 0 refuses the 4 and lets the 6 through, mode 1 does the
    // reverse, and mode 2 accepts both. The last row repeats the first with viewing switched off
    // and passes without a message.
    const Caso casos[] = {
        {1, 0, 4, false, "Usuário não possui permissão para reduzir o percentual de comissão!"},
        {1, 0, 6, true, ""},
        {1, 1, 6, false, "Usuário não possui permissão para aumentar o percentual de comissão!"},
        {1, 1, 4, true, ""},
        {1, 2, 4, true, ""},
        {1, 2, 6, true, ""},
        {0, 0, 4, true, ""},   // a user who does not see commissions changes none
    };
    Abre();
    // `ValidaPermissaoUsuario` receives only the new value and measures it against this field, so
    // it is set by hand: 4 then counts as a reduction and 6 as a raise.
    dp->OldComissao = 5;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.visualiza) + "/" + std::to_string(c.modo) + "/" + std::to_string(c.comissao));
        demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = %1, MODO_ALTERACAO_COMISSAO = %2 "
                                    "WHERE USERNAME = 'NORVA'")
                         .arg(c.visualiza)
                         .arg(c.modo));
        // The employee query is already open and still holds the previous row's rights. Without
        // reopening it, every case would be judged by the rights read earlier.
        ReabreConsulta(*dp->Q_Parametro_Funcionario, {});
        // The first character of an empty text is the terminator, which counts as false, so
        // accepted cases queue nothing and an unexpected dialog is not covered by an expectation.
        if (*c.mensagem) dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dp->ValidaPermissaoUsuario(c.comissao), c.passa);
        // Checking inside the loop ties a message that never came to the case that should have
        // shown it. Left to the end of the test, a leftover expectation could be used up by a
        // later row.
        dialogs.VerifyAllUsed();
    }
}

TEST_F(ProdutoPedidoEmbutido, TheCommercialStockTheOrdersCommissionAndTheTablePriceComeFromTheDemoDatabase)
{
    // The commercial balance of the warehouse for the product of a line.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET VERSAO_ESTOQUE_COMERCIAL = 2"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1 WHERE USERNAME = 'NORVA'"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET COMISSAO = 3.5 WHERE SEQUENCIAL_PEDIDO = 2001"));
    Abre();
    dp->Codigo_Almoxarifado = 0;
    dp->pnlEstoqueComercial->Visible(true);
    dp->Estoque_Vendas(10500);
    // Both balances come from rows of the demo database that this test does not write: 80 boxes
    // and a weight of 960. A change to the demo stock shows up here even when the dialog is
    // untouched.
    EXPECT_EQ(NumeroCampo(*dp->Q_Estoque_venda, QStringLiteral("DISPONIVEL_CAIXA")), 80);
    EXPECT_EQ(NumeroCampo(*dp->Q_Estoque_venda, QStringLiteral("DISPONIVEL_PESO")), 960);
    // A line without a commission takes the order's.
    ReabreConsulta(*dp->Q_Parametro_Funcionario, {});
    Item().First();
    Item().Edit();
    // The field has to be null, not zero, for this case. `Comissao` then copies the order's 3.5
    // into the line and also into `OldComissao`, so a later permission check compares with the
    // inherited rate and not with nothing.
    Item().FieldByName(QStringLiteral("COMISSAO")).Clear();
    dp->Comissao();
    EXPECT_DOUBLE_EQ(Item().FieldByName(QStringLiteral("COMISSAO")).AsFloat(), 3.5);
    EXPECT_DOUBLE_EQ(dp->OldComissao, 3.5);
    Item().Cancel();
    // The table price of a product the table sells, 0 for one it does not.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NORVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(1, 1, 1, 1, 101, 1) FROM DUAL")),
              QStringList{QStringLiteral("62,9")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NORVA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(1, 999, 1, 1, 101, 1) FROM DUAL")),
              QStringList{QStringLiteral("0")});
}

TEST_F(ProdutoPedidoEmbutido, TheOpeningShowsWhatIsLeftToReserveTheCriterionKindAndTheExportTabOfTheCategory)
{
    // The reservations are attached to the lowest line key of the order, read from the database.
    // The dialog is later opened on the line `Item().First()` lands on, so both must be the same
    // line for the counts in `Verifica` to agree.
    const QString item = demo.Valores(QStringLiteral("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")).value(0);
    // Two boxes and a pallet of 5 reserved; a validity criterion.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (71, 1001)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (72, 1002)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RESERVA_CAIXA (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (%1, 71)").arg(item));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RESERVA_CAIXA (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (%1, 72)").arg(item));
    // The pallet counts by its reserved quantity and not as one piece: 1 + 1 boxes and 5 on the
    // pallet make the 7 that `Verifica` subtracts from the line's quantity.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RESERVA_PALLET (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (%1, 9, 5)").arg(item));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, CRITERIO, QUANTIDADE) "
                                "VALUES (1, %1, 'V', 3)").arg(item));
    // An indirect export of the order's category.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1"));
    Abre();
    Item().First();
    ModalScript modal;
    bool aberto = false;
    // The handler is found by the form's class name and plays the user while the dialog is open.
    // `aberto` is needed because, if the dialog never opened, the checks in `Verifica` would be
    // skipped and the test would still pass.
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm&) -> TModalResult {
        aberto = true;
        Verifica();
        // The shipping mode the export set is not kept.
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    // The call opens the dialog modally and returns only after the scripted handler has answered,
    // so `aberto` is final on the next line.
    dp->AlteraRegistro(*d->Q_Item_Pedido);
    EXPECT_TRUE(aberto);
}

// A line with shipped boxes keeps its sales order and destination; the tool bar follows
// the order's edit rights, "Sair" always enabled.
TEST_F(ProdutoPedidoEmbutido, AShippedLineKeepsItsSalesOrderAndDestination)
{
    const QString item = demo.Valores(QStringLiteral("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")).value(0);
    // The lock comes from the existence of a shipped lot for the line. `SetUp` left the line's own
    // EXPEDIDO flag at 0, and the controls are locked all the same.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (%1, 1, 1)").arg(item));
    Abre();
    Item().First();
    Item().Edit();
    dp->FormShow(nullptr);
    for (const char* nome : {"DBEdit9", "dbedtDestinoAbate", "lbOrdemVenda", "lbDestinoAbate"})
        EXPECT_FALSE(dp->Find<TControl>(QString::fromLatin1(nome))->Enabled()) << nome;
    // Compared with the detail's own answer instead of a fixed value, so the check holds whether
    // or not the demo order may be changed. Leaving the dialog does not depend on that right.
    EXPECT_EQ(dp->B_Grava->Enabled(), d->alterarPedido());
    EXPECT_TRUE(dp->B_Sair->Enabled());
    Item().Cancel();
}

// A re-billed order's weight line shows its shipped units beside the quantity; the export
// notes stay as they were.
TEST_F(ProdutoPedidoEmbutido, AReBilledWeightLineShowsItsShippedUnits)
{
    // Two rows are needed to make 2001 a re-billed order: return 61, made for order 1999, and the
    // link that names 2001 as the order billed again from that return.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (61, 1999)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (61, 2001)"));
    Abre();
    Item().First();
    Item().Edit();
    dp->FormShow(nullptr);
    EXPECT_TRUE(dp->pnlRefaturamento->Visible());
    EXPECT_EQ(dp->edtQuantidadeExpedido->Enabled(), dp->DBEdit2->Enabled()) << "locked together with the quantity";
    Item().Cancel();
}

// A closed order's line neither shows the re-billing panel nor edits its export notes.
TEST_F(ProdutoPedidoEmbutido, AClosedOrdersLineLocksItsExportNotes)
{
    // The order has to be closed before `Abre`, so that the detail and the dialog both open on a
    // closed order.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = 2001"));
    Abre();
    Item().First();
    Item().Edit();
    dp->FormShow(nullptr);
    for (TSpeedButton* b : {dp->btnincluiNEEXP, dp->btnAlteraItemExp, dp->btnexcluiItemExp}) EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(dp->pnlRefaturamento->Visible());
    Item().Cancel();
}

// Enter in the discount of a new line with its product saves it and starts the next one.
TEST_F(ProdutoPedidoEmbutido, EnterInTheDiscountMovesOnToTheNextLine)
{
    Abre();
    Item().Insert();
    dp->FormShow(nullptr);
    int novos = 0;
    // Replacing the button's handler turns "move on to the next line" into a counter. It also
    // keeps the real action from running, so the line is still in insert and can be cancelled at
    // the end.
    dp->B_Novo->OnClick = [&](TObject*) { ++novos; };
    dp->Codigo_Produto->Text(QStringLiteral("10500"));
    Word tecla = VK_F2;
    // The key is handed over as a variable because the handler takes it by reference and may
    // change it. That is why it is assigned again before Enter is tried.
    dp->DBEdit5->OnKeyDown(dp->DBEdit5, tecla, TShiftState());
    EXPECT_EQ(novos, 0) << "only Enter";
    tecla = VK_RETURN;
    dp->DBEdit5->OnKeyDown(dp->DBEdit5, tecla, TShiftState());
    EXPECT_EQ(novos, 1);
    Item().Cancel();
}

// An order that re-bills a returned purchase invoice offers in its product look-up only
// the products whose material that invoice holds, as leaving the field accepts.
TEST_F(ProdutoPedidoEmbutido, TheProductLookupOfAReturnOffersOnlyTheReturnedMaterials)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SERIE, SITUACAO, "
                                "CODIGO_CLIENTE) VALUES (9301, 4455, 1, '1', 'A', 101)"));
    // The invoice holds material 2 only. The second look-up must therefore shrink to the one
    // product made of that material, 10020.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) "
                                "VALUES (93011, 9301, 2, 10)"));
    Abre();
    ModalScript modal;
    QStringList oferecidos;
    // `Always` answers every opening of the search screen, and the button is clicked twice here.
    // The list is cleared each time, so it holds the products of the latest look-up and not the
    // sum of both.
    modal.Always(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& tela) {
        TQuery& q = *static_cast<TF_PesquisaFiltro&>(tela).Query;
        if (!q.Active()) q.Open();
        oferecidos.clear();
        for (q.First(); !q.Eof(); q.Next()) oferecidos << q.FieldByName(QStringLiteral("Código")).AsString();
        return mrCancel;
    });
    Item().Insert();
    dp->FormShow(nullptr);
    ASSERT_TRUE(dp->B_Produto->Enabled());
    dp->B_Produto->Click();
    // This first click is the baseline. More than one product offered shows that the single
    // product of the second click comes from the return invoice and not from a short price table.
    EXPECT_GT(oferecidos.size(), 1) << "an ordinary order offers the table's products";
    TQuery& pedido = *d->MainTable;
    // A field can be written only while its dataset is in edit or insert, and the order may be in
    // browse at this point.
    if (pedido.State() == dsBrowse) pedido.Edit();
    pedido.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).AsFloat(9301);
    dp->B_Produto->Click();
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("10020")});
    Item().Cancel();
}

// Leaving the unit price of a new line moves on to the next line only when neither the
// discount nor the commission field is shown: a shown but disabled discount keeps the
// user on the line.
TEST_F(ProdutoPedidoEmbutido, LeavingThePriceMovesOnOnlyWithoutADiscountOrCommissionShown)
{
    struct Caso {
        bool descontoVisivel, descontoHabilitado, avanca;
    } casos[] = {{false, false, true}, {true, true, false}, {true, false, false}};
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.descontoVisivel << c.descontoHabilitado);
        Item().Insert();
        dp->FormShow(nullptr);
        int novos = 0;
        dp->B_Novo->OnClick = [&](TObject*) { ++novos; };
        dp->Codigo_Produto->Text(QStringLiteral("10500"));
        Item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(10);
        Item().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(30);
        // The export tab and the commission field are hidden so that the discount field alone
        // decides. The third case is the telling one: a visible but disabled discount still holds
        // the user on the line, so the rule looks at visibility and not at whether the field can
        // be entered.
        dp->tabExportacao->TabVisible(false);
        dp->DBEdit1->Visible(false);
        dp->DBEdit5->Visible(c.descontoVisivel);
        dp->DBEdit5->Enabled(c.descontoHabilitado);
        dp->DBEdit3Exit(dp->DBEdit3);
        EXPECT_EQ(novos, c.avanca ? 1 : 0);
        Item().Cancel();
    }
}

// Runs from inside the modal handler, while the dialog is still open on the reserved line. The
// check that switches the company's export module on must stay last, because it hides the tab the
// earlier checks look at.
void ProdutoPedidoEmbutido::Verifica()
{
    // The pallet reservation, of which there is one, leads back to the line, so the quantity is
    // found without passing the line key in. Joining the box table instead would return the line
    // twice.
    const QString quantidade = demo.Valores(QStringLiteral("SELECT I.QUANTIDADE FROM NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.ITEM_RESERVA_PALLET R "
                                                           "WHERE R.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO")).value(0);
    EXPECT_EQ(dp->Q_ReservaCaixa->RecordCount(), 2);
    EXPECT_EQ(dp->Q_ReservaPallet->RecordCount(), 1);
    EXPECT_EQ(dp->lbTotalItem->Caption(), FormatFloat(QStringLiteral("00"), std::round(quantidade.toDouble())));
    // What is left is the rounded quantity minus 2 boxes and the 5 on the pallet. For a quantity
    // of 120 the total label reads 120 and this one 113.
    EXPECT_EQ(dp->lbFaltam->Caption(), FormatFloat(QStringLiteral("00"), std::round(quantidade.toDouble()) - 7));
    // The line's criterion fixes the kind of the next ones.
    EXPECT_FALSE(dp->RBDataProducao->Enabled());
    EXPECT_TRUE(dp->RbDataValidade->Checked());
    EXPECT_FALSE(dp->RBDataProducao->Checked());
    // The export tab with its referenced invoices; the line ships by hand.
    EXPECT_TRUE(dp->tabExportacao->TabVisible());
    EXPECT_TRUE(dp->gbNotaEntradaReferenciada->Visible());
    EXPECT_TRUE(dp->Q_ItemPedidoExportacao->Active());
    EXPECT_EQ(Item().FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString(), QStringLiteral("B"));
    EXPECT_FALSE(dp->AdrockDBRadioGroup2->Enabled());
    // A company that exports through its own module shows no export tab here.
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_EXPORTACAO = 1"));
    // The dialog is open already, so the tab is worked out again by hand after the setting
    // changes.
    dp->ConfiguraAbaExportacao();
    EXPECT_FALSE(dp->tabExportacao->TabVisible());
}

TEST_F(ProdutoPedidoEmbutido, AShippedLineTakesNoQuantityBelowWhatWasShipped)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 100 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    Abre();
    Item().Edit();
    Item().FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("P"));
    Item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(99.5);
    // A plain `EXPECT_THROW` would not see the text, and the message must name the shipped weight
    // with three decimals. `ADD_FAILURE` records the missing exception without stopping the test,
    // so the boundary check below still runs.
    try {
        dp->VerificaExpedicao();
        ADD_FAILURE() << "a quantity below the shipped weight passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Este Item está Expedido. Somente quantidades maiores do que a expedida (100,000) serão aceitas."));
    }
    Item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(100);
    // The limit itself is accepted: with 100 shipped, 99.5 is refused and 100 passes, so only a
    // quantity strictly below the shipped one is an error.
    EXPECT_NO_THROW(dp->VerificaExpedicao());
}

TEST_F(ProdutoPedidoEmbutido, AChangedLineIsPricedOnItsOwnTableOrTheOrdersWhenItHasNone)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET MULTI_TABELA_APP_PEDIDO = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, TIPO_PRECO, DESCRICAO, "
                                "VARIACAO_UNIDADE_VENDIDA, CANCELADO) VALUES (2, 'T2', 1, 'UN', 'TABELA ATACADO', 0, 0)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 0, CANCELADO = 0 WHERE SEQUENCIAL_TABELA_PRECO = 1"));
    // Both tables are given to representative 20, so the line's table 2 and the order's table 1
    // are both open to him and the choice depends on the line alone.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (1, 20), (2, 20)"));
    // The text is placed in the SQL without quotes, so "2" becomes a number and "NULL" a real
    // null. A line on table 2 is priced on 2, and a line without a table falls back to the order's
    // table 1.
    for (const auto& [tabelaDaLinha, esperada] : {std::pair<const char*, double>{"2", 2}, {"NULL", 1}}) {
        SCOPED_TRACE(tabelaDaLinha);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET SEQUENCIAL_TABELA_PRECO = %1 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")
                         .arg(QString::fromLatin1(tabelaDaLinha)));
        Abre();
        Item().Edit();
        dp->FormShow(nullptr);
        EXPECT_DOUBLE_EQ(dp->vSequencialTabelaPreco, esperada);
        EXPECT_FALSE(dp->cmbTabelaPreco->Enabled()) << "a changed line keeps its table";
        Item().Cancel();
        // Called by hand so that the next pass opens a fresh dialog on the updated row. The test
        // framework calls it once more after the body, so it has to bear being run on an already
        // closed dialog.
        TearDown();
    }
}

TEST_F(ProdutoPedidoEmbutido, TheLineTotalOfACompanyOf5860InItsFirstForeignCurrencyKeepsItsFraction)
{
    Abre();
    Item().Edit();
    Item().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(0.5);
    Item().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(0.25);
    dp->Valor_Total();
    // 0.5 × 0.25 is 0.125, which normally ends as 0.12 and not 0.13.
    EXPECT_DOUBLE_EQ(Item().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 0.12);
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_ESTRANGEIRA1 = 3"));
    // Both conditions must hold for the third decimal to survive: the company's country is 5860
    // and the order's currency index equals its first foreign currency, here 3. With index 4 the
    // total drops back to 0.12 although the country is the same.
    d->vIndiceDolar = 3;
    dp->Valor_Total();
    EXPECT_DOUBLE_EQ(Item().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 0.125);
    d->vIndiceDolar = 4;   // the order's table in another currency
    dp->Valor_Total();
    EXPECT_DOUBLE_EQ(Item().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 0.12);
}

TEST_F(ProdutoPedidoEmbutido, TheShippingAndBillingCriteriaCheckTheirDestinationUnitAndTotal)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO) VALUES "
                                "(1, 'MERCADO INTERNO', 'MI', 1), (2, 'UNIAO EUROPEIA', 'UE', 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA'), ('PC', 'PECA')"));
    // Only CX gets a conversion for the material. PC exists as a unit, so its refusal below proves
    // that the conversion is looked up and not merely the unit.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (1, 'CX', 20)"));
    Abre();
    TQuery& i = Item();
    i.Edit();
    // Destination: an active one is named, an inactive one is refused and emptied.
    i.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).AsFloat(1);
    // The exit handlers are called with a null sender throughout this test, so they must not make
    // use of it.
    dp->dbedtDestinoAbateExit(nullptr);
    EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO_DESTINO_ABATE")).AsString(), QStringLiteral("MERCADO INTERNO"));
    i.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).AsFloat(2);
    dialogs.Expect(QStringLiteral("Destino Abate não cadastrado ou inativo!"));
    EXPECT_THROW(dp->dbedtDestinoAbateExit(nullptr), EAbort);
    EXPECT_TRUE(i.FieldByName(QStringLiteral("ID_DESTINO_ABATE")).IsNull());
    // Billing unit: one the line's product converts to, upper-cased; another is refused.
    i.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).AsString(QStringLiteral("cx"));
    dp->DBEdit6Exit(nullptr);
    EXPECT_EQ(i.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).AsString(), QStringLiteral("CX"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).AsString(), QStringLiteral("CAIXA"));
    i.FieldByName(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO")).AsString(QStringLiteral("PC"));
    dialogs.Expect(QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
                                  "cadastro de produto."));
    EXPECT_THROW(dp->DBEdit6Exit(nullptr), EAbort);
    // The description of the unit accepted before, CAIXA, must not remain beside a refused unit.
    EXPECT_TRUE(i.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA_FAT")).IsNull());
    // Billing total: quantity times price, unrounded.
    i.FieldByName(QStringLiteral("QUANTIDADE_FATURAMENTO")).AsFloat(3);
    i.FieldByName(QStringLiteral("VALOR_UNITARIO_FATURAMENTO")).AsFloat(2.5);
    dp->DBEdit8Exit(nullptr);
    EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_TOTAL_FATURAMENTO")).AsFloat(), 7.5);
    i.FieldByName(QStringLiteral("VALOR_UNITARIO_FATURAMENTO")).AsFloat(0.3333);
    dp->DBEdit8Exit(nullptr);
    // 3 × 0.3333 gives 0.9999. Rounded to cents it would be 1.00, so this value tells the two
    // apart where 7.5 cannot.
    EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_TOTAL_FATURAMENTO")).AsFloat(), 0.9999);
    i.Cancel();
}

TEST_F(ProdutoPedidoEmbutido, SwitchingOffTheSalesOrderCheckEmptiesItsOrderUnlessTheLineHasShippedBoxes)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ORDEM_VENDA SET DESCRICAO = DESCRICAO"));
    for (const bool expedido : {false, true}) {
        SCOPED_TRACE(expedido ? "shipped" : "not shipped");
        // Lots are removed at the start of each pass, so the first one runs on a line without
        // shipped boxes whatever the demo data holds, and the second has exactly the row inserted
        // below.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
        if (expedido)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO) "
                                        "VALUES (99001, 3001, 1)"));
        Abre();
        TQuery& i = Item();
        i.Edit();
        i.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat(7);
        dp->DBCheckBox2->Checked(true);
        // Setting the box and running its handler are separate steps here. Ticking it empties the
        // sales order and locks the field, its description and its button; a line with shipped
        // boxes keeps order 7 and all three stay enabled.
        dp->DBCheckBox2Click(nullptr);
        EXPECT_EQ(i.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).IsNull(), !expedido);
        EXPECT_EQ(dp->DBEdit9->Enabled(), expedido);
        EXPECT_EQ(dp->dbtDescOrdemVenda->Enabled(), expedido) << "the description goes with its field";
        EXPECT_EQ(dp->b_OrdemVenda->Enabled(), expedido);
        // Unticking is tried only where ticking locked something; for the shipped line the
        // controls were never disabled.
        if (!expedido) {
            dp->DBCheckBox2->Checked(false);
            dp->DBCheckBox2Click(nullptr);
            EXPECT_TRUE(dp->DBEdit9->Enabled());
            EXPECT_TRUE(dp->dbtDescOrdemVenda->Enabled());
            EXPECT_TRUE(dp->b_OrdemVenda->Enabled());
        }
        i.Cancel();
        TearDown();
    }
}

TEST_F(ProdutoPedidoEmbutido, ACampaignOutsideTheOrdersIssueDateIsRefusedWithItsNumber)
{
    // The day is written as a whole number without decimals so it can go straight into the SQL
    // date arithmetic. Around it campaign 7 runs from 10 days before to 10 days after, while
    // campaign 8 ended 20 days earlier.
    const QString ontem = QString::number(demo.Hoje().value - 1, 'f', 0);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, DESCRICAO, CODIGO_EMPRESA, DATA_VIGENCIA_INICIAL, "
                                "DATA_VIGENCIA_FINAL) VALUES (7, 'QUEIMA ALCATRA', 1, %1 - 10, %1 + 10), (8, 'VENCIDA', 1, %1 - 30, %1 - 20)")
                     .arg(ontem));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO, PRECO_FIFO) VALUES (7, 1, 55), (8, 1, 50)"));
    Abre();
    TQuery& i = Item();
    i.Edit();
    i.FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).AsFloat(8);
    dialogs.Expect(QStringLiteral("Data de vigência da campanha 8 está fora da data de emissão deste pedido!"));
    EXPECT_THROW(dp->edtI_CamanhaFIFOExit(nullptr), EAbort);
    i.FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).AsFloat(7);
    // `FormShow` and the product exit do not run in this test, so the product and the table they
    // would have set are given by hand before the campaign is priced.
    dp->sequencial_produto = 1;
    dp->vSequencialTabelaPreco = 1;
    dp->edtI_CamanhaFIFOExit(nullptr);
    EXPECT_EQ(i.FieldByName(QStringLiteral("DESCRICAO_CAMPANHA")).AsString(), QStringLiteral("QUEIMA ALCATRA"));
    // The price is the table's 62.9 and not the 55 stored with the campaign's item.
    EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), 62.9) << "priced again from the band";
    EXPECT_TRUE(dp->Q_Disponibilidade->Active()) << "the quota stock of the campaign";
    i.Cancel();
}

} // namespace
