#include "panel/imageview.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace panel {

namespace {

constexpr int hintFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

QRect ImageView::hintBox() const {
    const QRect area = hintArea.isEmpty() ? rect() : hintArea & rect();
    // A margin from the panels, smaller in a small window.
    const int margin = std::min({24, area.width() / 10, area.height() / 10});
    return area.adjusted(margin, margin, -margin, -margin);
}

QFont ImageView::hintFont() const {
    // Large enough to read from the back of a room where it fits; smaller, down
    // to the panels' size, where the window leaves less room.
    const QRect box = hintBox();
    QFont chosen = font();
    for (int size = 16; size >= 9; --size) {
        chosen.setPixelSize(size);
        const QRect needed = QFontMetrics(chosen).boundingRect(box, hintFlags, emptyHint);
        if (box.contains(needed)) break;
    }
    return chosen;
}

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
            painter.setFont(hintFont());
            painter.setPen(palette().windowText().color());
            painter.drawText(hintBox(), hintFlags, emptyHint);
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
