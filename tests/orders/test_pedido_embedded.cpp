// The main road on the embedded demo database: the billing screen's narrowing of the
// browser to one demo order, its change saved through the record editor with every check
// passing, and a new order saved after it.
#include "orders/U_DigitacaoPedido.h"
#include "framework/bases/C_DetailGrid5.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/orders/PedidoDemoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include "platform/ui/Editors.h"
#include <gtest/gtest.h>


class PedidoEmbutido : public DemoEmbutidoTest {
protected:
};

TEST_F(PedidoEmbutido, TheDemoOrderIsChangedAndANewOneSavedThroughTheRecordEditor)
{
    TF_DigitacaoPedido f(nullptr);
    f.origem = QStringLiteral("CA");
    f.CodigoEmpresa = 1;
    TQuery& t = *f.MainTable;
    // As the billing screen narrows it to one order.
    t.Close();
    SubstituiTextoSQL(t, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
    SubstituiTextoSQL(t, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "CONSULTA"}) t.ParamByName(QString::fromLatin1(p)).AsInteger(0);
    for (const char* p : {"REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"}) t.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("0"));
    t.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(1);
    t.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(2001);
    const TDateTime ontem(demo.Hoje().value - 1);
    t.ParamByName(QStringLiteral("DATA")).AsDateTime(ontem);
    t.ParamByName(QStringLiteral("DATA_FINAL")).AsDateTime(ontem);
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("SITUACAO_PED")).AsString(), QStringLiteral("Incompleto"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).AsInteger(), 401);

    TF_DetailGrid5 editor(nullptr);
    editor.MainTable = &t;
    t.Edit();
    t.FieldByName(QStringLiteral("PEDIDO_CLIENTE")).AsString(QStringLiteral("OC-77812"));
    t.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsInteger(1);
    editor.Grava();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT PEDIDO_CLIENTE || '/' || TIPO_FRETE || '/' || SEQUENCIAL_TABELA_PRECO FROM NORVA_VEN.PEDIDO "
                                          "WHERE SEQUENCIAL_PEDIDO = 2001")),
              QStringList{QStringLiteral("OC-77812/F/1")});

    // A new order of the same customer.
    t.Insert();
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(), 9001);
    const std::pair<const char*, Variant> valores[] = {
        {"CODIGO_CLIENTE", 101.0}, {"CODIGO_ENTIDADE_CLIENTE", 101.0}, {"CODIGO_REPRESENTANTE", 20.0},
        {"CODIGO_ENTIDADE_REPRESENTANTE", 401.0}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1.0}, {"ID_ESPECIE_COBRANCA", 1.0},
        {"NUMERO_TABELA", "T1"}, {"CODIGO_CONDICAO_PAGAMENTO", "30"}};
    for (const auto& [campo, valor] : valores) t.FieldByName(QString::fromLatin1(campo)).Value(valor);
    editor.Grava();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT NUMERO_PEDIDO || '/' || SITUACAO || '/' || SEQUENCIAL_REGIAO_VENDA || '/' || "
                                          "SEQUENCIAL_CONDICAO_PAGAMENTO || '/' || USUARIO_DIGITACAO FROM NORVA_VEN.PEDIDO "
                                          "WHERE SEQUENCIAL_PEDIDO = 9001")),
              QStringList{QStringLiteral("9001/A/1/1/NORVA")});
}

TEST_F(PedidoEmbutido, TheAgreementsOrderPutsOwnRowsFirstAndNullsBeforeValues)
{
    struct Caso {
        const char* linhas;   // agreements of the demo: company, customer, network flag, financial discount
        double desconto;
    };
    // The customer 101's head office is 102 (its CNPJ is 101's head-office CNPJ).
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC_MATRIZ = (SELECT CGC FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 102) "
                                "WHERE CODIGO_CLIENTE = 101"));
    const Caso casos[] = {
        {"(1, 101, 0, 2.0), (NULL, 102, 1, 7.0)", 2.0},        // own before network
        {"(NULL, 102, 1, 7.0)", 7.0},                              // only the head office's
        {"(1, 101, 0, 2.0), (NULL, 101, 0, 3.0)", 3.0},        // a null company first
        {"(1, 102, 0, 9.0)", -1},                                  // another's own agreement: none
    };
    TF_DigitacaoPedido f(nullptr);
    AbrePedidoDemo(f, TDateTime(demo.Hoje().value - 1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.CONDICAO_DESCONTO"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONDICAO_DESCONTO (CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                    "INCLUIR_REDE, DESCONTO_FINANCEIRO) VALUES ") + QString::fromLatin1(c.linhas));
        f.MainTable->Edit();
        f.MainTable->FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsInteger(0);   // a change of the agreement's keys
        f.DefineAcordoComercial();
        TField& valor = f.MainTable->FieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR"));
        if (c.desconto < 0) EXPECT_TRUE(valor.IsNull());
        else EXPECT_DOUBLE_EQ(valor.AsFloat(), c.desconto);
        f.MainTable->Cancel();
    }
}

// An order without agent, collection kind or payment condition matches no agreement, not
// even one open to any of them: its agreement discount is cleared.
TEST_F(PedidoEmbutido, AnOrderWithoutAgentKindOrConditionTakesNoAgreement)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.CONDICAO_DESCONTO"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONDICAO_DESCONTO (CODIGO_EMPRESA, CODIGO_CLIENTE, INCLUIR_REDE, DESCONTO_FINANCEIRO) "
                                "VALUES (1, 101, 0, 2.0)"));
    TF_DigitacaoPedido f(nullptr);
    AbrePedidoDemo(f, TDateTime(demo.Hoje().value - 1));
    for (const char* vazio : {"", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO"}) {
        SCOPED_TRACE(vazio);
        f.MainTable->Edit();
        f.MainTable->FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsInteger(0);   // a change of the agreement's keys
        if (*vazio) f.MainTable->FieldByName(QString::fromLatin1(vazio)).Clear();
        f.DefineAcordoComercial();
        TField& valor = f.MainTable->FieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR"));
        if (*vazio) EXPECT_TRUE(valor.IsNull());
        else EXPECT_DOUBLE_EQ(valor.AsFloat(), 2.0);
        f.MainTable->Cancel();
    }
}

TEST_F(PedidoEmbutido, TheLatestBlockRowOfTheCustomerDecides)
{
    const QString d = QString::number(demo.Hoje().value - 1, 'f', 0);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                "VALUES (1, %1 - 5, 'B', 101), (3, %1, 'L', 101), (2, %1, 'B', 101)").arg(d));
    TF_DigitacaoPedido f(nullptr);
    AbrePedidoDemo(f, TDateTime(demo.Hoje().value - 1));
    f.MainTable->Edit();
    f.ValidaClienteBloqueado();   // same latest date: the higher id (3, released) decides
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                "VALUES (4, %1, 'B', 101)").arg(d));
    dialogs.Expect(QString::fromUtf8("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    EXPECT_THROW(f.ValidaClienteBloqueado(), EAbort);
}

TEST_F(PedidoEmbutido, TheShownBrowserListsYesterdaysDemoOrdersWithTheirNamesAndSituations)
{
    TF_DigitacaoPedido f(nullptr);
    f.CodigoEmpresa = 1;
    f.Show();
    f.ComboPeriodo->SelectItem(1);   // "Ontem"
    f.B_LocalizaClick(nullptr);
    TQuery& t = *f.MainTable;
    QStringList linhas;
    for (t.First(); !t.Eof(); t.Next())
        linhas << t.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString() + QLatin1Char('/') +
                      t.FieldByName(QStringLiteral("NOME_CLIENTE")).AsString() + QLatin1Char('/') +
                      t.FieldByName(QStringLiteral("SITUACAO_PED")).AsString() + QLatin1Char('/') +
                      t.FieldByName(QStringLiteral("REGIAO_VENDA")).AsString();
    // Newest first; the company names its customers by company name; not closed: incomplete.
    EXPECT_EQ(linhas.join(QLatin1Char('|')).toStdString(),
              "48216/ACOUGUE PRIMOR EIRELI/Incompleto/RIBEIRAO PRETO|48215/SUPERMERCADO BOA COMPRA LTDA/Incompleto/RIBEIRAO PRETO");
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("TOTAL_PEDIDO")).AsFloat(), 2);
    EXPECT_TRUE(f.Q_ItemPedido->Active());

    // A user who is no employee sees no order.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE USERNAME = 'NORVA'"));
    f.B_LocalizaClick(nullptr);
    EXPECT_TRUE(t.IsEmpty());
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET USERNAME = 'NORVA' WHERE USERNAME = 'OUTRO'"));
    // Only the typist's own orders, and his region is not his: none of the demo's.
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET VISUALIZA_PEDIDOS_USUARIO = 1 WHERE USERNAME = 'NORVA'"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET USUARIO_DIGITACAO = 'DEMO' WHERE SEQUENCIAL_PEDIDO = 2002"));
    f.B_LocalizaClick(nullptr);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString(), QStringLiteral("48215"));
    // An order of a sales team shows to a member of the team whatever his other rights.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (4, '4', 'SUL')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) VALUES (4, 'NORVA', 1)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_EQUIPE_VENDA = 4 WHERE SEQUENCIAL_PEDIDO = 2002"));
    f.B_LocalizaClick(nullptr);
    EXPECT_EQ(t.RecordCount(), 2);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).AsString(), QStringLiteral("SUL"));
    EXPECT_TRUE(SalvaTela(f.Widget()->grab().toImage(), QStringLiteral("digitacao_pedido.png")));
}
