#pragma once
// ImportacaoSQL: the statements the import engine (TF_Importacao_DE_PARA) runs for every
// form: the loading look-ups, the item checks and conversions, the DE/PARA pairs, the item
// rows, the orders, titles and costs, and the CT-e's referenced documents. Each form's own
// SQL unit keeps only the statements that form alone runs. Every value is a bound parameter.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <initializer_list>

class TQuery;

namespace ImportacaoSQL {

// The purchase-order keys bound one by one (":ORDEM0, :ORDEM1..."; NULL for none).
QString ChavesOrdens(int quantas);
// The condition that keeps only the materials of the return bulletin :ID_BOLETIM_OCORRENCIA_DEV.
extern const char* const kMaterialDoBoletim;

QString RegraCFOP(int digito);

// The save's invoice header: one INSERT into NORVA_MAT.NOTA_ENTRADA in a block, the columns
// every form writes (the fixed ones as the forms write them) and then `extras`, each bound by
// its own name.
QString InsereNotaEntrada(std::initializer_list<const char*> extras);
// The issuer's entity by its supplier code (:CODIGO_FORNECEDOR, `porCodigo`) or its CNPJ (:CNPJ):
// its key, name, state and supplier code, and with `enquadramento` its code, the establishment's
// nature and the customer's and supplier's framing.
QString EntidadeEmitente(bool enquadramento, bool porCodigo);

// The item grid's searches (the dialog wraps them; every value is bound).
// Materials in use: codes and names, or, with `codigoImportacao`, also the import code; with
// `boletim` only the materials of the return bulletin :ID_BOLETIM_OCORRENCIA_DEV.
QString PesquisaMaterial(bool codigoImportacao, bool boletim);
// The materials of the listed purchase orders (:ORDEM0 ...), then every material in use.
QString PesquisaMaterialOrdens(int quantas);
QString UfFornecedor();
QString UfEmpresa();
QString PesquisaCfopEscopo(bool restringeEscopo);
QString PesquisaSituacaoIcms();
QString PesquisaSituacaoIpi();
QString PesquisaSituacaoPisCofins();
QString PesquisaAlmoxarifado();
QString PesquisaFornecedorTitulo();
QString PesquisaUnidade();
QString Categoria();
QString ParametrosMateriais();
QString PesquisaCategoria();
QString ModeloDocumento();
QString GravaXML();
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

QString Divergencia();
QString CheckIcms();
QString CheckIpi();
QString CheckPisCofins();
QString FatorConversao();
QString UnidadeMedida();
QString AlmoxarifadoOrdemDireta(bool tabela);
QString AlmoxarifadoOrdemSolicitacao();
QString AlmoxarifadoMaterial(bool tabela);

// DIRETA of the listed orders ("ORDEM1", "ORDEM2"... one per order).
QString OrdemCompraDireta(int ordens);
QString Fornecedor();

QString NotaFiscalPorChave();
// A paper producer invoice by date, kind, number and series, and by its total when given.
QString NotaProdutor(bool comValor);
QString InsereDocReferenciado();
QString InsereParametroCTe();
// What the forms share of the mapping, the save and the fetch form.
QString NatOperacao();
QString STIcmsPara();
QString IPIPara();
QString AplicacaoDireta();
QString ClienteEntidade();
QString FornecedorEntidade();
QString Cidade();
QString QtdeCaixaTransferencia();
QString ParametrosEDoc();
QString ConsultaNota();
QString CNPJDestinatario();
QString FornecedorCGC();
// What the first form reads as the second does.
QString BuscaNfe();
QString AlmoxarifadoEstoque();
QString PISCofinsPara();
} // namespace ImportacaoSQL

// Binds one parameter per order of `ordens` under `prefixo` + 1, 2, ... and returns the list
// "(:prefixo1, :prefixo2...)" the statement compares with.
QString ListaOrdensSQL(const QString& prefixo, int ordens);
void VinculaOrdens(TQuery& q, const QString& prefixo, const QStringList& ordens);
