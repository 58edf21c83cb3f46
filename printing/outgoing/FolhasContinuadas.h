#pragma once
// Continued sheets with carried totals: the item rows of one invoice spread over as many
// sheets of a pre-printed form as they need. A full sheet ends with "A TRANSPORTAR" and
// the total so far, its foot and a new page with the head again; the next sheet starts
// with "DE TRANSPORTE" and that total. The paginator only counts and places: it reads no
// database and writes through the two calls it is given, so every edition with such a
// form (and its tests) drives the same machine with its own capacities, texts and places.
//
// A sheet is changed only when a counted row still follows, so the last sheet is never
// an empty one, and the sheet count printed in the labels is the number of sheets the
// rows really take; a form that counts its sheets from its rows (trocaPorRestantes)
// changes a full sheet while its count allows, after the last row too.
#include "platform/print/PrintJob.h"
#include <QtCore/QString>
#include <functional>
#include <vector>

// One carry line: the text at its column, the carried total after it or at a column of
// its own, right-aligned in a width when given.
struct TTextoTransporte {
    QString texto;
    int coluna = 0;
    QString formato;
    int colunaValor = 0;  // 0: the total right after the text
    int larguraValor = 0; // 0: as formatted
    TFonte fonte = TFonte();
};

struct TRegrasFolhas {
    int capacidade = 15;       // rows on a sheet until the first carried-in line
    int linhaInicial = 19;     // the line before a sheet's first row
    int reducaoTransporte = 1; // rows fewer on a sheet once a carried-in line was printed
    TTextoTransporte deTransporte;
    TTextoTransporte aTransportar;
    int linhaInicialSeguinte = 0; // the line before the first row of a later sheet (0: linhaInicial)
    int linhasAteTransportar = 1; // lines from a full sheet's last row down to its carried-out line
    bool deTransporteSempre = false; // the carried-in line even when nothing was carried (else only above 0)
    // The form's own count: the sheets are the invoice's rows (Inicia) over the capacity,
    // rounded up; a full sheet of an invoice of more rows than a sheet holds ends with its
    // carried-out line, and changes while sheets remain, after its last row too.
    bool trocaPorRestantes = false;
    // With trocaPorRestantes: a full sheet changes only for an invoice of more rows than
    // this (0: one fewer than the capacity, so an invoice that fills one sheet changes too).
    int trocaComMaisDe = 0;
    // With trocaPorRestantes: the rows one sheet counts for the sheet count (0: the capacity).
    int linhasPorFolhaContada = 0;
    // With trocaPorRestantes: a full sheet changes only while its own rows are fewer than
    // the invoice's, so a first sheet that holds every row keeps them.
    bool trocaAbaixoDoTotal = false;
    // Without trocaPorRestantes: a document of this many lines or fewer stays on one sheet,
    // past the capacity (0: none).
    int umaFolhaAte = 0;
};

// The carry lines of the dot-matrix forms that write "A TRANSPORTAR....    " (the total
// in "##,###,##0.00") at `colunaA` and "DE TRANSPORTE .....  " (in "###,###,##0.00") at
// `colunaDe`, each total right after its text.
void TransportePontilhado(TRegrasFolhas& r, int colunaA, int colunaDe);

class TFolhasContinuadas {
public:
    using TImprime = std::function<void(int linha, int coluna, const QString& texto, TFonte fonte)>;
    // Ends the full sheet `folha` (from 1) of `folhas`: its foot, the new page and the head.
    using TTrocaFolha = std::function<void(int folha, int folhas)>;

    TFolhasContinuadas(TRegrasFolhas regras, TImprime imprime, TTrocaFolha troca);

    // The number of sheets `linhas` counted rows take.
    static int ContaFolhas(const TRegrasFolhas& regras, int linhas);

    // The number of sheets rows of these carried totals take, each row one line: a form
    // whose rows carry nothing never prints a carried-in line, so its sheets keep their
    // first capacity and the count follows what the rows really do.
    // A row may take several lines (`pesos`, one each when empty), as DepoisDaLinha counts it.
    static int ContaFolhas(const TRegrasFolhas& regras, const std::vector<double>& totais, const std::vector<int>& pesos = {});

    // A new invoice of `linhas` counted rows: first sheet, nothing carried.
    void Inicia(int linhas);
    // The same, the sheet count taken from the rows' carried totals (with trocaPorRestantes
    // from the number of rows, as Inicia(int)).
    void Inicia(const std::vector<double>& totais, const std::vector<int>& pesos = {});
    // Before a counted row: the next line, and the carried-in line first when a sheet
    // was just changed. The row is then printed on `linha` (it may move it on).
    void AntesDaLinha();
    // After the row: its total carried; a full sheet with rows still to come is closed.
    // A row that takes more than one line of the sheet counts `peso` lines (then `linhas`
    // of Inicia counts lines, not rows).
    void DepoisDaLinha(double total, int peso = 1);
    // Closes the sheet now, whatever its count (another band of the form is full): its
    // carried-out line and the change; the next AntesDaLinha opens the new sheet with the
    // carried-in line.
    void Troca();

    int linha = 0;
    int Folhas() const { return folhas_; }
    int Folha() const { return folha_; }          // the sheet being written, from 1
    double Transportado() const { return total_; }
    bool TransporteRecebido() const { return recebido_; }
    int LinhasNaFolha() const { return naFolha_; }

private:
    void ImprimeTransporte(const TTextoTransporte& t);
    void FechaFolha();
    int CapacidadeAtual() const { return regras_.capacidade - (recebido_ ? regras_.reducaoTransporte : 0); }

    TRegrasFolhas regras_;
    TImprime imprime_;
    TTrocaFolha troca_;
    int linhas_ = 0, feitas_ = 0, naFolha_ = 0, folha_ = 1, folhas_ = 1, restantes_ = 0;
    double total_ = 0;
    bool pendente_ = false, recebido_ = false;
};
