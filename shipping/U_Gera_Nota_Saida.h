#pragma once
// TF_Gera_Nota_Saida: "Gera Nota Fiscal", the invoices of a manual butcher distribution
// of the billing screen's current load list (its ContextoRomaneio's Q_Romaneio). One invoice per
// client at a time: "&Gerar Nota" creates its header, "&Adiciona" keys an item in
// TF_Gera_Nota_Saida_Produto (taken from what the list shipped and no invoice holds yet,
// its weight from the free batches of the order items), "&Nova Nota" computes its taxes
// and prepares the next one. Leaving removes the invoices left empty and undoes the
// list's billing when none is left. In distribution mode (the list's DISTRIBUIR 'C') the
// products are pooled over all orders of the list.
#include "framework/bases/C_Form.h"
#include "platform/db/Db.h"
#include "shell/routines/U_NORVA_BD.h"
#include <vector>

class TDBGrid;
class TButton;
class TEdit;
class TLabel;
class TDBText;
class TCheckBox;
class TDateEdit;
class TMenuItem;

class TF_Gera_Nota_Saida : public TF_Single_Form {
    NF_CLASS(TF_Gera_Nota_Saida, TF_Single_Form)
public:
    explicit TF_Gera_Nota_Saida(TComponent* owner);
    ~TF_Gera_Nota_Saida() override;

    double nota_saida = 0;          // the invoice being filled (0 before the first one)
    double item_saida = 0;          // the item chosen for removal
    double item_saida_produto = 0;  // the item being posted
    double peso_bruto = 0, peso_liquido = 0; // weights of the current invoice's items
    int utiliza_nfe = 0, tipo_ambiente = 0;  // the company's NF-e use and environment

    TQuery Q_Pedido{kDataBase};           // the orders of the load list
    TQuery Q_Produto{kDataBase};          // what is still to invoice
    TQuery Q_Item_Saida{kDataBase};       // items of the current invoice (cached)
    TUpdateSQL Upd_Item_Saida;
    TQuery Q_Peso_Distribuido{kDataBase}; // weight on the list's invoices
    TQuery Q_Total{kDataBase};            // totals of the current invoice
    TQuery Q_Lote{kDataBase};             // the last batch selection
    TDataSource DS_Pedido, DS_Produto, DS_Item_Saida, DS_Peso_Distribuido;

    TEdit* Edit2 = nullptr; // client (its entity's code)
    TButton* b_cliente = nullptr;
    TLabel* lblCliente = nullptr;
    TEdit* Edit3 = nullptr; // order category
    TButton* b_categoria = nullptr;
    TLabel* lblCategoria = nullptr;
    TDateEdit* DataEmissao = nullptr;
    TDateEdit* DataSaida = nullptr;
    TCheckBox* cbPauta = nullptr; // "Utiliza Pauta"
    TLabel* lblNumero = nullptr;  // the invoice number
    TDBGrid* DBGridProduto = nullptr;
    TButton* b_adiciona = nullptr;
    TButton* b_remove = nullptr;
    TDBGrid* DBGridItem = nullptr;
    TDBText* txtTotalPecas = nullptr;
    TDBText* txtTotalQuilos = nullptr;
    TDBText* txtPesoDistribuido = nullptr;
    TSpeedButton* b_nova_nota = nullptr;
    TSpeedButton* b_detalhes = nullptr;
    TButton* b_gerar = nullptr;
    TMenuItem* GerarNota1 = nullptr; // hidden, F9

    // The load list and whether it is in distribution mode.
    double Romaneio() const;
    bool ModoDistribuicao() const;
    // The client keyed (an entity's code) as its own CODIGO_CLIENTE; 0 when none.
    double Cliente() const;
    double Categoria() const;

    void FormShow(TObject* Sender) override;
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void Edit2Exit(TObject* Sender);
    void b_clienteClick(TObject* Sender);
    void Edit3Exit(TObject* Sender);
    void b_categoriaClick(TObject* Sender);
    void b_gerarClick(TObject* Sender);
    void b_adicionaClick(TObject* Sender);
    void b_removeClick(TObject* Sender);
    void b_nova_notaClick(TObject* Sender);
    void b_detalhesClick(TObject* Sender);

    // Reopens what is still to invoice (back on the same product) and the current items.
    void AtivaQuery();
    // The invoice's totals and weights written to its header.
    void Atualiza_Totais();
    void Atualiza_Pesos();
    // The running weights read again from the invoice's items and their batches.
    void RecalculaPesos();
    // Commit steps of the product dialog: the chosen batches marked with the new item
    // (save) or freed from the removed one (deletion).
    void Marca_Lotes(uint8_t operacao);
    void LiberaLotes(uint8_t operacao);
    // Picks the free batches of the item being posted: up to `quantidade` of the order
    // item (all orders of the list in distribution mode), by component for a composition,
    // else by substitute when no weight was found. Returns the gross and packaging weight.
    void SelecionaLotes(double sequencialProduto, double itemPedido, double quantidade, double& bruto, double& embalagem);

    // The invoice number the numbering gives and its species and series.
    struct Numeracao {
        double numero = 0;
        QString especie, serie;
    };
    Numeracao NumeraNota();

private:
    void Monta();
    bool ClienteBloqueado(double cliente) const;
    bool ConsultaSintegraExigida() const;
    bool ClienteComConsultaSintegra(double cliente) const;
    void InsereNota(const Numeracao& n);
    void Tributacao();
    void ApagaNotasVazias();
    void MostraCliente();
    void MostraCategoria();
    void SomaSelecao(const QString& sql, std::initializer_list<std::pair<const char*, Variant>> valores, double& bruto, double& embalagem);
    std::vector<Variant> lotes_; // every batch of the item being posted
};

// Set while the screen lives.
extern TFormSlot<TF_Gera_Nota_Saida> F_Gera_Nota_Saida;
