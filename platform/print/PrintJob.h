#pragma once
// The buffered content of one dot-matrix print job: pages of character cells, each
// cell carrying the style it was written with. Rows and columns count from 1.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

// Lines per inch.
enum TLPP { Seis, Oito };
// Default pitch of a page, characters per inch (declaration order as the forms use it).
enum TFonteTamanho { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
// Text styles of ImpF.
enum TTipoFonte { negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15 };

// A set of TTipoFonte, written {negrito, comp17} or comp17 alone.
class TFonte {
public:
    constexpr TFonte() = default;
    constexpr TFonte(TTipoFonte f) : bits_(uint16_t(1u << f)) {}
    constexpr TFonte(std::initializer_list<TTipoFonte> l)
    {
        for (TTipoFonte f : l) bits_ |= uint16_t(1u << f);
    }
    constexpr bool Contains(TTipoFonte f) const { return bits_ & (1u << f); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr uint16_t Bits() const { return bits_; }
    constexpr TFonte operator|(TFonte o) const { TFonte r; r.bits_ = bits_ | o.bits_; return r; }
    friend constexpr bool operator==(TFonte a, TFonte b) { return a.bits_ == b.bits_; }
    // "negrito,comp17" (declaration order); "" for the empty set.
    QString ToString() const;

private:
    uint16_t bits_ = 0;
};

// Horizontal pitch actually printed for a style set on a page whose default is padrao:
// the explicit pitch of the set, else the page default. Expanded doubles the width.
// Widths are in 1/600 inch.
int RDLarguraCaractere(TFonte fonte, TFonteTamanho padrao);
double RDCpi(TFonteTamanho t);
double RDLpi(TLPP l);

struct TPrintCell {
    QChar ch;
    TFonte fonte; // the set as written; empty means the page's default font
};

struct TPrintLine {
    std::map<int, TPrintCell> cells; // column -> cell
    TLPP lpp = Seis;                 // spacing after this line
};

struct TPrintPage {
    int linhas = 66;
    int colunas = 80;
    TLPP lpp = Seis; // spacing of lines never written
    TFonteTamanho fontePadrao = S10cpp;
    std::map<int, TPrintLine> lines; // row -> line

    // Characters from (linha, coluna) on, n of them (n < 0: to the last written cell of
    // the line); unwritten cells read as blanks.
    QString Texto(int linha, int coluna, int n = -1) const;
    // The style set of one cell; empty when unwritten.
    TFonte FonteEm(int linha, int coluna) const;
    bool Escrita(int linha, int coluna) const;
    // The page as text: linhas entries, trailing blanks removed.
    QStringList Linhas() const;
    // Spacing that applies after row r (the row's own, else the nearest written row
    // above it, else the page's).
    TLPP EspacamentoApos(int linha) const;
};

struct TPrintJob {
    QString titulo;
    int copias = 1;
    std::vector<TPrintPage> paginas;
};
