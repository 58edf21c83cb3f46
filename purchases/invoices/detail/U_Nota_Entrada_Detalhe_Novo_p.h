/*
 * Declares parameterless functions of one namespace that return statement text as a QString by
 * value. Nothing here opens a query or holds state: a caller passes the text on to be run and
 * supplies the values by parameter name, so renaming a parameter inside a statement means changing
 * its callers too.
 */
#pragma once
// The statements of the purchase-invoice detail window, kept verbatim beside it; every value
// is a bound parameter.
#include <QtCore/QString>

namespace NotaEntradaDetalheSQL {
QString Parametros();
QString ItemEntrada();
QString TituloPagar();
QString OrdemCompraEntregue();
QString OrdCompAnimais();
QString OrdCompAnimaisInclusao();
QString OrdCompAnimaisAlteracao();
QString OrdCompAnimaisExclusao();
QString ContaContabil();
QString NumeroNFe();
QString UF();
QString ValidarEmissaoCompra();
QString CategoriaFlags();
QString CategoriaImpressao();
QString CategoriaPermitida();
QString Categoria();
QString PesquisaCategoria();
QString SituacaoNfe();
QString GrupoWorkflow();
QString UltimoNumeroDevolucao();
QString BloqueiaNumeracao();
QString NumeroUsado();
QString EspecieSerie();
QString UsuarioBanco();
QString TemTributacaoEntrada();
QString GeraTributacaoItem();
QString NaturezasTributacao();
// Shares its name with a statement in NotaEntradaOrdemSQL, the one the purchase-order dialog runs;
// the namespace qualifier tells the two apart.
QString GeraItemEntrada();
QString GeraCustoNotaFrete();
QString PesoNota();
QString ItensCompostos();
QString DecomposicaoItemComposto();
QString SomasItens();
QString ItemEntradaInclusao();
QString ItemEntradaAlteracao();
QString ItemEntradaExclusao();
QString CategoriaCredito();
QString UltimoItem();
QString DistribuicaoCusto();
QString TotalCusto();
QString FreteNota();
QString NotaEntradaInvoice();
QString HistoricoEquip();
QString NotaEntradaAnexos();
QString BoletinsNota();
QString CartaFrete();
QString OrdemAbastecimento();
QString TipoDocRelacionados();
QString VerificaNotasReferenciadas();
QString BoletimPedidoCartao();
QString RessarcimentoAutomatico();
} // namespace NotaEntradaDetalheSQL
