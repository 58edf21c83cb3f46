#pragma once
// Re-billing of returned goods: every order re-billed from one return occurrence goes on one
// load list made for the occurrence with the vehicle that brought the goods back, and the
// link between occurrence, load list and order is recorded.
//
// The order detail's "Inclui Produto do Boletim de Ocorrência", after saving the order:
//   try {
//       GeraRomaneioRefaturamento(ocorrencia, idBoletim, sequencialPedido);
//   } catch (const Exception& e) {
//       DesfazPedidoRefaturado(ocorrencia, sequencialPedido);
//       ...shows "Não foi possível incluir o pedido. " + e.Message()
//   }
#include "orders/RefaturamentoPedido.h"
#include <QtCore/QString>

class TComponent;
class TDataSet;

// The return-occurrence detail screen as the re-billing routines see it.
class IOcorrenciaRefaturamento {
public:
    virtual ~IOcorrenciaRefaturamento() = default;
    // The occurrence record: ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO.
    virtual TDataSet& Ocorrencia() = 0;
    // The transport data: UF_PLACA, CODIGO_VEICULO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2,
    // NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA.
    virtual TDataSet& Transporte() = 0;
    // The order reference the order screen sets before its call (its main query):
    // CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA.
    virtual TDataSet& Pedido() = 0;
    // Whether the screen's control that decides the reset of PENDENTE_REFATURAMENTO is shown.
    virtual bool ControleVisivel() const = 0;
    // Whether the order being re-billed was created by this re-billing (an undo deletes only such an order).
    virtual bool PedidoCriadoNoRefaturamento() const = 0;
};

// The load list already made for the occurrence and still open for it; 0 when none.
double BuscaRomaneioRefaturamento(TComponent* owner, double idBoletimOcorrenciaDev);
// Finds or makes the occurrence's load list and puts the order on it.
void GeraRomaneioRefaturamento(IOcorrenciaRefaturamento& ocorrencia, double idBoletimOcorrenciaDev, double sequencialPedido);
// Records the link of the occurrence, the load list and the order.
void GravaPedidoRefaturado(TComponent* owner, double idBoletimOcorrenciaDev, double sequencialPedido, double sequencialRomaneio);
// Removes the re-billed order again: its link, and the order with its items when the re-billing created it.
void DesfazPedidoRefaturado(IOcorrenciaRefaturamento& ocorrencia, double sequencialPedido);
// Refreshes the occurrence record's re-billing state (in memory while it is edited).
void AtualizaSituacaoRefaturamento(IOcorrenciaRefaturamento& ocorrencia);
// A plate of 7 characters as three characters, a blank and four; any other as typed.
QString PlacaRefaturamento(const QString& placa);

// The order detail's re-billing context over the return-occurrence screen: the detail hands
// it its order before each call and tells it whether its save created the order; the
// load-list routines above do the work on the occurrence's data.
class TContextoRefaturamentoOcorrencia : public IRefaturamentoPedido, private IOcorrenciaRefaturamento {
public:
    explicit TContextoRefaturamentoOcorrencia(IOcorrenciaRefaturamento& tela) : tela_(tela) {}
    double IdBoletimOcorrenciaDev() const override;
    void PedidoRefaturamento(TQuery& pedido) override;
    void geraRomaneioRefaturamento(double sequencialPedido, double idBoletimOcorrenciaDev) override;
    void excluiPedidoRefaturado(double sequencialPedido) override;
    void PedidoCriado(bool criado) override { criado_ = criado; }

private:
    TDataSet& Ocorrencia() override { return tela_.Ocorrencia(); }
    TDataSet& Transporte() override { return tela_.Transporte(); }
    TDataSet& Pedido() override;
    bool ControleVisivel() const override { return tela_.ControleVisivel(); }
    bool PedidoCriadoNoRefaturamento() const override { return criado_; }

    IOcorrenciaRefaturamento& tela_;
    TQuery* pedido_ = nullptr;
    bool criado_ = false;
};
