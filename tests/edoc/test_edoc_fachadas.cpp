// The print, preview, e-mail and export commands of the manager screen with the scripted
// database and a loopback fake manager: the closing messages of a print run, the
// manager's refusals reported, PDF addresses only from the manager's host, and the
// e-mail and export selection checks.
#include "platform/core/Exceptions.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "tests/edoc_send/EnvioNFeScript.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include <QtCore/QDir>

using namespace envio_nfe_teste;

namespace {

// Drives the manager screen's print, e-mail and export commands, and records shell commands
// instead of running them. The fixture installs this recorder as the shell runner for each test,
// scripts the selected documents as the rows of one query and builds the screen over them. A test
// registers the fake manager's answers and the dialogs it expects, then calls one command. What it
// checks is the requests the manager received, the log, the files written or the recorded
// commands.
class ShellGravado : public IShellRunner {
public:
    bool StartDetached(const TShellCommand& c) override
    {
        comandos << c.ToString();
        return true;
    }
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        comandos << c.ToString();
        // Exit code zero, so the caller goes on as if the program had run and ended well.
        return 0;
    }
    QStringList comandos;
};

// Filled by position, with the last two fields optional: {12, kChaveC, "P", 5} sets forma to 5 and
// leaves tarja at 0, while {12, kChaveC, "C", 1, 1} sets both.
struct DocImpressao {
    double id;
    QString chave;
    QString situacao;
    int forma = 1;
    int tarja = 0;
};

class FachadasEDoc : public EnvioNFeTeste {
protected:
    void SetUp() override
    {
        EnvioNFeTeste::SetUp();
        db_->OnContaining("from NORVA.parameters").Returns({Col("NAME", ftString, 30)}, {{"NORVA"}});
        // A count of zero says that no item has a taxable unit different from its own unit, which
        // goes with the ImprimirUnidadeTributada=0 request answered below.
        db_->OnContaining("I.UNIDADE_MEDIDA <> I.UNIDADE_TRIBUTAVEL").Returns({Col("QTDE", ftInteger)}, {{0}});
        db_->OnDataSet("Q_DanfeConferencia").Returns({Col("ID_NOTA_FISCAL", ftFloat), Col("SITUACAO", ftString, 1)}, {});
        manager_.Responde("GET", "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0", "OK");
        shell_ = std::make_shared<ShellGravado>();
        SetShellRunner(shell_);
    }
    // The runner is shared by the whole process, so it is reset for the tests that follow.
    void TearDown() override { SetShellRunner(nullptr); }

    // Scripts the selection and returns a screen ready to print. The document number is the id as
    // an integer, so messages that name document 11 mean the entry with id 11. With pdf at 1 the
    // rows ask for the PDF mode.
    std::unique_ptr<TF_eDoc> TelaImpressao(const std::vector<DocImpressao>& docs, int pdf)
    {
        ScriptRows linhas;
        for (const DocImpressao& d : docs)
            linhas.push_back({d.id, 1, 1, int(d.id), d.situacao, d.chave, d.forma, 1, pdf, d.tarja, "CLIENTE", 900.0});
        db_->OnDataSet("Q_NFeSelecionada")
            .Returns({Col("id_nota_fiscal", ftFloat), Col("codigo_empresa", ftInteger), Col("serie", ftInteger),
                      Col("numero_documento", ftInteger), Col("situacao", ftString, 1), Col("chave_acesso", ftString, 44),
                      Col("forma_emissao", ftInteger), Col("tipo_documento", ftInteger), Col("imprime_documento_pdf", ftInteger),
                      Col("nfe_tarja_cancelada", ftInteger), Col("nome_dest", ftString, 60), Col("id_entidade_dest", ftFloat)},
                     linhas);
        // Created without an owner, so the returned pointer alone frees it.
        auto f = std::make_unique<TF_eDoc>(static_cast<TComponent*>(nullptr));
        f->setarParametrosEDoc();
        f->PageControl1->ActivePage(f->TabSheetNFe);
        return f;
    }
    // The address of a printer-mode request, with Url=0; the PDF test builds its own with url=1
    // and another ModoImpressao.
    static QString Impressao(const QString& chave)
    {
        return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + chave + QStringLiteral("&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
    }
    std::shared_ptr<ShellGravado> shell_;
};

const QString kChaveC = QStringLiteral("35260312345678000199550010000015031000015036");
const QString kAvisoNaoImpressos = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");

} // namespace

// Printer mode: the closing message for none, some and every document printed; a typed
// document in the normal mode is never sent, a contingency one is.
TEST_F(FachadasEDoc, ThePrintRunsClosingMessage)
{
    struct Caso {
        const char* nome;
        std::vector<DocImpressao> docs;
        int pedidos;
        QString mensagem;
    };
    // In "some", 10 is authorised and 12 is in process with forma 5, so two requests go out and 11
    // is named. In "all", two documents bring one request: the cancelled one with tarja 1 adds
    // none at this address and still counts as printed.
    const Caso casos[] = {
        {"some", {{10, kChaveA, "A"}, {11, kChaveB, "D"}, {12, kChaveC, "P", 5}}, 2,
         QStringLiteral("Os Documentos 11") + kAvisoNaoImpressos + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")},
        {"none", {{11, kChaveB, "D"}, {13, kChaveC, "D"}}, 0, QStringLiteral("Os Documentos 11, 13") + kAvisoNaoImpressos},
        {"all", {{10, kChaveA, "A"}, {12, kChaveC, "C", 1, 1}}, 1, QStringLiteral("Documentos impressos na impressora padrão!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fake manager outlives the rounds, so old requests would be added to the count of
        // this case.
        manager_.server.Requests.clear();
        // Answers are ready for all three keys, even those that must not be requested, so a
        // wrongly sent document shows up in the count.
        for (const QString& k : {kChaveA, kChaveB, kChaveC}) manager_.Responde("GET", Impressao(k), "OK");
        auto f = TelaImpressao(c.docs, 0);
        dialogs_.Expect(c.mensagem);
        f->imprimeFacade();
        EXPECT_EQ(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/imprime").size(), c.pedidos);
        EXPECT_TRUE(f->btnImprime->Enabled());
    }
}

// A refusal of the manager is no printed document: it is said in the log and named.
TEST_F(FachadasEDoc, APrintRefusalIsReported)
{
    // The request itself succeeds and the refusal is only in the text, which starts with
    // EXCEPTION. Document 10 has to be named as not printed although its status would allow it,
    // and 11 is still printed after it.
    manager_.Responde("GET", Impressao(kChaveA), "EXCEPTION|EspdManNFeException|Impressora desligada");
    manager_.Responde("GET", Impressao(kChaveB), "OK");
    auto f = TelaImpressao({{10, kChaveA, "A"}, {11, kChaveB, "A"}}, 0);
    dialogs_.Expect(QStringLiteral("Os Documentos 10") + kAvisoNaoImpressos + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"));
    f->imprimeFacade();
    EXPECT_TRUE(Log(*f).contains("10: EXCEPTION|EspdManNFeException|Impressora desligada")) << Log(*f).join("\n").toStdString();
}

// PDF mode: the file comes from the address the manager gives, on its own host only.
TEST_F(FachadasEDoc, PdfAddressesAreFetchedOnlyFromTheManagersHost)
{
    // The manager answers this request with an address, not with the file; the screen then has to
    // fetch the PDF from there.
    const QString pdf = QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + kChaveA + QStringLiteral("&url=1&ModoImpressao=PDF");
    manager_.Responde("GET", "/arquivos/danfe.pdf", "%PDF-1.4 danfe");
    struct Caso {
        const char* nome;
        QString endereco;
        bool baixa;
    };
    // The second address carries the fake server's own port, so it names the same host and port as
    // the manager.
    const Caso casos[] = {
        {"relative address", "/arquivos/danfe.pdf", true},
        {"the manager's host", QStringLiteral("http://127.0.0.1:%1/arquivos/danfe.pdf").arg(manager_.server.Port()), true},
        {"another host", "http://10.9.9.9/arquivos/danfe.pdf", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        shell_->comandos.clear();
        // A file left by an earlier round would make the existence check pass without a download.
        QFile::remove(QDir(PastaTemporaria()).filePath(kChaveA + ".pdf"));
        // The same request gets a different answer in each round, so the earlier answer is
        // replaced and not joined by a second one.
        manager_.Substitui("GET", pdf, c.endereco);
        auto f = TelaImpressao({{10, kChaveA, "A"}}, 1);
        if (c.baixa) dialogs_.Expect(QStringLiteral("Documentos impressos na impressora padrão!"));
        f->imprimeFacade();
        EXPECT_EQ(QFile::exists(QDir(PastaTemporaria()).filePath(kChaveA + ".pdf")), c.baixa);
        // The downloaded file leads to exactly one shell command; a refused address must lead to
        // none.
        EXPECT_EQ(shell_->comandos.size(), c.baixa ? 1 : 0);
        if (!c.baixa) EXPECT_TRUE(Log(*f).join("\n").contains("fora do Manager eDoc recusado")) << Log(*f).join("\n").toStdString();
    }
}

// An empty selection prints nothing.
TEST_F(FachadasEDoc, NothingSelectedIsSaid)
{
    auto f = TelaImpressao({}, 0);
    dialogs_.Expect(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    f->imprimeFacade();
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/imprime").isEmpty());
}

// E-mail: only authorised or cancelled invoices; each one's recipient addresses get it.
TEST_F(FachadasEDoc, TheEmailCheckAndTheRun)
{
    {
        // One permitted document among three is not enough: the whole run is aborted, and the
        // message lists only the numbers 11 and 12. The block ends the first screen's life before
        // the second is created.
        auto f = TelaImpressao({{10, kChaveA, "A"}, {11, kChaveB, "P"}, {12, kChaveC, "D"}}, 0);
        dialogs_.Expect(QStringLiteral("Para a(s) nota(s) 11,12 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                       "de notas fiscais Autorizadas ou Canceladas! "));
        EXPECT_THROW(f->reenviarEmailFacade(), EAbort);
    }
    // One address for every invoice, so two invoices give two posts.
    db_->OnDataSet("Q_email").Returns({Col("EMAIL", ftString, 100)}, {{"compras@cliente.com.br"}});
    manager_.Responde("POST", "/ManagerAPIWeb/nfe/email", "OK,Email enviado");
    auto f = TelaImpressao({{10, kChaveA, "A"}, {12, kChaveC, "C"}}, 0);
    dialogs_.Expect(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
    f->reenviarEmailFacade();
    const auto posts = manager_.Pedidos("POST", "/ManagerAPIWeb/nfe/email");
    ASSERT_EQ(posts.size(), 2);
    // The second post carries the second document's key, so the invoices go out in the order of
    // the selection.
    EXPECT_EQ(CampoPost(posts[1].body, "ChaveNota"), kChaveC);
    EXPECT_EQ(CampoPost(posts[0].body, "EmailDestinatario"), QStringLiteral("compras@cliente.com.br"));
}

// Export: the folder dialog closed without a choice exports and logs nothing.
TEST_F(FachadasEDoc, ExportWithoutAFolderDoesNothing)
{
    auto f = TelaImpressao({{10, kChaveA, "A"}}, 0);
    dialogs_.Expect(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    // An empty optional stands for the dialog closed without a folder, after the question before
    // it was answered with yes.
    dialogs_.ExpectFolder(std::nullopt);
    f->exportarXmlFacade();
    EXPECT_TRUE(manager_.Pedidos("GET", "/ManagerAPIWeb/nfe/xml").isEmpty());
    EXPECT_TRUE(Log(*f).isEmpty());
}
