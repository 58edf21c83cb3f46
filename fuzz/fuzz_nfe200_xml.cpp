// The XML loader and the processed NF-e 2.00 binding: any bytes either load or raise the
// DOM's parse error; a loaded document is read through the binding's main members.
#include "fuzz/LeituraProcNFe.h"
#include "xml/nfe200_310/procNFe_v200.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return LeProcNFe(
        data, size, [](TXMLDocument& doc) { return procNFe_v200::GetNfeProcDocumentV200(doc); },
        [](const auto& inf) {
            (void)inf->Get_ide()->Get_dhEmi();
            (void)inf->Get_emit()->Get_CNPJ();
        });
}
