// The mouse on the picture: a left-button drag turns the view, the wheel
// zooms, a double-click brings back the mode's view. Each works through the
// view bars, so the bars, their hints and the picture stay as if moved by hand.
#include "panel/tform1.h"

#include "panel/imageview.h"

#include <QAction>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace panel {

namespace {

class ViewMouse : public QObject {
  public:
    ViewMouse(TForm1& form) : QObject(&form), form_(form), image_(form.Image) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showCursor();

    TForm1& form_;
    // Compared without touching the form, which is already half gone while
    // its children are deleted and still send the picture events.
    const QObject* image_;
    bool dragging_ = false;
    QPoint from_;
    int zbetaFrom_ = 0, xalfaFrom_ = 0;
    int wheelRest_ = 0; // wheel turns short of a notch, kept for the next one
};

void ViewMouse::showCursor() {
    const Qt::CursorShape shape = !form_.viewAvailable() ? Qt::ArrowCursor
                                  : dragging_            ? Qt::ClosedHandCursor
                                                         : Qt::OpenHandCursor;
    if (form_.Image->cursor().shape() != shape) form_.Image->setCursor(shape);
}

bool ViewMouse::eventFilter(QObject* watched, QEvent* event) {
    if (watched != image_) return false;
    switch (event->type()) {
    case QEvent::Enter:
        showCursor();
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !form_.viewAvailable()) break;
        dragging_ = true;
        from_ = mouse->position().toPoint();
        zbetaFrom_ = form_.left->bar(session::BarId::Zbeta)->value();
        xalfaFrom_ = form_.left->bar(session::BarId::Xalfa)->value();
        showCursor();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging_ && (mouse->buttons() & Qt::LeftButton) && form_.viewAvailable()) {
            // Measured from where the drag began, so no pixel is lost to rounding.
            const QPoint moved = mouse->position().toPoint() - from_;
            const int zbeta = zbetaFrom_ + moved.x() / TForm1::dragPixelsPerDegree;
            const int xalfa = xalfaFrom_ + moved.y() / TForm1::dragPixelsPerDegree;
            form_.rotateView(zbeta - form_.left->bar(session::BarId::Zbeta)->value(),
                             xalfa - form_.left->bar(session::BarId::Xalfa)->value());
        }
        showCursor();
        return dragging_;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && dragging_) {
            dragging_ = false;
            showCursor();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && form_.viewAvailable()) {
            form_.restoreViewDefaults();
            return true;
        }
        break;
    case QEvent::Wheel: {
        if (!form_.viewAvailable()) break;
        // One notch (120 eighths of a degree) is one position of the zoom bar;
        // turning away from the user brings the picture nearer.
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0) form_.zoomView(notches);
        return true;
    }
    default:
        break;
    }
    return false;
}

} // namespace

void TForm1::connectViewMouse() {
    Image->setMouseTracking(true);
    Image->installEventFilter(new ViewMouse(*this));
}

// After "Beállítások" the view bars are shown for good: while a flight runs,
// is paused or has ended, the view may be turned.
bool TForm1::viewAvailable() const {
    return !left->frameOf(session::BarId::Zbeta)->isHidden();
}

void TForm1::rotateView(int zbetaDegrees, int xalfaDegrees) {
    DrawingBatch batch(*this);
    if (zbetaDegrees != 0) {
        // The azimuth goes round: 0 and 360 are the same direction.
        const int span = left->bar(session::BarId::Zbeta)->maximum() -
                         left->bar(session::BarId::Zbeta)->minimum();
        int zbeta = (left->bar(session::BarId::Zbeta)->value() -
                     left->bar(session::BarId::Zbeta)->minimum() + zbetaDegrees) %
                    span;
        if (zbeta < 0) zbeta += span;
        left->bar(session::BarId::Zbeta)
            ->setValue(left->bar(session::BarId::Zbeta)->minimum() + zbeta);
    }
    if (xalfaDegrees != 0)
        left->bar(session::BarId::Xalfa)
            ->setValue(left->bar(session::BarId::Xalfa)->value() + xalfaDegrees);
}

void TForm1::zoomView(int positions) {
    left->bar(session::BarId::nagyitas)
        ->setValue(left->bar(session::BarId::nagyitas)->value() + positions);
}

void TForm1::restoreViewDefaults() {
    DrawingBatch batch(*this);
    // The view's bars whose move only draws anew: the turn, the tilt and the
    // distance, not the scale.
    for (const session::BarId id : session::barsInGroup(session::BarGroup::View))
        if (session::barRow(id).effect == session::BarEffect::Redraw)
            barOf(id)->setValue(session::sceneRange(id, model_.scene()).position);
}

} // namespace panel
