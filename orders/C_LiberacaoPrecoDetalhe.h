#pragma once
// TCF_LiberacaoPrecoDetalhe ("Detalhes da Liberação de Preço"): the record editor's form
// over the release list's current row: the keys of the release with their look-up buttons,
// the commercial agreement, the expected quantity and the prices, commission and cost.
#include "framework/bases/C_DetailGrid5.h"
#include <memory>

class TDBEdit;
class TDBText;
class TDBCheckBox;
class TDBDateEdit;
class TDataSource;
class TGroupBox;
class TCheckBox;
class TQuery;

class TCF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
    NF_CLASS(TCF_LiberacaoPrecoDetalhe, TF_DetailGrid5)
public:
    // The edits are bound to the list's data source.
    TCF_LiberacaoPrecoDetalhe(TComponent* owner, TDataSource* lista);
    ~TCF_LiberacaoPrecoDetalhe() override;

    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr;
    TDBEdit* DBEdit3 = nullptr;    // representative entity
    TDBEdit* DBEdit1 = nullptr;    // client entity
    TDBEdit* DBEdit5 = nullptr;    // table number
    TDBEdit* DBEdit6 = nullptr;    // condition code
    TDBEdit* DBEdit2 = nullptr;    // product code
    TDBDateEdit* DBDateEdit1 = nullptr;
    TDBEdit* DBEdit9 = nullptr;    // "Quantidade Prevista"
    TDBEdit* DBEdit4 = nullptr;    // "Preço Liberado"
    TDBEdit* DBEdit8 = nullptr;    // "Preço Custo Liberado"
    TDBEdit* DBEdit7 = nullptr;    // "Comissão"
    TLabel* lblPrecoLiberado = nullptr;
    TSpeedButton *B_Representante = nullptr, *B_Cliente = nullptr, *B_Tabela = nullptr, *B_Condicao = nullptr, *B_Produto = nullptr;
    TDBCheckBox* DBCheckBox1 = nullptr;   // "Forçar Venda Liberada"
    TDBCheckBox* DBCheckBox2 = nullptr;   // "Altera Comissão"
    TDBCheckBox* DBCheckBox3 = nullptr;   // "Altera Preço Custo"
    TDBCheckBox* DBCheckBox4 = nullptr;   // "Liberar Rede"
    TGroupBox* gbAcordoComercial = nullptr;
    TLabel* lblDescontoFixo = nullptr;
    TLabel* lblVlrValorTabela = nullptr;
    TCheckBox* chkDescontoAcrescido = nullptr;

    std::unique_ptr<TQuery> Q_Entidade;
    std::unique_ptr<TQuery> qryAcordoComercial;
};
