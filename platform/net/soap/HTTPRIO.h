#pragma once
// The SOAP transport object (THTTPRIO): one service address, the converter and web-node
// options, the caller's SOAP headers and the before/after hooks on the raw message
// bytes. A generated proxy calls BeginCall, writes its parameters and invokes; the
// call posts one envelope through the module's HTTP client and decodes the reply or
// raises: ERemotableException for a SOAP fault (also inside an HTTP 500),
// ESOAPHTTPException for any other HTTP error status, the HTTP client's own exceptions
// for socket errors, time-outs and TLS refusals, and ESOAPDomConvertError's family for
// replies that are not XML, have no Body or lack the operation's response.
//
// Calls are synchronous and one at a time; time-outs are always in force (zero means
// the HTTP client's defaults, never "wait forever") and TLS certificates are verified
// unless the caller switches that off on the HTTP client explicitly. Log lines name the
// interface, operation, address and sizes; no header value, body or password.
#include "platform/net/Http.h"
#include "platform/net/soap/SoapRegistry.h"
#include "platform/net/soap/SoapXml.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// ---- errors ---------------------------------------------------------------------------

// A SOAP fault. Message() is the server's fault text (faultstring, or the 1.2 Reason).
class ERemotableException : public ESOAPError {
public:
    ERemotableException(const QString& message, const QString& faultCode, const QString& faultActor,
                        const QString& faultDetail, int httpStatus)
        : ESOAPError(message), code_(faultCode), actor_(faultActor), detail_(faultDetail), status_(httpStatus) {}
    const char* ClassName() const override { return "ERemotableException"; }
    const QString& FaultCode() const { return code_; }    // "soap:Server", "env:Sender"
    const QString& FaultActor() const { return actor_; }  // faultactor, or the 1.2 Role/Node
    const QString& FaultDetail() const { return detail_; }  // the detail element's XML
    int HttpStatus() const { return status_; }

private:
    QString code_, actor_, detail_;
    int status_;
};

// An HTTP error status whose body holds no SOAP fault. Message() is the status line;
// ErrorMessage() the server's body.
class ESOAPHTTPException : public ESOAPError {
public:
    ESOAPHTTPException(int code, const QString& statusLine, const QString& body)
        : ESOAPError(statusLine), code_(code), body_(body) {}
    const char* ClassName() const override { return "ESOAPHTTPException"; }
    int StatusCode() const { return code_; }
    const QString& ErrorMessage() const { return body_; }

private:
    int code_;
    QString body_;
};

// ---- options --------------------------------------------------------------------------

enum TSOAPConvertOption : unsigned {
    soSendMultiRefObj = 0x1,
    soTryAllSchema = 0x2,
    soRootRefNodesToBody = 0x4,
    soCacheMimeResponse = 0x8,
    soUTF8EncodeXML = 0x10,
    soSOAP12 = 0x20,  // the envelope in the SOAP 1.2 namespace
};

struct TSOAPConverter {
    // Only soSOAP12 changes the message; the others are accepted for the callers that
    // set them and describe what this runtime always does (objects inline, UTF-8).
    unsigned Options = soSendMultiRefObj | soTryAllSchema | soRootRefNodesToBody | soUTF8EncodeXML;
};

enum TWebNodeOption : unsigned {
    wnoSOAP12 = 0x1,  // SOAP 1.2 transport: application/soap+xml with the action inside
};

struct THTTPReqResp {
    unsigned InvokeOptions = 0;
    // Milliseconds; zero takes the HTTP client's defaults.
    int ConnectTimeout = 0;
    int ReceiveTimeout = 0;
    // Basic authentication when UserName is not empty.
    QString UserName;
    QString Password;
};

// ---- SOAP headers ---------------------------------------------------------------------

// One element of the Header that a header class builds. A child added without a
// namespace takes its parent's: directly under the Header that is the envelope's own,
// written with the envelope's "SOAP-ENV" prefix.
class TSOAPHeaderElement {
public:
    TSOAPHeaderElement() = default;
    TSOAPHeaderElement(const QString& name, const QString& ns, bool envelopeNs)
        : name_(name), ns_(ns), envelopeNs_(envelopeNs) {}
    TSOAPHeaderElement& AddChild(const QString& name, const QString& ns = QString());
    void SetText(const QString& text) { text_ = text; }
    void SetAttribute(const QString& name, const QString& value) { attrs_.append({name, value}); }
    const QString& Name() const { return name_; }
    const QString& Text() const { return text_; }
    const std::vector<std::unique_ptr<TSOAPHeaderElement>>& Children() const { return children_; }
    void WriteTo(TSoapWriter& w) const;

private:
    QString name_;
    QString ns_;       // empty: the parent's
    bool envelopeNs_ = false;
    QString text_;
    QList<QPair<QString, QString>> attrs_;
    std::vector<std::unique_ptr<TSOAPHeaderElement>> children_;
};

class TSOAPHeader {
public:
    virtual ~TSOAPHeader() = default;
    // Adds this header's element(s) to the envelope's Header; returns the main one.
    virtual TSOAPHeaderElement& ObjectToSOAP(TSOAPHeaderElement& headerNode) const = 0;
};

class TSOAPHeaders {
public:
    // The header goes out with every call of the transport until Clear.
    void Send(std::shared_ptr<TSOAPHeader> header) { items_.push_back(std::move(header)); }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::shared_ptr<TSOAPHeader>>& Items() const { return items_; }

private:
    std::vector<std::shared_ptr<TSOAPHeader>> items_;
};

// ---- the call ---------------------------------------------------------------------------

class THTTPRIO;

// The decoded reply of one call: owns the parsed document.
class TSoapReply {
public:
    TSoapReply(_xmlDoc* doc, _xmlNode* result);
    TSoapReply(TSoapReply&&) noexcept;
    ~TSoapReply();
    TSoapReply(const TSoapReply&) = delete;
    TSoapReply& operator=(const TSoapReply&) = delete;

    _xmlNode* ResultNode() const { return result_; }
    // The result: a record box, a plain value or an array; its empty value when the
    // reply carries no result element or marks it nil.
    template <class T>
    T Result()
    {
        T value{};
        if (result_) reader_.Read(result_, value);
        return value;
    }

private:
    _xmlDoc* doc_;
    _xmlNode* result_;
    TSoapReader reader_;
};

class TSoapCall {
public:
    TSoapCall(THTTPRIO& rio, const TInvokableClassRegistry::Interface& intf, const QString& method);
    TSoapCall(TSoapCall&&) = default;

    // Parameters in declaration order, each named and qualified as its registration says.
    template <class T>
    void Param(const char* name, const T& value)
    {
        const TParamInfo* p = Enter(name);
        writer_.Value(ElementName(name, p).constData(), value);
    }
    void RecordParam(const char* name, const TRemotable* record);
    template <class T>
    void ArrayParam(const char* name, const std::vector<T>& items, const TXSArrayInfo& type)
    {
        const TParamInfo* p = Enter(name);
        writer_.Array(ElementName(name, p).constData(), items, type, p ? p->ItemName : QString(),
                      p ? p->Namespace : QString());
    }
    TSoapReply Invoke();

private:
    const TParamInfo* Enter(const char* name);
    static QByteArray ElementName(const char* name, const TParamInfo* p);

    THTTPRIO& rio_;
    TInvokableClassRegistry::Interface intf_;  // a copy: the registry may grow meanwhile
    QString method_;
    QString wireName_;
    bool soap12Envelope_;
    TSoapWriter writer_;
};

// ---- the transport object -------------------------------------------------------------

class THTTPRIO {
public:
    THTTPRIO();
    ~THTTPRIO();
    THTTPRIO(const THTTPRIO&) = delete;
    THTTPRIO& operator=(const THTTPRIO&) = delete;

    QString URL;
    // The service description (an http(s) address or a file) that the getters set with
    // UseWSDL: while URL is empty, the first call reads the address of the port Port of
    // the service Service from it (the first of each when not named) and keeps it in URL.
    QString WSDLLocation;
    QString Service;
    QString Port;

    TSOAPConverter Converter;
    THTTPReqResp HTTPWebNode;
    TSOAPHeaders SOAPHeaders;

    // The raw request just before it is posted and the raw reply just after it came
    // (also a fault reply); a hook may rewrite the bytes in place.
    std::function<void(const QString& MethodName, QByteArray& SOAPRequest)> OnBeforeExecute;
    std::function<void(const QString& MethodName, QByteArray& SOAPResponse)> OnAfterExecute;
    // This transport's log lines, before the global network log hook.
    NetLogHook OnLog;

    // The HTTP client underneath (TLS options, proxy).
    TIdHTTP& HTTP() { return *http_; }

    // The proxy's "cast": the interface must be registered; a registration that fixes
    // the SOAP version sets the converter and web-node options to it.
    void BindInterface(const QString& intf);
    TSoapCall BeginCall(const QString& intf, const QString& method);
    // The SOAP version a call of intf sends: the registration's when it fixes one,
    // else the converter's (envelope) and the web node's (transport) options.
    bool Soap12Envelope(const TInvokableClassRegistry::Interface& i) const;
    bool Soap12Transport(const TInvokableClassRegistry::Interface& i) const;
    // Decodes the body of one reply of method (status 2xx or a fault): the result node,
    // or the exception the reply calls for.
    static TSoapReply DecodeReply(const TInvokableClassRegistry::Interface& i, const QString& method,
                                  const QByteArray& body, const QString& contentType, int httpStatus);

private:
    friend class TSoapCall;
    TSoapReply Execute(const TInvokableClassRegistry::Interface& i, const QString& method, const QString& wireName,
                       QByteArray request, bool soap12Envelope);
    void Log(const QString& line) const;
    QString AddressFromDescription(const QString& what);
    std::unique_ptr<TIdHTTP> http_;
    bool busy_ = false;
};

// The invokable interface every generated proxy derives from: holds its transport (shared with the caller that
// passed it in) and starts the calls of one interface.
class IInvokable {
public:
    IInvokable(std::shared_ptr<THTTPRIO> rio, const char* intf) : rio_(std::move(rio)), intf_(intf) {}
    virtual ~IInvokable() = default;
    THTTPRIO& RIO() const { return *rio_; }
    const std::shared_ptr<THTTPRIO>& RIOPtr() const { return rio_; }

protected:
    TSoapCall Call(const char* method) const { return rio_->BeginCall(QString::fromLatin1(intf_), QString::fromLatin1(method)); }

private:
    std::shared_ptr<THTTPRIO> rio_;
    const char* intf_;
};
