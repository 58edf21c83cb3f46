// The import engine's mapping skeletons over each form's hooks: the check of an entry CFOP
// typed into the item grid.
#include "purchases/import/C_Importacao_DE_PARA.h"
#include "platform/db/DataSet.h"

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
