// The check of documents issued by others, with an authority and certificates made by
// openssl for the run: an untouched NF-e or CT-e passes (as it came, or inside its
// processed envelope), and each way a document can be wrong is refused with a message
// naming it and the reason.
#include "tests/support/DocumentosRecebidosTeste.h"
#include "platform/os/Files.h"
#include "tests/support/Paths.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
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
