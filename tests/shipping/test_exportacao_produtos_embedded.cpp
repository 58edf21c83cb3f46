// Shipped boxes moved between orders on the embedded demo database: the orders each side
// accepts, boxes reattached to the receiving order's item of the same product or of a
// product they are a component of, the boxes that must stay, the label control, the
// items' shipped quantities, and the undo a cancellation runs.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class EmbeddedExportacaoProdutos : public ::testing::Test {
protected:
    // Order 2001 holds three boxes on its item 3001: one of its own product (a component
    // of order 2002's product 3), one of product 2 (which order 2002 has) and one of
    // product 4 (which order 2002 has not).
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES (3, 1)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3009, 2001, 2, 10)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (901, 3001, 1, 7001, 1, 10)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (902, 3001, 2, 7002, 1, 12)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, QUANTIDADE, PESO) VALUES (903, 3001, 4, 7003, 1, 9)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    QStringList ItemDe(const char* lotes)
    {
        return demo.Valores(QStringLiteral("SELECT ID_ITEM_PEDIDO_LOTE || '>' || SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO_LOTE "
                                           "WHERE ID_ITEM_PEDIDO_LOTE IN (%1) ORDER BY ID_ITEM_PEDIDO_LOTE").arg(QLatin1String(lotes)));
    }
    QStringList Controle()
    {
        return demo.Valores(QStringLiteral("SELECT NUMERO_CAIXA || ':' || SEQUENCIAL_PEDIDO_ORIGEM || '>' || SEQUENCIAL_PEDIDO_DESTINO "
                                           "FROM NORVA_VEN.CONTROLE_ETIQUETA ORDER BY NUMERO_CAIXA"));
    }
    // Both orders and all products on each side, as a user keys them.
    void Abre(TF_ExportacaoProdutosExpedidos& t, double origem, double destino)
    {
        t.Show();
        t.nedtPedOrigem->Text(QString::number(origem));
        t.nedtPedOrigemExit(t.nedtPedOrigem);
        t.nedtPedDestino->Text(QString::number(destino));
        t.nedtPedDestinoExit(t.nedtPedDestino);
        t.Edt_ItemOrigemExit(t.Edt_ItemOrigem);
        t.Edt_ItemDestinoExit(t.Edt_ItemDestino);
    }
    // The grid row of a box, as the user finds it.
    static int Linha(TcxGridDBTableView* v, double caixa)
    {
        for (int i = 0; i < v->ViewData.RowCount(); ++i)
            if (v->ViewData.Rows(i)->Values(0) == Variant(caixa)) return i;
        return -1;
    }
    static constexpr const char* kSelecionadas =
        "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?";
    static constexpr const char* kTodas = "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
};

} // namespace

TEST_F(EmbeddedExportacaoProdutos, ItsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    // The master database's forms too: on the stand-in the MASTER link reaches the same tables.
    for (const QString& sql : TF_ExportacaoProdutosExpedidos::SqlLocais())
        problemas << demo.Conexao->Check(sql) << demo.Conexao->Check(TF_ExportacaoProdutosExpedidos::NoMaster(sql));
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The master database's form of a statement: every schema-qualified table, routine and
// sequence gets the link once, and the box rows say where they came from.
TEST(ExportacaoProdutosMaster, TablesRoutinesAndSequencesGetTheLink)
{
    struct Caso { const char* local; const char* remoto; };
    const Caso casos[] = {
        {"SELECT 'LOCAL' TIPO FROM NORVA_VEN.ITEM_PEDIDO_LOTE L, norva_ven.item_pedido i",
         "SELECT 'REMOTO' TIPO FROM NORVA_VEN.ITEM_PEDIDO_LOTE@MASTER L, norva_ven.item_pedido@MASTER i"},
        {"norva_ven.pkg_item_pedido_lote.atualiza_item_pedido(:i);", "norva_ven.pkg_item_pedido_lote.atualiza_item_pedido@MASTER(:i);"},
        {"VALUES (NORVA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :c)", "VALUES (NORVA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL@MASTER, :c)"},
        {"NVL(NORVA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL), 0)", "NVL(NORVA_MAT.COMPOSICAO_VIRTUAL@MASTER(P.CODIGO_MATERIAL), 0)"},
        {"FROM NORVA.CLAUSULA_IN@MASTER WHERE", "FROM NORVA.CLAUSULA_IN@MASTER WHERE"},
        {"WHERE P.CODIGO_PRODUTO = :x", "WHERE P.CODIGO_PRODUTO = :x"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TF_ExportacaoProdutosExpedidos::NoMaster(QString::fromUtf8(c.local)), QString::fromUtf8(c.remoto)) << c.local;
}

// A billed origin is taken only while an NF-e cancellation drives the screen; a billed
// destination never; the two orders must differ.
TEST_F(EmbeddedExportacaoProdutos, EachSideAcceptsOnlyItsOrders)
{
    TF_ExportacaoProdutosExpedidos t(nullptr);
    t.Show();
    t.nedtPedOrigem->Text(QStringLiteral("2000"));
    dialogs.Expect(QStringLiteral("Pedido Inexistente ou já Faturado!"));
    EXPECT_THROW(t.nedtPedOrigemExit(t.nedtPedOrigem), EAbort);
    t.executandoCancelamentoNFe = true;
    t.nedtPedOrigemExit(t.nedtPedOrigem);
    EXPECT_EQ(t.lblPedidoOrigem->Caption(), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(t.link_PedidoOrigem, QStringLiteral("LOCAL"));
    t.nedtPedDestino->Text(QStringLiteral("2000"));
    dialogs.Expect(QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"));
    EXPECT_THROW(t.nedtPedDestinoExit(t.nedtPedDestino), EAbort);
    t.nedtPedOrigem->Text(QStringLiteral("2001"));
    t.nedtPedOrigemExit(t.nedtPedOrigem);
    t.nedtPedDestino->Text(QStringLiteral("2001"));
    dialogs.Expect(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"));
    EXPECT_THROW(t.nedtPedDestinoExit(t.nedtPedDestino), EAbort);
    t.nedtPedDestino->Text(QStringLiteral("2002"));
    t.nedtPedDestinoExit(t.nedtPedDestino);
    // An origin with a composed product moves product by product.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 1"));
    dialogs.Expect(QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"));
    EXPECT_THROW(t.Edt_ItemOrigemExit(t.Edt_ItemOrigem), EAbort);
}

// ">>" moves each box to the item of its product or of the product it is a component
// of; a box whose product the destination lacks stays and is named, and a run that left a
// box behind records none of its boxes in the label control; the items' shipped
// quantities follow. A box moved back between the same two orders loses its record
// instead of gaining one.
TEST_F(EmbeddedExportacaoProdutos, BoxesMoveToTheirItemsAndAreRecordedAndMovedBack)
{
    TF_ExportacaoProdutosExpedidos t(nullptr);
    Abre(t, 2001, 2002);
    ASSERT_EQ(t.Q_Origem->RecordCount(), 3);
    EXPECT_TRUE(t.btnOrigemDestinoTodos->Enabled());
    EXPECT_FALSE(t.btnDestinoOrigemTodos->Enabled()) << "nothing on the destination yet";
    dialogs.Expect(QString::fromUtf8(kTodas), mrYes);
    dialogs.Expect(QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r"
                                  "00010500 - ALCATRA BOVINA RESFRIADA"));
    t.btnOrigemDestinoTodos->Click();
    EXPECT_EQ(ItemDe("901, 902, 903"), (QStringList{"901>3003", "902>3002", "903>3001"}));
    EXPECT_TRUE(Controle().isEmpty()) << "box 7003 stayed, so the run records none of its boxes";
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || ':' || QUANTIDADE_EXPEDIDO FROM NORVA_VEN.ITEM_PEDIDO "
                                          "WHERE SEQUENCIAL_ITEM_PEDIDO IN (3001, 3002, 3003) ORDER BY 1")),
              (QStringList{"3001:1", "3002:1", "3003:1"}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT EXPEDIDO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO IN (3002, 3003)")),
              (QStringList{"1", "1"}));
    EXPECT_EQ(t.Q_Destino->RecordCount(), 2);
    EXPECT_EQ(t.Q_Origem->RecordCount(), 1);
    const QImage foto = t.Widget()->grab().toImage();
    EXPECT_TRUE(SalvaTela(foto, QStringLiteral("exportacao_produtos_expedidos.png")));

    // "<" with box 7002 chosen on the destination: a whole run, so it is recorded.
    TcxGridDBTableView* v = t.cxGridDestinoDBTableView1;
    ASSERT_GE(Linha(v, 7002), 0);
    v->Controller.ClearSelection();
    v->ClickCell(Linha(v, 7002), v->Columns(0));
    dialogs.Expect(QString::fromUtf8(kSelecionadas), mrYes);
    t.btnDestinoOrigem->Click();
    EXPECT_EQ(ItemDe("902"), QStringList{"902>3009"}) << "back to the origin's item of product 2";
    EXPECT_EQ(Controle(), QStringList{"7002:2002>2001"});

    // ">" takes it to the destination again: the same two orders, so its record goes.
    TcxGridDBTableView* o = t.cxGridOrigemDBTableView1;
    ASSERT_GE(Linha(o, 7002), 0);
    o->Controller.ClearSelection();
    o->ClickCell(Linha(o, 7002), o->Columns(0));
    dialogs.Expect(QString::fromUtf8(kSelecionadas), mrYes);
    t.btnOrigemDestino->Click();
    EXPECT_EQ(ItemDe("902"), QStringList{"902>3002"});
    EXPECT_TRUE(Controle().isEmpty());
}

// ">" with several boxes selected moves them all and records only the last one moved: the
// row the leaving side stands on, the last in the order the user selected them.
TEST_F(EmbeddedExportacaoProdutos, SeveralBoxesMovedWithOneArrowRecordOnlyTheLast)
{
    TF_ExportacaoProdutosExpedidos t(nullptr);
    Abre(t, 2001, 2002);
    TcxGridDBTableView* o = t.cxGridOrigemDBTableView1;
    ASSERT_GE(Linha(o, 7002), 0);
    ASSERT_GE(Linha(o, 7001), 0);
    o->Controller.ClearSelection();
    o->ClickCell(Linha(o, 7002), o->Columns(0));
    o->ClickCell(Linha(o, 7001), o->Columns(0), ssCtrl);
    ASSERT_EQ(o->Controller.SelectedRecordCount(), 2);
    dialogs.Expect(QString::fromUtf8(kSelecionadas), mrYes);
    t.btnOrigemDestino->Click();
    EXPECT_EQ(ItemDe("901, 902, 903"), (QStringList{"901>3003", "902>3002", "903>3001"}));
    EXPECT_EQ(Controle(), QStringList{"7001:2001>2002"});
}

// The destination's order look-up offers the orders not billed, a cancelled one among
// them; leaving the edit is what refuses a cancelled destination.
TEST_F(EmbeddedExportacaoProdutos, TheDestinationLookupOffersOrdersNotBilled)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 2002"));
    TF_ExportacaoProdutosExpedidos t(nullptr);
    t.Show();
    QStringList oferecidos;
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
        auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
        if (!pesquisa.Query->Active()) pesquisa.Query->Open();
        for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
            oferecidos << pesquisa.Query->FieldByName(QStringLiteral("Pedido")).AsString();
        return mrCancel;
    });
    t.btnPsqPedDestino->Click();
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("2002"))) << oferecidos.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("2000"))) << "a billed order is not offered";
    t.nedtPedDestino->Text(QStringLiteral("2002"));
    dialogs.Expect(QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"));
    EXPECT_THROW(t.nedtPedDestinoExit(t.nedtPedDestino), EAbort);
}

// A box cannot leave an order billed in the meantime, outside a return and a cancellation.
TEST_F(EmbeddedExportacaoProdutos, ABilledOriginsBoxesAreRefused)
{
    TF_ExportacaoProdutosExpedidos t(nullptr);
    Abre(t, 2001, 2002);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2001"));
    dialogs.Expect(QString::fromUtf8(kTodas), mrYes);
    dialogs.Expect(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
    EXPECT_THROW(t.btnOrigemDestinoTodos->Click(), EAbort);
    EXPECT_EQ(ItemDe("901, 902, 903"), (QStringList{"901>3001", "902>3001", "903>3001"}));
    EXPECT_TRUE(Controle().isEmpty());
}

// A cancellation's undo takes back, without asking, every box of the destination order,
// whatever its origin: also a box the destination had of its own, which then goes to the
// origin's item of its product and is recorded as moved that way.
TEST_F(EmbeddedExportacaoProdutos, TheUndoTakesBackEveryBoxOfTheDestination)
{
    {
        TF_ExportacaoProdutosExpedidos t(nullptr);
        Abre(t, 2001, 2002);
        dialogs.Expect(QString::fromUtf8(kTodas), mrYes);
        dialogs.ExpectContaining(QStringLiteral("Os seguintes produtos não estão cadastrados"));
        t.btnOrigemDestinoTodos->Click();
    }
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, "
                                "QUANTIDADE, PESO) VALUES (904, 3002, 2, 7004, 1, 11)"));
    TF_ExportacaoProdutosExpedidos desfaz(nullptr);
    EXPECT_TRUE(desfaz.DesfazerTransferenciaPedidoOrigemDestino(2001, 2002));
    EXPECT_EQ(ItemDe("901, 902, 903, 904"), (QStringList{"901>3001", "902>3009", "903>3001", "904>3009"}));
    EXPECT_TRUE(demo.Valores(QStringLiteral("SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE T JOIN NORVA_VEN.ITEM_PEDIDO I "
                                            "ON I.SEQUENCIAL_ITEM_PEDIDO = T.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = 2002"))
                    .isEmpty())
        << "the destination holds no box any more";
    EXPECT_EQ(Controle(), (QStringList{"7001:2002>2001", "7002:2002>2001", "7004:2002>2001"}))
        << "the first run left a box behind and recorded nothing; the undo moved every box and records each";
}

// Without composed or similar products, a cancellation's screen moves the whole origin at
// once, and closing it tells whether every box left the origin.
TEST_F(EmbeddedExportacaoProdutos, ACancellationMovesTheWholeOrderAtOnce)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 903"));
    TF_ExportacaoProdutosExpedidos t(nullptr);
    modal.On(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [&](TForm&) {
        EXPECT_TRUE(t.Q_Origem->IsEmpty()) << "every box moved when the screen showed";
        EXPECT_FALSE(t.nedtPedOrigem->Enabled());
        EXPECT_FALSE(t.btnPsqPedOrigem->Enabled());
        return mrOk;
    });
    t.SetarPedidoOrigemDestino(2001, 2002);
    EXPECT_FALSE(t.vSimilarComposicao);
    EXPECT_EQ(ItemDe("901, 902"), (QStringList{"901>3003", "902>3002"}));
    TCloseAction acao = caHide;
    t.FormClose(&t, acao);
    EXPECT_TRUE(t.vFinalizadaTransferencia);
}
