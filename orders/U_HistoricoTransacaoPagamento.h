#pragma once
// TF_HistoricoTransacaoPagamento ("Histórico Transação Pagamento"): the card-payment history
// of one order, read-only.
//
// The order detail's "Consultar Histórico das Transações de Pagamento":
//   TF_HistoricoTransacaoPagamento h(detalhe);
//   h.SetSequencialPedido(sequencialPedido);
//   h.ShowModal();
#include "framework/bases/C_Form5.h"
#include <memory>

class TDataSet;
class TDataSource;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
    NF_CLASS(TF_HistoricoTransacaoPagamento, TF_Single_Form5)
public:
    explicit TF_HistoricoTransacaoPagamento(TComponent* owner);
    ~TF_HistoricoTransacaoPagamento() override;

    double VSequencialPedido = 0;
    std::unique_ptr<TQuery> Q_HistoricoTransacaoPagamento;
    std::unique_ptr<TDataSource> DS_HistoricoTransacaoPagamento;
    TcxGrid* cxGridHistorico = nullptr;
    TcxGridDBTableView* cxGridHistoricoDBTV = nullptr;

    void SetSequencialPedido(double ASequencialPedido);
    void FormShow(TObject* Sender) override;
    void Q_HistoricoTransacaoPagamentoAfterOpen(TDataSet* DataSet);
};
