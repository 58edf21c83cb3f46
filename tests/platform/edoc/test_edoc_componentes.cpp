// The components' shared behaviour: the "not available" implementation, the argument
// rules, unpacking distributed documents, the certificate's expiry and the ini file.
#include "platform/core/Compress.h"
#include "platform/core/DateTime.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the three document components through a table of calls and then through narrower cases,
// checking results, exception texts and what reaches the sender. Each table row holds a component
// name, a call name and a function that makes that call. The parameterised test runs a row on
// fresh components, and compares the message with the row's two names, so those names must match
// the call the function really makes. The later tests use either a scoped fake that answers and
// records calls, or real files in temporary directories.
struct ChamadaIndisponivel {
    const char* componente;
    const char* chamada;
    std::function<void(TspdNFe&, TspdCTe&, TspdMDFe&)> executa;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. A failing row is then shown as, for example, TspdNFe.EnviarNF instead of as raw bytes.
void PrintTo(const ChamadaIndisponivel& c, std::ostream* os) { *os << c.componente << "." << c.chamada; }

// Built on the first call and returned by reference afterwards. Every function receives all three
// components, so rows of different kinds share one signature, and each uses only the one it names.
// Arguments need only get as far as the refusal: EnviarDesacordo is given 20 characters because a
// text outside 16 to 254 would be refused for its length instead.
const std::vector<ChamadaIndisponivel>& ChamadasIndisponiveis()
{
    static const std::vector<ChamadaIndisponivel> chamadas = {
        {"TspdNFe", "ConverterLoteParaXml",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) {
             QString xml;
             n.ConverterLoteParaXml("tx2", TspdNFe::lkTXTDataSet, xml, false, TspdNFe::pl_009n);
         }},
        {"TspdNFe", "AssinarNota", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { QString x; n.AssinarNota("<NFe/>", x); }},
        {"TspdNFe", "EnviarNF", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { QString r; n.EnviarNF("1", "<NFe/>", r); }},
        {"TspdNFe", "ConsultarRecibo", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { QString r; n.ConsultarRecibo("351", r); }},
        {"TspdNFe", "ConsultarNF", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.ConsultarNF("3526"); }},
        {"TspdNFe", "CancelarNFeEvento",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.CancelarNFeEvento("3526", "135", "justificativa", "2026-12-17T10:00:00", 1, "-03:00", "1"); }},
        {"TspdNFe", "InutilizarNF",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.InutilizarNF("", "26", "12345678000199", "55", "1", "10", "12", "justificativa"); }},
        {"TspdNFe", "StatusDoServico", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.StatusDoServico(); }},
        {"TspdNFe", "ExportarDanfe",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.ExportarDanfe("1", "<nfeProc/>", "retrato.rtm", 1, "/tmp/nao-gravado.pdf", false); }},
        {"TspdNFe", "ImprimirDanfe", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.ImprimirDanfe("1", "<nfeProc/>", "", ""); }},
        {"TspdNFe", "EnviarNotaDestinatarioAnexos",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.EnviarNotaDestinatarioAnexos("a.pdf", "a.xml"); }},
        {"TspdNFe", "EnviarManifestacaoDestinatario",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.EnviarManifestacaoDestinatario(1, "3526", "1", "", "2026", 1, "-03:00", "91"); }},
        {"TspdNFe", "ConsultarDistribuicaoDFeChave",
         [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.ConsultarDistribuicaoDFeChave("35", "1", "3526"); }},
        {"TspdNFe", "ConsultarCadastro", [](TspdNFe& n, TspdCTe&, TspdMDFe&) { n.ConsultarCadastro("1", "CNPJ", "SP"); }},
        {"TspdCTe", "GerarXMLporTX2", [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.GerarXMLporTX2("tx2"); }},
        {"TspdCTe", "AssinarCT", [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.AssinarCT("<CTe/>"); }},
        {"TspdCTe", "EnviarCTSincrono", [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.EnviarCTSincrono("<CTe/>"); }},
        {"TspdCTe", "ConsultarCT", [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.ConsultarCT("3526"); }},
        {"TspdCTe", "CancelarCTEvento",
         [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.CancelarCTEvento("3526", "1", "justificativa", "2026", "1"); }},
        {"TspdCTe", "InutilizarCT",
         [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.InutilizarCT("26", "1", "57", "1", "1", "2", "justificativa"); }},
        {"TspdCTe", "EnviarDesacordo",
         [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.EnviarDesacordo("3526", "2026", QString(20, 'x'), "01"); }},
        {"TspdCTe", "ConsultarDistribuicaoDFe",
         [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.ConsultarDistribuicaoDFe("35", "1", "0", "ultNSU"); }},
        {"TspdCTe", "StatusDoServico", [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.StatusDoServico(); }},
        {"TspdCTe", "ExportarDACTEParaPDF",
         [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.ExportarDACTEParaPDF("<cteProc/>", "", "/tmp/nao-gravado.pdf", 1); }},
        {"TspdCTe", "ImprimirDACTE", [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.ImprimirDACTE("<cteProc/>", ""); }},
        {"TspdCTe", "EnviarConhecimentoTomadorAnexos",
         [](TspdNFe&, TspdCTe& c, TspdMDFe&) { c.EnviarConhecimentoTomadorAnexos("a.xml", "a.pdf"); }},
        {"TspdMDFe", "ConverterTx2ParaXml", [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.ConverterTx2ParaXml("tx2"); }},
        {"TspdMDFe", "AssinarMDFe", [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.AssinarMDFe("<MDFe/>"); }},
        {"TspdMDFe", "EnviarMDFeSincrono", [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.EnviarMDFeSincrono("<MDFe/>"); }},
        {"TspdMDFe", "ConsultarMDFe", [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.ConsultarMDFe("3526"); }},
        {"TspdMDFe", "CancelarMDFe",
         [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.CancelarMDFe("3526", "1", "justificativa", "2026", "1", "-03:00"); }},
        {"TspdMDFe", "EncerrarMDFe",
         [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.EncerrarMDFe("3526", "1", "2026", "1", "2026-12-17", "35", "3550308", "-03:00", ""); }},
        {"TspdMDFe", "StatusDoServicoMDFe", [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.StatusDoServicoMDFe(); }},
        {"TspdMDFe", "ExportarMDFe",
         [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.ExportarMDFe("<mdfeProc/>", "", "/tmp/nao-gravado.pdf", 1); }},
        {"TspdMDFe", "ImprimirMDFe", [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.ImprimirMDFe("<mdfeProc/>", ""); }},
        {"TspdMDFe", "EnviaEmailXMLMDFe",
         [](TspdNFe&, TspdCTe&, TspdMDFe& m) { m.EnviaEmailXMLMDFe("a.xml", "a.pdf", "cliente@exemplo.com.br"); }},
    };
    return chamadas;
}

class IndisponivelTest : public ::testing::TestWithParam<ChamadaIndisponivel> {};

} // namespace

// Without an installed implementation every call refuses, naming itself: nothing is
// reported sent, printed or mailed when nothing was.
TEST_P(IndisponivelTest, EveryCallRaisesNotAvailable)
{
    TspdNFe nfe;
    TspdCTe cte;
    TspdMDFe mdfe;
    // Both passwords are set on every component and share the ending Segredo9, so a single search
    // of the message detects a leak of either one, whichever component the row calls.
    for (TspdComponenteEdoc* c : std::initializer_list<TspdComponenteEdoc*>{&nfe, &cte, &mdfe}) {
        c->SenhaCertificado = QStringLiteral("Cert#Segredo9");
        c->EmailSettings.Senha = QStringLiteral("Mail#Segredo9");
    }
    const ChamadaIndisponivel& p = GetParam();
    try {
        // Only the not-available exception is caught below. Another exception type escapes the
        // body and GoogleTest reports it as a failure, so a row cannot pass by failing for a
        // different reason.
        p.executa(nfe, cte, mdfe);
        FAIL() << "no exception";
    } catch (const EComponenteEdocIndisponivel& e) {
        // The whole text is compared with what Mensagem builds from the row's names, which ties
        // the exception to the component and call that were really used.
        EXPECT_EQ(e.Message(), TComponenteEdocIndisponivel::Mensagem(p.componente, p.chamada));
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(p.chamada)));
        EXPECT_FALSE(e.Message().contains("Segredo9"));
    }
    // The three export rows all write to this path, so a file found here means that a refused
    // export still produced output.
    EXPECT_FALSE(QFile::exists("/tmp/nao-gravado.pdf"));
}

INSTANTIATE_TEST_SUITE_P(EdocComponentes, IndisponivelTest, ::testing::ValuesIn(ChamadasIndisponiveis()),
                         [](const auto& info) {
                             // GoogleTest requires unique names made of letters, digits and
                             // underscores. The component prefix provides the uniqueness:
                             // StatusDoServico exists in both TspdNFe and TspdCTe.
                             return std::string(info.param.componente) + "_" + info.param.chamada;
                         });

TEST(EdocComponentes, NotAvailableMessageNamesTheComponentAndTheCall)
{
    // Pins the literal wording. The parameterised test compares against Mensagem itself, so a
    // changed sentence would go unnoticed there and shows up only here.
    EXPECT_EQ(TComponenteEdocIndisponivel::Mensagem("TspdCTe", "EnviarCTSincrono"),
              QStringLiteral("O componente TspdCTe não está disponível nesta instalação: EnviarCTSincrono não foi executado."));
}

// ---- EnviarDesacordo: the observation's length ---------------------------------------

namespace {
// A text length in characters and whether EnviarDesacordo must accept it; both limits, 16 and 254,
// are inclusive.
struct CasoDesacordo {
    int tamanho;
    bool aceita;
};
class DesacordoTest : public ::testing::TestWithParam<CasoDesacordo> {};
} // namespace

TEST_P(DesacordoTest, ObservationLengthIsCheckedBeforeAnythingIsSent)
{
    ScopedEdocFake sefaz;
    const QString resposta = RespostaEvento(TDocumentoSefaz::dsCTe, "35261212345678000199570010000000011000000010",
                                            "135260000000001", "2026-12-17T11:00:00-03:00", "610110");
    // Registers the reply in advance, so the accepted cases can check that the component hands it
    // back unchanged.
    sefaz.Responde("EnviarDesacordo", resposta);
    TspdCTe cte;
    // The letter ç is one character but two bytes in UTF-8, which separates a count of characters
    // from a count of bytes. 15 of them take 30 bytes and must still be refused; 254 take 508
    // bytes and must still be accepted.
    const QString observacao(GetParam().tamanho, QChar(u'ç'));
    if (GetParam().aceita) {
        EXPECT_EQ(cte.EnviarDesacordo("3526", "2026-12-17T10:00:00-03:00", observacao, "01"), resposta);
        // This has to be an ASSERT: the next lines dereference the recorded call, which exists
        // only if the call got through. The count is asked for with the component's name in front,
        // the last call by its bare name.
        ASSERT_EQ(sefaz.Contagem("TspdCTe.EnviarDesacordo"), 1);
        EXPECT_EQ(sefaz.Ultima("EnviarDesacordo")->Argumento("aObservacao"), observacao);
        EXPECT_EQ(sefaz.Ultima("EnviarDesacordo")->Argumento("aSequenciaEvento"), "01");
    } else {
        try {
            cte.EnviarDesacordo("3526", "2026-12-17T10:00:00-03:00", observacao, "01");
            FAIL() << "no exception";
        } catch (const EspdComponentException& e) {
            EXPECT_TRUE(e.Message().contains("de 16 a 254 caracteres")) << e.what();
            // The actual length must be in the message too. The refused lengths are 15 and 255,
            // and neither can be found in the phrase about 16 to 254, so the limits alone do not
            // satisfy this check.
            EXPECT_TRUE(e.Message().contains(QString::number(GetParam().tamanho))) << e.what();
        }
        // A refusal must come before the call is handed on, so the fake has recorded nothing at
        // all.
        EXPECT_TRUE(sefaz.Chamadas().empty());
    }
}

// The values sit on both sides of each limit: 15 and 16 at the lower end, 254 and 255 at the
// upper.
INSTANTIATE_TEST_SUITE_P(EdocComponentes, DesacordoTest,
                         ::testing::Values(CasoDesacordo{15, false}, CasoDesacordo{16, true}, CasoDesacordo{254, true},
                                           CasoDesacordo{255, false}),
                         [](const auto& info) { return "Caracteres" + std::to_string(info.param.tamanho); });

// ---- DescompactarXMLZip -----------------------------------------------------------------

TEST(EdocComponentes, DescompactarXMLZipUnpacksBase64OfGzip)
{
    // The accented name shows that the unpacked bytes are decoded as UTF-8. The 2000 repeated
    // letters shrink to very little, so the result is many times larger than the packed input and
    // unpacking cannot rely on a buffer of similar size.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><xNome>AÇOUGUE SÃO JOSÉ</xNome>") +
                        QString(2000, QLatin1Char('x')) + QStringLiteral("</nfeProc>");
    QString base64 = EncodeBase64(CompressGzip(xml.toUtf8()));
    TspdNFe nfe;
    TspdCTe cte;
    EXPECT_EQ(nfe.DescompactarXMLZip(base64), xml);
    EXPECT_EQ(cte.DescompactarXMLZip(base64), xml);
    // Replies may wrap the Base64 text in lines.
    for (int i = 76; i < base64.size(); i += 77) base64.insert(i, QLatin1Char('\n'));
    EXPECT_EQ(nfe.DescompactarXMLZip(base64), xml);
}

TEST(EdocComponentes, DescompactarXMLZipTakesTheDocumentOfADistributionReply)
{
    const QString xml = QStringLiteral("<cteProc><chCTe>35261212345678000199570010000000011000000010</chCTe></cteProc>");
    const QString resposta = RespostaDistribuicao({{"000000000000123", "procCTe_v4.00.xsd", xml}});
    // Captures only the text between the docZip tags, skipping whatever attributes follow the NSU.
    // This feeds the component the content as it stands in a reply, not a value packed by the
    // test.
    const QRegularExpressionMatch m = QRegularExpression("<docZip NSU=\"000000000000123\"[^>]*>([^<]+)</docZip>").match(resposta);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(resposta);
    TspdCTe cte;
    EXPECT_EQ(cte.DescompactarXMLZip(m.captured(1)), xml);
}

TEST(EdocComponentes, DescompactarXMLZipRefusesWhatIsNotAPackedDocument)
{
    TspdNFe nfe;
    // Each text fails at a different stage: characters that are not Base64, valid Base64 whose
    // content is not gzip, and a gzip stream cut short. In the last, 12 Base64 characters give 9
    // bytes, less than the 10-byte gzip header.
    for (const QString& texto : {QStringLiteral("não é base64!"), EncodeBase64("texto sem gzip"),
                                 EncodeBase64(CompressGzip("<nfeProc/>")).left(12)}) {
        try {
            nfe.DescompactarXMLZip(texto);
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test at the first one accepted.
            ADD_FAILURE() << "accepted: " << qPrintable(texto);
        } catch (const EspdComponentException& e) {
            EXPECT_TRUE(e.Message().startsWith("Documento compactado inválido: ")) << e.what();
        }
    }
}

// ---- VencimentoCertificado ----------------------------------------------------------------

namespace {
// Creates one key and certificate for the whole suite, because generating an RSA key for each test
// would be slow. The tests only read the shared directory.
class VencimentoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pasta = new QTemporaryDir;
        // RunOpenssl returns an error text, and an empty one counts as success. The 45 days given
        // here are the same 45 that the expiry test adds to the current time, so the two must
        // change together.
        QString err = TestCerts::RunOpenssl(pasta->path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                                            "a1.key", "-out", "a1.crt", "-days", "45", "-subj",
                                                            "/CN=FRIGORIFICO TESTE LTDA:12345678000199"});
        // Runs only if the first command succeeded, since it packs the key and certificate written
        // there into the password-protected a1.pfx that the components open.
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(pasta->path(), {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out",
                                                        "a1.pfx", "-passout", "pass:Cert#Segredo9"});
        // The outcome is kept so that each test can assert it and fail at its start if the
        // certificate could not be made; the openssl error itself goes to stderr.
        pronto = err.isEmpty();
        if (!pronto) fprintf(stderr, "openssl: %s\n", qPrintable(err));
    }
    static void TearDownTestSuite()
    {
        // Destroying the QTemporaryDir removes the directory with the key and certificate files.
        delete pasta;
        pasta = nullptr;
    }
    static QTemporaryDir* pasta;
    static bool pronto;
};
QTemporaryDir* VencimentoTest::pasta = nullptr;
bool VencimentoTest::pronto = false;
} // namespace

TEST_F(VencimentoTest, ReadFromTheCertificateFileInEveryKind)
{
    ASSERT_TRUE(pronto);
    // The certificate was made slightly before this moment, so its expiry falls a little short of
    // now plus 45 days. Days are fractional and a day has 1440 minutes, so the tolerance of 5.0 /
    // 1440.0 used below is five minutes. The expected value is in local time: an expiry left in
    // UTC would miss by whole hours wherever the zones differ.
    const double esperado = TDateTime::FromQDateTime(QDateTime::currentDateTime()).Days() + 45.0;
    TspdNFe nfe;
    TspdCTe cte;
    TspdMDFe mdfe;
    for (TspdComponenteEdoc* c : std::initializer_list<TspdComponenteEdoc*>{&nfe, &cte, &mdfe}) {
        c->CaminhoCertificado = pasta->filePath("a1.pfx");
        c->SenhaCertificado = "Cert#Segredo9";
        EXPECT_NEAR(c->VencimentoCertificado().Days(), esperado, 5.0 / 1440.0) << c->ClassName();
    }
}

TEST_F(VencimentoTest, CertificateThatCannotBeOpenedRaisesWithoutThePassword)
{
    ASSERT_TRUE(pronto);
    struct Caso {
        QString caminho;
        QString senha;
    };
    // A wrong password for a real file, a file that does not exist, and no path at all. Both
    // passwords end in Segredo9, so the same search covers every case.
    for (const Caso& caso : {Caso{pasta->filePath("a1.pfx"), "Errada#Segredo9"}, Caso{pasta->filePath("nao-existe.pfx"), "Cert#Segredo9"},
                             Caso{QString(), "Cert#Segredo9"}}) {
        TspdNFe nfe;
        nfe.CaminhoCertificado = caso.caminho;
        nfe.SenhaCertificado = caso.senha;
        try {
            nfe.VencimentoCertificado();
            ADD_FAILURE() << "no exception for " << qPrintable(caso.caminho);
        } catch (const EspdComponentException& e) {
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_FALSE(e.Message().contains("Segredo9")) << e.what();
        }
    }
}

// ---- LoadConfig ---------------------------------------------------------------------------

namespace {
// Returns void because ASSERT_TRUE needs that to leave a function early. The QFile closes on
// return, so the text is on disk before LoadConfig opens it.
void GravaIniEdoc(const QString& caminho, const QByteArray& texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
}
} // namespace

TEST(EdocComponentes, LoadConfigReadsTheKindsSectionAndKeepsWhatIsAbsent)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath("nfeConfig.ini");
    // Two sections hold different values for the same key, Ambiente, so reading the wrong section
    // changes the result. The password is in the file on purpose, to show that it is ignored.
    GravaIniEdoc(ini, "[NFe]\nIntervaloConsulta=5000\nAmbiente=0\nModoOperacao=3\nDiretorioXmlDestinatario=/srv/xml/dest\n"
                      "DiretorioTemplates=/srv/templates/\nDiagnosticMode=1\nSenhaCertificado=do-arquivo\n"
                      "LogotipoEmitente=/srv/logo.bmp\n[CTe]\nAmbiente=1\nDiretorioXmlTomadorServico=/srv/xml/cte\n");
    TspdNFe nfe;
    // Set before loading: CNPJ is missing from the file and the password is present with another
    // value, and both must come through unchanged.
    nfe.CNPJ = "11111111000111";
    nfe.SenhaCertificado = "do-banco";
    nfe.LoadConfig(ini);
    EXPECT_EQ(nfe.Ambiente, TAmbiente::akProducao);
    EXPECT_EQ(nfe.ModoOperacao, TspdNFe::moEPEC);
    // The file gives this directory without a final slash and the getter adds one, while
    // DiretorioTemplates, already ending in a slash, stays as it is.
    EXPECT_EQ(nfe.GetDiretorioXmlDestinatario(), "/srv/xml/dest/");
    EXPECT_EQ(nfe.DiretorioTemplates, "/srv/templates/");
    EXPECT_TRUE(nfe.DiagnosticMode);
    EXPECT_EQ(nfe.DanfeSettings.LogotipoEmitente, "/srv/logo.bmp");
    EXPECT_EQ(nfe.CNPJ, "11111111000111");      // absent from the file
    EXPECT_EQ(nfe.SenhaCertificado, "do-banco");  // never taken from a file

    TspdCTe cte;
    // Reads the same file through another kind. ModoOperacao=3 appears only under [NFe], so the
    // normal mode here shows that one section's keys do not spill into another.
    cte.LoadConfig(ini);
    EXPECT_EQ(cte.Ambiente, TAmbiente::akHomologacao);
    EXPECT_EQ(cte.ModoOperacao, TspdCTe::moNormal);
    EXPECT_EQ(cte.GetDiretorioXmlTomadorServico(), "/srv/xml/cte/");
}

TEST(EdocComponentes, LoadConfigRefusesAValueOutOfItsRangeNamingTheKey)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath("mdfeConfig.ini");
    // The two acceptable keys come before the bad one. Assigning values while reading would
    // therefore already have changed the directory and the environment by the time ModoOperacao is
    // refused, so all values must be checked before any is stored.
    GravaIniEdoc(ini, "[MDFe]\nDiretorioXmlDestinatario=/srv/xml/mdfe\nAmbiente=0\nModoOperacao=2\n");
    TspdMDFe mdfe;
    try {
        mdfe.LoadConfig(ini);
        FAIL() << "no exception";
    } catch (const EspdComponentException& e) {
        EXPECT_TRUE(e.Message().contains("ModoOperacao")) << e.what();
        // The rejected value must appear in quotes, so a 2 elsewhere in the message, such as in a
        // range, is not enough.
        EXPECT_TRUE(e.Message().contains("\"2\"")) << e.what();
    }
    // Nothing of the file was taken.
    EXPECT_EQ(mdfe.ModoOperacao, TspdMDFe::moNormal);
    // The file asks for 0, which the previous test shows to be production, so finding homologation
    // proves that the value was not applied.
    EXPECT_EQ(mdfe.Ambiente, TAmbiente::akHomologacao);
    EXPECT_TRUE(mdfe.DiretorioXmlDestinatario.isEmpty());
    // A missing file raises as well, instead of quietly leaving the component with its defaults.
    EXPECT_THROW(mdfe.LoadConfig(pasta.filePath("nao-existe.ini")), EspdComponentException);
}
