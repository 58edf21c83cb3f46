#pragma once
// A loopback HTTPS registration service for the boleto client's tests: TLS with a
// certificate made for the run (trusted through the client's CA setting), the client's
// settings pointed at it for the scope of the object, every request kept, and replies
// scripted per method and path. A request nobody scripted gets 404.
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

inline HttpTestResponse RespostaPlugBoleto(int status, const QByteArray& corpo)
{
    HttpTestResponse r;
    r.status = status;
    r.reason = status == 200 ? QByteArray("OK") : QByteArray("Erro");
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    r.body = corpo;
    return r;
}

class PlugBoletoServico {
public:
    static constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

    PlugBoletoServico()
    {
        const QString erro = TestCerts::MakeSelfSigned(dir_.path(), QStringLiteral("pb"));
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_TRUE(srv.ListenTls(dir_.filePath(QStringLiteral("pb.crt")), dir_.filePath(QStringLiteral("pb.key"))));
        const QByteArray base = "127.0.0.1:" + QByteArray::number(srv.Port());
        Define("NORVA_PLUGBOLETO_REGISTRO_HOMOLOGACAO", base + "/hom");
        Define("NORVA_PLUGBOLETO_REGISTRO_PRODUCAO", "https://" + base + "/prod/");
        Define("NORVA_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO", base + "/imp-hom");
        Define("NORVA_PLUGBOLETO_IMPRESSAO_PRODUCAO", base + "/imp-prod");
        Define("NORVA_PLUGBOLETO_CNPJ_SH", "11222333000181");
        Define("NORVA_PLUGBOLETO_TOKEN_SH", kToken);
        Define("NORVA_PLUGBOLETO_CNPJ_CEDENTE", "99888777000166");
        Define("NORVA_PLUGBOLETO_CAFILE", dir_.filePath(QStringLiteral("pb.crt")).toUtf8());
        srv.Handler = [this](const HttpTestRequest& r) {
            const QByteArray caminho = r.target.split('?').first();
            const auto it = respostas_.find(r.method + ' ' + caminho);
            return it == respostas_.end() ? RespostaPlugBoleto(404, "{}") : it.value();
        };
    }
    ~PlugBoletoServico()
    {
        for (const QByteArray& nome : definidas_) qunsetenv(nome.constData());
    }
    PlugBoletoServico(const PlugBoletoServico&) = delete;
    PlugBoletoServico& operator=(const PlugBoletoServico&) = delete;

    // The reply to "POST /hom/api/v1/boletos/lote" and the like.
    void Responde(const QByteArray& metodoECaminho, HttpTestResponse r) { respostas_[metodoECaminho] = std::move(r); }
    void Define(const char* nome, const QByteArray& valor)
    {
        qputenv(nome, valor);
        definidas_ << QByteArray(nome);
    }
    QString Pasta() const { return dir_.path(); }

    HttpTestServer srv;

private:
    QTemporaryDir dir_;
    QMap<QByteArray, HttpTestResponse> respostas_;
    QList<QByteArray> definidas_;
};
