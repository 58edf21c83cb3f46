// The invoices keyed by hand for the billing screen's current load list, on the embedded
// demo database: the header's checks and numbering, an item weighed from its free
// batches (by substitute when the product has none), the balance refusal, a failing
// batch mark rolled back with its item, the removal, and leaving the screen.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "shipping/U_Gera_Nota_Saida_Produto.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class EmbeddedGeraNotaSaida : public ::testing::Test {
protected:
    // The demo list 1001: order 2001 (client 101) shipped 12 of product 10010, sold by the
    // kilo at 62.90; order 2002 (client 102) shipped 6 of 10020 and 2 of 10310. Item 3001 has
    // five free boxes of 10 kg (0.5 kg of packaging each).
    void SetUp() override
    {
        // The items counted below are the ones this screen writes, not the demo's billed invoice's.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_SAIDA_PRODUTO"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET ESPECIE_VOLUME = 'CX', MARCA = 'VALE'"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET FANTASIA = NOME WHERE ID_ENTIDADE IN (101, 102)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = SEQUENCIAL_PEDIDO - 2000 WHERE SEQUENCIAL_ROMANEIO = 1001"));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0, TABELA_PAUTA = 0"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 0, IDENTIFICACAO_AMBIENTE_NFE = 2, "
                                    "CONSULTA_SINTEGRA_MARCHANT = 0, ESPECIE = 'NFE', SERIE = 1"));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
                                    "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO) VALUES (1, 1, 'SE', '020', 5101)"));
        for (int i = 0; i < 5; ++i) Lote(901 + i, 3001, 1, 10);
        f = std::make_unique<TF_Faturamento>(Application);
        f->Show();
        f->cbAptosFaturar->Checked(true);
        f->b_executaClick(nullptr);
        ASSERT_TRUE(f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        g = std::make_unique<TF_Gera_Nota_Saida>(f.get());
        g->Show();
    }
    void Lote(int id, int item, int produto, double peso, int distribuido = 0)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, "
                                    "QUANTIDADE, PESO, PESO_EMBALAGEM, DISTRIBUIDO) VALUES (%1, %2, %3, 1, %4, 0.5, %5)")
                         .arg(id).arg(item).arg(produto).arg(peso).arg(distribuido));
    }
    // The product dialog keys a product and a quantity and saves; false when the save failed.
    void Item(const char* produto, double quantidade, bool* gravou = nullptr)
    {
        modal.On(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [=](TForm& t) {
            auto& d = static_cast<TF_Gera_Nota_Saida_Produto&>(t);
            TQuery& item = g->Q_Item_Saida;
            item.FieldValues(QStringLiteral("CODIGO_PRODUTO"), Variant(QString::fromLatin1(produto)));
            d.DBEdit1Exit(nullptr);
            item.FieldValues(QStringLiteral("QUANTIDADE"), Variant(quantidade));
            try {
                d.B_Grava->Click();
                if (gravou) *gravou = true;
            } catch (const Exception& e) {
                if (gravou) *gravou = false;
                erro = e.Message();
                d.Cancela();
            }
            return mrCancel;
        });
    }
    // "&Gerar Nota" for the keyed client, the dialog left without an item.
    void GeraNota(const char* cliente = "101")
    {
        g->Edit2->Text(QString::fromLatin1(cliente));
        g->Edit2Exit(g->Edit2);
        modal.On(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [](TForm& t) {
            static_cast<TF_Gera_Nota_Saida_Produto&>(t).Cancela();
            return mrCancel;
        });
        g->b_gerar->Click();
    }
    QString Um(const QString& sql)
    {
        const QStringList v = demo.Valores(sql);
        return v.isEmpty() ? QString() : v.first();
    }
    QString Nota(const char* colunas)
    {
        return Um(QStringLiteral("SELECT %1 FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %2")
                      .arg(QLatin1String(colunas)).arg(g->nota_saida, 0, 'f', 0));
    }
    QStringList Lotes()
    {
        return demo.Valores(QStringLiteral("SELECT ID_ITEM_PEDIDO_LOTE || ':' || NVL(DISTRIBUIDO, 0) || ':' || NVL(ID_ITEM_SAIDA_PRODUTO, 0) "
                                           "FROM NORVA_VEN.ITEM_PEDIDO_LOTE ORDER BY ID_ITEM_PEDIDO_LOTE"));
    }
    QString Pendente(const char* codigo)
    {
        return g->Q_Produto.Locate(QStringLiteral("CODIGO_PRODUTO"), Variant(QString::fromLatin1(codigo)))
                   ? TextoCampo(g->Q_Produto, QStringLiteral("QUANTIDADE"))
                   : QStringLiteral("-");
    }
    QString NotasDoRomaneio()
    {
        return Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001"));
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    QString erro; // the failure of the last item saved
    std::unique_ptr<TF_Faturamento> f;
    std::unique_ptr<TF_Gera_Nota_Saida> g;
};

} // namespace

TEST_F(EmbeddedGeraNotaSaida, ItsQueriesPrepareOnTheStandIn)
{
    TF_Gera_Nota_Saida_Produto d(*g);
    QStringList problemas;
    for (TQuery* q : {&g->Q_Pedido, &g->Q_Produto, &g->Q_Item_Saida, &g->Q_Peso_Distribuido, &g->Q_Total, &d.Q_Produto, &d.Q_Pauta})
        problemas << demo.Conexao->Check(q->SQL.Text());
    for (TUpdateKind k : {ukInsert, ukDelete}) problemas << demo.Conexao->Check(g->Upd_Item_Saida.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// On showing: the first order's client as its entity, its category, what is to invoice.
TEST_F(EmbeddedGeraNotaSaida, TheScreenOpensOnTheListsOrdersAndWhatTheyShipped)
{
    EXPECT_EQ(g->Q_Pedido.RecordCount(), 2);
    EXPECT_EQ(g->Edit2->Text(), QStringLiteral("101"));
    EXPECT_EQ(g->lblCliente->Caption(), QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_EQ(g->lblCategoria->Caption(), QStringLiteral("VENDA MERCADO INTERNO"));
    EXPECT_EQ(Pendente("10010"), QStringLiteral("12"));
    EXPECT_EQ(Pendente("10020"), QStringLiteral("6"));
    EXPECT_TRUE(g->b_gerar->Enabled());
    EXPECT_FALSE(g->b_adiciona->Enabled());
    EXPECT_FALSE(g->b_nova_nota->Enabled());
}

// The header, then an item of three boxes: its weight from three free batches (net of
// packaging), its value by weight, its tax from the ICMS group; the batches marked with
// it; the invoice's totals and weights; what is left to invoice. "&Remove" frees them and
// brings the invoice's totals and weights back to zero.
TEST_F(EmbeddedGeraNotaSaida, AnItemIsWeighedFromItsBatchesWhichItMarksAndRemovingItFreesThem)
{
    bool gravou = false;
    Item("10010", 3, &gravou);
    g->Edit2->Text(QStringLiteral("101"));
    g->b_gerar->Click();
    ASSERT_TRUE(gravou);
    EXPECT_EQ(Nota("CODIGO_CLIENTE || ':' || SEQUENCIAL_PEDIDO || ':' || SITUACAO || ':' || ESPECIE_VOLUMES || ':' || SEQUENCIAL_CATEGORIA_PEDIDO"),
              QStringLiteral("101:2001:G:CX:1"));
    const QString item = Um(QStringLiteral("SELECT ID_ITEM_SAIDA_PRODUTO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT QUANTIDADE || ':' || PESO || ':' || TIPO_UNIDADE_MEDIDA || ':' || VALOR_UNITARIO || ':' || "
                                          "CODIGO_SITUACAO_TRIBUTARIA || ':' || CODIGO_NATUREZA_OPERACAO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")),
              QStringList{QStringLiteral("3:28.5:P:62.9:020:5101")});
    EXPECT_EQ(Lotes(), (QStringList{"901:1:" + item, "902:1:" + item, "903:1:" + item, "904:0:0", "905:0:0"}));
    EXPECT_EQ(Nota("VALOR_TOTAL || ':' || TOTAL_PRODUTOS || ':' || PESO_LIQUIDO || ':' || PESO_BRUTO"), QStringLiteral("1792.65:1792.65:28.5:30"));
    EXPECT_EQ(Pendente("10010"), QStringLiteral("9"));
    EXPECT_EQ(NumeroCampo(g->Q_Peso_Distribuido, QStringLiteral("PESO")), 28.5);
    EXPECT_TRUE(g->b_nova_nota->Enabled());
    EXPECT_FALSE(g->b_gerar->Enabled());
    EXPECT_TRUE(SalvaTela(g->Widget()->grab().toImage(), QStringLiteral("gera_nota_saida.png")));

    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    g->b_remove->Click();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")), QStringLiteral("0"));
    EXPECT_EQ(Lotes(), (QStringList{"901:0:0", "902:0:0", "903:0:0", "904:0:0", "905:0:0"}));
    EXPECT_EQ(Nota("VALOR_TOTAL || ':' || PESO_LIQUIDO || ':' || PESO_BRUTO"), QStringLiteral("0:0:0"));
    EXPECT_EQ(Pendente("10010"), QStringLiteral("12"));
}

// The invoice number: NF-e in production takes the database's NF-e number with the
// company's species and series, or, for a category without fiscal value, the category's
// next number; outside production the greatest 'NF' number plus 200, series by the form
// control.
TEST_F(EmbeddedGeraNotaSaida, TheInvoiceIsNumberedByEnvironmentAndCategory)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET ESPECIE = 'NF', SERIE = 'U' WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ESPECIE, SERIE, CODIGO_EMPRESA, SITUACAO) "
                                "VALUES (4999, 41, 'DOC', 'X', 1, 'I')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET ESPECIE = 'DOC', SERIE = 'X' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    struct Caso {
        int nfe, ambiente, semValorFiscal, controlaFormulario;
        const char* esperado;
    };
    const Caso casos[] = {
        {1, 1, 0, 0, "1501:NFE:1"}, // the demo's NF-e numbering is at 1500
        {1, 1, 1, 0, "42:DOC:X"},
        {1, 2, 0, 0, "1700:NF:U"},
        {0, 1, 0, 1, "1700:NF:-"},
    };
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = %1, IDENTIFICACAO_AMBIENTE_NFE = %2").arg(c.nfe).arg(c.ambiente));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = %1").arg(c.semValorFiscal));
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = %1").arg(c.controlaFormulario));
        g->FormShow(nullptr);
        GeraNota();
        EXPECT_EQ(Nota("NOTA_SAIDA || ':' || ESPECIE || ':' || SERIE"), QString::fromLatin1(c.esperado)) << c.esperado;
        EXPECT_EQ(g->lblNumero->Caption(), QString::fromLatin1(c.esperado).section(QLatin1Char(':'), 0, 0));
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001"));
    }
}

// Refusals before anything is written: no client, a client whose latest block record
// blocks (an older block followed by a release does not), and a client without the
// registration query of the order when the company asks for it (a remark of another
// shape is no match and no error).
TEST_F(EmbeddedGeraNotaSaida, TheHeaderIsRefusedForAMissingBlockedOrUncheckedClient)
{
    dialogs.Expect(QStringLiteral("É necessário digitar os parâmetros corretamente! "));
    g->Edit2->Text(QString());
    EXPECT_THROW(g->b_gerar->Click(), EAbort);

    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
                                "VALUES (71, 102, TO_DATE('2026-01-10', 'YYYY-MM-DD'), 'B')"));
    g->Edit2->Text(QStringLiteral("102"));
    dialogs.Expect(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    EXPECT_THROW(g->b_gerar->Click(), EAbort);
    EXPECT_EQ(NotasDoRomaneio(), QStringLiteral("0"));

    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
                                "VALUES (72, 102, TO_DATE('2026-02-10', 'YYYY-MM-DD'), 'D')"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CONSULTA_SINTEGRA_MARCHANT = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ANEXO_CLIENTE (CODIGO_CLIENTE, OBSERVACAO) "
                                "VALUES (102, 'Consulta feita por telefone com o contador do cliente, sem numero')"));
    dialogs.Expect(QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"));
    EXPECT_THROW(g->b_gerar->Click(), EAbort);
    EXPECT_EQ(NotasDoRomaneio(), QStringLiteral("0"));

    // The order's key at column 39 of the remark.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.ANEXO_CLIENTE (CODIGO_CLIENTE, OBSERVACAO) "
                                "VALUES (102, 'Consulta Sintegra realizada - pedido: 00002001')"));
    GeraNota("102");
    EXPECT_EQ(NotasDoRomaneio(), QStringLiteral("1"));
    EXPECT_EQ(Nota("CODIGO_CLIENTE"), QStringLiteral("102"));
}

// The client is keyed as its entity's code; the invoice and the checks take the entity's
// own client, whose code differs.
TEST_F(EmbeddedGeraNotaSaida, TheKeyedEntityIsInvoicedAsItsOwnClient)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 9102 WHERE ID_ENTIDADE = 102"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
                                "VALUES (73, 9102, TO_DATE('2026-01-10', 'YYYY-MM-DD'), 'B')"));
    GeraNota("9102");
    EXPECT_EQ(g->lblCliente->Caption(), QStringLiteral("ACOUGUE PRIMOR EIRELI"));
    EXPECT_EQ(Nota("CODIGO_CLIENTE"), QStringLiteral("102"));
}

// More pieces than the list's balance of the product are refused with the balance; the
// ICMS group must exist; either way neither the item nor any batch mark is written.
TEST_F(EmbeddedGeraNotaSaida, AnItemAboveTheBalanceOrWithoutItsIcmsGroupIsRefused)
{
    dialogs.Expect(QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 120"));
    bool gravou = true;
    Item("10010", 121, &gravou);
    g->b_gerar->Click();
    EXPECT_FALSE(gravou);

    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_GRUPO_ICMS"));
    dialogs.Expect(QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "));
    Item("10010", 2, &gravou);
    g->b_adiciona->Click();
    EXPECT_FALSE(gravou);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")), QStringLiteral("0"));
    EXPECT_EQ(Lotes(), (QStringList{"901:0:0", "902:0:0", "903:0:0", "904:0:0", "905:0:0"}));
    EXPECT_EQ(Nota("VALOR_TOTAL || ':' || PESO_LIQUIDO"), QStringLiteral("0:0"));
}

// A batch mark that fails takes the item and the marks made before it back with it.
TEST_F(EmbeddedGeraNotaSaida, AFailingBatchMarkRollsTheItemBack)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(demo.Caminho(QStringLiteral("demo.sqlite")).toUtf8().constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER lote_travado BEFORE UPDATE ON \"NORVA_VEN.ITEM_PEDIDO_LOTE\" WHEN NEW.ID_ITEM_PEDIDO_LOTE = 903 "
                              "AND NEW.DISTRIBUIDO = 1 BEGIN SELECT RAISE(ABORT, 'ORA-00054: resource busy'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    bool gravou = true;
    Item("10010", 3, &gravou);
    g->b_gerar->Click();
    EXPECT_FALSE(gravou);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")), QStringLiteral("0"));
    EXPECT_EQ(Lotes(), (QStringList{"901:0:0", "902:0:0", "903:0:0", "904:0:0", "905:0:0"}));
}

// A product whose batches are all distributed is weighed from its substitute's free
// batches, and those are the ones marked.
TEST_F(EmbeddedGeraNotaSaida, AProductWithoutFreeBatchesIsWeighedFromItsSubstitute)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.GRUPO_PRODUTO (SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO) VALUES (1, 4)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                "QUANTIDADE_EXPEDIDO, QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (3010, 2002, 4, 2, 2, 2, 40)"));
    Lote(911, 3010, 4, 12.5);
    Lote(912, 3010, 4, 12.5);
    bool gravou = false;
    Item("10010", 2, &gravou);
    g->Edit2->Text(QStringLiteral("101"));
    g->b_gerar->Click();
    ASSERT_TRUE(gravou) << erro.toStdString();
    const QString item = Um(QStringLiteral("SELECT ID_ITEM_SAIDA_PRODUTO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO"));
    EXPECT_EQ(Um(QStringLiteral("SELECT PESO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")), QStringLiteral("24"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_ITEM_PEDIDO_LOTE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = ") + item),
              (QStringList{"911", "912"}));
}

// Leaving: an invoice left without items is removed; with none left the list's billing
// is undone; with fewer invoices than orders the screen stays open.
TEST_F(EmbeddedGeraNotaSaida, LeavingRemovesEmptyInvoicesAndUndoesTheBillingWhenNoneIsLeft)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_ROMANEIO = 1001"));
    GeraNota();
    ASSERT_EQ(NotasDoRomaneio(), QStringLiteral("1"));
    dialogs.Expect(QStringLiteral("Deseja Sair?"), mrNo);
    bool pode = true;
    g->FormCloseQuery(nullptr, pode);
    EXPECT_FALSE(pode);
    EXPECT_EQ(NotasDoRomaneio(), QStringLiteral("1"));

    dialogs.Expect(QStringLiteral("Deseja Sair?"), mrYes);
    g->FormCloseQuery(nullptr, pode);
    EXPECT_TRUE(pode);
    EXPECT_EQ(NotasDoRomaneio(), QStringLiteral("0"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1001")), (QStringList{"A", "A"}));
}

TEST_F(EmbeddedGeraNotaSaida, LeavingWithFewerInvoicesThanOrdersIsRefused)
{
    bool gravou = false;
    Item("10010", 1, &gravou);
    g->Edit2->Text(QStringLiteral("101"));
    g->b_gerar->Click();
    ASSERT_TRUE(gravou);
    // A second invoice for the same client on the same day is asked for first.
    g->b_nova_notaClick(nullptr);
    EXPECT_TRUE(g->b_gerar->Enabled());
    EXPECT_TRUE(g->Edit2->Text().isEmpty());
    g->Edit2->Text(QStringLiteral("101"));
    dialogs.Expect(QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"), mrNo);
    EXPECT_THROW(g->b_gerar->Click(), EAbort);
    dialogs.Expect(QStringLiteral("Deseja Sair?"), mrYes);
    dialogs.Expect(QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "));
    bool pode = true;
    g->FormCloseQuery(nullptr, pode);
    EXPECT_FALSE(pode);
    EXPECT_EQ(NotasDoRomaneio(), QStringLiteral("1"));
}

// In distribution mode the products are pooled over the list's orders, the fiscal list
// price is forced, the clients offered are those of every representative of the list, and
// an item's batches come from any order of the list.
TEST_F(EmbeddedGeraNotaSaida, InDistributionModeTheListsProductsArePooled)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 1001"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                "QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (3011, 2002, 1, 3, 3, 30, 3, 60)"));
    Lote(921, 3011, 1, 11);
    f->b_executaClick(nullptr);
    ASSERT_TRUE(f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
    g->FormShow(nullptr);
    EXPECT_EQ(Pendente("10010"), QStringLiteral("15"));
    EXPECT_TRUE(g->cbPauta->Checked());
    EXPECT_FALSE(g->cbPauta->Enabled());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DISTINCT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{"20"});
    bool gravou = false;
    Item("10010", 6, &gravou);
    g->Edit2->Text(QStringLiteral("102"));
    g->b_gerar->Click();
    ASSERT_TRUE(gravou) << erro.toStdString();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE DISTRIBUIDO = 1")), QStringList{"6"});
    EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_UNITARIO FROM NORVA_VEN.ITEM_SAIDA_PRODUTO")), QStringLiteral("0"));
}

// The client look-up offers the clients of the order's representative, by their entity's
// code; the chosen one is shown with its trade name.
TEST_F(EmbeddedGeraNotaSaida, TheClientLookUpOffersTheRepresentativesClients)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE_REPRESENTANTE SET CODIGO_REPRESENTANTE = 21 WHERE CODIGO_CLIENTE = 103"));
    QStringList oferecidos;
    modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& t) {
        TQuery& q = *static_cast<TF_PesquisaGlobal2&>(t).Query;
        for (q.First(); !q.Eof(); q.Next()) oferecidos << TextoCampo(q, QStringLiteral("Código"));
        EXPECT_TRUE(q.Locate(QStringLiteral("Código"), Variant(102.0)));
        return mrOk;
    });
    g->b_clienteClick(nullptr);
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{"101", "102"}));
    EXPECT_EQ(g->Edit2->Text(), QStringLiteral("102"));
    EXPECT_EQ(g->lblCliente->Caption(), QStringLiteral("ACOUGUE PRIMOR EIRELI"));
}

// The number is shown as soon as it is taken; the header is written after it, on its own:
// a header that cannot be written (here its key's sequence is missing) leaves the number
// on screen, no invoice, and the screen ready for another try.
TEST_F(EmbeddedGeraNotaSaida, TheNumberIsShownBeforeTheHeaderIsWritten)
{
    demo.Executa(QStringLiteral("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_MAT.SQ_NOTA_SAIDA'"));
    const QString antes = NotasDoRomaneio();
    g->Edit2->Text(QStringLiteral("101"));
    g->Edit2Exit(g->Edit2);
    EXPECT_THROW(g->b_gerar->Click(), Exception);
    EXPECT_EQ(g->lblNumero->Caption(), QStringLiteral("200")) << "no NF of the company yet: 0 plus 200";
    EXPECT_EQ(NotasDoRomaneio(), antes);
    EXPECT_TRUE(g->b_gerar->Enabled());
    EXPECT_FALSE(g->b_adiciona->Enabled());
}
