#pragma once
// The edit mask of a masked edit ("!99/99/9999;1;_", "lll 9a99", "999.999.999-99;0"), read
// by the rules of the original's masked edits: which character each place of the edit takes,
// what the edit shows, and the value it stores.
//
//   L letter, required        l letter, optional
//   A letter or digit, req.   a letter or digit, optional
//   0 digit, required         9 digit, optional
//   # digit or sign (+ -), optional
//   C any character, req.     c any character, optional
//   > upper-case what follows  < lower-case  <> no case change
//   \ the next character is a literal   : / the time and date separators   _ a blank literal
//   ! blanks left open are stored at the start (the value's leading blanks are trimmed)
//   second field: 0 the literals are not stored with the value, anything else they are
//   third field: the blank shown in a place not yet typed (default "_")
#include <QtCore/QList>
#include <QtCore/QString>

class TEditMask {
public:
    TEditMask() = default;
    explicit TEditMask(const QString& editMask);

    bool IsEmpty() const { return places_.isEmpty(); }
    int Length() const { return static_cast<int>(places_.size()); }
    bool SavesLiterals() const { return saveLiterals_; }
    bool Reverse() const { return reverse_; }
    QChar Blank() const { return blank_; }

    // Whether place i is a literal (shown and skipped, never typed).
    bool IsLiteral(int i) const { return places_[i].cls.isNull(); }
    bool IsRequired(int i) const;
    // The character typed into place i as the place keeps it (case applied), or a null
    // character when the place does not take it.
    QChar Accept(int i, QChar c) const;
    QChar Literal(int i) const { return places_[i].literal; }

    // The next place at or after i that takes a character (Length() when none).
    int NextSlot(int i) const;
    // The last place before i that takes a character (-1 when none).
    int PreviousSlot(int i) const;

    // What the edit shows with nothing typed: the literals and a blank in every other place.
    QString BlankText() const;
    // What the edit shows for a stored value (with or without its literals, as the mask
    // stores them).
    QString EditText(const QString& stored) const;
    // The value the edit stores for what it shows: the typed characters, with the literals
    // when the mask keeps them, places left open as spaces; empty when nothing is typed.
    QString Stored(const QString& editText) const;
    // Whether nothing is typed in any place.
    bool NothingTyped(const QString& editText) const;
    // The first required place left open (-1 when every required place is typed).
    int FirstMissing(const QString& editText) const;

private:
    struct Place {
        QChar cls;     // the class character; null for a literal
        QChar literal; // the literal shown
        int kase = 0;  // 1 upper, 2 lower
    };
    QList<Place> places_;
    bool saveLiterals_ = true;
    bool reverse_ = false;
    QChar blank_ = QLatin1Char('_');
    bool Open(const QString& editText, int i) const;
};
