// Document models over the scripted database: the parameter controls by type, the
// model's datasets with their typed parameters and entered values, the lists published
// under their order, the refusal of stored statements that are not one query, and the
// "<<COLUMN>>" merge of office templates (one document per record) through a stand-in
// of the office suite and of the printer service.
#include "edoc/common/U_ImprimeDocumento.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Clock.h"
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
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A flat OpenDocument text. The placeholders are written as &lt;&lt; and &gt;&gt; because the
// model is XML, so a merge has to find them in their escaped form. CLIENTE stands three times, to
// show that each occurrence is filled and not just the first; VALOR stands once; SEM_COLUNA
// matches no column of the CLIENTES query and so must come out unchanged.
const char* kModeloFodtTeste =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
    "<office:body><office:text><text:p>&lt;&lt;CLIENTE&gt;&gt; declara; &lt;&lt;CLIENTE&gt;&gt; assina; "
    "&lt;&lt;CLIENTE&gt;&gt; recebe &lt;&lt;VALOR&gt;&gt; e &lt;&lt;SEM_COLUNA&gt;&gt;.</text:p>"
    "</office:text></office:body></office:document>\n";

// One row of the model's parameters as the scripted qryParametros returns it. The rows are
// brace-initialised by position, so the order of the members matters. padrao is a Variant so that
// a parameter may have a Null default, and pesquisa set to 1 gives the parameter a look-up button.
struct ParametroTeste {
    const char* nome;
    const char* label;
    const char* tipo;
    int tamanho;
    int ordem;
    Variant padrao;
    int pesquisa;
};

// Plays the database for one document model, number 7, with a single query named CLIENTES. The
// answers are tied to dataset names and built when a statement runs, from parametros_, comando_
// and clientes_. A test therefore shapes its model by changing those members before the form reads
// them; a change made later has no effect on controls or datasets already created.
class ImprimeDocumentoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        // Only key 7 yields a row. Another key gets an empty answer, which the form reports as a
        // document not found before it aborts.
        db_->OnDataSet("Q_ModeloVisivel").Do([](const ExecutedStatement& s) {
            ScriptRows r;
            if (s.Param(QStringLiteral("ID_MODELO_DOCUMENTO")).ToString() == QLatin1String("7")) r.push_back({"Termo de compromisso"});
            return ScriptAnswer::MakeRows({Col("DESCRICAO", ftString, 60)}, r);
        });
        // The values of each row are matched to the columns by position, so both lists must change
        // together. Only the parameters shown to the user come from here; INTERNO is left out,
        // which is why it never gets a control.
        db_->OnDataSet("qryParametros").Do([this](const ExecutedStatement&) {
            ScriptRows r;
            for (const auto& p : parametros_)
                r.push_back({p.nome, p.label, p.tipo, p.tamanho, p.ordem, p.padrao, p.pesquisa, 0, Null, "D"});
            return ScriptAnswer::MakeRows({Col("NOME", ftString, 30), Col("LABEL", ftString, 30), Col("TIPO", ftString, 30),
                                           Col("TAMANHO", ftInteger), Col("ORDEM", ftInteger), Col("VALOR_DEFAULT", ftString, 60),
                                           Col("PESQUISA_DESCRICAO", ftInteger), Col("PARAMETRO_INTERNO", ftInteger),
                                           Col("ID_MODELO_DOCUMENTO_QUERY", ftFloat), Col("TIPO_MODELO", ftString, 1)},
                                          r);
        });
        db_->OnDataSet("Q_TodosParametrosModelo").Do([this](const ExecutedStatement&) {
            ScriptRows r;
            for (const auto& p : parametros_) r.push_back({p.nome, p.tipo, p.padrao, 0});
            // The internal parameter appears only in this wider list, with PARAMETRO_INTERNO 1.
            // Its default of 99 is there to prove that it is not used: the dataset parameter is
            // typed as a number but stays without a value.
            r.push_back({"INTERNO", "Numérico", "99", 1});
            return ScriptAnswer::MakeRows({Col("NOME", ftString, 30), Col("TIPO", ftString, 30), Col("VALOR_DEFAULT", ftString, 60),
                                           Col("PARAMETRO_INTERNO", ftInteger)},
                                          r);
        });
        // Creating and destroying the datasets each read the list of queries through a dataset of
        // their own. Both must give the same names, or the destruction would not find what the
        // creation made.
        for (const char* nome : {"Q_ConsultasModelo", "Q_DestroiConsultasModelo"})
            db_->OnDataSet(QString::fromLatin1(nome)).Do([this](const ExecutedStatement&) {
                // The name CLIENTES is the root of the component names: the query runs as
                // RBqry_CLIENTES and its data source is RBds_CLIENTES. The two master columns are
                // Null, so the query depends on no other.
                return ScriptAnswer::MakeRows({Col("ID_MODELO_DOCUMENTO_QUERY", ftFloat), Col("NOME", ftString, 30),
                                               Col("COMANDO_SQL", ftMemo), Col("ID_QUERY_MASTER", ftFloat), Col("NOME_MASTER", ftString, 30)},
                                              {{1, "CLIENTES", comando_, Null, Null}});
            });
        // The stored file name climbs two folders with backslashes. The merge tests expect plain
        // termo.fodt in the form's folder, so the path part has to be dropped even though a
        // backslash is no separator on this platform.
        db_->OnDataSet("Q_Reports").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("ID_MODELO_DOCUMENTO", ftFloat), Col("DESCRICAO", ftString, 60), Col("TIPO", ftString, 1),
                                           Col("MODELO", ftBlob), Col("NOME_ARQUIVO", ftString, 100)},
                                          {{7, "Termo de compromisso", "D", Variant(QByteArray(kModeloFodtTeste)), "..\\..\\termo.fodt"}});
        });
        // The same rows come back whatever the parameters hold, so a test of the parameters must
        // look at the executed statement and not at the records.
        db_->OnDataSet("RBqry_CLIENTES").Do([this](const ExecutedStatement&) {
            return ScriptAnswer::MakeRows({Col("CLIENTE", ftString, 60), Col("VALOR", ftString, 20)}, clientes_);
        });
    }

    // Gives the form a folder inside the test's own temporary one, so that what it writes
    // disappears with the fixture. The path ends in a slash because the tests append file names
    // straight to it. A test may call this more than once, as mkpath accepts a folder that already
    // exists.
    std::unique_ptr<TF_ImprimeDocumento> Form()
    {
        auto f = std::make_unique<TF_ImprimeDocumento>(nullptr);
        f->DiretorioTemp = pasta_.path() + QStringLiteral("/tmp/");
        QDir().mkpath(f->DiretorioTemp);
        return f;
    }

    ScopedScriptedDatabase db_;
    DialogScript dialogs_;
    ModalScript modais_;
    QTemporaryDir pasta_;
    // One parameter for each kind of control: text, number, date, list, and the type "Paleta",
    // which the form does not know. The positions count: the look-up test changes ROMANEIOS
    // through index 3, and the list values are published under its order, 4.
    std::vector<ParametroTeste> parametros_{
        {"NOME_CLIENTE", "Cliente", "Caracter", 120, 1, "Açougue", 0},
        {"VALOR_MINIMO", "Valor", "Numérico", 80, 2, "10", 0},
        {"EMISSAO", "Emissão", "DATA", 90, 3, Null, 0},
        {"ROMANEIOS", "Romaneios", "Lista de Valores", 150, 4, Null, 0},
        {"COR", "Cor", "Paleta", 60, 5, Null, 0},
    };
    // Names three of the visible parameters and the internal one. ROMANEIOS is absent, since a
    // list reaches statements through its published order and not as a parameter of this query.
    QString comando_ = QStringLiteral("SELECT CLIENTE, VALOR FROM NORVA.X WHERE NOME = :NOME_CLIENTE AND VALOR > :VALOR_MINIMO "
                                      "AND DATA = :EMISSAO AND ID = :INTERNO");
    ScriptRows clientes_{{"Açougue Central", "1.500,00"}, {"Casa de Carnes", "980,00"}};
};

TEST_F(ImprimeDocumentoTeste, ParameterControlsFollowTheirTypes)
{
    // Leaving the key edit is what loads the model: the handler looks up the description and then
    // builds one row of controls for each parameter.
    auto f = Form();
    f->edtDocumento->Text(QStringLiteral("7"));
    f->edtDocumentoExit(f->edtDocumento);
    EXPECT_EQ(f->lblDocumento->Caption(), QStringLiteral("Termo de compromisso"));
    auto* g = f->gbParametros;
    auto* nome = g->Find<TEdit>(QStringLiteral("NOME_CLIENTE"));
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->Text(), QStringLiteral("Açougue"));
    // The width comes from the row's own size, 120, and the tag equals its order, 1.
    EXPECT_EQ(nome->Left(), 104);
    EXPECT_EQ(nome->Width(), 120);
    EXPECT_EQ(nome->Tag(), 1);
    ASSERT_NE(g->Find<TEdit>(QStringLiteral("VALOR_MINIMO")), nullptr);
    // "DATA" in capitals still gets a date control; a list gets a memo 50 pixels high.
    EXPECT_NE(g->Find<TDateEdit>(QStringLiteral("EMISSAO")), nullptr);
    auto* lista = g->Find<TMemo>(QStringLiteral("ROMANEIOS"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Height(), 50);
    EXPECT_EQ(lista->Hint(), QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
    // An unknown type gets its label and no control.
    EXPECT_NE(g->Find<TLabel>(QStringLiteral("lblCOR")), nullptr);
    EXPECT_EQ(g->FindComponent(QStringLiteral("COR")), nullptr);
    // 25 + 125 + 28 = 178: the 25 of an empty box, 25 for each of the five parameters, and 28
    // more. COR counts as a row although it has only a label.
    EXPECT_EQ(g->Height(), 25 + 5 * 25 + 28);
    EXPECT_EQ(g->Find<TLabel>(QStringLiteral("lblROMANEIOS"))->Top(), 3 * 25 + 28);
    f->Show();
    EXPECT_TRUE(SalvaTela(f->Widget()->grab().toImage(), QStringLiteral("edoc_imprime_documento_parametros.png")));
    // A key of no visible model: the message, and the old controls are gone.
    f->edtDocumento->Text(QStringLiteral("8"));
    // Dialogs are queued before the call that raises them, as the answer must be waiting when the
    // message opens.
    dialogs_.Expect(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."));
    EXPECT_THROW(f->edtDocumentoExit(f->edtDocumento), EAbort);
    EXPECT_EQ(g->ComponentCount(), 0);
    // The box goes back to its empty height, so a failed look-up leaves neither controls nor space
    // from the previous model.
    EXPECT_EQ(g->Height(), 25);
}

TEST_F(ImprimeDocumentoTeste, DatasetsTakeTypedDefaultsAndTheEnteredValues)
{
    auto f = Form();
    f->edtDocumento->Text(QStringLiteral("7"));
    f->edtDocumentoExit(f->edtDocumento);
    // The defaults are put in as the datasets are created, so the values can be checked before
    // atribuirParametrosConsultas runs. That second call then replaces them with what the controls
    // hold.
    f->criarConsultasModelo(QStringLiteral("D"), 7);
    TQuery* q = f->ConsultaModelo(QStringLiteral("CLIENTES"));
    ASSERT_NE(q, nullptr);
    EXPECT_NE(f->FindComponent(QStringLiteral("RBds_CLIENTES")), nullptr);
    EXPECT_EQ(q->ParamByName(QStringLiteral("NOME_CLIENTE")).DataType(), ftString);
    EXPECT_EQ(q->ParamByName(QStringLiteral("VALOR_MINIMO")).DataType(), ftFloat);
    EXPECT_EQ(q->ParamByName(QStringLiteral("NOME_CLIENTE")).Value().ToString(), QStringLiteral("Açougue"));
    // The internal parameter is typed but gets no value.
    EXPECT_EQ(q->ParamByName(QStringLiteral("INTERNO")).DataType(), ftFloat);
    EXPECT_TRUE(q->ParamByName(QStringLiteral("INTERNO")).Value().IsNullOrEmpty());

    f->gbParametros->Find<TEdit>(QStringLiteral("NOME_CLIENTE"))->Text(QStringLiteral("Casa"));
    f->gbParametros->Find<TMemo>(QStringLiteral("ROMANEIOS"))->Lines().Text(QStringLiteral("101\n102\n103"));
    f->atribuirParametrosConsultas(QStringLiteral("D"), 7);
    EXPECT_EQ(q->ParamByName(QStringLiteral("NOME_CLIENTE")).Value().ToString(), QStringLiteral("Casa"));
    // "DATA" in capitals is not "Data": the dataset parameter keeps its type and gets the text.
    EXPECT_EQ(q->ParamByName(QStringLiteral("EMISSAO")).Value().ToString().size(), 10);
    // Each line of the memo becomes one value of the list published under order 4, the order of
    // ROMANEIOS, and the sequence of the lines is kept.
    std::vector<QString> lista;
    for (const Variant& v : db_->ClausulaIn(4)) lista.push_back(v.ToString());
    EXPECT_EQ(lista, (std::vector<QString>{"101", "102", "103"}));
    // Destroying takes away both the query and its data source, so the same names are free for the
    // next model.
    f->destruirConsultasModelo(7);
    EXPECT_EQ(f->ConsultaModelo(QStringLiteral("CLIENTES")), nullptr);
    EXPECT_EQ(f->FindComponent(QStringLiteral("RBds_CLIENTES")), nullptr);
}

TEST_F(ImprimeDocumentoTeste, StoredStatementsRunOnlyAsOneQuery)
{
    // Three ways of not being one query: a statement that changes data, a query followed by a
    // second statement, and a block. The refusal must come before the dataset is registered, hence
    // the check that ConsultaModelo finds nothing afterwards.
    const char* recusados[] = {"DELETE FROM NORVA.X", "SELECT 1 FROM DUAL; DELETE FROM NORVA.X", "BEGIN NULL; END;"};
    for (const char* sql : recusados) {
        comando_ = QString::fromLatin1(sql);
        auto f = Form();
        f->edtDocumento->Text(QStringLiteral("7"));
        f->edtDocumentoExit(f->edtDocumento);
        EXPECT_THROW(f->criarConsultasModelo(QStringLiteral("D"), 7), Exception) << sql;
        EXPECT_EQ(f->ConsultaModelo(QStringLiteral("CLIENTES")), nullptr) << sql;
    }
    // A leading comment, a lower-case keyword and one closing semicolon are all accepted: the
    // first word is looked for after the comment, and a semicolon with nothing behind it starts no
    // second statement.
    comando_ = QStringLiteral("/* contrato */ select CLIENTE from NORVA.X;");
    auto f = Form();
    f->criarConsultasModelo(QStringLiteral("D"), 7);
    EXPECT_NE(f->ConsultaModelo(QStringLiteral("CLIENTES")), nullptr);
}

// A semicolon inside a quoted text or a comment does not make a second statement.
TEST_F(ImprimeDocumentoTeste, ASemicolonInATextOrACommentIsStillOneQuery)
{
    // The second text is the delicate one: in 'd''a;b' the doubled quote is a quote inside the
    // text, so the text goes on and the semicolon is still within it. The third hides one
    // semicolon in a block comment and one in a line comment.
    for (const char* sql : {"SELECT CLIENTE FROM NORVA.X WHERE NOME <> 'a;b'", "SELECT CLIENTE FROM NORVA.X WHERE NOME <> 'd''a;b';",
                            "SELECT CLIENTE /* a; b */ FROM NORVA.X -- fim; comentario\n"}) {
        comando_ = QString::fromLatin1(sql);
        auto f = Form();
        f->criarConsultasModelo(QStringLiteral("D"), 7);
        EXPECT_NE(f->ConsultaModelo(QStringLiteral("CLIENTES")), nullptr) << sql;
    }
    // The counterpart: the first semicolon is inside the quotes and is skipped, the second comes
    // after the closing quote and does separate two statements.
    comando_ = QStringLiteral("SELECT CLIENTE FROM NORVA.X WHERE NOME <> 'a;b'; DELETE FROM NORVA.X");
    auto f = Form();
    EXPECT_THROW(f->criarConsultasModelo(QStringLiteral("D"), 7), Exception);
}

class MesclaDocumentoTeste : public ImprimeDocumentoTeste {
protected:
    void SetUp() override
    {
        ImprimeDocumentoTeste::SetUp();
        // A shorter statement than the base one, without VALOR_MINIMO and INTERNO. The base SetUp
        // reads comando_ only when a statement runs, so replacing it here is early enough.
        comando_ = QStringLiteral("SELECT CLIENTE, VALOR FROM NORVA.X WHERE NOME = :NOME_CLIENTE AND DATA = :EMISSAO");
        // The program must be a file that exists, since a missing one ends in a message instead of
        // a document. It is never really started, because the shell runner takes the call.
        SetOfficeProgram(QStringLiteral("/bin/true"));
        SetShellRunner(office_);
    }
    // The runner and the program are settings of the whole process, not of the fixture. Left in
    // place, they would reach the tests that run afterwards.
    void TearDown() override
    {
        SetShellRunner(nullptr);
        SetOfficeProgram(QString());
    }
    std::shared_ptr<OfficeFalso> office_ = std::make_shared<OfficeFalso>();
};

TEST_F(MesclaDocumentoTeste, EveryRecordMakesOneDocumentWithEveryPlaceholderFilled)
{
    auto f = Form();
    dialogs_.Expect(QStringLiteral("Processo Concluído!"));
    // The values are given by parameter name in place of typing them into the controls.
    f->VisualizaDocumentoSemTela({{"NOME_CLIENTE", Variant("Casa")}, {"NAO_EXISTE", Variant("x")}}, f->B_Visualiza, 7);
    // Two records in clientes_ make two documents. The model is saved as termo.fodt and each copy
    // takes the record's index before the extension: termo0.fodt, termo1.fodt.
    ASSERT_EQ(office_->Abertos.size(), 2u);
    const QString tmp = pasta_.path() + QStringLiteral("/tmp/");
    // The stored file name keeps only its name: nothing is written outside the folder.
    EXPECT_TRUE(QFileInfo::exists(tmp + QStringLiteral("termo.fodt")));
    const QString primeiro = QString::fromUtf8(ReadFileBytes(tmp + QStringLiteral("termo0.fodt")));
    const QString segundo = QString::fromUtf8(ReadFileBytes(tmp + QStringLiteral("termo1.fodt")));
    EXPECT_EQ(primeiro.count(QStringLiteral("Açougue Central")), 3);
    EXPECT_TRUE(primeiro.contains(QStringLiteral("recebe 1.500,00 e &lt;&lt;SEM_COLUNA&gt;&gt;.")));
    EXPECT_EQ(segundo.count(QStringLiteral("Casa de Carnes")), 3);
    EXPECT_FALSE(segundo.contains(QStringLiteral("&lt;&lt;CLIENTE&gt;&gt;")));
    EXPECT_EQ(office_->Abertos[0].Arguments.last(), tmp + QStringLiteral("termo0.fodt"));
    // The parameter given reached the statement; the unknown one was ignored.
    EXPECT_EQ(db_->Find("FROM NORVA.X")->Param(QStringLiteral("NOME_CLIENTE")).ToString(), QStringLiteral("Casa"));
}

// A filled copy holds the customer's data: without a folder given, the model and its
// copies go to the user's own temporary folder (0700), each file readable by the user
// only (0600), even under a permissive umask.
TEST_F(MesclaDocumentoTeste, TheModelAndItsCopiesAreTheUsersOnly)
{
    // The old value is kept to be restored. A null array means that the variable was not set,
    // which differs from set but empty, so the restore chooses between unsetting and setting it.
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    const QString temporaria = pasta_.path() + QStringLiteral("/temporaria");
    ASSERT_TRUE(QDir().mkpath(temporaria));
    qputenv("TMPDIR", temporaria.toLocal8Bit());
    // With a mask of zero the system removes no permission bits, so the modes checked below are
    // those the code asked for and not a gift of the environment.
    const mode_t umaskAnterior = ::umask(0);
    {
        // Built directly and not through Form(), which would fill in DiretorioTemp and bypass the
        // private folder. The block destroys the form before the mask and TMPDIR are put back.
        auto f = std::make_unique<TF_ImprimeDocumento>(nullptr);
        EXPECT_TRUE(f->DiretorioTemp.isEmpty());
        dialogs_.Expect(QStringLiteral("Processo Concluído!"));
        f->VisualizaDocumentoSemTela({}, f->B_Visualiza, 7);
    }
    ::umask(umaskAnterior);
    if (tmpAnterior.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpAnterior);
    const QString privada = temporaria + QStringLiteral("/norva-documentos-") + QString::number(::getuid());
    // The mask 0x7077 keeps the owner, group and other bits and drops Qt's "user" bits (0x0700),
    // which describe the current user's access and would disturb the comparison. Expected here is
    // 0x7000, and 0x6000 for the files.
    EXPECT_EQ(QFileInfo(privada).permissions() & 0x7077u, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(office_->Abertos.size(), 2u);
    const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const char* nome : {"termo.fodt", "termo0.fodt", "termo1.fodt"}) {
        SCOPED_TRACE(nome);
        const QFileInfo arquivo(privada + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(arquivo.exists());
        EXPECT_EQ(arquivo.permissions() & 0x7077u, soDono);
    }
    EXPECT_EQ(office_->Abertos[0].Arguments.last(), privada + QStringLiteral("/termo0.fodt"));
}

TEST_F(MesclaDocumentoTeste, PrintingSendsEachDocumentAndReportsFailures)
{
    ScopedPrinterService impressoras;
    impressoras->Installed = {"HP"};
    impressoras->Default = "HP";
    auto f = Form();
    // The print dialog is asked once and accepted, and that one answer serves both documents.
    dialogs_.ExpectPrint(true);
    dialogs_.Expect(QStringLiteral("Processo Concluído!"));
    f->ImprimeDocumentoSemTela({}, f->B_Imprime, 7);
    EXPECT_TRUE(office_->Abertos.empty());  // printing loads them hidden
    ASSERT_EQ(impressoras->Jobs.size(), 2u);
    EXPECT_TRUE(impressoras->Jobs[0].Bytes.contains("Açougue Central"));
    EXPECT_EQ(impressoras->Jobs[0].Job.Copies, 1);

    impressoras->Jobs.clear();
    // Now the service refuses the jobs. The message must name the document that failed, and the
    // "Processo Concluído!" of a good run is not expected.
    impressoras->RefuseWith = QStringLiteral("fila parada");
    dialogs_.ExpectPrint(true);
    dialogs_.ExpectContaining(QStringLiteral("Não foi possível imprimir o(s) documento(s):\rtermo0.fodt: "));
    f->ImprimeDocumentoSemTela({}, f->B_Imprime, 7);
}

TEST_F(MesclaDocumentoTeste, NoRecordNoDialogAndNoProgramNoDocument)
{
    clientes_.clear();
    auto f = Form();
    f->ImprimeDocumentoSemTela({}, f->B_Imprime, 7);  // no print dialog is expected
    // clientes_ is still empty here, so the message shows that the program is looked for whether
    // or not there are records to merge.
    SetOfficeProgram(QStringLiteral("/nao/existe/soffice"));
    dialogs_.ExpectContaining(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!"));
    f->VisualizaDocumentoSemTela({}, f->B_Visualiza, 7);
    EXPECT_TRUE(office_->Abertos.empty());
}

TEST_F(ImprimeDocumentoTeste, WithoutAModelNothingPrints)
{
    auto f = Form();
    dialogs_.Expect(QStringLiteral("Informe um modelo antes !!!"));
    f->B_VisualizaClick(f->B_Visualiza);
    dialogs_.Expect(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."));
    // Key 99 belongs to no visible model. The call must abort before the model itself is read, so
    // no statement with the text searched for next may have run.
    EXPECT_THROW(f->ImprimeDocumentoSemTela({}, f->B_Imprime, 99), EAbort);
    EXPECT_EQ(db_->Find("NORVA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO"), nullptr);
}

// The model look-up opens on the models' list, captioned "Código" and "Descrição", with
// "Finalizado" as its operator and the first column; the chosen key goes into the key edit.
TEST_F(ImprimeDocumentoTeste, TheModelLookupOpensWithFinalizado)
{
    auto f = Form();
    db_->OnContaining("SELECT M.ID_MODELO_DOCUMENTO \"C")
        .Returns({Col("Código", ftFloat), Col("Descrição", ftString, 60)}, {{7, "Termo de compromisso"}});
    QString operador;
    // Starts at -1 so that the 0 expected later can only come from the dialog.
    int campo = -1;
    // The handler plays the user while the dialog is open: it notes the operator and the column
    // that were preset, then cancels.
    modais_.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& t) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(t);
        operador = p.ComboBox2->Text();
        campo = p.ComboBox1->ItemIndex();
        return mrCancel;
    });
    f->btnDocumento->Click();
    EXPECT_EQ(operador, QStringLiteral("Finalizado"));
    EXPECT_EQ(campo, 0);
    // The list shows the key as "Código" and the description as "Descrição".
    const ExecutedStatement* lista = db_->FindLast(QStringLiteral("NORVA.GRUPO_DOCUMENTO_USUARIO"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->SQL.contains(QStringLiteral("M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Descrição\""))) << lista->SQL.toStdString();
}

// A report model's report offers printing to a file.
TEST_F(ImprimeDocumentoTeste, AReportModelMayPrintToAFile)
{
    auto f = Form();
    f->criarRelatorio();
    ASSERT_NE(f->CurrentReport, nullptr);
    EXPECT_TRUE(f->CurrentReport->AllowPrintToFile);
}

// A list's look-up binds the values of the parameter controls that its statement names
// (text as text, a date as a date) in the statement the dialog opens, and publishes the
// lists under their order before; "Contendo" on the second column.
TEST_F(ImprimeDocumentoTeste, TheListLookupBindsTheControlsItNames)
{
    // Turns on the look-up of ROMANEIOS. It has to happen before the key edit is left, because the
    // button psqROMANEIOS is made together with the other controls.
    parametros_[3].pesquisa = 1;
    auto f = Form();
    // The stored look-up statement names two of the controls, one text and one date. VALOR_MINIMO
    // also has a control but is not named, and so is not needed by the statement.
    db_->OnDataSet("Q_ConsultaPesquisa")
        .Returns({Col("COMANDO_SQL", ftMemo)},
                 {{"SELECT ID, NOME FROM NORVA.ROMANEIO_TESTE WHERE CLIENTE = :NOME_CLIENTE AND DATA >= :EMISSAO"}});
    db_->OnContaining("FROM NORVA.ROMANEIO_TESTE").Returns({Col("ID", ftFloat), Col("NOME", ftString, 30)}, {{501, "Romaneio 501"}});
    f->edtDocumento->Text(QStringLiteral("7"));
    f->edtDocumentoExit(f->edtDocumento);
    TButton* botao = nullptr;
    for (TButton* b : f->gbParametros->ComponentsOf<TButton>())
        if (b->Name() == QLatin1String("psqROMANEIOS")) botao = b;
    ASSERT_NE(botao, nullptr);
    QString operador;
    modais_.On(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm& t) {
        operador = static_cast<TF_PesquisaGlobal5&>(t).ComboBox2->Text();
        return mrCancel;
    });
    botao->Click();
    EXPECT_EQ(operador, QStringLiteral("Contendo"));
    const ExecutedStatement* st = db_->Find("FROM NORVA.ROMANEIO_TESTE");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->Param("NOME_CLIENTE").ToString(), QStringLiteral("Açougue"));
    // Here the date arrives as a date, unlike the model's dataset, where the same control hands
    // over its text.
    EXPECT_EQ(st->Param("EMISSAO").VarType(), varDate);
    EXPECT_EQ(st->Param("EMISSAO").ToDateTime().value, ::Date().value);
}

} // namespace
