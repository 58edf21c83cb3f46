// The SEFAZ homologation stand-in shared by the tests and the demo: its checks before it
// authorises, one wrong document per rule, and the road of the NF-e component through it
// over HTTPS with the client certificate (status, lot, receipt, consultation, voiding).
#include "Tx2NFeExemplo.h"
#include "platform/edoc/EdocComponents.h"
#include "platform/edoc/nfe/NFeProducao.h"
#include "platform/edoc/nfe/NFeSefaz.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

class SefazHomologacaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the pointers below are not
        // used while still null.
        ASSERT_TRUE(pasta_.isValid());
        // The helpers return an empty text on success. Each later step runs only while `erro` is
        // empty, so the message kept is that of the first step that failed, not of one that lacked
        // its input.
        QString erro = TestCerts::MakeSelfSigned(pasta_.path(), QStringLiteral("servidor"));
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(pasta_.path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.crt",
                                                         "-days", "2", "-subj", "/CN=FRIGORIFICO TESTE S A:12345678000190"});
        // The component takes its certificate as a PKCS#12 file, so key and certificate are packed
        // together here. The password must be the one given to SenhaCertificado below.
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(pasta_.path(), {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx",
                                                         "-passout", "pass:cert1234"});
        // Where openssl can't make the files the tests are skipped instead of failed, and the body
        // does not run.
        if (!erro.isEmpty()) GTEST_SKIP() << erro.toStdString();
        sefaz_ = std::make_unique<TSefazHomologacao>(Arquivo("servidor.crt"), Arquivo("servidor.key"), Arquivo("a1.crt"));
        componente_ = std::make_unique<TspdNFe>();
        componente_->CNPJ = QStringLiteral("12345678000190");
        componente_->UF = QStringLiteral("SP");
        componente_->Ambiente = TAmbiente::akHomologacao;
        componente_->CaminhoCertificado = Arquivo("a1.pfx");
        componente_->SenhaCertificado = QStringLiteral("cert1234");
        // Placed under the temporary folder so that what the component writes there goes away with
        // the test.
        componente_->DiretorioXmlDestinatario = pasta_.filePath(QStringLiteral("xml"));
    }
    // Builds a path inside the test's folder; the file need not exist yet, as it also serves to
    // name files about to be written.
    QString Arquivo(const char* nome) const { return pasta_.filePath(QString::fromLatin1(nome)); }

    // The example's document as XML, changed by `antes` before it is signed and by
    // `depois` after.
    QString Nota(const std::function<void(QString&)>& antes = {}, const std::function<void(QString&)>& depois = {},
                 const TExemploTx2NFe& exemplo = TExemploTx2NFe())
    {
        QString xml, assinada;
        componente_->ConverterLoteParaXml(exemplo.Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
        if (antes) antes(xml);
        // Signed as a faulty issuer would sign it: the component's own totals check before
        // signing would refuse the wrong totals that the stand-in must refuse itself.
        const QString nota = xml.mid(xml.indexOf(QLatin1String("<NFe")));
        // The note is signed inside a <lote> wrapper that serves only this call; the next two
        // lines cut it away again.
        assinada = AssinaXmlNFe(*componente_, QStringLiteral("<lote>") + nota + QStringLiteral("</lote>"), QStringLiteral("infNFe"));
        assinada = assinada.mid(assinada.indexOf(QLatin1String("<NFe")));
        // Drops what follows the last </NFe>. The tag has 6 characters: if only </lote> comes
        // after it, size minus position is 13, and 13 - 6 = 7 characters go, the length of
        // </lote>.
        assinada.chop(assinada.size() - assinada.lastIndexOf(QLatin1String("</NFe>")) - 6);
        // A change made here leaves the signature as it was, so the signed digest no longer
        // matches the content.
        if (depois) depois(assinada);
        return assinada;
    }
    // Replaces the first `tag` found from the opening of `grupo` on, which matters because names
    // such as vProd or xNome appear in several groups. The search does not stop at the group's
    // end, so the group has to contain the tag. It returns void because the ASSERT macros require
    // it, and a failed one leaves only this helper.
    static void TrocaTag(QString& xml, const QString& grupo, const QString& tag, const QString& valor)
    {
        // An empty group means searching from the start. The opening tag is matched without
        // attributes, so a group that carries some is not found.
        const int inicio = grupo.isEmpty() ? 0 : xml.indexOf(QLatin1Char('<') + grupo + QLatin1Char('>'));
        ASSERT_GE(inicio, 0) << grupo.toStdString();
        // [^<]* admits text only, so the match is a leaf element and never one with children.
        const QRegularExpression re(QStringLiteral("<%1>[^<]*</%1>").arg(tag));
        const QRegularExpressionMatch m = re.match(xml, inicio);
        ASSERT_TRUE(m.hasMatch()) << tag.toStdString();
        xml.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("<%1>%2</%1>").arg(tag, valor));
    }
    // Another numeric code: the key, its digit and the Id follow it, as a sound issuer's would.
    static void OutroCodigo(QString& xml)
    {
        const TExemploTx2NFe e;
        const QString velha = e.Chave();
        // The parts go in the order of the key: state, year and month, CNPJ, model, series,
        // number, emission type and numeric code. The result already ends in its check digit,
        // which is read back below for cDV.
        const QString nova = MontaChaveNFe({QStringLiteral("35"), QStringLiteral("2612"), e.cnpjEmitente, QStringLiteral("55"),
                                            QStringLiteral("1"), e.nNF, e.tpEmis, QStringLiteral("87654321")});
        // Replaces the key wherever it stands, the Id attribute included. With cNF and cDV changed
        // to match, the document is consistent and can only clash over its number.
        xml.replace(velha, nova);
        TrocaTag(xml, QStringLiteral("ide"), QStringLiteral("cNF"), QStringLiteral("87654321"));
        TrocaTag(xml, QStringLiteral("ide"), QStringLiteral("cDV"), nova.right(1));
    }

    QTemporaryDir pasta_;
    ScopedImplementacaoEdoc producao_{ImplementacaoEdocProducao()};
    // Pointers, because both objects are made in SetUp once the certificates exist.
    std::unique_ptr<TSefazHomologacao> sefaz_;
    std::unique_ptr<TspdNFe> componente_;
};

} // namespace

TEST_F(SefazHomologacaoTeste, EachRuleRefusesItsDocumentWithThePublishedCode)
{
    using Troca = std::function<void(QString&)>;
    // Makes a change that sets one total of ICMSTot. The returned function copies the two
    // pointers, which stay valid because string literals are passed.
    auto total = [](const char* tag, const char* valor) -> Troca {
        return [=](QString& x) { TrocaTag(x, QStringLiteral("ICMSTot"), QString::fromLatin1(tag), QString::fromLatin1(valor)); };
    };
    // Each case fills one of the two changes: `antes` for faults the issuer signs, `depois` for
    // tampering with the signed document. An empty function is skipped by Nota.
    struct Caso {
        const char* regra;
        Troca antes, depois;
        const char* cStat;
    };
    const Caso casos[] = {
        {"production environment", [](QString& x) { TrocaTag(x, QStringLiteral("ide"), QStringLiteral("tpAmb"), QStringLiteral("1")); }, {}, "252"},
        {"changed after signing", {}, [](QString& x) { TrocaTag(x, QStringLiteral("dest"), QStringLiteral("xNome"), QStringLiteral("OUTRO")); }, "297"},
        {"key not of the fields", [](QString& x) { TrocaTag(x, QStringLiteral("ide"), QStringLiteral("nNF"), QStringLiteral("1002")); }, {}, "502"},
        {"wrong check digit",
         [](QString& x) {
             // The wrong digit goes into the key and into cDV alike, so the two agree with each
             // other and only the modulo 11 calculation can object. A digit 9 wraps to 0.
             const QString chave = TExemploTx2NFe().Chave();
             const QString errada = chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10);
             x.replace(chave, errada);
             TrocaTag(x, QStringLiteral("ide"), QStringLiteral("cDV"), errada.right(1));
         },
         {}, "253"},
        {"ICMS base", total("vBC", "1.00"), {}, "531"},
        {"ICMS", total("vICMS", "1.00"), {}, "532"},
        {"ICMS-ST base", total("vBCST", "1.00"), {}, "533"},
        {"ICMS-ST", total("vST", "1.00"), {}, "534"},
        {"freight", total("vFrete", "1.00"), {}, "535"},
        {"products", total("vProd", "1.00"), {}, "564"},
        {"invoice total", total("vNF", "1.00"), {}, "610"},
    };
    for (const Caso& c : casos) {
        // A fresh document is converted, changed and signed for each case, so no change carries
        // over to the next.
        const TVeredictoSefaz v = sefaz_->AvaliaNFe(Nota(c.antes, c.depois));
        EXPECT_EQ(v.cStat, QString::fromLatin1(c.cStat)) << c.regra << ": " << v.xMotivo.toStdString();
        EXPECT_TRUE(v.xMotivo.startsWith(QStringLiteral("Rejeição: "))) << c.regra;
    }

    // The sound document is authorised once; again it is a duplicate, and its number under
    // another key too.
    EXPECT_EQ(sefaz_->AvaliaNFe(Nota()).cStat, "100");
    EXPECT_EQ(sefaz_->AvaliaNFe(Nota()).cStat, "204");
    const TVeredictoSefaz outra = sefaz_->AvaliaNFe(Nota(OutroCodigo));
    EXPECT_EQ(outra.cStat, "539") << outra.xMotivo.toStdString();
    // The reason names the key already authorised, which tells the issuer which document holds the
    // number.
    EXPECT_TRUE(outra.xMotivo.contains(TExemploTx2NFe().Chave()));
}

TEST_F(SefazHomologacaoTeste, TheComponentIsAuthorisedOverHttpsWithItsCertificate)
{
    ASSERT_TRUE(sefaz_->Abre()) << sefaz_->ErroAbertura().toStdString();
    const QString servidores = Arquivo("servidores.ini");
    QFile f(servidores);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sefaz_->TextoServidores(Arquivo("servidor.crt")).toUtf8());
    // Closing flushes the buffered text; until then the component could read an incomplete file.
    f.close();
    componente_->ArquivoServidoresHom = servidores;

    EXPECT_TRUE(componente_->StatusDoServico().contains(QStringLiteral("<cStat>107</cStat>")));
    QString xml, assinada, envio, recibo;
    componente_->ConverterLoteParaXml(TExemploTx2NFe().Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    // Unlike Nota, this signs through the component's ordinary route, its own check of the totals
    // included.
    componente_->AssinarNota(xml, assinada);
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    // Code 103 only says that the lot was received; the verdict on the note comes with the
    // receipt. Fatal, since the receipt number is read from this answer.
    ASSERT_TRUE(envio.contains(QStringLiteral("<cStat>103</cStat>"))) << envio.toStdString();
    // The first section keeps what follows <nRec> and the second cuts at the next '<':
    // "<nRec>123</nRec>" gives "123</nRec>" and then "123". A missing tag gives an empty text.
    const QString nRec = envio.section(QStringLiteral("<nRec>"), 1, 1).section(QLatin1Char('<'), 0, 0);
    componente_->ConsultarRecibo(nRec, recibo);
    // The receipt answers on two levels: 104 for the lot as processed and 100 for the note in it.
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>104</cStat>"))) << recibo.toStdString();
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>100</cStat>"))) << recibo.toStdString();
    const QString nProt = recibo.section(QStringLiteral("<nProt>"), 1, 1).section(QLatin1Char('<'), 0, 0);
    EXPECT_EQ(nProt.size(), 15) << recibo.toStdString();

    const QString consulta = componente_->ConsultarNF(TExemploTx2NFe().Chave());
    EXPECT_TRUE(consulta.contains(QStringLiteral("<cStat>100</cStat>"))) << consulta.toStdString();
    // The consultation must repeat the protocol given in the receipt, not issue a new one.
    EXPECT_TRUE(consulta.contains(nProt));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();

    // The same document sent again is refused as a duplicate in its receipt.
    componente_->EnviarNF(QStringLiteral("2"), assinada, envio);
    // The receipt number is taken from the new answer in `envio`; the first one would bring back
    // the old verdict.
    componente_->ConsultarRecibo(envio.section(QStringLiteral("<nRec>"), 1, 1).section(QLatin1Char('<'), 0, 0), recibo);
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>204</cStat>"))) << recibo.toStdString();
}

// The event rules: a cancellation of a key SEFAZ does not have is refused (217), one whose
// protocol is not the authorisation's too (222); the sound one is registered once (135) and
// the consultation then answers the NF-e cancelled (101) with the event; a second
// cancellation is a duplicate event (573) and changes nothing.
TEST_F(SefazHomologacaoTeste, ACancellationIsRegisteredOnceAndTheConsultationFollowsIt)
{
    ASSERT_TRUE(sefaz_->Abre()) << sefaz_->ErroAbertura().toStdString();
    QFile f(Arquivo("servidores.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sefaz_->TextoServidores(Arquivo("servidor.crt")).toUtf8());
    f.close();
    componente_->ArquivoServidoresHom = Arquivo("servidores.ini");
    const QString chave = TExemploTx2NFe().Chave();
    // Sends a cancellation and returns the code of the event itself. Cutting at <retEvento first
    // skips the code that the answer gives for the lot as a whole. An answer without that element
    // yields an empty text, which matches no expected code.
    auto cancela = [&](const QString& chaveEvento, const QString& protocolo) {
        const QString r = componente_->CancelarNFeEvento(chaveEvento, protocolo, QStringLiteral("Pedido faturado para o cliente errado"),
                                                         QStringLiteral("2026-12-17T11:00:00"), 1, QStringLiteral("-03:00"), QStringLiteral("1"));
        return r.section(QStringLiteral("<retEvento"), 1).section(QStringLiteral("<cStat>"), 1, 1).section(QLatin1Char('<'), 0, 0);
    };
    // Must come before the note is sent, while the key is still unknown. The protocol has a proper
    // fifteen digits, so the refusal is about the key.
    EXPECT_EQ(cancela(chave, QStringLiteral("135260000000999")), "217");

    QString xml, assinada, envio, recibo;
    componente_->ConverterLoteParaXml(TExemploTx2NFe().Texto(), TLoteKind::lkTXTDataSet, xml, false, TVersaoManual::pl_009n);
    componente_->AssinarNota(xml, assinada);
    componente_->EnviarNF(QStringLiteral("1"), assinada, envio);
    componente_->ConsultarRecibo(envio.section(QStringLiteral("<nRec>"), 1, 1).section(QLatin1Char('<'), 0, 0), recibo);
    const QString nProt = recibo.section(QStringLiteral("<nProt>"), 1, 1).section(QLatin1Char('<'), 0, 0);
    ASSERT_EQ(nProt.size(), 15) << recibo.toStdString();

    // The same request as before, but the key now exists, so the protocol becomes the reason for
    // refusal.
    EXPECT_EQ(cancela(chave, QStringLiteral("135260000000999")), "222");
    // A refused cancellation must leave the note authorised.
    EXPECT_TRUE(componente_->ConsultarNF(chave).contains(QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>")));

    EXPECT_EQ(cancela(chave, nProt), "135");
    const QString consulta = componente_->ConsultarNF(chave);
    EXPECT_TRUE(consulta.contains(QStringLiteral("<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>"))) << consulta.toStdString();
    // The authorisation keeps its protocol; the event, signed, with its answer and protocol.
    EXPECT_TRUE(consulta.contains(QStringLiteral("<nProt>") + nProt + QStringLiteral("</nProt>")));
    // Narrowed to the event's own block, so the checks below can't be met by the authorisation
    // that stands in the same answer.
    const QString processado = consulta.section(QStringLiteral("<procEventoNFe"), 1).section(QStringLiteral("</procEventoNFe>"), 0, 0);
    EXPECT_TRUE(processado.contains(QStringLiteral("<tpEvento>110111</tpEvento>"))) << consulta.toStdString();
    EXPECT_TRUE(processado.contains(QStringLiteral("<xJust>Pedido faturado para o cliente errado</xJust>")));
    EXPECT_TRUE(processado.contains(QStringLiteral("<Signature")));
    EXPECT_TRUE(processado.contains(QStringLiteral("<cStat>135</cStat>")));
    // Read after <retEvento because the cancellation request also carries an nProt, that of the
    // authorisation, and it comes earlier in the block.
    const QString protocoloEvento = processado.section(QStringLiteral("<retEvento"), 1).section(QStringLiteral("<nProt>"), 1, 1).section(QLatin1Char('<'), 0, 0);
    EXPECT_EQ(protocoloEvento.size(), 15);
    // toLongLong gives 0 for a text that is not a number, so this checks that the fifteen
    // characters are digits; fifteen digits fit in 64 bits.
    EXPECT_TRUE(protocoloEvento.toLongLong() > 0) << protocoloEvento.toStdString();
    EXPECT_NE(protocoloEvento, nProt);

    EXPECT_EQ(cancela(chave, nProt), "573");
    // The opening tag is counted without its '>', and closing tags do not match. One occurrence
    // shows that the repeated request added no second event.
    EXPECT_EQ(componente_->ConsultarNF(chave).count(QStringLiteral("<procEventoNFe")), 1);
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}

// A supplier's NF-e authorised before the stand-in started, as the demo's file names it: its
// consultation answers it authorised under its protocol; a line that is not a key and a
// protocol is left out and named.
TEST_F(SefazHomologacaoTeste, AnNfeAuthorisedElsewhereIsConsultedAndConfirmedUnderItsProtocol)
{
    ASSERT_TRUE(sefaz_->Abre()) << sefaz_->ErroAbertura().toStdString();
    QFile f(Arquivo("servidores.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sefaz_->TextoServidores(Arquivo("servidor.crt")).toUtf8());
    f.close();
    componente_->ArquivoServidoresHom = Arquivo("servidores.ini");
    const QString chave = QStringLiteral("43261277338899000181550010000073011730173010");
    // Asked before the list is read, so the authorisation found later can only come from the file.
    EXPECT_TRUE(componente_->ConsultarNF(chave).contains(QStringLiteral("<cStat>217</cStat>")));
    QFile lista(Arquivo("autorizadas.txt"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    // Three kinds of line: a comment, a key with its protocol, and one whose first word is no key.
    // Only the second counts, hence the 1 returned below.
    lista.write("# key protocol\n" + chave.toLatin1() + " 143260000073011\nnao-e-chave 1\n");
    lista.close();
    EXPECT_EQ(sefaz_->ConheceNFeDoArquivo(Arquivo("autorizadas.txt")), 1);
    EXPECT_TRUE(sefaz_->Problemas().join(QLatin1Char('\n')).contains(QStringLiteral("nao-e-chave"))) << sefaz_->Problemas().join(QLatin1Char('\n')).toStdString();
    const QString consulta = componente_->ConsultarNF(chave);
    EXPECT_TRUE(consulta.contains(QStringLiteral("<cStat>100</cStat>"))) << consulta.toStdString();
    EXPECT_TRUE(consulta.contains(QStringLiteral("<nProt>143260000073011</nProt>"))) << consulta.toStdString();
}

// A voided range is answered with a protocol as the schema types it: fifteen digits, the
// state of the voiding (SP, 35) after the leading 1, the year, then the running number.
// Each voiding has a protocol of its own.
TEST_F(SefazHomologacaoTeste, AVoidedRangeIsAnsweredWithAFifteenDigitProtocolOfItsState)
{
    ASSERT_TRUE(sefaz_->Abre()) << sefaz_->ErroAbertura().toStdString();
    QFile f(Arquivo("servidores.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sefaz_->TextoServidores(Arquivo("servidor.crt")).toUtf8());
    f.close();
    componente_->ArquivoServidoresHom = Arquivo("servidores.ini");
    QStringList protocolos;
    // A range of several numbers and one that starts and ends at the same number, which is also
    // valid.
    for (const auto& [inicio, fim] : {std::pair{"1010", "1020"}, std::pair{"1500", "1500"}}) {
        const QString resposta =
            componente_->InutilizarNF(QString(), QStringLiteral("2026"), QStringLiteral("12345678000190"), QStringLiteral("55"), QStringLiteral("1"),
                                      QString::fromLatin1(inicio), QString::fromLatin1(fim), QStringLiteral("Numeracao pulada por falha no sistema"));
        ASSERT_TRUE(resposta.contains(QStringLiteral("<cStat>102</cStat>"))) << resposta.toStdString() << sefaz_->Problemas().join('\n').toStdString();
        const QString nProt = resposta.section(QStringLiteral("<nProt>"), 1, 1).section(QLatin1Char('<'), 0, 0);
        // Taken from the clock because the protocol bears the year in which it is issued, while
        // the year of the voided numbers is fixed in the request.
        const QString ano = QDate::currentDate().toString(QStringLiteral("yy"));
        // 1, 35, two digits of the year and ten of the running number make fifteen; in 2026 the
        // text begins with 13526. The anchors also reject an empty or longer protocol.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^135%1[0-9]{10}$").arg(ano)).match(nProt).hasMatch()) << nProt.toStdString();
        protocolos << nProt;
    }
    // value() gives an empty text for a missing index instead of reading out of range.
    EXPECT_NE(protocolos.value(0), protocolos.value(1));
    EXPECT_TRUE(sefaz_->Problemas().isEmpty()) << sefaz_->Problemas().join('\n').toStdString();
}
