#pragma once
// A loopback SOAP server for the runtime's tests: real HTTP on 127.0.0.1 (the client's
// local event loop serves it, and it closes with the test) that checks each request's
// method, content type, action and envelope before it answers the recorded reply, and
// XPath helpers to look into the envelopes that were sent.
#include "tests/support/HttpTestServer.h"
#include "platform/net/soap/HTTPRIO.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct SoapExpect {
    int version = 11;        // 11: text/xml + SOAPAction header; 12: application/soap+xml; action=
    QString action;          // the action the request must carry
    QByteArray charset = "utf-8";
};

struct SoapAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/xml; charset=utf-8";
    bool neverAnswer = false;
};

class SoapLoopback {
public:
    SoapLoopback();
    QString Url(const QString& path = QStringLiteral("/svc")) const { return server_.BaseUrl() + path; }
    // Serves over TLS with this PEM pair from now on (clients must trust it).
    bool ListenTls(const QString& certPem, const QString& keyPem) { return server_.ListenTls(certPem, keyPem); }
    SoapExpect Expect;
    SoapAnswer Answer;
    // When set, a GET is answered with this service description (text/xml), unchecked.
    QByteArray Description;
    // What was wrong with requests that failed the checks (they got a 400).
    QStringList Problems;
    const QList<HttpTestRequest>& Requests() const { return server_.Requests; }
    QByteArray LastBody() const { return server_.Requests.isEmpty() ? QByteArray() : server_.Requests.last().body; }

private:
    HttpTestServer server_;
};

// A request header holding one <Token> (an integration token).
class SoapTokenHeader : public TSOAPHeader {
public:
    explicit SoapTokenHeader(const QString& token) : token_(token) {}
    TSOAPHeaderElement& ObjectToSOAP(TSOAPHeaderElement& header) const override
    {
        TSOAPHeaderElement& e = header.AddChild(QStringLiteral("Token"));
        e.SetText(token_);
        return e;
    }

private:
    QString token_;
};

// SOAP 1.1 / 1.2 envelopes around a Body's content.
QByteArray Envelope11(const QByteArray& bodyContent);
QByteArray Envelope12(const QByteArray& bodyContent);

// Texts of the nodes an XPath selects in xml. Prefixes: s11 s12 xsi tns carga pessoas
// fisica enums arrays sgt sivira (the namespaces of the test table).
QStringList XPathTexts(const QByteArray& xml, const char* expr);
int XPathCount(const QByteArray& xml, const char* expr);
// The same with the prefixes `ns` instead: n pairs of prefix and namespace.
QStringList XPathTexts(const QByteArray& xml, const QByteArray& expr, const char* const (*ns)[2], size_t n);
int XPathCount(const QByteArray& xml, const QByteArray& expr, const char* const (*ns)[2], size_t n);
