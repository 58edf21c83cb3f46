#include "platform/core/Clock.h"

#include <QtCore/QThread>

namespace {
std::shared_ptr<Clock>& Installed()
{
    static std::shared_ptr<Clock> clock;
    return clock;
}
}

TDateTime SystemClock::Now() const
{
    return TDateTime::FromQDateTime(QDateTime::currentDateTime());
}

Clock& CurrentClock()
{
    static SystemClock system;
    if (const auto& c = Installed()) return *c;
    return system;
}

void SetClock(std::shared_ptr<Clock> clock)
{
    Installed() = std::move(clock);
}

ScopedClock::ScopedClock(std::shared_ptr<Clock> clock) : previous_(Installed())
{
    Installed() = std::move(clock);
}

ScopedClock::~ScopedClock()
{
    Installed() = std::move(previous_);
}

TDateTime Now() { return CurrentClock().Now(); }
TDateTime Date() { return CurrentClock().Now().DatePart(); }
TDateTime Time() { return TDateTime(CurrentClock().Now().TimePart()); }

void Clock::Sleep(int ms)
{
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void FakeClock::Sleep(int ms)
{
    if (ms < 0) ms = 0;
    ++sleeps_;
    sleptMs_ += ms;
    AdvanceSeconds(ms / 1000.0);
}

void Sleep(int ms) { CurrentClock().Sleep(ms); }
