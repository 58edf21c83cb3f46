// The titles list's export, its one-title sheet stored for approval and the reopening
// of a title: CSV lines and files, the attachment kept once per title, the new title
// made from an old one.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Codec.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/GTest.h"
#include "shell/routines/U_NORVA_BD.h"
#include "support/DemoEmbutido.h"
#include "support/DemoEmbutidoTeste.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A list row with what the export reads.
std::unique_ptr<TMemTable> Linhas(const std::vector<std::vector<Variant>>& linhas)
{
    // Builds the rows in memory, so that the line format is tested without a form or a database.
    // The values of a row are matched to the fields by position, so each row must follow the order
    // of the list below.
    auto t = std::make_unique<TMemTable>();
    const std::pair<const char*, TFieldType> campos[] = {
        {"codigo_empresa", ftFloat}, {"CHAVE", ftFloat}, {"codigo_especie", ftString}, {"numero_titulo", ftString},
        {"descricao_titulo", ftString}, {"codigo_cliente", ftFloat}, {"codigo_empenho", ftFloat}, {"data_emissao", ftDateTime},
        {"data_vencimento", ftDateTime}, {"data_vencimento_original", ftDateTime}, {"valor", ftFloat}, {"data_baixa", ftDateTime},
        {"valor_recebido", ftFloat}, {"codigo_tipo_baixa", ftFloat}, {"descricao_especie_cobranca", ftString}};
    // Only text fields take a size, 60 characters; numbers and dates are given 0.
    for (const auto& [nome, tipo] : campos) t->FieldDefs.Add(QString::fromLatin1(nome), tipo, tipo == ftString ? 60 : 0);
    t->CreateDataSet();
    for (const auto& l : linhas) t->AppendRecord(l);
    // Appending leaves the table on the last row. LinhaCsv writes the current row, so the cursor
    // goes back to the first.
    t->First();
    return t;
}

} // namespace

TEST(ExportaTitulos, EachLineWritesTheRowsFieldsWithAPointAndTwoDecimals)
{
    const TDateTime d1 = EncodeDate(2025, 1, 10), d2 = EncodeDate(2025, 2, 9);
    struct Caso {
        std::vector<Variant> linha;
        const char* esperado;
    };
    // The first row has no settlement: its date, amount and type are Null and leave three empty
    // places between commas. The second is settled, and its 999.999 is rounded to 1000.00, while
    // codes such as 3.0 are written without decimals. In both, a space stands between the last
    // comma and the collection kind.
    const Caso casos[] = {
        {{1.0, 501.0, "DM", "1234", "ACME", 101.0, 15.0, Variant(d1), Variant(d2), Variant(d2), 1234.5, Variant(Null), Variant(Null),
          Variant(Null), "BOLETO"},
         "1,501,DM,1234,ACME,101,15,10/01/2025,09/02/2025,09/02/2025,1234.50,,,, BOLETO"},
        // Texts are neither quoted nor escaped: a comma in a name shifts the columns.
        {{1.0, 502.0, "DM", "77/1", "SILVA, FILHOS & \"CIA\"", 102.0, 15.0, Variant(d1), Variant(d2), Variant(d2), 1000000.0, Variant(d2),
          999.999, 3.0, "CARTEIRA"},
         "1,502,DM,77/1,SILVA, FILHOS & \"CIA\",102,15,10/01/2025,09/02/2025,09/02/2025,1000000.00,09/02/2025,1000.00,3, CARTEIRA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        auto t = Linhas({c.linha});
        EXPECT_EQ(TF_Titulo_Receber_Novo::LinhaCsv(*t), QString::fromUtf8(c.esperado));
    }
}

TEST(ExportaTitulos, TheFileNameAlwaysGetsCsvAppended)
{
    // The ending is added without looking at the name, so callers pass it bare: the export test
    // below chooses titulos and then reads titulos.csv.
    EXPECT_EQ(TF_Titulo_Receber_Novo::ArquivoCsv(QStringLiteral("/tmp/titulos")), QStringLiteral("/tmp/titulos.csv"));
    EXPECT_EQ(TF_Titulo_Receber_Novo::ArquivoCsv(QStringLiteral("/tmp/titulos.csv")), QStringLiteral("/tmp/titulos.csv.csv"));
    EXPECT_EQ(TF_Titulo_Receber_Novo::ArquivoCsv(QStringLiteral("/tmp/titulos.CSV")), QStringLiteral("/tmp/titulos.CSV.csv"));
}

namespace {
class RelatoriosEmbutido : public DemoEmbutidoTest {
protected:
    void SetUp() override
    {
        // The dates are relative to the day of the run, issued three days ago and due in ten, so
        // the title is open and not overdue whenever the tests run. The description has a comma on
        // purpose, for the export, and the bank number keeps its leading zeros because it is text.
        demo.Executa(QStringLiteral(
            "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, NUMERO_TITULO,"
            " VALOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM,"
            " MANUAL, SITUACAO_APROVACAO, USUARIO_CRIACAO, NUMERO_TITULO_BANCO, DESCRICAO_TITULO, MULTA, DATA_DESCONTO)"
            " VALUES (8901, 1, 1, 101, '1234', 1234.5, SYSDATE - 3, SYSDATE + 10, SYSDATE + 10, 15, 8, 'DM', 'D', 1, 'P', 'NORVA', '000777',"
            " 'SILVA, FILHOS', 2, NULL)"));
    }
    // Loads the list with a single title and bypasses the search screen. Company 0 does not
    // restrict the result, since title 8901 of company 1 is found with it, and the three statuses
    // are all asked for so that none hides the title. The query is closed first because new
    // parameters take effect only on the next opening.
    void AbreTitulo(TF_Titulo_Receber_Novo& tela, double chave)
    {
        TQuery& t = tela.Q_Titulo_Receber;
        t.Close();
        t.ParamByName(QStringLiteral("empresa")).AsFloat(0);
        t.ParamByName(QStringLiteral("chave")).AsFloat(chave);
        for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(QString::fromLatin1(p)).AsString(QStringLiteral("S"));
        t.Open();
    }
};
} // namespace

TEST_F(RelatoriosEmbutido, EveryStatementOfTheReportsPrepares)
{
    // Problems are gathered from all the statements before the check, so one failed run names
    // every report statement that does not prepare.
    QStringList problemas;
    for (const auto& [nome, sql] : TF_Titulo_Receber_Novo::InstrucoesRelatorios())
        for (const QString& x : demo.Conexao->Check(sql)) problemas << nome + QStringLiteral(": ") + x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1String("\n")).toStdString();
}

TEST_F(RelatoriosEmbutido, TheExportWritesTheTitlesShownAndRefusesWhatItCannotWrite)
{
    QTemporaryDir pasta;
    TF_Titulo_Receber_Novo tela(nullptr);
    // An empty choice is refused.
    dialogs.ExpectOpenFile(QStringLiteral("  "));
    // The dialogs are listed in the order the export opens them: first the choice of file, then
    // the message. A name made only of blanks counts as no choice.
    dialogs.Expect(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"));
    EXPECT_THROW(tela.b_exportarClick(nullptr), EAbort);
    // No rows on screen: nothing to write.
    AbreTitulo(tela, 1);
    // Title 1 does not exist, so the list is open but empty. The file must not be there afterwards
    // either: the refusal comes before anything is left on disk.
    dialogs.ExpectOpenFile(pasta.filePath(QStringLiteral("vazio")));
    dialogs.Expect(QStringLiteral("Não há dados para serem gerados !"));
    EXPECT_THROW(tela.b_exportarClick(nullptr), EAbort);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("vazio.csv"))));
    // The demo title, in the code page, lines ended by CR LF.
    AbreTitulo(tela, 8901);
    dialogs.ExpectOpenFile(pasta.filePath(QStringLiteral("titulos")));
    dialogs.Expect(QStringLiteral("Arquivo gerado !"));
    tela.b_exportarClick(nullptr);
    QFile f(pasta.filePath(QStringLiteral("titulos.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are decoded from the code page before comparing, since the expected header is a
    // Unicode string. Splitting at CR LF gives three parts because the text after the last line
    // end is empty.
    const QStringList linhas = Cp1252::Decode(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 3); // header, the title, the final line end
    EXPECT_EQ(linhas[0], TF_Titulo_Receber_Novo::CabecalhoCsv());
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("1,8901,DM,1234,SILVA, FILHOS,101,15,"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].contains(QStringLiteral(",1234.50,"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].isEmpty());
    // Cancelling the dialog writes nothing.
    dialogs.ExpectOpenFile(std::nullopt);
    tela.b_exportarClick(nullptr);
}

TEST_F(RelatoriosEmbutido, SendingATitleTwiceKeepsOneAttachmentWithTheSecondSheet)
{
    // Counts the private files now and again at the end, and compares the two numbers. Files that
    // were already in the temporary folder therefore do not disturb the test.
    const auto temporarios = [] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("norva-tr-*")}, QDir::Files).size();
    };
    const auto antes = temporarios();
    TF_Titulo_Receber_Novo tela(nullptr);
    tela.GeraRelatorio(8901, Date(), true);
    // Changes the amount between the two sends, so the second sheet is made from different data.
    // The count of 1 that follows shows that the second send did not add another attachment row.
    demo.Executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 999 WHERE SEQUENCIAL_TITULO_RECEBER = 8901"));
    tela.GeraRelatorio(8901, Date(), true);
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER_ANEXO WHERE SEQUENCIAL_TITULO_RECEBER = 8901")),
              QStringList{QStringLiteral("1")});
    const QString nome = demo.Valores(QStringLiteral("SELECT NOME_RELATORIO FROM NORVA_FIN.TITULO_RECEBER_ANEXO")).value(0);
    EXPECT_TRUE(nome.startsWith(QStringLiteral("TR8901_")) && nome.endsWith(QStringLiteral(".PDF"))) << nome.toStdString();
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Text(QStringLiteral("SELECT RELATORIO_APROVACAO FROM NORVA_FIN.TITULO_RECEBER_ANEXO WHERE SEQUENCIAL_TITULO_RECEBER = 8901"));
    q.Open();
    const QByteArray pdf = q.FieldByName(QStringLiteral("RELATORIO_APROVACAO")).AsBytes();
    // A PDF file starts with these four characters, so the test recognises the sheet without
    // depending on its layout or dates.
    EXPECT_TRUE(pdf.startsWith("%PDF")) << "the stored bytes are the sheet";
    EXPECT_EQ(temporarios(), antes) << "the private file is gone once stored";
    // A title the user may not see (or that is gone) stores nothing and says nothing.
    tela.GeraRelatorio(1, Date(), true);
    // Counts the whole table this time, without a title filter, so an attachment stored under any
    // key would be noticed.
    EXPECT_EQ(demo.Valores(QStringLiteral("SELECT COUNT(*) FROM NORVA_FIN.TITULO_RECEBER_ANEXO")), QStringList{QStringLiteral("1")});
}

TEST_F(RelatoriosEmbutido, ReopeningATitleMakesANewOneAfterIt)
{
    ModalScript modal;
    TF_Titulo_Receber_Novo tela(nullptr);
    AbreTitulo(tela, 8901);
    // The checks on the new title live inside the handler below. If the detail form never opened
    // they would not run and the test would pass unseen, so this flag is checked at the end.
    bool mostrou = false;
    // Runs in place of the user while the detail form is shown, when the new title is filled in
    // but not yet posted. Its number is the old one, 1234, with -1 added, and
    // SEQUENCIAL_TITULO_ANTERIOR leads back to 8901.
    modal.On(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm&) {
        mostrou = true;
        TQuery& t = tela.Q_Titulo_Receber;
        EXPECT_EQ(t.State(), dsInsert);
        EXPECT_EQ(TextoCampo(t, QStringLiteral("NUMERO_TITULO")), QStringLiteral("1234-1"));
        EXPECT_EQ(NumeroCampo(t, QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR")), 8901.0);
        EXPECT_EQ(NumeroCampo(t, QStringLiteral("VALOR")), 1234.5);
        EXPECT_EQ(NumeroCampo(t, QStringLiteral("MULTA")), 2.0);
        EXPECT_EQ(TextoCampo(t, QStringLiteral("ORIGEM")), QStringLiteral("D"));
        EXPECT_EQ(TextoCampo(t, QStringLiteral("NUMERO_TITULO_BANCO")), QStringLiteral("000777")) << "the bank's number goes with the rest";
        // Both sides are cut to whole days, so a time of day stored with the date does not matter.
        EXPECT_EQ(int(t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsFloat()), int(Date().Days()));
        EXPECT_EQ(int(t.FieldByName(QStringLiteral("DATA_REABERTURA")).AsFloat()), int(Date().Days()));
        EXPECT_FALSE(t.FieldByName(QStringLiteral("USUARIO_REABERTURA")).IsNull());
        return mrCancel;
    });
    // The handler closes the form with mrCancel while the row holds unsaved data, which can raise
    // this question. It is answered with no, so the new title is not saved.
    dialogs.Allow(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    tela.b_reaberturaClick(nullptr);
    EXPECT_TRUE(mostrou);
}
