#pragma once
// TF_Faturamento_Nota_Saida: "Detalhes Nota Fiscal", the record editor of one outgoing
// invoice of the load list current on the billing screen. The billed-invoice screen owns
// the one instance and opens it on its Q_Nota_Fiscal: "&Adiciona" on a new row,
// "&Modifica" on the current one, "&Exclui" to delete. Every data control is bound to
// that query, so the row's defaults, its checks before a post and its update statements
// are the billed-invoice screen's; saving is the record editor's one transaction.
//
// This is the part the billed-invoice screen needs: the header, the transport, volumes
// and remarks areas and the payment-condition box of the titles page. The item,
// discount, tax and title lists of the invoice belong to the invoice-entry screens and
// are not built here; their buttons stay disabled as the show leaves them.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include <vector>

class TControl;
class TDataSource;
class TDBEdit;
class TDBText;
class TDBMemo;
class TDBRadioGroup;
class TDBDateEdit;
class TEdit;
class TLabel;
class TPanel;
class TPageControl;
class TTabSheet;
class TSpeedButton;
class TF_Nota_Faturada;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    NF_CLASS(TF_Faturamento_Nota_Saida, TF_DetailGrid2)
public:
    // `tela` is the owner: the billed-invoice screen whose rows this window edits.
    explicit TF_Faturamento_Nota_Saida(TF_Nota_Faturada& tela);
    ~TF_Faturamento_Nota_Saida() override;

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
    TEdit* Edit3 = nullptr;         // payment condition code ("0" = none)
    TLabel* Label27 = nullptr;
    TLabel* Label28 = nullptr;      // the condition's description

    TQuery Q_ValidaPedido{QStringLiteral("Data_Base")};

    // ---- interfaces -------------------------------------------------------------
    // The read-only layout applied at every show.
    void DesabilitaAlteracoes();
    // True when the invoice's customer is blocked (its latest block history says "B").
    bool ClienteBloqueado();

    // Appends the new invoice (the screen's after-insert step fills it) and keeps its key.
    void Novo() override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void DBEdit4Exit(TObject* Sender);
    void DBEdit5Exit(TObject* Sender);
    void DBEdit11Exit(TObject* Sender);
    void DBEdit12Exit(TObject* Sender);

private:
    TF_Nota_Faturada& tela_;
    // What the read-only layout disables at every show.
    std::vector<TControl*> ControlesBloqueados() const;
    double sequencialNovo_ = 0; // the invoice appended by the last new record
    void MostraCondicaoPagamento();
    void LiberaEdicaoMarchant();
    void MostraSeloFiscal();
    // Inside the save transaction: a packer invoice number that another invoice of the
    // series took meanwhile is refused.
    void ConfereNumeroNota();
};
