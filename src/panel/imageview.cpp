#include "panel/imageview.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace panel {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    deferred_.setSingleShot(true);
    connect(&deferred_, &QTimer::timeout, this, [this] { update(); });
}

void ImageView::frameReady() {
    if (deferred_.isActive()) return; // the latest frame will be shown then
    const qint64 since = sinceLastPaint_.isValid() ? sinceLastPaint_.elapsed() : minimumPeriodMs;
    if (since >= minimumPeriodMs)
        update();
    else
        deferred_.start(int(minimumPeriodMs - since));
}

void ImageView::paintEvent(QPaintEvent* event) {
    sinceLastPaint_.restart();
    QPainter painter(this);
    const QImage* image = picture ? picture() : nullptr;
    if (!image) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.drawImage(event->rect().topLeft(), *image, event->rect());
    // A bitmap smaller than the widget (the window grew after the first frame)
    // leaves the rest in the background colour.
    const QRegion rest = QRegion(event->rect()) - QRegion(image->rect());
    for (const QRect& r : rest)
        painter.fillRect(r, palette().window());
}

} // namespace panel
