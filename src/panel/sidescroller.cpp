#include "panel/sidescroller.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace panel {

SideScroller::SideScroller(QFrame* panel, Side side, QWidget* area)
    : QObject(panel), panel_(panel), side_(side), bar_(new QScrollBar(Qt::Vertical, area)) {
    bar_->setSingleStep(20);
    bar_->hide();
    bar_->setFocusPolicy(Qt::NoFocus); // the arrow keys stay the view's
    QObject::connect(bar_, &QScrollBar::valueChanged, this,
                     [this](int offset) { panel_->move(panel_->x(), -offset); });
    panel_->installEventFilter(this);
    // The bars and boxes in the panel would take the wheel for themselves
    // (a turn over the zoom bar zooming); while the panel scrolls, the wheel
    // over any of them scrolls the panel.
    for (QWidget* control : panel_->findChildren<QWidget*>())
        if (qobject_cast<QAbstractSlider*>(control) || qobject_cast<QComboBox*>(control))
            control->installEventFilter(this);
}

int SideScroller::contentHeight() const {
    int lowest = 0;
    for (const QWidget* row : panel_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!row->isWindow()) lowest = std::max(lowest, row->geometry().bottom() + 1);
    return lowest + 4;
}

bool SideScroller::covers() const {
    return bar_->maximum() > 0 && !panel_->isHidden();
}

void SideScroller::fit(int visibleHeight) {
    visibleHeight_ = visibleHeight;
    const int beyond = std::max(0, contentHeight() - visibleHeight);
    bar_->setRange(0, beyond);
    bar_->setPageStep(std::max(1, visibleHeight));
    if (beyond == 0) panel_->move(panel_->x(), 0);
    bar_->setVisible(covers());
    place();
}

void SideScroller::place() {
    const int extent = bar_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
    const int x = side_ == Side::Left ? panel_->x() + panel_->width() : panel_->x() - extent;
    bar_->setGeometry(x, 0, extent, std::max(1, visibleHeight_));
    bar_->raise();
}

void SideScroller::scrollBy(const QWheelEvent* wheel) {
    bar_->setValue(bar_->value() - wheel->angleDelta().y() / 3);
}

bool SideScroller::eventFilter(QObject* watched, QEvent* event) {
    const bool scrolls = bar_->maximum() > 0;
    switch (event->type()) {
    case QEvent::Wheel:
        if (scrolls) {
            scrollBy(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == panel_) bar_->setVisible(covers());
        break;
    case QEvent::Move:
        if (watched == panel_) place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace panel
