// The duplicata editions that write a text file (Gramolt, Dremoca, Sabulino) on the
// scripted database: the exact bytes that reach the port, the marks and when they
// commit, the butcher branch and the failures that must leave nothing half-written.
#include "billing/invoiced/U_Nota_Faturada.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/print/Extenso.h"
#include "platform/print/PortService.h"
#include "platform/ui/testing/GTest.h"
#include "printing/duplicata/ImpressaoDuplicata.h"
#include "tests/support/ScriptedDatabase.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Brancos(int n) { return QString(n, QLatin1Char(' ')); }

// Upper-cases a to z only, as the forms print the amount in words.
QString SoAZMaiusculas(QString s)
{
    // Accented letters fall outside a to z and keep their case, so "três" becomes "TRêS". A full
    // Unicode upper-casing here would make the expected bytes differ for amounts such as three.
    for (QChar& c : s)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return s;
}

// The order here is the index order of every row below: r[3] is the amount, r[4] the title number,
// r[5] the due date. A column added in the middle shifts those indexes in the block builders. The
// title sequence has to stay first, because the butcher test drops it by skipping the first
// element.
const std::vector<Col>& ColunasDuplicata()
{
    static const std::vector<Col> c = {
        Col("sequencial_titulo_receber", ftFloat), Col("data_emissao", ftDateTime), Col("nota_saida", ftFloat),
        Col("valor", ftFloat), Col("numero_titulo", ftString), Col("data_vencimento", ftDateTime),
        Col("razao_social", ftString), Col("endereco", ftString), Col("descricao", ftString), Col("uf", ftString),
        Col("cep", ftString), Col("cgc", ftString), Col("inscricao_estadual", ftString), Col("BAIRRO", ftString),
        Col("sequencial_nota_saida", ftFloat)};
    return c;
}

// Two duplicatas of one invoice; the second's amount needs two lines of words.
ScriptRows DuasDuplicatas()
{
    const TDateTime emissao = EncodeDate(2026, 12, 16);
    // Both rows share the customer and differ in title, amount and due date. The city carries two
    // trailing blanks on purpose: they vanish where the city is printed alone, but stay in the
    // city and state line, which therefore expects three blanks before the dash.
    return {{8000.0, emissao, 1500.0, 3145.0, "1500-1", EncodeDate(2027, 1, 13), "SUPERMERCADO BOA COMPRA LTDA",
             "AV PRESIDENTE VARGAS 2100", "RIBEIRAO PRETO  ", "SP", "14026-000", "33.666.999/0001-27", "110111222113",
             "JARDIM CALIFORNIA", 5000.0},
            {8001.0, emissao, 1500.0, 477477477477.77, "1500-2", EncodeDate(2027, 2, 12), "SUPERMERCADO BOA COMPRA LTDA",
             "AV PRESIDENTE VARGAS 2100", "RIBEIRAO PRETO  ", "SP", "14026-000", "33.666.999/0001-27", "110111222113",
             "JARDIM CALIFORNIA", 5000.0}};
}

// The three slices of 90 of the words of an amount.
QStringList FatiasExtenso(double valor)
{
    TExtenso e;
    e.Value = valor;
    const QString t = e.Text().trimmed();
    // The text is trimmed once as a whole and then cut, so a blank that falls at a cut stays in
    // its slice. For a short amount, mid() past the end gives an empty string, and the expected
    // line is then just the left margin.
    return {SoAZMaiusculas(t.mid(0, 90)), SoAZMaiusculas(t.mid(90, 90)), SoAZMaiusculas(t.mid(180, 90))};
}

struct LinhaEsperada {
    int linha;
    QString texto;
};

// One block of 36 lines: the escape line, then every line empty but those given.
QByteArray Bloco(const std::vector<LinhaEsperada>& linhas)
{
    QStringList l;
    for (int i = 2; i <= 36; ++i) l << QString();
    for (const auto& e : linhas) l[e.linha - 2] = e.texto;
    QByteArray b("\x1b\x0f\r\n");
    // Latin-1 gives one byte per character, so the blanks counted in the builders are also byte
    // positions in the file.
    for (const QString& s : l) b += s.toLatin1() + "\r\n";
    return b;
}

// Expects a row of DuasDuplicatas: customer, invoice and issue date are literals here, and what
// varies is the amount, its words, the title number and the due date. The amount text comes from
// the caller already formatted, so the expectation does not repeat the formatting under test.
QByteArray BlocoGramolt(const ScriptRows::value_type& r, const QString& valorTexto)
{
    const QStringList w = FatiasExtenso(r[3].ToDouble());
    const QString m = Brancos(47);
    return Bloco({{6, Brancos(90) + "16/12/2026"},
                  {10, Brancos(38) + "001500" + Brancos(17) + valorTexto + Brancos(17) + r[4].ToString() + Brancos(9) +
                           DateToStr(r[5].ToDateTime())},
                  {17, m + "SUPERMERCADO BOA COMPRA LTDA"},
                  {18, m + "AV PRESIDENTE VARGAS 2100"},
                  {19, m + "RIBEIRAO PRETO" + Brancos(54) + "SP"},
                  {20, m + "RIBEIRAO PRETO   - SP" + Brancos(43) + "14026-000"},
                  {21, m + "AV PRESIDENTE VARGAS 2100"},
                  {22, m + "33.666.999/0001-27" + Brancos(43) + "110111222113"},
                  {25, m + w[0]},
                  {26, m + w[1]},
                  {27, m + w[2]}});
}

QByteArray BlocoDremoca(const ScriptRows::value_type& r, const QString& valorTexto)
{
    const QStringList w = FatiasExtenso(r[3].ToDouble());
    const QString m = Brancos(47);
    return Bloco({{8, Brancos(90) + "16/12/2026"},
                  {11, Brancos(38) + "001500" + Brancos(17) + valorTexto + Brancos(17) + r[4].ToString() + Brancos(9) +
                           DateToStr(r[5].ToDateTime())},
                  {16, m + "SUPERMERCADO BOA COMPRA LTDA"},
                  {17, m + "AV PRESIDENTE VARGAS 2100"},
                  {18, m + "RIBEIRAO PRETO" + Brancos(11) + "SP" + Brancos(8) + "14026-000"},
                  {19, m + "RIBEIRAO PRETO   - SP"},
                  {20, m + "33.666.999/0001-27" + Brancos(43) + "110111222113"},
                  {22, m + w[0]},
                  {23, m + w[1]},
                  {24, m + w[2]}});
}

// Unlike the other two layouts, this one fills fields to a width. The address of 25 characters is
// filled to 66, so after the margin of 39 and a gap of 10 the district starts at column 116. The
// city is filled to 62, which puts the state at column 105.
QByteArray BlocoSabulino(const ScriptRows::value_type& r, const QString& valorTexto)
{
    const QStringList w = FatiasExtenso(r[3].ToDouble());
    const QString m = Brancos(39);
    const QString endereco = QStringLiteral("AV PRESIDENTE VARGAS 2100");
    return Bloco({{7, Brancos(98) + "16/12/2026"},
                  {11, Brancos(35) + "001500" + Brancos(17) + valorTexto + Brancos(17) + r[4].ToString() + Brancos(13) +
                           DateToStr(r[5].ToDateTime())},
                  {16, m + "SUPERMERCADO BOA COMPRA LTDA"},
                  {17, m + endereco + Brancos(66 - endereco.size()) + Brancos(10) + "JARDIM CALIFORNIA"},
                  {18, m + "RIBEIRAO PRETO" + Brancos(62 - 14) + Brancos(3) + "SP" + Brancos(8) + "14026-000"},
                  {19, m + "RIBEIRAO PRETO   - SP"},
                  {20, m + "33.666.999/0001-27" + Brancos(44) + "110111222113"},
                  {22, m + w[0]},
                  {23, m + w[1]},
                  {24, m + w[2]}});
}

// Each test gets its own folder, scripted database and form. The members are public because the
// failure test's lambdas reach them through a DuplicataArquivo reference, which protected access
// would not allow from the derived test class.
class DuplicataArquivo : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saida = dir.filePath(QStringLiteral("prn.out"));
        // saida has to be set first, since the port line is built from it.
        EscrevePortas(QStringLiteral("PRN=file:") + saida + QLatin1Char('\n'));
        // Key 1 holds the selection a run starts from: invoice 5000, the sequencial_nota_saida of
        // both scripted rows.
        db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{"CHAVE", 1}, {"NUMERO", 5000.0}});
        form.sql_impressao_duplicata = QStringLiteral("select * from duplicatas_da_tela nf where 1 = 1");
        db->OnContaining(QStringLiteral("SET tr.situacao_duplicata = 'I'")).Affects(1);
    }
    // The port service is a singleton that outlives the test. Clearing its file keeps it from
    // pointing into the temporary folder, which is removed when the fixture is destroyed.
    void TearDown() override { TPortService::Instance().SetConfigFile(QString()); }

    // portas must end with a line break, because the [Arquivos] heading is appended straight after
    // it. The file is closed before the service is given its name, so the text is on disk by then.
    // Calling this again in a test replaces the whole configuration.
    void EscrevePortas(const QString& portas)
    {
        const QString ini = dir.filePath(QStringLiteral("impressoras.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[Portas]\n" + portas + "[Arquivos]\nPasta=" + dir.filePath(QStringLiteral("arquivos")) + "\n").toUtf8());
        f.close();
        TPortService::Instance().SetConfigFile(ini);
    }
    // A missing file and an empty one both come back as no bytes. A test that must know that
    // nothing was sent checks QFile::exists(saida) instead.
    QByteArray Porta() const
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Duplicatas(const ScriptRows& rows)
    {
        db->OnDataSet(QStringLiteral("Q_Impressao_Duplicata")).Returns(ColunasDuplicata(), rows);
    }
    // Matches on the SET clause that is also scripted in SetUp, so a change to that text in the
    // edition has to be followed in both places and in the failure test.
    std::vector<const ExecutedStatement*> Marcas() const
    {
        return db.Handle()->FindAll(QStringLiteral("SET tr.situacao_duplicata = 'I'"));
    }

    QTemporaryDir dir;
    QString saida;
    ScopedScriptedDatabase db;
    DialogScript dialogs;
    TF_Nota_Faturada form{nullptr};
    // The editions take a reference to a pointer, so they need a named pointer variable; the
    // temporary &form would not bind.
    TF_Nota_Faturada* ptr = &form;
};

} // namespace

TEST_F(DuplicataArquivo, EachEditionWritesItsBlocksExactlyAndTheClosingLine)
{
    struct Caso {
        const char* nome;
        void (*edicao)(TF_Nota_Faturada*&);
        QByteArray (*bloco)(const ScriptRows::value_type&, const QString&);
        bool marca;
    };
    const Caso casos[] = {{"Gramolt", ImpressaoDuplicataGramolt, BlocoGramolt, true},
                          {"Dremoca", ImpressaoDuplicataDremoca, BlocoDremoca, true},
                          {"Sabulino", ImpressaoDuplicataSabulino, BlocoSabulino, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The three editions share one fixture. Clearing the log and removing the port file makes
        // the marks and bytes checked below belong to the current edition.
        db->ClearLog();
        QFile::remove(saida);
        const ScriptRows rows = DuasDuplicatas();
        Duplicatas(rows);
        c.edicao(ptr);

        const QByteArray esperado = c.bloco(rows[0], QStringLiteral("3.145,00")) +
                                    c.bloco(rows[1], QStringLiteral("477.477.477.477,77")) + QByteArray("\x1b\x12\r\n");
        const QByteArray bytes = Porta();
        // Two blocks of 36 lines make 72, and the closing line makes 73.
        EXPECT_EQ(bytes.count("\r\n"), 73) << "two blocks of 36 lines and the closing line";
        EXPECT_EQ(bytes.split('\n').at(36), QByteArray("\x1b\x0f\r")) << "line 37 opens the second block";
        const QList<QByteArray> obtidas = bytes.split('\n'), esperadas = esperado.split('\n');
        // Must stop the test on a mismatch, since the loop indexes both lists with one counter.
        // Comparing line by line lets a failure name the printed line instead of showing the whole
        // file.
        ASSERT_EQ(obtidas.size(), esperadas.size());
        for (int i = 0; i < obtidas.size(); ++i) EXPECT_EQ(obtidas[i].toStdString(), esperadas[i].toStdString()) << "line " << i + 1;
        const auto marcas = Marcas();
        ASSERT_EQ(marcas.size(), c.marca ? 2u : 0u);
        if (c.marca) {
            EXPECT_EQ(marcas[0]->Param(QStringLiteral("p_sequencial_titulo_receber")), Variant(8000.0));
            EXPECT_EQ(marcas[1]->Param(QStringLiteral("p_sequencial_titulo_receber")), Variant(8001.0));
            EXPECT_TRUE(marcas[0]->Committed() && marcas[1]->Committed());
            // Committed yet outside a transaction means that a later failure cannot take an
            // earlier mark back; the failure test below relies on the same rule.
            EXPECT_FALSE(marcas[0]->InTransaction || marcas[1]->InTransaction) << "each mark stands by itself";
        }
    }
}

TEST_F(DuplicataArquivo, TheWordsOfALongAmountAreCutInThreeSlicesOfNinetyWithNothingRepeated)
{
    ScriptRows linha = {DuasDuplicatas()[1]};
    // Index 3 is the amount. The value is large enough to need more than 180 characters of words,
    // which the assertion below confirms before the slices are checked.
    linha[0][3] = 777777777777777.5;
    Duplicatas(linha);
    ImpressaoDuplicataGramolt(ptr);
    TExtenso e;
    e.Value = 777777777777777.5;
    const QString palavras = e.Text();
    ASSERT_GT(palavras.size(), 180) << "the case needs words longer than two lines";
    EXPECT_EQ(form.extenso, palavras);
    // The form keeps the slices in their original case, and upper-casing shows up in the port file
    // alone. Joined, they equal the first 270 characters, so a cut that repeated or skipped a
    // character would show here.
    EXPECT_EQ(form.texto1 + form.texto2 + form.texto3, palavras.left(270));
    EXPECT_EQ(form.texto1.size(), 90);
    EXPECT_EQ(form.texto2.size(), 90);
    const QList<QByteArray> linhas = Porta().split('\n');
    EXPECT_EQ(linhas.at(24).trimmed(), SoAZMaiusculas(palavras.mid(0, 90)).trimmed().toLatin1());
    EXPECT_EQ(linhas.at(25).trimmed(), SoAZMaiusculas(palavras.mid(90, 90)).trimmed().toLatin1());
}

TEST_F(DuplicataArquivo, TheQueryIsTheFormsSqlOnTheRunsInvoicesUnderKeyZero)
{
    // An earlier run left invoice 4000 under key 0; this run's invoice is 5000 (key 1).
    db->Table(QStringLiteral("NORVA.CLAUSULA_IN")).Insert({{"CHAVE", 0}, {"NUMERO", 4000.0}});
    Duplicatas(DuasDuplicatas());
    ImpressaoDuplicataGramolt(ptr);
    // Key 0 must hold 5000 alone: the run empties it before copying the selection, otherwise
    // invoice 4000 would be printed again.
    EXPECT_EQ(db->ClausulaIn(0), std::vector<Variant>{Variant(5000.0)});
    const QStringList sql = form.Q_Impressao_Duplicata.SQL.Lines();
    ASSERT_GE(sql.size(), 3);
    EXPECT_EQ(sql.at(0), form.sql_impressao_duplicata);
    // The filter is appended as an "and" line, so the form's SQL has to end inside a where clause,
    // which is why the scripted text closes with "where 1 = 1". The comparison is exact, including
    // the blank at the end.
    EXPECT_EQ(sql.at(sql.size() - 2), "and nf.sequencial_nota_saida in ( SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0) ");
    EXPECT_EQ(sql.last(), "order by nf.nota_saida");
}

TEST_F(DuplicataArquivo, ButcherLoadListsPrintTheDuplicatasWithoutTitlesAndMarkNothing)
{
    form.Q_DuplicataSemTitulo.SQL.Text(QStringLiteral("select * from duplicatas_sem_titulo nf where 1 = 1"));
    // Column list and row both lose their first element, the title sequence, so the remaining
    // values still line up with their names.
    std::vector<Col> semTitulo(ColunasDuplicata().begin() + 1, ColunasDuplicata().end());
    const ScriptRows duas = DuasDuplicatas();
    ScriptRows linha = {std::vector<Variant>(duas[0].begin() + 1, duas[0].end())};
    db->OnDataSet(QStringLiteral("Q_Impressao_Duplicata")).ReturnsNothing(ColunasDuplicata());
    db->OnContaining(QStringLiteral("duplicatas_sem_titulo")).Returns(semTitulo, linha);
    // The count of 2 takes the run into the butcher branch once the normal query has come back
    // empty; the next test scripts 0 and gets no duplicata at all.
    db->OnDataSet(QStringLiteral("Q_VerificaMarchant")).Returns({Col("QUANTIDADE", ftFloat)}, {{2.0}});

    ImpressaoDuplicataDremoca(ptr);
    EXPECT_EQ(form.sql_impressao_duplicata, form.Q_DuplicataSemTitulo.SQL.Text()) << "the replacement stays in the form";
    // One block of 36 lines plus the closing line.
    EXPECT_EQ(Porta().count("\r\n"), 37);
    EXPECT_TRUE(Marcas().empty());
}

TEST_F(DuplicataArquivo, NoDuplicatasWriteOnlyTheClosingLine)
{
    Duplicatas({});
    db->OnDataSet(QStringLiteral("Q_VerificaMarchant")).Returns({Col("QUANTIDADE", ftFloat)}, {{0.0}});
    ImpressaoDuplicataGramolt(ptr);
    EXPECT_EQ(Porta(), QByteArray("\x1b\x12\r\n"));
}

// The file is made before the duplicatas are read: a print folder that cannot be written
// stops the run with its error before any statement.
TEST_F(DuplicataArquivo, AnUnwritableFileStopsTheRunBeforeTheDuplicatasAreRead)
{
    Duplicatas(DuasDuplicatas());
    // A plain file stands where the print folder's parent should be, so bloqueio/arquivos cannot
    // be created whatever rights the test runs with.
    QFile bloqueio(dir.filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QString ini = dir.filePath(QStringLiteral("impressoras.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written here and not through EscrevePortas, which has the usable print folder built in. The
    // port itself stays valid, so the folder is the sole cause of the error.
    f.write(("[Portas]\nPRN=file:" + saida + "\n[Arquivos]\nPasta=" + dir.filePath(QStringLiteral("bloqueio/arquivos")) + "\n").toUtf8());
    f.close();
    TPortService::Instance().SetConfigFile(ini);
    db->ClearLog();
    EXPECT_ANY_THROW(ImpressaoDuplicataGramolt(ptr));
    EXPECT_TRUE(db.Handle()->FindAll(QStringLiteral("duplicatas_da_tela")).empty()) << "the duplicatas were not read";
    // Key 0 is untouched too, so a run stopped this early leaves the previous job's list as it
    // was.
    EXPECT_TRUE(db.Handle()->FindAll(QStringLiteral("NORVA.CLAUSULA_IN")).empty());
    EXPECT_TRUE(Marcas().empty());
}

TEST_F(DuplicataArquivo, AFailureSendsNothingToThePortAndKeepsTheMarksWrittenBeforeIt)
{
    struct Caso {
        const char* nome;
        // Changes the fixture just before the run. Nothing undoes it between cases, so a new case
        // starts from whatever the earlier ones left.
        std::function<void(DuplicataArquivo&)> prepara;
        const char* erro;
        size_t marcasMantidas;
    };
    const Caso casos[] = {
        {"port not set", [](DuplicataArquivo& t) { t.EscrevePortas(QStringLiteral("LPT1=file:/tmp/nao-usada\n")); },
         "Porta de impressão \"PRN\" não configurada", 2},
        {"second mark fails",
         [](DuplicataArquivo& t) {
             t.db->OnContaining(QStringLiteral("SET tr.situacao_duplicata = 'I'"))
                 .WhenParam(QStringLiteral("p_sequencial_titulo_receber"), 8001.0)
                 .Fails(QStringLiteral("ORA-00054: resource busy"));
         },
         "ORA-00054", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db->ClearLog();
        Duplicatas(DuasDuplicatas());
        c.prepara(*this);
        try {
            ImpressaoDuplicataGramolt(ptr);
            ADD_FAILURE() << "the run should fail";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.erro))) << e.Message().toStdString();
        }
        // The file is sent to the port as a whole at the end, so a failure halfway leaves no
        // partial print there.
        EXPECT_FALSE(QFile::exists(saida));
        size_t mantidas = 0;
        for (const ExecutedStatement* m : Marcas()) mantidas += m->Committed() ? 1 : 0;
        EXPECT_EQ(mantidas, c.marcasMantidas) << "the titles marked before the failure stay marked";
        // Guards the calls to front() below, which are undefined on an empty vector.
        ASSERT_FALSE(Marcas().empty());
        EXPECT_EQ(Marcas().front()->Param(QStringLiteral("p_sequencial_titulo_receber")), Variant(8000.0));
        EXPECT_TRUE(Marcas().front()->Committed());
        EXPECT_FALSE(db.Database().InTransaction());
    }
}
