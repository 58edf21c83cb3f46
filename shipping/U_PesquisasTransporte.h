#pragma once
#include <QtCore/QString>

// The look-up statements of a load list's crew and vehicle, shared by the billing
// screen's load-list tab and the load-list editor.

// Employees (driver, deliverers): "Nome", "Código"; the word search narrows the name.
QString SqlPesquisaFuncionariosTransporte();
// Active vehicles with their usual driver: "Descrição", "Código", "Placa", "Motorista",
// "Transporte".
QString SqlPesquisaVeiculosTransporte();
