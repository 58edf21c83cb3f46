/*
 * Keeps three kinds of text in step with one language number: Qt's own texts and default locale,
 * the captions, hints and strings of the forms, and the grid texts read from an ini file. Setting
 * a language on a dispatcher stores it, makes each linked table write its texts into its owner's
 * components, then calls the change handler. Qt's texts are switched separately through
 * InstallQtTranslations, which works on process-wide state. The localizer stands apart too,
 * choosing its texts by section name.
 */
#include "platform/ui/Languages.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/CxGrid.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Qt's texts its translations of this Qt leave out: the kinds the file pickers' lists name
// a folder, a drive or a link by.
class QtTextsLeftOut : public QTranslator {
public:
    explicit QtTextsLeftOut(int language) : language_(language) {}
    // A QTranslator without a loaded catalogue reports itself empty, and Qt then treats its
    // installation as failed; the data here is the table in translate.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no answer, so the search goes on to the
        // next one and ends at the source text.
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileIconProvider") != 0) return QString();
        struct Text {
            const char* english;
            const char* portuguese;
            const char* spanish;
        };
        static constexpr Text texts[] = {
            {"Folder", "Pasta", "Carpeta"}, {"Drive", "Unidade", "Unidad"}, {"File", "Arquivo", "Archivo"},
            {"%1 File", "Arquivo %1", "Archivo %1"}, {"Shortcut", "Atalho", "Acceso directo"}, {"Alias", "Atalho", "Alias"},
        };
        for (const Text& t : texts)
            if (qstrcmp(source, t.english) == 0) return QString::fromUtf8(language_ == lngSpanish ? t.spanish : t.portuguese);
        return QString();
    }

private:
    int language_;
};

QLocale QtLocaleOf(int language)
{
    if (language == lngSpanish) return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == lngEnglish) return QLocale::system();
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

std::unique_ptr<QTranslator>& QtCatalogue()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

std::unique_ptr<QTranslator>& QtLeftOutTexts()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

// The default locale the program set last (none while QLocale's default is the machine's
// or the host's own).
std::optional<QLocale>& OwnQtLocale()
{
    static std::optional<QLocale> l;
    return l;
}

} // namespace

bool InstallQtTranslations(int language)
{
    // Both old translators go before anything is loaded, so English or a failed load leaves no
    // text of the previous language behind.
    for (auto* t : {&QtCatalogue(), &QtLeftOutTexts()})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    // Dates, sizes and the kinds of files in the pickers follow the language, unless the
    // host chose a locale of its own.
    if (QLocale() == QLocale::system() || (OwnQtLocale() && QLocale() == *OwnQtLocale())) {
        // Example: after Portuguese the default is pt_BR and remembered, so a switch to Spanish
        // may replace it. A host's fr_FR on a pt_BR machine matches neither test and stays.
        QLocale::setDefault(QtLocaleOf(language));
        OwnQtLocale() = language == lngEnglish ? std::nullopt : std::optional<QLocale>(QtLocaleOf(language));
    }
    // Without an application object there is nothing to install into, yet the locale has already
    // changed by now.
    if (language == lngEnglish || !QCoreApplication::instance()) return language == lngEnglish;
    // "qt_" names the catalogue that pulls in each module's own (qtbase_ and the others).
    const QString name = language == lngSpanish ? QStringLiteral("qt_es") : QStringLiteral("qt_pt_BR");
    auto t = std::make_unique<QTranslator>();
    if (!t->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    // Installed first, so that Qt's own catalogue answers the texts it has.
    QtLeftOutTexts() = std::make_unique<QtTextsLeftOut>(language);
    QCoreApplication::installTranslator(QtLeftOutTexts().get());
    // Qt asks the translator installed last first, so the small table is reached only when the
    // catalogue has no answer.
    QCoreApplication::installTranslator(t.get());
    // Moving the unique_ptr keeps the translator's address, so the pointer Qt holds stays valid.
    QtCatalogue() = std::move(t);
    return true;
}

namespace {
bool g_hostTranslatesQt = false;
}

bool StartQtLanguage()
{
    if (!QCoreApplication::instance()) return false;
    // A host that already speaks Qt's texts in a language of its own keeps it.
    g_hostTranslatesQt = !QtCatalogue() && QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel");
    // The catalogue test above keeps a second call from taking this module's own translation for
    // the host's.
    if (g_hostTranslatesQt) return false;
    return InstallQtTranslations(lngPortuguese);
}

bool HostTranslatesQt() { return g_hostTranslatesQt; }

TsiLangDispatcher::TsiLangDispatcher(TComponent* owner) : TComponent(owner) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    // The link is cleared directly because Dispatcher(nullptr) would erase from the list being
    // walked. The tables then fall back to their own language.
    for (TsiLang* l : langs_) l->dispatcher_ = nullptr;
}

void TsiLangDispatcher::ActiveLanguage(int lang)
{
    if (lang < 1 || lang > LanguageCount()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(lang));
    // Set before the loop, since each Apply reads the language back from here; the handler runs
    // last and finds the texts already changed.
    active_ = lang;
    for (TsiLang* l : langs_) l->Apply();
    if (OnChangeLanguage) OnChangeLanguage(this);
}

int TsiLangDispatcher::LanguageFromCode(const QString& code)
{
    // " es-AR" becomes "ES-AR" and gives 2; an empty code gives 1.
    const QString c = code.trimmed().toUpper();
    if (c.startsWith(QLatin1String("ES"))) return lngSpanish;
    if (c.startsWith(QLatin1String("EN"))) return lngEnglish;
    return lngPortuguese;
}

TsiLang::TsiLang(TComponent* owner) : TComponent(owner) {}

TsiLang::~TsiLang() { Dispatcher(nullptr); }

// Leaving the old list first means that setting the same dispatcher twice does not list the table
// twice. Linking alone writes no texts: that waits for the next Apply.
void TsiLang::Dispatcher(TsiLangDispatcher* d)
{
    if (dispatcher_) {
        auto& v = dispatcher_->langs_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    dispatcher_ = d;
    if (d) d->langs_.push_back(this);
}

int TsiLang::ActiveLanguage() const { return dispatcher_ ? dispatcher_->ActiveLanguage() : own_; }

void TsiLang::ActiveLanguage(int lang)
{
    if (lang < 1 || lang > 3) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(lang));
    // A linked table changes the language for all tables of its dispatcher and leaves own_ as it
    // was.
    if (dispatcher_) dispatcher_->ActiveLanguage(lang);
    else {
        own_ = lang;
        Apply();
    }
}

// Languages count from 1 and the array from 0: for {"Sim", "", "Yes"}, language 2 reads index 1,
// finds it empty and gives "Sim".
QString TsiLang::Pick(const Texts& t, int lang)
{
    const QString& s = t[static_cast<size_t>(std::clamp(lang, 1, 3) - 1)];
    return s.isEmpty() ? t[0] : s;
}

QString TsiLang::GetText(const QString& key) const
{
    auto it = strings_.find(key.toUpper());
    if (it == strings_.end()) throw EListError(QStringLiteral("String '%1' not found").arg(key));
    return Pick(it->second, ActiveLanguage());
}

QString TsiLang::GetTextOrDefault(const QString& key, const QString& def) const
{
    auto it = strings_.find(key.toUpper());
    return it == strings_.end() ? def : Pick(it->second, ActiveLanguage());
}

void TsiLang::Apply()
{
    TComponent* form = Owner();
    if (!form) return;
    const int lang = ActiveLanguage();
    auto each = [&](const std::map<QString, Texts>& m, const std::function<void(TComponent*, const QString&)>& set) {
        for (const auto& [name, t] : m) {
            // The owner is compared by its own name first, so a table can also set the form's
            // caption. Names that match no component are skipped.
            TComponent* c = form->Name().compare(name, Qt::CaseInsensitive) == 0 ? form : form->FindComponent(name);
            if (c) set(c, Pick(t, lang));
        }
    };
    each(captions_, [](TComponent* c, const QString& s) {
        if (auto* ctl = dynamic_cast<TControl*>(c)) ctl->Caption(s);
        else if (auto* mi = dynamic_cast<TMenuItem*>(c)) mi->Caption(s);
        else if (auto* col = dynamic_cast<TcxGridColumn*>(c)) col->Caption(s);
    });
    each(hints_, [](TComponent* c, const QString& s) {
        if (auto* ctl = dynamic_cast<TControl*>(c)) ctl->Hint(s);
        else if (auto* mi = dynamic_cast<TMenuItem*>(c)) mi->Hint(s);
    });
}

TcxLocalizer::TcxLocalizer(TComponent* owner) : TComponent(owner) {}

void TcxLocalizer::LoadFromFile(const QString& f)
{
    fileName_ = f;
    sections_.clear();
    texts_.clear();
    TMemIniFile ini(f); // a missing file reads as empty
    TStringList secs;
    ini.ReadSections(secs);
    for (int i = 0; i < secs.Count(); ++i) {
        const QString sec = secs[i];
        sections_ << sec;
        TStringList lines;
        ini.ReadSectionValues(sec, lines);
        auto& m = texts_[sec.toUpper()];
        for (int k = 0; k < lines.Count(); ++k) m[lines.Names(k).trimmed().toUpper()] = lines.ValueFromIndex(k);
    }
    // A section chosen before loading, or kept from an earlier load, is not replaced, even when
    // this file lacks it; Translate then gives the defaults.
    if (locale_.isEmpty() && !sections_.isEmpty()) locale_ = sections_.first();
}

void TcxLocalizer::LanguageIndex(int i)
{
    // Positions count from 0, unlike the language numbers; with nothing loaded every index raises.
    if (i < 0 || i >= sections_.size()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    locale_ = sections_[i];
}

QString TcxLocalizer::Translate(const QString& name, const QString& def) const
{
    if (!Active) return def;
    auto s = texts_.find(locale_.toUpper());
    if (s == texts_.end()) return def;
    auto t = s->second.find(name.toUpper());
    // A name present with an empty text gives that empty text, not def.
    return t == s->second.end() ? def : t->second;
}

int TcxLocalizer::Count() const
{
    auto s = texts_.find(locale_.toUpper());
    return s == texts_.end() ? 0 : static_cast<int>(s->second.size());
}
