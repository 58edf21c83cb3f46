// The entry-tax rules of a purchase item on the embedded demo database: under automatic entry
// taxes the product exit takes the item's ICMS, IPI and PIS/COFINS from the rules, runs the tax
// exits as typing would and locks what a rule filled; one message names every missing rule and
// leaves the rule fields empty and locked; a failed look-up is told as such.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/items/U_MsgRegraNaoLocalizada.h"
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

class RegrasItemJanela : public NotaDigitadaSemItens {
protected:
    void SetUp() override
    {
        NotaDigitadaSemItens::SetUp();
        // Invoice 7101 of supplier 501 (entity 501; company 1, category 71, entered two days
        // ago) with item 99811 of material 99801 (classification 88); automatic entry taxes
        // from ten days ago; the codes the rules name. The demo's own rules of the category
        // make way for each test's.
        for (const char* s : {
                 "DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS", "DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_IPI",
                 "DELETE FROM NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS",
                 "INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL) VALUES (88)",
                 "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, CODIGO_UNIDADE_MEDIDA, TIPO_MATERIAL, CODIGO_ALMOXARIFADO, SITUACAO, ID_CLASSIFICACAO_FISCAL) "
                 "VALUES (99801, 'PARAFUSO', 'PARAFUSO', 'KG', 'M', 1, 'D', 88)",
                 "UPDATE NORVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 1, CREDITA_ICMS = 1, CREDITA_IPI = 1, DEVOLUCAO = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 71",
                 "INSERT INTO NORVA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (99801, 1, '1')",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('000', 'TRIBUTADA', 1, 0, 0, 0)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'ENTRADA TRIBUTADA', 'E', 1)",
                 "INSERT INTO NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO) "
                 "VALUES ('50', 'CREDITO', 'E', 1, 1)",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (1, 'BENS PARA REVENDA')",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES (101, 'MERCADO INTERNO')",
                 "INSERT INTO NORVA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, 1)",
                 "INSERT INTO NORVA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, 101)",
                 "UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = SYSDATE - 10",
                 "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
                 "QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA) "
                 "VALUES (99811, 7101, 99801, 1, 10, 10, 100, 1000, 1000, 'KG')"})
            demo.Executa(QString::fromUtf8(s));
        ListaTodasEPosiciona(7101.0);
    }
    // The three rules of category 71 for any state, nature, framing and partner.
    void RegraICMS(const QString& valores = QStringLiteral("1102, '000', 12, 0, 0, '1', '0', NULL"))
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, "
                                    "UF_DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO, "
                                    "ALIQUOTA_DIFERENCIAL, CREDITA_ICMS, CREDITA_ICMS_ST, FORMATO_ICMS_ST_RETIDO) VALUES (9001, 71, 'SP', 'SP', %1)")
                         .arg(valores));
    }
    void RegraIPI(int entidade = 0, double aliquota = 10, int id = 9002)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE, "
                                    "ID_CLASSIFICACAO_FISCAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_IPI) VALUES (%1, 71, %2, %3, '00', %4, 1)")
                         .arg(id)
                         .arg(entidade == 0 ? QStringLiteral("NULL") : QString::number(entidade))
                         .arg(entidade == 0 ? QStringLiteral("NULL") : QStringLiteral("88"))
                         .arg(aliquota));
    }
    void RegraPISCOFINS(double cofins = 7.6)
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA, "
                                    "CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS, CREDITA_PIS, "
                                    "CREDITA_COFINS) VALUES (9003, 71, '01', '101', '50', 1.65, %1, 0, 0)").arg(cofins));
    }
    // The item window on item 99811 in edit, as its opening leaves it: the invoice's states,
    // the category read, every tax control locked by the automatic entry taxes.
    TF_Nota_Entrada_Detalhe_Item_Novo& NoItem(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = JanelaNoItem(d, 99811);
        LeCategoria(j, 71);
        j.Q_FormatoICMSSTRetido.Close();
        j.Q_FormatoICMSSTRetido.Open();
        j.executaVerificaSituacao = true;
        EstadosDaNota("SP", "SP");
        j.VerificaImpostoEntradaAutomatico();
        return j;
    }
    // The product typed again into its edit: the product exit runs as on leaving the edit.
    static void DigitaProduto(TF_Nota_Entrada_Detalhe_Item_Novo& j)
    {
        j.Item("CODIGO_MATERIAL").Clear();
        Digita(j.DBEdit1, Variant(99801.0));
    }
    // What the missing-rule message showed.
    struct Mensagem {
        bool mostrada = false, icms = false, ipi = false, piscofins = false;
        QString natureza, enquadramento, enquadramentoPis, produto, fornecedor;
    };
    void EsperaMensagem(Mensagem& m, const QString& png = QString())
    {
        modal.On(QStringLiteral("TF_MsgRegraNaoLocalizada"), [&m, png](TForm& tela) {
            auto& w = static_cast<TF_MsgRegraNaoLocalizada&>(tela);
            m.mostrada = true;
            m.icms = w.gbICMS->Visible();
            m.ipi = w.gbIPI->Visible();
            m.piscofins = w.gbPISCOFINS->Visible();
            m.natureza = w.DBEdit6->Text();
            m.enquadramento = w.DBEdit7->Text();
            m.enquadramentoPis = w.DBEdit15->Text();
            m.produto = w.edtProduto->Text() + QLatin1Char(' ') + w.edtNomeProduto->Text();
            m.fornecedor = w.edtFornecedorIPI->Text();
            // Every group shown fits between the top panel and the buttons.
            EXPECT_LE(w.pnBotoes->Top() + w.pnBotoes->Height(), w.Height());
            for (TGroupBox* g : {w.gbICMS, w.gbIPI, w.gbPISCOFINS})
                if (g->Visible()) EXPECT_LE(g->Top() + g->Height(), w.pnBotoes->Top());
            if (!png.isEmpty()) EXPECT_TRUE(SalvaTela(tela.Widget()->grab().toImage(), png));
            w.cxButton1->Click();
            return tela.ModalResult();
        });
    }
};

TEST_F(RegrasItemJanela, ANewItemTakesItsTaxesFromTheRulesAsIfTypedAndTheirFieldsAreLocked)
{
    RegraICMS();
    RegraIPI();
    RegraPISCOFINS();
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        modal.On(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm& tela) {
            auto& j = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
            // The window opened under automatic taxes: every tax control locked.
            EXPECT_TRUE(j.vImpostoEntradaAutomatico);
            EXPECT_TRUE(j.btnVisualizaRegrasImpostos->Visible());
            EXPECT_FALSE(j.DBEdit16->Enabled());
            Digita(j.DBEdit1, Variant(99801.0));
            EXPECT_EQ(N(j, "ID_PARAMETRO_IMP_ENT_ICMS"), 9001);
            EXPECT_EQ(N(j, "ID_PARAMETRO_IMP_ENT_IPI"), 9002);
            EXPECT_EQ(N(j, "ID_PARAMETRO_IMP_ENT_PISCOFINS"), 9003);
            // ICMS: the CFOP, the CST and the rate written, their exits run (the descriptions
            // and the CFOP's credit defaults), their edits locked; the reduction the rule
            // does not give is open.
            EXPECT_EQ(N(j, "CODIGO_NATUREZA_OPERACAO"), 1102);
            EXPECT_EQ(T(j, "CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("000"));
            EXPECT_EQ(T(j, "DESCRICAO_SITUACAO_TRIBUTARIA"), QStringLiteral("TRIBUTADA"));
            EXPECT_EQ(N(j, "ICMS"), 12);
            EXPECT_FALSE(j.DBEdit18->Enabled());
            EXPECT_FALSE(j.b_cfop->Enabled());
            EXPECT_FALSE(j.DBEdit20->Enabled());
            EXPECT_FALSE(j.b_STributaria->Enabled());
            EXPECT_FALSE(j.DBEdit4->Enabled());
            // What the rule does not give stays locked as well: each tax exit that handed a
            // value back to the computation locked the tax controls again.
            EXPECT_FALSE(j.DBEdit16->Enabled());
            EXPECT_FALSE(j.DBEdit45->Enabled());
            // "1" credits the ICMS and locks its box; "0" stores 0 and leaves the box alone.
            EXPECT_EQ(N(j, "CREDITA_ICMS"), 1);
            EXPECT_FALSE(j.cbIcms->Enabled());
            EXPECT_EQ(N(j, "CREDITA_ICMS_ST"), 0);
            // IPI and PIS/COFINS, with their exits run: the PIS CST also is the COFINS one.
            EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("00"));
            EXPECT_EQ(N(j, "IPI"), 10);
            EXPECT_FALSE(j.DBEdit38->Enabled());
            EXPECT_FALSE(j.SpeedButton11->Enabled());
            EXPECT_FALSE(j.DBEdit5->Enabled());
            EXPECT_EQ(N(j, "CREDITA_IPI"), 1);
            EXPECT_EQ(N(j, "CODIGO_BASE_CREDITO"), 1);
            EXPECT_EQ(N(j, "CODIGO_TIPO_CREDITO"), 101);
            EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_PIS"), QStringLiteral("50"));
            EXPECT_EQ(T(j, "SITUACAO_TRIBUTARIA_COFINS"), QStringLiteral("50"));
            EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_PIS"), 1.65);
            EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_COFINS"), 7.6);
            for (TControl* c : std::initializer_list<TControl*>{j.DBEdit49, j.b_base_credito, j.DBEdit50, j.b_tipo_credito, j.DBEdit51,
                                                                j.b_sit_pis_cofins, j.DBEdit53, j.DBEdit54})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            // No credit from the PIS/COFINS rule: the boxes keep what they had.
            EXPECT_EQ(N(j, "CREDITA_PIS"), 0);
            dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
            return mrCancel;
        });
        d.b_add_item->Click();
    });
}

TEST_F(RegrasItemJanela, OneMessageNamesEveryMissingRuleAndTheRuleFieldsAreLeftEmptyAndLocked)
{
    Mensagem m;
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        Nota("NATUREZA_ESTABELECIMENTO").AsFloat(3);
        Nota("ENQUADRAMENTO").AsFloat(2);
        j.Item("CODIGO_NATUREZA_OPERACAO").AsFloat(1102);
        j.Item("ICMS").AsFloat(18);
        j.ValorUnitarioAntigo = -1;
        EsperaMensagem(m, QStringLiteral("nota_entrada_item_regra_nao_localizada.png"));
        DigitaProduto(j);
        EXPECT_TRUE(m.mostrada);
        EXPECT_TRUE(m.icms && m.ipi && m.piscofins);
        EXPECT_EQ(m.natureza, QStringLiteral("Operador Logístico"));
        EXPECT_EQ(m.enquadramento, QStringLiteral("Simples Nacional"));
        EXPECT_EQ(m.enquadramentoPis, QStringLiteral("Simples Nacional"));
        EXPECT_EQ(m.produto, QStringLiteral("99801 PARAFUSO"));
        EXPECT_EQ(m.fornecedor, QStringLiteral("501"));
        EXPECT_FALSE(F_MsgRegraNaoLocalizada) << "the message is freed";
        // The item keeps its product; the rule fields are cleared and locked; the exit ended
        // before its closing steps.
        EXPECT_EQ(N(j, "CODIGO_MATERIAL"), 99801);
        EXPECT_TRUE(j.Item("CODIGO_NATUREZA_OPERACAO").IsNull());
        EXPECT_TRUE(j.Item("ICMS").IsNull());
        EXPECT_FALSE(j.DBEdit18->Enabled());
        EXPECT_FALSE(j.DBEdit4->Enabled());
        EXPECT_EQ(j.ValorUnitarioAntigo, -1);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(RegrasItemJanela, OnlyTheMissingIpiRuleIsToldAndWhatTheIcmsRuleWroteIsClearedAgain)
{
    RegraICMS();
    RegraPISCOFINS();
    Mensagem m;
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        EsperaMensagem(m);
        DigitaProduto(j);
        EXPECT_TRUE(m.mostrada);
        EXPECT_FALSE(m.icms);
        EXPECT_TRUE(m.ipi);
        EXPECT_FALSE(m.piscofins);
        for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "ICMS", "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS"})
            EXPECT_TRUE(j.Item(c).IsNull()) << c;
        for (TControl* c : std::initializer_list<TControl*>{j.DBEdit18, j.b_cfop, j.DBEdit20, j.DBEdit4, j.DBEdit51})
            EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(RegrasItemJanela, ARateTheRuleDoesNotGiveIsLeftOpenAfterTheLastRule)
{
    RegraICMS();
    RegraIPI();
    RegraPISCOFINS(0);
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        EXPECT_FALSE(j.DBEdit54->Enabled()) << "locked by the automatic taxes";
        DigitaProduto(j);
        // The PIS rate came from the rule and is locked; the COFINS rate it does not give is
        // opened for typing.
        EXPECT_DOUBLE_EQ(N(j, "ALIQUOTA_PERCENTUAL_PIS"), 1.65);
        EXPECT_FALSE(j.DBEdit53->Enabled());
        EXPECT_TRUE(j.DBEdit54->Enabled());
        EXPECT_EQ(j.DBEdit54->Color(), clWindow);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(RegrasItemJanela, ACustomersInvoiceTakesTheIpiRuleOfTheCustomersEntity)
{
    RegraICMS();
    RegraPISCOFINS();
    RegraIPI(101, 5, 9004); // customer 101's entity
    RegraIPI(501, 10, 9002); // supplier 501's entity
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        DigitaProduto(j);
        EXPECT_EQ(N(j, "ID_PARAMETRO_IMP_ENT_IPI"), 9002) << "a supplier's invoice";
        Nota("CODIGO_FORNECEDOR").AsFloat(0);
        Nota("CODIGO_CLIENTE").AsFloat(101);
        DigitaProduto(j);
        EXPECT_EQ(N(j, "ID_PARAMETRO_IMP_ENT_IPI"), 9004);
        EXPECT_EQ(N(j, "IPI"), 5);
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(RegrasItemJanela, AFailedLookUpIsToldAsAMissingRuleAndARefusedRuleValueClearsTheRuleFields)
{
    RegraICMS();
    RegraPISCOFINS();
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        // The IPI rules cannot be read: that comes back as no IPI rule, told in the one message
        // with the missing ones, after the PIS/COFINS look-up has run too.
        demo.Executa(QStringLiteral("DROP TABLE \"NORVA_FIS.PARAMETRO_IMP_ENT_IPI\""));
        Mensagem m;
        EsperaMensagem(m);
        DigitaProduto(j);
        EXPECT_TRUE(m.mostrada);
        EXPECT_TRUE(m.ipi);
        EXPECT_FALSE(m.icms);
        EXPECT_FALSE(m.piscofins) << "the PIS/COFINS rule was found";
        EXPECT_TRUE(j.Item("CODIGO_NATUREZA_OPERACAO").IsNull());
        EXPECT_TRUE(j.Item("CODIGO_SITUACAO_TRIBUTARIA").IsNull());
        EXPECT_FALSE(j.DBEdit18->Enabled());
        d.Q_Item_Entrada.Cancel();
        // The ICMS rule's CFOP refused by the CFOP's exit (a partner in another state): the
        // exit's own message, then the rule fields cleared.
        TF_Nota_Entrada_Detalhe_Item_Novo& k = NoItem(d);
        Nota("UF_CLIENTE_FORNECEDOR").AsString(QStringLiteral("MG"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIS.PARAMETRO_IMP_ENT_ICMS SET UF_ORIGEM = 'MG'"));
        dialogs.Expect(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"));
        EXPECT_THROW(DigitaProduto(k), EAbort);
        EXPECT_TRUE(k.Item("CODIGO_NATUREZA_OPERACAO").IsNull());
        EXPECT_FALSE(k.DBEdit18->Enabled());
        d.Q_Item_Entrada.Cancel();
    });
}

TEST_F(RegrasItemJanela, WithoutAutomaticTaxesTheProductExitFillsNoTaxAndTellsNothing)
{
    demo.Executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL"));
    RegraICMS();
    NaNota([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Detalhe_Item_Novo& j = NoItem(d);
        j.Item("ICMS").AsFloat(18);
        DigitaProduto(j);
        EXPECT_FALSE(j.vImpostoEntradaAutomatico);
        EXPECT_TRUE(j.Item("ID_PARAMETRO_IMP_ENT_ICMS").IsNull());
        EXPECT_EQ(N(j, "ICMS"), 18);
        EXPECT_FALSE(j.btnVisualizaRegrasImpostos->Visible());
        d.Q_Item_Entrada.Cancel();
    });
}

} // namespace
