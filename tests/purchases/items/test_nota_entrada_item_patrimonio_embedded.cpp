// The asset tab of the purchase-invoice item window on the embedded demo database: the CIAP
// credit, count and instalments with their checks, the useful life from the rate, the first
// asset code per company and the assets a new item becomes through the item package.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo_p.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Menus.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/items/JanelaItemEntrada.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <gtest/gtest.h>

namespace {

// The fixture puts the item window on one known purchase item and gives the tests short ways to
// act on it. Item 99811 and category 71 are written into the database by SetUp, and NoItem may
// change the category's operation afterwards. The handlers of the window are called directly, so a
// helper must set the field or list first and run the handler second. A test that leaves the item
// in edit ends its pass with Q_Item_Entrada.Cancel(), which drops the unsaved values before the
// item is used again.
class NotaEntradaItemPatrimonio : public NotaEntradaDemo {
protected:
    // The base SetUp must run first, because f and demo are used from here on. The item row then
    // written holds 2 units at 5,000.00, 10,000.00 in total, and these numbers return in the
    // tests: two units become two assets, and 5,000.00 is both the limit for the CIAP credit and
    // the acquisition value of an asset. The material has to exist before the stock and item rows
    // that name it.
    void SetUp() override
    {
        NotaEntradaDemo::SetUp();
        f->Show();
        // Invoice 7101 of company 1 with one item of material 99801: 10 units of 100.00, under a
        // category with asset control.
        for (const char* s : {"UPDATE NORVA_MAT.NOTA_ENTRADA SET IMPORTADA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101",
                              "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO) "
                              "VALUES (99801, 'CADEIRA', 'CADEIRA', 'UN', 'M', 1, 'D')",
                              "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1, CONTROLE_PATRIMONIAL = 1, OPERACAO_CONTROLE_PATRIMONIAL = 'T' "
                              "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                              "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 1, '1')",
                              "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                              "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, "
                              "DESCRICAO_BEM) VALUES (99811, 7101, 99801, 1, 2, 2, 5000, 5000, 10000, 10000, 'UN', 'CADEIRA GIRATORIA')"})
            demo.Executa(QString::fromUtf8(s));
        // Listing again comes after the inserts, so that the list form stands on invoice 7101 with
        // the changed rows behind it when a test opens the detail window.
        ListaTodasEPosiciona(7101.0);
    }
    void NaNota(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& passos) { NaNotaAtual(passos); }
    // The item window on item 99811 in edit, its asset tab laid out for the category.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d, const char* operacao = "T")
    {
        // The window is taken to item 99811 before the category is changed, and the category query
        // is then reread by hand. An open dataset keeps the rows it has fetched, so without the
        // Close and Open below ConfiguraAbaPatrimonio would lay the tab out for the operation read
        // earlier.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = JanelaNoItem(d, 99811);
        Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = :O WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"),
                {{"O", Variant(QString::fromLatin1(operacao))}});
        j.Q_Categoria.Close();
        j.Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).AsFloat(71);
        j.Q_Categoria.Open();
        j.ConfiguraAbaPatrimonio();
        return j;
    }
    // Chooses n instalments as the user would in the list. The index equals the count, since entry
    // 0 is the empty one: index 12 means twelve instalments and index 0 means none. Setting
    // ItemIndex from code does not stand for a user's change, so OnChange is called by hand to
    // carry the count into the item and the instalment value.
    static void Parcelas(TF_Nota_Entrada_Detalhe_Item_Novo& j, int n)
    {
        j.cbNumeroParcela->ItemIndex(n);
        j.cbNumeroParcela->OnChange(j.cbNumeroParcela);
    }
    // CIAP ticked by the user, with its credit typed.
    static void MarcaCiap(TF_Nota_Entrada_Detalhe_Item_Novo& j, double credito)
    {
        // The flag goes into the field before OnClick, because the handler decides by the ticked
        // state; the same click with the flag at 0 clears the credit and deletes the instalments.
        // The credit is therefore typed last.
        j.Item("GERAR_CIAP_BEM").AsFloat(1);
        j.cbGerarCIAP->OnClick(j.cbGerarCIAP);
        Digita(j.DBValorCredito, Variant(credito));
    }
};

} // namespace

// Check answers with a list of complaints, so an empty list means that the statement passed. The
// SQL text is printed on failure, as the loop has no other name for the statement that failed.
TEST_F(NotaEntradaItemPatrimonio, EveryStatementPrepares)
{
    using namespace NotaEntradaItemSQL;
    for (const QString& sql : {CiapBem(), CiapBemAlteracao(), SeriePlacaAlteracao(), SeriePlacaInclusao(), SeriePlacaExclusao(), Bem(), DepreciacaoCategoria(),
                               NumeroParcelaCiapItem(), GeraItemEntradaBem(), ExcluirBem(), CodigoBemOutroItem(), ProximoCodigoBem(), IncluirBem(), AtualizaBem(),
                               BuscaIdBem(), CodigoBemExiste(), GerarParcelaCiap()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// Compares the two operations that allow a CIAP credit. Under "A" the count follows from the
// credit alone and the user cannot choose it; under "T" the list of counts and the value column of
// the grid are open. Both passes start from the stored item, thanks to the Cancel between them.
TEST_F(NotaEntradaItemPatrimonio, TheCiapCreditProposesItsCountAndTheInstalmentValue)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        // "A": the count is fixed at 48 and the original value follows the credit.
        MarcaCiap(j, 1200.00);
        EXPECT_EQ(j.NumeroItem("NUMERO_PARCELA_CIAP_BEM"), 48);
        EXPECT_EQ(j.NumeroItem("VALOR_ORIGINAL_CIAP_BEM"), 1200.00);
        // Under "A" neither the count nor the values may be changed by hand, so the list is hidden
        // and column 3 of the grid, the instalment value, is closed for editing.
        EXPECT_FALSE(j.cbNumeroParcela->Visible());
        EXPECT_FALSE(j.cxgCiapDBTv1->Columns(3)->Options.Editing);
        // Clearing the credit clears the count.
        Digita(j.DBValorCredito, Variant(0.0));
        // A credit typed back to zero leaves the count null, not 0. This differs from unticking
        // CIAP, which stores zeros.
        EXPECT_TRUE(j.Item("NUMERO_PARCELA_CIAP_BEM").IsNull());
        d.Q_Item_Entrada.Cancel();

        // "T": the count is chosen; 12 of 1200.00 are 100.00 each, 7 of 100.00 not rounded.
        TF_Nota_Entrada_Detalhe_Item_Novo& t = NoItem(d, "T");
        MarcaCiap(t, 1200.00);
        EXPECT_TRUE(t.cbNumeroParcela->Visible());
        EXPECT_TRUE(t.cxgCiapDBTv1->Columns(3)->Options.Editing);
        Parcelas(t, 12);
        EXPECT_EQ(t.edtValorParcela->Text(), QStringLiteral("100"));
        Digita(t.DBValorCredito, Variant(100.0));
        Parcelas(t, 7);
        // Only the first twelve decimals are compared: 100 / 7 has no end (14.285714285714285...),
        // and the last digits depend on how the floating-point number is turned into text. The
        // edit shows the raw quotient; rounding to four places happens when the instalments are
        // generated.
        EXPECT_TRUE(t.edtValorParcela->Text().startsWith(QStringLiteral("14.285714285714"))) << t.edtValorParcela->Text().toStdString();
        d.Q_Item_Entrada.Cancel();
    });
}

// Follows a credit of 100.00 from generation to the checks at close. Three instalments of 100 / 3
// are cut to 33.3333, and the last one takes what is missing: 100 - 2 x 33.3333 = 33.3334. The
// later cases then damage these rows step by step to show which differences the sum check accepts.
TEST_F(NotaEntradaItemPatrimonio, GeneratedInstalmentsAddUpToTheCreditAtFourPlaces)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "T");
        MarcaCiap(j, 100.00);
        // The credit proposed 48, which the list shows; the empty entry chosen leaves no count.
        EXPECT_EQ(j.cbNumeroParcela->ItemIndex(), 48);
        Parcelas(j, 0);
        // The dialog opens inside the click, so its text has to be announced beforehand. The
        // refusal ends in EAbort, and the count of 0 read afterwards shows that no instalment was
        // written before the check.
        dialogs.Expect(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"));
        EXPECT_THROW(j.bGerarParcelas->Click(), EAbort);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("0"));
        Parcelas(j, 3);
        j.bGerarParcelas->Click();
        // Both page controls are turned, the outer one to the asset tab and the inner one to the
        // CIAP page, so that the picture saved shows the instalment grid.
        j.PageControl1->ActivePage(j.TabSheet1);
        j.pcPatrimonio->ActivePage(j.tsCiap);
        j.Show();
        EXPECT_TRUE(SalvaTela(j.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_ciap.png")));
        j.Hide();
        // The order by instalment number matters here, because it shows that the remainder lands
        // on the last instalment. The values come back as text with a decimal comma.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = 99811 ORDER BY NUMERO_PARCELA")),
                  (QStringList{"33,3333", "33,3333", "33,3334"}));
        // The item was saved with its CIAP data on the way.
        EXPECT_EQ(Um(QStringLiteral("SELECT VALOR_BASE_CIAP_BEM || '/' || NUMERO_PARCELA_CIAP_BEM FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")),
                  QStringLiteral("100/3"));
        // The dataset behind the grid already holds the three new rows, so the button also reloads
        // it after generating them.
        EXPECT_EQ(j.Q_CiapBem.RecordCount(), 3);
        EXPECT_TRUE(j.validaSomaParcelaCIAPBem());
        // The grid shows each value with three places and their sum below.
        TcxGridDBTableView& v = *j.cxgCiapDBTv1;
        // Row 2, column 3 holds 33.3334 and is shown as 33,333: the grid hides the fourth place. A
        // difference there can thus fail the sum check while the figures on screen look equal.
        EXPECT_EQ(v.DataController.DisplayTexts(2, 3), QStringLiteral("R$ 33,333"));
        EXPECT_EQ(v.DataController.Summary.FooterSummaryTexts(0), QStringLiteral("R$ 100,000"));
        // Columns 0 to 2 stay closed even under "T"; the value in column 3 is the part of an
        // instalment the user may change.
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(v.Columns(c)->Options.Editing) << c;
        // The months follow the entry date, one by instalment.
        j.Q_CiapBem.First();
        // Year and month are joined as text, and the size of 6 checked below means four digits for
        // the year and two for the month. A month such as March must be stored as "03"; "3" would
        // give only five characters.
        const QString primeiro = j.Q_CiapBem.FieldByName(QStringLiteral("ANO")).AsString() + j.Q_CiapBem.FieldByName(QStringLiteral("MES")).AsString();
        j.Q_CiapBem.Next();
        const QString segundo = j.Q_CiapBem.FieldByName(QStringLiteral("ANO")).AsString() + j.Q_CiapBem.FieldByName(QStringLiteral("MES")).AsString();
        EXPECT_EQ(primeiro.size(), 6);
        EXPECT_NE(primeiro, segundo);

        // One change to the stored instalments with the answer the check must give. mensagem is
        // used only when passa is false.
        struct Caso {
            const char* nome;
            const char* sql;
            bool passa;
            QString mensagem;
        };
        const QString verifique = QStringLiteral("\rPor favor, verifique na aba CIAP dentro da aba Patrimônio!");
        // The cases run on the same rows without a reset, so their order counts. First 33.3333 +
        // 33.3333 + 33.33344 = 100.00004, which is 100.0000 at four places and passes. Then
        // 33.3335 makes 100.0001 and fails, though the message prints both sums as 100,00 with two
        // places. With instalment 3 deleted, two rows stand against a count of 3; the sum is wrong
        // too, but the count is what gets reported. Last, no rows are left.
        const std::vector<Caso> casos = {
            {"off beyond the 4th place", "UPDATE NORVA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = 33.33344 WHERE NUMERO_PARCELA = 3", true, {}},
            {"off in the 4th place", "UPDATE NORVA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = 33.3335 WHERE NUMERO_PARCELA = 3", false,
             QStringLiteral("A Soma das parcelas do CIAP (R$ 100,00) não confere com o valor do Crédito (R$ 100,00). \r"
                            "Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!")},
            {"one instalment less", "DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE NUMERO_PARCELA = 3", false,
             QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. ") + verifique},
            {"no instalments", "DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP", false, QStringLiteral("As parcelas do CIAP não foram geradas. ") + verifique},
        };
        for (const Caso& c : casos) {
            // The change goes straight to the table and past the open dataset, so the check must
            // see the stored rows and not those fetched earlier.
            demo.Executa(QString::fromLatin1(c.sql));
            if (!c.passa) dialogs.Expect(c.mensagem);
            EXPECT_EQ(j.validaSomaParcelaCIAPBem(), c.passa) << c.nome;
            // Verifying inside the loop makes a dialog that did not appear fail in its own case,
            // instead of being left over for the next one.
            dialogs.VerifyAllUsed();
        }
        // The close keeps the window open on a failed check.
        TCloseAction acao = caHide;
        dialogs.Expect(QStringLiteral("As parcelas do CIAP não foram geradas. ") + verifique);
        // The action is passed by reference: it goes in as caHide and must come back as caNone,
        // the value with which a form refuses to close. The last case above left the item without
        // instalments, which is the failure met here.
        j.FormClose(&j, acao);
        EXPECT_EQ(acao, caNone);
        d.Q_Item_Entrada.Cancel();
    });
}

// Covers both ends of the allowed credit. The lower end excludes 0, and the upper end excludes the
// unit value itself: with a unit value of 5,000.00 a credit of 5,000.00 is already refused.
TEST_F(NotaEntradaItemPatrimonio, ACreditOfZeroOrNotBelowTheUnitValueIsRefused)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "T");
        MarcaCiap(j, 0);
        // The count is chosen after the credit, because a credit of zero clears it. With a count
        // of 3 in place, the credit is the only thing left to refuse.
        Parcelas(j, 3);
        dialogs.Expect(QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"));
        EXPECT_THROW(j.bGerarParcelas->Click(), EAbort);
        // Equal to the unit value (5,000.00): refused before anything is written.
        Digita(j.DBValorCredito, Variant(5000.0));
        Parcelas(j, 3);
        // Only the beginning of the message is matched, up to the first digit of the value, so the
        // test does not fix how the amounts in it are formatted.
        dialogs.ExpectContaining(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP 5"));
        EXPECT_THROW(j.bGerarParcelas->Click(), EAbort);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("0"));
        // The generate button saves the item on its way when it succeeds. Here the stored credit
        // must still be empty, which NVL turns into 0, so the refusal comes before that save. The
        // item stays in edit, and the user can correct the credit.
        EXPECT_EQ(Um(QStringLiteral("SELECT NVL(VALOR_BASE_CIAP_BEM, 0) FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")), QStringLiteral("0"));
        EXPECT_TRUE(EmEdicao(&d.Q_Item_Entrada));
        d.Q_Item_Entrada.Cancel();
    });
}

// The instalment and the CIAP data are written by SQL before the window opens, so it meets an item
// that is already ticked, with a credit of 50 in one instalment. Laying out the tab must not count
// as the user's click, or the stored credit would be lost on opening.
TEST_F(NotaEntradaItemPatrimonio, UntickingCiapClearsTheCreditAndDeletesTheInstalments)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) "
                                "VALUES (1, 99811, 1, 50)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET GERAR_CIAP_BEM = 1, VALOR_BASE_CIAP_BEM = 50, NUMERO_PARCELA_CIAP_BEM = 1 "
                                "WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "T");
        // The run at show leaves the stored credit alone.
        EXPECT_EQ(j.NumeroItem("VALOR_BASE_CIAP_BEM"), 50);
        j.Item("GERAR_CIAP_BEM").AsFloat(0);
        j.cbGerarCIAP->OnClick(j.cbGerarCIAP);
        // The values are read from the table and not from the window, which shows that the click
        // itself saved the item. Zeros are stored in all three columns; a null in any of them
        // would not give this text.
        EXPECT_EQ(Um(QStringLiteral("SELECT GERAR_CIAP_BEM || '/' || VALOR_BASE_CIAP_BEM || '/' || NUMERO_PARCELA_CIAP_BEM FROM NORVA_MAT.ITEM_ENTRADA "
                                    "WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")),
                  QStringLiteral("0/0/0"));
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP")), QStringLiteral("0"));
        EXPECT_FALSE(j.cxgCiap->Enabled());
        d.Q_Item_Entrada.Cancel();
    });
}

// The life in years is 100 divided by the yearly rate: 20 gives 5, 25 gives 4 and 30 gives 3.33...
// A rate of 0 gives a life of 0 and must not reach the division. The tolerance is there for the
// quotient that has no exact floating-point value.
TEST_F(NotaEntradaItemPatrimonio, TheRateGivesTheUsefulLife)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        for (const auto& [taxa, vida] : std::vector<std::pair<double, double>>{{20, 5}, {25, 4}, {0, 0}, {30, 100.0 / 30}}) {
            Digita(j.DBEdit31, Variant(taxa));
            EXPECT_NEAR(j.NumeroItem("VIDA_UTIL_BEM"), vida, 1e-9) << taxa;
        }
        d.Q_Item_Entrada.Cancel();
    });
}

// A first code is refused only if another item of the same company uses it. Of the three assets,
// 700 belongs to this very item, 800 to company 2 and 900 to another item of company 1. So 700 and
// 800 are accepted for the item of company 1, and 900 is not.
TEST_F(NotaEntradaItemPatrimonio, TheFirstAssetCodeIsTheCompanysOwn)
{
    for (const char* s : {"INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (1, 700, 1, 99811)",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (2, 800, 2, 55555)",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (3, 900, 1, 55555)"})
        demo.Executa(QString::fromLatin1(s));
    // The table itself refuses a second code 900 of company 1.
    EXPECT_THROW(demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA) VALUES (4, 900, 1)")), EDatabaseError);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        // Entering an empty code proposes the next over all companies.
        j.DBEdit34->OnEnter(j.DBEdit34);
        // The highest stored code is 900, so the proposal is 900 + 1 = 901.
        EXPECT_EQ(j.Item("CODIGO_BEM_INICIAL").AsString(), QStringLiteral("901"));
        d.Q_Item_Entrada.Cancel();
        for (const auto& [codigo, aceito] : std::vector<std::pair<const char*, bool>>{{"700", true}, {"800", true}, {"900", false}}) {
            // The item is opened again for each code, because the Cancel at the end of the pass
            // drops the code tried before and takes the item out of edit.
            TF_Nota_Entrada_Detalhe_Item_Novo& k = NoItem(d, "A");
            k.codBemOld = QLatin1String(codigo); // no save on the way: only the check
            k.Item("CODIGO_BEM_INICIAL").AsString(QLatin1String(codigo));
            if (!aceito) dialogs.Expect(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"));
            if (aceito)
                EXPECT_NO_THROW(k.DBEdit34->OnExit(k.DBEdit34)) << codigo;
            else
                EXPECT_THROW(k.DBEdit34->OnExit(k.DBEdit34), EAbort) << codigo;
            dialogs.VerifyAllUsed();
            d.Q_Item_Entrada.Cancel();
        }
    });
}

// The item's 2 units must give two assets with consecutive codes. Starting at 100, which is free,
// they are 100 and 101. Starting at 500, which asset 1 of item 55555 holds, the numbering moves to
// the next free code and gives 501 and 502. The item's first code is then rewritten to 501, so
// that it names an asset the item really has.
TEST_F(NotaEntradaItemPatrimonio, ANewItemBecomesAssetsFromItsFirstCodeOrTheNextFreeOne)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA) VALUES (1, 500, 1, 55555)"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // codigos lists the asset codes expected for the two units; inicialDepois is the first
        // code that the item must carry once the assets exist.
        struct Caso {
            const char* nome;
            const char* inicial;
            QStringList codigos;
            QString inicialDepois;
        };
        for (const Caso& c : {Caso{"free code", "100", {"100", "101"}, "100"}, Caso{"code of another item", "500", {"501", "502"}, "501"}}) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
            j.Item("CODIGO_BEM_INICIAL").AsString(QLatin1String(c.inicial));
            // The item is saved before GerarBem, since a statement run in the database cannot see
            // values that are only in the dataset's edit buffer. codBemNew is then set by hand to
            // the code that leaving the edit would have put there.
            j.GravaItemEntrada();
            j.codBemNew = QLatin1String(c.inicial);
            EXPECT_TRUE(j.GerarBem());
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_BEM FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 99811 ORDER BY CODIGO_BEM")), c.codigos)
                << c.nome;
            // There is one row per unit in ITEM_ENTRADA_BEM, and both must point to the asset made
            // for them. Counting only the rows with an ID_BEM catches a unit that was created but
            // not linked.
            EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 99811 AND ID_BEM IS NOT NULL")),
                      QStringLiteral("2"))
                << c.nome;
            EXPECT_EQ(j.Item("CODIGO_BEM_INICIAL").AsString(), c.inicialDepois) << c.nome;
            EXPECT_EQ(j.Q_SeriePlaca.RecordCount(), 2) << c.nome;
            // DISTINCT folds the two assets into one line, so this also says that both have the
            // same description and company, taken from the item and its invoice.
            EXPECT_EQ(Um(QStringLiteral("SELECT DISTINCT DESCRICAO || '/' || CODIGO_EMPRESA FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 99811")),
                      QStringLiteral("CADEIRA GIRATORIA/1"));
            d.Q_Item_Entrada.Cancel();
            // Cancel does not take back rows already written, so the assets and units of the pass
            // are deleted here. The WHERE spares asset 500 of item 55555, which the second case
            // needs as the code in use.
            demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
            demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.ITEM_ENTRADA_BEM"));
        }
        // Nothing described and no CIAP: no package runs.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        j.Item("DESCRICAO_BEM").Clear();
        // GerarBem answers true although no unit row appears: having nothing to generate is not a
        // failure, and the caller may go on.
        EXPECT_TRUE(j.GerarBem());
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM")), QStringLiteral("0"));
        // Operation "R" writes nothing either.
        TF_Nota_Entrada_Detalhe_Item_Novo& r = NoItem(d, "R");
        r.Item("DESCRICAO_BEM").AsString(QStringLiteral("X"));
        EXPECT_TRUE(r.GerarBem());
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM")), QStringLiteral("0"));
        d.Q_Item_Entrada.Cancel();
    });
}

// Two assets share code 300 in companies 1 and 2, so an update by code alone would change both.
// Only the one of company 1, the company of the invoice, may take the item's data.
TEST_F(NotaEntradaItemPatrimonio, AStoredItemWritesItsAssetDataOntoItsAsset)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA, DESCRICAO) VALUES (1, 300, 1, 99811, 'VELHA')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES (2, 300, 2, 'OUTRA')"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        j.Item("CODIGO_BEM_INICIAL").AsString(QStringLiteral("300"));
        j.Item("DESCRICAO_BEM").AsString(QStringLiteral("MESA"));
        j.Item("TAXA_DEPRECIACAO_BEM").AsFloat(10);
        // The search needs both code and company: 300 in company 2 is asset 2, not asset 1. A code
        // that is not found gives 0 and raises nothing, so a caller must treat 0 as no asset.
        EXPECT_EQ(j.BuscaIdBem(QStringLiteral("300"), 2), 2);
        EXPECT_EQ(j.BuscaIdBem(QStringLiteral("301"), 1), 0);
        j.atualizaDadosBemPatrimonio();
        // The acquisition value is the unit value of the item, 5,000, and not its total of 10,000,
        // since an asset stands for one unit. NVL gives the untouched asset of company 2 zeros for
        // its empty columns, so that its line can be compared as well.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT DESCRICAO || '/' || NVL(TAXA_DEPRECIACAO, 0) || '/' || NVL(VALOR_AQUISICAO, 0) FROM NORVA_FIS.BEM ORDER BY ID_BEM")),
                  (QStringList{"MESA/10/5000", "OUTRA/0/0"}));
        d.Q_Item_Entrada.Cancel();
    });
}

// Holds the tab's layout as a table with one line for each operation. "A" and "T" create assets,
// so they show the first code, the general panel, the CIAP page and the cost-object page; "T"
// shows DBEdit32 in addition. "R" refers to an existing asset and shows its code edit instead,
// with the general panel and both pages gone.
TEST_F(NotaEntradaItemPatrimonio, TheTabFollowsTheAssetOperation)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        struct Caso {
            const char* op;
            bool inicial, codigo, geral, ciap, objetoCusto, acumulada;
        };
        for (const Caso& c : {Caso{"A", true, false, true, true, true, false}, Caso{"T", true, false, true, true, true, true},
                              Caso{"R", false, true, false, false, false, true}}) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, c.op);
            EXPECT_TRUE(j.TabSheet1->TabVisible()) << c.op;
            EXPECT_EQ(j.vOperacaoControlePatrimonial, QLatin1String(c.op));
            EXPECT_EQ(j.DBEdit34->Visible(), c.inicial) << c.op;
            EXPECT_EQ(j.DBEdit29->Visible(), c.codigo) << c.op;
            EXPECT_EQ(j.PnlPatrimonioGeral->Visible(), c.geral) << c.op;
            EXPECT_EQ(j.tsCiap->TabVisible(), c.ciap) << c.op;
            EXPECT_EQ(j.TabSheet9->TabVisible(), c.objetoCusto) << c.op;
            EXPECT_EQ(j.DBEdit32->Visible(), c.acumulada) << c.op;
            // DBEdit21 is read-only exactly where the general panel is hidden, which in this table
            // is only under "R". There the item is filled from the asset whose code is entered.
            EXPECT_EQ(j.DBEdit21->ReadOnly(), !c.geral) << c.op;
            d.Q_Item_Entrada.Cancel();
        }
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTROLE_PATRIMONIAL = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        // The window is reused through its global pointer. Q_Categoria still has parameter 71 from
        // the last NoItem call, so Close and Open are enough to read the changed flag.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = *F_Nota_Entrada_Detalhe_Item_Novo;
        j.Q_Categoria.Close();
        j.Q_Categoria.Open();
        j.ConfiguraAbaPatrimonio();
        EXPECT_FALSE(j.TabSheet1->TabVisible());
        // The operation is emptied even though the category row still holds "R": without asset
        // control the column does not count. The CIAP check then passes, because there is no asset
        // tab to check.
        EXPECT_TRUE(j.vOperacaoControlePatrimonial.isEmpty());
        EXPECT_TRUE(j.validaSomaParcelaCIAPBem());
    });
}

// The quantity is raised to 5 and five assets are created with cost object 9. The location rows
// are then walked in order, and each takes as many assets as its quantity while any are left. An
// asset that no row reaches keeps 9, which makes the untouched ones visible.
TEST_F(NotaEntradaItemPatrimonio, TheCloseHandsTheAssetsOutToTheLocationRows)
{
    for (const char* s : {"UPDATE NORVA_MAT.ITEM_ENTRADA SET QUANTIDADE_CONVERSAO = 5, QUANTIDADE_UND = 5 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811",
                          "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (61, 'ADMINISTRACAO', 1)",
                          "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (62, 'ABATE', 1)",
                          "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (63, 'DESATIVADO', 0)"})
        demo.Executa(QString::fromLatin1(s));
    // pergunta says whether the total differs from 5, so that the confirmation must appear.
    // resposta is the answer given, and it also decides the expected result; cases without a
    // question use mrYes because they simply go on.
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, double>> linhas; // cost object, quantity
        QStringList objetos;                        // cost object of assets 1 to 5 afterwards
        bool pergunta;
        int resposta;
    };
    // With 3 + 2 the five assets are used up exactly. With 4 + 3 the first row takes assets 1 to 4
    // and the second gets only the fifth, although it asks for three. With 4 of 5 confirmed, asset
    // 5 keeps 9; if the same question is declined, nothing is handed out and all five keep 9.
    const std::vector<Caso> casos = {
        {"3 + 2 of 5", {{61, 3}, {62, 2}}, {"61", "61", "61", "62", "62"}, false, mrYes},
        {"4 + 3 of 5", {{61, 4}, {62, 3}}, {"61", "61", "61", "61", "62"}, true, mrYes},
        {"a row of 0 takes none", {{61, 0}, {62, 5}}, {"62", "62", "62", "62", "62"}, false, mrYes},
        {"4 of 5, confirmed", {{62, 4}}, {"62", "62", "62", "62", "9"}, true, mrYes},
        {"4 of 5, declined", {{62, 4}}, {"9", "9", "9", "9", "9"}, true, mrNo},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            // Both tables are emptied before the window opens its rows, so that a case starts with
            // five unassigned assets and no location rows from the case before.
            demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.BEM"));
            demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.LOCALIZACAO_BEM"));
            // Inserted out of order: the hand-out goes by the asset key.
            for (int id : {3, 1, 5, 2, 4})
                demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO) "
                                            "VALUES (%1, %2, 1, 99811, 9)")
                                 .arg(id)
                                 .arg(100 + id));
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
            j.AbreLocalizacaoBem();
            for (const auto& [objeto, quantidade] : c.linhas) {
                j.Q_Localizacao_Bem.Append();
                // The validate handler of the column is called directly, as if the code had been
                // typed in the cell. It is what puts the cost object and its description into the
                // row.
                j.cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(Variant(double(objeto)));
                j.Q_Localizacao_Bem.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(quantidade);
                // The message belongs to the second row of this case: 4 is within 5, but 4 + 3 = 7
                // is not. It only informs, for the Post still goes through and the row takes part
                // in the hand-out. The name is compared as std::string because two const char*
                // would compare addresses.
                if (c.nome == std::string("4 + 3 of 5") && objeto == 62)
                    dialogs.Expect(QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "));
                j.Q_Localizacao_Bem.Post();
            }
            // The question is asked for any difference, above or below: here for totals of 7 and 4
            // against a quantity of 5.
            if (c.pergunta)
                dialogs.Expect(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade "
                                              "Compra do Item da Nota! Deseja continuar?"),
                               c.resposta);
            EXPECT_EQ(j.DistribuiBensLocalizacao(), c.resposta == mrYes) << c.nome;
            dialogs.VerifyAllUsed();
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CODIGO_OBJETO_CUSTO FROM NORVA_FIS.BEM ORDER BY ID_BEM")), c.objetos) << c.nome;
            // Cancelling the item does not undo the location rows, which reach the table with
            // their own Post. The row of the last case, 4 of cost object 62, is therefore still
            // there for the query after the loop, even though its hand-out was declined.
            d.Q_Item_Entrada.Cancel();
        }
        // The rows were written as they were posted, with the cost object's description.
        EXPECT_EQ(Um(QStringLiteral("SELECT L.QUANTIDADE || '/' || O.DESCRICAO FROM NORVA_FIS.LOCALIZACAO_BEM L, NORVA_GER.OBJETO_CUSTO O "
                                    "WHERE O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO")),
                  QStringLiteral("4/ABATE"));
        // An inactive cost object has no description.
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        j.AbreLocalizacaoBem();
        j.Q_Localizacao_Bem.Append();
        // Cost object 63 exists but is stored with ATIVO = 0. The code is taken and the
        // description stays null, just as if the code were unknown, so an empty description is the
        // sign to the user.
        j.cxGrid1DBTableView1CODIGO_OBJETO_CUSTOPropertiesValidate(Variant(63.0));
        EXPECT_TRUE(j.Q_Localizacao_Bem.FieldByName(QStringLiteral("DESCRICAO")).IsNull());
        j.Q_Localizacao_Bem.Cancel();
        d.Q_Item_Entrada.Cancel();
    });
}

// Goes through the modify button and not through NoItem, so the window loads as it does for a
// user. The stored data are a location row of 2 for cost object 61 and a credit of 1200 in 12
// instalments.
TEST_F(NotaEntradaItemPatrimonio, OpeningAStoredItemShowsItsLocationRowsTheirSumAndItsCiapCount)
{
    for (const char* s : {"INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (61, 'ADMINISTRACAO', 1)",
                          "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (62, 'ABATE', 1)",
                          "INSERT INTO NORVA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (1, 99811, 61, 2)",
                          "UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_BASE_CIAP_BEM = 1200, NUMERO_PARCELA_CIAP_BEM = 12 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        bool aberta = false;
        // The handler runs in place of the modal loop when the window is shown, and its return
        // value becomes the modal result. It has to be registered before the click that opens the
        // window.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            aberta = true;
            // The stored location row and its sum, as the page shows them.
            EXPECT_TRUE(j.Q_Localizacao_Bem.Active());
            EXPECT_EQ(j.Q_Localizacao_Bem.RecordCount(), 1);
            EXPECT_EQ(TextoCampo(j.Q_Localizacao_Bem, QStringLiteral("DESCRICAO")), QStringLiteral("ADMINISTRACAO"));
            // The sum may be null, so null is turned into -1, a value no sum of quantities can
            // take here. The comparison then fails with a clear number instead of converting a
            // null.
            EXPECT_DOUBLE_EQ(j.qtde_objeto.IsNullOrEmpty() ? -1 : j.qtde_objeto.ToDouble(), 2);
            // The cost-object cell: its button lists the active cost objects, a typed code is
            // validated; both give the row its description.
            TcxGridColumn* objeto = j.cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
            // A second handler covers the search window that the cell's button opens over this
            // one. It places the list on code 62, and mrOk hands that row back to the cell.
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
                if (!pesquisa.Query->Active()) pesquisa.Query->Open();
                EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(62.0), {}));
                return mrOk;
            });
            j.cxGrid1DBTableView1->ClickEditButton(0, objeto);
            EXPECT_EQ(NumeroCampo(j.Q_Localizacao_Bem, QStringLiteral("CODIGO_OBJETO_CUSTO")), 62);
            EXPECT_EQ(TextoCampo(j.Q_Localizacao_Bem, QStringLiteral("DESCRICAO")), QStringLiteral("ABATE"));
            // This is the second way into the same cell: a typed code passes through validation,
            // where the button takes the code from the list. Both must change code and description
            // together.
            j.cxGrid1DBTableView1->SetEditValue(0, objeto, Variant(61.0));
            EXPECT_EQ(NumeroCampo(j.Q_Localizacao_Bem, QStringLiteral("CODIGO_OBJETO_CUSTO")), 61);
            EXPECT_EQ(TextoCampo(j.Q_Localizacao_Bem, QStringLiteral("DESCRICAO")), QStringLiteral("ADMINISTRACAO"));
            // The cost object was changed only in the edit buffer. Cancelling brings back the
            // stored row, so that the close finds its data as they were loaded.
            j.Q_Localizacao_Bem.Cancel();
            // The count list at the item's stored count.
            EXPECT_EQ(j.cbNumeroParcela->ItemIndex(), 12);
            // A new credit is split over that count, which stays the item's.
            j.DBValorCreditoEnter(j.DBValorCredito);
            // The field is changed between the enter and exit handlers, as typing would do. The
            // item already has a count, so the new credit keeps it and does not propose 48: 2400 /
            // 12 = 200 for each instalment.
            j.Item("VALOR_BASE_CIAP_BEM").AsFloat(2400);
            j.DBValorCreditoExit(j.DBValorCredito);
            EXPECT_EQ(j.edtValorParcela->Text(), QStringLiteral("200"));
            EXPECT_EQ(j.NumeroItem("NUMERO_PARCELA_CIAP_BEM"), 12);
            // The close compares the sum it read (2) with the quantity (2): nothing to confirm.
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            j.B_Sair->Click();
            return mrOk;
        });
        d.b_modifica_item->Click();
        // Without this flag the test would pass even if the window had not opened, because all the
        // checks above sit inside its handler.
        EXPECT_TRUE(aberta);
    });
}

// The edits of the tab take codes, while the item stores ids and shows descriptions; leaving an
// edit looks the code up and fills the rest. The test goes through the asset under "R", and then
// category, brand, model and aggregate under "A", including what is emptied when a code does not
// fit.
TEST_F(NotaEntradaItemPatrimonio, AnExistingAssetBrandModelAndAggregateFillTheItem)
{
    // Codes and ids differ in these rows: brand 10 has id 110, model 7 has id 1 and asset 400 has
    // id 40. An exit that stored the code in place of the id would be caught. Model 8 belongs to
    // the other brand, 120, for the refusal further down.
    for (const char* s : {"INSERT INTO NORVA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO) VALUES (5, 'MOVEIS', 1, 25)",
                          "INSERT INTO NORVA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO) VALUES (6, 'TERRENOS', 1, 0)",
                          "INSERT INTO NORVA_FIS.MARCA_BEM (CODIGO_MARCA_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (10, 110, 'TOK')",
                          "INSERT INTO NORVA_FIS.MARCA_BEM (CODIGO_MARCA_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (20, 120, 'OUTRA')",
                          "INSERT INTO NORVA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (1, 7, 110, 'PRESIDENTE')",
                          "INSERT INTO NORVA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, DESCRICAO) VALUES (2, 8, 120, 'DE OUTRA')",
                          "INSERT INTO NORVA_FIS.LOCAL (ID_LOCAL, DESCRICAO) VALUES (3, 'SALA 3')",
                          "INSERT INTO NORVA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (61, 'ADMINISTRACAO', 1)",
                          "INSERT INTO NORVA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, COMPLEMENTO, ID_CATEGORIA, ID_MARCA_BEM, ID_MODELO_BEM, "
                          "NUMERO_SERIE, VIDA_UTIL, TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO, ID_LOCAL, RESPONSAVEL) "
                          "VALUES (40, 400, 1, 'MESA', 'OVAL', 5, 110, 1, 'S-1', 4, 25, 61, 3, 'ANA')"})
        demo.Executa(QString::fromLatin1(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& r = NoItem(d, "R");
        r.Item("CODIGO_BEM").AsString(QStringLiteral("400"));
        r.DBEdit29->OnExit(r.DBEdit29);
        // Leaving the code edit copies more than the asset's own columns: the descriptions of
        // category, model, cost object and place come from their own tables, and the brand appears
        // by its code 10, not by its id 110.
        for (const auto& [col, valor] : std::vector<std::pair<const char*, const char*>>{{"DESCRICAO_BEM", "MESA"}, {"ID_BEM", "40"}, {"COMPLEMENTO_BEM", "OVAL"},
                                                                                         {"DESC_CATEGORIA", "MOVEIS"}, {"CODIGO_MARCA_BEM", "10"}, {"DESC_MODELO_BEM", "PRESIDENTE"},
                                                                                         {"NUMERO_SERIE_BEM", "S-1"}, {"DESC_OBJETO_CUSTO", "ADMINISTRACAO"},
                                                                                         {"DESC_LOCAL", "SALA 3"}, {"RESPONSAVEL_BEM", "ANA"}})
            EXPECT_EQ(r.Item(col).AsString(), QLatin1String(valor)) << col;
        d.Q_Item_Entrada.Cancel();

        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        // Category with a rate: rate and life fixed; with none, both edits open.
        j.Item("ID_CATEGORIA_BEM").AsFloat(5);
        j.DBEdit22->OnExit(j.DBEdit22);
        EXPECT_EQ(j.NumeroItem("TAXA_DEPRECIACAO_BEM"), 25);
        EXPECT_EQ(j.NumeroItem("VIDA_UTIL_BEM"), 4);
        // Category 5 has a rate of 25, which fixes the rate and, through 100 / 25, the life of 4,
        // so the edit is locked. Category 6 has a rate of 0 and leaves the values to the user.
        EXPECT_FALSE(j.DBEdit31->Enabled());
        j.Item("ID_CATEGORIA_BEM").AsFloat(6);
        j.DBEdit22->OnExit(j.DBEdit22);
        EXPECT_TRUE(j.DBEdit27->Enabled());
        EXPECT_EQ(j.Item("DESC_CATEGORIA").AsString(), QStringLiteral("TERRENOS"));
        // Brand, then a model of that brand and one of another.
        j.Item("CODIGO_MARCA_BEM").AsString(QStringLiteral("10"));
        j.DBEdit25->OnExit(j.DBEdit25);
        EXPECT_EQ(j.NumeroItem("ID_MARCA_BEM"), 110);
        j.Item("CODIGO_MODELO_BEM").AsString(QStringLiteral("7"));
        j.DBEdit24->OnExit(j.DBEdit24);
        EXPECT_EQ(j.Item("DESC_MODELO_BEM").AsString(), QStringLiteral("PRESIDENTE"));
        j.Item("CODIGO_MODELO_BEM").AsString(QStringLiteral("8"));
        j.DBEdit24->OnExit(j.DBEdit24);
        // Model 8 exists, but under brand 120, while the item has brand 110. The search goes by
        // brand and code together, and a miss must also remove the id and description left by
        // model 7; otherwise the item would show one model and store another.
        EXPECT_TRUE(j.Item("ID_MODELO_BEM").IsNull());
        EXPECT_TRUE(j.Item("DESC_MODELO_BEM").IsNull());
        // An unknown brand leaves id and description empty.
        j.Item("CODIGO_MARCA_BEM").AsString(QStringLiteral("99"));
        j.DBEdit25->OnExit(j.DBEdit25);
        EXPECT_TRUE(j.Item("ID_MARCA_BEM").IsNull());
        // Without a brand the model exit leaves the model as it is.
        j.Item("ID_MODELO_BEM").AsFloat(1);
        j.DBEdit24->OnExit(j.DBEdit24);
        // The unknown brand above left the brand id null, and without it a model cannot be
        // searched. The exit then does nothing, so an id already in the item survives.
        EXPECT_EQ(j.NumeroItem("ID_MODELO_BEM"), 1);
        // The aggregate, then cleared.
        j.Item("CODIGO_AGREGADO").AsString(QStringLiteral("400"));
        j.DBEdit35->OnExit(j.DBEdit35);
        EXPECT_EQ(j.NumeroItem("ID_AGREGADO"), 40);
        EXPECT_EQ(j.Item("DESC_AGREGADO").AsString(), QStringLiteral("MESA"));
        // An emptied code must take the id with it, or the item would stay tied to asset 40 while
        // showing no aggregate.
        j.Item("CODIGO_AGREGADO").Clear();
        j.DBEdit35->OnExit(j.DBEdit35);
        EXPECT_TRUE(j.Item("ID_AGREGADO").IsNull());
        EXPECT_EQ(j.Item("DESC_AGREGADO").AsString(), QString());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemPatrimonio, EveryLocationStatementPrepares)
{
    using namespace NotaEntradaItemSQL;
    // PesquisaLocalBem builds a different statement for each value of its flag, so both are
    // checked.
    for (const QString& sql : {LocalizacaoBem(), LocalizacaoBemInclusao(), LocalizacaoBemAlteracao(), LocalizacaoBemExclusao(), Bens(), ObjetoCustoBem(), CategoriaBem(),
                               ModeloMarca(), PesquisaBensUso(), PesquisaCategoriaBem(), PesquisaMarcaBem(), PesquisaModeloBem(), PesquisaObjetoCustoAtivo(),
                               PesquisaLocalBem(true), PesquisaLocalBem(false), PesquisaFuncionario()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

namespace {
// The item's material keeps batches: products in its own unit and in boxes of twelve.
class NotaEntradaItemLotes : public NotaEntradaItemPatrimonio {
protected:
    // The base SetUp must come first, as the updates below change the material and item it
    // inserts. The quantity becomes 10 units. Product 9001 is in the material's own unit and
    // counts 1, and product 9002 is a CX that counts 2. Unit CX is deleted before it is inserted,
    // so that one already in the demo data does not clash.
    void SetUp() override
    {
        NotaEntradaItemPatrimonio::SetUp();
        for (const char* s : {"UPDATE NORVA_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 99801",
                              "UPDATE NORVA_MAT.ITEM_ENTRADA SET QUANTIDADE_CONVERSAO = 10, QUANTIDADE_UND = 10 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811",
                              "DELETE FROM NORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = 'CX'",
                              "INSERT INTO NORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'CAIXA')",
                              "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (99801, 'CX', 2)",
                              "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA) "
                              "VALUES (9001, 'P1', 'CADEIRA UN', 99801, 'UN', 1)",
                              "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA) "
                              "VALUES (9002, 'P2', 'CADEIRA CX', 99801, 'CX', 2)"})
            demo.Executa(QString::fromLatin1(s));
    }
    // Opens the item and lays out the batch tab after the batch updates of SetUp are stored,
    // because the layout depends on what the item, its material and its invoice hold.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NosLotes(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        j.TabSheet9->TabVisible(false);
        j.ConfiguraAbaLote();
        j.PageControl1->ActivePage(j.TabLoteValidade);
        return j;
    }
    // A batch typed in the grid: product, quantity, validity and maker's number.
    static void NovoLote(TF_Nota_Entrada_Detalhe_Item_Novo& j, double produto, double quantidade, const Variant& validade, const Variant& lote)
    {
        // The Tag is the permission to insert: with Tag at 0 an Append is refused by EAbort, so it
        // must be set first. The row is left in insert state, and the caller decides whether to
        // post it, as the checks run only at Post. Validity and number are Variants so that a test
        // can leave them null.
        j.Q_LoteValidade.Tag(1);
        j.Q_LoteValidade.Append();
        j.Q_LoteValidade.FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).AsFloat(ProximoSequencial(QStringLiteral("norva_mat.sq_lote_validade")));
        j.Q_LoteValidade.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsFloat(99811);
        j.Q_LoteValidade.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat(produto);
        j.Q_LoteValidade.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(produto == 9001 ? QStringLiteral("P1") : QStringLiteral("P2"));
        j.Q_LoteValidade.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(quantidade);
        j.Q_LoteValidade.FieldByName(QStringLiteral("DATA_VALIDADE")).Value(validade);
        j.Q_LoteValidade.FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).Value(lote);
    }
};
} // namespace

TEST_F(NotaEntradaItemLotes, EveryBatchStatementPrepares)
{
    using namespace NotaEntradaItemSQL;
    for (const QString& sql : {LoteValidade(), TotalLote(), LoteValidadeInclusao(), LoteValidadeAlteracao(true), LoteValidadeAlteracao(false),
                               LoteValidadeExclusao(), GeraLoteValidade(), ProdutosUnidadeMaterial(), PesquisaProdutoLote(true), PesquisaProdutoLote(false), ProdutoLote(),
                               ExcluiLotesZerados()})
        EXPECT_EQ(demo.Conexao->Check(sql), QStringList()) << sql.toStdString();
}

// Post checks the batch in two stages. The row's own fields are checked before writing, and a
// failure there leaves the row in edit and the table untouched. The total against the item's
// quantity is checked after writing, so that failure leaves the row stored.
TEST_F(NotaEntradaItemLotes, ABatchIsCheckedInOrderAndWrittenAsItIsPosted)
{
    const Variant amanha(Date() + 1), hoje(Date());
    struct Caso {
        const char* nome;
        double quantidade;
        Variant validade, lote;
        QString mensagem;
    };
    // Each case fills in one thing more than the one before, which fixes the order of the checks.
    // The first lacks everything, yet only the quantity is reported; then come validity and
    // number. The last has all values, but its validity is today, and the date must be later than
    // today.
    const std::vector<Caso> casos = {
        {"no quantity and nothing else", 0, Variant(), Variant(), QStringLiteral("Quantidade do Lote não pode ser zero! ")},
        {"no validity", 2, Variant(), Variant(), QStringLiteral("Data de Validade não pode ser nula! ")},
        {"no maker's number", 2, amanha, Variant(), QStringLiteral("Número do Lote não pode ser nulo! ")},
        {"validity today", 2, hoje, Variant(QStringLiteral("L-1")), QStringLiteral("Data de Validade tem que ser maior que a Data Atual !")},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NosLotes(d);
        for (const Caso& c : casos) {
            NovoLote(j, c.quantidade < 0 ? 9002 : 9001, c.quantidade < 0 ? 6 : c.quantidade, c.validade, c.lote);
            dialogs.Expect(c.mensagem);
            EXPECT_THROW(j.Q_LoteValidade.Post(), EAbort) << c.nome;
            dialogs.VerifyAllUsed();
            EXPECT_TRUE(EmEdicao(&j.Q_LoteValidade)) << c.nome;
            j.Q_LoteValidade.Cancel();
            EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.LOTE_VALIDADE")), QStringLiteral("0")) << c.nome;
        }
        // A total over the item's quantity is written and then told: eleven units, then six boxes
        // of two units (twelve), each over ten.
        for (const auto& [produto, quantidade] : {std::pair{9001, 11.0}, std::pair{9002, 6.0}}) {
            NovoLote(j, produto, quantidade, amanha, Variant(QStringLiteral("L-9")));
            dialogs.Expect(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"));
            EXPECT_THROW(j.Q_LoteValidade.Post(), EAbort) << produto;
            dialogs.VerifyAllUsed();
            // Unlike the cases above, the row is no longer in edit: it was written and the message
            // came afterwards. The query below finds it in the table, with its quantity in the
            // product's own unit, 6 boxes and not 12 units.
            EXPECT_FALSE(EmEdicao(&j.Q_LoteValidade)) << produto;
            EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '/' || QUANTIDADE FROM NORVA_MAT.LOTE_VALIDADE")),
                      QStringList{QStringLiteral("%1/%2").arg(produto).arg(quantidade)})
                << produto;
            // The row is removed by SQL, past the dataset, so AbreLotes has to read the batches
            // again before the next one is entered.
            demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.LOTE_VALIDADE"));
            j.AbreLotes();
        }
        // Tomorrow passes and is written at once; two boxes count four units.
        NovoLote(j, 9001, 6, amanha, Variant(QStringLiteral("L-1")));
        j.Q_LoteValidade.Post();
        NovoLote(j, 9002, 2, amanha, Variant(QStringLiteral("L-2")));
        j.Q_LoteValidade.Post();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO_LOTE_FABRICA || '/' || QUANTIDADE FROM NORVA_MAT.LOTE_VALIDADE ORDER BY ID_LOTE_VALIDADE")),
                  (QStringList{"L-1/6", "L-2/2"}));
        // The total is kept in the material's unit: 6 x 1 for product 9001 and 2 x 2 for product
        // 9002 give 10. That is equal to the item's quantity, so both posts pass.
        EXPECT_EQ(NumeroCampo(j.Q_TotalLote, QStringLiteral("QUANTIDADE")), 10);
        // An insert the tab did not allow is refused without a word.
        j.Q_LoteValidade.Tag(0);
        EXPECT_THROW(j.Q_LoteValidade.Append(), EAbort);
        // The close passes with the total equal to the item's quantity.
        EXPECT_TRUE(j.VerificaLotesFechamento());
        j.Show();
        EXPECT_TRUE(SalvaTela(j.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_lotes.png")));
        j.Hide();
        d.Q_Item_Entrada.Cancel();
    });
}

// With no batches stored, entering the tab proposes one for the whole quantity, 10 units of
// product 9001, which is in the material's own unit. The second entry finds that batch and adds
// nothing; otherwise each visit to the tab would raise the total.
TEST_F(NotaEntradaItemLotes, EnteringTheTabProposesBatchesOnceAndTheCloseChecksTheTotal)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NosLotes(d);
        j.PreparaAbaLote();
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '/' || QUANTIDADE FROM NORVA_MAT.LOTE_VALIDADE")), QStringList{"9001/10"});
        j.PreparaAbaLote();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.LOTE_VALIDADE")), QStringLiteral("1"));
        // Total 9 of 10: the close is refused and the item stays in edit.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.LOTE_VALIDADE SET QUANTIDADE = 9"));
        // Batch 500 has quantity 0, so the total is 9 + 0 against 10. The refused close must leave
        // both batches alone; the empty one is removed only when the check passes.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) "
                                    "VALUES (500, 99811, 9001, 0)"));
        dialogs.Expect(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
        EXPECT_FALSE(j.VerificaLotesFechamento());
        EXPECT_TRUE(EmEdicao(&d.Q_Item_Entrada));
        dialogs.VerifyAllUsed();
        // Total 10: it passes and the empty batch goes.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.LOTE_VALIDADE SET QUANTIDADE = 10 WHERE ID_LOTE_VALIDADE <> 500"));
        // With 10 + 0 the total agrees. The check does more than answer: it also deletes batch
        // 500, which is why one row remains.
        EXPECT_TRUE(j.VerificaLotesFechamento());
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.LOTE_VALIDADE")), QStringLiteral("1"));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(NotaEntradaItemLotes, AnInvoiceOfOriginRChangesOnlyTheValidity)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, NUMERO_LOTE_FABRICA) "
                                "VALUES (7, 99811, 9001, 10, 'L-7')"));
    // The open invoice list still holds the origin it read before the update, so it is searched
    // again and placed back on invoice 7101 before the detail window opens.
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NosLotes(d);
        // Under origin "R" batches may be neither added nor removed, only modified. In the grid
        // column 4 is closed and column 5 stays open.
        EXPECT_FALSE(j.b_AdicionaLote->Enabled());
        EXPECT_FALSE(j.b_ExcluiLote->Enabled());
        EXPECT_TRUE(j.b_ModificaLote->Enabled());
        EXPECT_TRUE(j.DBGrid2->Columns[4]->ReadOnly);
        EXPECT_FALSE(j.DBGrid2->Columns[5]->ReadOnly);
        j.b_ModificaLote->Click();
        j.Q_LoteValidade.FieldByName(QStringLiteral("DATA_VALIDADE")).Value(Variant(Date() + 30));
        j.Q_LoteValidade.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(3); // not written under origin R
        j.Q_LoteValidade.Post();
        // The quantity of 3 was accepted by the dataset but left out of the update, so the table
        // still has 10. The validity was null and is now filled, which the query reports as 'com'.
        EXPECT_EQ(Um(QStringLiteral("SELECT QUANTIDADE || '/' || CASE WHEN DATA_VALIDADE IS NULL THEN 'sem' ELSE 'com' END FROM NORVA_MAT.LOTE_VALIDADE")),
                  QStringLiteral("10/com"));
        d.Q_Item_Entrada.Cancel();
    });
}

// What the product list offers depends on how many products are in the material's own unit with
// box 1. With one such product both products are offered; with two, only those in other units. The
// chosen product is stored at once with quantity 0, and the user completes the row in the grid.
TEST_F(NotaEntradaItemLotes, AddingABatchPicksAProductAndStoresItEmptyForTheGrid)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NosLotes(d);
        // One product in the material's own unit with box 1: every product is offered.
        int oferecidos = 0;
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) {
                pesquisa.Query->ParamByName(QStringLiteral("WordSearch")).AsString(QString());
                pesquisa.Query->Open();
            }
            oferecidos = pesquisa.Query->RecordCount();
            // The list's columns are the product's code, description and unit; the code is the result.
            EXPECT_EQ(pesquisa.Query->FieldNames(), (QStringList{QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("UNIDADE MEDIDA")}));
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(QStringLiteral("P2")), {}));
            return mrOk;
        });
        j.b_AdicionaLote->Click();
        EXPECT_EQ(oferecidos, 2);
        EXPECT_TRUE(j.ClickAdiciona);
        // Product P2 is written before the user has typed a quantity, although Post refuses a
        // batch of 0 from the grid; the adding button stores the row by its own way.
        EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '/' || QUANTIDADE FROM NORVA_MAT.LOTE_VALIDADE")), QStringList{"9002/0"});
        // The state is dsEdit and not dsInsert, since the row is already in the table. Cancelling
        // below therefore drops only the edits, and the batch still counts as one at the end of
        // the test.
        EXPECT_EQ(j.Q_LoteValidade.State(), dsEdit);
        EXPECT_EQ(j.Q_LoteValidade.FieldByName(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("CAIXA"));
        EXPECT_EQ(j.DBGrid2->SelectedIndex(), 4);
        j.Q_LoteValidade.Cancel();
        // A second product in the material's unit with box 1: only the products of other units.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
                                    "QUANTIDADE_CAIXA) VALUES (9003, 'P3', 'CADEIRA UN 2', 99801, 'UN', 1)"));
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) {
                pesquisa.Query->ParamByName(QStringLiteral("WordSearch")).AsString(QString());
                pesquisa.Query->Open();
            }
            oferecidos = pesquisa.Query->RecordCount();
            return mrCancel;
        });
        j.b_AdicionaLote->Click();
        // Products 9001 and 9003 now share the material's unit and box 1, so only 9002, the one in
        // CX, is offered. The list is left with mrCancel, and the single batch counted below is
        // the one added before.
        EXPECT_EQ(oferecidos, 1);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.LOTE_VALIDADE")), QStringLiteral("1"));
        d.Q_Item_Entrada.Cancel();
    });
}

// The rows of the serial page stand for the units of the item, so they exist only once the item is
// saved and its assets are generated. The page lets the user fill in those rows, but their number
// is not the user's to change.
TEST_F(NotaEntradaItemPatrimonio, TheSerialPageSavesTheItemSoThatItsUnitsExist)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "A");
        j.Item("QUANTIDADE_UND").AsFloat(2);
        j.GravaItemEntrada();
        j.codBemNew = j.Item("CODIGO_BEM_INICIAL").AsString();
        j.Item("CODIGO_BEM_INICIAL").AsString(QStringLiteral("50"));
        j.codBemNew = QStringLiteral("50");
        j.GerarBem();
        // SelectTab turns the page as the user does, so the work tied to the page change runs
        // before the rows are counted.
        j.pcPatrimonio->SelectTab(j.tsSeriePlaca);
        EXPECT_EQ(j.Q_SeriePlaca.RecordCount(), 2);
        EXPECT_FALSE(j.dbgSeriePlaca->ReadOnly());
        // A serial number is written as it is posted; units are neither added nor removed here.
        j.Q_SeriePlaca.First();
        j.Q_SeriePlaca.Edit();
        j.Q_SeriePlaca.FieldByName(QStringLiteral("NUMERO_SERIE")).AsString(QStringLiteral("SN-1"));
        j.Q_SeriePlaca.Post();
        EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_SERIE FROM NORVA_MAT.ITEM_ENTRADA_BEM WHERE NUMERO_SERIE IS NOT NULL")), QStringLiteral("SN-1"));
        // One row belongs to each of the 2 units, so the dataset refuses both Append and Delete.
        // The count of 2 below confirms that the table was not touched.
        EXPECT_THROW(j.Q_SeriePlaca.Append(), EAbort);
        EXPECT_THROW(j.Q_SeriePlaca.Delete(), EAbort);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA_BEM")), QStringLiteral("2"));
        // The CIAP page: values editable only under "T".
        j.pcPatrimonio->SelectTab(j.tsCiap);
        EXPECT_FALSE(j.cxgCiapDBTv1->Columns(3)->Options.Editing);
        d.Q_Item_Entrada.Cancel();
    });
}

// The menu items act through the buttons of the tab, so a disabled button also blocks its menu
// entry and its shortcut. Both menus share the same keys, and which one answers depends on the
// grid in use.
TEST_F(NotaEntradaItemLotes, TheBatchAndLocationMenusPressTheirButtons)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NosLotes(d);
        EXPECT_EQ(j.DBGrid2->PopupMenu(), j.PopupMenu3);
        EXPECT_EQ(j.cxGrid1->PopupMenu(), j.PopupMenu4);
        for (TMenuItem* m : {j.Adiciona2, j.Adiciona3}) EXPECT_EQ(m->ShortCut(), TextToShortCut(QStringLiteral("Ins")));
        for (TMenuItem* m : {j.Exclui2, j.Exclui3}) EXPECT_EQ(m->ShortCut(), TextToShortCut(QStringLiteral("Ctrl+Del")));
        // The batch menu: "Exclui" asks and deletes the batch; with the button disabled nothing is asked.
        j.PreparaAbaLote();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.LOTE_VALIDADE")), QStringLiteral("1"));
        // With the button disabled the menu entry must do nothing. No dialog is announced at this
        // point, so a question would show up as an unexpected one.
        j.b_ExcluiLote->Enabled(false);
        j.Exclui2->Click();
        dialogs.VerifyAllUsed();
        j.b_ExcluiLote->Enabled(true);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        j.Exclui2->Click();
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_MAT.LOTE_VALIDADE")), QStringLiteral("0"));
        // "Adiciona" opens the product list only while its button is enabled.
        int pesquisas = 0;
        modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
            ++pesquisas;
            return mrCancel;
        });
        j.b_AdicionaLote->Enabled(false);
        j.Adiciona2->Click();
        EXPECT_EQ(pesquisas, 0);
        j.b_AdicionaLote->Enabled(true);
        j.Adiciona2->Click();
        // The counter tells the two clicks apart: it stays at 0 while the button is disabled and
        // reaches 1 with the button enabled. The list is cancelled, so no batch comes of it.
        EXPECT_EQ(pesquisas, 1);
        // The location menu: a new row, then its deletion after the question.
        j.Adiciona3->Click();
        EXPECT_EQ(j.Q_Localizacao_Bem.State(), dsInsert);
        // The new row already carries the key of its item, which ties it to item 99811 when it is
        // posted. The user has only the cost object and the quantity to fill in.
        EXPECT_EQ(j.Q_Localizacao_Bem.FieldByName(QStringLiteral("sequencial_item_entrada")).AsFloat(), 99811);
        j.Q_Localizacao_Bem.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(1);
        j.Q_Localizacao_Bem.Post();
        EXPECT_EQ(j.Q_Localizacao_Bem.RecordCount(), 1);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrNo);
        // The question decides: with mrNo the row stays, and with mrYes it goes.
        j.Exclui3->Click();
        EXPECT_EQ(j.Q_Localizacao_Bem.RecordCount(), 1);
        dialogs.Expect(QStringLiteral("Deseja excluir registro?"), mrYes);
        j.Exclui3->Click();
        EXPECT_EQ(j.Q_Localizacao_Bem.RecordCount(), 0);
        d.Q_Item_Entrada.Cancel();
    });
}

// Leaving the window runs the batch check of the close: a total short of the item's quantity
// keeps the window open on the item; the full total lets it close and the empty batch goes.
TEST_F(NotaEntradaItemLotes, LeavingIsRefusedWhileTheBatchesFallShortOfTheItemsQuantity)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 7101"));
    // The two batches give 9 + 0 against a quantity of 10. They are written before the list is
    // searched again, so the window finds them stored when it opens and has no reason to propose
    // one.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (501, 99811, 9001, 9)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (502, 99811, 9001, 0)"));
    f->btnLocalizaClick(f->btnLocaliza);
    ASSERT_TRUE(f->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), Variant(7101.0), {}));
    // The category controls assets: the location check comes first and is let through.
    dialogs.Allow(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade "
                                 "Compra do Item da Nota! Deseja continuar?"),
                  mrYes);
    int passos = 0;
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99811.0), {}));
        // Two handlers are registered for the same window, and they are used in order: the first
        // for its first showing, the second when the refused close shows it again. The quantity
        // message is announced inside the first one, because the check runs after that handler
        // returns.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            ++passos;
            EXPECT_TRUE(static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela).TabLoteValidade->TabVisible());
            dialogs.Expect(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
            return mrOk;
        });
        // Refused, the window stays on the item in edit; the user completes the batches.
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
            ++passos;
            dialogs.VerifyAllUsed();
            EXPECT_TRUE(EmEdicao(&d.Q_Item_Entrada));
            // Raising batch 501 from 9 to 10 makes the total agree, so the next close can pass. It
            // is done by SQL, and the check must therefore read the table again.
            demo.Executa(QStringLiteral("UPDATE NORVA_MAT.LOTE_VALIDADE SET QUANTIDADE = 10 WHERE ID_LOTE_VALIDADE = 501"));
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrOk;
        });
        d.b_modifica_item->Click();
    });
    // Exactly two showings: one would mean that the short total had been let through, and a third
    // that the full total had been refused.
    EXPECT_EQ(passos, 2);
    // Batch 502 is gone although the user declined to save the item, as the close deletes empty
    // batches directly in the table.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_LOTE_VALIDADE || '/' || QUANTIDADE FROM NORVA_MAT.LOTE_VALIDADE")), QStringList{"501/10"});
}
