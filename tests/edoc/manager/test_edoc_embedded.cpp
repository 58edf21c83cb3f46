// The manager screen on the embedded stand-in database with its demo data (not the
// scripted database): every statement of the screen is checked there, and the billed
// demo load list opens through the dispatcher.
#include "edoc/common/IImplementsEdoc.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/db/Db.h"
#include "platform/db/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/SqliteFunctions.h"
#include "platform/embedded/StandIn.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/testing/GTest.h"
#include "tests/edoc/EdocStandInFixture.h"
#include "support/BancoEmbutido.h"
#include "tests/support/HttpTestServer.h"
#include "support/Paths.h"
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using EmbeddedEdoc = EdocStandInTest;

// Twelve datasets built by the form are checked by name, then the lists it supplies for sending a
// CT-e and printing the DACTE. None is opened here: the SQL text alone goes to the connection's
// check, so the parameters need no values and the demo rows play no part in the result.
TEST_F(EmbeddedEdoc, EveryQueryOfTheScreenRunsOnTheStandIn)
{
    // Both scripts are declared ahead of the form, so they outlive it: locals are destroyed in
    // reverse order, and the form's destructor still runs with the scripts in place. The other
    // tests that build the form as a local keep the same order.
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    // The name beside each pointer serves the failure message alone. The pointers belong to the
    // form, so the table must not be used after it is gone. A dataset added to the screen is not
    // covered until it gets a row here or joins one of the lists below.
    const std::pair<const char*, TQuery*> consultas[] = {
        {"Q_NFe", f.Q_NFe}, {"Q_Cte", f.Q_Cte}, {"Q_NFSe", f.Q_NFSe}, {"Q_Romaneio", f.Q_Romaneio},
        {"Q_OrdemCompra", f.Q_OrdemCompra}, {"Q_Viagem", f.Q_Viagem}, {"Q_MDFe", f.Q_MDFe},
        {"Q_NotasDestinadas", f.Q_NotasDestinadas}, {"Q_Parametros", f.Q_Parametros},
        {"Q_ParametrosVendas", f.Q_ParametrosVendas}, {"Q_ControleDataFaturamento", f.Q_ControleDataFaturamento},
        {"Q_PlugBoleto", f.Q_PlugBoleto},
    };
    QStringList problemas;
    // A statement can yield several problems, and each is prefixed with its dataset; a problem "X"
    // in Q_MDFe is reported as "Q_MDFe: X". A statement that prepares adds nothing to the list.
    for (const auto& [nome, q] : consultas)
        for (const QString& p : conn_->Check(q->SQL.Text())) problemas << QStringLiteral("%1: %2").arg(QLatin1String(nome), p);
    problemas << ProblemasDasConsultas(f.ConsultasEnvioCTe() + f.ConsultasDacte());
    // Problems are gathered first and asserted once, so a single run reports all the broken
    // statements instead of stopping at the first.
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n  ")).toStdString();
}

// The billing screen hands the billed demo load list over under key 14; the demo company
// is set to the manager (its messenger "M") and its manager, 127.0.0.1:9, does not answer.
TEST_F(EmbeddedEdoc, TheBilledDemoLoadListOpensTheManagerScreenWithItsInvoices)
{
    DialogScript dialogs;
    ModalScript modal;
    {
        // This must be written before the screen is obtained, because the messenger setting of
        // company 1 is part of what sends the load list to this manager.
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(QStringLiteral("UPDATE NORVA_NFE.PARAMETROS SET MENSAGEIRO = 'M' WHERE CODIGO_EMPRESA = :E"));
        q.ParamByName(QStringLiteral("E")).AsFloat(1);
        q.ExecSQL();
        // The load list is not passed as an argument anywhere below: this row, key 14 with number
        // 1000, is how the screen learns which one to show.
        TQuery c(QStringLiteral("Data_Base"));
        c.SQL.Add(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :R)"));
        c.ParamByName(QStringLiteral("R")).AsFloat(1000);
        c.ExecSQL();
    }
    // Scripted before both calls that follow, so the answer is ready when the missing certificate
    // is reported.
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
    IImplementsEdoc* tela = nullptr;
    // The second argument is an output: tela starts null and comes back pointing at the screen,
    // which is also left in the global F_eDoc.
    obterGerenciadorEdoc(1, tela, 1);
    ASSERT_NE(F_eDoc.get(), nullptr);
    // Both must be one object, because the call below goes through the interface while the checks
    // inside the modal callback read the form through the global.
    ASSERT_EQ(tela, static_cast<IImplementsEdoc*>(F_eDoc.get()));
    TF_eDoc& f = *F_eDoc;
    // The checks in the callback run only if the form is really shown. Without this flag, a screen
    // that never opened would skip them all and the test would still pass.
    bool mostrou = false;
    // The callback stands in for the user while the form is modal, so it has to be registered
    // before gerenciarRomaneio. Its mrCancel is the modal result that ends the showing.
    modal.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        ConfereRomaneioDemoNaAba(f);
        EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(), 1000.0);
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_FALSE(f.Pnl_Impressao->Visible());
        EXPECT_EQ(f.ComboBoxMotivoContingencia->Items().Count(), 2);
        EXPECT_TRUE(f.FSemControle);
        EXPECT_TRUE(f.pnlStatusComunicacaoManager->Visible());
        // The grid is checked as well as the dataset: a query holding the invoice does not prove
        // that the view bound to it has built its row.
        EXPECT_EQ(f.DBTVRomaneio->ViewData.RowCount(), 1);
        // Pending events are handled before the picture is taken, so that layout and painting
        // still in the queue are part of the grab.
        Application->ProcessMessages();
        const QImage img = f.Widget()->grab().toImage();
        EXPECT_FALSE(img.isNull());
        // save returns false when the file cannot be written, so a missing or read-only pictures
        // folder fails the test too.
        EXPECT_TRUE(img.save(PastaTelas() + QStringLiteral("/edoc_romaneio_demo.png")));
        EXPECT_TRUE(f.MemoMensagemFalhaComunicacao->Text().contains(QStringLiteral("Falha de comunicação com o Manager eDoc")))
            << f.MemoMensagemFalhaComunicacao->Text().toStdString();
        return mrCancel;
    });
    tela->gerenciarRomaneio();
    EXPECT_TRUE(mostrou);
    // The screen must consume its key: a row left under 14 would still be there to select load
    // list 1000 at the next opening. COUNT(*) returns one row even when nothing matches, so
    // Fields[0] can be read without testing for an empty result.
    TQuery resto(QStringLiteral("Data_Base"));
    resto.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14"));
    resto.Open();
    EXPECT_EQ(resto.Fields[0].AsInteger(), 0);
    // The global outlives the test body, so it is freed here, while the dialog and modal scripts
    // still exist. From this point f and tela refer to a destroyed object.
    FreeAndNil(F_eDoc);
}

// The load list's invoice with its recipient, descriptions and redelivery columns; a
// redelivery order's invoice shows only once its delivery control on the list is closed.
TEST_F(EmbeddedEdoc, TheLoadListShowsARedeliveryOnlyOnceItsDeliveryIsClosed)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    const auto executa = SqlTeste::Executa;
    executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1000)"));
    // Closing first makes the statement run again. A dataset left open would keep the rows of its
    // earlier run and miss the updates made between the calls.
    auto abre = [&f] {
        f.Q_Romaneio->Close();
        f.Q_Romaneio->Open();
        return f.Q_Romaneio->RecordCount();
    };
    // An assertion that stops the test, because the field reads below need a current row. This is
    // also the baseline: the order is not yet a redelivery, hence "Não" and a count of 0.
    ASSERT_EQ(abre(), 1);
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("REENTREGA")).AsString(), QStringLiteral("Não"));
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger(), 0);
    EXPECT_FALSE(f.Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).IsNull());
    EXPECT_FALSE(f.Q_Romaneio->FieldByName(QStringLiteral("NOME_DEST")).AsString().isEmpty());
    EXPECT_FALSE(f.Q_Romaneio->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString().isEmpty());
    // The formats differ in decimals: values show two and weights three, both with thousands
    // grouping.
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat(), QStringLiteral("#,0.00"));
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("PESO_BRUTO")).DisplayFormat(), QStringLiteral("#,0.000"));
    // Taken while the row is current, since the next call to abre closes the dataset. QString::arg
    // writes a double with at most six significant digits, so the order number must stay within
    // six digits to reach the SQL as a plain integer: 2000 goes in as "2000".
    const double pedido = f.Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    // Marking the order and giving it a control row on list 1000 in situation 'A' are both needed
    // to hide the invoice. The count falls from 1 to 0 although the invoice itself has not
    // changed.
    executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido));
    executa(QStringLiteral("INSERT INTO NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO)"
                           " VALUES (%1, 1000, 'A')").arg(pedido));
    EXPECT_EQ(abre(), 0);
    // The control's situation is the one thing changed here, so the row's return is due to the
    // closing. The same control row now gives "Sim" and a count of 1.
    executa(QStringLiteral("UPDATE NORVA_VEN.CONTROLE_PEDIDO_ENTREGAS SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido));
    ASSERT_EQ(abre(), 1);
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("REENTREGA")).AsString(), QStringLiteral("Sim"));
    EXPECT_EQ(f.Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger(), 1);
    // "Exportar para Excel" writes the load list's grid.
    QTemporaryDir pasta;
    // The file lies in a temporary directory that is deleted with its contents when pasta goes out
    // of scope, so it must be examined before the test ends.
    const QString arquivo = pasta.filePath(QStringLiteral("romaneio.xlsx"));
    // The file name and the closing message are both scripted before the click, because the click
    // runs the whole export before it returns.
    dialogs.ExpectSaveFile(arquivo);
    dialogs.Expect(QStringLiteral("Exportação do grid concluída."));
    f.btnExportaRomaneioExcel->Click();
    EXPECT_TRUE(QFile::exists(arquivo));
    dialogs.VerifyAllUsed();
}

// The screen's own small reads and writes, each run on the stand-in with a result that
// shows it read the right row.
TEST_F(EmbeddedEdoc, TheScreensSmallReadsAndWritesRunOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_eDoc f(Application);
    const auto executa = SqlTeste::Executa;
    // The flag sits on the category, not on the CT-e: CT-e 41 points to category 3, and that is
    // where its 1 comes from.
    executa(QStringLiteral("INSERT INTO NORVA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA) VALUES (3, 'Avulso', 1)"));
    executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, ID_CATEGORIA_CTE) VALUES (41, 1, 'D', 3)"));
    // Only company 2 is switched off, so the two opposite answers below show that the parameter is
    // read for the company asked about and not from whichever row comes first.
    executa(QStringLiteral("UPDATE NORVA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 2"));
    EXPECT_TRUE(f.permiteContingenciaFSDA(Variant(1.0)));
    EXPECT_FALSE(f.permiteContingenciaFSDA(Variant(2.0)));
    EXPECT_EQ(f.documentoEmitidoForaSistema(41), 1.0);
    // No CT-e 42 was inserted, so this is the not-found case: the answer is 0, not an error.
    EXPECT_EQ(f.documentoEmitidoForaSistema(42), 0.0);
    QString r;
    // The mask gives the width by its length. Five characters against the two of "ab" leave three
    // spaces, added on the right; the result comes back through the last argument.
    f.preencheTamanho(QStringLiteral("XXXXX"), Variant(QStringLiteral("ab")), r);
    EXPECT_EQ(r, QStringLiteral("ab   "));
    EXPECT_EQ(DescricaoSituacaoEdoc(QStringLiteral("A")), QStringLiteral("Autorizada"));
    EXPECT_EQ(f.dataVigenciaNotaTecnica(QStringLiteral("2021.001"), 1.01, 99), StrToDate(QStringLiteral("01/01/2021")));
    f.Registra_Log_Retorno(QStringLiteral("TF_eDoc"), QStringLiteral("Envia"), QStringLiteral("retorno do manager"));
    TQuery log(QStringLiteral("Data_Base"));
    // The three arguments are matched against three different columns, so swapping any two of them
    // would make the count 0. The expected 1 also rules out a log written twice.
    log.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM NORVA.LOG_NORVA WHERE FORM = 'TF_eDoc' AND ACTION = 'Envia' AND OBSERVACAO = 'retorno do manager'"));
    log.Open();
    EXPECT_EQ(log.Fields[0].AsInteger(), 1);
}

// A cattle purchase order's invoices fill the purchase-order tab and its grid through the
// order's settlements: the settlement's entry invoices, the exit invoices returning them and
// the settlement's own exit invoices, each only while the settlement is closed or the
// invoice is in A, C or G; another order's invoices never. An order without invoices only warns.
TEST_F(EmbeddedEdoc, APurchaseOrdersInvoicesFillItsTab)
{
    DialogScript dialogs;
    ModalScript modal;
    auto executa = [](const QString& sql) {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Add(sql);
        q.ExecSQL();
    };
    // Three settlements separate the rules: 41 is closed and 42 open, both of order 31, while 43
    // is closed but belongs to order 99.
    executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ENCERRADO) VALUES (41, 31, 1, 1)"));
    executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ENCERRADO) VALUES (42, 31, 1, 0)"));
    executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ENCERRADO) VALUES (43, 99, 1, 1)"));
    executa(QStringLiteral("INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (901, 'COMPRA DE GADO')"));
    struct Entrada {
        int id;
        const char* situacao;
        int acerto;
    };
    // Invoice 7101 is in D but its settlement is closed, so it shows. 7102 is in D on the open
    // settlement, so it does not. 7103 is on the open one too, but in G, so it shows. 7105 would
    // pass on both counts, yet its settlement belongs to order 99, so it stays out.
    for (const Entrada& e : {Entrada{7101, "D", 41}, Entrada{7102, "D", 42}, Entrada{7103, "G", 42}, Entrada{7105, "A", 43}}) {
        // arg replaces every occurrence of the same marker, so one id fills the key, the document
        // number and the name: 7101 becomes "PECUARISTA 7101", which is checked later.
        executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SERIE, NUMERO_DOCUMENTO,"
                               " SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO, ID_ENTIDADE_DEST, NOME_DEST, VALOR_TOTAL)"
                               " VALUES (%1, 1, '55', 1, %1, '%2', 1, 0, 77, 'PECUARISTA %1', 100)")
                    .arg(e.id)
                    .arg(QLatin1String(e.situacao)));
        // The entry's own key is the invoice id plus 80000, so 7101 gets 87101. Keeping the two
        // apart exposes a join made on the wrong column, and the return row below relies on this
        // sum.
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL,"
                               " SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (%1, %2, 1, %2, 901)")
                    .arg(e.id + 80000)
                    .arg(e.id));
        executa(QStringLiteral("INSERT INTO NORVA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (%1, %2)")
                    .arg(e.acerto)
                    .arg(e.id + 80000));
    }
    // The demo's authorised outgoing invoice 7000 returns the closed settlement's entry
    // 7101; the authorised exit invoice 7104 belongs to the open settlement itself.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) VALUES (5000, 87101)"));
    // No recipient is given here; the recipient columns are checked on 7101 alone.
    executa(QStringLiteral("INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SERIE, NUMERO_DOCUMENTO,"
                           " SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO) VALUES (7104, 1, '55', 1, 7104, 'A', 1, 1)"));
    // An exit invoice is tied to its settlement by ID_ACERTO in its own row, whereas the entries
    // go through ACERTO_NOTA_FISCAL. Settlement 42 is open, so it is situation A that lets 7104
    // in.
    executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, ID_ACERTO) VALUES (5104, 7104, 42)"));
    TF_eDoc f(Application);
    dialogs.ExpectContaining(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"));
    bool mostrou = false;
    modal.On("TF_eDoc", [&](TForm&) {
        mostrou = true;
        EXPECT_TRUE(f.TabSheetOrdemCompra->TabVisible());
        EXPECT_FALSE(f.TabSheetRomaneio->TabVisible());
        EXPECT_EQ(f.DBTVOrdemCompra->ViewData.RowCount(), 4);
        QStringList linhas;
        for (f.Q_OrdemCompra->First(); !f.Q_OrdemCompra->Eof(); f.Q_OrdemCompra->Next())
            linhas << f.Q_OrdemCompra->FieldByName(QStringLiteral("TIPO")).AsString() + QLatin1Char(' ')
                          + f.Q_OrdemCompra->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
        // The order is part of the check: entries before exits, and ascending ids within each.
        // 7000 is there because it returns entry 87101 of the closed settlement 41.
        EXPECT_EQ(linhas.join(QLatin1String(" | ")), QStringLiteral("E 7101 | E 7103 | S 7000 | S 7104"));
        // The loop ended at Eof, so the dataset must go back to its first row, invoice 7101,
        // before the fields are read.
        f.Q_OrdemCompra->First();
        EXPECT_EQ(f.Q_OrdemCompra->FieldByName(QStringLiteral("NOME_DEST")).AsString(), "PECUARISTA 7101");
        EXPECT_EQ(f.Q_OrdemCompra->FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat(), 77.0);
        EXPECT_EQ(f.Q_OrdemCompra->FieldByName(QStringLiteral("SEL")).AsInteger(), 1);
        EXPECT_EQ(f.Q_OrdemCompra->FieldByName(QStringLiteral("CATEGORIA")).AsString(), "COMPRA DE GADO");
        EXPECT_FALSE(f.Q_OrdemCompra->FieldByName(QStringLiteral("SITUACAO_NOTA")).AsString().isEmpty());
        // The grid shows the type, category, supplier and its name beside the documents.
        for (const char* coluna : {"TIPO", "CATEGORIA", "ID_ENTIDADE_DEST", "NOME_DEST", "SITUACAO_NOTA", "MODO"})
            EXPECT_NE(f.DBTVOrdemCompra->GetColumnByFieldName(QString::fromLatin1(coluna)), nullptr) << coluna;
        // The order's list goes without the invoice id column.
        const TcxGridColumn* id = f.DBTVOrdemCompra->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"));
        // The column must exist and be hidden; a missing column fails as well. The null test comes
        // first because the second half dereferences the pointer.
        EXPECT_TRUE(id != nullptr && !id->Visible());
        return mrCancel;
    });
    f.gerenciarOrdemCompra(31);
    EXPECT_TRUE(mostrou);

    // The flag is still true from the first opening and the modal callback is still registered, so
    // without this reset the last check could not tell whether the form was shown again.
    mostrou = false;
    dialogs.ExpectContaining(QStringLiteral("Nenhum documento eletrônico"));
    // No settlement was inserted for order 32, so its list is empty and the warning takes the
    // place of the form.
    f.gerenciarOrdemCompra(32);
    EXPECT_FALSE(mostrou);
}

} // namespace

// A CT-e's situation writes on the stand-in: the emission form, processing, the stored
// texts, authorisation with its protocol and date, typing again, and the denial with the
// suite's undoing of the CT-e.
TEST_F(EmbeddedEdoc, TheCTeSituationWritesRunOnTheStandIn)
{
    DialogScript dialogs;
    ModalScript modal;
    Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, NUMERO_DOCUMENTO) VALUES (61, 1, 'D', 1, 321)"));
    TF_eDoc f(Application);
    f.carregarModosCTe();
    TCTe cte;
    cte.id_cte = 61;
    // The text is held as separate lines; the stored value checked below joins them with CR LF and
    // has no line break after the last.
    cte.CTe = QStringList{QStringLiteral("incluirCTe"), QStringLiteral("nCT_12=321"), QStringLiteral("salvarCTe")};
    f.setarFormaEmissaoCTe(cte);
    f.setarSituacaoCTeProcessamento(61);
    f.gravarTX2CTe(cte);
    // One read covers two of the writes above: P comes from the processing step and 1 from the
    // emission form. NVL turns a user that was never recorded into a visible "?" instead of a
    // null.
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO || '|' || FORMA_EMISSAO || '|' || NVL(USUARIO_TRANSMISSAO, '?') FROM NORVA_FIS.CTE WHERE ID_CTE = 61")),
              QStringLiteral("P|1|NORVA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM NORVA_FIS.CTE WHERE ID_CTE = 61")), QStringLiteral("incluirCTe\r\nnCT_12=321\r\nsalvarCTe"));
    TRetornoManager r;
    r.id_documento = 61;
    r.situacao = QStringLiteral("A");
    r.protocolo = QStringLiteral("135260000099999");
    // The date arrives as text with the day first. Day 16 cannot be a month, so a reading with the
    // two swapped could not give the value expected below.
    r.dataAutorizacao = QStringLiteral("16/12/2026 10:31:00");
    // The reply carries its own XML, so nothing has to be requested from a manager and this test
    // needs no server.
    r.xmlDestinatario = QStringLiteral("<cteProc/>");
    f.processarSituacaoCTe(r, false);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO || '|' || NUMERO_PROTOCOLO || '|' || ARQUIVO_CTE FROM NORVA_FIS.CTE WHERE ID_CTE = 61")),
              QStringLiteral("A|135260000099999|<cteProc/>"));
    // Read back to the minute, which shows that the time was kept along with the date; the seconds
    // are not compared.
    EXPECT_EQ(Valor(QStringLiteral("SELECT TO_CHAR(DATA_AUTORIZACAO, 'dd/mm/yyyy hh24:mi') FROM NORVA_FIS.CTE WHERE ID_CTE = 61")),
              QStringLiteral("16/12/2026 10:31"));
    f.setarSituacaoCTeDigitacao(61);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_FIS.CTE WHERE ID_CTE = 61")), QStringLiteral("D"));
    // The CT-e was just put back to D, so the G read below can only come from this call.
    f.setarSituacaoCTeDenegado(61);
    EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM NORVA_FIS.CTE WHERE ID_CTE = 61")), QStringLiteral("G"));
}

// The XML a CT-e or a manifest asks of the manager when the reply brings none: an error
// reply leaves the stored XML as it was and the situation is still written; an XML reply
// replaces the stored one.
TEST_F(EmbeddedEdoc, AManagerErrorForTheXmlLeavesTheStoredXml)
{
    DialogScript dialogs;
    ModalScript modal;
    const QString chaveCTe = QStringLiteral("35261211444777000161570010000003211000003215");
    const QString chaveMDFe = QStringLiteral("35261211444777000161580010000000451000000451");
    HttpTestServer server;
    ASSERT_TRUE(server.Listen());
    QString resposta;
    // The handler reads resposta when a request arrives, not when it is installed, so one handler
    // serves all the cases and the loop just changes the text.
    server.Handler = [&](const HttpTestRequest& r) {
        HttpTestResponse resp;
        // Only the two exact addresses are answered, key included. A wrong route or key gets 404,
        // and the cases that expect the new XML would then find the old one still stored.
        if (r.target != "/ManagerAPIWeb/cte/xml?ChaveNota=" + chaveCTe.toUtf8()
            && r.target != "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=" + chaveMDFe.toUtf8()) {
            resp.status = 404;
            return resp;
        }
        resp.body = resposta.toUtf8();
        return resp;
    };
    struct Caso {
        const char* nome;
        bool cte;
        const char* resposta;
        const char* guardado;
    };
    // The cases come in pairs with the same stored XML. A reply starting with EXCEPTION must leave
    // "antigo" in place, and a reply that is XML must replace it with "novo".
    const Caso casos[] = {
        {"CT-e, an error", true, "EXCEPTION|EspdManCTeException|XML indisponivel", "<cteProc>antigo</cteProc>"},
        {"CT-e, the XML", true, "<cteProc>novo</cteProc>", "<cteProc>novo</cteProc>"},
        {"MDF-e, an error", false, "EXCEPTION|EspdManMDFeException|XML indisponivel", "<mdfeProc>antigo</mdfeProc>"},
        {"MDF-e, the XML", false, "<mdfeProc>novo</mdfeProc>", "<mdfeProc>novo</mdfeProc>"},
    };
    TF_eDoc f(Application);
    // The port is known only after Listen has succeeded, so the form is pointed at the server
    // here, before the first case runs.
    f.ServerURL = QStringLiteral("http://127.0.0.1:%1").arg(server.Port());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both rows are rebuilt for every case, whichever of the two it uses. Otherwise the "novo"
        // stored by one case would still be there for the next, and the inserts would repeat ids
        // 62 and 82.
        Executa(QStringLiteral("DELETE FROM NORVA_FIS.CTE WHERE ID_CTE = 62"));
        Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDFE WHERE ID_MDFE = 82"));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, CHAVE_ACESSO, ARQUIVO_CTE)"
                               " VALUES (62, 1, 'D', 321, '%1', '<cteProc>antigo</cteProc>')")
                    .arg(chaveCTe));
        Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE, NUMERO_MDFE, CHAVE_ACESSO, ARQUIVO_MDFE)"
                               " VALUES (82, 1, 'D', 45, '%1', '<mdfeProc>antigo</mdfeProc>')")
                    .arg(chaveMDFe));
        // Emptied so that the count below belongs to this case alone.
        server.Requests.clear();
        resposta = QString::fromLatin1(c.resposta);
        // A fresh reply each time, with its XML left unset: that gap is what makes the screen ask
        // the server.
        TRetornoManager r;
        r.situacao = QStringLiteral("P");
        if (c.cte) {
            r.id_documento = 62;
            r.chaveAcesso = chaveCTe;
            f.processarSituacaoCTe(r, false);
        } else {
            r.id_documento = 82;
            r.chaveAcesso = chaveMDFe;
            f.atualizarSituacaoMDFe(r, false);
        }
        // Exactly one request: none would mean that the stored XML was never put to the test, and
        // two would mean that the screen asked again after an error.
        EXPECT_EQ(server.Requests.size(), 1);
        const QString guardado = c.cte ? Valor(QStringLiteral("SELECT SITUACAO || '|' || ARQUIVO_CTE FROM NORVA_FIS.CTE WHERE ID_CTE = 62"))
                                       : Valor(QStringLiteral("SELECT SITUACAO_MDFE || '|' || ARQUIVO_MDFE FROM NORVA_FIS.MDFE WHERE ID_MDFE = 82"));
        // The row was inserted in D, so the P shows that the situation was written even when the
        // XML was refused. The first case must read "P|<cteProc>antigo</cteProc>".
        EXPECT_EQ(guardado, QStringLiteral("P|") + QString::fromLatin1(c.guardado));
    }
}
