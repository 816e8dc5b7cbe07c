#include "plots/plotslegend.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace plots {

namespace {

constexpr int sampleLength = 24; // the short line in the curve's look
constexpr int gap = 6;           // between the sample and its name
constexpr int spacing = 16;      // between two entries on a line
constexpr int margin = 4;

} // namespace

PlotsLegend::PlotsLegend(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PlotsLegend::setEntries(std::vector<Entry> entries) {
    if (entries == entries_) return;
    entries_ = std::move(entries);
    setFixedHeight(heightForWidth(width()));
    updateGeometry();
    update();
}

int PlotsLegend::entryWidth(const Entry& entry) const {
    return sampleLength + gap + fontMetrics().horizontalAdvance(entry.name);
}

std::vector<QRect> PlotsLegend::entryRects(int width) const {
    const int lineHeight = std::max(fontMetrics().height(), 12);
    const int available = std::max(1, width - 2 * margin);
    std::vector<QRect> rects;
    int x = margin, y = margin;
    for (const Entry& entry : entries_) {
        const int w = entryWidth(entry);
        // A new line where this entry would reach beyond the edge; an entry
        // wider than the whole legend still gets a line of its own.
        if (x > margin && x + w > margin + available) {
            x = margin;
            y += lineHeight + 2;
        }
        rects.emplace_back(x, y, w, lineHeight);
        x += w + spacing;
    }
    return rects;
}

int PlotsLegend::heightForWidth(int width) const {
    const std::vector<QRect> rects = entryRects(width);
    if (rects.empty()) return 0;
    return rects.back().bottom() + 1 + margin;
}

QSize PlotsLegend::sizeHint() const {
    return {200, heightForWidth(std::max(width(), 200))};
}

QSize PlotsLegend::minimumSizeHint() const {
    return {0, heightForWidth(std::max(width(), 1))};
}

void PlotsLegend::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int needed = heightForWidth(width());
    if (needed != height()) setFixedHeight(needed);
}

void PlotsLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const std::vector<QRect> rects = entryRects(width());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const QRect r = rects[i];
        const int middle = r.center().y();
        if (entry.markers) {
            // Three small upright crosses, as the measured points are marked.
            painter.setPen(QPen(entry.colour, 1));
            for (int k = 0; k < 3; ++k) {
                const int cx = r.left() + 4 + k * 8;
                painter.drawLine(cx - 3, middle, cx + 3, middle);
                painter.drawLine(cx, middle - 3, cx, middle + 3);
            }
        } else {
            QPen pen(entry.colour, std::max(1, entry.width));
            pen.setStyle(entry.dotted ? Qt::DotLine : Qt::SolidLine);
            painter.setPen(pen);
            painter.drawLine(r.left(), middle, r.left() + sampleLength, middle);
        }
        painter.setPen(Qt::black); // on the legend's white, as the charts write
        painter.drawText(QRect(r.left() + sampleLength + gap, r.top(),
                               r.width() - sampleLength - gap, r.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, entry.name);
    }
}

} // namespace plots
