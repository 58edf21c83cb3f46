// Price releases on the embedded demo database: the release bands and right, the table
// price with its quantity ladder and the condition's surcharge, the condition test, the
// check before the release list writes a release from its editor, the editor's table value
// and the release spreadsheet's lines.
#include "orders/RegrasLiberacaoPreco.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"
#include "framework/dialogs/NumEdit.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

using liberacao::DecisaoAlcada;
using liberacao::FaixaLiberacao;

// ---------------------------------------------------------------- the bands, without a database

TEST(AlcadaLiberacao, TheBandsAndTheRightDecideADiscount)
{
    // A band holds minimum, maximum and type: 'P' measures the discount in percent, 'V' in money.
    // The order in `duas` matters, because the last band words the refusal.
    const std::vector<FaixaLiberacao> percentual = {{0, 5, QStringLiteral("P")}};
    const std::vector<FaixaLiberacao> duas = {{0, 2, QStringLiteral("P")}, {0, 1.5, QStringLiteral("V")}};
    struct Caso {
        const char* nome;
        double anterior, liberado;
        std::vector<FaixaLiberacao> faixas;
        bool direito;
        // SemDesconto and Coberta let the price through without asking for the right. Past the
        // bands, the right alone separates ForaDaAlcada (allowed, with no message) from Recusada.
        DecisaoAlcada::Resultado resultado;
        const char* mensagem;
        bool perguntaDireito;
    };
    // The percentage is the discount over the earlier price, rounded to two places before it is
    // compared: 100 to 95.001 is 4.999, so 5.00 and covered, while 100 to 94.99 is 5.01 and
    // outside. A percentage refusal names the discount; a money refusal names the released price,
    // 48,0000, not the 2.00 taken off.
    const Caso casos[] = {
        {"no discount", 10, 10, {}, false, DecisaoAlcada::SemDesconto, "", false},
        {"price above the table", 10, 11, {}, false, DecisaoAlcada::SemDesconto, "", false},
        {"no band, no right", 10, 9, {}, false, DecisaoAlcada::Recusada, "Usuário não tem permissão para liberação de preço.", true},
        {"no band, right", 10, 9, {}, true, DecisaoAlcada::ForaDaAlcada, "", true},
        // 4.999 % rounds to 5.00 and lies inside a band up to 5.
        {"4.999 % inside 5", 100, 95.001, percentual, false, DecisaoAlcada::Coberta, "", false},
        {"5.01 % outside 5, no right", 100, 94.99, percentual, false, DecisaoAlcada::Recusada,
         "Usuário não tem permissão de liberação de preço de 5,01%", true},
        {"outside, right", 100, 94.99, percentual, true, DecisaoAlcada::ForaDaAlcada, "", true},
        // 1.20 off 50: 2.4 %, outside the first band, inside the money band.
        {"money band covers", 50, 48.8, duas, false, DecisaoAlcada::Coberta, "", false},
        // 2.00 off 50: 4 % and 2.00, outside both: the last band (money) words the refusal.
        {"money band refuses", 50, 48, duas, false, DecisaoAlcada::Recusada, "Usuário não tem permissão de liberação de preço de R$ 48,0000",
         true},
        // Without a table price there is no discount to check.
        {"no table price", 0, 9, percentual, false, DecisaoAlcada::SemDesconto, "", false},
    };
    for (const Caso& c : casos) {
        int perguntas = 0;
        // The right is passed as a callback and not as a value, so the test can see whether it was
        // asked for at all. It must stay unasked when there is no discount or a band covers it.
        const DecisaoAlcada d = liberacao::DecideAlcada(c.anterior, c.liberado, c.faixas, [&] {
            ++perguntas;
            return c.direito;
        });
        EXPECT_EQ(d.resultado, c.resultado) << c.nome;
        EXPECT_EQ(d.mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        // Only whether the right was asked counts here, not how often.
        EXPECT_EQ(perguntas > 0, c.perguntaDireito) << c.nome;
    }
}

TEST(AlcadaLiberacao, TheTableValueOfAnAgreementRoundsToTheEvenCent)
{
    // 10 % off 12.345 is 11.1105. The value is rounded to the cent first and then printed with
    // four places, hence 11,1100 and not 11,1105.
    EXPECT_EQ(TF_LiberacaoPrecoDetalhe::TextoValorTabela(1, 10, 12.345), QStringLiteral("11,1100"));
    EXPECT_EQ(TF_LiberacaoPrecoDetalhe::TextoValorTabela(1, 50, 10.25), QStringLiteral("5,1200"));   // 5.125: the even cent
    EXPECT_EQ(TF_LiberacaoPrecoDetalhe::TextoValorTabela(1, 50, 10.27), QStringLiteral("5,1400"));   // 5.135: the even cent
    // With 0 as the first argument the 50 is ignored and the price is only formatted.
    EXPECT_EQ(TF_LiberacaoPrecoDetalhe::TextoValorTabela(0, 50, 1234.5), QStringLiteral("1.234,5000"));
}

// ---------------------------------------------------------------- on the demo database

class LiberacaoEmbutida : public DemoEmbutidoTest {
protected:
    // Holds the scripted answers to modal forms, found by class name. A script must be registered
    // before the click that opens its form.
    ModalScript modais;
    // Built by AbreLista, not by SetUp, so a test can change bands, rights or releases before the
    // list first reads them.
    std::unique_ptr<TF_LiberacaoPreco> lista;

    // Product 1 is priced differently on each table: 20 on table 2, 30 with a quantity ladder on
    // table 4, and only a price item of 18 on table 3. Several tests depend on these exact
    // numbers, so a change here shifts their expected prices and percentages.
    void SetUp() override
    {
        // Tables of company 1: by condition ('CA'), by price item ('CO'), varying with the quantity.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, TIPO_PRECO, DESCRICAO, "
                                    "VARIACAO_UNIDADE_VENDIDA, CANCELADO) VALUES (2, 'T2', 1, 'CA', 'TABELA CONDICAO', 0, 0)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, TIPO_PRECO, DESCRICAO, "
                                    "VARIACAO_UNIDADE_VENDIDA, CANCELADO) VALUES (3, 'T3', 1, 'CO', 'TABELA ITEM', 0, 0)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, TIPO_PRECO, DESCRICAO, "
                                    "VARIACAO_UNIDADE_VENDIDA, CANCELADO) VALUES (4, 'T4', 1, 'CA', 'TABELA QUANTIDADE', 1, 0)"));
        // Condition 1 adds 10 % on table 2, which turns the 20 of product 1 into the 22 seen as
        // the earlier price in the order tests.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO, PRECISAO, "
                                    "LIMITE_DESCONTO) VALUES (2, 1, 10, 2, 0)"));
        // On table 4 the condition adds nothing but takes off up to 5 %, worked out to one decimal
        // place (PRECISAO 1).
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO, PRECISAO, "
                                    "LIMITE_DESCONTO) VALUES (4, 1, 0, 1, 5)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PERMITE_DESCONTO, "
                                    "DESCONTO, PRECO_CUSTO, VENDA_LIBERADA, VARIACAO_UNIDADE_VENDIDA) VALUES (2, 1, 20, 0, 0, 12, 1, 0)"));
        // The ladder's limits are 10 and 20, with the third left NULL. Its values are negative and
        // are added to the price, so -1 lowers 27 to 26.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.V_TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PERMITE_DESCONTO, "
                                    "DESCONTO, PRECO_CUSTO, VENDA_LIBERADA, VARIACAO_UNIDADE_VENDIDA, FAIXA1, FAIXA2, FAIXA3, VLR_DESCONTO_FAIXA, "
                                    "VLR_DESCONTO_FAIXA2, VLR_DESCONTO_FAIXA3) VALUES (4, 1, 30, 1, 10, 15, 0, 1, 10, 20, NULL, -1, -2, -3)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, VALOR) "
                                    "VALUES (3, 1, 1, 18)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (2, 20)"));
        // A band of the user up to 15 %.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.FAIXA_LIBERACAO_PRECO VALUES (1, 0, 15, 'P')"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.FAIXA_LIBERACAO_PRECO_USER VALUES (1, 'NORVA')"));
        // There is no WHERE, so the right is withdrawn from every employee. A test that needs it
        // grants it to NORVA afterwards.
        demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = 0"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1"));
    }
    // The list form goes while the demo database and the scripts it uses still exist.
    void TearDown() override { lista.reset(); }

    void AbreLista()
    {
        // Each call replaces the list with a new form, so nothing edited or cached in an earlier
        // one carries over. The company is chosen before the search, because the search lists that
        // company's releases.
        lista = std::make_unique<TF_LiberacaoPreco>(nullptr);
        lista->EscolheEmpresa(1);
        lista->B_LocalizaClick(lista->B_Localiza);
    }
    // What the order detail hands over for its item of product 10010 on table T2.
    static TLiberacaoTelaPedido DoPedido(double preco)
    {
        TLiberacaoTelaPedido r;
        r.CODIGO_CLIENTE = 101;
        r.CODIGO_EMPRESA = 1;
        // The order's agent is not the one kept: the editor is expected to put 20 in the release,
        // though 401 is handed over here.
        r.CODIGO_REPRESENTANTE = 401;
        r.SEQUENCIAL_TABELA_PRECO = 2;
        r.NUMERO_TABELA = QStringLiteral("T2");
        r.CODIGO_PRODUTO = 10010;
        r.PRECO_LIBERADO = preco;
        // Now() is cut to the whole day, so the date has no time part.
        r.DATA = TDateTime(std::floor(Now().value));
        r.SEQUENCIAL_CONDICAO_PAGAMENTO = 1;
        r.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("30");
        // This item key is how a release from an order can be told from the others: it reaches
        // SEQUENCIAL_ITEM_PEDIDO, which Liberacoes prints as 0 when it is empty.
        r.SEQUENCIAL_ITEM_PEDIDO = 555;
        return r;
    }
    // The editor opened by the order detail's command; `grava` saves (expecting a refusal when
    // `recusa` is set), then the editor closes.
    void LiberaDoPedido(double preco, bool recusa, const std::function<void(TF_LiberacaoPrecoDetalhe&)>& antes = {})
    {
        AbreLista();
        // The handover must be in place before B_NovoClick, since the editor is prefilled from it
        // when it opens.
        lista->Detalhe->vLiberacaoTelaPedido = {DoPedido(preco)};
        // The script runs inside B_NovoClick below, while this function's parameters still live,
        // which is why `antes` can be captured by reference. `antes` runs before the save, so it
        // sees the prefilled record and not the stored one.
        modais.On(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&, recusa](TForm& f) {
            auto& d = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
            if (antes) antes(d);
            if (recusa) {
                EXPECT_THROW(d.B_Grava->Click(), EAbort);
                // The refused record is still changed and unsaved, so closing the editor asks
                // whether to save it. The answer is queued before mrCancel closes the form, and
                // mrNo drops the record.
                dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
                return mrCancel;
            }
            d.B_Grava->Click();
            return mrOk;
        });
        lista->B_NovoClick(lista->B_Novo);
        // Emptied so that a further new release on this list does not start from the same order
        // item.
        lista->Detalhe->vLiberacaoTelaPedido.clear();
    }
    QStringList Liberacoes()
    {
        // One line per release in key order. NVL turns an empty condition or order item into 0,
        // while an empty USUARIO joins as nothing and leaves two bars together. So
        // 1|101|20|2|1|1|22|19|0||555 reads company, client, agent, table, condition, product,
        // earlier price, released price, out of bands, no user, item.
        return demo.Valores(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || CODIGO_CLIENTE || '|' || CODIGO_REPRESENTANTE || '|' || SEQUENCIAL_TABELA_PRECO"
                                           " || '|' || NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) || '|' || SEQUENCIAL_PRODUTO || '|' || PRECO_ANTERIOR"
                                           " || '|' || PRECO_LIBERADO || '|' || LIBERADO_PRECO_FORA_ALCADA || '|' || USUARIO"
                                           " || '|' || NVL(SEQUENCIAL_ITEM_PEDIDO, 0) FROM NORVA_VEN.LIBERACAO_PRECO ORDER BY ID_LIBERACAO_PRECO"));
    }
};

TEST_F(LiberacaoEmbutida, TheTablePriceTakesTheQuantityBandAndTheConditionsSurchargeAndLimit)
{
    struct Caso {
        double tabela, condicao, unidade;
        bool achou;
        double preco, custo;
    };
    // PRECISAO rounds the discount, not the resulting price: 25 less 1.25 would be 23.75 and round
    // to 23.8, but 1.25 becomes 1.3 first and gives 23.7. If the empty third limit opened its own
    // band, 25 units would cost 24 less 1.2, that is 22.8. Table 3 has a price item for product 1,
    // yet that does not count as a table price here.
    const Caso casos[] = {
        {2, 1, 0, true, 22, 12},        // 20 + 10 % surcharge
        {2, 9, 0, true, 20, 12},        // a condition without row: the plain price
        // Varying table: 30 less 10 % = 27, then the band's value discount, less 5 % to one place.
        {4, 1, 5, true, 24.7, 15},      // band 1: 26, less 1.3
        {4, 1, 15, true, 23.7, 15},     // band 2: 25, less 1.25 rounded half away to 1.3
        {4, 1, 25, true, 23.7, 15},     // past the second limit with FAIXA3 empty: still band 2
        {3, 1, 0, false, 0, 0},         // no variation row for the table
    };
    for (const Caso& c : casos) {
        const liberacao::PrecoTabela p = liberacao::LePrecoTabela(c.tabela, 1, c.condicao, c.unidade);
        EXPECT_EQ(p.achou, c.achou) << c.tabela << ' ' << c.unidade;
        // Compared with a tolerance, because percentages such as 22 and 24.7 are not exact in
        // binary.
        EXPECT_NEAR(p.preco, c.preco, 1e-9) << c.tabela << ' ' << c.unidade;
        EXPECT_NEAR(p.precoCusto, c.custo, 1e-9) << c.tabela;
    }
}

TEST_F(LiberacaoEmbutida, AConditionIsValidForTheClientsSituationAndTheTablesKind)
{
    // Condition 60 exists but SetUp gives it no row on a table, so it serves as the known
    // condition that must still be turned down.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONDICAO_PAGAMENTO (CODIGO_CONDICAO_PAGAMENTO, SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO) VALUES ('60', 2, '60 DIAS')"));
    struct Caso {
        double cliente, tabela, condicao;
        bool valida;
    };
    // The client is checked as well as the table: client 999 fails even on table 1, whose kind
    // accepts condition 1 for client 101.
    const Caso casos[] = {
        {101, 2, 1, true},    // 'CA' with its condition row
        {101, 3, 1, true},    // 'CO' with a price item of the condition
        {101, 1, 1, true},    // 'UN' always
        {101, 2, 2, false},   // not of the client's situation
        {101, 4, 1, true},
        {999, 1, 1, false},   // no client
    };
    for (const Caso& c : casos)
        EXPECT_EQ(liberacao::CondicaoValidaTabela(c.cliente, c.tabela, c.condicao), c.valida) << c.cliente << ' ' << c.tabela << ' ' << c.condicao;
}

TEST_F(LiberacaoEmbutida, TheOrderItemsReleaseIsPrefilledCheckedAndWrittenWithoutItsUser)
{
    // Set at the end of the script. Without it the test could pass with the checks inside the
    // lambda never run.
    bool mostrou = false;
    LiberaDoPedido(19, false, [&](TF_LiberacaoPrecoDetalhe& d) {
        TQuery& q = *lista->MainTable;
        // Read from the list's own dataset: the editor works on the list's current record and not
        // on a copy.
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(), 101);
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat(), 20);
        EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(), 1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("PRECO_ANTERIOR")).AsFloat(), 22);   // the table price of the date exit
        EXPECT_EQ(q.FieldByName(QStringLiteral("VENDA_LIBERADA")).AsFloat(), 1);
        // Only the price stays open.
        EXPECT_FALSE(d.DBEdit1->Enabled());
        // Client, product and the other keys come from the order item, so changing them here would
        // detach the release from that item.
        EXPECT_FALSE(d.DBEdit2->Enabled());
        EXPECT_FALSE(d.B_Produto->Enabled());
        EXPECT_TRUE(d.DBEdit4->Enabled());
        EXPECT_TRUE(d.DBCheckBox1->Enabled());
        d.Widget()->resize(720, 520);
        EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("liberacao_preco_detalhe.png")));
        mostrou = true;
    });
    EXPECT_TRUE(mostrou);
    // 3 off 22 is 13.64 %, inside the user's band. The releasing user is shown, not written
    // by the statements (the database fills its column).
    EXPECT_EQ(Liberacoes(), QStringList{QStringLiteral("1|101|20|2|1|1|22|19|0||555")});
}

TEST_F(LiberacaoEmbutida, ADiscountOutsideTheBandsNeedsTheRightAndIsMarked)
{
    // 6 off 22: 27.27 %, outside the band up to 15.
    dialogs.Expect(QString::fromUtf8("Usuário não tem permissão de liberação de preço de 27,27%"), mrOk);   // the early warning
    dialogs.Expect(QString::fromUtf8("Usuário não tem permissão de liberação de preço de 27,27%"), mrOk);   // the save
    // The right is still withdrawn here, so the same refusal appears twice and both answers have
    // to be queued before the editor opens.
    LiberaDoPedido(16, true);
    EXPECT_TRUE(Liberacoes().isEmpty());   // refused: nothing written
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = 1 WHERE USERNAME = 'NORVA'"));
    // The same price again in a new list. With the right no dialog is queued, and the record is
    // written with 1 in LIBERADO_PRECO_FORA_ALCADA, the trace that it went past the bands.
    LiberaDoPedido(16, false);
    EXPECT_EQ(Liberacoes(), QStringList{QStringLiteral("1|101|20|2|1|1|22|16|1||555")});
}

TEST_F(LiberacaoEmbutida, ACoveredDiscountSavesAtOnceOtherwiseTheTableConditionAndQuantityAreChecked)
{
    struct Caso {
        const char* nome;
        const char* tabela;          // "Número Tabela"
        double condicao;
        double quantidade;
        double liberado;             // the table price keyed is 20
        const char* mensagem;        // empty: written
        const char* gravado;         // condition | out of the bands | "Preço Anterior"
    };
    // In the case with a quantity, 23 against the keyed 20 is no discount, so the table is read
    // and gives 23.7. The 0.70 now taken off is 2.95 %, inside the band up to 15, so the mark
    // stays 0. The refused cases keep the released price at or above 20, because a covered
    // discount would skip the very checks they test.
    const Caso casos[] = {
        // No discount: every check runs. A 'UN' table loses the condition.
        {"UN", "T1", 1, 0, 20, "", "0|0|20"},
        {"CA without condition", "T2", 7, 0, 20, "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", ""},
        {"varying without quantity", "T4", 1, 0, 21, "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.", ""},
        // The table price read again: 23.7 from the quantity's band.
        {"varying with quantity", "T4", 1, 15, 23, "", "1|0|23.7"},
        {"unknown table", "T9", 1, 0, 20, "Tabela de Preço não existente ou não permitida para a empresa selecionada! ", ""},
        // 2.5 % off, inside the user's band: written as keyed, the table checks skipped and
        // "Preço Anterior" not read again (the table would give 22).
        {"covered, CA without condition", "T2", 7, 0, 19.5, "", "7|0|20"},
        {"covered, varying without quantity", "T4", 1, 0, 19.5, "", "1|0|20"},
    };
    // With the right granted, no case can fail for lack of it, so each message must come from the
    // table, condition or quantity checks.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = 1 WHERE USERNAME = 'NORVA'"));
    AbreLista();
    for (const Caso& c : casos) {
        // The SELECT below has no filter and expects a single row, so each case starts from an
        // empty table.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.LIBERACAO_PRECO"));
        // The record is filled through the list's dataset without opening the editor, which shows
        // that the checks hang on the dataset's Post.
        TQuery& q = *lista->MainTable;
        q.Append();
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(101);
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat(20);
        q.FieldByName(QStringLiteral("NUMERO_TABELA")).AsString(QLatin1String(c.tabela));
        // The digit in the table's name doubles as its key: "T4" gives 4. "T9" gives 9, for which
        // SetUp creates no table.
        q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsFloat(QByteArray(c.tabela).mid(1).toDouble());
        q.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsFloat(QLatin1String(c.tabela) == QLatin1String("T4") ? 1 : 0);
        q.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsFloat(c.condicao);
        q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(1);
        // A quantity of 0 leaves the field unset, the state the missing-quantity check looks for.
        if (c.quantidade > 0) q.FieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).AsFloat(c.quantidade);
        q.FieldByName(QStringLiteral("PRECO_ANTERIOR")).AsFloat(20);
        q.FieldByName(QStringLiteral("PRECO_LIBERADO")).AsFloat(c.liberado);
        if (*c.mensagem) {
            dialogs.Expect(QString::fromUtf8(c.mensagem), mrOk);
            // The refusal aborts Post and leaves the record in insert state. Cancel drops it, so
            // the next case can append on a settled dataset.
            EXPECT_THROW(q.Post(), EAbort) << c.nome;
            q.Cancel();
            continue;
        }
        q.Post();
        // Post only settles the record in the dataset; ApplyUpdates sends it to the database,
        // where the SELECT looks, and CommitUpdates closes the round before the next case.
        q.ApplyUpdates();
        q.CommitUpdates();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) || '|' || LIBERADO_PRECO_FORA_ALCADA || '|' || PRECO_ANTERIOR "
                                              "FROM NORVA_VEN.LIBERACAO_PRECO")),
                  QStringList{QString::fromLatin1(c.gravado)})
            << c.nome;
    }
}

TEST_F(LiberacaoEmbutida, TheListShowsTheCompanysReleasesNewestFirst)
{
    // Its date ran out yesterday, and the list is still expected to show it, after the newer one.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                                "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO) "
                                "VALUES (1, 1, 101, 20, 2, 1, 22, 21, TRUNC(SYSDATE) - 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                                "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO) "
                                "VALUES (2, 1, 102, 20, 2, 2, 30, 28, TRUNC(SYSDATE))"));
    // Belongs to company 2, so it must be missing from the list of company 1.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                                "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO) "
                                "VALUES (3, 2, 101, 20, 2, 1, 22, 20, TRUNC(SYSDATE))"));
    AbreLista();
    TQuery& q = *lista->MainTable;
    QStringList ids;
    for (q.First(); !q.Eof(); q.Next()) ids << q.FieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).AsString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PRECO_LIBERADO")).DisplayLabel(), QString::fromUtf8("Preço Liberado"));
    EXPECT_TRUE(lista->LocalizaLiberacao(1));
    // Release 3 exists in the database, but the search covers only the rows listed for the chosen
    // company.
    EXPECT_FALSE(lista->LocalizaLiberacao(3));
    lista->Widget()->resize(900, 400);
    lista->Show();
    EXPECT_TRUE(SalvaTela(lista->Widget()->grab().toImage(), QStringLiteral("liberacao_preco.png")));
}

// ---------------------------------------------------------------- the spreadsheet

class PlanilhaEmbutida : public LiberacaoEmbutida {
protected:
    std::unique_ptr<TF_LiberacaoPrecoProduto> p;
    void SetUp() override
    {
        // The base data come first: the rows below refer to table 2, and the bands used by the
        // sheet are set there.
        LiberacaoEmbutida::SetUp();
        // Makes product 1 a default product, which is why the sheet lists it before it has a
        // release.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LIBERACAO_PRECO_PRODUTO VALUES (1, 1)"));
        // Price items of 20 and 40 on T2 are the sheet's starting prices, so 20 to 19 is 5 % and
        // 40 to 39 is 2.5 %.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, VALOR) "
                                    "VALUES (2, 1, 1, 20)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, VALOR) "
                                    "VALUES (2, 2, 1, 40)"));
        // Built after the inserts, so the sheet finds its data when it is shown.
        p = std::make_unique<TF_LiberacaoPrecoProduto>(nullptr);
        p->Widget()->resize(980, 560);
        p->Show();
        p->NumEdit2->Value(101);
        // The exit handlers are called by hand because setting a value does not move the focus.
        // The client goes first: its exit chooses a table, which would overwrite a T2 typed
        // earlier.
        p->NumEdit2Exit(p->NumEdit2);   // the client's agent and its first table follow
        p->NumEdit3->Text(QStringLiteral("T2"));
        p->NumEdit3Exit(p->NumEdit3);   // the client's condition follows
    }
    void TearDown() override
    {
        // The sheet is closed before the base class releases the rest.
        p.reset();
        LiberacaoEmbutida::TearDown();
    }
    // A line for the product at a price, posted.
    void Linha(const QString& codigo, double preco)
    {
        TQuery& q = *p->Q_Produtos;
        // A product already on the sheet is edited; another is appended and loaded by its code,
        // which fills its key and earlier price. Post then runs the band check, and on a refusal
        // EAbort passes through here with the line still open, so the caller has to cancel it.
        if (!q.Locate(QStringLiteral("CODIGO_PRODUTO"), Variant(codigo))) {
            q.Append();
            p->CarregaProduto(codigo);
        } else {
            q.Edit();
        }
        q.FieldByName(QStringLiteral("PRECO_LIBERADO")).AsFloat(preco);
        q.Post();
    }
};

TEST_F(PlanilhaEmbutida, TheHeaderFollowsTheClientAndTheGridListsTheDefaultProducts)
{
    // These members are what the sheet's lines are written with, so they must agree with the
    // header after both exits. Agent 20 comes from the client and was not typed.
    EXPECT_EQ(p->v_codigo_cliente, 101);
    EXPECT_EQ(p->v_codigo_representante, 20);
    EXPECT_EQ(p->v_sequencial_tabela_preco, 2);
    EXPECT_EQ(p->v_sequencial_condicao_pagamento, 1);
    TQuery& q = *p->Q_Produtos;
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), QStringLiteral("10010"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PRECO_ANTERIOR")).AsFloat(), 20);
    // PADRAO marks a line that comes from the default products. Such a line cannot be deleted from
    // the sheet, so B_Exclui is disabled on it.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PADRAO")).AsFloat(), 1);
    EXPECT_TRUE(p->B_Adiciona->Enabled());
    EXPECT_FALSE(p->B_Exclui->Enabled());   // a default product
}

TEST_F(PlanilhaEmbutida, ALinePostedIsWrittenForTheSessionsCompanyAndUpdatedLater)
{
    // 20 to 19 is 5 %, inside the band up to 15, so it is written without a dialog.
    Linha(QStringLiteral("10010"), 19);
    // A price of 0 below the table's is still a discount the bands must cover: 100 %.
    dialogs.ExpectContaining(QString::fromUtf8("Usuário não tem permissão de liberação de preço de 100"), mrOk);
    EXPECT_THROW(Linha(QStringLiteral("10020"), 0), EAbort);
    // Drops the refused line of 10020, so the next Linha does not start with an open record.
    p->Q_Produtos->Cancel();
    // One row only: the refused line left nothing. Its last field is empty because USUARIO is not
    // filled.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || SEQUENCIAL_PRODUTO || '|' || PRECO_ANTERIOR || '|' || PRECO_LIBERADO || '|' ||"
                                          " NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, 0) || '|' || LIBERADO_PRECO_FORA_ALCADA || '|' || USUARIO"
                                          " FROM NORVA_VEN.LIBERACAO_PRECO")),
              QStringList{QStringLiteral("1|1|20|19|1|0|")});
    // Runs the sheet's query again, so the next edit starts from the stored release.
    p->b_executeClick(nullptr);
    Linha(QStringLiteral("10010"), 18);   // the release that covers the dates is updated
    // A second INSERT would give two values here; the single 18 shows that the first release was
    // changed.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT PRECO_LIBERADO FROM NORVA_VEN.LIBERACAO_PRECO")), QStringList{QStringLiteral("18")});
    p->b_executeClick(nullptr);
    Linha(QStringLiteral("10020"), 39);
    p->b_executeClick(nullptr);
    // The default product 10010 and product 10020, which is listed because it now has a release.
    EXPECT_EQ(p->Q_Produtos->RecordCount(), 2);
    EXPECT_TRUE(SalvaTela(p->Widget()->grab().toImage(), QStringLiteral("liberacao_preco_planilha.png")));
    // "Excluir" removes the other product's release.
    ASSERT_TRUE(p->Q_Produtos->Locate(QStringLiteral("CODIGO_PRODUTO"), Variant(QStringLiteral("10020"))));
    // Product 10020 is not a default product, so its line can be deleted, unlike that of 10010.
    // The cursor has to be on it first, which the ASSERT above secures.
    EXPECT_TRUE(p->B_Exclui->Enabled());
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    p->B_Exclui->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM NORVA_VEN.LIBERACAO_PRECO")), QStringList{QStringLiteral("1")});
}

TEST_F(PlanilhaEmbutida, OnlyTheLastBandTypeDecidesALineAndAllCompaniesWritesToTheSessionsCompany)
{
    // 20 → 16: 20 %, outside the band up to 15, without the right.
    dialogs.Expect(QString::fromUtf8("Usuário não tem permissão de liberação de preço de 20%"), mrOk);
    // In the list the user's right could still let this pass; here it is withdrawn, so the sheet
    // refuses and nothing is written.
    EXPECT_THROW(Linha(QStringLiteral("10010"), 16), EAbort);
    p->Q_Produtos->Cancel();
    EXPECT_TRUE(Liberacoes().isEmpty());
    // A money band from 0.50 to 3 after it: 20 → 19.80 is 1 % (the percentage band covers it)
    // but 0.20 off, which the money band, the last type, does not cover.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.FAIXA_LIBERACAO_PRECO VALUES (3, 0.5, 3, 'V')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.FAIXA_LIBERACAO_PRECO_USER VALUES (3, 'NORVA')"));
    dialogs.Expect(QString::fromUtf8("Usuário não tem permissão de liberação de preço de R$ 19,8000"), mrOk);
    EXPECT_THROW(Linha(QStringLiteral("10010"), 19.8), EAbort);
    p->Q_Produtos->Cancel();
    EXPECT_TRUE(Liberacoes().isEmpty());
    // Bands of one type are taken together: 0 to 5 % and 10 to 30 % make 0 to 30 %, so 15 %
    // (20 → 17) is covered although no single band holds it.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.FAIXA_LIBERACAO_PRECO_USER WHERE ID_FAIXA_LIBERACAO_PRECO = 3"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.FAIXA_LIBERACAO_PRECO SET PERCENTUAL_MAXIMO = 5 WHERE ID_FAIXA_LIBERACAO_PRECO = 1"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.FAIXA_LIBERACAO_PRECO VALUES (2, 10, 30, 'P')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.FAIXA_LIBERACAO_PRECO_USER VALUES (2, 'NORVA')"));
    Linha(QStringLiteral("10010"), 17);
    // Written with mark 0, so the joined range covered it and no right was needed. The final 0
    // means no order item, as the line was keyed on the sheet.
    EXPECT_EQ(Liberacoes(), QStringList{QStringLiteral("1|101|20|2|1|1|20|17|0||0")});
    // "<Todas>": the sheet shows company 0, the line is written for the session's company.
    p->dblEmpresa->KeyValue(Variant(0));
    // The change of company takes effect on the sheet when the query runs again.
    p->b_executeClick(nullptr);
    Linha(QStringLiteral("10020"), 39);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || PRECO_LIBERADO FROM NORVA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 2")),
              QStringList{QStringLiteral("1|39")});
}

TEST_F(PlanilhaEmbutida, TheGridLoadsATypedCodePricesATypedQuantityAndOpensTheClientLookup)
{
    TQuery& q = *p->Q_Produtos;
    TcxGridDBTableView& v = *p->DTVProduto;
    // Clicking the new-item row opens an editor on that column, and EditingEdit returns it.
    // HideEdit(true) accepts the typed value, and that is what loads the product: code 10020
    // becomes key 2 and a description.
    ASSERT_TRUE(v.ClickNewItemRow(p->DTVProdutoCODIGO_PRODUTO));
    v.Controller.EditingEdit()->EditValue(Variant(QStringLiteral("10020")));
    v.HideEdit(true);
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(), 2);
    EXPECT_FALSE(q.FieldByName(QStringLiteral("DESCRICAO")).AsString().isEmpty());
    // On a table that varies with the quantity, the quantity typed gives the table price.
    p->v_variacao_unidade_vendida = 1;
    p->v_sequencial_tabela_preco = 4;
    q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(1);
    // The quantity column is opened by hand as well, so that the cell accepts typing.
    p->DTVProdutoPESO_MINIMO->Properties.ReadOnly = false;
    ASSERT_TRUE(v.ClickNewItemRow(p->DTVProdutoPESO_MINIMO));
    v.Controller.EditingEdit()->EditValue(Variant(15.0));
    v.HideEdit(true);
    // 15 units fall in the second band: 30 less 10 % is 27, less 2 is 25, less 1.3 is 23.7.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PRECO_ANTERIOR")).AsFloat(), 23.7);
    // The line was never posted, so neither the band check nor a write takes place.
    q.Cancel();
    // A double click on the grid looks up the client.
    bool pesquisou = false;
    modais.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        pesquisou = true;
        return mrCancel;
    });
    // The handler is called directly, with the grid view as sender; cancelling the lookup leaves
    // the header's client as it was.
    p->DTVProduto->OnDblClick(p->DTVProduto);
    EXPECT_TRUE(pesquisou);
    // F3 in the code column looks up the products; elsewhere it does not.
    int produtos = 0;
    // Registered for repeated use, so the counter can show both that a key press opened no lookup
    // and that one did.
    modais.Always(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        ++produtos;
        return mrCancel;
    });
    Word f3 = 114;
    // The column without a lookup is tried first, so the count is still 0 there and exactly 1
    // after the code column.
    v.Controller.FocusedColumn(p->DTVProdutoCOMISSAO);
    p->OnKeyUp(p.get(), f3, TShiftState());
    EXPECT_EQ(produtos, 0);
    v.Controller.FocusedColumn(p->DTVProdutoCODIGO_PRODUTO);
    p->OnKeyUp(p.get(), f3, TShiftState());
    EXPECT_EQ(produtos, 1);
    // The menu's "Execute" (F9) runs the grid again.
    TMenuItem* executa = p->Find<TMenuItem>(QStringLiteral("Execute1"));
    ASSERT_NE(executa, nullptr);
    EXPECT_EQ(executa->ShortCut(), TextToShortCut(QStringLiteral("F9")));
    // Closed first, so an active query afterwards can only come from the menu item.
    p->Q_Produtos->Close();
    executa->Click();
    EXPECT_TRUE(p->Q_Produtos->Active());
}

TEST_F(PlanilhaEmbutida, TheDefaultProductsAreAddedAndRemoved)
{
    // A dialog of its own beside the sheet; it starts with the one default product that SetUp
    // inserted.
    TF_LiberacaoPrecoProdutoPadrao d(nullptr);
    d.Show();
    EXPECT_EQ(d.Q_ProdutosPadrao->RecordCount(), 1);
    // Takes the product code users see, while the table stores the product's key: 10020 ends up as
    // 2.
    d.IncluiProduto(QStringLiteral("10020"));
    EXPECT_EQ(d.Q_ProdutosPadrao->RecordCount(), 2);
    EXPECT_TRUE(SalvaTela(d.Widget()->grab().toImage(), QStringLiteral("liberacao_preco_produtos_padrao.png")));
    ASSERT_TRUE(d.Q_ProdutosPadrao->Locate(QStringLiteral("CODIGO_PRODUTO"), Variant(QStringLiteral("10010"))));
    dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
    d.B_Exclui->Click();
    // Deleting here removes the product from the defaults table, so only the one just added
    // remains.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM NORVA_VEN.LIBERACAO_PRECO_PRODUTO")), QStringList{QStringLiteral("2")});
}

} // namespace
