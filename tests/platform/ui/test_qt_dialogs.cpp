// The production pickers (Qt's own file and folder dialogs) as a user meets them: in
// Portuguese, opening in the user's home folder rather than the program's working folder.
#include "platform/ui/Dialogs.h"
#include "platform/ui/Languages.h"
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

struct Picker {
    QString folder;
    QStringList texts;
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
