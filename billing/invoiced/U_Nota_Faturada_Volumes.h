#pragma once
// TF_Nota_Faturada_Volumes: the volumes of the billed invoices of a load list, changed in
// a grid over the billed-invoice screen's rows (its DS_Nota_Fiscal). Saving goes through
// the edit base and the screen's update object.
#include "framework/bases/C_DetailGrid2.h"

class TDBGrid;
class TDataSource;

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Faturada_Volumes, TF_DetailGrid2)
public:
    TF_Nota_Faturada_Volumes(TComponent* owner, TDataSource* notas);

    TDBGrid* DBGrid1 = nullptr;
};
