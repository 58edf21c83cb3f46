#pragma once
// Test double of the ModalHost: a form shown modally is driven by a step the test
// registered for its class name (or its Name); a close the form posted while being
// created or shown runs first, as the event loop would. The step fills the form, presses its
// buttons and returns a modal result (or leaves the one a button set). A form that
// refuses to close takes the next step registered for it. A modal form without a
// step is reported through OnUnexpected and cancelled.
#include "platform/ui/Forms.h"
#include <QtCore/QStringList>
#include <deque>
#include <functional>
#include <map>

class ScriptedModalHost : public ModalHost {
public:
    using Step = std::function<TModalResult(TForm& form)>;

    // One showing of the form (steps of one class are used in order).
    ScriptedModalHost& On(const QString& classOrName, Step step);
    // Every showing of the form.
    ScriptedModalHost& Always(const QString& classOrName, Step step);

    TModalResult RunModal(TForm& form) override;

    // Class names of the forms shown modally, in order.
    const QStringList& Shown() const { return shown_; }
    QStringList Pending() const;
    void VerifyAllUsed();
    std::function<void(const QString& problem)> OnUnexpected;

private:
    bool NextStep(TForm& form, Step& step);
    void Report(const QString& p)
    {
        if (OnUnexpected) OnUnexpected(p);
    }
    std::map<QString, std::deque<Step>> once_;
    std::map<QString, Step> always_;
    QStringList shown_;
};

// Finds a component of a form by name and type (nullptr when absent or of another type).
template <typename T> T* FindIn(TComponent& owner, const QString& name) { return owner.Find<T>(name); }
