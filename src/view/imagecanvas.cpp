#include "view/imagecanvas.h"

#include "view/largebuffer.h"

#include <QFontMetrics>

#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace view {

namespace {

QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

QPen makePen(int width, PenStyle style, Color color) {
    QPen pen(toQColor(color));
    pen.setWidth(width);
    pen.setStyle(style == PenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
    // Thin lines are set by hand (drawThin); the painter's pens outline
    // shapes and draw the wide lines, which get round ends and joins.
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

} // namespace

ImageCanvas::ImageCanvas(int width, int height)
    : image_(largeImage(std::max(width, 1), std::max(height, 1))),
      line_(std::make_unique<QPointF[]>(bufferSize)),
      shape_(std::make_unique<QPointF[]>(bufferSize)) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Dotted lines keep their gaps transparent.
    painter_.setBackgroundMode(Qt::TransparentMode);
}

ImageCanvas::~ImageCanvas() {
    painter_.end();
}

const QImage& ImageCanvas::image() {
    flushLine();
    return image_;
}

void ImageCanvas::setPenWidth(int width) {
    if (width == pen_.width) return;
    flushLine();
    pen_.width = width;
}

void ImageCanvas::setPenStyle(PenStyle style) {
    if (style == pen_.style) return;
    flushLine();
    pen_.style = style;
}

void ImageCanvas::setPenColor(Color color) {
    if (color == pen_.color) return;
    flushLine();
    pen_.color = color;
}

void ImageCanvas::setBrushColor(Color color) {
    // A gathered line does not use the brush, so it need not be painted yet.
    if (color == brush_) return;
    brush_ = color;
    brushDirty_ = true;
}

void ImageCanvas::applyPen(const PenKey& key) {
    if (!penDirty_ && painterPen_ == key) return;
    penDirty_ = false;
    painterPen_ = key;
    for (int i = 0; i < penCount_; ++i) {
        if (pens_[i].key == key) {
            painter_.setPen(pens_[i].pen);
            return;
        }
    }
    int slot = penCount_ < cacheSize ? penCount_++ : nextPenSlot_++ % cacheSize;
    pens_[slot] = {key, makePen(key.width, key.style, key.color)};
    painter_.setPen(pens_[slot].pen);
}

void ImageCanvas::applyBrush() {
    if (!brushDirty_) return;
    brushDirty_ = false;
    for (int i = 0; i < brushCount_; ++i) {
        if (brushes_[i].color == brush_) {
            currentBrush_ = i;
            painter_.setBrush(brushes_[i].brush);
            return;
        }
    }
    int slot = brushCount_ < cacheSize ? brushCount_++ : nextBrushSlot_++ % cacheSize;
    brushes_[slot] = {brush_, QBrush(toQColor(brush_))};
    currentBrush_ = slot;
    painter_.setBrush(brushes_[slot].brush);
}

void ImageCanvas::flushLine() {
    if (lineCount_ >= 2) drawLine(line_.get(), lineCount_);
    lineCount_ = 0;
}

void ImageCanvas::drawLine(const QPointF* points, int count) {
    if (pen_.width <= 1) {
        drawThin(points, count, pen_.style == PenStyle::psDot);
        return;
    }
    applyPen(pen_);
    painter_.drawPolyline(points, count);
}

namespace {

// Floor of a / b for b > 0.
long long floorDiv(long long a, long long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

void ImageCanvas::drawThin(const QPointF* points, int count, bool dotted) {
    // The painter writes into this same buffer, so writing beside it is safe;
    // constBits() does not detach the image from a copy the window may hold.
    uchar* const bits = const_cast<uchar*>(image_.constBits());
    const qsizetype stride = image_.bytesPerLine();
    const quint32 pixel = 0xff000000u | (quint32(pen_.color.r) << 16) |
                          (quint32(pen_.color.g) << 8) | quint32(pen_.color.b);
    const long long w = image_.width(), h = image_.height();
    long long phase = 0; // a dotted pattern runs on from one segment to the next
    for (int s = 0; s + 1 < count; ++s) {
        const long long x0 = static_cast<long long>(points[s].x());
        const long long y0 = static_cast<long long>(points[s].y());
        const long long dx = static_cast<long long>(points[s + 1].x()) - x0;
        const long long dy = static_cast<long long>(points[s + 1].y()) - y0;
        const bool alongX = std::llabs(dx) >= std::llabs(dy);
        // Pixel i of the segment (i = 0..steps-1, the end point left out, as a
        // LineTo leaves it) steps once along the major axis and rounds the
        // other coordinate, n0 + round(i dn / steps), halves upward.
        const long long steps = std::max(std::llabs(dx), std::llabs(dy));
        if (steps == 0) continue;
        const long long m0 = alongX ? x0 : y0, n0 = alongX ? y0 : x0;
        const long long dm = alongX ? dx : dy, dn = alongX ? dy : dx;
        const long long size = alongX ? w : h;
        const long long sm = dm > 0 ? 1 : -1;
        // Only the pixels whose major coordinate lies on the image are walked.
        const long long first = std::max(sm > 0 ? -m0 : m0 - (size - 1), 0LL);
        const long long last = std::min(sm > 0 ? size - 1 - m0 : m0, steps - 1);
        // round(i dn / steps) = floor((2 i dn + steps) / (2 steps)), kept as a
        // quotient and a remainder that each step moves on by 2 dn.
        const long long divisor = 2 * steps;
        long long numerator = 2 * first * dn + steps;
        long long quotient = floorDiv(numerator, divisor);
        long long remainder = numerator - quotient * divisor;
        for (long long i = first; i <= last; ++i) {
            const long long m = m0 + sm * i, n = n0 + quotient;
            const long long x = alongX ? m : n, y = alongX ? n : m;
            if (x >= 0 && y >= 0 && x < w && y < h && (!dotted || (phase + i) % 2 == 0))
                reinterpret_cast<quint32*>(bits + y * stride)[x] = pixel;
            remainder += 2 * dn;
            if (remainder >= divisor) {
                remainder -= divisor;
                ++quotient;
            } else if (remainder < 0) {
                remainder += divisor;
                --quotient;
            }
        }
        phase = (phase + steps) % 2;
    }
}

void ImageCanvas::FillRect(int left, int top, int right, int bottom) {
    flushLine();
    if (right <= left || bottom <= top) return;
    applyBrush();
    painter_.fillRect(QRect(left, top, right - left, bottom - top), brushes_[currentBrush_].brush);
}

void ImageCanvas::MoveTo(int x, int y) {
    // Moving to where the run already ends keeps the run going.
    if (x == positionX_ && y == positionY_ && lineCount_ > 0) return;
    flushLine();
    positionX_ = x;
    positionY_ = y;
}

void ImageCanvas::LineTo(int x, int y) {
    // A line to where the pen already is paints nothing: dense curves have many
    // points on the same pixel, and QPainter pays for every segment.
    if (x == positionX_ && y == positionY_) return;
    const int dx = x - positionX_, dy = y - positionY_;
    const bool unitStep = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
    // One-pixel steps in the direction that the run's last segment is made of
    // lengthen that segment: the same pixels, one segment fewer.
    if (unitStep && lineCount_ >= 2 && dx == stepX_ && dy == stepY_) {
        line_[lineCount_ - 1] = QPointF(x, y);
        positionX_ = x;
        positionY_ = y;
        return;
    }
    if (lineCount_ == bufferSize) {
        // A full run is painted and continues from its last point.
        const QPointF last = line_[lineCount_ - 1];
        flushLine();
        line_[lineCount_++] = last;
    }
    if (lineCount_ == 0) line_[lineCount_++] = QPointF(positionX_, positionY_);
    line_[lineCount_++] = QPointF(x, y);
    positionX_ = x;
    positionY_ = y;
    stepX_ = unitStep ? dx : 0;
    stepY_ = unitStep ? dy : 0;
}

void ImageCanvas::toPoints(const ScreenPoint* points, int count) {
    for (int i = 0; i < count; ++i)
        shape_[i] = QPointF(points[i].x, points[i].y);
}

void ImageCanvas::Polyline(const ScreenPoint* points, int count) {
    flushLine();
    if (count < 2) return;
    // Long polylines go in pieces that share their end points.
    int start = 0;
    while (start < count - 1) {
        const int n = std::min(bufferSize, count - start);
        toPoints(points + start, n);
        drawLine(shape_.get(), n);
        start += n - 1;
    }
}

void ImageCanvas::Polygon(const ScreenPoint* points, int count) {
    flushLine();
    if (count < 2) return;
    applyPen(pen_);
    applyBrush();
    if (count <= bufferSize) {
        toPoints(points, count);
        painter_.drawPolygon(shape_.get(), count);
        return;
    }
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon[i] = QPoint(points[i].x, points[i].y);
    painter_.drawPolygon(polygon);
}

void ImageCanvas::Ellipse(int left, int top, int right, int bottom) {
    flushLine();
    // The corners may come in any order; right and bottom are outside the shape.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1) return;
    applyPen(pen_);
    applyBrush();
    painter_.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

void ImageCanvas::setAntialiased(bool on) {
    flushLine();
    painter_.setRenderHint(QPainter::Antialiasing, on);
}

void ImageCanvas::TextOut(int x, int y, const char* text) {
    flushLine();
    penDirty_ = true; // the text's pen is the painter's until the next shape
    painter_.setPen(toQColor(pen_.color));
    const QString line = QString::fromUtf8(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.drawText(x, y + metrics.ascent(), line);
}

int ImageCanvas::TextWidth(const char* text) const {
    return painter_.fontMetrics().horizontalAdvance(QString::fromUtf8(text));
}

} // namespace view
