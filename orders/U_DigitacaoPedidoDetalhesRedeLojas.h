#pragma once
// TF_DigitacaoPedidoDetalhesRedeLojas ("Redes Lojas"): chooses the stores of the order
// client's network (clients of the same head office) over which the order is distributed,
// up to 50; each store holds one store column of the order's distribution rows (one row per
// item), and the order detail's distribution grid takes the quantities per store.
//
// The order detail's "Destinos" (after saving the order):
//   TF_DigitacaoPedidoDetalhesRedeLojas lojas(detalhe);   // reads its current SEQUENCIAL_PEDIDO
//   lojas.ShowModal();                                      // then it rereads its distribution grid
#include "framework/bases/C_Form5.h"
#include <memory>

class TDataSet;
class TDataSource;
class TQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxCustomGridTableView;
class TcxGridTableDataCellViewInfo;
class TCanvas;
class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoDetalhesRedeLojas, TF_Single_Form5)
public:
    // `pedido`: the order screen's main query; its current SEQUENCIAL_PEDIDO is the order.
    TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner, TDataSet& pedido);
    explicit TF_DigitacaoPedidoDetalhesRedeLojas(TF_DigitacaoPedidoDetalhe& detalhe);
    ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

    int qtdeAdicionada = 0;   // stores chosen at the moment
    std::unique_ptr<TQuery> Q_RedesLojas, Q_LocalizaColuna;
    std::unique_ptr<TDataSource> DS_RedesLojas;
    TcxGrid* cxGridRedesLojas = nullptr;
    TcxGridDBTableView* cxGridRedesLojasDBTV = nullptr;
    TToolButton* ToolButton1 = nullptr;   // the separator
    TSpeedButton* B_Adicionar = nullptr;  // "&Confirmar"

    void FormShow(TObject* Sender) override;
    void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(TObject* Sender);
    void cxGridRedesLojasDBTVCustomDrawCell(TcxCustomGridTableView* Sender, TCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
                                            bool& ADone);
    void B_AdicionarClick(TObject* Sender);
    // Writes the stores chosen into the order's distribution rows, in one statement.
    void GravaLojasSelecionadas();
    int ColunaLivre(double pedido) const;

private:
    double SequencialPedido() const;
    TDataSet& pedido_;
};
