// The forced download of a destined document's XML from the browser's XML tab, on the embedded
// demo database with the e-document components scripted: the NF-e asked by its key and the
// CT-e by its NSU, the processed document stored with the record's flags in one go, the
// summary-only answer that stops the run, SEFAZ unavailable.
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/U_Nota_Entrada_Novo_p.h"
#include "purchases/invoices/SituacaoSefazEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/StdCtrls.h"
#include "tests/purchases/invoices/NotaEntradaDemo.h"
#include "tests/support/DocumentosRecebidosTeste.h"
#include "tests/support/RetratoBanco.h"
#include <gtest/gtest.h>

namespace {

// This is the 44-digit NF-e access key: 35 for the state, four digits for year and month, the
// issuer's CNPJ 33444555000166, model 55, series 001, number 000008801, then emission type, random
// code and check digit. The XML constants below repeat the same CNPJ, number and key, so a change
// here has to be carried into them.
const QString kNfeDownload = QStringLiteral("35261233444555000166550010000088011000088013");  // 301, XML not downloaded
// Same layout with model 57, which marks a CT-e: issuer 55666777000144, series 001, number 99.
const QString kCteDownload = QStringLiteral("35261255666777000144570010000000991000000995");  // 310, added below

// A full document inside its nfeProc envelope, still without a signature; the test passes it
// through AssinadoPeloEmitente before scripting it as an answer. The root tag has to stay first in
// the text, because Guardados identifies a stored XML by its first eight characters.
const QString kNfeProc = QStringLiteral(
    "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe35261233444555000166550010000088011000088013\" "
    "versao=\"4.00\"><ide><nNF>8801</nNF><dhEmi>2026-12-20T08:00:00-03:00</dhEmi></ide><emit><CNPJ>33444555000166</CNPJ></emit></infNFe></NFe>"
    "</nfeProc>");
// The summary for the same key: it names the issuer and the situation but has no infNFe, so it
// cannot stand in for the document itself.
const QString kResNFe = QStringLiteral(
    "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>35261233444555000166550010000088011000088013</chNFe>"
    "<CNPJ>33444555000166</CNPJ><xNome>FRIGORIFICO BOI GORDO LTDA</xNome><cSitNFe>1</cSitNFe></resNFe>");
// CT-e counterpart of kNfeProc, also signed at the point of use. Its infCte Id is the prefix CTe
// followed by kCteDownload.
const QString kCteProc = QStringLiteral(
    "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte Id=\"CTe35261255666777000144570010000000991000000995\" "
    "versao=\"4.00\"><ide><nCT>99</nCT><dhEmi>2026-12-20T08:00:00-03:00</dhEmi></ide><emit><CNPJ>55666777000144</CNPJ></emit></infCte></CTe>"
    "</cteProc>");

// Fixture that opens the form on the XML tab with one extra CT-e record. The tests script sefaz,
// run the button's handler, then read the result from three places: the stored XML rows, the flags
// of the record and the coloured lines of the pane. GoogleTest builds a new fixture for each test,
// so scripted answers are set inside the test that needs them.
class DownloadXmlEmbutido : public NotaEntradaDemo {
protected:
    ScopedEdocFake sefaz;

    void SetUp() override
    {
        // The base runs first because the lines below already use demo and f.
        NotaEntradaDemo::SetUp();
        // The CT-e goes in before the tab is opened, so that the list can contain it when
        // Posiciona looks for it. Its three flags start at N and WEBSERVICE_RETORNO is left null,
        // so an S seen later was put there by the download.
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, NSU, TIPO_CONSULTA, "
                                    "SITUACAO_NFE, DHEMI, XML_DOWNLOAD, XML_EXPORTADO, CIENCIAOPERACAO_CONFIRMADA, IGNORAR_IMPORTACAO) "
                                    "VALUES (310, 1, '") +
                     kCteDownload + QStringLiteral("', 1310, 'CTE', 'AUTORIZADA', SYSDATE, 'N', 'N', 'N', 0)"));
        f->Show();
        // The period starts ten days back, which leaves the CT-e issued at SYSDATE inside it.
        f->cxDataInicial->Date(demo.Hoje() - 10);
        f->pgPrincipal->ActivePage(f->tsImportacaoXML);
        f->pgPrincipalChange(f->pgPrincipal);
    }
    // Puts the list on the record the handler is to work on, so call it before the handler. An
    // ASSERT ends just the function it is in, which is why this returns void and why a failed
    // search is reported without ending the calling test.
    void Posiciona(const QString& chave) { ASSERT_TRUE(f->Q_ImportaXML.Locate(QStringLiteral("CHAVE"), Variant(chave), {})); }
    // One string per XML stored for the key, oldest id first, such as "301|NFE|<nfeProc". Eight
    // characters are enough to tell a processed document from a summary, and an empty list means
    // nothing is stored.
    QStringList Guardados(const QString& chave)
    {
        return demo.Valores(QStringLiteral("SELECT ID_MDECONSULTARETORNO || '|' || TIPO_CONSULTA || '|' || SUBSTR(ARQUIVO_XML, 1, 8) "
                                           "FROM NORVA_FIS.MDE_XMLNFE WHERE CHAVE = '") +
                            chave + QStringLiteral("' ORDER BY ID_XMLNFE"));
    }
    // Three flags in the order acknowledged, downloaded, exported, then the return text, with '-'
    // standing for null. "SNN|-" is therefore a record acknowledged but not downloaded, and
    // "SSS|-" one fully marked without a text. An id that does not exist gives an empty string.
    QString Marcas(int id)
    {
        return demo.Valores(QStringLiteral("SELECT CIENCIAOPERACAO_CONFIRMADA || XML_DOWNLOAD || XML_EXPORTADO || '|' || NVL(WEBSERVICE_RETORNO, '-') "
                                           "FROM NORVA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = %1")
                                .arg(id))
            .join(QLatin1Char(','));
    }
};

} // namespace

TEST_F(DownloadXmlEmbutido, TheStatementsPrepareAndTheHiddenButtonCarriesTheHandler)
{
    // Check returns the problems found in a statement, so an empty list means it is accepted
    // against the demo schema; the failing SQL is printed with the message.
    for (const QString& s : {NotaEntradaNovoSQL::CodigoOrgaoPorUF(), NotaEntradaNovoSQL::InsereXmlDestinado(), NotaEntradaNovoSQL::MarcaDownloadNFe(),
                             NotaEntradaNovoSQL::MarcaDownloadCTe(), NotaEntradaNovoSQL::VerificaXml(), NotaEntradaNovoSQL::ExcluiXml(),
                             NotaEntradaNovoSQL::Empresas()})
        EXPECT_EQ(demo.Conexao->Check(s), QStringList()) << s.toStdString();
    // The button is neither visible nor enabled, so the tests start the download through OnClick
    // or by calling the handler directly.
    EXPECT_FALSE(f->btnForcarDownloadXML->Visible());
    EXPECT_FALSE(f->btnForcarDownloadXML->Enabled());
    ASSERT_TRUE(f->btnForcarDownloadXML->OnClick);
    EXPECT_EQ(f->BuscarCodigoOrgaoPorUF(QStringLiteral("MG")), QStringLiteral("31"));
    // An unknown state gives an empty string, not an exception.
    EXPECT_EQ(f->BuscarCodigoOrgaoPorUF(QStringLiteral("XX")), QString());
}

TEST_F(DownloadXmlEmbutido, AnNfeIsAskedByItsKeyAndItsProcessedXmlIsStoredWithTheFourFlags)
{
    Posiciona(kNfeDownload);
    // A summary packed first does not hide the processed document behind it.
    sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFeChave"),
                   RespostaDistribuicao({{QStringLiteral("1201"), QStringLiteral("resNFe_v1.01.xsd"), kResNFe},
                                         {QStringLiteral("1201"), QStringLiteral("procNFe_v4.00.xsd"), AssinadoPeloEmitente(kNfeProc)}}));
    // Going through OnClick also proves that the event is wired to the handler, which the tests
    // calling btnForcarDownloadXMLClick directly do not show.
    f->btnForcarDownloadXML->OnClick(f->btnForcarDownloadXML);

    const TChamadaEdoc& c = *sefaz.Ultima(QStringLiteral("ConsultarDistribuicaoDFeChave"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aCodigoUF")), QStringLiteral("35"));
    // The CNPJ sent differs from the issuer's 33444555000166 held in the key: the query is made
    // for the company that received the document.
    EXPECT_EQ(c.Argumento(QStringLiteral("aCNPJCPF")), QStringLiteral("11444777000161"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aChave")), kNfeDownload);
    EXPECT_EQ(Guardados(kNfeDownload), QStringList{QStringLiteral("301|NFE|<nfeProc")});
    // The fourth value is the return text, written for an NF-e along with the three flags.
    EXPECT_EQ(Marcas(301), QStringLiteral("SSS|Download NFe gerado a partir da importação"));
    EXPECT_FALSE(f->vAborta);
    const QStringList pane = Pane();
    // An ASSERT, because the at() calls below need both lines to exist.
    ASSERT_EQ(pane.size(), 2) << pane.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pane.at(0), QStringLiteral("Executando download da NFe."));
    EXPECT_EQ(Cor(0), clBlack);
    EXPECT_EQ(pane.at(1), QStringLiteral("Download da NFE concluído."));
    EXPECT_EQ(Cor(1), clGreen);
    // The list was searched again and stands on the document, now with its XML.
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("CHAVE")).AsString(), kNfeDownload);
    EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("XML")).AsString(), QStringLiteral("Sim"));
}

TEST_F(DownloadXmlEmbutido, ACteIsAskedByItsFifteenDigitNsuAndGetsThreeFlags)
{
    Posiciona(kCteDownload);
    // The NSU query is a separate operation from the query by key, so the answer is scripted under
    // its own name and marked as CT-e.
    sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFe"),
                   RespostaDistribuicao({{QStringLiteral("1310"), QStringLiteral("procCTe_v4.00.xsd"), AssinadoPeloEmitente(kCteProc)}}, QStringLiteral("138"),
                                        QStringLiteral("Documento localizado"), TDocumentoSefaz::dsCTe));
    f->btnForcarDownloadXMLClick(f->btnForcarDownloadXML);

    const TChamadaEdoc& c = *sefaz.Ultima(QStringLiteral("ConsultarDistribuicaoDFe"));
    // The record holds 1310, and the handler pads it on the left with eleven zeros to reach
    // fifteen digits.
    EXPECT_EQ(c.Argumento(QStringLiteral("aNSU")), QStringLiteral("000000000001310"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aTipoNSU")), QStringLiteral("NSU"));
    EXPECT_EQ(c.Argumento(QStringLiteral("aCodigoUF")), QStringLiteral("35"));
    EXPECT_EQ(sefaz.Contagem(QStringLiteral("ConsultarDistribuicaoDFeChave")), 0);
    EXPECT_EQ(Guardados(kCteDownload), QStringList{QStringLiteral("310|CTE|<cteProc")});
    // Unlike the NF-e, the CT-e leaves WEBSERVICE_RETORNO null, hence the '-'.
    EXPECT_EQ(Marcas(310), QStringLiteral("SSS|-"));
    EXPECT_EQ(Pane(), (QStringList{QStringLiteral("Executando download da CTe."), QStringLiteral("Download da CTE concluído.")}));
}

// Runs the same summary answer against two earlier contents of the store: an old summary is
// removed, a processed document stays. In both cases the run is aborted and the record's flags do
// not move.
TEST_F(DownloadXmlEmbutido, OnlyTheSummaryStopsTheRunAndDropsAStaleXmlButNeverAProcessedOne)
{
    struct Caso {
        const char* guardado;  // what was stored for the key before
        bool fica;
    };
    for (const Caso& caso : {Caso{"<resNFe>antigo</resNFe>", false}, Caso{"<nfeProc versao=\"4.00\">completo</nfeProc>", true}}) {
        SCOPED_TRACE(caso.guardado);
        // Clearing the key first leaves exactly one row per case, so the count checked below is
        // either that row or nothing.
        demo.Executa(QStringLiteral("DELETE FROM NORVA_FIS.MDE_XMLNFE WHERE CHAVE = '") + kNfeDownload + QStringLiteral("'"));
        demo.Executa(QStringLiteral("INSERT INTO NORVA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, TIPO_CONSULTA, ARQUIVO_XML) VALUES ('") +
                     kNfeDownload + QStringLiteral("', 301, 'NFE', '") + QString::fromUtf8(caso.guardado) + QStringLiteral("')"));
        // Both passes share one form. Without the clear the second pass would find four lines
        // instead of two, and without the reset vAborta would still be true from the first pass
        // and prove nothing.
        f->redtResultado->Clear();
        f->vAborta = false;
        Posiciona(kNfeDownload);
        sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFeChave"),
                       RespostaDistribuicao({{QStringLiteral("1201"), QStringLiteral("resNFe_v1.01.xsd"), kResNFe}}));
        f->btnForcarDownloadXMLClick(nullptr);

        EXPECT_TRUE(f->vAborta);
        EXPECT_EQ(Guardados(kNfeDownload).size(), caso.fica ? 1 : 0);
        EXPECT_EQ(Marcas(301), QStringLiteral("SNN|-")) << "nothing marked downloaded";
        const QStringList pane = Pane();
        ASSERT_EQ(pane.size(), 2) << "no final line after a summary";
        EXPECT_TRUE(pane.at(1).startsWith(QStringLiteral("Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência")));
        EXPECT_EQ(Cor(1), clBlue);
        EXPECT_EQ(f->Q_ImportaXML.FieldByName(QStringLiteral("CHAVE")).AsString(), kNfeDownload);
    }
}

// Two ways of getting no document. An empty answer is reported and the run may go on, with vAborta
// still false; a failed call writes its line in the pane and then lets an exception out of the
// handler.
TEST_F(DownloadXmlEmbutido, NothingReturnedIsSaidInRedAndSefazDownStopsWithItsLine)
{
    Posiciona(kNfeDownload);
    sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFeChave"),
                   RespostaDistribuicao({}, QStringLiteral("137"), QStringLiteral("Nenhum documento localizado")));
    f->btnForcarDownloadXMLClick(nullptr);
    EXPECT_EQ(Pane().last(), QStringLiteral("Download da NFE não retornado da Sefaz."));
    EXPECT_EQ(Cor(Pane().size() - 1), clRed);
    EXPECT_FALSE(f->vAborta);
    EXPECT_TRUE(Guardados(kNfeDownload).isEmpty());

    // Emptied so that the last line read below can come only from the failing call.
    f->redtResultado->Clear();
    sefaz.Falha(QStringLiteral("ConsultarDistribuicaoDFeChave"), QStringLiteral("EspdComponentException: tempo esgotado"));
    EXPECT_THROW(f->btnForcarDownloadXMLClick(nullptr), Exception);
    EXPECT_EQ(Pane().last(), QStringLiteral("Indisponibilidade na consulta com a Sefaz, aguarde e tente novamente mais tarde."));
    EXPECT_EQ(Cor(Pane().size() - 1), clRed);
    EXPECT_TRUE(Guardados(kNfeDownload).isEmpty());
    // Checked once at the end, this covers both runs: neither the empty answer nor the failure
    // touched the flags.
    EXPECT_EQ(Marcas(301), QStringLiteral("SNN|-"));
}

// Checks the two steps from status code to text: the code gives a letter, and the letter gives the
// description. A code without a letter, such as 217 or 138, still reads DENEGADA, because the
// description falls back to that text for an empty letter. To tell a real denial (G) from an
// unmapped code, look at the letter and not at the text.
TEST_F(DownloadXmlEmbutido, SefazStatusCodesReadAsTheSituationsOfTheKey)
{
    struct Caso {
        int cStat;
        const char* letra;
        const char* texto;
    };
    for (const Caso& c : {Caso{100, "A", "AUTORIZADA"}, Caso{150, "A", "AUTORIZADA"}, Caso{101, "C", "CANCELADA"}, Caso{135, "C", "CANCELADA"},
                          Caso{151, "C", "CANCELADA"}, Caso{653, "C", "CANCELADA"}, Caso{110, "G", "DENEGADA"}, Caso{301, "G", "DENEGADA"},
                          Caso{302, "G", "DENEGADA"}, Caso{217, "", "DENEGADA"}, Caso{138, "", "DENEGADA"}}) {
        SCOPED_TRACE(c.cStat);
        EXPECT_EQ(LetraSituacaoSefaz(c.cStat), QString::fromLatin1(c.letra));
        EXPECT_EQ(DescricaoSituacaoSefaz(LetraSituacaoSefaz(c.cStat)), QString::fromLatin1(c.texto));
    }
    // The opposite direction of BuscarCodigoOrgaoPorUF, which turns MG into 31; here too an
    // unknown code gives an empty string.
    EXPECT_EQ(BuscaUFOrgaoSefaz(QStringLiteral("35")), QStringLiteral("SP"));
    EXPECT_EQ(BuscaUFOrgaoSefaz(QStringLiteral("31")), QStringLiteral("MG"));
    EXPECT_EQ(BuscaUFOrgaoSefaz(QStringLiteral("99")), QString());
}

// What SEFAZ's distribution hands on is stored only as its issuer signed it: a changed
// document leaves the record as it was, stops the run that asked and says why; the signed one
// is stored.
TEST_F(DownloadXmlEmbutido, OnlyTheDocumentItsIssuerSignedIsStored)
{
    // Static, so the certificates are made once per process and reused if the test is repeated.
    static CertificadosRecebidos certs;
    ASSERT_TRUE(certs.Ok()) << certs.Erro().toStdString();
    // Declared at test scope so that it outlives both cases below; it takes its folder from certs,
    // which must have been built correctly first.
    ComConferenciaRecebidos conferencia(certs.Pasta());
    // The two-argument arg fills %1 with the key and %2 with the current time in a single pass.
    // The CNPJ in emit has to match the certificate used for signing below.
    const QString nfe = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><nNF>8801</nNF>"
                                       "<dhEmi>%2</dhEmi></ide><emit><CNPJ>33444555000166</CNPJ></emit><total><ICMSTot><vNF>800.00</vNF></ICMSTot>"
                                       "</total></infNFe></NFe>")
                            .arg(kNfeDownload, CertificadosRecebidos::Agora());
    const QString assinada = certs.Assina(nfe, certs.Certificado(QStringLiteral("33444555000166")));
    // The amount is changed after signing, from 800.00 to 8000.00, so the signature still belongs
    // to the old content and no longer matches.
    QString alterada = assinada;
    alterada.replace(QStringLiteral("<vNF>800.00</vNF>"), QStringLiteral("<vNF>8000.00</vNF>"));
    struct Caso {
        const char* nome;
        QString proc;
        bool guardado;
    };
    // The tampered document's protocol is given the digest of the untouched one. The tampered case
    // must come first: it expects an empty store, and the signed case leaves a row behind.
    for (const Caso& c : {Caso{"tampered", CertificadosRecebidos::ComProtocolo(alterada, kNfeDownload, CertificadosRecebidos::Digest(assinada)), false},
                          Caso{"signed", CertificadosRecebidos::ComProtocolo(assinada, kNfeDownload), true}}) {
        SCOPED_TRACE(c.nome);
        Posiciona(kNfeDownload);
        f->vAborta = false;
        // Taken before the run, to show that a refusal leaves the record as it was.
        const QString marcas = Marcas(301);
        sefaz.Responde(QStringLiteral("ConsultarDistribuicaoDFeChave"),
                       RespostaDistribuicao({{QStringLiteral("1201"), QStringLiteral("procNFe_v4.00.xsd"), c.proc}}));
        f->btnForcarDownloadXML->OnClick(f->btnForcarDownloadXML);
        const QStringList pane = Pane();
        if (c.guardado) {
            EXPECT_EQ(Guardados(kNfeDownload), QStringList{QStringLiteral("301|NFE|<nfeProc")});
            // The pane is not cleared between the cases, so just its last line is compared.
            // value() gives an empty string for an empty pane, which fails the comparison instead
            // of reading out of range.
            EXPECT_EQ(pane.value(pane.size() - 1), QStringLiteral("Download da NFE concluído."));
        } else {
            EXPECT_EQ(Guardados(kNfeDownload), QStringList());
            EXPECT_EQ(Marcas(301), marcas);
            EXPECT_TRUE(f->vAborta) << "the run that asked stops";
            EXPECT_TRUE(pane.value(pane.size() - 1).startsWith(QStringLiteral("Download da NFE recusado: A NF-e ") + kNfeDownload
                                                               + QStringLiteral(" (distribuição da SEFAZ) foi recusada: a assinatura não confere")))
                << pane.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(Cor(pane.size() - 1), clRed);
        }
    }
}
