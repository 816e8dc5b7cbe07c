#include "plots/refreshpacer.h"

#include <QScreen>

#include <cmath>

namespace plots {

RefreshPacer::RefreshPacer(std::function<void()> refresh, QObject* parent)
    : QObject(parent), refresh_(std::move(refresh)) {
    deferred_.setSingleShot(true);
    // A coarse timer may fire early, which would make a period shorter.
    deferred_.setTimerType(Qt::PreciseTimer);
    connect(&deferred_, &QTimer::timeout, this, [this] { run(); });
}

void RefreshPacer::request() {
    if (deferred_.isActive()) return; // the pending refresh will show the latest state
    const qint64 since = sinceLast_.isValid() ? sinceLast_.elapsed() : periodMs_;
    deferred_.start(int(since >= periodMs_ ? 0 : periodMs_ - since));
}

void RefreshPacer::run() {
    if (sinceLast_.isValid()) {
        const qint64 interval = sinceLast_.elapsed();
        if (shortestIntervalMs_ < 0 || interval < shortestIntervalMs_)
            shortestIntervalMs_ = interval;
    }
    sinceLast_.restart();
    ++refreshCount_;
    if (refresh_) refresh_();
}

int RefreshPacer::displayPeriodMs(const QScreen* screen) {
    const double rate = screen ? screen->refreshRate() : 0;
    if (!(rate >= 1)) return 16;
    return int(std::ceil(1000.0 / rate));
}

} // namespace plots
