#pragma once
// The statements of the NF-e 3.10 / CT-e 2.00 import form, kept verbatim beside it; every
// value is a bound parameter.
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace ImportacaoV2SQL {
// Loading and the form's own queries.
QString Almoxarifado();
QString ContaContabil();
// The distribution's look-ups (PesquisaCampo 8 and 9).
QString PesquisaContaContabil();
QString PesquisaObjetoCusto(bool daConta);
// The PARA checks and the rate columns.
QString CheckCfop();
QString TipoTributacaoIcms();
QString TipoTributacaoIpi();
QString TipoTributacaoPisCofins();
// The item's material, units and quantities.
QString Material();
QString SolicitacaoAplicacaoDireta();
QString FatorConversaoCompra();
// The mapping by entry category.
QString MaterialFornecedor();
QString IPIPara();
QString BuscaParametroImport();
QString QtdeAuxCategoria();
QString InsereNotaEntrada();
} // namespace ImportacaoV2SQL
