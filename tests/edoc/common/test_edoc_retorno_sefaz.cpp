// The SEFAZ reply readers and their conversions.
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/core/Exceptions.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// The readers hand the record a list its receiver owns.
struct XmlDoRetornoSefaz {
    // The guard takes over a list the reader allocated, so adopt a given r.XML once only and
    // delete it nowhere else. Adopting it before the assertions that can leave the test frees it
    // on those paths too.
    explicit XmlDoRetornoSefaz(QStringList* l) : lista(l) {}
    std::unique_ptr<QStringList> lista;
};
} // namespace

TEST(EdocRetornoSefaz, StatusCodesAsSituationLetters)
{
    // The letters do not follow numeric ranges: 132 gives E between 110 (G) and 135 (C), and 151
    // gives C while 204 gives P. The short codes 1 and 3 share the letters of 100 and 101, but 2
    // falls to D, as 0 and 217 do.
    const std::pair<int, const char*> casos[] = {{1, "A"}, {100, "A"}, {138, "A"}, {3, "C"}, {101, "C"}, {135, "C"},
                                                 {151, "C"}, {103, "P"}, {104, "P"}, {105, "P"}, {204, "P"}, {501, "P"},
                                                 {110, "G"}, {132, "E"}, {656, "X"}, {2, "D"}, {217, "D"}, {0, "D"}};
    for (const auto& [cStat, letra] : casos) EXPECT_EQ(ConverteCStatSituacao(cStat), letra) << cStat;
}

TEST(EdocRetornoSefaz, DateConversions)
{
    // The offset is dropped, not applied: 10:11:12 stays 10:11:12 whatever the time zone of the
    // machine running the test.
    EXPECT_EQ(ConverteDataHoraSefaz(QStringLiteral("2019-05-06T10:11:12-03:00")), "06/05/2019 10:11:12");
    // Empty input still yields the separators, two slashes and a blank, so a caller cannot detect
    // a missing date by testing the result for emptiness.
    EXPECT_EQ(ConverteDataHoraSefaz(QString()), "// ");
    const QDateTime d(QDate(2019, 5, 6), QTime(10, 11, 12));
    // The offset is appended as text and the time is not shifted; with an empty offset the string
    // simply ends at the seconds.
    EXPECT_EQ(FormataDataHoraEvento(d, QStringLiteral("-03:00")), "2019-05-06T10:11:12-03:00");
    EXPECT_EQ(FormataDataHoraEvento(d, QString()), "2019-05-06T10:11:12");
    // The tags are passed without their closing bracket, yet the value must come back as 135 with
    // no bracket left in front. An absent tag gives an empty string instead of raising.
    EXPECT_EQ(ExtraiValorTag(QStringLiteral("<r><cStat>135</cStat></r>"), QStringLiteral("<cStat"), QStringLiteral("</cStat")), "135");
    EXPECT_EQ(ExtraiValorTag(QStringLiteral("<r><cStat>135</cStat></r>"), QStringLiteral("<nProt"), QStringLiteral("</nProt")), "");
}

TEST(EdocRetornoSefaz, StatusReplyReplacesTheWholeRecord)
{
    TRetornoManager r;
    // Both values are stale on purpose. The reply carries neither, so finding them reset proves
    // the reader starts from a blank record; a caller that needs its own id_documento has to set
    // it again after reading.
    r.id_documento = 42;
    r.protocolo = QStringLiteral("antigo");
    // The line breaks matter: the list holds the reply by lines, and joining them with a newline
    // must restore this text exactly, indentation included.
    const QString xml = QStringLiteral("<retConsStatServ versao=\"4.00\">\n  <tpAmb>2</tpAmb>\n  <cStat>107</cStat>\n"
                                       "  <xMotivo>Servico em Operacao</xMotivo>\n</retConsStatServ>");
    lerRetornoSefaz(xml, r);
    XmlDoRetornoSefaz dono(r.XML);
    EXPECT_EQ(r.situacao, "107");
    EXPECT_EQ(r.descricaoRetorno, "Servico em Operacao");
    EXPECT_EQ(r.id_documento, 0);
    EXPECT_EQ(r.protocolo, "");
    ASSERT_NE(r.XML, nullptr);
    EXPECT_EQ(r.XML->join(QLatin1Char('\n')), xml);
}

TEST(EdocRetornoSefaz, AMalformedReplyRaisesAndLeavesTheRecord)
{
    TRetornoManager r;
    r.protocolo = QStringLiteral("mantido");
    EXPECT_ANY_THROW(lerRetornoSefaz(QStringLiteral("<retConsStatServ><cStat>107"), r));
    EXPECT_ANY_THROW(LeRetornoEnvioCTeMDFe(QStringLiteral("<retEnviCte><xMotivo>x</xMotivo></retEnviCte>"), r));  // no cStat
    // Both failed calls used the same record, so a reader must finish parsing and find cStat
    // before its first write. The null XML also means no list was handed over, which is why no
    // guard is needed here.
    EXPECT_EQ(r.protocolo, "mantido");
    EXPECT_EQ(r.XML, nullptr);
}

TEST(EdocRetornoSefaz, ALotReceiptForThreeWithTwoProtocols)
{
    // The lot and its protocols repeat the same tag names: cStat is 104 outside but 100 and 539
    // inside, and the two dhRecbto differ by one second. A reader searching the whole text for a
    // tag would mix them up.
    const QString xml = QStringLiteral(
        "<retConsReciNFe><nRec>351000000000001</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>"
        "<dhRecbto>2026-03-10T10:00:00-03:00</dhRecbto>"
        "<protNFe><infProt><chNFe>K1</chNFe><dhRecbto>2026-03-10T10:00:01-03:00</dhRecbto><nProt>P1</nProt>"
        "<cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protNFe>"
        "<protNFe><infProt><chNFe>K2</chNFe><cStat>539</cStat><xMotivo>Duplicidade</xMotivo></infProt></protNFe>"
        "</retConsReciNFe>");
    TRetornoRecibo r;
    // The count passed in sets the length of protNFe, not the number of protocols found: 3 gives
    // three entries, and the last keeps empty fields and a null XML.
    LeRetornoReciboNFe(xml, 3, r);
    ASSERT_EQ(r.protNFe.Length(), 3);
    // Two guards are possible only because the filled entries hold separate lists; one list shared
    // between them would be deleted twice.
    XmlDoRetornoSefaz x0(r.protNFe[0].XML), x1(r.protNFe[1].XML);
    EXPECT_EQ(r.nRec, "351000000000001");
    EXPECT_EQ(r.cStat, "104");
    EXPECT_EQ(r.dhRecbto, "10/03/2026 10:00:00");
    EXPECT_EQ(r.protNFe[0].chaveAcesso, "K1");
    EXPECT_EQ(r.protNFe[0].protocolo, "P1");
    EXPECT_EQ(r.protNFe[0].situacao, "100");
    EXPECT_EQ(r.protNFe[0].dataAutorizacao, "10/03/2026 10:00:01");
    EXPECT_EQ(r.protNFe[1].situacao, "539");
    EXPECT_EQ(r.protNFe[1].descricaoSituacao, "Duplicidade");
    EXPECT_EQ(r.protNFe[2].chaveAcesso, "");
    EXPECT_EQ(r.protNFe[2].XML, nullptr);
    ASSERT_NE(r.protNFe[1].XML, nullptr);
    // An entry keeps the text of the whole lot reply, not just its own protNFe.
    EXPECT_EQ(r.protNFe[1].XML->join(QLatin1Char('\n')), xml);
    TRetornoRecibo um;
    LeRetornoReciboNFe(xml, 1, um);  // more protocols than documents: nothing past the list
    XmlDoRetornoSefaz y0(um.protNFe[0].XML);
    EXPECT_EQ(um.protNFe.Length(), 1);
}

TEST(EdocRetornoSefaz, SituationOfACancelledInvoiceAndAClosedManifest)
{
    TRetornoManager r;
    // The correction event 110110 comes last, so a reader that let the latest event win would
    // replace CANC with CCE. Authorisation and cancellation keep separate protocol and date
    // fields.
    LeRetornoConsultaSituacao(QStringLiteral(
        "<retConsSitNFe><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
        "<protNFe><infProt><chNFe>K</chNFe><nProt>AUT</nProt><dhRecbto>2026-03-01T08:00:00-03:00</dhRecbto></infProt></protNFe>"
        "<procEventoNFe><retEvento><infEvento><tpEvento>110111</tpEvento><chNFe>K</chNFe><nProt>CANC</nProt>"
        "<dhRegEvento>2026-03-02T09:00:00-03:00</dhRegEvento></infEvento></retEvento></procEventoNFe>"
        "<procEventoNFe><retEvento><infEvento><tpEvento>110110</tpEvento><nProt>CCE</nProt></infEvento></retEvento></procEventoNFe>"
        "</retConsSitNFe>"), r);
    XmlDoRetornoSefaz a(r.XML);
    EXPECT_EQ(r.situacao, "101");
    EXPECT_EQ(r.protocolo, "AUT");
    EXPECT_EQ(r.dataAutorizacao, "01/03/2026 08:00:00");
    EXPECT_EQ(r.protocoloCancelamento, "CANC");  // the correction letter changed nothing
    EXPECT_EQ(r.dataCancelamento, "02/03/2026 09:00:00");

    TRetornoManager m;
    // The same reader takes the manifest's tag names. Event 110112 fills the closing fields and
    // must leave the cancellation ones empty.
    LeRetornoConsultaSituacao(QStringLiteral(
        "<retConsSitMDFe><cStat>132</cStat><procEventoMDFe><retEventoMDFe><infEvento><tpEvento>110112</tpEvento>"
        "<chMDFe>M</chMDFe><nProt>ENC</nProt><dhRegEvento>2026-03-05T18:00:00-03:00</dhRegEvento></infEvento>"
        "</retEventoMDFe></procEventoMDFe></retConsSitMDFe>"), m);
    XmlDoRetornoSefaz b(m.XML);
    EXPECT_EQ(m.protocoloEncerramento, "ENC");
    EXPECT_EQ(m.dataEncerramento, "05/03/2026 18:00:00");
    EXPECT_EQ(m.protocoloCancelamento, "");
}

TEST(EdocRetornoSefaz, EventsVoidingSendingAndDistribution)
{
    TRetornoManager e;
    // The wrapping element puts infEvento one level deeper than in a bare retEnvEvento, and the
    // reader still has to find it.
    LeRetornoEvento(QStringLiteral("<retEnvEvento><retEvento><infEvento><chNFe>K</chNFe><cStat>135</cStat>"
                                   "<xMotivo>Evento registrado</xMotivo><xEvento>Cancelamento</xEvento><nProt>P</nProt>"
                                   "</infEvento></retEvento></retEnvEvento>").prepend(QStringLiteral("<procEventoNFe>")) + QStringLiteral("</procEventoNFe>"), e);
    XmlDoRetornoSefaz a(e.XML);
    EXPECT_EQ(e.codigoRetorno, "135");
    // The text is xMotivo and xEvento joined by a full stop and a blank.
    EXPECT_EQ(e.descricaoRetorno, "Evento registrado. Cancelamento");
    EXPECT_EQ(e.protocoloCancelamento, "P");

    TRetornoManager i;
    LeRetornoInutilizacao(QStringLiteral("<retInutNFe><infInut><cStat>102</cStat><xMotivo>Inutilizacao homologada</xMotivo>"
                                         "<nProt>INU</nProt></infInut></retInutNFe>"), i);
    XmlDoRetornoSefaz b(i.XML);
    EXPECT_EQ(i.codigoRetorno, "102");
    // A voiding number lands in protocolo, whereas the cancellation event above fills
    // protocoloCancelamento.
    EXPECT_EQ(i.protocolo, "INU");

    TRetornoManager c;
    LeRetornoEnvioCTeMDFe(QStringLiteral("<retEnviCte><cStat>103</cStat><xMotivo>Lote recebido</xMotivo>"
                                         "<infRec><nRec>R1</nRec><nRec>R2</nRec></infRec></retEnviCte>"), c);
    XmlDoRetornoSefaz d(c.XML);
    // With several nRec the first one counts.
    EXPECT_EQ(c.recibo, "R1");
    EXPECT_EQ(c.chaveAcesso, "");

    // Only the first docZip is returned, with its content as it stands; a reply without documents
    // gives an empty string.
    EXPECT_EQ(LeDocZipDistribuicao(QStringLiteral("<retDistDFeInt><cStat>138</cStat><loteDistDFeInt>"
                                                  "<docZip NSU=\"1\">AAA</docZip><docZip NSU=\"2\">BBB</docZip>"
                                                  "</loteDistDFeInt></retDistDFeInt>")),
              "AAA");
    EXPECT_EQ(LeDocZipDistribuicao(QStringLiteral("<retDistDFeInt><cStat>137</cStat></retDistDFeInt>")), "");
}
