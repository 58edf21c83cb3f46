#pragma once
// XLSX workbook writer for grid and report exports. Rows and columns count from 0
// (row 0 is the sheet's first row). The file is written by Save; nothing is left on
// disk before it. Texts stay texts ("00123" is not turned into a number).
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>

class ESpreadsheetError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ESpreadsheetError"; }
};

// Raises on a sheet name a workbook cannot hold: empty, more than 31 characters, any of
// []:*?/\, or the name of another sheet (letter case aside).
void ValidaNomeFolha(const QString& nome, const QStringList& existentes);

class TPlanilhaXlsx {
public:
    explicit TPlanilhaXlsx(const QString& caminho);
    ~TPlanilhaXlsx(); // an unsaved workbook is discarded (no file)
    TPlanilhaXlsx(const TPlanilhaXlsx&) = delete;
    TPlanilhaXlsx& operator=(const TPlanilhaXlsx&) = delete;

    // Adds a sheet and makes it current; raises on an invalid or repeated name
    // (more than 31 characters, or any of []:*?/\).
    int AdicionaPlanilha(const QString& nome);
    int Planilhas() const;
    void PlanilhaAtual(int indice);

    // numFormato: an Excel number format ("#,##0.00", "0"); empty for General.
    void Numero(int linha, int coluna, double valor, const QString& numFormato = QString(), bool negrito = false);
    void Texto(int linha, int coluna, const QString& texto, bool negrito = false);
    // A date-time as the spreadsheet's serial date with the given format.
    void Data(int linha, int coluna, TDateTime valor, const QString& formato = QStringLiteral("dd/mm/yyyy"));
    // "=SUM(A2:A10)" (the leading "=" is optional).
    void Formula(int linha, int coluna, const QString& formula, const QString& numFormato = QString());
    void Vazio(int linha, int coluna);
    void LarguraColuna(int coluna, double largura); // in characters
    void Save();
    QString Caminho() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
