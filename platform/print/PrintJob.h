#pragma once
// The content of one dot-matrix print job. The job is its call list: every placement
// (Imp, ImpF, ImpD, ImpC, LinhaH) is kept as it was made, whatever the page size. The
// cell grid that the preview, the ESC/P output and the recorder read is derived from
// the calls when the job is closed, by one rule (RDMontaGrade):
//   - a placement starts at x = (column - 1) / default pitch of the page; each of its
//     characters advances by its own pitch (comp12/15/17/20 narrower, expandido double);
//   - CR inside a text goes back to the call's column, LF to the next row;
//   - a later character wins: it removes every earlier cell of its row whose extent
//     overlaps its own, blanks included (a blank written later covers what was there);
//   - nothing is clipped at the page's columns or rows: the grid keeps it and each
//     renderer decides (the ESC/P output prints it, the preview shows it past the edge);
//   - columns and rows below 1 are placed at 1.
// Positions are in 1/600 inch. Rows and columns count from 1.
#include <QtCore/QByteArray>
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

// The character table a printer model selects for accented text.
enum TTabelaCaracteres { tcPc850, tcCp1252 };
// Accented letters: transliterated to plain ASCII (Transliterate and SemAcento, the
// names the forms carry) or printed with the model's character table (ComAcento).
enum TAcentuacao { Transliterate, SemAcento, ComAcento };

// Accented and typographic characters to plain ASCII ("Ação" -> "Acao", "º" -> "o");
// a character with no plain form becomes a blank, never "?".
QString RDTranslitera(const QString& texto);
// The text in the bytes of a character table; what the table lacks is transliterated.
// Control characters become blanks.
QByteArray RDCodifica(const QString& texto, TTabelaCaracteres tabela);

enum TTipoChamada { tcImp, tcImpF, tcImpD, tcImpC, tcLinhaH };

// One placement as the form made it.
struct TRDChamada {
    int seq = 0;    // order of the call in the job, from 1
    int pagina = 0; // from 1
    int linha = 0;
    int coluna = 0; // as given (ImpD: the column the text ends at; ImpC: its centre;
                    // LinhaH: the first column, colunaFinal the last)
    QString texto;
    TFonte fonte;
    TTipoChamada tipo = tcImp;
    int colunaFinal = 0;
};

struct TPrintCell {
    QChar ch;
    TFonte fonte; // the set as written; empty means the page's default font
    int x = 0;       // left edge, 1/600 inch from the first column
    int largura = 0; // 1/600 inch
};

struct TPrintLine {
    std::vector<TPrintCell> cells; // in x order, never overlapping
};

struct TPrintPage {
    int linhas = 66;
    int colunas = 80;
    TLPP lpp = Seis;
    TFonteTamanho fontePadrao = S10cpp;
    std::vector<TRDChamada> chamadas; // the page's calls, in order
    std::map<int, TPrintLine> lines;  // row -> line, derived from chamadas

    // The row as text: each cell one character, a gap between cells as many blanks as
    // default-pitch cells fit in it.
    QString LinhaTexto(int linha) const;
    // Characters n of that text from column coluna on (n < 0: to its end); blanks where
    // nothing was written.
    QString Texto(int linha, int coluna, int n = -1) const;
    // The style set of the character at that column of the row's text; empty when none.
    TFonte FonteEm(int linha, int coluna) const;
    bool Escrita(int linha, int coluna) const;
    // The page as text: max(linhas, last written row) entries, trailing blanks removed.
    QStringList Linhas() const;
    TLPP EspacamentoApos(int) const { return lpp; }
    int UltimaLinha() const { return lines.empty() ? 0 : lines.rbegin()->first; }
    // The right edge of the rightmost cell, 1/600 inch (0 when empty).
    int LarguraEscrita() const;
};

// Builds page.lines from page.chamadas (the rule at the top of this file). With
// acentuacao other than ComAcento the texts are transliterated first.
void RDMontaGrade(TPrintPage& page, TAcentuacao acentuacao);

struct TPrintJob {
    QString titulo;
    int copias = 1;
    TAcentuacao acentuacao = Transliterate;
    std::vector<TPrintPage> paginas;
    // Every call of the job, in order.
    std::vector<TRDChamada> Chamadas() const;
};
