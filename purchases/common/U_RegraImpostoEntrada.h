#pragma once
// The entry-tax rules: the one place that finds the ICMS, IPI and PIS/COFINS treatment a
// purchase item receives from the rule tables kept per entry category (maintained by
// another module of the suite, only read here). The item window, the XML import forms
// and the shipper-platform imports ask whether automatic entry taxes are on, then ask
// for each item's three rules and copy what they get into the item.
//
// Every routine runs its statement on a query of its own on "Data_Base", made and freed
// within the call; every value is bound.
//
// The entry-tax rules: whether automatic entry taxes are on (`ImpostoEntradaAutomaticoAtivo`,
// `InicioImpostoEntradaAutomatico`, `ImpostoEntradaAutomaticoVigente`) and the ICMS, IPI and
// PIS/COFINS rule of an item (`BuscarRegraImpostoEntrada*`, a `TRetornaRegra`: one element per
// column, or `[0]`). Within a rank the latest start, then the highest key, wins; a look-up that
// fails answers `[0]` and says so in the log. `common/U_Nota_Entrada_Detalhe_Item_RegrasImposto`
// is the viewer of an item's three rules (`ChamaTela`).
//
// the entry-tax rules: whether automatic entry taxes are on (`ImpostoEntradaAutomaticoAtivo`,
// `InicioImpostoEntradaAutomatico`, `ImpostoEntradaAutomaticoVigente`) and the ICMS, IPI and
// PIS/COFINS rule of an item (`BuscarRegraImpostoEntrada*`, a `TRetornaRegra`: one element per
// column, or `[0]`). Within a rank the latest start, then the highest key, wins; a look-up that
// fails answers `[0]` and says so in the log. `common/U_Nota_Entrada_Detalhe_Item_RegrasImposto`
// is the viewer of an item's three rules (`ChamaTela`).
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

// A rule look-up's answer: one element per column of the look-up's select list, or
// exactly one element holding the integer 0 when no rule applies. Element 0 is always
// the rule's key, so an element 0 equal to 0 reads as "no rule".
using TRetornaRegra = std::vector<Variant>;

// True only when NORVA.CONFIG_NORVA has a row whose INICIO_IMPOSTO_ENTRADA_AUTO is
// set. A database error reaches the caller.
bool ImpostoEntradaAutomaticoAtivo();
// The date from which automatic entry taxes are in force; Null when the table has no
// row (or the date is not set). A database error reaches the caller.
Variant InicioImpostoEntradaAutomatico();
// What every caller decides with the two routines above: automatic entry taxes apply to
// a document of this date (the entry date; for a shipper-platform CT-e its emission
// date) when they are on and the date's day is not before the start's day.
bool ImpostoEntradaAutomaticoVigente(TDateTime dataDocumento);

// The rule of the lowest rank with a row valid on the entry day (whole days, both ends
// included, a null end open); within a rank the latest DATA_INICIAL wins, then the
// highest key. Any error while the statement prepares, binds or opens gives the no-rule
// answer, and is written to the log; a caller that must tell a failed look-up from a missing
// rule passes `erro`, which then holds the error's text (empty when the look-up ran).
TRetornaRegra BuscarRegraImpostoEntradaICMS(int categoria, const QString& ufOrigem, const QString& ufDestino,
                                            int naturezaEstabelecimento, int enquadramentoEstabelecimento,
                                            int classificacaoFiscal, TDateTime dataEntrada,
                                            QString* erro = nullptr);                                 // 32 elements
TRetornaRegra BuscarRegraImpostoEntradaIPI(int categoria, int classificacaoFiscal, int entidade,
                                           TDateTime dataEntrada, QString* erro = nullptr);           // 14 elements
TRetornaRegra BuscarRegraImpostoEntradaPISCOFINS(int categoria, int classificacaoFiscal, int enquadramentoEstabelecimento,
                                                 int entidade, TDateTime dataEntrada,
                                                 QString* erro = nullptr);                            // 19 elements

// The look-ups' statements as they are run, line by line.
namespace RegraImpostoEntradaSQL {
QStringList ICMS();
QStringList IPI();
QStringList PISCOFINS();
} // namespace RegraImpostoEntradaSQL
