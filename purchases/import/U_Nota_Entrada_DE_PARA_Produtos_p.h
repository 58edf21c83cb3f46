#pragma once
// The statements of the NF-e 2.00 / CT-e 1.04 import form that differ from its twins', kept
// verbatim beside it; every value is a bound parameter.
#include <QtCore/QString>

namespace ImportacaoV1SQL {
QString ItensCompra();
QString MaterialFornecedor();
QString BuscaParametroImport();
QString FornecedorCfop();
QString PesquisaCfop();
QString CheckCfop();
QString CstPadraoIpi();
QString Material();
QString Fornecedor(bool porCodigo);
QString InsereNotaEntrada(bool cidadesFrete);
QString GeraTributacaoItem();
} // namespace ImportacaoV1SQL
