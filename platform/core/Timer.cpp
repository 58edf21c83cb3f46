#include "platform/core/Timer.h"
#include <QtCore/QTimer>

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>())
{
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
        if (!OnTimer) return;
        const auto handler = OnTimer; // the handler may reassign OnTimer or free the timer
        const std::weak_ptr<int> alive = alive_;
        firing_ = true;
        handler();
        if (!alive.expired()) firing_ = false;
    });
    Update();
}

TTimer::~TTimer()
{
    timer_->stop();
    QObject::disconnect(timer_.get(), nullptr, nullptr, nullptr);
    // Destroyed from its own tick: the Qt timer is still delivering, let it go later.
    if (firing_) timer_.release()->deleteLater();
}

void TTimer::Interval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    Update();
}

void TTimer::Enabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    Update();
}

void TTimer::Trigger()
{
    if (!OnTimer) return;
    const auto handler = OnTimer; // the handler may reassign OnTimer
    handler();
}

bool TTimer::Active() const
{
    return timer_->isActive();
}

void TTimer::Update()
{
    // As the original: changing Interval or Enabled restarts the count.
    timer_->stop();
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}
