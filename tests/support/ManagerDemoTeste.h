#pragma once
// The demo's e-document manager for a test, as scripts/demo_manager.sh leaves it: the
// stand-in listening on loopback HTTPS (in process) with a certificate made here, answering
// from the documents of the demo's data files, its login in a credentials file and the
// settings file ([Manager] Host, Porta, Certificado, Credenciais, Armazenamento) the host
// reads through NF_DEMO_MANAGER. `erro` says why it could not be made (openssl missing, no
// port).
//
//   ManagerDemoTeste manager(dir.path());
//   if (!manager.erro.isEmpty()) GTEST_SKIP() << manager.erro.toStdString();
//   qputenv("NF_DEMO_MANAGER", QFile::encodeName(manager.Configuracao));
#include "platform/edoc/manager/GerenciadorEdocDemo.h"
#include "platform/edoc/nfe/NFeDanfe.h"
#include "tests/support/Paths.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

struct ManagerDemoTeste {
    explicit ManagerDemoTeste(const QString& pasta)
    {
        const QString dir = QDir(pasta).filePath(QStringLiteral("manager"));
        QDir().mkpath(dir);
        erro = TestCerts::MakeSelfSigned(dir, QStringLiteral("servidor"));
        if (!erro.isEmpty()) return;
        Credenciais = QDir(dir).filePath(QStringLiteral("credenciais.ini"));
        QFile c(Credenciais);
        if (!c.open(QIODevice::WriteOnly) || c.write(QStringLiteral("[Manager]\nGrupo=%1\nUsuario=%2\nSenha=%3\n").arg(kGrupo, kUsuario, kSenha).toUtf8()) < 0) {
            erro = QStringLiteral("the manager's login could not be written in ") + dir;
            return;
        }
        c.close();
        gerenciador = std::make_unique<TGerenciadorEdocDemo>(QDir(dir).filePath(QStringLiteral("servidor.crt")),
                                                             QDir(dir).filePath(QStringLiteral("servidor.key")));
        gerenciador->LeCredenciais(Credenciais);
        gerenciador->ConheceDocumentosDaPasta(SourcePath(QStringLiteral("platform/embedded/standin/data")));
        // The DANFE as the program draws it: the platform's own, as a PDF.
        gerenciador->Danfe = [this](const QString& xml) {
            const QString arquivo = paginas.filePath(QStringLiteral("danfe.pdf"));
            QFile::remove(arquivo);
            ExportaDanfePdfNFe(xml, arquivo);
            QFile f(arquivo);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        gerenciador->AoReceber = [this](const TRequisicaoHttpsLocal& r, int status) { pedidos << r.metodo + ' ' + r.caminho + ' ' + QByteArray::number(status); };
        if (!gerenciador->Abre()) {
            erro = gerenciador->ErroAbertura();
            return;
        }
        QFile s(QDir(dir).filePath(QStringLiteral("manager.ini")));
        if (!s.open(QIODevice::WriteOnly) || s.write(gerenciador->TextoConfiguracao(Credenciais).toUtf8()) < 0) {
            erro = QStringLiteral("the manager's settings could not be written in ") + dir;
            return;
        }
        Configuracao = s.fileName();
    }
    inline static const QString kGrupo = QStringLiteral("DEMO");
    inline static const QString kUsuario = QStringLiteral("compras");
    inline static const QString kSenha = QStringLiteral("b0a7c1d2e3f4");
    QTemporaryDir paginas;
    QString erro;
    QString Credenciais;
    QString Configuracao;  // the demo's settings file (NF_DEMO_MANAGER)
    std::unique_ptr<TGerenciadorEdocDemo> gerenciador;
    QList<QByteArray> pedidos;  // "METHOD path status", as the stand-in answered them
};
