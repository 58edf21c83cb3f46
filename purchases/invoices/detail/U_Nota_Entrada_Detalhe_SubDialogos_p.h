#pragma once
// What the detail window's order, tax, freight and cost dialogs share: the invoice they work
// for (the detail window's row, the browser's current invoice), a number read from a column
// (null or empty as 0), the shared look-up of the second generation on a statement with its
// bound values, and the colour an editable control takes.
#include "purchases/common/NotaEntradaSubDialogos.h"
#include "platform/core/Variant.h"
#include "platform/ui/Types.h"
#include <QtCore/QString>
#include <utility>
#include <vector>

class TField;
class TControl;
class TWinControl;
class TDataSet;

// The dialogs' own statements, kept beside each dialog; every value is bound.
namespace NotaEntradaFreteSQL {
QString PesquisaFornecedor();
QString PesquisaNota();
QString NotasDoNumero();
QString EscolhaNotaDoNumero();
} // namespace NotaEntradaFreteSQL

namespace NotaEntradaOrdemSQL {
QString PesquisaOrdem();
QString OrdemDigitada();
QString GeraItemEntrada();
QString ValoresOrdem();
} // namespace NotaEntradaOrdemSQL

namespace NotaEntradaOutraTributacaoSQL {
QString PesquisaTipoImposto();
QString TipoImposto();
QString PesquisaCodigoRetencao();
QString CodigoRetencao();
} // namespace NotaEntradaOutraTributacaoSQL
