// The documents of the selected CT-e over the scripted database: the kinds offered by
// the rows, the authorisation check, one office document per contract or declaration
// row filled with its own CT-e (key 17), printing on the current printer, and the
// freight letters and fuelling report handed to the opening screen.
#include "edoc/common/U_eDocImpressaoDocumentos.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Files.h"
#include "platform/os/Office.h"
#include "platform/os/Printers.h"
#include "platform/os/Shell.h"
#include "platform/ui/testing/GTest.h"
#include "support/ShellGravado.h"
#include "support/SalvaTela.h"
#include "support/ScriptedDatabase.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// The placeholders stand between doubled angle brackets, escaped as &lt;&lt; and &gt;&gt; because
// this is XML text. Their names, NUMERO and CARGA, are the columns the scripted RBspd_CTE dataset
// returns, so a renamed column must change in both places. The sentence around them is searched
// for in the filled documents and in the print jobs.
const char* kDeclaracaoFodtTeste =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
    "<office:body><office:text><text:p>Declaramos que o CT-e &lt;&lt;NUMERO&gt;&gt; leva &lt;&lt;CARGA&gt;&gt;.</text:p>"
    "</office:text></office:body></office:document>\n";

// The opening screen: it records what the form asked of it.
class AbridorDocumentosCTeTeste : public TComponent, public IDocumentosTransporteEdoc {
public:
    // It has no owner because it lives as a fixture member; the forms are created with it as their
    // owner.
    AbridorDocumentosCTeTeste() : TComponent(nullptr) {}
    // The flag is written as a digit, so a preview leaves "carta 0" and a print "carta 1".
    void imprimeCartaFrete(bool imprimir) override { Pedidos << QStringLiteral("carta %1").arg(imprimir); }
    void previewAbastecimentoViagem(bool imprimir) override { Pedidos << QStringLiteral("abastecimento %1").arg(imprimir); }
    QStringList Pedidos;
};

// One row of the scripted report query. The kind is CO (contract), DE (declaration), CA (freight
// letter) or AB (fuelling report). With forma 1 the CT-e needs situation A before its documents
// come out.
struct TLinhaDocumentoCTe {
    const char* tipo;
    double cte;
    const char* situacao;
    int forma;
    int numero;
};

// The form runs against three scripted datasets: the report rows, the list of a model's queries
// and the answer of the model's own statement. The report rows are built from linhas_ when the
// dataset is opened, so a test fills linhas_ before it calls Form().
class DocumentosCTeTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no form is made without a
        // folder for its files.
        ASSERT_TRUE(pasta_.isValid());
        // An existing program is enough, since openings go to the fake runner set next, which
        // records them in Abertos.
        SetOfficeProgram(QStringLiteral("/bin/true"));
        SetShellRunner(office_);
        // The lambda captures the fixture and not a copy of the rows, so each opening sees the
        // current linhas_ and one test can show several forms with different rows.
        db_->OnDataSet("ppQ_Reports").Do([this](const ExecutedStatement&) {
            ScriptRows r;
            for (const auto& l : linhas_) {
                // Only contracts and declarations carry a model; the other two kinds get id 0 and
                // Null model columns. The file name has the CT-e behind the extension: for CT-e 11
                // it is "declaracao.fodt-11", which the form turns into "declaracao-11.fodt".
                const bool modelo = QLatin1String(l.tipo) == QLatin1String("CO") || QLatin1String(l.tipo) == QLatin1String("DE");
                r.push_back({modelo ? 7 : 0, l.tipo, modelo ? Variant(QStringLiteral("declaracao.fodt-%1").arg(l.cte)) : Variant(Null),
                             modelo ? Variant(QByteArray(kDeclaracaoFodtTeste)) : Variant(Null), modelo ? Variant("D") : Variant(Null),
                             modelo ? Variant("Declaração") : Variant(Null), l.cte, l.situacao, l.forma, l.numero});
            }
            // The columns are matched to the values by position, so this list and the push_back
            // above must keep the same order.
            return ScriptAnswer::MakeRows({Col("ID_MODELO_DOCUMENTO", ftFloat), Col("TIPO", ftString, 2), Col("NOME_ARQUIVO", ftString, 120),
                                           Col("MODELO", ftBlob), Col("TIPO_DOCUMENTO", ftString, 1), Col("DESCRICAO", ftString, 60),
                                           Col("ID_CTE", ftFloat), Col("SITUACAO", ftString, 1), Col("FORMA_EMISSAO", ftInteger),
                                           Col("NUMERO_DOCUMENTO", ftFloat)},
                                          r);
        });
        // The model has a single query, CTE, without a master. Its statement picks the CT-e
        // through key 17 and names V_CTE_DECLARACAO, the text by which a later test checks whether
        // it ran.
        db_->OnDataSet("Q_ConsultasDocumentoCTe").Returns(
            {Col("ID_MODELO_DOCUMENTO_QUERY", ftFloat), Col("NOME", ftString, 30), Col("COMANDO_SQL", ftMemo), Col("ID_QUERY_MASTER", ftFloat),
             Col("NOME_MASTER", ftString, 30)},
            {{1, "CTE", "SELECT NUMERO, CARGA FROM NORVA_FIS.V_CTE_DECLARACAO WHERE ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 17)",
              Null, Null}});
        // The model's statement answers the CT-e standing under key 17 when it runs.
        db_->OnDataSet("RBspd_CTE").Do([this](const ExecutedStatement&) {
            // Adding 1000 tells the model's answer apart from the id itself: with CT-e 11 under
            // the key the row is 1011, "carga do 11". An id left over from the document before
            // would add a second row.
            ScriptRows r;
            for (const Variant& c : db_->ClausulaIn(17)) r.push_back({c.ToInt() + 1000, QStringLiteral("carga do %1").arg(c.ToInt())});
            return ScriptAnswer::MakeRows({Col("NUMERO", ftFloat), Col("CARGA", ftString, 60)}, r);
        });
    }
    // The runner and the office program are set outside the fixture, so without this they would
    // still be in force for the next test.
    void TearDown() override
    {
        SetShellRunner(nullptr);
        SetOfficeProgram(QString());
    }

    // Gives a shown form that the caller owns. The temporary folder is set and created before
    // Show, and its closing slash matters because the expected document paths are this text plus
    // the file name. With `foto` given, a picture of the form is saved too.
    std::unique_ptr<TF_eDocImpressaoDocumentos> Form(const QString& foto = QString())
    {
        auto f = std::make_unique<TF_eDocImpressaoDocumentos>(&abridor_);
        f->DiretorioTemp = pasta_.path() + QStringLiteral("/tmp/");
        QDir().mkpath(f->DiretorioTemp);
        f->Show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns the form.
        if (!foto.isEmpty()) EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), foto));
        return f;
    }
    // Writes each check box as name, on or off, and "+" when ticked, for example
    // "chkCartaFrete:on+". The order is fixed here and does not follow the rows.
    static QStringList Tipos(TF_eDocImpressaoDocumentos& f)
    {
        QStringList r;
        for (TCheckBox* c : {f.chkContrato, f.chkDeclaracao, f.chkCartaFrete, f.chkAbastecimento})
            r << QStringLiteral("%1:%2%3").arg(c->Name()).arg(c->Enabled() ? QStringLiteral("on") : QStringLiteral("off"))
                     .arg(c->Checked() ? QStringLiteral("+") : QString());
        return r;
    }

    // Declared first and so destroyed last, after the other members.
    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    QTemporaryDir pasta_;
    AbridorDocumentosCTeTeste abridor_;
    std::shared_ptr<OfficeFalso> office_ = std::make_shared<OfficeFalso>();
    std::vector<TLinhaDocumentoCTe> linhas_;
};

TEST_F(DocumentosCTeTeste, OnlyTheKindsWithRowsAreOfferedAndChecked)
{
    linhas_ = {{"AB", 11, "A", 1, 501}, {"CA", 11, "A", 1, 501}, {"CO", 11, "A", 1, 501}, {"DE", 11, "A", 1, 501}};
    auto todos = Form(QStringLiteral("edoc_documentos_cte.png"));
    EXPECT_EQ(Tipos(*todos).join(QLatin1Char(' ')),
              QStringLiteral("chkContrato:on+ chkDeclaracao:on+ chkCartaFrete:on+ chkAbastecimento:on+"));
    EXPECT_EQ(todos->chkContrato->Caption(), QStringLiteral("Contrato Prestação Serviço"));
    EXPECT_EQ(todos->Caption(), QStringLiteral("Impressão de Documentos"));
    // The first form goes before the rows change, so the second one is checked against the new
    // rows alone.
    todos.reset();
    // No subcontracted trip and no declaration for the taker: only the freight letter.
    linhas_ = {{"CA", 11, "A", 1, 501}};
    auto carta = Form();
    EXPECT_EQ(Tipos(*carta).join(QLatin1Char(' ')), QStringLiteral("chkContrato:off chkDeclaracao:off chkCartaFrete:on+ chkAbastecimento:off"));
}

TEST_F(DocumentosCTeTeste, NothingCheckedIsRefused)
{
    linhas_ = {{"CA", 11, "A", 1, 501}};
    auto f = Form();
    // The freight letter is the only kind with a row, so unticking it leaves nothing chosen.
    f->chkCartaFrete->Checked(false);
    dialogs_.Expect(QStringLiteral("É Necessário Informar um Tipo de Documento!"));
    EXPECT_THROW(f->B_VisualizaClick(f->B_Visualiza), EAbort);
    EXPECT_TRUE(abridor_.Pedidos.isEmpty());
}

// Normal emission needs the authorisation; a contingency CT-e prints before it.
TEST_F(DocumentosCTeTeste, ANormalEmissionCTeMustBeAuthorised)
{
    const struct {
        const char* situacao;
        int forma;
        bool passa;
    } casos[] = {{"P", 5, true}, {"A", 1, true}, {"P", 1, false}, {"D", 1, false}};
    for (const auto& c : casos) {
        abridor_.Pedidos.clear();
        // The first CT-e is always authorised and the second one varies, so a check that looked at
        // the first row only would fail the refused cases. The message must name 502.
        linhas_ = {{"CA", 11, "A", 1, 501}, {"CA", 12, c.situacao, c.forma, 502}};
        auto f = Form();
        if (c.passa) {
            dialogs_.Expect(QStringLiteral("Processo Concluído!"));
            f->B_VisualizaClick(f->B_Visualiza);
            // Two freight letter rows still make one request: the opener is asked once for the
            // kind and not once per CT-e.
            EXPECT_EQ(abridor_.Pedidos, QStringList{QStringLiteral("carta 0")}) << c.situacao << c.forma;
        } else {
            dialogs_.Expect(QStringLiteral("O CT-e 502 Não esta com situação Autorizada! Por favor Verifique."));
            EXPECT_THROW(f->B_VisualizaClick(f->B_Visualiza), EAbort);
            EXPECT_TRUE(abridor_.Pedidos.isEmpty()) << c.situacao << c.forma;
        }
    }
}

// Two CT-e, one declaration each: two documents in CT-e order, each filled with its own
// CT-e (key 17 changes between them), named by the model and the key.
TEST_F(DocumentosCTeTeste, EachDeclarationIsFilledWithItsOwnCTe)
{
    linhas_ = {{"DE", 11, "A", 1, 501}, {"DE", 12, "P", 4, 502}, {"AB", 12, "P", 4, 502}};
    auto f = Form();
    // The fuelling row would otherwise reach the opener, and the empty Pedidos at the end would
    // not hold.
    f->chkAbastecimento->Checked(false);
    dialogs_.Expect(QStringLiteral("Processo Concluído!"));
    f->B_VisualizaClick(f->B_Visualiza);
    const QString tmp = pasta_.path() + QStringLiteral("/tmp/");
    ASSERT_EQ(f->Documentos(), (QStringList{tmp + QStringLiteral("declaracao-11.fodt"), tmp + QStringLiteral("declaracao-12.fodt")}));
    const QString primeiro = QString::fromUtf8(ReadFileBytes(f->Documentos()[0]));
    const QString segundo = QString::fromUtf8(ReadFileBytes(f->Documentos()[1]));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("o CT-e 1011 leva carga do 11."))) << primeiro.toStdString();
    EXPECT_TRUE(segundo.contains(QStringLiteral("o CT-e 1012 leva carga do 12."))) << segundo.toStdString();
    EXPECT_EQ(f->cont, 2);
    // The size is asserted because the next line reads the second entry.
    ASSERT_EQ(office_->Abertos.size(), 2u);
    EXPECT_EQ(office_->Abertos[1].Arguments.last(), tmp + QStringLiteral("declaracao-12.fodt"));
    // The last document's CT-e stays under key 17; the model's datasets are gone.
    EXPECT_EQ(db_->ClausulaIn(17), (std::vector<Variant>{Variant(12.0)}));
    EXPECT_EQ(f->ConsultaModelo(QStringLiteral("CTE")), nullptr);
    EXPECT_TRUE(abridor_.Pedidos.isEmpty());
}

// Printing sends each document, one copy, to the current printer; the freight letter and
// the fuelling report are printed by the opener. A failed document is named instead of
// the success.
TEST_F(DocumentosCTeTeste, PrintingUsesTheCurrentPrinterAndNamesFailures)
{
    ScopedPrinterService impressoras;
    impressoras->Installed = {"HP", "Epson"};
    // The default is the second installed printer, so taking the first of the list would be
    // noticed.
    impressoras->Default = "Epson";
    linhas_ = {{"AB", 11, "A", 1, 501}, {"CA", 11, "A", 1, 501}, {"CO", 11, "A", 1, 501}};
    auto f = Form();
    dialogs_.Expect(QStringLiteral("Processo Concluído!"));
    // The same handler serves both buttons; the sender passed in decides between printing and
    // previewing.
    f->B_VisualizaClick(f->B_Imprime);
    EXPECT_TRUE(office_->Abertos.empty()) << "printing opens no window";
    // One job for three rows: only the contract is an office document, the other two go to the
    // opener.
    ASSERT_EQ(impressoras->Jobs.size(), 1u);
    EXPECT_TRUE(impressoras->Jobs[0].Bytes.contains("o CT-e 1011 leva carga do 11."));
    EXPECT_EQ(impressoras->Jobs[0].Job.Copies, 1);
    EXPECT_EQ(impressoras->Jobs[0].Job.Printer, QStringLiteral("Epson"));
    EXPECT_EQ(abridor_.Pedidos, (QStringList{QStringLiteral("carta 1"), QStringLiteral("abastecimento 1")}));

    impressoras->Jobs.clear();
    // The same form is used again, now with a printer that refuses the job, so the failure message
    // takes the place of the success one.
    impressoras->RefuseWith = QStringLiteral("fila parada");
    abridor_.Pedidos.clear();
    dialogs_.ExpectContaining(QStringLiteral("Não foi possível imprimir o(s) documento(s):\rdeclaracao-11.fodt: "));
    f->B_VisualizaClick(f->B_Imprime);
    EXPECT_EQ(abridor_.Pedidos.size(), 2) << "the opener's documents still print";
}

// Only the freight letter: no office program, no model statement; without the office
// suite a model row is skipped with its message.
TEST_F(DocumentosCTeTeste, FreightLetterAloneStartsNoOfficeDocument)
{
    linhas_ = {{"CA", 11, "A", 1, 501}, {"DE", 11, "A", 1, 501}};
    auto f = Form();
    f->chkDeclaracao->Checked(false);
    dialogs_.Expect(QStringLiteral("Processo Concluído!"));
    f->B_VisualizaClick(f->B_Imprime);
    EXPECT_EQ(abridor_.Pedidos, QStringList{QStringLiteral("carta 1")});
    // Find looks for a statement that ran with this text; none did, as the declaration was
    // unticked.
    EXPECT_EQ(db_->Find("V_CTE_DECLARACAO"), nullptr);
    EXPECT_TRUE(f->Documentos().isEmpty());

    f.reset();
    SetOfficeProgram(QStringLiteral("/nao/existe/soffice"));
    auto semOffice = Form();
    // The rows are those set above, so only the declaration is left to produce. Its row is skipped
    // with the message, and the run still ends with the success dialog.
    semOffice->chkCartaFrete->Checked(false);
    dialogs_.ExpectContaining(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!"));
    dialogs_.Expect(QStringLiteral("Processo Concluído!"));
    semOffice->B_VisualizaClick(semOffice->B_Visualiza);
    EXPECT_TRUE(office_->Abertos.empty());
}

} // namespace
