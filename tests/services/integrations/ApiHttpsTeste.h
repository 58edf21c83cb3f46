#pragma once
// What the outside-API clients' tests share: a loopback HTTPS server whose self-signed
// certificate (made once per suite) the module trusts through its setting, and JSON replies.
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestCerts.h"
#include <QtCore/QTemporaryDir>
#include <cstdio>

template <class Suite>
class SuiteApiHttps : public CertsDoSuite<Suite> {
protected:
    using Base = CertsDoSuite<Suite>;
    static void SetUpTestSuite()
    {
        Base::dir = new QTemporaryDir;
        const QString e = TestCerts::MakeSelfSigned(Base::dir->path(), "api");
        Base::ok = e.isEmpty();
        if (!Base::ok) fprintf(stderr, "openssl: %s\n", qPrintable(e));
    }
    // Starts `server` on TLS with the suite's certificate, trusted by the module.
    static bool OuveComCertificadoConfiavel(HttpTestServer& server)
    {
        qputenv("NORVA_INTEGRACOES_CAFILE", Base::Path("api.crt").toUtf8());
        return server.ListenTls(Base::Path("api.crt"), Base::Path("api.key"));
    }
    static void EsqueceCertificado() { qunsetenv("NORVA_INTEGRACOES_CAFILE"); }
};

// A handler answering every request with this status and JSON body.
inline std::function<HttpTestResponse(const HttpTestRequest&)> RespostaJson(int status, const QByteArray& corpo)
{
    return [status, corpo](const HttpTestRequest&) {
        HttpTestResponse r;
        r.status = status;
        r.reason = status < 300 ? QByteArray("OK") : QByteArray("Erro");
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        r.body = corpo;
        return r;
    };
}
