#include "panel/screenpacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace panel {

ScreenPacer::ScreenPacer(QWidget* window, QObject* parent) : QObject(parent), window_(window) {
    timer_.setSingleShot(true);
    // A coarse timer may fire early, which would make a period shorter.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ScreenPacer::beat);
    window_->installEventFilter(this);
}

int ScreenPacer::displayPeriodMs(const QScreen* screen) {
    const double rate = screen ? screen->refreshRate() : 0;
    if (!(rate >= 1)) return 16;
    return std::max(minimumPeriodMs, int(std::floor(1000.0 / rate)));
}

int ScreenPacer::periodMs() const {
    if (fixedPeriodMs_ > 0) return fixedPeriodMs_;
    return displayPeriodMs(window_ ? window_->screen() : nullptr);
}

void ScreenPacer::requestPicture() {
    picturePending_ = true;
    schedule();
}

void ScreenPacer::requestPlots() {
    plotsPending_ = true;
    schedule();
}

void ScreenPacer::schedule() {
    qint64 due = -1;
    if (picturePending_ || plotsPending_) {
        const qint64 since = sinceBeat_.isValid() ? sinceBeat_.elapsed() : periodMs();
        due = std::max<qint64>(0, periodMs() - since);
    }
    if (holding_ && owed_) {
        const qint64 held = std::max<qint64>(0, latestMs - sinceHeld_.elapsed());
        due = due < 0 ? held : std::min(due, held);
    }
    if (due < 0) return;
    // A beat already on its way at that moment or sooner shows the latest state.
    if (timer_.isActive() && timer_.remainingTime() <= due) return;
    timer_.start(int(due));
}

void ScreenPacer::beat() {
    // The timer also wakes for repaints held too long; the picture and the
    // plots still keep to the period.
    const bool periodOver = !sinceBeat_.isValid() || sinceBeat_.elapsed() >= periodMs();
    bool paint = sinceHeld_.isValid() && sinceHeld_.elapsed() >= latestMs;
    if (periodOver && (picturePending_ || plotsPending_)) {
        sinceBeat_.restart();
        bool pictureShown = true;
        if (picturePending_) {
            picturePending_ = false;
            if (showPicture) pictureShown = showPicture();
        }
        // Also when the picture's frame just asked for them: they come with it.
        if (plotsPending_) {
            plotsPending_ = false;
            if (sincePlots_.isValid()) {
                const qint64 interval = sincePlots_.elapsed();
                if (shortestPlotIntervalMs_ < 0 || interval < shortestPlotIntervalMs_)
                    shortestPlotIntervalMs_ = interval;
            }
            sincePlots_.restart();
            ++plotRefreshes_;
            if (showPlots) showPlots();
        }
        paint = paint || pictureShown;
    }
    if (paint) paintNow();
    schedule();
}

void ScreenPacer::setHolding(bool holding) {
    if (holding == holding_) return;
    holding_ = holding;
    if (!holding_) paintNow();
}

void ScreenPacer::paintNow() {
    if (!owed_ || !window_) return;
    owed_ = false;
    sinceHeld_.invalidate();
    // The same request Qt would have delivered, handled by the window now.
    QEvent request(QEvent::UpdateRequest);
    letThrough_ = true;
    QCoreApplication::sendEvent(window_, &request);
    letThrough_ = false;
}

bool ScreenPacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::UpdateRequest && holding_ && !letThrough_) {
        if (!owed_) {
            owed_ = true;
            sinceHeld_.start();
            schedule();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace panel
