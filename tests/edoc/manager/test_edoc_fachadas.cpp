// The print, preview, e-mail and export commands of the manager screen with the scripted
// database and a loopback fake manager: the closing messages of a print run, the
// manager's refusals reported, PDF addresses only from the manager's host, and the
// e-mail and export selection checks.
#include "framework/dialogs/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Printers.h"
#include "platform/report/PPReport.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc/manager/EnvioNFeScript.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "support/ShellGravado.h"
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace envio_nfe_teste;

namespace {

// One row of the scripted selection. The defaults describe the common document, normal emission
// and no cancelled stripe, so most tests give just id, key and status.
struct DocImpressao {
    double id;
    QString chave;
    // The status letter decides the path: A is authorised, C cancelled, D typed. P is used with
    // emission form 5 for the contingency document.
    QString situacao;
    int forma = 1;
    int tarja = 0;
};

// Runs the manager screen's commands with the database answered from a script and the manager
// answered by a local server. SetUp scripts what the form asks for in general, TelaImpressao
// scripts the selection and builds the form, and each test then adds the manager's answers and the
// dialogs it expects before calling a command. Results are read from the requests the server
// received, the printer jobs, the log and the text of the report. Expectations must be in place
// before the command runs, since the dialogs open inside it.
class FachadasEDoc : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        // The base comes first, because the scripted database and the manager used below belong to
        // it.
        EnvioNFeTeste::SetUp();
        db_->OnContaining("from NORVA.parameters").Returns({Col("NAME", ftString, 30)}, {{"NORVA"}});
        // No item has a commercial unit different from its taxable one; this goes with the mode
        // request answered below, which carries ImprimirUnidadeTributada=0.
        db_->OnContaining("I.UNIDADE_MEDIDA <> I.UNIDADE_TRIBUTAVEL").Returns({Col("QTDE", ftInteger)}, {{0}});
        // The conference query has no rows by default. Tests that need the report script it again
        // through ConferenciaScript.
        db_->OnDataSet("Q_DanfeConferencia").Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1)}, {});
        db_->OnContaining("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA").Returns({Col("LOGOTIPO", ftBlob)}, {});
        manager_.Responde("GET", "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0", "OK");
        // Shell commands are recorded here, so a test can show that none was started.
        shell_ = std::make_shared<ShellGravado>();
        SetShellRunner(shell_);
    }
    // The runner is set outside the fixture, so it has to be taken out again, or later tests would
    // still use this one's recorder.
    void TearDown() override { SetShellRunner(nullptr); }

    // Builds the form over the given selection, with the NF-e tab active. With pdf 0 the company
    // prints through the manager; with 1 the manager gives the address of a PDF. The caller owns
    // the form.
    std::unique_ptr<TF_eDoc> TelaImpressao(const std::vector<DocImpressao>& docs, int pdf)
    {
        // The values follow the order of the columns scripted below and have to be changed
        // together with them. The document number is the id cut to an integer, which is why the
        // messages name 10 for the document with id 10.
        ScriptRows linhas;
        for (const DocImpressao& d : docs)
            linhas.push_back({d.id, 1, 1, int(d.id), d.situacao, d.chave, d.forma, 1, pdf, d.tarja, "CLIENTE", 900.0});
        db_->OnDataSet("Q_NFeSelecionada")
            .Returns({Col("id_nota_fiscal", ftFloat), Col("codigo_empresa", ftInteger), Col("serie", ftInteger),
                      Col("numero_documento", ftInteger), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                      Col("forma_emissao", ftInteger), Col("tipo_documento", ftInteger), Col("imprime_documento_pdf", ftInteger),
                      Col("nfe_tarja_cancelada", ftInteger), Col("nome_dest", ftString, 60), Col("id_entidade_dest", ftFloat)},
                     linhas);
        // The cast settles which constructor a null argument means. Without an owner component,
        // the unique_ptr is the one that destroys the form.
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        f->setarParametrosEDoc();
        f->PageControl1->ActivePage(f->TabSheetNFe);
        return f;
    }
    // The address requested in printer mode: one copy, no printer named, Url=0. PDF mode asks the
    // same service with url=1 and ModoImpressao=PDF.
    static QString Impressao(const QString& chave)
    {
        return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave + QStringLiteral("&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
    }
    std::shared_ptr<ShellGravado> shell_;
};

const QString kChaveC = QStringLiteral("35260312345678000199550010000015031000015036");
// Starts with a blank because the document numbers are placed in front of it.
const QString kAvisoNaoImpressos = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

} // namespace

// Printer mode: the closing message for none, some and every document printed; a typed
// document in the normal mode is never sent, a contingency one is.
TEST_F(FachadasEDoc, ThePrintRunsClosingMessage)
{
    struct Caso {
        const char* nome;
        std::vector<DocImpressao> docs;
        // How many print requests must reach the manager, which can be fewer than the documents
        // the message counts as printed.
        int pedidos;
        QString mensagem;
    };
    // In "some", 10 and the contingency 12 are requested and 11 is named as left out. In "none",
    // the two numbers are joined by a comma and a blank. In "all", 12 is cancelled with the
    // stripe, so it makes no request and one is left, yet the message counts it as printed.
    const Caso casos[] = {
        {"some", {{10, kChaveA, "A"}, {11, kChaveB, "D"}, {12, kChaveC, "P", 5}}, 2,
         QStringLiteral("Os Documentos 11") + kAvisoNaoImpressos + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")},
        {"none", {{11, kChaveB, "D"}, {13, kChaveC, "D"}}, 0, QStringLiteral("Os Documentos 11, 13") + kAvisoNaoImpressos},
        {"all", {{10, kChaveA, "A"}, {12, kChaveC, "C", 1, 1}}, 1, QStringLiteral("Documentos impressos na impressora padrão!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The server lives through the whole test, so the requests of the case before would be
        // counted too.
        manager_.server.Requests.clear();
        // The three keys are answered in every case, so the count shows what the form chose to
        // send and not which answers happened to exist.
        for (const QString& k : {kChaveA, kChaveB, kChaveC}) manager_.Responde("GET", Impressao(k), "OK");
        auto f = TelaImpressao(c.docs, 0);
        dialogs_.Expect(c.mensagem);
        f->imprimeFacade();
        EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/imprime").size(), c.pedidos);
        // The button has to be usable again after the run, also when nothing was printed.
        EXPECT_TRUE(f->btnImprime->Enabled());
    }
}

// A refusal of the manager is no printed document: it is said in the log and named.
TEST_F(FachadasEDoc, APrintRefusalIsReported)
{
    // A refusal comes as a normal answer whose text starts with EXCEPTION, followed by the error
    // class and the message. The form has to look at the text to tell it from OK.
    manager_.Responde("GET", Impressao(kChaveA), "EXCEPTION|EspdManNFeException|Impressora desligada");
    manager_.Responde("GET", Impressao(kChaveB), "OK");
    auto f = TelaImpressao({{10, kChaveA, "A"}, {11, kChaveB, "A"}}, 0);
    // The refused 10 appears in the same list as documents that were not sent, although its status
    // is authorised; 11 counts as one of the others.
    dialogs_.Expect(QStringLiteral("Os Documentos 10") + kAvisoNaoImpressos + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"));
    f->imprimeFacade();
    EXPECT_TRUE(Log(*f).contains("10: EXCEPTION|EspdManNFeException|Impressora desligada")) << Log(*f).join("\n").toStdString();
}

// PDF mode: the file comes from the address the manager gives, on its own host only.
TEST_F(FachadasEDoc, PdfAddressesAreFetchedOnlyFromTheManagersHost)
{
    // Two steps: the answer to this request is an address, and the form then fetches the file from
    // that address.
    const QString pdf = QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChaveA + QStringLiteral("&url=1&ModoImpressao=PDF");
    manager_.Responde("GET", "/arquivos/danfe.pdf", "%PDF-1.4 danfe");
    struct Caso {
        const char* nome;
        QString endereco;
        // Whether the file is fetched, and so whether it is saved, printed and followed by the
        // closing message.
        bool baixa;
    };
    // A relative address is completed with the manager's host. The absolute one needs the server's
    // port, which is read at run time. The last names a host that is not the manager's.
    const Caso casos[] = {
        {"relative address", "/arquivos/danfe.pdf", true},
        {"the manager's host", QStringLiteral("http://127.0.0.1:%1/arquivos/danfe.pdf").arg(manager_.server.Port()), true},
        {"another host", "http://10.9.9.9/arquivos/danfe.pdf", false},
    };
    // The fetched file goes to the default printer through the printer service.
    ScopedPrinterService impressoras;
    impressoras->Installed = {QStringLiteral("Laser")};
    impressoras->Default = QStringLiteral("Laser");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both the job list and the saved file would survive from the case before. The file is
        // named after the key, which is the same in the three cases, so without the removal the
        // refused address would seem to have been fetched.
        impressoras->Jobs.clear();
        QFile::remove(QDir(PastaTemporaria()).filePath(kChaveA + ".pdf"));
        // The same request was answered in the previous case, so its answer is replaced.
        manager_.Substitui("GET", pdf, c.endereco);
        auto f = TelaImpressao({{10, kChaveA, "A"}}, 1);
        if (c.baixa) dialogs_.Expect(QStringLiteral("Documentos impressos na impressora padrão!"));
        f->imprimeFacade();
        EXPECT_EQ(QFile::exists(QDir(PastaTemporaria()).filePath(kChaveA + ".pdf")), c.baixa);
        // An assertion that stops the test, because the job is read by index just below.
        ASSERT_EQ(impressoras->Jobs.size(), c.baixa ? 1u : 0u);
        if (c.baixa) {
            EXPECT_EQ(impressoras->Jobs[0].Job.Printer, QStringLiteral("Laser"));
            // The printer gets the bytes the manager served, unchanged.
            EXPECT_EQ(impressoras->Jobs[0].Bytes, QByteArray("%PDF-1.4 danfe"));
        }
        // The PDF goes through the printer service, so no outside program may be started for it.
        EXPECT_TRUE(shell_->Comandos.empty()) << shell_->Linhas().join(QLatin1Char('\n')).toStdString();
        if (!c.baixa) EXPECT_TRUE(Log(*f).join("\n").contains("fora do Manager eDoc recusado")) << Log(*f).join("\n").toStdString();
    }
}

// An empty selection prints nothing.
TEST_F(FachadasEDoc, NothingSelectedIsSaid)
{
    // The selection query answers with its columns but no rows.
    auto f = TelaImpressao({}, 0);
    dialogs_.Expect(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    f->imprimeFacade();
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/imprime").isEmpty());
}

// E-mail: only authorised or cancelled invoices; each one's recipient addresses get it.
TEST_F(FachadasEDoc, TheEmailCheckAndTheRun)
{
    {
        // One invoice that may be sent does not save the selection: 11 and 12 are named, joined by
        // a comma without a blank, and EAbort ends the command before 10 is sent. The inner block
        // destroys this form before the next one is built.
        auto f = TelaImpressao({{10, kChaveA, "A"}, {11, kChaveB, "P"}, {12, kChaveC, "D"}}, 0);
        dialogs_.Expect(QStringLiteral("Para a(s) nota(s) 11,12 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                       "de notas fiscais Autorizadas ou Canceladas! "));
        EXPECT_THROW(f->reenviarEmailFacade(), EAbort);
    }
    // The same address answers for both invoices, so the run below gives one request per invoice.
    db_->OnDataSet("Q_email").Returns({Col("EMAIL", ftString, 100)}, {{"compras@cliente.com.br"}});
    manager_.Responde("POST", "/ManagerAPIWeb/nfe/email", "OK,Email enviado");
    auto f = TelaImpressao({{10, kChaveA, "A"}, {12, kChaveC, "C"}}, 0);
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    f->reenviarEmailFacade();
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/email");
    ASSERT_EQ(posts.size(), 2);
    // The whole field list goes as one encoded block, the empty copies left out.
    EXPECT_FALSE(posts[0].body.contains('&')) << posts[0].body.toStdString();
    // A plain form body would show its separators. Here they are encoded along with the rest, so
    // the fields have to be read back through CampoBlocoPost.
    EXPECT_FALSE(posts[0].body.contains('=')) << posts[0].body.toStdString();
    // The second request carries the second invoice, so the requests keep the order of the
    // selection.
    EXPECT_EQ(CampoBlocoPost(posts[1].body, "ChaveNota"), kChaveC);
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "EmailDestinatario"), QStringLiteral("compras@cliente.com.br"));
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "Assunto"), QStringLiteral("NOTA FISCAL ELETRÔNICA : 10"));
    EXPECT_EQ(CampoBlocoPost(posts[0].body, "AnexaPDF"), QStringLiteral("1"));
    // The body is decoded before the search, so the absence of the name means the field was left
    // out and not sent empty.
    EXPECT_FALSE(QUrl::fromPercentEncoding(posts[0].body).contains(QStringLiteral("EmailCC")));
}

// "Reenvia Email" on the load-list tab: the expedition files of the selection follow the
// facade also when the user declines the e-mail; on the invoice tab they never do.
TEST_F(FachadasEDoc, ResendingOnTheLoadListAlwaysFollowsWithTheExpeditionFiles)
{
    // Counts the runs of the preferences query, the visible sign that the expedition step was
    // reached.
    int preferencias = 0;
    db_->OnDataSet("Q_PreferenciasExpedicao").Do([&](const ExecutedStatement&) {
        ++preferencias;
        // No rows means no layout for the customer, so the step ends without needing a layout or
        // its data scripted.
        return ScriptAnswer::MakeRows({Col("ID_LAYOUT_ARQUIVO_EXP_REC", ftFloat)}, {});
    });
    db_->OnDataSet("Q_email").Returns({Col("EMAIL", ftString, 100)}, {});
    db_->OnDataSet("Q_Transportadora").Returns({Col("SEQUENCIAL_ROMANEIO", ftFloat), Col("E_MAIL", ftString, 100)}, {});
    for (const bool romaneio : {true, false}) {
        SCOPED_TRACE(romaneio);
        // Both turns share the counter, which the scripted answer reaches by reference.
        preferencias = 0;
        auto f = TelaImpressao({{10, kChaveA, "A"}}, 0);
        // TelaImpressao leaves the NF-e tab active, so the second turn needs no change of tab.
        if (romaneio) {
            f->TabSheetRomaneio->TabVisible(true);
            f->PageControl1->ActivePage(f->TabSheetRomaneio);
        }
        dialogs_.Expect(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
        dialogs_.Allow(QString());
        // Goes through the button, because the expedition step comes after the facade; calling
        // reenviarEmailFacade directly would not show it.
        f->btnReenvia->Click();
        EXPECT_EQ(preferencias, romaneio ? 1 : 0);
        // The answer was no, so no e-mail may go out on either tab.
        EXPECT_TRUE(manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/email").isEmpty());
    }
}

// Export: the folder dialog closed without a choice exports and logs nothing.
TEST_F(FachadasEDoc, ExportWithoutAFolderDoesNothing)
{
    auto f = TelaImpressao({{10, kChaveA, "A"}}, 0);
    dialogs_.Expect(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    // The empty optional stands for a folder dialog closed without a choice. It comes after the
    // confirmation, which is answered yes, so the missing folder alone stops the export.
    dialogs_.ExpectFolder(std::nullopt);
    f->exportarXmlFacade();
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/xml").isEmpty());
    EXPECT_TRUE(Log(*f).isEmpty());
}

namespace {

// The conference query's rows: the header of each document under key 5.
void ConferenciaScript(ScriptedDatabase& db, const QString& conjunto, const ScriptRows& documentos)
{
    // The first seven columns are the ones the callers fill, by position. The rest are there so
    // that the report finds its fields.
    std::vector<Col> colunas{Col("ID_NOTA_FISCAL", ftFloat), Col("NUMERO_DOCUMENTO", ftInteger), Col("SITUACAO", ftString, 1), Col("EMITENTE", ftString, 60),
                             Col("NOME_DEST", ftString, 60), Col("VALOR_TOTAL", ftFloat), Col("OBSERVACOES", ftString, 400)};
    for (const char* c : {"SERIE", "TIPO_DOCUMENTO", "DATA_EMISSAO", "DATA_SAIDA_ENTRADA", "CHAVE_ACESSO", "NATUREZA_OPERACAO", "CNPJ_EMITENTE",
                          "CNPJ_DEST", "ENDERECO_DEST", "BAIRRO_DEST", "CIDADE_DEST", "UF_DEST", "CEP_DEST", "INSCRICAO_ESTADUAL_DEST",
                          "BASE_ICMS", "VALOR_ICMS", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_FRETE", "VALOR_SEGURO", "VALOR_DESCONTO",
                          "VALOR_IPI", "DESPESAS_ACESSORIAS", "FRETE", "TRANSPORTADORA", "PLACA", "UF_PLACA", "PESO_BRUTO"})
        colunas.push_back(Col(c, ftString, 20));
    ScriptRows linhas;
    for (std::vector<Variant> d : documentos) {
        // Fills the row with nulls up to the number of columns: seven given values become 35. A
        // row with more values than columns would be cut.
        d.resize(colunas.size(), Variant(Null));
        linhas.push_back(d);
    }
    // The name of the data set is a parameter because the NF-e and NFS-e reports have their own
    // header queries. The items and instalments below are scripted under fixed names for both.
    db.OnDataSet(conjunto).Returns(colunas, linhas);
    std::vector<Col> itens;
    for (const char* c : {"NITEM_H02", "CPROD_I02", "XPROD_I04", "NCM_I05", "TAG_ICMS", "CFOP_I08", "UCOM_I09", "QCOM_I10", "VUNCOM_I10A",
                          "VPROD_I11", "VBC_N15", "PICMS_N16", "VICMS_N17", "PIPI_O13", "VIPI_O14"})
        itens.push_back(Col(c, ftString, 60));
    // The figures agree with each other: 12,5 KG at 59,90 gives 748,75, the value also used for
    // the instalment and for most of the headers.
    db.OnDataSet("Q_DanfeConferenciaItem")
        .Returns(itens, {{"1", "0101", "PICANHA BOVINA RESFRIADA", "02013000", "000", "5101", "KG", "12,5", "59,90", "748,75"}});
    db.OnDataSet("Q_DanfeConferenciaFatura")
        .Returns({Col("NDUP", ftString, 10), Col("VDUP", ftFloat), Col("DATA_VENCIMENTO", ftDateTime)}, {{"001", 748.75, Variant(EncodeDate(2027, 1, 15))}});
}

// Puts the texts of the pages in one line, separated by bars, so a test can look for neighbouring
// texts as a sequence, such as Documento|para|Conferência. The report must be prepared before the
// call.
QString TextosRelatorio(TppReport& r)
{
    QStringList t;
    for (const TRpPage& p : r.Pages()) t << p.Texts();
    return t.join(QLatin1Char('|'));
}

} // namespace

// Preview: what the manager does not print comes out of the conference report, titled
// for checking, or as cancelled for a cancelled last row whose company prints the stripe;
// without the stripe a cancelled one is refused.
TEST_F(FachadasEDoc, ThePreviewsConferenceReport)
{
    struct Caso {
        const char* nome;
        QString situacao;
        // 1 when the company prints the cancelled stripe; for a cancelled invoice this decides
        // between the report and the refusal.
        int tarja;
        QStringList titulos; // empty: refused
    };
    // The title is made of three separate texts. The cancelled one has a single blank in the
    // middle, so it is listed too and the sequence still matches.
    const Caso casos[] = {
        {"typed", "D", 0, {"Documento", "para", "Conferência"}},
        {"cancelled with the stripe", "C", 1, {"Documento", " ", "Cancelado"}},
        {"cancelled without the stripe", "C", 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The header's status follows the case, because the report's title has to follow it as
        // well.
        ConferenciaScript(db_.db(), "Q_DanfeConferencia", {{11.0, 1511, c.situacao, "FRIGORIFICO DEMO", "CLIENTE CONFERIDO", 748.75, "Pedido 2001"}});
        auto f = TelaImpressao({{11, kChaveB, c.situacao, 1, c.tarja}}, 1);
        QString textos;
        ModalScript modal;
        if (c.titulos.isEmpty())
            dialogs_.Expect(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
        else
            modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
                // The report is prepared and read while the preview is open, and the texts are
                // kept for the checks after the command returns.
                f->Relatorio->Prepare();
                textos = TextosRelatorio(*f->Relatorio);
                return mrOk;
            });
        f->previewNFe();
        // The ids of the selection are written to this table, from which the conference query
        // takes them.
        EXPECT_GT(db_->Count(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN")), 0);
        if (c.titulos.isEmpty()) {
            // The preview was not opened, so nothing filled the text; the checks of the report do
            // not apply and are skipped.
            EXPECT_TRUE(textos.isEmpty());
            continue;
        }
        EXPECT_TRUE(textos.contains(c.titulos.join(QLatin1Char('|')))) << textos.toStdString();
        // One text from each scripted source: the header, the item and the instalment, whose date
        // is printed as day/month/year.
        for (const char* t : {"FRIGORIFICO DEMO", "CLIENTE CONFERIDO", "PICANHA BOVINA RESFRIADA", "748,75", "15/01/2027", "Pedido 2001"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.toStdString();
        EXPECT_TRUE(f->btnImprime->Enabled());
    }
}

// A PDF the manager fails to give ends the fetch with its error in the log; the conference
// preview still follows.
TEST_F(FachadasEDoc, AFailedFetchStillShowsTheConferencePreview)
{
    ConferenciaScript(db_.db(), "Q_DanfeConferencia", {{11.0, 1511, "D", "FRIGORIFICO DEMO", "CLIENTE CONFERIDO", 748.75, "Pedido 2001"}});
    manager_.Responde("GET", QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChaveB + QStringLiteral("&url=1&ModoImpressao=PDF"),
                      "EXCEPTION|EspdManNFeException|Documento sem PDF");
    // The selection has PDF printing off, yet the preview asks for the PDF address all the same.
    auto f = TelaImpressao({{11, kChaveB, "A"}}, 0);
    int previas = 0;
    ModalScript modal;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        ++previas;
        return mrOk;
    });
    f->previewNFe();
    // Counted, not just noted, so a second preview after the failed fetch would fail too.
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(Log(*f).join("\n").contains(QStringLiteral("Documento sem PDF"))) << Log(*f).join("\n").toStdString();
    EXPECT_TRUE(f->btnImprime->Enabled());
}

// Printer mode: a cancelled last row with the stripe prints the conference report straight
// to the printer, titled as cancelled (read back from the PDF the printer got).
TEST_F(FachadasEDoc, ACancelledInvoiceWithTheStripePrintsTheConferenceReport)
{
    ScopedPrinterService impressoras;
    impressoras->Installed = {QStringLiteral("Laser")};
    impressoras->Default = QStringLiteral("Laser");
    ConferenciaScript(db_.db(), "Q_DanfeConferencia", {{12.0, 1512, "C", "FRIGORIFICO DEMO", "CLIENTE CANCELADO", 90.0, ""}});
    // The single row is also the last one, and it is cancelled with the stripe, the pair that
    // leads to the conference report instead of a request to the manager.
    auto f = TelaImpressao({{12, kChaveC, "C", 1, 1}}, 0);
    dialogs_.Expect(QStringLiteral("Documentos impressos na impressora padrão!"));
    f->imprimeFacade();
    // The bytes of this job are read below, so the test stops if there is none, showing the log.
    ASSERT_EQ(impressoras->Jobs.size(), 1u) << Log(*f).join("\n").toStdString();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("conferencia.pdf"));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(impressoras->Jobs[0].Bytes);
    // Closed before the other program starts, so that the buffered bytes are on disk when it reads
    // the file.
    arquivo.close();
    QProcess p;
    // The dash sends the extracted text to standard output. The test needs pdftotext on the
    // machine; if it cannot start or takes over 20 seconds, the wait fails.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    // Runs of blanks and line breaks become one blank, so the way the extraction breaks lines does
    // not split CLIENTE CANCELADO.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cancelado"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE CANCELADO"))) << texto.toStdString();
    // The title for checking must not appear beside the cancelled one.
    EXPECT_FALSE(texto.contains(QStringLiteral("Conferência"))) << texto.toStdString();
}

// A printer that refuses the conference report is said in the log, never taken for printed.
TEST_F(FachadasEDoc, ARefusedConferencePrintIsReported)
{
    ScopedPrinterService impressoras;
    impressoras->Installed = {QStringLiteral("Laser")};
    impressoras->Default = QStringLiteral("Laser");
    // The printer service turns the job down with this text, and the same text has to reach the
    // log.
    impressoras->RefuseWith = QStringLiteral("impressora parada");
    ConferenciaScript(db_.db(), "Q_DanfeConferencia", {{12.0, 1512, "C", "FRIGORIFICO DEMO", "CLIENTE CANCELADO", 90.0, ""}});
    auto f = TelaImpressao({{12, kChaveC, "C", 1, 1}}, 0);
    dialogs_.Expect(QStringLiteral("Documentos impressos na impressora padrão!"));
    f->imprimeFacade();
    EXPECT_TRUE(Log(*f).join("\n").contains(QStringLiteral("impressora parada"))) << Log(*f).join("\n").toStdString();
}

// The NFS-e tab's preview shows its own conference report over the NFS-e under key 5.
TEST_F(FachadasEDoc, TheNFSeTabPreviewsItsOwnConferenceReport)
{
    // Scripted under the NFS-e header query. The NF-e one keeps the empty answer from SetUp, so
    // the customer's name can only come from here.
    ConferenciaScript(db_.db(), "Q_DanfeConferenciaNFSe", {{11.0, 1511, "D", "FRIGORIFICO DEMO", "TOMADOR CONFERIDO", 748.75, ""}});
    auto f = TelaImpressao({{11, kChaveB, "D"}}, 1);
    f->TabSheetNFSe->TabVisible(true);
    f->PageControl1->ActivePage(f->TabSheetNFSe);
    f->Show();
    QString textos;
    ModalScript modal;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm&) {
        f->RelatorioNFSe->Prepare();
        textos = TextosRelatorio(*f->RelatorioNFSe);
        return mrOk;
    });
    // Called through the facade and not through previewNFe, because the choice of report by the
    // active tab is what is being tested.
    f->previewFacade();
    // Two headings of the NFS-e report, the scripted customer and item, and the title for a typed
    // document.
    for (const char* t : {"TOMADOR DO SERVIÇO", "DISCRIMINAÇÃO DOS SERVIÇOS", "TOMADOR CONFERIDO", "PICANHA BOVINA RESFRIADA", "Documento|para|Conferência"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.toStdString();
    EXPECT_TRUE(db_->ByDataSet(QStringLiteral("Q_DanfeConferencia")).empty()) << "the NF-e conference query stays closed";
}
