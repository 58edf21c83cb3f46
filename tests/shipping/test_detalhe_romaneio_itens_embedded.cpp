// The load-list editor's items, weights, closing, freight and payments on the embedded
// demo database: every statement prepares; the scale's weight files are imported line
// by line (a missing file writes nothing, a malformed line keeps what came before it),
// and measured against raw prepared inserts; the freight of each order follows the vehicle's capacity; the
// retention is written to the order; closing checks every item before writing.
#include "billing/faturamento/U_Faturamento.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "shipping/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "platform/ui/CxGrid.h"
#include "shipping/U_PedidoFrete.h"
#include "shell/routines/U_NORVA_BD.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/SalvaTela.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <functional>
#include <memory>

namespace teste_detalhe_romaneio_itens_embedded {

// A weight-file line: order, box, suffix, product (4), weight "dddd.ddd", pieces, date.
QString LinhaBalanca(int pedido, const QString& caixa, const QString& produto, double peso, int pecas = 1,
                     const QString& data = QStringLiteral("20261216"))
{
    // The columns are the fixed ones that the import reads, in a line of 75 characters. Suffix
    // 001, packaging 000.450 and time 0915 do not vary, so a box 55500011 is stored by the import
    // as 55500011001.
    QString l(75, QLatin1Char(' '));
    l.replace(0, 6, QString::number(pedido).rightJustified(6));
    l.replace(7, 8, caixa);
    l.replace(16, 3, QStringLiteral("001"));
    l.replace(28, 4, produto.rightJustified(4));
    // Eight characters with three decimals and leading zeros: 12.345 becomes 0012.345 and 8.25
    // becomes 0008.250. QString's %1 formats in the C locale, so the separator is a point whatever
    // the system's language.
    l.replace(38, 8, QStringLiteral("%1").arg(peso, 8, 'f', 3, QLatin1Char('0')));
    l.replace(47, 7, QStringLiteral("000.450"));
    l.replace(55, 3, QString::number(pecas).rightJustified(3, QLatin1Char('0')));
    l.replace(62, 8, data);
    l.replace(71, 4, QStringLiteral("0915"));
    return l;
}

class EmbeddedItensRomaneio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Product 12 (the scale knows 4-digit codes) on both orders of the demo list 1001.
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE, PESO_LIQUIDO, PESO_BRUTO) "
                                     "VALUES (912, '12', 'COXAO MOLE', 'KG', 1, 1.2)"));
        // The two added items, 3901 on order 2001 and 3902 on order 2002, have MODO_EMBARQUE 'L'.
        // The item grid does not list them: the closing test counts three rows there although the
        // orders hold five items, and the unit test changes 3901 to 'B' before looking for it.
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                     "VALOR_UNITARIO, SITUACAO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA) VALUES (3901, 2001, 912, 10, 30, 'A', 0, 'L', 'U')"));
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
                                     "VALOR_UNITARIO, SITUACAO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA) VALUES (3902, 2002, 912, 10, 30, 'A', 0, 'L', 'U')"));
        // The editor works on the current row of the billing screen, so the order matters: show
        // the screen, tick the filter, run the search, stand on list 1001, and only then build the
        // editor with the screen's context. If the list is not found, the fatal failure in SetUp
        // keeps the test body from running.
        tela_ = std::make_unique<TF_Faturamento>(Application);
        tela_->Show();
        tela_->cbAptosFaturar->Checked(true);
        tela_->b_executaClick(nullptr);
        ASSERT_TRUE(tela_->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        ed_ = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(tela_.get(), &tela_->Contexto);
        // The import looks for its files in this folder, the one where Arquivo writes them. An
        // editor built later by ReabreDetalhe does not get the folder, so a test that imports
        // after reopening must set it again.
        ed_->PastaArquivosPeso = demo_.Caminho(QString());
    }
    // The list searched again, load 1001 made current and a new detail window built on it.
    void ReabreDetalhe()
    {
        // Changes made by direct SQL to the list reach the screen's row only when the search runs
        // again, so tests call this after preparing their data. The ASSERT leaves only this
        // helper; a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        tela_->b_executaClick(nullptr);
        ASSERT_TRUE(tela_->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        // The old editor is destroyed before the new one is built, so two editors never work on
        // the same screen and row at once.
        ed_.reset();
        ed_ = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(tela_.get(), &tela_->Contexto);
    }
    // The billing screen in its freight mode; the weighing and CT-e warnings let through and
    // the closing question answered no.
    void ModoFrete()
    {
        // Must be called before AlteraRegistro, since the mode and the permitted dialogs have to
        // be in place when the window opens. Answering no to the save question means that closing
        // with mrCancel does not save the row being edited; what the window wrote at once stays
        // written.
        tela_->frete = true;
        dialogs.Allow(QStringLiteral("A Pesagem informada"));
        dialogs.Allow(QStringLiteral("Pedido CT-e"));
        dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    }
    void TearDown() override
    {
        // The editor holds the screen and its context, so it goes first.
        ed_.reset();
        tela_.reset();
    }
    void Arquivo(int pedido, const QStringList& linhas)
    {
        // The name is the order in six digits with the extension EXP, as the import expects.
        // Opening for writing replaces an earlier file of the same order, which the tests with
        // several cases rely on. An empty list still creates a file, needed because the import
        // wants one for each order. The stream is flushed and the file closed when the two locals
        // go out of scope, so it is complete on return.
        QFile f(demo_.Caminho(QStringLiteral("%1.EXP").arg(pedido, 6, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&f);
        for (const QString& l : linhas) out << l << "\n";
    }
    // Imported batches have an ID_LOTE; rows without one are not counted. A query without a result
    // would give an empty text, which becomes 0.
    int Lotes() { return demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_LOTE IS NOT NULL")).value(0).toInt(); }

    // Members are destroyed in reverse order, so the database and the two scripts outlive the
    // windows that use them.
    DemoEmbutido demo_;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> tela_;
    std::unique_ptr<TF_Faturamento_Detalhe_Romaneio> ed_;
};

TEST_F(EmbeddedItensRomaneio, EveryStatementOfItemsFreightAndPaymentsPreparesOnTheStandIn)
{
    // The statements are gathered from the classes that run them, so a new one added to those
    // lists is covered without touching this test. Check is asked for problems instead of running
    // the SQL, so the parameters need no values.
    QStringList comandos = TF_Faturamento_Detalhe_Romaneio::ComandosItensEFrete();
    comandos << TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Comandos() << TF_Faturamento_Detalhe_RomaneioValePedagio::Comandos()
             << TF_Faturamento_Detalhe_Romaneio_Remessa::SqlLotes();
    QStringList problemas;
    for (const QString& sql : comandos)
        for (const QString& p : demo_.Conexao->Check(sql)) problemas << p + QStringLiteral("\n  in: ") + sql.left(120);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
    // Without a minimum, an empty list of commands would pass the check above with nothing
    // examined.
    EXPECT_GE(comandos.size(), 50);
}

TEST_F(EmbeddedItensRomaneio, TheWeightFilesOfEveryOrderAreImportedAsBatches)
{
    // Three kinds of line are covered: one without a box, whose number is made from product and
    // weight, one with its own box number, and one with two pieces.
    Arquivo(2001, {LinhaBalanca(2001, QStringLiteral("00000000"), QStringLiteral("12"), 12.345),
                   LinhaBalanca(2001, QStringLiteral("55500011"), QStringLiteral("12"), 10.5)});
    Arquivo(2002, {LinhaBalanca(2002, QStringLiteral("00000000"), QStringLiteral("12"), 8.25, 2)});
    ed_->b_ImportaPesosClick(nullptr);
    EXPECT_EQ(ed_->vLotesImportados, 3);
    // Sorted by weight from 12.345 down to 8.25. The first and last numbers are made from product
    // 0012 and the weight without its third decimal, 001234 and 000825; the middle one is the box
    // 55500011 with suffix 001.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT NUMERO_CAIXA FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_LOTE IS NOT NULL ORDER BY PESO DESC")),
              (QStringList{QStringLiteral("90012001234"), QStringLiteral("55500011001"), QStringLiteral("90012000825")}));
    // Here the lightest comes first: 8.25 kg with two pieces on item 3902 of order 2002, then the
    // two batches of order 2001 on item 3901. The scale's code 12 has been turned into the product
    // key 912.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || '/' || SEQUENCIAL_PRODUTO || '/' || QUANTIDADE FROM NORVA_VEN.ITEM_PEDIDO_LOTE "
                                           "WHERE ID_LOTE IS NOT NULL ORDER BY PESO")),
              (QStringList{QStringLiteral("3902/912/2"), QStringLiteral("3901/912/1"), QStringLiteral("3901/912/1")}));
    // Every item of both orders shipped, product 12 brought up to its batches.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2001, 2002) AND EXPEDIDO = 1")),
              QStringList{QStringLiteral("5")});
    // The weight is compared in whole grams, 12345 + 10500 = 22845, so that a binary rounding
    // difference cannot fail the test.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT ROUND(QUANTIDADE_PESO * 1000) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3901")),
              QStringList{QStringLiteral("22845")}) << "12.345 + 10.5 kg";
    EXPECT_TRUE(ed_->lblStatusImportacao->Caption().isEmpty());

    // The batches as the remittance dialog lists them: by order and product, with sums.
    TF_Faturamento_Detalhe_Romaneio_Remessa lotes(tela_.get());
    // The parameter has to be set before the query is opened, and the dialog shows whatever this
    // query holds when ShowModal is called.
    lotes.Q_Lotes.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
    lotes.Q_Lotes.Open();
    // The handler is registered before ShowModal, which blocks until the window closes. The script
    // runs the handler while the window is open, and the value it returns closes it.
    modal.On("TF_Faturamento_Detalhe_Romaneio_Remessa", [&](TForm&) {
        EXPECT_EQ(lotes.Caption(), QStringLiteral("Detalhes Pedidos Remessa Armazenagem"));
        EXPECT_DOUBLE_EQ(lotes.Q_Lotes.FieldByName(QStringLiteral("PESO_TOTAL")).AsFloat(), 31.095);
        // The total is 3, the number of batches, and not the four pieces they hold. The average
        // follows from it: 31.095 / 3 = 10.365.
        EXPECT_DOUBLE_EQ(lotes.Q_Lotes.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsFloat(), 3);
        EXPECT_DOUBLE_EQ(lotes.Q_Lotes.FieldByName(QStringLiteral("PESO_MEDIO")).AsFloat(), 10.365);
        // The footer sum is computed by the grid and not by the SQL, so it is checked against the
        // same 31.095 separately.
        EXPECT_DOUBLE_EQ(lotes.viewLotes->DataController.Summary.FooterSummaryValues(1).ToDouble(), 31.095);
        EXPECT_TRUE(SalvaTela(lotes.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_remessa_lotes.png")));
        return mrOk;
    });
    lotes.ShowModal();
}

TEST_F(EmbeddedItensRomaneio, AMissingSecondFileWritesNothingForAnyOrder)
{
    // Only order 2001 gets a file. That file is valid, so a count of 0 batches afterwards shows
    // that all files are looked for before the first line is written.
    Arquivo(2001, {LinhaBalanca(2001, QStringLiteral("00000000"), QStringLiteral("12"), 12.345)});
    dialogs.Expect(QStringLiteral("Arquivo: (002002.EXP) para importação não Encontrado!!!"));
    // The user sees the message first and then EAbort ends the click, so the handler's remaining
    // steps do not run. The status label keeps the error text, unlike in a stop at a bad line,
    // where it ends empty.
    EXPECT_THROW(ed_->b_ImportaPesosClick(nullptr), EAbort);
    EXPECT_EQ(Lotes(), 0);
    EXPECT_EQ(ed_->lblStatusImportacao->Caption(), QStringLiteral("Erro na Busca de Arquivos..."));
}

// A line that does not convert, or whose order has no item of its product, stops the
// import there: the batches written before it stay, and so does the update of the orders
// whose files were done; the stopped order's items are not updated.
TEST_F(EmbeddedItensRomaneio, AMalformedLineOrAProductWithoutItemStopsTheImportAndKeepsWhatWasWritten)
{
    struct Caso {
        const char* nome;
        QStringList segundoArquivo;
        QString mensagem;
        int lotesGravados;
    };
    // The comma version has the same eight characters, so the rest of the line stays in its
    // columns and only the weight is unreadable.
    const QString ruim = LinhaBalanca(2002, QStringLiteral("00000000"), QStringLiteral("12"), 8.25).replace(38, 8, QStringLiteral("0008,250"));
    // The counts include the one batch of order 2001. In the first case the good first line of
    // order 2002 is written too, which makes 2; in the second case its only line has no matching
    // item, which leaves 1.
    const Caso casos[] = {
        {"a weight with a comma on the second line",
         {LinhaBalanca(2002, QStringLiteral("00000000"), QStringLiteral("12"), 8.25), ruim},
         QStringLiteral("002002.EXP: Linha 2 do arquivo de pesos: \"0008,250\""), 2},
        {"a product the order does not have", {LinhaBalanca(2002, QStringLiteral("00000000"), QStringLiteral("77"), 8.25)},
         QStringLiteral("O pedido 2002 não tem item do produto 77 do arquivo de pesos."), 1},
    };
    // Counts the items of the order that are not yet marked as shipped, with Null taken as 0. A
    // result of 0 therefore means that the whole order was brought up to date.
    const auto expedidos = [this](int pedido) {
        return demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1 AND NVL(EXPEDIDO, 0) = 0")
                                 .arg(pedido))
            .value(0)
            .toInt();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case leaves order 2001 marked as shipped, so the flags are cleared again;
        // otherwise the second case would find the expected state without the import having done
        // anything.
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
        // Batches of the earlier case stay in the table, so the difference is compared and not the
        // total. The same line of order 2001 imported a second time adds another batch: the import
        // does not recognise it as a repeat.
        const int antes = Lotes();
        Arquivo(2001, {LinhaBalanca(2001, QStringLiteral("00000000"), QStringLiteral("12"), 12.345)});
        Arquivo(2002, c.segundoArquivo);
        dialogs.ExpectContaining(c.mensagem);
        EXPECT_THROW(ed_->b_ImportaPesosClick(nullptr), EAbort);
        EXPECT_EQ(Lotes() - antes, c.lotesGravados);
        // The editor's counter covers one import and starts again with the next, so it is compared
        // directly while the table needs the subtraction above.
        EXPECT_EQ(ed_->vLotesImportados, c.lotesGravados);
        EXPECT_EQ(expedidos(2001), 0) << "the first order's file was done: its items are updated";
        EXPECT_GT(expedidos(2002), 0) << "the stopped order's items are not";
        EXPECT_TRUE(ed_->lblStatusImportacao->Caption().isEmpty());
    }
}

// A line goes to the item of its own order (the order key it carries), whatever file it is in.
TEST_F(EmbeddedItensRomaneio, ALineGoesToTheItemOfTheOrderItCarries)
{
    // The file is named for order 2001 but the line inside carries 2002. The batch must end on
    // item 3902, so the file name only decides which files are read and the line decides the item.
    Arquivo(2001, {LinhaBalanca(2002, QStringLiteral("55500077"), QStringLiteral("12"), 9.5)});
    // An empty file is enough for an order without boxes; a missing one would stop the import
    // before anything is written.
    Arquivo(2002, {});
    ed_->b_ImportaPesosClick(nullptr);
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = '55500077001'")),
              QStringList{QStringLiteral("3902")});
}

// 5 000 boxes of one order through the import, against the same rows inserted by a raw
// prepared statement on the same SQLite file. The ratio goes to the closing note.
TEST_F(EmbeddedItensRomaneio, BenchmarkImportOfFiveThousandBoxes)
{
    // The volume is large enough for the time per row to outweigh the cost of opening the file and
    // preparing the statements.
    constexpr int kCaixas = 5000;
    QStringList linhas;
    // The numbers from 10000000 up are eight digits long and all different, so they fill the box
    // column and no two lines share a box. The weights run from 10.00 to 14.99 and then repeat.
    for (int i = 0; i < kCaixas; ++i)
        linhas << LinhaBalanca(2001, QStringLiteral("%1").arg(10000000 + i), QStringLiteral("12"), 10 + (i % 500) / 100.0);
    Arquivo(2001, linhas);
    Arquivo(2002, {});
    QElapsedTimer t;
    // The clock starts after both files are written, so only the click itself is measured:
    // reading, finding the items, writing the batches and updating the orders.
    t.start();
    ed_->b_ImportaPesosClick(nullptr);
    const qint64 importacao = t.nsecsElapsed();
    // A time for a partial import would be meaningless, so the test stops here unless all rows
    // arrived.
    ASSERT_EQ(Lotes(), kCaixas);

    // The connection's own SQLite handle is used, so both timings work on the same file with the
    // same settings and indexes.
    sqlite3* h = demo_.Conexao->Handle();
    t.restart();
    // All raw inserts share one transaction. Without it SQLite would commit after each row, and
    // the comparison would measure the disk instead of the inserts.
    ASSERT_EQ(sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The schema and the table form one quoted identifier with a point in it; without the quotes
    // SQLite would take NORVA_VEN as the name of an attached database.
    ASSERT_EQ(sqlite3_prepare_v2(h,
                                 "INSERT INTO \"NORVA_VEN.ITEM_PEDIDO_LOTE\" (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA, "
                                 "DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                 -1, &st, nullptr),
              SQLITE_OK);
    for (int i = 0; i < kCaixas; ++i) {
        sqlite3_bind_int(st, 1, 900000 + i);
        sqlite3_bind_int(st, 2, 3901);
        const QByteArray lote = QByteArray::number(7000000 + i);
        // SQLITE_TRANSIENT makes SQLite copy the text at once. The byte array lives only for this
        // pass of the loop, so a pointer kept without a copy would outlast its data.
        sqlite3_bind_text(st, 3, lote.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, 10.5);
        sqlite3_bind_text(st, 5, lote.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 6, 46372.38);
        sqlite3_bind_int(st, 7, 912);
        sqlite3_bind_int(st, 8, 1);
        sqlite3_bind_double(st, 9, 46373.5);
        sqlite3_bind_double(st, 10, 0.45);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        // A statement that has run to its end is reset before its parameters are bound again. The
        // old bindings survive a reset, which does no harm because all ten are set in each pass.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    // The time is taken after COMMIT, so the cost of writing the transaction to the file is part
    // of the raw figure.
    const qint64 bruto = t.nsecsElapsed();
    // The ratio is reported and has no limit to meet, since times vary from machine to machine. A
    // value of 3.0 would mean that the import took three times as long as the raw inserts.
    const double razao = static_cast<double>(importacao) / static_cast<double>(bruto);
    std::printf("[ bench    ] weight import of %d boxes: %.1f ms; raw prepared inserts: %.1f ms; ratio %.1f\n", kCaixas, importacao / 1e6,
                bruto / 1e6, razao);
    // RecordProperty puts the ratio in the test's report, where it can be read without searching
    // the console output.
    RecordProperty("ratio", QString::number(razao, 'f', 1).toStdString());
}

// The manual freight spread by the stand-in's calculation: within the capacity the full
// truck is shared by weight, above it each order pays rate x weight; no weight, nothing.
TEST_F(EmbeddedItensRomaneio, TheOrderFreightFollowsTheCapacityOnTheDemoList)
{
    // A keyed weight of 0 is a weight and stays 0; only Null makes the database work one out.
    // Order 2001 therefore weighs nothing and order 2002 weighs 1000 + 1000 + 0.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 1000 WHERE SEQUENCIAL_ITEM_PEDIDO = 3002"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 1000 WHERE SEQUENCIAL_ITEM_PEDIDO = 3003"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 3902"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DESPESA_ADICIONAL = 10 WHERE SEQUENCIAL_PEDIDO = 2002"));
    struct Caso {
        double capacidade;
        const char* esperado;
    };
    // 2002 weighs 2000; the list too (2001 weighs nothing). Rate 0.5.
    const Caso casos[] = {{4000, "2001:0|2002:2010"}, {1500, "2001:0|2002:1010"}};
    for (const Caso& c : casos) {
        demo_.Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = %1 WHERE CODIGO_EQUIPAMENTO = 2").arg(c.capacidade));
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET CODIGO_VEICULO = 2, VALOR_FRETE_TABELA = 0.5 WHERE SEQUENCIAL_ROMANEIO = 1001"));
        TQuery bloco(QStringLiteral("Data_Base"));
        // The block is picked out of the editor's own commands by the name of the procedure it
        // calls, so the test runs the same text as the screen.
        bloco.SQL.Text(TF_Faturamento_Detalhe_Romaneio::ComandosFrete().filter(QStringLiteral("CALCULAR_FRETE_MANUAL")).value(0));
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
        // The block returns no rows, so it is executed and not opened. Its effect is read back
        // from the orders below.
        bloco.ExecSQL();
        EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || VALOR_FRETE_PAGAR FROM NORVA_VEN.PEDIDO "
                                               "WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1"))
                      .join(QLatin1Char('|')),
                  QString::fromUtf8(c.esperado))
            << c.capacidade;
        // The grid's own share agrees with what the database wrote.
        TQuery grade(QStringLiteral("Data_Base"));
        // The first command of the list is the grid's query, taken by position, so a command
        // inserted before it would change what is tested here. The query works out FRETE_PEDIDO
        // itself, while VALOR_FRETE_PAGAR is what the block has just stored; the two ways of
        // computing must give the same amount.
        grade.SQL.Text(TF_Faturamento_Detalhe_Romaneio::ComandosFrete().value(0));
        grade.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
        grade.Open();
        for (grade.First(); !grade.Eof(); grade.Next())
            EXPECT_DOUBLE_EQ(grade.FieldByName(QStringLiteral("FRETE_PEDIDO")).AsFloat(), grade.FieldByName(QStringLiteral("VALOR_FRETE_PAGAR")).AsFloat());
    }
}

// An item without a keyed gross weight weighs what is billed plus, per unit billed, the
// packing and the production tare, except bone-in meat; the grids, the list's weight and
// the database's spread agree.
TEST_F(EmbeddedItensRomaneio, AnItemsFreightWeightAddsThePackingAndTareUnlessBoneIn)
{
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 1000 WHERE SEQUENCIAL_ITEM_PEDIDO = 3002"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DESPESA_ADICIONAL = 0 WHERE SEQUENCIAL_PEDIDO = 2002"));
    // Per unit billed this makes 0.1 x 2 for the individual packing plus 0.3 of tare, and the
    // packaging row inserted below adds 0.5, so 1 kg in all.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET EMBALAGEM_INDIVIDUAL = 0.1, QUANTIDADE_EMBALAGEM = 2, TARA_PRODUCAO = 0.3 "
                                 "WHERE SEQUENCIAL_PRODUTO = 912"));
    // Earlier packaging of the product is removed so that the row of 0.5 is the only one that
    // counts.
    demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.EMBALAGEM WHERE SEQUENCIAL_PRODUTO = 912"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EMBALAGEM (SEQUENCIAL_PRODUTO, PESO) VALUES (912, 0.5)"));
    struct Caso {
        const char* classificacao;
        const char* pesoBruto; // of item 3902, 10 to bill
        double esperado;       // order 2002: 1000 of item 3002 plus item 3902
    };
    // Item 3902 bills 10. With CSO and no keyed weight it is 10 + 10 x 1 = 20, so the order weighs
    // 1020. With CCO nothing is added: 1010. A keyed weight of 7 is taken as it is, without
    // packing or tare, even for CSO: 1007.
    const Caso casos[] = {{"CSO", "NULL", 1020}, {"CCO", "NULL", 1010}, {"CSO", "7", 1007}};
    for (const Caso& c : casos) {
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = '%1' WHERE SEQUENCIAL_PRODUTO = 912").arg(QLatin1String(c.classificacao)));
        // The weight goes into the statement as text, so that NULL arrives as a real Null and not
        // as a zero.
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_FATURAR = 10, QUANTIDADE_PESO_BRUTO = %1 WHERE SEQUENCIAL_ITEM_PEDIDO = 3902")
                          .arg(QLatin1String(c.pesoBruto)));
        const QStringList comandos = TF_Faturamento_Detalhe_Romaneio::ComandosFrete();
        // Commands 0 and 2 are both grid queries, so the same weight is asked of each. They are
        // addressed by position in the list.
        for (const QString& sql : {comandos.value(0), comandos.value(2)}) {
            TQuery grade(QStringLiteral("Data_Base"));
            grade.SQL.Text(sql);
            grade.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
            grade.Open();
            ASSERT_TRUE(grade.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant(2002.0)));
            EXPECT_NEAR(grade.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), c.esperado, 1e-6) << c.classificacao << " " << c.pesoBruto;
            // The list's total equals the order's weight because all items of order 2001 were set
            // to 0.
            EXPECT_NEAR(grade.FieldByName(QStringLiteral("PESO_BRUTO_TOTAL")).AsFloat(), c.esperado, 1e-6);
        }
        TQuery lista(QStringLiteral("Data_Base"));
        // The list's own weight comes from a third query, found by a column name it contains. It
        // has to follow the same rule, or the editor would show a total that differs from the
        // orders beneath it.
        lista.SQL.Text(comandos.filter(QStringLiteral("PESO_LIQUIDO")).value(0));
        lista.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
        lista.Open();
        EXPECT_NEAR(lista.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), c.esperado, 1e-6);
        // Above a 100 kg truck each order pays rate x its own weight.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = 100 WHERE CODIGO_EQUIPAMENTO = 2"));
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET CODIGO_VEICULO = 2, VALOR_FRETE_TABELA = 1 WHERE SEQUENCIAL_ROMANEIO = 1001"));
        TQuery bloco(QStringLiteral("Data_Base"));
        bloco.SQL.Text(comandos.filter(QStringLiteral("CALCULAR_FRETE_MANUAL")).value(0));
        bloco.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
        bloco.ExecSQL();
        // With rate 1 and no extra expense the freight is the same number as the weight, so 1020
        // kg must pay 1020. This checks the weight used inside the database block, which the grid
        // queries cannot show.
        EXPECT_NEAR(demo_.Valores(QStringLiteral("SELECT VALOR_FRETE_PAGAR FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002")).value(0).toDouble(),
                    c.esperado, 1e-6);
    }
}

// The carrier's freight-sale table of the demo company for carrier 1: one item for the
// list's sector 5 (toll 33), priced 0.25 for the truck's fleet, with a km bonus from 100 km.
void TabelaFreteVenda(DemoEmbutido& demo, const char* tipoValor)
{
    // The statements run in this order because later rows refer to earlier keys: sector 5, the
    // calculation 77, its item 78 and then the prices of 78. Only the sector is deleted first, so
    // a test that calls this twice has to clear the other tables itself. The list's row is changed
    // as well, so a screen opened earlier needs a new search to see it.
    for (const QString& sql :
         {QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1"),
          QStringLiteral("DELETE FROM NORVA_VEN.SETOR_ENTREGA WHERE ID_SETOR_ENTREGA = 5"),
          QStringLiteral("INSERT INTO NORVA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (5, 5, 'CENTRO')"),
          QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET ID_SETOR_ENTREGA = 5, CODIGO_SETOR_ENTREGA = 5 WHERE SEQUENCIAL_ROMANEIO = 1001"),
          QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET KM_TOTAL_VIAGEM_ROTEIRIZACAO = 300 WHERE SEQUENCIAL_ROMANEIO = 1001"),
          QStringLiteral("UPDATE NORVA_FRO.TIPO_FROTA SET CAPACIDADE_KG = 9000 WHERE ID_TIPO_FROTA = 1"),
          QStringLiteral("INSERT INTO NORVA_VEN.TRANSPORTADORA_FRETE_VENDA (CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, ID_CALCULO_FRETE) VALUES (1, 1, 77)"),
          QStringLiteral("INSERT INTO NORVA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO, TIPO_CALCULO_TABELA_FRETE) VALUES (77, 'VENDA SUL', 0)"),
          QStringLiteral("INSERT INTO NORVA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, ID_CALCULO_FRETE, TIPO_VALOR, "
                         "UTILIZA_DESPESAS_PEDAGIO, VALOR_PEDAGIO, FATOR, TIPO, ID_SETOR_ENTREGA) VALUES (78, 77, '%1', 1, 33, 1.5, 'R', 5)")
              .arg(QLatin1String(tipoValor)),
          QStringLiteral("INSERT INTO NORVA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_ITEM, ID_TIPO_FROTA, VALOR) VALUES (78, 1, 0.25)"),
          QStringLiteral("INSERT INTO NORVA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_DESTINO_ITEM, FAIXA_KM_INICIAL, VALOR_BONUS_KM, "
                         "VALOR_BONUS_KM_PESO, PESO_MAXIMO) VALUES (78, 100, 0.5, 0.2, 1)")})
        demo.Executa(sql);
}

// The freight page shows the table that applies, arranged by its kind of value, with the
// list's distance, freight and weights; the table's own edits are read-only.
TEST_F(EmbeddedItensRomaneio, TheFreightPageShowsTheTableThatAppliesByItsKind)
{
    struct Caso {
        const char* tipo;
        bool valor, fator, bonus;
        const char* legendaFator;
    };
    // Each kind shows one of the three arrangements and hides the others: F the value, M the
    // factor, FB the bonus panel. The factor 1.5 is shown with a decimal comma.
    const Caso casos[] = {{"F", true, false, false, ""},
                          {"M", false, true, false, "- Fator:1,5 Peso Real(Bruto) qdo acima da capacidade"},
                          {"FB", false, false, true, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The keys 77 and 78 are fixed, so the rows of the previous kind are removed before the
        // table is inserted again.
        demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.TRANSPORTADORA_FRETE_VENDA"));
        demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.CALCULO_FRETE"));
        demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.PRECO_FRETE_DESTINO_ITEM"));
        demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.PRECO_FRETE_DESTINO_FROTA"));
        demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.PRECO_FRETE_FAIXA_KM"));
        TabelaFreteVenda(demo_, c.tipo);
        ModoFrete();
        // A new editor is built for each kind, so no caption or visibility left by the previous
        // one can satisfy the checks.
        ed_.reset();
        ed_ = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(tela_.get(), &tela_->Contexto);
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        bool visto = false;
        // The checks inside the handler run only if the window really opens, which is why visto is
        // tested afterwards. They use EXPECT and not ASSERT: the handler returns a modal result,
        // and an ASSERT needs a function that returns nothing.
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            visto = true;
            // The caption joins the calculation's key and its description.
            EXPECT_EQ(ed.txtDescricaoTabela->Caption(), QStringLiteral("77 - VENDA SUL"));
            EXPECT_EQ(ed.txtDescricaoFrota->Caption(), QStringLiteral("TRUCK REFRIGERADO"));
            EXPECT_EQ(ed.txtValorTabela->Visible(), c.valor);
            EXPECT_EQ(ed.lblFatorTabela->Visible(), c.fator);
            if (c.fator) EXPECT_EQ(ed.lblFatorTabela->Caption(), QString::fromUtf8(c.legendaFator));
            EXPECT_EQ(ed.pnlBonusTabela->Visible(), c.bonus);
            EXPECT_FALSE(ed.lblFaixa->Visible()) << "no km band outside a tariff table";
            // The fleet type was given 9000 kg in the setup, yet 12000 is shown: the capacity of
            // the vehicle itself is taken.
            EXPECT_EQ(ed.txtCapacidadeTabela->Caption(), FormatFloat(QStringLiteral(",0.000"), 12000)) << "the vehicle's capacity";
            if (c.bonus) {
                // 0.5 a km over the 200 km past the band, 0.2 a km above 1 kg: 100 + 40.
                EXPECT_DOUBLE_EQ(ed.Q_TabelaPreco.FieldByName(QStringLiteral("BONUS_KM")).AsFloat(), 100);
                EXPECT_DOUBLE_EQ(ed.Q_TabelaPreco.FieldByName(QStringLiteral("BONUS_PESO")).AsFloat(), 40);
                // The total adds the price for the fleet to both bonuses: 0.25 + 100 + 40 =
                // 140.25.
                EXPECT_DOUBLE_EQ(ed.Q_TabelaPreco.FieldByName(QStringLiteral("VALOR_TOTAL_FRETE")).AsFloat(), 140.25);
                EXPECT_EQ(ed.txtLabelPesoAcima->Caption(), QStringLiteral("(Acima Peso Combinado 1,000 Kg)"));
            }
            EXPECT_FALSE(ed.txtDistanciaKm->Caption().isEmpty());
            EXPECT_DOUBLE_EQ(ed.Q_Distancia_km.FieldByName(QStringLiteral("DISTANCIA_KM")).AsFloat(), 300);
            EXPECT_TRUE(ed.Q_PesoBruto.Active());
            EXPECT_EQ(ed.txtPesoBrutoRomaneio->DataSource()->DataSet(), &ed.Q_PesoBruto);
            // The setup turned the automatic calculation on, so descent of values goes from the
            // table to the row and the user cannot type over them.
            for (TDBEdit* e : {ed.DBEdit101, ed.edtValorDescarga, ed.edtValorPedagio, ed.edtValorSeguro})
                EXPECT_TRUE(e->ReadOnly()) << e->DataField().toStdString() << ": the table prices it";
            // Showing the page keeps value and kind only for the km and tariff tables.
            ed.pgc_dados_gerais->SelectTab(ed.TabDadosGerais);
            ed.pgc_dados_gerais->SelectTab(ed.TBS_frete);
            EXPECT_EQ(ed.txtDescricaoTipoValor->Visible(), QString::fromUtf8(c.tipo) == QLatin1String("M"));
            return mrCancel;
        });
        ed.AlteraRegistro(tela_->Q_Romaneio);
        EXPECT_TRUE(visto);
    }
}

// The box lists the tables of the carrier's calculation for a list that is not a
// transshipment, and of its transshipment calculation for a list that has a transshipment
// list or is a transshipment load; a table of another sector applies when it is the sector
// of a client of the list's orders.
TEST_F(EmbeddedItensRomaneio, TheFreightTablesFollowTheTransshipmentAndTheClientsSector)
{
    TabelaFreteVenda(demo_, "F");
    // A second calculation, 88, is set as the carrier's transshipment one, with item 89 for the
    // list's sector 5. The clients of the list's orders are moved to sector 9, so the client's
    // sector and the list's sector are different and can be told apart.
    for (const QString& sql :
         {QStringLiteral("UPDATE NORVA_VEN.TRANSPORTADORA_FRETE_VENDA SET ID_CALCULO_FRETE_TRANSBORDO = 88"),
          QStringLiteral("INSERT INTO NORVA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO, TIPO_CALCULO_TABELA_FRETE) VALUES (88, 'TRANSBORDO', 0)"),
          QStringLiteral("INSERT INTO NORVA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, ID_CALCULO_FRETE, TIPO_VALOR, "
                         "ID_SETOR_ENTREGA) VALUES (89, 88, 'F', 5)"),
          QStringLiteral("INSERT INTO NORVA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_ITEM, ID_TIPO_FROTA, VALOR) VALUES (89, 1, 0.4)"),
          QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ID_SETOR_ENTREGA = 9 WHERE CODIGO_CLIENTE IN "
                         "(SELECT CODIGO_CLIENTE FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1001)")})
        demo_.Executa(sql);
    struct Caso {
        const char* nome;
        int transbordoCarga, possuiTransbordo, setorItem;
        QStringList tabelas;
    };
    // The first three cases vary the two transshipment flags while item 78 stays in the list's
    // sector: neither gives 77, a transshipment list gives both tables, a transshipment load gives
    // 88 alone. The last two keep the flags off and move item 78: sector 9 is that of the clients
    // and still applies, sector 7 belongs to neither the list nor a client and leaves the box
    // empty.
    const Caso casos[] = {
        {"own calculation", 0, 0, 5, {QStringLiteral("77 - VENDA SUL")}},
        {"has a transshipment list", 0, 1, 5, {QStringLiteral("77 - VENDA SUL"), QStringLiteral("88 - TRANSBORDO")}},
        {"transshipment load", 1, 0, 5, {QStringLiteral("88 - TRANSBORDO")}},
        {"a client's sector", 0, 0, 9, {QStringLiteral("77 - VENDA SUL")}},
        {"another sector", 0, 0, 7, {}},
    };
    ModoFrete();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET TRANSBORDO_CARGA = %1, POSSUI_ROMANEIO_TRANSBORDO = %2 "
                                     "WHERE SEQUENCIAL_ROMANEIO = 1001")
                          .arg(c.transbordoCarga)
                          .arg(c.possuiTransbordo));
        // Only item 78 moves. Item 89 of the transshipment calculation stays in sector 5
        // throughout.
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PRECO_FRETE_DESTINO_ITEM SET ID_SETOR_ENTREGA = %1 WHERE ID_PRECO_FRETE_DESTINO_ITEM = 78")
                          .arg(c.setorItem));
        ed_.reset();
        ed_ = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(tela_.get(), &tela_->Contexto);
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        // The list is new for each case and filled only inside the window, so it stays empty if
        // the window does not open. The case with no tables checks in the handler that the query
        // is open, which separates an empty result from one never asked for.
        QStringList vistas;
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            TQuery& q = ed.Q_TabelaPreco;
            EXPECT_TRUE(q.Active());
            for (q.First(); !q.Eof(); q.Next()) vistas << q.FieldByName(QStringLiteral("DESCRICAO_TABELA")).AsString();
            return mrCancel;
        });
        ed.AlteraRegistro(tela_->Q_Romaneio);
        // The order of the rows is not what is tested, so both sides are compared sorted.
        vistas.sort();
        EXPECT_EQ(vistas, c.tabelas);
    }
}

// What the freight commands reopen: the buttons' routine reads the table as it now is;
// "Calcular Frete" reopens the grid, the table, the distance and the total but does not
// refresh the row's values from the table; entering the per-order grid writes the row and
// keeps it in edit, leaving it reopens the grid.
TEST_F(EmbeddedItensRomaneio, TheFreightCommandsReopenOnlyWhatTheyShow)
{
    TabelaFreteVenda(demo_, "F");
    ASSERT_NO_FATAL_FAILURE(ReabreDetalhe());
    ModoFrete();
    // Changes the price in the database behind the editor's back. A query that is still open keeps
    // the old price, so the value read afterwards tells whether the command reopened it.
    const auto preco = [this](double valor) {
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PRECO_FRETE_DESTINO_FROTA SET VALOR = %1 WHERE ID_PRECO_FRETE_DESTINO_ITEM = 78").arg(valor));
    };
    TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
    bool visto = false;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        visto = true;
        TQuery& r = tela_->Q_Romaneio;
        // Reads from the open dataset and not from the database, so it returns what the user would
        // see at that moment.
        const auto valorTabela = [&] { return ed.Q_TabelaPreco.FieldByName(QStringLiteral("VALOR")).AsFloat(); };
        EXPECT_DOUBLE_EQ(valorTabela(), 0.25);
        // 0.25 was loaded when the window opened. After this change the dataset must show 0.75,
        // which it can only do by reading the table again.
        preco(0.75);
        ed.HabilitaBotoesFrete();
        EXPECT_DOUBLE_EQ(valorTabela(), 0.75) << "the buttons' routine reopens the table";
        EXPECT_TRUE(ed.btnCalcularFrete->Enabled());
        EXPECT_EQ(ed.txtCapacidadeTabela->Caption(), FormatFloat(QStringLiteral(",0.000"), 12000));

        preco(0.9);
        r.FieldByName(QStringLiteral("VALOR_FRETE_TABELA")).AsFloat(0.5);
        // The table's toll is 33. Setting 0 in the row leaves a mark: if the command took the
        // table's values again, the 0 would be overwritten.
        r.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(0);
        // The dialogs are expected in the order in which they appear: first the question, answered
        // yes, then the notice that the freight was calculated.
        dialogs.Expect(QStringLiteral("Deseja calcular o frete ?"), mrYes);
        dialogs.Expect(QStringLiteral("Frete Calculado !"));
        ed.b_CalcularFreteClick(nullptr);
        EXPECT_DOUBLE_EQ(valorTabela(), 0.9) << "the table is reopened";
        EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(), 0) << "the row's values are not taken again";
        EXPECT_TRUE(ed.Q_Distancia_km.Active());
        EXPECT_TRUE(ed.Q_ValorFrete.Active());

        // The rate is typed into the row but not saved. Entering the grid must store it, because
        // the freight per order is worked out in the database from the stored rate.
        r.FieldByName(QStringLiteral("VALOR_FRETE_TABELA")).AsFloat(0.6);
        ed.cxGrid1Enter(nullptr);
        EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT CAST(ROUND(VALOR_FRETE_TABELA * 10) AS INTEGER) FROM NORVA_VEN.ROMANEIO "
                                               "WHERE SEQUENCIAL_ROMANEIO = 1001")).value(0),
                  QStringLiteral("6")) << "entering the grid writes the row";
        // After the write the row must be open for editing again, otherwise the next field that
        // the user or the window's code changes would find it closed.
        EXPECT_EQ(r.State(), dsEdit) << "the row stays in edit";
        // The grid's query is closed by hand so that its being open after the exit can only be the
        // exit's work. It returns two rows, one for each order of the list.
        ed.Q_PedidoFrete.Close();
        ed.cxGrid1Exit(nullptr);
        EXPECT_TRUE(ed.Q_PedidoFrete.Active());
        EXPECT_EQ(ed.Q_PedidoFrete.RecordCount(), 2);
        return mrCancel;
    });
    ed.AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_TRUE(visto);
}

// Changing the carrier, the vehicle or the sector brings the table's values into the row;
// a new vehicle spreads the freight typed by hand over its own capacity at once.
TEST_F(EmbeddedItensRomaneio, TheTransportExitsRefreshTheFreightValues)
{
    TabelaFreteVenda(demo_, "P");
    // The billing screen reads the list's new sector.
    ASSERT_NO_FATAL_FAILURE(ReabreDetalhe());
    ModoFrete();
    {
        // The reference lives in this inner block because ReabreDetalhe, called further down,
        // destroys this editor; a second reference is taken to the new one.
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            TQuery& r = tela_->Q_Romaneio;
            EXPECT_EQ(r.State(), dsEdit);
            // The exit handlers are called directly, as they would be when the user leaves the
            // field. The carrier and the sector keep their values, which shows that the refresh
            // does not depend on a change; only the vehicle gets a new code first.
            const std::pair<const char*, std::function<void()>> saidas[] = {
                {"carrier", [&] { ed.DBEdit2Exit(ed.DBEdit2); }},
                {"sector", [&] { ed.DBEdit15Exit(ed.DBEdit15); }},
                {"vehicle", [&] {
                     r.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(2);
                     ed.DBEdit7Exit(ed.DBEdit7);
                 }}};
            for (const auto& [nome, sai] : saidas) {
                // The toll is set to 0 before each exit, so the 33 of the table found afterwards
                // was brought by that exit and not by an earlier one.
                r.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(0);
                sai();
                EXPECT_DOUBLE_EQ(r.FieldByName(QStringLiteral("VALOR_PEDAGIO")).AsFloat(), 33) << nome;
            }
            EXPECT_EQ(ed.txtCapacidadeTabela->Caption(), FormatFloat(QStringLiteral(",0.000"), 4000)) << "the new vehicle's capacity";
            return mrCancel;
        });
        ed.AlteraRegistro(tela_->Q_Romaneio);
    }
    // By hand at 0.5 a kg: 2002 carries the list's whole 2000 kg, so it pays the full truck,
    // 12000 kg before and 4000 kg after the change.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 1000 WHERE SEQUENCIAL_ITEM_PEDIDO IN (3002, 3003)"));
    // The stored freight is cleared so that the amount found later must have been written by the
    // editor.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET DESPESA_ADICIONAL = 0, VALOR_FRETE_PAGAR = NULL WHERE SEQUENCIAL_ROMANEIO = 1001"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET CODIGO_VEICULO = 1, VALOR_FRETE_TABELA = 0.5 WHERE SEQUENCIAL_ROMANEIO = 1001"));
    ASSERT_NO_FATAL_FAILURE(ReabreDetalhe());
    TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
    QStringList antes;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        // Read inside the window before the vehicle changes. The amount is already there, so
        // opening the editor in freight mode spreads the manual freight: 0.5 x 12000 = 6000.
        antes = demo_.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || VALOR_FRETE_PAGAR FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002"));
        tela_->Q_Romaneio.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat(2);
        ed.DBEdit7Exit(ed.DBEdit7);
        return mrCancel;
    });
    ed.AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_EQ(antes, QStringList{QStringLiteral("2002:6000")}) << "the 12000 kg truck shared by weight";
    // 0.5 x 4000 = 2000 stays in the database although the window was cancelled and the save
    // question is answered no. The spreading is written when the vehicle field is left, apart from
    // the list's own save.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || VALOR_FRETE_PAGAR FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2002")),
              QStringList{QStringLiteral("2002:2000")});
}

// An item's unit is the product's weight unit, else its unit of measure; a product sold
// by the kilo is valued by weight.
TEST_F(EmbeddedItensRomaneio, TheItemsUnitIsTheProductsWeightUnitElseItsUnitOfMeasure)
{
    // Changing MODO_EMBARQUE to 'B' brings item 3901 into the grid's query. 12 kg and three pieces
    // at 10 give 120 by weight and 30 by box, so the value shows which of the two was used.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'B', TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE_PESO = 12, "
                                 "QUANTIDADE_EXPEDIDO = 3, VALOR_UNITARIO = 10 WHERE SEQUENCIAL_ITEM_PEDIDO = 3901"));
    struct Caso {
        const char* peso;
        const char* medida;
        const char* unidade;
        double valor;
    };
    // The units are written with their SQL quotes so that NULL can be passed in the same way. The
    // weight unit wins when both are given. With it missing, CX gives 3 x 10 = 30 and KG gives 12
    // x 10 = 120. The product's UNIDADE is 'UN' in all cases and does not appear in the result.
    const Caso casos[] = {{"'KG'", "'CX'", "KG", 120}, {"NULL", "'CX'", "CX", 30}, {"NULL", "'KG'", "KG", 120}};
    // The statement is found by a column name in it. If that name changed, the text would come
    // back empty, and the check below stops the test with a clear cause.
    const QString sql = TF_Faturamento_Detalhe_Romaneio::ComandosItensEFrete().filter(QStringLiteral("DESCRICAO_PEDIDO")).value(0);
    ASSERT_FALSE(sql.isEmpty());
    for (const Caso& c : casos) {
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = %1, CODIGO_UNIDADE_MEDIDA = %2, UNIDADE = 'UN' "
                                     "WHERE SEQUENCIAL_PRODUTO = 912")
                          .arg(QLatin1String(c.peso), QLatin1String(c.medida)));
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
        q.Open();
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3901.0))) << c.peso << " " << c.medida;
        EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(), QString::fromUtf8(c.unidade));
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_ITEM_PEDIDO_FECHAMENTO")).AsFloat(), c.valor);
    }
}

// Leaving the certificate number writes the row at once; after a change a new row follows
// for the next number, a new row is written alone; a row without a number is not written.
TEST_F(EmbeddedItensRomaneio, LeavingTheCertificateNumberWritesTheRow)
{
    TQuery& q = ed_->Q_Certificado;
    // Reads the stored numbers from the table itself, so a row that exists only in the open
    // dataset is not counted.
    const auto gravados = [this] {
        return demo_.Valores(QStringLiteral("SELECT CERTIFICADO_SANITARIO_NACIONAL FROM NORVA_VEN.ROMANEIO_CERTIFICADO "
                                            "WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1"));
    };
    // The button puts the dataset into insert with the list's key as the editor sets it; the test
    // adds just the number.
    ed_->btn_AdicionaClick(ed_->btn_Adiciona);
    ASSERT_EQ(q.State(), dsInsert);
    q.FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).AsString(QStringLiteral("CSN-1"));
    // The grid's exit handler is called directly. It writes the row even though neither the list
    // nor the window is saved.
    ed_->grdCertificado->OnExit(ed_->grdCertificado);
    EXPECT_EQ(gravados(), QStringList{QStringLiteral("CSN-1")});
    EXPECT_EQ(q.State(), dsBrowse) << "a new row is not followed by another";
    // Now an existing row is changed. The exit writes it and then opens a new one, which is why
    // the state is insert afterwards and was browse after the first exit.
    q.Edit();
    q.FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).AsString(QStringLiteral("CSN-2"));
    ed_->grdCertificado->OnExit(ed_->grdCertificado);
    EXPECT_EQ(gravados(), QStringList{QStringLiteral("CSN-2")});
    EXPECT_EQ(q.State(), dsInsert) << "a changed row is followed by a new one";
    // The row opened by the previous exit has no number yet. Leaving it must not store an empty
    // certificate, so the list of stored numbers stays as it was.
    ed_->grdCertificado->OnExit(ed_->grdCertificado);
    EXPECT_EQ(gravados(), QStringList{QStringLiteral("CSN-2")}) << "the empty row is not written";
}

// A double click on a freight payment or a toll voucher opens the change of that row.
TEST_F(EmbeddedItensRomaneio, ADoubleClickChangesAPaymentOrAVoucher)
{
    // The payment and the voucher have to be in the tables before AbrePagamentosFrete, which opens
    // the queries behind both grids.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, "
                                 "TIPO_PAGAMENTO, VALOR_TOTAL_FRETE) VALUES (61, 1001, 0, 500)"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, VALOR) "
                                 "VALUES (71, 1001, 25)"));
    ed_->AbrePagamentosFrete();
    struct Caso {
        TcxGridDBTableView* grade;
        const char* janela;
        TQuery* consulta;
        const char* chave;
        double linha;
    };
    // Each case ties a grid to the window it opens, the query that is edited and the key expected
    // there. The pointers belong to the current editor, which is not rebuilt in this test.
    const Caso casos[] = {{ed_->viewPagamentoFrete, "TF_Faturamento_Detalhe_RomaneioPagamentoFrete", &ed_->Q_PagamentoFrete,
                           "ID_ROMANEIO_PAGAMENTO_FRETE", 61},
                          {ed_->viewValePedagio, "TF_Faturamento_Detalhe_RomaneioValePedagio", &ed_->Q_CteValePedagio, "ID_ROMANEIO_VALE_PEDAGIO", 71}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        ASSERT_EQ(c.grade->ViewData.RowCount(), 1);
        // Stays 0 if the window does not open, and the comparison with the key after the double
        // click then fails.
        double aberta = 0;
        modal.On(QString::fromUtf8(c.janela), [&](TForm&) {
            aberta = c.consulta->FieldByName(QString::fromUtf8(c.chave)).AsFloat();
            // The row must already be in edit when the window shows it: a double click changes the
            // row and does not add a new one.
            EXPECT_EQ(c.consulta->State(), dsEdit);
            return mrCancel;
        });
        // The call returns only after the handler has closed the window, so the key can be
        // compared on the next line.
        c.grade->DblClickCell(0, c.grade->Columns(0));
        EXPECT_EQ(aberta, c.linha);
    }
}

// The remittance dialog's batches carry the reception item each box came from.
TEST_F(EmbeddedItensRomaneio, TheRemittanceBatchesCarryTheirReceptionItem)
{
    // This batch is inserted by hand and has no ID_LOTE. The dialog's query lists it all the same,
    // so unlike Lotes it does not depend on that column.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, "
                                 "NUMERO_CAIXA, QUANTIDADE, PESO, ID_ITEM_RECEPCAO_PRODUTO) VALUES (9801, 3901, 912, 88001, 1, 10, 55)"));
    TF_Faturamento_Detalhe_Romaneio_Remessa lotes(tela_.get());
    lotes.Q_Lotes.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(1001);
    lotes.Q_Lotes.Open();
    ASSERT_TRUE(lotes.Q_Lotes.Locate(QStringLiteral("ID_ITEM_PEDIDO_LOTE"), Variant(9801.0)));
    EXPECT_DOUBLE_EQ(lotes.Q_Lotes.FieldByName(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).AsFloat(), 55);
}

TEST_F(EmbeddedItensRomaneio, TheRetentionIsWrittenToTheOrder)
{
    // The object carries the order's key and the figures of the calculation; the method needs no
    // screen. The CFOP takes no part in the amount and is only stored with it.
    TPedidoFrete p;
    p.FSeqPedido = 2002;
    p.FBase = 100.005;
    p.FAliquota = 12;
    p.FCFOP = 5353;
    // 12% of 100.005 is 12.0006, kept as 12.00. The base is stored as given, 100.005, and serves
    // as the service value as well, so only the retained amount is rounded.
    EXPECT_DOUBLE_EQ(p.CalcularManualRetencaoICMSFrete(true).ToDouble(), 12.00);
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT FRETE_BASE_ICMS_RETENCAO || '|' || FRETE_ALIQUOTA_ICMS_RETENCAO || '|' || FRETE_VALOR_ICMS_RETENCAO "
                                           "|| '|' || FRETE_CFOP_RETENCAO || '|' || FRETE_VALOR_SERVICO_RETENCAO FROM NORVA_VEN.PEDIDO "
                                           "WHERE SEQUENCIAL_PEDIDO = 2002")),
              QStringList{QStringLiteral("100.005|12|12|5353|100.005")});
    // One order in the whole table has a retained amount, so the update was limited to the key in
    // the object.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE FRETE_VALOR_ICMS_RETENCAO IS NOT NULL")),
              QStringList{QStringLiteral("1")});
}

// Reopening clears the seal and the release; closing refuses a missing seal and a
// quantity that disagrees with the weight before anything is written, then stamps the
// release and marks the shipped items in one unit of work.
TEST_F(EmbeddedItensRomaneio, ClosingChecksEveryItemBeforeWritingAndReopeningUndoesIt)
{
    // The net-weight check is switched on because the second refusal depends on it, and the
    // closing of the freight inside billing is switched off. The two added items are set as not
    // shipped along with the others, so the count starts from 0.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 0, CONSISTE_EXPED_PESO_LIQUIDO = 1"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    // The parameters were loaded in SetUp. Closing their query makes the next search read the
    // changed values; without this the editor would work with the old ones. The search also loses
    // the current row, so list 1001 is located again.
    tela_->Q_Parametros.Close();
    tela_->b_executaClick(nullptr);
    ASSERT_TRUE(tela_->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
    // Puts seal, releasing user, release state and number of shipped items into one text, so a
    // single comparison shows whether anything at all was written. A dash stands for Null.
    const auto estado = [this] {
        return demo_.Valores(QStringLiteral("SELECT NVL(NUMERO_LACRE, '-') || '|' || NVL(USUARIO_LIBERACAO_FATURAMENTO, '-') || '|' || "
                                            "CASE WHEN DATA_LIBERACAO_FATURAMENTO IS NULL THEN 'aberto' ELSE 'liberado' END "
                                            "FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001"))
                   .value(0) +
               QStringLiteral(" expedidos ") +
               demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (2001, 2002) AND EXPEDIDO = 1"))
                   .value(0);
    };
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    // The questions and refusals are listed in the order in which the clicks below raise them:
    // reopen, close without a seal, close with a divergence, reopen, close. Changing a click means
    // changing this list.
    dialogs.Expect(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
    dialogs.Expect(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    dialogs.Expect(QStringLiteral("Atenção! É necessário informar o número do lacre!"));
    dialogs.Expect(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    // 120 kg at 1 kg net gives 120 pieces expected, against 12 shipped.
    dialogs.Expect(QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: 48215, Produto 10010 - PICANHA BOVINA RESFRIADA. "
                                  "Quantidade Prevista 120 quantidade informada 12"));
    dialogs.Expect(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
    dialogs.Expect(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    QString depoisDeReabrir, depoisDeRecusar;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        EXPECT_TRUE(ed.TabSheet1->TabVisible());
        EXPECT_TRUE(ed.btnImportarPesos->Visible()) << "the list has items";
        EXPECT_EQ(ed.Q_Item_Pedido.RecordCount(), 3);
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio"));
        // The page is brought to the front before the screenshot, so that the picture shows the
        // items.
        ed.PageControl1->ActivePage(ed.TabSheet1);
        EXPECT_TRUE(SalvaTela(ed.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_itens.png")));

        // The demo list arrives sealed, so the button starts as the reopening one. The same button
        // does both jobs, and its caption tells which one the next click will do.
        ed.btnEncerrar->Click();
        depoisDeReabrir = estado();
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
        // Reopening removed the seal, so this closing stops at the missing seal, before the items
        // are looked at.
        EXPECT_THROW(ed.btnEncerrar->Click(), EAbort);
        // The seal is keyed; the first item's 12 boxes for 120 kg of 1 kg each are refused.
        tela_->Q_Romaneio.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("L-777"));
        EXPECT_THROW(ed.btnEncerrar->Click(), EAbort);
        depoisDeRecusar = estado();
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio")) << "the seal typed shows the list as closed";
        EXPECT_FALSE(ed.viewItemPedidoQUANTIDADE_PESO->Options.Editing);
        // Reopened, its weights set to agree with the quantities and sealed again, it closes.
        ed.btnEncerrar->Click();
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
        EXPECT_TRUE(ed.viewItemPedidoQUANTIDADE_PESO->Options.Editing);
        tela_->Q_Romaneio.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("L-777"));
        // With 1 kg net per piece, a weight equal to the shipped quantity makes the expected and
        // the shipped quantity the same, for example 12 kg for 12 pieces. Each row is posted
        // before moving on, as closing reads the items from this dataset.
        for (ed.Q_Item_Pedido.First(); !ed.Q_Item_Pedido.Eof(); ed.Q_Item_Pedido.Next()) {
            ed.Q_Item_Pedido.Edit();
            ed.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(ed.Q_Item_Pedido.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).AsFloat());
            ed.Q_Item_Pedido.Post();
        }
        ed.btnEncerrar->Click();
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio"));
        return mrCancel;
    });
    ed_->AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_EQ(depoisDeReabrir, QStringLiteral("-|-|aberto expedidos 0"));
    // The state after both refusals equals the state after reopening, so neither the seal typed
    // nor a mark on an earlier item had reached the database.
    EXPECT_EQ(depoisDeRecusar, depoisDeReabrir) << "refused at the first item: nothing was written";
    // Three of the five items are marked: those in the grid. Items 3901 and 3902 are not listed
    // there and stay as they were.
    EXPECT_EQ(estado(), QStringLiteral("L-777|NORVA|liberado expedidos 3"));
}

// Closing goes item by item in grid order: a cancelled item is stamped as soon as it
// passed its checks, and a later item's refusal keeps that stamp; nothing else is written.
TEST_F(EmbeddedItensRomaneio, AClosingRefusedAtAnItemKeepsTheCancelledItemsBeforeIt)
{
    // With the net-weight check off, only a missing weight or quantity can refuse an item, so the
    // quantities of the demo items need no adjusting.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = 0, CONSISTE_EXPED_PESO_LIQUIDO = 0"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO IN (2001, 2002)"));
    tela_->Q_Parametros.Close();
    tela_->b_executaClick(nullptr);
    ASSERT_TRUE(tela_->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    dialogs.Expect(QStringLiteral("Deseja reabrir o romaneio? "), mrYes);
    dialogs.Expect(QStringLiteral("Deseja fechar o Romaneio? "), mrYes);
    // The product in the message depends on which item comes second in the grid, so only the start
    // of the text is expected.
    dialogs.ExpectContaining(QStringLiteral("Atenção! Informe o Peso para o Produto "));
    // The window is left with a typed seal that is not saved; the question about it is answered
    // no, so nothing more is written on the way out.
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    QString cancelado, recusado;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        TQuery& itens = ed.Q_Item_Pedido;
        ed.btnEncerrar->Click();
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Fechar Romaneio"));
        tela_->Q_Romaneio.FieldByName(QStringLiteral("NUMERO_LACRE")).AsString(QStringLiteral("L-778"));
        // The first item in grid order is cancelled, the second has no weight.
        itens.First();
        cancelado = TextoCampo(itens, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
        itens.Edit();
        itens.FieldByName(QStringLiteral("CANCELADO")).AsFloat(1);
        itens.Post();
        itens.Next();
        recusado = TextoCampo(itens, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
        itens.Edit();
        // A weight of 0 on an item that is not cancelled fails the first of the closing checks.
        // The cancelled item before it passes, as neither weight nor quantity is asked of it.
        itens.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(0);
        itens.Post();
        EXPECT_THROW(ed.btnEncerrar->Click(), EAbort);
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio")) << "locked by the seal typed";
        return mrCancel;
    });
    ed_->AlteraRegistro(tela_->Q_Romaneio);
    ASSERT_FALSE(cancelado.isEmpty());
    // The sort puts the cancelled item first whatever the two keys are. It must carry the label,
    // EXPEDIDO 1 and quantity 0. For the refused item the label and quantity are read from its row
    // when the comparison is made, so the fixed part of its expected text is EXPEDIDO 0.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT NVL(ROTULO, '-') || '|' || EXPEDIDO || '|' || QUANTIDADE FROM NORVA_VEN.ITEM_PEDIDO "
                                           "WHERE SEQUENCIAL_ITEM_PEDIDO IN (%1, %2) ORDER BY CASE WHEN SEQUENCIAL_ITEM_PEDIDO = %1 THEN 0 ELSE 1 END")
                                .arg(cancelado, recusado)),
              (QStringList{QStringLiteral("CANCELADO|1|0"), demo_.Valores(QStringLiteral("SELECT NVL(ROTULO, '-') || '|0|' || QUANTIDADE FROM "
                                                                                          "NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = %1")
                                                                               .arg(recusado))
                                                                .value(0)}))
        << "the cancelled item before the refused one keeps its stamp; the refused one is untouched";
    // The release belongs to the list as a whole and comes after the last item, so it is still
    // missing although one item was stamped.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT CASE WHEN DATA_LIBERACAO_FATURAMENTO IS NULL THEN 'aberto' ELSE 'liberado' END "
                                           "FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001")),
              QStringList{QStringLiteral("aberto")});
}

// A term payment switched to cash: the instalments go only with the payment's save; a
// change abandoned keeps them.
TEST_F(EmbeddedItensRomaneio, InstalmentsDroppedByATypeChangeGoAtOnceEvenIfThePaymentIsAbandoned)
{
    // Type 1 is the term payment. The contract of 1000 is met by the advance of 200 and the
    // instalments of 300 and 500 inserted for each case.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, "
                                 "ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CODIGO_BANCO, AGENCIA, VALOR_CONTRATO, VALOR_ADIANTAMENTO) "
                                 "VALUES (41, 1001, 1, 1, 1000, 1, '1234', 1000, 200)"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET FANTASIA = 'VALE DO CAPIM' WHERE ID_ENTIDADE = 1"));
    // One component of 1000 equals the contract, so the closing sums pass when the payment is
    // saved. The values follow the column order of the table, since no columns are named.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROM_COMPONENTES_PAG_FRETE VALUES (51, 41, '01', 1000, NULL)"));
    ed_->AbrePagamentosFrete();
    ASSERT_EQ(ed_->Q_PagamentoFrete.RecordCount(), 1);
    // Counts in the database and not in the window's dataset, so it shows what would be left if
    // the window disappeared at this moment.
    const auto parcelas = [this] {
        return demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = 41")).value(0);
    };
    const QString pergunta = QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar Será Apagada.");
    struct Caso {
        int salvar;            // the answer to "Dados alterados..."
        const char* parcelas;  // instalments left in the database
        const char* tipo;
    };
    // The instalments are gone in both cases. Only the payment itself follows the answer: with No
    // it keeps type 1, with Yes it is stored as type 0. The deletion is written on its own and is
    // not undone by abandoning the payment.
    for (const Caso& c : {Caso{mrNo, "0", "1"}, Caso{mrYes, "0", "0"}}) {
        // Each case starts from a term payment with an advance, because the one before may have
        // changed the row. The instalments can be inserted again under the keys 61 and 62 since
        // the previous case deleted them.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE SET TIPO_PAGAMENTO = 1, VALOR_ADIANTAMENTO = 200 "
                                     "WHERE ID_ROMANEIO_PAGAMENTO_FRETE = 41"));
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO VALUES (61, 41, TO_DATE('30/12/2026', 'DD/MM/YYYY'), 300)"));
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO VALUES (62, 41, TO_DATE('30/01/2027', 'DD/MM/YYYY'), 500)"));
        // The payment was changed by direct SQL, so the editor's query is opened again before the
        // window edits its row.
        ed_->AbrePagamentosFrete();
        dialogs.Expect(pergunta, mrYes);
        dialogs.Expect(QStringLiteral("Dados alterados. Deseja gravar o registro?"), c.salvar);
        // The window works on the editor's own payment query, reached through Editor. What it
        // changes there is the row that AlteraRegistro is given below.
        TF_Faturamento_Detalhe_RomaneioPagamentoFrete d(ed_.get(), ed_.get());
        modal.On("TF_Faturamento_Detalhe_RomaneioPagamentoFrete", [&](TForm&) {
            EXPECT_EQ(d.Q_Prazo.RecordCount(), 2);
            EXPECT_TRUE(d.TabPrazo->TabVisible());
            // The field is changed first and the handler is called next, as when the user picks
            // another type. The handler compares the new type with the instalments present and
            // asks its question.
            d.Editor->Q_PagamentoFrete.FieldByName(QStringLiteral("TIPO_PAGAMENTO")).AsFloat(0);
            d.TipoPagamentoAlterado(d.cmbTipoPagamento);
            EXPECT_TRUE(d.Q_Prazo.IsEmpty());
            EXPECT_FALSE(d.TabPrazo->TabVisible());
            EXPECT_EQ(d.Editor->Q_PagamentoFrete.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat(), 0.0) << "cash has no advance";
            EXPECT_EQ(parcelas(), QStringLiteral("0")) << "each instalment is deleted at once";
            // Closing this way with a changed row brings up the save question, and its scripted
            // answer decides whether the payment is stored.
            return mrCancel;
        });
        d.AlteraRegistro(ed_->Q_PagamentoFrete);
        EXPECT_EQ(parcelas(), QString::fromUtf8(c.parcelas));
        EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT TIPO_PAGAMENTO FROM NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = 41")),
                  QStringList{QString::fromUtf8(c.tipo)});
        ed_->AbrePagamentosFrete();
    }
}

// Answering No keeps the term type and its instalments.
TEST_F(EmbeddedItensRomaneio, KeepingTheTermTypeKeepsTheInstalments)
{
    // No advance this time: the single instalment of 1000 covers the contract alone, so the
    // payment can be saved at the end without a refusal.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, "
                                 "ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CODIGO_BANCO, AGENCIA, VALOR_CONTRATO, VALOR_ADIANTAMENTO) "
                                 "VALUES (42, 1001, 1, 1, 1000, 1, '1234', 1000, 0)"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET FANTASIA = 'VALE DO CAPIM' WHERE ID_ENTIDADE = 1"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROM_COMPONENTES_PAG_FRETE VALUES (52, 42, '01', 1000, NULL)"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO VALUES (63, 42, TO_DATE('30/12/2026', 'DD/MM/YYYY'), 1000)"));
    ed_->AbrePagamentosFrete();
    dialogs.Expect(QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar Será Apagada."), mrNo);
    TF_Faturamento_Detalhe_RomaneioPagamentoFrete d(ed_.get(), ed_.get());
    modal.On("TF_Faturamento_Detalhe_RomaneioPagamentoFrete", [&](TForm&) {
        // The type is set to 0 as above, but the question is answered no, and the handler itself
        // puts the field back to 1 and leaves the instalment alone.
        d.Editor->Q_PagamentoFrete.FieldByName(QStringLiteral("TIPO_PAGAMENTO")).AsFloat(0);
        d.TipoPagamentoAlterado(d.cmbTipoPagamento);
        EXPECT_EQ(d.Editor->Q_PagamentoFrete.FieldByName(QStringLiteral("TIPO_PAGAMENTO")).AsFloat(), 1.0);
        EXPECT_EQ(d.Q_Prazo.RecordCount(), 1);
        // The save button runs the payment's checks and ends the window. The handler therefore
        // returns mrNone and leaves the outcome to the button.
        d.B_Grava->Click();
        return mrNone;
    });
    d.AlteraRegistro(ed_->Q_PagamentoFrete);
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = 42")),
              QStringList{QStringLiteral("1")});
}

// An edit that lowers the order's total posts without the limit checks and is written
// at once; one that raises it past the client's credit is refused and writes nothing.
TEST_F(EmbeddedItensRomaneio, AnItemEditPastTheCreditIsRefusedAndALowerOneIsWritten)
{
    // With the two added items gone, the orders hold the demo's three items, whose weights make up
    // the total checked at the end.
    demo_.Executa(QStringLiteral("DELETE FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO IN (3901, 3902)"));
    // The credit check needs both the client and the order category set to block; the next
    // statement does the category. A limit per order of 0 means none, so the credit message is the
    // one that can appear.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1, LIMITE_CREDITO = 100, LIMITE_PEDIDO = 0 WHERE CODIGO_CLIENTE = 101"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1"));
    ed_->AbreItensPedido();
    TQuery& i = ed_->Q_Item_Pedido;
    ASSERT_TRUE(i.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
    // The stored weight in whole grams, read from the table, so a value still waiting in the
    // dataset does not count.
    const auto peso = [this] {
        return demo_.Valores(QStringLiteral("SELECT ROUND(QUANTIDADE_PESO * 1000) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")).value(0);
    };
    i.Edit();
    // One kilo more than the stored 120 raises the order's total, so the limits are consulted, and
    // the credit of 100 does not cover it.
    i.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(121);
    dialogs.Expect(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    // The refusal comes before the write: the message is shown, EAbort stops the post and the row
    // stays in edit with the 121 still in it.
    EXPECT_THROW(i.Post(), EAbort);
    EXPECT_EQ(i.State(), dsEdit) << "the typed weight stays for the user";
    EXPECT_EQ(peso(), QStringLiteral("120000"));
    // No new Edit is needed, as the refused post left the row in edit. 119 lowers the total, so it
    // passes even though the order is still far above the credit of 100; a client over the limit
    // can thus still reduce an order.
    i.FieldByName(QStringLiteral("QUANTIDADE_PESO")).AsFloat(119);
    i.Post();
    EXPECT_EQ(peso(), QStringLiteral("119000"));
    // The totals query was refreshed by the post: 119 + 60 + 20 = 199 kilos.
    EXPECT_DOUBLE_EQ(NumeroCampo(ed_->Q_TotalItem, QStringLiteral("QUANTIDADE_QUILOS")), 119 + 60 + 20);
    EXPECT_TRUE(ed_->Q_Credito_Cliente.Active()) << "the credit box follows the post";
}

// The credit box shows the client's column, or for a branch of a network the network's
// column with the client's debt, every amount as "#,###,###,##0.00"; both templates carry
// the client's registration data.
TEST_F(EmbeddedItensRomaneio, TheCreditBoxShowsTheClientOrTheNetworkColumnAndTheRegistrationData)
{
    // The state registration is stored with points, hyphen and slash to show that the query
    // returns the digits alone, 110111222113.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET LIMITE_CREDITO = 1234.5, LIMITE_PEDIDO = 50, CGC_MATRIZ = NULL, "
                                 "INSCRICAO_ESTADUAL = '110.111-222/113' WHERE CODIGO_CLIENTE = 101"));
    // Client 102 becomes the head office: its CGC is the text that the branch carries in
    // CGC_MATRIZ. Its limit of 900 differs from the branch's 50, so the captions show whose limit
    // was read.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET LIMITE_PEDIDO = 900, CGC = '11.222.333/0001-81' WHERE CODIGO_CLIENTE = 102"));
    struct Caso {
        const char* nome;
        const char* matriz;
        int ignorar;
        bool rede;
    };
    // Naming a head office is not enough to switch to the network's column: a branch that ignores
    // the network's credit is shown like a client of its own.
    const Caso casos[] = {{"own client", nullptr, 0, false},
                          {"branch of a network", "11.222.333/0001-81", 0, true},
                          {"branch that ignores the network", "11.222.333/0001-81", 1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A missing head office is written as NULL and a given one with its quotes, so one
        // statement serves the three cases.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET CGC_MATRIZ = %1, IGNORAR_LIMITE_CREDITO_MATRIZ = %2 WHERE CODIGO_CLIENTE = 101")
                          .arg(c.matriz ? QStringLiteral("'%1'").arg(QLatin1String(c.matriz)) : QStringLiteral("NULL"))
                          .arg(c.ignorar));
        // The flag chooses between the two credit templates. The registration data and the
        // visibility must be the same with either.
        for (const char* vUtilizaRpl : {"0", "1"}) {
            SCOPED_TRACE(vUtilizaRpl);
            ed_->vUtilizaLimiteCreditoRpl = Variant(QString::fromLatin1(vUtilizaRpl).toDouble());
            // The flag is set before the items are opened, and the credit box is updated only
            // after item 3001 is located, because it shows the client of the current item's order.
            ed_->AbreItensPedido();
            ASSERT_TRUE(ed_->Q_Item_Pedido.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
            ed_->AtualizaCreditoCliente();
            TQuery& q = ed_->Q_Credito_Cliente;
            ASSERT_TRUE(q.Active());
            EXPECT_EQ(q.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString(), QStringLiteral("110111222113"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("UF")).AsString(), QStringLiteral("SP"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString(), QStringLiteral("J"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_CLIENTE")).AsString(), QStringLiteral("NORMAL"));
            // The two lists run in parallel: the same position is the same amount, once for the
            // client and once for the network. The sizes are checked first because the loop
            // indexes both.
            const std::vector<TDBText*> cliente = ed_->ValoresCreditoCliente(), rede = ed_->ValoresCreditoRede();
            ASSERT_EQ(cliente.size(), 6u);
            ASSERT_EQ(rede.size(), 6u);
            for (size_t i = 0; i < cliente.size(); ++i) {
                // In the network's case the client's column disappears except for the debt, which
                // is shown next to the network's amounts.
                EXPECT_EQ(cliente[i]->Visible(), !c.rede || cliente[i] == ed_->txtDebito) << i;
                EXPECT_EQ(rede[i]->Visible(), c.rede) << i;
            }
            // The captions are filled even where the column is hidden, so the client's 50,00 can
            // be checked in all cases.
            EXPECT_EQ(ed_->txtLimitePedido->Caption(), QStringLiteral("50,00"));
            if (c.matriz) EXPECT_EQ(ed_->txtRedeLimitePedido->Caption(), QStringLiteral("900,00")) << "the head office's limit";
            // The total is compared for the template without the flag; 1234.5 is shown as
            // 1.234,50.
            if (QLatin1String(vUtilizaRpl) == QLatin1String("0"))
                EXPECT_EQ(ed_->txtCreditoTotal->Caption(), QStringLiteral("1.234,50"));
        }
    }
}

// The customer edition keys gross weight and pieces: the packaging comes off the typed
// weight; pieces of 0 are refused; the order is shipped once all its items are.
TEST_F(EmbeddedItensRomaneio, TheCustomerEditionTakesThePackagingOffTheTypedWeight)
{
    // This activity code on the company selects the customer edition, with its own page and grid
    // in place of the usual item page.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR'"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.EMBALAGEM (SEQUENCIAL_PRODUTO, PESO) VALUES (1, 0.5)"));
    // The order's shipped flag is cleared so that the 1 found at the end was set by keying the
    // items.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 2001"));
    // Net weight in grams, pieces and gross weight in grams in one text, so one comparison covers
    // the whole row.
    const auto item = [this] {
        return demo_.Valores(QStringLiteral("SELECT CAST(ROUND(QUANTIDADE_PESO * 1000) AS INTEGER) || '|' || QUANTIDADE_EXPEDIDO || '|' || "
                                            "CAST(ROUND(QUANTIDADE_PESO_BRUTO * 1000) AS INTEGER) "
                                            "FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"))
            .value(0);
    };
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    dialogs.Expect(QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"));
    QString digitado, recusado;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        EXPECT_TRUE(ed.TabPedidoSemLeitorOUTR->TabVisible());
        EXPECT_FALSE(ed.TabSheet1->TabVisible());
        EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TabPedidoSemLeitorOUTR);
        // The order's quantity and the packaging are shown, the weight and the pieces keyed.
        TcxGridDBTableView& v = *ed.viewItensSemLeitorRudelva;
        for (const auto& [campo, editavel] : {std::pair{"QUANTIDADE_PEDIDO", false}, std::pair{"PESO_EMBALAGEM", false},
                                              std::pair{"PESO_BRUTO", true}, std::pair{"QUANTIDADE_EXPEDIDA", true}})
            EXPECT_EQ(v.GetColumnByFieldName(QString::fromLatin1(campo))->Options.Editing, editavel) << campo;
        TQuery& q = ed.Q_ItensSemLeitorRudelva;
        EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
        // When the window opens the packaging is worked out for the 12 pieces on record, 12 x 0.5
        // = 6. It follows the pieces, so the 10 typed below make it 5.
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("PESO_EMBALAGEM")).AsFloat(), 12 * 0.5);
        q.Edit();
        // Gross weight and pieces are both typed before the post, as the net weight needs both: 50
        // - 10 x 0.5 = 45 kg.
        q.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(50);
        q.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDA")).AsFloat(10);
        q.Post();
        digitado = item();
        EXPECT_TRUE(SalvaTela(ed.Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_sem_leitor.png")));
        // The row is located again, so the second edit does not depend on where the first post
        // left the cursor.
        EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
        q.Edit();
        q.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDA")).AsFloat(0);
        // The check sits in the post, so the zero can be typed but not written. The row stays in
        // edit and is cancelled below before the window is closed.
        EXPECT_THROW(q.Post(), EAbort);
        recusado = item();
        q.Cancel();
        return mrCancel;
    });
    ed_->AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_EQ(digitado, QStringLiteral("45000|10|50000")) << "50 kg less 10 packages of 0.5 kg";
    EXPECT_EQ(recusado, digitado);
    // The flag of the order is set by the accepted post, although SetUp gave the order item 3901
    // with EXPEDIDO 0 and MODO_EMBARQUE 'L'.
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT EXPEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2001")), QStringList{QStringLiteral("1")});
}

// "Em Falta" ticked empties the item and labels it; unticked again restores the ordered
// quantity and clears the label; both are written at once.
TEST_F(EmbeddedItensRomaneio, OutOfStockTickedAndUntickedRestoresTheOrderedQuantity)
{
    // The original quantity is what unticking brings back, as ticking sets the current quantity to
    // 0 and so loses it.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = 120 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    ed_->AbreItensPedido();
    TQuery& i = ed_->Q_Item_Pedido;
    ASSERT_TRUE(i.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
    const auto linha = [this] {
        return demo_.Valores(QStringLiteral("SELECT NVL(ROTULO, '-') || '|' || EXPEDIDO || '|' || CAST(QUANTIDADE AS INTEGER) || '|' || "
                                            "CAST(QUANTIDADE_PESO AS INTEGER) FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"))
            .value(0);
    };
    i.Edit();
    i.FieldByName(QStringLiteral("CANCELADO")).AsFloat(1);
    // The handler is called after the field has its new value and before the post. It empties the
    // item and locks the weight column; the post then stores everything together.
    ed_->viewItemPedidoCANCELADO->Properties.OnEditValueChanged(ed_->viewItemPedidoCANCELADO);
    EXPECT_FALSE(ed_->viewItemPedidoQUANTIDADE_PESO->Options.Editing) << "an item out of stock is not weighed";
    i.Post();
    EXPECT_EQ(linha(), QStringLiteral("CANCELADO|1|0|0"));
    i.Edit();
    i.FieldByName(QStringLiteral("CANCELADO")).AsFloat(0);
    ed_->viewItemPedidoCANCELADO->Properties.OnEditValueChanged(ed_->viewItemPedidoCANCELADO);
    i.Post();
    // The ordered 120 come back and the label and shipped mark go, but the weight stays 0: it was
    // not kept anywhere and the item has to be weighed again.
    EXPECT_EQ(linha(), QStringLiteral("-|0|120|0"));
    EXPECT_TRUE(ed_->viewItemPedidoQUANTIDADE_PESO->Options.Editing);
}

// Opening a list of the customer edition shows its items as they are: an item not yet
// keyed (no quantity) is not refused and nothing is written; the opening goes on to its
// locks (the demo list is sealed).
TEST_F(EmbeddedItensRomaneio, TheCustomerEditionOpensAnUnkeyedItemWithoutWritingIt)
{
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR'"));
    // An item with 0 pieces is what a post would refuse in this edition, so opening must show it
    // without posting it.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0, QUANTIDADE_PESO_BRUTO = 0 "
                                 "WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    // Null is turned into -1 so that a column changing between Null and 0 is noticed. Only
    // MODO_EMBARQUE 'B' is compared.
    const QString sql = QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO || '|' || NVL(QUANTIDADE_EXPEDIDO, -1) || '|' || NVL(QUANTIDADE_PESO, -1) || '|' || "
                                       "NVL(QUANTIDADE_FATURAR, -1) || '|' || NVL(QUANTIDADE_PESO_BRUTO, -1) FROM NORVA_VEN.ITEM_PEDIDO "
                                       "WHERE MODO_EMBARQUE = 'B' ORDER BY 1");
    const QStringList antes = demo_.Valores(sql);
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    bool aberta = false;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
        aberta = true;
        EXPECT_EQ(ed.PageControl1->ActivePage(), ed.TabPedidoSemLeitorOUTR);
        EXPECT_TRUE(ed.Q_ItensSemLeitorRudelva.Active());
        EXPECT_TRUE(ed.Q_ItensSemLeitorRudelva.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
        EXPECT_EQ(ed.Q_ItensSemLeitorRudelva.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDA")).AsFloat(), 0.0);
        EXPECT_TRUE(ed.Q_TotalItensRudelva.Active());
        // The seal lock comes late in the opening, so this caption shows that no item stopped it
        // on the way.
        EXPECT_EQ(ed.btnEncerrar->Caption(), QStringLiteral("&Reabrir Romaneio")) << "the opening ran to the seal lock";
        return mrCancel;
    });
    ed_->AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_TRUE(aberta);
    // The whole set of rows is compared with the copy taken before the window was opened, and not
    // just item 3001.
    EXPECT_EQ(demo_.Valores(sql), antes) << "opening writes no item";
}

// The save deletes the certificate whose number was erased (it is not kept with its old
// number) and writes a pending one.
TEST_F(EmbeddedItensRomaneio, TheSaveDeletesACertificateWhoseNumberWasErased)
{
    // Switches on the control of certificates for the save.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, "
                                 "CERTIFICADO_SANITARIO_NACIONAL) VALUES (81, 1001, 'CSN-81')"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, "
                                 "CERTIFICADO_SANITARIO_NACIONAL) VALUES (82, 1001, 'CSN-82')"));
    const auto gravados = [this] {
        return demo_.Valores(QStringLiteral("SELECT CERTIFICADO_SANITARIO_NACIONAL FROM NORVA_VEN.ROMANEIO_CERTIFICADO "
                                            "WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1"));
    };
    struct Caso {
        const char* nome;
        double linha;       // the row edited (0: a new row)
        const char* numero; // what is left in it
        QStringList depois;
    };
    // The cases build on each other: the first removes certificate 81, so the second and third
    // start with 82 alone. Their order cannot be changed without changing the expected lists.
    const Caso casos[] = {
        {"a stored number erased", 81, "", {QStringLiteral("CSN-82")}},
        {"a new row without a number", 0, "", {QStringLiteral("CSN-82")}},
        {"a new row with a number", 0, "CSN-83", {QStringLiteral("CSN-82"), QStringLiteral("CSN-83")}},
    };
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case needs a new editor, as the save ended the previous window. The handler reads
        // ed_ when it runs and so reaches the new one.
        ReabreDetalhe();
        modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
            TQuery& q = ed_->Q_Certificado;
            EXPECT_TRUE(q.Active());
            // A key of 0 stands for a new row, opened through the add button as the user would;
            // otherwise the stored row is found and put into edit.
            if (c.linha > 0) {
                EXPECT_TRUE(q.Locate(QStringLiteral("ID_ROMANEIO_CERTIFICADO"), Variant(c.linha)));
                q.Edit();
            } else {
                ed_->btn_AdicionaClick(ed_->btn_Adiciona);
            }
            q.FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).AsString(QString::fromUtf8(c.numero));
            // The certificate is left unposted, so it is the save that must decide: delete a
            // stored one with an empty number, drop an empty new one, write a new one with a
            // number.
            ed_->B_Grava->Click();
            return mrNone;
        });
        ed_->AlteraRegistro(tela_->Q_Romaneio);
        EXPECT_EQ(gravados(), c.depois);
    }
}

// The truck's weighing shown on the freight page is found by the list's plate without its
// hyphen, as the scale records it; a weighing recorded with a hyphen is another plate.
TEST_F(EmbeddedItensRomaneio, TheTrucksWeighingIsFoundByThePlateWithoutItsHyphen)
{
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET PLACA_VEICULO = 'XYZ-9K88', DATA_SAIDA = DATA WHERE SEQUENCIAL_ROMANEIO = 1001"));
    // A quarter of a day, six hours, before the demo's current day, so the weighing lies shortly
    // before the list's date.
    const double ontem = demo_.Hoje().value - 0.25;
    // The moment is written as a day number with six decimals, which is accurate to less than a
    // tenth of a second.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_PEC.PESAGEM (ID_PESAGEM, PLACA, CODIGO_EMPRESA, PESO_BRUTO, PESO_LIQUIDO, DATA_PESAGEM_BRUTO) "
                                 "VALUES (9901, 'XYZ9K88', 1, 20000, 12000, %1)").arg(ontem, 0, 'f', 6));
    // The same moment and company, but with the hyphen and a net weight of 13000, so a match on
    // this row would show in the result.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_PEC.PESAGEM (ID_PESAGEM, PLACA, CODIGO_EMPRESA, PESO_BRUTO, PESO_LIQUIDO, DATA_PESAGEM_BRUTO) "
                                 "VALUES (9902, 'XYZ-9K88', 1, 21000, 13000, %1)").arg(ontem, 0, 'f', 6));
    ReabreDetalhe();
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    // Three results can be told apart: -1 if the window did not open, 0 if no weighing was found,
    // and the net weight of the weighing that was.
    double peso = -1;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        peso = ed_->Q_Pesagem.IsEmpty() ? 0 : ed_->Q_Pesagem.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat();
        return mrCancel;
    });
    ed_->AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_EQ(peso, 12000.0);
}

// The item grid shows the quantity with two decimals and the weights with three, and
// "Em Falta" is a tick: ticking it empties the item and labels it.
TEST_F(EmbeddedItensRomaneio, TheItemGridShowsItsDecimalsAndOutOfStockIsATick)
{
    // Three different values with decimals are stored so that each column's format can be
    // recognised and none can be mistaken for another.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 12, QUANTIDADE_PESO = 12.5, QUANTIDADE_PESO_BRUTO = 13.25, "
                                 "CANCELADO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 3001"));
    ed_->AbreItensPedido();
    TQuery& i = ed_->Q_Item_Pedido;
    ASSERT_TRUE(i.Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), Variant(3001.0)));
    EXPECT_EQ(i.FieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).DisplayText(), QStringLiteral("12,00"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("QUANTIDADE_PESO")).DisplayText(), QStringLiteral("12,500"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("QUANTIDADE_PESO_BRUTO")).DisplayText(), QStringLiteral("13,250"));
    TcxGridDBTableView& v = *ed_->viewItemPedido;
    // The grid's rows are numbered from 0 in its own order, so the row is found by comparing the
    // product code with the dataset's current item.
    int linha = -1;
    for (int r = 0; r < v.ViewData.RowCount(); ++r)
        if (v.ViewData.Rows(r)->Values(v.GetColumnByFieldName(QStringLiteral("CODIGO_PRODUTO"))->Index()).ToString() ==
            i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString())
            linha = r;
    ASSERT_GE(linha, 0);
    // The tick is set through the grid, which runs the column's change handler without the test
    // calling it.
    v.ToggleCheck(linha, ed_->viewItemPedidoCANCELADO);
    // The post is made only if the tick left the row open, so the test holds whether or not the
    // grid writes a tick by itself.
    if (i.State() != dsBrowse) i.Post();
    EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT NVL(ROTULO, '-') || '|' || CANCELADO || '|' || CAST(QUANTIDADE_PESO AS INTEGER) "
                                           "FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")),
              QStringList{QStringLiteral("CANCELADO|1|0")});
}

// The manual per-order freight grid: identification, gross weight and the carrier's
// freight are read-only, the freight shows four decimals, the footer sums the gross
// weight, and "Rateio Frete" is a tick written at once.
TEST_F(EmbeddedItensRomaneio, TheOrderFreightGridShowsItsFiguresAndTheApportioningIsATick)
{
    // Both orders start with the apportioning on, so after one tick exactly one order must have it
    // off.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = 123.5, RATEIO_FRETE = 1 WHERE SEQUENCIAL_ROMANEIO = 1001"));
    ASSERT_NO_FATAL_FAILURE(ReabreDetalhe());
    ModoFrete();
    TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
    bool visto = false;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        visto = true;
        TcxGridDBTableView& v = *ed.viewPedidoFrete;
        for (const char* campo : {"NUMERO_PEDIDO", "DESCRICAO_CATEGORIA", "NOME_CLIENTE", "CIDADE", "PESO_BRUTO", "VALOR_FRETE_PAGAR"})
            EXPECT_FALSE(v.GetColumnByFieldName(QString::fromLatin1(campo))->Options.Editing) << campo;
        for (const char* campo : {"DESPESA_ADICIONAL", "RATEIO_FRETE"})
            EXPECT_TRUE(v.GetColumnByFieldName(QString::fromLatin1(campo))->Options.Editing) << campo;
        TQuery& q = ed.Q_PedidoFrete;
        EXPECT_TRUE(q.Active());
        // Stands in for an ASSERT, which cannot be used in a handler that returns a value. Without
        // it the loop below would read a closed query.
        if (!q.Active()) return mrCancel;
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_FRETE_PAGAR")).DisplayText(), QStringLiteral("123,5000"));
        // The rows are added up by hand and compared with the footer, which the grid computes. The
        // gross weight is the summary at position 1.
        double peso = 0;
        for (q.First(); !q.Eof(); q.Next()) peso += q.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat();
        EXPECT_TRUE(v.OptionsView.Footer);
        EXPECT_NEAR(v.DataController.Summary.FooterSummaryValues(1).ToDouble(), peso, 1e-6);
        EXPECT_EQ(ed.viewPedidoFreteRATEIO_FRETE->Properties.Kind, ceCheckBox);
        v.ToggleCheck(0, ed.viewPedidoFreteRATEIO_FRETE);
        // Read while the window is still open and before any save, so the tick alone has stored
        // the change.
        EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1001 AND RATEIO_FRETE = 0")),
                  QStringList{QStringLiteral("1")}) << "the tick is written at once";
        return mrCancel;
    });
    ed.AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_TRUE(visto);
}

// The manual freight without a rate: the list's freight is 0, not the sum the orders
// still carry, and nothing is spread; with a rate the freight is spread again.
TEST_F(EmbeddedItensRomaneio, WithoutARateTheManualFreightOfTheListIsZero)
{
    // Two orders at 123.5 make 247, the sum that must still be there at the end.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = 123.5 WHERE SEQUENCIAL_ROMANEIO = 1001"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET CODIGO_VEICULO = 2 WHERE SEQUENCIAL_ROMANEIO = 1001"));
    ASSERT_NO_FATAL_FAILURE(ReabreDetalhe());
    ModoFrete();
    TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
    bool visto = false;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        visto = true;
        TQuery& r = tela_->Q_Romaneio;
        // The rate is set to Null, and 99 is put in the list's freight as a mark, so the 0 found
        // afterwards must come from the recalculation.
        r.FieldByName(QStringLiteral("VALOR_FRETE_TABELA")).Clear();
        r.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat(99);
        ed.RecalculaFretePedidos();
        EXPECT_EQ(r.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat(), 0.0);
        // The orders keep their old 247 while the list shows 0, so the list's freight is not taken
        // from the sum of the orders.
        EXPECT_EQ(demo_.Valores(QStringLiteral("SELECT SUM(VALOR_FRETE_PAGAR) FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1001")),
                  QStringList{QStringLiteral("247")}) << "nothing is spread";
        return mrCancel;
    });
    ed.AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_TRUE(visto);
}

// A container's freight that differs from the list's is offered in the list field's own
// format; Yes takes it, No keeps the list's.
TEST_F(EmbeddedItensRomaneio, AContainersDifferentFreightIsOfferedInTheListsFormat)
{
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, VALOR_FRETE) VALUES (61, 2001, 300)"));
    ASSERT_NO_FATAL_FAILURE(ReabreDetalhe());
    ModoFrete();
    TF_Faturamento_Detalhe_Romaneio& ed = *ed_;
    // The list's 250 is written into the text, and %1 is left for the container's amount, filled
    // in where the question is expected.
    const QString pergunta = QStringLiteral("O Valor do Frete informado no Container(%1) está diferente do valor informado no Fechamento "
                                            "dessa tela(250,0000).\nDeseja usar o valor informado no Container?");
    bool visto = false;
    modal.On("TF_Faturamento_Detalhe_Romaneio", [&](TForm&) {
        visto = true;
        TQuery& r = tela_->Q_Romaneio;
        // Four decimals in the field's format explain 250,0000 and 300,0000 in the question; a
        // changed format would change its text.
        EXPECT_EQ(r.FieldByName(QStringLiteral("VALOR_FRETE")).DisplayFormat(), QStringLiteral("##,##0.0000"));
        // No comes first and leaves 250, then Yes takes the 300. The list's freight is set to 250
        // in each pass so that the two amounts differ and the question is asked.
        for (const auto& [resposta, esperado] : {std::pair{mrNo, 250.0}, std::pair{mrYes, 300.0}}) {
            r.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat(250);
            dialogs.Expect(pergunta.arg(QStringLiteral("300,0000")), resposta);
            ed.validarFreteContainer(false);
            EXPECT_EQ(r.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat(), esperado);
            // An empty script means that the question really came up; with No the value alone
            // could not show this, as it does not change.
            EXPECT_TRUE(dialogs.Pending().isEmpty());
        }
        return mrCancel;
    });
    ed.AlteraRegistro(tela_->Q_Romaneio);
    EXPECT_TRUE(visto);
}

// The payments and vouchers show their amounts as money and their CNPJs with the
// configured mask.
TEST_F(EmbeddedItensRomaneio, PaymentsAndVouchersShowMoneyAndTheMaskedCnpj)
{
    // The CNPJ is stored as 14 bare digits, and the mask only adds the punctuation when it is
    // shown.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, "
                                 "TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CNPJ_EPEF) VALUES (62, 1001, 0, 1234.5, '12345678000195')"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, VALOR, "
                                 "FORNECEDOR_CNPJ, RESPONSAVEL_CNPJ) VALUES (72, 1001, 2500, '11222333000181', '12345678000195')"));
    // The mask has to be set before the queries are opened, as they give it to their fields then.
    ed_->MASK_CNPJ = QStringLiteral("00.000.000/0000-00;0;_");
    ed_->AbrePagamentosFrete();
    EXPECT_EQ(ed_->Q_PagamentoFrete.FieldByName(QStringLiteral("VALOR_TOTAL_FRETE")).DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(ed_->Q_PagamentoFrete.FieldByName(QStringLiteral("CNPJ_EPEF")).DisplayText(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(ed_->Q_CteValePedagio.FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("2.500,00"));
    EXPECT_EQ(ed_->Q_CteValePedagio.FieldByName(QStringLiteral("FORNECEDOR_CNPJ")).DisplayText(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(ed_->Q_CteValePedagio.FieldByName(QStringLiteral("RESPONSAVEL_CNPJ")).DisplayText(), QStringLiteral("12.345.678/0001-95"));
}

// On showing a payment the institution's CNPJ is open when no bank code is given, even
// with an agency typed; a bank code closes it.
TEST_F(EmbeddedItensRomaneio, OnShowingAPaymentOnlyTheBankCodeClosesTheInstitutionsCnpj)
{
    // The agency is filled and the bank code is not, which is the case in question: an agency
    // alone must not close the CNPJ field.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, "
                                 "ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CODIGO_BANCO, AGENCIA, VALOR_CONTRATO) "
                                 "VALUES (43, 1001, 1, 0, 1000, NULL, '1234', 1000)"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROM_COMPONENTES_PAG_FRETE VALUES (53, 43, '01', 1000, NULL)"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET FANTASIA = 'VALE DO CAPIM' WHERE ID_ENTIDADE = 1"));
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    // The bank is written as SQL text so that NULL and 1 go through the same statement. Only the
    // bank changes between the passes; the agency is 1234 in both.
    for (const auto& [banco, aberto] : {std::pair{"NULL", true}, std::pair{"1", false}}) {
        SCOPED_TRACE(banco);
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE SET CODIGO_BANCO = %1 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = 43")
                          .arg(QLatin1String(banco)));
        ed_->AbrePagamentosFrete();
        // Each pass has its own window, so the state of the field comes from showing this payment
        // and not the previous one.
        TF_Faturamento_Detalhe_RomaneioPagamentoFrete d(ed_.get(), ed_.get());
        // Starts as the opposite of what is expected, so the test fails if the window never opens.
        bool cnpj = !aberto;
        modal.On("TF_Faturamento_Detalhe_RomaneioPagamentoFrete", [&](TForm&) {
            cnpj = d.edtCnpjIpef->Enabled();
            return mrCancel;
        });
        d.AlteraRegistro(ed_->Q_PagamentoFrete);
        EXPECT_EQ(cnpj, aberto);
    }
}

// A payment stored with both the institution's CNPJ and bank details shows the CNPJ alone:
// showing runs the CNPJ's rule, which clears the bank details and leaves their group shut.
TEST_F(EmbeddedItensRomaneio, OnShowingAPaymentWithCnpjAndBankTheCnpjRuleClearsTheBank)
{
    // CNPJ and bank details exclude each other, as the payment checks show, but a stored row can
    // still hold both. This one has all of them filled, so it can be seen which side gives way.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, "
                                 "ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CNPJ_EPEF, CODIGO_BANCO, AGENCIA, "
                                 "DIGITO_AGENCIA, VALOR_CONTRATO) VALUES (44, 1001, 1, 0, 1000, '11222333000181', 1, '1234', '5', 1000)"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIS.ROM_COMPONENTES_PAG_FRETE VALUES (54, 44, '01', 1000, NULL)"));
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ENTIDADE SET FANTASIA = 'VALE DO CAPIM' WHERE ID_ENTIDADE = 1"));
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    ed_->AbrePagamentosFrete();
    // The window edits the current row of the query, so the payment is located before it is
    // opened.
    ASSERT_TRUE(ed_->Q_PagamentoFrete.Locate(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE"), Variant(44.0)));
    TF_Faturamento_Detalhe_RomaneioPagamentoFrete d(ed_.get(), ed_.get());
    QString banco, agencia, digito, cnpj;
    // Both flags start with the wrong value, so they must be set inside the window for the test to
    // pass.
    bool cnpjAberto = false, bancoAberto = true;
    modal.On("TF_Faturamento_Detalhe_RomaneioPagamentoFrete", [&](TForm&) {
        // The fields are read while the window is open. Showing clears them only in the row being
        // edited, and the save question is answered no afterwards, so the values have to be taken
        // here.
        TQuery& p = ed_->Q_PagamentoFrete;
        banco = p.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
        agencia = p.FieldByName(QStringLiteral("AGENCIA")).AsString();
        digito = p.FieldByName(QStringLiteral("DIGITO_AGENCIA")).AsString();
        cnpj = p.FieldByName(QStringLiteral("CNPJ_EPEF")).AsString();
        cnpjAberto = d.edtCnpjIpef->Enabled();
        bancoAberto = d.edtBanco->Enabled();
        return mrCancel;
    });
    d.AlteraRegistro(ed_->Q_PagamentoFrete);
    // Joined into one text, bank, agency and digit are empty only if all three were cleared.
    EXPECT_EQ(banco + agencia + digito, QString());
    EXPECT_EQ(cnpj, QStringLiteral("11222333000181"));
    // The CNPJ can still be edited while the bank group is shut, so the user can go on from the
    // side that was kept.
    EXPECT_TRUE(cnpjAberto);
    EXPECT_FALSE(bancoAberto);
}

} // namespace teste_detalhe_romaneio_itens_embedded
