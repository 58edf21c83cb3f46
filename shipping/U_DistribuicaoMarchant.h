#pragma once
// The butcher distributions of the billing screen's current load list
// (its ContextoRomaneio's Q_Romaneio), each created into its global and shown modally:
//   TF_DistribuicaoMarchant      "Distribuição": the order of a butcher's load list split
//                                among clients of the order's agent, each with its own
//                                payment condition and products (quantity and price);
//   TF_DistribuicaoMarchantPeso  "Distribuição" by weight: the same window, each item also
//                                carrying a weight worked out from an average the user
//                                chooses, each distribution a charging species.
// Every item operation saves the distribution's header first, so a distribution exists
// in the database from its first item on; distributions left without items are removed
// when the window is left.
#include "framework/bases/C_Form.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>
#include <memory>

class TLabel;
class TEdit;
class TButton;
class TSpeedButton;
class TDataSource;
class TcxGrid;
class TcxGridTableView;
class TcxGridDBTableView;
class TRadioGroup;
class TF_DistribuicaoMarchantDetalhe;

class TF_DistribuicaoMarchant : public TF_Single_Form {
    NF_CLASS(TF_DistribuicaoMarchant, TF_Single_Form)
public:
    explicit TF_DistribuicaoMarchant(TApplication* app);
    ~TF_DistribuicaoMarchant() override;

    // The load list it works on: the billing screen's current one (0 without it).
    double SequencialRomaneio() const;

    double quantidade = 0;             // quantity of the item being changed, 0 for a new one
    double sequencial_condicao = 0;    // key of the payment condition keyed
    double sequencial_distribuicao = 0; // key of the current distribution

    TQuery Q_Pedido{kDataBase};
    TQuery Q_Produto{kDataBase};
    TQuery Q_Distribuicao{kDataBase};
    TUpdateSQL Upd_Distribuicao;
    TQuery Q_ItemDistribuicao{kDataBase};
    TUpdateSQL Upd_ItemDistribuicao;
    std::unique_ptr<TDataSource> DS_Produto;
    std::unique_ptr<TDataSource> DS_ItemDistribuicao;

    TLabel* lblPedido = nullptr;
    TLabel* lblCondicaoPedido = nullptr;
    TLabel* lblAgente = nullptr;
    TEdit* Edit_Cliente = nullptr;
    TButton* b_cliente = nullptr;
    TLabel* Label_Cliente = nullptr;
    TEdit* Edit_Condicao = nullptr;
    TButton* b_Condicao = nullptr;
    TLabel* Label_Condicao = nullptr;
    TEdit* Edit_Distribuicao = nullptr;
    TButton* b_distribuicao = nullptr;
    TButton* b_executa = nullptr;
    TSpeedButton* b_desfaz = nullptr;
    TcxGrid* cxGridProduto = nullptr;
    TcxGridTableView* viewProduto = nullptr; // a banded view in the window by weight
    TcxGrid* cxGridItem = nullptr;
    TcxGridDBTableView* viewItemDistribuicao = nullptr;
    TButton* b_adiciona = nullptr;
    TButton* b_modifica = nullptr;
    TButton* b_exclui = nullptr;
    TF_DistribuicaoMarchantDetalhe* F_DistribuicaoMarchantDetalhe = nullptr;

    // Saves the distribution's header (client and condition), creating it when the client
    // has none on the order; in its own transaction, the cached changes dropped on failure.
    void Grava();
    void Cancela();
    // Reopens the products still to distribute.
    void Atualiza();

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action);
    void B_SairClick(TObject* Sender) override;
    virtual void Edit_ClienteExit(TObject* Sender);
    virtual void b_clienteClick(TObject* Sender);
    virtual void Edit_CondicaoExit(TObject* Sender);
    virtual void b_CondicaoClick(TObject* Sender);
    virtual void Edit_DistribuicaoExit(TObject* Sender);
    virtual void Edit_DistribuicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    virtual void b_distribuicaoClick(TObject* Sender);
    virtual void b_executaClick(TObject* Sender);
    void b_desfazClick(TObject* Sender);
    void b_adicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);

    bool localizarDistribuicaoCliente(double cliente, double pedido);
    void abrirDistribuicao(double distribuicao, double cliente, double pedido);
    void preencherDistribuicao();
    void abrirItensDistribuicao(double distribuicao);
    void validarDistribuicaoSemItens(double distribuicao);

    // The order the window works on (the load list's first) and the client keyed.
    double Pedido() const;
    double Cliente() const;

    // The products of the order still to distribute, for the window or for the detail's
    // look-up of one product code (empty: all).
    // Composed products count by their child products unless comComposicao is false.
    static QString SqlProdutosADistribuir(bool detalhe, bool comComposicao = true);

protected:
    // How one window differs in its description and statements from the other.
    struct Variante {
        const char* nome;
        const char* descricao;
        const char* caminho;
        bool porPeso;
    };
    TF_DistribuicaoMarchant(TApplication* app, const Variante& v);
    bool MostraDistribuicaoCliente(double cliente, double pedido);
    // "Altera" and "Exclui" on the current item (see the unit).
    void EditaItemAtual(const std::function<void()>& edita);

    // Puts the distribution row in edit or insert, filled from the fields.
    virtual void PreparaDistribuicao();
    // A check of the filled row before it is written (aborts with the row cancelled).
    virtual void ValidaDistribuicao() {}
    // After the header is saved.
    virtual void DistribuicaoGravada() {}
    // The refusal of a refresh without a client.
    virtual void ClienteAusente();

    double ValorEdit(const TEdit* e) const;
    // Whether the code is a client the window may distribute to (not blocked).
    virtual bool ClienteDoAgente(double codigo) const;
    // The key of a payment condition by its code (0 when none).
    static double SequencialCondicao(const QString& codigo);
    // The condition is valid for the keyed client.
    bool CondicaoPermitida(QString* descricao) const;
    int itensGravados_ = 0; // item rows written since the item list was last opened
};

class TF_DistribuicaoMarchantDetalhePeso;

// The distribution by weight: the window above with a charging species per distribution,
// a weight per item and the choice of the average weight it is worked out from.
class TF_DistribuicaoMarchantPeso : public TF_DistribuicaoMarchant {
    NF_CLASS(TF_DistribuicaoMarchantPeso, TF_DistribuicaoMarchant)
public:
    explicit TF_DistribuicaoMarchantPeso(TApplication* app);
    ~TF_DistribuicaoMarchantPeso() override;

    TEdit* Edit_Especie = nullptr;
    TButton* B_especie = nullptr;
    TLabel* Label_especie = nullptr;
    TLabel* Label_Distribuicao = nullptr;
    TRadioGroup* cxRadioGroup1 = nullptr;
    TF_DistribuicaoMarchantDetalhePeso* F_DistribuicaoMarchantDetalhePeso = nullptr;

    // The weight of an item of the quantity given by the chosen average: 0 the product's,
    // 1 the shipped one, 2 what is left to distribute per unit left (a fraction of a unit
    // takes the whole average).
    static double PesoCalculado(int escolha, double quantidade, double medioProduto, double medioEmbarcado, double medioDistribuir);

    void FormShow(TObject* Sender) override;
    void Edit_ClienteExit(TObject* Sender) override;
    void b_clienteClick(TObject* Sender) override;
    void Edit_CondicaoExit(TObject* Sender) override;
    void b_CondicaoClick(TObject* Sender) override;
    void Edit_DistribuicaoExit(TObject* Sender) override;
    void Edit_DistribuicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
    void b_distribuicaoClick(TObject* Sender) override;
    void Edit_EspecieExit(TObject* Sender);
    void B_especieClick(TObject* Sender);

protected:
    void PreparaDistribuicao() override;
    void ValidaDistribuicao() override;
    void ClienteAusente() override;
    void DistribuicaoGravada() override;
    bool ClienteDoAgente(double codigo) const override;

private:
    void MostraDistribuicao(bool visivel);
};

extern TFormSlot<TF_DistribuicaoMarchant> F_DistribuicaoMarchant;
extern TFormSlot<TF_DistribuicaoMarchantPeso> F_DistribuicaoMarchantPeso;
