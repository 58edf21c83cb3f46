#pragma once
// Spreadsheet export of a dataset: row 0 the fields' display labels in bold, then
// one row per record from the first: floats as numbers, integers as whole numbers,
// dates and date-times as dates, everything else as its display text ("00123"
// stays a text).
#include <QtCore/QString>

class TDataSet;

void ExportaDataSetXlsx(TDataSet& ds, const QString& caminho, const QString& nomePlanilha = QStringLiteral("Relatório"));
