#pragma once
// TTimer: a repeating timer with the original's Interval/Enabled/OnTimer. It ticks
// while Enabled and Interval > 0, on the event loop of the thread that made it.
// A component: a form's timer is owned by the form and stops when it is freed.
#include "platform/core/Component.h"
#include <functional>
#include <memory>

class QTimer;

class TTimer : public TComponent {
    NF_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner = nullptr);
    ~TTimer() override;

    int Interval() const { return interval_; }   // milliseconds, 1000 by default
    void Interval(int ms);
    bool Enabled() const { return enabled_; }    // true by default
    void Enabled(bool on);
    // Re-assignable handler; a tick without a handler does nothing.
    std::function<void()> OnTimer;
    // Runs the handler now, as a tick would (tests and "refresh now" buttons).
    void Trigger();
    // Whether the underlying timer is running.
    bool Active() const;

private:
    void Update();
    std::unique_ptr<QTimer> timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool firing_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
