// The SOAP reply decoder: any bytes a service answers (as a 200 or as a 500 fault, in
// document and in rpc style) decode to a result or raise the runtime's own errors; a
// decoded result is read as text and as a list of texts.
#include "platform/core/Exceptions.h"
#include "platform/net/soap/HTTPRIO.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    TInvokableClassRegistry::Interface intf;
    intf.Name = QStringLiteral("IServicoFuzz");
    intf.Namespace = QStringLiteral("http://tempuri.org/");
    intf.Options = (data[0] & 1) ? ioDocument : ioDefault;
    const int status = (data[0] & 2) ? 500 : 200;
    const QString tipo = (data[0] & 4) ? QStringLiteral("application/soap+xml; charset=utf-8") : QStringLiteral("text/xml; charset=iso-8859-1");
    try {
        TSoapReply reply = THTTPRIO::DecodeReply(intf, QStringLiteral("Enviar"), body, tipo, status);
        (void)reply.Result<QString>();
        (void)reply.Result<std::vector<QString>>();
    } catch (const Exception&) {
        // refused replies raise the runtime's errors (ESOAPError and its kin)
    }
    return 0;
}
