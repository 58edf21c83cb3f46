#pragma once
// The statements of the item's cost-distribution dialog; every value is bound.
#include <QtCore/QString>

namespace NotaEntradaItemCustoSQL {
QString InformarEquipamento();
QString ObjCusto();
QString FiltroReferenciada(double referenciada, const char* empenho, const char* empresa, bool grupoDaMatriz);
QString EmpenhosAplicacaoDireta(double referenciada, bool validacao);
QString EmpenhosUnificado(double referenciada, bool validacao);
QString PesquisaBem();
QString BemDoGrupo();
QString PesquisaOrdemManutencao();
QString OrdemManutencao();
QString OrdensFrota(bool validacao);
} // namespace NotaEntradaItemCustoSQL

namespace NotaEntradaItemCusto {
// What the detail window's Q_VerificaNotasReferenciadas says of the browser's current invoice
// (0 without the window or a row).
double ReferenciadaDaNota();
} // namespace NotaEntradaItemCusto
