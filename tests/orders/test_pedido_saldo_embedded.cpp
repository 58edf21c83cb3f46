// The stock balance for sale on the embedded demo database: the rows of each mode for the
// browser's company, date and region or team, the allotments left out, and the report of
// the mode through the preview.
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "tests/support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "tests/support/SalvaTela.h"
#include <gtest/gtest.h>

// Runs the stock balance screen against real rows in the embedded demo database. SetUp inserts
// allotments for two days, by region and by team, then shows an order browser for company 1 and
// publishes it through the global F_DigitacaoPedido. Mostra stores the mode, sets the browser's
// search, and only then builds the screen, so each test gets a screen that opened with its own
// settings. Linhas flattens the resulting query into text for comparison, and the last two tests
// click the print button and look at the report pages.
class SaldoEmbutido : public DemoEmbutidoTest {
protected:
    // Answers modal windows by class name; a test must register its handler before the click that
    // opens the window.
    ModalScript modais;
    // Owned here, while the global only borrows the pointer. Declared before f, so that the screen
    // is also destroyed first when the members go in reverse order.
    std::unique_ptr<TF_DigitacaoPedido> pedidos;
    std::unique_ptr<TF_DigitacaoPedidoConsultaSaldo> f;

    void SetUp() override
    {
        // Fixes the name that the region column and the printed header are compared with.
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.REGIAO_VENDA SET NOME = 'RIBEIRAO PRETO' WHERE SEQUENCIAL_REGIAO_VENDA = 1"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (7, 'E7', 'EQUIPE SETE')"));
        // Today's allotment of company 1, and yesterday's, which the browser's date leaves out.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_VENDA VALUES (1, 1, TRUNC(SYSDATE))"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_VENDA VALUES (2, 1, TRUNC(SYSDATE) - 1)"));
        // Ids tie the levels together: product rows 11 and 12 belong to allotment 1 and row 21 to
        // allotment 2. The inserts give no column list, so the values depend on the tables' column
        // order.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_PRODUTO VALUES (11, 1, 1)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_PRODUTO VALUES (12, 1, 2)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_PRODUTO VALUES (21, 2, 1)"));
        // The first two quantities add up to the stock and the third is what was sold: 100 + 20 =
        // 120, less 30 leaves 90.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_REGIAO VALUES (11, 1, 100, 20, 30)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_REGIAO VALUES (12, 1, 0, 50, NULL)"));   // nothing allotted first
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_REGIAO VALUES (21, 1, 500, 0, 0)"));     // yesterday
        // The nulls count as zero, giving 10 in stock, 0 sold and 10 available.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_EQUIPE_VENDA VALUES (12, 'E7', 10, NULL, NULL)"));
        // Another team's row for product 1, which must stay out of the list for E7.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.DISPONIBILIDADE_EQUIPE_VENDA VALUES (11, 'E8', 40, 0, 5)"));
        pedidos = std::make_unique<TF_DigitacaoPedido>(nullptr);
        F_DigitacaoPedido = pedidos.get();
        pedidos->CodigoEmpresa = 1;
        pedidos->Show();
        // Matches allotment 1, dated TRUNC(SYSDATE); the 500 of allotment 2 would otherwise show
        // up in the region's rows.
        pedidos->Data->Date(demo.Hoje());
    }
    void TearDown() override
    {
        // The screen goes before the browser it works with, and the global is cleared before its
        // target is destroyed.
        f.reset();
        F_DigitacaoPedido = nullptr;
        pedidos.reset();
    }
    // The screen shown for the company's mode and the browser's search field and value.
    TQuery* Mostra(const QString& modo, int campo, const QString& valor)
    {
        // Written before the screen exists, for the same company that the browser was given in
        // SetUp.
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = '%1' WHERE CODIGO_EMPRESA = 1").arg(modo));
        pedidos->ComboCampo->SelectItem(campo);
        pedidos->Word_Search->Caption(valor);
        // A second call destroys the previous screen once the new one is built, so a query pointer
        // kept from an earlier call must not be used afterwards.
        f = std::make_unique<TF_DigitacaoPedidoConsultaSaldo>(nullptr);
        f->Widget()->resize(800, 400);
        f->Show();
        // The cast is unchecked and lets a null data set through, which is why callers test the
        // pointer before using it.
        return static_cast<TQuery*>(f->DBGrid1->DataSource()->DataSet());
    }
    static QStringList Linhas(TQuery& q)
    {
        // The walk moves the query's cursor to the end. The mode test reads the group column after
        // it, with results of a single row.
        QStringList v;
        for (q.First(); !q.Eof(); q.Next())
            v << q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString() + QLatin1Char('|') +
                     QString::number(q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat()) + QLatin1Char('|') +
                     QString::number(q.FieldByName(QStringLiteral("VENDIDOS")).AsFloat()) + QLatin1Char('|') +
                     QString::number(q.FieldByName(QStringLiteral("DISPONIVEL")).AsFloat());
        return v;
    }
};

TEST_F(SaldoEmbutido, EachModeListsTheAllotmentsOfItsRegionOrTeamForTheBrowsersDate)
{
    // Positions in the browser's ComboCampo; the other tests pass 6 for the region directly.
    enum { Cliente = 3, Equipe = 5, Regiao = 6 };
    struct Caso {
        const char* modo;
        int campo;
        const char* valor;
        const char* grupo;   // group column of the mode
        QStringList linhas;
    };
    // Each mode is tried with its own search field and with a foreign one. The blanks around E7
    // check that the typed code is matched without them.
    const Caso casos[] = {
        {"R", Regiao, "1", "REGIAO_VENDA", {QStringLiteral("010010-PICANHA BOVINA RESFRIADA|120|30|90")}},
        {"R", Cliente, "1", "REGIAO_VENDA", {}},   // not the region field: region 0, which has no allotment
        {"E", Equipe, " E7 ", "EQUIPE_VENDA", {QStringLiteral("010020-CONTRA FILE BOVINO RESFRIADO|10|0|10")}},
        {"E", Regiao, "1", "EQUIPE_VENDA", {}},    // not the team field: team "0"
    };
    for (const Caso& c : casos) {
        TQuery* q = Mostra(QString::fromLatin1(c.modo), c.campo, QString::fromLatin1(c.valor));
        // An empty result must still come from an open query, so this also holds for the cases
        // without rows.
        ASSERT_TRUE(q && q->Active()) << c.modo << c.campo;
        EXPECT_EQ(Linhas(*q), c.linhas) << c.modo << c.campo;
        // The group column tells which mode's query is on the grid even when it has no rows.
        EXPECT_NE(q->FindField(QString::fromLatin1(c.grupo)), nullptr) << c.modo;
        EXPECT_EQ(f->vFiltro_digitacao_pedido, QString::fromLatin1(c.modo));
        // Only a case with rows has a group value to read: the region number padded to three
        // digits, then its name.
        if (!c.linhas.isEmpty() && c.campo == Regiao)
            EXPECT_EQ(q->FieldByName(QStringLiteral("REGIAO_VENDA")).AsString(), QStringLiteral("001 - RIBEIRAO PRETO"));
        if (!c.linhas.isEmpty() && c.campo == Equipe) {
            EXPECT_EQ(q->FieldByName(QStringLiteral("EQUIPE_VENDA")).AsString(), QStringLiteral("E7 - EQUIPE SETE"));
            EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("pedido_consulta_saldo.png")));
        }
    }
}

TEST_F(SaldoEmbutido, NeitherModeOpensNothingAndPrintsNothing)
{
    // The screen is made by Mostra: its data source is read after it returned.
    TQuery* mostrado = Mostra(QStringLiteral("X"), 6, QStringLiteral("1"));
    // The grid stays bound to the screen's own data source although neither query was opened.
    EXPECT_EQ(mostrado, f->DS_ConsultaEstoque->DataSet());
    EXPECT_FALSE(f->Q_ConsultaEstoqueR->Active());
    EXPECT_FALSE(f->Q_ConsultaEstoqueE->Active());
    f->SpeedButton1->Click();   // a preview would be an unexpected modal
    EXPECT_EQ(f->RB_RelatorioR->PageCount(), 0);
    EXPECT_EQ(f->RB_RelatorioE->PageCount(), 0);
}

TEST_F(SaldoEmbutido, ThePrintOfTheRegionModeShowsItsHeaderLinesAndFooter)
{
    Mostra(QStringLiteral("R"), 6, QStringLiteral("1"));
    int previews = 0;
    // The handler counts the previews and closes each with mrOk. It holds the counter by
    // reference, so the counter must outlive the click.
    modais.On(QStringLiteral("TF_Preview"), [&previews](TForm&) {
        ++previews;
        return mrOk;
    });
    f->SpeedButton1->Click();
    EXPECT_EQ(previews, 1);
    // Stops the test here if there is no page, because the first one is indexed below.
    ASSERT_GE(f->RB_RelatorioR->PageCount(), 1);
    EXPECT_EQ(f->RB_RelatorioE->PageCount(), 0);
    // Joined into one text so that each part is found wherever it was placed on the page.
    const QString texto = f->RB_RelatorioR->Pages()[0].Texts().join(QLatin1Char('\n'));
    // Quantities are printed with a decimal comma and three places, so 120 appears as 120,000.
    for (const char* parte : {"Saldo Estoque", "Região de Venda:", "001 - RIBEIRAO PRETO", "Produto", "Alocado", "Vendido",
                              "Saldo para Venda", "010010-PICANHA BOVINA RESFRIADA", "120,000", "30,000", "90,000",
                              "Norva - Sistemas Corporativos - RB", "Usuário:", "NORVA", "Data:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << "\n" << texto.toStdString();
    // Checked apart from the fixed texts because it changes with the day of the run.
    EXPECT_TRUE(texto.contains(FormatDateTime(QStringLiteral("dd/mm/yyyy"), demo.Hoje())));
    EXPECT_FALSE(texto.contains(QStringLiteral("CONTRA FILE"))) << "a product with nothing allotted first is not listed";
}
