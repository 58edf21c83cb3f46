#pragma once
// The maximum length of a Windows edit binds only what the user types, pastes or drops; text the
// program puts in stays whole (a folder chosen through a picker, a value read from the database).
// QLineEdit::setMaxLength would cut both, so the edits keep Qt's length open and refuse, through a
// validator, only what a user's own input adds past the limit.
#include <QtWidgets/QLineEdit>

class QEvent;

// The line edit of the platform's edits: it knows when the text changes under the user's hand.
class TypingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Length of the text a user's input started from, without the selection it replaces; -1 while
    // no input of the user is being handled.
    int inputBase() const { return inputBase_; }

protected:
    bool event(QEvent* e) override;

private:
    int inputBase_ = -1;
};

// Limits what the user types, pastes or drops into le to limit characters (0: no limit). An edit
// that is not a TypingLineEdit keeps Qt's own limit.
void SetTypingLimit(QLineEdit* le, int limit);
int TypingLimit(const QLineEdit* le);
