// Printing on the embedded demo database: the demo billed invoice opened by the
// invoice-generation screen's "&Detalhes", its duplicata through the configured export,
// the billing screen's range of load lists (duplicatas and dot-matrix boletos), and the
// statements of the print windows on the stand-in.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/invoiced/U_Nota_Faturada.h"
#include "billing/invoiced/U_Nota_Faturada_Imprimir.h"
#include "shell/routines/U_NORVA_BD.h"
#include "finance/boleto/U_MensagemNossoNumero.h"
#include "platform/core/Application.h"
#include "framework/dialogs/U_Preview.h"
#include "finance/boleto/gbCobranca.h"
#include "platform/report/Report.h"
#include "platform/print/PortService.h"
#include "platform/print/RDprint.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/testing/GTest.h"
#include "shipping/U_Faturamento_Impressao_Parametros.h"
#include "shipping/U_Gera_Nota_Saida.h"
#include "billing/invoiced/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/invoiced/U_Ordem_Entrega.h"
#include "billing/invoiced/U_Receituarios.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "tests/support/DemoEmbutido.h"
#include "tests/support/SalvaTela.h"
#include <QtWidgets/QWidget>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace teste_impressao_embedded {

// The billed-invoice form's duplicata statement for a company of another branch (the
// titles of collection kind 'CA' of the invoices), as the form keeps it.
const char* const kSqlDuplicataTela =
    "select tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,\n"
    "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,\n"
    "       tit.desconto, tit.valor, tit.data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco ||' '|| cli.numero endereco, cli.cep, cli.cgc, cli.inscricao_estadual,\n"
    "       cid.descricao, cid.uf\n"
    "  from NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r, NORVA_FIN.TITULO_RECEBER tit, NORVA_MAT.NOTA_SAIDA nf,\n"
    "       NORVA_FIN.CLIENTE cli, NORVA_FIN.CIDADE cid, NORVA_FIN.ESPECIE_COBRANCA e, NORVA.CONFIG_NORVA c\n"
    " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    "   and nf.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "   and e.id_especie_cobranca = tit.id_especie_cobranca and e.tipo = 'CA'\n"
    "   and cli.codigo_cliente = nf.codigo_cliente\n"
    "   and cid.codigo_cidade (+) = cli.codigo_cidade";

// Each slip sent to the printer is counted instead of printed, while this lives.
struct ContaImpressos {
    // The hook is static, so it serves every TRpReport in the process, and it captures this: the
    // object must stay at its address for as long as the hook is set.
    ContaImpressos() { TRpReport::SetPrintHook([this](TRpReport&) { ++impressos; }); }
    // Clears the hook instead of putting back an earlier one, so two counters cannot be nested.
    ~ContaImpressos() { TRpReport::SetPrintHook(nullptr); }
    // A copy would not be counted, because the hook points at the first object, and its destructor
    // would take the hook away from that one.
    ContaImpressos(const ContaImpressos&) = delete;
    ContaImpressos& operator=(const ContaImpressos&) = delete;
    int impressos = 0;
};

// Gives each test its own demo database and a print port that writes to a file in a temporary
// directory. A test usually opens the billing screen, searches load list 1000, scripts the answers
// of the dialogs to come and then clicks the real button. What was printed is read from one of
// three places: the port file through Porta(), a TRDGravador put in place of a form's printer, or
// the report hook of ContaImpressos. What was recorded is read back from the database through
// Valores().
class EmbeddedImpressao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp also skips the test body, so no test runs without its own port
        // file.
        ASSERT_TRUE(dir_.isValid());
        porta_ = dir_.filePath(QStringLiteral("prn.out"));
        const QString ini = dir_.filePath(QStringLiteral("impressoras.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The port PRN is mapped to prn.out, the file Porta() reads, so a form that prints to PRN
        // leaves its raw bytes there.
        f.write(("[Portas]\nPRN=file:" + porta_ + "\n[Arquivos]\nPasta=" + dir_.filePath(QStringLiteral("arquivos")) + "\n").toUtf8());
        // Closed before the service is given the path, so that the whole content is on disk when
        // it is read.
        f.close();
        // The port service is a singleton: this setting reaches beyond the fixture until TearDown
        // replaces it.
        TPortService::Instance().SetConfigFile(ini);
    }
    void TearDown() override
    {
        // The form goes first, while the port configuration it may have used is still in place.
        tela_.reset();
        // The ini file disappears with dir_, so the singleton must not keep its path for the next
        // test.
        TPortService::Instance().SetConfigFile(QString());
    }
    // Builds the form on the first call and returns the same one afterwards. It does not show it:
    // the tests that need a visible screen call Show themselves, and the range guard tests work on
    // the hidden form.
    TF_Faturamento& Tela()
    {
        if (!tela_) tela_ = std::make_unique<TF_Faturamento>(Application);
        return *tela_;
    }
    // Returns void because the fatal assertion at its end needs it. If that assertion fails, only
    // this helper is left; the calling test goes on unless it checks for itself, as AbreNotaDemo
    // does with its own Locate.
    void SelecionaRomaneioDemo(TF_Faturamento& f)
    {
        f.ComboPeriodo->ItemIndex(6);
        // The search covers two days, the day before the demo's today and today itself, with the
        // three status filters on, so that load list 1000 is among the results.
        f.DataInicial->Date(demo_.Hoje() - 1);
        f.DataFinal->Date(demo_.Hoje());
        f.cbFaturados->Checked(true);
        f.cbAutorizados->Checked(true);
        f.cbAptosFaturar->Checked(true);
        f.b_executaClick(nullptr);
        // Besides proving that the row is there, Locate makes it the current one.
        ASSERT_TRUE(f.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), Variant(1000.0)));
    }
    // Gives an empty array when the file cannot be opened, which is also the case when nothing was
    // printed, so an empty result serves as the check for "nothing reached the port".
    QByteArray Porta() const
    {
        QFile f(porta_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Valores(const QString& sql) { return demo_.Valores(sql); }
    // The billed-invoice screen of the demo load list shown on its invoice 5000; false when
    // the invoice is not found there.
    bool AbreNotaDemo()
    {
        TF_Faturamento& f = Tela();
        f.Show();
        SelecionaRomaneioDemo(f);
        // The global F_Nota_Faturada is used only after Tela() has built the billing screen and
        // the search has run.
        F_Nota_Faturada->Ativa_Query(1000);
        return F_Nota_Faturada->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Variant(5000.0));
    }
    // The billed-invoice screen of the demo load list on its invoice 5000, with the
    // chosen printer of the screen recorded.
    TF_Nota_Faturada& NotaDemoGravada(TRDprint TF_Nota_Faturada::*impressora, const std::shared_ptr<TRDGravador>& gravador)
    {
        TF_Faturamento& f = Tela();
        f.Show();
        SelecionaRomaneioDemo(f);
        // The pointer to member chooses which printer of the form is recorded: RDprint for the
        // invoice, RDReceituario for the prescriptions. The recorder and a setup hook that answers
        // true are in place before the test clicks, so the print needs neither a device nor a
        // user.
        TF_Nota_Faturada& n = *F_Nota_Faturada;
        (n.*impressora).SetSaida(gravador);
        (n.*impressora).SetupHook = [](TRDprint&) { return true; };
        n.Ativa_Query(1000);
        // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(n.Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Variant(5000.0)));
        return n;
    }
    // The range dialog answered with a range of load lists.
    void Faixa(ModalScript& modal, double inicial, double final_, const char* metodo = "M", double banco = 0, double boleto = 0)
    {
        // The handler runs later, when the button opens the dialog, so the arguments are captured
        // by value. For metodo only the pointer is copied: the text it points at must outlive the
        // click, as the string literals used here do.
        modal.On(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [=](TForm& t) {
            auto& p = static_cast<TF_Faturamento_Impressao_Parametros&>(t);
            p.Romaneio_Inicial->Value(inicial);
            p.Romaneio_Final->Value(final_);
            // "M" asks for the dot-matrix boletos and "L" for the laser ones; the duplicata tests
            // leave the default.
            p.Metodo_Impressao = QString::fromLatin1(metodo);
            // With bank 0 the range is not narrowed to one bank: the dot-matrix test finds the
            // bank 1 title that way, while 341 finds nothing.
            p.CurrencyEdit1->Value(banco);
            p.boleto_1->Value(boleto);
            p.AdrockDateTimeEdit1->Date(demo_.Hoje());
            return mrOk;
        });
    }

    // The demo order and its title collected by boleto at bank 1.
    void DemoPorBoleto()
    {
        // The order and its title are changed together, so that both carry collection kind 2;
        // changing one alone would leave them in disagreement.
        demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 2000"));
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    }
    // The demo title collected by boleto at bank 1, through account 1 of agency 3345,
    // whose nosso-numero range ends at fim with numero already used.
    void ContaBoletoLaser(int fim, int numero, const char* observacao)
    {
        // Calls DemoPorBoleto itself, so a test uses one or the other.
        DemoPorBoleto();
        // The agency row goes in before the account is pointed at it.
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (1, '3345', '0', 'CENTRO')"));
        // The next number is the used one plus one: (1000, 10, "") makes the next boleto 11, and
        // (100, 99, ...) leaves just 100. An empty remark becomes NULL without quotes. The remark
        // is substituted last, so a percent sign followed by a digit inside it would not be taken
        // for a marker.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET CODIGO_AGENCIA = '3345', NOME = 'COBRANCA', NOSSO_NUMERO_INI = 1, "
                                     "NOSSO_NUMERO_FIM = %1, NUMERO_BOLETO = %2, CODIGO_CEDENTE = '1234', CODIGO_EMPRESA_BANCO = '7654321', "
                                     "OBSERVACAO_BOLETO = %3 WHERE SEQUENCIAL_CONTA_CORRENTE = 1")
                          .arg(fim)
                          .arg(numero)
                          .arg(*observacao ? QStringLiteral("'%1'").arg(QString::fromUtf8(observacao)) : QStringLiteral("NULL")));
        // With 'C' the numbers are counted on the account, in the columns filled above; with 'B',
        // used by a guard test further down, they come from the bank's own row.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1"));
        // Ties collection kind 2 to account 1, the account the laser test then finds in
        // sequencial_conta.
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 1)"));
    }

    // Account 1 of agency 3345 whose nosso-numero range is used up to its last number.
    void FaixaEsgotada()
    {
        demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIN.AGENCIA (CODIGO_BANCO, CODIGO_AGENCIA, DIGITO, NOME) VALUES (1, '3345', '0', 'CENTRO')"));
        // Used number and limit are both 100, so the next one would be 101, past the end. The
        // title is left alone: this serves the tests that call the guard directly and print
        // nothing.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CONTA_CORRENTE SET CODIGO_AGENCIA = '3345', NOME = 'COBRANCA', NOSSO_NUMERO_FIM = 100, "
                                     "NUMERO_BOLETO = 100 WHERE SEQUENCIAL_CONTA_CORRENTE = 1"));
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1"));
    }

    // Declared first, so it is destroyed last: the database outlives the form and the temporary
    // directory.
    DemoEmbutido demo_;
    QTemporaryDir dir_;
    QString porta_;
    std::unique_ptr<TF_Faturamento> tela_;
};

// Follows the longest road to a duplicata: billing screen, invoice generation, its details button,
// and the print button of the billed-invoice form that opens modally.
TEST_F(EmbeddedImpressao, TheDemoInvoicesDuplicataFromTheDetailsFillsBothKeysAndMarksItsTitle)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    SelecionaRomaneioDemo(f);
    // A local object that has f as owner; it is destroyed at the end of the test, before the
    // fixture releases f.
    TF_Gera_Nota_Saida gera(&f);
    gera.Show();
    ASSERT_FALSE(gera.Q_Pedido.IsEmpty());
    bool mostrou = false;
    // Registered before the click, because the form opens inside Click() and everything in this
    // handler happens before that call returns.
    modal.On(QStringLiteral("TF_Nota_Faturada"), [&](TForm& t) {
        mostrou = true;
        auto& n = static_cast<TF_Nota_Faturada&>(t);
        EXPECT_TRUE(n.Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), Variant(5000.0)));
        // The grid's current row is marked as selected, as a user would do; the print works on the
        // selected invoices.
        n.DBGrid1->SelectedRows.CurrentRowSelected(true);
        EXPECT_TRUE(n.b_imprime_duplicata->Enabled());
        // The form's own duplicata statements are not written yet: the edition gets this one.
        n.sql_impressao_duplicata = QString::fromUtf8(kSqlDuplicataTela);
        n.b_imprime_duplicata->Click();
        // Company 1 is a packer: the invoice goes under both keys, none in the text list.
        EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1")), QStringList{"5000"});
        EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{"5000"});
        // The text list stays empty on this road because the invoice travels through the
        // CLAUSULA_IN table. The print by range of load lists does the opposite and fills
        // clausula_in.
        EXPECT_TRUE(n.clausula_in.isEmpty());
        return mrCancel;
    });
    gera.b_detalhes->Click();
    // Without this the checks inside the handler could be skipped unnoticed, since a form that
    // never opened fails none of them.
    ASSERT_TRUE(mostrou);
    const QByteArray bytes = Porta();
    EXPECT_TRUE(bytes.contains("1500-1")) << "the demo configuration's Gramolt duplicata reached the port";
    EXPECT_TRUE(bytes.contains("SUPERMERCADO BOA COMPRA LTDA"));
    // Printing has a lasting effect: the title is marked 'I', so the statement is read again from
    // the database and not from the form.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              QStringList{"I"});
}

TEST_F(EmbeddedImpressao, TheBoletoWindowGetsTheLoadListsInvoicesAllSelectedWithTheFirstBank)
{
    // The demo title carries an index: the base date is offered.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    DialogScript dialogs;
    ModalScript modal;
    // Fatal, because the boleto button works from the current invoice and the rest of the test
    // would mean nothing without it.
    ASSERT_TRUE(AbreNotaDemo());
    bool mostrou = false;
    modal.On(QStringLiteral("TF_Nota_Faturada_Detalhe_Impressao"), [&](TForm& t) {
        mostrou = true;
        auto& j = static_cast<TF_Nota_Faturada_Detalhe_Impressao&>(t);
        EXPECT_EQ(j.Empresa, 1.0);
        // Load list 1000 has one invoice, so "all selected" means one record here and one selected
        // row below.
        EXPECT_EQ(j.Q_Nota.RecordCount(), 1);
        EXPECT_EQ(j.Banco, 1.0) << "the bank of the first invoice's titles";
        EXPECT_EQ(j.DBGrid1->SelectedRows.Count(), 1);
        EXPECT_TRUE(j.AdrockDateTimeEdit1->Enabled());
        // The field is enabled because of the index set on the title above, and it opens with the
        // demo's today.
        EXPECT_EQ(j.AdrockDateTimeEdit1->Date(), demo_.Hoje());
        // Grabbed inside the handler, while the window is still open.
        const QImage img = j.Widget()->grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(SalvaTela(img, QStringLiteral("nota_faturada_detalhe_impressao.png")));
        return mrCancel;
    });
    F_Nota_Faturada->b_imprime_boleto->Click();
    EXPECT_TRUE(mostrou);
}

// Prints the invoice form itself from the button, with the edition chosen by the configuration and
// the output caught by a recorder.
TEST_F(EmbeddedImpressao, TheDemoInvoicePrintsThroughTheConfiguredOutgoingEditionFromItsButton)
{
    DialogScript dialogs;
    ModalScript modal;
    auto gravador = std::make_shared<TRDGravador>();
    TF_Nota_Faturada& n = NotaDemoGravada(&TF_Nota_Faturada::RDprint, gravador);
    // These three are switched off on the form object alone, so the demo configuration stays as it
    // is for the rest of the road.
    n.utiliza_nfe = 0;
    n.tipo_ambiente = 0;
    n.controla_formulario = 0;
    n.DBGrid1->SelectedRows.CurrentRowSelected(true);
    // The checks on the printed job hold for this edition only; if the demo configuration names
    // another one, the test stops here with a clear reason.
    ASSERT_EQ(LeConfiguracao(QStringLiteral("imprime_nota_saida")).ToString(), "ex_impressao_nota_saida_dremoca");
    // The print confirmation comes up inside Click(), so its answer has to be scripted beforehand.
    dialogs.ExpectPrint(true);
    n.b_imprime_nota->Click();
    // The selected invoice goes under key 0, from where the edition takes it.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{"5000"});
    EXPECT_EQ(gravador->trabalhos.size(), 1u) << "the Dremoca form printed";
    // Situation and number are joined to be checked as one text. The demo invoice carries 1500
    // before this print, as the fiscal-free document shows, and comes out as 1501 with situation
    // 'I'.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")),
              QStringList{"I/1501"});
    EXPECT_EQ(n.Q_Nota_Fiscal.RecordCount(), 1) << "the screen reloaded its invoices";
}

TEST_F(EmbeddedImpressao, TheFiscalFreeDocumentOfTheDemoInvoiceShowsItsTitleAndMarksItPrinted)
{
    // The category of the invoice's order is allowed to produce the document; the subquery finds
    // it from invoice 5000, so its key need not be known here.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = "
                                 "(SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000)"));
    // Takes the place of selecting the invoice on the grid: the document is printed for what lies
    // under key 0.
    demo_.Executa(QStringLiteral("INSERT INTO NORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5000)"));
    DialogScript dialogs;
    ModalScript modal;
    // Fills the fax and the site, so that the header lines that show them can be checked below.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIS.EMPRESA SET HOME_PAGE = 'www.frigovale.com.br', FAX = '(16) 3322-1101' WHERE CODIGO_EMPRESA = 1"));
    // Built without owner and without the billing screen: the method called below needs only the
    // database and the row under key 0.
    TF_Nota_Faturada n(nullptr);
    int paginas = 0;
    QStringList textos;
    QImage logo;
    modal.On(QStringLiteral("TF_Preview"), [&](TForm& t) {
        // The viewer belongs to the preview, so the page count, the texts and the logo are copied
        // out before the handler returns.
        TRpViewer& v = *static_cast<TF_Preview&>(t).ppViewer1;
        paginas = v.PageCount();
        textos = v.Report()->Pages().front().Texts();
        SalvaTela(v.Report()->PageImage(1, 100), QStringLiteral("documento_sem_validade_fiscal.png"));
        // Looks through the bands for the image by its name; the cast holds because that name
        // belongs to an image. If no such item exists, logo stays null.
        for (const auto& b : v.Report()->Bands())
            for (const auto& p : b->Printables())
                if (p->Name == QLatin1String("ppImage2")) logo = static_cast<TRpImage&>(*p).Picture;
        return mrCancel;
    });
    n.ImprimeDocumentoSemValidadeFiscal();
    EXPECT_EQ(paginas, 1);
    // The page header: the company's address lines under its name, the eight-digit number.
    for (const char* esperado : {"FRIGORIFICO VALE DO CAPIM LTDA", "RODOVIA SP 330 KM 12, S/N - DISTRITO INDUSTRIAL",
                                 "CEP 14078-000    RIBEIRAO PRETO - SP", "Fone (16) 3322-1100    Fax (16) 3322-1101",
                                 "Site www.frigovale.com.br", "00001500",
                                 // the addressee
                                 "SUPERMERCADO BOA COMPRA LTDA",
                                 // the carrier's footer: name, freight payer captions, the volumes
                                 "Transportador / Volumes Transportados", "TRANSPORTES RODOFRIO LTDA", "66.999.222/0001-02",
                                 "1 - Emitente", "2 - Destinatário", "Peso Líquido", "Valor Total de Produtos"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado << "\n" << textos.join('|').toStdString();
    EXPECT_TRUE(n.logoDocumento) << "the logo is loaded once per screen";
    // Compares only whether there is a picture, so the check holds for a demo with a company logo
    // and for one without.
    EXPECT_EQ(logo.isNull(), LogotipoEmpresa().isNull());
    // This document also marks the invoice 'I', although it was only previewed and closed with
    // cancel.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")), QStringList{"I"});
}

// Runs the same button twice, first on a range without duplicatas and then on load list 1000.
TEST_F(EmbeddedImpressao, TheBillingScreensRangePrintsTheDuplicatasOfItsLoadListsAndRefusesAnEmptyOne)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    Faixa(modal, 1, 5);
    // The message appears inside the click, so it is announced first. EAbort then ends the
    // button's work, and the test has to catch it because it calls Click() directly.
    dialogs.Expect(QStringLiteral("Não há duplicatas a serem impressas !"));
    EXPECT_THROW(f.b_imprime_duplicata->Click(), EAbort);
    // The refusal comes before anything is sent: the port file is still empty or does not exist.
    EXPECT_TRUE(Porta().isEmpty());

    // A new answer for the dialog; 1000 to 1000 is a range of a single load list.
    Faixa(modal, 1000, 1000);
    // The statement is set on the billed-invoice form although the button is on the billing
    // screen, because the range is printed with that form's statement.
    F_Nota_Faturada->sql_impressao_duplicata = QString::fromUtf8(kSqlDuplicataTela);
    f.b_imprime_duplicata->Click();
    // On this road the invoices found go into the text list, unlike the print from the details,
    // which leaves it empty.
    EXPECT_EQ(F_Nota_Faturada->clausula_in, "5000");
    EXPECT_TRUE(Porta().contains("1500-1"));
    EXPECT_EQ(Valores(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              QStringList{"I"});
}

// One range is tried against three situations: a bank that has no boletos, the title's own bank,
// and a bank whose print routine is not available.
TEST_F(EmbeddedImpressao, DotMatrixBoletosOfTheRangeGoThroughTheBanksEditionAndTakeTheirBankNumbers)
{
    DemoPorBoleto();
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    // The recorder is shared by all the prints of this test, so its calls add up; the last part
    // compares the count before and after.
    auto rec = std::make_shared<TRDGravador>();
    f.RDprint->SetSaida(rec);
    f.RDprint->SetupHook = [](TRDprint&) { return true; };

    // The demo title is at bank 1, so asking for 341 leaves nothing to print and the click is
    // refused, even though the load list itself has a boleto.
    Faixa(modal, 1000, 1000, "M", 341, 700);
    dialogs.Expect(QStringLiteral("Não há boletos a serem impressos para este banco!"));
    EXPECT_THROW(f.b_imprime_boleto->Click(), EAbort);

    // The slip goes to the client's billing address.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'RUA DA COBRANCA 5', BAIRRO_COBRANCA = 'JARDIM COBRANCA', "
                                 "CEP_COBRANCA = '14400000', CIDADE_COBRANCA = 'FRANCA', UF_COBRANCA = 'MG' "
                                 "WHERE CODIGO_CLIENTE = (SELECT CODIGO_CLIENTE FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000)"));
    // No bank is given this time, and 700 is the number of the first slip.
    Faixa(modal, 1000, 1000, "M", 0, 700);
    f.b_imprime_boleto->Click();
    EXPECT_FALSE(rec->Chamadas().empty()) << "the Banco do Brasil form printed";
    // The print has gone through the query, so it is put back on its first record before the
    // fields are read.
    f.Q_Impressao_Boleto.First();
    // The billing address replaces the client's own in all five fields; each value differs in the
    // update above, so two swapped columns would show.
    EXPECT_EQ(TextoCampo(f.Q_Impressao_Boleto, QStringLiteral("ENDERECO")), "RUA DA COBRANCA 5");
    EXPECT_EQ(TextoCampo(f.Q_Impressao_Boleto, QStringLiteral("BAIRRO")), "JARDIM COBRANCA");
    EXPECT_EQ(TextoCampo(f.Q_Impressao_Boleto, QStringLiteral("CEP")), "14400000");
    EXPECT_EQ(TextoCampo(f.Q_Impressao_Boleto, QStringLiteral("CIDADE")), "FRANCA");
    EXPECT_EQ(TextoCampo(f.Q_Impressao_Boleto, QStringLiteral("UF")), "MG");
    // With a single title the first number is also the last one: 700 goes to title 8000.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              QStringList{"700"});
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1")), QStringList{"5000"});

    // A bank whose edition is not exported by the module: the box, nothing printed.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'EX_IMPRIME_BOLETOS_NOTA_SAIDA_BANCO_DO_BRASIL' WHERE CODIGO_BANCO = 1"));
    // Remembered here because the recorder already holds the calls of the successful print.
    const size_t antes = rec->Chamadas().size();
    Faixa(modal, 1000, 1000, "M", 1, 800);
    // Only the beginning of the message is fixed here. Unlike the refusal above, this failure does
    // not throw: Click() returns normally after the box.
    dialogs.ExpectContaining(QStringLiteral("Não foi possível executar a impressão de boletos do banco"));
    f.b_imprime_boleto->Click();
    // No call was added, so the form was not even started.
    EXPECT_EQ(rec->Chamadas().size(), antes);
}

TEST_F(EmbeddedImpressao, LaserBoletosOfTheRangeTakeTheirNossoNumeroAndPrintOneSlipEach)
{
    // Numbers up to 1000 with 10 already used: the next one is 11, and the range is far from its
    // end, so no warning is scripted.
    ContaBoletoLaser(1000, 10, "");
    // Must live until after the click, because it is what keeps the slips from being printed.
    ContaImpressos slips;
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    Faixa(modal, 1000, 1000, "L", 1);
    f.b_imprime_boleto->Click();
    // Read from the database and not from the component, to prove that the number was stored with
    // the title.
    const QStringList nosso = Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000"));
    ASSERT_EQ(nosso, QStringList{"11"}) << "the account's next number, committed";
    EXPECT_EQ(f.gbBoleto->NossoNumero, "11");
    // The bank code is text of three digits: bank 1 is "001".
    EXPECT_EQ(f.gbBoleto->Cedente.ContaBancaria.Banco.Codigo(), "001");
    EXPECT_EQ(f.gbBoleto->Cedente.ContaBancaria.CodigoAgencia, "3345");
    EXPECT_EQ(f.gbBoleto->NumeroDocumento, "1500-1");
    EXPECT_EQ(f.gbBoleto->Sacado.Nome, "SUPERMERCADO BOA COMPRA LTDA");
    EXPECT_EQ(f.sequencial_conta, 1.0);
    EXPECT_EQ(slips.impressos, 1) << "one slip per title";
}

// The demo as it stands, load list 1001 billed (its two orders collected by boleto at
// bank 1) and printed by laser for bank 1: each slip names the payee (the title's local
// company), the place of payment of the bank, the account's instructions and the payer
// with its billing address, and the CNPJs print their 14 digits under the mask.
TEST_F(EmbeddedImpressao, TheDemosLaserBoletosNameThePayeeThePlaceTheInstructionsAndThePayersAddress)
{
    // Load list 1001 has no invoices until the stored routine has billed it, and without them the
    // range would have no boletos.
    demo_.Executa(QStringLiteral("BEGIN NORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1001); END;"));
    // Sent and authorised, as the road has them before their boletos.
    demo_.Executa(QStringLiteral("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN "
                                 "(SELECT ID_NOTA_FISCAL FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1001)"));
    QStringList textos;
    // ContaImpressos would only count, and this test needs the texts. A report that reaches the
    // hook unprepared has no pages yet, so it is prepared first; the texts of all the slips are
    // gathered in one list.
    TRpReport::SetPrintHook([&](TRpReport& r) {
        if (!r.Prepared()) r.Prepare();
        for (const TRpPage& p : r.Pages()) textos << p.Texts();
    });
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    Faixa(modal, 1001, 1001, "L", 1);
    f.b_imprime_boleto->Click();
    // The hook refers to the local list textos, so it must be gone before the test ends.
    TRpReport::SetPrintHook(nullptr);
    // The component is shared by all the slips of the range and shows its state after the print,
    // while textos keeps the pages of every slip.
    const TgbTitulo& b = *f.gbBoleto;
    EXPECT_EQ(b.Cedente.Nome, QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA"));
    EXPECT_EQ(b.LocalPagamento, QStringLiteral("PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO"));
    EXPECT_TRUE(b.Instrucoes.join(QLatin1Char('|')).contains(QStringLiteral("APOS O VENCIMENTO COBRAR MULTA DE 2%")))
        << b.Instrucoes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(b.Sacado.Endereco.Rua.isEmpty());
    EXPECT_FALSE(b.Sacado.Endereco.Cidade.isEmpty());
    // The wallet is the charging species' one, as its bank registers it: the account's 18.
    EXPECT_EQ(b.Carteira, QStringLiteral("18"));
    // Joined into one text so that a search also finds a phrase that is only part of a printed
    // line.
    const QString pagina = textos.join(QLatin1Char('|'));
    for (const char* t : {"FRIGORIFICO VALE DO CAPIM LTDA", "PAGAVEL EM QUALQUER BANCO ATE O VENCIMENTO", "APOS O VENCIMENTO COBRAR MULTA DE 2%",
                          "CNPJ: 33.666.999/0001-27", "CNPJ: 44.777.000/0001-44", "RIBEIRAO PRETO", "SERTAOZINHO"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(t))) << t << "\n" << pagina.toStdString();
    // One leading zero too many would shift the mask: 33.666.999/0001-27 would print with
    // 033.666.999 at its start.
    EXPECT_FALSE(pagina.contains(QStringLiteral("033.666.999"))) << "a CNPJ of 15 digits";
    EXPECT_FALSE(pagina.contains(QStringLiteral("011.444.777"))) << "a CNPJ of 15 digits";
}

// The range's last number is taken first and the guard then tells that the range is
// used up; the slip prints all the same. The remark's order placeholder is the order's own number.
TEST_F(EmbeddedImpressao, AnExhaustedRangeIsToldAfterTheNumberIsTakenAndTheSlipStillPrints)
{
    // Only number 100 is left, so this one slip uses up the range.
    ContaBoletoLaser(100, 99, "PEDIDO <numero pedido> NF <numero nota>");
    ContaImpressos slips;
    DialogScript dialogs;
    ModalScript modal;
    QString aviso;
    // The warning is a window of its own and not a message box, so it is answered through modal;
    // its caption is kept to be checked after the click.
    modal.On(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm& t) {
        aviso = static_cast<TF_MensagemNossoNumero&>(t).lblMensagem->Caption();
        return mrOk;
    });
    TF_Faturamento& f = Tela();
    f.Show();
    Faixa(modal, 1000, 1000, "L", 1);
    f.b_imprime_boleto->Click();
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              QStringList{"100"})
        << "the range's last number is taken";
    EXPECT_TRUE(aviso.contains(QStringLiteral("acabou!"))) << aviso.toStdString();
    // The title takes 100, the used number becomes 100, and the guard then compares the next one,
    // 101, with the limit 100. Run before the number was taken, it would have seen 100 and stayed
    // silent.
    EXPECT_TRUE(aviso.contains(QStringLiteral("Atual  -> 101 Limite -> 100"))) << "the guard reads the range after the number is taken: "
                                                                               << aviso.toStdString();
    EXPECT_EQ(slips.impressos, 1) << "the guard's answer does not stop the slip";
    // The order is stored under key 2000, yet the remark prints 48210: the number comes from the
    // order's own number field.
    EXPECT_TRUE(f.gbBoleto->Instrucoes.join(QLatin1Char('|')).contains(QStringLiteral("PEDIDO 48210 NF"))) << f.gbBoleto->Instrucoes.join('|').toStdString();
}

// The remark's invoice placeholder is the invoice the title is linked to, empty when the
// title is linked to none (its order's invoice does not stand in for it).
TEST_F(EmbeddedImpressao, TheRemarksInvoiceNumberIsTheTitlesOwnInvoice)
{
    // The full stop after the invoice placeholder makes an empty value visible, as "NF ." at the
    // end.
    ContaBoletoLaser(1000, 99, "PEDIDO <numero pedido> NF <numero nota>.");
    ContaImpressos slips;
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    f.Show();
    // The number is read from the demo and not written here; value(0) gives an empty text if there
    // is no row, which the next line catches.
    const QString nota = Valores(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")).value(0);
    ASSERT_FALSE(nota.isEmpty());
    struct Caso {
        const char* vinculo; // the title's invoice link
        QString texto;
    };
    // The same title is printed twice, first linked to invoice 5000 and then to none. The order is
    // the same in both, so only the invoice part of the text changes.
    for (const Caso& c : {Caso{"5000", QStringLiteral("PEDIDO 48210 NF ") + nota + QLatin1Char('.')}, Caso{"NULL", QStringLiteral("PEDIDO 48210 NF .")}}) {
        // The link is put into the statement without quotes, so "NULL" becomes the SQL null and
        // not a text.
        demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = %1 "
                                     "WHERE SEQUENCIAL_TITULO_RECEBER = 8000").arg(QString::fromLatin1(c.vinculo)));
        // Each print opens the range dialog again, so its answer is registered again inside the
        // loop.
        Faixa(modal, 1000, 1000, "L", 1);
        f.b_imprime_boleto->Click();
        // On a string list, contains compares whole entries: the instruction must be exactly this
        // text, with nothing before or after it.
        EXPECT_TRUE(f.gbBoleto->Instrucoes.contains(c.texto)) << c.vinculo << ": " << f.gbBoleto->Instrucoes.join('|').toStdString();
    }
}

// The delivery order dates the load list by its departure, in words in the footer.
TEST_F(EmbeddedImpressao, TheDeliveryOrderTakesTheLoadListsDepartureDate)
{
    // The two dates lie in different months, so a statement that took DATA would give 10 January
    // and fail both checks below.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ROMANEIO SET DATA = TO_DATE('10/01/2026', 'DD/MM/YYYY'), "
                                 "DATA_SAIDA = TO_DATE('05/03/2026', 'DD/MM/YYYY') WHERE SEQUENCIAL_ROMANEIO = 1000"));
    // Key 0 is emptied first, so that the statement sees invoice 5000 and nothing left by an
    // earlier print.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, Variant(5000.0));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(SqlOrdemCarregamento(QStringLiteral("/*PRG# 4405*/")));
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    // The time of day is dropped before comparing with the plain date.
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_SAIDA_ROMANEIO")).AsDateTime().DatePart(), TDateTime(EncodeDate(2026, 3, 5)));
    // Only the end is compared, from the comma on: the part before it is not what this test is
    // about. The day is expected with two digits, 05.
    EXPECT_TRUE(q.FieldByName(QStringLiteral("DATA_EXTENSO")).AsString().endsWith(QStringLiteral(", 05 de Março de 2026")))
        << q.FieldByName(QStringLiteral("DATA_EXTENSO")).AsString().toStdString();
}

// The guard never fails its caller: a window that cannot be shown still leaves the
// answer decided before it, and a read that fails answers no.
TEST_F(EmbeddedImpressao, TheRangeGuardSwallowsItsErrorsAndKeepsTheAnswerSoFar)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    FaixaEsgotada();
    // The return type is written out because a lambda that only throws would be deduced as void,
    // and the handler has to return a modal result.
    modal.On(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm&) -> int { throw Exception(QStringLiteral("janela indisponível")); });
    bool acabou = false;
    // The range has already been found used up when the window opens and throws, so the guard
    // returns true and the exception stays inside it.
    EXPECT_NO_THROW(acabou = f.AcabouFaixaNN(Variant(1.0), Variant(1.0)));
    EXPECT_TRUE(acabou) << "decided before the window failed";

    // With 'B' the number comes from the bank's row, and 'XX' cannot be read as one. The account's
    // range is still used up, so the answer no can only come from the failed read.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'B', NUMERO_BOLETO = 'XX' WHERE CODIGO_BANCO = 1"));
    // The variable still holds true from the first call, so the false checked below is the result
    // of this one.
    EXPECT_NO_THROW(acabou = f.AcabouFaixaNN(Variant(1.0), Variant(1.0)));
    EXPECT_FALSE(acabou);
}

// Checks the guard's message in full and then only examines the SQL of the print windows, which
// catches a column or table missing from the demo database without printing.
TEST_F(EmbeddedImpressao, TheRangeGuardReadsTheDemoAccountAndTheWindowsStatementsPrepare)
{
    DialogScript dialogs;
    ModalScript modal;
    TF_Faturamento& f = Tela();
    FaixaEsgotada();
    QString texto;
    modal.On(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm& t) {
        texto = static_cast<TF_MensagemNossoNumero&>(t).lblMensagem->Caption();
        return mrOk;
    });
    EXPECT_TRUE(f.AcabouFaixaNN(Variant(1.0), Variant(1.0)));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("A faixa de nosso-número da conta corrente 45120-7(COBRANCA) acabou!"))) << texto.toStdString();
    // Used number 100 gives 101 as the current one, against the limit 100.
    EXPECT_TRUE(texto.contains(QStringLiteral("Atual  -> 101 Limite -> 100")));

    // Created only to reach its queries; it is never shown and needs no owner.
    TF_Nota_Faturada_Detalhe_Impressao janela(nullptr);
    QStringList problemas;
    // Check gives back a list of problems, empty when the statement is good. They are collected
    // with the query's name, so that one run reports all the broken statements.
    for (TQuery* q : {&janela.Q_Nota, &janela.Q_NotaMarchant, &janela.Q_Indice})
        for (const QString& e : demo_.Conexao->Check(q->SQL.Text())) problemas << q->Name() + QStringLiteral(": ") + e;
    // The query is completed at print time, so it is checked with a filter and an order added; the
    // text goes on with "and" because the statement already has its where clause.
    const QString boletos = f.Q_Impressao_Boleto.SQL.Text() +
                            QStringLiteral("\nand nota_saida.sequencial_nota_saida in (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)"
                                           "\norder by titulo_receber.numero_titulo");
    for (const QString& e : demo_.Conexao->Check(boletos)) problemas << QStringLiteral("Q_Impressao_Boleto: ") + e;
    for (const QString& e : demo_.Conexao->Check(SqlOrdemCarregamento())) problemas << QStringLiteral("Q_Ordem_Carregamento: ") + e;
    // Only the two laser statements take the invoice filter, and here it begins with "where"; the
    // other four are checked as they stand.
    for (TQuery* q : {&f.Q_Impressao_Boleto_Laser, &f.Q_Imp_Boletos_Laser_Marchant, &f.Q_DadosCedente, &f.Q_AgenciaBoleto,
                      &f.Q_Observacao_Banco, &f.Q_ParametrosFinanceiro})
        for (const QString& e : demo_.Conexao->Check(q->SQL.Text() + (q == &f.Q_Impressao_Boleto_Laser || q == &f.Q_Imp_Boletos_Laser_Marchant
                                                                         ? QStringLiteral("\n where t.sequencial_nota_saida in (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1) ")
                                                                         : QString())))
            problemas << q->Name() + QStringLiteral(": ") + e;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join('\n').toStdString();
}

// The prescriptions of the demo invoice on the stand-in's agronomy tables: one already
// emitted is listed without asking for an agronomist, chosen in the window and printed
// on the form; the other statements of the button run on the way.
TEST_F(EmbeddedImpressao, TheDemoInvoicesPrescriptionIsListedAndPrintedFromTheStandIn)
{
    // The rows are inserted from the base tables up to those that refer to them: agronomist, ART,
    // crop, pest and form of application, then the prescription, the sold item and last the
    // emission 41 that joins them.
    for (const char* sql : {
             "INSERT INTO NORVA_AGR.AGRONOMO (ID_AGRONOMO, NOME, CPF, CREA, VISTO, ENDERECO, BAIRRO, CIDADE, UF) "
             "VALUES (1, 'JOSE AGRONOMO', '123.456.789-09', 'CREA 5060', 'V1', 'RUA A', 'CENTRO', 'RIBEIRAO PRETO', 'SP')",
             "INSERT INTO NORVA_AGR.AGRONOMO_ART (ID_AGRONOMO_ART, ID_AGRONOMO, NUMERO, ENCERRADO) VALUES (1, 1, 778, 0)",
             "INSERT INTO NORVA_AGR.CULTURA (ID_CULTURA, DESCRICAO) VALUES (1, 'SOJA')",
             "INSERT INTO NORVA_AGR.PRAGA (ID_PRAGA, NOME_VULGAR) VALUES (1, 'FERRUGEM')",
             "INSERT INTO NORVA_AGR.FORMA_APLICACAO (ID_FORMA_APLICACAO, DESCRICAO) VALUES (1, 'TERRESTRE')",
             "INSERT INTO NORVA_AGR.RECEITUARIO (ID_RECEITUARIO, ID_CULTURA, ID_PRAGA, ID_FORMA_APLICACAO, UNIDADE_AREA, DOSE, UNIDADE_DOSE, "
             "NUMERO_APLICACAO, FORMULACAO, CONCENTRACAO, EPOCA_APLICACAO, INTERVALO_SEGURANCA, MANEJO, RECOMENDACAO) "
             "VALUES (1, 1, 1, 1, 'KG', 0.5, 'L', '2', 'EC', '250 G/L', 'PRE-PLANTIO', '30 DIAS', 'Aplicar cedo', 'Usar EPI')",
             // Product 1 is sold in boxes of 5; product 2 of the same material and unit is its unit product.
             "UPDATE NORVA_VEN.PRODUTO SET QUANTIDADE_CAIXA = 5, METODO_CONVERSAO = 'M', CODIGO_MATERIAL = 77, "
             "CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1",
             "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
             "QUANTIDADE_CAIXA) VALUES (9077, '77', 'FUNGICIDA 1 KG', 77, 'KG', 1)",
             "UPDATE NORVA_VEN.ITEM_PEDIDO SET ID_CULTURA = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 3000",
             "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
             "SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 5000, 1, 10, 3000)",
             "INSERT INTO NORVA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITA, ID_RECEITUARIO, ID_AGRONOMO_ART, "
             "ID_ITEM_SAIDA_PRODUTO) VALUES (41, 41, 1, 1, 1)"})
        demo_.Executa(QString::fromUtf8(sql));
    DialogScript dialogs;
    ModalScript modal;
    auto gravador = std::make_shared<TRDGravador>();
    TF_Nota_Faturada& n = NotaDemoGravada(&TF_Nota_Faturada::RDReceituario, gravador);
    n.DBGrid1->SelectedRows.CurrentRowSelected(true);
    // Starts at -1, so a window that never opened is not mistaken for one with an empty list.
    int listadas = -1;
    QString produto;
    double adquirir = 0;
    modal.On(QStringLiteral("TF_Receituarios"), [&](TForm& t) {
        auto& r = static_cast<TF_Receituarios&>(t);
        EXPECT_EQ(&r, n.F_Receituarios) << "the screen's one window";
        EXPECT_EQ(r.Owner(), &n);
        listadas = r.Q_ReceituarioB.RecordCount();
        produto = TextoCampo(r.Q_ReceituarioB, QStringLiteral("PRODUTO")).trimmed();
        adquirir = NumeroCampo(r.Q_ReceituarioB, QStringLiteral("TOTAL_ADQUIRIR"));
        // All the listed prescriptions are selected first; the print button works on the
        // selection.
        r.btSelecionaTodos->Click();
        r.b_imprimir->Click();
        return mrOk;
    });
    n.b_receituario->Click();
    EXPECT_EQ(listadas, 1);
    EXPECT_EQ(produto, QStringLiteral("77 - FUNGICIDA 1 KG")) << "the unit product of the same material and unit";
    EXPECT_DOUBLE_EQ(adquirir, 50.0) << "10 boxes of 5";
    // Key 0 now holds the number of the emission, 41, and no longer the invoice: the same key
    // serves different prints, and each one fills it with its own numbers.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{"41"});
    QStringList impresso;
    // Each recorded call carries one text. They are trimmed because the checks below compare whole
    // entries, and padding would make them fail.
    for (const TRDChamada& ch : gravador->Chamadas()) impresso << ch.texto.trimmed();
    EXPECT_TRUE(impresso.contains(QStringLiteral("41"))) << impresso.join('|').toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("JOSE AGRONOMO"))) << impresso.join('|').toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("Aplicar cedo"))) << impresso.join('|').toStdString();

    // A prescription goes with the order item of its crop: another crop lists nothing.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET ID_CULTURA = 2 WHERE SEQUENCIAL_ITEM_PEDIDO = 3000"));
    // The window gets a new answer that only counts the rows and cancels, so nothing is printed
    // again.
    modal.On(QStringLiteral("TF_Receituarios"), [&](TForm& t) {
        listadas = static_cast<TF_Receituarios&>(t).Q_ReceituarioB.RecordCount();
        return mrCancel;
    });
    n.b_receituario->Click();
    // The variable held 1 from the first opening, so this 0 was really read from the second one.
    EXPECT_EQ(listadas, 0);
    // The crop is put back, so that the next part fails to list for one reason only, the missing
    // emission.
    demo_.Executa(QStringLiteral("UPDATE NORVA_VEN.ITEM_PEDIDO SET ID_CULTURA = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 3000"));

    // Without an emission the user is asked for an agronomist with an open ART; the
    // look-up runs on the same tables (cancelled here: nothing is emitted).
    demo_.Executa(QStringLiteral("DELETE FROM NORVA_AGR.EMISSAO_RECEITUARIO"));
    int agronomos = -1;
    // The look-up's own query is run here with "%", which matches every name. It finds the one
    // agronomist whose ART is open, with ENCERRADO at 0.
    modal.On(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& t) {
        TQuery& q = *static_cast<TF_PesquisaGlobal&>(t).Query;
        q.ParamByName(QStringLiteral("wordsearch")).AsString(QStringLiteral("%"));
        q.Open();
        agronomos = q.RecordCount();
        return mrCancel;
    });
    modal.On(QStringLiteral("TF_Receituarios"), [&](TForm& t) {
        EXPECT_EQ(&t, n.F_Receituarios) << "the same window again";
        listadas = static_cast<TF_Receituarios&>(t).Q_ReceituarioB.RecordCount();
        return mrCancel;
    });
    n.b_receituario->Click();
    EXPECT_EQ(agronomos, 1);
    // The cancelled look-up emits nothing, yet the prescription window still opens, with an empty
    // list.
    EXPECT_EQ(listadas, 0);
}

// The boleto window's own printing on the demo load list: the first number's checks,
// the dot-matrix print through the routine of the bank, and the laser print of the
// selected invoices through the worker (one slip per title, a nosso número each).
TEST_F(EmbeddedImpressao, TheBoletoWindowPrintsItsInvoicesByDotMatrixAndByLaser)
{
    // Must come before the window is opened, because the window reads the titles and their bank
    // when it is shown.
    DemoPorBoleto();
    DialogScript dialogs;
    ModalScript modal;
    ASSERT_TRUE(AbreNotaDemo());
    auto rec = std::make_shared<TRDGravador>();
    bool mostrou = false;
    modal.On(QStringLiteral("TF_Nota_Faturada_Detalhe_Impressao"), [&](TForm& t) {
        mostrou = true;
        auto& j = static_cast<TF_Nota_Faturada_Detalhe_Impressao&>(t);
        // The window prints through its own RDprint and not through the one of the billing screen,
        // so the recorder is set here, after the window exists.
        j.RDprint.SetSaida(rec);
        j.RDprint.SetupHook = [](TRDprint&) { return true; };
        EXPECT_TRUE(j.b_imprimir->Enabled());
        // Without a row in PARAMETROS for the company the window starts in dot-matrix mode, with
        // the laser button hidden.
        EXPECT_FALSE(j.b_laser->Visible());
        EXPECT_EQ(j.CurrencyEdit1->Value(), 1.0);
        EXPECT_EQ(j.Label3->Caption(), QStringLiteral("BANCO DO BRASIL S.A."));
        // The refusals in order: no number, two numbers that differ, and two equal numbers of 12
        // digits. The 11 digits used afterwards are accepted.
        struct Caso {
            double primeiro, confirma;
            const char* recusa;
        } casos[] = {{0, 0, "Digite o número do primeiro boleto!"},
                     {12345678901, 12345678902, "Número do boleto não confere! Digite novamente!"},
                     {123456789012, 123456789012, "Número de Boleto inválido!"}};
        for (const Caso& c : casos) {
            j.boleto_1->Value(c.primeiro);
            j.boleto_2->Value(c.confirma);
            dialogs.Expect(QString::fromUtf8(c.recusa));
            EXPECT_THROW(j.b_imprimir->Click(), EAbort) << c.recusa;
        }
        // A refused number stays in the field for the user to correct.
        EXPECT_EQ(j.boleto_1->Value(), 123456789012.0);
        EXPECT_TRUE(rec->trabalhos.empty()) << "a refused number prints nothing";
        j.boleto_1->Value(12345678901);
        j.boleto_2->Value(12345678901);
        j.b_imprimir->Click();
        return mrCancel;
    });
    F_Nota_Faturada->b_imprime_boleto->Click();
    ASSERT_TRUE(mostrou);
    EXPECT_FALSE(rec->Chamadas().empty()) << "the Banco do Brasil form printed";
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0")), QStringList{"5000"});
    // The number typed in the window is stored as it is with the only title.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              QStringList{"12345678901"});

    // The company prints by laser: the window offers only that button.
    demo_.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL"));
    demo_.Executa(QStringLiteral("INSERT INTO NORVA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (1, 1)"));
    // Begins only here, so it counts the laser slips alone.
    ContaImpressos slips;
    // Reset because the first opening left it true, which would hide a window that does not open
    // the second time.
    mostrou = false;
    modal.On(QStringLiteral("TF_Nota_Faturada_Detalhe_Impressao"), [&](TForm& t) {
        mostrou = true;
        auto& j = static_cast<TF_Nota_Faturada_Detalhe_Impressao&>(t);
        EXPECT_FALSE(j.b_imprimir->Enabled());
        EXPECT_TRUE(j.b_laser->Visible());
        EXPECT_FALSE(j.boleto_1->Enabled());
        // The bank can still be changed in laser mode, though the first number cannot. Bank 0 is
        // refused with its code written in three digits, 000.
        j.CurrencyEdit1->Value(0);
        dialogs.Expect(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
        EXPECT_THROW(j.b_laser->Click(), EAbort);
        // Another bank's invoices are not this bank's boletos: nothing to print.
        j.CurrencyEdit1->Value(341);
        dialogs.Expect(QStringLiteral("Não há boletos a serem impressos para este banco!"));
        EXPECT_THROW(j.b_laser->Click(), EAbort);
        // The two refusals above left the window usable: the third click prints with the title's
        // own bank.
        j.CurrencyEdit1->Value(1);
        j.b_laser->Click();
        return mrCancel;
    });
    F_Nota_Faturada->b_imprime_boleto->Click();
    ASSERT_TRUE(mostrou);
    EXPECT_EQ(slips.impressos, 1) << "one slip per title";
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM NORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8000")),
              QStringList{"12345600001"}) << "the account's first nosso número, committed";
    // The print leaves no rows behind under key 9.
    EXPECT_EQ(Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9")), QStringList{"0"});
}

} // namespace teste_impressao_embedded
