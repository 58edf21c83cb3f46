// The Vintaro loose-invoice form on the embedded stand-in, reached by its export name: the
// exact bytes that reach the port "PRN" (Windows-1252, CR LF, the escape codes, 36 lines a
// form) for three invoices, the totals carried over every form, and the failures of the
// print folder (nothing marked) and of the port (reported, the invoices marked).
#include "platform/print/PortService.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "support/Paths.h"
#include "tests/printing/loose/AvulsaEmbutida.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

class AvulsaVintaro : public AvulsaEmbutida {
protected:
    void SetUp() override
    {
        AvulsaEmbutida::SetUp();
        ASSERT_TRUE(dir.isValid());
        saida = dir.filePath(QStringLiteral("prn.out"));
        Portas(QStringLiteral("PRN=file:") + saida + QLatin1Char('\n'), dir.filePath(QStringLiteral("arquivos")));
    }
    void TearDown() override
    {
        TPortService::Instance().SetConfigFile(QString());
        AvulsaEmbutida::TearDown();
    }
    // Each setting in a file of its own: the settings reader keeps what it read of a file,
    // and two writes in one second can look alike to it.
    void Portas(const QString& portas, const QString& pasta)
    {
        const QString ini = dir.filePath(QStringLiteral("impressoras-%1.ini").arg(++arquivosPortas_));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[Portas]\n" + portas + "[Arquivos]\nPasta=" + pasta + "\n").toUtf8());
        f.close();
        TPortService::Instance().SetConfigFile(ini);
    }
    int arquivosPortas_ = 0;
    QByteArray Porta() const
    {
        QFile f(saida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The port's bytes against the golden file, byte for byte (NF_ATUALIZA_OURO=1 writes it).
    void ComparaBytesComOuro(const QByteArray& bytes, const QString& nome) const
    {
        QFile f(SourcePath(QStringLiteral("tests/printing/loose/golden/") + nome));
        if (qEnvironmentVariableIntValue("NF_ATUALIZA_OURO") == 1) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            return;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray esperado = f.readAll();
        EXPECT_EQ(bytes.size(), esperado.size());
        const QList<QByteArray> a = bytes.split('\n'), b = esperado.split('\n');
        for (int i = 0; i < std::max(a.size(), b.size()); ++i)
            EXPECT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << "line " << i + 1;
    }
    // Three invoices: 9301 of 25 items, 9302 of two items with a promotional discount and
    // two titles (one without due date), 9303 already printed.
    void TresNotas()
    {
        Avulsa(9301, 4301, 25, 0);
        executa(QStringLiteral("UPDATE NORVA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'ACEM' WHERE SEQUENCIAL_NOTA_SAIDA = 9301"));
        Avulsa(9302, 4302, 2, 2, 0, QStringLiteral("ENTREGAR PELA MANHA NA DOCA 3"));
        executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = 9302 WHERE SEQUENCIAL_TITULO_RECEBER IN (93021, 93022)"));
        executa(QStringLiteral("UPDATE NORVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 93022"));
        executa(QStringLiteral("INSERT INTO NORVA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (9302, 'PR', 2.5, 12.5)"));
        Avulsa(9303, 4303, 1, 0, 0, QString(), 1, QStringLiteral("I"));
    }

    QTemporaryDir dir;
    QString saida;
};

} // namespace

// Every selected invoice goes into one file, one after the other, each form 36 lines; the
// 25 items take three forms whose carried lines hold the total of every item so far; the
// discount and the due dates ("C/APRES" for a title without one) follow the items. Every
// invoice is marked, the one printed before too (its series set again, its number kept).
TEST_F(AvulsaVintaro, EverySelectedInvoiceGoesToThePortByteForByte)
{
    TresNotas();
    Imprime("ex_impressao_nota_avulsa_vintaro");
    const QByteArray bytes = Porta();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.count("\r\n"), 36 * 5) << "three forms, then one each";
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "every line ends with CR LF";
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b" "0\r\n\x1b" "2\r\n\x1b" "G\r\n\x1b\x12", 13)));
    auto valor12 = [](const char* v) { return QByteArray(12 - static_cast<int>(qstrlen(v)), ' ') + v; };
    const QByteArray brancos40(40, ' ');
    EXPECT_TRUE(bytes.contains("\x1b\x12     A TRANSPORTAR" + brancos40 + valor12("3.000,00") + "\r\n"));
    EXPECT_TRUE(bytes.contains("\x1b\x12     A TRANSPORTAR" + brancos40 + valor12("5.750,00") + "\r\n")) << "carried over every form";
    EXPECT_TRUE(bytes.contains("       DE TRANSPORTE" + brancos40 + valor12("5.750,00") + "\r\n"));
    EXPECT_TRUE(bytes.contains("  DESCONTO PROMOCIONAL (  2,50% )" + QByteArray(40 - 31 + 16, ' ') + valor12("12,50") + "\r\n"));
    EXPECT_TRUE(bytes.contains("            VENCIMENTO(s):\r\n"));
    EXPECT_TRUE(bytes.contains("             C/APRES  -  " + valor12("200,00") + "\r\n"));
    EXPECT_TRUE(bytes.contains("             11/01/2027  -  " + valor12("100,00") + "\r\n"));
    EXPECT_TRUE(bytes.contains(" ENTREGAR PELA MANHA NA DOCA 3\r\n"));
    EXPECT_TRUE(bytes.contains(QByteArray(" ") + QByteArray(38, 'P') + ' ')) << "a description cut to 38";
    ComparaBytesComOuro(bytes, QStringLiteral("vintaro.prn"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Situacao(9302), QStringLiteral("I"));
    EXPECT_EQ(Um(QStringLiteral("SELECT SERIE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301")), QStringLiteral("U"));
    EXPECT_EQ(Um(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9302")), QStringLiteral("4302"))
        << "each invoice keeps its own number";
    EXPECT_EQ(Um(QStringLiteral("SELECT SERIE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9303")), QStringLiteral("U"))
        << "a printed invoice is marked again";
    EXPECT_EQ(Um(QStringLiteral("SELECT NOTA_SAIDA FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9303")), QStringLiteral("4303"));
}

// With the forms not controlled only the situation is set.
TEST_F(AvulsaVintaro, UncontrolledFormsSetTheSituationAlone)
{
    executa(QStringLiteral("UPDATE NORVA.CONFIG_NORVA SET CONTROLA_FORMULARIO = 0"));
    Avulsa(9301, 4301, 11, 0);
    Imprime("ex_impressao_nota_avulsa_vintaro");
    const QByteArray bytes = Porta();
    EXPECT_EQ(bytes.count("\r\n"), 36) << "eleven rows keep to one form";
    EXPECT_FALSE(bytes.contains("A TRANSPORTAR"));
    EXPECT_TRUE(bytes.contains(QByteArray("\x1b\x12", 2) + QByteArray(69, ' ') + "    4301\r\n"));
    EXPECT_EQ(Situacao(9301), QStringLiteral("I"));
    EXPECT_EQ(Um(QStringLiteral("SELECT SERIE FROM NORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9301")), QStringLiteral("1"));
}

// A print folder that cannot be made stops the run before anything is marked. A port the
// settings do not name, or one that refuses the file, is reported with the error once the
// invoices are marked: each mark is a statement of its own, made before the file is sent.
// An empty selection still sends its empty file to the port.
TEST_F(AvulsaVintaro, AFailedFolderMarksNothingAFailedPortKeepsTheMarks)
{
    TresNotas();
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* erro;
        const char* situacao;
    };
    QFile bloqueio(dir.filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const Caso casos[] = {
        {"unknown port", [this] { Portas(QStringLiteral("LPT1=file:") + saida + QLatin1Char('\n'), dir.filePath(QStringLiteral("arquivos"))); },
         "PRN", "I"},
        {"unwritable folder",
         [this] { Portas(QStringLiteral("PRN=file:") + saida + QLatin1Char('\n'), dir.filePath(QStringLiteral("bloqueio/arquivos"))); }, "",
         "G"},
        {"a port that refuses the file",
         [this] {
             Portas(QStringLiteral("PRN=file:") + dir.filePath(QStringLiteral("bloqueio/prn.out")) + QLatin1Char('\n'), dir.filePath(QStringLiteral("arquivos")));
         },
         "", "I"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA IN (9301, 9302)"));
        c.prepara();
        try {
            Imprime("ex_impressao_nota_avulsa_vintaro");
            ADD_FAILURE() << "the run should fail";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.erro))) << e.Message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(saida));
        EXPECT_EQ(Situacao(9301), QString::fromLatin1(c.situacao));
        EXPECT_EQ(Situacao(9302), QString::fromLatin1(c.situacao));
    }
    executa(QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA IN (9301, 9302)"));
    Portas(QStringLiteral("PRN=file:") + saida + QLatin1Char('\n'), dir.filePath(QStringLiteral("arquivos")));
    executa(QStringLiteral("DELETE FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0"));
    Imprime("ex_impressao_nota_avulsa_vintaro");
    ASSERT_TRUE(QFile::exists(saida)) << "no invoice, the empty file is sent all the same";
    EXPECT_TRUE(Porta().isEmpty());
    EXPECT_EQ(Situacao(9301), QStringLiteral("G"));
}

TEST_F(AvulsaVintaro, EveryStatementOfTheVintaroFormPrepares)
{
    QStringList problemas;
    for (const QString& sql : SqlNotaAvulsaVintaro())
        for (const QString& x : conn->Check(sql)) problemas << x;
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(QLatin1Char('\n')).toStdString();
}
