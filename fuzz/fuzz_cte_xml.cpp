// The XML loader and the processed CT-e bindings of layouts 1.04 and 2.00 (the first byte
// picks the layout): any bytes either load or raise the DOM's parse error; a loaded
// document is read through the members the import forms read, and a document of another
// kind is refused by the binding with an error of its own.
#include "platform/core/Exceptions.h"
#include "platform/xml/XMLDoc.h"
#include "xml/cte/procCTe_v104.h"
#include "xml/cte/procCTe_v200.h"
#include <cstddef>
#include <cstdint>

namespace {
template <class Proc>
void LeCTe(const Proc& proc)
{
    (void)proc->Get_versao();
    auto inf = proc->Get_CTe()->Get_infCte();
    (void)inf->Get_Id();
    auto ide = inf->Get_ide();
    (void)ide->Get_nCT();
    (void)ide->Get_serie();
    (void)ide->Get_CFOP();
    (void)inf->Get_emit()->Get_CNPJ();
    (void)inf->Get_vPrest()->Get_vTPrest();
    (void)proc->Get_protCTe()->Get_infProt()->Get_chCTe();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    TXMLDocument doc;
    try {
        doc.LoadFromXML(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    } catch (const Exception&) {
        return 0;
    }
    try {
        if (data[0] & 1)
            LeCTe(procCTe_v104::GetCteProcDocumentV104(doc));
        else
            LeCTe(procCTe_v200::GetCteProcDocumentV200(doc));
        (void)doc.SaveToXML();
    } catch (const Exception&) {
        // a document of another kind
    }
    return 0;
}
