// The order's lines on the embedded demo database: a line keyed in the product dialog of
// the order opened from the billing screen is priced from the band, posted, shown with its
// totals and weight, changed and deleted; the rules of a post refuse in their order and
// leave nothing half-written; every statement of the dialog and the item handlers prepares.
#include "billing/faturamento/U_Faturamento.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Application.h"
#include "platform/db/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/orders/PedidoDemoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Runs the order detail, its product dialog and the rules of a line's post against the embedded
// database, checking both the datasets and the stored rows. Most tests change rows with
// demo.Executa, open the order through PedidoAberto, fill a line with NovaLinha or the scripted
// dialog, post it and read the result back with Valor. Rows have to be prepared before
// PedidoAberto is built when the opening itself must see them. Dialogs and expected messages are
// registered before the action that raises them.
class ItensPedidoEmbutido : public DemoEmbutidoTest {
protected:
    ModalScript modal;

    void SetUp() override
    {
        // The demo's products belong to the line the order's agent sells; the order's lines wait to ship.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET QUANTIDADE_EMBALAGEM = 1"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
        // The order's total with the lines added in the first test, 7548 + 972 = 8520 and later
        // 7548 + 1215 = 8763, stays below both figures.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET LIMITE_CREDITO = 20000, LIMITE_PEDIDO = 9000 WHERE CODIGO_CLIENTE = 101"));
    }

    // First value of the result as text, or an empty string when the query gives nothing, because
    // QList::value returns a default for a missing index.
    QString Valor(const QString& sql) { return demo.Valores(sql).value(0); }
};

// The demo order 2001 in a browser as the billing screen narrows it, and its detail on it.
struct PedidoAberto {
    // Declared before d, so the browser outlives the detail that is opened on it.
    TF_DigitacaoPedido f{nullptr};
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> d;
    explicit PedidoAberto(TDateTime emissao)
    {
        d = AbreDetalhePedidoDemo(f, emissao);
    }
    // The detail is destroyed first and the global is cleared next; the browser itself goes after
    // this body has run. Another order would leave the detail or the global with a browser that no
    // longer exists.
    ~PedidoAberto()
    {
        d.reset();
        F_DigitacaoPedido = nullptr;
    }
    // The reference belongs to the detail and is valid only while this object lives.
    TQuery& Itens() { return *d->Q_Item_Pedido; }
    // A new line of the demo's ALCATRA (product 4) at a price, as the dialog leaves it.
    void NovaLinha(double quantidade, double preco)
    {
        // Fills the fields directly, without the dialog, and leaves the dataset in insert so that
        // the caller may still change a field before Post. With 10 at 40.5 the line's total is
        // 405.
        TQuery& i = Itens();
        i.Insert();
        i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(QStringLiteral("10500"));
        i.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(4);
        i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("P"));
        i.FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString(QStringLiteral("B"));
        i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(quantidade);
        i.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(preco);
        i.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(quantidade * preco);
    }
};

// Almost all of the test runs inside nested handlers: the click on btnEditarPedido at the end
// opens the detail, whose handler clicks add, change and delete, and the first two open the
// product dialog with a handler of their own.
TEST_F(ItensPedidoEmbutido, ALineIsAddedPricedFromTheBandPostedShownChangedAndDeletedInTheOrderOfTheBillingScreen)
{
    // The order's table fixes its prices: a new line takes the band's.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (1, 'PRECO FIXO', 0)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1"));
    TF_Faturamento fat(Application);
    fat.Show();
    fat.edtPedidoExpedicao->Text(QStringLiteral("2001"));
    fat.btnLocalizaPedidos->Click();
    // The edit button works from the order found here, so the test stops if the search brought no
    // lines.
    ASSERT_FALSE(fat.Q_Item_Pedido.IsEmpty());
    // Counts the stored rows anew at each call, so it shows what was written and not what the
    // dataset holds.
    const auto linhaNova = [&]() { return Valor(QStringLiteral("SELECT COUNT(1) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")); };
    ASSERT_EQ(linhaNova(), QStringLiteral("1"));

    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& tela) -> TModalResult {
        // The cast relies on the class name the handler was registered under.
        auto& d = static_cast<TF_DigitacaoPedidoDetalhe&>(tela);
        // Add: the product's exit prices it from the band (its promotion), the quantity totals it.
        modal.On(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& t) -> TModalResult {
            auto& dp = static_cast<TF_DigitacaoPedidoDetalheProduto&>(t);
            TQuery& i = *dp.MainTable;
            // The dialog works on the detail's dataset, which the add button has already put in
            // insert.
            EXPECT_EQ(i.State(), dsInsert);
            EXPECT_EQ(i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("U"));
            i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(QStringLiteral("10500"));
            // The code was written to the field without moving the focus, so the exit handler is
            // called by hand. It is the step that brings the name and the price.
            dp.Codigo_ProdutoExit(dp.Codigo_Produto);
            EXPECT_EQ(i.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("ALCATRA BOVINA RESFRIADA"));
            EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), 40.5);
            EXPECT_EQ(dp.lb_descricao_preco->Caption(), QStringLiteral("(*Preço Promocional*) - Valor Tabela: 39,0000"));
            // Changed from the initial "U" before the quantity is typed, so that the total and the
            // average are worked out for a weight line.
            i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("P"));
            dp.DBEdit2Enter(dp.DBEdit2);
            // Written between the enter and exit handlers, as when a user types in the field. The
            // exit works out the total, 24 x 40.5 = 972.
            i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(24);
            dp.DBEdit2Exit(dp.DBEdit2);
            EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 972);
            EXPECT_EQ(dp.lbMedia->Caption(), QStringLiteral("24")) << "a kilogram product of 1 kg: 24 units";
            dp.Widget()->resize(780, 470);
            EXPECT_TRUE(SalvaTela(dp.Widget()->grab().toImage(), QStringLiteral("digitacao_pedido_detalhe_produto.png")));
            dp.B_Grava->Click();
            return mrOk;
        });
        d.B_Adiciona->Click();
        EXPECT_EQ(linhaNova(), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(d.Q_PercentualAgente->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat(), 401)
            << "read for the code the representative field holds, the agent's entity code";
        TQuery& itens = *d.Q_Item_Pedido;
        EXPECT_EQ(itens.RecordCount(), 2);
        // The new line is expected at the end of the list, so the checks below read the last row.
        itens.Last();
        EXPECT_EQ(itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), QStringLiteral("10500"));
        // The list shows "KG" for a line that is stored as 'P'; the query on the table further
        // down reads the letter.
        EXPECT_EQ(itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("KG"));
        EXPECT_DOUBLE_EQ(itens.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 972);
        EXPECT_DOUBLE_EQ(itens.FieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).AsFloat(), 7548 + 972);
        EXPECT_DOUBLE_EQ(d.Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 120 + 24);
        // Joins three columns into one text so that a single comparison covers them. NVL turns a
        // missing price table into 0, hence the last part of "P/1/0".
        EXPECT_EQ(Valor(QStringLiteral("SELECT TIPO_UNIDADE_MEDIDA || '/' || EXPEDIDO || '/' || "
                                       "NVL(SEQUENCIAL_TABELA_PRECO, 0) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 4 "
                                       "AND SEQUENCIAL_PEDIDO = 2001")),
                  QStringLiteral("P/1/0"))
            << "stored as 'P', shipped by hand, on the order's table";
        EXPECT_FALSE(d.DBEdit4->Enabled()) << "an order with lines keeps its client";
        // The items tab on its own: the offscreen screen is too small for header and tabs.
        d.PageControl1->ActivePage(d.Tab_Produto);
        d.Widget()->resize(1180, 520);
        // Hidden just for the picture and shown again afterwards, because the same form is used
        // for the change and the deletion.
        d.pnlCabecalho->Visible(false);
        // The label shows the weight with three decimals: 120 + 24 = 144.
        EXPECT_EQ(d.Find<TLabel>(QStringLiteral("lbPesoBruto"))->Caption(), QStringLiteral("144,000"));
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("digitacao_pedido_itens.png")));
        d.pnlCabecalho->Visible(true);

        // Change: a larger quantity of the same line.
        modal.On(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& t) -> TModalResult {
            auto& dp = static_cast<TF_DigitacaoPedidoDetalheProduto&>(t);
            TQuery& i = *dp.MainTable;
            EXPECT_EQ(i.State(), dsEdit);
            EXPECT_EQ(i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("P")) << "the dialog keys the letter";
            // The dialog holds the quantity the line had when it was opened, before anything is
            // typed.
            EXPECT_DOUBLE_EQ(dp.Quantidade, 24);
            dp.DBEdit2Enter(dp.DBEdit2);
            i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(30);
            dp.DBEdit2Exit(dp.DBEdit2);
            dp.B_Grava->Click();
            return mrOk;
        });
        // Opens the current line, which is the one added above.
        d.B_Altera->Click();
        // The price is read together with the quantity to show that changing one leaves the other
        // at the band's 40.5.
        EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE || '/' || VALOR_UNITARIO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 4 "
                                       "AND SEQUENCIAL_PEDIDO = 2001")),
                  QStringLiteral("30/40.5"));
        EXPECT_DOUBLE_EQ(d.Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 120 + 30);

        // Delete, confirmed.
        d.Q_Item_Pedido->Last();
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        d.B_Exclui->Click();
        EXPECT_EQ(linhaNova(), QStringLiteral("1"));
        // The weight falls back to that of the first line alone, so it was read again after the
        // deletion.
        EXPECT_DOUBLE_EQ(d.Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 120);
        return mrOk;
    });
    // Everything scripted above happens during this click; it returns when the detail's handler
    // does.
    fat.btnEditarPedido->Click();
    EXPECT_EQ(modal.Shown().count(QStringLiteral("TF_DigitacaoPedidoDetalheProduto")), 2) << "a deletion asks, it opens no dialog";
}

TEST_F(ItensPedidoEmbutido, APostRefusesInTheOrderOfItsRulesAndAppliesNothing)
{
    // prepara receives the opened order, since some limits are fields of the detail and others are
    // rows of the database.
    struct Caso {
        const char* nome;
        std::function<void(PedidoAberto&)> prepara;
        double quantidade;
        const char* mensagem;
    };
    // Used by the last case. The loop sets both columns back to NULL at its end.
    const QString pais = QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = 5860, TOTAL_ITENS_NOTA = 1");
    // The order of the rules shows through cases that break two at once and expect the message of
    // the earlier one. With limite_itens_pedido at 1 and a quantity of 0, the item limit must
    // speak first.
    const Caso casos[] = {
        {"item limit before a zero quantity", [&](PedidoAberto& p) { p.d->limite_itens_pedido = 1; }, 0,
         "Quantidade de itens maior que a quantidade permitida."},
        {"zero quantity before the agent's line",
         [&](PedidoAberto&) { demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.LINHA_REPRESENTANTE")); }, 0,
         "Valor inválido para o campo quantidade.\rValor informado: 0"},
        {"the agent's line before the net weight",
         [&](PedidoAberto&) {
             demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.LINHA_REPRESENTANTE"));
             demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE SEQUENCIAL_PRODUTO = 4"));
         },
         10, "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do cadastro do agente."},
        {"no net weight",
         [&](PedidoAberto&) { demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE SEQUENCIAL_PRODUTO = 4")); }, 10,
         "Produto sem Peso Líquido Cadastrado!"},
        {"no net weight passes for a service",
         [&](PedidoAberto&) {
             // The service gets past the weight rule, which would otherwise answer; the billed
             // order set up below then stops the post, so its message proves that the weight rule
             // let the line through.
             demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_LIQUIDO = 0 WHERE SEQUENCIAL_PRODUTO = 4"));
             demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET TIPO_MATERIAL = 'S' WHERE CODIGO_MATERIAL = 4"));
             demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2001"));
         },
         10, "Alteração não permitida! O Pedido já foi faturado!"},
        {"more lines than an invoice takes", [&](PedidoAberto& p) {
             demo.Executa(pais);
             // The detail is already open when prepara runs, so its own fields are set as well as
             // the configuration row. With a limit of 1 and one line stored, the new line is one
             // too many.
             p.d->v_codigo_pais_empresa = 5860.0;
             p.d->v_total_itens_nota = 1;
         },
         10, "Este pedido excedeu o total de 1 itens! Por favor, gere um novo pedido! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh browser and detail for each case, destroyed before the next one opens, so that
        // limits set on the detail do not carry over.
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        c.prepara(p);
        // Taken before the new line is started, so that it is the total the order must still show
        // after the refusal.
        const double totalAntes = p.f.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        p.NovaLinha(c.quantidade, 40.5);
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        // The refusal is told by the dialog expected above; EAbort then stops the post.
        EXPECT_THROW(p.Itens().Post(), EAbort);
        dialogs.VerifyAllUsed();
        // The line stays in the dialog as typed; nothing reached the database; the order's total is as it was.
        EXPECT_EQ(p.Itens().State(), dsInsert);
        EXPECT_DOUBLE_EQ(p.Itens().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), c.quantidade);
        EXPECT_DOUBLE_EQ(p.f.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), totalAntes);
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(1) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("1"));
        // Drops the unposted line before the forms are destroyed at the end of the round.
        p.Itens().Cancel();
        // The database back as the fixture left it for the next case.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.LINHA_REPRESENTANTE"));
        // Follows a delete of the whole table, so there is exactly one row whether or not the case
        // removed it.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE, DESCONTO) VALUES (1, 20, 0)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET PESO_LIQUIDO = 1 WHERE SEQUENCIAL_PRODUTO = 4"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.MATERIAL SET TIPO_MATERIAL = NULL WHERE CODIGO_MATERIAL = 4"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 2001"));
        // A case that changes some other row or column has to be undone in this block too, or the
        // next case would start from it.
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = NULL, TOTAL_ITENS_NOTA = NULL"));
    }
}

TEST_F(ItensPedidoEmbutido, AGroupedOrderRefusesAChangedQuantityButNotAChangedObservation)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_PEDIDO_PLATAFORMA = '1'"));
    // Here order 2001 is the one the distribution row names directly, that is, the order made by
    // the grouping.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 2001)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    // Opened after the rows are in place, so the line is read with them.
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    TQuery& i = p.Itens();
    ASSERT_EQ(i.RecordCount(), 1);
    i.Edit();
    i.FieldByName(QStringLiteral("OBSERVACAO")).AsString(QStringLiteral("ENTREGAR CEDO"));
    // The observation passes although the order is grouped, which shows that the rule looks at the
    // quantity and not at every change.
    i.Post();
    EXPECT_EQ(Valor(QStringLiteral("SELECT OBSERVACAO || '/' || TIPO_UNIDADE_MEDIDA FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")),
              QStringLiteral("ENTREGAR CEDO/P"))
        << "a line read as \"KG\" is written back as 'P'";
    i.Edit();
    // The stored quantity is 120, so 100 is a real change.
    i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(100);
    dialogs.Expect(QStringLiteral("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
                                  "Agrupamento para efetuar a alteração!"));
    EXPECT_THROW(i.Post(), EAbort);
    // Read from the table, where the refused 100 must not appear; the dataset itself still holds
    // it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")), QStringLiteral("120"));
}

// A platform order whose grouping is not undone (no invoice yet, or one that is not
// cancelled) refuses a changed quantity; a cancelled invoice lets it through.
TEST_F(ItensPedidoEmbutido, AGroupedPlatformOrderRefusesAChangedQuantityUntilItsGroupingsInvoiceIsCancelled)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_PEDIDO_PLATAFORMA = '1'"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    // The grouping produced order 9600, and order 2001 is one of the orders that went into it. The
    // invoice below hangs on 9600, not on 2001.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (9600, 9600)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (9600, 2001)"));
    const struct {
        const char* nome;
        const char* nota;   // the grouping's invoice situation, "" for none
        bool recusa;
    } casos[] = {{"not invoiced yet", "", true}, {"invoiced", "N", true}, {"invoice cancelled", "C", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removed at each round so that there is at most one invoice, and none at all for the case
        // with an empty situation.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9600"));
        if (*c.nota)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (9600, 9600, '%1')")
                             .arg(QString::fromLatin1(c.nota)));
        // The case that lets the change through stores 100, so the quantity is put back to 120 and
        // the cases do not depend on their order.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 120 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        TQuery& i = p.Itens();
        ASSERT_EQ(i.RecordCount(), 1);
        i.Edit();
        i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(100);
        if (c.recusa) {
            dialogs.Expect(QStringLiteral("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"));
            EXPECT_THROW(i.Post(), EAbort);
            // Leaves the edit so that the refused line is not still pending when the forms close.
            i.Cancel();
        } else {
            EXPECT_NO_THROW(i.Post());
        }
        // Checks the stored quantity on both paths: a refusal keeps 120 and an accepted change
        // leaves 100.
        EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")),
                  c.recusa ? QStringLiteral("120") : QStringLiteral("100"));
    }
}

TEST_F(ItensPedidoEmbutido, TheShippedFlagFollowsTheShippingModeAndAUnitLineIsStoredAsU)
{
    struct Caso {
        const char* modo;
        const char* tipo;
        const char* armazenado;   // TIPO_UNIDADE_MEDIDA/EXPEDIDO as stored
    };
    // All four pairs of mode and unit. The mode alone decides the flag, "B" giving 1 and "L"
    // giving 0, and the unit letter is stored as typed.
    const Caso casos[] = {{"B", "P", "P/1"}, {"L", "P", "P/0"}, {"L", "U", "U/0"}, {"B", "U", "U/1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.tipo);
        // Removes the line posted by the case before; with two such lines the query below could
        // read the wrong one.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 4 AND SEQUENCIAL_PEDIDO = 2001"));
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        p.NovaLinha(10, 40.5);
        // NovaLinha fills in "B" and "P", so the case's own values replace them before the post.
        p.Itens().FieldByName(QStringLiteral("MODO_EMBARQUE")).AsString(QString::fromLatin1(c.modo));
        p.Itens().FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QString::fromLatin1(c.tipo));
        p.Itens().Post();
        EXPECT_EQ(Valor(QStringLiteral("SELECT TIPO_UNIDADE_MEDIDA || '/' || EXPEDIDO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 4 "
                                       "AND SEQUENCIAL_PEDIDO = 2001")),
                  QString::fromLatin1(c.armazenado));
    }
}

TEST_F(ItensPedidoEmbutido, ANetworkOrdersNewLineGetsADistributionRowWithTheStoresOfTheOrdersFirstRow)
{
    // Gives the number of distribution rows, the first store and the fiftieth store as one text.
    // Missing stores count as 0, so a single row without stores reads "1/0/0".
    const auto distribuicao = [&](const QString& condicao) {
        return Valor(QStringLiteral("SELECT COUNT(1) || '/' || NVL(MAX(D.CODIGO_CLIENTE_1), 0) || '/' || NVL(MAX(D.CODIGO_CLIENTE_50), 0) "
                                    "FROM NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D, NORVA_VEN.ITEM_PEDIDO I "
                                    "WHERE I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 2001 AND ") +
                     condicao);
    };
    // Set before either order is opened; both halves of the test work on a network order.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = 2001"));
    {
        // An order with no distribution row yet: the new line's row has no stores.
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        p.NovaLinha(10, 40.5);
        p.Itens().Post();
        EXPECT_EQ(distribuicao(QStringLiteral("I.SEQUENCIAL_PRODUTO = 4")), QStringLiteral("1/0/0"));
    }
    // The line posted in the first half goes away, leaving the order with its original line.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 4 AND SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_1 = 101, CODIGO_CLIENTE_50 = 150"));
    // The fixed key 900 works because the delete above leaves the order with a single line, so the
    // SELECT yields one row.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, "
                                "CODIGO_CLIENTE_1, CODIGO_CLIENTE_50) SELECT 900, SEQUENCIAL_ITEM_PEDIDO, 101, 150 FROM NORVA_VEN.ITEM_PEDIDO "
                                "WHERE SEQUENCIAL_PEDIDO = 2001"));
    {
        // The stores the order's lines are distributed to come with the new line.
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        p.NovaLinha(10, 40.5);
        p.Itens().Post();
        // Both the first and the last store column are compared, so a copy that stopped partway
        // would show.
        EXPECT_EQ(distribuicao(QStringLiteral("I.SEQUENCIAL_PRODUTO = 4")), QStringLiteral("1/101/150"));
        // A changed line keeps its one row.
        p.Itens().Edit();
        p.Itens().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(12);
        p.Itens().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(12 * 40.5);
        p.Itens().Post();
        // The count at the start of the text is what matters here: a second row for the changed
        // line would read "2/101/150".
        EXPECT_EQ(distribuicao(QStringLiteral("I.SEQUENCIAL_PRODUTO = 4")), QStringLiteral("1/101/150"));
    }
}

TEST_F(ItensPedidoEmbutido, PriceFloorsOfThePriceTableCompanyAndTheBandItemFields)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET UTILIZA_TABELA_PRECO = 1"));
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    // One cent below the table's floor of 39, so the post is refused.
    p.NovaLinha(10, 38.99);
    dialogs.Expect(QStringLiteral("Valor unitário não pode ser menor que 39,0000 !"));
    EXPECT_THROW(p.Itens().Post(), EAbort);
    // The refused line is still in insert, so correcting its price and posting again is enough.
    // The value 39.00009 tells truncation from rounding: cut at four places it is 39, rounded it
    // would be 39.0001.
    p.Itens().FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(39.00009);
    p.Itens().FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(390);
    p.Itens().Post();
    // The price is followed by the two values the post took from the band, so one comparison
    // covers all three.
    EXPECT_EQ(Valor(QStringLiteral("SELECT VALOR_UNITARIO || '/' || VALOR_UNITARIO_MINIMO || '/' || VALOR_UNITARIO_TABELA FROM NORVA_VEN.ITEM_PEDIDO "
                                   "WHERE SEQUENCIAL_PRODUTO = 4 AND SEQUENCIAL_PEDIDO = 2001")),
              QStringLiteral("39/39/41"))
        << "the unit price truncated to four places; the band's minimum and minimum table price";
    // Above the band's maximum the order's category decides; the demo's needs no approval.
    p.NovaLinha(10, 48.5);
    // Only the start of the message is matched, so the test does not fix the maximum itself.
    dialogs.ExpectContaining(QStringLiteral("O valor máximo permitido é de "));
    EXPECT_THROW(p.Itens().Post(), EAbort);
    p.Itens().Cancel();
}

TEST_F(ItensPedidoEmbutido, GravaTwiceSavesTheLineOnceAndEnterOnAnEmptyProductLeavesWithoutALine)
{
    // The order's table fixes its prices: the new line takes the band's.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (1, 'PRECO FIXO', 0)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.TABELA_PRECO SET ID_TIPO_TABELA = 1 WHERE SEQUENCIAL_TABELA_PRECO = 1"));
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    // Counts the stored lines; the record count of the list is checked separately, so a line kept
    // in one place only would show.
    const auto linhas = [&]() { return Valor(QStringLiteral("SELECT COUNT(1) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")); };
    ASSERT_EQ(linhas(), QStringLiteral("1"));
    bool segundoIgnorado = false;
    // Each post of the line runs the order's rule set: count them.
    int postagens = 0;
    // Keeps a copy of the rules that were installed, so that the counting handler can still run
    // them. Without that call the post would skip the order's checks.
    const auto regras = p.Itens().BeforePost;
    p.Itens().BeforePost = [&](TDataSet* ds) {
        ++postagens;
        regras(ds);
    };
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& t) -> TModalResult {
        auto& dp = static_cast<TF_DigitacaoPedidoDetalheProduto&>(t);
        TQuery& i = *dp.MainTable;
        i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(QStringLiteral("10500"));
        dp.Codigo_ProdutoExit(dp.Codigo_Produto);
        i.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(QStringLiteral("P"));
        dp.DBEdit2Enter(dp.DBEdit2);
        i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(24);
        dp.DBEdit2Exit(dp.DBEdit2);
        dp.B_Grava->Click();
        // The flag is already up after the first press, while the dialog's handler is still
        // running.
        EXPECT_TRUE(dp.Gravou);
        // A second press (a double click) before the dialog is gone does nothing at all.
        dp.B_Grava->Click();
        // Counts posts and not rows, so a second press that merely posted the same line again
        // would also be caught.
        EXPECT_EQ(postagens, 1);
        // Set at the end of the handler, so the check after the click shows that the dialog was
        // opened and the script ran through.
        segundoIgnorado = true;
        return mrOk;
    });
    p.d->B_Adiciona->Click();
    EXPECT_TRUE(segundoIgnorado);
    EXPECT_EQ(linhas(), QStringLiteral("2"));
    EXPECT_EQ(p.Itens().RecordCount(), 2);

    // Enter in the empty product field of a new line leaves the dialog; the line is dropped.
    TModalResult saida = mrNone;
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& t) -> TModalResult {
        auto& dp = static_cast<TF_DigitacaoPedidoDetalheProduto&>(t);
        EXPECT_EQ(dp.MainTable->State(), dsInsert);
        // A named variable, not a literal, because the key handler takes the key code by
        // reference. 13 is the code of Enter.
        Word enter = 13;
        dp.Codigo_ProdutoKeyDown(dp.Codigo_Produto, enter, 0);
        EXPECT_FALSE(dp.KeyPreview());
        saida = t.ModalResult();
        // Passes on the result the dialog set for itself, so the detail reacts as it would to the
        // real closing.
        return saida;
    });
    p.d->B_Adiciona->Click();
    EXPECT_NE(saida, mrNone) << "Sair closed the dialog";
    // The insert begun by the add button must be over, otherwise an empty line would still be
    // pending in the list.
    EXPECT_NE(p.Itens().State(), dsInsert);
    EXPECT_EQ(p.Itens().RecordCount(), 2);
    EXPECT_EQ(linhas(), QStringLiteral("2"));
    dialogs.VerifyAllUsed();
}

// The agent and the client of an order with lines are locked after "Adicionar" also when
// the line's dialog fails; the failure still reaches the user.
TEST_F(ItensPedidoEmbutido, AFailedLineDialogStillLocksTheAgentAndTheClientOfAnOrderWithLines)
{
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    // The lock concerns an order that has lines, so an empty list would make the checks below
    // meaningless.
    ASSERT_FALSE(p.Itens().IsEmpty());
    TF_DigitacaoPedidoDetalhe& d = *p.d;
    // Enabled by hand first, so that finding them disabled afterwards is the work of the click.
    for (TControl* c : std::initializer_list<TControl*>{d.DBEdit1, d.DBEdit4, d.B_Cliente, d.b_representante}) c->Enabled(true);
    // Raised beforehand for the same reason: the false checked at the end must have been written
    // during the failed call.
    d.realiza_consulta = true;
    // The handler throws in place of showing the dialog, which is how a failure inside it looks to
    // the add button.
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [](TForm&) -> TModalResult { throw Exception(QStringLiteral("falha do diálogo")); });
    // Expects the exception to come out of the click, so the locking must not swallow it.
    EXPECT_THROW(d.B_Adiciona->Click(), Exception);
    for (TControl* c : std::initializer_list<TControl*>{d.DBEdit1, d.DBEdit4, d.B_Cliente, d.b_representante})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    EXPECT_FALSE(d.realiza_consulta);
    EXPECT_EQ(p.Itens().RecordCount(), 1) << "the list is read again";
}

TEST_F(ItensPedidoEmbutido, LeavingAnOpenOrderThatIsOnALoadListClosesIt)
{
    struct Caso {
        const char* nome;
        const char* romaneio;   // the stored order's load list
        const char* legenda;    // the close button's caption
        bool boletim;           // a re-billing panel is shown
        bool fecha;
    };
    // One case meets all the conditions and the other three each break one of them: no load list,
    // a button that offers to reopen, or the re-billing panel in view.
    const Caso casos[] = {
        {"open, on a load list", "77", "&Fechar", false, true},
        {"on no load list", "NULL", "&Fechar", false, false},
        {"already closed", "77", "&Reabrir", false, false},
        {"re-billing", "77", "&Fechar", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The value goes in without quotes, so "NULL" becomes a real NULL and "77" a number.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = %1 WHERE SEQUENCIAL_PEDIDO = 2001").arg(QLatin1String(c.romaneio)));
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        int fechamentos = 0;
        // Replaces the button's handler with a counter, so the test sees the press without the
        // closing being carried out.
        p.d->B_FecharPedido->OnClick = [&](TObject*) { ++fechamentos; };
        p.d->B_FecharPedido->Caption(QString::fromLatin1(c.legenda));
        p.d->gbAdicionaItensBO->Visible(c.boletim);
        // Leaves any edit the opening may have begun, so that dsEdit afterwards comes from the
        // call under test.
        p.d->MainTable->Cancel();
        p.d->ValidaFecharAutomatico();
        EXPECT_EQ(fechamentos, c.fecha ? 1 : 0);
        // Compares two truths: the order must be in edit exactly in the case that closes it.
        EXPECT_EQ(p.d->MainTable->State() == dsEdit, c.fecha) << "the order is put in edit for its closing";
    }
}

TEST_F(ItensPedidoEmbutido, EveryStatementOfTheDialogAndTheItemHandlersPreparesOnTheStandIn)
{
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    // Built on the detail but not shown; it is needed just for the queries it holds.
    TF_DigitacaoPedidoDetalheProduto dialogo(p.d.get());
    TEmbeddedConnection& conn = *demo.Conexao;
    // Gathers the complaints of all statements, each under its query's name, so that one run lists
    // every failure and not just the first.
    QStringList problemas;
    TF_DigitacaoPedidoDetalhe& d = *p.d;
    for (TQuery* q : {d.Q_Item_Pedido.get(), d.Q_Peso.get(), d.Q_PPL_TABELA_PRECO.get(), d.Q_CALCULA_FATOR.get(), d.Q_TipoComissao.get(),
                      d.Q_PercentualAgente.get(), d.Q_VerificaExpedicao.get(), d.Q_Valor.get(), d.Q_LogoAnaliseCredito.get(), dialogo.Q_Estoque_venda.get(), dialogo.Q_Disponibilidade.get(),
                      dialogo.Q_Verifica.get(), dialogo.Q_Linha.get(), dialogo.Q_Comissao.get(), dialogo.Q_Parametro_Funcionario.get(),
                      dialogo.Q_CodigoProdutoClienteAnterior.get(), dialogo.Q_CriterioExpedicao.get(), dialogo.Q_ReservaCaixa.get(),
                      dialogo.Q_ReservaPallet.get(), dialogo.Q_Reserva.get(), dialogo.Q_ItemPedidoExportacao.get(), d.Q_UpdateItemPedido.get()})
        for (const QString& pr : conn.Check(q->SQL.Text())) problemas << q->Name() + QStringLiteral(": ") + pr;
    // The three statements that write a line are kept apart from the queries, so they are checked
    // in a loop of their own.
    for (TSQLStrings* s : {&d.UpdQ_Item_Pedido->InsertSQL, &d.UpdQ_Item_Pedido->ModifySQL, &d.UpdQ_Item_Pedido->DeleteSQL})
        for (const QString& pr : conn.Check(s->Text())) problemas << QStringLiteral("UpdQ_Item_Pedido: ") + pr;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The order's grand total leaves out only the lines labelled cancelled; a line whose
// cancelled flag is set but carries no such label still counts.
// "Nº Itens" is the table's factor of the line's own quantity in units: a weight line's
// quantity over its average weight, not rounded, and a unit line without a quantity 0;
// the line's count (QUANTIDADE_ITEM) keeps its rounding and its floor of one.
TEST_F(ItensPedidoEmbutido, TheUnitsSoldFactorTakesTheLinesUnroundedQuantity)
{
    // The lowest key picks one line of the order without fixing its number in the test.
    const QString primeiro = Valor(QStringLiteral("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    struct Caso {
        const char* tipo;
        const char* quantidade;
        double media;
        double contagem, fator;
    };
    // 25 over 10 is 2.5, so the factor is 2.5 and the count rounds to 3. 4 over 10 is 0.4, which
    // would round to 0 but counts as 1. Without a quantity the factor is 0 and the count still 1.
    for (const Caso& c : {Caso{"P", "25", 10, 3, 2.5}, Caso{"P", "4", 10, 1, 0.4}, Caso{"U", "NULL", 10, 1, 0}}) {
        // Each arg call fills the lowest numbered mark that is left, so the values go in as
        // quantity, average, key and type, although %4 stands first in the text. The quantity is
        // unquoted so that NULL works.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = '%4', EXPEDIDO = 0, QUANTIDADE = %1, "
                                    "PESO_MEDIO_ESTOQUE = %2 WHERE SEQUENCIAL_ITEM_PEDIDO = %3")
                         .arg(QLatin1String(c.quantidade)).arg(c.media).arg(primeiro).arg(QLatin1String(c.tipo)));
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        TQuery& i = p.Itens();
        // The list may hold other lines, so the changed one is looked up by its key.
        ASSERT_TRUE(i.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(primeiro.toDouble())));
        EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("QUANTIDADE_ITEM")).AsFloat(), c.contagem) << c.tipo << c.quantidade;
        EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("QUANTIDADE_ITEM_FATOR")).AsFloat(), c.fator) << c.tipo << c.quantidade;
    }
}

// The line's dollar total is its dollar price less the surcharge per unit; a line whose
// surcharge was never given has no dollar total.
TEST_F(ItensPedidoEmbutido, TheDollarTotalIsTheDollarPriceLessTheSurchargeTimesTheQuantity)
{
    const QString primeiro = Valor(QStringLiteral("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    struct Caso {
        const char* acrescimo;
        bool nulo;
        double total;
    };
    // A surcharge of 2 gives 100 - 2 x 10 = 80, and 0 gives 100: it is the surcharge that is
    // multiplied by the quantity, not the price. A NULL surcharge makes the total NULL.
    for (const Caso& c : {Caso{"2", false, 100 - 2 * 10}, Caso{"0", false, 100}, Caso{"NULL", true, 0}}) {
        SCOPED_TRACE(c.acrescimo);
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO_US = 100, QUANTIDADE = 10, ACRESCIMO_FINANCEIRO = %1 "
                                    "WHERE SEQUENCIAL_ITEM_PEDIDO = %2")
                         .arg(QString::fromLatin1(c.acrescimo), primeiro));
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        TQuery& i = p.Itens();
        ASSERT_TRUE(i.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(primeiro.toDouble())));
        // The null state is checked apart from the amount, so a missing total cannot pass for a
        // zero one.
        EXPECT_EQ(i.FieldByName(QStringLiteral("VALOR_TOTAL_US")).IsNull(), c.nulo);
        if (!c.nulo) EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("VALOR_TOTAL_US")).AsFloat(), c.total);
    }
}

TEST_F(ItensPedidoEmbutido, TheGrandTotalLeavesOutOnlyTheLinesLabelledCancelled)
{
    // Summed before any line is changed, so it holds the full total that both cases are measured
    // against.
    const double todos = Valor(QStringLiteral("SELECT SUM(VALOR_TOTAL) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")).toDouble();
    const QString primeiro = Valor(QStringLiteral("SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    const double doPrimeiro = Valor(QStringLiteral("SELECT VALOR_TOTAL FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = %1").arg(primeiro)).toDouble();
    // With a first line worth nothing both cases would expect the same total and prove nothing.
    ASSERT_GT(doPrimeiro, 0);
    struct Caso {
        const char* cancelado;
        const char* rotulo;
        double total;
    };
    // Each round writes both columns, so the second sets the flag back to 0 and its label acts
    // alone.
    for (const Caso& c : {Caso{"1", "NULL", todos}, Caso{"0", "'CANCELADO'", todos - doPrimeiro}}) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET CANCELADO = %1, ROTULO = %2 WHERE SEQUENCIAL_ITEM_PEDIDO = %3")
                         .arg(QLatin1String(c.cancelado), QLatin1String(c.rotulo), primeiro));
        PedidoAberto p(TDateTime(demo.Hoje().value - 1));
        // The total is a column of every row of the list, so the first row is enough to read it.
        p.Itens().First();
        // Allows half a cent, because the expected total comes from sums and differences of
        // floating-point values.
        EXPECT_NEAR(p.Itens().FieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).AsFloat(), c.total, 0.005) << c.cancelado << c.rotulo;
    }
}

// A product's sale unit is its CODIGO_UNIDADE_MEDIDA (after its weighing unit): a line sold by
// unit of a product sold in kilos weighs its units times the product's net weight, in the
// line, in the order's weight and in the value of the order's situation.
TEST_F(ItensPedidoEmbutido, AUnitLineOfAProductSoldInKilosWeighsByItsNetWeight)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 10, VALOR_UNITARIO = 3, "
                                "EXPEDIDO = 0, ROTULO = NULL, PESO_MEDIO_ESTOQUE = NULL WHERE SEQUENCIAL_PEDIDO = 2001"));
    // The weighing unit is emptied so that CODIGO_UNIDADE_MEDIDA decides. UNIDADE says 'CX' and
    // the package holds 4, so a calculation that used either would give a result other than 2.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = NULL, CODIGO_UNIDADE_MEDIDA = 'KG', UNIDADE = 'CX', "
                                "PESO_LIQUIDO = 2, QUANTIDADE_EMBALAGEM = 4"));
    // The expected values are built from the number of lines, so the test holds however many the
    // demo order has.
    const double linhas = Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")).toDouble();
    ASSERT_GT(linhas, 0);
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    p.Itens().First();
    EXPECT_DOUBLE_EQ(p.Itens().FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), 2) << "the net weight, not a box's share";
    // Reads the items and the weight again, which the next check depends on.
    p.d->ReabreItensEPeso();
    // Each line weighs 10 units x 2 kg = 20.
    EXPECT_DOUBLE_EQ(p.d->Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), linhas * 10 * 2);
    p.d->atualizaSituacao();
    // Each line is worth 10 x 2 x 3 = 60; a value worked out from the units alone would be 30.
    EXPECT_DOUBLE_EQ(p.d->Q_BuscaSituacao->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), linhas * 10 * 2 * 3)
        << "units times the net weight times the price";
}

// The products tab shows the order's planned shipping date, the customer's situation names
// its payment-history button, and unticking "Data Entrega" clears the delivery date at once,
// before the date edit is left.
TEST_F(ItensPedidoEmbutido, ThePlannedShippingDateIsOnTheProductsTabAndUntickingTheDeliveryBoxClearsTheDate)
{
    // Gives the order a shipping date before it is opened, so that the field checked below has
    // something to show.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMBARQUE = DATA_EMISSAO WHERE SEQUENCIAL_PEDIDO = 2001"));
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    TF_DigitacaoPedidoDetalhe& d = *p.d;
    const auto* rotulo = d.Find<TLabel>(QStringLiteral("lbPrevisaoEmbarque"));
    // An ASSERT, since the pointer is used on the next line.
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->Caption(), QStringLiteral("Previsão de Embarque"));
    const auto* embarque = d.Find<TDBEdit>(QStringLiteral("dbPrevisaoEmbarque"));
    ASSERT_NE(embarque, nullptr);
    EXPECT_EQ(embarque->DataField(), QStringLiteral("DATA_EMBARQUE"));
    bool naAba = false;
    // Climbs through the parents, so the edit may sit inside any panel of the tab and need not be
    // its direct child.
    for (const TWinControl* w = embarque->Parent(); w; w = w->Parent()) naAba = naAba || w == d.Tab_Produto;
    EXPECT_TRUE(naAba);
    EXPECT_FALSE(embarque->Text().isEmpty());
    const auto* situacao = d.Find<TLabel>(QStringLiteral("lblSituacaoPagamento"));
    ASSERT_NE(situacao, nullptr);
    EXPECT_EQ(situacao->Caption(), QStringLiteral("Situação Pagamento"));

    ASSERT_TRUE(d.CheckBox1->Checked()) << "the demo order has a delivery date";
    // The box is changed in code, so its handler is called by hand afterwards and reads the new
    // state.
    d.CheckBox1->Checked(false);
    d.habilitaDataEntrega();
    // The date is already null in the dataset, with no post and no change of focus in between.
    EXPECT_TRUE(d.MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
    EXPECT_FALSE(d.AdrockDBDateTimeEdit1->Enabled());
    EXPECT_EQ(d.AdrockDBDateTimeEdit1->Color(), clMenu);
    // Ticking the box again gives back the edit and its colour; the date itself is not checked.
    d.CheckBox1->Checked(true);
    d.habilitaDataEntrega();
    EXPECT_TRUE(d.AdrockDBDateTimeEdit1->Enabled());
    EXPECT_EQ(d.AdrockDBDateTimeEdit1->Color(), clWindow);
}

// The day's other orders of the customer value a line sold by unit of a product sold in kilos
// (its weighing unit, else its sale unit CODIGO_UNIDADE_MEDIDA) by its units times the net
// weight.
TEST_F(ItensPedidoEmbutido, TheDaysOtherOrdersValueAUnitLineOfAProductSoldInKilosByItsNetWeight)
{
    // Moves the remaining orders a hundred days back, so that none of them can fall on the day
    // being summed.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DATA_EMISSAO = DATA_EMISSAO - 100 "
                                "WHERE SEQUENCIAL_PEDIDO NOT IN (2001, 2002)"));
    // Order 2002 becomes an open order of the same customer with the same issue date as 2001,
    // which makes it the one other order of the day.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_CLIENTE = 101, SITUACAO = 'A', "
                                "DATA_EMISSAO = (SELECT DATA_EMISSAO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001) "
                                "WHERE SEQUENCIAL_PEDIDO = 2002"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 10, VALOR_UNITARIO = 3, "
                                "EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2002"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = NULL, CODIGO_UNIDADE_MEDIDA = 'KG', UNIDADE = 'CX', "
                                "PESO_LIQUIDO = 2"));
    const double linhas = Valor(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002")).toDouble();
    ASSERT_GT(linhas, 0);
    PedidoAberto p(TDateTime(demo.Hoje().value - 1));
    TQuery& dia = *p.d->Q_Pedidos_Dia;
    // The query is closed, given all its parameters and then opened, so the result belongs to
    // these values and not to those the detail used on opening.
    dia.Close();
    dia.ParamByName(QStringLiteral("P_CODIGO_CLIENTE")).AsFloat(101);
    dia.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).AsFloat(2001);
    // The whole part of a TDateTime is the day and the fraction the time, so floor leaves the day
    // at midnight: 45000.75 becomes 45000.
    dia.ParamByName(QStringLiteral("P_DATA_EMISSAO")).AsDateTime(
        TDateTime(std::floor(p.d->MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().value)));
    dia.ParamByName(QStringLiteral("LIMITE_REDE")).AsFloat(0);
    dia.Open();
    // 10 x 2 x 3 = 60 for each line of order 2002. The lines of 2001 are not in the sum, as its
    // key was passed as the order to leave out.
    EXPECT_DOUBLE_EQ(dia.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), linhas * 10 * 2 * 3);
}
