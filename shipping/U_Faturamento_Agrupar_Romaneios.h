#pragma once
// TF_Faturamento_Agrupar_Romaneios: "Agrupar Romaneios", the grouping of billed and
// authorized load lists into one. The billing screen puts the load-list numbers under
// NORVA.CLAUSULA_IN key 14 and copies of their rows into its Q_AgruparRomaneios before
// showing it modally; "&Grava" moves the orders and invoices of the others into the
// lowest-numbered load list, in one transaction of the shared connection.
#include "framework/bases/C_DetailGrid5.h"
#include "platform/db/Db.h"

class TDBGrid;

class TF_Faturamento_Agrupar_Romaneios : public TF_DetailGrid5 {
    NF_CLASS(TF_Faturamento_Agrupar_Romaneios, TF_DetailGrid5)
public:
    explicit TF_Faturamento_Agrupar_Romaneios(TComponent* owner);
    ~TF_Faturamento_Agrupar_Romaneios() override;

    TDataSource DS_AgruparRomaneios;
    TDBGrid* DBGrid1 = nullptr;

    // Asks, then groups; nothing happens without rows or without a Yes.
    void Grava() override;

private:
    // The lowest number of key 14.
    double RomaneioDestino();
    void MovePedidos(double destino);
    void MoveNotas(double destino);
};
