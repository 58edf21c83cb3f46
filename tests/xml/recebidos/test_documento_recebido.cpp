// The check of documents issued by others, with certificates made by openssl for the run:
// an untouched NF-e or CT-e passes (as it came, or inside its processed envelope), a
// changed value, a missing or foreign signature, a repeated Id or a signer outside the
// trust folder is refused with a message naming the document.
#include "xml/recebidos/U_DocumentoRecebido.h"
#include "platform/xml/sig/XmlSignature.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kChaveRecebida = QStringLiteral("35261012345678000190550010000012341000012345");
const QString kNFeRecebida = QStringLiteral(
    "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe35261012345678000190550010000012341000012345\" versao=\"4.00\">"
    "<ide><cUF>35</cUF><nNF>1234</nNF></ide><emit><xNome>Fornecedor de Gado Ltda</xNome></emit>"
    "<total><ICMSTot><vNF>1500.00</vNF></ICMSTot></total></infNFe></NFe>");
const QString kCTeRecebido = QStringLiteral(
    "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe35261012345678000190570010000000011000000017\" versao=\"4.00\">"
    "<ide><nCT>1</nCT></ide><vPrest><vTPrest>320.00</vTPrest></vPrest></infCte></CTe>");

class DocumentoRecebido : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        QString err = TestCerts::RunOpenssl(dir_->path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a.key", "-out",
                                                           "a.crt", "-days", "2", "-subj", "/CN=FORNECEDOR DE GADO:12345678000190"});
        if (err.isEmpty())
            err = TestCerts::RunOpenssl(dir_->path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "b.key", "-out", "b.crt",
                                                       "-days", "2", "-subj", "/CN=Outra AC"});
        ok_ = err.isEmpty();
        if (!ok_) fprintf(stderr, "openssl: %s\n", qPrintable(err));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(ok_);
        qunsetenv("NORVA_EDOC_CONFIANCA");
    }
    static QString Caminho(const char* f) { return dir_->filePath(QString::fromLatin1(f)); }
    static QString Assina(const QString& xml)
    {
        TXmlSigner s;
        s.LoadPem(Caminho("a.key"), Caminho("a.crt"));
        return s.Sign(xml);
    }
    // A folder holding only the named certificate.
    QString PastaCom(const char* certificado)
    {
        const QString pasta = pastas_.path() + QLatin1Char('/') + QString::fromLatin1(certificado);
        QDir().mkpath(pasta);
        QFile::copy(Caminho(certificado), pasta + QStringLiteral("/ac.pem"));
        return pasta;
    }
    static void Recusa(const QString& xml, const QString& trecho, const QString& confianca = QString())
    {
        try {
            VerificaDocumentoRecebido(xml, QStringLiteral("arquivo"), confianca);
            ADD_FAILURE() << "accepted";
        } catch (const EDocumentoRecebido& e) {
            EXPECT_TRUE(e.Message().contains(trecho)) << e.Message().toStdString();
        }
    }
    static inline QTemporaryDir* dir_ = nullptr;
    static inline bool ok_ = false;
    QTemporaryDir pastas_;
};

} // namespace

TEST_F(DocumentoRecebido, AnUntouchedNFeOrCTePassesAsItCameOrProcessed)
{
    const QString nfe = Assina(kNFeRecebida);
    const QString proc = QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + nfe
                         + QStringLiteral("<protNFe versao=\"4.00\"><infProt><chNFe>") + kChaveRecebida
                         + QStringLiteral("</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>");
    for (const QString& xml : {nfe, proc}) {
        const TDocumentoRecebido r = VerificaDocumentoRecebido(xml, QStringLiteral("Manager"));
        EXPECT_EQ(r.modelo, QStringLiteral("NF-e"));
        EXPECT_EQ(r.chave, kChaveRecebida);
        EXPECT_TRUE(r.assinante.contains(QStringLiteral("FORNECEDOR DE GADO"))) << r.assinante.toStdString();
        EXPECT_FALSE(r.cadeiaVerificada);
    }
    const TDocumentoRecebido c = VerificaDocumentoRecebido(Assina(kCTeRecebido), QStringLiteral("distribuição"));
    EXPECT_EQ(c.modelo, QStringLiteral("CT-e"));
    EXPECT_EQ(c.chave, QStringLiteral("35261012345678000190570010000000011000000017"));
}

TEST_F(DocumentoRecebido, AChangedOrUnsignedDocumentIsRefusedNamingIt)
{
    const QString nfe = Assina(kNFeRecebida);
    struct Caso {
        QString xml;
        QString trecho;
    };
    QString alterada = nfe;
    alterada.replace(QStringLiteral("<vNF>1500.00</vNF>"), QStringLiteral("<vNF>1500.01</vNF>"));
    QString outroId = nfe;
    outroId.replace(QStringLiteral("<ide>"), QStringLiteral("<ide Id=\"NFe") + kChaveRecebida + QStringLiteral("\">"));
    // A second document beside the signed one, with the same key but other values.
    QString embrulhada = nfe;
    embrulhada.replace(QStringLiteral("</NFe>"), QStringLiteral("</NFe>")).prepend(QStringLiteral("<lote>")).append(
        QStringLiteral("<NFe><infNFe Id=\"NFe") + kChaveRecebida + QStringLiteral("\"><total><vNF>1.00</vNF></total></infNFe></NFe></lote>"));
    QString semAssinatura = kNFeRecebida;
    QString idRuim = Assina(QString(kNFeRecebida).replace(QStringLiteral("Id=\"NFe"), QStringLiteral("Id=\"NFe../")));
    for (const Caso& c : {Caso{alterada, QStringLiteral("A NF-e ") + kChaveRecebida + QStringLiteral(" (arquivo) foi recusada: a assinatura não confere")},
                          Caso{semAssinatura, QStringLiteral("A NF-e ") + kChaveRecebida + QStringLiteral(" (arquivo) não está assinada")},
                          Caso{outroId, QStringLiteral("repete o Id")},
                          Caso{embrulhada, QStringLiteral("deve ter um único infNFe ou infCte")},
                          Caso{idRuim, QStringLiteral("tem um Id inválido")},
                          Caso{QStringLiteral("<NFe><infNFe"), QStringLiteral("não é um XML válido")},
                          Caso{QStringLiteral("<nada/>"), QStringLiteral("não é uma NF-e nem um CT-e")}}) {
        SCOPED_TRACE(c.trecho.toStdString());
        Recusa(c.xml, c.trecho);
    }
}

// With a trust folder the signer's certificate must chain to one of its certificates;
// the folder comes from the setting when none is given.
TEST_F(DocumentoRecebido, TheTrustFolderDecidesWhoMaySign)
{
    const QString nfe = Assina(kNFeRecebida);
    EXPECT_TRUE(VerificaDocumentoRecebido(nfe, QString(), PastaCom("a.crt")).cadeiaVerificada);
    Recusa(nfe, QStringLiteral("foi recusada: a assinatura não confere"), PastaCom("b.crt"));
    Recusa(nfe, QStringLiteral("não existe"), pastas_.path() + QStringLiteral("/nenhuma"));
    qputenv("NORVA_EDOC_CONFIANCA", PastaCom("b.crt").toLocal8Bit());
    EXPECT_EQ(PastaConfiancaDocumentosRecebidos(), PastaCom("b.crt"));
    Recusa(nfe, QStringLiteral("a assinatura não confere"));
    qputenv("NORVA_EDOC_CONFIANCA", PastaCom("a.crt").toLocal8Bit());
    EXPECT_TRUE(VerificaDocumentoRecebido(nfe, QString()).cadeiaVerificada);
    qunsetenv("NORVA_EDOC_CONFIANCA");
}
