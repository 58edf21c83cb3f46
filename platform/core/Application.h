#pragma once
// The application object: what the process-wide TApplication of the original did for
// the module — owning forms and other objects, the unhandled-exception hook, pumping
// pending events, the terminate flag and the executable's name.
#include "platform/core/Exceptions.h"
#include <QtCore/QString>
#include <exception>
#include <functional>
#include <vector>

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // ---- owned objects (forms and the like) ----
    // Registers an object the application destroys (through `destroy`) in
    // DestroyComponents, last registered first. The ui layer registers its forms here.
    void InsertComponent(const void* object, std::function<void()> destroy, const QString& className = QString());
    template <class T> T* Own(T* object, const QString& className = QString())
    {
        InsertComponent(object, [object] { delete object; }, className);
        return object;
    }
    // Forgets an object that is being destroyed by someone else (no hook runs).
    void RemoveComponent(const void* object);
    bool Owns(const void* object) const;
    int ComponentCount() const { return static_cast<int>(owned_.size()); }
    const void* Components(int index) const;
    QString ComponentClassName(int index) const;
    void DestroyComponents();

    // ---- exceptions ----
    // Called for every exception that reaches the application except EAbort.
    std::function<void(const Exception&)> OnException;
    // Shows an exception when no OnException is set (the ui layer puts its message
    // box here; by default it goes to the Qt warning log).
    std::function<void(const Exception&)> ShowException;
    // Ignores EAbort; other exceptions go to OnException or ShowException. Exceptions
    // other than Exception are wrapped in one carrying their text.
    void HandleException(std::exception_ptr error);
    void HandleException(const std::exception& error);
    // Runs `work`, handing anything it throws to HandleException; false when it threw.
    bool Run(const std::function<void()>& work);

    // ---- events and life ----
    // Runs the pending events; while a TExcludeUserInput is alive, clicks and keys wait
    // (repaints and timers still run).
    void ProcessMessages();
    bool UserInputExcluded() const { return excludeUserInput_ > 0; }
    bool Terminated() const { return terminated_; }
    void Terminate() { terminated_ = true; }

    // The executable's full path (files "beside the executable" are found from it).
    QString ExeName() const;
    void ExeName(const QString& path) { exeName_ = path; }
    // The executable's folder with a trailing separator.
    QString ExePath() const;
    QString Title;

    // Back to a fresh state (tests): destroys owned objects, clears the hooks.
    void Reset();

private:
    struct Owned {
        const void* object;
        std::function<void()> destroy;
        QString className;
    };
    void Dispatch(const Exception& e);
    std::vector<Owned> owned_;
    bool terminated_ = false;
    int excludeUserInput_ = 0;
    QString exeName_;
    friend class TExcludeUserInput;
};

// While alive, ProcessMessages leaves the user's clicks and keys queued: a long run that
// repaints its progress cannot be re-entered or changed under it by the user.
class TExcludeUserInput {
public:
    TExcludeUserInput();
    ~TExcludeUserInput();
    TExcludeUserInput(const TExcludeUserInput&) = delete;
    TExcludeUserInput& operator=(const TExcludeUserInput&) = delete;
};

// The process-wide application object.
extern TApplication* const Application;
