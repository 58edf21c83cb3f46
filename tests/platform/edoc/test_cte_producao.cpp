// The CT-e component's production path: the screen's TX2 to a signed, schema-valid CT-e
// 4.00 with its key, refused texts naming their field and line, and the services through
// the SEFAZ homologation stand-in (status, synchronous send, consultation, correction
// letter, the service disagreement, cancellation) with the failures that must leave
// nothing authorised, and the DACTE of the authorised CT-e read back from its PDF.
#include "LeituraPdfTeste.h"
#include "ProducaoSefazTeste.h"
#include "Tx2CTeExemplo.h"
#include "platform/core/Clock.h"
#include "platform/edoc/cte/CTeProducao.h"
#include "platform/edoc/mdfe/MDFeProducao.h"
#include "tests/support/SmtpTestServer.h"
#include "platform/edoc/cte/CTeTx2.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "platform/xml/sig/XmlSignature.h"
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CTeProducaoTeste : public ProducaoSefazTeste {
protected:
    CTeProducaoTeste() : ProducaoSefazTeste(QStringLiteral("servidores-cte.ini")) {}
    void SetUp() override
    {
        // The base goes first because Configura asks it for the certificate path, the servers file
        // and the XML folder. The component is configured only when the base reports itself ready.
        ProducaoSefazTeste::SetUp();
        if (Pronto()) Configura(cte_);
    }
    // Points a component at the test environment. The certificate is the one setting that varies
    // by argument: a1.pfx for ordinary use, vencido.pfx for the expired case, both opened with the
    // same password. Components set up here share one servers file and one XML folder, so files
    // written by one are visible to the checks made for another.
    void Configura(TspdCTe& c, const char* certificado = "a1.pfx") const
    {
        c.CNPJ = QStringLiteral("11444777000161");
        c.UF = QStringLiteral("SP");
        c.Ambiente = TAmbiente::akHomologacao;
        c.CaminhoCertificado = base_.Arquivo(QString::fromLatin1(certificado));
        c.SenhaCertificado = QStringLiteral("cert1234");
        c.ArquivoServidoresHom = ArquivoServidores();
        c.DiretorioXmlTomadorServico = base_.PastaXml();
    }
    // Generates and signs in one step. An error from either half reaches the caller, so a test
    // that expects a failure wraps this call and checks the message to know which part refused.
    QString Assinado(const TExemploTx2CTe& exemplo) { return cte_.AssinarCT(cte_.GerarXMLporTX2(exemplo.Texto())); }

    // Declared before cte_ because members are built in order and destroyed in reverse: the
    // production implementation is registered before the component exists and stays registered
    // until after it is gone.
    ScopedImplementacaoEdoc producao_{TImplementacaoEdoc{{}, CriaCTeProducao, {}}};
    TspdCTe cte_;
    TExemploTx2CTe exemplo_;
};

} // namespace

TEST_F(CTeProducaoTeste, TheScreensTextBecomesASignedValidCTeWithItsKey)
{
    // Generation and signing are kept apart here so that the signed text can be judged three ways:
    // against the schema, by verifying its signature, and by comparing the signed reference with
    // the key.
    const QString xml = cte_.GerarXMLporTX2(exemplo_.Texto());
    const QString assinado = cte_.AssinarCT(xml);
    // The CT-e schema leaves the Signature element to the separate xmldsig schema, so that file
    // and its type are handed over as well; the check then covers the signed document and not just
    // its content.
    const auto erros = TEsquemasNFe::Leiaute(PastaEsquemasCTe(QString()), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
                                             QStringLiteral("SignatureType"), QStringLiteral("Signature"))
                           .ValidaTexto(assinado, QStringLiteral("cte_v4.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString() << "\n" << assinado.toStdString();
    const TXmlVerifyResult v = VerifyXmlSignature(assinado, {base_.Arquivo(QStringLiteral("a1.crt"))});
    EXPECT_TRUE(v.Valid) << v.Reason.toStdString();
    // Comparing with a one-element list also proves there is a single reference. It must be the Id
    // made of CTe and the key; a signature over some other element would verify and still be
    // useless for this document.
    EXPECT_EQ(v.ReferenceIds, QStringList{QStringLiteral("CTe") + exemplo_.Chave()});
    EXPECT_TRUE(ChaveNFeValida(exemplo_.Chave()));
    // The values where the layout wants them: the taker's role, the remarks, the modal, the QR code.
    EXPECT_TRUE(assinado.contains(QStringLiteral("<toma3><toma>0</toma></toma3>")));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<ObsCont xCampo=\"PLACA\"><xTexto>ABC1D23</xTexto></ObsCont>")));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>")));
    // The ampersand is expected in its escaped form because this is the raw XML. The test that
    // reads the printed code back expects a plain one.
    EXPECT_TRUE(assinado.contains(QStringLiteral("<qrCodCTe>") + sefaz_->Base() + QStringLiteral("/cte/qrCode?chCTe=") + exemplo_.Chave() +
                                  QStringLiteral("&amp;tpAmb=2</qrCodCTe>")));
    // The supplement with the QR code has to stand before the signature in the document, so the
    // two positions are compared.
    EXPECT_LT(assinado.indexOf(QStringLiteral("</infCTeSupl>")), assinado.indexOf(QStringLiteral("<Signature")));
    // Without a key in the text the component makes it, with its digit.
    TExemploTx2CTe semChave;
    // The example writes both the key and its check digit. Both are blanked, since leaving one
    // would give the component part of the answer. The expected Id is the example's own key, so
    // the component must arrive at the same one from the remaining fields.
    QString texto = semChave.Texto();
    texto.replace(QStringLiteral("id_3=CTe") + semChave.Chave(), QStringLiteral("id_3="));
    texto.replace(QStringLiteral("cDV_16=") + semChave.Chave().right(1), QStringLiteral("cDV_16="));
    EXPECT_TRUE(cte_.GerarXMLporTX2(texto).contains(QStringLiteral("Id=\"CTe") + semChave.Chave() + QLatin1Char('"')));
}

// Issued in contingency (FS-DA, EPEC) the QR code carries the key signed with the company's
// key (RSA-SHA1, Base64, the signature openssl makes of it); issued normally it carries none.
TEST_F(CTeProducaoTeste, AContingencyCTesQrCodeCarriesItsKeySignedByTheCompany)
{
    for (const char* tpEmis : {"5", "4"}) {
        TExemploTx2CTe e;
        e.tpEmis = QString::fromLatin1(tpEmis);
        const QString assinado = Assinado(e);
        // Takes what follows the opening tag and then what precedes the closing one. If the
        // element is missing the result is empty, and the prefix check below stops the test.
        const QString qr = assinado.section(QStringLiteral("<qrCodCTe>"), 1, 1).section(QStringLiteral("</qrCodCTe>"), 0, 0);
        const QString prefixo = sefaz_->Base() + QStringLiteral("/cte/qrCode?chCTe=") + e.Chave() + QStringLiteral("&amp;tpAmb=2&amp;sign=");
        // This must be an ASSERT: the signature is cut out by the length of the prefix, which
        // means nothing unless the prefix is really there. It also fixes sign as the last
        // parameter, as the whole remainder is decoded as Base64.
        ASSERT_TRUE(qr.startsWith(prefixo)) << tpEmis << ": " << qr.toStdString();
        const QByteArray esperada = base_.AssinaturaA1(e.Chave());
        ASSERT_FALSE(esperada.isEmpty());
        // The decoded bytes are compared, not the Base64 text. Signing the same key twice gives
        // the same bytes here, so an independently made signature can serve as the expected value.
        EXPECT_EQ(QByteArray::fromBase64(qr.mid(prefixo.size()).toLatin1()), esperada) << tpEmis;
        const auto erros = TEsquemasNFe::Leiaute(PastaEsquemasCTe(QString()), {QStringLiteral("xmldsig-core-schema_v1.01.xsd")},
                                                 QStringLiteral("SignatureType"), QStringLiteral("Signature"))
                               .ValidaTexto(assinado, QStringLiteral("cte_v4.00.xsd"));
        EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString();
    }
    EXPECT_FALSE(Assinado(exemplo_).contains(QStringLiteral("sign="))) << "a normal CT-e's QR code has no signature";
    // Without a usable certificate nothing is built.
    TspdCTe vencido;
    // In contingency the certificate's key is needed while the XML is generated, because the QR
    // code carries a signature. The expired certificate is therefore refused by GerarXMLporTX2
    // already, whereas a normal CT-e gets through generation with it and is refused only when
    // signed.
    Configura(vencido, "vencido.pfx");
    TExemploTx2CTe e;
    e.tpEmis = QStringLiteral("5");
    EXPECT_TRUE(Falha([&] { vencido.GerarXMLporTX2(e.Texto()); }).contains(QStringLiteral("venceu"))) << "an expired certificate";
}

// In the EPEC mode the send registers the CT-e's EPEC at the contingency SVC: the reply
// reads "124 - EPEC recebido", the registered event is kept, a second one for the key is
// refused; back in the normal mode the same CT-e is authorised. A CT-e that is no EPEC
// one, or lacks the contingency's reason, is not sent.
TEST_F(CTeProducaoTeste, TheEpecModeRegistersTheCTeAtTheContingencySvcAndTheNormalModeAuthorisesItAfter)
{
    // Emission type 4 needs the contingency's time and reason, which the plain example lacks; they
    // are added here, and left out again further down to provoke the refusal.
    TExemploTx2CTe e;
    e.tpEmis = QStringLiteral("4");
    e.extras << QStringLiteral("dhCont_602=2026-12-17T09:40:00-03:00") << QStringLiteral("xJust_603=SEFAZ AUTORIZADORA FORA DO AR NA EMISSAO");
    const QString assinado = Assinado(e);
    // The mode decides what the same call does with the same signed text: register the event here,
    // authorise the CT-e further down. Nothing is generated or signed again between the two.
    cte_.ModoOperacao = TspdCTe::moEPEC;
    const QString resposta = cte_.EnviarCTSincrono(assinado);
    // The status is looked up inside protCTe, not in the reply as a whole, so that a cStat
    // elsewhere in the reply cannot be taken for it.
    EXPECT_EQ(TextoXmlEdoc(ElementoXmlEdoc(resposta, "protCTe"), "cStat"), "124") << resposta.toStdString();
    EXPECT_TRUE(TextoXmlEdoc(resposta, "xMotivo").startsWith(QStringLiteral("124 - EPEC recebido pela SVC: Evento registrado"))) << resposta.toStdString();
    EXPECT_EQ(TextoXmlEdoc(resposta, "chCTe"), e.Chave());
    EXPECT_EQ(TextoXmlEdoc(resposta, "nProt").size(), 15);
    // The registered event is kept under the key with the suffix -epec.xml, apart from the file of
    // the authorised CT-e.
    const QString evento = ArquivoXml(e.Chave() + QStringLiteral("-epec.xml"));
    EXPECT_TRUE(evento.contains(QStringLiteral("<tpEvento>110113</tpEvento>"))) << evento.toStdString();
    // The event carries a digest of the CT-e: the taker with state, CNPJ and IE, and the amounts
    // for ICMS (180.00), service (1500.00) and cargo (45000.00). They must be the values of the
    // signed document.
    EXPECT_TRUE(evento.contains(QStringLiteral("<toma4><toma>0</toma><UF>SP</UF><CNPJ>11444777000161</CNPJ><IE>111222333444</IE></toma4>")))
        << evento.toStdString();
    EXPECT_TRUE(evento.contains(QStringLiteral("<vICMS>180.00</vICMS><vTPrest>1500.00</vTPrest><vCarga>45000.00</vCarga>")));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
    // A refusal by the service comes back as a reply to be read, with its own cStat, while a
    // refusal by the component itself is raised as an error. The tests tell the two apart:
    // contains on the reply for the first, Falha for the second.
    const QString repetido = cte_.EnviarCTSincrono(assinado);
    EXPECT_EQ(TextoXmlEdoc(ElementoXmlEdoc(repetido, "protCTe"), "cStat"), "631") << repetido.toStdString();
    EXPECT_TRUE(TextoXmlEdoc(repetido, "xMotivo").startsWith(QStringLiteral("EPEC rejeitado: Rejeição: Duplicidade de evento")));

    cte_.ModoOperacao = TspdCTe::moNormal;
    // The earlier event does not stand in the way of the authorisation: the unchanged text is
    // accepted once the mode is normal.
    const QString autorizado = cte_.EnviarCTSincrono(assinado);
    EXPECT_EQ(TextoXmlEdoc(ElementoXmlEdoc(autorizado, "protCTe"), "cStat"), "100") << autorizado.toStdString();

    cte_.ModoOperacao = TspdCTe::moEPEC;
    TExemploTx2CTe normal;
    // Numbers 124 and 125 give the two refused documents keys of their own. With the number
    // already used above, the check at the end would find the event file of the first CT-e.
    normal.nCT = QStringLiteral("124");
    EXPECT_TRUE(Falha([&] { cte_.EnviarCTSincrono(Assinado(normal)); }).contains(QStringLiteral("não foi emitido em contingência EPEC (tpEmis 4)")));
    TExemploTx2CTe semMotivo;
    semMotivo.nCT = QStringLiteral("125");
    semMotivo.tpEmis = QStringLiteral("4");
    EXPECT_TRUE(Falha([&] { cte_.EnviarCTSincrono(Assinado(semMotivo)); }).contains(QStringLiteral("a justificativa da contingência (xJust)")));
    // The missing event files show that both documents were turned down before anything was
    // registered for them.
    for (const TExemploTx2CTe* x : {&normal, &semMotivo})
        EXPECT_TRUE(ArquivoXml(x->Chave() + QStringLiteral("-epec.xml")).isEmpty()) << "nothing registered";
}

TEST_F(CTeProducaoTeste, ABadTextIsRefusedWithItsFieldAndLineAndNothingIsSent)
{
    // One refusal per entry: a label for the failure message, the change that spoils a good
    // example, and a fragment the error must contain.
    struct Caso {
        const char* falta;
        std::function<void(TExemploTx2CTe&)> muda;
        const char* espera;
    };
    // The cases reach different checks: a field name nobody knows, a group without a required
    // field, and a known field whose value the schema does not accept. The fragment for the
    // missing name also lists IEST, since the message names the elements that could stand at that
    // point.
    const Caso casos[] = {
        {"unknown field", [](TExemploTx2CTe& e) { e.extras << QStringLiteral("xCampoNovo_9999=1"); }, "campo \"xCampoNovo_9999\" desconhecido"},
        {"required field left out", [](TExemploTx2CTe& e) { e.xNomeEmitente.clear(); }, "campo obrigatório ausente no grupo emit: um de IEST, xNome"},
        {"value the schema refuses", [](TExemploTx2CTe& e) { e.extras << QStringLiteral("UFFim_32=XX"); }, "UFFim_32"},
    };
    for (const Caso& c : casos) {
        // A fresh example for each case, so that the fault of one does not leak into the next and
        // hide which check answered.
        TExemploTx2CTe e;
        c.muda(e);
        const QString erro = Falha([&] { cte_.GerarXMLporTX2(e.Texto()); });
        // The expected texts hold accented letters in UTF-8, hence fromUtf8; fromLatin1 would turn
        // each accented letter into two characters and the search would fail.
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.espera))) << c.falta << ": " << erro.toStdString();
    }
    // A key that is not the one of the fields.
    QString texto = exemplo_.Texto();
    // Only the number changes. The key line still holds the key made for number 123, so the
    // component must notice that the two disagree instead of trusting either.
    texto.replace(QStringLiteral("nCT_12=123"), QStringLiteral("nCT_12=124"));
    const QString chave = Falha([&] { cte_.GerarXMLporTX2(texto); });
    EXPECT_TRUE(chave.contains(QStringLiteral("não confere com os campos"))) << chave.toStdString();
    // A text of the retired 3.00 layout is refused by its version, not taken for a 4.00 one.
    texto = exemplo_.Texto();
    texto.replace(QStringLiteral("versao_2=4.00"), QStringLiteral("versao_2=3.00"));
    const QString versao = Falha([&] { cte_.GerarXMLporTX2(texto); });
    EXPECT_TRUE(versao.contains(QStringLiteral("linha 3: campo \"versao_2\": o leiaute 3.00 não é emitido"))) << versao.toStdString();
    // A group that is not closed, and a word that is no group.
    EXPECT_TRUE(Falha([&] { cte_.GerarXMLporTX2(QStringLiteral("incluirCTe\ncUF_5=35")); }).contains(QStringLiteral("não foi fechado")));
    EXPECT_TRUE(Falha([&] { cte_.GerarXMLporTX2(QStringLiteral("incluirXyz\nsalvarXyz")); }).contains(QStringLiteral("grupo desconhecido")));
    EXPECT_TRUE(base_.Requisicoes().empty());
}

TEST_F(CTeProducaoTeste, TheStandInAuthorisesConsultsCorrectsTakesADisagreementAndCancels)
{
    EXPECT_TRUE(cte_.StatusDoServico().contains(QStringLiteral("<cStat>107</cStat>")));
    const QString assinado = Assinado(exemplo_);
    const QString envio = cte_.EnviarCTSincrono(assinado);
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>100</cStat>"))) << envio.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    const QString chave = exemplo_.Chave();
    // After an authorisation the component stores the processed document: the signed CT-e and its
    // protocol wrapped together in cteProc. The DACTE and the mail tests start from this same
    // file.
    const QString proc = ArquivoXml(NomeArquivoXmlCTe(chave));
    EXPECT_TRUE(proc.contains(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe")));
    EXPECT_TRUE(proc.contains(QStringLiteral("<protCTe")));
    // Kept for the cancellation below, which must quote exactly this protocol.
    const QString protocolo = TextoXmlEdoc(envio, "nProt");
    EXPECT_EQ(protocolo.size(), 15);
    // The same CT-e again is a duplicate; the consultation gives it authorised.
    EXPECT_TRUE(cte_.EnviarCTSincrono(assinado).contains(QStringLiteral("<cStat>204</cStat>")));
    EXPECT_TRUE(cte_.ConsultarCT(chave).contains(QStringLiteral("<cStat>100</cStat>")));

    // The correction letter (no screen sends it yet: the implementation is called itself).
    const QString cce = TCTeProducao(cte_).EnviarCartaCorrecao(chave, QStringLiteral("compl"), QStringLiteral("xObs"),
                                                              QStringLiteral("CARGA REFRIGERADA A -20 GRAUS"), QString(), QStringLiteral("1"));
    // The last argument of the call is the event's sequence number and ends up in the file name,
    // so a letter with sequence 1 is kept as -cce-1.xml.
    EXPECT_TRUE(cce.contains(QStringLiteral("<cStat>135</cStat>"))) << cce.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_TRUE(ArquivoXml(chave + QStringLiteral("-cce-1.xml")).contains(QStringLiteral("<procEventoCTe")));

    // The taker's disagreement with the service, to the CT-e's authoriser.
    const QString desacordo = cte_.EnviarDesacordo(chave, QStringLiteral("2026-12-17T12:00:00"), QStringLiteral("Carga entregue fora do prazo combinado"),
                                                   QStringLiteral("1"));
    EXPECT_TRUE(desacordo.contains(QStringLiteral("<cStat>135</cStat>"))) << desacordo.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_TRUE(desacordo.contains(QStringLiteral("<tpEvento>610110</tpEvento>")));
    // Named in the same way, by event and sequence, so the disagreement does not overwrite the
    // correction letter of the same key.
    EXPECT_TRUE(ArquivoXml(chave + QStringLiteral("-desacordo-1.xml")).contains(QStringLiteral("<evPrestDesacordo")));
    EXPECT_TRUE(Falha([&] { cte_.EnviarDesacordo(chave, QString(), QStringLiteral("curta"), QStringLiteral("1")); }).contains(QStringLiteral("16")));

    // A cancellation with another protocol is refused; with its own it is registered.
    EXPECT_TRUE(cte_.CancelarCTEvento(chave, QStringLiteral("135269999999999"), QStringLiteral("Erro na digitacao do conhecimento"),
                                      QStringLiteral("2026-12-17T11:00:00"), QStringLiteral("1"))
                    .contains(QStringLiteral("<cStat>222</cStat>")));
    // Sequence 1 is used again because the refused attempt registered nothing; the only difference
    // from that attempt is the protocol.
    const QString cancelamento = cte_.CancelarCTEvento(chave, protocolo, QStringLiteral("Erro na digitacao do conhecimento"),
                                                       QStringLiteral("2026-12-17T11:00:00"), QStringLiteral("1"));
    EXPECT_TRUE(cancelamento.contains(QStringLiteral("<cStat>135</cStat>"))) << cancelamento.toStdString();
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlCancelamento(chave)).contains(QStringLiteral("<evCancCTe")));
    // The DACTE of the processed CT-e, printed again, reads cancelled.
    if (FaltaLeituraPdfTeste().isEmpty()) {
        // This part needs the tools that read a PDF. Where they are missing just this block is
        // left out and the rest of the test still runs, unlike the DACTE test, which is skipped
        // whole.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("dacte-cancelado.pdf"));
        cte_.ExportarDACTEParaPDF(ArquivoXml(NomeArquivoXmlCTe(chave)), QString(), pdf, 1);
        EXPECT_TRUE(TextoPdfTeste(pdf).contains(QStringLiteral("CT-e CANCELADO")));
    }
    EXPECT_TRUE(cte_.ConsultarCT(chave).contains(QStringLiteral("<cStat>101</cStat>")));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

TEST_F(CTeProducaoTeste, FailuresNameWhatFailedLeaveNothingAuthorisedAndTheCTeGoesOutAfter)
{
    const QString assinado = Assinado(exemplo_);
    const QString chave = exemplo_.Chave();
    // Expired certificate and wrong password: nothing is signed, the password never shown.
    TspdCTe vencido;
    Configura(vencido, "vencido.pfx");
    // Generation succeeds even with the expired certificate, since a normal CT-e's QR code has no
    // signature. The unsigned text also serves the wrong password case and the unsigned send
    // below.
    const QString xml = vencido.GerarXMLporTX2(exemplo_.Texto());
    EXPECT_TRUE(Falha([&] { vencido.AssinarCT(xml); }).contains(QStringLiteral("venceu em")));
    TspdCTe senha;
    Configura(senha);
    senha.SenhaCertificado = QStringLiteral("senha-errada-9876");
    // The error has to name the certificate file, so that the user knows which one to look at, and
    // must not repeat the password, because error texts may end up on a screen or in a log.
    const QString erroSenha = Falha([&] { senha.AssinarCT(xml); });
    EXPECT_TRUE(erroSenha.contains(base_.Arquivo(QStringLiteral("a1.pfx")))) << erroSenha.toStdString();
    EXPECT_FALSE(erroSenha.contains(QStringLiteral("senha-errada-9876")));
    // An unreachable server, then a reply that does not parse.
    Servidores(QStringLiteral("[Transporte]\nArquivoCA=%1\nTempoConexao=2000\n[SP]\nCTeRecepcaoSincV4=https://127.0.0.1:1/SP/ws/CTeRecepcaoSincV4.asmx\n")
                   .arg(base_.Arquivo(QStringLiteral("servidor.crt"))));
    // Servidores replaces the servers used so far, and cte_ picks up the new ones on its next call
    // without being configured again. The message must name the service and the state, as those
    // tell which entry to check.
    EXPECT_TRUE(Falha([&] { cte_.EnviarCTSincrono(assinado); }).contains(QStringLiteral("Não foi possível comunicar com o serviço CTeRecepcaoSincV4 (SP)")));
    Servidores(QStringLiteral("[Transporte]\nArquivoCA=%1\n[SP]\nCTeRecepcaoSincV4=%2/SP/ws/CTeRecepcaoSincV4.asmx\n")
                   .arg(base_.Arquivo(QStringLiteral("servidor.crt")), base_.Base()));
    // The status is 200 and the body is not well-formed XML, so the answer cannot be judged by its
    // HTTP status alone.
    base_.RespondeBruto(200, "<html><body>Servico indisponivel");
    const QString malformada = Falha([&] { cte_.EnviarCTSincrono(assinado); });
    EXPECT_TRUE(malformada.contains(QStringLiteral("Resposta inválida do serviço CTeRecepcaoSincV4 (SP)"))) << malformada.toStdString();
    // Neither failed send may leave a processed file behind, as the presence of that file is what
    // marks the CT-e as authorised.
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlCTe(chave)).isEmpty());
    // An unsigned document is not sent at all.
    EXPECT_TRUE(Falha([&] { cte_.EnviarCTSincrono(xml); }).contains(QStringLiteral("não está assinado")));
    // After the failures the same CT-e is authorised.
    Servidores(sefaz_->TextoServidores(base_.Arquivo(QStringLiteral("servidor.crt"))));
    // The text signed at the start is sent unchanged: a failed send does not use up the document,
    // and it need not be signed again.
    EXPECT_TRUE(cte_.EnviarCTSincrono(assinado).contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlCTe(chave)).contains(QStringLiteral("<cStat>100</cStat>")));
}

TEST_F(CTeProducaoTeste, TheDacteOfTheAuthorisedCTeReadsBackItsKeyQrCodeAndValues)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    // The document goes through a real authorisation first, because the DACTE must show the
    // protocol number, which exists only in the processed file.
    const QString envio = cte_.EnviarCTSincrono(Assinado(exemplo_));
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>100</cStat>"))) << envio.toStdString();
    const QString chave = exemplo_.Chave();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("dacte.pdf"));
    // The screen hands the processed document's text.
    cte_.ExportarDACTEParaPDF(ArquivoXml(NomeArquivoXmlCTe(chave)), QString(), pdf, 1);
    const QString texto = TextoPdfTeste(pdf);
    QStringList grupos;
    // The printed key is set in groups of four digits separated by blanks, so the 44 digits are
    // cut into 11 groups before searching for them.
    for (int i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    EXPECT_TRUE(texto.contains(grupos.join(QLatin1Char(' ')))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("DACTE")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 123")));
    EXPECT_TRUE(texto.contains(TextoXmlEdoc(envio, "nProt")));
    EXPECT_TRUE(texto.contains(QStringLiteral("1.500,00")));   // the service's value
    EXPECT_TRUE(texto.contains(QStringLiteral("45.000,00")));  // the cargo's value
    EXPECT_TRUE(texto.contains(QStringLiteral("180,00")));     // the ICMS
    EXPECT_TRUE(texto.contains(QStringLiteral("SAO PAULO - SP")));
    EXPECT_TRUE(texto.contains(QStringLiteral("RIO DE JANEIRO - RJ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CARNE BOVINA CONGELADA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("3526 1211 4447 7700 0161 5500 1000 0015 0011 0001 5003")));  // the NF-e carried
    EXPECT_TRUE(texto.contains(QStringLiteral("PLACA: ABC1D23")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SEM VALOR FISCAL")));
    const QString codigos = CodigosPdfTeste(pdf, QDir(pasta.path()));
    // The codes are decoded from the printed page. The barcode must hold the bare key without
    // blanks, and the QR code the address with a plain ampersand, since the escaped form belongs
    // to the XML only.
    EXPECT_TRUE(codigos.contains(QStringLiteral("CODE-128:") + chave)) << codigos.toStdString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("QR-Code:") + sefaz_->Base() + QStringLiteral("/cte/qrCode?chCTe=") + chave +
                                 QStringLiteral("&tpAmb=2")))
        << codigos.toStdString();
    // A text that is not a CT-e, and no file name.
    EXPECT_TRUE(Falha([&] { cte_.ExportarDACTEParaPDF(QStringLiteral("<retConsSitCTe/>"), QString(), pdf, 1); }).contains(QStringLiteral("não é um CT-e")));
    EXPECT_TRUE(Falha([&] { cte_.ExportarDACTEParaPDF(ArquivoXml(NomeArquivoXmlCTe(chave)), QString(), QString(), 1); })
                    .contains(QStringLiteral("O arquivo PDF do DACTE não foi informado")));
}

TEST_F(CTeProducaoTeste, TheRecipientReadsTheAuthorisedCTeFromTheDistributionByNSU)
{
    ASSERT_TRUE(cte_.EnviarCTSincrono(Assinado(exemplo_)).contains(QStringLiteral("<cStat>100</cStat>")));
    const QString chave = exemplo_.Chave();
    // The recipient of the cargo (dest) asks from the start; the issuer is not a party of it.
    TspdCTe destinatario;
    // Configura fills in the issuer's CNPJ, so the recipient's has to be set after it; in the
    // other order it would be overwritten.
    Configura(destinatario);
    destinatario.CNPJ = QStringLiteral("33000167000101");
    // Starting from 0 with ultNSU asks for everything after that number, whereas the kind NSU used
    // further down asks for one particular document.
    const QString todos = destinatario.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), QStringLiteral("0"), QStringLiteral("ultNSU"));
    ASSERT_TRUE(todos.contains(QStringLiteral("<cStat>138</cStat>"))) << todos.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
    // Captures the NSU, the schema name and the packed content of a document. The match below
    // takes the first one found in the reply.
    const QRegularExpression docZip(QStringLiteral("<docZip NSU=\"(\\d{15})\" schema=\"([^\"]*)\">([^<]*)</docZip>"));
    const auto m = docZip.match(todos);
    ASSERT_TRUE(m.hasMatch()) << todos.toStdString();
    EXPECT_EQ(m.captured(2), QStringLiteral("procCTe_v4.00.xsd"));
    // The content travels packed inside the reply, so it is unpacked by the component before
    // comparing. It has to be the whole processed document, with key and protocol, and not a copy
    // of the CT-e alone.
    const QString proc = destinatario.DescompactarXMLZip(m.captured(3));
    EXPECT_TRUE(proc.startsWith(QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe"))) << proc.toStdString();
    EXPECT_TRUE(proc.contains(QStringLiteral("Id=\"CTe") + chave));
    EXPECT_TRUE(proc.contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(todos.contains(QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/cte\"")));
    // With a single document distributed, the last NSU reported is that document's own, which is
    // the value the next query starts from.
    EXPECT_TRUE(todos.contains(QStringLiteral("<ultNSU>") + m.captured(1) + QStringLiteral("</ultNSU>")));
    // Asked on behalf of a CNPJ that has no part in this CT-e, the service must hand over no
    // document.
    EXPECT_FALSE(cte_.ConsultarDistribuicaoDFe(QStringLiteral("35"), QStringLiteral("99888777000166"), QStringLiteral("0"), QStringLiteral("ultNSU"))
                     .contains(QStringLiteral("<docZip")));

    // One NSU, as the purchase side asks for a destined CT-e: sent with its 15 digits (the
    // stand-in takes no other length).
    const QString nsu = QString::number(m.captured(1).toLongLong());
    // The conversion to a number has dropped the leading zeros: 000000000000007 would become 7.
    // The component must therefore pad it to 15 digits again by itself.
    const QString um = destinatario.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), nsu, QStringLiteral("NSU"));
    EXPECT_TRUE(um.contains(QStringLiteral("<cStat>138</cStat>"))) << um.toStdString();
    EXPECT_TRUE(um.contains(QStringLiteral("schema=\"procCTe_v4.00.xsd\"")));
    // Nothing after the last one; an NSU beyond the highest is refused.
    EXPECT_TRUE(destinatario.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), m.captured(1), QStringLiteral("ultNSU"))
                    .contains(QStringLiteral("<cStat>137</cStat>")));
    EXPECT_TRUE(destinatario.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), QStringLiteral("999"), QStringLiteral("NSU"))
                    .contains(QStringLiteral("<cStat>589</cStat>")));
    // A summary only (the CT-e not yet available whole) comes as resCTe.
    sefaz_->DistribuiCTe(QStringLiteral("33000167000101"), QStringLiteral("resCTe_v4.00.xsd"), QStringLiteral("<resCTe/>"));
    // The summary was added after the first document, so asking from that document's NSU returns
    // the new entry without repeating the old one.
    const QString resumo = destinatario.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), m.captured(1), QStringLiteral("ultNSU"));
    EXPECT_TRUE(resumo.contains(QStringLiteral("schema=\"resCTe_v4.00.xsd\""))) << resumo.toStdString();
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

TEST_F(CTeProducaoTeste, TheDistributionRefusesBadArgumentsAndBadRepliesClearly)
{
    // The arguments of one query that must be refused, with a fragment of the expected message.
    // The first four fields are passed on in the same order as the call takes them.
    struct Caso {
        const char* uf;
        const char* cnpj;
        const char* nsu;
        const char* tipo;
        const char* espera;
    };
    // Each row spoils one argument and leaves the others acceptable. The long number has 16
    // digits, one more than an NSU can have, and the row with ultimo is refused for its kind
    // although its number is fine.
    const Caso casos[] = {
        {"35", "", "1", "ultimo", "Tipo de NSU desconhecido: \"ultimo\""},
        {"35", "", "12a", "NSU", "NSU inválido: \"12a\""},
        {"35", "", "1234567890123456", "ultNSU", "NSU inválido"},
        {"35", "", "", "NSU", "NSU inválido"},
        {"35", "123", "1", "NSU", "CNPJ ou CPF do interessado inválido: \"123\""},
        {"XX", "", "1", "NSU", "UF do interessado desconhecida: \"XX\""},
    };
    for (const Caso& c : casos) {
        const QString erro = Falha([&] {
            cte_.ConsultarDistribuicaoDFe(QString::fromLatin1(c.uf), QString::fromLatin1(c.cnpj), QString::fromLatin1(c.nsu), QString::fromLatin1(c.tipo));
        });
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.espera))) << c.espera << ": " << erro.toStdString();
    }
    // The scripted server: what is sent, then replies that cannot be taken.
    Servidores(QStringLiteral("[Transporte]\nArquivoCA=%1\n[AN]\nCTeDistribuicaoDFe=%2/AN/ws/CTeDistribuicaoDFe.asmx\n")
                   .arg(base_.Arquivo(QStringLiteral("servidor.crt")), base_.Base()));
    auto envelope = [](const QString& ret) {
        return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                               "<cteDistDFeInteresseResponse xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe\"><cteDistDFeInteresseResult>") +
                ret + QStringLiteral("</cteDistDFeInteresseResult></cteDistDFeInteresseResponse></soap:Body></soap:Envelope>"))
            .toUtf8();
    };
    // The ready-made reply begins with an XML declaration, which may stand only at the start of a
    // document. Keeping what follows the first "?>" removes it before the text goes into the
    // envelope.
    base_.RespondeBruto(200, envelope(RespostaDistribuicao({}, QStringLiteral("137"), QStringLiteral("Nenhum documento localizado"),
                                                           TDocumentoSefaz::dsCTe).section(QStringLiteral("?>"), 1)));
    // The state is given as SP here and as 35 elsewhere; both forms are accepted, while XX in the
    // table above is not.
    EXPECT_TRUE(cte_.ConsultarDistribuicaoDFe(QStringLiteral("SP"), QString(), QStringLiteral("42"), QStringLiteral("NSU"))
                    .contains(QStringLiteral("<cStat>137</cStat>")));
    // Exactly one request so far: none of the refused arguments above reached the server.
    EXPECT_EQ(base_.Requisicoes().size(), 1u);
    EXPECT_TRUE(base_.UltimoEndereco().startsWith(QStringLiteral("/AN/ws/CTeDistribuicaoDFe"))) << base_.UltimoEndereco().toStdString();
    // The envelope and the status are in order and only the packed content is damaged. The
    // component unpacks documents while taking the reply, so the query itself fails and names the
    // NSU concerned instead of passing on a document nobody can open.
    base_.RespondeBruto(200, envelope(QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                                                     "<cStat>138</cStat><loteDistDFeInt><docZip NSU=\"000000000000042\" schema=\"procCTe_v4.00.xsd\">"
                                                     "nao-e-base64</docZip></loteDistDFeInt></retDistDFeInt>")));
    const QString corrompido = Falha([&] { cte_.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), QStringLiteral("42"), QStringLiteral("NSU")); });
    EXPECT_TRUE(corrompido.contains(QStringLiteral("o documento do NSU 000000000000042 não pôde ser descompactado"))) << corrompido.toStdString();
    base_.RespondeBruto(200, "<html><body>Servico indisponivel");
    const QString malformada = Falha([&] { cte_.ConsultarDistribuicaoDFe(QStringLiteral("35"), QString(), QStringLiteral("42"), QStringLiteral("NSU")); });
    // The message names the service and AN, the servers section it was called from, since this
    // service is not configured per state.
    EXPECT_TRUE(malformada.contains(QStringLiteral("CTeDistribuicaoDFe (AN)"))) << malformada.toStdString();
}

TEST_F(CTeProducaoTeste, ARangeOfNumbersIsVoidedOnceAndNeverOverAnAuthorisedCTe)
{
    // CT-e 123 has to be authorised first, so that one of the ranges tried below can run over a
    // number already in use.
    ASSERT_TRUE(cte_.EnviarCTSincrono(Assinado(exemplo_)).contains(QStringLiteral("<cStat>100</cStat>")));
    const QString justificativa = QStringLiteral("Numeracao pulada por falha do sistema");
    const QString inutilizado = cte_.InutilizarCT(QStringLiteral("26"), QString(), QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("200"),
                                                  QStringLiteral("205"), justificativa);
    EXPECT_TRUE(inutilizado.contains(QStringLiteral("<cStat>102</cStat>"))) << inutilizado.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    // The name is built from the arguments: state 35, the CNPJ, model 57, series 1 as 001, then
    // first and last number with nine digits each, 000000200 and 000000205. The year is not part
    // of it, and the same digits after ID form the Id of the signed request.
    const QString arquivo = ArquivoXml(QStringLiteral("351144477700016157001000000200000000205-procInutCTe.xml"));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<procInutCTe"))) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<infInut Id=\"ID351144477700016157001000000200000000205\">")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<nProt>") + TextoXmlEdoc(inutilizado, "nProt") + QStringLiteral("</nProt>")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<Signature")));
    // The protocol as the schema types it: 1, the voiding's state, the year, the running number.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1%1%2[0-9]{10}$").arg(TextoXmlEdoc(arquivo, "cUF"), QDate::currentDate().toString(QStringLiteral("yy"))))
                    .match(TextoXmlEdoc(inutilizado, "nProt"))
                    .hasMatch())
        << TextoXmlEdoc(inutilizado, "nProt").toStdString();
    // The same range again, and a range over the authorised CT-e 123: refused, no file.
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* cStat;
    };
    // Overlapping is enough for a refusal: 203 to 210 shares just 203 to 205 with the voided
    // range, and 120 to 125 contains the authorised 123.
    for (const Caso& c : {Caso{"203", "210", "241"}, Caso{"120", "125", "241"}}) {
        const QString r = cte_.InutilizarCT(QStringLiteral("26"), QString(), QStringLiteral("57"), QStringLiteral("1"), QString::fromLatin1(c.inicio),
                                            QString::fromLatin1(c.fim), justificativa);
        EXPECT_TRUE(r.contains(QStringLiteral("<cStat>%1</cStat>").arg(QLatin1String(c.cStat)))) << c.inicio << ": " << r.toStdString();
        // The count stays at 1, the file of the accepted voiding, so a refused one leaves nothing
        // that could be taken for a registered one.
        EXPECT_EQ(QDir(base_.PastaXml()).entryList({QStringLiteral("*-procInutCTe.xml")}, QDir::Files).size(), 1) << c.inicio;
    }
    // Before anything is sent: a range backwards, a justification the schema refuses.
    EXPECT_TRUE(Falha([&] {
                    cte_.InutilizarCT(QStringLiteral("26"), QString(), QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("3"),
                                      justificativa);
                }).contains(QStringLiteral("Faixa de numeração inválida")));
    // The range 300 to 300 is free and valid, which leaves the short justification as the sole
    // reason for refusal. The error names the request's schema file, so the check is made on the
    // request before it goes out.
    EXPECT_TRUE(Falha([&] {
                    cte_.InutilizarCT(QStringLiteral("26"), QString(), QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("300"),
                                      QStringLiteral("curta"));
                }).contains(QStringLiteral("inutCTe_v4.00.xsd")));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

TEST_F(CTeProducaoTeste, TheDisagreementIsCancelledOnlyByItsOwnProtocol)
{
    ASSERT_TRUE(cte_.EnviarCTSincrono(Assinado(exemplo_)).contains(QStringLiteral("<cStat>100</cStat>")));
    const QString chave = exemplo_.Chave();
    // Works on cte_, so it uses the same certificate, servers and XML folder. The cancellation of
    // a disagreement is called on the implementation directly.
    TCTeProducao producao(cte_);
    // Nothing to cancel before the disagreement is registered.
    EXPECT_TRUE(producao.CancelarDesacordo(chave, QStringLiteral("135260000000001"), QString(), QStringLiteral("1"))
                    .contains(QStringLiteral("<cStat>222</cStat>")));
    // A refused cancellation leaves no file, which matters here because the accepted one further
    // down uses the same sequence and therefore the same name.
    EXPECT_TRUE(ArquivoXml(chave + QStringLiteral("-canc-desacordo-1.xml")).isEmpty());
    // This registers the disagreement whose protocol the cancellation must quote; it is not the
    // protocol of the CT-e itself.
    const QString desacordo = cte_.EnviarDesacordo(chave, QString(), QStringLiteral("Carga entregue fora do prazo combinado"), QStringLiteral("1"));
    const QString protocolo = TextoXmlEdoc(desacordo, "nProt");
    ASSERT_EQ(protocolo.size(), 15) << desacordo.toStdString();
    const QString cancelado = producao.CancelarDesacordo(chave, protocolo, QStringLiteral("2026-12-17T13:00:00"), QStringLiteral("1"));
    EXPECT_TRUE(cancelado.contains(QStringLiteral("<cStat>135</cStat>"))) << cancelado.toStdString() << sefaz_->Problemas().join('\n').toStdString();
    // The cancellation is an event type of its own, 610111 against the 610110 of the disagreement,
    // and is kept in a separate file that quotes the protocol it undoes.
    EXPECT_TRUE(cancelado.contains(QStringLiteral("<tpEvento>610111</tpEvento>")));
    const QString arquivo = ArquivoXml(chave + QStringLiteral("-canc-desacordo-1.xml"));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<nProtEvPrestDes>") + protocolo + QStringLiteral("</nProtEvPrestDes>"))) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.contains(QStringLiteral("<procEventoCTe")));
    // Once cancelled, the same protocol cancels nothing more.
    EXPECT_TRUE(producao.CancelarDesacordo(chave, protocolo, QString(), QStringLiteral("2")).contains(QStringLiteral("<cStat>222</cStat>")));
    // A malformed key is an error raised by the component, not a reply with a cStat like the
    // refusals above.
    EXPECT_TRUE(Falha([&] { producao.CancelarDesacordo(QStringLiteral("123"), protocolo, QString(), QStringLiteral("1")); })
                    .contains(QStringLiteral("Chave de acesso de CT-e inválida")));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

// The mail of both transport documents: the processed XML and the auxiliary PDF to the
// address given (the MDF-e's call) or the settings', over STARTTLS with the login; a CT-e
// whose taker has no address and no recipient configured sends nothing.
TEST_F(CTeProducaoTeste, TheCTeAndTheMDFeGoByMailWithTheirFilesAndNothingGoesWithoutARecipient)
{
    QTemporaryDir pasta;
    // The mail server needs its own certificate. The helper returns an error text, so empty means
    // that both files were written.
    const QString erro = TestCerts::MakeSelfSigned(pasta.path(), QStringLiteral("smtp"));
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    SmtpTestServer smtp;
    smtp.certPem = pasta.filePath(QStringLiteral("smtp.crt"));
    smtp.keyPem = pasta.filePath(QStringLiteral("smtp.key"));
    smtp.offerStartTls = true;
    // Login is refused until the connection is encrypted, so a message arriving at all shows that
    // STARTTLS came before the password.
    smtp.requireTlsForAuth = true;
    ASSERT_TRUE(smtp.Listen());
    Servidores(sefaz_->TextoServidores(base_.Arquivo(QStringLiteral("servidor.crt"))) + QStringLiteral("[Email]\nArquivoCA=%1\n").arg(smtp.certPem));
    // Takes the base component type, so the CT-e and the MDF-e get identical mail settings. It is
    // called after Listen, when the server's port is known.
    auto configura = [&](TspdComponenteEdoc& c) {
        c.EmailSettings.ServidorSmtp = QStringLiteral("127.0.0.1");
        c.EmailSettings.Porta = smtp.Port();
        c.EmailSettings.Usuario = smtp.user;
        c.EmailSettings.Senha = smtp.password;
        c.EmailSettings.EmailRemetente = smtp.user;
    };
    configura(cte_);
    ASSERT_TRUE(cte_.EnviarCTSincrono(Assinado(exemplo_)).contains(QStringLiteral("<cStat>100</cStat>")));
    // The mail call takes file paths, whereas the DACTE export takes the text of the document.
    const QString xml = base_.PastaXml() + QLatin1Char('/') + NomeArquivoXmlCTe(exemplo_.Chave());
    const QString pdf = pasta.filePath(QStringLiteral("dacte.pdf"));
    cte_.ExportarDACTEParaPDF(ArquivoXml(NomeArquivoXmlCTe(exemplo_.Chave())), QString(), pdf, 1);
    EXPECT_TRUE(Falha([&] { cte_.EnviarConhecimentoTomadorAnexos(xml, pdf); }).contains(QStringLiteral("O CT-e não tem destinatário de e-mail")));
    // The missing recipient must be noticed before sending; an error raised after a message went
    // out would not be enough.
    EXPECT_TRUE(smtp.messages.isEmpty());
    cte_.EmailSettings.EmailDestinatario = QStringLiteral("logistica@cliente.com.br");
    cte_.EnviarConhecimentoTomadorAnexos(xml, pdf);
    ASSERT_EQ(smtp.messages.size(), 1);
    EXPECT_EQ(smtp.messages[0].recipients, QStringList{QStringLiteral("logistica@cliente.com.br")});
    // The subject holds accented letters, so it travels as an encoded word: the UTF-8 bytes in
    // Base64 between the markers. The 123 in it is the CT-e's number, taken from the XML.
    EXPECT_TRUE(smtp.messages[0].data.contains("Subject: =?UTF-8?B?" + QStringLiteral("Conhecimento de Transporte Eletrônico 123").toUtf8().toBase64() + "?="));
    for (const QString& anexo : {NomeArquivoXmlCTe(exemplo_.Chave()), QStringLiteral("dacte.pdf")})
        EXPECT_TRUE(smtp.messages[0].data.contains(anexo.toUtf8())) << anexo.toStdString();
    EXPECT_TRUE(Falha([&] { cte_.EnviarConhecimentoTomadorAnexos(pasta.filePath(QStringLiteral("nao-existe.xml")), pdf); })
                    .contains(QStringLiteral("Arquivo XML do CT-e não encontrado")));

    // The MDF-e to the address the screen gives; a wrong password names the server only.
    ScopedImplementacaoEdoc mdfeProducao{TImplementacaoEdoc{{}, CriaCTeProducao, CriaMDFeProducao}};
    // Created after the registration above, which supplies the MDF-e implementation and repeats
    // the CT-e one so that cte_ keeps working while it is in force.
    TspdMDFe componente;
    // Sharing the servers file also shares its [Email] section, which holds the CA file for the
    // test mail server.
    componente.ArquivoServidoresHom = cte_.ArquivoServidoresHom;
    componente.Ambiente = TAmbiente::akHomologacao;
    configura(componente);
    const QString xmlMDFe = pasta.filePath(QStringLiteral("manifesto-mdfe.xml"));
    {
        // The block ends the file's life before the component opens it; otherwise the text could
        // still sit in the buffer and the component would read an empty file.
        QFile f(xmlMDFe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The least the mail needs: a key in the Id and the number 45, which reappears in the
        // subject. No MDF-e is authorised in this test.
        f.write("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><MDFe><infMDFe Id=\"MDFe35261211444777000161580010000000451000000451\">"
                "<ide><nMDF>45</nMDF></ide></infMDFe></MDFe></mdfeProc>");
    }
    componente.EmailSettings.EmailDestinatario = QStringLiteral("fiscal@transportes.com.br");
    // An address given in the call takes precedence over the one in the settings, which is set to
    // a different value just before to make the difference visible.
    componente.EnviaEmailXMLMDFe(xmlMDFe, pdf, QStringLiteral("motorista@transportes.com.br"));
    ASSERT_EQ(smtp.messages.size(), 2);
    EXPECT_EQ(smtp.messages[1].recipients, QStringList{QStringLiteral("motorista@transportes.com.br")});
    EXPECT_TRUE(smtp.messages[1].data.contains("Subject: =?UTF-8?B?" + QStringLiteral("Manifesto Eletrônico de Documentos Fiscais 45").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(smtp.messages[1].data.contains("manifesto-mdfe.xml"));
    componente.EmailSettings.Senha = QStringLiteral("senha-errada-4321");
    const QString falha = Falha([&] { componente.EnviaEmailXMLMDFe(xmlMDFe, pdf, QString()); });
    // The message must say which document and which server failed, and the check after it makes
    // sure the rejected password is not part of the text.
    EXPECT_TRUE(falha.contains(QStringLiteral("Falha ao enviar o e-mail do MDF-e por 127.0.0.1"))) << falha.toStdString();
    EXPECT_FALSE(falha.contains(QStringLiteral("senha-errada-4321")));
}

// A carrier's CT-e the company receives, authorised by the carrier's state before the stand-in
// started (the demo's list of such documents): unknown, then consulted as authorised under its
// protocol once listed, and its key never mistaken for an NF-e's.
TEST_F(CTeProducaoTeste, ACarriersCteAuthorisedElsewhereIsConsultedUnderItsProtocol)
{
    const QString chave = QStringLiteral("43261288776655000105570010000007811000007810");
    // Asked before the list is loaded, the key must be unknown; otherwise the later answer would
    // prove nothing about the list.
    EXPECT_TRUE(cte_.ConsultarCT(chave).contains(QStringLiteral("<cStat>217</cStat>")));
    QTemporaryDir pasta;
    QFile lista(pasta.filePath(QStringLiteral("autorizadas.txt")));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    lista.write("# key protocol\n" + chave.toLatin1() + " 143260000007811\n");
    lista.close();
    // One document is counted: the line starting with # is a remark, and the other holds the key
    // and its protocol separated by a blank.
    EXPECT_EQ(sefaz_->ConheceNFeDoArquivo(lista.fileName()), 1);
    const QString consulta = cte_.ConsultarCT(chave);
    EXPECT_TRUE(consulta.contains(QStringLiteral("<cStat>100</cStat>"))) << consulta.toStdString();
    EXPECT_TRUE(consulta.contains(QStringLiteral("<nProt>143260000007811</nProt>"))) << consulta.toStdString();
    // The reply must name the key in chCTe, the element for a CT-e, which shows that the listed
    // document was taken for the right kind.
    EXPECT_TRUE(consulta.contains(QStringLiteral("<chCTe>") + chave + QStringLiteral("</chCTe>"))) << consulta.toStdString();
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}
