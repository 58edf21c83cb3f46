#pragma once
// The product detail's commands and events of its shipping criteria, reservations and export
// notes, over its public queries and state (TF_DigitacaoPedidoDetalheProduto). The product
// detail keeps one and hands its buttons and query events to it, once:
//   subdialogos_ = std::make_unique<TSubdialogosProduto>(*this);
//   b_adiciona->OnClick = [this](TObject* s) { subdialogos_->b_adicionaClick(s); };
//   Q_CriterioExpedicao->BeforePost = [this](TDataSet* d) { subdialogos_->Q_CriterioExpedicaoBeforePost(d); };
//   ... and validaQuantidadeExpIndireta(*this) in its "Grava", "Novo" and closing.
#include "orders/RegrasDetalheProduto.h"
#include <memory>

class TDataSet;
class TObject;
class TF_DigitacaoPedidoDetalheProduto;
class TF_DigitacaoPedidoDetalheProdutoExportacao;

class TSubdialogosProduto {
public:
    explicit TSubdialogosProduto(TF_DigitacaoPedidoDetalheProduto& produto);
    ~TSubdialogosProduto();

    // ---- shipping criteria
    void b_adicionaClick(TObject* Sender);
    void b_alteraClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender) { b_alteraClick(Sender); }
    void Q_CriterioExpedicaoAfterInsert(TDataSet* DataSet);
    void Q_CriterioExpedicaoBeforePost(TDataSet* DataSet);
    void Q_CriterioExpedicaoAfterPost(TDataSet* DataSet);
    void Q_CriterioExpedicaoAfterDelete(TDataSet* DataSet);
    void RBDataProducaoClick(TObject* Sender);
    void RbDataValidadeClick(TObject* Sender);
    // ---- reservations
    void btnReservaCaixaClick(TObject* Sender);
    void btnReservaPalletClick(TObject* Sender);
    void btnExcluiReservaCaixaClick(TObject* Sender);
    void btnExcluiReservaPalletClick(TObject* Sender);
    // ---- export notes
    void btnincluiNEEXPClick(TObject* Sender);
    void btnAlteraItemExpClick(TObject* Sender);
    void btnexcluiItemExpClick(TObject* Sender);
    void Q_ItemPedidoExportacaoAfterInsert(TDataSet* DataSet);
    void Q_ItemPedidoExportacaoBeforePost(TDataSet* DataSet);
    void Q_ItemPedidoExportacaoAfterOpen(TDataSet* DataSet);
    // The export editor, created with the product detail's first note command and kept.
    TF_DigitacaoPedidoDetalheProdutoExportacao& Exportacao();

private:
    void GravaLinhaEmEdicao();
    void EditaCriterio(bool novo);
    void AbreNotas();
    TF_DigitacaoPedidoDetalheProduto& produto_;
    subdialogo::GravacaoDaLinha gravacao_;
    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoExportacao> exportacao_;
};
