#pragma once
// TF_Nota_Entrada_Detalhe_Item_Processos ("Valores não retidos por Processos
// Administrativos/Judiciais"): the amounts of one purchase item's social-security retention,
// principal ("P") or additional ("A"), that a suspension decision kept from being withheld.
// Each row names the decision and its amount; rows are written as they are posted or
// deleted, and the item window takes the total back.
#include "framework/bases/C_Form5.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TcxGrid;
class TcxGridDBTableView;
class TButton;

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Item_Processos, TF_Single_Form5)
public:
    TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* owner, double pSequencialItemEntrada, const QString& pTipo, double pCodigoEmpresa);
    ~TF_Nota_Entrada_Detalhe_Item_Processos() override;

    double FSequencialItemEntrada = 0;
    QString FTipo;
    double FCodigoEmpresa = 0;

    TQuery qryItemProcesso{kDataBase};
    TUpdateSQL updItemProcesso;
    TDataSource dsItemProcesso;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    TButton* b_add_obj_custo_empenho = nullptr;  // "Adiciona"
    TButton* b_exc_obj_custo_empenho = nullptr;  // "Exclui"

    // The sum of "Valor Retido" over every listed row.
    double valorTotalDosProcessos();

    void FormShow(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void b_add_obj_custo_empenhoClick(TObject* Sender);
    void b_exc_obj_custo_empenhoClick(TObject* Sender);
    // The suspension decisions; the chosen one fills the row, none drops the row's change.
    void PesquisaProcesso();
    void qryItemProcessoBeforePost(TDataSet* DataSet);

    static QString SqlItemProcesso();
    static QString SqlPesquisaProcesso();
    static QString SqlDecisao();
};
