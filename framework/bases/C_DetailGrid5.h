#pragma once
// TF_DetailGrid5: the "5" generation's modal record editor; its texts come from its
// language table, and its grids order by a clicked column title.
#include "framework/bases/C_DetailGridBase.h"

class TF_DetailGrid5 : public TDetailGridNucleo {
    NF_CLASS(TF_DetailGrid5, TDetailGridNucleo)
public:
    explicit TF_DetailGrid5(TComponent* owner = nullptr);
    // Pergunta false: Retorno is taken as the answer (the row goes only for mrYes).
    void ExcluiRegistro(TQuery& MTable, bool Pergunta = true, int Retorno = mrYes);
    // Orders the clicked grid's query by the column (ascending).
    void CliqueTitulo(TColumn* Column);
};
