#pragma once
// What the two processed NF-e targets share: any bytes either load or raise the DOM's
// parse error; a loaded document is read through its binding's main members, and a
// document of another kind is refused by the binding with an error of its own.
#include "platform/core/Exceptions.h"
#include "platform/xml/XMLDoc.h"
#include <cstddef>
#include <cstdint>

// `abre` gives the layout's processed NF-e over the document; `extra` reads what only
// that layout's identification has.
template <class Abre, class Extra>
int LeProcNFe(const uint8_t* data, size_t size, Abre abre, Extra extra)
{
    TXMLDocument doc;
    try {
        doc.LoadFromXML(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const Exception&) {
        return 0;
    }
    try {
        auto proc = abre(doc);
        (void)proc->Get_versao();
        auto inf = proc->Get_NFe()->Get_infNFe();
        (void)inf->Get_Id();
        extra(inf);
        auto det = inf->Get_det();
        for (int i = 0; i < det->Count() && i < 16; ++i) (void)det->Get_Item(i)->Get_prod()->Get_vUnCom();
        (void)proc->Get_protNFe()->Get_infProt()->Get_chNFe();
        (void)doc.SaveToXML();
    } catch (const Exception&) {
        // a document of another kind
    }
    return 0;
}
