// The product detail's sub-dialogs on the embedded demo database: the criteria's units check,
// the criterion editor's dates, a batch criterion without dates, the pallet reservations up to
// what is left of the line with a bound search, every chosen box reserved, past the line's
// quantity too, the export notes' R.E. check and the exact match of the exported quantity.
#include "orders/RegrasDetalheProduto.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoSubdialogos.h"
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "tests/orders/PedidoDemoTeste.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

namespace {

const char* const kCriterioMensagem110 =
    "Quantidade do critério(110) deve ser menor ou igual a quantidade do Pedido(100)!!\n\nObs: Aqui é considerado a quantidade da composição do produto.";

TEST(SubdialogosProduto, TheCriteriaMayCoverNoMoreThanTheLinesUnits)
{
    DialogScript dialogs;
    // 60 stored, a second of 50: 110 against 100.
    dialogs.Expect(QString::fromUtf8(kCriterioMensagem110));
    try {
        subdialogo::VerificaQuantidadeCriterio(60, false, 0, 50, 100);
        ADD_FAILURE() << "no refusal";
    } catch (const EAbort&) {
    }
    EXPECT_EQ(subdialogo::MensagemQuantidadeCriterio(110, 100), QString::fromUtf8(kCriterioMensagem110));
    // 60 and 30 stored: the 60 changed to 80 makes 110, to 70 makes 100.
    dialogs.Expect(QString::fromUtf8(kCriterioMensagem110));
    EXPECT_THROW(subdialogo::VerificaQuantidadeCriterio(90, true, 60, 80, 100), EAbort);
    EXPECT_NO_THROW(subdialogo::VerificaQuantidadeCriterio(90, true, 60, 70, 100));
}

TEST(SubdialogosProduto, PalletsAreReservedWhileSomethingIsLeft)
{
    EXPECT_EQ(subdialogo::FaltaReservar(30, 10), 20);
    EXPECT_EQ(subdialogo::DistribuiReservaPallet(20, {12, 15}), (std::vector<double>{12, 8}));
    EXPECT_EQ(subdialogo::DistribuiReservaPallet(0, {12, 15}), std::vector<double>{});
    EXPECT_EQ(subdialogo::DistribuiReservaPallet(12, {12, 15}), std::vector<double>{12});
}

TEST(SubdialogosProduto, TheExportedQuantityMustMatchExactly)
{
    EXPECT_EQ(subdialogo::MensagemQuantidadeExportada(false, 999.99, 1000),
              QString::fromUtf8("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! "
                                "Quantidade exportada:999,99, Quantidade do pedido:1000.  Por Favor verifique!"));
    EXPECT_EQ(subdialogo::MensagemQuantidadeExportada(true, 1000.5, 1000),
              QString::fromUtf8("Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item do Pedido! "
                                "Quantidade exportada:1000,5, Quantidade do pedido:1000.  Por Favor verifique!"));
    DialogScript dialogs;
    dialogs.Expect(subdialogo::MensagemQuantidadeExportada(true, 1000.5, 1000));
    EXPECT_THROW(subdialogo::VerificaQuantidadeExportada(1000.5, 1000, nullptr), EAbort);
    EXPECT_NO_THROW(subdialogo::VerificaQuantidadeExportada(1000, 1000, nullptr));
}

class SubdialogosEmbutido : public ProdutoPedidoDemoTest {
protected:
    ModalScript modais;

    void SetUp() override
    {
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 100 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    }
    // The demo order 2001 in its detail, and the product dialog on its line 3001.
    void Abre()
    {
        AbreProduto();
        ASSERT_TRUE(dp->MainTable->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
    }
    QString Um(const QString& sql)
    {
        const QStringList v = demo.Valores(sql);
        return v.isEmpty() ? QString() : v.front();
    }
    // A new criterion of `quantidade` on the line, posted through the product detail's check.
    void NovoCriterio(double quantidade)
    {
        TQuery& c = *dp->Q_CriterioExpedicao;
        c.Insert();
        c.FieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO")).AsFloat(ProximoSequencial(QStringLiteral("Norva_Ven.SQ_Criterio_Expedicao")));
        c.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(3001);
        c.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(quantidade);
        c.FieldByName(QStringLiteral("NUMERO_LOTE")).AsString(QStringLiteral("L-77"));
        c.FieldByName(QStringLiteral("DATA_INICIAL")).AsDateTime(demo.Hoje());
        subdialogo::CriterioExpedicaoAntesDeGravar(*dp);
    }
};

TEST_F(SubdialogosEmbutido, ABatchCriterionKeepsNoDatesAndTheLinesUnitsLimitTheCriteria)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, CRITERIO, QUANTIDADE) "
                                "VALUES (1, 3001, 'L', 60)"));
    Abre();
    dp->AbreCriteriosExpedicao();
    dp->quantidade_pedido = subdialogo::QuantidadePedidoCriterio(3001);
    EXPECT_EQ(dp->quantidade_pedido, 100);
    dp->RBDataProducao->Checked(false);
    dp->RbDataValidade->Checked(false);
    dp->situacao_alteracao = 0;
    NovoCriterio(40);
    TQuery& c = *dp->Q_CriterioExpedicao;
    EXPECT_EQ(TextoCampo(c, QStringLiteral("CRITERIO")), QStringLiteral("L"));
    EXPECT_TRUE(c.FieldByName(QStringLiteral("DATA_INICIAL")).IsNull());
    EXPECT_EQ(TextoCampo(c, QStringLiteral("NUMERO_LOTE")), QStringLiteral("L-77"));
    EXPECT_EQ(TextoCampo(c, QStringLiteral("USUARIO_CRIACAO")), QStringLiteral("NORVA"));
    c.Cancel();
    EXPECT_EQ(subdialogo::TotalCriteriosGravados(3001), 60);
    // 60 stored and 50 more: refused with 110 and 100.
    dialogs.Expect(QString::fromUtf8(kCriterioMensagem110));
    EXPECT_THROW(NovoCriterio(50), EAbort);
    c.Cancel();
    // A date criterion keeps no batch number (chosen while the line has no criterion: one
    // stored fixes the kind).
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.CRITERIO_EXPEDICAO"));
    dp->AbreCriteriosExpedicao();
    dp->RbDataValidade->Checked(true);
    NovoCriterio(10);
    EXPECT_EQ(TextoCampo(c, QStringLiteral("CRITERIO")), QStringLiteral("V"));
    EXPECT_TRUE(c.FieldByName(QStringLiteral("NUMERO_LOTE")).IsNull());
    c.Cancel();
}

// The units a line's criteria may cover: the line's units for a product without a
// composition; for a composed product the units times each component's quantity, without the
// line's own units; a line by weight covers none.
TEST_F(SubdialogosEmbutido, TheCriteriaOfAComposedProductCoverTheUnitsOfItsComponentsOnly)
{
    EXPECT_EQ(subdialogo::QuantidadePedidoCriterio(3001), 100) << "no composition";
    const QString produto = Um(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    ASSERT_FALSE(produto.isEmpty());
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (%1, 91, 2)").arg(produto));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (%1, 92, 3)").arg(produto));
    EXPECT_EQ(subdialogo::QuantidadePedidoCriterio(3001), 500);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    EXPECT_EQ(subdialogo::QuantidadePedidoCriterio(3001), 0);
}

TEST_F(SubdialogosEmbutido, TheCriterionEditorAsksForItsDatesInOrder)
{
    Abre();
    dp->AbreCriteriosExpedicao();
    dp->RBDataProducao->Checked(true);
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao editor(*dp);
    TQuery& c = *dp->Q_CriterioExpedicao;
    c.Insert();
    editor.FormShow(&editor);
    EXPECT_EQ(dp->criterio, 1);
    EXPECT_TRUE(editor.pnlData->Visible());
    EXPECT_EQ(c.FieldByName(QStringLiteral("DATA_INICIAL")).AsDateTime().value, demo.Hoje().value);
    c.FieldByName(QStringLiteral("DATA_INICIAL")).Clear();
    dialogs.Expect(QStringLiteral("Data Inicial Deve Ser Preenchida."));
    EXPECT_THROW(editor.B_GravaClick(editor.B_Grava), EAbort);
    c.FieldByName(QStringLiteral("DATA_INICIAL")).AsDateTime(TDateTime(demo.Hoje().value + 1));
    dialogs.Expect(QStringLiteral("Data Inicial Deve Ser Menor Que a Data Final"));
    EXPECT_THROW(editor.B_GravaClick(editor.B_Grava), EAbort);
    EXPECT_EQ(c.State(), dsInsert) << "the refused criterion stays in the editor";
    editor.Show();
    EXPECT_TRUE(SalvaTela(editor.Widget()->grab().toImage(), QStringLiteral("criterio_expedicao.png")));
    c.Cancel();
    // A batch criterion needs its number.
    dp->RBDataProducao->Checked(false);
    c.Insert();
    editor.FormShow(&editor);
    EXPECT_FALSE(editor.pnlData->Visible());
    dialogs.Expect(QString::fromUtf8("Número do Lote dev ser Preenchido."));
    EXPECT_THROW(editor.B_GravaClick(editor.B_Grava), EAbort);
    c.Cancel();
}

// The selection of the test's pallets or boxes (the stock's own tables are not in the demo).
const char* const kPalletsDeTeste = "SELECT TMP.* FROM (SELECT 0 SELECIONADO, 501 ID_PALLET, 'C1' CAMARA, 'A1' ENDERECO, 12 DISPONIVEL FROM DUAL "
                                    "WHERE :SEQUENCIAL_PRODUTO > 0 UNION ALL SELECT 0, 502, 'C1', 'A2', 15 FROM DUAL) TMP";

TEST_F(SubdialogosEmbutido, PalletsAreReservedUpToWhatIsLeftOfTheLine)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 30 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RESERVA_PALLET (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (3001, 400, 10)"));
    Abre();
    {
    TF_DigitacaoPedidoDetalheReservaPallet r(*dp);
    EXPECT_EQ(r.B_Grava->Caption(), QStringLiteral("&Reservar"));
    EXPECT_FALSE(r.B_Novo->Visible());
    r.Q_Selecao->SQL.Text(QString::fromLatin1(kPalletsDeTeste));
    r.SQL_Original = r.Q_Selecao->SQL.Text();
    r.AbreSelecao(1);
    ASSERT_EQ(r.Q_Selecao->RecordCount(), 2);
    // The search text is bound, a quote in it harmless.
    r.Word_Search->Text(QStringLiteral("50'2"));
    EXPECT_NO_THROW(r.B_PesquisaClick(r.B_Pesquisa));
    EXPECT_TRUE(r.Q_Selecao->IsEmpty());
    r.Word_Search->Text(QStringLiteral("502"));
    r.B_PesquisaClick(r.B_Pesquisa);
    EXPECT_EQ(r.Q_Selecao->RecordCount(), 1);
    r.Word_Search->Text(QString());
    r.B_PesquisaClick(r.B_Pesquisa);
    r.b_SelecionarTodosClick(r.b_SelecionarTodos);
    r.Show();
    EXPECT_TRUE(SalvaTela(r.Widget()->grab().toImage(), QStringLiteral("reserva_pallet.png")));
    dialogs.Expect(QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
    r.B_GravaClick(r.B_Grava);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_PALLET || '|' || QUANTIDADE_RESERVADA || '|' || USUARIO_RESERVA FROM NORVA_VEN.ITEM_RESERVA_PALLET "
                                          "WHERE ID_PALLET > 400 ORDER BY ID_ITEM_RESERVA_PALLET")),
              (QStringList{"501|12|NORVA", "502|8|NORVA"}));
    EXPECT_EQ(dp->lbFaltam->Caption(), QStringLiteral("0"));
    EXPECT_EQ(dp->lbTotalItem->Caption(), QStringLiteral("30"));
    }
    // Covered: nothing more is written.
    TF_DigitacaoPedidoDetalheReservaPallet r2(*dp);
    r2.Q_Selecao->SQL.Text(QString::fromLatin1(kPalletsDeTeste));
    r2.AbreSelecao(1);
    r2.b_SelecionarTodosClick(r2.b_SelecionarTodos);
    dialogs.Expect(QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), mrYes);
    r2.B_GravaClick(r2.B_Grava);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_RESERVA_PALLET")), QStringLiteral("3"));
}

TEST_F(SubdialogosEmbutido, EveryChosenBoxIsReservedEvenPastTheLinesQuantity)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE = 2 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    Abre();
    TF_DigitacaoPedidoDetalheReservaCaixa r(*dp);
    r.Q_Selecao->SQL.Text(QStringLiteral("SELECT T.* FROM (SELECT 0 SELECIONADO, 71 ID_LOTE_ENTRADA, 9001 NUMERO_CAIXA FROM DUAL WHERE :SEQUENCIAL_PRODUTO > 0 "
                                         "UNION ALL SELECT 0, 72, 9002 FROM DUAL UNION ALL SELECT 0, 73, 9003 FROM DUAL) T"));
    r.AbreSelecao(1);
    r.b_SelecionarTodosClick(r.b_SelecionarTodos);
    r.b_DesmarcarTodosClick(r.b_DesmarcarTodos);
    EXPECT_EQ(TextoCampo(*r.Q_Selecao, QStringLiteral("SELECIONADO")), QStringLiteral("0"));
    r.b_SelecionarTodosClick(r.b_SelecionarTodos);
    r.Show();
    EXPECT_TRUE(SalvaTela(r.Widget()->grab().toImage(), QStringLiteral("reserva_caixa.png")));
    dialogs.Expect(QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), mrYes);
    r.B_GravaClick(r.B_Grava);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM NORVA_VEN.ITEM_RESERVA_CAIXA ORDER BY ID_ITEM_RESERVA_CAIXA")),
              (QStringList{"71", "72", "73"}));
    EXPECT_EQ(dp->lbFaltam->Caption(), QStringLiteral("0"));
}

TEST_F(SubdialogosEmbutido, TheSelectionsOfferTheBoxesAndPalletsInStockForSale)
{
    const char* const dados[] = {
        "UPDATE NORVA_VEN.PRODUTO SET PRINCIPAL = 1, TEMPO_INCUBACAO = 24, FORMA_MOVIMENTACAO = 'L' WHERE SEQUENCIAL_PRODUTO = 1",
        "UPDATE NORVA_VEN.PARAMETROS SET ID_CAMARA_SEPARACAO = 12 WHERE CODIGO_EMPRESA = 1",
        "INSERT INTO NORVA_MAT.ALMOXARIFADO VALUES (5, 1, 'EXPEDICAO')",
        // Chambers: 10 for sale, 11 not for sale, 12 the separation chamber.
        "INSERT INTO NORVA_MAT.CAMARA VALUES (10, 'CAMARA A', 0, 5)",
        "INSERT INTO NORVA_MAT.CAMARA VALUES (11, 'CAMARA B', 1, 5)",
        "INSERT INTO NORVA_MAT.CAMARA VALUES (12, 'SEPARACAO', 0, 5)",
        "INSERT INTO NORVA_MAT.ENDERECO VALUES (100, 'A-01', 10)",
        "INSERT INTO NORVA_MAT.ENDERECO VALUES (101, 'B-01', 11)",
        "INSERT INTO NORVA_MAT.ENDERECO VALUES (102, 'S-01', 12)",
        "INSERT INTO NORVA_MAT.ENDERECO VALUES (103, 'A-02', 10)",
        // Pallets: 501 and 502 offered; 503 not for sale, 504 neither closed nor stocked, 505 in
        // separation, 506 with an open separation occurrence, 507 reserved.
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (501, 'C', 100)",
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (502, 'I', 103)",
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (503, 'C', 101)",
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (504, 'X', 100)",
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (505, 'C', 102)",
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (506, 'C', 100)",
        "INSERT INTO NORVA_PCP.PALLET_EXPEDICAO VALUES (507, 'C', 100)",
        "INSERT INTO NORVA_VEN.LOTE_SEPARACAO_OCORRENCIA VALUES (506, NULL)",
        "INSERT INTO NORVA_VEN.ITEM_RESERVA_PALLET (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, QUANTIDADE_RESERVADA) VALUES (3002, 507, 5)",
        "INSERT INTO NORVA_VEN.ITEM_RESERVA_CAIXA (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (3002, 8011)",
    };
    for (const char* sql : dados) demo.Executa(QString::fromUtf8(sql));
    struct Caixa {
        int id, pallet;
        double quantidade, dias;
        int expedido;
    };
    // Box 8004 is still incubating (2.5 hours old), 8010 shipped, 8011 reserved; 8012, on no
    // pallet, has no pallet in a closed or stocked situation.
    const Caixa caixas[] = {{8001, 501, 10, 3, 0}, {8002, 501, 12, 2, 0}, {8003, 502, 15, 1, 0}, {8004, 502, 9, 0.1, 0},
                            {8005, 503, 9, 3, 0},  {8006, 504, 9, 3, 0},  {8007, 505, 9, 3, 0},  {8008, 506, 9, 3, 0},
                            {8009, 507, 9, 3, 0},  {8010, 501, 9, 3, 1},  {8011, 501, 9, 3, 0},  {8012, 0, 7, 4, 0}};
    for (const Caixa& c : caixas)
        demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, ID_PALLET_EXPEDICAO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                    "DATA_PRODUCAO, ID_ENDERECO, EXPEDIDO, CANCELADO) VALUES (%1, %1, %2, 1, %3, SYSDATE - %4, %5, %6, 0)")
                         .arg(c.id)
                         .arg(c.pallet ? QString::number(c.pallet) : QStringLiteral("NULL"))
                         .arg(c.quantidade)
                         .arg(c.dias)
                         .arg(c.pallet ? QStringLiteral("NULL") : QStringLiteral("103"))
                         .arg(c.expedido));
    Abre();
    {
        TF_DigitacaoPedidoDetalheReservaCaixa r(*dp);
        r.AbreSelecao(1);
        QStringList v;
        for (r.Q_Selecao->First(); !r.Q_Selecao->Eof(); r.Q_Selecao->Next())
            v << TextoCampo(*r.Q_Selecao, QStringLiteral("NUMERO_CAIXA")) + QLatin1Char('|') + TextoCampo(*r.Q_Selecao, QStringLiteral("CAMARA")) +
                     QLatin1Char('|') + TextoCampo(*r.Q_Selecao, QStringLiteral("ENDERECO"));
        EXPECT_EQ(v.join(QLatin1Char(' ')).toStdString(), "8001|CAMARA A|A-01 8002|CAMARA A|A-01 8003|CAMARA A|A-02");
        r.Word_Search->Text(QStringLiteral("800"));
        r.B_PesquisaClick(r.B_Pesquisa);
        EXPECT_EQ(r.Q_Selecao->RecordCount(), 3);
    }
    TF_DigitacaoPedidoDetalheReservaPallet r(*dp);
    r.AbreSelecao(1);
    QStringList v;
    for (r.Q_Selecao->First(); !r.Q_Selecao->Eof(); r.Q_Selecao->Next())
        v << TextoCampo(*r.Q_Selecao, QStringLiteral("ID_PALLET")) + QLatin1Char('|') + TextoCampo(*r.Q_Selecao, QStringLiteral("DISPONIVEL"));
    EXPECT_EQ(v.join(QLatin1Char(' ')).toStdString(), "501|22 502|15");
}

TEST_F(SubdialogosEmbutido, AnIndirectExportPassesOnlyOnAnExactMatch)
{
    // Sold by the kilo (an average of 2 kg a unit would make a units reading 2000).
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', QUANTIDADE = 1000, PESO_MEDIO_ESTOQUE = 2 "
                                "WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) "
                                "VALUES (1, 3001, 600, 'RE1')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) "
                                "VALUES (2, 3001, 399.9995, 'RE2')"));
    Abre();
    dp->tabExportacao->TabVisible(true);
    dp->gbNotaEntradaReferenciada->Visible(true);
    // 999.9995 rounds to 1000.
    EXPECT_NO_THROW(validaQuantidadeExpIndireta(*dp));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 399.99 WHERE ID_ITEM_PEDIDO_EXPORTACAO = 2"));
    dialogs.Expect(QString::fromUtf8("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item do Pedido! "
                                     "Quantidade exportada:999,99, Quantidade do pedido:1000.  Por Favor verifique!"));
    EXPECT_THROW(validaQuantidadeExpIndireta(*dp), EAbort);
    // Without the referenced-invoice group nothing is checked.
    dp->gbNotaEntradaReferenciada->Visible(false);
    EXPECT_NO_THROW(validaQuantidadeExpIndireta(*dp));
}

TEST_F(SubdialogosEmbutido, TheInvoiceLookupOffersWhatIsLeftOfTheMaterialBoughtForExport)
{
    const char* const dados[] = {
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, SERIE, DATA_ENTRADA) "
        "SELECT 700, 5501, 1, MIN(CODIGO_FORNECEDOR), '1', SYSDATE - 10 FROM NORVA_MAT.FORNECEDOR",
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, SERIE, DATA_ENTRADA) "
        "SELECT 701, 5502, 1, MIN(CODIGO_FORNECEDOR), '1', SYSDATE - 9 FROM NORVA_MAT.FORNECEDOR",
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, SERIE, DATA_ENTRADA) "
        "SELECT 702, 5503, 1, MIN(CODIGO_FORNECEDOR), '1', SYSDATE - 8 FROM NORVA_MAT.FORNECEDOR",
        // 700: 500 bought for export, 100 on an issued invoice's export note, 150 on a live order's row.
        "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_NATUREZA_OPERACAO, UNIDADE) "
        "VALUES (7000, 700, 1, 500, 1501.001, 'KG')",
        // 701: bought under another nature; 702: all of it exported already.
        "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_NATUREZA_OPERACAO, UNIDADE) "
        "VALUES (7010, 701, 1, 500, 1102, 'KG')",
        "INSERT INTO NORVA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_NATUREZA_OPERACAO, UNIDADE) "
        "VALUES (7020, 702, 1, 80, 2501, 'KG')",
        "INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA) SELECT 9100, MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA",
        "UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA)",
        "INSERT INTO NORVA_MAT.ITEM_NOTA_EXPORTACAO VALUES (9100, 700, 1, 100)",
        "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
        "QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (1, 3002, 700, 1, 150, 'RE1')",
        "INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
        "QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (2, 3002, 702, 1, 80, 'RE2')",
    };
    for (const char* sql : dados) demo.Executa(QString::fromUtf8(sql));
    Abre();
    ReabreConsulta(*dp->Q_ItemPedidoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(3001.0)}});
    TF_DigitacaoPedidoDetalheProdutoExportacao e(*dp);
    QStringList linhas;
    modais.On(QStringLiteral("TF_PesquisaGlobal5"), [&linhas](TForm& tela) {
        TQuery& q = *static_cast<TF_PesquisaFiltro&>(tela).Query;
        for (q.First(); !q.Eof(); q.Next()) linhas << q.Fields[0].AsString() + QLatin1Char('|') + q.Fields[8].AsString();
        q.First();
        return mrOk;
    });
    dp->Q_ItemPedidoExportacao->Insert();
    e.btnNEClick(e.btnNE);
    EXPECT_EQ(linhas.join(QLatin1Char(' ')).toStdString(), "700|250");
    // The chosen invoice is read into the note.
    EXPECT_EQ(TextoCampo(*dp->Q_ItemPedidoExportacao, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), QStringLiteral("700"));
    EXPECT_TRUE(e.lblNota->Caption().startsWith(QStringLiteral("5501"))) << e.lblNota->Caption().toStdString();
    dp->Q_ItemPedidoExportacao->Cancel();
}

TEST_F(SubdialogosEmbutido, TheLinesCriteriaAndNotesAreWrittenByKey)
{
    Abre();
    dp->AbreCriteriosExpedicao();
    // A batch criterion (no kind checked) within the line's units.
    dp->quantidade_pedido = 100;
    dp->RBDataProducao->Checked(false);
    dp->RbDataValidade->Checked(false);
    TQuery& c = *dp->Q_CriterioExpedicao;
    c.Insert();
    c.FieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO")).AsFloat(41);
    c.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(3001);
    c.FieldByName(QStringLiteral("CRITERIO")).AsString(QStringLiteral("L"));
    c.FieldByName(QStringLiteral("NUMERO_LOTE")).AsString(QStringLiteral("L-1"));
    c.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(5);
    c.Post();
    c.ApplyUpdates();
    c.CommitUpdates();
    c.Edit();
    c.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(7);
    c.Post();
    c.ApplyUpdates();
    c.CommitUpdates();
    EXPECT_EQ(Um(QStringLiteral("SELECT CRITERIO || '|' || NUMERO_LOTE || '|' || QUANTIDADE FROM NORVA_VEN.CRITERIO_EXPEDICAO WHERE ID_CRITERIO_EXPEDICAO = 41")),
              QStringLiteral("L|L-1|7"));
    c.Delete();
    c.ApplyUpdates();
    c.CommitUpdates();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CRITERIO_EXPEDICAO")), QStringLiteral("0"));
    ReabreConsulta(*dp->Q_ItemPedidoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(3001.0)}});
    TQuery& n = *dp->Q_ItemPedidoExportacao;
    n.Insert();
    n.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).AsFloat(51);
    n.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat(3001);
    n.FieldByName(QStringLiteral("NUMERO_RE")).AsString(QStringLiteral("RE-5"));
    n.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat(12.5);
    n.Post();
    n.ApplyUpdates();
    n.CommitUpdates();
    EXPECT_EQ(Um(QStringLiteral("SELECT NUMERO_RE || '|' || QUANTIDADE_EXPORTADA FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO = 51")),
              QStringLiteral("RE-5|12.5"));
}

TEST_F(SubdialogosEmbutido, AnExportNoteNeedsItsREBeforeItsQuantity)
{
    Abre();
    ReabreConsulta(*dp->Q_ItemPedidoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(3001.0)}});
    TF_DigitacaoPedidoDetalheProdutoExportacao e(*dp);
    TQuery& n = *dp->Q_ItemPedidoExportacao;
    n.Insert();
    n.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat(0);
    dialogs.Expect(QString::fromUtf8("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"));
    EXPECT_THROW(e.VerificaNota(), EAbort);
    n.FieldByName(QStringLiteral("NUMERO_RE")).AsString(QStringLiteral("RE-9"));
    dialogs.Expect(QString::fromUtf8("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"));
    EXPECT_THROW(e.VerificaNota(), EAbort);
    n.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat(5);
    EXPECT_NO_THROW(e.VerificaNota());
    // An invoice without an item of nature 1501 or 2501.
    n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(987654);
    dialogs.Expect(QString::fromUtf8("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"));
    EXPECT_THROW(e.DBEditnotaExit(e.DBEditnota), EAbort);
    e.Show();
    EXPECT_TRUE(SalvaTela(e.Widget()->grab().toImage(), QStringLiteral("produto_exportacao.png")));
    n.Cancel();
}

TEST_F(SubdialogosEmbutido, TheProductDetailsCommandsRefuseAutomaticAndCampaignCriteriaAndDeleteReservations)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, CRITERIO, QUANTIDADE, AUTOMATICO) "
                                "VALUES (1, 3001, 'P', 60, 1)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_RESERVA_CAIXA (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (3001, 71)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (71, 9001)"));
    Abre();
    TSubdialogosProduto& s = *dp->subdialogos;
    dp->AbreCriteriosExpedicao();
    dialogs.Expect(QString::fromUtf8("Critério de Expedição incluido automaticamente, não será possível Alterar !"), mrYes);
    EXPECT_THROW(s.b_alteraClick(nullptr), EAbort);
    dialogs.Expect(QString::fromUtf8("Critério de Expedição incluido automaticamente, não será possível Excluir !"), mrYes);
    EXPECT_THROW(s.B_ExcluiClick(nullptr), EAbort);
    dp->MainTable->Edit();
    dp->MainTable->FieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).AsFloat(3);
    dialogs.Expect(QString::fromUtf8("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"), mrYes);
    EXPECT_THROW(s.b_adicionaClick(nullptr), EAbort);
    dp->MainTable->Cancel();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CRITERIO_EXPEDICAO")), QStringLiteral("1"));
    // A box reservation deleted on Yes, the figures refreshed.
    dp->AtualizaDadosReserva();
    EXPECT_EQ(dp->lbFaltam->Caption(), QStringLiteral("99"));
    dialogs.Expect(QStringLiteral("Deseja excluir a Caixa da reserva?"), mrNo);
    s.btnExcluiReservaCaixaClick(nullptr);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_RESERVA_CAIXA")), QStringLiteral("1"));
    dialogs.Expect(QStringLiteral("Deseja excluir a Caixa da reserva?"), mrYes);
    s.btnExcluiReservaCaixaClick(nullptr);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_RESERVA_CAIXA")), QStringLiteral("0"));
    EXPECT_EQ(dp->lbFaltam->Caption(), QStringLiteral("100"));
    // A new export note takes its key, the line and the product's material.
    s.Q_ItemPedidoExportacaoAfterOpen(nullptr);
    ReabreConsulta(*dp->Q_ItemPedidoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(3001.0)}});
    dp->Q_ItemPedidoExportacao->Insert();
    s.Q_ItemPedidoExportacaoAfterInsert(dp->Q_ItemPedidoExportacao.get());
    EXPECT_EQ(TextoCampo(*dp->Q_ItemPedidoExportacao, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")), QStringLiteral("3001"));
    EXPECT_EQ(TextoCampo(*dp->Q_ItemPedidoExportacao, QStringLiteral("CODIGO_MATERIAL")), QStringLiteral("1"));
    EXPECT_FALSE(TextoCampo(*dp->Q_ItemPedidoExportacao, QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).isEmpty());
    dp->Q_ItemPedidoExportacao->Cancel();
}

TEST_F(SubdialogosEmbutido, TheProductDetailsButtonsWriteTheLinesCriteriaReservationsAndExportNotes)
{
    Abre();
    dp->AbreCriteriosExpedicao();
    // A criterion added from the criteria tab and saved by its editor.
    modais.On(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [&](TForm& f) {
        auto& e = static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
        EXPECT_EQ(dp->quantidade_pedido, 100);
        dp->Q_CriterioExpedicao->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(40);
        e.B_Grava->Click();
        return mrOk;
    });
    dp->b_adiciona->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || '|' || CRITERIO || '|' || QUANTIDADE || '|' || USUARIO_CRIACAO "
                                          "FROM NORVA_VEN.CRITERIO_EXPEDICAO")),
              QStringList{QStringLiteral("3001|P|40|NORVA")});
    EXPECT_EQ(dp->Q_CriterioExpedicao->RecordCount(), 1);
    EXPECT_FALSE(dp->RBDataProducao->Enabled()) << "a line with criteria fixes their kind";
    // A second one past the line's units is refused by the query's own check.
    modais.On(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"), [&](TForm& f) {
        auto& e = static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao&>(f);
        dp->Q_CriterioExpedicao->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(70);
        dialogs.Expect(subdialogo::MensagemQuantidadeCriterio(110, 100));
        EXPECT_THROW(e.B_Grava->Click(), EAbort);
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        return mrCancel;
    });
    dp->b_adiciona->Click();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.CRITERIO_EXPEDICAO")), QStringLiteral("1"));
    // Boxes reserved from the reservations group; the grid lists them.
    modais.On(QStringLiteral("TF_DigitacaoPedidoDetalheReservaCaixa"), [&](TForm& f) {
        auto& r = static_cast<TF_DigitacaoPedidoDetalheReservaCaixa&>(f);
        r.Q_Selecao->SQL.Text(QStringLiteral("SELECT T.* FROM (SELECT 0 SELECIONADO, 71 ID_LOTE_ENTRADA, 9001 NUMERO_CAIXA FROM DUAL "
                                             "WHERE :SEQUENCIAL_PRODUTO > 0) T"));
        r.AbreSelecao(1);
        r.b_SelecionarTodosClick(r.b_SelecionarTodos);
        dialogs.Expect(QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"), mrYes);
        r.B_Grava->Click();
        return mrOk;
    });
    demo.Executa(QStringLiteral("INSERT INTO NORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (71, 9001)"));
    dp->btnReservaCaixa->Click();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_RESERVA_CAIXA WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")), QStringLiteral("1"));
    EXPECT_EQ(dp->lbFaltam->Caption(), QStringLiteral("99"));
    EXPECT_EQ(dp->grdReservaCaixa->RowCount(), 1);
    dialogs.Expect(QStringLiteral("Deseja excluir a Caixa da reserva?"), mrYes);
    dp->btnExcluiReservaCaixa->Click();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_RESERVA_CAIXA")), QStringLiteral("0"));
    // An export note included from the export tab.
    ReabreConsulta(*dp->Q_ItemPedidoExportacao, {{"SEQUENCIAL_ITEM_PEDIDO", Variant(3001.0)}});
    modais.On(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoExportacao"), [&](TForm& f) {
        auto& e = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao&>(f);
        TQuery& n = *dp->Q_ItemPedidoExportacao;
        n.FieldByName(QStringLiteral("NUMERO_RE")).AsString(QStringLiteral("RE-1"));
        n.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat(25);
        e.B_Grava->Click();
        return mrOk;
    });
    dp->btnincluiNEEXP->Click();
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || '|' || CODIGO_MATERIAL || '|' || QUANTIDADE_EXPORTADA || '|' || NUMERO_RE "
                                          "FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO")),
              QStringList{QStringLiteral("3001|1|25|RE-1")});
    EXPECT_EQ(dp->grdItemExportacao->RowCount(), 1);
    dp->MainTable->Edit();
    dp->Show();
    dp->PageControl1->ActivePage(dp->tabCriterioExpedicao);
    EXPECT_TRUE(SalvaTela(dp->Widget()->grab().toImage(), QStringLiteral("produto_criterios_reservas.png")));
}

// The line of 1000 kg of an indirect export whose notes sum `exportado`.
TEST_F(SubdialogosEmbutido, SavingAddingOrLeavingTheLineChecksItsExportedQuantity)
{
    struct Caso {
        double exportado;
        bool passa;
    };
    for (const Caso c : {Caso{999.9995, true}, Caso{999.99, false}}) {
        SCOPED_TRACE(c.exportado);
        demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO_EXPORTACAO"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'P', QUANTIDADE = 1000 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) "
                                    "VALUES (1, 3001, %1, 'RE')").arg(c.exportado, 0, 'f', 4));
        Abre();
        dp->tabExportacao->TabVisible(true);
        dp->gbNotaEntradaReferenciada->Visible(true);
        const QString menor = subdialogo::MensagemQuantidadeExportada(false, 999.99, 1000);
        if (c.passa) {
            EXPECT_NO_THROW(validaQuantidadeExpIndireta(*dp));
        } else {
            dialogs.Expect(menor);
            EXPECT_THROW(dp->B_Grava->Click(), EAbort);
            dialogs.Expect(menor);
            dp->B_Novo->Click();
            EXPECT_NE(dp->MainTable->State(), dsInsert) << "no new line after the refusal";
            TCloseAction a = caHide;
            dialogs.Expect(menor);
            dp->FormClose(nullptr, a);
            EXPECT_EQ(a, caNone) << "the dialog stays open";
        }
        // The export tab shows the line's kilos.
        dp->PageControl1->SelectTab(dp->tabExportacao);
        EXPECT_EQ(dp->lbUnidadeExportacao->Caption(), QStringLiteral("Quilos"));
        EXPECT_EQ(dp->lbQuantidadeExportacao->Caption(), QStringLiteral("1.000,000"));
        dp.reset();
        d.reset();
    }
}

} // namespace


namespace {
bool ColunaCriterioVisivel(TF_DigitacaoPedidoDetalheProduto& dp, const char* campo)
{
    for (int n = 0; n < dp.DBGrid1->Columns.Count(); ++n)
        if (dp.DBGrid1->Columns[n]->FieldName() == QLatin1String(campo)) return dp.DBGrid1->Columns[n]->Visible();
    ADD_FAILURE() << "no criteria column " << campo;
    return false;
}
} // namespace

// The criteria grid shows the date range of date criteria and the units of batch criteria,
// following the kind the radios choose and, once the line has criteria, the stored kind.
TEST_F(SubdialogosEmbutido, TheCriteriaGridShowsTheDatesOrTheUnitsOfTheKindChosen)
{
    Abre();
    dp->RBDataProducao->Checked(false);
    dp->RbDataValidade->Checked(false);
    dp->AbreCriteriosExpedicao();
    EXPECT_FALSE(ColunaCriterioVisivel(*dp, "DATA_INICIAL"));
    EXPECT_FALSE(ColunaCriterioVisivel(*dp, "DATA_FINAL"));
    EXPECT_TRUE(ColunaCriterioVisivel(*dp, "QUANTIDADE"));
    dp->RBDataProducao->Checked(true);
    dp->RBDataProducao->OnClick(dp->RBDataProducao);
    EXPECT_TRUE(ColunaCriterioVisivel(*dp, "DATA_INICIAL"));
    EXPECT_TRUE(ColunaCriterioVisivel(*dp, "DATA_FINAL"));
    EXPECT_FALSE(ColunaCriterioVisivel(*dp, "QUANTIDADE"));
    // A stored batch criterion clears both radios: the units show again.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, CRITERIO, QUANTIDADE) "
                                "VALUES (1, 3001, 'L', 60)"));
    dp->AbreCriteriosExpedicao();
    EXPECT_FALSE(dp->RBDataProducao->Checked());
    EXPECT_FALSE(ColunaCriterioVisivel(*dp, "DATA_INICIAL"));
    EXPECT_TRUE(ColunaCriterioVisivel(*dp, "QUANTIDADE"));
    // A stored validity criterion shows its dates.
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.CRITERIO_EXPEDICAO SET CRITERIO = 'V' WHERE ID_CRITERIO_EXPEDICAO = 1"));
    dp->AbreCriteriosExpedicao();
    EXPECT_TRUE(dp->RbDataValidade->Checked());
    EXPECT_TRUE(ColunaCriterioVisivel(*dp, "DATA_FINAL"));
    EXPECT_FALSE(ColunaCriterioVisivel(*dp, "QUANTIDADE"));
}

// The menu's "Novo" and "Grava" press their buttons only while the buttons are enabled.
TEST_F(SubdialogosEmbutido, TheMenuSavesOnlyWhileItsButtonIsEnabled)
{
    Abre();
    int novos = 0, gravacoes = 0;
    dp->B_Novo->OnClick = [&novos](TObject*) { ++novos; };
    dp->B_Grava->OnClick = [&gravacoes](TObject*) { ++gravacoes; };
    dp->B_Novo->Enabled(false);
    dp->B_Grava->Enabled(false);
    dp->Novo1->Click();
    dp->Grava1->Click();
    EXPECT_EQ(novos, 0);
    EXPECT_EQ(gravacoes, 0);
    dp->B_Novo->Enabled(true);
    dp->B_Grava->Enabled(true);
    dp->Novo1->Click();
    dp->Grava1->Click();
    EXPECT_EQ(novos, 1);
    EXPECT_EQ(gravacoes, 1);
}
