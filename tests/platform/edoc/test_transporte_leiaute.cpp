// The DACTE and the DAMDFE by their manuals' layouts, read back: the page against its
// golden picture, every field under its caption, the key's bar code and the QR code
// decoded, and the marks of homologation and cancellation.
#include "CamposPdfTeste.h"
#include "LeituraPdfTeste.h"
#include "PaginasPdfOuro.h"
#include "TransporteDocumentoAuxiliarTeste.h"
#include "support/SalvaTela.h"
#include "platform/edoc/cte/CTeDacte.h"
#include "platform/edoc/mdfe/MDFeDamdfe.h"
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Cuts the key into groups of four joined by single spaces, the form in which the pages print it.
// "12345678" gives "1234 5678" and a 44-digit key gives eleven groups; a length that is no
// multiple of four leaves a shorter last group, and an empty key gives an empty string.
QString GruposTeste(const QString& chave)
{
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char(' '));
}

// Reads the words of the PDF once and looks up every entry among them. An empty answer from
// ConfereCampoTeste means a match, any other text describes the mismatch; as the check is an
// EXPECT, one run reports all the wrong fields together.
void ConfereCamposTeste(const QString& pdf, std::initializer_list<TCampoTeste> campos)
{
    const auto palavras = PalavrasPdfTeste(pdf);
    // Without words every entry would fail, so the helper stops here. This ASSERT returns from the
    // helper alone: the calling test goes on with its next step.
    ASSERT_FALSE(palavras.empty());
    for (const TCampoTeste& c : campos) {
        const QString falha = ConfereCampoTeste(palavras, c);
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
    }
}

} // namespace

// The same XML is built twice: once exported to a PDF, which is compared and read back, and once
// as a report in memory, whose page is saved as a picture.
TEST(DacteLeiaute, PaginaCamposECodigos)
{
    // The text names what is needed to read a PDF and is absent on this machine. GTEST_SKIP
    // returns from the test, so the golden comparison is left out as well.
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TCTeDacteTeste cte;
    const QString pdf = pasta.filePath(QStringLiteral("dacte.pdf"));
    ExportaDactePdfCTe(cte.Xml(), pdf);
    ComparaPdfComOuro(pdf, QStringLiteral("dacte"));
    auto r = MontaDacteCTe(cte.Xml());
    // PageImage(1, ...) below asks for the first page, so any other result of Prepare ends the
    // test here.
    ASSERT_EQ(r->Prepare(), 1);
    EXPECT_TRUE(SalvaTela(r->PageImage(1, 90), QStringLiteral("dacte-1.png")));
    // Each entry holds a heading, a caption and the expected value. The heading tells apart
    // captions that occur in several places, such as "CNPJ / CPF" under "DESTINATÁRIO" and under
    // "TOMADOR DO SERVIÇO"; it is empty where the caption is looked for by itself. The tax amounts
    // depend on each other: a base of 1.500,00 at 12,00 per cent gives 180,00, so a change to the
    // fixture's service value touches several entries.
    ConfereCamposTeste(pdf, {
        {"", "CHAVE DE ACESSO", GruposTeste(cte.Chave())},
        {"", "TIPO DO CT-E", QStringLiteral("0 - NORMAL")},
        {"", "TIPO DO SERVIÇO", QStringLiteral("0 - NORMAL")},
        {"", "DATA E HORA DE EMISSÃO", QStringLiteral("17/12/2026 10:00:00")},
        {"", "PROTOCOLO DE AUTORIZAÇÃO DE USO", QStringLiteral("135260000777888 - 17/12/2026 10:02:00")},
        {"", "CFOP - NATUREZA DA PRESTAÇÃO", QStringLiteral("6353 - PRESTACAO DE SERVICO DE TRANSPORTE")},
        {"CFOP - NATUREZA DA PRESTAÇÃO", "INÍCIO DA PRESTAÇÃO", QStringLiteral("SAO PAULO - SP")},
        {"CFOP - NATUREZA DA PRESTAÇÃO", "TÉRMINO DA PRESTAÇÃO", QStringLiteral("RIO DE JANEIRO - RJ")},
        {"CFOP - NATUREZA DA PRESTAÇÃO", "REMETENTE", QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA")},
        {"CFOP - NATUREZA DA PRESTAÇÃO", "DESTINATÁRIO", QStringLiteral("DISTRIBUIDORA CARIOCA DE CARNES LTDA")},
        {"DESTINATÁRIO", "CNPJ / CPF", QStringLiteral("11.444.777/0001-61")},
        {"TOMADOR DO SERVIÇO", "MUNICÍPIO", QStringLiteral("SAO PAULO")},
        {"", "TOMADOR DO SERVIÇO", QStringLiteral("FRIGORIFICO VALE DO CAPIM LTDA")},
        {"TOMADOR DO SERVIÇO", "CNPJ / CPF", QStringLiteral("11.444.777/0001-61")},
        {"", "PRODUTO PREDOMINANTE", QStringLiteral("CARNE BOVINA CONGELADA")},
        {"", "OUTRAS CARACTERÍSTICAS DA CARGA", QStringLiteral("REFRIGERADA")},
        {"", "VALOR TOTAL DA CARGA", QStringLiteral("45.000,00")},
        {"", "PESO BRUTO (KG)", QStringLiteral("12.000,0000")},
        {"", "CAIXAS (UNIDADE)", QStringLiteral("600,0000")},
        {"COMPONENTES DO VALOR", "NOME", QStringLiteral("FRETE PESO")},
        {"COMPONENTES DO VALOR", "VALOR", QStringLiteral("1.200,00")},
        {"", "VALOR TOTAL DO SERVIÇO", QStringLiteral("1.500,00")},
        {"", "VALOR A RECEBER", QStringLiteral("1.500,00")},
        {"", "SITUAÇÃO TRIBUTÁRIA", QStringLiteral("00 - TRIBUTAÇÃO NORMAL DO ICMS")},
        {"", "BASE DE CÁLCULO", QStringLiteral("1.500,00")},
        {"", "ALÍQ. ICMS", QStringLiteral("12,00")},
        {"", "VALOR DO ICMS", QStringLiteral("180,00")},
        {"DOCUMENTOS ORIGINÁRIOS", "TIPO DOC", QStringLiteral("NF-E")},
        {"DOCUMENTOS ORIGINÁRIOS", "CNPJ/CPF EMITENTE / CHAVE DE ACESSO", GruposTeste(TCTeDacteTeste::NFe(1))},
        {"DOCUMENTOS ORIGINÁRIOS", "SÉRIE / NRO. DOCUMENTO", QStringLiteral("1 / 1501")},
        {"", "OBSERVAÇÕES", QStringLiteral("CARGA REFRIGERADA A -18 GRAUS")},
        {"", "RNTRC DA EMPRESA", QStringLiteral("12345678")},
    });
    const QString texto = TextoPdfTeste(pdf);
    // These texts are looked for anywhere in the document, with no caption to place them. The
    // literals hold accented letters, hence fromUtf8 and not fromLatin1.
    for (const char* s : {"DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO", "ASSINATURA / CARIMBO",
                          "TÉRMINO DA PRESTAÇÃO - DATA/HORA", "INÍCIO DA PRESTAÇÃO - DATA/HORA", "FOLHA 1/1", "EXPEDIDOR", "RECEBEDOR",
                          "PEDAGIO", "GRIS", "ESTE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE RODOVIÁRIO EM VIGOR",
                          "USO EXCLUSIVO DO EMISSOR DO CT-E", "RESERVADO AO FISCO", "MOTORISTA: JOAO DA SILVA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    // The table above checks the first invoice key in its column; this shows that the second one
    // is printed too.
    EXPECT_TRUE(texto.contains(GruposTeste(TCTeDacteTeste::NFe(2))));
    EXPECT_FALSE(texto.contains(QStringLiteral("SEM VALOR FISCAL")));
    const QString codigos = CodigosPdfTeste(pdf, QDir(pasta.path()));
    // The bar code carries the bare key, without the spaces of the printed groups, so cte.Chave()
    // is used here as it is.
    EXPECT_TRUE(codigos.contains(QStringLiteral("CODE-128:") + cte.Chave())) << codigos.toStdString();
    // The address must carry the same key as the bar code and the environment of the XML, here
    // tpAmb=1.
    EXPECT_TRUE(codigos.contains(QStringLiteral("QR-Code:https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=") + cte.Chave() +
                                 QStringLiteral("&tpAmb=1")))
        << codigos.toStdString();
}

// Looks at the prepared page itself and writes no PDF, so it runs even where the reading tools are
// absent.
TEST(DacteLeiaute, MarcasDeHomologacaoECancelamento)
{
    struct TCaso {
        const char* tpAmb;
        const char* cStat;
        bool semValor, cancelado;
    };
    // The first case is the plain authorised document with neither mark. Each of the others
    // changes one value from it: tpAmb "2" brings "SEM VALOR FISCAL" alone, and cStat "101" brings
    // "CT-e CANCELADO" alone.
    const TCaso casos[] = {{"1", "100", false, false}, {"2", "100", true, false}, {"1", "101", false, true}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.cStat);
        // A fresh fixture for each case keeps the values of one from reaching the next.
        TCTeDacteTeste cte;
        cte.tpAmb = QString::fromLatin1(c.tpAmb);
        cte.cStat = QString::fromLatin1(c.cStat);
        auto r = MontaDacteCTe(cte.Xml());
        ASSERT_EQ(r->Prepare(), 1);
        // Comparing with the expected flag tests absence as well as presence: a mark printed on
        // every page would fail the first case.
        EXPECT_EQ(r->PageAt(1).Texts().contains(QStringLiteral("SEM VALOR FISCAL")), c.semValor);
        EXPECT_EQ(r->PageAt(1).Texts().contains(QStringLiteral("CT-e CANCELADO")), c.cancelado);
    }
}

// Takes the same path as the DACTE test, then prepares a second report for the homologation mark.
// The first report, r, stays alive for the comparison at the end.
TEST(DamdfeLeiaute, PaginaCamposECodigos)
{
    if (!FaltaLeituraPdfTeste().isEmpty()) GTEST_SKIP() << FaltaLeituraPdfTeste().toStdString() << " missing";
    QTemporaryDir pasta;
    TMDFeDamdfeTeste mdfe;
    const QString pdf = pasta.filePath(QStringLiteral("damdfe.pdf"));
    ExportaDamdfePdfMDFe(mdfe.Xml(), pdf);
    ComparaPdfComOuro(pdf, QStringLiteral("damdfe"));
    auto r = MontaDamdfeMDFe(mdfe.Xml());
    ASSERT_EQ(r->Prepare(), 1);
    EXPECT_TRUE(SalvaTela(r->PageImage(1, 90), QStringLiteral("damdfe-1.png")));
    // "CHAVE DE ACESSO" is checked twice: by itself it is the manifest's own key, under the
    // unloading municipality it is the key of the CT-e carried. The latter comes from a default
    // TCTeDacteTeste, so the two fixtures must keep agreeing on that key.
    ConfereCamposTeste(pdf, {
        {"", "CHAVE DE ACESSO", GruposTeste(mdfe.Chave())},
        {"", "DATA E HORA DE EMISSÃO", QStringLiteral("17/12/2026 11:00:00")},
        {"", "PROTOCOLO DE AUTORIZAÇÃO DE USO", QStringLiteral("958260000112233 - 17/12/2026 11:01:00")},
        {"", "UF CARREGAMENTO", QStringLiteral("SP")},
        {"", "UF DESCARREGAMENTO", QStringLiteral("RJ")},
        {"", "UF DE PERCURSO", QStringLiteral("MG")},
        {"", "MUNICÍPIOS DE CARREGAMENTO", QStringLiteral("SAO PAULO")},
        {"", "INÍCIO DA VIAGEM", QStringLiteral("17/12/2026 12:00:00")},
        {"", "QTDE. CT-E", QStringLiteral("1")},
        {"", "PESO TOTAL (KG)", QStringLiteral("12.000,0000")},
        {"", "VALOR TOTAL DA CARGA", QStringLiteral("45.000,00")},
        {"", "PRODUTO PREDOMINANTE", QStringLiteral("CARNE BOVINA CONGELADA - NCM 02023000")},
        {"", "RNTRC", QStringLiteral("12345678")},
        {"", "CIOT", QStringLiteral("123456789012")},
        {"VEÍCULOS", "PLACA", QStringLiteral("ABC1D23")},
        {"VEÍCULOS", "RENAVAM", QStringLiteral("123456789")},
        {"CONDUTORES", "CPF", QStringLiteral("123.456.789-09")},
        {"CONDUTORES", "NOME", QStringLiteral("JOAO DA SILVA")},
        {"VALE-PEDÁGIO", "CNPJ DA FORNECEDORA", QStringLiteral("22.333.444/0001-55")},
        {"VALE-PEDÁGIO", "Nº DO COMPROVANTE", QStringLiteral("998877")},
        {"VALE-PEDÁGIO", "VALOR", QStringLiteral("180,00")},
        {"POR MUNICÍPIO DE DESCARREGAMENTO", "MUNICÍPIO", QStringLiteral("RIO DE JANEIRO")},
        {"POR MUNICÍPIO DE DESCARREGAMENTO", "CHAVE DE ACESSO", GruposTeste(TCTeDacteTeste().Chave())},
    });
    const QString texto = TextoPdfTeste(pdf);
    for (const char* s : {"DAMDFE", "FOLHA 1/1", "XYZ9K87", "LACRES: L-5544", "CARGA REFRIGERADA A -18 GRAUS", "RESERVADO AO FISCO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    const QString codigos = CodigosPdfTeste(pdf, QDir(pasta.path()));
    EXPECT_TRUE(codigos.contains(QStringLiteral("CODE-128:") + mdfe.Chave())) << codigos.toStdString();
    // The expected address comes from the fixture, where the DACTE test spells it out.
    EXPECT_TRUE(codigos.contains(QStringLiteral("QR-Code:") + mdfe.QrCode())) << codigos.toStdString();
    // Homologation reads "SEM VALOR FISCAL" across.
    TMDFeDamdfeTeste homologacao;
    // Nothing but the environment differs from the first document, so the mark can be put down to
    // tpAmb.
    homologacao.tpAmb = QStringLiteral("2");
    auto rh = MontaDamdfeMDFe(homologacao.Xml());
    ASSERT_EQ(rh->Prepare(), 1);
    EXPECT_TRUE(rh->PageAt(1).Texts().contains(QStringLiteral("SEM VALOR FISCAL")));
    // The counterpart: the first report, built with the fixture's own tpAmb, must not carry the
    // mark.
    EXPECT_FALSE(r->PageAt(1).Texts().contains(QStringLiteral("SEM VALOR FISCAL")));
}
