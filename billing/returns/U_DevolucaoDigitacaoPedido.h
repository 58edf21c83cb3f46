#pragma once
// TF_DevolucaoDigitacaoPedido: "Digitação Pedido", the record editor of the order on
// which a re-billing return sells the returned goods again. It edits the goods-return
// wizard's Q_Pedido (header and its storing rules on the wizard): the wizard opens it
// with NovoRegistro for a new order; the return detail opens a stored one read-only.
// "&Adiciona Itens" stores the header, links it to the return and copies in the returned
// products the order lacks; the items are priced by the order's price table. Closing
// drops an order left without items or with unpriced ones, and puts a saved order on a
// new load list with the return's vehicle, seal and carrier.
//
// Units: U_DevolucaoDigitacaoPedido.cpp (form, show, toolbar, closing),
// _Cabecalho.cpp (header look-ups and exits, discounts), _Itens.cpp (adding, items,
// their storing rules, composition).
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>
#include <utility>
#include <vector>

class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBDateEdit;
class TDBText;
class TMemo;
class TCheckBox;
class TGroupBox;
class TPageControl;
class TTabSheet;
class TColumn;
class TF_DevolucaoMercadoriaAssistente;

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    NF_CLASS(TF_DevolucaoDigitacaoPedido, TF_DetailGrid2)
public:
    explicit TF_DevolucaoDigitacaoPedido(TComponent* owner);
    ~TF_DevolucaoDigitacaoPedido() override;

    // ---- public fields
    bool vRepresentanteDigitando = false;   // the user is an agent
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    bool sair = false;                      // the screen is being left: the exits skip their checks
    int vFiltroCategoriaVenda = 0;          // 0 agent, 1 customer, 2 and 3 both
    QString vFiltro_digitacao_pedido;       // "E" keying by sales team, "R" by sales region
    int especie_pagamento_cliente = 0;      // 1: the customer has its own charging species
    int tabela_preco_descentralizada = 0;   // 1: price tables belong to companies
    int LimiteItensPedido = 0;
    int sequencial_linha = 0;               // never set: the items' own line goes to the price calls
    bool efetivado = false;                 // saved with B_Grava
    bool Historico_Pedido = false;          // a stored order shown from the return detail
    // Opened read-only on a stored order by the return detail: closing neither drops the
    // order nor puts it on a load list, and asks nothing.
    bool Consulta = false;

    // ---- data
    TQuery Q_Item_Pedido{kDataBase};
    TUpdateSQL UpdQ_Item_Pedido;
    TDataSource DS_Item_Pedido;
    TQuery Q_Credito_Cliente{kDataBase};
    TDataSource DS_Credito_Cliente;
    TQuery Q_Peso{kDataBase};
    TDataSource DS_Peso;
    TQuery Q_Cliente{kDataBase};
    TQuery Q_Entidade{kDataBase};
    // The user's order rights (:USUARIO): VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS.
    TQuery Q_VerificaPermissao{kDataBase};
    TQuery Q_TipoComissao{kDataBase};
    TQuery Q_Composicao{kDataBase};
    TQuery Q_PPL_TABELA_PRECO{kDataBase};

    // ---- header
    TPanel* Panel_Cabecalho = nullptr;
    TPanel* Panel_Empresa = nullptr;
    TDBEdit* DBEdit2 = nullptr;            // CODIGO_EMPRESA
    TSpeedButton* SpeedButton1 = nullptr;
    TPanel* Panel_Secao = nullptr;
    TDBEdit* DBEdit9 = nullptr;            // ID_SECAO_COMERCIAL
    TSpeedButton* b_secao = nullptr;
    TPanel* Panel_Categoria_Tabela_Condi_Esp = nullptr;
    TDBEdit* DBEdit3 = nullptr;            // SEQUENCIAL_CATEGORIA_PEDIDO
    TSpeedButton* B_Categoria = nullptr;
    TDBEdit* DBEdit5 = nullptr;            // NUMERO_TABELA
    TSpeedButton* B_TabelaPreco = nullptr;
    TDBEdit* DBEdit6 = nullptr;            // CODIGO_CONDICAO_PAGAMENTO
    TSpeedButton* B_CondicaoPagamento = nullptr;
    TDBEdit* DBEdit11 = nullptr;           // ID_ESPECIE_COBRANCA
    TSpeedButton* B_EspeciePagamento = nullptr;
    TButton* b_adiciona = nullptr;         // "&Adiciona Itens"
    TButton* b_Composicao = nullptr;       // "&Composição"
    TPanel* Panel_AgenteCliente = nullptr;
    TDBEdit* DBEdit1 = nullptr;            // CODIGO_ENTIDADE_REPRESENTANTE
    TSpeedButton* b_representante = nullptr;
    TDBEdit* DBEdit4 = nullptr;            // CODIGO_ENTIDADE_CLIENTE
    TSpeedButton* b_Cliente = nullptr;
    TPanel* Panel_EquipeVenda = nullptr;
    TDBEdit* dbEquipeVenda = nullptr;      // CODIGO_EQUIPE_VENDA
    TSpeedButton* b_EquipeVenda = nullptr;
    TPanel* Panel_RegiaoVenda = nullptr;
    TDBEdit* DBEdit7 = nullptr;            // SEQUENCIAL_REGIAO_VENDA
    TSpeedButton* SpeedButton2 = nullptr;
    TPanel* Panel_Data = nullptr;
    TCheckBox* CheckBox1 = nullptr;        // "Data Entrega"
    TDBDateEdit* DBDateEdit1 = nullptr;    // DATA_ENTREGA
    TGroupBox* GroupBox_Situacao = nullptr; // "Situação do Cliente "
    TSpeedButton* b_devolucao = nullptr;   // "&Devolução"
    // ---- pages
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet_Produtos = nullptr;    // "&Produtos"
    TTabSheet* TabSheet_Observacoes = nullptr; // "&Observações"
    TTabSheet* TabSheet_Descontos = nullptr;   // "Descontos"
    TDBGrid* DBGrid1 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;  // deletes the current item
    TMemo* Memo1 = nullptr;                // " Obs. Romaneio "
    TDBEdit* DBEdit_DescontoPromocional = nullptr;
    TDBEdit* DBEdit_DescontoEspecial = nullptr;
    TDBEdit* DBEdit_DescontoFinanceiro = nullptr;
    TDBMemo* DBMemo_Observacao = nullptr;      // " Obs. Expedição "
    TDBMemo* DBMemo_ObservacaoNota = nullptr;  // " Obs. Faturamento "

    // ---- show and toolbar
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void B_NovoClick(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;
    void b_devolucaoClick(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    // Price tables are in use: the configuration's UTILIZA_TABELA_PRECO is 1.
    static bool ValidaTabelaPreco();
    // The discounts tab and fields the agent and the customer allow.
    void Visualiza_Descontos();

    // ---- header look-ups and exits
    void SpeedButton1Click(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void b_secaoClick(TObject* Sender);
    void DBEdit9Exit(TObject* Sender);
    void B_CategoriaClick(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void B_TabelaPrecoClick(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void B_CondicaoPagamentoClick(TObject* Sender);
    void DBEdit6Exit(TObject* Sender);
    void B_EspeciePagamentoClick(TObject* Sender);
    void DBEdit11Exit(TObject* Sender);
    void b_representanteClick(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void b_ClienteClick(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void b_EquipeVendaClick(TObject* Sender);
    void dbEquipeVendaExit(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void DBEdit7Exit(TObject* Sender);
    void Q_ClienteAfterOpen(TDataSet* DataSet);

    // ---- items
    void b_adicionaClick(TObject* Sender);
    void b_ComposicaoClick(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void Q_Item_PedidoAfterOpen(TDataSet* DataSet);
    void Q_Item_PedidoAfterInsert(TDataSet* DataSet);
    void Q_Item_PedidoBeforePost(TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(TDataSet* DataSet);
    void DBGrid1KeyPress(TObject* Sender, QChar& Key);
    void DBGrid1ColExit(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);
    // Every statement of the units by a short name (for the stand-in's check).
    static std::vector<std::pair<QString, QString>> Comandos();

private:
    static std::vector<std::pair<QString, QString>> ComandosCabecalho();
    static std::vector<std::pair<QString, QString>> ComandosItens();
    TF_DevolucaoMercadoriaAssistente& Assistente() const;
    TDataSource& DS_Pedido() const;
    void LigaFonte();
    void LigaCabecalho();
    TQuery& Pedido() const;
    double Empresa() const;
    void CriaControles();
    void CriaConsultas();
    void LigaEventos();
    // Show steps.
    void LeParametros();
    void AjustaDataEntrega();
    void AbreConsultasCliente();
    void AjustaTabelaPreco();
    void AjustaCondicaoPagamento();
    void AjustaColunasFaturamento();
    void IdentificaAgente();
    void Trava(TWinControl* campo, TSpeedButton* botao, bool liberado);
    // Header helpers.
    bool ChecaExit(const char* campo) const;
    Variant Pesquisa(TWinControl* campo, const QString& sql, int resultado = 1, int coluna = 2, int operador = 1,
                     std::initializer_list<std::pair<const char*, Variant>> valores = {});
    // Item helpers.
    void PostaCabecalho();
    void IncluiItemDevolvido(TDataSet& devolvido);
    void ReabreItens(double item);
    void PoeEmRomaneio();
};

extern TFormSlot<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;
