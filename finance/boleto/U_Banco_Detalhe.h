#pragma once
// TF_Banco_Detalhe: the bank detail of payables, as far as the bar-code types need it:
// the bank row (MainTable) and its types (Q_TipoCodBar, cached updates), the type editor
// TF_TipoCodBar created with it, and "&Copia" of a type to another bank.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

class TButton;
class TF_TipoCodBar;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_Banco_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Banco_Detalhe(TComponent* owner = nullptr);

    TQuery Q_TipoCodBar{QStringLiteral("Data_Base")};
    TUpdateSQL Upd_TipoCodBar;
    TDataSource DS_TipoCodBar;
    TF_TipoCodBar* F_TipoCodBar = nullptr;
    TButton* btnAdicionaTipo = nullptr;
    TButton* btnModificaTipo = nullptr;
    TButton* btnExcluiTipo = nullptr;
    TButton* btnCopia = nullptr;

    // The bank's types, for the bank row of MainTable.
    void AbreTipos();
    void btnAdicionaTipoClick(TObject* Sender);
    void btnModificaTipoClick(TObject* Sender);
    void btnExcluiTipoClick(TObject* Sender);
    void btnCopiaClick(TObject* Sender);
    void Q_TipoCodBarAfterInsert(TDataSet* DataSet);
};
