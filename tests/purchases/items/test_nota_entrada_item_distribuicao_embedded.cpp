// The item window's cost distribution on the embedded demo database: the balance an item leaves,
// the row checks in their order, the apportioning table, the reception's warehouse, the
// distribution dialog's accounts, cost objects, assets and work orders, and the trip expenses
// turned into rows.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo_p.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "support/SalvaTela.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Invoice 7101 of company 1 and supplier 501: 300.00 of products in three items of 100.00
// (materials 99801 to 99803, warehouse 1), a category that distributes by item, commitment 16
// ("D") with cost object 61 for the user.
class NotaEntradaItemDistribuicao : public NotaEntradaDemo {
protected:
    // The base fixture comes first because it brings the demo database and the browser that the
    // rest uses. The rows are written next, and the browser searches last, so that its list
    // already reflects them. Tests that need more data write it by SQL before they call NaNota,
    // which searches again.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // The demo's own items of 7101 are deleted so that the three inserted below are the whole
        // invoice: 3 x 100.00 matches TOTAL_PRODUTOS = 300, the base on which the discount shares
        // are worked out. Both cost objects are given to employee 1, while commitment 16 is tied
        // to 61 alone; a test that wants 62 there adds that link itself.
        for (const char* s : {"UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0, TOTAL_PRODUTOS = 300, VALOR_SERVICO = 0, DESCONTOS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (61, 'ADMINISTRACAO', 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (62, 'ABATE', 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (61, 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (62, 1)",
                              "INSERT INTO NORVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (16, 1, 61)"})
            demo.Executa(QString::fromUtf8(s));
        // QString::arg replaces each %1 in the text, so i = 2 gives material 99802 and item 99812.
        // The numbering is what the tests count on: item 9981n holds material 9980n. Each material
        // also gets its stock row in warehouse 1, the one warehouse where these materials are
        // stocked.
        for (int i = 1; i <= 3; ++i) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, "
                                        "CODIGO_ALMOXARIFADO, SITUACAO) VALUES (9980%1, 'PECA %1', 'PECA %1', 'UN', 'M', 1, 'D')")
                             .arg(i));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9980%1, 1, '1')").arg(i));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                        "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_MERCADORIA, VALOR_TOTAL, "
                                        "CODIGO_UNIDADE_MEDIDA) VALUES (9981%1, 7101, 9980%1, 1, 1, 1, 100, 100, 100, 100, 'UN')")
                             .arg(i));
        }
        // The situation boxes are ticked so that the search does not filter 7101 out by its
        // situation. The ASSERT ends the set-up at once if the invoice is not listed, as no step
        // of a test would make sense after that.
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocaliza->Click();
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    }
    // The detail window on invoice 7101 as the browser lists it now.
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        // The search is repeated because tests change the database after the set-up. Locate then
        // puts the browser on 7101, the row that the alter button opens.
        f->btnLocaliza->Click();
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
        // The handler has to be registered before the click: B_AlteraClick opens the window as a
        // modal form, and the handler runs while it is open. The whole body of a test therefore
        // runs inside this call, and the reference it receives is good only until the handler
        // returns.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela));
            // Closing may ask whether to save the changed record, and the answer is no. A test
            // that wants something stored has to save it through the item window's own steps, or
            // write it by SQL.
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    // The item window on item `item` in edit, as its tab shows it.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d, double item = 99811)
    {
        // The item window is one unit-wide object, so two calls return the same window bound to
        // another row. It is attached by hand to the detail window's item rows, through both
        // MainTable and the data source, because its normal opening is skipped here.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        j.MainTable = &d.Q_Item_Entrada;
        j.DS_Item_Entrada.DataSet(&d.Q_Item_Entrada);
        EXPECT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(item), {}));
        // The edit is started only if the rows are not already in one, so NoItem can be called
        // again on the current item.
        if (!EmEdicao(&d.Q_Item_Entrada)) d.Q_Item_Entrada.Edit();
        // The flag for the unified chart of accounts is read from the configuration at each call.
        // Tests that switch it do so by SQL beforehand. It is set before ConfiguraAbaDistribuicao,
        // since the panel and the account caption of the distribution tab depend on it.
        j.plano_contas_unificado = int(NumeroCampo(*Consulta(QStringLiteral("SELECT NVL(PLANO_CONTAS_UNIFICADO, 0) P FROM NORVA.CONFIG_NORVA")), QStringLiteral("P")));
        j.ConfiguraAbaDistribuicao();
        return j;
    }
    static double Saldo(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* coluna = "A_DISTRIBUIR")
    {
        // Closing and opening runs the query again, so rows written by SQL since the last read are
        // counted. Without it the balance of the previous case would come back.
        j.Q_Total_Custo.Close();
        j.Q_Total_Custo.Open();
        return NumeroCampo(j.Q_Total_Custo, QLatin1String(coluna));
    }
    using Dialogo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
    // "Adiciona" with the dialog's steps; the row is left to them.
    void Adiciona(TF_Nota_Entrada_Detalhe_Item_Novo& j, const std::function<int(Dialogo&)>& passos)
    {
        // The script is registered first, because the click opens the dialog modally and returns
        // after it has closed. The steps run with the new row already in insert, and what they
        // return becomes the dialog's result. A step that wants the row stored presses B_Grava
        // itself.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm& t) { return passos(static_cast<Dialogo&>(t)); });
        j.b_add_obj_custo_empenho->Click();
    }
};

} // namespace

// Each statement is only checked against the embedded database, not run for its rows. Check
// returns a list of problems, so an empty joined text means the statement prepared. Builders that
// take a number or a flag are listed with several arguments, as each argument can produce a
// different text. A new statement is covered only once it is added to one of these lists.
TEST_F(NotaEntradaItemDistribuicao, EveryStatementPrepares)
{
    using namespace NotaEntradaItemSQL;
    for (const QString& sql : {ObjetoCustoEmpenho(), ObjetoCustoEmpenhoInclusao(), ObjetoCustoEmpenhoAlteracao(), ObjetoCustoEmpenhoExclusao(), TotalCustoItem(),
                               OutrasDistribuicoes(), ViagemDespesa(), VerificaOrdemServicoIndustrial(), ValidaNotaAlmoxarifado(), MaterialFamiliaCombustivel(),
                               InformarEquipamentoItem(), DesvinculaDespesa(), AtualizarDistribuicaoFinanceira(), IncluirDistribuicaoTabela(), PesquisaTabelaRateio(),
                               BemDistribuicao(), BemDoObjetoCusto(), ObjetoCustoDaConta(), ContaDistribuicaoValida(0), ContaDistribuicaoValida(1),
                               ContaDistribuicaoValida(2), ViagemDespesaFornecedor(), ViagemDespesaVinculo(), DistribuicaoDespesa(),
                               PesquisaUFDesembaraco(), PesquisaFornecedorAtivo(), FornecedorAtivo(), EntidadeIntermediador(), PesquisaIntermediador(),
                               NotasRemessa(false), NotasRemessa(true), Adicao(), AdicaoInclusao(), AdicaoAlteracao(), AdicaoExclusao()})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char(10)).toStdString(), std::string()) << sql.left(120).toStdString();
    using namespace NotaEntradaItemCustoSQL;
    for (const QString& sql : {InformarEquipamento(), ObjCusto(), EmpenhosAplicacaoDireta(0, false), EmpenhosAplicacaoDireta(1, true), EmpenhosAplicacaoDireta(2, false),
                               EmpenhosAplicacaoDireta(2, true), EmpenhosUnificado(0, false), EmpenhosUnificado(1, true), EmpenhosUnificado(2, false),
                               EmpenhosUnificado(2, true), PesquisaBem(), BemDoGrupo(), PesquisaOrdemManutencao(), OrdemManutencao(), OrdensFrota(false), OrdensFrota(true)})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char(10)).toStdString(), std::string()) << sql.left(120).toStdString();
}

TEST_F(NotaEntradaItemDistribuicao, TheBalanceLeavesTheItemsShareOfTheInvoiceDiscount)
{
    // The item's share is 10.00 x 100 / 300 = 3.33, which leaves 96.67. With 40.00 distributed,
    // 56.67 remains. Once item 99812 has a discount of its own, the invoice discount is no longer
    // shared out, so 99811 goes back to 100.00 and 100.00 - 40.00 leaves 60.00.
    struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        double item;
        double aDistribuir, distribuido;
    };
    // 10.00 over three items of 100.00: each keeps 96.67, one cent more than the 290.00 left.
    const std::vector<Caso> casos = {
        {"no discount", {}, 99811, 100.00, 0},
        {"an invoice discount, first item", {"UPDATE NORVA_MAT.NOTA_ENTRADA SET DESCONTOS = 10 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"}, 99811, 96.67, 0},
        {"an invoice discount, third item", {}, 99813, 96.67, 0},
        {"a row of 40.00 distributed",
         {"INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
          "CODIGO_EMPENHO, VALOR) VALUES (900, 7101, 99801, 1, 16, 40)"},
         99811, 56.67, 40},
        {"a discount on another item takes no share", {"UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99812"}, 99811, 60.00, 40},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            for (const char* q : c.sql) demo.Executa(QString::fromLatin1(q));
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, c.item);
            // Both sides are turned into text with two decimals, so the comparison is in cents and
            // the binary remainder of a value such as 96.67 does not matter.
            EXPECT_EQ(QString::number(Saldo(j), 'f', 2), QString::number(c.aDistribuir, 'f', 2)) << c.nome;
            EXPECT_EQ(Saldo(j, "VALOR_DISTRIBUIDO"), c.distribuido) << c.nome;
            // The edit ends here, so that the next case can move to its own item and start from
            // what the database holds.
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// One row is followed through its whole life: proposed with the balance, refused one cent above
// it, stored, shown in the grid, and deleted. Each stage needs the one before, since the refusal
// of a second row depends on the first having used up the balance.
TEST_F(NotaEntradaItemDistribuicao, ANewRowProposesTheBalanceAndIsCheckedAgainstIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // The freight is set only in the window's edit, not in the database. The balance is read
        // by a query, so the 105 seen in the dialog (100 of goods plus 5 of freight) can come
        // about only if the add button saves the item before it proposes the value.
        j.Item("VALOR_FRETE").AsFloat(5);
        Adiciona(j, [&](Dialogo& dlg) {
            TQuery& o = j.Q_Objeto_Custo_Empenho;
            // The item was saved first: the freight is in the balance.
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("VALOR")), 105);
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("CODIGO_MATERIAL")), 99801);
            // The row already has its key while it is still in insert, before the first post.
            EXPECT_GT(NumeroCampo(o, QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")), 0);
            o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);
            o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(61);
            o.FieldByName(QStringLiteral("CODIGO_BEM")).Clear();
            // One cent above the balance is refused; the balance itself passes.
            o.FieldByName(QStringLiteral("VALOR")).AsFloat(105.01);
            // The message has to be announced before the post that raises it, since the dialog is
            // answered from inside that call. This order holds for each Expect in these tests.
            dialogs.Expect(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"));
            EXPECT_THROW(o.Post(), EAbort);
            // A refused post has to leave the row in insert. The value is then corrected on the
            // same row and B_Grava stores it; had the refusal cancelled the row, the fields filled
            // in above would be lost.
            EXPECT_EQ(o.State(), dsInsert);
            o.FieldByName(QStringLiteral("VALOR")).AsFloat(105.00);
            dlg.B_Grava->Click();
            return mrOk;
        });
        // Joining the columns with a bar lets one read check the value, the commitment and the
        // cost object of the row. It would also fail if more than the expected row had been
        // written with other figures first.
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR || '|' || CODIGO_EMPENHO || '|' || CODIGO_OBJETO_CUSTO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
                  QStringLiteral("105|16|61"));
        // The freight is in the table although nobody pressed the item window's own save button,
        // which confirms the save made by the add button.
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_FRETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("5"));
        // With a row the material is fixed; the grid shows it with its descriptions.
        j.Q_Objeto_Custo_Empenho.Close();
        // The query is opened again so that the descriptions come from its read of the database
        // and not from what the dialog left in the fields.
        j.Q_Objeto_Custo_Empenho.Open();
        EXPECT_EQ(TextoCampo(j.Q_Objeto_Custo_Empenho, QStringLiteral("DESCRICAO_OBJETO_CUSTO")), QStringLiteral("ADMINISTRACAO"));
        EXPECT_EQ(TextoCampo(j.Q_Objeto_Custo_Empenho, QStringLiteral("DESCRICAO_EMPENHO")), QStringLiteral("MATERIAL DE ESCRITORIO"));
        EXPECT_EQ(j.cxGridDistribuicaoDBTableView1->DataController.Summary.FooterSummaryTexts(0), QStringLiteral("105,00"));
        // Nothing left: a new row is refused before the dialog opens.
        dialogs.Expect(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
        // The stored row takes the entire 105.00, so the balance is zero. No dialog script is
        // registered for this call, and the abort has to come before a form would open.
        EXPECT_THROW(j.b_add_obj_custo_empenhoClick(j.b_add_obj_custo_empenho), EAbort);
        // Deleting the last row through the grid's menu opens the material again.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        j.Exclui1->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("0"));
        // DBEdit1 is the product field. It is locked as long as a distribution row refers to the
        // material, because those rows carry the material code, and it opens again once the last
        // one is gone.
        EXPECT_TRUE(j.DBEdit1->Enabled());
        d.Q_Item_Entrada.Cancel();
    });
}

// The table is applied from the unified chart's panel, so the configuration is switched before
// NaNota opens the window. The test goes through a refusal, an application, a table number that
// cannot be read, and a later change of the item's value, all on the same three rows.
TEST_F(NotaEntradaItemDistribuicao, TheApportioningTableSpreadsTheBalanceToCents)
{
    // The percentages add up to 100, but 33.3334 % of 100.00 still rounds to 33.33. Three rounded
    // rows would make 99.99, so the last one has to take what is left: 100.00 - 66.66 = 33.34.
    // Cost object 61 appears twice on purpose, and its two rows are not merged.
    for (const char* s : {"UPDATE NORVA.CONFIG_NORVA SET PLANO_CONTAS_UNIFICADO = 1",
                          "INSERT INTO NORVA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (5, 'TERCOS')",
                          "INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 61, 33.3333)",
                          "INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 62, 33.3333)",
                          "INSERT INTO NF_TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 61, 33.3334)"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        EXPECT_TRUE(j.Panel5->Visible());
        EXPECT_EQ(j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("CODIGO_EMPENHO"))->Caption(), QStringLiteral("Conta Contábil"));
        j.Edit2->Text(QStringLiteral("5"));
        // Assigning Text does not move the focus, so the exit event that looks up the table's name
        // is called by hand.
        j.Edit2->OnExit(j.Edit2);
        EXPECT_EQ(j.Label29->Caption(), QStringLiteral("TERCOS"));
        // Declined: nothing is written.
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela TERCOS?"), mrNo);
        j.SpeedButton2->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("0"));
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela TERCOS?"), mrYes);
        j.SpeedButton2->Click();
        // The rows are read in the order of their keys, which is the order in which they were
        // written, so the list also shows which row took the extra cent.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA")),
                  (QStringList{"33,33", "33,33", "33,34"}));
        EXPECT_EQ(j.Q_Objeto_Custo_Empenho.RecordCount(), 3);
        // A table number that is not one fails before the package runs.
        j.Edit2->Text(QStringLiteral("x"));
        // The question still names TERCOS because the exit event was not run for "x", so the label
        // keeps the earlier table. The text is converted to a number after the Yes, and the
        // failure leaves the three rows as they were.
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela TERCOS?"), mrYes);
        EXPECT_THROW(j.SpeedButton2->Click(), EConvertError);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("3"));
        // The package brings the rows to the item's value, saved first, on their last row.
        j.Item("VALOR_TOTAL").AsFloat(110);
        // The item goes from 100 to 110, and the whole difference of 10 is put on the last row:
        // 33.34 + 10 = 43.34. The rows then add up to 110.00 again without the table being applied
        // a second time.
        j.AtualizarDistribuicaoFinanceira();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA")),
                  (QStringList{"33,33", "33,33", "43,34"}));
        // After the update the window stands on a row that did not change, not on the adjusted
        // one.
        EXPECT_EQ(NumeroCampo(j.Q_Objeto_Custo_Empenho, QStringLiteral("VALOR")) + 0, 33.33);
        d.Q_Item_Entrada.Cancel();
    });
}

// The reception is found by company, invoice number and series, so it is inserted with number 4101
// and series 1 as in the message below. Warehouse 2 is created with a name because the refusal
// quotes both warehouses by code and name.
TEST_F(NotaEntradaItemDistribuicao, TheFirstReceptionRowDecidesTheWarehouse)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (2, 1, 'DEPOSITO 2')"));
    struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        bool passa;
    };
    // The cases are cumulative. Item 99811 stays in warehouse 1 throughout. In the third case
    // warehouse 2 belongs to the reception and to item 99812, which is another material, and the
    // check passes. In the fourth, 99812 goes back to warehouse 1 and 99813 becomes material 99801
    // in warehouse 2, so the same material now meets a different warehouse and the check refuses
    // it.
    const std::vector<Caso> casos = {
        {"no reception", {}, true},
        {"the item's warehouse",
         {"INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE) VALUES (1, 1, 4101, '1')",
          "INSERT INTO NORVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_ALMOXARIFADO) VALUES (1, 1, 1)"},
         true},
        {"another warehouse of another material first",
         {"UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_ALMOXARIFADO = 2 WHERE SEQUENCIAL_ITEM_ENTRADA = 99812",
          "UPDATE NORVA_VEN.ITEM_RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 2"},
         true},
        {"another warehouse of the same material",
         {"UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_ALMOXARIFADO = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 99812",
          "UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = 99801 WHERE SEQUENCIAL_ITEM_ENTRADA = 99813",
          "UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_ALMOXARIFADO = 2 WHERE SEQUENCIAL_ITEM_ENTRADA = 99813"},
         false},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            for (const char* q : c.sql) demo.Executa(QString::fromLatin1(q));
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            if (c.passa) {
                EXPECT_TRUE(j.ValidaNotaAlmoxarifado()) << c.nome;
            } else {
                // The date is formatted from the open invoice instead of being written out, so the
                // expected text does not depend on the day the demo data carry.
                dialogs.Expect(QStringLiteral("O Almoxarifado: 1 - ALMOXARIFADO CENTRAL está Divergente do Almoxarifado 2 - DEPOSITO 2 Informado nos Itens da "
                                              "Nota: 4101 Série: 1 Emitida Dia: %1 Por Favor, Verifique o Almoxarifado!")
                                   .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Nota("DATA_EMISSAO").AsDateTime())));
                EXPECT_THROW(j.ValidaNotaAlmoxarifado(), EAbort) << c.nome;
            }
            // This also runs after a refusal, since the abort leaves the item in edit.
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// Each look-up is tried with a value that fills the fields and then with one that does not, in
// that order. A handler that merely left the fields alone on a failed look-up would keep the
// earlier values and fail the second check.
TEST_F(NotaEntradaItemDistribuicao, TheImportDataFollowTheirLookUps)
{
    // The two suppliers differ in SITUACAO, "A" for active and "I" for inactive, and each has its
    // own entity number. The exporter check can therefore tell the supplier code 601 from the
    // entity 9601 stored beside it.
    for (const char* s : {"INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (601, 'EXPORT CO', 9601, 'A')",
                          "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (602, 'OLD EXPORT', 9602, 'I')",
                          "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (9701, 'TRADING SA')"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // The exporter: an active supplier fills name and entity; an inactive one clears both.
        Digita(j.DBEdtExportador, Variant(601.0));
        EXPECT_EQ(j.Item("RAZAO_FORNECEDOR_EXPORTADOR").AsString(), QStringLiteral("EXPORT CO"));
        EXPECT_EQ(j.NumeroItem("ID_ENTIDADE_EXPORTADOR"), 9601);
        Digita(j.DBEdtExportador, Variant(602.0));
        EXPECT_TRUE(j.Item("RAZAO_FORNECEDOR_EXPORTADOR").IsNull());
        EXPECT_TRUE(j.Item("ID_ENTIDADE_EXPORTADOR").IsNull());
        // The clearance state: "EX" has no description.
        Digita(j.DBEdit66, Variant(QStringLiteral("SP")));
        EXPECT_FALSE(j.Item("UF_DESEMBARACO_DESCRICAO").AsString().isEmpty());
        Digita(j.DBEdit66, Variant(QStringLiteral("EX")));
        EXPECT_TRUE(j.Item("UF_DESEMBARACO_DESCRICAO").AsString().isEmpty());
        // The intermediary: named for "conta e ordem", cleared back on "conta própria".
        j.rgTipoIntermediador->ItemIndex(1);
        j.rgTipoIntermediador->OnClick(j.rgTipoIntermediador);
        EXPECT_TRUE(j.DBIntermediador->Visible());
        Digita(j.DBIntermediador, Variant(9701.0));
        EXPECT_EQ(j.Item("NOME_INTERMEDIADOR").AsString(), QStringLiteral("TRADING SA"));
        j.rgTipoIntermediador->ItemIndex(0);
        j.rgTipoIntermediador->OnClick(j.rgTipoIntermediador);
        EXPECT_FALSE(j.DBIntermediador->Visible());
        EXPECT_TRUE(j.Item("NOME_INTERMEDIADOR").IsNull());
        // The name and the entity number have to go together. A number left behind would still be
        // saved although the field that shows it is hidden.
        EXPECT_TRUE(j.Item("IMPORT_ID_ENTIDADE_INTER").IsNull());
        // An unknown intermediary leaves none.
        Digita(j.DBIntermediador, Variant(1234.0));
        EXPECT_TRUE(j.Item("IMPORT_ID_ENTIDADE_INTER").IsNull());
        // The transport way: "Aérea" takes no renewal value.
        j.Item("IMPORT_VALOR_ADICIONAL_RENOV").AsFloat(12.5);
        j.rgViaTransporteIntermediador->ItemIndex(3);
        j.rgViaTransporteIntermediador->OnClick(j.rgViaTransporteIntermediador);
        EXPECT_EQ(j.NumeroItem("IMPORT_VALOR_ADICIONAL_RENOV"), 0);
        EXPECT_FALSE(j.DBEValorAdicionalRenovacao->Visible());
        EXPECT_EQ(j.rgViaTransporteIntermediador->Items().Count(), 13);
        d.Q_Item_Entrada.Cancel();
    });
}

// The note is found through a chain of rows: note 5501 has a storage-remittance category, its
// client shares entity 9501 with supplier 501, and its product stands for material 99801. The two
// cases each break one link, the material or the entity, and leave the rest in place.
TEST_F(NotaEntradaItemDistribuicao, ARemittanceNoteOfAnotherSupplierOrMaterialIsNotFound)
{
    for (const char* s : {"INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, REMESSA_ARMAZENAGEM) VALUES (8801, 'REMESSA ARMAZEM', 1)",
                          "INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8801, 'ARMAZEM', 9501)",
                          "UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 9501 WHERE CODIGO_FORNECEDOR = 501",
                          "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (8801, 'P', 'PECA 1', 99801)",
                          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_SAIDA) "
                          "VALUES (8801, 5501, 'I', 8801, 8801, TRUNC(SYSDATE))",
                          "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (8801, 8801, 8801)"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Digita(j.edtNotaRemessa, Variant(5501.0));
        // The user types the note number 5501, and the item stores the note's internal key 8801.
        EXPECT_EQ(j.NumeroItem("SEQUENCIAL_NOTA_SAIDA"), 8801);
        // An empty note clears the link.
        Digita(j.edtNotaRemessa, Variant(Null));
        EXPECT_TRUE(j.Item("SEQUENCIAL_NOTA_SAIDA").IsNull());
        struct Caso {
            const char* nome;
            const char* sql;
            double item;
        };
        // Item 99812 holds material 99802, so the first case needs no SQL. The second goes back to
        // item 99811, whose material fits, and moves the supplier to entity 9502, so only the
        // supplier can be the reason for the refusal.
        const Caso casos[] = {{"another material", "", 99812},
                              {"another supplier", "UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 9502 WHERE CODIGO_FORNECEDOR = 501", 99811}};
        // The edit on 99811 ends before the loop, because its first case moves to another item.
        d.Q_Item_Entrada.Cancel();
        for (const Caso& c : casos) {
            if (*c.sql) demo.Executa(QString::fromLatin1(c.sql));
            TF_Nota_Entrada_Detalhe_Item_Novo& k = NoItem(d, c.item);
            dialogs.Expect(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."));
            EXPECT_THROW(Digita(k.edtNotaRemessa, Variant(5501.0)), EAbort) << c.nome;
            // Besides the message, the item must not keep a link: the typed number remains
            // unresolved and no earlier key may stand in for it.
            EXPECT_TRUE(k.Item("SEQUENCIAL_NOTA_SAIDA").IsNull()) << c.nome;
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// The row's post checks the number first and then the manufacturer, so the test fills them in that
// order and expects one message at a time. Everything in the script happens inside the dialog
// opened by the add command further down.
TEST_F(NotaEntradaItemDistribuicao, AnAdditionNeedsItsNumberAndAnActiveManufacturer)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (601, 'FABRICA SA', 9601, 'A')",
                          "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (602, 'FECHADA SA', 9602, 'I')"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        modal.On(QStringLiteral("TF_NotaEntradaDetalheItemAdicao_Novo"), [&](TForm& t) {
            auto& a = static_cast<TF_NotaEntradaDetalheItemAdicao_Novo&>(t);
            TQuery& q = j.Q_Adicao;
            EXPECT_EQ(a.DBEdit1->MaxLength(), 3);
            // The addition already carries the key of its item when the dialog opens, so the user
            // does not have to give it.
            EXPECT_EQ(NumeroCampo(q, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")), 99811);
            dialogs.Expect(QStringLiteral("O campo número adição deve ser informado!"));
            EXPECT_THROW(q.Post(), EAbort);
            q.FieldByName(QStringLiteral("NUMERO_ADICAO")).AsString(QStringLiteral("001"));
            // An inactive supplier leaves no manufacturer.
            Digita(a.DBEdtCodFabricante, Variant(602.0));
            // The code 602 was typed, yet the field is null: the look-up accepts active suppliers
            // only, and the post then reports the manufacturer as missing.
            EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO_FABRICANTE")).IsNull());
            dialogs.Expect(QStringLiteral("Código do Fabricante inválido ou não informado!"));
            EXPECT_THROW(q.Post(), EAbort);
            Digita(a.DBEdtCodFabricante, Variant(601.0));
            EXPECT_EQ(q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).AsString(), QStringLiteral("FABRICA SA"));
            q.FieldByName(QStringLiteral("DESCONTO")).AsFloat(12.5);
            a.Show();
            EXPECT_TRUE(SalvaTela(a.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_adicao.png")));
            a.B_Grava->Click();
            return mrOk;
        });
        // The item is saved first: the item gate tells that no distribution row makes its value yet.
        dialogs.Expect(QStringLiteral("O total do rateio custo ( 0,00 ) não confere com o \r\nvalor da nota ( 100,00 ) !"));
        j.Adiciona4->Click();
        // CODIGO_FABRICANTE stores 9601, the supplier's entity number, and not the code 601 typed
        // into the dialog.
        EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_ADICAO || '|' || CODIGO_FABRICANTE || '|' || DESCONTO FROM NORVA_MAT.ITEM_ENTRADA_ADICAO "
                                    "WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")),
                  QStringLiteral("001|9601|12.5"));
        // Deleting asks first: No keeps it, Yes deletes it.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrNo);
        j.Exclui4->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_ADICAO")), QStringLiteral("1"));
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        // The menu entry was used for the No and the button is used for the Yes, so both ways of
        // deleting are shown to ask the same question.
        j.SpeedButton14->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_ADICAO")), QStringLiteral("0"));
        d.Q_Item_Entrada.Cancel();
    });
}

// First verifica_conta_contabil is called directly to see what each account does to the cost
// object, then the same rules are met again through the post. The last part stores a row, so the
// final read shows what the rules leave in the table.
TEST_F(NotaEntradaItemDistribuicao, TheUnifiedChartsAccountFixesClearsOrRefusesTheCostObject)
{
    // Account 16 of company 1 with cost centre and the one cost object 61; account 17 without
    // cost centre; commitment 15 is a revenue, not a valid destination.
    for (const char* s : {"UPDATE NORVA.CONFIG_NORVA SET PLANO_CONTAS_UNIFICADO = 1",
                          "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (17, 'VIAGENS', 2, 1, 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, CODIGO_GRUPO_EMPENHO, ATIVA) "
                          "VALUES (816, 1, 16, 1, 2, 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, CODIGO_GRUPO_EMPENHO, ATIVA) "
                          "VALUES (817, 1, 17, 0, 2, 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, CODIGO_GRUPO_EMPENHO, ATIVA) "
                          "VALUES (815, 1, 15, 1, 1, 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (816, 61)"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Adiciona(j, [&](Dialogo& dlg) {
            TQuery& o = j.Q_Objeto_Custo_Empenho;
            EXPECT_EQ(dlg.plano_contas_unificado, 1);
            EXPECT_EQ(dlg.Label1->Caption(), QStringLiteral("Conta Contábil"));
            // One cost object: filled in and locked.
            o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(62);
            dlg.verifica_conta_contabil(16);
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("CODIGO_OBJETO_CUSTO")), 61);
            EXPECT_EQ(TextoCampo(o, QStringLiteral("DESCRICAO_OBJETO_CUSTO")), QStringLiteral("ADMINISTRACAO"));
            EXPECT_FALSE(dlg.b_objeto_custo->Enabled());
            EXPECT_TRUE(dlg.DBEdit1->ReadOnly());
            // No cost centre: cleared and locked.
            dlg.verifica_conta_contabil(17);
            EXPECT_TRUE(o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull());
            EXPECT_TRUE(dlg.DBEdit1->ReadOnly());
            // At the post: a cost object outside the account's list, then an account that is no destination.
            struct Caso {
                double empenho, objeto;
                QString mensagem;
            };
            // Account 16 with object 62 fails on the list of allowed objects. Account 15 belongs
            // to the company but is a revenue account, so it is refused as a destination whatever
            // the cost object.
            const Caso casos[] = {
                {16, 62, QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ")},
                {15, 61, QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                        "cadastro de Plano de Contas! ")},
            };
            for (const Caso& c : casos) {
                o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(c.empenho);
                o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(c.objeto);
                // The post's account check fixes the only cost object of account 16; the row is typed back.
                if (c.empenho == 16) demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
                                                                 "VALUES (816, 63)"));
                dialogs.Expect(c.mensagem);
                EXPECT_THROW(o.Post(), EAbort) << c.empenho;
                // Checking the messages inside the loop ties each one to its own case. A message
                // that did not appear is reported here and not mixed up with that of the next
                // case.
                dialogs.VerifyAllUsed();
            }
            // Account 17 without cost centre passes and its cost object goes.
            o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(17);
            o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(61);
            dlg.B_Grava->Click();
            return mrOk;
        });
        EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_EMPENHO || '|' || NVL(CODIGO_OBJETO_CUSTO, 0) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("17|0"));
        d.Q_Item_Entrada.Cancel();
    });
}

// The flag of NotasRemessa chooses between two statements: false gives the list offered for
// picking, true the read by a typed number. The tests compare columns alone, so no note has to
// match the values.
TEST_F(NotaEntradaItemDistribuicao, TheRemittanceListShowsNumberAndDateAndTheReadByNumberTheKey)
{
    const TListaValoresSql valores{{QStringLiteral("codigo_fornecedor"), Variant(501.0)}, {QStringLiteral("codigo_material"), Variant(99801.0)}};
    auto lista = Consulta(NotaEntradaItemSQL::NotasRemessa(false), valores);
    EXPECT_EQ(lista->FieldNames(), (QStringList{QStringLiteral("NOTA SAÍDA"), QStringLiteral("DATA SAÍDA")}));
    // The values are copied before the note number is added, because the list statement was given
    // only the supplier and the material.
    TListaValoresSql porNumero = valores;
    porNumero.emplace_back(QStringLiteral("nota_saida"), Variant(1.0));
    EXPECT_TRUE(Consulta(NotaEntradaItemSQL::NotasRemessa(true), porNumero)->FindField(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
}

// The same rule exists in two statements, the check of the row in the item window and the
// commitment filter of the dialog. Both are run with the same values and have to agree, before and
// after the one row that makes the account valid.
TEST_F(NotaEntradaItemDistribuicao, TheStockExpenseAccountIsTheOneOfTheMaterialsFamilyAndGroup)
{
    // Material 99801 of family 5, group 7; account 17 of company 1 is the stock-expense account
    // of family 6's group 7 first, then also of family 5's.
    for (const char* s : {"UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 5, CODIGO_GRUPO = 7 WHERE CODIGO_MATERIAL = 99801",
                          "INSERT INTO NORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (17, 'VIAGENS', 2, 1, 1)",
                          "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO, CODIGO_GRUPO_EMPENHO, ATIVA) "
                          "VALUES (817, 1, 17, 0, 2, 1)",
                          "INSERT INTO NORVA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_DESPESA_ESTOQUE) VALUES (6, 7, 1, 817)"})
        demo.Executa(QString::fromLatin1(s));
    // The company and the material are listed in upper and in lower case, because parameter names
    // are matched against the text of each statement. The lower-case codigo_empresa is the name
    // handed to FiltroReferenciada below.
    const std::vector<std::pair<QString, Variant>> valores = {{QStringLiteral("CODIGO_EMPENHO"), Variant(17.0)},
                                                              {QStringLiteral("CODIGO_EMPRESA"), Variant(1.0)},
                                                              {QStringLiteral("codigo_empresa"), Variant(1.0)},
                                                              {QStringLiteral("CODIGO_MATERIAL"), Variant(99801.0)},
                                                              {QStringLiteral("codigo_material"), Variant(99801.0)},
                                                              {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0)}};
    // The item's check of its row (the window) and the dialog's commitment filter.
    const QString linha = NotaEntradaItemSQL::ContaDistribuicaoValida(2);
    // The filter is a fragment of a WHERE clause, so it is appended to a small query on commitment
    // 17 alone. The answer then depends on the filter and not on the other conditions of the
    // dialog's list.
    const QString dialogo = QStringLiteral("SELECT E.CODIGO_EMPENHO FROM NORVA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = 17\n") +
                            NotaEntradaItemCustoSQL::FiltroReferenciada(2, "E.CODIGO_EMPENHO", "codigo_empresa", false);
    auto aceita = [&](const QString& sql) { return !Consulta(sql, NotaEntradaSubDialogos::ValoresNomeados(sql, valores))->IsEmpty(); };
    // Group 7 alone would match here; the family is 6 while the material has 5. A join on the
    // group without the family would accept the account and fail this line.
    EXPECT_FALSE(aceita(linha)) << "another family's account of the same group";
    EXPECT_FALSE(aceita(dialogo)) << "another family's account of the same group";
    // This is the only change between the refusals and the acceptances, so the pair of family and
    // group is what decides.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPRESA, CONTA_DESPESA_ESTOQUE) VALUES (5, 7, 1, 817)"));
    EXPECT_TRUE(aceita(linha));
    EXPECT_TRUE(aceita(dialogo));
}

// Four assets cover the four outcomes: 701 belongs to a sister branch and is accepted, 702 to an
// unrelated company and is not found, 703 has inactive equipment, and 704 has a write-off date.
// Commitment 16 is also tied to cost object 62, the one that asset 701 brings along.
TEST_F(NotaEntradaItemDistribuicao, TheRowsAssetIsOneInUseOfTheCompanysGroup)
{
    // Company 1 is a branch of 3, as is 2; company 9 is unrelated.
    for (const char* s : {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                          "INSERT INTO NORVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (16, 1, 62)",
                          "INSERT INTO NORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (3, 1)",
                          "INSERT INTO NORVA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (3, 2)",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, CODIGO_OBJETO_CUSTO) VALUES (71, 701, 2, 'CAMINHAO IRMA', 62)",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (72, 702, 9, 'CAMINHAO OUTRA')",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (73, 703, 1, 'CAMINHAO PARADO')",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, DATA_BAIXA) VALUES (74, 704, 1, 'PRENSA VENDIDA', TRUNC(SYSDATE))",
                          "INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ID_BEM, ATIVO_INATIVO) VALUES (871, 'CAMINHAO IRMA', 71, 'A')",
                          "INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ID_BEM, ATIVO_INATIVO) VALUES (872, 'CAMINHAO OUTRA', 72, 'A')",
                          "INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ID_BEM, ATIVO_INATIVO) VALUES (873, 'CAMINHAO PARADO', 73, 'I')",
                          "INSERT INTO NORVA_MAN.OBJETO_INDUSTRIA (ID_OBJETO_INDUSTRIA, ID_BEM, STATUS) VALUES (874, 74, 'A')",
                          "INSERT INTO NORVA_FRO.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, CODIGO_EQUIPAMENTO, DATA_ABERTURA) VALUES (91, 872, TRUNC(SYSDATE))"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Adiciona(j, [&](Dialogo& dlg) {
            TQuery& o = j.Q_Objeto_Custo_Empenho;
            EXPECT_TRUE(dlg.DBEdit4->Visible());
            // The category asks for equipment, so the asset field shows, but the material is not a
            // fuel and the fleet group with quantity and odometer stays hidden. The fuel case
            // further down shows it.
            EXPECT_FALSE(dlg.gpbFrotas->Visible());
            o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);
            // No asset: refused at the post.
            dialogs.Expect(QStringLiteral("É obrigatório a escolha um patrimônio.!"));
            EXPECT_THROW(o.Post(), EAbort);
            struct Caso {
                double codigo;
                QString mensagem;
            };
            const Caso casos[] = {{702, QStringLiteral("ATENÇÃO: O Bem não foi localizado !")},
                                  {703, QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!")}};
            dlg.Show();
            for (const Caso& c : casos) {
                o.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(c.codigo);
                dialogs.Expect(c.mensagem);
                // The exit event is called by hand, because setting the field by code does not
                // leave the control. The refusal comes here, when the field is left, before a post
                // is tried.
                EXPECT_THROW(dlg.DBEdit4Exit(dlg.DBEdit4), EAbort) << c.codigo;
            }
            // A sister branch's asset is found and brings its cost object.
            o.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(701);
            dlg.DBEdit4Exit(dlg.DBEdit4);
            EXPECT_EQ(TextoCampo(o, QStringLiteral("DESCRICAO_BEM")), QStringLiteral("CAMINHAO IRMA"));
            // Nothing typed 62: it is the cost object registered on the asset.
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("CODIGO_OBJETO_CUSTO")), 62);
            // A fleet order of another vehicle is not found and is cleared.
            o.FieldByName(QStringLiteral("NUM_OS_FROTAS")).AsFloat(91);
            dialogs.Expect(QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."));
            EXPECT_THROW(dlg.DBEdit6Exit(dlg.DBEdit6), EAbort);
            EXPECT_TRUE(o.FieldByName(QStringLiteral("NUM_OS_FROTAS")).IsNull());
            // A written-off asset is refused at the post.
            o.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(704);
            dialogs.Expect(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."));
            EXPECT_THROW(o.Post(), EAbort);
            o.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(701);
            // The cost object that the asset proposed can be changed: the row is stored with 61
            // although asset 701 carries 62.
            o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(61);
            EXPECT_TRUE(SalvaTela(dlg.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_objeto_custo.png")));
            dlg.B_Grava->Click();
            return mrOk;
        });
        // The row keeps the asset's key 71 and not the code 701 that the user sees.
        EXPECT_EQ(Um(QStringLiteral("SELECT ID_BEM FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("71"));
        d.Q_Item_Entrada.Cancel();
    });
}

// Two settings of the category are tried in turn on the same invoice. The window is opened a
// second time after the switch, so that it reads the category as changed.
TEST_F(NotaEntradaItemDistribuicao, TheCategoryAsksForFuelDataOrTheMaintenanceOrderOfThePurchase)
{
    // The rows form a path from the invoice to the service order: 7101 was delivered against
    // purchase order 2026/61, that order came from process 2026/7, and the process has a request
    // for service order 55. Order 56 exists too, but no request leads to it.
    for (const char* s : {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1, TIPO_OS_APLICACAO_DIRETA = 'M' "
                          "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                          "INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (7101, 2026, 61)",
                          "INSERT INTO NORVA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO) "
                          "VALUES (2026, 61, 501, 2026, 7)",
                          "INSERT INTO NORVA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 7)",
                          "INSERT INTO NORVA_MAT.SOLICITACAO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, SEQUENCIAL_ORDEM_SERVICO) VALUES (2026, 7, 55)",
                          "INSERT INTO NORVA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO_ORDEM_SERVICO, DATA_ABERTURA) VALUES (55, 'TROCA ROLAMENTO', TRUNC(SYSDATE))",
                          "INSERT INTO NORVA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO_ORDEM_SERVICO, DATA_ABERTURA) VALUES (56, 'PINTURA', TRUNC(SYSDATE))"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Adiciona(j, [&](Dialogo& dlg) {
            TQuery& o = j.Q_Objeto_Custo_Empenho;
            // The purchase's order and the item's quantity are proposed.
            EXPECT_TRUE(dlg.grpManutencaoIndustrial->Visible());
            EXPECT_FALSE(dlg.gpOrdemServicoFrotas->Visible());
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")), 55);
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("QUANTIDADE_OS_MANUTENCAO")), 1);
            EXPECT_EQ(TextoCampo(o, QStringLiteral("DESC_ORDEM_SERVICO")), QStringLiteral("TROCA ROLAMENTO"));
            o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);
            struct Caso {
                Variant ordem, quantidade;
                QString mensagem;
            };
            // The checks come in this order: an order is given, its quantity is above zero, and
            // the order belongs to the invoice's purchases. Each case fails one of them alone.
            // Order 56 is a real one, so its refusal shows that existing is not enough.
            const Caso casos[] = {
                {Variant(Null), Variant(1.0), QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!")},
                {Variant(55.0), Variant(0.0),
                 QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição financeira do item!")},
                {Variant(56.0), Variant(1.0),
                 QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja relacionado com "
                                "as Orden(s) de Compra(s) informado(s) na Nota de Entrada!")},
            };
            for (const Caso& c : casos) {
                // Value is used instead of AsFloat because the first case has to leave the order
                // null, which is different from zero.
                o.FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).Value(c.ordem);
                o.FieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).Value(c.quantidade);
                dialogs.Expect(c.mensagem);
                EXPECT_THROW(o.Post(), EAbort) << c.mensagem.toStdString();
            }
            // Only the order has to be put back, as the last case already left the quantity at 1.
            o.FieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).AsFloat(55);
            dlg.B_Grava->Click();
            return mrOk;
        });
        EXPECT_EQ(Um(QStringLiteral("SELECT NUM_OS_MANUTENCAO_INDUSTRIAL || '|' || QUANTIDADE_OS_MANUTENCAO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
                  QStringLiteral("55|1"));
        // The grid's order columns follow the category.
        j.TabSheet2Show(j.TabSheet2);
        EXPECT_TRUE(j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("NUM_OS_SERVICO"))->Visible());
        EXPECT_FALSE(j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("KM_ATUAL"))->Visible());
        d.Q_Item_Entrada.Cancel();
    });
    // A fuel material under a category that asks for equipment: quantity and odometer required.
    for (const char* s : {"UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 0, INFORMAR_EQUIPAMENTO_ITEM = 1 "
                          "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                          "DELETE FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA",
                          "UPDATE NORVA_MAT.MATERIAL SET CODIGO_FAMILIA = 5, CODIGO_GRUPO = 50 WHERE CODIGO_MATERIAL = 99801",
                          "INSERT INTO NORVA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_GRUPO_COMBUSTIVEL, CODIGO_FAMILIA_COMBUSTIVEL) VALUES (1, 50, 5)",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (75, 705, 1, 'CAMINHAO')",
                          "INSERT INTO NORVA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ID_BEM, ATIVO_INATIVO) VALUES (875, 'CAMINHAO', 75, 'A')"})
        demo.Executa(QString::fromLatin1(s));
    // The previous row was deleted by SQL, so the full 100.00 can be distributed again. Material
    // 99801 now has family 5 and group 50, the pair registered as fuel for company 1, and that is
    // what brings up the fleet fields.
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Adiciona(j, [&](Dialogo& dlg) {
            TQuery& o = j.Q_Objeto_Custo_Empenho;
            EXPECT_TRUE(dlg.gpbFrotas->Visible());
            o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);
            o.FieldByName(QStringLiteral("CODIGO_BEM")).AsFloat(705);
            // The quantity alone is not enough: the message asks for both fields, and the same row
            // passes once the odometer is filled in.
            o.FieldByName(QStringLiteral("QUANTIDADE_COMBUSTIVEL")).AsFloat(50);
            dialogs.Expect(QStringLiteral("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"));
            EXPECT_THROW(o.Post(), EAbort);
            o.FieldByName(QStringLiteral("KM_ATUAL")).AsFloat(120000);
            dlg.B_Grava->Click();
            return mrOk;
        });
        EXPECT_EQ(Um(QStringLiteral("SELECT QUANTIDADE_COMBUSTIVEL || '|' || KM_ATUAL FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("50|120000"));
        j.TabSheet2Show(j.TabSheet2);
        EXPECT_TRUE(j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("KM_ATUAL"))->Visible());
        d.Q_Item_Entrada.Cancel();
    });
}

namespace {
// The supplier's trip expenses: two of its own on the company's account, one on another
// company's account, one of another supplier and one already charged.
class NotaEntradaItemDespesa : public NotaEntradaItemDistribuicao {
protected:
    // Expenses 1 and 2, of 40 and 60, are the ones that can be imported, and together they make
    // the item's 100.00. Each of the others misses on one point: 3 has company 2's account, 4 has
    // supplier 502, and 5 is already linked to row 999. Accounts 801 and 802 share the number 16,
    // so only the company tells them apart.
    void SetUp() override
    {
        NotaEntradaItemDistribuicao::SetUp();
        for (const char* s : {"INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (801, 1, 16, 'Combustivel Frota')",
                              "INSERT INTO NORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (802, 2, 16, 'OUTRA EMPRESA')",
                              "UPDATE NORVA_GER.EMPENHO SET CODIGO_CONTA_CONTABIL = 801 WHERE CODIGO_EMPENHO = 16",
                              "INSERT INTO NORVA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, "
                              "CODIGO_OBJETO_CUSTO, DESPESA_VALOR, QUANTIDADE) VALUES (1, 10, 501, 801, 61, 40, 12)",
                              "INSERT INTO NORVA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, "
                              "CODIGO_OBJETO_CUSTO, DESPESA_VALOR) VALUES (2, 10, 501, 801, 62, 60)",
                              "INSERT INTO NORVA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, "
                              "DESPESA_VALOR) VALUES (3, 10, 501, 802, 70)",
                              "INSERT INTO NORVA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, "
                              "DESPESA_VALOR) VALUES (4, 11, 502, 801, 80)",
                              "INSERT INTO NORVA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL, "
                              "DESPESA_VALOR, ID_OBJETO_CUSTO_ITEM_ENTRADA) VALUES (5, 12, 501, 801, 90, 999)"})
            demo.Executa(QString::fromLatin1(s));
    }
    using Despesa = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
    // The steps run while the expense dialog is open, and the result is mrOk whatever they did.
    // Whether rows are written depends on the steps pressing btnGravar.
    void NaDespesa(TF_Nota_Entrada_Detalhe_Item_Novo& j, const std::function<void(Despesa&)>& passos)
    {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [&](TForm& t) {
            passos(static_cast<Despesa&>(t));
            return mrOk;
        });
        j.btnDespesa->Click();
    }
};
} // namespace

// The expenses are selected and searched in the dialog, stored as distribution rows, and then
// followed back through the item window. The later parts rest on the two rows that the first
// import wrote: the locked dialog, the empty second import and the release on deletion.
TEST_F(NotaEntradaItemDespesa, TheSuppliersUnchargedExpensesBecomeTheItemsRowsWithTheirLinks)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        NaDespesa(j, [&](Despesa& e) {
            TQuery& q = e.Q_ViagemDespesa;
            EXPECT_EQ(q.RecordCount(), 2);
            EXPECT_EQ(e.ComboCampo->Text(), QStringLiteral("Cód. Veiculo"));
            EXPECT_EQ(e.ComboBox2->Text(), QStringLiteral("Contendo"));
            // This is the caption before anything has been marked. Once a mark changes, the total
            // is written in another, shorter form padded with zeros, which the next checks expect.
            EXPECT_EQ(e.lblTotal->Caption(), QStringLiteral("0.000.000.000,00"));
            // Inverting twice restores the selection; the total counts only what is marked.
            e.btnInverterTodosImportar->Click();
            EXPECT_EQ(e.lblTotal->Caption(), QStringLiteral("00.000.100,00"));
            e.btnInverterTodosImportar->Click();
            EXPECT_EQ(e.lblTotal->Caption(), QStringLiteral("00.000.000,00"));
            // Row 0 is the expense of 40, so the label shows 40,00 while the grid's footer goes on
            // showing 100,00. The footer adds up the listed rows and the label only the marked
            // ones.
            e.grdClientes->ToggleCheck(0, e.grdClientes->GetColumnByFieldName(QStringLiteral("SELECIONADO")));
            EXPECT_EQ(e.lblTotal->Caption(), QStringLiteral("00.000.040,00"));
            EXPECT_EQ(e.grdClientes->DataController.Summary.FooterSummaryTexts(0), QStringLiteral(" 100,00"));
            // A search in lower case on a text column finds it in any case; a number column wants a number.
            e.ComboCampo->ItemIndex(e.ComboCampo->Items().IndexOf(QStringLiteral("Descrição Conta")));
            // Both expenses are on the account "Combustivel Frota", so "frota" has to find two
            // rows. The search for "nada" that follows shows that the filter is really applied.
            e.edPesquisa->Text(QStringLiteral("frota"));
            e.btnLocalizar->Click();
            EXPECT_EQ(q.RecordCount(), 2);
            e.edPesquisa->Text(QStringLiteral("nada"));
            e.btnLocalizar->Click();
            EXPECT_EQ(q.RecordCount(), 0);
            e.ComboCampo->ItemIndex(e.ComboCampo->Items().IndexOf(QStringLiteral("Valor Despesa")));
            e.ComboBox2->ItemIndex(e.ComboBox2->Items().IndexOf(QStringLiteral(">")));
            e.edPesquisa->Text(QStringLiteral("abc"));
            // The exception comes from the text "abc" on a numeric column. With 50 and the same
            // operator the search works again and leaves only the expense of 60.
            EXPECT_THROW(e.btnLocalizar->Click(), Exception);
            e.edPesquisa->Text(QStringLiteral("50"));
            e.btnLocalizar->Click();
            EXPECT_EQ(q.RecordCount(), 1);
            // An empty text takes the filter off, so the two expenses are back before they are
            // marked and stored.
            e.edPesquisa->Text(QString());
            e.btnLocalizar->Click();
            EXPECT_EQ(q.RecordCount(), 2);
            e.Show();
            EXPECT_TRUE(SalvaTela(e.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_despesa.png")));
            e.btnMarcarTodosImportar->Click();
            e.btnGravar->Click();
        });
        // The account 801 of the expense has become commitment 16, through the link set on that
        // commitment in the set-up. The quantity 12 of the first expense goes to the fuel
        // quantity, and the second has none, which NVL shows as 0.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR || '|' || CODIGO_EMPENHO || '|' || CODIGO_OBJETO_CUSTO || '|' || CODIGO_MATERIAL || '|' || NVL(QUANTIDADE_COMBUSTIVEL, 0) "
                                              "FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY VALOR")),
                  (QStringList{"40|16|61|99801|12", "60|16|62|99801|0"}));
        // The join returns an expense only if its link points to a distribution row that exists.
        // Expense 5 is linked to 999, which is no row of this table, and stays out.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT D.ID_CTE_VIAGEM_DESPESA FROM NORVA_FIS.CTE_VIAGEM_DESPESA D, NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O "
                                              "WHERE O.ID_OBJETO_CUSTO_ITEM_ENTRADA = D.ID_OBJETO_CUSTO_ITEM_ENTRADA ORDER BY 1")),
                  (QStringList{"1", "2"}));
        // The window lists them; a row of an expense opens locked (a double click modifies it),
        // and deleting it frees the expense.
        EXPECT_EQ(j.Q_Objeto_Custo_Empenho.RecordCount(), 2);
        EXPECT_FALSE(j.Q_Viagem_Despesa.IsEmpty());
        // The flag starts false and is set inside the script, so the check after the double click
        // also fails if the dialog did not open at all.
        bool travada = false;
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm& t) {
            auto& dlg = static_cast<Dialogo&>(t);
            travada = !dlg.DBEdit2->Enabled() && !dlg.b_empenho->Enabled() && !dlg.DBEdit3->Enabled();
            return mrCancel;
        });
        j.cxGridDistribuicaoDBTableView1->DblClickCell(0, j.cxGridDistribuicaoDBTableView1->Columns(0));
        EXPECT_TRUE(travada);
        j.PageControl1->ActivePage(j.TabSheet2);
        j.Show();
        EXPECT_TRUE(SalvaTela(j.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_distribuicao.png")));
        j.Hide();
        // A second import finds nothing left to charge.
        NaDespesa(j, [&](Despesa& e) {
            EXPECT_EQ(e.Q_ViagemDespesa.RecordCount(), 0);
            // Saving with an empty list has to be harmless: the count below is still 2, so the
            // expenses already charged are not written twice.
            e.btnGravar->Click();
        });
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("2"));
        j.Q_Objeto_Custo_Empenho.First();
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        j.b_exc_obj_custo_empenho->Click();
        // The count of 2 is made up of expense 3, which was free from the start, and the one just
        // released by the deletion. The other imported expense keeps its link, and expense 5 keeps
        // its own.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE_VIAGEM_DESPESA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL AND CODIGO_FORNECEDOR = 501")),
                  QStringLiteral("2"));
        d.Q_Item_Entrada.Cancel();
    });
}

// Each row is written at once: an error midway ends the saving, keeps the rows written before it
// and writes no link.
TEST_F(NotaEntradaItemDespesa, AnErrorMidwayKeepsTheRowsWrittenBeforeIt)
{
    // The trigger makes the second row fail inside the database: the expense of 40 is inserted,
    // the one of 60 raises an error. SQLite's ABORT undoes only the failing statement, so what
    // happens to the first row is up to the code that saves.
    ASSERT_EQ(sqlite3_exec(demo.Conexao->Handle(),
                           "CREATE TRIGGER FALHA_DESPESA BEFORE INSERT ON \"NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\" WHEN NEW.VALOR = 60 "
                           "BEGIN SELECT RAISE(ABORT, 'ORA-20099: distribuição recusada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        NaDespesa(j, [&](Despesa& e) {
            e.btnMarcarTodosImportar->Click();
            // The error is shown and the dialog closes.
            dialogs.Expect(QStringLiteral("ORA-20099: distribuição recusada"));
            e.btnGravar->Click();
        });
        // One row is left, that of 40, so the saving does not take back what it had written before
        // the error.
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("40"));
        // Expenses 1 to 4 are without a link; 5 had its own before the test. Expense 1 is among
        // the four although its row was stored, because the links are written only after all the
        // rows.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.CTE_VIAGEM_DESPESA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL")), QStringLiteral("4"));
        // Nothing selected writes nothing and closes.
        NaDespesa(j, [&](Despesa& e) { e.btnGravar->Click(); });
        // The count is still the 1 left by the failed import, so closing with nothing marked added
        // no row.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("1"));
        d.Q_Item_Entrada.Cancel();
    });
}

// A disabled save button is what marks the window as read-only here. The freight typed before that
// would count as a pending change, and leaving has to discard it without saving it.
TEST_F(NotaEntradaItemDistribuicao, LeavingAReadOnlyItemDropsWhatItHolds)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("VALOR_FRETE").AsFloat(9);
        j.B_Grava->Enabled(false);
        // The close's own steps still run.
        dialogs.Allow(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade Compra do Item "
                                     "da Nota! Deseja continuar?"),
                      mrNo);
        j.B_Sair->Click();
        // Three things are checked, since one does not imply the others: the rows left the edit,
        // no change waits in the cache to be applied later, and the table never received the 9.
        EXPECT_FALSE(EmEdicao(&d.Q_Item_Entrada));
        EXPECT_FALSE(d.Q_Item_Entrada.UpdatesPending());
        EXPECT_EQ(Um(QStringLiteral("SELECT NVL(VALOR_FRETE, 0) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("0"));
        // The window is shared by the whole program, so the button is enabled again before another
        // use finds it locked.
        j.B_Grava->Enabled(true);
    });
}

// The warehouse is checked when a new row is asked for, before the dialog. The materials of this
// fixture have stock only in warehouse 1 of company 1, so 77 fails for the material.
TEST_F(NotaEntradaItemDistribuicao, AWarehouseTheMaterialDoesNotTakeStopsANewRow)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("CODIGO_ALMOXARIFADO").AsFloat(77);
        // The dialog never opens (the modal script refuses any form it was not told of).
        dialogs.Expect(QStringLiteral("ATENÇÃO: O almoxarifado 77 não pertence a empresa 1, ou não pertence ao material 99801! Por favor, verifique! "));
        EXPECT_THROW(j.Adiciona1->Click(), EAbort);
        // The refusal also leaves the application box unchecked, so the window does not look as if
        // a distribution had been started.
        EXPECT_FALSE(j.cbTipoAplicacao->Checked());
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("0"));
        d.Q_Item_Entrada.Cancel();
    });
}
