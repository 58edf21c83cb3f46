// FormatMaskText: edit masks applied to a stored value.
#include "platform/core/Format.h"

namespace {

enum class Kind { Literal, Placeholder, Directive };

struct MaskChar {
    Kind kind;
    QChar ch;
};

// The mask field (before the save-literals and blank fields) as a list of positions.
QList<MaskChar> ParseMask(const QString& mask, bool& reverse)
{
    QList<MaskChar> out;
    reverse = false;
    const FormatSettings& fs = DefaultFormatSettings();
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '\\':
            if (i + 1 < mask.size()) out.append({Kind::Literal, mask[++i]});
            break;
        case '!': reverse = true; break;
        case '>':
        case '<': break; // case directives do not change a stored value's shape
        case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
        case '0': case '9': case '#':
            out.append({Kind::Placeholder, c});
            break;
        case ':': out.append({Kind::Literal, fs.TimeSeparator}); break;
        case '/': out.append({Kind::Literal, fs.DateSeparator}); break;
        case '_': out.append({Kind::Literal, QLatin1Char(' ')}); break;
        default: out.append({Kind::Literal, c}); break;
        }
    }
    return out;
}

// Splits "mask;save;blank" at its unescaped field separators (at most the last two).
void SplitFields(const QString& editMask, QString& mask, bool& saveLiterals)
{
    QList<int> seps;
    for (int i = 0; i < editMask.size(); ++i) {
        if (editMask[i] == QLatin1Char('\\')) { ++i; continue; }
        if (editMask[i] == QLatin1Char(';')) seps.append(i);
    }
    saveLiterals = true;
    if (seps.isEmpty()) {
        mask = editMask;
        return;
    }
    // With two separators the save field sits between them; with one it follows it.
    const int first = seps.size() >= 2 ? seps[seps.size() - 2] : seps.last();
    mask = editMask.left(first);
    const int saveEnd = seps.size() >= 2 ? seps.last() : editMask.size();
    const QString save = editMask.mid(first + 1, saveEnd - first - 1);
    saveLiterals = !(save.size() == 1 && save[0] == QLatin1Char('0'));
}

} // namespace

QString FormatMaskText(const QString& editMask, const QString& value)
{
    QString maskText;
    bool saveLiterals = true;
    SplitFields(editMask, maskText, saveLiterals);
    bool reverse = false;
    const QList<MaskChar> mask = ParseMask(maskText, reverse);
    const QChar blank = QLatin1Char(' ');

    if (saveLiterals) {
        // The value already carries the literals: only pad it to the mask's length.
        QString r = value;
        const int len = static_cast<int>(mask.size());
        if (r.size() < len) {
            const QString pad(len - r.size(), blank);
            r = reverse ? pad + r : r + pad;
        }
        return r;
    }

    QString r;
    if (!reverse) {
        int v = 0;
        for (const MaskChar& m : mask) {
            if (m.kind == Kind::Literal) r += m.ch;
            else r += v < value.size() ? value[v++] : blank;
        }
        if (v < value.size()) r += QStringView(value).mid(v); // what the mask has no room for
        return r;
    }
    // From the right: the value's last character meets the mask's last place.
    int v = static_cast<int>(value.size()) - 1;
    QString rev;
    for (int k = static_cast<int>(mask.size()) - 1; k >= 0; --k) {
        const MaskChar& m = mask[k];
        if (m.kind == Kind::Literal) rev += m.ch;
        else rev += v >= 0 ? value[v--] : blank;
    }
    std::reverse(rev.begin(), rev.end());
    if (v >= 0) rev.prepend(QStringView(value).left(v + 1));
    return rev;
}
