/*
 * Loads a shared library under one of several candidate names and looks up symbols in it. Load
 * releases any earlier library, walks the list from Candidates and keeps the first handle that
 * opens, along with the name that worked. Symbol reads that handle, and failures leave their text
 * in a shared error string. Pointers obtained from Symbol are usable only while the library stays
 * loaded, so they must not outlive Free, a new Load or the object.
 */
#include "platform/os/DynLib.h"
#include "platform/os/Files.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <dlfcn.h>

// "Mail.dll" yields Mail.dll, libMail.so, Mail.so, libmail.so and mail.so, each preceded by its
// copy in the module's folder: ten names. For "sendmail.dll" the lower-case forms are duplicates,
// which leaves six. A name with a slash gets no module folder in front.
QStringList TDynLib::Candidates(const QString& name)
{
    const QString n = ToLocalPath(name.trimmed());
    QStringList names{n};
    QString base = ExtractFileName(n);
    const bool hasDir = base != n;
    if (base.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)) {
        base.chop(4);
        const QString dir = hasDir ? ExtractFilePath(n) : QString();
        for (const QString& b : {base, base.toLower()}) {
            names << dir + QStringLiteral("lib") + b + QStringLiteral(".so") << dir + b + QStringLiteral(".so");
        }
    }
    QStringList out;
    for (const QString& c : names) {
        if (!c.contains(QLatin1Char('/'))) out << ModuleFolder() + c;
        out << c;
    }
    out.removeDuplicates();
    return out;
}

bool TDynLib::Load(const QString& name)
{
    // Done before anything is checked, so even a failed Load leaves the previous library released.
    Free();
    error_.clear();
    if (name.trimmed().isEmpty()) {
        error_ = QStringLiteral("Nome de biblioteca vazio.");
        return false;
    }
    QStringList why;
    for (const QString& c : Candidates(name)) {
        // A name with a folder must exist there; a bare name goes to the loader's search.
        if (c.contains(QLatin1Char('/')) && !QFileInfo::exists(c)) continue;
        // Clears an older message, so that the text read after dlopen belongs to this attempt.
        dlerror();
        // RTLD_NOW makes unresolved functions fail here, not at their first call. RTLD_LOCAL keeps
        // the library's symbols from resolving references in libraries loaded later.
        void* h = dlopen(QFile::encodeName(c).constData(), RTLD_NOW | RTLD_LOCAL);
        if (h) {
            handle_ = h;
            file_ = c;
            return true;
        }
        if (const char* e = dlerror()) why << QString::fromLocal8Bit(e);
    }
    error_ = QStringLiteral("Não foi possível carregar a biblioteca \"%1\"").arg(name);
    // Only the first loader message is shown. There is none when every candidate had a folder and
    // was skipped as absent.
    if (!why.isEmpty()) error_ += QStringLiteral(": ") + why.first();
    return false;
}

void TDynLib::Free()
{
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
    file_.clear();
}

void* TDynLib::Symbol(const char* name) const
{
    if (!handle_) {
        error_ = QStringLiteral("Biblioteca não carregada.");
        return nullptr;
    }
    dlerror();
    void* s = dlsym(handle_, name);
    if (!s) error_ = QStringLiteral("Função \"%1\" não encontrada em %2.").arg(QString::fromLatin1(name), file_);
    return s;
}

void* TDynLib::SelfSymbol(const char* name)
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&TDynLib::SelfSymbol), &info) || !info.dli_fname) return nullptr;
    // RTLD_NOLOAD only takes another reference to the module already in memory. If that gives
    // nothing, the handle of the main program is searched instead.
    void* h = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!h) h = dlopen(nullptr, RTLD_NOW);
    if (!h) return nullptr;
    void* s = dlsym(h, name);
    // Drops just the reference taken above. The module stays loaded, since it is running this
    // code, so the returned pointer remains valid.
    dlclose(h);
    return s;
}

bool LibraryAvailable(const QString& name)
{
    // This is a real load, so the library's initialisers run, and one with a missing dependency
    // counts as unavailable.
    TDynLib lib;
    return lib.Load(name);
}
