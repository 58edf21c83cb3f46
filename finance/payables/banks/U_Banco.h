#pragma once
// TF_Banco ("Banco"): the bank register's browser over NORVA_FIN.BANCO (Q_Banco, cached
// updates), with its record editor TF_Banco_Detalhe, created with the browser. The
// payment-modality window's "Cadastrar Bancos" shows it through MostraCadastroBancos.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TDBGrid;
class TF_Banco_Detalhe;

class TF_Banco : public TF_EntryGrid2 {
    NF_CLASS(TF_Banco, TF_EntryGrid2)
public:
    explicit TF_Banco(TComponent* owner = nullptr);
    ~TF_Banco() override;

    TQuery Q_Banco{kDataBase};
    TUpdateSQL Upd_Banco;
    TDataSource DS_Banco;
    TDBGrid* DBGrid1 = nullptr;
    TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void B_PrintClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void Q_BancoAfterInsert(TDataSet* DataSet);
    void Q_BancoBeforePost(TDataSet* DataSet);
};

// The application's bank register while it is shown.
extern TFormSlot<TF_Banco> F_Banco;

// "Cadastrar Bancos": the register created as F_Banco, shown modally and released.
void MostraCadastroBancos();
