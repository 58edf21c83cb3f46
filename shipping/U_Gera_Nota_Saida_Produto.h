#pragma once
// TF_Gera_Nota_Saida_Produto: "Detalhes do Produto", one item of the invoice being
// filled on TF_Gera_Nota_Saida, over the screen's item query: the product (taken from
// the load list's orders), its quantity (what is left of it to invoice) and unit price.
// Posting the item picks its batches and weight, checks the balance, the fiscal list
// price and the ICMS group; the batches are marked in the same transaction.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

class TF_Gera_Nota_Saida;
class TDBEdit;
class TDBText;
class TSpeedButton;

class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
    NF_CLASS(TF_Gera_Nota_Saida_Produto, TF_DetailGrid2)
public:
    explicit TF_Gera_Nota_Saida_Produto(TF_Gera_Nota_Saida& tela);
    ~TF_Gera_Nota_Saida_Produto() override;

    bool sair = false; // the user left through the exit button

    TDBEdit* DBEdit1 = nullptr; // CODIGO_PRODUTO
    TSpeedButton* b_produto = nullptr;
    TDBText* DBText1 = nullptr; // DESCRICAO
    TDBEdit* DBEdit2 = nullptr; // QUANTIDADE
    TDBEdit* DBEdit3 = nullptr; // VALOR_UNITARIO

    // The product's order items on the load list (pooled in distribution mode) and its
    // fiscal list price.
    TQuery Q_Produto{kDataBase};
    TQuery Q_Pauta{kDataBase};

    void B_SairClick(TObject* Sender) override;
    void DBEdit1Exit(TObject* Sender);
    void b_produtoClick(TObject* Sender);
    // The item's value from its price and its quantity or weight.
    void Valor_Total();
    // What the item query's BeforePost runs while this dialog is open.
    void Q_Item_SaidaBeforePost(TDataSet* DataSet);

    // Price x quantity for items by unit ('U'), price x weight otherwise, to the cent
    // (halves to the even cent).
    static double ValorItem(const QString& tipoUnidade, double preco, double quantidade, double peso);
    // What invoices of the load list already hold of a product.
    static double QuantidadeFaturada(double romaneio, double sequencialProduto);

private:
    TF_Gera_Nota_Saida& tela_;
};
