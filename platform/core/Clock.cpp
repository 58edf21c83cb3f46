/*
 * Now, Date, Time and Sleep go through CurrentClock, which returns the installed clock or, when
 * there is none, a static SystemClock. SystemClock reads ProgramNow, so the chosen time zone
 * shapes the system's time but not a FakeClock's. The zone sits behind one mutex, and an invalid
 * zone stands for the machine's own.
 */
#include "platform/core/Clock.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QTimeZone>
#include <mutex>

namespace {
std::mutex& ZoneLock()
{
    static std::mutex m;
    return m;
}
QTimeZone& ChosenZone()
{
    static QTimeZone zone; // invalid: the machine's
    return zone;
}
std::shared_ptr<Clock>& Installed()
{
    static std::shared_ptr<Clock> clock;
    return clock;
}
}

void SetProgramTimeZone(const QTimeZone& zone)
{
    std::lock_guard<std::mutex> g(ZoneLock());
    ChosenZone() = zone;
}

QTimeZone ProgramTimeZone()
{
    std::lock_guard<std::mutex> g(ZoneLock());
    return ChosenZone().isValid() ? ChosenZone() : QTimeZone::systemTimeZone();
}

QDateTime ProgramNow()
{
    QTimeZone zone;
    {
        // The zone is copied under the lock and converted after its release, so the lock is held
        // only briefly.
        std::lock_guard<std::mutex> g(ZoneLock());
        zone = ChosenZone();
    }
    return zone.isValid() ? QDateTime::currentDateTimeUtc().toTimeZone(zone) : QDateTime::currentDateTime();
}

QString ProgramUtcOffset()
{
    // At UTC-3, -10800 / 60 gives -180 minutes; the sign is written apart and qAbs leaves 03 and
    // 00, hence -03:00.
    const int minutos = ProgramNow().offsetFromUtc() / 60;
    return QStringLiteral("%1%2:%3")
        .arg(minutos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(qAbs(minutos) / 60, 2, 10, QLatin1Char('0'))
        .arg(qAbs(minutos) % 60, 2, 10, QLatin1Char('0'));
}

QTimeZone TimeZoneFromOffset(const QString& offset)
{
    static const QRegularExpression kOffset(QStringLiteral("^([+-])(\\d{2}):?(\\d{2})$"));
    const QRegularExpressionMatch m = kOffset.match(offset.trimmed());
    if (!m.hasMatch()) return QTimeZone();
    // -0330 gives (3 * 60 + 30) * 60 = 12600, negated to -12600 seconds.
    const int seconds = (m.captured(2).toInt() * 60 + m.captured(3).toInt()) * 60;
    return QTimeZone(m.captured(1) == QLatin1String("-") ? -seconds : seconds);
}

TDateTime SystemClock::Now() const
{
    return TDateTime::FromQDateTime(ProgramNow());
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

// previous_ takes the old clock before the body replaces it; nested guards must end in reverse
// order.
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
