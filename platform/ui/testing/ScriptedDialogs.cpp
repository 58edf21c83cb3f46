/*
 * Stands in for the user in tests by answering dialogs from a script and recording each call. The
 * Expect methods queue expectations in script_, and Allow adds standing answers to allowed_. Each
 * dialog method builds a Call, asks Take for a match, records the call in calls_ and returns the
 * scripted result. Message dialogs share Answer for this. Mismatches go to Report and the dialog
 * still returns a result, so the code under test keeps running; VerifyAllUsed reports what is left
 * in the script.
 */
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/Forms.h"
#include <algorithm>

namespace {
QString KindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Message: return QStringLiteral("message");
    case ScriptedDialogs::Input: return QStringLiteral("input box");
    case ScriptedDialogs::OpenFileDlg: return QStringLiteral("open dialog");
    case ScriptedDialogs::SaveFileDlg: return QStringLiteral("save dialog");
    case ScriptedDialogs::PrintDlg: return QStringLiteral("print dialog");
    case ScriptedDialogs::FolderDlg: return QStringLiteral("folder dialog");
    }
    return QString();
}

// Lists the modal results the buttons can return, so that a scripted answer can be checked against
// them. The list is never empty: with no button recognised it holds mrOk, which Cautious relies
// on.
std::vector<int> OfferedByButtons(TMsgDlgButtons b)
{
    std::vector<int> r;
    if (b & mbYes) r.push_back(mrYes);
    if (b & mbNo) r.push_back(mrNo);
    if (b & mbOK) r.push_back(mrOk);
    if (b & mbCancel) r.push_back(mrCancel);
    if (b & mbAbort) r.push_back(mrAbort);
    if (b & mbRetry) r.push_back(mrRetry);
    if (b & mbIgnore) r.push_back(mrIgnore);
    if (b & mbAll) r.push_back(mrAll);
    if (b & mbClose) r.push_back(mrClose);
    if (r.empty()) r.push_back(mrOk);
    return r;
}

std::vector<int> OfferedByFlags(unsigned f)
{
    // The low four bits of the Windows flags select the button set; the mask removes icon and
    // default-button bits.
    switch (f & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// Picks the answer for a message the script can't answer, preferring the refusing buttons. Yes and
// No give mrNo; Retry and Ignore hold none of the preferred codes, so the first, Retry, is taken.
// It serves MessageBox too, because the Windows ID codes and the mr values coincide (IDCANCEL and
// mrCancel are both 2).
int Cautious(const std::vector<int>& offered)
{
    for (int c : {int(mrCancel), int(mrNo), int(mrAbort), int(mrOk)})
        if (std::find(offered.begin(), offered.end(), c) != offered.end()) return c;
    return offered.front();
}
} // namespace

// The whole text must match, except that an empty text accepts any message.
ScriptedDialogs& ScriptedDialogs::Expect(const QString& text, int answer)
{
    script_.push_back(Expectation{Message, text, false, answer, std::nullopt, true});
    return *this;
}

// With checked left as nullopt, the box must be present but keeps the state it was shown with.
ScriptedDialogs& ScriptedDialogs::ExpectWithCheckBox(const QString& text, int answer, std::optional<bool> checked)
{
    Expectation e{Message, text, false, answer, std::nullopt, true};
    e.withCheckBox = true;
    e.checked = checked;
    script_.push_back(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectContaining(const QString& part, int answer)
{
    script_.push_back(Expectation{Message, part, true, answer, std::nullopt, true});
    return *this;
}

// The part may occur in the prompt or in the caption. As in the file and folder expectations,
// nullopt means the user cancels, so ok is true only when a value exists.
ScriptedDialogs& ScriptedDialogs::ExpectInput(const QString& part, std::optional<QString> answer)
{
    script_.push_back(Expectation{Input, part, true, 0, answer, answer.has_value()});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectOpenFile(std::optional<QString> fileName)
{
    script_.push_back(Expectation{OpenFileDlg, QString(), true, 0, fileName, fileName.has_value()});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectSaveFile(std::optional<QString> fileName)
{
    script_.push_back(Expectation{SaveFileDlg, QString(), true, 0, fileName, fileName.has_value()});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectPrint(bool ok)
{
    script_.push_back(Expectation{PrintDlg, QString(), true, 0, std::nullopt, ok});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::ExpectFolder(std::optional<QString> folder)
{
    script_.push_back(Expectation{FolderDlg, QString(), true, 0, folder, folder.has_value()});
    return *this;
}

// An allowance is not used up by a match and does not count as pending, so the message may come
// many times or not at all.
ScriptedDialogs& ScriptedDialogs::Allow(const QString& part, int answer)
{
    allowed_.push_back(Expectation{Message, part, true, answer, std::nullopt, true});
    return *this;
}

// Includes the unexpected messages, in the order they were shown.
QStringList ScriptedDialogs::Messages() const
{
    QStringList l;
    for (const Call& c : calls_)
        if (c.kind == Message) l << c.text;
    return l;
}

QStringList ScriptedDialogs::Pending() const
{
    QStringList l;
    for (const Expectation& e : script_)
        l << QStringLiteral("%1%2").arg(KindName(e.kind), e.text.isEmpty() ? QString() : QStringLiteral(" \"") + e.text + QLatin1Char('"'));
    return l;
}

void ScriptedDialogs::VerifyAllUsed()
{
    for (const QString& p : Pending()) Report(QStringLiteral("Expected dialog never shown: ") + p);
    // Emptying the script keeps a second call from reporting the same expectations again.
    script_.clear();
}

// Drops waiting expectations without reporting them.
void ScriptedDialogs::Clear()
{
    script_.clear();
    allowed_.clear();
    calls_.clear();
}

// Without a handler in OnUnexpected, problems pass silently.
void ScriptedDialogs::Report(const QString& problem)
{
    if (OnUnexpected) OnUnexpected(problem);
}

bool ScriptedDialogs::Matches(const Expectation& e, Kind kind, const QString& text, const QString& caption) const
{
    if (e.kind != kind) return false;
    if (e.text.isEmpty()) return true;
    if (!e.partial) return text == e.text;
    return text.contains(e.text) || (kind == Input && caption.contains(e.text));
}

// Only the front of the script is tried, which enforces the order of the dialogs: if B comes while
// A is next, A stays in place even when B is queued behind it. The script goes before the
// allowances, so an expected message is consumed even when an allowance also covers it.
std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::Take(Kind kind, const QString& text, const QString& caption)
{
    if (!script_.empty() && Matches(script_.front(), kind, text, caption)) {
        // Copied before the erase, which would destroy the element.
        Expectation e = script_.front();
        script_.erase(script_.begin());
        return e;
    }
    for (const Expectation& e : allowed_)
        if (Matches(e, kind, text, caption)) return e;
    return std::nullopt;
}

// Settles a message dialog and appends its Call to calls_ on every path. The optional taken hands
// the matched expectation back to a caller that needs more than the answer.
int ScriptedDialogs::Answer(Call& c, const std::vector<int>& offered, int cautious, std::optional<Expectation>* taken)
{
    auto e = Take(Message, c.text, c.caption);
    if (taken) *taken = e;
    // A check box mismatch is reported, but the scripted answer still applies. Passing both
    // strings to one arg call keeps a %2 inside the message from being replaced.
    if (e && e->withCheckBox != !c.checkBox.isEmpty())
        Report(QStringLiteral("The message \"%1\" %2").arg(c.text,
               e->withCheckBox ? QStringLiteral("came without the expected check box") : QStringLiteral("has a check box the script does not answer")));
    if (!e) {
        c.expected = false;
        c.answer = cautious;
        // A failed Take leaves the script untouched, so its front is still the dialog that was
        // due.
        Report(QStringLiteral("Unexpected message: \"%1\"%2").arg(c.text,
               script_.empty() ? QString() : QStringLiteral(" (next expected: ") + Pending().front() + QLatin1Char(')')));
    } else if (std::find(offered.begin(), offered.end(), e->answer) == offered.end()) {
        c.answer = cautious;
        // The expectation counts as used here, but the caller gets the cautious button, never a
        // result the dialog couldn't produce.
        Report(QStringLiteral("The answer %1 is not a button of the message \"%2\"").arg(e->answer).arg(c.text));
    } else {
        c.answer = e->answer;
    }
    calls_.push_back(c);
    return c.answer;
}

int ScriptedDialogs::MessageDialog(MessageDialogRequest& r)
{
    Call c;
    c.kind = Message;
    c.text = r.Text;
    c.caption = r.Caption.isEmpty() ? MsgDlgCaption(r.Type) : r.Caption;
    c.type = r.Type;
    c.buttons = r.Buttons;
    c.defaultButton = r.DefaultButton;
    c.checkBox = r.CheckBoxCaption;
    c.checkBoxBounds = r.CheckBoxBounds;
    c.checkedShown = r.Checked;
    const auto offered = OfferedByButtons(r.Buttons);
    std::optional<Expectation> e;
    // The call is recorded by Answer; the box's final state is known only after it.
    const int answer = Answer(c, offered, Cautious(offered), &e);
    // The request carries the new box state back to the caller, and it changes only when the
    // script names one.
    if (e && e->checked && !r.CheckBoxCaption.isEmpty()) r.Checked = *e->checked;
    calls_.back().checkedLeft = r.Checked;
    return answer;
}

int ScriptedDialogs::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    Call c;
    c.kind = Message;
    c.text = msg;
    c.caption = MsgDlgCaption(type);
    c.type = type;
    c.buttons = buttons;
    const auto offered = OfferedByButtons(buttons);
    return Answer(c, offered, Cautious(offered));
}

int ScriptedDialogs::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    Call c;
    c.kind = Message;
    c.text = text;
    c.caption = caption;
    // Holds the raw Windows flags here, not a TMsgDlgButtons set; isMessageBox tells the two
    // apart.
    c.buttons = flags;
    c.isMessageBox = true;
    const auto offered = OfferedByFlags(flags);
    return Answer(c, offered, Cautious(offered));
}

void ScriptedDialogs::ShowMessage(const QString& msg)
{
    Call c;
    c.kind = Message;
    c.text = msg;
    c.buttons = mbOK;
    // OK is the sole button, so a matching expectation with another answer is reported.
    Answer(c, {mrOk}, mrOk);
}

bool ScriptedDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    Call c;
    c.kind = Input;
    c.text = prompt;
    c.caption = caption;
    auto e = Take(Input, prompt, caption);
    if (!e) {
        c.expected = false;
        Report(QStringLiteral("Unexpected input box: \"%1\" / \"%2\"").arg(caption, prompt));
        calls_.push_back(c);
        return false;
    }
    // On cancel or an unexpected box, value keeps what the caller passed in.
    if (e->ok) value = *e->value;
    c.answer = e->ok ? mrOk : mrCancel;
    calls_.push_back(c);
    return e->ok;
}

namespace {
// Fills the request as if one file had been chosen; on cancel it is left unchanged. v is read only
// after the ok test, since a cancelled dialog has no value.
template <typename R>
bool FileAnswer(ScriptedDialogs& self, std::optional<QString> v, bool ok, R& r)
{
    (void)self;
    if (!ok) return false;
    r.FileName = *v;
    r.Files = QStringList{*v};
    return true;
}
} // namespace

bool ScriptedDialogs::OpenFile(FileDialogRequest& r)
{
    Call c;
    c.kind = OpenFileDlg;
    c.caption = r.Title;
    c.text = r.Filter;
    // File expectations carry no text, so the kind alone decides the match.
    auto e = Take(OpenFileDlg, QString(), QString());
    if (!e) {
        c.expected = false;
        Report(QStringLiteral("Unexpected open dialog \"%1\"").arg(r.Title));
        calls_.push_back(c);
        return false;
    }
    calls_.push_back(c);
    return FileAnswer(*this, e->value, e->ok, r);
}

bool ScriptedDialogs::SaveFile(FileDialogRequest& r)
{
    Call c;
    c.kind = SaveFileDlg;
    c.caption = r.Title;
    // Records the name proposed by the program, before FileAnswer overwrites it with the scripted
    // one.
    c.text = r.FileName;
    auto e = Take(SaveFileDlg, QString(), QString());
    if (!e) {
        c.expected = false;
        Report(QStringLiteral("Unexpected save dialog \"%1\"").arg(r.Title));
        calls_.push_back(c);
        return false;
    }
    calls_.push_back(c);
    return FileAnswer(*this, e->value, e->ok, r);
}

bool ScriptedDialogs::Print(PrintDialogRequest&)
{
    Call c;
    c.kind = PrintDlg;
    auto e = Take(PrintDlg, QString(), QString());
    if (!e) {
        c.expected = false;
        Report(QStringLiteral("Unexpected print dialog"));
        calls_.push_back(c);
        return false;
    }
    calls_.push_back(c);
    // Only acceptance is scripted; the print request is neither read nor changed.
    return e->ok;
}

bool ScriptedDialogs::SelectFolder(const QString& caption, QString& folder)
{
    Call c;
    c.kind = FolderDlg;
    c.caption = caption;
    auto e = Take(FolderDlg, QString(), QString());
    if (!e) {
        c.expected = false;
        Report(QStringLiteral("Unexpected folder dialog \"%1\"").arg(caption));
        calls_.push_back(c);
        return false;
    }
    // The folder is replaced only on acceptance, so cancelling keeps the caller's starting value.
    if (e->ok) folder = *e->value;
    calls_.push_back(c);
    return e->ok;
}
