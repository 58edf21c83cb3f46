#pragma once
// TF_Nota_Entrada_Detalhe_Item_Despesa_Novo: "Distribuição Financiera de Despesa", the list of
// the supplier's trip expenses not yet charged to an item; the user marks some and "&Grava"
// turns each into a cost-distribution row of the item window's current item, linking the
// expense to it. The item window's "Despesa" creates it, opens its list and releases it.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TcxGrid;
class TcxGridDBBandedTableView;
class TComboBox;
class TEdit;
class TLabel;
class TButton;

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Item_Despesa_Novo, TF_EntryGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() override;

    TQuery Q_ViagemDespesa{kDataBase}; // :codigo_fornecedor, :codigo_empresa
    TUpdateSQL Upd_ViagemDespesa;
    TDataSource ds_ViagemDespesa;
    TSpeedButton* btnGravar = nullptr;    // "&Grava"
    TSpeedButton* btnLocalizar = nullptr; // "&Localizar"
    TComboBox* ComboCampo = nullptr;      // the grid's column captions
    TComboBox* ComboBox2 = nullptr;       // the operators
    TEdit* edPesquisa = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBBandedTableView* grdClientes = nullptr;
    TLabel* lblTotal = nullptr;
    TButton* btnMarcarTodosImportar = nullptr;    // "Selecionar Todos"
    TButton* btnDesmarcarTodosImportar = nullptr; // "Desmarcar Todos"
    TButton* btnInverterTodosImportar = nullptr;  // "Inverter Seleção"

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void btnLocalizarClick(TObject* Sender);
    void edPesquisaExit(TObject* Sender);
    // The search condition (a bound value named :VALOR_PESQUISA) applied through the filter builder.
    void AplicaFiltro(const QString& Condicao);
    QString Predicado(const QString& operador, const QString& valor);
    // The typed text as the field compares it: upper case for a text, the number written back
    // for a number; "Valor Inválido!" for a text that is not one.
    QString ConverteValorPesquisa(const QString& campo, const QString& texto);
    void btnMarcarTodosImportarClick(TObject* Sender);
    void btnDesmarcarTodosImportarClick(TObject* Sender);
    void btnInverterTodosImportarClick(TObject* Sender);
    void btnGravarClick(TObject* Sender);
    void Q_ViagemDespesaAfterOpen(TDataSet* DataSet);
    void ds_ViagemDespesaUpdateData(TObject* Sender);

private:
    QString valorPesquisa_;
    QString valorAplicado_;
    void Marca(int modo); // 1 every row, 0 none, -1 flips
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
