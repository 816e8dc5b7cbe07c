#include "panel/ticktimer.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace panel {

namespace {

constexpr std::int64_t nsPerMs = 1'000'000;
constexpr std::int64_t nsPerSecond = 1'000'000'000;
// How much earlier than a tick is due the kernel wakes us: about what a
// wake-up costs on a busy desktop.
constexpr std::int64_t wakeUpSlackNs = 200'000;

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * nsPerSecond + now.tv_nsec;
}

} // namespace

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        std::perror("csavarlabda: timerfd_create");
        std::abort(); // without a clock no flight can run
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        active_ = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    setApplicationActive(state == Qt::ApplicationActive);
                });
    }
}

TickTimer::~TickTimer() {
    delete notifier_;
    if (fd_ >= 0) close(fd_);
}

void TickTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    const bool wasRunning = isRunning();
    enabled_ = enabled;
    if (enabled_) {
        anchorClock();
        arm();
    } else
        disarm();
    tellRunning(wasRunning);
}

void TickTimer::setInterval(int milliseconds) {
    intervalMs_ = std::max(0, milliseconds);
    arm();
}

void TickTimer::setApplicationActive(bool active) {
    if (active == active_) return;
    const bool wasRunning = isRunning();
    active_ = active;
    if (active_) {
        anchorClock();
        arm();
    } else
        disarm();
    tellRunning(wasRunning);
}

void TickTimer::tellRunning(bool wasRunning) {
    if (isRunning() != wasRunning && onRunning) onRunning(isRunning());
}

void TickTimer::setRealTime(bool on) {
    if (on == realTime_) return;
    realTime_ = on;
    anchorClock();
    arm();
}

void TickTimer::anchorClock() {
    const double t = simulatedTime ? simulatedTime() : 0.0;
    originNs_ = monotonicNs() - std::int64_t(std::llround(t * double(nsPerSecond)));
}

// The moment the next tick may start: in real time when the clock reaches the
// simulated time of its point, otherwise one interval after the last tick
// started (or from now, before the first tick).
std::int64_t TickTimer::dueNs() const {
    if (realTime_) {
        const double t = simulatedTime ? simulatedTime() : 0.0;
        return originNs_ + std::int64_t(std::llround(t * double(nsPerSecond)));
    }
    const std::int64_t from = lastTickStartNs_ >= 0 ? lastTickStartNs_ : monotonicNs();
    return from + intervalMs_ * nsPerMs;
}

void TickTimer::arm() {
    if (!enabled_ || !active_) return;
    if (!notifier_) {
        // Made at the first use, when the thread surely has its event loop.
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &TickTimer::expired);
    }
    // Woken a little early, the tick waits out the rest on the clock. A
    // deadline already past fires at once; zero would disarm instead.
    const std::int64_t at = std::max<std::int64_t>(dueNs() - wakeUpSlackNs, 1);
    itimerspec deadline{};
    deadline.it_value.tv_sec = time_t(at / nsPerSecond);
    deadline.it_value.tv_nsec = long(at % nsPerSecond);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void TickTimer::disarm() {
    itimerspec none{};
    timerfd_settime(fd_, 0, &none, nullptr);
    // An expiry already due but not yet delivered must not start a tick later.
    std::uint64_t expirations = 0;
    (void)!read(fd_, &expirations, sizeof expirations);
}

void TickTimer::expired() {
    std::uint64_t expirations = 0;
    if (read(fd_, &expirations, sizeof expirations) < 0) return; // nothing due (already read)
    if (!enabled_ || !active_) return;
    std::int64_t now = monotonicNs();
    // However late, one tick; and never before it is due.
    const std::int64_t due = realTime_               ? dueNs()
                             : lastTickStartNs_ >= 0 ? lastTickStartNs_ + intervalMs_ * nsPerMs
                                                     : now;
    if (now < due) {
        if (due - now > wakeUpSlackNs) {
            arm();
            return;
        }
        // The last stretch on the clock itself: waking up takes longer than
        // this, and at a 1 ms period every late start would slow the flight.
        while ((now = monotonicNs()) < due) {
        }
    }
    lastTickStartNs_ = now;
    if (realTime_) {
        // The tick's step decides when the next one is due.
        if (onTimer) onTimer();
        arm();
        return;
    }
    // Arm before the handler, so that the time the tick takes counts towards
    // the wait. Ticks cannot overlap all the same: the expiry is delivered
    // only after this handler has returned, and a tick that switches the
    // timer off disarms it. The tick starts when its handler does: arming
    // takes a few microseconds, and the next tick waits its whole interval
    // from the handler's start (it is woken early and waits out the rest).
    arm();
    lastTickStartNs_ = monotonicNs();
    if (onTimer) onTimer();
}

} // namespace panel
