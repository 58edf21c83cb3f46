#pragma once
// The statements of the XML import's CT-e road; every value is a bound parameter.
#include <QtCore/QString>

namespace ImportacaoCTeSQL {
// The supplier's carrier and its instalment rules for a category (one row also for no carrier).
QString VerificaTransportadora();
// The category's CT-e import parameter for a description, in any letter case.
QString ParametroCTe();
// The supplier search of a title's supplier cell.
QString PesquisaFornecedor();
QString RazaoSocialFornecedor();
QString TipoDocumentosRelacionados();
} // namespace ImportacaoCTeSQL
