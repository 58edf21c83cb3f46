// The check of documents issued by others, with an authority and certificates made by
// openssl for the run: an untouched NF-e or CT-e passes (as it came, or inside its
// processed envelope), and each way a document can be wrong is refused with a message
// naming it and the reason.
#include "tests/support/DocumentosRecebidosTeste.h"
#include "platform/os/Files.h"
#include "tests/support/Paths.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include "tests/support/OuvinteLocal.h"
#include <gtest/gtest.h>

namespace {

const QString kCnpjFornecedor = QStringLiteral("12345678000190");
const QString kChaveRecebida = QStringLiteral("35261212345678000190550010000012341000012345");
const QString kChaveCTe = QStringLiteral("35261212345678000190570010000000011000000017");

QString NFeRecebida(const QString& cnpj = kCnpjFornecedor)
{
    return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"4.00\">"
                          "<ide><cUF>35</cUF><nNF>1234</nNF><dhEmi>%2</dhEmi></ide><emit><CNPJ>%3</CNPJ><xNome>Fornecedor de Gado Ltda</xNome></emit>"
                          "<det nItem=\"1\"><prod><qCom>10.0000</qCom><vProd>500.00</vProd></prod></det>"
                          "<total><ICMSTot><vProd>500.00</vProd><vNF>500.00</vNF></ICMSTot></total></infNFe></NFe>")
        .arg(kChaveRecebida, CertificadosRecebidos::Agora(), cnpj);
}

QString CTeRecebido()
{
    return QStringLiteral("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe%1\" versao=\"4.00\">"
                          "<ide><nCT>1</nCT><dhEmi>%2</dhEmi></ide><emit><CNPJ>%3</CNPJ></emit><vPrest><vTPrest>450.00</vTPrest></vPrest>"
                          // The NF-e it carried is named by an infNFe of its own: not a second document.
                          "<infCTeNorm><infDoc><infNFe><chave>35261211444777000161550010000015001100015003</chave></infNFe></infDoc></infCTeNorm>"
                          "</infCte></CTe>")
        .arg(kChaveCTe, CertificadosRecebidos::Agora(), kCnpjFornecedor);
}

class DocumentoRecebido : public ::testing::Test {
protected:
    static void SetUpTestSuite() { certs_ = new CertificadosRecebidos; }
    static void TearDownTestSuite()
    {
        delete certs_;
        certs_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(certs_->Ok()) << certs_->Erro().toStdString();
        qunsetenv("NORVA_EDOC_CONFIANCA");
    }
    static QString Assina(const QString& xml, CertificadosRecebidos::Tipo t = CertificadosRecebidos::Tipo::DaAutoridade,
                          const QString& cnpj = kCnpjFornecedor)
    {
        return certs_->Assina(xml, certs_->Certificado(cnpj, t));
    }
    static void Recusa(const QString& xml, const QString& trecho, const QString& confianca)
    {
        try {
            VerificaDocumentoRecebido(xml, QStringLiteral("arquivo"), confianca);
            ADD_FAILURE() << "accepted";
        } catch (const EDocumentoRecebido& e) {
            EXPECT_TRUE(e.Message().contains(trecho)) << e.Message().toStdString();
        }
    }
    static inline CertificadosRecebidos* certs_ = nullptr;
    QTemporaryDir pastas_;
};

} // namespace

TEST_F(DocumentoRecebido, AnUntouchedNFeOrCTePassesAsItCameOrProcessed)
{
    using T = CertificadosRecebidos::Tipo;
    const QString nfe = Assina(NFeRecebida());
    struct Caso {
        const char* nome;
        QString xml;
        bool protocolo;
    };
    // The company's certificate signs for its branch (same CNPJ root); ICP-Brasil's field names
    // the CNPJ where the common name does not.
    for (const Caso& c : {Caso{"nfe", nfe, false}, Caso{"nfeProc", CertificadosRecebidos::ComProtocolo(nfe, kChaveRecebida), true},
                          Caso{"cteProc", CertificadosRecebidos::ComProtocolo(Assina(CTeRecebido()), kChaveCTe), true},
                          Caso{"filial", Assina(NFeRecebida(QStringLiteral("12345678000270"))), false},
                          Caso{"icp", Assina(NFeRecebida(), T::SoNoIcp), false}}) {
        SCOPED_TRACE(c.nome);
        const TDocumentoRecebido r = VerificaDocumentoRecebido(c.xml, QStringLiteral("Manager"), certs_->Pasta());
        EXPECT_EQ(r.chave, c.xml.contains(QLatin1String("infCte")) ? kChaveCTe : kChaveRecebida);
        EXPECT_EQ(r.modelo, c.xml.contains(QLatin1String("infCte")) ? QStringLiteral("CT-e") : QStringLiteral("NF-e"));
        EXPECT_TRUE(r.cadeiaVerificada);
        EXPECT_EQ(r.protocoloConferido, c.protocolo);
        EXPECT_TRUE(r.assinatura.isValid());
    }
}

TEST_F(DocumentoRecebido, EachWrongDocumentIsRefusedNamingItAndWhy)
{
    using T = CertificadosRecebidos::Tipo;
    const QString nfe = Assina(NFeRecebida());
    const QString nome = QStringLiteral("A NF-e ") + kChaveRecebida + QStringLiteral(" (arquivo) ");
    QString alterada = nfe;
    alterada.replace(QStringLiteral("<qCom>10.0000</qCom><vProd>500.00</vProd>"), QStringLiteral("<qCom>11.0000</qCom><vProd>550.00</vProd>"));
    QString alteradaReassinada = NFeRecebida().replace(QStringLiteral("<vNF>500.00</vNF>"), QStringLiteral("<vNF>550.00</vNF>"));
    QString outroId = nfe;
    outroId.replace(QStringLiteral("<ide>"), QStringLiteral("<ide Id=\"NFe") + kChaveRecebida + QStringLiteral("\">"));
    // A second document beside the signed one, with the same key but other values.
    const QString embrulhada = QStringLiteral("<lote>") + nfe + QStringLiteral("<NFe><infNFe Id=\"NFe") + kChaveRecebida
                               + QStringLiteral("\"><total><vNF>1.00</vNF></total></infNFe></NFe></lote>");
    QString semData = NFeRecebida();
    semData.remove(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")));
    struct Caso {
        const char* nome;
        QString xml;
        QString trecho;
    };
    const Caso casos[] = {
        {"tampered value", alterada, nome + QStringLiteral("foi recusada: a assinatura não confere: o documento foi alterado depois de assinado")},
        {"removed signature", NFeRecebida(), nome + QStringLiteral("não está assinada")},
        {"re-signed, self-made certificate", Assina(alteradaReassinada, T::ProprioAssinado),
         nome + QStringLiteral("foi recusada: o certificado do assinante (CN=EMPRESA DE TESTE:12345678000190) não é de uma autoridade confiável")},
        {"another company's certificate", Assina(NFeRecebida(), T::DaAutoridade, QStringLiteral("99888777000166")),
         nome + QStringLiteral("foi recusada: o certificado do assinante (CN=EMPRESA DE TESTE:99888777000166) não é do emitente 12345678000190")},
        {"expired on the signing date", Assina(NFeRecebida(), T::Vencido), QStringLiteral("não era válido na emissão")},
        {"protocol of another key", CertificadosRecebidos::ComProtocolo(nfe, kChaveCTe),
         nome + QStringLiteral("foi recusada: o protocolo da SEFAZ é da chave \"") + kChaveCTe},
        {"protocol whose digVal differs", CertificadosRecebidos::ComProtocolo(nfe, kChaveRecebida, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=")),
         nome + QStringLiteral("foi recusada: o digVal do protocolo da SEFAZ não confere")},
        {"two protocols", CertificadosRecebidos::ComProtocolo(nfe, kChaveRecebida).replace(QStringLiteral("</nfeProc>"),
                                                                                           QStringLiteral("<protNFe/></nfeProc>")),
         QStringLiteral("mais de um protocolo")},
        {"repeated Id", outroId, QStringLiteral("repete o Id")},
        {"wrapped beside another", embrulhada, QStringLiteral("deve ter um único infNFe ou infCte")},
        {"bad Id", Assina(NFeRecebida().replace(QStringLiteral("Id=\"NFe"), QStringLiteral("Id=\"NFe../"))), QStringLiteral("tem um Id inválido")},
        {"no issue date", Assina(semData), QStringLiteral("não tem uma data de emissão válida")},
        {"empty", QString(), QStringLiteral("O documento recebido (arquivo) está vazio")},
        // A reply of the manager as large as no picked file may be.
        {"oversized", QString(nfe).append(QString(int(kPickedFileLimit), QLatin1Char(' '))),
         QStringLiteral("O documento recebido (arquivo) passou de 50 MiB e não foi lido: o limite é de 50 MiB")},
        {"blank", QStringLiteral(" \r\n\t "), QStringLiteral("está vazio")},
        {"truncated", nfe.left(nfe.size() / 2), QStringLiteral("não é um XML válido")},
        {"binary", QString::fromLatin1(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), QStringLiteral("não é um XML válido")},
        {"not a document", QStringLiteral("<html><body>Erro 500</body></html>"), QStringLiteral("não é uma NF-e nem um CT-e")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recusa(c.xml, c.trecho, certs_->Pasta());
    }
}

// Without a trust folder the signature, the issuer's name on the certificate, its dates and the
// protocol still hold; a certificate anyone could make naming the issuer then passes.
TEST_F(DocumentoRecebido, WithoutTrustFolderWhoSignedIsUnproven)
{
    using T = CertificadosRecebidos::Tipo;
    const TDocumentoRecebido r = VerificaDocumentoRecebido(Assina(NFeRecebida(), T::ProprioAssinado), QString());
    EXPECT_FALSE(r.cadeiaVerificada);
    Recusa(Assina(NFeRecebida(), T::ProprioAssinado, QStringLiteral("99888777000166")), QStringLiteral("não é do emitente"), QString());
    Recusa(Assina(NFeRecebida(), T::Vencido), QStringLiteral("não era válido na emissão"), QString());
}

// The folder comes from the setting when none is given; a folder that is not there is named.
TEST_F(DocumentoRecebido, TheTrustFolderComesFromTheSetting)
{
    const QString nfe = Assina(NFeRecebida(), CertificadosRecebidos::Tipo::ProprioAssinado);
    Recusa(nfe, QStringLiteral("não existe"), pastas_.path() + QStringLiteral("/nenhuma"));
    qputenv("NORVA_EDOC_CONFIANCA", certs_->Pasta().toLocal8Bit());
    EXPECT_EQ(PastaConfiancaDocumentosRecebidos(), certs_->Pasta());
    EXPECT_THROW(ConfereDocumentoRecebido(nfe, QString()), EDocumentoRecebido);
    EXPECT_TRUE(ConfereDocumentoRecebido(Assina(NFeRecebida()), QString()).cadeiaVerificada);
    qunsetenv("NORVA_EDOC_CONFIANCA");
}

// A picked file is read only when it is a text of at most 50 MiB.
TEST_F(DocumentoRecebido, APickedFileIsReadOnlyWhenItIsText)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString trecho;
    };
    const Caso casos[] = {{"empty", QByteArray(), QStringLiteral("está vazio")},
                          {"blank", QByteArray("  \r\n\n\t"), QStringLiteral("está vazio")},
                          {"binary", QByteArray("<\0\0\x01\xff", 5), QStringLiteral("tem conteúdo binário")},
                          {"oversized", QByteArray(), QStringLiteral("o limite é de 50 MiB")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = pastas_.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".xml"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        if (QByteArray(c.nome) == "oversized") f.resize(kPickedFileLimit + 1);
        f.close();
        try {
            LeArquivoDocumentoRecebido(caminho);
            ADD_FAILURE() << "read";
        } catch (const EDocumentoRecebido& e) {
            EXPECT_TRUE(e.Message().contains(c.trecho)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(caminho)) << e.Message().toStdString();
        }
    }
    const QString bom = pastas_.filePath(QStringLiteral("nfe.xml"));
    QFile f(bom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<NFe/>");
    f.close();
    EXPECT_EQ(LeArquivoDocumentoRecebido(bom), QStringLiteral("<NFe/>"));
}

// The demo's documents from outside (the destined NF-e and CT-e, the shipper platform's CT-e)
// pass the whole check with the demo's trust folder: each signed by its own issuer's
// certificate under the demo's authority, and SEFAZ's protocol it carries its own.
TEST(DocumentosDoDemo, EachDocumentFromOutsideIsSignedByItsIssuerUnderTheDemosAuthority)
{
    const QString confianca = SourcePath(QStringLiteral("platform/embedded/standin/confianca"));
    const std::pair<const char*, const char*> tabelas[] = {{"NORVA_FIS.MDE_XMLNFE", "ARQUIVO_XML"}, {"NORVA_VEN.ITEM_MULTICTE", "CTE_XML"}};
    QStringList chaves;
    for (const auto& [tabela, coluna] : tabelas) {
        QFile f(SourcePath(QStringLiteral("platform/embedded/standin/data/%1.tsv").arg(QLatin1String(tabela))));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << tabela;
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const int n = linhas.value(0).split(QLatin1Char('\t')).indexOf(QLatin1String(coluna));
        ASSERT_GE(n, 0) << tabela;
        for (const QString& linha : linhas.mid(1)) {
            const QString xml = linha.split(QLatin1Char('\t')).value(n);
            if (xml.isEmpty()) continue;
            try {
                const TDocumentoRecebido d = VerificaDocumentoRecebido(xml, QStringLiteral("demo"), confianca);
                EXPECT_TRUE(d.cadeiaVerificada) << d.chave.toStdString();
                EXPECT_EQ(d.protocoloConferido, xml.contains(QLatin1String("<infProt"))) << d.chave.toStdString();
                chaves << d.chave;
            } catch (const EDocumentoRecebido& e) {
                ADD_FAILURE() << tabela << ": " << e.Message().toStdString();
            }
        }
    }
    // The suppliers' NF-e 4521 and 7301, the carrier's CT-e 77 destined and on the platform.
    EXPECT_GE(chaves.size(), 4) << chaves.join(QLatin1Char(' ')).toStdString();
}

// The carriers' CT-e the demo company receives are also files a user imports by "Importa XML":
// each the very text stored as destined, so it passes the same check.
TEST(DocumentosDoDemo, EachDestinedCteIsAlsoAFileAsStored)
{
    QFile f(SourcePath(QStringLiteral("platform/embedded/standin/data/NORVA_FIS.MDE_XMLNFE.tsv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList cabecalho = linhas.value(0).split(QLatin1Char('\t'));
    const int chave = cabecalho.indexOf(QLatin1String("CHAVE")), tipo = cabecalho.indexOf(QLatin1String("TIPO_CONSULTA")),
              xml = cabecalho.indexOf(QLatin1String("ARQUIVO_XML"));
    int arquivos = 0;
    for (const QString& linha : linhas.mid(1)) {
        const QStringList c = linha.split(QLatin1Char('\t'));
        if (c.value(tipo) != QLatin1String("CTE")) continue;
        QFile a(SourcePath(QStringLiteral("platform/embedded/standin/documentos/CTe%1.xml").arg(c.value(chave))));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << a.fileName().toStdString();
        EXPECT_EQ(QString::fromUtf8(a.readAll()), c.value(xml)) << c.value(chave).toStdString();
        ++arquivos;
    }
    // CT-e 77 of the shipper platform and CT-e 781 of NF-e 7301.
    EXPECT_EQ(arquivos, 2);
}

namespace {

QString Entre(const QString& texto, const QString& de, const QString& ate)
{
    const int i = texto.indexOf(de);
    const int j = texto.indexOf(ate, i);
    return i < 0 || j < 0 ? QString() : texto.mid(i, j + ate.size() - i);
}

} // namespace

// Only the signature the layout places is the issuer's: a genuine signature of the issuer over
// another of its documents, put anywhere in the file, lends nothing to a document changed and
// signed by another company's certificate; a signature of more than one reference is refused.
TEST_F(DocumentoRecebido, ASignatureOutsideItsPlaceLendsNothingToAChangedDocument)
{
    const QString nome = QStringLiteral("A CT-e ") + kChaveCTe + QStringLiteral(" (arquivo) foi recusada: ");
    // The issuer's genuine NF-e: its information block and signature travel as they are.
    const QString genuina = Assina(NFeRecebida());
    const QString infGenuina = Entre(genuina, QStringLiteral("<infNFe "), QStringLiteral("</infNFe>"))
                                   .replace(QStringLiteral("<infNFe "), QStringLiteral("<infNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "));
    const QString sigGenuina = Entre(genuina, QStringLiteral("<Signature "), QStringLiteral("</Signature>"));
    ASSERT_FALSE(infGenuina.isEmpty());
    ASSERT_FALSE(sigGenuina.isEmpty());
    // The CT-e of 450.00 changed to 4500.00, signed by a company the authority vouches for.
    const QString forjada = Assina(CTeRecebido().replace(QStringLiteral("450.00"), QStringLiteral("4500.00")),
                                   CertificadosRecebidos::Tipo::DaAutoridade, QStringLiteral("99888777000166"));
    const QString antesDoInf = QString(forjada).replace(QStringLiteral("<infCte "), infGenuina + sigGenuina + QStringLiteral("<infCte "));
    const QString antesDoCTe = QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">") + infGenuina + sigGenuina +
                               forjada + QStringLiteral("</cteProc>");
    // The issuer's own signature of this CT-e, and another one after it.
    const QString cte = Assina(CTeRecebido());
    const QString duas = QString(cte).replace(QStringLiteral("</CTe>"), sigGenuina + QStringLiteral("</CTe>"));
    QString duasReferencias = cte;
    const QString ref = Entre(cte, QStringLiteral("<Reference "), QStringLiteral("</Reference>"));
    duasReferencias.replace(ref, ref + ref);
    struct Caso {
        const char* nome;
        QString xml;
        QString trecho;
    };
    const Caso casos[] = {
        {"issuer's signature inside CTe before infCte", antesDoInf, nome + QStringLiteral("traz uma assinatura fora do lugar que o leiaute admite (em <CTe>)")},
        {"issuer's signature before CTe", antesDoCTe, nome + QStringLiteral("traz uma assinatura fora do lugar que o leiaute admite (em <cteProc>)")},
        {"a second signature after the issuer's", duas, nome + QStringLiteral("traz uma assinatura fora do lugar")},
        {"one signature of two references", duasReferencias, nome + QStringLiteral("a assinatura não segue o leiaute: a assinatura tem 2 referências")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recusa(c.xml, c.trecho, certs_->Pasta());
        Recusa(c.xml, c.trecho, QString());
    }

    // SEFAZ's own signature of its protocol is admitted and never taken as the issuer's.
    const QString proc = CertificadosRecebidos::ComProtocolo(cte, kChaveCTe).replace(QStringLiteral("<infProt>"), QStringLiteral("<infProt Id=\"CTe135260000012345\">"));
    TXmlSigner sefaz;
    const QString base = certs_->Certificado(QStringLiteral("99888777000166"));
    sefaz.LoadPem(certs_->Caminho(base + QStringLiteral(".key")), certs_->Caminho(base + QStringLiteral(".crt")));
    TXmlSignOptions o;
    o.ReferenceId = QStringLiteral("CTe135260000012345");
    const QString assinadoPelaSefaz = sefaz.Sign(proc, o);
    ASSERT_TRUE(assinadoPelaSefaz.contains(QLatin1String("</infProt><Signature")));
    const TDocumentoRecebido r = VerificaDocumentoRecebido(assinadoPelaSefaz, QStringLiteral("arquivo"), certs_->Pasta());
    EXPECT_TRUE(r.protocoloConferido);
    EXPECT_TRUE(r.assinante.contains(kCnpjFornecedor)) << r.assinante.toStdString();
}

// The digVal SEFAZ answers when consulted for the key must be the document's own digest.
TEST_F(DocumentoRecebido, TheDigValSefazAnswersMustBeTheDocumentsDigest)
{
    const QString nfe = Assina(NFeRecebida());
    const TDocumentoRecebido r = VerificaDocumentoRecebido(nfe, QStringLiteral("arquivo"), certs_->Pasta(), CertificadosRecebidos::Digest(nfe));
    EXPECT_TRUE(r.sefazConferiu);
    EXPECT_EQ(r.digest, CertificadosRecebidos::Digest(nfe));
    try {
        VerificaDocumentoRecebido(nfe, QStringLiteral("arquivo"), certs_->Pasta(), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA="));
        ADD_FAILURE() << "accepted";
    } catch (const EDocumentoRecebido& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("o digVal que a SEFAZ responde para a chave não confere"))) << e.Message().toStdString();
    }
}

// Whatever a signature names, nothing is opened: a retrieval method of a file or an address,
// a reference to an address, an XSLT transform are each refused at once, and a loopback
// listener named by them receives nothing.
TEST_F(DocumentoRecebido, WhatASignatureNamesIsNeverFetched)
{
    OuvinteLocal ouvinte;
    ASSERT_GT(ouvinte.Porta(), 0);
    const QString endereco = QStringLiteral("http://127.0.0.1:%1/").arg(ouvinte.Porta());
    const QString nfe = Assina(NFeRecebida());
    const QString x509 = Entre(nfe, QStringLiteral("<X509Data>"), QStringLiteral("</X509Data>"));
    const QString c14n = QStringLiteral("<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>");
    ASSERT_TRUE(nfe.contains(c14n)) << nfe.toStdString();
    const QString xslt = QStringLiteral("<Transform Algorithm=\"http://www.w3.org/TR/1999/REC-xslt-19991116\">"
                                        "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" version=\"1.0\">"
                                        "<xsl:template match=\"/\"><xsl:copy-of select=\"document('%1xslt')\"/></xsl:template></xsl:stylesheet></Transform>")
                             .arg(endereco);
    struct Caso {
        const char* nome;
        QString xml;
        QString trecho;
    };
    const Caso casos[] = {
        {"retrieval method of /dev/zero", QString(nfe).replace(x509, QStringLiteral("<RetrievalMethod URI=\"file:///dev/zero\"/>")),
         QStringLiteral("a assinatura traz <RetrievalMethod> em KeyInfo: só o certificado (X509Data) é admitido")},
        {"retrieval method of an address", QString(nfe).replace(x509, QStringLiteral("<RetrievalMethod URI=\"%1chave\"/>").arg(endereco)),
         QStringLiteral("a assinatura traz <RetrievalMethod> em KeyInfo")},
        {"retrieval method beside the certificate", QString(nfe).replace(x509, x509 + QStringLiteral("<RetrievalMethod URI=\"%1chave\"/>").arg(endereco)),
         QStringLiteral("a assinatura traz <RetrievalMethod> em KeyInfo")},
        {"reference to an address", QString(nfe).replace(QStringLiteral("URI=\"#NFe") + kChaveRecebida, QStringLiteral("URI=\"%1doc").arg(endereco)),
         QStringLiteral("a assinatura aponta para \"%1doc\": só pode cobrir o próprio documento").arg(endereco)},
        {"XSLT transform", QString(nfe).replace(c14n, xslt), QStringLiteral("a assinatura usa a transformação \"http://www.w3.org/TR/1999/REC-xslt-19991116\"")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QElapsedTimer t;
        t.start();
        Recusa(c.xml, QStringLiteral("foi recusada: a assinatura não segue o leiaute: ") + c.trecho, QString());
        Recusa(c.xml, c.trecho, certs_->Pasta());
        EXPECT_LT(t.elapsed(), 3000);
        EXPECT_EQ(ouvinte.Conexoes(), 0);
    }
}

// ICP-Brasil's way: suppliers' documents carry only their own certificate, issued by an
// intermediate authority. The trust folder holds the chain (the root, the anchor, and the
// intermediates, chain material only), as separate files, one bundle, PEM or DER.
TEST_F(DocumentoRecebido, TheTrustFoldersIntermediatesCompleteALeafOnlyChain)
{
    const QString nfe = Assina(NFeRecebida(), CertificadosRecebidos::Tipo::DaIntermediaria);
    ASSERT_EQ(nfe.count(QLatin1String("<X509Certificate>")), 1);
    QFile ac(certs_->Caminho(QStringLiteral("ac.crt"))), ai(certs_->Caminho(QStringLiteral("ai.crt")));
    ASSERT_TRUE(ac.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ai.open(QIODevice::ReadOnly));
    const QByteArray raiz = ac.readAll(), intermediaria = ai.readAll();
    const auto der = [](const QByteArray& pem) {
        QByteArray b = pem;
        b = b.mid(b.indexOf('\n') + 1);
        b = b.left(b.indexOf("-----END"));
        return QByteArray::fromBase64(b.simplified().replace(' ', ""));
    };
    struct Caso {
        const char* nome;
        QList<std::pair<const char*, QByteArray>> arquivos;
        QString trecho;  // empty: accepted
    };
    const Caso casos[] = {
        {"root and intermediate, two files", {{"raiz.crt", raiz}, {"intermediaria.crt", intermediaria}}, QString()},
        {"one bundle", {{"cadeia.pem", intermediaria + raiz}}, QString()},
        {"DER files", {{"raiz.cer", der(raiz)}, {"intermediaria.cer", der(intermediaria)}}, QString()},
        {"root only", {{"raiz.crt", raiz}}, QStringLiteral("não é de uma autoridade confiável")},
        {"intermediate only: no anchor", {{"intermediaria.crt", intermediaria}}, QStringLiteral("não tem uma autoridade raiz")},
        {"not a certificate", {{"raiz.crt", raiz}, {"lixo.pem", QByteArray("isto não é um certificado")}}, QStringLiteral("lixo.pem")},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta = pastas_.filePath(QStringLiteral("confianca%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(pasta));
        for (const auto& [arquivo, bytes] : c.arquivos) {
            QFile f(pasta + QLatin1Char('/') + QLatin1String(arquivo));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        if (c.trecho.isEmpty()) {
            try {
                EXPECT_TRUE(VerificaDocumentoRecebido(nfe, QStringLiteral("arquivo"), pasta).cadeiaVerificada);
            } catch (const EDocumentoRecebido& e) {
                ADD_FAILURE() << e.Message().toStdString();
            }
        } else {
            Recusa(nfe, c.trecho, pasta);
        }
    }
    // The intermediate the signature itself carries completes the chain as well.
    QString comIntermediaria = nfe;
    comIntermediaria.replace(QStringLiteral("</X509Certificate>"), QStringLiteral("</X509Certificate><X509Certificate>") +
                                                                      QString::fromLatin1(der(intermediaria).toBase64()) + QStringLiteral("</X509Certificate>"));
    const QString soRaiz = pastas_.filePath(QStringLiteral("confianca4"));
    EXPECT_TRUE(VerificaDocumentoRecebido(comIntermediaria, QStringLiteral("arquivo"), soRaiz).cadeiaVerificada);
}

// A certificate past its end is judged by SEFAZ's word, not the date its holder wrote: a
// document back-dated into its validity passes only with a protocol of its own digest given
// while the certificate was in force, or SEFAZ's answer when consulted. A revocation list
// placed in the trust folder refuses what it lists.
TEST_F(DocumentoRecebido, AnExpiredOrRevokedCertificateNeedsSefazsWord)
{
    using T = CertificadosRecebidos::Tipo;
    const QString antiga = NFeRecebida().replace(QRegularExpression(QStringLiteral("<dhEmi>[^<]*</dhEmi>")),
                                                 QStringLiteral("<dhEmi>2020-06-01T10:00:00-03:00</dhEmi>"));
    const QString vencida = Assina(antiga, T::Vencido);
    const QString digest = CertificadosRecebidos::Digest(vencida);
    const auto protocolo = [&](const QString& recebido) {
        return CertificadosRecebidos::ComProtocolo(vencida, kChaveRecebida)
            .replace(QRegularExpression(QStringLiteral("<dhRecbto>[^<]*</dhRecbto>")), QStringLiteral("<dhRecbto>%1</dhRecbto>").arg(recebido));
    };
    for (const QString& pasta : {certs_->Pasta(), QString()}) {
        SCOPED_TRACE(pasta.toStdString());
        Recusa(vencida, QStringLiteral("venceu em 01/01/2021 00:00 e o documento não traz o protocolo da SEFAZ"), pasta);
        Recusa(protocolo(QStringLiteral("2022-03-01T10:00:00-03:00")), QStringLiteral("venceu em 01/01/2021 00:00, antes da autorização pela SEFAZ"), pasta);
        const TDocumentoRecebido comProtocolo = VerificaDocumentoRecebido(protocolo(QStringLiteral("2020-06-01T10:01:00-03:00")), QString(), pasta);
        EXPECT_TRUE(comProtocolo.certificadoVencido);
        EXPECT_TRUE(comProtocolo.protocoloConferido);
        EXPECT_EQ(comProtocolo.cadeiaVerificada, !pasta.isEmpty());
        EXPECT_TRUE(VerificaDocumentoRecebido(vencida, QString(), pasta, digest).sefazConferiu);
    }

    // Revoked: the authority's list in the folder names the supplier's certificate; another
    // supplier's document still passes with the same list.
    const QString revogado = certs_->Certificado(QStringLiteral("55444333000122"));
    const QString doRevogado = certs_->Assina(NFeRecebida(QStringLiteral("55444333000122")), revogado);
    const QString pasta = pastas_.filePath(QStringLiteral("comLista"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    ASSERT_TRUE(QFile::copy(certs_->Caminho(QStringLiteral("ac.crt")), pasta + QStringLiteral("/ac.pem")));
    EXPECT_TRUE(VerificaDocumentoRecebido(doRevogado, QString(), pasta).cadeiaVerificada);
    const QString e = certs_->Revoga(revogado, pasta + QStringLiteral("/ac.crl"));
    ASSERT_TRUE(e.isEmpty()) << e.toStdString();
    Recusa(doRevogado, QStringLiteral("(CN=EMPRESA DE TESTE:55444333000122) foi revogado: consta de uma lista de revogação da pasta"), pasta);
    EXPECT_TRUE(VerificaDocumentoRecebido(Assina(NFeRecebida()), QString(), pasta).cadeiaVerificada);
}
