// The DANFE of a processed note: a PDF whose text reads back (key, number, totals) and
// whose Code 128 decodes back to the access key.
#include "LeituraPdfTeste.h"
#include "Tx2NFeExemplo.h"
#include "tests/support/TestCerts.h"
#include "support/SalvaTela.h"
#include "platform/edoc/nfe/NFeDanfe.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include "platform/os/Printers.h"
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A processed note of the example with its protocol.
QString ProcessadaDanfeTeste(const TExemploTx2NFe& exemplo)
{
    // The converted note is placed directly inside nfeProc, which works only while Xml() returns
    // it without an XML declaration. The protocol is written by hand and takes its key from the
    // same example, so note and protocol agree.
    auto docs = ConverteTx2NFe(exemplo.Texto(), TEsquemasNFe::Da(QString()), {});
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + docs[0]->Xml() +
           QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><chNFe>") + exemplo.Chave() +
           QStringLiteral("</chNFe><dhRecbto>2026-12-17T10:30:00-03:00</dhRecbto><nProt>135260000098765</nProt><cStat>100</cStat>"
                          "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>");
}

// The key as the DANFE prints it: groups of four digits.
QString ChaveEmGruposDanfeTeste(const QString& chave)
{
    QStringList grupos;
    // The bound is the fixed length of an access key: 44 digits give eleven groups. A shorter text
    // would add empty groups at the end.
    for (int i = 0; i < 44; i += 4) grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

// The print layer's preview for the scope of a test: what it was asked to show.
struct TPreviewDanfeTeste {
    struct TVisto {
        QString titulo;
        int paginas = 0;
        QStringList textosPrimeira;
    };
    // One entry for each preview asked for, in order of call. Tests compare its size before and
    // after a call to see that exactly one was shown.
    std::vector<TVisto> vistos;
    TPreviewDanfeTeste()
    {
        // The hook is set on the report class, not on one report, and captures this object's
        // address. The object must therefore outlive every preview made while the hook is in
        // place.
        TRpReport::SetPreviewHook([this](TRpReport& r) {
            // A report that is already prepared is only counted. Otherwise Prepare lays out the
            // pages and returns how many there are.
            const int paginas = r.Prepared() ? r.PageCount() : r.Prepare();
            // Pages are numbered from 1, and page 1 is read only if there is one. A report without
            // pages is recorded with an empty list of texts.
            vistos.push_back({r.ReportTitle, paginas, paginas > 0 ? r.PageAt(1).Texts() : QStringList()});
        });
    }
    // Clears the hook so that no later preview calls into a destroyed object. It sets none rather
    // than the previous one, so two of these objects must not be alive together.
    ~TPreviewDanfeTeste() { TRpReport::SetPreviewHook(nullptr); }
};

// Returns the component's error message, or an empty string if the call succeeded. Exceptions of
// another type are not caught and reach the test framework.
QString FalhaDanfeTeste(const std::function<void()>& chamada)
{
    try {
        chamada();
    } catch (const EspdComponentException& e) {
        return e.Message();
    }
    return QString();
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
    // A second report is built from the same note because the export writes only the PDF. Prepare
    // must run before PageImage, as there is no page to draw until then.
    auto relatorio = MontaDanfeNFe(ProcessadaDanfeTeste(exemplo));
    ASSERT_EQ(relatorio->Prepare(), 1);
    EXPECT_TRUE(SalvaTela(relatorio->PageImage(1, 110), QStringLiteral("danfe_nfe.png")));
    const QString texto = TextoPdfTeste(pdf);
    QStringList grupos;
    for (int i = 0; i < 44; i += 4) grupos << exemplo.Chave().mid(i, 4);
    EXPECT_TRUE(texto.contains(grupos.join(QLatin1Char(' ')))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 1001")));
    EXPECT_TRUE(texto.contains(QStringLiteral("765,00")));  // 3 items of 255,00
    EXPECT_TRUE(texto.contains(QStringLiteral("135260000098765")));
    // The name of the third item shows that the list was printed to its end and not only its first
    // line.
    EXPECT_TRUE(texto.contains(QStringLiteral("CARNE BOVINA RESFRIADA CORTE 3")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE DE TESTE LTDA")));
    // The bar code, read from a picture of the page.
    const QString barras = CodigosPdfTeste(pdf, QDir(pasta.path()));
    EXPECT_TRUE(barras.contains(QStringLiteral("CODE-128:") + exemplo.Chave())) << barras.toStdString();
}

TEST(DanfeNFe, TextoQueNaoENFeERecusado)
{
    // Two different failures must give the same exception type: well-formed XML that is not a
    // note, and text that is not XML at all.
    EXPECT_THROW(MontaDanfeNFe(QStringLiteral("<retConsSitNFe/>")), EspdComponentException);
    EXPECT_THROW(MontaDanfeNFe(QStringLiteral("não é xml")), EspdComponentException);
}

TEST(DanfeNFe, NotaEmEpecDizQueEContingencia)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir pasta;
    TExemploTx2NFe exemplo;
    exemplo.tpEmis = QStringLiteral("4");
    // The reason for the contingency is given through the options and not in the TX2 text, and has
    // to reach the printed page unchanged.
    TOpcoesTx2NFe opcoes;
    opcoes.Agora = QDateTime::currentDateTime();
    opcoes.JustificativaContingencia = QStringLiteral("SEFAZ autorizadora fora do ar desde as 08h");
    auto docs = ConverteTx2NFe(exemplo.Texto(), TEsquemasNFe::Da(QString()), opcoes);
    const QString pdf = pasta.filePath(QStringLiteral("danfe-epec.pdf"));
    // The note is exported alone, without nfeProc or a protocol. That is why the page has to say
    // it has no authorisation protocol.
    ExportaDanfePdfNFe(docs[0]->Xml(), pdf);
    const QString texto = TextoPdfTeste(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("EPEC REGULARMENTE RECEBIDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("SEFAZ autorizadora fora do ar desde as 08h")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SEM PROTOCOLO DE AUTORIZAÇÃO")));
}

TEST(DanfeNFe, VisualizacaoPassaPeloPreviewDaCamadaDeImpressao)
{
    // Declared before the component and the production object, so it is destroyed after them and
    // the hook is in place for as long as they exist.
    TPreviewDanfeTeste preview;
    TspdNFe componente;
    TNFeProducao producao(componente);
    struct TCaso {
        int itens;
        bool variasPaginas;
    };
    // The two sizes stand on either side of a page break: 3 items must fit on one page and 200
    // must run over to more.
    const TCaso casos[] = {{3, false}, {200, true}};
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.itens);
        TExemploTx2NFe exemplo;
        exemplo.itens = caso.itens;
        const auto antes = preview.vistos.size();
        producao.VisualizarDanfe(QStringLiteral("1"), ProcessadaDanfeTeste(exemplo), QString());
        // This must stop the test if no preview was recorded, because calling back() on an empty
        // vector is undefined behaviour.
        ASSERT_EQ(preview.vistos.size(), antes + 1);
        const auto& visto = preview.vistos.back();
        EXPECT_EQ(visto.titulo, QStringLiteral("DANFE ") + exemplo.Chave());
        if (caso.variasPaginas) {
            EXPECT_GT(visto.paginas, 1);
        } else {
            EXPECT_EQ(visto.paginas, 1);
        }
        // On a list, contains looks for an entry equal to the whole text, so the grouped key must
        // be a text of its own. The protocol below is searched in the joined texts, where it may
        // be part of a longer one.
        EXPECT_TRUE(visto.textosPrimeira.contains(ChaveEmGruposDanfeTeste(exemplo.Chave()))) << visto.textosPrimeira.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(visto.textosPrimeira.join(QLatin1Char('\n')).contains(QStringLiteral("135260000098765")));
    }
    // A text that is not an NF-e never reaches the preview.
    EXPECT_FALSE(FalhaDanfeTeste([&] { producao.VisualizarDanfe(QStringLiteral("1"), QStringLiteral("<retConsSitNFe/>"), QString()); }).isEmpty());
    // Two cases gave two previews, so the refused text added none.
    EXPECT_EQ(preview.vistos.size(), 2u);
}

TEST(DanfeNFe, ImpressaoVaiAImpressoraPeloServicoDeImpressao)
{
    ScopedPrinterService impressoras;
    impressoras->Installed = {QStringLiteral("HP_LaserJet"), QStringLiteral("Epson_LX-300")};
    impressoras->Default = QStringLiteral("HP_LaserJet");
    // The chosen printer differs from the service's default on purpose. When no name is given, the
    // job must go to Epson_LX-300, which shows that this choice comes before the default.
    PrinterService().SelectComponentPrinter(QStringLiteral("Epson_LX-300"));
    TspdNFe componente;
    TNFeProducao producao(componente);
    TExemploTx2NFe exemplo;
    const QString xml = ProcessadaDanfeTeste(exemplo);
    // Only the reading of the queued PDF needs pdftotext. Printer, copies, title and the PDF
    // signature are checked without it.
    const bool lePdf = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    QTemporaryDir pasta;
    struct TCaso {
        const char* pedida;
        const char* usada;
    };
    // A stored Windows name reaches its CUPS queue; no name: the printer chosen for the components.
    const TCaso casos[] = {{"HP LaserJet", "HP_LaserJet"}, {"", "Epson_LX-300"}};
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.pedida);
        const auto antes = impressoras->Jobs.size();
        producao.ImprimirDanfe(QStringLiteral("1"), xml, QString(), QString::fromLatin1(caso.pedida));
        ASSERT_EQ(impressoras->Jobs.size(), antes + 1);
        const auto& trabalho = impressoras->Jobs.back();
        EXPECT_EQ(trabalho.Job.Printer, QString::fromLatin1(caso.usada));
        EXPECT_EQ(trabalho.Job.Copies, 1);
        EXPECT_EQ(trabalho.Job.Title, QStringLiteral("DANFE ") + exemplo.Chave());
        ASSERT_TRUE(trabalho.Bytes.startsWith("%PDF"));
        if (lePdf) {
            const QString arquivo = pasta.filePath(QStringLiteral("trabalho.pdf"));
            QFile f(arquivo);
            // Both cases write to the same file, so it is truncated to keep the end of a longer
            // earlier job from remaining.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(trabalho.Bytes);
            // The file is closed before the external program reads it, since bytes still in the
            // buffer would be missing from what it sees.
            f.close();
            const QString texto = TextoPdfTeste(arquivo);
            EXPECT_TRUE(texto.contains(ChaveEmGruposDanfeTeste(exemplo.Chave()))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("135260000098765")));
        }
    }
    // A printer that is not installed, and a queue that refuses: the error names the
    // printer and what failed, and nothing is queued.
    const QString ausente = FalhaDanfeTeste([&] { producao.ImprimirDanfe(QStringLiteral("1"), xml, QString(), QStringLiteral("Zebra_ZT230")); });
    EXPECT_TRUE(ausente.contains(QStringLiteral("\"Zebra_ZT230\"")) && ausente.contains(QStringLiteral("não está instalada"))) << ausente.toStdString();
    EXPECT_TRUE(ausente.contains(exemplo.Chave()));
    // Set only after the successful jobs, and used with an installed printer, so the error can
    // come only from the queue and not from an unknown name.
    impressoras->RefuseWith = QStringLiteral("fila da impressora parada");
    const QString recusada = FalhaDanfeTeste([&] { producao.ImprimirDanfe(QStringLiteral("1"), xml, QString(), QStringLiteral("HP_LaserJet")); });
    EXPECT_TRUE(recusada.contains(QStringLiteral("HP_LaserJet")) && recusada.contains(QStringLiteral("fila da impressora parada"))) << recusada.toStdString();
    // The count is still the two jobs of the cases above, so neither failed print left anything in
    // the queue.
    EXPECT_EQ(impressoras->Jobs.size(), 2u);
}
