// The item window's taxes on the embedded demo database: an interstate item keyed through the
// items tab gets its ICMS base and value, IPI, PIS/COFINS, the credit boxes and the DIFAL, and
// the window's save stores them; the release boxes keep a typed value; a closed invoice keeps
// every tax; the invoice discount's left-over cent goes to the largest item; the DIFAL split
// between the states; the relief by billing method.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "support/SalvaTela.h"
#include "tests/purchases/items/JanelaItemEntrada.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class TributosItemJanela : public NotaDigitadaSemItens {
protected:
    void SetUp() override
    {
        NotaDigitadaSemItens::SetUp();
        // Invoice 7101 of supplier 501 (company 1, São Paulo) with item 99811 of material 99801;
        // the CSTs the item takes, an interstate entry CFOP and the material's classification.
        for (const char* s : {
                 "INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL) VALUES (88)",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO, ID_CLASSIFICACAO_FISCAL) "
                 "VALUES (99801, 'PARAFUSO', 'PARAFUSO', 'KG', 'M', 1, 'D', 88)",
                 "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1, CREDITA_ICMS = 1, CREDITA_IPI = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                 "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR) VALUES (99801, 'KG', 1)",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 1, '1')",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO) VALUES ('000', 'TRIBUTADA', 1, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO) VALUES ('020', 'REDUCAO', 1, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'ENTRADA TRIBUTADA', 'E', 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO) VALUES ('50', 'CREDITO', 'E', 1, 1)",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, OPERACAO, TIPO_NATUREZA) VALUES (2102, 'COMPRA FORA DO ESTADO', 'E', 'FE')",
                 "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
                 "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                 "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) "
                 "VALUES (99811, 7101, 99801, 1, 10, 10, 100, 1000, 1000, 'KG')"})
            demo.Executa(QString::fromUtf8(s));
        ListaTodasEPosiciona(7101.0);
    }
    // The item window on item 99811 in edit, as the window's opening leaves it.
    static TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = JanelaNoItem(d, 99811);
        LeCategoria(j, 71);
        j.executaVerificaSituacao = true;
        return j;
    }
};

TEST_F(TributosItemJanela, AnInterstateItemKeyedInItsWindowGetsItsTaxesAndDifalAndTheSaveStoresThem)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        NovoItem99801(modal, d, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j, TForm& tela) {
            // The tax codes as their exits leave them: a new ICMS CST is seen by the next evaluation.
            q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsFloat(2102);
            for (const auto& [c, v] : {std::pair{"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"SITUACAO_TRIBUTARIA_IPI", "000"}, {"SITUACAO_TRIBUTARIA_PIS", "50"}})
                q.FieldByName(QLatin1String(c)).AsString(QLatin1String(v));
            j.sit_trib_New = QStringLiteral("000");
            q.FieldByName(QStringLiteral("IPI")).AsFloat(10);
            q.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).AsFloat(1.65);
            q.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS")).AsFloat(7.6);
            Digita(j.DBEdit3, Variant(100.0));
            EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_MERCADORIA")).AsFloat(), 1000);
            Digita(j.DBEdit4, Variant(12.0));
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 1000);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_IPI"), 1000);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_IPI_NFE"), 100);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_PIS"), 1000);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 16.5);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_COFINS_NFE"), 76);
            // The credit boxes followed the new CSTs: the category credits ICMS and IPI.
            EXPECT_TRUE(j.cbIcms->Checked());
            EXPECT_TRUE(j.cbIpi->Checked());
            EXPECT_TRUE(j.cbPis->Checked());
            EXPECT_FALSE(j.CBICMSST->Checked());
            EXPECT_EQ(N(j, "CREDITA_ICMS"), 1);
            // The interstate entry opens the DIFAL edits; the rates give the differential and its value.
            EXPECT_TRUE(j.DBEdit37->Enabled());
            EXPECT_TRUE(j.DBEditBASEDIFERENCIAL->Enabled());
            Digita(j.Edt_AliquotaEstadoOrigem, Variant(12.0));
            Digita(j.DBEdit37, Variant(18.0));
            EXPECT_DOUBLE_EQ(N(j, "DIFERENCIAL_ALIQUOTA"), 6);
            // The demo supplier names no form of its own: its empty form is the item's.
            EXPECT_EQ(q.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).AsString(), QString());
            EXPECT_DOUBLE_EQ(N(j, "BASE_DIFERENCIAL_ALIQUOTA"), 1000);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_DIFERENCIAL_ALIQUOTA"), 60);
            j.PageControl4->ActivePage(j.TSICMS);
            EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_tributos.png")));
            j.B_Grava->Click();
            return mrOk;
        });
    });
    EXPECT_EQ(Um(QStringLiteral("SELECT BASE_CALCULO_ICMS || ';' || VALOR_ICMS_NFE || ';' || VALOR_IPI_NFE || ';' || VALOR_PIS_NFE || ';' || "
                                "VALOR_COFINS_NFE || ';' || CREDITA_ICMS || ';' || DIFERENCIAL_ALIQUOTA || ';' || VALOR_DIFERENCIAL_ALIQUOTA || ';' || "
                                "FORMA_CALCULO_DIFAL FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101 AND SEQUENCIAL_ITEM_ENTRADA <> 99811")),
              QStringLiteral("1000;120;100;16.5;76;1;6;60;"));
}

TEST_F(TributosItemJanela, AReleasedValueIsLeftAloneAndAClosedInvoiceKeepsEveryTax)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        for (const auto& [c, v] : {std::pair{"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"SITUACAO_TRIBUTARIA_IPI", "000"}, {"SITUACAO_TRIBUTARIA_PIS", "50"}})
            j.Item(c).AsString(QLatin1String(v));
        // The CST's exit evaluates once: the item's stored tax type is the CST's from then on.
        j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, false, false, false, false, false, false,
                            false, false, false, false);
        Digita(j.DBEdit4, Variant(12.0));
        ASSERT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
        // Ticked, the ICMS value is typed by hand and an exit of another tax leaves it.
        j.chkLiberadoICMS->Checked(true);
        j.Item("VALOR_ICMS_NFE").AsFloat(99);
        Digita(j.Edt_AliquotaDesoneracao, Variant(0.0));
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 99);
        // A changed goods value clears the boxes first: the computed value comes back.
        Digita(j.DBEdit14, Variant(2000.0));
        EXPECT_FALSE(j.chkLiberadoICMS->Checked());
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 240);
        // A closed invoice: the evaluation leaves every tax as stored.
        Nota("SITUACAO").AsString(QStringLiteral("F"));
        j.Item("ICMS").AsFloat(18);
        j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, true, true, true, true, true, true, true,
                            true, true, true);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 240);
        Nota("SITUACAO").AsString(QStringLiteral("A"));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(TributosItemJanela, TheInvoiceDiscountsLeftOverCentGoesToTheLargestItem)
{
    for (const char* s : {"INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                          "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, DESCONTO_NOTA, CODIGO_UNIDADE_MEDIDA) "
                          "VALUES (99812, 7101, 99801, 1, 1, 1, 100, 100, 3.33, 'KG')",
                          "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                          "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, DESCONTO_NOTA, CODIGO_UNIDADE_MEDIDA) "
                          "VALUES (99813, 7101, 99801, 1, 1, 1, 100, 100, 3.33, 'KG')",
                          "UPDATE NORVA_MAT.ITEM_ENTRADA SET VALOR_MERCADORIA = 100.01, VALOR_TOTAL = 100.01 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"})
        demo.Executa(QString::fromUtf8(s));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.Q_Item_Entrada.Close();
        d.Q_Item_Entrada.Open();
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Nota("TOTAL_PRODUTOS").AsFloat(300.01);
        Nota("DESCONTOS").AsFloat(10);
        d.DBEdit8->Enabled(true);
        j.verifica_situacao(QStringLiteral("000"), QString(), QString(), false, true, true, false, false, false, false, false, false, false, false);
        EXPECT_DOUBLE_EQ(N(j, "DESCONTO_NOTA"), 3.34) << "3.33 + 3.33 + 3.33 leave a cent";
        // An item other than the largest keeps its own share.
        d.Q_Item_Entrada.Cancel();
        ASSERT_TRUE(d.Q_Item_Entrada.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), Variant(99812.0), {}));
        d.Q_Item_Entrada.Edit();
        j.verifica_situacao(QStringLiteral("000"), QString(), QString(), false, true, true, false, false, false, false, false, false, false, false);
        EXPECT_DOUBLE_EQ(N(j, "DESCONTO_NOTA"), 3.33);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(TributosItemJanela, TheDifalIsSplitBetweenTheStatesByForm)
{
    struct Caso {
        const char* nome;
        const char* forma;
        double base, interestadual, destino, reducao, pobreza;
        Variant partilha;
        double baseDestino, valorDestino, valorInicio, valorPobreza, partilhaGravada;
        bool aviso;
    } casos[] = {
        // 10.01 of value split in half: each half-cent rounds to the even cent and one is lost.
        {"U halves", "U", 166.83, 12, 18, 0, 0, Variant(50.0), 166.83, 5.00, 5.00, 0, 50, false},
        {"U share empty", "U", 1000, 12, 18, 0, 0, Variant(), 1000, 60, 0, 0, 100, false},
        // (1000 - 120) / (1 - 0.20) = 1100; 20 % of it less the origin's 120 is 100, 20 to the fund.
        {"D poverty 2", "D", 1000, 12, 18, 0, 2, Variant(33.33), 1100, 26.66, 53.34, 20, 33.33, false},
        {"no destination rate", "U", 1000, 12, 0, 0, 0, Variant(50.0), 0, 0, 0, 0, 50, true},
        {"destination 100", "D", 1000, 12, 100, 0, 2, Variant(50.0), 0, 0, 0, 0, 50, true},
        // Only a share left blank or 0 becomes 100: a negative one stays and zeroes the values.
        {"negative share", "U", 1000, 12, 18, 0, 0, Variant(-10.0), 0, 0, 0, 0, -10, false},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = '%1' WHERE CODIGO_FORNECEDOR = 501").arg(QLatin1String(c.forma)));
            j.Item("BASE_CALCULO_ICMS").AsFloat(c.base);
            j.Item("VALOR_MERCADORIA").AsFloat(c.base);
            j.Item("DIFAL_ALIQUOTA_INTERESTADUAL").AsFloat(c.interestadual);
            j.Item("DIFAL_ALIQUOTA_ICMS_DESTINO").AsFloat(c.destino);
            j.Item("DIFAL_ALIQUOTA_REDUCAO_DESTINO").AsFloat(c.reducao);
            j.Item("DIFAL_PERCENTUAL_POBREZA").AsFloat(c.pobreza);
            j.Item("DIFAL_PERCENTUAL_PARTILHA").Value(c.partilha);
            for (const char* col : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_COMBATE_POBREZA"})
                j.Item(col).AsFloat(-1);
            if (c.aviso) dialogs.Expect(QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!"));
            j.btnCalculoDifal->Click();
            EXPECT_DOUBLE_EQ(N(j, "DIFAL_BASE_ICMS_DESTINO"), c.baseDestino) << c.nome;
            EXPECT_DOUBLE_EQ(N(j, "DIFAL_VALOR_ICMS_DESTINO"), c.valorDestino) << c.nome;
            EXPECT_DOUBLE_EQ(N(j, "DIFAL_VALOR_ICMS_INICIO"), c.valorInicio) << c.nome;
            EXPECT_DOUBLE_EQ(N(j, "DIFAL_VALOR_COMBATE_POBREZA"), c.valorPobreza) << c.nome;
            EXPECT_DOUBLE_EQ(N(j, "DIFAL_PERCENTUAL_PARTILHA"), c.partilhaGravada) << c.nome;
            EXPECT_EQ(j.Item("FORMA_CALCULO_DIFAL").AsString(), QLatin1String(c.forma)) << c.nome;
            dialogs.VerifyAllUsed();
            dialogs.Clear();
            d.Q_Item_Entrada.Cancel();
        }
    });
}

TEST_F(TributosItemJanela, TheReliefFollowsTheBillingMethod)
{
    const QString uf = Um(QStringLiteral("SELECT UF FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    for (const QString& s : {QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1 WHERE CODIGO_EMPRESA = 1"),
                             QStringLiteral("INSERT INTO NORVA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) VALUES (1, '020', 'SP000001')"),
                             QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_AJUSTES_EFD (UF, FINALIDADE, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_AJUSTE) VALUES ('%1', 'ID', 71, 'SP90000001')").arg(uf)})
        demo.Executa(s);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto metodo = [&](const char* m) { demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(m))); };
        // A public body without SUFRAMA: 10 % of a base of 1000, reason 8, whatever the type.
        {
            metodo("METODO_M");
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            Nota("ORGAO_PUBLICO").AsFloat(1);
            j.Item("ALIQUOTA_DESONERACAO").AsFloat(10);
            j.Item("BASE_CALCULO_ICMS").AsFloat(1000);
            j.V_CodigoTipoTributacao = 2;
            j.CalculaDesoneracaoIcms();
            EXPECT_DOUBLE_EQ(N(j, "VALOR_DESONERACAO"), 100);
            EXPECT_EQ(N(j, "MOTIVO_DESONERACAO_ICMS"), 8);
            Nota("ORGAO_PUBLICO").AsFloat(0);
            d.Q_Item_Entrada.Cancel();
        }
        // "METODO_E", a reduced taxed CST with the benefit and the resolution: the grossed-up
        // reduced relief, unrounded, reason 9 and the category's adjustment code.
        {
            metodo("METODO_E");
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            j.Item("ALIQUOTA_DESONERACAO").AsFloat(12);
            j.Item("REDUCAO_ICMS").AsFloat(20);
            j.Item("VALOR_MERCADORIA").AsFloat(1000);
            j.Item("POSSUI_RESOLUCAO_ICMS_SEFAZ").AsFloat(1);
            j.V_CodigoTipoTributacao = 1;
            j.V_Diferimento = 0;
            j.V_CodigoTipoReducao = 1;
            j.V_CodigoSituacaoTributaria = QStringLiteral("020");
            j.CalculaDesoneracaoIcms();
            EXPECT_NEAR(N(j, "VALOR_DESONERACAO"), 27.272727272727, 1e-9);
            EXPECT_EQ(N(j, "MOTIVO_DESONERACAO_ICMS"), 9);
            EXPECT_EQ(j.Item("COD_AJUSTE_ICMS_DESONERADO").AsString(), QStringLiteral("SP90000001"));
            // A company that no longer requires the benefit clears it.
            demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 0 WHERE CODIGO_EMPRESA = 1"));
            j.CalculaDesoneracaoIcms();
            EXPECT_EQ(N(j, "VALOR_DESONERACAO"), 0);
            EXPECT_TRUE(j.Item("MOTIVO_DESONERACAO_ICMS").IsNull());
            EXPECT_TRUE(j.Item("COD_AJUSTE_ICMS_DESONERADO").IsNull());
            d.Q_Item_Entrada.Cancel();
        }
    });
}

TEST_F(TributosItemJanela, TheBooksObservationGroupFollowsItsBoxAndItsCstFillsTheDescription)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.NaTela = true;
        j.Item("IMPRIME_OBS_CST_ICMS_NOTA").AsString(QStringLiteral("020"));
        j.DBEditCSTOBSExit(j.DBEditCSTOBS);
        EXPECT_EQ(j.Item("DESC_CST_OBS_ICMS").AsString(), QStringLiteral("REDUCAO"));
        j.Item("IMPRIME_OBS_ALIQUOTA_ICMS").AsFloat(1);
        j.dbCheckImprimeObsLivros->Checked(true);
        EXPECT_TRUE(j.DBEditCSTOBS->Enabled());
        EXPECT_TRUE(j.b_cst_obsicms->Enabled());
        // Unticked on an item in edit: the group closes and its values go.
        j.dbCheckImprimeObsLivros->Checked(false);
        EXPECT_FALSE(j.DBEditCSTOBS->Enabled());
        EXPECT_EQ(j.DBEditCSTOBS->Color(), clMenu);
        EXPECT_EQ(N(j, "IMPRIME_OBS_ALIQUOTA_ICMS"), 0);
        EXPECT_TRUE(j.Item("IMPRIME_OBS_CST_ICMS_NOTA").IsNull());
        EXPECT_EQ(N(j, "IMPRIME_OBS_LIVROS"), 0);
        // An empty observation CST clears its description and stops the exit.
        j.Item("DESC_CST_OBS_ICMS").AsString(QStringLiteral("X"));
        EXPECT_THROW(j.DBEditCSTOBSExit(j.DBEditCSTOBS), EAbort);
        EXPECT_TRUE(j.Item("DESC_CST_OBS_ICMS").IsNull());
        j.NaTela = false;
        d.Q_Item_Entrada.Cancel();
    });
}

// An item with its three CSTs evaluated once, 12 % ICMS, 10 % IPI, 1.65/7.6 % PIS/COFINS and
// 5 % ISS on 1000.00: ICMS 120, IPI 100, PIS 16.50, COFINS 76, ISS 50.
static void ItemTributado(TF_Nota_Entrada_Detalhe_Item_Novo& j)
{
    for (const auto& [c, v] : {std::pair{"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"SITUACAO_TRIBUTARIA_IPI", "000"}, {"SITUACAO_TRIBUTARIA_PIS", "50"}})
        j.Item(c).AsString(QLatin1String(v));
    // The first evaluation stores the CST's tax type, which the next one computes with.
    j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, false, false, false, false, false, false,
                        false, false, false, false);
    for (const auto& [c, v] : {std::pair{"ICMS", 12.0}, {"IPI", 10.0}, {"ALIQUOTA_PERCENTUAL_PIS", 1.65}, {"ALIQUOTA_PERCENTUAL_COFINS", 7.6},
                               {"ALIQUOTA_ISS", 5.0}})
        j.Item(c).AsFloat(v);
    j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, true, true, true, true, true, true, true,
                        true, true, false);
}

// A box clicked by the user: it is the window's active control when its state changes.
static void ClicaCaixa(TF_Nota_Entrada_Detalhe_Item_Novo& j, TDBCheckBox* caixa, bool marcado)
{
    j.ActiveControl(caixa);
    caixa->Checked(marcado);
    j.ActiveControl(nullptr);
}

TEST_F(TributosItemJanela, AReleaseBoxRecomputesOnlyItsOwnValueWhenTheUserUnticksIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        ItemTributado(j);
        ASSERT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
        ASSERT_DOUBLE_EQ(N(j, "VALOR_ISS"), 50);
        struct Caso {
            const char* nome;
            TDBCheckBox* caixa;
            TDBEdit* valor;
            const char* coluna;
            double calculado;
        } casos[] = {
            {"ICMS", j.chkLiberadoICMS, j.DBEdit44, "VALOR_ICMS_NFE", 120},
            {"IPI", j.chkLiberadoIPI, j.Edt_ValorIpiNfe, "VALOR_IPI_NFE", 100},
            {"PIS", j.chkLiberadoPIS, j.Edt_ValorPisNfe, "VALOR_PIS_NFE", 16.5},
            {"COFINS", j.chkLiberadoCOFINS, j.Edt_ValorCofinsNfe, "VALOR_COFINS_NFE", 76},
            {"ISS", j.chkLiberadoISS, j.Edt_ValorIss, "VALOR_ISS", 50},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Ticked by the user: the value edit is writable and keeps what is typed.
            ClicaCaixa(j, c.caixa, true);
            EXPECT_EQ(j.Item(c.caixa->DataField().toLatin1().constData()).AsInteger(), 1);
            EXPECT_FALSE(c.valor->ReadOnly());
            j.Item(c.coluna).AsFloat(7);
            // Every other value typed as well: only the box's own comes back.
            j.Item("BASE_CALCULO_ICMS").AsFloat(1000);
            for (const Caso& o : casos)
                if (&o != &c) j.Item(o.coluna).AsFloat(3);
            // Unticked by code (the hand-back idiom): nothing is recomputed.
            c.caixa->Checked(false);
            EXPECT_DOUBLE_EQ(N(j, c.coluna), 7);
            EXPECT_TRUE(c.valor->ReadOnly());
            // Unticked by the user: only this value is computed again.
            c.caixa->Checked(true);
            ClicaCaixa(j, c.caixa, false);
            EXPECT_DOUBLE_EQ(N(j, c.coluna), c.calculado);
            for (const Caso& o : casos)
                if (&o != &c) EXPECT_DOUBLE_EQ(N(j, o.coluna), 3) << o.nome;
            ItemTributado(j);
        }
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(TributosItemJanela, TickingTheBaseBoxUnticksTheIcmsValueBoxAndABoxWithNothingToReleaseClosesAgain)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        ItemTributado(j);
        j.chkLiberadoICMS->Checked(true);
        j.Item("VALOR_ICMS_NFE").AsFloat(99);
        j.Item("BASE_CALCULO_ICMS").AsFloat(500);
        // The base taken over by the user: the ICMS value goes back to the computation, from the
        // typed base, which stays.
        ClicaCaixa(j, j.chkLiberadaBaseICMS, true);
        EXPECT_EQ(N(j, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
        EXPECT_FALSE(j.chkLiberadoICMS->Checked());
        EXPECT_FALSE(j.DBEdit43->ReadOnly());
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 500);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 60);
        // Handed back by the user: the base is computed again, and the value with it.
        ClicaCaixa(j, j.chkLiberadaBaseICMS, false);
        EXPECT_TRUE(j.DBEdit43->ReadOnly());
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 1000);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
        // Nothing to release: no ICMS CST, no IPI CST, no ISS base.
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").Clear();
        ClicaCaixa(j, j.chkLiberadoICMS, true);
        EXPECT_FALSE(j.chkLiberadoICMS->Checked());
        EXPECT_EQ(N(j, "LIBERADO_VALOR_ICMS_NFE1"), 0);
        EXPECT_TRUE(j.DBEdit44->ReadOnly());
        j.Item("SITUACAO_TRIBUTARIA_IPI").Clear();
        j.DBEdit5->ReadOnly(false);
        ClicaCaixa(j, j.chkLiberadoIPI, true);
        EXPECT_FALSE(j.chkLiberadoIPI->Checked());
        EXPECT_TRUE(j.DBEdit5->ReadOnly()) << "no IPI CST: the IPI rate is closed";
        j.Item("BASE_CALCULO_ISS").AsFloat(0);
        ClicaCaixa(j, j.chkLiberadoISS, true);
        EXPECT_FALSE(j.chkLiberadoISS->Checked());
        EXPECT_TRUE(j.Edt_ValorIss->ReadOnly());
        // An item only browsed: the box's handler changes nothing.
        d.Q_Item_Entrada.Cancel();
        const double icms = N(j, "VALOR_ICMS_NFE");
        j.ActiveControl(j.chkLiberadoICMS);
        j.chkLiberadoICMSClick(j.chkLiberadoICMS);
        j.ActiveControl(nullptr);
        EXPECT_FALSE(d.Q_Item_Entrada.State() == dsEdit);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), icms);
    });
}

TEST_F(TributosItemJanela, ANewQuantityHandsEveryReleasedValueBackAndTheSameQuantityKeepsTheBases)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        ItemTributado(j);
        j.quantidade_Old = 10;
        for (TDBCheckBox* b : {j.chkLiberadaBaseICMS, j.chkLiberadoICMS, j.chkLiberadoIPI, j.chkLiberadoPIS, j.chkLiberadoCOFINS, j.chkLiberadoISS})
            b->Checked(true);
        for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "VALOR_IPI_NFE", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "VALOR_ISS"}) j.Item(c).AsFloat(1);
        // 10 to 12 at 100.00: 1200.00 of goods, every box handed back, every base and value computed.
        Digita(j.DBEdit13, Variant(12.0));
        for (TDBCheckBox* b : {j.chkLiberadaBaseICMS, j.chkLiberadoICMS, j.chkLiberadoIPI, j.chkLiberadoPIS, j.chkLiberadoCOFINS, j.chkLiberadoISS})
            EXPECT_FALSE(b->Checked()) << b->Name().toStdString();
        EXPECT_DOUBLE_EQ(N(j, "VALOR_MERCADORIA"), 1200);
        EXPECT_DOUBLE_EQ(N(j, "QUANTIDADE_UND"), 12);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 1200);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 144);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_IPI"), 1200);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_IPI_NFE"), 120);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_PIS"), 1200);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 19.8);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ISS"), 1200);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ISS"), 60);
        EXPECT_EQ(j.quantidade_Old, 12);
        // 12 over 12: the IPI, PIS/COFINS and ISS bases typed by hand stay; the values of the
        // unticked boxes follow them; a ticked box keeps its value.
        j.Item("BASE_CALCULO_IPI").AsFloat(500);
        j.Item("BASE_CALCULO_PIS").AsFloat(500);
        j.Item("BASE_CALCULO_ISS").AsFloat(500);
        j.chkLiberadoIPI->Checked(true);
        j.Item("VALOR_IPI_NFE").AsFloat(1);
        Digita(j.DBEdit13, Variant(12.0));
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_IPI"), 500);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ISS"), 500);
        EXPECT_TRUE(j.chkLiberadoIPI->Checked());
        EXPECT_DOUBLE_EQ(N(j, "VALOR_IPI_NFE"), 1);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ISS"), 25);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 8.25);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(TributosItemJanela, TheDiscountBoxHandsTheValuesBackAndTheIvaPageRecomputesFromItsRubro)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        ItemTributado(j);
        // The box acts only while the window is on screen.
        j.Show();
        j.NaTela = true;
        j.chkLiberadoICMS->Checked(true);
        j.Item("VALOR_ICMS_NFE").AsFloat(99);
        j.chkNaoConsideraDesconto->Checked(true);
        EXPECT_EQ(N(j, "NAO_CONSIDERA_DESCONTO"), 1);
        EXPECT_FALSE(j.chkLiberadoICMS->Checked());
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
        j.NaTela = false;
        j.Hide();
        // The IVA page: the rubro is the ICMS CST. An empty one clears its description and stops.
        j.Item("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("X"));
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").Clear();
        EXPECT_THROW(j.DBEditRubroExit(j.DBEditRubro), EAbort);
        EXPECT_TRUE(j.Item("DESCRICAO_SITUACAO_TRIBUTARIA").IsNull());
        // A new rubro: its description, and the base and value computed again.
        j.Item("BASE_CALCULO_ICMS").AsFloat(1);
        j.Item("VALOR_ICMS_NFE").AsFloat(1);
        j.DBEditRubro->OnEnter(j.DBEditRubro);
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("020"));
        j.DBEditRubro->OnExit(j.DBEditRubro);
        EXPECT_EQ(j.Item("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), QStringLiteral("REDUCAO"));
        EXPECT_EQ(j.sit_trib_New, QStringLiteral("020"));
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 1000);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
        // A base typed on the page: the value follows and the base counts as changed by hand.
        Digita(j.DBEditBaseIVA, Variant(800.0));
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 96);
        EXPECT_EQ(N(j, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
        // A value typed on the page is the user's.
        j.Item("TRIBUTACAO_ALTERADA_MANUAL").AsFloat(0);
        Digita(j.DBEditImpostoIVA, Variant(90.0));
        EXPECT_EQ(N(j, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
        // The ICMS CST takes digits only.
        for (const auto& [tecla, fica] : {std::pair{QLatin1Char('5'), true}, {QLatin1Char('a'), false}, {QLatin1Char('.'), false}}) {
            QChar k = tecla;
            j.DBEdit20->OnKeyPress(j.DBEdit20, k);
            EXPECT_EQ(k.isNull(), !fica) << QString(tecla).toStdString();
        }
        QChar apaga(8);
        j.DBEdit20->OnKeyPress(j.DBEdit20, apaga);
        EXPECT_EQ(apaga, QChar(8));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(TributosItemJanela, ASupplierWithTheInjunctionTakesTheHighlightedIcmsOutOfThePisCofinsBases)
{
    struct Caso {
        const char* nome;
        int liminar;        // the supplier's court injunction
        int excecao;        // the item's own deductions instead of the company's
        double pobreza;     // the item's poverty-fund DIFAL
        double pis, cofins; // the bases
    } casos[] = {
        {"no injunction", 0, 0, 0, 1000, 1000},
        {"the company deducts the ICMS from the PIS base", 1, 0, 0, 880, 1000},
        {"the item deducts the fund from PIS and the ICMS from COFINS; below 0 is 0", 1, 1, 2000, 0, 880},
    };
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 0, DEDUZ_FECP_BASE_PIS = 0, "
                                "DEDUZ_FECP_BASE_COFINS = 0 WHERE CODIGO_EMPRESA = 1"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = %1 WHERE CODIGO_FORNECEDOR = 501").arg(c.liminar));
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
            ItemTributado(j);
            j.Item("VALOR_ICMS_DESTACADO_NFE").AsFloat(120);
            j.Item("DIFAL_VALOR_COMBATE_POBREZA").AsFloat(c.pobreza);
            j.Item("POSSUI_EXCECAO_BASE_PIS_COFINS").AsFloat(c.excecao);
            for (const auto& [coluna, v] : {std::pair{"DEDUZ_ICMS_BASE_PIS", 0}, {"DEDUZ_ICMS_BASE_COFINS", 1}, {"DEDUZ_FECP_BASE_PIS", 1},
                                            {"DEDUZ_FECP_BASE_COFINS", 0}})
                j.Item(coluna).AsFloat(v);
            j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, false, false, false, false, true, false,
                                true, true, false, false);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_PIS"), c.pis);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_COFINS"), c.cofins);
            EXPECT_EQ(j.FornecedorLiminarExclusaoIcms(501), c.liminar);
            d.Q_Item_Entrada.Cancel();
        }
    });
}

TEST_F(TributosItemJanela, EveryNewIcmsValueIsHighlightedAndTakenOutOfThePisBaseOfASupplierWithTheInjunction)
{
    // Supplier 501 under the injunction; the company takes the ICMS out of the PIS base only.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 0, DEDUZ_FECP_BASE_PIS = 0, "
                                "DEDUZ_FECP_BASE_COFINS = 0 WHERE CODIGO_EMPRESA = 1"));
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1 WHERE CODIGO_FORNECEDOR = 501"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TQuery& q = d.Q_Item_Entrada;
        NovoItem99801(modal, d, [&](TF_Nota_Entrada_Detalhe_Item_Novo& j, TForm& tela) {
            q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsFloat(2102);
            for (const auto& [c, v] : {std::pair{"SITUACAO_TRIBUTARIA_IPI", "000"}, {"SITUACAO_TRIBUTARIA_PIS", "50"}})
                q.FieldByName(QLatin1String(c)).AsString(QLatin1String(v));
            q.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).AsFloat(1.65);
            Digita(j.DBEdit20, Variant(QStringLiteral("000")));
            Digita(j.DBEdit3, Variant(100.0));
            // The rate's exit computes the value; the highlighted ICMS follows it into the PIS base.
            Digita(j.DBEdit4, Variant(12.0));
            EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 120);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_DESTACADO_NFE"), 120);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_PIS"), 880);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 14.52);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_COFINS"), 1000);
            // Released and typed by hand: the value is highlighted as typed, the PIS follows it.
            j.chkLiberadoICMS->Checked(true);
            Digita(j.DBEdit44, Variant(100.0));
            EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 100);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_DESTACADO_NFE"), 100);
            EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_PIS"), 900);
            EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 14.85);
            q.Cancel();
            return mrCancel;
        });
    });
}

TEST_F(TributosItemJanela, AnImportCategoryKeepsATypedIcmsBase)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        ItemTributado(j);
        EXPECT_TRUE(j.BuscaBaseICMS());
        // An item of an invoice the database does not hold finds no rule: false.
        const Variant nota = j.Item("SEQUENCIAL_NOTA_ENTRADA").Value();
        j.Item("SEQUENCIAL_NOTA_ENTRADA").AsFloat(987654);
        EXPECT_FALSE(j.BuscaBaseICMS());
        j.Item("SEQUENCIAL_NOTA_ENTRADA").Value(nota);
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        EXPECT_FALSE(j.BuscaBaseICMS());
        j.Item("BASE_CALCULO_ICMS").AsFloat(700);
        j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, true, true, false, false, false, false,
                            false, false, false, false);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 700);
        // An ordinary category writes the computed base over a typed one.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        j.verifica_situacao(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("50"), false, true, true, false, false, false, false,
                            false, false, false, false);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 1000);
        d.Q_Item_Entrada.Cancel();
    });
}

} // namespace
