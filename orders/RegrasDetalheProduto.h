#pragma once
// The order line's shipping criteria, reservations and indirect-export notes: the checks and
// figures the product detail (TF_DigitacaoPedidoDetalheProduto) and its sub-dialogs share.
//
// What the product detail calls:
//   Q_CriterioExpedicao->BeforePost   -> subdialogo::CriterioExpedicaoAntesDeGravar(*this, editor)
//   before adding or changing one     -> quantidade_pedido = subdialogo::QuantidadePedidoCriterio(line key)
//   "Grava", "Novo" and its closing   -> validaQuantidadeExpIndireta(*this)
//   its constructor                   -> gravacao_ = subdialogo::ConfiguraGravacaoDaLinha(*this)
#include <QtCore/QString>
#include <memory>
#include <vector>

class TF_DigitacaoPedidoDetalheProduto;
class TUpdateSQL;
class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao;

namespace subdialogo {

// The line's criteria and export notes as cached updates written by key (the product
// detail keeps the returned statements while its queries live):
//   gravacao_ = subdialogo::ConfiguraGravacaoDaLinha(*this);
struct GravacaoDaLinha {
    std::unique_ptr<TUpdateSQL> criterios, exportacao;
    GravacaoDaLinha();
    GravacaoDaLinha(GravacaoDaLinha&&) noexcept;
    GravacaoDaLinha& operator=(GravacaoDaLinha&&) noexcept;
    ~GravacaoDaLinha();
};
GravacaoDaLinha ConfiguraGravacaoDaLinha(TF_DigitacaoPedidoDetalheProduto& produto);

// The units of the line the criteria may cover: the line's quantity when it is sold by unit
// (0 otherwise), times each component's quantity for a product with a composition.
double QuantidadePedidoCriterio(double sequencialItemPedido);
// The stored criteria's units of a by-unit line.
double TotalCriteriosGravados(double sequencialItemPedido);
QString MensagemQuantidadeCriterio(double total, double quantidadePedido);
// The new total of the line's criteria: what is stored, less the changed criterion's old
// quantity, plus the editor's; refused (message, abort) above the line's units.
void VerificaQuantidadeCriterio(double gravado, bool alterando, int pesoAnterior, double quantidadeEditor, double quantidadePedido);
// Before a criterion is posted: user, dates or batch by the kind, the kind, the units check.
void CriterioExpedicaoAntesDeGravar(TF_DigitacaoPedidoDetalheProduto& produto);

// What still is to be reserved of the line: its whole quantity less the reserved total.
double FaltaReservar(double quantidadeLinha, double totalReservado);
// The reservation of each chosen pallet, in order, while something is left to reserve: the
// pallet's quantity, or what is left when less; pallets past the line's quantity get none.
std::vector<double> DistribuiReservaPallet(double faltam, const std::vector<double>& disponiveis);

// The stored line's average weight: its stock average, else the product's net weight; 0 without the line.
double PesoMedioGravado(double sequencialItemPedido);
// The line's stored export quantities summed, rounded to 3 places by the database.
double ExportadoArredondado(double sequencialItemPedido);
QString MensagemQuantidadeExportada(bool maior, double exportado, double quantidadeLinha);
// Refused (message, focus, abort) unless the exported total matches the line's quantity
// exactly: the line's kilos, or its units times the average weight.
void VerificaQuantidadeExportada(double exportado, double quantidadeLinha, TF_DigitacaoPedidoDetalheProduto* produto);

} // namespace subdialogo

// The indirect-export quantity check of the product detail (when its export tab and its
// referenced-invoice group show and the order is open).
void validaQuantidadeExpIndireta(TF_DigitacaoPedidoDetalheProduto& produto);
