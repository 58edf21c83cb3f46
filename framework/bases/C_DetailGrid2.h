#pragma once
// TF_DetailGrid2: the older generation's modal record editor.
#include "framework/bases/C_DetailGridBase.h"

class TF_DetailGrid2 : public TDetailGridNucleo {
    NF_CLASS(TF_DetailGrid2, TDetailGridNucleo)
public:
    explicit TF_DetailGrid2(TComponent* owner = nullptr);
    // Deletes the current row of MTable after "Deseja excluir registro?" (Yes/No).
    void ExcluiRegistro(TQuery& MTable);
};
