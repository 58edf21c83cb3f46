#pragma once
// The statements of the import's linked documents and cost distribution; every value bound.
#include <QtCore/QString>

namespace ImportacaoPaineisSQL {
QString PesquisaOrdemCompra();
QString OrdemCompraEscolhida();
QString OrdemCompraDireta(int quantas);
QString ObrigatorioOrdemCompra();
QString ClienteBO();
QString PesquisaBO();
QString BOEscolhido();
QString BoletimPedidoCartao();
QString PesquisaOcAnimais();
QString OcAnimaisEscolhida();
QString RegraFinanceiraReembolso();
} // namespace ImportacaoPaineisSQL

namespace ImportacaoDistribuicaoSQL {
QString ContaContabil();
QString ObjetoCusto();
QString ContasDocumentoReferenciado();
QString PesquisaConta();
QString ContaContabilObjetos();
QString PesquisaObjetoCusto(bool daConta);
} // namespace ImportacaoDistribuicaoSQL
