// XMLType reads of stored documents on the stand-in: XMLTYPE and EXTRACTVALUE with the
// namespace mapping as Oracle reads it, over the demo's stored CT-e.
#include "platform/core/Exceptions.h"
#include "tests/support/DemoEmbutido.h"
#include <gtest/gtest.h>

namespace {
const QString kXmlCteDemo = QStringLiteral(
    "(SELECT ARQUIVO_XML FROM NORVA_FIS.MDE_XMLNFE WHERE CHAVE = '35261255666777000144570010000000771000000776')");

QString LeXml(DemoEmbutido& demo, const QString& expressao)
{
    return demo.Valores(QStringLiteral("SELECT ") + expressao + QStringLiteral(" V FROM DUAL")).value(0);
}

QString ErroXml(DemoEmbutido& demo, const QString& expressao)
{
    try {
        LeXml(demo, expressao);
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
    return QString();
}
} // namespace

TEST(XmlTypeEmbutido, PathsOfTheStoredCteReadInTheDefaultNamespaceOfTheMapping)
{
    DemoEmbutido demo;
    const QString ns = QStringLiteral("'xmlns=\"http://www.portalfiscal.inf.br/cte\"'");
    struct Caso {
        const char* caminho;
        const char* valor;
    } casos[] = {
        {"//cteProc/CTe/infCte/emit/CNPJ/text()", "55666777000144"},
        {"//cteProc/CTe/infCte/emit/xNome/text()", "TRANSPORTES RAPIDO SUL LTDA"},
        {"//cteProc/CTe/infCte/vPrest/vTPrest/text()", "1830.55"},
        {"/cteProc/CTe/infCte/ide/nCT", "77"},          // an element with one text child
        {"//cteProc/@versao", "3.00"},                   // attributes take no namespace
        {"//cteProc/CTe/infCte/emit/IE/text()", ""},      // no node: null
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE(%1), '%2', %3)").arg(kXmlCteDemo, QLatin1String(c.caminho), ns)),
                  QString::fromUtf8(c.valor))
            << c.caminho;
    // Without the mapping the names stand in no namespace and match nothing, as on Oracle;
    // a prefix of the mapping reads the same nodes.
    EXPECT_EQ(LeXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE(%1), '//cteProc/CTe/infCte/emit/CNPJ/text()')").arg(kXmlCteDemo)), QString());
    EXPECT_EQ(LeXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE(%1), '//c:emit/c:CNPJ', 'xmlns:c=\"http://www.portalfiscal.inf.br/cte\"')")
                              .arg(kXmlCteDemo)),
              QStringLiteral("55666777000144"));
    EXPECT_EQ(LeXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE(NULL), '//a')")), QString());
}

TEST(XmlTypeEmbutido, WhatOracleRefusesFailsWithItsError)
{
    DemoEmbutido demo;
    const QString ns = QStringLiteral("'xmlns=\"http://www.portalfiscal.inf.br/cte\"'");
    EXPECT_TRUE(ErroXml(demo, QStringLiteral("XMLTYPE('<a><b></a>')")).contains(QStringLiteral("ORA-31011"))) << "not XML";
    // More than one node, or an element holding elements, is no single value.
    EXPECT_TRUE(ErroXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE('<a><b>1</b><b>2</b></a>'), '/a/b')")).contains(QStringLiteral("ORA-19025")));
    EXPECT_TRUE(ErroXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE(%1), '//emit', %2)").arg(kXmlCteDemo, ns)).contains(QStringLiteral("ORA-19025")));
    EXPECT_TRUE(ErroXml(demo, QStringLiteral("EXTRACTVALUE(XMLTYPE('<a/>'), '/a[', %1)").arg(ns)).contains(QStringLiteral("ORA-31013")));
}
