#pragma once
// RegrasItemEntrada: what the purchase-invoice item window decides without a screen or the
// database: which situations of the invoice lock the item, what the show leaves editable, when
// the intermediary is named and the invoice's discount locks the item's, when the batch and DIFAL
// tabs are shown, when an item is keyed by its goods value alone, the single-phase fuel CSTs, and the
// split of an interstate item's DIFAL between the start and the destination state with the
// poverty fund once the database's functions gave the differential's base and value.
#include "platform/core/Decimal.h"
#include <QtCore/QString>

namespace RegrasItemEntrada {

// An invoice cancelled, closed, under analysis or born of a reception (C, F, O, R by the
// situation's first letter, any case) keeps its items as they are.
bool NotaFechada(const QString& situacao);

// A closed invoice or one under analysis (F, O) shows its item read-only: no new item, no save.
bool NotaSoLeitura(const QString& situacao);

// The batch and validity tab: a batch-controlled material (UTILIZA_LOTE_VALIDADE "S") outside a
// transfer, on an invoice whose situation does not begin with C, R or O (a blank situation
// begins with none of them and hides the tab as they do).
bool AbaLoteVisivel(const QString& utilizaLote, double transferencia, const QString& situacao);

// Without stock, a delivered purchase order or a bulletin the item is keyed by its goods value
// alone: its quantities, unit value and discounts stay at 0.
bool SoValor(int estoque, bool semOrdemEntregue, bool semBoletim);

// What the show leaves editable of the item by the invoice: nothing on an invoice NotaFechada
// locks; on an imported invoice only the box quantity, the warehouse and the use (its code and
// values came with the document); everything otherwise.
enum class TEdicaoExibicao { Nenhuma, Importada, Completa };
TEdicaoExibicao EdicaoExibicao(bool importada, const QString& situacao);

// The intermediary is named for a purchase on another's account or through an intermediary
// (the type's second and third choices).
bool IntermediadorNomeado(int tipoIntermediador);

// A discount keyed on the invoice while its edit is open locks the item's own discount edits.
bool DescontoDaNota(bool descontoNotaEditavel, double descontosNota);

// The single-phase fuel ICMS situations.
bool TributacaoMonofasica(const QString& cst);

// The DIFAL tab: an interstate or foreign entry CFOP (beginning with 2 or 3), or a CT-e that
// computes DIFAL.
bool AbaDifalVisivel(const QString& cfop, bool cteDifal);

// ---- the DIFAL split ----
// A share of the destination state left at 0 (or null) is taken as 100; a negative share stays,
// and the split then zeroes the values. A poverty percentage of 0 or less is taken as 0.
Decimal PartilhaInformada(Decimal partilha);
Decimal PobrezaInformada(Decimal pobreza);

// The item's DIFAL values as the split leaves them.
struct TPartilhaDifal {
    enum class Desfecho {
        Calculada,  // the four values below are written
        Zerada,     // the four values are written as 0
        SemAliquota // as Zerada, and the user is told the destination rate is missing
    };
    Desfecho desfecho = Desfecho::Calculada;
    Decimal baseDestino, valorInicio, valorDestino, valorPobreza;
};

// What the split is computed from: the DIFAL form ("U" is the single base), the item's ICMS
// base, the interstate and destination rates, the destination's reduction, the poverty and
// share percentages (as PartilhaInformada/PobrezaInformada leave them).
struct TEntradaPartilhaDifal {
    QString forma;
    Decimal base, aliquotaInterestadual, aliquotaDestino, reducaoDestino, pobreza, partilha;
};

// The split can be computed only with an interstate and a destination rate and a share above
// 0; otherwise the values are zeroed, and the user told when the destination rate is missing.
// Calculada means the split goes on.
TPartilhaDifal::Desfecho ConferePartilha(const TEntradaPartilhaDifal& e);

// The split, from the differential's base and value the database computed for the item
// (baseDifal, valorDifal): rounded half-even to the cent, save the single base's reduced base,
// rounded half away from zero. A destination rate that leaves nothing to gross the base up by
// zeroes the values and tells the user.
TPartilhaDifal CalculaPartilha(const TEntradaPartilhaDifal& e, Decimal baseDifal, Decimal valorDifal);

} // namespace RegrasItemEntrada
