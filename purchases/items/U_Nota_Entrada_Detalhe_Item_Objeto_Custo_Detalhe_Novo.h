#pragma once
// TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo: "Detalhes da Distribuição Financeira",
// the dialog of one row of a purchase item's cost distribution, a record editor over the item
// window's Q_Objeto_Custo_Empenho: the commitment (under the unified chart of accounts the
// account), the cost object, the asset, the value and, by category and material, the fuel,
// maintenance-order or fleet-order data. The item window creates it with itself, without owner,
// into F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo and releases it when it goes; the
// window's row check asks verifica_conta_contabil again before a row is posted.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Types.h"
#include "shell/routines/U_NORVA_BD.h"

class TPanel;
class TGroupBox;
class TLabel;
class TDBEdit;
class TDBText;
class TSpeedButton;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
    NF_CLASS(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo, TF_DetailGrid2)
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner);
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

    // 1 under the unified chart of accounts (the configuration's PLANO_CONTAS_UNIFICADO).
    int plano_contas_unificado = 0;

    TQuery Q_INFORMAR_EQUIPAMENTO{kDataBase};
    TQuery Q_ObjCusto{kDataBase};
    TQuery Q_ContaContabil{kDataBase};
    TDataSource DS_Objeto_Custo_Empenho;
    TDataSource DS_Total_Custo;

    TPanel* Panel1 = nullptr;          // the balance and the value
    TDBText* DBText3 = nullptr;        // "Distribuído R$ ": VALOR_DISTRIBUIDO
    TDBText* DBText4 = nullptr;        // "A Distribuir R$ ": A_DISTRIBUIR
    TDBEdit* DBEdit3 = nullptr;        // "Valor": VALOR
    TGroupBox* GroupBox1 = nullptr;    // "Destino"
    TLabel* Label1 = nullptr;          // "Conta Contábil" or "Empenho"
    TDBEdit* DBEdit2 = nullptr;        // CODIGO_EMPENHO
    TSpeedButton* b_empenho = nullptr;
    TDBText* DBText2 = nullptr;        // DESCRICAO_EMPENHO
    TLabel* Label2 = nullptr;          // "Objeto Custo"
    TDBEdit* DBEdit1 = nullptr;        // CODIGO_OBJETO_CUSTO
    TSpeedButton* b_objeto_custo = nullptr;
    TDBText* DBText1 = nullptr;        // DESCRICAO_OBJETO_CUSTO
    TLabel* Label5 = nullptr;          // "Bem"
    TDBEdit* DBEdit4 = nullptr;        // CODIGO_BEM
    TSpeedButton* b_equipamento = nullptr;
    TDBText* DBText5 = nullptr;        // DESCRICAO_BEM
    TGroupBox* gpbFrotas = nullptr;    // "Frotas"
    TDBEdit* edtQuantidadeComb = nullptr; // QUANTIDADE_COMBUSTIVEL
    TDBEdit* edtKMAtual = nullptr;        // KM_ATUAL
    TGroupBox* grpManutencaoIndustrial = nullptr; // "Manutenção Industrial"
    TDBEdit* DBEditQTOS = nullptr;     // QUANTIDADE_OS_MANUTENCAO
    TDBEdit* DBEditNROS = nullptr;     // NUM_OS_MANUTENCAO_INDUSTRIAL
    TSpeedButton* b_pesquisaOrdemServicoFrotas = nullptr;
    TDBText* DBTextDescOS = nullptr;   // DESC_ORDEM_SERVICO
    TGroupBox* gpOrdemServicoFrotas = nullptr; // "Ordem de Serviço Frotas"
    TDBEdit* DBEdit5 = nullptr;        // QUANTIDADE_OS_MANUTENCAO
    TDBEdit* DBEdit6 = nullptr;        // NUM_OS_FROTAS
    TSpeedButton* b_OrdemServicoFrotas = nullptr;
    TDBText* DBText6 = nullptr;        // DESC_ORDEM_SERVICO

    // The account of a commitment under the unified chart: its only cost object filled in and
    // locked, the cost object left free, or cleared and locked when it takes no cost centre.
    void verifica_conta_contabil(double codigo_empenho);
    // Re-opens the item window's balance.
    void Atualiza_Valores();

    void FormShow(TObject* Sender) override;
    void B_NovoClick(TObject* Sender) override;
    void b_empenhoClick(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_objeto_custoClick(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_equipamentoClick(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBEdit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBEdit3Exit(TObject* Sender);
    void b_pesquisaOrdemServicoFrotasClick(TObject* Sender);
    void DBEditNROSExit(TObject* Sender);
    void DBEditNROSKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_OrdemServicoFrotasClick(TObject* Sender);
    void DBEdit6Exit(TObject* Sender);
    void DBEdit6KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    bool Unificado() const { return plano_contas_unificado == 1; }
    bool AplicacaoDireta() const;
    double Referenciada();
    TQuery& Linha() const { return *MainTable; }
};

extern TFormSlot<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
