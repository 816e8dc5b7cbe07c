#pragma once

#include <QObject>

class QFrame;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace panel {

// Keeps a side panel reachable in a window too low for it: a vertical scroll
// bar beside the panel (on the picture's side) moves the panel up and down
// whenever its rows reach below the visible area; the wheel over the panel
// does the same. The panel keeps its place among the window's children.
class SideScroller : public QObject {
  public:
    enum class Side { Left, Right }; // the panel's side of the window

    SideScroller(QFrame* panel, Side side, QWidget* area);

    // Fits the bar to an area `visibleHeight` high; called after every resize
    // of the window and whenever the panel is shown, hidden or moved sideways.
    void fit(int visibleHeight);
    QScrollBar* bar() const { return bar_; }
    // Whether the bar stands beside the panel, covering that much more of the
    // picture: the panel is shown and reaches below the area.
    bool covers() const;

    // The lowest point of the panel's rows, shown or not, in the panel's coordinates.
    int contentHeight() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();
    void scrollBy(const QWheelEvent* wheel);

    QFrame* panel_;
    Side side_;
    QScrollBar* bar_;
    int visibleHeight_ = 0;
};

} // namespace panel
