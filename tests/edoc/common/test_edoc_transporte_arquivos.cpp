// The CT-e and MDF-e mail attachments are files named after the document's stored key:
// only a key of 44 digits names them, so that no row leads them out of the user's folder.
#include "edoc/common/U_eDoc_CTeComum.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(ArquivosEmailTransporte, OnlyAKeyOf44DigitsNamesTheAttachmentsInTheirFolder)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    ASSERT_TRUE(QDir(raiz.path()).mkdir(QStringLiteral("usuario")));
    const QString pasta = raiz.filePath(QStringLiteral("usuario")) + QLatin1Char('/');
    const QString chave = QStringLiteral("35261266999222000102570010000048121000048120");
    const TArquivosEmailTransporte a = PreparaArquivosEmailTransporte(pasta, chave, {QStringLiteral("<cteProc/>")});
    EXPECT_EQ(a.xml, pasta + chave + QStringLiteral(".xml"));
    EXPECT_EQ(a.pdf, pasta + chave + QStringLiteral(".pdf"));
    QFile xml(a.xml);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<cteProc/>"));
    for (const char* ruim : {"../fora", "../../fora", "3526126699922200010257001000004812100004812", "CTe35261266999222000102570010000048121000048120"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(PreparaArquivosEmailTransporte(pasta, QString::fromLatin1(ruim), {QStringLiteral("<cteProc/>")}), Exception);
    }
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{chave + QStringLiteral(".xml")});
}
