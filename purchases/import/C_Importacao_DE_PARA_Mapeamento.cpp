// The import engine's mapping skeletons over each form's hooks: the document's lines mapped
// under the entry category, and the check of an entry CFOP typed into the item grid.
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "platform/db/DataSet.h"

void TF_Importacao_DE_PARA::buscaDeParaCategoria()
{
    Variant categoria;
    if (!IniciaMapeamento(categoria)) return;
    if (MapeiaComoCTe()) {
        MapeiaCTe(categoria);
        return;
    }
    PreparaMapeamentoNFe();
    for (const IXMLNodePtr& det : ItensNFe()) MapeiaItemNFe(det, categoria);
    ConcluiMapeamentoNFe();
}

void TF_Importacao_DE_PARA::RxMemoryDataCfopParaValidate(TField* Sender)
{
    const QString cfop = Sender->AsString();
    const auto aceita = ConferenciaCfopPara();
    if (!Confere || cfop.isEmpty()) return;
    if (!aceita(cfop)) {
        RecusaCfopPara(cfop);
        return;
    }
    AceitaCfopPara(cfop);
}
