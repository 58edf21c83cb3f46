#pragma once
// TF_Faturamento_Nota_Saida: "Detalhes Nota Fiscal", the record editor of one outgoing
// invoice of the load list current on the billing screen. The billed-invoice screen owns
// the one instance and opens it on its Q_Nota_Fiscal: "&Adiciona" on a new row,
// "&Modifica" on the current one, "&Exclui" to delete. Every data control is bound to
// that query, so the row's defaults, its checks before a post and its update statements
// are the billed-invoice screen's; saving is the record editor's one transaction.
//
// Beside the invoice row the window keeps, for the same invoice, its items (edited one
// at a time in TF_Faturamento_Nota_Saida_Item), its discounts, its tax lines, its totals
// and its receivable titles. Items, weighings, discounts and titles are written by
// their own actions while the window is open, apart from the invoice row's save.
#include "billing/common/ContextoNotaFaturada.h"
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/DataSet.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

class TControl;
class TDataSource;
class TDBEdit;
class TDBText;
class TDBMemo;
class TDBGrid;
class TF_Faturamento_Nota_Saida_Item;
class TDBRadioGroup;
class TDBDateEdit;
class TEdit;
class TLabel;
class TPanel;
class TPageControl;
class TMenuItem;
class TTabSheet;
class TSpeedButton;

// The lookup of the entry windows over `sql` (its :WordSearch parameter takes the typed
// words; `valores` binds the others), returning the 1-based column `resultado`; Null
// when nothing was chosen.
Variant PesquisaEntradaNota(const QString& sql, int resultado, const std::vector<std::pair<QString, Variant>>& valores = {});

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Nota_Saida, TF_DetailGrid2)
public:
    // `tela` is what this window reads of the billed-invoice screen whose rows it edits
    // (its owner).
    explicit TF_Faturamento_Nota_Saida(ContextoNotaFaturada& tela);
    ~TF_Faturamento_Nota_Saida() override;
    ContextoNotaFaturada& tela() const { return tela_; }

    // ---- state ------------------------------------------------------------------
    QString numero_pedido;          // the order number the invoice had at show
    double item_saida = 0;          // the item being deleted (invoice items)
    int plano_contas_unificado = 0; // configuration value of the same name
    QString Log_Norva;              // the last audit text

    // Bound to the billed-invoice screen's Q_Nota_Fiscal.
    TDataSource* DS_Nota_Fiscal = nullptr;

    // ---- controls (from the description) ------------------------------------------
    TPanel* Panel1 = nullptr;
    TDBEdit* DBEdit1 = nullptr;     // NOTA_SAIDA
    TDBEdit* DBEdit2 = nullptr;     // ESPECIE
    TDBEdit* DBEdit3 = nullptr;     // SERIE
    TDBEdit* DBEdit4 = nullptr;     // NUMERO_PEDIDO
    TSpeedButton* b_pedido = nullptr;
    TDBEdit* DBEdit5 = nullptr;     // CODIGO_CLIENTE
    TSpeedButton* b_cliente = nullptr;
    TDBEdit* DBEdit11 = nullptr;    // SEQUENCIAL_CATEGORIA_PEDIDO
    TSpeedButton* b_categoria = nullptr;
    TDBDateEdit* AdrockDBDateTimeEdit1 = nullptr; // DATA_EMISSAO
    TDBDateEdit* AdrockDBDateTimeEdit2 = nullptr; // DATA_SAIDA
    TLabel* Label9 = nullptr;       // "Selo Fiscal"
    TLabel* Label10 = nullptr;      // "Série" of the seal
    TDBEdit* DBEdit15 = nullptr;    // SELO_FISCAL_NUMERO
    TDBEdit* DBEdit16 = nullptr;    // SELO_FISCAL_DIGITO
    TDBEdit* DBEdit17 = nullptr;    // SELO_FISCAL_SERIE
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr; // "&Itens"
    TTabSheet* TabSheet2 = nullptr; // "Trans&porte"
    TTabSheet* TabSheet3 = nullptr; // "&Valores"
    TTabSheet* TabSheet4 = nullptr; // "Tít&ulos"
    // The form's menu turns the pages with Alt and the tab's letter.
    TMenuItem* Itens1 = nullptr;
    TMenuItem* Transporte1 = nullptr;
    TMenuItem* Valores1 = nullptr;
    TMenuItem* Titulos1 = nullptr;
    TPanel* Panel4 = nullptr;       // item buttons
    TSpeedButton* b_adiciona_item = nullptr;
    TSpeedButton* b_modifica_item = nullptr;
    TSpeedButton* b_exclui_item = nullptr;
    TDBEdit* DBEdit12 = nullptr;    // SEQUENCIAL_TRANSPORTADORA
    TSpeedButton* b_transportadora = nullptr;
    TDBEdit* DBEdit13 = nullptr;    // FRETE
    TDBEdit* DBEdit14 = nullptr;    // ALIQUOTA_FRETE
    TDBRadioGroup* DBRadioGroup1 = nullptr; // TIPO_FRETE: CIF 'C', FOB 'F'
    TPanel* Panel5 = nullptr;       // discount buttons
    TSpeedButton* b_adiciona_desconto = nullptr;
    TSpeedButton* b_modifica_desconto = nullptr;
    TSpeedButton* b_exclui_desconto = nullptr;
    TDBGrid* DBGrid1 = nullptr;     // items
    TDBGrid* DBGrid2 = nullptr;     // tax lines
    TDBGrid* DBGrid3 = nullptr;     // discounts
    TDBGrid* DBGrid4 = nullptr;     // titles
    TSpeedButton* b_gerar = nullptr; // "Gerar" the tax lines
    TEdit* Edit4 = nullptr;         // the discount total of "Totais Nota"
    TEdit* Edit1 = nullptr;         // collection species (0 = none)
    TSpeedButton* b_especie_cobranca = nullptr;
    TLabel* Label24 = nullptr;      // the species' description
    TEdit* Edit2 = nullptr;         // sales agent (0 = none)
    TSpeedButton* b_agente = nullptr;
    TLabel* Label25 = nullptr;      // the agent's name
    TEdit* Edit3 = nullptr;         // payment condition code ("0" = none)
    TSpeedButton* b_condicao = nullptr;
    TLabel* Label27 = nullptr;      // the condition's description
    TSpeedButton* b_GerarTitulo = nullptr;
    TSpeedButton* b_adicionartitulo = nullptr;
    TSpeedButton* b_modificartitulo = nullptr;

    // ---- queries (parameter sequencial_nota_saida unless said otherwise) ------------
    TQuery Q_Item_Saida{kDataBase};
    TQuery Q_Item_Saida_MetodoC{kDataBase}; // its text replaces the items' for packers
    TUpdateSQL Upd_Item_Saida;
    TQuery Q_Tributacao_Saida{kDataBase};
    TQuery Q_Desconto_Nota{kDataBase};
    TUpdateSQL Upd_Desconto_Nota;
    TQuery Q_Total_Desconto{kDataBase};
    TQuery Q_Totais{kDataBase};
    TQuery Q_Totais_MetodoC{kDataBase};
    TQuery Q_Titulos{kDataBase};
    TQuery Q_Titulos_MetodoC{kDataBase};
    TQuery Q_ValidaPedido{kDataBase};
    TDataSource DS_Item_Saida;
    TDataSource DS_Tributacao_Saida;
    TDataSource DS_Desconto_Nota;
    TDataSource DS_Titulos;

    // The item window, made with this window and freed with it.
    TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

    // ---- interfaces -------------------------------------------------------------
    // The read-only layout applied at every show.
    void DesabilitaAlteracoes();
    // True when the invoice's customer is blocked (its latest block history says "B").
    bool ClienteBloqueado();
    // Recomputes the totals and writes them into the invoice row (left in edit).
    void Atualiza_Totais();

    // ---- items --------------------------------------------------------------------
    void B_AdicionaClick(TObject* Sender);
    void B_ModificaClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    void Q_Item_SaidaAfterInsert(TDataSet* DataSet);
    void Q_Item_SaidaBeforePost(TDataSet* DataSet);
    void Q_Item_SaidaAfterPost(TDataSet* DataSet);
    void Q_Item_SaidaAfterDelete(TDataSet* DataSet);
    // Recomputes the invoice's weights (billing method B) and takes them into the row.
    void CalculaPesoB();
    // The billing method of the configuration ("METODO_B"...).
    QString CalculoFaturamento() const;
    bool EmpresaFrigorifico() const;

    // ---- taxes and discounts --------------------------------------------------------
    void b_gerarClick(TObject* Sender);
    void b_adiciona_descontoClick(TObject* Sender);
    void b_modifica_descontoClick(TObject* Sender);
    void b_exclui_descontoClick(TObject* Sender);
    void Q_Desconto_NotaBeforePost(TDataSet* DataSet);

    // ---- titles -------------------------------------------------------------------
    void ValorTituloGetText(TField* Sender, QString& Text, bool DisplayText);
    void b_GerarTituloClick(TObject* Sender);
    void b_adicionartituloClick(TObject* Sender);
    void b_modificartituloClick(TObject* Sender);
    // ---- lookups ------------------------------------------------------------------
    void b_pedidoClick(TObject* Sender);
    void b_clienteClick(TObject* Sender);
    void b_categoriaClick(TObject* Sender);
    void b_transportadoraClick(TObject* Sender);
    void b_especie_cobrancaClick(TObject* Sender);
    void b_agenteClick(TObject* Sender);
    void b_condicaoClick(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit3Exit(TObject* Sender);
    // Opens the titles and enables their generation only while the invoice has none.
    void AbreTitulos();

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void DBEdit4Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void DBEdit11Exit(TObject* Sender);
    void DBEdit12Exit(TObject* Sender);

private:
    ContextoNotaFaturada& tela_;
    // What the read-only layout disables at every show.
    std::vector<TControl*> ControlesBloqueados() const;
    void MostraCondicaoPagamento();
    void LiberaEdicaoMarchant();
    void MostraSeloFiscal();
    void AbreListas();
    void MontaListas();
    void LigaListas();
    TSQLStrings sqlItemSaida_, sqlTitulos_; // the statements as designed
    // Saves an invoice row being inserted or edited and puts it back in edit.
    void GravaNotaEmEdicao();
    void AuditaItem(const QString& inicio, const QString& acao);
    void LiberaLotesDoItem();
    void PosicionaNoCampo(TWinControl* campo);
    bool ChecaAgenteEspecie();
};
