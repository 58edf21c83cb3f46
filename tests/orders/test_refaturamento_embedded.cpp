// Re-billing of returned orders on the embedded demo database: the occurrence's load list
// made once and reused while open, its plates and transport data, the link recorded, the
// wrapped errors, the undo that deletes only an order the re-billing created, and the
// occurrence's re-billing state; the order detail's bulletin products with what is still to
// re-bill of them.
#include "orders/RefaturamentoOcorrencia.h"
#include "orders/RefaturamentoPedido.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/orders/PedidoDemoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {

class OcorrenciaDeTeste : public IOcorrenciaRefaturamento {
public:
    OcorrenciaDeTeste()
    {
        ocorrencia_.SQL.Text(QStringLiteral("SELECT B.*, CAST(NULL AS VARCHAR2(3)) DESC_RAFATURAMENTO FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B "
                                            "WHERE B.ID_BOLETIM_OCORRENCIA_DEV = 70"));
        ocorrencia_.CachedUpdates(true);
        transporte_.SQL.Text(QStringLiteral("SELECT 'SP' UF_PLACA, NULL CODIGO_VEICULO, :PLACA PLACA_VEICULO, 'XYZ 9876' PLACA_CARRETA, "
                                            "'AB12' PLACA_CARRETA2, NULL NUMERO_LACRE, 15 SEQUENCIAL_TRANSPORTADORA FROM DUAL"));
        pedido_.SQL.Text(QStringLiteral("SELECT * FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
    }
    void Abre(const QString& placa, double pedido)
    {
        for (TQuery* q : {&ocorrencia_, &transporte_, &pedido_}) q->Close();
        transporte_.ParamByName(QStringLiteral("PLACA")).Value(Variant(placa));
        pedido_.ParamByName(QStringLiteral("P")).Value(Variant(pedido));
        for (TQuery* q : {&ocorrencia_, &transporte_, &pedido_}) q->Open();
    }
    TDataSet& Ocorrencia() override { return ocorrencia_; }
    TDataSet& Transporte() override { return transporte_; }
    TDataSet& Pedido() override { return pedido_; }
    bool ControleVisivel() const override { return visivel; }
    bool PedidoCriadoNoRefaturamento() const override { return criado; }
    TQuery& Registro() { return ocorrencia_; }

    bool visivel = false, criado = true;

private:
    TQuery ocorrencia_{QStringLiteral("Data_Base")}, transporte_{QStringLiteral("Data_Base")}, pedido_{QStringLiteral("Data_Base")};
};

class RefaturamentoEmbutido : public ::testing::Test {
protected:
    DemoEmbutido demo;
    OcorrenciaDeTeste ocorrencia;

    void SetUp() override
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, REFATURAMENTO, PENDENTE_REFATURAMENTO) "
                                    "VALUES (70, 1, 1)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    }
    QString Um(const QString& sql)
    {
        const QStringList v = demo.Valores(sql);
        return v.isEmpty() ? QString() : v.front();
    }
};

TEST(PlacaRefaturamento, SevenCharactersTakeABlankAfterTheThird)
{
    EXPECT_EQ(PlacaRefaturamento(QStringLiteral("ABC1234")), QStringLiteral("ABC 1234"));
    EXPECT_EQ(PlacaRefaturamento(QStringLiteral(" ABC1D23 ")), QStringLiteral("ABC 1D23"));
    EXPECT_EQ(PlacaRefaturamento(QStringLiteral("ABC 1234")), QStringLiteral("ABC 1234"));
    EXPECT_EQ(PlacaRefaturamento(QStringLiteral("AB12")), QStringLiteral("AB12"));
}

TEST_F(RefaturamentoEmbutido, TheFirstOrderMakesTheLoadListAndTheNextJoinsIt)
{
    EXPECT_EQ(BuscaRomaneioRefaturamento(nullptr, 70), 0);
    ocorrencia.Abre(QStringLiteral("ABC1234"), 2001);
    GeraRomaneioRefaturamento(ocorrencia, 70, 2001);
    const QString romaneio = Um(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = 2001"));
    ASSERT_FALSE(romaneio.isEmpty());
    EXPECT_EQ(Um(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || PLACA_VEICULO || '|' || PLACA_CARRETA || '|' || PLACA_CARRETA2 || '|' || UF_PLACA "
                                "|| '|' || NVL(CODIGO_VEICULO, -1) || '|' || NVL(NUMERO_LACRE, '-') || '|' || SEQUENCIAL_TRANSPORTADORA || '|' || LIBERADO "
                                "|| '|' || EXPEDIDO || '|' || USUARIO_VISTO || '|' || SEQUENCIAL_REGIAO_VENDA FROM NORVA_VEN.ROMANEIO "
                                "WHERE SEQUENCIAL_ROMANEIO = ") +
                 romaneio),
              QStringLiteral("1|ABC 1234|XYZ 9876|AB12|SP|-1|-|15|1|1|NORVA|1"));
    EXPECT_EQ(Um(QStringLiteral("SELECT TO_CHAR(DATA, 'HH24:MI') FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ") + romaneio),
              QStringLiteral("10:30"));
    EXPECT_EQ(Um(QStringLiteral("SELECT FECHADO || '|' || ORDEM_CARREGAMENTO || '|' || SEQUENCIAL_ROMANEIO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")),
              QStringLiteral("1|0|") + romaneio);
    EXPECT_EQ(BuscaRomaneioRefaturamento(nullptr, 70), romaneio.toDouble());
    // The second order joins it; once an order on it is billed ('F') a new one is made.
    ocorrencia.Abre(QStringLiteral("ABC1234"), 2002);
    GeraRomaneioRefaturamento(ocorrencia, 70, 2002);
    EXPECT_EQ(Um(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002")), romaneio);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("2"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2002"));
    EXPECT_EQ(BuscaRomaneioRefaturamento(nullptr, 70), 0);
}

TEST_F(RefaturamentoEmbutido, AFailureIsRaisedWithItsStepsMessage)
{
    ocorrencia.Abre(QStringLiteral("ABC1234"), 2001);
    demo.Executa(QStringLiteral("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_VEN.SQ_ROMANEIO'"));
    try {
        GeraRomaneioRefaturamento(ocorrencia, 70, 2001);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Problemas ao Gerar o Romaneio! \r"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("0"));
    demo.Executa(QStringLiteral("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO'"));
    try {
        GravaPedidoRefaturado(nullptr, 70, 2001, 1000);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! \r")))
            << e.Message().toStdString();
    }
}

TEST_F(RefaturamentoEmbutido, TheUndoDeletesOnlyAnOrderTheReBillingCreated)
{
    ocorrencia.Abre(QStringLiteral("ABC1234"), 2001);
    GeraRomaneioRefaturamento(ocorrencia, 70, 2001);
    // An order that was there before: only its link goes; the control shown keeps the pending flag.
    ocorrencia.criado = false;
    ocorrencia.visivel = true;
    ocorrencia.Registro().Edit();
    DesfazPedidoRefaturado(ocorrencia, 2001);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO")), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("1"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("1"));
    EXPECT_EQ(TextoCampo(ocorrencia.Registro(), QStringLiteral("DESC_RAFATURAMENTO")), QString::fromUtf8("NÃO"));
    // An order the re-billing created: order, items and link go; the control hidden clears the flag.
    GeraRomaneioRefaturamento(ocorrencia, 70, 2001);
    ocorrencia.criado = true;
    ocorrencia.visivel = false;
    DesfazPedidoRefaturado(ocorrencia, 2001);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT PENDENTE_REFATURAMENTO FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 70")),
              QStringLiteral("0"));
    EXPECT_EQ(TextoCampo(ocorrencia.Registro(), QStringLiteral("PENDENTE_REFATURAMENTO")), QStringLiteral("0"));
    EXPECT_EQ(TextoCampo(ocorrencia.Registro(), QStringLiteral("DESC_RAFATURAMENTO")), QStringLiteral("SIM"));
    // The load list made stays.
    EXPECT_NE(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO WHERE LIBERADO = 1 AND EXPEDIDO = 1")), QStringLiteral("0"));
}

TEST_F(RefaturamentoEmbutido, TheOccurrencesStateInWords)
{
    struct Caso {
        const char* refaturamento;
        const char* pendente;
        const char* texto;
    };
    const Caso casos[] = {{"1", "0", "SIM"}, {"1", "1", "NÃO"}, {"0", "0", "NÃO"}, {"NULL", "0", ""}};
    for (const Caso& c : casos) {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET REFATURAMENTO = %1, PENDENTE_REFATURAMENTO = %2")
                         .arg(QString::fromLatin1(c.refaturamento), QString::fromLatin1(c.pendente)));
        ocorrencia.Abre(QStringLiteral("ABC1234"), 2001);
        // Not edited: the record keeps what it had.
        AtualizaSituacaoRefaturamento(ocorrencia);
        EXPECT_EQ(TextoCampo(ocorrencia.Registro(), QStringLiteral("DESC_RAFATURAMENTO")), QString());
        ocorrencia.Registro().Edit();
        AtualizaSituacaoRefaturamento(ocorrencia);
        EXPECT_EQ(TextoCampo(ocorrencia.Registro(), QStringLiteral("DESC_RAFATURAMENTO")), QString::fromUtf8(c.texto)) << c.refaturamento << c.pendente;
    }
}

// The bulletin 70 as the order detail's re-billing context sees it.
class BoletimSetenta : public IRefaturamentoPedido {
public:
    double IdBoletimOcorrenciaDev() const override { return 70; }
    void PedidoRefaturamento(TQuery&) override {}
    void geraRomaneioRefaturamento(double, double) override {}
    void excluiPedidoRefaturado(double) override {}
};

// Bulletin 70 returns product 2 twice without destination (10 pieces 25 kg, 2 pieces 5 kg)
// and product 3 for customer 102; order 2003 (customer 103) already re-billed 2 pieces 6 kg of
// product 2, and a cancelled item of it counts nothing. Product 2 weighs 1.5 gross, 1 net.
class QuantidadeRefaturarEmbutido : public RefaturamentoEmbutido {
protected:
    void SetUp() override
    {
        RefaturamentoEmbutido::SetUp();
        for (const char* sql :
             {"INSERT INTO NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO) VALUES (5, 'AVARIA')",
              "UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET CODIGO_EMPRESA = 1, CODIGO_MOTIVO_DEVOLUCAO_VENDA = 5, OPERACAO = 'D'",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, "
              "QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) VALUES (70, 2, 10, 25, 'KG')",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, "
              "QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) VALUES (70, 2, 2, 5, 'KG')",
              "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, "
              "QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, CLIENTE_DESTINO_REFATURAMENTO) VALUES (70, 3, 4, 8, 'KG', 102)",
              "INSERT INTO NORVA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) "
              "VALUES (1, 70, 2003)",
              "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, "
              "TIPO_UNIDADE_MEDIDA) VALUES (3960, 2003, 2, 6, 2, 'P')",
              "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_EXPEDIDO, "
              "TIPO_UNIDADE_MEDIDA, CANCELADO) VALUES (3961, 2003, 2, 9, 9, 'P', 1)",
              "UPDATE NORVA_VEN.PRODUTO SET PESO_BRUTO = 1.5 WHERE SEQUENCIAL_PRODUTO = 2"})
            demo.Executa(QString::fromLatin1(sql));
    }
    // QUANTIDADEREFATURAMENTO's three values for a product and destination, as "pieces|kg|gross kg".
    QString Saldo(double produto, const Variant& destino)
    {
        TStoredProc sp(QStringLiteral("Data_Base"));
        sp.StoredProcName(QStringLiteral("NORVA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO"));
        for (const char* p : {"p_id_boletim_ocorrencia", "p_sequencial_produto", "p_sequencial_pedido_refatura", "p_cliente_destino"})
            sp.Params.CreateParam(ftFloat, QString::fromLatin1(p), ptInput);
        for (const char* p : {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
            sp.Params.CreateParam(ftFloat, QString::fromLatin1(p), ptOutput);
        sp.ParamByName(QStringLiteral("p_id_boletim_ocorrencia")).AsFloat(70);
        sp.ParamByName(QStringLiteral("p_sequencial_produto")).AsFloat(produto);
        sp.ParamByName(QStringLiteral("p_sequencial_pedido_refatura")).AsFloat(0);
        sp.ParamByName(QStringLiteral("p_cliente_destino")).Value(destino);
        sp.ExecProc();
        QStringList r;
        for (const char* p : {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
            r << QString::number(sp.ParamByName(QString::fromLatin1(p)).AsFloat());
        return r.join(QLatin1Char('|'));
    }
};

// The demo order 2001 in the detail under the re-billing context, "Inclui Produto do Boletim
// de Ocorrência" pressed (with the order changed first when `editando`).
void AdicionaProdutosDoBoletim(DemoEmbutido& demo, IRefaturamentoPedido& contexto, bool editando)
{
    TF_DigitacaoPedidoDetalhe::ContextoRefaturamento = &contexto;
    TF_DigitacaoPedido f{nullptr};
    f.origem = QStringLiteral("CA");
    AbrePedidoDemo(f, TDateTime(demo.Hoje().value - 1));
    TQuery& t = *f.MainTable;
    F_DigitacaoPedido = &f;
    {
        TF_DigitacaoPedidoDetalhe d(nullptr);
        d.MainTable = &t;
        d.FormShow(nullptr);
        if (editando) t.Edit();
        d.B_AdicionaItens->Enabled(true);
        d.B_AdicionaItensClick(d.B_AdicionaItens);
    }
    F_DigitacaoPedido = nullptr;
    TF_DigitacaoPedidoDetalhe::ContextoRefaturamento = nullptr;
}

TEST_F(QuantidadeRefaturarEmbutido, WhatIsLeftToReBillIsTheReturnedLessTheReBilledOrdersOfTheDestination)
{
    // Product 2: 12 pieces 30 kg returned, 2 pieces 6 kg re-billed; the gross weight adds 0.5 kg a piece.
    EXPECT_EQ(Saldo(2, Variant(Null)), QStringLiteral("10|24|29"));
    // Product 3 is for customer 102 only; nothing of it without destination.
    EXPECT_EQ(Saldo(3, Variant(102.0)), QStringLiteral("4|8|8"));
    EXPECT_EQ(Saldo(3, Variant(Null)), QStringLiteral("0|0|0"));
    // Order 2002 of customer 102 re-billed too: 5 pieces 20 kg of product 3 (more than came back:
    // nothing is left, never less) and 3 pieces 20 kg of product 2, which no item names 102 for,
    // so they count against its items without destination.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, "
                                "SEQUENCIAL_PEDIDO) VALUES (2, 70, 2002)"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 20, QUANTIDADE_EXPEDIDO = 5, TIPO_UNIDADE_MEDIDA = 'P' "
                                "WHERE SEQUENCIAL_ITEM_PEDIDO = 3003"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 20, QUANTIDADE_EXPEDIDO = 3, TIPO_UNIDADE_MEDIDA = 'P' "
                                "WHERE SEQUENCIAL_ITEM_PEDIDO = 3002"));
    EXPECT_EQ(Saldo(3, Variant(102.0)), QStringLiteral("0|0|0"));
    EXPECT_EQ(Saldo(2, Variant(Null)), QStringLiteral("7|4|7.5"));
}

TEST_F(QuantidadeRefaturarEmbutido, TheDetailAddsTheBulletinsProductWithWhatIsLeftAndShipsTheUntracedOrder)
{
    DialogScript dialogs;
    BoletimSetenta contexto;
    AdicionaProdutosDoBoletim(demo, contexto, false);
    // Product 1 is on the order already and product 3 is another customer's: only product 2
    // comes in, by weight, shipped with the pieces and weights left.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || ':' || QUANTIDADE || '|' || QUANTIDADE_EXPEDIDO || '|' || QUANTIDADE_PESO "
                                          "|| '|' || QUANTIDADE_PESO_BRUTO || '|' || TIPO_UNIDADE_MEDIDA || '|' || MODO_EMBARQUE || '|' || EXPEDIDO "
                                          "FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001 AND SEQUENCIAL_PRODUTO <> 1"))
                  .join(QLatin1Char(' ')),
              QStringLiteral("2:24|10|24|29|P|B|1"));
    EXPECT_EQ(Um(QStringLiteral("SELECT EXPEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("1"));
}

// The detail's re-billing context over the occurrence screen: the order that was there
// before its save goes on the occurrence's load list; when the load list cannot be made the
// order is kept (only its link goes) and the user is told.
TEST_F(QuantidadeRefaturarEmbutido, TheDetailPutsItsOrderOnTheOccurrencesLoadListAndAFailureKeepsAnOrderItDidNotCreate)
{
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "the load list fails" : "the load list is made");
        DialogScript dialogs;
        if (falha) {
            demo.Executa(QStringLiteral("DELETE FROM NF_SEQUENCES WHERE NAME = 'NORVA_VEN.SQ_ROMANEIO'"));
            demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = 2001"));
            dialogs.ExpectContaining(QStringLiteral("Não foi possível incluir o pedido. \rProblemas ao Gerar o Romaneio!"));
        }
        ocorrencia.Abre(QStringLiteral("ABC1234"), 2001);
        ocorrencia.criado = true;  // what the occurrence screen says no longer decides: the detail knows
        TContextoRefaturamentoOcorrencia contexto(ocorrencia);
        AdicionaProdutosDoBoletim(demo, contexto, true);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringLiteral("1"));
        const QString ligado = Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.BOLETIM_PEDIDO_REFATURADO B, NORVA_VEN.PEDIDO P"
                                                 " WHERE B.SEQUENCIAL_PEDIDO = 2001 AND B.ID_BOLETIM_OCORRENCIA_DEV = 70"
                                                 " AND P.SEQUENCIAL_PEDIDO = 2001 AND P.SEQUENCIAL_ROMANEIO = B.SEQUENCIAL_ROMANEIO"));
        EXPECT_EQ(ligado, falha ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

} // namespace
