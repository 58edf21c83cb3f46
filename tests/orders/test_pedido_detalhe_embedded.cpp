// The order detail on the embedded demo database: the billing screen's "&Editar Pedido"
// opens the demo order in it with its header, credit panel and buttons; the client's exit
// runs its checks and defaults; a header change is saved through the record editor and
// shown again. Every statement the detail holds prepares on the stand-in.
#include "billing/faturamento/U_Faturamento.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// Drives the order detail form against the demo database and compares what the form shows with
// what the tables then hold. Some tests click the billing screen's edit button and work the form
// from a handler registered beforehand under its class name; others build the form directly, call
// its static SQL builder or run a block of their own. Each test first arranges its rows with
// demo.Executa, then reads results through a query, the form's controls or demo.Valores. Handlers
// run inside the click, so they must be registered before it, and what they capture by reference
// must outlive it.
class DetalheEmbutido : public DemoEmbutidoTest {
protected:
    // Links a form's class name to the function that plays the user when that form opens modally;
    // the function's return value is the modal result.
    ModalScript modal;
};

// One handler serves two openings of order 2001. The first edits and saves, the second only looks,
// so the value seen there has travelled through the database and a new load.
TEST_F(DetalheEmbutido, TheDemoOrderOpensFromTheBillingScreenAndAHeaderChangeIsSavedAndShownAgain)
{
    // The order on the shipping tab: its items still to be shipped.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    // The two limits differ so that the credit panel cannot pass with its fields swapped: 20000
    // must appear as the total credit and 9000 as the limit per order.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET LIMITE_CREDITO = 20000, LIMITE_PEDIDO = 9000 WHERE CODIGO_CLIENTE = 101"));
    TF_Faturamento f(Application);
    f.Show();
    f.edtPedidoExpedicao->Text(QStringLiteral("2001"));
    f.btnLocalizaPedidos->Click();
    // These two checks are fatal because the rest of the test works on the order located here.
    ASSERT_TRUE(f.Q_Item_Pedido.Active());
    ASSERT_FALSE(f.Q_Item_Pedido.IsEmpty());

    // Counts the handler's runs. Its expectations sit inside the handler, so a form that never
    // opened would skip them without failing; the final comparison with 2 rules that out.
    int aberturas = 0;
    const auto abre = [&](TForm& tela) {
        // The cast is unchecked. It holds because the handler is registered only under the name of
        // this class.
        auto& d = static_cast<TF_DigitacaoPedidoDetalhe&>(tela);
        // The order's own dataset: values set through p are the ones the form later saves.
        TQuery& p = *d.MainTable;
        ++aberturas;
        // The header of the demo order, its credit and its buttons.
        EXPECT_EQ(p.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsInteger(), 101);
        EXPECT_EQ(p.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString(), QStringLiteral("T1"));
        EXPECT_FALSE(d.DBEdit4->Enabled()) << "a changed order keeps its client";
        EXPECT_TRUE(d.Q_Credito_Cliente->Active());
        EXPECT_DOUBLE_EQ(d.Q_Credito_Cliente->FieldByName(QStringLiteral("VALOR_CREDITO_TOTAL")).AsFloat(), 20000);
        EXPECT_DOUBLE_EQ(d.Q_Credito_Cliente->FieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO")).AsFloat(), 9000);
        EXPECT_EQ(d.Label20->Caption(), QStringLiteral("Limite p/ Pedido"));
        EXPECT_TRUE(d.CheckBox1->Checked()) << "the demo order has a delivery date";
        EXPECT_TRUE(d.Q_Item_Pedido->Active());
        // The header's agent and customer, and the tabs of its category (no remittance, no
        // export for a customer at home); the customer's commercial condition gives the
        // financial discount, which the user may not change.
        EXPECT_FALSE(p.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString().isEmpty());
        EXPECT_FALSE(d.DBEdit1->Text().isEmpty());
        EXPECT_FALSE(d.tabRemessaContaOrdem->TabVisible());
        EXPECT_FALSE(d.Tab_Exp->TabVisible());
        EXPECT_TRUE(d.TabSheet1->TabVisible());
        EXPECT_DOUBLE_EQ(p.FieldByName(QStringLiteral("DESCONTO_DUPLICATA")).AsFloat(), 2);
        EXPECT_FALSE(d.DBEdit8->Enabled());
        EXPECT_DOUBLE_EQ(d.financeiro_ate, 2);
        EXPECT_TRUE(d.Q_ModalidadePadrao->Active());
        EXPECT_FALSE(d.Q_ModalidadePadrao->IsEmpty());
        EXPECT_TRUE(d.Tab_LocalEntrega->TabVisible());
        EXPECT_TRUE(d.check_enderecoprincipal->Checked()) << "the demo order goes to the customer's own address";
        // Only the first opening changes anything. The second takes the else branch and must find
        // OC-90417 already in the loaded record.
        if (aberturas == 1) {
            // The discount tab on its own: the offscreen screen is too small for header and tabs.
            d.Widget()->resize(1180, 760);
            d.pnlCabecalho->Visible(false);
            d.PageControl1->ActivePage(d.TabSheet1);
            EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("digitacao_pedido_cabecalho.png")));
            // Puts the product tab and the header back after the first picture, so that the exits
            // and the second picture work on the form's full layout.
            d.PageControl1->ActivePage(d.Tab_Produto);
            d.pnlCabecalho->Visible(true);
            // The client's exit on a changed client field: ownership, defaults, addresses.
            p.FieldByName(QStringLiteral("PEDIDO_CLIENTE")).AsString(QStringLiteral("OC-90417"));
            // The query was already active when the form opened. Closing it first is what gives
            // the later Active check its meaning: only a fresh read during the exit can turn it on
            // again.
            d.Q_ModalidadePadrao->Close();
            // The exit handler is called directly with its own control as sender, so the test does
            // not depend on focus moving in an offscreen window.
            d.DBEdit4Exit(d.DBEdit4);
            EXPECT_TRUE(d.Cliente_OK);
            EXPECT_TRUE(d.Q_ModalidadePadrao->Active()) << "the client's exit reads the client's freight modalities again";
            EXPECT_EQ(p.FieldByName(QStringLiteral("REGIAO_VENDA")).AsString(), QStringLiteral("RIBEIRAO PRETO"));
            EXPECT_EQ(p.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString(), QStringLiteral("30"));
            EXPECT_TRUE(d.CondicaoPagamento_OK) << "the only condition of the client's situation";
            d.DBEdit6Exit(d.DBEdit6);
            // The agent has two species: the client exit leaves the choice to the user.
            EXPECT_TRUE(p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull());
            // Plays the user's choice between the two species, which the exit has just been shown
            // to leave null.
            p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger(1);
            d.Grava();
            d.Widget()->resize(1180, 720);
            EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("digitacao_pedido_detalhe.png")));
        } else {
            EXPECT_EQ(p.FieldByName(QStringLiteral("PEDIDO_CLIENTE")).AsString(), QStringLiteral("OC-90417")) << "shown again";
        }
        return mrOk;
    };
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalhe"), abre);
    f.btnEditarPedido->Click();
    // Reads the table rather than the form, so it proves the save itself. Joining the columns
    // checks both in one string: OC-90417 is the value typed in the handler, and 1 is the
    // condition's sequence number, a different column from its code 30.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT PEDIDO_CLIENTE || '/' || SEQUENCIAL_CONDICAO_PAGAMENTO FROM NORVA_VEN.PEDIDO "
                                          "WHERE SEQUENCIAL_PEDIDO = 2001")),
              QStringList{QStringLiteral("OC-90417/1")});
    // The handler is registered again before the second click, so this opening is scripted too.
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalhe"), abre);
    f.btnEditarPedido->Click();
    EXPECT_EQ(aberturas, 2);
}

// The status is worked out by the detail's query from the order's items, not stored by the test.
// One unshipped item is enough to keep the order at "Aprovado", even with 5 counted on the other;
// once both are shipped, the counted quantity separates "Em Expedição" from "Expedido".
TEST_F(DetalheEmbutido, AnApprovedOrderIsInShippingOnlyWhenEveryItemShippedSomething)
{
    struct Caso {
        const char* nome;
        int expedidoSegundo;           // the second item shipped or not (the first always is)
        double quantidadeExpedida;     // on the first item
        const char* situacao;
    };
    const Caso casos[] = {
        {"all shipped, boxes counted", 1, 5, "Em Expedição"},
        {"all shipped, nothing counted", 1, 0, "Expedido"},
        {"partly shipped", 0, 5, "Aprovado"},
    };
    TF_DigitacaoPedido f{nullptr};
    // The global is set before the detail is built and cleared only after the detail is destroyed,
    // so during the detail's whole life it points to a live form.
    F_DigitacaoPedido = &f;
    // Held by pointer so that it can be destroyed at a chosen moment, before the global is cleared
    // and before f leaves scope.
    auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(nullptr);
    // The order's own columns stay fixed for the three cases, so a different result can come only
    // from the items.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A', FECHADO = 1, SITUACAO_SINTEGRA = 'H' WHERE SEQUENCIAL_PEDIDO = 2001"));
    // Adds the second item, 3099. In the update below it takes the ELSE branches, while item 3001
    // takes the THEN branches.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (3099, 2001, 1, 10, 5, 'P')"));
    for (const Caso& c : casos) {
        // Rewrites both items in each case, so no case inherits from the one before. For "partly
        // shipped", 3001 gets EXPEDIDO 1 and quantity 5, while 3099 gets 0 and 0.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = CASE WHEN SEQUENCIAL_ITEM_PEDIDO = 3001 THEN 1 ELSE %1 END, "
                                    "QUANTIDADE_PESO = 0, QUANTIDADE_EXPEDIDO = CASE WHEN SEQUENCIAL_ITEM_PEDIDO = 3001 THEN %2 ELSE 0 END "
                                    "WHERE SEQUENCIAL_PEDIDO = 2001")
                         .arg(c.expedidoSegundo)
                         .arg(c.quantidadeExpedida));
        TQuery& q = *d->Q_BuscaSituacao;
        // The query belongs to the form and is used again in each case; closing and opening it
        // makes it read the items just written.
        q.Close();
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(2001);
        q.Open();
        // The expected texts hold accented letters in UTF-8, so they are converted with fromUtf8;
        // fromLatin1 would split each such letter into two characters.
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO_PED")).AsString(), QString::fromUtf8(c.situacao)) << c.nome;
    }
    d.reset();
    F_DigitacaoPedido = nullptr;
}

// The category lists of both links: the agent's rows first (2) or the client's (3), marked
// "Principal", ahead of any default of the other list; one link alone has no such column.
TEST_F(DetalheEmbutido, TheCategoryListsOfBothLinksMarkAndPutFirstTheListTheFilterNames)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA, "
                                "CATEGORIA_DEFAULT) VALUES (901, 'DO AGENTE', 1, 0, 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA, "
                                "CATEGORIA_DEFAULT) VALUES (902, 'DO CLIENTE', 1, 0, 1)"));
    // The agent's link is deliberately not a default, while category 902 and its client link are.
    // With filter 2, sorting by default alone would put 902 first, so 901 in front shows that the
    // filter's list outranks the default.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE, \"DEFAULT\") "
                                "VALUES (901, 77, 0)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, \"DEFAULT\") "
                                "VALUES (902, 88, 1)"));
    const struct {
        int filtro;
        double primeira, segunda;
    } casos[] = {{2, 901, 902}, {3, 902, 901}};
    // The same rows and parameters are read with both filters; only the SQL text differs, and the
    // order must turn round: 901, 902 for filter 2 and 902, 901 for filter 3.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "filter " << c.filtro);
        TQuery q(QStringLiteral("Data_Base"));
        // The list's SQL comes from a static function, so it can be run in a separate query
        // without building the form.
        q.SQL.Text(TF_DigitacaoPedidoDetalhe::ListaCategorias(c.filtro, true));
        q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat(77);
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(88);
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
        q.Open();
        // Fatal, because the checks below step to a second row.
        ASSERT_EQ(q.RecordCount(), 2);
        ASSERT_NE(q.FindField(QStringLiteral("Principal")), nullptr);
        EXPECT_DOUBLE_EQ(q.Fields[0].AsFloat(), c.primeira);
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("Principal")).AsFloat(), 1);
        q.Next();
        EXPECT_DOUBLE_EQ(q.Fields[0].AsFloat(), c.segunda);
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("Principal")).AsFloat(), 0);
    }
    TQuery so(QStringLiteral("Data_Base"));
    // With filter 1 the statement is given only the client and the company, no agent. FindField is
    // used because it answers a missing column with null instead of an exception, and here the
    // absence is the expected result.
    so.SQL.Text(TF_DigitacaoPedidoDetalhe::ListaCategorias(1, true));
    so.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(88);
    so.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    so.Open();
    EXPECT_EQ(so.FindField(QStringLiteral("Principal")), nullptr);
    EXPECT_DOUBLE_EQ(so.Fields[0].AsFloat(), 902);
}

TEST_F(DetalheEmbutido, EveryStatementOfTheDetailPreparesOnTheStandIn)
{
    TF_DigitacaoPedidoDetalhe d(nullptr);
    TEmbeddedConnection& conn = *demo.Conexao;
    // Problems are gathered under the query's name and reported together, so one run shows every
    // failing statement instead of stopping at the first.
    QStringList problemas;
    for (TQuery* q : {d.Q_Item_Pedido.get(), d.Q_Peso.get(), d.Q_Cliente.get(), d.Q_Entidade.get(), d.Q_CreditoCliente.get(),
                      d.Q_CreditoClienteRPL.get(), d.Q_Categoria.get(), d.Q_LocalEntrega.get(), d.Q_ItemDistribuicaoRede.get(),
                      d.Q_ValidaBotaoSolicitaCredito.get(), d.Q_ExcluirPedido.get(), d.Q_HistoricoReentrega.get(),
                      d.Q_Pedidos_Dia.get(), d.Q_ModalidadePadrao.get(), d.Q_VerificaTabelaPrecoCliente.get()})
        for (const QString& pr : conn.Check(q->SQL.Text())) problemas << q->Name() + QStringLiteral(": ") + pr;
    // The stored procedure has no SQL text of its own like the queries, so the call it would send
    // is checked instead.
    for (const QString& pr : conn.Check(d.prcAtualizaHistCreditoCliente->CallText())) problemas << QStringLiteral("history: ") + pr;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {
TEST_F(DetalheEmbutido, FreightModalitiesThreeAndFourAreLeftOutBelowXmlVersionFourAndTheCustomersOwnComesFirst)
{
    TF_DigitacaoPedidoDetalhe d(nullptr);
    // Runs the form query's text in a query of its own, leaving the form's dataset untouched, and
    // turns each row into code/default/charge. "2/1/1" is modality 2, marked as default, with
    // freight charged. Row order is kept because the test compares it.
    const auto modalidades = [&] {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(d.Q_ModalidadePadrao->SQL.Text());
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(101);
        q.Open();
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsString() + QLatin1Char('/') +
                           q.FieldByName(QStringLiteral("PADRAO")).AsString() + QLatin1Char('/') +
                           q.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsString();
        return codigos;
    };
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FRETE_PADRAO = 0 WHERE CODIGO_EMPRESA = 1"));
    // The extra parentheses are needed: the macro would otherwise split the braced list at its
    // commas.
    EXPECT_EQ(modalidades(), (QStringList{"0/1/0", "1/0/0", "2/0/0", "3/0/0", "4/0/0", "9/0/0"}));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET VERSAO_XML_NFE = '3.10' WHERE CODIGO_EMPRESA = 1"));
    EXPECT_EQ(modalidades(), (QStringList{"0/1/0", "1/0/0", "2/0/0", "9/0/0"}));
    // The customer's own modality, with its charge, leads the list.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = 2, COBRAR_FRETE_VENDA = 1 WHERE CODIGO_CLIENTE = 101"));
    // The earlier updates still hold, so 3 and 4 stay out. Modalities 0 and 2 now both carry
    // PADRAO 1 and come before the rows with 0, which moves 2 ahead of 1; only 2 has the charge.
    EXPECT_EQ(modalidades(), (QStringList{"0/1/0", "2/1/1", "1/0/0", "9/0/0"}));
}

// Tables of kind CA are tied to conditions through TABELA_PRECO_CONDICAO, those of kind CO through
// their item prices. Each kind gets one table linked to condition 1 and one linked only to 9, and
// the question is asked for condition 1.
TEST_F(DetalheEmbutido, ATableSuitsAConditionByItsKindOfPrice)
{
    for (const char* sql : {
             "INSERT INTO NORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, TIPO_PRECO, DESCRICAO) VALUES "
             "(2, 'CA1', 1, 'CA', 'POR CONDICAO'), (3, 'CA2', 1, 'CA', 'POR CONDICAO SEM A DE 30'), "
             "(4, 'CO1', 1, 'CO', 'POR ITEM'), (5, 'CO2', 1, 'CO', 'POR ITEM SEM A DE 30')",
             "INSERT INTO NORVA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (2, 1), (3, 9)",
             "INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (4, 1, 1), (5, 1, 9)",
         })
        demo.Executa(QString::fromUtf8(sql));
    TF_DigitacaoPedidoDetalhe d(nullptr);
    // CA1 is table 2, linked to condition 1, so it is accepted; CA2 is table 3, linked only to 9,
    // so it is refused. T1 is accepted without a link being added here, and XX, which names no
    // table, gives false rather than an error.
    const std::pair<const char*, bool> casos[] = {{"T1", true}, {"CA1", true}, {"CA2", false}, {"CO1", true}, {"CO2", false}, {"XX", false}};
    for (const auto& [tabela, valida] : casos) EXPECT_EQ(d.TabelaValidaParaCondicao(QString::fromLatin1(tabela), 1), valida) << tabela;
}
} // namespace

namespace {
// The main road of a changed order: the closed demo order, opened from the billing screen,
// is reopened, changed and saved with "&Grava"; being on a load list, it is closed again by
// the database's validation, and the billing screen has it back.
TEST_F(DetalheEmbutido, TheDemoOrderIsReopenedChangedAndClosedAgainBySavingIt)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET LIMITE_CREDITO = 20000, LIMITE_PEDIDO = 9000 WHERE CODIGO_CLIENTE = 101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    // The load list is still loading: its seal not yet given.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET NUMERO_LACRE = NULL WHERE SEQUENCIAL_ROMANEIO = 1001"));
    TF_Faturamento f(Application);
    f.Show();
    f.edtPedidoExpedicao->Text(QStringLiteral("2001"));
    f.btnLocalizaPedidos->Click();
    ASSERT_FALSE(f.Q_Item_Pedido.IsEmpty());
    // Reads closed, revalidate, production status and the client's order number straight from the
    // table. NVL turns a null into "-", so an unset column stays visible in the string.
    const auto estado = [&] {
        return demo.Valores(QStringLiteral("SELECT FECHADO || '/' || REVALIDAR_PEDIDO || '/' || NVL(SITUACAO_PRODUCAO, '-') || '/' || "
                                           "NVL(PEDIDO_CLIENTE, '-') FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001"));
    };
    // Set at the handler's end. Without it, a form that never opened would leave the handler's
    // checks unrun.
    bool andou = false;
    modal.On(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& tela) {
        auto& d = static_cast<TF_DigitacaoPedidoDetalhe&>(tela);
        TQuery& p = *d.MainTable;
        // The button's caption names the action it offers, not the order's state: a closed order
        // shows "&Reabrir", and after the click the same button shows "&Fechar".
        EXPECT_EQ(d.B_FecharPedido->Caption(), QStringLiteral("&Reabrir"));
        EXPECT_TRUE(d.DBEdit12->ReadOnly()) << "a closed order is locked";
        d.B_FecharPedido->Click();
        EXPECT_EQ(d.B_FecharPedido->Caption(), QStringLiteral("&Fechar"));
        // Reopening reaches the table at once, before any save: closed drops from 1 to 0 and
        // revalidate rises from 0 to 1.
        EXPECT_EQ(estado(), QStringList{QStringLiteral("0/1/-/-")}) << "reopened, to be validated again";
        EXPECT_FALSE(d.DBEdit12->ReadOnly());
        p.FieldByName(QStringLiteral("PEDIDO_CLIENTE")).AsString(QStringLiteral("OC-77001"));
        p.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger(1);
        // The closing button is not pressed again; this save alone must take the row from 0/1/-/-
        // to 1/0/ES/OC-77001.
        d.B_Grava->Click();
        andou = true;
        return mrOk;
    });
    f.btnEditarPedido->Click();
    ASSERT_TRUE(andou);
    EXPECT_EQ(estado(), QStringList{QStringLiteral("1/0/ES/OC-77001")}) << "saved and closed again";
    EXPECT_TRUE(f.Q_Item_Pedido.Active()) << "back on the billing screen";
}

// The database refuses to close an order without items: its text reaches the user and
// nothing of the closing is written.
TEST_F(DetalheEmbutido, TheStandInsValidationRefusesAnOrderWithoutItemsAndNothingIsWritten)
{
    // The order starts open and gets no item rows, which is the one condition the validation has
    // to notice.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, FECHADO) "
                                "VALUES (2999, 2999, 1, 'A', 0)"));
    TQuery bloco(QStringLiteral("Data_Base"));
    // The function returns null for a valid order and the refusal text otherwise. Raising the
    // error before the UPDATE means neither the closing nor the COMMIT is reached. The parameter
    // appears twice in the block but is set once by name.
    bloco.SQL.Text(QStringLiteral("DECLARE\n  V_ERRO VARCHAR2(4000);\nBEGIN\n"
                                  "  V_ERRO := NORVA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO);\n"
                                  "  IF V_ERRO IS NOT NULL THEN\n    RAISE_APPLICATION_ERROR(-20001, V_ERRO);\n  END IF;\n"
                                  "  UPDATE NORVA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                                  "  COMMIT;\nEND;"));
    bloco.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(2999);
    try {
        bloco.ExecSQL();
        // Reached only if the block ran without an exception, which would otherwise let the test
        // pass with none of the checks in the catch.
        ADD_FAILURE() << "closed without items";
    } catch (const EDatabaseError& e) {
        // The error number and the text are checked separately: the number shows that the block's
        // own RAISE fired, the text that the validation's reason survived the trip.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ORA-20001"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Pedido sem itens"))) << e.Message().toStdString();
    }
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT FECHADO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2999")), QStringList{QStringLiteral("0")});
}
// The client exit's address checks on the demo client 101: the entity is the one whose
// code is the client's code and its own CEP is tested; the client's CEP is the one
// NORVA_FIN.CEP knows, so an unregistered one reads as none.
TEST_F(DetalheEmbutido, TheAddressChecksTestTheEntitysOwnCepAndTheClientsRegisteredOne)
{
    struct Caso {
        const char* nome;
        const char* cepEntidade;
        const char* cepCliente;
        const char* mensagem;   // nullptr: accepted
    };
    // Each refused case spoils a single CEP, so its message can be traced to one check. The texts
    // must match exactly, including the \r between their lines.
    const Caso casos[] = {
        {"both registered", "14026-000", "14026-000", nullptr},
        {"entity CEP unregistered", "99999-999", "14026-000",
         "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: 99999-999"},
        {"entity without CEP", "", "14026-000", "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"},
        {"client CEP unregistered", "14026-000", "88888-888",
         "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!"},
    };
    TF_DigitacaoPedidoDetalhe d(nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty string in the table of cases becomes an unquoted NULL, other values a quoted
        // literal such as '99999-999'. Both CEPs are rewritten for each case, so the cases do not
        // depend on their order.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET CEP = %1 WHERE CODIGO_ENTIDADE = 101")
                         .arg(*c.cepEntidade ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.cepEntidade)) : QStringLiteral("NULL")));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CEP = '%1' WHERE CODIGO_CLIENTE = 101").arg(QString::fromLatin1(c.cepCliente)));
        if (!c.mensagem) {
            EXPECT_NO_THROW(d.ConfereEnderecosCliente(101));
            continue;
        }
        // The expected dialog is announced first because it appears during the call. After showing
        // it, the check must also raise EAbort, which stops the caller.
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(d.ConfereEnderecosCliente(101), EAbort);
    }
}

} // namespace

// The mix's price release takes the release that expires on the order's date; one
// expiring later is not offered.
TEST_F(DetalheEmbutido, TheMixReleaseIsTheOneExpiringOnTheOrdersDate)
{
    TF_DigitacaoPedido f{nullptr};
    // Must be set before the detail is built and cleared after d.reset(), as f lives on this
    // function's stack.
    F_DigitacaoPedido = &f;
    auto d = std::make_unique<TF_DigitacaoPedidoDetalhe>(nullptr);
    // Creates release 800, expiring today, and 810, expiring ten days later; the two differ in
    // nothing else, so only the date can decide between them.
    for (int dias : {0, 10})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                                    "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, DATA_VENCIMENTO, PESO_MINIMO_LIBERACAO) "
                                    "VALUES (%1, 1, 101, 1, 1, 4, TRUNC(SYSDATE) + %2, 10)")
                         .arg(800 + dias)
                         .arg(dias));
    TQuery& q = *d->Q_LiberacaoPreco;
    q.Close();
    // Sets four parameters to 1 in one go; the client's is then replaced by 101 on the next line,
    // so that line has to come after the loop.
    for (const char* p : {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO", "CODIGO_EMPRESA"}) q.ParamByName(QString::fromLatin1(p)).AsFloat(1);
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(101);
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(4);
    // The date passed must be the same day as the TRUNC(SYSDATE) written above, or release 800
    // would not match.
    q.ParamByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime(demo.Hoje());
    q.ParamByName(QStringLiteral("QUANTIDADE")).AsFloat(10);
    q.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(3001);
    q.Open();
    QStringList ids;
    for (q.First(); !q.Eof(); q.Next()) ids << q.FieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).AsString();
    // Comparing the whole list fails both when 800 is missing and when 810 is offered beside it.
    EXPECT_EQ(ids, QStringList{QStringLiteral("800")});
    d.reset();
    F_DigitacaoPedido = nullptr;
}
