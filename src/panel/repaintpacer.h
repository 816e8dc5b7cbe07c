#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace panel {

// Holds a window's repaints back to the screen's pace while a flight ticks.
//
// Every label that a tick rewrites (the count, the time, the readouts) asks
// its window for a repaint, and at a 1 ms period Qt would repaint and send
// the window to the display a thousand times a second, far more often than
// any screen shows it. While holding, the window's repaint requests are kept
// back and everything they asked for is painted in one go by `paintNow()`,
// which the picture's refresh calls with its new frame. Should no refresh
// come, what waits is painted `latestMs` after the first request kept back.
// The widgets' texts themselves are never late: only their painting waits.
class RepaintPacer : public QObject {
    Q_OBJECT

  public:
    // Longer than the picture's refresh period, so that while the picture is
    // refreshed the window is painted with it and only then.
    static constexpr int latestMs = 40;

    explicit RepaintPacer(QWidget* window, QObject* parent = nullptr);

    bool isHolding() const { return holding_; }
    // Switched off, whatever was kept back is painted at once.
    void setHolding(bool holding);
    // Paints whatever the window has waiting, now.
    void paintNow();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    QTimer latest_;
    bool holding_ = false;
    bool owed_ = false;      // a repaint was kept back
    bool letThrough_ = false; // the request that paintNow() sends passes
};

} // namespace panel
