// The item window's tax codes on the embedded demo database, reached through their edits and
// buttons: the ICMS CST with its transfer and single-phase rules, the ICMS-ST groups, the
// single-phase fuel ICMS by case, the IPI, the PIS/COFINS with credit base and type, the CFOP
// with its state checks and DIFAL tab, and the tax controls cleared or painted together.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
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

class ImpostosItemJanela : public NotaDigitadaSemItens {
protected:
    void SetUp() override
    {
        NotaDigitadaSemItens::SetUp();
        // Invoice 7101 (company 1) with item 99811 of material 99801, a fuel of ANP code
        // 420102004 whose product is taxed per kilogram; the codes the tests key.
        for (const char* s : {
                 "INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, UNIDADE_TRIBUTAVEL) VALUES (88, 'KG')",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO, ID_CLASSIFICACAO_FISCAL) "
                 "VALUES (99801, 'DIESEL', 'DIESEL', 'KG', 'M', 1, 'D', 88)",
                 "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO_ANP, "
                 "INDICE_MISTURA, ID_CLASSIFICACAO_FISCAL, SEQUENCIAL_GRUPO_ICMS) VALUES (99851, '99851', 'DIESEL', 99801, 'KG', '420102004', 10, 88, 991)",
                 "INSERT INTO NORVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC (CODIGO_PRODUTO_ANP, ADREM_ICMS) VALUES ('420102004', 1.2571)",
                 "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1, CREDITA_ICMS = 1, CREDITA_IPI = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                 // The diesel has stock in the demo's warehouse 1, which the item save checks.
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 1, '1')",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 'TRIBUTADA', 1, 0, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('010', 'TRIBUTADA COM ST', 1, 0, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO) VALUES ('090', 'OUTRAS', 3, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, TRIBUTACAO_MONOFASICA) VALUES ('002', 'MONOFASICA PROPRIA', 1, 0, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, TRIBUTACAO_MONOFASICA) VALUES ('015', 'MONOFASICA COM RETENCAO', 1, 0, 1, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, TRIBUTACAO_MONOFASICA) VALUES ('053', 'MONOFASICA DIFERIDA', 1, 1, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, TRIBUTACAO_MONOFASICA) VALUES ('061', 'MONOFASICA RETIDA', 3, 0, 0, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'ENTRADA TRIBUTADA', 'E', 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('050', 'SAIDA TRIBUTADA', 'S', 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO, "
                 "ALIQ_PIS_NAO_CUMULATIVO, ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO, ALIQ_COFINS_CUMULATIVO, DEDUZ_ICMS_BASE_PIS) VALUES ('50', 'CREDITO', 'E', 1, 1, 1.65, 7.6, 0.65, 3, 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO) "
                 "VALUES ('73', 'ALIQUOTA ZERO', 'E', 3, 0)",
                 // CFOP 1102 (an in-state purchase) is a demo row.
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES (2102, 'COMPRA FORA DO ESTADO', 'E', 'FE')",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES (3102, 'COMPRA DO EXTERIOR', 'E', 'EI')",
                 "INSERT INTO NORVA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA) VALUES (1949, 'OUTRA ENTRADA', 'E', 'DE')",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'BENS PARA REVENDA')",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (2, 'BENS PARA INSUMOS')",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (101, 'MERCADO INTERNO')",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, 2)",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, 1)",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, 101)",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (2102, 1)",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (2102, 101)",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (3102, 1)",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (3102, 101)",
                 "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL",
                 "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                 "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) "
                 "VALUES (99811, 7101, 99801, 1, 1000, 1000, 1, 1000, 1000, 'KG')"})
            demo.Executa(QString::fromUtf8(s));
        ListaTodasEPosiciona(7101.0);
    }
    // The item window on item 99811 in edit, with the invoice's states and the category read.
    TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d, const char* ufEmpresa = "SP", const char* ufParceiro = "SP")
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = JanelaNoItem(d, 99811);
        LeCategoria(j, 71);
        j.Q_FormatoICMSSTRetido.Close();
        j.Q_FormatoICMSSTRetido.Open();
        j.executaVerificaSituacao = true;
        j.vImpostoEntradaAutomatico = false;
        EstadosDaNota(ufEmpresa, ufParceiro);
        return j;
    }
    // A code typed into its edit: entered, written, left.
    static void DigitaTexto(TDBEdit* e, const QString& v)
    {
        if (e->OnEnter) e->OnEnter(e);
        e->Field()->AsString(v);
        if (e->OnExit) e->OnExit(e);
    }
    void PaisEmpresa(double pais)
    {
        demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CODIGO_PAIS_EMPRESA = %1").arg(pais));
        f->Q_ConfigNorva.Close();
        f->Q_ConfigNorva.Open();
    }
};

TEST_F(ImpostosItemJanela, TheSinglePhaseIcmsComesOutByTheCstsLastTwoDigits)
{
    struct Caso {
        const char* nome;
        const char* cst;
        std::vector<std::pair<const char*, double>> antes;
        std::vector<std::pair<const char*, double>> depois;
        const char* anp = "420102004";
    } casos[] = {
        // 1000 kg at 1.2571 a kilogram.
        {"02 own operation", "002", {{"ICMS", 1.2571}}, {{"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 1257.10}}},
        {"15 without blend", "015", {{"ICMS", 1.1314}, {"PERCENTUAL_INDICE_MISTURA", 0}, {"ADREMICMSRETEN", 1.5}},
         {{"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 1131.40}, {"QBCMONORETEN", 0}, {"VICMSMONORETEN", 0}}},
        // 10 % blended: 900 own, 100 grossed back up and subject to retention at 1.5.
        {"15 blend 10", "015", {{"ICMS", 1.1314}, {"PERCENTUAL_INDICE_MISTURA", 10}, {"ADREMICMSRETEN", 1.5}, {"PERCENTUAL_DESTINO", 0}},
         {{"BASE_CALCULO_ICMS", 900}, {"VALOR_ICMS_NFE", 1018.26}, {"QBCMONORETEN", 100}, {"VICMSMONORETEN", 150}}},
        {"15 destination 60", "015", {{"ICMS", 1.1314}, {"PERCENTUAL_INDICE_MISTURA", 10}, {"ADREMICMSRETEN", 1.5}, {"PERCENTUAL_DESTINO", 60}},
         {{"VICMSMONORETEN", 90}}},
        // Up to 2 the percentage is a fraction already.
        {"15 destination 1.5", "015", {{"ICMS", 1.1314}, {"PERCENTUAL_INDICE_MISTURA", 10}, {"ADREMICMSRETEN", 1.5}, {"PERCENTUAL_DESTINO", 1.5}},
         {{"VICMSMONORETEN", 225}}},
        {"15 another ANP code", "015", {{"ICMS", 1.1314}, {"PERCENTUAL_INDICE_MISTURA", 10}, {"ADREMICMSRETEN", 1.5}, {"PERCENTUAL_DESTINO", 60}},
         {{"VICMSMONORETEN", 150}}, "210203001"},
        {"53 no deferral", "053", {{"ICMS", 1.2}, {"ICMS_DIFERIDO", 0}}, {{"VICMSMONOOP", 1200}, {"VICMSMONODIF", 0}, {"VALOR_ICMS_NFE", 1200}}},
        {"53 deferral 25", "053", {{"ICMS", 1.2}, {"ICMS_DIFERIDO", 25}}, {{"VICMSMONOOP", 1200}, {"VICMSMONODIF", 300}, {"VALOR_ICMS_NFE", 900}}},
        {"61 retained earlier", "061", {{"BASE_CALCULO_ICMS", 77}, {"VALOR_ICMS_NFE", 7}, {"ADREMICMSRET", 0.9}},
         {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"QBCMONORET", 1000}, {"VICMSMONORET", 900}}},
        // A ticked box keeps the typed value through the computation.
        {"61 released", "061", {{"ADREMICMSRET", 0.9}, {"LIBERA_VICMSMONORET", 1}, {"VICMSMONORET", 5}}, {{"VICMSMONORET", 5}, {"QBCMONORET", 1000}}},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        double gatilho = 0;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QLatin1String(c.cst));
            j.Item("CODIGO_PRODUTO_ANP").AsString(QLatin1String(c.anp));
            for (const char* z : {"LIBERA_VICMSMONORET", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORETEN", "ICMS_DIFERIDO",
                                  "PERCENTUAL_DESTINO", "VALOR_ICMS_DESTACADO_NFE"})
                j.Item(z).AsFloat(0);
            j.Item("BASE_DIFERENCIAL_ALIQUOTA").AsFloat(3);
            for (const auto& [col, v] : c.antes) j.Item(col).AsFloat(v);
            // The ad rem subject to retention changed in its edit: the computation runs.
            gatilho += 1;
            if (j.Edt_adRemICMSReten->OnEnter) j.Edt_adRemICMSReten->OnEnter(j.Edt_adRemICMSReten);
            const double adRem = N(j, "ADREMICMSRETEN");
            j.adRemICMSReten_Old = adRem - gatilho;
            j.Edt_adRemICMSReten->OnExit(j.Edt_adRemICMSReten);
            for (const auto& [col, v] : c.depois) EXPECT_NEAR(N(j, col), v, 1e-9) << col;
            EXPECT_EQ(N(j, "BASE_DIFERENCIAL_ALIQUOTA"), 0);
        }
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, ACstChangedToSingleLoadsTheFuelRatesAndAStoredItemKeepsItsKind)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // A stored ordinary item cannot turn single-phase: the code stays typed, nothing else moves.
        j.V_SituacaoTributariaIcmsOrigemMonofasica = false;
        j.Item("VALOR_ICMS_DESTACADO_NFE").AsFloat(12);
        dialogs.Expect(QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser "
                                      "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do "
                                      "mesmo tipo."));
        j.sit_trib_Old = QStringLiteral("000");
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("061"));
        EXPECT_THROW(j.DBEdit20->OnExit(j.DBEdit20), EAbort);
        EXPECT_EQ(T(j, "CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("061"));
        EXPECT_EQ(N(j, "VALOR_ICMS_DESTACADO_NFE"), 12);
        // And a single-phase one cannot turn ordinary.
        j.V_SituacaoTributariaIcmsOrigemMonofasica = true;
        dialogs.Expect(QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
                                      "modificada para outra que não seja do mesmo tipo!"));
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("000"));
        EXPECT_THROW(j.DBEdit20->OnExit(j.DBEdit20), EAbort);
        // Between single-phase codes the change goes on: "015" takes the fuel rule's 1.2571 less
        // the item's reduction of 10 %, to four places, and clears the highlighted ICMS.
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("002"));
        j.sit_trib_Old = QStringLiteral("002");
        j.Item("REDUCAO_ICMS").AsFloat(10);
        j.Item("LIBERA_QBCMONORETEN").AsFloat(1);
        DigitaTexto(j.DBEdit20, QStringLiteral("015"));
        EXPECT_DOUBLE_EQ(N(j, "ICMS"), 1.1314);
        EXPECT_DOUBLE_EQ(N(j, "PERCENTUAL_INDICE_MISTURA"), 10);
        EXPECT_EQ(N(j, "VALOR_ICMS_DESTACADO_NFE"), 0);
        EXPECT_EQ(N(j, "LIBERA_QBCMONORETEN"), 0);
        EXPECT_EQ(T(j, "DESCRICAO_SITUACAO_TRIBUTARIA"), QStringLiteral("MONOFASICA COM RETENCAO"));
        // The registered fuel shows its tab and the ICMS captions read per unit.
        EXPECT_TRUE(j.TSMonofasico->TabVisible());
        EXPECT_EQ(j.lblAliquotaIcms->Caption(), QStringLiteral("Valor ad rem"));
        EXPECT_EQ(j.lblBaseIcms->Caption(), QStringLiteral("Base ICMS Monofásico"));
        EXPECT_FALSE(j.lblPercentualIcms->Visible());
        // 900 own kilograms at 1.1314 after the blend of 10 %.
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_ICMS"), 900);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 1018.26);
        j.PageControl4->ActivePage(j.TSMonofasico);
        // The "Tributação" group, where the tax pages are.
        EXPECT_TRUE(SalvaTela(j.GroupBox1->Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_monofasico.png")));
        // With occurrence bulletins the rates come from the product's ICMS group; none for the
        // destination leaves the rate 0 and the reason "Outros".
        d.solicita_boletim_ocorrencia = 1;
        j.Item("MOTREDADREM").AsFloat(1);
        j.CarregaAliquotasMonofasicas();
        EXPECT_EQ(N(j, "ICMS"), 0);
        EXPECT_EQ(N(j, "MOTREDADREM"), 9);
        d.solicita_boletim_ocorrencia = 0;
        // Back on a new code that is not single-phase (the stored item was never so): the fuel
        // figures go and the captions return.
        j.V_SituacaoTributariaIcmsOrigemMonofasica = false;
        j.Item("QBCMONORET").AsFloat(4);
        DigitaTexto(j.DBEdit20, QStringLiteral("000"));
        EXPECT_EQ(N(j, "QBCMONORET"), 0);
        EXPECT_EQ(N(j, "MOTREDADREM"), 9);
        EXPECT_EQ(j.lblAliquotaIcms->Caption(), QStringLiteral("Alíquota"));
        EXPECT_TRUE(j.lblPercentualIcms->Visible());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, AReductionTypedOnASinglePhaseItemTakesTheFuelRateAgain)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.V_SituacaoTributariaIcmsOrigemMonofasica = true;
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("002"));
        j.sit_trib_Old = QStringLiteral("002");
        DigitaTexto(j.DBEdit20, QStringLiteral("015"));
        ASSERT_DOUBLE_EQ(N(j, "ICMS"), 1.2571);
        ASSERT_TRUE(j.DBEdit16->Enabled());
        // 1.2571 less 20 % is 1.00568, four places: 1.0057; 900 kg of it.
        Digita(j.DBEdit16, Variant(20.0));
        EXPECT_DOUBLE_EQ(N(j, "ICMS"), 1.0057);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_ICMS_NFE"), 905.13);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheLookUpsListTheCodesTheirFieldsAllowAndTheirChoiceRunsTheExit)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("CODIGO_NATUREZA_OPERACAO").AsFloat(1102);
        // Each look-up: the codes it offers, the one chosen.
        auto pesquisa = [&](TSpeedButton* botao, const QStringList& esperados, const QString& escolhido) {
            modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
                auto& tela = static_cast<TF_PesquisaBase&>(p);
                if (!tela.Query->Active()) tela.Query->Open();
                QStringList codigos;
                for (tela.Query->First(); !tela.Query->Eof(); tela.Query->Next())
                    codigos << tela.Query->FieldByName(QStringLiteral("Código")).AsString();
                EXPECT_EQ(codigos, esperados);
                EXPECT_TRUE(tela.Query->Locate(QStringLiteral("Código"), Variant(escolhido), {}));
                return mrOk;
            });
            botao->Click();
        };
        pesquisa(j.b_base_credito, {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("2"));
        EXPECT_EQ(N(j, "CODIGO_BASE_CREDITO"), 2);
        EXPECT_EQ(j.DBTextBaseCredito->Caption(), QStringLiteral("BENS PARA INSUMOS"));
        pesquisa(j.b_tipo_credito, {QStringLiteral("101")}, QStringLiteral("101"));
        EXPECT_EQ(N(j, "CODIGO_TIPO_CREDITO"), 101);
        pesquisa(j.b_sit_pis_cofins, {QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("73")}, QStringLiteral("50"));
        EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_COFINS"), QStringLiteral("50"));
        EXPECT_TRUE(j.cbPis->Checked());
        // The ICMS codes by description; F3 in the edit opens it.
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
            auto& tela = static_cast<TF_PesquisaBase&>(p);
            if (!tela.Query->Active()) tela.Query->Open();
            EXPECT_TRUE(tela.Query->Locate(QStringLiteral("Código"), Variant(QStringLiteral("000")), {}));
            return mrOk;
        });
        Word f3 = 114;
        j.DBEdit20->OnKeyDown(j.DBEdit20, f3, {});
        EXPECT_EQ(T(j, "CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("000"));
        EXPECT_EQ(T(j, "DESCRICAO_SITUACAO_TRIBUTARIA"), QStringLiteral("TRIBUTADA"));
        // A cancelled look-up changes nothing.
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [](TForm&) { return mrCancel; });
        j.b_STributaria->Click();
        EXPECT_EQ(T(j, "CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("000"));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheProductExitShowsTheFuelTabAndReadsItsAdRemRule)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("015"));
        j.TSMonofasico->TabVisible(false);
        j.v_aliquota_adrem_icms = j.v_indice_mistura = 0;
        Digita(j.DBEdit1, Variant(99801.0));
        EXPECT_TRUE(j.TSMonofasico->TabVisible());
        EXPECT_TRUE(j.V_TributacaoMonofasica);
        EXPECT_DOUBLE_EQ(j.v_aliquota_adrem_icms, 1.2571);
        EXPECT_DOUBLE_EQ(j.v_indice_mistura, 10);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheIcmsCstExitOpensTheTransferRateSkipsUnknownCodesAndLeavesAnUnchangedCodesBox)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // Unchanged code: re-evaluated, the value's release box kept.
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("000"));
        j.sit_trib_Old = QStringLiteral("000");
        j.Item("ICMS").AsFloat(12);
        j.chkLiberadoICMS->Checked(true);
        j.Item("VALOR_ICMS_NFE").AsFloat(99);
        j.Item("QBCMONORET").AsFloat(4);
        j.DBEdit20->OnExit(j.DBEdit20);
        EXPECT_TRUE(j.chkLiberadoICMS->Checked());
        EXPECT_EQ(N(j, "VALOR_ICMS_NFE"), 99);
        EXPECT_EQ(N(j, "QBCMONORET"), 4) << "an unchanged code leaves the single-phase fields";
        EXPECT_EQ(j.V_CodigoTipoTributacao, 1);
        // An unknown code: told, focus back to it, nothing evaluated.
        dialogs.Expect(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        j.PageControl4->ActivePage(j.TSIPI);
        DigitaTexto(j.DBEdit20, QStringLiteral("999"));
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TSICMS);
        EXPECT_EQ(T(j, "CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("999"));
        EXPECT_EQ(N(j, "VALOR_ICMS_NFE"), 99);
        // An ICMS-transfer category: "090" opens rate and base without the registration check.
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_TRANSFERENCIA_ICMS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71"));
        j.Q_Categoria.Close();
        j.Q_Categoria.Open();
        j.DBEdit4->Enabled(false);
        j.DBEdit43->Enabled(false);
        DigitaTexto(j.DBEdit20, QStringLiteral("090"));
        EXPECT_TRUE(j.DBEdit4->Enabled());
        EXPECT_TRUE(j.DBEdit43->Enabled());
        EXPECT_TRUE(j.vHabilitaCheck);
        EXPECT_FALSE(j.dbCheckImprimeObsLivros->Enabled());
        // A registered code after it leaves the box as "090" left it: only an unregistered one opens it.
        DigitaTexto(j.DBEdit20, QStringLiteral("000"));
        EXPECT_TRUE(j.vHabilitaCheck);
        EXPECT_FALSE(j.dbCheckImprimeObsLivros->Enabled());
        // A blank code clears the description only.
        j.Item("ICMS").AsFloat(7);
        DigitaTexto(j.DBEdit20, QString());
        EXPECT_TRUE(j.Item("DESCRICAO_SITUACAO_TRIBUTARIA").IsNull());
        EXPECT_EQ(N(j, "ICMS"), 7);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheIcmsStGroupsFollowTheCstAndTheRetainedFormat)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.sit_trib_Old = QStringLiteral("000");
        j.Item("FORMATO_ICMS_ST_RETIDO").AsFloat(2);
        for (const auto& [c, v] : {std::pair{"BASE_CALCULO_ICMS_ST_RETIDO", 100.0}, {"ALIQUOTA_ICMS_ST_RETIDO", 18.0}, {"VALOR_ICMS_ST_RETIDO", 18.0}})
            j.Item(c).AsFloat(v);
        // An ST CST: the group with credit opens; the earlier retention's format and figures go,
        // its value stays.
        DigitaTexto(j.DBEdit20, QStringLiteral("010"));
        EXPECT_TRUE(j.gbAproveitamentoCredito->Enabled());
        EXPECT_FALSE(j.gbSemAproveitamentoCredito->Enabled());
        EXPECT_TRUE(j.DbEdtBaseCalculoAproveitamentoICMSST->Enabled());
        EXPECT_TRUE(j.Item("FORMATO_ICMS_ST_RETIDO").IsNull());
        EXPECT_EQ(N(j, "BASE_CALCULO_ICMS_ST_RETIDO"), 0);
        EXPECT_EQ(N(j, "ALIQUOTA_ICMS_ST_RETIDO"), 0);
        EXPECT_EQ(N(j, "VALOR_ICMS_ST_RETIDO"), 18);
        EXPECT_TRUE(j.CBICMSST->Checked());
        // Not ST and no format: every retained edit closed, the ST figures with credit zeroed.
        j.Item("BASE_CALCULO_ICMS_ST").AsFloat(50);
        j.Item("VALOR_ICMS_ST_RETIDO").AsFloat(0);
        j.Item("VALOR_ICMS_ST").AsFloat(9);
        DigitaTexto(j.DBEdit20, QStringLiteral("000"));
        EXPECT_FALSE(j.gbAproveitamentoCredito->Enabled());
        EXPECT_TRUE(j.DBLCBFormatoICMSST->Enabled());
        EXPECT_FALSE(j.DbEdtBaseSAproveitamentoICMSST->Enabled());
        EXPECT_FALSE(j.DbEdtValorSAproveitamentoICMSST->Enabled());
        EXPECT_EQ(N(j, "BASE_CALCULO_ICMS_ST"), 0);
        // Format 2 chosen in the list: the retained edits open and a retained value of 0 takes
        // the ST value with it.
        j.DBLCBFormatoICMSST->SelectRow(2);
        EXPECT_EQ(N(j, "FORMATO_ICMS_ST_RETIDO"), 2);
        EXPECT_TRUE(j.DbEdtBaseSAproveitamentoICMSST->Enabled());
        EXPECT_TRUE(j.DbEdtValorSAproveitamentoICMSST->Enabled());
        EXPECT_EQ(N(j, "VALOR_ICMS_ST"), 0);
        // Leaving the retained value under format 2 copies it to the ST value.
        Digita(j.DbEdtValorSAproveitamentoICMSST, Variant(21.0));
        EXPECT_EQ(N(j, "VALOR_ICMS_ST"), 21);
        j.PageControl4->ActivePage(j.TSICMSST);
        // The "Tributação" group, where the tax pages are.
        EXPECT_TRUE(SalvaTela(j.GroupBox1->Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_icms_st.png")));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheSinglePhaseControlsFollowTheirTableOverTheFiveCases)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // Per case: ICMS base, reduction, deferral, relief rate, retention base box, destination,
        // ad rem retained earlier, earlier-retention box.
        struct Caso {
            const char* cst;
            bool automatico;
            bool base, reducao, diferimento, desoneracao, caixaRetencao, destino, adRemRet, caixaRetido;
        } casos[] = {
            {"002", false, true, false, false, false, false, false, false, false},
            {"015", false, true, true, false, false, true, true, false, false},
            {"015", true, true, false, false, false, true, false, false, false},
            {"053", false, true, false, true, false, false, false, false, false},
            {"053", true, true, false, false, false, false, false, false, false},
            {"061", false, false, false, false, false, false, false, true, true},
            {"061", true, false, false, false, false, false, false, false, true},
            // Not single-phase: the rows marked "unchanged" keep what "061" left (the earlier-
            // retention boxes open, the retention boxes closed).
            {"000", false, true, true, true, true, false, false, false, true},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.cst) + (c.automatico ? " automatic" : ""));
            // The "unchanged" rows start open, so a row that leaves them shows as open.
            for (TWinControl* w : std::initializer_list<TWinControl*>{j.DBEdit16, j.edtIcmsDiferido, j.DBEdit4})
                w->Enabled(true);
            j.vImpostoEntradaAutomatico = c.automatico;
            j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QLatin1String(c.cst));
            j.ConfiguraCamposMonofasico(QString::fromLatin1(c.cst).right(2));
            EXPECT_EQ(j.DBEdit43->Enabled(), c.base);
            EXPECT_EQ(j.DBEdit16->Enabled(), c.reducao);
            EXPECT_EQ(j.edtIcmsDiferido->Enabled(), c.diferimento);
            EXPECT_EQ(j.Edt_AliquotaDesoneracao->Enabled(), c.desoneracao);
            EXPECT_EQ(j.CkB_Libera_qBCMonoReten->Enabled(), c.caixaRetencao);
            EXPECT_EQ(j.Edt_PercentualDestino->Enabled(), c.destino);
            EXPECT_EQ(j.rgMotRedAdRem->Enabled(), c.destino) << "the reason follows the destination";
            EXPECT_EQ(j.Edt_adRemICMSRet->Enabled(), c.adRemRet);
            EXPECT_EQ(j.CkB_Libera_qBCMonoRet->Enabled(), c.caixaRetido);
            EXPECT_EQ(j.chkLiberadaValorDesoneracao->Enabled(), c.desoneracao || (std::string(c.cst) == "000" && j.DBEdit16->Enabled()));
        }
        // Not single-phase and no automatic taxes: the rate is open; "061" under automatic taxes
        // locks it, in the button-face colour.
        EXPECT_TRUE(j.DBEdit4->Enabled());
        j.vImpostoEntradaAutomatico = true;
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("061"));
        j.ConfiguraCamposMonofasico(QStringLiteral("61"));
        EXPECT_FALSE(j.DBEdit4->Enabled());
        EXPECT_EQ(j.DBEdit4->Color(), clBtnFace);
        // A ticked retention box in its own case opens its edit in pale yellow.
        j.vImpostoEntradaAutomatico = false;
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("015"));
        j.CkB_Libera_qBCMonoReten->Checked(true);
        j.ConfiguraCamposMonofasico(QStringLiteral("15"));
        EXPECT_TRUE(j.Edt_qBCMonoReten->Enabled());
        EXPECT_EQ(j.Edt_qBCMonoReten->Color(), TColor(0x00AEFFFF));
        EXPECT_FALSE(j.Edt_vICMSMonoReten->Enabled());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, ASinglePhaseReleaseBoxRecomputesOnlyWhenTheUserClickedIt)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("CODIGO_SITUACAO_TRIBUTARIA").AsString(QStringLiteral("061"));
        j.Item("ADREMICMSRET").AsFloat(0.9);
        j.Item("LIBERA_VICMSMONORET").AsFloat(1);
        j.CkB_Libera_vICMSMonoRet->Checked(true);
        j.Item("VICMSMONORET").AsFloat(5);
        // Unticked by code: the state follows, the typed value waits for the next computation.
        j.CkB_Libera_vICMSMonoRet->Checked(false);
        EXPECT_EQ(N(j, "LIBERA_VICMSMONORET"), 0);
        EXPECT_TRUE(j.Edt_vICMSMonoRet->ReadOnly());
        EXPECT_EQ(N(j, "VICMSMONORET"), 5);
        // Unticked by the user (the box is the active control): computed again.
        j.CkB_Libera_vICMSMonoRet->Checked(true);
        j.ActiveControl(j.CkB_Libera_vICMSMonoRet);
        j.CkB_Libera_vICMSMonoRet->Checked(false);
        EXPECT_DOUBLE_EQ(N(j, "VICMSMONORET"), 900);
        j.ActiveControl(nullptr);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheIpiCodeExitZeroesAnUntaxedCodeAndKeepsAReleasedValueOfTheSameCode)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("VALOR_IPI").AsFloat(40);
        DigitaTexto(j.DBEdit38, QStringLiteral("000"));
        EXPECT_EQ(T(j, "DESCRICAO_SITUACAO_IPI"), QStringLiteral("ENTRADA TRIBUTADA"));
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_IPI"), 1000);
        Digita(j.DBEdit5, Variant(10.0));
        EXPECT_DOUBLE_EQ(N(j, "VALOR_IPI_NFE"), 100);
        // Released and typed; the same code again keeps it and the base.
        j.chkLiberadoIPI->Checked(true);
        j.Item("VALOR_IPI_NFE").AsFloat(97);
        j.Item("BASE_CALCULO_IPI").AsFloat(990);
        DigitaTexto(j.DBEdit38, QStringLiteral("000"));
        EXPECT_TRUE(j.chkLiberadoIPI->Checked());
        EXPECT_EQ(N(j, "VALOR_IPI_NFE"), 97);
        EXPECT_EQ(N(j, "BASE_CALCULO_IPI"), 990);
        // A new rate hands the value back.
        Digita(j.DBEdit5, Variant(5.0));
        EXPECT_FALSE(j.chkLiberadoIPI->Checked());
        EXPECT_DOUBLE_EQ(N(j, "VALOR_IPI_NFE"), 49.5);
        // Taxed to untaxed: rate and value 0, the goods line's IPI joins the base.
        DigitaTexto(j.DBEdit38, QStringLiteral("003"));
        EXPECT_EQ(N(j, "IPI"), 0);
        EXPECT_EQ(N(j, "VALOR_IPI_NFE"), 0);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_IPI"), 1040);
        // A code of exit operations: told, the IPI tab in front, the code kept.
        dialogs.ExpectContaining(QStringLiteral("IPI"));
        j.PageControl4->ActivePage(j.TSICMS);
        DigitaTexto(j.DBEdit38, QStringLiteral("050"));
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TSIPI);
        EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("050"));
        // The look-up lists the entry codes and its choice runs the exit.
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            QStringList codigos;
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                codigos << pesquisa.Query->FieldByName(QStringLiteral("Código")).AsString();
            EXPECT_FALSE(codigos.contains(QStringLiteral("050")));
            EXPECT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), Variant(QStringLiteral("000")), {}));
            return mrOk;
        });
        Word f3 = 114;
        j.DBEdit38->OnKeyDown(j.DBEdit38, f3, {});
        EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("000"));
        EXPECT_EQ(T(j, "DESCRICAO_SITUACAO_IPI"), QStringLiteral("ENTRADA TRIBUTADA"));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, ThePisCofinsCodeSetsTheCreditBoxesTheRegimesRatesAndTheDeductions)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("SITUACAO_TRIBUTARIA_PIS").AsString(QStringLiteral("70"));
        // A taxed code that enters the average cost: both boxes ticked and locked, the
        // non-cumulative rates, the deductions copied.
        DigitaTexto(j.DBEdit51, QStringLiteral("50"));
        EXPECT_TRUE(j.cbPis->Checked());
        EXPECT_TRUE(j.cbCofins->Checked());
        EXPECT_FALSE(j.cbPis->Enabled());
        EXPECT_EQ(N(j, "CREDITA_PIS"), 1);
        EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_PIS"), 1.65);
        EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_COFINS"), 7.6);
        EXPECT_EQ(N(j, "DEDUZ_ICMS_BASE_PIS"), 1);
        EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_COFINS"), QStringLiteral("50"));
        EXPECT_EQ(T(j, "DESCRICAO_SITUACAO_PIS_COFINS"), QStringLiteral("CREDITO"));
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_PIS"), 1000);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 16.5);
        // The same code again keeps typed rates.
        Digita(j.DBEdit53, Variant(2.0));
        EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 20);
        DigitaTexto(j.DBEdit51, QStringLiteral("50"));
        EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_PIS"), 2);
        // A typed PIS base recomputes both values; without highlighted ICMS COFINS takes the PIS base.
        Digita(j.DBEdit52, Variant(500.0));
        EXPECT_DOUBLE_EQ(N(j, "VALOR_PIS_NFE"), 10);
        EXPECT_DOUBLE_EQ(N(j, "BASE_CALCULO_COFINS"), 500);
        EXPECT_DOUBLE_EQ(N(j, "VALOR_COFINS_NFE"), 38);
        // Type 3 unticks and locks both boxes; a company in the cumulative regime takes those rates.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = 2 WHERE CODIGO_EMPRESA = 1"));
        DigitaTexto(j.DBEdit51, QStringLiteral("73"));
        EXPECT_FALSE(j.cbPis->Checked());
        EXPECT_FALSE(j.cbCofins->Enabled());
        DigitaTexto(j.DBEdit51, QStringLiteral("50"));
        EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_PIS"), 0.65);
        EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_COFINS"), 3);
        // An unknown code: told, the tab in front, the code kept.
        dialogs.Expect(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        j.PageControl4->ActivePage(j.TSICMS);
        DigitaTexto(j.DBEdit51, QStringLiteral("77"));
        EXPECT_EQ(j.PageControl4->ActivePage(), j.TSPISCOFINS);
        EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_PIS"), QStringLiteral("77"));
        // A closed invoice keeps the boxes and the deductions as they are.
        DigitaTexto(j.DBEdit51, QStringLiteral("50"));
        Nota("SITUACAO").AsString(QStringLiteral("F"));
        j.Item("DEDUZ_ICMS_BASE_PIS").AsFloat(0);
        DigitaTexto(j.DBEdit51, QStringLiteral("73"));
        EXPECT_TRUE(j.cbPis->Checked());
        EXPECT_EQ(N(j, "DEDUZ_ICMS_BASE_PIS"), 0);
        Nota("SITUACAO").AsString(QStringLiteral("A"));
        j.PageControl4->ActivePage(j.TSPISCOFINS);
        // The "Tributação" group, where the tax pages are.
        EXPECT_TRUE(SalvaTela(j.GroupBox1->Widget()->grab().toImage(), QStringLiteral("nota_entrada_item_pis_cofins.png")));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheCreditRateIsThePresumedShareOfTheObservationRateAndADatabaseErrorIsNotZero)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("CODIGO_NATUREZA_OPERACAO").AsFloat(1102);
        // No observation row: 0.
        EXPECT_EQ(j.BuscaAliquotaPisCofins(d.Q_Item_Entrada, 3), 0);
        // A row without a company serves every company.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, ALIQUOTA) VALUES (1102, 3, 1.65)"));
        EXPECT_DOUBLE_EQ(j.BuscaAliquotaPisCofins(d.Q_Item_Entrada, 3), 0.0165);
        EXPECT_EQ(j.BuscaAliquotaPisCofins(d.Q_Item_Entrada, 4), 0);
        // A presumed credit of 60 % on the classification of the material's product.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.CLASSIFICACAO_FISCAL SET CREDITO_PRESUMIDO_PIS_COFINS = 60 WHERE ID_CLASSIFICACAO_FISCAL = 88"));
        EXPECT_DOUBLE_EQ(j.BuscaAliquotaPisCofins(d.Q_Item_Entrada, 3), 0.0099);
        // A failing look-up reaches the caller instead of passing for a rate of 0.
        demo.Executa(QStringLiteral("DROP TABLE \"NORVA_MAT.OBSERVACAO_IMPOSTO\""));
        EXPECT_ANY_THROW(j.BuscaAliquotaPisCofins(d.Q_Item_Entrada, 3));
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheCreditBaseAndTypeMustBeOnesTheCfopAllows)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("CODIGO_NATUREZA_OPERACAO").AsFloat(2102);
        Digita(j.DBEdit49, Variant(1.0));
        EXPECT_EQ(j.DBTextBaseCredito->Caption(), QStringLiteral("BENS PARA REVENDA"));
        dialogs.ExpectContaining(QStringLiteral("Base de Crédito não permitido para o CFOP "));
        EXPECT_THROW(Digita(j.DBEdit49, Variant(2.0)), EAbort);
        EXPECT_TRUE(j.DBTextBaseCredito->Caption().isEmpty());
        dialogs.ExpectContaining(QStringLiteral("Tipo de Crédito não permitido para o CFOP "));
        EXPECT_THROW(Digita(j.DBEdit50, Variant(108.0)), EAbort);
        // Blank: the description goes, nothing is checked.
        Digita(j.DBEdit50, Variant());
        EXPECT_TRUE(j.Item("DESCRICAO_TIPO_CREDITO").IsNull());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheCfopIsCheckedAgainstThePartnersStateAndFillsTheCreditDefaults)
{
    struct Caso {
        const char* nome;
        const char* ufParceiro;
        double cfop;
        double frete, pais;
        const char* mensagem; // empty: accepted
    } casos[] = {
        {"same state, FE", "SP", 2102, 0, 55, "Não pode utilizar este CFOP, pois não é de Dentro do Estado!"},
        {"same state, FE in country 5860", "SP", 2102, 0, 5860, ""},
        {"abroad, DE", "EX", 1102, 0, 55, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
        {"abroad, EI", "EX", 3102, 0, 55, ""},
        {"other state, DE", "MG", 1102, 0, 55, "Não pode utilizar este CFOP, pois não é Fora do Estado!"},
        {"freight, any entry CFOP", "MG", 1102, 1, 55, ""},
        {"not registered, country 5860", "SP", 1555, 0, 5860, "CFOP inexistente !"},
    };
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            PaisEmpresa(c.pais);
            TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "SP", c.ufParceiro);
            Nota("EH_FRETE").AsFloat(c.frete);
            j.Item("DESCRICAO_NATUREZA_OPERACAO").Clear();
            if (*c.mensagem) {
                dialogs.Expect(QString::fromUtf8(c.mensagem));
                EXPECT_THROW(Digita(j.DBEdit18, Variant(c.cfop)), EAbort);
                EXPECT_EQ(N(j, "CODIGO_NATUREZA_OPERACAO"), c.cfop) << "the typed CFOP stays";
            } else {
                Digita(j.DBEdit18, Variant(c.cfop));
                EXPECT_EQ(j.Item("DESCRICAO_NATUREZA_OPERACAO").IsNull(), c.frete == 1) << "a freight invoice does not write the name";
            }
            dialogs.VerifyAllUsed();
            dialogs.Clear();
            d.Q_Item_Entrada.Cancel();
        }
        PaisEmpresa(55);
    });
}

TEST_F(ImpostosItemJanela, TheCfopExitOfAnItemOnlyShownPutsItInEditAndTheDifalTabFollows)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 2102 WHERE SEQUENCIAL_ITEM_ENTRADA = 99811"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "SP", "MG");
        d.Q_Item_Entrada.Cancel();
        ASSERT_FALSE(j.ItemEmEdicao());
        j.TSDIFAL->TabVisible(false);
        j.DBEdit18->OnExit(j.DBEdit18);
        EXPECT_TRUE(j.ItemEmEdicao());
        EXPECT_EQ(N(j, "CODIGO_BASE_CREDITO"), 1);
        EXPECT_EQ(T(j, "DESCRICAO_NATUREZA_OPERACAO"), QStringLiteral("COMPRA FORA DO ESTADO"));
        EXPECT_TRUE(j.TSDIFAL->TabVisible());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, ANewCfopReplacesTheCreditDefaultsAndTheDifalTabFollowsIt)
{
    // The goods' CFOPs are this test's: the freight purchases' 2352 of the demo is not.
    demo.Executa(QStringLiteral("DELETE FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 2352"));
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d, "SP", "SP");
        // The lowest base and type the CFOP allows, with their descriptions.
        Digita(j.DBEdit18, Variant(1102.0));
        EXPECT_EQ(N(j, "CODIGO_BASE_CREDITO"), 1);
        EXPECT_EQ(T(j, "DESCRICAO_BASE_CREDITO"), QStringLiteral("BENS PARA REVENDA"));
        EXPECT_EQ(N(j, "CODIGO_TIPO_CREDITO"), 101);
        EXPECT_EQ(T(j, "DESCRICAO_NATUREZA_OPERACAO"), QStringLiteral("COMPRA PARA COMERCIALIZACAO"));
        EXPECT_FALSE(j.TSDIFAL->TabVisible());
        // The same CFOP again keeps the base the user chose.
        j.Item("CODIGO_BASE_CREDITO").AsFloat(2);
        Digita(j.DBEdit18, Variant(1102.0));
        EXPECT_EQ(N(j, "CODIGO_BASE_CREDITO"), 2);
        // A CT-e carrying DIFAL shows the tab on an in-state CFOP too.
        j.V_CteDifal = true;
        Digita(j.DBEdit18, Variant(1102.0));
        EXPECT_TRUE(j.TSDIFAL->TabVisible());
        j.V_CteDifal = false;
        // A CFOP without its credit parameters: all four credit fields cleared, refused, and the
        // DIFAL tab still follows the CFOP in the field.
        dialogs.Expect(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP "
                                      "1949! Por favor, verifique!"));
        EXPECT_THROW(Digita(j.DBEdit18, Variant(1949.0)), EAbort);
        for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
            EXPECT_TRUE(j.Item(c).IsNull()) << c;
        EXPECT_FALSE(j.TSDIFAL->TabVisible());
        // An interstate CFOP: new defaults and the DIFAL tab.
        NoItem(d, "SP", "MG");
        Digita(j.DBEdit18, Variant(2102.0));
        EXPECT_EQ(N(j, "CODIGO_BASE_CREDITO"), 1);
        EXPECT_TRUE(j.TSDIFAL->TabVisible());
        // A blank CFOP is cleared silently.
        EXPECT_THROW(Digita(j.DBEdit18, Variant()), EAbort);
        EXPECT_FALSE(j.TSDIFAL->TabVisible());
        // The look-up lists only the CFOPs of another state for a partner in another state.
        j.Item("CODIGO_NATUREZA_OPERACAO").AsFloat(1102);
        modal.On(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaBase&>(p);
            if (!pesquisa.Query->Active()) pesquisa.Query->Open();
            QStringList codigos;
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                codigos << pesquisa.Query->FieldByName(QStringLiteral("Código")).AsString();
            EXPECT_EQ(codigos, QStringList{QStringLiteral("2102")});
            return mrOk;
        });
        j.b_cfop->Click();
        EXPECT_EQ(N(j, "CODIGO_NATUREZA_OPERACAO"), 2102);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, ACteInvoiceOfACarrierInAnotherStateCarriesDifal)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Nota("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("55"));
        EXPECT_FALSE(j.CteCalculaDifal());
        Nota("CODIGO_MODELO_DOCUMENTO").AsString(QStringLiteral("57"));
        demo.Executa(QStringLiteral("UPDATE NORVA_MAT.FORNECEDOR SET UF = 'SP' WHERE CODIGO_FORNECEDOR = "
                                    "(SELECT CODIGO_FORNECEDOR FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 7101)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1"));
        EXPECT_FALSE(j.CteCalculaDifal());
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET UF = 'MG' WHERE CODIGO_EMPRESA = 1"));
        EXPECT_TRUE(j.CteCalculaDifal());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(ImpostosItemJanela, TheTaxControlsAreClearedAndPaintedTogetherAndTheGuidePriceBoxesAreReadOnly)
{
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        for (const auto& [c, v] : {std::pair{"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"SITUACAO_TRIBUTARIA_IPI", "000"}, {"SITUACAO_TRIBUTARIA_PIS", "50"}})
            j.Item(c).AsString(QLatin1String(v));
        j.Item("CODIGO_NATUREZA_OPERACAO").AsFloat(2102);
        j.Item("ICMS").AsFloat(12);
        j.Item("ALIQUOTA_PERCENTUAL_PIS").AsFloat(1.65);
        j.Item("VALOR_ICMS_NFE").AsFloat(120);
        j.LimpaTributacaoItem();
        for (const char* c : {"CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS",
                              "CODIGO_NATUREZA_OPERACAO", "ICMS", "ALIQUOTA_PERCENTUAL_PIS", "DESCRICAO_SITUACAO_TRIBUTARIA"})
            EXPECT_TRUE(j.Item(c).IsNull()) << c;
        EXPECT_EQ(N(j, "VALOR_ICMS_NFE"), 120) << "a computed value is not a tax control";
        for (TWinControl* c : std::initializer_list<TWinControl*>{j.DBEdit18, j.DBEdit20, j.DBEdit38, j.DBEdit51, j.DBEdit5})
            EXPECT_FALSE(c->Enabled());
        EXPECT_FALSE(j.b_cfop->Enabled());
        EXPECT_FALSE(j.b_STributaria->Enabled());
        EXPECT_EQ(j.DBEdit20->Color(), clBtnFace);
        j.CorCamposTributacao(clWindow);
        for (TWinControl* c : std::initializer_list<TWinControl*>{j.DBEdit18, j.DBEdit20, j.DBEdit4, j.DBEdit38, j.DBEdit53, j.Edt_AliquotaEstadoOrigem})
            EXPECT_EQ(c->Color(), clWindow);
        // The category's credits the window's opening keeps.
        int icms = 9, ipi = 9;
        j.BuscaCreditoCategoria(icms, ipi);
        EXPECT_EQ(icms, 1);
        EXPECT_EQ(ipi, 1);
        // The guide-price boxes show the item's base mode and are not for typing.
        j.Item("MODALIDADE_ICMS").AsFloat(1);
        EXPECT_TRUE(j.ckbBaseICMSPauta->Checked());
        EXPECT_FALSE(j.ckbBaseICMSPauta->Enabled());
        EXPECT_FALSE(j.ckbBaseICMSSTPauta->Enabled());
        EXPECT_EQ(j.ckbBaseICMSPauta->Caption(), QStringLiteral("Base ICMS Calculada com Pauta"));
        EXPECT_EQ(j.ckbBaseICMSSTPauta->Caption(), QStringLiteral("Base ICMS ST Calculada com Pauta"));
        d.Q_Item_Entrada.Cancel();
    });
}

} // namespace
