// The production pickers (Qt's own file and folder dialogs) as a user meets them: in
// Portuguese, opening in the user's home folder rather than the program's working folder.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Languages.h"
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>
#include <QtCore/QElapsedTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Picker {
    QString folder;
    QStringList texts;
    std::map<QString, QStringList> rows; // the list's rows by name: size, kind, date
};

// Reads the picker that opens next (its folder and its labels' and buttons' texts) and
// closes it.
void ReadNextPicker(Picker& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return ReadNextPicker(seen);
        seen.folder = d->directory().absolutePath();
        for (const QLabel* l : d->findChildren<QLabel*>()) seen.texts << l->text();
        for (const QAbstractButton* b : d->findChildren<QAbstractButton*>()) seen.texts << b->text();
        // The detail list, once the folder is read (the model reads it in a thread).
        QElapsedTimer clock;
        clock.start();
        for (QTreeView* t : d->findChildren<QTreeView*>()) {
            QAbstractItemModel* m = t->model();
            const QDir::Filters kinds = d->fileMode() == QFileDialog::Directory ? QDir::Dirs : QDir::AllEntries;
            const qsizetype there = d->directory().entryList(kinds | QDir::NoDotAndDotDot).size();
            while (m->rowCount(t->rootIndex()) < there && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
            for (int r = 0; r < m->rowCount(t->rootIndex()); ++r) {
                QStringList cells;
                for (int c = 1; c < m->columnCount(); ++c) cells << m->index(r, c, t->rootIndex()).data().toString();
                seen.rows[m->index(r, 0, t->rootIndex()).data().toString()] = cells;
            }
        }
        d->reject();
    });
}

class QtPickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        QDir::setCurrent(work_.path());
    }
    void TearDown() override
    {
        oldHome_.isNull() ? qunsetenv("HOME") : qputenv("HOME", oldHome_);
        QDir::setCurrent(oldCwd_);
        InstallQtTranslations(lngEnglish);
    }
    QTemporaryDir home_, work_;
    QByteArray oldHome_ = qgetenv("HOME");
    QString oldCwd_ = QDir::currentPath();
};

TEST_F(QtPickers, OpenInTheUsersHomeFolder)
{
    QtDialogs qt;
    const QString home = QDir(home_.path()).canonicalPath();
    Picker folder;
    ReadNextPicker(folder);
    QString chosen;
    EXPECT_FALSE(qt.SelectFolder(QStringLiteral("Pasta"), chosen));
    EXPECT_EQ(QDir(folder.folder).canonicalPath(), home);

    Picker open;
    ReadNextPicker(open);
    FileDialogRequest r;
    EXPECT_FALSE(qt.OpenFile(r));
    EXPECT_EQ(QDir(open.folder).canonicalPath(), home);

    // A bare file name to save is offered in the home folder too.
    Picker save;
    ReadNextPicker(save);
    FileDialogRequest s;
    s.FileName = QStringLiteral("remessa.txt");
    EXPECT_FALSE(qt.SaveFile(s));
    EXPECT_EQ(QDir(save.folder).canonicalPath(), home);
    EXPECT_EQ(PickerStartPath(QStringLiteral("/tmp/x.xml")), QStringLiteral("/tmp/x.xml"));
}

TEST_F(QtPickers, SpeakPortugueseOnceTheProgramsTranslationsAreIn)
{
    ASSERT_TRUE(InstallQtTranslations(lngPortuguese)) << "Qt's Portuguese translations are missing (qt6-translations-l10n)";
    QtDialogs qt;
    Picker folder;
    ReadNextPicker(folder);
    QString chosen;
    qt.SelectFolder(QStringLiteral("Pasta"), chosen);
    const QString all = folder.texts.join(QLatin1Char('|'));
    for (const char* english : {"Look in:", "&Choose", "Cancel"})
        EXPECT_FALSE(folder.texts.contains(QLatin1String(english))) << english << ": " << all.toStdString();
    EXPECT_TRUE(folder.texts.contains(QStringLiteral("Cancelar"))) << all.toStdString();
}

} // namespace

namespace {

// A host's own translation of Qt's texts, in a language of its own.
class HostTranslation : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(source, "Cancel") == 0 ? QStringLiteral("Abbrechen") : QString();
    }
};

// At the module's start, with no translation of its own from the host: the picker's
// captions, and its list's kinds, dates and sizes, in Portuguese ("Exportar dados do grid"
// and "Localizar a pasta" open it so).
TEST_F(QtPickers, SpeakPortugueseFromTheModulesStartWordsDatesAndSizes)
{
    ASSERT_TRUE(StartQtLanguage()) << "Qt's Portuguese translations are missing (qt6-translations-l10n)";
    ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("remessas")));
    QFile file(QDir(home_.path()).filePath(QStringLiteral("grid.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    const QDateTime modified = QFileInfo(file.fileName()).lastModified();

    QtDialogs qt;
    Picker save;
    ReadNextPicker(save);
    FileDialogRequest r;
    r.Title = QStringLiteral("Exportar dados do grid");
    r.FileName = QStringLiteral("grid.xml");
    EXPECT_FALSE(qt.SaveFile(r));
    const QString all = save.texts.join(QLatin1Char('|'));
    EXPECT_TRUE(save.texts.contains(QStringLiteral("Procurar em:"))) << all.toStdString();
    EXPECT_TRUE(save.texts.contains(QStringLiteral("Cancelar"))) << all.toStdString();
    ASSERT_TRUE(save.rows.count(QStringLiteral("remessas"))) << all.toStdString();
    ASSERT_TRUE(save.rows.count(QStringLiteral("grid.xml"))) << all.toStdString();
    const QStringList folder = save.rows[QStringLiteral("remessas")], xml = save.rows[QStringLiteral("grid.xml")];
    ASSERT_EQ(folder.size(), 3);
    ASSERT_EQ(xml.size(), 3);
    EXPECT_EQ(folder[1].toStdString(), "Pasta");
    EXPECT_EQ(xml[0].toStdString(), "2,93 KiB");
    EXPECT_EQ(xml[1].toStdString(), "Documento XML");
    // "30/12/2026 20:20": day first, the month's number, no English month.
    EXPECT_EQ(xml[2].toStdString(), modified.toString(QStringLiteral("dd/MM/yyyy HH:mm")).toStdString());
}

// A host that translates Qt's texts itself keeps its language at the module's start; the
// module's own translation goes in only where the host brought none.
TEST_F(QtPickers, KeepTheHostsOwnTranslationOfQtsTexts)
{
    HostTranslation host;
    QCoreApplication::installTranslator(&host);
    EXPECT_FALSE(StartQtLanguage());
    EXPECT_TRUE(HostTranslatesQt());
    QtDialogs qt;
    Picker folder;
    ReadNextPicker(folder);
    QString chosen;
    qt.SelectFolder(QStringLiteral("Localizar a pasta"), chosen);
    EXPECT_TRUE(folder.texts.contains(QStringLiteral("Abbrechen"))) << folder.texts.join(QLatin1Char('|')).toStdString();
    QCoreApplication::removeTranslator(&host);
    EXPECT_TRUE(StartQtLanguage());
    EXPECT_FALSE(HostTranslatesQt());
}

} // namespace
