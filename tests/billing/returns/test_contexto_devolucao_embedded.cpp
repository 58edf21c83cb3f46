// The return context on the embedded stand-in: the returned items' row values and
// totals (IPI increase, unit ICMS-ST by weight and by quantity, what an integral return
// takes off), the finance parameters and commission type the instruction screen reads,
// and taking items back out of the return.
#include "ContextoDevolucaoTeste.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

constexpr double kPedido = 99001;
constexpr double kIpi = 9901, kPeso = 9902, kUnidade = 9903;

class ContextoDevolucaoEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    TTelaDevolucaoTeste tela;

    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO NORVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, ALIQUOTA_IPI) VALUES (9901, 'IPI10', 10)",
                 "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TRIBUTA_IPI, ID_CLASSIFICACAO_FISCAL, "
                 "SEQUENCIAL_LINHA) VALUES (9901, 'EMB01', 'EMBUTIDO COM IPI', 1, 9901, 1)",
                 "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TRIBUTA_IPI, ID_CLASSIFICACAO_FISCAL) "
                 "VALUES (9902, 'COS01', 'COSTELA A PESO', 0, 9901)",
                 "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9903, 'CX01', 'CAIXA DE HAMBURGUER')",
                 "INSERT INTO NORVA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (9901, 'SOBREPRECO', 'O')",
                 "INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, ID_TIPO_COMISSAO) VALUES (9901, 'AGENTE SUL', 9901)",
                 "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                 "ABATIMENTO_TITULO) VALUES (99001, 99001, 1, 101, 9901, 5)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                 "VALOR_UNITARIO_TABELA, QUANTIDADE_DEVOLVIDA, DESCONTO) VALUES (990011, 99001, 9901, 20, 5, 4.5, 2, 4)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                 "VALUES (990012, 99001, 9902, 300, 2)",
                 "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                 "VALUES (990013, 99001, 9903, 8, 10)",
                 // The live invoice and a cancelled one whose ICMS-ST must not count.
                 "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SITUACAO) "
                 "VALUES (99001, 9901, 1, 1, 99001, 'I')",
                 "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SITUACAO) "
                 "VALUES (99002, 9902, 1, 1, 99001, 'C')",
                 "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, "
                 "TIPO_UNIDADE_MEDIDA, VALOR_ICMS_ST) VALUES (990021, 99001, 9902, 50, 5, 'P', 25)",
                 "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, "
                 "TIPO_UNIDADE_MEDIDA, VALOR_ICMS_ST) VALUES (990022, 99002, 9902, 50, 5, 'P', 1000)",
                 "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, "
                 "TIPO_UNIDADE_MEDIDA, VALOR_ICMS_ST) VALUES (990023, 99001, 9903, 80, 8, 'U', 6)",
                 "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL, CODIGO_BONIFICACAO) "
                 "VALUES (1, 4, 2, 7)"})
            demo.Executa(QString::fromUtf8(sql));
    }
    // The three items of the return: with IPI, sold by weight, sold by quantity.
    void Prepara(int integral, int tipo = tdDevolucao)
    {
        tela.Prepara(kPedido, tipo, integral, {{kIpi, 10, 5, 20}, {kPeso, 100, 2, 0, "P"}, {kUnidade, 4, 10, 0}});
    }
    double Coluna(double produto, const char* coluna)
    {
        TQuery& i = tela.contexto.ItensDevolvidos;
        if (!i.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), Variant(produto))) {
            ADD_FAILURE() << "no row of product " << produto;
            return -1;
        }
        return NumeroCampo(i, QString::fromLatin1(coluna));
    }
};

} // namespace

TEST_F(ContextoDevolucaoEmbutido, EveryStatementOfTheContextPreparesOnTheStandIn)
{
    TContextoDevolucao& c = tela.contexto;
    QStringList problemas;
    auto confere = [&](const QString& nome, const QString& sql) {
        for (const QString& e : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + e;
    };
    for (TQuery* q : {&c.ItensDevolvidos, &c.ParametrosFinanceiros, &c.TipoComissao, &c.TitulosLiquidacao})
        confere(q->Name(), q->SQL.Text());
    confere(QStringLiteral("TitulosPedido"), TContextoDevolucao::TitulosPedido());
    for (TUpdateKind k : {ukInsert, ukModify, ukDelete}) confere(QStringLiteral("UpdItensDevolvidos"), c.UpdItensDevolvidos.SQL(k).Text());
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// The row values: the IPI increases the discount and the total of a taxed product; the
// unit ICMS-ST is divided by weight where the invoice sold by weight and by quantity
// otherwise, the cancelled invoice left out; an integral return takes off what the order
// already returned, except for a bonus return.
TEST_F(ContextoDevolucaoEmbutido, RowValuesFollowTheRefundOptionAndTheTaxes)
{
    struct Caso {
        const char* nome;
        int integral;
        int tipo;
        const char* tipoItens;
        double quantidadeIpi, descontoIpi, totalIpi, descontoItemIpi;
    } casos[] = {
        {"partial", 0, tdDevolucao, "", 10, 22, 55, 24},
        {"integral", 1, tdDevolucao, "", 8, 17.6, 44, 20},
        {"integral bonus", 1, tdBonificacao, "B", 10, 22, 55, 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela.contexto.TipoItens = QString::fromLatin1(c.tipoItens);
        Prepara(c.integral, c.tipo);
        EXPECT_EQ(tela.contexto.ItensDevolvidos.RecordCount(), 3);
        EXPECT_DOUBLE_EQ(Coluna(kIpi, "QUANTIDADE"), c.quantidadeIpi);
        EXPECT_DOUBLE_EQ(Coluna(kIpi, "DESCONTO"), c.descontoIpi);
        EXPECT_DOUBLE_EQ(Coluna(kIpi, "VALOR_TOTAL"), c.totalIpi);
        EXPECT_DOUBLE_EQ(Coluna(kIpi, "VALOR_DESCONTO_ITEM"), c.descontoItemIpi);
        EXPECT_DOUBLE_EQ(Coluna(kIpi, "VALOR_ICMS_ST"), 0);
        EXPECT_DOUBLE_EQ(Coluna(kPeso, "VALOR_TOTAL"), 200) << "no IPI without TRIBUTA_IPI";
        EXPECT_DOUBLE_EQ(Coluna(kPeso, "VALOR_ICMS_ST"), 50) << "25 over 50 kg, times 100 kg";
        EXPECT_DOUBLE_EQ(Coluna(kUnidade, "VALOR_ICMS_ST"), 3) << "6 over 8 units, times 4";
        EXPECT_DOUBLE_EQ(Coluna(kIpi, "VALOR_UNITARIO_TABELA"), 4.5);
    }
}

// The totals, as the instruction screen reads them through the context's interface.
TEST_F(ContextoDevolucaoEmbutido, TotalsReachTheInstructionScreenThroughTheInterface)
{
    Prepara(0);
    const IDadosDevolucao& dados = tela.contexto;
    EXPECT_DOUBLE_EQ(dados.TOTAL_GERAL(), 348);        // 55 + 200 + 50 + 40 + 3
    EXPECT_DOUBLE_EQ(dados.TOTAL_DESCONTO(), 343);     // less the order's deduction of 5
    EXPECT_DOUBLE_EQ(dados.TOTAL_DESCONTO_2(), 22);
    EXPECT_DOUBLE_EQ(dados.TOTAL_VALOR_ICMS_ST(), 53);
    EXPECT_DOUBLE_EQ(dados.DESCONTO_SOBREPRECO(), 290);
    EXPECT_DOUBLE_EQ(Coluna(kPeso, "TOTAL_GERAL_2"), 295);
    EXPECT_DOUBLE_EQ(Coluna(kPeso, "QUANTIDADE_TOTAL"), 114);
    EXPECT_EQ(dados.CODIGO_INSTRUCAO_INTEGRAL().ToDouble(), 2.0);
    EXPECT_EQ(NumeroCampo(tela.contexto.ParametrosFinanceiros, QStringLiteral("CODIGO_BONIFICACAO")), 7.0);
    EXPECT_EQ(dados.OpcaoRestituicao(), orParcial);
    EXPECT_EQ(dados.SequencialPedido(), kPedido);
    EXPECT_EQ(dados.COMPOSICAO(), QString()) << "no commission type read yet";
    tela.contexto.AbreTipoComissao(kIpi);
    EXPECT_EQ(dados.COMPOSICAO(), QStringLiteral("O"));
    EXPECT_DOUBLE_EQ(NumeroCampo(tela.contexto.TipoComissao, QStringLiteral("DESCONTO")), 0.5) << "5 less the table's 4.5, no premium";
}

// Taking items back out runs the screen's undo with each current row and removes the
// row from the work table, until the return is empty.
TEST_F(ContextoDevolucaoEmbutido, RemovingItemsEmptiesTheReturn)
{
    Prepara(0);
    TContextoDevolucao& c = tela.contexto;
    int voltas = 0;
    while (!c.ItensDevolvidos.IsEmpty() && voltas++ < 10) {
        c.ItensDevolvidos.First();
        c.RemoveItemDevolvido();
    }
    EXPECT_EQ(tela.removidos, (QStringList{"9901", "9902", "9903"}));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.TEMP_ITEM_PEDIDO")), QStringList{"0"});
    EXPECT_DOUBLE_EQ(c.TOTAL_GERAL(), 0) << "an empty return has no totals";
    c.RemoveItemDevolvido();  // nothing left: nothing happens
    EXPECT_EQ(tela.removidos.size(), 3);
}
