#pragma once
// The statements of the detail window's header: partner, document data, transport,
// accounting, energy and the contract and commission closings. Every value is bound.
#include "platform/core/Variant.h"
#include "purchases/common/NotaEntradaContratoSQL.h"
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

class TControl;

// What the header's units share: the F3
// key of a look-up field (pressing its button only while the button is enabled) and the
// newer shared search on a statement with its bound values (word-search style).
namespace NotaEntradaCabecalho {
void F3(Word key, TControl* botao);
Variant Pesquisa5(const QString& sql, int resultado, int coluna, int operador,
                  const std::vector<std::pair<QString, Variant>>& valores = {}, const QString& ordem = QString());
} // namespace NotaEntradaCabecalho

namespace NotaEntradaCabecalhoSQL {
// partner
QString FornecedorPorCodigoOuCnpj();
QString FornecedorPaisEntidade();
QString FornecedoresDoCnpj();
QString FornecedorNomeUF();
QString ClientePorCodigoOuCnpj();
QString UFPropriedade();
QString PropriedadeCliente();
QString PesquisaFornecedor();
QString PesquisaCliente();
QString PesquisaPropriedadeFornecedor();
QString PesquisaPropriedadeCliente();
// document identification
QString Empresa();
QString PesquisaEmpresa();
QString Modelo();
QString SerieFormatada();
QString ConsultaChaveAcessoSefaz();
QString PesquisaMoeda();
QString PesquisaSolicitante();
// transport
QString ModalidadeFrete();
QString ModalidadeTransporteCategoria();
QString TransportadoraDaEntidade();
QString Transportadora();
QString ModalidadeTransporte();
QString PesquisaTransportadora();
QString PesquisaModalidadeTransporte();
QString PesquisaCidade();
// accounting and energy
QString PesquisaEmpenho();
QString PesquisaEmpenhoContaUnificada();
QString Empenho();
QString PesquisaObjetoCusto();
QString PesquisaObjetoCustoDaConta();
QString ObjetoCustoAtivo();
QString TipoLigacao();
QString GrupoTensao();
QString EnergiaEmpresa();
// contract instalment and closings
QString PesquisaComissaoVenda();
QString ComissaoVenda();
QString PesquisaFechamentoEntidade();
QString FechamentoEntidade();
} // namespace NotaEntradaCabecalhoSQL
