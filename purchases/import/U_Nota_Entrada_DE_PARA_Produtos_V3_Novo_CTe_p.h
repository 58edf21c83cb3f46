#pragma once
// The statements of the XML import's CT-e road; every value is a bound parameter.
#include <QtCore/QString>

namespace ImportacaoCTeSQL {
// The supplier's carrier and its instalment rules for a category (one row also for no carrier).
QString VerificaTransportadora();
// The category's CT-e import parameter for a description, in any letter case.
QString ParametroCTe();
QString InsereParametroCTe();
// The supplier search of a title's supplier cell.
QString PesquisaFornecedor();
QString RazaoSocialFornecedor();
QString RelacionarDocumentos();
QString NotaFiscalPorChave();
// A paper producer invoice by date, kind, number and series, and by its total when given.
QString NotaProdutor(bool comValor);
QString InsereDocReferenciado();
QString TipoDocumentosRelacionados();
} // namespace ImportacaoCTeSQL
