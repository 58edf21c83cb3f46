#pragma once
// The maximum length of a Windows edit binds only what the user types, pastes or drops; text the
// program puts in stays whole (a folder chosen through a picker, a value read from the database).
// QLineEdit::setMaxLength would cut both, so the edits keep Qt's length open and refuse, through a
// validator, only what a user's own input adds past the limit.
#include "platform/core/EditMask.h"
#include <QtWidgets/QLineEdit>

class QEvent;
class QKeyEvent;

// The line edit of the platform's edits: it knows when the text changes under the user's hand.
class TypingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Length of the text a user's input started from, without the selection it replaces; -1 while
    // no input of the user is being handled.
    int inputBase() const { return inputBase_; }

    // The original's edit mask (empty: free text). A masked edit shows the mask's literals
    // and a blank in each place still open; a typed key goes to the next place (literals
    // are skipped) when that place takes it, and is refused with a beep otherwise; Backspace
    // and Delete open places again. Setting a new mask shows the current value in it.
    void setEditMask(const QString& editMask);
    bool isMasked() const { return !mask_.IsEmpty(); }
    const TEditMask& editMask() const { return mask_; }
    // The value the edit stores: with or without the literals as the mask says; empty when
    // nothing is typed. Without a mask, the text.
    QString storedText() const;
    // Shows a stored value (with or without the literals) in the mask.
    void setStoredText(const QString& value);

protected:
    bool event(QEvent* e) override;

private:
    bool maskKey(QKeyEvent* ke);
    void maskType(const QString& chars);
    void maskOpen(int from, int to);
    void maskPut(const QString& text, int cursor);
    int inputBase_ = -1;
    TEditMask mask_;
    bool watching_ = false, putting_ = false;
};

// Limits what the user types, pastes or drops into le to limit characters (0: no limit). An edit
// that is not a TypingLineEdit keeps Qt's own limit.
void SetTypingLimit(QLineEdit* le, int limit);
int TypingLimit(const QLineEdit* le);
