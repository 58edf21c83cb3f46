/*
 * Turns a page's recorded calls into a grid of positioned characters and reads that grid back as
 * text. RDMontaGrade takes the calls in order, gets the printed text and start x from RDPosiciona,
 * and puts each character down through RDColoca, which keeps a row sorted and free of overlaps.
 * The text queries share RDVista, so they find an empty page until RDMontaGrade has run.
 * RDLarguraCaractere supplies the integer widths that placement and reading both depend on; a
 * change there moves everything. RDCodifica works apart from the grid and turns text into a
 * character table's bytes.
 */
#include "platform/print/PrintJob.h"
#include "platform/core/Codec.h"
#include <QtCore/QHash>
#include <algorithm>

QString TFonte::ToString() const
{
    // Indexed by the TTipoFonte value, so the order must follow that enum: comp15 stands last,
    // after comp20. {negrito, comp17} has bits 0 and 6 and gives "negrito,comp17".
    static const char* names[] = {"negrito", "italico", "sublinhado", "expandido", "normal",
                                  "comp12", "comp17", "comp20", "comp15"};
    QStringList out;
    for (int i = 0; i < 9; ++i)
        if (bits_ & (1u << i)) out << QLatin1String(names[i]);
    return out.join(QLatin1Char(','));
}

double RDCpi(TFonteTamanho t)
{
    switch (t) {
    case S05cpp: return 5;
    case S10cpp: return 10;
    case S12cpp: return 12;
    case S15cpp: return 15;
    // Must agree with the width of 35 units in RDLarguraCaractere.
    case S17cpp: return 600.0 / 35.0; // condensed 10 cpi: 17.14
    case S20cpp: return 20;
    }
    return 10;
}

double RDLpi(TLPP l) { return l == Oito ? 8 : 6; }

// When a set holds several pitches the narrowest wins, because comp20 is tested first. The style
// normal forces 10 cpi even on a condensed page, while an empty set falls through to the page
// default; that is how callers obtain the column width w0. Example: {comp17, expandido} is 35
// doubled, 70 units.
int RDLarguraCaractere(TFonte fonte, TFonteTamanho padrao)
{
    int w;
    if (fonte.Contains(comp20)) w = 30;
    else if (fonte.Contains(comp17)) w = 35;
    else if (fonte.Contains(comp15)) w = 40;
    else if (fonte.Contains(comp12)) w = 50;
    else if (fonte.Contains(normal)) w = 60;
    else {
        switch (padrao) {
        case S05cpp: w = 120; break;
        case S10cpp: w = 60; break;
        case S12cpp: w = 50; break;
        case S15cpp: w = 40; break;
        case S17cpp: w = 35; break;
        case S20cpp: w = 30; break;
        default: w = 60;
        }
    }
    if (fonte.Contains(expandido)) w *= 2;
    return w;
}

QString RDTranslitera(const QString& texto)
{
    bool ascii = true;
    for (QChar ch : texto)
        if (ch.unicode() >= 128) {
            ascii = false;
            break;
        }
    if (ascii) return texto;
    static const QHash<QChar, QString> especiais = {
        {QChar(0x00BA), QStringLiteral("o")},  {QChar(0x00AA), QStringLiteral("a")},
        {QChar(0x00B0), QStringLiteral("o")},  {QChar(0x00DF), QStringLiteral("ss")},
        {QChar(0x00C6), QStringLiteral("AE")}, {QChar(0x00E6), QStringLiteral("ae")},
        {QChar(0x00D8), QStringLiteral("O")},  {QChar(0x00F8), QStringLiteral("o")},
        {QChar(0x0152), QStringLiteral("OE")}, {QChar(0x0153), QStringLiteral("oe")},
        {QChar(0x00D0), QStringLiteral("D")},  {QChar(0x00F0), QStringLiteral("d")},
        {QChar(0x00DE), QStringLiteral("TH")}, {QChar(0x00FE), QStringLiteral("th")},
        {QChar(0x2018), QStringLiteral("'")},  {QChar(0x2019), QStringLiteral("'")},
        {QChar(0x201C), QStringLiteral("\"")}, {QChar(0x201D), QStringLiteral("\"")},
        {QChar(0x2013), QStringLiteral("-")},  {QChar(0x2014), QStringLiteral("-")},
        {QChar(0x2026), QStringLiteral("...")}, {QChar(0x00A0), QStringLiteral(" ")},
        {QChar(0x00A7), QStringLiteral("S")},  {QChar(0x20AC), QStringLiteral("EUR")},
        {QChar(0x00B2), QStringLiteral("2")},  {QChar(0x00B3), QStringLiteral("3")},
        {QChar(0x00B9), QStringLiteral("1")},  {QChar(0x00B7), QStringLiteral(".")},
        {QChar(0x00AB), QStringLiteral("\"")}, {QChar(0x00BB), QStringLiteral("\"")},
        {QChar(0x00D7), QStringLiteral("x")},  {QChar(0x00F7), QStringLiteral("/")},
        {QChar(0x00A3), QStringLiteral("L")},  {QChar(0x00A2), QStringLiteral("c")},
        {QChar(0x00A5), QStringLiteral("Y")},  {QChar(0x00B5), QStringLiteral("u")},
        {QChar(0x00BF), QStringLiteral("?")},  {QChar(0x00A1), QStringLiteral("!")},
        {QChar(0x00AD), QStringLiteral("-")},  {QChar(0x2022), QStringLiteral("*")},
    };
    QString out;
    out.reserve(texto.size());
    for (QChar ch : texto) {
        if (ch.unicode() < 128) {
            out += ch;
            continue;
        }
        // Looked up before decomposition, since letters such as Ø or ß do not decompose. An entry
        // may be longer than one character ("…" becomes three dots), so the result can be longer
        // than the input.
        auto it = especiais.find(ch);
        if (it != especiais.end()) {
            out += *it;
            continue;
        }
        // Compatibility decomposition splits "ã" into "a" and a combining tilde; the loop below
        // keeps the ASCII part and drops the mark.
        const QString d = QString(ch).normalized(QString::NormalizationForm_KD);
        QString base;
        for (QChar c : d)
            if (c.unicode() >= 32 && c.unicode() < 128) base += c;
        // No plain form at all: a blank keeps the columns of what follows.
        out += base.isEmpty() ? QStringLiteral(" ") : base;
    }
    return out;
}

QByteArray RDCodifica(const QString& texto, TTabelaCaracteres tabela)
{
    QByteArray out;
    out.reserve(texto.size());
    for (QChar ch : texto) {
        const char16_t u = ch.unicode();
        if (u < 32 || u == 127) {
            out += ' ';
            continue;
        }
        if (u < 128) {
            out += char(u);
            continue;
        }
        // -1 marks a character the table lacks. The uchar cast matters: with a signed char, bytes
        // from 0x80 up would turn negative and be taken for missing.
        const int b = tabela == tcCp1252 ? (Cp1252::CanEncode(u) ? uchar(Cp1252::EncodeChar(u)) : -1)
                                         : Pc850::EncodeChar(u);
        // The C1 controls that the Windows table keeps for round trips are not letters.
        if (b >= 0 && !(u >= 0x80 && u < 0xA0)) {
            out += char(b);
            continue;
        }
        // The replacement can take several bytes, so the output may be longer than the text and
        // byte offsets need not match character positions.
        out += RDTranslitera(QString(ch)).toLatin1();
    }
    return out;
}

std::vector<TRDChamada> TPrintJob::Chamadas() const
{
    std::vector<TRDChamada> out;
    for (const TPrintPage& p : paginas) out.insert(out.end(), p.chamadas.begin(), p.chamadas.end());
    return out;
}

namespace {

// The printed form of a call's text and the x where it starts (before the guard).
struct RDTextoPosto {
    QString texto;
    // May be negative here; RDMontaGrade raises it to 0. The wide type keeps extreme columns from
    // overflowing before that happens.
    long long x = 0;
};

// CR and LF each close a line, so "AB\r\nCDE" measures 2, 0 and 3 and returns 3. The last line has
// no terminator, hence the final max.
int RDComprimentoLinha(const QString& t)
{
    // Alignment uses the longest line of the text (a one-line text: its length).
    int maior = 0, atual = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            maior = std::max(maior, atual);
            atual = 0;
        } else {
            ++atual;
        }
    }
    return std::max(maior, atual);
}

// The column is measured in w0, the page's pitch, but the text's extent in w, its own pitch. Text
// is transliterated before it is measured, or a character that expands would shift the aligned
// edge. ImpD of "123" in comp17 at column 20 of a 10 cpi page starts at 20*60 - 3*35 = 1095 and
// ends at 1200, the right edge of column 20.
RDTextoPosto RDPosiciona(const TRDChamada& c, TAcentuacao acentuacao, int w0, int w)
{
    RDTextoPosto r;
    switch (c.tipo) {
    case tcLinhaH: {
        const int a = std::min(c.coluna, c.colunaFinal), b = std::max(c.coluna, c.colunaFinal);
        // The ends may come in either order. Columns below 1 are cut from the length, because the
        // start is later moved to column 1: from -2 to 5 gives 5 dashes, not 8. At least one dash
        // is drawn.
        r.texto = QString(std::max(1, b - std::max(a, 1) + 1), QLatin1Char('-'));
        r.x = ((long long)a - 1) * w0;
        return r;
    }
    case tcImpD:
        r.texto = acentuacao == ComAcento ? c.texto : RDTranslitera(c.texto);
        r.x = (long long)c.coluna * w0 - (long long)RDComprimentoLinha(r.texto) * w;
        return r;
    case tcImpC:
        r.texto = acentuacao == ComAcento ? c.texto : RDTranslitera(c.texto);
        // Half the length is rounded down: "ABC" at column 10 starts at column 9, and "ABCD" at
        // column 8.
        r.x = ((long long)c.coluna - 1) * w0 - (long long)(RDComprimentoLinha(r.texto) / 2) * w;
        return r;
    default:
        r.texto = acentuacao == ComAcento ? c.texto : RDTranslitera(c.texto);
        r.x = ((long long)c.coluna - 1) * w0;
        return r;
    }
}

void RDColoca(TPrintLine& line, const TPrintCell& cell)
{
    auto& cells = line.cells;
    // Most placements go left to right: the new cell follows the last one.
    if (cells.empty() || cells.back().x + cells.back().largura <= cell.x) {
        cells.push_back(cell);
        return;
    }
    const int fim = cell.x + cell.largura;
    // Cells never overlap, so their right edges grow with x: the first cell that ends
    // after the new one starts, and the first that starts at or after its end.
    auto de = std::partition_point(cells.begin(), cells.end(), [&](const TPrintCell& c) { return c.x + c.largura <= cell.x; });
    // The cells from de up to ate are those the new one overlaps. Both searches rely on the row
    // being sorted and disjoint.
    auto ate = std::partition_point(de, cells.end(), [&](const TPrintCell& c) { return c.x < fim; });
    if (de == ate) {
        cells.insert(de, cell);
        return;
    }
    *de = cell;
    // The first overlapped cell has been reused for the new one, so just the others go and the
    // order holds. A wide cell hit by a narrow one disappears whole, which leaves a gap beside the
    // new cell.
    cells.erase(de + 1, ate);
}

// The text view of a row, one entry per character: the cell it shows (null for a
// blank that fills a gap).
struct RDVistaLinha {
    QString texto;
    std::vector<const TPrintCell*> celulas;
};

// Both members grow together, so one index serves text and cells. The pointers lead into
// page.lines and are valid only until that row changes.
RDVistaLinha RDVista(const TPrintPage& page, int linha)
{
    RDVistaLinha v;
    auto it = page.lines.find(linha);
    if (it == page.lines.end()) return v;
    const int w0 = RDLarguraCaractere(TFonte(), page.fontePadrao);
    int pos = 0;
    for (const TPrintCell& cell : it->second.cells) {
        const int x = cell.x;
        if (x > pos) {
            // As the printer moves: blanks of the default pitch, the nearer count.
            int n = (x - pos) / w0;
            // With w0 = 60 a gap of 95 gives 1 blank, remainder 35, rounded up to 2; a remainder
            // of exactly 30 rounds down. pos then advances by the blanks, not to x, so the
            // rounding error is taken into account at the next gap instead of adding up.
            if ((x - pos) % w0 > w0 / 2) ++n;
            v.texto += QString(n, QLatin1Char(' '));
            v.celulas.insert(v.celulas.end(), size_t(n), nullptr);
            pos += n * w0;
        }
        v.texto += cell.ch;
        v.celulas.push_back(&cell);
        pos += cell.largura;
    }
    return v;
}

} // namespace

// Starts from an empty grid, so it can be run again after the calls change; the calls themselves
// are left as they were. They must be taken in order, since later characters replace earlier ones.
void RDMontaGrade(TPrintPage& page, TAcentuacao acentuacao)
{
    page.lines.clear();
    const int w0 = RDLarguraCaractere(TFonte(), page.fontePadrao);
    for (const TRDChamada& c : page.chamadas) {
        const TFonte fonte = c.tipo == tcLinhaH ? TFonte() : c.fonte;
        const int w = RDLarguraCaractere(fonte, page.fontePadrao);
        const RDTextoPosto p = RDPosiciona(c, acentuacao, w0, w);
        const int x0 = int(std::max<long long>(0, p.x)); // columns below 1 start at column 1
        int x = x0;
        int row = std::max(1, c.linha);
        TPrintLine* line = nullptr;
        for (QChar ch : p.texto) {
            if (ch == QLatin1Char('\r')) {
                x = x0;
                continue;
            }
            if (ch == QLatin1Char('\n')) {
                // x is not reset: after "AB\nCD" the C stands below and to the right of B, and a
                // text that wants its own column back needs CR too. The row is looked up when its
                // next character arrives, so a trailing LF creates no empty row.
                ++row;
                line = nullptr;
                continue;
            }
            if (ch.unicode() < 32) ch = QLatin1Char(' '); // control characters never reach the printer
            if (!line) {
                line = &page.lines[row];
                if (line->cells.empty()) line->cells.reserve(std::max<qsizetype>(16, p.texto.size()));
            }
            RDColoca(*line, TPrintCell{ch, fonte, x, w});
            x += w;
        }
    }
}

QString TPrintPage::LinhaTexto(int linha) const { return RDVista(*this, linha).texto; }

// Columns here count characters of the text view, not positions on paper, so on a condensed row
// they differ from the page's columns. For a row "ABC", column 3 with n = 4 gives "C" and three
// blanks; a negative n adds no padding.
QString TPrintPage::Texto(int linha, int coluna, int n) const
{
    const QString t = LinhaTexto(linha);
    const int from = std::max(0, coluna - 1);
    QString s = from < t.size() ? t.mid(from, n < 0 ? -1 : n) : QString();
    if (n >= 0 && s.size() < n) s += QString(n - s.size(), QLatin1Char(' '));
    return s;
}

// An empty set can mean a gap or a character in the default font; Escrita tells them apart.
TFonte TPrintPage::FonteEm(int linha, int coluna) const
{
    const RDVistaLinha v = RDVista(*this, linha);
    const size_t i = size_t(std::max(0, coluna - 1));
    return i < v.celulas.size() && v.celulas[i] ? v.celulas[i]->fonte : TFonte();
}

bool TPrintPage::Escrita(int linha, int coluna) const
{
    const RDVistaLinha v = RDVista(*this, linha);
    const size_t i = size_t(std::max(0, coluna - 1));
    return i < v.celulas.size() && v.celulas[i];
}

QStringList TPrintPage::Linhas() const
{
    QStringList out;
    // Rows written past the form are included: a last row of 70 on a 66-row form gives 70 entries.
    // Blank rows stay as empty strings, so entry r - 1 is row r.
    const int n = std::max(linhas, UltimaLinha());
    for (int r = 1; r <= n; ++r) {
        QString s = LinhaTexto(r);
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        out << s;
    }
    return out;
}

int TPrintPage::LarguraEscrita() const
{
    int w = 0;
    // The last cell of a row is its rightmost, because RDColoca keeps cells in x order without
    // overlap.
    for (const auto& [r, l] : lines)
        if (!l.cells.empty()) w = std::max(w, l.cells.back().x + l.cells.back().largura);
    return w;
}
