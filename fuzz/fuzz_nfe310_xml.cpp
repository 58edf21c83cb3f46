// The XML loader and the processed NF-e 3.10 binding: any bytes either load or raise the
// DOM's parse error; a loaded document is read through the binding's main members.
#include "platform/core/Exceptions.h"
#include "platform/xml/XMLDoc.h"
#include "xml/nfe200_310/procNFe_v310.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TXMLDocument doc;
    try {
        doc.LoadFromXML(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const Exception&) {
        return 0;
    }
    try {
        auto proc = procNFe_v310::GetNfeProcDocumentV310(doc);
        (void)proc->Get_versao();
        auto inf = proc->Get_NFe()->Get_infNFe();
        (void)inf->Get_Id();
        (void)inf->Get_ide()->Get_dhEmi();
        auto det = inf->Get_det();
        for (int i = 0; i < det->Count() && i < 16; ++i) (void)det->Get_Item(i)->Get_prod()->Get_vUnCom();
        (void)proc->Get_protNFe()->Get_infProt()->Get_chNFe();
        (void)doc.SaveToXML();
    } catch (const Exception&) {
        // a document of another kind: the binding refuses it with an error of its own
    }
    return 0;
}
