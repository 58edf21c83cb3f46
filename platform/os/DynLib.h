#pragma once
// Loading a shared library and finding its symbols (dlopen/dlsym). A Windows name
// ("sendmail.dll") is looked for as given, then as "libsendmail.so" and
// "sendmail.so", each first in the module's folder and then on the library path.
#include <QtCore/QString>
#include <QtCore/QStringList>

class TDynLib {
public:
    TDynLib() = default;
    explicit TDynLib(const QString& name) { Load(name); }
    ~TDynLib() { Free(); }
    TDynLib(const TDynLib&) = delete;
    TDynLib& operator=(const TDynLib&) = delete;

    bool Load(const QString& name);  // false and ErrorText() when it cannot be loaded
    void Free();
    bool Loaded() const { return handle_ != nullptr; }
    void* Symbol(const char* name) const;  // null when absent (ErrorText() says why)
    template <class F>
    F Function(const char* name) const { return reinterpret_cast<F>(Symbol(name)); }
    const QString& ErrorText() const { return error_; }
    const QString& FileName() const { return file_; }

    // The names tried for a library name, in order.
    static QStringList Candidates(const QString& name);
    // A symbol of the binary that holds this code (the module looking itself up),
    // exact letter case.
    static void* SelfSymbol(const char* name);

private:
    void* handle_ = nullptr;
    mutable QString error_;
    QString file_;
};

// True when the library can be loaded (it is freed again at once).
bool LibraryAvailable(const QString& name);
