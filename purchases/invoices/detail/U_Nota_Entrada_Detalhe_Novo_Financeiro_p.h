#pragma once
// The statements of the financial tab of the purchase-invoice detail window: adding payable
// titles, the title grid's change and delete, the offsets and refund, and the cost
// distribution. The tests prepare each on the embedded stand-in.
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace NotaEntradaFinanceiroSQL {
// adding titles
QString VerificaTransportadora();
QString GeraTituloPagar();
QString GeraCustoTituloPagar();
QString AprovaPrimeiraParcela();
QString ImpostosRetidosSemTitulo();
QString ValorVinculado();
QString ValorVinculadoSemImposto();
QString ValorRetido();
QString UtilizaCompensacao();
QString ValorAbertoReceber();
QString EmpresaLocalParametros();
QString EmpresaLocalCobranca();
QString ClienteFornecedor();
QString EspecieCategoriaUsuario();
QString EspecieDefaultUsuario();
QString Empenho();
QString ParametrosFinanceiro();
QString TaxaDescontoContratual();
QString ComplementoTituloEmpresa();
QString ComplementoTitulo();
QString CustoTituloOrdemCompra();
QString VencimentoOrdensCompra();
QString VencimentoMinimo();
QString VencimentoBoletins();
QString CompensacaoInseridaTitulo();
QString CompensacaoDoTitulo();
QString CompensacaoCopiaTitulo();
QString RateioItem();
QString CategoriaObjetoCustoItem();
QString TituloExiste();
// advances, offsets and refund
QString VinculaAdiantamento();
QString ValorUsadoAdiantamento();
QString TituloCompensacaoDialogo();
QString CompensacaoInclusao();
QString TitulosCompensados();
QString Ressarcimento();
// the title grid
QString ExcluirTitulos();
QString DesvinculaTitulo();
QString AtualizaImpostoTitulo();
// the cost distribution
QString ValidaAlteracaoDistribuicao();
QString PermissaoDistribuicao();
QString ObjetoCustoEmpenhoUnificado();
QString ObjetoCustoEmpenho();
QString GrupoEmpenho();
QString ContaContabilNota();
QString ObjetoCustoConta();
QString EmpenhoFinanceiroConta();
QString TabelasRateio();
QString DescricaoTabelaRateio();
QString IncluiTabelaRateio();
// Every statement above, for the check that each prepares.
QStringList Todas();
} // namespace NotaEntradaFinanceiroSQL
