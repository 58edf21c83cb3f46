#pragma once
// TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao ("Detalhes Critério Expedição"): the
// editor of one shipping criterion of an order line, on the product detail's criteria.
//
// The product detail's add and change (after saving the line and putting it back in edit,
// situacao_alteracao, peso_anterior and quantidade_pedido set):
//   TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao editor(*this);
//   editor.NovoRegistro(*Q_CriterioExpedicao);   // or AlteraRegistro
//   AbreCriteriosExpedicao();
#include "framework/bases/C_DetailGrid5.h"
#include <memory>

class TDataSource;
class TDBDateEdit;
class TDBEdit;
class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
    NF_CLASS(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao, TF_DetailGrid5)
public:
    explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& produto);
    ~TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao() override;

    std::unique_ptr<TDataSource> DS_CriterioExpedicao;
    TPanel *pnlData = nullptr, *pnlLote = nullptr;
    TDBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;   // "Data Inicial", the end date
    TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;               // "Número Lote", "Quantidade"

    void FormShow(TObject* Sender) override;
    void B_GravaClick(TObject* Sender) override;

private:
    TF_DigitacaoPedidoDetalheProduto& produto_;
};
