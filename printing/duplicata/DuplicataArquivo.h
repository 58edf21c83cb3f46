#pragma once
// The run shared by the text-file duplicata editions (Gramolt, Dremoca, Sabulino).
//
// One file per call, in the print-file folder under a name of its own: each duplicata
// is a block of 36 lines (line 1 the condensed-on escape), the file ends with the
// condensed-off line and goes whole to the port "PRN". Each title's mark ('G' to 'I') is
// written after its block, in no transaction of the edition's own: a failure (a
// statement, the file, the port) ends the run with nothing at the port and the marks
// written before it kept.
#include <QtCore/QString>
#include <array>
#include <functional>

class TDataSet;
class TF_Nota_Faturada;

// Lines 2 to 36 of one duplicata (index = line number; 0 and 1 unused).
struct TBlocoDuplicata {
    std::array<QString, 37> linhas;
    QString& operator[](int linha) { return linhas.at(linha); }
};

struct TEdicaoArquivoDuplicata {
    // Opens the form's Q_Impressao_Duplicata on the run's duplicatas.
    std::function<void(TF_Nota_Faturada&)> abreDuplicatas;
    // The block of the current row (the form's amount-in-words texts already set).
    std::function<void(const TDataSet&, TF_Nota_Faturada&, TBlocoDuplicata&)> monta;
    bool marcaImpressa = true;
};

void ImprimeDuplicatasEmArquivo(TF_Nota_Faturada& form, const TEdicaoArquivoDuplicata& edicao);

// Gramolt's and Dremoca's duplicata query: the form's sql_impressao_duplicata on key 0;
// with no rows and butchers on the load list, the form's duplicatas without titles
// (whose SQL then stays in sql_impressao_duplicata).
void AbreDuplicatasComMarchant(TF_Nota_Faturada& form);

// The amount in words (the form's three slices) from that line on, after the margin.
void LinhasExtensoDuplicata(TBlocoDuplicata& b, int primeira, const QString& margem, const TF_Nota_Faturada& form);

// The duplicata line shared by Gramolt and Dremoca: invoice, value, title, due date.
QString LinhaValoresDuplicata(const TDataSet& ds, int antes, int entreTituloEVencimento);
