// The load-list editor's storage-return import: the reading of a line by the warehouse's
// layout (a table of cases), and on the embedded demo database the import posted, undone,
// held by obligatory inconsistencies, posted with warnings only, and rolled back whole by
// a product code that is not a number.
#include "billing/faturamento/U_Faturamento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio.h"
#include "shipping/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "platform/ui/CxGrid.h"
#include "support/SalvaTela.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/PlanoConsulta.h"
#include <QtCore/QFile>
#include "platform/os/Files.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <tuple>
#include <sqlite3.h>

namespace {

using Campo = TF_Faturamento_Detalhe_Romaneio::CampoRetorno;
const std::vector<Campo> kLayout = {
    {QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 8}, {QStringLiteral("CODIGO_PRODUTO"), 9, 6}, {QStringLiteral("QUANTIDADE"), 15, 5},
    {QStringLiteral("PESO"), 20, 8},             {QStringLiteral("CODIGO_BARRA"), 28, 6}};

QString Texto(const Variant& v) { return v.IsNull() ? QStringLiteral("null") : v.ToString(); }
QString Numero(const Variant& v) { return v.IsNull() ? QStringLiteral("null") : QString::number(v.ToDouble()); }

} // namespace

// A field is read by its name from its position for its length, trimmed: the product code
// loses its leading zeros, a quantity that is blank or not a number is 0 and one the layout
// lacks is 1, a weight the layout lacks is null.
TEST(LinhaRetornoArmazem, EachFieldIsReadByItsNameAndPosition)
{
    const std::vector<Campo> semQuantidade = {kLayout[0], kLayout[1], kLayout[3]};
    const std::vector<Campo> semPeso = {kLayout[0], kLayout[1], kLayout[2]};
    struct Caso {
        const char* linha;
        const std::vector<Campo>* layout;
        const char* esperado; // pedido|produto|quantidade|peso|barra
    };
    const Caso casos[] = {
        {"00002001000123   12  120.50ABC123", &kLayout, "00002001|123|12|120.5|ABC123"},
        {"00002001010010     00012.25", &kLayout, "00002001|10010|0|12.25|"},
        {"00002001010010  x1200012.25", &kLayout, "00002001|10010|0|12.25|"},
        {"00002001010010   1200012.2", &semQuantidade, "00002001|10010|1|12.2|null"},
        {"00002001010010    7", &semPeso, "00002001|10010|7|null|null"},
        {"00002001010010   1200xx", &kLayout, "00002001|10010|12|0|"},
    };
    for (const Caso& c : casos) {
        const auto l = TF_Faturamento_Detalhe_Romaneio::LeLinhaRetorno(QString::fromLatin1(c.linha), 1, *c.layout);
        const QString lido = QStringList{Texto(l.SequencialPedido), Texto(l.CodigoProduto), Numero(l.Quantidade), Numero(l.Peso), Texto(l.CodigoBarra)}
                                 .join(QLatin1Char('|'));
        EXPECT_EQ(lido, QString::fromLatin1(c.esperado)) << c.linha;
    }
    try {
        TF_Faturamento_Detalhe_Romaneio::LeLinhaRetorno(QStringLiteral("0000200101A010   12"), 7, kLayout);
        ADD_FAILURE() << "a product code that is not a number was taken";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Linha 7"))) << e.Message().toStdString();
    }
}

namespace {

class EmbeddedRetornoArmazem : public ::testing::Test {
protected:
    // The demo list 1001 ships from warehouse 1 (entity 201, supplier 50) against its return
    // invoice 600; the warehouse's layout is kLayout. Order 2001 shipped 12 of 10010.
    void SetUp() override
    {
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME, ID_ENTIDADE, "
                                    "ID_LAYOUT_INTEGRACAO_RET_FAT) VALUES (1, 'ARMAZEM FRIO SUL', 201, 7)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_INTEGRACAO, DESCRICAO) "
                                    "VALUES (70, 7, 'ITENS')"));
        for (const Campo& c : kLayout)
            demo.Executa(QStringLiteral("INSERT INTO NORVA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_REGISTRO, NOME, POSICAO_INICIAL, "
                                        "TAMANHO) VALUES (70, '%1', %2, %3)")
                             .arg(c.Nome).arg(c.PosicaoInicial).arg(c.Tamanho));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (50, 'ARMAZEM FRIO SUL', 201)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                    "DATA_EMISSAO) VALUES (600, 3456, 1, 50, TO_DATE('2026-12-16', 'YYYY-MM-DD'))"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                                    "DATA_EMISSAO) VALUES (601, 3457, 1, 50, TO_DATE('2026-12-17', 'YYYY-MM-DD'))"));
        demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 1, SEQUENCIAL_NOTA_ENTRADA = 600 "
                                    "WHERE SEQUENCIAL_ROMANEIO = 1001"));
        f = std::make_unique<TF_Faturamento>(Application);
        f->Show();
        f->cbAptosFaturar->Checked(true);
        f->cbPendentes->Checked(true);
        f->b_executaClick(nullptr);
        ASSERT_TRUE(f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
        ed = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(f.get(), &f->Contexto);
        ed->MostraImportacaoRetorno();
    }
    QString Arquivo(const QStringList& linhas)
    {
        const QString caminho = demo.Caminho(QStringLiteral("retorno.txt"));
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
        arquivo.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }
    // The file chosen in the open dialog, then the message the import ends with.
    void Importa(const QStringList& linhas, const QString& mensagem)
    {
        dialogs.ExpectOpenFile(Arquivo(linhas));
        dialogs.Expect(mensagem);
        ed->B_importarClick(nullptr);
    }
    QString Um(const QString& sql)
    {
        const QStringList v = demo.Valores(sql);
        return v.isEmpty() ? QString() : v.first();
    }
    QString Romaneio(const char* coluna)
    {
        return Um(QStringLiteral("SELECT %1 FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001").arg(QLatin1String(coluna)));
    }
    QStringList Totais()
    {
        QStringList l;
        TQuery& t = ed->Q_TempRemessaArmazem;
        for (t.First(); !t.Eof(); t.Next())
            l << QStringList{TextoCampo(t, QStringLiteral("codigo_produto")), TextoCampo(t, QStringLiteral("sequencial_pedido")),
                             TextoCampo(t, QStringLiteral("quantidade")), TextoCampo(t, QStringLiteral("quantidade_total")),
                             TextoCampo(t, QStringLiteral("ultimo_registro"))}
                     .join(QLatin1Char(':'));
        return l;
    }
    DemoEmbutido demo;
    DialogScript dialogs;
    ModalScript modal;
    std::unique_ptr<TF_Faturamento> f;
    std::unique_ptr<TF_Faturamento_Detalhe_Romaneio> ed;
};

} // namespace

TEST_F(EmbeddedRetornoArmazem, ItsStatementsPrepareOnTheStandIn)
{
    QStringList problemas;
    for (const QString& s : TF_Faturamento_Detalhe_Romaneio::ComandosRetorno()) problemas << demo.Conexao->Check(s);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}

// A file of a company's size is validated line by line against the list's orders and the
// product catalogue: every statement the import runs, the database routines' own included,
// finds its rows of those tables through an index. The work table holds the file's own
// lines and is read whole by design.
TEST_F(EmbeddedRetornoArmazem, EveryStatementOfTheImportFindsTheCompanysRowsByIndex)
{
    std::set<QString> executadas;
    sqlite3* h = demo.Conexao->Handle();
    sqlite3_trace_v2(
        h, SQLITE_TRACE_STMT,
        [](unsigned, void* ctx, void* p, void*) {
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
            if (sql) static_cast<std::set<QString>*>(ctx)->insert(QString::fromUtf8(sql));
            return 0;
        },
        &executadas);
    dialogs.Expect(QStringLiteral("Arquivo Importado com Sucesso! "));
    ed->ImportaArquivoRetorno(Arquivo({QStringLiteral("00002001010010   10  100.00BAR001"), QStringLiteral("00002001010010    2   20.00BAR002"),
                                       QStringLiteral("00002002010020    6   60.00BAR003")}));
    sqlite3_trace_v2(h, 0, nullptr, nullptr);

    const QStringList grandes = {"PEDIDO", "ITEM_PEDIDO", "PRODUTO", "ROMANEIO", "ROMANEIO_DIVERGENCIA", "NOTA_ENTRADA"};
    QStringList ruins;
    int lidas = 0;
    for (const QString& sql : executadas) {
        if (!sql.contains(QLatin1String("NORVA_VEN.PEDIDO")) && !sql.contains(QLatin1String("NORVA_VEN.PRODUTO")) &&
            !sql.contains(QLatin1String("NORVA_VEN.ITEM_PEDIDO")) && !sql.contains(QLatin1String("NORVA_VEN.ROMANEIO")) &&
            !sql.contains(QLatin1String("NORVA_MAT.NOTA_ENTRADA")))
            continue;
        ++lidas;
        for (const QString& l : PlanoConsulta::VarredurasSqlite(h, sql, grandes, {})) ruins << l + QStringLiteral("  <-  ") + sql;
    }
    // The orders' and products' look-ups of every line and the inconsistencies' reads.
    EXPECT_GE(lidas, 4);
    EXPECT_TRUE(ruins.isEmpty()) << ruins.join(QLatin1Char('\n')).toStdString();
}

// A clean file: stored whole on the list, every line and every product's totals validated
// (the last totals row with the grand-total switch), the shipment posted; then undone.
TEST_F(EmbeddedRetornoArmazem, ACleanFileIsStoredValidatedAndPostedAndCanBeUndone)
{
    EXPECT_EQ(ed->B_importar->Caption(), QStringLiteral("&Importar"));
    EXPECT_TRUE(ed->B_importar->Enabled());
    EXPECT_FALSE(ed->B_Detalhes->Enabled());
    Importa({QStringLiteral("00002001010010   10  100.00BAR001"), QStringLiteral("00002001010010    2   20.00BAR002"),
             QStringLiteral("00002002010020    6   60.00BAR003")},
            QStringLiteral("Arquivo Importado com Sucesso! "));
    EXPECT_EQ(Totais(), (QStringList{"10010:00002001:12:12:0", "10020:00002002:6:6:1"}));
    EXPECT_EQ(Romaneio("NVL(EXPEDIDO, 0)"), QStringLiteral("1"));
    EXPECT_EQ(Um(QStringLiteral("SELECT LENGTH(ARQUIVO_IMPORTADO) FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1001")),
              QString::number(3 * 35));
    EXPECT_EQ(ed->B_importar->Caption(), QStringLiteral("Desfazer &Importar"));
    EXPECT_TRUE(ed->B_Detalhes->Enabled());
    EXPECT_FALSE(ed->TabArmazemInconsistencias->TabVisible());
    EXPECT_FALSE(ed->DBEditNotaRetorno->Enabled());
    // "&Detalhes" shows the batches of the list in the remittance window.
    bool mostrou = false;
    modal.On(QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Remessa"), [&](TForm& t) {
        mostrou = static_cast<TF_Faturamento_Detalhe_Romaneio_Remessa&>(t).Q_Lotes.Active();
        return mrOk;
    });
    ed->B_DetalhesClick(nullptr);
    EXPECT_TRUE(mostrou);

    ed->B_importarClick(nullptr);
    EXPECT_EQ(Romaneio("NVL(LENGTH(ARQUIVO_IMPORTADO), 0)"), QStringLiteral("0"));
    EXPECT_EQ(Romaneio("NVL(EXPEDIDO, 0)"), QStringLiteral("0"));
    EXPECT_EQ(ed->B_importar->Caption(), QStringLiteral("&Importar"));
    EXPECT_TRUE(ed->DBEditNotaRetorno->Enabled());
}

// An order that is not on the list is an obligatory inconsistency: the file and the
// validation stay recorded, nothing is posted, "&Detalhes" stays off and the page shows.
// Warnings alone (a total that differs from what the list shipped) still post.
TEST_F(EmbeddedRetornoArmazem, ObligatoryInconsistenciesHoldThePostingWarningsDoNot)
{
    Importa({QStringLiteral("00002001010010   12  120.00BAR001"), QStringLiteral("00009999010010    1   10.00BAR002")},
            QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "));
    EXPECT_EQ(Romaneio("NVL(EXPEDIDO, 0)"), QStringLiteral("0"));
    EXPECT_NE(Romaneio("NVL(LENGTH(ARQUIVO_IMPORTADO), 0)"), QStringLiteral("0"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT TIPO FROM NORVA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = 1001 ORDER BY 1")),
              (QStringList{"A", "O"}));
    EXPECT_TRUE(ed->TabArmazemInconsistencias->TabVisible());
    EXPECT_FALSE(ed->B_Detalhes->Enabled());
    EXPECT_EQ(ed->B_importar->Caption(), QStringLiteral("Desfazer &Importar"));
    EXPECT_TRUE(SalvaTela(ed->grdInconsistencias->Widget()->grab().toImage(), QStringLiteral("retorno_armazem_inconsistencias.png")));

    ed->B_importarClick(nullptr);
    Importa({QStringLiteral("00002001010010   11  110.00BAR001")}, QStringLiteral("Arquivo Importado com Sucesso! "));
    EXPECT_EQ(Romaneio("NVL(EXPEDIDO, 0)"), QStringLiteral("1"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT TIPO FROM NORVA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = 1001")), QStringList{"A"});
    EXPECT_TRUE(ed->TabArmazemInconsistencias->TabVisible());
    EXPECT_FALSE(ed->B_Detalhes->Enabled());
}

// A product code that is not a number stops the import: the file, the work rows and the
// validation of the lines before it are all rolled back, and the controls stay locked.
TEST_F(EmbeddedRetornoArmazem, ABadProductCodeRollsTheWholeImportBack)
{
    dialogs.ExpectOpenFile(Arquivo({QStringLiteral("00009999010010   12  120.00BAR001"), QStringLiteral("0000200101A010    1   10.00BAR002")}));
    EXPECT_THROW(ed->B_importarClick(nullptr), EConvertError);
    EXPECT_EQ(Romaneio("NVL(LENGTH(ARQUIVO_IMPORTADO), 0)"), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM")), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ROMANEIO_DIVERGENCIA")), QStringLiteral("0"));
    EXPECT_FALSE(ed->B_importar->Enabled());
    EXPECT_FALSE(ed->B_Detalhes->Enabled());
    EXPECT_FALSE(ed->DBEditNotaRetorno->Enabled());
}

// A file far larger than any warehouse sends is refused before anything is stored.
TEST_F(EmbeddedRetornoArmazem, AFileAbove50MiBIsRefusedBeforeAnythingIsStored)
{
    const QString caminho = Arquivo({QStringLiteral("0000200101A010   12  120.00BAR001")});
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(kPickedFileLimit + 1));
    }
    dialogs.ExpectOpenFile(caminho);
    try {
        ed->B_importarClick(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("o limite é de 50 MiB"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Romaneio("NVL(LENGTH(ARQUIVO_IMPORTADO), 0)"), QStringLiteral("0"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM")), QStringLiteral("0"));
}

// Lines are numbered as the file has them, blank ones included, so the message names the
// line the warehouse sees.
TEST_F(EmbeddedRetornoArmazem, ALineIsNamedByItsNumberInTheFileBlankLinesIncluded)
{
    // A blank line is read as any other: its product code is no number, so the import
    // stops there, naming it.
    dialogs.ExpectOpenFile(Arquivo({QStringLiteral("00009999010010   12  120.00BAR001"), QString(), QStringLiteral("0000200101A010    1   10.00BAR002")}));
    try {
        ed->B_importarClick(nullptr);
        ADD_FAILURE() << "the blank line was passed over";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Linha 2 do arquivo:"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.TEMP_REMESSA_ARMAZENAGEM")), QStringLiteral("0"));
}

// After an import and after its undo the items are read again as the database holds them:
// the company's pre-fill of weights from the orders (run as the editor opens) is not run
// again on an item the warehouse left empty.
TEST_F(EmbeddedRetornoArmazem, AfterAnImportOrItsUndoTheItemsAreReadAgainNotPreFilled)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET IMPORTA_PESOS_PEDIDO = 1"));
    ed->Q_Parametros.SQL.Text(QStringLiteral("SELECT P.IMPORTA_PESOS_PEDIDO FROM NORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = 1"));
    ed->Q_Parametros.Open();
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = 0, QUANTIDADE_EXPEDIDO = 0 WHERE MODO_EMBARQUE = 'B'"));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO WHERE MODO_EMBARQUE = 'B' AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0");
    const QString vazios = Um(sql);
    ASSERT_NE(vazios, QStringLiteral("0"));
    Importa({QStringLiteral("00002001010010   12  120.00BAR001")}, QStringLiteral("Arquivo Importado com Sucesso! "));
    EXPECT_EQ(Um(sql), vazios) << "the import does not pre-fill";
    EXPECT_TRUE(ed->Q_Item_Pedido.Active());
    ed->B_importarClick(nullptr);  // undo
    EXPECT_EQ(ed->B_importar->Caption(), QStringLiteral("&Importar"));
    EXPECT_EQ(Um(sql), vazios) << "nor does the undo";
}

// The warehouse page "Pedidos" lists the list's items by order, every order opened, as the
// editor opens on its first sub-page; a finished import reads them again and opens them again.
TEST_F(EmbeddedRetornoArmazem, TheWarehousePageListsTheItemsByOrderWithEveryOrderOpen)
{
    const auto linhas = [this] {
        int grupos = 0, dados = 0, fechados = 0;
        TcxGridViewData& v = ed->viewItemPedidoArmazem->ViewData;
        for (int i = 0; i < v.RowCount(); ++i) {
            const TcxGridRecord* r = v.Rows(i);
            if (r->Kind == rkGroup) {
                ++grupos;
                if (!r->Expanded) ++fechados;
            } else if (r->IsData()) {
                ++dados;
            }
        }
        return std::tuple{grupos, dados, fechados};
    };
    dialogs.Allow(QStringLiteral("A Pesagem informada"));
    dialogs.Allow(QStringLiteral("Pedido CT-e"));
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    int itens = 0, pedidos = 0;
    std::tuple<int, int, int> aberto{0, 0, 0};
    bool primeiraPagina = false, visivel = false;
    modal.On(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm&) {
        visivel = ed->TabArmazem->TabVisible() && ed->grdItemPedidoArmazem->Visible();
        primeiraPagina = ed->PageControlArmazem->ActivePage() == ed->TabArmazemPedidos;
        itens = ed->Q_Item_Pedido.RecordCount();
        std::set<double> chaves;
        for (ed->Q_Item_Pedido.First(); !ed->Q_Item_Pedido.Eof(); ed->Q_Item_Pedido.Next())
            chaves.insert(NumeroCampo(ed->Q_Item_Pedido, QStringLiteral("SEQUENCIAL_PEDIDO")));
        pedidos = static_cast<int>(chaves.size());
        aberto = linhas();
        ed->PageControl1->ActivePage(ed->TabArmazem);
        EXPECT_TRUE(SalvaTela(ed->Widget()->grab().toImage(), QStringLiteral("detalhe_romaneio_armazem_pedidos.png")));
        return mrCancel;
    });
    ed->AlteraRegistro(f->Q_Romaneio);
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(primeiraPagina);
    ASSERT_GT(itens, 0);
    EXPECT_EQ(aberto, (std::tuple{pedidos, itens, 0})) << "one open group per order over its items";

    ed.reset();
    ed = std::make_unique<TF_Faturamento_Detalhe_Romaneio>(f.get(), &f->Contexto);
    ed->MostraImportacaoRetorno();
    ed->AbreItensPedido();
    ed->viewItemPedidoArmazem->DataController.Groups.FullCollapse();
    ASSERT_EQ(std::get<1>(linhas()), 0) << "collapsed, no item shows";
    Importa({QStringLiteral("00002001010010   12  120.00BAR001")}, QStringLiteral("Arquivo Importado com Sucesso! "));
    EXPECT_EQ(std::get<1>(linhas()), ed->Q_Item_Pedido.RecordCount());
    EXPECT_EQ(std::get<2>(linhas()), 0);
}

// Without the return invoice, or without the warehouse's layout, nothing is asked or written.
TEST_F(EmbeddedRetornoArmazem, TheReturnInvoiceAndTheLayoutAreRequired)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA_VEN.LAYOUT_IMP_CAMPO"));
    dialogs.Expect(QStringLiteral("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "));
    EXPECT_THROW(ed->B_importarClick(nullptr), EAbort);
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_ROMANEIO = 1001"));
    f->b_executaClick(nullptr);
    ASSERT_TRUE(f->Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1001.0)));
    dialogs.Expect(QStringLiteral("É necessário informar a Nota de Retorno! "));
    EXPECT_THROW(ed->B_importarClick(nullptr), EAbort);
    EXPECT_EQ(Romaneio("NVL(LENGTH(ARQUIVO_IMPORTADO), 0)"), QStringLiteral("0"));
}

// The look-up offers the warehouse supplier's invoices no list uses yet; the chosen one
// fills the number and date.
TEST_F(EmbeddedRetornoArmazem, TheReturnInvoiceLookUpOffersTheWarehousesFreeInvoices)
{
    modal.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& t) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(t);
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(NumeroCampo(*p.Query, QStringLiteral("Numero Nota")), 3457.0);
        return mrOk;
    });
    f->Q_Romaneio.Edit();
    ed->SpeedButton1Click(nullptr);
    EXPECT_EQ(NumeroCampo(f->Q_Romaneio, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), 601.0);
    EXPECT_EQ(NumeroCampo(f->Q_Romaneio, QStringLiteral("NOTA_ENTRADA")), 3457.0);
    f->Q_Romaneio.Cancel();
}
