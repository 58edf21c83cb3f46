#pragma once
// TF_LiberacaoPrecoProduto ("Planilha de Liberação"): prices of many products released at
// once for one client, agent, table, condition and date range of a company. The company's
// default products are listed with their table price and any release that covers the
// range, beside the other products already released for that choice; each line is checked
// against the user's bands and written the moment it is posted.
#include "framework/bases/C_Form5.h"
#include <memory>

class TCheckBox;
class TDataSource;
class TDateEdit;
class TDBLookupComboBox;
class TEdit;
class TNumEdit;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridColumn;

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
    NF_CLASS(TF_LiberacaoPrecoProduto, TF_Single_Form5)
public:
    explicit TF_LiberacaoPrecoProduto(TComponent* owner = nullptr);
    ~TF_LiberacaoPrecoProduto() override;

    // The chosen keys (0: none) and the chosen table's quantity variation.
    double v_codigo_representante = 0, v_codigo_cliente = 0, v_sequencial_tabela_preco = 0, v_sequencial_condicao_pagamento = 0,
           v_codigo_empresa = 0, v_variacao_unidade_vendida = 0;

    TDBLookupComboBox* dblEmpresa = nullptr;
    TNumEdit* NumEdit2 = nullptr;   // client entity
    TNumEdit* NumEdit1 = nullptr;   // agent entity
    TEdit* NumEdit3 = nullptr;      // table number
    TEdit* NumEdit4 = nullptr;      // condition code
    TSpeedButton *B_Cliente = nullptr, *B_Representante = nullptr, *B_Tabela = nullptr, *B_Condicao = nullptr;
    TLabel *lblCliente = nullptr, *lblRepresentante = nullptr, *lblTabela = nullptr, *lblCondicao = nullptr;
    TCheckBox* CheckBox1 = nullptr;   // "Rede"
    TDateEdit *edtDataInicial = nullptr, *edtDataFinal = nullptr;
    TSpeedButton* b_execute = nullptr;
    TSpeedButton *B_Adiciona = nullptr, *B_Exclui = nullptr, *b_produtos = nullptr;
    TPanel* pnlDica = nullptr;
    TcxGrid* cxGridProduto = nullptr;
    TcxGridDBTableView* DTVProduto = nullptr;
    TcxGridColumn *DTVProdutoCODIGO_PRODUTO = nullptr, *DTVProdutoPESO_MINIMO = nullptr, *DTVProdutoVENDA_LIBERADA = nullptr,
                  *DTVProdutoCOMISSAO = nullptr;

    std::unique_ptr<TQuery> QEmpresa, Q_Produtos, Q_Parametros, Q_Atualiza, Q_Entidade, Q_PermissaoUsuario;
    std::unique_ptr<TDataSource> DS_Empresa, DS_Produtos;

    void FormShow(TObject* Sender) override;
    void B_SairClick(TObject* Sender) override;
    void NumEdit1Exit(TObject* Sender);
    void NumEdit2Exit(TObject* Sender);
    void NumEdit3Exit(TObject* Sender);
    void NumEdit4Exit(TObject* Sender);
    void B_RepresentanteClick(TObject* Sender);
    void B_ClienteClick(TObject* Sender);
    void B_TabelaClick(TObject* Sender);
    void B_CondicaoClick(TObject* Sender);
    void b_executeClick(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void b_produtosClick(TObject* Sender);
    void B_AdicionaClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    void Q_ProdutosBeforeOpen(TDataSet* DataSet);
    void Q_ProdutosAfterOpen(TDataSet* DataSet);
    void Q_ProdutosAfterScroll(TDataSet* DataSet);
    void Q_ProdutosAfterInsert(TDataSet* DataSet);
    void Q_ProdutosBeforePost(TDataSet* DataSet);
    // The product of a line by its code: description, key and table price.
    void CarregaProduto(const QString& codigoProduto);
    // The quantity of a line of a table that varies with the quantity sold gives its table price.
    void DTVProdutoPESO_MINIMOPropertiesValidate(const QString& quantidade);
    void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
    void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The company chosen in "Empresa" (0 for "<Todas>").
    double EmpresaEscolhida() const;

private:
    bool LinhaEmEdicao() const;
    void PostaLinhaPendente();
    void AtualizaBotoes();
    void AplicaColunaQuantidade();
    bool QuantidadeSomenteLeitura() const;
    double LiberaQuantidadeNegociada() const;
    QString CondicaoDaLiberacao() const;
};
