#pragma once
// TF_TipoCodBar: "Tipo de CodBar", one bar-code type of a bank on the bank detail's type
// list, with its layout lines (NORVA_FIN.V_CONFIG_BOLETO, cached updates, one line saved
// at a time by the line editor TF_Config_Boleto, which this editor owns).
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TButton;
class TDBCheckBox;
class TDBEdit;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBBandedColumn;
class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
    NF_CLASS(TF_TipoCodBar, TF_DetailGrid2)
public:
    // `tipos`: the data source of the bank detail's type list.
    TF_TipoCodBar(TComponent* owner, TDataSource& tipos);

    TDBEdit* edtCodigo = nullptr;     // "Código", shown only
    TDBEdit* edtDescricao = nullptr;  // "Descrição", the first field
    TDBCheckBox* Chk_Padrao = nullptr;  // "Padrão"
    // The lines grouped by their kind ("Tipo", the hidden grouping column).
    TcxGrid* gridLinhas = nullptr;
    TcxGridDBBandedTableView* viewLinhas = nullptr;
    TcxGridDBBandedColumn* viewLinhasDESCRICAO_TIPO = nullptr;
    TButton* btnAdiciona = nullptr;
    TButton* btnModifica = nullptr;
    TButton* btnExclui = nullptr;

    TQuery Q_ConfigBoleto{kDataBase};
    TUpdateSQL Upd_ConfigBoleto;
    TDataSource DS_ConfigBoleto;
    TF_Config_Boleto* F_Config_Boleto = nullptr;

    void FormShow(TObject* Sender) override;
    void btnAdicionaClick(TObject* Sender);
    void btnModificaClick(TObject* Sender);
    void btnExcluiClick(TObject* Sender);
    void Q_ConfigBoletoAfterInsert(TDataSet* DataSet);
    void Q_ConfigBoletoBeforePost(TDataSet* DataSet);

private:
    void PreparaTipo();
    void EditaLinha(bool nova);
    void AbreLinhas();
};
