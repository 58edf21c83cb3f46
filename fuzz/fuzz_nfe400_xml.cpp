// The XML loader and the processed NF-e 4.00 binding: any bytes either load or raise the
// DOM's parse error; a loaded document is read through the binding's main members.
#include "fuzz/LeituraProcNFe.h"
#include "xml/nfe400/procNFe_v400.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return LeProcNFe(
        data, size, [](TXMLDocument& doc) { return procNFe_v400::GetNfeProcDocumentV400(doc); }, [](const auto&) {});
}
