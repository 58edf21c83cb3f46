#pragma once
// Documents from outside as the tests make them: an authority of the run (ac.crt), the
// certificates it issues to suppliers and carriers by CNPJ, a self-made one and an expired
// one, and the signing of an NF-e or CT-e with any of them, with SEFAZ's protocol around
// it when asked. The folder holding only the authority is the trust folder of the run.
//
// The tests of what a screen does with a document of the fixtures sign it as its issuer
// would (AssinadoPeloEmitente), after changing it to show their case.
#include "tests/support/TestCerts.h"
#include "platform/xml/sig/XmlSignature.h"
#include "xml/recebidos/U_DocumentoRecebido.h"
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <memory>

class CertificadosRecebidos {
public:
    // DaIntermediaria: issued by the run's intermediate authority (ai.crt, itself issued by
    // the authority), as ICP-Brasil's e-CNPJ certificates are.
    enum class Tipo { DaAutoridade, ProprioAssinado, Vencido, SoNoIcp, DaIntermediaria };

    // Every certificate the authority issues here is in force from 2020 to 2040 (the expired
    // one ended in 2021), so that a document of any date of the fixtures was signed in force.
    CertificadosRecebidos() : dir_(std::make_unique<QTemporaryDir>())
    {
        QFile cnf(Caminho(QStringLiteral("ac.cnf")));
        if (cnf.open(QIODevice::WriteOnly))
            cnf.write("[ca]\ndefault_ca=ac\n[ac]\ndatabase=index.txt\nnew_certs_dir=.\nserial=serial\ndefault_md=sha256\n"
                      "policy=livre\ncopy_extensions=copy\nunique_subject=no\n[livre]\ncommonName=supplied\n"
                      "[v3_ac]\nbasicConstraints=critical,CA:true\nkeyUsage=critical,keyCertSign,cRLSign\nsubjectKeyIdentifier=hash\n"
                      "[v3_titular]\nbasicConstraints=CA:false\nkeyUsage=critical,digitalSignature,nonRepudiation\n"
                      "authorityKeyIdentifier=keyid\n");
        cnf.close();
        QFile(Caminho(QStringLiteral("index.txt"))).open(QIODevice::WriteOnly);
        QFile serial(Caminho(QStringLiteral("serial")));
        if (serial.open(QIODevice::WriteOnly)) serial.write("1000\n");
        serial.close();
        erro_ = TestCerts::RunOpenssl(dir_->path(), {"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "ac.key", "-out", "ac.csr",
                                                     "-subj", "/CN=AC TESTE DOCUMENTOS RECEBIDOS"});
        if (erro_.isEmpty()) erro_ = Emite(QStringLiteral("ac"), QStringLiteral("ac"), false);
        if (erro_.isEmpty()) {
            QDir().mkpath(Pasta());
            QFile::copy(Caminho("ac.crt"), Pasta() + QStringLiteral("/ac.pem"));
        }
    }
    bool Ok() const { return erro_.isEmpty(); }
    QString Erro() const { return erro_; }
    // The trust folder: the run's authority only.
    QString Pasta() const { return dir_->path() + QStringLiteral("/confianca"); }
    QString Caminho(const QString& f) const { return dir_->filePath(f); }

    // The key and certificate of `cnpj` (made once): "<base>.key", "<base>.crt".
    QString Certificado(const QString& cnpj, Tipo tipo = Tipo::DaAutoridade)
    {
        const QString base = cnpj + QLatin1Char('-') + QString::number(int(tipo));
        if (feitos_.contains(base)) return base;
        const QString subj = tipo == Tipo::SoNoIcp ? QStringLiteral("/CN=TITULAR SEM DOCUMENTO NO NOME") : QStringLiteral("/CN=EMPRESA DE TESTE:") + cnpj;
        QString e;
        QStringList req{"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", base + ".key", "-out", base + ".csr", "-subj", subj};
        if (tipo == Tipo::SoNoIcp) req << "-addext" << QStringLiteral("subjectAltName=otherName:2.16.76.1.3.3;UTF8:") + cnpj;
        e = TestCerts::RunOpenssl(dir_->path(), req);
        if (e.isEmpty() && tipo == Tipo::DaIntermediaria) e = Intermediaria();
        // A self-made one is signed by its holder's own key, as anyone could.
        if (e.isEmpty())
            e = Emite(base, tipo == Tipo::ProprioAssinado ? base : tipo == Tipo::DaIntermediaria ? QStringLiteral("ai") : QStringLiteral("ac"),
                      tipo == Tipo::Vencido);
        if (!e.isEmpty()) {
            erro_ = e;
            ADD_FAILURE() << "openssl: " << e.toStdString();
        }
        feitos_.insert(base, true);
        return base;
    }

    // `xml` signed over its infNFe / infCte with the certificate `base`.
    QString Assina(const QString& xml, const QString& base) const
    {
        TXmlSigner s;
        s.LoadPem(Caminho(base + QStringLiteral(".key")), Caminho(base + QStringLiteral(".crt")));
        return s.Sign(xml);
    }

    // The signature's DigestValue in a signed text.
    static QString Digest(const QString& assinado)
    {
        static const QRegularExpression r(QStringLiteral("<DigestValue>([^<]*)</DigestValue>"));
        return r.match(assinado).captured(1);
    }

    // The signed NFe / CTe inside its processed envelope, with the protocol of `chave` and
    // `digVal` (the document's own when empty).
    static QString ComProtocolo(const QString& assinado, const QString& chave, const QString& digVal = QString())
    {
        const bool cte = assinado.contains(QLatin1String("<infCte"));
        const QString ns = cte ? QStringLiteral("http://www.portalfiscal.inf.br/cte") : QStringLiteral("http://www.portalfiscal.inf.br/nfe");
        const QString raiz = cte ? QStringLiteral("cteProc") : QStringLiteral("nfeProc");
        const QString prot = cte ? QStringLiteral("protCTe") : QStringLiteral("protNFe");
        const QString ch = cte ? QStringLiteral("chCTe") : QStringLiteral("chNFe");
        QString corpo = assinado;
        corpo.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
        return QStringLiteral("<%1 xmlns=\"%2\" versao=\"4.00\">").arg(raiz, ns) + corpo + QStringLiteral("<%1 versao=\"4.00\"><infProt>").arg(prot)
               + QStringLiteral("<tpAmb>2</tpAmb><%1>%2</%1><dhRecbto>%3</dhRecbto><nProt>135260000012345</nProt><digVal>%4</digVal>"
                                "<cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt></%5></%6>")
                     .arg(ch, chave, Agora(), digVal.isEmpty() ? Digest(assinado) : digVal, prot, raiz);
    }

    // Now, the way the documents write their issue date and hour.
    static QString Agora()
    {
        return QDateTime::currentDateTimeUtc().toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate);
    }

    // The intermediate authority "ai" (ai.key, ai.crt), issued by the authority, made once.
    QString Intermediaria()
    {
        if (QFile::exists(Caminho(QStringLiteral("ai.crt")))) return QString();
        QString e = TestCerts::RunOpenssl(dir_->path(), {"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "ai.key", "-out", "ai.csr",
                                                         "-subj", "/CN=AC INTERMEDIARIA TESTE"});
        return e.isEmpty() ? Emite(QStringLiteral("ai"), QStringLiteral("ac"), false) : e;
    }

    // The authority's revocation list with `base`'s certificate revoked, PEM, in `destino`.
    QString Revoga(const QString& base, const QString& destino)
    {
        QString e = TestCerts::RunOpenssl(dir_->path(), {"ca", "-config", "ac.cnf", "-keyfile", "ac.key", "-cert", "ac.crt", "-revoke", base + ".crt"});
        if (e.isEmpty())
            e = TestCerts::RunOpenssl(dir_->path(), {"ca", "-gencrl", "-config", "ac.cnf", "-keyfile", "ac.key", "-cert", "ac.crt", "-crldays", "30",
                                                     "-out", destino});
        return e;
    }

private:
    // `base`.csr signed into `base`.crt by the key `por` (the authority's, the intermediate's,
    // or its own).
    QString Emite(const QString& base, const QString& por, bool vencido)
    {
        const bool autoridade = base == QLatin1String("ac") || base == QLatin1String("ai");
        QStringList a{"ca", "-batch", "-notext", "-config", "ac.cnf", "-keyfile", por + ".key", "-in", base + ".csr", "-out", base + ".crt",
                      "-startdate", "20200101000000Z", "-enddate", vencido ? "20210101000000Z" : "20400101000000Z", "-extensions",
                      autoridade ? "v3_ac" : "v3_titular"};
        if (por == base) a << "-selfsign";
        else a << "-cert" << por + QStringLiteral(".crt");
        return TestCerts::RunOpenssl(dir_->path(), a);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString erro_;
    QHash<QString, bool> feitos_;
};

// The real check in force, trusting the folder `pasta` only, while it lives (also inside a
// suite that set the check aside).
struct ComConferenciaRecebidos {
    TConferenciaRecebido antiga;
    QByteArray pastaAntiga = qgetenv("NORVA_EDOC_CONFIANCA");
    explicit ComConferenciaRecebidos(const QString& pasta) : antiga(TrocaConferenciaDocumentoRecebido({}))
    {
        qputenv("NORVA_EDOC_CONFIANCA", pasta.toLocal8Bit());
    }
    ~ComConferenciaRecebidos()
    {
        TrocaConferenciaDocumentoRecebido(std::move(antiga));
        if (pastaAntiga.isEmpty()) qunsetenv("NORVA_EDOC_CONFIANCA");
        else qputenv("NORVA_EDOC_CONFIANCA", pastaAntiga);
    }
};

// A processed document of the fixtures (nfeProc / cteProc) as its issuer `cnpj` would send
// it, signed by its certificate under the run's authority with SEFAZ's protocol around it,
// and each way a document from outside can be wrong, with the words of its refusal.
struct TCasoRecebido {
    const char* nome;
    QByteArray bytes;
    QString trecho;  // empty: imported
};

inline QList<TCasoRecebido> CasosRecebidos(CertificadosRecebidos& c, const QString& processado, const QString& cnpj, const QString& chave,
                                           const QString& de, const QString& para)
{
    using T = CertificadosRecebidos::Tipo;
    const bool cte = processado.contains(QLatin1String("<infCte"));
    const QString raiz = cte ? QStringLiteral("CTe") : QStringLiteral("NFe");
    QString corpo = processado;
    corpo.remove(QRegularExpression(QStringLiteral("<Signature[\\s\\S]*?</Signature>")));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<%1>[\\s\\S]*</%1>").arg(raiz)).match(corpo);
    const QString ns = cte ? QStringLiteral("http://www.portalfiscal.inf.br/cte") : QStringLiteral("http://www.portalfiscal.inf.br/nfe");
    const QString documento = m.captured(0).replace(QStringLiteral("<%1>").arg(raiz), QStringLiteral("<%1 xmlns=\"%2\">").arg(raiz, ns));
    QString alterado = documento;
    alterado.replace(de, para);
    const auto assina = [&](const QString& xml, T t, const QString& de_quem) { return c.Assina(xml, c.Certificado(de_quem, t)); };
    const QString assinado = assina(documento, T::DaAutoridade, cnpj);
    const auto proc = [&](const QString& a, const QString& ch = QString(), const QString& dig = QString()) {
        return CertificadosRecebidos::ComProtocolo(a, ch.isEmpty() ? chave : ch, dig).toUtf8();
    };
    QString mudado = assinado;
    mudado.replace(de, para);
    QString semAssinatura = assinado;
    semAssinatura.remove(QRegularExpression(QStringLiteral("<Signature[\\s\\S]*?</Signature>")));
    const QByteArray bom = proc(assinado);
    return {
        {"signed", bom, QString()},
        {"tampered value", CertificadosRecebidos::ComProtocolo(mudado, chave, CertificadosRecebidos::Digest(assinado)).toUtf8(),
         QStringLiteral("a assinatura não confere: o documento foi alterado depois de assinado")},
        {"removed signature", CertificadosRecebidos::ComProtocolo(semAssinatura, chave, CertificadosRecebidos::Digest(assinado)).toUtf8(),
         QStringLiteral("não está assinada e foi recusada")},
        {"re-signed, self-made certificate", proc(assina(alterado, T::ProprioAssinado, cnpj)), QStringLiteral("não é de uma autoridade confiável")},
        {"another company's certificate", proc(assina(documento, T::DaAutoridade, QStringLiteral("99888777000166"))),
         QStringLiteral("não é do emitente ") + cnpj},
        {"expired on the signing date", proc(assina(documento, T::Vencido, cnpj)), QStringLiteral("não era válido na emissão")},
        {"protocol of another key", proc(assinado, QString(chave).replace(40, 4, QStringLiteral("9999"))),
         QStringLiteral("o protocolo da SEFAZ é da chave")},
        {"protocol whose digVal differs", proc(assinado, chave, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=")),
         QStringLiteral("o digVal do protocolo da SEFAZ não confere")},
        {"empty", QByteArray(), QStringLiteral("vazio")},
        {"blank", QByteArray(" \r\n\t\n"), QStringLiteral("vazio")},
        {"truncated", bom.left(bom.size() / 2), QStringLiteral("não é um XML válido")},
        // Refused as binary when picked as a file, as no XML when the manager sends it.
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), QStringLiteral("não é um XML")},
    };
}

// The authority and issuers' certificates of this test process, made once.
inline CertificadosRecebidos& CertificadosDoProcesso()
{
    static CertificadosRecebidos c;
    return c;
}

// A fixture document (NFe, nfeProc, CTe or cteProc) as its issuer would send it: any signature
// it had taken away, signed over its infNFe / infCte by its emit's own certificate under the
// process's authority, and a SEFAZ protocol it carries given the digest of that signature.
// What a test changes in a document it changes before this; a text that is no such document
// (no XML, no infNFe / infCte Id, no issuer) is answered as it is.
inline QString AssinadoPeloEmitente(const QString& xml)
{
    QString corpo = xml;
    corpo.remove(QRegularExpression(QStringLiteral("<Signature[\\s\\S]*?</Signature>")));
    static const QRegularExpression emitente(QStringLiteral("<emit>\\s*<(?:CNPJ|CPF)>([0-9]+)</"));
    const QString cnpj = emitente.match(corpo).captured(1);
    // A text no issuer would sign (no document, no issuer, no XML) goes as it is.
    if (cnpj.isEmpty() || !corpo.contains(QRegularExpression(QStringLiteral("<inf(NFe|Cte)[^>]*\\sId=")))) return xml;
    CertificadosRecebidos& c = CertificadosDoProcesso();
    QString assinado;
    try {
        assinado = c.Assina(corpo, c.Certificado(cnpj));
    } catch (const std::exception&) {
        return xml;
    }
    const QString digest = CertificadosRecebidos::Digest(assinado);
    static const QRegularExpression digVal(QStringLiteral("<digVal>[^<]*</digVal>"));
    static const QRegularExpression nProt(QStringLiteral("(</nProt>)"));
    if (assinado.contains(digVal)) assinado.replace(digVal, QStringLiteral("<digVal>") + digest + QStringLiteral("</digVal>"));
    else if (assinado.contains(QLatin1String("<infProt")))
        assinado.replace(nProt, QStringLiteral("\\1<digVal>") + digest + QStringLiteral("</digVal>"));
    return assinado;
}
