#include "panel/imageview.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>


namespace panel {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // Every pixel of a repainted part comes from the picture or the background
    // colour: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
