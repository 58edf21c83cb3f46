// The scripted components: calls recorded in order with their arguments, canned SEFAZ
// replies and files, failures on demand, waits through the clock, secrets masked.
#include "platform/core/Clock.h"
#include "platform/edoc/testing/EdocFake.h"
#include "platform/edoc/testing/RespostasSefaz.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The two keys agree in their first 33 digits and differ only in the tail, so the checks compare
// whole keys to tell the documents of one batch apart.
const QString kChaveFake1 = QStringLiteral("35261212345678000199550010000001231000001230");
const QString kChaveFake2 = QStringLiteral("35261212345678000199550010000001241000001241");

// A file that cannot be opened gives a marker text instead of an empty string, so a comparison
// that fails tells a missing file from an empty one.
QString LeArquivoFake(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<ausente>");
    return QString::fromUtf8(f.readAll());
}

// The texts of the elements named `nome` in a well-formed reply, in document order.
QStringList ValoresFake(const QString& xml, const QString& nome)
{
    QXmlStreamReader r(xml);
    QStringList out;
    // atEnd is also true once the reader has hit an error, so a broken reply ends the loop instead
    // of spinning.
    while (!r.atEnd()) {
        // readElementText moves on to the matching end tag and by default raises an error at a
        // child element, so `nome` has to name elements that hold text only.
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == nome) out << r.readElementText();
    }
    // Without this check a reply cut short would pass for a shorter list. It is an EXPECT because
    // a fatal assertion cannot be used in a function that returns a value.
    EXPECT_FALSE(r.hasError()) << qPrintable(r.errorString()) << "\n" << qPrintable(xml);
    return out;
}

} // namespace

// The calls of an NF-e batch send, as the native screen makes them: the answers come
// in script order per call (the last repeats), files land in the recipient folder.
TEST(EdocFake, BatchSendIsRecordedInOrderAndAnsweredAsScripted)
{
    QTemporaryDir pasta;
    // Declared before the components, so they are made while the fake is installed and are
    // destroyed before the guard puts the previous implementation back.
    ScopedEdocFake sefaz;
    sefaz.Responde("EnviarNF", RespostaLoteRecebido("351000000004321"));
    sefaz.Responde("ConsultarRecibo", RespostaReciboEmProcessamento("351000000004321"));
    // One batch with an authorised and a denied document: the reply must keep a status and a
    // protocol for each, in the order given here.
    const QString processado = RespostaReciboProcessado(
        "351000000004321", {{kChaveFake1, "100", "Autorizado o uso da NF-e", "135260000000101"},
                            {kChaveFake2, "302", "Rejeicao: Uso Denegado", "135260000000102"}});
    // A second script for the same call queues behind the first: poll one gets 105, poll two gets
    // this reply. Grava ties the file to this answer, and the accented text shows that it is
    // written as UTF-8.
    sefaz.Responde("ConsultarRecibo", processado).Grava(NomeArquivoXmlNFe(kChaveFake1), "<nfeProc>ção</nfeProc>");

    TspdNFe nfe;
    nfe.CNPJ = "12345678000199";
    nfe.UF = "SP";
    // The script gives only a file name; the folder comes from this property of the component that
    // makes the call.
    nfe.DiretorioXmlDestinatario = pasta.path();
    QString xml, assinado, retorno, recibo1, recibo2, recibo3;
    // Neither the conversion nor the signing is scripted: the fake makes their results itself from
    // what it is given, through the output parameters.
    nfe.ConverterLoteParaXml("formato=tx2\nINCLUIR\n", TspdNFe::lkTXTDataSet, xml, false, TspdNFe::pl_009n);
    nfe.AssinarNota(xml, assinado);
    nfe.EnviarNF("1", assinado, retorno);
    nfe.ConsultarRecibo("351000000004321", recibo1);
    nfe.ConsultarRecibo("351000000004321", recibo2);
    // Two answers were scripted and this is the third poll, so the processed reply has to come
    // again instead of running out.
    nfe.ConsultarRecibo("351000000004321", recibo3);

    EXPECT_EQ(sefaz.Metodos(), QStringList({"TspdNFe.ConverterLoteParaXml", "TspdNFe.AssinarNota", "TspdNFe.EnviarNF",
                                            "TspdNFe.ConsultarRecibo", "TspdNFe.ConsultarRecibo",
                                            "TspdNFe.ConsultarRecibo"}));
    const TChamadaEdoc& conversao = sefaz.Chamadas()[0];
    // Enumerations and booleans are recorded as their names in text, which keeps the record
    // readable without the component's header.
    EXPECT_EQ(conversao.Argumento("aTipoLote"), "lkTXTDataSet");
    EXPECT_EQ(conversao.Argumento("aValidarEsquema"), "false");
    EXPECT_EQ(conversao.Argumento("aVersao"), "pl_009n");
    EXPECT_EQ(sefaz.Ultima("EnviarNF")->Argumento("aNumLote"), "1");
    // The nesting traces the whole chain: the converter wrapped its input in XML(...), the signer
    // wrapped that in ASSINADO(...), and the send received the signed text rather than the raw
    // one.
    EXPECT_EQ(sefaz.Ultima("EnviarNF")->Argumento("aLote"), "ASSINADO(XML(formato=tx2\nINCLUIR\n))");
    // Ambiente and ModoOperacao were not set in this test, so 1 and 0 are the component's starting
    // values. Only the beginning is compared because the certificate settings follow.
    EXPECT_TRUE(sefaz.Ultima("EnviarNF")->Configuracao.startsWith("CNPJ=12345678000199;UF=SP;Ambiente=1;ModoOperacao=0;"));

    EXPECT_EQ(ValoresFake(retorno, "cStat"), QStringList({"103"}));
    EXPECT_EQ(ValoresFake(retorno, "nRec"), QStringList({"351000000004321"}));
    EXPECT_EQ(ValoresFake(recibo1, "cStat"), QStringList({"105"}));
    EXPECT_EQ(recibo2, processado);
    EXPECT_EQ(recibo3, processado);
    // Document order matters: 104 is the status of the batch, then come 100 and 302 for the two
    // documents.
    EXPECT_EQ(ValoresFake(recibo2, "cStat"), QStringList({"104", "100", "302"}));
    EXPECT_EQ(ValoresFake(recibo2, "chNFe"), QStringList({kChaveFake1, kChaveFake2}));
    EXPECT_EQ(ValoresFake(recibo2, "nProt"), QStringList({"135260000000101", "135260000000102"}));
    // The path is joined without a separator, so the getter has to supply the final slash that
    // pasta.path() lacks.
    EXPECT_EQ(LeArquivoFake(nfe.GetDiretorioXmlDestinatario() + kChaveFake1 + "-nfe.xml"), QStringLiteral("<nfeProc>ção</nfeProc>"));
}

// Cancellation, voiding, CT-e and MDF-e replies, each from the folder of its kind.
TEST(EdocFake, CannedRepliesOfEachKindAndTheirFiles)
{
    QTemporaryDir pasta;
    ScopedEdocFake sefaz;
    const QString chaveCTe = QStringLiteral("35261212345678000199570010000000011000000010");
    const QString chaveMDFe = QStringLiteral("35261212345678000199580010000000051000000050");
    // With no event type given, the reply is a cancellation, 110111, as checked below; the closing
    // of the MDF-e further down passes its own type, 110112.
    sefaz.Responde("CancelarNFeEvento", RespostaEvento(TDocumentoSefaz::dsNFe, kChaveFake1, "135260000000900"))
        .Grava(NomeArquivoXmlCancelamento(kChaveFake1), "<procEventoNFe/>");
    sefaz.Responde("ConsultarNF", RespostaConsultaCancelada(TDocumentoSefaz::dsNFe, {kChaveFake1, "100", "Autorizado", "135260000000101"},
                                                            "135260000000900", "2026-12-17T11:00:00-03:00"));
    sefaz.Responde("InutilizarNF", RespostaInutilizacao(TDocumentoSefaz::dsNFe, "135260000000777"));
    sefaz.Responde("EnviarCTSincrono", RespostaSincrona(TDocumentoSefaz::dsCTe, {chaveCTe, "100", "Autorizado o uso do CT-e", "135260000000301"}))
        .Grava(NomeArquivoXmlCTe(chaveCTe), "<cteProc/>");
    sefaz.Responde("EnviarMDFeSincrono", RespostaSincrona(TDocumentoSefaz::dsMDFe, {chaveMDFe, "100", "Autorizado o uso do MDF-e", "958260000000001"}))
        .Grava(NomeArquivoXmlMDFe(chaveMDFe), "<mdfeProc/>");
    sefaz.Responde("EncerrarMDFe", RespostaEvento(TDocumentoSefaz::dsMDFe, chaveMDFe, "958260000000002",
                                                  "2026-12-17T18:00:00-03:00", "110112", "135", "Evento registrado"));

    TspdNFe nfe;
    // QTemporaryDir creates only its own folder. These subfolders do not exist yet, so the files
    // can be found later only if writing them also creates the folder.
    nfe.DiretorioXmlDestinatario = pasta.filePath("nfe");
    TspdCTe cte;
    // The CT-e keeps its folder under another property than the other two components, and the
    // scripted file has to follow it.
    cte.DiretorioXmlTomadorServico = pasta.filePath("cte");
    TspdMDFe mdfe;
    mdfe.DiretorioXmlDestinatario = pasta.filePath("mdfe");

    const QString cancelamento = nfe.CancelarNFeEvento(kChaveFake1, "135260000000101", "Erro na digitação do pedido",
                                                       "2026-12-17T10:59:00", 1, "-03:00", "1");
    // 128 answers for the batch of events and 135 for the event inside it; a caller that reads
    // just the first status would miss the event's own result.
    EXPECT_EQ(ValoresFake(cancelamento, "cStat"), QStringList({"128", "135"}));
    EXPECT_EQ(ValoresFake(cancelamento, "tpEvento"), QStringList({"110111"}));
    // The suffix is spelled out instead of built with NomeArquivoXmlCancelamento, so a change in
    // that helper's naming shows up here.
    EXPECT_EQ(LeArquivoFake(nfe.GetDiretorioXmlDestinatario() + kChaveFake1 + "-caneve.xml"), "<procEventoNFe/>");
    const QString consulta = nfe.ConsultarNF(kChaveFake1);
    // A cancelled document carries three statuses: 101 for the query, 100 from its original
    // authorisation and 135 from the cancellation event.
    EXPECT_EQ(ValoresFake(consulta, "cStat"), QStringList({"101", "100", "135"}));
    EXPECT_EQ(ValoresFake(nfe.InutilizarNF("", "26", "12345678000199", "55", "1", "10", "12", "Quebra de sequência"), "cStat"),
              QStringList({"102"}));
    // Each call feeds the next, so the recorded order can only be generate, sign, send.
    const QString retCTe = cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX2("tx2 do cte")));
    EXPECT_EQ(ValoresFake(retCTe, "chCTe"), QStringList({chaveCTe}));
    EXPECT_EQ(LeArquivoFake(cte.GetDiretorioXmlTomadorServico() + chaveCTe + "-cte.xml"), "<cteProc/>");
    mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml("tx2 do mdfe")));
    EXPECT_EQ(LeArquivoFake(mdfe.GetDiretorioXmlDestinatario() + chaveMDFe + "-mdfe.xml"), "<mdfeProc/>");
    const QString encerramento = mdfe.EncerrarMDFe(chaveMDFe, "958260000000001", "2026-12-17T18:00:00", "1", "2026-12-17",
                                                   "35", "3550308", "-03:00", "");
    EXPECT_EQ(ValoresFake(encerramento, "tpEvento"), QStringList({"110112"}));
    EXPECT_EQ(sefaz.Ultima("EncerrarMDFe")->Argumento("aCodMunicipioEncerramento"), "3550308");
    // Ultima takes a bare method name, as in the line above, or one qualified by its component, as
    // here.
    EXPECT_EQ(sefaz.Ultima("TspdCTe.EnviarCTSincrono")->Argumento("aXml"), "ASSINADO(XML(tx2 do cte))");
    // mid(3) skips the three NF-e calls made first: the cancellation, the query and the voiding.
    EXPECT_EQ(sefaz.Metodos().mid(3), QStringList({"TspdCTe.GerarXMLporTX2", "TspdCTe.AssinarCT", "TspdCTe.EnviarCTSincrono",
                                                   "TspdMDFe.ConverterTx2ParaXml", "TspdMDFe.AssinarMDFe",
                                                   "TspdMDFe.EnviarMDFeSincrono", "TspdMDFe.EncerrarMDFe"}));
}

// The general answer is scripted first and the one for TspdCTe second, while the CT-e calls first:
// neither order may decide, only the more specific name.
TEST(EdocFake, AnswersByComponentComeBeforeAnswersForAnyComponent)
{
    ScopedEdocFake sefaz;
    sefaz.Responde("StatusDoServico", RespostaStatusServico(TDocumentoSefaz::dsNFe));
    sefaz.Responde("TspdCTe.StatusDoServico", RespostaStatusServico(TDocumentoSefaz::dsCTe, "108", "Servico Paralisado Momentaneamente"));
    TspdNFe nfe;
    TspdCTe cte;
    EXPECT_EQ(ValoresFake(cte.StatusDoServico(), "cStat"), QStringList({"108"}));
    EXPECT_EQ(ValoresFake(nfe.StatusDoServico(), "cStat"), QStringList({"107"}));
    // A bare name counts over the components, one call from each giving 2; the qualified name
    // counts the CT-e's alone.
    EXPECT_EQ(sefaz.Contagem("StatusDoServico"), 2);
    EXPECT_EQ(sefaz.Contagem("TspdCTe.StatusDoServico"), 1);
}

// The mode at the moment of each call is recorded: a screen switching to SVC and back
// can be checked.
TEST(EdocFake, SettingsAtEachCallAreRecorded)
{
    ScopedEdocFake sefaz;
    // One script serves both calls, since the last answer repeats.
    sefaz.Responde("StatusDoServico", RespostaStatusServico(TDocumentoSefaz::dsNFe));
    TspdNFe nfe;
    nfe.StatusDoServico();
    nfe.ModoOperacao = TspdNFe::moSVCAN;
    nfe.StatusDoServico();
    // A fatal assertion, because the next lines index both entries and would read past the end if
    // a call were missing.
    ASSERT_EQ(sefaz.Chamadas().size(), 2u);
    EXPECT_TRUE(sefaz.Chamadas()[0].Configuracao.contains("ModoOperacao=0"));
    // The first entry must still say 0 after the switch: settings are copied into the record at
    // the call, not read from the component later.
    EXPECT_TRUE(sefaz.Chamadas()[1].Configuracao.contains("ModoOperacao=1"));
}

TEST(EdocFake, FailureRaisesTheComponentsTextAndTheCallIsStillRecorded)
{
    ScopedEdocFake sefaz;
    sefaz.Falha("EnviarCTSincrono", "EspdManCTeException: Tempo de resposta do servidor esgotado");
    TspdCTe cte;
    try {
        cte.EnviarCTSincrono("<CTe/>");
        // FAIL returns from the test at once, so a call that wrongly succeeds does not go on to
        // the checks below.
        FAIL() << "no exception";
    } catch (const EspdComponentException& e) {
        EXPECT_EQ(e.Message(), "EspdManCTeException: Tempo de resposta do servidor esgotado");
    }
    // The call has to be recorded before the failure is raised, otherwise the record would be
    // empty here.
    EXPECT_EQ(sefaz.Metodos(), QStringList({"TspdCTe.EnviarCTSincrono"}));
    // A call nothing was scripted for fails instead of answering something made up.
    try {
        // This differs from the conversions, signatures and exports, which the fake answers
        // without a script: a call whose reply would come from SEFAZ needs one.
        cte.EnviarDesacordo("3526", "2026-12-17T10:00:00-03:00", QString(30, 'x'), "01");
        FAIL() << "no exception";
    } catch (const EspdComponentException& e) {
        // The message names component and method, which is the qualified name Responde accepts.
        EXPECT_EQ(e.Message(), "Nenhuma resposta programada para TspdCTe.EnviarDesacordo");
    }
}

// Nothing is scripted here: the fake writes the exported files itself, at the path passed as an
// argument and not in the component's XML folder.
TEST(EdocFake, ExportsWriteAPdfAtThePathAsked)
{
    QTemporaryDir pasta;
    ScopedEdocFake sefaz;
    TspdNFe nfe;
    TspdCTe cte;
    TspdMDFe mdfe;
    nfe.ExportarDanfe("1", "<nfeProc/>", "/srv/templates/Danfe/retrato.rtm", 1, pasta.filePath("a.pdf"), false);
    cte.ExportarDACTEParaPDF("<cteProc/>", "", pasta.filePath("b.pdf"), 1);
    mdfe.ExportarMDFe("<mdfeProc/>", "", pasta.filePath("c.pdf"), 1);
    // A file that was not written reads as the marker text, which does not begin with %PDF-, so a
    // missing export fails here too.
    for (const char* nome : {"a.pdf", "b.pdf", "c.pdf"}) EXPECT_TRUE(LeArquivoFake(pasta.filePath(nome)).startsWith("%PDF-")) << nome;
    EXPECT_EQ(sefaz.Ultima("ExportarDanfe")->Argumento("aArquivoModelo"), "/srv/templates/Danfe/retrato.rtm");
    EXPECT_EQ(sefaz.Ultima("ExportarDanfe")->Argumento("aCnpjDeTerceiro"), "false");
}

// A scripted wait goes through the clock: under a fake clock it only moves time on.
TEST(EdocFake, WaitsGoThroughTheClock)
{
    // The test keeps a share of the same clock the guard installs, so it can ask afterwards how
    // long the code under test waited.
    auto relogio = std::make_shared<FakeClock>(TDateTime(46000.5));
    ScopedClock guarda(relogio);
    ScopedEdocFake sefaz;
    sefaz.Responde("EnviarMDFeSincrono", RespostaSincrona(TDocumentoSefaz::dsMDFe, {"3526", "100", "Autorizado", "1"})).Demora(5000);
    TspdMDFe mdfe;
    mdfe.EnviarMDFeSincrono("<MDFe/>");
    EXPECT_EQ(relogio->SleptMs(), 5000);
    // 5000 ms are 5 s, and 5 / 86400 is about 0.0000579 of a day. The tolerance of 1e-9 day is
    // under a tenth of a millisecond, so a wait lost or doubled is noticed.
    EXPECT_NEAR(relogio->Now().Days(), 46000.5 + 5.0 / 86400.0, 1e-9);
}

// The certificate and mail passwords never reach the record, whatever carries them.
TEST(EdocFake, SecretsAreMaskedInTheRecord)
{
    ScopedEdocFake sefaz;
    sefaz.Responde("ConsultarNF", RespostaConsulta(TDocumentoSefaz::dsNFe, {kChaveFake1, "100", "Autorizado", "1"}));
    TspdNFe nfe;
    // Both passwords end in the same word, so the single search of the whole record below covers
    // the two of them.
    nfe.SenhaCertificado = "Cert#Segredo9";
    nfe.EmailSettings.ServidorSmtp = "smtp.exemplo.com.br";
    nfe.EmailSettings.Usuario = "faturamento";
    nfe.EmailSettings.Senha = "Mail#Segredo9";
    nfe.EmailSettings.EmailDestinatario = "cliente@exemplo.com.br";
    // The password sits inside an argument that has nothing to do with certificates: masking has
    // to go by the value wherever it turns up, not by the argument's name.
    nfe.ConsultarNF("chave Cert#Segredo9 colada por engano");
    nfe.EnviarNotaDestinatarioAnexos("/tmp/a.pdf", "/tmp/a.xml");
    const QString registro = sefaz.Descreve();
    EXPECT_FALSE(registro.contains("Segredo9")) << qPrintable(registro);
    const TChamadaEdoc* email = sefaz.Ultima("EnviarNotaDestinatarioAnexos");
    // Fatal, because Ultima gives a null pointer when the call is not in the record and the lines
    // below dereference it.
    ASSERT_NE(email, nullptr);
    // The mail settings are recorded with the call's own arguments under a prefix: the password is
    // masked while the recipient stays readable for checks.
    EXPECT_EQ(email->Argumento("EmailSettings.Senha"), TEdocFake::Mascara());
    EXPECT_EQ(email->Argumento("EmailSettings.EmailDestinatario"), "cliente@exemplo.com.br");
    EXPECT_EQ(email->Argumento("aArquivoPDF"), "/tmp/a.pdf");
    EXPECT_TRUE(email->Configuracao.endsWith("SenhaCertificado=****"));
    EXPECT_EQ(sefaz.Ultima("ConsultarNF")->Argumento("aNotaID"), "chave **** colada por engano");
}

// No fake is installed in this test: building the reply and unpacking it must both work without
// one.
TEST(EdocFake, DistributionReplyPacksEachDocument)
{
    // The accented name makes the round trip through packing depend on the encoding, not just on
    // the compression.
    const QString xml1 = QStringLiteral("<resNFe><chNFe>%1</chNFe><xNome>AÇOUGUE</xNome></resNFe>").arg(kChaveFake1);
    const QString xml2 = QStringLiteral("<nfeProc><chNFe>%1</chNFe></nfeProc>").arg(kChaveFake2);
    const QString resposta = RespostaDistribuicao({{"000000000000010", "resNFe_v1.01.xsd", xml1}, {"000000000000011", "procNFe_v4.00.xsd", xml2}});
    EXPECT_EQ(ValoresFake(resposta, "cStat"), QStringList({"138"}));
    // The reply reports the number of the last document in the list, 11 and not 10.
    EXPECT_EQ(ValoresFake(resposta, "ultNSU"), QStringList({"000000000000011"}));
    const QStringList zips = ValoresFake(resposta, "docZip");
    ASSERT_EQ(zips.size(), 2);
    TspdNFe nfe;
    EXPECT_EQ(nfe.DescompactarXMLZip(zips[0]), xml1);
    EXPECT_EQ(nfe.DescompactarXMLZip(zips[1]), xml2);
    // An empty list must still give a well-formed reply, which ValoresFake checks, with no docZip
    // element in it.
    EXPECT_EQ(ValoresFake(RespostaDistribuicao({}, "137", "Nenhum documento localizado"), "docZip"), QStringList());
}

// The fake's guard puts the previous implementation back: components made afterwards
// refuse again, so no test leaves a made-up SEFAZ behind for the next one.
TEST(EdocFake, GuardRestoresTheNotAvailableImplementation)
{
    {
        // The inner block ends the guard's life before `depois` is made; `dentro`, declared after
        // the guard, is gone by then as well.
        ScopedEdocFake sefaz;
        sefaz.Responde("StatusDoServicoMDFe", RespostaStatusServico(TDocumentoSefaz::dsMDFe));
        TspdMDFe dentro;
        EXPECT_EQ(ValoresFake(dentro.StatusDoServicoMDFe(), "cStat"), QStringList({"107"}));
    }
    TspdMDFe depois;
    EXPECT_THROW(depois.StatusDoServicoMDFe(), EComponenteEdocIndisponivel);
}
