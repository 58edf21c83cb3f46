#pragma once
// TF_DistribuicaoMarchantDetalhe: "Detalhes Distribuição", one product of a butcher
// distribution (a row of the window's Q_ItemDistribuicao): the product, its quantity
// capped by what is still to distribute, and the order's unit price.
#include "framework/bases/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>

class TF_DistribuicaoMarchant;
class TDBEdit;
class TDBText;
class TSpeedButton;

class TF_DistribuicaoMarchantDetalhe : public TF_DetailGrid2 {
    NF_CLASS(TF_DistribuicaoMarchantDetalhe, TF_DetailGrid2)
public:
    explicit TF_DistribuicaoMarchantDetalhe(TF_DistribuicaoMarchant& janela);
    ~TF_DistribuicaoMarchantDetalhe() override;

    TDBEdit* DBEdit1 = nullptr; // CODIGO_PRODUTO
    TSpeedButton* b_produto = nullptr;
    TDBText* DBText1 = nullptr; // the product's description
    TDBEdit* DBEdit2 = nullptr; // QUANTIDADE
    TDBEdit* DBEdit3 = nullptr; // VALOR_UNITARIO

    // What is still to distribute of one product code of the order.
    TQuery Q_Produto{kDataBase};

    void FormShow(TObject* Sender) override;
    virtual void DBEdit1Exit(TObject* Sender);
    virtual void DBEdit2Exit(TObject* Sender);
    void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_produtoClick(TObject* Sender);

protected:
    // The description and the availability statement of the dialog by weight.
    TF_DistribuicaoMarchantDetalhe(TF_DistribuicaoMarchant& janela, const char* descricao, const char* caminho, const QString& sqlDisponivel);
    void AbreDisponivel(const QString& codigo);
    // The product keyed on the item: none cancels the item and closes the screen; one not
    // among those still to distribute is told through `aviso` and the product takes the
    // focus again. True when the product is there to distribute (Q_Produto on it).
    bool ProdutoADistribuir(TQuery& item, const QString& codigo, const std::function<void(const QString&)>& aviso);
    // Caps the item's quantity at what is available (remaining plus the item's own).
    void LimitaQuantidade(bool caixaSimples);
    TF_DistribuicaoMarchant& janela_;
    QString produtoMostrado_; // the item's product code when the dialog was shown
};
