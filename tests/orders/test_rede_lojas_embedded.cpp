// The store-network dialog on the embedded demo database: the network's stores, ticks refused
// for a blocked store and past 50 stores, the confirmation writing every item's row with the
// same store columns, a cleared store's column emptied with its quantities kept, a new store in
// the lowest free column, a later item's row holding only what a confirmation writes, and clearing all.
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

class RedeLojasEmbutida : public DemoEmbutidoTest {
protected:
    TQuery pedido{QStringLiteral("Data_Base")};

    void SetUp() override
    {
        // Client 101 is the head office of stores 801 to 803 (803 blocked on its latest day).
        for (int c : {801, 802, 803})
            demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, CGC_MATRIZ) "
                                        "VALUES (%1, 'LOJA %1', 'BOA COMPRA %1', '336669990%100', '33666999000127')")
                             .arg(c));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                    "VALUES (1, SYSDATE - 5, 'B', 802)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                    "VALUES (2, SYSDATE - 1, 'D', 802)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                    "VALUES (3, TRUNC(SYSDATE), 'D', 803)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                    "VALUES (4, TRUNC(SYSDATE), 'B', 803)"));
        pedido.SQL.Text(QStringLiteral("SELECT * FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
        pedido.Open();
    }
    // Ticks or clears a store as a click on its check box does.
    static void Marca(TF_DigitacaoPedidoDetalhesRedeLojas& d, double loja)
    {
        ASSERT_TRUE(d.Q_RedesLojas->Locate(QStringLiteral("CODIGO_CLIENTE"), Variant(loja)));
        TcxGridDBTableView& v = *d.cxGridRedesLojasDBTV;
        v.ToggleCheck(d.Q_RedesLojas->RecNo() - 1, v.GetColumnByFieldName(QStringLiteral("SELECIONADO")));
    }
    QStringList Linhas()
    {
        return demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || '|' || NVL(CODIGO_CLIENTE_1, 0) || '|' || NVL(CODIGO_CLIENTE_2, 0) || '|' || "
                                           "NVL(CODIGO_CLIENTE_3, 0) || '|' || NVL(QUANTIDADE_1, 0) FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE "
                                           "ORDER BY SEQUENCIAL_ITEM_PEDIDO"));
    }
    static std::string Texto(const QStringList& l) { return l.join(QLatin1Char(' ')).toStdString(); }
    QStringList Lojas(TF_DigitacaoPedidoDetalhesRedeLojas& d)
    {
        QStringList r;
        TQuery& q = *d.Q_RedesLojas;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() + QLatin1Char('|') + q.FieldByName(QStringLiteral("SELECIONADO")).AsString() +
                     QLatin1Char('|') + q.FieldByName(QStringLiteral("DESCRICAO_SIT_CLIENTE")).AsString();
        return r;
    }
};

TEST_F(RedeLojasEmbutida, TheChosenStoresKeepTheirColumnsInEveryItemsRow)
{
    {
        TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, pedido);
        d.Show();   // its show opens the stores
        EXPECT_EQ(d.qtdeAdicionada, 0);
        EXPECT_EQ(Texto(Lojas(d)), "801|0|Desbloqueado 802|0|Desbloqueado 803|0|Bloqueado");
        Marca(d, 802);
        Marca(d, 801);
        EXPECT_EQ(d.qtdeAdicionada, 2);
        // Blocked on its latest day: refused, left clear.
        dialogs.Expect(QString::fromUtf8("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."));
        EXPECT_THROW(Marca(d, 803), EAbort);
        EXPECT_EQ(d.qtdeAdicionada, 2);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("redes_lojas.png")));
        d.Q_RedesLojas->First();   // the blocked store's row no longer the selected one
        EXPECT_EQ(d.cxGridRedesLojasDBTV->CellStyle(1, d.cxGridRedesLojasDBTV->GetColumnByFieldName(QStringLiteral("RAZAO_SOCIAL"))).FontColor, clBlack);
        EXPECT_EQ(d.cxGridRedesLojasDBTV->CellStyle(2, d.cxGridRedesLojasDBTV->GetColumnByFieldName(QStringLiteral("RAZAO_SOCIAL"))).FontColor, clRed);
        d.B_AdicionarClick(d.B_Adicionar);
    }
    // Each new store in its own column, in the list's order.
    EXPECT_EQ(Texto(Linhas()), "3001|801|802|0|0");

    // Quantities typed for store 801; an item added later; 801 cleared and 802 kept; 803
    // unblocked and ticked: it takes the free column 1 in every row, and the later item's
    // new row holds only what this confirmation wrote (802, unchanged, writes nothing).
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET QUANTIDADE_1 = 7"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                "VALUES (3950, 2001, 2, 10)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                "VALUES (5, TRUNC(SYSDATE), 'D', 803)"));
    {
        TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, pedido);
        d.FormShow(&d);
        EXPECT_EQ(d.qtdeAdicionada, 2);
        EXPECT_EQ(Texto(Lojas(d)), "801|1|Desbloqueado 802|1|Desbloqueado 803|0|Desbloqueado");
        Marca(d, 801);
        EXPECT_EQ(d.qtdeAdicionada, 1);
        Marca(d, 803);
        d.B_AdicionarClick(d.B_Adicionar);
    }
    EXPECT_EQ(Texto(Linhas()), "3001|803|802|0|7 3950|803|0|0|0");

    // "Sair" writes nothing; clearing every store deletes the order's rows.
    {
        TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, pedido);
        d.FormShow(&d);
        Marca(d, 802);
        d.B_SairClick(d.B_Sair);
    }
    EXPECT_EQ(Linhas().size(), 2);
    {
        TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, pedido);
        d.FormShow(&d);
        Marca(d, 802);
        Marca(d, 803);
        EXPECT_EQ(d.qtdeAdicionada, 0);
        d.B_AdicionarClick(d.B_Adicionar);
    }
    EXPECT_TRUE(Linhas().isEmpty());
}

TEST_F(RedeLojasEmbutida, AtMostFiftyStoresAndAClearedOneMakesRoom)
{
    for (int c = 900; c < 950; ++c)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC_MATRIZ) VALUES (%1, 'REDE %1', '33666999000127')").arg(c));
    TF_DigitacaoPedidoDetalhesRedeLojas d(nullptr, pedido);
    d.FormShow(&d);
    for (int c = 900; c < 950; ++c) Marca(d, c);
    EXPECT_EQ(d.qtdeAdicionada, 50);
    dialogs.Expect(QString::fromUtf8("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique."));
    EXPECT_THROW(Marca(d, 801), EAbort);
    EXPECT_EQ(TextoCampo(*d.Q_RedesLojas, QStringLiteral("SELECIONADO")), QStringLiteral("0"));
    Marca(d, 949);
    Marca(d, 801);
    EXPECT_EQ(d.qtdeAdicionada, 50);
    d.B_AdicionarClick(d.B_Adicionar);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_CLIENTE_1 || '|' || CODIGO_CLIENTE_49 || '|' || CODIGO_CLIENTE_50 FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE")),
              QStringList{"801|947|948"});   // new stores in the list's order
}

} // namespace
