#pragma once
// Excel 97-2003 workbook writer (".xls": BIFF8 records in a compound document), for
// the grid exports that offer that format beside XLSX. Rows and columns count from 0.
// The format holds at most 65536 rows and 256 columns per sheet; a cell past them
// raises. The file is written whole by Save (through a temporary file), or not at all.
#include "platform/core/DateTime.h"
#include "platform/report/Spreadsheet.h"
#include <QtCore/QString>
#include <memory>

class TPlanilhaXls {
public:
    explicit TPlanilhaXls(const QString& caminho);
    ~TPlanilhaXls();
    TPlanilhaXls(const TPlanilhaXls&) = delete;
    TPlanilhaXls& operator=(const TPlanilhaXls&) = delete;

    // As TPlanilhaXlsx: a sheet name is checked by ValidaNomeFolha.
    int AdicionaPlanilha(const QString& nome);
    int Planilhas() const;
    void PlanilhaAtual(int indice);

    // numFormato: an Excel number format ("#,##0.00"); empty for General.
    void Numero(int linha, int coluna, double valor, const QString& numFormato = QString(), bool negrito = false);
    void Texto(int linha, int coluna, const QString& texto, bool negrito = false);
    void Data(int linha, int coluna, TDateTime valor, const QString& formato = QStringLiteral("dd/mm/yyyy"));
    void Vazio(int linha, int coluna);
    void LarguraColuna(int coluna, double largura); // in characters
    void Save();
    QString Caminho() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
