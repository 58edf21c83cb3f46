// StrToFloat and FormatFloat with the Brazilian settings: the first line of the input is
// a mask, the rest a number's text. Nothing may crash; a conversion either succeeds or
// raises EConvertError, and TryStrToFloat agrees with StrToFloat.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype nl = all.indexOf(QLatin1Char('\n'));
    const QString mask = nl < 0 ? all : all.left(nl);
    const QString text = nl < 0 ? all : all.mid(nl + 1);

    double tried = 0;
    const bool ok = TryStrToFloat(text, tried);
    bool converted = false;
    double value = 0;
    try {
        value = StrToFloat(text);
        converted = true;
    } catch (const EConvertError&) {
    }
    if (ok != converted) std::abort();
    if (ok && !(std::isnan(tried) && std::isnan(value)) && tried != value) std::abort();

    double fromBytes = 0;
    if (size >= sizeof(double)) std::memcpy(&fromBytes, data, sizeof(double));
    for (double v : {value, fromBytes, 1234.5, -0.005}) {
        try {
            (void)FormatFloat(mask.left(64), v);
        } catch (const Exception&) {
        }
        (void)FloatToStr(v);
    }
    return 0;
}
