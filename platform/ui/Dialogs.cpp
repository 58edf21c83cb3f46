/*
 * Turns dialog requests into modal Qt dialogs and writes the user's choice back to the caller. A
 * call from a screen, whether through a free function or a component's Execute, goes through
 * Dialogs::Current(), which picks the installed service or, without one, a shared QtDialogs. The
 * file and folder pickers all run through RunPicker, after QtFilter and PickerStartPath have
 * translated filters and start paths. Requests go by reference as both input and output: on
 * cancel, the file, folder, print and input dialogs leave the caller's data as it was.
 */
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtCore/QDir>
#include <QtCore/QIdentityProxyModel>
#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {
// Null stands for the Qt dialogs. The pointer is not owned: nothing here deletes it, so whoever
// installs a service keeps it alive until another one replaces it.
Dialogs* g_dialogs = nullptr;

// Built on the first call and kept until the program exits, so the reference Current() returns
// stays valid.
QtDialogs& Production()
{
    static QtDialogs d;
    return d;
}

// "XML (*.xml)|*.xml|Todos|*.*" -> "XML (*.xml);;Todos (*.*)"
QString QtFilter(const QString& filter, int index, QString* selected)
{
    // The parts are read in name and pattern pairs. A last name without a pattern is dropped, and
    // an empty filter gives an empty result.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        QString pattern = parts[i + 1];
        // Qt separates the patterns of one filter with spaces: "Imagens|*.png;*.jpg" becomes
        // "Imagens (*.png *.jpg)".
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!name.contains(QLatin1Char('('))) name += QStringLiteral(" (") + pattern + QLatin1Char(')');
        else name = name.left(name.indexOf(QLatin1Char('('))).trimmed() + QStringLiteral(" (") + pattern + QLatin1Char(')');
        out << name;
    }
    // The index is 1-based, so 2 picks out[1]. One outside the list leaves `selected` untouched,
    // and the picker then starts on Qt's own choice.
    if (selected && index >= 1 && index <= out.size()) *selected = out[index - 1];
    return out.join(QStringLiteral(";;"));
}

// The parent the dialogs are modal to; null when no window of the program is active, which gives a
// dialog without a parent.
QWidget* ActiveWindow()
{
    return QApplication::activeWindow();
}

// Qt's file list writes sizes and dates in the machine's locale (English on a bare
// system): the picker's list shows them in the program's own (QLocale's default, which
// the module's start sets to the user's language), as the rest of the picker speaks.
class PickerList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // In QFileSystemModel column 1 is the size and column 3 the modification date. Other
        // columns and roles pass through unchanged, so icons, names and alignment stay Qt's.
        if (role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3))
            if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
                // The file model knows only its own indexes; the proxy's must be mapped before
                // asking it about a file.
                const QModelIndex f = mapToSource(index);
                if (index.column() == 3) return QLocale().toString(files->lastModified(f), QLocale::ShortFormat);
                if (files->isDir(f)) return QString();
                return QLocale().formattedDataSize(files->size(f));
            }
        return QIdentityProxyModel::data(index, role);
    }
};

// A picker as Qt's own static pickers open it, with the list in the program's locale. The
// files chosen; none when the user cancelled. `selected` goes in as the filter to show
// and comes out as the one the user left.
QStringList RunPicker(QFileDialog::FileMode mode, bool save, const QString& title, const QString& start, const QString& filter,
                      QString* selected)
{
    QFileDialog dialog(ActiveWindow(), title, start, filter);
    dialog.setFileMode(mode);
    if (save) dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The dialog is the proxy's parent and deletes it when it goes out of scope.
    dialog.setProxyModel(new PickerList(&dialog));
    if (selected && !selected->isEmpty()) dialog.selectNameFilter(*selected);
    // Leaves before `selected` is written, so a cancelled picker does not change it.
    if (dialog.exec() != QDialog::Accepted) return {};
    if (selected) *selected = dialog.selectedNameFilter();
    QStringList files;
    for (const QUrl& u : dialog.selectedUrls()) files << u.toLocalFile();
    return files;
}
} // namespace

QString PickerStartPath(const QString& path)
{
    // A path of blanks alone counts as none.
    if (path.trimmed().isEmpty()) return QDir::homePath();
    // filePath returns an absolute path as it is and joins a relative one to the home folder:
    // "notas/a.xml" opens at notas/a.xml under home.
    return QDir(QDir::homePath()).filePath(path);
}

Dialogs& Dialogs::Current() { return g_dialogs ? *g_dialogs : Production(); }

// Keep the returned pointer and install it again to undo the change; it is null when the Qt
// dialogs were in use.
Dialogs* Dialogs::Install(Dialogs* d)
{
    Dialogs* prev = g_dialogs;
    g_dialogs = d;
    return prev;
}

QString MsgDlgCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Aviso");
    case mtError: return QStringLiteral("Erro");
    case mtInformation: return QStringLiteral("Informação");
    case mtConfirmation: return QStringLiteral("Confirmação");
    // mtCustom has no caption of its own and shows the program's name.
    default: return QApplication::applicationName();
    }
}

// Fills a request and hands it to MessageDialog, so both forms build the same box. The help
// context is not used, and the fields not set here keep their defaults: no preset button, no check
// box, natural height.
int QtDialogs::MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    MessageDialogRequest r;
    r.Text = msg;
    r.Type = type;
    r.Buttons = buttons;
    return MessageDialog(r);
}

int QtDialogs::MessageDialog(MessageDialogRequest& r)
{
    const TMsgDlgType type = r.Type;
    const TMsgDlgButtons buttons = r.Buttons;
    QMessageBox box(ActiveWindow());
    box.setWindowTitle(r.Caption.isEmpty() ? MsgDlgCaption(type) : r.Caption);
    box.setText(r.Text);
    box.setIcon(type == mtWarning ? QMessageBox::Warning : type == mtError ? QMessageBox::Critical
                : type == mtInformation ? QMessageBox::Information : type == mtConfirmation ? QMessageBox::Question
                : QMessageBox::NoIcon);
    struct B { TMsgDlgButtons b; const char* text; QMessageBox::ButtonRole role; int result; };
    // Ties each mask bit to its text, Qt role and modal result. The texts are UTF-8 because of the
    // accents, hence fromUtf8 below; the & marks the shortcut letter.
    static const B kButtons[] = {
        {mbYes, "&Sim", QMessageBox::YesRole, mrYes}, {mbNo, "&Não", QMessageBox::NoRole, mrNo},
        {mbOK, "OK", QMessageBox::AcceptRole, mrOk}, {mbCancel, "Cancelar", QMessageBox::RejectRole, mrCancel},
        {mbAbort, "&Abortar", QMessageBox::RejectRole, mrAbort}, {mbRetry, "&Repetir", QMessageBox::AcceptRole, mrRetry},
        {mbIgnore, "&Ignorar", QMessageBox::AcceptRole, mrIgnore}, {mbAll, "&Todos", QMessageBox::YesRole, mrAll},
        {mbClose, "&Fechar", QMessageBox::RejectRole, mrClose},
    };
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const B& b : kButtons)
        if (buttons & b.b) {
            QPushButton* made1 = box.addButton(QString::fromUtf8(b.text), b.role);
            made.emplace_back(made1, b.result);
            // Compared only for buttons being added, so a DefaultButton of 0 or one absent from
            // Buttons sets nothing and Qt chooses.
            if (r.DefaultButton == b.b) box.setDefaultButton(made1);
        }
    // A mask that matches no row of the table still gets an OK button, so the user can close the
    // box.
    if (made.empty()) made.emplace_back(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), mrOk);
    QCheckBox* check = nullptr;
    if (!r.CheckBoxCaption.isEmpty()) {
        // Placed where the screen asked, over the dialog's own layout, as the original did.
        check = new QCheckBox(r.CheckBoxCaption, &box);
        check->setChecked(r.Checked);
        if (r.CheckBoxBounds.isValid()) check->setGeometry(r.CheckBoxBounds);
    }
    if (r.Height > 0) box.setMinimumHeight(r.Height);
    box.exec();
    // Read while the box, which owns the check box, still exists. The state is returned whichever
    // button was pressed, Cancel included.
    if (check) r.Checked = check->isChecked();
    for (auto& [btn, result] : made)
        if (box.clickedButton() == btn) return result;
    // Reached when the box ended without one of the listed buttons. The mildest answer offered is
    // returned: mbYesNoCancel gives mrCancel, mbYesNo gives mrNo.
    return (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
}

// The flags pack three choices, one per hex digit: the lowest selects the buttons, the next the
// icon, the third the default button.
int QtDialogs::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    QMessageBox box(ActiveWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // The order of the add calls matters: the default button is found by its position in this
    // list.
    std::vector<std::pair<QAbstractButton*, int>> made;
    auto add = [&](const char* t, QMessageBox::ButtonRole role, int id) {
        made.emplace_back(box.addButton(QString::fromUtf8(t), role), id);
    };
    switch (flags & 0xF) {
    case MB_OKCANCEL: add("OK", QMessageBox::AcceptRole, IDOK); add("Cancelar", QMessageBox::RejectRole, IDCANCEL); break;
    case MB_ABORTRETRYIGNORE: add("&Abortar", QMessageBox::RejectRole, IDABORT); add("&Repetir", QMessageBox::AcceptRole, IDRETRY); add("&Ignorar", QMessageBox::AcceptRole, IDIGNORE); break;
    case MB_YESNOCANCEL: add("&Sim", QMessageBox::YesRole, IDYES); add("&Não", QMessageBox::NoRole, IDNO); add("Cancelar", QMessageBox::RejectRole, IDCANCEL); break;
    case MB_YESNO: add("&Sim", QMessageBox::YesRole, IDYES); add("&Não", QMessageBox::NoRole, IDNO); break;
    case MB_RETRYCANCEL: add("&Repetir", QMessageBox::AcceptRole, IDRETRY); add("Cancelar", QMessageBox::RejectRole, IDCANCEL); break;
    default: add("OK", QMessageBox::AcceptRole, IDOK); break;
    }
    // A 0-based position: flags with 0x100 give 1, which for MB_YESNO is the "Não" button. A
    // position past the end sets no default.
    const int def = (flags & 0xF00) >> 8;
    // The downcast holds because each entry comes from addButton with a text and a role, which
    // returns a QPushButton.
    if (def < static_cast<int>(made.size())) box.setDefaultButton(static_cast<QPushButton*>(made[static_cast<size_t>(def)].first));
    box.exec();
    for (auto& [btn, r] : made)
        if (box.clickedButton() == btn) return r;
    // Without a listed button, a lone OK counts as pressed, and a box with several buttons reports
    // IDCANCEL, even for MB_YESNO.
    return made.size() == 1 ? IDOK : IDCANCEL;
}

void QtDialogs::ShowMessage(const QString& msg)
{
    QMessageBox box(ActiveWindow());
    box.setWindowTitle(QApplication::applicationName());
    box.setText(msg);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool QtDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    const QString v = QInputDialog::getText(ActiveWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    // An empty text accepted with OK is an answer and replaces the value; only `ok` tells it from
    // a cancel.
    if (ok) value = v;
    return ok;
}

bool QtDialogs::OpenFile(FileDialogRequest& r)
{
    QString selected;
    const QString filter = QtFilter(r.Filter, r.FilterIndex, &selected);
    if (r.MultiSelect) {
        const QStringList files = RunPicker(QFileDialog::ExistingFiles, false, r.Title, PickerStartPath(r.InitialDir), filter, &selected);
        if (files.isEmpty()) return false;
        r.Files = files;
        r.FileName = files.first();
        return true;
    }
    // With no InitialDir the picker starts at the previous FileName, so opening again returns to
    // the last file. value(0) turns the empty list of a cancel into an empty string.
    const QString f = RunPicker(QFileDialog::ExistingFile, false, r.Title, PickerStartPath(r.InitialDir.isEmpty() ? r.FileName : r.InitialDir), filter, &selected)
                          .value(0);
    if (f.isEmpty()) return false;
    r.FileName = f;
    r.Files = QStringList{f};
    return true;
}

bool QtDialogs::SaveFile(FileDialogRequest& r)
{
    QString selected;
    const QString filter = QtFilter(r.Filter, r.FilterIndex, &selected);
    QString start = r.InitialDir;
    // Folder and name are joined so the picker opens in the folder with the name filled in:
    // "notas" and "a.xml" give "notas/a.xml", which PickerStartPath then places under home.
    if (!r.FileName.isEmpty()) start = start.isEmpty() ? r.FileName : start + QLatin1Char('/') + r.FileName;
    QString f = RunPicker(QFileDialog::AnyFile, true, r.Title, PickerStartPath(start), filter, &selected).value(0);
    if (f.isEmpty()) return false;
    // Only the part after the last slash is searched for a dot, so a dotted folder does not count:
    // with "xml", "/v1.2/nota" becomes "/v1.2/nota.xml", while "nota.txt" stays.
    if (!r.DefaultExt.isEmpty() && !f.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
        f += QLatin1Char('.') + r.DefaultExt;
    r.FileName = f;
    r.Files = QStringList{f};
    return true;
}

// Only collects settings. The QPrinter ends with this call, so the caller prints with a printer of
// its own set up from the request.
bool QtDialogs::Print(PrintDialogRequest& r)
{
    QPrinter printer;
    printer.setCopyCount(r.Copies);
    if (!r.PrinterName.isEmpty()) printer.setPrinterName(r.PrinterName);
    QPrintDialog dlg(&printer, ActiveWindow());
    // A MaxPage of 0 means the page count is unknown, and no limits are given to the dialog.
    if (r.MaxPage > 0) dlg.setMinMax(r.MinPage, r.MaxPage);
    if (dlg.exec() != QDialog::Accepted) return false;
    r.Copies = printer.copyCount();
    r.FromPage = printer.fromPage();
    r.ToPage = printer.toPage();
    r.PrinterName = printer.printerName();
    return true;
}

// `folder` is both the starting place and the result.
bool QtDialogs::SelectFolder(const QString& caption, QString& folder)
{
    const QString d = RunPicker(QFileDialog::Directory, false, caption, PickerStartPath(folder), QString(), nullptr).value(0);
    if (d.isEmpty()) return false;
    folder = d;
    return true;
}

int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx)
{
    return Dialogs::Current().MessageDlg(msg, type, buttons, helpCtx);
}

// Goes through the service's MessageDialog, not its MessageDlg, because only the request carries a
// default button. An installed service must therefore answer both.
int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, TMsgDlgButtons defaultButton)
{
    MessageDialogRequest r;
    r.Text = msg;
    r.Type = type;
    r.Buttons = buttons;
    r.DefaultButton = defaultButton;
    return MessageDialog(r);
}

int MessageDialog(MessageDialogRequest& r) { return Dialogs::Current().MessageDialog(r); }

void ShowMessage(const QString& msg)
{
    Dialogs::Current().ShowMessage(msg);
}

// A cancel cannot be told from accepting the default; use InputQuery where the difference matters.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
    QString v = defaultValue;
    return InputQuery(caption, prompt, v) ? v : defaultValue;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return Dialogs::Current().InputQuery(caption, prompt, value);
}

// Request outlives the call, so the chosen FileName is still there, as result and as input, at the
// next Execute.
bool TOpenDialog::Execute() { return Dialogs::Current().OpenFile(Request); }
bool TSaveDialog::Execute() { return Dialogs::Current().SaveFile(Request); }
bool TPrintDialog::Execute() { return Dialogs::Current().Print(Request); }
bool TSelectFolderDialog::Execute() { return Dialogs::Current().SelectFolder(Caption, Directory); }
