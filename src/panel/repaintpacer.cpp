#include "panel/repaintpacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace panel {

RepaintPacer::RepaintPacer(QWidget* window, QObject* parent) : QObject(parent), window_(window) {
    latest_.setSingleShot(true);
    latest_.setInterval(latestMs);
    connect(&latest_, &QTimer::timeout, this, &RepaintPacer::paintNow);
    window_->installEventFilter(this);
}

void RepaintPacer::setHolding(bool holding) {
    if (holding == holding_) return;
    holding_ = holding;
    if (!holding_) paintNow();
}

void RepaintPacer::paintNow() {
    latest_.stop();
    if (!owed_ || !window_) return;
    owed_ = false;
    // The same request Qt would have delivered, handled by the window now.
    QEvent request(QEvent::UpdateRequest);
    letThrough_ = true;
    QCoreApplication::sendEvent(window_, &request);
    letThrough_ = false;
}

bool RepaintPacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::UpdateRequest && holding_ && !letThrough_) {
        owed_ = true;
        if (!latest_.isActive()) latest_.start();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace panel
