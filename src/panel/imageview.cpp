#include "panel/imageview.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace panel {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::paintEvent(QPaintEvent* event) {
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
