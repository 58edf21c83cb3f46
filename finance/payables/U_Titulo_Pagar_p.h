#pragma once
// The statements of the payable-title browser, shared by its units and its tests.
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
} // namespace TituloPagarSQL
