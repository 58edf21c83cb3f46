// The form audit: every screen of the module opened offscreen at its design size on the
// demo, as the host starts the module, and each control a person could not read or click
// there reported (tests/audit/FormAudit.h). Ends 1 on a finding the kept list
// (kept_findings.txt beside this file: form, kind, control, reason) does not hold (a form
// that cannot be opened on its own is one, of kind "open"), or when the forms' face is
// missing; 0 otherwise.
//
//   form_audit [--kept FILE] [--pictures DIR] [--form CLASS]... [--all]
//
// --pictures saves each form's picture (CLASS.png) in DIR; --form audits only the named
// forms; --all prints the kept findings too.
#include "audit/FormAudit.h"
#include "audit/FormsOfTheModule.h"
#include "platform/core/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "support/ModuloNoDemo.h"
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtGui/QFontInfo>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Nobody answers the forms' questions: each is taken as its safe answer and forgotten.
class QuietDialogs : public Dialogs {
public:
    int MessageDialog(MessageDialogRequest& r) override { return Answer(r.Buttons); }
    int MessageDlg(const QString&, TMsgDlgType, TMsgDlgButtons buttons, int) override { return Answer(buttons); }
    int MessageBox(const QString&, const QString&, unsigned) override { return 2; /* IDCANCEL */ }
    void ShowMessage(const QString&) override {}
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    bool OpenFile(FileDialogRequest&) override { return false; }
    bool SaveFile(FileDialogRequest&) override { return false; }
    bool Print(PrintDialogRequest&) override { return false; }
    bool SelectFolder(const QString&, QString&) override { return false; }

private:
    static int Answer(TMsgDlgButtons b)
    {
        if (b & mbNo) return mrNo;
        if (b & mbCancel) return mrCancel;
        return mrOk;
    }
};

// A form another one opens modally is cancelled at once: it is audited on its own line.
class CancelModal : public ModalHost {
public:
    TModalResult RunModal(TForm&) override { return mrCancel; }
};

struct Kept {
    QString reason;
    bool used = false;
};

// "CLASS<TAB>kind<TAB>control<TAB>reason" lines; '#' starts a comment.
std::map<QString, Kept> ReadKept(const QString& path, QStringList& errors)
{
    std::map<QString, Kept> kept;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QStringLiteral("cannot read the kept findings %1").arg(path);
        return kept;
    }
    int n = 0;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++n;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = raw.split(QLatin1Char('\t'));
        if (parts.size() < 4 || parts[3].trimmed().isEmpty()) {
            errors << QStringLiteral("%1:%2: a kept finding is CLASS, kind, control and its reason, separated by tabs").arg(path).arg(n);
            continue;
        }
        kept[parts[0] + QLatin1Char('\t') + parts[1] + QLatin1Char('\t') + parts[2]] = {parts[3].trimmed(), false};
    }
    return kept;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen always: each form runs in a forked process, which a display connection's
    // event thread would not follow.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temp;
    if (temp.isValid()) qputenv("TMPDIR", QFile::encodeName(temp.path()));
    QApplication app(argc, argv);
    QString keptPath = QStringLiteral(NF_AUDIT_KEPT), pictures;
    QStringList only;
    bool all = false;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--kept") && i + 1 < args.size()) keptPath = args[++i];
        else if (args[i] == QLatin1String("--pictures") && i + 1 < args.size()) pictures = args[++i];
        else if (args[i] == QLatin1String("--form") && i + 1 < args.size()) only << args[++i];
        else if (args[i] == QLatin1String("--all")) all = true;
        else {
            std::fprintf(stderr, "form_audit: unknown argument %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    if (!pictures.isEmpty()) QDir().mkpath(pictures);

    QElapsedTimer clock;
    clock.start();
    CarregaModuloNoDemo(QDir(temp.path()).filePath(QStringLiteral("demo.sqlite")));
    QuietDialogs dialogs;
    Dialogs* previousDialogs = Dialogs::Install(&dialogs);
    CancelModal modal;
    ModalHost* previousModal = ModalHost::Install(&modal);

    QStringList errors;
    std::map<QString, Kept> kept = ReadKept(keptPath, errors);
    // The face the forms are drawn in, as fontconfig found it.
    {
        TForm probe(static_cast<TComponent*>(nullptr));
        const QFontInfo face(probe.Widget()->font());
        std::printf("form_audit: forms drawn in \"%s\" %d px\n", qPrintable(face.family()), face.pixelSize());
        if (face.family() != QString::fromLatin1(kFaceOfTheForms))
            errors << QStringLiteral("the forms' face \"%1\" is not installed (scripts/deps.sh): fontconfig gave \"%2\"")
                          .arg(QString::fromLatin1(kFaceOfTheForms), face.family());
    }

    struct Result {
        QString form;
        std::vector<FormFinding> findings;
        int unlisted = 0;
    };
    std::vector<Result> results;
    int opened = 0;
    for (const FormFactory& f : FormsOfTheModule()) {
        const QString name = QString::fromLatin1(f.className);
        if (!only.isEmpty() && !only.contains(name)) continue;
        // Each form in a process of its own, forked from the started module: a form that
        // brings the process down is reported, and the next starts from the same state.
        const QString out = QDir(temp.path()).filePath(name + QStringLiteral(".txt"));
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child == 0) {
            QFile file(out);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) _exit(3);
            QTextStream lines(&file);
            try {
                TForm* form = f.make();
                // Its window at its design size, without its OnShow: what that loads needs
                // the caller that opens the form, and the controls are where the form put them.
                form->Widget()->show();
                QApplication::processEvents();
                for (const FormFinding& x : AuditForm(*form)) lines << x.Line() << '\n';
                if (!pictures.isEmpty()) form->Widget()->grab().save(QDir(pictures).filePath(name + QStringLiteral(".png")));
            } catch (const std::exception& e) {
                lines << "!\t" << QString::fromUtf8(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
            }
            lines.flush();
            file.close();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A form that cannot be opened on its own is a finding of the form itself.
        Result r{name, {}};
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            r.findings.push_back({QStringLiteral("open"), QStringLiteral("-"),
                                  QStringLiteral("the process ended with %1")
                                      .arg(WIFSIGNALED(status) ? QStringLiteral("signal %1").arg(WTERMSIG(status)) : QStringLiteral("code %1").arg(WEXITSTATUS(status)))});
        } else {
            QFile file(out);
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList p = line.split(QLatin1Char('\t'));
                if (p[0] == QLatin1String("!")) r.findings.push_back({QStringLiteral("open"), QStringLiteral("-"), p.value(1)});
                else r.findings.push_back({p.value(0), p.value(1), p.mid(2).join(QLatin1Char('\t'))});
            }
        }
        if (std::none_of(r.findings.begin(), r.findings.end(), [](const FormFinding& x) { return x.kind == QLatin1String("open"); })) ++opened;
        for (const FormFinding& x : r.findings) {
            auto k = kept.find(name + QLatin1Char('\t') + x.Key());
            const bool listed = k != kept.end();
            if (listed) k->second.used = true;
            else ++r.unlisted;
            if (!listed || all) std::printf("%s\t%s%s\n", qPrintable(name), qPrintable(x.Line()), listed ? "\t(kept)" : "");
        }
        results.push_back(std::move(r));
    }
    ModalHost::Install(previousModal);
    Dialogs::Install(previousDialogs);

    std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return a.findings.size() > b.findings.size(); });
    int total = 0, unlisted = 0;
    for (const Result& r : results) {
        total += static_cast<int>(r.findings.size());
        unlisted += r.unlisted;
    }
    std::printf("form_audit: %d forms, %d findings (%d kept, %d not kept) in %.1f s\n", opened, total, total - unlisted, unlisted,
                clock.elapsed() / 1000.0);
    std::printf("form_audit: the forms with most findings:\n");
    for (size_t i = 0; i < results.size() && i < 10 && !results[i].findings.empty(); ++i)
        std::printf("  %3zu  %s\n", results[i].findings.size(), qPrintable(results[i].form));
    if (only.isEmpty())
        for (const auto& [key, k] : kept)
            if (!k.used) std::printf("form_audit: kept finding no longer seen (remove it): %s\n", qPrintable(key));
    for (const QString& e : errors) std::fprintf(stderr, "form_audit: %s\n", qPrintable(e));
    return unlisted || !errors.isEmpty() ? 1 : 0;
}
