#pragma once
// The statements of an expense contract and its open instalments: the search of the
// supplier's contracts with a pending value, one contract's pending value, the search of its
// open instalments and one instalment by its sequence or number. A title another invoice
// already holds is not open. Every value is bound.
#include <QtCore/QString>

namespace NotaEntradaCabecalhoSQL {
QString PesquisaContrato();
QString ContratoPendente();
QString PesquisaParcela();
QString Parcela();
} // namespace NotaEntradaCabecalhoSQL
