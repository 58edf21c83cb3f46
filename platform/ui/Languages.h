#pragma once
// Languages: the dispatcher that holds the active language (1 Portuguese,
// 2 Spanish, 3 English), the per-form string tables that follow it, and the
// localizer of the grid and editor texts read from an ini file.
#include "platform/core/Component.h"
#include "platform/ui/Types.h"
#include <QtCore/QStringList>
#include <array>
#include <map>
#include <vector>

class TsiLang;

inline constexpr int lngPortuguese = 1, lngSpanish = 2, lngEnglish = 3;

// Qt's own texts (the file and folder pickers, the standard buttons) in the language:
// Qt's translations of that language from Qt's translations folder (and the few texts
// they leave out) replace the ones installed before; English removes them. QLocale's
// default follows the language (pt_BR, es_ES, the machine's for English) unless the host
// set one of its own. False when the language's files are missing (Qt then speaks English).
bool InstallQtTranslations(int language);

// At the module's start: Qt's texts and locale in Portuguese, unless the host already
// installed a translation of Qt's texts of its own (then nothing changes). Whether the
// module installed them.
bool StartQtLanguage();
// Whether the module's start found the host's own translation of Qt's texts (the session's
// language then leaves Qt's texts as the host has them).
bool HostTranslatesQt();

class TsiLangDispatcher : public TComponent {
    NF_CLASS(TsiLangDispatcher, TComponent)
public:
    explicit TsiLangDispatcher(TComponent* owner = nullptr);
    ~TsiLangDispatcher() override;
    int ActiveLanguage() const { return active_; }
    // Raises EListError outside 1..3; every linked table applies the language.
    void ActiveLanguage(int lang);
    int LanguageCount() const { return static_cast<int>(LangNames.size()); }
    QStringList LangNames = {QStringLiteral("Português"), QStringLiteral("Español"), QStringLiteral("English")};
    // The language of a host's LANGUAGE parameter ("PT", "ES", "EN", "pt-BR"...); Portuguese otherwise.
    static int LanguageFromCode(const QString& code);
    TNotifyEvent OnChangeLanguage;

private:
    friend class TsiLang;
    int active_ = lngPortuguese;
    std::vector<TsiLang*> langs_;
};

// Texts of one form in the three languages: captions and hints of its components
// by name, and free strings by key ("IDS_0").
class TsiLang : public TComponent {
    NF_CLASS(TsiLang, TComponent)
public:
    using Texts = std::array<QString, 3>; // Portuguese, Spanish, English
    explicit TsiLang(TComponent* owner);
    ~TsiLang() override;
    TsiLangDispatcher* Dispatcher() const { return dispatcher_; }
    void Dispatcher(TsiLangDispatcher* d);
    // The dispatcher's language, or the table's own when it has no dispatcher.
    int ActiveLanguage() const;
    void ActiveLanguage(int lang);

    void AddCaption(const QString& componentName, const Texts& t) { captions_[componentName.toUpper()] = t; }
    void AddHint(const QString& componentName, const Texts& t) { hints_[componentName.toUpper()] = t; }
    void AddString(const QString& key, const Texts& t) { strings_[key.toUpper()] = t; }
    // A string in the active language; an empty translation falls back to Portuguese.
    // GetText raises EListError for an unknown key; GetTextOrDefault gives the default.
    QString GetText(const QString& key) const;
    QString GetTextOrDefault(const QString& key, const QString& def = QString()) const;
    // Writes the captions and hints of the active language into the owner's components.
    void Apply();

private:
    friend class TsiLangDispatcher;
    static QString Pick(const Texts& t, int lang);
    TsiLangDispatcher* dispatcher_ = nullptr;
    int own_ = lngPortuguese;
    std::map<QString, Texts> captions_, hints_, strings_;
};

// The grid and editor texts: one ini section per language ("name=text"). A missing
// file is no error: every text keeps its built-in default.
class TcxLocalizer : public TComponent {
    NF_CLASS(TcxLocalizer, TComponent)
public:
    explicit TcxLocalizer(TComponent* owner = nullptr);
    void FileName(const QString& f) { fileName_ = f; }
    QString FileName() const { return fileName_; }
    void LoadFromFile(const QString& f);
    // Sections read, in file order.
    const QStringList& Languages() const { return sections_; }
    // The section in use, by name (case-insensitive) or by position.
    QString Locale() const { return locale_; }
    void Locale(const QString& section) { locale_ = section; }
    void LanguageIndex(int i);
    bool Active = true;
    // The text of a name in the section in use; def when absent, inactive or not loaded.
    QString Translate(const QString& name, const QString& def = QString()) const;
    int Count() const;

private:
    QString fileName_, locale_;
    QStringList sections_;
    std::map<QString, std::map<QString, QString>> texts_; // section (upper) -> name (upper) -> text
};
