#pragma once
// The statements of the supplier-XML import, kept verbatim beside it; every value is a
// bound parameter.
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ImportacaoXmlSQL {
// Loading.
QString Categoria();
QString Fornecedor(bool porCodigo);
QString UfEmpresa();
QString ParametrosMateriais();
QString FormatoST();
QString BuscaNotaEntradaSaida();
QString TituloAdiantamento();
QString PesquisaCategoria();
QString PesquisaCfopEscopo(bool restringeEscopo);
QString PesquisaAlmoxarifado();
QString PesquisaUnidade();
QString NotaRemessa();
QString EmpresaAlmoxarifado();
// Mapping.
QString MaterialFornecedor();
QString NatOperacao();
QString STIcmsPara();
QString IPIPara();
QString PISCofinsPara();
QString UltimoLancamentoIpi();
QString Material();
QString AplicacaoDireta();
QString Almoxarifado();
QString FatorConversao();
QString ConversaoMaterial();
QString SituacaoTributaria();
QString SituacaoIpi();
QString SituacaoPisCofins();
QString RegraCFOP(int digito);
QString CfopCandidato(bool porRegra, bool restringeEscopo);
QString UfFornecedor();
QString ExcecaoUfCfop();
QString CreditoCategoria();
QString UnidadeMedida();
QString EstoqueAlmoxarifado();
// Save.
QString ClienteEntidade();
QString FornecedorEntidade();
QString ModeloDocumento();
QString Cidade();
QString InsereNotaEntrada();
QString OrdemCompraGado();
QString BoletimOcorrencia(bool marcaNota);
QString BuscaMaterialFornecedor();
QString AlteraMatFornec();
QString InsereMatFornec();
QString BuscaConversao();
QString InsereConversao();
QString AtualizaConversao();
QString BuscaDePara(int tabela);
QString AlteraDePara(int tabela);
QString InsereDePara(int tabela);
QString InsereItemNota();
QString InsereDistribuicaoCusto();
QString OrdensCompra(int quantas);
QString InsereOrdemCompra();
QString ParametroCobranca();
QString TituloPagar();
QString CustoTitulo(bool aprova);
QString VinculaAdiantamento();
QString SomaPagoNota();
QString QtdeCaixaTransferencia();
QString GravaXML();
QString SituacaoNota();
QString ManifestoExistente();
QString DataEvento();
QString InsereManifesto();
// The fetch form.
QString ParametrosEDoc();
QString ConsultaNota();
QString CNPJDestinatario();
QString FornecedorCGC();
} // namespace ImportacaoXmlSQL
