// The NF-e component's production path against a SEFAZ stand-in: TX2 to a signed note,
// the batch and its receipt, the processed document written for the screens,
// cancellation, voiding, status, and the failures that must leave nothing authorised.
#include "SefazNFeTeste.h"
#include "Tx2NFeExemplo.h"
#include "platform/edoc/nfe/NFeTx2.h"
#include <gtest/gtest.h>

namespace {

// Shared by the batch reply and the receipt reply, so the number the component is given by
// EnviarNF is the one it later asks about. It has 15 digits, the length the EPEC test also expects
// of the receipt the component makes itself.
const QString kReciboSefazTeste = QStringLiteral("351000012345678");

class SefazNFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!sefaz_.ErroPreparo().isEmpty()) GTEST_SKIP() << sefaz_.ErroPreparo().toStdString();
        // By now producao_ has been constructed, so the component is born with the production
        // implementation in place.
        componente_ = std::make_unique<TspdNFe>();
        sefaz_.Configura(*componente_);
    }

    // TX2 -> XML -> signed, as the native screen calls the component.
    QString Assinada(const TExemploTx2NFe& exemplo)
    {
        // Both calls give their result through the last reference argument or the one before the
        // options, and report failure by throwing. A failure here therefore leaves Assinada by
        // exception, and the calling test fails instead of going on with an empty note.
        QString xml, assinada;
        componente_->ConverterLoteParaXml(exemplo.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
        componente_->AssinarNota(xml, assinada);
        return assinada;
    }

    // Builds the answer SEFAZ would give for the note in exemplo_. The key is always that one, so
    // a test about another key must overwrite chave afterwards. digVal is left unset, and a test
    // that cares about the digest fills it in.
    TProtocoloSefaz Protocolo(const QString& cStat, const QString& xMotivo) const
    {
        TProtocoloSefaz p;
        p.chave = exemplo_.Chave();
        p.cStat = cStat;
        p.xMotivo = xMotivo;
        p.nProt = QStringLiteral("135260000098765");
        return p;
    }

    // The tests read an empty result as "this file was not written", which is how they check that
    // nothing was authorised.
    QString ArquivoXml(const QString& nome) const { return ArquivoPastaSefazTeste(sefaz_.PastaXml(), nome); }

    // The message of the failure of a call, "" when it did not fail.
    template <class F>
    static QString Falha(F&& chamada)
    {
        // Lets a test look at the text of a failure instead of just its type. Results assigned
        // inside the callable keep their earlier value when the call throws, and several tests
        // check for exactly that.
        return FalhaSefazTeste(std::forward<F>(chamada));
    }

    TSefazNFeTeste sefaz_;
    // Declared before componente_ so that it is set up earlier and outlives it.
    ScopedImplementacaoEdoc producao_{ImplementacaoEdocProducao()};
    // Held by pointer because it must not be built until SetUp has decided that the test can run.
    std::unique_ptr<TspdNFe> componente_;
    // The base note. Tests that need a variation copy it and change one field, such as tpEmis, nNF
    // or itens, so the original key stays usable for file names and protocols.
    TExemploTx2NFe exemplo_;
};

} // namespace

// The successful path in two exchanges: the batch yields a receipt, the receipt yields the
// protocol, and the component joins that protocol to the note it signed earlier. The caller never
// passes the note again when it asks for the receipt.
TEST_F(SefazNFe, LoteRecebidoEAutorizadoGravaONfeProc)
{
    const QString assinada = Assinada(exemplo_);
    EXPECT_TRUE(VerifyXmlSignature(assinada, {sefaz_.Arquivo(QStringLiteral("a1.crt"))}).Valid);
    // Replies are registered under the root element of the request they answer, and before the
    // call is made. The order of these two lines is free, since the roots differ.
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    sefaz_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboSefazTeste, {Protocolo("100", "Autorizado o uso da NF-e")}));
    QString envio, recibo;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    EXPECT_TRUE(envio.contains(QStringLiteral("<nRec>") + kReciboSefazTeste)) << envio.toStdString();
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
    // ASSERT and not EXPECT, because the next lines index both entries and would read past the end
    // if a request were lacking.
    ASSERT_EQ(sefaz_.Requisicoes().size(), 2u);
    EXPECT_EQ(sefaz_.Requisicoes()[0].raiz, QStringLiteral("enviNFe"));
    // The name seen on the server's side of the connection, which shows that the component
    // presented its client certificate and did not use it just for signing.
    EXPECT_EQ(sefaz_.Requisicoes()[0].clienteCN, QStringLiteral("FRIGORIFICO TESTE S A:12345678000190"));
    EXPECT_TRUE(sefaz_.Requisicoes()[1].mensagem.contains(QStringLiteral("<tpAmb>2</tpAmb><nRec>") + kReciboSefazTeste));

    // The processed note, where the screen reads it: valid, signed, with its protocol.
    const QString proc = ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave()));
    // Stops here when the file is absent, since the checks below would then fail one after another
    // for the same reason.
    ASSERT_FALSE(proc.isEmpty());
    // The validation is repeated in the message to list the errors. GoogleTest evaluates the
    // streamed part just when the expectation fails, so a passing run validates once.
    EXPECT_TRUE(TEsquemasNFe::Da(QString()).ValidaTexto(proc, QStringLiteral("procNFe_v4.00.xsd")).empty())
        << TextoErrosEsquemaNFe(TEsquemasNFe::Da(QString()).ValidaTexto(proc, QStringLiteral("procNFe_v4.00.xsd"))).toStdString();
    // Putting the note inside the processed document must not change its signed content. Any
    // rewriting of the note's elements, even a reordering, would break the digest and fail here.
    EXPECT_TRUE(VerifyXmlSignature(proc, {sefaz_.Arquivo(QStringLiteral("a1.crt"))}).Valid);
    EXPECT_TRUE(proc.contains(QStringLiteral("<nProt>135260000098765</nProt>")));
}

// Tells apart two negative outcomes. A rejection (204) leaves no document, because the note may
// still be corrected or resolved. A denial (302) is a final answer that carries a protocol, so the
// processed note is written with it.
TEST_F(SefazNFe, RejeicaoNaoGravaNadaEDenegacaoGrava)
{
    const QString assinada = Assinada(exemplo_);
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    sefaz_.Responde(QStringLiteral("consReciNFe"),
                    RespostaReciboProcessado(kReciboSefazTeste, {Protocolo("204", "Rejeicao: Duplicidade de NF-e [nRec:351000000000001]")}));
    // A second reply for the same root: the first ConsultarRecibo gets 204 and the next one gets
    // 302. Swapping the two registrations would make the check for an absent file fail.
    sefaz_.Responde(QStringLiteral("consReciNFe"),
                    RespostaReciboProcessado(kReciboSefazTeste, {Protocolo("302", "Uso Denegado: Irregularidade fiscal do destinatario")}));
    QString envio, recibo;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>204</cStat><xMotivo>Rejeicao: Duplicidade de NF-e")));
    // Must come before the second query, which creates this same file.
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).isEmpty());
    // The same signed note is kept: asked again (here denied), the processed note is made.
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).contains(QStringLiteral("<cStat>302</cStat>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// A batch refused as a whole brings no receipt, so the note can be resolved just by its key. The
// signed note therefore has to survive on disk, and not merely in the memory of the component that
// signed it.
TEST_F(SefazNFe, LoteRecusadoEOutroComponenteRecuperaPelaConsulta)
{
    const QString assinada = Assinada(exemplo_);
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRejeitado(QStringLiteral("225"), QStringLiteral("Rejeicao: Falha no Schema XML do lote de NFe")));
    QString envio;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    // The refusal comes back as an ordinary reply in envio and not as an exception, since the
    // service did answer.
    EXPECT_TRUE(envio.contains(QStringLiteral("<cStat>225</cStat>")));
    // A later run (a new component) resolves the note by its key: the note signed
    // before is found in the folder and becomes the processed document.
    TspdNFe outro;
    sefaz_.Configura(outro);
    sefaz_.Responde(QStringLiteral("consSitNFe"), RespostaConsulta(TDocumentoSefaz::dsNFe, Protocolo("100", "Autorizado o uso da NF-e")));
    const QString consulta = outro.ConsultarNF(exemplo_.Chave());
    EXPECT_TRUE(consulta.contains(QStringLiteral("<retConsSitNFe")));
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// The services that do not send a note, run one after another on a single component. Each block
// registers its reply, makes the call and looks at the last request, so a new block must check
// back() before it sends anything else.
TEST_F(SefazNFe, CancelamentoInutilizacaoStatusECadastro)
{
    sefaz_.Responde(QStringLiteral("envEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, exemplo_.Chave(), QStringLiteral("135260000111111")));
    // Date and offset are separate arguments and are joined in the event: "2026-12-17T11:00:00"
    // with "-03:00" gives the dhEvento checked below.
    const QString evento = componente_->CancelarNFeEvento(exemplo_.Chave(), QStringLiteral("135260000098765"),
                                                          QStringLiteral("Cancelamento por erro na digitacao do pedido"),
                                                          QStringLiteral("2026-12-17T11:00:00"), 1, QStringLiteral("-03:00"), QStringLiteral("1"));
    EXPECT_TRUE(evento.contains(QStringLiteral("<cStat>135</cStat>")));
    // The cancellation has a file name of its own, so it does not overwrite the processed note of
    // the same key.
    const QString proc = ArquivoXml(NomeArquivoXmlCancelamento(exemplo_.Chave()));
    EXPECT_TRUE(proc.contains(QStringLiteral("<procEventoNFe")));
    EXPECT_TRUE(VerifyXmlSignature(proc, {sefaz_.Arquivo(QStringLiteral("a1.crt"))}).Valid);
    // Calling back() on an empty list is undefined behaviour, so the test stops here if nothing
    // was sent.
    ASSERT_FALSE(sefaz_.Requisicoes().empty());
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("<dhEvento>2026-12-17T11:00:00-03:00</dhEvento>")));

    sefaz_.Responde(QStringLiteral("inutNFe"), RespostaInutilizacao(TDocumentoSefaz::dsNFe, QStringLiteral("135260000222222")));
    // The first argument is left empty and the component fills in the state itself. The Id is made
    // of fixed-width pieces: ID, 35, 26 (from 2026), 12345678000190, 55, 001, 000001010 and
    // 000001020. Series 1 is padded to three digits, and the numbers 1010 and 1020 to nine.
    const QString inutilizacao = componente_->InutilizarNF(QString(), QStringLiteral("2026"), QStringLiteral("12345678000190"),
                                                           QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("1010"),
                                                           QStringLiteral("1020"), QStringLiteral("Numeracao pulada por falha no sistema"));
    EXPECT_TRUE(inutilizacao.contains(QStringLiteral("<cStat>102</cStat>")));
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("Id=\"ID35261234567800019055001000001010000001020\"")));

    sefaz_.Responde(QStringLiteral("consStatServ"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
    EXPECT_TRUE(componente_->StatusDoServico().contains(QStringLiteral("<cStat>107</cStat>")));
    // In SVC mode the status goes to the contingency authoriser.
    componente_->ModoOperacao = TModoOperacaoNFe::moSVCAN;
    componente_->StatusDoServico();
    // The state in the body remains 35 even though another authoriser serves the request. The
    // change of address itself is checked in NotaEmSvcVaiAoAutorizadorDeContingencia.
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("<cUF>35</cUF>")));

    // Written out by hand, with its own version 2.00 and root, where the other replies come from
    // helpers.
    sefaz_.Responde(QStringLiteral("ConsCad"), QStringLiteral("<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
                                                              "<cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo></infCons></retConsCad>"));
    EXPECT_TRUE(componente_->ConsultarCadastro(QStringLiteral("98.765.432/0001-98"), QStringLiteral("CNPJ"), QStringLiteral("SP"))
                    .contains(QStringLiteral("<cStat>111</cStat>")));
    // The screens pass the CNPJ with punctuation and the message must carry digits alone:
    // "98.765.432/0001-98" becomes 98765432000198.
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("<CNPJ>98765432000198</CNPJ>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// In contingency two things have to agree: the note says how it was issued (tpEmis 6) and the
// component is in the matching mode. The note must also give a reason, which may come from the
// servers file when the TX2 has none.
TEST_F(SefazNFe, NotaEmSvcVaiAoAutorizadorDeContingencia)
{
    TExemploTx2NFe svc = exemplo_;
    svc.tpEmis = QStringLiteral("6");
    componente_->ModoOperacao = TModoOperacaoNFe::moSVCAN;
    QString xml;
    // Without a reason anywhere the note is refused, naming the field.
    const QString falta = Falha([&] { componente_->ConverterLoteParaXml(svc.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n); });
    EXPECT_TRUE(falta.contains(QStringLiteral("xJust_B29"))) << falta.toStdString();
    // The same component sees the new section on its next call without another Configura, so the
    // settings are not frozen when it is first used.
    sefaz_.EscreveServidores(sefaz_.Base(), QStringLiteral("[Contingencia]\nJustificativa=SEFAZ autorizadora fora do ar desde as 08h\n"));
    QString assinada, envio;
    // The same TX2 that was refused above now converts. The reason is placed in the XML at this
    // step, before signing, because adding it later would invalidate the signature.
    componente_->ConverterLoteParaXml(svc.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpEmis>6</tpEmis>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xJust>SEFAZ autorizadora fora do ar desde as 08h</xJust>")));
    componente_->AssinarNota(xml, assinada);
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    // Compares the beginning of the path, which holds the authoriser and the service name. This is
    // what tells the contingency route from the usual /SP one.
    EXPECT_TRUE(sefaz_.UltimoEndereco().startsWith(QStringLiteral("/SVCAN/ws/NFeAutorizacao4"))) << sefaz_.UltimoEndereco().toStdString();
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// Follows one EPEC note through its life: registration of the event, the receipt the component
// produces for it, reading that receipt in a later run, and finally the normal sending of the
// note. The last part covers a registration that is rejected.
TEST_F(SefazNFe, EpecRegistraOEventoNoAmbienteNacionalEDepoisEnviaANota)
{
    // Written first because an EPEC note needs a contingency reason, just as an SVC one does.
    sefaz_.EscreveServidores(sefaz_.Base(), QStringLiteral("[Contingencia]\nJustificativa=SEFAZ autorizadora fora do ar desde as 08h\n"));
    componente_->ModoOperacao = TModoOperacaoNFe::moEPEC;
    QString xml, assinada, envio, recibo;
    // A note not issued for EPEC (tpEmis 1) is refused in this mode: nothing is sent.
    componente_->ConverterLoteParaXml(exemplo_.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    componente_->AssinarNota(xml, assinada);
    EXPECT_TRUE(Falha([&] { componente_->EnviarNF(QStringLiteral("1"), assinada, envio); }).contains(QStringLiteral("tpEmis 4")));
    // Shows that the refusal happens before any connection, since even the event would count as a
    // request.
    EXPECT_TRUE(sefaz_.Requisicoes().empty());

    TExemploTx2NFe epec = exemplo_;
    epec.tpEmis = QStringLiteral("4");
    componente_->ConverterLoteParaXml(epec.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    componente_->AssinarNota(xml, assinada);
    // Answers with 136, which the component must accept as a successful registration and later
    // present as 124 in the note's protocol. The protocol number given here is the one expected in
    // the receipt.
    sefaz_.Responde(QStringLiteral("envEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, epec.Chave(), QStringLiteral("891260000012345"),
                                                               QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("110140"),
                                                               QStringLiteral("136"), QStringLiteral("Evento registrado, mas nao vinculado a NF-e")));
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    // One request, the event. The note itself is not sent in this mode, though the caller used the
    // same EnviarNF as for a normal batch.
    ASSERT_EQ(sefaz_.Requisicoes().size(), 1u);
    EXPECT_TRUE(sefaz_.UltimoEndereco().startsWith(QStringLiteral("/AN/ws/NFeRecepcaoEvento4"))) << sefaz_.UltimoEndereco().toStdString();
    const QString evento = sefaz_.Requisicoes()[0].mensagem;
    EXPECT_TRUE(evento.contains(QStringLiteral("<descEvento>EPEC</descEvento>"))) << evento.toStdString();
    EXPECT_TRUE(evento.contains(QStringLiteral("<chNFe>") + epec.Chave()));
    EXPECT_TRUE(evento.contains(QStringLiteral("<cOrgao>91</cOrgao>")));
    // The reply reads as a received batch; its receipt gives the note "124", EPEC received.
    EXPECT_TRUE(envio.contains(QStringLiteral("<cStat>103</cStat>"))) << envio.toStdString();
    // Takes the text after the first <nRec> and cuts it at the next "<", so "<nRec>123</nRec>"
    // gives "123". Without the tag the result is empty and the length check below fails.
    const QString nRec = envio.section(QStringLiteral("<nRec>"), 1).section(QLatin1Char('<'), 0, 0);
    EXPECT_EQ(nRec.size(), 15);
    componente_->ConsultarRecibo(nRec, recibo);
    // Still one request: this receipt was issued by the component, so it answers from what it
    // kept. SEFAZ does not know the number and could not resolve it.
    EXPECT_EQ(sefaz_.Requisicoes().size(), 1u);
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>104</cStat>")));
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>124</cStat>"))) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains(QStringLiteral("<nProt>891260000012345</nProt>")));
    // Skips to <protNFe first because the batch has an xMotivo of its own ahead of the note's.
    // Upper case makes the three word checks independent of how the message is capitalised.
    const QString motivo = recibo.section(QStringLiteral("<protNFe"), 1).section(QStringLiteral("<xMotivo>"), 1).section(QLatin1Char('<'), 0, 0).toUpper();
    EXPECT_TRUE(motivo.contains(QStringLiteral("EPEC")) && motivo.contains(QStringLiteral("124")) && motivo.contains(QStringLiteral("RECEBIDO")))
        << motivo.toStdString();
    // The event is stored under a separate name. The processed note must stay absent, since EPEC
    // registers the issue but does not authorise the note.
    const QString proc = ArquivoXml(epec.Chave() + QStringLiteral("-epec.xml"));
    EXPECT_TRUE(proc.contains(QStringLiteral("<procEventoNFe"))) << proc.toStdString();
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(epec.Chave())).isEmpty());
    // Another component (a later run) reads the same receipt from the folder.
    TspdNFe outro;
    sefaz_.Configura(outro);
    QString reciboOutro;
    outro.ConsultarRecibo(nRec, reciboOutro);
    // Compares the whole text, so the receipt has to be rebuilt identically from the folder. A
    // value taken from the clock at reading time would break this.
    EXPECT_EQ(reciboOutro, recibo);

    // The same note sent again with "ignorarmodo=true" goes to the state's authoriser.
    componente_->ConverterLoteParaXml(epec.Texto() + QStringLiteral("\r\nignorarmodo=true"), TLoteKind::lkTXTDataSet, xml, false,
                                      TVersaoManual::pl_009n);
    componente_->AssinarNota(xml, assinada);
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    // The note still carries tpEmis 4, but it now goes to the state's address and gets a real
    // receipt, which the next line checks.
    EXPECT_TRUE(sefaz_.UltimoEndereco().startsWith(QStringLiteral("/SP/ws/NFeAutorizacao4"))) << sefaz_.UltimoEndereco().toStdString();
    EXPECT_TRUE(envio.contains(QStringLiteral("<nRec>") + kReciboSefazTeste));

    // A rejected registration comes back as the note's outcome.
    TExemploTx2NFe outra = epec;
    // The number is part of the key, so this is a different note with no registration on file.
    // Reusing the earlier key would mix its stored event with this rejection.
    outra.nNF = QStringLiteral("1002");
    componente_->ConverterLoteParaXml(outra.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    componente_->AssinarNota(xml, assinada);
    // RespondeSempre puts this answer in force in place of the accepted event registered earlier
    // for the same root. The protocol is empty because a rejected event gets none.
    sefaz_.RespondeSempre(QStringLiteral("envEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, outra.Chave(), QString(),
                                                               QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("110140"),
                                                               QStringLiteral("573"), QStringLiteral("Rejeicao: Duplicidade de evento")));
    // Does not throw on the rejection. The batch is still given a receipt, and the 573 appears
    // when that receipt is consulted, so the screen follows the same two steps as for any note.
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    const QString nRec2 = envio.section(QStringLiteral("<nRec>"), 1).section(QLatin1Char('<'), 0, 0);
    componente_->ConsultarRecibo(nRec2, recibo);
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>573</cStat>"))) << recibo.toStdString();
    EXPECT_TRUE(ArquivoXml(outra.Chave() + QStringLiteral("-epec.xml")).isEmpty());
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// Runs through the failures in the order a call could meet them, using one signed note throughout,
// and ends by authorising that same note. A failure that discarded the note or left the component
// in a bad state would show up in the last part.
TEST_F(SefazNFe, FalhasNomeiamOQueFalhouENadaFicaAutorizado)
{
    const QString assinada = Assinada(exemplo_);
    QString envio;
    // A reply that is not XML.
    sefaz_.RespondeBruto(200, "<html><body>Servico indisponivel");
    const QString malformada = Falha([&] { componente_->EnviarNF(QStringLiteral("1"), assinada, envio); });
    EXPECT_TRUE(malformada.contains(QStringLiteral("Resposta inválida do serviço NFeAutorizacao4 (SP)"))) << malformada.toStdString();
    // A SOAP fault.
    sefaz_.RespondeBruto(500, "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><soap:Fault><soap:Code>"
                              "<soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"pt\">Erro interno do "
                              "servidor</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>");
    const QString falhaSoap = Falha([&] { componente_->EnviarNF(QStringLiteral("1"), assinada, envio); });
    // The text comes from the fault's Reason, so the user sees the server's own explanation and
    // not just the status 500.
    EXPECT_TRUE(falhaSoap.contains(QStringLiteral("falha SOAP: Erro interno do servidor"))) << falhaSoap.toStdString();
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).isEmpty());

    // An unreachable server (nothing listens there): tried as often as the settings say.
    sefaz_.EscreveServidores(QStringLiteral("https://127.0.0.1:1"));
    const QString inalcancavel = Falha([&] { componente_->EnviarNF(QStringLiteral("1"), assinada, envio); });
    EXPECT_TRUE(inalcancavel.contains(QStringLiteral("Não foi possível comunicar com o serviço NFeAutorizacao4 (SP) em https://127.0.0.1:1/")))
        << inalcancavel.toStdString();

    // The certificate: expired, or a wrong password (never shown).
    TspdNFe vencido;
    // The second argument selects the expired certificate.
    sefaz_.Configura(vencido, true);
    QString xml, nada;
    // Conversion works with an expired certificate because the key is not needed until signing.
    // The XML it gives is also used for the wrong-password case below.
    vencido.ConverterLoteParaXml(exemplo_.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    const QString expirado = Falha([&] { vencido.AssinarNota(xml, nada); });
    EXPECT_TRUE(expirado.contains(QStringLiteral("venceu em"))) << expirado.toStdString();
    TspdNFe senhaErrada;
    sefaz_.Configura(senhaErrada);
    // Set after Configura, which would otherwise put the right password back.
    senhaErrada.SenhaCertificado = QStringLiteral("senha-errada-9876");
    const QString senha = Falha([&] { senhaErrada.AssinarNota(xml, nada); });
    // Checked first, because the negative check on the next line would also pass with an empty
    // message, that is, with no failure at all.
    EXPECT_FALSE(senha.isEmpty());
    EXPECT_FALSE(senha.contains(QStringLiteral("senha-errada-9876")));
    EXPECT_TRUE(senha.contains(sefaz_.Arquivo(QStringLiteral("a1.pfx")))) << senha.toStdString();
    // Covers both failed signings, since they share this output variable.
    EXPECT_TRUE(nada.isEmpty());

    // A TX2 with a value too long: refused before anything is signed or sent.
    const auto requisicoes = sefaz_.Requisicoes().size();
    TExemploTx2NFe longo = exemplo_;
    // One character more than the 60 the layout allows for this name, the smallest value that must
    // be refused.
    longo.xNomeDestinatario = QString(61, QLatin1Char('X'));
    const QString recusa = Falha([&] { componente_->ConverterLoteParaXml(longo.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n); });
    EXPECT_TRUE(recusa.contains(QStringLiteral("campo xNome_E04"))) << recusa.toStdString();
    EXPECT_EQ(sefaz_.Requisicoes().size(), requisicoes);

    // After the failures the same note goes out and is authorised.
    sefaz_.EscreveServidores(sefaz_.Base());
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    sefaz_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboSefazTeste, {Protocolo("100", "Autorizado o uso da NF-e")}));
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    QString recibo;
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// Exercises the largest number of items the NF-e layout accepts, where a limit or a slow step in
// conversion, signing or validation would appear.
TEST_F(SefazNFe, NotaDe990ItensViraDocumentoAssinadoValido)
{
    TExemploTx2NFe grande = exemplo_;
    grande.itens = 990;
    const QString assinada = Assinada(grande);
    // The count alone would not notice wrong numbering, so the next line also looks for the last
    // item's number.
    EXPECT_EQ(assinada.count(QStringLiteral("<det nItem=")), 990);
    EXPECT_TRUE(assinada.contains(QStringLiteral("<det nItem=\"990\">")));
    EXPECT_TRUE(VerifyXmlSignature(assinada, {sefaz_.Arquivo(QStringLiteral("a1.crt"))}).Valid);
    // The batch is put together by plain concatenation, which works because the signed note
    // carries no XML declaration. One in the middle of the document would make it malformed.
    const QString lote = QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
                                        "<indSinc>0</indSinc>") + assinada + QStringLiteral("</enviNFe>");
    const auto erros = TEsquemasNFe::Da(QString()).ValidaTexto(lote, QStringLiteral("enviNFe_v4.00.xsd"));
    EXPECT_TRUE(erros.empty()) << TextoErrosEsquemaNFe(erros).toStdString();
}

// Uses no fixture, as it needs no server: the choice of implementation is what matters. The steps
// depend on their order, from no implementation installed to the production one.
TEST(ComponenteNFeProducao, ConfiguracaoEscolheAImplementacao)
{
    // Starts from an empty implementation, so the result does not depend on what earlier tests
    // installed. Declared first, it goes out of scope after the component below.
    ScopedImplementacaoEdoc guarda{TImplementacaoEdoc{}};
    // False means that production was not installed, and the component created next confirms it by
    // throwing the "unavailable" exception.
    EXPECT_FALSE(InstalaComponenteNFeProducao(QStringLiteral("indisponivel")));
    {
        TspdNFe c;
        EXPECT_THROW(c.StatusDoServico(), EComponenteEdocIndisponivel);
    }
    EXPECT_TRUE(InstalaComponenteNFeProducao(QStringLiteral("Producao")));
    // A new component is created after the installation; the one above ended with its block.
    TspdNFe c;
    c.UF = QStringLiteral("SP");
    // The production one answers for itself: here, that no servers file is configured.
    try {
        // Three outcomes are told apart: no exception and the "unavailable" one both fail the
        // test, and the component's own error passes if it mentions the servers file. Just UF is
        // set, so the call can't get further than that.
        c.StatusDoServico();
        ADD_FAILURE() << "no servers file, yet the call went through";
    } catch (const EComponenteEdocIndisponivel&) {
        ADD_FAILURE() << "the unavailable implementation answered";
    } catch (const EspdComponentException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("arquivo de servidores"))) << e.Message().toStdString();
    }
}

// Two inputs that did not come from the component's own conversion: XML handed in by the caller
// and a key read from a reply. The first must be validated before signing, the second before it is
// used in a file name.
TEST_F(SefazNFe, XmlDeForaEConferidoAntesDeAssinarEChaveDeRespostaNaoViraCaminho)
{
    QString xml, assinada;
    componente_->ConverterLoteParaXml(exemplo_.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    // The same note handed over as XML, with a value the schema refuses.
    QString alterada = xml;
    // Depends on the example's number being 1001. If that changes, the replacement finds nothing,
    // the note is signed as usual and the next expectation fails.
    alterada.replace(QStringLiteral("<nNF>1001</nNF>"), QStringLiteral("<nNF>ABC</nNF>"));
    const QString recusa = Falha([&] { componente_->AssinarNota(alterada, assinada); });
    EXPECT_TRUE(recusa.contains(QStringLiteral("nada foi assinado")) && recusa.contains(QStringLiteral("nNF"))) << recusa.toStdString();
    EXPECT_TRUE(assinada.isEmpty());
    // A reply naming a "key" that is a path writes nothing outside the folder.
    componente_->AssinarNota(xml, assinada);
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    QString envio, recibo;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    TProtocoloSefaz estranho = Protocolo("100", "Autorizado o uso da NF-e");
    estranho.chave = QStringLiteral("../") + exemplo_.Chave();
    sefaz_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboSefazTeste, {estranho}));
    // Called without Falha, so an exception would fail the test: the odd key is to be passed over,
    // not reported as an error.
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_FALSE(QFile::exists(sefaz_.Arquivo(NomeArquivoXmlNFe(exemplo_.Chave()))));
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).isEmpty());
}

// Covers the recipient's events and the document query, which are served by the national
// environment (/AN) and not by the state. The requests are counted to show which calls were
// refused before sending.
TEST_F(SefazNFe, ManifestacaoEDistribuicaoVaoAoAmbienteNacional)
{
    const QString chave = exemplo_.Chave();
    sefaz_.Responde(QStringLiteral("envEvento"), RespostaEvento(TDocumentoSefaz::dsNFe, chave, QStringLiteral("891260000055555"),
                                                               QStringLiteral("2026-12-17T11:00:00-03:00"), QStringLiteral("210200")));
    // Type 1 (confirmation), as the screens pass it.
    const QString confirmacao = componente_->EnviarManifestacaoDestinatario(1, chave, QStringLiteral("98.765.432/0001-98"), QStringLiteral("Confirmação"),
                                                                           QStringLiteral("2026-12-17T10:00:00"), 1, QStringLiteral("-03:00"),
                                                                           QStringLiteral("91"));
    EXPECT_TRUE(confirmacao.contains(QStringLiteral("<cStat>135</cStat>"))) << confirmacao.toStdString();
    ASSERT_EQ(sefaz_.Requisicoes().size(), 1u);
    EXPECT_TRUE(sefaz_.UltimoEndereco().startsWith(QStringLiteral("/AN/ws/NFeRecepcaoEvento4"))) << sefaz_.UltimoEndereco().toStdString();
    const QString evento = sefaz_.Requisicoes()[0].mensagem;
    EXPECT_TRUE(evento.contains(QStringLiteral("<tpEvento>210200</tpEvento>")));
    EXPECT_TRUE(evento.contains(QStringLiteral("<descEvento>Confirmacao da Operacao</descEvento>")));
    EXPECT_TRUE(evento.contains(QStringLiteral("<dhEvento>2026-12-17T10:00:00-03:00</dhEvento>")));
    EXPECT_TRUE(evento.contains(QStringLiteral("<CNPJ>98765432000198</CNPJ>")));
    EXPECT_FALSE(evento.contains(QStringLiteral("<xJust>")));
    // "Operation not made" needs its reason: without one nothing is sent.
    const QString semMotivo = Falha([&] {
        // Type 4 with an empty reason. The refusal is local, so the count of requests stays at
        // one.
        componente_->EnviarManifestacaoDestinatario(4, chave, QString(), QString(), QString(), 1, QString(), QStringLiteral("91"));
    });
    EXPECT_TRUE(semMotivo.contains(QStringLiteral("justificativa"))) << semMotivo.toStdString();
    EXPECT_EQ(sefaz_.Requisicoes().size(), 1u);
    // The type may also be given as the full event code, here 210240. This time the fourth
    // argument does appear, as xJust.
    componente_->EnviarManifestacaoDestinatario(210240, chave, QString(), QStringLiteral("Mercadoria devolvida na portaria"), QString(), 1,
                                                QString(), QStringLiteral("91"));
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("<xJust>Mercadoria devolvida na portaria</xJust>")));
    // A type that is neither a known short number nor an event code is refused as unknown.
    EXPECT_TRUE(Falha([&] { componente_->EnviarManifestacaoDestinatario(9, chave, QString(), QString(), QString(), 1, QString(), QString()); })
                    .contains(QStringLiteral("desconhecido")));

    // The distribution of one key, in its wrapped envelope.
    sefaz_.Responde(QStringLiteral("distDFeInt"),
                    RespostaDistribuicao({TDocumentoDistribuido{QStringLiteral("000000000000123"), QStringLiteral("procNFe_v4.00.xsd"),
                                                                QStringLiteral("<nfeProc versao=\"4.00\"/>")}}));
    // The second argument is empty, and the request goes out with 12345678000190, so the component
    // falls back on its configured CNPJ.
    const QString distribuicao = componente_->ConsultarDistribuicaoDFeChave(QStringLiteral("35"), QString(), chave);
    EXPECT_TRUE(distribuicao.contains(QStringLiteral("<cStat>138</cStat>"))) << distribuicao.toStdString();
    EXPECT_TRUE(distribuicao.contains(QStringLiteral("<docZip")));
    EXPECT_TRUE(sefaz_.UltimoEndereco().startsWith(QStringLiteral("/AN/ws/NFeDistribuicaoDFe"))) << sefaz_.UltimoEndereco().toStdString();
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("<consChNFe><chNFe>") + chave));
    EXPECT_TRUE(sefaz_.Requisicoes().back().mensagem.contains(QStringLiteral("<CNPJ>12345678000190</CNPJ>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// The connection must fail when the server's certificate does not come from the configured
// authority, and nothing may be sent over it. The second half repeats the sending with the right
// authority, which proves that the certificate was the one obstacle.
TEST_F(SefazNFe, ServidorDeOutraAutoridadeERecusadoENadaFicaAutorizado)
{
    // A second self-signed authority, made as the stand-in makes its own certificate:
    // the server's certificate is not signed by it.
    QTemporaryDir outra;
    const QString erro = TestCerts::MakeSelfSigned(outra.path(), QStringLiteral("outra_ac"));
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    // Changes to Transporte are made before EscreveServidores is called, here and in the tests
    // below. A change without that call after it would not be seen by the component.
    sefaz_.Transporte.ArquivoCA = outra.filePath(QStringLiteral("outra_ac.crt"));
    sefaz_.EscreveServidores(sefaz_.Base());
    const QString assinada = Assinada(exemplo_);
    // The replies are ready even though no request should arrive, so the failure can't be blamed
    // on a server with nothing to say. They remain unused and serve the successful sending at the
    // end.
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    sefaz_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboSefazTeste, {Protocolo("100", "Autorizado o uso da NF-e")}));
    sefaz_.Responde(QStringLiteral("consStatServ"), RespostaStatusServico(TDocumentoSefaz::dsNFe));

    QString envio;
    const QString falha = Falha([&] { componente_->EnviarNF(QStringLiteral("1"), assinada, envio); });
    EXPECT_TRUE(falha.contains(QStringLiteral("Falha na conexão segura com o serviço NFeAutorizacao4 (SP) em ") + sefaz_.Base())) << falha.toStdString();
    EXPECT_TRUE(falha.contains(QStringLiteral("certificado do servidor foi recusado"))) << falha.toStdString();
    EXPECT_TRUE(envio.isEmpty());
    const QString status = Falha([&] { componente_->StatusDoServico(); });
    EXPECT_TRUE(status.contains(QStringLiteral("Falha na conexão segura com o serviço NFeStatusServico4 (SP)"))) << status.toStdString();
    // Nothing reached the server and nothing is authorised.
    EXPECT_TRUE(sefaz_.Requisicoes().empty());
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).isEmpty());

    // With the server's own authority the same note goes out and is authorised.
    sefaz_.Transporte.ArquivoCA.clear();
    sefaz_.EscreveServidores(sefaz_.Base());
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    QString recibo;
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

TEST_F(SefazNFe, ChamadaSemRespostaETentadaQuantasVezesAsConfiguracoesDizem)
{
    // Limits how long an unanswered attempt waits. The test leaves seven requests without answer
    // (1 + 2 + 3 in the table and one for the batch), so this value largely decides how long it
    // takes.
    sefaz_.Transporte.TempoResposta = 1000;
    sefaz_.RespondeSempre(QStringLiteral("consStatServ"), RespostaStatusServico(TDocumentoSefaz::dsNFe));
    struct TCaso {
        int tentativas;
        int semResposta;  // requests the server leaves unanswered
        bool atende;
    };
    // In order: a single attempt that fails; success on the third and last attempt; three attempts
    // used up; and success at once, where no second request may follow even though two are
    // allowed. No row silences more requests than its attempts, so no silence is left over for the
    // next row.
    const TCaso casos[] = {{1, 1, false}, {3, 2, true}, {3, 3, false}, {2, 0, true}};
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("Tentativas=%1, sem resposta %2").arg(caso.tentativas).arg(caso.semResposta).toStdString());
        sefaz_.Transporte.Tentativas = caso.tentativas;
        sefaz_.EscreveServidores(sefaz_.Base());
        sefaz_.Silencia(caso.semResposta);
        // Requests add up over the rows, so each one counts from here.
        const auto antes = sefaz_.Requisicoes().size();
        QString resposta;
        const QString falha = Falha([&] { resposta = componente_->StatusDoServico(); });
        const auto feitas = sefaz_.Requisicoes().size() - antes;
        if (caso.atende) {
            EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
            EXPECT_TRUE(resposta.contains(QStringLiteral("<cStat>107</cStat>")));
            // The unanswered requests plus the answered one: with 2 silenced, 3 requests.
            EXPECT_EQ(feitas, size_t(caso.semResposta + 1));
        } else {
            EXPECT_TRUE(falha.contains(QStringLiteral("Não foi possível comunicar com o serviço NFeStatusServico4 (SP)"))) << falha.toStdString();
            // Exactly the configured number, neither giving up early nor trying once more.
            EXPECT_EQ(feitas, size_t(caso.tentativas));
        }
        for (auto i = antes; i < sefaz_.Requisicoes().size(); ++i) EXPECT_EQ(sefaz_.Requisicoes()[i].raiz, QStringLiteral("consStatServ"));
    }

    // A batch whose first attempt gets no answer is received on the second and authorised.
    sefaz_.Transporte.Tentativas = 2;
    sefaz_.EscreveServidores(sefaz_.Base());
    const QString assinada = Assinada(exemplo_);
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    sefaz_.Responde(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboSefazTeste, {Protocolo("100", "Autorizado o uso da NF-e")}));
    sefaz_.Silencia(1);
    const auto antes = sefaz_.Requisicoes().size();
    QString envio, recibo;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    EXPECT_TRUE(envio.contains(kReciboSefazTeste)) << envio.toStdString();
    // Counted before the receipt is consulted, which adds a request of its own. The batch is
    // repeated by the component itself within one EnviarNF call.
    ASSERT_EQ(sefaz_.Requisicoes().size(), antes + 2);
    EXPECT_EQ(sefaz_.Requisicoes()[antes].raiz, QStringLiteral("enviNFe"));
    EXPECT_EQ(sefaz_.Requisicoes()[antes + 1].raiz, QStringLiteral("enviNFe"));
    componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).contains(QStringLiteral("<cStat>100</cStat>")));
    EXPECT_TRUE(sefaz_.Problemas().isEmpty()) << sefaz_.Problemas().join(QStringLiteral("\n")).toStdString();
}

// The processed note is made only from a protocol that answers it: its digVal (when SEFAZ
// gives one) is the signed note's digest. Another or a malformed digest is reported as
// not matching, and the note stays unprocessed until a matching answer comes.
TEST_F(SefazNFe, UmProtocoloQueNaoConfereComANotaNaoEGuardado)
{
    const QString assinada = Assinada(exemplo_);
    // Reads the digest out of the signed note, since it depends on the note's content and can't be
    // a constant.
    const QString digest = assinada.section(QStringLiteral("<DigestValue>"), 1).section(QStringLiteral("</DigestValue>"), 0, 0);
    ASSERT_FALSE(digest.isEmpty());
    struct Caso {
        QString digVal;
        bool guarda;
    };
    QString outro = digest;
    // Changes the first character to a different one whatever it was. The length and alphabet stay
    // right, so this digest decodes properly and fails just by its value, unlike the malformed
    // one.
    outro[0] = outro[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRecebido(kReciboSefazTeste));
    QString envio;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    // The matching digest comes last because it writes the file that the other two cases expect to
    // be absent. The note is sent once, so it also has to stay pending through both refusals.
    for (const Caso& c : {Caso{QStringLiteral("nao-e-base64!"), false}, Caso{outro, false}, Caso{digest, true}}) {
        SCOPED_TRACE(c.digVal.toStdString());
        TProtocoloSefaz p = Protocolo("100", "Autorizado o uso da NF-e");
        p.digVal = c.digVal;
        // Puts this row's answer in force in place of the previous row's.
        sefaz_.RespondeSempre(QStringLiteral("consReciNFe"), RespostaReciboProcessado(kReciboSefazTeste, {p}));
        QString recibo;
        if (c.guarda) {
            componente_->ConsultarRecibo(kReciboSefazTeste, recibo);
            const QString proc = ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave()));
            EXPECT_TRUE(proc.contains(QStringLiteral("<digVal>") + digest + QStringLiteral("</digVal>")));
            EXPECT_TRUE(TEsquemasNFe::Da(QString()).ValidaTexto(proc, QStringLiteral("procNFe_v4.00.xsd")).empty());
        } else {
            const QString falha = Falha([&] { componente_->ConsultarRecibo(kReciboSefazTeste, recibo); });
            EXPECT_TRUE(falha.contains(QStringLiteral("não confere com a nota enviada"))) << falha.toStdString();
            // Names the key so that the user knows which note of a batch is concerned.
            EXPECT_TRUE(falha.contains(exemplo_.Chave())) << falha.toStdString();
            EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).isEmpty());
        }
    }
}

// Before signing, the totals group must follow from the items and vNF from the totals,
// as SEFAZ checks them: one cent off is refused naming the total and both values, and
// nothing is signed.
TEST_F(SefazNFe, TotaisQueNaoSeguemDosItensNaoSaoAssinados)
{
    QString xml;
    componente_->ConverterLoteParaXml(exemplo_.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    // Returns a copy of the XML with one total raised by a cent, together with the old and new
    // values. xml is captured by reference but not changed, so each tag starts from the correct
    // note.
    const auto umCentavoAMais = [&xml](const char* tag) {
        const QString abre = QStringLiteral("<%1>").arg(QLatin1String(tag)), fecha = QStringLiteral("</%1>").arg(QLatin1String(tag));
        // The search starts at the totals group because vProd also appears in the items, and
        // changing it there would test something else.
        const int totais = xml.indexOf(QStringLiteral("<ICMSTot>"));
        const int de = xml.indexOf(abre, totais) + abre.size(), ate = xml.indexOf(fecha, de);
        const QString valor = xml.mid(de, ate - de);
        // Works in whole cents, rounding first because a decimal times 100 may fall just below the
        // integer. For example, "12.04" gives 1204, then 1205.
        const qint64 centavos = qRound64(valor.toDouble() * 100) + 1;
        // Pads the cents to two digits: 1205 becomes "12.05" and not "12.5".
        const QString novo = QStringLiteral("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QLatin1Char('0'));
        return std::make_pair(QString(xml).replace(de, ate - de, novo), std::make_pair(valor, novo));
    };
    // vNF is checked against the other totals and vProd against the items, so the two tags
    // exercise both comparisons.
    for (const char* tag : {"vNF", "vProd"}) {
        SCOPED_TRACE(tag);
        const auto par = umCentavoAMais(tag);
        const QString alterada = par.first;
        const auto valores = par.second;
        // Guards against a replacement that changed nothing, which would make the failure expected
        // below impossible to understand.
        ASSERT_NE(alterada, xml);
        QString assinada;
        const QString falha = Falha([&] { componente_->AssinarNota(alterada, assinada); });
        EXPECT_TRUE(falha.contains(QStringLiteral("o total %1 informado (%2)").arg(QLatin1String(tag), valores.second))) << falha.toStdString();
        EXPECT_TRUE(falha.contains(exemplo_.Chave())) << falha.toStdString();
        EXPECT_TRUE(assinada.isEmpty());
    }
    QString assinada;
    // The unaltered XML is signed, so the refusals above were caused by the extra cent and not by
    // something else in the note.
    componente_->AssinarNota(xml, assinada);
    EXPECT_TRUE(assinada.contains(QStringLiteral("<SignatureValue>")));
}

// The consultation of a key takes only a protocol of that key: one of another note is
// reported as not matching and nothing is kept.
TEST_F(SefazNFe, UmaConsultaRespondidaComOutraChaveNaoEGuardada)
{
    const QString assinada = Assinada(exemplo_);
    // The rejected batch leaves the signed note waiting without a protocol, so there is a note
    // that a wrong answer could wrongly complete.
    sefaz_.Responde(QStringLiteral("enviNFe"), RespostaLoteRejeitado(QStringLiteral("225"), QStringLiteral("Rejeicao: Falha no Schema XML do lote de NFe")));
    QString envio;
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    TProtocoloSefaz p = Protocolo("100", "Autorizado o uso da NF-e");
    // In the 44-digit key the note number follows the state (2), year and month (4), CNPJ (14),
    // model (2) and series (3), that is, it starts at position 25 and takes 9 digits. Number 1001
    // becomes 9999 and the rest is unchanged.
    p.chave = QString(exemplo_.Chave()).replace(25, 9, QStringLiteral("000009999"));
    ASSERT_NE(p.chave, exemplo_.Chave());
    sefaz_.Responde(QStringLiteral("consSitNFe"), RespostaConsulta(TDocumentoSefaz::dsNFe, p));
    const QString falha = Falha([&] { componente_->ConsultarNF(exemplo_.Chave()); });
    // The message gives the key that came in the protocol, which differs from the one asked about
    // and would otherwise not be visible to the user.
    EXPECT_TRUE(falha.contains(QStringLiteral("o protocolo é da NF-e ") + p.chave)) << falha.toStdString();
    EXPECT_TRUE(ArquivoXml(NomeArquivoXmlNFe(exemplo_.Chave())).isEmpty());
}
