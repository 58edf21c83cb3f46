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
#include "tests/purchases/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

// Invoice 7101 of company 1 and supplier 501: 300.00 of products in three items of 100.00
// (materials 99801 to 99803, warehouse 1), a category that distributes by item, commitment 16
// ("D") with cost object 61 for the user.
class NotaEntradaItemDistribuicao : public NotaEntradaDemo {
protected:
    // Order matters: the base fixture creates `f`, `demo` and the dialog scripts' surroundings,
    // the rows are rewritten next, and the browser searches last so that its list is read from the
    // rewritten data. The search leaves the cursor on 7101, and NaNota relies on that because it
    // does no Locate of its own.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // The old items are deleted before the loop below inserts its own, and TOTAL_PRODUTOS =
        // 300 has to match the three items of 100.00. Services and discounts start at zero, so an
        // item's balance starts at its full 100.00. Employee 1 is given both cost objects, but
        // only 61 is tied to commitment 16.
        for (const char* s : {"UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0, TOTAL_PRODUTOS = 300, VALOR_SERVICO = 0, DESCONTOS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (61, 'ADMINISTRACAO', 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (62, 'ABATE', 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (61, 1)",
                              "INSERT INTO NORVA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (62, 1)",
                              "INSERT INTO NORVA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO) VALUES (16, 1, 61)"})
            demo.Executa(QString::fromUtf8(s));
        // The digit is pasted into the keys, so i = 1 gives material 99801 and item 99811, and i =
        // 3 gives 99803 and 99813. That holds for one digit: i = 10 would give 998010, outside the
        // range the tests look up.
        for (int i = 1; i <= 3; ++i) {
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, "
                                        "CODIGO_ALMOXARIFADO, SITUACAO) VALUES (9980%1, 'PECA %1', 'PECA %1', 'UN', 'M', 1, 'D')")
                             .arg(i));
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (9980%1, 1, '1')").arg(i));
            // Quantity 1 at 100 makes unit price, merchandise value and total the same number, so
            // an expected balance can be worked out without conversions.
            demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                                        "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_MERCADORIA, VALOR_TOTAL, "
                                        "CODIGO_UNIDADE_MEDIDA) VALUES (9981%1, 7101, 9980%1, 1, 1, 1, 100, 100, 100, 100, 'UN')")
                             .arg(i));
        }
        // The boxes are ticked so that the search does not drop 7101 because of its situation.
        for (const char* s : {"A", "V", "D", "C", "R", "F", "O", "L"}) f->CaixaSituacao(QLatin1String(s))->Checked(true);
        f->btnLocaliza->Click();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // another invoice under the cursor.
        ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    }
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos)
    {
        // The handler is registered before the click because B_AlteraClick opens the window
        // modally: the steps run inside that call. This is also why capturing `passos` by
        // reference holds.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& tela) {
            passos(static_cast<TF_Nota_Entrada_Detalhe_Novo&>(tela));
            // Registered after the steps, so it answers the question raised by the closing
            // mrCancel. The No discards what the steps left unsaved; rows they wrote through SQL
            // or a save button stay in the database.
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        f->B_AlteraClick(f->B_Altera);
    }
    // The item window on item `item` in edit, as its tab shows it.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d, double item = 99811)
    {
        // The item window is the shared global form, not a new one, so a reference from an earlier
        // call is the same object. It has to be pointed at this detail window's item query before
        // anything reads a field through it.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        j.MainTable = &d.Q_Item_Entrada;
        j.DS_Item_Entrada.DataSet(&d.Q_Item_Entrada);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing item is
        // reported, and the steps then go on with whatever row is current.
        EXPECT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(item), {}));
        // The guard avoids a second Edit on a row already being edited. Tests that visit several
        // items call Cancel between visits, so that the Locate above starts from a row that is not
        // in edit.
        if (!EmEdicao(&d.Q_Item_Entrada)) d.Q_Item_Entrada.Edit();
        // Read from the database on every call, with null taken as 0, so a test that changes the
        // setting must do it before calling NoItem. It is assigned before ConfiguraAbaDistribuicao
        // so that the tab is laid out for the current chart of accounts.
        j.plano_contas_unificado = int(NumeroCampo(*Consulta(QStringLiteral("SELECT NVL(PLANO_CONTAS_UNIFICADO, 0) P FROM NORVA.CONFIG_NORVA")), QStringLiteral("P")));
        j.ConfiguraAbaDistribuicao();
        return j;
    }
    static double Saldo(TF_Nota_Entrada_Detalhe_Item_Novo& j, const char* coluna = "A_DISTRIBUIR")
    {
        // The total is a query result already fetched; without closing and reopening it, rows
        // written by SQL or by the dialog since then would not show in the balance.
        j.Q_Total_Custo.Close();
        j.Q_Total_Custo.Open();
        return NumeroCampo(j.Q_Total_Custo, QLatin1String(coluna));
    }
    using Dialogo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
    // "Adiciona" with the dialog's steps; the row is left to them.
    void Adiciona(TF_Nota_Entrada_Detalhe_Item_Novo& j, const std::function<int(Dialogo&)>& passos)
    {
        // The value `passos` returns becomes the dialog's modal result. The handler has to be in
        // place before the click, since the click does not return until the dialog is closed.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"), [&](TForm& t) { return passos(static_cast<Dialogo&>(t)); });
        j.b_add_obj_custo_empenho->Click();
    }
};

} // namespace

// Check returns a list of problems, so an empty joined text means the statement is accepted.
// EXPECT lets the loop go on, and one run reports every bad statement, identified by its first 120
// characters.
TEST_F(NotaEntradaItemDistribuicao, EveryStatementPrepares)
{
    using namespace NotaEntradaItemSQL;
    // Builders that take an argument are called once per variant, as with ContaDistribuicaoValida
    // 0, 1 and 2, because each value may build different text. A new variant needs its own entry
    // here to be covered.
    for (const QString& sql : {ObjetoCustoEmpenho(), ObjetoCustoEmpenhoInclusao(), ObjetoCustoEmpenhoAlteracao(), ObjetoCustoEmpenhoExclusao(), TotalCustoItem(),
                               OutrasDistribuicoes(), ViagemDespesa(), VerificaOrdemServicoIndustrial(), ValidaNotaAlmoxarifado(), MaterialFamiliaCombustivel(),
                               InformarEquipamentoItem(), DesvinculaDespesa(), AtualizarDistribuicaoFinanceira(), IncluirDistribuicaoTabela(), PesquisaTabelaRateio(),
                               BemDistribuicao(), BemDoObjetoCusto(), ObjetoCustoDaConta(), ContaDistribuicaoValida(0), ContaDistribuicaoValida(1),
                               ContaDistribuicaoValida(2), ViagemDespesaFornecedor(), ViagemDespesaVinculo(), DistribuicaoDespesa(),
                               PesquisaUFDesembaraco(), PesquisaFornecedorAtivo(), FornecedorAtivo(), EntidadeIntermediador(), PesquisaIntermediador(),
                               NotasRemessa(false), NotasRemessa(true), Adicao(), AdicaoInclusao(), AdicaoAlteracao(), AdicaoExclusao()})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char(10)).toStdString(), std::string()) << sql.left(120).toStdString();
    using namespace NotaEntradaItemCustoSQL;
    // Both SQL namespaces are open from here on, so a builder name declared in the two of them
    // would be ambiguous. The pairs passed cover the values 0, 1 and 2 and both flags, though not
    // every combination: (0, true) and (1, false) are left out.
    for (const QString& sql : {InformarEquipamento(), ObjCusto(), EmpenhosAplicacaoDireta(0, false), EmpenhosAplicacaoDireta(1, true), EmpenhosAplicacaoDireta(2, false),
                               EmpenhosAplicacaoDireta(2, true), EmpenhosUnificado(0, false), EmpenhosUnificado(1, true), EmpenhosUnificado(2, false),
                               EmpenhosUnificado(2, true), PesquisaBem(), BemDoGrupo(), PesquisaOrdemManutencao(), OrdemManutencao(), OrdensFrota(false), OrdensFrota(true)})
        EXPECT_EQ(demo.Conexao->Check(sql).join(QLatin1Char(10)).toStdString(), std::string()) << sql.left(120).toStdString();
}

// The cases build on one another, since nothing undoes a case's SQL: the discount of 10.00 set in
// the second is still there in the last. Reordering them changes the expected numbers.
TEST_F(NotaEntradaItemDistribuicao, TheBalanceLeavesTheItemsShareOfTheInvoiceDiscount)
{
    // `sql` runs before the balance is read, `item` is the row visited, and the two amounts are
    // what the total query must then give. An empty `sql` reuses the state left by the case
    // before.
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
            // Traced for item 99811: 10.00 / 3 rounds to 3.33, leaving 96.67; the row of 40.00
            // brings it to 56.67. Once item 99812 has a discount of its own, 99811 gives up no
            // share of the invoice's, so 100.00 - 40.00 = 60.00.
            for (const char* q : c.sql) demo.Executa(QString::fromLatin1(q));
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, c.item);
            // Compared as text with two decimals, so a difference below the cent does not fail the
            // case. The distributed amount is a whole number here and is compared directly.
            EXPECT_EQ(QString::number(Saldo(j), 'f', 2), QString::number(c.aDistribuir, 'f', 2)) << c.nome;
            EXPECT_EQ(Saldo(j, "VALOR_DISTRIBUIDO"), c.distribuido) << c.nome;
            // Leaves edit mode before the next case locates another item on the same query.
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// Follows one row through its life: proposed, refused, saved, shown, blocking a second row, and
// deleted. The expected 105 is the item's 100.00 plus the freight of 5.00 typed here and not yet
// saved by the test itself.
TEST_F(NotaEntradaItemDistribuicao, ANewRowProposesTheBalanceAndIsCheckedAgainstIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("VALOR_FRETE").AsFloat(5);
        Adiciona(j, [&](Dialogo& dlg) {
            TQuery& o = j.Q_Objeto_Custo_Empenho;
            // The item was saved first: the freight is in the balance.
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("VALOR")), 105);
            EXPECT_EQ(NumeroCampo(o, QStringLiteral("CODIGO_MATERIAL")), 99801);
            // The key is already assigned while the row is still being inserted, before any Post.
            EXPECT_GT(NumeroCampo(o, QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")), 0);
            o.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat(16);
            o.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsFloat(61);
            o.FieldByName(QStringLiteral("CODIGO_BEM")).Clear();
            // One cent above the balance is refused; the balance itself passes.
            o.FieldByName(QStringLiteral("VALOR")).AsFloat(105.01);
            // The expected message is registered before the Post that raises it; 105.01 against a
            // balance of 105.00 tests the limit at its smallest step.
            dialogs.Expect(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"));
            EXPECT_THROW(o.Post(), EAbort);
            // The refusal must not lose the row: it stays in insert, so the user can correct the
            // value and save the same row, as the next lines do.
            EXPECT_EQ(o.State(), dsInsert);
            o.FieldByName(QStringLiteral("VALOR")).AsFloat(105.00);
            dlg.B_Grava->Click();
            return mrOk;
        });
        // Um reads the whole table without a filter, which works because this test has written a
        // single distribution row.
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR || '|' || CODIGO_EMPENHO || '|' || CODIGO_OBJETO_CUSTO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
                  QStringLiteral("105|16|61"));
        // The freight is read from the database while the item query has not been saved by the
        // test: it proves that adding a row stored the item.
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_FRETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("5"));
        // With a row the material is fixed; the grid shows it with its descriptions.
        j.Q_Objeto_Custo_Empenho.Close();
        // Reopened so that the descriptions come from the stored codes and not from what the
        // dialog left in the row.
        j.Q_Objeto_Custo_Empenho.Open();
        EXPECT_EQ(TextoCampo(j.Q_Objeto_Custo_Empenho, QStringLiteral("DESCRICAO_OBJETO_CUSTO")), QStringLiteral("ADMINISTRACAO"));
        EXPECT_EQ(TextoCampo(j.Q_Objeto_Custo_Empenho, QStringLiteral("DESCRICAO_EMPENHO")), QStringLiteral("MATERIAL DE ESCRITORIO"));
        EXPECT_EQ(j.cxGridDistribuicaoDBTableView1->DataController.Summary.FooterSummaryTexts(0), QStringLiteral("105,00"));
        // Nothing left: a new row is refused before the dialog opens.
        dialogs.Expect(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
        // The balance is now 105 - 105 = 0. No dialog handler is registered for this call, because
        // the refusal has to come first.
        EXPECT_THROW(j.b_add_obj_custo_empenhoClick(j.b_add_obj_custo_empenho), EAbort);
        // Deleting the last row through the grid's menu opens the material again.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        j.Exclui1->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("0"));
        // DBEdit1 edits the material, which is locked while distribution rows refer to it and must
        // be released once the count is back to zero.
        EXPECT_TRUE(j.DBEdit1->Enabled());
        d.Q_Item_Entrada.Cancel();
    });
}

// The percentages add up to 100, yet 33.3333, 33.3333 and 33.3334 of 100.00 all round to 33.33, or
// 99.99 together. The last row therefore takes what is left: 100.00 - 66.66 = 33.34. Two lines
// share account 16 and cost object 61, and they must stay separate rows.
TEST_F(NotaEntradaItemDistribuicao, TheApportioningTableSpreadsTheBalanceToCents)
{
    for (const char* s : {"UPDATE NORVA.CONFIG_NORVA SET PLANO_CONTAS_UNIFICADO = 1",
                          "INSERT INTO NORVA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (5, 'TERCOS')",
                          "INSERT INTO NORVA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 61, 33.3333)",
                          "INSERT INTO NORVA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 62, 33.3333)",
                          "INSERT INTO NORVA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (5, 16, 61, 33.3334)"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // The panel with the table number and the caption "Conta Contábil" go with the unified
        // chart of accounts, switched on above before the window was opened.
        EXPECT_TRUE(j.Panel5->Visible());
        EXPECT_EQ(j.cxGridDistribuicaoDBTableView1->GetColumnByFieldName(QStringLiteral("CODIGO_EMPENHO"))->Caption(), QStringLiteral("Conta Contábil"));
        j.Edit2->Text(QStringLiteral("5"));
        // Setting the text in code does not move the focus, so the exit handler is called by hand.
        // It looks up the description that the label shows and the confirmation question quotes.
        j.Edit2->OnExit(j.Edit2);
        EXPECT_EQ(j.Label29->Caption(), QStringLiteral("TERCOS"));
        // Declined: nothing is written.
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela TERCOS?"), mrNo);
        j.SpeedButton2->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("0"));
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela TERCOS?"), mrYes);
        j.SpeedButton2->Click();
        // Ordering by key gives the rows in the order they were inserted, which is what makes "the
        // last row" meaningful. Valores gives decimals with a comma.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA")),
                  (QStringList{"33,33", "33,33", "33,34"}));
        // The test has not reopened the grid's query: the button refreshes it itself.
        EXPECT_EQ(j.Q_Objeto_Custo_Empenho.RecordCount(), 3);
        // A table number that is not one fails before the package runs.
        j.Edit2->Text(QStringLiteral("x"));
        // The question still says TERCOS because the exit handler was not called for "x", and the
        // label keeps the last description found. The conversion error comes after the Yes, and
        // the three rows stay as they were.
        dialogs.Expect(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela TERCOS?"), mrYes);
        EXPECT_THROW(j.SpeedButton2->Click(), EConvertError);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")), QStringLiteral("3"));
        // The package brings the rows to the item's value, saved first, on their last row.
        j.Item("VALOR_TOTAL").AsFloat(110);
        // With the item at 110.00 the first two rows keep their 33.33 and the last takes the whole
        // difference: 110.00 - 66.66 = 43.34.
        j.AtualizarDistribuicaoFinanceira();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA")),
                  (QStringList{"33,33", "33,33", "43,34"}));
        EXPECT_EQ(NumeroCampo(j.Q_Objeto_Custo_Empenho, QStringLiteral("VALOR")) + 0, 33.33);
        d.Q_Item_Entrada.Cancel();
    });
}

// Item 99811 is checked in all the cases, and their SQL accumulates. The last two differ in which
// item holds warehouse 2: 99812, of another material, lets the check pass, while 99813, once given
// material 99801, makes it raise.
TEST_F(NotaEntradaItemDistribuicao, TheFirstReceptionRowDecidesTheWarehouse)
{
    // Warehouse 2 must be registered with its name, because the refusal quotes "2 - DEPOSITO 2".
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (2, 1, 'DEPOSITO 2')"));
    // `passa` chooses between the two ways the check answers: true when the warehouse is accepted,
    // a message followed by EAbort when it is not.
    struct Caso {
        const char* nome;
        std::vector<const char*> sql;
        bool passa;
    };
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
                // The date is taken from the invoice and formatted as the message does, so the
                // expected text does not depend on the day the demo data is generated.
                dialogs.Expect(QStringLiteral("O Almoxarifado: 1 - ALMOXARIFADO CENTRAL está Divergente do Almoxarifado 2 - DEPOSITO 2 Informado nos Itens da "
                                              "Nota: 4101 Série: 1 Emitida Dia: %1 Por Favor, Verifique o Almoxarifado!")
                                   .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Nota("DATA_EMISSAO").AsDateTime())));
                EXPECT_THROW(j.ValidaNotaAlmoxarifado(), EAbort) << c.nome;
            }
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// Each look-up is first given a value that fills its fields and then one that must empty them, so
// the empty result proves a clearing and not a field that was blank all along.
TEST_F(NotaEntradaItemDistribuicao, TheImportDataFollowTheirLookUps)
{
    // Supplier codes and entity numbers differ on purpose in the data (601 and 9601), so storing
    // one in place of the other would be noticed.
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
        // The click handler is called explicitly after the index is set, so the check does not
        // depend on whether an assignment in code fires it.
        j.rgTipoIntermediador->OnClick(j.rgTipoIntermediador);
        EXPECT_TRUE(j.DBIntermediador->Visible());
        Digita(j.DBIntermediador, Variant(9701.0));
        EXPECT_EQ(j.Item("NOME_INTERMEDIADOR").AsString(), QStringLiteral("TRADING SA"));
        j.rgTipoIntermediador->ItemIndex(0);
        j.rgTipoIntermediador->OnClick(j.rgTipoIntermediador);
        EXPECT_FALSE(j.DBIntermediador->Visible());
        // Going back to the first option must clear the name and the entity as well as hide the
        // field; otherwise a hidden intermediary would be saved with the item.
        EXPECT_TRUE(j.Item("NOME_INTERMEDIADOR").IsNull());
        EXPECT_TRUE(j.Item("IMPORT_ID_ENTIDADE_INTER").IsNull());
        // An unknown intermediary leaves none.
        Digita(j.DBIntermediador, Variant(1234.0));
        EXPECT_TRUE(j.Item("IMPORT_ID_ENTIDADE_INTER").IsNull());
        // The transport way: "Aérea" takes no renewal value.
        j.Item("IMPORT_VALOR_ADICIONAL_RENOV").AsFloat(12.5);
        // Index 3 is a position in the list, so it means "Aérea" only while the order of the
        // options is kept. The 12.5 set just before shows that the handler is what brings the
        // value to 0.
        j.rgViaTransporteIntermediador->ItemIndex(3);
        j.rgViaTransporteIntermediador->OnClick(j.rgViaTransporteIntermediador);
        EXPECT_EQ(j.NumeroItem("IMPORT_VALOR_ADICIONAL_RENOV"), 0);
        EXPECT_FALSE(j.DBEValorAdicionalRenovacao->Visible());
        EXPECT_EQ(j.rgViaTransporteIntermediador->Items().Count(), 13);
        d.Q_Item_Entrada.Cancel();
    });
}

// The note is found by its number, 5501, but the item stores its sequential, 8801. The match needs
// two chains: supplier 501 and customer 8801 share entity 9501, and the note's product 8801 leads
// to material 99801, the one of item 99811.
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
        EXPECT_EQ(j.NumeroItem("SEQUENCIAL_NOTA_SAIDA"), 8801);
        // An empty note clears the link.
        Digita(j.edtNotaRemessa, Variant(Null));
        EXPECT_TRUE(j.Item("SEQUENCIAL_NOTA_SAIDA").IsNull());
        struct Caso {
            const char* nome;
            const char* sql;
            double item;
        };
        // Each case breaks one chain. Item 99812 has material 99802, which the note does not
        // carry; then supplier 501 moves to entity 9502 while the customer stays at 9501. The
        // supplier's change comes last because it would make the first case fail for the wrong
        // reason.
        const Caso casos[] = {{"another material", "", 99812},
                              {"another supplier", "UPDATE NORVA_MAT.FORNECEDOR SET ID_ENTIDADE = 9502 WHERE CODIGO_FORNECEDOR = 501", 99811}};
        // Ends the edit of 99811 before the loop visits other items. `j` and `k` are the same
        // form, placed on different rows.
        d.Q_Item_Entrada.Cancel();
        for (const Caso& c : casos) {
            if (*c.sql) demo.Executa(QString::fromLatin1(c.sql));
            TF_Nota_Entrada_Detalhe_Item_Novo& k = NoItem(d, c.item);
            dialogs.Expect(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."));
            // The refusal must also leave the link empty, so a wrong number cannot stay tied to
            // the item.
            EXPECT_THROW(Digita(k.edtNotaRemessa, Variant(5501.0)), EAbort) << c.nome;
            EXPECT_TRUE(k.Item("SEQUENCIAL_NOTA_SAIDA").IsNull()) << c.nome;
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// The row is checked in order: with both fields missing, the first Post complains of the number
// alone, and the manufacturer is asked for once the number is filled.
TEST_F(NotaEntradaItemDistribuicao, AnAdditionNeedsItsNumberAndAnActiveManufacturer)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (601, 'FABRICA SA', 9601, 'A')",
                          "INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO) VALUES (602, 'FECHADA SA', 9602, 'I')"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        modal.On(QStringLiteral("TF_NotaEntradaDetalheItemAdicao_Novo"), [&](TForm& t) {
            auto& a = static_cast<TF_NotaEntradaDetalheItemAdicao_Novo&>(t);
            // The dialog edits the item window's own Q_Adicao, so posting through `q` runs the
            // same checks as the save button.
            TQuery& q = j.Q_Adicao;
            EXPECT_EQ(a.DBEdit1->MaxLength(), 3);
            // The new row is tied to its item before the user types anything; the query at the end
            // finds it by that link.
            EXPECT_EQ(NumeroCampo(q, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")), 99811);
            dialogs.Expect(QStringLiteral("O campo número adição deve ser informado!"));
            EXPECT_THROW(q.Post(), EAbort);
            q.FieldByName(QStringLiteral("NUMERO_ADICAO")).AsString(QStringLiteral("001"));
            // An inactive supplier leaves no manufacturer.
            Digita(a.DBEdtCodFabricante, Variant(602.0));
            EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO_FABRICANTE")).IsNull());
            dialogs.Expect(QStringLiteral("Código do Fabricante inválido ou não informado!"));
            // After each refused Post the same row is still being edited, which lets the handler
            // fix one field at a time and save at the end.
            EXPECT_THROW(q.Post(), EAbort);
            Digita(a.DBEdtCodFabricante, Variant(601.0));
            EXPECT_EQ(q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).AsString(), QStringLiteral("FABRICA SA"));
            q.FieldByName(QStringLiteral("DESCONTO")).AsFloat(12.5);
            a.B_Grava->Click();
            return mrOk;
        });
        j.Adiciona4->Click();
        // CODIGO_FABRICANTE holds 9601, the supplier's entity, although 601 was typed. The
        // discount reads 12.5 with a point because the database joins the text itself.
        EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_ADICAO || '|' || CODIGO_FABRICANTE || '|' || DESCONTO FROM NORVA_MAT.ITEM_ENTRADA_ADICAO "
                                    "WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")),
                  QStringLiteral("001|9601|12.5"));
        // Deleting asks first: No keeps it, Yes deletes it.
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrNo);
        j.Exclui4->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_ADICAO")), QStringLiteral("1"));
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        // The second deletion goes through the button and the first through the menu, so both
        // entries are shown to ask the question and to obey the answer.
        j.SpeedButton14->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_ADICAO")), QStringLiteral("0"));
        d.Q_Item_Entrada.Cancel();
    });
}
