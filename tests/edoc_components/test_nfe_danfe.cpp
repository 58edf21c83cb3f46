// The DANFE of a processed note: a PDF whose text reads back (key, number, totals) and
// whose Code 128 decodes back to the access key.
#include "Tx2NFeExemplo.h"
#include "TestCerts.h"
#include "support/SalvaTela.h"
#include "platform/edoc/nfe/NFeDanfe.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds DANFE PDFs from example notes and reads them back with external programs, so the checks
// rest on what is really on the page. An example's Tx2 text goes through ConverteTx2NFe, the XML
// is wrapped with a protocol for the authorised case or passed bare for contingency, and
// ExportaDanfePdfNFe writes the file. The text then comes from pdftotext, and the bar code from a
// page picture given to zbarimg. Tests that need a program which is not installed are skipped.
QString ExecutaDanfeTeste(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // A program that does not start or runs past 60 seconds yields an empty text, which then fails
    // the caller's search for its content.
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A processed note of the example with its protocol.
QString ProcessadaDanfeTeste(const TExemploTx2NFe& exemplo)
{
    auto docs = ConverteTx2NFe(exemplo.Texto(), TEsquemasNFe::Da(QString()), {});
    // The protocol repeats the note's own key and carries a number that the PDF test looks for
    // later.
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + docs[0]->Xml() +
           QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><chNFe>") + exemplo.Chave() +
           QStringLiteral("</chNFe><dhRecbto>2026-12-17T10:30:00-03:00</dhRecbto><nProt>135260000098765</nProt><cStat>100</cStat>"
                          "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>");
}

} // namespace

TEST(DanfeNFe, PdfTemChaveNumeroTotaisEBarrasDaChave)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftotext, pdftoppm or zbarimg missing";
    QTemporaryDir pasta;
    TExemploTx2NFe exemplo;
    exemplo.itens = 3;
    const QString pdf = pasta.filePath(QStringLiteral("danfe.pdf"));
    ExportaDanfePdfNFe(ProcessadaDanfeTeste(exemplo), pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    // The report is built a second time from the same XML, because the export leaves only a file
    // and the page picture needs the report object.
    auto relatorio = MontaDanfeNFe(ProcessadaDanfeTeste(exemplo));
    ASSERT_EQ(relatorio->Prepare(), 1);
    EXPECT_TRUE(SalvaTela(relatorio->PageImage(1, 110), QStringLiteral("danfe_nfe.png")));
    // The final dash sends the text to standard output, which is what the helper returns.
    const QString texto = ExecutaDanfeTeste(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList grupos;
    // The key is printed in blocks: 44 digits in steps of 4 give eleven groups, joined by single
    // blanks.
    for (int i = 0; i < 44; i += 4) grupos << exemplo.Chave().mid(i, 4);
    EXPECT_TRUE(texto.contains(grupos.join(QLatin1Char(' ')))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 1001")));
    EXPECT_TRUE(texto.contains(QStringLiteral("765,00")));  // 3 items of 255,00
    EXPECT_TRUE(texto.contains(QStringLiteral("135260000098765")));
    // The number 3 belongs to the last item, so this shows that the item list is printed to its
    // end.
    EXPECT_TRUE(texto.contains(QStringLiteral("CARNE BOVINA RESFRIADA CORTE 3")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE DE TESTE LTDA")));
    // The bar code, read from a picture of the page.
    ExecutaDanfeTeste(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-f"),
                                                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                   pasta.filePath(QStringLiteral("pagina"))});
    QString imagem = pasta.filePath(QStringLiteral("pagina-1.png"));
    // pdftoppm pads the page number according to the length of the document, so both spellings are
    // accepted.
    if (!QFile::exists(imagem)) imagem = pasta.filePath(QStringLiteral("pagina-01.png"));
    const QString barras = ExecutaDanfeTeste(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), imagem});
    // zbarimg puts the symbology before the data; unlike the printed text, the bars hold the key
    // without blanks.
    EXPECT_TRUE(barras.contains(QStringLiteral("CODE-128:") + exemplo.Chave())) << barras.toStdString();
}

TEST(DanfeNFe, TextoQueNaoENFeERecusado)
{
    // Well-formed XML of another kind and text that is no XML at all must end in the same
    // exception type.
    EXPECT_THROW(MontaDanfeNFe(QStringLiteral("<retConsSitNFe/>")), EspdComponentException);
    EXPECT_THROW(MontaDanfeNFe(QStringLiteral("não é xml")), EspdComponentException);
}

TEST(DanfeNFe, NotaEmEpecDizQueEContingencia)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir pasta;
    TExemploTx2NFe exemplo;
    exemplo.tpEmis = QStringLiteral("4");
    TOpcoesTx2NFe opcoes;
    opcoes.Agora = QDateTime::currentDateTime();
    opcoes.JustificativaContingencia = QStringLiteral("SEFAZ autorizadora fora do ar desde as 08h");
    auto docs = ConverteTx2NFe(exemplo.Texto(), TEsquemasNFe::Da(QString()), opcoes);
    const QString pdf = pasta.filePath(QStringLiteral("danfe-epec.pdf"));
    // The bare note is exported, without the nfeProc wrapper, so there is no protocol to print and
    // the page has to say so.
    ExportaDanfePdfNFe(docs[0]->Xml(), pdf);
    const QString texto = ExecutaDanfeTeste(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("EPEC REGULARMENTE RECEBIDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("SEFAZ autorizadora fora do ar desde as 08h")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SEM PROTOCOLO DE AUTORIZAÇÃO")));
}
