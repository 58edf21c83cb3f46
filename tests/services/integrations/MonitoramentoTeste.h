#pragma once
// What the trip-monitoring screen's tests share: the demo database with the company's
// monitoring API registered at a loopback HTTPS server started by the test, which
// answers by method and path and records every request.
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/ComCtrls.h"
#include "services/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "tests/services/integrations/ApiHttpsTeste.h"
#include "tests/support/DemoEmbutido.h"
#include <QtCore/QMap>
#include <gtest/gtest.h>
#include <memory>

template <class Suite>
class SuiteMonitoramento : public SuiteApiHttps<Suite> {
protected:
    using Base = SuiteApiHttps<Suite>;
    std::unique_ptr<DemoEmbutido> demo;
    HttpTestServer servidor;
    // "METHOD /path" -> reply; an unknown request gets 599 and fails the test.
    QMap<QByteArray, HttpTestResponse> respostas;

    void Sobe()
    {
        ASSERT_TRUE(Base::ok);
        ASSERT_TRUE(Base::OuveComCertificadoConfiavel(servidor));
        demo = std::make_unique<DemoEmbutido>();
        servidor.Handler = [this](const HttpTestRequest& r) {
            const QByteArray chave = r.method + ' ' + r.target;
            if (!respostas.contains(chave)) {
                ADD_FAILURE() << "unexpected request " << chave.toStdString();
                HttpTestResponse x;
                x.status = 599;
                return x;
            }
            return respostas.value(chave);
        };
    }
    void Desce()
    {
        demo.reset();
        Base::EsqueceCertificado();
    }
    void Responde(const char* chave, int status, const QByteArray& corpo)
    {
        HttpTestResponse r;
        r.status = status;
        r.reason = status < 300 ? QByteArray("OK") : QByteArray("Erro");
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        r.body = corpo;
        respostas[QByteArray(chave)] = r;
    }
    void Executa(const QString& sql) { demo->Executa(sql); }
    QStringList Valores(const QString& sql) { return demo->Valores(sql); }
    // The API of id 50 under its name, with its resources (name -> path under /api).
    void RegistraApi(const char* nome, const QString& usuario, const QString& senha, const QList<QPair<QString, QString>>& recursos,
                     const QString& dominio = QStringLiteral("OP1"))
    {
        Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO) VALUES (50, '%1', '%2', '%3', '%4', '%5')")
                    .arg(QString::fromLatin1(nome), servidor.BaseUrl() + QStringLiteral("/api"), usuario, senha, dominio));
        int id = 500;
        for (const auto& [recurso, caminho] : recursos)
            Executa(QStringLiteral("INSERT INTO NORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) "
                                   "VALUES (%1, 50, '%2', '%3')")
                        .arg(id++)
                        .arg(recurso, caminho));
    }
    QString Estado() { return Valores(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM NORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1000")).value(0); }
    QStringList Identificadores()
    {
        return Valores(QStringLiteral("SELECT IDENTIFICADOR || ' | ' || SITUACAO FROM NORVA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"));
    }
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> Tela(double romaneio = 1000)
    {
        auto t = std::make_unique<TF_IntegracaoMonitoramentoViagens>(static_cast<TComponent*>(nullptr));
        t->vCodigoEmpresa = 1;
        t->vSequencialRomaneio = romaneio;
        t->vTempoResposta = 2000;
        t->FormShow(t.get());
        return t;
    }
    // The log's lines with their colours ("R:" red, "G:" green, "B:" black, "H:" highlight), empty lines left out.
    static QStringList Linhas(const TF_IntegracaoMonitoramentoViagens& t)
    {
        QStringList l;
        for (const auto& linha : t.memoRetorno->Content()) {
            if (linha.empty() || linha[0].Text.isEmpty()) continue;
            const TColor c = linha[0].Color;
            const QString cor = c == clRed ? QStringLiteral("R:") : c == clGreen ? QStringLiteral("G:") : c == clBlack ? QStringLiteral("B:") : QStringLiteral("H:");
            QString texto;
            for (const auto& run : linha) texto += run.Text;
            l << cor + texto;
        }
        return l;
    }
    QList<QByteArray> Pedidos() const
    {
        QList<QByteArray> l;
        for (const HttpTestRequest& r : servidor.Requests) l << r.method + ' ' + r.target;
        return l;
    }
    // The registry's text form of a moment, minutes before the demo's "now".
    QString PonteiroHa(double minutos) const
    {
        return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), demo->Agora - minutos / 1440.0);
    }
};
