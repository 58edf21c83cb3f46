#pragma once
// The statements of the supplier-XML import, kept verbatim beside it; every value is a
// bound parameter.
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ImportacaoXmlSQL {
// Loading.
QString FormatoST();
QString BuscaNotaEntradaSaida();
QString TituloAdiantamento();
QString NotaRemessa();
QString EmpresaAlmoxarifado();
// Mapping.
QString MaterialFornecedor();
QString PISCofinsPara();
QString UltimoLancamentoIpi();
QString Almoxarifado();
QString FatorConversao();
QString ConversaoMaterial();
QString SituacaoTributaria();
QString SituacaoTributariaNumero();
QString SituacaoIpi();
QString SituacaoPisCofins();
QString CfopCandidato(bool porRegra, bool restringeEscopo);
QString ExcecaoUfCfop();
QString CreditoCategoria();
QString UnidadeMedida();
QString EstoqueAlmoxarifado();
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
QString Fornecedor(bool porCodigo);
QString InsereNotaEntrada();
QString OrdemCompraGado();
QString BoletimOcorrencia(bool marcaNota);
QString VinculaAdiantamento();
QString SomaPagoNota();
QString SituacaoNota();
QString ManifestoExistente();
QString DataEvento();
QString InsereManifesto();
} // namespace ImportacaoXmlSQL
