#include "panel/imageview.h"

#include "panel/repaintpacer.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace panel {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // Every pixel of a repainted part comes from the picture or the background
    // colour: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    deferred_.setSingleShot(true);
    connect(&deferred_, &QTimer::timeout, this, &ImageView::refresh);
}

void ImageView::frameReady() {
    if (deferred_.isActive()) return; // the latest frame will be shown then
    const qint64 since =
        sinceLastRefresh_.isValid() ? sinceLastRefresh_.elapsed() : qint64(minimumPeriodMs);
    deferred_.start(int(std::max<qint64>(0, minimumPeriodMs - since)));
}

void ImageView::refresh() {
    sinceLastRefresh_.restart();
    const std::optional<QRect> changed = refreshFrame ? refreshFrame() : rect();
    if (!changed) return;
    if (!changed->isEmpty()) update(*changed);
    if (pacer) pacer->paintNow();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage* image = picture ? picture() : nullptr;
    if (!image) {
        painter.fillRect(event->rect(), palette().window());
        if (!emptyHint.isEmpty()) {
            const QRect area = rect().adjusted(hintLeft + 24, 24, -24, -24);
            QFont large = font();
            large.setPixelSize(16);
            painter.setFont(large);
            painter.setPen(palette().windowText().color());
            painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyHint);
        }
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
