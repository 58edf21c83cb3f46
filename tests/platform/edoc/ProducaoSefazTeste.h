#pragma once
// What the CT-e and MDF-e production suites share: the NF-e stand-in's certificates and
// folder, the homologation stand-in on TLS, and its servers written to the component's own
// file of servers.
#include "SefazNFeTeste.h"
#include "platform/edoc/sefaz/SefazHomologacao.h"
#include <QtCore/QFile>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

class ProducaoSefazTeste : public ::testing::Test {
protected:
    // `servidores`: the file of servers the suite's component reads ("servidores-cte.ini").
    explicit ProducaoSefazTeste(QString servidores) : servidores_(std::move(servidores)) {}

    // A suite's own SetUp goes on only when this one neither skipped nor failed.
    void SetUp() override
    {
        if (!base_.ErroPreparo().isEmpty()) GTEST_SKIP() << base_.ErroPreparo().toStdString();
        sefaz_ = std::make_unique<TSefazHomologacao>(base_.Arquivo(QStringLiteral("servidor.crt")), base_.Arquivo(QStringLiteral("servidor.key")),
                                                     base_.Arquivo(QStringLiteral("a1.crt")));
        ASSERT_TRUE(sefaz_->Abre()) << sefaz_->ErroAbertura().toStdString();
        Servidores(sefaz_->TextoServidores(base_.Arquivo(QStringLiteral("servidor.crt"))));
    }
    bool Pronto() const { return !IsSkipped() && !HasFatalFailure(); }
    void Servidores(const QString& texto)
    {
        QFile f(base_.Arquivo(servidores_));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    QString ArquivoServidores() const { return base_.Arquivo(servidores_); }
    QString ArquivoXml(const QString& nome) const { return ArquivoPastaSefazTeste(base_.PastaXml(), nome); }
    template <class F>
    static QString Falha(F&& chamada)
    {
        return FalhaSefazTeste(std::forward<F>(chamada));
    }

    TSefazNFeTeste base_;
    std::unique_ptr<TSefazHomologacao> sefaz_;

private:
    QString servidores_;
};
