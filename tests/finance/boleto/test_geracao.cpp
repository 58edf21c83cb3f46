// The boleto generation run on the embedded demo database: what one title's boleto stores
// (the PDF, its lines, the title's digitable line), reuse across runs, the final merged
// print, each refusal with nothing written, the our-number inside a caller's transaction,
// the optional component path and the homologation check with its divergences.
#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "finance/boleto/ComponenteBoleto.h"
#include "finance/boleto/U_BoletoObservacao.h"
#include "finance/boleto/U_HomologacaoBoleto.h"
#include "finance/boleto/U_RelDivergenciaHomologacao.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/ui/StdCtrls.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "platform/report/Report.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Boleto.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include "support/SalvaTela.h"
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Keeps the shell's open commands instead of running them (printing goes to the
// printer double).
class ShellGravadorBoleto : public IShellRunner {
public:
    // Filled by Guarda alone, so an empty list means that no file was opened, not that no command
    // was asked for. The entries pile up over the runs of one test, and a test that looks at its
    // second run alone has to clear the list first.
    std::vector<TShellCommand> Comandos;
    bool StartDetached(const TShellCommand& c) override
    {
        Guarda(c);
        return true;
    }
    // Answers 0, the usual exit code of success, and leaves the output pointer untouched, so a
    // caller that reads the output finds only what it put there itself.
    int RunAndWait(const TShellCommand& c, int, QString*) override
    {
        Guarda(c);
        return 0;
    }

private:
    // Other programs are dropped here although both public methods still report success for them,
    // which keeps unrelated commands from disturbing the counts that the tests compare.
    void Guarda(const TShellCommand& c)
    {
        if (c.Program == QLatin1String("xdg-open")) Comandos.push_back(c);
    }
};

// Extracts a PDF's text with the real pdftotext program, which has to be on the path; it starts
// through QProcess and so goes past the shell double. The argument "-" sends the text to standard
// output. simplified() turns each run of blanks and line breaks into one space, so an expected
// text must be simplified too before it is searched for. If the program cannot start, the result
// is empty and the caller's search fails.
QString TextoPdf(const QString& caminho)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {caminho, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Gives each test a form of its own over the demo database, with title 8000 ready to be charged
// and both ways out, printing and opening, replaced by doubles. Tests change single columns from
// this starting point, so a change to the rows in SetUp moves expected values in many of them.
class GeracaoBoletoDemo : public DemoEmbutidoTest {
protected:
    ModalScript modal;
    // Shared because the shell layer receives it as its runner while the test keeps its own
    // reference to read Comandos.
    std::shared_ptr<ShellGravadorBoleto> shell = std::make_shared<ShellGravadorBoleto>();
    // Printing goes to the printer service (the spooler), opening to the shell.
    ScopedPrinterService impressoras;
    // One form serves every run of a test, so its flags, its prepared SQL texts and gbBoleto carry
    // over from one run to the next. Several tests use this on purpose; the others have to put a
    // flag back before they go on.
    std::unique_ptr<TF_eDocImpressaoBoleto> tela;

    // Installs the doubles first, then completes bank 341, account 2 and charging type 2, and
    // finally lists title 8000 under key 10 of CLAUSULA_IN, the key by which a plain run finds its
    // titles. The wallet 109, the daily rate 0.33, the fine 2 and the payee 54321-8 set here come
    // back as expected values further down.
    void SetUp() override
    {
        SetShellRunner(shell);
        // The form is not told of any printer by the tests, so the default set here is the one
        // that the final print is expected to use.
        impressoras->Installed = {QStringLiteral("HP_Financeiro")};
        impressoras->Default = QStringLiteral("HP_Financeiro");
        // Title 8000 of the demo is charged by boleto through bank 341's account 2.
        for (const char* sql : {
                 "INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (341, '0781', '2', 'CENTRO')",
                 "UPDATE NORVA_FIN.CONTA_CORRENTE SET NOME = 'COBRANCA', CODIGO_AGENCIA = '0781', CODIGO_CEDENTE = '54321', DIGITO_CEDENTE = '8', "
                 "CODIGO_EMPRESA_BANCO = '1234567', NOSSO_NUMERO_INI = 1, NOSSO_NUMERO_FIM = 99999999 WHERE SEQUENCIAL_CONTA_CORRENTE = 2",
                 "UPDATE NORVA_FIN.ESPECIE_COBRANCA SET CARTEIRA = '109' WHERE ID_ESPECIE_COBRANCA = 2",
                 "UPDATE NORVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2, CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 2, "
                 "PERCENTUAL_MORA_DIARIA = 0.33, MULTA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 8000",
                 "INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, 8000)"})
            demo.Executa(QString::fromUtf8(sql));
        // With a null owner no other component deletes the form, which leaves the unique_ptr as
        // its only owner.
        tela = std::make_unique<TF_eDocImpressaoBoleto>(static_cast<TComponent*>(nullptr));
    }
    void TearDown() override
    {
        // The form goes first, while the shell double is still installed, so nothing its
        // destruction might start could reach the real shell.
        tela.reset();
        SetShellRunner(nullptr);
        // A test may have registered a factory that holds a reference to one of its local
        // variables. Dropping it here keeps a later test from calling it after that variable is
        // gone.
        RegistraComponenteBoleto(nullptr);
    }
    // Runs the worker with the usual arguments of these tests. The origin "M" and the reason
    // "motivo" are found again in the stored row. With regerar false a stored boleto is reused;
    // with true a new one is made. The argument after regerar stays false here, and the
    // notification tests, which need it true, call GerarBoleto themselves.
    bool Gera(const QString& operacao = QStringLiteral("I"), bool regerar = false)
    {
        return tela->GerarBoleto(QStringLiteral("M"), operacao, 0, demo.Hoje(), QStringLiteral("motivo"), regerar, false, false);
    }
    // value(0) gives an empty string when the query returns no row, so a missing row shows up as a
    // failed comparison and not as an access outside the list.
    QString Um(const QString& sql) { return demo.Valores(sql).value(0); }
    // One boleto text opened with one of its criteria on, for a value option, today.
    std::unique_ptr<TQuery> AbreTexto(const QString& texto, const QString& trecho, int opcao = 0)
    {
        auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
        q->SQL.Text(texto);
        // Both criteria are switched off before the wanted one is switched on. In the other order
        // this call would undo the choice, and without it a criterion left on in the text could
        // take part in the selection as well.
        HabilitaTrechosSQL(*q, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
        HabilitaTrechosSQL(*q, {trecho}, true);
        q->ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(opcao);
        q->ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(demo.Hoje());
        q->Open();
        return q;
    }
    // Counts the rows of the whole table, whatever their title. A regeneration adds a row and
    // leaves the older one, so the count tells a reuse (unchanged) from a regeneration (one more).
    int Boletos() { return Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER_BOLETO")).toInt(); }
};

// Follows title 8000 from the run to its results: the title's line, the stored row, the file
// written back from the database and the single print job. Each is compared with another place
// that holds the same value, such as the form's bar code, and not only with a constant.
TEST_F(GeracaoBoletoDemo, GeraArmazenaOPdfComALinhaDoTituloEImprimeOArquivoJunto)
{
    // The text is cut into instruction lines at its full stops. With the fine of 2 the second
    // sentence becomes "Cobrar multa de 2,00%.", and the trailing "resto", which no full stop
    // closes, fills no line, so the third is expected empty.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Nao receber apos o vencimento. Cobrar multa de <multa>%. resto' "
                                "WHERE CODIGO_BANCO = 341"));
    EXPECT_TRUE(Gera());
    ASSERT_EQ(Boletos(), 1);
    const QString linha = Um(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    // A bank boleto's line has 47 digits; the usual layout adds three dots and four spaces, which
    // makes 54 characters.
    ASSERT_EQ(linha.size(), 54);
    // The line opens with the three digits of the bank, 341, followed by the currency digit 9 that
    // stands for the real.
    EXPECT_TRUE(linha.startsWith(QStringLiteral("3419")));
    EXPECT_EQ(linha, tela->gbBoleto.CodigoBarra().LinhaDigitavel());
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ORIGEM || '|' || VALOR_BOLETO || '|' || JUSTIFICATIVA || '|' || USUARIO_CRIACAO "
                                          "FROM NORVA_FIN.TITULO_RECEBER_BOLETO")),
              QStringList{QStringLiteral("M|3145|motivo|NORVA")});
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT LINHA_INSTRUCAO_1 || '|' || LINHA_INSTRUCAO_2 || '|' || LINHA_INSTRUCAO_3 FROM NORVA_FIN.TITULO_RECEBER_BOLETO")),
              QStringList{QStringLiteral("Nao receber apos o vencimento.|Cobrar multa de 2,00%.|")});
    EXPECT_TRUE(Um(QStringLiteral("SELECT MENSAGEM_COMPLETA FROM NORVA_FIN.TITULO_RECEBER_BOLETO")).contains(QStringLiteral("Cobrar multa de 2,00%")));
    EXPECT_EQ(tela->gbBoleto.NossoNumero, Um(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")));
    EXPECT_EQ(tela->gbBoleto.Carteira, QStringLiteral("109"));

    // The stored file, written back, is the boleto with its line.
    const QString caminho = TF_eDocImpressaoBoleto::carregarBoleto(8000);
    // An empty path is how carregarBoleto says that the title has no stored boleto, so the test
    // stops here before it looks at a file name.
    ASSERT_FALSE(caminho.isEmpty());
    EXPECT_TRUE(QFileInfo(caminho).fileName().startsWith(QStringLiteral("Tit")));
    // The line is simplified in the same way as TextoPdf simplifies the page, otherwise a
    // difference in blanks alone could fail the search.
    EXPECT_TRUE(TextoPdf(caminho).contains(linha.simplified()));
    // Imprimir 1: the run's files are merged and printed.
    EXPECT_TRUE(shell->Comandos.empty());
    // Asserted and not just expected, because the next lines read Jobs[0], which must exist.
    ASSERT_EQ(impressoras->Jobs.size(), 1u);
    EXPECT_TRUE(impressoras->Jobs[0].Job.FilePath.endsWith(QStringLiteral("Merge.pdf")));
    EXPECT_EQ(impressoras->Jobs[0].Job.Printer, QStringLiteral("HP_Financeiro"));
}

// Counts rows over four runs on one title: the first stores one boleto, the second reuses it, the
// third is told to regenerate and adds a second row, and the fourth is told the same but has to
// leave the count at 2.
TEST_F(GeracaoBoletoDemo, ReaproveitaOBoletoArmazenadoERegeraQuandoPedido)
{
    ASSERT_TRUE(Gera());
    const QString nn = tela->gbBoleto.NossoNumero;
    // With 0 the merged file is opened instead of printed. That is why the job count stays at the
    // 1 of the first run while the shell receives its first command.
    tela->Imprimir = 0;
    EXPECT_TRUE(Gera());
    EXPECT_EQ(Boletos(), 1) << "a stored boleto is reused";
    EXPECT_EQ(impressoras->Jobs.size(), 1u);
    ASSERT_EQ(shell->Comandos.size(), 1u);
    EXPECT_EQ(shell->Comandos[0].Program, QStringLiteral("xdg-open"));

    EXPECT_TRUE(Gera(QStringLiteral("I"), true));
    EXPECT_EQ(Boletos(), 2);
    EXPECT_EQ(tela->gbBoleto.NossoNumero, nn) << "the title keeps its nosso número";

    // A supplier's authorisation code is never regenerated.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT1' WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    // Asks for a regeneration explicitly, so the unchanged count of 2 can only come from the
    // authorisation code set just before.
    EXPECT_TRUE(Gera(QStringLiteral("I"), true));
    EXPECT_EQ(Boletos(), 2);
}

// The first run both checks that billing prints nothing and leaves the stored boleto that the
// second half needs.
TEST_F(GeracaoBoletoDemo, BilingNaoImprimeNoFimEApenasSeNaoExistirNaoListaOsArmazenados)
{
    tela->Faturamento = 1;
    ASSERT_TRUE(Gera());
    EXPECT_TRUE(shell->Comandos.empty());
    EXPECT_TRUE(impressoras->Jobs.empty());
    tela->Faturamento = 0;
    // The boleto stored above already exists, so this run leaves it out of its print list. The
    // list ends up empty with Faturamento back at 0, and the answer is still true.
    tela->EnviaBoletoApenasSeNaoExistir(1);
    EXPECT_TRUE(Gera());
    EXPECT_TRUE(shell->Comandos.empty()) << "nothing new to print";
    EXPECT_TRUE(impressoras->Jobs.empty()) << "nothing new to print";
}

// Runs each refusal twice, once in the ordinary way and once with the receivable screen flag,
// because the same message travels differently: as a dialog followed by a silent EAbort, or as the
// text of an exception without a dialog.
TEST_F(GeracaoBoletoDemo, RecusasNaoGravamNada)
{
    // preparo is the single statement that spoils the starting state for the case; mensagem is the
    // text expected from both forms of the refusal.
    struct Caso {
        const char* preparo;
        const char* mensagem;
    } casos[] = {
        {"DELETE FROM NORVA.CLAUSULA_IN", "Não há boletos a serem impressos!"},
        {"UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8000",
         "O título referente a nota 1500 não esta relacionado a nenhum banco!"},
        {"UPDATE NORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 77 WHERE SEQUENCIAL_TITULO_RECEBER = 8000",
         "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
        {"UPDATE NORVA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 8000",
         "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"},
    };
    for (const Caso& c : casos) {
        // Each case starts by undoing what the one before it changed: the key list, the bank, the
        // account and the approval status. Without this the first case's empty key list would make
        // the later ones fail with its own message.
        demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, 8000)"));
        demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341, SEQUENCIAL_CONTA_CORRENTE = 2, SITUACAO_APROVACAO = NULL"));
        demo.Executa(QString::fromUtf8(c.preparo));
        dialogs.Expect(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(Gera(), EAbort) << c.mensagem;
        // On a receivable screen the same refusal is an exception carrying the message.
        tela->ImpressaoBoletoPelaTelaTituloReceber = true;
        // EAbort has to be caught before Exception, since it derives from it. In the other order a
        // silent abort would land in the general handler and only show up as a wrong message.
        try {
            Gera();
            ADD_FAILURE() << "no refusal: " << c.mensagem;
        } catch (const EAbort&) {
            ADD_FAILURE() << "silent abort on a receivable screen";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
        // The form outlives the loop pass. If the flag stayed on, the next case's first run would
        // throw an ordinary exception where EAbort is expected.
        tela->ImpressaoBoletoPelaTelaTituloReceber = false;
        EXPECT_EQ(Boletos(), 0) << c.mensagem;
        // Looks at every title: neither run may have taken a nosso número before it was refused.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO IS NOT NULL")), QStringLiteral("0"));
    }
}

// Uses up the number range and checks that the run leaves nothing behind: no message, no stored
// row and no open transaction.
TEST_F(GeracaoBoletoDemo, FaixaEsgotadaDesfazATransacaoPropriaESemGravar)
{
    // 99999999 is also the last number that SetUp allows for account 2, so no further number fits
    // the range.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET NUMERO_BOLETO = 99999999 WHERE CODIGO_BANCO = 341"));
    EXPECT_THROW(Gera(), Exception);
    // The number is taken first: the database's refusal ends the run before the range
    // guard could show its warning.
    EXPECT_TRUE(modal.Shown().isEmpty());
    EXPECT_EQ(Boletos(), 0);
    // Asks the same database object that the run used, found by its name, because an open
    // transaction would hold whatever the next statements write.
    EXPECT_FALSE(TDatabase::FindDatabase(QStringLiteral("Data_Base"))->InTransaction());
}

// The nosso número is the title's for good once taken: its transaction is committed also
// when the caller had one open.
TEST_F(GeracaoBoletoDemo, NossoNumeroConfirmaATransacaoAbertaPeloChamador)
{
    TDatabase* db = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    db->StartTransaction();
    // Billing mode leaves out the final print, which has no part in what is checked here.
    tela->Faturamento = 1;
    ASSERT_TRUE(Gera());
    EXPECT_FALSE(db->InTransaction()) << "the worker commits the transaction it found open";
    // Does something only when the expectation above has failed. Rolling back then makes the count
    // below show what was really committed, and keeps the open transaction from reaching the
    // teardown.
    if (db->InTransaction()) db->Rollback();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO IS NOT NULL")), QStringLiteral("1"));
}

// The boleto is stored and then the title's line written, each on its own: a failed title
// update keeps the stored boleto, and the title without its line.
TEST_F(GeracaoBoletoDemo, LinhaDoTituloRecusadaMantemOBoletoArmazenado)
{
    // The trigger fires only for updates that set LINHA_DIGITAVEL_BOLETO, so taking the nosso
    // número on the same table still works. RAISE(ABORT) sits in a SELECT over the updated title,
    // which finds its row and so makes that one update fail after the boleto is stored.
    demo.Executa(QStringLiteral("CREATE TRIGGER SEM_LINHA BEFORE UPDATE OF LINHA_DIGITAVEL_BOLETO ON NORVA_FIN.TITULO_RECEBER "
                                "BEGIN SELECT RAISE(ABORT, 'linha recusada') FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = NEW.SEQUENCIAL_TITULO_RECEBER; END"));
    EXPECT_THROW(Gera(), Exception);
    EXPECT_EQ(Boletos(), 1);
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE LINHA_DIGITAVEL_BOLETO IS NOT NULL")), QStringLiteral("0"));
    EXPECT_FALSE(TDatabase::FindDatabase(QStringLiteral("Data_Base"))->InTransaction());
}

// A title the database leaves without a nosso número is refused by the boleto form's own
// check, before anything is stored.
TEST_F(GeracaoBoletoDemo, TituloSemNossoNumeroRecusadoPeloFormulario)
{
    // With the flag on, the refusal arrives as an exception whose text can be compared.
    tela->ImpressaoBoletoPelaTelaTituloReceber = true;
    // Lets the run write the nosso número and sets it back to NULL straight afterwards. The test
    // on NEW.NUMERO_TITULO_BANCO makes the trigger do nothing for its own update, where the new
    // value is already NULL.
    demo.Executa(QStringLiteral("CREATE TRIGGER SEM_NOSSO_NUMERO AFTER UPDATE OF NUMERO_TITULO_BANCO ON NORVA_FIN.TITULO_RECEBER "
                                "BEGIN UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = NEW.SEQUENCIAL_TITULO_RECEBER AND NEW.NUMERO_TITULO_BANCO IS NOT NULL; END"));
    try {
        Gera();
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        // The message puts the number it rejects between the parentheses; they are empty because
        // the title has none.
        EXPECT_EQ(e.Message(), QStringLiteral("Nosso Número em branco ou Inválido ()!"));
    }
    EXPECT_EQ(Boletos(), 0);
}

// Climbs the component path one condition at a time: no image path, then a path but no registered
// component, then a recording component. Each step leaves the next one its starting state.
TEST_F(GeracaoBoletoDemo, ComponenteDaContaAusenteEhUmErroClaroEGravadorRecebeODocumento)
{
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2"));
    dialogs.Expect(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
    EXPECT_THROW(Gera(), EAbort);
    // On a receivable screen the refusal is the exception, its text without the blank.
    tela->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        Gera();
        ADD_FAILURE() << "no refusal";
    } catch (const EAbort&) {
        ADD_FAILURE() << "silent abort on a receivable screen";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"));
    }
    tela->ImpressaoBoletoPelaTelaTituloReceber = false;
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, CAMINHO_IMAGENS_COBREBEMX) VALUES (1, 'C:\\Imagens')"));
    try {
        // The image path now exists, so the run gets as far as asking for the component, and
        // TearDown of earlier tests has left none registered.
        Gera();
        ADD_FAILURE() << "printed through a component that is not installed";
    } catch (const EComponenteBoletoAusente& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
    // Lives outside the component because the factory hands each recorder over to the code that
    // asked for it. The captured print must still be readable after that code has let the recorder
    // go.
    std::vector<TComponenteBoletoGravador::TImpressao> impressoes;
    RegistraComponenteBoleto([&impressoes] {
        auto g = std::make_unique<TComponenteBoletoGravador>();
        g->Impressoes = &impressoes;
        return g;
    });
    // The mail defaults come from the installation's settings.
    qputenv("NORVA_COBREBEMX_USUARIO_EMAIL", "boletos");
    qputenv("NORVA_COBREBEMX_SENHA_EMAIL", "s3nha");
    qputenv("NORVA_COBREBEMX_URL_IMAGENS_CODIGO_BARRAS", "http://cbx.local/imagens/");
    qputenv("NORVA_COBREBEMX_URL_LOGOTIPO", "http://cbx.local/logo.gif");
    // EAbort is expected although the print succeeds: this path ends the run once the component
    // has received the documents, so the normal storing never starts. The single entry in
    // impressoes is what tells it from a refusal.
    EXPECT_THROW(Gera(), EAbort);
    // Environment variables belong to the whole process. They are removed before the first
    // assertion, because a failed ASSERT leaves the test at once and would hand them on to the
    // next tests.
    for (const char* v : {"NORVA_COBREBEMX_USUARIO_EMAIL", "NORVA_COBREBEMX_SENHA_EMAIL", "NORVA_COBREBEMX_URL_IMAGENS_CODIGO_BARRAS",
                          "NORVA_COBREBEMX_URL_LOGOTIPO"})
        qunsetenv(v);
    ASSERT_EQ(impressoes.size(), 1u);
    // The logo file name is joined to the image path stored in the parameters above, C:\Imagens.
    EXPECT_EQ(impressoes[0].PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo, QStringLiteral("C:\\Imagens\\BannerCBX.gif"));
    EXPECT_EQ(impressoes[0].PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, QStringLiteral("CarnetReciboTopo"));
    const TCbxPadroesBoletoEmail& mail = impressoes[0].PadroesBoleto.PadroesBoletoEmail;
    EXPECT_EQ(mail.SMTP.Servidor, QStringLiteral("localhost"));
    EXPECT_EQ(mail.SMTP.Usuario, QStringLiteral("boletos"));
    EXPECT_EQ(mail.SMTP.Senha, QStringLiteral("s3nha"));
    EXPECT_EQ(mail.URLImagensCodigoBarras, QStringLiteral("http://cbx.local/imagens/"));
    EXPECT_EQ(mail.URLLogotipo, QStringLiteral("http://cbx.local/logo.gif"));
    ASSERT_EQ(impressoes[0].Documentos.size(), 1u);
    EXPECT_EQ(impressoes[0].Documentos[0].NomeSacado, QStringLiteral("SUPERMERCADO BOA COMPRA LTDA"));
    EXPECT_DOUBLE_EQ(impressoes[0].Documentos[0].ValorDocumento, 3145.0);
    EXPECT_EQ(Boletos(), 0) << "the component prints; nothing is stored";
}

// Two keys of the same count are compared position by position, also when a value of
// both holds a "|": only the 58 labelled positions count.
TEST_F(GeracaoBoletoDemo, ChavesDeMesmaQuantidadeComparamAsPosicoesRotuladas)
{
    // The comparison is called directly, without a run, so the table is emptied first and the
    // single row read at the end must come from this call.
    LimpaDivergenciasHomologacao();
    QStringList gravados, atuais;
    // Fills positions 0 to 58 with their own numbers, 59 values in all, which is one more than the
    // labelled positions 0 to 57.
    for (int i = 0; i < 59; ++i) gravados << QString::number(i);
    atuais = gravados;
    // Position 6 changes from "6" to "0,5" and is labelled, so it gives the one expected row.
    // Position 58, changed next, lies past the labels and gives none, although its values differ
    // too.
    atuais[6] = QStringLiteral("0,5");
    atuais[58] = QStringLiteral("fora das posições");
    ComparaCamposHomologacao(gravados, atuais);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CAMPO_ALTERADO || '|' || VALOR_ANTIGO || '|' || VALOR_NOVO FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")),
              QStringList{QStringLiteral("Mora Diária|6|0,5")});
}

// Walks an account through its homologation: the first run records the key, a changed rate is then
// refused on the receivable screen, let through for other callers, and accepted again once the old
// rate is back. The boleto counts 1, 1, 2 and 3 follow these four steps.
TEST_F(GeracaoBoletoDemo, ContaEmHomologacaoGravaAChaveEAHistoria)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (5, 2, 2)"));
    // The check belongs to the receivable screens.
    tela->ImpressaoBoletoPelaTelaTituloReceber = true;
    dialogs.Expect(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"));
    ASSERT_TRUE(Gera());
    EXPECT_EQ(Um(QStringLiteral("SELECT HOMOLOGADO || '|' || VERSAO_CHAVE_BOLETO || '|' || USUARIO_CHAVE_BOLETO FROM NORVA_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 5")),
              QStringLiteral("0|1|NORVA"));
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT TIPO || '|' || SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.HISTORICO_HOMOLOGACAO")),
              QStringList{QStringLiteral("B|8000")});
    // The key is not stored as plain text. CifraTexto with "D" gives back the values joined by
    // "|", which can then be split and checked by position.
    const QString chave = CifraTexto(QStringLiteral("D"), Um(QStringLiteral("SELECT CHAVE_BOLETO FROM NORVA_FIN.HOMOLOGACAO_BOLETO WHERE ID_HOMOLOGACAO_BOLETO = 5")), QString());
    const QStringList valores = chave.split(QLatin1Char('|'));
    ASSERT_EQ(valores.size(), 58);
    // Position 6 is the daily interest, here the 0.33 of SetUp written with a decimal comma;
    // positions 20 and 46 hold the payee code and the branch set there. The position number
    // matters, since a divergence takes its label from it.
    EXPECT_EQ(valores[6], QStringLiteral("0,33"));
    EXPECT_EQ(valores[20], QStringLiteral("54321"));
    EXPECT_EQ(valores[46], QStringLiteral("0781"));
    EXPECT_EQ(Boletos(), 1);

    // Homologated, then the daily interest changes: one divergence, no boleto.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = '1' WHERE ID_HOMOLOGACAO_BOLETO = 5"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET PERCENTUAL_MORA_DIARIA = 0.5 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    try {
        // Asks for a regeneration because the first step has stored a boleto, which a plain run
        // would reuse.
        Gera(QStringLiteral("I"), true);
        ADD_FAILURE() << "a divergent boleto was not refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
    }
    EXPECT_TRUE(tela->VDivergenciaHomologacao);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CAMPO_ALTERADO || '|' || VALOR_ANTIGO || '|' || VALOR_NOVO FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")),
              QStringList{QStringLiteral("Mora Diária|0,33|0,5")});
    EXPECT_EQ(Boletos(), 1) << "a divergent boleto is not stored";

    // Other callers (billing, the e-document screens) run no check: the divergence left in
    // the table does not stop them, and the table is left as the last check wrote it.
    tela->ImpressaoBoletoPelaTelaTituloReceber = false;
    EXPECT_TRUE(Gera(QStringLiteral("I"), true));
    // The form's flag and the table are separate signs. This run resets the flag without a check,
    // while the row from the refused run is still in the table two lines below.
    EXPECT_FALSE(tela->VDivergenciaHomologacao);
    EXPECT_EQ(Boletos(), 2);
    EXPECT_TRUE(ExisteDivergenciaHomologacao());

    // Back to the homologated value: the title screen generates again.
    tela->ImpressaoBoletoPelaTelaTituloReceber = true;
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET PERCENTUAL_MORA_DIARIA = 0.33 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    EXPECT_TRUE(Gera(QStringLiteral("I"), true));
    EXPECT_EQ(Boletos(), 3);
    // A check that finds no difference also empties the table, so the old row does not survive a
    // successful run on this screen.
    EXPECT_FALSE(ExisteDivergenciaHomologacao());
}

// Covers keys whose number of values differs. They are not compared by position, since one extra
// value would shift all those after it; a single row with the two counts is recorded instead.
TEST_F(GeracaoBoletoDemo, ChaveVaziaOuComSeparadorEhDivergenciaDeQuantidade)
{
    // Marks the account as homologated without any stored key, the state in which the recorded
    // side of the comparison is empty.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) "
                                "VALUES (5, 2, 2, '1')"));
    tela->ImpressaoBoletoPelaTelaTituloReceber = true;
    dialogs.Expect(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"));
    EXPECT_THROW(Gera(), Exception);
    // The figures are one less than the number of values: the 58 values of the current key count
    // as 57, and the empty key as -1.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT CAMPO_ALTERADO || '|' || VALOR_ANTIGO || '|' || VALOR_NOVO FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")),
              QStringList{QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE|-1|57")});

    // Recorded from today's parameters, then the payee's name gains a "|".
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 5"));
    dialogs.Expect(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"));
    ASSERT_TRUE(Gera(QStringLiteral("I"), true));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = '1' WHERE ID_HOMOLOGACAO_BOLETO = 5"));
    // The "|" inside the name is also the key's separator, so one value is read as two. The key
    // then splits into 59 pieces, counted as 58 against the recorded 57.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET NOME_CEDENTE = 'A|B' WHERE SEQUENCIAL_CONTA_CORRENTE = 2"));
    dialogs.Expect(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"));
    EXPECT_THROW(Gera(QStringLiteral("I"), true), Exception);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT VALOR_ANTIGO || '|' || VALOR_NOVO FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")),
              QStringList{QStringLiteral("57|58")});
}

TEST_F(GeracaoBoletoDemo, BoletoArmazenadoReaproveitadoComNotificacaoDaOResultadoVerdadeiro)
{
    // Titles 8000 and 8001 have stored boletos. From an e-document screen the reuse of
    // 8000 fails its notification (its company mails boletos and has no sender); 8001's
    // company mails none, so its reuse succeeds and the run answers true.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, DESCRICAO, TEXTO) VALUES (3, 'Seu boleto', 'x')"));
    // Only company 1 gets a parameter row that asks for mail. Title 8001 is inserted with company
    // 2, which has none, and that is the one difference meant between the two reuses.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO) VALUES (1, 1, 3)"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                "ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, VALOR, DATA_EMISSAO, DATA_VENCIMENTO) "
                                "SELECT 8001, 'B-8001', 2, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
                                "VALOR, DATA_EMISSAO, DATA_VENCIMENTO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    // arg() replaces each %1 with the title number, so row, title and file name agree, as in 8001,
    // 8001 and Tit8001.pdf. The "%PDF" in the content is left alone because no digit follows its
    // percent sign.
    for (int t : {8000, 8001})
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, "
                                    "BOLETO_IMPRESSO, DATA_CRIACAO) VALUES (%1, %1, 'Tit%1.pdf', '%PDF-1.4', SYSDATE)")
                         .arg(t));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, 8001)"));
    tela->Faturamento = 1; // no final print: the answer is the loop's
    F_eDoc = new TF_eDoc(Application);
    const bool r = tela->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, demo.Hoje(), QString(), false, true, false);
    // The log is copied before the form that owns its lines is deleted. The global pointer is then
    // cleared, so that later code does not take an e-document screen to be open.
    const QString log = F_eDoc->RichProgresso->Lines().Text();
    delete F_eDoc.get();
    F_eDoc = nullptr;
    EXPECT_TRUE(log.contains(QStringLiteral("É necessário informar o email do remetente"))) << log.toStdString();
    EXPECT_TRUE(r);
    EXPECT_EQ(Boletos(), 2) << "nothing generated";
}

// The divergence table holds the divergences of the last check, whoever ran it: clearing
// empties it and any row left counts.
// The abatement of the boleto leaves out the instructions that the title's bank marks as
// not to be sent.
TEST_F(GeracaoBoletoDemo, AbatimentoDeixaDeForaInstrucoesQueOBancoNaoEnvia)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, TIPO_MODIFICACAO)"
                                " VALUES (77, 'ABATIMENTO', 'A', 'N', 'A')"));
    // The complement 25 is the amount that the instruction takes off, and the figure expected
    // while the bank still sends it.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO) VALUES (8000, 77, 25)"));
    // The laser text (prepared by a run), by the titles under key 10 (the title 8000).
    ASSERT_TRUE(Gera());
    ASSERT_FALSE(tela->sql_boleto_laser.isEmpty());
    // Opens the prepared text anew at each call, so the second call sees the row inserted between
    // the two. Turning CRITERIO-00 on and CRITERIO-01 off selects by the titles of key 10.
    const auto abatimento = [this] {
        TQuery q(QStringLiteral("Data_Base"));
        q.SQL.Text(tela->sql_boleto_laser);
        HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-00")}, true);
        HabilitaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, false);
        q.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
        q.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(demo.Hoje());
        q.Open();
        return q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat();
    };
    EXPECT_DOUBLE_EQ(abatimento(), 25.0);
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.INSTRUCAO_BANCO (CODIGO_INSTRUCAO_COBRANCA, CODIGO_BANCO, NAO_ENVIAR) VALUES (77, 341, 1)"));
    EXPECT_DOUBLE_EQ(abatimento(), 0.0) << "bank 341 does not send instruction 77";
}

TEST_F(GeracaoBoletoDemo, DivergenciasSaoAsDaUltimaVerificacaoDeQualquerUsuario)
{
    // The row is written by hand, without any check having run, to show that the three functions
    // look at the table's content and nothing else.
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
                                " SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) VALUES (2, 2, 8000, 'Multa', '2', '3')"));
    EXPECT_TRUE(ExisteDivergenciaHomologacao());
    {
        // The inner block destroys the report, and with it the open query, before the table is
        // cleared.
        TF_Rel_DivergenciaHomologacao rel(nullptr);
        rel.Q_Divergencia.Open();
        EXPECT_EQ(rel.Q_Divergencia.RecordCount(), 1) << "the report lists the rows of the last check";
    }
    LimpaDivergenciasHomologacao();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")), QStringLiteral("0"));
    EXPECT_FALSE(ExisteDivergenciaHomologacao());
}

// Needs two stored boletos for one title, so it generates twice. It addresses them as ids 1 and 2
// and so relies on a table that was empty at the start.
TEST_F(GeracaoBoletoDemo, ArmazenadoMaisNovoENomeEmBranco)
{
    ASSERT_TRUE(Gera());
    ASSERT_TRUE(Gera(QStringLiteral("I"), true));
    // Makes the first row a day older and gives it a content that is not a PDF. If the older row
    // were chosen, the check on "%PDF" below would fail.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER_BOLETO SET DATA_CRIACAO = DATA_CRIACAO - 1, BOLETO_IMPRESSO = 'velho' "
                                "WHERE ID_TITULO_RECEBER_BOLETO = 1"));
    // The chosen row has only blanks as its name, so the file has to get a name built from the
    // title, which begins with Tit8000.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = '  ' WHERE ID_TITULO_RECEBER_BOLETO = 2"));
    const QString caminho = TF_eDocImpressaoBoleto::carregarBoleto(8000);
    ASSERT_FALSE(caminho.isEmpty());
    EXPECT_TRUE(QFileInfo(caminho).fileName().startsWith(QStringLiteral("Tit8000")));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_TRUE(TF_eDocImpressaoBoleto::carregarBoleto(8001).isEmpty());
    EXPECT_TRUE(tela->ImprimeBoletoGerado(8000, true));
    // Title 8001 has no stored boleto; the answer is false, with no dialog expected.
    EXPECT_FALSE(tela->ImprimeBoletoGerado(8001, true));
}

// The empty list has two answers: a warning and true in the ordinary case, but false and no
// warning under the receivable screen flag. The second half then shows that the user's own
// emission mode outweighs the form's Imprimir setting.
TEST_F(GeracaoBoletoDemo, ListaVaziaAvisaEUsuarioQueVisualizaAbreOJunto)
{
    dialogs.Expect(QStringLiteral("Nenhum Boleto a Ser Impresso!"));
    EXPECT_TRUE(tela->ImprimeBoletosGerados({}));
    tela->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_FALSE(tela->ImprimeBoletosGerados({}));
    tela->ImpressaoBoletoPelaTelaTituloReceber = false;
    demo.Executa(QStringLiteral("UPDATE NORVA_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = 'V' WHERE USERNAME = 'NORVA'"));
    ASSERT_TRUE(Gera());
    ASSERT_EQ(shell->Comandos.size(), 1u);
    EXPECT_EQ(shell->Comandos[0].Program, QStringLiteral("xdg-open")) << "a previewing user gets the file opened even with Imprimir 1";
}

// Removes title 8000 from key 10 and lists only invoice 5000 under key 9, so the title can be
// found through its invoice alone. A boleto generated on this path is stored with origin "A",
// where Gera stores "M".
TEST_F(GeracaoBoletoDemo, GerenciarPeloFaturamentoUsaAsNotasDaChave9)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    tela->Faturamento = 1;
    // Three operations run on the same form and each must succeed. The single row read afterwards
    // shows that only one of them generated.
    for (TOperacaoBoleto op : {opVisualizar, opEnviar, opReenviar}) EXPECT_TRUE(tela->GerenciarGeracaoBoleto(op, false, false)) << op;
    // "I" generates the first time; "N" then reuses the stored boleto.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ORIGEM FROM NORVA_FIN.TITULO_RECEBER_BOLETO")), QStringList{QStringLiteral("A")});
}

TEST_F(GeracaoBoletoDemo, ObservacaoComValoresDoTituloNaOrdem)
{
    // Gives the title a representative, the 7 that the tag for the agent code is expected to show.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 7 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    // Stands in for the row that a boleto query would deliver. Tags such as the fine or the dates
    // take their text from these values, while the invoice, order and client numbers are not in it
    // and have to be reached from the title's number.
    TLinhaBoleto l{{"SEQUENCIAL_TITULO_RECEBER", 8000.0}, {"VALOR_MULTA", 62.9}, {"MULTA", 2.0}, {"DIAS_PROTESTO", 0.0},
                   {"DESCONTO_ABATIMENTO", 1234.5}, {"MORA_DIARIA", 1.05}, {"PERCENTUAL_MORA_DIARIA", 0.33}, {"VALOR_DESCONTO", 0.0},
                   {"DESCONTO", 0.0}, {"DATA_DESCONTO", Variant(EncodeDate(2026, 12, 20))}, {"DATA_PROTESTO", "05/01/2027"}};
    const QString nota = Um(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000"));
    const QString pedido = Um(QStringLiteral("SELECT NUMERO_PEDIDO FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2000"));
    // gerar and opcao are passed on to the function; abatimento and protesto are the values
    // expected in its two output flags. With gerar 0 the abatement tag gives the bare amount
    // 1.234,50, with gerar 1 and option 0 a whole sentence, and with option 1 nothing, yet the
    // flag is true in all three. The last case shows that tags are matched with their exact case.
    struct Caso {
        const char* texto;
        int gerar;
        int opcao;
        QString esperado;
        bool abatimento, protesto;
    } casos[] = {
        {"NF <numero nota> PED <numero pedido> CLI <codigo cliente>/<codigo agente>", 0, 0,
         QStringLiteral("NF %1 PED %2 CLI 101/7").arg(nota, pedido), false, false},
        {"<valor_multa> <valor multa> <multa> <percentual multa>", 0, 0, QStringLiteral("62,90 62,90 2,00 2,00"), false, false},
        {"<valor mora diaria> <percentual mora diaria> <data desconto> <data protesto>", 0, 0,
         QStringLiteral("1,05 0,33 20/12/2026 05/01/2027"), false, false},
        {"[<valor abatimento>]", 0, 0, QStringLiteral("[1.234,50]"), true, false},
        {"[<valor abatimento>]", 1, 0, QStringLiteral("[ Conceder Abatimento de R$1.234,50 sobre o Valor do Título]"), true, false},
        {"[<valor abatimento>]", 1, 1, QStringLiteral("[]"), true, false},
        {"[<dias protesto>]", 0, 0, QStringLiteral("[0]"), false, true},
        {"[<dias protesto>]", 1, 0, QStringLiteral("[]"), false, true},
        {"<Numero Nota> <MULTA>", 0, 0, QStringLiteral("<Numero Nota> <MULTA>"), false, false},
    };
    for (const Caso& c : casos) {
        // Both start as true so that an expected false proves the function sets them itself
        // instead of leaving them as they were.
        bool a = true, p = true;
        EXPECT_EQ(SubstituiVariaveisObservacao(QString::fromUtf8(c.texto), l, c.gerar, c.opcao, a, p), c.esperado) << c.texto;
        EXPECT_EQ(a, c.abatimento) << c.texto;
        EXPECT_EQ(p, c.protesto) << c.texto;
    }
    // A value that cannot be converted keeps the text of the steps before it.
    l.Valor("DATA_PROTESTO", "31/02/XX");
    bool a = false, p = false;
    // The fine is replaced first and stays replaced as 2,00. The date text cannot be converted, so
    // its tag is left standing, and no exception reaches the caller.
    EXPECT_EQ(SubstituiVariaveisObservacao(QStringLiteral("<multa> <data protesto>"), l, 0, 0, a, p), QStringLiteral("2,00 <data protesto>"));
}

TEST_F(GeracaoBoletoDemo, NotificacaoDoBoletoVaiParaAFilaComOAnexo)
{
    // Supplies what a notification needs: a default sender on the process, the text tied to that
    // process, the company that asks for mail, and the client's addresses. Two addresses are of
    // type FI and one is of type CO.
    for (const char* sql : {
             "INSERT INTO NORVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT) VALUES (1, 'BOLETO', 'cobranca@frigovale.com.br')",
             "INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, DESCRICAO, TEXTO, ID_PROCESSO_NOTIFICACAO) VALUES (3, 'Seu boleto', 'Segue o boleto da nota <TITULO_NUMERO_NOTA>.', 1)",
             "INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO) VALUES (1, 1, 3)",
             "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (1, 101, 'fin@boacompra.com.br', 'FI')",
             "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (2, 101, 'contas@boacompra.com.br', 'FI')",
             "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES (3, 101, 'vendas@boacompra.com.br', 'CO')"})
        demo.Executa(QString::fromUtf8(sql));
    // Only the two FI addresses are returned, joined by a semicolon; the CO one is left out. An
    // unknown client gives an empty text.
    EXPECT_EQ(tela->EmailsEntidade(Variant(101.0)), QStringLiteral("fin@boacompra.com.br;contas@boacompra.com.br"));
    EXPECT_TRUE(tela->EmailsEntidade(Variant(999.0)).isEmpty());
    EXPECT_TRUE(tela->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, demo.Hoje(), QString(), false, true, false));
    const QStringList n = demo.Valores(QStringLiteral("SELECT ASSUNTO FROM NORVA.NOTIFICACAO"));
    // Two recipients still make one notification, since they travel together in one address list.
    ASSERT_EQ(n.size(), 1) << "one notification per generated boleto";
    EXPECT_EQ(n[0], QStringLiteral("Seu boleto"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO_ANEXO")), QStringLiteral("1"));
    // Enviar false reads and sends nothing.
    EXPECT_TRUE(tela->GerarNotificacaoEnvioBoleto(8000, false));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("1"));
}

// Compares the same missing sender with and without an e-document screen. The first run also
// stores the boleto, so the second is a reuse.
TEST_F(GeracaoBoletoDemo, NotificacaoSemRemetenteDeUmaReutilizacaoParaAImpressao)
{
    // The text names no notification process, unlike in the test before, so there is no process
    // from which a default sender could come.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.AUTO_TEXTO (ID_AUTO_TEXTO, DESCRICAO, TEXTO) VALUES (3, 'Seu boleto', 'x')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO) VALUES (1, 1, 3)"));
    // No sender and no e-document screen: the run goes on, nothing is queued.
    ASSERT_TRUE(tela->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, demo.Hoje(), QString(), false, true, false));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
    // The first run has left its own print behind. Both lists are emptied so that the checks at
    // the end speak for the second run alone.
    shell->Comandos.clear();
    impressoras->Jobs.clear();
    // From an e-document screen the reused boleto's notification is not sent: the result
    // is false, the warning is logged and nothing is printed at the end.
    F_eDoc = new TF_eDoc(Application);
    const bool r = tela->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, demo.Hoje(), QString(), false, true, false);
    const QString log = F_eDoc->RichProgresso->Lines().Text();
    delete F_eDoc.get();
    F_eDoc = nullptr;
    EXPECT_FALSE(r);
    EXPECT_TRUE(shell->Comandos.empty());
    EXPECT_TRUE(impressoras->Jobs.empty());
    EXPECT_TRUE(log.contains(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe"))) << log.toStdString();
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA.NOTIFICACAO")), QStringLiteral("0"));
}

TEST_F(GeracaoBoletoDemo, BoletoDeItemSerasaNaoTocaOTitulo)
{
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM) VALUES (44)"));
    // This number makes the run write the line and the file name to the item's row. The title's
    // own boleto table and its line stay empty, as the checks below confirm in both places.
    tela->ID_SERASA_PEFIN_ITEM = 44;
    tela->Imprimir = 0;
    ASSERT_TRUE(tela->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, demo.Hoje(), QString(), true, true, false));
    EXPECT_EQ(Boletos(), 0);
    EXPECT_TRUE(TF_eDocImpressaoBoleto::carregarBoleto(8000).isEmpty());
    EXPECT_EQ(Um(QStringLiteral("SELECT LENGTH(LINHA_DIGITAVEL) || '|' || SUBSTR(NOME_ARQUIVO, 1, 3) FROM NORVA_FIN.SERASA_PEFIN_ITEM")),
              QStringLiteral("54|Tit"));
    EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER WHERE LINHA_DIGITAVEL_BOLETO IS NOT NULL")), QStringLiteral("0"));
}

// Prints directly from the laser text, with the titles found by invoice. Nothing is stored, but
// the nosso número is still taken and kept on the title.
TEST_F(GeracaoBoletoDemo, ImpressaoLaserImprimeCadaTituloSemArmazenar)
{
    demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    QStringList vistos;
    // Receives the report in place of a preview window. Prepare has to run before Pages() is read,
    // because it builds the pages.
    TRpReport::SetPreviewHook([&](TRpReport& r) {
        r.Prepare();
        vistos << r.Pages().front().Texts();
    });
    tela->Imprimir = 0;
    tela->B_ImpressaoLaserClick(nullptr);
    // The hook holds a reference to the local list, so it is removed before the list goes out of
    // scope.
    TRpReport::SetPreviewHook(nullptr);
    EXPECT_TRUE(vistos.contains(tela->gbBoleto.CodigoBarra().LinhaDigitavel()));
    EXPECT_EQ(Boletos(), 0);
    EXPECT_FALSE(Um(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")).isEmpty());
}

// Both boleto texts select their titles by the two criteria alone: the titles under key
// 10 or the invoices under key 9, no other switchable part.
TEST_F(GeracaoBoletoDemo, OsTextosSoTemOsDoisCriterios)
{
    ASSERT_TRUE(Gera()); // prepares the texts
    const QRegularExpression trecho(QStringLiteral("/\\*([A-Z0-9-]+)\\((I|R)\\)"));
    for (const QString& texto : {tela->sql_boleto_laser, tela->sql_boleto_avulso}) {
        QStringList nomes;
        for (auto it = trecho.globalMatch(texto); it.hasNext();) nomes << it.next().captured(1);
        // Comparing the whole list in order also rules out a third part and a second use of either
        // name.
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}));
        EXPECT_FALSE(texto.contains(QStringLiteral(":SEQUENCIAL_TITULO_RECEBER"), Qt::CaseInsensitive));
    }
}

// The title text reaches a title's invoice through the order the title relates to: a
// title related to the order alone is one of its invoice's titles under key 9.
TEST_F(GeracaoBoletoDemo, TextoDosTitulosChegaANotaPeloPedido)
{
    // Takes away the direct link between title and invoice, so only the one through the order is
    // left. Key 9 then lists the invoice, and CRITERIO-01 has to find title 8000 by that way.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    ASSERT_TRUE(Gera()); // prepares the texts
    const auto q = AbreTexto(tela->sql_boleto_laser, QStringLiteral("CRITERIO-01"));
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(), 8000);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOTA_SAIDA")).AsString(), QStringLiteral("1500"));
}

// Gives every competing source a different value, so each result shows where it came from: two
// streets, two cities, and representative 7 on the order against 5 on the title.
TEST_F(GeracaoBoletoDemo, OsDoisTextosEscolhemOEnderecoDeCobrancaEORepresentanteCadaUmASuaManeira)
{
    // A billing street without its number; the order's representative differs from the title's.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ENDERECO = 'RUA PRINCIPAL', CIDADE = 'PRINCIPAL', ENDERECO_COBRANCA = 'RUA COBRANCA', "
                                "NUMERO_COBRANCA = ' ', CIDADE_COBRANCA = 'COBRANCA' WHERE CODIGO_CLIENTE = 101"));
    demo.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7 WHERE SEQUENCIAL_PEDIDO = 2000"));
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    ASSERT_TRUE(Gera()); // prepares the texts
    const auto linha = [this](const QString& texto, const QString& trecho) {
        const auto q = AbreTexto(texto, trecho);
        EXPECT_FALSE(q->Eof());
        return QStringList{q->FieldByName(QStringLiteral("ENDERECO")).AsString(), q->FieldByName(QStringLiteral("CIDADE")).AsString(),
                           q->FieldByName(QStringLiteral("CODIGO_CLIENTE_REPRESENTANTE")).AsString()};
    };
    // The laser text wants a complete billing address. The number is a blank, so it falls back to
    // the main street and city together. It takes representative 7 from the order.
    EXPECT_EQ(linha(tela->sql_boleto_laser, QStringLiteral("CRITERIO-00")),
              (QStringList{QStringLiteral("RUA PRINCIPAL"), QStringLiteral("PRINCIPAL"), QStringLiteral("101/7")}));
    // The other text uses the billing street even without a number, and takes representative 5
    // from the title itself.
    EXPECT_EQ(linha(tela->sql_boleto_avulso, QStringLiteral("CRITERIO-01")),
              (QStringList{QStringLiteral("RUA COBRANCA"), QStringLiteral("COBRANCA"), QStringLiteral("101/5")}));
    // Once the billing number is filled in, the laser text moves to the billing address as well,
    // while its representative stays the order's.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET NUMERO_COBRANCA = '10' WHERE CODIGO_CLIENTE = 101"));
    EXPECT_EQ(linha(tela->sql_boleto_laser, QStringLiteral("CRITERIO-00")),
              (QStringList{QStringLiteral("RUA COBRANCA"), QStringLiteral("COBRANCA"), QStringLiteral("101/7")}));
}

TEST_F(GeracaoBoletoDemo, TextoPelasNotasPreparaEFaturamentoSemTitulosNaoRecusa)
{
    // Billing with no open boleto title left under its invoices (none under key 9):
    // nothing to do, no refusal.
    tela->Faturamento = 1;
    // Title 8000 is still listed under key 10, so the count of zero also shows that billing looks
    // under key 9 only. The run has prepared the texts all the same, and the query below uses one
    // of them.
    EXPECT_TRUE(tela->GerenciarGeracaoBoleto(opVisualizar, false, false));
    EXPECT_EQ(Boletos(), 0);
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    TQuery q(QStringLiteral("Data_Base"));
    // No part is switched here: the text is opened as the run prepared it and has to find the
    // title through its invoice.
    q.SQL.Text(tela->sql_boleto_avulso);
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(1);
    q.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(demo.Hoje());
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat(), 8000.0);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 3145.0);
}

// The boleto's discount is its value, as the value option chose it, times the title's
// discount rate, in both texts.
TEST_F(GeracaoBoletoDemo, DescontoSegueOValorDaOpcao)
{
    // A discount rate of 10 gives option 0 a discount of 314.50 on 3145.00. The due date 30 days
    // back and the daily interest of 5 make the updated value of option 2 larger, so a discount
    // taken from the original value would be noticed.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DESCONTO = 10, DATA_VENCIMENTO = SYSDATE - 30, MORA_DIARIA = 5 "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    tela->Faturamento = 1;
    ASSERT_TRUE(Gera()); // prepares the texts
    for (const auto& [texto, trecho] : {std::pair{tela->sql_boleto_laser, QStringLiteral("CRITERIO-00")},
                                        std::pair{tela->sql_boleto_avulso, QStringLiteral("CRITERIO-01")}}) {
        for (int opcao : {0, 2}) {
            const auto q = AbreTexto(texto, trecho, opcao);
            ASSERT_FALSE(q->Eof()) << trecho.toStdString();
            const double valor = q->FieldByName(QStringLiteral("VALOR")).AsFloat();
            if (opcao == 2) EXPECT_GT(valor, 3145.0) << "the updated value carries the interest";
            // valor * 10 / 100 rounded to cents; the tolerance of half a cent only absorbs
            // floating-point noise.
            EXPECT_NEAR(q->FieldByName(QStringLiteral("VALOR_DESCONTO")).AsFloat(), std::round(valor * 10.0) / 100.0, 0.005)
                << trecho.toStdString() << " option " << opcao;
        }
    }
}

// Daycoval's operation and payee code: the account's own columns in the titles' text,
// the account's charging parameters in the text through the invoices.
TEST_F(GeracaoBoletoDemo, OperacaoECedenteDaycovalDeCadaTexto)
{
    // The operation gets one value on the account and another in the charging parameters, and the
    // payee code and digit differ from the 54321 and 8 of SetUp, so each text reveals which source
    // it reads.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET CODIGO_OPERACAO = '77' WHERE SEQUENCIAL_CONTA_CORRENTE = 2"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS_COBRANCA (SEQUENCIAL_CONTA_CORRENTE, OPERACAO_DAYCOVAL, CODIGO_CEDENTE_DAYCOVAL, "
                                "DIGITO_CEDENTE_DAYCOVAL) VALUES (2, '501', '998877', '4')"));
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
    tela->Faturamento = 1;
    ASSERT_TRUE(Gera()); // prepares the texts
    const auto daycoval = [this](const QString& texto, const QString& trecho) {
        const auto q = AbreTexto(texto, trecho);
        EXPECT_FALSE(q->Eof());
        return QStringList{q->FieldByName(QStringLiteral("OPERACAO_DAYCOVAL")).AsString(), q->FieldByName(QStringLiteral("CODIGO_CEDENTE_DAYCOVAL")).AsString(),
                           q->FieldByName(QStringLiteral("DIGITO_CEDENTE_DAYCOVAL")).AsString()};
    };
    EXPECT_EQ(daycoval(tela->sql_boleto_laser, QStringLiteral("CRITERIO-00")),
              (QStringList{QStringLiteral("77"), QStringLiteral("54321"), QStringLiteral("8")}));
    EXPECT_EQ(daycoval(tela->sql_boleto_avulso, QStringLiteral("CRITERIO-01")),
              (QStringList{QStringLiteral("501"), QStringLiteral("998877"), QStringLiteral("4")}));
}

TEST_F(GeracaoBoletoDemo, TelaNativaNaAbaNFSeGeraOsTitulosDaChave10)
{
    // Key 10 holds title 8000; no invoice is under key 9.
    F_eDoc_Nativo = new TF_eDoc_Nativo(Application);
    F_eDoc_Nativo->Show();
    F_eDoc_Nativo->PageControl1->ActivePage(F_eDoc_Nativo->TabSheetNFSe);
    tela->Faturamento = 1;
    // The answer and the SQL check are kept in local variables, so the screen can be removed
    // before any expectation is evaluated.
    const bool r = tela->GerenciarGeracaoBoleto(opVisualizar, false, false);
    F_eDoc_Nativo->PageControl1->ActivePage(F_eDoc_Nativo->TabSheetNFe);
    const bool sql = tela->Q_Impressao_Boleto_Laser.SQL.Text().contains(QStringLiteral("NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RTN"));
    delete F_eDoc_Nativo.get();
    F_eDoc_Nativo = nullptr;
    EXPECT_TRUE(r);
    EXPECT_TRUE(sql) << "a showing e-document screen on its NFS-e tab reads the titles through their invoices";
    // The origin "M" sets this path apart from billing by invoices, which stores "A".
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT ORIGEM FROM NORVA_FIN.TITULO_RECEBER_BOLETO")), QStringList{QStringLiteral("M")});
}

TEST_F(GeracaoBoletoDemo, DuplicataPadraoTemAsDuasViasDeCadaTitulo)
{
    // The duplicata finds its invoices under key 8, not under the keys used for the boletos.
    demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (8, 5000)"));
    tela->MontaRelatorioDuplicata();
    tela->Q_Duplicata.Open();
    ASSERT_FALSE(tela->Q_Duplicata.IsEmpty());
    // The number is the invoice's, 1500, followed by "-1".
    EXPECT_EQ(tela->Q_Duplicata.FieldByName(QStringLiteral("NUMERO_DUPLICATA")).AsString(), QStringLiteral("1500-1"));
    EXPECT_DOUBLE_EQ(tela->Q_Duplicata.FieldByName(QStringLiteral("VALOR_DUPLICATA")).AsFloat(), 3145.0);
    // The amount in words is the database's.
    EXPECT_EQ(tela->Q_Duplicata.FieldByName(QStringLiteral("EXTENSO")).AsString(), QStringLiteral("três mil cento e quarenta e cinco reais"));
    tela->ppRpDuplicata->Prepare();
    const QStringList textos = tela->ppRpDuplicata->Pages().front().Texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("1ª Via")));
    EXPECT_TRUE(textos.contains(QStringLiteral("2ª Via")));
    // The heading appears twice on the first page because both copies of the title share it.
    EXPECT_EQ(textos.count(QStringLiteral("D U P L I C A T A")), 2);
    EXPECT_TRUE(textos.contains(QStringLiteral("**três mil cento e quarenta e cinco reais**"))) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("3.145,00")));
    SalvaTela(tela->ppRpDuplicata->PageImage(1, 96), QStringLiteral("duplicata_padrao_boleto.png"));
    // An invoice of a company the user may not see is not listed.
    demo.Executa(QStringLiteral("DELETE FROM NORVA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = 1"));
    // An open query keeps the rows it has read, so it must be closed and opened again for the
    // withdrawn permission to take effect.
    tela->Q_Duplicata.Close();
    tela->Q_Duplicata.Open();
    EXPECT_TRUE(tela->Q_Duplicata.IsEmpty());
}

} // namespace

// The e-document screens' boleto step after sending: the start and the outcome reach
// the manager's log, a refusal is a failed sending, and the hand-over keys and the
// worker are gone afterwards either way.
TEST_F(GeracaoBoletoDemo, EnvioPeloEdocRegistraInicioEResultadoNoLogELimpaAsChaves)
{
    // A null recusa means that the case expects no dialog. fim is the last line that the log must
    // hold, which differs between success and refusal.
    struct Caso {
        const char* preparo;
        const char* recusa;
        bool resultado;
        const char* fim;
    } casos[] = {
        {"UPDATE NORVA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = NULL", nullptr, true, "Geração dos Boletos Concluída..."},
        {"UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL", "O título referente a nota 1500 não esta relacionado a nenhum banco!", false,
         "Falha no Envio dos Boletos!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fim);
        // Empties the stored boletos for each case, so that the count at the end belongs to this
        // pass alone.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIN.TITULO_RECEBER_BOLETO"));
        demo.Executa(QString::fromUtf8(c.preparo));
        demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 77)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
        if (c.recusa) dialogs.Expect(QString::fromUtf8(c.recusa));
        F_eDoc = new TF_eDoc(Application);
        const bool r = GeraBoletosEnvioEdoc(1, opEnviar);
        // Splits at any run of line ends and drops empty parts, so front() and back() are the
        // first and last lines with text.
        const QStringList log = F_eDoc->RichProgresso->Lines().Text().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        delete F_eDoc.get();
        F_eDoc = nullptr;
        EXPECT_EQ(r, c.resultado);
        // Two lines at least are required: with only one, front() and back() would be the same
        // entry, and with none they could not be read.
        ASSERT_GE(log.size(), 2);
        EXPECT_EQ(log.front(), QStringLiteral("Iniciando geração e envio dos Boletos..."));
        EXPECT_EQ(log.back(), QString::fromUtf8(c.fim));
        EXPECT_EQ(Boletos(), c.resultado ? 1 : 0);
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (7, 9)")), QStringLiteral("0"));
        EXPECT_EQ(F_eDocImpressaoBoleto.get(), nullptr);
    }
}

// Printing from the e-document screens: titles already settled only warn, nothing is
// generated; open titles get their boletos shown.
TEST_F(GeracaoBoletoDemo, ImpressaoPeloEdocAvisaTitulosBaixadosSemGerar)
{
    // The pointer serves only as a yes or no: not null means settled titles, and its text is not
    // used. The settled pass comes first, because the open pass stores a boleto that would spoil
    // the expected count of 0.
    for (const char* baixa : {static_cast<const char*>("today"), static_cast<const char*>(nullptr)}) {
        demo.Executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (8, 5000)"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (9, 5000)"));
        demo.Executa(baixa ? QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE")
                           : QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL"));
        if (baixa)
            dialogs.Expect(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa "
                                          "de Títulos a Receber."));
        EXPECT_EQ(ImprimeBoletosDocumentosEdoc(1), baixa == nullptr);
        EXPECT_EQ(Boletos(), baixa ? 0 : 1);
        // The keys have to be gone after the warning as well as after the print; otherwise the
        // next use would start with leftover invoices.
        EXPECT_EQ(Um(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)")), QStringLiteral("0"));
        EXPECT_EQ(F_eDocImpressaoBoleto.get(), nullptr);
    }
}
