#pragma once
// Workstation time through an injectable clock, so that screens and routines that
// read "now" can be tested at a chosen moment. Now()/Date()/Time() read the current
// clock; tests install a FakeClock (ScopedClock restores the previous one).
#include "platform/core/DateTime.h"
#include <memory>

class QDateTime;
class QString;
class QTimeZone;

class Clock {
public:
    virtual ~Clock() = default;
    virtual TDateTime Now() const = 0;
    // Waits ms milliseconds: the thread blocks (the default); a fake clock only moves
    // its time on, so wait loops run at once in tests.
    virtual void Sleep(int ms);
};

// The time zone in which the program reads and shows "now": the machine's own until the
// program names another (the company's state: a workstation whose clock runs in UTC
// still issues its invoices at the company's time). An invalid zone goes back to the
// machine's.
void SetProgramTimeZone(const QTimeZone& zone);
QTimeZone ProgramTimeZone();
// The present moment in the program's zone, and that zone's offset now ("-03:00").
QDateTime ProgramNow();
QString ProgramUtcOffset();
// A zone from an offset text as a state's row keeps it ("-03:00", "-0300"); invalid when
// the text is no offset.
QTimeZone TimeZoneFromOffset(const QString& offset);

// The machine's local time, in the program's zone.
class SystemClock : public Clock {
public:
    TDateTime Now() const override;
};

// A clock that stands still until told otherwise.
class FakeClock : public Clock {
public:
    explicit FakeClock(TDateTime start = TDateTime(0.0)) : now_(start) {}
    TDateTime Now() const override { return now_; }
    void Set(TDateTime t) { now_ = t; }
    void AdvanceDays(double days) { now_ += days; }
    void AdvanceSeconds(double seconds) { now_ += seconds / 86400.0; }
    void Sleep(int ms) override;
    // Total milliseconds asked of Sleep and how many times it was called.
    long long SleptMs() const { return sleptMs_; }
    int Sleeps() const { return sleeps_; }

private:
    TDateTime now_;
    long long sleptMs_ = 0;
    int sleeps_ = 0;
};

// The clock in use (the system clock unless one was installed).
Clock& CurrentClock();
// Installs `clock`; nullptr goes back to the system clock.
void SetClock(std::shared_ptr<Clock> clock);

// Installs a clock for the lifetime of the guard.
class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<Clock> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<Clock> previous_;
};

TDateTime Now();   // date and time
TDateTime Date();  // date only (midnight)
TDateTime Time();  // time only (fraction of a day)
// Waits through the current clock (the run-time library's Sleep).
void Sleep(int ms);
