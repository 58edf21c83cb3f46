/*
 * Reads an edit mask once into a list of places, one for each character shown, and translates
 * between a stored value and the text on screen. Index k of the edit text is place k, so both
 * directions walk the places together with a cursor over the typed characters. EditText puts the
 * blank into open places; Stored turns those into spaces, trims them at one end and puts the
 * literals back when the mask keeps them.
 */
#include "platform/core/EditMask.h"
#include "platform/core/Format.h"
#include <algorithm>

TEditMask::TEditMask(const QString& editMask)
{
    // The trailing fields: the last two unescaped separators (one when only one is given).
    QList<int> seps;
    for (int i = 0; i < editMask.size(); ++i) {
        // An escaped character is stepped over, so "\;" stays in the mask as a literal instead of
        // ending it.
        if (editMask[i] == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (editMask[i] == QLatin1Char(';')) seps.append(i);
    }
    QString mask = editMask;
    if (!seps.isEmpty()) {
        // In "999.999.999-99;0" the one separator is at 14, so the mask is the first 14 characters
        // and the save field is "0". With three or more separators the earlier ones stay in the
        // mask as literals.
        const int first = seps.size() >= 2 ? seps[seps.size() - 2] : seps.last();
        mask = editMask.left(first);
        const int saveEnd = seps.size() >= 2 ? seps.last() : static_cast<int>(editMask.size());
        const QString save = editMask.mid(first + 1, saveEnd - first - 1);
        saveLiterals_ = !(save.size() == 1 && save[0] == QLatin1Char('0'));
        if (seps.size() >= 2 && seps.last() + 1 < editMask.size()) blank_ = editMask[seps.last() + 1];
    }

    const FormatSettings& fs = DefaultFormatSettings();
    // Holds for the places that follow until the next case sign.
    int kase = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '\\':
            if (i + 1 < mask.size()) places_.append({QChar(), mask[++i], 0});
            break;
        case '!': reverse_ = true; break;
        case '>':
            if (i + 1 < mask.size() && mask[i + 1] == QLatin1Char('<')) {
                ++i;
                kase = 0;
            } else {
                kase = 1;
            }
            break;
        case '<':
            if (i + 1 < mask.size() && mask[i + 1] == QLatin1Char('>')) {
                ++i;
                kase = 0;
            } else {
                kase = 2;
            }
            break;
        case 'L': case 'l': case 'A': case 'a': case 'C': case 'c': case '0': case '9': case '#':
            places_.append({c, QChar(), kase});
            break;
        // Taken from the settings now, so a later change of separator does not reach a mask
        // already built.
        case ':': places_.append({QChar(), fs.TimeSeparator, 0}); break;
        case '/': places_.append({QChar(), fs.DateSeparator, 0}); break;
        case '_': places_.append({QChar(), QLatin1Char(' '), 0}); break;
        default: places_.append({QChar(), c, 0}); break;
        }
    }
}

bool TEditMask::IsRequired(int i) const
{
    const QChar c = places_[i].cls;
    return c == QLatin1Char('L') || c == QLatin1Char('A') || c == QLatin1Char('0') || c == QLatin1Char('C');
}

QChar TEditMask::Accept(int i, QChar c) const
{
    // Control characters are refused even where the class takes any character.
    if (i < 0 || i >= Length() || IsLiteral(i) || c.isNull() || !c.isPrint()) return QChar();
    const Place& p = places_[i];
    // Case is changed before the class check, and the changed character is what the caller gets
    // back.
    if (p.kase == 1) c = c.toUpper();
    else if (p.kase == 2) c = c.toLower();
    // Only ASCII digits count, while isLetter() also takes accented letters.
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (p.cls.unicode()) {
    case 'L': case 'l': return c.isLetter() ? c : QChar();
    case 'A': case 'a': return c.isLetter() || digit ? c : QChar();
    case '0': case '9': return digit ? c : QChar();
    case '#': return digit || c == QLatin1Char('+') || c == QLatin1Char('-') ? c : QChar();
    default: return c; // C, c: any character
    }
}

int TEditMask::NextSlot(int i) const
{
    i = std::max(i, 0);
    while (i < Length() && IsLiteral(i)) ++i;
    return i;
}

int TEditMask::PreviousSlot(int i) const
{
    // The clamp lets a caller pass Length() or more to get the last slot. In "99/99",
    // PreviousSlot(3) skips the slash at 2 and gives 1.
    i = std::min(i, Length()) - 1;
    while (i >= 0 && IsLiteral(i)) --i;
    return i;
}

QString TEditMask::BlankText() const
{
    QString out;
    for (const Place& p : places_) out += p.cls.isNull() ? p.literal : blank_;
    return out;
}

QString TEditMask::EditText(const QString& stored) const
{
    const int n = static_cast<int>(stored.size());
    // Stored() writes inner open places as spaces; here they become the blank again.
    const auto shown = [this](QChar ch) { return ch == QLatin1Char(' ') ? blank_ : ch; };
    QString out(Length(), QChar());
    if (saveLiterals_) {
        // The value carries the literals; one that lacks a literal still lands in its places.
        if (!reverse_) {
            // With "99/99", both "12/34" and "1234" give "12/34": the cursor j passes a literal
            // only when the value has it there.
            int j = 0;
            for (int k = 0; k < Length(); ++k) {
                if (IsLiteral(k)) {
                    out[k] = places_[k].literal;
                    if (j < n && stored[j] == places_[k].literal) ++j;
                } else {
                    out[k] = j < n ? shown(stored[j++]) : blank_;
                }
            }
        } else {
            // Filled from the right, "1/34" under "!99/99" gives "_1/34".
            int j = n - 1;
            for (int k = Length() - 1; k >= 0; --k) {
                if (IsLiteral(k)) {
                    out[k] = places_[k].literal;
                    if (j >= 0 && stored[j] == places_[k].literal) --j;
                } else {
                    out[k] = j >= 0 ? shown(stored[j--]) : blank_;
                }
            }
        }
        return out;
    }
    // The value holds only the typed characters: they fill the places in order (from the
    // right with "!").
    if (!reverse_) {
        int j = 0;
        for (int k = 0; k < Length(); ++k) out[k] = IsLiteral(k) ? places_[k].literal : j < n ? shown(stored[j++]) : blank_;
    } else {
        int j = n - 1;
        for (int k = Length() - 1; k >= 0; --k) out[k] = IsLiteral(k) ? places_[k].literal : j >= 0 ? shown(stored[j--]) : blank_;
    }
    return out;
}

bool TEditMask::Open(const QString& editText, int i) const
{
    // A text shorter than the mask counts as open past its end, and a space counts the same as the
    // blank.
    return i >= editText.size() || editText[i] == blank_ || editText[i] == QLatin1Char(' ');
}

bool TEditMask::NothingTyped(const QString& editText) const
{
    for (int k = 0; k < Length(); ++k)
        if (!IsLiteral(k) && !Open(editText, k)) return false;
    return true;
}

int TEditMask::FirstMissing(const QString& editText) const
{
    for (int k = 0; k < Length(); ++k)
        if (!IsLiteral(k) && IsRequired(k) && Open(editText, k)) return k;
    return -1;
}

QString TEditMask::Stored(const QString& editText) const
{
    // Without this return an untouched date mask would store its separators.
    if (NothingTyped(editText)) return QString();
    // Inner gaps are kept as spaces so that later characters hold their places: "1_/34" gives "1
    // 34".
    QString typed;
    for (int k = 0; k < Length(); ++k)
        if (!IsLiteral(k)) typed += Open(editText, k) ? QChar(QLatin1Char(' ')) : editText[k];
    // Places left open at the end (at the start with "!") do not belong to the value.
    if (!reverse_) {
        while (!typed.isEmpty() && typed.back() == QLatin1Char(' ')) typed.chop(1);
    } else {
        int lead = 0;
        while (lead < typed.size() && typed[lead] == QLatin1Char(' ')) ++lead;
        typed.remove(0, lead);
    }
    if (!saveLiterals_) return typed;
    // The value is again as long as the mask, so what was trimmed comes back as spaces: "12/3_"
    // gives "12/3 ".
    QString out(Length(), QChar());
    const int n = static_cast<int>(typed.size());
    if (!reverse_) {
        int j = 0;
        for (int k = 0; k < Length(); ++k) out[k] = IsLiteral(k) ? places_[k].literal : j < n ? typed[j++] : QChar(QLatin1Char(' '));
    } else {
        int j = n - 1;
        for (int k = Length() - 1; k >= 0; --k) out[k] = IsLiteral(k) ? places_[k].literal : j >= 0 ? typed[j--] : QChar(QLatin1Char(' '));
    }
    return out;
}
