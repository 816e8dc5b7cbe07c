#include "panel/ticktimer.h"

#include <QGuiApplication>

#include <algorithm>

namespace panel {

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    shot_.setSingleShot(true);
    shot_.setTimerType(Qt::PreciseTimer);
    connect(&shot_, &QTimer::timeout, this, &TickTimer::fire);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        active_ = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setApplicationActive(state == Qt::ApplicationActive); });
    }
}

void TickTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        arm();
    else
        shot_.stop();
}

void TickTimer::setInterval(int milliseconds) {
    intervalMs_ = std::max(0, milliseconds);
    if (shot_.isActive())
        arm();
}

void TickTimer::setApplicationActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    if (active_)
        arm();
    else
        shot_.stop();
}

// Arms the shot for the time left until the next tick may start. Inside a tick
// the re-arming waits until the handler has returned.
void TickTimer::arm() {
    if (!enabled_ || !active_ || inTick_)
        return;
    using namespace std::chrono;
    nanoseconds wait{0};
    if (sinceLastTick_.isValid()) {
        const nanoseconds left = milliseconds(intervalMs_) - nanoseconds(sinceLastTick_.nsecsElapsed());
        wait = std::max(nanoseconds(0), left);
    } else {
        wait = milliseconds(intervalMs_);
    }
    // Round up: a shot rounded down to whole milliseconds could come early.
    shot_.start(ceil<milliseconds>(wait));
}

void TickTimer::fire() {
    if (!enabled_ || !active_)
        return;
    // A shot that comes before the interval has passed only waits for the rest.
    if (sinceLastTick_.isValid() && sinceLastTick_.nsecsElapsed() < qint64(intervalMs_) * 1'000'000) {
        arm();
        return;
    }
    sinceLastTick_.start();
    inTick_ = true;
    if (onTimer)
        onTimer();
    inTick_ = false;
    arm();
}

} // namespace panel
