#pragma once
// Test double of the Dialogs service: each dialog a screen shows is answered by
// script; a dialog nobody expected is reported through OnUnexpected (and answered
// with the most cautious button it offers), and so is an expected one that never came.
#include "platform/ui/Dialogs.h"
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <vector>

class ScriptedDialogs : public Dialogs {
public:
    enum Kind { Message, Input, OpenFileDlg, SaveFileDlg, PrintDlg, FolderDlg };

    // What was shown, in order.
    struct Call {
        Kind kind = Message;
        QString text;       // message or prompt
        QString caption;    // box caption, dialog title or input caption
        int type = -1;      // TMsgDlgType of MessageDlg; -1 otherwise
        unsigned buttons = 0; // TMsgDlgButtons of MessageDlg; MB_ flags of MessageBox
        bool isMessageBox = false;
        int answer = 0;
        bool expected = true;
        TMsgDlgButtons defaultButton = 0; // MessageDialog: the button Enter presses
        QString checkBox;       // MessageDialog: the check box's caption
        QRect checkBoxBounds;
        bool checkedShown = false; // how the box started
        bool checkedLeft = false;  // how the script left it
    };

    // Expectations are met in order. A message text matches exactly, or by part
    // (the *Containing forms). The answer is a modal result (mrYes...) for MessageDlg
    // and an ID (IDYES...) for MessageBox: the numbers are the same.
    ScriptedDialogs& Expect(const QString& text, int answer = mrOk);
    ScriptedDialogs& ExpectContaining(const QString& part, int answer = mrOk);
    // A message with a check box: the script answers the button and leaves the box
    // as `checked` (nullopt: as it was shown). A message without a box fails it.
    ScriptedDialogs& ExpectWithCheckBox(const QString& text, int answer, std::optional<bool> checked);
    // An input box whose prompt or caption contains part; nullopt cancels it.
    ScriptedDialogs& ExpectInput(const QString& part, std::optional<QString> answer);
    // File, print and folder dialogs; nullopt cancels.
    ScriptedDialogs& ExpectOpenFile(std::optional<QString> fileName);
    ScriptedDialogs& ExpectSaveFile(std::optional<QString> fileName);
    ScriptedDialogs& ExpectPrint(bool ok);
    ScriptedDialogs& ExpectFolder(std::optional<QString> folder);
    // Messages containing part are answered any number of times, in any order.
    ScriptedDialogs& Allow(const QString& part, int answer = mrOk);

    const std::vector<Call>& Calls() const { return calls_; }
    // The texts of every message shown.
    QStringList Messages() const;
    // Descriptions of expectations not met yet.
    QStringList Pending() const;
    // Reports each pending expectation through OnUnexpected.
    void VerifyAllUsed();
    void Clear();

    // Receives the description of every fault (unexpected dialog, wrong answer, unmet expectation).
    std::function<void(const QString& problem)> OnUnexpected;

    int MessageDialog(MessageDialogRequest& r) override;
    int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) override;
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override;
    void ShowMessage(const QString& msg) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool OpenFile(FileDialogRequest& r) override;
    bool SaveFile(FileDialogRequest& r) override;
    bool Print(PrintDialogRequest& r) override;
    bool SelectFolder(const QString& caption, QString& folder) override;

private:
    struct Expectation {
        Kind kind = Message;
        QString text;
        bool partial = false;
        int answer = mrOk;
        std::optional<QString> value;
        bool ok = true;
        bool withCheckBox = false;
        std::optional<bool> checked;
    };
    bool Matches(const Expectation& e, Kind kind, const QString& text, const QString& caption) const;
    // The expectation met by this dialog, removed from the script; nullopt when none.
    std::optional<Expectation> Take(Kind kind, const QString& text, const QString& caption);
    void Report(const QString& problem);
    int Answer(Call& c, const std::vector<int>& offered, int cautious, std::optional<Expectation>* taken = nullptr);

    std::vector<Expectation> script_;
    std::vector<Expectation> allowed_;
    std::vector<Call> calls_;
};
