/*
 * Converts between lines of coloured, bold or plain runs and RTF text, both ways. Writing gathers
 * the colours into a table first, then emits a control word where a run differs from the one
 * before it. Reading walks the string once: a stack keeps the formatting of the open groups, while
 * the cursor, the colour table and the line being built belong to the parser as a whole. What is
 * read reaches the result through Put, which joins text of like format, and EndLine, which closes
 * a line. The parser does not reset its cursor or results, so one object serves one Parse call.
 */
#include "platform/ui/Rtf.h"
#include "platform/core/Codec.h"
#include "platform/core/Exceptions.h"
#include <QtCore/QStringList>
#include <algorithm>
#include <array>

namespace {

QString RtfEscapeText(const QString& s)
{
    QString out;
    for (const QChar ch : s) {
        // Works on UTF-16 units, so a character beyond 16 bits is handled as its two surrogates,
        // one after the other.
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (u == '\t') {
            out += QStringLiteral("\\tab ");
        } else if (u >= 0x20 && u < 0x80) {
            // The braces, the backslash and the tab lie below 0x80 or are control characters, so
            // they had to be dealt with above. Of the rest, "é" is 0xE9 in CP1252 and comes out as
            // \'e9.
            out += ch;
        } else if (Cp1252::CanEncode(u)) {
            out += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(Cp1252::EncodeChar(u)), 2, 16, QLatin1Char('0'));
        } else {
            // \uN takes a signed 16-bit number; the '?' is what readers without Unicode show.
            out += QStringLiteral("\\u%1?").arg(static_cast<int16_t>(u));
        }
    }
    return out;
}

// The formatting that belongs to a group: copied to the stack at '{' and brought back at '}', so
// bold switched on inside a group ends with it. A nested group starts with its parent's values,
// skip included.
struct RtfReaderState {
    int color = 0;       // index into the colour table; 0 is the automatic colour
    bool bold = false;
    bool skip = false;   // inside a destination whose text is not shown
    bool colorTable = false;
    int uc = 1;          // characters standing in for each \uN
};

class RtfParser {
public:
    explicit RtfParser(const QString& s) : s_(s) {}

    TRtfText Parse()
    {
        if (!s_.startsWith(QLatin1String("{\\rtf")))
            throw EConvertError(QStringLiteral("O texto não é RTF"));
        std::vector<RtfReaderState> stack;
        RtfReaderState st;
        int pendingSkip = 0;
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == QLatin1Char('{')) {
                ++i_;
                stack.push_back(st);
                continue;
            }
            if (c == QLatin1Char('}')) {
                ++i_;
                if (stack.empty()) throw EConvertError(QStringLiteral("RTF com chaves a mais"));
                // Keeps a last colour that has no ';' after it. When the ';' was there, this adds
                // one more black entry at the end, which moves no earlier index.
                if (st.colorTable) FinishColor();
                st = stack.back();
                stack.pop_back();
                // The outermost group has closed; whatever follows it is ignored.
                if (stack.empty()) {
                    closed_ = true;
                    break;
                }
                continue;
            }
            if (c == QLatin1Char('\\')) {
                ++i_;
                ReadControl(st, pendingSkip);
                continue;
            }
            ++i_;
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (st.colorTable) {
                if (c == QLatin1Char(';')) FinishColor();
                continue;
            }
            if (!st.skip) Put(st, QString(c));
        }
        if (!closed_) throw EConvertError(QStringLiteral("RTF sem o fechamento das chaves"));
        // After a final \par the line is empty and sawText_ is false, so no extra empty line is
        // added.
        if (!line_.empty() || sawText_) lines_.push_back(line_);
        return lines_;
    }

private:
    // Starts just after the backslash. A non-letter is a symbol of one character; letters form a
    // word with an optional signed number, as in "\b0 ", where the word is "b" and the number 0.
    void ReadControl(RtfReaderState& st, int& pendingSkip)
    {
        if (i_ >= s_.size()) return;
        const QChar c = s_[i_];
        if (!c.isLetter()) {
            ++i_;
            if (c == QLatin1Char('\'')) {
                bool ok = false;
                const int b = s_.mid(i_, 2).toInt(&ok, 16);
                i_ += 2;
                if (pendingSkip > 0) {
                    --pendingSkip;
                } else if (ok && !st.skip && !st.colorTable) {
                    Put(st, QString(Cp1252::DecodeChar(static_cast<unsigned char>(b))));
                }
            } else if (c == QLatin1Char('*')) {
                st.skip = true; // an optional destination: never shown here
            } else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
                if (!st.skip && !st.colorTable) Put(st, QString(c));
            } else if (c == QLatin1Char('~')) {
                if (!st.skip && !st.colorTable) Put(st, QString(QChar(0xA0)));
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A backslash at the end of a source line means the same as \par.
                if (!st.skip && !st.colorTable) EndLine();
            }
            return;
        }
        const int start = i_;
        while (i_ < s_.size() && s_[i_].isLetter()) ++i_;
        const QString word = s_.mid(start, i_ - start);
        bool hasParam = false;
        int param = 0;
        const int ps = i_;
        if (i_ < s_.size() && (s_[i_] == QLatin1Char('-') || s_[i_].isDigit())) {
            ++i_;
            while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
            param = s_.mid(ps, i_ - ps).toInt();
            hasParam = true;
        }
        // One space ends the word and is not text; a second space would be.
        if (i_ < s_.size() && s_[i_] == QLatin1Char(' ')) ++i_;
        ControlWord(st, word, hasParam, param, pendingSkip);
    }

    void ControlWord(RtfReaderState& st, const QString& w, bool hasParam, int param, int& pendingSkip)
    {
        static const QStringList skipped{
            QStringLiteral("fonttbl"), QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("pict"),
            QStringLiteral("header"), QStringLiteral("footer"), QStringLiteral("generator"), QStringLiteral("listtable"),
            QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"), QStringLiteral("themedata"),
            QStringLiteral("latentstyles"), QStringLiteral("object"), QStringLiteral("filetbl")};
        if (w == QLatin1String("colortbl")) {
            st.colorTable = true;
            st.skip = true;
            // -1 marks a part that was not given, which tells an empty entry from an explicit
            // black of three zeros.
            colorPart_ = {-1, -1, -1};
            return;
        }
        // Must come before the test of st.skip: the table sets that flag too, and the colour parts
        // would be lost.
        if (st.colorTable) {
            if (w == QLatin1String("red")) colorPart_[0] = param;
            else if (w == QLatin1String("green")) colorPart_[1] = param;
            else if (w == QLatin1String("blue")) colorPart_[2] = param;
            return;
        }
        if (skipped.contains(w)) {
            st.skip = true;
            return;
        }
        if (st.skip) return;
        if (w == QLatin1String("par") || w == QLatin1String("line")) EndLine();
        else if (w == QLatin1String("tab")) Put(st, QStringLiteral("\t"));
        else if (w == QLatin1String("cf")) st.color = hasParam ? param : 0;
        else if (w == QLatin1String("b")) st.bold = !hasParam || param != 0;
        else if (w == QLatin1String("plain")) {
            st.bold = false;
            st.color = 0;
        } else if (w == QLatin1String("uc")) st.uc = hasParam ? param : 1;
        else if (w == QLatin1String("u")) {
            // Undoes the 16-bit wrap of the writer: -3 becomes 0xFFFD.
            Put(st, QString(QChar(static_cast<char16_t>(static_cast<int16_t>(param)))));
            pendingSkip = st.uc;
        }
        // Every other word (fonts, sizes, paragraph settings) changes nothing kept here.
    }

    void FinishColor()
    {
        if (colorPart_[0] < 0 && colorPart_[1] < 0 && colorPart_[2] < 0) {
            colors_.push_back(clBlack); // the automatic entry
        } else {
            const int r = std::max(0, colorPart_[0]), g = std::max(0, colorPart_[1]), b = std::max(0, colorPart_[2]);
            // Red is the low byte: 255, 128, 0 gives 255 | 128 << 8 = 0x0080FF.
            colors_.push_back(static_cast<TColor>(r | (g << 8) | (b << 16)));
        }
        colorPart_ = {-1, -1, -1};
    }

    TColor ColorOf(int index) const
    {
        // The table's first entry is the automatic colour (index 0 even without one).
        if (index <= 0 || index >= static_cast<int>(colors_.size())) return clBlack;
        return colors_[static_cast<size_t>(index)];
    }

    void Put(const RtfReaderState& st, const QString& text)
    {
        sawText_ = true;
        // The index is looked up at once in the table read so far, so the colour table has to come
        // before the text that uses it.
        const TColor color = ColorOf(st.color);
        if (!line_.empty() && line_.back().Color == color && line_.back().Bold == st.bold) {
            line_.back().Text += text;
            return;
        }
        line_.push_back(TRtfRun{text, color, st.bold});
    }

    // A line is added even when nothing was put in it, so two \par in a row give an empty line.
    void EndLine()
    {
        lines_.push_back(line_);
        line_.clear();
        sawText_ = false;
    }

    // A reference, not a copy: the string must outlive the parser.
    const QString& s_;
    int i_ = 0;
    bool closed_ = false;
    bool sawText_ = false;
    std::vector<TColor> colors_;
    std::array<int, 3> colorPart_{-1, -1, -1};
    TRtfLine line_;
    TRtfText lines_;
};

} // namespace

QString RtfWrite(const TRtfText& text, const TRtfFormat& format)
{
    // The colour table: the automatic entry first, then each colour in order of use.
    std::vector<TColor> colors;
    for (const TRtfLine& line : text)
        for (const TRtfRun& run : line)
            if (run.Color != clBlack && std::find(colors.begin(), colors.end(), run.Color) == colors.end())
                colors.push_back(run.Color);
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 %1;}}\r\n")
                      .arg(format.FontName);
    // The bare ';' is entry 0, the automatic colour. The colours found therefore count from 1: the
    // first one used is \cf1.
    out += QStringLiteral("{\\colortbl ;");
    for (TColor c : colors) {
        const QColor q = ToQColor(c);
        out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(q.red()).arg(q.green()).arg(q.blue());
    }
    // \fs counts half points, so 9 pt is written as \fs18.
    out += QStringLiteral("}\r\n\\viewkind4\\uc1\\pard\\f0\\fs%1 ").arg(format.FontSizePt * 2);
    // The format last written, carried over from line to line because \par does not reset it.
    int color = 0;
    bool bold = false;
    for (const TRtfLine& line : text) {
        for (const TRtfRun& run : line) {
            const int index = run.Color == clBlack
                ? 0
                : static_cast<int>(std::find(colors.begin(), colors.end(), run.Color) - colors.begin()) + 1;
            if (index != color) out += QStringLiteral("\\cf%1 ").arg(index);
            if (run.Bold != bold) out += run.Bold ? QStringLiteral("\\b ") : QStringLiteral("\\b0 ");
            color = index;
            bold = run.Bold;
            out += RtfEscapeText(run.Text);
        }
        out += QStringLiteral("\\par\r\n");
    }
    out += QStringLiteral("}\r\n");
    return out;
}

TRtfText RtfRead(const QString& rtf)
{
    return RtfParser(rtf).Parse();
}

QStringList RtfPlainLines(const TRtfText& text)
{
    QStringList out;
    for (const TRtfLine& line : text) {
        QString s;
        for (const TRtfRun& run : line) s += run.Text;
        out << s;
    }
    return out;
}
