#pragma once
// The Dialogs service: message dialogs and boxes, input boxes, file, print and
// folder dialogs. Screens call the free functions (MessageDlg, ShowMessage,
// InputBox...) or Application->MessageBox; what shows them is the installed
// service: real Qt dialogs in production, a script in tests.
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10,
    mbRetry = 0x20, mbIgnore = 0x40, mbAll = 0x80, mbNoToAll = 0x100, mbYesToAll = 0x200, mbHelp = 0x400,
    mbClose = 0x800;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo, mbYesNoCancel = mbYes | mbNo | mbCancel,
    mbOKCancel = mbOK | mbCancel, mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// A file dialog's settings and, after it, the choice.
struct FileDialogRequest {
    QString Title;
    QString Filter;      // "XML (*.xml)|*.xml|Todos (*.*)|*.*"
    int FilterIndex = 1; // 1-based
    QString InitialDir;
    QString DefaultExt;
    QString FileName;
    bool MultiSelect = false;
    QStringList Files;   // every chosen file (MultiSelect)
};

struct PrintDialogRequest {
    int Copies = 1;
    int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    QString PrinterName;
};

// A message dialog with what screens set on it beyond the text: the button that
// Enter presses, a caption and height of its own, a check box at a given place.
struct MessageDialogRequest {
    QString Text;
    QString Caption;                  // empty: the kind's caption
    TMsgDlgType Type = mtConfirmation;
    TMsgDlgButtons Buttons = mbOK;
    TMsgDlgButtons DefaultButton = 0; // one of Buttons; 0: the first one offered
    int Height = 0;                   // client pixels; 0: what the text needs
    QString CheckBoxCaption;          // empty: no check box
    QRect CheckBoxBounds;             // in the dialog's client area
    bool Checked = false;             // in: how the box starts; out: how the user left it
};

// Where a picker opens: the path given, a relative one inside the user's home folder,
// the home folder itself when none is given (never the program's working folder).
QString PickerStartPath(const QString& path);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Returns the modal result of the button pressed; Checked tells the box's state.
    virtual int MessageDialog(MessageDialogRequest& r) = 0;
    // Returns the modal result of the button pressed (mrYes, mrNo, mrOk...).
    virtual int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) = 0;
    // Returns IDOK, IDYES, IDNO, IDCANCEL...
    virtual int MessageBox(const QString& text, const QString& caption, unsigned flags) = 0;
    virtual void ShowMessage(const QString& msg) = 0;
    // False when cancelled; value holds the default on entry and the answer on exit.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    virtual bool OpenFile(FileDialogRequest& r) = 0;
    virtual bool SaveFile(FileDialogRequest& r) = 0;
    virtual bool Print(PrintDialogRequest& r) = 0;
    virtual bool SelectFolder(const QString& caption, QString& folder) = 0;

    static Dialogs& Current();
    // Installs a service; returns the previous one (nullptr restores the Qt dialogs).
    static Dialogs* Install(Dialogs* d);
};

// The production service over Qt's dialogs, with Portuguese captions and buttons.
class QtDialogs : public Dialogs {
public:
    int MessageDialog(MessageDialogRequest& r) override;
    int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx) override;
    int MessageBox(const QString& text, const QString& caption, unsigned flags) override;
    void ShowMessage(const QString& msg) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool OpenFile(FileDialogRequest& r) override;
    bool SaveFile(FileDialogRequest& r) override;
    bool Print(PrintDialogRequest& r) override;
    bool SelectFolder(const QString& caption, QString& folder) override;
};

int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx = 0);
// The same with the button Enter presses (mbNo for a question whose safe answer is No).
int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx, TMsgDlgButtons defaultButton);
int MessageDialog(MessageDialogRequest& r);
void ShowMessage(const QString& msg);
// The answer, or the default when cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// The caption the message dialog of a kind carries ("Aviso", "Erro"...).
QString MsgDlgCaption(TMsgDlgType type);

// Dialog components, as screens place them.
class TCommonDialog : public TComponent {
    NF_CLASS(TCommonDialog, TComponent)
public:
    using TComponent::TComponent;
    virtual bool Execute() = 0;
};

class TOpenDialog : public TCommonDialog {
    NF_CLASS(TOpenDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;
    FileDialogRequest Request;
    QString FileName() const { return Request.FileName; }
    void FileName(const QString& f) { Request.FileName = f; }
    void Filter(const QString& f) { Request.Filter = f; }
    void InitialDir(const QString& d) { Request.InitialDir = d; }
    void Title(const QString& t) { Request.Title = t; }
    void DefaultExt(const QString& e) { Request.DefaultExt = e; }
    const QStringList& Files() const { return Request.Files; }
};

class TSaveDialog : public TOpenDialog {
    NF_CLASS(TSaveDialog, TOpenDialog)
public:
    using TOpenDialog::TOpenDialog;
    bool Execute() override;
};

class TPrintDialog : public TCommonDialog {
    NF_CLASS(TPrintDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;
    PrintDialogRequest Request;
    int Copies() const { return Request.Copies; }
    void Copies(int c) { Request.Copies = c; }
};

// The folder picker.
class TSelectFolderDialog : public TCommonDialog {
    NF_CLASS(TSelectFolderDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;
    bool Execute() override;
    QString Caption;
    QString Directory;
};
