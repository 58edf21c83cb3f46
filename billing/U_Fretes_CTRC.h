#pragma once
// TF_Fretes_CTRC: the road freight bills (CTRC) of a company and period, by situation
// (pending, printed, cancelled). A caller that wants other bills (the billed-invoice
// screen wants those of one load list) sets editar_frete, the filter controls and the
// SQL text and parameters of MainTable before showing it.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"

class TF_Fretes_CTRC : public TF_EntryGrid2 {
    NF_CLASS(TF_Fretes_CTRC, TF_EntryGrid2)
public:
    explicit TF_Fretes_CTRC(TComponent* owner = nullptr);
    ~TF_Fretes_CTRC() override;

    bool editar_frete = false;
    TQuery Q_Fretes{QStringLiteral("Data_Base")};
    TQuery Q_Empresas{QStringLiteral("Data_Base")};
    TDataSource* DS_Fretes = nullptr;
    TDataSource* DS_Empresas = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    TDateEdit* AdrockDateTimeEdit1 = nullptr;
    TDateEdit* AdrockDateTimeEdit2 = nullptr;
    TCheckBox* cbPendentes = nullptr;
    TCheckBox* cbImpressos = nullptr;
    TCheckBox* cbCancelados = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    void FormShow(TObject* Sender) override;
    // Reopens Q_Fretes with the filter controls, keeping its SQL text and other parameters.
    void AbreFretes();
};
