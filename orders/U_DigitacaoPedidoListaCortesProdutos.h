#pragma once
// TF_DigitacaoPedidoListaCortesProdutos ("Lista de Cortes de Produtos"): the pending and
// the discarded cuts of the client's orders (all of them, or only the current order); the
// pending ones chosen are reclaimed into the current order, within the client's limits and
// the stock available, or discarded for good.
//
// The order detail opens it modally:
//   TF_DigitacaoPedidoListaCortesProdutos lista(detalhe);
//   lista.ShowModal();   // then it reopens its items, its weight and the client's credit
#include "framework/bases/C_Form5.h"
#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include <memory>

class TDataSource;
class TPageControl;
class TTabSheet;
class TRadioGroup;
class TcxGrid;
class TcxGridDBBandedTableView;

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
    NF_CLASS(TF_DigitacaoPedidoListaCortesProdutos, TF_Single_Form5)
public:
    TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner, IPedidoCortes& pedido);
    explicit TF_DigitacaoPedidoListaCortesProdutos(TF_DigitacaoPedidoDetalhe& detalhe);
    ~TF_DigitacaoPedidoListaCortesProdutos() override;

    TSpeedButton *btnRecuperar = nullptr, *btnDescartar = nullptr;
    TRadioGroup* rdgTipoFiltro = nullptr;   // "Todos" 0, "Meu Pedido" 1
    TPageControl* PageControl1 = nullptr;
    TTabSheet *tabPendentes = nullptr, *tabDescartados = nullptr;
    TPanel* pnlSelecao = nullptr;
    TSpeedButton *btnSelecionarTodos = nullptr, *btnDesmarcarTodos = nullptr, *btnInverterSelecao = nullptr;
    TcxGrid *cxGridPendentes = nullptr, *cxGridDescartados = nullptr;
    TcxGridDBBandedTableView *cxGridPendentesDBBTV = nullptr, *cxGridDescartadosDBBTV = nullptr;
    std::unique_ptr<TQuery> Q_Pendentes, Q_Descartados;
    std::unique_ptr<TDataSource> DS_Pendentes, DS_Descartados;

    void FormShow(TObject* Sender) override;
    void rdgTipoFiltroClick(TObject* Sender);
    void Q_PendentesAfterOpen(TDataSet* DataSet);
    void Q_DescartadosAfterOpen(TDataSet* DataSet);
    void btnSelecionarTodosClick(TObject* Sender);
    void btnDesmarcarTodosClick(TObject* Sender);
    void btnInverterSelecaoClick(TObject* Sender);
    void btnDescartarClick(TObject* Sender);
    void btnRecuperarClick(TObject* Sender);

private:
    void AbreListas();
    // Sets FLAG on every pending row from its value.
    void MarcaPendentes(const std::function<double(double)>& novo);
    bool LimitesRecusam(double valor);
    std::unique_ptr<IPedidoCortes> proprio_;
    IPedidoCortes& pedido_;
};
