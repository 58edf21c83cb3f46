/*
 * Declares functions that each return the text of one SQL statement as a QString; nothing here
 * opens a query or touches a database. The flow is the same for the whole set: a caller asks for a
 * text, puts it in a query, binds the named parameters and opens or executes it. The few arguments
 * are flags or a case number, not data for the statement. The functions keep no state between
 * calls, so no order of calls is needed among them.
 */
#pragma once
// The item window's statements, kept verbatim beside it with their change tag; every value
// is a bound parameter.
#include <QtCore/QString>

namespace NotaEntradaItemSQL {
// ---- the complement chain and the roundings ----
QString NFComplementar();
QString NFOrigem();
QString NFItem();
QString Redonda();
QString DevolucaoCategoria();
// ---- the frame and the opening ----
QString UnidadeCompra();
QString Unidade();
QString Categoria();
QString CategoriaCompleta();
QString ObjetoCustoItemCategoria();
QString UtilizaQuantidadeCaixa();
QString TipoMaterial();
QString FormatoICMSSTRetido();
QString BaseCreditoCFOP();
QString ObjetoCustoEmpenho();
QString SeriePlaca();
// ---- product, supplier code and units ----
QString ExisteMaterial();
QString SituacaoMaterial();
QString DadosMaterial();
QString IvaMaterial();
QString AlmoxarifadoMaterialEmpresa();
QString AlmoxarifadoEstoque();
QString DescontoAutomatico();
QString LoteMaterial();
// Both flags belong to the building of the text and not to its parameters. Texts asked for with
// different flags may name different parameters, so bind by the names found in the text that came
// back.
QString PesquisaMaterial(bool comFornecedor, bool soBoletim);
QString MaterialFornecedor();
QString AlmoxarifadoMaterial();
QString FatorConversao();
QString SequencialProduto();
// ---- warehouse, direct application ----
QString PesquisaAlmoxarifado();
QString AplicacaoDiretaMaterial();
QString ItemCompraAprovado();
QString ExcluiDistribuicaoItem();
QString DescontoOutrosItens();
QString ExcluiCiapItem();
// ---- fixed assets and CIAP ----
QString CiapBem();
QString CiapBemAlteracao();
QString SeriePlacaAlteracao();
QString SeriePlacaInclusao();
QString SeriePlacaExclusao();
QString Bem();
QString DepreciacaoCategoria();
QString NumeroParcelaCiapItem();
QString GeraItemEntradaBem();
QString ExcluirBem();
QString CodigoBemOutroItem();
QString ProximoCodigoBem();
QString IncluirBem();
QString AtualizaBem();
QString BuscaIdBem();
QString CodigoBemExiste();
QString GerarParcelaCiap();
// ---- asset data and location ----
QString LocalizacaoBem();
QString LocalizacaoBemInclusao();
QString LocalizacaoBemAlteracao();
QString LocalizacaoBemExclusao();
QString Bens();
QString ObjetoCustoBem();
QString CategoriaBem();
QString ModeloMarca();
QString PesquisaBensUso();
QString PesquisaCategoriaBem();
QString PesquisaMarcaBem();
QString PesquisaModeloBem();
QString PesquisaObjetoCustoAtivo();
QString PesquisaLocalBem(bool doObjetoCusto);
QString PesquisaFuncionario();
// ---- batches ----
QString LoteValidade();
QString TotalLote();
QString LoteValidadeInclusao();
// The flag has to be settled before the statement is prepared; a query already holding one form of
// the text needs its SQL replaced to change it.
QString LoteValidadeAlteracao(bool soValidade);
QString LoteValidadeExclusao();
QString GeraLoteValidade();
QString ProdutosUnidadeMaterial();
QString PesquisaProdutoLote(bool todos);
QString ProdutoLote();
QString ExcluiLotesZerados();
// ---- cost distribution ----
QString ObjetoCustoEmpenhoInclusao();
QString ObjetoCustoEmpenhoAlteracao();
QString ObjetoCustoEmpenhoExclusao();
QString TotalCustoItem();
QString OutrasDistribuicoes();
QString ViagemDespesa();
QString VerificaOrdemServicoIndustrial();
QString ValidaNotaAlmoxarifado();
QString MaterialFamiliaCombustivel();
QString InformarEquipamentoItem();
QString DesvinculaDespesa();
QString AtualizarDistribuicaoFinanceira();
QString IncluirDistribuicaoTabela();
QString PesquisaTabelaRateio();
QString BemDistribuicao();
QString BemDoObjetoCusto();
QString ObjetoCustoDaConta();
// The argument is a case number held in a double, the type in which ReferenciadaDaNota returns the
// same figure to the window of the cost rows.
QString ContaDistribuicaoValida(double referenciada);
// ---- trip expenses ----
QString ViagemDespesaFornecedor();
QString ViagemDespesaVinculo();
QString DistribuicaoDespesa();
// ---- import data ----
QString PesquisaUFDesembaraco();
QString PesquisaFornecedorAtivo();
QString FornecedorAtivo();
QString EntidadeIntermediador();
QString PesquisaIntermediador();
QString NotasRemessa(bool porNumero);
QString Adicao();
QString AdicaoInclusao();
QString AdicaoAlteracao();
QString AdicaoExclusao();
} // namespace NotaEntradaItemSQL
