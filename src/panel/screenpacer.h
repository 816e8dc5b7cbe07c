#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QScreen;
class QWidget;

namespace panel {

// The window's one beat with the screen. Whatever changes what the window
// shows asks for the next beat, and beats come from the event loop at most
// once per display period however often they are asked for (never inside the
// tick that asked): many requests in one period give one beat, with the
// latest state, at the period's end. A beat shows the picture's new frame,
// then refreshes the plots, then paints whatever the window has waiting, so
// that one screen is brought up to date in one go.
//
// While a flight ticks every millisecond, every label a tick rewrites asks the
// window for a repaint, and Qt would repaint and send the window to the display
// a thousand times a second. While holding, those repaint requests are kept
// back and painted with the next beat; a window whose picture gets no beat is
// painted `latestMs` after the first request kept back. The widgets' texts
// themselves are never late: only their painting waits.
class ScreenPacer : public QObject {
    Q_OBJECT

  public:
    // No beat comes sooner than this after the last, however fast the display.
    static constexpr int minimumPeriodMs = 15;
    // Longer than a beat's period, so that while the picture beats the window
    // is painted with it and only then.
    static constexpr int latestMs = 40;

    explicit ScreenPacer(QWidget* window, QObject* parent = nullptr);

    // The picture's part of a beat: shows the frame asked for and returns
    // whether the window's held repaints go with it now; false while the frame
    // is still being drawn elsewhere (its arrival calls paintNow()).
    std::function<bool()> showPicture;
    // The plots' part of a beat.
    std::function<void()> showPlots;

    void requestPicture();
    void requestPlots();
    // The plots need no beat any more (they were refreshed some other way).
    void cancelPlots() { plotsPending_ = false; }

    bool isHolding() const { return holding_; }
    // Switched off, whatever was kept back is painted at once.
    void setHolding(bool holding);
    // Paints whatever the window has waiting, now.
    void paintNow();

    // The time between two beats: the display's period, or what was set.
    int periodMs() const;
    void setPeriodMs(int ms) { fixedPeriodMs_ = ms < 1 ? 1 : ms; }
    // The time between two pictures of this screen, at least `minimumPeriodMs`
    // (60 pictures a second when it does not say).
    static int displayPeriodMs(const QScreen* screen);

    // How many times the plots were refreshed by a beat, and the shortest time
    // between two of those (ms, -1 before the second).
    int plotRefreshes() const { return plotRefreshes_; }
    qint64 shortestPlotIntervalMs() const { return shortestPlotIntervalMs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void schedule(); // the one timer, to the earliest moment something is due
    void beat();

    QPointer<QWidget> window_;
    QTimer timer_;
    QElapsedTimer sinceBeat_;
    QElapsedTimer sinceHeld_; // since the first repaint kept back
    QElapsedTimer sincePlots_;
    int fixedPeriodMs_ = 0; // 0: the display's
    bool picturePending_ = false;
    bool plotsPending_ = false;
    bool holding_ = false;
    bool owed_ = false;       // a repaint was kept back
    bool letThrough_ = false; // the request that paintNow() sends passes
    int plotRefreshes_ = 0;
    qint64 shortestPlotIntervalMs_ = -1;
};

} // namespace panel
