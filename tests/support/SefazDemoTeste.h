#pragma once
// The demo's NF-e for a test, as scripts/demo_sefaz.sh leaves it: an A1 certificate of the
// demo company made here, the SEFAZ homologation stand-in listening on loopback (in
// process), the component's servers file pointing at it and the demo's settings file
// ([Certificado] Arquivo, Senha; [Sefaz] Servidores) that the host reads through
// NF_DEMO_NFE. `erro` says why it could not be made (openssl missing, no port).
//
//   SefazDemoTeste sefaz(dir.path());
//   if (!sefaz.erro.isEmpty()) GTEST_SKIP() << sefaz.erro.toStdString();
//   qputenv("NF_DEMO_NFE", QFile::encodeName(sefaz.Configuracao));
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <memory>

struct SefazDemoTeste {
    explicit SefazDemoTeste(const QString& pasta) : pasta_(pasta)
    {
        erro = TestCerts::MakeSelfSigned(pasta, QStringLiteral("servidor"));
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "a1.key", "-out", "a1.crt", "-days",
                                                 "2", "-subj", "/CN=FRIGORIFICO VALE DO CAPIM LTDA:11444777000161"});
        if (erro.isEmpty())
            erro = TestCerts::RunOpenssl(pasta, {"pkcs12", "-export", "-in", "a1.crt", "-inkey", "a1.key", "-out", "a1.pfx", "-passout",
                                                 "pass:" + kSenha});
        if (!erro.isEmpty()) return;
        sefaz = std::make_unique<TSefazHomologacao>(Caminho("servidor.crt"), Caminho("servidor.key"), Caminho("a1.crt"));
        if (!sefaz->Abre()) {
            erro = sefaz->ErroAbertura();
            return;
        }
        QFile s(Caminho("servidores.ini"));
        QFile c(Caminho("demo.ini"));
        if (!s.open(QIODevice::WriteOnly) || !c.open(QIODevice::WriteOnly)) {
            erro = QStringLiteral("the demo's settings could not be written in ") + pasta;
            return;
        }
        s.write(sefaz->TextoServidores(Caminho("servidor.crt")).toUtf8());
        c.write(QStringLiteral("[Certificado]\nArquivo=%1\nSenha=%2\n[Sefaz]\nServidores=%3\n")
                    .arg(Caminho("a1.pfx"), kSenha, Caminho("servidores.ini"))
                    .toUtf8());
        Configuracao = Caminho("demo.ini");
    }
    QString Caminho(const char* nome) const { return QDir(pasta_).filePath(QString::fromLatin1(nome)); }

    inline static const QString kSenha = QStringLiteral("cert1234");
    QString erro;
    QString Configuracao; // the demo's settings file (NF_DEMO_NFE)
    std::unique_ptr<TSefazHomologacao> sefaz;

private:
    QString pasta_;
};
