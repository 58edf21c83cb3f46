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
// The item grid's searches (the dialog wraps them; every value is bound).
// Materials in use: codes and names, or, with `codigoImportacao`, also the import code; with
// `boletim` only the materials of the return bulletin :ID_BOLETIM_OCORRENCIA_DEV.
QString PesquisaMaterial(bool codigoImportacao, bool boletim);
// The materials of the listed purchase orders (:ORDEM0 ...), then every material in use.
QString PesquisaMaterialOrdens(int quantas);
QString PesquisaSituacaoIcms();
QString PesquisaSituacaoIpi();
QString PesquisaSituacaoPisCofins();
QString PesquisaFornecedorTitulo();
// The supplier's printed storage remittances that carry the row's material, oldest first.
QString PesquisaNotaRemessa();
// The supplier and its state by the entity's CPF or CNPJ.
QString FornecedorEntidadeCnpj();
// The material's name and units; `maiuscula` compares the document's unit upper-cased; with
// `boletim` only a material of the return bulletin :ID_BOLETIM_OCORRENCIA_DEV.
QString MaterialGrade(bool maiuscula, bool boletim);
// The warehouse and direct-application flag of a material (and, for the refresh, the
// warehouse's company), by the import's purchase orders (:ORDEM0 ...).
enum class TSituacaoAlmoxarifado { OrdemDireta, OrdemComSolicitacao, SemOrdem };
QString AlmoxarifadoMaterial(TSituacaoAlmoxarifado situacao, bool atualizacao, int ordens);
// A purchase order's own number by its year and number.
QString NumeroOrdem();
// A request for direct application (tipo 2) of the material in the purchase process of one of
// the listed orders (:ORDEM0 ...) of the supplier.
QString SolicitacaoAplicacaoDireta(int ordens);
// The orders' keys and numbers put aside under keys 98 and 99, each once.
QString OrdensDaClausula();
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
