#pragma once
// The titles listings' shared layout: the search's status boxes as report texts, and the
// columns of a listing with its amounts summed.
#include <QtCore/QString>
#include <initializer_list>

class TCheckBox;
class TRpBand;
class TRpImage;
class TRpReport;

// "(X) " or "( ) " and the box's caption: a search box as the report copies it.
QString CaixaListagem(const TCheckBox* caixa);

// One column of a listing: its title and field, its place and width in millimetres, and
// whether it is an amount (right-aligned, "##,##0.00", summed at the end).
struct TColunaListagem {
    const char* titulo;
    const char* campo;
    double left, width;
    bool valor;
};

// The column titles on the header band at `topo` (bold), the fields on a new detail band
// and, on a new summary band, "Total" at `leftTotal` and the sums of the amounts.
void MontaColunasListagem(TRpReport& relatorio, TRpBand* cabecalho, double topo, double leftTotal,
                          std::initializer_list<TColunaListagem> colunas);

// The company's logo into a report's image the first time it prints enabled (its Tag then
// marks it read, for the life of the report); a logo that cannot be read leaves the image
// empty and the report prints all the same.
void LogotipoUmaVez(TRpImage* logo);
