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

void TickTimer::setPlaybackRate(double rate) {
    rate = rate > 0 ? rate : 0;
    if (rate == rate_) return;
    rate_ = rate;
    anchorClock();
    arm();
}

// The clock time of simulated time `t`, after the origin.
static std::int64_t clockSpan(double t, double rate) {
    return std::int64_t(std::llround(t / rate * double(nsPerSecond)));
}

void TickTimer::anchorClock() {
    if (rate_ <= 0) return;
    const double t = simulatedTime ? simulatedTime() : 0.0;
    originNs_ = monotonicNs() - clockSpan(t, rate_);
}

// The moment the next tick may start: at a playback rate when the clock
// reaches the simulated time of its point over the rate, otherwise one interval after the last tick
// started (or from now, before the first tick).
std::int64_t TickTimer::dueNs() const {
    if (rate_ > 0) {
        const double t = simulatedTime ? simulatedTime() : 0.0;
        return originNs_ + clockSpan(t, rate_);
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
    const std::int64_t due = rate_ > 0               ? dueNs()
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
    if (rate_ > 0) {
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
