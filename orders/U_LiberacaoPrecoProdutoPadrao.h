#pragma once
// TF_LiberacaoPrecoProdutoPadrao ("Produtos Padrão"): the products the release spreadsheet
// lists for every choice (NORVA_VEN.LIBERACAO_PRECO_PRODUTO), added and removed here.
#include "framework/bases/C_Form5.h"
#include "platform/core/Variant.h"
#include <memory>

class TDBGrid;
class TDataSource;
class TQuery;

// The lookup of a product not yet among the default products: its code, or null when
// cancelled (the list's "Adiciona" and the release spreadsheet's product button).
Variant PesquisaProdutoForaDoPadrao();

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
    NF_CLASS(TF_LiberacaoPrecoProdutoPadrao, TF_Single_Form5)
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(TComponent* owner = nullptr);
    ~TF_LiberacaoPrecoProdutoPadrao() override;

    TSpeedButton *B_Adiciona = nullptr, *B_Exclui = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    std::unique_ptr<TQuery> Q_ProdutosPadrao;
    std::unique_ptr<TDataSource> DS_ProdutosPadrao;

    void FormShow(TObject* Sender) override;
    void B_AdicionaClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    // Makes a product a default product by its code.
    void IncluiProduto(const QString& codigoProduto);
};
