// The order's store-network distribution on the embedded demo database: loading the tab gives
// every item its row and copies the chosen stores to all of them, shows exactly the stores'
// columns with their captions, refuses a total above the item's quantity and writes a row at
// once; the check box and the store selection; the commission tab of the order's items; the
// commands that open the cut and payment-history screens, and the credit refresh.
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/orders/PedidoDemoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Opens the detail of order 2001 and works its tabs, grids and buttons through their own handlers,
// then compares what the screen shows with what reached the database. A test writes its rows first
// and builds `PedidoRedeAberto` afterwards, since opening reads the order. Stores are kept across
// one row per item, in numbered pairs of customer code and quantity running from 1 to 50, so a
// store is addressed by its column number. The screens opened from the detail are static,
// replaceable functions shared by all tests, which is why the fixture saves them and puts them
// back.
const char* const kAcimaDoPedido =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.";

// The demo order 2001 (one item of 120) in a browser narrowed to it, and its detail on it.
struct PedidoRedeAberto {
    // Declared ahead of `d` because the detail is created on this browser and must be gone before
    // it.
    TF_DigitacaoPedido f{nullptr};
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> d;
    explicit PedidoRedeAberto(TDateTime emissao, bool edita = true)
    {
        d = AbreDetalhePedidoDemo(f, emissao, edita);
    }
    ~PedidoRedeAberto()
    {
        // The detail is released first, while its browser still exists. The global pointer is then
        // cleared so that nothing reaches the browser through it once `f` is destroyed, which
        // matters to tests that open the order more than once.
        d.reset();
        F_DigitacaoPedido = nullptr;
    }
    TQuery& Grade() { return *d->Q_ItemDistribuicaoRede; }
    TcxGridColumn* Loja(int n) { return d->cxGridDistribuicaoRedeDBBTV->GetColumnByFieldName(QStringLiteral("QUANTIDADE_%1").arg(n)); }
    // Goes through all 50 columns and dereferences each, so the grid must own a column for every
    // number even when the store is not in use.
    QList<int> LojasMostradas()
    {
        QList<int> r;
        for (int n = 1; n <= 50; ++n)
            if (Loja(n)->Visible()) r << n;
        return r;
    }
    // What the column's validation answers for a typed text.
    QString Valida(int n, const QString& texto)
    {
        // Imitates what the grid does when a cell is left: the handler gets the typed text as it
        // is, may set the refusal flag and supplies the message. An empty result means accepted.
        // Because the value is text, decimals are written with a comma.
        Variant v(texto);
        QString erro;
        bool recusado = false;
        Loja(n)->Properties.OnValidate(Loja(n), v, erro, recusado);
        return recusado ? erro : QString();
    }
};

class RedePedidoEmbutido : public DemoEmbutidoTest {
protected:
    ModalScript modal;

    void SetUp() override
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET LIMITE_CREDITO = 20000, LIMITE_PEDIDO = 9000 WHERE CODIGO_CLIENTE = 101"));
        // The order is marked as distributed here because that flag makes the tab visible on
        // opening. The check box test sets it to 0 for its second half.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = 2001"));
    }
    // The screens the order detail opens by default, put back after a test replaced them.
    const decltype(TF_DigitacaoPedidoDetalhe::MostraLojasRede) lojas = TF_DigitacaoPedidoDetalhe::MostraLojasRede;
    // These copies are taken when the fixture object is created, before the test body runs, and
    // each test gets its own object.
    const decltype(TF_DigitacaoPedidoDetalhe::MostraListaCortesProdutos) lista = TF_DigitacaoPedidoDetalhe::MostraListaCortesProdutos;
    const decltype(TF_DigitacaoPedidoDetalhe::MostraCorteProduto) corte = TF_DigitacaoPedidoDetalhe::MostraCorteProduto;
    const decltype(TF_DigitacaoPedidoDetalhe::MostraHistoricoTransacaoPagamento) historico =
        TF_DigitacaoPedidoDetalhe::MostraHistoricoTransacaoPagamento;
    // The replaced functions are static and outlive the test. Left in place, their lambdas would
    // be called later with references to local variables that no longer exist.
    void TearDown() override
    {
        TF_DigitacaoPedidoDetalhe::MostraLojasRede = lojas;
        TF_DigitacaoPedidoDetalhe::MostraListaCortesProdutos = lista;
        TF_DigitacaoPedidoDetalhe::MostraCorteProduto = corte;
        TF_DigitacaoPedidoDetalhe::MostraHistoricoTransacaoPagamento = historico;
    }

    // Gives the first value of the first row, or an empty string when the query returns nothing.
    QString Valor(const QString& sql) { return demo.Valores(sql).value(0); }
    TDateTime Emissao() { return TDateTime(demo.Hoje().value - 1); }
    // A second item of the order, without a distribution row.
    void SegundoItem()
    {
        // The item is measured by weight, 40 at a price of 30, and has no distribution row. That
        // makes it the item for which loading the tab has to create one.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                    "QUANTIDADE_PESO, VALOR_UNITARIO, VALOR_TOTAL, SITUACAO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA) "
                                    "VALUES (3950, 2001, 2, 40, 40, 30, 1200, 'A', 0, 'B', 'P')"));
    }
    QString LojasDasLinhas()
    {
        // Writes each row as item:store 3/store 7, with 0 for an empty store, such as
        // "3001:102/0". An item without a distribution row is missing from the text altogether, so
        // the comparison also proves that the row exists.
        return demo
            .Valores(QStringLiteral("SELECT D.SEQUENCIAL_ITEM_PEDIDO || ':' || NVL(D.CODIGO_CLIENTE_3, 0) || '/' || NVL(D.CODIGO_CLIENTE_7, 0) "
                                    "FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D, NORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = "
                                    "D.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 2001 ORDER BY D.SEQUENCIAL_ITEM_PEDIDO"))
            .join(QLatin1Char(' '));
    }
};

TEST_F(RedePedidoEmbutido, StoresInColumnsThreeAndSevenAreCopiedToEveryItemAndOnlyTheirColumnsShow)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, "
                                "CODIGO_CLIENTE_3, CODIGO_CLIENTE_7) VALUES (900, 3001, 102, 103)"));
    SegundoItem();
    PedidoRedeAberto p(Emissao());
    p.d->PageControl1->ActivePage(p.d->tabDistribuicaoRede);
    // Choosing the page in code is followed by its change handler by hand, since the handler is
    // what loads the distribution.
    p.d->PageControl1Change(p.d->PageControl1);
    EXPECT_EQ(LojasDasLinhas(), QStringLiteral("3001:102/103 3950:102/103")) << "the new item's row takes the order's stores";
    ASSERT_TRUE(p.Grade().Active());
    EXPECT_EQ(p.Grade().RecordCount(), 2);
    // Columns appear only for numbers that hold a store. The gap between 3 and 7 shows that the
    // number decides and not the count of stores.
    EXPECT_EQ(p.LojasMostradas(), (QList<int>{3, 7}));
    TcxGridDBBandedTableView& v = *p.d->cxGridDistribuicaoRedeDBBTV;
    EXPECT_TRUE(v.Bands(1)->Visible);
    EXPECT_EQ(v.Bands(1)->Width, 160);
    EXPECT_EQ(v.Bands(0)->Width, 531);
    EXPECT_FALSE(v.OptionsView.ColumnAutoWidth);
    // The caption is the customer code, a line break and the trade name cut after 11 characters,
    // so "PRIMOR CARN" ends inside a word while "SAO JORGE" fits whole.
    EXPECT_EQ(p.Loja(3)->Caption(), QStringLiteral("102\rPRIMOR CARN")) << "at most 11 characters of the trade name";
    EXPECT_EQ(p.Loja(7)->Caption(), QStringLiteral("103\rSAO JORGE"));
    EXPECT_EQ(p.Grade().FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).DisplayFormat(), QStringLiteral("###,###0.000"));
    EXPECT_EQ(p.Grade().FieldByName(QStringLiteral("QUANTIDADE_ITEM")).DisplayFormat(), QStringLiteral("###,##0.#"));
    // The last row is the second item. Its stored unit 'P' reads as KG, and its weight is the 40
    // of its quantity without any conversion.
    p.Grade().Last();
    EXPECT_EQ(p.Grade().FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(p.Grade().FieldByName(QStringLiteral("PESO_ITEM")).AsFloat(), 40) << "a weight item weighs its quantity";
    // Loading again adds no row.
    p.d->carregaDistribuicaoRede();
    // Missing rows are added per item and not per load, so two items still have two rows after the
    // second call.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(1) FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE")), QStringLiteral("2"));
}

// The distribution sheet is typed cell by cell: headers of 32 pixels for the two-line store
// captions, store columns of at least 100 pixels, a typed quantity posted (and so written)
// at once, and Enter on to the next store's cell.
TEST_F(RedePedidoEmbutido, TheSheetPostsEachTypedQuantityAtOnceAndEnterGoesToTheNextStore)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, "
                                "CODIGO_CLIENTE_3, CODIGO_CLIENTE_7) VALUES (900, 3001, 102, 103)"));
    PedidoRedeAberto p(Emissao());
    p.d->carregaDistribuicaoRede();
    TcxGridDBBandedTableView& v = *p.d->cxGridDistribuicaoRedeDBBTV;
    EXPECT_EQ(v.OptionsView.HeaderHeight, 32);
    EXPECT_FALSE(v.OptionsData.Inserting);
    EXPECT_FALSE(v.OptionsData.Deleting);
    EXPECT_TRUE(v.DataController.ImmediatePost);
    EXPECT_TRUE(v.OptionsBehavior.GoToNextCellOnEnter);
    // The first, a shown and the last column stand for the 50: the width belongs to every store
    // column, visible or not, so a store chosen later needs no layout of its own.
    for (int n : {1, 3, 50}) {
        EXPECT_EQ(p.Loja(n)->MinWidth(), 100) << n;
        EXPECT_EQ(p.Loja(n)->Width(), 100) << n;
    }
    p.Loja(3)->Width(60);
    EXPECT_EQ(p.Loja(3)->Width(), 100) << "never narrower than its minimum";

    // Writes through the grid as typing would, into row 0. The SQL check that follows needs no
    // call to post, because the grid posts each cell on its own.
    v.SetEditValue(0, p.Loja(3), Variant(45.0));
    EXPECT_EQ(p.Grade().State(), dsBrowse) << "posted as soon as the cell was written";
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE_3 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE ID_PEDIDO_DISTRIBUICAO_REDE = 900")),
              QStringLiteral("45"));
    v.Controller.FocusedColumn(p.Loja(3));
    Word enter = VK_RETURN;
    v.KeyDown(enter, 0);
    // Enter goes from store 3 straight to store 7, as the columns between them are hidden.
    EXPECT_EQ(v.Controller.FocusedColumn(), p.Loja(7));
}

TEST_F(RedePedidoEmbutido, ACancelledOrderGetsItsMissingRowsButNotTheStores)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, "
                                "CODIGO_CLIENTE_3) VALUES (900, 3001, 102)"));
    SegundoItem();
    // The order is cancelled after its second item exists, so loading finds a missing row to add.
    // The new row stays at 0/0: copying the stores is skipped for a cancelled order, adding the
    // row is not.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2001"));
    PedidoRedeAberto p(Emissao(), false);
    p.d->carregaDistribuicaoRede();
    EXPECT_EQ(LojasDasLinhas(), QStringLiteral("3001:102/0 3950:0/0"));
}

TEST_F(RedePedidoEmbutido, AnOrderWithoutItemsShowsNoStoreColumnAndKeepsTheStoresBandHidden)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    PedidoRedeAberto p(Emissao(), false);
    p.d->carregaDistribuicaoRede();
    EXPECT_TRUE(p.Grade().IsEmpty());
    EXPECT_TRUE(p.LojasMostradas().isEmpty());
    // The band of the stores needs at least one store column; without items there is no
    // distribution row to name one.
    EXPECT_FALSE(p.d->cxGridDistribuicaoRedeDBBTV->Bands(1)->Visible);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(1) FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE")), QStringLiteral("0"));
}

TEST_F(RedePedidoEmbutido, ATotalEqualToTheItemIsAcceptedOneMoreIsRefusedAndAnEmptyCellCountsNothing)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, "
                                "CODIGO_CLIENTE_3, CODIGO_CLIENTE_7, QUANTIDADE_7) VALUES (900, 3001, 102, 103, 20)"));
    PedidoRedeAberto p(Emissao());
    p.d->carregaDistribuicaoRede();
    const QString recusa = QString::fromUtf8(kAcimaDoPedido);
    EXPECT_EQ(p.Valida(3, QStringLiteral("100")), QString()) << "20 + 100 is the item's 120";
    EXPECT_EQ(p.Valida(3, QStringLiteral("101")), recusa);
    EXPECT_EQ(p.Valida(3, QString()), QString());
    // Column 7 already holds 20. Adding the typed 120 to it would give 140 and a refusal, so the
    // sum must leave out the stored value of the column being edited.
    EXPECT_EQ(p.Valida(7, QStringLiteral("120")), QString()) << "the typed value replaces the column's own";
    // 20 + 100.5 is 120.5, half a unit above the item. The last column is used because the
    // handlers are attached column by column.
    EXPECT_EQ(p.Valida(50, QStringLiteral("100,5")), recusa) << "every column has its handler";
    // The function returns the sum with the tried value in place: an empty text counts as 0, which
    // leaves the 20 of column 7.
    EXPECT_DOUBLE_EQ(p.d->calculaTotalDistribuido(Variant(QString()), 3), 20);

    // A posted row is written at once with its total.
    TQuery& g = p.Grade();
    g.Edit();
    g.FieldByName(QStringLiteral("QUANTIDADE_3")).AsFloat(100);
    g.Post();
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE_3 || '/' || QUANTIDADE_7 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE ID_PEDIDO_DISTRIBUICAO_REDE = 900")),
              QStringLiteral("100/20"));
    EXPECT_DOUBLE_EQ(g.FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(), 120);
    // A row above the item reaching the post is refused by the dialog and stays in edit.
    g.Edit();
    // Writing to the field goes past the column's validation, so the total is checked once more
    // when the row is posted: 100 + 21 is 121, above 120. Without that second check the row would
    // reach the database.
    g.FieldByName(QStringLiteral("QUANTIDADE_7")).AsFloat(21);
    dialogs.Expect(recusa);
    EXPECT_THROW(g.Post(), EAbort);
    // The refused row stays in edit with the typed values, so the user can correct them. It has to
    // be cancelled before the database is read, and the stored 20 proves that nothing was written.
    EXPECT_EQ(g.State(), dsEdit);
    g.Cancel();
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE_7 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE ID_PEDIDO_DISTRIBUICAO_REDE = 900")),
              QStringLiteral("20"));
    // Leaving the grid posts a pending row.
    g.Edit();
    g.FieldByName(QStringLiteral("QUANTIDADE_7")).AsFloat(5);
    // The row is still in edit when the grid is left; the exit handler posts it, otherwise the 5
    // would be lost.
    p.d->cxGridDistribuicaoRedeExit(p.d->cxGridDistribuicaoRede);
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE_7 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE ID_PEDIDO_DISTRIBUICAO_REDE = 900")),
              QStringLiteral("5"));
}

TEST_F(RedePedidoEmbutido, UncheckingInBrowseHidesTheTabAndLeavesTheOrdersFlagTickingInEditSetsIt)
{
    {
        // The inner block closes the first detail before the flag is changed and a second one is
        // opened. Both use the same global browser pointer, which the first one clears on its way
        // out.
        PedidoRedeAberto p(Emissao(), false);
        ASSERT_TRUE(p.d->tabDistribuicaoRede->TabVisible());
        // Unchecking behaves differently while the order is being edited, so the state is brought
        // to browse first and asserted. In browse the handler may hide the tab but must not write
        // the order's field.
        if (p.d->MainTable->State() != dsBrowse) p.d->MainTable->Cancel();
        ASSERT_EQ(p.d->MainTable->State(), dsBrowse);
        // The box is enabled by hand because its handler ignores a disabled box, as the end of
        // this test shows.
        p.d->ckbDistribuicaoRede->Enabled(true);
        p.d->ckbDistribuicaoRede->Checked(false);
        p.d->ckbDistribuicaoRedeClick(p.d->ckbDistribuicaoRede);
        EXPECT_FALSE(p.d->tabDistribuicaoRede->TabVisible());
        EXPECT_FALSE(p.Grade().Active());
        EXPECT_EQ(p.d->MainTable->FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger(), 1);
    }
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    PedidoRedeAberto p(Emissao());
    ASSERT_FALSE(p.d->tabDistribuicaoRede->TabVisible());
    p.d->ckbDistribuicaoRede->Enabled(true);
    p.d->ckbDistribuicaoRede->Checked(true);
    p.d->ckbDistribuicaoRedeClick(p.d->ckbDistribuicaoRede);
    EXPECT_TRUE(p.d->tabDistribuicaoRede->TabVisible());
    EXPECT_TRUE(p.Grade().Active());
    EXPECT_EQ(p.d->MainTable->FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger(), 1);
    // A disabled box does nothing.
    p.d->ckbDistribuicaoRede->Enabled(false);
    p.d->ckbDistribuicaoRede->Checked(false);
    p.d->ckbDistribuicaoRedeClick(p.d->ckbDistribuicaoRede);
    EXPECT_TRUE(p.d->tabDistribuicaoRede->TabVisible());
}

TEST_F(RedePedidoEmbutido, TheStoreSelectionIsShownAndTheGridReloadedAlsoWhenItFails)
{
    PedidoRedeAberto p(Emissao());
    p.d->carregaDistribuicaoRede();
    int mostrada = 0;
    // Plays the selection screen. The counter doubles as the column number, so the first call
    // fills store column 1 and the second column 2, which then throws after its data has been
    // written.
    TF_DigitacaoPedidoDetalhe::MostraLojasRede = [&](TF_DigitacaoPedidoDetalhe& dono) {
        EXPECT_EQ(&dono, p.d.get());
        ++mostrada;
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_%1 = 101").arg(mostrada));
        if (mostrada == 2) throw std::runtime_error("falhou");
    };
    p.d->btnDestinosClick(p.d->btnDestinos);
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(p.LojasMostradas(), (QList<int>{1}));
    EXPECT_EQ(p.d->MainTable->State(), dsEdit) << "the order was saved and put back into edit";
    // The exception reaches the caller, yet column 2 is shown afterwards. The reload therefore has
    // to run on the failing path as well, or the grid would go on showing the old stores.
    EXPECT_THROW(p.d->btnDestinosClick(p.d->btnDestinos), std::runtime_error);
    EXPECT_EQ(p.LojasMostradas(), (QList<int>{1, 2}));
}

TEST_F(RedePedidoEmbutido, TheCommissionTabShowsTheOrdersEntriesWithTheirTotalAndTheMemosFollowTheBilling)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO) VALUES (1, 'VENDA')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, ID_ESPECIE_COMISSAO, "
                                "OPERACAO, VALOR_BASE, ALIQUOTA_COMISSAO, VALOR_COMISSAO) VALUES (1, 2001, 1, 'C', 1000, 3, 30)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, ID_ESPECIE_COMISSAO, "
                                "OPERACAO, VALOR_BASE, ALIQUOTA_COMISSAO, VALOR_COMISSAO) VALUES (2, 2001, 1, 'D', 100, 3, 3)"));
    PedidoRedeAberto p(Emissao());
    p.d->PageControl1->ActivePage(p.d->tabComissao);
    p.d->PageControl1Change(p.d->PageControl1);
    TQuery& c = *p.d->Q_ItemComissao;
    ASSERT_TRUE(c.Active());
    EXPECT_EQ(c.RecordCount(), 2);
    // Credits add and debits subtract: 30 − 3 is 27. The total is carried on the rows themselves,
    // so it can be read from the first one.
    EXPECT_DOUBLE_EQ(c.FieldByName(QStringLiteral("VALOR_COMISSAO_TOTAL")).AsFloat(), 27);
    EXPECT_EQ(c.FieldByName(QStringLiteral("NOME_ESPECIE")).AsString(), QStringLiteral("VENDA"));
    EXPECT_EQ(c.FieldByName(QStringLiteral("VALOR_BASE")).DisplayFormat(), QStringLiteral("###,###0.00"));
    EXPECT_TRUE(p.d->Find<TControl>(QStringLiteral("DBMemo5"))->Enabled()) << "the demo order is not billed";
}

TEST_F(RedePedidoEmbutido, TheCutScreensAreShownOnlyWhileTheirButtonsAreOnAndTheItemsAreReadAgainAfterThem)
{
    PedidoRedeAberto p(Emissao());
    int lista = 0, corte = 0;
    // The replacement changes the quantity directly in the database and not in the open query.
    // Finding 100 in `Q_Item_Pedido` afterwards proves that the items were read again.
    TF_DigitacaoPedidoDetalhe::MostraListaCortesProdutos = [&](TF_DigitacaoPedidoDetalhe& dono) {
        EXPECT_EQ(&dono, p.d.get());
        ++lista;
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 100 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    };
    TF_DigitacaoPedidoDetalhe::MostraCorteProduto = [&](TF_DigitacaoPedidoDetalhe&) {
        ++corte;
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 90 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    };
    p.d->btnListaCortesProdutos->Enabled(false);
    p.d->btnCortarProdutoPedido->Enabled(false);
    p.d->btnListaCortesProdutosClick(p.d->btnListaCortesProdutos);
    p.d->btnCortarProdutoPedidoClick(p.d->btnCortarProdutoPedido);
    // The handlers are called directly, so it is their own test of the button that keeps the
    // screens closed here, not the disabled button.
    EXPECT_EQ(lista + corte, 0);
    p.d->btnListaCortesProdutos->Enabled(true);
    p.d->btnCortarProdutoPedido->Enabled(true);
    p.d->btnListaCortesProdutosClick(p.d->btnListaCortesProdutos);
    EXPECT_EQ(lista, 1);
    EXPECT_DOUBLE_EQ(p.d->Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 100);
    // A single cut reads the items again, not the order's weight: the weight shown stays
    // the one the list read, though the cut changed the quantity it is made of.
    const double pesoAposLista = p.d->Q_Peso->FieldByName(QStringLiteral("peso_bruto")).AsFloat();
    p.d->btnCortarProdutoPedidoClick(p.d->btnCortarProdutoPedido);
    EXPECT_EQ(corte, 1);
    EXPECT_DOUBLE_EQ(p.d->Q_Item_Pedido->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 90);
    EXPECT_DOUBLE_EQ(p.d->Q_Peso->FieldByName(QStringLiteral("peso_bruto")).AsFloat(), pesoAposLista);
    // The list of cuts and this call read items and weight together, while the single cut reads
    // the items only. Here the weight finally moves, after the quantity went from 100 to 90.
    p.d->ReabreItensEPeso();
    EXPECT_NE(p.d->Q_Peso->FieldByName(QStringLiteral("peso_bruto")).AsFloat(), pesoAposLista);
    // An item on its way out (with lots) is not cut.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                "VALUES (1, 3001, 1, 10)"));
    // Only part of the text is compared because the message begins with words that name the item.
    // The refusal comes before the cut screen, so the counter stays at 1.
    dialogs.ExpectContaining(QStringLiteral(" encontra-se em expedição! Não será possível realizar o corte de produtos."));
    EXPECT_THROW(p.d->btnCortarProdutoPedidoClick(p.d->btnCortarProdutoPedido), EAbort);
    EXPECT_EQ(corte, 1);
}

TEST_F(RedePedidoEmbutido, ThePaymentHistoryIsShownForTheOrdersKey)
{
    PedidoRedeAberto p(Emissao());
    // Starts at 0 so that a command that never reaches the function fails the comparison with the
    // order's key.
    double chave = 0;
    TF_DigitacaoPedidoDetalhe::MostraHistoricoTransacaoPagamento = [&](TF_DigitacaoPedidoDetalhe&, double pedido) { chave = pedido; };
    p.d->btnSituacaoPagamentoClick(p.d->btnSituacaoPagamento);
    EXPECT_DOUBLE_EQ(chave, 2001);
}

TEST_F(RedePedidoEmbutido, TheCommandsOpenTheStoreCutAndHistoryScreensOfTheOrder)
{
    // Without a replacement each command opens its own screen, modal, on the order.
    PedidoRedeAberto p(Emissao());
    QStringList abertas;
    // Each name is scripted once, and each handler records the form that really opened. Comparing
    // the whole list proves that every command opened its own screen, once and in this order.
    for (const char* tela : {"TF_DigitacaoPedidoDetalhesRedeLojas", "TF_DigitacaoPedidoListaCortesProdutos",
                             "TF_HistoricoTransacaoPagamento"})
        modal.On(QString::fromLatin1(tela), [&abertas](TForm& f) {
            abertas << f.ClassName();
            return mrCancel;
        });
    p.d->btnDestinosClick(p.d->btnDestinos);
    p.d->btnListaCortesProdutosClick(p.d->btnListaCortesProdutos);
    p.d->btnSituacaoPagamentoClick(p.d->btnSituacaoPagamento);
    EXPECT_EQ(abertas, (QStringList{"TF_DigitacaoPedidoDetalhesRedeLojas", "TF_DigitacaoPedidoListaCortesProdutos",
                                    "TF_HistoricoTransacaoPagamento"}));
}

TEST_F(RedePedidoEmbutido, TheCreditRefreshAsksFirstAgainWhenAlreadyDoneAndNeedsTheCustomer)
{
    PedidoRedeAberto p(Emissao());
    const QString pergunta = QStringLiteral("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?");
    const QString denovo =
        QStringLiteral("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?");
    // No: nothing.
    p.d->vExecutouAtualizacaoLimiteCredCliente = true;
    // No at the first question ends the command, so the second question is not reached although
    // the flag says the credit was refreshed before.
    dialogs.Expect(pergunta, IDNO);
    p.d->btnAtualizaLimiteCreditoClick(p.d->btnAtualizaLimiteCredito);
    EXPECT_TRUE(p.d->vExecutouAtualizacaoLimiteCredCliente);
    // Already done: asked again; No keeps the flag, Yes clears it before the credit is read.
    dialogs.Expect(pergunta, IDYES).Expect(denovo, IDNO);
    p.d->btnAtualizaLimiteCreditoClick(p.d->btnAtualizaLimiteCredito);
    EXPECT_TRUE(p.d->vExecutouAtualizacaoLimiteCredCliente);
    // Closing the query first makes the check meaningful: it is open afterwards only if the
    // command read the credit again.
    p.d->Q_Credito_Cliente->Close();
    dialogs.Expect(pergunta, IDYES).Expect(denovo, IDYES);
    p.d->btnAtualizaLimiteCreditoClick(p.d->btnAtualizaLimiteCredito);
    EXPECT_FALSE(p.d->vExecutouAtualizacaoLimiteCredCliente);
    EXPECT_TRUE(p.d->Q_Credito_Cliente->Active()) << "the credit situation read again";
    // Without a customer.
    p.d->MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Clear();
    p.d->Q_Credito_Cliente->Close();
    // The previous step left the flag cleared, so the "again" question is not asked and the
    // missing customer is reported right after the first Yes. The credit query stays closed.
    dialogs.Expect(pergunta, IDYES).Expect(QStringLiteral("É necessário informar o cliente para poder atualizar a Situação !!"));
    p.d->btnAtualizaLimiteCreditoClick(p.d->btnAtualizaLimiteCredito);
    EXPECT_FALSE(p.d->Q_Credito_Cliente->Active());
}

TEST_F(RedePedidoEmbutido, TheItemGridPaintsCancelledItemsRedAndItemsCutToNothingGreenAndExplainsItsUnitsColumn)
{
    // The second row, away from the focused (selected) first one.
    SegundoItem();
    // Rewrites the second item, opens the order anew and returns the font colour of its row. A new
    // detail per call is needed because the grid shows the rows read on opening. A null label is
    // written as SQL NULL and not as an empty text.
    const auto cor = [&](const char* rotulo, double quantidade, double corte) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET ROTULO = %1, QUANTIDADE = %2, QUANTIDADE_CORTE = %3 WHERE SEQUENCIAL_ITEM_PEDIDO = 3950")
                         .arg(rotulo ? QStringLiteral("'%1'").arg(QString::fromLatin1(rotulo)) : QStringLiteral("NULL"))
                         .arg(quantidade)
                         .arg(corte));
        PedidoRedeAberto p(Emissao(), false);
        p.d->vPERMITE_LIBERAR_PRECO_VENDA = false;
        TcxGridDBTableView& v = *p.d->cxGridItensDBTV;
        const TCellStyle selecionada = v.CellStyle(0, v.GetColumnByFieldName(QStringLiteral("DESCRICAO")));
        // The focused row has fixed selection colours whatever its state, which is why the item
        // under test sits in the second row.
        EXPECT_EQ(selecionada.FontColor, clWhite);
        EXPECT_EQ(selecionada.BrushColor, RGB(10, 36, 106));
        const TCellStyle estilo = v.CellStyle(1, v.GetColumnByFieldName(QStringLiteral("DESCRICAO")));
        EXPECT_FALSE(p.d->pnlMensagemGrid->Visible()) << "no price message without the right to release prices";
        return estilo.FontColor;
    };
    // The label wins over the cut: a cancelled item is red even with quantity 0 and a cut of 5.
    // Green needs a cut that left nothing; with 120 left the same cut of 5 stays black.
    EXPECT_EQ(cor("CANCELADO", 120, 0), clRed);
    EXPECT_EQ(cor(nullptr, 0, 5), clGreen);
    EXPECT_EQ(cor("CANCELADO", 0, 5), clRed);
    EXPECT_EQ(cor(nullptr, 120, 5), clBlack);

    PedidoRedeAberto p(Emissao(), false);
    TcxGridDBTableView& v = *p.d->cxGridItensDBTV;
    EXPECT_EQ(v.CellHint(0, v.GetColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM_FATOR"))),
              QStringLiteral("Base de calculo para variação de preços por unidade vendida"));
    EXPECT_EQ(v.CellHint(0, v.GetColumnByFieldName(QStringLiteral("DESCRICAO"))), QString());
    EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::truncaValor(2, 1.239), 1.23);
    // The value is cut towards zero and not rounded down, so −7.9 gives −7 and not −8; with two
    // places 1.239 gives 1.23.
    EXPECT_DOUBLE_EQ(TF_DigitacaoPedidoDetalhe::truncaValor(0, -7.9), -7);
}

// Filling the minimum-price column hides the below-minimum message of a table that varies
// by units sold, and leaves it as it is otherwise.
TEST_F(RedePedidoEmbutido, TheMinimumPriceColumnHidesThePriceMessageOfATableVaryingByUnits)
{
    for (const double variacao : {0.0, 1.0}) {
        SCOPED_TRACE(variacao);
        PedidoRedeAberto p(Emissao());
        // The test applies to an order that is still open, so that is asserted before the minimum
        // prices are filled.
        ASSERT_LE(p.d->MainTable->FieldByName(QStringLiteral("FECHADO")).AsFloat(), 0);
        p.d->MainTable->FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat(variacao);
        // Shown by hand first, so that a hidden panel can only be the work of the call below. With
        // variation 0 it must still be visible.
        p.d->pnlMensagemGrid->Visible(true);
        p.d->atualizaPrecoMinimo();
        EXPECT_EQ(p.d->pnlMensagemGrid->Visible(), variacao == 0);
    }
}

TEST_F(RedePedidoEmbutido, ADoubleClickOnAnEmptyItemGridOnlyAsksForALookup)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    PedidoRedeAberto p(Emissao());
    // Cleared first so that the flag can only come from the double click. No screen is scripted,
    // as an empty grid has no item to open.
    p.d->realiza_consulta = false;
    p.d->cxGridItensDBTV->OnDblClick(p.d->cxGridItensDBTV);
    EXPECT_TRUE(p.d->realiza_consulta);
}

TEST_F(RedePedidoEmbutido, TheReturnInvoiceIsAcceptedOnlyOpenOfABulletinCategoryAndOfTheOrdersCustomer)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, SOLICITAR_BOLETIM_OCORRENCIA) "
                                "VALUES (90, 'DEVOLUCAO', 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SERIE, SITUACAO, "
                                "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (9001, 4455, 1, '1', 'A', 101, 90)"));
    // Invoice 9002 matches 9001 in company, status and category and belongs to customer 102, so
    // its refusal can be put down to the customer.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, SERIE, SITUACAO, "
                                "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (9002, 4456, 1, '1', 'A', 102, 90)"));
    PedidoRedeAberto p(Emissao());
    TQuery& t = *p.d->MainTable;
    const QString recusa =
        QStringLiteral("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!");
    // The field holds the invoice's internal key, while the description filled in on acceptance
    // shows its printed number: key 9001 reads "Nota: 4455 Série: 1".
    t.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).AsFloat(9002);
    dialogs.Expect(recusa);
    EXPECT_THROW(p.d->DBNotaDevolucaoExit(p.d->DBNotaDevolucao), EAbort) << "another customer's invoice";
    t.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).AsFloat(9001);
    p.d->DBNotaDevolucaoExit(p.d->DBNotaDevolucao);
    EXPECT_TRUE(p.d->NotaDevolucao_Ok);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESC_ENTRADA_DEV")).AsString(), QStringLiteral("Nota: 4455 Série: 1"));
    // The order stays open while the invoice is closed in the database. Invoice 9001, accepted a
    // moment ago, is now refused, so the handler must look it up each time and not rely on the
    // earlier acceptance.
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 9001"));
    dialogs.Expect(recusa);
    EXPECT_THROW(p.d->DBNotaDevolucaoExit(p.d->DBNotaDevolucao), EAbort) << "a closed invoice";
}

TEST_F(RedePedidoEmbutido, TheNewStatementsPrepareOnTheStandIn)
{
    PedidoRedeAberto p(Emissao(), false);
    TEmbeddedConnection& conn = *demo.Conexao;
    QStringList problemas;
    for (TQuery* q : {p.d->Q_ItemComissao.get(), p.d->Q_BuscaSituacao.get(), p.d->Q_EspecieCobranca.get(), p.d->Q_Composicao.get(),
                      p.d->Q_IncluirItemRefaturamento.get()})
        for (const QString& pr : conn.Check(q->SQL.Text())) problemas << q->Name() + QStringLiteral(": ") + pr;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The credit panel's balances are dbSaldoC (client) and dbSaldoR (network): red without a
// balance, navy with one; the network column shows in place of the client's for a branch.
TEST_F(RedePedidoEmbutido, TheCreditBalancesAreRedWithoutABalanceAndNavyWithOne)
{
    PedidoRedeAberto p(Emissao());
    TControl* cliente = p.d->Find<TControl>(QStringLiteral("dbSaldoC"));
    TControl* rede = p.d->Find<TControl>(QStringLiteral("dbSaldoR"));
    ASSERT_NE(cliente, nullptr);
    ASSERT_NE(rede, nullptr);
    ASSERT_TRUE(p.d->Q_Credito_Cliente->Active());
    // The expected colour is worked out from the balance the screen itself has read, so the test
    // holds for either state of the demo customer. A balance of exactly 0 counts as none and is
    // red.
    const bool semSaldo = NumeroCampo(*p.d->Q_Credito_Cliente, QStringLiteral("VALOR_DISPONIVEL")) <= 0;
    EXPECT_EQ(cliente->Font().Color(), semSaldo ? clRed : clNavy);
    EXPECT_EQ(rede->Font().Color(), semSaldo ? clRed : clNavy);
    // The two visibilities must differ, so neither both balances nor none may show, whichever kind
    // of customer the order has.
    EXPECT_NE(cliente->Visible(), rede->Visible()) << "one column shows the balance";
}

// The item buttons tell what they do in their hints.
TEST_F(RedePedidoEmbutido, TheItemButtonsHintWhatTheyDo)
{
    PedidoRedeAberto p(Emissao());
    EXPECT_EQ(p.d->B_Adiciona->Hint(), QStringLiteral("Inclui Itens Pedido"));
    EXPECT_EQ(p.d->B_Exclui->Hint(), QStringLiteral("Exclui Itens Pedido"));
    // The text alone is not displayed: a control shows its hint only with this switch on, so both
    // are checked.
    EXPECT_TRUE(p.d->B_Adiciona->ShowHint());
    EXPECT_TRUE(p.d->B_Exclui->ShowHint());
}
