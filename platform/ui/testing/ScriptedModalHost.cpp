/*
 * Runs modal forms from scripted steps instead of a user. RunModal records the form, lets a posted
 * close finish it, and otherwise draws steps through NextStep until the form agrees to close.
 * Steps lie under upper-cased keys in two maps: queues in once_ are used up, entries in always_
 * are reused.
 */
#include "platform/ui/testing/ScriptedModalHost.h"

namespace {
QString Key(const QString& s) { return s.toUpper(); }
} // namespace

ScriptedModalHost& ScriptedModalHost::On(const QString& classOrName, Step step)
{
    once_[Key(classOrName)].push_back(std::move(step));
    return *this;
}

ScriptedModalHost& ScriptedModalHost::Always(const QString& classOrName, Step step)
{
    always_[Key(classOrName)] = std::move(step);
    return *this;
}

bool ScriptedModalHost::NextStep(TForm& form, Step& step)
{
    // The class name goes before the instance name, so a standing step for the class hides a
    // queued one for the name.
    for (const QString& k : {Key(form.ClassName()), Key(form.Name())}) {
        if (k.isEmpty()) continue;
        auto it = once_.find(k);
        if (it != once_.end() && !it->second.empty()) {
            step = std::move(it->second.front());
            it->second.pop_front();
            return true;
        }
        auto a = always_.find(k);
        if (a != always_.end()) {
            step = a->second;
            return true;
        }
    }
    return false;
}

TModalResult ScriptedModalHost::RunModal(TForm& form)
{
    shown_ << form.ClassName();
    // A close the form posted while being created or shown comes before the user acts.
    if (form.RunPostedClose() && form.ModalResult() != mrNone && form.CloseModalQuery()) return form.EndModal();
    Step step;
    if (!NextStep(form, step)) {
        Report(QStringLiteral("Unexpected modal form %1 (%2)").arg(form.ClassName(), form.Name()));
        form.ModalResult(mrCancel);
        if (form.CloseModalQuery()) return form.EndModal();
        form.ModalResult(mrCancel);
        return form.EndModal();
    }
    // A standing step could be refused endlessly, so the loop gives up after 52 runs, when round
    // reaches 51.
    for (int round = 0;; ++round) {
        const TModalResult r = step(form);
        // A result set by a button during the step wins over the step's return value.
        if (form.ModalResult() == mrNone) form.ModalResult(r);
        if (form.ModalResult() == mrNone) {
            Report(QStringLiteral("The script of %1 left it without a modal result").arg(form.ClassName()));
            form.ModalResult(mrCancel);
        }
        if (form.CloseModalQuery()) return form.EndModal();
        // The form stays open: the next step of the same form goes on with it.
        if (round > 50 || !NextStep(form, step)) {
            Report(QStringLiteral("Modal form %1 refused to close and the script has no further step").arg(form.ClassName()));
            form.ModalResult(mrCancel);
            return form.EndModal();
        }
    }
}

QStringList ScriptedModalHost::Pending() const
{
    QStringList l;
    for (const auto& [k, q] : once_)
        for (size_t i = 0; i < q.size(); ++i) l << k;
    return l;
}

void ScriptedModalHost::VerifyAllUsed()
{
    for (const QString& p : Pending()) Report(QStringLiteral("Expected modal form never shown: ") + p);
    // Cleared so that a second call does not report the same steps again.
    once_.clear();
}
