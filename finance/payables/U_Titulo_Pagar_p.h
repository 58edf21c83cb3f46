#pragma once
// The statements of the payable-title browser, shared by its units and its tests.
#include "platform/core/Variant.h"
#include "shell/routines/U_NORVA_BD.h"
#include <QtCore/QStringList>
#include <vector>

enum class TTipoValorPesquisa { Texto, Numero, Data };

// One item of the search's field choice: its caption, the column its stretch compares,
// the parameter that stretch binds and how the typed word is read.
struct TCampoPesquisaTitulo {
    const char* item;
    const char* coluna;
    const char* parametro;
    TTipoValorPesquisa tipo;
};

namespace TituloPagarSQL {
const QStringList& ColunasGravadas();
QStringList ColunasInclusao();   // the 68 columns an insert writes
QStringList ColunasAlteracao();  // the 63 columns an update writes
QStringList Inclusao();
QStringList Alteracao();
QStringList Exclusao();
QStringList Pesquisa();
// The field choice, by item index: stretch "CRITERIO-" + the index in two digits.
const std::vector<TCampoPesquisaTitulo>& CamposPesquisa();
// The first column of the first row of a statement, the named values bound (those the
// statement does not name are left out); Null when there is no row.
Variant PrimeiroValor(const QString& sql, TValoresConsulta valores);
} // namespace TituloPagarSQL
